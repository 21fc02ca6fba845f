#!/usr/bin/env bash
# Opens the About and Settings windows of the real program from their buttons
# under a real X server, drives them with real pointer and key events, and
# checks where they stand and what they show.
#   side_windows.sh PROGRAM
source "$(dirname "$0")/../lib.sh"

PROGRAM=$1
start_display 1024x768 || exit 1

mkdir -m 700 -p "$T/xdg" "$T/home" "$T/config"
XDG_RUNTIME_DIR=$T/xdg HOME=$T/home XDG_CONFIG_HOME=$T/config "$PROGRAM" >"$T/app.log" 2>&1 &
APP=$!
E2E_PIDS+=("$APP")
SETTINGS_FILE=$T/config/pomarelle/settings.json
CLASS=$(basename "$PROGRAM")

# The visible window of this size, as "id x y"; nothing when there is none.
window_of_size() {
    local id g
    for id in $(xdotool search --onlyvisible --classname "$CLASS" 2>/dev/null); do
        g=$(xdotool getwindowgeometry "$id" 2>/dev/null) || continue
        if grep -q "Geometry: $1\$" <<<"$g"; then
            sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/'"$id"' \1 \2/p' <<<"$g"
            return
        fi
    done
}
wait_for() { # size; succeeds once a window of that size shows
    for _ in $(seq 50); do
        [[ -n "$(window_of_size "$1")" ]] && return 0
        sleep 0.1
    done
    return 1
}
wait_gone() {
    for _ in $(seq 30); do
        [[ -z "$(window_of_size "$1")" ]] && return 0
        sleep 0.1
    done
    return 1
}

wait_for 848x713 || { echo "no main window"; cat "$T/app.log"; exit 1; }
read -r MAIN MX MY <<<"$(window_of_size 848x713)"
sleep 0.5

shot() { import -window root "$T/$1.png"; }
pixel() { convert "$T/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
is_colour() { [[ $(pixel "$1" "$2" "$3") == "$4" ]]; }
region() { convert "$T/$1.png" -crop "$2x$3+$4+$5" +repage "$T/$1-$6.png"; }
same_region() { [[ $(compare -metric AE "$T/$1-$3.png" "$T/$2-$3.png" null: 2>&1) == 0 ]]; }
differs_region() { ! same_region "$@"; }
click_main() { # a point of the main window
    xdotool mousemove $((MX + $1)) $((MY + $2)) sleep 0.3 click 1
}
click_side() { # a point of the side window
    xdotool mousemove $((SX + $1)) $((SY + $2)) sleep 0.3 click 1 sleep 0.3
}
PANEL="srgb(122,211,239)"

# ---- About ----------------------------------------------------------------
click_main $((760 + 16)) $((677 + 16))
check "the About button opens a 308x204 window" wait_for 308x204
read -r SIDE SX SY <<<"$(window_of_size 308x204)"
check "the About window is centred over the main window" \
    test "$SX,$SY" == "$((MX + 270)),$((MY + 254))"
xdotool mousemove $((SX + 40)) $((SY + 150)) sleep 0.4
shot about
check "the About window shows its panel" is_colour about $((SX + 40)) $((SY + 150)) "$PANEL"
check "its outline is black" is_colour about $((SX + 150)) "$SY" "srgb(0,0,0)"
check "its corners are cut away" test "$(pixel about $((SX + 1)) $((SY + 1)))" != "$PANEL"

# Hovering the close button gives it the hot look; leaving the window
# straight over its edge, the timer takes it away again.
region about 19 18 $((SX + 284)) $((SY + 4)) cross
xdotool mousemove $((SX + 293)) $((SY + 13)) sleep 0.4
shot hot
region hot 19 18 $((SX + 284)) $((SY + 4)) cross
check "the close button lights up under the pointer" differs_region about hot cross
xdotool mousemove $((SX + 330)) $((SY + 13)) sleep 0.5
shot left
region left 19 18 $((SX + 284)) $((SY + 4)) cross
check "it goes back once the pointer has left the window" same_region about left cross

# Dragged by the free area, the window follows the pointer and looks the same.
# Inside the rounded corners, which show whatever lies behind the window.
region about 268 164 $((SX + 20)) $((SY + 20)) whole
xdotool mousemove $((SX + 40)) $((SY + 150)) sleep 0.2 mousedown 1 sleep 0.1 \
    mousemove $((SX + 60)) $((SY + 160)) sleep 0.1 mousemove $((SX + 80)) $((SY + 170)) sleep 0.1 \
    mouseup 1 sleep 0.4
moved() { [[ "$(window_of_size 308x204)" == "$SIDE $((SX + 40)) $((SY + 20))" ]]; }
check "dragging moves the About window" moved
SX=$((SX + 40))
SY=$((SY + 20))
xdotool mousemove $((SX + 40)) $((SY + 150)) sleep 0.4
shot dragged
region dragged 268 164 $((SX + 20)) $((SY + 20)) whole
check "the dragged window shows the same picture" same_region about dragged whole

click_side $((284 + 9)) $((4 + 9))
check "the close button closes the About window" wait_gone 308x204

click_main $((760 + 16)) $((677 + 16))
wait_for 308x204 && xdotool key Escape
check "Escape closes the About window" wait_gone 308x204

click_main $((760 + 16)) $((677 + 16))
wait_for 308x204
read -r SIDE SX SY <<<"$(window_of_size 308x204)"
click_side $((116 + 37)) $((172 + 12))
check "OK closes the About window" wait_gone 308x204

# ---- Settings -------------------------------------------------------------
click_main $((680 + 16)) $((677 + 16))
check "the Options button opens a 304x104 window" wait_for 304x104
read -r SIDE SX SY <<<"$(window_of_size 304x104)"
check "the Settings window is centred over the main window" \
    test "$SX,$SY" == "$((MX + 272)),$((MY + 304))"
xdotool mousemove $((SX + 200)) $((SY + 30)) sleep 0.4
shot settings
check "the Settings window shows its panel" is_colour settings $((SX + 200)) $((SY + 30)) "$PANEL"
check "the check boxes stand on the panel's colour" \
    is_colour settings $((SX + 24 + 85)) $((SY + 16 + 8)) "$PANEL"

# Untick Sounds and keep it with OK.
click_side $((24 + 7)) $((16 + 8))
click_side $((73 + 37)) $((68 + 12))
check "OK closes the Settings window" wait_gone 304x104
stored() { grep -Eq "\"stnPlaySounds\"[^,}]*: *0" "$SETTINGS_FILE"; }
check "OK stores the unticked Sounds box" stored

# Tick it again, then leave with Escape: nothing is stored.
cp "$SETTINGS_FILE" "$T/kept.json"
click_main $((680 + 16)) $((677 + 16))
wait_for 304x104
read -r SIDE SX SY <<<"$(window_of_size 304x104)"
click_side $((24 + 7)) $((16 + 8))
xdotool key Escape
check "Escape closes the Settings window" wait_gone 304x104
check "Escape stores nothing" cmp -s "$SETTINGS_FILE" "$T/kept.json"

click_main $((680 + 16)) $((677 + 16))
wait_for 304x104
read -r SIDE SX SY <<<"$(window_of_size 304x104)"
click_side $((24 + 7)) $((16 + 8))
click_side $((280 + 9)) $((4 + 9))
check "the close button closes the Settings window" wait_gone 304x104
check "the close button stores nothing" cmp -s "$SETTINGS_FILE" "$T/kept.json"
check "the program is still running" kill -0 "$APP"

finish
