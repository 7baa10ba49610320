#!/usr/bin/env bash
# Starts the built game many times in a row on a display of its own while both cores are kept
# busy, and checks that every start shows its first frame within 5 s and that the game ends
# on SIGTERM within 5 s, leaving no process behind (a helper the game or a library started
# would carry the run's marker in its environment). Prints the times to the first frame.
#
#   scripts/start-stress.sh [--runs N] [GAME_DIR]
#
# Defaults: 300 runs, GAME_DIR build/game (a sanitizer build's game folder works the same).
# Each start runs in a session of its own, as a desktop launcher starts it, so that whatever
# the game signals on its way out reaches only its own processes.
set -euo pipefail

runs=300
if [ "${1:-}" = --runs ]; then
    runs=$2
    shift 2
fi
game_dir=$(cd "${1:-$(dirname "$0")/../build/game}" && pwd)
if [ -z "${START_STRESS_DISPLAY:-}" ]; then
    export START_STRESS_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --runs "$runs" "$game_dir"
fi
first_frame_limit=5
end_limit=5
scratch=$(mktemp -d)
# The game writes into its data folder, so it runs from a copy.
cp -r "$game_dir" "$scratch/game"
mkdir -m 700 "$scratch/runtime"
busy_pids=()
game_pid=
Cleanup() {
    [ ${#busy_pids[@]} -eq 0 ] || kill "${busy_pids[@]}" 2>/dev/null || true
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap Cleanup EXIT
for ((core = 0; core < $(nproc); ++core)); do
    (while :; do :; done) &
    busy_pids+=($!)
done

# Runs the command every 20 ms until it succeeds; false when SECONDS pass first.
WaitUntil() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# True when the game has ended, collected or not.
GameEnded() {
    local state
    state=$(awk '{ print $3 }' "/proc/$game_pid/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}

FirstFrameShown() {
    grep -qs '^startup first-frame ' "$scratch/game.log"
}

# Processes whose environment holds this run's marker, but for those that have ended and only
# wait for init to collect their status (a helper the game forked and left to init).
Leftovers() {
    local pid
    for pid in $(grep -lsz "^TILVORA_START_RUN=$1\$" /proc/[0-9]*/environ | cut -d / -f 3); do
        if [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" = Z ]; then
            echo "$pid" >>"$scratch/ended-helpers"
        else
            echo "$pid"
        fi
    done
}

: >"$scratch/times"
failures=0
for ((run = 1; run <= runs; ++run)); do
    started=$(date +%s%N)
    setsid env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$scratch/runtime" \
        TILVORA_TRACE_STARTUP=1 TILVORA_START_RUN="$run" "$scratch/game/tilvora" \
        >"$scratch/game.log" 2>&1 &
    game_pid=$!
    if WaitUntil "$first_frame_limit" FirstFrameShown; then
        echo "$((($(date +%s%N) - started) / 1000000))" >>"$scratch/times"
    else
        echo "run $run: no first frame within ${first_frame_limit} s" >&2
        failures=$((failures + 1))
    fi
    kill -TERM "$game_pid"
    if WaitUntil "$end_limit" GameEnded; then
        exit_status=0
        wait "$game_pid" || exit_status=$?
        # Killed by SIGTERM (128 + 15), or ended on its own after it.
        [ "$exit_status" -eq 143 ] || [ "$exit_status" -eq 0 ] || {
            echo "run $run: ended with status $exit_status" >&2
            tail -n 20 "$scratch/game.log" >&2
            failures=$((failures + 1))
        }
    else
        echo "run $run: still running ${end_limit} s after SIGTERM" >&2
        failures=$((failures + 1))
        kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    game_pid=
    left=$(Leftovers "$run")
    if [ -n "$left" ]; then
        echo "run $run: processes left behind:" >&2
        echo "$left" | xargs -r ps -o pid=,ppid=,args= -p >&2 || true
        failures=$((failures + 1))
        echo "$left" | xargs -r kill -KILL 2>/dev/null || true
    fi
done

echo "$runs starts with $(nproc) busy loops (load $(cut -d ' ' -f 1-3 /proc/loadavg)):"
echo "  to the first frame, ms (from the start of the launch): $(sort -g "$scratch/times" | awk '
    { v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %d  90%% %d  max %d", m, v[int(NR * 0.9 + 0.5)], v[NR] }')"
echo "  helpers the game left that had ended, waiting for init: $(sort -u "$scratch/ended-helpers" 2>/dev/null | wc -l)"
echo "  failures: $failures"
[ "$failures" -eq 0 ]
