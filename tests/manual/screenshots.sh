#!/usr/bin/env bash
# Screenshot of the device table with the demo fleet and a live preview, on a virtual X display.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-/tmp/devicelist.png}"
display=":${CORVEX_SHOT_DISPLAY:-99}"
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$root/build/tests-bin/devicelist_showcase" --screenshot "$out" --seconds "${CORVEX_SHOT_SECONDS:-6}"
echo "$out"
