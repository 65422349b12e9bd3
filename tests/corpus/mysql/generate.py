#!/usr/bin/env python3
"""Writes the MySQL dialect's test corpus (deterministic, fixed seeds; run it
again after changing it and commit the files it writes together with it):

  accepted.sql      SELECT statements the dialect's grammar accepts: first the
                    grammar's own examples and edge cases, then generated ones
                    (select modes and options, INTO OUTFILE and DUMPFILE, every
                    join form, derived tables and table functions, unions,
                    GROUP BY WITH ROLLUP, the three LIMIT forms, PROCEDURE, the
                    lock clauses, every operator level and predicate, calls,
                    the special function forms, data types, ODBC escapes,
                    parameters, string introducers, quoting and comments)
  near-misses.sql   statements close to accepted ones that must fail; each line
                    is LINE:COLUMN<TAB>statement, the 1-based line and column of
                    the token where the parse must fail (the token that no parse
                    path can take; one past the last character when the
                    statement ends too early). The position is known by
                    construction (where the fault was put) and checked against
                    the grammar
  criteria.sql      column criteria, parsed as an expression in criteria mode
                    (the left operand may be left out)

One statement per line, UTF-8, LF. Every statement is checked with the grammar
of grammar.py (the default quoting mode: double quotes delimit strings) before
it is written. split.py then moves the statements MariaDB rejects as syntax
errors into grammar-only.sql.

The renderer writes a few forms in one spelling only ('||' and '&&' as OR and
AND, select options in their fixed order and once each, a bare JOIN without ON
as CROSS JOIN, FIELDS without parts not at all); accepted statements use that
spelling, so that their rendering keeps their tokens, and the tree tests
(tests/dialects/mysql) check the rewrites themselves.
"""
import multiprocessing
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402
import grammar  # noqa: E402

TABLES = {
    'orders': ['order_id', 'customer_id', 'order_date', 'status', 'total_amount', 'ship_city'],
    'customers': ['customer_id', 'company_name', 'country', 'city', 'credit_limit', 'region'],
    'products': ['product_id', 'product_name', 'category_id', 'unit_price', 'units_in_stock'],
    'order_items': ['order_id', 'product_id', 'quantity', 'unit_price', 'discount'],
    'employees': ['employee_id', 'last_name', 'hire_date', 'salary', 'manager_id'],
    # Names that are keywords: bare where the grammar takes the word as a name,
    # backquoted where it is reserved.
    'events': ['date', 'time', 'year', 'count', 'text', 'key', 'timestamp', 'day'],
    'order': ['select', 'from', 'limit', 'offset', 'group', 'value', 'mode'],
}
DATABASES = ['shop', 'hr', 'archive', '`my db`']
ALIASES = ['o', 'c', 'p', 'oi', 'e', 'src', 'x', 'd', 't2', 'cnt', 'yr', 'sub']
STRINGS = ["'Shipped'", "'Pending'", "'Germany'", "'A%'", "'%ltd%'", "'2024-01-31'", "''", "'it''s'",
           "'a\\'b'", '"double quoted"', "'Zürich'", "'--not a comment'", "'/* nor this */'", "'#nor this'",
           "_latin1'abc'", "_utf8mb4'x' COLLATE utf8mb4_bin", "'y' COLLATE latin1_general_ci", "N'n'"]
NUMBERS = ['0', '1', '2', '10', '42', '100', '3.14', '.5', '1e3', '2.5E-2', '0x1F', '0xff', '1.']
AGGS = ['COUNT', 'SUM', 'AVG', 'MIN', 'MAX', 'count', 'sum', 'Bit_And', 'BIT_OR', 'BIT_XOR', 'STD', 'STDDEV',
        'STDDEV_POP', 'STDDEV_SAMP', 'VAR_POP', 'VAR_SAMP', 'VARIANCE']
FUNCS = ['coalesce', 'ifnull', 'nullif', 'concat', 'concat_ws', 'lower', 'upper', 'length', 'round', 'abs',
         'now', 'date_format', 'datediff', 'greatest', 'least', 'md5', 'instr', 'lpad', 'if', 'IFNULL', 'shop.fn']
BUILTIN = ['LEFT', 'RIGHT', 'CHAR', 'left', 'Trim']
COMPARE = ['=', '<>', '!=', '<', '<=', '>', '>=', '!<', '!>', '<=>']
ADD_OPS = ['+', '-']
MUL_OPS = ['*', '/', '%', 'MOD', 'mod', 'DIV', '|', '&', '<<', '>>', '^']
UNITS = ['MICROSECOND', 'SECOND', 'MINUTE', 'HOUR', 'DAY', 'WEEK', 'MONTH', 'QUARTER', 'YEAR', 'SECOND_MICROSECOND',
         'MINUTE_MICROSECOND', 'MINUTE_SECOND', 'HOUR_MICROSECOND', 'HOUR_SECOND', 'HOUR_MINUTE', 'DAY_MICROSECOND',
         'DAY_SECOND', 'DAY_MINUTE', 'DAY_HOUR', 'YEAR_MONTH']
