/*
 * Turns a RenderFrame into GL calls: opaque meshes first, then blended ones sorted by depth, then
 * the UI as one batch of textured quads. draw() runs the sequence on the frame target and puts the
 * edge smoothing between the scene and the UI, so the order of its steps matters. State holds the
 * GL objects, the caches and the scratch lists that are reused from frame to frame. UI coordinates
 * have their origin at the bottom left with y upwards, while readFrame() returns rows from the top
 * down.
 */
#include "platform/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/type_ptr.hpp>
#include <utility>
#include <vector>

#include "platform/assets/asset_recipes.h"
#include "platform/log/debug_log.h"
#include "platform/render/gl_asset_cache.h"
#include "platform/render/gl_edge_smoothing.h"
#include "platform/render/gl_frame_target.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_text_cache.h"
#include "platform/render/png_file.h"
#include "platform/render/screen_diameter.h"
#include "platform/render/shader_sources.h"
#include "platform/render/ui_batch.h"
#include "platform/render/view_frustum.h"

namespace fb {
namespace {

// draw() clamps both sides of the frame to 1..8192, so a zero or huge size does not reach the
// texture allocation.
constexpr int kMaxFrameSide = 8192;

// The alpha limit sits just below 1, so rounding in a colour does not move a solid mesh to the
// sorted pass: 0.9995 stays opaque, 0.99 is blended.
bool isBlended(const MeshDraw& d) {
  return d.unlit || d.additive || d.color.a < 0.999f;
}

// Rounds to the nearest whole pixel within 4..256, so 15.6 gives 16 and 1.0 gives 4. Whole sizes
// also let labels of nearly equal font size share a cached texture.
int fontPixels(float fontSize) {
  return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 256);
}

// Locations stay -1 until init() looks them up. GL silently ignores a uniform set at -1, so one
// that the shader compiler dropped does no harm.
struct MeshUniforms {
  int model = -1;
  int viewProjection = -1;
  int normalMatrix = -1;
  int tint = -1;
  int lightDirection = -1;
  int cameraPosition = -1;
  int unlit = -1;
  int texture = -1;
};

}  // namespace

// The destructor deletes GL objects, so the context must still be current then. When init() fails
// early the names are still 0, which GL ignores.
struct GlRenderer::State {
  explicit State(const GlRendererOptions& o)
      : options(o), assets(o.log), target(o.antialiasing, o.msaaSamples) {}

  ~State() {
    glDeleteVertexArrays(1, &uiVertexArray);
    glDeleteBuffers(1, &uiVertexBuffer);
    glDeleteBuffers(1, &uiIndexBuffer);
  }

  bool init(std::string& error);
  void drawMeshes(const RenderFrame& frame);
  void drawMesh(const MeshDraw& d, const GlMesh* m, const std::vector<MeshPart>& parts);
  void drawUi(const RenderFrame& frame);
  void addElement(const UiDraw& e);
  void addButton(const UiDraw& e, glm::vec2 lo, glm::vec2 hi);
  void addBar(const UiDraw& e, glm::vec2 lo, glm::vec2 hi);
  void addText(std::string_view text, const UiDraw& style, glm::vec2 lo, glm::vec2 hi, glm::vec4 color);
  void addFps(float framesPerSecond);
  void ensureQuadIndices(int quads);
  void bindTexture(unsigned int id);

  GlRendererOptions options;
  GlAssetCache assets;
  GlTextCache text;
  GlFrameTarget target;
  GlEdgeSmoothing edges;
  GlProgram meshProgram;
  GlProgram uiProgram;
  MeshUniforms mesh;
  int uiScreenSize = -1;
  unsigned int uiVertexArray = 0;
  unsigned int uiVertexBuffer = 0;
  unsigned int uiIndexBuffer = 0;
  int uiIndexQuads = 0;
  UiBatch ui;
  // Lives only within one drawMeshes() call: the index refers to that frame's list and the
  // pointers refer to meshes held by the asset cache.
  struct BlendedDraw {
    float depth;  // along the view, negative ahead
    int index;    // into RenderFrame::meshes
    const GlMesh* mesh;
    const std::vector<MeshPart>* parts;
    // Equal depths fall back to the order in the frame, so overlapping effects at one depth do not
    // swap places between frames.
    bool operator<(const BlendedDraw& other) const {
      return depth < other.depth || (depth == other.depth && index < other.index);
    }
  };
  std::vector<BlendedDraw> blended;
  glm::mat4 view{1.0f};
  // The texture that bindTexture() bound last. draw() sets it to 0 at the start of a frame and
  // after the smoothing pass, so the next real texture is bound again.
  unsigned int boundTexture = 0;
  char fpsText[32] = {};
};

