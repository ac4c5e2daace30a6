#!/bin/bash
# In a root with one SMS app: installs the package, puts a recorder of its
# arguments in place of the program the sms: handler starts, and drives the
# app as an ordinary user (clients_check.py).
#   clients.sh <client>
set -eu
client=$1
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q --no-install-recommends /srv/quorvel_*.deb > /srv/apt.log 2>&1 \
    || { tail -30 /srv/apt.log; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' quorvel) with" \
     "$(dpkg-query -W -f='${Package} ${Version}' "$client")"
desktop=$(xdg-mime query default x-scheme-handler/sms)
entry=$(find /usr/share/applications -name "$desktop" | head -n1)
[ -n "$entry" ] || { echo "FAIL: no sms: handler registered ('$desktop')"; exit 1; }
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n1)
# shellcheck disable=SC2086
prog=$(set -- $exec_line; command -v "$1")
echo "sms: handler: $desktop, Exec=$exec_line"
dpkg-divert --quiet --local --rename --add "$prog"
cat > "$prog" <<'REC'
#!/bin/sh
printf '%s\0' "$0" "$@" > "${CLIENT_ARGV:?}.part" && mv "$CLIENT_ARGV.part" "$CLIENT_ARGV"
REC
chmod 755 "$prog"
useradd -m installer
# The recorder's output, in a directory of this run's own (it inherits the
# app's environment through the launcher).
argv_dir=$(mktemp -d)
chown installer "$argv_dir"
setpriv --reuid=installer --regid=installer --init-groups \
    env HOME=/home/installer CLIENT_ARGV="$argv_dir/argv" A11Y_SCRIPT=/srv/clients_check.py A11Y_CLIENT="$client" \
    timeout 300 sh /srv/a11y/run_a11y.sh /usr/bin/quorvel
