#!/usr/bin/env python3
"""Writes the SQL-89 dialect's test corpus (deterministic, fixed seeds; run it again
after changing it and commit the files it writes together with it):

  accepted.sql     SELECT statements the SQL-89 grammar accepts: the grammar's own
                   examples and edge cases, then statements of the SQL-92 corpus's
                   generator held to SQL-89 (comma-separated sources joined in WHERE,
                   no built-in function names, no typed literals, the standard's few
                   types, the hyphenated non-reserved words as names)
  near-misses.sql  LINE:COLUMN<TAB>statement: statements close to accepted ones and
                   where their parse must fail, checked against the grammar
  criteria.sql     column criteria, parsed as logical expressions whose left operand
                   may be left out
  portable.sql     statements over fixture.sql that mean the same on PostgreSQL and
                   SQLite (the SQL-92 corpus's typed statements that SQL-89 reads; also
                   at the end of accepted.sql)
  fixture.sql      schema and data both engines load

Every statement written is checked with the grammar of grammar.py first.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402
import grammar  # noqa: E402
from typedgen import fixture_sql, typed_statements  # noqa: E402

# The SQL-92 generator, run with this dialect's grammar module (already imported as grammar).
base = corpuskit.load('sql92_generate', 'sql92', 'generate.py')

TYPES = ['INT', 'INTEGER', 'SMALLINT', 'REAL', 'DOUBLE PRECISION', 'CHAR', 'CHAR(3)', 'CHARACTER', 'CHARACTER(10)',
         'FLOAT', 'FLOAT(24)', 'DECIMAL', 'DECIMAL(10)', 'DECIMAL(12, 2)', 'DEC', 'DEC(5, 1)', 'NUMERIC',
         'NUMERIC(8)', 'NUMERIC(12, 2)', 'VARCHAR', 'money_type', 'sales.money_type', 'erp.sales.udt']
FUNCS = base.FUNCS + ['upper', 'substring', 'trim', 'position', 'char_length', 'coalesce', 'nullif', 'lower']
# Non-reserved words that name columns here.
WORD_COLUMNS = ['row-count', 'type', 'name', 'data', 'table-name', 'message-text', 'Column-Name', 'length', 'number',
                'scale', 'c', 'ada', 'more', 'CHARACTER-SET-NAME', 'datetime-interval-code', 'returned-sqlstate',
                'cursor-name', 'server-name', 'pascal', 'unnamed']
base.TYPES = TYPES
base.FUNCS = FUNCS
base.BUILTINS = []


class Gen(base.Gen):
    def constant(self):
        s = super().constant()
        # No typed literals and no CURRENT_DATE or CURRENT_TIME here.
        if s.upper().startswith(('DATE ', 'TIME ', 'TIMESTAMP ')):
            return self.pick(["'2024-03-15'", "{d '2024-03-15'}", "{ts '2024-03-15 12:30:00'}"])
        if s in ('CURRENT_DATE', 'CURRENT_TIME'):
            return 'CURRENT_TIMESTAMP'
        return s

    def column(self, scope):
        if self.chance(0.03):
            return self.pick(WORD_COLUMNS)
        return super().column(scope)

    def func(self, scope, depth):
        p = self.r.random()
        if p < 0.45:
            agg = self.pick(base.AGGS)
            if agg == 'COUNT' and self.chance(0.35):
                return 'COUNT(*)'
            mode = self.pick(['', '', '', 'DISTINCT ', 'ALL '])
            return '%s(%s%s)' % (self.pick([agg, agg.lower()]), mode, self.expr(scope, depth + 1, simple=True))
        if p < 0.55:
            return '%s.%s(%s)' % (self.pick(base.SCHEMAS), self.pick(['fn_tax', 'fn_rate', 'fx_convert']),
                                  self.expr(scope, depth + 1, simple=True))
        if p < 0.6:
            return self.pick(['now()', 'random()', 'pi()', 'count()', 'fn_rate(DISTINCT 2)', 'd(1)', 'fn_count(*)'])
        f = self.pick(FUNCS)
        return '%s(%s)' % (f, ', '.join(self.expr(scope, depth + 1, simple=True) for _ in range(self.r.randint(1, 3))))

    def odbc(self, scope):
        s = super().odbc(scope)
        # No built-in names: {fn CHAR_LENGTH(x)} names a plain function.
        return s.replace('CHAR_LENGTH', 'char_len')

    def joins(self, depth, scope):
        # Sources are listed with commas; their links are conditions in WHERE.
        s = self.source(depth, scope)
        for _ in range(self.r.choice([0, 0, 1, 1, 1, 2])):
            s += ', ' + self.source(depth, scope)
        return s

    def query_block(self, depth, correlated=None, scalar=False):
        s = super().query_block(depth, correlated, scalar)
        # The link of two listed sources, written the way the designer writes it.
        if ', ' in s.split(' FROM ', 1)[-1] and self.chance(0.5) and ' WHERE ' not in s and ' GROUP BY ' not in s:
            s += ' WHERE %s' % self.pick(['a.x = b.y', 'ord.customer_id = cust.customer_id', '1 = 1'])
        return s


EXAMPLES = [
    # Statements and FROM.
    'SELECT * FROM a, b WHERE a.x = b.y',
    'SELECT * FROM (a, b)',
    'SELECT * FROM ((SELECT a FROM t))',
    'SELECT * FROM ((SELECT a FROM t)) x',
    'SELECT * FROM f(1, 2) t',
    'SELECT * FROM f() t',
    'SELECT x = a + 1 FROM t',
    'SELECT a = 1 FROM t',
    "SELECT a b, c AS d, e 'f' FROM t",
    'SELECT FROM t',
    'SELECT * FROM',
    'SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1;',
    'SELECT a FROM t EXCEPT SELECT b FROM u INTERSECT ALL SELECT c FROM v',
    'SELECT * FROM w.x.y.z',
    'SELECT a FROM t ORDER BY a ASC',
    'SELECT a FROM t ORDER BY a',
    'SELECT a FROM t ORDER BY a DESC, b',
    'SELECT DISTINCT a FROM t GROUP BY a, b HAVING COUNT(*) > 1',
    'SELECT ALL t.*, s.t.* FROM s.t t',
    '(SELECT a FROM t) UNION (SELECT b FROM u)',
    # Expressions and predicates.
    'SELECT * FROM t WHERE x = TRUE',
    'SELECT * FROM t WHERE NOT a LIKE \'x\'',
    'SELECT * FROM t WHERE a NOT LIKE \'x\' ESCAPE \'!\'',
    'SELECT * FROM t WHERE (a = 1)',
    'SELECT * FROM t WHERE (a + 1) = 2',
    'SELECT * FROM t WHERE a = 1 AND b = 2 OR c = 3',
    'SELECT * FROM t WHERE a !< 5 AND a !> 5',
    'SELECT -a * b, ~ a FROM t',
    'SELECT ~a FROM t',
    'SELECT * FROM t WHERE x IN ((SELECT y FROM t))',
    'SELECT ((SELECT 1)) FROM t',
    'SELECT (SELECT 1) FROM t',
    'SELECT * FROM t WHERE x IN (1, 2) AND x NOT IN (SELECT y FROM t) AND x > ALL (SELECT y FROM t)',
    'SELECT * FROM t WHERE x = SOME (SELECT y FROM t) OR x <> ANY (SELECT y FROM t)',
    'SELECT ?, ?3, :name, :3 FROM t',
    "SELECT 0x1F, 'it''s', 1.5, .5, 1e5, NULL FROM t",
    'SELECT a.b.c.d.e FROM t',
    'SELECT COUNT(*), MAX(DISTINCT x), myfunc(DISTINCT x), SUM(ALL x) FROM t',
    'SELECT CAST(x AS FLOAT(8)), CAST(x AS DECIMAL(10,2)), CAST(x AS VARCHAR) FROM t',
    'SELECT CAST(x AS DOUBLE PRECISION), CAST(x AS CHARACTER(2)), CAST(x AS s.udt) FROM t',
    'SELECT type, name, data, row-count FROM t',
    'SELECT catalog-name, character-set-catalog, character-set-name, character-set-schema, class-origin FROM t',
    'SELECT collation-catalog, collation-name, collation-schema, column-name, command-function FROM t',
    'SELECT condition-number, connection-name, constraint-catalog, constraint-name, constraint-schema FROM t',
    'SELECT cursor-name, datetime-interval-code, datetime-interval-precision, dynamic-function FROM t',
    'SELECT message-length, message-octet-length, message-text, returned-length, returned-octet-length FROM t',
    'SELECT returned-sqlstate, schema-name, server-name, subclass-origin, table-name FROM t',
    'SELECT ada, c, cobol, committed, fortran, length, more, mumps, nullable, number FROM t',
    'SELECT pascal, pli, repeatable, scale, serializable, uncommitted, unnamed, true, false FROM t',
    'SELECT avg, min, max, sum, count, t, d, ts, guid, call, fn FROM t',
    "SELECT {d '2001-02-03'}, {t '10:00:00'}, {ts '2001-02-03 10:00:00'}, {guid '6F9619FF'} FROM t",
    'SELECT {fn ucase(x)}, {?= call p(1)}, {call p} FROM t',
    'SELECT CASE a WHEN 1 THEN \'x\' WHEN 2 THEN \'y\' ELSE \'z\' END FROM t',
    'SELECT CASE WHEN a = 1 THEN \'x\' WHEN b IS NULL THEN \'y\' END FROM t',
    'SELECT CURRENT_TIMESTAMP, CURRENT_USER, SESSION_USER, SYSTEM_USER FROM t',
    'SELECT a || b + c - d FROM t WHERE a BETWEEN 1 AND 2 AND b NOT BETWEEN c AND d',
    'SELECT * FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.a = t.a) AND NOT EXISTS (SELECT 1)',
    'SELECT * FROM t WHERE a IS NULL OR b IS NOT NULL',
    'SELECT "select", "a""b" FROM "t"',
    'SELECT a FROM t; -- done',
    'SELECT a /* one /* two */ */ FROM t',
]

FIXED_MISSES = [
    'SELECT * FROM a JOIN ¦b ON a.x = b.x',
    'SELECT * FROM a LEFT ¦OUTER JOIN b ON a.x = b.x',
    'SELECT * FROM (a, b) ¦x',
    'SELECT * FROM v.w.x.y¦.z',
    'SELECT a FROM t ORDER BY a ¦NULLS FIRST',
    'SELECT CAST(x AS VARCHAR¦(10)) FROM t',
    'SELECT CAST(x AS DOUBLE¦) FROM t',
    'SELECT a.b.c.d.e.f ¦FROM t',
    'SELECT ¦select FROM t',
    'SELECT a = 1 ¦= 2 FROM t',
    'SELECT a FROM t ORDER BY a ¦= 1',
    'SELECT f(a ¦= 1) FROM t',
    'SELECT a FROM t GROUP BY a ¦> 1',
    'SELECT ¦table- FROM t',
    'SELECT ¦message- FROM t',
    'SELECT row-countx ¦y FROM t',
    "SELECT * FROM t WHERE a = DATE ¦'2024-01-01'",
    'SELECT SUBSTRING(a ¦FROM 1) FROM t',
    'SELECT 1;¦;',
    'SELECT a ¦| b FROM t',
    'SELECT a FROM t WHERE a ¦! b',
    'SELECT a FROM t WHERE ¦AND a = 1',
    'SELECT a. ¦* FROM t',
    'SELECT * FROM t WHERE a IS ¦TRUE',
    'SELECT * FROM t WHERE (a¦, b) OVERLAPS (c, d)',
    'SELECT * FROM t CROSS ¦JOIN u',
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
    corpuskit.grow_checked(statements, seen, lambda i: Gen(8900 + i).statement(),
                           corpuskit.at_least(1800, 500_000), grammar.error_at,
                           skip=lambda s: base.depth(s) > 10)
    misses, mismatched = base.near_misses(statements[len(EXAMPLES):], random.Random(89))
    print('near-misses: %d mutations dropped (fault was a valid continuation)' % mismatched, file=sys.stderr)
    criteria = [c for c in base.CRITERIA if grammar.error_at(c, criteria=True) is None] + [
        "= {d '2024-01-01'}", '> CURRENT_TIMESTAMP', '= row-count', "LIKE upper('a%')"]
    for c in criteria:
        base.must_accept(c, criteria=True)
    # The typed statements SQL-89 reads: no joins, no built-in names.
    portable = [s for s in typed_statements(random.Random(1989), 1400) if grammar.error_at(s) is None][:450]

    corpuskit.write_lines('accepted.sql', statements + [s for s in portable if s not in seen])
    corpuskit.write_lines('near-misses.sql', ['%d:%d\t%s' % m for m in misses])
    corpuskit.write_lines('criteria.sql', criteria)
    corpuskit.write_lines('portable.sql', portable)
    corpuskit.write_text('fixture.sql', fixture_sql())
    print('accepted %d, near-misses %d, criteria %d, portable %d' % (
        len(statements) + len([s for s in portable if s not in seen]), len(misses), len(criteria), len(portable)),
        file=sys.stderr)


if __name__ == '__main__':
    main()
