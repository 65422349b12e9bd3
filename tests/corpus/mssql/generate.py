#!/usr/bin/env python3
"""Writes the SQL Server corpus. Deterministic: the statements are the grammar's forms, each
alone, then combinations walked in a fixed order.

accepted.sql       statements the grammar reads at its automatic version (that of 2014)
accepted-2000.sql  statements only SQL Server 2000 and older read (the '*=' and '=*' joins)
parse-only.sql     statements the grammar reads whose rendering drops or adds a token on purpose:
                   GO separators (the tree keeps none), the '@@' before a table function (not
                   kept), SPATIAL_WINDOW_MAX_CELLS without '=' (written with one)
criteria.sql       criteria for the logical-expression entry in criteria mode
near-misses.sql    LINE:COLUMN<TAB>statement: hand-written mistakes, then accepted statements
                   with a fault put in at a known place

The keywords usable as names, the system variables, the date parts, the join hints and the
COMPUTE functions are read from the grammar's own lists in dialects/mssql/mssql.grm, so a word
added there is tried here."""
import itertools
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

PRODUCTIONS = dict(corpuskit.read_grm("mssql"))


def rule_words(name):
    """The keywords of a rule that is one list of alternatives, as the scanner spells them."""
    return [w.lower() for w in re.findall(r"\b[A-Z][A-Z0-9_]*\b", PRODUCTIONS[name])]


