#!/usr/bin/env bash
# Prints how fast the built game starts and how much memory it holds, on a display of its own
# (Xvfb, the xcb platform, SDL's dummy audio driver so that the music plays). Figures, not a
# pass/fail test: other work on the machine disturbs them, so each comes with the load average.
#
# Start-up: from the exec of the game to its first frame on the display server, from the
# game's own trace (TILVORA_TRACE_STARTUP): a launcher reads CLOCK_MONOTONIC just before it
# execs the game, and the game prints the same clock once its first paint has reached the
# server, with any marks of steps on the way. The same for an empty Qt window of the game's
# size (bench_bare_window, when built) as a yardstick. A first run of each, not counted, warms
# the file cache; a last run also polls the screen, a coarse check of the trace.
# Memory: the peak (VmHWM) and current resident memory of the game after a time of play with
# the shipped settings (the music folder in "loop all" mode): a click on a random board cell
# every 0.2 s; a question at the end of a game is answered so that play goes on, and half way
# the options window is shown once and closed. The peak before the first of those windows
# opened is printed too.
# At rest: the CPU time of the game and of a PulseAudio server of its own (a null sink at
# 48 kHz) over a time without input, once the game has settled, with the music off and then
# with the shipped settings (music on), and the state the server's sink is in at the end; and
# how long a sound effect takes to start on that server, the output open or resting (from
# bench_sound). Skipped when pulseaudio is not installed.
#
#   bench/startup-memory.sh [--runs N] [--memory-runs N] [--play-seconds S]
#                           [--idle-seconds S] [--start-audio DRIVER] [GAME_DIR]
#
# Defaults: 10 start-up runs, 3 memory runs of 60 s (a run takes a minute, and the peak varies
# little between runs), GAME_DIR build/game. --start-audio gives the start-up runs another SDL
# audio driver than dummy; "" lets SDL try this machine's outputs, as a player's game does. tilvora-theme and bench_bare_window are taken from
# the bin folder beside GAME_DIR; nothing is built here.
set -euo pipefail

runs=10
memory_runs=3
play_seconds=60
idle_seconds=30
start_audio=dummy
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2 && shift 2 ;;
    --memory-runs) memory_runs=$2 && shift 2 ;;
    --play-seconds) play_seconds=$2 && shift 2 ;;
    --idle-seconds) idle_seconds=$2 && shift 2 ;;
    --start-audio) start_audio=$2 && shift 2 ;;
    -*)
        echo "usage: $0 [--runs N] [--memory-runs N] [--play-seconds S] [--idle-seconds S]" \
            "[--start-audio DRIVER] [GAME_DIR]" >&2
        exit 2
        ;;
    *) break ;;
    esac
done
game_dir=$(cd "${1:-$(dirname "$0")/../build/game}" && pwd)
bin_dir=$(cd "$game_dir/../bin" && pwd)

if [ -z "${STARTUP_MEMORY_DISPLAY:-}" ]; then
    export STARTUP_MEMORY_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --runs "$runs" \
        --memory-runs "$memory_runs" --play-seconds "$play_seconds" --idle-seconds "$idle_seconds" \
        --start-audio "$start_audio" "$game_dir"
fi
# shellcheck source-path=SCRIPTDIR source=../tests/program/game-session.sh
source "$(dirname "$0")/../tests/program/game-session.sh" \
    "$game_dir" "$bin_dir/tilvora-sim" "$bin_dir/tilvora-theme"

bare_window=$bin_dir/bench_bare_window
trace_log=$scratch/trace.log
# Reads the clock as late as it can before the exec; its CPU time so far carries over into the
# game's, so the two subtract too.
launcher='import os, sys, time
print("startup exec %.3f %.3f" % (time.monotonic_ns() / 1e6, time.process_time_ns() / 1e6),
      file=sys.stderr, flush=True)
os.execv(sys.argv[1], sys.argv[1:])'

