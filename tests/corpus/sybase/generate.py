#!/usr/bin/env python3
"""Writes the Sybase corpus: accepted.sql (one statement a line, read for ASA), near-misses.sql
(LINE:COLUMN<TAB>statement, where the parse must fail) and criteria.sql.

Deterministic (fixed seed). Accepted statements are the grammar's own examples, then
combinations of every clause, select mode, FIRST / TOP / START AT form, set operator, join
shape and hint, name form (brackets, double quotes, empty qualifiers, keywords as names),
predicate, T-SQL comparison, operator level, literal kind, server variable, CAST and CONVERT
type, ODBC escape and parameter form. The FOR and OPTION clauses and the hints are read and
dropped by the renderer (the round trip's token check knows it); a JOIN without ON, which
is written as a comma, and count(), written count(*), are left to the golden files. Near-misses are accepted
statements with one fault put in at a known place: the parse must fail at that token.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

random.seed(68)

EXAMPLES = [
    "SELECT a FROM t UNION ALL SELECT b FROM u INTERSECT (SELECT c FROM v EXCEPT SELECT d FROM w)",
    "SELECT DISTINCT TOP 10 START AT 5 a FROM t",
    "SELECT FIRST a FROM t",
    "SELECT FROM t",
    "SELECT * FROM",
    "SELECT",
    "SELECT a FROM t FOR XML AUTO, ELEMENTS OPTION (FAST 10, MAXDOP 2);",
    "SELECT a FROM t FOR XML RAW, XMLDATA, ELEMENTS, BINARY BASE64",
    "SELECT a FROM t FOR XML EXPLICIT",
    "SELECT a FROM t FOR BROWSE",
    "SELECT a FROM t OPTION (HASH GROUP, ORDER GROUP, CONCAT UNION, HASH UNION, MERGE UNION, LOOP JOIN)",
    "SELECT a FROM t OPTION (MERGE JOIN, HASH JOIN, FAST 5, FORCE ORDER, MAXDOP 1, ROBUST PLAN)",
    "SELECT a FROM t OPTION (KEEP PLAN, KEEPFIXED PLAN, EXPAND VIEWS)",
    "WITH c AS (SELECT a FROM t) SELECT a FROM c",
    "WITH c AS (SELECT a FROM t), d AS (SELECT b FROM u ORDER BY b) SELECT a FROM c, d",
    "SELECT a FROM t ORDER BY a DESC, b ASC",
    "SELECT * FROM (SELECT a FROM t ORDER BY a) q",
    "SELECT *, t.*, a + 1 AS x, a x, a 'x', x = a + 1, 'y' = a FROM t",
    "SELECT xml, count, left, [order], \"select\" FROM auto AS raw",
    "SELECT * FROM srv.db.dbo.t, db..t, .t, db.dbo.t",
    "SELECT * FROM a CROSS JOIN b",
    "SELECT * FROM a LEFT OUTER MERGE JOIN b ON a.x = b.x",
    "SELECT * FROM a JOIN b JOIN c ON c.x = 1 ON b.y = 2",
    "SELECT * FROM a LEFT JOIN b ON a.x = b.x",
    "SELECT * FROM (a JOIN b ON a.x = b.x)",
    "SELECT * FROM (SELECT a FROM t) AS q",
    "SELECT * FROM t AS x WITH (NOLOCK, READPAST), u WITH (), w y (TABLOCKX)",
    "SELECT * FROM t (NOLOCK)",
    "SELECT * FROM t (HOLDLOCK)",
    "SELECT * FROM @@f(1, 2) x, f()",
    "SELECT a FROM t WHERE a = 1 OR b = 2 AND c = 3 OR d = 4",
    "SELECT a FROM t WHERE NOT a = b",
    "SELECT a FROM t WHERE x = TRUE",
    "SELECT a FROM t, u WHERE t.a *= u.a AND t.b =* u.b AND t.c * = u.c",
    "SELECT a FROM t WHERE x <> ALL (SELECT y FROM u) AND x = ANY (SELECT y FROM u) AND x > SOME (SELECT y FROM u)",
    "SELECT a FROM t WHERE x IS NOT UNKNOWN AND y IS TRUE AND z IS NOT FALSE AND w IS NOT NULL",
    "SELECT a FROM t WHERE x BETWEEN 1 AND 2 AND y = 3",
    "SELECT a FROM t WHERE x IN (SELECT y FROM u) AND x IN ((1), 2)",
    "SELECT a FROM t WHERE a NOT LIKE 'x!%' ESCAPE '!' AND EXISTS (SELECT 1 FROM u)",
    "SELECT a FROM t WHERE a != b AND a !> b AND a !< b AND a <> b",
    "SELECT a | b & c ^ d || e + f - g, 7 % 2 * 3 + a / b, ~ 5 + - - 1 + -a * b, ~x FROM t",
    "SELECT db..t.c, s.d.o.t.c, t.IDENTITYCOL, ROWGUIDCOL FROM t",
    "SELECT @@rowcount, f_rowcount, @p, @1, ?, ?2, ? 3, :x, :4 FROM t",
    "SELECT count(*), foo(*), sum(DISTINCT x), sum(ALL x), myfunc(DISTINCT x), f() FROM t",
    "SELECT CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END, CASE WHEN x > 1 THEN 1 END FROM t",
    "SELECT IF x > 1 THEN 'a' ENDIF, if y = 1 then 1 else 2 endif FROM t",
    "SELECT CONVERT(VARCHAR(10), d, 112), CONVERT(int, x) FROM t",
    "SELECT CAST(x AS NATIONAL CHARACTER VARYING(20)), CAST(x AS DECIMAL(10, 2)), CAST(x AS DOUBLE PRECISION) FROM t",
    "SELECT CAST(x AS CHAR), CAST(x AS CHAR(5)), CAST(x AS dbo.mytype), CAST(x AS xml) FROM t",
    "SELECT cast(1, 2), cast FROM t",
    "SELECT {d '2020-01-31'}, {t '10:00:00'}, {ts '2020-01-31 10:00:00'}, {guid '1234'}, {fn ucase(a)} FROM t",
    "SELECT {?= call p}, {call q(1)} FROM t",
    "SELECT 0x1F, 1.5e3, 12, .5, 1., NULL, 'it''s', CURRENT_TIMESTAMP, current_user, session_user, system_user FROM t",
    "SELECT TRUE, false FROM t",
    "SELECT a FROM t;",
    "(SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY 1",
    "SELECT a FROM t GROUP BY a, b HAVING count(*) > 1",
    "SELECT * FROM .db.dbo.t, srv..dbo.t, .dbo.t, ..dbo.t",
    "SELECT .d.o.t.c, s..o.t.c, s.d..t.c, ..o.t.c, .o.t.c, o.t.c, d..t.c FROM t",
    "SELECT * FROM a JOIN b JOIN c ON c.x = 1 JOIN d ON d.x = 2 ON b.y = 3",
]

# Every keyword that serves as a name, as a column's last part.
KEYWORD_NAMES = """auto base64 binary cast concat cube elements expand explicit fast fastfirstrow force hash keep keepfixed loop maxdop merge nolock paglock raw readcommited readpast readuncommited remote repeatableread robust rollup rowlock serializable tablock tablockx ties updlock views xlock xml xmldata avg sum count count_big max min left right char nchar true false t d ts guid call fn""".split()

NAMES = ["t", "u", "[Order Details]", "\"My Table\"", "dbo.t", "db.dbo.t", "db..t", "srv.db.dbo.t",
         "#tmp", "x$y", "auto", "[x]]y]"]
COLUMNS = ["a", "t.a", "[Unit Price]", "\"q\"\"r\"", "t.IDENTITYCOL", "ROWGUIDCOL", "db..t.c", "s.d.o.t.c",
           "xml", "count", "left", "right", "char", "nchar", "raw", "true", "false", "d", "t", "ts", "guid",
           "call", "fn", "cube", "rollup", "ties", "#tmp", "a@b", "col~1", "@@rowcount", "@@version"]
LITERALS = ["1", "2.5", "1.e5", ".5", "0xFF", "'abc'", "'it''s'", "NULL", "CURRENT_TIMESTAMP", "CURRENT_USER",
            "SESSION_USER", "SYSTEM_USER"]
SYSVARS = ["f_connections", "f_cpu_busy", "f_cursor_rows", "f_datefirst", "f_dbts", "f_error", "f_fetch_status",
           "f_identity", "f_idle", "f_io_busy", "f_langid", "f_language", "f_lock_timeout", "f_max_connections",
           "f_max_precision", "f_nestlevel", "f_options", "f_pack_received", "f_pack_sent", "f_packet_errors",
           "f_procid", "f_remserver", "f_rowcount", "f_servername", "f_servicename", "f_spid", "f_textsize",
           "f_timeticks", "f_total_errors", "f_total_read", "f_total_write", "f_trancount", "f_version"]
TYPES = ["BIGINT", "INT", "INTEGER", "SMALLINT", "TINYINT", "BIT", "REAL", "MONEY", "SMALLMONEY", "DATETIME",
         "SMALLDATETIME", "TEXT", "NTEXT", "NATIONAL TEXT", "IMAGE", "CURSOR", "DOUBLE PRECISION", "SQL_VARIANT",
         "TABLE", "TIMESTAMP", "ROWVERSION", "UNIQUEIDENTIFIER", "XML", "FLOAT", "FLOAT(8)", "NCHAR(4)",
         "NVARCHAR(20)", "VARCHAR(10)", "VARCHAR", "CHAR(5)", "CHARACTER", "CHARACTER VARYING(3)",
         "NATIONAL CHAR(2)", "NATIONAL CHARACTER VARYING(20)", "CHAR VARYING", "BINARY(4)", "VARBINARY(8)",
         "BINARY VARYING(2)", "BINARY VARYING", "DECIMAL", "DECIMAL(10)", "DECIMAL(10, 2)", "DEC(4, 1)",
         "NUMERIC(8)", "dbo.mytype", "mytype", "CHAR", "NCHAR", "BINARY"]
FUNCS = ["count(*)", "Count_Big(*)", "sum(a)", "avg(DISTINCT a)", "max(t.a)", "min(ALL b)", "List(a)",
         "StdDev(a)", "Variance(a)", "ucase(a)", "left(a, 3)", "right(a, 2)", "char(65)", "IsNull(a, 0)",
         "DateAdd(day, 1, d)", "GetDate()", "dbo.f(a, 1)", "db.dbo.f()", "foo(*)", "myfunc(DISTINCT x)",
         "CASE a WHEN 1 THEN 'x' ELSE 'y' END", "CASE WHEN a > 1 THEN 1 WHEN a < 0 THEN -1 END",
         "IF a > 1 THEN 'x' ELSE 'y' ENDIF", "IF a IS NULL THEN 0 ENDIF", "{d '2003-01-31'}", "{t '10:00:00'}",
         "{ts '2003-01-31 10:00:00'}", "{guid 'A1B2'}", "{fn lcase(a)}", "{call p}", "{?= call p(1, 2)}",
         "{call q}"]
PARAMS = ["?", "?1", ":p", ":2", "@p", "@3", "? 4"]


def expr(depth=0):
    r = random.random()
    if depth > 2 or r < 0.35:
        return random.choice(COLUMNS + LITERALS + PARAMS + SYSVARS[:3])
    if r < 0.5:
        return random.choice(FUNCS)
    if r < 0.58:
        t = random.choice(TYPES)
        if random.random() < 0.5:
            return f"CAST({expr(depth + 1)} AS {t})"
        style = random.choice(["", ", 112"])
        return f"CONVERT({t}, {expr(depth + 1)}{style})"
    if r < 0.75:
        op = random.choice(["+", "-", "&", "^", "|", "||", "*", "/", "%"])
        return f"{expr(depth + 1)} {op} {expr(depth + 1)}"
    if r < 0.85:
        return f"({expr(depth + 1)})"
    if r < 0.92:
        return f"{random.choice(['-', '+', '~'])} {expr(depth + 1)}"
    return f"(SELECT {random.choice(COLUMNS[:4])} FROM {random.choice(NAMES)})"


def predicate(depth=0):
    r = random.random()
    e = expr(1)
    if r < 0.25:
        op = random.choice(["=", "<>", "!=", "<", "<=", "!>", ">", ">=", "!<", "*=", "=*"])
        return f"{e} {op} {expr(1)}"
    if r < 0.32:
        return f"{e} {random.choice(['=', '<>', '>'])} {random.choice(['ALL', 'SOME', 'ANY'])} (SELECT b FROM u)"
    if r < 0.4:
        return f"{e} IS {random.choice(['', 'NOT '])}{random.choice(['NULL', 'NULL', 'TRUE', 'FALSE', 'UNKNOWN'])}"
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


HINTS = ["NOLOCK", "HOLDLOCK", "FASTFIRSTROW", "PAGLOCK", "READCOMMITED", "READPAST", "READUNCOMMITED",
         "REPEATABLEREAD", "ROWLOCK", "SERIALIZABLE", "TABLOCK", "TABLOCKX", "UPDLOCK", "XLOCK"]


def hints():
    hs = ", ".join(random.sample(HINTS, random.randint(1, 3)))
    return random.choice([f" WITH ({hs})", f" WITH ({hs})", " WITH (HOLDLOCK)"])


def source(depth=0):
    r = random.random()
    name = random.choice(NAMES)
    alias = "" if name in ("t", "u") else random.choice(["", " x", " AS y", " AS xml", " [my alias]"])
    if depth < 2 and r < 0.12:
        return f"({join_chain(depth + 1)})"
    if r < 0.22:
        return f"(SELECT a FROM {name}){random.choice([' AS q', ' q', ''])}"
    if r < 0.27:
        return f"f({random.choice(['', '1', 'a, 2'])}){alias}"
    if r < 0.3:
        return f"@@g({random.choice(['', '1'])}){alias}"
    if r < 0.42:
        return name + alias + hints()
    return name + alias


def join_chain(depth=0):
    parts = [source(depth)]
    for _ in range(random.randint(1, 3)):
        r = random.random()
        if r < 0.15:
            parts.append(", " + source(depth))
        elif r < 0.22:
            parts.append(" CROSS JOIN " + source(depth))
        elif r < 0.4 and depth < 2:
            kind = random.choice(["INNER JOIN", "JOIN", "LEFT JOIN", "RIGHT OUTER JOIN", "FULL JOIN"])
            parts.append(f" {kind} {source(depth)} INNER JOIN {source(depth)} ON b.y = c.y ON a.x = b.x")
        else:
            kind = random.choice(["INNER JOIN", "JOIN", "LEFT JOIN", "LEFT OUTER JOIN", "RIGHT JOIN",
                                  "RIGHT OUTER JOIN", "FULL JOIN", "FULL OUTER JOIN", "INNER LOOP JOIN",
                                  "LEFT HASH JOIN", "RIGHT OUTER MERGE JOIN", "FULL REMOTE JOIN"])
            parts.append(f" {kind} {source(depth)} ON {predicate(1)}")
    return "".join(parts)


def item():
    r = random.random()
    if r < 0.08:
        return "*"
    if r < 0.16:
        return random.choice(["t.*", "[Order Details].*", "db.dbo.t.*", "srv.db.dbo.t.*", "db..t.*"])
    if r < 0.22:
        return random.choice(["x", "[label]", "'label'"]) + " = " + expr()
    e = expr()
    if random.random() < 0.3:
        e += random.choice([" AS x", " AS [Unit Price]", " AS 'label'", " x", " AS count", " 'y'"])
    return e


def select_block():
    mode = random.choice(["", "", "ALL ", "DISTINCT "])
    top = random.choice(["", "", "FIRST ", "TOP 10 ", "TOP 5 START AT 3 ", "TOP (2 + 3) ", "TOP @n START AT @m "])
    items = ", ".join(item() for _ in range(random.randint(1, 4)))
    s = f"SELECT {mode}{top}{items}"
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
        s = " ".join([select_block(), random.choice(["UNION", "UNION ALL", "union", "EXCEPT", "INTERSECT"]),
                      select_block()])
    elif r < 0.3:
        s = f"({select_block()}) {random.choice(['UNION', 'EXCEPT', 'INTERSECT'])} ({select_block()})"
    elif r < 0.36:
        s = f"WITH c AS ({select_block()}) {select_block()}"
    else:
        s = select_block()
    if random.random() < 0.3:
        s += " ORDER BY " + ", ".join(expr(2) + random.choice(["", " ASC", " DESC"])
                                      for _ in range(random.randint(1, 2)))
    r = random.random()
    if r < 0.05:
        s += " FOR BROWSE"
    elif r < 0.1:
        s += " FOR XML " + random.choice(["RAW", "AUTO", "EXPLICIT"]) + random.choice(["", ", XMLDATA"]) + \
            random.choice(["", ", ELEMENTS"]) + random.choice(["", ", BINARY BASE64"])
    if random.random() < 0.07:
        s += " OPTION (" + random.choice(["FAST 10", "MAXDOP 2", "HASH GROUP, ORDER GROUP", "LOOP JOIN",
                                          "ROBUST PLAN, KEEP PLAN"]) + ")"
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
    # HOLDLOCK is no name: as an alias after the select list it is the fault.
    if r < 0.65 and " FROM " in s and not s.startswith("(") and not s.startswith("WITH"):
        i = s.index(" FROM ")
        return s[:i] + " holdlock" + s[i:], i + 2
    if r < 0.85 and not any(w in s.upper() for w in (" WHERE ", " GROUP BY ", " HAVING ", " ORDER BY ", "UNION",
                                                       "EXCEPT", "INTERSECT", ";", " FOR ", " OPTION ")):
        # The text ends too early: the fault is one past its end.
        text = s + " WHERE"
        return text, len(text) + 1
    # EXCEPT ALL is not a set operator.
    if not any(w in s for w in (";", " ORDER BY ", " FOR ", " OPTION ")):
        return s + " EXCEPT ALL SELECT 1", len(s) + 9
    return s + " )", len(s) + 2


def main():
    accepted = list(EXAMPLES)
    accepted += ["SELECT " + ", ".join(SYSVARS[i:i + 11]) + " FROM t" for i in range(0, len(SYSVARS), 11)]
    accepted += ["SELECT " + ", ".join(f"CAST(a AS {t})" for t in TYPES[i:i + 8]) + " FROM t"
                 for i in range(0, len(TYPES), 8)]
    accepted += ["SELECT a FROM t WITH (" + ", ".join(HINTS[i:i + 5]) + ")" for i in range(0, len(HINTS), 5)]
    accepted += ["SELECT " + ", ".join("t." + w for w in KEYWORD_NAMES[i:i + 14]) + " FROM t"
                 for i in range(0, len(KEYWORD_NAMES), 14)]
    seen = set(accepted)
    fixed = len(accepted)
    corpuskit.add_new(accepted, seen, 1600, statement)
    # Statements the query model writes otherwise, held apart in model-faults.sql until it keeps
    # them (none at present).
    faults = corpuskit.held_apart(os.path.join(HERE, "model-faults.sql"))
    corpuskit.write_lines(os.path.join(HERE, "accepted.sql"), [s for s in accepted if s not in faults])
    misses = []
    for s in accepted[fixed:fixed + 340]:
        text, column = near_miss(s)
        misses.append(f"1:{column}\t{text}")
    # A hint list with an empty place: the fault is where a hint is missing.
    for text in ["SELECT * FROM t WITH (NOLOCK, )", "SELECT * FROM t x (NOLOCK, )", "SELECT * FROM t (, NOLOCK)",
                 "SELECT * FROM t WITH (NOLOCK,, ROWLOCK)"]:
        column = text.index(", )") + 3 if ", )" in text else text.index(",") + 1 + (",," in text)
        misses.append(f"1:{column}\t{text}")
    corpuskit.write_lines(os.path.join(HERE, "near-misses.sql"), misses)
    criteria = ["> 5", "<> 'x'", "NOT LIKE 'a%'", "LIKE 'a%' OR IS NULL", "IN (1, 2)", "NOT IN (1, 2)",
                "BETWEEN 1 AND 5", "NOT BETWEEN 1 AND 5", "IS NOT NULL", "= TRUE", "= FALSE", "*= 5", "=* 5",
                "!> 3", "IS NOT UNKNOWN", "= ANY (SELECT b FROM u)", "EXISTS (SELECT 1 FROM u)"]
    corpuskit.write_lines(os.path.join(HERE, "criteria.sql"), criteria)


if __name__ == "__main__":
    main()
