#!/usr/bin/env bash
# The real program's language chosen by the locale, as a user's desktop sets it: under
# LANG=en_US.UTF-8 the year prompt and the window have their English captions and the option
# buttons read in English on the screen (read back by OCR at a scale of 2, where the text is
# large and crisp); under LANG=ja_JP.UTF-8 the captions are Japanese and no English label is
# read. Screenshots go to $MIRATO_SHOTS when it is set.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/prepare_session.sh"
prepare_session xvfb-run xdotool xwininfo import convert tesseract

cat > "$work/session.sh" <<'SESSION'
set -u
program=$1 language=$2 locale=$3 shots=$4
. "$5/start_program.sh"
fail() { echo "[$language] $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
case $language in
  en) prompt_title='Set the year' window_title='Mirato Astronomy Simulation' ;;
  ja) prompt_title='年数の設定' window_title='ミラト式天文いろいろシュミレーション' ;;
esac
# The locale alone chooses: no --lang, and none of the variables that come before LANG (for the
# program only: the tools here read the windows' names in the locale they have).
start_program env 2012 -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$program" || exit 1
for i in $(seq 50); do xwininfo -id "$window" | grep -q 'Width: 1600' && break; sleep 0.2; done
import -window root -depth 8 "$shots/language-$language.png"
# The option buttons' frame: 1253,850 to 1527,1100 on the screen at a scale of 2.
convert "$shots/language-$language.png" -crop 300x260+1250+850 +repage "$shots/options-$language.png"
read_back=$(tesseract "$shots/options-$language.png" - 2>/dev/null | tr '\n' ' ')
labels=0
for label in 'Solar simulation' 'Solar list' 'Solar progress' 'Lunar simulation' 'Lunar list' \
             'Lunar progress' 'Planetarium'; do
  grep -qi "$label" <<<"$read_back" && labels=$((labels + 1))
done
if [ "$language" = en ]; then
  [ "$labels" -ge 5 ] || fail "the option buttons read \"$read_back\""
else
  [ "$labels" -eq 0 ] || fail "English labels in the Japanese window: \"$read_back\""
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "[$language] passed: the options read \"$read_back\""
SESSION

shots=${MIRATO_SHOTS:-$work}
for language in en ja; do
  locale=en_US.UTF-8
  [ "$language" = ja ] && locale=ja_JP.UTF-8
  xvfb-run -a -s "-screen 0 1600x1200x24" \
    bash "$work/session.sh" "$program" "$language" "$locale" "$shots" "$here"
done
