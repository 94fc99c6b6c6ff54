#pragma once

#include <string>

namespace fb {

enum class PreviewScene { Level, Menu };

// Opens a hidden window, draws the sample frame and writes its screenshot; the exit code.
int screenshotPreview(PreviewScene scene, const std::string& pngFile);

}  // namespace fb
