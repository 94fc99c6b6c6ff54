#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset_ref.h"
#include "platform/core/audio_sync.h"
#include "platform/core/button_taps.h"
#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/creation_limits.h"
#include "platform/core/game.h"
#include "platform/core/physics_sync.h"
#include "platform/core/ui_controls.h"
#include "platform/core/world.h"
#include "platform/input/input_collector.h"
#include "platform/sequence/sequence.h"

namespace fb {

class AdPlatform;
class AudioBackend;
class DebugLog;
class Device;
class ProgressStore;
class RandomSource;
class SceneSource;
struct RenderFrame;

// The services the engine is handed at start-up; it owns none of them.
struct EngineServices {
  ProgressStore& store;
  DebugLog& log;
  AudioBackend& audio;
  Device& device;
  RandomSource& random;
  AdPlatform* ads = nullptr;  // none: the engine keeps house adverts paced by its own clock
};

// The loop and the owner of the world. What components may ask of it is the Game interface;
// the rest (running frames, opening scenes at once, drawing, pausing sound) is for the program,
// the script mode and tests. Each concern besides the loop lives in a unit of its own: UI
// setters and actions (UiControls), button taps (ButtonTaps), sound sources (AudioSync),
// bodies and contacts (PhysicsSync), camera maths (camera_math.h), the frame's picture
// (render_frame_builder.h) and making objects (ObjectBuilder).
class Engine final : public Game {
 public:
  Engine(const ComponentRegistry& registry, SceneSource& scenes, EngineServices services);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- the loop
  // One frame of `unscaledSeconds` of unscaled time, taken as given (see frame_length.h): events,
  // fixed steps, set-ups, per-frame calls, due sequences, then removals, audio and the scene change
  // asked for during the frame.
  void frame(double unscaledSeconds);
  void pushEvent(const PlatformEvent& event);
  // Scripted input: the first finger's state for the next frame only.
  void overrideNextInput(const InputState& state) { input_.overrideNextFrame(state); }

  // ---- scenes
  void loadScene(std::string name) override;
  // Opens a scene at once (start-up, tests); returns the problem, empty on success.
  std::string openSceneNow(const std::string& name);
  const std::string& sceneName() const override { return sceneName_; }
  int buildIndex() const override { return buildIndex_; }
  SceneSource& scenes() { return scenes_; }

  // ---- objects
  World& world() { return world_; }
  const World& world() const { return world_; }
  // Timed sequences alive, the components' and the engine's own (soaks and diagnostics).
  std::size_t sequencesAlive() const { return sequences_.alive(); }
  GameObject* object(ObjectRef ref) const override { return world_.get(ref.id); }
  GameObject* object(ObjectId id) const override { return world_.get(id); }
  void setActive(ObjectRef ref, bool active) override;
  bool shown(ObjectRef ref) const override;
  ObjectRef instantiate(ObjectRef templateRef, glm::vec3 position, glm::quat rotation) override;
  void destroy(ObjectRef ref) override;
  void destroyAfter(ObjectRef ref, double scaledSeconds) override;
  void keepAcrossScenes(ObjectRef ref) override;
  std::vector<ObjectId> shownRoots() const override;
  ObjectRef findShown(std::string_view name) const override {
    return ObjectRef{world_.findShownByName(name)};
  }

  // ---- UI
  void setText(ObjectRef label, std::string text) override { ui_.setText(label, std::move(text)); }
  void setTextColor(ObjectRef label, glm::vec4 color) override { ui_.setTextColor(label, color); }
  void setPicture(ObjectRef image, const PictureRef& picture) override { ui_.setPicture(image, picture); }
  void setInteractable(ObjectRef button, bool interactable) override {
    ui_.setInteractable(button, interactable);
  }
  void setFill(ObjectRef bar, float fill) override { ui_.setFill(bar, fill); }
  void setMainTexture(ObjectRef model, const TextureRef& texture) override {
    ui_.setMainTexture(model, texture);
  }
  bool press(ObjectRef button) override { return ui_.press(button); }
  std::string runAction(ObjectRef target, std::string_view component, std::string_view action) override {
    return ui_.runAction(target, component, action);
  }

