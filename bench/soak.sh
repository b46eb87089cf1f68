#!/usr/bin/env bash
# Plays as many game-years as asked with the autoplay, in ten-year games (the
# strategy's, every fourth the monkey's) of changing seeds and levels, and
# reports the years, the films made, the sanitizer reports and the time.
# Usage: bench/soak.sh YEARS [BUILD_DIR]
set -euo pipefail
years=${1:?usage: bench/soak.sh YEARS [BUILD_DIR]}
build=${2:-build-san}
root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
levels=(easy normal hard)
played=0 films=0 reports=0 games=0 failed=0
start=$(date +%s%N)
while ((played < years)); do
  game_years=$((years - played < 10 ? years - played : 10))
  seed=$((games + 1))
  monkey=""
  ((games % 4 == 3)) && monkey="--monkey"
  dir="$work/game$games"
  mkdir -p "$dir"
  status=0
  # The high-score list goes to the game's own folder: here, not the player's.
  (cd "$dir" && XDG_DATA_HOME="$work/home" "$root/$build/autoplay" --data "$root/$build/DATA" --seed "$seed" \
     --years "$game_years" --level "${levels[games % 3]}" $monkey --dump end.sav \
     > stdout 2> stderr) || status=$?
  if ((status != 0)); then
    failed=$((failed + 1))
    echo "game $games (seed $seed $monkey) ended with status $status" >&2
    tail -5 "$dir/stderr" >&2
  fi
  made=$(sed -n 's/.*Filme gemacht \([0-9]*\).*/\1/p' "$dir/stdout" | tail -1)
  films=$((films + ${made:-0}))
  reports=$((reports + $(grep -c -E 'runtime error|AddressSanitizer|LeakSanitizer' "$dir/stderr" || true)))
  played=$((played + game_years))
  games=$((games + 1))
  rm -rf "$dir"
done
end=$(date +%s%N)
awk -v y="$played" -v g="$games" -v f="$films" -v r="$reports" -v x="$failed" -v a="$start" -v b="$end" \
  'BEGIN { s = (b - a) / 1e9; printf "soak: %d game-years in %d games, %d films made, %d sanitizer reports, %d failed games, %.1f s (%.2f s a game-year)\n", y, g, f, r, x, s, s / y }'
((reports == 0 && failed == 0))
