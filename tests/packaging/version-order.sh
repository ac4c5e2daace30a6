#!/bin/sh
# The package version of a later commit sorts newer (so apt upgrades), a new
# tag sorts above every build before it, and a tree without git has the
# VERSION file's version.
#   version-order.sh <cmake/Version.cmake>
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version() { cmake -DSOURCE_DIR="$1" -P "$script" 2>&1; }
newer() {
    dpkg --compare-versions "$2" gt "$1" || { echo "FAIL: $2 does not sort after $1"; exit 1; }
}
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@t.invalid GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@t.invalid
repo=$work/repo
git init -q "$repo"
echo 0.1.0 > "$repo/VERSION"
git -C "$repo" add VERSION
git -C "$repo" commit -qm one
first=$(version "$repo")
git -C "$repo" commit -q --allow-empty -m two
second=$(version "$repo")
newer "$first" "$second"
git -C "$repo" tag v0.2.0
tagged=$(version "$repo")
newer "$second" "$tagged"
git -C "$repo" commit -q --allow-empty -m three
newer "$tagged" "$(version "$repo")"
mkdir "$work/tarball"
cp "$repo/VERSION" "$work/tarball/"
[ "$(version "$work/tarball")" = 0.1.0 ] || { echo "FAIL: tarball version $(version "$work/tarball")"; exit 1; }
echo "versions: $first < $second < $tagged"
