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

# The same private session bus and X server as the accessibility check.
exec bash "$(dirname "${BASH_SOURCE[0]}")/atspi_check.sh" "$window" "$check"
