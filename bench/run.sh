#!/bin/sh
# Builds the benchmarks in release mode and prints their ratios against
# their floors, each measured side by side in one run; then the same steps
# counted in instructions under callgrind, which a busy machine does not
# disturb; times are noisy on a shared machine, instruction counts are not (BENCH_CALLGRIND=0 skips that part). BENCH_RUNS sets the rounds.
set -eu
cd "$(dirname "$0")/.."
QUORVEL_EXTRA="bench ${QUORVEL_EXTRA:-}" ./scripts/install-deps.sh
build="${BENCH_BUILD_DIR:-build-bench}"
BUILD_DIR="$build" BUILD_TYPE=Release BUILD_TARGET=benchmarks ./scripts/build.sh >/dev/null
runs="${BENCH_RUNS:-15}"
bin="$build/bench"
app="$build/src/app/quorvel"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Offscreen with the software scene graph; a frame is drawn as soon as it is
# asked for, not after the desktop platform's 5 ms idle delay.
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_QPA_UPDATE_IDLE_TIME=0
export QUORVEL_SMS_OUTBOX="$work/outbox"
unset QUORVEL_DATA_DIR QUORVEL_FIRST_SCREEN_FILE
mkdir -p "$work/empty" "$work/first" "$work/d1k" "$work/full" "$work/d100k" \
    "$work/rows0" "$work/rows100" "$work/rows1k"
# N devices, ROWS rows (100 unless given) in each feature table of device 1,
# 99 PIN codes for device 2.
"$bin/bench_seed" "$work/d1k" 1000
"$bin/bench_seed" "$work/full" 10000
"$bin/bench_seed" "$work/d100k" 100000
for rows in 0 100 1000; do
    "$bin/bench_seed" "$work/rows$(echo $rows | sed 's/000$/k/')" 10 "$rows"
done

echo "== start-up (a cold run each, then $runs rounds in shuffled order)"
"$bin/bench_startup" "$runs" "$bin/bench_floor" "$app" "$work/first" \
    "app, empty store" "$work/empty" \
    "app, 1,000 devices" "$work/d1k" \
    "app, 10,000 devices" "$work/full" \
    "app, 100,000 devices" "$work/d100k"
echo
echo "== pushing a screen, 10,000 devices: warm ($runs rounds in shuffled order)"
"$bin/bench_screens" "$work/full" "$runs"
screens=$("$bin/bench_screens" --list)
# The median of the numbers on stdin.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# First pushes: each screen the first one pushed in a fresh process, on a
# fresh copy of STORE, SAMPLES times; each process then pushes it 3 times
# warm. Medians of the samples' first push, warm push and their ratio.
firsts() {
    rm -rf "$work/samples" && mkdir "$work/samples"
    for i in $(seq "$2"); do
        for screen in $screens; do
            rm -rf "$work/fresh" && cp -r "$1" "$work/fresh"
            "$bin/bench_screens" "$work/fresh" 3 "$screen" | awk -F '\t' '{ print $2, $3, $2 / $3 }' \
                >>"$work/samples/$screen"
        done
    done
    printf '%-30s %9s %9s %8s\n' "first push, fresh process" "first ms" "warm ms" "x warm"
    for screen in $screens; do
        f="$work/samples/$screen"
        printf '%-30s %9.2f %9.2f %8.2f\n' "$screen" "$(cut -d' ' -f1 "$f" | median)" \
            "$(cut -d' ' -f2 "$f" | median)" "$(cut -d' ' -f3 "$f" | median)"
    done
}
samples="${BENCH_FIRST:-5}"
echo
echo "== first push of each screen, 10,000 devices (medians of $samples fresh processes)"
firsts "$work/full" "$samples"
for rows in 0 100 1k; do
    echo
    echo "== pushing a screen, $rows rows in each feature table: warm ($(( (runs + 2) / 3 )) rounds)"
    "$bin/bench_screens" "$work/rows$rows" "$(( (runs + 2) / 3 ))"
    echo
    echo "== first push of each screen, $rows rows in each feature table (medians of 3 fresh processes)"
    firsts "$work/rows$rows" 3
done
echo
echo "== one confirmed command ($runs runs each, interleaved)"
rm -rf "$work/fresh" && cp -r "$work/full" "$work/fresh"
"$bin/bench_command" "$work/fresh" "$((runs * 4))"
echo
echo "== opening the store ($runs runs each, interleaved)"
"$bin/bench_store" "$work/full" "$((runs * 4))"
echo
echo "== a contact card with a long value, read as the picker reads it (time, peak memory)"
for value in "note 256" "note 1024" "photo 1024" "both 1024"; do
    "$bin/bench_vcard" $value "$runs"
done
echo "== searching the registry, 100,000 devices ($runs rounds)"
# A copy: the first search writes the search texts into the store.
rm -rf "$work/search" && cp -r "$work/d100k" "$work/search"
"$bin/bench_search" "$work/search" "$runs"

if [ "${BENCH_CALLGRIND:-1}" = 0 ] || ! command -v valgrind >/dev/null; then
    exit 0
fi

