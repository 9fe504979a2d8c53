# Shared by the scripts: installs the Debian packages that are missing.
# shellcheck shell=bash

install_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libxcb1-dev
  fonts-liberation qt6-qpa-plugins qt6-translations-l10n)
# The desktop tests run the windows on a virtual X server with a window manager.
TEST_PACKAGES=(xvfb openbox)
