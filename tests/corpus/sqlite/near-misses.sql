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
1:95	SELECT i.product, max(DISTINCT i.order_id) FROM items i GROUP BY i.product HAVING count(*) >= # ORDER BY 1 ASC, 1 COLLATE rtrim DESC
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < #) SELECT sum(x) FROM cnt
1:178	SELECT s.id, max(i.product), count(*), count(*) x2 FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) GROUP BY s.id HAVING count(*) = @p
1:77	SELECT id FROM customers union all SELECT customer_id FROM orders LIMIT 100 )
1:31	SELECT DISTINCT substr(i.qty, #, 2), i.product [b1] FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE NOT i.price IS NOT NULL
1:177	SELECT DISTINCT i.order_id, min(s.carrier) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price NOT IN (3.14, 5.) GROUP BY i.order_id )
1:39	WITH w AS (SELECT CASE s.o_order WHEN @p THEN X'414243' WHEN 0x1F THEN 'a' END, s.o_line FROM main.shipments s WHERE carrier = 'x' AND 0X0a = id) SELECT * FROM w LIMIT 1, 2
1:69	WITH "Q" AS (SELECT ALL CASE c.id WHEN 0X0a THEN 'a' WHEN 0x1F THEN # END AS `c0`, - o.amount FROM (customers c INNER JOIN orders o ON c.id = o.customer_id)) SELECT * FROM "Q"
1:51	SELECT ALL CAST(s.carrier AS INTEGER), 0X0a + 1 * @p AS 'q1' FROM shipments s WHERE s.o_line LIKE '%!%%' ESCAPE '!'
1:71	SELECT id, o_order FROM shipments WHERE shipments.id BETWEEN 1 AND 10 )
1:65	SELECT DISTINCT items.product FROM items WHERE items.price GLOB #
1:107	SELECT ALL round(product), julianday('2020-01-01') FROM items i WHERE i.price NOT BETWEEN 1.5 AND 1.25E-1 )
1:43	SELECT amount [b0], CASE WHEN X'414243' = @p THEN 10 ELSE 1 END, amount FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE o.customer_id = (SELECT max(id) FROM customers);
1:287	SELECT s.carrier, quote(i.line_no) + 3 AS 'q1', i.* FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE CASE WHEN s.carrier IN main.tags THEN 10 ELSE 10 END = CASE i.product WHEN 'a' THEN 'pen' WHEN '' THEN X'414243' END ORDER BY 1 desc, 1 DESC )
1:282	SELECT o.status, SUM(s.carrier) + 1 [b0], total(s.o_line), total(i.line_no) AS `c2` FROM orders o LEFT JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.id = (SELECT max(id) FROM customers) GROUP BY o.status LIMIT 0 )
1:181	SELECT s.carrier AS x0, ~ s.o_order, s.* FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line limit 10 offset 0 )
1:135	SELECT s.carrier, substr(o.id, 1, 2), round(s.id, 1) FROM shipments s , orders o WHERE s.id BETWEEN 2e3 AND 5. ORDER BY 1 DESC, 1 ASC )
1:92	SELECT ALL id = -3 AS 'q0' FROM (SELECT id, name, city, score FROM customers) c LIMIT 1, 2 )
1:43	SELECT CAST(o.placed AS CHARACTER VARYING(#)) || '-' x0 FROM main.orders o LIMIT 100;
1:154	SELECT * FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE CAST(s.o_order AS BLOB) > CASE i.qty WHEN 0x1F THEN @p WHEN 42 THEN 'pen' END ORDER BY 1 COLLATE NOCASE desc
1:105	SELECT city, max(DISTINCT c.name) x0 FROM (SELECT id, name, city, score FROM customers) c GROUP BY city )
1:98	SELECT ALL CAST(items.product AS Text) AS "L 0", CASE items.line_no WHEN +7 THEN '' WHEN +7 THEN # END FROM items limit 10 offset 0
1:74	SELECT product FROM items EXCEPT SELECT city FROM customers UNION SELECT @p ORDER BY 1 COLLATE NOCASE;
1:226	WITH "Q" AS (SELECT s.carrier, group_concat(i.product), group_concat(s.o_line) FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.carrier) SELECT * FROM "Q" ORDER BY 1 DESC )
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < #) SELECT x FROM cnt LIMIT 0
1:146	SELECT CAST(s.carrier AS FLOAT) AS 'q0' FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.order_id ISNULL )
1:124	SELECT DISTINCT s.o_line, total(carrier) FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE carrier BETWEEN @p AND '' GROUP BY s.o_line ORDER BY 1, 1 desc
1:164	SELECT CASE s.o_order WHEN 0x1F THEN 'Paris' WHEN 2 THEN 'a' END AS x0, abs(carrier) AS 'q1' FROM shipments AS s WHERE s.o_order = (SELECT max(id) FROM customers) )
1:178	SELECT id, customer_id FROM orders WHERE orders.amount NOT BETWEEN 5. AND 1.5 OR placed NOT LIKE 'p%' AND orders.customer_id > id OR orders.id = (SELECT max(id) FROM customers) )
1:152	SELECT DISTINCT time('12:00'), o.amount, i.product AS `c2` FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.amount > 3.14 ORDER BY 1, 1 )
1:76	SELECT order_id, line_no FROM items WHERE (price IS (NULL) OR product LIKE @p) LIMIT 0
1:234	WITH w AS (SELECT time('12:00'), CASE c.city WHEN '' THEN 'it''s' WHEN 'a' THEN '%e%' END, CAST(o.id AS my_type) FROM customers c JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id) SELECT * FROM w ORDER BY @p ASC
1:233	WITH w AS (SELECT (SELECT count(*) FROM items i2) FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (s.o_line) BETWEEN 1 AND 10 AND NOT s.carrier IN tags) SELECT * FROM w LIMIT 1, 2 )
1:33	WITH w AS (SELECT min(o.status, @p), CAST(i.price AS BLOB) x1, i.price AS "L 2", i.* FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE o.placed IN tags) SELECT * FROM w
1:192	SELECT (SELECT count(*) FROM customers c2), CAST(c.city AS DATE) FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE c.score IS NOT NULL )
1:65	SELECT id, o_order FROM shipments WHERE shipments.o_line IS NOT @p
1:111	SELECT ALL CAST(c.city AS NUMERIC(10, 2)) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) )
1:112	SELECT DISTINCT o.id x0, length(o.status) FROM orders AS o WHERE customer_id = (SELECT max(id) FROM customers) )
1:255	SELECT strftime('%Y', '2021-05-06') AS "L 0", CASE WHEN s.id <> s.id THEN 0 ELSE 0X0a END FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) AS s WHERE CAST(s.id AS SMALLINT) BETWEEN 1 AND 10 AND s.o_line IS NOT 3.14 ORDER BY # COLLATE rtrim ASC LIMIT 100
1:76	SELECT DISTINCT city FROM main.customers c ORDER BY 1 desc limit 10 offset #
1:140	WITH w AS (SELECT ALL c.id FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id) SELECT * FROM w )
1:148	SELECT c.name, SUM(c.city) + 1 AS `c0` FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) GROUP BY c.name HAVING count(*) >= 0 ORDER BY # ASC, 1 ASC
1:145	SELECT s.carrier, i.price = 100.0 [b1] FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (s.id LIKE # ESCAPE '!' AND s.o_line > i.qty OR s.carrier GLOB '*a*') ORDER BY 1 desc, 1 ASC LIMIT 2
1:68	WITH "Q" AS (SELECT ALL CASE WHEN o.amount IS NOT 2e3 THEN 1 ELSE +@p END AS 'q0', c.score AS x1 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id) SELECT * FROM "Q" ORDER BY 1, 1 ASC
1:56	SELECT ALL CASE WHEN score NOT GLOB '*a*' THEN 42 ELSE @p END FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE score <> score LIMIT 2
1:44	SELECT ALL rtrim(shipments.id), carrier AS # FROM shipments WHERE o_line = (SELECT max(id) FROM customers)
1:84	SELECT id, name FROM customers WHERE id IN (SELECT order_id FROM items WHERE qty > #)
1:129	SELECT c.id AS 'q0', CAST(id AS INT) AS 'q1' FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c ORDER BY #
1:21	SELECT ALL datetime(@p) AS x0, o.status AS `c1`, o.amount AS "L 2" FROM orders o WHERE customer_id = (SELECT max(id) FROM customers) OR o.customer_id = (SELECT max(id) FROM customers) OR o.id IS NOT NULL
1:243	WITH w AS (SELECT Lower(shipments.carrier), (carrier) FROM shipments WHERE ((carrier NOT IN main.tags OR shipments.o_line IS NOT NULL) OR carrier NOT IN main.tags OR id IN (.5, .5) OR shipments.o_line NOT BETWEEN 5. AND 1.5)) SELECT * FROM w )
1:91	SELECT id, name FROM customers WHERE customers.city NOT IN ('it''s', 'a') ORDER BY 1 ASC, @p COLLATE "binary" ASC limit 10 offset 0
1:76	SELECT DISTINCT quote(o_line) FROM shipments s WHERE o_order BETWEEN 1 AND @p AND s.o_line IS NOT 2
1:188	SELECT qty, min(i.order_id) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) AS i WHERE i.qty = (SELECT max(id) FROM customers) OR NOT product = # OR qty > qty OR order_id > 2 OR i.product < X'414243' GROUP BY qty ORDER BY 1 desc, 1 DESC
1:125	SELECT ((i.order_id)) FROM items i , shipments s WHERE i.order_id BETWEEN 2 AND 1 ORDER BY 1, 1 COLLATE NOCASE desc LIMIT 0 )
1:80	SELECT order_id, line_no FROM items WHERE product IN main.tags ORDER BY 1 ASC, @p ASC
1:73	SELECT carrier FROM shipments EXCEPT SELECT status FROM orders ORDER BY #
1:173	SELECT DISTINCT i.product, s.carrier = 'x', i.product AS "L 2" FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product > 'a' )
1:249	SELECT ALL o.customer_id, max(o.customer_id) AS x0, Count(ALL i.price), group_concat(o.id) AS 'q2' FROM orders o JOIN items i ON o.id = i.order_id WHERE i.line_no IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY o.customer_id limit 10 offset #
1:174	WITH cte AS (SELECT hex(order_id) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) AS i WHERE product NOT IN tags AND i.price GLOB #) SELECT * FROM cte
1:106	SELECT s.o_line, max(o.status) FROM shipments s CROSS JOIN orders o GROUP BY s.o_line HAVING count(*) >= #
1:182	SELECT ALL CASE WHEN c.id = (SELECT max(id) FROM customers) THEN 1 ELSE 0X0a END AS x0 FROM customers c WHERE char(72, 105) BETWEEN 1 AND 10 AND 0X0a BETWEEN 1 AND 10 AND id > c.id )
1:99	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x FROM cnt )
1:52	SELECT o.amount FROM orders o WHERE EXISTS (SELECT @p FROM items x WHERE x.qty > +7)
1:48	SELECT id = 10 FROM customers LIMIT 3 OFFSET 1 )
1:106	SELECT ALL s.o_order, s.* FROM (SELECT id, o_order, o_line, carrier FROM shipments) s ORDER BY 1 desc, 1 )
1:152	SELECT DISTINCT min(o.id, 2), c.city, o.amount FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE o.id NOT GLOB '[A-C]*' ORDER BY #
1:103	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt )
1:106	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt )
1:176	SELECT city, group_concat(c.id), Count(ALL c.score) [b1], SUM(c.name) + 1 FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE c.id < 10 BETWEEN # AND 10 AND c.score IS NULL GROUP BY city LIMIT 3 OFFSET 1
1:255	SELECT s.o_line, count(i.qty), max(i.price), count(*) FROM (items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (i.product IS NOT 'pen' OR i.price BETWEEN 5. AND 3.14) GROUP BY s.o_line HAVING count(*) = 2 LIMIT 1, 2 )
1:192	SELECT DISTINCT c.city x0, c.score, CASE c.score WHEN 100.0 THEN 'a' WHEN .5 THEN 'pen' END FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE 1 BETWEEN 1 AND # AND EXISTS (SELECT 1 FROM items x WHERE x.qty > 2) ORDER BY 1 DESC LIMIT 1, 2
1:115	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt ORDER BY @p COLLATE rtrim desc, 1 desc LIMIT 100
1:33	SELECT DISTINCT hex(carrier) AS #, s.o_line FROM main.shipments s WHERE s.carrier <> s.carrier
1:128	SELECT DISTINCT id, count(*) [b0] FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) s GROUP BY id )
1:213	SELECT CAST(i.product AS SMALLINT) AS x0, o.amount FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id NOT IN (0, 0X0a, +@p)
1:93	SELECT DISTINCT c.name x0 FROM (customers c JOIN orders o ON c.id = o.customer_id) ORDER BY @p ASC
1:57	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + # FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1
1:142	SELECT DISTINCT product AS "L 0" FROM items i WHERE price NOT LIKE '%a%' OR i.order_id = (SELECT max(id) FROM customers) OR i.price IS NOT 2 )
1:100	SELECT DISTINCT +7 [b0], coalesce(s.id, 0) x1 FROM shipments AS s WHERE carrier LIKE '%!%%' ESCAPE # ORDER BY 1 COLLATE [BINARY] DESC, 1
1:16	SELECT max(id, #) FROM orders WHERE orders.amount BETWEEN 1.25E-1 AND 2e3
1:169	SELECT DISTINCT CAST(o.customer_id AS BIGINT) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE customer_id NOT IN (10, @p, 0)
1:77	SELECT DISTINCT city, ~ id + 7, c.city AS `c2` FROM customers AS c ORDER BY # DESC
1:95	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % @p AS odd FROM cnt ORDER BY 1 COLLATE NOCASE ASC LIMIT 3 OFFSET 1
1:212	SELECT i.price, time('12:00') [b1], s.o_line & 2 FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE (i.order_id) BETWEEN 1 AND 10 AND i.product NOT IN tags LIMIT 0 )
1:65	SELECT placed, max(status) FROM main.orders o WHERE o.amount IS # GROUP BY placed
1:67	SELECT DISTINCT - c.id, - c.score AS x1 FROM customers c ORDER BY # DESC
1:70	SELECT ALL CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > @p) THEN 0 ELSE 10 END FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.line_no = (s.o_order) ORDER BY 1 DESC, 1 ASC
1:57	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + @p FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt ORDER BY 1, 1 desc
1:50	SELECT ALL city, max(DISTINCT customers.name) AS @p, min(customers.id) AS "L 1", min(city) FROM customers GROUP BY city HAVING count(*) > 1 LIMIT 2
1:250	SELECT ALL CAST(i.product AS NVARCHAR(30)) [b0], i.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE o.id = 42 OR o.amount NOT IN (5.) OR o.placed <= 'a' OR i.product LIKE '%a%' OR i.price NOT IN (100.0) ORDER BY 1 COLLATE "binary" )
1:66	SELECT amount % 0X0a, amount AS "L 1", CAST(o.amount AS NVARCHAR(@p)) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o LIMIT 0
1:75	SELECT o_line FROM shipments UNION SELECT id FROM customers EXCEPT SELECT # ORDER BY 1 COLLATE nocase desc
1:154	SELECT ALL X'414243', o.amount || o.amount [b1], i.* FROM (orders o JOIN items i ON o.id = i.order_id) WHERE i.order_id NOT BETWEEN 0x1F AND -3 ORDER BY # COLLATE "binary" desc
1:190	WITH cte AS (SELECT CAST(i.product AS DOUBLE PRECISION), (o.status || 'x'), CAST(i.order_id AS TIMESTAMP) AS x2 FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.qty << 2 > 2 * @p) SELECT * FROM cte limit 10 offset 0
1:64	SELECT carrier FROM shipments UNION SELECT city FROM customers )
1:110	SELECT orders.status, SUM(orders.customer_id) + 1, avg(id) AS x1 FROM orders GROUP BY orders.status ORDER BY # DESC
1:73	SELECT name FROM customers UNION ALL SELECT product FROM items ORDER BY @p COLLATE NOCASE ASC
1:67	SELECT qty FROM items INTERSECT SELECT id FROM shipments ORDER BY #
1:63	SELECT DISTINCT c.id x0, CASE WHEN score <= 5. THEN 0X0a ELSE # END FROM customers c
1:34	SELECT ALL (i.order_id), s.id << #, s.id FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line LIMIT 1, 2
1:124	SELECT product || i.product FROM main.items i WHERE (qty IN (SELECT order_id FROM items WHERE qty > 1) OR order_id ISNULL) )
1:50	SELECT (amount) x0, CAST(customer_id AS NVARCHAR(@p)) AS `c1` FROM orders o ORDER BY 1 DESC, 1 COLLATE nocase desc
1:68	SELECT ALL o.status, CAST(o.placed AS BOOLEAN), typeof(c.score) || # AS x2 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id
1:230	WITH cte AS (SELECT s.o_line, Count(ALL s.o_order) AS "L 0", max(i.price), max(DISTINCT i.product) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.o_line) SELECT * FROM cte ORDER BY 1, @p LIMIT 1, 2
1:145	SELECT customer_id = 0, CASE WHEN status IS NOT NULL THEN 1 ELSE 0 END, amount % 2 AS 'q2' FROM main.orders o WHERE o.amount BETWEEN 5. AND 2e3 )
1:59	SELECT CAST(score AS REAL) FROM main.customers c ORDER BY @p
1:92	SELECT DISTINCT (CAST(c.city AS BOOLEAN)), c.* FROM main.customers c WHERE c.name IS NOT 2 )
1:178	SELECT ALL i.order_id, min(i.product) FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.amount IS @p GROUP BY i.order_id HAVING count(*) >= 1 ORDER BY 1 COLLATE NOCASE DESC, 1 desc
1:60	SELECT id, o_order FROM shipments WHERE NOT EXISTS (SELECT # FROM items x WHERE x.qty > 0X0a) OR o_order IN (1.25E-1) OR shipments.o_order IN (SELECT order_id FROM items WHERE qty > 1) LIMIT 1, 2
1:34	WITH RECURSIVE cnt(x) AS (SELECT @p UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x FROM cnt
1:72	SELECT city FROM customers EXCEPT SELECT product FROM items ORDER BY 1 )
1:80	SELECT id FROM customers UNION ALL SELECT order_id FROM items LIMIT 3 OFFSET 1 )
1:48	SELECT DISTINCT CASE WHEN o.placed ISNULL THEN # ELSE 0x1F END [b0] FROM customers c LEFT JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id
1:102	SELECT orders.status, CAST(status AS BOOLEAN) FROM orders WHERE amount BETWEEN 3.14 AND 5. LIMIT 100 )
1:216	SELECT ALL o.customer_id, max(DISTINCT i.line_no), sum(o.placed) AS `c1` FROM (orders o JOIN items i ON o.id = i.order_id) WHERE i.order_id = (SELECT max(id) FROM customers) GROUP BY o.customer_id HAVING count(*) = #
1:107	SELECT ALL i.price x0 FROM (orders o LEFT JOIN items i ON o.id = i.order_id) ORDER BY 1 COLLATE "binary", @p COLLATE NOCASE DESC
1:23	WITH w AS (SELECT 2 % # FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) s) SELECT * FROM w limit 10 offset 0
1:77	SELECT id, customer_id FROM orders WHERE placed IS NOT NULL ORDER BY 1 ASC, # limit 10 offset 0
1:49	SELECT DISTINCT orders.amount, CASE placed WHEN @p THEN 'Paris' WHEN '' THEN 'it''s' END [b1], (SELECT count(*) FROM shipments s2) x2 FROM orders LIMIT 100
1:66	SELECT id, customer_id FROM orders WHERE NOT (orders.placed GLOB @p OR orders.placed NOT IN main.tags)
1:164	SELECT ((s.o_line)), ((X'414243')) AS "L 1" FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product NOT IN ('', '') )
1:92	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * # FROM cnt LIMIT 0
1:161	SELECT ALL i.price, group_concat(i.price, ';') FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i WHERE (-3) > order_id >> 1 GROUP BY i.price )
1:67	SELECT i.product, -3 * 3, CASE WHEN i.product <= 'x' THEN +7 ELSE @p END, i.* FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE i.product IN ('pen', X'414243')
1:77	SELECT id FROM customers EXCEPT SELECT customer_id FROM orders UNION SELECT @p ORDER BY 1 COLLATE nocase ASC;
1:117	WITH cte AS (SELECT CAST(i.line_no AS SMALLINT) AS 'q0', price, hex(i.product) FROM main.items i) SELECT * FROM cte )
1:35	SELECT ALL s.o_order || carrier - # x0, (SELECT count(*) FROM shipments s2), o_line FROM shipments s WHERE id GLOB '*a*'
1:156	WITH "Q" AS (SELECT ALL CASE c.id WHEN -3 THEN 'it''s' WHEN 2 THEN X'414243' END, 'Paris' AS `c1`, c.id - 2 AS x2 FROM main.customers c) SELECT * FROM "Q" )
1:153	SELECT (SELECT count(*) FROM shipments s2) FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price IN (1.5) )
1:225	WITH cte AS (SELECT ALL s.carrier, max(DISTINCT s.carrier), count(s.carrier), SUM(i.price) + 1 AS x2 FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.carrier HAVING count(*) > @p) SELECT * FROM cte
1:54	SELECT id FROM customers UNION SELECT qty FROM items )
1:133	SELECT DISTINCT CASE id WHEN -3 THEN 'a' WHEN 0X0a THEN 'Paris' END AS 'q0' FROM (SELECT id, name, city, score FROM customers) AS c )
1:123	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 ASC, # DESC limit 10 offset 0
1:43	SELECT - o_line FROM shipments s ORDER BY # DESC
1:68	SELECT product FROM items UNION SELECT placed FROM orders ORDER BY # DESC, 1 DESC LIMIT 2
1:131	SELECT * FROM orders o JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line )
1:167	SELECT c.city, avg(c.city) [b0], SUM(c.name) + 1 FROM customers AS c WHERE score < 1.25E-1 GROUP BY c.city HAVING count(*) >= 0 ORDER BY 1 ASC, 1 COLLATE NOCASE desc )
1:202	WITH cte AS (SELECT o.customer_id, (o.amount) - 0X0a AS `c1` FROM orders o JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM cte )
1:94	WITH "Q" AS (SELECT DISTINCT o_order || 'x' [b0], CASE WHEN carrier <> carrier THEN +7 ELSE -# END AS "L 1", s.carrier FROM main.shipments s WHERE o_line NOTNULL) SELECT * FROM "Q" LIMIT 100
1:17	SELECT datetime(@p), ~ i.price FROM shipments s CROSS JOIN items i WHERE i.qty <> i.qty LIMIT 1, 2
1:57	SELECT ALL o.status, CASE WHEN c.id IN (1, 2, 42) THEN -@p ELSE 0x1F END x1 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE c.city LIKE '%!%%' ESCAPE '!';
1:77	SELECT qty FROM items union all SELECT id FROM shipments EXCEPT SELECT 0x1F )
1:75	SELECT upper(items.price), CASE WHEN NOT items.line_no < 1 THEN 0X0a ELSE @p END AS 'q1', * FROM items WHERE price IN (.5, 1.5) ORDER BY 1 DESC, 1 DESC
1:79	SELECT id, o_order FROM shipments WHERE shipments.carrier NOT IN tags LIMIT 2 )
1:73	SELECT ALL s.id [b0], CASE WHEN id IN (100.0, .5, 1.25E-1) THEN 10 ELSE # END, CAST(s.carrier AS FLOAT) [b2] FROM shipments AS s WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0X0a) ORDER BY 1 COLLATE rtrim ASC, 1 COLLATE [BINARY]
1:152	WITH "Q" AS (SELECT 5. AS 'q0' FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM "Q" ORDER BY 1 ASC )
1:25	SELECT ALL max(c.score, @p), (o.customer_id | 1), o.amount < 1.25E-1, c.* FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE NOT (o.placed IN main.tags OR c.name GLOB '*a*') LIMIT 2
1:133	SELECT DISTINCT c.id, 'it''s' AS `c1` FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) ORDER BY 1 COLLATE nocase DESC, # COLLATE NOCASE
1:57	SELECT order_id, line_no FROM items WHERE order_id LIKE @p
1:207	SELECT ALL o.amount, (CAST(o.customer_id AS VARCHAR(10))) AS `c1` FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.placed NOT IN tags AND NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > #)
1:263	SELECT ALL o.customer_id || 'x', CASE i.price WHEN 5. THEN 'it''s' WHEN 1.5 THEN 'it''s' END, i.order_id, s.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT EXISTS (SELECT # FROM items x WHERE x.qty > 0) OR i.qty = (SELECT max(id) FROM customers) OR o.customer_id IS NOT NULL LIMIT 3 OFFSET 1
1:24	SELECT ALL o.status <> @p, o.status AS `c1` FROM orders o INNER JOIN items i ON o.id = i.order_id LIMIT 100
1:83	SELECT DISTINCT CASE WHEN o.id IN (SELECT order_id FROM items WHERE qty > 1) THEN @p ELSE 42 END, CASE WHEN i.product LIKE '%!%%' ESCAPE '!' THEN 10 ELSE +7 END AS "L 1" FROM (orders o INNER JOIN items i ON o.id = i.order_id)
1:33	WITH "Q" AS (SELECT - c.score * # x0, o.amount FROM customers c LEFT JOIN orders o ON c.id = o.customer_id) SELECT * FROM "Q"
1:74	WITH cte AS (SELECT ALL 10, s.* FROM shipments AS s WHERE s.o_order GLOB #) SELECT * FROM cte ORDER BY 1 COLLATE [BINARY] desc, 1 LIMIT 0
1:51	SELECT * FROM customers AS c WHERE id NOT BETWEEN # AND 42
1:147	SELECT DISTINCT (CASE WHEN o.status IS NULL THEN 10 ELSE 2 END), CASE o.id WHEN 2 THEN '%e%' WHEN 2 THEN 'it''s' END x1, CASE amount WHEN .5 THEN # WHEN 1.5 THEN X'414243' END AS 'q2' FROM orders AS o LIMIT 2
1:250	SELECT c.name, count(o.status), max(DISTINCT o.placed) AS "L 1", group_concat(c.id) x2 FROM customers c JOIN orders o ON c.id = o.customer_id WHERE o.customer_id IS NOT NULL GROUP BY c.name HAVING count(*) >= 0 ORDER BY 1 COLLATE NOCASE DESC, 1 ASC )
1:69	SELECT name FROM customers UNION SELECT status FROM orders ORDER BY @p desc
1:64	SELECT + score, hex(c.score) [b1] FROM customers AS c ORDER BY # limit 10 offset 0
1:161	SELECT .5, date('2020-01-01', '+1 day') [b1] FROM (SELECT id, name, city, score FROM customers) AS c WHERE score NOT LIKE '%a%' OR (name NOT IN tags OR name IS @p) OR score NOTNULL ORDER BY 1 desc, 1 DESC
1:65	SELECT name FROM customers EXCEPT SELECT carrier FROM shipments )
1:86	SELECT carrier, count(*) AS "L 0", max(id) x1 FROM shipments s WHERE (s.carrier LIKE # ESCAPE '!' OR o_line IN (100.0, 5., 2e3) OR o_order LIKE '%!%%' ESCAPE '!' OR carrier <= .5) GROUP BY carrier HAVING count(*) >= 2
1:172	SELECT DISTINCT items.order_id, product, CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 10) THEN 0X0a ELSE 1 END AS 'q2' FROM items ORDER BY 1 COLLATE "binary" )
1:185	SELECT ALL i.qty, group_concat(i.line_no) FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id > s.o_line GROUP BY i.qty HAVING count(*) > #
1:49	SELECT + line_no, CASE WHEN i.order_id NOT LIKE # THEN -3 ELSE 0 END, i.order_id AS `c2` FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i WHERE price IN (1.5, 5.) LIMIT 1, 2
1:107	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt )
1:37	SELECT o.amount, group_concat(o.id, @p), group_concat(amount, ';'), count(*) FROM main.orders o GROUP BY o.amount HAVING count(*) >= 1
1:22	SELECT DISTINCT char(@p, 105) x0, X'414243', amount x2 FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE customer_id IS NOT 2
1:306	SELECT char(72, 105), CASE c.score WHEN 2e3 THEN '' WHEN 1.25E-1 THEN '' END || 'x', CASE WHEN id IN (SELECT order_id FROM items WHERE qty > 1) THEN +7 ELSE -3 END x2 FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE + id BETWEEN 1 AND 10 AND c.name NOT IN ('x', 'Paris') )
1:54	SELECT - i.price, CASE WHEN price LIKE '%!%%' ESCAPE # THEN 0X0a ELSE 1 END FROM main.items i ORDER BY 1 LIMIT 100
1:141	SELECT order_id, line_no FROM items WHERE items.order_id = (SELECT max(id) FROM customers) ORDER BY 1 COLLATE NOCASE desc, 1 COLLATE NOCASE )
1:97	SELECT id, customer_id FROM orders WHERE customer_id ISNULL ORDER BY 1, 1 DESC LIMIT 3 OFFSET 1 )
1:109	WITH "Q" AS (SELECT 10 x0, (SELECT count(*) FROM shipments s2) / 3, i.qty FROM items i WHERE EXISTS (SELECT # FROM items x WHERE x.qty > +7) AND price IS (NULL)) SELECT * FROM "Q" LIMIT 3 OFFSET 1
1:69	SELECT id FROM orders INTERSECT SELECT order_id FROM items ORDER BY @p ASC
1:34	WITH RECURSIVE cnt(x) AS (SELECT @p UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt LIMIT 3 OFFSET 1
1:131	SELECT ALL qty, total(line_no), max(DISTINCT i.qty) x1 FROM items i GROUP BY qty ORDER BY 1 desc, 1 COLLATE rtrim desc LIMIT 1, 2 )
1:132	SELECT ~ line_no AS 'q0', (i.price = 100.0), zeroblob(2) FROM main.items i ORDER BY 1 COLLATE NOCASE desc, 1 DESC LIMIT 3 OFFSET 1 )
1:61	SELECT DISTINCT name, c.city <> X'414243' AS x1, id < 42 AS @p FROM customers AS c ORDER BY 1 DESC, 1 COLLATE nocase
1:77	SELECT ALL orders.placed, total(orders.amount), Count(ALL orders.placed) AS @p FROM orders GROUP BY orders.placed HAVING count(*) = 2
1:228	SELECT i.price, group_concat(o.amount, ';'), min(o.customer_id), count(DISTINCT o.amount) FROM (orders o LEFT JOIN items i ON o.id = i.order_id) WHERE i.line_no = (SELECT max(id) FROM customers) GROUP BY i.price LIMIT 3 OFFSET @p
1:49	SELECT ALL * FROM shipments AS s LIMIT 3 OFFSET #
1:88	SELECT id, name FROM customers WHERE - customers.score = CAST(customers.score AS DATE) )
1:204	SELECT DISTINCT s.o_order, Count(ALL carrier) [b0], max(s.carrier) x1 FROM main.shipments s WHERE s.id = (SELECT max(id) FROM customers) AND carrier = 'a' GROUP BY s.o_order HAVING count(*) = 1 ORDER BY # desc, 1 ASC
1:75	SELECT carrier FROM shipments union all SELECT product FROM items LIMIT 0 )
1:68	SELECT id, customer_id FROM orders WHERE orders.placed NOT BETWEEN @p AND '%e%' AND amount = 1.5 AND orders.customer_id NOT GLOB 'p*' ORDER BY 1 COLLATE NOCASE LIMIT 100
1:191	SELECT ALL city, group_concat(id) AS `c0`, count(id) AS 'q1', max(c.city) FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c GROUP BY city HAVING count(*) > 1 LIMIT 2 )
1:208	SELECT ALL i.product, 0, i.price FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.order_id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 desc, # desc LIMIT 1, 2
1:80	SELECT line_no FROM items EXCEPT SELECT o_line FROM shipments LIMIT 3 OFFSET 1 )
1:236	SELECT ALL CAST(o.amount AS TEXT) AS x0, - c.score, CASE WHEN c.city LIKE '%!%%' ESCAPE '!' THEN +7 ELSE 42 END AS x2 FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE o.status IN tags ORDER BY 1 DESC LIMIT 100 )
1:188	SELECT DISTINCT o.placed, avg(i.product), count(DISTINCT o.customer_id) AS 'q1', max(DISTINCT i.line_no) [b2] FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id GROUP BY o.placed )
1:88	SELECT order_id, line_no FROM items WHERE qty > CAST(items.order_id AS FLOAT) ORDER BY # desc, 1 ASC
1:110	SELECT ALL o.placed FROM orders AS o WHERE o.customer_id <> o.customer_id ORDER BY 1 desc, 1 DESC LIMIT 1, 2 )
1:112	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt ORDER BY @p desc limit 10 offset 0
1:106	SELECT o.status x0 FROM customers c JOIN orders o ON c.id = o.customer_id WHERE c.id IS NOT NULL LIMIT 2 )
1:30	SELECT ~ id x0, '' AS "L 1", @p AS x2 FROM customers c WHERE score IS NOT .5
1:42	WITH w AS (SELECT CAST(s.o_order AS CHAR(@p)) AS x0 FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)) SELECT * FROM w ORDER BY 1 COLLATE NOCASE LIMIT 100
1:58	SELECT id, customer_id FROM orders WHERE amount IN (2e3, @p) LIMIT 100
1:73	WITH w AS (SELECT DISTINCT CASE status WHEN 'x' THEN '%e%' WHEN '' THEN @p END AS 'q0', o.status, o.amount FROM orders AS o WHERE id <> id) SELECT * FROM w;
1:172	SELECT ALL orders.customer_id, total(id) x0, SUM(orders.id) + 1, min(orders.amount) AS x2 FROM orders WHERE id IS NOT NULL GROUP BY orders.customer_id HAVING count(*) > 2 )
1:73	SELECT order_id, line_no FROM items WHERE qty || line_no > - items.qty; )
1:64	SELECT id, o_order FROM shipments WHERE shipments.o_order LIKE @p ORDER BY 1 COLLATE nocase desc
1:71	SELECT id, name FROM customers WHERE city NOT IN tags limit 10 offset #
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < @p) SELECT x FROM cnt
1:34	SELECT CASE o_order WHEN +7 THEN @p WHEN 10 THEN '%e%' END, carrier AS 'q1', (shipments.o_order) FROM shipments
1:48	SELECT o.customer_id, count(DISTINCT i.qty) AS # FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY o.customer_id HAVING count(*) > 0 ORDER BY 1 LIMIT 0
1:113	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT sum(x) FROM cnt ORDER BY @p ASC
1:206	WITH w AS (SELECT o.amount, group_concat(o.placed, ';'), count(c.city) FROM customers c LEFT JOIN orders o ON c.id = o.customer_id GROUP BY o.amount HAVING count(*) > 0) SELECT * FROM w ORDER BY 1 LIMIT 2 )
1:8	SELECT @p FROM customers c , items i
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < #) SELECT x, x % 2 AS odd FROM cnt LIMIT 2
1:68	SELECT name FROM customers INTERSECT SELECT carrier FROM shipments )
1:97	SELECT char(65), carrier, s.carrier FROM shipments AS s WHERE s.carrier != X'414243' ORDER BY 1 )
1:98	SELECT o.placed, s.* FROM shipments s CROSS JOIN orders o ORDER BY 1 COLLATE [BINARY] ASC, 1 ASC )
1:224	SELECT ALL i.product, count(DISTINCT s.o_line), min(i.qty) AS 'q1', sum(i.product) AS "L 2" FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.product HAVING count(*) = 1 )
1:142	WITH w AS (SELECT ALL datetime('2020-01-01') FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s) SELECT * FROM w ORDER BY 1 desc )
1:42	SELECT id, customer_id FROM orders WHERE # > orders.id AND orders.amount NOTNULL AND placed IN main.tags
1:120	SELECT ALL o.customer_id [b0], 'x', (CAST(placed AS FLOAT)) AS 'q2' FROM main.orders o WHERE amount NOTNULL ORDER BY 1 )
1:227	SELECT ALL i.order_id, count(DISTINCT c.score) [b0], count(c.score) FROM items i CROSS JOIN customers c WHERE CAST(i.line_no AS CHAR(5)) > i.qty GROUP BY i.order_id HAVING count(*) > 0 ORDER BY 1 COLLATE [BINARY] DESC, 1 DESC )
1:229	SELECT DISTINCT (2e3 || s.o_order) AS 'q0' FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (i.price) = CASE s.id WHEN .5 THEN '' WHEN 1.5 THEN 'it''s' END ORDER BY 1 COLLATE NOCASE DESC, # desc LIMIT 2
1:112	SELECT DISTINCT round(o.amount) FROM items i CROSS JOIN orders o WHERE o.customer_id IS (NULL) limit 10 offset @p
1:133	SELECT CAST(s.o_line AS DECIMAL(8,2)) FROM items i CROSS JOIN shipments s WHERE s.o_order IS (NULL) ORDER BY 1 DESC, 1 DESC LIMIT 2 )
1:37	SELECT DISTINCT o.amount x0, 'a' || # AS x1 FROM shipments s , orders o WHERE o.status NOT IN ('', 'Paris') limit 10 offset 0
1:32	SELECT CAST(c.score AS FLOAT), # FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE c.city <> c.city LIMIT 3 OFFSET 1
1:237	WITH w AS (SELECT DISTINCT o.customer_id, count(*), max(DISTINCT amount) [b1] FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o WHERE o.status <> o.status GROUP BY o.customer_id HAVING count(*) >= #) SELECT * FROM w
1:60	SELECT ALL o.status, total(o.amount), count(i.order_id) AS #, min(s.id) FROM orders o LEFT JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.customer_id NOT IN (2, 42) GROUP BY o.status ORDER BY 1
1:137	SELECT id, o_order FROM shipments WHERE shipments.o_line NOT GLOB '*a*' ORDER BY 1 COLLATE nocase DESC, 1 COLLATE "binary" desc LIMIT 0 )
1:106	SELECT DISTINCT items.product, SUM(items.price) + 1 FROM items GROUP BY items.product HAVING count(*) >= @p
1:104	WITH cte AS (SELECT DISTINCT s.o_order, carrier AS x1 FROM shipments AS s WHERE id NOT BETWEEN 2e3 AND @p) SELECT * FROM cte LIMIT 100
1:80	SELECT product FROM items union all SELECT name FROM customers limit 10 offset @p
1:70	SELECT ALL product >= 'it''s' AS `c0` FROM items AS i ORDER BY 1 ASC )
1:115	SELECT i.order_id, Count(ALL line_no), max(i.product) AS `c1` FROM main.items i GROUP BY i.order_id ORDER BY 1, 1 )
1:124	SELECT DISTINCT * FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier IN tags )
1:46	SELECT DISTINCT i.line_no, SUM(i.order_id) + #, Count(ALL price) [b1] FROM main.items i GROUP BY i.line_no HAVING count(*) > 1 LIMIT 1, 2
1:96	SELECT id, name FROM customers WHERE 0X0a > (SELECT count(*) FROM shipments s2) LIMIT 3 OFFSET #
1:40	SELECT DISTINCT s.carrier, i.line_no | # [b1], + s.o_order FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (i.product BETWEEN 'it''s' AND 'Paris' OR s.carrier = s.o_order) AND s.id NOT LIKE '_e%' LIMIT 2
1:87	SELECT placed FROM orders union all SELECT product FROM items EXCEPT SELECT X'414243' )
1:85	SELECT id FROM orders INTERSECT SELECT order_id FROM items UNION SELECT +7 ORDER BY @p DESC, 1 COLLATE [BINARY] desc
1:53	SELECT DISTINCT i.line_no, group_concat(i.order_id, #) FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.order_id IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY i.line_no
1:90	SELECT ALL * FROM customers c CROSS JOIN items i WHERE c.name LIKE 'p%' LIMIT 3 OFFSET 1 )
1:40	SELECT ALL carrier, date('2020-01-01', @p) FROM shipments ORDER BY 1 ASC, 1 DESC
1:234	WITH "Q" AS (SELECT customers.id || 'x' || '-' AS x0, zeroblob(2) x1, replace(customers.score, 'a', 'b') AS x2 FROM customers WHERE (customers.score IS NOT 100.0 OR EXISTS (SELECT 1 FROM items x WHERE x.qty > 10))) SELECT * FROM "Q" )
1:57	SELECT ALL CASE o.amount WHEN 5. THEN 'x' WHEN 1.5 THEN # END FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price ISNULL
1:82	SELECT ALL o.id, group_concat(i.product, ';') AS "L 0", group_concat(i.order_id, #), group_concat(i.order_id, ';') FROM orders o JOIN items i ON o.id = i.order_id WHERE i.product IS NOT NULL GROUP BY o.id
1:150	WITH cte AS (SELECT o.status, count(*) AS `c0`, total(o.amount) AS "L 1" FROM customers c JOIN orders o ON c.id = o.customer_id WHERE c.city NOT IN (#) GROUP BY o.status) SELECT * FROM cte LIMIT 2
1:53	SELECT CASE o.customer_id WHEN 0 THEN 'Paris' WHEN +# THEN 'it''s' END || 'x', o.status, (SELECT count(*) FROM shipments s2) AS `c2` FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE i.product NOT BETWEEN '%e%' AND ''
1:73	SELECT ALL round(i.price, 1) AS "L 0", 1.5 AS `c1`, CASE i.product WHEN @p THEN 'a' WHEN '%e%' THEN X'414243' END FROM items i CROSS JOIN orders o
1:82	SELECT c.city AS x0, ~ c.id, (2) % 0X0a FROM items i , customers c WHERE NOT NOT @p > 0X0a LIMIT 3 OFFSET 1
1:268	WITH "Q" AS (SELECT score AS `c0`, 1.25E-1 * 42 || score, rtrim(c.id) || id FROM (SELECT id, name, city, score FROM customers) c WHERE char(65) > CASE id WHEN 1 THEN 'pen' WHEN 0x1F THEN 'x' END) SELECT * FROM "Q" ORDER BY 1 COLLATE rtrim ASC, 1 ASC LIMIT 3 OFFSET 1 )
1:184	SELECT s.o_line, max(DISTINCT o.customer_id), group_concat(o.customer_id, ';') x1, group_concat(s.o_line, ';') AS 'q2' FROM shipments s , orders o GROUP BY s.o_line HAVING count(*) > #
1:174	WITH cte AS (SELECT ALL id, count(shipments.id) x0, SUM(shipments.o_line) + 1, max(DISTINCT o_line) FROM shipments GROUP BY id) SELECT * FROM cte ORDER BY 1, 1 desc LIMIT 0 )
1:124	WITH w AS (SELECT CASE c.id WHEN 10 THEN X'414243' WHEN 2 THEN '' END [b0], c.id = 42 || '-' AS 'q1', CAST(c.id AS DECIMAL(@p,2)) AS "L 2" FROM (SELECT id, name, city, score FROM customers) AS c WHERE id IS NOT -3) SELECT * FROM w ORDER BY 1 ASC
1:67	SELECT ALL o.placed FROM orders o CROSS JOIN customers c ORDER BY # desc LIMIT 1, 2
1:193	SELECT CASE placed WHEN '' THEN 'pen' WHEN 'pen' THEN '%e%' END, o.id || 'x' - 1 AS x1, CASE amount WHEN 100.0 THEN 'x' WHEN 1.25E-1 THEN 'it''s' END [b2] FROM orders o ORDER BY 1 ASC, 1 DESC )
1:75	SELECT name FROM customers EXCEPT SELECT product FROM items EXCEPT SELECT @p LIMIT 0
1:45	WITH "Q" AS (SELECT shipments.carrier, date(@p, '+1 day'), carrier FROM shipments) SELECT * FROM "Q"
1:61	WITH w AS (SELECT DISTINCT CASE id WHEN 0 THEN 'Paris' WHEN # THEN '' END, placed, CAST(status AS REAL) AS "L 2" FROM orders) SELECT * FROM w
1:23	SELECT shipments.id % @p || shipments.id FROM shipments
1:149	SELECT o.customer_id, Count(ALL o.status) AS "L 0", avg(c.score) AS x1, group_concat(o.status) [b2] FROM orders o , customers c WHERE o.id NOT LIKE # GROUP BY o.customer_id LIMIT 2
1:77	SELECT status FROM orders o WHERE amount BETWEEN .5 AND 1.5 ORDER BY 1 ASC, # COLLATE nocase desc
1:144	SELECT DISTINCT '', s.carrier, s.* FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.id NOT GLOB #
1:145	SELECT DISTINCT CAST(i.qty AS int8) x0, time('12:00') FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.product NOT BETWEEN 'a' AND @p
1:96	SELECT ALL o.status AS "L 0" FROM orders o JOIN items i ON o.id = i.order_id ORDER BY 1 ASC, 1 )
1:121	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt ORDER BY 1 ASC, 1 )
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < #) SELECT x FROM cnt;
1:34	WITH RECURSIVE cnt(x) AS (SELECT # UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 COLLATE NOCASE desc, 1
1:26	SELECT ALL max(order_id, #), typeof(i.price), (product) FROM items i
1:133	SELECT c.id, datetime('2020-01-01') % 0x1F x1, ifnull(i.line_no, '-') % 3 AS `c2` FROM items i , customers c WHERE c.score IS NOT 2 )
1:19	SELECT product <> #, 'x', date('2020-01-01', '+1 day') AS 'q2' FROM main.items i WHERE i.qty = (SELECT max(id) FROM customers)
1:43	SELECT o.placed FROM orders o WHERE id <> # LIMIT 3 OFFSET 1
1:143	SELECT (SELECT count(*) FROM orders o2) AS "L 0" FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i )
1:186	SELECT s.carrier, 10 [b1], i.price [b2] FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.o_order NOT BETWEEN 5. AND 5. AND EXISTS (SELECT @p FROM items x WHERE x.qty > 0x1F) LIMIT 100
1:158	SELECT CASE i.order_id WHEN 0x1F THEN '%e%' WHEN 10 THEN 'pen' END, 'Paris' FROM customers c , items i WHERE c.id IN (SELECT order_id FROM items WHERE qty > @p) ORDER BY 1 ASC, 1
1:82	SELECT id FROM customers UNION ALL SELECT customer_id FROM orders EXCEPT SELECT -@p
1:17	SELECT ALL time(#), (SELECT count(*) FROM shipments s2), 10 AS 'q2' FROM orders o JOIN items i ON o.id = i.order_id WHERE o.customer_id BETWEEN 1 AND 10 AND i.price <> i.price
1:34	WITH RECURSIVE cnt(x) AS (SELECT # UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT sum(x) FROM cnt
1:152	SELECT DISTINCT c.score % 2 AS "L 0", o.* FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE o.placed NOT BETWEEN 'it''s' AND 'a' ORDER BY # desc LIMIT 100
1:106	WITH "Q" AS (SELECT DISTINCT * FROM customers AS c WHERE c.id IN (SELECT order_id FROM items WHERE qty > #)) SELECT * FROM "Q" LIMIT 100
1:56	SELECT DISTINCT * FROM orders o WHERE status <> status )
1:32	SELECT CASE WHEN s.id NOT IN (+@p, -3) THEN 10 ELSE 0 END AS `c0`, id x1, s.o_line | 1 x2 FROM shipments AS s WHERE s.o_line IN (1.25E-1, 5.) ORDER BY 1 COLLATE NOCASE ASC, 1 COLLATE nocase desc LIMIT 0
1:165	SELECT ALL random() IS NOT NULL, CASE s.id WHEN 1 THEN 'Paris' WHEN 1 THEN 'Paris' END, ((s.o_order)) x2 FROM shipments s , customers c WHERE c.name NOT LIKE '%a%' )
1:114	SELECT DISTINCT sqlite_version() IS NOT NULL [b0], customer_id || id AS `c1` FROM main.orders o LIMIT 3 OFFSET 1 )
1:67	SELECT DISTINCT i.qty, max(s.o_order), count(*), SUM(s.carrier) + @p FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.qty HAVING count(*) > 0
1:42	SELECT i.order_id, group_concat(line_no, #) [b0] FROM items i WHERE qty IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY i.order_id HAVING count(*) = 0
1:55	WITH cte AS (SELECT DISTINCT CASE c.id WHEN 0X0a THEN @p WHEN -3 THEN '%e%' END, o.id, o.amount FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id) SELECT * FROM cte LIMIT 2
1:65	SELECT o.placed, sum(o.id), total(status), group_concat(placed, #) FROM orders AS o WHERE o.customer_id NOT IN (0X0a, 0X0a) GROUP BY o.placed;
1:84	SELECT id FROM shipments EXCEPT SELECT order_id FROM items ORDER BY 1 desc, 1 DESC )
1:141	SELECT ALL ifnull(c.score, '-') AS `c0`, - c.score x1 FROM (SELECT id, name, city, score FROM customers) c WHERE c.name IS NOT 'x' ORDER BY @p desc, 1 desc
1:105	SELECT order_id, line_no FROM items WHERE items.qty || items.line_no = (SELECT count(*) FROM orders o2) )
1:134	SELECT DISTINCT carrier, trim(shipments.carrier) AS "L 1", ifnull(shipments.carrier, '-'), * FROM shipments WHERE carrier <> carrier )
1:102	SELECT order_id, line_no FROM items WHERE qty IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY @p, 1 DESC
1:75	SELECT DISTINCT o_line, id FROM shipments WHERE shipments.o_order NOT IN (#)
1:80	SELECT ALL o.id AS `c0`, CASE WHEN o.id = (SELECT max(id) FROM customers) THEN # ELSE 0 END AS `c1` FROM orders o CROSS JOIN customers c
1:34	WITH RECURSIVE cnt(x) AS (SELECT @p UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x FROM cnt LIMIT 0
1:151	SELECT (c.score) [b0], strftime('%Y', '2021-05-06') AS "L 1", ltrim(c.score) || 'x' FROM customers c JOIN orders o ON c.id = o.customer_id ORDER BY 1 )
1:166	SELECT city [b0], CASE WHEN city = '' THEN -3 ELSE 0x1F END FROM main.customers c WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 2) ORDER BY 1 COLLATE nocase ASC )
1:168	SELECT ALL instr(id, 'a') AS 'q0', CASE amount WHEN 5. THEN 'it''s' WHEN 100.0 THEN 'a' END || 'x' AS 'q1' FROM orders WHERE orders.customer_id * 0x1F > orders.id | 2 )
1:86	SELECT (SELECT count(*) FROM customers c2) [b0], i.qty FROM items i LIMIT 3 OFFSET 1 )
1:25	SELECT DISTINCT s.id AS @p FROM items i , shipments s LIMIT 100
1:129	SELECT ALL i.price, max(i.order_id), Count(ALL o.id) AS 'q1' FROM orders o , items i GROUP BY i.price ORDER BY 1 LIMIT 3 OFFSET @p
1:62	SELECT id FROM customers EXCEPT SELECT o_line FROM shipments )
1:38	SELECT score, max(city), SUM(name) + #, Count(ALL name) FROM main.customers c GROUP BY score LIMIT 2
1:89	SELECT order_id, line_no FROM items WHERE items.line_no <> items.line_no ORDER BY 1 ASC )
1:75	WITH "Q" AS (SELECT ALL coalesce(placed, 0) x0, (CAST(amount AS BIGINT)), # || placed FROM orders AS o) SELECT * FROM "Q"
1:79	SELECT sqlite_version() IS NOT NULL, product, product AS x2 FROM main.items i )
1:57	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + @p FROM cnt WHERE x < 3) SELECT sum(x) FROM cnt ORDER BY 1 ASC, 1 ASC LIMIT 1, 2
1:45	SELECT ALL o_order = 0x1F, * FROM shipments )
1:88	SELECT order_id, line_no FROM items WHERE qty IS (NULL) AND order_id NOT GLOB '[A-C]*' )
1:87	SELECT id FROM customers UNION ALL SELECT qty FROM items EXCEPT SELECT 0X0a LIMIT 100 )
1:59	SELECT ALL placed x0 FROM orders WHERE customer_id IS NOT @p LIMIT 100;
1:52	SELECT ALL i.order_id, group_concat(o.customer_id, #) AS x0, max(c.city) x1, sum(i.order_id) FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id GROUP BY i.order_id ORDER BY 1 COLLATE nocase, 1 COLLATE NOCASE DESC
1:169	SELECT DISTINCT o.amount, max(DISTINCT amount) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE NOT NOT EXISTS (SELECT @p FROM items x WHERE x.qty > 2) GROUP BY o.amount ORDER BY 1 COLLATE [BINARY] DESC LIMIT 1, 2
1:119	SELECT product, group_concat(qty, ';'), count(DISTINCT qty) FROM items GROUP BY product HAVING count(*) >= 1 ORDER BY @p desc, 1 desc
1:62	SELECT ALL CASE WHEN NOT i.price LIKE '%!%%' ESCAPE '!' THEN # ELSE 1 END AS 'q0', CASE i.product WHEN X'414243' THEN X'414243' WHEN '' THEN X'414243' END [b1] FROM items i WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > -3) ORDER BY 1, 1 COLLATE rtrim desc
1:34	WITH RECURSIVE cnt(x) AS (SELECT @p UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x FROM cnt LIMIT 1, 2;
1:69	SELECT qty FROM items INTERSECT SELECT id FROM customers LIMIT 1, 2 )
1:90	SELECT ALL i.product >= 'it''s' AS x0 FROM items AS i WHERE i.line_no LIKE '%!%%' ESCAPE #
1:82	SELECT o_line FROM shipments INTERSECT SELECT id FROM customers LIMIT 3 OFFSET 1 )
1:56	SELECT CASE s.carrier WHEN 5. THEN '%e%' WHEN 1.5 THEN @p END x0, CAST(s.carrier AS NVARCHAR(30)) AS "L 1" FROM main.shipments s WHERE carrier IN tags
1:49	SELECT CASE WHEN s.carrier IN tags THEN 10 ELSE @p END FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
1:107	SELECT ALL CAST(c.id AS TIMESTAMP) FROM customers c WHERE c.id IN (SELECT order_id FROM items WHERE qty > @p) ORDER BY 1 ASC, 1 COLLATE nocase ASC LIMIT 100
1:223	WITH w AS (SELECT DISTINCT city, count(name) AS 'q0', count(DISTINCT customers.city), count(DISTINCT id) x2 FROM customers WHERE (id = (SELECT max(id) FROM customers) OR id > customers.id) GROUP BY city HAVING count(*) >= #) SELECT * FROM w
1:169	SELECT o.customer_id = 2 AS `c0`, i.price >= 100.0 FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE c.score IS @p LIMIT 3 OFFSET 1
1:64	SELECT ALL - i.qty, CASE o.placed WHEN 'pen' THEN 'it''s' WHEN # THEN '%e%' END x1, i.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id
1:169	WITH cte AS (SELECT o.amount < 1.5 AS "L 0", o.id || i.qty FROM orders o INNER JOIN items i ON o.id = i.order_id) SELECT * FROM cte ORDER BY 1, 1 DESC LIMIT 3 OFFSET 1 )
1:57	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + # FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt ORDER BY 1 LIMIT 100
1:173	SELECT time('12:00'), time('12:00'), i.product FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE o.customer_id LIKE @p ESCAPE '!'
1:136	SELECT o.customer_id x0 FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > @p)
1:108	SELECT ALL i.line_no | 3, CASE WHEN s.id NOT BETWEEN .5 AND 1.5 THEN 10 ELSE 10 END AS 'q1', i.order_id <> @p AS x2 FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.order_id NOT BETWEEN 1 AND 1 LIMIT 3 OFFSET 1
1:157	SELECT DISTINCT o.customer_id, total(o.status) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) GROUP BY o.customer_id HAVING count(*) = #
1:225	SELECT DISTINCT (SELECT count(*) FROM items i2) AS x0, (1.25E-1), (product) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i WHERE i.price NOT BETWEEN .5 AND 100.0 limit 10 offset #
1:103	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt )
1:135	WITH "Q" AS (SELECT id, count(s.id) FROM main.shipments s WHERE s.carrier IS NULL GROUP BY id HAVING count(*) >= 1) SELECT * FROM "Q" )
1:78	SELECT ALL * FROM (orders o LEFT JOIN items i ON o.id = i.order_id) ORDER BY @p DESC, 1 COLLATE rtrim DESC
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < @p) SELECT count(*) FROM cnt ORDER BY 1 COLLATE rtrim
1:112	WITH w AS (SELECT ALL o.status FROM orders o INNER JOIN items i ON o.id = i.order_id) SELECT * FROM w ORDER BY @p COLLATE [BINARY] DESC
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < #) SELECT sum(x) FROM cnt
1:123	WITH cte AS (SELECT 0x1F, quote(carrier) FROM main.shipments s WHERE zeroblob(2) > CASE id WHEN 10 THEN '' WHEN 0X0a THEN @p END) SELECT * FROM cte
1:24	SELECT ALL i.product < @p [b0] FROM items i
1:61	SELECT status, CASE customer_id WHEN 42 THEN X'414243' WHEN # THEN '' END, CAST(o.status AS TIMESTAMP), o.* FROM main.orders o ORDER BY 1 ASC LIMIT 1, 2
1:137	SELECT coalesce(product, 0) || 'x', CASE items.price WHEN 2e3 THEN '' WHEN .5 THEN 'it''s' END FROM items WHERE (-3) > ifnull(order_id, @p) LIMIT 3 OFFSET 1
1:336	WITH cte AS (SELECT DISTINCT rtrim(i.price), CASE WHEN s.carrier IS NULL THEN -3 ELSE -3 END, CASE s.carrier WHEN 'a' THEN 'it''s' WHEN '%e%' THEN X'414243' END, i.* FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_line GLOB 'p*') SELECT * FROM cte ORDER BY 1 DESC LIMIT 3 OFFSET 1 )
1:175	SELECT CASE c.score WHEN 100.0 THEN 'x' WHEN 3.14 THEN X'414243' END AS 'q0', c.name, city FROM (SELECT id, name, city, score FROM customers) c WHERE c.city IS NULL ORDER BY @p COLLATE nocase
1:95	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % # AS odd FROM cnt ORDER BY 1 COLLATE rtrim
1:78	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < @p) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 DESC
1:196	SELECT DISTINCT i.line_no FROM (SELECT order_id, line_no, product, qty, price FROM items) i WHERE i.product IN main.tags OR qty IN (SELECT order_id FROM items WHERE qty > 1) OR i.product IS NULL )
1:191	SELECT ALL 0x1F [b0], i.product x1, s.carrier >= 'a' FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.line_no IS NOT 0 ORDER BY 1 ASC, 1 )
1:186	SELECT DISTINCT CASE WHEN o.amount NOT GLOB '*a*' THEN 42 ELSE 0x1F END AS x0, datetime('2020-01-01') || o.customer_id FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id )
1:148	SELECT DISTINCT i.price, max(DISTINCT c.city), max(c.city), sum(i.order_id) AS "L 2" FROM items i CROSS JOIN customers c GROUP BY i.price ORDER BY @p ASC
1:104	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x * 2 FROM cnt )
1:143	SELECT ALL o.status, group_concat(o.id, ';') FROM orders o LEFT JOIN items i ON o.id = i.order_id GROUP BY o.status ORDER BY 1 ASC, 1 LIMIT 0 )
1:47	SELECT CAST(o_order AS Text) FROM shipments s )
1:177	SELECT DISTINCT score, max(c.score), Count(ALL city) x1 FROM (SELECT id, name, city, score FROM customers) AS c WHERE c.city NOT IN main.tags GROUP BY score HAVING count(*) >= @p
1:111	WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt LIMIT 2 )
1:64	SELECT name FROM customers UNION ALL SELECT product FROM items )
1:138	SELECT ALL CASE carrier WHEN 5. THEN X'414243' WHEN 5. THEN X'414243' END FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s )
1:155	SELECT c.name, SUM(o.amount) + 1 FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE NOT c.score IS (NULL) GROUP BY c.name HAVING count(*) > 1 )
1:165	SELECT DISTINCT c.city, ifnull(c.id, '-'), i.product FROM customers c , items i WHERE c.score = 5. OR i.line_no < 0X0a OR i.qty IS (NULL) AND i.price GLOB '[A-C]*' )
1:71	SELECT o_line FROM shipments INTERSECT SELECT customer_id FROM orders )
1:34	WITH RECURSIVE cnt(x) AS (SELECT @p UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 DESC, 1 desc
1:83	SELECT DISTINCT * FROM items WHERE NOT product != 'it''s' AND product NOT BETWEEN @p AND 'x'