FIELDS = ['YEAR', 'MONTH', 'DAY', 'HOUR', 'MINUTE', 'SECOND', 'TIMEZONE_HOUR', 'TIMEZONE_MINUTE', 'year']
TYPES = ['BOOL', 'BOOLEAN', 'DATE', 'TIME', 'DATETIME', 'TINYBLOB', 'TINYTEXT', 'MEDIUMBLOB', 'MEDIUMTEXT',
         'LONGBLOB', 'LONGTEXT', 'GEOMETRY', 'POINT', 'LINESTRING', 'POLYGON', 'MULTIGEOMETRY', 'MULTIPOINT',
         'MULTILINESTRING', 'MULTIPOLYGON', 'BIT', 'BIT(1)', 'TINYINT(3)', 'SMALLINT', 'MEDIUMINT', 'INT(11)',
         'UNSIGNED', 'INTEGER', 'BIGINT', 'TIMESTAMP', 'YEAR(4)', 'NCHAR(5)', 'NVARCHAR(20)', 'VARCHAR(40)',
         'CHAR', 'CHAR(10)', 'CHARACTER', 'NATIONAL CHAR(3)', 'NATIONAL CHARACTER VARYING(20)', 'CHAR VARYING',
         'BINARY', 'BINARY(16)', 'VARBINARY(8)', 'BLOB', 'TEXT', 'FLOAT', 'FLOAT(7,3)', 'DOUBLE',
         'DOUBLE PRECISION', 'DECIMAL', 'DECIMAL(10,2)', 'DEC(5)', 'NUMERIC(12, 4)', 'FIXED(8,2)',
         "ENUM('a','b')", "SET('x', 'y', 'z')", 'SIGNED', 'utf8mb4', 'shop.money']
SYSVARS = ['F_VERSION', 'f_rowcount', 'F_ERROR', 'F_SPID', 'F_TRANCOUNT', 'F_IDENTITY']
PARAMS = ['?', '?1', ':id', ':`first name`', '@v', '@total', '&p', '@`x y`']
OPTIONS = ['HIGH_PRIORITY', 'STRAIGHT_JOIN', 'SQL_SMALL_RESULT', 'SQL_BIG_RESULT', 'SQL_BUFFER_RESULT',
           'SQL_CACHE', 'SQL_NO_CACHE', 'SQL_CALC_FOUND_ROWS']


def q(name):
    return '`%s`' % name if grammar.needs_quotes(name) else name


