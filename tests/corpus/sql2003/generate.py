#!/usr/bin/env python3
"""Writes the SQL:2003 dialect's test corpus (deterministic, fixed seeds; run it
again after changing it and commit the files it writes together with it):

  accepted.sql     SELECT statements the SQL:2003 grammar accepts: the
                   grammar's own examples and edge cases, the 22 TPC-H queries
                   (tpch.py), long generated statements with deep nesting, then
                   generated ones (the SQL-92 corpus's generator, taught the
                   SQL:2003 forms: WITH, NULLS FIRST/LAST, TABLE() sources,
                   derived-table column names, OVERLAPS, the four string kinds,
                   interval literals, the standard's types and built-ins)
  near-misses.sql  LINE:COLUMN<TAB>statement: statements close to accepted ones
                   and where their parse must fail, checked against the grammar
  criteria.sql     column criteria, parsed as logical expressions whose left
                   operand may be left out
  engine.sql       statements over fixture.sql that PostgreSQL runs too (they
                   close accepted.sql as well): the db test runs each and its
                   rendering there and compares the rows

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
from tpch import TPCH  # noqa: E402
from typedgen import fixture_sql, typed_statements  # noqa: E402

# The SQL-92 generator, run with this dialect's grammar module (already imported as grammar).
base = corpuskit.load('sql92_generate', 'sql92', 'generate.py')

STRINGS = base.STRINGS + ["N'Zürich'", "n'north'", "U&'caf\\00E9'", "u&'x'", "X'0FA1'", "x''"]
BUILTINS = ['POSITION', 'CHAR_LENGTH', 'CHARACTER_LENGTH', 'OCTET_LENGTH', 'EXTRACT', 'CARDINALITY', 'ABS', 'MOD',
            'LN', 'EXP', 'POWER', 'SQRT', 'FLOOR', 'CEIL', 'CEILING', 'WIDTH_BUCKET', 'SUBSTRING', 'UPPER', 'LOWER',
            'CONVERT', 'TRANSLATE', 'TRIM', 'OVERLAY', 'NORMALIZE', 'CURRENT_TIME', 'LOCALTIME', 'CURRENT_TIMESTAMP',
            'LOCALTIMESTAMP', 'NULLIF', 'COALESCE', 'SET']
TYPES = [t for t in base.TYPES if 'BIT' not in t and t not in ('VARCHAR', 'NATIONAL CHAR VARYING')
         and ', ' not in t.split('SECOND')[-1] and 'MINUTE TO HOUR' not in t] + [
    'BIGINT', 'BOOLEAN', 'CLOB', 'CLOB(2M)', 'CHARACTER LARGE OBJECT(10 K CHARACTERS)', 'CHAR LARGE OBJECT',
    'NCLOB(1G)', 'NATIONAL CHARACTER LARGE OBJECT', 'NCHAR LARGE OBJECT(4 OCTETS)', 'BLOB', 'BLOB(16 K)',
    'BINARY LARGE OBJECT(2 M)', 'VARCHAR(20 CHARACTERS)', 'CHAR(4 OCTETS) CHARACTER SET latin1',
    'CHARACTER(10) CHARACTER SET s.utf8 COLLATE s.ci', 'NCHAR(2) COLLATE c1', 'TIME WITHOUT TIME ZONE',
    'TIMESTAMP(6) WITHOUT TIME ZONE', 'INTERVAL SECOND(3 . 2)', 'ROW(a INT, b VARCHAR(5))',
    'ROW(x ROW(y DATE), z REF(s.t) SCOPE MODULE)', 'REF(udt_point)', 'REF(s.t) SCOPE s.tab']
COMPARISONS = ['=', '<>', '!=', '<', '<=', '>', '>=']
INTERVALS = ["INTERVAL '1' DAY", "INTERVAL -'3' MONTH", "INTERVAL +'2' YEAR(4)", "INTERVAL '1:30' HOUR TO MINUTE",
             "INTERVAL '10.5' SECOND(2 . 1)", "INTERVAL N'5' MINUTE", "INTERVAL '1-2' YEAR TO MONTH",
             "INTERVAL '90' DAY(3)", "INTERVAL '1 02:03:04' DAY TO SECOND(3)"]
SPECIALS = ['TRUE', 'FALSE', 'UNKNOWN', 'CURRENT_DEFAULT_TRANSFORM_GROUP', 'CURRENT_PATH', 'CURRENT_ROLE',
            'CURRENT_TRANSFORM_GROUP_FOR_TYPE s.udt', 'CURRENT_USER', 'SESSION_USER', 'SYSTEM_USER', 'USER',
            'VALUE', 'CURRENT_TIMESTAMP', 'CURRENT_DATE', 'CURRENT_TIME', 'LOCALTIMESTAMP']

base.STRINGS = STRINGS
base.BUILTINS = BUILTINS
base.TYPES = TYPES
base.COMPARISONS = COMPARISONS


class Gen(base.Gen):
    def constant(self):
        p = self.r.random()
        if p < 0.06:
            return self.pick(INTERVALS)
        if p < 0.1:
            return self.pick(SPECIALS)
        s = super().constant()
        # No 0x numbers here: X'..' is the binary literal.
        return "X'1F'" if s.lower().startswith('0x') else s

    def func(self, scope, depth):
        s = super().func(scope, depth)
        if s in ('CURRENT_DATE()', 'LOCALTIMESTAMP()'):
            return s[:-2]
        if s.startswith('SET('):
            return 'SET(%s)' % self.column(scope)
        return s

    def predicate(self, scope, depth, simple=False):
        if not simple and self.chance(0.04):
            return '(%s, %s) OVERLAPS (%s, %s)' % (self.column(scope), self.expr(scope, depth, simple=True),
                                                   self.constant(), self.pick(INTERVALS))
        return super().predicate(scope, depth, simple)

    def source(self, depth, scope):
        p = self.r.random()
        if p < 0.05 and depth < 5:
            alias = 'tf%d' % (len(scope) + 1)
            scope.append((alias, 'orders'))
            f = 'TABLE(%s.fn_orders(%s))' % (self.pick(base.SCHEMAS),
                                             ', '.join(self.constant() for _ in range(self.r.randint(0, 2))))
            return f + ('' if self.chance(0.2) else self.pick([' ', ' AS ']) + alias)
        if p < 0.1 and depth < 5:
            alias = 'dc%d' % (len(scope) + 1)
            scope.append((alias, 'orders'))
            # As many column names as the query has columns.
            n = self.r.randint(1, 3)
            inner = []
            t, name = self.table_ref()
            q = 'SELECT %s FROM %s' % (', '.join(self.expr([(None, t)], depth + 1, simple=True) for _ in range(n)),
                                       name)
            if self.chance(0.5):
                q += ' WHERE ' + self.condition([(None, t)], depth + 1)
            names = ['c1', 'c2', 'c3', '"C 4"', "'c5'"]
            self.r.shuffle(names)
            return '(%s) %s%s (%s)' % (q, self.pick(['', 'AS ']), alias, ', '.join(names[:n]))
        s = super().source(depth, scope)
        # A bare function call is no source here: it is wrapped in TABLE().
        if s.split('(', 1)[0].endswith('.fn_orders'):
            depth = 0
            for i, c in enumerate(s):
                depth += (c == '(') - (c == ')')
                if c == ')' and depth == 0:
                    return 'TABLE(%s)%s' % (s[:i + 1], s[i + 1:])
        return s

    def order_by(self):
        s = super().order_by()
        if self.chance(0.4):
            s += self.pick([' NULLS FIRST', ' NULLS LAST', ' nulls last'])
        return s

    def statement(self):
        s = super().statement()
        if self.chance(0.12):
            items = []
            for k in range(self.r.randint(1, 2)):
                cols = ' (%s)' % ', '.join(self.pick(['x', 'y', "'z'", 'n%d' % k]) for _ in range(2)) \
                    if self.chance(0.5) else ''
                items.append('cte%d%s AS (%s)' % (k + 1, cols, self.query(1)))
            s = 'WITH %s %s' % (', '.join(items), s)
        return s


# Statements from the grammar's own examples and edge cases.
EXAMPLES = [
    'SELECT FROM t', 'SELECT a FROM', 'SELECT a', 'SELECT a FROM t;', 'SELECT 1;',
    "WITH c (x, 'y') AS (SELECT a FROM t) SELECT x FROM c",
    'WITH a AS (SELECT 1), b (n) AS (SELECT n FROM a) SELECT * FROM b ORDER BY n',
    'SELECT a FROM t union all SELECT b FROM u EXCEPT SELECT c FROM v',
    'SELECT a FROM t INTERSECT ALL SELECT b FROM u EXCEPT ALL (SELECT c FROM v UNION SELECT d FROM w)',
    'SELECT a FROM t ORDER BY a', 'SELECT a = b FROM t', 'SELECT total = price * 2 FROM t',
    "SELECT a b, c AS 'x' FROM t", 'SELECT t.* FROM t', 'SELECT a.b.c.* FROM a.b.c.d',
    'SELECT a FROM t ORDER BY a ASC', 'SELECT a FROM t ORDER BY a DESC NULLS LAST, b NULLS FIRST, c ASC NULLS LAST',
    'SELECT 1 FROM a JOIN b JOIN c ON x = 1 ON y = 2', 'SELECT 1 FROM a JOIN b ON x = 1 JOIN c ON y = 2',
    'SELECT 1 FROM a, b CROSS JOIN c', 'SELECT 1 FROM a INNER JOIN b ON 1 = 1 RIGHT OUTER JOIN c ON 1 = 1',
    'SELECT 1 FROM a FULL OUTER JOIN b ON 1 = 1 LEFT JOIN c ON 1 = 1 RIGHT JOIN d ON 1 = 1 FULL JOIN e ON 1 = 1',
    'SELECT 1 FROM TABLE(f()) x', 'SELECT 1 FROM TABLE(s.f(1, \'a\')) AS x, TABLE(g(2))',
    'SELECT 1 FROM (SELECT a FROM t) (c1)', 'SELECT c1 FROM (SELECT a, b FROM t) AS x (c1, \'c2\')',
    'SELECT 1 FROM ((SELECT a FROM t))', 'SELECT 1 FROM (a JOIN b ON x = 1)', 'SELECT 1 FROM (SELECT 1) y',
    'SELECT "a""b" FROM "Mixed Case"', 'SELECT count, k, m, g, t.d, ts, guid, fn, call, avg, max, min, sum FROM t',
    'SELECT T.K FROM M AS G, D TS', 'SELECT 1 FROM a.b.c.d', 'SELECT a.b.c.d.e FROM t',
    'SELECT a FROM t WHERE a OR b AND NOT c = d', 'SELECT 1 + 2 * 3 - 4, \'a\' || \'b\' || \'c\' FROM t',
    'SELECT a FROM t WHERE x <> 1 AND x != 1', 'SELECT a FROM t WHERE x = ANY (SELECT a FROM t)',
    "SELECT a FROM t WHERE NOT x LIKE 'a%' OR x NOT LIKE 'a%' ESCAPE '!'",
    'SELECT a FROM t WHERE x NOT BETWEEN 1 AND 2 AND y = 3',
    'SELECT a FROM t WHERE x IN (1, 2) OR x IN (SELECT a FROM t) OR x IN ((SELECT b FROM u))',
    'SELECT a FROM t WHERE (a, b) OVERLAPS (c, d)', 'SELECT a FROM t WHERE NOT (a, b) OVERLAPS (c, d)',
    "SELECT a FROM t WHERE (start_date, INTERVAL '1' DAY) OVERLAPS (DATE '2024-01-01', end_date) AND a = 1",
    'SELECT ?, ?2, :p, :3 FROM t',
    "SELECT DATE '2001-01-01', TIME '10:00', TIMESTAMP '2001-01-01 10:00:00' FROM t",
    'SELECT CURRENT_TRANSFORM_GROUP_FOR_TYPE s.t, CURRENT_DEFAULT_TRANSFORM_GROUP, CURRENT_PATH, CURRENT_ROLE FROM t',
    'SELECT CURRENT_USER, SESSION_USER, SYSTEM_USER, USER, VALUE, NULL, TRUE, FALSE, UNKNOWN FROM t',
    'SELECT CURRENT_TIMESTAMP, CURRENT_DATE, CURRENT_TIME, LOCALTIMESTAMP FROM t',
    'SELECT CURRENT_TIME(3), CURRENT_TIMESTAMP(0), LOCALTIME(0), LOCALTIMESTAMP(2) FROM t',
    'SELECT COUNT(*), MYFUNC(*), count(DISTINCT x), count(ALL x), MYFUNC(DISTINCT x), COUNT(), MYFUNC() FROM t',
    'SELECT coalesce(a, b), schema1.f(1), sqrt(x), width_bucket(a, 1, 2, 3), cardinality(a), abs(a) FROM t',
    'SELECT mod(a, 2), ln(a), exp(a), power(a, 2), floor(a), ceil(a), ceiling(a), overlay(a), normalize(a) FROM t',
    'SELECT position(a, b), char_length(a), character_length(a), octet_length(a), extract(a), upper(a) FROM t',
    'SELECT lower(a), convert(a, b), translate(a, b, c), trim(a), nullif(a, b), set(a), substring(a, 1, 2) FROM t',
    'SELECT SUBSTRING(s FROM 2 FOR 3), SUBSTRING(s FROM 2) FROM t',
    "SELECT CASE WHEN a = 1 THEN 'x' ELSE 'y' END, CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'y' END FROM t",
    'SELECT EXTRACT(TIMEZONE_HOUR FROM c), EXTRACT(TIMEZONE_MINUTE FROM c), EXTRACT(YEAR FROM c) FROM t',
    'SELECT EXTRACT(MONTH FROM c), EXTRACT(DAY FROM c), EXTRACT(HOUR FROM c), EXTRACT(MINUTE FROM c) FROM t',
    'SELECT EXTRACT(SECOND FROM c) FROM t',
    "SELECT {d '2001-02-03'}, {t '10:00:00'}, {ts '2001-02-03 10:00:00'}, {guid 'x'} FROM t",
    'SELECT {?= call p(1)}, {call p}, {fn ucase(n)}, {CALL q()} FROM t',
    "SELECT INTERVAL -'5' DAY, INTERVAL '1' YEAR TO MONTH, INTERVAL U&'2' HOUR(2) TO SECOND(3) FROM t",
    "SELECT 'a', N'b', n'c', U&'d', u&'e''f', X'0F', x'zz', '' FROM t",
    'SELECT - - a + ~ b, +c FROM t', 'SELECT a % b, a / b FROM t',
    'SELECT CAST(x AS VARCHAR(20)), CAST(x AS NUMERIC(10,2)), CAST(x AS CLOB(2M)) FROM t',
    'SELECT CAST(x AS CLOB(2 M CHARACTERS)), CAST(x AS TIMESTAMP(3) WITH TIME ZONE) FROM t',
    'SELECT CAST(x AS TIME WITHOUT TIME ZONE), CAST(x AS INTERVAL DAY(3) TO SECOND(6)) FROM t',
    'SELECT CAST(x AS INTERVAL SECOND(6 . 2)), CAST(x AS s1.t1), CAST(x AS udt) FROM t',
    'SELECT CAST(x AS CHARACTER(10) CHARACTER SET s.latin1 COLLATE c1) FROM t',
    'SELECT CAST(x AS ROW(a INT, b REF(t2) SCOPE MODULE)) FROM t',
    'SELECT CAST(a AS NATIONAL CHARACTER LARGE OBJECT(1 K OCTETS)), CAST(b AS NCHAR VARYING(5)) FROM t',
    'SELECT CAST(c AS BINARY LARGE OBJECT), CAST(d AS BLOB(3G)), CAST(e AS NCLOB) FROM t',
    'SELECT CAST(a AS DEC(5)), CAST(b AS BIGINT), CAST(c AS FLOAT(3)), CAST(d AS DOUBLE PRECISION) FROM t',
    'SELECT CAST(e AS BOOLEAN), CAST(f AS DATE), CAST(g AS REAL), CAST(h AS DECIMAL), CAST(i AS SMALLINT) FROM t',
    'SELECT CAST(a AS NATIONAL CHAR(3)), CAST(a AS NATIONAL CHARACTER VARYING(3)), CAST(a AS NATIONAL CHAR VARYING(2)) '
    'FROM t',
    'SELECT CAST(a AS CHAR VARYING(3)), CAST(a AS CHARACTER VARYING(3 CHARACTERS)), CAST(a AS NCHAR(1)) FROM t',
    'SELECT CAST(a AS INTERVAL YEAR(2) TO MONTH), CAST(a AS INTERVAL MINUTE(2)), CAST(a AS INTERVAL SECOND(1)) FROM t',
    'SELECT CAST(a AS INTERVAL HOUR TO SECOND), CAST(a AS INTERVAL SECOND) FROM t',
    'SELECT CAST(a AS CHARACTER LARGE OBJECT), CAST(a AS CHAR LARGE OBJECT(1)), CAST(a AS NATIONAL CHARACTER), '
    'CAST(a AS NATIONAL CHARACTER(2)), CAST(a AS NATIONAL CHAR), CAST(a AS NCHAR LARGE OBJECT) FROM t',
    'SELECT CAST(a AS NATIONAL CHARACTER LARGE OBJECT), CAST(a AS NCLOB(1)), CAST(a AS NCHAR LARGE OBJECT(3 M)) FROM t',
    'SELECT false.true, true.false FROM false AS true, true false',
    'SELECT a FROM t /* a /* b */ c */', 'SELECT a FROM t -- x', "SELECT 'it''s', \"end-exec\" FROM t",
    'SELECT 1., .5, 1e10, 1.5e-3 FROM t', 'SELECT é, naïve, x$y, _u, ~x FROM t',
    'SELECT ALL a FROM t', 'SELECT DISTINCT a FROM t', 'SELECT a FROM t GROUP BY a HAVING COUNT(*) > 1',
    'SELECT a FROM t WHERE a IS NULL OR b IS NOT NULL',
    'SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u) AND NOT EXISTS (SELECT 2 FROM v)',
    'SELECT (a = 1 OR b = 2) FROM t', 'SELECT a FROM t WHERE (((a = 1)))', 'SELECT ((a + 1)) FROM t',
    'SELECT (SELECT 1 ORDER BY 1) FROM t', '((SELECT 1) UNION (SELECT 2)) EXCEPT SELECT 3',
    'SELECT a FROM t WHERE a > SOME (SELECT b FROM u) AND a < ALL (SELECT c FROM v)',
]


def _top_level(text, start):
    """The text from start up to the bracket that closes the one before start, and
    where a string or bracket begins or ends (strings and quoted names skipped)."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c in "'\"":
            j = text.find(c, i + 1)
            while j != -1 and text[j + 1:j + 2] == c:
                j = text.find(c, j + 2)
            i = len(text) if j == -1 else j + 1
            continue
        if c == '(':
            depth += 1
        elif c == ')':
            if depth == 0:
                return text[start:i]
            depth -= 1
        i += 1
    return text[start:]


