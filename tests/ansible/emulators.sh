# Display emulators for the Ansible tests, stopped when the script ends.
#   source emulators.sh EMULATOR WORK_DIR
#   start_emulator NAME [EMULATOR OPTIONS]   sets $port; its log is WORK_DIR/NAME.log
# shellcheck shell=bash
emulator_program=$1 emulator_work=$2
emulator_pids=()
stop_emulators() {
    local pid
    for pid in "${emulator_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_emulators EXIT

start_emulator() {
    local name=$1 tries=0
    shift
    "$emulator_program" "$@" >"$emulator_work/$name.log" 2>&1 &
    emulator_pids+=($!)
    until [ -s "$emulator_work/$name.log" ]; do
        tries=$((tries + 1))
        if [ $tries -ge 50 ]; then
            echo "emulator $name did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    port=$(head -n 1 "$emulator_work/$name.log")
}

# The environment of a playbook run that leaves nothing outside WORK_DIR.
ansible_environment() {
    export ANSIBLE_HOME=$emulator_work/ansible-home
    export ANSIBLE_LOCAL_TEMP=$emulator_work/ansible-tmp
    export ANSIBLE_REMOTE_TEMP=$emulator_work/ansible-tmp
    export ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3
    export ANSIBLE_NOCOLOR=1
    export ANSIBLE_RETRY_FILES_ENABLED=0
    export ANSIBLE_DEPRECATION_WARNINGS=0
}
