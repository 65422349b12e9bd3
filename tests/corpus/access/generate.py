#!/usr/bin/env python3
"""Writes the MS Access (JET) corpus: accepted.sql (one statement a line), near-misses.sql
(LINE:COLUMN<TAB>statement, where the parse must fail) and criteria.sql.

Deterministic (fixed seed). Accepted statements are the Parts' own examples, then
combinations of every clause, select mode, TOP form, join shape, name form (brackets,
back quotes, '!', sheet names, keywords as last parts), predicate, operator, literal,
ODBC escape, CONVERT type and parameter form. Near-misses are accepted statements with
one fault put in at a known place: the parse must fail at that token.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

random.seed(69)

EXAMPLES = [
    "SELECT * FROM t;",
    "SELECT a FROM t UNION ALL SELECT b FROM u union SELECT c FROM v",
    "(SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY 1",
    "SELECT DISTINCTROW TOP 10 PERCENT a, b INTO x FROM t",
    "SELECT TOP 10 * FROM t",
    "SELECT a AS x, b AS 'y' FROM t",
    "SELECT t.* FROM t",
    "SELECT * FROM t ORDER BY a DESC, b ASC, c",
    "SELECT * FROM a INNER JOIN b INNER JOIN c ON b.id = c.id ON a.id = b.id",
    "SELECT * FROM (a LEFT OUTER JOIN b ON a.x = b.x) RIGHT JOIN c ON b.y = c.y",
    "SELECT * FROM (SELECT a FROM t) AS q",
    "SELECT * FROM ((SELECT a FROM t))",
    "SELECT * FROM db1.dbo.owner.t1",
    "SELECT * FROM Sheet1$.col",
    "SELECT * FROM [Sheet1$]",
    "SELECT * FROM [My Table] t",
    "SELECT * FROM t AS count",
    "SELECT * FROM f() AS x",
    "SELECT * INTO a!b FROM t",
    "SELECT [Orders]![Amount], Orders!Amount, a!b.c, a.b.c.d.e FROM Orders",
    "SELECT Sheet1$.Amount, x.Sheet1$.Amount FROM t",
    "SELECT t.Date, t.Count, t.Value, t.No, t.[Order], t.Avg FROM t",
    "SELECT #2001-01-31#, #1/31/2003#, {12345678-ABCD-ef00-0000-000000000000}, 'it''s', \"a\"\"b\", 0x1F, 1.5e3 FROM t",
    "SELECT {guid {A1B2C3D4-E5F6-A7B8-C9D0-E1F2A3B4C5D6}} FROM t",
    "SELECT { d '2003-01-31'}, {ts '2003-01-31 10:00:00'}, {guid 'A1B2'}, { fn LCase(x)}, { call MyProc} FROM t",
    "SELECT CONVERT(x, VARCHAR(50)), CONVERT(x, DECIMAL(10, 2)), CONVERT(x, NATIONAL CHARACTER VARYING(20)) FROM t",
    "SELECT CONVERT(x, TIMESTAMP(3) WITH TIME ZONE), CONVERT(x, FLOAT), CONVERT(x, owner.MyType) FROM t",
    "SELECT COUNT(*), MyFunc(*), COUNT(DISTINCT x), count(ALL x), StDev(x), First(x), ucase(x), Date() FROM t",
    "SELECT a FROM t WHERE NOT (a) AND NOT (a, b) = 1",
    "SELECT a = b = c FROM t",
    "SELECT a - b - c, a & b + c, a + b * c, 2 ^ 3 ^ 2, a MOD b * c, - 2 ^ 2, a = - 1 FROM t",
    "SELECT ?, ?1, ?[my param], :p, @p1 FROM t WHERE x = ?",
    "SELECT a FROM t WHERE x = True",
    "SELECT a FROM",
    "SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b)",
    "SELECT a.b.c.d, b.c.d FROM db.o.t",
    "SELECT FROM t",
    "SELECT CONVERT(a, NCHAR), CONVERT(a, BIT(1)), CONVERT(a, DECIMAL), CONVERT(a, TIMESTAMP) FROM t",
    "SELECT * FROM a JOIN b JOIN c ON b.x = c.x JOIN d ON b.y = d.y ON a.z = b.z",
]

NAMES = ["t", "[Order Details]", "`Order Items`", "Orders", "Order_Details", "db.t", "a.b.c.t",
         "[x]]y]", "Employees"]
COLUMNS = ["a", "t.a", "[Unit Price]", "Orders!Amount", "`q``r`", "x.Date", "t.Count", "o.Value", "t.No",
           "a!b.c", "a.b.c.d.e", "Sheet1$.Amount", "Unit_Price", "t.[Order]", "count", "d", "Total"]
LITERALS = ["1", "2.5", "1.e5", "0xFF", "'abc'", "\"x\"\"y\"", "#2001-01-31#", "Null", "Yes", "No",
            "{12345678-ABCD-ef00-0000-000000000000}", "{guid {A1B2C3D4-E5F6-A7B8-C9D0-E1F2A3B4C5D6}}"]
FUNCS = ["Count(*)", "Sum(a)", "Avg(DISTINCT a)", "Max(t.a)", "Min(ALL b)", "UCase(a)", "Left$(a, 3)",
         "IIF(a > 1, 'x', 'y')", "Format(d, 'yyyy')", "DateAdd('m', 1, d)", "Nz(a, 0)", "Trim(a)",
         "Mid$(a, 2)", "Now()", "StDev(a)", "Not(a, b)", "{ fn UCase(a)}", "{ d '2003-01-31'}",
         "{t '10:00:00'}", "{ts '2003-01-31 10:00:00'}", "{guid 'A1B2'}", "{ call p}", "{?= call p(1, 2)}",
         "CONVERT(a, INT)", "CONVERT(a, CHAR(10))", "CONVERT(a, DOUBLE PRECISION)", "CONVERT(a, BIT VARYING(4))",
         "CONVERT(a, NCHAR VARYING(3))", "CONVERT(a, NUMERIC(8))", "CONVERT(a, TIME(2))", "CONVERT(a, SMALLINT)",
         "CONVERT(a, REAL)", "CONVERT(a, DATE)", "CONVERT(a, INTEGER)", "CONVERT(a, DEC(4, 1))"]
PARAMS = ["?", "?1", "?[my param]", ":p", "@p", "@[x]]y]"]


def expr(depth=0):
    r = random.random()
    if depth > 2 or r < 0.35:
        return random.choice(COLUMNS + LITERALS + PARAMS)
    if r < 0.55:
        return random.choice(FUNCS)
    if r < 0.75:
        op = random.choice(["+", "-", "&", "*", "/", "\\", "^", "MOD"])
        return f"{expr(depth + 1)} {op} {expr(depth + 1)}"
    if r < 0.85:
        return f"({expr(depth + 1)})"
    if r < 0.92:
        return f"- {expr(depth + 1)}"
    return f"(SELECT {random.choice(COLUMNS)} FROM {random.choice(NAMES)})"


def predicate(depth=0):
    r = random.random()
    e = expr(1)
    if r < 0.25:
        return f"{e} {random.choice(['=', '<>', '<', '<=', '>', '>='])} {expr(1)}"
    if r < 0.35:
        return f"{e} IS {random.choice(['', 'NOT '])}NULL"
    if r < 0.45:
        esc = random.choice(["", " ESCAPE '!'"])
        return f"{e} {random.choice(['', 'NOT '])}LIKE 'a*'{esc}"
    if r < 0.55:
        return f"{e} {random.choice(['', 'NOT '])}BETWEEN {expr(2)} AND {expr(2)}"
    if r < 0.62:
        return f"{e} {random.choice(['', 'NOT '])}IN (1, 2, {expr(2)})"
    if r < 0.68:
        return f"{e} {random.choice(['', 'NOT '])}IN (SELECT b FROM u)"
    if r < 0.74:
        return "EXISTS (SELECT * FROM u WHERE u.a = 1)"
    if r < 0.82 and depth < 2:
        return f"NOT {predicate(depth + 1)}"
    if r < 0.92 and depth < 2:
        return f"({predicate(depth + 1)} {random.choice(['AND', 'OR'])} {predicate(depth + 1)})"
    return f"{predicate(depth + 1) if depth < 2 else e + ' = 1'} {random.choice(['AND', 'OR'])} {expr(1)} = 1"


def source(depth=0):
    r = random.random()
    name = random.choice(NAMES)
    # Columns qualify by t, Orders and [Order Details]: an alias would hide those names.
    alias = "" if name in ("t", "Orders", "[Order Details]") else random.choice(
        ["", " x", " AS y", " AS count", " [my alias]"])
    if depth < 2 and r < 0.15:
        return f"({join_chain(depth + 1)})"
    if r < 0.25:
        return f"(SELECT a FROM {name}){random.choice([' AS q', ' q', ''])}"
    if r < 0.3:
        return f"f({random.choice(['', '1', 'a, 2'])}){alias}"
    return name + alias


def join_chain(depth=0):
    parts = [source(depth)]
    for _ in range(random.randint(1, 3)):
        r = random.random()
        if r < 0.2:
            parts.append(", " + source(depth))
        elif r < 0.3:
            parts.append(" CROSS JOIN " + source(depth))
        elif r < 0.45 and depth < 2:
            # a nested run: JOIN b JOIN c ON y ON x
            kind = random.choice(["INNER JOIN", "JOIN", "LEFT JOIN", "RIGHT OUTER JOIN"])
            parts.append(f" {kind} {source(depth)} INNER JOIN {source(depth)} ON b.y = c.y ON a.x = b.x")
        else:
            kind = random.choice(["INNER JOIN", "JOIN", "LEFT JOIN", "LEFT OUTER JOIN", "RIGHT JOIN",
                                  "RIGHT OUTER JOIN"])
            parts.append(f" {kind} {source(depth)} ON {predicate(1)}")
    return "".join(parts)


def item():
    r = random.random()
    if r < 0.1:
        return "*"
    if r < 0.2:
        return random.choice(["t.*", "[Order Details].*", "db.t.*", "a.b.c.t.*"])
    e = expr()
    if random.random() < 0.3:
        e += random.choice([" AS x", " AS [Unit Price]", " AS 'label'", " AS sum", " AS Total_Amount"])
    return e


def select_block():
    mode = random.choice(["", "ALL ", "DISTINCT ", "DISTINCTROW "])
    top = random.choice(["", "", "TOP 10 ", "TOP 5 PERCENT ", "TOP (2 + 3) "])
    items = ", ".join(item() for _ in range(random.randint(1, 4)))
    s = f"SELECT {mode}{top}{items}"
    if random.random() < 0.08:
        s += " INTO " + random.choice(["x", "a!b", "[New Table]", "db.x"])
    s += " FROM " + join_chain()
    if random.random() < 0.5:
        s += " WHERE " + predicate()
    if random.random() < 0.25:
        s += " GROUP BY a, " + random.choice(COLUMNS)
        if random.random() < 0.5:
            s += " HAVING Count(*) > 1"
    return s


def statement():
    r = random.random()
    if r < 0.2:
        s = " ".join([select_block(), random.choice(["UNION", "UNION ALL", "union"]), select_block()])
    elif r < 0.25:
        s = f"({select_block()}) UNION ({select_block()})"
    else:
        s = select_block()
    if random.random() < 0.3:
        s += " ORDER BY " + ", ".join(expr(2) + random.choice(["", " ASC", " DESC"])
                                      for _ in range(random.randint(1, 2)))
    if random.random() < 0.1:
        s += ";"
    return s


# Faults with the place they are put in: (accepted statement) -> (text, 1-based column of the fault).
def near_miss(s):
    r = random.random()
    if r < 0.25:
        return s + " )", len(s) + 2
    if r < 0.4 and not s.endswith(";"):
        return s + ";;", len(s) + 2
    # After TOP n a name before FROM may read as the select list.
    if r < 0.55 and " TOP " not in s:
        i = s.index(" FROM ")
        return s[:i] + " x" + s[i:], i + 2
    # "(SELECT)" is a whole bracketed member.
    if r < 0.7 and not s.startswith("("):
        i = s.index("SELECT") + len("SELECT")
        return s[:i] + " )" + s[i:], i + 2
    if r < 0.85 and not any(w in s.upper() for w in (" WHERE ", " GROUP BY ", " HAVING ", " ORDER BY ", "UNION", ";")):
        # The text ends too early: the fault is one past its end.
        text = s.rstrip(";") + " WHERE"
        return text, len(text) + 1
    # A reserved word is no name part: the fault is at Order.
    if s.endswith(" FROM t"):
        return s + ", t.Order", len(s) + 5
    return s + " )", len(s) + 2


def token_words():
    """The keywords of the dialect's token table, by kind."""
    words = {}
    for f in corpuskit.token_rows("access"):
        if f[0].isdigit() and f[2] == "keyword":
            words[int(f[0])] = f[3].strip('"')
    return words


