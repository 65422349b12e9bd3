#!/usr/bin/env python3
"""Writes the PostgreSQL dialect's test corpus (deterministic, fixed seeds; run
it again after changing it and commit the files it writes together with it):

  accepted.sql      SELECT statements that both the dialect's grammar and
                    PostgreSQL's own parser (libpg_query) accept: first the
                    statements taken from the grammar's own examples, then
                    generated ones
  grammar-only.sql  statements the dialect's grammar accepts and PostgreSQL's
                    parser rejects, each after a "-- " comment line saying why
  near-misses.sql   statements close to accepted ones that must fail; each line
                    is LINE:COLUMN<TAB>statement, the 1-based line and column of
                    the token where the parse must fail (the token that no parse
                    path can take; one past the last character when the
                    statement ends too early). The position is known by
                    construction (the column of the fault put into the
                    statement) and checked against the grammar
  criteria.sql      column criteria, parsed as an expression in criteria mode
                    (the left operand may be left out)
  engine.sql        statements over fixture.sql that the real server runs
                    (they close accepted.sql as well); validate.py executes them

One statement per line, UTF-8, LF. Every statement is parsed with the grammar
of grammar.py before it is written; libpg_query (through pgquery.py) sorts
accepted.sql from grammar-only.sql, so the package must be installed.
"""
import multiprocessing
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402
import grammar  # noqa: E402
import pgquery  # noqa: E402
from typedgen import fixture_sql, typed_statements  # noqa: E402

TABLES = {
    'orders': ['order_id', 'customer_id', 'order_date', 'status', 'total_amount', 'ship_city', 'tags'],
    'customers': ['customer_id', 'company_name', 'contact_name', 'country', 'city', 'credit_limit', 'region'],
    'products': ['product_id', 'product_name', 'category_id', 'unit_price', 'units_in_stock', 'supplier_id'],
    'order_items': ['order_id', 'product_id', 'quantity', 'unit_price', 'line_discount'],
    'employees': ['employee_id', 'last_name', 'first_name', 'hire_date', 'salary', 'manager_id', 'department_id'],
    # Names that are keywords of the grammar: quoted where it needs them, bare
    # where it takes the keyword as an identifier (name, type, year ...).
    'events': ['name', 'type', 'year', 'data', 'length', 'day', 'number', 'timezone'],
    'user': ['value', 'interval', 'text', 'time', 'level', 'count', 'order'],
    'invoices': ['invoice_id', 'order_id', 'invoice_date', 'amount_due', 'paid_amount'],
    'shipments': ['shipment_id', 'order_id', 'shipped_at', 'carrier_name', 'freight_cost'],
}
SCHEMAS = ['sales', 'hr', 'inventory', 'billing', 'pg_catalog', 'public']
ALIASES = ['ord', 'cust', 'prod', 'item', 'emp', 'src', 'tgt', 'subq', 'aggr', 'x', 'c', 'name', 'year']
STRINGS = ["'Shipped'", "'Pending'", "'Germany'", "'United States'", "'North'", "'A%'", "'%ltd%'",
           "'2024-01-31'", "'n/a'", "''", "'Zürich'", "'日本'", "'--not a comment'", "'/* nor this */'",
           "E'it''s due'", "e'tab'", "$$it's$$", "$q$dollar $$ quoted$q$", "$tag$a 'quoted' text$tag$",
           "U&'d\\0061t'", "U&'d!0061t' UESCAPE '!'", "E''", "$$$$"]
AGGS = ['sum', 'avg', 'min', 'max', 'count', 'SUM', 'COUNT', 'string_agg', 'array_agg', 'bool_and', 'every']
FUNCS = ['coalesce', 'nullif', 'round', 'abs', 'lower', 'upper', 'length', 'concat', 'replace', 'date_trunc',
         'greatest', 'least', 'now', 'md5', 'left', 'right', 'timezone', 'to_char', 'generate_series']
TYPES = ['bigint', 'int8', 'bigserial', 'serial8', 'int', 'int4', 'integer', 'bool', 'boolean', 'box', 'bytea',
         'cidr', 'circle', 'date', 'double precision', 'float8', 'inet', 'line', 'lseg', 'macaddr', 'money', 'path',
         'point', 'polygon', 'real', 'float4', 'smallint', 'int2', 'serial', 'serial4', 'text', 'time', 'timetz',
         'timestamp', 'timestamptz', 'bit', 'bit(3)', 'bit varying', 'bit varying(8)', 'varbit', 'varbit(4)', 'char',
         'char(2)', 'character', 'character(5)', 'char varying(10)', 'character varying', 'character varying(20)',
         'interval', 'interval(2)', 'float', 'float(24)', 'nchar', 'nchar(3)', 'varchar', 'varchar(40)',
         'decimal', 'decimal(10)', 'decimal(12, 2)', 'numeric', 'numeric(8)', 'numeric(12, 4)', 'time(3)',
         'time with time zone', 'time(0) without time zone', 'timestamp(6)', 'timestamp with time zone',
         'timestamp(3) without time zone', 'money_type', 'sales.money_type', 'pg_catalog.my_enum', 'my_enum']
EXTRACT_FIELDS = ['year', 'month', 'day', 'hour', 'minute', 'second', 'milliseconds', 'microseconds',
                  'timezone_hour', 'timezone_minute', 'century', 'decade', 'doy', 'dow', 'epoch', 'isodow', 'isoyear',
                  'millennium', 'quarter', 'timezone', 'week', 'EPOCH', 'Year']
OPERATORS = ['>=', '<=', '<>', '!=', '||', '~~', '~~*', '!~~', '~', '~*', '!~', '@>', '<@', '&&', '<<', '>>', '#',
             '&', '|', '->>', '->', '#>>']
COMPARE = ['=', '<', '>', '>=', '<=', '<>', '!=']


def ident(name):
    return '"%s"' % name if grammar.needs_quotes(name) else name


