#!/usr/bin/env bash
# Twelve moves of a seeded game: after each one, once the game has settled, the board on
# screen is the board tilvora-sim computes for the same clicks, and no cell that the game
# has emptied still shows a frame of its explosion.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

seed=20261211
StartGame TILVORA_SEED="$seed"
WaitForWindow
history=()
for _ in $(seq 12); do
    MoveALetter "$seed" "${history[@]}"
    history+=("${move_commands[@]}")
done
