#!/usr/bin/env bash
# The recipe of the Qt for Windows that scripts/windows-package builds against.
# Cross-builds Qt 6.4.2 (qtbase: Core, Gui, Widgets, Test, the windows,
# offscreen and minimal platform plugins; then Qt Serial Port) for 64-bit
# Windows with Debian 12's MinGW-w64 GCC 12 (posix threads), as shared
# Release libraries, on a Debian 12 x86_64 machine.  The Qt host tools (moc,
# rcc, uic, ...) are Debian's own 6.4.2 ones (QT_HOST_PATH=/usr).
#
#   build-qt-mingw.sh PREFIX
#
# Idempotent: extraction is skipped when the source folder exists, CMake
# reconfigures an existing build folder and Ninja rebuilds only what changed.
#
# Environment (all optional):
#   WORK            scratch folder for sources and build trees
#                   (default: ./qt-mingw-work)
#   QTBASE_TARBALL  qtbase source tarball (default: Debian's
#                   qt6-base_6.4.2+dfsg.orig.tar.xz in $WORK/src; fetched with
#                   `apt-get source` (a deb-src line) when missing)
#   QTSERIALPORT_SRC  Qt Serial Port 6.4.2 source tree (default:
#                   $WORK/src/qtserialport-6.4.2; fetched with `apt-get source`
#                   when missing, or give a checkout of Qt's qtserialport
#                   repository at tag v6.4.2)
#   JOBS            parallel compile jobs (default: nproc)
#   NICE            nice level for the builds (default: 10)
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 PREFIX" >&2
    exit 2
fi
PREFIX=$(realpath -m "$1")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=${WORK:-$PWD/qt-mingw-work}
QTBASE_TARBALL=${QTBASE_TARBALL:-$WORK/src/qt6-base_6.4.2+dfsg.orig.tar.xz}
QTSERIALPORT_SRC=${QTSERIALPORT_SRC:-$WORK/src/qtserialport-6.4.2}
JOBS=${JOBS:-$(nproc)}
NICE=${NICE:-10}
TOOLCHAIN=$HERE/mingw-w64-x86_64.cmake

log() { printf '\n=== %s: %s\n' "$(date +%T)" "$*"; }

# 1. Prerequisites (Debian 12 packages only).
log "prerequisites"
packages=(cmake ninja-build perl xz-utils dpkg-dev
          g++-mingw-w64-x86-64-posix
          qt6-base-dev qt6-base-dev-tools)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case $host_qt in
    6.4.2*) ;;
    *) echo "host Qt tools are $host_qt; they must be 6.4.2 like the target Qt" >&2; exit 1 ;;
esac
[ -f "$TOOLCHAIN" ] || { echo "missing $TOOLCHAIN" >&2; exit 1; }

mkdir -p "$WORK/src" "$WORK/logs"

# 2. Sources: Debian's own (qt6-base 6.4.2+dfsg-10, qt6-serialport 6.4.2-2).
if [ ! -f "$QTBASE_TARBALL" ]; then
    log "fetching qt6-base source with apt-get source"
    (cd "$WORK/src" && apt-get source --download-only qt6-base=6.4.2+dfsg-10)
    QTBASE_TARBALL=$WORK/src/qt6-base_6.4.2+dfsg.orig.tar.xz
fi
if [ ! -f "$QTSERIALPORT_SRC/CMakeLists.txt" ]; then
    log "fetching qt6-serialport source with apt-get source"
    (cd "$WORK/src" && apt-get source --download-only qt6-serialport=6.4.2-2 &&
     tar xf qt6-serialport_6.4.2.orig.tar.xz)
    QTSERIALPORT_SRC=$(ls -d "$WORK"/src/qtserialport-everywhere-src-6.4.2 2>/dev/null ||
                       ls -d "$WORK"/src/qtserialport-6.4.2)
fi
QTBASE_SRC=$WORK/src/qtbase-everywhere-src-6.4.2
if [ ! -f "$QTBASE_SRC/CMakeLists.txt" ]; then
    log "extracting $QTBASE_TARBALL"
    tar xf "$QTBASE_TARBALL" -C "$WORK/src"
fi

# 3. qtbase.
# Debian's +dfsg tarball lacks src/3rdparty/wintab (and iaccessible2, sqlite),
# so tablet events are off (the windows plugin needs wintab.h for them).
# FEATURE_direct2d must stay ON: in 6.4 it also gates QtGui's DirectWrite font
# database, and with it OFF qwindows.dll fails to link (undefined
# QWindowsDirectWriteFontDatabase); direct2d1_1=OFF skips the direct2d plugin.
log "configuring qtbase"
nice -n "$NICE" cmake -G Ninja -S "$QTBASE_SRC" -B "$WORK/build-qtbase" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF \
    > "$WORK/logs/qtbase-configure.log" 2>&1 ||
    { tail -40 "$WORK/logs/qtbase-configure.log"; exit 1; }
log "building qtbase ($JOBS jobs, nice $NICE)"
SECONDS=0
nice -n "$NICE" cmake --build "$WORK/build-qtbase" --parallel "$JOBS"
echo "qtbase build: $SECONDS s"
log "installing qtbase into $PREFIX"
cmake --install "$WORK/build-qtbase" > "$WORK/logs/qtbase-install.log"

# 4. Qt Serial Port, against the Qt just installed.
log "configuring qtserialport"
# qt-cmake passes the installed Qt's toolchain file (qt.toolchain.cmake, which
# chain-loads $TOOLCHAIN and knows QT_HOST_PATH).
nice -n "$NICE" "$PREFIX/bin/qt-cmake" -S "$QTSERIALPORT_SRC" -B "$WORK/build-qtserialport" \
    -G Ninja -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    > "$WORK/logs/qtserialport-configure.log" 2>&1 ||
    { tail -40 "$WORK/logs/qtserialport-configure.log"; exit 1; }
log "building qtserialport"
SECONDS=0
nice -n "$NICE" cmake --build "$WORK/build-qtserialport" --parallel "$JOBS"
echo "qtserialport build: $SECONDS s"
log "installing qtserialport into $PREFIX"
cmake --install "$WORK/build-qtserialport" > "$WORK/logs/qtserialport-install.log"

# 5. A copy of the toolchain file and the MinGW runtime DLLs in the prefix,
# so that the prefix alone is enough to build and run a program.
cp "$TOOLCHAIN" "$PREFIX/mingw-w64-x86_64.cmake"
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
   /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
   /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$PREFIX/bin/"

# 6. The licence texts of what a program built against the prefix ships:
# Qt's, per SPDX name, and the MinGW-w64 runtime's Debian copyright files.
mkdir -p "$PREFIX/share/licenses/qtbase" "$PREFIX/share/licenses/qtserialport" \
         "$PREFIX/share/licenses/mingw-w64"
cp "$QTBASE_SRC"/LICENSES/*.txt "$PREFIX/share/licenses/qtbase/"
cp "$QTSERIALPORT_SRC"/LICENSES/*.txt "$PREFIX/share/licenses/qtserialport/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$PREFIX/share/licenses/mingw-w64/gcc-runtime-copyright"
cp /usr/share/doc/mingw-w64-common/copyright "$PREFIX/share/licenses/mingw-w64/mingw-w64-copyright"

log "done: $(du -sh "$PREFIX" | cut -f1) in $PREFIX"
