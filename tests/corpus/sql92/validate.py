#!/usr/bin/env python3
"""Checks portable.sql on the real engines: every statement runs on SQLite
(python's sqlite3) and on a private PostgreSQL cluster (started in a temporary
directory and stopped again), both loaded with fixture.sql, and both return the
same rows: as multisets, or in order where the statement ends with an ORDER BY
(which orders by unique non-null keys only). Numbers compare to 6 decimals.
With --grammar, also checks that the dialect's grammar (grammar.py) accepts
accepted.sql, portable.sql and criteria.sql (in criteria mode) and fails every
near-miss at its LINE:COLUMN.

  python3 validate.py [--port N] [--grammar]

Exits non-zero and lists the statements that differ or fail.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import engines  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--port', type=int, default=54329)
    ap.add_argument('--grammar', action='store_true')
    args = ap.parse_args()
    fixture = open(os.path.join(HERE, 'fixture.sql'), encoding='utf-8').read()
    statements = [s for s in open(os.path.join(HERE, 'portable.sql'), encoding='utf-8').read().split('\n') if s]
    lite = engines.sqlite_db(fixture)
    with engines.PgServer(args.port) as pg:
        pg.create_db('corpus', fixture)
        pg_results = pg.results(statements, 'corpus')
    failures = 0
    rows_total = 0
    for s, pr in zip(statements, pg_results):
        lr = engines.sqlite_result(lite, s)
        problem = None
        if pr[0] == 'error':
            problem = 'PostgreSQL: ' + pr[1]
        elif lr[0] == 'error':
            problem = 'SQLite: ' + lr[1]
        elif not engines.same_rows(pr[2], lr[2], engines.top_level_order_by(s)):
            problem = 'rows differ: PostgreSQL %d rows, SQLite %d rows' % (len(pr[2]), len(lr[2]))
        else:
            rows_total += len(pr[2])
        if problem:
            failures += 1
            print('%s\n  %s' % (s, problem))
    print('%d statements, %d differ or fail, %d rows compared' % (len(statements), failures, rows_total))
    if args.grammar:
        failures += check_grammar(statements)
    sys.exit(1 if failures else 0)


def check_grammar(portable):
    import grammar

    def lines(name):
        with open(os.path.join(HERE, name), encoding='utf-8') as f:
            return [s for s in f.read().split('\n') if s]
    bad = 0
    for s in lines('accepted.sql') + portable:
        if grammar.error_at(s) is not None:
            bad += 1
            print('grammar rejects: %s at %s' % (s, grammar.error_at(s)))
    for s in lines('criteria.sql'):
        if grammar.error_at(s, criteria=True) is not None:
            bad += 1
            print('grammar rejects criterion: %s' % s)
    for m in lines('near-misses.sql'):
        pos, s = m.split('\t', 1)
        got = grammar.error_at(s)
        if got != tuple(int(x) for x in pos.split(':')):
            bad += 1
            print('near-miss %s fails at %s: %s' % (pos, got, s))
    print('grammar: %d mismatches' % bad)
    return bad


if __name__ == '__main__':
    main()
