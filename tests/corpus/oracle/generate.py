#!/usr/bin/env python3
"""Writes the Oracle corpus (deterministic: fixed seeds).

  accepted.sql     statements of the Oracle dialect: the examples of examples.sql
                   first, then generated ones that combine every clause of a query
                   block (select modes, joins in the comma, ANSI and (+) forms,
                   hierarchical clauses in both orders, GROUP BY, HAVING, MODEL),
                   set operators, ORDER BY forms, FOR UPDATE forms, restrictions,
                   WITH items, predicates, expression forms, constants, types and
                   analytic and special functions, and last the rarer forms of
                   REACH
  near-misses.sql  LINE:COLUMN<TAB>statement: accepted statements with a stray "#"
                   (a character no token begins with) put where a literal stood, so
                   that the parse must fail there, and hand-written ones below

The round trip in CI (vorlex check and vorlex model) is what proves the dialect
reads every accepted statement. Run it again after changing it and commit what it
writes.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

SELECT_MODES = ["", "DISTINCT ", "UNIQUE ", "ALL "]
ITEMS = [
    "a", "t.a", "t.*", "*", "a AS x", "a x", "a + 1", "-a * b", "a || 'x'", "(a - 1) / 2", "count(*)",
    "count(DISTINCT b)", "sum(a)", "avg(ALL a)", "max(t.a)", "nvl(a, 0)", "s.f(a)", "f(x).g(y)",
    "upper(name)", "to_date('2020-01-31', 'YYYY-MM-DD')", "CASE a WHEN 1 THEN 'x' ELSE 'y' END",
    "CASE WHEN a > 1 AND b < 2 THEN 1 END", "CAST(a AS VARCHAR2(10))", "CAST(a AS NUMBER(10, 2))",
    "CAST(a AS TIMESTAMP(6) WITH LOCAL TIME ZONE)", "CAST(a AS INTERVAL YEAR TO MONTH)",
    "rownum", "t.rownum", "rowid", "t.rowid", "level", "sysdate", "systimestamp", "current_date",
    "current_timestamp", "localtimestamp", "dbtimezone", "sessiontimezone", "uid", "user", "NULL",
    "1.5", "1e5", "0x1F", "N'abc'", "'it''s'", "DATE '2001-01-01'", "TIMESTAMP '2001-01-01 10:00:00'",
    "INTERVAL '1' YEAR", "INTERVAL '1-2' YEAR TO MONTH", "INTERVAL '10' SECOND(2, 3)",
    "INTERVAL -'5' DAY(3)", "(d1 - d2) DAY(9) TO SECOND(3)", "a AT LOCAL", "a AT TIME ZONE 'UTC'",
    "a AT TIME ZONE dbtimezone", "?", ":p", ":1", "&v", ':"q"', "PRIOR a", "CONNECT_BY_ROOT a",
    "(SELECT max(b) FROM u)", "(a, b)", "f(a => 1, 2)", "EXTRACT(YEAR FROM d)",
    "EXTRACT(TIMEZONE_MINUTE FROM d)", "SUBSTRING(a FROM 2 FOR 3)", "SUBSTRING(a FROM 2)",
    "TRANSLATE(a USING CHAR_CS)", "TRANSLATE(a, 'x', 'y')", "TRIM(a)", "TRIM(BOTH 'x' FROM a)",
    "TRIM(TRAILING FROM a)", "{d '2001-01-01'}", "{t '10:00:00'}", "{ts '2001-01-01 10:00:00'}",
    "{guid '12'}", "{fn upper(a)}", "{call p(1)}", "{?= call f(1)}", "CURSOR(SELECT 1 FROM dual)",
    "XMLAGG(x ORDER BY y)", "LISTAGG(a, ',') WITHIN GROUP (ORDER BY a)",
    "sum(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)",
    "rank() OVER (ORDER BY a DESC NULLS LAST)", "row_number() OVER ()",
    "avg(a) OVER (PARTITION BY (b, c) ORDER BY d RANGE 3 PRECEDING)",
    "count(*) OVER (ORDER BY a ROWS BETWEEN 1 PRECEDING AND 1 FOLLOWING)",
    "max(a) KEEP (DENSE_RANK LAST ORDER BY b) OVER (PARTITION BY c)",
    "min(a) KEEP (DENSE_RANK FIRST ORDER BY b)", "CAST(MULTISET (SELECT b FROM u) AS tt)",
    "date(x)", "model", "seed", "readcommited", "t.\"Mixed Case\"", "a@lnk", "s.t.c@l1.l2",
]
SOURCES = [
    "t", "t x", "t AS x", "s.t", "s.t@lnk", "t PARTITION (p1)", "t SUBPARTITION (p1) x",
    "t SAMPLE (5)", "t SAMPLE BLOCK (0.5) SEED (7) x", "ONLY (t)", "TABLE(f(1, 2)) x", "TABLE(f)",
    "(SELECT a FROM u) q", "(SELECT a FROM u WITH READ ONLY) q", "(SELECT a FROM u WITH CHECK OPTION) q",
    "(SELECT a FROM u WITH CHECK OPTION CONSTRAINT a > 0) q", "dual", "t PARTITION BY (a, b)",
    "t x PARTITION BY a",
]
JOINS = [
    ", u", " JOIN u ON t.a = u.a", " INNER JOIN u ON t.a = u.a", " LEFT JOIN u ON t.a = u.a",
    " LEFT OUTER JOIN u ON t.a = u.a AND u.b = 1", " RIGHT JOIN u ON t.a = u.a", " FULL OUTER JOIN u ON 1 = 1",
    " CROSS JOIN u", " JOIN u JOIN v ON u.a = v.a ON t.a = u.a", ", (u JOIN v ON u.a = v.a)",
]
CONDITIONS = [
    "a = 1", "a <> 1", "a != 1", "a !> 1", "a !< 1", "a >= 1 AND b <= 2", "a > 1 OR b < 2", "NOT a = 1",
    "t.a = u.a(+)", "t.a(+) = u.a", "t.a = u.a (+) AND u.b (+) = 3",
    "a IS NULL", "a IS NOT NULL", "a IS NAN", "a IS NOT EMPTY", "a IS OF (t1)",
    "a IS NOT OF TYPE (ONLY t1, t2)", "a LIKE 'x%'", "a NOT LIKE 'x!%' ESCAPE '!'", "a BETWEEN 1 AND 2",
    "a NOT BETWEEN 1 AND 2 AND b = 3", "a IN (1, 2)", "a IN (1)", "a NOT IN (SELECT b FROM u)",
    "a IN b", "(a, b) IN ((1, 2), (3, 4))", "EXISTS (SELECT 1 FROM dual)",
    "NOT EXISTS (SELECT 1 FROM u WHERE u.a = t.a)", "a = ANY (1, 2)", "a <> ALL (SELECT b FROM u)",
    "a > SOME (SELECT b FROM u)", "regexp_like(name, '^a', 'i')", "regexp_like()", "((a = 1))",
    "(a) = 1", "a + b > c * 2", "true = 1", "level <= 3", "rownum < 10",
]
HIERARCHIES = [
    "START WITH mgr IS NULL CONNECT BY PRIOR empno = mgr",
    "CONNECT BY PRIOR empno = mgr START WITH mgr IS NULL",
    "CONNECT BY PRIOR empno = mgr",
    "CONNECT BY NOCYCLE PRIOR empno = mgr AND level < 5",
    "START WITH a = 1 CONNECT BY NOCYCLE PRIOR id = parent",
    "CONNECT BY NOCYCLE PRIOR id = parent START WITH a = 1",
]
TAILS = [
    "", " GROUP BY a", " GROUP BY a, b HAVING count(*) > 1", " HAVING sum(a) > 0",
    " MODEL DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)",
    " MODEL RETURN ALL ROWS DIMENSION BY (a) MEASURES (b AS bb) RULES UPDATE (bb[a = 1] = 2)",
    " MODEL KEEP NAV UNIQUE DIMENSION PARTITION BY (c) DIMENSION BY (a, d) MEASURES (b) "
    "RULES UPSERT AUTOMATIC ORDER ITERATE (3) (b[1, 2] = 0, UPSERT ALL b[2, 3] ORDER BY a = 1)",
]
ORDERS = ["", " ORDER BY a", " ORDER BY a DESC, b ASC", " ORDER BY 1 NULLS FIRST",
          " ORDER SIBLINGS BY a DESC NULLS LAST"]
ENDINGS = ["", " FOR UPDATE", " FOR UPDATE NOWAIT", " FOR UPDATE OF t.a, t.b WAIT 5", " FOR UPDATE OF a",
           " WITH READ ONLY", " WITH CHECK OPTION", " FOR UPDATE WITH READ ONLY", ";"]
WITHS = ["", "WITH q AS (SELECT a FROM t) ", "WITH q (a, b) AS (SELECT 1, 2 FROM dual), r AS (SELECT 3 FROM dual) ",
         "WITH q AS (SELECT a FROM t) SEARCH DEPTH FIRST BY a DESC NULLS LAST SET ord ",
         "WITH q AS (SELECT a FROM t) SEARCH BREADTH FIRST BY a, b ASC SET ord CYCLE a, b SET c TO 'Y' DEFAULT 'N' "]
SETOPS = [" UNION ", " UNION ALL ", " INTERSECT ", " MINUS "]
TYPES = ["VARCHAR2(10 BYTE)", "VARCHAR2(5 CHAR)", "NVARCHAR2(3)", "NUMBER", "NUMBER(5)", "LONG", "BINARY_FLOAT",
         "BINARY_DOUBLE", "SIMPLE_INTEGER", "SIMPLE_FLOAT", "SIMPLE_DOUBLE", "RAW(16)", "LONG_RAW", "ROWID",
         "UROWID(10)", "CHAR(2 BYTE)", "CHAR", "NCHAR(2)", "CLOB", "NCLOB", "BLOB", "BFILE", "INT", "INTEGER",
         "SMALLINT", "REAL", "DOUBLE PRECISION", "DATE", "NATIONAL CHARACTER VARYING(20)", "CHARACTER(3)",
         "VARCHAR(4)", "BIT VARYING(8)", "FLOAT(10)", "DECIMAL(10, 2)", "DEC", "NUMERIC(3)", "TIME",
         "TIMESTAMP(3)", "TIME WITH TIME ZONE", "INTERVAL DAY(2) TO SECOND(6)", "INTERVAL MONTH", "s.my_type"]

KEYWORD_NAMES = [
    "auto", "base64", "binary", "cast", "concat", "cube", "cycle", "elements", "expand", "explicit", "fast",
    "fastfirstrow", "force", "hash", "keep", "keepfixed", "loop", "maxdop", "merge", "model", "nolock",
    "paglock", "raw", "range", "readcommited", "readpast", "readuncommited", "reference", "remote",
    "repeatableread", "robust", "rollup", "rowlock", "seed", "serializable", "tablock", "tablockx", "ties",
    "type", "updlock", "views", "xlock", "xml", "xmldata", "month", "day", "hour", "minute", "year",
    "timestamp", "zone", "until", "updated", "avg", "sum", "count", "max", "min", "stdev", "stdevp", "var",
    "varp", "dense_rank", "true", "false", "rowid", "precision", "nulls", "time", "read", "interval", "trim",
    "t", "d", "ts", "guid", "call", "fn",
]

# Forms the combinations above never reach: one statement takes each remaining value of
# the grammar's decisions (the decision-coverage test lists any that stay unreached).
REACH = [
    'SELECT a FROM (SELECT a FROM t ORDER BY a) q',
    'SELECT * FROM',
    'SELECT FROM t',
    'SELECT a FROM t MODEL REFERENCE r ON (SELECT a, b FROM u) DIMENSION BY (a) MEASURES (b) IGNORE NAV DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)',
    'SELECT a FROM t MODEL REFERENCE r ON (SELECT a, b FROM u) DIMENSION BY (a) MEASURES (b) DIMENSION BY (a) MEASURES (b) UNIQUE SINGLE REFERENCE RULES (UPSERT b[1] = 0, UPSERT ALL b[2] = 1)',
    'SELECT XMLAGG(x), XMLAGG(x) OVER (PARTITION BY c) FROM t',
    "SELECT INTERVAL '1' YEAR, INTERVAL '1' SECOND(2), INTERVAL '1' SECOND, TIME '10:00:00' FROM t",
    # Where no alias may follow, so that INTERVAL is no column name added to '1'.
    "SELECT a FROM t WHERE a > INTERVAL +'1' DAY",
    'SELECT CAST(a AS UROWID), CAST(a AS CHAR(5)), CAST(a AS CHAR(5 CHAR)), CAST(a AS NCHAR), CAST(a AS BIT), CAST(a AS FLOAT), CAST(a AS ROWID), CAST(a AS s.tt@lnk) FROM t',
    'SELECT a FROM t WHERE (a, b, c) IN ((1, 2, 3))',
    "SELECT CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'y' END, CASE WHEN a > 1 THEN 1 WHEN a < 0 THEN 2 END FROM t",
    'SELECT * FROM t JOIN u JOIN v ON u.a = v.a JOIN w ON v.a = w.a ON t.a = u.a',
    'SELECT * FROM (WITH q AS (SELECT 1 FROM dual) SELECT * FROM q) x',
    'WITH q AS (SELECT a FROM t) SEARCH DEPTH FIRST BY a NULLS FIRST SET o SELECT a FROM q',
    'SELECT a AT TIME ZONE SESSIONTIMEZONE, +a FROM t',
    'SELECT TRANSLATE(a b), EXTRACT(SECOND FROM d), EXTRACT(HOUR FROM d), EXTRACT(MINUTE FROM d), {CALL p} FROM t',
    'SELECT * FROM t SAMPLE (5) SEED (7.5)',
    'SELECT SET(a), 1 + UNIQUE(a), DATE(a), EXTRACT(a), 1 + DISTINCT(a), 1 + ALL(a) FROM t',
    # Every word that may stand as a name.
    "SELECT " + ", ".join(KEYWORD_NAMES) + " FROM t",
]


def block(rng):
    mode = rng.choice(SELECT_MODES)
    source = rng.choice(SOURCES)
    # t.* names the table only while no alias hides it.
    pool = ITEMS if source in ("t", "ONLY (t)", "t PARTITION (p1)", "t SAMPLE (5)") else [i for i in ITEMS if i != "t.*"]
    items = ", ".join(rng.sample(pool, rng.randint(1, 3)))
    join = rng.choice(JOINS) if rng.random() < 0.5 else ""
    where = " WHERE " + rng.choice(CONDITIONS) if rng.random() < 0.7 else ""
    hier = " " + rng.choice(HIERARCHIES) if rng.random() < 0.25 else ""
    tail = rng.choice(TAILS) if rng.random() < 0.4 else ""
    return f"SELECT {mode}{items} FROM {source}{join}{where}{hier}{tail}"


def statement(rng):
    text = rng.choice(WITHS) if rng.random() < 0.2 else ""
    text += block(rng)
    if rng.random() < 0.2:
        other = block(rng)
        if rng.random() < 0.3:
            other = "(" + other + rng.choice(SETOPS) + block(rng) + ")"
        text += rng.choice(SETOPS) + other
    text += rng.choice(ORDERS) if rng.random() < 0.4 else ""
    text += rng.choice(ENDINGS) if rng.random() < 0.3 else ""
    # A statement that begins with WITH and holds UPDATE anywhere is refused as no
    # SELECT before it is parsed.
    if text.startswith("WITH") and "UPDATE" in text:
        return statement(rng)
    return text


def main():
    rng = random.Random(67)
    examples = [l.rstrip("\n") for l in open(os.path.join(HERE, "examples.sql"), encoding="utf-8") if l.strip()]
    accepted = list(examples)
    # Every piece at least once, then random combinations.
    for item in ITEMS:
        accepted.append(f"SELECT {item} FROM t")
    for source in SOURCES:
        accepted.append(f"SELECT * FROM {source}")
    for join in JOINS:
        accepted.append(f"SELECT * FROM t{join}")
    for condition in CONDITIONS:
        accepted.append(f"SELECT a FROM t WHERE {condition}")
    for hierarchy in HIERARCHIES:
        accepted.append(f"SELECT empno FROM emp {hierarchy}")
    for tail in TAILS:
        accepted.append(f"SELECT a FROM t{tail}")
    for order in ORDERS + ENDINGS:
        accepted.append(f"SELECT a FROM t{order}")
    for with_ in WITHS:
        accepted.append(f"{with_}SELECT a FROM q")
    for op in SETOPS:
        accepted.append(f"SELECT a FROM t{op}SELECT b FROM u")
    for type_ in TYPES:
        accepted.append(f"SELECT CAST(a AS {type_}) FROM t")
    seen = set(accepted)
    corpuskit.add_new(accepted, seen, 1600, lambda: statement(rng))
    accepted += [s for s in REACH if s not in seen]
    corpuskit.write_lines(os.path.join(HERE, "accepted.sql"), accepted)

    # Near-misses: a "#" where a literal or name stood; the parse fails at it.
    near = []
    for s in accepted[len(examples):]:
        for needle in (" 1", " 'x'", " b", " a"):
            i = s.find(needle)
            if i >= 0 and not s.startswith("WITH") and s[:i].count("'") % 2 == 0:
                near.append((i + 2, s[: i + 1] + "#" + s[i + 2:]))
                break
        if len(near) >= 320:
            break
    # Errors a user makes; each fails at the last occurrence of its second text.
    hand = [
        ("SELECT a FROM t;;", ";"), ("SELECT a FROM t//", "/"), ("SELECT a, FROM t", "FROM"),
        ("SELECT a FROM t WHERE", ""), ("SELECT a FROM t WHERE a = b = c", "= c"),
        ("SELECT a FROM t ORDER BY a ASC DESC", "DESC"),
        ("SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES SEQUENTIAL ORDER (b[1] = 0)", "SEQUENTIAL"),
        ("SELECT second FROM t", "second"), ("SELECT a FROM t FOR UPDATE WAIT x", "x"),
        ("SELECT a FROM t WITH CHECK OPTION CONSTRAINT c", ""), ("SELECT CAST(a AS VARCHAR2) FROM t", ")"),
        ("SELECT CAST(a AS LONG RAW) FROM t", "RAW"), ("SELECT a FROM (t JOIN u ON 1 = 1) x", "x"),
        ("SELECT a AT LOCAL AT LOCAL FROM t", "AT LOCAL FROM"), ("SELECT a FROM t CONNECT BY", ""),
        ("SELECT a FROM t START WITH a = 1", ""), ("SELECT a FROM t SAMPLE (x)", "x"),
        ("SELECT a FROM t PARTITION p1", "p1"), ("SELECT a FROM ONLY t", "t"),
        ("SELECT a FROM t FOR UPDATE OF", ""), ("SELECT a FROM t WITH READ", ""),
        ("SELECT EXTRACT(WEEK FROM d) FROM t", "FROM d"), ("SELECT a FROM t ORDER BY a NULLS", ""),
        ("SELECT TRIM(BOTH FROM) FROM t", ")"), ("SELECT LISTAGG(a) FROM t", "FROM"),
        ("SELECT a FROM t JOIN u", ""), ("SELECT a FROM t LEFT u ON 1 = 1", "u"),
        ("SELECT a FROM t UNION", ""), ("SELECT * FROM t WHERE a IS NOT", ""),
    ]
    for text, bad in hand:
        column = len(text) + 1 if not bad else text.rindex(bad) + 1
        near.append((column, text))
    corpuskit.write_lines(os.path.join(HERE, "near-misses.sql"), [f"1:{column}\t{s}" for column, s in near])


if __name__ == "__main__":
    main()
