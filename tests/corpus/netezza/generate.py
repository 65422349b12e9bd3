#!/usr/bin/env python3
"""Writes the Netezza dialect's test corpus (deterministic, fixed seeds; run it
again after changing it and commit the files it writes together with it):

  accepted.sql     SELECT statements the Netezza grammar accepts: the grammar's
                   own examples and edge cases, then statements of the SQL:2003
                   generator (../sql2003/generate.py) taught Netezza's forms:
                   LIMIT and OFFSET after the whole statement, MINUS, AS before
                   every expression alias, empty name parts, plain strings only
  near-misses.sql  LINE:COLUMN<TAB>statement, each failing where its line says
  criteria.sql     column criteria, parsed as logical expressions whose left
                   operand may be left out
  engine.sql       statements over ../sql2003/fixture.sql that PostgreSQL runs
                   too (they close accepted.sql as well): the db test runs each
                   and its rendering there and compares the rows

Every statement written is checked with the grammar of grammar.py first.
"""
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402
import grammar  # noqa: E402
from typedgen import typed_statements  # noqa: E402

std = corpuskit.load('sql2003_generate', 'sql2003', 'generate.py')
base = std.base

# Plain strings only.
base.STRINGS = [s for s in std.STRINGS if s.startswith("'")]
std.INTERVALS[:] = [s for s in std.INTERVALS if "N'" not in s]


class Gen(std.Gen):
    def constant(self):
        s = super().constant()
        return '31' if s.upper().startswith("X'") else s

    def pick(self, xs):
        # An expression's alias needs AS here: the SQL-92 generator's choice of the word is made for it.
        return super().pick([' AS '] if xs == [' AS ', ' AS ', ' '] else xs)

    def table_ref(self):
        t, name = super().table_ref()
        if name.count('.') == 2 and self.chance(0.4):
            name = name.split('.')[0] + '..' + name.split('.')[2]
        return t, name

    def column(self, scope):
        s = super().column(scope)
        if s.count('.') == 3 and self.chance(0.5):
            parts = s.split('.')
            return '%s..%s.%s' % (parts[0], parts[2], parts[3])
        return s

    def query(self, depth, correlated=None, scalar=False):
        s = super().query(depth, correlated, scalar)
        return re.sub(r' EXCEPT( ALL)? ', lambda m: self.pick([' EXCEPT', ' MINUS']) + (m.group(1) or '') + ' ', s)

    def statement(self):
        s = super().statement()
        tail = ''
        for end in (' -- trailing comment', ';'):
            if s.endswith(end):
                s, tail = s[:-len(end)], end
        p = self.r.random()
        if p < 0.15:
            s += ' LIMIT %d' % self.pick([1, 5, 10, 100, 2147483647])
        elif p < 0.22:
            s += ' OFFSET %d' % self.pick([0, 3, 20])
        elif p < 0.3:
            s += ' LIMIT %d OFFSET %d' % (self.pick([1, 10, 50]), self.pick([0, 5, 100]))
        return s + tail


EXAMPLES = [
    'SELECT a FROM emp ORDER BY a LIMIT 10 OFFSET 5', 'SELECT a FROM emp LIMIT 10', 'SELECT a FROM emp OFFSET 5',
    'SELECT a FROM emp LIMIT 10;', 'SELECT a FROM emp OFFSET 5;',
    'SELECT a FROM emp LIMIT 2147483647', 'SELECT a FROM emp UNION SELECT a FROM dept LIMIT 3',
    'SELECT a FROM emp MINUS SELECT a FROM dept', 'SELECT a FROM emp EXCEPT ALL SELECT a FROM dept',
    'SELECT a FROM emp union SELECT a FROM dept INTERSECT ALL SELECT b FROM x MINUS ALL SELECT c FROM y',
    "SELECT a AS b, c AS 'd', e = f, g FROM emp", 'SELECT * FROM db..emp', 'SELECT db..emp.a FROM db..emp',
    'SELECT .emp.a FROM .emp, db.s.t, srv.db..t2', 'SELECT k, m, g, guid, call, t.d, ts, fn FROM t', 'SELECT "version", rank, values, window FROM emp',
    'WITH c AS (SELECT 1 AS x) SELECT x FROM c, TABLE(f(1)) t ORDER BY x DESC NULLS LAST LIMIT 1',
    'SELECT a FROM t ORDER BY a NULLS FIRST, b ASC NULLS LAST OFFSET 1',
    'SELECT a FROM t WHERE (a, b) OVERLAPS (c, d) AND x = 1',
    "SELECT DATE '2001-01-01', TIME '10:00', TIMESTAMP '2001-01-01 00:00:00', INTERVAL '1' DAY FROM t",
    'SELECT CAST(a AS REF(t) SCOPE s.t), CAST(b AS ROW(x INT)), CAST(c AS TIME WITHOUT TIME ZONE) FROM t',
    'SELECT CAST(a AS NATIONAL CHAR VARYING(2)), CAST(b AS NUMERIC(10, 2)), CAST(c AS BLOB(2K)) FROM t',
    'SELECT COUNT(*), SUM(a), AVG(DISTINCT b), MAX(c), MIN(d) FROM t GROUP BY e HAVING COUNT(*) > 1',
    "SELECT {d '2001-02-03'}, {guid 'x'}, {?= call p(1)}, {fn f(1)} FROM t",
    'SELECT SUBSTRING(s FROM 2 FOR 3), EXTRACT(YEAR FROM c), POSITION(a, b), TRIM(a) FROM t',
    'SELECT a FROM t /* a /* b */ c */ LIMIT 1 -- x', "SELECT 'it''s', \"end-exec\", \"nvl\" FROM t",
    'SELECT a FROM (SELECT a FROM t ORDER BY a) x (a) LIMIT 5',
]