bool GlRenderer::State::init(std::string& error) {
  const bool desktop = epoxy_is_desktop_gl();
  const int version = epoxy_gl_version();
  // The version is ten times the major number plus the minor one: desktop OpenGL 3.2 arrives as
  // 32, fails the test against 33 and is reported as "3.2".
  if ((desktop && version < 33) || (!desktop && version < 30)) {
    error = "the renderer needs OpenGL 3.3 or OpenGL ES 3.0; this context offers version " +
            std::to_string(version / 10) + "." + std::to_string(version % 10);
    return false;
  }
  if (!meshProgram.build(shaders::kMeshVertex, shaders::kMeshFragment, error) ||
      !uiProgram.build(shaders::kUiVertex, shaders::kUiFragment, error)) {
    return false;
  }
  if (options.antialiasing == Antialiasing::SmoothedEdges && !edges.init(error)) {
    return false;
  }
  // A missing font is logged but is no failure: the renderer still works, only without text.
  if (!text.available() && options.log != nullptr) {
    options.log->line("renderer: labels are not drawn: " + text.error());
  }
  mesh = {meshProgram.uniform("uModel"),          meshProgram.uniform("uViewProjection"),
          meshProgram.uniform("uNormalMatrix"),   meshProgram.uniform("uTint"),
          meshProgram.uniform("uLightDirection"), meshProgram.uniform("uCameraPosition"),
          meshProgram.uniform("uUnlit"),          meshProgram.uniform("uTexture")};
  uiScreenSize = uiProgram.uniform("uScreenSize");
  // glUniform1i writes to the program in use, so each program is made current before its sampler
  // is pointed at texture unit 0.
  glUseProgram(meshProgram.id());
  glUniform1i(mesh.texture, 0);
  glUseProgram(uiProgram.id());
  glUniform1i(uiProgram.uniform("uTexture"), 0);

  glGenVertexArrays(1, &uiVertexArray);
  glBindVertexArray(uiVertexArray);
  glGenBuffers(1, &uiVertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer);
  glGenBuffers(1, &uiIndexBuffer);
  // This binding is recorded in the vertex array bound above, which is why drawUi() need not bind
  // the index buffer itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, saturation)));
  ensureQuadIndices(256);
  glBindVertexArray(0);
  return true;
}

// Grows the shared index buffer to hold at least `quads` quads and never shrinks it. Doubling
// keeps rebuilds rare: a need for 300 after 256 allocates 512. Callers have uiVertexArray bound,
// since the element buffer binding below belongs to the bound vertex array.
void GlRenderer::State::ensureQuadIndices(int quads) {
  if (quads <= uiIndexQuads) {
    return;
  }
  uiIndexQuads = std::max(quads, uiIndexQuads * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(uiIndexQuads) * 6);
  for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(uiIndexQuads); ++q) {
    const std::uint32_t b = q * 4;
    // Two triangles for each four vertices: quad 1 gets 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
}

void GlRenderer::State::bindTexture(unsigned int id) {
  if (id != boundTexture) {
    glBindTexture(GL_TEXTURE_2D, id);
    boundTexture = id;
  }
}

// ---- 3D ---------------------------------------------------------------------------------------

