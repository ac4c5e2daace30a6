#!/bin/sh
# Builds the benchmarks in release mode and prints their ratios.
set -eu
cd "$(dirname "$0")/.."
QUORVEL_EXTRA="bench ${QUORVEL_EXTRA:-}" ./scripts/install-deps.sh
build="${BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target benchmarks >/dev/null
runs="${BENCH_RUNS:-15}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QUORVEL_SMS_OUTBOX="$work/outbox"
mkdir -p "$work/empty" "$work/full"
"$build/bench/bench_seed" "$work/full" 10000
echo "== start-up ($runs runs each, interleaved)"
"$build/bench/bench_startup" "$runs" "$build/bench/bench_floor" "$build/src/app/quorvel" "$work/empty" "$work/full"
