/*
 * Runs the game frame by frame and carries out what components ask of the world. A frame sets the
 * clocks, delivers stored events, starts waiting components, takes the fixed steps, runs updates
 * and resumes timed sequences; freeing memory and changing scene come last, after those component
 * calls. Objects leave through destroy, which ends their sequences and bodies at once, while their
 * memory waits for collectGarbage. Scenes and copies are made through ObjectBuilder and get their
 * bodies refreshed afterwards. createdUpTo_ marks how far announceCreated has come in the
 * component list and is set again after each collection.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/ads/ad_platform.h"
#include "platform/core/camera_math.h"
#include "platform/core/frame_length.h"
#include "platform/core/object_builder.h"
#include "platform/core/render_frame_builder.h"
#include "platform/core/scene_source.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui_layout.h"

namespace fb {
namespace {

// The id is taken by value, so the coroutine keeps its own copy across the wait. The bare engine
// pointer holds because the destructor cancels engineSequences_ first.
Sequence removeLater(Engine* engine, ObjectId id, double seconds) {
  co_await wait(seconds);
  engine->destroy(ObjectRef{id});
}

}  // namespace

// The interface keeps only the scheduler's address; the member is made right after it.
Engine::Engine(const ComponentRegistry& registry, SceneSource& scenes, EngineServices services)
    : Game({services.store, services.log, services.device, services.random}, sequences_),
      registry_(registry),
      scenes_(scenes),
      services_(services),
      ownAds_(services.ads ? nullptr : std::make_unique<AdPlatform>(AdSettings{}, HouseAdClock::PacedByGame)),
      ads_(services.ads ? services.ads : ownAds_.get()) {}

// Members are destroyed in reverse order of declaration, so physicsSync_ and sequences_ go before
// world_. The objects are therefore removed here, while destroy can still use both.
Engine::~Engine() {
  engineSequences_.cancelAll();
  clearScene();
  // clearScene removes only the scene's roots; this takes the ones still left, such as those kept
  // across scenes.
  for (ObjectId root : world_.roots()) {
    destroy(ObjectRef{root});
  }
  world_.collectGarbage();
}

// ---------------------------------------------------------------- the loop

void Engine::frame(double unscaledSeconds) {
  clock_.unscaledDelta = gameTimeFrame(unscaledSeconds);
  clock_.scaledDelta = clock_.unscaledDelta * clock_.timeScale;
  clock_.unscaledTime += clock_.unscaledDelta;
  clock_.scaledTime += clock_.scaledDelta;
  ++clock_.frameCount;
  // Reset before the events, because a button tap delivered below may already make copies that
  // count towards this frame.
  creationLimits_.newFrame();
  // Sequences run on scaled time, so they slow down with timeScale and stand still when it is 0.
  sequences_.setNow(clock_.scaledTime);

  deliverEvents();
  runPendingStarts();
  accumulator_ += clock_.scaledDelta;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the sum just short of a full step;
  // the accumulator may then end slightly below zero. What remains under one step is kept for the
  // next frame.
  while (accumulator_ + 1e-9 >= kFixedStep) {
    accumulator_ -= kFixedStep;
    // Time is taken off the accumulator even for steps over the limit, so a long frame leaves no
    // backlog. With 5 steps due and a limit of 3, three run and two are dropped.
    if (++steps <= mostFixedSteps(clock_.unscaledDelta)) {
      fixedStep();
    }
  }
  // Second pass, for components added or shown during the fixed steps: runUpdates skips whatever
  // has not started.
  runPendingStarts();
  runUpdates();
  sequences_.resumeDue();
  endFrame();
}

void Engine::pushEvent(const PlatformEvent& event) {
  pendingEvents_.push_back(event);
}

void Engine::deliverEvents() {
  // The list is moved out first, so an event pushed by a handler during delivery waits for the
  // next frame instead of changing the list being walked.
  auto events = std::move(pendingEvents_);
  pendingEvents_.clear();
  for (const auto& event : events) {
    switch (event.type) {
      case PlatformEvent::Type::ToggleFps:
        showFps_ = !showFps_;
        break;
      case PlatformEvent::Type::Background:
      case PlatformEvent::Type::Foreground:
      case PlatformEvent::Type::Quit:
        // Calling an empty std::function throws, and a handler need not have been set.
        if (lifecycle_) {
          lifecycle_(event.type);
        }
        break;
      default:
        // A full-screen advert on top takes the touches meant for what lies under it.
        if (!ads_->takeInput(event, glm::vec2(screenSize_))) {
          input_.receive(event);
        }
        break;
    }
  }
  // Adverts get unscaled time, so they go on while timeScale is 0.
  ads_->frame(clock_.unscaledTime, clock_.unscaledDelta);
  // The input is fixed here for the whole frame, after all events are in; button taps and every
  // component reading input() see the same state.
  frameInput_ = input_.nextFrame();
  buttonTaps_.follow(frameInput_, screenSize_);
}

void Engine::runPendingStarts() {
  // A start may add components (copies); they join the end of the list and start in this pass.
  auto& entries = world_.unstartedComponents();
  // Walked by index, with the component pointer copied out, because start() may grow the list and
  // invalidate iterators and references into it.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Component* component = entries[i].component;
    GameObject* owner = world_.get(entries[i].owner);
    // A component whose owner is hidden stays in the list and starts in the first pass that finds
    // it shown.
    if (!component->started_ && owner && owner->activeInHierarchy()) {
      component->started_ = true;
      component->start();
    }
  }
  std::erase_if(entries, [](const World::ComponentEntry& entry) { return entry.component->started_; });
}

void Engine::runUpdates() {
  const auto& entries = world_.updatingComponents();
  // By index again, since update() may add components. One added here is not started yet, so it is
  // passed over until the next frame's starts.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Component* component = entries[i].component;
    GameObject* owner = world_.get(entries[i].owner);
    if (component->started_ && owner && owner->activeInHierarchy()) {
      component->update();
    }
  }
}

void Engine::fixedStep() {
  const auto& entries = world_.fixedUpdatingComponents();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Component* component = entries[i].component;
    GameObject* owner = world_.get(entries[i].owner);
    if (component->started_ && owner && owner->activeInHierarchy()) {
      component->fixedUpdate();
    }
  }
  // Physics moves on after every fixedUpdate of this step, so forces added there act in the same
  // step.
  physicsSync_.step(static_cast<float>(kFixedStep));
}

void Engine::endFrame() {
  audioSync_.sync();
  world_.collectGarbage();
  // Collection can shorten the list, so the mark is taken from the new size; an old, larger index
  // would make announceCreated miss new components.
  createdUpTo_ = world_.componentEntries().size();
  applySceneChange();
  services_.store.tick(clock_.unscaledTime);
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(std::string name) {
  // Only noted here, so the caller's scene stays whole until the frame ends. A second request in
  // the same frame replaces the first.
  requestedScene_ = std::move(name);
}

void Engine::applySceneChange() {
  if (!requestedScene_) {
    return;
  }
  std::string name = std::move(*requestedScene_);
  // Cleared before opening, so a request made while the new scene is being built survives to the
  // next frame's end.
  requestedScene_.reset();
  if (auto problem = openSceneNow(name); !problem.empty()) {
    services_.log.line("scene \"" + name + "\" was not opened: " + problem);
  }
}

std::string Engine::openSceneNow(const std::string& name) {
  // Checked before anything is cleared: a scene that cannot be opened leaves the current one
  // running.
  if (auto problem = scenes_.check(name); !problem.empty()) {
    return problem;
  }
  clearScene();
  ObjectBuilder builder(*this);
  scenes_.build(name, builder);
  for (ObjectId root : world_.sceneRoots()) {
    refreshBodies(root);
  }
  sceneName_ = name;
  buildIndex_ = scenes_.buildIndexOf(name);
  services_.store.requestFlush();
  return "";
}

void Engine::clearScene() {
  physicsSync_.releaseSceneBodies();
  // A copy of the roots, because destroy changes the world's own list during the loop.
  const std::vector<ObjectId> roots = world_.sceneRoots();
  for (ObjectId root : roots) {
    destroy(ObjectRef{root});
  }
  audioSync_.sync();
  world_.collectGarbage();
  createdUpTo_ = world_.componentEntries().size();
}

// ---------------------------------------------------------------- objects

void Engine::adopt(GameObject& object, std::unique_ptr<Component> component) {
  // The links are set before the world takes ownership, so the component can reach its game and
  // owner from the moment it is listed.
  component->game_ = this;
  component->world_ = &world_;
  component->owner_ = object.id();
  world_.attachComponent(object, std::move(component));
}

void Engine::announceCreated() {
  const auto& entries = world_.componentEntries();
  // The mark stays between calls: with 12 entries and the mark at 9, entries 9, 10 and 11 are
  // announced and the next call begins at 12. The size is read anew each turn, so components added
  // by created() are reached too.
  for (; createdUpTo_ < entries.size(); ++createdUpTo_) {
    if (world_.get(entries[createdUpTo_].owner)) {
      entries[createdUpTo_].component->created();
    }
  }
}

void Engine::setActive(ObjectRef ref, bool active) {
  GameObject* target = object(ref);
  // Compares the object's own switch, not whether it is visible: a child switched on under a
  // hidden parent counts as active already.
  if (!target || target->activeSelf() == active) {
    return;
  }
  target->setActive(active);
  refreshBodies(ref.id);
}

bool Engine::shown(ObjectRef ref) const {
  GameObject* target = object(ref);
  return target && target->activeInHierarchy();
}

ObjectRef Engine::instantiate(ObjectRef templateRef, glm::vec3 position, glm::quat rotation) {
  const GameObject* source = object(templateRef);
  // The limits are asked before anything is built, so a refused copy leaves no half-made objects;
  // the caller gets an empty reference.
  if (!source || !mayCopy(*source)) {
    return {};
  }
  ObjectBuilder builder(*this);
  const ObjectRef copy = copyTemplate(builder, world_, templateRef, position, rotation);
  refreshBodies(copy.id);
  return copy;
}

bool Engine::mayCopy(const GameObject& source) {
  // The whole subtree counts, not just its root: a launcher with 4 children uses up 5 objects of
  // the limits.
  const std::size_t count = world_.subtreeSize(source.id());
  if (auto refusal = creationLimits_.refusal(world_.objectCount(), count); !refusal.empty()) {
    if (creationLimits_.firstRefusal()) {
      services_.log.line("copy of \"" + world_.pathOf(source.id()) + "\" refused: " + refusal);
    }
    return false;
  }
  creationLimits_.made(count);
  // Allows the next refusal to be logged again.
  creationLimits_.allowed();
  return true;
}

void Engine::destroy(ObjectRef ref) {
  // The removed objects are still read here, so they must outlive remove(). Cancelling their
  // sequences keeps a waiting coroutine from resuming on a component that is about to be freed.
  for (GameObject* removed : world_.remove(ref.id)) {
    for (const auto& component : removed->components()) {
      component->sequences_.cancelAll();
    }
    physicsSync_.releaseBody(removed->id());
  }
}

void Engine::destroyAfter(ObjectRef ref, double scaledSeconds) {
  if (object(ref)) {
    // Owned by the engine, not by the asking component, so the removal still happens if that
    // component goes first. The delay is scaled: 2 seconds at a timeScale of 0.5 last 4 real ones.
    sequences_.start(engineSequences_, removeLater(this, ref.id, scaledSeconds));
  }
}

void Engine::keepAcrossScenes(ObjectRef ref) {
  world_.keepAcrossScenes(ref.id);
}

// ---------------------------------------------------------------- rendering and camera

void Engine::buildRenderFrame(RenderFrame& frame) const {
  // The fb:: is needed: inside the class the plain name finds this method, not the free function.
  fb::buildRenderFrame(world_, FrameLook{screenSize_, showFps_, buttonTaps_.held()}, frame);
}

GameObject* Engine::mainCamera() const {
  return findMainCamera(world_);
}

std::vector<ObjectId> Engine::shownRoots() const {
  std::vector<ObjectId> shown;
  for (ObjectId root : world_.roots()) {
    const GameObject* object = world_.get(root);
    if (object && object->activeInHierarchy()) {
      shown.push_back(root);
    }
  }
  return shown;
}

std::optional<ObjectId> Engine::raycastFromCamera(glm::vec2 screenPoint) {
  const GameObject* camera = mainCamera();
  if (!camera) {
    return std::nullopt;
  }
  const ScreenRay ray = rayThroughScreen(*camera, screenSize_, screenPoint);
  return physicsSync_.raycast(ray.origin, ray.direction);
}

std::optional<glm::vec2> Engine::worldToScreen(glm::vec3 point) const {
  const GameObject* camera = mainCamera();
  if (!camera) {
    return std::nullopt;
  }
  return projectToScreen(*camera, screenSize_, point);
}

ScreenRect Engine::screenRect(ObjectRef ref) const {
  const GameObject* target = object(ref);
  return target ? screenRectOf(world_, *target, glm::vec2(screenSize_)) : ScreenRect{};
}

std::optional<glm::vec2> Engine::screenPoint(ObjectRef ref) const {
  const GameObject* target = object(ref);
  if (!target) {
    return std::nullopt;
  }
  // A UI element is already in screen pixels and needs no camera; anything else is projected, and
  // gives nothing when there is no main camera.
  return target->ui ? std::optional(screenRect(ref).center) : worldToScreen(target->position());
}

}  // namespace fb
