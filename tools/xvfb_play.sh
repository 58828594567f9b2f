#!/usr/bin/env bash
# Plays the battle harness in a real window on a virtual X display (Xvfb) at 1920x1080 through the
# mouse, as a player would: opens a fight, hovers and clicks hand cards at their places on the screen,
# looks at the monster's queued card, drags a card, starts the round and lets the ticks run, opening the
# monster's buff panel on the way. The window saves a picture of itself at each of those moments
# (F12), and the game's closing line gives the window's frame time.
#
#   tools/xvfb_play.sh [OUT_DIR]     pictures and the game's log go to OUT_DIR (default /tmp/tickdeck-xvfb)
#
# Needs Debian's xvfb and xdotool (apt-get install xvfb xdotool); without them it says so and skips.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-/tmp/tickdeck-xvfb}"

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "xvfb_play: skipped, $tool is not installed (apt-get install xvfb xdotool)"
    exit 0
  fi
done

mkdir -p "$out"
rm -f "$out"/tickdeck-window-*.png
"$root/tools/bootstrap.sh" "$root/build" --target tickdeck -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

display=":${TICKDECK_XVFB_DISPLAY:-97}"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$out" && exec "$root/build/tickdeck" --scene BattleHarness --size 1920x1080 --log --seconds 60 >game.log 2>&1) &
game=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^tickdeck$' 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "xvfb_play: the game's window did not appear; see $out/game.log"
  exit 1
fi
xdotool windowmove "$window" 0 0 windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

# Screen places on the 1920x1080 reference canvas, from the battle screen's layout (window y runs down).
# A spread hand of n cards: card i is centred at x = 992 + 64 (i - n/2), y = 865; a card shows its left
# edge past the card to its right, so all but the last are clicked 55 pixels left of their centre.
card_x() { local i=$1 n=${2:-6}; echo $((992 + 64 * i - 32 * n - (i < n - 1 ? 55 : 0))); }
card_y=865
shot() { xdotool key F12; sleep 0.4; echo "  $1"; }
move() { xdotool mousemove --sync "$1" "$2"; sleep "${3:-0.5}"; }
click() { move "$1" "$2" 0.2; xdotool click 1; sleep "${3:-0.4}"; }

echo "xvfb_play: playing in $out"
xdotool key 1; sleep 2.0          # a fight against the first common group, the deal and the spread
shot "deal"
move "$(card_x 2)" "$card_y" 0.6
shot "hover"
move 1690 492 0.6                 # the monster's next card
shot "monster card"
# A drag across the hand (outside the exchange it moves nothing and plays nothing).
xdotool mousemove --sync "$(card_x 0)" "$card_y" mousedown 1
for dx in 20 40 60 80; do xdotool mousemove --sync $(( $(card_x 0) + dx )) $((card_y - dx)); sleep 0.05; done
xdotool mouseup 1; sleep 0.4
for n in 6 5 4 3; do click "$(card_x 0 "$n")" "$card_y" 0.6; done   # the left card each time: the hand closes up
move 960 1060 0.4
shot "queue"
click 1730 780 1.4                # confirm; the ticks run
shot "ticks"
click 1440 432 0.5                # the monster: its buff panel
shot "buff panel"
click 1440 432 0.3
sleep 5
shot "round end"
sleep 0.5
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=""
grep -h "window frames" "$out/game.log" || echo "xvfb_play: no frame time in $out/game.log"
ls "$out"/tickdeck-window-*.png 2>/dev/null | wc -l | xargs echo "xvfb_play: window pictures:"
