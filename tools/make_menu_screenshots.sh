#!/usr/bin/env bash
# Makes the README's screenshots of the menu screens with the game itself, over a saved career
# half way through: docs/screenshots/menu.png and menu_wide.png (the menu with its banner at
# 420 x 800 and at 480 x 800), reward.png (the claim card after a watched video), shop.png (the
# buy panel of a gun) and guns.png (the gun choice). Each run starts at the first scene, which
# makes the music, the connection check and the adverts. The game runs scripts in a window (SDL
# draws offscreen where there is no display).
#
#   tools/make_menu_screenshots.sh [GAME]     GAME: the frisbee binary (default: build it in build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

game="${1:-build/release/src/app/frisbee}"
if [ ! -x "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target frisbee
fi
out="$PWD/docs/screenshots"
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# A career half way: stars on the first nine levels, two guns bought, coins to spend.
progress() {
  local stars=(3 3 3 2 3 3 1 3 2)
  for i in "${!stars[@]}"; do
    echo "{\"cmd\":\"store_set\",\"key\":\"StarLv$((i + 1))\",\"int\":${stars[$i]}}"
  done
  echo '{"cmd":"store_set","key":"Coin","int":5350}'
  echo '{"cmd":"store_set","key":"GUNSno2","int":1}'
  echo '{"cmd":"store_set","key":"GUNSno3","int":1}'
  echo '{"cmd":"store_set","key":"GUNSno5","int":1}'
  echo '{"cmd":"store_set","key":"NewGun2","int":1}'
  echo '{"cmd":"store_set","key":"GunsLv","int":3}'
  echo '{"cmd":"store_set","key":"NewGun3","int":1}'
  echo "{\"cmd\":\"store_set\",\"key\":\"Ratio\",\"int\":$1}"
  echo '{"cmd":"quit"}'
}

# Runs script lines in a window with the saved career of folder $1; fails on an error reply.
play() {
  local folder="$1"
  shift
  local replies
  replies="$(printf '%s\n' '{"cmd":"until","scene":"Menu","max_seconds":5}' '{"cmd":"run","seconds":1}' "$@" |
    "$game" --script - --data-dir "$folder" 2>>"$data/log.txt")"
  if grep -q '"ok":false' <<<"$replies"; then
    echo "make_menu_screenshots: $replies" >&2
    exit 1
  fi
}

for ratio in 0 1; do
  mkdir -p "$data/$ratio"
  progress "$ratio" | "$game" --headless --script - --data-dir "$data/$ratio" >/dev/null 2>>"$data/log.txt"
done

play "$data/0" '{"cmd":"frames","n":20}' "{\"cmd\":\"screenshot\",\"file\":\"$out/menu.png\"}" \
  '{"cmd":"press","path":"VideoButton"}' '{"cmd":"frames","n":2}' '{"cmd":"ad","action":"watch"}' \
  '{"cmd":"frames","n":3}' "{\"cmd\":\"screenshot\",\"file\":\"$out/reward.png\"}" \
  '{"cmd":"press","path":"RewardPanel/Claim"}' '{"cmd":"run","seconds":1}' \
  '{"cmd":"load","scene":"GunShop"}' '{"cmd":"frames","n":3}' '{"cmd":"press","path":"Guns/Gun4"}' \
  '{"cmd":"frames","n":40}' "{\"cmd\":\"screenshot\",\"file\":\"$out/shop.png\"}" \
  '{"cmd":"load","scene":"GunSelect"}' '{"cmd":"frames","n":50}' "{\"cmd\":\"screenshot\",\"file\":\"$out/guns.png\"}"
play "$data/1" '{"cmd":"frames","n":20}' "{\"cmd\":\"screenshot\",\"file\":\"$out/menu_wide.png\"}"
echo "make_menu_screenshots: wrote menu.png, menu_wide.png, reward.png, shop.png and guns.png in $out"
