#!/usr/bin/env bash
# The xscreensaver hack under Xvfb on an 800x600 screen, as xscreensaver runs
# it: on the root window, the pond raining at factor 5 (min(800 / 120,
# 600 / 119)), centred on black; in the window XSCREENSAVER_WINDOW names,
# following its size; on a server without shared memory and at a zoom of the
# user's; on a huge window whose size then changes in a burst, with its
# memory bounded; ending at once and silently on SIGTERM and when its window
# goes; a bad option refused in one line with status 2.
# Every setting that its description (movra.xml) offers xscreensaver's
# settings is an option it takes.
# Usage: hack_test.sh HACK PROBE DESCRIPTION
set -euo pipefail
[ "${MOVRA_UNDER_XVFB:-}" = 1 ] ||
    MOVRA_UNDER_XVFB=1 exec "$(dirname "$0")/../../with_xvfb.sh" -screen 0 800x600x24 -- "$0" "$@"
hack=$1 probe=$2 description=$3
out=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$out"' EXIT
fail() { echo "$*"; exit 1; }

# A bad command line: one line on the error stream, nothing run.
refused() {
    local status=0
    "$@" > "$out/refused.out" 2> "$out/refused.err" || status=$?
    [ "$status" -eq 2 ] && [ ! -s "$out/refused.out" ] && [ "$(wc -l < "$out/refused.err")" -eq 1 ] ||
        fail "'$*' is not refused in one line with status 2 (status $status):" "$(cat "$out/refused.err")"
}
refused "$hack" -bogus
refused "$hack" -window-id 12abc
XSCREENSAVER_WINDOW=nonsense refused "$hack" -root
refused "$hack" --drops-per-minute 0
refused "$hack" --drops-per-minute 201
refused "$hack" --zoom 37

# The settings' values as xscreensaver's settings put them on the command
# line: the sliders' ends and defaults, and each choice.
settings=$(sed -n 's/.*arg-set="\([^"]*\)".*/\1/p' "$description")
while IFS='|' read -r arg low high default; do
    settings+=$'\n'"${arg/\%/$low}"$'\n'"${arg/\%/$high}"$'\n'"${arg/\%/$default}"
done < <(tr -d '\n' < "$description" | grep -o '<number [^>]*>' |
         sed 's/.*arg="\([^"]*\)".*low="\([^"]*\)".*high="\([^"]*\)".*default="\([^"]*\)".*/\1|\2|\3|\4/')
[ "$(wc -l <<< "$settings")" -ge 9 ] || fail "the description offers too few settings:" "$settings"
# Taken, the hack goes on to the display, which here is none.
while read -r setting; do
    status=0
    # shellcheck disable=SC2086 # an option and its value
    DISPLAY= "$hack" -root $setting 2> "$out/setting.err" || status=$?
    [ "$status" -eq 1 ] && grep -q "cannot open display" "$out/setting.err" ||
        fail "'$setting' is refused:" "$(cat "$out/setting.err")"
done <<< "$settings"

# Polls for up to 20 s until WINDOW shows the pond as FACTOR LEFT TOP say, and
# then until it shows other ripples than at first.
raining() {
    local first="" now
    for _ in $(seq 200); do
        if now=$("$probe" look "$@" 2> "$out/look.err"); then
            [ -n "$first" ] || first=$now
            [ "$now" = "$first" ] || return 0
        fi
        sleep 0.1
    done
    fail "window $1 does not show the pond raining at $2x, at ($3, $4):" "$(cat "$out/look.err")"
}
# The hack $1 ends at once after $2 (a command), with status 0 and no output:
# within 5 s, time enough on a busy machine.
ends_silently() {
    local pid=$1 status=0
    shift
    "$@"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    ! kill -0 "$pid" 2>/dev/null || fail "the hack is still running 5 s after: $*"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the hack ends with status $status after: $*"
    # Xvfb now and then drops the first connection that comes just after a
    # client of its shared memory went (after xscreensaver's ripples too).
    sleep 0.2
    [ ! -s "$out/hack.out" ] && [ ! -s "$out/hack.err" ] || fail "the hack wrote:" "$(cat "$out"/hack.*)"
}

"$hack" -root --rain-seed 7 > "$out/hack.out" 2> "$out/hack.err" & hack_pid=$!
raining root 5 100 2
ends_silently "$hack_pid" kill -TERM "$hack_pid"

# A server without shared memory gets the same picture down the connection;
# at --zoom 2, twice the pond's size, at (280, 181).
Xvfb -screen 0 800x600x24 -nolisten tcp -extension MIT-SHM -displayfd 3 3> "$out/plain" 2>/dev/null & plain_pid=$!
until [ -s "$out/plain" ]; do kill -0 $plain_pid 2>/dev/null || fail "no Xvfb without shared memory"; sleep 0.1; done
plain=:$(cat "$out/plain")
DISPLAY=$plain "$hack" -root --zoom 2 --drops-per-minute 200 > "$out/hack.out" 2> "$out/hack.err" & hack_pid=$!
DISPLAY=$plain raining root 2 280 181
ends_silently "$hack_pid" kill -TERM "$hack_pid"

# A window as large as X's coordinates reach, then one of sizes in a burst:
# the picture stays within the pond 36 times (74 MB), and the hack keeps up.
coproc window { "$probe" window 32767 32767; }
read -r -u "${window[0]}" id
XSCREENSAVER_WINDOW=$id "$hack" > "$out/hack.out" 2> "$out/hack.err" & hack_pid=$!
sleep 1
for size in $(seq 100 7 2200) 500; do echo "size $size $((size * 4 / 5))"; done >&"${window[1]}"
raining "$id" 3 70 21
peak=$(awk '/VmHWM/ {print $2}' "/proc/$hack_pid/status")
[ "$peak" -lt 100000 ] || fail "the hack's memory peaked at $peak kB"
ends_silently "$hack_pid" kill -TERM "$hack_pid"
probe_pid=$window_PID
exec {window[1]}>&-
wait "$probe_pid"

# xscreensaver's window: 500x400 holds the pond 3 times, at (70, 21); made
# 240x238, exactly twice.
coproc window { "$probe" window 500 400; }
read -r -u "${window[0]}" id
XSCREENSAVER_WINDOW=$id "$hack" --rain-seed 7 > "$out/hack.out" 2> "$out/hack.err" & hack_pid=$!
raining "$id" 3 70 21
echo "size 240 238" >&"${window[1]}"
raining "$id" 2 0 0
close_window() { exec {window[1]}>&-; }
ends_silently "$hack_pid" close_window
echo "hack ok"
