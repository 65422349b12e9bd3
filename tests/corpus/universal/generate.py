#!/usr/bin/env python3
"""Writes the universal dialect's test corpus (deterministic; run it again after
changing it and commit the files it writes):

  accepted.sql     SELECT statements the universal grammar accepts
  postgresql.sql   the part of accepted.sql that PostgreSQL accepts as well
  near-misses.sql  statements close to accepted ones that must fail
  criteria.sql     column criteria, parsed as logical expressions whose left
                   operand may be left out

One statement per line, UTF-8.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

TABLES = {
    'orders': ['order_id', 'customer_id', 'order_date', 'status', 'total_amount', 'ship_city', 'discount'],
    'customers': ['customer_id', 'company_name', 'contact_name', 'country', 'city', 'credit_limit', 'region'],
    'products': ['product_id', 'product_name', 'category_id', 'unit_price', 'units_in_stock', 'supplier_id'],
    'order_items': ['order_id', 'product_id', 'quantity', 'unit_price', 'line_discount'],
    'employees': ['employee_id', 'last_name', 'first_name', 'hire_date', 'salary', 'manager_id', 'department_id'],
    'departments': ['department_id', 'department_name', 'location_id', 'budget'],
    'suppliers': ['supplier_id', 'supplier_name', 'country', 'phone_number'],
    'categories': ['category_id', 'category_name', 'description'],
    'invoices': ['invoice_id', 'order_id', 'invoice_date', 'amount_due', 'paid_amount'],
    'shipments': ['shipment_id', 'order_id', 'shipped_date', 'carrier_name', 'freight_cost'],
}
SCHEMAS = ['sales', 'hr', 'inventory', 'billing']
ALIASES = ['ord', 'cust', 'prod', 'item', 'emp', 'dept', 'supp', 'categ', 'invc', 'ship', 'src', 'tgt', 'subq', 'aggr']
STRINGS = ["'Shipped'", "'Pending'", "'Cancelled'", "'Germany'", "'United States'", "'North'", "'Acme Corp'",
           "'it''s overdue'", "'A%'", "'%ltd%'", "'2024-01-31'", "'Express'", "'n/a'"]
FUNCS = ['lower', 'upper', 'coalesce', 'nullif', 'round', 'abs', 'length', 'concat', 'str_replace', 'date_trunc']
AGGS = ['SUM', 'AVG', 'MIN', 'MAX', 'COUNT']
BUILTINS = ['AVG', 'COUNT', 'MAX', 'MIN', 'SUM', 'POSITION', 'CHAR_LENGTH', 'CHARACTER_LENGTH', 'OCTET_LENGTH',
            'BIT_LENGTH', 'EXTRACT', 'SUBSTRING', 'UPPER', 'LOWER', 'CONVERT', 'TRANSLATE', 'TRIM', 'LEFT', 'RIGHT',
            'CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP', 'DAY', 'HOUR', 'MICROSECOND', 'MINUTE', 'MONTH',
            'SECOND', 'YEAR', 'NULLIF', 'COALESCE']
PG_BUILTINS = ['AVG', 'COUNT', 'MAX', 'MIN', 'SUM', 'CHAR_LENGTH', 'CHARACTER_LENGTH', 'OCTET_LENGTH', 'UPPER',
               'LOWER', 'LEFT', 'RIGHT', 'NULLIF', 'COALESCE']
KW_NAMES = ['TRUE', 'FALSE', 'T', 'D', 'TS', 'GUID', 'CALL', 'FN']
TYPES_PG = ['INTEGER', 'INT', 'SMALLINT', 'REAL', 'DOUBLE PRECISION', 'DATE', 'VARCHAR(40)', 'CHAR(3)',
            'CHARACTER VARYING(20)', 'NUMERIC(12, 2)', 'DECIMAL(10)', 'DEC', 'NUMERIC', 'FLOAT(24)', 'TIME',
            'TIMESTAMP', 'TIMESTAMP(3) WITH TIME ZONE', 'TIME WITH TIME ZONE', 'BIT VARYING(8)', 'BIT(4)',
            'NATIONAL CHARACTER VARYING(30)', 'NATIONAL CHAR(2)', 'NCHAR VARYING(12)', 'NCHAR(5)',
            'INTERVAL DAY TO SECOND', 'INTERVAL YEAR TO MONTH', 'INTERVAL HOUR TO MINUTE', 'INTERVAL SECOND(3)',
            'INTERVAL MONTH', 'INTERVAL MINUTE', 'CHARACTER', 'FLOAT']
TYPES_UNI = ['INTERVAL DAY(2) TO SECOND(3)', 'INTERVAL SECOND(3, 2)', 'INTERVAL HOUR(2) TO MINUTE', 'INTERVAL YEAR(4)', 'INTERVAL HOUR(2) TO SECOND', 'INTERVAL DAY(3)',
             'INTERVAL MINUTE TO HOUR', 'dbo.money_type', 'udt', 'TIME(0)', 'CHAR VARYING']


class Gen(corpuskit.Picker):
    def __init__(self, seed, pg):
        super().__init__(seed)
        self.pg = pg

    # ---- names ----
    def ident(self, name):
        if not self.pg and self.chance(0.04):
            return self.pick(['[%s]', '"%s"', '`%s`']) % name
        if self.pg and self.chance(0.03):
            return '"%s"' % name
        return name

    def table_ref(self):
        t = self.pick(list(TABLES))
        name = self.ident(t)
        p = self.r.random()
        if p < 0.25:
            name = self.pick(SCHEMAS) + '.' + name
        elif p < 0.28 and not self.pg:
            name = 'erp.' + self.pick(SCHEMAS) + '.' + name
        elif p < 0.29 and not self.pg:
            name = 'srv1.erp.' + self.pick(SCHEMAS) + '.' + name
        return t, name

    def column(self, scope):
        alias, table = self.pick(scope) if scope else (None, self.pick(list(TABLES)))
        col = self.ident(self.pick(TABLES[table]))
        if alias and self.chance(0.45):
            return alias + '.' + col
        if not self.pg and self.chance(0.01):
            return 'srv1.erp.%s.%s.%s' % (self.pick(SCHEMAS), table, col)
        if self.chance(0.01):
            return '%s.%s.%s' % (self.pick(SCHEMAS), table, col)
        if not self.pg and self.chance(0.015):
            return 'erp.%s.%s.%s' % (self.pick(SCHEMAS), table, col)
        if self.chance(0.02):
            return '%s.%s' % (table, col)
        return col

    # ---- expressions ----
    def constant(self):
        p = self.r.random()
        if p < 0.35:
            return str(self.r.choice([0, 1, 2, 5, 10, 12, 100, 250, 1000, 2024, 99999]))
        if p < 0.5:
            return self.pick(['0.5', '1.25', '19.99', '.75', '3.', '1e3', '2.5E-2', '100.00'])
        if p < 0.8:
            return self.pick(STRINGS)
        if p < 0.85:
            return 'NULL'
        if not self.pg and p < 0.88:
            return self.pick(['0x1F', '0XFF00', '0xdeadbeef'])
        return self.pick(['CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP', 'CURRENT_USER', 'SESSION_USER',
                          'SYSTEM_USER'] if not self.pg else ['CURRENT_DATE', 'CURRENT_TIMESTAMP', 'CURRENT_USER'])

    def func(self, scope, depth):
        p = self.r.random()
        if p < 0.35:
            agg = self.pick(AGGS)
            if agg == 'COUNT' and self.chance(0.4):
                return 'COUNT(*)'
            mode = self.pick(['', '', '', 'DISTINCT ', 'ALL '])
            return '%s(%s%s)' % (agg, mode, self.expr(scope, depth + 1, simple=True))
        if p < 0.6:
            name = self.pick(BUILTINS if not self.pg else PG_BUILTINS)
            if name in ('CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP') and self.chance(0.5):
                return name + '()'
            args = [self.expr(scope, depth + 1, simple=True) for _ in range(self.r.randint(1, 2))]
            if name in ('LEFT', 'RIGHT', 'NULLIF', 'COALESCE', 'POSITION', 'CONVERT', 'TRANSLATE'):
                args = [self.expr(scope, depth + 1, simple=True), self.expr(scope, depth + 1, simple=True)]
            if name in ('UPPER', 'LOWER', 'CHAR_LENGTH', 'CHARACTER_LENGTH', 'OCTET_LENGTH', 'BIT_LENGTH', 'TRIM'):
                args = args[:1]
            return '%s(%s)' % (name, ', '.join(args))
        if p < 0.7 and not self.pg:
            # A condition as the first parameter.
            return 'iif(%s, %s, %s)' % (self.predicate(scope, depth + 1, simple=True), self.expr(scope, depth + 1, True),
                                         self.expr(scope, depth + 1, True))
        if p < 0.75:
            return '%s.%s(%s)' % (self.pick(SCHEMAS), self.pick(['fn_tax', 'fn_rate', 'fx_convert']),
                                  self.expr(scope, depth + 1, simple=True))
        if p < 0.78:
            return self.pick(['now()', 'random()', 'pi()'])
        if p < 0.85:
            s = 'SUBSTRING(%s FROM %d' % (self.column(scope), self.r.randint(1, 5))
            if self.chance(0.6):
                s += ' FOR %d' % self.r.randint(2, 9)
            return s + ')'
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

    def cast(self, scope, depth):
        types = TYPES_PG + ([] if self.pg else TYPES_UNI)
        return 'CAST(%s AS %s)' % (self.expr(scope, depth + 1, simple=True), self.pick(types))

    def odbc(self, scope, depth):
        p = self.r.random()
        if p < 0.4:
            kind = self.pick(['d', 't', 'ts', 'D', 'TS'])
            lit = {"d": "'2024-03-15'", "t": "'12:30:00'", "ts": "'2024-03-15 12:30:00'"}[kind.lower()]
            return '{%s %s}' % (kind, lit)
        if p < 0.55:
            return "{guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'}"
        if p < 0.8:
            return '{fn %s(%s)}' % (self.pick(['ucase', 'lcase', 'ltrim', 'LEFT']), self.column(scope))
        pre = '?= ' if self.chance(0.5) else ''
        target = self.pick(['sp_refresh', 'sp_rate(%d)' % self.r.randint(1, 9)])
        return '{%sCALL %s}' % (pre, target)

    def param(self):
        return self.pick(['?', '?1', '?2', ':customer_id', ':3', '@start_date', '@2', ':p_region'])

    def term(self, scope, depth, simple=False):
        p = self.r.random()
        if p < 0.45:
            return self.column(scope)
        if p < 0.68:
            return self.constant()
        if p < 0.8:
            return self.func(scope, depth)
        if depth >= 7 or simple and p < 0.9:
            return self.column(scope)
        if p < 0.85:
            return '(%s)' % self.expr(scope, depth + 1)
        if p < 0.89:
            return self.case(scope, depth)
        if p < 0.92:
            return self.cast(scope, depth)
        if p < 0.95:
            return '(%s)' % self.query(depth + 1, scalar=True)
        if not self.pg and p < 0.975:
            return self.odbc(scope, depth)
        if not self.pg:
            return self.param()
        return self.column(scope)

    def expr(self, scope, depth, simple=False):
        s = self.term(scope, depth, simple)
        if self.chance(0.04):
            s = self.pick(['-', '+', '~ ', '- ']) + s
        n = 0 if simple and self.chance(0.6) else self.r.choice([0, 0, 0, 1, 1, 2])
        for _ in range(n):
            op = self.pick(['+', '-', '*', '/', '||', '%', '+', '*'])
            s += ' %s %s' % (op, self.term(scope, depth, simple=True))
        return s

    # ---- conditions ----
    def predicate(self, scope, depth, simple=False):
        p = self.r.random()
        left = self.expr(scope, depth, simple=True)
        ops = ['=', '<>', '!=', '<', '<=', '>', '>='] + ([] if self.pg else ['!<', '!>'])
        if p < 0.45:
            return '%s %s %s' % (left, self.pick(ops), self.expr(scope, depth, simple=True))
        if p < 0.53:
            return '%s IS %sNULL' % (left, self.pick(['', 'NOT ']))
        if p < 0.61:
            s = '%s %sLIKE %s' % (self.column(scope), self.pick(['', '', 'NOT ']), self.pick(STRINGS))
            if self.chance(0.15):
                s += " ESCAPE '!'"
            return s
        if p < 0.68:
            return '%s %sBETWEEN %s AND %s' % (left, self.pick(['', '', 'NOT ']), self.constant(), self.constant())
        if p < 0.77:
            items = ', '.join(self.constant() for _ in range(self.r.randint(1, 6)))
            return '%s %sIN (%s)' % (self.column(scope), self.pick(['', '', 'NOT ']), items)
        if simple or depth >= 7:
            return '%s = %s' % (left, self.constant())
        if p < 0.83:
            return '%s %sIN (%s)' % (self.column(scope), self.pick(['', 'NOT ']), self.query(depth + 1, scalar=True))
        if p < 0.88:
            return '%sEXISTS (%s)' % (self.pick(['', 'NOT ']), self.query(depth + 1, correlated=scope))
        if p < 0.92:
            return '%s %s %s (%s)' % (left, self.pick(ops), self.pick(['ALL', 'SOME', 'ANY']),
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
    def source(self, depth, scope):
        p = self.r.random()
        if p < 0.82 or depth >= 6:
            t, name = self.table_ref()
            alias = self.pick(ALIASES) + '_' + str(len(scope) + 1)
            scope.append((alias, t))
            return name + self.pick([' ', ' AS ']) + alias if self.chance(0.9) or self.pg else name
        if p < 0.92:
            alias = 'dt%d' % (len(scope) + 1)
            t = self.pick(list(TABLES))
            q = self.query(depth + 1, table=t)
            scope.append((alias, t))
            if not self.pg and self.chance(0.1):
                return '(%s)' % q
            return '(%s)%s%s' % (q, self.pick([' ', ' AS ']), alias)
        if p < 0.96:
            alias = 'fn%d' % (len(scope) + 1)
            scope.append((alias, 'orders'))
            f = '%s.fn_orders(%s)' % (self.pick(SCHEMAS), ', '.join(self.constant() for _ in range(self.r.randint(0, 2))))
            if not self.pg and self.chance(0.2):
                return f
            return f + self.pick([' ', ' AS ']) + alias
        inner = []
        s = '(%s)' % self.joins(depth + 1, inner)
        scope.extend(inner)
        return s

    def join_on(self, scope):
        a, ta = scope[-1]
        b, tb = self.pick(scope[:-1]) if len(scope) > 1 else scope[-1]
        col = self.pick(TABLES[ta])
        s = '%s.%s = %s.%s' % (a, col, b, self.pick(TABLES[tb]))
        if self.chance(0.25):
            s += ' AND %s' % self.predicate(scope, 5, simple=True)
        return s

    def joins(self, depth, scope):
        s = self.source(depth, scope)
        for _ in range(self.r.choice([0, 0, 1, 1, 1, 2])):
            p = self.r.random()
            if p < 0.15:
                s += ', ' + self.source(depth, scope)
            elif p < 0.2:
                s += ' CROSS JOIN ' + self.source(depth, scope)
            elif p < 0.25 and not self.pg:
                # Joins nested without brackets: the inner ON comes first.
                s += ' JOIN %s' % self.source(depth, scope)
                inner_on = []
                for _ in range(self.r.randint(1, 2)):
                    s += ' %sJOIN %s ON %s' % (self.pick(['', 'LEFT ', 'INNER ']), self.source(depth, scope),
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
            return self.pick(scope)[0] + '.*' if scope else '*'
        e = self.expr(scope, depth)
        if p < 0.1 and not self.pg:
            return '%s = %s' % (self.pick(['total', 'label', "'Amount'", 'c1']), e)
        if self.chance(0.35):
            name = self.pick(['total', 'label', 'amount', 'item_count', 'avg_price', 'first_date', 'region_name',
                              'net_value'])
            if not self.pg and self.chance(0.08):
                name = self.pick(KW_NAMES + ["'Total Value'"])
            return e + self.pick([' AS ', ' AS ', ' ']) + name
        return e

    def query_block(self, depth, correlated=None, table=None, scalar=False):
        scope = []
        s = 'SELECT '
        if self.chance(0.12):
            s += self.pick(['DISTINCT ', 'ALL '])
        frm = self.joins(depth, scope) if not (depth > 0 and self.chance(0.05)) else None
        outer = list(correlated or [])
        full = scope + outer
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
            s += ' GROUP BY ' + ', '.join(self.column(full) for _ in range(self.r.randint(1, 3)))
            if self.chance(0.5):
                s += ' HAVING %s(%s) > %d' % (self.pick(AGGS), self.column(full), self.r.randint(1, 500))
        return s

    def query(self, depth, correlated=None, table=None, scalar=False):
        s = self.query_block(depth, correlated, table, scalar)
        if self.chance(0.08) and not scalar:
            s = '(%s)' % s if self.chance(0.3) else s
            for _ in range(self.r.randint(1, 2)):
                op = self.pick(['UNION', 'UNION ALL', 'EXCEPT', 'INTERSECT', 'UNION', 'EXCEPT ALL'])
                nxt = self.query_block(depth, correlated)
                s += ' %s %s' % (op, '(%s)' % nxt if self.chance(0.2) else nxt)
        return s

    def order_by(self):
        items = []
        for _ in range(self.r.randint(1, 3)):
            items.append(self.pick(['1', '2', 'total', 'order_date', 'last_name', 'city']) +
                         self.pick(['', '', ' ASC', ' DESC']))
        return ' ORDER BY ' + ', '.join(items)

    def statement(self):
        s = self.query(0)
        if self.chance(0.35):
            s += self.order_by()
        if self.chance(0.04):
            s = s.replace(' FROM ', ' /* main source */ FROM ', 1)
        if self.chance(0.2):
            s += ';'
        return s


def fixed_statements():
    """Forms a random mix reaches rarely; kept so every decision is exercised."""
    return [
        'SELECT',
        'SELECT 1 FROM',
        'SELECT FROM orders',
        'SELECT ALL order_id FROM orders',
        'SELECT a.b.c.d.* FROM a.b.c.d',
        'SELECT x = a + 1 FROM t',
        "SELECT a AS 'b', c 'd' FROM t",
        "SELECT 'Label' = status FROM orders",
        'SELECT 1 FROM a JOIN b JOIN c ON c.x = b.x JOIN d ON d.y = c.y ON b.y = a.y',
        'SELECT 1 FROM a JOIN b, c ON c.x = a.x',
        'SELECT 1 FROM ((SELECT 1 AS one) AS x CROSS JOIN y)',
        'SELECT 1 FROM (SELECT 2) AS q, (orders) ',
        'SELECT f() FROM dbo.fn_list() AS f',
        'SELECT f(DISTINCT a), g(ALL b) FROM t',
        'SELECT "quoted name", [bracket]]name], `back` FROM t',
        'SELECT true, false, t, d, ts, guid, call, fn, order_id, total_amount + 1, status, ship_city FROM t AS fn WHERE fn.order_id > 100',
        'SELECT * FROM t WHERE x IN (1) AND y NOT IN (SELECT z FROM u) AND w IN (1, 2, 3)',
        "SELECT * FROM t WHERE a LIKE 'x!%' ESCAPE '!' AND b NOT LIKE 'y' AND c NOT BETWEEN 1 AND 2",
        'SELECT * FROM t WHERE a !> 1 AND b !< 2 AND c != 3 AND d <> 4 AND NOT e = 5',
        'SELECT * FROM t WHERE a > ALL (SELECT b FROM u) OR a = SOME (SELECT b FROM u) OR a < ANY (SELECT b FROM u)',
        'SELECT * FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.uid = t.uid) AND NOT EXISTS (SELECT 2)',
        'SELECT ?, ?3, :cname, :4, @p, @5 FROM t',
        "SELECT {d '2024-01-31'}, {t '12:00:00'}, {ts '2024-01-31 12:00:00'}, {guid 'ab'} FROM t",
        "SELECT {?= CALL sp_calc(1, 2)}, {CALL sp_simple}, {fn ucase(cname)} FROM t",
        'SELECT CAST(a AS INTERVAL DAY(2) TO SECOND(3)), CAST(b AS DECIMAL(10, 2)), CAST(c AS s.mytype) FROM t',
        'SELECT CAST(a AS INTERVAL MINUTE(2) TO SECOND), CAST(b AS INTERVAL HOUR TO SECOND(4)) FROM t',
        'SELECT CAST(a AS INTERVAL YEAR(2) TO MONTH), CAST(b AS INTERVAL SECOND), CAST(c AS INTERVAL DAY) FROM t',
        'SELECT CAST(a AS NATIONAL CHARACTER VARYING(5)), CAST(b AS NATIONAL CHAR), CAST(c AS CHAR VARYING) FROM t',
        'SELECT CAST(a AS TIME(3)), CAST(b AS TIMESTAMP WITH TIME ZONE), CAST(c AS DOUBLE PRECISION) FROM t',
        'SELECT CURRENT_DATE, CURRENT_DATE(), CURRENT_TIME(), CURRENT_TIMESTAMP(), COUNT(*) FROM t',
        'SELECT 0x1F, 0X1f, .5, 1., 1.5e3, 2E-7, 007 FROM t',
        'SELECT -a - b, +c, ~d, a || b, a % b, a / b FROM t',
        'SELECT SUBSTRING(a FROM 2), SUBSTRING(b FROM 1 FOR 3), SUBSTRING(c, 1, 2) FROM t',
        'SELECT CASE a WHEN 1 THEN 2 WHEN 3 THEN 4 END, CASE WHEN a = 1 THEN 2 WHEN b > 2 THEN 3 ELSE 4 END FROM t',
        'SELECT 1 UNION ALL SELECT 2 EXCEPT SELECT 3 INTERSECT SELECT 4',
        '(SELECT 1) UNION SELECT 2 ORDER BY 1 DESC, 2 ASC',
        'SELECT (SELECT 1 ORDER BY 1) FROM t',
        'SELECT * FROM t WHERE ((((((((a = 1))))))))',
        'SELECT ((((((((a + 1)))))))) FROM t',
        'SELECT f(g(h(k(1)))) AS nested_calls, total_amount * discount FROM sales.orders',
        'SELECT 1 FROM t LEFT OUTER JOIN u ON 1 = 1 RIGHT JOIN v ON 2 = 2 FULL OUTER JOIN w ON 3 = 3',
        'SELECT 1;',
        "SELECT POSITION('a', b), EXTRACT(c), CONVERT(d, e), TRANSLATE(f, g, h), TRIM(i), BIT_LENGTH(j), "
        "MICROSECOND(k), DAY(l), HOUR(m), MINUTE(n), MONTH(o), SECOND(p), YEAR(q) FROM t",
        'SELECT 1 FROM t GROUP BY a, b HAVING COUNT(*) > 1 AND (SUM(c) > 2 OR MIN(d) IS NULL)',
        'SELECT s.f(a), s.t.g(b) FROM t',
    ]


def near_misses(accepted, r):
    fixed = [
        'SELECT name FROM t',
        'SELECT 1;;',
        'SELECT 1 FROM (a JOIN b ON 1 = 1) x',
        "SELECT {x '1'} FROM t",
        'SELECT f(1, a > 1) FROM t',
        'SELECT a FROM x WHERE',
        "SELECT 'abc FROM t",
        'SELECT a FROM t WHERE a = TRUE AND = 1',
        'SELECT a FROM t WHERE > 5',
        'SELECT a, FROM t',
        'SELECT a FROM t JOIN u',
        'SELECT a FROM t ORDER BY',
        'SELECT a FROM t GROUP a',
        'SELECT CAST(a AS VARCHAR(x)) FROM t',
        'SELECT a FROM t WHERE a IN ()',
        'SELECT a FROM t WHERE a BETWEEN 1',
        'SELECT COUNT(*, a) FROM t',
        'SELECT a.* .b FROM t',
        'SELECT 1 UNION',
        'SELECT a FROM t t2 t3',
        'SELECT a FROM t WHERE NOT',
        'SELECT a $ FROM t',
        'SELECT 1e+ FROM t',
        'SELECT END-EXEC FROM t',
        'SELECT a FROM t WHERE a = ALL (1, 2)',
        'SELECT CASE WHEN a THEN b END FROM t',
        'SELECT {?= CALL} FROM t',
        'SELECT a ! b FROM t',
        'SELECT a | b FROM t',
    ]
    out = list(fixed)
    corruptions = [
        lambda s: s.replace(')', '', 1) if ')' in s else None,
        lambda s: s.replace(' FROM ', ' FROM FROM ', 1) if ' FROM ' in s else None,
        lambda s: s.replace(', ', ', , ', 1) if ', ' in s else None,
        lambda s: s.replace(' WHERE ', ' WHERE AND ', 1) if ' WHERE ' in s else None,
        lambda s: s.rstrip(';') + ' AND' if ' WHERE ' in s else None,
        lambda s: s.replace(' ON ', ' ON ON ', 1) if ' ON ' in s else None,
        lambda s: s.replace('SELECT ', 'SELECT DISTINCT ALL ', 1),
        lambda s: s.rstrip(';') + ' ((',
        lambda s: s.replace(' = ', ' = = ', 1) if ' = ' in s else None,
        lambda s: s.replace(' BY ', ' ', 1) if ' BY ' in s else None,
    ]
    seen = set(out)
    while len(out) < 400:
        s = r.choice(accepted)
        c = r.choice(corruptions)(s)
        if c and c != s and c not in seen:
            seen.add(c)
            out.append(c)
    return out


def criteria():
    return [
        '> 5', '= 10', '<> 3', '!= 4', '<= 2', '!> 9', '< 1', '>= 0', '!< 7',
        'IS NULL', 'IS NOT NULL', "LIKE 'a%'", "NOT LIKE 'a%'", "LIKE 'x' ESCAPE '!'",
        'BETWEEN 1 AND 2', 'NOT BETWEEN 1 AND 2', 'IN (1, 2)', 'NOT IN (1, 2)', 'IN (SELECT a FROM t)',
        '= TRUE', '= FALSE', '> 5 AND < 10', '< 0 OR > 100', 'a = TRUE', '> ALL (SELECT b FROM u)',
        "= 'Shipped' OR = 'Pending'", 'IS NOT NULL AND <> 0', '(> 5) AND (< 10)', 'NOT > 5',
        "> CURRENT_DATE", "BETWEEN {d '2024-01-01'} AND {d '2024-12-31'}", 'x > 1',
    ]


depth = corpuskit.depth


def main():
    statements = []
    seen = set()
    pg = []
    for s in fixed_statements():
        seen.add(s)
        statements.append(s)
    i = 0
    while len(statements) < 2600 or sum(len(s) + 1 for s in statements) < 1_300_000:
        use_pg = i % 3 == 0
        s = Gen(1000 + i, use_pg).statement()
        i += 1
        if s in seen or depth(s) > 8:
            continue
        seen.add(s)
        statements.append(s)
        if use_pg:
            pg.append(s)
    r = random.Random(7)
    misses = near_misses(statements, r)
    corpuskit.write_lines(os.path.join(HERE, 'accepted.sql'), statements)
    corpuskit.write_lines(os.path.join(HERE, 'postgresql.sql'), pg)
    corpuskit.write_lines(os.path.join(HERE, 'near-misses.sql'), misses)
    corpuskit.write_lines(os.path.join(HERE, 'criteria.sql'), criteria())


if __name__ == '__main__':
    main()
