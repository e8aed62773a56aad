#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy, every finding an error) over the C++ sources that
# a change touches: the files that differ from the merge base with origin/main (or main),
# uncommitted edits included; where that is nothing (a clone of main itself, as in CI), the
# files of the last commit. A changed header is checked through its own .cpp, and findings in
# headers are reported only for the headers the change touches. The whole tree does not fit in
# CI's time: clang-tidy takes about 15 processor seconds a file, 150 minutes for the tree's 600
# (about 19 minutes on 8 cores, on top of the rest of ./check). OJ_TIDY_ALL=1 checks every
# source file in the build and every header of the tree.
# Needs the build's compile_commands.json: run after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${OJ_JOBS:-$(nproc)}
db="$build/compile_commands.json"
[ -f "$db" ] || {
  echo "check-tidy: no $db (build first)"
  exit 1
}

# Every source file the build compiles, relative to the tree.
sources=$(python3 -c 'import json, os, sys
for e in json.load(open(sys.argv[1])):
    print(os.path.relpath(e["file"]))' "$db" | sort -u)

headers='.*'
if [ "${OJ_TIDY_ALL:-0}" = 1 ]; then
  files=$sources
else
  if ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "check-tidy: not a git tree, nothing to compare with"
    exit 0
  fi
  upstream=""
  for ref in origin/main main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
      upstream=$ref
      break
    fi
  done
  base=""
  [ -n "$upstream" ] && base=$(git merge-base HEAD "$upstream" 2>/dev/null || true)
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse -q --verify 'HEAD~1^{commit}' || git hash-object -t tree /dev/null)
  fi
  changed=$(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
  # A header stands for the source file of the same name.
  wanted=$(printf '%s\n' $changed | sed 's/[.]h$/.cpp/' | sort -u)
  files=$(comm -12 <(echo "$sources") <(echo "$wanted"))
  # Only the changed headers' findings count; a pattern that matches no path when there are none.
  headers=$( (printf '%s\n' $changed | grep '[.]h$' || true) | sed 's/[.]/[.]/g' | paste -sd '|' -)
  headers="(^|/)(${headers:-no changed header})\$"
fi

if [ -z "$files" ]; then
  echo "check-tidy: no changed source file"
  exit 0
fi
echo "check-tidy: $(echo "$files" | wc -l) files"
# The "N warnings generated" counts on stderr are about system headers, which are not checked.
echo "$files" | xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet --header-filter="$headers" 2>/dev/null
