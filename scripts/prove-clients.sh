#!/usr/bin/env bash
# Installs the built package next to each SMS app of Debian 12 (Chatty,
# Spacebar, KDE Connect) in a fresh root, starts it in a virtual display,
# sends one command through the accessibility interface and checks what the
# SMS app was started with, byte for byte.
#   scripts/prove-clients.sh [client...]    (after scripts/package.sh; as root)
# One root per client, with the app's dependencies and the test tools, is made
# once and kept as a tarball in $QUORVEL_ROOT_CACHE/clients (default
# build-pkg-<arch>/clients), with apt's downloads beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=$(dpkg --print-architecture)
foreign=0
[ "$(id -u)" = 0 ] || { echo "prove-clients: run as root" >&2; exit 2; }
deb=$(ls build-pkg-"$arch"/quorvel_*_"$arch".deb 2>/dev/null | tail -n1 || true)
[ -n "$deb" ] || { echo "prove-clients: no package; run scripts/package.sh first" >&2; exit 2; }
clients=${*:-chatty spacebar kdeconnect}
QUORVEL_EXTRA=prove ./scripts/install-deps.sh
# shellcheck source=scripts/lib-root.sh
. scripts/lib-root.sh

cache=${QUORVEL_ROOT_CACHE:-build-pkg-$arch}
base=$(base_root "$cache")
mkdir -p "$cache/clients/archives/partial"
ROOT_ARCHIVES=$(realpath "$cache/clients/archives")
export ROOT_ARCHIVES
# What drives the app: a virtual display, the accessibility bus, and a
# clipboard reader.
tools="xvfb xdotool dbus at-spi2-core python3-pyatspi xclip"

work=$(mktemp -d /var/tmp/quorvel-clients.XXXXXX)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)
failed=""
for client in $clients; do
    tarball=$cache/clients/root-$client.tar
    if [ ! -s "$tarball" ]; then
        echo "prove-clients: making the $client root (once; log in $cache/clients/$client.log)"
        rm -rf "$work/root"; mkdir "$work/root"
        tar -C "$work/root" -xf "$base"
        cp /etc/resolv.conf "$work/root/etc/resolv.conf"
        cp "$deb" "$work/root/srv/"
        # The app's dependencies stay in the root; the app itself goes again.
        in_root "$work/root" sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends /srv/quorvel_*.deb $tools $client \
            && dpkg -r quorvel && rm /srv/quorvel_*.deb" > "$cache/clients/$client.log" 2>&1 \
            || { tail -20 "$cache/clients/$client.log"; exit 1; }
        tar -C "$work/root" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    fi
    rm -rf "$work/root"; mkdir "$work/root"
    tar -C "$work/root" -xf "$tarball"
    cp "$deb" "$work/root/srv/"
    mkdir -p "$work/root/srv/a11y"
    cp tests/a11y/a11y_check.py tests/a11y/run_a11y.sh "$work/root/srv/a11y/"
    cp tests/packaging/clients.sh tests/packaging/clients_check.py "$work/root/srv/"
    echo "== $client"
    in_root "$work/root" bash /srv/clients.sh "$client" </dev/null || failed="$failed $client"
done
echo "prove-clients: $([ -z "$failed" ] && echo passed || echo "FAILED:$failed") after $(( $(date +%s) - start )) s"
[ -z "$failed" ]
