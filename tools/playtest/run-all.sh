#!/usr/bin/env bash
# Runs the playtest commands that CI checks over every scene: content validation, seeded
# mutations of the content, each walkthrough with five seeds over the three screen sizes, the
# walkthroughs interrupted, each level left part-way (restart, home and back) with nothing of it
# left behind (both also at a narrow tall size, on a turning share of the scenes), random play,
# a campaign through every level, the fixture scene, the SDK test scene and the band toy played
# from the home screen. The runs after validation are independent, so they go side by side, at
# most one per core (OJ_JOBS sets another bound); each run's output is printed in order
# once all have ended (a passed run's last line, a failed run's whole output).
set -euo pipefail
build=${1:-build}
pt="$build/playtest"
jobs=${OJ_JOBS:-$(nproc)}

validated=$("$pt" validate) || {
  printf '%s\n' "$validated"
  exit 1
}
printf '%s\n' "$validated"
scenes=$(awk '$2 == "ok" { print $1 }' <<<"$validated")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shots"

# The longest runs first, so that the short ones fill in around them.
runs=("campaign")
# Damaged content: seeded mutations of the scenes, prefabs and animation files, each refused by
# validation with its file and line or played without a crash, a hang or lost progress; three
# runs of a hundred, a few of each played through the game.
for seed in 1 2 3; do
  runs+=("mutate --seed $seed --mutations 100 --plays 4")
done
# One run per scene: an interrupted walkthrough waits out the countdown several times.
for scene in $scenes; do
  runs+=("interrupt $scene --seed 1")
done
# One run per scene: each plays its walkthrough part-way three times and loads the level six times.
for scene in $scenes; do
  runs+=("leave $scene --seed 1")
done
# Both again at a narrow tall screen, on one share of the scenes: the share turns with each
# commit (the commit count modulo OJ_TALL_SHARES, 3 by default), so that any run of that many
# consecutive commits has covered every scene. OJ_TALL_SHARE=N picks a share, =all takes every
# scene.
tall=480x1280
tall_shares=${OJ_TALL_SHARES:-3}
tall_share=${OJ_TALL_SHARE:-$(($(git rev-list --count HEAD 2>/dev/null || echo 0) % tall_shares))}
i=0
for scene in $scenes; do
  if [ "$tall_share" = all ] || [ $((i % tall_shares)) -eq "$tall_share" ]; then
    runs+=("interrupt $scene --seed 2 --size $tall" "leave $scene --seed 2 --size $tall")
  fi
  i=$((i + 1))
done
# Every walkthrough with each of the five seeds, the three screen sizes taken in turn; the full
# grid of seeds and sizes (OJ_FULL_GRID=1) is fifteen runs and too long for every check.
# Each scene is a run of its own, so that no one process plays every level in turn and the
# runs spread evenly over the cores.
sizes=(540x960 540x1200 720x960)
for scene in $scenes; do
  for seed in 1 2 3 4 5; do
    if [ "${OJ_FULL_GRID:-0}" = 1 ]; then
      for size in "${sizes[@]}"; do runs+=("win $scene --seed $seed --size $size"); done
    else
      runs+=("win $scene --seed $seed --size ${sizes[$(((seed - 1) % 3))]}")
    fi
  done
  runs+=("monkey $scene --seed 7 --gestures 200")
done
runs+=("script tests/fixtures/scenes/fixture-walk.yaml Fixture --shots $work/shots")
runs+=("script tools/playtest/scripts/sdk_test.yaml SdkTest --shots $work/shots")
runs+=("script tools/playtest/scripts/band.yaml --shots $work/shots")

one() {
  local n=$1
  shift
  local start=$SECONDS
  if "$pt" "$@" >"$work/$n.log" 2>&1; then echo 0 >"$work/$n.rc"; else echo 1 >"$work/$n.rc"; fi
  echo $((SECONDS - start)) >"$work/$n.s"
}
export -f one
export pt work

for i in "${!runs[@]}"; do
  printf '%03d %s\n' "$i" "${runs[$i]}"
done | xargs -P "$jobs" -L 1 bash -c 'one "$@"' _

failed=0
for i in "${!runs[@]}"; do
  n=$(printf '%03d' "$i")
  printf -- '-- playtest %s (%s s)\n' "${runs[$i]}" "$(cat "$work/$n.s" 2>/dev/null || echo '?')"
  # A failed run's whole output is printed; a passed run's is its last line.
  if [ "$(cat "$work/$n.rc" 2>/dev/null || echo 1)" != 0 ]; then
    failed=$((failed + 1))
    cat "$work/$n.log"
  else
    tail -n 1 "$work/$n.log"
  fi
done
printf '\nplaytest: %d passed, %d failed\n' "$((${#runs[@]} - failed))" "$failed"
[ "$failed" -eq 0 ]
