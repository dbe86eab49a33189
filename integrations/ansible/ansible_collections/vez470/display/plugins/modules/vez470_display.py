#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: vez470-setup developers
# MIT licence (see LICENSE in the collection)

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
module: vez470_display
short_description: Keep VEZ-470 customer displays at the settings you give
description:
  - Makes the VEZ-470 customer displays on serial ports of the managed terminal hold the
    settings given as a settings description (I(settings) or I(src)) or a settings file (I(src)).
  - Runs C(vez470 apply --json) on the terminal, so the module speaks no display protocol of
    its own. Each display is read back; only a display that holds other settings is downloaded,
    and after a second's pause read back again and compared byte for byte.
  - By default the fields that a description leaves out take their factory values, so that
    the display holds exactly what the description says; with I(merge) they keep what the
    display holds.
  - A display that cannot be read, downloaded or verified fails the task. Its message says
    first in plain words what happened (the port opened, no display answered at the line
    settings within 2 s), then in the words of the setup window, and for a port that will
    not open why and what to do.
version_added: "2.3.0"
author: vez470-setup developers (@vez470-setup)
requirements:
  - The C(vez470) program of vez470-setup 2.3.0 or later on the managed terminal.
options:
  port:
    description:
      - The serial ports of the displays, as C(vez470) takes them, for example C(/dev/ttyUSB0),
        a C(/dev/serial/by-id/) name, or C(Com 1) to C(Com 8).
      - Several ports are set up at the same time.
    type: list
    elements: str
    required: true
    aliases: [ports]
  line:
    description:
      - The line settings of the displays' current rate, baud rate, parity, data bits and stop
        bits, such as C(9600,n,8,1).
      - C(auto) tries the rates a display can use, as C(vez470 find) does, and uses the one at
        which the display answers for the whole run, so that a play still converges after a
        description changed C(display-baud-rate) and the display was restarted. Each port's
        result tells the rate found (C(line-settings)).
    type: str
    default: auto
  src:
    description:
      - A file on the terminal, a settings file whose name ends in C(.vfd), or a settings
        description (JSON) otherwise.
      - Mutually exclusive with I(settings).
    type: path
  settings:
    description:
      - The settings description as a dictionary, with the fields that C(vez470 --help) lists,
        such as C(character-type), C(welcome-message-1) or C(user-defined-character-3).
        Fields left out keep their factory values, or with I(merge) what the display holds.
      - The messages take text, and a number (such as a shop number from a template) as its
        text; a boolean or null there fails the task before anything is sent. YAML reads
        unquoted C(yes), C(no), C(on), C(off), C(true) and C(false) as booleans, so quote
        such a message.
      - M(vez470.display.vez470_display_info) returns what a display holds in this form.
      - Mutually exclusive with I(src).
    type: dict
  set:
    description:
      - Fields set over those of I(src) or I(settings), each passed as C(--set FIELD=VALUE), for
        example a welcome message for one shop. Values are checked as in I(settings).
      - A dictionary value (a user-defined character, C(reserved)) or null (no user-defined
        character) is passed as JSON.
    type: dict
    default: {}
  merge:
    description:
      - Whether the fields that I(settings) or I(src) (a description) leave out keep what each
        display holds, instead of their factory values (C(vez470 apply --merge)).
      - Not for a settings file, which gives every field.
    type: bool
    default: false
  backup:
    description:
      - Before a display is changed, keep the settings it held as a settings file in
        I(backup_dir) on the terminal, named after the port and the time (UTC), and return
        its path as C(backup_file). C(vez470 apply) of that file puts the settings back.
      - Nothing is kept in check mode, nor for a display that holds the settings already.
    type: bool
    default: false
  backup_dir:
    description:
      - The folder for I(backup), made when it is missing.
    type: path
    default: ~/.local/share/vez470/backups
notes:
  - In check mode each display is only read back, and the task reports whether it would change.
  - In diff mode the task shows, for each display that changes, the fields before and after.
  - Windows terminals have no Python for modules; run C(vez470 apply --json) there with
    C(ansible.windows.win_command), as the vez470-setup README shows.
seealso:
  - module: vez470.display.vez470_display_info
    description: What the displays hold, as a description this module takes as I(settings).
attributes:
  check_mode:
    description: Can run in check mode and return changed status prediction without modifying target.
    support: full
  diff_mode:
    description: Will return details on what has changed (or possibly needs changing in check mode).
    support: full
extends_documentation_fragment:
  - vez470.display.terminal
