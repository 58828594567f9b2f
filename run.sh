#!/usr/bin/env bash
# Install what is missing, build the game (only the game: no tests or benchmarks), and play. Options go
# to the tickdeck executable.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/bootstrap.sh" "$root/build" --target tickdeck -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
exec "$root/build/tickdeck" "$@"
