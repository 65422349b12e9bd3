#!/usr/bin/env python3
"""Writes the seed inputs of a fuzz target into a folder, from the project's own
test data: corpus statements, language files and XML fixtures.

    tests/fuzz/seeds.py TARGET OUTDIR
"""
import hashlib
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def lines(path):
    # A corpus file a dialect does not have gives no seeds.
    if not (ROOT / path).exists():
        return []
    return [l for l in (ROOT / path).read_text(encoding="utf-8").split("\n") if l.strip()]


def sql_seeds(prefixes, dialect="universal"):
    corpus = "tests/corpus/%s/" % dialect
    accepted = lines(corpus + "accepted.sql")
    seeds = [s.encode() for s in accepted[::8]]
    # Near-misses without the LINE:COLUMN some corpora give them.
    seeds += [s.split("\t")[-1].encode() for s in lines(corpus + "near-misses.sql")[::4]]
    if (ROOT / corpus / "postgresql.sql").exists():
        seeds += [s.encode() for s in lines(corpus + "postgresql.sql")[::16]]
    if prefixes:
        # Conditions without their left operand, and the other entry points.
        seeds += [b"\x09" + s.encode() for s in lines(corpus + "criteria.sql")]
        for entry, text in [(3, "dbo.Orders"), (3, "srv.db.s.t"), (4, "a + b * (c - 1)"),
                            (4, "CASE WHEN a > 1 THEN 'x' ELSE NULL END"), (5, "t.* "),
                            (5, "SUM(x) AS total"), (6, "a = 1 AND NOT b IN (1, 2)"),
                            (7, "a JOIN b ON a.id = b.id"), (7, "(SELECT 1) AS q"),
                            (8, "\"Quoted Name\""), (2, "(SELECT a FROM t UNION SELECT b FROM u) ORDER BY 1")]:
            seeds.append(bytes([entry]) + text.encode())
    seeds += ["SELECT 'it''s', \"q\"\"x\", [b], `c` FROM t -- end\n/* c */".encode(),
              "SELECT {fn NOW()}, {d '2020-01-01'}, 0x1F, 1.5e-3, N'ü' FROM t".encode(),
              b"SELECT '\xed\xa0\x80' FROM \x00t", "SELECT 'unterminated".encode(),
              b"SELECT (((((((((((((1)))))))))))))"]
    return seeds


def parse_seeds(dialect="universal"):
    # A first byte 0x01..0x0B picks the entry point of the SQL context.
    seeds = sql_seeds(False, dialect)
    seeds += [b"\x06" + s.encode() for s in lines("tests/corpus/%s/criteria.sql" % dialect)]
    for entry, text in [(2, "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1"), (3, "SELECT a FROM t ORDER BY a"),
                        (4, "a + b * (c - 1)"), (4, "CASE WHEN a > 1 THEN 'x' ELSE NULL END"),
                        (4, "CAST(a AS VARCHAR(10)) || {fn UCASE(b)}"), (5, "a = 1 AND NOT b IN (1, 2)"),
                        (5, "x BETWEEN 1 AND 2 OR y LIKE 'a%' ESCAPE '!'"), (7, "t.*"), (7, "SUM(x) AS total"),
                        (8, "a JOIN b ON a.id = b.id LEFT OUTER JOIN c ON c.k = b.k"), (8, "(SELECT 1) AS q"),
                        (9, "srv.db.dbo.Orders"), (10, "dbo.\"Mixed Name\""), (11, "\"Quoted Name\"")]:
        seeds.append(bytes([entry]) + text.encode())
    return seeds