'''

EXAMPLES = r'''
- name: Every display of the shop shows the chain's settings and its own welcome message
  vez470.display.vez470_display:
    port:
      - /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ3Q2-if00-port0
    settings:
      character-type: GERMANY
      command-mode: EPSON
      welcome-message-1: "FILIALE {{ shop_number }}"
      welcome-message-2: "DANKE FUER IHREN EINKAUF"
      user-defined-character-1:
        code: "23"
        rows: [".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".....", "....."]

- name: A settings file saved with the window, with this shop's first line
  vez470.display.vez470_display:
    port: [/dev/ttyUSB0, /dev/ttyUSB1]
    src: /etc/vez470/chain.vfd
    set:
      welcome-message-1: "SHOP {{ shop_number }} WELCOME"

- name: Only the character set; everything else stays as each display has it, kept first
  vez470.display.vez470_display:
    port: /dev/ttyUSB0
    settings:
      character-type: GERMANY
    merge: true
    backup: true
  register: display

- name: Displays known to run at 19200 baud, vez470 installed elsewhere
  vez470.display.vez470_display:
    port: Com 1
    line: 19200,n,8,1
    src: /etc/vez470/display.json
    executable: /opt/vez470/bin/vez470
'''

RETURN = r'''
ports:
  description:
    - One result for each port, in the order given, as C(vez470 apply --json) prints it.
  returned: when vez470 ran
  type: list
  elements: dict
  contains:
    port:
      description: The port as given.
      type: str
    device:
      description: The device it names.
      type: str
    outcome:
      description:
        - C(unchanged), C(changed), C(would-change) (check mode), or a failure,
          C(different), C(no-answer), C(wrong-answer), C(short-reply), C(wrong-marker),
          C(port-failed) or C(backup-failed).
      type: str
    changed:
      description: Whether the display was written (in check mode, whether it would be).
      type: bool
    downloaded:
      description: Whether the settings were downloaded into the display.
      type: bool
    line-settings:
      description: The line settings the port ran at, with I(line=auto) the ones found.
      type: str
      returned: when the display answered at some line settings
    message:
      description: What happened, in the words of the setup window's messages.
      type: str
    explanation:
      description: What happened in plain words first, then the window's words; the task's
        C(msg) for a failed port.
      type: str
    backup-file:
      description: With I(backup), the settings file that keeps what the display held before.
      type: str
      returned: when a display was changed with I(backup)
    changes:
      description: The fields of the description that the display held otherwise.
      type: list
      elements: dict
      contains:
        field:
          description: The field, such as C(welcome-message-1).
          type: str
        before:
          description: What the display held.
          type: raw
        after:
          description: What the settings give; what the display holds now when it was
            changed and verified (in check mode, what it would hold).
          type: raw
    differences:
      description: The bytes in which the display still differs from the settings after a
        download (a display that stores a wrong byte).
      type: list
      elements: dict
      contains:
        offset:
          description: The byte's place in a settings file, 0 to 125.
          type: int
        field:
          description: Where it lies, in English, such as C(welcome message 1, position 5).
          type: str
        file:
          description: The byte the settings give.
          type: int
        display:
          description: The byte the display holds.
          type: int
        text:
          description: The difference in words.
          type: str
    settings:
      description: The settings description of what the display holds, once read back.
      type: dict
    record:
      description: The 126 bytes the display holds, in hex, once read back.
      type: str
  sample:
    - port: /dev/ttyUSB0
      device: /dev/ttyUSB0
      outcome: changed
      changed: true
      downloaded: true
      line-settings: "9600,n,8,1"
      message: "Download O.K ! Please restart ! Upload O.K! The display holds the file's 126 bytes exactly. Changed: welcome-message-1."
      explanation: "The display answered at 9600,n,8,1. Download O.K ! Please restart ! Upload O.K! The display holds the file's 126 bytes exactly. Changed: welcome-message-1."
      changes:
        - field: welcome-message-1
          before: "VFD DISPLAY VEZ-470 "
          after: "SHOP 12 WELCOME"
      differences: []
backup_file:
  description: With I(backup), the settings file that keeps what the display held before it was
    changed, when exactly one display was changed (each port's result has its own
    C(backup-file)).
  returned: when exactly one display was changed with I(backup)
  type: str
  sample: /home/pos/.local/share/vez470/backups/usb-FTDI_FT232R_USB_UART_A10KZ3Q2-if00-port0-20261213T120000Z.vfd
cmd:
  description: The command that ran, or would have run when the program was not found.
  returned: always
  type: list
  elements: str
  sample: [vez470, apply, settings, --json, --line, auto, --port, /dev/ttyUSB0]
'''

import json
import os

from ansible.module_utils.basic import AnsibleModule
from ansible.module_utils.six import integer_types, string_types
from ansible_collections.vez470.display.plugins.module_utils.vez470 import (
    port_line, run_vez470, vez470_command)

# Outcomes of a display that ends holding the settings (or would, in check mode).
GOOD_OUTCOMES = ('unchanged', 'changed', 'would-change')

# The fields whose values are text: the messages, and the lists' entries.
MESSAGE_FIELDS = ('welcome-message-1', 'welcome-message-2',
                  'welcome-message-1-hex', 'welcome-message-2-hex')
LIST_FIELDS = ('display-baud-rate', 'character-type', 'command-mode', 'passthru-mode')

# The file of a description given as settings, in the module's temporary folder:
# vez470 runs there, so that its messages name the option rather than a path.
DESCRIPTION_NAME = 'settings'


def checked_value(module, option, field, value):
    """The value of a field as the description takes it: a message as text, a
    number turned into its text, and no boolean or null where text belongs."""
    if field not in MESSAGE_FIELDS and field not in LIST_FIELDS:
        return value
    if isinstance(value, bool) or value is None:
        given = 'null' if value is None else 'the boolean %s' % str(value).lower()
        module.fail_json(
            msg='%s: %s wants text, but the playbook gives %s; YAML reads unquoted yes, no, on, '
                'off, true and false as booleans and an empty value as null: put the text in '
                'quotes. Nothing was sent.' % (option, field, given))
    if isinstance(value, (float,) + integer_types):
        # A list's position stays a number in a description; a message is its text.
        return value if field in LIST_FIELDS and option == 'settings' else str(value)
    if not isinstance(value, string_types):
        module.fail_json(msg='%s: %s wants text, not %s. Nothing was sent.'
                         % (option, field, json.dumps(value)))
    return value


def checked_fields(module, option, fields):
    return dict((field, checked_value(module, option, field, value))
                for field, value in fields.items())


def set_arguments(fields):
    arguments = []
    for field, value in fields.items():
        if value is None or isinstance(value, (dict, list)):
            value = json.dumps(value)
        arguments += ['--set', '%s=%s' % (field, value)]
    return arguments


def port_diff(port):
    def side(key):
        values = dict((change.get('field'), change.get(key)) for change in port['changes']
                      if isinstance(change, dict))
        return json.dumps(values, indent=4, sort_keys=True, ensure_ascii=False) + '\n'
    header = port['port']
    if port['device'] != port['port']:
        header += ' (%s)' % port['device']
    return {'before_header': header, 'after_header': header,
            'before': side('before'), 'after': side('after')}


def main():
    module = AnsibleModule(
        argument_spec=dict(
            port=dict(type='list', elements='str', required=True, aliases=['ports']),
            line=dict(type='str', default='auto'),
            src=dict(type='path'),
            settings=dict(type='dict'),
            set=dict(type='dict', default={}),
            merge=dict(type='bool', default=False),
            backup=dict(type='bool', default=False),
            backup_dir=dict(type='path', default='~/.local/share/vez470/backups'),
            executable=dict(type='path'),
        ),
        mutually_exclusive=[('src', 'settings')],
        required_one_of=[('src', 'settings')],
        supports_check_mode=True,
    )
    params = module.params
    fields_set = checked_fields(module, 'set', params['set'] or {})

    source = params['src']
    folder = None
    if params['settings'] is not None:
        settings = checked_fields(module, 'settings', params['settings'])
        # In the module's own temporary folder, which Ansible removes afterwards.
        folder = module.tmpdir
        source = DESCRIPTION_NAME
        with open(os.path.join(folder, source), 'w') as description:
            json.dump(settings, description)

    arguments = ['apply', source, '--json', '--line', params['line']]
    for port in params['port']:
        arguments += ['--port', port]
    arguments += set_arguments(fields_set)
    if params['merge']:
        arguments.append('--merge')
    if module.check_mode:
        arguments.append('--check')
    elif params['backup']:
        arguments += ['--backup', os.path.abspath(params['backup_dir'])]
    cmd = vez470_command(module, arguments)

    ports = run_vez470(module, cmd, len(params['port']), cwd=folder)

    # No rc: Ansible takes a non-zero one as a failure, and 1 is also check mode's
    # "would change".
    result = dict(changed=any(port.get('changed') for port in ports), ports=ports, cmd=cmd)
    backups = [port['backup-file'] for port in ports if port.get('backup-file')]
    if len(backups) == 1:
        result['backup_file'] = backups[0]
    if module._diff:
        result['diff'] = [port_diff(port) for port in ports
                          if isinstance(port.get('changes'), list) and port['changes']]
    failed = [port for port in ports if port['outcome'] not in GOOD_OUTCOMES]
    if failed:
        module.fail_json(msg=' '.join(port_line(port) for port in failed), **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
