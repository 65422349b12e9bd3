"""Runs corpus statements on the real engines for the validate scripts: a private
PostgreSQL cluster in a temporary directory (unix socket only, a non-default
port, stopped and removed on exit) and SQLite through python's sqlite3.

When the scripts run as root, the cluster runs as the user "postgres".
"""
import csv
import glob
import io
import os
import shutil
import sqlite3
import subprocess
import tempfile

NULL = '<NULL>'


def _bindir():
    try:
        out = subprocess.run(['pg_config', '--bindir'], capture_output=True, text=True, check=True).stdout.strip()
        if os.path.exists(os.path.join(out, 'initdb')):
            return out
    except (OSError, subprocess.CalledProcessError):
        pass
    found = sorted(glob.glob('/usr/lib/postgresql/*/bin/initdb'))
    if not found:
        raise SystemExit('PostgreSQL server binaries (initdb) not found')
    return os.path.dirname(found[-1])


class PgServer:
    def __init__(self, port=54329):
        self.port = port
        self.bin = _bindir()
        self.root = os.geteuid() == 0

    def _run(self, args, **kw):
        if self.root:
            args = ['runuser', '-u', 'postgres', '--'] + args
        return subprocess.run(args, capture_output=True, text=True, **kw)

    def __enter__(self):
        self.dir = tempfile.mkdtemp(prefix='corpora-pg-')
        if self.root:
            shutil.chown(self.dir, 'postgres', 'postgres')
        data = os.path.join(self.dir, 'data')
        r = self._run([os.path.join(self.bin, 'initdb'), '-D', data, '--no-locale', '-E', 'UTF8', '-A', 'trust',
                       '-U', 'postgres'])
        if r.returncode:
            raise SystemExit('initdb failed: ' + r.stderr)
        opts = "-k %s -p %d -c listen_addresses='' -c fsync=off" % (self.dir, self.port)
        r = self._run([os.path.join(self.bin, 'pg_ctl'), '-D', data, '-o', opts, '-w', '-l',
                       os.path.join(self.dir, 'log'), 'start'])
        if r.returncode:
            self.__exit__(None, None, None)
            raise SystemExit('pg_ctl start failed: ' + r.stderr + r.stdout)
        self.started = True
        return self

    def __exit__(self, *exc):
        if getattr(self, 'started', False):
            self._run([os.path.join(self.bin, 'pg_ctl'), '-D', os.path.join(self.dir, 'data'), '-m', 'fast', '-w',
                       'stop'])
        shutil.rmtree(self.dir, ignore_errors=True)

    def psql(self, script, db='postgres'):
        return self._run([os.path.join(self.bin, 'psql'), '-X', '-q', '-h', self.dir, '-p', str(self.port), '-U',
                          'postgres', '-d', db, '-v', 'ON_ERROR_STOP=0'], input=script)

    def create_db(self, name, fixture):
        self.psql('CREATE DATABASE %s;' % name)
        r = self.psql(fixture, db=name)
        if 'ERROR' in r.stderr:
            raise SystemExit('fixture failed on PostgreSQL: ' + r.stderr)

    def results(self, statements, db, rollback=False):
        """For each statement, ('ok', header, rows) or ('error', message); values as
        text. With rollback, each statement runs in a transaction rolled back after it."""
        parts = ['\\pset format csv', "\\pset null '%s'" % NULL]
        for i, s in enumerate(statements):
            s = s.rstrip().rstrip(';')
            parts.append('\\echo @@@%d' % i)
            parts.append('\\warn @@@%d' % i)
            parts.append(('BEGIN;\n%s\n;\nROLLBACK;' if rollback else '%s\n;') % s)
        r = self.psql('\n'.join(parts) + '\n', db=db)
        out = {i: [] for i in range(len(statements))}
        err = {i: [] for i in range(len(statements))}
        for stream, target in ((r.stdout, out), (r.stderr, err)):
            cur = None
            for line in stream.split('\n'):
                if line.startswith('@@@'):
                    cur = int(line[3:])
                elif cur is not None:
                    target[cur].append(line)
        res = []
        for i in range(len(statements)):
            e = '\n'.join(x for x in err[i] if x.strip())
            if 'ERROR' in e:
                res.append(('error', e))
                continue
            rows = list(csv.reader(io.StringIO('\n'.join(out[i]))))
            rows = [row for row in rows if row]
            res.append(('ok', rows[0] if rows else [], rows[1:]))
        return res


def sqlite_db(fixture):
    con = sqlite3.connect(':memory:')
    con.executescript(fixture)
    return con


def sqlite_result(con, statement):
    try:
        cur = con.execute(statement.rstrip().rstrip(';'))
        rows = cur.fetchall()
    except sqlite3.Error as e:
        return ('error', str(e))
    return ('ok', [d[0] for d in cur.description or []], [[NULL if v is None else v for v in row] for row in rows])


def norm(v):
    """One spelling for a value from either engine: numbers to 6 decimals."""
    if v == NULL or v is None:
        return NULL
    if isinstance(v, (int, float)):
        return '%.6f' % v
    try:
        return '%.6f' % float(v)
    except ValueError:
        return v


def same_rows(a, b, ordered):
    na = [tuple(norm(v) for v in row) for row in a]
    nb = [tuple(norm(v) for v in row) for row in b]
    if not ordered:
        na.sort()
        nb.sort()
    return na == nb


def top_level_order_by(statement):
    depth = 0
    up = statement.upper()
    for i, c in enumerate(statement):
        depth += c == '('
        depth -= c == ')'
        if depth == 0 and up.startswith(' ORDER BY ', i):
            return True
    return False
