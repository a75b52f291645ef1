#!/usr/bin/env bash
# Builds the Windows programs with MinGW-w64 into build/windows/: movra.exe,
# the screen saver movra.scr, movra-replay.exe and the help file Movra.chm
# beside them, with the languages' catalogues (de.mo, fr.mo, ...) and helps
# (Movra.de.chm, ...). Arguments go to CMake, such as -DMOVRA_MAKER=... for the about
# box.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/windows/cmake -G Ninja --no-warn-unused-cli --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DMOVRA_WITH_QT=OFF -DMOVRA_BENCH=OFF "$@" >/dev/null
cmake --build build/windows/cmake
cp build/windows/cmake/frontends/win32/movra.exe build/windows/cmake/frontends/win32/movra.scr \
    build/windows/cmake/frontends/replay/movra-replay.exe \
    build/windows/cmake/frontends/win32/*.chm build/windows/cmake/frontends/win32/*.mo build/windows/
# Each program at most its size: one past it has pulled in something large
# (the C++ streams, say); -Wl,-Map=FILE shows what it links.
check_size() {
    local size
    size=$(stat -c %s "$1")
    if [ "$size" -gt "$2" ]; then
        echo "$1 is $size bytes, more than $2: see what it links with -Wl,-Map=FILE" >&2
        exit 1
    fi
}
# The sizes of Debian 12's MinGW-w64 (GCC 12); the C++ runtime of newer
# ones (Debian 13's GCC 14) adds some 13 KB to the window and 23 KB to the
# player.
version=$(x86_64-w64-mingw32-g++-win32 -dumpversion)
newer=0
((${version%%[.-]*} <= 12)) || newer=$((24 * 1024))
# The window's own texts in its user's language (choosing it, reading its
# catalogue, the boxes grown to a translation) take 13 KB of it.
check_size build/windows/movra.exe $((204 * 1024 + newer))
check_size build/windows/movra.scr $((192 * 1024 + newer))
check_size build/windows/movra-replay.exe $((228 * 1024 + newer))
scripts/package-windows.sh build/windows
echo "Built build/windows/movra.exe, movra.scr, movra-replay.exe and Movra.chm"
