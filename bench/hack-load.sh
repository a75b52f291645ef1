#!/usr/bin/env bash
# Measures the xscreensaver hack as the system sees it, drawing on the root
# window of an Xvfb screen: wake-ups (context switches of all its threads) a
# second and CPU, over SECONDS, for ROUNDS rounds; the medians. Where
# xscreensaver's own ripples hack is installed (xscreensaver-data-extra), it
# runs in turns with it on the same screen, for comparison.
#   bench/hack-load.sh HACK [WIDTHxHEIGHT] [SECONDS] [ROUNDS]
set -euo pipefail
hack=$1 size=${2:-1920x1080} span=${3:-30} rounds=${4:-3}
ripples=/usr/libexec/xscreensaver/ripples
[ "${MOVRA_UNDER_XVFB:-}" = 1 ] ||
    MOVRA_UNDER_XVFB=1 exec "$(dirname "$0")/../tests/with_xvfb.sh" -screen 0 "${size}x24" -- "$0" "$@"

switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{n += $1} END {printf "%d", n}'; }  # run time, all threads
# One round of a program on the root: its wake-ups a second and CPU per cent.
measure() {
    "$@" -root >/dev/null 2>&1 &
    local pid=$!
    sleep 2  # started and drawing
    # Xvfb now and then refuses the connection that comes just after a client
    # of its shared memory went: once more, then.
    if ! kill -0 $pid 2>/dev/null; then
        "$@" -root >/dev/null 2>&1 &
        pid=$!
        sleep 2
    fi
    local s0 t0 start s1 t1 stop
    s0=$(switches $pid) t0=$(cpu_ns $pid) start=$(date +%s%N)
    sleep "$span"
    s1=$(switches $pid) t1=$(cpu_ns $pid) stop=$(date +%s%N)
    kill $pid
    wait $pid 2>/dev/null || true
    sleep 0.5
    awk -v w=$((s1 - s0)) -v c=$((t1 - t0)) -v t=$((stop - start)) 'BEGIN {printf "%.1f %.2f\n", w * 1e9 / t, 100 * c / t}'
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

programs=("$hack")
[ -x "$ripples" ] && programs+=("$ripples")
declare -A wakes cpu
for ((round = 0; round < rounds; round++)); do
    for program in "${programs[@]}"; do
        read -r w c < <(measure "$program")
        wakes[$program]+="$w "
        cpu[$program]+="$c "
    done
done
for program in "${programs[@]}"; do
    printf '%s at %s: %s wake-ups/s, %s%% CPU (medians of %d rounds of %d s)\n' "$(basename "$program")" "$size" \
        "$(tr ' ' '\n' <<< "${wakes[$program]}" | grep . | median)" \
        "$(tr ' ' '\n' <<< "${cpu[$program]}" | grep . | median)" "$rounds" "$span"
done
