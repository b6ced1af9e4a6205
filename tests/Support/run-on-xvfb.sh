#!/usr/bin/env bash
# run-on-xvfb.sh <command> [arguments...]: runs the command on a virtual X
# screen of 640x480 (DISPLAY set, SDL on its X11 driver) and answers its
# status. Answers 77 (skipped) where Xvfb or xwd is not installed.
set -u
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
export SDL_VIDEODRIVER=x11
# The X client libraries keep blocks until exit that the leak checker cannot
# even attribute (their frames have no symbols); leaks of our own code are
# checked by the unit tests, so these programs run without the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# A game hosting in a scene listens on the loopback only.
export ZORVATH_LISTEN_ADDRESS=127.0.0.1
"$@"
