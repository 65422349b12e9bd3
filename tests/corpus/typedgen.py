"""Statements over the small fixture schema whose result the engines can check:
the types of every expression are tracked, so comparisons, unions and IN lists
never mix types, and the forms used mean the same on PostgreSQL and SQLite
(with pg=True, PostgreSQL-only forms are mixed in as well).

What keeps the meaning the same on both engines:
- text data is lower case, so LIKE (case-blind on SQLite) matches the same rows;
- no division or modulo by a column, no casts of fractions to integers, no
  CHAR(n) (PostgreSQL pads), no quantified comparisons (SQLite lacks them);
- ORDER BY only on unique, non-null keys, so the row order is fixed;
- PostgreSQL runs with the C collation (text compares as bytes, as SQLite does).
"""
import random

FIXTURE_TABLES = {
    # name: [(column, type, nullable)]
    'customers': [('customer_id', 'int', False), ('company_name', 'text', False), ('country', 'text', True),
                  ('city', 'text', True), ('credit_limit', 'int', True), ('region', 'text', True)],
    'orders': [('order_id', 'int', False), ('customer_id', 'int', True), ('status', 'text', False),
               ('total_amount', 'num', True), ('quantity', 'int', True), ('ship_city', 'text', True)],
    'products': [('product_id', 'int', False), ('product_name', 'text', False), ('category_id', 'int', True),
                 ('unit_price', 'num', True), ('units_in_stock', 'int', True)],
    'order_items': [('order_id', 'int', False), ('product_id', 'int', False), ('quantity', 'int', False),
                    ('line_discount', 'int', True)],
    'categories': [('category_id', 'int', False), ('category_name', 'text', False)],
}
KEYS = {'customers': 'customer_id', 'orders': 'order_id', 'products': 'product_id', 'categories': 'category_id'}
SQLTYPE = {'int': 'INTEGER', 'num': 'NUMERIC(10, 2)', 'text': 'VARCHAR(40)'}
# Foreign-key pairs for join conditions.
LINKS = [('orders', 'customer_id', 'customers', 'customer_id'), ('order_items', 'order_id', 'orders', 'order_id'),
         ('order_items', 'product_id', 'products', 'product_id'), ('products', 'category_id', 'categories', 'category_id'),
         ('customers', 'city', 'orders', 'ship_city')]

COUNTRIES = ['germany', 'france', 'spain', 'italy', None]
CITIES = ['berlin', 'paris', 'madrid', 'rome', 'lyon', 'munich', None]
STATUSES = ['shipped', 'pending', 'cancelled', 'new']


def fixture_sql():
    r = random.Random(4242)
    lines = ['-- Fixture schema and data for the engine-checked statements (plain SQL that',
             '-- PostgreSQL and SQLite both run). Written by generate.py; do not edit.']
    for t, cols in FIXTURE_TABLES.items():
        defs = ['%s %s%s' % (c, SQLTYPE[ty], '' if nul else ' NOT NULL') for c, ty, nul in cols]
        if t in KEYS:
            defs.append('PRIMARY KEY (%s)' % KEYS[t])
        else:
            defs.append('PRIMARY KEY (order_id, product_id)')
        lines.append('CREATE TABLE %s (%s);' % (t, ', '.join(defs)))

    def lit(v):
        if v is None:
            return 'NULL'
        if isinstance(v, str):
            return "'%s'" % v.replace("'", "''")
        return str(v)

    rows = {t: [] for t in FIXTURE_TABLES}
    for i in range(1, 5):
        rows['categories'].append((i, ['tools', 'food', 'books', "kids' toys"][i - 1]))
    for i in range(1, 11):
        rows['customers'].append((i, 'company %s' % chr(96 + i), r.choice(COUNTRIES), r.choice(CITIES),
                                  r.choice([None, 500, 1000, 2500, 10000]), r.choice(['north', 'south', None])))
    for i in range(1, 13):
        rows['products'].append((i, 'product %02d' % i, r.choice([1, 2, 3, 4, None]),
                                 r.choice(['4.50', '10.00', '19.99', '7.25', '100.00', None]),
                                 r.choice([0, 3, 12, 40, None])))
    for i in range(1, 21):
        rows['orders'].append((100 + i, r.choice([None] + list(range(1, 12))), r.choice(STATUSES),
                               r.choice(['12.50', '99.99', '250.00', '5.05', '1000.00', None]),
                               r.choice([1, 2, 5, 10, None]), r.choice(CITIES)))
    pairs = set()
    while len(pairs) < 30:
        pairs.add((100 + r.randint(1, 20), r.randint(1, 12)))
    for o, p in sorted(pairs):
        rows['order_items'].append((o, p, r.randint(1, 9), r.choice([None, 0, 5, 10])))
    for t, rs in rows.items():
        for row in rs:
            lines.append('INSERT INTO %s VALUES (%s);' % (t, ', '.join(lit(v) for v in row)))
    return '\n'.join(lines) + '\n'


