#!/usr/bin/env bash
# Runs the playtest commands that CI checks over every scene.
set -euo pipefail
build=${1:-build}
"$build/playtest" validate
