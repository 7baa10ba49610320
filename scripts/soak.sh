#!/usr/bin/env bash
# Plays the built game for MINUTES on a display of its own and checks that it neither grows
# nor stops answering: moves, games played to their end with the name entry, theme switches
# through the options window, a save and a load, a minimise and a restore, over and over, on a
# scratch copy of the game folder. Resident memory, open file descriptors and threads are
# sampled every 10 s; the run fails when any of them ends more than 10 % above its value at
# the end of the first game (the first to end after each command has run once and a name has
# been entered, or without a name when the run sees none), or when the game stops answering.
#
#   scripts/soak.sh MINUTES [GAME]
#
# GAME is a built tilvora next to its data/ folder, with tilvora-sim and tilvora-theme in the
# bin/ folder beside that folder (as a build lays them out); without it the build of the
# README (build/) is brought up to date and its game is played.
#
# SOAK_COMMAND_ROUNDS (60 unless set, at least 16) is the number of rounds of moves from one
# theme switch, save and load, and minimise to the next: a smaller number shows in minutes
# what those commands leave behind. SOAK_GAME_WRAPPER, when set, is a command the game is
# started through, which must exec it so that the process stays the one watched (for example
# "env LD_PRELOAD=..." for a heap profiler's preload library).
set -euo pipefail

minutes=${1:?usage: $0 MINUTES [GAME]}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${SOAK_DISPLAY:-}" ]; then
    if [ -z "${2:-}" ]; then
        cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
        cmake --build "$root/build" -j"$(nproc)" >/dev/null
    fi
    game=$(realpath "${2:-$root/build/game/tilvora}")
    export SOAK_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$minutes" "$game"
fi
game_dir=$(dirname "$2")
bin_dir=$(cd "$game_dir/../bin" && pwd)
# shellcheck source-path=SCRIPTDIR source=../tests/program/game-session.sh
source "$root/tests/program/game-session.sh" \
    "$game_dir" "$bin_dir/tilvora-sim" "$bin_dir/tilvora-theme"
game_program="$scratch/game/$(basename "$2")"

# Minimising needs a window manager.
openbox >/dev/null 2>&1 &
window_manager_pid=$!
trap 'kill "$window_manager_pid" 2>/dev/null || true; EndSession' EXIT
WaitUntil 30 eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    Fail "openbox did not start"

growth_percent=10
command_rounds=${SOAK_COMMAND_ROUNDS:-60}
[ "$command_rounds" -ge 16 ] 2>/dev/null || Fail "SOAK_COMMAND_ROUNDS must be a number of at least 16"
sample_seconds=10
answer_seconds=30
themes=$scratch/game/data/themes
samples=$scratch/samples

# A second theme, when only one ships: the default one under another name.
if [ "$(find "$themes" -name '*.tvt' | wc -l)" -lt 2 ]; then
    python3 - "$themes/Tilvora.tvt" "$themes/Soak.tvt" <<'PYTHON'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as source, zipfile.ZipFile(sys.argv[2], "w") as target:
    for member in source.namelist():
        data = source.read(member)
        if member.lower() == "def.ini":
            data = data.replace(b"name=", b"name=Soak ", 1)
        target.writestr(member, data)
PYTHON
fi

# "RSS_KB FDS THREADS" of the game.
Sample() {
    local rss threads fds
    rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$game_pid/status")
    threads=$(awk '$1 == "Threads:" { print $2 }' "/proc/$game_pid/status")
    fds=$(find "/proc/$game_pid/fd" -mindepth 1 -maxdepth 1 | wc -l)
    echo "$rss $fds $threads"
}

next_sample=0
SampleWhenDue() {
    if [ "$SECONDS" -ge "$next_sample" ]; then
        GameRunning || Fail "the game ended by itself"
        echo "$SECONDS $(Sample)" >>"$samples"
        next_sample=$((SECONDS + sample_seconds))
    fi
}

# What the soak did, with the time, so that a failure tells what led to it.
actions=$scratch/actions
Did() {
    echo "$SECONDS s: $*" >>"$actions"
}

Unanswered() {
    local id shown_titles=
    for id in $(TitledWindows .); do
        shown_titles+=" \"$(xdotool getwindowname "$id")\""
    done
    echo "-- the soak's last steps:" >&2
    tail -n 20 "$actions" >&2
    Fail "the game stopped answering after $SECONDS s: $* (windows shown:${shown_titles:- none})"
}

EndOfGameShown() {
    [ -n "$(TitledWindows '^Enter your name$|^Top 10$')" ] || ShowsWindows 2
}

