#!/usr/bin/env bash
# The real program in a real X window: without a window manager, and under the openbox window
# manager on a wide, a small, a smaller than the layout (800 x 600: a scale below one), a 4K and
# a doubled (QT_SCALE_FACTOR=2) screen. The year prompt is answered, and it must be as large as
# the window's scale makes it; the window must be maximised with its frame on the screen (with a
# window manager: in the maximised state, title bar inside the screen) or fill the screen
# (without one). The picture and the controls must fill the client area at one scale, centred:
# the Sun of the first view is looked for where the scaled layout puts it, and clicks at the
# scaled places of an option button, a cell of the planetarium's bar and "終　了" must do what they
# do; the bar is driven by the keyboard too (Tab, the arrow keys, Enter, a shortcut). Under openbox
# the window is also un-maximised (a double click on its title bar): its frame must fit the
# screen and the layout the smaller client area. The caption, the window icon and a pixel of the
# background are checked too. Screenshots go to $MIRATO_SHOTS when it is set.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/prepare_session.sh"
prepare_session xvfb-run xdotool xprop xwininfo import convert openbox

cat > "$work/session.sh" <<'SESSION'
set -u
program=$1 manager=$2 width=$3 height=$4 name=$5 shots=$6
. "$7/start_program.sh"
fail() { echo "[$name] $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
if [ "$manager" = openbox ]; then
  # Waits of up to a minute: a loaded machine (CI with two cores) can be slow to start it. An
  # openbox that ends before it has taken the screen is started again, twice at most.
  for attempt in 1 2 3; do
    openbox --sm-disable >"$shots/$name-openbox.log" 2>&1 &
    wm=$!
    for i in $(seq 600); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
      kill -0 "$wm" 2>/dev/null || continue 2  # it ended: start it again
      sleep 0.1
    done
    break  # still starting after a minute
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || \
    fail "openbox did not start: $(tail -n 3 "$shots/$name-openbox.log" | tr '\n' ' ')"
fi
start_program "$program" 2012 || exit 1

maximised() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
# Until the window has settled (maximised under openbox, the screen's size without a window
# manager), up to half a minute on a loaded machine.
for i in $(seq 150); do
  if [ "$manager" = openbox ]; then
    maximised && break
  else
    xwininfo -id "$window" | grep -q "Width: $width" && break
  fi
  sleep 0.2
done

# Where the client area stands on the screen (x, y, w, h), its frame (left right top bottom),
# and where the layout's logical pixels are in it: scale and origin (client pixels).
measure() {
  local info
  info=$(xwininfo -id "$window")
  field() { echo "$info" | sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p"; }
  x=$(field 'Absolute upper-left X') y=$(field 'Absolute upper-left Y')
  w=$(field 'Width') h=$(field 'Height')
  left=0 right=0 top=0 bottom=0
  if [ "$manager" = openbox ]; then
    read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS |
                                        sed 's/.*= *//; s/,//g')"
  fi
  read -r scale ox oy <<<"$(awk -v w="$w" -v h="$h" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%.6f %d %d\n", s, (w - 800 * s) / 2, (h - 600 * s) / 2 }')"
  echo "[$name] client ${w}x${h} at $x,$y, frame $left $right $top $bottom; layout x$scale at $ox,$oy"
}
# The client pixel of the centre of a logical pixel.
at() { awk -v s="$scale" -v ox="$ox" -v oy="$oy" -v lx="$1" -v ly="$2" \
         'BEGIN { printf "%d %d\n", ox + (lx + 0.5) * s, oy + (ly + 0.5) * s }'; }
shoot() { import -window root -depth 8 "$shots/$name-$1.png"; }
# The colour on the screen at a logical pixel of the layout.
colour() {
  local cx cy
  read -r cx cy <<<"$(at "$2" "$3")"
  convert "$shots/$name-$1.png" -format "%[pixel:p{$((x + cx)),$((y + cy))}]" info:
}
expect_colour() {  # shot, logical x, y, what, colours...
  local shot=$1 lx=$2 ly=$3 what=$4 seen
  shift 4
  seen=$(colour "$shot" "$lx" "$ly")
  for wanted in "$@"; do [ "$seen" = "$wanted" ] && return 0; done
  fail "$what at $lx,$ly: $seen"
}
# A new screenshot until the logical pixel shows one of the colours, for up to half a minute (a
# view takes its time to draw on a loaded machine); then the last one is checked.
await_colour() {  # shot, logical x, y, what, colours...
  local seen wanted
  for i in $(seq 60); do
    shoot "$1"
    seen=$(colour "$1" "$2" "$3")
    for wanted in "${@:5}"; do [ "$seen" = "$wanted" ] && return 0; done
    sleep 0.5
  done
  expect_colour "$@"
}
click() {  # logical x, y
  local cx cy
  read -r cx cy <<<"$(at "$1" "$2")"
  xdotool mousemove --window "$window" "$cx" "$cy" click 1
}
red="srgb(255,0,0) red #FF0000"
cyan="srgb(0,255,255) cyan #00FFFF"
# The first view: the Sun (red, radius 32) at 400, 300 with its label above 320, the day's
# background just outside its rim and in the picture's corner.
check_first_view() {
  await_colour "$1" 400 320 "the Sun" $red
  expect_colour "$1" 366 300 "beside the Sun" $cyan
  expect_colour "$1" 434 300 "beside the Sun" $cyan
  expect_colour "$1" 400 260 "above the Sun" $cyan
  expect_colour "$1" 790 590 "the background" $cyan
}

