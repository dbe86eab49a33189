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
