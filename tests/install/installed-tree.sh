#!/usr/bin/env bash
# The installed tree as a software centre reads it: the AppStream metadata and the desktop
# entry it launches, found together below a scratch prefix.
# Arguments: the build folder, cmake and appstreamcli.
set -euo pipefail
build_dir=${1:?build folder}
cmake_program=${2:?cmake}
appstreamcli=${3:?appstreamcli}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake_program" --install "$build_dir" --prefix "$prefix" >/dev/null
"$appstreamcli" validate-tree --no-net --strict --pedantic "$prefix"
