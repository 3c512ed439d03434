#!/usr/bin/env bash
# Writes the golden log of every scenario (tests/scenarios/NAME.replay -> tests/golden/NAME.log):
# the replay's log with its numbers rounded to 9 significant digits. Review the diff of a
# regenerated log like code: every changed line is a change of what the program draws or prints.
#
#   tools/replay/update-golden.sh [build folder]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target mirato_replay >/dev/null
rm -f "$here"/tests/golden/*.log
for script in "$here"/tests/scenarios/*.replay; do
  name=$(basename "$script" .replay)
  "$build/mirato_replay" --digits 9 "$script" > "$here/tests/golden/$name.log"
done
echo "wrote $(ls "$here"/tests/golden/*.log | wc -l) golden logs to tests/golden"
