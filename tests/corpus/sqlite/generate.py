#!/usr/bin/env python3
"""Writes the SQLite corpus (deterministic: fixed seeds).

  accepted.sql     statements of the SQLite dialect: the examples and edge cases
                   of examples.sql first, then generated ones over fixture.sql;
                   every generated one runs on SQLite (python's sqlite3 module,
                   the same library the engine test uses)
  engine.sql       the accepted statements that SQLite itself runs over
                   fixture.sql (the engine test compares their rows with those of
                   their rendering)
  near-misses.sql  LINE:COLUMN<TAB>statement: statements close to accepted ones
                   and where their parse must fail, known by construction: a
                   parameter written @p or a stray # where a literal stood (no
                   production takes either), a bracket closing nothing after a
                   whole statement, and the hand-written ones of examples.sql

The statements are built from the grammar's productions, clause by clause; the
round trip in CI (vorlex check) is what proves the dialect reads every one.
Run it again after changing it and commit what it writes.
"""

import os
import random
import re
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

# The fixture's tables: name -> (alias, [(column, kind)]); kinds: i integer,
# r real, t text.
TABLES = {
    'customers': ('c', [('id', 'i'), ('name', 't'), ('city', 't'), ('score', 'r')]),
    'orders': ('o', [('id', 'i'), ('customer_id', 'i'), ('amount', 'r'), ('placed', 't'), ('status', 't')]),
    'items': ('i', [('order_id', 'i'), ('line_no', 'i'), ('product', 't'), ('qty', 'i'), ('price', 'r')]),
    'shipments': ('s', [('id', 'i'), ('o_order', 'i'), ('o_line', 'i'), ('carrier', 't')]),
}
# Join conditions between two tables (both directions).
LINKS = {
    ('customers', 'orders'): 'c.id = o.customer_id',
    ('orders', 'items'): 'o.id = i.order_id',
    ('items', 'shipments'): 'i.order_id = s.o_order AND i.line_no = s.o_line',
}
COLLATIONS = ['nocase', 'rtrim', 'NOCASE', '"binary"', '[BINARY]']


def fixture():
    db = sqlite3.connect(':memory:')
    for line in open(os.path.join(HERE, 'fixture.sql'), encoding='utf-8'):
        if line.strip() and not line.startswith('--'):
            db.execute(line.strip().rstrip(';'))
    return db


def runs(db, sql):
    try:
        db.execute(sql).fetchall()
        return True
    except sqlite3.Error:
        return False


