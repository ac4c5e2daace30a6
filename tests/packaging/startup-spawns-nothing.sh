#!/bin/sh
# The app starts to its first screen without starting any other program, even
# with an sms: handler registered (it is looked up at the first hand-off).
#   startup-spawns-nothing.sh <quorvel>
set -eu
app=$1
strace -f -qq -o /dev/null true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/applications" "$work/config"
printf '[Desktop Entry]\nType=Application\nName=SMS\nExec=/bin/true %%u\nMimeType=x-scheme-handler/sms;\n' \
    > "$work/data/applications/test-sms.desktop"
printf '[Default Applications]\nx-scheme-handler/sms=test-sms.desktop\n' > "$work/config/mimeapps.list"
# LeakSanitizer cannot run under ptrace (a sanitizer build of the app).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work \
QT_QPA_PLATFORM=offscreen QUORVEL_DATA_DIR=$work/store QUORVEL_FIRST_SCREEN_FILE=$work/first \
    strace -f -qq -e trace=execve -e signal=none -o "$work/trace" "$app" --quit-after-first-screen
[ "$(cat "$work/first")" = MainView ] || { echo "FAIL: no first screen"; exit 1; }
spawned=$(grep -c 'execve(' "$work/trace" || true)
# The one execve is the app's own.
if [ "$spawned" != 1 ]; then
    echo "FAIL: start-up ran $((spawned - 1)) programs:"
    grep -o 'execve("[^"]*"' "$work/trace" | sort | uniq -c
    exit 1
fi
echo "start-up ran no other program"
