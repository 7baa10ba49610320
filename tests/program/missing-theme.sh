#!/usr/bin/env bash
# A stored theme that is not there: the game says "Failed to load skin" and ends with status 1.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

sed -i 's/^theme=.*/theme=Gone.tvt/' "$scratch/game/data/settings.ini"
StartGame
WaitUntil 30 ShowsWindows 1 || Fail "no message within 30 s"
xdotool windowfocus --sync "$(GameWindows)" key Return
WaitForExit 10 || Fail "the game still runs after the message"
[ "$exit_status" -eq 1 ] || Fail "the game ended with status $exit_status"
