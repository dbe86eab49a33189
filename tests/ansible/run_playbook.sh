#!/usr/bin/env bash
# Runs displays.yml with ansible-playbook on this machine (-i localhost, -c local)
# against two emulated displays and a silent one.
#   run_playbook.sh VEZ470 EMULATOR COLLECTIONS_DIR WORK_DIR
set -euo pipefail
vez470=$1 emulator=$2 collections=$3 work=$4

if ! command -v ansible-playbook >/dev/null; then
    echo "skipped: ansible-playbook (ansible-core) is not installed"
    exit 0
fi
rm -rf "$work"
mkdir -p "$work"

pids=()
stop_emulators() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_emulators EXIT

# Starts an emulator and prints its device once it has printed it.
start_emulator() {
    local log=$1
    shift
    "$emulator" "$@" >"$log" 2>&1 &
    pids+=($!)
    local tries=0
    until [ -s "$log" ] || [ $tries -ge 50 ]; do sleep 0.1; tries=$((tries + 1)); done
}
start_emulator "$work/display1.log" --record "$work/display1.bin"
start_emulator "$work/display2.log" --record "$work/display2.bin"
start_emulator "$work/silent.log" --silent
port1=$(head -n 1 "$work/display1.log")
port2=$(head -n 1 "$work/display2.log")
silent=$(head -n 1 "$work/silent.log")

# A settings file that the check-mode task uses as its source.
printf '{"character-type": "germany"}' >"$work/chain.json"
"$vez470" make "$work/chain.json" --output "$work/chain.vfd" >/dev/null

cat >"$work/vars.json" <<VARS
{"vez470": "$vez470", "display_ports": ["$port1", "$port2"], "silent_port": "$silent",
 "chain_file": "$work/chain.vfd", "shop_number": 12}
VARS

export ANSIBLE_COLLECTIONS_PATH=$collections
export ANSIBLE_HOME=$work/ansible-home
export ANSIBLE_LOCAL_TEMP=$work/ansible-tmp
export ANSIBLE_REMOTE_TEMP=$work/ansible-tmp
export ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3
export ANSIBLE_NOCOLOR=1
export ANSIBLE_RETRY_FILES_ENABLED=0
export ANSIBLE_DEPRECATION_WARNINGS=0
ansible-playbook -i localhost, -c local -e "@$work/vars.json" \
    "$(dirname "${BASH_SOURCE[0]}")/displays.yml"

# Each emulator saw one download, the first run's: the other runs found the
# settings there or ran in check mode.
for log in "$work/display1.log" "$work/display2.log"; do
    downloads=$(grep -c "download accepted" "$log" || true)
    if [ "$downloads" != 1 ]; then
        echo "expected 1 download in $log, found $downloads:" >&2
        cat "$log" >&2
        exit 1
    fi
done
