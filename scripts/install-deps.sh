#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the end-to-end runs need.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    build-essential cmake ninja-build pkg-config \
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools \
    libgl-dev libxkbcommon-dev \
    libgtest-dev libgmock-dev googletest libbenchmark-dev libexpat1-dev libpcre2-dev \
    clang clang-format libclang-rt-14-dev \
    nasm dosbox xvfb xauth libqt6svg6 fonts-dejavu-core python3 qt6-translations-l10n \
    dpkg-dev file desktop-file-utils appstream