def _select_list_size(query):
    """How many items the first SELECT of a query lists; None when a * stands among them."""
    q = query.lstrip('( ')
    if not q.upper().startswith('SELECT '):
        return None
    items, depth, i, n = 1, 0, 7, len(q)
    while i < n:
        c = q[i]
        if c in "'\"":
            j = q.find(c, i + 1)
            while j != -1 and q[j + 1:j + 2] == c:
                j = q.find(c, j + 2)
            i = n if j == -1 else j + 1
            continue
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
        elif depth == 0 and c == ',':
            items += 1
        elif depth == 0 and re.match(r' (FROM|WHERE|GROUP|HAVING|ORDER|UNION|EXCEPT|MINUS|INTERSECT|LIMIT|OFFSET)\b',
                                     q[i:], re.I):
            break
        i += 1
    head = q[7:i]
    if re.search(r'(^|,)\s*(ALL |DISTINCT )?([\w"]+\.)*\*', head):
        return None
    return items


def column_lists_fit(statement):
    """False when a common table expression or a derived table names more columns than
    its query gives: servers refuse such a list."""
    for m in re.finditer(r'\b[\w"]+ \(([^()]*)\) AS \(', statement, re.I):
        size = _select_list_size(_top_level(statement, m.end()))
        if size is not None and len(m.group(1).split(',')) > size:
            return False
    for m in re.finditer(r'\(SELECT ', statement, re.I):
        body = _top_level(statement, m.start() + 1)
        after = statement[m.start() + 1 + len(body) + 1:]
        cols = re.match(r'\s*(AS\s+)?[\w"]+\s*\(([^()]*)\)', after, re.I)
        size = _select_list_size(body)
        if cols and size is not None and len(cols.group(2).split(',')) > size:
            return False
    return True


