# shellcheck shell=bash disable=SC2034  # variables set here are read by the sourcing scripts
# Shared by the whole-program tests and the measuring scripts, sourced with the arguments
#   GAME_DIR SIM THEME_TOOL [SCALE]
# (the built game folder, tilvora-sim, tilvora-theme and the QT_SCALE_FACTOR, which may be
# fractional).
# It runs the game from a scratch copy of GAME_DIR on the current X display, finds its
# window, clicks board cells, reads the board back from screenshots and asks tilvora-sim
# what the same game looks like. The game is always ended when the sourcing script exits.

session_game_dir=$(cd "${1:?game folder}" && pwd)
session_sim=${2:?tilvora-sim}
session_theme_tool=${3:?tilvora-theme}
scale=${4:-1}

scratch=$(mktemp -d)
game_pid=
poll_seconds=0.1
trap EndSession EXIT

# The game writes scores and saves into its data folder, so it runs from a copy; the data
# folder is found next to the executable. A test may start another program instead.
cp -r "$session_game_dir" "$scratch/game"
game_program="$scratch/game/tilvora"
mkdir -m 700 "$scratch/runtime"
theme_info=$("$session_theme_tool" info "$scratch/game/data/themes/Tilvora.tvt")

# Sets KEY of SECTION in the scratch game's settings.ini to VALUE, keeping the rest.
SetSetting() {
    local file="$scratch/game/data/settings.ini"
    awk -v header="[$1]" -v key="$2" -v value="$3" '
        $0 == header { inside = 1; print; next }
        /^\[/ { if (inside && !done) { print key "=" value; done = 1 } inside = 0 }
        inside && index($0, key "=") == 1 { if (!done) print key "=" value; done = 1; next }
        { print }
        END { if (!done) { if (!inside) print header; print key "=" value } }' \
        "$file" >"$file.new"
    mv "$file.new" "$file"
}

# The board checks read a cell without a letter as empty: the preview of announced letters
# stays off unless a test turns it on. A test whose game shows the preview (the installed
# game keeps the shipped settings) sets preview_shown=1, and only the rim of each cell,
# which a preview leaves free, is read.
SetSetting play landing_preview 0
preview_shown=0

# Ends the script with MESSAGE and the end of the game's output.
Fail() {
    echo "FAIL: $*" >&2
    if [ -s "$scratch/game.log" ]; then
        echo "-- the game's output ends with:" >&2
        tail -n 40 "$scratch/game.log" >&2
    fi
    exit 1
}

StopGame() {
    if [ -n "$game_pid" ] && GameRunning; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    game_pid=
}

EndSession() {
    StopGame
    rm -rf "$scratch"
}

# Runs the command every poll_seconds until it succeeds; false when SECONDS pass first.
WaitUntil() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep "$poll_seconds"
    done
}

# N theme pixels in screen pixels at the scale, rounded as Qt rounds them.
Scaled() {
    awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d\n", int(n * s + 0.5) }'
}

# A value of the default theme's def.ini, as tilvora-theme prints it ("key = value").
ThemeValue() {
    echo "$theme_info" | sed -n "s/^$1 = //p"
}

# Gives the root window the plain colour #RRGGBB (upper case), which cut-away parts of the
# game window show. The X server must run with -noreset: otherwise it resets when xsetroot,
# its last client, leaves, and the root turns black again.
PaintRoot() {
    root_color=$1
    xsetroot -solid "$root_color"
    [ "$(PixelAt "$(Screenshot)" 0 0)" = "$root_color" ] || Fail "root colour $1 not shown"
}

# Starts the game with any extra VAR=VALUE arguments in its environment and the arguments of
# the array game_arguments on its command line, on this X display even where the caller's
# environment picks Qt's offscreen platform (the test suite does).
game_arguments=()
StartGame() {
    env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$scratch/runtime" \
        QT_SCALE_FACTOR="$scale" "$@" "$game_program" "${game_arguments[@]}" \
        >"$scratch/game.log" 2>&1 &
    game_pid=$!
}

# Windows of the game titled TITLE (a regular expression) that are on screen.
TitledWindows() {
    xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" 2>/dev/null || true
}

# Windows of the game titled "Tilvora" that are on screen: the main window and its message
# boxes.
GameWindows() {
    TitledWindows '^Tilvora$'
}

# True when the game shows COUNT windows titled "Tilvora".
ShowsWindows() {
    [ "$(GameWindows | wc -l)" -eq "$1" ]
}

# Waits for the main window and sets window, win_x, win_y, win_width and win_height.
WaitForWindow() {
    WaitUntil 30 ShowsWindows 1 || Fail "no game window within 30 s"
    window=$(GameWindows)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    win_x=$X win_y=$Y win_width=$WIDTH win_height=$HEIGHT
}

GameRunning() {
    kill -0 "$game_pid" 2>/dev/null
}

GameEnded() {
    ! GameRunning
}

# Takes a screenshot into shot and sets middle to the colour of the window's middle; true when
# that is neither the root colour nor the black of a window not painted yet.
WindowPainted() {
    shot=$(Screenshot)
    middle=$(PixelAt "$shot" $((win_x + win_width / 2)) $((win_y + win_height / 2)))
    [ "$middle" != "$root_color" ] && [ "$middle" != '#000000' ]
}

# Waits for the game to end and sets exit_status; false when it still runs after SECONDS.
WaitForExit() {
    WaitUntil "$1" GameEnded || return 1
    exit_status=0
    wait "$game_pid" || exit_status=$?
    game_pid=
}

