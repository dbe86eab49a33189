#!/usr/bin/env bash
# Types a shop's text into the window at the keyboard and acts on the lines
# below the messages (shop_letters_check.py), on a private session bus and X
# server, with the display emulator at the other end of the port.
#   shop_letters_check.sh WINDOW_PROGRAM EMULATOR CHECK_SCRIPT
set -u
window=$1
export VEZ_EMULATOR=$2
check=$3
for needed in dbus-run-session xvfb-run xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$needed" >/dev/null || { echo "skipped: $needed is not installed"; exit 0; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 0; }

# A display number of our own, away from those that other programs start at.
exec dbus-run-session -- xvfb-run -a -n $((700 + $$ % 200)) -s "-screen 0 1280x1024x24" bash -c '
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    "$0" & window=$!
    /usr/bin/python3 -u "$1" "$(basename "$0")"
    status=$?
    kill $window $bus 2>/dev/null
    wait 2>/dev/null
    exit $status' "$window" "$check" 2> >(grep -v -E "fd limit|XDG_RUNTIME_DIR|Activating service|Successfully activated|SpiRegistry|X connection to" >&2)