def long_statements(r, count):
    """Statements of several hundred tokens: deep nesting of brackets, conditions
    and sub-queries, long select lists and join chains."""
    g = Gen(7003)
    out = []
    for i in range(count):
        kind = i % 4
        if kind == 0:
            d = r.randint(8, 24)
            e = '(' * d + 'a + %d' % i + ')' * d
            c = '(' * d + 'b = %d' % i + ')' * d
            out.append('SELECT %s FROM t WHERE %s' % (e, c))
        elif kind == 1:
            d = r.randint(4, 8)
            s = 'SELECT c%d FROM t%d WHERE c%d > 1' % (d, d, d)
            for k in range(d - 1, -1, -1):
                s = 'SELECT c%d FROM t%d WHERE c%d IN (%s) AND (c%d, c%d) OVERLAPS (1, 2)' % (k, k, k, s, k, k)
            out.append(s)
        elif kind == 2:
            items = ', '.join('CASE WHEN c%d > %d THEN SUBSTRING(s FROM %d FOR 2) ELSE CAST(c%d AS VARCHAR(9)) END '
                              'AS x%d' % (k, k, k + 1, k, k) for k in range(r.randint(12, 30)))
            joins = ' '.join('LEFT JOIN t%d ON t%d.id = t%d.id AND t%d.v IS NOT NULL' % (k, k, k - 1, k)
                             for k in range(1, r.randint(6, 14)))
            out.append('SELECT %s FROM t0 %s WHERE %s ORDER BY 1 DESC NULLS LAST' % (
                items, joins, ' OR '.join('(c%d BETWEEN %d AND %d AND NOT c%d LIKE \'x%%\')' % (k, k, k + 9, k)
                                          for k in range(r.randint(10, 25)))))
        else:
            s = g.statement()
            for _ in range(r.randint(3, 6)):
                s = 'SELECT * FROM (%s) AS q%d (a) WHERE EXISTS (%s)' % (
                    'SELECT COUNT(*) FROM t', r.randint(1, 99), s.rstrip(';').split(' -- ')[0])
            out.append(s)
    return out