class Gen(corpuskit.Picker):
    def __init__(self, seed):
        super().__init__(seed)
        self.scope = []  # (alias, table)

    # ---- names ----
    def column(self):
        if self.scope and self.chance(0.8):
            alias, table = self.pick(self.scope)
            col = q(self.pick(TABLES[table]))
            if self.chance(0.4):
                return '%s.%s' % (q(alias), col)
            return col
        table = self.pick(list(TABLES))
        col = q(self.pick(TABLES[table]))
        form = self.r.randrange(8)
        if form == 0:
            return '%s.%s.%s' % (self.pick(DATABASES), q(table), col)
        if form == 1:
            return '.%s.%s' % (q(table), col)
        return col

    def table_name(self):
        table = self.pick(list(TABLES))
        if self.chance(0.2):
            return table, '%s.%s' % (self.pick(DATABASES), q(table))
        if self.chance(0.05):
            return table, '.' + q(table)
        return table, q(table)

    # ---- expressions ----
    def constant(self):
        k = self.r.randrange(12)
        if k < 3:
            return self.pick(NUMBERS)
        if k < 6:
            return self.pick(STRINGS)
        if k == 6:
            return 'NULL'
        if k == 7:
            return self.pick(['DATE', 'TIME', 'TIMESTAMP']) + " '2024-01-31'"
        if k == 8:
            return self.pick(SYSVARS)
        if k == 9:
            return self.pick(['CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP', 'CURRENT_USER', 'LOCALTIME',
                              'LOCALTIMESTAMP']) + self.pick(['', '()'])
        return self.pick(NUMBERS)

    def call(self, depth):
        k = self.r.randrange(6)
        if k == 0:
            return '%s(*)' % self.pick(AGGS[:5])
        if k == 1:
            return '%s(%s%s)' % (self.pick(AGGS), self.pick(['', 'DISTINCT ', 'ALL ']), self.expr(depth + 1))
        if k == 2:
            return '%s(%s, %s)' % (self.pick(BUILTIN), self.expr(depth + 1), self.pick(NUMBERS[:5]))
        args = ', '.join(self.expr(depth + 1) for _ in range(self.r.randrange(0, 3)))
        return '%s(%s)' % (self.pick(FUNCS), args)

    def special(self, depth):
        d = depth + 1
        k = self.r.randrange(12)
        if k == 0:
            return 'EXTRACT(%s FROM %s)' % (self.pick(FIELDS), self.expr(d))
        if k == 1:
            whens = ' '.join('WHEN %s THEN %s' % (self.expr(d), self.expr(d)) for _ in range(self.r.randrange(1, 3)))
            sel = self.expr(d) + ' ' if self.chance(0.5) else ''
            els = ' ELSE %s' % self.expr(d) if self.chance(0.5) else ''
            return 'CASE %s%s%s END' % (sel, whens, els)
        if k == 2:
            return 'CAST(%s AS %s)' % (self.expr(d), self.pick(TYPES))
        if k == 3:
            parts = [self.expr(d) for _ in range(self.r.randrange(1, 3))]
            order = ' ORDER BY %s%s' % (self.column(), self.pick(['', ' DESC', ' ASC'])) if self.chance(0.5) else ''
            sep = " SEPARATOR '%s'" % self.pick([',', ';', ' | ']) if self.chance(0.5) else ''
            return 'GROUP_CONCAT(%s%s%s%s)' % (self.pick(['', 'DISTINCT ']), ', '.join(parts), order, sep)
        if k == 4:
            if self.chance(0.5):
                return 'CONVERT(%s USING %s)' % (self.expr(d), self.pick(['utf8', 'latin1', 'utf8mb4']))
            return 'CONVERT(%s, %s)' % (self.expr(d), self.pick(TYPES))
        if k == 5:
            rem = self.pick(["' '", "'x'", ''])
            return 'TRIM(%s %sFROM %s)' % (self.pick(['LEADING', 'TRAILING', 'BOTH']), rem + ' ' if rem else '',
                                           self.expr(d))
        if k == 6:
            if self.chance(0.5):
                return 'SUBSTRING(%s FROM %s%s)' % (self.expr(d), self.pick(NUMBERS[:4]),
                                                    self.pick(['', ' FOR 3']))
            return 'SUBSTRING(%s, %s%s)' % (self.expr(d), self.pick(NUMBERS[:4]), self.pick(['', ', 2']))
        if k == 7:
            return '%s + INTERVAL %s %s' % (self.column(), self.pick(['1', '2', "'1:30'", '1 + 1']), self.pick(UNITS))
        if k == 8:
            return self.pick(["{d '2024-01-31'}", "{t '10:00:00'}", "{ts '2024-01-31 10:00:00'}",
                              "{guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'}", "{fn LENGTH(%s)}" % self.column(),
                              '{CALL p(1)}', '{?= CALL p(%s)}' % self.column(), '{call proc}'])
        if k == 9:
            return self.pick(PARAMS)
        if k == 10:
            return '(%s)' % self.subquery(d, scalar=True)
        return 'TRIM(%s)' % self.expr(d)

    def term(self, depth):
        if depth > 2:
            return self.pick([self.column, self.constant])()
        k = self.r.randrange(10)
        if k < 3:
            return self.column()
        if k < 5:
            return self.constant()
        if k < 7:
            return self.call(depth)
        if k == 7:
            return '(%s)' % self.expr(depth + 1)
        return self.special(depth)

    def unary(self, depth):
        if self.chance(0.08):
            # a space keeps "--" from opening a comment and "~" from starting a name
            return self.pick(['- ', '+', '~ ', 'BINARY ']) + self.unary(depth)
        return self.term(depth)

    def expr(self, depth=0):
        e = self.unary(depth)
        n = self.r.randrange(3) if depth < 2 else 0
        for _ in range(n):
            if self.chance(0.5):
                e = '%s %s %s' % (e, self.pick(ADD_OPS), self.unary(depth + 1))
            else:
                e = '%s %s %s' % (e, self.pick(MUL_OPS), self.unary(depth + 1))
        return e

    def predicate(self, depth=0):
        a = self.expr(depth + 1)
        k = self.r.randrange(14)
        nt = self.pick(['', 'NOT '])
        if k < 4:
            return '%s %s %s' % (a, self.pick(COMPARE), self.expr(depth + 1))
        if k == 4:
            return '%s %s %s (%s)' % (a, self.pick(COMPARE), self.pick(['ALL', 'SOME', 'ANY']),
                                      self.subquery(depth + 1, scalar=True))
        if k == 5:
            return '%s IS %sNULL' % (a, nt)
        if k == 6:
            return "%s %sLIKE %s%s" % (a, nt, self.pick(STRINGS[:6]), self.pick(['', " ESCAPE '!'", " ESCAPE '|'"]))
        if k == 7:
            return "%s %s%s '^a.*'" % (a, nt, self.pick(['RLIKE', 'REGEXP', 'regexp']))
        if k == 8:
            return '%s %sBETWEEN %s AND %s' % (a, nt, self.expr(depth + 2), self.expr(depth + 2))
        if k == 9:
            return '%s %sIN (%s)' % (a, nt, ', '.join(self.expr(depth + 2) for _ in range(self.r.randrange(1, 4))))
        if k == 10:
            return '%s %sIN (%s)' % (a, nt, self.subquery(depth + 1, scalar=True))
        if k == 11:
            return '%sEXISTS (%s)' % (self.pick(['', 'NOT ']), self.subquery(depth + 1))
        if k == 12:
            return '%s = %s' % (self.column(), self.pick(['TRUE', 'FALSE', 'true']))
        return '@v := %s' % a

    def condition(self, depth=0):
        parts = [self.predicate(depth) for _ in range(self.r.randrange(1, 4))]
        out = parts[0]
        for p in parts[1:]:
            # '&&' and '||' come back as AND and OR: the tree tests check them
            out = '%s %s %s' % (out, self.pick(['AND', 'OR', 'and', 'or']), p)
        if self.chance(0.15):
            out = 'NOT ' + out if self.chance(0.5) else '(%s)' % out
        return out

    # ---- statements ----
    def alias(self, as_word=True):
        return (' AS ' if as_word and self.chance(0.5) else ' ') + self.pick(ALIASES)

    def source(self, depth):
        k = self.r.randrange(10)
        if k < 6 or depth > 1:
            table, name = self.table_name()
            alias = self.pick(ALIASES) if self.chance(0.6) else table
            self.scope.append((alias, table))
            return name + ((' AS ' if self.chance(0.4) else ' ') + alias if alias != table else '')
        if k < 8:
            alias = self.pick(ALIASES)
            sub = self.subquery(depth + 1)
            self.scope.append((alias, self.pick(list(TABLES))))
            return '(%s)%s' % (sub, (' AS ' if self.chance(0.5) else ' ') + alias)
        if k == 8:
            return '%s(%s)%s' % (self.pick(['json_table_fn', 'shop.split_list', 'gen']),
                                 ', '.join(self.pick(NUMBERS[:5]) for _ in range(self.r.randrange(0, 3))),
                                 self.alias() if self.chance(0.6) else '')
        return '(%s, %s)' % (self.source(depth + 1), self.source(depth + 1))

    def joins(self, depth):
        out = self.source(depth)
        for _ in range(self.r.randrange(0, 4)):
            k = self.r.randrange(8)
            src = self.source(depth)
            if k == 0:
                out += ', ' + src
            elif k == 1:
                # a join without ON comes back as CROSS JOIN (checked by the tree tests)
                out += ' CROSS JOIN %s' % src
            elif k == 2:
                # a run of joins closed by a single ON (a bare inner JOIN comes
                # back as CROSS JOIN: the tree tests check it)
                out += ' JOIN %s CROSS JOIN %s ON %s' % (src, self.source(depth), self.condition(2))
            else:
                kind = self.pick(['', 'INNER ', 'LEFT ', 'RIGHT ', 'FULL ', 'LEFT OUTER ', 'RIGHT OUTER ',
                                  'left outer '])
                out += ' %sJOIN %s ON %s' % (kind, src, self.condition(2))
        return out

    def select_item(self, depth):
        k = self.r.randrange(10)
        if k == 0 and self.scope:
            return '%s.*' % q(self.pick(self.scope)[0])
        e = self.expr(depth)
        if self.chance(0.35):
            e += self.pick([' AS ', ' ', ' as ']) + self.pick(ALIASES + ["'label'", '`Total Amount`', '"dq"'])
        return e

    def select_block(self, depth, scalar=False, limit_ok=True):
        saved = self.scope
        self.scope = []
        head = 'SELECT'
        if self.chance(0.25):
            head += ' ' + self.pick(['ALL', 'DISTINCT', 'DISTINCTROW', 'distinct'])
        # options come back in their fixed order, each once (checked by the tree tests)
        options = set(self.pick(OPTIONS) for _ in range(self.r.randrange(0, 3) if self.chance(0.2) else 0))
        for option in sorted(options, key=OPTIONS.index):
            head += ' ' + option
        src = self.joins(depth) if self.chance(0.9) else None
        if scalar:
            items = self.select_item(depth + 1)
        elif self.chance(0.1):
            items = '*'
        else:
            items = ', '.join(self.select_item(depth + 1) for _ in range(self.r.randrange(1, 4)))
        s = '%s %s' % (head, items)
        if depth == 0 and self.chance(0.05):
            s += self.pick([" INTO OUTFILE '/tmp/out.txt'", " INTO DUMPFILE '/tmp/out.bin'",
                            " INTO OUTFILE 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"' "
                            "ESCAPED BY '^' LINES STARTING BY '>' TERMINATED BY '\\n'",
                            " INTO OUTFILE 'g.txt' LINES TERMINATED BY ';'"])
        if src:
            s += ' FROM ' + src
        if src and self.chance(0.5):
            s += ' WHERE ' + self.condition(1)
        if src and self.chance(0.25):
            s += ' GROUP BY ' + ', '.join(self.column() for _ in range(self.r.randrange(1, 3)))
            if self.chance(0.3):
                s += ' WITH ROLLUP'
            if self.chance(0.4):
                s += ' HAVING ' + self.condition(2)
        if limit_ok and self.chance(0.2):
            s += ' ORDER BY ' + ', '.join(self.expr(2) + self.pick(['', ' ASC', ' DESC'])
                                          for _ in range(self.r.randrange(1, 3)))
        if limit_ok and self.chance(0.25):
            s += self.pick([' LIMIT 10', ' LIMIT 5, 10', ' LIMIT 10 OFFSET 5', ' limit 1', ' LIMIT 0,1'])
        if limit_ok and depth == 0 and self.chance(0.04):
            s += ' PROCEDURE ANALYSE(%s)' % self.pick(['', '10', '10, 2000'])
        if limit_ok and self.chance(0.06):
            s += self.pick([' FOR UPDATE', ' LOCK IN SHARE MODE'])
        self.scope = saved
        return s

    def subquery(self, depth, scalar=False):
        s = self.select_block(depth, scalar=scalar)
        if not scalar and self.chance(0.1):
            s = '%s UNION %s%s' % (s, self.pick(['', 'ALL ']), self.select_block(depth, limit_ok=False))
        return s

    def statement(self):
        members = [self.select_block(0, limit_ok=True)]
        bracketed = self.chance(0.15)
        for _ in range(self.r.randrange(1, 3) if self.chance(0.15) else 0):
            members.append(self.select_block(0, limit_ok=bracketed))
        if len(members) > 1:
            if bracketed:
                members = ['(%s)' % m for m in members]
            else:
                # LIMIT and the rest belong to the last member only
                members = [self.select_block(0, limit_ok=False) for _ in members[:-1]] + [members[-1]]
            s = members[0]
            for m in members[1:]:
                s += ' %s %s' % (self.pick(['UNION', 'UNION ALL', 'union', 'union all']), m)
        else:
            s = members[0]
        if (len(members) > 1 and bracketed or len(members) == 1 and ' LIMIT' not in s) and self.chance(0.2):
            s += ' ORDER BY %s%s' % (self.pick(['1', '2 DESC', 'x', 'cnt']), '')
        if self.chance(0.05):
            s += ';'
        if self.chance(0.04):
            s = self.pick(['/* head */ ', '/*!50000 */', '/*! STRAIGHT_JOIN */ ']) + s
        elif self.chance(0.04):
            s += self.pick([' -- tail', ' # tail', '--tail', '#tail'])
        return s