# Takes a screenshot of the whole screen and prints its file name.
Screenshot() {
    local file
    file=$(mktemp "$scratch/shot-XXXX.png")
    import -window root "$file"
    echo "$file"
}

# The colour of a screenshot pixel as #RRGGBB.
PixelAt() {
    convert "$1" -depth 8 -format "#%[hex:p{$2,$3}]" info:
}

# A theme colour stored as 0x00BBGGRR, as rgb(R,G,B).
ThemeColor() {
    local value=$(($(ThemeValue "$1")))
    echo "rgb($((value & 255)),$((value >> 8 & 255)),$((value >> 16 & 255)))"
}

grid_left=$(ThemeValue grid_left)
grid_top=$(ThemeValue grid_top)
cell_width=$(ThemeValue cell_width)
cell_height=$(ThemeValue cell_height)
empty_cell_color=$(ThemeColor grid_brush_color)

# Clicks the point (X, Y) of the window in theme pixels. (mousemove --sync would wait 15 s
# when the pointer is there already.)
ClickAt() {
    xdotool mousemove $((win_x + $(Scaled "$1"))) $((win_y + $(Scaled "$2"))) click 1
}

# Clicks the middle of the theme's button NAME.
ClickButton() {
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 <<<"$(ThemeValue "button $1")"
    ClickAt $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
}

# Waits for a question box over the main window and answers it with KEY.
AnswerQuestion() {
    WaitUntil 30 ShowsWindows 2 || Fail "no question box"
    xdotool windowfocus --sync "$(GameWindows | grep -vx "$window")" key "$1"
}

# Clicks the middle of board cell (COLUMN, ROW).
ClickCell() {
    ClickAt $((grid_left + $1 * cell_width + cell_width / 2)) \
        $((grid_top + $2 * cell_height + cell_height / 2))
}

# The board of a screenshot, one line per row: "." for a cell whose inside (or rim) shows
# only the grid brush colour (an empty cell), "#" for anything else (a letter or an
# explosion). Inside each cell, other colours turn white and then the brush colour black.
BoardPattern() {
    local w h left top rim
    w=$(Scaled "$cell_width") h=$(Scaled "$cell_height") rim=$(Scaled 3)
    left=$((win_x + $(Scaled "$grid_left"))) top=$((win_y + $(Scaled "$grid_top")))
    local inside=(-shave "${rim}x$rim")
    [ "$preview_shown" = 0 ] ||
        inside=(-crop "$((w - 2 * rim))x$rim+$rim+$rim" +repage)
    convert "$1" -crop "$((10 * w))x$((10 * h))+$left+$top" +repage -crop "${w}x$h" +repage \
        "${inside[@]}" -fill white +opaque "$empty_cell_color" \
        -fill black -opaque "$empty_cell_color" -format '%[max]\n' info: |
        awk '{ row = row ($0 == 0 ? "." : "#") } NR % 10 == 0 { print row; row = "" }'
}

# Takes a screenshot and sets seen to its board pattern; true when that is EXPECTED.
BoardShows() {
    seen=$(BoardPattern "$(Screenshot)")
    [ "$seen" = "$1" ]
}

# Replies of tilvora-sim to a new game with the shipped English dictionary and SEED, then
# the given commands, one per argument.
Simulate() {
    local seed=$1
    shift
    printf '%s\n' "newgame $session_game_dir/data/dictionaries/English.tvd" "$@" |
        "$session_sim" --seed "$seed"
}

# The board of tilvora-sim's last "state" reply in the form of BoardPattern.
SimulatedPattern() {
    Simulate "$@" state | tail -n 1 | sed 's/.*"board":\[\([^]]*\)\].*/\1/' |
        tr ',' '\n' | tr -d '"' | sed 's/[^.]/#/g'
}

# Picks a move that tilvora-sim accepts in a new game with SEED after the given commands:
# the first letter in reading order to the last empty cell it has a free path to. Sets
# from_column, from_row, to_column and to_row.
PickMove() {
    local board first cell
    board=$(SimulatedPattern "$@" | tr -d '\n')
    first=${board%%#*}
    from_column=$((${#first} % 10)) from_row=$((${#first} / 10))
    for ((cell = 99; cell >= 0; --cell)); do
        [ "${board:cell:1}" = . ] || continue
        to_column=$((cell % 10)) to_row=$((cell / 10))
        Simulate "$@" "click $from_column $from_row" "click $to_column $to_row" |
            tail -n 1 | grep -qx 'click - 2' && return 0
    done
    Fail "tilvora-sim found no move"
}

# PickMove, then sets move_commands to the move's two clicks and the frames that settle it,
# and expected to tilvora-sim's board pattern after them.
PickMoveAndItsBoard() {
    local seed=$1
    shift
    PickMove "$seed" "$@"
    move_commands=("click $from_column $from_row" "click $to_column $to_row" "frame 100")
    expected=$(SimulatedPattern "$seed" "$@" "${move_commands[@]}")
}

# In a game started with TILVORA_SEED=SEED, after the earlier commands given (the clicks and
# frames of earlier moves), clicks a letter and then an empty cell it has a free path to
# (PickMove) and waits until the board shows what tilvora-sim's board holds after the same
# two clicks once the game has settled. Sets move_commands to this move's commands.
MoveALetter() {
    local seed=$1 expected
    shift
    PickMoveAndItsBoard "$seed" "$@"
    # The first click also ends the greeting.
    ClickCell "$from_column" "$from_row"
    ClickCell "$to_column" "$to_row"
    WaitUntil 30 BoardShows "$expected" ||
        Fail "after moving ($from_column, $from_row) to ($to_column, $to_row) the board shows
$seen
instead of
$expected"
}
