#!/usr/bin/env python3
"""Splits the MySQL corpus by what MariaDB's own parser says: a statement of
accepted.sql or grammar-only.sql that the server takes (PREPARE fails with no
syntax error; unknown tables, columns and functions are fine) goes to
accepted.sql, one it rejects as a syntax error (1064) to grammar-only.sql. The
order of accepted.sql is kept. Run it after generate.py, against a running
MariaDB (the VX_MYSQL_* settings of scripts/test-servers.sh env):

  python3 split.py
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402


def lines(name):
    return corpuskit.read_lines(os.path.join(HERE, name), optional=True)


def quoted(s):
    return "'" + s.replace('\\', '\\\\').replace("'", "\\'") + "'"


def syntax_errors(statements):
    """The indexes of the statements the server rejects as a syntax error."""
    env = os.environ
    with tempfile.NamedTemporaryFile('w', suffix='.sql', encoding='utf-8', delete=False) as f:
        for s in statements:
            body = s.rstrip()
            if body.endswith(';'):
                body = body[:-1]
            # One line per statement, so that the client's line numbers index them.
            f.write('PREPARE vx_s FROM %s;\n' % quoted(body))
        script = f.name
    try:
        with open(script, encoding='utf-8') as stdin:
            run = subprocess.run(
                ['mariadb', '--force', '--batch', '-h', env['VX_MYSQL_HOST'], '-P', env['VX_MYSQL_PORT'],
                 '-u', env['VX_MYSQL_USER'], '-p' + env['VX_MYSQL_PASSWORD'], env['VX_MYSQL_DATABASE']],
                stdin=stdin, capture_output=True, text=True)
    finally:
        os.unlink(script)
    bad = set()
    for m in re.finditer(r'^ERROR (\d+) \(\w+\) at line (\d+)', run.stderr, re.M):
        if m.group(1) == '1064':
            bad.add(int(m.group(2)) - 1)
    return bad


def main():
    statements = list(dict.fromkeys(lines('accepted.sql') + lines('grammar-only.sql')))
    bad = syntax_errors(statements)
    accepted = [s for i, s in enumerate(statements) if i not in bad]
    grammar_only = [s for i, s in enumerate(statements) if i in bad]
    for name, rows in (('accepted.sql', accepted), ('grammar-only.sql', grammar_only)):
        with open(os.path.join(HERE, name), 'w', encoding='utf-8', newline='\n') as f:
            for s in rows:
                f.write(s + '\n')
    print('server-accepted %d, grammar-only %d' % (len(accepted), len(grammar_only)))


if __name__ == '__main__':
    sys.exit(main())
