#!/usr/bin/env bash
# Installs what is missing of the build dependencies in debian/control, the
# packages of scripts/debian-packages.txt, Debian's Node.js and npm, and the
# Japanese locale. With --build-deps, only the build dependencies: what
# building the window and opening it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    "") everything=true ;;
    --build-deps) everything=false ;;
    *) echo "Usage: scripts/install-deps.sh [--build-deps]" >&2; exit 2 ;;
esac
wanted=()
locale_missing=false
if $everything; then
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' scripts/debian-packages.txt)
    # Only where the command is missing: a Node.js from elsewhere brings its own
    # npm, and Debian's npm package conflicts with it.
    command -v node >/dev/null || wanted+=(nodejs)
    command -v npm >/dev/null || wanted+=(npm)
    # Wine shows Japanese texts only in a Japanese locale; a French one is a
    # Windows user's language in the tests.
    for locale in ja_JP fr_FR; do
        locale -a 2>/dev/null | grep -qi "^$locale\.utf-\?8$" || locale_missing=true
    done
fi
missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
# dpkg-checkbuilddeps (from dpkg-dev, which build-essential brings) checks
# build-essential too.
build_deps_met=false
command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps >/dev/null 2>&1 && build_deps_met=true
[ ${#missing[@]} -eq 0 ] && $build_deps_met && ! $locale_missing && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }
apt_get update
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt_get install "${missing[@]}"
fi
$build_deps_met || apt_get build-dep ./
if $locale_missing; then
    for locale in ja_JP fr_FR; do
        $sudo sed -i "s/^# *$locale.UTF-8/$locale.UTF-8/" /etc/locale.gen
        grep -q "^$locale.UTF-8" /etc/locale.gen || echo "$locale.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    done
    $sudo locale-gen
fi
