/*
 * Turns the object tree into the flat draw lists of one frame. buildRenderFrame empties the lists,
 * copies the main camera, then walks the tree once and pushes a mesh entry, UI entries or both for
 * each shown object that has such parts. Nothing is sorted, so the order of the walk is the order
 * of the lists. The world is only read.
 */
#include "platform/core/render_frame_builder.h"

#include "platform/assets/asset_recipes.h"
#include "platform/core/camera_math.h"
#include "platform/core/world.h"
#include "platform/render/render_frame.h"
#include "platform/ui/ui_layout.h"

namespace fb {
namespace {

// An element inside a disabled button (its icon, its caption) is drawn disabled with it.
bool insideEnabledButtons(const World& world, const GameObject& object) {
  // Starts at the object itself, so a disabled button dims its own draws as well as those of
  // everything below it. The parent of a root does not resolve, which ends the loop.
  for (const GameObject* up = &object; up; up = world.get(up->parent())) {
    if (up->ui && up->ui->button && !up->ui->button->interactable) {
      return false;
    }
  }
  return true;
}

void addUiDraws(const World& world, const GameObject& object, const FrameLook& look, RenderFrame& frame) {
  const UiElement& ui = *object.ui;
  const ScreenRect rect = screenRectOf(world, object, glm::vec2(look.screenSize));
  UiDraw base;
  base.center = rect.center;
  base.size = rect.size;
  base.interactable = insideEnabledButtons(world, object);
  // An element gives at most one draw from this chain. A bar or button uses the image part as its
  // own picture and color, so the image is not drawn a second time.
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
    button.picture = ui.image ? ui.image->picture : AssetRecipes::buttonPicture();
    button.color = ui.image ? ui.image->color : glm::vec4(1.0f);
    button.pressed = look.pressedButton == object.id();
    frame.ui.push_back(button);
  } else if (ui.image) {
    UiDraw image = base;
    image.kind = ui.image->picture.empty() ? UiKind::Panel : UiKind::Image;
    image.picture = ui.image->picture;
    image.color = ui.image->color;
    frame.ui.push_back(image);
  }
  // Outside the chain above: a caption comes in addition to the bar, button or image, and is
  // pushed after it so that it lies on top.
  if (ui.label) {
    UiDraw label = base;
    label.kind = UiKind::Label;
    label.text = ui.label->text;
    label.color = ui.label->color;
    // Only the vertical scale counts: a font size of 20 under a y scale of 0.5 gives 10.
    label.fontSize = ui.label->fontSize * object.lossyScale().y;
    label.align = ui.label->align;
    frame.ui.push_back(label);
  }
}

}  // namespace

void buildRenderFrame(const World& world, const FrameLook& look, RenderFrame& frame) {
  frame.width = look.screenSize.x;
  frame.height = look.screenSize.y;
  frame.showFps = look.showFps;
  frame.meshes.clear();
  frame.ui.clear();
  // Without a main camera the frame keeps the camera values it came in with.
  if (const GameObject* camera = findMainCamera(world)) {
    frame.camera.view = cameraView(*camera);
    frame.camera.projection = cameraProjection(*camera, look.screenSize);
    frame.camera.position = camera->position();
    frame.camera.clearColor = camera->camera->clearColor;
  }
  world.forEachObjectKeptOnTop([&](const GameObject& object) {
    if (!(object.mesh || object.ui) || !object.activeInHierarchy()) {
      return;
    }
    if (object.mesh) {
      frame.meshes.push_back({object.mesh->mesh, object.mesh->texture, object.worldMatrix(),
                              object.mesh->color, object.mesh->unlit});
    }
    if (object.ui) {
      addUiDraws(world, object, look, frame);
    }
  });
}

}  // namespace fb