class Gen(corpuskit.Picker):
    # ---- terms ----

    def literal(self, kind):
        if kind == 'i':
            return self.pick(['0', '1', '2', '10', '42', '0x1F', '0X0a', '-3', '+7'])
        if kind == 'r':
            return self.pick(['1.5', '.5', '5.', '2e3', '1.25E-1', '100.0', '3.14'])
        return self.pick(["'a'", "'pen'", "'Paris'", "'it''s'", "''", "'%e%'", "'x'", "X'414243'"])

    def column(self, table, alias, kind=None, qualify=None):
        cols = [c for c, k in TABLES[table][1] if kind is None or k == kind]
        if not cols:
            cols = [c for c, _ in TABLES[table][1]]
        col = self.pick(cols)
        if qualify is None:
            qualify = self.chance(0.5)
        if qualify:
            return '%s.%s' % (alias, col)
        return col

    def scalar(self, ctx, kind=None, depth=0):
        """An expression over the tables in ctx ([(table, alias)]); kind guides operands."""
        table, alias = self.pick(ctx)
        k = kind or self.pick(['i', 'r', 't'])
        choice = self.r.randrange(16 if depth < 2 else 3)
        col = self.column(table, alias, k, qualify=len(ctx) > 1 or None)
        if choice == 0:
            return col
        if choice == 1:
            return self.literal(k)
        if choice == 2:
            return self.column(table, alias, k, qualify=len(ctx) > 1 or None)
        if choice == 3 and k != 't':
            op = self.pick(['+', '-', '*', '/', '%'])
            return '%s %s %s' % (self.scalar(ctx, k, depth + 1), op, self.literal('i').lstrip('+-') or '1')
        if choice == 4:
            return "%s || %s" % (self.scalar(ctx, k, depth + 1), self.pick(["'-'", "'x'", col]))
        if choice == 5:
            return '(%s)' % self.scalar(ctx, k, depth + 1)
        if choice == 6:
            fn = self.pick(['abs(%s)', 'length(%s)', 'upper(%s)', 'lower(%s)', 'typeof(%s)', 'hex(%s)',
                            'quote(%s)', 'round(%s)', 'trim(%s)', 'coalesce(%s, 0)', 'ifnull(%s, \'-\')',
                            'nullif(%s, 1)', 'substr(%s, 1, 2)', 'replace(%s, \'a\', \'b\')', 'max(%s, 1)',
                            'min(%s, 2)', 'round(%s, 1)', 'ltrim(%s)', 'rtrim(%s)', 'Lower(%s)',
                            'instr(%s, \'a\')'])
            return fn % col
        if choice == 7:
            return 'CASE WHEN %s THEN %s ELSE %s END' % (self.condition(ctx, depth + 1), self.literal('i'),
                                                        self.literal('i'))
        if choice == 8:
            return 'CASE %s WHEN %s THEN %s WHEN %s THEN %s END' % (
                col, self.literal(k), self.literal('t'), self.literal(k), self.literal('t'))
        if choice == 9:
            t = self.pick(['INTEGER', 'REAL', 'TEXT', 'VARCHAR(10)', 'NUMERIC(10, 2)', 'DOUBLE PRECISION',
                           'BIGINT', 'SMALLINT', 'DECIMAL(8,2)', 'CHAR(5)', 'BOOLEAN', 'INT', 'FLOAT',
                           'CHARACTER VARYING(20)', 'NVARCHAR(30)', 'TIMESTAMP', 'DATE', 'TIME', 'int8',
                           'my_type', 'BLOB', 'Text'])
            return 'CAST(%s AS %s)' % (col, t)
        if choice == 10 and k != 't':
            return '%s %s' % (self.pick(['-', '+', '~']), col)
        if choice == 11 and k == 'i':
            return '%s %s %s' % (col, self.pick(['&', '|', '<<', '>>']), self.pick(['1', '2', '3']))
        if choice == 12:
            t2, a2 = self.pick([(t, TABLES[t][0] + '2') for t in TABLES])
            return '(SELECT count(*) FROM %s %s)' % (t2, a2)
        if choice == 13:
            return self.pick(["char(65)", "char(72, 105)", "datetime('2020-01-01')", "date('2020-01-01', '+1 day')",
                              "strftime('%Y', '2021-05-06')", "julianday('2020-01-01')", "zeroblob(2)",
                              "sqlite_version() IS NOT NULL", "random() IS NOT NULL", "time('12:00')"])
        if choice == 14:
            return '%s %s %s' % (col, self.pick(['=', '<>', '<', '>=']), self.literal(k))
        return col

    def condition(self, ctx, depth=0):
        table, alias = self.pick(ctx)
        k = self.pick(['i', 'r', 't'])
        col = self.column(table, alias, k, qualify=len(ctx) > 1 or None)
        c = self.r.randrange(22 if depth < 2 else 12)
        if c == 0:
            return '%s %s %s' % (col, self.pick(['=', '==', '<>', '!=', '<', '<=', '>', '>=']), self.literal(k))
        if c == 1:
            return '%s IS %sNULL' % (col, self.pick(['', 'NOT ']))
        if c == 2:
            return '%s %s' % (col, self.pick(['NOTNULL', 'ISNULL']))
        if c == 3:
            return "%s %sLIKE %s" % (col, self.pick(['', 'NOT ']), self.pick(["'p%'", "'%a%'", "'_e%'", "'A%'"]))
        if c == 4:
            return "%s LIKE '%%!%%%%' ESCAPE '!'" % col
        if c == 5:
            return "%s %sGLOB %s" % (col, self.pick(['', 'NOT ']), self.pick(["'p*'", "'*a*'", "'[A-C]*'"]))
        if c == 6:
            return '%s %sBETWEEN %s AND %s' % (col, self.pick(['', 'NOT ']), self.literal(k), self.literal(k))
        if c == 7:
            return '%s %sIN (%s)' % (col, self.pick(['', 'NOT ']),
                                     ', '.join(self.literal(k) for _ in range(self.r.randrange(1, 4))))
        if c == 8:
            return '%s IS %s' % (col, self.pick(['1', "'pen'", 'NOT 2', 'NOT NULL', '(NULL)']))
        if c == 9:
            return '%s %sIN %s' % (self.column(table, alias, 't', qualify=len(ctx) > 1 or None),
                                   self.pick(['', 'NOT ']), self.pick(['tags', 'main.tags']))
        if c == 10:
            return '%s > %s' % (self.scalar(ctx, 'i', depth + 1), self.scalar(ctx, 'i', depth + 1))
        if c == 11:
            return '%s = %s' % (self.scalar(ctx, k, depth + 1), self.scalar(ctx, k, depth + 1))
        if c == 12:
            return 'NOT %s' % self.condition(ctx, depth + 1)
        if c == 13:
            return '(%s OR %s)' % (self.condition(ctx, depth + 1), self.condition(ctx, depth + 1))
        if c == 14:
            return '%s AND %s' % (self.condition(ctx, depth + 1), self.condition(ctx, depth + 1))
        if c == 15:
            return '%s OR %s OR %s' % (self.condition(ctx, depth + 1), self.condition(ctx, depth + 1),
                                      self.condition(ctx, depth + 1))
        if c == 16:
            return '%sEXISTS (SELECT 1 FROM items x WHERE x.qty > %s)' % (self.pick(['', 'NOT ']),
                                                                          self.literal('i'))
        if c == 17:
            return '%s IN (SELECT order_id FROM items WHERE qty > 1)' % self.column(table, alias, 'i', qualify=len(ctx) > 1 or None)
        if c == 18:
            return '%s <> %s' % (col, col)
        if c == 19:
            return '%s = (SELECT max(id) FROM customers)' % self.column(table, alias, 'i', qualify=len(ctx) > 1 or None)
        if c == 20:
            return '%s BETWEEN 1 AND 10 AND %s' % (self.scalar(ctx, 'i', depth + 1), self.condition(ctx, depth + 1))
        return '%s IS NOT %s' % (col, self.literal(k))

    # ---- clauses ----

    def from_clause(self):
        """FROM text and the tables in scope."""
        shape = self.r.randrange(9)
        names = list(TABLES)
        if shape <= 2:
            t = self.pick(names)
            a = TABLES[t][0]
            form = self.pick(['%s %s', '%s AS %s', '%s', 'main.%s %s'])
            if form == '%s':
                return t, [(t, t)]
            return form % (t, a), [(t, a)]
        if shape <= 6:
            pair = self.pick(list(LINKS))
            (t1, t2), on = pair, LINKS[pair]
            a1, a2 = TABLES[t1][0], TABLES[t2][0]
            join = self.pick(['JOIN', 'INNER JOIN', 'LEFT JOIN', 'LEFT OUTER JOIN'])
            text = '%s %s %s %s %s ON %s' % (t1, a1, join, t2, a2, on)
            ctx = [(t1, a1), (t2, a2)]
            if shape == 5:
                # A third table joined to the chain.
                extra = [(p, q) for (p, q) in LINKS if q not in (t1, t2) and p in (t1, t2)]
                if extra:
                    p, q = extra[0]
                    text += ' %s %s %s ON %s' % (self.pick(['JOIN', 'LEFT JOIN']), q, TABLES[q][0], LINKS[(p, q)])
                    ctx.append((q, TABLES[q][0]))
            if shape == 6:
                text = '(%s)' % text
            return text, ctx
        if shape == 7:
            t1, t2 = self.r.sample(names, 2)
            a1, a2 = TABLES[t1][0], TABLES[t2][0]
            return '%s %s %s %s %s' % (t1, a1, self.pick([',', 'CROSS JOIN']), t2, a2), [(t1, a1), (t2, a2)]
        t = self.pick(names)
        a = TABLES[t][0]
        cols = [c for c, _ in TABLES[t][1]]
        sub = 'SELECT %s FROM %s' % (', '.join(cols), t)
        if self.chance(0.5):
            sub += ' WHERE %s IS NOT NULL' % cols[0]
        return '(%s) %s%s' % (sub, self.pick(['', 'AS ']), a), [(t, a)]

    def select_items(self, ctx, grouped):
        n = self.r.randrange(1, 4)
        items = []
        for i in range(n):
            if grouped:
                table, alias = self.pick(ctx)
                e = self.pick(['count(*)', 'count(%s)', 'count(DISTINCT %s)', 'sum(%s)', 'avg(%s)', 'min(%s)',
                               'max(%s)', 'total(%s)', 'group_concat(%s)', "group_concat(%s, ';')",
                               'Count(ALL %s)', 'max(DISTINCT %s)', 'SUM(%s) + 1'])
                if '%s' in e:
                    e = e % self.column(table, alias, None, qualify=len(ctx) > 1 or None)
            else:
                e = self.scalar(ctx)
            if self.chance(0.4):
                e += self.pick([' AS x%d' % i, ' x%d' % i, ' AS "L %d"' % i, " AS 'q%d'" % i, ' [b%d]' % i,
                                ' AS `c%d`' % i])
            items.append(e)
        if not grouped and self.chance(0.15):
            table, alias = self.pick(ctx)
            items.append('%s.*' % alias if alias != table or len(ctx) > 1 else '*')
        if not grouped and self.chance(0.05):
            items = ['*']
        return ', '.join(items)

    def order_by(self, count):
        keys = []
        for i in range(self.r.randrange(1, 3)):
            k = str(self.r.randrange(1, count + 1))
            if self.chance(0.3):
                k += ' COLLATE ' + self.pick(COLLATIONS)
            k += self.pick(['', ' ASC', ' DESC', ' desc'])
            keys.append(k)
        return ' ORDER BY ' + ', '.join(keys)

    def limit(self):
        return self.pick([' LIMIT 2', ' LIMIT 3 OFFSET 1', ' LIMIT 1, 2', ' LIMIT 0', ' limit 10 offset 0',
                          ' LIMIT 100'])

    def select(self):
        from_text, ctx = self.from_clause()
        grouped = self.chance(0.25)
        items = self.select_items(ctx, grouped)
        g = None
        if grouped:
            table, alias = self.pick(ctx)
            g = self.column(table, alias, None, qualify=len(ctx) > 1 or None)
            items = '%s, %s' % (g, items)
        s = 'SELECT %s%s FROM %s' % (self.pick(['', '', 'DISTINCT ', 'ALL ']), items, from_text)
        if self.chance(0.6):
            s += ' WHERE ' + self.condition(ctx)
        if grouped:
            s += ' GROUP BY %s' % g
            if self.chance(0.4):
                s += ' HAVING count(*) %s %s' % (self.pick(['>', '>=', '=']), self.pick(['0', '1', '2']))
        return s

    def statement(self):
        shape = self.r.randrange(10)
        if shape <= 5:
            s = self.select()
        elif shape == 6:
            # A compound select over the same width.
            t1, t2 = self.r.sample(list(TABLES), 2)
            k = self.pick(['i', 't'])
            c1 = self.column(t1, t1, k, False)
            c2 = self.column(t2, t2, k, False)
            op = self.pick(['UNION', 'UNION ALL', 'EXCEPT', 'INTERSECT', 'union all'])
            s = 'SELECT %s FROM %s %s SELECT %s FROM %s' % (c1, t1, op, c2, t2)
            if self.chance(0.3):
                s += ' %s SELECT %s' % (self.pick(['UNION', 'EXCEPT']), self.literal(k))
        elif shape == 7:
            name = self.pick(['w', 'cte', '"Q"'])
            inner = self.select()
            s = 'WITH %s AS (%s) SELECT * FROM %s' % (name, inner, name)
        elif shape == 8:
            n = self.pick(['3', '5', '10'])
            s = ('WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < %s) '
                 'SELECT %s FROM cnt' % (n, self.pick(['x', 'x * 2', 'sum(x)', 'count(*)', 'x, x % 2 AS odd'])))
        else:
            t = self.pick(list(TABLES))
            s = 'SELECT %s FROM %s WHERE %s' % (
                ', '.join(c for c, _ in TABLES[t][1][:2]), t, self.condition([(t, t)]))
        if self.chance(0.35) and 'count(*)' not in s.split(' FROM')[0]:
            width = 1
            s += self.order_by(width)
        if self.chance(0.3):
            s += self.limit()
        if self.chance(0.05):
            s += ';'
        return s


