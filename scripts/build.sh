#!/usr/bin/env bash
# Configures and builds into the folder given (default: build). Extra arguments go to CMake.
# KV_BUILD_TARGETS names the targets to build (default: all); ccache is used where it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}; shift || true
if [ ! -f "$dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@"
fi
targets=()
for t in ${KV_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" --parallel "${KV_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