# Hand-written examples and edge cases of the grammar's constructs.
HAND = r'''
SELECT a FROM t ORDER BY a
SELECT a FROM t ORDER BY a LIMIT 5
SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1
SELECT a FROM t union SELECT b FROM u
SELECT DISTINCTROW STRAIGHT_JOIN SQL_SMALL_RESULT SQL_BIG_RESULT SQL_BUFFER_RESULT SQL_NO_CACHE SQL_CALC_FOUND_ROWS a FROM t
SELECT a FROM t LIMIT 10
SELECT a FROM t LIMIT 5, 10
SELECT a FROM t LIMIT 10 OFFSET 5
SELECT a INTO OUTFILE 'f.txt' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '#' LINES TERMINATED BY ';' FROM t
SELECT a INTO DUMPFILE 'f' FROM t
SELECT a INTO OUTFILE 'f' FIELDS ESCAPED BY '!' LINES STARTING BY 'x' FROM t
SELECT 'a\\', ' b FROM t
SELECT * FROM a JOIN b CROSS JOIN c ON x
SELECT * FROM a JOIN b ON x JOIN c ON y
SELECT * FROM a CROSS JOIN b
SELECT DISTINCT HIGH_PRIORITY SQL_CACHE a FROM t
SELECT a OR b OR c, a AND (b AND c) FROM t
SELECT * FROM a LEFT OUTER JOIN b ON x
SELECT * FROM a RIGHT JOIN b ON x FULL JOIN c ON y
SELECT * FROM a JOIN b ON x
SELECT * FROM a LEFT JOIN b JOIN c ON y ON x
SELECT * FROM (SELECT 1) AS d
SELECT * FROM (a, b)
SELECT * FROM ((SELECT 1))
SELECT * FROM f(1, 2) x
SELECT * FROM f()
SELECT t.* FROM db.t
SELECT * FROM .t
SELECT a 'x', c _latin1'z' COLLATE latin1_bin FROM t
SELECT a `Quoted Alias`, b AS "string alias" FROM t
SELECT FROM t
SELECT 1 FROM
SELECT `offset`, `mode`, `share`, `fields`, `dumpfile`, `rollup` FROM t
SELECT 1;
SELECT NOT NOT a, NOT a = b FROM t
SELECT a + b * c, a - b - c, @v := a + 1 FROM t
SELECT a | b & c, -x * y, BINARY a = b, - - 1 FROM t
SELECT a mod b, a MOD b, a <=> b, a DIV b FROM t
SELECT x IS NOT NULL, x NOT LIKE 'a%' ESCAPE '!', x REGEXP '^a' FROM t
SELECT x IN (1, 2, 3), x NOT IN (SELECT id FROM t) FROM t
SELECT x > ANY (SELECT id FROM t), x < ALL (SELECT 1), x = SOME (SELECT 2) FROM t
SELECT COUNT(*), MYFUNC(*), COUNT(), NOW() FROM t
SELECT COUNT(DISTINCT x), SUM(ALL x), MYFUNC(DISTINCT x) FROM t
SELECT LEFT(s, 2), RIGHT(s, 1), CHAR(65), db.myfunc(1) FROM t
SELECT t.c, .t.c, db.t.c FROM t
SELECT CURRENT_DATE, CURRENT_DATE(), CURRENT_TIME(), CURRENT_TIMESTAMP, CURRENT_USER(), LOCALTIME, LOCALTIMESTAMP()
SELECT ?, &x, @v, :id, ?`a b`, @`c d` FROM t
SELECT count, date, div, true, time, timestamp, year, `left`, `order` FROM t
SELECT a FROM t WHERE a = TRUE AND b = FALSE
SELECT d = DATE '2001-01-31', TIME '10:00', TIMESTAMP '2001-01-31 10:00:00' FROM t
SELECT GROUP_CONCAT(x), GROUP_CONCAT(DISTINCT x), GROUP_CONCAT(x, y) FROM t
SELECT x IN ((SELECT id FROM t)) FROM t
SELECT ((SELECT 1))
SELECT EXTRACT(year FROM d) FROM t
SELECT CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END FROM t
SELECT CASE WHEN a > 1 THEN 'a' END FROM t
SELECT CAST(x AS DECIMAL(10,2)), CAST(x AS DOUBLE PRECISION) FROM t
SELECT CAST(x AS NATIONAL CHARACTER VARYING(20)) FROM t
SELECT CAST(x AS TEXT), CAST(x AS DATE), CAST(x AS UNSIGNED), CAST(x AS SIGNED) FROM t
SELECT CAST(x AS ENUM('a','b')), CAST(x AS BIT(1)), CAST(x AS YEAR), CAST(x AS TIMESTAMP) FROM t
SELECT GROUP_CONCAT(DISTINCT a, b ORDER BY a SEPARATOR ';') FROM t
SELECT GROUP_CONCAT(a SEPARATOR ',') FROM t
SELECT CONVERT(x, CHAR(10)), CONVERT(x USING utf8) FROM t
SELECT TRIM(BOTH 'x' FROM s), TRIM(LEADING FROM s), TRIM(s) FROM t
SELECT SUBSTRING(s FROM 2 FOR 3), SUBSTRING(s, 2, 3), SUBSTRING(s, 2) FROM t
SELECT INTERVAL 2 DAY_HOUR + d, d + INTERVAL 1 + 1 DAY FROM t
SELECT {d '2001-01-31'}, {t '10:00:00'}, {ts '2001-01-31 10:00:00'}, {guid 'a'} FROM t
SELECT {?= CALL p(1)}, {CALL p}, {fn LENGTH(s)} FROM t
SELECT f_version, F_ROWCOUNT, f_cpu_busy FROM t
SELECT a FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT a FROM t FOR UPDATE
SELECT a FROM t LOCK IN SHARE MODE
SELECT a FROM t PROCEDURE ANALYSE()
SELECT a FROM t ORDER BY a LIMIT 1 PROCEDURE ANALYSE(10, 2000) FOR UPDATE
(SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY a
(SELECT a FROM t LIMIT 1) UNION ALL (SELECT b FROM u ORDER BY b LIMIT 2)
SELECT * FROM t WHERE a = 'it''s' AND b = 'a\'b' AND c = "dq"
SELECT 0x1F, 0xff, 1e3, .5, 1., 2.5E-2 FROM t
SELECT /*!50000 STRAIGHT_JOIN */ a FROM t # trailing comment
SELECT a -- comment
SELECT a FROM t WHERE a = 1 /* nested /* comment */ still */ AND b = 2
SELECT ~a, ~ a, a ^ b, a << 2 >> 1 FROM t
SELECT `a``b`, `my table`.`my col` FROM `my table`
SELECT a FROM t WHERE NOT EXISTS (SELECT 1 FROM u WHERE u.id = t.id)
SELECT a FROM t WHERE a NOT BETWEEN 1 AND 2 AND b = 3
SELECT a FROM t WHERE a BETWEEN 1 AND 2 AND b = 3
SELECT * FROM t1, t2 LEFT JOIN t3 ON t2.id = t3.id
SELECT a FROM t WHERE x RLIKE 'a' OR x NOT REGEXP 'b'
SELECT action, no, replace, quarter, month, week, hour, minute, second, microsecond, datetime, ts, guid, call, t, d, fn, cast, key, enum, bit FROM t
SELECT F_CONNECTIONS, F_CPU_BUSY, F_CURSOR_ROWS, F_DATEFIRST, F_DBTS, F_ERROR, F_FETCH_STATUS, F_IDENTITY, F_IDLE, F_IO_BUSY, F_LANGID
SELECT F_LANGUAGE, F_LOCK_TIMEOUT, F_MAX_CONNECTIONS, F_MAX_PRECISION, F_NESTLEVEL, F_OPTIONS, F_PACK_RECEIVED, F_PACK_SENT
SELECT F_PACKET_ERRORS, F_PROCID, F_REMSERVER, F_ROWCOUNT, F_SERVERNAME, F_SERVICENAME, F_SPID, F_TEXTSIZE, F_TIMETICKS
SELECT F_TOTAL_ERRORS, F_TOTAL_READ, F_TOTAL_WRITE, F_TRANCOUNT, F_VERSION
SELECT a FROM t WHERE b
SELECT a FROM t WHERE NOT b
SELECT a FROM t WHERE b AND a > 1 OR NOT b AND a < 3
SELECT a FROM t WHERE NOT abs(b - 2)
SELECT t.a FROM t, customers c WHERE t.a = c.customer_id AND NOT coalesce(t.b, c.credit_limit)
SELECT lower(c) AS c, count(*) FROM t GROUP BY c
SELECT lower(c) AS lc, count(*) FROM t GROUP BY lc
SELECT lower(c) AS c FROM t ORDER BY c, a
SELECT count(*), 1 AS k FROM t GROUP BY k
SELECT 'x' AS k, count(*) FROM t GROUP BY k
SELECT a, 1 AS k FROM t ORDER BY k, a
SELECT c.customer_id, o.order_id, oi.product_id FROM customers c INNER JOIN orders o ON c.customer_id = o.customer_id AND c.credit_limit > 500 RIGHT JOIN order_items oi ON oi.order_id = o.order_id
SELECT c.customer_id, o.order_id, oi.product_id FROM order_items oi LEFT JOIN orders o ON o.order_id = oi.order_id RIGHT JOIN customers c ON c.customer_id = o.customer_id
SELECT c.customer_id, o.order_id, oi.product_id FROM customers c RIGHT JOIN orders o ON c.customer_id = o.customer_id INNER JOIN order_items oi ON oi.order_id = o.order_id
SELECT c.customer_id, o.order_id, oi.product_id, p.product_id FROM customers c INNER JOIN orders o ON c.customer_id = o.customer_id RIGHT JOIN order_items oi ON oi.order_id = o.order_id AND o.total_amount > 90 LEFT JOIN products p ON p.product_id = oi.product_id
SELECT c.customer_id, o.order_id, oi.product_id, p.product_id FROM orders o INNER JOIN order_items oi ON oi.order_id = o.order_id RIGHT JOIN products p ON p.product_id = oi.product_id RIGHT JOIN customers c ON c.customer_id = o.customer_id
SELECT c.customer_id, o.order_id, p.product_id FROM products p, customers c INNER JOIN orders o ON c.customer_id = o.customer_id AND c.credit_limit > 500 RIGHT JOIN order_items oi ON oi.order_id = o.order_id
SELECT 2, o.customer_id, o.order_id FROM orders o ORDER BY 2 DESC, 3
SELECT c.customer_id, c.company_name FROM customers c UNION SELECT o.order_id, o.status FROM orders o ORDER BY 2, 1
'''.strip().split('\n')

