#!/bin/sh
# Starts the real app offscreen on a store broken in each way a phone breaks
# one. In each: it must reach its first screen, keep running, and leave every
# byte that was there as it was. Prints one markdown row per fault.
#
# usage: run_faults.sh QUORVEL FAULT_STORE
#   QUORVEL       the app binary
#   FAULT_STORE   the helper built from tests/faults/fault_store.cpp
# FIRST_FRAME_LIMIT (seconds, default 20) caps each start.
#
# Runs as root as well as not: as root a file mode does not stop a write, so
# those faults drop the capabilities that override modes (setpriv), or set
# the immutable flag (chattr +i), or bind-mount read-only, where the machine
# allows it; a fault that cannot be made here is reported as SKIP.
set -u

app=$1
helper=$2
limit=${FIRST_FRAME_LIMIT:-20}
# Faults the app is known to fail: expected to FAIL until mended (XFAIL);
# a pass then is reported as XPASS so that the mark is taken away.
known=""

work=$(mktemp -d)
mounted=""
holder=""
cleanup() {
    [ -n "$holder" ] && { exec 9>&-; wait "$holder" 2>/dev/null; }
    [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
    chattr -R -i "$work" 2>/dev/null
    chmod -R u+rwx "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/xdg"

failures=0
now_ms() { date +%s%3N; }

# A store as the app makes it, with two devices and some rows.
seeded() {
    d=$1
    mkdir -p "$d"
    QUORVEL_DATA_DIR="$d" QUORVEL_SMS_OUTBOX="$work/outbox" XDG_RUNTIME_DIR="$work/xdg" \
        QUORVEL_FIRST_SCREEN_FILE="$work/first" QT_QPA_PLATFORM=offscreen \
        timeout "$limit" "$app" --quit-after-first-screen >/dev/null 2>&1
    "$helper" exec "$d/data.db" "
        INSERT INTO devices VALUES (7, 'Home', 'S1', '+447700900001', 1);
        INSERT INTO devices VALUES (8, 'Shed ''quoted''', 'S8', '+447700900008', 1);
        INSERT INTO relays VALUES (7, 1, 'Gate'), (7, 2, 'Door'), (7, 3, 'Light');
        INSERT INTO authorised VALUES (7, '+447700900999', 'Ann', 2, 'pulse', '', '', 0, 0, 0, 0);
        INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (7, '1234', 'pulse', '', '')"
}

# What must survive: the bytes of every file under a path, and the rows.
fingerprint() {
    if [ -d "$1" ]; then
        (cd "$1" && find . -type f | sort | xargs -r sha256sum)
    elif [ -e "$1" ]; then
        sha256sum <"$1"
    else
        echo "missing"
    fi
}

# start DIR [WRAPPER...]: the app with --quit-after-first-screen; sets
# start_rc, start_first, start_ms.
start() {
    dir=$1
    shift
    rm -f "$work/first"
    t0=$(now_ms)
    QUORVEL_DATA_DIR="$dir" QUORVEL_SMS_OUTBOX="$work/outbox" XDG_RUNTIME_DIR="$work/xdg" \
        QUORVEL_FIRST_SCREEN_FILE="$work/first" QT_QPA_PLATFORM=offscreen \
        timeout "$limit" "$@" "$app" --quit-after-first-screen >"$work/log" 2>&1
    start_rc=$?
    start_ms=$(( $(now_ms) - t0 ))
    start_first=$(cat "$work/first" 2>/dev/null || echo "none")
}

# alive DIR [WRAPPER...]: the app left running for 2 s; sets alive.
alive() {
    dir=$1
    shift
    QUORVEL_DATA_DIR="$dir" QUORVEL_SMS_OUTBOX="$work/outbox" XDG_RUNTIME_DIR="$work/xdg" \
        QT_QPA_PLATFORM=offscreen timeout 2 "$@" "$app" >"$work/log-alive" 2>&1
    # 124: still running when the 2 s were up.
    if [ $? -eq 124 ]; then alive="yes"; else alive="no"; fi
}

no_dac() {
    if [ "$(id -u)" -eq 0 ]; then
        echo "setpriv --bounding-set=-dac_override,-dac_read_search --"
    fi
}

# report NAME HOW KEPT(yes/no): one row, from the last start and alive.
report() {
    name=$1
    how=$2
    kept=$3
    if [ "$start_rc" -eq 0 ] && [ "$start_first" = "MainView" ] && [ "$alive" != "no" ] && [ "$kept" = "yes" ]; then
        verdict="PASS"
    else
        verdict="FAIL"
    fi
    case " $known " in
        *" $name "*) if [ "$verdict" = "PASS" ]; then verdict="XPASS"; else verdict="XFAIL"; fi ;;
    esac
    case "$verdict" in FAIL|XPASS) failures=$((failures + 1)) ;; esac
    if [ "$start_rc" -eq 124 ]; then
        first="no first frame in ${limit} s"
    else
        first="exit $start_rc, $start_first, ${start_ms} ms"
    fi
    echo "| $name | $how | $first | $alive | $kept | $verdict |"
}