void GlRenderer::State::drawMesh(const MeshDraw& d, const GlMesh* m, const std::vector<MeshPart>& parts) {
  // The inverse transpose keeps normals perpendicular to their surface when the model matrix
  // scales unevenly.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
  glUniformMatrix4fv(mesh.model, 1, GL_FALSE, glm::value_ptr(d.model));
  glUniformMatrix3fv(mesh.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(mesh.tint, 1, glm::value_ptr(d.color));
  glUniform1i(mesh.unlit, d.unlit ? 1 : 0);
  glBindVertexArray(m->vertexArray);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const MeshPart& part = parts[i];
    if (part.indexCount == 0) {
      continue;
    }
    // The first part takes its texture from the draw, so one mesh can appear with different looks;
    // later parts use the texture named in the mesh.
    bindTexture(assets.texture(i == 0 ? std::string_view(d.texture) : std::string_view(part.texture)));
    // The last argument is a byte offset into the index buffer: a part starting at index 36 begins
    // at byte 144.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(part.firstIndex) * sizeof(std::uint32_t)));
  }
}

void GlRenderer::State::drawMeshes(const RenderFrame& frame) {
  if (frame.meshes.empty()) {
    return;
  }
  view = frame.camera.view;
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glUseProgram(meshProgram.id());
  glActiveTexture(GL_TEXTURE0);
  glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  // Normalizing a zero vector would give NaN and spoil the lighting, so a missing direction
  // becomes light from straight above.
  const glm::vec3 light = glm::length(frame.camera.lightDirection) > 1e-6f
                              ? glm::normalize(frame.camera.lightDirection)
                              : glm::vec3(0.0f, -1.0f, 0.0f);
  glUniform3fv(mesh.lightDirection, 1, glm::value_ptr(light));
  glUniform3fv(mesh.cameraPosition, 1, glm::value_ptr(frame.camera.position));

  const ViewFrustum frustum(viewProjection);
  blended.clear();
  for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshDraw& d = frame.meshes[i];
    const GlMesh* m = assets.mesh(d.mesh);
    if (m == nullptr) {
      continue;
    }
    // Centre and radius form a sphere in world space, used both for culling and for choosing the
    // detail level.
    const glm::vec3 centre = d.model * glm::vec4(m->center, 1.0f);
    const float radius = boundingRadius(d.model, m->lo, m->hi);
    if (!frustum.maySee(centre, radius)) {
      continue;
    }
    // The lighter parts are used only when the mesh has some and its sphere covers fewer pixels
    // than the mesh's own limit. Both lists belong to the same GlMesh, so drawMesh() needs no
    // other buffers.
    const bool lighter = !m->lighterParts.empty() &&
                         screenDiameter(frame.camera, centre, radius, frame.height) < m->lighterBelowPixels;
    const std::vector<MeshPart>& parts = lighter ? m->lighterParts : m->parts;
    if (isBlended(d)) {
      // Blended draws wait until the opaque ones are done, because they need the finished picture
      // behind them. The chosen parts are kept so the level is not worked out twice.
      blended.push_back({(view * glm::vec4(centre, 1.0f)).z, static_cast<int>(i), m, &parts});
    } else {
      drawMesh(d, m, parts);
    }
  }
  if (blended.empty()) {
    return;
  }
  // Farthest first (most negative view z), so nearer glows and glass cover farther ones.
  std::sort(blended.begin(), blended.end());
  // Blended meshes are still tested against the opaque depth but do not write their own, so one
  // effect cannot cut a hole in another. Culling is off so that both sides of a thin surface show.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  for (const BlendedDraw& b : blended) {
    const MeshDraw& d = frame.meshes[static_cast<std::size_t>(b.index)];
    // A source factor of GL_ONE takes the shader's colour as already multiplied by its alpha.
    // Additive draws keep all of what lies behind them and can only brighten it.
    glBlendFunc(GL_ONE, d.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    drawMesh(d, b.mesh, *b.parts);
  }
  glDepthMask(GL_TRUE);
}

// ---- UI ---------------------------------------------------------------------------------------

// A disabled button, and everything drawn inside it.
constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.8f, 0.85f};
constexpr glm::vec4 kDisabledCaption{0.85f, 0.85f, 0.85f, 0.75f};
// Nearly grey; enabled elements are drawn with 1.
constexpr float kDisabledSaturation = 0.1f;

