#!/usr/bin/env bash
# A letter moved with the arrow keys and Space only: the board then holds what tilvora-sim's
# board holds after the same two clicks. F1 opens the help window and Escape closes it.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

seed=2024
StartGame TILVORA_SEED="$seed"
WaitForWindow
PickMoveAndItsBoard "$seed"

# Keys that take the cursor from (COLUMN, ROW) to (COLUMN2, ROW2).
CursorKeys() {
    local column=$1 row=$2 keys=()
    for (( ; column < $3; ++column)); do keys+=(Right); done
    for (( ; column > $3; --column)); do keys+=(Left); done
    for (( ; row < $4; ++row)); do keys+=(Down); done
    for (( ; row > $4; --row)); do keys+=(Up); done
    echo "${keys[@]}"
}
# The first key shows the cursor on the top-left cell; Space then clicks under it.
# shellcheck disable=SC2046  # one word per key
xdotool windowfocus --sync "$window" key --delay 30 Home \
    $(CursorKeys 0 0 "$from_column" "$from_row") space \
    $(CursorKeys "$from_column" "$from_row" "$to_column" "$to_row") space
WaitUntil 30 BoardShows "$expected" ||
    Fail "after moving ($from_column, $from_row) to ($to_column, $to_row) by keys the board shows
$seen
instead of
$expected"

HelpShown() {
    [ -n "$(TitledWindows '^Tilvora help$')" ]
}
HelpGone() {
    ! HelpShown
}
xdotool key F1
WaitUntil 30 HelpShown || Fail "F1 opened no help window"
# A window is on screen a moment before it has the keyboard: the key goes to it directly.
xdotool windowfocus --sync "$(TitledWindows '^Tilvora help$')" key Escape
WaitUntil 30 HelpGone || Fail "Escape did not close the help window"
