#!/usr/bin/env python3
"""Writes the Informix corpus: accepted.sql (one statement a line), near-misses.sql
(LINE:COLUMN<TAB>statement, where the parse must fail) and criteria.sql.

Deterministic (fixed seed). Accepted statements are the grammar's own examples, then
combinations of every clause, select mode, SKIP / FIRST / LIMIT / MIDDLE form, join shape,
name form (double quotes, empty qualifiers, keywords as names), predicate, operator,
postfix operator (::, ., [m,n]), literal kind (DATETIME, INTERVAL, UNITS, CURRENT,
sequences), type, collection, ODBC escape and parameter form, and the FOR clauses.
Near-misses are accepted statements with one fault put in at a known place: the parse
must fail at that token.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

random.seed(70)

EXAMPLES = [
    "SELECT * FROM t;",
    "SELECT SKIP 5 FIRST 10 DISTINCT a FROM t",
    "select limit 3 a from t",
    "SELECT SKIP 10 MIDDLE 5 UNIQUE * FROM t",
    "SELECT SKIP 7 ALL a FROM t",
    "SELECT FROM t",
    "SELECT a FROM",
    "SELECT",
    "SELECT a FROM t union all SELECT b FROM u ORDER BY 1 DESC, 2 ASC",
    "(SELECT a FROM t UNION SELECT b FROM u) UNION (SELECT c FROM v)",
    "SELECT total = SUM(x), a AS b, c 'Label', 'x' = 1 FROM t",
    "SELECT t.*, s.t.*, db.s.t.*, db..t.* FROM t",
    "SELECT a FROM db.owner.tab, db..tab, .x, srv.db.owner.tab, srv..owner.tab, ...tab",
    "SELECT a FROM a JOIN b ON x = 1 JOIN c ON y = 2",
    "SELECT a FROM a JOIN b JOIN c ON x = 1 ON y = 2",
    "SELECT a FROM a JOIN b JOIN c ON x = 1 LEFT JOIN d ON z = 3 ON y = 2",
    "SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b) AND EXISTS (SELECT 1 FROM u ORDER BY 1)",
    "SELECT a FROM a LEFT OUTER JOIN b ON a.x = b.x RIGHT JOIN c ON 1 = 1 FULL OUTER JOIN d ON 2 = 2",
    "SELECT a FROM a INNER JOIN e ON 3 = 3 CROSS JOIN f, g",
    "SELECT a FROM (a CROSS JOIN b), (c JOIN d ON c.x = d.x)",
    "SELECT a FROM f(1, 2) f2, g() AS g2, s.h(a)",
    "SELECT a, b FROM t ORDER BY a FOR UPDATE OF a, b",
    "select a from t for read only;",
    "SELECT a FROM t FOR UPDATE OF a",
    "SELECT \"a\"\"b\", count, year.true FROM t year",
    "SELECT a FROM t WHERE a = 1 OR b = 2 AND c = 3 OR NOT d <> 4",
    "SELECT a FROM t WHERE NOT NOT a = b",
    "SELECT a FROM t WHERE x = TRUE AND y = false",
    "SELECT a FROM t WHERE x <> ALL (SELECT y FROM u) AND x = SOME (SELECT y FROM u) AND x > ANY (SELECT y FROM u)",
    "SELECT a FROM t WHERE a IS NOT NULL AND b NOT LIKE 'x%' ESCAPE '!' AND c NOT BETWEEN 1 AND 2",
    "SELECT a FROM t WHERE d NOT IN (1, 2) AND e IN (SELECT e FROM u) AND EXISTS (SELECT 1 FROM u)",
    "SELECT a FROM t WHERE a != b AND a !> b AND a !< b AND a <> b AND a <= b AND a >= b AND a < b AND a > b",
    "SELECT a FROM t WHERE (a = 1 OR b = 2) AND (c IS NULL)",
    "SELECT a - b - c * d || e + f / g FROM t",
    "SELECT -a.b, - - 1, +2 FROM t",
    "SELECT t.rowid, rowid, f(x).y, (a).*, (a).b.c, a.b.c.d, db..t.c FROM t",
    "SELECT x::LVARCHAR[1,2]::INT, name[01,3], (a || b)[2,4] FROM t",
    "SELECT count(*), foo(*), count(DISTINCT x), stdev(x), avg(ALL y), myfunc(DISTINCT x), myfunc() FROM t",
    "SELECT range(a), variance(a), min(a), max(a), sum(DISTINCT a), s.f(1), a.b.c(2) FROM t",
    "SELECT CAST(x AS DECIMAL(10,2)), x::VARCHAR(20), x::CHARACTER VARYING(5), x::DOUBLE PRECISION FROM t",
    "SELECT x::ROW(a INT, b VARCHAR(10)), x::SET(INT), x::MULTISET(LIST(CHAR(2))), x::my.udt FROM t",
    "SELECT x::DATETIME YEAR TO SECOND, x::INTERVAL DAY(3) TO FRACTION(5), x::DATETIME HOUR(2) TO MINUTE FROM t",
    "SELECT DATETIME(2004-10-12 10:30) YEAR TO MINUTE, DATETIME(2004) YEAR TO YEAR FROM t",
    "SELECT DATETIME(2004-10) YEAR TO MONTH, DATETIME(2004-10-12 10:30:59.5) YEAR TO FRACTION(1) FROM t",
    "SELECT DATETIME(2004-10-12) YEAR TO DAY, DATETIME(2004-10-12 10) YEAR TO HOUR FROM t",
    "SELECT DATETIME(2004-10-12 10:30:59) YEAR TO SECOND, DATETIME(10-12) MONTH TO DAY FROM t",
    "SELECT DATETIME(10-12 10) MONTH TO HOUR, DATETIME(10-12 10:30) MONTH TO MINUTE FROM t",
    "SELECT DATETIME(10-12 10:30:59.5) MONTH TO FRACTION, DATETIME(10-12 10:30:59) MONTH TO SECOND FROM t",
    "SELECT DATETIME(12 10:30) DAY TO MINUTE, DATETIME(12 10) DAY TO HOUR, DATETIME(12 10:30:59.1) DAY TO FRACTION FROM t",
    "SELECT DATETIME(10:30:59) HOUR TO SECOND, DATETIME(10:30) HOUR TO MINUTE, DATETIME(10:30:5.5) HOUR TO FRACTION FROM t",
    "SELECT DATETIME(30:59.25) MINUTE TO FRACTION(2), DATETIME(59.5) SECOND TO FRACTION, DATETIME(12 10:30:59) DAY TO SECOND FROM t",
    "SELECT INTERVAL(-5) DAY TO DAY, INTERVAL(10 5:30) DAY TO MINUTE, INTERVAL(+2-6) YEAR TO MONTH FROM t",
    "SELECT INTERVAL(5:30:10.5) HOUR(3) TO FRACTION(1), INTERVAL(12:30.5) MINUTE TO FRACTION, INTERVAL(1.5) SECOND TO FRACTION FROM t",
    "SELECT INTERVAL(10 5) DAY TO HOUR, INTERVAL(10 5:30:10) DAY TO SECOND, INTERVAL(10 5:30:10.25) DAY TO FRACTION(2) FROM t",
    "SELECT INTERVAL(5:30) HOUR TO MINUTE, INTERVAL(5:30:10) HOUR TO SECOND, INTERVAL(7) YEAR(3) TO YEAR FROM t",
    "SELECT CURRENT YEAR TO FRACTION(3), CURRENT HOUR TO MINUTE, CURRENT, CURRENT_ROLE, DEFAULT_ROLE FROM t",
    "SELECT DBSERVERNAME, SITENAME, TODAY, USER, 5 UNITS DAY, -5 UNITS DAY, 1.5 UNITS HOUR, NULL FROM t",
    "SELECT s.seq.NEXTVAL, seq.CURVAL, seq.nextval FROM t",
    "SELECT CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' END, CASE WHEN a > 1 THEN 'a' ELSE 'b' END FROM t",
    "SELECT MULTISET(SELECT a FROM t), MULTISET(1,2), ROW(1, 'a'), SET(1), LIST(x, y) FROM t",
    "SELECT a FROM t WHERE f(a, v # INT) > 1 AND v > 1",
    "SELECT a FROM t WHERE a = ? AND b = ? 1 AND c = :name AND d = :2",
    "SELECT {d '2004-01-01'}, {t '10:00:00'}, {ts '2004-01-01 10:00:00'}, {guid 'abc'}, {fn f(1)} FROM t",
    "SELECT a FROM t WHERE {?= CALL p(1)} = {CALL p}",
    "SELECT a FROM t GROUP BY a, b HAVING count(*) > 1",
    "SELECT 1, 1.5, .5, 1., 1e5, 'it''s' FROM t",
]

KEYWORD_NAMES = """avg max min sum count extend range stdev variance true false t d ts guid call fn year yy yyyy
quarter qq q month mm m dayofyear dy y day dd week wk ww weekday dw hour hh minute mi n second ss s millisecond ms
microsecond mcs nanosecond ns tzoffset tz iso_week isowk isoww""".split()

NAMES = ["t", "u", "\"My Table\"", "owner.t", "db.owner.t", "db..t", "srv.db.owner.t", "$tab", "_t", "year"]
COLUMNS = ["a", "t.a", "\"q\"\"r\"", "t.rowid", "rowid", "s.t.c", "count", "year", "true", "d", "m", "col~1",
           "$x", "_y", "a$b"]
LITERALS = ["1", "2.5", "1.e5", ".5", "'abc'", "'it''s'", "NULL", "TODAY", "CURRENT", "USER",
            "CURRENT YEAR TO DAY", "5 UNITS DAY", "2.5 UNITS MINUTE", "DATETIME(2004-10-12) YEAR TO DAY",
            "INTERVAL(5) DAY TO DAY", "INTERVAL(-2 5) DAY TO HOUR", "seq.NEXTVAL", "s.seq.CURVAL",
            "DBSERVERNAME", "SITENAME", "CURRENT_ROLE", "DEFAULT_ROLE"]
TYPES = ["INT", "INTEGER", "SMALLINT", "INT8", "SMALLFLOAT", "REAL", "TEXT", "BYTE", "DATE", "BOOLEAN", "BLOB",
         "CLOB", "COLLECTION", "CHAR", "CHAR(5)", "CHARACTER(2)", "NCHAR(3)", "LVARCHAR", "LVARCHAR(200)", "SERIAL",
         "SERIAL8", "FLOAT", "FLOAT(8)", "DOUBLE PRECISION", "DOUBLE PRECISION(5)", "NVARCHAR(20)", "VARCHAR(10)",
         "VARCHAR(10, 2)", "CHARACTER VARYING(3)", "DECIMAL", "DECIMAL(10)", "DECIMAL(10, 2)", "DEC(4, 1)",
         "NUMERIC(8)", "MONEY(8, 2)", "MONEY", "DATETIME YEAR TO DAY", "DATETIME HOUR TO FRACTION(3)",
         "INTERVAL DAY(4) TO SECOND", "INTERVAL MINUTE(2) TO MINUTE", "ROW(a INT)", "ROW(a INT, b CHAR(2))",
         "SET(INT)", "MULTISET(VARCHAR(5))", "LIST(ROW(x DATE))", "mytype", "owner.mytype"]
FUNCS = ["count(*)", "sum(a)", "avg(DISTINCT a)", "max(t.a)", "min(ALL b)", "stdev(a)", "variance(a)",
         "range(a)", "upper(a)", "substr(a, 1, 2)", "mdy(1, 2, 2004)", "year(d)", "month(d)", "day(d)",
         "weekday(d)", "extend(d)", "length(a)", "trim(a)", "nvl(a, 0)", "owner.f(a, 1)", "foo(*)",
         "myfunc(DISTINCT x)", "f()", "CASE a WHEN 1 THEN 'x' ELSE 'y' END",
         "CASE WHEN a > 1 THEN 1 WHEN a < 0 THEN -1 END", "{d '2003-01-31'}", "{t '10:00:00'}",
         "{ts '2003-01-31 10:00:00'}", "{guid 'A1B2'}", "{fn lcase(a)}", "{call p}", "{?= call p(1, 2)}",
         "MULTISET(SELECT a FROM u)", "MULTISET(1, 2, 3)", "SET(a, b)", "LIST(1)", "ROW(1, 'x')",
         "v # INT", "w # LVARCHAR(20)"]
PARAMS = ["?", "? 1", ":p", ":2"]


def expr(depth=0):
    r = random.random()
    if depth > 2 or r < 0.35:
        return random.choice(COLUMNS + LITERALS + PARAMS)
    if r < 0.5:
        return random.choice(FUNCS)
    if r < 0.58:
        t = random.choice(TYPES)
        if random.random() < 0.5:
            return f"CAST({expr(depth + 1)} AS {t})"
        return f"{random.choice(COLUMNS[:3])}::{t}"
    if r < 0.62:
        return f"{random.choice(COLUMNS[:3])}[{random.randint(1, 3)},{random.randint(3, 9)}]"
    if r < 0.75:
        op = random.choice(["+", "-", "||", "*", "/"])
        return f"{expr(depth + 1)} {op} {expr(depth + 1)}"
    if r < 0.85:
        return f"({expr(depth + 1)})"
    if r < 0.92:
        return f"{random.choice(['-', '+'])} {expr(depth + 1)}"
    return f"(SELECT {random.choice(COLUMNS[:4])} FROM {random.choice(NAMES)})"


def predicate(depth=0):
    r = random.random()
    e = expr(1)
    if r < 0.25:
        op = random.choice(["=", "<>", "!=", "<", "<=", "!>", ">", ">=", "!<"])
        return f"{e} {op} {expr(1)}"
    if r < 0.32:
        return f"{e} {random.choice(['=', '<>', '>'])} {random.choice(['ALL', 'SOME', 'ANY'])} (SELECT b FROM u)"
    if r < 0.4:
        return f"{e} IS {random.choice(['', 'NOT '])}NULL"
    if r < 0.48:
        esc = random.choice(["", " ESCAPE '!'"])
        return f"{e} {random.choice(['', 'NOT '])}LIKE 'a%'{esc}"
    if r < 0.55:
        return f"{e} {random.choice(['', 'NOT '])}BETWEEN {expr(2)} AND {expr(2)}"
    if r < 0.62:
        return f"{e} {random.choice(['', 'NOT '])}IN (1, 2, {expr(2)})"
    if r < 0.68:
        return f"{e} {random.choice(['', 'NOT '])}IN (SELECT b FROM u)"
    if r < 0.72:
        return "EXISTS (SELECT * FROM u WHERE u.a = 1)"
    if r < 0.8 and depth < 2:
        return f"NOT {predicate(depth + 1)}"
    if r < 0.9 and depth < 2:
        return f"({predicate(depth + 1)} {random.choice(['AND', 'OR'])} {predicate(depth + 1)})"
    return f"{predicate(depth + 1) if depth < 2 else e + ' = 1'} {random.choice(['AND', 'OR'])} {expr(1)} = 1"


def source(depth=0):
    r = random.random()
    name = random.choice(NAMES)
    alias = "" if name in ("t", "u") else random.choice(["", " x", " AS y", " AS count", " q"])
    if depth < 2 and r < 0.12:
        return f"({join_chain(depth + 1)})"
    if r < 0.2:
        return f"f({random.choice(['', '1', 'a, 2'])}){alias}"
    return name + alias


def join_chain(depth=0):
    parts = [source(depth)]
    for _ in range(random.randint(1, 3)):
        r = random.random()
        if r < 0.2:
            parts.append(", " + source(depth))
        elif r < 0.27:
            parts.append(" CROSS JOIN " + source(depth))
        elif r < 0.4 and depth < 2:
            kind = random.choice(["INNER JOIN", "JOIN", "LEFT JOIN", "RIGHT OUTER JOIN", "FULL JOIN"])
            parts.append(f" {kind} {source(depth)} INNER JOIN {source(depth)} ON b.y = c.y ON a.x = b.x")
        else:
            kind = random.choice(["INNER JOIN", "JOIN", "LEFT JOIN", "LEFT OUTER JOIN", "RIGHT JOIN",
                                  "RIGHT OUTER JOIN", "FULL JOIN", "FULL OUTER JOIN"])
            parts.append(f" {kind} {source(depth)} ON {predicate(1)}")
    return "".join(parts)


def item():
    r = random.random()
    if r < 0.08:
        return "*"
    if r < 0.16:
        return random.choice(["t.*", "\"My Table\".*", "db.owner.t.*", "srv.db.owner.t.*", "db..t.*"])
    if r < 0.22:
        return random.choice(["x", "\"label\"", "'label'"]) + " = " + expr()
    e = expr()
    if random.random() < 0.3:
        e += random.choice([" AS x", " AS \"Unit Price\"", " 'label'", " x", " AS count", " year"])
    return e


def select_block():
    limit = random.choice(["", "", "", "SKIP 5 ", "FIRST 10 ", "LIMIT 3 ", "MIDDLE 2 ", "SKIP 5 FIRST 10 ",
                           "SKIP 0 LIMIT 1 ", "SKIP 2 MIDDLE 4 "])
    mode = random.choice(["", "", "ALL ", "DISTINCT ", "UNIQUE "])
    items = ", ".join(item() for _ in range(random.randint(1, 4)))
    s = f"SELECT {limit}{mode}{items}"
    s += " FROM " + join_chain()
    if random.random() < 0.5:
        s += " WHERE " + predicate()
    if random.random() < 0.25:
        s += " GROUP BY a, " + random.choice(COLUMNS)
        if random.random() < 0.5:
            s += " HAVING count(*) > 1"
    return s


def statement():
    r = random.random()
    if r < 0.25:
        s = " ".join([select_block(), random.choice(["UNION", "UNION ALL", "union", "Union All"]), select_block()])
    elif r < 0.3:
        s = f"({select_block()}) UNION ({select_block()})"
    else:
        s = select_block()
    if random.random() < 0.3:
        # Sort keys no select item repeats: the model writes a key that repeats an item as
        # the item's position or alias.
        s += " ORDER BY " + ", ".join(random.choice(["1", "zz", "t.zz", "zz || 'x'"]) +
                                      random.choice(["", " ASC", " DESC"]) for _ in range(random.randint(1, 2)))
    r = random.random()
    if r < 0.06:
        s += " FOR READ ONLY"
    elif r < 0.12:
        s += " FOR UPDATE OF " + ", ".join(random.sample(["a", "b", "\"c\"", "year"], random.randint(1, 3)))
    if random.random() < 0.1:
        s += ";"
    return s


# Faults with the place they are put in: (accepted statement) -> (text, 1-based column of the fault).
def near_miss(s):
    r = random.random()
    if r < 0.2:
        return s + " )", len(s) + 2
    if r < 0.35 and not s.endswith(";"):
        return s + ";;", len(s) + 2
    # "SELECT ) ...": no select item begins with a bracket that closes.
    if r < 0.5 and s.startswith("SELECT"):
        i = s.index("SELECT") + len("SELECT")
        return s[:i] + " )" + s[i:], i + 2
    # SKIP is no name: after the select list it is the fault.
    if r < 0.65 and " FROM " in s and not s.startswith("("):
        i = s.index(" FROM ")
        return s[:i] + " skip" + s[i:], i + 2
    if r < 0.85 and not any(w in s.upper() for w in (" WHERE ", " GROUP BY ", " HAVING ", " ORDER BY ", "UNION",
                                                       ";", " FOR ")):
        # The text ends too early: the fault is one past its end.
        text = s + " WHERE"
        return text, len(text) + 1
    # ALL is said once after UNION.
    if not any(w in s for w in (";", " ORDER BY ", " FOR ")):
        return s + " UNION ALL ALL SELECT 1", len(s) + 12
    return s + " )", len(s) + 2


def main():
    accepted = list(EXAMPLES)
    accepted += ["SELECT " + ", ".join(f"CAST(a AS {t})" for t in TYPES[i:i + 8]) + " FROM t"
                 for i in range(0, len(TYPES), 8)]
    accepted += ["SELECT " + ", ".join(f"a::{t}" for t in TYPES[i:i + 8]) + " FROM t"
                 for i in range(0, len(TYPES), 8)]
    accepted += ["SELECT " + ", ".join("t." + w for w in KEYWORD_NAMES[i:i + 14]) + " FROM t"
                 for i in range(0, len(KEYWORD_NAMES), 14)]
    accepted += ["SELECT " + ", ".join(KEYWORD_NAMES[i:i + 14]) + " FROM t"
                 for i in range(0, len(KEYWORD_NAMES), 14)]
    seen = set(accepted)
    fixed = len(accepted)
    corpuskit.add_new(accepted, seen, 1600, statement)
    corpuskit.write_lines(os.path.join(HERE, "accepted.sql"), accepted)
    misses = []
    for s in accepted[fixed:fixed + 340]:
        text, column = near_miss(s)
        misses.append(f"1:{column}\t{text}")
    # No alias after a selection of all fields, in either spelling: a select item t.* is
    # the table's columns, which take none.
    misses += ["1:12\tSELECT t.* AS x FROM t", "1:12\tSELECT t.* count FROM t",
               "1:19\tSELECT a, db..t.* 'lbl' FROM t", "1:13\tSELECT (a). * AS x FROM t"]
    corpuskit.write_lines(os.path.join(HERE, "near-misses.sql"), misses)
    criteria = ["> 5", "<> 'x'", "NOT LIKE 'a%'", "LIKE 'a%' OR IS NULL", "IN (1, 2)", "NOT IN (1, 2)",
                "BETWEEN 1 AND 5", "NOT BETWEEN 1 AND 5", "IS NOT NULL", "= TRUE", "= FALSE", "!> 3",
                "= ANY (SELECT b FROM u)", "EXISTS (SELECT 1 FROM u)", "= TODAY", "< CURRENT YEAR TO DAY"]
    corpuskit.write_lines(os.path.join(HERE, "criteria.sql"), criteria)


if __name__ == "__main__":
    main()
