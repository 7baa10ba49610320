#!/usr/bin/env bash
# The exit button asks before the game ends: No keeps it running, Yes ends it with status 0.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

read -r x1 y1 x2 y2 <<<"$(ThemeValue 'button btnExit')"
StartGame
WaitForWindow

# Clicks the exit button, waits for the question box and answers it with KEY.
AnswerExitQuestion() {
    ClickAt $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
    WaitUntil 10 ShowsWindows 2 || Fail "no question after the exit button"
    local box
    box=$(GameWindows | grep -vx "$window")
    xdotool windowfocus --sync "$box" key "$1"
}

AnswerExitQuestion n
WaitUntil 10 ShowsWindows 1 || Fail "the question stayed after No"
GameRunning || Fail "the game ended after No"

AnswerExitQuestion y
WaitForExit 10 || Fail "the game still runs after Yes"
[ "$exit_status" -eq 0 ] || Fail "the game ended with status $exit_status"
