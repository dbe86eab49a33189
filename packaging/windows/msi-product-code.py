#!/usr/bin/python3
"""The MSI's product code of a version: a name-based UUID (RFC 4122, version
5) of "vez470-setup VERSION" in the namespace of the upgrade code. Every build
of a version has the same code, so that a deployment tool can be given it and
a till can be uninstalled by it without the MSI file; another version has
another, as Windows Installer's major upgrade wants.
   msi-product-code.py VERSION"""
import sys
import uuid

UPGRADE_CODE = uuid.UUID('F717678B-4971-48E8-85EA-F7E4AAD3C25D')

if len(sys.argv) != 2 or not sys.argv[1]:
    sys.exit('usage: msi-product-code.py VERSION')
print('{%s}' % str(uuid.uuid5(UPGRADE_CODE, 'vez470-setup ' + sys.argv[1])).upper())
