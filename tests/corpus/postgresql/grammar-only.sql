-- the grammar allows FROM without a source; PostgreSQL needs one; parser: syntax error at end of input (at character 14)
SELECT a FROM
-- the grammar allows empty name parts; PostgreSQL does not; parser: syntax error at or near ".." (at character 16)
SELECT 1 FROM a..b
-- the grammar allows an empty leading name part; PostgreSQL does not; parser: syntax error at or near "." (at character 15)
SELECT 1 FROM .b
-- NATURAL is no keyword of the grammar (it is the alias of a); PostgreSQL takes NATURAL JOIN without ON; parser: syntax error at or near "ON" (at character 32)
SELECT 1 FROM a NATURAL JOIN b ON x
-- the grammar brackets any source list; PostgreSQL brackets only joins; parser: syntax error at or near ")" (at character 28)
SELECT 1 FROM ((SELECT 1) s)
-- the grammar nests = to the right; = does not associate in PostgreSQL; parser: syntax error at or near "=" (at character 14)
SELECT a = b = c
-- the grammar reads (a < b) = c; comparisons do not associate in PostgreSQL; parser: syntax error at or near "=" (at character 14)
SELECT a < b = c
-- the grammar binds >= tighter than =; they do not associate in PostgreSQL; parser: syntax error at or near ">=" (at character 14)
SELECT a = b >= c FROM t
-- question-mark parameters are a client-side notation; parser: syntax error at or near "FROM" (at character 10)
SELECT ? FROM t
-- colon parameters are a client-side notation; parser: syntax error at or near ":" (at character 8)
SELECT :name, :year, :2 FROM t
-- the grammar allows empty name parts; PostgreSQL does not; parser: syntax error at or near ".." (at character 10)
SELECT db..tbl.col FROM t
-- ODBC escape clauses are for the driver to rewrite; the server has none; parser: syntax error at or near "{" (at character 8)
SELECT {fn lcase(x)} FROM t
-- ODBC escape clauses are for the driver to rewrite; the server has none; parser: syntax error at or near "{" (at character 8)
SELECT {d '2001-01-01'}, {t '10:00:00'}, {ts '2001-01-01 10:00:00'} FROM t
-- ODBC escape clauses are for the driver to rewrite; the server has none; parser: syntax error at or near "{" (at character 8)
SELECT {?= call p(1)}, {call p} FROM t
-- ODBC escape clauses are for the driver to rewrite; the server has none; parser: syntax error at or near "{" (at character 8)
SELECT {guid '6F9619FF'} FROM t
-- BINARY VARYING is a type of the grammar only; parser: syntax error at or near "varying" (at character 25)
SELECT CAST(a AS binary varying) FROM t
-- PostgreSQL takes no sign between INTERVAL and the string; parser: syntax error at or near "day" (at character 22)
SELECT interval -'1' day to second(3) FROM t
-- PostgreSQL takes one precision for SECOND; parser: syntax error at or near "," (at character 29)
SELECT interval '1' second(3, 2) FROM t
-- PostgreSQL takes a precision for SECOND only; parser: syntax error at or near "(" (at character 25)
SELECT interval '1' hour(2) FROM t
-- an identifier may start with $ in the grammar only; parser: syntax error at or near "$" (at character 8)
SELECT $x FROM t
-- 0x'..' strings are not PostgreSQL literals (it writes X'..'); parser: trailing junk after numeric literal at or near "0x" (at character 8)
SELECT 0x'1F' FROM t
-- three back quotes are a placeholder string of the grammar only; parser: syntax error at end of input (at character 11)
SELECT ```
-- PostgreSQL 14 and later have no postfix operators; parser: syntax error at or near "FROM" (at character 12)
SELECT a ! FROM t
-- the grammar lets any operator start an operand; PostgreSQL has no prefix =, > or <; parser: syntax error at or near "=" (at character 12)
SELECT 1 + = 2, 1 + > 2, 1 + < 2 FROM t
-- the grammar lets these symbols start an operand; PostgreSQL does not; parser: syntax error at or near "/" (at character 12)
SELECT 1 + / 2, 1 + % 2, 1 + ^ 2, 1 + :: 2, 1 + . 2 FROM t
-- the grammar mixes values and nested lists in one ARRAY; PostgreSQL does not; parser: syntax error at or near "[" (at character 17)
SELECT ARRAY[1, [2]] FROM t
-- the grammar takes a frame bound without RANGE or ROWS; PostgreSQL needs one; parser: syntax error at or near "UNBOUNDED" (at character 32)
SELECT sum(a) OVER (ORDER BY b UNBOUNDED PRECEDING) FROM t
-- the grammar takes a sub-query in FROM without an alias; the reference parser needs one; parser: subquery in FROM must have an alias (at character 15)
SELECT * FROM (SELECT 1)
-- the grammar takes four-part object names; PostgreSQL takes three at most; parser: improper qualified name (too many dotted names): a.b.c.d (at character 15)
SELECT 1 FROM a.b.c.d
-- the grammar allows an empty leading name part; PostgreSQL does not; parser: syntax error at or near "." (at character 15)
SELECT 1 FROM .b.c.d
-- the grammar allows an empty leading name part; PostgreSQL does not; parser: syntax error at or near "." (at character 15)
SELECT 1 FROM .b.c
-- the grammar allows empty name parts; PostgreSQL does not; parser: syntax error at or near ".." (at character 9)
SELECT a..c.d.e FROM t
-- PostgreSQL takes a precision for SECOND only; parser: syntax error at or near "(" (at character 24)
SELECT interval '1' day(2) to second FROM t
-- the grammar lets * start an operand; PostgreSQL does not; parser: syntax error at or near "*" (at character 12)
SELECT 1 + * 2 FROM t
