#!/usr/bin/env bash
# Installs what is missing, builds the program (and only the program), and starts Kestrova (under Xvfb
# when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
KV_BUILD_TARGETS=kestrova bash scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a ./build/kestrova "$@"
fi
exec ./build/kestrova "$@"
