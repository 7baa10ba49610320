#!/usr/bin/env bash
# Starts the built game many times in a row on a display of its own while both cores are kept
# busy, and checks that every start shows its first frame within 5 s and that the game ends
# on SIGTERM within 5 s, leaving no process behind (a helper the game or a library started
# would carry the run's marker in its environment). Prints the times to the first frame.
#
#   scripts/start-stress.sh [--runs N] [GAME_DIR]
#
# Defaults: 300 runs, GAME_DIR build/game (a sanitizer build's game folder works the same).
set -euo pipefail

runs=300
if [ "${1:-}" = --runs ]; then
    runs=$2
    shift 2
fi
game_dir=$(cd "${1:-$(dirname "$0")/../build/game}" && pwd)
bin_dir=$(cd "$game_dir/../bin" && pwd)
if [ -z "${START_STRESS_DISPLAY:-}" ]; then
    export START_STRESS_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --runs "$runs" "$game_dir"
fi
# shellcheck source-path=SCRIPTDIR source=../tests/program/game-session.sh
source "$(dirname "$0")/../tests/program/game-session.sh" \
    "$game_dir" "$bin_dir/tilvora-sim" "$bin_dir/tilvora-theme"

first_frame_limit=5
end_limit=5
poll_seconds=0.02
busy_pids=()
StopBusyLoops() {
    [ ${#busy_pids[@]} -eq 0 ] || kill "${busy_pids[@]}" 2>/dev/null || true
    EndSession
}
trap StopBusyLoops EXIT
for ((core = 0; core < $(nproc); ++core)); do
    (while :; do :; done) &
    busy_pids+=($!)
done

FirstFrameShown() {
    grep -qs '^startup first-frame ' "$scratch/game.log"
}

# Processes whose environment holds this run's marker.
Leftovers() {
    grep -lsz "^TILVORA_START_RUN=$1\$" /proc/[0-9]*/environ | cut -d / -f 3 || true
}

: >"$scratch/times"
failures=0
for ((run = 1; run <= runs; ++run)); do
    started=$(date +%s%N)
    StartGame TILVORA_TRACE_STARTUP=1 TILVORA_START_RUN="$run"
    if WaitUntil "$first_frame_limit" FirstFrameShown; then
        echo "$((($(date +%s%N) - started) / 1000000))" >>"$scratch/times"
    else
        echo "run $run: no first frame within ${first_frame_limit} s" >&2
        failures=$((failures + 1))
    fi
    kill -TERM "$game_pid"
    if WaitForExit "$end_limit"; then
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
        game_pid=
    fi
    left=$(Leftovers "$run")
    if [ -n "$left" ]; then
        echo "run $run: processes left behind: $(echo "$left" | tr '\n' ' ')" >&2
        failures=$((failures + 1))
        echo "$left" | xargs -r kill -KILL 2>/dev/null || true
    fi
done

echo "$runs starts with $(nproc) busy loops (load $(cut -d ' ' -f 1-3 /proc/loadavg)):"
echo "  to the first frame, ms (from the start of the launch): $(sort -g "$scratch/times" | awk '
    { v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %d  90%% %d  max %d", m, v[int(NR * 0.9 + 0.5)], v[NR] }')"
echo "  failures: $failures"
[ "$failures" -eq 0 ]
