#!/usr/bin/env bash
# A stored theme whose button looks are damaged (over.bmp or pressed.bmp is no picture, the
# rest of the package is sound): the game says so in a message box and ends with status 1
# once it is closed, as for a package it cannot read at all.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

# A copy of the shipped theme with MEMBER replaced by bytes that are no BMP picture.
DamagedPackage() {
    python3 - "$scratch/game/data/themes/Tilvora.tvt" "$scratch/game/data/themes/Damaged.tvt" \
        "$1" <<'PYTHON'
import sys, zipfile
source, target, damaged = sys.argv[1:]
with zipfile.ZipFile(source) as old, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as new:
    for member in old.infolist():
        data = b"not a picture" if member.filename == damaged else old.read(member)
        new.writestr(member, data)
PYTHON
}

# The message box: a window titled like the game, lower than the game's window.
MessageBox() {
    local id
    for id in $(GameWindows); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$HEIGHT" -lt 300 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

sed -i 's/^theme=.*/theme=Damaged.tvt/' "$scratch/game/data/settings.ini"
for member in over.bmp pressed.bmp; do
    DamagedPackage "$member"
    StartGame
    WaitUntil 30 MessageBox >/dev/null || Fail "no message for a damaged $member within 30 s"
    xdotool windowfocus --sync "$(MessageBox)" key Return
    WaitForExit 10 || Fail "the game still runs after the message on $member"
    [ "$exit_status" -eq 1 ] || Fail "the game ended with status $exit_status on $member"
done
