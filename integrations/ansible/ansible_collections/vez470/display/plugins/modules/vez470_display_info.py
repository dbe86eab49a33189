#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: vez470-setup developers
# MIT licence (see LICENSE in the collection)

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
module: vez470_display_info
short_description: What the VEZ-470 customer displays of a terminal hold, and where they are
description:
  - For each serial port given, whether a VEZ-470 display answers there and at which line
    settings, what it holds, and what identifies the port.
  - What a display holds comes as a settings description that M(vez470.display.vez470_display)
    takes as I(settings), so that a till's settings can be captured and applied elsewhere.
  - Runs C(vez470 info --json) on the terminal, which sends each display only the read request
    at the line rates a display can use, as C(vez470 find) does. It changes nothing.
version_added: "2.3.0"
author: vez470-setup developers (@vez470-setup)
requirements:
  - The C(vez470) program of vez470-setup 2.3.0 or later on the managed terminal.
options:
  port:
    description:
      - The serial ports to look at, as C(vez470) takes them, for example C(/dev/ttyUSB0),
        a C(/dev/serial/by-id/) name, or C(Com 1) to C(Com 8).
      - Several ports are looked at the same time.
    type: list
    elements: str
    required: true
    aliases: [ports]
notes:
  - A port without a display does not fail the task; its result says C(found=false) and why.
seealso:
  - module: vez470.display.vez470_display
    description: Makes displays hold the settings that a description gives.
attributes:
  check_mode:
    description: Can run in check mode and return changed status prediction without modifying target.
    support: full
    details: It only reads, in check mode as otherwise.
  diff_mode:
    description: Will return details on what has changed (or possibly needs changing in check mode).
    support: none
extends_documentation_fragment:
  - vez470.display.terminal
'''

EXAMPLES = r'''
- name: What the till's display holds
  vez470.display.vez470_display_info:
    port: /dev/ttyUSB0
  register: till

- name: The same settings on the till of the new shop
  vez470.display.vez470_display:
    port: /dev/ttyUSB0
    settings: "{{ hostvars['till-0012.shops.example'].till.displays[0].settings }}"
  delegate_to: till-0031.shops.example
  when: till.displays[0].found

- name: Which adapter each display hangs on
  ansible.builtin.debug:
    msg: "{{ till.displays | map(attribute='identity') | list }}"
'''

RETURN = r'''
displays:
  description:
    - One result for each port, in the order given, as C(vez470 info --json) prints it.
  returned: always
  type: list
  elements: dict
  contains:
    port:
      description: The port as given.
      type: str
    device:
      description: The device it names.
      type: str
    found:
      description: Whether a display answered.
      type: bool
    outcome:
      description: C(found), C(no-display), C(busy) (another program holds the port),
        C(cannot-open) or C(port-failed).
      type: str
    message:
      description: What the search found, or why the port could not be searched, in words.
      type: str
    line-settings:
      description: The line settings the display answered at.
      type: str
      returned: when found
    welcome-message-1:
      description: The text of the display's first welcome message.
      type: str
      returned: when found
    settings:
      description: What the display holds, as a settings description that
        M(vez470.display.vez470_display) takes as I(settings).
      type: dict
      returned: when found
    record:
      description: The 126 bytes the display holds, in hex.
      type: str
      returned: when found
    attempts:
      description: What each line rate brought.
      type: list
      elements: dict
      contains:
        line-settings:
          description: The rate tried.
          type: str
        answer:
          description: C(record), C(silence), C(short-answer), C(not-a-record), C(stream) or
            C(rate-refused).
          type: str
        bytes:
          description: The bytes received.
          type: int
    identity:
      description: What identifies the port; null where the system knows nothing.
      type: dict
      contains:
        device:
          description: The device node.
          type: str
        by-id:
          description: Its C(/dev/serial/by-id/) name.
          type: str
        usb-vendor-id:
          description: The USB adapter's vendor id, four hex digits.
          type: str
        usb-product-id:
          description: The USB adapter's product id, four hex digits.
          type: str
        manufacturer:
          description: The adapter's maker, as it says.
          type: str
        product:
          description: The adapter, as its driver names it.
          type: str
        serial-number:
          description: The adapter's serial number.
          type: str
        summary:
          description: All of it in one line, as C(vez470 ports) writes it.
          type: str
  sample:
    - port: /dev/ttyUSB0
      device: /dev/ttyUSB0
      found: true
      outcome: found
      message: 'a display at 9600,n,8,1, welcome message 1 "FILIALE 12"'
      line-settings: "9600,n,8,1"
      welcome-message-1: FILIALE 12
      settings:
        display-baud-rate: "9600,n,8,1 (Default)"
        character-type: GERMANY
        command-mode: EPSON (Default)
        passthru-mode: None (Default)
        welcome-message-1: FILIALE 12
        welcome-message-2: DANKE FUER IHREN EINKAUF
      identity:
        device: /dev/ttyUSB0
        by-id: /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ3Q2-if00-port0
        usb-vendor-id: "0403"
        usb-product-id: "6001"
        manufacturer: FTDI
        product: FT232R USB UART
        serial-number: A10KZ3Q2
        summary: FT232R USB UART (FTDI), USB 0403:6001, serial A10KZ3Q2, /dev/ttyUSB0
cmd:
  description: The command that ran, or would have run when the program was not found.
  returned: always
  type: list
  elements: str
  sample: [vez470, info, --json, --port, /dev/ttyUSB0]
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.vez470.display.plugins.module_utils.vez470 import (
    run_vez470, vez470_command)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            port=dict(type='list', elements='str', required=True, aliases=['ports']),
            executable=dict(type='path'),
        ),
        supports_check_mode=True,
    )
    arguments = ['info', '--json']
    for port in module.params['port']:
        arguments += ['--port', port]
    cmd = vez470_command(module, arguments)
    displays = run_vez470(module, cmd, len(module.params['port']))
    module.exit_json(changed=False, displays=displays, cmd=cmd)


if __name__ == '__main__':
    main()
