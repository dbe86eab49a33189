# -*- coding: utf-8 -*-
# Copyright: vez470-setup developers
# MIT licence (see LICENSE in the collection)

"""Running the vez470 program for the collection's modules, and reading the
JSON line per port that it prints with --json."""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import os

from ansible.module_utils.six import string_types

# The keys every port's line has, and the types a module relies on.
PORT_KEYS = (('port', string_types), ('device', string_types), ('outcome', string_types),
             ('message', string_types))


def vez470_command(module, arguments):
    """The command line: the program given as executable, or vez470 on the PATH.
    Fails the task, with the command it would have run, when there is none."""
    executable = module.params['executable'] or module.get_bin_path('vez470')
    if executable:
        # The modules may run it from another folder.
        executable = os.path.abspath(executable)
    cmd = [executable or 'vez470'] + arguments
    if not executable:
        module.fail_json(
            msg='The program vez470 was not found on the PATH of the managed machine: install '
                'vez470-setup there (its Debian package brings vez470), or give its path as '
                'executable.',
            cmd=cmd)
    return cmd


def port_results(out, expected):
    """The objects of vez470's JSON lines, one per port; ValueError with what is
    wrong when a line is not such an object or there are not as many as ports."""
    ports = []
    for number, line in enumerate(out.splitlines(), start=1):
        if not line.strip():
            continue
        try:
            port = json.loads(line)
        except ValueError as error:
            raise ValueError('line %d is not JSON (%s): %s' % (number, error, line[:200]))
        if not isinstance(port, dict):
            raise ValueError('line %d is no JSON object: %s' % (number, line[:200]))
        for key, kind in PORT_KEYS:
            if not isinstance(port.get(key), kind):
                raise ValueError('line %d has no %s: %s' % (number, key, line[:200]))
        ports.append(port)
    if len(ports) != expected:
        raise ValueError('it reported %d of %d ports' % (len(ports), expected))
    return ports


def run_vez470(module, cmd, expected_ports, **kwargs):
    """Runs the command and returns its port results. Fails the task when the
    command line or the settings were refused (statuses 2 and 3: nothing was
    sent), or when its output is not what the modules expect."""
    rc, out, err = module.run_command(cmd, **kwargs)
    if rc not in (0, 1):
        module.fail_json(msg=err.strip() or 'vez470 ended with status %d' % rc,
                         rc=rc, cmd=cmd, stdout=out, stderr=err)
    try:
        return port_results(out, expected_ports)
    except ValueError as error:
        module.fail_json(msg='vez470 did not print one result per port as expected: %s' % error,
                         rc=rc, cmd=cmd, stdout=out, stderr=err)


def port_line(port):
    """What happened on a port, in the line a person reads."""
    text = port.get('explanation')
    if not isinstance(text, string_types) or not text:
        text = port['message']
    return '%s: %s' % (port['port'], text)
