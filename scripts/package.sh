#!/bin/sh
# Builds the Debian package of the app into build-pkg-<arch>/, installing what
# the build needs (as root). arm64 is cross-built on an amd64 host.
#   scripts/package.sh [amd64|arm64]        (default: this machine's architecture)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
host=$(dpkg --print-architecture)
arch=${1:-$host}
build=build-pkg-$arch
args=""

case "$arch" in
    amd64|arm64) ;;
    *) echo "package: unknown architecture '$arch' (amd64 or arm64)" >&2; exit 2 ;;
esac

if [ "$arch" = "$host" ]; then
    QUORVEL_EXTRA=package ./scripts/install-deps.sh
elif [ "$arch" = arm64 ] && [ "$host" = amd64 ]; then
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        [ "$(id -u)" -eq 0 ] || { echo "package: run as root to add the arm64 architecture" >&2; exit 1; }
        dpkg --add-architecture arm64
        apt-get update -q
    fi
    QUORVEL_EXTRA="package package-arm64" ./scripts/install-deps.sh
    # libvformat-dev cannot be installed for two architectures at once; its
    # arm64 static library is unpacked beside the build instead.
    vformat=$root/$build/vformat
    lib=$vformat/usr/lib/aarch64-linux-gnu/libvformat.a
    if [ ! -f "$lib" ]; then
        mkdir -p "$vformat"
        (cd "$vformat" && apt-get download -q -o APT::Sandbox::User=root libvformat-dev:arm64 && dpkg-deb -x libvformat-dev_*_arm64.deb .)
    fi
    args="-DCMAKE_TOOLCHAIN_FILE=$root/cmake/aarch64-linux-gnu.cmake -DVFORMAT_LIB=$lib"
else
    echo "package: cannot build $arch on $host" >&2
    exit 2
fi

# PACKAGE_FROM=DIR packs the app of an existing build of this machine's
# architecture (the test run's), instead of building a release of its own.
from=${PACKAGE_FROM:-}
if [ -n "$from" ] && [ "$arch" != "$host" ]; then
    echo "package: PACKAGE_FROM packs only this machine's architecture" >&2
    exit 2
fi
source_build=${from:-$build}
# The package needs only the app: skip building the tests before installing.
if [ -n "$from" ]; then
    cmake -S . -B "$from" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
else
    # shellcheck disable=SC2086
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON $args ${CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$source_build" --target quorvel -j"${JOBS:-$(nproc)}"
(cd "$source_build" && ctest -R '^packaging_' --output-on-failure)
mkdir -p "$build"
rm -f "$build"/quorvel_*.deb
(cd "$source_build" && cpack -G DEB -B "$root/$build")
deb=$(ls "$build"/quorvel_*_"$arch".deb)
dpkg-deb -f "$deb" Package Version Architecture Depends
echo "package: $deb"