# The dumps a callgrind run left, in the order it wrote them.
dumps() {
    n=1
    while set -- "$work"/cg/out.*."$n" && [ -e "$1" ]; do
        echo "$1"
        n=$((n + 1))
    done
}
# Each dump's name and instructions.
counts() {
    for f in $(dumps); do
        awk '/^desc: Trigger:/ { sub(/^desc: Trigger: (Client Request: )?/, ""); name = $0 }
             /^summary:/ { total = $2 }
             END { printf "%s\t%s\n", name, total }' "$f"
    done
}
# Prints name, instructions and the ratio to the row named floor.
table() {
    awk -F '\t' -v floor="$1" -v title="$2" '
        { name[NR] = $1; ir[NR] = $2; if ($1 == floor) base = $2 }
        END {
            if (!base)
                base = ir[2]
            printf "%-38s %14s %8s\n", title, "instructions", "x floor"
            for (i = 1; i <= NR; ++i)
                printf "%-38s %14.0f %8.2f\n", name[i], ir[i], base ? ir[i] / base : 0
        }'
}
cg="valgrind --tool=callgrind --callgrind-out-file=$work/cg/out.%p"
# The instructions of a callgrind output file.
total() {
    awk '/^summary:/ { print $2 }' "$1"
}
# Start-up: up to the exit call that follows the first frame, with every
# child process traced and counted whole.
startup() {
    label=$1
    shift
    rm -rf "$work/cg" && mkdir "$work/cg"
    "$@" >/dev/null 2>&1
    own=$(counts | head -n 1 | cut -f2)
    main=$(dumps | head -n 1)
    n=0
    kids=0
    for f in "$work"/cg/out.*; do
        case $f in
            "${main%.1}" | "${main%.1}".*) continue ;;
        esac
        n=$((n + 1))
        kids=$((kids + $(total "$f")))
    done
    printf '%s\t%s\t%s\t%s\n' "$label" "$((own + kids))" "$n" "$kids"
}
echo
echo "== instructions (callgrind --trace-children=yes): start-up to the first frame, child processes counted"
first="$cg --trace-children=yes --dump-before=QCoreApplication::exit(int)"
{
    startup "floor (window, stack, one page)" $first "$bin/bench_floor"
    startup "outside floor (3 fields, 3 labels, button)" $first "$bin/bench_floor" --form
    startup "app, empty store" env QUORVEL_DATA_DIR="$work/empty" $first "$app" --quit-after-first-screen
    startup "app, 1,000 devices" env QUORVEL_DATA_DIR="$work/d1k" $first "$app" --quit-after-first-screen
    startup "app, 10,000 devices" env QUORVEL_DATA_DIR="$work/full" $first "$app" --quit-after-first-screen
    startup "app, 100,000 devices" env QUORVEL_DATA_DIR="$work/d100k" $first "$app" --quit-after-first-screen
    rm -f "$work/first"/*
    startup "app, first start (no data.db)" env QUORVEL_DATA_DIR="$work/first" $first "$app" \
        --quit-after-first-screen
} | awk -F '\t' -v floor="outside floor (3 fields, 3 labels, button)" '
    { name[NR] = $1; ir[NR] = $2; kids[NR] = $3; kidIr[NR] = $4; if ($1 == floor) base = $2 }
    END {
        printf "%-44s %14s %8s %9s %14s\n", "start-up", "instructions", "x floor", "children", "in children"
        for (i = 1; i <= NR; ++i)
            printf "%-44s %14.0f %8.2f %9d %14.0f\n", name[i], ir[i], base ? ir[i] / base : 0, kids[i], kidIr[i]
    }'

echo
echo "== instructions (callgrind): a key press in the registry's search to the list's frame, 100,000 devices"
rm -rf "$work/cg" "$work/search" && mkdir "$work/cg" && cp -r "$work/d100k" "$work/search"
$cg "$bin/bench_search" "$work/search" 1 >/dev/null 2>&1
counts | sed -n 's|^search/||p' | table '"zz": none found' "key press"

echo
echo "== instructions (callgrind): first push of each screen in a fresh process on a fresh store, 10,000 devices"
printf '%-30s %14s %14s %8s\n' "screen" "first push" "warm push" "x warm"
for screen in $screens; do
    rm -rf "$work/cg" "$work/fresh" && mkdir "$work/cg" && cp -r "$work/full" "$work/fresh"
    $cg "$bin/bench_screens" "$work/fresh" 1 "$screen" >/dev/null 2>&1
    counts | awk -F '\t' -v s="$screen" '
        $1 ~ "^first/" { f = $2 } $1 ~ "^warm/" { w = $2 }
        END { printf "%-30s %14.0f %14.0f %8.2f\n", s, f, w, w ? f / w : 0 }'
done

for bench in screens command store; do
    rm -rf "$work/cg" "$work/fresh" && mkdir "$work/cg" && cp -r "$work/full" "$work/fresh"
    $cg "$bin/bench_$bench" "$work/fresh" 1 >/dev/null 2>&1
    case $bench in
        screens) floor="empty page (floor)" ;;
        command) floor="raw sqlite3 insert + count + page" ;;
        store) floor="raw sqlite3 open + 1 statement" ;;
    esac
    echo
    echo "== instructions (callgrind): $bench"
    # Only the measured steps ("group/step"), not the set-up or the exit.
    counts | sed -n 's|^[a-z]*/||p' | table "$floor" "$bench"
done
