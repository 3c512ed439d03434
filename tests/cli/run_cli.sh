#!/usr/bin/env bash
# The program's command line end to end, with no display at all: the worked lists of Tokyo from
# 2012 as text (the README's example) and as csv, --until over a year boundary, json, bad
# arguments (exit status 2, one line on standard error, nothing on standard output), --help and
# --version.
#
#   tests/cli/run_cli.sh PROGRAM VERSION SOURCE-FOLDER
set -euo pipefail
program=$1 version=$2 source_dir=$3
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ "$("$program" --version)" = "mirato-astro $version" ] || fail "--version"
"$program" --help > "$work/help" || fail "--help exit status"
head -n 1 "$work/help" | grep -q '^Usage: mirato-astro' || fail "--help"

"$program" --list solar --from 2012 --rows 4 > "$work/solar.txt" || fail "solar list status"
diff -u "$source_dir/tests/cli/solar_2012.txt" "$work/solar.txt" || fail "solar list as text"
while IFS= read -r line; do
  grep -qxF -- "$line" "$source_dir/README.md" || fail "the README's example lacks: $line"
done < "$source_dir/tests/cli/solar_2012.txt"

"$program" --list lunar --from=2012 --format csv --rows 4 > "$work/lunar.csv" || fail "lunar csv"
diff -u "$source_dir/tests/cli/lunar_2012.csv" "$work/lunar.csv" || fail "lunar list as csv"
"$program" --list lunar --from 2012 --until 2014 --format csv > "$work/until.csv" || fail "until"
diff -u "$source_dir/tests/cli/lunar_2012.csv" "$work/until.csv" || fail "--until 2014"
"$program" --list solar --from 2012 --until 2013 --format csv > "$work/until.csv" || fail "until"
[ "$(cut -d, -f1-3 "$work/until.csv" | tail -n +2 | tr '\n' ' ')" = "2012,5,21 2013,11,3 " ] ||
  fail "--until 2013: the rows of 2012 and 2013 and none after"

"$program" --list solar --from 2012 --rows 2 --format json --search reference > "$work/list.json"
grep -q '^  "list": "solar",$' "$work/list.json" || fail "json list"
grep -q '^  "search": "reference",$' "$work/list.json" || fail "json search"
[ "$(grep -c '^    {"year":' "$work/list.json")" = 2 ] || fail "json rows"

bad() {
  local status=0
  "$program" "$@" > "$work/out" 2> "$work/err" || status=$?
  [ "$status" = 2 ] || fail "$*: exit status $status"
  [ ! -s "$work/out" ] || fail "$*: standard output not empty"
  [ "$(wc -l < "$work/err")" = 1 ] || fail "$*: not one line on standard error"
  grep -q '^mirato-astro: ' "$work/err" || fail "$*: message"
}
bad --list
bad --list moon
bad --from 2012
bad --list solar --from 0
bad --list solar --from 9001
bad --list solar --rows 0
bad --list solar --rows 3 --until 2020
bad --list solar --longitude 0.0
bad --list lunar --latitude 91
bad --list solar --format xml
bad --list solar --unknown
bad --list solar extra

[ "$failures" = 0 ] || { echo "$failures failures"; exit 1; }
echo "command line: all checks passed"