class Gen(corpuskit.Picker):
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
        if p < 0.22:
            name = self.pick(SCHEMAS) + '.' + name
        elif p < 0.25:
            name = 'erp.' + self.pick(SCHEMAS) + '.' + name
        return t, name

    def column(self, scope):
        alias, table = self.pick(scope) if scope else (None, self.pick(list(TABLES)))
        col = self.name(self.pick(TABLES[table]))
        if alias and self.chance(0.5):
            return alias + '.' + col
        if self.chance(0.02):
            return '%s.%s.%s' % (self.pick(SCHEMAS), ident(table), col)
        if self.chance(0.03):
            return '%s.%s' % (ident(table), col)
        return col

    # ---- expressions ----
    def constant(self):
        p = self.r.random()
        if p < 0.28:
            return str(self.pick([0, 1, 2, 5, 10, 12, 100, 250, 1000, 2024, 99999, 2147483647]))
        if p < 0.38:
            return self.pick(['0.5', '1.25', '19.99', '.75', '3.', '1e3', '2.5E-2', '100.00', '6.02e+23', '.5e3'])
        if p < 0.65:
            return self.pick(STRINGS)
        if p < 0.7:
            return self.pick(['NULL', 'TRUE', 'FALSE', 'null', 'true'])
        if p < 0.73:
            return self.pick(["B'0101'", "b'1'", "B''"])
        if p < 0.82:
            return self.pick(["DATE '2024-03-15'", "TIME '12:30:00'", "TIMESTAMP '2024-03-15 12:30:00'",
                              "interval '1 day'", "INTERVAL '2' HOUR", "interval '1' day to second(3)",
                              "interval '1' day to second", "INTERVAL '90' MINUTE", "interval '1' year to month",
                              "interval '1.5' second(3)", "interval '1' hour to minute", "INTERVAL '1' SECOND(2)",
                              "interval '1' month", "interval '5' minute to second(2)"])
        if p < 0.88:
            return self.pick(["int4 '12'", "text 'abc'", "time(3) '10:00'", "timestamp with time zone '2024-01-01'",
                              "numeric(5, 2) '1.5'", "pg_catalog.my_enum 'a'", "point '(1,2)'", "bool 't'",
                              "varchar(3) 'abc'", "double precision '1.5'", "my_type 'x'"])
        return self.pick(['CURRENT_DATE', 'CURRENT_TIME', 'CURRENT_TIMESTAMP', 'CURRENT_TIMESTAMP(3)',
                          'current_time(0)', 'LOCALTIME', 'LOCALTIME(2)', 'LOCALTIMESTAMP', 'localtimestamp(6)',
                          'CURRENT_CATALOG', 'CURRENT_USER', 'SESSION_USER', 'USER'])

    def func(self, scope, depth):
        p = self.r.random()
        if p < 0.3:
            agg = self.pick(AGGS)
            if agg.lower() == 'count' and self.chance(0.3):
                return agg + '(*)'
            mode = self.pick(['', '', '', 'DISTINCT ', 'ALL '])
            args = self.expr(scope, depth + 1, simple=True)
            if agg == 'string_agg':
                args += ", ','"
            if self.chance(0.15):
                args += ' ORDER BY %s%s' % (self.column(scope), self.pick(['', ' DESC', ' NULLS FIRST']))
            return '%s(%s%s)' % (agg, mode, args)
        if p < 0.45:
            f = self.pick(EXTRACT_FIELDS)
            q = self.r.random()
            if q < 0.3:
                return 'extract(%s FROM %s)' % (f, self.column(scope))
            if q < 0.5:
                return '%s(%s)' % (self.pick(['char_length', 'CHARACTER_LENGTH', 'octet_length', 'bit_length']),
                                   self.expr(scope, depth + 1, simple=True))
            if q < 0.65:
                return 'position(%s IN %s)' % (self.pick(STRINGS[:8]), self.column(scope))
            if q < 0.85:
                sep = self.pick([('FROM', 'FOR'), (',', ',')])
                s = 'substring(%s%s %d' % (self.column(scope), ' ' + sep[0] if sep[0] != ',' else ',',
                                           self.r.randint(1, 5))
                if self.chance(0.6):
                    s += '%s %d' % (' ' + sep[1] if sep[1] != ',' else ',', self.r.randint(2, 9))
                return s + ')'
            return 'timezone(%s, %s)' % ("'UTC'", self.column(scope))
        if p < 0.55:
            return '%s.%s(%s)' % (self.pick(SCHEMAS), self.pick(['fn_tax', 'fn_rate', 'lower']),
                                  self.expr(scope, depth + 1, simple=True))
        if p < 0.62:
            # A windowed call.
            return '%s OVER %s' % (self.pick(['row_number()', 'rank()', 'dense_rank()', 'sum(%s)' % self.column(scope),
                                              'count(*)', 'lag(%s, 1)' % self.column(scope),
                                              'avg(%s)' % self.column(scope)]),
                                   self.pick(['w', '(%s)' % self.window_def(scope)]))
        f = self.pick(FUNCS)
        if f == 'now':
            return 'now()'
        if f == 'nullif':
            return 'nullif(%s, %s)' % (self.expr(scope, depth + 1, simple=True), self.constant())
        if f in ('left', 'right'):
            return '%s(%s, %d)' % (f, self.column(scope), self.r.randint(1, 4))
        return '%s(%s)' % (f, ', '.join(self.expr(scope, depth + 1, simple=True) for _ in range(self.r.randint(1, 3))))

    def window_def(self, scope):
        parts = []
        if self.chance(0.1):
            parts.append('w')
        if self.chance(0.6):
            parts.append('PARTITION BY ' + ', '.join(self.column(scope) for _ in range(self.r.randint(1, 2))))
        if self.chance(0.6):
            parts.append('ORDER BY %s%s' % (self.column(scope), self.pick(['', ' DESC', ' ASC NULLS LAST'])))
            if self.chance(0.4):
                bound = ['UNBOUNDED PRECEDING', '1 PRECEDING', 'CURRENT ROW', '2 FOLLOWING', 'UNBOUNDED FOLLOWING']
                lo = self.r.randint(0, 2)
                hi = self.r.randint(max(lo, 2), 4)
                kind = self.pick(['ROWS', 'RANGE', 'ROWS'])
                if kind == 'RANGE':
                    lo, hi = self.pick([(0, 2), (2, 4), (0, 4)])
                if self.chance(0.7):
                    parts.append('%s BETWEEN %s AND %s' % (kind, bound[lo], bound[hi]))
                else:
                    parts.append('%s %s' % (kind, self.pick(['UNBOUNDED PRECEDING', 'CURRENT ROW', '3 PRECEDING'])))
        return ' '.join(parts)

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

    def term(self, scope, depth, simple=False):
        p = self.r.random()
        if p < 0.4:
            return self.column(scope)
        if p < 0.6:
            return self.constant()
        if p < 0.74:
            return self.func(scope, depth)
        if depth >= 5 or simple and p < 0.88:
            return self.column(scope)
        q = self.r.random()
        if q < 0.12:
            return '(%s)' % self.expr(scope, depth + 1)
        if q < 0.2:
            return self.case(scope, depth)
        if q < 0.3:
            return 'CAST(%s AS %s)' % (self.expr(scope, depth + 1, simple=True), self.pick(TYPES))
        if q < 0.37:
            return '(%s)' % self.query(depth + 1, scalar=True)
        if q < 0.45:
            return 'ARRAY[%s]' % ', '.join(self.expr(scope, depth + 1, simple=True) for _ in range(self.r.randint(1, 3)))
        if q < 0.48:
            return self.pick(['ARRAY[[1, 2], [3, 4]]', "ARRAY[ARRAY['a'], ARRAY['b']]", 'array[[1], [2], [3]]'])
        if q < 0.52:
            return 'ARRAY(%s)' % self.query(depth + 1, scalar=True)
        if q < 0.58:
            return self.pick(['ROW()', 'ROW(%s)' % self.column(scope),
                              'ROW(%s, %s)' % (self.column(scope), self.constant()),
                              '(%s, %s)' % (self.column(scope), self.column(scope))])
        if q < 0.64:
            return '$%d' % self.r.randint(1, 12)
        if q < 0.7:
            return '(%s).%s' % (self.column(scope), self.pick(['f1', 'name', 'x']))
        if q < 0.76:
            return '%s %s' % (self.pick(['|/', '@', '!!', '||/', '#']), self.pick(['25', '- 5', '(a + 1)']))
        if q < 0.82:
            return 'EXISTS (%s)' % self.query(depth + 1, correlated=scope)
        return self.column(scope)

    def postfix(self, s, scope, depth):
        p = self.r.random()
        if p < 0.06:
            return s + '::' + self.pick(TYPES)
        if p < 0.08:
            return s + '::' + self.pick(TYPES) + '::text'
        if p < 0.11:
            # PostgreSQL subscripts only names and bracketed expressions.
            plain = re.fullmatch(r'[A-Za-z_"][\w."]*', s) and s.lower() not in grammar.KEYWORD_SET
            return '%s[%s]' % (s if plain else '(%s)' % s, self.pick(['1', '2', 'i', '1:3', '1][2', 'i + 1']))
        if p < 0.13:
            return "%s AT TIME ZONE %s" % (s, self.pick(["'UTC'", "'Europe/Berlin'", "E'CET'"]))
        if p < 0.14:
            return '(%s::int)[1]' % s
        return s

    def expr(self, scope, depth, simple=False):
        s = self.postfix(self.term(scope, depth, simple), scope, depth)
        if self.chance(0.04):
            s = self.pick(['- ', '+ ', '- - ']) + s
        n = 0 if simple and self.chance(0.6) else self.r.choice([0, 0, 0, 1, 1, 2])
        for _ in range(n):
            op = self.pick(['+', '-', '*', '/', '||', '%', '^', '+', '*', '||'])
            s += ' %s %s' % (op, self.postfix(self.term(scope, depth, simple=True), scope, depth))
        return s

    # ---- conditions ----
    def predicate(self, scope, depth, simple=False):
        p = self.r.random()
        left = self.expr(scope, depth, simple=True)
        if p < 0.3:
            return '%s %s %s' % (left, self.pick(COMPARE), self.expr(scope, depth, simple=True))
        if p < 0.36:
            return '%s %s %s' % (self.column(scope), self.pick(OPERATORS), self.expr(scope, depth, simple=True))
        if p < 0.38:
            return '%s OPERATOR(%s%s) %s' % (self.column(scope), self.pick(['', 'pg_catalog.', 'public.']),
                                             self.pick(['||', '~~', '>=', '<>']), self.constant())
        if p < 0.45:
            return '%s IS %s%s' % (left, self.pick(['', 'NOT ']), self.pick(['NULL', 'TRUE', 'FALSE', 'UNKNOWN']))
        if p < 0.47:
            return '%s %s' % (self.column(scope), self.pick(['ISNULL', 'NOTNULL']))
        if p < 0.55:
            kw = self.pick(['LIKE', 'LIKE', 'ILIKE', 'SIMILAR TO'])
            s = '%s %s%s %s' % (self.column(scope), self.pick(['', '', 'NOT ']), kw, self.pick(STRINGS[:10]))
            if self.chance(0.15):
                s += " ESCAPE '!'"
            return s
        if p < 0.57:
            return "%s LIKE ANY (ARRAY['a%%', 'b%%'])" % self.column(scope)
        if p < 0.63:
            return '%s %sBETWEEN %s AND %s' % (left, self.pick(['', '', 'NOT ']), self.constant(), self.constant())
        if p < 0.71:
            items = ', '.join(self.constant() for _ in range(self.r.randint(1, 6)))
            return '%s %sIN (%s)' % (self.column(scope), self.pick(['', '', 'NOT ']), items)
        if p < 0.73:
            return '(%s, %s) OVERLAPS (%s, %s)' % (self.column(scope), self.column(scope), "DATE '2024-01-01'",
                                                   "interval '1 month'")
        if simple or depth >= 5:
            return '%s = %s' % (left, self.constant())
        if p < 0.78:
            return '%s %sIN (%s)' % (self.column(scope), self.pick(['', 'NOT ']), self.query(depth + 1, scalar=True))
        if p < 0.83:
            return '%sEXISTS (%s)' % (self.pick(['', 'NOT ']), self.query(depth + 1, correlated=scope))
        if p < 0.88:
            return '%s %s %s (%s)' % (left, self.pick(COMPARE), self.pick(['ALL', 'SOME', 'ANY']),
                                      self.query(depth + 1, scalar=True))
        if p < 0.91:
            return '%s = ANY (%s)' % (left, self.pick(['ARRAY[1, 2, 3]', self.column(scope)]))
        if p < 0.96:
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
        if p < 0.78 or depth >= 4:
            t, name = self.table_ref()
            alias = self.pick(ALIASES) + ('_%d' % (len(scope) + 1) if self.chance(0.85) else '')
            scope.append((alias, t))
            return name + self.pick([' ', ' AS ']) + alias
        if p < 0.88:
            alias = 'dt%d' % (len(scope) + 1)
            scope.append((alias, self.pick(list(TABLES))))
            return '(%s)%s%s' % (self.query(depth + 1), self.pick([' ', ' AS ']), alias)
        if p < 0.94:
            alias = 'fn%d' % (len(scope) + 1)
            scope.append((alias, 'orders'))
            f = self.pick(['generate_series(1, %d)' % self.r.randint(2, 9), 'unnest(ARRAY[1, 2])',
                           '%s.fn_orders(%s)' % (self.pick(SCHEMAS), self.constant()), 'pg_catalog.now()'])
            return f + self.pick([' ', ' AS ']) + alias
        # PostgreSQL brackets only joins, not a lone source or a comma list.
        inner = []
        s = self.source(depth + 1, inner)
        for _ in range(self.r.randint(1, 2)):
            if self.chance(0.2):
                s += ' CROSS JOIN ' + self.source(depth + 1, inner)
            else:
                s += ' %sJOIN %s' % (self.pick(['', 'LEFT ', 'INNER ', 'RIGHT OUTER ']), self.source(depth + 1, inner))
                s += ' ON ' + self.join_on(inner)
        scope.extend(inner)
        return '(%s)' % s

    def join_on(self, scope):
        a, ta = scope[-1]
        b, tb = self.pick(scope[:-1]) if len(scope) > 1 else scope[-1]
        s = '%s.%s = %s.%s' % (a, ident(self.pick(TABLES[ta])), b, ident(self.pick(TABLES[tb])))
        if self.chance(0.25):
            s += ' AND %s' % self.predicate(scope, 4, simple=True)
        return s

    def joins(self, depth, scope):
        s = self.source(depth, scope)
        for _ in range(self.r.choice([0, 0, 1, 1, 1, 2])):
            p = self.r.random()
            if p < 0.12:
                s += ', ' + self.source(depth, scope)
            elif p < 0.2:
                s += ' CROSS JOIN ' + self.source(depth, scope)
            elif p < 0.26:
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
        if p < 0.05 and scope:
            return self.pick(scope)[0] + '.*'
        e = self.expr(scope, depth)
        if self.chance(0.35):
            name = self.pick(['total', 'label', 'amount', 'item_count', 'avg_price', 'first_date', 'region_name',
                              'net_value', 'name', 'type', 'year', '"Order Total"', '"select"', 'data'])
            # PostgreSQL takes keyword aliases such as year only after AS.
            return e + (' AS ' if name in ('year', 'type', 'name', 'data') else self.pick([' AS ', ' AS ', ' '])) + name
        return e

    def query_block(self, depth, correlated=None, scalar=False, top=False):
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
        if top and self.chance(0.04):
            s += ' INTO %s%s%s' % (self.pick(['', 'TEMP ', 'TEMPORARY ']), self.pick(['', 'TABLE ']),
                                    self.pick(['new_orders', 'sales.order_copy', 'tmp_x']))
        if frm is not None:
            s += ' FROM ' + frm
        if self.chance(0.7):
            s += ' WHERE ' + self.condition(full, depth)
        if self.chance(0.2):
            s += ' GROUP BY ' + ', '.join(self.expr(full, depth, simple=True) for _ in range(self.r.randint(1, 3)))
            if self.chance(0.5):
                s += ' HAVING %s(%s) %s %d' % (self.pick(AGGS[:5]), self.column(full), self.pick(COMPARE),
                                               self.r.randint(1, 500))
        if depth == 0 and self.chance(0.08):
            s += ' WINDOW w AS (%s)' % self.window_def(full)
            if self.chance(0.3):
                s += ', w2 AS (w)'
        return s

    def query(self, depth, correlated=None, scalar=False, top=False):
        s = self.query_block(depth, correlated, scalar, top)
        if self.chance(0.1) and not scalar:
            s = '(%s)' % s if self.chance(0.3) else s
            for _ in range(self.r.randint(1, 2)):
                op = self.pick(['UNION', 'UNION ALL', 'EXCEPT', 'INTERSECT', 'union', 'EXCEPT ALL', 'INTERSECT ALL'])
                nxt = self.query_block(depth, correlated)
                s += ' %s %s' % (op, '(%s)' % nxt if self.chance(0.2) else nxt)
        if depth > 0 and self.chance(0.06):
            s += self.order_by() + self.limits()
        return s

    def order_by(self):
        items = []
        for _ in range(self.r.randint(1, 3)):
            items.append(self.pick(['1', '2', 'total', 'order_date', 'last_name', 'city', 'upper(city)', 'name']) +
                         self.pick(['', '', ' ASC', ' DESC']) + self.pick(['', '', '', ' NULLS FIRST', ' NULLS LAST']))
        return ' ORDER BY ' + ', '.join(items)

    def limits(self):
        p = self.r.random()
        if p < 0.4:
            return ''
        if p < 0.7:
            return ' LIMIT %d' % self.r.randint(1, 100)
        if p < 0.9:
            return ' LIMIT %d OFFSET %d' % (self.r.randint(1, 100), self.r.randint(0, 50))
        return ' OFFSET %d' % self.r.randint(1, 50)

    def statement(self):
        s = ''
        if self.chance(0.08):
            items = []
            for k in range(self.r.randint(1, 2)):
                cols = '(%s)' % ', '.join(['a', 'b', 'n'][:self.r.randint(1, 3)]) if self.chance(0.4) else ''
                items.append('cte%d%s AS (%s)' % (k + 1, cols, self.query(1)))
            s = 'WITH %s%s ' % (self.pick(['', '', 'RECURSIVE ']), ', '.join(items))
        s += self.query(0, top=True)
        if self.chance(0.35):
            s += self.order_by()
        s += self.limits() if self.chance(0.4) else ''
        if self.chance(0.03):
            s = s.replace(' FROM ', ' /* main /* nested */ source */ FROM ', 1)
        if self.chance(0.15):
            s += ';'
        elif self.chance(0.02):
            s += ' -- trailing comment'
        return s