FIXED_MISSES = [
    'SELECT 1;¦;',
    'SELECT a ¦| b FROM t',
    'SELECT a FROM t WHERE a ¦! b',
    'SELECT ¦1e+ FROM t',
    "SELECT a FROM t WHERE b = ¦'x",
    'SELECT ¦U&x FROM t',
    'SELECT CASE WHEN a = 1 THEN 1 ¦END-1 FROM t',
    'SELECT a, ¦FROM t',
    'SELECT a FROM x WHERE¦',
    'SELECT a FROM t WHERE ¦> 5',
    'SELECT a FROM t WHERE a = TRUE AND ¦= 1',
    'SELECT a FROM t JOIN u¦',
    'SELECT 1 FROM a JOIN b JOIN c ON x = 1¦',
    'SELECT a FROM t JOIN u ¦USING (a)',
    'SELECT a FROM t ¦NATURAL JOIN u ON 1 = 1',
    'SELECT a FROM t WHERE a = b ¦= c',
    'SELECT a FROM t WHERE a ¦!< b',
    'SELECT a FROM t WHERE a ¦!> b',
    'SELECT a FROM t WHERE (a, b)¦',
    'SELECT a FROM t WHERE (a, b) OVERLAPS ¦c',
    'SELECT a FROM t WHERE (a, b¦, c) OVERLAPS (d, e, f)',
    '(SELECT a FROM t ¦ORDER BY a) UNION SELECT b FROM u',
    'SELECT a FROM (¦WITH c AS (SELECT 1) SELECT 1) x',
    'SELECT a FROM t WHERE a IN (¦WITH c AS (SELECT 1) SELECT 1)',
    'WITH ¦SELECT 1',
    'WITH c AS ¦SELECT 1',
    'WITH c (x) AS (SELECT 1)¦',
    'WITH ¦RECURSIVE c AS (SELECT 1) SELECT 1',
    'SELECT a FROM t ORDER BY a NULLS¦',
    'SELECT a FROM t ORDER BY a ¦FIRST',
    'SELECT a FROM t ORDER BY a DESC ¦ASC',
    'SELECT a FROM t ORDER BY a NULLS FIRST ¦NULLS LAST',
    'SELECT a FROM t ¦NULLS FIRST',
    'SELECT ¦first FROM t',
    'SELECT a FROM ¦zone',
    'SELECT a FROM t AS ¦object',
    'SELECT a FROM ¦user',
    'SELECT a FROM t AS ¦date',
    'SELECT 1 FROM f¦(1)',
    'SELECT 1 FROM TABLE(t¦)',
    'SELECT 1 FROM TABLE(f¦)',
    'SELECT 1 FROM TABLE(f(1)¦',
    'SELECT 1 FROM (a JOIN b ON 1 = 1) ¦x',
    'SELECT 1 FROM (a JOIN b ON 1 = 1) ¦(c)',
    'SELECT a FROM (SELECT 1) x (¦)',
    'SELECT a FROM t LIMIT ¦10',
    'SELECT a¦::int FROM t',
    "SELECT a FROM t WHERE a = E¦'x'",
    'SELECT LOCALTIME ¦FROM t',
    'SELECT CURRENT_DATE¦() FROM t',
    'SELECT LOCALTIMESTAMP (1 ¦FROM t',
    "SELECT {ts ¦N'2001-02-03 10:00:00'} FROM t",
    "SELECT {d ¦X'00'} FROM t",
    'SELECT {call s.p¦} FROM t',
    'SELECT {¦? = call p(1)} FROM t',
    'SELECT {fn ucase¦} FROM t',
    "SELECT INTERVAL '1' ¦FROM t",
    "SELECT INTERVAL ¦1 DAY FROM t",
    "SELECT INTERVAL '1' DAY TO SECOND(6 ¦. 2) FROM t",
    "SELECT INTERVAL '1' SECOND ¦TO DAY FROM t",
    'SELECT CAST(a AS INTERVAL SECOND(¦6.2)) FROM t',
    'SELECT CAST(a AS VARCHAR¦) FROM t',
    'SELECT CAST(a AS CHAR VARYING¦) FROM t',
    'SELECT CAST(a AS DOUBLE¦) FROM t',
    'SELECT CAST(a AS ¦VALUE) FROM t',
    'SELECT CAST(a AS CLOB(2 ¦X)) FROM t',
    'SELECT CAST(a AS CLOB(2 CHARACTERS ¦M)) FROM t',
    'SELECT CAST(a AS BLOB ¦CHARACTER SET x) FROM t',
    'SELECT CAST(a AS NCHAR(2) ¦CHARACTER SET x) FROM t',
    'SELECT CAST(a AS BINARY¦) FROM t',
    'SELECT CAST(a AS CHARACTER LARGE ¦(2)) FROM t',
    'SELECT CAST(a AS ROW(¦)) FROM t',
    'SELECT CAST(a AS ROW(x¦)) FROM t',
    'SELECT CAST(a AS REF(t) SCOPE¦) FROM t',
    'SELECT CAST(a AS TIME WITH ¦LOCAL TIME ZONE) FROM t',
    'SELECT CAST(a AS TIMESTAMP WITH TIME¦) FROM t',
    'SELECT CAST(a AS BIT¦(4)) FROM t',
    'SELECT CAST(a AS NUMERIC(10, 2¦, 3)) FROM t',
    'SELECT EXTRACT(WEEK ¦FROM a) FROM t',
    'SELECT SUBSTRING(a FROM 1 FOR 2 ¦FOR 3) FROM t',
    'SELECT POSITION(a IN ¦b) FROM t',
    'SELECT a FROM t WHERE a LIKE b ESCAPE¦',
    'SELECT a FROM t WHERE a IS ¦TRUE',
    'SELECT a FROM t WHERE a = ¦= 1',
    'SELECT a FROM t WHERE a ¦EXISTS (SELECT 1)',
        'SELECT a FROM a.b.c.d¦.e',
    'SELECT a.b.c.d.e.f ¦FROM t',
    'SELECT ?¦? FROM t',
    'SELECT ¦@p FROM t',
    'SELECT a FROM t WHERE a > SOME ¦1',
    'SELECT 1 ¦END-EXEC',
            'SELECT a. ¦* FROM t',
    'SELECT a FROM t WHERE a IN (SELECT 1¦;)',
    'SELECT COUNT(*¦, a) FROM t',
    'SELECT ALL ¦DISTINCT a FROM t',
]