skip() {
    echo "| $1 | $2 | - | - | - | SKIP: $3 |"
}

same() {
    if [ "$1" = "$2" ]; then echo "yes"; else echo "no"; fi
}

# A seeded store in $3 whose $4 (the directory or data.db) is immutable
# while the app runs; $1 and $2 name the case.
immutable() {
    seeded "$3"
    before=$(fingerprint "$4"); rows=$("$helper" dump "$3/data.db")
    if chattr +i "$4" 2>/dev/null; then
        start "$3"; alive "$3"
        chattr -i "$4"
        report "$1" "$2" "$(same "$before$rows" "$(fingerprint "$4")$("$helper" dump "$3/data.db")")"
    else
        skip "$1" "$2" "no immutable flag here"
    fi
}

# The same with $4 in mode $5 (back to $6 after), run without the DAC
# capability so that the mode counts for root too.
locked_mode() {
    seeded "$3"
    before=$(fingerprint "$4"); rows=$("$helper" dump "$3/data.db")
    chmod "$5" "$4"
    # shellcheck disable=SC2046 # the wrapper's words, split on purpose
    start "$3" $(no_dac)
    # shellcheck disable=SC2046
    alive "$3" $(no_dac)
    chmod "$6" "$4"
    report "$1" "$2" "$(same "$before$rows" "$(fingerprint "$4")$("$helper" dump "$3/data.db")")"
}

echo "| fault | made by | first screen | kept running | data kept | outcome |"
echo "|---|---|---|---|---|---|"

# 1. The directory cannot be made: its path lies under a regular file.
d="$work/under-file"
mkdir -p "$d"
echo "a plain file" >"$d/plain"
before=$(fingerprint "$d")
start "$d/plain/data"
alive "$d/plain/data"
report "dir-under-file" "QUORVEL_DATA_DIR under a regular file" "$(same "$before" "$(fingerprint "$d")")"

# 2. The directory is there with the store in it, but immutable.
immutable "dir-immutable" "chattr +i on the directory" "$work/dir-immutable" "$work/dir-immutable"

# 3. The directory is there with the store in it, mode 0500.
locked_mode "dir-mode-0500" "chmod 500, run without CAP_DAC_OVERRIDE" "$work/dir-mode" "$work/dir-mode" 500 700

# 4. data.db is a directory (with a file in it).
d="$work/db-dir"
mkdir -p "$d/data.db/inside"
echo "kept" >"$d/data.db/inside/keep.txt"
before=$(fingerprint "$d")
start "$d"; alive "$d"
report "db-is-directory" "mkdir data.db" "$(same "$before" "$(fingerprint "$d")")"

# 5. data.db full of random bytes.
d="$work/db-random"
mkdir -p "$d"
head -c 65536 /dev/urandom >"$d/data.db"
before=$(fingerprint "$d")
start "$d"; alive "$d"
report "db-random-bytes" "64 KiB from /dev/urandom" "$(same "$before" "$(fingerprint "$d")")"

# 6. A real store whose pages after the first were overwritten.
d="$work/db-damaged"
seeded "$d"
size=$(wc -c <"$d/data.db")
head -c $((size - 4096)) /dev/urandom | dd of="$d/data.db" bs=4096 seek=1 conv=notrunc 2>/dev/null
before=$(fingerprint "$d")
start "$d"; alive "$d"
report "db-damaged" "first page kept, the rest random" "$(same "$before" "$(fingerprint "$d")")"

