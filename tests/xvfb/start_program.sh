# Sourced by a session on an X display: start_program PROGRAM YEAR [ARGUMENT...] starts the real
# program (with --lang ja unless other arguments are given), answers its year prompt and waits
# for the main window. The windows are found by their names, the Japanese ones unless
# prompt_title and window_title give others. Sets pid, window and prompt_width (the prompt's
# width on the screen); on failure says what did not come, ends the program and returns 1.

# The windows named NAME, as the window manager shows it (_NET_WM_NAME in UTF-8: a program in a
# locale the system lacks writes its old-style WM_NAME garbled).
find_window() {
  local w
  for w in $(xdotool search --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w"
  done
  return 0
}

start_program() {
  local program=$1 year=$2
  local prompt=${prompt_title:-年数の設定} title=${window_title:-ミラト式天文いろいろシュミレーション}
  shift 2
  [ $# -gt 0 ] || set -- --lang ja
  "$program" "$@" & pid=$!
  # Waits of up to a minute each: a loaded machine can be slow to show the windows.
  for i in $(seq 300); do
    [ -n "$(find_window "$prompt")" ] && break
    sleep 0.2
  done
  [ -n "$(find_window "$prompt")" ] || { echo "no year prompt"; kill $pid; return 1; }
  sleep 0.5
  prompt_width=$(xwininfo -id "$(find_window "$prompt" | head -n 1)" | sed -n 's/^ *Width: *//p')
  # The answer typed into the prompt with the keyboard's focus on it; typed again where a loaded
  # machine lost the keys (the prompt still there 20 s on), never into another window.
  local attempt w
  for attempt in 1 2 3; do
    w=$(find_window "$prompt" | head -n 1)
    [ -n "$w" ] || break
    timeout 5 xdotool windowfocus --sync "$w" 2>/dev/null || true
    [ -n "$(find_window "$prompt")" ] || break
    xdotool key ctrl+a; xdotool type --delay 20 "$year"; xdotool key Return
    for i in $(seq 100); do
      [ -z "$(find_window "$prompt")" ] && break
      sleep 0.2
    done
  done
  for i in $(seq 300); do
    [ -n "$(find_window "$title")" ] && [ -z "$(find_window "$prompt")" ] && break
    sleep 0.2
  done
  sleep 2
  window=$(find_window "$title" | head -n 1)
  [ -n "$window" ] || { echo "no main window"; kill $pid; return 1; }
}
