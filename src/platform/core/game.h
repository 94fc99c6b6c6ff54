#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset_ref.h"
#include "platform/core/game_object.h"
#include "platform/core/object_id.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_anchor.h"

namespace fb {

class AdPlatform;
class DebugLog;
class Device;
class PhysicsWorld;
class ProgressStore;
class RandomSource;
class SequenceScheduler;
struct BodyId;

// What a component may ask of the game, and nothing more: its objects, time, scene changes,
// copies, UI, input, physics queries, sound and the services. The engine is the one
// implementation; a component reaches it as game(). Time and the services are plain reads;
// the rest goes through the interface.
class Game {
 public:
  virtual ~Game() = default;

  static constexpr double kFixedStep = 0.02;  // seconds of scaled time

  // ---- time (read often: plain reads, not calls through the interface)
  float deltaTime() const { return static_cast<float>(clock_.scaledDelta); }
  float unscaledDeltaTime() const { return static_cast<float>(clock_.unscaledDelta); }
  float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  double time() const { return clock_.scaledTime; }
  double unscaledTime() const { return clock_.unscaledTime; }
  float timeScale() const { return clock_.timeScale; }
  void setTimeScale(float scale) { clock_.timeScale = scale < 0.0f ? 0.0f : scale; }
  std::uint64_t frameCount() const { return clock_.frameCount; }

  // ---- scenes
  // Asks to open the scene at the end of this frame, in place of the current one. The last
  // request of a frame wins. An unknown or broken scene is logged and nothing changes.
  virtual void loadScene(std::string name) = 0;
  virtual const std::string& sceneName() const = 0;
  virtual int buildIndex() const = 0;

  // ---- objects
  virtual GameObject* object(ObjectRef ref) const = 0;
  virtual GameObject* object(ObjectId id) const = 0;
  template <typename T>
  T* component(ObjectRef ref) const {
    GameObject* o = object(ref);
    return o ? o->component<T>() : nullptr;
  }
  virtual void setActive(ObjectRef ref, bool active) = 0;
  void show(ObjectRef ref) { setActive(ref, true); }
  void hide(ObjectRef ref) { setActive(ref, false); }
  virtual bool shown(ObjectRef ref) const = 0;
  virtual ObjectRef findShown(std::string_view name) const = 0;
  // Every shown object at the scene root, where copies of templates are made.
  virtual std::vector<ObjectId> shownRoots() const = 0;
  // A copy of the template and its subtree at the scene root, with the given world pose;
  // references inside the template point to the copy's own parts. Empty if the template is gone.
  virtual ObjectRef instantiate(ObjectRef templateRef, glm::vec3 position, glm::quat rotation) = 0;
  // Removes at once: components are no longer called, sequences end, the collider leaves physics.
  virtual void destroy(ObjectRef ref) = 0;
  virtual void destroyAfter(ObjectRef ref, double scaledSeconds) = 0;
  virtual void keepAcrossScenes(ObjectRef ref) = 0;
  SequenceScheduler& sequences() { return *sequences_; }

  // ---- UI (each does nothing when the object lacks that part)
  virtual void setText(ObjectRef label, std::string text) = 0;
  virtual void setTextColor(ObjectRef label, glm::vec4 color) = 0;
  virtual void setPicture(ObjectRef image, const PictureRef& picture) = 0;
  virtual void setInteractable(ObjectRef button, bool interactable) = 0;
  virtual void setFill(ObjectRef bar, float fill) = 0;
  virtual void setMainTexture(ObjectRef model, const TextureRef& texture) = 0;
  // Runs the button's bound actions if it is shown and interactable; false otherwise.
  virtual bool press(ObjectRef button) = 0;
  // Runs a component's action by name; the problem, or empty when it ran.
  virtual std::string runAction(ObjectRef target, std::string_view component, std::string_view action) = 0;

  // ---- input
  virtual const InputState& input() const = 0;
  virtual glm::ivec2 screenSize() const = 0;

  // ---- physics and camera
  virtual void addForce(ObjectRef body, glm::vec3 force) = 0;
  // The physics body of a shown object with a collider; invalid otherwise.
  virtual BodyId bodyOf(ObjectRef ref) const = 0;
  virtual PhysicsWorld& physics() = 0;
  virtual GameObject* mainCamera() const = 0;
  // The closest hit of a ray from the main camera through a screen point (pixels, origin bottom
  // left); raycastable colliders of shown objects only.
  virtual std::optional<ObjectId> raycastFromCamera(glm::vec2 screenPoint) = 0;
  // Where a world point appears on the screen, in pixels, seen by the main camera.
  virtual std::optional<glm::vec2> worldToScreen(glm::vec3 point) const = 0;
  // Where a UI element stands on the screen, laid out by its anchors; size 0 at the object's
  // position for one without a UI element.
  virtual ScreenRect screenRect(ObjectRef ref) const = 0;
  // A UI element's laid-out centre, or a world object's point seen by the main camera.
  virtual std::optional<glm::vec2> screenPoint(ObjectRef ref) const = 0;

  // ---- sound
  virtual void playOnce(ObjectRef player, const ClipRef& clip) = 0;
  // Every sound holds while paused (a full-screen advert, the app in the background).
  virtual void setAudioPaused(bool paused) = 0;
  virtual bool audioPaused() const = 0;

  // ---- services
  // The banner, full-screen and rewarded-video adverts; their events arrive between frame steps.
  virtual AdPlatform& ads() = 0;
  ProgressStore& store() { return services_.store; }
  DebugLog& log() { return services_.log; }
  Device& device() { return services_.device; }
  RandomSource& random() { return services_.random; }

 protected:
  struct Services {
    ProgressStore& store;
    DebugLog& log;
    Device& device;
    RandomSource& random;
  };
  // The loop's clock; the engine moves it on each frame.
  struct Clock {
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    double scaledDelta = 0.0;
    double unscaledDelta = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
  };

  Game(Services services, SequenceScheduler& sequences) : services_(services), sequences_(&sequences) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Clock clock_;

 private:
  Services services_;
  SequenceScheduler* sequences_;
};

}  // namespace fb
