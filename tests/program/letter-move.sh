#!/usr/bin/env bash
# A click on a letter and then on an empty cell moves the letter along its free path; after
# its arrival the board holds what tilvora-sim's board holds after the same two clicks.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

seed=2024
PickMove "$seed"
expected=$(SimulatedPattern "$seed" "click $from_column $from_row" "click $to_column $to_row" \
    "frame 100")
StartGame TILVORA_SEED="$seed"
WaitForWindow
# The first click also ends the greeting.
ClickCell "$from_column" "$from_row"
ClickCell "$to_column" "$to_row"

WaitUntil 15 BoardShows "$expected" ||
    Fail "after moving ($from_column, $from_row) to ($to_column, $to_row) the board shows
$seen
instead of
$expected"
