#!/usr/bin/env bash
# Starts Kestrova in a private X server with a window manager and saves a screenshot of the screen.
#   scripts/screenshot.sh OUT.png [--data DIR] [--wait SECONDS] [--keys "xdotool key args"]... [-- program args]
# --data: the data folder's parent (XDG_DATA_HOME); a fresh temporary one by default.
# --keys: sent with xdotool to the focused window after the wait, each followed by a short pause;
#         --click X Y clicks the screen there. The program keeps running until the shot is taken.
# Needs the build (build/kestrova); installs Xvfb, openbox, ImageMagick and xdotool when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1; shift
data=""; wait_s=4; actions=(); size=${KV_SCREEN:-1600x1000}
while [ $# -gt 0 ]; do
  case $1 in
    --data) data=$2; shift 2 ;;
    --wait) wait_s=$2; shift 2 ;;
    --keys) actions+=("key:$2"); shift 2 ;;
    --type) actions+=("type:$2"); shift 2 ;;
    --click) actions+=("click:$2 $3"); shift 3 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
need=()
for p in xvfb openbox imagemagick xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
[ -n "$data" ] || data=$(mktemp -d)
n=$((100 + RANDOM % 800))
while [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $ppid $wpid $xpid 2>/dev/null || true' EXIT
sleep 1
DISPLAY=":$n" openbox >/dev/null 2>&1 &
wpid=$!
sleep 1
DISPLAY=":$n" XDG_DATA_HOME="$data" ./build/kestrova "$@" >/dev/null 2>&1 &
ppid=$!
sleep "$wait_s"
for a in "${actions[@]}"; do
  case $a in
    key:*) DISPLAY=":$n" xdotool key --delay 120 ${a#key:} ;;
    type:*) DISPLAY=":$n" xdotool type --delay 60 "${a#type:}" ;;
    click:*) set -- ${a#click:}; DISPLAY=":$n" xdotool mousemove "$1" "$2" click 1 ;;
  esac
  sleep 1.5
done
DISPLAY=":$n" import -window root "$out"
echo "screenshot: $out (data folder $data)"
