#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/asset_ref.h"
#include "platform/core/game_object.h"
#include "platform/core/object_id.h"
#include "platform/input/input_state.h"

namespace fb {

class DebugLog;
class Device;
class PhysicsWorld;
class ProgressStore;
class RandomSource;
class SequenceScheduler;
struct BodyId;

// What a component may ask of the game, and nothing more: its objects, time, scene changes,
// copies, UI, input, physics queries, sound and the services. The engine is the one
// implementation; a component reaches it as game().
class Game {
 public:
  virtual ~Game() = default;

  // ---- time
  virtual float deltaTime() const = 0;
  virtual float unscaledDeltaTime() const = 0;
  virtual float fixedDeltaTime() const = 0;
  virtual double time() const = 0;
  virtual double unscaledTime() const = 0;
  virtual float timeScale() const = 0;
  virtual void setTimeScale(float scale) = 0;
  virtual std::uint64_t frameCount() const = 0;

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
  // A copy of the template and its subtree at the scene root, with the given world pose;
  // references inside the template point to the copy's own parts. Empty if the template is gone.
  virtual ObjectRef instantiate(ObjectRef templateRef, glm::vec3 position, glm::quat rotation) = 0;
  // Removes at once: components are no longer called, sequences end, the collider leaves physics.
  virtual void destroy(ObjectRef ref) = 0;
  virtual void destroyAfter(ObjectRef ref, double scaledSeconds) = 0;
  virtual void keepAcrossScenes(ObjectRef ref) = 0;
  virtual SequenceScheduler& sequences() = 0;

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

  // ---- sound
  virtual void playOnce(ObjectRef player, const ClipRef& clip) = 0;

  // ---- services
  virtual ProgressStore& store() = 0;
  virtual DebugLog& log() = 0;
  virtual Device& device() = 0;
  virtual RandomSource& random() = 0;
};

}  // namespace fb