# Waits until the window titled TITLE is shown and sets shown to its id; the command that
# should show it, the further arguments, is given again halfway, since a click can be lost
# while the window system moves the focus back from a closing window. A game that ended just
# before the command blocks it: the end of the game is handled then, and false returned.
WaitForTitled() {
    local title=$1 retry_at=$((SECONDS + answer_seconds / 2)) deadline=$((SECONDS + answer_seconds))
    shift
    until shown=$(TitledWindows "$title" | head -n 1) && [ -n "$shown" ]; do
        if EndOfGameShown; then
            HandleEndOfGame
            return 1
        fi
        # Seen once in hours of play while the names typed held an "o": an options window
        # nobody asked for, most likely opened by a key of a name that reached the game
        # window while the focus was still moving to the window asking for the name. The
        # names typed now hold none of the game's letter keys; should one open all the same,
        # it is counted, closed, and the command given again.
        if [ "$title" != '^Options$' ] && [ -n "$(TitledWindows '^Options$')" ]; then
            Did "an options window nobody asked for: Escape"
            xdotool windowfocus --sync "$(TitledWindows '^Options$' | head -n 1)" key Escape
            WaitUntilClosed '^Options$'
            unasked_options=$((unasked_options + 1))
            retry_at=$SECONDS deadline=$((SECONDS + answer_seconds))
            continue
        fi
        [ "$SECONDS" -lt "$deadline" ] || Unanswered "no $title window"
        if [ $# -gt 0 ] && [ "$SECONDS" -ge "$retry_at" ]; then
            Did "no $title window yet: again $*"
            "$@"
            retry_at=$deadline
            repeated_commands=$((repeated_commands + 1))
        fi
        sleep "$poll_seconds"
    done
}

WaitUntilClosed() {
    WaitUntil "$answer_seconds" eval '[ -z "$(TitledWindows "$1")" ]' ||
        Unanswered "the $1 window stays open"
}

# A few moves from one screenshot: letters of the board to empty cells, both at random. The
# board changes under the later ones, which then may pick a letter again instead; that keeps
# the play fast, and games end in a minute or so.
RandomMoves() {
    local shot board letters=() empties=() cell from to move
    shot=$(Screenshot)
    board=$(BoardPattern "$shot" | tr -d '\n')
    rm -f "$shot" # an hour's screenshots would fill hundreds of megabytes
    for ((cell = 0; cell < 100; ++cell)); do
        if [ "${board:cell:1}" = "#" ]; then letters+=("$cell"); else empties+=("$cell"); fi
    done
    [ ${#letters[@]} -gt 0 ] && [ ${#empties[@]} -gt 0 ] || return 0
    for ((move = 0; move < 4; ++move)); do
        from=${letters[RANDOM % ${#letters[@]}]} to=${empties[RANDOM % ${#empties[@]}]}
        Did "move from cell $from to cell $to"
        ClickCell $((from % 10)) $((from / 10))
        ClickCell $((to % 10)) $((to / 10))
    done
}

# The end of a game: the name window when the score enters the Top-10, then the Top-10
# window, and the question of a new game. True when a game ended.
HandleEndOfGame() {
    if [ -n "$(TitledWindows '^Enter your name$')" ]; then
        Did "name window: a name and Return"
        names=$((names + 1))
        xdotool windowfocus --sync "$(TitledWindows '^Enter your name$')" type sam
        xdotool key Return
        WaitUntil "$answer_seconds" eval '[ -n "$(TitledWindows "^Top 10$")" ]' ||
            Unanswered "no Top 10 window after the name"
    fi
    # A Return meant for another window may have stored the name the name window kept from
    # the game before: the Top 10 window is then found without a name window.
    if [ -n "$(TitledWindows '^Top 10$')" ]; then
        Did "Top 10 window: Escape"
        xdotool windowfocus --sync "$(TitledWindows '^Top 10$')" key Escape
        WaitUntilClosed '^Top 10$'
    fi
    ShowsWindows 2 || return 1
    Did "question: Return"
    xdotool windowfocus --sync "$(GameWindows | grep -vx "$window")" key Return
    WaitUntil "$answer_seconds" ShowsWindows 1 || Unanswered "the question stays open"
    games=$((games + 1))
}

# Opens the options window, picks the other theme on its Theme tab and closes it with OK.
SwitchTheme() {
    Did "options: key o"
    xdotool windowfocus --sync "$window" key o
    WaitForTitled '^Options$' xdotool windowfocus --sync "$window" key o || return 0
    eval "$(xdotool getwindowgeometry --shell "$shown")"
    Did "options window: the other theme and Return"
    xdotool windowfocus --sync "$shown" key ctrl+Tab
    xdotool mousemove $((X + 60)) $((Y + 60)) click 1
    grep -q "theme=$(ls -U "$themes" | head -n 1)" "$scratch/game/data/settings.ini" &&
        xdotool key Down
    xdotool windowfocus --sync "$shown" key Return
    WaitUntilClosed '^Options$'
    theme_switches=$((theme_switches + 1))
}

# Saves the game as run.tvsav and loads it back through the file windows. (The names typed
# hold neither "o" nor "b": a key that reaches the game window instead runs no command.)
SaveAndLoad() {
    Did "save: click"
    ClickButton btnSave
    WaitForTitled '^Save your game$' ClickButton btnSave || return 0
    xdotool windowfocus --sync "$shown" type run
    xdotool key Return
    WaitUntilClosed '^Save your game$'
    Did "load: click"
    ClickButton btnLoad
    WaitForTitled '^Load your game$' ClickButton btnLoad || return 0
    xdotool windowfocus --sync "$shown" type run.tvsav
    xdotool key Return
    WaitUntilClosed '^Load your game$'
    [ -f "$scratch/game/data/saves/run.tvsav" ] || Fail "the game was not saved"
    saves=$((saves + 1))
}

MinimiseAndRestore() {
    Did "minimise: key b"
    xdotool windowfocus --sync "$window" key b
    WaitUntil "$answer_seconds" eval '! ShowsWindows 1' || {
        EndOfGameShown && return 0
        Unanswered "key b minimised nothing"
    }
    Did "restore"
    xdotool windowactivate "$window"
    WaitUntil "$answer_seconds" ShowsWindows 1 || Unanswered "the window was not restored"
    minimised=$((minimised + 1))
}

# shellcheck disable=SC2086  # the wrapper is a command with its arguments
StartGame ${SOAK_GAME_WRAPPER:-}
WaitForWindow
games=0
moves=0
theme_switches=0
repeated_commands=0
unasked_options=0
saves=0
minimised=0
names=0
baseline_at=
named_baseline=
deadline=$((SECONDS + minutes * 60))
while [ "$SECONDS" -lt "$deadline" ]; do
    SampleWhenDue
    if HandleEndOfGame; then
        # The baseline is the first sample after the first game that ends once every command
        # has run and a name has been entered, so that what the first theme switch, file
        # window, name window and Top 10 window set up once counts as the start. A run too
        # short for a name entry starts from the first game after the commands.
        if [ $((theme_switches * saves * minimised)) -gt 0 ]; then
            if [ -z "$baseline_at" ] || { [ -z "$named_baseline" ] && [ "$names" -gt 0 ]; }; then
                baseline_at=$SECONDS next_sample=0
                if [ "$names" -gt 0 ]; then named_baseline=1; fi
            fi
        fi
        continue
    fi
    moves=$((moves + 1))
    case $((moves % command_rounds)) in
    5) SwitchTheme ;;
    10) SaveAndLoad ;;
    15) MinimiseAndRestore ;;
    *) RandomMoves ;;
    esac
done
SampleWhenDue
GameRunning || Fail "the game ended by itself"

[ -n "$baseline_at" ] || Fail "no game ended after the first commands in $minutes minutes"
echo "$games games ($names with a name entered), $moves rounds of moves and commands," \
    "$theme_switches theme switches, $saves saves and loads, $minimised minimised and" \
    "restored, $repeated_commands commands given twice, $unasked_options options windows" \
    "nobody asked for"
awk -v from="$baseline_at" -v named="$named_baseline" -v limit="$growth_percent" '
    $1 >= from && !base_set { base_set = 1; for (i = 2; i <= 4; ++i) base[i] = $i }
    $1 >= from { for (i = 2; i <= 4; ++i) { last[i] = $i; if ($i > peak[i]) peak[i] = $i } }
    END {
        split("resident memory (KB),file descriptors,threads", name, ",")
        print "from the end of the first game " (named ? "after the first name entry" : \
            "(no name entered after the commands)") " to the end of the run:"
        failed = 0
        for (i = 2; i <= 4; ++i) {
            growth = 100 * (last[i] - base[i]) / base[i]
            printf "  %-22s %8d -> %8d (peak %d, %+.1f %%)\n", name[i - 1], base[i], last[i],
                   peak[i], growth
            if (growth > limit) failed = 1
        }
        exit failed
    }' "$samples" || Fail "a figure grew by more than $growth_percent %"
