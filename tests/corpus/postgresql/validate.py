#!/usr/bin/env python3
"""Checks the PostgreSQL corpus against PostgreSQL itself:

- every statement of accepted.sql is accepted by PostgreSQL's parser
  (libpg_query through ctypes, see pgquery.py), and every statement of
  grammar-only.sql is rejected by it;
- every statement of engine.sql runs on a private PostgreSQL cluster (started
  in a temporary directory and stopped again) loaded with fixture.sql, each in
  a transaction that is rolled back;
- with --grammar, also that the dialect's grammar (grammar.py) accepts
  accepted.sql, grammar-only.sql, engine.sql and criteria.sql (in criteria
  mode) and fails every near-miss at its LINE:COLUMN (this takes minutes).

  python3 validate.py [--port N] [--grammar] [--no-server]

Exits non-zero and lists what fails.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import engines  # noqa: E402
import pgquery  # noqa: E402


def lines(name, comments=False):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        return [s for s in f.read().split('\n') if s and (comments or not s.startswith('-- '))]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--port', type=int, default=54329)
    ap.add_argument('--grammar', action='store_true')
    ap.add_argument('--no-server', action='store_true')
    args = ap.parse_args()
    failures = 0

    accepted = lines('accepted.sql')
    for s in accepted:
        err = pgquery.check(s)
        if err:
            failures += 1
            print('accepted.sql: PostgreSQL rejects: %s\n  %s' % (s, err))
    grammar_only = lines('grammar-only.sql')
    for s in grammar_only:
        if pgquery.check(s) is None:
            failures += 1
            print('grammar-only.sql: PostgreSQL accepts: %s' % s)
    print('libpg_query: %d accepted statements, %d grammar-only statements checked' % (len(accepted),
                                                                                     len(grammar_only)))

    engine = lines('engine.sql')
    if not args.no_server:
        fixture = open(os.path.join(HERE, 'fixture.sql'), encoding='utf-8').read()
        with engines.PgServer(args.port) as pg:
            pg.create_db('corpus', fixture)
            results = pg.results(engine, 'corpus', rollback=True)
        rows = 0
        for s, r in zip(engine, results):
            if r[0] == 'error':
                failures += 1
                print('engine.sql: %s\n  %s' % (s, r[1]))
            else:
                rows += len(r[2])
        print('server: %d engine statements run, %d rows returned' % (len(engine), rows))

    if args.grammar:
        import grammar
        bad = 0
        for s in accepted + grammar_only + engine:
            if grammar.error_at(s) is not None:
                bad += 1
                print('grammar rejects: %s at %s' % (s, grammar.error_at(s)))
        for s in lines('criteria.sql'):
            if grammar.error_at(s, criteria=True) is not None:
                bad += 1
                print('grammar rejects criterion: %s' % s)
        for m in lines('near-misses.sql'):
            pos, s = m.split('\t', 1)
            want = tuple(int(x) for x in pos.split(':'))
            got = grammar.error_at(s)
            if got != want:
                bad += 1
                print('near-miss %s fails at %s: %s' % (pos, got, s))
        failures += bad
        print('grammar: %d mismatches' % bad)
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
