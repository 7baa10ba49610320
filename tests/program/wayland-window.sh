#!/usr/bin/env bash
# The game as a native Wayland client of a headless weston: its window maps at the theme's
# size, the desktop shows through its cut-away corners, and with alpha blending on every pixel
# of its board is the opaque board's pixel blended with the desktop beneath. Skipped (exit 77)
# where weston is missing or cannot start.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

desktop_color='#00FF00'
socket=tilvora-test
weston_pid=

Skip() {
    echo "SKIP: $*" >&2
    exit 77
}

StopWeston() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    weston_pid=
}
trap 'StopGame; StopWeston; EndSession' EXIT

# Screenshots of the whole output replace the X server's: weston-screenshooter writes one into
# the current folder (weston allows it with --debug only).
Screenshot() {
    local folder
    folder=$(mktemp -d "$scratch/shot-XXXX")
    (cd "$folder" && XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DISPLAY=$socket \
        weston-screenshooter >/dev/null 2>&1) || return 1
    ls "$folder"/*.png
}

DesktopShown() {
    local shot
    shot=$(Screenshot) && [ "$(PixelAt "$shot" 0 0)" = "$desktop_color" ]
}

for program in weston weston-screenshooter; do
    command -v "$program" >/dev/null || Skip "$program is not installed"
done
# A plain desktop without a panel; the screen never blanks.
printf '[shell]\nbackground-color=0xff00ff00\npanel-position=none\n' >"$scratch/weston.ini"
XDG_RUNTIME_DIR="$scratch/runtime" weston --backend=headless-backend.so --use-pixman --debug \
    --idle-time=0 --width=1024 --height=768 --socket=$socket --config="$scratch/weston.ini" \
    >"$scratch/weston.log" 2>&1 &
weston_pid=$!
WaitUntil 20 DesktopShown || Skip "weston did not start: $(tail -n 5 "$scratch/weston.log")"

# Weston places a new window where it likes: the window is the box around every pixel that is
# not the desktop's (a border of desktop first, for a window touching the output's edge).
# Sets win_x, win_y, win_width and win_height from the screenshot in shot.
FindWindow() {
    local box
    box=$(convert "$shot" -bordercolor "$desktop_color" -border 1 -fill black \
        -opaque "$desktop_color" -fill white +opaque black -format '%@' info: 2>/dev/null)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    win_width=${BASH_REMATCH[1]} win_height=${BASH_REMATCH[2]}
    win_x=$((BASH_REMATCH[3] - 1)) win_y=$((BASH_REMATCH[4] - 1))
}

# Takes a screenshot into shot and finds the window on it; true when one is there.
WindowShown() {
    shot=$(Screenshot) && FindWindow && [ "$win_width" -gt 1 ]
}

StartGameOnWeston() {
    StartGame QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket TILVORA_SEED="$seed"
    WaitUntil 30 WindowShown || Fail "no game window on weston within 30 s"
}

# The board's pixels of the screenshot in shot, into the picture file $1.
CropBoard() {
    convert "$shot" -crop "$((scale * 10 * cell_width))x$((scale * 10 * cell_height))+$((
        win_x + scale * grid_left))+$((win_y + scale * grid_top))" +repage "$1"
}

seed=2024
start_board=$(SimulatedPattern "$seed")

StartGameOnWeston
size=$(ThemeValue bmp_normal)
[ "$win_width"x"$win_height" = "$((scale * ${size%x*}))x$((scale * ${size#*x}))" ] ||
    Fail "window is ${win_width}x$win_height, expected $size times $scale"
for x in "$win_x" $((win_x + win_width - 1)); do
    for y in "$win_y" $((win_y + win_height - 1)); do
        [ "$(PixelAt "$shot" "$x" "$y")" = "$desktop_color" ] || Fail "corner $x,$y is not cut away"
    done
done
# Once the greeting is over the board is the new game's; shot shows it.
StartBoardShown() {
    WindowShown && seen=$(BoardPattern "$shot") && [ "$seen" = "$start_board" ]
}
WaitUntil 30 StartBoardShown || Fail "the board shows
$seen
instead of
$start_board"
CropBoard "$scratch/opaque-board.png"
StopGame

# The same board at an opacity of 128 out of 255, over the desktop: u * a + v * (1 - a).
SetSetting view alpha 1
SetSetting view alpha_value 128
convert "$scratch/opaque-board.png" \( +clone -fill "$desktop_color" -colorize 100 \) \
    -fx 'u * 128 / 255 + v * 127 / 255' "$scratch/blended-board.png"
# Pixels off by more than rounding.
BoardBlended() {
    WindowShown || return 1
    CropBoard "$scratch/seen-board.png"
    differing=$(compare -metric AE -fuzz 1.5% "$scratch/blended-board.png" \
        "$scratch/seen-board.png" null: 2>&1) || true
    [ "$differing" = 0 ]
}
StartGameOnWeston
WaitUntil 30 BoardBlended ||
    Fail "with alpha blending at 128, $differing pixels of the board are not the opaque board" \
        "blended with the desktop"
[ "$(PixelAt "$shot" "$win_x" "$win_y")" = "$desktop_color" ] ||
    Fail "with alpha blending the corner $win_x,$win_y is not cut away"
GameRunning || Fail "the game ended"
