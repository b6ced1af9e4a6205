#!/usr/bin/env bash
# Runs display_scene on a virtual X screen of the picture's size, once per
# display back-end (full screen, and windowed for the page-flipping one),
# once with the isometric map view and once with each of the interface
# tests' two screens (the controls test screen and the form); a third
# argument names other back-ends (msgbox: the game's message box over a full
# screen, answered by Enter and Esc).
# Skipped (77) where no virtual X server is installed.
set -u
scene=$1
fonts=$2
backends=${3:-dib ddraw ddraw-window map testscreen form}
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../../Support/run-on-xvfb.sh" bash -c '
status=0
work=$(mktemp -d)
for backend in $2; do
  echo "== $backend"
  "$0" "$backend" "$work" "$1" || status=1
done
rm -rf "$work"
exit $status' "$scene" "$fonts" "$backends"
