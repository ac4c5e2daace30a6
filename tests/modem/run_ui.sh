#!/bin/sh
# Runs a Qt Quick test file with the modem service stand-in on a bus of its
# own, named as the system bus: run_ui.sh TST_UI FILE.qml. Skips (exit 77)
# without dbus-daemon or python3-dbus.
set -eu
tst_ui="$1"
qml="$2"
here=$(dirname "$0")
command -v dbus-daemon >/dev/null 2>&1 || { echo "SKIP: dbus-daemon is not installed"; exit 77; }
/usr/bin/python3 -c "import dbus, gi" 2>/dev/null || { echo "SKIP: python3-dbus is not installed"; exit 77; }
dir=$(mktemp -d)
cleanup() {
    [ -f "$dir/standin.pid" ] && kill "$(cat "$dir/standin.pid")" 2>/dev/null || true
    [ -f "$dir/bus.pid" ] && kill "$(cat "$dir/bus.pid")" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:dir=$dir</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>
CONF
dbus-daemon --config-file="$dir/bus.conf" --fork --print-address=3 --print-pid=4 3>"$dir/address" 4>"$dir/bus.pid"
DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$dir/address")
export DBUS_SYSTEM_BUS_ADDRESS
/usr/bin/python3 "$here/modem_standin.py" >"$dir/standin.log" 2>&1 &
echo $! >"$dir/standin.pid"
i=0
until grep -q ready "$dir/standin.log"; do
    i=$((i + 1)); [ $i -lt 200 ] || { cat "$dir/standin.log"; echo "the stand-in did not start"; exit 1; }
    sleep 0.1
done
"$tst_ui" -input "$qml"
