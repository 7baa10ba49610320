#!/usr/bin/env bash
# Key "o" opens the options window; a theme chosen on its Theme tab shows at once, and Cancel
# (Escape) puts the stored theme back.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

# A second theme: the default one with its background in negative colours.
themes=$scratch/game/data/themes
python3 - "$themes/Tilvora.tvt" "$scratch/normal.bmp" <<'PYTHON'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as package:
    open(sys.argv[2], "wb").write(package.read("normal.bmp"))
PYTHON
convert "$scratch/normal.bmp" -negate "BMP3:$scratch/negative.bmp"
python3 - "$themes/Tilvora.tvt" "$themes/Negative.tvt" "$scratch/negative.bmp" <<'PYTHON'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as source, zipfile.ZipFile(sys.argv[2], "w") as target:
    for member in source.namelist():
        data = source.read(member)
        if member == "normal.bmp":
            data = open(sys.argv[3], "rb").read()
        elif member == "def.ini":
            data = data.replace(b"name=Tilvora Night", b"name=Negative Night")
        target.writestr(member, data)
PYTHON

PaintRoot '#3A5F0B'
StartGame
WaitForWindow
# A background pixel beside the board.
probe_x=$((win_x + scale * grid_left / 2)) probe_y=$((win_y + win_height / 2))
WaitUntil 30 WindowPainted || Fail "the window was not painted"
before=$(PixelAt "$shot" "$probe_x" "$probe_y")

OptionsWindow() {
    TitledWindows '^Options$'
}
xdotool windowfocus --sync "$window" key o
WaitUntil 30 eval '[ -n "$(OptionsWindow)" ]' || Fail "key o opened no options window"
options=$(OptionsWindow)
eval "$(xdotool getwindowgeometry --shell "$options")"
xdotool windowfocus --sync "$options" key ctrl+Tab

BackgroundChanged() {
    [ "$(PixelAt "$(Screenshot)" "$probe_x" "$probe_y")" != "$before" ]
}
BackgroundRestored() {
    ! BackgroundChanged
}
# The list is sorted by file name, so Negative.tvt comes first; it starts 26 pixels below the
# tabs.
xdotool mousemove $((X + 60)) $((Y + 60)) click 1
WaitUntil 30 BackgroundChanged || Fail "the chosen theme did not show"

xdotool key Escape
WaitUntil 30 eval '[ -z "$(OptionsWindow)" ]' || Fail "Escape did not close the options window"
WaitUntil 30 BackgroundRestored || Fail "the stored theme did not come back after Cancel"
grep -qx 'theme=Tilvora.tvt' "$scratch/game/data/settings.ini" || Fail "Cancel wrote the settings"