// Places the label's texture in the box at its own size, without scaling or clipping, so a text
// larger than its box runs over the edges.
void GlRenderer::State::addText(std::string_view value, const UiDraw& style, glm::vec2 lo, glm::vec2 hi,
                                glm::vec4 color) {
  const int pixels = fontPixels(style.fontSize);
  const UiTexture& t = text.label(value, pixels, style.bold, style.align);
  // Empty text, or text that could not be rendered, has no texture and adds nothing.
  if (t.id == 0) {
    return;
  }
  const glm::vec2 size{static_cast<float>(t.width), static_cast<float>(t.height)};
  // Centred unless the style says otherwise: a 60 pixel label in a box from 100 to 200 starts at
  // 120.
  float x = (lo.x + hi.x - size.x) * 0.5f;
  if (style.align == TextAlign::Left) {
    x = lo.x;
  } else if (style.align == TextAlign::Right) {
    x = hi.x - size.x;
  }
  // Whole pixels keep the glyphs as crisp as SDL_ttf drew them.
  const glm::vec2 at{std::round(x), std::round((lo.y + hi.y - size.y) * 0.5f)};
  if (style.shadow) {
    // The shadow's distance grows with the font and is at least one pixel: 28 pixel text gives 2,
    // which moves the shadow 1 right and 2 down. It is added before the text so that it lies
    // underneath, and its alpha follows the text's so both fade together.
    const float drop = std::max(1.0f, std::round(static_cast<float>(pixels) / 14.0f));
    ui.quad(t.id, at + glm::vec2(drop * 0.5f, -drop), at + glm::vec2(drop * 0.5f, -drop) + size, {0, 0},
            {1, 1}, {0.05f, 0.07f, 0.18f, 0.45f * color.a});
  }
  ui.quad(t.id, at, at + size, {0, 0}, {1, 1}, color);
}

void GlRenderer::State::addButton(const UiDraw& e, glm::vec2 lo, glm::vec2 hi) {
  const UiTexture& picture = assets.picture(e.picture.empty() ? AssetRecipes::buttonPicture() : e.picture);
  glm::vec4 tint = e.color;
  glm::vec4 caption = e.textColor;
  float saturation = 1.0f;
  // Disabled wins over pressed, so a button that cannot be used does not react to a press.
  if (!e.interactable) {
    tint *= kDisabledTint;
    caption *= kDisabledCaption;
    saturation = kDisabledSaturation;
  } else if (e.pressed) {
    // Pressed: a touch smaller and darker, as if pushed into the screen.
    const glm::vec2 centre = (lo + hi) * 0.5f;
    // Shrinks to 94% around the centre and moves down 2 pixels. A 100 by 40 button centred at the
    // origin ends up from (-47, -20.8) to (47, 16.8). The caption is placed in this changed box
    // and so moves along.
    lo = centre + (lo - centre) * 0.94f - glm::vec2(0.0f, 2.0f);
    hi = centre + (hi - centre) * 0.94f - glm::vec2(0.0f, 2.0f);
    tint *= glm::vec4(0.82f, 0.82f, 0.82f, 1.0f);
  }
  ui.picture(picture, lo, hi, tint, saturation);
  if (!e.text.empty()) {
    // The picture's lower lip is its shadow side: the caption sits a little above the centre.
    const float lift = (hi.y - lo.y) * 0.03f;
    addText(e.text, e, lo + glm::vec2(0.0f, lift), hi + glm::vec2(0.0f, lift), caption);
  }
}

