#!/usr/bin/env python3
"""Lists the grammar alternatives that a dialect's corpus certainly leaves
uncovered: those that no parse path of any statement completes (accepted.sql,
plus grammar-only.sql and criteria.sql where the folder has them).

  python3 coverage.py sql92|postgresql
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    folder = os.path.join(HERE, sys.argv[1])
    sys.path.insert(0, folder)
    sys.path.insert(0, HERE)
    import corpuskit
    import earley
    import grammar

    def lines(name):
        return corpuskit.read_lines(os.path.join(folder, name), comments=False, optional=True)
    g = grammar.grammar()
    missing = set(earley.coverage(g, grammar.scan, lines('accepted.sql') + lines('grammar-only.sql')))
    missing &= set(earley.coverage(g, grammar.scan, lines('criteria.sql'), criteria=True,
                                   start=grammar.CRITERIA_START))
    for r in sorted(missing):
        print(earley.describe(g, r))
    print('%d of %d alternatives not covered' % (len(missing), len(g.rules)))


if __name__ == '__main__':
    main()
