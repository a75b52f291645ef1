#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree, checks it with lintian and
# looks at what it holds, and runs the unpacked program as a user would under
# Xvfb: it opens, its help command finds the help file in the program's own
# directory, and its end command ends it with status 0. Then the package's own
# tests (debian/tests) run with autopkgtest against the package installed on
# this machine, and piuparts installs and purges it in a clean system of the
# release this machine runs.
# Usage: package_test.sh SOURCE_DIR CACHE_DIR (where piuparts keeps its base system)
set -euo pipefail
source=$1
cache=$2
work=$(mktemp -d)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
# Set while the package may be installed on this machine by this test.
installed_here=false
purge_movra() {
    $sudo apt-get -o DPkg::Lock::Timeout=600 -y -q purge movra > "$work/purge.log" 2>&1 && [ ! -e /usr/lib/games/movra ] ||
        { cat "$work/purge.log"; echo "movra is not purged again"; return 1; }
    installed_here=false
}
cleanup() {
    ! $installed_here || purge_movra || true
    rm -rf "$work"
}
trap cleanup EXIT

# dpkg-buildpackage writes its results beside the tree, so the copy gets a
# folder of its own; builds and the web tests' modules stay behind. The suite
# runs elsewhere, so the package build skips it.
mkdir "$work/movra"
tar -C "$source" --exclude=./build --exclude='./obj-*' --exclude=./.git --exclude=node_modules -cf - . |
    tar -C "$work/movra" -xf -
(cd "$work/movra" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b) > "$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; exit 1; }
# Debian 13's lintian reports that same missing homepage as a failed metainfo
# validation, a tag that Debian 12's does not know; the validation above
# still fails on anything else.
suppress=()
! lintian-explain-tags appstream-metadata-validation-failed 2>/dev/null | grep -q . ||
    suppress=(--suppress-tags appstream-metadata-validation-failed)
lintian --fail-on error,warning "${suppress[@]}" "$work"/movra_1.00_amd64.changes
[ -f "$work/movra-dbgsym_1.00_amd64.deb" ] || { echo "no -dbgsym package"; exit 1; }

deb=$work/movra_1.00_amd64.deb
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no computed Qt dependency"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
for file in lib/games/movra/movra lib/games/movra/Movra.hlp games/movra-replay \
            share/man/man6/movra.6.gz share/man/man6/movra-replay.6.gz \
            share/applications/movra.desktop share/metainfo/io.github.movra.Movra.metainfo.xml \
            libexec/xscreensaver/movra share/xscreensaver/config/movra.xml; do
    [ -f "$root/$file" ] || { echo "missing $file"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/movra.png" ] || { echo "missing $size px icon"; exit 1; }
done
[ "$(readlink "$root/games/movra")" = ../lib/games/movra/movra ] || { echo "games/movra is not the relative link"; exit 1; }

# The desktop entry and the AppStream file as built, with their translations.
desktop-file-validate "$root/share/applications/movra.desktop"
grep -qx 'GenericName\[de\]=Wellenteich' "$root/share/applications/movra.desktop" || { echo "no German desktop entry"; exit 1; }
# AppStream 1.0 (Debian 13) warns when no homepage is named, and a warning
# fails the validation. Movra has no web site of its own to name, so that one
# warning is let through where the validator knows it (Debian 12's does not,
# and validates it plainly); any other issue still fails.
metainfo=$root/share/metainfo/io.github.movra.Movra.metainfo.xml
appstreamcli validate --no-net --override=url-homepage-missing=info "$metainfo" >/dev/null 2>&1 ||
    appstreamcli validate --no-net "$metainfo"

# The program is started through the link, as from the PATH.
cat > "$work/session.sh" <<EOS
set -eu
export QT_QPA_PLATFORM=xcb
"$root/games/movra" & pid=\$!
main=\$(timeout 10 xdotool search --sync --name '^Movra Ver0.61\$' | head -1)
# The menu, once its window shows.
menu() {
    local windows=\$(xdotool search --onlyvisible --name '' | wc -l)
    xdotool mousemove --window "\$main" 60 60 click 3
    for _ in \$(seq 100); do [ "\$(xdotool search --onlyvisible --name '' | wc -l)" -gt "\$windows" ] && return; sleep 0.1; done
}
menu
xdotool key h
help=\$(timeout 10 xdotool search --sync --name '^Movra ヘルプ\$' | head -1)
# No window manager here: the help window opened over the pond; move it aside.
xdotool windowmove --sync "\$help" 300 0
menu
xdotool key x
timeout 10 tail --pid=\$pid -f /dev/null
wait \$pid
EOS
# xdotool matches the Japanese window title only in a UTF-8 locale; a bare
# system may have none set.
LC_ALL=C.UTF-8 timeout 60 "$(dirname "$0")/../with_xvfb.sh" bash "$work/session.sh"

# autopkgtest's null runner installs the package on this very machine: one
# package test at a time, never over a movra someone installed, apt waiting
# for the lock of another install, and the package purged again whatever
# happens. The tests' other dependencies are in scripts/debian-packages.txt,
# so nothing else stays installed.
exec 9> /run/lock/movra-package-test
flock 9
state=$(dpkg-query -W -f='${db:Status-Status}' movra 2>/dev/null || true)
[ -z "$state" ] || [ "$state" = not-installed ] ||
    { echo "movra is installed on this machine ($state); the package test installs its own: apt purge movra first"; exit 1; }
echo 'DPkg::Lock::Timeout "600";' > "$work/apt.conf"
installed_here=true
status=0
$sudo env APT_CONFIG="$work/apt.conf" autopkgtest --timeout-test=120 --summary="$work/summary" \
    "$deb" "$work/movra/" -- null > "$work/autopkgtest.log" 2>&1 || status=$?
# 0 only when every test passed: a skipped test is no pass.
[ "$status" -eq 0 ] || { tail -40 "$work/autopkgtest.log"; echo "autopkgtest: status $status"; }
cat "$work/summary"
[ "$status" -eq 0 ]
purge_movra
flock -u 9

# piuparts with the mirror apt uses here. Its clean system is made once and
# kept for later runs, which bring it up to date first; a run cut short
# leaves no half-written one.
# The clean system is of the release this machine runs.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(apt-get indextargets --format '$(REPO_URI)' "Release: $release" 'Identifier: Packages' | head -1)
[ -n "$mirror" ] || { echo "apt has no $release mirror for piuparts"; exit 1; }
base=$cache/piuparts-$release.tar.gz
[ -f "$base" ] && base_option=--basetgz="$base" || base_option=--save="$base.part"
$sudo piuparts --distribution="$release" --mirror="$mirror" "$base_option" "$deb" > "$work/piuparts.log" 2>&1 ||
    { tail -40 "$work/piuparts.log"; echo "piuparts failed"; exit 1; }
[ ! -f "$base.part" ] || mv "$base.part" "$base"
tail -2 "$work/piuparts.log"
echo "package ok"
