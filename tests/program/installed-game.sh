#!/usr/bin/env bash
# The game installed with cmake --install into a fresh prefix, started with a fresh home
# folder and no XDG_DATA_HOME: it makes the player's data folder from the shipped data, plays,
# and writes the player's Top-10 table there; nothing below the prefix changes.
# Arguments: those of game-session.sh, then the build folder and cmake.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"
build_dir=${5:?build folder}
cmake_program=${6:?cmake}

prefix="$scratch/prefix"
home="$scratch/home"
user_data="$home/.local/share/tilvora/data"
"$cmake_program" --install "$build_dir" --prefix "$prefix" >/dev/null ||
    Fail "cmake --install failed"
mkdir "$home"
# Every file and folder below the prefix with its time of change, size and mode.
PrefixListing() {
    find "$prefix" -printf '%p %C@ %T@ %s %m\n' | sort
}
installed=$(PrefixListing)

seed=2024
unset XDG_DATA_HOME
game_program="$prefix/bin/tilvora"
preview_shown=1 # the shipped settings show it
StartGame HOME="$home" TILVORA_SEED="$seed"
WaitForWindow
for made in dictionaries/English.tvd themes/Tilvora.tvt themes/Daylight.tvt \
    themes/HighContrast.tvt music settings.ini saves; do
    [ -e "$user_data/$made" ] || Fail "the first start made no $made in $user_data"
done
MoveALetter "$seed"

# The Top-10 window reads the table, and writes the default one where there is none.
ClickButton btnScores
TableWritten() { [ -s "$user_data/scores.bin" ]; }
WaitUntil 30 TableWritten || Fail "opening the Top-10 window wrote no $user_data/scores.bin"
# Its Reset Scores button (75 x 25 pixels at 8, 264) writes the table anew after a Yes.
touch -d 2000-01-01 "$user_data/scores.bin"
TopTenWindow() {
    xdotool search --all --onlyvisible --pid "$game_pid" --name '^Top 10$' 2>/dev/null | head -n 1
}
WaitUntil 30 test -n "$(TopTenWindow)" || Fail "no Top-10 window"
eval "$(xdotool getwindowgeometry --shell "$(TopTenWindow)")"
xdotool mousemove $((X + $(Scaled 45))) $((Y + $(Scaled 276))) click 1
AnswerQuestion y
TableRewritten() { [ "$(date -r "$user_data/scores.bin" +%Y)" != 2000 ]; }
WaitUntil 30 TableRewritten || Fail "Reset Scores did not write $user_data/scores.bin again"

GameRunning || Fail "the game ended"
StopGame
[ "$(PrefixListing)" = "$installed" ] || Fail "the game changed files below the prefix:
$(diff <(echo "$installed") <(PrefixListing))"
