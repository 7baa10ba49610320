#!/usr/bin/env bash
# Without a window manager the game never freezes: a minimise request that leaves the window
# on screen ("b") lets the game go on, and a game loaded after a finished one (No to "Start
# new game?") shows and runs at once.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

seed=2024
saves="$scratch/game/data/saves"
dictionary="$scratch/game/data/dictionaries/English.tvd"
mkdir -p "$saves"

# Saved games made by tilvora-sim: a full board, whose game ends at the first tick after its
# load, and a new game of seed 7.
{
    echo "newgame $dictionary"
    for cell in $(seq 0 99); do echo "setcell $((cell / 10)) $((cell % 10)) q"; done
    echo "save $saves/full.tvsav"
} | "$session_sim" --seed 1 >/dev/null
printf '%s\n' "newgame $dictionary" "save $saves/seven.tvsav" | "$session_sim" --seed 7 >/dev/null
seven=$(SimulatedPattern 7)

LoadDialogShown() {
    [ -n "$(TitledWindows '^Load your game$')" ]
}

# Clicks Load and picks the saved game NAME in the file dialog.
LoadSavedGame() {
    ClickButton btnLoad
    WaitUntil 30 LoadDialogShown || Fail "no load dialog"
    xdotool windowfocus --sync "$(TitledWindows '^Load your game$')" type --delay 20 "$1"
    xdotool key Return
}

StartGame TILVORA_SEED="$seed"
WaitForWindow
xdotool windowfocus --sync "$window" key b
sleep 2
ShowsWindows 1 || Fail "the window left the screen without a window manager"
MoveALetter "$seed"

LoadSavedGame full.tvsav
AnswerQuestion n
WaitUntil 30 ShowsWindows 1 || Fail "the question stayed after No"
LoadSavedGame seven.tvsav
WaitUntil 30 BoardShows "$seven" || Fail "the loaded game does not show; the board shows
$seen
instead of
$seven"
