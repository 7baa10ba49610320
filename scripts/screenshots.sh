#!/usr/bin/env bash
# Takes the README's pictures of the real game on a display of its own (Xvfb): the main
# window with a game under way (the announced letters previewed where they land), the same
# with the keyboard cursor, the help window, the end of a game under its banner with the name
# window of a result that beats the Top-10 table, the Top-10 window with that entry and each
# tab of the options window, and the other two shipped themes. Writes docs/screenshots/*.png.
#   scripts/screenshots.sh [BUILD_DIR]    (default: build)
set -euo pipefail
# shellcheck source=game-display.sh
source "$(dirname "$0")/game-display.sh"
out=$(cd "$(dirname "$0")/../docs" && pwd)/screenshots
mkdir -p "$out"
# The pictures show the game as a player gets it, with the landing preview.
SetSetting play landing_preview 1
preview_shown=1

# A whole game for this seed, played in tilvora-sim, one move "from_column from_row
# to_column to_row" each: "aid" is formed four times (12 points, more than the 10 of every
# entry in a new Top-10 table), then the board is filled.
seed=2024
moves=(
    "5 2 3 0" "3 4 1 0" "8 9 2 7" "9 2 8 9" "7 2 1 7" "8 9 2 0" "9 3 1 0" "7 7 3 0"
    "8 6 2 6" "0 0 8 9" "6 0 7 9" "5 0 4 6" "9 0 0 0" "0 0 1 0" "1 0 0 0" "0 0 1 0"
    "1 0 0 0" "0 0 1 0" "1 0 0 0" "0 0 1 0" "1 0 0 0" "0 0 1 0" "1 0 0 0" "0 0 1 0"
    "1 0 0 0" "0 0 1 0" "1 0 0 0" "0 0 1 0" "1 0 0 0" "0 0 1 0" "1 0 0 0" "0 0 1 0"
    "1 0 0 0" "0 0 1 0"
)
# The main window's picture is taken after this many moves.
moves_before_picture=12

# Saves the part of screenshot SHOT that window WINDOW covers as NAME.png.
SaveWindow() {
    eval "$(xdotool getwindowgeometry --shell "$2")"
    convert "$1" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$out/$3.png"
    echo "wrote $out/$3.png"
}

# True when the game shows a window titled TITLE; sets dialog to it.
DialogShown() {
    dialog=$(xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$")
}

# Clicks the point (X, Y) of window dialog.
ClickDialogAt() {
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

played=()
PlayMove() {
    local -a move
    read -r -a move <<<"$1"
    played+=("click ${move[0]} ${move[1]}" "click ${move[2]} ${move[3]}" "frame 100")
    ClickCell "${move[0]}" "${move[1]}"
    ClickCell "${move[2]}" "${move[3]}"
    WaitUntil 20 BoardShows "$(SimulatedPattern "$seed" "${played[@]}")" ||
        Fail "the board does not show tilvora-sim's after move $1"
}

PaintRoot '#808080'
StartGame TILVORA_SEED="$seed"
WaitForWindow
for ((i = 0; i < ${#moves[@]}; ++i)); do
    PlayMove "${moves[i]}"
    if [ $((i + 1)) -eq "$moves_before_picture" ]; then
        # Away from the board and the buttons, so no look changes under the pointer.
        xdotool mousemove 0 0
        SaveWindow "$(Screenshot)" "$window" game
        # The first key shows the cursor on the cell pressed last; two more move it.
        xdotool windowfocus --sync "$window" key --delay 100 Left Left Up
        sleep 0.5
        SaveWindow "$(Screenshot)" "$window" cursor
        xdotool key F1
        WaitUntil 10 DialogShown 'Tilvora help' || Fail "no help window from F1"
        sleep 0.5
        SaveWindow "$(Screenshot)" "$dialog" help
        xdotool key Escape
        WaitUntil 10 ShowsWindows 1 || Fail "the help window stayed after Escape"
    fi
done

# Positions below are those of the name box, the OK and the Close buttons in their windows.
WaitUntil 20 DialogShown 'Enter your name' || Fail "no name window"
sleep 0.5
SaveWindow "$(Screenshot)" "$window" game-over
ClickDialogAt 114 124
xdotool key --window "$dialog" ctrl+a type Mira
SaveWindow "$(Screenshot)" "$dialog" name
ClickDialogAt 114 158
WaitUntil 10 DialogShown 'Top 10' || Fail "no Top-10 window after the name"
ClickDialogAt 125 276
# No to "Start new game?", then the Top-10 window again, from its button.
AnswerQuestion n
WaitUntil 10 ShowsWindows 1 || Fail "the question stayed after No"
ClickButton btnScores
WaitUntil 10 DialogShown 'Top 10' || Fail "no Top-10 window from its button"
SaveWindow "$(Screenshot)" "$dialog" top10
ClickDialogAt 125 276

# The options window from key "o", one picture per tab.
xdotool windowfocus --sync "$window" key o
WaitUntil 10 DialogShown 'Options' || Fail "no options window from key o"
for tab in game theme sound about; do
    sleep 0.5 # the tab's page is drawn
    SaveWindow "$(Screenshot)" "$dialog" "options-$tab"
    xdotool windowfocus --sync "$dialog" key ctrl+Tab
done

# The other shipped themes, each with the game of the same seed a few moves in.
for theme in Daylight HighContrast; do
    StopGame
    SetSetting view theme "$theme.tvt"
    StartGame TILVORA_SEED="$seed"
    WaitForWindow
    # The board checks read the default theme's colours, so these moves are only clicked.
    for ((i = 0; i < 6; ++i)); do
        read -r -a move <<<"${moves[i]}"
        ClickCell "${move[0]}" "${move[1]}"
        ClickCell "${move[2]}" "${move[3]}"
        sleep 1.5
    done
    xdotool mousemove 0 0
    sleep 0.5
    SaveWindow "$(Screenshot)" "$window" "theme-$(echo "$theme" | tr '[:upper:]' '[:lower:]')"
done
