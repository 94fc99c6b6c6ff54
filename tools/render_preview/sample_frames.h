#pragma once

// Frames that show what the renderer draws, filled the way the engine fills them: a shooting level
// (room, six launchers, fifty frisbees, effects, the HUD) and the main menu, for the preview tool.

#include <glm/glm.hpp>

#include "platform/render/render_frame.h"

namespace fb {

// The camera of the shooting room: standing at the front, looking down the room.
CameraView sampleRoomCamera(glm::ivec2 size);

// `seconds` moves the frisbees along their flights.
RenderFrame sampleLevelFrame(glm::ivec2 size, float seconds);
// Moves the frisbees of a frame made by sampleLevelFrame, allocating nothing.
void animateSampleLevel(RenderFrame& frame, float seconds);

RenderFrame sampleMenuFrame(glm::ivec2 size);

}  // namespace fb
