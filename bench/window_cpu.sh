#!/usr/bin/env bash
# What the game costs in a real X window (Xvfb): % of one core for the game and for
# the X server over 20 s, threads and memory. The window plays a free-play game;
# with --hidden it is unmapped after 5 s, as a minimised window is. The idle
# states: --menu (the main menu, from "Init"), --career (the career map) and
# --paused (the free-play game, Escape pressed after 5 s) stand still meanwhile.
# usage: bench/window_cpu.sh [--hidden|--menu|--career|--paused] BINARY [GAME OPTIONS...]
set -euo pipefail
mode=playing
scene=()
case "${1:-}" in
    --hidden) mode=hidden; shift ;;
    --menu) mode=menu; scene=(--scene Init); shift ;;
    --career) mode=career; scene=(--scene LevelSelection); shift ;;
    --paused) mode=paused; shift ;;
esac
binary=$1; shift
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill "$game" "$xpid" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --scene Game --set-pref gameMode=string:FREEPLAY \
    --set-pref IsTutorial=int:0 ${scene[@]+"${scene[@]}"} "$@" >/tmp/window_cpu.$$.out 2>/tmp/window_cpu.$$.err &
game=$!
sleep 5  # start-up and the first customers
if [ "$mode" = hidden ]; then
    window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$game" | tail -1)
    DISPLAY=$display xdotool windowunmap "$window"
    sleep 2
fi
if [ "$mode" = paused ]; then
    window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$game" | tail -1)
    DISPLAY=$display xdotool windowfocus --sync "$window" key Escape
    sleep 2
fi
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
g0=$(ticks "$game") x0=$(ticks "$xpid")
sleep 20
g1=$(ticks "$game") x1=$(ticks "$xpid")
threads=$(awk '/^Threads/ {print $2}' "/proc/$game/status")
rss=$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$game/status")
echo "$mode: game $(( (g1 - g0) * 100 / (20 * hz) )).$(( (g1 - g0) * 1000 / (20 * hz) % 10 ))% of a core," \
     "X server $(( (x1 - x0) * 100 / (20 * hz) )).$(( (x1 - x0) * 1000 / (20 * hz) % 10 ))%, $threads threads, ${rss} MB"
grep -h "Renderer:" /tmp/window_cpu.$$.err || true
echo "game paused: $(cat /tmp/window_cpu.$$.out /tmp/window_cpu.$$.err | grep -c "Game is Paused" || true) time(s)"
rm -f /tmp/window_cpu.$$.err /tmp/window_cpu.$$.out
