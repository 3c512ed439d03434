#!/usr/bin/env bash
# The real program in a real X window: the year prompt is answered, the window's caption and a pixel
# of its background are checked, and "終　了" ends the program.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 1; }
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/session.sh" <<SESSION
set -u
. "$here/start_program.sh"
start_program "$program" 2012 || exit 1
import -window root "$work/shot.png"
# Far from every drawing: the background of the day-time solar view.
pixel=\$(convert "$work/shot.png" -format '%[pixel:p{790,590}]' info:)
echo "background pixel: \$pixel"
case "\$pixel" in srgb\(0,255,255\)|cyan|"#00FFFF") ;; *) echo "unexpected background"; kill \$pid; exit 1;; esac
# The exit button "終　了" at (176, 520) 49 x 33.
xdotool mousemove --window "\$window" 200 536 click 1
for i in \$(seq 50); do kill -0 \$pid 2>/dev/null || break; sleep 0.2; done
if kill -0 \$pid 2>/dev/null; then echo "program did not end"; kill \$pid; exit 1; fi
wait \$pid
SESSION
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session.sh"
