#!/usr/bin/env bash
# Installs the Debian packages the build needs; only what is missing.
set -euo pipefail

packages=(g++ cmake ninja-build make pkg-config ccache mold libgtest-dev libgmock-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev libbrotli-dev libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev libbenchmark-dev clang-format clang-tidy
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libimgui-dev libx11-dev fonts-dejavu-core xvfb xdotool)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
