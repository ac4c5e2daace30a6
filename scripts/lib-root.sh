# shellcheck shell=bash disable=SC2016,SC2154
# Sourced by the package proofs: a minimal Debian 12 root made once with
# debootstrap and kept as a tarball, and a way to run commands in a copy of it.
# Set before sourcing: arch (amd64|arm64); foreign=1 for an arm64 root on amd64.

qemu=/usr/bin/qemu-aarch64-static
# ELF magic and mask of an aarch64 executable. F: the kernel opens qemu now,
# so it need not exist inside the root.
binfmt=':qemu-aarch64:M::\x7f\x45\x4c\x46\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00:\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'$qemu':F'

# Runs a command in ROOT inside a new user and mount namespace that maps
# uids and gids 0-65535 onto themselves. binfmt_misc is per user namespace,
# so the qemu registration ends with the command and nothing stays mounted.
# With ROOT_ARCHIVES=DIR (native roots only), DIR is apt's package cache inside.
in_root() {
    local root=$1; shift
    # A root of this machine's architecture needs no qemu, so no user namespace
    # (which a chroot, such as a fresh CI root, may not create): a mount
    # namespace is enough.
    if [ "$foreign" = 0 ]; then
        # Inside a chroot "/" is no mount point and cannot be made private;
        # there the root's own tree is made private before anything is
        # mounted into it.
        local propagation=private
        unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
        unshare --mount --propagation "$propagation" -- bash -c '
            set -e; r=$1 archives=$2; shift 2
            mount --bind "$r" "$r"; mount --make-rprivate "$r"
            mount --rbind /proc "$r/proc"; mount --rbind /sys "$r/sys"; mount --rbind /dev "$r/dev"
            mount -t tmpfs tmp "$r/tmp"
            [ -z "$archives" ] || mount --bind "$archives" "$r/var/cache/apt/archives"
            exec chroot "$r" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
        ' bash "$root" "${ROOT_ARCHIVES:-}" "$@"
        return
    fi
    local sync; sync=$(mktemp -d)
    mkfifo "$sync/go"
    unshare --user --mount --propagation private -- \
        sh -c 'read -r _ < "$0"; exec "$@"' "$sync/go" \
        bash -c '
            set -e; r=$1 foreign=$2 binfmt=$3; shift 3
            if [ "$foreign" = 1 ]; then
                mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
                printf "%s" "$binfmt" > /proc/sys/fs/binfmt_misc/register
            fi
            mount --rbind /proc "$r/proc"; mount --rbind /sys "$r/sys"; mount --rbind /dev "$r/dev"
            mount -t tmpfs tmp "$r/tmp"
            exec chroot "$r" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
        ' bash "$root" "$foreign" "$binfmt" "$@" &
    local pid=$! self; self=$(readlink /proc/self/ns/user)
    while [ "$(readlink "/proc/$pid/ns/user" 2>/dev/null || echo "$self")" = "$self" ]; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "0 0 65536" > "/proc/$pid/uid_map"
    echo "0 0 65536" > "/proc/$pid/gid_map"
    echo go > "$sync/go"
    local rc=0; wait "$pid" || rc=$?
    rm -rf "$sync"
    return $rc
}

# Makes CACHE/bookworm-<arch>-minbase.tar unless it is there; prints its path.
base_root() {
    local cache=$1 base=$1/bookworm-$arch-minbase.tar
    mkdir -p "$cache"
    if [ ! -s "$base" ]; then
        local mirror tmpb
        mirror=$(grep -h -m1 -E '^(URIs:|deb )' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null \
                 | grep -m1 debian | awk '{print $2}' || true)
        [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
        tmpb=$(mktemp -d /var/tmp/quorvel-base.XXXXXX)
        echo "making the $arch base root from $mirror (once; log in $cache/debootstrap.log)" >&2
        if [ "$foreign" = 1 ]; then
            debootstrap --arch="$arch" --foreign --variant=minbase bookworm "$tmpb/root" "$mirror" >"$cache/debootstrap.log" 2>&1 \
                && in_root "$tmpb/root" env container=lxc /debootstrap/debootstrap --second-stage >>"$cache/debootstrap.log" 2>&1
        else
            debootstrap --variant=minbase bookworm "$tmpb/root" "$mirror" >"$cache/debootstrap.log" 2>&1
        fi || { echo "debootstrap failed, see $cache/debootstrap.log" >&2; rm -rf "$tmpb"; return 2; }
        tar -C "$tmpb/root" -cf "$base.part" . && mv "$base.part" "$base"
        rm -rf "$tmpb"
    fi
    echo "$base"
}
