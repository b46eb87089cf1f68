#!/usr/bin/env bash
# Sets everything up on a Debian 12 machine, builds, generates the data, then
#   play [host options]  starts the game (build/filmfabrik, data in build/DATA)
#   test                 runs every test on the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ clang clang-format clang-tidy pkg-config libsdl2-dev libpng-dev
          libgtest-dev libbenchmark-dev libfreetype-dev libcairo2-dev libimagequant-dev xvfb xauth
          openbox xdotool x11-utils x11-apps
          libfluidsynth-dev opl3-soundfont fluid-soundfont-gm)

jobs=$(nproc) # one build job per core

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
  ninja -C build -j "$jobs"
}

run_tests() {
  check_format
  cmake -G Ninja -B build-san -S . -DCMAKE_BUILD_TYPE=Debug -DFILMFABRIK_SANITIZE=ON >/dev/null
  ninja -C build-san -j "$jobs"
  check_lint
  check_fonts
  run_fuzz_targets
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-san --output-on-failure -j "$jobs"
}

# Every tracked C++ file is formatted as .clang-format says.
check_format() {
  echo "checking the format"
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
}

# clang-tidy over src/ with the sanitizer build's compile commands; any warning fails.
check_lint() {
  echo "checking src/ with clang-tidy"
  git ls-files -z 'src/*.cpp' | xargs -0 -n 4 -P "$jobs" clang-tidy -p build-san --quiet 2>/dev/null
}

# src/gfx/font_data.cpp is what tools/fontconv makes of the glyph designs.
check_fonts() {
  echo "checking the font table against tools/fontconv/font*.txt"
  ninja -C build-san -j "$jobs" fontconv >/dev/null
  local generated
  generated=$(mktemp)
  build-san/fontconv build tools/fontconv "$generated" >/dev/null
  if ! cmp -s "$generated" src/gfx/font_data.cpp; then
    echo "src/gfx/font_data.cpp differs from what tools/fontconv generates" >&2
    rm -f "$generated"
    return 1
  fi
  rm -f "$generated"
}

# Every fuzz target, built with clang's libFuzzer, for a fixed number of inputs from its seeds.
run_fuzz_targets() {
  CC=clang CXX=clang++ cmake -G Ninja -B build-fuzz -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFILMFABRIK_FUZZ=ON -DFILMFABRIK_TESTS=OFF >/dev/null
  local targets=()
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
  ninja -C build-fuzz -j "$jobs" "${targets[@]}"
  for target in "${targets[@]}"; do
    local found
    found=$(mktemp -d) # new inputs go here, the seeds in the repository stay as they are
    echo "fuzzing $target"
    build-fuzz/"$target" -runs=20000 -seed=1 -max_len=65536 "$found" "fuzz/corpus_${target%_fuzz}" 2>&1 | tail -1
    rm -rf "$found"
  done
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
