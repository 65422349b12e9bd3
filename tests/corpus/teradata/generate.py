#!/usr/bin/env python3
"""Writes the Teradata corpus (deterministic: fixed seeds).

  accepted.sql     statements of the Teradata dialect: the examples and edge cases
                   of examples.sql first, then generated ones that reach every
                   clause, join form, set operator, predicate, operator level,
                   term, literal form, type and type attribute of the grammar
  criteria.sql     column criteria, read with the left operand optional
  near-misses.sql  LINE:COLUMN<TAB>statement: statements close to accepted ones
                   and where their parse must fail, known by construction: a "@"
                   (which begins no token) where a literal stood, a bracket
                   closing nothing after a whole statement, a keyword that may not
                   name a column in a name's place, and the hand-written ones of
                   examples.sql

No Teradata server runs here: the round trip in CI (vorlex check and vorlex
model) is what proves the dialect reads every statement. Run it again after
changing it and commit what it writes.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

TABLES = ['sales', 'customers', 'db1.orders', 'items', '"Order Lines"', 'U&"T\\0061b" UESCAPE \'\\\'']
COLUMNS = ['a', 'b', 'amount', 'region', 's.qty', 'c.id', 'db1.orders.id', '"Net Price"', 'count', 'sum', 't',
           'd', 'ts', 'x', 'xi', 'xi1', 'xi2', 'xi4', 'xi8', 'xc', 'xcf', 'xcv', 'xb', 'xbf', 'guid', 'call', 'fn',
           'avg', 'max', 'min', 'true', 'false', '#tmp', '$v1']
NUMBERS = ['1', '0', '42', '3.5', '.5', '1.', '1e10', '2.5E-3']
STRINGS = ["'abc'", "'It''s'", "G'abc'", "_Latin'abc'", "_Unicode 'x'", "_KanjiSJIS'k'", "_Graphic G'g'",
           "_Kanji1'k'", "'FF'XB", "'0A'xbf", "'0A' XBV", "'41'XC", "'41'XCF", "'41'XCV", "'7'X", "'7'XI",
           "'7'XI1", "'7'XI2", "'7'XI4", "'7'XI8", "'7'XN", "G'ab'XC", "U&'d\\0061t' UESCAPE '\\'",
           "_Latin U&'x' UESCAPE '!'"]
CONSTANTS = ['NULL', "DATE '2001-01-01'", "TIME '10:00:00'", "TIMESTAMP '2001-01-01 10:00:00'",
             "PERIOD '(2001-01-01, 2002-01-01)'", 'TRUE', 'FALSE', 'DATABASE', 'CURRENT_ROLE', 'CURRENT_USER',
             'ACCOUNT', 'ROLE', 'USER', 'SESSION', 'PROFILE', 'CURRENT_DATE', 'CURRENT_DATE AT LOCAL',
             'CURRENT_TIME', 'CURRENT_TIME(2)', "CURRENT_TIME(2) AT TIME ZONE 'GMT'", 'CURRENT_TIMESTAMP',
             'CURRENT_TIMESTAMP(6)', 'CURRENT_TIMESTAMP AT a + 1', 'DATE', 'DATE AT LOCAL', 'TIME',
             "TIME AT TIME ZONE 'UTC'", 'TEMPORAL_DATE', 'TEMPORAL_TIMESTAMP', 'TEMPORAL_TIMESTAMP(3)',
             'UNTIL_CHANGED', 'UNTIL_CLOSED', 'SAMPLEID', "INTERVAL '3' DAY", "INTERVAL -'3' DAY TO HOUR",
             "INTERVAL +'1-2' YEAR TO MONTH", "INTERVAL '2' MONTH", "INTERVAL '1 02' DAY TO MINUTE",
             "INTERVAL '1' DAY TO SECOND", "INTERVAL '1:2' HOUR TO MINUTE", "INTERVAL '1' HOUR TO SECOND",
             "INTERVAL '1' HOUR", "INTERVAL '1:2' MINUTE TO SECOND", "INTERVAL '1' MINUTE", "INTERVAL '1' SECOND",
             "INTERVAL '1' YEAR"]
TYPES = ['INTEGER', 'INT', 'SMALLINT', 'BIGINT', 'BYTEINT', 'DEC', 'DEC(5)', 'DECIMAL(10,2)', 'DECIMAL',
         'DOUBLE PRECISION', 'FLOAT', 'NUMBER', 'NUMBER(*,2)', 'NUMBER(10)', 'NUMERIC(8,3)', 'NUMERIC', 'REAL',
         'BLOB', 'BLOB(100K)', 'BYTE(4)', 'VARBYTE(100)', 'BINARY LARGE OBJECT(2G)', 'DATE', 'TIME', 'TIME(6)',
         'TIME(6) WITH TIME ZONE', 'TIMESTAMP', 'TIMESTAMP(0) WITH TIME ZONE', 'INTERVAL DAY',
         'INTERVAL DAY(2) TO HOUR', 'INTERVAL DAY TO MINUTE', 'INTERVAL DAY(4) TO SECOND', 'INTERVAL HOUR(2)',
         'INTERVAL HOUR TO MINUTE', 'INTERVAL HOUR TO SECOND', 'INTERVAL MINUTE(3) TO SECOND',
         'INTERVAL MINUTE', 'INTERVAL SECOND(2)', 'INTERVAL MONTH', 'INTERVAL YEAR(4) TO MONTH',
         'INTERVAL YEAR', 'CHAR', 'CHAR(10)', 'CHARACTER(3)', 'CLOB', 'CLOB(2M)', 'CHARACTER LARGE OBJECT',
         'CHAR VARYING(20)', 'CHARACTER VARYING(5)', 'VARCHAR(*)', 'VARCHAR(100)', 'LONG VARCHAR', 'GRAPHIC(2)',
         'LONG VARGRAPHIC', 'VARGRAPHIC(10)', 'PERIOD(DATE)', 'PERIOD(TIME(2))', 'PERIOD(TIME WITH TIME ZONE)',
         'PERIOD(TIMESTAMP(6) WITH TIME ZONE)', 'PERIOD(TIMESTAMP)', 'mytype', 'sysudtlib.point',
         "FORMAT 'YYYY-MM-DD'", "INTEGER FORMAT '9(5)'", "CHAR(10) TITLE 'Name'", 'VARCHAR(10) NAMED n',
         'CHARACTER(10) CHARACTER SET LATIN NOT CASESPECIFIC', 'VARCHAR(5) UPPERCASE', 'CHAR(2) UC CS',
         'CHAR(2) NOT CS', 'CHAR(2) CASESPECIFIC', 'TIME WITH TIME ZONE WITH TIME ZONE', 'INTEGER SMALLINT']
FUNCTIONS = ['POSITION', 'CHAR_LENGTH', 'CHARACTER_LENGTH', 'OCTET_LENGTH', 'CARDINALITY', 'ABS', 'MOD', 'LN',
             'EXP', 'POWER', 'SQRT', 'FLOOR', 'CEIL', 'CEILING', 'WIDTH_BUCKET', 'UPPER', 'LOWER', 'CONVERT',
             'TRANSLATE', 'TRIM', 'OVERLAY', 'NORMALIZE', 'LOCALTIME', 'LOCALTIMESTAMP', 'NULLIF', 'COALESCE',
             'SET', 'oreplace', 'td_sysfnlib.nvl', 'add_months', 'db1.fn1']
# Keywords other than these (AVERAGE, KURTOSIS, ZEROIFNULL ...) name no function in this
# grammar.
AGGREGATES = ['SUM', 'AVG', 'MIN', 'MAX', 'COUNT', 'sum', 'Count']
COMPARISONS = ['=', '<>', '!=', '<=', '<', '>=', '>', 'EQ', 'NE', 'GT', 'GE', 'LE', 'LT', 'NOT=', '^=']


class Gen(corpuskit.Picker):
    def column(self):
        return self.pick(COLUMNS)

    def term(self, depth):
        r = self.r.randrange(30 if depth > 0 else 12)
        if r < 4:
            return self.column()
        if r < 6:
            return self.pick(NUMBERS)
        if r < 8:
            return self.pick(STRINGS)
        if r < 10:
            return self.pick(CONSTANTS)
        if r == 10:
            return self.pick(['?', '?1', ':p', ':2'])
        if r == 11:
            return self.pick(["{d '2001-01-01'}", "{t '10:00:00'}", "{ts '2001-01-01 10:00:00'}",
                              "{guid '00000000-0000-0000-0000-000000000000'}", '{call p}', '{?=call p(1)}',
                              '{call sp(a, 2)}', '{fn ucase(a)}'])
        d = depth - 1
        if r < 14:
            name = self.pick(FUNCTIONS)
            args = ', '.join(self.expr(d) for _ in range(self.r.randrange(0, 3)))
            call = '%s(%s)' % (name, args)
            if self.chance(0.15):
                call += self.pick([' RETURNS INTEGER', ' RETURNS VARCHAR(10)', ' RETURNS STYLE t.c'])
            return call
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
            # A conversion ends its additive expression: bracketed, it is a term.
            return '(%s (%s))' % (self.column(), self.pick(TYPES))
        if r == 25:
            return self.pick(['RANK()', 'ROW_NUMBER()', 'SUBSTRING(a, 1, 2)', 'EXTRACT(a)', 'f()',
                              'db1.fn1(a)', 'CURRENT_TIME(a)', 'CURRENT_TIMESTAMP(1, 2)'])
        return self.column()

    def analytic(self, depth):
        fn = self.pick(['RANK()', 'ROW_NUMBER()', 'SUM(amount)', 'AVG(a)', 'COUNT(*)', 'MAX(b)', 'rank()'])
        parts = []
        if self.chance(0.6):
            parts.append('PARTITION BY ' + ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 3))))
        if self.chance(0.7):
            order = 'ORDER BY ' + self.order_items(0)
            if self.chance(0.6):
                bound = lambda: self.pick(['UNBOUNDED PRECEDING', 'UNBOUNDED FOLLOWING', 'CURRENT ROW',
                                           '3 PRECEDING', '1 FOLLOWING', 'a + 1 PRECEDING'])
                frame = self.pick(['ROWS', 'RANGE'])
                if self.chance(0.6):
                    order += ' %s BETWEEN %s AND %s' % (frame, bound(), bound())
                else:
                    order += ' %s %s' % (frame, bound())
            parts.append(order)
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
            op = self.pick(['+', '-', '||', '*', '/', '%', '**', 'MOD', 'mod'])
            e = '%s %s %s' % (e, op, self.unary(depth - 1))
        if depth > 0 and self.chance(0.05):
            e = '%s (%s)' % (e, self.pick(TYPES))
        return e

    def unary(self, depth):
        if self.chance(0.07):
            return self.pick(['-', '+', '~', '- ']) + self.term(depth)
        return self.term(depth)

    def predicate(self, depth):
        left = self.expr(depth)
        r = self.r.randrange(12)
        if r < 4:
            op = self.pick(COMPARISONS)
            if self.chance(0.15):
                q = self.pick(['ALL', 'SOME', 'ANY'])
                if self.chance(0.5):
                    return '%s %s %s (%s)' % (left, op, q, self.query(0, simple=True))
                return '%s %s %s (%s)' % (left, op, q, ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 4))))
            return '%s %s %s' % (left, op, self.expr(depth))
        if r == 4:
            return '%s IS %sNULL' % (left, self.pick(['', 'NOT ']))
        if r == 5:
            return '%s IS %s%s' % (left, self.pick(['', 'NOT ']), self.pick(['UNTIL_CHANGED', 'UNTIL_CLOSED']))
        if r == 6:
            return '%s %sLIKE %s%s' % (left, self.pick(['', 'NOT ']), self.pick(STRINGS),
                                       " ESCAPE '!'" if self.chance(0.3) else '')
        if r == 7:
            return '%s %sBETWEEN %s AND %s' % (left, self.pick(['', 'NOT ']), self.expr(0), self.expr(0))
        if r == 8:
            if self.chance(0.5):
                return '%s %sIN (%s)' % (left, self.pick(['', 'NOT ']), self.query(0, simple=True))
            return '%s %sIN (%s)' % (left, self.pick(['', 'NOT ']),
                                     ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 4))))
        if r == 9:
            return "%s OVERLAPS %s" % (left, self.pick(["PERIOD '(2001-01-01, 2002-01-01)'", 'p2', 'b AND c']))
        if r == 10:
            return '%sEXISTS (%s)' % (self.pick(['', 'NOT ']), self.query(0, simple=True))
        return left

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
        return self.pick(['x', 'total', 'n1', '"Total Sum"', 'ts', 'fn', 'xc'])

    def select_item(self, depth, star=True):
        r = self.r.randrange(10)
        if r == 0 and star:
            return '*'
        if r == 1:
            return self.pick(['s.*', 'db1.orders.*', 't.*'])
        e = self.expr(depth)
        if self.chance(0.35):
            e += self.pick([' AS ', ' ']) + self.alias()
        return e

    def source(self, depth):
        r = self.r.randrange(10)
        if r < 6:
            s = self.pick(TABLES)
        elif r < 8 and depth > 0:
            if self.chance(0.3):
                # Column names as many as the columns.
                return '(SEL a, b FROM items) %sdt (c1, c2)' % self.pick(['AS ', ''])
            s = '(%s)' % self.query(depth - 1, simple=True)
            if self.chance(0.8):
                s += self.pick([' AS ', ' ']) + 'dt'
        elif r == 8:
            s = self.pick(['tf(1, 2)', 'db1.tf()', 'tf(a)'])
        else:
            return '(%s JOIN %s ON a = b)' % (self.pick(TABLES), self.pick(TABLES))
        if r >= 6 or self.chance(0.5):
            if not s.startswith('(') and self.chance(0.6):
                s += self.pick([' AS s', ' s', ' c', ' t1'])
        return s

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

    def select_block(self, depth):
        sel = self.pick(['SELECT', 'SEL', 'select', 'sel'])
        mode = self.pick(['', '', 'DISTINCT ', 'ALL '])
        top = ''
        if self.chance(0.25):
            top = 'TOP %s%s%s ' % (self.pick(['10', '5', '1 + 2', '?', '50.5']), self.pick(['', ' PERCENT']),
                                   self.pick(['', ' WITH TIES']))
        n = self.r.randrange(1, 4)
        has_from = self.chance(0.9)
        # A lone "*" without sources loses the set operator after it in the query
        # model (all dialects alike), so it comes only with a FROM source here.
        items = ', '.join(self.select_item(depth, has_from) for _ in range(n))
        if self.chance(0.02) and has_from:
            items = ''
        s = '%s %s%s%s' % (sel, mode, top, items)
        if has_from:
            s += ' ' + self.from_clause(depth)
        elif self.chance(0.1):
            s += ' FROM'
        if self.chance(0.5):
            s += ' WHERE ' + self.cond(depth)
        if self.chance(0.3):
            g = self.r.randrange(4)
            if g == 0:
                s += ' GROUP BY %s' % ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 3)))
            else:
                s += ' GROUP BY %s (%s)' % (self.pick(['CUBE', 'ROLLUP']),
                                            ', '.join(self.expr(0) for _ in range(self.r.randrange(1, 3))))
            if self.chance(0.5):
                s += ' HAVING ' + self.cond(0)
        if self.chance(0.25):
            s += ' QUALIFY ' + self.pick(['%s <= 3' % self.analytic(0), self.cond(0)])
        return s

    def query(self, depth, simple=False):
        q = self.select_block(depth)
        for _ in range(self.r.randrange(0, 2) if not simple or self.chance(0.2) else 0):
            member = self.select_block(0)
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
            q = 'WITH %s%s %s' % (self.pick(['', 'RECURSIVE ']), items, q)
        if self.chance(0.05):
            q += ';'
        return q


def near_misses(accepted, rnd):
    """Faults whose position is known by construction: "@" begins no token, and PERIOD may
    not name a column (nor stand before a string: PERIOD '..' is a literal)."""
    return corpuskit.placed_faults(accepted, rnd, '@', 'period', r'(?i)(sel(?:ect)?) (?!distinct|all|top)',
                                   r"(?i)(g'|u&'|_|from\b)")


def main():
    examples = corpuskit.read_statements(os.path.join(HERE, 'examples.sql'))
    misses = corpuskit.read_statements(os.path.join(HERE, 'examples-near-misses.sql'))
    g = Gen(71)
    seen = set(examples)
    accepted = list(examples)
    corpuskit.add_new(accepted, seen, 1600, g.statement)
    corpuskit.write_lines(os.path.join(HERE, 'accepted.sql'), accepted)
    rnd = random.Random(18)
    nm = ['%d:%d\t%s' % (1, col, s) for col, s in near_misses(accepted[len(examples):], rnd)]
    nm = misses + nm[:340]
    corpuskit.write_lines(os.path.join(HERE, 'near-misses.sql'), nm)
    c = Gen(1871)
    criteria = ["NOT LIKE 'x%'", '= 5', 'IS NULL', 'BETWEEN 1 AND 2', '= TRUE', '= FALSE', 'IN (1, 2)',
                'NOT IN (SELECT a FROM t)', 'IS NOT UNTIL_CLOSED', '> ALL (SELECT a FROM t)', 'NOT= 3', '^= 4',
                "OVERLAPS PERIOD '(2001-01-01, 2002-01-01)'", 'a = TRUE', 'NOT = 5']
    corpuskit.add_criteria(criteria, 120, c, COLUMNS,
                           r'(=|<>|!=|<=|<|>=|>|\^=|NOT=|(EQ|NE|GT|GE|LE|LT|IS|NOT|LIKE|BETWEEN|IN|OVERLAPS)\b)')
    corpuskit.write_lines(os.path.join(HERE, 'criteria.sql'), criteria)


if __name__ == '__main__':
    main()
