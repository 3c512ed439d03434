#!/usr/bin/env bash
# Runs every command that the given document shows in its code blocks and that starts with
# build/ (or pipes into a program there), from the source folder, with build/ standing for the
# given build folder. Fails when a command fails.
#
#   tests/docs/doc_commands.sh SOURCE-FOLDER BUILD-FOLDER DOCUMENT
set -euo pipefail
source_dir=$1 build_dir=$2 document=$3
cd "$source_dir"
count=0
while IFS= read -r command; do
  command=${command//build\//$build_dir/}
  echo "+ $command"
  bash -o pipefail -c "$command" >/dev/null
  count=$((count + 1))
done < <(awk '/^```/ { inside = !inside; next } inside && /(^|\| )build\// { print }' "$document")
[ "$count" -gt 0 ] || { echo "no commands found in $document"; exit 1; }
echo "$count commands ran"
