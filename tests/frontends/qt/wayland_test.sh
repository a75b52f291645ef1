#!/usr/bin/env bash
# The window natively on Wayland, under Weston's headless compositor (which,
# as GNOME's does, leaves decorations to the client), with no X display: at
# 1x it shows the pond under a title bar with the whole caption, and
# --full-screen the pond at 5x on black; the window's presses, menu, zoom and
# full screen pass their tests there too.
# Usage: wayland_test.sh MOVRA QT_TESTS (MOVRA_KEEP_SHOTS=DIR keeps the photographs)
set -euo pipefail
movra=$1 qt_tests=$2
out=$(mktemp -d)
chmod 700 "$out"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$out"' EXIT
fail() { echo "$*"; exit 1; }
unset DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$out WAYLAND_DISPLAY=movra-test XDG_CONFIG_HOME=$out/config
weston --backend=headless-backend.so --use-pixman --debug --width=800 --height=600 --socket=$WAYLAND_DISPLAY \
    > "$out/weston.log" 2>&1 &
for _ in $(seq 50); do [ -S "$out/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done

# Photographs the output into $out/shot.png once it shows a pond of SIZE
# pixels square: prints where the pond is, "X Y".
pond_at() {
    local size=$1 found=""
    for _ in $(seq 50); do
        rm -f "$out"/wayland-screenshot*.png
        # It has been seen to wait for ever on a compositor that was long in use.
        (cd "$out" && timeout 5 weston-screenshooter) && mv "$out"/wayland-screenshot*.png "$out/shot.png"
        # The calm water alone, everything else black, cut to its bounds.
        found=$(convert "$out/shot.png" -fill black +opaque '#0000C8' -trim -format '%w %h %X %Y' info: 2>/dev/null)
        read -r w h x y <<< "$found"
        [ "$w $h" = "$size $size" ] && { echo "${x#+} ${y#+}"; return 0; }
        sleep 0.2
    done
    fail "no pond of $size pixels on the screen (found $found):" "$(cat "$out/movra.log")"
}

"$movra" > "$out/movra.log" 2>&1 & pid=$!
# The title bar ends above the pond's border; the caption is the white in it.
# Qt's own, first shown, would leave it 17 pixels.
for _ in $(seq 25); do
    read -r x y < <(pond_at 116)
    caption=$(convert "$out/shot.png" -crop "116x16+$x+$((y - 19))" -fill black +opaque white -trim -format %w info: 2>/dev/null)
    [ "$caption" -ge 70 ] && break
    sleep 0.2
done
[ "$caption" -ge 70 ] || fail "the caption is $caption pixels wide, cut short"
kill "$pid"
cp "$out/shot.png" "$out/window.png"

"$movra" --full-screen > "$out/movra.log" 2>&1 & pid=$!
# 800 by 600 holds the 120 by 119 pixels 5 times, at (100, 2); 29 cells of 4 pixels are painted.
read -r x y < <(pond_at 580)
[ "$x $y" = "100 2" ] || fail "the full screen pond is at $x, $y"
kill "$pid"
cp "$out/shot.png" "$out/full-screen.png"

# Under LeakSanitizer: what the Wayland client library still holds as Qt's
# plugin ends is theirs.
echo "leak:libwayland-client.so" > "$out/leaks"
LSAN_OPTIONS=suppressions=$out/leaks QT_QPA_PLATFORM=wayland "$qt_tests" --gtest_brief=1 \
    --gtest_filter='ZoomTest.*:ProgramTest.PressesPick*:ProgramTest.OnlyTheRightButton*:ProgramTest.ShiftF10*' \
    > "$out/tests.log" 2>&1 || fail "the window's tests fail on Wayland:" "$(cat "$out/tests.log")"
# MOVRA_KEEP_SHOTS=DIR keeps the photographs there.
[ -z "${MOVRA_KEEP_SHOTS:-}" ] || cp "$out/window.png" "$out/full-screen.png" "$MOVRA_KEEP_SHOTS"
echo "wayland ok"
