#!/usr/bin/env bash
# Installs the Debian packages that the build, the game and the checks need. Safe to run
# again: it only asks apt for what is missing.
set -euo pipefail
packages=(
  cmake ninja-build ccache g++ pkg-config clang-format clang-tidy python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  librsvg2-dev libgles-dev libegl-dev libgl1-mesa-dri
  libyaml-cpp-dev nlohmann-json3-dev libbox2d-dev libglm-dev
  libcurl4-openssl-dev libssl-dev libimgui-dev libstb-dev libgtest-dev libgmock-dev
  sox abcmidi fluidsynth timgm6mb-soundfont imagemagick
  fonts-quicksand fonts-noto-cjk
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
