#!/usr/bin/env bash
# Builds the Debian package build-package/tilvora_<version>_<architecture>.deb: a release
# build of what cmake --install installs, below /usr, with the dependencies dpkg-shlibdeps
# finds. Prints the package's file name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILVORA_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target tilvora_installed_files
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tilvora_*.deb
