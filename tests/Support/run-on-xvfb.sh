#!/usr/bin/env bash
# run-on-xvfb.sh <command> [arguments...]: runs the command on a virtual X
# screen of 640x480 (DISPLAY set, SDL on its X11 driver) and answers its
# status. Answers 77 (skipped) where Xvfb or xwd is not installed.
# ZV_XVFB_SCREEN sets another screen (WIDTHxHEIGHTxDEPTH); ZV_XVFB_WM names
# a window manager to run on it first. ZV_XVFB_DISPLAYS lists the display
# numbers the screen may take, the first free one of them, for a machine
# whose other users keep numbers of their own; without it the server takes
# the first free number of all.
set -u
for tool in Xvfb xwd xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: the screenshot test is skipped (scripts/install-deps installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
manager=
server=
trap 'kill $manager $server 2>/dev/null; wait $manager $server 2>/dev/null; rm -rf "$work"' EXIT

# Polls the condition (a command) every 50 ms, 400 times at most, while the
# process stays alive; whether the condition came true.
poll() {
  local process=$1
  shift
  for _ in $(seq 400); do
    "$@" && return 0
    kill -0 "$process" 2>/dev/null || break
    sleep 0.05
  done
  "$@"
}

# Starts Xvfb on the display ("any": the first free one); whether it came
# up.
# The server writes its display number once it listens. Without -noreset
# it would reset whenever its last client leaves (the window manager check
# below, a screen dump's xwd between two runs of the game), and a client
# that connects during the reset is refused: the window manager's start
# failed so, "Failed to open the display".
start_server() {
  : >"$work/display"
  local display=()
  [ "$1" != any ] && display=(":$1")
  Xvfb "${display[@]}" -displayfd 3 -noreset -screen 0 "${ZV_XVFB_SCREEN:-640x480x24}" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  poll "$server" test -s "$work/display"
}

# The display answers a client.
answers() {
  xprop -root -display "$DISPLAY" >/dev/null 2>&1
}

# A window manager runs on the display: it has announced itself on the root
# window.
managed() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

started=false
for display in ${ZV_XVFB_DISPLAYS:-any}; do
  if start_server "$display"; then
    started=true
    break
  fi
  wait "$server" 2>/dev/null
done
if ! $started; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
if ! poll "$server" answers; then
  echo "Xvfb on $DISPLAY does not answer:"; cat "$work/xvfb.log"
  exit 1
fi
export SDL_VIDEODRIVER=x11
# A desktop session names its message bus; without one, the bus library that
# SDL's video start asks for it forks a process to launch one, and under the
# sanitizers that child can hang for good on an allocator lock another thread
# of ours (the game data's worker) held at the fork. A bus that is not there
# is refused at once, as on a machine without a session bus.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# Sound goes to SDL's silent driver: a machine with a sound device and one
# without play the same scene.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if [ -n "${ZV_XVFB_WM:-}" ]; then
  "$ZV_XVFB_WM" >"$work/wm.log" 2>&1 &
  manager=$!
  # A window that comes while the manager is still starting may never be
  # mapped: wait until it announces itself.
  if ! poll "$manager" managed; then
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
