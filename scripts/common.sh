# Shared set-up for scripts/run, scripts/test and friends: install what is
# missing from Debian's packages, then configure and build incrementally.
# shellcheck shell=bash

VEZ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

VEZ_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libgl-dev libxcb1-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation fonts-dejavu-core fonts-freefont-ttf
    xvfb xauth xdotool imagemagick tmux
    dbus at-spi2-core python3-pyatspi
    scdoc appstream man-db
    ansible-core ansible-lint python3-voluptuous
)

# What the package check of the suite needs besides: building the .deb and
# linting it (scripts/test and scripts/package).
VEZ_PACKAGE_TOOLS=(dpkg-dev file lintian)

# The Windows build (scripts/windows-package): the MinGW-w64 cross compiler,
# Debian's Qt host tools (moc, rcc, uic) of the same 6.4.2, the MSI and zip tools,
# and Authenticode signing (scripts/windows-sign; Debian 12 has osslsigncode 2.5).
VEZ_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix ninja-build qt6-base-dev-tools xz-utils
                      wixl msitools zip qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                      osslsigncode openssl)
# Running it under Wine (scripts/windows-wine-test): the MSI installed, the
# programs run against the emulator, the window on Xvfb driven by xdotool.
VEZ_WINE_PACKAGES=(wine wine64 xvfb xauth xdotool x11-utils imagemagick fonts-liberation)

vez_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            printf '%s\n' "$package"
        fi
    done
}

# Installs the given packages (or the project's list) when any is missing.
vez_ensure_packages() {
    local wanted=("$@")
    [ ${#wanted[@]} -gt 0 ] || wanted=("${VEZ_PACKAGES[@]}")
    local missing
    mapfile -t missing < <(vez_missing_packages "${wanted[@]}")
    [ ${#missing[@]} -gt 0 ] || return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]}; install them as root (apt-get install ${missing[*]})." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# vez_build <build dir> [extra cmake arguments...]
vez_build() {
    local dir=$1
    shift
    cmake -S "$VEZ_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    # Only what was compiled and what went wrong, with the build's own status.
    local status=0
    cmake --build "$dir" --parallel "$(nproc)" 2>&1 |
        { grep -v -E '^\[ *[0-9]+%\] (Built target|Automatic MOC)' || true; } || status=$?
    return "$status"
}
