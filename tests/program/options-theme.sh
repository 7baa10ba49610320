#!/usr/bin/env bash
# Key "o" opens the options window; a theme chosen on its Theme tab shows at once, and stays
# when the window is closed with Cancel.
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
# The list shows the packages in the order the file system lists them, as "ls -U" does. It
# starts 26 pixels below the tabs: click its first entry and, when that is the current theme,
# go down to the next one.
xdotool mousemove $((X + 60)) $((Y + 60)) click 1
[ "$(ls -U "$themes" | head -n 1)" = Negative.tvt ] || xdotool key Down
WaitUntil 30 BackgroundChanged || Fail "the chosen theme did not show"

xdotool key Escape
WaitUntil 30 eval '[ -z "$(OptionsWindow)" ]' || Fail "Escape did not close the options window"
BackgroundChanged || Fail "the chosen theme did not stay after Cancel"
grep -qx 'theme=Tilvora.tvt' "$scratch/game/data/settings.ini" || Fail "Cancel wrote the settings"
