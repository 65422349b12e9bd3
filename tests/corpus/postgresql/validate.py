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
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402
import engines  # noqa: E402
import pgquery  # noqa: E402


def lines(name):
    return corpuskit.read_statements(os.path.join(HERE, name))


def main():
    ap = corpuskit.validator_arguments()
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
        failures += corpuskit.grammar_mismatches(grammar.error_at, accepted + grammar_only + engine,
                                                 lines('criteria.sql'), lines('near-misses.sql'))
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
