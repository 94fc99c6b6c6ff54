#!/usr/bin/env bash
# Makes the README's screenshots with the game itself: docs/screenshots/level.png (frisbees in
# flight), slowmo.png (slow motion on) and result.png (the result panel after the level). The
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

coproc GAME { "$game" --script - --scene Lv20 --data-dir "$data" 2>"$data/log.txt"; }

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
    if [ -n "$point" ] && awk -v p="$point" 'BEGIN { split(p, q, " "); exit !(q[1] > 24 && q[1] < 396 && q[2] > 150 && q[2] < 710) }'; then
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

# The launchers' first rounds in the air, and the first frisbees breaking under the crosshair.
send '{"cmd":"run","seconds":3.4}'
for _ in $(seq 4); do aim_and_run 1; done
send "{\"cmd\":\"screenshot\",\"file\":\"$out/level.png\"}"

send '{"cmd":"press","path":"HUD/TimeSlow"}'
send '{"cmd":"frames","n":12}'
send "{\"cmd\":\"screenshot\",\"file\":\"$out/slowmo.png\"}"

for _ in $(seq 6000); do
  aim_and_run 2
  if result_shown; then break; fi
done
send '{"cmd":"run","seconds":7}'  # the panel reveals its parts one a second
send "{\"cmd\":\"screenshot\",\"file\":\"$out/result.png\"}"
send '{"cmd":"quit"}'
wait "$GAME_PID" || true
echo "make_screenshots: wrote $out/level.png, $out/slowmo.png and $out/result.png"