# Statements from the grammar's own examples and edge cases.
EXAMPLES = [
    'SELECT a FROM t;',
    'SELECT',
    'SELECT FROM t',
    'SELECT a FROM',
    'SELECT a FROM t LIMIT 10 OFFSET 5',
    'SELECT a FROM t OFFSET 5',
    'SELECT a FROM t UNION ALL SELECT b FROM u except all SELECT c FROM v',
    '(SELECT 1) UNION (SELECT 2) ORDER BY 1',
    'WITH RECURSIVE r(n) AS (SELECT 1) SELECT n FROM r',
    'SELECT a INTO TEMP TABLE s.t FROM u',
    'SELECT a INTO t FROM u',
    'SELECT a FROM t ORDER BY a DESC NULLS LAST, b',
    'SELECT t.* FROM t',
    'SELECT 1 FROM a..b',
    'SELECT 1 FROM .b',
    'SELECT 1 FROM a JOIN b JOIN c ON c.x = b.x ON b.y = a.y',
    'SELECT 1 FROM a LEFT OUTER JOIN b ON x, c LEFT JOIN d ON y',
    'SELECT 1 FROM a, b',
    'SELECT 1 FROM a NATURAL JOIN b ON x',
    'SELECT * FROM generate_series(1, 3) AS g',
    'SELECT * FROM f()',
    'SELECT rank() OVER w1 FROM t WINDOW w1 AS (PARTITION BY a ORDER BY b ROWS BETWEEN UNBOUNDED PRECEDING AND '
    'CURRENT ROW), w2 AS (w1)',
    'SELECT "a""b" FROM t',
    'SELECT name, type FROM name AS type',
    'SELECT * FROM ((SELECT 1)) AS x',
    'SELECT 1 FROM ((SELECT 1) s)',
    'SELECT 1 FROM (SELECT 1) s',
    'SELECT a OR b OR c, a AND b OR c',
    'SELECT a = b = c',
    'SELECT a < b = c',
    'SELECT a - b - c, 2 ^ 3 ^ 2, -2 ^ 2, - - x',
    'SELECT 1 FROM t WHERE a BETWEEN 1 AND 2 AND b',
    'SELECT x NOT IN (1) IN (TRUE), x IS NOT NULL IS TRUE',
    'SELECT 1 FROM t WHERE x = ANY (SELECT y FROM t)',
    "SELECT 1 FROM t WHERE x LIKE ANY (ARRAY['a', 'b'])",
    "SELECT 1 FROM t WHERE a ILIKE 'x' ESCAPE '!' OR a NOT SIMILAR TO 'x'",
    "SELECT a ~~ 'x%', a >= b FROM t",
    'SELECT a OPERATOR(pg_catalog.||) b, a OPERATOR(||) b FROM t',
    'SELECT 1 FROM t WHERE a ! b',
    'SELECT a = -1 FROM t',
    'SELECT arr[1][2], arr[1:3], arr[:2] FROM t',
    "SELECT x::int::text, ts AT TIME ZONE 'UTC' AT TIME ZONE 'CET' FROM t",
    'SELECT (a, b) OVERLAPS (c, d) FROM t',
    'SELECT |/ 25',
    'SELECT a + ~5 FROM t',
    'SELECT -a::int, -a[1], a::int[1] FROM t',
    'SELECT a || b IS NULL, a + b IS NULL FROM t',
    'SELECT a = b >= c FROM t',
    'SELECT count(*), foo(*), count(distinct x), count(all x), count() FROM t',
    "SELECT string_agg(x, ',' ORDER BY y), lower(x ORDER BY y), lower(DISTINCT x) FROM t",
    "SELECT left(s, 2), right(s, 1), timezone('UTC', t), now() FROM t",
    'SELECT rank() OVER (PARTITION BY a ORDER BY b), sum(x) OVER w FROM t WINDOW w AS ()',
    'SELECT (a).b.c, $1, $2 + $12 FROM t',
    'SELECT ? FROM t',
    'SELECT ?3 FROM t',
    'SELECT :name, :year, :2 FROM t',
    'SELECT db..tbl.col FROM t',
    'SELECT substring(s, 2, 3), substring(s FROM 2 FOR 3), substring(s FROM 2) FROM t',
    "SELECT {fn lcase(x)} FROM t",
    "SELECT {d '2001-01-01'}, {t '10:00:00'}, {ts '2001-01-01 10:00:00'} FROM t",
    "SELECT {?= call p(1)}, {call p} FROM t",
    "SELECT {guid '6F9619FF'} FROM t",
    'SELECT array[[1, 2], [3, 4]], array(SELECT 1) FROM t',
    'SELECT row(), (1, 2, 3), ROW(1), ROW(1, 2) FROM t',
    'SELECT case when a then b end, case x when 1 then \'a\' else \'b\' end FROM t',
    "SELECT extract(epoch FROM t), char_length(s), octet_length(s), position('a' in s) FROM t",
    "SELECT CAST(a AS double precision), CAST(a AS character varying(20)), CAST(a AS binary(4)) FROM t",
    "SELECT CAST(a AS binary varying) FROM t",
    "SELECT CAST(a AS timestamp(3) without time zone), CAST(a AS timetz), CAST(a AS time), CAST(a AS time(0)) FROM t",
    "SELECT date '2020-01-01', text 'abc', interval '1 day' FROM t",
    "SELECT interval -'1' day to second(3) FROM t",
    "SELECT interval '1' second(3, 2) FROM t",
    "SELECT interval '1' hour(2) FROM t",
    "SELECT extract(milliseconds FROM t), extract(millennium FROM t) FROM t",
    "SELECT U&'d\\0061t' UESCAPE '!' FROM t",
    'SELECT current_timestamp(3) FROM t',
    "SELECT e'it''s', $q$it's$q$ FROM t",
    "SELECT E'a''b' FROM t",
    "SELECT 'a\\', E'b\\'c' FROM t",
    "SELECT $$it's$$, $fn$ x $fn$, $$ -- not a comment $$ FROM t",
    "SELECT $x FROM t",
    "SELECT b'0101', B'', X'1F' FROM t",
    "SELECT 0x'1F' FROM t",
    "SELECT a>=b, a=b, a<>b FROM t",
    "SELECT x::int, t.* FROM t",
    "SELECT .5e-3, 1., .5, 1e10 FROM t",
    "SELECT a FROM t /* a /* b */ c */",
    "SELECT a FROM t -- x",
    "SELECT a$1 FROM t",
    "SELECT interval '1' day FROM t",
    "SELECT interval '1' day to second FROM t",
    "SELECT interval '1' day AS x FROM t",
    "SELECT 1 FROM t WHERE x = interval '1' day",
    'SELECT ```',
    "SELECT 1 FROM t WHERE a ~ 'x' AND a !~* 'y' AND a ~~* 'z' AND a !~~ 'w'",
    "SELECT a ! FROM t",
    "SELECT a ! b FROM t",
    "SELECT a ! - b FROM t",
    "SELECT count(*) FILTER_X FROM t",
    'SELECT SUM(a) FROM t GROUP BY b HAVING count(*) > 1',
    'SELECT ALL a FROM t',
    'SELECT DISTINCT a FROM t',
    'SELECT 1 FROM t WHERE x IN ((SELECT a FROM t))',
    'SELECT 1 FROM t WHERE x = ANY ((SELECT a FROM t))',
    "SELECT 'a' FROM t WHERE a IS UNKNOWN OR b IS NOT FALSE OR c ISNULL OR d NOTNULL",
    'SELECT x FROM t WHERE NOT NOT x',
    'SELECT current_catalog, current_user, session_user, user, localtime, localtimestamp FROM t',
    'SELECT a + ANY (SELECT 1), a - ALL (ARRAY[1]), a * SOME (SELECT 2), a / ANY (ARRAY[2]), a % ALL (SELECT 3) FROM t',
    'SELECT a ^ ANY (ARRAY[2]), a || ANY (ARRAY[b]), a ~~ ALL (SELECT c FROM u), a < ANY (SELECT 1), a > ALL (ARRAY[1]) FROM t',
    "SELECT 1 FROM t WHERE a LIKE ALL (SELECT b FROM u) AND b = ALL (ARRAY[1]) AND c NOT ILIKE ANY (ARRAY['x'])",
    'SELECT 1 + = 2, 1 + > 2, 1 + < 2 FROM t',
    'SELECT 1 + / 2, 1 + % 2, 1 + ^ 2, 1 + :: 2, 1 + . 2 FROM t',
    'SELECT $1 .f, $2 .a.b, (c).d.e FROM t',
    'SELECT ARRAY[[[1, 2], [3, 4]], [[5, 6], [7, 8]]] FROM t',
    'SELECT ARRAY[1, [2]] FROM t',
    'SELECT CAST(a AS nvarchar(10)), CAST(a AS varbinary(4)), CAST(a AS varbinary), CAST(a AS nvarchar) FROM t',
    "SELECT interval +'3 days' FROM t",
    'SELECT ada, avg, c, call, catalog_name, century, character_set_catalog, character_set_name, character_set_schema, class_origin, cobol, collation_catalog, collation_name, collation_schema FROM ada AS collation_schema',
    'SELECT column_name, command_function, committed, condition_number, connection_name, constraint_catalog, constraint_name, constraint_schema, count, cursor_name, d, data, datetime_interval_code, datetime_interval_precision FROM column_name AS datetime_interval_precision',
    'SELECT day, decade, dow, doy, dynamic_function, epoch, fn, fortran, guid, hour, isodow, isoyear, length, max FROM day AS max',
    'SELECT message_length, message_octet_length, message_text, microseconds, millennium, milliseconds, min, minute, month, more, mumps, name, nullable, number FROM message_length AS number',
    'SELECT pascal, pli, position, quarter, repeatable, returned_length, returned_octet_length, returned_sqlstate, row_count, scale, schema_name, second, serializable, server_name FROM pascal AS server_name',
    'SELECT subclass_origin, sum, t, table_name, timezone, ts, type, uncommitted, unnamed, week, year FROM subclass_origin AS year',
]