# SQL:2003 forms PostgreSQL runs over the fixture, each with an ORDER BY over
# unique keys or a single row.
ENGINE_EXTRA = [
    'WITH big (id, amount) AS (SELECT order_id, total_amount FROM orders WHERE total_amount > 10) '
    'SELECT id FROM big ORDER BY id',
    'WITH c AS (SELECT customer_id FROM customers), o AS (SELECT customer_id FROM orders) '
    'SELECT customer_id FROM c EXCEPT SELECT customer_id FROM o',
    'SELECT customer_id FROM customers INTERSECT SELECT customer_id FROM orders',
    'SELECT order_id, customer_id FROM orders ORDER BY customer_id NULLS FIRST, order_id DESC',
    'SELECT order_id, total_amount FROM orders ORDER BY total_amount DESC NULLS LAST, order_id',
    "SELECT N'abc' AS n, U&'caf\\00E9' AS u, 'it''s' AS s",
    "SELECT CAST(customer_id AS VARCHAR(10)) || '-' || CAST(credit_limit AS CHARACTER VARYING(12)) FROM customers",
    'SELECT CAST(total_amount AS NUMERIC(12, 1)), CAST(quantity AS BIGINT), CAST(order_id AS DOUBLE PRECISION) '
    'FROM orders',
    "SELECT 1 AS one WHERE (DATE '2024-01-01', DATE '2024-02-01') OVERLAPS (DATE '2024-01-15', DATE '2024-03-01')",
    "SELECT DATE '2024-01-31' + INTERVAL '1' DAY, TIMESTAMP '2024-01-01 10:00:00' - INTERVAL '90' MINUTE",
    "SELECT EXTRACT(YEAR FROM DATE '2024-05-06'), EXTRACT(MONTH FROM TIMESTAMP '2024-05-06 07:08:09')",
    "SELECT SUBSTRING(company_name FROM 2 FOR 3), CHAR_LENGTH(company_name), UPPER(company_name) FROM customers",
    'SELECT x.a, x.b FROM (SELECT customer_id, country FROM customers) AS x (a, b) WHERE x.b IS NOT NULL',
    'SELECT c.country, COUNT(*) FROM customers c LEFT JOIN orders o ON o.customer_id = c.customer_id '
    'GROUP BY c.country HAVING COUNT(*) > 0',
    'SELECT customer_id FROM customers WHERE credit_limit > ALL (SELECT quantity FROM orders WHERE quantity > 0)',
    'SELECT CASE WHEN credit_limit > 100 THEN TRUE ELSE FALSE END, NULLIF(credit_limit, 0) FROM customers',
    'SELECT (customer_id > 1 OR country IS NULL) AS flag FROM customers',
    'SELECT ABS(-2), MOD(7, 3), FLOOR(2.5), CEIL(2.5), CEILING(2.5), POWER(2, 3), SQRT(16.0), EXP(0), LN(1)',
]


