#!/usr/bin/env python3
"""Writes the Mimer SQL dialect's test corpus (deterministic, fixed seeds; run it
again after changing it and commit the files it writes together with it):

  accepted.sql     SELECT statements the Mimer SQL grammar accepts: the
                   grammar's own examples and edge cases, then statements of the
                   SQL:2003 generator (../sql2003/generate.py) taught Mimer SQL's
                   forms: UNION [ALL | DISTINCT] as the only set operator, bare
                   table functions, no WITH, null ordering, OVERLAPS or REF types
  near-misses.sql  LINE:COLUMN<TAB>statement: the constructs only SQL:2003 knows
                   and mutations of accepted statements, each failing where its
                   line says
  criteria.sql     column criteria, parsed as logical expressions whose left
                   operand may be left out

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

# The SQL:2003 generator (and through it the SQL-92 one), run with this dialect's grammar module.
std = corpuskit.load('sql2003_generate', 'sql2003', 'generate.py')
base = std.base

base.TYPES = [t for t in base.TYPES if 'REF' not in t]


def unwrap_table(s):
    """TABLE(f(...)) x as f(...) x."""
    if not s.startswith('TABLE('):
        return s
    depth = 0
    for i, c in enumerate(s):
        depth += (c == '(') - (c == ')')
        if c == ')' and depth == 0:
            return s[len('TABLE('):i] + s[i + 1:]
    return s


class Gen(std.Gen):
    def predicate(self, scope, depth, simple=False):
        return base.Gen.predicate(self, scope, depth, simple)

    def source(self, depth, scope):
        return unwrap_table(super().source(depth, scope))

    def order_by(self):
        return base.Gen.order_by(self)

    def query(self, depth, correlated=None, scalar=False):
        s = base.Gen.query(self, depth, correlated, scalar)
        return re.sub(r' (EXCEPT|INTERSECT)( ALL)? ', lambda m: self.pick([' UNION ', ' UNION DISTINCT ']), s)

    def statement(self):
        return base.Gen.statement(self)


# The grammar's own examples and edge cases.
EXAMPLES = [
    'SELECT FROM t', 'SELECT a FROM', 'SELECT a', 'SELECT a FROM t;', 'SELECT 1;',
    'SELECT a FROM t UNION DISTINCT SELECT a FROM u', 'SELECT a FROM t union all SELECT a FROM u',
    'SELECT a FROM t UNION SELECT b FROM u UNION ALL (SELECT c FROM v UNION DISTINCT SELECT d FROM w)',
    '((SELECT 1) UNION (SELECT 2)) UNION ALL SELECT 3',
    'SELECT a FROM t ORDER BY a DESC, b ASC, c', 'SELECT * FROM f(1) x', 'SELECT * FROM s.f() AS y, g(1, 2), t z',
    'SELECT 1 FROM (SELECT a FROM t) (c1)', 'SELECT c1 FROM (SELECT a, b FROM t) AS x (c1, \'c2\')',
    'SELECT 1 FROM ((SELECT a FROM t))', 'SELECT 1 FROM (a JOIN b ON x = 1)', 'SELECT 1 FROM (SELECT 1) y',
    'SELECT a FROM t WHERE (a = 1 OR b = 2) AND c = 3', 'SELECT a FROM t WHERE flag = TRUE',
    'SELECT a FROM t WHERE NOT (a = 1) AND NOT b > 2 OR NOT EXISTS (SELECT 1 FROM u)',
    'SELECT a FROM t WHERE (a + 1) * 2 = ((b)) AND ((c = 1))',
    'SELECT CASE WHEN a > 1 THEN 1 ELSE 0 END FROM t',
    "SELECT CASE WHEN a = 1 AND b IS NULL OR c LIKE 'x%' THEN 'x' WHEN (d > 2) THEN 'y' END, "
    "CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'y' ELSE 'z' END FROM t",
    'SELECT CAST(x AS REF), CAST(y AS ref.udt) FROM t',
    'SELECT rank, rows, window, recursive, nulls, first, last, ref, scope, lateral, filter FROM t',
    'SELECT a FROM nulls AS first, last scope',
    "SELECT TIME '10:00', TIMESTAMP '2001-01-01 00:00:00', DATE '2001-01-01' FROM t",
    "SELECT 'a', N'b', n'c', U&'d', u&'e''f', X'0F', x'zz', '' FROM t",
    "SELECT INTERVAL -'5' DAY, INTERVAL '1' YEAR TO MONTH, INTERVAL U&'2' HOUR(2) TO SECOND(3) FROM t",
    'SELECT CAST(x AS TIME WITHOUT TIME ZONE), CAST(x AS TIMESTAMP(3) WITH TIME ZONE) FROM t',
    'SELECT CAST(x AS ROW(a INT, b ROW(c DATE))), CAST(x AS INTERVAL SECOND(6 . 2)) FROM t',
    'SELECT CAST(a AS NATIONAL CHARACTER LARGE OBJECT(1 K OCTETS)), CAST(b AS NCHAR VARYING(5)) FROM t',
    'SELECT CAST(c AS BINARY LARGE OBJECT), CAST(d AS BLOB(3G)), CAST(e AS NCLOB), CAST(f AS BOOLEAN) FROM t',
    'SELECT CAST(a AS NATIONAL CHAR VARYING(2)), CAST(b AS NUMERIC(10, 2)), CAST(c AS DECIMAL(5,1)) FROM t',
    'SELECT a FROM t LEFT OUTER JOIN u ON t.a = u.a RIGHT JOIN v ON 1 = 1 FULL JOIN w ON 1 = 1 CROSS JOIN x',
    'SELECT a FROM t WHERE a NOT IN (SELECT b FROM v) AND b BETWEEN 1 AND 2 AND c LIKE \'x%\' ESCAPE \'!\' '
    'AND d IS NOT NULL AND e = ANY (SELECT 1 FROM w) AND f > ALL (SELECT 2 FROM w) AND g <> SOME (SELECT 3 FROM w)',
    'SELECT a FROM t GROUP BY a HAVING COUNT(*) > 1 OR SUM(b) IS NULL',
    'SELECT COUNT(*), COUNT(DISTINCT a), AVG(ALL b), MAX(c), MIN(d), SUM(e) FROM t',
    'SELECT count, k, m, g, t.d, ts, guid, fn, call, avg, max, min, sum FROM t',
    'SELECT ?, ?2, :p, :3 FROM t', "SELECT {d '2001-02-03'}, {guid 'x'}, {?= call p(1)}, {fn f(1)} FROM t",
    'SELECT SUBSTRING(s FROM 2 FOR 3), EXTRACT(YEAR FROM c), EXTRACT(TIMEZONE_HOUR FROM c) FROM t',
    'SELECT a FROM t /* a /* b */ c */', 'SELECT a FROM t -- x', "SELECT 'it''s', \"end-exec\" FROM t",
    'SELECT "loop", "if", "while", "signal" FROM "do"', 'SELECT 1., .5, 1e10, 1.5e-3 FROM t',
    'SELECT - - a + ~ b, +c, a % b, a / b, a || b FROM t',
]


# SQL:2003's examples of the forms the generator seldom writes (an empty select list or
# FROM, the type spellings, built-in names called as functions, truth words as names),
# where this grammar reads them.
EXAMPLES += [s for s in std.EXAMPLES
             if (s in ('SELECT FROM t', 'SELECT a FROM') or s.startswith(('SELECT CAST', 'SELECT position', 'SELECT lower',
                                                                          'SELECT false.true')))
             and grammar.error_at(s) is None and s not in EXAMPLES]


# An ORDER BY key that two select items show, one of them under an alias: the key stays
# the column it names.
EXAMPLES += [
    'SELECT aggr_1.last_name AS amount, aggr_1.last_name FROM employees AS aggr_1 ORDER BY last_name DESC, UPPER(city) ASC, "Order Total" ASC;',
]

# Statements the query model does not yet bring back unchanged, written to model-faults.sql
# instead of accepted.sql until the model handles them (none at present).
MODEL_FAULTS = []

FIXED_MISSES = [
    'SELECT a FROM t ¦EXCEPT SELECT a FROM u',
    'SELECT a FROM t ¦INTERSECT SELECT a FROM u',
    'SELECT a FROM t UNION ALL ¦DISTINCT SELECT a FROM u',
    'SELECT a FROM t UNION DISTINCT ¦ALL SELECT a FROM u',
    '¦WITH c AS (SELECT 1) SELECT * FROM c',
    'SELECT a FROM t ORDER BY a ¦NULLS FIRST',
    'SELECT a FROM t ORDER BY a DESC ¦NULLS LAST',
    'SELECT * FROM ¦TABLE(f(1))',
    'SELECT * FROM f(1) x ¦(c)',
    'SELECT a FROM t WHERE flag¦',
    'SELECT a FROM t WHERE a = 1 AND flag¦',
    'SELECT a FROM t WHERE (flag)¦',
    'SELECT a FROM t JOIN u ON flag¦',
    'SELECT a FROM t GROUP BY a HAVING COUNT(*)¦',
    'SELECT a ¦> 1 FROM t',
    'SELECT (a ¦= 1) FROM t',
    'SELECT f(a ¦= 1) FROM t',
    'SELECT a FROM t ORDER BY a ¦= 1',
    'SELECT CASE a ¦= 1 WHEN TRUE THEN 1 END FROM t',
    'SELECT CASE WHEN a ¦THEN 1 END FROM t',
    'SELECT CAST(a ¦> 1 AS INT) FROM t',
    'SELECT a FROM t WHERE (a¦, b) OVERLAPS (c, d)',
    'SELECT CAST(x AS REF¦(t)) FROM t',
    'SELECT CAST(x AS ROW(a REF¦(t))) FROM t',
    'SELECT ¦loop FROM t',
    'SELECT a FROM ¦while',
    'SELECT a ¦if FROM t',
    'SELECT a FROM t AS ¦repeat',
    'SELECT ¦leave, a FROM t',
    'SELECT ¦signal(a) FROM t',
    'SELECT a FROM t WHERE ¦do = 1',
    'SELECT a FROM t WHERE x IN (¦WITH c AS (SELECT 1) SELECT 1)',
    'SELECT 1 ¦END-EXEC',
    'SELECT a FROM t LIMIT ¦10',
    'SELECT a FROM t WHERE a = b ¦= c',
    'SELECT a FROM t WHERE a ¦!< b',
    'SELECT a FROM t WHERE a IS ¦TRUE',
    'SELECT 1;¦;',
    'SELECT ¦U&x FROM t',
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
    corpuskit.grow_checked(statements, seen, lambda i: Gen(5000 + i).statement(),
                           lambda st: len(st) >= 1700, grammar.error_at,
                           skip=lambda s: s in MODEL_FAULTS or base.depth(s) > 10 or not std.column_lists_fit(s))
    base.FIXED_MISSES = FIXED_MISSES
    misses, mismatched = base.near_misses(statements[fixed:], random.Random(1987))
    print('near-misses: %d mutations dropped (fault was a valid continuation)' % mismatched, file=sys.stderr)
    criteria = [c for c in base.CRITERIA if '!>' not in c and '!<' not in c] + [
        "= N'x'", '> INTERVAL \'1\' DAY', 'IN (X\'00\', U&\'a\')', '= UNKNOWN', '(= 1 OR = 2) AND IS NOT NULL']
    for c in criteria:
        base.must_accept(c, criteria=True)

    corpuskit.write_lines('accepted.sql', statements)
    corpuskit.write_lines('near-misses.sql', ['%d:%d\t%s' % m for m in misses])
    corpuskit.write_lines('criteria.sql', criteria)
    corpuskit.write_lines('model-faults.sql', MODEL_FAULTS)
    print('accepted %d, near-misses %d, criteria %d' % (len(statements), len(misses), len(criteria)),
          file=sys.stderr)


if __name__ == '__main__':
    main()