depth = corpuskit.depth


def must_accept(s, criteria=False):
    corpuskit.must_accept(grammar.error_at, s, criteria)


FAULT = '\u00a6'  # marks where the parse must fail in the fixed list; removed when written

FIXED_MISSES = [
    'SELECT a FROM t;¦;',
    'SELECT a FROM t; ¦SELECT 1',
    'SELECT a, ¦FROM t',
    'SELECT a FROM x WHERE¦',
    'SELECT a FROM t OFFSET 5 ¦LIMIT 10',
    'SELECT a FROM t LIMIT ¦ALL',
    'SELECT a FROM t LIMIT ¦10.5',
    'SELECT a FROM t LIMIT ¦$1',
    'SELECT a FROM t LIMIT 1 OFFSET 5 ¦ROWS',
    'SELECT a FROM t FETCH ¦FIRST 5 ROWS ONLY',
    'SELECT 1 FROM t WHERE x IN (SELECT 1¦;)',
    '(SELECT 1 ¦ORDER BY 1) UNION (SELECT 2)',
    'SELECT a FROM (¦WITH x AS (SELECT 1) SELECT 1) s',
    'SELECT t. ¦* FROM t',
    'SELECT 1 FROM a.b.c.d¦.e',
    'SELECT 1 FROM a JOIN b USING ¦(x)',
    'SELECT 1 FROM t AS x¦(a, b)',
    'SELECT 1 FROM t LATERAL ¦(SELECT 1) x',
    'SELECT a < b ¦< c',
    'SELECT a FROM t WHERE a BETWEEN SYMMETRIC ¦1 AND 2',
    'SELECT a FROM t WHERE a IS ¦DISTINCT FROM b',
    'SELECT a FROM t WHERE a IS NOT ¦DISTINCT FROM b',
    'SELECT a FROM t WHERE a IN (¦)',
    'SELECT a[1:¦]',
    "SELECT a AT TIME ZONE ¦b",
    "SELECT x::timestamp ¦AT TIME ZONE 'UTC'",
    "SELECT a[1] ¦AT TIME ZONE 'UTC'",
    'SELECT a[1]¦::int',
    'SELECT a OPERATOR(pg_catalog.¦+) b',
    'SELECT a OPERATOR(¦=) b',
    'SELECT a FROM t WHERE ¦> 5',
    'SELECT a FROM t WHERE ¦IS NULL',
    'SELECT a FROM t WHERE ¦NOT LIKE \'a%\'',
    'SELECT a = (¦>= 5)',
    'SELECT ¦~ 5',
    'SELECT date¦(t)',
    'SELECT text¦(x)',
    'SELECT int4¦(x)',
    'SELECT a..b¦',
    'SELECT a.b.c.d.e.f¦',
    "SELECT {¦x '1'}",
    'SELECT array[¦]',
    "SELECT interval '1' second(3, 2) ¦to minute",
    'SELECT current_date¦(3)',
    'SELECT int¦[]',
    'SELECT CAST(a AS int¦[])',
    'SELECT a::text[¦]',
    'SELECT CAST(a ¦) FROM t',
    'SELECT CAST(a AS ¦) FROM t',
    'SELECT CAST(a AS numeric(10, 2¦, 1)) FROM t',
    'SELECT CAST(a AS varchar(10¦, 2)) FROM t',
    'SELECT CAST(a AS time with ¦local time zone) FROM t',
    'SELECT extract(¦foo FROM t)',
    'SELECT extract(year ¦, t)',
    'SELECT substring(s FROM 1 FOR 2 ¦FOR 3)',
    'SELECT position(a IN ¦)',
    'SELECT trim(both ¦a)',
    'SELECT count(*¦, a)',
    'SELECT rank() OVER (ROWS BETWEEN 1 PRECEDING¦)',
    'SELECT rank() OVER (PARTITION ¦a)',
    'SELECT rank() OVER (ROWS BETWEEN UNBOUNDED ¦AND CURRENT ROW)',
    'SELECT rank() OVER (ORDER BY a EXCLUDE ¦CURRENT ROW)',
    'SELECT 1 FROM t WINDOW w ¦(ORDER BY a)',
    'SELECT 1 FROM t GROUP ¦a',
    'SELECT 1 FROM t WHERE a = ¦= 1',
    'SELECT CASE ¦END',
    'SELECT CASE WHEN a THEN b ELSE c ¦ELSE d END',
    'SELECT 1 UNION¦',
    'SELECT 1 UNION ALL¦',
    'SELECT 1 FROM t t2 ¦t3',
    'SELECT ¦WITH x AS (SELECT 1) SELECT 1',
    'WITH RECURSIVE ¦AS (SELECT 1) SELECT 1',
    'WITH x AS ¦SELECT 1 SELECT 1',
    'WITH x (¦SELECT 1) SELECT 1',
    'SELECT a INTO TEMP ¦FROM t',
    'SELECT a FROM t ¦INTO b',
    'SELECT DISTINCT ¦ON (a) a FROM t',
    'SELECT a FROM t ORDER BY a NULLS ¦LOW',
    'SELECT a FROM t ORDER BY a ¦USING <',
    'SELECT a FROM t ¦FOR UPDATE',
    'SELECT a FROM t WHERE a = ALL ¦1',
    'SELECT a FROM t WHERE EXISTS ¦a',
    'SELECT a FROM t WHERE a ¦EXISTS (SELECT 1)',
    'SELECT a ¦\\ FROM t',
    'SELECT ¦\\ a',
    'SELECT $1 ¦$2',
    'SELECT ARRAY¦{1}',
    'SELECT ROW¦',
    "SELECT U&'x' UESCAPE ¦U&'!'",
    'SELECT (a, b) OVERLAPS ¦c',
    'SELECT 1 FROM t WHERE a LIKE b ESCAPE¦',
    'SELECT 1 FROM t WHERE a NOT ¦NULL',
    'SELECT 1 FROM t WHERE a IS NOT¦',
    'SELECT 1 FROM t WHERE (a = 1¦',
    'SELECT 1 FROM t CROSS JOIN u ¦ON true',
    'SELECT 1 FROM t LEFT ¦INNER JOIN u ON true',
    'SELECT 1 FROM t FULL OUTER ¦OUTER JOIN u ON true',
    'SELECT ALL ¦DISTINCT a',
    'SELECT ?¦?',
    'SELECT :¦?',
    "SELECT DATE ¦1",
    "SELECT interval ¦1",
    "SELECT interval '1' day to day¦(2)",
    'SELECT 1 FROM t WHERE ¦AND a',
]


