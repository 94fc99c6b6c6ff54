#pragma once

// The names of saved progress. Every key reads 0 until it is first written.

#include <string>
#include <string_view>

namespace fb::keys {

inline constexpr std::string_view Coin = "Coin";    // coin balance
inline constexpr std::string_view Score = "score";  // points over every level played to its end
inline constexpr std::string_view Playon =
    "Playon";  // levels cleared of every frisbee since the last full-screen advert
inline constexpr std::string_view GetBonus = "GetBonus";  // 1 while a bonus roulette is owed
inline constexpr std::string_view GunsLv = "GunsLv";      // chosen gun, 0..8 (0 acts as gun 1)
inline constexpr std::string_view NoLv = "NoLv";          // shooting level chosen in the menu
inline constexpr std::string_view FristTime = "FristTime";
inline constexpr std::string_view Ratio = "Ratio";  // screen format: 0 is 420 x 800, else 480 x 800
inline constexpr std::string_view GetExp = "GetExp";
inline constexpr std::string_view GetCoin = "GetCoin";

// Families: a prefix followed by a number without leading zeros.
inline constexpr std::string_view StarLv = "StarLv";  // StarLv1 .. StarLv20: best stars of a shooting level
inline constexpr std::string_view GUNSno = "GUNSno";  // GUNSno2 .. GUNSno8: gun owned
inline constexpr std::string_view Trophy = "Trophy";  // Trophy1 .. Trophy3
inline constexpr std::string_view Level = "Level";    // Level2 .. Level12: clearing level open

// "StarLv" + 7 -> "StarLv7".
inline std::string family(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

}  // namespace fb::keys
