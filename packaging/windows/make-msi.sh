#!/usr/bin/env bash
# Makes the installer of a staged Windows folder with wixl: the product code
# of the version (msi-product-code.py), the upgrade code of every version, and
# the system PATH entry that wixl cannot write itself.
#   make-msi.sh OUT NAME VERSION MSI
# OUT is the folder that holds NAME (the staged programs, DLLs and licences)
# and msi/ (files.wxs from wixl-heat, the icon); MSI is the file to write.
set -euo pipefail
out=$1 name=$2 version=$3 msi=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
product_code=$(python3 "$here/msi-product-code.py" "$version")
rm -f "$msi"
# wixl takes source files by paths relative to where it runs.
(cd "$out" && wixl --arch x64 -D SourceDir="$name" -D Version="$version" \
    -D ProductCode="$product_code" -D Win64=yes -D IconFile=msi/vez470-setup.ico \
    -o "$msi" "$here/vez470-setup.wxs" msi/files.wxs)
# The installed folder at the end of the system PATH with vez470.exe's
# component, taken off again when it is removed: an Environment row ('=' set,
# '-' removed on uninstall, '*' the system's variable, "[~];" appends) and the
# two standard actions that apply it, which wixl does not write itself.
msibuild "$msi" \
    -q 'CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)' \
    -q "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`) VALUES ('SystemPath', '=-*PATH', '[~];[INSTALLDIR]', 'CommandLineProgram')" \
    -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('RemoveEnvironmentStrings', 3300)" \
    -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('WriteEnvironmentStrings', 5200)"
echo "make-msi: $msi, version $version, product code $product_code"