# SQL:2003's examples of the forms the generator seldom writes (an empty select list or
# FROM, the type spellings, built-in names called as functions, truth words as names),
# where this grammar reads them.
EXAMPLES += [s for s in std.EXAMPLES
             if (s in ('SELECT FROM t', 'SELECT a FROM') or s.startswith(('SELECT CAST', 'SELECT position',
                                                                          'SELECT false.true')))
             and grammar.error_at(s) is None and s not in EXAMPLES]

FIXED_MISSES = [
    'SELECT a FROM emp OFFSET 5 ¦LIMIT 10',
    'SELECT a FROM emp LIMIT ¦ALL',
    'SELECT a FROM emp LIMIT ¦-1',
    'SELECT a FROM emp LIMIT ¦1.5',
    'SELECT a FROM emp LIMIT 1 ¦LIMIT 2',
    'SELECT a FROM emp LIMIT¦',
    'SELECT a FROM emp OFFSET ¦x',
    'SELECT * FROM (SELECT a FROM emp ¦LIMIT 1) x',
    'SELECT a FROM t WHERE a IN (SELECT b FROM u ¦LIMIT 1)',
    'SELECT a FROM t WHERE EXISTS (SELECT b FROM u ¦OFFSET 1)',
    'WITH c AS (SELECT 1 ¦LIMIT 1) SELECT 1',
    'SELECT a FROM emp LIMIT 1 ¦ORDER BY a',
    'SELECT a ¦b FROM emp',
    "SELECT a ¦'b' FROM emp",
    'SELECT * FROM db..¦.emp',
    'SELECT * FROM db..emp¦..x',
    "SELECT N¦'abc' FROM emp",
    "SELECT U¦&'abc' FROM emp",
    "SELECT X¦'0F' FROM emp",
    'SELECT ¦version FROM emp',
    'SELECT ¦NVL(a, 0) FROM emp',
    'SELECT ¦DECODE(a, 1, 2) FROM emp',
    'SELECT a FROM t WHERE a ¦ILIKE \'x\'',
    'SELECT a FROM t WHERE a ¦NOTNULL',
    'SELECT a FROM t AS ¦limit',
    'SELECT a FROM t MINUS ¦DISTINCT SELECT b FROM u',
    'SELECT 1 ¦END-EXEC',
    'SELECT a FROM t WHERE a = b ¦= c',
    'SELECT 1;¦;',
    'SELECT a FROM t WHERE ¦> 5',
]


def main():
    os.chdir(HERE)
    statements, seen = [], set()

    def accept(s):
        base.must_accept(s)
        if s not in seen:
            seen.add(s)
            statements.append(s)

    for s in EXAMPLES:
        accept(s)
    fixed = len(statements)
    # A column list longer than its query's select list is SQL no server takes.
    corpuskit.grow_checked(statements, seen, lambda i: Gen(7000 + i).statement(),
                           lambda st: len(st) >= 1650, grammar.error_at,
                           skip=lambda s: base.depth(s) > 10 or not std.column_lists_fit(s))
    base.FIXED_MISSES = FIXED_MISSES
    misses, mismatched = base.near_misses(statements[fixed:], random.Random(1979))
    print('near-misses: %d mutations dropped (fault was a valid continuation)' % mismatched, file=sys.stderr)
    criteria = [c for c in base.CRITERIA if '!>' not in c and '!<' not in c and ':limit' not in c] + [
        '> INTERVAL \'1\' DAY', '(a, b) OVERLAPS (c, d)', '= UNKNOWN', '= db..t.a', "NOT LIKE 'a%' OR IS NULL"]
    for c in criteria:
        base.must_accept(c, criteria=True)

    # What PostgreSQL runs over the SQL:2003 fixture, with Netezza's row limits and MINUS.
    engine = []
    r = random.Random(1979)
    for s in typed_statements(random.Random(1979), 420):
        if grammar.error_at(s) is not None:
            continue
        if ' ORDER BY ' in s and r.random() < 0.4:
            s += ' LIMIT %d' % r.choice([1, 2, 5])
            if r.random() < 0.5:
                s += ' OFFSET %d' % r.choice([0, 1, 3])
        engine.append(s)
    engine = engine[:350]
    for s in engine:
        base.must_accept(s)
    corpuskit.write_lines('accepted.sql', statements + [s for s in engine if s not in seen])
    corpuskit.write_lines('engine.sql', engine)
    corpuskit.write_lines('near-misses.sql', ['%d:%d\t%s' % m for m in misses])
    corpuskit.write_lines('criteria.sql', criteria)
    print('accepted %d, near-misses %d, criteria %d, engine %d' % (
        len(statements) + len([s for s in engine if s not in seen]), len(misses), len(criteria), len(engine)),
        file=sys.stderr)


if __name__ == '__main__':
    main()