# Parts' texts that must fail, with where (kept apart from the generated near misses).
HAND_NEAR = [
    "SELECT SQL_CACHE DISTINCT a FROM t",
    "(SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY a LIMIT 2",
    "SELECT a FROM t INTO DUMPFILE 'f'",
    "SELECT * FROM a LEFT JOIN b",
    "SELECT t . * FROM t",
    "SELECT offset FROM t",
    "SELECT 1;;",
    "SELECT a = b = c",
    "SELECT a BETWEEN 1 AND 2 BETWEEN 3 AND 4",
    "SELECT a XOR b",
    "SELECT !a",
    "SELECT a SOUNDS LIKE b",
    "SELECT a IS TRUE",
    "SELECT a IS UNKNOWN",
    "SELECT a = NOT b",
    "SELECT a > ANY (1)",
    "SELECT f(*, 1)",
    "SELECT @@version",
    "SELECT left FROM t",
    "SELECT order FROM t",
    "SELECT xor FROM t",
    "SELECT TRIM(y FROM x)",
    "SELECT EXTRACT(WEEK FROM d)",
    "SELECT {d}",
    "SELECT CAST(x AS UNSIGNED INTEGER)",
    "SELECT CAST(x AS CHAR(10) VARYING)",
    "SELECT CAST(x AS DECIMAL(10, 2, 1))",
    "SELECT CAST(x AS CHAR(10) CHARACTER SET utf8)",
    "SELECT CAST(x AS CHAR(n))",
    "SELECT CAST(x AS ENUM(1))",
    "SELECT a FROM t LIMIT x",
    "SELECT a FROM t LIMIT 1 OFFSET",
    "SELECT a FROM t WITH ROLLUP",
    "SELECT a FROM t ORDER BY a NULLS FIRST",
    "SELECT a FROM t UNION DISTINCT SELECT b FROM u",
    "SELECT a FROM t EXCEPT SELECT b FROM u",
    "SELECT a FROM t LOCK IN SHARE",
    "SELECT a FROM t [x]",
    "SELECT a, FROM t",
    "SELECT a FROM t WHERE",
    "SELECT a FROM t GROUP BY",
    "SELECT a FROM t JOIN",
    "SELECT a INTO OUTFILE f FROM t",
    "SELECT a INTO OUTFILE 'f' ENCLOSED BY '#' FROM t",
    "SELECT COUNT(*) OVER () FROM t",
    "WITH c AS (SELECT 1) SELECT * FROM c",
    "SELECT 'x' 'y' 'z'",
    "SELECT 1 FROM dual",
]

