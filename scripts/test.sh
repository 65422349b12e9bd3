#!/usr/bin/env bash
# Configures, builds and runs the tests of a preset (default: "default").
# Further arguments name the build targets (default: the build preset's), e.g.
#   scripts/test.sh default vx_tests_core
# The fuzz preset is only built (its targets, so that they cannot rot): the asan preset
# replays their corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
jobs="$(nproc)"
# The `db` tests reach the servers of scripts/test-servers.sh through its settings: started
# here, and stopped at the end, unless they run already.
if [ -z "${VX_PG_HOST:-}" ] && [ "${VX_DB_SERVERS_OPTIONAL:-}" != 1 ]; then
  if ! servers_env="$(bash scripts/test-servers.sh env 2> /dev/null)"; then
    trap 'bash scripts/test-servers.sh stop' EXIT
    bash scripts/test-servers.sh start
    servers_env="$(bash scripts/test-servers.sh env)"
  fi
  eval "$servers_env"
fi
# VX_UNITY_BUILD=ON|OFF overrides the preset's choice of batched compilation (CI sets it);
# VX_RELWITHDEBINFO_FLAGS overrides the default preset's optimisation and debug flags (CI
# keeps only line tables, which backtraces need and which cost a third less to compile).
cmake --preset "$preset" ${VX_UNITY_BUILD:+-DVX_UNITY_BUILD="$VX_UNITY_BUILD"} \
  ${VX_RELWITHDEBINFO_FLAGS:+"-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$VX_RELWITHDEBINFO_FLAGS"}
if (($#)); then
  cmake --build --preset "$preset" -j "$jobs" --target "$@"
else
  cmake --build --preset "$preset" -j "$jobs"
fi
if [ "$preset" = fuzz ]; then
  exit 0
fi
ctest --preset "$preset" -j "$jobs"
