#pragma once

namespace fb {

// How the 3D scene's edges are smoothed. The UI layer is drawn in whole pixels either way.
enum class Antialiasing {
  None,
  // The scene drawn single-sampled, then two full-screen passes that find the edges in the
  // picture and blend across them: a fraction of multisampling's cost on a software renderer,
  // which pays for every sample as for a pixel.
  SmoothedEdges,
  // Multisampling (GlRendererOptions::msaaSamples samples a pixel), resolved at the end of the frame.
  Multisampled,
};

}  // namespace fb
