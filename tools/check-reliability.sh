#!/usr/bin/env bash
# Runs every case listed in docs/reliability.md. Each row of a table there ends with a cell that
# names how the case is tried, in one of two forms:
#   `test PATTERN`      the unit tests matching the gtest filter PATTERN (at least one must run)
#   `playtest ARGS...`  a build/playtest run
# A row whose tests fail, or whose pattern matches no test, fails the run, so the page cannot
# claim a case that nothing tries. A row whose tests all skip themselves (a fault that cannot be
# planted on this machine, such as a full disk where no file system can be mounted) is counted
# and shown as skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
doc=docs/reliability.md
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

mapfile -t cases < <(awk -F'|' '/^\|/ && NF > 2 {
  cell = $(NF - 1)
  if (match(cell, /`(test|playtest) [^`]+`/)) print substr(cell, RSTART + 1, RLENGTH - 2)
}' "$doc")

passed=0
failed=0
skipped=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for c in "${cases[@]}"; do
  read -r kind args <<<"$c"
  ok=1
  case $kind in
  test)
    if "$build/tests/oj_tests" --gtest_filter="$args" --gtest_brief=1 >"$log" 2>&1; then
      if grep -Eq '^\[  PASSED  \] [1-9][0-9]* test' "$log"; then
        :
      elif grep -Eq '^\[  SKIPPED \] [1-9][0-9]* test' "$log"; then
        ok=skip  # the case cannot be planted on this machine (it says why)
      else
        echo "no test matches $args" >>"$log"
        ok=0
      fi
    else
      ok=0
    fi
    ;;
  playtest)
    # shellcheck disable=SC2086
    "$build/playtest" $args >"$log" 2>&1 || ok=0
    ;;
  esac
  if [ "$ok" = 1 ]; then
    passed=$((passed + 1))
  elif [ "$ok" = skip ]; then
    skipped=$((skipped + 1))
    printf 'SKIPPED: %s\n' "$c"
    grep -E 'Skipped|SKIPPED' "$log" | head -3
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n' "$c"
    cat "$log"
  fi
done
printf 'reliability: %d passed, %d failed, %d skipped\n' "$passed" "$failed" "$skipped"
[ "$failed" = 0 ]
