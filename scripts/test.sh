#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings on and runs every test headless
# (the Qt tests offscreen, the whole program under Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-packages.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"
