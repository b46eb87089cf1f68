#!/usr/bin/env bash
# Times a whole ten-year game in headless mode at the fastest clock setting
# (intro, new game, the daily statistics and the weekly charts switched off in
# the office, ten years, end screen) against the same game's real-time length.
# Usage: bench/ten_years.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/game.txt" <<SCRIPT
on-picture DREHBUCH.PCX click 300 300 right
wait-picture NAME01.PCX
wait 300
type $work/
key ENTER
wait 5
type Zeitraffer
key ENTER
wait 5
move 320 240
press right
wait-picture CENTER01.PCX
release
wait 300
click 71 289
wait 300
expect-picture OFFICE1.PCX
click 615 131
wait 40
click 615 158
wait 40
click 320 240 right
wait 300
click 215 205
wait-picture ENDE.PCX 4000000
wait 300
dump end.sav
click 320 240
wait 300
SCRIPT
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  (cd "$work" && "$root/$build/filmfabrik" --headless --script game.txt --sound none \
     --data "$root/$build/DATA" >/dev/null)
  end=$(date +%s%N)
  times+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.4f", (b - a) / 1e9}')")
done
grep -q '^Zeitraffer,[^,]*,[^,]*,0,1,1,2005,' "$work/end.sav" || { echo "the game did not reach 2005" >&2; exit 1; }
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
# Real time of the same game: 3650 days (February has 28) of 17 hours of 21 ticks (1/100 s);
# the midnight's screens are switched off.
awk -v m="$median" -v n="$runs" 'BEGIN {
  real = 3650 * 17 * 21 / 100
  printf "ten years headless: median %.3f s of %d runs; real-time length %.0f s; ratio %.2e\n", m, n, real, m / real
}'
