#!/bin/sh
# Installs the Debian packages that the build and the tests need, only those
# that are missing. Run as root on Debian 12.
set -eu

packages="cmake ninja-build g++ pkg-config
qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev libqt6sql6-sqlite libgl-dev
qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
qml6-module-qttest qml6-module-qtqml qml6-module-qtqml-models libvformat-dev libsodium-dev sqlite3
qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
libqrcodegencpp-dev libsqlite3-dev xdg-utils fonts-dejavu-core fonts-noto-color-emoji
qt6-l10n-tools qt6-tools-dev python3"

# Extra groups: QUORVEL_EXTRA="test sanitize fuzz bench gui package prove" adds what those runs
# need (package-arm64 needs the arm64 architecture added to dpkg first).
for extra in ${QUORVEL_EXTRA:-}; do
    case "$extra" in
        sanitize|fuzz) packages="$packages clang libclang-rt-14-dev" ;;
        bench) packages="$packages valgrind time" ;;
        gui) packages="$packages xvfb xauth xdotool imagemagick" ;;
        test) packages="$packages zbar-tools dbus-daemon evolution-data-server
            xvfb xdotool at-spi2-core python3-pyatspi strace python3-dbusmock" ;;
        package) packages="$packages ninja-build dpkg-dev file desktop-file-utils appstream help2man lintian" ;;
        package-arm64) packages="$packages crossbuild-essential-arm64 qemu-user-static qt6-base-dev:arm64
            qt6-declarative-dev:arm64 qt6-svg-dev:arm64 libgl-dev:arm64 libsodium-dev:arm64
            libqrcodegencpp-dev:arm64 libsqlite3-dev:arm64" ;;
        prove) packages="$packages debootstrap" ;;
        prove-arm64) packages="$packages debootstrap qemu-user-static" ;;
    esac
done

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    echo "install-deps: everything needed is installed"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages:$missing" >&2
    echo "install-deps: run this script as root to install them" >&2
    exit 1
fi

echo "install-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
# shellcheck disable=SC2086
apt-get install -y -q --no-install-recommends $missing
