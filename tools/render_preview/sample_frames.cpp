/*
 * Builds fixed scenes for the renderer: a level in play and a level menu, each returned as a
 * RenderFrame holding a camera, a mesh list and a UI list. Nothing is random or stored between
 * calls, so the same size and time give the same frame. Frisbee flights are a pure function of
 * index and seconds, which lets animateSampleLevel move an existing frame by recomputing the
 * matrices alone. UI positions are element centres in pixels, with y growing upwards from the
 * bottom edge.
 */
#include "sample_frames.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace fb {
namespace {

constexpr int kLaunchers = 6;
constexpr int kFrisbees = 50;
constexpr float kPi = 3.14159265f;

float hash01(int i, int salt) {
  unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// The camera stands at z = 4 and looks towards negative z, so the first two launchers are the near
// row. Raising kLaunchers without adding a spot would leave a zero entry, which puts a launcher at
// the origin.
const glm::vec3 kLauncherSpots[kLaunchers] = {{-4.0f, 0.0f, -11.0f}, {4.0f, 0.0f, -11.0f},
                                              {-4.5f, 0.0f, -17.0f}, {-1.5f, 0.0f, -18.0f},
                                              {1.5f, 0.0f, -18.0f},  {4.5f, 0.0f, -17.0f}};

glm::mat4 frisbeeModel(int i, float seconds) {
  // Each frisbee flies an arc from its launcher towards the player, spinning, starting at its own time.
  const glm::vec3 from = kLauncherSpots[i % kLaunchers] + glm::vec3(0.0f, 1.0f, 0.5f);
  const float period = 3.0f + hash01(i, 1) * 2.0f;
  // Progress along the flight, from 0 up to but not including 1 for non-negative seconds. With a
  // period of 4 and a starting offset of half a period, 1.3 seconds gives 3.3 / 4 = 0.825. On
  // reaching the period the frisbee starts again at its launcher.
  const float t = std::fmod(seconds + hash01(i, 2) * period, period) / period;
  const glm::vec3 to{(hash01(i, 3) - 0.5f) * 6.0f, 1.8f + hash01(i, 4) * 1.5f, -1.0f - hash01(i, 5) * 3.0f};
  glm::vec3 p = glm::mix(from, to, t);
  // The sine is zero at both ends of the flight, so the added height of 1.5 to 3 units bends the
  // path without moving its start or finish.
  p.y += std::sin(t * kPi) * (1.5f + hash01(i, 6) * 1.5f);
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
  m = glm::rotate(m, (hash01(i, 7) - 0.5f) * 0.8f, {0.0f, 0.0f, 1.0f});
  m = glm::rotate(m, 0.25f + hash01(i, 8) * 0.3f, {1.0f, 0.0f, 0.0f});
  // Matrices multiply on the right, so the mesh is scaled first, spun about its own y axis next,
  // and only then tilted and moved. Putting the spin before the tilts would make the tilted disc
  // wobble around the vertical. Adding the index keeps the frisbees from turning in step.
  m = glm::rotate(m, seconds * 9.0f + static_cast<float>(i), {0.0f, 1.0f, 0.0f});
  return glm::scale(m, glm::vec3(0.45f));
}

// Shared base for label and button. Fields not set here keep the UiDraw defaults, and callers
// change them on the returned value before pushing it.
UiDraw element(UiKind kind, glm::vec2 center, glm::vec2 size, std::string picture = {}) {
  UiDraw e;
  e.kind = kind;
  e.center = center;
  e.size = size;
  e.picture = std::move(picture);
  return e;
}

UiDraw label(glm::vec2 center, glm::vec2 size, std::string text, float fontSize,
             TextAlign align = TextAlign::Center, glm::vec4 color = glm::vec4(1.0f)) {
  UiDraw e = element(UiKind::Label, center, size);
  e.text = std::move(text);
  e.fontSize = fontSize;
  e.align = align;
  e.color = color;
  return e;
}

UiDraw button(glm::vec2 center, glm::vec2 size, std::string caption, float fontSize,
              std::string picture = {}) {
  UiDraw e = element(UiKind::Button, center, size, std::move(picture));
  e.text = std::move(caption);
  e.fontSize = fontSize;
  return e;
}

// Reads the frame's width and height, so both must be set before the call. Elements are appended
// from back to front: the vignette first, and each panel ahead of the icons and text that sit on
// it.
void levelHud(RenderFrame& f) {
  const float w = static_cast<float>(f.width);
  const float h = static_cast<float>(f.height);
  auto& ui = f.ui;
  ui.push_back(element(UiKind::Image, {w * 0.5f, h * 0.5f}, {w, h}, "vignette"));
  UiDraw flash = element(UiKind::Image, {w * 0.5f + 20.0f, h * 0.55f}, {150.0f, 150.0f}, "flash");
  flash.color = {1.0f, 0.95f, 0.7f, 0.45f};
  ui.push_back(flash);
  ui.push_back(element(UiKind::Image, {w * 0.5f + 20.0f, h * 0.55f}, {84.0f, 84.0f}, "crosshair"));
  ui.push_back(label({w * 0.5f + 78.0f, h * 0.55f + 46.0f}, {80.0f, 30.0f}, "+10", 26.0f, TextAlign::Center,
                     {1.0f, 0.88f, 0.3f, 1.0f}));
  // Top bar: time, frisbees, coins, pause.
  ui.push_back(element(UiKind::Panel, {w * 0.5f, h - 42.0f}, {w - 16.0f, 72.0f}, "panel_dark"));
  ui.push_back(element(UiKind::Image, {38.0f, h - 42.0f}, {44.0f, 44.0f}, "icon_timer"));
  ui.push_back(label({92.0f, h - 42.0f}, {70.0f, 40.0f}, "0:42", 26.0f, TextAlign::Left));
  ui.push_back(element(UiKind::Image, {w * 0.5f - 38.0f, h - 42.0f}, {48.0f, 48.0f}, "icon_frisbee"));
  ui.push_back(label({w * 0.5f + 22.0f, h - 42.0f}, {80.0f, 40.0f}, "12/50", 24.0f));
  ui.push_back(element(UiKind::Image, {w - 150.0f, h - 42.0f}, {40.0f, 40.0f}, "icon_coin"));
  ui.push_back(label({w - 104.0f, h - 42.0f}, {60.0f, 40.0f}, "1250", 22.0f, TextAlign::Center,
                     {1.0f, 0.9f, 0.45f, 1.0f}));
  ui.push_back(element(UiKind::Button, {w - 42.0f, h - 42.0f}, {54.0f, 54.0f}, "button_round"));
  ui.push_back(element(UiKind::Image, {w - 42.0f, h - 40.0f}, {28.0f, 28.0f}, "icon_pause"));
  // Progress towards the level's frisbee count.
  UiDraw bar = element(UiKind::Bar, {w * 0.5f, h - 96.0f}, {w - 80.0f, 22.0f}, "panel_dark");
  // Matches the "12/50" counter and the "24%" label, since 12 / 50 = 0.24. The three are written
  // separately and have to be changed together.
  bar.fill = 0.24f;
  bar.fillColor = {0.35f, 0.9f, 0.4f, 1.0f};
  ui.push_back(bar);
  ui.push_back(label({w * 0.5f, h - 96.0f}, {w - 80.0f, 22.0f}, "24%", 15.0f));
  ui.push_back(label({w * 0.5f, h - 132.0f}, {w, 40.0f}, "SCORE 340", 30.0f));
  ui.push_back(element(UiKind::Image, {w * 0.5f, h - 176.0f}, {150.0f, 53.0f}, "star1"));
  // Bottom: slow motion, gun, back.
  ui.push_back(element(UiKind::Panel, {w * 0.5f, 52.0f}, {w - 16.0f, 88.0f}, "panel_dark"));
  ui.push_back(element(UiKind::Button, {w - 64.0f, 56.0f}, {84.0f, 84.0f}, "button_round"));
  ui.push_back(element(UiKind::Image, {w - 64.0f, 60.0f}, {52.0f, 52.0f}, "icon_slowmo"));
  ui.push_back(label({w - 64.0f, 14.0f}, {90.0f, 20.0f}, "SLOW", 14.0f));
  ui.push_back(element(UiKind::Image, {w * 0.5f, 56.0f}, {150.0f, 75.0f}, "gun_icon3"));
  ui.push_back(label({w * 0.5f, 18.0f}, {150.0f, 20.0f}, "CAMO  Lv 3", 14.0f));
  UiDraw back = element(UiKind::Button, {56.0f, 56.0f}, {70.0f, 70.0f}, "button_round");
  back.pressed = true;
  ui.push_back(back);
  ui.push_back(element(UiKind::Image, {56.0f, 56.0f}, {40.0f, 40.0f}, "icon_back"));
  ui.push_back(label({w * 0.5f, h * 0.3f}, {w, 40.0f}, "Level 7", 22.0f, TextAlign::Center,
                     {1.0f, 1.0f, 1.0f, 0.85f}));
  UiDraw slowBar = element(UiKind::Bar, {w - 64.0f, 104.0f}, {80.0f, 10.0f});
  slowBar.color = {0.1f, 0.12f, 0.25f, 0.8f};
  slowBar.fill = 0.7f;
  slowBar.fillColor = {0.45f, 0.8f, 1.0f, 1.0f};
  ui.push_back(slowBar);
  ui.push_back(label({w - 64.0f, 124.0f}, {90.0f, 20.0f}, "READY", 13.0f, TextAlign::Center,
                     {0.6f, 0.9f, 1.0f, 1.0f}));
  ui.push_back(label({w * 0.5f, h - 210.0f}, {w, 24.0f}, "Best: 3 stars", 15.0f, TextAlign::Center,
                     {1.0f, 1.0f, 1.0f, 0.7f}));
}

}  // namespace

CameraView sampleRoomCamera(glm::ivec2 size) {
  CameraView c;
  c.position = {0.0f, 1.8f, 4.0f};
  c.view = glm::lookAt(c.position, glm::vec3(0.0f, 2.6f, -12.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  // The 62 degrees are the vertical field of view; at 480 by 800 the aspect of 0.6 leaves about 40
  // degrees across. The cast to float avoids integer division, which would turn 0.6 into 0. The
  // height must not be zero.
  c.projection = glm::perspective(glm::radians(62.0f),
                                  static_cast<float>(size.x) / static_cast<float>(size.y), 0.1f, 60.0f);
  c.lightDirection = {-0.35f, -1.0f, -0.45f};
  c.clearColor = {0.55f, 0.75f, 0.95f, 1.0f};
  return c;
}

RenderFrame sampleLevelFrame(glm::ivec2 size, float seconds) {
  RenderFrame f;
  f.width = size.x;
  f.height = size.y;
  f.camera = sampleRoomCamera(size);
  f.meshes.push_back({"room", "wall", glm::mat4(1.0f), glm::vec4(1.0f), false, false});
  for (const glm::vec3 spot : kLauncherSpots) {
    // Turns the launcher's +z axis 60% of the way towards the camera's place at x = 0, z = 4. For
    // the spot at (-4, 0, -11) the full angle is atan2(4, 15), about 15 degrees, so it turns about
    // 9.
    const float turn = std::atan2(-spot.x, 4.0f - spot.z) * 0.6f;
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1.0f), spot), turn, {0.0f, 1.0f, 0.0f});
    f.meshes.push_back({"launcher", "launcher", m, glm::vec4(1.0f), false, false});
  }
  f.meshes.push_back({"target_stand", "", glm::translate(glm::mat4(1.0f), {-5.8f, 0.0f, -8.0f}),
                      glm::vec4(1.0f), false, false});
  for (int i = 0; i < kFrisbees; ++i) {
    // Picks indices 7, 17, 27, 37 and 47, so five of the fifty frisbees are special.
    const bool special = i % 10 == 7;
    f.meshes.push_back({special ? "frisbee_special" : "frisbee", special ? "frisbee_special" : "frisbee",
                        frisbeeModel(i, seconds), glm::vec4(1.0f), false, false});
  }
  // A frisbee breaking under the crosshair: shards and a burst of light.
  const glm::vec3 hit{0.9f, 3.1f, -6.0f};
  for (int i = 0; i < 6; ++i) {
    // Spaces the six shards 60 degrees apart on a flattened ring just in front of the hit point.
    // Shard 1 sits 0.225 to the right and about 0.30 up, and is rotated by 102 degrees.
    const float a = static_cast<float>(i) * kPi / 3.0f;
    glm::mat4 m =
        glm::translate(glm::mat4(1.0f), hit + glm::vec3(std::cos(a) * 0.45f, std::sin(a) * 0.35f, 0.1f));
    m = glm::rotate(m, a * 1.7f, glm::normalize(glm::vec3(1.0f, 0.5f, 0.3f)));
    f.meshes.push_back(
        {"fragment", "frisbee", glm::scale(m, glm::vec3(1.3f)), glm::vec4(1.0f), false, false});
  }
  f.meshes.push_back({"burst", "", glm::scale(glm::translate(glm::mat4(1.0f), hit), glm::vec3(0.9f)),
                      glm::vec4(1.0f, 0.85f, 0.4f, 1.0f), true, true});
  levelHud(f);
  f.showFps = true;
  f.framesPerSecond = 60.0f;
  return f;
}

