#!/bin/sh
# Runs the real app in a virtual display with accessibility on, on a private
# session bus and accessibility bus, and drives it through AT-SPI with
# a11y_check.py. Skips (exit 77) where a tool it needs is missing.
set -eu
app="$1"
here=$(dirname "$0")
skip() { echo "SKIP: $*"; exit 77; }
py=/usr/bin/python3
[ -x "$py" ] || py=python3
for tool in Xvfb dbus-run-session xdotool "$py"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (QUORVEL_EXTRA=test ./scripts/install-deps.sh)"
done
launcher=""
for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/x86_64-linux-gnu/at-spi2-core; do
    [ -x "$dir/at-spi-bus-launcher" ] && launcher="$dir/at-spi-bus-launcher" && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
"$py" -c "import pyatspi" 2>/dev/null || skip "pyatspi is not installed (package python3-pyatspi)"

dir=$(mktemp -d)
export A11Y_DIR="$dir" A11Y_APP="$app" A11Y_LAUNCHER="$launcher"
# The accessibility bus's socket goes under the runtime directory, else under
# ~/.cache by display number, where another run's bus may come and go.
export XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cleanup() {
    [ -f "$dir/xvfb.pid" ] && kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it once it listens.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
echo $! >"$dir/xvfb.pid"
i=0
while [ ! -s "$dir/display" ]; do
    i=$((i + 1)); [ $i -lt 100 ] || { cat "$dir/xvfb.log"; skip "Xvfb did not start"; }
    sleep 0.1
done
display=$(cat "$dir/display")
export DISPLAY=":$display"
unset XAUTHORITY QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export QT_QUICK_BACKEND=software
# A11Y_SCRIPT: another driver that uses these buses (the package proof with SMS apps).
dbus-run-session -- "$py" "${A11Y_SCRIPT:-$here/a11y_check.py}" "$@"