measure
if [ "$manager" = openbox ]; then
  state=$(xprop -id "$window" _NET_WM_STATE)
  case "$state" in *_NET_WM_STATE_MAXIMIZED_VERT*) ;; *) fail "not maximised vertically";; esac
  case "$state" in *_NET_WM_STATE_MAXIMIZED_HORZ*) ;; *) fail "not maximised horizontally";; esac
  [ "$top" -gt 0 ] || fail "no title bar"
  [ $((y - top)) -ge 0 ] || fail "title bar above the screen"
  [ $((x - left)) -ge 0 ] && [ $((x + w + right)) -le "$width" ] || fail "frame off the screen sideways"
  [ $((y + h + bottom)) -le "$height" ] || fail "frame below the screen"
  [ "$w" -ge $((width - left - right)) ] || fail "not the screen's width"
else
  [ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$w" -eq "$width" ] && [ "$h" -eq "$height" ] || \
    fail "does not fill the screen"
fi
xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' || fail "no window icon"
# The prompt at the window's scale (about 200 pixels wide at the layout's own size), never smaller.
awk -v p="$prompt_width" -v s="$scale" 'BEGIN { exit !(p >= 150 * (s > 1 ? s : 1)) }' || \
  fail "the year prompt ${prompt_width} pixels wide at a scale of $scale"
check_first_view maximised

if [ "$manager" = openbox ]; then
  # Un-maximised by a double click on the title bar: the size it was given to come back to.
  xdotool mousemove $((x + w / 2)) $((y - top / 2)) click --repeat 2 --delay 100 1
  for i in $(seq 100); do maximised || break; sleep 0.2; done
  maximised && fail "not un-maximised"
  # Until the client area has its new size.
  for i in $(seq 50); do xwininfo -id "$window" | grep -q "Width: $w\$" || break; sleep 0.2; done
  measure
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] || fail "un-maximised: frame above or left of the screen"
  [ $((x + w + right)) -le "$width" ] && [ $((y + h + bottom)) -le "$height" ] || \
    fail "un-maximised: frame beyond the screen"
  check_first_view normal
fi

# The option button プラネタリウム (its indicator), then the cell 星図 of the planetarium's bar.
click 638 536
await_colour planetarium 20 420 "the planetarium's ground" "srgb(130,0,0)" "#820000"
expect_colour planetarium 5 305 "the planetarium's background" "srgb(0,0,128)" navy "#000080"
# The bar by the keyboard: Tab from the option button reaches it, its first command outlined in
# yellow; → and Enter give 星図; the shortcut P the planetarium again.
yellow="srgb(255,255,0) yellow #FFFF00"
xdotool key Tab
await_colour bar-focus 0 475 "the bar's focus" $yellow
xdotool key Right Return
await_colour chart-by-keys 20 420 "the star chart's black field" "srgb(0,0,0)" black "#000000"
xdotool key p
await_colour planetarium-by-keys 20 420 "the planetarium's ground" "srgb(130,0,0)" "#820000"
click 75 475
await_colour chart 20 420 "the star chart's black field" "srgb(0,0,0)" black "#000000"
# The exit button "終　了" at (176, 520) 49 x 33.
click 200 536
for i in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "program did not end"
wait "$pid"
echo "[$name] passed"
SESSION

shots=${MIRATO_SHOTS:-$work}
session() {  # manager width height name [environment]
  xvfb-run -a -s "-screen 0 ${2}x${3}x24" env ${5:-} \
    bash "$work/session.sh" "$program" "$1" "$2" "$3" "$4" "$shots" "$here"
}
session none 1280 1024 none
session openbox 1920 1080 openbox-1920x1080
session openbox 1024 768 openbox-1024x768
session openbox 800 600 openbox-800x600
session openbox 3840 2160 openbox-3840x2160
session openbox 1920 1200 openbox-1920x1200-scale2 QT_SCALE_FACTOR=2
