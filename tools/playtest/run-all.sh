#!/usr/bin/env bash
# Runs the playtest commands that CI checks over every scene: content validation, each
# walkthrough with five seeds at three screen sizes, random play, the fixture scene, and the
# band toy played from the home screen.
set -euo pipefail
build=${1:-build}
pt="$build/playtest"
"$pt" validate
for size in 540x960 540x1200 720x960; do
  for seed in 1 2 3 4 5; do
    "$pt" win --seed "$seed" --size "$size"
  done
done
"$pt" monkey --seed 7 --gestures 200
shots=$(mktemp -d)
"$pt" script tests/fixtures/scenes/fixture-walk.yaml Fixture --shots "$shots"
"$pt" script tools/playtest/scripts/sdk_test.yaml SdkTest --shots "$shots"
"$pt" script tools/playtest/scripts/band.yaml --shots "$shots"
rm -rf "$shots"
