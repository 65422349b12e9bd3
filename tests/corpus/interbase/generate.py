#!/usr/bin/env python3
"""Writes the InterBase corpus (deterministic: fixed seed).

accepted.sql     statements the grammar accepts: the grammar's own examples, then generated
                 ones over every clause, join kind, plan form, predicate, term and type
engine.sql       statements over the Firebird fixture schema (scripts/test-servers/firebird.sql)
                 that Firebird 3 also runs; also at the end of accepted.sql
near-misses.sql  LINE:COLUMN<TAB>statement: accepted statements with one fault inserted,
                 failing at that token (known by construction)
criteria.sql     column criteria, the left operand left out
"""
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import corpuskit  # noqa: E402

rng = random.Random(61)

EXAMPLES = [
    "SELECT FROM t",
    "SELECT * FROM",
    "SELECT a",
    "SELECT a FROM t;",
    "SELECT a FROM t ROWS 1 TO 10",
    "SELECT a FROM t ROWS 10 PERCENT WITH TIES",
    "SELECT a FROM t ROWS 5 BY 2 PERCENT",
    "SELECT a FROM t UNION all SELECT b FROM u",
    "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1",
    "SELECT a FROM t FOR UPDATE",
    "SELECT a FROM t FOR UPDATE OF a, t.b",
    "SELECT TRANSACTION tr a FROM t",
    "SELECT a FROM t1, t2 PLAN JOIN (T1 NATURAL, T2 INDEX (I1, I2))",
    "SELECT a FROM t1, t2 PLAN SORT MERGE (SORT (T1 NATURAL), T2 ORDER I3)",
    "SELECT a FROM t PLAN (T NATURAL)",
    "SELECT * FROM a JOIN b JOIN c ON c1 = 1 ON c2 = 2",
    "SELECT * FROM a JOIN b ON c1 = 1 JOIN c ON c2 = 2",
    "SELECT * FROM a JOIN b JOIN c ON c1 = 1 JOIN d ON d1 = 1 ON c2 = 2",
    "SELECT CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'y' END FROM t",
    "SELECT guid, call, fn FROM t",
    "SELECT * FROM a LEFT OUTER JOIN b ON x = 1",
    "SELECT * FROM a JOIN b ON x = 1",
    "SELECT * FROM p(1, 2) q",
    "SELECT * FROM (a, b)",
    "SELECT \"a\"\"b\", Name FROM t",
    "SELECT a t FROM t",
    "SELECT a - b - c, -a * b, a || b + c FROM t",
    "SELECT a FROM t WHERE x = 1 OR y = 2 AND z = 3",
    "SELECT a FROM t WHERE NOT NOT x > 1",
    "SELECT a FROM t WHERE (a) = 1 AND (a = 1)",
    "SELECT a FROM t WHERE x NOT STARTING y AND x STARTING WITH y",
    "SELECT a FROM t WHERE x LIKE 'a%' ESCAPE '\\' AND x NOT BETWEEN 1 AND 2",
    "SELECT a FROM t WHERE x IN (SELECT a FROM t) AND x IN (1, 2)",
    "SELECT a FROM t WHERE x > ALL (SELECT a FROM t) AND x > ANY (SELECT a FROM t) AND x > SOME (SELECT a FROM t)",
    "SELECT a FROM t WHERE SINGULAR (SELECT a FROM t)",
    "SELECT COUNT(*), count(DISTINCT x), MYFUNC(DISTINCT x), MYFUNC(), foo(*) FROM t",
    "SELECT CAST(x AS VARCHAR(10)), CAST(x AS DOUBLE PRECISION), CAST(x AS MYDOMAIN) FROM t",
    "SELECT EXTRACT(YEAR FROM d) FROM t",
    "SELECT {d '2001-01-01'}, {?= CALL p(1)}, {CALL p}, {fn UCASE(x)} FROM t",
    "SELECT ?, ?1, :name, :2, : name FROM t",
    "SELECT RDB$DB_KEY, USER, CURRENT_TIMESTAMP, 0x1F FROM t",
    "SELECT T, D, COUNT, TRUE, FALSE FROM t",
]

