#pragma once

namespace fb {

struct RenderFrame;

// What the window shows over a paused game (time scale 0): the game dimmed, "PAUSED" and how
// to go on.
void drawPauseBadge(RenderFrame& frame);

}  // namespace fb
