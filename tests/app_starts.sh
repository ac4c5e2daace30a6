#!/bin/sh
# Starts the real app offscreen on an empty store and waits until it shows
# its first screen.
set -eu
app="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
QUORVEL_DATA_DIR="$dir/data" QUORVEL_SMS_OUTBOX="$dir/outbox" QUORVEL_FIRST_SCREEN_FILE="$dir/first" \
    timeout 60 "$app" --quit-after-first-screen >"$dir/log" 2>&1 || { cat "$dir/log"; exit 1; }
grep -q '^MainView$' "$dir/first" || { echo "first screen: $(cat "$dir/first" 2>/dev/null)"; cat "$dir/log"; exit 1; }
[ -f "$dir/data/data.db" ] || { echo "no data.db"; exit 1; }
perms=$(stat -c %a "$dir/data/data.db")
[ "$perms" = 600 ] || { echo "data.db mode $perms"; exit 1; }
perms=$(stat -c %a "$dir/data")
[ "$perms" = 700 ] || { echo "data dir mode $perms"; exit 1; }
echo "first screen: MainView"
