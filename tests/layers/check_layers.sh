#!/usr/bin/env bash
# Checks the layers' include roots (cmake/Layers.cmake): every header of a layer compiles on its
# own with nothing but the layer's root, and a header of a folder above a layer is not found
# from that layer.
#
#   tests/layers/check_layers.sh C++-COMPILER LAYER-ROOTS-FOLDER
set -uo pipefail
compiler=$1 roots=$2
failures=0

compiles() {  # layer header
  echo "#include \"$2\"" | "$compiler" -std=c++20 -fsyntax-only -x c++ -I "$roots/$1" - 2>&1
}

# Each layer's own headers, alone (in parallel: one compiler run a header).
export -f compiles
export compiler roots
for folder_file in "$roots"/*.folder; do
  layer=$(basename "$folder_file" .folder)
  case $layer in *qt) continue ;; esac  # the Qt edge needs Qt's headers as well
  folder=$(cat "$folder_file")
  find "$roots/$layer/$folder" -maxdepth 1 -name '*.h' | sort | sed "s|^$roots/$layer/|$layer |"
done > "$roots/headers.list"
if ! xargs -P "$(nproc)" -L 1 bash -c 'compiles "$0" "$1" >/dev/null || { echo "FAIL: $1 does not compile alone in layer $0"; compiles "$0" "$1" | head -3; exit 255; }' \
    < "$roots/headers.list"; then
  failures=$((failures + 1))
fi

# Headers above a layer stay out of reach.
while read -r layer header; do
  output=$(compiles "$layer" "$header")
  if ! grep -q "No such file or directory" <<<"$output"; then
    echo "FAIL: layer $layer reaches $header"
    failures=$((failures + 1))
  fi
done <<'LIST'
time app/Controller.h
time platform/Canvas.h
time ephemeris/SunAndMoon.h
time state/AppState.h
ephemeris eclipse/EclipseGeometry.h
ephemeris state/AppState.h
platform time/Calendar.h
platform state/AppState.h
recording app/Controller.h
state eclipse/EclipseViews.h
state app/Views.h
state ephemeris/SunAndMoon.h
eclipse sky/SkyViews.h
eclipse app/Controller.h
eclipse platform/recording/RecordingCanvas.h
sky eclipse/EclipseGeometry.h
sky app/Controller.h
LIST

[ "$failures" -eq 0 ] && echo "layers hold" || { echo "$failures failures"; exit 1; }