CRITERIA = '''
> 5
= 5
<> 'x'
IS NULL
IS NOT NULL
LIKE 'a%'
NOT LIKE 'a%'
NOT LIKE 'a%' ESCAPE '!'
REGEXP '^a'
NOT RLIKE 'b'
BETWEEN 1 AND 2
NOT BETWEEN 1 AND 2
IN (1, 2)
NOT IN (1, 2)
IN (SELECT id FROM t)
= TRUE
= FALSE
> ANY (SELECT 1)
<=> NULL
> 5 AND < 10
> 5 && < 10
< 0 || > 1
> 5 OR IS NULL
= 1 AND
NOT
a = 1 OR
EXISTS (SELECT 1)
x = 1
x > 1 AND y < 2
= @v
>= ? AND <= ?
'''.strip().split('\n')


def gen_accepted(seed, count):
    g = Gen(seed)
    out = []
    while len(out) < count:
        s = g.statement()
        if len(s) <= 700:
            out.append(s)
    return out


def _check(s):
    return s, grammar.error_at(s)


def position_of(s, index):
    """(line, column) of the character at index (one past the end allowed)."""
    before = s[:index]
    line = before.count('\n') + 1
    return line, index - (before.rfind('\n') + 1) + 1


# Near misses: a fault put at a token boundary of an accepted statement. The
# fault's position is where the parse must fail; a candidate stays only when
# the grammar fails exactly there.
INSERTS = ['XOR', 'SELECT', 'FROM', 'WHERE', ')', '(', ',', 'LIMIT', 'ORDER', 'BY', 'JOIN', 'ON', '[', '!',
           'INTO', 'UNION', 'NOT', '=', 'IS', 'AS', 'GROUP', 'HAVING', 'OFFSET', 'SQL_CACHE', 'DISTINCT', ';',
           'EXCEPT', 'OVER', '@@x', 'AND AND', 'INTERSECT', 'TABLE', 'USING', 'NATURAL']


