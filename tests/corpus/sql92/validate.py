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
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402
import engines  # noqa: E402


def main():
    args = corpuskit.validator_arguments().parse_args()
    fixture = open(os.path.join(HERE, 'fixture.sql'), encoding='utf-8').read()
    statements = lines('portable.sql')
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


def lines(name):
    return corpuskit.read_lines(os.path.join(HERE, name))


def check_grammar(portable):
    import grammar
    return corpuskit.grammar_mismatches(grammar.error_at, lines('accepted.sql') + portable, lines('criteria.sql'),
                                        lines('near-misses.sql'))


if __name__ == '__main__':
    main()
