#!/usr/bin/env bash
# Private PostgreSQL, MariaDB and Firebird servers for the tests labelled `db`.
#   scripts/test-servers.sh start   start all three (a no-op when they run already)
#   scripts/test-servers.sh stop    stop them and remove their folder (a no-op when none runs)
#   scripts/test-servers.sh env     print the connection settings as shell assignments:
#                                   eval "$(scripts/test-servers.sh env)"
# Each server lives in a folder under VX_SERVERS_DIR, runs under an unprivileged system user
# (vxdbtest; created when run as root, because the servers refuse root) and listens on 127.0.0.1
# only, on free ports from 25432 (PostgreSQL), 23306 (MariaDB) and 23050 (Firebird) up. The fixture
# users' passwords are made at start and kept in the folder only.
# Without VX_SERVERS_DIR every clone has a folder of its own, named after the clone's path
# ($TMPDIR/vorlex-test-servers-<hash>), so one clone's stop never stops another's servers; `env`
# names the folder (VX_SERVERS_RUNNING_IN) beside the settings.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd -P)"
fixtures="$here/test-servers"
clone_key="$(printf '%s' "$(dirname "$here")" | sha256sum | cut -c 1-12)"
base="${VX_SERVERS_DIR:-${TMPDIR:-/tmp}/vorlex-test-servers-$clone_key}"
# Instances of all clones choose their ports one at a time, each once the previous one's servers
# listen, so two starting at once never pick the same free port. Ports belong to the machine, so
# the lock does too: one file whatever TMPDIR each instance was given.
port_lock=/tmp/vorlex-test-servers.lock
run_user=vxdbtest
pg_bin=/usr/lib/postgresql/15/bin
fb_root=/usr/lib/x86_64-linux-gnu/firebird/3.0

die() {
  echo "test-servers: $*" >&2
  exit 1
}

# Runs a command as the servers' user (as the caller when that is not root).
as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid="$run_user" --regid="$run_user" --init-groups -- env HOME="$base" "$@"
  else
    "$@"
  fi
}

make_password() {
  head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | cut -c 1-24
}

port_free() {
  ! (exec 3<> "/dev/tcp/127.0.0.1/$1") 2> /dev/null
}

free_port() {
  local p
  for ((p = $1; p < $1 + 100; p++)); do
    if port_free "$p"; then
      echo "$p"
      return
    fi
  done
  die "no free port from $1 up"
}

# A process recorded in a pid file is alive.
alive() {
  [ -s "$1" ] && kill -0 "$(head -n 1 "$1")" 2> /dev/null
}

running() {
  [ -s "$base/env" ] && alive "$base/pg/data/postmaster.pid" && alive "$base/mariadb/mariadbd.pid" &&
    alive "$base/firebird/firebird.pid"
}

# Stops the process of a pid file and waits up to 30 s for it to end.
stop_pid() {
  local pidfile="$1" signal="$2" pid i
  alive "$pidfile" || return 0
  pid="$(head -n 1 "$pidfile")"
  kill "-$signal" "$pid" 2> /dev/null || return 0
  for ((i = 0; i < 300; i++)); do
    kill -0 "$pid" 2> /dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2> /dev/null || true
}