class TypedGen:
    def __init__(self, r, pg=False):
        self.r = r
        self.pg = pg

    def pick(self, xs):
        return self.r.choice(xs)

    def chance(self, p):
        return self.r.random() < p

    def cols(self, scope, ty=None, nonnull=False):
        out = []
        for alias, t in scope:
            for c, cty, nul in FIXTURE_TABLES[t]:
                if (ty is None or cty == ty) and not (nonnull and nul):
                    out.append((alias, c, cty))
        return out

    def col(self, scope, ty):
        cs = self.cols(scope, ty)
        if not cs:
            return None
        a, c, _ = self.pick(cs)
        return '%s.%s' % (a, c)

    def literal(self, ty):
        if ty == 'int':
            return str(self.pick([0, 1, 2, 3, 5, 10, 100, 105, 110, 1000]))
        if ty == 'num':
            return self.pick(['1.5', '10.00', '99.99', '0.25', '250.0'])
        # The PostgreSQL dialect's scanner reads 'it''s' as two strings: E'it''s' is one.
        return self.pick(["'germany'", "'berlin'", "'shipped'", "'pending'", "'company c'", "'product 03'",
                          "E'it''s'" if self.pg else "'it''s'", "'x'", "''"])

    def expr(self, scope, ty, depth=0):
        p = self.r.random()
        c = self.col(scope, ty)
        if p < 0.45 and c:
            return c
        if p < 0.6 or depth > 2:
            return c if c and self.chance(0.5) else self.literal(ty)
        if ty == 'int':
            q = self.r.random()
            if q < 0.3:
                return '%s %s %s' % (self.expr(scope, 'int', depth + 1), self.pick(['+', '-', '*']),
                                     self.expr(scope, 'int', depth + 1))
            if q < 0.4:
                return '%s %s %s' % (self.expr(scope, 'int', depth + 1), self.pick(['/', '%']),
                                     self.pick(['2', '3', '7']))
            if q < 0.5:
                # ~ binds tighter on SQLite than on PostgreSQL: keep it on a bracketed simple operand.
                if self.chance(0.3) and not self.pg:
                    # (the PostgreSQL dialect lists ~ as a comparison operator, which no operand may start with)
                    return '(~ %s)' % (self.col(scope, 'int') or self.literal('int'))
                return self.pick(['- ', '+ ']) + self.expr(scope, 'int', depth + 1)
            if q < 0.6:
                return 'COALESCE(%s, %s)' % (self.expr(scope, 'int', depth + 1), self.literal('int'))
            if q < 0.65:
                return 'NULLIF(%s, %s)' % (self.expr(scope, 'int', depth + 1), self.literal('int'))
            if q < 0.72:
                return 'length(%s)' % self.expr(scope, 'text', depth + 1)
            if q < 0.78:
                return 'abs(%s)' % self.expr(scope, 'int', depth + 1)
            if q < 0.88:
                return self.case(scope, 'int', depth)
            return '(%s)' % self.expr(scope, 'int', depth + 1)
        if ty == 'num':
            q = self.r.random()
            if q < 0.4:
                return '%s %s %s' % (self.expr(scope, 'num', depth + 1), self.pick(['+', '-', '*']),
                                     self.expr(scope, self.pick(['int', 'num']), depth + 1))
            if q < 0.6:
                return 'COALESCE(%s, %s)' % (self.expr(scope, 'num', depth + 1), self.literal('num'))
            if q < 0.8:
                return self.case(scope, 'num', depth)
            return '(%s)' % self.expr(scope, 'num', depth + 1)
        q = self.r.random()
        if q < 0.25:
            return '%s || %s' % (self.expr(scope, 'text', depth + 1), self.expr(scope, 'text', depth + 1))
        if q < 0.35:
            return '%s(%s)' % (self.pick(['UPPER', 'LOWER', 'TRIM', 'upper', 'Lower']),
                               self.expr(scope, 'text', depth + 1))
        if q < 0.45:
            return 'SUBSTRING(%s, %d, %d)' % (self.expr(scope, 'text', depth + 1), self.r.randint(1, 3),
                                              self.r.randint(1, 5))
        if q < 0.55:
            return 'COALESCE(%s, %s)' % (self.expr(scope, 'text', depth + 1), self.literal('text'))
        if q < 0.65:
            return 'CAST(%s AS VARCHAR(30))' % self.expr(scope, 'int', depth + 1)
        if q < 0.8:
            return self.case(scope, 'text', depth)
        return '(%s)' % self.expr(scope, 'text', depth + 1)

    def case(self, scope, ty, depth):
        if self.chance(0.4):
            cty = self.pick(['int', 'text'])
            s = 'CASE %s' % self.expr(scope, cty, depth + 1)
            for _ in range(self.r.randint(1, 3)):
                s += ' WHEN %s THEN %s' % (self.literal(cty), self.expr(scope, ty, depth + 1))
        else:
            s = 'CASE'
            for _ in range(self.r.randint(1, 2)):
                s += ' WHEN %s THEN %s' % (self.predicate(scope, depth + 2), self.expr(scope, ty, depth + 1))
        if self.chance(0.7):
            s += ' ELSE %s' % self.expr(scope, ty, depth + 1)
        return s + ' END'

    def predicate(self, scope, depth=0):
        p = self.r.random()
        ty = self.pick(['int', 'int', 'text', 'num'])
        left = self.expr(scope, ty, depth + 1)
        ops = ['=', '<>', '!=', '<', '<=', '>', '>=']
        if p < 0.35:
            return '%s %s %s' % (left, self.pick(ops), self.expr(scope, ty, depth + 1))
        if p < 0.45:
            return '%s IS %sNULL' % (self.col(scope, ty) or left, self.pick(['', 'NOT ']))
        if p < 0.55:
            c = self.col(scope, 'text')
            if c:
                pat = self.pick(["'b%'", "'%in%'", "'_a%'", "'company _'", "'%!%%'", "'p%'", "'%ed'"])
                s = '%s %sLIKE %s' % (c, self.pick(['', 'NOT ']), pat)
                if '!' in pat or self.chance(0.1):
                    s += " ESCAPE '!'"
                return s
        if p < 0.63:
            lo, hi = sorted([self.literal(ty), self.literal(ty)])
            return '%s %sBETWEEN %s AND %s' % (left, self.pick(['', '', 'NOT ']), lo, hi)
        if p < 0.73:
            return '%s %sIN (%s)' % (left, self.pick(['', '', 'NOT ']),
                                     ', '.join(self.literal(ty) for _ in range(self.r.randint(1, 4))))
        if depth > 1:
            return '%s = %s' % (left, self.literal(ty))
        if p < 0.81:
            t, alias = self.pick(list(FIXTURE_TABLES)), 'sq%d' % self.r.randint(1, 99)
            cs = [c for c, cty, nul in FIXTURE_TABLES[t] if cty == ty and not nul]
            if cs:
                return '%s %sIN (SELECT %s.%s FROM %s AS %s WHERE %s)' % (
                    left, self.pick(['', 'NOT ']), alias, self.pick(cs), t, alias,
                    self.predicate([(alias, t)], depth + 2))
        if p < 0.89:
            t, alias = self.pick(list(FIXTURE_TABLES)), 'ex%d' % self.r.randint(1, 99)
            link = self.correlate(scope, alias, t)
            return '%sEXISTS (SELECT 1 FROM %s AS %s WHERE %s)' % (self.pick(['', 'NOT ']), t, alias, link)
        if p < 0.95:
            return '(%s %s %s)' % (self.predicate(scope, depth + 1), self.pick(['AND', 'OR']),
                                   self.predicate(scope, depth + 1))
        return 'NOT %s' % self.predicate(scope, depth + 2)

    def correlate(self, scope, alias, t):
        for a, ta, b, tb in LINKS:
            for sa, st in scope:
                if st == a and b == t:
                    return '%s.%s = %s.%s' % (alias, tb, sa, ta)
                if st == b and a == t:
                    return '%s.%s = %s.%s' % (alias, ta, sa, tb)
        return self.predicate([(alias, t)], 2)

    def condition(self, scope):
        s = self.predicate(scope)
        for _ in range(self.r.choice([0, 0, 1, 1, 2])):
            s += ' %s %s' % (self.pick(['AND', 'OR']), self.predicate(scope))
        return s

    def from_clause(self, scope):
        t = self.pick(list(FIXTURE_TABLES))
        alias = t[0] + '1'
        scope.append((alias, t))
        s = '%s %s%s' % (t, self.pick(['', 'AS ']), alias)
        for n in range(self.r.choice([0, 0, 1, 1, 2])):
            options = [(a, ca, b, cb) for a, ca, b, cb in LINKS if any(st == a or st == b for _, st in scope)]
            a, ca, b, cb = self.pick(options)
            known = [(al, st) for al, st in scope if st in (a, b)]
            kal, kt = self.pick(known)
            nt = b if kt == a else a
            nal = nt[0] + str(len(scope) + 1)
            kc, nc = (ca, cb) if kt == a else (cb, ca)
            kind = self.pick(['JOIN', 'INNER JOIN', 'LEFT JOIN', 'LEFT OUTER JOIN', 'RIGHT JOIN', 'FULL OUTER JOIN']
                             + (['CROSS JOIN', ','] if len(scope) == 1 else []))
            if kind in ('CROSS JOIN', ','):
                s += '%s %s %s' % (kind if kind == ',' else ' ' + kind, nt, nal)
                if kind == ',':
                    s = s.replace(' , ', ', ')
            else:
                s += ' %s %s AS %s ON %s.%s = %s.%s' % (kind, nt, nal, nal, nc, kal, kc)
            scope.append((nal, nt))
            if kind in ('CROSS JOIN', ','):
                break  # a later ON may not name a source before the comma on PostgreSQL
        return s

    def select_items(self, scope):
        items, types = [], []
        for _ in range(self.r.randint(1, 4)):
            ty = self.pick(['int', 'text', 'num', 'int'])
            e = self.expr(scope, ty)
            if self.chance(0.3):
                e += self.pick([' AS ', ' ']) + 'c%d' % (len(items) + 1)
            items.append(e)
            types.append(ty)
        return items, types

    def select_core(self, types=None, order=True):
        scope = []
        frm = self.from_clause(scope)
        if types is None:
            items, types = self.select_items(scope)
        else:
            items = [self.expr(scope, ty) for ty in types]
        s = 'SELECT %s%s FROM %s' % (self.pick(['', '', 'DISTINCT ', 'ALL ']), ', '.join(items), frm)
        if self.chance(0.75):
            s += ' WHERE ' + self.condition(scope)
        if order and len(scope) == 1 and scope[0][1] in KEYS and 'DISTINCT' not in s and self.chance(0.3):
            s += ' ORDER BY %s.%s%s' % (scope[0][0], KEYS[scope[0][1]], self.pick(['', ' ASC', ' DESC']))
        return s, types

    def grouped(self):
        scope = []
        frm = self.from_clause(scope)
        keys = [self.pick(self.cols(scope)) for _ in range(self.r.randint(1, 2))]
        keys = list(dict.fromkeys(keys))
        items = ['%s.%s' % (a, c) for a, c, _ in keys]
        for _ in range(self.r.randint(1, 3)):
            q = self.r.random()
            if q < 0.3:
                items.append('COUNT(*)')
            else:
                a, c, ty = self.pick(self.cols(scope))
                agg = self.pick(['COUNT', 'MIN', 'MAX'] + (['SUM', 'AVG'] if ty != 'text' else []))
                items.append('%s(%s%s.%s)' % (agg, self.pick(['', '', 'DISTINCT ']), a, c))
        s = 'SELECT %s FROM %s' % (', '.join(items), frm)
        if self.chance(0.5):
            s += ' WHERE ' + self.condition(scope)
        s += ' GROUP BY ' + ', '.join('%s.%s' % (a, c) for a, c, _ in keys)
        if self.chance(0.4):
            s += ' HAVING COUNT(*) %s %d' % (self.pick(['>', '>=', '<', '=']), self.r.randint(1, 3))
        return s

    def derived(self):
        types = [self.pick(['int', 'text', 'num']) for _ in range(self.r.randint(1, 3))]
        n = len(types)
        cols = ['c%d' % (i + 1) for i in range(n)]
        scope = []
        frm = self.from_clause(scope)
        items = [self.expr(scope, ty) + ' AS ' + c for ty, c in zip(types, cols)]
        sub = 'SELECT %s FROM %s' % (', '.join(items), frm)
        if self.chance(0.5):
            sub += ' WHERE ' + self.condition(scope)
        outer = ', '.join('dt.%s' % c for c in cols[:self.r.randint(1, n)])
        return 'SELECT %s FROM (%s) AS dt' % (outer, sub)

    def scalar_sub(self):
        scope = []
        frm = self.from_clause(scope)
        items, _ = self.select_items(scope)
        link = self.pick(LINKS[:4])
        a, ca, b, cb = link
        sub = '(SELECT MAX(z.%s) FROM %s AS z WHERE z.%s = o.%s)' % (cb, b, cb, ca)
        return 'SELECT o.%s, %s AS mx FROM %s AS o' % (ca, sub, a)

    def statement(self):
        p = self.r.random()
        if p < 0.5:
            return self.select_core()[0]
        if p < 0.68:
            return self.grouped()
        if p < 0.8:
            first, types = self.select_core(order=False)
            s = first
            n = self.r.randint(1, 2)
            # INTERSECT binds tighter than UNION and EXCEPT on PostgreSQL only: never mix them.
            ops = ['INTERSECT'] if n == 1 or self.chance(0.2) else ['UNION', 'UNION ALL', 'EXCEPT']
            if n == 1:
                ops = ['UNION', 'UNION ALL', 'EXCEPT', 'INTERSECT']
            for _ in range(n):
                s += ' %s %s' % (self.pick(ops), self.select_core(types, order=False)[0])
            return s
        if p < 0.9:
            return self.derived() or self.select_core()[0]
        return self.scalar_sub()


def typed_statements(r, count, pg=False, extra=None):
    g = TypedGen(r, pg)
    out, seen = [], set()
    while len(out) < count:
        s = extra(g) if extra and g.chance(0.35) else g.statement()
        if s and s not in seen:
            seen.add(s)
            out.append(s)
    return out
