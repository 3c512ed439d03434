#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without an error, a warning or a hint.
set -euo pipefail
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing"; exit 1; }
said=$(desktop-file-validate "$1" 2>&1) || { echo "$said"; exit 1; }
[ -z "$said" ] || { echo "$said"; exit 1; }
