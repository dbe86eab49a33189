#!/usr/bin/python3
"""The collection's modules run directly, as Ansible runs them on a terminal,
against a stand-in for vez470 that prints what a test gives it: whatever the
program prints, a task ends in a result with a message, never in a Python
traceback, and values that a playbook gives are checked before the program
runs.
   test_module_contract.py COLLECTIONS_DIR"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

try:
    import ansible  # noqa: F401 (the modules import it)
except ImportError:
    print('skipped: the modules need ansible-core')
    sys.exit(0)

COLLECTIONS = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
MODULES = os.path.join(COLLECTIONS or '', 'ansible_collections', 'vez470', 'display', 'plugins',
                       'modules')
PORT_LINE = {'port': '/dev/ttyUSB0', 'device': '/dev/ttyUSB0', 'outcome': 'unchanged',
             'message': 'Upload O.K!', 'changed': False, 'changes': [], 'differences': []}


class ModuleRun:
    """One run of a module with the stand-in printing out and ending with status."""

    def __init__(self, folder, module, arguments, out='', status=0, check_mode=False, diff=False):
        self.called = os.path.join(folder, 'called')
        program = os.path.join(folder, 'vez470')
        with open(os.path.join(folder, 'out'), 'w') as printed:
            printed.write(out)
        with open(program, 'w') as stand_in:
            # Keeps its arguments, one a line, and the description it was given.
            stand_in.write('#!/bin/sh\nprintf "%%s\\n" "$@" > "%s"\n'
                           '[ -f settings ] && cp settings "%s.settings"\n'
                           'cat "%s"\nexit %d\n' % (self.called, self.called,
                                                   os.path.join(folder, 'out'), status))
        os.chmod(program, 0o755)
        arguments = dict(arguments, _ansible_remote_tmp=folder, _ansible_check_mode=check_mode,
                         _ansible_diff=diff)
        arguments.setdefault('executable', program)
        args_file = os.path.join(folder, 'args.json')
        with open(args_file, 'w') as args:
            json.dump({'ANSIBLE_MODULE_ARGS': arguments}, args)
        environment = dict(os.environ, PYTHONPATH=COLLECTIONS, PATH='/usr/bin:/bin',
                           PYTHONDONTWRITEBYTECODE='1')
        ran = subprocess.run(['/usr/bin/python3', os.path.join(MODULES, module + '.py'), args_file],
                             capture_output=True, text=True, env=environment, timeout=60,
                             check=False)
        self.output = ran.stdout + ran.stderr
        self.result = json.loads(ran.stdout)

    def arguments(self):
        if not os.path.exists(self.called):
            return None
        with open(self.called) as called:
            return called.read().splitlines()

    def description(self):
        with open(self.called + '.settings') as settings:
            return json.load(settings)


class ModuleContract(unittest.TestCase):
    def run_module(self, module, arguments, **kwargs):
        folder = tempfile.mkdtemp()
        self.addCleanup(subprocess.run, ['rm', '-rf', folder], check=False)
        run = ModuleRun(folder, module, arguments, **kwargs)
        self.assertNotIn('Traceback', run.output)
        return run

    def test_output_that_is_not_one_result_per_port_fails_the_task(self):
        cases = {
            'not JSON': 'Segmentation fault\n',
            'no object': '42\n',
            'no outcome': json.dumps({'port': 'p', 'device': 'p', 'message': 'm'}) + '\n',
            'outcome no text': json.dumps(dict(PORT_LINE, outcome=5)) + '\n',
            'a port short': '',
            'a port too many': (json.dumps(PORT_LINE) + '\n') * 2,
        }
        for name, out in cases.items():
            for module, arguments in (
                    ('vez470_display', {'port': ['/dev/ttyUSB0'], 'settings': {}}),
                    ('vez470_display_info', {'port': ['/dev/ttyUSB0']})):
                with self.subTest(case=name, module=module):
                    run = self.run_module(module, arguments, out=out, status=1)
                    self.assertTrue(run.result.get('failed'), run.output)
                    self.assertIn('vez470 did not print one result per port', run.result['msg'])
                    self.assertIn('cmd', run.result)

    def test_changes_that_are_not_fields_do_not_break_the_diff(self):
        line = dict(PORT_LINE, outcome='changed', changed=True, changes=[42, {'field': 'x'}])
        run = self.run_module('vez470_display', {'port': ['/dev/ttyUSB0'], 'settings': {}},
                              out=json.dumps(line) + '\n', diff=True)
        self.assertFalse(run.result.get('failed'), run.output)
        self.assertTrue(run.result['changed'])

    def test_a_missing_program_is_said_with_the_command_that_would_have_run(self):
        run = self.run_module('vez470_display_info', {'port': ['/dev/ttyUSB0'], 'executable': None})
        self.assertTrue(run.result['failed'])
        self.assertIn('vez470 was not found', run.result['msg'])
        self.assertEqual(run.result['cmd'], ['vez470', 'info', '--json', '--port', '/dev/ttyUSB0'])

    def test_values_are_checked_before_the_program_runs(self):
        cases = [('set', {'welcome-message-1': True}, 'the boolean true'),
                 ('set', {'welcome-message-2-hex': None}, 'null'),
                 ('settings', {'character-type': False}, 'the boolean false'),
                 ('settings', {'welcome-message-1': ['A']}, 'not ["A"]')]
        for option, fields, given in cases:
            with self.subTest(option=option, fields=fields):
                arguments = {'port': ['/dev/ttyUSB0'], 'settings': {}}
                arguments[option] = fields
                run = self.run_module('vez470_display', arguments, out=json.dumps(PORT_LINE))
                self.assertTrue(run.result['failed'])
                field = next(iter(fields))
                self.assertTrue(run.result['msg'].startswith('%s: %s wants text' % (option, field)),
                                run.result['msg'])
                self.assertIn(given, run.result['msg'])
                self.assertIsNone(run.arguments())

    def test_numbers_are_text_the_same_way_in_settings_and_set(self):
        run = self.run_module('vez470_display', {
            'port': ['/dev/ttyUSB0'],
            'settings': {'welcome-message-1': 12, 'welcome-message-2': 1.5, 'character-type': 2,
                         'user-defined-character-1': None},
            'set': {'welcome-message-2': 13, 'command-mode': 1, 'user-defined-character-2': None},
        }, out=json.dumps(PORT_LINE) + '\n')
        self.assertFalse(run.result.get('failed'), run.output)
        self.assertEqual(run.description(), {'welcome-message-1': '12', 'welcome-message-2': '1.5',
                                             'character-type': 2, 'user-defined-character-1': None})
        arguments = run.arguments()
        self.assertEqual(arguments[:3], ['apply', 'settings', '--json'])
        for assignment in ('welcome-message-2=13', 'command-mode=1',
                           'user-defined-character-2=null'):
            self.assertIn(assignment, arguments)

    def test_options_become_the_command_line(self):
        run = self.run_module('vez470_display', {
            'port': ['/dev/ttyUSB0', 'Com 1'], 'src': '/etc/vez470/chain.vfd', 'line': '19200,n,8,1',
            'merge': True, 'backup': True, 'backup_dir': '/var/backups/vez470',
        }, out=(json.dumps(PORT_LINE) + '\n') * 2)
        self.assertEqual(run.arguments(), [
            'apply', '/etc/vez470/chain.vfd', '--json', '--line', '19200,n,8,1', '--port',
            '/dev/ttyUSB0', '--port', 'Com 1', '--merge', '--backup', '/var/backups/vez470'])
        checked = self.run_module('vez470_display', {
            'port': ['/dev/ttyUSB0'], 'settings': {}, 'backup': True}, check_mode=True,
            out=json.dumps(PORT_LINE) + '\n')
        self.assertEqual(checked.arguments()[-1], '--check')
        self.assertNotIn('--backup', checked.arguments())

    def test_backup_file_of_the_one_display_changed(self):
        changed = dict(PORT_LINE, outcome='changed', changed=True, **{'backup-file': '/b/p.vfd'})
        run = self.run_module('vez470_display', {'port': ['/dev/ttyUSB0', '/dev/ttyUSB1'],
                                                 'settings': {}, 'backup': True},
                              out=json.dumps(changed) + '\n' + json.dumps(PORT_LINE) + '\n')
        self.assertEqual(run.result['backup_file'], '/b/p.vfd')


if __name__ == '__main__':
    unittest.main()
