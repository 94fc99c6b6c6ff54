#include "platform/core/engine.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "platform/audio/audio_backend.h"
#include "platform/core/frame_length.h"
#include "platform/device/device.h"
#include "platform/log/debug_log.h"
#include "platform/scene/scene_library.h"
#include "platform/store/progress_store.h"

namespace fb {
namespace {

Sequence removeLater(Engine* engine, ObjectId id, double seconds) {
  co_await wait(seconds);
  engine->destroy(ObjectRef{id});
}

bool samePose(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

Engine::Engine(const ComponentRegistry& registry, SceneLibrary& scenes, EngineServices services)
    : registry_(registry), scenes_(scenes), services_(services) {}

Engine::~Engine() {
  engineSequences_.cancelAll();
  clearScene();
  for (ObjectId root : world_.roots()) {
    destroy(ObjectRef{root});
  }
  world_.collectGarbage();
}

// ---------------------------------------------------------------- the loop

void Engine::frame(double unscaledSeconds) {
  unscaledDelta_ = gameTimeFrame(unscaledSeconds);
  scaledDelta_ = unscaledDelta_ * timeScale_;
  unscaledTime_ += unscaledDelta_;
  scaledTime_ += scaledDelta_;
  ++frameCount_;
  creationLimits_.newFrame();
  sequences_.setNow(scaledTime_);

  deliverEvents();
  runPendingStarts();
  accumulator_ += scaledDelta_;
  int steps = 0;
  while (accumulator_ + 1e-9 >= kFixedStep) {
    accumulator_ -= kFixedStep;
    if (++steps <= mostFixedSteps(unscaledDelta_)) {
      fixedStep();
    }
  }
  runPendingStarts();
  runUpdates();
  sequences_.resumeDue();
  endFrame();
}

void Engine::pushEvent(const PlatformEvent& event) {
  pendingEvents_.push_back(event);
}

void Engine::deliverEvents() {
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
        if (lifecycle_) {
          lifecycle_(event.type);
        }
        break;
      default:
        input_.receive(event);
        break;
    }
  }
  frameInput_ = input_.nextFrame();
  handleButtonTouch();
}

void Engine::runPendingStarts() {
  // A start may add components (copies); they join the end of the list and start in this pass.
  auto& entries = world_.unstartedComponents();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Component* component = entries[i].component;
    GameObject* owner = world_.get(entries[i].owner);
    if (!component->started_ && owner && owner->activeInHierarchy()) {
      component->started_ = true;
      component->start();
    }
  }
  std::erase_if(entries, [](const World::ComponentEntry& entry) { return entry.component->started_; });
}

void Engine::runUpdates() {
  const auto& entries = world_.updatingComponents();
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
  syncPhysicsBodies();
  physics_.step(static_cast<float>(kFixedStep));
  copyBackPhysicsPoses();
  dispatchTriggerContacts();
}

