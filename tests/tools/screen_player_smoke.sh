#!/usr/bin/env bash
# The screen player plays a real window: it finds PLAY on the menu, starts a run with a held
# drag, and sees the ball while it steers. Whether it finishes the level is not asked here
# (scripts/play-level1 measures that); only that the tool the README names works.
# usage: screen_player_smoke.sh GAME PLAYER      (exit 77: no Xvfb, skipped)
set -euo pipefail
game=$1
player=$2
command -v Xvfb >/dev/null || exit 77

display=120
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
work=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

# A window's frames end in a sanitizer build's leak report from the GL driver; what matters
# here is the play, not how the game exits once it is killed.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --prefs "$work/store.sqlite3" --seed 1 \
  >"$work/game.log" 2>&1 &
game_pid=$!
"$player" --mode mouse --seconds 6 --log "$work/player.log" | tee "$work/player.out"
seen=$(grep -c ' ball 1 ' "$work/player.log" || true)
echo "screen player smoke: the ball was seen in $seen of the logged frames"
[ "$seen" -ge 10 ]
