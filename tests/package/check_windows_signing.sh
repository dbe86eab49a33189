#!/usr/bin/env bash
# Signs copies of what scripts/windows-package made (both programs and the MSI)
# with a throwaway self-signed certificate, as scripts/windows-sign signs a
# release, and checks what osslsigncode verify reports: every signature there
# and intact, a changed byte caught, a PKCS#12 file with a password taken, and
# a timestamp server out of reach failing the signing. A self-signed
# certificate chains to no authority: the signatures are checked against it.
#   check_windows_signing.sh [<windows build dir, build-windows/>]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
dir=${1:-$root/build-windows}
sign=$root/scripts/windows-sign

msi=$(ls "$dir"/vez470-setup-*-x64.msi 2>/dev/null | head -n 1)
[ -n "$msi" ] || { echo "check_windows_signing: no MSI in $dir (run scripts/windows-package first)" >&2; exit 1; }
stage=${msi%.msi}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=("$work/vez470-setup.exe" "$work/vez470.exe" "$work/$(basename "$msi")")
cp "$stage/vez470-setup.exe" "$stage/vez470.exe" "$msi" "$work/"

openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=vez470-setup throwaway test certificate" \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null

passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@" > "$work/check.log" 2>&1; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
        sed 's/^/    /' "$work/check.log"
    fi
}
fails() { ! "$@"; }
pem() { VEZ_SIGN_CERT=$work/cert.pem VEZ_SIGN_KEY=$work/key.pem "$@"; }

check "without a certificate nothing is signed, and it says so" \
    bash -c '"$0" "$@" | grep -q "NOT SIGNED"' "$sign" "${files[@]}"
check "the unsigned files have no signature" fails pem "$sign" --verify "${files[@]}"
check "signed with a certificate and key (PEM), every signature verifies" pem "$sign" "${files[@]}"
check "osslsigncode verify finds each signature's digest equal to the file's (a program's message digest, the MSI's DigitalSignature)" bash -c '
    for file in "$@"; do
        osslsigncode verify -CAfile "'"$work/cert.pem"'" -in "$file" > "$file.log" 2>&1 || exit 1
        compared=0
        for label in "message digest" "DigitalSignature"; do
            current=$(sed -n "s/^Current $label *: *//p" "$file.log" | tr -d " ")
            calculated=$(sed -n "s/^Calculated $label *: *//p" "$file.log" | tr -d " ")
            [ -n "$current" ] || continue
            [ "$current" = "$calculated" ] || exit 1
            compared=$((compared + 1))
        done
        [ "$compared" -gt 0 ] || exit 1
    done' _ "${files[@]}"

cp "$work/vez470.exe" "$work/changed.exe"
printf 'x' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc 2>/dev/null
check "a byte changed after signing is caught" fails pem "$sign" --verify "$work/changed.exe"

echo "throwaway password" > "$work/password"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout "file:$work/password" \
    -out "$work/signing.p12"
cp "$stage/vez470.exe" "$work/from-pkcs12.exe"
check "signed from a PKCS#12 file with a password file" \
    env VEZ_SIGN_PKCS12="$work/signing.p12" VEZ_SIGN_PASSWORD_FILE="$work/password" \
    "$sign" "$work/from-pkcs12.exe"

# Port 9 (discard) on this machine: nothing listens, as offline nothing answers.
cp "$stage/vez470.exe" "$work/timestamped.exe"
check "a timestamp server out of reach fails the signing, and says so" bash -c '
    ! VEZ_SIGN_TIMESTAMP=http://127.0.0.1:9/ VEZ_SIGN_CERT="$1" VEZ_SIGN_KEY="$2" "$3" "$4" 2> "$4.err" &&
    grep -q "timestamp server" "$4.err"' _ "$work/cert.pem" "$work/key.pem" "$sign" "$work/timestamped.exe"

echo "signing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
