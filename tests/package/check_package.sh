#!/usr/bin/env bash
# Builds the Debian package from a build folder and lints it: lintian must
# report no error and no warning.
#   check_package.sh <build dir> <output dir>
set -euo pipefail
build=$1
out=$2

for tool in lintian dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (scripts/test and scripts/package install it)"
        exit 0
    fi
done

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
package=$(ls "$out"/*.deb)
echo "$package"
dpkg-deb --contents "$package" | awk '{print $1, $6}'
lintian --fail-on error,warning --display-level ">=info" "$package"
echo "lintian: no errors and no warnings"

# The files as the package installs them.
root=$out/root
dpkg-deb -x "$package" "$root"
doc=$root/usr/share/doc/vez470-setup
for file in README.md docs/screenshot.png; do
    [ -f "$doc/$file" ] || { echo "the package lacks /usr/share/doc/vez470-setup/$file" >&2; exit 1; }
done
echo "README: /usr/share/doc/vez470-setup/README.md, with its pictures"

# The Ansible collection where Ansible finds it without configuration: a
# folder of its default collections path, read by ansible-doc from there.
collections=/usr/share/ansible/collections
if command -v ansible-doc >/dev/null 2>&1; then
    export ANSIBLE_HOME=$out/ansible-home
    # With no configuration: no variable, no ansible.cfg in the folder it runs in.
    default_paths=$(cd "$out" && env -u ANSIBLE_COLLECTIONS_PATH -u ANSIBLE_COLLECTIONS_PATHS \
        -u ANSIBLE_CONFIG ansible-config dump 2>/dev/null | grep -E '^COLLECTIONS_PATHS?\(')
    case $default_paths in
        *"$collections"*) ;;
        *) echo "Ansible's default collections path lacks $collections: $default_paths" >&2; exit 1 ;;
    esac
    ANSIBLE_COLLECTIONS_PATH=$root$collections ansible-doc vez470.display.vez470_display >"$out/ansible-doc.txt"
    grep -q 'OPTIONS' "$out/ansible-doc.txt" && grep -q 'EXAMPLES' "$out/ansible-doc.txt" ||
        { cat "$out/ansible-doc.txt"; exit 1; }
    echo "ansible-doc: vez470.display.vez470_display documented from $collections in the package"
else
    [ -f "$root$collections/ansible_collections/vez470/display/plugins/modules/vez470_display.py" ] ||
        { echo "the package lacks the Ansible collection under $collections" >&2; exit 1; }
    echo "ansible-doc is not installed: the collection's files are there, its documentation unread"
fi
