#!/bin/sh
# Installs what is missing, builds, and starts the app in a phone-sized window.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no display found. Start it under a virtual display with"
    echo "       QUORVEL_EXTRA=gui ./scripts/install-deps.sh && xvfb-run -s '-screen 0 360x640x24' ./scripts/run.sh"
    echo "     or without any display: QT_QPA_PLATFORM=offscreen ./scripts/run.sh"
    exit 1
fi
exec "${BUILD_DIR:-build}/src/app/quorvel" "$@"
