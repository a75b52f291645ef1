#!/usr/bin/env bash
# Runs a command under an Xvfb of its own, DISPLAY set, and gives its status.
# The server picks a free display number itself (-displayfd) and answers once
# it listens, so that another server, a stale lock or a run beside this one
# never takes the number from under it, as xvfb-run -a can.
#   with_xvfb.sh [-XVFB-ARGUMENTS... --] COMMAND [ARGUMENTS...]
# Without Xvfb arguments the screen is 640x480 in 24 bits (xvfb-run's 8 bits
# leave Qt nothing to paint with). The server never resets: by default it
# does when its last client leaves (a helper that looked at the screen and
# went), and a client that connects in that moment is turned away.
set -euo pipefail
server=()
if [[ $1 == -* ]]; then
    while [ "$1" != -- ]; do server+=("$1"); shift; done
    shift
else
    server=(-screen 0 640x480x24)
fi
dir=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp -noreset "${server[@]}" 3> "$dir/display" 2> "$dir/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
until [ -s "$dir/display" ]; do
    kill -0 $xvfb 2>/dev/null || { echo "with_xvfb.sh: Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
status=0
DISPLAY=:$(cat "$dir/display") "$@" || status=$?
exit $status
