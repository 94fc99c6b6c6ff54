/*
 * Turns named assets into GL objects on first request and answers later requests from maps keyed
 * by name. Meshes become a vertex array with its two buffers, while textures and pictures share
 * one upload path but live in separate maps. A missing texture or picture is stored under its own
 * name with the white one's id, so several entries can own the same GL object. The destructor
 * frees everything and therefore also needs the context current.
 */
#include "platform/render/gl_asset_cache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <set>
#include <string>

#include "platform/log/debug_log.h"
#include "platform/render/mip_level.h"

namespace fb {

unsigned int uploadTexture(const Image& image, bool repeat) {
  std::vector<std::uint8_t> premultiplied(image.rgba.size());
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const unsigned a = image.rgba[i + 3];
    for (std::size_t k = 0; k < 3; ++k) {
      // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
      // division would give 100. Colours are multiplied before the smaller levels are made, so the
      // hidden colour of transparent pixels does not bleed into visible edges.
      premultiplied[i + k] = static_cast<std::uint8_t>((image.rgba[i + k] * a + 127) / 255);
    }
    premultiplied[i + 3] = static_cast<std::uint8_t>(a);
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The smaller levels are made here rather than by glGenerateMipmap: Mesa's software renderer
  // compiles a shader for that on first use, which cost start-up a tenth of a second or more.
  MipLevel level{image.width, image.height, std::move(premultiplied)};
  // The chain has to reach 1 by 1, because the mipmapped filter set below treats a texture with
  // missing levels as incomplete.
  for (GLint index = 0;; ++index) {
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.rgba.data());
    if (level.width == 1 && level.height == 1) {
      break;
    }
    level = halve(level);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

GlAssetCache::GlAssetCache(DebugLog* log) : log_(log) {}

GlAssetCache::~GlAssetCache() {
  for (auto& [name, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vertexArray);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
  }
  // Unknown names share the white texture's id: delete each id once.
  std::set<unsigned int> ids;
  for (const auto& [name, id] : textures_) {
    ids.insert(id);
  }
  for (const auto& [name, t] : pictures_) {
    ids.insert(t.id);
  }
  for (const unsigned int id : ids) {
    glDeleteTextures(1, &id);
  }
}

void GlAssetCache::reportMissing(std::string_view kind, std::string_view name) {
  // The key is the name alone, so a name missing both as a mesh and as a texture is logged once.
  if (reported_.find(name) != reported_.end()) {
    return;
  }
  reported_.emplace(std::string(name), true);
  if (log_ != nullptr) {
    log_->line("renderer: no " + std::string(kind) + " named \"" + std::string(name) + "\"");
  }
}

const GlMesh* GlAssetCache::mesh(std::string_view name) {
  if (auto it = meshes_.find(name); it != meshes_.end()) {
    return &it->second;
  }
  const MeshData* data = assets_.mesh(name);
  if (data == nullptr) {
    reportMissing("mesh", name);
    return nullptr;
  }
  GlMesh m;
  m.parts = data->parts;
  m.lighterParts = data->lighterParts;
  m.lighterBelowPixels = data->lighterBelowPixels;
  // The box starts inside out so that the first vertex sets both corners; x values of -1 and 3
  // then give a centre of 1.
  glm::vec3 lo(1e30f);
  glm::vec3 hi(-1e30f);
  for (const Vertex& v : data->vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  m.center = (lo + hi) * 0.5f;
  m.lo = lo;
  m.hi = hi;
  glGenVertexArrays(1, &m.vertexArray);
  // The vertex array must be bound before the index buffer and the attributes are set up, since it
  // records both. Each attribute also remembers the vertex buffer bound when its pointer is set.
  glBindVertexArray(m.vertexArray);
  glGenBuffers(1, &m.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->vertices.size() * sizeof(Vertex)),
               data->vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &m.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->indices.size() * sizeof(std::uint32_t)),
               data->indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  // Unbound so that a later index buffer binding does not replace the one recorded in this mesh.
  glBindVertexArray(0);
  return &meshes_.emplace(std::string(name), std::move(m)).first->second;
}

unsigned int GlAssetCache::texture(std::string_view name) {
  // Replaced before the lookup, so empty names share white's entry and are not reported as
  // missing.
  if (name.empty()) {
    name = "white";
  }
  if (auto it = textures_.find(name); it != textures_.end()) {
    return it->second;
  }
  const Image* image = assets_.texture(name);
  if (image == nullptr) {
    reportMissing("texture", name);
    // Relies on "white" being an asset, as this call looks it up in the same way. Storing its id
    // under the unknown name lets later requests stop at the map.
    const unsigned int fallback = texture("white");
    textures_.emplace(std::string(name), fallback);
    return fallback;
  }
  const unsigned int id = uploadTexture(*image, image->repeat);
  textures_.emplace(std::string(name), id);
  return id;
}

const UiTexture& GlAssetCache::picture(std::string_view name) {
  if (name.empty()) {
    name = "white";
  }
  if (auto it = pictures_.find(name); it != pictures_.end()) {
    return it->second;
  }
  const Image* image = assets_.picture(name);
  if (image == nullptr) {
    reportMissing("picture", name);
    const UiTexture fallback = white();
    return pictures_.emplace(std::string(name), fallback).first->second;
  }
  // Pictures are clamped whatever the image's repeat flag says, so filtering at one edge does not
  // pick up colour from the opposite one.
  const UiTexture made{uploadTexture(*image, false), image->width, image->height, image->sliceBorder};
  return pictures_.emplace(std::string(name), made).first->second;
}

}  // namespace fb
