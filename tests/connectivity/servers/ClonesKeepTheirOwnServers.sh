#!/usr/bin/env bash
# Two clones' test servers, each started by the clone's own scripts/test-servers.sh without
# VX_SERVERS_DIR: each has its own folder and ports, and stopping one leaves the other
# answering. The clones are copies of the script in a temporary folder of this test's own,
# which is also their TMPDIR, so no other instance is touched.
set -euo pipefail
source_scripts="$1"
work="$(mktemp -d)"
# The servers' user must reach the folders below.
chmod 711 "$work"
# The servers keep their own temporary files in TMPDIR too: writable by all, like /tmp.
mkdir -m 1777 "$work/tmp"
export TMPDIR="$work/tmp"
unset VX_SERVERS_DIR
for clone in a b; do
  mkdir -p "$work/$clone/scripts"
  cp -r "$source_scripts/test-servers.sh" "$source_scripts/test-servers" "$work/$clone/scripts/"
done
cleanup() {
  bash "$work/a/scripts/test-servers.sh" stop 2> /dev/null || true
  bash "$work/b/scripts/test-servers.sh" stop 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Both at once: their ports must not collide.
bash "$work/a/scripts/test-servers.sh" start &
a_job=$!
bash "$work/b/scripts/test-servers.sh" start &
b_job=$!
wait "$a_job" || fail "clone a did not start"
wait "$b_job" || fail "clone b did not start"

a_env="$(bash "$work/a/scripts/test-servers.sh" env)"
b_env="$(bash "$work/b/scripts/test-servers.sh" env)"
setting() { (eval "$1" && eval "echo \"\$$2\""); }
a_dir="$(setting "$a_env" VX_SERVERS_RUNNING_IN)"
b_dir="$(setting "$b_env" VX_SERVERS_RUNNING_IN)"
[ "$a_dir" != "$b_dir" ] || fail "both clones use $a_dir"
case "$a_dir$b_dir" in
  "$TMPDIR"/vorlex-test-servers-*"$TMPDIR"/vorlex-test-servers-*) ;;
  *) fail "folders outside TMPDIR: $a_dir $b_dir" ;;
esac
for key in VX_PG_PORT VX_MYSQL_PORT VX_FB_PORT; do
  [ "$(setting "$a_env" $key)" != "$(setting "$b_env" $key)" ] || fail "both clones have $key $(setting "$a_env" $key)"
done

# A shell that holds clone b's settings stops clone a's servers when it runs clone a's stop.
(eval "$b_env" && bash "$work/a/scripts/test-servers.sh" stop)
! bash "$work/a/scripts/test-servers.sh" env > /dev/null 2>&1 || fail "clone a still runs after its stop"
[ ! -e "$a_dir" ] || fail "clone a's folder is left"
b_env_after="$(bash "$work/b/scripts/test-servers.sh" env)" || fail "clone b stopped with clone a"
[ "$b_env_after" = "$b_env" ] || fail "clone b's settings changed"

# Clone b's servers answer its fixture users.
eval "$b_env"
PGPASSWORD="$VX_PG_PASSWORD" psql -X -q -t -A -h "$VX_PG_HOST" -p "$VX_PG_PORT" -U "$VX_PG_USER" -d "$VX_PG_DATABASE" \
  -c "select count(*) from customers" > /dev/null || fail "PostgreSQL of clone b does not answer"
mariadb --no-defaults -h "$VX_MYSQL_HOST" -P "$VX_MYSQL_PORT" -u "$VX_MYSQL_USER" -p"$VX_MYSQL_PASSWORD" \
  -e "select count(*) from customers" "$VX_MYSQL_DATABASE" > /dev/null || fail "MariaDB of clone b does not answer"
(exec 3<> "/dev/tcp/$VX_FB_HOST/$VX_FB_PORT") 2> /dev/null || fail "Firebird of clone b does not listen"
echo "ok: $a_dir stopped, $b_dir answers"
