#!/bin/sh
# Installs what is missing, builds, and runs every test offscreen under CTest;
# then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of each fuzz target over its corpus.
#   QUORVEL_SANITIZE=0  skip the sanitizer suite
#   QUORVEL_FUZZ=0      skip the fuzz runs
#   FUZZ_SECONDS=N      seconds per fuzz target (default 15)
#   QUORVEL_PACKAGES=0  skip the package proof at the end (it runs as root)
# With --packages [amd64|arm64|all] it instead builds the Debian package(s)
# and proves each installs with apt on a brand-new Debian 12 root and starts
# to its first screen (arm64 under qemu); with --packages clients it builds
# the amd64 package and sends a command to each SMS app of Debian 12 (Chatty,
# Spacebar, KDE Connect), each in a root of its own.
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--packages" ] && [ "${2:-}" = clients ]; then
    echo "== package amd64"
    ./scripts/package.sh amd64
    echo "== the package with each SMS app on a new Debian 12"
    ./scripts/prove-clients.sh
    exit 0
fi
if [ "${1:-}" = "--packages" ]; then
    archs=${2:-amd64}
    [ "$archs" = all ] && archs="amd64 arm64"
    for arch in $archs; do
        echo "== package $arch"
        ./scripts/package.sh "$arch"
        echo "== install and start the $arch package on a new Debian 12"
        ./scripts/prove-package.sh "$arch"
    done
    echo "== packages proved: $archs"
    exit 0
fi

sanitize="${QUORVEL_SANITIZE:-1}"
fuzz="${QUORVEL_FUZZ:-1}"
extra="test"
[ "$sanitize" = 1 ] && extra="$extra sanitize"
[ "$fuzz" = 1 ] && extra="$extra fuzz"
QUORVEL_EXTRA="$extra ${QUORVEL_EXTRA:-}" ./scripts/install-deps.sh

jobs=$(nproc)
[ "$jobs" -lt 4 ] && jobs=4   # UI tests mostly wait on the event loop
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
BUILD_TYPE="${BUILD_TYPE:-Debug}" ./scripts/build.sh
echo "== qmllint"
# qmllint reports warnings without always failing: any "Warning:" fails the run.
lint=$(cmake --build "${BUILD_DIR:-build}" --target all_qmllint 2>&1) || true
if printf '%s\n' "$lint" | grep -qE "^(Warning|Error):"; then
    printf '%s\n' "$lint" | grep -v "^\[[0-9]*/[0-9]*\]"
    echo "qmllint: fix the warnings above"
    exit 1
fi
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j"$jobs" ${CTEST_ARGS:-})

if [ "$sanitize" = 1 ]; then
    echo "== the same suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    BUILD_DIR=build-asan BUILD_TYPE=Debug CMAKE_ARGS="-DQUORVEL_SANITIZE=ON" ./scripts/build.sh
    (cd build-asan && \
        ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --output-on-failure -j"$jobs" ${CTEST_ARGS:-})
fi

if [ "$fuzz" = 1 ]; then
    echo "== fuzz targets, ${FUZZ_SECONDS:-15} s each"
    CC=clang CXX=clang++ BUILD_DIR=build-fuzz BUILD_TYPE=RelWithDebInfo CMAKE_ARGS="-DQUORVEL_FUZZ=ON" ./scripts/build.sh
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for target in stored_datetime vcard backup; do
        mkdir -p "$work/$target"
        cp tests/fuzz/corpus/$target/* "$work/$target/"
        build-fuzz/tests/fuzz/fuzz_$target -max_total_time="${FUZZ_SECONDS:-15}" \
            -dict=tests/fuzz/dict_$target.txt -artifact_prefix="$work/" -print_final_stats=1 \
            "$work/$target" 2>"$work/$target.log" \
            || { tail -40 "$work/$target.log"; exit 1; }
        grep -E "^stat::number_of_executed_units" "$work/$target.log" | sed "s/^/fuzz_$target: /"
    done
fi
# The package of this build, installed with apt on a brand-new Debian 12 root
# and started there (needs root and user namespaces; QUORVEL_PACKAGES=0 skips).
if [ "${QUORVEL_PACKAGES:-1}" = 1 ] && [ "$(id -u)" = 0 ]; then
    echo "== the Debian package of this build (lintian), then on a new Debian 12"
    PACKAGE_FROM="${BUILD_DIR:-build}" ./scripts/package.sh
    if unshare --mount true 2>/dev/null; then
        ./scripts/prove-package.sh
    else
        echo "skipped: this machine cannot make a mount namespace for the new root"
    fi
fi
echo "== all tests passed"