ITEMS = ["*", "t.*", "a", "a AS x", "a x", "x = a + 1", "'X' = b", "t.c COLLATE Latin1_General_CI_AS",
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

# Every form of a term, operator and literal the expression levels take.
TERMS = ["1", "1.5", "2.5E-3", "NULL", "'it''s'", "N'x'", "0xFF", "CURRENT_TIMESTAMP", "CURRENT_USER",
         "SESSION_USER", "SYSTEM_USER", "IDENTITYCOL", "USER", "a + b - c & d", "a * b / c % d",
         "-a", "+a", "~a", "(a)", "(SELECT 1)", "LEFT(a, 2)", "RIGHT(a, 2)", "COALESCE(a, b, 0)",
         "NULLIF(a, 0)", "dbo.f()", "db.dbo.f(a, b)", "COUNT(ALL a)", "MAX(DISTINCT (a))",
         "CASE a WHEN 1 THEN 'one' END", "CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END",
         "CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END", "CAST(a AS int)",
         "CAST(a AS decimal(10, 2))", "CONVERT(int, a)", "IIF()", "IIF(a = 1, 'y', 'n')",
         "PARSE(a AS date)", "TRY_PARSE('1' AS money USING 'de-DE')",
         "{d '2024-01-31'}", "{t '10:00:00'}", "{ts '2024-01-31 10:00:00'}",
         "{GUID '00000000-0000-0000-0000-000000000000'}", "{?= CALL f(1)}", "{CALL p}", "{CALL dbo.f(a)}",
         "{fn CONCAT(a, b)}", "?", ":p", "@p", "int::Parse('1')", "(a).ToString()", "@g.STArea()",
         "(a).LEFT(2)", "N'a' COLLATE Latin1_General_BIN", "a.b.c.d.e", ".b.c.d.e", "..c.d.e", "...d.e",
         "a..d.e", "s.t.c", "d.s.t.c", "ALL(1)", "DISTINCT(2)", "(a).ALL(1)", "(a).DISTINCT(2)", "t.IDENTITYCOL", "ROWGUIDCOL", "t.[select]", "\"quoted name\"", "[bracket]]ed]"]
WINDOWS = ["OVER ()", "OVER (PARTITION BY a)", "OVER (PARTITION BY a, b ORDER BY c DESC)",
           "OVER (ORDER BY a ROWS UNBOUNDED PRECEDING)", "OVER (ORDER BY a ROWS 2 PRECEDING)",
           "OVER (ORDER BY a RANGE CURRENT ROW)",
           "OVER (ORDER BY a ROWS BETWEEN 1 PRECEDING AND 1 FOLLOWING)",
           "OVER (ORDER BY a RANGE BETWEEN CURRENT ROW AND UNBOUNDED FOLLOWING)",
           "OVER (PARTITION BY a ROWS 3 FOLLOWING)"]
TYPES = ["int", "dbo.mytype", "nvarchar(10)", "decimal(10, 2)", "varbinary(max)", "national text",
         "double precision", "character", "character varying(5)", "national character",
         "national character varying(20)", "binary varying(8)"]
TABLE_HINTS = ["INDEX (ix)", "INDEX (0, ix2)", "INDEX = (ix)", "FASTFIRSTROW", "FORCESCAN", "FORCESEEK",
               "FORCESEEK (ix (a))", "FORCESEEK (ix (a, b))", "HOLDLOCK", "NOLOCK", "NOWAIT", "PAGLOCK",
               "READCOMMITTED", "READCOMMITTEDLOCK", "READPAST", "READUNCOMMITTED", "REPEATABLEREAD",
               "ROWLOCK", "SERIALIZABLE", "SPATIAL_WINDOW_MAX_CELLS = 8",
               "TABLOCK", "TABLOCKX", "UPDLOCK", "XLOCK", "NOEXPAND", "KEEPIDENTITY", "KEEPDEFAULTS",
               "IGNORE_CONSTRAINTS", "IGNORE_TRIGGERS"]
QUERY_HINTS = ["HASH GROUP", "ORDER GROUP", "CONCAT UNION", "HASH UNION", "MERGE UNION", "LOOP JOIN",
               "MERGE JOIN", "HASH JOIN", "FAST 10", "FORCE ORDER", "MAXDOP 1", "OPTIMIZE FOR UNKNOWN",
               "OPTIMIZE FOR (@a = 5)", "OPTIMIZE FOR (@a UNKNOWN, @b = N'x')", "PARAMETRIZATION SIMPLE",
               "PARAMETRIZATION FORCED", "RECOMPILE", "ROBUST PLAN", "KEEP PLAN", "KEEPFIXED PLAN",
               "EXPAND VIEWS", "MAXRECURSION 100", "USE PLAN N'<xml/>'", "TABLE HINT (t)",
               "TABLE HINT (dbo.t, NOLOCK)", "TABLE HINT (t, INDEX (ix) FORCESEEK)"]
FOR_CLAUSES = ["FOR BROWSE", "FOR XML RAW", "FOR XML RAW ('row')", "FOR XML AUTO", "FOR XML EXPLICIT",
               "FOR XML PATH", "FOR XML PATH ('p')", "FOR XML AUTO, BINARY BASE64", "FOR XML RAW, TYPE",
               "FOR XML PATH, ROOT", "FOR XML PATH ('p'), ROOT ('r')", "FOR XML AUTO, XMLDATA",
               "FOR XML RAW, XMLSCHEMA", "FOR XML RAW, XMLSCHEMA ('urn:x')", "FOR XML PATH, ELEMENTS",
               "FOR XML PATH, ELEMENTS XSINIL", "FOR XML PATH, ELEMENTS ABSENT",
               "FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS"]
SOURCE_FORMS = ["(SELECT 1 AS a)", "t x", "t AS x", "a.b", "a.b.c", "a.b.c.d", "a..c", "..c", "...d", "a...d", ".b.c.d", "@tv",
                "[my table] AS [x y]", "\"t\" \"x\"", "t WITH (NOLOCK, INDEX (ix))", "t (NOLOCK INDEX (ix))",
                "t AS x WITH (READPAST)", "(SELECT 1 AS a) AS q", "(SELECT 1 AS a, 2 AS b) q (c, d)",
                "(SELECT a FROM u) q ('c')", "(SELECT a FROM u FOR XML PATH) q", "f()", "dbo.f(1) x",
                "f(a) AS x (c1, c2)", "CONTAINSTABLE(t, c, 'w')", "CONTAINSTABLE(dbo.t, *, N'w', 10) k",
                "FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1)",
                "OPENQUERY(srv, 'select 1')", "OPENQUERY(srv, 'select 1') AS q",
                "(t)", "((t CROSS JOIN u))", "(t, u)",
                "t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a"]
JOINS = ["JOIN", "INNER JOIN", "LEFT JOIN", "LEFT OUTER JOIN", "RIGHT JOIN", "RIGHT OUTER JOIN", "FULL JOIN",
         "FULL OUTER JOIN", "INNER LOOP JOIN", "INNER HASH JOIN", "INNER MERGE JOIN", "INNER REMOTE JOIN",
         "LEFT HASH JOIN", "RIGHT OUTER MERGE JOIN", "FULL REMOTE JOIN"]
PREDICATES = ["a = b", "a <> b", "a != b", "a <= b", "a !> b", "a < b", "a >= b", "a !< b", "a > b",
              "a = ALL (SELECT b FROM u)", "a <> SOME (SELECT b FROM u)", "a >= ANY (SELECT b FROM u)",
              "a = (SELECT MAX(b) FROM u)", "a IS FALSE", "a IS NOT FALSE", "a IS NOT TRUE", "a IS UNKNOWN",
              "a LIKE b", "a NOT LIKE 'x' ESCAPE '\\'", "a IN (SELECT b FROM u)", "a NOT IN (1)",
              "NOT EXISTS (SELECT * FROM u)", "NOT NOT a = 1", "NOT a LIKE 'x'", "NOT a BETWEEN 1 AND 2",
              "CONTAINS(t.c, N'w')", "CONTAINS(*, 'w')", "FREETEXT(c, 'w')", "((a = 1))",
              "a = 1 OR b = 2 OR c = 3", "a = 1 AND b = 2 AND NOT c = 3", "(a = 1 OR b = 2) AND (c = 3 OR d = 4)"]
CLAUSES = ["SELECT FROM t", "SELECT a FROM", "SELECT 1", "SELECT a, b, c", "SELECT a INTO x",
           "SELECT * INTO db.dbo.x FROM t", "SELECT a INTO #t FROM t WHERE a = 1 GROUP BY a HAVING a > 1",
           "SELECT TOP 1 PERCENT a FROM t", "SELECT TOP (@n) WITH TIES a FROM t ORDER BY a",
           "SELECT TOP 10 PERCENT WITH TIES a FROM t ORDER BY a", "SELECT ALL TOP 5 a FROM t",
           "SELECT a FROM t GROUP BY a, b, c", "SELECT t.a COLLATE Latin1_General_CI_AS, COUNT(*) FROM t GROUP BY a", "SELECT a FROM t GROUP BY ALL a WITH ROLLUP",
           "SELECT a FROM t HAVING COUNT(*) > 1", "SELECT a, b, c FROM t ORDER BY a ASC, b DESC, 3",
           "SELECT a FROM t ORDER BY a OFFSET 1 ROW", "SELECT a FROM t ORDER BY a OFFSET @o ROWS FETCH FIRST @n ROWS ONLY",
           "SELECT a FROM t ORDER BY a OFFSET 0 ROWS FETCH NEXT 1 ROW ONLY",
           "SELECT a FROM t COMPUTE COUNT(a)", "SELECT a FROM t ORDER BY a COMPUTE SUM(a), MAX(a) BY a, b",
           "SELECT a FROM t COMPUTE AVG(a), MIN(a), STDEV(a), STDEVP(a), VAR(a), VARP(a)",
           "SELECT a FROM t;", "SELECT a FROM t OPTION (FAST 1, FORCE ORDER);",
           "SELECT a FROM t ORDER BY a COMPUTE SUM(a) BY a FOR XML AUTO OPTION (RECOMPILE);",
           "WITH c AS (SELECT 1 AS a) SELECT a FROM c", "WITH c (a, b) AS (SELECT 1, 2) SELECT a FROM c",
           "WITH c AS (SELECT a FROM t UNION ALL SELECT a + 1 FROM c WHERE a < 5) SELECT a FROM c OPTION (MAXRECURSION 10)",
           "SELECT a FROM t UNION SELECT a FROM u UNION ALL SELECT a FROM v",
           "SELECT a FROM t EXCEPT SELECT a FROM u INTERSECT SELECT a FROM v",
           "(SELECT a FROM t UNION SELECT b FROM u) EXCEPT SELECT c FROM v",
           "((SELECT a FROM t))", "SELECT a FROM t UNION (SELECT a FROM u UNION ALL SELECT b FROM v)",
           "SELECT a FROM t WHERE a IN (SELECT b FROM u UNION SELECT c FROM v)",
           "SELECT (SELECT b FROM u FOR XML PATH ('')) AS x FROM t",
           "SELECT a FROM t WHERE EXISTS (SELECT b FROM u ORDER BY b OFFSET 0 ROWS FETCH NEXT 1 ROWS ONLY)"]
VERSION_2000 = ["SELECT a FROM t, u WHERE t.a *= u.a", "SELECT a FROM t, u WHERE t.a =* u.a",
                "SELECT a FROM t, u WHERE t.a * = u.a AND t.b = u.b",
                "SELECT a FROM t, u, v WHERE t.a =* u.a AND u.b *= v.b"]
PARSE_ONLY = ["SELECT a FROM t GO", "SELECT a FROM t; GO", "SELECT 1 GO GO", "SELECT * FROM @@ x(1)",
              "SELECT * FROM @@ dbo.x(1, 2) AS y", "SELECT a FROM t WITH (SPATIAL_WINDOW_MAX_CELLS 16)"]
CRITERIA = ["= 1", "<> 'x'", "> 2 AND < 5", "IS NULL", "IS NOT NULL", "LIKE 'a%'", "NOT LIKE 'a%'",
            "BETWEEN 1 AND 2", "NOT BETWEEN 1 AND 2", "IN (1, 2)", "NOT IN (SELECT a FROM t)",
            "= ANY (SELECT a FROM t)", "IS TRUE", "= 1 OR = 2", "a = 1"]


def simple():
    """The first statements: each form alone, in a plain statement."""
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
    for term in TERMS:
        out.append(f"SELECT {term} FROM t")
        out.append(f"SELECT a FROM t WHERE {term} = 1")
    for i, window in enumerate(WINDOWS):
        out.append(f"SELECT {['SUM(a)', 'ROW_NUMBER()', 'dbo.agg(a, b)'][i % 3]} {window} AS w FROM t")
    for t in TYPES:
        out.append(f"SELECT CAST(a AS {t}), CONVERT({t}, a, 1) FROM t")
        out.append(f"SELECT TRY_PARSE(a AS {t}) FROM t")
    out.append("SELECT CONVERT(varchar(max), a) FROM t")
    for part in rule_words("datePart"):
        fn = ["DATEADD", "DATEDIFF", "DATENAME", "DATEPART"][len(out) % 4]
        args = {"DATEADD": ", 1, d", "DATEDIFF": ", d, e", "DATENAME": ", d", "DATEPART": ", d"}[fn]
        out.append(f"SELECT {fn}({part}{args}) FROM t")
    for fn in ["DATEADD", "DATEDIFF", "DATENAME", "DATEPART"]:
        out.append(f"SELECT {fn}(year) FROM t")
    for var in rule_words("systemVariable"):
        out.append(f"SELECT {var} AS v")
        out.append(f"SELECT @@{var[2:]} AS v")
    for var in ["datefirst", "options", "dbts", "remserver", "langid", "servername", "language",
                "servicename", "lock_timeout", "spid", "max_connections", "textsize", "max_precision",
                "version", "nestlevel"]:
        out.append(f"SELECT @@{var} FROM t")
    for word in rule_words("keywordAsIdentifier"):
        out.append(f"SELECT t.{word}, {word}.a FROM t AS {word} WHERE {word} = 1")
    for hint in TABLE_HINTS:
        out.append(f"SELECT a FROM t WITH ({hint})")
    for hint in QUERY_HINTS:
        out.append(f"SELECT a FROM t OPTION ({hint})")
    for clause in FOR_CLAUSES:
        out.append(f"SELECT a FROM t {clause}")
    for source in SOURCE_FORMS:
        out.append(f"SELECT * FROM {source}")
    for join in JOINS:
        out.append(f"SELECT * FROM t {join} u ON t.a = u.a")
        out.append(f"SELECT * FROM t {join} u {join} v ON u.a = v.a ON t.a = u.a")
    for fn in rule_words("computeFunction"):
        out.append(f"SELECT a FROM t COMPUTE {fn.upper()}(a)")
    for pred in PREDICATES:
        out.append(f"SELECT a FROM t WHERE {pred}")
        out.append(f"SELECT a FROM t GROUP BY a HAVING {pred}")
    out.extend(CLAUSES)
    for item in ["a AS 'x'", "a 'x'", "\"x\" = a", "[x] = a", "t.* ", "dbo.t.*", "db.dbo.t.*", "srv.db.dbo.t.*",
                 "db..t.*", "@tv.*", "a AS [x y]", "a AS \"x\""]:
        out.append(f"SELECT {item} FROM t")
    return out


def combined(count):
    """Items, sources, conditions and tails together, walked in step so every one recurs."""
    out = []
    items = ITEMS + TERMS
    sources = SOURCES + SOURCE_FORMS
    conditions = CONDITIONS + PREDICATES
    tails = TAILS + [" ORDER BY 1 " + f for f in FOR_CLAUSES] + [" OPTION (" + h + ")" for h in QUERY_HINTS]
    for i in range(count):
        item = items[i % len(items)]
        item2 = items[(i * 11 + 3) % len(items)]
        source = sources[(i * 7) % len(sources)]
        join = JOINS[i % len(JOINS)]
        source2 = sources[(i * 13 + 5) % len(sources)]
        cond = conditions[(i * 5) % len(conditions)]
        tail = tails[(i * 3) % len(tails)]
        head = HEADS[i % len(HEADS)]
        group = GROUPS[(i // 3) % len(GROUPS)]
        order = " ORDER BY 1" if "TIES" in head and "ORDER" not in tail else ""
        if i % 4 == 0:
            from_ = f"{source} {join} {source2} ON {cond}"
            where = ""
        else:
            from_ = source
            where = f" WHERE {cond}"
        if "COMPUTE" in tail or "FOR BROWSE" in tail:
            group = ""
        out.append(f"{head} {item}, {item2} FROM {from_}{where}{group}{order}{tail}")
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
    ("1:24", "SELECT a FROM t OFFSET 5 ROWS"),
    ("1:45", "SELECT a FROM t ORDER BY a FETCH NEXT 5 ROWS"),
    ("1:12", "SELECT TOP FROM t"),
    ("1:32", "SELECT a FROM (SELECT b FROM u COMPUTE SUM(b)) q"),
    ("1:32", "SELECT a FROM (SELECT b FROM u OPTION (RECOMPILE)) q"),
    ("1:24", "SELECT a FROM t FOR XML"),
    ("1:29", "SELECT a FROM t FOR XML RAW ROOT"),
    ("1:34", "SELECT a FROM t COMPUTE SUM(a) BY"),
    ("1:25", "SELECT a FROM t COMPUTE COUNT_BIG(a)"),
    ("1:33", "SELECT a FROM t GROUP BY a WITH TIES"),
    ("1:12", "SELECT a b c FROM t"),
    ("1:26", "SELECT CAST(a AS int(1, 2, 3)) FROM t"),
    ("1:24", "SELECT CONVERT(int, a, b) FROM t"),
    ("1:16", "SELECT DATEADD(week2, 1, d) FROM t"),
    ("1:31", "SELECT a FROM t WITH (NOLOCK) x"),
    ("1:40", "SELECT a FROM CONTAINSTABLE(t, *, 'w', 'x') k"),
    ("1:22", "SELECT a FROM t WHERE"),
    ("1:11", "SELECT {d 2024} FROM t"),
    ("1:8", "SELECT @@ FROM t"),
]


def mutated(accepted):
    """Accepted statements with a fault put in where the first token no reading takes is known:
    a comma right after SELECT, FROM or WHERE doubled, a bracket after the whole statement."""
    out = []
    for i, s in enumerate(accepted):
        if not s.startswith("SELECT ") or "\n" in s:
            continue
        kind = i % 4
        if kind == 0:
            out.append((f"1:8", "SELECT , " + s[7:]))
        elif kind == 1 and " FROM " in s and not s.startswith("SELECT a FROM t WITH") and "(" not in s.split(" FROM ", 1)[0]:
            at = s.index(" FROM ") + 1
            out.append((f"1:{at + 6}", s[:at] + "FROM " + s[at:]))
        elif kind == 2 and " WHERE " in s:
            at = s.index(" WHERE ") + 1
            out.append((f"1:{at + 7}", s[:at] + "WHERE " + s[at:]))
        else:
            out.append((f"1:{len(s) + 2}", s + " )"))
    return out


def main():
    accepted = simple()
    accepted += combined(1600 - len(accepted) if len(accepted) < 1300 else 400)
    seen = set()
    unique = []
    for s in accepted:
        s = s.strip()
        if s not in seen:
            seen.add(s)
            unique.append(s)
    near = NEAR_MISSES + mutated(unique)[:320]
    write("accepted.sql", unique)
    write("accepted-2000.sql", VERSION_2000)
    write("parse-only.sql", PARSE_ONLY)
    write("criteria.sql", CRITERIA)
    write("near-misses.sql", [f"{pos}\t{sql}" for pos, sql in near])


def write(name, lines):
    corpuskit.write_lines(os.path.join(HERE, name), lines)


if __name__ == "__main__":
    main()
