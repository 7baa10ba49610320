#!/usr/bin/env bash
# A click on a letter and then on an empty cell moves the letter along its free path; after
# its arrival the board holds what tilvora-sim's board holds after the same two clicks.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

seed=2024
StartGame TILVORA_SEED="$seed"
WaitForWindow
MoveALetter "$seed"
