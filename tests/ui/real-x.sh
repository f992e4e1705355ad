#!/usr/bin/env bash
# Runs the viewer on a real X server with a window manager (Xvfb and openbox), where
# windows are activated as on a desktop: the activation checks (the RealXActivation
# program), the program itself started with Qt's own command-line options, which it must
# ignore, and any further test programs (real key events). Skipped (77) when one of the
# tools is missing.
# Usage: real-x.sh REAL_X_ACTIVATION_PROGRAM VIEWER_PROGRAM [TEST_PROGRAM...]
set -euo pipefail
activation=$1
viewer=$2
shift 2

for tool in Xvfb openbox xdotool xmessage; do
  if ! command -v "$tool" >/dev/null; then
    echo "real-x: $tool is not installed; skipped"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/runtime" "$work/home"

# A display of its own: Xvfb picks a free number and writes it to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
if ! read -r -t 20 number <"$work/display"; then
  cat "$work/xvfb.log"
  echo "real-x: no display"
  exit 1
fi
export DISPLAY=:$number
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

status=0
"$activation" || status=1

# Qt's own options do not act: the title stays "Starfold", the size is not 300x200.
"$viewer" -qwindowtitle Bogus -qwindowgeometry 300x200+5+5 -reverse -style fusion \
  >"$work/viewer.log" 2>&1 &
viewer_pid=$!
pids+=("$viewer_pid")
if window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$viewer_pid" --name '.'); then
  window=$(echo "$window" | head -n 1)
  title=$(xdotool getwindowname "$window")
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  if [ "$title" != "Starfold" ] || [ "$geometry" = "300x200" ]; then
    echo "real-x: Qt's options acted: title '$title', size $geometry"
    status=1
  else
    echo "real-x: options ignored: title '$title', size $geometry"
  fi
else
  cat "$work/viewer.log"
  echo "real-x: the viewer showed no window"
  status=1
fi
kill "$viewer_pid" 2>/dev/null || true

for program in "$@"; do
  "$program" || status=1
done
exit $status
