#!/usr/bin/env bash
# The one entry point: ./marquet.sh play | test | bench | playthrough | backend
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

usage() {
  echo "usage: ./marquet.sh play [game options] | test [ctest options] | bench [benchmark options] | playthrough | backend [service options]" >&2
  exit 2
}

ensure_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < tools/debian-packages.txt
  [[ ${#missing[@]} -eq 0 ]] && return 0
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

build() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

cmd="${1:-}"; [[ $# -gt 0 ]] && shift
case "$cmd" in
  play)
    ensure_packages
    build build
    exec build/marquet "$@"
    ;;
  test)
    ensure_packages
    build "${MARQUET_BUILD_DIR:-build}" ${MARQUET_CMAKE_ARGS:-}
    ctest --test-dir "${MARQUET_BUILD_DIR:-build}" -j"$(nproc)" --output-on-failure "$@"
    ;;
  backend)
    ensure_packages
    build build
    exec build/backend/marquet_backend "$@"
    ;;
  bench)
    ensure_packages
    build build
    exec build/bench/marquet_bench "$@"
    ;;
  playthrough)
    # The bot's long run: the whole game headless, with its timeline and balance table; its
    # pictures (the store at each rank, a fever, the ending) land in build/playthrough.
    ensure_packages
    build build
    exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MARQUET_PLAYTHROUGH_DIR="$here/build/playthrough" \
      build/tests/play_tests \
      --gtest_also_run_disabled_tests --gtest_filter='LongRun.*' "$@"
    ;;
  *) usage ;;
esac
