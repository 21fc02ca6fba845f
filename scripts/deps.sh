#!/usr/bin/env bash
# Installs what Pomarelle needs to build, run and test on Debian 12, and
# nothing when everything is already there. Works as root, or through sudo.
set -euo pipefail

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config zlib1g-dev qt6-base-dev qt6-multimedia-dev
    qt6-svg-dev qt6-qpa-plugins libgtest-dev libgmock-dev libbenchmark-dev librsvg2-dev
    libcairo2-dev librsvg2-bin nlohmann-json3-dev qt6-l10n-tools qt6-translations-l10n
    libxcb-shm0-dev)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick pulseaudio pulseaudio-utils sox
    poppler-utils clang libclang-rt-14-dev desktop-file-utils appstream man-db lintian
    shared-mime-info xdg-utils libfile-mimeinfo-perl qt6-l10n-tools emscripten node-acorn chromium)

want=("${BUILD_PACKAGES[@]}")
if [[ "${1:-}" == "--test" ]]; then
    want+=("${TEST_PACKAGES[@]}")
    # The web tests' node and npm: a node installed some other way (with its
    # own npm) is used as it is; Debian's packages otherwise.
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        want+=(nodejs npm)
    fi
fi

missing=()
for p in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
    SUDO=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
