#!/usr/bin/env bash
# Counts the instructions the built game runs from its start to its first frame on the display
# server, step by step along the marks of its start-up trace (TILVORA_TRACE_STARTUP), under
# callgrind, and the same for an empty Qt window of the game's size (bench_bare_window) as a
# yardstick. Unlike times, instruction counts hardly move with the load of a shared machine,
# so they show what a change to the start-up saves. Figures, not a pass/fail test.
#
#   bench/startup-instructions.sh [--runs N] [GAME_DIR]
#
# Each run starts the program under callgrind on a virtual X display of its own, which dumps
# its counts each time a mark is about to be printed; the program is ended once its
# first-frame mark is out. Prints the median of N runs (default 3) for each step and in all.
# GAME_DIR defaults to build/game; bench_bare_window is taken from the bin folder beside it.
set -euo pipefail

runs=3
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2 && shift 2 ;;
    -*)
        echo "usage: $0 [--runs N] [GAME_DIR]" >&2
        exit 2
        ;;
    *) break ;;
    esac
done
game_dir=$(cd "${1:-$(dirname "$0")/../build/game}" && pwd)
bin_dir=$(cd "$game_dir/../bin" && pwd)

if [ -z "${STARTUP_INSTRUCTIONS_DISPLAY:-}" ]; then
    export STARTUP_INSTRUCTIONS_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --runs "$runs" "$game_dir"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The game writes to its data folder, so it runs from a copy.
cp -r "$game_dir" "$scratch/game"
mkdir -m 700 "$scratch/runtime"

# Runs PROGRAM once under callgrind into FOLDER: the dumps callgrind.N (the instructions up to
# the N-th mark) and the program's trace in log.
CountedRun() {
    local program=$1 folder=$2 pid
    : >"$folder/log"
    env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" \
        TILVORA_TRACE_STARTUP=1 valgrind --tool=callgrind --dump-instr=no \
        --dump-before='tilvora::MarkStartup*' --callgrind-out-file="$folder/callgrind" \
        "$program" 2>"$folder/log" &
    pid=$!
    local waited=0
    until grep -q '^startup first-frame ' "$folder/log"; do
        sleep 0.5
        waited=$((waited + 1))
        if [ "$waited" -gt 240 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "no first-frame mark from $program; its output:" >&2
            tail -n 20 "$folder/log" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
    done
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
}

# "STEP INSTRUCTIONS" a line for the run in FOLDER: dump N holds what ran before mark N.
RunSteps() {
    local folder=$1 step index=0
    while read -r step; do
        index=$((index + 1))
        awk -v step="$step" '$1 == "summary:" { print step, $2 }' "$folder/callgrind.$index"
    done < <(awk '$1 == "startup" { print $2 }' "$folder/log")
}

Median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Prints each step's median in millions of instructions and the total up to the first frame.
Figures() {
    local title=$1 program=$2 folder run step
    folder=$(mktemp -d "$scratch/runs-XXXX")
    for ((run = 1; run <= runs; ++run)); do
        mkdir "$folder/$run"
        CountedRun "$program" "$folder/$run"
        RunSteps "$folder/$run" >"$folder/$run/steps"
        awk '{ total += $2 } END { print "total", total }' "$folder/$run/steps" >>"$folder/$run/steps"
    done
    echo "$title, instructions (millions, median of $runs runs) up to each mark:"
    while read -r step; do
        cat "$folder"/*/steps | awk -v s="$step" '$1 == s { print $2 / 1e6 }' | Median |
            xargs printf '  %-14s %8.1f\n' "$step"
    done < <(awk '{ print $1 }' "$folder/1/steps")
}

Figures "The game" "$scratch/game/tilvora"
if [ -x "$bin_dir/bench_bare_window" ]; then
    Figures "An empty Qt window (bench_bare_window)" "$bin_dir/bench_bare_window"
fi