# 7. data.db immutable.
immutable "db-immutable" "chattr +i on data.db" "$work/db-immutable" "$work/db-immutable/data.db"

# 8. data.db mode 0400.
locked_mode "db-mode-0400" "chmod 400, run without CAP_DAC_OVERRIDE" "$work/db-mode" "$work/db-mode/data.db" 400 600

# 9. The whole directory on a read-only mount.
d="$work/ro-source"
seeded "$d"
mkdir -p "$work/ro"
before=$(fingerprint "$d"); rows=$("$helper" dump "$d/data.db")
if mount --bind -o ro "$d" "$work/ro" 2>/dev/null && ! touch "$work/ro/probe" 2>/dev/null; then
    mounted="$work/ro"
    start "$work/ro"; alive "$work/ro"
    umount "$work/ro"; mounted=""
    report "dir-read-only-mount" "mount --bind -o ro" \
        "$(same "$before$rows" "$(fingerprint "$d")$("$helper" dump "$d/data.db")")"
else
    grep -q " $work/ro " /proc/mounts && umount "$work/ro"
    skip "dir-read-only-mount" "mount --bind -o ro" "no mounting here"
fi

# 10 and 11. Another instance in the middle of a write.
for mode in IMMEDIATE EXCLUSIVE; do
    if [ "$mode" = IMMEDIATE ]; then name="reserved-lock"; else name="exclusive-lock"; fi
    d="$work/lock-$mode"
    seeded "$d"
    rows=$("$helper" dump "$d/data.db")
    rm -f "$work/held" "$work/hold.fifo"
    mkfifo "$work/hold.fifo"
    "$helper" hold "$d/data.db" "$mode" "$work/held" <"$work/hold.fifo" &
    holder=$!
    exec 9>"$work/hold.fifo"
    n=0
    while [ ! -e "$work/held" ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n + 1)); done
    if [ -e "$work/held" ]; then
        start "$d"
        # A frozen app is no running app: only time it once.
        alive="-"
        exec 9>&-; wait "$holder"; holder=""
        report "$name" "another process holds BEGIN $mode" \
            "$(same "$rows" "$("$helper" dump "$d/data.db")")"
    else
        exec 9>&-; wait "$holder"; holder=""
        skip "$name" "another process holds BEGIN $mode" "the helper could not take the lock"
    fi
done

# 12. The disk is full at the first start: the schema cannot be written.
# How many tables a store made with room has.
d="$work/room"
mkdir -p "$d"
start "$d"
all=$("$helper" tables "$d/data.db" | wc -l)
d="$work/full-first"
mkdir -p "$d"
# POSIX ulimit -f counts 512-byte blocks: 8 KiB.
start "$d" sh -c 'trap "" XFSZ; ulimit -f 16; exec "$@"' sh
alive "$d" sh -c 'trap "" XFSZ; ulimit -f 16; exec "$@"' sh
made=$("$helper" tables "$d/data.db" | wc -l)
report "full-disk-first-start" "ulimit -f 16, empty store ($made of $all tables made)" "yes"
# With room again the schema is completed.
start "$d"
made=$("$helper" tables "$d/data.db" | wc -l)
if [ "$made" -eq "$all" ]; then kept="yes"; else kept="no"; fi
alive="-"
report "full-disk-then-room" "the same store, no limit ($made of $all tables)" "$kept"

# 13. The disk is full with a store on it.
d="$work/full-store"
seeded "$d"
before=$(fingerprint "$d/data.db")
blocks=$(( $(wc -c <"$d/data.db") / 512 ))
# shellcheck disable=SC2016 # expanded by the inner shell
start "$d" sh -c 'trap "" XFSZ; ulimit -f "$0"; exec "$@"' "$blocks"
# shellcheck disable=SC2016
alive "$d" sh -c 'trap "" XFSZ; ulimit -f "$0"; exec "$@"' "$blocks"
report "full-disk-store" "ulimit -f at the store's size" "$(same "$before" "$(fingerprint "$d/data.db")")"

echo
echo "unexpected outcomes: $failures"
[ "$failures" -eq 0 ]
