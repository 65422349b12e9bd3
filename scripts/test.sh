#!/usr/bin/env bash
# Configures, builds and runs the tests of a preset (default: "default").
# Further arguments name the build targets (default: the build preset's), e.g.
#   scripts/test.sh default vx_tests_core
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
jobs="$(nproc)"
cmake --preset "$preset"
if (($#)); then
  cmake --build --preset "$preset" -j "$jobs" --target "$@"
else
  cmake --build --preset "$preset" -j "$jobs"
fi
ctest --preset "$preset" -j "$jobs"