def fixed_misses():
    out = []
    for s in FIXED_MISSES:
        i = s.index(FAULT) if FAULT in s else len(s.rstrip()) + 1
        out.append((1, i + 1 if FAULT in s else i, s.replace(FAULT, '')))
    return out


def mutations(s, r):
    """Near-misses made from an accepted statement: (statement, column), the
    column being that of the fault put in; None when it does not apply."""
    toks = grammar.scan(s)
    if s.endswith(';'):
        s = s[:-1]
        toks = toks[:-1]
    if len(toks) < 3:
        return None
    kind = r.randrange(9)
    if kind == 0:
        t = toks[r.randrange(1, len(toks))]
        if t[0] == '_ASCIIStringLiteral' and t[1].startswith('$'):
            return None
        col = t[3]
        return s[:col - 1] + '\\ ' + s[col - 1:], col
    if kind == 1:
        cut = [t for t in toks if t[0] in ('where', 'and', 'or', 'on', 'by', '(', ',', '=', '+', '*', 'having',
                                           'join', 'between', 'like', 'in', 'not', 'case', 'when', 'then',
                                           'union', 'cast', 'as', 'limit', 'offset', 'over', '::', '[')]
        if not cut:
            return None
        t = r.choice(cut)
        stmt = s[:t[3] - 1 + len(t[1])].rstrip()
        return stmt, len(stmt) + 1
    if kind == 2:
        cand = [t for t in toks if t[0] in ('where', 'from', 'select', 'having', 'on', 'join', 'limit')]
        if not cand:
            return None
        t = r.choice(cand)
        col = t[3] + len(t[1]) + 1
        return s[:col - 1] + t[1] + ' ' + s[col - 1:], col
    if kind == 3:
        cand = [t for t in toks if t[0] in ('=', '<', '>', '*', '/', '%', ',', '^')]
        if not cand:
            return None
        t = r.choice(cand)
        col = t[3] + len(t[1]) + 1
        return s[:col - 1] + r.choice([',', ')', 'AND', 'THEN', ']']) + ' ' + s[col - 1:], col
    if kind == 4:
        cand = [t for t in toks if t[0] == '_NonQuotedIdentifier']
        if not cand:
            return None
        t = r.choice(cand)
        kw = r.choice(['select', 'limit', 'offset', 'recursive', 'partition', 'window', 'unbounded', 'temp', 'nulls',
                       'int4', 'text', 'varchar', 'overlaps', 'ilike', 'isnull', 'uescape', 'rows', 'range'])
        return s[:t[3] - 1] + kw + s[t[3] - 1 + len(t[1]):], t[3]
    if kind == 5:
        tail = r.choice(['FETCH FIRST 5 ROWS ONLY', 'FOR SHARE', 'LIMIT ALL', 'OFFSET 5 ROWS', 'LIMIT 1.5'])
        if ' LIMIT ' in s or ' OFFSET ' in s:
            return None
        first = tail.split()[0]
        col = len(s) + 2 if first in ('FETCH', 'FOR') else len(s) + 2 + len(first) + 1
        if tail == 'OFFSET 5 ROWS':
            col = len(s) + 2 + len('OFFSET 5 ')
        return s + ' ' + tail, col
    if kind == 6:
        cand = [t for t in toks if t[0] == 'is']
        if not cand:
            return None
        t = cand[0]
        j = toks.index(t)
        nxt = toks[j + 1]
        if nxt[0] == 'not':
            nxt = toks[j + 2]
        return s[:nxt[3] - 1] + r.choice(['DISTINCT FROM 1', 'JSON', 'NORMALIZED', 'OF (int)']) + \
            s[nxt[3] - 1 + len(nxt[1]):], nxt[3]
    if kind == 7:
        cand = [t for t in toks if t[0] == '_NonQuotedIdentifier']
        if not cand:
            return None
        t = r.choice(cand)
        col = t[3] + len(t[1])
        return s[:col - 1] + '::int[]' + s[col - 1:], col + 5
    cand = [t for t in toks if t[0] == 'on']
    if not cand:
        return None
    t = r.choice(cand)
    return s[:t[3] - 1] + 'USING (x)' + s[t[3] - 1 + 2:], t[3]


