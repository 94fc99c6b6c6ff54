#include "preview_frames.h"

namespace fb {
int screenshotPreview(PreviewScene, const std::string&) { return 1; }
}  // namespace fb
