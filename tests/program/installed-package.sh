#!/usr/bin/env bash
# The Debian package of this build, as a user gets it: cpack makes it, lintian finds no error
# or warning in it, apt-get installs it, the game started the way its desktop entry starts it
# (a user's PATH on Debian) makes the player's folder in a fresh home folder and plays, and
# apt-get purge leaves nothing of the package behind. Installing needs root: run otherwise,
# the test is skipped, and so it is where a tilvora package is installed already, which it
# would replace and remove.
# Arguments: those of game-session.sh, then the build folder, cpack and lintian.
set -euo pipefail
skipped=77
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit "$skipped"
fi
if dpkg -s tilvora >/dev/null 2>&1; then
    echo "SKIP: a tilvora package is installed already; remove it to run this test"
    exit "$skipped"
fi
# shellcheck source-path=SCRIPTDIR source=game-session.sh
source "$(dirname "$0")/game-session.sh" "$@"
build_dir=${5:?build folder}
cpack_program=${6:?cpack}
lintian_program=${7:?lintian}

# The PATH that Debian's /etc/profile gives a user who is not root.
debian_user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
apt_options=(-y -q --no-install-recommends -o DPkg::Lock::Timeout=120)
home="$scratch/home"
package_installed=

# Runs a step of packaging, its output kept in steps.log; fails with the log's end if the step
# fails.
Step() {
    "$@" >>"$scratch/steps.log" 2>&1 || Fail "$1 failed:
$(tail -n 30 "$scratch/steps.log")"
}

AptGet() {
    DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" "$@"
}

RemovePackage() {
    if [ -n "$package_installed" ]; then
        AptGet purge tilvora >/dev/null || echo "could not remove the tilvora package" >&2
        package_installed=
    fi
}
# The game ends before the package goes; a test stopped by a signal cleans up too.
trap 'EndSession; RemovePackage' EXIT
trap 'exit 1' INT TERM

Step "$cpack_program" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/package"
package=$(echo "$scratch"/package/tilvora_*.deb)
[ -f "$package" ] || Fail "cpack made no package"
# The game loads the sound libraries itself, so no library of its names them: the package must.
for sound_library in libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
    dpkg-deb --field "$package" Depends | grep -qw "$sound_library" ||
        Fail "the package does not depend on $sound_library"
done

# Without arguments, lintian runs the checks a package must pass, not the pedantic ones.
lintian_status=0
"$lintian_program" --fail-on error,warning "$package" >"$scratch/lintian.log" 2>&1 ||
    lintian_status=$?
[ "$lintian_status" -eq 0 ] || Fail "lintian ends with status $lintian_status:
$(grep -v '^running with root privileges' "$scratch/lintian.log")"

package_installed=yes
Step AptGet install "$package"
installed_files=$(dpkg-query -L tilvora)

# Every installed file the copyright file's Files fields name (those below usr/) is one of the
# package's, so no notice points at a file that moved or went.
named_files=$(awk '/^[^ \t]/ { files = /^Files:/ }
                   files { for (i = 1; i <= NF; i++) if ($i ~ /^usr\//) print $i }' \
    /usr/share/doc/tilvora/copyright)
[ -n "$named_files" ] || Fail "the copyright file names no installed file"
while IFS= read -r path; do
    grep -qxF "/$path" <<<"$installed_files" ||
        Fail "the copyright file names /$path, which the package does not install"
done <<<"$named_files"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/tilvora.desktop)
game_program=$(PATH=$debian_user_path command -v "$exec_name") ||
    Fail "the desktop entry's Exec=$exec_name is not found in $debian_user_path"
[ "$game_program" = /usr/games/tilvora ] || Fail "the game is $game_program, not /usr/games/tilvora"

mkdir "$home"
seed=2024
unset XDG_DATA_HOME
preview_shown=1 # the shipped settings show it
StartGame HOME="$home" TILVORA_SEED="$seed"
WaitForWindow
[ -s "$home/.local/share/tilvora/data/settings.ini" ] ||
    Fail "the first start made no data folder of the player's in $home"
MoveALetter "$seed"
GameRunning || Fail "the game ended"
StopGame
changed=$(dpkg --verify tilvora) || true
[ -z "$changed" ] || Fail "the game changed files of the package:
$changed"

Step AptGet purge tilvora
package_installed=
# Every file of the package is gone, and so is every folder of its own (the shared ones,
# such as /usr/share/man/man6, stay).
while IFS= read -r path; do
    if [ -e "$path" ] && { [ ! -d "$path" ] || [[ "$path" == *tilvora* ]]; }; then
        Fail "$path stays after apt-get purge"
    fi
done <<<"$installed_files"
