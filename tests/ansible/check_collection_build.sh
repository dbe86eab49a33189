#!/usr/bin/env bash
# Builds the collection as a user installs it (ansible-galaxy collection build)
# and checks the tarball: the licence, the changelog and both modules inside,
# the manifest with the licence and the links, nothing of a Python cache, and
# the licence the same text as the project's.
#   check_collection_build.sh COLLECTION_DIR PROJECT_LICENSE WORK_DIR
set -euo pipefail
collection=$1 license=$2 work=$3

if ! command -v ansible-galaxy >/dev/null; then
    echo "skipped: ansible-galaxy (ansible-core) is not installed"
    exit 0
fi
rm -rf "$work"
mkdir -p "$work/unpacked"
cmp "$collection/LICENSE" "$license" ||
    { echo "the collection's LICENSE is not the project's" >&2; exit 1; }
ANSIBLE_HOME=$work/ansible-home ansible-galaxy collection build "$collection" --output-path "$work"
tarball=$(ls "$work"/vez470-display-*.tar.gz)
tar -xzf "$tarball" -C "$work/unpacked"
tar -tzf "$tarball" | sort >"$work/contents"
status=0
for file in LICENSE CHANGELOG.md README.md MANIFEST.json plugins/modules/vez470_display.py \
    plugins/modules/vez470_display_info.py plugins/module_utils/vez470.py; do
    grep -qx "$file" "$work/contents" || { echo "the tarball lacks $file" >&2; status=1; }
done
if grep -E '__pycache__|\.pyc$' "$work/contents"; then
    echo "the tarball holds Python caches" >&2
    status=1
fi
/usr/bin/python3 - "$work/unpacked/MANIFEST.json" <<'PY' || status=1
import json, sys
info = json.load(open(sys.argv[1]))['collection_info']
wanted = {'license': ['MIT'], 'repository': None, 'documentation': None, 'homepage': None,
          'issues': None}
missing = [key for key, value in wanted.items()
           if not info.get(key) or (value is not None and info[key] != value)]
if missing:
    sys.exit('MANIFEST.json lacks %s: %s' % (', '.join(missing), info))
print('MANIFEST.json: licence %s, links %s' % (info['license'], ', '.join(
    info[key] for key in ('repository', 'documentation', 'homepage', 'issues'))))
PY
exit $status
