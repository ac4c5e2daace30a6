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
    # Debian's Qt is no cross build of its own, so it does not look for the
    # translation tools (lupdate, lrelease) among the host's packages unaided.
    args="-DCMAKE_TOOLCHAIN_FILE=$root/cmake/aarch64-linux-gnu.cmake -DVFORMAT_LIB=$lib
        -DQT_ADDITIONAL_HOST_PACKAGES_PREFIX_PATH=/usr/lib/$(dpkg-architecture -qDEB_BUILD_MULTIARCH)/cmake"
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
cross=""
[ "$arch" != "$host" ] && cross=aarch64-linux-gnu-
# The package needs only the app: skip building the tests before installing.
if [ -n "$from" ]; then
    cmake -S . -B "$from" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
else
    # Debian's compiler and linker flags with all hardening (bindnow too).
    flag() { DEB_HOST_ARCH=$arch DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
    # shellcheck disable=SC2086
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$(flag CXXFLAGS) $(flag CPPFLAGS)" -DCMAKE_C_FLAGS="$(flag CFLAGS) $(flag CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(flag LDFLAGS)" \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON $args ${CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$source_build" --target quorvel quorvel_manpage -j"${JOBS:-$(nproc)}"
(cd "$source_build" && ctest -R '^packaging_' --output-on-failure)

# shellcheck disable=SC1090,SC1091
. "$source_build/packaging/package.env"   # version, arch
pkg=$root/$build/pkg
rm -rf "$pkg" "$build"/quorvel_*.deb "$build"/quorvel-dbgsym_*.deb
umask 022
DESTDIR=$pkg/quorvel cmake --install "$source_build" --prefix /usr >/dev/null

# The debug information goes to quorvel-dbgsym, found by the binary's build ID.
bin=$pkg/quorvel/usr/bin/quorvel
buildid=$(readelf -n "$bin" | sed -n 's/^ *Build ID: *//p')
[ -n "$buildid" ] || { echo "package: $bin has no build ID" >&2; exit 1; }
debug=$pkg/quorvel-dbgsym/usr/lib/debug/.build-id/$(echo "$buildid" | cut -c1-2)
mkdir -p "$debug" "$pkg/quorvel-dbgsym/usr/share/doc"
debugfile=$debug/$(echo "$buildid" | cut -c3-).debug
"${cross}objcopy" --only-keep-debug --compress-debug-sections "$bin" "$debugfile"
chmod 644 "$debugfile"
"${cross}strip" --remove-section=.comment --remove-section=.note "$bin"
"${cross}objcopy" --add-gnu-debuglink "$debugfile" "$bin"
ln -s quorvel "$pkg/quorvel-dbgsym/usr/share/doc/quorvel-dbgsym"

# dpkg-shlibdeps wants to run in a source tree.
mkdir -p "$pkg/src/debian"
touch "$pkg/src/debian/control"
shlibs=$(cd "$pkg/src" && DEB_HOST_ARCH=$arch dpkg-shlibdeps -O "$bin" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "package: dpkg-shlibdeps found nothing" >&2; exit 1; }

for p in quorvel quorvel-dbgsym; do
    dir=$pkg/$p
    mkdir -p "$dir/DEBIAN"
    (cd "$dir" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$dir/DEBIAN/md5sums"
    control=$source_build/packaging/control
    [ "$p" = quorvel-dbgsym ] && control=$source_build/packaging/control-dbgsym
    sed -e "s|@SHLIBS@|$shlibs|" -e "s|@SIZE@|$(du -sk --exclude=DEBIAN "$dir" | cut -f1)|" \
        -e "s|@BUILDID@|$buildid|" "$control" > "$dir/DEBIAN/control"
    dpkg-deb --root-owner-group -Zxz --build "$dir" "$build/${p}_${version}_$arch.deb" >/dev/null
done
deb=$build/quorvel_${version}_$arch.deb
dpkg-deb -f "$deb" Package Version Architecture Depends Built-Using
echo "package: $deb (and its debug symbols, $build/quorvel-dbgsym_${version}_$arch.deb)"

# Errors and warnings fail, unless packaging/lintian-overrides explains them.
rc=0
out=$(lintian --fail-on error,warning --display-level ">=warning" --info --color never \
    "$deb" "$build/quorvel-dbgsym_${version}_$arch.deb" 2>&1) || rc=$?
printf '%s\n' "$out" | grep -v "running with root privileges" || true
[ "$rc" = 0 ] || { echo "package: lintian found errors or unexplained warnings" >&2; exit 1; }
echo "package: lintian passed"
