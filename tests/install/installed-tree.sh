#!/usr/bin/env bash
# The installed tree as a desktop reads it: the AppStream metadata with the desktop entry it
# launches, and the icon that entry names in every installed size, below a scratch prefix.
# Arguments: the build folder, cmake and appstreamcli.
set -euo pipefail
build_dir=${1:?build folder}
cmake_program=${2:?cmake}
appstreamcli=${3:?appstreamcli}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake_program" --install "$build_dir" --prefix "$prefix" >/dev/null
"$appstreamcli" validate-tree --no-net --strict --pedantic "$prefix"
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/tilvora.desktop")
for file in 48x48/apps/"$icon".png 64x64/apps/"$icon".png 128x128/apps/"$icon".png \
    256x256/apps/"$icon".png scalable/apps/"$icon".svg; do
    [ -s "$prefix/share/icons/hicolor/$file" ] || { echo "E: no icon $file"; exit 1; }
done
