#!/usr/bin/env bash
# Install what is missing, build, and run every test.
#   ./test.sh              the ordinary build (build/)
#   ./test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="$root/build"; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir="$root/build-asan"; opts=(-DCMAKE_BUILD_TYPE=Debug -DTICKDECK_SANITIZE=ON -DTICKDECK_BENCH=OFF)
  shift
fi
"$root/tools/bootstrap.sh" "$build_dir" "${opts[@]}"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" "$@"
