# shellcheck shell=bash
# Sourced by the scripts that drive the built game on a display of their own, with the
# script's own arguments ([BUILD_DIR], default build): runs the script again under Xvfb, then
# loads the game-session helpers of the whole-program tests for that build.
if [ "${1:-}" != --on-display ]; then
    build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --on-display "$build"
fi
build=$2
# shellcheck source-path=SCRIPTDIR source=../tests/program/game-session.sh
source "$(dirname "$0")/../tests/program/game-session.sh" \
    "$build/game" "$build/bin/tilvora-sim" "$build/bin/tilvora-theme"
