#!/usr/bin/env bash
# Builds the Debian package build-package/tilvora_<version>_<architecture>.deb: a release
# build, with Debian's hardening flags, of what cmake --install installs, below /usr, with the
# dependencies dpkg-shlibdeps finds. Prints the package's file name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

# Every hardening flag Debian knows (bind-now included); CMake reads no CPPFLAGS, so the
# preprocessor's go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxx_flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
linker_flags=$(dpkg-buildflags --get LDFLAGS)

build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILVORA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target tilvora_installed_files
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tilvora_*.deb
