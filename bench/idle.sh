#!/usr/bin/env bash
# What a still hub costs: starts the game under Xvfb with a window manager,
# plays through the intro and the new-game dialogue as a player would (xdotool),
# then measures the process for a while with nobody touching it.
#
#   bench/idle.sh [BUILD_DIR] [RUNS] [SECONDS] [SOUND]
#
# SOUND is none (default) or sb (music through SDL's dummy audio driver, so the
# synthesiser does its full work without a sound card). Prints, per run and as
# medians, the share of one core (user + system time) and the wake-ups per
# second (voluntary context switches of all the program's threads).
set -euo pipefail
build=${1:-build}
runs=${2:-3}
seconds=${3:-10}
sound=${4:-none}
binary=$(realpath "$build/filmfabrik")
data=$(realpath "$build/DATA")

for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "bench/idle.sh needs $tool" >&2; exit 2; }
done

# Sum of a field over every thread of a process.
thread_sum() {
  local pid=$1 field=$2 total=0 value
  for status in /proc/"$pid"/task/*/status; do
    value=$(awk -v f="$field:" '$1 == f { print $2 }' "$status" 2>/dev/null || true)
    total=$((total + ${value:-0}))
  done
  echo "$total"
}

# utime + stime of the whole process, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' /proc/"$1"/stat
}

# A person's click in the middle of the window: the button is held a moment.
press_and_release() {
  xdotool mousemove --window "$1" 640 480 mousedown "$2"
  sleep 0.15
  xdotool mouseup "$2"
}

one_run() {
  local work
  work=$(mktemp -d)
  mkdir -p "$work/home" "$work/save"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  exec 3>&-
  for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
  openbox >/dev/null 2>&1 &
  local wm=$!
  sleep 0.5
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    SDL_AUDIODRIVER=dummy "$binary" --scale 2 --sound "$sound" --data "$data" \
    </dev/null >"$work/stdout" 2>"$work/stderr" &
  local game=$!
  local window
  window=$(timeout 20 xdotool search --sync --name '^Filmfabrik$' | head -1)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  # A held button skips each intro picture as soon as it has faded in.
  xdotool mousemove --window "$window" 640 480 mousedown 1
  sleep 7
  xdotool mouseup 1
  sleep 1.5
  xdotool type --delay 40 "$work/save/"
  xdotool key Return
  sleep 0.5
  xdotool type --delay 40 "Messung"
  xdotool key Return
  sleep 0.5
  press_and_release "$window" 3 # leaves the dialogue: the hub
  sleep 3
  [[ -n ${IDLE_SHOT:-} ]] && import -window root "$IDLE_SHOT"
  local ticks0 switches0 ticks1 switches1
  ticks0=$(cpu_ticks $game)
  switches0=$(thread_sum $game voluntary_ctxt_switches)
  sleep "$seconds"
  ticks1=$(cpu_ticks $game)
  switches1=$(thread_sum $game voluntary_ctxt_switches)
  kill $game 2>/dev/null || true
  wait $game 2>/dev/null || true
  kill $wm $xvfb 2>/dev/null || true
  wait $wm $xvfb 2>/dev/null || true
  local hz
  hz=$(getconf CLK_TCK)
  awk -v t=$((ticks1 - ticks0)) -v s=$((switches1 - switches0)) -v hz="$hz" -v secs="$seconds" \
    'BEGIN { printf "%.2f %.0f\n", 100 * t / hz / secs, s / secs }'
  rm -rf "$work"
}

results=()
for run in $(seq "$runs"); do
  line=$(one_run)
  echo "run $run: $line (% of a core, wake-ups/s)" >&2
  results+=("$line")
done
printf '%s\n' "${results[@]}" | awk '
  { cpu[NR] = $1; wake[NR] = $2 }
  function median(a, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END { printf "idle hub, median of %d: %.2f %% of a core, %.0f wake-ups/s\n", NR, median(cpu, NR), median(wake, NR) }'