def metadata_seeds():
    return [b'<metadata><default_database><item name="db1" case_sens="False"/></default_database>'
            b'<default_schemas><item name="dbo"/></default_schemas><custom_aggregate_functions>'
            b'<custom_aggregate_function><item name="MEDIAN"/></custom_aggregate_function>'
            b'</custom_aggregate_functions><table><name><item name="ORDERS"/><item name="dbo"/></name>'
            b'<alt_name>Orders</alt_name><descr>d</descr><fields><field><name><item name="ID"/></name>'
            b'<type platform="delphi">3</type><type_name>INTEGER</type_name><primary_key>1</primary_key>'
            b'<nullable>0</nullable></field><field><name><item name="Price" case_sens="True"/></name>'
            b'<size>8</size><precision>10</precision><scale>2</scale><readonly>1</readonly>'
            b'<expression>ID + 1</expression></field></fields><relations><relation type="fk">'
            b'<key_fields><field><item name="ID"/></field></key_fields><child_fields><field>'
            b'<item name="ORDER_ID"/></field></child_fields><child_name><item name="LINES"/></child_name>'
            b'<key_cardinality>1</key_cardinality><child_cardinality>*</child_cardinality></relation>'
            b'</relations></table><view><name><dblink><item name="remote"/></dblink><item name="V"/></name>'
            b'<visible>0</visible></view><procedure><name><item name="P"/></name><system>1</system>'
            b'<parameters><parameter><name><item name="X"/></name><param_type>1</param_type></parameter>'
            b'</parameters></procedure><synonym><name><item name="S"/></name><ref_name><item name="T"/>'
            b'</ref_name><ref_schema><item name="other"/></ref_schema></synonym></metadata>',
            b'<metadata><table><name name="T"/><alt_name_case_sens>yes</alt_name_case_sens></table></metadata>',
            b'<statement><table><name name="X"/></table></statement>', b'<metadata><table>',
            b'<?xml version="1.0" encoding="UTF-8"?><metadata><object><name><item name="o"/></name></object>'
            b'<view><name><item name="v"/></name><fields/></view></metadata>']


def lng_seeds():
    seeds = [p.read_bytes() for p in sorted((ROOT / "tests/data/lang").glob("*.lng"))]
    for name in ("ENGLISH.LNG", "RUSSIAN.LNG", "ARABIC.LNG", "FARSI.LNG"):
        p = ROOT / "resources/languages" / name
        if p.exists():
            seeds.append(p.read_bytes())
    seeds += [b"[General Settings]\r\nCharSet=ARABIC_CHARSET\r\nBiDiMode=bdRightToLeft\r\n",
              b"\xff\xfe" + "[Vorlex]\nvxRDErrorExecDader.Item0=a\n".encode("utf-16-le"),
              b"[Vorlex]\rvxRDErrorExecDader.0=x\r\n;c\n\n[Vorlex]\nk=v"]
    return seeds


def names_seeds():
    return [b'<names><name><item name="t" case_sens="False"/><item name="s" case_sens="False"/></name>'
            b'<name><item name="Mixed" case_sens="True"/></name></names>',
            b'<n><name><dblink><item name="remote"/></dblink><item name="Orders" case_sens="1"/>'
            b'<item name="dbo"/></name><name><x name="no"/>text<item name="bad" case_sens="maybe"/>'
            b'</name></n>',
            b'<?xml version="1.0" encoding="UTF-8"?><names><name><item name="&lt;&amp;&#x20AC;"/></name></names>',
            b"<names><name>"] + [p.read_bytes() for p in sorted((ROOT / "tests/data/xml").glob("*.xml"))]


def properties_seeds():
    return [b"<properties><visual><visible><value>1</value></visible><link><kind><value>2</value></kind></link>"
            b"<font><styles><value>5</value></styles></font><color><value>-16777201</value></color></visual>"
            b"<limits><count><value>-7</value></count><small><value>300</value></small>"
            b"<ratio><value>0.25</value></ratio></limits><caption><value>a &lt; b</value></caption></properties>",
            b"<p><k><value>[fsItalic,fsUnderline]</value></k></p>",
            b"<p><k><value>lkCurved</value><value>0</value></k></p>",
            b"<p><k><value> 1e3</value></k><caption><value><![CDATA[x]]></value></caption></p>",
            b"<p><limits><small><value>99999</value></small><count><value>x</value></count></limits></p>"] + \
        [p.read_bytes() for p in sorted((ROOT / "tests/data/xml").glob("*.xml"))]