# Every keyword a column's last part may be, every built-in function and every
# keyword that serves as a name, a few to a statement.
def word_statements():
    words = token_words()
    not_last = {"stdev", "stdevp", "var", "varp", "in", "inindex", "null", "ofoleobject", "ononly", "or", "order",
                "yes"}
    column_words = [w for k, w in sorted(words.items()) if 16 <= k <= 310 and w not in not_last]
    functions = ["All", "BNot", "Distinct", "First", "Last", "Not", "Trim", "Asc", "Date", "Day", "Hour", "Int",
                 "Left", "Minute", "Month", "Right", "Second", "Space", "String", "Time", "Year"]
    functions += [w for k, w in sorted(words.items()) if 342 <= k <= 439]
    names = ["avg", "max", "min", "sum", "count", "stdev", "stdevp", "var", "varp", "t", "d", "ts", "guid", "call", "fn"]
    out = []
    for i in range(0, len(column_words), 12):
        out.append("SELECT " + ", ".join("t." + w for w in column_words[i:i + 12]) + " FROM t")
    for i in range(0, len(functions), 10):
        out.append("SELECT a, " + ", ".join(f + "(a, 1)" for f in functions[i:i + 10]) + " FROM t")
    out.append("SELECT " + ", ".join(f"{n}.a AS {n}" for n in names) + " FROM " + ", ".join(names))
    return out


def main():
    accepted = list(EXAMPLES) + word_statements()
    seen = set(accepted)
    corpuskit.add_new(accepted, seen, 1600, statement)
    corpuskit.write_lines(os.path.join(HERE, "accepted.sql"), accepted)
    misses = []
    for s in accepted[len(EXAMPLES):len(EXAMPLES) + 340]:
        text, column = near_miss(s)
        misses.append(f"1:{column}\t{text}")
    corpuskit.write_lines(os.path.join(HERE, "near-misses.sql"), misses)
    criteria = ["> 5", "<> 'x'", "Not Like 'a*'", "Like 'a*' Or Is Null", "In (1, 2)", "Not In (1, 2)",
                "Between 1 And 5", "Is Not Null", "= > 5", "5", ">= #2001-01-31#", "= [Forms]![f]![c]"]
    corpuskit.write_lines(os.path.join(HERE, "criteria.sql"), criteria)


if __name__ == "__main__":
    main()
