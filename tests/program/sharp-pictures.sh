#!/usr/bin/env bash
# At a scale of 2 the window shows the theme's pictures drawn at twice the size: its title is
# not the title at 1 enlarged pixel by pixel, and brought back to the size at 1 it looks the
# same. Run with the scale 2.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"

PaintRoot '#FF00FF'
high_scale=$scale

# Starts the game at the scale $1 and saves the title band of its window in the file $2.
SaveTitle() {
    scale=$1
    StartGame
    WaitForWindow
    WaitUntil 30 WindowPainted || Fail "the window at scale $scale was not painted"
    local band
    band="$(Scaled 600)x$(Scaled 44)+$((win_x + $(Scaled 30)))+$((win_y + $(Scaled 16)))"
    convert "$shot" -crop "$band" +repage "$2"
    StopGame
}

SaveTitle 1 "$scratch/title-1.png"
SaveTitle "$high_scale" "$scratch/title-high.png"
convert "$scratch/title-1.png" -scale "$((high_scale * 100))%" "$scratch/title-enlarged.png"
# compare prints its measure on standard error and exits 1 when the pictures differ.
Measure() {
    compare -metric "$1" "${@:2}" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true
}
differing=$(Measure AE -fuzz 6% "$scratch/title-high.png" "$scratch/title-enlarged.png")
pixels=$(identify -format '%[fx:w*h]' "$scratch/title-high.png")
[ "$((differing * 40))" -gt "$pixels" ] ||
    Fail "only $differing of $pixels title pixels differ from the title at 1 enlarged"
convert "$scratch/title-high.png" -resize "$((100 / high_scale))%" "$scratch/title-reduced.png"
distance=$(Measure RMSE "$scratch/title-reduced.png" "$scratch/title-1.png")
awk -v d="$distance" 'BEGIN { exit !(d < 0.08) }' ||
    Fail "the title at $high_scale, reduced, is not the title at 1 (distance $distance)"
