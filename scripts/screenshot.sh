#!/bin/sh
# Starts the app in a virtual display and saves a picture of its window, for
# a machine without a screen of its own:
#   scripts/screenshot.sh [OUT.png] [quorvel options, e.g. --size 1280x800]
# The app keeps its own data folder (QUORVEL_DATA_DIR is honoured).
set -eu
cd "$(dirname "$0")/.."
out="${1:-quorvel.png}"
[ $# -gt 0 ] && shift
QUORVEL_EXTRA="gui ${QUORVEL_EXTRA:-}" ./scripts/install-deps.sh >/dev/null
./scripts/build.sh >/dev/null
app="$(pwd)/${BUILD_DIR:-build}/src/app/quorvel"
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
# The display is as large as the largest window asked for; -a picks a free one.
xvfb-run -a -s '-screen 0 1920x1200x24' sh -c '
    out=$1; app=$2; shift 2
    "$app" "$@" &
    pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quorvel$" | head -n1)
    sleep 1   # the first frames
    import -window "$win" "$out"
    kill "$pid"
' sh "$out" "$app" "$@"
echo "screenshot: $out"
