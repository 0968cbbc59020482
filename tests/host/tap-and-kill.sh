#!/usr/bin/env bash
# Under a 960x640 display (the host's window then fills the screen from its top left): starts the
# desktop host on a save folder and taps the main menu's sound icon over and over through the X
# server, as a player's mouse would; each tap the menu takes saves the setting. The caller kills the
# host, whose process id is written to PIDFILE.
#
#   tap-and-kill.sh SAVES PIDFILE HOST-COMMAND...
#
# Prints "host ended N" with the host's exit status (137 after SIGKILL).
set -u
saves=$1
pidfile=$2
shift 2

"$@" --saves "$saves" &
host=$!
echo "$host" > "$pidfile.new"
mv "$pidfile.new" "$pidfile"

# The sound icon's middle, (384, 250) on the game's 480x320 screen, doubled in the window.
(
  while :; do
    xdotool mousemove 768 500 mousedown 1 >/dev/null 2>&1
    sleep 0.05
    xdotool mouseup 1 >/dev/null 2>&1
    sleep 0.05
  done
) &
tapper=$!

wait "$host"
echo "host ended $?"
kill "$tapper" 2>/dev/null
wait "$tapper" 2>/dev/null
exit 0
