#!/usr/bin/env bash
# A game played to its end with a result that enters the Top-10: Escape and a close from the
# window system leave the name window open; Return stores the result; Return pressed again and
# again closes the Top-10 window, starts a new game and never resets the table.
# Arguments: those of game-session.sh, then the close-window helper.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"
close_window=${5:?close-window}

# A saved game of the shipped English dictionary whose board is full: its next tick ends it,
# with 50 points, more than the default table's 10.
saved="$scratch/game/data/saves/full.tvsav"
{
    echo "newgame $scratch/game/data/dictionaries/English.tvd"
    for ((cell = 0; cell < 100; ++cell)); do echo "setcell $((cell % 10)) $((cell / 10)) z"; done
    echo "set score 50"
    echo "save $saved"
} | "$session_sim" --seed 1 | tail -n 1 | grep -qx 'save 0' || Fail "tilvora-sim did not save"

# True when a window of the game titled TITLE (a regular expression) is on screen.
Shows() {
    [ -n "$(TitledWindows "$1")" ]
}
Gone() {
    ! Shows "$1"
}

StartGame
WaitForWindow
PaintRoot '#102030'
WaitUntil 30 WindowPainted || Fail "the game window was never painted"

# The load dialog takes the file name typed into it.
ClickButton btnLoad
WaitUntil 30 Shows '^Load your game$' || Fail "no load dialog"
xdotool windowfocus --sync "$(TitledWindows '^Load your game$')"
xdotool type --delay 20 "$saved"
xdotool key Return

WaitUntil 30 Shows '^Enter your name$' || Fail "no name window at the end of the game"
name_window=$(TitledWindows '^Enter your name$')

# Gone within 2 s would be the fault; the name window stays for good.
StaysOpen() {
    if WaitUntil 2 Gone '^Enter your name$'; then
        Fail "$1 closed the name window"
    fi
}
xdotool windowfocus --sync "$name_window" key Escape
StaysOpen "Escape"
"$close_window" "$name_window"
StaysOpen "a close from the window system"

xdotool windowfocus --sync "$name_window" key ctrl+a type --delay 20 "Ada"
xdotool key Return
WaitUntil 30 Shows '^Top 10$' || Fail "no Top-10 window after the name"

# Return closes the Top-10 window, then answers Yes to "Start new game?"; more presses must
# reach no reset.
for _ in 1 2 3 4 5; do
    xdotool key Return
    sleep 0.3
done
WaitUntil 30 Gone '^Top 10$' || Fail "the Top-10 window stayed open"
WaitUntil 30 ShowsWindows 1 || Fail "a question stayed open"

table=$(printf '%s\n' "scores-load $scratch/game/data/scores.bin" scores | "$session_sim")
echo "$table" | grep -q '^scores-load 0$' || Fail "the scores file is not a valid table"
echo "$table" | grep -q '"name":"Ada","dictionary":"English","score":50' ||
    Fail "the result is not in the table: $table"