def generated(db, count, seed):
    g = Gen(seed)
    out, seen, tries = [], set(), 0
    while len(out) < count:
        tries += 1
        if tries > count * 20:
            raise SystemExit('generator stalls at %d statements' % len(out))
        s = g.statement()
        s = re.sub(r'\s+', ' ', s).strip()
        if s in seen:
            continue
        if not runs(db, s):
            continue
        seen.add(s)
        out.append(s)
    return out


def read_examples():
    """examples.sql: '+ statement' is accepted, 'LINE:COL<TAB>statement' a near miss."""
    accepted, misses = [], []
    for line in open(os.path.join(HERE, 'examples.sql'), encoding='utf-8'):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        if line.startswith('+ '):
            accepted.append(line[2:])
        else:
            m = re.match(r'^(\d+):(\d+)\t(.*)$', line)
            if not m:
                raise SystemExit('bad examples.sql line: %r' % line)
            misses.append((int(m.group(1)), int(m.group(2)), m.group(3)))
    return accepted, misses


LITERAL = re.compile(r"(?<![\w.'\"\]`])(\d+(?:\.\d+)?|'[^']*')(?![\w.'])")


def near_misses(statements, r):
    """A literal replaced by @p or #, or a bracket after the whole statement."""
    out = []
    for s in statements:
        kind = r.randrange(3)
        if kind < 2:
            # The first literal outside brackets' names, skipping LIMIT numbers (which
            # the grammar reads as tokens of their own).
            def outside_names(i):
                head = s[:i]
                return head.count('"') % 2 == 0 and head.count('`') % 2 == 0 and head.count('[') == head.count(']')
            cands = [m for m in LITERAL.finditer(s)
                     if 'LIMIT' not in s[:m.start()].upper()[-12:] and outside_names(m.start())
                     and not re.search(r'[eE][+-]$', s[:m.start()])]
            if not cands:
                continue
            m = r.choice(cands)
            bad = '@p' if kind == 0 else '#'
            out.append((1, m.start() + 1, s[:m.start()] + bad + s[m.end():]))
        else:
            out.append((1, len(s) + 2, s + ' )'))
    return out


def main():
    db = fixture()
    examples, hand_misses = read_examples()
    gen = generated(db, 1500, 20260101)
    accepted = []
    seen = set()
    for s in examples + gen:
        if s not in seen:
            seen.add(s)
            accepted.append(s)
    engine = [s for s in accepted if runs(db, s)]
    misses = hand_misses + near_misses(gen[:400], random.Random(7))
    corpuskit.write_lines(os.path.join(HERE, 'accepted.sql'), accepted)
    corpuskit.write_lines(os.path.join(HERE, 'engine.sql'), engine)
    corpuskit.write_lines(os.path.join(HERE, 'near-misses.sql'), ['%d:%d\t%s' % m for m in misses])
    print('accepted %d, engine %d, near-misses %d' % (len(accepted), len(engine), len(misses)), file=sys.stderr)


if __name__ == '__main__':
    main()
