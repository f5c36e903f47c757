#!/usr/bin/env bash
# The player's program in a real window: under a virtual X display it opens, shows the title, and a mouse click on
# Play leads a new player to the help scene. Needs Xvfb and xdotool; run by .ci/run after the tests.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
game=${1:-$root/build/release/bin/haulyard}
work=$(mktemp -d "${TMPDIR:-/tmp}/haulyard-window-XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "real window: $1" >&2
  [ -f "$work/profile/haulyard.log" ] && tail -20 "$work/profile/haulyard.log" >&2
  exit 1
}

# A display number that no other X server holds.
display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

export DISPLAY=$display
"$game" --profile "$work/profile" --size 1280x720 >"$work/game.out" 2>&1 &
game_pid=$!

# waits up to 30 s for a line in the game's log
wait_for() {
  for _ in $(seq 300); do
    grep -q "$1" "$work/profile/haulyard.log" 2>/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
    sleep 0.1
  done
  fail "no '$1' in the log"
}
wait_for "info: scene Cover"
sleep 1.5  # the title's own tweens
window=$(xdotool search --sync --onlyvisible --name Haulyard | head -n 1)
[ -n "$window" ] || fail "no window called Haulyard"
# Play sits at the bottom centre of the title.
xdotool mousemove --window "$window" 640 600 click 1
wait_for "info: scene Help"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
grep -q "haulyard ends" "$work/profile/haulyard.log" || fail "the game did not end cleanly"
if grep -q " error: " "$work/profile/haulyard.log"; then fail "errors in the log"; fi
echo "real window: title shown, Play led to Help, clean exit"
