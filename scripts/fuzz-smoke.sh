#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for a short time; any crash, or a build without
# fuzzers, fails the run. Seeds come from fuzz/seeds/<fuzzer> of this repository, and a
# dictionary of tokens from fuzz/seeds/<fuzzer>.dict where there is one.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-20}
seeds_root=$(cd "$(dirname "$0")/../fuzz/seeds" && pwd)
shopt -s nullglob
fuzzers=("$build"/bin/fuzz_*)
if [ ${#fuzzers[@]} -eq 0 ]; then
    echo "no fuzzer found in $build/bin" >&2
    exit 1
fi
for fuzzer in "${fuzzers[@]}"; do
    corpus=$(mktemp -d)
    seeds="$seeds_root/$(basename "$fuzzer")"
    [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/
    tokens=()
    [ -f "$seeds.dict" ] && tokens=(-dict="$seeds.dict")
    echo "fuzzing $(basename "$fuzzer") for ${seconds}s"
    status=0
    "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$build/" \
        "${tokens[@]}" "$corpus" >"$corpus.log" 2>&1 || status=$?
    tail -n 3 "$corpus.log"
    rm -rf "$corpus" "$corpus.log"
    [ "$status" -eq 0 ] || exit "$status"
done
