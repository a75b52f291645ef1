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
# Without the shell's panel: Weston 14 places a window that starts full
# screen below it, as it places any new window (its own terminal too), where
# Weston 10 covers the whole output.
printf '[shell]\npanel-position=none\n' > "$out/weston.ini"
weston --backend=headless-backend.so --use-pixman --debug --width=800 --height=600 --socket=$WAYLAND_DISPLAY \
    --config="$out/weston.ini" > "$out/weston.log" 2>&1 &
for _ in $(seq 300); do [ -S "$out/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done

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

# The heights of the caption's glyphs, left to right, as a person tells them
# apart whatever the face: its ink is what stands out from the title bar's
# colour, and a glyph is a run of columns with ink. The bar ends above the
# pond's border; the caption is left of the close button's 20 pixels.
caption_glyphs() {
    local x=$1 y=$2
    convert "$out/shot.png" -crop "100x16+$x+$((y - 19))" +repage "$out/bar.png"
    local bar
    bar=$(convert "$out/bar.png" -format '%[pixel:p{0,0}]' info:)
    convert "$out/bar.png" -fuzz 12% -fill black -opaque "$bar" -fuzz 0 -fill white +opaque black -depth 8 txt:- |
        awk -F '[,: ]+' 'NR > 1 && /#FFFFFF/ {
                if (!($1 in top) || $2 < top[$1]) top[$1] = $2
                if ($2 > bottom[$1]) bottom[$1] = $2 }
            END {
                for (c = 0; c <= 100; ++c) {
                    if (c in top && !inside) { inside = 1; t = top[c]; b = bottom[c] }
                    else if (c in top) { if (top[c] < t) t = top[c]; if (bottom[c] > b) b = bottom[c] }
                    else if (inside) { printf "%d ", b - t + 1; inside = 0 }
                }
            }'
}
# Whole, the caption ends as "0.61" does in any face: a dot, then two glyphs of
# nearly the full height; cut short it ends in an ellipsis's dots, or early.
caption_whole() {
    awk '{ for (i = 1; i <= NF; ++i) if ($i > h) h = $i }
         END { exit !(NF >= 6 && $(NF - 2) <= h / 3 && $(NF - 1) >= 0.7 * h && $NF >= 0.7 * h) }' <<< "$1"
}

"$movra" > "$out/movra.log" 2>&1 & pid=$!
tries=0
# Qt's own title bar, first shown, would cut it short.
until
    read -r x y < <(pond_at 116)
    glyphs=$(caption_glyphs "$x" "$y")
    caption_whole "$glyphs"
do
    kill -0 "$pid" 2>/dev/null || fail "movra ended:" "$(cat "$out/movra.log")"
    ((++tries < 25)) || fail "the caption is cut short: its glyphs are $glyphs pixels high"
    sleep 0.2
done
kill "$pid"
cp "$out/shot.png" "$out/window.png"

"$movra" --full-screen > "$out/movra.log" 2>&1 & pid=$!
# 800 by 600 holds the 120 by 119 pixels 5 times, at (100, 2); 29 cells of 4 pixels are painted.
read -r x y < <(pond_at 580)
[ "$x $y" = "100 2" ] || fail "the full screen pond is at $x, $y"
kill "$pid"
cp "$out/shot.png" "$out/full-screen.png"

# Under LeakSanitizer: what the Wayland client library and Qt itself still
# hold as Qt's plugin ends is theirs (Qt 6.8 keeps its desktop services
# object, whose stack shows Qt's frames alone). The offscreen runs check for
# leaks of the program's own.
printf '%s\n' leak:libwayland-client.so leak:libQt6Core.so leak:libQt6Gui.so > "$out/leaks"
LSAN_OPTIONS=suppressions=$out/leaks QT_QPA_PLATFORM=wayland "$qt_tests" --gtest_brief=1 \
    --gtest_filter='ZoomTest.*:ProgramTest.PressesPick*:ProgramTest.OnlyTheRightButton*:ProgramTest.ShiftF10*' \
    > "$out/tests.log" 2>&1 || fail "the window's tests fail on Wayland:" "$(cat "$out/tests.log")"
# MOVRA_KEEP_SHOTS=DIR keeps the photographs there.
[ -z "${MOVRA_KEEP_SHOTS:-}" ] || cp "$out/window.png" "$out/full-screen.png" "$MOVRA_KEEP_SHOTS"
echo "wayland ok"