void GlRenderer::State::addBar(const UiDraw& e, glm::vec2 lo, glm::vec2 hi) {
  const UiTexture& background = assets.picture(e.picture);
  ui.picture(background, lo, hi, e.color);
  // A fill that is NaN or infinite counts as empty, and other values are limited to 0..1.
  const float fill = std::clamp(std::isfinite(e.fill) ? e.fill : 0.0f, 0.0f, 1.0f);
  if (fill <= 0.0f) {
    return;
  }
  // The margin around the fill is 3 pixels, or less on thin bars: a height of 10 gives 1.5.
  const float inset = std::min(3.0f, (hi.y - lo.y) * 0.15f);
  const glm::vec2 fillLo = lo + inset;
  // Only the width inside the margins is scaled. A bar from 0 to 200 with an inset of 3 and a fill
  // of 0.5 is filled from 3 to 100.
  const glm::vec2 fillHi{fillLo.x + (hi.x - lo.x - 2.0f * inset) * fill, hi.y - inset};
  ui.picture(background, fillLo, fillHi, e.fillColor);
  // A glassy sheen along the top of the filled part.
  const float sheen = (fillHi.y - fillLo.y) * 0.45f;
  // Keeps the sheen off the rounded ends. At most half the filled width is taken from each side,
  // so on a nearly empty bar the sheen shrinks to nothing instead of turning inside out.
  const float round = std::min(inset * 2.0f, (fillHi.x - fillLo.x) * 0.5f);
  ui.quad(assets.white().id, {fillLo.x + round, fillHi.y - sheen - 1.0f}, {fillHi.x - round, fillHi.y - 1.0f},
          {0, 0}, {1, 1}, {1.0f, 1.0f, 1.0f, 0.22f * e.fillColor.a});
}

// Works out the element's box and passes it on by kind. An element with a NaN or infinite position
// or size is skipped, so it cannot put bad vertices into the batch.
void GlRenderer::State::addElement(const UiDraw& e) {
  if (!std::isfinite(e.center.x) || !std::isfinite(e.center.y) || !std::isfinite(e.size.x) ||
      !std::isfinite(e.size.y)) {
    return;
  }
  // A negative size is treated as positive, which keeps `lo` below and left of `hi` for the code
  // that follows.
  const glm::vec2 half = glm::abs(e.size) * 0.5f;
  const glm::vec2 lo = e.center - half;
  const glm::vec2 hi = e.center + half;
  switch (e.kind) {
    case UiKind::Panel:
    case UiKind::Image:
      // The icon of a disabled button greys out with it.
      ui.picture(assets.picture(e.picture), lo, hi, e.interactable ? e.color : e.color * kDisabledTint,
                 e.interactable ? 1.0f : kDisabledSaturation);
      break;
    case UiKind::Label:
      addText(e.text, e, lo, hi, e.interactable ? e.color : e.color * kDisabledCaption);
      break;
    case UiKind::Button:
      addButton(e, lo, hi);
      break;
    case UiKind::Bar:
      addBar(e, lo, hi);
      break;
  }
}

void GlRenderer::State::addFps(float framesPerSecond) {
  // snprintf cuts the text to the buffer, so even an enormous rate cannot overrun it.
  std::snprintf(fpsText, sizeof fpsText, "%.0f FPS", std::isfinite(framesPerSecond) ? framesPerSecond : 0.0f);
  UiDraw style;
  style.fontSize = 16.0f;
  style.align = TextAlign::Left;
  // The bottom left corner: the top holds the levels' timer and the menus' header.
  const glm::vec2 lo{6.0f, 6.0f};
  const glm::vec2 hi{96.0f, 30.0f};
  ui.quad(assets.white().id, lo, hi, {0, 0}, {1, 1}, {0.0f, 0.0f, 0.0f, 0.55f});
  addText(fpsText, style, lo + glm::vec2(8.0f, 0.0f), hi, {0.6f, 1.0f, 0.6f, 1.0f});
}

// Collects the whole UI on the CPU first, then uploads it once and draws it. Elements are added in
// frame order, so later ones cover earlier ones, and the frame rate comes last, on top.
void GlRenderer::State::drawUi(const RenderFrame& frame) {
  ui.clear();
  for (const UiDraw& e : frame.ui) {
    addElement(e);
  }
  if (frame.showFps) {
    addFps(frame.framesPerSecond);
  }
  if (ui.quadCount() == 0) {
    return;
  }
  // Bound before ensureQuadIndices(), which may refill the index buffer attached to it.
  glBindVertexArray(uiVertexArray);
  ensureQuadIndices(ui.quadCount());
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices().size() * sizeof(UiVertex)),
               ui.vertices().data(), GL_STREAM_DRAW);
  // UI order replaces depth, so the depth test left on by the meshes has to go off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(uiProgram.id());
  glActiveTexture(GL_TEXTURE0);
  const glm::ivec2 size = target.size();
  glUniform2f(uiScreenSize, static_cast<float>(size.x), static_cast<float>(size.y));
  // One draw call per run of quads that share a texture: a run of 3 quads starting at quad 10
  // draws 18 indices from byte 240.
  for (const UiRun& run : ui.runs()) {
    bindTexture(run.texture);
    glDrawElements(
        GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.firstQuad) * 6 * sizeof(std::uint32_t)));
  }
  glBindVertexArray(0);
}

