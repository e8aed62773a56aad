#!/usr/bin/env bash
# The unit tests and random play under the address and undefined-behaviour sanitizers, with any
# report failing the run (./check runs it when OJ_CHECK_SANITIZERS=1): every unit test, forty
# content mutations validated, and
# `playtest monkey` (500 gestures, seed 7) on one share of the scenes. The share turns with each commit
# (the commit count modulo OJ_SANITIZE_SHARES, 3 by default), so that any run of that many
# consecutive commits has covered every scene. OJ_SANITIZE_SHARE=N picks a share by hand and
# OJ_SANITIZE_SHARE=all plays every scene.
set -euo pipefail
cd "$(dirname "$0")/.."
# Its own tree, unoptimised and without debug information, to keep the build short: the
# reports still name every function (the sanitize preset's -O1 -g1 tree is for reading them).
build=build-sanitize-check
jobs=${OJ_JOBS:-$(nproc)}
shares=${OJ_SANITIZE_SHARES:-3}

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Stop at the first report of either sanitizer. Leak checking stays off: the software GL driver
# and the font libraries leave allocations behind at exit, and the driver is unloaded before the
# check runs, so its leaks come without a library name that a suppression could match.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake --preset sanitize -B "$build" -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" -DCMAKE_C_FLAGS_DEBUG="-O0 -g0" >/dev/null
cmake --build "$build" -j "$jobs" --target oj_tests playtest

ctest --test-dir "$build" -j "$jobs" --output-on-failure

# Content refused part-way through its load, many ways over: what was built of it must go
# without touching freed memory.
"$build/playtest" mutate --seed 5 --mutations 40 --plays 0 | tail -n 12

validated=$("$build/playtest" validate) || {
  printf '%s\n' "$validated"
  exit 1
}
mapfile -t scenes < <(awk '$2 == "ok" { print $1 }' <<<"$validated")
share=${OJ_SANITIZE_SHARE:-$(($(git rev-list --count HEAD 2>/dev/null || echo 0) % shares))}
picked=()
for i in "${!scenes[@]}"; do
  if [ "$share" = all ] || [ $((i % shares)) -eq "$share" ]; then picked+=("${scenes[$i]}"); fi
done
printf 'monkey under the sanitizers: share %s of %d, %d of %d scenes\n' "$share" "$shares" "${#picked[@]}" \
  "${#scenes[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "${picked[@]}" | xargs -P "$jobs" -I{} sh -c \
  '"$0" monkey {} --seed 7 --gestures 500 >"$1/{}.log" 2>&1 || echo {} >>"$1/failed"' "$build/playtest" "$work"
cat "$work"/*.log
if [ -s "$work/failed" ]; then
  printf 'monkey under the sanitizers failed: %s\n' "$(tr '\n' ' ' <"$work/failed")"
  exit 1
fi
