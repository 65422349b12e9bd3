-- parser: syntax error at end of input (at character 14)
SELECT a FROM
-- parser: syntax error at or near ".." (at character 16)
SELECT 1 FROM a..b
-- parser: syntax error at or near "." (at character 15)
SELECT 1 FROM .b
-- parser: syntax error at or near "ON" (at character 32)
SELECT 1 FROM a NATURAL JOIN b ON x
-- parser: syntax error at or near ")" (at character 28)
SELECT 1 FROM ((SELECT 1) s)
-- parser: syntax error at or near "=" (at character 14)
SELECT a = b = c, a < b = c
-- parser: syntax error at or near ">=" (at character 14)
SELECT a = b >= c FROM t
-- parser: syntax error at or near "," (at character 9)
SELECT ?, ?3, :name, :year, :2 FROM t
-- parser: syntax error at or near ".." (at character 10)
SELECT db..tbl.col FROM t
-- ODBC escape clauses are for the driver to rewrite; the server has none; parser: syntax error at or near "{" (at character 8)
SELECT {fn lcase(x)}, {d '2001-01-01'}, {?= call p(1)}, {call p}, {guid '6F9619FF'} FROM t
-- parser: syntax error at or near "varying" (at character 88)
SELECT CAST(a AS double precision), CAST(a AS character varying(20)), CAST(a AS binary varying) FROM t
-- parser: syntax error at or near "day" (at character 71)
SELECT date '2020-01-01', text 'abc', interval '1 day', interval -'1' day to second(3) FROM t
-- parser: syntax error at or near "," (at character 29)
SELECT interval '1' second(3, 2), interval '1' hour(2) FROM t
-- parser: unterminated bit string literal at or near "b' FROM t" (at character 21)
SELECT E'a''b', 'a\'b' FROM t
-- parser: syntax error at or near "$" (at character 31)
SELECT $$it's$$, $fn$ x $fn$, $x FROM t
-- parser: trailing junk after numeric literal at or near "0x" (at character 8)
SELECT 0x'1F', b'0101' FROM t
-- parser: syntax error at end of input (at character 11)
SELECT ```
-- parser: syntax error at or near "FROM" (at character 12)
SELECT a ! FROM t
