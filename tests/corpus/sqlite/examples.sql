# Hand-written cases of the SQLite corpus, read by generate.py: "+ statement" is
# accepted, "LINE:COLUMN<TAB>statement" must fail at that token (one past the
# text when it ends too early).
+ SELECT
+ SELECT FROM customers
+ SELECT 1
+ SELECT a FROM t;
+ SELECT 1 LIMIT 5 OFFSET 10
+ SELECT 1 LIMIT 10, 5
+ SELECT 1 LIMIT 5
+ SELECT t.* FROM t
+ SELECT a FROM t UNION SELECT b FROM u UNION ALL SELECT c FROM v
+ SELECT a FROM t EXCEPT SELECT b FROM u INTERSECT SELECT c FROM v
+ SELECT * FROM a JOIN b ON a.x = b.x
+ SELECT * FROM a INNER JOIN b ON a.x = b.x
+ SELECT * FROM a LEFT OUTER JOIN b ON a.x = b.x
+ SELECT * FROM a LEFT JOIN b ON a.x = b.x, c
+ SELECT * FROM a RIGHT JOIN b ON a.x = b.x FULL OUTER JOIN c ON 1 = 1
+ SELECT * FROM a CROSS JOIN b
+ SELECT * FROM (a JOIN b ON x = y)
+ SELECT * FROM (SELECT 1) s
+ SELECT * FROM f(1, 2) AS x
+ SELECT * FROM f() x
+ SELECT [a]]b], "c""d", `e``f` FROM [t 1] AS [my alias]
+ SELECT Name, NAME FROM Customers
+ SELECT a FROM t ORDER BY a COLLATE nocase DESC
+ SELECT a FROM t ORDER BY a ASC, b DESC, c COLLATE "binary"
+ WITH RECURSIVE c(n) AS (SELECT 1) SELECT n FROM c
+ WITH c('x') AS (SELECT 1) SELECT 1
+ WITH a AS (SELECT 1), b(x, y) AS (SELECT 1, 2) SELECT * FROM a, b
+ SELECT (WITH w AS (SELECT 1) SELECT * FROM w)
+ SELECT a OR b OR c FROM t
+ SELECT a AND b OR c FROM t
+ SELECT NOT a = b FROM t
+ SELECT a = b = c, a < b = c FROM t
+ SELECT 1 + 2 || 3, 2 * 3 || 4 FROM t
+ SELECT a & b << 1, a | b >> 2 FROM t
+ SELECT a FROM t WHERE a IS NULL OR a IS null OR a IS NOT (NULL) OR a IS 1
+ SELECT a FROM t WHERE a NOT LIKE 'x%' ESCAPE '\'
+ SELECT a FROM t WHERE a GLOB 'x*' AND b REGEXP 'y' AND c MATCH 'z'
+ SELECT a FROM t WHERE a NOT GLOB 'x*' AND b NOT REGEXP 'y' AND c NOT MATCH 'z'
+ SELECT a FROM t WHERE a IN (1, 2) AND b IN (SELECT b FROM u) AND c NOT IN t AND d IN main.t
+ SELECT a FROM t WHERE a IN (t)
+ SELECT a FROM t WHERE a NOT BETWEEN 1 AND 2 AND b BETWEEN c AND d
+ SELECT a FROM t WHERE a NOTNULL AND b ISNULL
+ SELECT "x", "x"."y", [x], `x` FROM t
+ SELECT t.rowid, rowid, oid, _rowid_, ROWID, a.b.c, main.t.oid FROM t
+ SELECT count(*), foo(*), count(DISTINCT a), count(ALL a), abs(DISTINCT a), abs(a) FROM t
+ SELECT char(65), Char(72, 105)
+ SELECT group_concat(a, ','), total(b), avg(DISTINCT c) FROM t
+ SELECT CAST(a AS VARCHAR(10)), CAST(a AS NUMERIC(10, 2)), CAST(a AS DOUBLE PRECISION) FROM t
+ SELECT CAST(a AS TIMESTAMP(3) WITHOUT TIME ZONE), CAST(a AS TIME WITH TIME ZONE), CAST(a AS TIME(3)) FROM t
+ SELECT CAST(a AS my_type), CAST(a AS main.my_type), CAST(a AS FLOAT), CAST(a AS INTERVAL) FROM t
+ SELECT CAST(a AS DATE), CAST(a AS TIME), CAST(a AS TIMESTAMP), CAST(a AS BIT VARYING(8)), CAST(a AS BINARY VARYING) FROM t
+ SELECT CAST(a AS CHARACTER VARYING(5)), CAST(a AS VARBIT), CAST(a AS bytea), CAST(a AS int8), CAST(a AS serial4) FROM t
+ SELECT {d '2020-01-01'}, {t '12:00:00'}, {ts '2020-01-01 12:00:00'}, {guid 'x'}, {fn lower(a)} FROM t
+ SELECT {?= call p(1)}, {call p}, {call p()} FROM t
+ SELECT ?, ?3, ? 4, :name, :2, :select, :a::b, $name, $a::b(c), $::x, $x::y::z FROM t
+ SELECT id, $id IS NULL, coalesce($a::b(c), name) FROM customers WHERE $id IS NULL OR id = $id ORDER BY id
+ SELECT CASE a WHEN 1 THEN 'x' END, CASE WHEN a > 1 THEN 'x' ELSE 'y' END FROM t
+ SELECT CASE WHEN a THEN b WHEN c THEN d END FROM t
+ SELECT EXISTS (SELECT 1), NOT EXISTS (SELECT 1 FROM t)
+ SELECT (SELECT max(a) FROM t) + 1 AS m
+ SELECT -a, +a, ~a, !a, - - a FROM t
+ SELECT 0x1F, 0X1f, .5, 5., 5e3, 5E+3, 1.e5, x'0A1B', X'' FROM t
+ SELECT 'it''s', '' FROM t
+ SELECT a x, a AS y, a 'z', a AS "w" FROM t
+ SELECT avg, min, max, sum, count, glob, like, date, time, datetime, path, t, d, ts, guid, call, fn FROM t
+ SELECT date('now'), time('now'), datetime('now'), like('a', 'b'), glob('a', 'b') FROM t
+ SELECT a FROM t GROUP BY a, b HAVING count(*) > 1
+ SELECT a FROM t WHERE a = 1 GROUP BY a HAVING a > 0 ORDER BY a LIMIT 1
+ SELECT a FROM t -- trailing comment
+ SELECT /* a /* nested */ comment */ a FROM t
+ SELECT a == b, a <> b, a != b, a <= b, a >= b FROM t
+ SELECT a FROM t WHERE a IS NOT 1 AND b IS NOT NULL
+ SELECT * FROM main.t, temp.u AS v
+ SELECT DISTINCT a, b FROM t
+ SELECT ALL a FROM t
+ SELECT a FROM t ORDER BY a LIMIT 2147483647
+ SELECT a.* FROM main.t a
+ SELECT ~x, $x, a$b FROM t
+ SELECT 1 FROM
+ SELECT * FROM (SELECT 1), f(1), g()
+ SELECT (SELECT a FROM t ORDER BY a LIMIT 1), (SELECT a FROM t LIMIT 2 OFFSET 1)
+ SELECT t._rowid_, main.t.rowid FROM t
+ SELECT CAST(a AS BIT), CAST(a AS DECIMAL), CAST(a AS NUMERIC(10)), CAST(a AS NCHAR(2)), CAST(a AS BINARY(4)), CAST(a AS VARBINARY) FROM t
+ SELECT CAST(a AS BIGSERIAL), CAST(a AS SERIAL8), CAST(a AS INT4), CAST(a AS BOOL), CAST(a AS BOX), CAST(a AS CIDR), CAST(a AS CIRCLE) FROM t
+ SELECT CAST(a AS FLOAT8), CAST(a AS INET), CAST(a AS LINE), CAST(a AS LSEG), CAST(a AS MACADDR), CAST(a AS MONEY), CAST(a AS POINT) FROM t
+ SELECT CAST(a AS POLYGON), CAST(a AS FLOAT4), CAST(a AS INT2), CAST(a AS SERIAL), CAST(a AS TIMETZ), CAST(a AS TIMESTAMPTZ), CAST(a AS REAL) FROM t
1:17	SELECT a FROM t;;
1:18	SELECT a FROM t; SELECT 1
1:11	SELECT a, FROM t
1:22	SELECT a FROM t WHERE
1:17	SELECT a FROM t OFFSET 5 LIMIT 10
1:24	SELECT 1 LIMIT 5 OFFSET
1:16	SELECT 1 LIMIT x
1:19	SELECT 1 LIMIT 5, x
1:11	SELECT t. * FROM t
1:8	SELECT @name
1:8	SELECT $ name
1:8	SELECT : name
1:8	SELECT $
1:8	SELECT $a(b FROM t
1:13	SELECT $a b c FROM t
1:8	SELECT #
1:31	SELECT * FROM (a JOIN b ON 1) x
1:31	SELECT * FROM a NATURAL JOIN b
1:30	SELECT * FROM a JOIN b USING (x)
1:23	SELECT a FROM t WHERE NOT like = 1
1:8	SELECT > 5
1:8	SELECT IS NULL
1:8	SELECT = 1
1:24	SELECT a FROM (SELECT 1;)
1:25	SELECT (SELECT 1 LIMIT 1;)
1:23	SELECT a FROM t UNION (SELECT b FROM u)
1:39	SELECT (SELECT 1 UNION SELECT 2) LIMIT
1:22	SELECT count(*) OVER () FROM t
1:29	SELECT a FROM t WHERE a IN ()
1:27	SELECT a FROM t WHERE a IS
1:24	SELECT CAST(a AS DOUBLE) FROM t
1:33	SELECT CAST(a AS TIMESTAMP WITH ZONE) FROM t
1:28	SELECT a FROM t ORDER BY a NULLS FIRST
1:23	SELECT a FROM t GROUP a
1:13	SELECT FROM FROM t
1:11	SELECT {d 1} FROM t
1:12	SELECT {fn 1} FROM t
1:10	SELECT ? ? FROM t
1:33	SELECT a FROM t LIMIT 5 OFFSET 1, 2
1:18	SELECT a FROM t, FROM u
1:14	SELECT "a" . * FROM t
1:13	SELECT a AS AS b FROM t
1:23	SELECT a FROM t JOIN u
1:23	SELECT a FROM t INNER u ON 1
1:27	SELECT CASE WHEN a THEN b FROM t
1:15	SELECT a FROM ] t
1:25	SELECT a FROM t WHERE a ^ 2
1:8	WITH a SELECT 1
1:21	WITH RECURSIVE a AS SELECT 1

