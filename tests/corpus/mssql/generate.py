#!/usr/bin/env python3
"""Writes the SQL Server corpus: accepted.sql (one statement a line) and near-misses.sql
(LINE:COLUMN<TAB>statement). Deterministic: the statements are combinations of the
grammar's forms, walked in a fixed order. The dialect parses at its automatic version
(the grammar of 2014); the version gates are tested by the golden files. GO is left
out: the tree does not keep batch separators, so its round trip would drop them."""
import itertools
import os

HERE = os.path.dirname(os.path.abspath(__file__))

ITEMS = ["*", "t.*", "a", "a AS x", "a x", "x = a + 1", "'X' = b", "t.a COLLATE Latin1_General_CI_AS",
         "COUNT(*)", "COUNT_BIG(DISTINCT a)", "SUM(ALL b)", "CAST(a AS nvarchar(max))",
         "CONVERT(varchar(10), d, 120)", "ROW_NUMBER() OVER (ORDER BY a)",
         "SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)",
         "CASE WHEN a > 0 THEN 1 ELSE 0 END", "IIF(a > b, a, b)", "DATEADD(dd, 1, d)", "@@version",
         "N'text'", "0x1F", "-a & ~b | c ^ d", "(SELECT MAX(b) FROM u)", "{fn UCASE(a)}", "geometry::Point(1, 2, 0)",
         "PARSE('1' AS int USING 'en-US')", "TRY_PARSE(a AS datetime)", "x.STAsText()", "? ", ":p", "@p"]
SOURCES = ["t", "dbo.t", "srv.db.dbo.t AS t", "db..t", "t WITH (NOLOCK)", "t x (TABLOCK, INDEX (ix))",
           "(SELECT a, b FROM u) AS q", "(SELECT 1 AS a) q (a)", "OPENQUERY(srv, 'select 1') q",
           "CONTAINSTABLE(t, *, 'w') AS k", "FREETEXTTABLE(t, c, 'w', 5) k", "f(1, 2) AS g",
           "t INNER JOIN u ON t.a = u.a", "t LEFT OUTER LOOP JOIN u ON t.a = u.a",
           "t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a", "t CROSS JOIN u", "t, u",
           "t JOIN u JOIN v ON u.a = v.a ON t.a = u.a", "(t JOIN u ON t.a = u.a)", "@tv AS t"]
CONDITIONS = ["a = 1", "a <> 1 AND b != 2", "a !> 1 OR b !< 2", "a IS NULL", "a IS NOT NULL",
              "a LIKE 'x%' ESCAPE '!'", "a NOT LIKE N'y%'", "a BETWEEN 1 AND 2", "a NOT BETWEEN 1 AND 2",
              "a IN (1, 2, 3)", "a NOT IN (SELECT b FROM u)", "EXISTS (SELECT 1 FROM u WHERE u.a = t.a)",
              "a > ALL (SELECT b FROM u)", "a = SOME (SELECT b FROM u)", "a < ANY (SELECT b FROM u)",
              "NOT (a = 1)", "NOT a IN (1)", "CONTAINS(a, 'w')", "FREETEXT(*, 'w')", "a IS TRUE",
              "a IS NOT UNKNOWN", "(a = 1 OR b = 2) AND c = 3", "a = ? AND b = @b"]
TAILS = ["", " ORDER BY a", " ORDER BY a DESC, b ASC", " ORDER BY a OFFSET 10 ROWS",
         " ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY", " ORDER BY a FETCH FIRST 1 ROW ONLY",
         " COMPUTE SUM(a) BY a", " FOR BROWSE", " FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL",
         " FOR XML PATH, TYPE", " OPTION (RECOMPILE)", " OPTION (HASH GROUP, MAXDOP 2, FAST 10)",
         " OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))", " OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))",
         ";"]
HEADS = ["SELECT", "SELECT DISTINCT", "SELECT ALL", "SELECT TOP 10", "SELECT TOP (5) PERCENT",
         "SELECT TOP 3 WITH TIES", "SELECT DISTINCT TOP 1"]
GROUPS = ["", " GROUP BY a", " GROUP BY ALL a, b", " GROUP BY a WITH CUBE", " GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1"]
SETS = ["UNION", "UNION ALL", "EXCEPT", "INTERSECT"]


def accepted():
    out = []
    for item in ITEMS:
        out.append(f"SELECT {item} FROM t")
    for source in SOURCES:
        out.append(f"SELECT a FROM {source}")
    for cond in CONDITIONS:
        out.append(f"SELECT a FROM t WHERE {cond}")
    for tail in TAILS:
        out.append("SELECT a FROM t" + tail)
    for head, group in itertools.product(HEADS, GROUPS):
        ties = "WITH TIES" in head
        out.append(f"{head} a, b FROM t{group}" + (" ORDER BY a" if ties else ""))
    for op in SETS:
        out.append(f"SELECT a FROM t {op} SELECT b FROM u ORDER BY 1")
        out.append(f"(SELECT a FROM t) {op} (SELECT b FROM u)")
    out.append("WITH c (x, 'y') AS (SELECT 1, 2) SELECT x FROM c")
    out.append("WITH c AS (SELECT a FROM t), d AS (SELECT a FROM c) SELECT * FROM d")
    out.append("SELECT a INTO s.x FROM t")
    out.append("SELECT a INTO #tmp FROM t WHERE 1 = 0")
    # Items, sources and conditions together, walked in step so every one recurs.
    for i in range(max(len(ITEMS), len(SOURCES), len(CONDITIONS)) * 4):
        item = ITEMS[i % len(ITEMS)]
        source = SOURCES[(i * 7) % len(SOURCES)]
        cond = CONDITIONS[(i * 5) % len(CONDITIONS)]
        tail = TAILS[(i * 3) % len(TAILS)]
        head = HEADS[i % len(HEADS)]
        order = " ORDER BY 1" if "TIES" in head and "ORDER" not in tail else ""
        out.append(f"{head} {item} FROM {source} WHERE {cond}{order}{tail}")
    return out


# Each fails at the column given: the first token no reading can take.
NEAR_MISSES = [
    ("1:17", "SELECT a FROM t;;"),
    ("1:23", "SELECT TOP 5 DISTINCT a FROM t"),
    ("1:31", "SELECT a FROM t COMPUTE COUNT(*)"),
    ("1:38", "SELECT a FROM t FOR XML RAW, ELEMENTS, TYPE"),
    ("1:24", "SELECT a FROM t EXCEPT ALL SELECT b FROM u"),
    ("1:22", "SELECT a FROM a.b.c.d.e"),
    ("1:31", "SELECT a FROM t WITH (INDEX = ix)"),
    ("1:17", "SELECT a FROM a MERGE JOIN b ON x = y"),
    ("1:39", "SELECT a FROM a JOIN b JOIN c ON x = 1"),
    ("1:8", "SELECT merge FROM t"),
    ("1:25", "SELECT a FROM t OPTION (PARAMETERIZATION SIMPLE)"),
    ("1:11", "SELECT a, FROM t"),
    ("1:26", "SELECT a FROM t WHERE a *= b"),
    ("1:39", "SELECT a FROM t ORDER BY a DESC OFFSET"),
    ("1:36", "SELECT a FROM t ORDER BY a OFFSET 5"),
]


def main():
    lines = accepted()
    with open(os.path.join(HERE, "accepted.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(HERE, "near-misses.sql"), "w", encoding="utf-8") as f:
        f.write("".join(f"{pos}\t{sql}\n" for pos, sql in NEAR_MISSES))


if __name__ == "__main__":
    main()