def near_misses(accepted, r, pool):
    out, seen, mismatched = [], set(), 0
    for line, col, stmt in fixed_misses():
        got = grammar.error_at(stmt)
        if got != (line, col):
            raise SystemExit('fixed near-miss %r: expected %d:%d, grammar fails at %s' % (stmt, line, col, got))
        seen.add(stmt)
        out.append((line, col, stmt))
    while len(out) < 450:
        batch = []
        while len(batch) < 100:
            m = mutations(r.choice(accepted), r)
            if m and m[0] not in seen:
                seen.add(m[0])
                batch.append(m)
        for (stmt, col), got in zip(batch, pool.map(grammar.error_at, [m[0] for m in batch], chunksize=5)):
            if len(out) >= 450:
                break
            if got != (1, col):
                mismatched += 1  # the fault happens to be a valid continuation there
                continue
            out.append((1, col, stmt))
    return out, mismatched


CRITERIA = [
    '> 5', '< 5', '= 5', '>= 5', '<= 5', '<> 5', '!= 5', '~~ \'a%\'', '~* \'^a\'', 'BETWEEN 1 AND 9',
    'NOT BETWEEN 1 AND 9', 'IN (1, 2)', 'NOT IN (1, 2)', 'IN (SELECT a FROM t)', "LIKE 'a%'", "NOT LIKE 'a%'",
    "ILIKE 'a%'", "NOT ILIKE 'a%'", "SIMILAR TO 'a%'", "NOT SIMILAR TO 'a%'", "LIKE 'a!%' ESCAPE '!'",
    'IS NULL', 'IS NOT NULL', 'IS TRUE', 'IS NOT FALSE', 'IS UNKNOWN', 'ISNULL', 'NOTNULL', '= TRUE', '= FALSE',
    '= ANY (SELECT y FROM t)', '> ALL (SELECT y FROM t)', '= ANY (ARRAY[1, 2])', '> 5 AND < 10', '< 0 OR > 100',
    "= 'Shipped' OR = 'Pending'", 'IS NOT NULL AND <> 0', 'NOT > 5', 'a = TRUE', 'x > 1', '> CURRENT_DATE',
    "> now() - interval '7 days'", '= $1', '>= :max_rows', '= ?', "@> ARRAY[1]", '> 1 + 2 * 3', 'BETWEEN -1 AND +1',
    "LIKE ANY (ARRAY['a%', 'b%'])", '(> 5) AND (< 10)', 'NOT NOT > 1', 'IS NULL OR = 0', 'OPERATOR(pg_catalog.>=) 3',
    "= E'it''s'", '= $$x$$', "~~ ANY (ARRAY['a%', 'b%'])", '<> ALL (SELECT y FROM t)',
    # A test after a first one without its operand: the repetitions of the tests.
    'IN (1, 2) NOT IN (3)', 'BETWEEN 1 AND 9 NOT BETWEEN 3 AND 4',
]