void Engine::endFrame() {
  syncAudio();
  world_.collectGarbage();
  createdUpTo_ = world_.componentEntries().size();
  applySceneChange();
  services_.store.tick(unscaledTime_);
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(std::string name) {
  requestedScene_ = std::move(name);
}

void Engine::applySceneChange() {
  if (!requestedScene_) {
    return;
  }
  std::string name = std::move(*requestedScene_);
  requestedScene_.reset();
  if (auto problem = openSceneNow(name); !problem.empty()) {
    services_.log.line("scene \"" + name + "\" was not opened: " + problem);
  }
}

std::string Engine::openSceneNow(const std::string& name) {
  auto prepared = scenes_.prepare(name);
  if (!prepared.scene) {
    return prepared.error;
  }
  clearScene();
  scenes_.instantiate(*prepared.scene, *this);
  for (ObjectId root : world_.sceneRoots()) {
    refreshBodies(root);
  }
  sceneName_ = name;
  buildIndex_ = scenes_.buildIndexOf(name);
  services_.store.requestFlush();
  return "";
}

void Engine::clearScene() {
  const std::vector<ObjectId> roots = world_.sceneRoots();
  for (ObjectId root : roots) {
    destroy(ObjectRef{root});
  }
  syncAudio();
  world_.collectGarbage();
  createdUpTo_ = world_.componentEntries().size();
}

// ---------------------------------------------------------------- objects

void Engine::adopt(GameObject& object, std::unique_ptr<Component> component) {
  component->engine_ = this;
  component->owner_ = object.id();
  world_.attachComponent(object, std::move(component));
}

void Engine::announceCreated() {
  const auto& entries = world_.componentEntries();
  for (; createdUpTo_ < entries.size(); ++createdUpTo_) {
    if (world_.get(entries[createdUpTo_].owner)) {
      entries[createdUpTo_].component->created();
    }
  }
}

void Engine::setActive(ObjectRef ref, bool active) {
  GameObject* target = object(ref);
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
  GameObject* source = object(templateRef);
  if (!source || !mayCopy(*source)) {
    return {};
  }
  std::unordered_map<ObjectId, ObjectId> copies;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  // Objects first, so that every reference into the template can be remapped.
  auto copyTree = [&](auto& self, const GameObject& from, ObjectId parent) -> GameObject& {
    GameObject& to = world_.create(from.name(), parent);
    copies[from.id()] = to.id();
    pairs.emplace_back(&from, &to);
    to.setActive(from.activeSelf());
    to.setTag(from.tag());
    to.local = from.local;
    to.copyElementsFrom(from);
    for (ObjectId child : from.children()) {
      if (const GameObject* childObject = world_.get(child)) {
        self(self, *childObject, to.id());
      }
    }
    return to;
  };
  GameObject& top = copyTree(copyTree, *source, {});
  top.local.position = position;
  top.local.rotation = rotation;

  RefResolver resolver;
  resolver.remap = [&copies](ObjectId id) {
    auto it = copies.find(id);
    return it == copies.end() ? id : it->second;
  };
  for (auto [from, to] : pairs) {
    if (to->ui && to->ui->button) {
      for (auto& binding : to->ui->button->onClick) {
        binding.target.id = resolver.remap(binding.target.id);
      }
    }
    for (const auto& original : from->components()) {
      const ComponentType& type = original->type();
      auto copy = type.create();
      for (const auto& field : type.fields) {
        field.copy(*copy, *original, resolver);
      }
      adopt(*to, std::move(copy));
    }
  }
  announceCreated();
  refreshBodies(top.id());
  return ObjectRef{top.id()};
}

bool Engine::mayCopy(const GameObject& source) {
  const std::size_t count = world_.subtreeSize(source.id());
  if (auto refusal = creationLimits_.refusal(world_.objectCount(), count); !refusal.empty()) {
    if (creationLimits_.firstRefusal()) {
      services_.log.line("copy of \"" + world_.pathOf(source.id()) + "\" refused: " + refusal);
    }
    return false;
  }
  creationLimits_.made(count);
  creationLimits_.allowed();
  return true;
}

void Engine::destroy(ObjectRef ref) {
  for (GameObject* removed : world_.remove(ref.id)) {
    for (const auto& component : removed->components()) {
      component->sequences_.cancelAll();
    }
    releaseBody(removed->id());
  }
}

void Engine::destroyAfter(ObjectRef ref, double scaledSeconds) {
  if (object(ref)) {
    sequences_.start(engineSequences_, removeLater(this, ref.id, scaledSeconds));
  }
}

void Engine::keepAcrossScenes(ObjectRef ref) {
  world_.keepAcrossScenes(ref.id);
}

// ---------------------------------------------------------------- UI

void Engine::setText(ObjectRef label, std::string text) {
  GameObject* target = object(label);
  if (target && target->ui && target->ui->label) {
    target->ui->label->text = std::move(text);
  }
}

void Engine::setTextColor(ObjectRef label, glm::vec4 color) {
  GameObject* target = object(label);
  if (target && target->ui && target->ui->label) {
    target->ui->label->color = color;
  }
}

void Engine::setPicture(ObjectRef image, const PictureRef& picture) {
  GameObject* target = object(image);
  if (target && target->ui && target->ui->image) {
    target->ui->image->picture = picture.name;
  }
}

void Engine::setInteractable(ObjectRef button, bool interactable) {
  GameObject* target = object(button);
  if (target && target->ui && target->ui->button) {
    target->ui->button->interactable = interactable;
  }
}

void Engine::setFill(ObjectRef bar, float fill) {
  GameObject* target = object(bar);
  if (target && target->ui && target->ui->bar) {
    target->ui->bar->fill = fill;
  }
}

bool Engine::press(ObjectRef button) {
  GameObject* target = object(button);
  if (!target || !target->activeInHierarchy() || !target->ui || !target->ui->button ||
      !target->ui->button->interactable) {
    return false;
  }
  // Copy: an action may change or remove the button.
  const auto bindings = target->ui->button->onClick;
  for (const auto& binding : bindings) {
    if (auto problem = runAction(binding.target, binding.component, binding.action); !problem.empty()) {
      services_.log.line("button \"" + world_.pathOf(button.id) + "\": " + problem);
    }
  }
  return true;
}

std::string Engine::runAction(ObjectRef target, std::string_view componentName, std::string_view actionName) {
  GameObject* owner = object(target);
  if (!owner) {
    return "the object is gone";
  }
  Component* component = owner->component(componentName);
  if (!component) {
    return "the object has no component " + std::string(componentName);
  }
  const ActionDesc* action = component->type().action(actionName);
  if (!action) {
    return "component " + std::string(componentName) + " has no action \"" + std::string(actionName) + "\"";
  }
  action->run(*component);
  return "";
}

void Engine::handleButtonTouch() {
  if (frameInput_.firstPhase == TouchPhase::Began) {
    pressedButton_ = buttonAt(frameInput_.firstPosition);
  } else if (frameInput_.firstPhase == TouchPhase::Ended) {
    ObjectId released = buttonAt(frameInput_.firstPosition);
    if (pressedButton_.valid() && released == pressedButton_) {
      press(ObjectRef{released});
    }
    pressedButton_ = {};
  }
}

// The button of the topmost shown element that catches touches (an image or a button) under the
// point. An image inside a button (its icon) is part of it; any other panel drawn over a button
// shields it.
ObjectId Engine::buttonAt(glm::vec2 point) const {
  ObjectId hit;
  world_.forEachObject([&](const GameObject& object) {
    if (!object.ui || !(object.ui->image || object.ui->button) || !object.activeInHierarchy()) {
      return;
    }
    glm::vec2 center(object.position());
    glm::vec2 half = object.ui->size * glm::vec2(object.lossyScale()) * 0.5f;
    if (point.x >= center.x - half.x && point.x <= center.x + half.x && point.y >= center.y - half.y &&
        point.y <= center.y + half.y) {
      hit = object.id();
    }
  });
  return enclosingButton(hit);
}

ObjectId Engine::enclosingButton(ObjectId id) const {
  for (const GameObject* object = world_.get(id); object; object = world_.get(object->parent())) {
    if (object->ui && object->ui->button) {
      return object->id();
    }
  }
  return {};
}

// ---------------------------------------------------------------- rendering

void Engine::setMainTexture(ObjectRef model, const TextureRef& texture) {
  GameObject* target = object(model);
  if (target && target->mesh) {
    target->mesh->texture = texture.name;
  }
}

GameObject* Engine::mainCamera() const {
  GameObject* tagged = nullptr;
  GameObject* first = nullptr;
  world_.forEachObject([&](const GameObject& object) {
    if (!object.camera || !object.activeInHierarchy()) {
      return;
    }
    auto* candidate = world_.get(object.id());
    if (!first) {
      first = candidate;
    }
    if (!tagged && object.tag() == "MainCamera") {
      tagged = candidate;
    }
  });
  return tagged ? tagged : first;
}

glm::mat4 Engine::cameraProjection(const GameObject& camera) const {
  const float aspect = static_cast<float>(screenSize_.x) / static_cast<float>(screenSize_.y);
  return glm::perspective(glm::radians(camera.camera->fieldOfViewDegrees), aspect, camera.camera->nearPlane,
                          camera.camera->farPlane);
}

glm::mat4 Engine::cameraView(const GameObject& camera) const {
  const glm::vec3 eye = camera.position();
  return glm::lookAt(eye, eye + camera.forward(), camera.up());
}

void Engine::buildRenderFrame(RenderFrame& frame) const {
  frame.width = screenSize_.x;
  frame.height = screenSize_.y;
  frame.showFps = showFps_;
  frame.meshes.clear();
  frame.ui.clear();
  if (const GameObject* camera = mainCamera()) {
    frame.camera.view = cameraView(*camera);
    frame.camera.projection = cameraProjection(*camera);
    frame.camera.position = camera->position();
    frame.camera.clearColor = camera->camera->clearColor;
  }
  world_.forEachObject([&](const GameObject& object) {
    if (!(object.mesh || object.ui) || !object.activeInHierarchy()) {
      return;
    }
    if (object.mesh) {
      frame.meshes.push_back({object.mesh->mesh, object.mesh->texture, object.worldMatrix(),
                              object.mesh->color, object.mesh->unlit});
    }
    if (!object.ui) {
      return;
    }
    const UiElement& ui = *object.ui;
    UiDraw base;
    base.center = glm::vec2(object.position());
    base.size = ui.size * glm::vec2(object.lossyScale());
    if (ui.bar) {
      UiDraw bar = base;
      bar.kind = UiKind::Bar;
      bar.picture = ui.image ? ui.image->picture : "";
      bar.color = ui.image ? ui.image->color : glm::vec4(0.15f, 0.15f, 0.2f, 0.8f);
      bar.fill = ui.bar->fill;
      bar.fillColor = ui.bar->fillColor;
      frame.ui.push_back(bar);
    } else if (ui.button) {
      UiDraw button = base;
      button.kind = UiKind::Button;
      button.picture = ui.image ? ui.image->picture : "button";
      button.color = ui.image ? ui.image->color : glm::vec4(1.0f);
      button.interactable = ui.button->interactable;
      button.pressed = pressedButton_ == object.id();
      frame.ui.push_back(button);
    } else if (ui.image) {
      UiDraw image = base;
      image.kind = ui.image->picture.empty() ? UiKind::Panel : UiKind::Image;
      image.picture = ui.image->picture;
      image.color = ui.image->color;
      frame.ui.push_back(image);
    }
    if (ui.label) {
      UiDraw label = base;
      label.kind = UiKind::Label;
      label.text = ui.label->text;
      label.color = ui.label->color;
      label.fontSize = ui.label->fontSize * object.lossyScale().y;
      label.align = ui.label->align;
      frame.ui.push_back(label);
    }
  });
}

// ---------------------------------------------------------------- audio

void Engine::playOnce(ObjectRef player, const ClipRef& clip) {
  GameObject* source = object(player);
  if (source && source->audio && source->activeInHierarchy() && !clip.empty()) {
    services_.audio.playOnce(clip.name);
  }
}

void Engine::setAudioPaused(bool paused) {
  if (paused != audioPaused_) {
    audioPaused_ = paused;
    services_.audio.setPaused(paused);
  }
}

// Music objects play while shown; other sources that play on show sound once each time they
// appear.
void Engine::syncAudio() {
  std::vector<PlayingSound> now;
  world_.forEachObject([&](const GameObject& object) {
    if (object.audio && object.audio->playOnShow && !object.audio->clip.empty() &&
        object.activeInHierarchy()) {
      now.push_back({object.id(), object.audio->loop});
    }
  });
  auto contains = [](const std::vector<PlayingSound>& list, ObjectId id) {
    return std::any_of(list.begin(), list.end(), [id](const PlayingSound& s) { return s.object == id; });
  };
  for (const auto& previous : sounding_) {
    if (previous.loop && !contains(now, previous.object)) {
      services_.audio.stopLoop(previous.object.packed());
    }
  }
  for (const auto& current : now) {
    if (contains(sounding_, current.object)) {
      continue;
    }
    const std::string& clip = world_.get(current.object)->audio->clip;
    if (current.loop) {
      services_.audio.startLoop(current.object.packed(), clip);
    } else {
      services_.audio.playOnce(clip);
    }
  }
  sounding_ = std::move(now);
}

std::vector<ObjectId> Engine::playingMusic() const {
  std::vector<ObjectId> music;
  for (const auto& sound : sounding_) {
    if (sound.loop) {
      music.push_back(sound.object);
    }
  }
  return music;
}

// ---------------------------------------------------------------- physics

void Engine::refreshBodies(ObjectId root) {
  GameObject* top = world_.get(root);
  if (!top) {
    return;
  }
  std::vector<ObjectId> pending{root};
  while (!pending.empty()) {
    GameObject* object = world_.get(pending.back());
    pending.pop_back();
    if (!object) {
      continue;
    }
    const bool wanted = object->collider && object->activeInHierarchy();
    const bool present = bodies_.contains(object->id());
    if (wanted && !present) {
      const Pose pose{object->position(), object->rotation()};
      BodyId body = physics_.addBody(object->id().packed(), *object->collider, object->rigidBody, pose,
                                     object->lossyScale());
      bodies_[object->id()] = BodyLink{body, pose};
    } else if (!wanted && present) {
      releaseBody(object->id());
    }
    pending.insert(pending.end(), object->children().begin(), object->children().end());
  }
}

void Engine::releaseBody(ObjectId id) {
  auto it = bodies_.find(id);
  if (it != bodies_.end()) {
    physics_.removeBody(it->second.body);
    bodies_.erase(it);
  }
}

// Components may have moved objects that carry colliders; the physics world follows them.
void Engine::syncPhysicsBodies() {
  for (auto& [id, link] : bodies_) {
    const GameObject* object = world_.get(id);
    if (!object) {
      continue;
    }
    const Pose pose{object->position(), object->rotation()};
    if (!samePose(pose, link.lastPose)) {
      physics_.setPose(link.body, pose);
      link.lastPose = pose;
    }
  }
}

void Engine::copyBackPhysicsPoses() {
  physics_.forEachMovedBody([this](std::uint64_t userData, const Pose& pose) {
    const ObjectId id = ObjectId::unpack(userData);
    GameObject* object = world_.get(id);
    auto link = bodies_.find(id);
    if (!object || link == bodies_.end()) {
      return;
    }
    object->setPosition(pose.position);
    object->setRotation(pose.rotation);
    link->second.lastPose = Pose{object->position(), object->rotation()};
  });
}

void Engine::dispatchTriggerContacts() {
  for (const auto& contact : physics_.takeTriggerBegins()) {
    const ObjectId first = ObjectId::unpack(contact.first);
    const ObjectId second = ObjectId::unpack(contact.second);
    auto notify = [this](ObjectId self, ObjectId other) {
      GameObject* selfObject = world_.get(self);
      GameObject* otherObject = world_.get(other);
      if (!selfObject || !otherObject || !selfObject->activeInHierarchy()) {
        return;
      }
      const std::size_t count = selfObject->components().size();
      for (std::size_t i = 0; i < count && world_.get(self) && world_.get(other); ++i) {
        Component* component = selfObject->components()[i].get();
        if (component->started_) {
          component->onTriggerEnter(*otherObject);
        }
      }
    };
    notify(first, second);
    notify(second, first);
  }
}

void Engine::addForce(ObjectRef body, glm::vec3 force) {
  auto it = bodies_.find(body.id);
  if (it != bodies_.end()) {
    physics_.addForce(it->second.body, force);
  }
}

BodyId Engine::bodyOf(ObjectRef ref) const {
  auto it = bodies_.find(ref.id);
  return it == bodies_.end() ? BodyId{} : it->second.body;
}

std::optional<ObjectId> Engine::raycastFromCamera(glm::vec2 screenPoint) {
  const GameObject* camera = mainCamera();
  if (!camera) {
    return std::nullopt;
  }
  syncPhysicsBodies();
  const glm::mat4 inverse = glm::inverse(cameraProjection(*camera) * cameraView(*camera));
  const glm::vec2 ndc(2.0f * screenPoint.x / static_cast<float>(screenSize_.x) - 1.0f,
                      2.0f * screenPoint.y / static_cast<float>(screenSize_.y) - 1.0f);
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
  const glm::vec3 direction = glm::normalize(glm::vec3(farPoint) / farPoint.w - origin);
  auto hit = physics_.raycast(origin, direction, 10000.0f);
  if (!hit) {
    return std::nullopt;
  }
  return ObjectId::unpack(hit->userData);
}

std::optional<glm::vec2> Engine::worldToScreen(glm::vec3 point) const {
  const GameObject* camera = mainCamera();
  if (!camera) {
    return std::nullopt;
  }
  const glm::vec4 clip = cameraProjection(*camera) * cameraView(*camera) * glm::vec4(point, 1.0f);
  if (clip.w <= 0.0f) {
    return std::nullopt;
  }
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return glm::vec2((ndc.x + 1.0f) * 0.5f * static_cast<float>(screenSize_.x),
                   (ndc.y + 1.0f) * 0.5f * static_cast<float>(screenSize_.y));
}

}  // namespace fb
