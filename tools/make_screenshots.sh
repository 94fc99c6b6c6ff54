#!/usr/bin/env bash
# Makes the README's screenshots with the game itself: docs/screenshots/level.png (frisbees in
# flight in "Lv20", at night), slowmo.png (slow motion on) and result.png (the result panel after
# the level), the same three at 480 x 800 (level_wide.png, slowmo_wide.png, result_wide.png), and
# the morning and dusk settings (level_morning.png: "Lv3"; level_dusk_wide.png: "Lv13", wide). The
# game runs a script in a window (SDL draws offscreen where there is no display), and this script
# aims for it: before each step it puts the crosshair on a frisbee in view, the way a sharp player
# would drag it there, so the level ends with frisbees broken rather than with none.
#
#   tools/make_screenshots.sh [GAME]     GAME: the frisbee binary (default: build it in build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

game="${1:-build/release/src/app/frisbee}"
if [ ! -x "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target frisbee
fi
out=docs/screenshots
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# One command in, its one reply line out (in $reply); false on an error reply.
ask() {
  echo "$1" >&"${GAME[1]}"
  if ! read -r -t 120 reply <&"${GAME[0]}"; then
    echo "make_screenshots: no reply to $1" >&2
    cat "$data/log.txt" >&2
    exit 1
  fi
  [[ "$reply" == *'"ok":true'* ]]
}

# The same, stopping on an error reply.
send() {
  if ! ask "$1"; then
    echo "make_screenshots: $1 -> $reply" >&2
    exit 1
  fi
}

# The crosshair onto the first frisbee in view within the crosshair's reach, then `frames` frames.
aim_and_run() {
  send '{"cmd":"objects","tag":"Enemy"}'
  local targets target point
  targets="$(grep -o '"active":true,"path":"[^"]*"' <<<"$reply" | sed 's/.*"path":"//; s/"$//' |
    grep -v '^Templates/' | head -n 8 || true)"
  for target in $targets; do
    ask "{\"cmd\":\"screen_point\",\"path\":\"$target\"}" || continue  # behind the camera
    point="$(sed -n 's/.*"point":\[\([^],]*\),\([^]]*\)\].*/\1 \2/p' <<<"$reply")"
    # The crosshair's reach on screen (its TouchMove bounds in the HUD).
    # (The crosshair's anchor moves it 30 px right on the wide screen.)
    if [ -n "$point" ] && awk -v p="$point" -v s="$shift" 'BEGIN { split(p, q, " "); x = q[1] - s; exit !(x > 48 && x < 372 && q[2] > 150 && q[2] < 680) }'; then
      point="$(awk -v p="$point" -v s="$shift" 'BEGIN { split(p, q, " "); print q[1] - s, q[2] }')"
      send "{\"cmd\":\"set_position\",\"path\":\"HUD/Crosshair\",\"position\":[${point/ /,},0]}"
      break
    fi
  done
  send "{\"cmd\":\"frames\",\"n\":$1}"
}

result_shown() {
  send '{"cmd":"inspect","path":"HUD/ResultPanel"}'
  [[ "$reply" == *'"active":true,"active_self"'* ]]
}

# capture LEVEL RATIO SUFFIX [all]: plays LEVEL on the screen format RATIO (0: 420 x 800, 1: 480 x
# 800) and writes level$SUFFIX.png; with "all" also slowmo$SUFFIX.png and result$SUFFIX.png.
capture() {
  local level="$1" ratio="$2" suffix="$3" all="${4:-}"
  shift=$((ratio == 1 ? 30 : 0))
  rm -f "$data/progress.db"*
  printf '%s\n' "{\"cmd\":\"store_set\",\"key\":\"Ratio\",\"int\":$ratio}" '{"cmd":"quit"}' |
    "$game" --headless --script - --data-dir "$data" >/dev/null 2>>"$data/log.txt"
  # The first scene applies the screen format, then the level opens.
  coproc GAME { "$game" --script - --scene Logo --data-dir "$data" 2>>"$data/log.txt"; }
  send '{"cmd":"frames","n":3}'
  send "{\"cmd\":\"load\",\"scene\":\"$level\"}"
  send '{"cmd":"frames","n":1}'

  # The launchers' first rounds in the air, and the first frisbees breaking under the crosshair.
  send '{"cmd":"run","seconds":5.4}'
  for _ in $(seq 4); do aim_and_run 1; done
  send "{\"cmd\":\"screenshot\",\"file\":\"$out/level$suffix.png\"}"
  if [ -z "$all" ]; then
    send '{"cmd":"quit"}'
    wait "$GAME_PID" || true
    return
  fi

  send '{"cmd":"press","path":"HUD/TimeSlow"}'
  send '{"cmd":"frames","n":12}'
  send "{\"cmd\":\"screenshot\",\"file\":\"$out/slowmo$suffix.png\"}"

  for _ in $(seq 6000); do
    aim_and_run 2
    if result_shown; then break; fi
  done
  send '{"cmd":"run","seconds":7}'  # the panel reveals its parts one a second
  send "{\"cmd\":\"screenshot\",\"file\":\"$out/result$suffix.png\"}"
  send '{"cmd":"quit"}'
  wait "$GAME_PID" || true
}

capture Lv20 0 "" all
capture Lv20 1 _wide all
capture Lv3 0 _morning
capture Lv13 1 _dusk_wide
echo "make_screenshots: wrote level, slowmo and result (narrow and _wide), level_morning and level_dusk_wide in $out"
