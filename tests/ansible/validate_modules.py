#!/usr/bin/python3
"""Runs ansible-test's validate-modules on the collection's modules directly:
"ansible-test sanity" would fetch its tools first, which an offline machine
cannot. The collection's tests/sanity/ignore-X.Y.txt for this ansible-core is
applied as ansible-test applies it: an error it names is ignored, any other
fails, and so does an entry that ignores nothing.
   validate_modules.py COLLECTION_DIR"""
import json
import os
import re
import subprocess
import sys

try:
    import ansible_test
    from ansible.release import __version__ as ansible_version
except ImportError as missing:
    print('skipped: validate-modules needs ansible-core with ansible-test (%s)' % missing)
    sys.exit(0)

collection = os.path.abspath(sys.argv[1])
validate = os.path.join(os.path.dirname(ansible_test.__file__), '_util', 'controller', 'sanity',
                        'validate-modules')
parts = collection.split(os.sep)
collection_path = os.sep.join(parts[:-3])  # the folder that holds ansible_collections
version = '.'.join(ansible_version.split('.')[:2])
ignore_file = os.path.join('tests', 'sanity', 'ignore-%s.txt' % version)

with open(os.path.join(collection, 'galaxy.yml')) as galaxy:
    collection_version = re.search(r'^version:\s*(\S+)', galaxy.read(), re.M).group(1)
modules = sorted(os.path.join('plugins', 'modules', name)
                 for name in os.listdir(os.path.join(collection, 'plugins', 'modules'))
                 if name.endswith('.py'))
environment = dict(os.environ, ANSIBLE_COLLECTIONS_PATH=collection_path, PYTHONPATH=validate,
                   PYTHONDONTWRITEBYTECODE='1')
ran = subprocess.run(
    ['/usr/bin/python3', os.path.join(validate, 'validate.py'), '--format', 'json', '--arg-spec',
     '--collection', os.path.relpath(collection, collection_path),
     '--collection-version', collection_version] + modules,
    cwd=collection, env=environment, capture_output=True, text=True, timeout=240, check=False)
if ran.returncode not in (0, 3) or ran.stderr:
    sys.exit('validate-modules did not run (status %d):\n%s%s' % (ran.returncode, ran.stdout,
                                                                  ran.stderr))
report = json.loads(ran.stdout) if ran.stdout.strip() else {}

ignored = {}
if not os.path.exists(os.path.join(collection, ignore_file)):
    sys.exit('%s is missing: ansible-core %s reads it' % (ignore_file, version))
with open(os.path.join(collection, ignore_file)) as entries:
    for line in entries:
        line = re.sub(r' *#.*$', '', line.rstrip('\n'))
        path, code = line.split(' ')
        test, error = code.split(':')
        if test == 'validate-modules':
            ignored[(path, error)] = False

failures = []
for path in modules:
    for error in report.get(path, {}).get('errors', []):
        if (path, error['code']) in ignored:
            ignored[(path, error['code'])] = True
        else:
            failures.append('%s:%s:%s: %s %s' % (path, error.get('line', 0),
                                                 error.get('column', 0), error['code'],
                                                 error['msg']))
failures += ['%s: ignoring %s is unnecessary (%s)' % (path, error, ignore_file)
             for (path, error), used in sorted(ignored.items()) if not used]
print('validate-modules (ansible-core %s) on %s' % (ansible_version, ', '.join(modules)))
for (path, error), used in sorted(ignored.items()):
    if used:
        print('  ignored as %s says: %s %s' % (ignore_file, path, error))
if failures:
    sys.exit('\n'.join(failures))
print('validate-modules: no errors')
