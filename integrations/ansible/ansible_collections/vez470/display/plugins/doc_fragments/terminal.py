# -*- coding: utf-8 -*-
# Copyright: vez470-setup developers
# MIT licence (see LICENSE in the collection)

from __future__ import absolute_import, division, print_function
__metaclass__ = type


class ModuleDocFragment(object):
    """What the collection's modules share: they run vez470 on a POSIX
    terminal whose serial ports the user may open."""

    DOCUMENTATION = r'''
options:
  executable:
    description:
      - The path of the C(vez470) program; by default it is looked for on the C(PATH).
    type: path
notes:
  - The user that runs the module must be allowed to open the serial ports, on Debian and Ubuntu
    by belonging to the group C(dialout) (C(uucp) on some other systems); otherwise use
    C(become). A port that will not open is told with what the tool found and the fix.
attributes:
  platform:
    description: Target OS/families that can be operated against.
    support: full
    platforms: posix
'''