def near_candidates(seed, accepted, count):
    r = random.Random(seed)
    out = []
    for _ in range(count):
        s = r.choice(accepted)
        toks = grammar.scan(s)
        kind = r.randrange(3)
        if kind == 0 and len(toks) > 2:
            # cut the statement short after a token: fails at the end, if at all
            t = toks[r.randrange(1, len(toks) - 1)]
            lines = s.split('\n')
            idx = sum(len(x) + 1 for x in lines[:t[2] - 1]) + t[3] - 1 + len(t[1])
            cut = s[:idx]
            out.append((cut, position_of(cut, len(cut))))
        else:
            # insert a word before a token: fails at the word, if at all
            t = r.choice(toks)
            lines = s.split('\n')
            idx = sum(len(x) + 1 for x in lines[:t[2] - 1]) + t[3] - 1
            word = r.choice(INSERTS)
            if idx > 0 and not s[idx - 1].isspace():
                s, idx = s[:idx] + ' ' + s[idx:], idx + 1
            out.append((s[:idx] + word + ' ' + s[idx:], position_of(s, idx)))
    return out


def main():
    hand = [s for s in HAND if s.strip()]
    for s in hand:
        err = grammar.error_at(s)
        if err:
            sys.exit('hand-written statement fails at %s: %s' % (err, s))
    generated = gen_accepted(20261214, 2300)
    with multiprocessing.Pool() as pool:
        checked = pool.map(_check, generated, chunksize=20)
    bad = [(s, e) for s, e in checked if e]
    if bad:
        for s, e in bad[:10]:
            print('generated statement fails at %s: %s' % (e, s), file=sys.stderr)
        sys.exit(1)
    accepted = hand + [s for s in dict.fromkeys(generated) if s not in hand]

    near = []
    for s in HAND_NEAR:
        err = grammar.error_at(s)
        if not err:
            sys.exit('hand-written near miss is accepted: ' + s)
        near.append((s, err))
    short = [s for s in accepted if len(s) < 220 and '\n' not in s]
    candidates = near_candidates(7, short, 1600)
    with multiprocessing.Pool() as pool:
        checked = pool.map(_check, [c[0] for c in candidates], chunksize=20)
    seen = set(s for s, _ in near)
    for (s, pos), (_, err) in zip(candidates, checked):
        if err == pos and s not in seen:
            seen.add(s)
            near.append((s, pos))

    for s in CRITERIA:
        err = grammar.error_at(s, criteria=True)
        if err:
            sys.exit('criterion fails at %s: %s' % (err, s))

    def write(name, lines):
        corpuskit.write_lines(os.path.join(HERE, name), lines)

    write('accepted.sql', accepted)
    write('near-misses.sql', ['%d:%d\t%s' % (pos[0], pos[1], s) for s, pos in near])
    write('criteria.sql', CRITERIA)
    print('accepted %d, near misses %d, criteria %d' % (len(accepted), len(near), len(CRITERIA)))


if __name__ == '__main__':
    main()