Load() {
    cut -d ' ' -f 1-3 /proc/loadavg
}

# "median M  min A  max B" of the numbers on standard input, one a line.
Stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "median %.1f  min %.1f  max %.1f\n", m, v[1], v[NR] }'
}

# Starts PROGRAM traced, on this display, with its output in trace_log; sets game_pid (the
# launcher becomes the program, so the pid stays). The log is emptied before the start: the
# background job's own redirection may come after the first look for a mark, which would then
# read the previous run's.
LaunchTraced() {
    local audio=(SDL_AUDIODRIVER="$start_audio")
    [ -n "$start_audio" ] || audio=(-u SDL_AUDIODRIVER)
    : >"$trace_log"
    env "${audio[@]}" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" \
        TILVORA_TRACE_STARTUP=1 python3 -c "$launcher" "$1" >>"$trace_log" 2>&1 &
    game_pid=$!
}

# Field 3 (wall clock) or 4 (CPU time) of the trace's mark STEP.
Mark() {
    awk -v step="$1" -v field="$2" '$1 == "startup" && $2 == step { print $field; exit }' \
        "$trace_log"
}

FirstFrameShown() {
    [ -n "$(Mark first-frame 3)" ]
}

Difference() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", b - a }'
}

# A field of /proc/PID/status in MB.
StatusMb() {
    awk -v key="$2:" '$1 == key { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# One traced start of PROGRAM; appends its time to the first frame, the CPU time it took and
# the peak resident memory then to the files times, cpu and peaks, and each step's time
# since the exec ("STEP MS") to steps. The program is ended at once.
TracedRun() {
    LaunchTraced "$1"
    WaitUntil 20 FirstFrameShown || Fail "no first-frame mark within 20 s (is the trace wired?)"
    local exec_ms exec_cpu
    exec_ms=$(Mark exec 3) exec_cpu=$(Mark exec 4)
    Difference "$exec_ms" "$(Mark first-frame 3)" >>"$2/times"
    Difference "$exec_cpu" "$(Mark first-frame 4)" >>"$2/cpu"
    StatusMb "$game_pid" VmHWM >>"$2/peaks"
    awk -v start="$exec_ms" '$1 == "startup" && $2 != "exec" { printf "%s %.3f\n", $2, $3 - start }' \
        "$trace_log" >>"$2/steps"
    StopGame
}

# Median time since the exec of each step and between a step and the one before, in the
# order of the first run.
StepTable() {
    local step at previous=0
    printf '  %-18s %9s %9s\n' step "at ms" "step ms"
    while read -r step; do
        at=$(awk -v s="$step" '$1 == s { print $2 }' "$1" | Stats | awk '{ print $2 }')
        printf '  %-18s %9.1f %9.1f\n' "$step" "$at" "$(Difference "$previous" "$at")"
        previous=$at
    done < <(awk '!seen[$1]++ { print $1 }' "$1")
}

# N traced starts of PROGRAM after one uncounted one; prints the figures under TITLE.
StartupFigures() {
    local title=$1 program=$2 folder
    folder=$(mktemp -d "$scratch/figures-XXXX")
    TracedRun "$program" "$(mktemp -d "$scratch/warm-up-XXXX")"
    echo "$title, $runs runs, audio driver \"$start_audio\" (load before: $(Load)):"
    for ((run = 1; run <= runs; ++run)); do
        TracedRun "$program" "$folder"
    done
    echo "  to the first frame, ms:         $(Stats <"$folder/times")"
    echo "  CPU time until then, ms:        $(Stats <"$folder/cpu")"
    echo "  peak resident memory then, MB:  $(Stats <"$folder/peaks")"
    echo "  marks, median (load after: $(Load)):"
    StepTable "$folder/steps"
}

ScreenCentrePainted() {
    local pixel
    pixel=$(import -window root -crop 1x1+640+512 -depth 8 txt:- |
        sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p')
    [ "$pixel" != "$root_color" ] && [ "$pixel" != '#000000' ]
}

# One start timed both by the trace and by polling the middle of the screen, which the
# centred window covers; a screenshot of one pixel takes about 30 ms.
CrossCheck() {
    local offset painted_at polled
    # CLOCK_REALTIME minus CLOCK_MONOTONIC, to bring the shell's clock to the trace's.
    offset=$(python3 -c 'import time; print((time.time_ns() - time.monotonic_ns()) / 1e6)')
    LaunchTraced "$scratch/game/tilvora"
    poll_seconds=0
    WaitUntil 20 ScreenCentrePainted || Fail "the screen's middle was not painted within 20 s"
    painted_at=$(awk -v t="$EPOCHREALTIME" -v o="$offset" 'BEGIN { printf "%.3f", t * 1000 - o }')
    poll_seconds=0.1
    WaitUntil 20 FirstFrameShown || Fail "no first-frame mark within 20 s"
    polled=$(Difference "$(Mark exec 3)" "$painted_at")
    echo "Cross-check, one run (load $(Load)): trace $(Difference "$(Mark exec 3)" \
        "$(Mark first-frame 3)") ms, screen polling $polled ms"
    StopGame
}

# Answers what the end of a game asks: the name for the Top-10 table, then a new game.
AnswerEndOfGame() {
    local name_window
    name_window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Enter your name$' \
        2>/dev/null | head -n 1 || true)
    if [ -n "$name_window" ]; then
        xdotool windowfocus --sync "$name_window" key Return
    elif ShowsWindows 2; then
        AnswerQuestion y
    fi
}

# True while a window of the game besides the main window is on screen: a question, the
# end-of-game windows or the options window.
ShowsOtherWindows() {
    [ "$(TitledWindows '^(Tilvora|Enter your name|Top 10|Options)$' | wc -l)" -gt 1 ]
}

OptionsShown() {
    [ -n "$(TitledWindows '^Options$')" ]
}

OptionsClosed() {
    ! OptionsShown
}

# Shows the options window with its key and closes it again.
ShowOptionsOnce() {
    xdotool windowfocus --sync "$window" key o
    WaitUntil 30 OptionsShown || Fail "no options window within 30 s"
    xdotool windowfocus --sync "$(TitledWindows '^Options$')" key Escape
    WaitUntil 30 OptionsClosed || Fail "the options window stayed open"
}

# One minute (play_seconds) of play; appends the memory figures to the files in FOLDER. The
# peak before any other window opened is the last one read while none had shown yet.
MemoryRun() {
    # shellcheck disable=SC2119  # the shipped settings need no extra environment
    StartGame
    WaitForWindow
    local now end=$((${EPOCHREALTIME/./} + play_seconds * 1000000)) peak_alone='' others_shown=''
    local options_at=$((${EPOCHREALTIME/./} + play_seconds * 500000))
    while now=${EPOCHREALTIME/./} && [ "$now" -lt "$end" ]; do
        ClickCell $((RANDOM % 10)) $((RANDOM % 10))
        local peak
        peak=$(StatusMb "$game_pid" VmHWM)
        if [ -z "$others_shown" ] && ShowsOtherWindows; then
            others_shown=1
        elif [ -z "$others_shown" ]; then
            peak_alone=$peak
        fi
        AnswerEndOfGame
        if [ -n "$options_at" ] && [ "$now" -gt "$options_at" ] && ! ShowsOtherWindows; then
            others_shown=1 options_at=
            ShowOptionsOnce
        fi
        sleep 0.2
    done
    GameRunning || Fail "the game ended during play"
    local key
    for key in VmHWM VmRSS RssAnon RssFile; do
        StatusMb "$game_pid" "$key" >>"$1/$key"
    done
    echo "$peak_alone" >>"$1/alone"
    StopGame
}

MemoryFigures() {
    local folder key
    folder=$(mktemp -d "$scratch/memory-XXXX")
    echo "Memory after ${play_seconds} s of play with music, $memory_runs runs (load before: $(Load)):"
    for ((run = 1; run <= memory_runs; ++run)); do
        MemoryRun "$folder"
    done
    for key in VmHWM VmRSS RssAnon RssFile; do
        printf '  %-8s MB: %s\n' "$key" "$(Stats <"$folder/$key")"
    done
    echo "  VmHWM before other windows, MB: $(Stats <"$folder/alone")"
    echo "  (load after: $(Load))"
}

# Starts a PulseAudio server of this run's own with a null sink at 48 kHz that suspends after
# 1 s without a stream; sets pulse_pid and points PULSE_SERVER at it.
StartSoundServer() {
    local folder=$scratch/pulse
    mkdir -m 700 "$folder"
    HOME=$folder XDG_RUNTIME_DIR=$folder pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --use-pid-file=no --log-target="file:$folder/log" \
        -L "module-null-sink sink_name=bench rate=48000" \
        -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" \
        -L "module-suspend-on-idle timeout=1" >/dev/null 2>&1 &
    pulse_pid=$!
    trap 'kill "$pulse_pid" 2>/dev/null; EndSession' EXIT
    export PULSE_SERVER=unix:$folder/native
    WaitUntil 20 pactl info >/dev/null 2>&1 || Fail "the sound server did not start"
}

SinkState() {
    pactl list short sinks | awk '$2 == "bench" { print $NF }'
}

# User and system CPU time of process PID so far, all its threads, in clock ticks.
CpuTicks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Percent of a core that TICKS0 to TICKS1 clock ticks are over SECONDS.
CorePercent() {
    awk -v a="$1" -v b="$2" -v s="$3" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.2f", (b - a) / hz / s * 100 }'
}

# The game on the sound server, left alone once it has settled (its greeting shown and the
# output closed after the silence that follows); prints the CPU figures under TITLE.
RestRun() {
    local title=$1 game0 pulse0
    StartGame SDL_AUDIODRIVER=pulseaudio
    WaitForWindow
    sleep 8
    game0=$(CpuTicks "$game_pid") pulse0=$(CpuTicks "$pulse_pid")
    sleep "$idle_seconds"
    printf '  %-22s game %s %%, sound server %s %% of a core; sink %s\n' "$title" \
        "$(CorePercent "$game0" "$(CpuTicks "$game_pid")" "$idle_seconds")" \
        "$(CorePercent "$pulse0" "$(CpuTicks "$pulse_pid")" "$idle_seconds")" "$(SinkState)"
    StopGame
}

RestFigures() {
    local settings=$scratch/game/data/settings.ini
    StartSoundServer
    echo "At rest for ${idle_seconds} s on PulseAudio with a null sink (load before: $(Load)):"
    cp "$settings" "$scratch/shipped-settings.ini"
    sed -i 's/^loop_all=1$/loop_all=0/' "$settings"
    RestRun "music off:"
    cp "$scratch/shipped-settings.ini" "$settings"
    RestRun "music on (shipped):"
    echo "  (load after: $(Load))"
    if [ -x "$bin_dir/bench_sound" ]; then
        echo "A sound effect's start on the sound server, median of 5 x 20 (bench_sound):"
        SDL_AUDIODRIVER=pulseaudio "$bin_dir/bench_sound" --benchmark_filter=BM_PlaySoundEffect \
            2>/dev/null | awk '/_median/ { sub(/\/iterations.*_median/, ""); print "  " $0 }'
    fi
}

PaintRoot '#808080'
StartupFigures "Start-up of the game" "$scratch/game/tilvora"
if [ -x "$bare_window" ]; then
    StartupFigures "Start-up of an empty Qt window (bench_bare_window)" "$bare_window"
fi
CrossCheck
[ "$memory_runs" -eq 0 ] || MemoryFigures
if command -v pulseaudio >/dev/null && [ "$idle_seconds" -gt 0 ]; then
    RestFigures
fi
