#!/usr/bin/env bash
# Starts the window with its accessibility bridge on, on a private session bus
# and X server, and reads it as a screen reader does (atspi_check.py).
#   atspi_check.sh WINDOW_PROGRAM CHECK_SCRIPT
set -u
window=$1
check=$2
for needed in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher; do
    command -v "$needed" >/dev/null || { echo "skipped: $needed is not installed"; exit 0; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 0; }

# Display numbers from one of our own, away from those other programs start at.
exec dbus-run-session -- xvfb-run -a -n $((200 + $$ % 500)) -s "-screen 0 1280x1024x24" bash -c '
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    "$0" & window=$!
    /usr/bin/python3 "$1" "$(basename "$0")"
    status=$?
    kill $window $bus 2>/dev/null
    wait 2>/dev/null
    exit $status' "$window" "$check" 2> >(grep -v -E "fd limit|XDG_RUNTIME_DIR|Activating service|Successfully activated|SpiRegistry|X connection to" >&2)