+ SELECT id FROM flags WHERE b
+ SELECT id FROM flags WHERE NOT b
+ SELECT id FROM flags WHERE b AND c > 1
+ SELECT id FROM flags WHERE b OR NOT c
+ SELECT id FROM flags WHERE NOT abs(b)
+ SELECT f.id FROM flags f, customers c WHERE f.id = c.id AND NOT coalesce(f.b, c.score)
+ SELECT lower(name) AS name, count(*) FROM flags GROUP BY name
+ SELECT lower(name) AS name FROM flags ORDER BY name, id
+ SELECT b AS c, count(*) FROM flags GROUP BY c
+ SELECT b AS c FROM flags ORDER BY c, id
+ SELECT id, 1 AS c FROM flags GROUP BY c
+ SELECT id, 1 AS c FROM flags ORDER BY c, id
+ SELECT id, 1 AS k FROM flags GROUP BY k
+ SELECT count(*), 'x' AS k FROM flags GROUP BY k
+ SELECT lower(name) AS lname, count(*) FROM flags GROUP BY lname
+ SELECT id FROM flags WHERE EXISTS (SELECT 1 FROM tags WHERE tag = flags.name) OR NOT c
+ SELECT c.name, o.id, i.line_no FROM customers c INNER JOIN orders o ON c.id = o.customer_id AND c.score > 3 RIGHT JOIN items i ON o.id = i.order_id
+ SELECT c.name, o.id, i.line_no FROM customers c LEFT JOIN orders o ON c.id = o.customer_id RIGHT JOIN items i ON o.id = i.order_id AND o.amount > 100
+ SELECT c.name, o.id, i.product FROM customers c RIGHT JOIN orders o ON c.id = o.customer_id INNER JOIN items i ON o.id = i.order_id
+ SELECT c.name, o.id, i.product, s.carrier FROM customers c INNER JOIN orders o ON c.id = o.customer_id RIGHT JOIN items i ON o.id = i.order_id AND o.amount > 100 LEFT JOIN shipments s ON s.o_order = i.order_id AND s.o_line = i.line_no
+ SELECT o.id, i.product, t.tag, c.name FROM orders o INNER JOIN items i ON o.id = i.order_id LEFT JOIN customers c ON c.id = o.customer_id RIGHT JOIN tags t ON t.tag = i.product
+ SELECT o.id, i.product, t.tag FROM orders o RIGHT JOIN items i ON o.id = i.order_id AND o.status = 'open' RIGHT JOIN tags t ON t.tag = i.product
+ SELECT c.name, o.id, i.line_no FROM customers c INNER JOIN orders o ON c.id = o.customer_id FULL JOIN items i ON o.id = i.order_id AND o.amount > 100
+ SELECT c.name, o.id, i.line_no, s.carrier FROM customers c FULL JOIN orders o ON c.id = o.customer_id INNER JOIN items i ON o.id = i.order_id RIGHT JOIN shipments s ON s.o_order = i.order_id AND s.o_line = i.line_no
+ SELECT 2, customer_id, id FROM orders ORDER BY 2 DESC, 3
+ SELECT 'x', id FROM customers ORDER BY 1, 2
+ SELECT id, name FROM customers UNION SELECT id, city FROM customers ORDER BY 2, 1
