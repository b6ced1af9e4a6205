#!/usr/bin/env bash
# Runs display_scene on a virtual X screen of the picture's size, once per
# display back-end (full screen, and windowed for the page-flipping one),
# once with the isometric map view and once with each of the interface
# tests' two screens (the controls test screen and the form).
# Skipped (77) where no virtual X server is installed.
set -u
scene=$1
fonts=$2
for tool in Xvfb xwd; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: the screenshot test is skipped (scripts/install-deps installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
# The X client libraries keep blocks until exit that the leak checker cannot
# even attribute (their frames have no symbols); leaks of our own code are
# checked by the unit tests, so this program runs without the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
status=0
for backend in dib ddraw ddraw-window map testscreen form; do
  echo "== $backend"
  SDL_VIDEODRIVER=x11 "$scene" "$backend" "$work" "$fonts" || status=1
done
exit $status
