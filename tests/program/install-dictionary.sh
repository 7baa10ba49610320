#!/usr/bin/env bash
# A dictionary named on the command line is checked, installed with the message "New
# dictionary added", and the game starts.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

dict_tool=$(dirname "$session_sim")/tilvora-dict
printf '%s\n' owl wren robin heron finch eagle pelican sparrows > "$scratch/birds.txt"
"$dict_tool" build -o "$scratch/Birds.TVD" --name Birds "$scratch/birds.txt" >/dev/null

game_arguments=("$scratch/Birds.TVD")
StartGame
WaitUntil 30 eval '[ -n "$(TitledWindows "^Tilvora info:$")" ]' ||
    Fail "no \"Tilvora info:\" message within 30 s"
xdotool windowfocus --sync "$(TitledWindows '^Tilvora info:$')" key Return
WaitForWindow
cmp -s "$scratch/Birds.TVD" "$scratch/game/data/dictionaries/Birds.TVD" ||
    Fail "the dictionary was not copied into data/dictionaries"
