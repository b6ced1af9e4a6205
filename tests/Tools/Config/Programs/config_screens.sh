#!/usr/bin/env bash
# The settings program as a player uses it, on a virtual X screen (run by
# run-on-xvfb.sh):
#   config_screens.sh <config> <zorvath> <saved pictures> <output folder> <config_picture> <close_window>
# installs config beside the game in a fresh folder, starts it without a
# settings file, checks its defaults on screen, changes a box, types a name,
# moves a slider and saves; checks the file byte for byte; starts it again
# to see the same state, then leaves it by Esc, by "Cancel" and by the
# close box, each leaving the file as it was; last, Enter in the name box
# saves the new name. Each screenshot is written as
# <output folder>/<name>.png and compared with <saved pictures>/<name>.png.
# Every wait polls with a deadline; nothing waits a fixed time.
# Skipped (77) where xdotool is not installed.
set -u
config=$(realpath "$1")
game=$(realpath "$2")
saved=$3
out=$4
picture=$(realpath "$5")
close=$(realpath "$6")
if ! command -v xdotool >/dev/null; then
  echo "xdotool is not installed: the settings program's screen test is skipped (scripts/install-deps installs it)"
  exit 77
fi
mkdir -p "$out"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

# The toolkit's look held still: no blinking caret, no animations, the
# default theme and font, no accessibility bus or settings daemon.
export XDG_CONFIG_HOME=$work/xdg
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
cat > "$XDG_CONFIG_HOME/gtk-3.0/settings.ini" <<'SETTINGS'
[Settings]
gtk-theme-name=Adwaita
gtk-font-name=Sans 8
gtk-cursor-blink=false
gtk-enable-animations=false
gtk-xft-antialias=1
gtk-xft-hinting=1
gtk-xft-hintstyle=hintslight
gtk-xft-rgba=none
gtk-xft-dpi=98304
SETTINGS
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory GDK_BACKEND=x11 GTK_THEME=Adwaita
unset GTK_MODULES GTK2_RC_FILES

# The installation: config beside the game, no settings file yet.
mkdir "$work/EXE"
cp "$config" "$work/EXE/config"
ln -s "$game" "$work/EXE/zorvath"
ini=$work/EXE/Zorvath.ini

seconds=60
now() { date +%s; }

# Starts config and waits until its window shows and has the keyboard.
start() {
  "$work/EXE/config" &
  pid=$!
  window=$(timeout $seconds xdotool search --sync --onlyvisible --name '^Zorvath$' | head -n1)
  [ -n "$window" ] || fail "the window did not show"
  xdotool mousemove 0 0
  local deadline=$(($(now) + seconds))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; do
    xdotool windowfocus "$window" 2>/dev/null
    [ "$(now)" -lt "$deadline" ] || fail "the window did not take the keyboard"
    sleep 0.05
  done
}

# Waits until config has ended.
ended() {
  local deadline=$(($(now) + seconds))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$(now)" -lt "$deadline" ] || fail "config did not end ($1)"
    sleep 0.05
  done
  wait "$pid"
  local status=$?
  pid=
  [ $status -eq 0 ] || fail "config ended with status $status ($1)"
}

# Screenshots until the screen shows the saved picture, up to the deadline.
# Without a saved picture, waits until two screenshots in a row agree and
# keeps that one as the new picture in the output folder.
shot() {
  local name=$1 deadline=$(($(now) + seconds)) status
  while :; do
    xwd -root -silent > "$work/$name.xwd" || fail "no screenshot"
    "$picture" "$work/$name.xwd" "$out/$name.png" "$saved/$name.png" 2>"$work/$name.txt"
    status=$?
    [ $status -eq 0 ] && { echo "$name: the screen shows the saved picture"; return 0; }
    [ $status -eq 2 ] && break
    [ "$(now)" -lt "$deadline" ] || { cat "$work/$name.txt"; fail "$name: the screen differs from the saved picture ($out/$name.png)"; }
    sleep 0.1
  done
  cp "$work/$name.xwd" "$work/$name.last"
  while :; do
    sleep 0.2
    xwd -root -silent > "$work/$name.xwd"
    cmp -s "$work/$name.xwd" "$work/$name.last" && break
    cp "$work/$name.xwd" "$work/$name.last"
    [ "$(now)" -lt "$deadline" ] || break
  done
  "$picture" "$work/$name.xwd" "$out/$name.png"
  fail "$name: no saved picture; the screen is in $out/$name.png"
}

keys() { xdotool key --delay 20 "$@"; }

echo "== no settings file: the defaults, then a box, a name and a slider changed and saved"
start
shot defaults
# From "Save": Cancel, Play music, Play sounds, DirectDraw, DirectSound, Play introduction.
keys Tab Tab Tab Tab Tab Tab space
# Confirm End of Turn, AutoSave, the name.
keys Tab Tab Tab
xdotool type --delay 20 "Sereth Ashgrove the Second"
# The music volume: 27 steps softer.
keys Tab $(printf 'Left %.0s' $(seq 27))
shot edited
keys alt+s
ended "Save"
expected=$(printf '[Zorvath]\r\nSoundFx=1\r\nMusic=1\r\nDDraw=1\r\nDSound=1\r\nIntro=0\r\nConfirmEOT=1\r\nAutoSave=1\r\nDefPlayer=Sereth Ashgrove\r\nMusicVolume=100\r\nFxVolume=127\r\nScrollSpeed=0\r\nPlayerSpeed=3\r\nOpponentSpeed=3\r\n_')
[ "$(cat "$ini"; printf _)" = "$expected" ] || { od -c "$ini" | head -20; fail "the settings file does not hold the saved keys"; }
echo "the settings file holds exactly the saved keys"
cp "$ini" "$work/saved.ini"

echo "== a second start shows the same state; Esc leaves the file as it was"
start
shot reopened
keys Tab Tab space
keys Escape
ended "Esc"
cmp "$ini" "$work/saved.ini" || fail "Esc changed the settings file"
echo "Esc wrote nothing"

echo "== Cancel leaves the file as it was"
start
shot reopened
keys Tab Tab space Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 "Other"
keys alt+c
ended "Cancel"
cmp "$ini" "$work/saved.ini" || fail "Cancel changed the settings file"
echo "Cancel wrote nothing"
echo "== the close box leaves the file as it was"
start
keys Tab Tab Tab space
"$close" "$window" || fail "the window could not be asked to close"
ended "close box"
cmp "$ini" "$work/saved.ini" || fail "the close box changed the settings file"
echo "the close box wrote nothing"

echo "== Enter in the name box saves"
start
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 "Ilse"
keys Return
ended "Enter"
sed 's/^DefPlayer=Sereth Ashgrove\r$/DefPlayer=Ilse\r/' "$work/saved.ini" > "$work/renamed.ini"
cmp "$ini" "$work/renamed.ini" || fail "Enter did not save the new name alone"
echo "Enter saved the new name"
[ -z "$(ls "$work/EXE" | grep -v -x -e config -e zorvath -e Zorvath.ini)" ] || fail "files were left beside the settings"
exit 0
