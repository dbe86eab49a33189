#!/usr/bin/python3
"""Takes the task of the README's Windows recipe that runs vez470 with
ansible.windows.win_command and writes it as a task file that runs the same
command line with ansible.builtin.command, with the same changed_when and
failed_when, so that the recipe's reading of the JSON lines is tried against
emulated displays on this machine.
   readme_recipe.py README.md TASK_FILE"""
import re
import sys

import yaml


def windows_recipe(readme):
    section = readme.split('\n### Windows terminals\n', 1)[1].split('\n## ', 1)[0]
    blocks = re.findall(r'```yaml\n(.*?)```', section, re.S)
    if not blocks:
        sys.exit('readme_recipe: no YAML block in the section "Windows terminals"')
    return yaml.safe_load(blocks[0])[0]['tasks']


def main():
    with open(sys.argv[1], encoding='utf-8') as readme:
        tasks = windows_recipe(readme.read())
    copied = next(task for task in tasks if 'ansible.windows.win_copy' in task)
    description = copied['ansible.windows.win_copy']['dest']
    task = dict(next(task for task in tasks if 'ansible.windows.win_command' in task))
    command = task.pop('ansible.windows.win_command')
    if description not in command:
        sys.exit('readme_recipe: the command does not read %s' % description)
    task['ansible.builtin.command'] = command.replace(description, '{{ chain_json }}')
    for key in ('changed_when', 'failed_when', 'register', 'check_mode'):
        if key not in task:
            sys.exit('readme_recipe: the recipe has no %s' % key)
    with open(sys.argv[2], 'w', encoding='utf-8') as out:
        yaml.safe_dump([task], out, sort_keys=False, width=1000)


if __name__ == '__main__':
    main()