ENGINE_EXTRA_FORMS = [
    # Bare conditions, NOT over calls, and names in GROUP BY and ORDER BY that an alias
    # shadows: the query model must write them so that they keep their rows.
    'SELECT d.id FROM (SELECT c1.customer_id AS id, c1.credit_limit > 1000 AS b FROM customers AS c1) AS d WHERE d.b',
    'SELECT d.id FROM (SELECT c1.customer_id AS id, c1.credit_limit > 1000 AS b FROM customers AS c1) AS d '
    'WHERE NOT d.b',
    'SELECT d.id FROM (SELECT c1.customer_id AS id, c1.credit_limit > 1000 AS b FROM customers AS c1) AS d '
    'WHERE d.b AND d.id > 3 OR NOT d.b AND d.id < 3',
    "SELECT c1.customer_id FROM customers AS c1 WHERE starts_with(c1.country, 'G')",
    "SELECT c1.customer_id FROM customers AS c1 WHERE NOT starts_with(c1.company_name, 'company a')",
    'SELECT c1.customer_id, o1.order_id FROM customers AS c1, orders AS o1 WHERE c1.customer_id = o1.customer_id '
    'AND NOT starts_with(c1.city, o1.ship_city)',
    'SELECT lower(c1.city) AS city, count(*) FROM customers AS c1 GROUP BY city',
    'SELECT lower(c1.city) AS lcity, count(*) FROM customers AS c1 GROUP BY lcity',
    'SELECT lower(c1.city) AS city FROM customers AS c1 ORDER BY city, c1.customer_id',
    'SELECT count(*), 1 AS k FROM customers AS c1 GROUP BY k',
    "SELECT 'x' AS k, count(*) FROM customers AS c1 GROUP BY k",
    'SELECT c1.customer_id, 1 AS k FROM customers AS c1 ORDER BY k, c1.customer_id',
    'SELECT c.customer_id, o.order_id, oi.product_id FROM customers c INNER JOIN orders o ON c.customer_id = o.customer_id AND c.credit_limit > 500 RIGHT JOIN order_items oi ON oi.order_id = o.order_id',
    'SELECT c.customer_id, o.order_id, oi.product_id FROM order_items oi LEFT JOIN orders o ON o.order_id = oi.order_id RIGHT JOIN customers c ON c.customer_id = o.customer_id',
    'SELECT c.customer_id, o.order_id, oi.product_id FROM customers c RIGHT JOIN orders o ON c.customer_id = o.customer_id INNER JOIN order_items oi ON oi.order_id = o.order_id',
    'SELECT c.customer_id, o.order_id, oi.product_id, p.product_id FROM customers c INNER JOIN orders o ON c.customer_id = o.customer_id RIGHT JOIN order_items oi ON oi.order_id = o.order_id AND o.total_amount > 90 LEFT JOIN products p ON p.product_id = oi.product_id',
    'SELECT c.customer_id, o.order_id, oi.product_id, p.product_id FROM orders o INNER JOIN order_items oi ON oi.order_id = o.order_id RIGHT JOIN products p ON p.product_id = oi.product_id RIGHT JOIN customers c ON c.customer_id = o.customer_id',
    'SELECT c.customer_id, o.order_id, p.product_id FROM products p, customers c INNER JOIN orders o ON c.customer_id = o.customer_id AND c.credit_limit > 500 RIGHT JOIN order_items oi ON oi.order_id = o.order_id',
    'SELECT 2, o.customer_id, o.order_id FROM orders o ORDER BY 2 DESC, 3',
    'SELECT c.customer_id, c.company_name FROM customers c UNION SELECT o.order_id, o.status FROM orders o ORDER BY 2, 1',
    'SELECT c.customer_id, o.order_id, oi.product_id FROM customers c INNER JOIN orders o ON c.customer_id = o.customer_id FULL JOIN order_items oi ON oi.order_id = o.order_id',
    'SELECT c.customer_id, o.order_id, oi.product_id, p.product_id FROM customers c FULL JOIN orders o ON c.customer_id = o.customer_id INNER JOIN order_items oi ON oi.order_id = o.order_id RIGHT JOIN products p ON p.product_id = oi.product_id',
    "SELECT c1.company_name::text || '!' AS n FROM customers AS c1 ORDER BY c1.customer_id LIMIT 3",
    'SELECT o1.order_id FROM orders AS o1 ORDER BY o1.order_id DESC LIMIT 5 OFFSET 2',
    'SELECT o1.order_id FROM orders AS o1 ORDER BY o1.order_id OFFSET 15',
    'SELECT o1.ship_city FROM orders AS o1 ORDER BY o1.ship_city NULLS FIRST, o1.order_id',
    'SELECT o1.ship_city FROM orders AS o1 ORDER BY o1.ship_city DESC NULLS LAST, o1.order_id',
    "SELECT c1.city FROM customers AS c1 WHERE c1.city ILIKE 'B%' OR c1.country NOT ILIKE '%A%'",
    "SELECT c1.city FROM customers AS c1 WHERE c1.city SIMILAR TO '(b|p)%' OR c1.city NOT SIMILAR TO 'r%'",
    "SELECT c1.city FROM customers AS c1 WHERE c1.city ~ '^b' OR c1.city !~* 'E' OR c1.city ~~ 'r%'",
    'SELECT c1.customer_id FROM customers AS c1 WHERE c1.credit_limit ISNULL OR c1.region NOTNULL',
    'SELECT c1.customer_id, c1.credit_limit > 1000 IS TRUE, c1.credit_limit > 1000 IS NOT FALSE, '
    '(c1.credit_limit > 1000) IS UNKNOWN FROM customers AS c1',
    'SELECT o1.order_id, row_number() OVER (ORDER BY o1.order_id), rank() OVER (PARTITION BY o1.status ORDER BY '
    'o1.order_id), sum(o1.quantity) OVER w FROM orders AS o1 WINDOW w AS (PARTITION BY o1.status ORDER BY o1.order_id '
    'ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)',
    'SELECT o1.order_id, avg(o1.total_amount) OVER (ORDER BY o1.order_id ROWS BETWEEN 1 PRECEDING AND 1 FOLLOWING) '
    'FROM orders AS o1',
    'SELECT o1.order_id, count(*) OVER (ORDER BY o1.order_id RANGE BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED '
    'FOLLOWING) FROM orders AS o1',
    'WITH big AS (SELECT o1.order_id, o1.total_amount FROM orders AS o1 WHERE o1.total_amount > 50) '
    'SELECT count(*) FROM big',
    'WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 10) SELECT sum(n) FROM r',
    'WITH a(x, y) AS (SELECT 1, 2), b AS (SELECT x + y AS z FROM a) SELECT z FROM b',
    'SELECT ARRAY[1, 2, 3], ARRAY[[1, 2], [3, 4]], (ARRAY[10, 20, 30])[2], (ARRAY[1, 2, 3, 4])[2:3]',
    'SELECT ARRAY(SELECT c1.customer_id FROM customers AS c1 WHERE c1.customer_id < 4 ORDER BY 1)',
    'SELECT o1.order_id FROM orders AS o1 WHERE o1.order_id = ANY (ARRAY[101, 102, 103])',
    'SELECT o1.order_id FROM orders AS o1 WHERE o1.quantity > ALL (SELECT o2.quantity FROM orders AS o2 WHERE '
    'o2.quantity IS NOT NULL AND o2.order_id < 105)',
    'SELECT o1.order_id FROM orders AS o1 WHERE o1.quantity = SOME (SELECT oi.quantity FROM order_items AS oi)',
    "SELECT DATE '2024-01-31' + 1, TIME '10:00:00', TIMESTAMP '2024-03-15 12:30:00', interval '1 day' * 2",
    "SELECT interval '1' day to second(3), interval '90' minute, interval '1' year to month, "
    "interval '1.5' second(3), INTERVAL '2' HOUR, interval '1' hour to minute",
    "SELECT int4 '12' + 1, text 'abc' || 'd', numeric(5, 2) '1.5', bool 't', varchar(3) 'abc', "
    "double precision '1.5', pg_catalog.name 'x', point '(1,2)'",
    "SELECT E'it''s', $$it's$$, $q$dollar $$ quoted$q$, U&'d\\0061t', U&'d!0061t' UESCAPE '!', B'0101', "
    "b'1' || B'01'",
    "SELECT CAST(1 AS bigint), CAST(1 AS int8), CAST(1 AS int2), CAST('1' AS smallint), CAST(1.5 AS float4), "
    "CAST(1.5 AS float8), CAST(1.5 AS real), CAST(2 AS double precision), CAST(1 AS numeric(8, 2)), "
    "CAST(1 AS decimal(10)), CAST('t' AS boolean), CAST('f' AS bool), CAST('ab' AS bytea)",
    "SELECT CAST('x' AS char(3)), CAST('x' AS character varying(10)), CAST('x' AS varchar), CAST('x' AS text), "
    "CAST('101' AS bit(3)), CAST('101' AS bit varying(5)), CAST('1' AS varbit), CAST('x' AS nchar(2)), "
    "CAST('x' AS character(2)), CAST('x' AS char varying(3))",
    "SELECT CAST('10:00' AS time), CAST('10:00' AS time(0) without time zone), CAST('10:00+02' AS timetz), "
    "CAST('10:00+02' AS time with time zone), CAST('2024-01-01' AS timestamp(3)), "
    "CAST('2024-01-01' AS timestamptz), CAST('2024-01-01' AS timestamp with time zone), CAST('1 day' AS interval)",
    "SELECT CAST('192.168.0.1' AS inet), CAST('10.0.0.0/8' AS cidr), CAST('08:00:2b:01:02:03' AS macaddr), "
    "CAST('1.5' AS money), CAST('((0,0),1)' AS circle), CAST('(1,1),(0,0)' AS box), CAST('[(0,0),(1,1)]' AS lseg), "
    "CAST('{1,2,3}' AS line), CAST('((0,0),(1,1))' AS path), CAST('((0,0),(1,1),(1,0))' AS polygon)",
    "SELECT extract(year FROM DATE '2024-03-15'), extract(epoch FROM TIMESTAMP '2024-01-01 00:00:00'), "
    "extract(doy FROM DATE '2024-03-15'), extract(dow FROM DATE '2024-03-15'), extract(isodow FROM DATE "
    "'2024-03-15'), extract(week FROM DATE '2024-03-15'), extract(quarter FROM DATE '2024-03-15')",
    "SELECT extract(century FROM DATE '2024-03-15'), extract(decade FROM DATE '2024-03-15'), extract(millennium FROM "
    "DATE '2024-03-15'), extract(isoyear FROM DATE '2024-03-15'), extract(milliseconds FROM TIME '10:00:01.5'), "
    "extract(microseconds FROM TIME '10:00:01.5'), extract(timezone FROM TIMESTAMPTZ '2024-01-01 00:00:00+02')",
    "SELECT extract(timezone_hour FROM TIMESTAMPTZ '2024-01-01 00:00:00+02'), extract(timezone_minute FROM "
    "TIMESTAMPTZ '2024-01-01 00:00:00+02'), extract(second FROM TIME '10:00:01'), extract(minute FROM TIME "
    "'10:05:01'), extract(hour FROM TIME '10:05:01'), extract(day FROM DATE '2024-03-15'), extract(month FROM "
    "DATE '2024-03-15')",
    "SELECT char_length('abc'), character_length('ab'), octet_length('é'), bit_length('a'), "
    "position('b' IN 'abc'), substring('abcdef' FROM 2 FOR 3), substring('abcdef', 2, 3), substring('abc' FROM 2)",
    "SELECT left('abc', 2), right('abc', 2), timezone('UTC', TIMESTAMPTZ '2024-01-01 00:00:00+02'), "
    "TIMESTAMP '2024-01-01 00:00:00' AT TIME ZONE 'UTC' AT TIME ZONE 'CET'",
    "SELECT ROW(1, 'a'), ROW(), (1, 2) = (1, 2), (DATE '2024-01-01', DATE '2024-02-01') OVERLAPS "
    "(DATE '2024-01-15', DATE '2024-03-01')",
    'SELECT |/ 25, @ - 5, 2 ^ 10, - 2 ^ 2, 7 % 3, 7 / 2, 1 << 4, 5 & 3, 5 | 3, 5 # 3',
    "SELECT string_agg(c1.city, ',' ORDER BY c1.city), array_agg(DISTINCT c1.country), count(ALL c1.region), "
    "bool_and(c1.credit_limit > 0), every(c1.customer_id > 0) FROM customers AS c1",
    'SELECT c1.customer_id, c1.company_name INTO TEMP TABLE tmp_customers FROM customers AS c1',
    'SELECT g, g * 2 FROM generate_series(1, 5) AS g',
    'SELECT x FROM unnest(ARRAY[3, 1, 2]) AS x ORDER BY x',
    'SELECT CURRENT_DATE IS NOT NULL, CURRENT_TIME(0) IS NOT NULL, CURRENT_TIMESTAMP(3) IS NOT NULL, LOCALTIME IS '
    'NOT NULL, LOCALTIMESTAMP(2) IS NOT NULL, CURRENT_CATALOG, CURRENT_USER = SESSION_USER, USER IS NOT NULL',
    'SELECT 1 FROM customers AS c1 WHERE c1.customer_id OPERATOR(pg_catalog.>=) 3',
    "SELECT 'a' OPERATOR(pg_catalog.||) 'b', 'abc' ~~ 'a%', 'abc' !~~* 'A%'",
    'SELECT c1.customer_id FROM customers AS c1 WHERE c1.customer_id BETWEEN 2 AND 5 AND c1.customer_id NOT '
    'BETWEEN 3 AND 4',
    'SELECT (SELECT count(*) FROM orders AS o1 WHERE o1.customer_id = c1.customer_id) FROM customers AS c1',
    'SELECT c1.customer_id FROM customers AS c1 WHERE EXISTS (SELECT 1 FROM orders AS o1 WHERE o1.customer_id = '
    'c1.customer_id) AND NOT EXISTS (SELECT 1 FROM orders AS o2 WHERE o2.customer_id = c1.customer_id AND o2.status '
    "= 'cancelled')",
    'SELECT o1.order_id::text, o1.total_amount::numeric(12, 1), o1.quantity::float8::int FROM orders AS o1',
    "SELECT c1.customer_id FROM customers AS c1 WHERE c1.city LIKE ANY (ARRAY['b%', 'p%'])",
    'SELECT 1 UNION SELECT 2 INTERSECT ALL SELECT 2 EXCEPT ALL SELECT 3 ORDER BY 1 LIMIT 2',
    '(SELECT 1 AS x) UNION (SELECT 2) ORDER BY 1 DESC',
    'SELECT * FROM (customers AS c1 JOIN orders AS o1 ON o1.customer_id = c1.customer_id) LIMIT 3',
    'SELECT 1 FROM customers AS c1 JOIN orders AS o1 JOIN order_items AS i1 ON i1.order_id = o1.order_id ON '
    'o1.customer_id = c1.customer_id',
]


