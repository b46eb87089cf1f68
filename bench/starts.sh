#!/usr/bin/env bash
# Starts the game many times in a row under Xvfb with a window manager, as a
# launcher would (no terminal), and closes each window with Alt+F4 once it
# shows. Counts the starts that did not end cleanly (exit status other than 0,
# or anything on standard error, such as an X error).
#
#   bench/starts.sh [BUILD_DIR] [STARTS]
set -uo pipefail
build=${1:-build}
starts=${2:-300}
binary=$(realpath "$build/filmfabrik")
data=$(realpath "$build/DATA")

for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "bench/starts.sh needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/home"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

failed=0
for i in $(seq "$starts"); do
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    SDL_AUDIODRIVER=dummy timeout 30 "$binary" --sound none --data "$data" \
    </dev/null >"$work/stdout" 2>"$work/stderr" &
  game=$!
  window=$(timeout 15 xdotool search --sync --name '^Filmfabrik$' 2>/dev/null | head -1)
  sleep 0.3
  [[ -n $window ]] && xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null
  wait $game
  status=$?
  if [[ $status -ne 0 || -s "$work/stderr" ]]; then
    failed=$((failed + 1))
    echo "start $i: status $status: $(head -c 300 "$work/stderr" | tr '\n' ' ')" >&2
  fi
done
echo "$starts starts, $failed not clean"