start_postgresql() {
  local dir="$base/pg" port="$1" password="$2"
  as_user "$pg_bin/initdb" -D "$dir/data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
    -E UTF8 --no-locale --no-sync --no-instructions > "$dir/initdb.log"
  # Sockets in the private folder only; durability is not needed for fixtures.
  as_user "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
    > /dev/null
  local psql=(as_user "$pg_bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -p "$port")
  "${psql[@]}" -U postgres -d postgres -v pw="$password" << 'EOF'
create role vx login password :'pw';
create database vxtest owner vx encoding 'UTF8' template template0;
EOF
  # A wrapper without handler: enough to declare foreign tables for the catalogue tests.
  "${psql[@]}" -U postgres -d vxtest << 'EOF'
create foreign data wrapper vx_fdw;
grant usage on foreign data wrapper vx_fdw to vx;
EOF
  "${psql[@]}" -U vx -d vxtest -f "$fixtures/postgresql.sql"
}

start_mariadb() {
  local dir="$base/mariadb" port="$1" password="$2"
  local user_opt=()
  [ "$(id -u)" -ne 0 ] || user_opt=(--user="$run_user")
  # Small InnoDB files without flushing: most of the start is writing them.
  local innodb=(--innodb-buffer-pool-size=32M --innodb-log-file-size=16M --innodb-flush-log-at-trx-commit=0
    --innodb-doublewrite=0)
  mariadb-install-db --no-defaults --datadir="$dir/data" "${user_opt[@]}" --skip-test-db \
    --auth-root-authentication-method=normal --skip-name-resolve "${innodb[@]}" > "$dir/install.log" 2>&1
  # Root reaches the server through the private socket only: no name resolution, so no TCP
  # client is ever "localhost".
  as_user setsid /usr/sbin/mariadbd --no-defaults --datadir="$dir/data" --socket="$dir/mysqld.sock" \
    --pid-file="$dir/mariadbd.pid" --log-error="$dir/server.log" --port="$port" --bind-address=127.0.0.1 \
    --skip-name-resolve --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    "${innodb[@]}" --skip-log-bin < /dev/null > /dev/null 2>&1 &
  local i
  for ((i = 0; i < 300; i++)); do
    mariadb-admin --no-defaults -S "$dir/mysqld.sock" -u root ping > /dev/null 2>&1 && break
    sleep 0.1
  done
  local root=(mariadb --no-defaults -S "$dir/mysqld.sock" -u root)
  "${root[@]}" << EOF
delete from mysql.global_priv where user = '' or (user = 'root' and host <> 'localhost');
create database vxtest character set utf8mb4 collate utf8mb4_unicode_ci;
create database vxtest2 character set utf8mb4 collate utf8mb4_unicode_ci;
create user 'vx'@'127.0.0.1' identified by '$password';
create user 'vx'@'localhost' identified by '$password';
grant all on vxtest.* to 'vx'@'127.0.0.1', 'vx'@'localhost';
grant all on vxtest2.* to 'vx'@'127.0.0.1', 'vx'@'localhost';
create database a_b character set utf8mb4 collate utf8mb4_unicode_ci;
create database axb character set utf8mb4 collate utf8mb4_unicode_ci;
grant all on \`a\\_b\`.* to 'vx'@'127.0.0.1', 'vx'@'localhost';
grant all on axb.* to 'vx'@'127.0.0.1', 'vx'@'localhost';
flush privileges;
EOF
  mariadb --no-defaults --default-character-set=utf8mb4 -S "$dir/mysqld.sock" -u vx -p"$password" \
    < "$fixtures/mariadb.sql"
}

# Firebird reads its configuration from the root folder named by FIREBIRD: a private one holds our
# own firebird.conf and databases.conf beside links to the packaged plug-ins and messages.
start_firebird() {
  local dir="$base/firebird" port="$1" password="$2" admin_password
  admin_password="$(make_password)"
  mkdir -p "$dir/root" "$dir/data" "$dir/lock"
  local f
  for f in intl plugins lib UDF firebird.msg plugins.conf fbtrace.conf; do
    ln -s "$fb_root/$f" "$dir/root/$f"
  done
  cat > "$dir/root/firebird.conf" << EOF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/data/security3.fdb
DatabaseAccess = Restrict $dir/data
UdfAccess = None
ServerMode = Super
IpcName = vx_fb_$port
EOF
  cat > "$dir/root/databases.conf" << EOF
security.db = $dir/data/security3.fdb
vxtest = $dir/data/vxtest.fdb
vxtest2 = $dir/data/vxtest2.fdb
EOF
  cp /var/lib/firebird/3.0/system/security3.fdb "$dir/data/security3.fdb"
  [ "$(id -u)" -ne 0 ] || chown -R "$run_user:" "$dir"
  local fbenv=(env FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir/lock")
  # The embedded engine makes the users and the databases before the server opens them; the
  # fixture user owns its databases.
  as_user "${fbenv[@]}" isql-fb -q -user SYSDBA "$dir/data/security3.fdb" << EOF
create or alter user SYSDBA password '$admin_password' using plugin Srp;
create or alter user VX password '$password' using plugin Srp;
commit;
EOF
  local db script
  for db in vxtest:firebird vxtest2:firebird2; do
    script="$fixtures/${db#*:}.sql"
    db="${db%%:*}"
    {
      echo "create database '$dir/data/$db.fdb' default character set UTF8;"
      cat "$script"
    } | as_user "${fbenv[@]}" isql-fb -q -bail -ch UTF8 -user VX
  done
  # The private instance has no guardian; the shell leaves its pid for the server it becomes.
  as_user "${fbenv[@]}" setsid sh -c 'echo $$ > "$0" && exec /usr/sbin/firebird' "$dir/firebird.pid" \
    < /dev/null > "$dir/server.log" 2>&1 &
  local i
  for ((i = 0; i < 300; i++)); do
    port_free "$port" || return 0
    sleep 0.1
  done
  die "Firebird did not open port $port"
}

# Runs a server's start function with its log, and notes its seconds.
timed() {
  local name="$1" from=$SECONDS
  shift
  # exec, not a redirection of the call: bash would keep a copy of the caller's stdout on a
  # high descriptor, the servers would inherit it, and a pipe reading our output would never end.
  (
    exec > "$base/$name/start.log" 2>&1 < /dev/null
    "$@"
  )
  echo "$((SECONDS - from))" > "$base/$name/seconds"
}

# Writes an assignment line that a shell can eval whatever the value holds.
assign() {
  printf 'export %s=%q\n' "$1" "$2"
}

start() {
  if running; then
    echo "test-servers: running already in $base" >&2
    return 0
  fi
  [ ! -e "$base" ] || stop
  [ -x "$pg_bin/initdb" ] && command -v mariadbd > /dev/null && [ -x /usr/sbin/firebird ] ||
    die "servers not installed: run scripts/install-deps.sh"
  if [ "$(id -u)" -eq 0 ] && ! id "$run_user" > /dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$run_user"
  fi
  local started=$SECONDS
  mkdir -p "$base/pg" "$base/mariadb" "$base/firebird"
  [ "$(id -u)" -ne 0 ] || chown -R "$run_user:" "$base"
  chmod 711 "$base"
  chmod 700 "$base/pg" "$base/mariadb" "$base/firebird"
  local pg_port my_port fb_port pg_pw my_pw fb_pw
  pg_port="$(free_port "${VX_PG_PORT_BASE:-25432}")"
  my_port="$(free_port "${VX_MYSQL_PORT_BASE:-23306}")"
  fb_port="$(free_port "${VX_FB_PORT_BASE:-23050}")"
  pg_pw="$(make_password)"
  my_pw="$(make_password)"
  fb_pw="$(make_password)"

  # The three start side by side; each writes its own log and how long it took.
  timed pg start_postgresql "$pg_port" "$pg_pw" &
  local pg_job=$!
  timed mariadb start_mariadb "$my_port" "$my_pw" &
  local my_job=$!
  timed firebird start_firebird "$fb_port" "$fb_pw" &
  local fb_job=$!
  local failed=() job
  for job in "pg:$pg_job" "mariadb:$my_job" "firebird:$fb_job"; do
    wait "${job#*:}" || failed+=("${job%%:*}")
  done
  if ((${#failed[@]})); then
    for job in "${failed[@]}"; do
      echo "test-servers: $job failed to start:" >&2
      tail -n 30 "$base/$job/start.log" "$base/$job/server.log" >&2 2> /dev/null || true
    done
    stop
    exit 1
  fi

  (
    umask 077
    {
      assign VX_PG_HOST 127.0.0.1
      assign VX_PG_PORT "$pg_port"
      assign VX_PG_USER vx
      assign VX_PG_PASSWORD "$pg_pw"
      assign VX_PG_DATABASE vxtest
      assign VX_MYSQL_HOST 127.0.0.1
      assign VX_MYSQL_PORT "$my_port"
      assign VX_MYSQL_USER vx
      assign VX_MYSQL_PASSWORD "$my_pw"
      assign VX_MYSQL_DATABASE vxtest
      assign VX_MYSQL_DATABASE2 vxtest2
      assign VX_FB_HOST 127.0.0.1
      assign VX_FB_PORT "$fb_port"
      assign VX_FB_USER VX
      assign VX_FB_PASSWORD "$fb_pw"
      assign VX_FB_DATABASE vxtest
      assign VX_FB_DATABASE2 vxtest2
      # Named for people, never read here: a shell that holds one clone's settings must not
      # steer another clone's start and stop to these servers.
      assign VX_SERVERS_RUNNING_IN "$base"
    } > "$base/env"
  )
  echo "test-servers: started in $((SECONDS - started)) s in $base: PostgreSQL on $pg_port ($(cat "$base/pg/seconds") s)," \
    "MariaDB on $my_port ($(cat "$base/mariadb/seconds") s), Firebird on $fb_port ($(cat "$base/firebird/seconds") s)" >&2
}

# The data goes with the folder, so nothing needs a clean shutdown: PostgreSQL's immediate one
# (SIGQUIT) still frees its shared memory.
stop() {
  [ -e "$base" ] || return 0
  stop_pid "$base/pg/data/postmaster.pid" QUIT
  stop_pid "$base/mariadb/mariadbd.pid" KILL
  stop_pid "$base/firebird/firebird.pid" KILL
  rm -rf "$base"
  echo "test-servers: stopped" >&2
}

case "${1:-}" in
  start)
    # flock -o: the servers started under the lock do not inherit it.
    if [ -z "${VX_SERVERS_PORT_LOCK_HELD:-}" ]; then
      VX_SERVERS_PORT_LOCK_HELD=1 exec flock -o -w 600 "$port_lock" bash "$0" start
    fi
    start
    ;;
  stop) stop ;;
  env)
    running || die "not running (scripts/test-servers.sh start)"
    cat "$base/env"
    ;;
  *)
    echo "usage: $0 start|stop|env" >&2
    exit 2
    ;;
esac
