#!/usr/bin/env bash
# A letter dragged onto an empty cell moves as two clicks would: the board then holds what
# tilvora-sim's board holds after a click on the letter and a click on the cell.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

seed=2024
StartGame TILVORA_SEED="$seed"
WaitForWindow
PickMoveAndItsBoard "$seed"
CellPoint() {
    echo $((win_x + $(Scaled $((grid_left + $1 * cell_width + cell_width / 2))))) \
        $((win_y + $(Scaled $((grid_top + $2 * cell_height + cell_height / 2)))))
}
read -r from_x from_y <<<"$(CellPoint "$from_column" "$from_row")"
read -r to_x to_y <<<"$(CellPoint "$to_column" "$to_row")"
xdotool mousemove "$from_x" "$from_y" mousedown 1 mousemove $((from_x + 5)) "$from_y" \
    mousemove "$to_x" "$to_y" mouseup 1
WaitUntil 30 BoardShows "$expected" ||
    Fail "after dragging ($from_column, $from_row) to ($to_column, $to_row) the board shows
$seen
instead of
$expected"
