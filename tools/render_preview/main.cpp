// render_preview: writes the generated art and sound for review, and a screenshot of a sample
// level frame.
//   render_preview sheet OUT.png     every picture and texture in one image
//   render_preview sounds DIR        every clip as DIR/NAME.wav
//   render_preview frame OUT.png     a level frame drawn by the OpenGL renderer (needs a display)
//   render_preview menu OUT.png      a menu frame (needs a display)

#include <cstdio>
#include <fstream>
#include <string>

#include "art/game_art.h"
#include "asset_sheet.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/generated_assets.h"
#include "platform/assets/wav_file.h"
#include "platform/render/png_file.h"
#include "preview_frames.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: render_preview sheet|sounds|frame|menu OUT\n");
  return 2;
}

int writeSounds(const std::string& dir) {
  fb::GeneratedAssets assets;
  for (const auto name : fb::assetNames(fb::AssetKind::Clip)) {
    const auto bytes = fb::encodeWav(*assets.clip(name));
    std::ofstream out(dir + "/" + std::string(name) + ".wav", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "render_preview: cannot write into %s\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fb::registerGameArt();
  if (argc != 3) {
    return usage();
  }
  const std::string mode = argv[1];
  const std::string out = argv[2];
  if (mode == "sheet") {
    fb::GeneratedAssets assets;
    return fb::writePng(out, fb::assetSheet(assets, 192)) ? 0 : 1;
  }
  if (mode == "sounds") {
    return writeSounds(out);
  }
  if (mode == "frame" || mode == "menu") {
    return fb::screenshotPreview(mode == "frame" ? fb::PreviewScene::Level : fb::PreviewScene::Menu, out);
  }
  return usage();
}
