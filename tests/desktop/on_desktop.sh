#!/usr/bin/env bash
# Runs a test program on a desktop of its own: a virtual X server (Xvfb) with a
# window manager (openbox), both ended when the program ends.
#   on_desktop.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
trap 'kill "${wm:-}" "${server:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

# Xvfb picks a free display and writes its number once it accepts clients;
# reading it waits for that, or for Xvfb to give up.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
if ! read -r -t 10 display <"$work/display"; then
  echo "Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"

# A configuration of its own: nothing from the user's desktop changes the frames.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
openbox --sm-disable 2>"$work/openbox.log" &
wm=$!

# The program waits for the window manager itself.
QT_QPA_PLATFORM=xcb "$@"
