#!/usr/bin/env bash
# Runs fleet.yml with ansible-playbook on this machine against emulated
# displays: typed values, a display restarted at another rate, the facts
# module, --merge and backups.
#   run_fleet.sh VEZ470 EMULATOR COLLECTIONS_DIR WORK_DIR
set -euo pipefail
vez470=$1 emulator=$2 collections=$3 work=$4

if ! command -v ansible-playbook >/dev/null; then
    echo "skipped: ansible-playbook (ansible-core) is not installed"
    exit 0
fi
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/emulators.sh" "$emulator" "$work"

# A display that a description switched to 19200 baud and that was restarted:
# it holds that description and now listens only at 19200.
printf '{"display-baud-rate": "19200,n,8,1", "character-type": "GERMANY"}' >"$work/fast.json"
"$vez470" make "$work/fast.json" --output "$work/fast.bin" >/dev/null
start_emulator fast --rate 19200 --record "$work/fast.bin"
fast=$port
start_emulator plain --record "$work/plain.bin"
plain=$port
start_emulator kept --record "$work/kept.bin"
kept=$port
start_emulator silent --silent
silent=$port

cat >"$work/vars.json" <<VARS
{"vez470": "$vez470", "fast_port": "$fast", "plain_port": "$plain", "kept_port": "$kept",
 "silent_port": "$silent", "work": "$work", "shop_number": 12}
VARS
ansible_environment
export ANSIBLE_COLLECTIONS_PATH=$collections
ansible-playbook -i localhost, -c local -e "@$work/vars.json" \
    "$(dirname "${BASH_SOURCE[0]}")/fleet.yml"

# The refused values sent nothing: the plain display saw only the runs that passed.
for value in "read-back" "download accepted"; do
    grep -q "$value" "$work/plain.log" || { echo "plain display: no $value" >&2; exit 1; }
done
