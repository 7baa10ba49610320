#!/usr/bin/env bash
# Key "o" opens the options window; each theme chosen on its Theme tab shows at once, and
# Cancel (Escape) puts the stored theme back.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

# The list shows the packages sorted by file name, whatever the case.
themes=$scratch/game/data/themes
mapfile -t packages < <(ls "$themes" | LC_ALL=C sort -f)
[ "${#packages[@]}" -ge 3 ] || Fail "the game ships ${#packages[@]} themes, not three"

# The colour of the probe in the background picture of package NAME.
ExpectedBackground() {
    python3 - "$themes/$1" "$scratch/normal.bmp" <<'PYTHON'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as package:
    open(sys.argv[2], "wb").write(package.read("normal.bmp"))
PYTHON
    PixelAt "$scratch/normal.bmp" "$probe_x" "$probe_y"
}
BackgroundIs() {
    [ "$(PixelAt "$(Screenshot)" $((win_x + $(Scaled "$probe_x"))) $((win_y + $(Scaled "$probe_y"))))" = "$1" ]
}

PaintRoot '#3A5F0B'
StartGame
WaitForWindow
# A background pixel beside the board, in the theme's pixels.
size=$(ThemeValue bmp_normal)
probe_x=$((grid_left / 2)) probe_y=$((${size#*x} / 2))
WaitUntil 30 WindowPainted || Fail "the window was not painted"

OptionsWindow() {
    TitledWindows '^Options$'
}
xdotool windowfocus --sync "$window" key o
WaitUntil 30 eval '[ -n "$(OptionsWindow)" ]' || Fail "key o opened no options window"
options=$(OptionsWindow)
eval "$(xdotool getwindowgeometry --shell "$options")"
xdotool windowfocus --sync "$options" key ctrl+Tab

# The list starts 26 pixels below the tabs: click its first entry, then go down the list.
# Every theme has a background of its own, so each step must show the next one.
xdotool mousemove $((X + 60)) $((Y + 60)) click 1
for ((row = 0; row < ${#packages[@]}; ++row)); do
    [ "$row" -eq 0 ] || xdotool key Down
    expected=$(ExpectedBackground "${packages[row]}")
    WaitUntil 30 BackgroundIs "$expected" || Fail "${packages[row]} did not show when chosen"
done
# Cancel must put the stored theme back in place of another.
if [ "${packages[row - 1]}" = Tilvora.tvt ]; then
    xdotool key Up
    expected=$(ExpectedBackground "${packages[row - 2]}")
    WaitUntil 30 BackgroundIs "$expected" || Fail "${packages[row - 2]} did not show again"
fi
xdotool key Escape
WaitUntil 30 eval '[ -z "$(OptionsWindow)" ]' || Fail "Escape did not close the options window"
expected=$(ExpectedBackground Tilvora.tvt)
WaitUntil 30 BackgroundIs "$expected" || Fail "the stored theme did not come back after Cancel"
grep -qx 'theme=Tilvora.tvt' "$scratch/game/data/settings.ini" || Fail "Cancel wrote the settings"