TABLES = ["t", "u", "v", "orders", "\"Mixed Case\"", "emp"]
COLS = ["a", "b", "c", "id", "name", "\"Col\"", "t.a", "u.b", "x.id", "count", "ts"]
FUNCS = ["UPPER", "SUBSTR", "f", "udf_x", "p.q"]
TYPES = ["SMALLINT", "INTEGER", "FLOAT", "DOUBLE PRECISION", "DATE", "TIME", "TIMESTAMP", "BLOB",
         "NCHAR", "NCHAR VARYING(5)", "VARCHAR(20)", "CHAR(3)", "CHARACTER", "CHARACTER VARYING(8)",
         "NATIONAL CHAR(2)", "NATIONAL CHARACTER VARYING(4)", "DECIMAL", "DECIMAL(9)", "NUMERIC(10, 2)",
         "MYDOMAIN", "s.dom"]
FIELDS = ["YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND", "MILLISECOND", "TIMEZONE_HOUR",
          "TIMEZONE_MINUTE", "WEEKDAY", "YEARDAY"]
CONSTS = ["1", "0", "12.5", ".5", "5.", "1.e5", "2E-3", "'x'", "'it''s'", "''", "NULL", "0x1F", "USER",
          "RDB$DB_KEY", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP"]
CMP = ["=", "<", ">", "<=", ">=", "!<", "!>", "<>", "!="]


def term(depth):
    k = rng.randrange(16 if depth > 0 else 4)
    if k == 0:
        return rng.choice(CONSTS)
    if k in (1, 2):
        return rng.choice(COLS)
    if k == 3:
        return rng.choice(["?", "?1", ":p", ":3"])
    if k == 4:
        return "(" + expr(depth - 1) + ")"
    if k == 5:
        return "%s(%s)" % (rng.choice(FUNCS), ", ".join(expr(depth - 1) for _ in range(rng.randrange(3))))
    if k == 6:
        return rng.choice(["COUNT(*)", "count(DISTINCT %s)" % rng.choice(COLS), "SUM(ALL %s)" % rng.choice(COLS),
                           "AVG(%s)" % rng.choice(COLS), "MAX(%s)" % rng.choice(COLS), "min(%s)" % rng.choice(COLS)])
    if k == 7:
        return "(%s)" % select(depth - 1, sub=True)
    if k == 8:
        return "CASE %s WHEN %s THEN %s%s END" % (expr(depth - 1), term(0), expr(depth - 1),
                                                 rng.choice(["", " ELSE 0"]))
    if k == 9:
        return "CASE WHEN %s THEN %s WHEN %s THEN %s END" % (cond(depth - 1), term(0), cond(depth - 1), term(0))
    if k == 10:
        return "CAST(%s AS %s)" % (expr(depth - 1), rng.choice(TYPES))
    if k == 11:
        return "EXTRACT(%s FROM %s)" % (rng.choice(FIELDS), term(0))
    if k == 12:
        return rng.choice(["{d '2001-01-01'}", "{t '10:00:00'}", "{ts '2001-01-01 10:00:00'}",
                           "{guid '12345678-1234-1234-1234-123456789012'}", "{?= CALL p(1)}", "{CALL p}",
                           "{CALL q(a, 2)}", "{fn UCASE(x)}"])
    if k == 13:
        # Apart: two minus signs in a row would open a comment.
        sign = rng.choice(["-", "+", "~"])
        operand = term(depth - 1)
        return sign + (" " if operand[:1] in "-+" else "") + operand
    return rng.choice(COLS)


def expr(depth):
    e = term(depth)
    for _ in range(rng.randrange(3)):
        e += " %s %s" % (rng.choice(["+", "-", "||", "*", "/"]), term(depth - 1))
    return e


def pred(depth):
    x = expr(depth)
    n = rng.choice(["", "NOT "])
    k = rng.randrange(13) if depth > 0 else rng.choice([0, 2, 3, 4, 5, 7, 8])
    if k == 0:
        return "%s %s %s" % (x, rng.choice(CMP), expr(depth))
    if k == 1:
        return "%s %s %s (%s)" % (x, rng.choice(CMP), rng.choice(["ALL", "SOME", "ANY"]), select(depth - 1, True))
    if k == 2:
        return "%s IS %sNULL" % (x, n)
    if k == 3:
        return "%s %sLIKE %s%s" % (x, n, rng.choice(["'a%'", "x", "'b_' || c"]), rng.choice(["", " ESCAPE '\\'"]))
    if k == 4:
        return "%s %sBETWEEN %s AND %s" % (x, n, term(0), term(0))
    if k == 5:
        return "%s %sIN (%s)" % (x, n, ", ".join(term(0) for _ in range(1 + rng.randrange(3))))
    if k == 6:
        return "%s %sIN (%s)" % (x, n, select(depth - 1, True))
    if k == 7:
        return "%s %sCONTAINING %s" % (x, n, rng.choice(["'abc'", "name", "?"]))
    if k == 8:
        return "%s %sSTARTING %s%s" % (x, n, rng.choice(["", "WITH "]), rng.choice(["'A'", "b"]))
    if k == 9:
        return "EXISTS (%s)" % select(depth - 1, True)
    if k == 10:
        return "SINGULAR (%s)" % select(depth - 1, True)
    if k == 11:
        return "(%s)" % cond(depth - 1)
    return "NOT " + pred(depth - 1)


def cond(depth):
    c = pred(depth)
    for _ in range(rng.randrange(3) if depth > 0 else 0):
        c += " %s %s" % (rng.choice(["AND", "OR"]), pred(depth - 1))
    return c


def source_any():
    """A source as (text without alias, the name it is known by, alias text)."""
    k = rng.randrange(6)
    if k == 0:
        base = "%s(%s)" % (rng.choice(["p", "proc"]), ", ".join(term(0) for _ in range(1 + rng.randrange(2))))
        alias = rng.choice(["", " q", " AS q"])
        return base, alias.split()[-1] if alias else base.split("(")[0], alias
    if k == 1:
        a, b = rng.sample(TABLES, 2)
        return "(%s, %s)" % (a, b), None, ""
    table = rng.choice(TABLES)
    alias = rng.choice(["", " x", " AS y", " z"])
    return table, alias.split()[-1] if alias else table, alias


def from_clause(depth):
    used = set()

    def source():
        # Two sources known by one name would make the statement ambiguous.
        base, name, alias = source_any()
        if name is not None:
            if name in used:
                name = "n%d" % len(used)
                alias = " " + name
            used.add(name)
        return base + alias

    s = source()
    for _ in range(rng.randrange(3)):
        j = rng.randrange(7)
        if j == 0:
            s += ", " + source()
        else:
            kind = rng.choice(["", "INNER ", "LEFT ", "RIGHT ", "FULL ", "LEFT OUTER ", "RIGHT OUTER ", "FULL OUTER "])
            if rng.randrange(5) == 0:
                s += " %sJOIN %s JOIN %s ON %s ON %s" % (kind, source(), source(), pred(0), pred(0))
            else:
                s += " %sJOIN %s ON %s" % (kind, source(), cond(max(depth, 0)))
    return s


def plan(depth):
    kw = rng.choice(["", "JOIN ", "MERGE ", "SORT ", "SORT MERGE "])
    items = []
    for _ in range(1 + rng.randrange(3)):
        k = rng.randrange(4 if depth > 0 else 3)
        if k == 0:
            items.append("T NATURAL")
        elif k == 1:
            items.append("U INDEX (%s)" % ", ".join(rng.sample(["I1", "I2", "RDB$PRIMARY1", "\"ix\""], 1 + rng.randrange(2))))
        elif k == 2:
            items.append("V ORDER I3")
        else:
            items.append(plan(depth - 1))
    return "%s(%s)" % (kw, ", ".join(items))


def select_block(depth):
    s = "SELECT "
    if rng.randrange(8) == 0:
        s += "TRANSACTION tr "
    s += rng.choice(["", "", "ALL ", "DISTINCT "])
    items = []
    for _ in range(1 + rng.randrange(3)):
        k = rng.randrange(8)
        if k == 0:
            items.append("*")
        elif k == 1:
            items.append(rng.choice(TABLES[:3]) + ".*")
        else:
            items.append(expr(depth) + rng.choice(["", "", " x", " AS y", " AS \"Z z\"", " 'lbl'"]))
    s += ", ".join(items)
    s += " FROM " + from_clause(depth - 1)
    if rng.randrange(2):
        s += " WHERE " + cond(depth)
    if rng.randrange(4) == 0:
        s += " GROUP BY " + ", ".join(rng.sample(COLS, 1 + rng.randrange(2)))
        if rng.randrange(2):
            s += " HAVING " + cond(depth - 1)
    if rng.randrange(5) == 0:
        s += " PLAN " + plan(1)
    return s


def select(depth, sub=False):
    s = select_block(depth)
    for _ in range(rng.randrange(3) if rng.randrange(4) == 0 else 0):
        s += rng.choice([" UNION ", " UNION ALL "]) + select_block(depth - 1)
    if rng.randrange(3) == 0:
        s += " ORDER BY " + ", ".join(rng.choice(["1", "a", "b DESC", "c ASC"]) for _ in range(1 + rng.randrange(2)))
    if sub:
        return s
    if rng.randrange(3) == 0:
        s += rng.choice([" ROWS 10", " ROWS 1 TO 10", " ROWS :a TO :b", " ROWS 20 + 1 TO 20 + 10",
                         " ROWS 5 PERCENT", " ROWS 1 TO 5 WITH TIES", " ROWS 2 BY 3 PERCENT WITH TIES"])
    if rng.randrange(6) == 0:
        s += rng.choice([" FOR UPDATE", " FOR UPDATE OF a", " FOR UPDATE OF a, t.b"])
    return s


# ---- Statements over the Firebird fixture ----

FIX = {
    "customers": ["id", "name", "note"],
    "parent": ["x", "y", "p", "q", "label"],
    "child": ["id", "a", "b", "c", "d"],
    # Its integers sit at their type's limits: arithmetic on them overflows.
    "vx_values": ["id", "txt", "nul"],
    "customer_names": ["id", "name"],
}
TEXT = {"name", "note", "label", "txt", "nul"}


def fb_value(col):
    return rng.choice(["'Alice'", "'o'", "'B'", "''"]) if col in TEXT else str(rng.randrange(0, 8))


def fb_pred(table, alias, cols):
    c = rng.choice(cols)
    q = "%s.%s" % (alias, c) if alias else c
    k = rng.randrange(12)
    if k == 0:
        return "%s %s %s" % (q, rng.choice(CMP), fb_value(c))
    if k == 1 and c in TEXT:
        return "%s %sCONTAINING '%s'" % (q, rng.choice(["", "NOT "]), rng.choice(["li", "O", "w"]))
    if k == 2 and c in TEXT:
        return "%s %sSTARTING %s'%s'" % (q, rng.choice(["", "NOT "]), rng.choice(["", "WITH "]), rng.choice(["A", "B", "t"]))
    if k == 3:
        return "%s IS %sNULL" % (q, rng.choice(["", "NOT "]))
    if k == 4 and c in TEXT:
        return "%s %sLIKE '%s'" % (q, rng.choice(["", "NOT "]), rng.choice(["A%", "%o%", "_ob"]))
    if k == 5 and c not in TEXT:
        return "%s %sBETWEEN %d AND %d" % (q, rng.choice(["", "NOT "]), rng.randrange(3), 3 + rng.randrange(5))
    if k == 6:
        return "%s %sIN (%s)" % (q, rng.choice(["", "NOT "]), ", ".join(fb_value(c) for _ in range(2)))
    if k == 7:
        return "EXISTS (SELECT 1 FROM child ch WHERE ch.id = %s)" % ("%s.id" % alias if alias and "id" in cols else "1")
    if k == 8:
        return "SINGULAR (SELECT id FROM customers cu WHERE cu.id = 1)"
    if k == 9 and c not in TEXT:
        return "%s %s %s (SELECT x FROM parent)" % (q, rng.choice(["<", ">=", "<>"]), rng.choice(["ALL", "SOME", "ANY"]))
    if k == 10 and c not in TEXT:
        return "%s IN (SELECT a FROM child)" % q
    return "NOT (%s = %s)" % (q, fb_value(c))


def fb_item(alias, cols):
    c = rng.choice(cols)
    q = "%s.%s" % (alias, c) if alias else c
    k = rng.randrange(9)
    if c in TEXT:
        forms = [q, "%s || '!'" % q, "UPPER(%s)" % q, "CAST(%s AS VARCHAR(50))" % q,
                 "CASE WHEN %s IS NULL THEN 'n' ELSE %s END" % (q, q), "%s AS v" % q, q]
    else:
        forms = [q, "%s + 1" % q, "-%s * 2" % q, "CAST(%s AS DOUBLE PRECISION)" % q,
                 "CASE %s WHEN 1 THEN 'one' ELSE 'other' END" % q, "%s AS v" % q, "(%s - 1) / 1" % q]
    if k < len(forms):
        return forms[k]
    return rng.choice(["EXTRACT(YEAR FROM CAST('2001-02-03' AS DATE))", "0x1F", "USER"]) if k == 7 else "'k' lbl"


def fb_statement():
    table = rng.choice(list(FIX))
    cols = FIX[table]
    alias = rng.choice(["", "", "z"])
    k = rng.randrange(10)
    src = table + (" " + alias if alias else "")
    if k == 0:
        s = "SELECT c.id, p.label FROM child c %sJOIN parent p ON c.b = p.x AND c.a = p.y" % rng.choice(
            ["", "INNER ", "LEFT ", "LEFT OUTER ", "RIGHT ", "FULL "])
        s += rng.choice(["", " WHERE p.label CONTAINING 'o'", " PLAN JOIN (C NATURAL, P NATURAL)"])
        return s + " ORDER BY 1, 2"
    if k == 1:
        return "SELECT %s FROM %s UNION%s SELECT %s FROM %s ORDER BY 1%s" % (
            cols[0], table, rng.choice(["", " ALL"]), "id", rng.choice(["child", "customers", "vx_values"]),
            rng.choice(["", " ROWS 2", " ROWS 2 TO 3"]))
    if k == 2:
        return "SELECT COUNT(*), MAX(%s), MIN(%s) FROM %s%s" % (cols[0], cols[0], src,
                                                              rng.choice(["", " WHERE " + fb_pred(table, alias, cols)]))
    if k == 3:
        c = rng.choice(cols)
        return "SELECT %s, COUNT(*) FROM %s GROUP BY %s HAVING COUNT(*) > 0 ORDER BY 1" % (c, table, c)
    items = ", ".join(fb_item(alias, cols) for _ in range(1 + rng.randrange(3)))
    s = "SELECT %s%s FROM %s" % (rng.choice(["", "", "DISTINCT ", "ALL "]), items, src)
    if rng.randrange(3):
        joiner = " %s " % rng.choice(["AND", "OR"])
        s += " WHERE " + joiner.join(fb_pred(table, alias, cols) for _ in range(1 + rng.randrange(2)))
    if rng.randrange(4) == 0:
        s += " PLAN (%s NATURAL)" % (alias.upper() if alias else table.upper())
    s += " ORDER BY 1"
    s += rng.choice(["", "", " ROWS 1", " ROWS 1 TO 1", " ROWS 2 TO 5", " ROWS 1 + 1 TO 1 + 2"])
    if rng.randrange(6) == 0 and table != "customer_names":
        s += rng.choice([" FOR UPDATE", " FOR UPDATE OF %s" % cols[0]])
    return s


def criteria():
    out = ["> 5", "= 'x'", "IS NULL", "IS NOT NULL", "= TRUE", "= FALSE", "BETWEEN 1 AND 2", "NOT BETWEEN 1 AND 2",
           "IN (1, 2)", "NOT IN (SELECT a FROM t)", "LIKE 'a%'", "NOT LIKE 'a%'", "CONTAINING 'x'",
           "NOT CONTAINING 'x'", "STARTING WITH 'a'", "STARTING 'a'", "NOT STARTING WITH 'a'",
           "< 3 AND > 1", "= 1 OR = 2", "> ALL (SELECT a FROM t)", "!= 3", "!< 2"]
    return out


def near_misses(statements):
    """One fault inserted before a token: the parse fails at that token."""
    faults = [("FROM", "FROM FROM"), ("WHERE", "WHERE WHERE"), ("ORDER BY", "ORDER BY ,"), ("ROWS", "ROWS ROWS"),
              ("PLAN", "PLAN PLAN"), ("SELECT", "SELECT SELECT"), (" ON ", " ON ON "), ("(", "( )"),
              ("FOR UPDATE", "FOR FOR UPDATE"), ("UNION", "UNION UNION")]
    out = []
    for s in statements:
        if "\n" in s:
            continue
        for word, bad in faults:
            i = s.find(word)
            if i < 0:
                continue
            # The fault is the token after the word's first token.
            first = word.split()[0] if word.strip() else word
            pos = i + (len(word) - len(word.lstrip())) + len(first)
            text = s[:i] + bad + s[i + len(word):]
            # Column of the inserted token: after the word and one blank.
            rest = text[pos:]
            col = pos + (len(rest) - len(rest.lstrip())) + 1
            out.append("1:%d\t%s" % (col, text))
            break
    return out


def main():
    engine = []
    seen = set()
    corpuskit.add_new(engine, seen, 400, fb_statement)
    generated = []
    corpuskit.add_new(generated, seen, 1200, lambda: select(3))
    accepted = EXAMPLES + generated + engine
    corpuskit.write_lines(HERE / "accepted.sql", accepted)
    corpuskit.write_lines(HERE / "engine.sql", engine)
    corpuskit.write_lines(HERE / "criteria.sql", criteria())
    corpuskit.write_lines(HERE / "near-misses.sql", near_misses(generated[:500] + engine[:100]))


if __name__ == "__main__":
    main()
