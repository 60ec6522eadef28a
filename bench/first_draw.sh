#!/usr/bin/env bash
# How long the first frame's drawing takes: the Game scene in a hidden (offscreen)
# window with the software renderer, warm caches (one run first fills them), as
# BISTRO_STARTUP_TIMES reports it. Prints the wall and processor milliseconds of
# every run, then the least and the median of each; the processor time is what
# other programs on a busy machine stretch least.
# usage: bench/first_draw.sh BINARY [RUNS (default 15)] [GAME OPTIONS...]
set -euo pipefail
binary=$1
runs=${2:-15}
shift $(($# < 2 ? $# : 2))
run() {
    BISTRO_STARTUP_TIMES=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$binary" --scene Game --seconds 0.1 \
        --renderer software "$@" 2>&1 >/dev/null | sed -n 's/.*first draw \([0-9.]*\), its cpu \([0-9.]*\);.*/\1 \2/p'
}
run "$@" >/dev/null
results=$(for _ in $(seq "$runs"); do run "$@"; done)
echo "$results" | awk '{ print "first draw " $1 " ms, its cpu " $2 " ms" }'
least() { echo "$results" | awk -v c="$1" '{ print $c }' | sort -n | head -1; }
median() { echo "$results" | awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "least: wall $(least 1) ms, cpu $(least 2) ms; median: wall $(median 1) ms, cpu $(median 2) ms ($runs runs)"
