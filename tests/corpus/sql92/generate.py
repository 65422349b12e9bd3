#!/usr/bin/env python3
"""Writes the SQL-92 dialect's test corpus (deterministic, fixed seeds; run it
again after changing it and commit the files it writes together with it):

  accepted.sql     SELECT statements the SQL-92 grammar accepts: first the
                   statements taken from the grammar's own examples, then fixed
                   statements for forms a random mix reaches rarely, then
                   generated ones
  near-misses.sql  statements close to accepted ones that must fail; each line
                   is LINE:COLUMN<TAB>statement, the 1-based line and column of
                   the token where the parse must fail (the token that no parse
                   path can take; LINE:COLUMN one past the last character when
                   the statement ends too early). The position is known by
                   construction (it is the column of the fault put into the
                   statement) and checked against the grammar
  criteria.sql     column criteria, parsed as logical expressions whose left
                   operand may be left out (the criteria cells' switch off)
  portable.sql     statements over fixture.sql that mean the same on PostgreSQL
                   and SQLite (they close accepted.sql as well); validate.py
                   runs them on both engines

One statement per line, UTF-8, LF. Every statement written to accepted.sql,
criteria.sql and portable.sql is parsed with the grammar of grammar.py first,
and every near-miss must fail exactly where its line says.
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

TABLES = {
    'orders': ['order_id', 'customer_id', 'order_date', 'status', 'total_amount', 'ship_city', 'discount'],
    'customers': ['customer_id', 'company_name', 'contact_name', 'country', 'city', 'credit_limit', 'region'],
    'products': ['product_id', 'product_name', 'category_id', 'unit_price', 'units_in_stock', 'supplier_id'],
    'order_items': ['order_id', 'product_id', 'quantity', 'unit_price', 'line_discount'],
    'employees': ['employee_id', 'last_name', 'first_name', 'hire_date', 'salary', 'manager_id', 'department_id'],
    'departments': ['department_id', 'department_name', 'location_id', 'budget'],
    # Names that are SQL-92 keywords: written quoted, or bare where the grammar
    # takes the keyword as an identifier (count, sum, t, d ...).
    'user': ['value', 'name', 'level', 'count', 'position', 'date', 'zone'],
    'section': ['year', 'month', 'size', 'sum', 'first', 'last', 'action'],
    'invoices': ['invoice_id', 'order_id', 'invoice_date', 'amount_due', 'paid_amount'],
    'shipments': ['shipment_id', 'order_id', 'shipped_date', 'carrier_name', 'freight_cost'],
}
SCHEMAS = ['sales', 'hr', 'inventory', 'billing', '"public"', '"work"']
ALIASES = ['ord', 'cust', 'prod', 'item', 'emp', 'dept', 'src', 'tgt', 'subq', 'aggr', 't', 'd', 'ts', 'fn']
STRINGS = ["'Shipped'", "'Pending'", "'Cancelled'", "'Germany'", "'United States'", "'North'", "'Acme Corp'",
           "'it''s overdue'", "'A%'", "'%ltd%'", "'2024-01-31'", "'Express'", "'n/a'", "''", "'Zürich'",
           "'日本'", "'--not a comment'", "'/* nor this */'"]
AGGS = ['SUM', 'AVG', 'MIN', 'MAX', 'COUNT']
BUILTINS = ['POSITION', 'CHAR_LENGTH', 'CHARACTER_LENGTH', 'OCTET_LENGTH', 'BIT_LENGTH', 'EXTRACT', 'SUBSTRING',
            'UPPER', 'LOWER', 'CONVERT', 'TRANSLATE', 'TRIM', 'CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP',
            'NULLIF', 'COALESCE']
FUNCS = ['coalesce_all', 'round', 'abs', 'length', 'concat', 'str_replace', 'date_trunc', 'mod', 'fn_tax']
TYPES = ['INT', 'INTEGER', 'SMALLINT', 'REAL', 'DOUBLE PRECISION', 'DATE', 'CHAR', 'CHAR(3)', 'CHARACTER',
         'CHARACTER(10)', 'CHAR VARYING(20)', 'CHARACTER VARYING(40)', 'NATIONAL CHAR(2)',
         'NATIONAL CHARACTER VARYING(30)', 'NATIONAL CHAR VARYING', 'VARCHAR', 'VARCHAR(40)', 'NCHAR',
         'NCHAR(5)', 'NCHAR VARYING(12)', 'BIT', 'BIT(4)', 'BIT VARYING(8)', 'FLOAT', 'FLOAT(24)', 'DECIMAL',
         'DECIMAL(10)', 'DECIMAL(12, 2)', 'DEC', 'DEC(5, 1)', 'NUMERIC', 'NUMERIC(8)', 'NUMERIC(12, 2)', 'TIME',
         'TIME(3)', 'TIME WITH TIME ZONE', 'TIME(0) WITH TIME ZONE', 'TIMESTAMP', 'TIMESTAMP(6)',
         'TIMESTAMP WITH TIME ZONE', 'TIMESTAMP(3) WITH TIME ZONE', 'INTERVAL YEAR', 'INTERVAL MONTH',
         'INTERVAL DAY', 'INTERVAL HOUR(2)', 'INTERVAL MINUTE', 'INTERVAL SECOND', 'INTERVAL SECOND(3)',
         'INTERVAL SECOND(3, 2)', 'INTERVAL YEAR TO MONTH', 'INTERVAL YEAR(4) TO MONTH', 'INTERVAL DAY TO HOUR',
         'INTERVAL DAY(2) TO SECOND', 'INTERVAL DAY TO SECOND(3)', 'INTERVAL HOUR TO MINUTE',
         'INTERVAL HOUR(2) TO SECOND(6)', 'INTERVAL MINUTE TO SECOND', 'INTERVAL MINUTE TO HOUR', 'money_type',
         'sales.money_type', 'erp.sales.udt']
EXTRACT_FIELDS = ['YEAR', 'MONTH', 'DAY', 'HOUR', 'MINUTE', 'SECOND', 'TIMEZONE_HOUR', 'TIMEZONE_MINUTE']
COMPARISONS = ['=', '<>', '!=', '<', '<=', '>', '>=', '!<', '!>']


def ident(name):
    return '"%s"' % name if grammar.needs_quotes(name) else name


class Gen(corpuskit.Picker):
    # ---- names ----
    def name(self, n):
        s = ident(n)
        if s == n and self.chance(0.03):
            return '"%s"' % n
        if s == n and self.chance(0.02):
            return n.upper()
        return s

    def table_ref(self):
        t = self.pick(list(TABLES))
        name = self.name(t)
        p = self.r.random()
        if p < 0.2:
            name = self.pick(SCHEMAS) + '.' + name
        elif p < 0.24:
            name = 'erp.' + self.pick(SCHEMAS) + '.' + name
        elif p < 0.26:
            name = 'srv1.erp.' + self.pick(SCHEMAS) + '.' + name
        return t, name

    def column(self, scope):
        alias, table = self.pick(scope) if scope else (None, self.pick(list(TABLES)))
        col = self.name(self.pick(TABLES[table]))
        if alias and self.chance(0.45):
            return alias + '.' + col
        p = self.r.random()
        if p < 0.01:
            return 'srv1.erp.%s.%s.%s' % (self.pick(SCHEMAS), ident(table), col)
        if p < 0.02:
            return 'erp.%s.%s.%s' % (self.pick(SCHEMAS), ident(table), col)
        if p < 0.035:
            return '%s.%s.%s' % (self.pick(SCHEMAS), ident(table), col)
        if p < 0.06:
            return '%s.%s' % (ident(table), col)
        return col

    # ---- expressions ----
    def constant(self):
        p = self.r.random()
        if p < 0.3:
            return str(self.pick([0, 1, 2, 5, 10, 12, 100, 250, 1000, 2024, 99999, 7]))
        if p < 0.45:
            return self.pick(['0.5', '1.25', '19.99', '.75', '3.', '1e3', '2.5E-2', '100.00', '6.02e+23', '1E10'])
        if p < 0.72:
            return self.pick(STRINGS)
        if p < 0.77:
            return 'NULL'
        if p < 0.8:
            return self.pick(['0x1F', '0XFF00', '0xdeadbeef', '0x0'])
        if p < 0.87:
            return self.pick(["DATE '2024-03-15'", "TIME '12:30:00'", "TIMESTAMP '2024-03-15 12:30:00'",
                              "date '1999-12-31'"])
        return self.pick(['CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP', 'CURRENT_USER', 'SESSION_USER',
                          'SYSTEM_USER'])

    def func(self, scope, depth):
        p = self.r.random()
        if p < 0.35:
            agg = self.pick(AGGS)
            if agg == 'COUNT' and self.chance(0.35):
                return 'COUNT(*)'
            mode = self.pick(['', '', '', 'DISTINCT ', 'ALL '])
            return '%s(%s%s)' % (self.pick([agg, agg.lower()]), mode, self.expr(scope, depth + 1, simple=True))
        if p < 0.62:
            name = self.pick(BUILTINS)
            if name in ('CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP'):
                return name + '()'
            if name == 'EXTRACT':
                return 'EXTRACT(%s FROM %s)' % (self.pick(EXTRACT_FIELDS), self.column(scope))
            if name == 'SUBSTRING':
                s = 'SUBSTRING(%s FROM %d' % (self.column(scope), self.r.randint(1, 5))
                if self.chance(0.6):
                    s += ' FOR %d' % self.r.randint(2, 9)
                return s + ')'
            n = 2 if name in ('POSITION', 'CONVERT', 'TRANSLATE', 'NULLIF', 'COALESCE') else 1
            if name in ('COALESCE', 'TRANSLATE') and self.chance(0.4):
                n = 3
            return '%s(%s)' % (name, ', '.join(self.expr(scope, depth + 1, simple=True) for _ in range(n)))
        if p < 0.7:
            return '%s.%s(%s)' % (self.pick(SCHEMAS), self.pick(['fn_tax', 'fn_rate', 'fx_convert']),
                                  self.expr(scope, depth + 1, simple=True))
        if p < 0.74:
            return self.pick(['now()', 'random()', 'pi()', 'count()', 'fn_rate(DISTINCT 2)', 'd(1)', 'fn_count(*)'])
        f = self.pick(FUNCS)
        return '%s(%s)' % (f, ', '.join(self.expr(scope, depth + 1, simple=True) for _ in range(self.r.randint(1, 3))))

    def case(self, scope, depth):
        if self.chance(0.4):
            s = 'CASE %s' % self.column(scope)
            for _ in range(self.r.randint(1, 3)):
                s += ' WHEN %s THEN %s' % (self.constant(), self.expr(scope, depth + 1, simple=True))
        else:
            s = 'CASE'
            for _ in range(self.r.randint(1, 3)):
                s += ' WHEN %s THEN %s' % (self.predicate(scope, depth + 1, simple=True),
                                           self.expr(scope, depth + 1, simple=True))
        if self.chance(0.7):
            s += ' ELSE %s' % self.expr(scope, depth + 1, simple=True)
        return s + ' END'

    def odbc(self, scope):
        p = self.r.random()
        if p < 0.4:
            kind = self.pick(['d', 't', 'ts', 'D', 'T', 'TS'])
            lit = {"d": "'2024-03-15'", "t": "'12:30:00'", "ts": "'2024-03-15 12:30:00'"}[kind.lower()]
            return '{%s %s}' % (kind, lit)
        if p < 0.5:
            return "{guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'}"
        if p < 0.75:
            return '{fn %s(%s)}' % (self.pick(['ucase', 'lcase', 'ltrim', 'UPPER', 'CHAR_LENGTH']), self.column(scope))
        pre = self.pick(['?= ', '', '?='])
        target = self.pick(['sp_refresh', 'sp_rate(%d)' % self.r.randint(1, 9), 'dbo.sp_calc(1, 2)'])
        return '{%sCALL %s}' % (pre, target)

    def term(self, scope, depth, simple=False):
        p = self.r.random()
        if p < 0.42:
            return self.column(scope)
        if p < 0.64:
            return self.constant()
        if p < 0.78:
            return self.func(scope, depth)
        if depth >= 6 or simple and p < 0.9:
            return self.column(scope)
        if p < 0.83:
            return '(%s)' % self.expr(scope, depth + 1)
        if p < 0.87:
            return self.case(scope, depth)
        if p < 0.91:
            return 'CAST(%s AS %s)' % (self.expr(scope, depth + 1, simple=True), self.pick(TYPES))
        if p < 0.94:
            return '(%s)' % self.query(depth + 1, scalar=True)
        if p < 0.97:
            return self.odbc(scope)
        return self.pick(['?', '?1', '?12', ':customer_id', ':3', ':count', ':"Quoted Param"'])

    def expr(self, scope, depth, simple=False):
        s = self.term(scope, depth, simple)
        if self.chance(0.05):
            s = self.pick(['-', '+', '~ ', '- ', '- -']) + s
        n = 0 if simple and self.chance(0.6) else self.r.choice([0, 0, 0, 1, 1, 2])
        for _ in range(n):
            op = self.pick(['+', '-', '*', '/', '||', '%', '+', '*'])
            s += ' %s %s' % (op, self.term(scope, depth, simple=True))
        return s

    # ---- conditions ----
    def predicate(self, scope, depth, simple=False):
        p = self.r.random()
        left = self.expr(scope, depth, simple=True)
        if p < 0.42:
            return '%s %s %s' % (left, self.pick(COMPARISONS), self.expr(scope, depth, simple=True))
        if p < 0.5:
            return '%s IS %sNULL' % (left, self.pick(['', 'NOT ']))
        if p < 0.58:
            s = '%s %sLIKE %s' % (self.column(scope), self.pick(['', '', 'NOT ']), self.pick(STRINGS))
            if self.chance(0.2):
                s += self.pick([" ESCAPE '!'", " ESCAPE '\\'"])
            return s
        if p < 0.65:
            return '%s %sBETWEEN %s AND %s' % (left, self.pick(['', '', 'NOT ']), self.constant(), self.constant())
        if p < 0.74:
            items = ', '.join(self.constant() for _ in range(self.r.randint(1, 6)))
            return '%s %sIN (%s)' % (self.column(scope), self.pick(['', '', 'NOT ']), items)
        if simple or depth >= 6:
            return '%s = %s' % (left, self.constant())
        if p < 0.8:
            return '%s %sIN (%s)' % (self.column(scope), self.pick(['', 'NOT ']), self.query(depth + 1, scalar=True))
        if p < 0.86:
            return '%sEXISTS (%s)' % (self.pick(['', 'NOT ']), self.query(depth + 1, correlated=scope))
        if p < 0.91:
            return '%s %s %s (%s)' % (left, self.pick(COMPARISONS), self.pick(['ALL', 'SOME', 'ANY']),
                                      self.query(depth + 1, scalar=True))
        if p < 0.97:
            return '(%s)' % self.condition(scope, depth + 1)
        return 'NOT %s' % self.predicate(scope, depth + 1, simple=True)

    def condition(self, scope, depth):
        s = self.predicate(scope, depth)
        for _ in range(self.r.choice([0, 1, 1, 2])):
            s += ' %s %s' % (self.pick(['AND', 'AND', 'OR']), self.predicate(scope, depth))
        return s

    # ---- FROM ----
    def alias(self, scope):
        return self.pick(ALIASES) + ('_%d' % (len(scope) + 1) if self.chance(0.8) else '')

    def source(self, depth, scope):
        p = self.r.random()
        if p < 0.8 or depth >= 5:
            t, name = self.table_ref()
            if self.chance(0.1):
                scope.append((None, t))
                return name
            alias = self.alias(scope)
            scope.append((alias, t))
            return name + self.pick([' ', ' AS ']) + alias
        if p < 0.9:
            alias = 'dt%d' % (len(scope) + 1)
            t = self.pick(list(TABLES))
            q = self.query(depth + 1)
            if self.chance(0.15):
                scope.append((None, t))
                return '(%s)' % q
            scope.append((alias, t))
            return '(%s)%s%s' % (q, self.pick([' ', ' AS ']), alias)
        if p < 0.95:
            alias = 'fn%d' % (len(scope) + 1)
            scope.append((alias, 'orders'))
            f = '%s.fn_orders(%s)' % (self.pick(SCHEMAS), ', '.join(self.constant() for _ in range(self.r.randint(0, 2))))
            if self.chance(0.2):
                return f
            return f + self.pick([' ', ' AS ']) + alias
        inner = []
        s = '(%s)' % self.joins(depth + 1, inner)
        scope.extend(inner)
        return s

    def join_on(self, scope):
        named = [x for x in scope if x[0]] or [('src', 'orders')]
        a, ta = named[-1]
        b, tb = self.pick(named[:-1]) if len(named) > 1 else named[-1]
        s = '%s.%s = %s.%s' % (a, ident(self.pick(TABLES[ta])), b, ident(self.pick(TABLES[tb])))
        if self.chance(0.25):
            s += ' AND %s' % self.predicate(scope, 5, simple=True)
        return s

    def joins(self, depth, scope):
        s = self.source(depth, scope)
        for _ in range(self.r.choice([0, 0, 1, 1, 1, 2])):
            p = self.r.random()
            if p < 0.15:
                s += ', ' + self.source(depth, scope)
            elif p < 0.22:
                s += ' CROSS JOIN ' + self.source(depth, scope)
            elif p < 0.28:
                # Joins nested without brackets: the inner ON comes first.
                s += ' %sJOIN %s' % (self.pick(['', 'LEFT ', 'INNER ']), self.source(depth, scope))
                for _ in range(self.r.randint(1, 2)):
                    s += ' %sJOIN %s ON %s' % (self.pick(['', 'LEFT ', 'INNER ', 'FULL ']), self.source(depth, scope),
                                               self.join_on(scope))
                s += ' ON ' + self.join_on(scope)
            else:
                kind = self.pick(['', 'INNER ', 'LEFT ', 'LEFT OUTER ', 'RIGHT ', 'RIGHT OUTER ', 'FULL ',
                                  'FULL OUTER ', 'LEFT ', 'INNER '])
                s += ' %sJOIN %s ON %s' % (kind, self.source(depth, scope), self.join_on(scope))
        return s

    # ---- statements ----
    def select_item(self, scope, depth):
        p = self.r.random()
        if p < 0.05:
            named = [x[0] for x in scope if x[0]]
            return (self.pick(named) + '.*') if named else '*'
        if p < 0.06:
            return '%s.%s.*' % (self.pick(SCHEMAS), ident(self.pick(list(TABLES))))
        e = self.expr(scope, depth)
        if p < 0.1:
            return '%s = %s' % (self.pick(['total', 'label', "'Amount'", 'c1', 'count', '"Net Value"']), e)
        if self.chance(0.35):
            name = self.pick(['total', 'label', 'amount', 'item_count', 'avg_price', 'first_date', 'region_name',
                              'net_value', 'sum', 'true', 'fn', '"Order Total"', "'Total Value'", '"year"'])
            return e + self.pick([' AS ', ' AS ', ' ']) + name
        return e

    def query_block(self, depth, correlated=None, scalar=False):
        scope = []
        s = 'SELECT '
        if self.chance(0.12):
            s += self.pick(['DISTINCT ', 'ALL ', 'distinct '])
        frm = self.joins(depth, scope) if not (depth > 0 and self.chance(0.05)) else None
        full = scope + list(correlated or [])
        if scalar:
            items = [self.expr(full, depth, simple=True)]
        elif self.chance(0.04):
            items = ['*']
        else:
            items = [self.select_item(full, depth) for _ in range(self.r.randint(1, 5))]
        s += ', '.join(items)
        if frm is not None:
            s += ' FROM ' + frm
        if self.chance(0.7):
            s += ' WHERE ' + self.condition(full, depth)
        if self.chance(0.2):
            s += ' GROUP BY ' + ', '.join(self.expr(full, depth, simple=True) for _ in range(self.r.randint(1, 3)))
            if self.chance(0.5):
                s += ' HAVING %s(%s) %s %d' % (self.pick(AGGS), self.column(full), self.pick(COMPARISONS),
                                               self.r.randint(1, 500))
        elif self.chance(0.03):
            s += ' HAVING COUNT(*) > 1'
        return s

    def query(self, depth, correlated=None, scalar=False):
        s = self.query_block(depth, correlated, scalar)
        if self.chance(0.1) and not scalar:
            s = '(%s)' % s if self.chance(0.3) else s
            for _ in range(self.r.randint(1, 2)):
                op = self.pick(['UNION', 'UNION ALL', 'EXCEPT', 'INTERSECT', 'UNION', 'EXCEPT ALL', 'INTERSECT ALL'])
                nxt = self.query_block(depth, correlated)
                s += ' %s %s' % (op, '(%s)' % nxt if self.chance(0.2) else nxt)
        if depth > 0 and self.chance(0.05):
            s += self.order_by()
        return s

    def order_by(self):
        items = []
        for _ in range(self.r.randint(1, 3)):
            items.append(self.pick(['1', '2', 'total', 'order_date', 'last_name', 'city', 'ord.status',
                                    'UPPER(city)', '"Order Total"', 'count']) + self.pick(['', '', ' ASC', ' DESC']))
        return ' ORDER BY ' + ', '.join(items)

    def statement(self):
        s = self.query(0)
        if self.chance(0.35):
            s += self.order_by()
        if self.chance(0.03):
            s = s.replace(' FROM ', ' /* main /* nested */ source */ FROM ', 1)
        if self.chance(0.02):
            s = s.replace('SELECT ', 'select\t', 1)
        if self.chance(0.15):
            s += ';'
        elif self.chance(0.02):
            s += ' -- trailing comment'
        return s


# Statements from the grammar's own examples and edge cases.
EXAMPLES = [
    'SELECT FROM t',
    'SELECT a FROM',
    'SELECT a FROM t;',
    'SELECT y AS x FROM t',
    'SELECT x = y FROM t',
    'SELECT x AS y, x y, x \'y\' FROM t',
    'SELECT t.* FROM t',
    'SELECT a.b.c.* FROM a.b.c',
    'SELECT 1 FROM a.b.c.d',
    'SELECT a.b.c.d.e FROM t',
    'SELECT 1 FROM a, b CROSS JOIN c LEFT OUTER JOIN d ON x = 1',
    'SELECT 1 FROM a JOIN b JOIN c ON x = 1 ON y = 2',
    'SELECT 1 FROM (a JOIN b ON x = 1)',
    'SELECT a FROM t UNION ALL (SELECT b FROM u) ORDER BY 1',
    'SELECT "a""b" FROM "Mixed Case"',
    'SELECT count, true, false FROM t WHERE count > 1 AND true = false',
    'SELECT 1 + 2 * 3, 1 - 2 - 3, a || b FROM t',
    'SELECT - -1',
    'SELECT * FROM t WHERE x IN (SELECT a FROM t)',
    'SELECT * FROM t WHERE x IN (1, 2)',
    'SELECT * FROM t WHERE x IN ((SELECT 1))',
    'SELECT * FROM t WHERE x > ALL (SELECT a FROM t) OR x = SOME (SELECT a FROM t) OR x < ANY (SELECT a FROM t)',
    'SELECT COUNT(*), COUNT(DISTINCT a), SUM(), fn_x(DISTINCT a), other(*) FROM t',
    'SELECT SUBSTRING(a FROM 2 FOR 3), SUBSTRING(a, 2, 3) FROM t',
    'SELECT CURRENT_DATE, CURRENT_DATE() FROM t',
    'SELECT ?, ?1, :name, :1 FROM t',
    "SELECT {d '2001-01-31'}, {ts '2001-01-31 10:00:00'}, {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} FROM t",
    "SELECT {?= call p(1)}, {call p}, {fn ucase(a)} FROM t",
    'SELECT EXTRACT(TIMEZONE_HOUR FROM a) FROM t',
    'SELECT CAST(a AS DECIMAL(10, 2)), CAST(a AS NATIONAL CHARACTER VARYING(20)), CAST(a AS FLOAT(5)) FROM t',
    'SELECT CAST(a AS TIMESTAMP(3) WITH TIME ZONE), CAST(a AS INTERVAL DAY(2) TO SECOND(3)) FROM t',
    'SELECT CAST(a AS INTERVAL SECOND(2, 3)), CAST(a AS s.t) FROM t',
    "SELECT CASE a WHEN 1 THEN 'x' ELSE 'y' END, CASE WHEN a > 1 THEN 'x' END FROM t",
    'SELECT a FROM t WHERE NOT a = 1',
    'SELECT Select_1 FROM t',
    "SELECT 'it''s' FROM t",
    'SELECT 1., .5, 1e10, 1.5e-3, 0x1F FROM t',
    'SELECT x.* FROM x',
    'SELECT a/b, a - b FROM t',
    'SELECT a FROM t /* a /* b */ c */',
    'SELECT a FROM t -- x',
    'SELECT a FROM t WHERE a = 1',
    'SELECT',
    'SELECT ALL a FROM t',
    'SELECT DISTINCT a FROM t',
    'SELECT a FROM t GROUP BY a HAVING COUNT(*) > 1',
    'SELECT a FROM t ORDER BY a DESC, b ASC, c',
    'SELECT * FROM t WHERE a LIKE \'x!%\' ESCAPE \'!\' AND b NOT LIKE \'y%\'',
    'SELECT * FROM t WHERE a BETWEEN 1 AND 2 AND b NOT BETWEEN 3 AND 4',
    'SELECT * FROM t WHERE a IS NULL OR b IS NOT NULL',
    'SELECT * FROM t WHERE EXISTS (SELECT 1 FROM u) AND NOT EXISTS (SELECT 2 FROM v)',
    'SELECT * FROM t WHERE a !> 1 AND b !< 2 AND c != 3 AND d <> 4 AND e <= 5 AND f >= 6',
    'SELECT ~ a, + b, - c FROM t',
    'SELECT a % b FROM t',
    "SELECT DATE '2024-01-01', TIME '10:00:00', TIMESTAMP '2024-01-01 10:00:00' FROM t",
    'SELECT CURRENT_TIME, CURRENT_TIMESTAMP, CURRENT_USER, SESSION_USER, SYSTEM_USER, NULL FROM t',
    "SELECT POSITION('a', b), CHAR_LENGTH(a), CHARACTER_LENGTH(a), OCTET_LENGTH(a), BIT_LENGTH(a) FROM t",
    'SELECT UPPER(a), LOWER(a), CONVERT(a, b), TRANSLATE(a, b, c), TRIM(a), NULLIF(a, b), COALESCE(a, b, c) FROM t',
    'SELECT CURRENT_TIME(), CURRENT_TIMESTAMP(), EXTRACT(YEAR FROM a), EXTRACT(SECOND FROM a) FROM t',
    'SELECT EXTRACT(a), EXTRACT(1, 2) FROM t',
    'SELECT t, d, ts, guid, call, fn FROM t AS t',
    'SELECT avg.min FROM max AS avg',
    'SELECT f() FROM s.f() AS x, g(1, 2) y, h()',
    'SELECT 1 FROM (SELECT 1) AS x, (SELECT 2) y, (SELECT 3)',
    'SELECT 1 FROM ((SELECT 1) AS x CROSS JOIN y)',
    'SELECT 1 INTERSECT SELECT 2 EXCEPT ALL SELECT 3 UNION SELECT 4',
    '((SELECT 1) UNION (SELECT 2)) EXCEPT SELECT 3',
    'SELECT (SELECT 1 ORDER BY 1) FROM t',
    'SELECT a FROM t WHERE (((a = 1)))',
    'SELECT ((a + 1)) FROM t',
    'SELECT CAST(a AS INT), CAST(a AS INTEGER), CAST(a AS SMALLINT), CAST(a AS REAL), CAST(a AS DATE) FROM t',
    'SELECT CAST(a AS VARCHAR(10)), CAST(a AS NCHAR VARYING(3)), CAST(a AS BIT VARYING(2)), CAST(a AS DEC) FROM t',
    'SELECT CAST(a AS TIME(2)), CAST(a AS INTERVAL YEAR(2) TO MONTH), CAST(a AS INTERVAL HOUR TO SECOND(1)) FROM t',
    'SELECT "end-exec", "#", "select" FROM "from"',
    'SELECT é, naïve, x$y, _u FROM t',
]


depth = corpuskit.depth


def must_accept(s, criteria=False):
    corpuskit.must_accept(grammar.error_at, s, criteria)


# ---- near-misses ----
FAULT = '\u00a6'  # marks where the parse must fail in the fixed list; removed when written

FIXED_MISSES = [
    'SELECT 1;¦;',
    # Tokens the scanner flags as incomplete match no terminal.
    'SELECT a ¦| b FROM t',
    'SELECT a FROM t WHERE a ¦! b',
    'SELECT ¦1e+ FROM t',
    "SELECT a FROM t WHERE b = ¦'x",
    'SELECT CASE WHEN a = 1 THEN 1 ¦END-1 FROM t',
    'SELECT a, ¦FROM t',
    'SELECT a FROM x WHERE¦',
    'SELECT a FROM t WHERE ¦> 5',
    'SELECT a FROM t WHERE a = TRUE AND ¦= 1',
    'SELECT a FROM t JOIN u¦',
    'SELECT a FROM t JOIN u ¦USING (a)',
    'SELECT a FROM t ¦NATURAL JOIN u ON 1 = 1',
    'SELECT a FROM t ORDER BY¦',
    'SELECT a FROM t GROUP ¦a',
    'SELECT CAST(a AS VARCHAR(¦x)) FROM t',
    'SELECT CAST(a ¦) FROM t',
    'SELECT a FROM t WHERE a IN (¦)',
    'SELECT a FROM t WHERE a BETWEEN 1¦',
    'SELECT COUNT(*¦, a) FROM t',
    'SELECT 1 UNION¦',
    'SELECT 1 UNION ALL¦',
    'SELECT a FROM t t2 ¦t3',
    'SELECT a FROM t WHERE NOT¦',
    'SELECT a ¦# b FROM t',
    'SELECT a FROM t WHERE a = ALL (¦1, 2)',
    'SELECT CASE WHEN a ¦THEN b END FROM t',
    'SELECT CASE ¦END FROM t',
    'SELECT {?= CALL¦} FROM t',
    "SELECT {¦x '1'} FROM t",
    "SELECT {d ¦1} FROM t",
    'SELECT a ¦! b FROM t',
    'SELECT a FROM t WHERE a IS ¦TRUE',
    'SELECT a FROM t WHERE a IS NOT ¦UNKNOWN',
    'SELECT a FROM (SELECT 1) x ¦(b)',
    'SELECT a FROM (a JOIN b ON 1 = 1) ¦x',
    'SELECT a FROM (a JOIN b ON 1 = 1) ¦AS x',
    'SELECT a FROM (SELECT 1¦;) x',
    'SELECT x = y ¦AS z FROM t',
    'SELECT a FROM a.b.c.d¦.e',
    'SELECT a.b.c.d.e.f ¦FROM t',
    'SELECT ¦value FROM t',
    'SELECT a FROM ¦user',
    'SELECT a FROM t AS ¦date',
    'SELECT a FROM t WHERE a ¦OVERLAPS b',
    'SELECT a FROM t LIMIT ¦10',
    'SELECT a FROM t ORDER BY a ¦NULLS FIRST',
    'SELECT a FROM t ORDER BY a ASC ¦DESC',
    'SELECT a¦::int FROM t',
    'SELECT a¦[1] FROM t',
    "SELECT a FROM t WHERE a = E¦'x'",
    'SELECT CAST(a AS INTERVAL SECOND(3, 2) ¦TO MINUTE) FROM t',
    'SELECT CAST(a AS INTERVAL ¦TO MINUTE) FROM t',
    'SELECT CAST(a AS TIME WITH ¦LOCAL TIME ZONE) FROM t',
    'SELECT CAST(a AS CHAR ¦PRECISION) FROM t',
    'SELECT CAST(a AS DECIMAL(10, 2¦, 3)) FROM t',
    'SELECT CAST(a AS FLOAT(2¦, 1)) FROM t',
    'SELECT EXTRACT(WEEK ¦FROM a) FROM t',
    'SELECT EXTRACT(YEAR ¦, a) FROM t',
    'SELECT SUBSTRING(a FROM 1 FOR 2 ¦FOR 3) FROM t',
    'SELECT POSITION(a ¦IN b) FROM t',
    'SELECT TRIM(¦LEADING a) FROM t',
    'SELECT a FROM t WHERE a LIKE b ESCAPE¦',
    'SELECT a FROM t WHERE a NOT ¦NULL',
    'SELECT a FROM t WHERE a = ¦= 1',
    'SELECT a FROM t WHERE EXISTS ¦a',
    'SELECT a FROM t WHERE a ¦EXISTS (SELECT 1)',
    'SELECT a FROM t HAVING¦',
    'SELECT a FROM t WHERE (a = 1¦',
    'SELECT (a + 1 ¦FROM t',
    'SELECT ?¦? FROM t',
    'SELECT :¦? FROM t',
    'SELECT DATE ¦1 FROM t',
    'SELECT ¦INTERVAL \'1\' DAY FROM t',
    'SELECT TRUE ¦IS NULL',
    'SELECT a FROM t CROSS JOIN u ¦ON 1 = 1',
    'SELECT a FROM t, u ¦ON 1 = 1',
    'SELECT a FROM t LEFT ¦INNER JOIN u ON 1 = 1',
    'SELECT a FROM t FULL OUTER ¦OUTER JOIN u ON 1 = 1',
    'SELECT ALL ¦DISTINCT a FROM t',
    'SELECT a FROM t WHERE a > SOME ¦1',
    'SELECT 1 FROM t ¦WITH x',
    '¦WITH x AS (SELECT 1) SELECT * FROM x',
    'SELECT a FROM t WHERE ¦AND a = 1',
    'SELECT 1 FROM t WHERE a = 1;¦;',
    'SELECT 1 ¦END-EXEC',
    'SELECT a. ¦* FROM t',
    'SELECT a FROM t WHERE a IN (SELECT 1¦;)',
]


def fixed_misses():
    out = []
    for s in FIXED_MISSES:
        i = s.index(FAULT)
        stmt = s.replace(FAULT, '')
        out.append((1, i + 1, stmt))
    return out


def mutations(s, r):
    """Near-misses made from an accepted statement: (statement, column). The
    column is that of the fault put in; None when the mutation does not apply."""
    toks = [t for t in grammar.scan(s) if t[0] != ';']
    if s.endswith(';'):
        s = s[:-1]
    if len(toks) < 3:
        return None
    kind = r.randrange(9)
    if kind == 0:
        # A character that starts no token.
        t = toks[r.randrange(1, len(toks))]
        col = t[3]
        c = r.choice('#&@[\\]^`')
        return s[:col - 1] + c + ' ' + s[col - 1:], col
    if kind == 1:
        # Cut after a token that needs a continuation: the end of the text fails.
        cut = [t for t in toks if t[0] in ('where', 'and', 'or', 'on', 'by', '(', ',', '=', '+', '*', 'having',
                                           'join', 'between', 'like', 'in', 'not', 'case', 'when', 'then',
                                           'union', 'cast', 'as')]
        if not cut:
            return None
        t = r.choice(cut)
        stmt = s[:t[3] - 1 + len(t[1])].rstrip()
        return stmt, len(stmt) + 1
    if kind == 2:
        # A clause keyword doubled.
        cand = [t for t in toks if t[0] in ('where', 'from', 'select', 'having', 'on', 'join')]
        if not cand:
            return None
        t = r.choice(cand)
        col = t[3] + len(t[1]) + 1
        return s[:col - 1] + t[1] + ' ' + s[col - 1:], col
    if kind == 3:
        # An operator doubled or a comma doubled.
        cand = [t for t in toks if t[0] in ('=', '<>', '<', '>', '<=', '>=', '*', '/', '%', ',', '||')]
        if not cand:
            return None
        t = r.choice(cand)
        col = t[3] + len(t[1]) + 1
        fault = r.choice([',', '*', '/', '%', '=', '<>', '||', ')']) if t[0] != ',' else r.choice([',', ')', '='])
        return s[:col - 1] + fault + ' ' + s[col - 1:], col
    if kind == 4:
        # A keyword the grammar never accepts in place of an identifier or before a source.
        cand = [t for t in toks if t[0] == '_NonQuotedIdentifier']
        if not cand:
            return None
        t = r.choice(cand)
        kw = r.choice(['value', 'user', 'date', 'year', 'level', 'names', 'zone', 'size', 'section', 'public',
                       'first', 'key', 'no', 'only', 'read', 'space', 'work'])
        return s[:t[3] - 1] + kw + s[t[3] - 1 + len(t[1]):], t[3]
    if kind == 5:
        # A feature outside SQL-92's grammar after the statement.
        tail = r.choice(['LIMIT 10', 'FETCH FIRST 5 ROWS ONLY', 'FOR UPDATE', 'OFFSET 5', 'WINDOW w AS (x)'])
        col = len(s) + 2
        return s + ' ' + tail, col
    if kind == 6:
        # An IS test the grammar does not have.
        cand = [t for t in toks if t[0] == 'is']
        if not cand:
            return None
        t = cand[0]
        j = toks.index(t)
        nxt = toks[j + 1]
        if nxt[0] == 'not':
            nxt = toks[j + 2]
        return s[:nxt[3] - 1] + r.choice(['TRUE', 'FALSE', 'UNKNOWN', 'DISTINCT FROM 1']) + s[nxt[3] - 1 + len(nxt[1]):], \
            nxt[3]
    if kind == 7:
        # A cast in the PostgreSQL way after a column.
        cand = [t for t in toks if t[0] == '_NonQuotedIdentifier']
        if not cand:
            return None
        t = r.choice(cand)
        col = t[3] + len(t[1])
        return s[:col - 1] + '::int' + s[col - 1:], col + 1
    # A join with USING instead of ON.
    cand = [t for t in toks if t[0] == 'on']
    if not cand:
        return None
    t = r.choice(cand)
    return s[:t[3] - 1] + 'USING (x)' + s[t[3] - 1 + 2:], t[3]


def near_misses(accepted, r):
    out = []
    seen = set()
    mismatched = 0
    for line, col, stmt in fixed_misses():
        got = grammar.error_at(stmt)
        if got != (line, col):
            raise SystemExit('fixed near-miss %r: expected %d:%d, grammar fails at %s' % (stmt, line, col, got))
        seen.add(stmt)
        out.append((line, col, stmt))
    while len(out) < 420:
        m = mutations(r.choice(accepted), r)
        if not m or m[0] in seen:
            continue
        stmt, col = m
        seen.add(stmt)
        if grammar.error_at(stmt) != (1, col):
            mismatched += 1  # the fault happens to be a valid continuation there
            continue
        out.append((1, col, stmt))
    return out, mismatched


CRITERIA = [
    '> 5', '= 10', '<> 3', '!= 4', '<= 2', '!> 9', '< 1', '>= 0', '!< 7', '= -1',
    'IS NULL', 'IS NOT NULL', "LIKE 'a%'", "NOT LIKE 'a%'", "LIKE 'x!%' ESCAPE '!'",
    'BETWEEN 1 AND 2', 'NOT BETWEEN 1 AND 2', 'IN (1, 2)', 'NOT IN (1, 2)', 'IN (SELECT a FROM t)',
    'NOT IN (SELECT a FROM t WHERE b > 0)', '= TRUE', '= FALSE', '> 5 AND < 10', '< 0 OR > 100', 'a = TRUE',
    'a = FALSE', '> ALL (SELECT b FROM u)', '= SOME (SELECT b FROM u)', '< ANY (SELECT b FROM u)',
    "= 'Shipped' OR = 'Pending'", 'IS NOT NULL AND <> 0', '(> 5) AND (< 10)', 'NOT > 5', 'NOT a = 1',
    '> CURRENT_DATE', "BETWEEN {d '2024-01-01'} AND {d '2024-12-31'}", 'x > 1', "= DATE '2024-01-01'",
    '> (SELECT AVG(x) FROM t)', 'EXISTS (SELECT 1 FROM t)', 'NOT EXISTS (SELECT 1)', '>= :limit',
    '= ?', 'IS NULL OR = 0', '< 10 AND > 1 AND <> 5', "NOT LIKE '%x%' AND IS NOT NULL", "LIKE UPPER('a%')",
    '> 1 + 2 * 3', 'BETWEEN -1 AND +1', 'IN (1)', 'IN (\'a\', \'b\', \'c\')', '= COUNT', '= true',
    'IS NULL AND (= 1 OR = 2)', 'NOT (= 1)', 'NOT NOT > 1',
]


def main():
    os.chdir(HERE)
    statements = []
    seen = set()
    for s in EXAMPLES:
        must_accept(s)
        seen.add(s)
        statements.append(s)
    corpuskit.grow_checked(statements, seen, lambda i: Gen(2000 + i).statement(),
                           corpuskit.at_least(1800, 600_000), grammar.error_at,
                           skip=lambda s: depth(s) > 10)
    misses, mismatched = near_misses(statements[len(EXAMPLES):], random.Random(92))
    print('near-misses: %d mutations dropped (fault was a valid continuation)' % mismatched, file=sys.stderr)
    for c in CRITERIA:
        must_accept(c, criteria=True)
    portable = typed_statements(random.Random(1992), 450)
    for s in portable:
        must_accept(s)
    # The portable statements belong to the accepted ones as well.
    corpuskit.write_lines('accepted.sql', statements + [s for s in portable if s not in seen])
    corpuskit.write_lines('near-misses.sql', ['%d:%d\t%s' % m for m in misses])
    corpuskit.write_lines('criteria.sql', CRITERIA)
    corpuskit.write_lines('portable.sql', portable)
    corpuskit.write_text('fixture.sql', fixture_sql())
    print('accepted %d, near-misses %d, criteria %d, portable %d' % (
        len(statements) + len([s for s in portable if s not in seen]), len(misses), len(CRITERIA), len(portable)),
        file=sys.stderr)


if __name__ == '__main__':
    main()