// ---- GlRenderer -------------------------------------------------------------------------------

std::unique_ptr<GlRenderer> GlRenderer::create(const GlRendererOptions& options, std::string& error) {
  GlRendererOptions adjusted = options;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A request for 8 samples where GL offers 4 becomes 4. If 1 or 0 is left, the frame target drops
  // multisampling altogether.
  adjusted.msaaSamples = std::clamp(options.msaaSamples, 0, static_cast<int>(maxSamples));
  auto state = std::make_unique<State>(adjusted);
  if (!state->init(error)) {
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : s_(std::move(state)) {}

GlRenderer::~GlRenderer() = default;

// Runs one frame: clear, meshes, optional smoothing, UI, resolve. With multisampling the UI is
// also drawn into the multisampled buffer, so resolve() has to follow it.
void GlRenderer::draw(const RenderFrame& frame) {
  const glm::ivec2 size{std::clamp(frame.width, 1, kMaxFrameSide),
                        std::clamp(frame.height, 1, kMaxFrameSide)};
  s_->target.begin(size, !frame.meshes.empty());
  s_->boundTexture = 0;
  const glm::vec4 c = frame.camera.clearColor;
  glClearColor(c.r, c.g, c.b, 1.0f);
  // GL skips the depth buffer in glClear while depth writes are masked off, so they are switched
  // on first.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  s_->drawMeshes(frame);
  if (s_->target.smoothing()) {
    // The UI goes over the smoothed picture, so its text and icons keep their crisp pixels.
    s_->target.bindOutput();
    s_->edges.draw(s_->target.sceneTexture(), size);
    s_->boundTexture = 0;
  }
  s_->drawUi(frame);
  s_->target.resolve();
  // Comes after all labels of the frame have been asked for, so those in use are marked as fresh
  // before the cache looks for old ones.
  s_->text.endFrame();
}

void GlRenderer::finish() {
  glFinish();
}

Image GlRenderer::readFrame() const {
  Image image;
  if (s_->target.empty()) {
    return image;
  }
  const glm::ivec2 size = s_->target.size();
  image.width = size.x;
  image.height = size.y;
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s_->target.readFramebuffer());
  // Each row is width times 4 bytes, a multiple of this alignment, so GL adds no padding and the
  // rows lie back to back.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    // GL delivers the bottom row first, so rows are copied in reverse: with a height of 3, image
    // row 0 comes from row 2 of the buffer.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (size.y - 1 - y)), row,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
  }
  // Blending can leave partial alpha in the target; the image is made fully opaque so it does not
  // look see-through in a viewer.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    image.rgba[i] = 255;
  }
  return image;
}

bool GlRenderer::saveScreenshot(const std::string& pngFile) {
  const Image image = readFrame();
  if (image.width == 0) {
    return false;
  }
  return writePng(pngFile, image);
}

unsigned int GlRenderer::frameBuffer() const {
  return s_->target.readFramebuffer();
}

glm::ivec2 GlRenderer::frameSize() const {
  return s_->target.size();
}

// Measures through the label cache, so a text not seen before is rasterized and uploaded here.
// Alignment is part of the cache key, so a label later drawn left or right aligned gets its own
// texture. Without a texture the size is 0 by 0.
glm::ivec2 GlRenderer::labelSize(std::string_view text, float fontSize, bool bold) {
  const UiTexture& t = s_->text.label(text, fontPixels(fontSize), bold, TextAlign::Center);
  return {t.width, t.height};
}

}  // namespace fb
