#!/usr/bin/env python3
"""Writes the Firebird corpus (deterministic: fixed seed).

The InterBase generator (../interbase/generate.py) does the work: this script loads it and
puts Firebird's forms beside InterBase's, as the grammar is written as InterBase's
differences: FIRST/SKIP, WITH [RECURSIVE], NULLS FIRST/LAST, ROWS without BY, PERCENT and
WITH TIES (also in sub-queries), derived tables, column aliases after a source, IS [NOT]
DISTINCT FROM, SIMILAR TO, the server's function forms, the three parameter kinds, binary
strings and typed literals. Every statement is read at the newest version (2.5).

accepted.sql     statements the grammar accepts: the grammar's own examples, then generated
                 ones, then those of engine.sql
engine.sql       statements over the Firebird fixture schema (scripts/test-servers/firebird.sql)
                 that Firebird 3 runs
near-misses.sql  LINE:COLUMN<TAB>statement: Firebird's own forms written wrong, then accepted
                 statements with one fault of several kinds put in, failing at that token
                 (known by construction)
criteria.sql     column criteria, the left operand left out
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import corpuskit  # noqa: E402

ib = corpuskit.load("ibgen", "interbase", "generate.py")
rng = ib.rng = random.Random(62)

EXAMPLES = [
    "SELECT FROM t",
    "SELECT * FROM",
    "SELECT a",
    "SELECT a FROM t;",
    "WITH RECURSIVE r (n) AS (SELECT 1 FROM t UNION ALL SELECT n + 1 FROM r) SELECT n FROM r",
    "with recursive r AS (SELECT 1 FROM t) SELECT * FROM r",
    "WITH a AS (SELECT 1 x FROM t), b (y) AS (SELECT x FROM a) SELECT y FROM b",
    "SELECT a FROM t ORDER BY a DESC NULLS LAST, b NULLS FIRST",
    "SELECT a FROM t ROWS 10",
    "SELECT a FROM t ROWS 1 TO 10",
    "SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b ROWS 5)",
    "SELECT a FROM (SELECT a FROM t ROWS 1 TO 2) x",
    "SELECT a FROM t FOR UPDATE OF a, t.b",
    "SELECT FIRST 10 SKIP 20 a FROM t",
    "SELECT FIRST (1 + 1) a FROM t",
    "SELECT FIRST 10 DISTINCT a FROM t",
    "SELECT FIRST :n SKIP ? ALL a FROM t",
    "SELECT TRANSACTION tr FIRST 1 a FROM t",
    "SELECT a FROM (SELECT a FROM t) x (c)",
    "SELECT a FROM (SELECT a FROM t)",
    "SELECT a FROM (t1, t2)",
    "SELECT a FROM p(1, 2) q (c1, c2)",
    "SELECT * FROM a JOIN b JOIN c ON c1 = 1 ON c2 = 2",
    "SELECT * FROM a JOIN b JOIN c ON c1 = 1 JOIN d ON d1 = 1 ON c2 = 2",
    "SELECT a FROM t PLAN SORT MERGE (SORT (a NATURAL), SORT (b NATURAL))",
    "SELECT o.a FROM orders o PLAN (o ORDER pk_orders INDEX (pk_orders))",
    "SELECT a FROM t PLAN JOIN (a ORDER i INDEX (j, k), b NATURAL)",
    "SELECT a FROM p(1) AS q JOIN r() ON r.x = q.a",
    "SELECT a FROM t WHERE a IS DISTINCT FROM b AND c IS NOT DISTINCT FROM d",
    "SELECT a FROM t WHERE a SIMILAR TO 'x%' AND b NOT SIMILAR TO '[a-z]*' ESCAPE '\\'",
    "SELECT IIF(a = 1, 'x', 'y'), IIF(a IS NULL OR b > 2, 1, 2) FROM t",
    "SELECT DATEADD(1 DAY TO d), DATEADD(MONTH, 2, d), DATEADD(-1 WEEK TO d) FROM t",
    "SELECT DATEDIFF(DAY FROM a TO b), DATEDIFF(MILLISECOND, a, b) FROM t",
    "SELECT OVERLAY(a PLACING 'x' FROM 2), OVERLAY(a PLACING b FROM 1 FOR 3) FROM t",
    "SELECT POSITION('a' IN b), POSITION('a', b), POSITION('a', b, 3) FROM t",
    "SELECT TRIM(a), TRIM(FROM a), TRIM(BOTH FROM a), TRIM(LEADING 'x' FROM a), TRIM(TRAILING FROM a) FROM t",
    "SELECT SUBSTRING(a FROM 2), SUBSTRING(a FROM 2 FOR 3) FROM t",
    "SELECT LEFT(a, 2), RIGHT(a, 3), left(a, 1) FROM t",
    "SELECT EXTRACT(WEEK FROM d), EXTRACT(YEARDAY FROM d) FROM t",
    "SELECT CAST(a AS INT), CAST(a AS BIGINT), CAST(a AS NUMERIC(18, 4)) FROM t",
    "SELECT ?, ?name, ?1, ?\"Q x\", :p, :\"P q\", :, @v, @\"w\", @ FROM t",
    "SELECT X'41', x'', 'it''s' FROM t",
    "SELECT DATE '2001-01-01', TIME '10:00:00', TIMESTAMP '2001-01-01 10:00:00' FROM t",
    "SELECT CURRENT_CONNECTION, CURRENT_ROLE, CURRENT_USER, CURRENT_TRANSACTION, USER, RDB$DB_KEY FROM t",
    "SELECT avg, sum, count, max, min, iif, true, false, trim, t, d, ts, guid, call, fn FROM t",
    "SELECT LIST(a), LIST(DISTINCT a) FROM t",
    "SELECT CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'z' ELSE 'y' END, CASE WHEN a > 1 THEN 2 END FROM t",
    "SELECT a FROM t WHERE x CONTAINING 'a' AND y NOT STARTING WITH 'b' AND z STARTING 'c'",
    "SELECT a FROM t WHERE SINGULAR (SELECT a FROM t)",
    "SELECT {d '2001-01-01'}, {?= CALL p(1)}, {fn UCASE(x)} FROM t",
]

ib.TYPES += ["INT", "BIGINT"]
ib.CONSTS += ["X'41'", "DATE '2001-01-01'", "TIMESTAMP '2001-01-01 10:00:00'", "CURRENT_USER",
              "CURRENT_TRANSACTION", "CURRENT_ROLE", "CURRENT_CONNECTION"]
FB_FIELDS = ["YEAR", "MONTH", "WEEK", "DAY", "HOUR", "MINUTE", "SECOND", "MILLISECOND"]
ib_term, ib_pred, ib_select_block, ib_source_any = ib.term, ib.pred, ib.select_block, ib.source_any


def term(depth):
    if depth <= 0 or rng.randrange(4):
        t = ib_term(depth)
        # InterBase's parameters written as Firebird's kinds.
        return {"?1": rng.choice(["?1", "?name", "?\"Q x\""]), ":3": rng.choice([":3", "@v", ":\"P q\""])}.get(t, t)
    e = lambda: ib.expr(depth - 1)
    k = rng.randrange(9)
    if k == 0:
        return "IIF(%s, %s, %s)" % (ib.cond(depth - 1), e(), e())
    if k == 1:
        return rng.choice(["DATEADD(%s %s TO %s)" % (e(), rng.choice(FB_FIELDS), e()),
                           "DATEADD(%s, %s, %s)" % (rng.choice(FB_FIELDS), e(), e())])
    if k == 2:
        return rng.choice(["DATEDIFF(%s FROM %s TO %s)" % (rng.choice(FB_FIELDS), e(), e()),
                           "DATEDIFF(%s, %s, %s)" % (rng.choice(FB_FIELDS), e(), e())])
    if k == 3:
        return "OVERLAY(%s PLACING %s FROM %s%s)" % (e(), e(), e(), rng.choice(["", " FOR 2"]))
    if k == 4:
        return rng.choice(["POSITION(%s IN %s)" % (e(), e()), "POSITION(%s, %s)" % (e(), e()),
                           "POSITION(%s, %s, %s)" % (e(), e(), e())])
    if k == 5:
        return "TRIM(%s%sFROM %s)" % (rng.choice(["", "BOTH ", "LEADING ", "TRAILING "]),
                                       rng.choice(["", "'x' "]), e())
    if k == 6:
        return "SUBSTRING(%s FROM %s%s)" % (e(), e(), rng.choice(["", " FOR 3"]))
    if k == 7:
        return "%s(%s, %s)" % (rng.choice(["LEFT", "RIGHT"]), e(), e())
    return "LIST(%s%s)" % (rng.choice(["", "DISTINCT "]), rng.choice(ib.COLS))


def pred(depth):
    if rng.randrange(6):
        return ib_pred(depth)
    x = ib.expr(depth)
    n = rng.choice(["", "NOT "])
    if rng.randrange(2):
        return "%s IS %sDISTINCT FROM %s" % (x, n, ib.expr(depth))
    return "%s %sSIMILAR TO %s%s" % (x, n, rng.choice(["'a%'", "'[a-c]*'", "name"]),
                                      rng.choice(["", " ESCAPE '\\'"]))


def source_any():
    k = rng.randrange(8)
    if k == 0:
        alias = rng.choice(["", " d", " AS e", " f (c1)", " g (c1, c2)"])
        sub = "SELECT %s FROM %s" % (rng.choice(["a", "a, b", "*"]), rng.choice(ib.TABLES))
        return "(%s)" % sub, (alias.split()[-1] if " (" not in alias else alias.split()[0]) if alias else None, alias
    if k == 1:
        return "p(%s)" % ib.term(0), "q", " q (c1)"
    return ib_source_any()


def first_skip():
    count = rng.choice(["10", ":n", "?", "(1 + 1)"])
    return "FIRST %s %s" % (count, rng.choice(["", "SKIP 5 ", "SKIP :s "]))


def select_block(depth):
    s = ib_select_block(depth)
    if rng.randrange(5) == 0:
        at = len("SELECT TRANSACTION tr ") if s.startswith("SELECT TRANSACTION tr ") else len("SELECT ")
        s = s[:at] + first_skip() + s[at:]
    return s


def order_by():
    keys = []
    for _ in range(1 + rng.randrange(2)):
        keys.append(rng.choice(["1", "a", "b DESC", "c ASC"]) + rng.choice(["", "", " NULLS FIRST", " NULLS LAST"]))
    return " ORDER BY " + ", ".join(keys)


def rows():
    return rng.choice([" ROWS 10", " ROWS 1 TO 10", " ROWS :a TO :b", " ROWS 20 + 1 TO 20 + 10"])


def select(depth, sub=False):
    s = ib.select_block(depth)
    for _ in range(rng.randrange(3) if rng.randrange(4) == 0 else 0):
        s += rng.choice([" UNION ", " UNION ALL "]) + ib.select_block(depth - 1)
    if rng.randrange(3) == 0:
        s += order_by()
    if rng.randrange(4) == 0:
        s += rows()
    if sub:
        return s
    if rng.randrange(6) == 0:
        s += rng.choice([" FOR UPDATE", " FOR UPDATE OF a", " FOR UPDATE OF a, t.b"])
    # A WITH statement that names UPDATE is no query to the SELECT test.
    elif rng.randrange(8) == 0:
        s = "WITH %sw (k) AS (SELECT a FROM t) %s" % (rng.choice(["", "RECURSIVE "]), s)
    return s


ib.term, ib.pred, ib.source_any, ib.select_block, ib.select = term, pred, source_any, select_block, select


# ---- Statements over the Firebird fixture ----

def fb_statement():
    k = rng.randrange(12)
    if k == 0:
        return "SELECT FIRST %d%s id, name FROM customers ORDER BY 1" % (rng.randrange(3), rng.choice(["", " SKIP 1"]))
    if k == 1:
        return ("SELECT d.k, d.n FROM (SELECT id, name FROM customers) d (k, n) WHERE d.k %s 1 ORDER BY 1"
                % rng.choice(["=", ">=", "<>"]))
    if k == 2:
        return ("WITH RECURSIVE r (n) AS (SELECT 1 FROM rdb$database UNION ALL SELECT n + 1 FROM r WHERE n < %d) "
                "SELECT n FROM r ORDER BY 1" % (2 + rng.randrange(5)))
    if k == 3:
        return "SELECT id, IIF(id > 1, 'big', 'small') FROM child ORDER BY 1"
    if k == 4:
        return "SELECT id FROM vx_values WHERE txt IS %sDISTINCT FROM nul ORDER BY 1" % rng.choice(["", "NOT "])
    if k == 5:
        return "SELECT name FROM customers WHERE name %sSIMILAR TO '%s' ORDER BY 1" % (
            rng.choice(["", "NOT "]), rng.choice(["A%", "[AB]%", "%o%"]))
    if k == 6:
        return "SELECT id FROM child ORDER BY %s NULLS %s, 1" % (rng.choice(["a", "c", "d"]), rng.choice(["FIRST", "LAST"]))
    if k == 7:
        return ("SELECT POSITION('o' IN name), TRIM(TRAILING 'b' FROM name), SUBSTRING(name FROM 2 FOR 2), "
                "LEFT(name, 1) FROM customers ORDER BY 1")
    if k == 8:
        return "SELECT LIST(name), COUNT(*) FROM customers"
    if k == 9:
        return ("SELECT id FROM child WHERE a IN (SELECT y FROM parent ORDER BY y ROWS %d) ORDER BY 1"
                % (1 + rng.randrange(2)))
    if k == 10:
        return "SELECT FIRST 1 SKIP %d x FROM parent ORDER BY x DESC" % rng.randrange(2)
    return ib.fb_statement()


# Firebird's own forms written wrong; "^" marks the token the parse fails at (at the end: the end
# of the text).
NEAR_MISSES = [
    "SELECT a FROM t ORDER BY a NULLS^",
    "SELECT a FROM t ORDER BY a NULLS ^MIDDLE",
    "SELECT a FROM t ORDER BY a DESC NULLS FIRST ^LAST",
    "SELECT a FROM t ROWS^",
    "SELECT a FROM t ROWS 1 TO^",
    "SELECT a FROM t UNION SELECT b FROM u ROWS 1 TO 2 ^ROWS 3",
    "SELECT ^SKIP 5 FIRST 10 a FROM t",
    "SELECT FIRST 10 SKIP 5 ^FIRST 1 a FROM t",
    "SELECT a FROM t WHERE a IS DISTINCT ^b",
    "SELECT a FROM t WHERE a IS NOT DISTINCT ^TO b",
    "SELECT a FROM t WHERE a SIMILAR ^'x%'",
    "SELECT a FROM t WHERE a SIMILAR TO 'x%' ESCAPE^",
    "WITH r AS (SELECT 1 FROM t)^",
    "WITH RECURSIVE ^AS (SELECT 1 FROM t) SELECT * FROM r",
    "WITH r (n) AS (SELECT 1 FROM t) ^WITH s AS (SELECT 2 FROM t) SELECT * FROM r",
    "SELECT IIF(a = 1, 2^) FROM t",
    "SELECT DATEADD(1 DAY ^d) FROM t",
    "SELECT DATEADD(DAY, 1^) FROM t",
    "SELECT DATEDIFF(DAY FROM a ^b) FROM t",
    "SELECT OVERLAY(a PLACING 'x'^) FROM t",
    "SELECT POSITION('a' IN^) FROM t",
    "SELECT TRIM(BOTH 'x' ^a) FROM t",
    "SELECT EXTRACT(WEEK ^d) FROM t",
    "SELECT SUBSTRING(a FROM 2 FOR^) FROM t",
    "SELECT a FROM (SELECT a FROM t) x (^)",
    "SELECT a FROM (SELECT a FROM t) x (c^",
    "SELECT a FROM p(1) q (c1, ^)",
    "SELECT a FROM t FOR UPDATE OF^",
    "SELECT a FROM t PLAN^",
    "SELECT a FROM t PLAN JOIN (t NATURAL^",
    "SELECT a FROM t WHERE a CONTAINING^",
    "SELECT a FROM t WHERE a STARTING WITH ^WITH 'b'",
    "SELECT {d '2001-01-01' ^FROM t",
    "SELECT a FROM t WHERE SINGULAR ^a",
    "SELECT a FROM t WHERE a IN (^)",
    "SELECT LIST(DISTINCT a, ^) FROM t",
    "SELECT CAST(a AS ^) FROM t",
    "SELECT a FROM t WHERE a = X'41' ^X'42'",
    "SELECT a FROM t ROWS 1 ^ORDER BY a",
    "SELECT a FROM t ORDER BY a FOR UPDATE ^ORDER BY b",
]


def near_miss(s, kind):
    """An accepted statement with one fault put in where the first token no reading takes is
    known by construction; None when this kind does not fit the statement."""
    head = s.split(" FROM ", 1)[0]
    if kind == 0 and s.startswith("SELECT "):
        return "SELECT ^, " + s[7:]
    # A comma with no item after it: the fault is the FROM it stands before.
    if kind == 1 and s.startswith("SELECT ") and " FROM " in s and "(" not in head:
        return head + ", ^FROM " + s[len(head) + 6:]
    if kind == 2 and " WHERE " in s:
        at = s.index(" WHERE ") + 7
        return s[:at] + "^WHERE " + s[at:]
    # A statement that does not end in a clause of its own: a key list it lacks.
    if kind == 3 and not any(w in s for w in (" ORDER BY ", " ROWS ", " FOR UPDATE", "UNION", ";", "PLAN")):
        return s + " ORDER BY ^"
    if kind == 4 and " FROM " in s and "(" not in head:
        return head + " FROM ^FROM " + s[len(head) + 6:]
    if kind == 5:
        return s + " ^)"
    # Firebird's own clauses and predicates with a word left out or doubled.
    if kind == 6 and " ROWS " in s:
        at = s.index(" ROWS ") + 6
        return s[:at] + "^TO " + s[at:]
    if kind == 7 and (" NULLS FIRST" in s or " NULLS LAST" in s):
        at = min(i for i in (s.find(" NULLS FIRST"), s.find(" NULLS LAST")) if i >= 0) + 7
        return s[:at] + "^NULLS " + s[at:]
    if kind == 8 and (" DISTINCT FROM " in s or " SIMILAR TO " in s):
        word = " DISTINCT FROM " if " DISTINCT FROM " in s else " SIMILAR TO "
        at = s.index(word)
        return s[:at] + word.split()[0].join("  ") + "^" + s[at + len(word):]
    if kind == 9 and s.startswith("SELECT FIRST "):
        return "SELECT FIRST ^FIRST " + s[13:]
    return None


def near_misses(statements):
    out = []
    for text in NEAR_MISSES:
        out.append(text)
    for i, s in enumerate(statements):
        for k in range(10):
            text = near_miss(s, (i + k) % 10)
            if text:
                out.append(text)
                break
    lines = []
    for text in out:
        at = text.index("^")
        lines.append("1:%d\t%s" % (at + 1, text[:at] + text[at + 1:]))
    return lines


def main():
    engine, seen = [], set()
    corpuskit.add_new(engine, seen, 400, fb_statement)
    # Navigational scans with the indexes they also use, on the fixture's key and foreign-key indexes.
    engine += ["SELECT c.id FROM child c WHERE c.id > 0 PLAN (C ORDER RDB$PRIMARY4 INDEX (RDB$PRIMARY4)) ORDER BY c.id",
               "SELECT c.id FROM child c WHERE c.a = 1 AND c.b = 2 "
               "PLAN (C ORDER RDB$PRIMARY4 INDEX (FK_CHILD_PARENT_XY)) ORDER BY c.id"]
    generated = []
    corpuskit.add_new(generated, seen, 1200, lambda: select(3))
    # Statements held apart while the query model loads them differently stay out.
    faults = corpuskit.held_apart(HERE / "model-faults.sql")
    accepted = [s for s in EXAMPLES + generated + engine if s not in faults]
    corpuskit.write_lines(HERE / "accepted.sql", accepted)
    corpuskit.write_lines(HERE / "engine.sql", engine)
    corpuskit.write_lines(HERE / "criteria.sql", ib.criteria() + ["IS DISTINCT FROM 1", "SIMILAR TO 'a%'"])
    corpuskit.write_lines(HERE / "near-misses.sql", near_misses(generated[:300] + engine[:60]))


if __name__ == "__main__":
    main()
