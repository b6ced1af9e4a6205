#!/usr/bin/env bash
# window_fit.sh <window_scene> <installation EXE folder> <work folder>: the
# game's window on a 1024x768 virtual X screen, full screen and in a window,
# on a bare screen and with the window manager openbox (where installed;
# scripts/install-deps installs it). The screen dumps go to $ZV_SCREEN_DIR,
# as PNG pictures too where ffmpeg is installed.
set -u
scene=$1
exe=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
run="$here/../../../Support/run-on-xvfb.sh"
status=0
for manager in "" openbox; do
  if [ -n "$manager" ] && ! command -v "$manager" >/dev/null; then
    echo "$manager is not installed: the window is not checked under a window manager"
    status=1
    continue
  fi
  for inWindow in 0 1; do
    name="${manager:-bare}-$([ "$inWindow" = 1 ] && echo window || echo full)"
    echo "== $name"
    ZV_XVFB_SCREEN=1024x768x24 ZV_XVFB_WM=$manager "$run" "$scene" "$exe" "$work/$name" "$inWindow" "$name"
    code=$?
    [ $code -eq 77 ] && exit 77
    [ $code -ne 0 ] && status=1
    if [ -n "${ZV_SCREEN_DIR:-}" ] && command -v ffmpeg >/dev/null && [ -f "$ZV_SCREEN_DIR/window-$name.xwd" ]; then
      ffmpeg -loglevel error -y -i "$ZV_SCREEN_DIR/window-$name.xwd" "$ZV_SCREEN_DIR/window-$name.png"
    fi
  done
done
exit $status