def main():
    os.chdir(HERE)
    statements, seen = [], set()

    def accept(s):
        base.must_accept(s)
        if s not in seen:
            seen.add(s)
            statements.append(s)

    for s in EXAMPLES + TPCH + long_statements(random.Random(2003), 40):
        accept(s)
    fixed = len(statements)
    corpuskit.grow_checked(statements, seen, lambda i: Gen(3000 + i).statement(),
                           lambda st: len(st) >= 1700, grammar.error_at,
                           skip=lambda s: base.depth(s) > 10)
    base.FIXED_MISSES = FIXED_MISSES
    # A text that starts with WITH and holds UPDATE fails the SELECT test before the parse.
    mutate = base.mutations
    base.mutations = lambda s, r: (lambda m: None if m and 'UPDATE' in m[0].upper() else m)(mutate(s, r))
    misses, mismatched = base.near_misses(statements[fixed:], random.Random(2003))
    print('near-misses: %d mutations dropped (fault was a valid continuation)' % mismatched, file=sys.stderr)
    criteria = [c for c in base.CRITERIA if '!>' not in c and '!<' not in c] + [
        "= N'x'", '> INTERVAL \'1\' DAY', '(a, b) OVERLAPS (c, d)', 'IN (X\'00\', U&\'a\')', '= UNKNOWN',
        'IS NULL OR (a, b) OVERLAPS (1, 2)']
    for c in criteria:
        base.must_accept(c, criteria=True)

    engine = [s for s in typed_statements(random.Random(2003), 420) if grammar.error_at(s) is None][:350]
    engine += ENGINE_EXTRA
    for s in engine:
        base.must_accept(s)
    corpuskit.write_lines('accepted.sql', statements + [s for s in engine if s not in seen])
    corpuskit.write_lines('engine.sql', engine)
    corpuskit.write_text('fixture.sql', fixture_sql())
    corpuskit.write_lines('near-misses.sql', ['%d:%d\t%s' % m for m in misses])
    corpuskit.write_lines('criteria.sql', criteria)
    print('accepted %d, near-misses %d, criteria %d, engine %d' % (
        len(statements) + len([s for s in engine if s not in seen]), len(misses), len(criteria), len(engine)),
        file=sys.stderr)


if __name__ == '__main__':
    main()
