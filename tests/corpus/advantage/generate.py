#!/usr/bin/env python3
"""Writes the Advantage dialect's test corpus (deterministic, fixed seeds; run it again
after changing it and commit the files it writes together with it):

  accepted.sql     SELECT statements the Advantage grammar accepts: the grammar's own
                   examples and edge cases, then statements of the SQL-92 corpus's
                   generator taught the dialect (TOP n [PERCENT | START AT m], UNION as
                   the only set operator, bitwise and shift operators instead of ||,
                   CONTAINS, IIF, POSITION(a IN b), names in brackets, // comments)
  near-misses.sql  LINE:COLUMN<TAB>statement: statements close to accepted ones and
                   where their parse must fail, checked against the grammar
  criteria.sql     column criteria, parsed as logical expressions whose left operand
                   may be left out

No Advantage server runs here: nothing is executed. Every statement written is checked
with the grammar of grammar.py first.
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

# The SQL-92 generator, run with this dialect's grammar module (already imported as grammar).
base = corpuskit.load('sql92_generate', 'sql92', 'generate.py')

base.COMPARISONS = ['=', '<>', '<', '<=', '>', '>=']
base.BUILTINS = base.BUILTINS + ['RIGHT', 'LEFT']
# The query model loses the ALL of a UNION ALL that follows a bracketed SELECT * without FROM
# ((SELECT * WHERE a = 1) UNION ALL SELECT ...; every dialect, a fault of the model, not of
# this grammar): such statements stay out until it is mended, so that vorlex model runs clean.
MODEL_FAULT = re.compile(r'\(SELECT [^()]*\* WHERE')
OPERATORS = ['+', '-', '*', '/', '%', '&', '|', '^', '<<', '>>', '+', '*']


class Gen(base.Gen):
    def name(self, n):
        s = super().name(n)
        if s.startswith('"') and self.chance(0.5):
            return '[%s]' % s[1:-1].replace(']', ']]')
        if s == n and self.chance(0.02):
            return '[%s]' % n
        return s

    def expr(self, scope, depth, simple=False):
        s = self.term(scope, depth, simple)
        if self.chance(0.05):
            s = self.pick(['-', '+', '~ ', '- ', '- -']) + s
        n = 0 if simple and self.chance(0.6) else self.r.choice([0, 0, 0, 1, 1, 2])
        for _ in range(n):
            s += ' %s %s' % (self.pick(OPERATORS), self.term(scope, depth, simple=True))
        return s

    def term(self, scope, depth, simple=False):
        p = self.r.random()
        if p < 0.03 and depth < 6:
            return 'IIF(%s, %s, %s)' % (self.predicate(scope, depth + 1, simple=True), self.constant(),
                                        self.expr(scope, depth + 1, simple=True))
        if p < 0.05:
            return '%s(%s IN %s)' % (self.pick(['POSITION', 'position']), self.pick(base.STRINGS), self.column(scope))
        return super().term(scope, depth, simple)

    def predicate(self, scope, depth, simple=False):
        if self.chance(0.04):
            return 'CONTAINS(%s, %s)' % (self.pick(['*', self.column(scope)]), self.pick(base.STRINGS))
        return super().predicate(scope, depth, simple)

    def query_block(self, depth, correlated=None, scalar=False):
        s = super().query_block(depth, correlated, scalar)
        if self.chance(0.25):
            head, rest = s[:7], s[7:]
            mode = next((m for m in ('DISTINCT ', 'ALL ', 'distinct ') if rest.startswith(m)), '')
            rest = rest[len(mode):]
            top = self.pick(['TOP %d ' % self.r.randint(1, 100), 'TOP %d PERCENT ' % self.r.randint(1, 50),
                             'TOP %d START AT %d ' % (self.r.randint(1, 50), self.r.randint(1, 200)),
                             'top (:n) ', 'TOP ?1 START AT ?2 ', 'Top 10 Start At 1 + 10 '])
            s = head + mode + top + rest
        return s

    def query(self, depth, correlated=None, scalar=False):
        s = super().query(depth, correlated, scalar)
        for op in ('EXCEPT ALL', 'INTERSECT ALL', 'EXCEPT', 'INTERSECT'):
            s = s.replace(' %s ' % op, ' UNION ALL ' if 'ALL' in op else ' UNION ')
        return s

    def statement(self):
        s = super().statement()
        if self.chance(0.03):
            s += ' // trailing comment'
        return s


EXAMPLES = [
    'SELECT TOP 10 * FROM t',
    'SELECT TOP 10 PERCENT * FROM t',
    'SELECT TOP 10 START AT 21 * FROM t',
    'SELECT DISTINCT TOP 5 a FROM t',
    'SELECT ALL TOP (2 + 3) START AT :first a FROM t',
    'SELECT TOP 5 -1 a FROM t',
    'SELECT TOP 1 a FROM t UNION ALL SELECT TOP 2 START AT 3 b FROM u WHERE b IN (SELECT TOP 4 c FROM v)',
    'SELECT FROM t',
    'SELECT a FROM',
    'SELECT * FROM s.d.o.t',
    'SELECT * FROM (a JOIN b ON a.x = b.x)',
    'SELECT * FROM (SELECT 1 FROM t) q, (SELECT 2 FROM u)',
    'SELECT * FROM f(1, 2) x, g() y',
    'SELECT * FROM a CROSS JOIN b, c INNER JOIN d ON c.x = d.x LEFT OUTER JOIN e ON d.y = e.y FULL JOIN f ON 1 = 1',
    'SELECT * FROM a RIGHT JOIN b JOIN c ON b.k = c.k ON a.k = b.k',
    'SELECT a FROM t union ALL SELECT b FROM u Union SELECT c FROM v ORDER BY 1 DESC',
    'SELECT [a]]b], "c""d", [user], [] FROM [my table] AS [x y]',
    'SELECT a, b /* three /* nested */ */ FROM t -- one',
    'SELECT a, b FROM t // two',
    "SELECT N'x' FROM t",
    'SELECT EXTRACT(d), SUBSTRING(a, 1, 2), extract(YEAR FROM d) FROM t',
    'SELECT a & b + c, a | b & c ^ d << 2 >> 1, ~ a, ~(a), ~a FROM t',
    'SELECT * FROM t WHERE a = (b & c) AND (a = b) AND c > 0',
    "SELECT * FROM t WHERE a = b AND NOT c LIKE 'x%' AND c NOT LIKE 'y%' ESCAPE '!'",
    "SELECT * FROM t WHERE CONTAINS(t.col, 'abc') OR CONTAINS(*, 'a and b') OR NOT CONTAINS(s.t.c, 'x')",
    "SELECT IIF(a > 1, 'y', 'n'), iif(NOT b IS NULL, 1, 2) FROM t",
    'SELECT POSITION(a IN b), position(a, b), POSITION(\'x\' IN c || d) FROM t'.replace(' || ', ' + '),
    'SELECT left(a, 2), RIGHT(a, 1), SUBSTRING(a FROM 2 FOR 3), EXTRACT(YEAR FROM d), Now(), COUNT(*), MAX(DISTINCT x) '
    'FROM t',
    "SELECT 0x1F, 1.5, NULL, DATE '2024-01-31', TIME '10:00:00', TIMESTAMP '2024-01-31 10:00:00', CURRENT_DATE, "
    'CURRENT_USER FROM t',
    "SELECT {d '2020-01-01'}, {fn ucase(x)}, {?= call p(1)}, ?, ?1, :name, :1 FROM t",
    'SELECT CAST(x AS FLOAT(10)), CAST(x AS NATIONAL CHARACTER VARYING(20)), CAST(x AS INTERVAL SECOND(2, 3)), '
    'CAST(x AS TIMESTAMP(3) WITH TIME ZONE), CAST(x AS udt) FROM t',
    "SELECT CASE a WHEN 1 THEN 'x' ELSE 'y' END, CASE WHEN a = 1 THEN 2 END FROM t",
    'SELECT count, sum, true, false, t, d, ts, guid, call, fn FROM t',
    'SELECT x = a & 1, y = b FROM t WHERE x = TRUE',
    'SELECT a FROM t WHERE a > ALL (SELECT b FROM u) AND a = SOME (SELECT b FROM u) OR a < ANY (SELECT c FROM v)',
]

FIXED_MISSES = [
    'SELECT TOP 5 ¦DISTINCT a FROM t',
    'SELECT * FROM a.s.d.o¦.t',
    'SELECT * FROM (a JOIN b ON a.x = b.x) ¦g',
    'SELECT * FROM ¦TABLE(f(1))',
    'SELECT a FROM t EXCEPT ¦SELECT b FROM u',
    '¦WITH c AS (SELECT 1) SELECT * FROM c',
    'SELECT a FROM t ORDER BY a ¦NULLS FIRST',
    'SELECT ¦user FROM t',
    'SELECT a |¦| b FROM t',
    'SELECT a FROM t WHERE a ¦!= b',
    'SELECT a FROM t WHERE a = b ¦= c',
    'SELECT a FROM t WHERE CONTAINS(col, ¦x)',
    'SELECT CAST(x AS INTERVAL SECOND(¦2.3)) FROM t',
    'SELECT a FROM t WHERE flag¦',
    'SELECT TOP ¦PERCENT a FROM t',
    'SELECT TOP 5 START ¦5 a FROM t',
    'SELECT 1;¦;',
    'SELECT a FROM t WHERE a ¦# b',
]


def main():
    os.chdir(HERE)
    base.FIXED_MISSES = FIXED_MISSES
    statements = []
    seen = set()
    for s in EXAMPLES:
        base.must_accept(s)
        seen.add(s)
        statements.append(s)
    corpuskit.grow_checked(statements, seen, lambda i: Gen(7200 + i).statement(),
                           corpuskit.at_least(1800, 500_000), grammar.error_at,
                           skip=lambda s: base.depth(s) > 10 or MODEL_FAULT.search(s))
    misses, mismatched = base.near_misses(statements[len(EXAMPLES):], random.Random(720))
    print('near-misses: %d mutations dropped (fault was a valid continuation)' % mismatched, file=sys.stderr)
    criteria = [c for c in base.CRITERIA if grammar.error_at(c, criteria=True) is None] + [
        "CONTAINS(*, 'x')", '> a & 1', "= IIF(b > 0, 1, 2)", '<> 1 << 2']
    for c in criteria:
        base.must_accept(c, criteria=True)

    corpuskit.write_lines('accepted.sql', statements)
    corpuskit.write_lines('near-misses.sql', ['%d:%d\t%s' % m for m in misses])
    corpuskit.write_lines('criteria.sql', criteria)
    print('accepted %d, near-misses %d, criteria %d' % (len(statements), len(misses), len(criteria)), file=sys.stderr)


if __name__ == '__main__':
    main()
