#!/usr/bin/env bash
# Runs command_contract.yml: the README's Windows recipe, taken from the
# README, with ansible.builtin.command against emulated displays, once as it
# is and once with --check.
#   run_command_contract.sh VEZ470 EMULATOR README WORK_DIR
set -euo pipefail
vez470=$1 emulator=$2 readme=$3 work=$4
here=$(dirname "${BASH_SOURCE[0]}")

if ! command -v ansible-playbook >/dev/null; then
    echo "skipped: ansible-playbook (ansible-core) is not installed"
    exit 0
fi
rm -rf "$work"
mkdir -p "$work"
source "$here/emulators.sh" "$emulator" "$work"
/usr/bin/python3 "$here/readme_recipe.py" "$readme" "$work/recipe.yml"

start_emulator plain --record "$work/plain.bin"
plain=$port
start_emulator silent --silent
silent=$port
printf '{"character-type": "GERMANY", "welcome-message-2": "DANKE"}' >"$work/chain.json"
printf '{"character-type": "GERMANY", "character-type": "USA"}' >"$work/bad.json"

cat >"$work/vars.json" <<VARS
{"vez470": "$vez470", "plain_port": "$plain", "silent_port": "$silent",
 "good_json": "$work/chain.json", "bad_json": "$work/bad.json", "recipe": "$work/recipe.yml"}
VARS
ansible_environment
ansible-playbook -i localhost, -c local -e "@$work/vars.json" "$here/command_contract.yml"
ansible-playbook -i localhost, -c local -e "@$work/vars.json" -e phase=check --check \
    "$here/command_contract.yml"

# One download in all: the second run found the settings there, check mode only read.
downloads=$(grep -c "download accepted" "$work/plain.log" || true)
if [ "$downloads" != 1 ]; then
    echo "expected 1 download, found $downloads:" >&2
    cat "$work/plain.log" >&2
    exit 1
fi
