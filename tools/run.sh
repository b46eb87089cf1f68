#!/usr/bin/env bash
# Sets everything up on a Debian 12 machine, builds, generates the data, then
#   play [host options]  starts the game (build/filmfabrik, data in build/DATA)
#   test                 runs every test on the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ clang pkg-config libsdl2-dev libpng-dev libgtest-dev
          libbenchmark-dev libfreetype-dev libcairo2-dev libimagequant-dev xvfb xauth
          libfluidsynth-dev opl3-soundfont fluid-soundfont-gm)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    echo "installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}

build_game() {
  cmake -G Ninja -B build -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFILMFABRIK_TESTS=OFF >/dev/null
  ninja -C build
}

run_tests() {
  cmake -G Ninja -B build-san -S . -DCMAKE_BUILD_TYPE=Debug -DFILMFABRIK_SANITIZE=ON >/dev/null
  ninja -C build-san
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-san --output-on-failure -j2
}

command=${1:-play}
[[ $# -gt 0 ]] && shift
install_missing
build_game
case "$command" in
  play) exec build/filmfabrik "$@" ;;
  test) run_tests ;;
  *) echo "usage: tools/run.sh play|test" >&2; exit 2 ;;
esac
