#!/usr/bin/env bash
# SIGTERM while the start's error box is up, on a virtual X screen (run by
# run-on-xvfb.sh):
#   end_signal_box.sh <installed EXE folder>
# starts the game in a fresh installation whose interface folder is empty,
# so that loading the fonts fails and an error box shows (in a forked child
# with its own connection to the display); then sends SIGTERM and expects
# the game and that child ended and no window left on the screen. Every
# wait polls with a generous deadline; nothing waits a fixed time.
# Skipped (77) where xwininfo is not installed.
set -u
installed=$(realpath "$1")
if ! command -v xwininfo >/dev/null; then
  echo "xwininfo is not installed: the end signal test is skipped (scripts/install-deps installs it)"
  exit 77
fi
work=$(mktemp -d)
pid=
box=
cleanup() {
  [ -n "$pid$box" ] && kill -9 $pid $box 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

# The installation: the game beside its settings, the interface folder
# pointing at an empty folder.
mkdir -p "$work/EXE" "$work/Interf"
ln "$installed/zorvath" "$work/EXE/zorvath" 2>/dev/null || cp "$installed/zorvath" "$work/EXE/zorvath"
sed 's#^interf=.*#interf=../Interf#' "$installed/Zorvath.ini" >"$work/EXE/Zorvath.ini"

seconds=60
now() { date +%s; }
windows() { xwininfo -root -children | grep -c '^ *0x'; }
# Gone, or a zombie: its windows and connections are closed.
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null)
  [ -z "$state" ] || [ "${state:0:1}" = Z ]
}

"$work/EXE/zorvath" >"$work/output.txt" 2>&1 &
pid=$!
deadline=$(($(now) + seconds))
until [ -n "$box" ] && [ "$(windows)" -ge 2 ]; do
  ended "$pid" && fail "the game ended before its error box showed: $(cat "$work/output.txt")"
  [ "$(now)" -lt "$deadline" ] || fail "no error box showed in $seconds s"
  box=$(cat /proc/"$pid"/task/*/children 2>/dev/null | xargs)
  sleep 0.05
done
echo "the error box shows (process $box)"

kill -TERM "$pid"
deadline=$(($(now) + seconds))
until ended "$pid"; do
  [ "$(now)" -lt "$deadline" ] || fail "the game still runs $seconds s after SIGTERM"
  sleep 0.05
done
wait "$pid"
status=$?
pid=
[ $status -eq 255 ] || fail "the game ended with status $status, not from its entry after the failed start"
for child in $box; do
  until ended "$child"; do
    [ "$(now)" -lt "$deadline" ] || fail "the box's process $child outlived the game"
    sleep 0.05
  done
done
box=
grep -q "Unable to load fonts" "$work/output.txt" || fail "the box was not the fonts' error: $(cat "$work/output.txt")"
[ "$(windows)" -eq 0 ] || fail "windows are left on the screen: $(xwininfo -root -children)"
echo "SIGTERM closed the box and ended the game with its child, leaving no window"
