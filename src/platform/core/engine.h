#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/creation_limits.h"
#include "platform/core/world.h"
#include "platform/input/input_collector.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_frame.h"
#include "platform/sequence/sequence.h"

namespace fb {

class AudioBackend;
class DebugLog;
class Device;
class ProgressStore;
class RandomSource;
class SceneLibrary;

// The services the engine is handed at start-up; it owns none of them.
struct EngineServices {
  ProgressStore& store;
  DebugLog& log;
  AudioBackend& audio;
  Device& device;
  RandomSource& random;
};

// The loop and everything components reach: objects, time, scenes, UI, audio, physics, input.
class Engine {
 public:
  static constexpr double kFixedStep = 0.02;  // seconds of scaled time

  Engine(const ComponentRegistry& registry, SceneLibrary& scenes, EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- the loop
  // One frame of `unscaledSeconds` of unscaled time, taken as given (see frame_length.h): events, fixed
  // steps, set-ups, per-frame calls, due sequences, then removals, audio and the scene change asked for
  // during the frame.
  void frame(double unscaledSeconds);
  void pushEvent(const PlatformEvent& event);
  // Scripted input: the first finger's state for the next frame only.
  void overrideNextInput(const InputState& state) { input_.overrideNextFrame(state); }
  std::uint64_t frameCount() const { return frameCount_; }

  // ---- time
  float deltaTime() const { return static_cast<float>(scaledDelta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  double time() const { return scaledTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // ---- scenes
  // Asks to open the scene at the end of this frame, in place of the current one. The last
  // request of a frame wins. An unknown or broken scene is logged and nothing changes.
  void loadScene(std::string name);
  // Opens a scene at once (start-up, tests); returns the problem, empty on success.
  std::string openSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  int buildIndex() const { return buildIndex_; }
  SceneLibrary& scenes() { return scenes_; }

  // ---- objects
  World& world() { return world_; }
  const World& world() const { return world_; }
  GameObject* object(ObjectRef ref) const { return world_.get(ref.id); }
  GameObject* object(ObjectId id) const { return world_.get(id); }
  template <typename T>
  T* component(ObjectRef ref) const {
    GameObject* o = object(ref);
    return o ? o->component<T>() : nullptr;
  }
  void setActive(ObjectRef ref, bool active);
  void show(ObjectRef ref) { setActive(ref, true); }
  void hide(ObjectRef ref) { setActive(ref, false); }
  bool shown(ObjectRef ref) const;
  // A copy of the template and its subtree at the scene root, with the given world pose;
  // references inside the template point to the copy's own parts. Empty if the template is gone
  // or the copy would pass the creation limits (logged once).
  ObjectRef instantiate(ObjectRef templateRef, glm::vec3 position, glm::quat rotation);
  // Removes at once: components are no longer called, sequences end, the collider leaves physics.
  void destroy(ObjectRef ref);
  void destroyAfter(ObjectRef ref, double scaledSeconds);
  void keepAcrossScenes(ObjectRef ref);
  ObjectRef findShown(std::string_view name) const { return ObjectRef{world_.findShownByName(name)}; }

  // ---- UI (each does nothing when the object lacks that part)
  void setText(ObjectRef label, std::string text);
  void setTextColor(ObjectRef label, glm::vec4 color);
  void setPicture(ObjectRef image, const PictureRef& picture);
  void setInteractable(ObjectRef button, bool interactable);
  void setFill(ObjectRef bar, float fill);
  // Runs the button's bound actions if it is shown and interactable; false otherwise.
  bool press(ObjectRef button);
  // Runs a component's action by name; the problem, or empty when it ran.
  std::string runAction(ObjectRef target, std::string_view component, std::string_view action);

  // ---- rendering
  void setMainTexture(ObjectRef model, const TextureRef& texture);
  void buildRenderFrame(RenderFrame& frame) const;
  void setScreenSize(int width, int height) { screenSize_ = {width, height}; }
  glm::ivec2 screenSize() const { return screenSize_; }
  void setShowFps(bool show) { showFps_ = show; }
  bool showFps() const { return showFps_; }

  // ---- audio
  void playOnce(ObjectRef player, const ClipRef& clip);
  void setAudioPaused(bool paused);
  bool audioPaused() const { return audioPaused_; }
  // Music objects now playing, in path order.
  std::vector<ObjectId> playingMusic() const;

  // ---- physics and camera
  void addForce(ObjectRef body, glm::vec3 force);
  // The physics body of a shown object with a collider; invalid otherwise.
  BodyId bodyOf(ObjectRef ref) const;
  // Gives every shown object with a collider in the subtree its body, and takes it from hidden
  // ones. Scene loads, copies and setActive do this themselves; call it for objects made by hand.
  void refreshBodies(ObjectId root);
  PhysicsWorld& physics() { return physics_; }
  GameObject* mainCamera() const;
  // The closest hit of a ray from the main camera through a screen point (pixels, origin bottom
  // left); raycastable colliders of shown objects only.
  std::optional<ObjectId> raycastFromCamera(glm::vec2 screenPoint);
  // Where a world point appears on the screen, in pixels, seen by the main camera.
  std::optional<glm::vec2> worldToScreen(glm::vec3 point) const;

  // ---- input and services
  const InputState& input() const { return frameInput_; }
  ProgressStore& store() { return services_.store; }
  DebugLog& log() { return services_.log; }
  Device& device() { return services_.device; }
  RandomSource& random() { return services_.random; }
  AudioBackend& audio() { return services_.audio; }
  SequenceScheduler& sequences() { return sequences_; }
  const ComponentRegistry& registry() const { return registry_; }

  // Observers of platform events other than input (lifecycle); the app wires the store flush.
  void onLifecycle(std::function<void(PlatformEvent::Type)> handler) { lifecycle_ = std::move(handler); }

  // Used by the scene loader and copies: a component joins its object and the loop.
  void adopt(GameObject& object, std::unique_ptr<Component> component);
  // Calls created() on the components of objects made since the last call.
  void announceCreated();

 private:
  void deliverEvents();
  void runPendingStarts();
  void fixedStep();
  void syncPhysicsBodies();
  void copyBackPhysicsPoses();
  void dispatchTriggerContacts();
  void runUpdates();
  void endFrame();
  void syncAudio();
  void applySceneChange();
  void clearScene();
  void releaseBody(ObjectId id);
  bool mayCopy(const GameObject& source);
  void handleButtonTouch();
  ObjectId buttonAt(glm::vec2 point) const;
  ObjectId enclosingButton(ObjectId id) const;
  glm::mat4 cameraProjection(const GameObject& camera) const;
  glm::mat4 cameraView(const GameObject& camera) const;

  const ComponentRegistry& registry_;
  SceneLibrary& scenes_;
  EngineServices services_;
  World world_;
  CreationLimits creationLimits_;
  PhysicsWorld physics_;
  SequenceScheduler sequences_;
  SequenceOwner engineSequences_;  // delayed removals
  InputCollector input_;
  InputState frameInput_;
  std::vector<PlatformEvent> pendingEvents_;
  std::function<void(PlatformEvent::Type)> lifecycle_;

  double scaledTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double scaledDelta_ = 0.0;
  double unscaledDelta_ = 0.0;
  double accumulator_ = 0.0;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;

  std::string sceneName_;
  int buildIndex_ = -1;
  std::optional<std::string> requestedScene_;

  struct BodyLink {
    BodyId body;
    Pose lastPose;  // where the physics world last had the object
  };
  std::unordered_map<ObjectId, BodyLink> bodies_;
  std::size_t createdUpTo_ = 0;  // components_ index up to which created() was called

  struct PlayingSound {
    ObjectId object;
    bool loop;
  };
  std::vector<PlayingSound> sounding_;
  bool audioPaused_ = false;

  ObjectId pressedButton_;
  glm::ivec2 screenSize_{420, 800};
  bool showFps_ = false;
};

}  // namespace fb
