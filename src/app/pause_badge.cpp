/*
 * Appends four draws to the frame's UI list, all placed from the screen's centre: tint, panel,
 * title, hint. The order of the pushes matters where the list is drawn front to back in sequence,
 * as the tint and panel span the area of the texts.
 */
#include "app/pause_badge.h"

#include "platform/render/render_frame.h"

namespace fb {

void drawPauseBadge(RenderFrame& frame) {
  const glm::vec2 screen(frame.width, frame.height);
  UiDraw dim;
  dim.kind = UiKind::Panel;
  dim.center = screen * 0.5f;
  dim.size = screen;
  dim.picture = "white";
  dim.color = {0.02f, 0.03f, 0.08f, 0.55f};
  frame.ui.push_back(dim);

  UiDraw panel = dim;
  panel.picture = "panel_dark";
  panel.size = {280.0f, 150.0f};
  panel.color = glm::vec4(1.0f);
  frame.ui.push_back(panel);

  UiDraw title;
  title.kind = UiKind::Label;
  title.center = screen * 0.5f + glm::vec2(0.0f, 22.0f);
  title.size = {260.0f, 60.0f};
  title.text = "PAUSED";
  title.fontSize = 44.0f;
  frame.ui.push_back(title);

  // Copied from the title, so any style not set again here follows the title's.
  UiDraw hint = title;
  hint.center = screen * 0.5f - glm::vec2(0.0f, 34.0f);
  hint.size = {260.0f, 30.0f};
  hint.text = "Back (Esc) to play on";
  hint.fontSize = 18.0f;
  hint.bold = false;
  hint.color = {0.85f, 0.88f, 1.0f, 1.0f};
  frame.ui.push_back(hint);
}

}  // namespace fb
