#pragma once

// How large a mesh shows, for choosing how much of its detail to draw.

#include <glm/glm.hpp>

#include "platform/render/render_frame.h"

namespace fb {

// The pixels across that a sphere (world units) covers on a screen `heightPixels` tall seen by
// `camera`, near enough for a small sphere away from the eye. Infinite for a sphere around or
// behind the eye's plane.
float screenDiameter(const CameraView& camera, glm::vec3 center, float radius, int heightPixels);

}  // namespace fb