  // ---- rendering
  void buildRenderFrame(RenderFrame& frame) const;
  void setScreenSize(int width, int height) { screenSize_ = {width, height}; }
  glm::ivec2 screenSize() const override { return screenSize_; }
  void setShowFps(bool show) { showFps_ = show; }
  bool showFps() const { return showFps_; }

  // ---- audio
  void playOnce(ObjectRef player, const ClipRef& clip) override { audioSync_.playOnce(player, clip); }
  void setAudioPaused(bool paused) override { audioSync_.setPaused(paused); }
  bool audioPaused() const override { return audioSync_.paused(); }
  // Music objects now playing, in path order.
  std::vector<ObjectId> playingMusic() const { return audioSync_.playingMusic(); }

  // ---- physics and camera
  void addForce(ObjectRef body, glm::vec3 force) override { physicsSync_.addForce(body, force); }
  BodyId bodyOf(ObjectRef ref) const override { return physicsSync_.bodyOf(ref); }
  // Scene loads, copies and setActive do this themselves; call it for objects made by hand.
  void refreshBodies(ObjectId root) { physicsSync_.refreshBodies(root); }
  PhysicsWorld& physics() override { return physicsSync_.physics(); }
  GameObject* mainCamera() const override;
  std::optional<ObjectId> raycastFromCamera(glm::vec2 screenPoint) override;
  std::optional<glm::vec2> worldToScreen(glm::vec3 point) const override;
  ScreenRect screenRect(ObjectRef ref) const override;
  std::optional<glm::vec2> screenPoint(ObjectRef ref) const override;

  // ---- input and services
  const InputState& input() const override { return frameInput_; }
  AudioBackend& audio() { return services_.audio; }
  AdPlatform& ads() override { return *ads_; }
  const AdPlatform& ads() const { return *ads_; }
  const ComponentRegistry& registry() const { return registry_; }

  // Observers of platform events other than input (lifecycle); the app wires the store flush.
  void onLifecycle(std::function<void(PlatformEvent::Type)> handler) { lifecycle_ = std::move(handler); }

  // Used by the object builder: a component joins its object and the loop.
  void adopt(GameObject& object, std::unique_ptr<Component> component);
  // Calls created() on the components of objects made since the last call.
  void announceCreated();

 private:
  void deliverEvents();
  void runPendingStarts();
  void fixedStep();
  void runUpdates();
  void endFrame();
  void applySceneChange();
  void clearScene();
  bool mayCopy(const GameObject& source);

  const ComponentRegistry& registry_;
  SceneSource& scenes_;
  EngineServices services_;
  std::unique_ptr<AdPlatform> ownAds_;
  AdPlatform* ads_;
  World world_;
  CreationLimits creationLimits_;
  PhysicsSync physicsSync_{world_};
  UiControls ui_{world_, services_.log};
  ButtonTaps buttonTaps_{world_, ui_};
  AudioSync audioSync_{world_, services_.audio};
  SequenceScheduler sequences_;
  SequenceOwner engineSequences_;  // delayed removals
  InputCollector input_;
  InputState frameInput_;
  std::vector<PlatformEvent> pendingEvents_;
  std::function<void(PlatformEvent::Type)> lifecycle_;

  double accumulator_ = 0.0;  // scaled time not yet taken by fixed steps

  std::string sceneName_;
  int buildIndex_ = -1;
  std::optional<std::string> requestedScene_;

  std::size_t createdUpTo_ = 0;  // components_ index up to which created() was called

  glm::ivec2 screenSize_{420, 800};
  bool showFps_ = false;
};

}  // namespace fb