// Recovers each frisbee's index by counting matching meshes in list order, so that order must stay
// as sampleLevelFrame pushed it or frisbees jump to other flights. The shards are left alone
// because their mesh is "fragment", although they share the "frisbee" name in the second field. A
// menu frame's single frisbee would be moved onto flight 0.
void animateSampleLevel(RenderFrame& frame, float seconds) {
  int i = 0;
  for (MeshDraw& d : frame.meshes) {
    if (d.mesh == "frisbee" || d.mesh == "frisbee_special") {
      d.model = frisbeeModel(i++, seconds);
    }
  }
}

RenderFrame sampleMenuFrame(glm::ivec2 size) {
  RenderFrame f;
  f.width = size.x;
  f.height = size.y;
  f.camera = sampleRoomCamera(size);
  f.camera.clearColor = {0.36f, 0.62f, 0.95f, 1.0f};
  const float w = static_cast<float>(size.x);
  const float h = static_cast<float>(size.y);
  glm::mat4 spin = glm::translate(glm::mat4(1.0f), {0.0f, 2.7f, -3.0f});
  spin = glm::rotate(spin, 0.5f, {1.0f, 0.0f, 0.0f});
  f.meshes.push_back({"room", "wall", glm::mat4(1.0f), glm::vec4(1.0f), false, false});
  f.meshes.push_back(
      {"frisbee", "frisbee", glm::scale(spin, glm::vec3(0.9f)), glm::vec4(1.0f), false, false});
  auto& ui = f.ui;
  UiDraw shade = element(UiKind::Image, {w * 0.5f, h * 0.5f}, {w, h});
  shade.color = {0.1f, 0.2f, 0.45f, 0.35f};
  ui.push_back(shade);
  ui.push_back(element(UiKind::Image, {w * 0.5f, h - 120.0f}, {380.0f, 190.0f}, "logo"));
  ui.push_back(element(UiKind::Panel, {w * 0.5f, h * 0.5f - 40.0f}, {w - 40.0f, 400.0f}, "panel"));
  ui.push_back(label({w * 0.5f, h * 0.5f + 130.0f}, {w, 40.0f}, "Choose a level", 26.0f, TextAlign::Center,
                     {0.25f, 0.32f, 0.5f, 1.0f}));
  // Applies to the heading pushed just above, so nothing may be pushed between the two statements.
  ui.back().shadow = false;
  for (int i = 0; i < 9; ++i) {
    // Fills a three by three grid row by row from the top left, with columns at -118, 0 and 118
    // from the middle. Index 4, level 5, lands at (240, 340) in a 480 by 800 frame.
    const glm::vec2 c{w * 0.5f + static_cast<float>(i % 3 - 1) * 118.0f,
                      h * 0.5f + 50.0f - static_cast<float>(i / 3) * 110.0f};
    const bool unlocked = i < 5;
    UiDraw b = button(c, {96.0f, 70.0f}, unlocked ? std::to_string(i + 1) : "", 30.0f);
    b.interactable = unlocked;
    ui.push_back(b);
    if (unlocked) {
      ui.push_back(element(UiKind::Image, c - glm::vec2(0.0f, 46.0f), {90.0f, 32.0f},
                           "star" + std::to_string(3 - i % 4)));
    } else {
      ui.push_back(element(UiKind::Image, c + glm::vec2(0.0f, 2.0f), {40.0f, 40.0f}, "lock"));
    }
  }
  ui.push_back(element(UiKind::Panel, {w * 0.5f, 70.0f}, {w - 40.0f, 96.0f}, "panel_dark"));
  ui.push_back(button({w * 0.5f - 95.0f, 70.0f}, {160.0f, 64.0f}, "SHOP", 26.0f));
  UiDraw play = button({w * 0.5f + 95.0f, 70.0f}, {160.0f, 64.0f}, "TROPHIES", 20.0f);
  play.color = {0.55f, 1.0f, 0.6f, 1.0f};
  ui.push_back(play);
  ui.push_back(element(UiKind::Image, {40.0f, h - 250.0f}, {36.0f, 36.0f}, "icon_coin"));
  ui.push_back(
      label({100.0f, h - 250.0f}, {80.0f, 36.0f}, "1250", 24.0f, TextAlign::Left, {1.0f, 0.92f, 0.5f, 1.0f}));
  ui.push_back(element(UiKind::Image, {w - 50.0f, h - 250.0f}, {56.0f, 56.0f}, "trophy3"));
  return f;
}

}  // namespace fb
