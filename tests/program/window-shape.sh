#!/usr/bin/env bash
# The game starts with the shipped data and shows a window of the theme's size, centred on
# the screen, whose cut-away corners show the root window beneath.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

PaintRoot '#FF00FF'
# The start-up marks in the game's output tell how far it got should the test fail.
StartGame TILVORA_TRACE_STARTUP=1
WaitForWindow

size=$(ThemeValue bmp_normal)
[ "$win_width"x"$win_height" = "$(Scaled "${size%x*}")x$(Scaled "${size#*x}")" ] ||
    Fail "window is ${win_width}x$win_height, expected $size times $scale"
read -r screen_width screen_height < <(
    xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
# Centred, up to rounding: the gaps left and right (above and below) differ by 2 at most.
for offset in $((2 * win_x + win_width - screen_width)) \
    $((2 * win_y + win_height - screen_height)); do
    [ "${offset#-}" -le 2 ] || Fail "window at $win_x,$win_y is not centred"
done

# The corners mean something only once the window's own picture is on screen.
WaitUntil 30 WindowPainted ||
    Fail "the window's middle never showed its picture: it shows $middle" \
        "$(cut -d ' ' -f 1 /proc/uptime) s after boot; the window's map state is" \
        "$(xwininfo -id "$window" | sed -n 's/^ *Map State: //p')"
for x in "$win_x" $((win_x + win_width - 1)); do
    for y in "$win_y" $((win_y + win_height - 1)); do
        [ "$(PixelAt "$shot" "$x" "$y")" = "$root_color" ] || Fail "corner $x,$y is not cut away"
    done
done
GameRunning || Fail "the game ended"