def engine_statements():
    def extra(g):
        # A few PostgreSQL-only twists on the portable forms.
        s = g.statement()
        p = g.r.random()
        if p < 0.3 and ' ORDER BY ' not in s and 'UNION' not in s and 'EXCEPT' not in s and 'INTERSECT' not in s:
            return s + ' LIMIT %d' % g.r.randint(1, 20)
        if p < 0.6:
            return s.replace(' LIKE ', ' ILIKE ', 1)
        if s.count('CAST(') == 1:
            return s.replace('CAST(', '(', 1).replace(' AS VARCHAR(30))', ')::varchar(30)', 1)
        return s
    return ENGINE_EXTRA_FORMS + typed_statements(random.Random(1995), 500, pg=True, extra=extra)


# Forms no example or generated statement takes, so that the corpus reaches every
# decision of the grammar; taken after the generated ones.
COVERAGE_EXAMPLES = [
    'SELECT sum(a) OVER (ORDER BY b UNBOUNDED PRECEDING) FROM t',
    'SELECT * FROM (SELECT 1)',
    'SELECT 1 FROM a.b.c.d',
    'SELECT 1 FROM .b.c.d',
    'SELECT 1 FROM .b.c',
    'SELECT d.s.t.c FROM s.t',
    'SELECT a.b.c.d.e FROM t',
    'SELECT a..c.d.e FROM t',
    "SELECT interval '1' second FROM t",
    "SELECT interval '1' day(2) to second FROM t",
    'SELECT 1 + * 2 FROM t',
]

# Why PostgreSQL rejects the grammar's forms that it does not share.
GRAMMAR_ONLY_WHY = {
    'SELECT a FROM': 'the grammar allows FROM without a source; PostgreSQL needs one',
    'SELECT 1 FROM a..b': 'the grammar allows empty name parts; PostgreSQL does not',
    'SELECT 1 FROM .b': 'the grammar allows an empty leading name part; PostgreSQL does not',
    'SELECT db..tbl.col FROM t': 'the grammar allows empty name parts; PostgreSQL does not',
    'SELECT 1 FROM a NATURAL JOIN b ON x': 'NATURAL is no keyword of the grammar (it is the alias of a); '
                                           'PostgreSQL takes NATURAL JOIN without ON',
    'SELECT 1 FROM ((SELECT 1) s)': 'the grammar brackets any source list; PostgreSQL brackets only joins',
    'SELECT a = b = c': 'the grammar nests = to the right; = does not associate in PostgreSQL',
    'SELECT a < b = c': 'the grammar reads (a < b) = c; comparisons do not associate in PostgreSQL',
    'SELECT a = b >= c FROM t': 'the grammar binds >= tighter than =; they do not associate in PostgreSQL',
    'SELECT ? FROM t': 'question-mark parameters are a client-side notation',
    'SELECT ?3 FROM t': 'question-mark parameters are a client-side notation',
    'SELECT :name, :year, :2 FROM t': 'colon parameters are a client-side notation',
    'SELECT CAST(a AS binary varying) FROM t': 'BINARY VARYING is a type of the grammar only',
    "SELECT interval -'1' day to second(3) FROM t": 'PostgreSQL takes no sign between INTERVAL and the string',
    "SELECT interval '1' second(3, 2) FROM t": 'PostgreSQL takes one precision for SECOND',
    "SELECT interval '1' hour(2) FROM t": 'PostgreSQL takes a precision for SECOND only',
    'SELECT $x FROM t': 'an identifier may start with $ in the grammar only',
    "SELECT 0x'1F' FROM t": "0x'..' strings are not PostgreSQL literals (it writes X'..')",
    'SELECT ```': 'three back quotes are a placeholder string of the grammar only',
    'SELECT a ! FROM t': 'PostgreSQL 14 and later have no postfix operators',
    'SELECT 1 + = 2, 1 + > 2, 1 + < 2 FROM t': 'the grammar lets any operator start an operand; PostgreSQL has no '
                                               'prefix =, > or <',
    'SELECT 1 + / 2, 1 + % 2, 1 + ^ 2, 1 + :: 2, 1 + . 2 FROM t': 'the grammar lets these symbols start an operand; '
                                                                 'PostgreSQL does not',
    'SELECT ARRAY[1, [2]] FROM t': 'the grammar mixes values and nested lists in one ARRAY; PostgreSQL does not',
    'SELECT sum(a) OVER (ORDER BY b UNBOUNDED PRECEDING) FROM t': 'the grammar takes a frame bound without RANGE '
                                                                  'or ROWS; PostgreSQL needs one',
    'SELECT * FROM (SELECT 1)': 'the grammar takes a sub-query in FROM without an alias; the reference parser '
                                'needs one',
    'SELECT 1 FROM a.b.c.d': 'the grammar takes four-part object names; PostgreSQL takes three at most',
    'SELECT 1 FROM .b.c.d': 'the grammar allows an empty leading name part; PostgreSQL does not',
    'SELECT 1 FROM .b.c': 'the grammar allows an empty leading name part; PostgreSQL does not',
    'SELECT a..c.d.e FROM t': 'the grammar allows empty name parts; PostgreSQL does not',
    "SELECT interval '1' day(2) to second FROM t": 'PostgreSQL takes a precision for SECOND only',
    'SELECT 1 + * 2 FROM t': 'the grammar lets * start an operand; PostgreSQL does not',
}


def reason(stmt, msg):
    if stmt.startswith('SELECT {') or stmt.startswith('SELECT {?'):
        return 'ODBC escape clauses are for the driver to rewrite; the server has none; parser: ' + msg
    if stmt in GRAMMAR_ONLY_WHY:
        return GRAMMAR_ONLY_WHY[stmt] + '; parser: ' + msg
    return 'parser: ' + msg


def main():
    import time
    t0 = time.time()

    def mark(what):
        print('%6.1fs %s' % (time.time() - t0, what), file=sys.stderr)
    os.chdir(HERE)
    accepted, grammar_only, seen = [], [], set()

    def take(s):
        if s in seen:
            return
        seen.add(s)
        err = pgquery.check(s)
        if err is None:
            accepted.append(s)
        else:
            grammar_only.append((s, err))

    for s in EXAMPLES:
        must_accept(s)
        take(s)
    rejected = i = 0
    pool = multiprocessing.Pool(min(6, os.cpu_count() or 1))
    if True:
        while len(accepted) < 2300 or sum(len(s) + 1 for s in accepted) < 900_000:
            batch = []
            for _ in range(400):
                s = Gen(5000 + i).statement()
                i += 1
                if s not in seen and depth(s) <= 10 and s not in batch:
                    batch.append(s)
            for s, err in zip(batch, pool.map(grammar.error_at, batch, chunksize=10)):
                if len(accepted) >= 2300 and sum(len(s) + 1 for s in accepted) >= 900_000:
                    break
                if err is not None:
                    rejected += 1
                    seen.add(s)
                    continue
                take(s)
    mark('accepted')
    if rejected:
        print('generator: %d statements dropped by the grammar' % rejected, file=sys.stderr)
    generated = len(accepted)
    for s in COVERAGE_EXAMPLES:
        must_accept(s)
        take(s)
    misses, mismatched = near_misses(accepted[len(EXAMPLES) // 2:generated], random.Random(15), pool)
    print('near-misses: %d mutations dropped (fault was a valid continuation)' % mismatched, file=sys.stderr)
    mark('near-misses')
    for c in CRITERIA:
        must_accept(c, criteria=True)
    engine = engine_statements()
    for s, err in zip(engine, pool.map(grammar.error_at, engine, chunksize=10)):
        if err is not None:
            raise SystemExit('the grammar rejects %r at %s' % (s, err))
    pool.close()
    for s in engine:
        err = pgquery.check(s)
        if err:
            raise SystemExit('engine statement rejected by PostgreSQL: %r: %s' % (s, err))

    # The statements run on the server belong to the accepted ones as well.
    corpuskit.write_lines('accepted.sql', accepted + [s for s in engine if s not in seen])
    gl = []
    for s, err in grammar_only:
        gl.append('-- ' + reason(s, err).replace('\n', ' '))
        gl.append(s)
    corpuskit.write_lines('grammar-only.sql', gl)
    corpuskit.write_lines('near-misses.sql', ['%d:%d\t%s' % m for m in misses])
    corpuskit.write_lines('criteria.sql', CRITERIA)
    corpuskit.write_lines('engine.sql', engine)
    corpuskit.write_text('fixture.sql', fixture_sql())
    print('accepted %d, grammar-only %d, near-misses %d, criteria %d, engine %d' % (
        len(accepted), len(grammar_only), len(misses), len(CRITERIA), len(engine)), file=sys.stderr)


if __name__ == '__main__':
    main()
