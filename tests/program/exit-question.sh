#!/usr/bin/env bash
# The exit button asks before the game ends: No keeps it running, Yes ends it with status 0.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

StartGame
WaitForWindow

ClickButton btnExit
AnswerQuestion n
WaitUntil 30 ShowsWindows 1 || Fail "the question stayed after No"
GameRunning || Fail "the game ended after No"

ClickButton btnExit
AnswerQuestion y
WaitForExit 10 || Fail "the game still runs after Yes"
[ "$exit_status" -eq 0 ] || Fail "the game ended with status $exit_status"
