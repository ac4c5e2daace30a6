#!/usr/bin/env bash
# Installs the built package with apt into a brand-new minimal Debian 12 root
# and starts the installed app there offscreen, as an ordinary user: it must
# reach its first screen and create data.db owner-only. arm64 runs under
# qemu-user-static, registered for this run only.
#   scripts/prove-package.sh [amd64|arm64]     (after scripts/package.sh; as root)
# The base root is made once with debootstrap and kept as a tarball in
# $QUORVEL_ROOT_CACHE (default build-pkg-<arch>/).
set -euo pipefail
cd "$(dirname "$0")/.."
host=$(dpkg --print-architecture)
arch=${1:-$host}
case "$arch" in amd64|arm64) ;; *) echo "prove-package: unknown architecture '$arch'" >&2; exit 2 ;; esac
[ "$(id -u)" = 0 ] || { echo "prove-package: run as root" >&2; exit 2; }
deb=$(ls build-pkg-"$arch"/quorvel_*_"$arch".deb 2>/dev/null | tail -n1 || true)
[ -n "$deb" ] || { echo "prove-package: no package; run scripts/package.sh $arch first" >&2; exit 2; }

foreign=0
if [ "$arch" != "$host" ]; then
    foreign=1
    QUORVEL_EXTRA=prove-$arch ./scripts/install-deps.sh
else
    QUORVEL_EXTRA=prove ./scripts/install-deps.sh
fi
# shellcheck source=scripts/lib-root.sh
. scripts/lib-root.sh
base=$(base_root "${QUORVEL_ROOT_CACHE:-build-pkg-$arch}")

work=$(mktemp -d /var/tmp/quorvel-prove.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/root"
tar -C "$work/root" -xf "$base"
cp /etc/resolv.conf "$work/root/etc/resolv.conf"
cp "$deb" "$work/root/srv/"
# strace cannot trace under qemu-user: only a root of this machine's architecture.
[ "$foreign" = 0 ] && cp tests/packaging/startup-spawns-nothing.sh "$work/root/srv/"
# The same package as the next commit would version it: apt must upgrade to it.
if git rev-parse --git-dir >/dev/null 2>&1; then
    git clone -q --shared --no-checkout . "$work/next"
    git -C "$work/next" checkout -q HEAD -- VERSION
    git -C "$work/next" -c user.name=prove -c user.email=prove@prove.invalid \
        commit -q --allow-empty -m next
    next=$(cmake -DSOURCE_DIR="$work/next" -P cmake/Version.cmake 2>&1)
    dpkg-deb -R "$deb" "$work/next/deb"
    sed -i "s/^Version: .*/Version: $next/" "$work/next/deb/DEBIAN/control"
    dpkg-deb --root-owner-group -Zxz --build "$work/next/deb" "$work/root/srv/next.deb" >/dev/null
    echo "$next" > "$work/root/srv/next.version"
fi
# The first line of the German --help, as the translation file has it.
python3 - i18n/quorvel_de.ts > "$work/root/srv/help-de.line" <<'PY'
import sys, xml.etree.ElementTree as ET
for m in ET.parse(sys.argv[1]).iter("message"):
    t = m.find("translation")
    if m.findtext("source", "").startswith("Configures an SMS-controlled") and t.get("type") is None:
        print(t.text.split("\n")[0])
PY
[ -s "$work/root/srv/help-de.line" ] || { echo "prove-package: no German help text in i18n/quorvel_de.ts" >&2; exit 1; }
cat > "$work/root/srv/prove.sh" <<'INNER'
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null
# Without recommends: what Depends names must be enough to start.
apt-get install -y -q --no-install-recommends /srv/quorvel_*.deb > /srv/apt.log 2>&1 \
    || { tail -30 /srv/apt.log; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version} ${Architecture}' quorvel)," \
     "$(grep -c '^Setting up' /srv/apt.log) packages set up"
for f in /usr/bin/quorvel /usr/share/applications/org.example.Quorvel.desktop \
         /usr/share/metainfo/org.example.Quorvel.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/org.example.Quorvel.svg /usr/share/doc/quorvel/copyright \
         /usr/share/doc/quorvel/changelog.gz /usr/share/man/man1/quorvel.1.gz; do
    [ -r "$f" ] || { echo "missing: $f"; exit 1; }
done
useradd -m installer
as_installer() { setpriv --reuid=installer --regid=installer --init-groups env HOME=/home/installer "$@"; }
# Starts the app to its first screen with data in DIR; prints that screen's name.
first_screen() {   # DIR [VAR=VALUE...]
    dir=$1; shift
    as_installer QT_QPA_PLATFORM=offscreen QUORVEL_DATA_DIR="$dir" QUORVEL_FIRST_SCREEN_FILE="$dir.first" "$@" \
        timeout 600 quorvel --quit-after-first-screen
    cat "$dir.first"
}
# The app makes its data directories itself, inside one of this run's own.
work=$(mktemp -d)
chown installer "$work"
data=$work/data
screen=$(first_screen "$data")
mode=$(stat -c %a $data/data.db)
echo "first screen: $screen; data.db mode $mode; data dir mode $(stat -c %a $data)"
[ "$screen" = MainView ] && [ "$mode" = 600 ]
# In German, from the translations inside the binary: nothing more to install.
screen=$(first_screen "$work/data-de" LANGUAGE=de)
echo "first screen with LANGUAGE=de: $screen"
[ "$screen" = MainView ]
line=$(cat /srv/help-de.line)
as_installer LANG=de_DE.UTF-8 quorvel --help 2>/dev/null | grep -qxF "$line" \
    || { echo "--help with LANG=de_DE.UTF-8 lacks: $line"; exit 1; }
echo "--help with LANG=de_DE.UTF-8: $line"
if [ -f /srv/next.deb ]; then
    old=$(dpkg-query -W -f='${Version}' quorvel)
    apt-get install -y -q --no-install-recommends /srv/next.deb > /srv/apt-next.log 2>&1 \
        || { tail -30 /srv/apt-next.log; exit 1; }
    now=$(dpkg-query -W -f='${Version}' quorvel)
    echo "upgrade: $old -> $now"
    [ "$now" = "$(cat /srv/next.version)" ] || { echo "not upgraded"; tail /srv/apt-next.log; exit 1; }
fi
# The installed app starts without running any other program.
if [ -f /srv/startup-spawns-nothing.sh ]; then
    apt-get install -y -q --no-install-recommends strace > /srv/apt-strace.log 2>&1 \
        || { tail -30 /srv/apt-strace.log; exit 1; }
    as_installer sh /srv/startup-spawns-nothing.sh /usr/bin/quorvel
fi
INNER
echo "prove-package: $deb in a new Debian 12 $arch root"
start=$(date +%s)
rc=0
in_root "$work/root" sh /srv/prove.sh </dev/null || rc=$?
echo "prove-package: $([ $rc = 0 ] && echo passed || echo FAILED) after $(( $(date +%s) - start )) s"
exit $rc
