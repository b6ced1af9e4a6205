#!/usr/bin/env bash
# run-on-xvfb.sh <command> [arguments...]: runs the command on a virtual X
# screen of 640x480 (DISPLAY set, SDL on its X11 driver) and answers its
# status. Answers 77 (skipped) where Xvfb or xwd is not installed.
# ZV_XVFB_SCREEN sets another screen (WIDTHxHEIGHTxDEPTH); ZV_XVFB_WM names
# a window manager to run on it first.
set -u
for tool in Xvfb xwd; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: the screenshot test is skipped (scripts/install-deps installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
manager=
trap 'kill $manager "$server" 2>/dev/null; wait $manager "$server" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 "${ZV_XVFB_SCREEN:-640x480x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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
# Sound goes to SDL's silent driver: a machine with a sound device and one
# without play the same scene.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if [ -n "${ZV_XVFB_WM:-}" ]; then
  "$ZV_XVFB_WM" >"$work/wm.log" 2>&1 &
  manager=$!
  # A window that comes while the manager is still starting may never be
  # mapped: wait until it announces itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "$ZV_XVFB_WM did not start:"; cat "$work/wm.log"
    exit 1
  fi
fi
# The X client libraries keep blocks until exit that the leak checker cannot
# even attribute (their frames have no symbols); leaks of our own code are
# checked by the unit tests, so these programs run without the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# A game hosting in a scene listens on the loopback only.
export ZORVATH_LISTEN_ADDRESS=127.0.0.1
"$@"
