#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: vez470-setup developers
# MIT licence (see LICENSE in the vez470-setup sources)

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
  - A display that cannot be read, downloaded or verified fails the task with the tool's own
    message, which for a port that will not open says why and what to do.
version_added: "2.3.0"
author: vez470-setup developers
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
      - The line settings of the displays' current rate, baud rate, parity, data bits and stop bits.
    type: str
    default: "9600,n,8,1"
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
        Fields left out keep their factory values.
      - Mutually exclusive with I(src).
    type: dict
  set:
    description:
      - Fields set over those of I(src) or I(settings), each passed as C(--set FIELD=VALUE), for
        example a welcome message for one shop.
      - A dictionary value (a user-defined character, C(reserved)) or null is passed as JSON.
    type: dict
    default: {}
  executable:
    description:
      - The path of the C(vez470) program; by default it is looked for on the C(PATH).
    type: path
notes:
  - In check mode each display is only read back, and the task reports whether it would change.
  - In diff mode the task shows, for each display that changes, the fields before and after.
  - Windows terminals have no Python for modules; run C(vez470 apply --json) there with
    C(ansible.windows.win_command), as the vez470-setup README shows.
attributes:
  check_mode:
    description: Can run in check mode and return changed status prediction without modifying target.
    support: full
  diff_mode:
    description: Will return details on what has changed (or possibly needs changing in check mode).
    support: full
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

- name: Displays that were switched to 19200 baud, vez470 installed elsewhere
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
          C(different), C(no-answer), C(wrong-answer), C(short-reply), C(wrong-marker) or
          C(port-failed).
      type: str
    changed:
      description: Whether the display was written (in check mode, whether it would be).
      type: bool
    message:
      description: What happened, in the words of the setup window's messages.
      type: str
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
          description: What it holds now (in check mode, would hold).
          type: raw
    differences:
      description: The bytes in which the display still differs from the settings, by field.
      type: list
      elements: dict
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
      message: "Download O.K ! Please restart ! Upload O.K! The display holds the file's 126 bytes exactly. Changed: welcome-message-1."
      changes:
        - field: welcome-message-1
          before: "VFD DISPLAY VEZ-470 "
          after: "SHOP 12 WELCOME"
      differences: []
cmd:
  description: The command that ran.
  returned: always
  type: list
  elements: str
  sample: [vez470, apply, /tmp/settings.json, --json, --line, "9600,n,8,1", --port, /dev/ttyUSB0]
'''

import json
import os
import tempfile

from ansible.module_utils.basic import AnsibleModule

# Outcomes of a display that ends holding the settings (or would, in check mode).
GOOD_OUTCOMES = ('unchanged', 'changed', 'would-change')


def set_arguments(fields):
    arguments = []
    for field, value in fields.items():
        if value is None or isinstance(value, (dict, list)):
            value = json.dumps(value)
        arguments += ['--set', '%s=%s' % (field, value)]
    return arguments


def port_diff(port):
    def side(key):
        values = dict((change['field'], change[key]) for change in port['changes'])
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
            line=dict(type='str', default='9600,n,8,1'),
            src=dict(type='path'),
            settings=dict(type='dict'),
            set=dict(type='dict', default={}),
            executable=dict(type='path'),
        ),
        mutually_exclusive=[('src', 'settings')],
        required_one_of=[('src', 'settings')],
        supports_check_mode=True,
    )
    params = module.params
    executable = params['executable'] or module.get_bin_path('vez470', required=True)

    source = params['src']
    if params['settings'] is not None:
        # In the module's own temporary folder, which Ansible removes afterwards.
        handle, source = tempfile.mkstemp(suffix='.json', dir=module.tmpdir)
        with os.fdopen(handle, 'w') as description:
            json.dump(params['settings'], description)

    cmd = [executable, 'apply', source, '--json', '--line', params['line']]
    for port in params['port']:
        cmd += ['--port', port]
    cmd += set_arguments(params['set'] or {})
    if module.check_mode:
        cmd.append('--check')

    rc, out, err = module.run_command(cmd)
    if rc not in (0, 1):
        # 2 and 3: the command line or the settings were refused; nothing was sent.
        module.fail_json(msg=err.strip() or 'vez470 ended with status %d' % rc,
                         rc=rc, cmd=cmd, stdout=out, stderr=err)
    try:
        ports = [json.loads(line) for line in out.splitlines() if line.strip()]
    except ValueError as error:
        module.fail_json(msg='vez470 printed no JSON: %s' % error, rc=rc, cmd=cmd, stdout=out,
                         stderr=err)

    # No rc: Ansible takes a non-zero one as a failure, and 1 is also check mode's
    # "would change".
    result = dict(changed=any(port.get('changed') for port in ports), ports=ports, cmd=cmd)
    if module._diff:
        result['diff'] = [port_diff(port) for port in ports if port.get('changes')]
    failed = [port for port in ports if port.get('outcome') not in GOOD_OUTCOMES]
    if failed or len(ports) != len(params['port']):
        messages = ['%s: %s' % (port['port'], port['message']) for port in failed]
        module.fail_json(msg=' '.join(messages) or err.strip() or
                         'vez470 reported %d of %d ports' % (len(ports), len(params['port'])),
                         **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
