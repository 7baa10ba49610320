#!/usr/bin/env bash
# Prints what the built game costs at rest and how fast it starts, on a display of its own
# (Xvfb): the CPU share of one core that the idle game and the X server take over 30 s, and
# the time from launch to the first painted window. Figures, not a pass/fail test; other
# work on the machine disturbs them.
#   scripts/measure-game.sh [BUILD_DIR]    (default: build)
set -euo pipefail
# shellcheck source=game-display.sh
source "$(dirname "$0")/game-display.sh"

idle_seconds=30
idle_runs=3
start_runs=5
seed=2024
# xvfb-run starts the X server next to this script.
server_pid=$(pgrep -P "$PPID" -x Xvfb)
ticks_per_second=$(getconf CLK_TCK)
poll_seconds=0.01

# User plus system CPU time of a process, in clock ticks.
CpuTicks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

Median() {
    printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"
}

# Percent of one core that TICKS clock ticks are over SECONDS.
Percent() {
    awk -v ticks="$1" -v seconds="$2" -v hz="$ticks_per_second" \
        'BEGIN { printf "%.2f", 100 * ticks / hz / seconds }'
}

# One idle run: the greeting is ended by a click on an empty cell with nothing selected, so
# no letter animates; then both processes are sampled. Extra VAR=VALUE arguments go to the
# game's environment. Sets game_share, server_share and total_share.
IdleRun() {
    StartGame TILVORA_SEED="$seed" "$@"
    WaitForWindow
    ClickCell 0 0
    sleep 2
    local game0 server0 game1 server1 seconds started=$EPOCHREALTIME
    game0=$(CpuTicks "$game_pid") server0=$(CpuTicks "$server_pid")
    sleep "$idle_seconds"
    game1=$(CpuTicks "$game_pid") server1=$(CpuTicks "$server_pid")
    seconds=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
    game_share=$(Percent $((game1 - game0)) "$seconds")
    server_share=$(Percent $((server1 - server0)) "$seconds")
    total_share=$(Percent $((game1 - game0 + server1 - server0)) "$seconds")
    StopGame
}

# The colour of screen pixel (X, Y) as #RRGGBB, without a file in between.
ScreenPixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}

MiddlePainted() {
    local middle
    middle=$(ScreenPixel $((win_x + win_width / 2)) $((win_y + win_height / 2)))
    [ "$middle" != "$root_color" ] && [ "$middle" != '#000000' ]
}

# Sets start_ms to the milliseconds from launch until the middle of the window shows
# neither the root colour nor black. A screenshot of one pixel takes about 30 ms.
StartRun() {
    local launched=${EPOCHREALTIME/./}
    StartGame
    WaitForWindow
    WaitUntil 20 MiddlePainted || Fail "the window was not painted within 20 s"
    start_ms=$(((${EPOCHREALTIME/./} - launched) / 1000))
    StopGame
}

# Sets greeting_ms to the milliseconds from the first painted window until the board shows
# the new game's letters in place of the greeting (a screenshot every 50 ms or so).
GreetingRun() {
    local board painted
    board=$(SimulatedPattern "$seed")
    StartGame TILVORA_SEED="$seed"
    WaitForWindow
    WaitUntil 20 MiddlePainted || Fail "the window was not painted within 20 s"
    painted=${EPOCHREALTIME/./}
    WaitUntil 20 BoardShows "$board" || Fail "the greeting did not end within 20 s"
    greeting_ms=$(((${EPOCHREALTIME/./} - painted) / 1000))
    StopGame
}

[ "$(SimulatedPattern "$seed" | head -c 1)" = . ] || Fail "cell (0, 0) holds a letter"
PaintRoot '#808080'
# The shipped settings play the music folder at start ([music] loop_all=1); without it the
# game starts silent.
SetMusicAtStart() {
    sed -i "s/^loop_all=.*/loop_all=$1/" "$scratch/game/data/settings.ini"
}

# Three rests: no audio output at all (the game loop alone), an open output with nothing to
# play (the audio library mixes silence), and the music playing.
for setting in "no audio output:0:SDL_AUDIODRIVER=none" "silent audio output:0:" \
    "music playing:1:"; do
    IFS=: read -r name music environment <<<"$setting"
    SetMusicAtStart "$music"
    echo "Idle CPU, % of one core over ${idle_seconds} s, $name (game / Xvfb / together):"
    games=() servers=() totals=()
    for ((run = 1; run <= idle_runs; ++run)); do
        # shellcheck disable=SC2086  # the environment is one VAR=VALUE word or none
        IdleRun $environment
        echo "  run $run: $game_share / $server_share / $total_share"
        games+=("$game_share") servers+=("$server_share") totals+=("$total_share")
    done
    echo "  median: $(Median "${games[@]}") / $(Median "${servers[@]}") / $(Median "${totals[@]}")"
done

echo "Start-up to the first painted window, ms:"
times=()
for ((run = 1; run <= start_runs; ++run)); do
    StartRun
    times+=("$start_ms")
done
echo "  runs: ${times[*]}"
echo "  median: $(Median "${times[@]}")"

echo "The greeting on screen, from the first painted window to the game's board, ms:"
times=()
for ((run = 1; run <= start_runs; ++run)); do
    GreetingRun
    times+=("$greeting_ms")
done
echo "  runs: ${times[*]}"
echo "  median: $(Median "${times[@]}")"