SEEDS = {
    "universal_scanner": lambda: sql_seeds(False),
    "universal_decide": lambda: sql_seeds(True),
    "qualified_names_xml": names_seeds,
    "properties_xml": properties_seeds,
    "lng_reader": lng_seeds,
    "universal_parse": parse_seeds,
    "metadata_xml": metadata_seeds,
    "sql92_decide": lambda: sql_seeds(True, "sql92"),
    "sql92_parse": lambda: parse_seeds("sql92"),
    "postgresql_parse": lambda: parse_seeds("postgresql") + [
        b"SELECT $1, $2.f, $$a$$, $q$b$q$, E'\\'', U&'d!0061t' UESCAPE '!', B'01', 0x'1F', x::int[1], a[1:2]",
        b"SELECT a OPERATOR(pg_catalog.||) b, a !, ~~ 5, |/ 25 FROM t LIMIT 1 OFFSET 2",
        b"SELECT a INTO TEMP t FROM u WINDOW w AS (PARTITION BY a ROWS BETWEEN 1 PRECEDING AND CURRENT ROW)",
        b"SELECT $99999999999, 'a\\' FROM t LIMIT 99999999999"],
    "mysql_parse": lambda: parse_seeds("mysql") + [
        b"SELECT HIGH_PRIORITY SQL_CACHE a INTO OUTFILE 'f' FIELDS OPTIONALLY ENCLOSED BY '#' FROM t "
        b"GROUP BY a WITH ROLLUP LIMIT 5, 10 PROCEDURE analyse() FOR UPDATE",
        b"SELECT _utf8'x' COLLATE utf8_bin, @`a b` := ~ 1, ~a, `x``y`, \"dq\", a || b && c # end",
        b"SELECT /*!50000 STRAIGHT_JOIN */ .t.c FROM .t JOIN u CROSS JOIN v ON 1 LIMIT 99999999999"],
    "sqlite_parse": lambda: parse_seeds("sqlite") + [
        b"SELECT [a]]b], `c`, x'0A', ~x, ~ y, $ z, ?3, :n FROM t WHERE a NOT IN main.t LIMIT 1, 2",
        b"SELECT 1 LIMIT 99999999999 OFFSET 1"],
    "access_parse": lambda: parse_seeds("access") + [
        b"SELECT DISTINCTROW TOP 10 PERCENT [a]]b]!`c`.d, Sheet1$.x, #2001#, {guid {1-2}}, { d '1'}, ?[p q] "
        b"INTO a!b FROM a INNER JOIN b INNER JOIN c ON 1 ON 2 WHERE x NOT LIKE 'a*' ESCAPE '!'",
        b"SELECT { call p}, {?= call q(1)}, CONVERT(x, NATIONAL CHAR VARYING(2)), a MOD b ^ c \\ d & e FROM t;",
        b"SELECT end-exec, left$x, 1.e5, 0x, 1e+, #open"],
    "sybase_parse": lambda: parse_seeds("sybase") + [
        b"SELECT DISTINCT TOP 10 START AT 5 [a]]b], \"c\", db..t.c, t.IDENTITYCOL, @@rowcount, f_rowcount, ?1, :p, @2 "
        b"FROM t WITH (NOLOCK) LEFT OUTER MERGE JOIN u ON t.a *= u.a FOR XML AUTO, ELEMENTS OPTION (FAST 10);",
        b"SELECT FIRST ~ 5, ~x, IF a > 1 THEN 1 ENDIF, CONVERT(VARCHAR(10), d, 112), {?= call p}, {d '1'} FROM @@f()",
        b"WITH c AS (SELECT 1) SELECT * FROM c EXCEPT SELECT 1 INTERSECT SELECT a FROM t WHERE a IS NOT UNKNOWN",
        b"SELECT 1e, 0x, !, [open"],
    "informix_parse": lambda: parse_seeds("informix") + [
        b"SELECT SKIP 99999999999 FIRST 2 UNIQUE x::LVARCHAR[1,2], MULTISET(SELECT a FROM t), ROW(1, 'a') "
        b"FROM db..t ORDER BY 1 FOR UPDATE OF a, b;",
        b"SELECT DATETIME(2004-10-12 10:30:59.5) YEAR TO FRACTION(5), INTERVAL(-10 5:30) DAY(3) TO MINUTE, "
        b"CURRENT HOUR TO SECOND, 5 UNITS DAY, s.seq.NEXTVAL, v # ROW(a SET(INT)), @x, {?= call p(1)} FROM t",
        b"SELECT a FROM t WHERE name[99999999999,1] = ? 1 AND b = :c AND c = :2 FOR READ ONLY",
        b"SELECT 1e, 0x, !, 'open"],
    "sql2003_parse": lambda: parse_seeds("sql2003") + [
        b"WITH c (x, 'y') AS (SELECT a FROM t) SELECT x FROM c ORDER BY 1 DESC NULLS LAST, 2 NULLS FIRST",
        b"SELECT N'a', U&'b', X'zz', u&x, INTERVAL -'5' DAY(3) TO SECOND(6 . 2), end-exec FROM TABLE(f()) x (c)",
        b"SELECT CAST(a AS ROW(x REF(s.t) SCOPE MODULE, y CLOB(2M CHARACTERS))) FROM t WHERE (a, b) OVERLAPS (c, d)",
        b"SELECT CURRENT_TRANSFORM_GROUP_FOR_TYPE s.t, LOCALTIME(0), CURRENT_DATE /* a /* b */ c */ FROM t"],
    "mssql_parse": lambda: parse_seeds("mssql") + [
        b"SELECT TOP (5) PERCENT WITH TIES [a]]b], @@rowcount, @@VERSION, N'x' COLLATE Latin1_General_BIN, 0x1F "
        b"INTO #t FROM srv.db..t WITH (NOLOCK, INDEX = (ix)) ORDER BY 1 OFFSET 1 ROWS FETCH NEXT 2 ROWS ONLY",
        b"SELECT a FROM t, u WHERE t.a *= u.a COMPUTE SUM(a) BY a FOR XML PATH ('p'), ELEMENTS XSINIL "
        b"OPTION (OPTIMIZE FOR (@p UNKNOWN), TABLE HINT (t, FORCESEEK (ix (a, b))))",
        b"SELECT * FROM CONTAINSTABLE(t, *, 'w', 99999999999) k JOIN f(1) ON 1 = 1;",
        b"SELECT geometry::Point(1, 2, 0).STAsText(), PARSE('1' AS int USING 'en-US'), {?= call p(1)} FROM t"],
    "advantage_parse": lambda: parse_seeds("advantage") + [
        b"SELECT DISTINCT TOP 5 START AT 2 [a]]b], \"c\" FROM t // x\n WHERE CONTAINS(*, 'y') AND a & 1 << 2 = 4",
        b"SELECT TOP 10 PERCENT IIF(a > 1, 1, 2), POSITION(a IN b), a || b, a != b, [unclosed FROM t",
        b"SELECT a FROM t UNION ALL SELECT TOP ? START AT ? b FROM u EXCEPT SELECT 1 /* /* */"],
    "sql89_parse": lambda: parse_seeds("sql89") + [
        b"SELECT row-count, Character-Set-Name, table-1, message- , datetime-interval- FROM t, u WHERE t.a = u.b",
        b"SELECT a FROM t WHERE a !< 5 AND NOT a LIKE 'x' AND (a = 1) AND x = TRUE AND ~ a = ~a",
        b"SELECT CAST(x AS DOUBLE PRECISION), CAST(y AS DECIMAL(10,2)), {fn f(1)}, end-exec FROM f(1) q"],
    "firebird_parse": lambda: [s for s in parse_seeds("firebird") if len(s) < 1500] + [
        b"WITH RECURSIVE r (n) AS (SELECT 1 FROM t UNION ALL SELECT n + 1 FROM r) SELECT FIRST (1 + 1) SKIP :s n "
        b"FROM r ORDER BY 1 DESC NULLS LAST ROWS 1 TO 2 FOR UPDATE OF n",
        b"SELECT ?\"a\"\"b\", :, @, @x, X'4', x'41', IIF(a IS NOT DISTINCT FROM b, 1, 2), TRIM(FROM a) FROM (SELECT a "
        b"FROM t) d (c) WHERE a NOT SIMILAR TO 'x' ESCAPE '\\' PLAN JOIN (D NATURAL)",
        b"SELECT DATEADD(1 WEEK TO d), DATEDIFF(DAY, a, b), OVERLAY(a PLACING b FROM 1 FOR 2), POSITION(a, b, 3), "
        b"LEFT(a, 1) FROM p(1) q (c1) ROWS 99999999999"],
    "mimersql_parse": lambda: parse_seeds("mimersql") + [
        b"SELECT a FROM t UNION DISTINCT SELECT b FROM f(1) x WHERE a = ANY (SELECT 1) ORDER BY 1 NULLS FIRST",
        b"WITH c AS (SELECT 1) SELECT a FROM t EXCEPT SELECT b FROM u WHERE (a, b) OVERLAPS (c, d)",
        b"SELECT CAST(a AS NATIONAL CHAR VARYING(2)), CAST(b AS REF(t)), N'x', X'1F', s.t.c FROM TABLE(f()) q"],
    "netezza_parse": lambda: parse_seeds("netezza") + [
        b"SELECT a AS b, db..t.c, .t.d FROM db..t WHERE a LIKE 'x%' ESCAPE '!' AND b IS NOT NULL "
        b"MINUS ALL SELECT 1 ORDER BY 1 NULLS LAST LIMIT 10 OFFSET 5;",
        b"SELECT a FROM t LIMIT 99999999999 OFFSET 2147483648",
        b"SELECT NVL(a, 0), N'x', a b, db...t, version FROM t OFFSET 1 LIMIT 2"],
    "teradata_parse": lambda: parse_seeds("teradata"),
    "interbase_parse": lambda: parse_seeds("interbase"),
    "oracle_parse": lambda: parse_seeds("oracle"),
    "db2_parse": lambda: parse_seeds("db2") + [
        b"SELECT a FROM lib/file x, \"L b\"/\"F\"\"x\" TABLESAMPLE SYSTEM (5) REPEATABLE (1) FOR UPDATE OF a "
        b"OPTIMIZE FOR 1 ROW WITH RS USE AND KEEP EXCLUSIVE LOCKS",
        b"SELECT x'zz', ux'0041', gx'00', n'a''b', end-exec, end-x, ~x, ~ y, a/, \"q\"/2, 1e+ FROM ONLY (t)",
        b"SELECT * FROM LATERAL RETURN DATA UNTIL FEDERATED SQLSTATE VALUE '01234' SQLCODE 1, 2 WITHIN "
        b"(SELECT a FROM t ORDER BY a FETCH FIRST ROW ONLY) q, (VALUES (1, 2)) v (a, b), TABLE(f()) z",
        b"SELECT CAST(a AS INTERVAL DAY(3) TO SECOND(6)), CURRENT QUERY OPTIMIZATION, {?= CALL p(1)} FROM t;"],
}


def main():
    target, out = sys.argv[1], pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    # Targets without seeds of their own start from their committed corpus alone.
    for seed in SEEDS.get(target, list)():
        (out / hashlib.sha1(seed).hexdigest()).write_bytes(seed)


if __name__ == "__main__":
    main()
