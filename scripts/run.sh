#!/usr/bin/env bash
# Builds the command-line host when needed and runs it with the given arguments:
#   scripts/run.sh format --dialect universal examples/orders.sql
# `scripts/run.sh demo [ARGS]` builds and starts the demo application instead.
# Build output goes to standard error, so standard output is the host's alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/default"
if [ ! -f "$build/build.ninja" ]; then
  (cd "$root" && cmake --preset default) >&2
fi
if [ "${1:-}" = demo ]; then
  shift
  cmake --build "$build" --target vorlex-demo -j "$(nproc)" >&2
  exec "$build/apps/demo/vorlex-demo" "$@"
fi
cmake --build "$build" --target vorlex-cli -j "$(nproc)" >&2
exec "$build/apps/vorlex" "$@"
