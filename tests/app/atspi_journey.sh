#!/usr/bin/env bash
# A screen reader user's journey through the window in one language, keyboard
# only, on a private session bus and X server (atspi_journey.py):
#   atspi_journey.sh LANGUAGE WINDOW_PROGRAM JOURNEY_SCRIPT
set -u
language=$1
window=$2
journey=$3
for needed in dbus-run-session xvfb-run xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$needed" >/dev/null || { echo "skipped: $needed is not installed"; exit 0; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Display numbers from one of our own, away from those other programs start at.
dbus-run-session -- xvfb-run -a -n $((200 + $$ % 500)) -s "-screen 0 1280x1024x24" bash -c '
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    "$0" --language "$1" --work "$2" & window=$!
    /usr/bin/python3 "$3" "$(basename "$0")" "$2"
    status=$?
    kill $window $bus 2>/dev/null
    wait 2>/dev/null
    exit $status' "$window" "$language" "$work" "$journey" \
    2> >(grep -v -E "fd limit|XDG_RUNTIME_DIR|Activating service|Successfully activated|SpiRegistry|X connection to|propagateSizeHints" >&2)
