# Sourced by a test of the real program under Xvfb: prepare_session TOOL... ends the test where a
# tool it needs is missing, gives the program a private runtime folder (Qt wants one of mode 0700)
# and sets work to a scratch folder removed when the test ends.
prepare_session() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 1; }
  done
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  chmod 0700 "$XDG_RUNTIME_DIR"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}
