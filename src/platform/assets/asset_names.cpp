/*
 * Keeps a fixed list of names for each asset kind and answers from it which names a kind has and
 * whether a given name is among them. assetExists() searches what assetNames() returns, so the two
 * cannot disagree. The lists are constants, so the returned views stay valid for the whole run and
 * can be read without a lock.
 */
#include "platform/assets/asset_names.h"

#include <algorithm>
#include <array>

namespace fb {
namespace {

using namespace std::string_view_literals;

// The array size is deduced from the list. The sv suffix on each entry makes the element type
// string_view, which the span returned by assetNames() needs.
constexpr std::array meshes{
    "cube"sv,     "sphere"sv,   "cylinder"sv, "plane"sv, "frisbee"sv, "frisbee_special"sv,
    "launcher"sv, "fragment"sv, "burst"sv,    "gun"sv,   "room"sv,    "target_stand"sv,
};

// A name identifies an asset only together with its kind: "frisbee" is both a mesh and a texture.
constexpr std::array textures{
    "white"sv,    "floor"sv, "wall"sv, "wood"sv, "metal"sv, "frisbee"sv, "frisbee_special"sv,
    "launcher"sv, "gun1"sv,  "gun2"sv, "gun3"sv, "gun4"sv,  "gun5"sv,    "gun6"sv,
    "gun7"sv,     "gun8"sv,
};

constexpr std::array pictures{
    "white"sv,
    "star0"sv,
    "star1"sv,
    "star2"sv,
    "star3"sv,
    "button"sv,
    "button_round"sv,
    "panel"sv,
    "panel_dark"sv,
    "crosshair"sv,
    "flash"sv,
    "icon_slowmo"sv,
    "icon_coin"sv,
    "icon_timer"sv,
    "icon_frisbee"sv,
    "icon_back"sv,
    "icon_pause"sv,
    "lock"sv,
    "gun_icon1"sv,
    "gun_icon2"sv,
    "gun_icon3"sv,
    "gun_icon4"sv,
    "gun_icon5"sv,
    "gun_icon6"sv,
    "gun_icon7"sv,
    "gun_icon8"sv,
    "trophy1"sv,
    "trophy2"sv,
    "trophy3"sv,
    "prize"sv,
    "logo"sv,
    "vignette"sv,
    // the menu screens' own (menu_pictures.cpp)
    "menu_backdrop"sv,
    "menu_tile"sv,
    "menu_card"sv,
    "menu_star"sv,
    "menu_badge_new"sv,
    "menu_badge_owned"sv,
    "menu_coin_burst"sv,
    "menu_rays"sv,
    "menu_prize100"sv,
    "menu_prize200"sv,
    "menu_prize300"sv,
    "menu_prize500"sv,
    "menu_prize1000"sv,
};

constexpr std::array clips{
    "click"sv, "hit"sv, "break"sv, "slomo_start"sv, "slomo_end"sv, "coin"sv, "music_menu"sv, "music_play"sv,
};

}  // namespace

std::span<const std::string_view> assetNames(AssetKind kind) {
  switch (kind) {
    case AssetKind::Mesh:
      return meshes;
    case AssetKind::Texture:
      return textures;
    case AssetKind::Picture:
      return pictures;
    case AssetKind::Clip:
      return clips;
  }
  // Reached only by a value outside the enumerators; the empty span makes assetExists() answer
  // false for it.
  return {};
}

bool assetExists(AssetKind kind, std::string_view name) {
  const auto names = assetNames(kind);
  // An exact, case-sensitive comparison along the list.
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view assetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Mesh:
      return "mesh";
    case AssetKind::Texture:
      return "texture";
    case AssetKind::Picture:
      return "picture";
    case AssetKind::Clip:
      return "sound clip";
  }
  return "asset";
}

}  // namespace fb
