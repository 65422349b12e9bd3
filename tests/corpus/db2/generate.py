#!/usr/bin/env python3
"""Writes the DB2 corpus (deterministic: fixed seeds).

  accepted.sql     statements of the DB2 dialect: the examples and edge cases of
                   examples.sql first, then generated ones that reach every trailing
                   clause, table reference, join form, set operator, predicate,
                   operator level, duration, term, register, literal form and type
                   of the grammar
  criteria.sql     column criteria, read with the left operand optional
  near-misses.sql  LINE:COLUMN<TAB>statement: statements close to accepted ones and
                   where their parse must fail, known by construction: a "&" (which
                   begins no token) where a literal stood, a bracket closing nothing
                   after a whole statement, a keyword that may not name a column in
                   a name's place, and the hand-written ones of
                   examples-near-misses.sql

No DB2 server runs here: the round trip in CI (vorlex check and vorlex model) is
what proves the dialect reads every statement. Run it again after changing it and
commit what it writes.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

TABLES = ['sales', 'customers', 'db1.orders', 'items', '"Order Lines"', 'user', 'table', 'select', 'sys.cat.sch.t']
COLUMNS = ['a', 'b', 'amount', 'region', 's.qty', 'c.id', 'db1.orders.id', '"Net Price"', 'count', 'sum', 't',
           'd', 'ts', 'b', 'l', 'guid', 'call', 'fn', 'avg', 'max', 'min', 'true', 'false', '#tmp', '$v1', '@v',
           'a.b.c.d.e', 'order', 'from', 'when', 'end', 'end-exec', 'value', 'row',
           'current', 'date', 'not', 'leading', 'both', 'trailing']
NUMBERS = ['1', '0', '42', '3.5', '.5', '1.', '1e10', '2.5E-3']
STRINGS = ["'abc'", "'It''s'", "x'41'", "X'0a0B'", "ux'0041'", "n'abc'", "g'abc'", "gx'0041'", "G'a''b'"]
CONSTANTS = ['NULL', "DATE '2001-01-01'", "TIME '10:00:00'", "TIMESTAMP '2001-01-01 10:00:00'",
             'CURRENT CLIENT_ACCTNG', 'CURRENT CLIENT_APPLNAME', 'CURRENT CLIENT_USERID', 'CURRENT CLIENT_WRKSTNNAME',
             'CURRENT DATE', 'CURRENT DBPARTITIONNUM', 'CURRENT DEFAULT TRANSFORM GROUP', 'CURRENT DEGREE',
             'CURRENT EXPLAIN MODE', 'CURRENT EXPLAIN SNAPSHOT', 'CURRENT FEDERATED ASYNCHRONY',
             'CURRENT IMPLICIT XMLPARSE OPTION', 'CURRENT ISOLATION', 'CURRENT LOCK TIMEOUT',
             'CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION', 'CURRENT PACKAGE PATH', 'CURRENT PATH',
             'CURRENT QUERY OPTIMIZATION', 'CURRENT REFRESH AGE', 'CURRENT SCHEMA', 'CURRENT SERVER', 'CURRENT TIME',
             'CURRENT TIMESTAMP', 'CURRENT TIMEZONE', 'CURRENT USER', 'CLIENT ACCTNG', 'CLIENT APPLNAME',
             'CLIENT USERID', 'CLIENT WRKSTNNAME', 'CURRENT_DATE', 'CURRENT_PATH', 'CURRENT_SCHEMA',
             'CURRENT_SERVER', 'CURRENT_TIME', 'CURRENT_TIMESTAMP', 'CURRENT_TIMEZONE', 'CURRENT_USER',
             'SESSION_USER', 'USER', 'SYSTEM_USER', 'current date']
TYPES = ['INTEGER', 'INT', 'SMALLINT', 'BIGINT', 'DEC', 'DEC(5)', 'DECIMAL(10,2)', 'DECIMAL', 'NUMERIC(8,3)',
         'NUM', 'NUM(7)', 'NUMERIC', 'DOUBLE PRECISION', 'DOUBLE', 'FLOAT', 'FLOAT(21)', 'REAL', 'BLOB', 'DATE',
         'TIME', 'TIME(6)', 'TIME WITH TIME ZONE', 'TIMESTAMP', 'TIMESTAMP(12) WITH TIME ZONE', 'INTERVAL',
         'INTERVAL DAY', 'INTERVAL DAY(2) TO HOUR', 'INTERVAL YEAR TO MONTH', 'INTERVAL HOUR(3) TO SECOND(2)',
         'INTERVAL MINUTE TO SECOND', 'INTERVAL SECOND', 'INTERVAL SECOND(2)', 'INTERVAL SECOND(2,6)',
         'INTERVAL MONTH(4)', 'CHAR', 'CHAR(10)', 'CHARACTER(3)', 'CHARACTER VARYING(5)', 'CHAR VARYING(20)',
         'CHAR LARGE OBJECT(1000)', 'CHARACTER LARGE OBJECT', 'CLOB', 'CLOB(2)', 'VARCHAR(100)',
         'VARCHAR(100) CCSID 1208', 'VARCHAR(10) FOR BIT DATA', 'CHAR(4) CCSID ASCII FOR SBCS DATA',
         'CHAR(4) CCSID EBCDIC', 'VARCHAR(4) CCSID UNICODE FOR MIXED DATA', 'GRAPHIC(2)', 'VARGRAPHIC(10)',
         'VARGRAPHIC', 'DBCLOB(100)', 'BIT', 'BIT(8)', 'BIT VARYING', 'BIT VARYING(16)', 'mytype',
         'sysibm.point', '"My Type"']
FUNCTIONS = ['abs', 'mod', 'coalesce', 'nullif', 'upper', 'lower', 'translate', 'value', 'f', 's.fn1',
             'DAY', 'DAYS', 'HOUR', 'MICROSECOND', 'MINUTE', 'MONTH', 'SECOND', 'YEAR', 'RIGHT', 'LEFT',
             'CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP', 'TRIM', 'SUBSTRING', 'POSITION', 'DATE',
             'TIMESTAMP', 'char']
AGGREGATES = ['SUM', 'AVG', 'MIN', 'MAX', 'COUNT', 'COUNT_BIG', 'STDDEV', 'VARIANCE', 'sum', 'Count', 'GROUPING']
COMPARISONS = ['=', '<>', '!=', '<=', '!>', '<', '>=', '!<', '>']
DURATIONS = ['YEAR', 'YEARS', 'MONTH', 'MONTHS', 'DAY', 'DAYS', 'HOUR', 'HOURS', 'MINUTE', 'MINUTES', 'SECOND',
             'SECONDS', 'MICROSECOND', 'MICROSECONDS']


class Gen(corpuskit.Picker):
    def column(self):
        return self.pick(COLUMNS)

    def term(self, depth):
        r = self.r.randrange(32 if depth > 0 else 12)
        if r < 4:
            return self.column()
        if r < 6:
            return self.pick(NUMBERS)
        if r < 8:
            return self.pick(STRINGS)
        if r < 10:
            return self.pick(CONSTANTS)
        if r == 10:
            return self.pick(['?', '?1', ':p', ':2', ':order'])
        if r == 11:
            return self.pick(["{d '2001-01-01'}", "{t '10:00:00'}", "{ts '2001-01-01 10:00:00'}",
                              "{guid '00000000-0000-0000-0000-000000000000'}", '{call p}', '{?=call p(1)}',
                              '{call sp(a, 2)}', '{fn ucase(a)}', '{call s.p()}'])
        d = depth - 1
        if r < 14:
            name = self.pick(FUNCTIONS)
            args = ', '.join(self.expr(d) for _ in range(self.r.randrange(0, 3)))
            return '%s(%s)' % (name, args)
        if r < 16:
            name = self.pick(AGGREGATES)
            if name == 'COUNT' and self.chance(0.4):
                return 'COUNT(*)'
            return '%s(%s%s)' % (name, self.pick(['', 'DISTINCT ', 'ALL ']), self.expr(d))
        if r < 18:
            return self.analytic(d)
        if r == 18:
            return '(%s)' % self.expr(d)
        if r == 19:
            return '(%s)' % self.query(d, simple=True)
        if r == 20:
            return self.case(d)
        if r == 21:
            return 'CAST(%s AS %s)' % (self.expr(d), self.pick(TYPES))
        if r == 22:
            field = self.pick(['YEAR', 'MONTH', 'DAY', 'HOUR', 'MINUTE', 'SECOND', 'TIMEZONE_HOUR',
                               'TIMEZONE_MINUTE'])
            return 'EXTRACT(%s FROM %s)' % (field, self.expr(d))
        if r == 23:
            return 'SUBSTRING(%s FROM %s%s)' % (self.expr(d), self.expr(d),
                                                ' FOR %s' % self.expr(d) if self.chance(0.5) else '')
        if r == 24:
            if self.chance(0.5):
                return 'POSITION(%s IN %s%s)' % (self.expr(d), self.expr(d), self.pick(
                    ['', ' USING OCTETS', ' USING CODEUNITS16', ' USING CODEUNITS32']))
            return 'POSITION(%s, %s, %s)' % (self.expr(d), self.expr(d),
                                             self.pick(['OCTETS', 'CODEUNITS16', 'CODEUNITS32']))
        if r == 25:
            side = self.pick(['', 'BOTH ', 'B ', 'LEADING ', 'L ', 'TRAILING ', 'T '])
            chars = self.pick(["' ' ", "'x' ", 'c ', ''])
            return 'TRIM(%s%sFROM %s)' % (side, chars, self.expr(d))
        if r == 26:
            return 'LISTAGG(%s%s) WITHIN GROUP (ORDER BY %s)' % (
                self.expr(d), self.pick(['', ", ', '", ', x']), self.order_items(0))
        if r == 27:
            return '(%s, %s)' % (self.expr(d), self.expr(d))
        if r == 28:
            return '%s %s' % (self.pick(['1', 'a', '(a + 2)', 'f(x)', "DATE '2001-01-01'"]), self.pick(DURATIONS))
        return self.column()

    def analytic(self, depth):
        fn = self.pick(['RANK()', 'ROW_NUMBER()', 'ROWNUMBER()', 'DENSE_RANK()', 'SUM(amount)', 'AVG(a)',
                        'COUNT(*)', 'MAX(DISTINCT b)', 'rank()', 's.f(a)'])
        parts = []
        if self.chance(0.6):
            parts.append('PARTITION BY ' + ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 3))))
        if self.chance(0.7):
            parts.append('ORDER BY ' + self.order_items(0))
        return '%s OVER (%s)' % (fn, ' '.join(parts))

    def case(self, depth):
        if self.chance(0.5):
            whens = ' '.join('WHEN %s THEN %s' % (self.expr(depth), self.expr(depth))
                             for _ in range(self.r.randrange(1, 3)))
            body = '%s %s' % (self.expr(depth), whens)
        else:
            body = ' '.join('WHEN %s THEN %s' % (self.cond(depth), self.expr(depth))
                            for _ in range(self.r.randrange(1, 3)))
        return 'CASE %s%s END' % (body, ' ELSE %s' % self.expr(depth) if self.chance(0.5) else '')

    def expr(self, depth):
        e = self.unary(depth)
        for _ in range(self.r.randrange(0, 3) if depth > 0 else 0):
            op = self.pick(['+', '-', '||', '*', '/', '%', 'CONCAT', 'concat'])
            e = '%s %s %s' % (e, op, self.unary(depth - 1))
        return e

    def unary(self, depth):
        if self.chance(0.07):
            return self.pick(['-', '+', '~ ', '- ']) + self.term(depth)
        return self.term(depth)

    def predicate(self, depth):
        left = self.expr(depth)
        r = self.r.randrange(11)
        if r < 4:
            op = self.pick(COMPARISONS)
            if self.chance(0.15):
                q = self.pick(['ALL', 'SOME', 'ANY'])
                return '%s %s %s (%s)' % (left, op, q, self.query(0, simple=True))
            return '%s %s %s' % (left, op, self.expr(depth))
        if r == 4:
            return '%s IS %sNULL' % (left, self.pick(['', 'NOT ']))
        if r == 5:
            return '%s %sLIKE %s%s' % (left, self.pick(['', 'NOT ']), self.pick(STRINGS),
                                       " ESCAPE '!'" if self.chance(0.3) else '')
        if r == 6:
            return '%s %sBETWEEN %s AND %s' % (left, self.pick(['', 'NOT ']), self.expr(0), self.expr(0))
        if r == 7:
            if self.chance(0.5):
                return '%s %sIN (%s)' % (left, self.pick(['', 'NOT ']), self.query(0, simple=True))
            return '%s %sIN (%s)' % (left, self.pick(['', 'NOT ']),
                                     ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 4))))
        if r == 8:
            return '%sEXISTS (%s)' % (self.pick(['', 'NOT ']), self.query(0, simple=True))
        if r == 9:
            return '(%s)' % self.cond(max(depth - 1, 0))
        return '(%s, %s) = (%s, %s)' % (self.expr(0), self.expr(0), self.expr(0), self.expr(0))

    def cond(self, depth):
        c = self.predicate(depth)
        for _ in range(self.r.randrange(0, 3)):
            p = self.predicate(max(depth - 1, 0))
            if self.chance(0.2):
                p = 'NOT ' + p
            c = '%s %s %s' % (c, self.pick(['AND', 'OR']), p)
        if self.chance(0.1):
            c = 'NOT (%s)' % c
        return c

    def order_items(self, depth):
        items = []
        for _ in range(self.r.randrange(1, 3)):
            item = self.expr(depth)
            item += self.pick(['', ' ASC', ' DESC', ' asc'])
            item += self.pick(['', '', ' NULLS FIRST', ' NULLS LAST'])
            items.append(item)
        return ', '.join(items)

    def alias(self):
        return self.pick(['x', 'total', 'n1', '"Total Sum"', 'ts', 'fn', 'user', 'value'])

    def select_item(self, depth):
        r = self.r.randrange(12)
        if r == 0:
            return '*'
        if r == 1:
            return self.pick(['s.*', 'db1.orders.*', 't.*'])
        if r == 2:
            return '%s = %s' % (self.alias(), self.expr(depth))
        e = self.expr(depth)
        if self.chance(0.35):
            e += self.pick([' AS ', ' ']) + self.alias()
        return e

    def handler(self):
        values = ', '.join("FEDERATED SQLSTATE %s%s%s" % (self.pick(['', 'VALUE ']), self.pick(["'01234'", "x'41'"]),
                                                          self.pick(['', ' SQLCODE 1', ' SQLCODE -1, 2'.replace('-', '')]))
                           for _ in range(self.r.randrange(1, 3)))
        return 'RETURN DATA UNTIL %s WITHIN ' % values

    def source(self, depth):
        r = self.r.randrange(14)
        if r < 6:
            s = self.pick(TABLES)
            if self.chance(0.6):
                s += self.pick([' AS s', ' s', ' c', ' t1'])
            if self.chance(0.15):
                s += ' TABLESAMPLE %s (%s)%s' % (self.pick(['BERNOULLI', 'SYSTEM']), self.pick(['10', '2.5', 'a']),
                                                 self.pick(['', ' REPEATABLE (5)']))
            return s
        if r < 8 and depth > 0:
            if self.chance(0.3):
                return '(SELECT a, b FROM items) %sdt (c1, c2)' % self.pick(['AS ', ''])
            prefix = ''
            if self.chance(0.4):
                prefix = self.pick(['LATERAL ', 'TABLE ', 'lateral', 'table'])
                if not prefix.endswith(' '):
                    prefix += ' '
                if self.chance(0.4):
                    prefix += self.handler()
            s = '%s(%s)' % (prefix, self.query(depth - 1, simple=True))
            if self.chance(0.8):
                s += self.pick([' AS ', ' ']) + 'dt'
            return s
        if r == 8:
            rows = ', '.join(self.pick(['(1, 2)', '(a, b + 1)', '3', '(x)']) for _ in range(self.r.randrange(1, 3)))
            return '(VALUES %s) %sv%s' % (rows, self.pick(['AS ', '']), self.pick(['', ' (c1, c2)']))
        if r == 9:
            return 'TABLE(%s) %s' % (self.pick(['tf(1, 2)', 'db1.tf()', 'tf(a)']),
                                     self.pick(['x', 'AS y', '']))
        if r == 10:
            return '%s (%s)%s' % (self.pick(['ONLY', 'OUTER']), self.pick(TABLES), self.pick(['', ' x', ' AS y']))
        return '(%s JOIN %s ON a = b)' % (self.pick(TABLES), self.pick(TABLES))

    def from_clause(self, depth):
        parts = [self.source(depth)]
        for _ in range(self.r.randrange(0, 3)):
            kind = self.pick([',', 'CROSS JOIN', 'JOIN', 'INNER JOIN', 'LEFT JOIN', 'LEFT OUTER JOIN',
                              'RIGHT JOIN', 'RIGHT OUTER JOIN', 'FULL JOIN', 'FULL OUTER JOIN', 'NESTED'])
            if kind == ',':
                parts.append(', ' + self.source(depth))
            elif kind == 'CROSS JOIN':
                parts.append(' CROSS JOIN ' + self.source(depth))
            elif kind == 'NESTED':
                parts.append(' JOIN %s JOIN %s ON a = b ON c = d' % (self.source(0), self.source(0)))
            else:
                parts.append(' %s %s ON %s' % (kind, self.source(depth), self.cond(0)))
        return 'FROM ' + ''.join(parts)

    def fetch(self):
        return 'FETCH FIRST %sROW%s ONLY' % (self.pick(['', '1 ', '10 ', '? ', '2 + 3 ']), self.pick(['', 'S']))

    def select_block(self, depth, member=False):
        sel = self.pick(['SELECT', 'select'])
        mode = self.pick(['', '', 'DISTINCT ', 'ALL '])
        n = self.r.randrange(1, 4)
        items = ', '.join(self.select_item(depth) for _ in range(n))
        s = '%s %s%s %s' % (sel, mode, items, self.from_clause(depth))
        if self.chance(0.5):
            s += ' WHERE ' + self.cond(depth)
        if self.chance(0.3):
            s += ' GROUP BY %s' % ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 3)))
            if self.chance(0.5):
                s += ' HAVING ' + self.cond(0)
        if self.chance(0.2):
            # The query model keeps a block's own ORDER BY for columns only.
            if not member and self.chance(0.5):
                s += ' ORDER BY %s%s' % (self.pick(['a', 'b', 'amount', 's.qty']), self.pick(['', ' DESC', ' ASC NULLS LAST']))
            s += ' ' + self.fetch()
        return s

    def query(self, depth, simple=False):
        # The query model keeps the own ORDER BY of a single block only.
        ops = self.r.randrange(0, 2) if not simple or self.chance(0.2) else 0
        q = self.select_block(depth, ops > 0)
        for _ in range(ops):
            member = self.select_block(0, True)
            if self.chance(0.2):
                member = '(%s)' % member
            q += ' %s%s %s' % (self.pick(['UNION', 'EXCEPT', 'MINUS', 'INTERSECT']),
                               self.pick(['', ' ALL']), member)
        if self.chance(0.3):
            q += ' ORDER BY ' + self.order_items(0)
        return q

    def statement(self):
        q = self.query(2)
        if self.chance(0.1):
            items = ', '.join('w%d%s AS (%s)' % (i, ' (c1, c2)' if self.chance(0.5) else '',
                                                 self.query(0, simple=True)) for i in range(self.r.randrange(1, 3)))
            q = 'WITH %s %s' % (items, q)
        if self.chance(0.15):
            q += ' ' + self.pick(['FOR UPDATE', 'FOR UPDATE OF a', 'FOR UPDATE OF a, s.b', 'FOR READ ONLY',
                                  'FOR FETCH ONLY'])
        if self.chance(0.1):
            q += ' OPTIMIZE FOR %s' % self.pick(['1 ROW', '1 ROWS', '20 ROWS', '5 ROW'])
        if self.chance(0.1):
            q += ' WITH %s%s' % (self.pick(['RR', 'RS', 'CS', 'UR']), self.pick(
                ['', ' USE AND KEEP SHARE LOCKS', ' USE AND KEEP UPDATE LOCKS', ' USE AND KEEP EXCLUSIVE LOCKS']))
        if self.chance(0.05):
            q += ';'
        return q


def near_misses(accepted, rnd):
    """Faults whose position is known by construction: "&" begins no token, and YEAR may
    not name a column (nor stand before a string, whose prefix it would become)."""
    return corpuskit.placed_faults(accepted, rnd, '&', 'year', r'(?i)(select) (?!distinct|all)',
                                   r"(?i)(from\b|[xgnu]x?')")


def main():
    examples = corpuskit.read_statements(os.path.join(HERE, 'examples.sql'))
    misses = corpuskit.read_statements(os.path.join(HERE, 'examples-near-misses.sql'))
    g = Gen(72)
    seen = set(examples)
    accepted = list(examples)
    corpuskit.add_new(accepted, seen, 1600, g.statement, keep=lambda s: len(s) < 1500)
    # Statements the query model writes otherwise, held apart in model-faults.sql until it
    # keeps them (none at present).
    faults = corpuskit.held_apart(os.path.join(HERE, 'model-faults.sql'))
    corpuskit.write_lines(os.path.join(HERE, 'accepted.sql'), [s for s in accepted if s not in faults])
    rnd = random.Random(18)
    nm = ['%d:%d\t%s' % (1, col, s) for col, s in near_misses(accepted[len(examples):], rnd)]
    nm = misses + nm[:340]
    corpuskit.write_lines(os.path.join(HERE, 'near-misses.sql'), nm)
    c = Gen(1872)
    # System names (lib/file) are written back with "." under SQL naming, which the
    # token check of the round trip cannot follow: they are read here, as criteria.
    criteria = ['= lib/file.c', '= "L b"/"F".c + lib/fn(1)', 'IN (SELECT a FROM lib/"File", "Lib"/file)',
                '= CAST(a AS lib/udt) || CAST(b AS "L"/"T".x)', '= {call lib/p()}', "NOT LIKE 'x%'", '= 5', 'IS NULL', 'BETWEEN 1 AND 2', '= TRUE', '= FALSE', 'IN (1, 2)',
                'NOT IN (SELECT a FROM t)', '> ALL (SELECT a FROM t)', '!> 3', 'NOT BETWEEN 1 AND 2',
                'IS NOT NULL', 'a = TRUE', '<> 5']
    corpuskit.add_criteria(criteria, 120, c, COLUMNS,
                           r'(=|<>|!=|<=|<|>=|>|!<|!>|(IS|NOT|LIKE|BETWEEN|IN)\b)')
    corpuskit.write_lines(os.path.join(HERE, 'criteria.sql'), criteria)


if __name__ == '__main__':
    main()
