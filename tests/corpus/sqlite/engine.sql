SELECT 1
SELECT 1 LIMIT 5 OFFSET 10
SELECT 1 LIMIT 10, 5
SELECT 1 LIMIT 5
SELECT * FROM (SELECT 1) s
SELECT Name, NAME FROM Customers
WITH RECURSIVE c(n) AS (SELECT 1) SELECT n FROM c
WITH c('x') AS (SELECT 1) SELECT 1
WITH a AS (SELECT 1), b(x, y) AS (SELECT 1, 2) SELECT * FROM a, b
SELECT (WITH w AS (SELECT 1) SELECT * FROM w)
SELECT char(65), Char(72, 105)
SELECT id FROM flags WHERE b
SELECT id FROM flags WHERE NOT b
SELECT id FROM flags WHERE b AND c > 1
SELECT id FROM flags WHERE b OR NOT c
SELECT id FROM flags WHERE NOT abs(b)
SELECT f.id FROM flags f, customers c WHERE f.id = c.id AND NOT coalesce(f.b, c.score)
SELECT lower(name) AS name, count(*) FROM flags GROUP BY name
SELECT lower(name) AS name FROM flags ORDER BY name, id
SELECT b AS c, count(*) FROM flags GROUP BY c
SELECT b AS c FROM flags ORDER BY c, id
SELECT id, 1 AS c FROM flags GROUP BY c
SELECT id, 1 AS c FROM flags ORDER BY c, id
SELECT id, 1 AS k FROM flags GROUP BY k
SELECT count(*), 'x' AS k FROM flags GROUP BY k
SELECT lower(name) AS lname, count(*) FROM flags GROUP BY lname
SELECT id FROM flags WHERE EXISTS (SELECT 1 FROM tags WHERE tag = flags.name) OR NOT c
SELECT count(*) FROM flags WHERE id > 10 GROUP BY 'x'
SELECT c, count(*) FROM flags GROUP BY 'x', c
SELECT count(*) FROM flags GROUP BY 1 + 0
SELECT name FROM flags GROUP BY 1 + 0
SELECT name FROM flags ORDER BY name COLLATE nocase, name
SELECT name FROM flags ORDER BY name COLLATE nocase DESC, name DESC, id
SELECT a, b FROM (SELECT name AS a, id AS b FROM flags) d UNION ALL SELECT tag, 0 FROM tags ORDER BY a DESC, a, b
SELECT 1 UNION SELECT 1 UNION ALL SELECT 1
SELECT 1 UNION ALL SELECT 1 UNION SELECT 1
SELECT c.name, o.id, i.line_no FROM customers c INNER JOIN orders o ON c.id = o.customer_id AND c.score > 3 RIGHT JOIN items i ON o.id = i.order_id
SELECT c.name, o.id, i.line_no FROM customers c LEFT JOIN orders o ON c.id = o.customer_id RIGHT JOIN items i ON o.id = i.order_id AND o.amount > 100
SELECT c.name, o.id, i.product FROM customers c RIGHT JOIN orders o ON c.id = o.customer_id INNER JOIN items i ON o.id = i.order_id
SELECT c.name, o.id, i.product, s.carrier FROM customers c INNER JOIN orders o ON c.id = o.customer_id RIGHT JOIN items i ON o.id = i.order_id AND o.amount > 100 LEFT JOIN shipments s ON s.o_order = i.order_id AND s.o_line = i.line_no
SELECT o.id, i.product, t.tag, c.name FROM orders o INNER JOIN items i ON o.id = i.order_id LEFT JOIN customers c ON c.id = o.customer_id RIGHT JOIN tags t ON t.tag = i.product
SELECT o.id, i.product, t.tag FROM orders o RIGHT JOIN items i ON o.id = i.order_id AND o.status = 'open' RIGHT JOIN tags t ON t.tag = i.product
SELECT c.name, o.id, i.line_no FROM customers c INNER JOIN orders o ON c.id = o.customer_id FULL JOIN items i ON o.id = i.order_id AND o.amount > 100
SELECT c.name, o.id, i.line_no, s.carrier FROM customers c FULL JOIN orders o ON c.id = o.customer_id INNER JOIN items i ON o.id = i.order_id RIGHT JOIN shipments s ON s.o_order = i.order_id AND s.o_line = i.line_no
SELECT 2, customer_id, id FROM orders ORDER BY 2 DESC, 3
SELECT 'x', id FROM customers ORDER BY 1, 2
SELECT id, name FROM customers UNION SELECT id, city FROM customers ORDER BY 2, 1
SELECT i.product, max(DISTINCT i.order_id) FROM items i GROUP BY i.product HAVING count(*) >= 0 ORDER BY 1 ASC, 1 COLLATE rtrim DESC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT sum(x) FROM cnt
SELECT s.id, max(i.product), count(*), count(*) x2 FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) GROUP BY s.id HAVING count(*) = 0
SELECT id FROM customers union all SELECT customer_id FROM orders LIMIT 100
SELECT carrier FROM shipments UNION SELECT status FROM orders
SELECT DISTINCT substr(i.qty, 1, 2), i.product [b1] FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE NOT i.price IS NOT NULL
SELECT DISTINCT i.order_id, min(s.carrier) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price NOT IN (3.14, 5.) GROUP BY i.order_id
SELECT (SELECT count(*) FROM orders o2) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
WITH w AS (SELECT CASE s.o_order WHEN 10 THEN X'414243' WHEN 0x1F THEN 'a' END, s.o_line FROM main.shipments s WHERE carrier = 'x' AND 0X0a = id) SELECT * FROM w LIMIT 1, 2
WITH "Q" AS (SELECT ALL CASE c.id WHEN 0X0a THEN 'a' WHEN 0x1F THEN 'Paris' END AS `c0`, - o.amount FROM (customers c INNER JOIN orders o ON c.id = o.customer_id)) SELECT * FROM "Q"
SELECT ALL CAST(s.carrier AS INTEGER), 0X0a + 1 * 2 AS 'q1' FROM shipments s WHERE s.o_line LIKE '%!%%' ESCAPE '!'
SELECT s.carrier, s.id <> 2e3 FROM shipments s , orders o WHERE s.o_line IS NOT NULL
SELECT id, o_order FROM shipments WHERE shipments.id BETWEEN 1 AND 10
SELECT DISTINCT items.product FROM items WHERE items.price GLOB '[A-C]*'
SELECT ALL round(product), julianday('2020-01-01') FROM items i WHERE i.price NOT BETWEEN 1.5 AND 1.25E-1
SELECT amount [b0], CASE WHEN X'414243' = 'x' THEN 10 ELSE 1 END, amount FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE o.customer_id = (SELECT max(id) FROM customers);
SELECT s.carrier, quote(i.line_no) + 3 AS 'q1', i.* FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE CASE WHEN s.carrier IN main.tags THEN 10 ELSE 10 END = CASE i.product WHEN 'a' THEN 'pen' WHEN '' THEN X'414243' END ORDER BY 1 desc, 1 DESC
SELECT o.status, SUM(s.carrier) + 1 [b0], total(s.o_line), total(i.line_no) AS `c2` FROM orders o LEFT JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.id = (SELECT max(id) FROM customers) GROUP BY o.status LIMIT 0
SELECT s.carrier AS x0, ~ s.o_order, s.* FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line limit 10 offset 0
SELECT order_id, line_no FROM items WHERE NOT product NOTNULL
SELECT s.carrier, substr(o.id, 1, 2), round(s.id, 1) FROM shipments s , orders o WHERE s.id BETWEEN 2e3 AND 5. ORDER BY 1 DESC, 1 ASC
SELECT ALL id = -3 AS 'q0' FROM (SELECT id, name, city, score FROM customers) c LIMIT 1, 2
SELECT CAST(o.placed AS CHARACTER VARYING(20)) || '-' x0 FROM main.orders o LIMIT 100;
SELECT * FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE CAST(s.o_order AS BLOB) > CASE i.qty WHEN 0x1F THEN 'x' WHEN 42 THEN 'pen' END ORDER BY 1 COLLATE NOCASE desc
SELECT city, max(DISTINCT c.name) x0 FROM (SELECT id, name, city, score FROM customers) c GROUP BY city
SELECT (c.city), name AS "L 1" FROM customers AS c
SELECT ALL CAST(items.product AS Text) AS "L 0", CASE items.line_no WHEN +7 THEN '' WHEN +7 THEN '%e%' END FROM items limit 10 offset 0
SELECT product FROM items EXCEPT SELECT city FROM customers UNION SELECT 'a' ORDER BY 1 COLLATE NOCASE;
WITH "Q" AS (SELECT s.carrier, group_concat(i.product), group_concat(s.o_line) FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.carrier) SELECT * FROM "Q" ORDER BY 1 DESC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x FROM cnt LIMIT 0
SELECT CAST(s.carrier AS FLOAT) AS 'q0' FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.order_id ISNULL
SELECT DISTINCT s.o_line, total(carrier) FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE carrier BETWEEN 'pen' AND '' GROUP BY s.o_line ORDER BY 1, 1 desc
SELECT CASE s.o_order WHEN 0x1F THEN 'Paris' WHEN 2 THEN 'a' END AS x0, abs(carrier) AS 'q1' FROM shipments AS s WHERE s.o_order = (SELECT max(id) FROM customers)
SELECT id, customer_id FROM orders WHERE orders.amount NOT BETWEEN 5. AND 1.5 OR placed NOT LIKE 'p%' AND orders.customer_id > id OR orders.id = (SELECT max(id) FROM customers)
SELECT DISTINCT time('12:00'), o.amount, i.product AS `c2` FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.amount > 3.14 ORDER BY 1, 1
SELECT order_id, line_no FROM items WHERE (price IS (NULL) OR product LIKE '%a%') LIMIT 0
WITH w AS (SELECT time('12:00'), CASE c.city WHEN '' THEN 'it''s' WHEN 'a' THEN '%e%' END, CAST(o.id AS my_type) FROM customers c JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id) SELECT * FROM w ORDER BY 1 ASC
WITH w AS (SELECT (SELECT count(*) FROM items i2) FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (s.o_line) BETWEEN 1 AND 10 AND NOT s.carrier IN tags) SELECT * FROM w LIMIT 1, 2
WITH w AS (SELECT min(o.status, 2), CAST(i.price AS BLOB) x1, i.price AS "L 2", i.* FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE o.placed IN tags) SELECT * FROM w
SELECT (SELECT count(*) FROM customers c2), CAST(c.city AS DATE) FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE c.score IS NOT NULL
SELECT id, o_order FROM shipments WHERE shipments.o_line IS NOT 2
SELECT ALL CAST(c.city AS NUMERIC(10, 2)) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id)
SELECT DISTINCT o.id x0, length(o.status) FROM orders AS o WHERE customer_id = (SELECT max(id) FROM customers)
SELECT strftime('%Y', '2021-05-06') AS "L 0", CASE WHEN s.id <> s.id THEN 0 ELSE 0X0a END FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) AS s WHERE CAST(s.id AS SMALLINT) BETWEEN 1 AND 10 AND s.o_line IS NOT 3.14 ORDER BY 1 COLLATE rtrim ASC LIMIT 100
SELECT DISTINCT city FROM main.customers c ORDER BY 1 desc limit 10 offset 0
WITH w AS (SELECT ALL c.id FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id) SELECT * FROM w
SELECT c.name, SUM(c.city) + 1 AS `c0` FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) GROUP BY c.name HAVING count(*) >= 0 ORDER BY 1 ASC, 1 ASC
SELECT s.carrier, i.price = 100.0 [b1] FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (s.id LIKE '%!%%' ESCAPE '!' AND s.o_line > i.qty OR s.carrier GLOB '*a*') ORDER BY 1 desc, 1 ASC LIMIT 2
WITH "Q" AS (SELECT ALL CASE WHEN o.amount IS NOT 2e3 THEN 1 ELSE +7 END AS 'q0', c.score AS x1 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id) SELECT * FROM "Q" ORDER BY 1, 1 ASC
SELECT ALL CASE WHEN score NOT GLOB '*a*' THEN 42 ELSE 10 END FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE score <> score LIMIT 2
SELECT ALL rtrim(shipments.id), carrier AS 'q1' FROM shipments WHERE o_line = (SELECT max(id) FROM customers)
SELECT id, name FROM customers WHERE id IN (SELECT order_id FROM items WHERE qty > 1)
SELECT c.id AS 'q0', CAST(id AS INT) AS 'q1' FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c ORDER BY 1
SELECT ALL datetime('2020-01-01') AS x0, o.status AS `c1`, o.amount AS "L 2" FROM orders o WHERE customer_id = (SELECT max(id) FROM customers) OR o.customer_id = (SELECT max(id) FROM customers) OR o.id IS NOT NULL
WITH w AS (SELECT Lower(shipments.carrier), (carrier) FROM shipments WHERE ((carrier NOT IN main.tags OR shipments.o_line IS NOT NULL) OR carrier NOT IN main.tags OR id IN (.5, .5) OR shipments.o_line NOT BETWEEN 5. AND 1.5)) SELECT * FROM w
SELECT DISTINCT c.score || s.id x0 FROM customers c , shipments s WHERE s.carrier NOTNULL
SELECT id, name FROM customers WHERE customers.city NOT IN ('it''s', 'a') ORDER BY 1 ASC, 1 COLLATE "binary" ASC limit 10 offset 0
SELECT DISTINCT quote(o_line) FROM shipments s WHERE o_order BETWEEN 1 AND 10 AND s.o_line IS NOT 2
SELECT qty, min(i.order_id) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) AS i WHERE i.qty = (SELECT max(id) FROM customers) OR NOT product = 'a' OR qty > qty OR order_id > 2 OR i.product < X'414243' GROUP BY qty ORDER BY 1 desc, 1 DESC
SELECT ((i.order_id)) FROM items i , shipments s WHERE i.order_id BETWEEN 2 AND 1 ORDER BY 1, 1 COLLATE NOCASE desc LIMIT 0
SELECT order_id, line_no FROM items WHERE product IN main.tags ORDER BY 1 ASC, 1 ASC
SELECT carrier FROM shipments EXCEPT SELECT status FROM orders ORDER BY 1
SELECT DISTINCT i.product, s.carrier = 'x', i.product AS "L 2" FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product > 'a'
SELECT ALL o.customer_id, max(o.customer_id) AS x0, Count(ALL i.price), group_concat(o.id) AS 'q2' FROM orders o JOIN items i ON o.id = i.order_id WHERE i.line_no IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY o.customer_id limit 10 offset 0
WITH cte AS (SELECT hex(order_id) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) AS i WHERE product NOT IN tags AND i.price GLOB '*a*') SELECT * FROM cte
SELECT ALL round(amount), o.id FROM orders AS o
SELECT s.o_line, max(o.status) FROM shipments s CROSS JOIN orders o GROUP BY s.o_line HAVING count(*) >= 0
SELECT ALL CASE WHEN c.id = (SELECT max(id) FROM customers) THEN 1 ELSE 0X0a END AS x0 FROM customers c WHERE char(72, 105) BETWEEN 1 AND 10 AND 0X0a BETWEEN 1 AND 10 AND id > c.id
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x FROM cnt
SELECT o.amount FROM orders o WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > +7)
SELECT id = 10 FROM customers LIMIT 3 OFFSET 1
SELECT ALL s.o_order, s.* FROM (SELECT id, o_order, o_line, carrier FROM shipments) s ORDER BY 1 desc, 1
SELECT DISTINCT min(o.id, 2), c.city, o.amount FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE o.id NOT GLOB '[A-C]*' ORDER BY 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt
SELECT city, group_concat(c.id), Count(ALL c.score) [b1], SUM(c.name) + 1 FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE c.id < 10 BETWEEN 1 AND 10 AND c.score IS NULL GROUP BY city LIMIT 3 OFFSET 1
SELECT s.o_line, count(i.qty), max(i.price), count(*) FROM (items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (i.product IS NOT 'pen' OR i.price BETWEEN 5. AND 3.14) GROUP BY s.o_line HAVING count(*) = 2 LIMIT 1, 2
SELECT DISTINCT c.city x0, c.score, CASE c.score WHEN 100.0 THEN 'a' WHEN .5 THEN 'pen' END FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE 1 BETWEEN 1 AND 10 AND EXISTS (SELECT 1 FROM items x WHERE x.qty > 2) ORDER BY 1 DESC LIMIT 1, 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt ORDER BY 1 COLLATE rtrim desc, 1 desc LIMIT 100
SELECT DISTINCT hex(carrier) AS 'q0', s.o_line FROM main.shipments s WHERE s.carrier <> s.carrier
SELECT DISTINCT id, count(*) [b0] FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) s GROUP BY id
SELECT CAST(i.product AS SMALLINT) AS x0, o.amount FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id NOT IN (0, 0X0a, +7)
SELECT DISTINCT c.name x0 FROM (customers c JOIN orders o ON c.id = o.customer_id) ORDER BY 1 ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1
SELECT DISTINCT product AS "L 0" FROM items i WHERE price NOT LIKE '%a%' OR i.order_id = (SELECT max(id) FROM customers) OR i.price IS NOT 2
SELECT city FROM customers UNION ALL SELECT carrier FROM shipments UNION SELECT X'414243'
SELECT DISTINCT +7 [b0], coalesce(s.id, 0) x1 FROM shipments AS s WHERE carrier LIKE '%!%%' ESCAPE '!' ORDER BY 1 COLLATE [BINARY] DESC, 1
SELECT max(id, 1) FROM orders WHERE orders.amount BETWEEN 1.25E-1 AND 2e3
SELECT DISTINCT CAST(o.customer_id AS BIGINT) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE customer_id NOT IN (10, 42, 0)
SELECT DISTINCT city, ~ id + 7, c.city AS `c2` FROM customers AS c ORDER BY 1 DESC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 COLLATE NOCASE ASC LIMIT 3 OFFSET 1
SELECT i.price, time('12:00') [b1], s.o_line & 2 FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE (i.order_id) BETWEEN 1 AND 10 AND i.product NOT IN tags LIMIT 0
SELECT placed, max(status) FROM main.orders o WHERE o.amount IS 'pen' GROUP BY placed
SELECT DISTINCT - c.id, - c.score AS x1 FROM customers c ORDER BY 1 DESC
SELECT ALL CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 42) THEN 0 ELSE 10 END FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.line_no = (s.o_order) ORDER BY 1 DESC, 1 ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt ORDER BY 1, 1 desc
SELECT ALL city, max(DISTINCT customers.name) AS 'q0', min(customers.id) AS "L 1", min(city) FROM customers GROUP BY city HAVING count(*) > 1 LIMIT 2
SELECT ALL CAST(i.product AS NVARCHAR(30)) [b0], i.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE o.id = 42 OR o.amount NOT IN (5.) OR o.placed <= 'a' OR i.product LIKE '%a%' OR i.price NOT IN (100.0) ORDER BY 1 COLLATE "binary"
SELECT amount % 0X0a, amount AS "L 1", CAST(o.amount AS NVARCHAR(30)) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o LIMIT 0
SELECT o_line FROM shipments UNION SELECT id FROM customers EXCEPT SELECT 0 ORDER BY 1 COLLATE nocase desc
SELECT ALL X'414243', o.amount || o.amount [b1], i.* FROM (orders o JOIN items i ON o.id = i.order_id) WHERE i.order_id NOT BETWEEN 0x1F AND -3 ORDER BY 1 COLLATE "binary" desc
SELECT DISTINCT * FROM items LIMIT 0
WITH cte AS (SELECT CAST(i.product AS DOUBLE PRECISION), (o.status || 'x'), CAST(i.order_id AS TIMESTAMP) AS x2 FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.qty << 2 > 2 * 7) SELECT * FROM cte limit 10 offset 0
SELECT carrier FROM shipments UNION SELECT city FROM customers
SELECT orders.status, SUM(orders.customer_id) + 1, avg(id) AS x1 FROM orders GROUP BY orders.status ORDER BY 1 DESC
SELECT name FROM customers UNION ALL SELECT product FROM items ORDER BY 1 COLLATE NOCASE ASC
SELECT qty FROM items INTERSECT SELECT id FROM shipments ORDER BY 1
SELECT DISTINCT c.id x0, CASE WHEN score <= 5. THEN 0X0a ELSE 2 END FROM customers c
SELECT ALL (i.order_id), s.id << 3, s.id FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line LIMIT 1, 2
WITH cte AS (SELECT DISTINCT i.product x0, s.carrier AS `c1` FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM cte
SELECT product || i.product FROM main.items i WHERE (qty IN (SELECT order_id FROM items WHERE qty > 1) OR order_id ISNULL)
SELECT order_id FROM items UNION SELECT id FROM customers
SELECT line_no FROM items EXCEPT SELECT customer_id FROM orders
SELECT (amount) x0, CAST(customer_id AS NVARCHAR(30)) AS `c1` FROM orders o ORDER BY 1 DESC, 1 COLLATE nocase desc
SELECT id FROM customers EXCEPT SELECT qty FROM items
SELECT ALL o.status, CAST(o.placed AS BOOLEAN), typeof(c.score) || '-' AS x2 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id
WITH cte AS (SELECT s.o_line, Count(ALL s.o_order) AS "L 0", max(i.price), max(DISTINCT i.product) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.o_line) SELECT * FROM cte ORDER BY 1, 1 LIMIT 1, 2
SELECT customer_id = 0, CASE WHEN status IS NOT NULL THEN 1 ELSE 0 END, amount % 2 AS 'q2' FROM main.orders o WHERE o.amount BETWEEN 5. AND 2e3
SELECT name FROM customers union all SELECT status FROM orders
SELECT CAST(score AS REAL) FROM main.customers c ORDER BY 1
SELECT DISTINCT (CAST(c.city AS BOOLEAN)), c.* FROM main.customers c WHERE c.name IS NOT 2
SELECT ALL i.order_id, min(i.product) FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.amount IS 'pen' GROUP BY i.order_id HAVING count(*) >= 1 ORDER BY 1 COLLATE NOCASE DESC, 1 desc
SELECT id, o_order FROM shipments WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0X0a) OR o_order IN (1.25E-1) OR shipments.o_order IN (SELECT order_id FROM items WHERE qty > 1) LIMIT 1, 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x FROM cnt
SELECT city FROM customers EXCEPT SELECT product FROM items ORDER BY 1
SELECT id FROM orders INTERSECT SELECT o_order FROM shipments
SELECT id, name FROM customers WHERE id = (SELECT max(id) FROM customers)
SELECT id FROM customers UNION ALL SELECT order_id FROM items LIMIT 3 OFFSET 1
SELECT DISTINCT CASE WHEN o.placed ISNULL THEN 0 ELSE 0x1F END [b0] FROM customers c LEFT JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id
SELECT orders.status, CAST(status AS BOOLEAN) FROM orders WHERE amount BETWEEN 3.14 AND 5. LIMIT 100
SELECT ALL o.customer_id, max(DISTINCT i.line_no), sum(o.placed) AS `c1` FROM (orders o JOIN items i ON o.id = i.order_id) WHERE i.order_id = (SELECT max(id) FROM customers) GROUP BY o.customer_id HAVING count(*) = 1
SELECT + o.id, round(s.o_line) FROM orders o CROSS JOIN shipments s WHERE (0X0a > s.o_order OR o.id = o.customer_id)
SELECT ALL i.price x0 FROM (orders o LEFT JOIN items i ON o.id = i.order_id) ORDER BY 1 COLLATE "binary", 1 COLLATE NOCASE DESC
WITH w AS (SELECT 2 % 10 FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) s) SELECT * FROM w limit 10 offset 0
SELECT id, customer_id FROM orders WHERE placed IS NOT NULL ORDER BY 1 ASC, 1 limit 10 offset 0
SELECT DISTINCT orders.amount, CASE placed WHEN 'x' THEN 'Paris' WHEN '' THEN 'it''s' END [b1], (SELECT count(*) FROM shipments s2) x2 FROM orders LIMIT 100
SELECT id, customer_id FROM orders WHERE NOT (orders.placed GLOB '*a*' OR orders.placed NOT IN main.tags)
SELECT ((s.o_line)), ((X'414243')) AS "L 1" FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product NOT IN ('', '')
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt LIMIT 0
SELECT ALL i.price, group_concat(i.price, ';') FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i WHERE (-3) > order_id >> 1 GROUP BY i.price
SELECT i.product, -3 * 3, CASE WHEN i.product <= 'x' THEN +7 ELSE 2 END, i.* FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE i.product IN ('pen', X'414243')
SELECT id FROM customers EXCEPT SELECT customer_id FROM orders UNION SELECT 0 ORDER BY 1 COLLATE nocase ASC;
WITH cte AS (SELECT CAST(i.line_no AS SMALLINT) AS 'q0', price, hex(i.product) FROM main.items i) SELECT * FROM cte
SELECT ALL s.o_order || carrier - 0 x0, (SELECT count(*) FROM shipments s2), o_line FROM shipments s WHERE id GLOB '*a*'
WITH "Q" AS (SELECT ALL CASE c.id WHEN -3 THEN 'it''s' WHEN 2 THEN X'414243' END, 'Paris' AS `c1`, c.id - 2 AS x2 FROM main.customers c) SELECT * FROM "Q"
SELECT (SELECT count(*) FROM shipments s2) FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price IN (1.5)
WITH cte AS (SELECT ALL s.carrier, max(DISTINCT s.carrier), count(s.carrier), SUM(i.price) + 1 AS x2 FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.carrier HAVING count(*) > 2) SELECT * FROM cte
SELECT id FROM customers UNION SELECT qty FROM items
SELECT CAST(s.carrier AS TEXT), s.carrier FROM orders o , shipments s LIMIT 1, 2
SELECT DISTINCT CASE id WHEN -3 THEN 'a' WHEN 0X0a THEN 'Paris' END AS 'q0' FROM (SELECT id, name, city, score FROM customers) AS c
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 ASC, 1 DESC limit 10 offset 0
SELECT - o_line FROM shipments s ORDER BY 1 DESC
SELECT product FROM items UNION SELECT placed FROM orders ORDER BY 1 DESC, 1 DESC LIMIT 2
SELECT * FROM orders o JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT c.city, avg(c.city) [b0], SUM(c.name) + 1 FROM customers AS c WHERE score < 1.25E-1 GROUP BY c.city HAVING count(*) >= 0 ORDER BY 1 ASC, 1 COLLATE NOCASE desc
WITH cte AS (SELECT o.customer_id, (o.amount) - 0X0a AS `c1` FROM orders o JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM cte
WITH "Q" AS (SELECT DISTINCT o_order || 'x' [b0], CASE WHEN carrier <> carrier THEN +7 ELSE -3 END AS "L 1", s.carrier FROM main.shipments s WHERE o_line NOTNULL) SELECT * FROM "Q" LIMIT 100
SELECT datetime('2020-01-01'), ~ i.price FROM shipments s CROSS JOIN items i WHERE i.qty <> i.qty LIMIT 1, 2
SELECT ALL o.status, CASE WHEN c.id IN (1, 2, 42) THEN -3 ELSE 0x1F END x1 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE c.city LIKE '%!%%' ESCAPE '!';
SELECT qty FROM items union all SELECT id FROM shipments EXCEPT SELECT 0x1F
SELECT upper(items.price), CASE WHEN NOT items.line_no < 1 THEN 0X0a ELSE 42 END AS 'q1', * FROM items WHERE price IN (.5, 1.5) ORDER BY 1 DESC, 1 DESC
SELECT id, o_order FROM shipments WHERE shipments.carrier NOT IN tags LIMIT 2
SELECT ALL s.id [b0], CASE WHEN id IN (100.0, .5, 1.25E-1) THEN 10 ELSE 10 END, CAST(s.carrier AS FLOAT) [b2] FROM shipments AS s WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0X0a) ORDER BY 1 COLLATE rtrim ASC, 1 COLLATE [BINARY]
WITH "Q" AS (SELECT 5. AS 'q0' FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM "Q" ORDER BY 1 ASC
SELECT ALL max(c.score, 1), (o.customer_id | 1), o.amount < 1.25E-1, c.* FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE NOT (o.placed IN main.tags OR c.name GLOB '*a*') LIMIT 2
SELECT DISTINCT c.id, 'it''s' AS `c1` FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) ORDER BY 1 COLLATE nocase DESC, 1 COLLATE NOCASE
WITH w AS (SELECT ALL c.name AS `c0` FROM shipments s , customers c) SELECT * FROM w LIMIT 1, 2
SELECT order_id, line_no FROM items WHERE order_id LIKE 'p%'
SELECT ALL o.amount, (CAST(o.customer_id AS VARCHAR(10))) AS `c1` FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.placed NOT IN tags AND NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 1)
SELECT ALL o.customer_id || 'x', CASE i.price WHEN 5. THEN 'it''s' WHEN 1.5 THEN 'it''s' END, i.order_id, s.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0) OR i.qty = (SELECT max(id) FROM customers) OR o.customer_id IS NOT NULL LIMIT 3 OFFSET 1
SELECT ALL o.status <> 'Paris', o.status AS `c1` FROM orders o INNER JOIN items i ON o.id = i.order_id LIMIT 100
SELECT DISTINCT CASE WHEN o.id IN (SELECT order_id FROM items WHERE qty > 1) THEN 42 ELSE 42 END, CASE WHEN i.product LIKE '%!%%' ESCAPE '!' THEN 10 ELSE +7 END AS "L 1" FROM (orders o INNER JOIN items i ON o.id = i.order_id)
WITH "Q" AS (SELECT - c.score * 2 x0, o.amount FROM customers c LEFT JOIN orders o ON c.id = o.customer_id) SELECT * FROM "Q"
WITH cte AS (SELECT ALL 10, s.* FROM shipments AS s WHERE s.o_order GLOB 'p*') SELECT * FROM cte ORDER BY 1 COLLATE [BINARY] desc, 1 LIMIT 0
SELECT * FROM customers AS c WHERE id NOT BETWEEN 1 AND 42
SELECT DISTINCT (CASE WHEN o.status IS NULL THEN 10 ELSE 2 END), CASE o.id WHEN 2 THEN '%e%' WHEN 2 THEN 'it''s' END x1, CASE amount WHEN .5 THEN 'pen' WHEN 1.5 THEN X'414243' END AS 'q2' FROM orders AS o LIMIT 2
SELECT c.name, count(o.status), max(DISTINCT o.placed) AS "L 1", group_concat(c.id) x2 FROM customers c JOIN orders o ON c.id = o.customer_id WHERE o.customer_id IS NOT NULL GROUP BY c.name HAVING count(*) >= 0 ORDER BY 1 COLLATE NOCASE DESC, 1 ASC
SELECT name FROM customers UNION SELECT status FROM orders ORDER BY 1 desc
SELECT + score, hex(c.score) [b1] FROM customers AS c ORDER BY 1 limit 10 offset 0
SELECT order_id, line_no FROM items WHERE qty IS NOT 0X0a
SELECT .5, date('2020-01-01', '+1 day') [b1] FROM (SELECT id, name, city, score FROM customers) AS c WHERE score NOT LIKE '%a%' OR (name NOT IN tags OR name IS 'pen') OR score NOTNULL ORDER BY 1 desc, 1 DESC
SELECT name FROM customers EXCEPT SELECT carrier FROM shipments
SELECT carrier, count(*) AS "L 0", max(id) x1 FROM shipments s WHERE (s.carrier LIKE '%!%%' ESCAPE '!' OR o_line IN (100.0, 5., 2e3) OR o_order LIKE '%!%%' ESCAPE '!' OR carrier <= .5) GROUP BY carrier HAVING count(*) >= 2
SELECT DISTINCT items.order_id, product, CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 10) THEN 0X0a ELSE 1 END AS 'q2' FROM items ORDER BY 1 COLLATE "binary"
SELECT ALL i.qty, group_concat(i.line_no) FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id > s.o_line GROUP BY i.qty HAVING count(*) > 2
SELECT + line_no, CASE WHEN i.order_id NOT LIKE '_e%' THEN -3 ELSE 0 END, i.order_id AS `c2` FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i WHERE price IN (1.5, 5.) LIMIT 1, 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt
SELECT o.amount, group_concat(o.id, ';'), group_concat(amount, ';'), count(*) FROM main.orders o GROUP BY o.amount HAVING count(*) >= 1
SELECT DISTINCT char(72, 105) x0, X'414243', amount x2 FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE customer_id IS NOT 2
SELECT id, customer_id FROM orders WHERE orders.placed NOT IN tags
SELECT char(72, 105), CASE c.score WHEN 2e3 THEN '' WHEN 1.25E-1 THEN '' END || 'x', CASE WHEN id IN (SELECT order_id FROM items WHERE qty > 1) THEN +7 ELSE -3 END x2 FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE + id BETWEEN 1 AND 10 AND c.name NOT IN ('x', 'Paris')
SELECT - i.price, CASE WHEN price LIKE '%!%%' ESCAPE '!' THEN 0X0a ELSE 1 END FROM main.items i ORDER BY 1 LIMIT 100
SELECT order_id, line_no FROM items WHERE items.order_id = (SELECT max(id) FROM customers) ORDER BY 1 COLLATE NOCASE desc, 1 COLLATE NOCASE
SELECT id, customer_id FROM orders WHERE customer_id ISNULL ORDER BY 1, 1 DESC LIMIT 3 OFFSET 1
WITH "Q" AS (SELECT 10 x0, (SELECT count(*) FROM shipments s2) / 3, i.qty FROM items i WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > +7) AND price IS (NULL)) SELECT * FROM "Q" LIMIT 3 OFFSET 1
SELECT id FROM orders INTERSECT SELECT order_id FROM items ORDER BY 1 ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt LIMIT 3 OFFSET 1
SELECT ALL qty, total(line_no), max(DISTINCT i.qty) x1 FROM items i GROUP BY qty ORDER BY 1 desc, 1 COLLATE rtrim desc LIMIT 1, 2
SELECT ~ line_no AS 'q0', (i.price = 100.0), zeroblob(2) FROM main.items i ORDER BY 1 COLLATE NOCASE desc, 1 DESC LIMIT 3 OFFSET 1
SELECT DISTINCT name, c.city <> X'414243' AS x1, id < 42 AS 'q2' FROM customers AS c ORDER BY 1 DESC, 1 COLLATE nocase
SELECT items.product AS `c0` FROM items LIMIT 1, 2
SELECT ALL orders.placed, total(orders.amount), Count(ALL orders.placed) AS 'q1' FROM orders GROUP BY orders.placed HAVING count(*) = 2
SELECT i.price, group_concat(o.amount, ';'), min(o.customer_id), count(DISTINCT o.amount) FROM (orders o LEFT JOIN items i ON o.id = i.order_id) WHERE i.line_no = (SELECT max(id) FROM customers) GROUP BY i.price LIMIT 3 OFFSET 1
SELECT carrier AS `c0`, s.carrier = 'it''s' FROM main.shipments s
SELECT ALL * FROM shipments AS s LIMIT 3 OFFSET 1
SELECT id, name FROM customers WHERE - customers.score = CAST(customers.score AS DATE)
SELECT DISTINCT s.o_order, Count(ALL carrier) [b0], max(s.carrier) x1 FROM main.shipments s WHERE s.id = (SELECT max(id) FROM customers) AND carrier = 'a' GROUP BY s.o_order HAVING count(*) = 1 ORDER BY 1 desc, 1 ASC
SELECT carrier FROM shipments union all SELECT product FROM items LIMIT 0
SELECT product FROM items INTERSECT SELECT carrier FROM shipments
SELECT id, customer_id FROM orders WHERE orders.placed NOT BETWEEN '%e%' AND '%e%' AND amount = 1.5 AND orders.customer_id NOT GLOB 'p*' ORDER BY 1 COLLATE NOCASE LIMIT 100
SELECT ALL city, group_concat(id) AS `c0`, count(id) AS 'q1', max(c.city) FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c GROUP BY city HAVING count(*) > 1 LIMIT 2
SELECT ALL i.product, 0, i.price FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.order_id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 desc, 1 desc LIMIT 1, 2
SELECT line_no FROM items EXCEPT SELECT o_line FROM shipments LIMIT 3 OFFSET 1
SELECT ALL CAST(o.amount AS TEXT) AS x0, - c.score, CASE WHEN c.city LIKE '%!%%' ESCAPE '!' THEN +7 ELSE 42 END AS x2 FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE o.status IN tags ORDER BY 1 DESC LIMIT 100
SELECT DISTINCT o.placed, avg(i.product), count(DISTINCT o.customer_id) AS 'q1', max(DISTINCT i.line_no) [b2] FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id GROUP BY o.placed
SELECT order_id, line_no FROM items WHERE qty > CAST(items.order_id AS FLOAT) ORDER BY 1 desc, 1 ASC
SELECT ALL o.placed FROM orders AS o WHERE o.customer_id <> o.customer_id ORDER BY 1 desc, 1 DESC LIMIT 1, 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt ORDER BY 1 desc limit 10 offset 0
SELECT o.status x0 FROM customers c JOIN orders o ON c.id = o.customer_id WHERE c.id IS NOT NULL LIMIT 2
SELECT ~ id x0, '' AS "L 1", 1 AS x2 FROM customers c WHERE score IS NOT .5
WITH w AS (SELECT CAST(s.o_order AS CHAR(5)) AS x0 FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)) SELECT * FROM w ORDER BY 1 COLLATE NOCASE LIMIT 100
SELECT id, customer_id FROM orders WHERE amount IN (2e3, 1.5) LIMIT 100
WITH w AS (SELECT DISTINCT CASE status WHEN 'x' THEN '%e%' WHEN '' THEN 'Paris' END AS 'q0', o.status, o.amount FROM orders AS o WHERE id <> id) SELECT * FROM w;
SELECT ALL orders.customer_id, total(id) x0, SUM(orders.id) + 1, min(orders.amount) AS x2 FROM orders WHERE id IS NOT NULL GROUP BY orders.customer_id HAVING count(*) > 2
SELECT order_id, line_no FROM items WHERE qty || line_no > - items.qty;
SELECT id, o_order FROM shipments WHERE shipments.o_order LIKE 'p%' ORDER BY 1 COLLATE nocase desc
SELECT id, name FROM customers WHERE city NOT IN tags limit 10 offset 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt
SELECT carrier, max(DISTINCT o_line) AS "L 0", total(id) x1, Count(ALL s.id) x2 FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s WHERE s.o_order = (SELECT max(id) FROM customers) GROUP BY carrier
SELECT CASE o_order WHEN +7 THEN '' WHEN 10 THEN '%e%' END, carrier AS 'q1', (shipments.o_order) FROM shipments
SELECT o.customer_id, count(DISTINCT i.qty) AS 'q0' FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY o.customer_id HAVING count(*) > 0 ORDER BY 1 LIMIT 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT sum(x) FROM cnt ORDER BY 1 ASC
WITH w AS (SELECT o.amount, group_concat(o.placed, ';'), count(c.city) FROM customers c LEFT JOIN orders o ON c.id = o.customer_id GROUP BY o.amount HAVING count(*) > 0) SELECT * FROM w ORDER BY 1 LIMIT 2
SELECT 'a' FROM customers c , items i
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x, x % 2 AS odd FROM cnt LIMIT 2
SELECT name FROM customers INTERSECT SELECT carrier FROM shipments
SELECT char(65), carrier, s.carrier FROM shipments AS s WHERE s.carrier != X'414243' ORDER BY 1
SELECT o.placed, s.* FROM shipments s CROSS JOIN orders o ORDER BY 1 COLLATE [BINARY] ASC, 1 ASC
SELECT ALL i.product, count(DISTINCT s.o_line), min(i.qty) AS 'q1', sum(i.product) AS "L 2" FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.product HAVING count(*) = 1
SELECT i.price [b0] FROM orders o JOIN items i ON o.id = i.order_id
WITH w AS (SELECT ALL datetime('2020-01-01') FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s) SELECT * FROM w ORDER BY 1 desc
SELECT id, customer_id FROM orders WHERE 42 > orders.id AND orders.amount NOTNULL AND placed IN main.tags
SELECT ALL o.customer_id [b0], 'x', (CAST(placed AS FLOAT)) AS 'q2' FROM main.orders o WHERE amount NOTNULL ORDER BY 1
SELECT ALL i.order_id, count(DISTINCT c.score) [b0], count(c.score) FROM items i CROSS JOIN customers c WHERE CAST(i.line_no AS CHAR(5)) > i.qty GROUP BY i.order_id HAVING count(*) > 0 ORDER BY 1 COLLATE [BINARY] DESC, 1 DESC
SELECT DISTINCT (2e3 || s.o_order) AS 'q0' FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (i.price) = CASE s.id WHEN .5 THEN '' WHEN 1.5 THEN 'it''s' END ORDER BY 1 COLLATE NOCASE DESC, 1 desc LIMIT 2
SELECT DISTINCT round(o.amount) FROM items i CROSS JOIN orders o WHERE o.customer_id IS (NULL) limit 10 offset 0
SELECT CAST(s.o_line AS DECIMAL(8,2)) FROM items i CROSS JOIN shipments s WHERE s.o_order IS (NULL) ORDER BY 1 DESC, 1 DESC LIMIT 2
SELECT id FROM customers union all SELECT qty FROM items EXCEPT SELECT 0X0a LIMIT 1, 2
SELECT DISTINCT o.amount x0, 'a' || 'x' AS x1 FROM shipments s , orders o WHERE o.status NOT IN ('', 'Paris') limit 10 offset 0
SELECT CAST(c.score AS FLOAT), 10 FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE c.city <> c.city LIMIT 3 OFFSET 1
WITH w AS (SELECT DISTINCT o.customer_id, count(*), max(DISTINCT amount) [b1] FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o WHERE o.status <> o.status GROUP BY o.customer_id HAVING count(*) >= 2) SELECT * FROM w
SELECT ALL o.status, total(o.amount), count(i.order_id) AS 'q1', min(s.id) FROM orders o LEFT JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.customer_id NOT IN (2, 42) GROUP BY o.status ORDER BY 1
SELECT id, o_order FROM shipments WHERE shipments.o_line NOT GLOB '*a*' ORDER BY 1 COLLATE nocase DESC, 1 COLLATE "binary" desc LIMIT 0
SELECT DISTINCT items.product, SUM(items.price) + 1 FROM items GROUP BY items.product HAVING count(*) >= 1
SELECT DISTINCT o.id, count(*) FROM (customers c JOIN orders o ON c.id = o.customer_id) GROUP BY o.id
WITH cte AS (SELECT DISTINCT s.o_order, carrier AS x1 FROM shipments AS s WHERE id NOT BETWEEN 2e3 AND 3.14) SELECT * FROM cte LIMIT 100
SELECT product FROM items union all SELECT name FROM customers limit 10 offset 0
SELECT ALL product >= 'it''s' AS `c0` FROM items AS i ORDER BY 1 ASC
SELECT i.order_id, Count(ALL line_no), max(i.product) AS `c1` FROM main.items i GROUP BY i.order_id ORDER BY 1, 1
SELECT DISTINCT * FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier IN tags
SELECT DISTINCT i.line_no, SUM(i.order_id) + 1, Count(ALL price) [b1] FROM main.items i GROUP BY i.line_no HAVING count(*) > 1 LIMIT 1, 2
SELECT id, name FROM customers WHERE 0X0a > (SELECT count(*) FROM shipments s2) LIMIT 3 OFFSET 1
SELECT DISTINCT s.carrier, i.line_no | 3 [b1], + s.o_order FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE (i.product BETWEEN 'it''s' AND 'Paris' OR s.carrier = s.o_order) AND s.id NOT LIKE '_e%' LIMIT 2
SELECT placed FROM orders union all SELECT product FROM items EXCEPT SELECT X'414243'
SELECT id FROM orders INTERSECT SELECT order_id FROM items UNION SELECT +7 ORDER BY 1 DESC, 1 COLLATE [BINARY] desc
SELECT DISTINCT i.line_no, group_concat(i.order_id, ';') FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.order_id IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY i.line_no
SELECT ALL * FROM customers c CROSS JOIN items i WHERE c.name LIKE 'p%' LIMIT 3 OFFSET 1
SELECT ALL carrier, date('2020-01-01', '+1 day') FROM shipments ORDER BY 1 ASC, 1 DESC
WITH "Q" AS (SELECT customers.id || 'x' || '-' AS x0, zeroblob(2) x1, replace(customers.score, 'a', 'b') AS x2 FROM customers WHERE (customers.score IS NOT 100.0 OR EXISTS (SELECT 1 FROM items x WHERE x.qty > 10))) SELECT * FROM "Q"
SELECT ALL CASE o.amount WHEN 5. THEN 'x' WHEN 1.5 THEN 'a' END FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price ISNULL
SELECT ALL o.id, group_concat(i.product, ';') AS "L 0", group_concat(i.order_id, ';'), group_concat(i.order_id, ';') FROM orders o JOIN items i ON o.id = i.order_id WHERE i.product IS NOT NULL GROUP BY o.id
WITH cte AS (SELECT o.status, count(*) AS `c0`, total(o.amount) AS "L 1" FROM customers c JOIN orders o ON c.id = o.customer_id WHERE c.city NOT IN ('x') GROUP BY o.status) SELECT * FROM cte LIMIT 2
SELECT CASE o.customer_id WHEN 0 THEN 'Paris' WHEN +7 THEN 'it''s' END || 'x', o.status, (SELECT count(*) FROM shipments s2) AS `c2` FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE i.product NOT BETWEEN '%e%' AND ''
SELECT ALL round(i.price, 1) AS "L 0", 1.5 AS `c1`, CASE i.product WHEN 'Paris' THEN 'a' WHEN '%e%' THEN X'414243' END FROM items i CROSS JOIN orders o
SELECT c.city AS x0, ~ c.id, (2) % 0X0a FROM items i , customers c WHERE NOT NOT 0 > 0X0a LIMIT 3 OFFSET 1
WITH "Q" AS (SELECT score AS `c0`, 1.25E-1 * 42 || score, rtrim(c.id) || id FROM (SELECT id, name, city, score FROM customers) c WHERE char(65) > CASE id WHEN 1 THEN 'pen' WHEN 0x1F THEN 'x' END) SELECT * FROM "Q" ORDER BY 1 COLLATE rtrim ASC, 1 ASC LIMIT 3 OFFSET 1
SELECT s.o_line, max(DISTINCT o.customer_id), group_concat(o.customer_id, ';') x1, group_concat(s.o_line, ';') AS 'q2' FROM shipments s , orders o GROUP BY s.o_line HAVING count(*) > 2
WITH cte AS (SELECT ALL id, count(shipments.id) x0, SUM(shipments.o_line) + 1, max(DISTINCT o_line) FROM shipments GROUP BY id) SELECT * FROM cte ORDER BY 1, 1 desc LIMIT 0
WITH w AS (SELECT CASE c.id WHEN 10 THEN X'414243' WHEN 2 THEN '' END [b0], c.id = 42 || '-' AS 'q1', CAST(c.id AS DECIMAL(8,2)) AS "L 2" FROM (SELECT id, name, city, score FROM customers) AS c WHERE id IS NOT -3) SELECT * FROM w ORDER BY 1 ASC
SELECT ALL o.placed FROM orders o CROSS JOIN customers c ORDER BY 1 desc LIMIT 1, 2
SELECT CASE placed WHEN '' THEN 'pen' WHEN 'pen' THEN '%e%' END, o.id || 'x' - 1 AS x1, CASE amount WHEN 100.0 THEN 'x' WHEN 1.25E-1 THEN 'it''s' END [b2] FROM orders o ORDER BY 1 ASC, 1 DESC
SELECT i.qty || i.qty FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i
SELECT name FROM customers EXCEPT SELECT product FROM items EXCEPT SELECT 'Paris' LIMIT 0
WITH "Q" AS (SELECT shipments.carrier, date('2020-01-01', '+1 day'), carrier FROM shipments) SELECT * FROM "Q"
WITH w AS (SELECT DISTINCT CASE id WHEN 0 THEN 'Paris' WHEN 42 THEN '' END, placed, CAST(status AS REAL) AS "L 2" FROM orders) SELECT * FROM w
SELECT shipments.id % 1 || shipments.id FROM shipments
SELECT o.customer_id, Count(ALL o.status) AS "L 0", avg(c.score) AS x1, group_concat(o.status) [b2] FROM orders o , customers c WHERE o.id NOT LIKE 'A%' GROUP BY o.customer_id LIMIT 2
SELECT status FROM orders o WHERE amount BETWEEN .5 AND 1.5 ORDER BY 1 ASC, 1 COLLATE nocase desc
SELECT DISTINCT '', s.carrier, s.* FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.id NOT GLOB 'p*'
SELECT DISTINCT CAST(i.qty AS int8) x0, time('12:00') FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.product NOT BETWEEN 'a' AND 'x'
SELECT ALL o.status AS "L 0" FROM orders o JOIN items i ON o.id = i.order_id ORDER BY 1 ASC, 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt ORDER BY 1 ASC, 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x FROM cnt;
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 COLLATE NOCASE desc, 1
SELECT ALL max(order_id, 1), typeof(i.price), (product) FROM items i
SELECT c.id, datetime('2020-01-01') % 0x1F x1, ifnull(i.line_no, '-') % 3 AS `c2` FROM items i , customers c WHERE c.score IS NOT 2
SELECT CAST(o.status AS int8) FROM orders o INNER JOIN items i ON o.id = i.order_id
SELECT product <> 'a', 'x', date('2020-01-01', '+1 day') AS 'q2' FROM main.items i WHERE i.qty = (SELECT max(id) FROM customers)
SELECT o.placed FROM orders o WHERE id <> 2 LIMIT 3 OFFSET 1
SELECT (SELECT count(*) FROM orders o2) AS "L 0" FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i
SELECT s.carrier, 10 [b1], i.price [b2] FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.o_order NOT BETWEEN 5. AND 5. AND EXISTS (SELECT 1 FROM items x WHERE x.qty > 0x1F) LIMIT 100
SELECT CASE i.order_id WHEN 0x1F THEN '%e%' WHEN 10 THEN 'pen' END, 'Paris' FROM customers c , items i WHERE c.id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 ASC, 1
SELECT id FROM customers UNION ALL SELECT customer_id FROM orders EXCEPT SELECT -3
SELECT ALL time('12:00'), (SELECT count(*) FROM shipments s2), 10 AS 'q2' FROM orders o JOIN items i ON o.id = i.order_id WHERE o.customer_id BETWEEN 1 AND 10 AND i.price <> i.price
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT sum(x) FROM cnt
SELECT DISTINCT c.score % 2 AS "L 0", o.* FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE o.placed NOT BETWEEN 'it''s' AND 'a' ORDER BY 1 desc LIMIT 100
WITH "Q" AS (SELECT DISTINCT * FROM customers AS c WHERE c.id IN (SELECT order_id FROM items WHERE qty > 1)) SELECT * FROM "Q" LIMIT 100
SELECT DISTINCT * FROM orders o WHERE status <> status
SELECT CASE WHEN s.id NOT IN (+7, -3) THEN 10 ELSE 0 END AS `c0`, id x1, s.o_line | 1 x2 FROM shipments AS s WHERE s.o_line IN (1.25E-1, 5.) ORDER BY 1 COLLATE NOCASE ASC, 1 COLLATE nocase desc LIMIT 0
SELECT ALL random() IS NOT NULL, CASE s.id WHEN 1 THEN 'Paris' WHEN 1 THEN 'Paris' END, ((s.o_order)) x2 FROM shipments s , customers c WHERE c.name NOT LIKE '%a%'
SELECT DISTINCT sqlite_version() IS NOT NULL [b0], customer_id || id AS `c1` FROM main.orders o LIMIT 3 OFFSET 1
SELECT ALL i.qty, sum(i.product) [b0] FROM items i CROSS JOIN shipments s WHERE s.carrier NOT IN main.tags GROUP BY i.qty
SELECT DISTINCT i.qty, max(s.o_order), count(*), SUM(s.carrier) + 1 FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.qty HAVING count(*) > 0
SELECT i.order_id, group_concat(line_no, ';') [b0] FROM items i WHERE qty IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY i.order_id HAVING count(*) = 0
WITH cte AS (SELECT DISTINCT CASE c.id WHEN 0X0a THEN 'a' WHEN -3 THEN '%e%' END, o.id, o.amount FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id) SELECT * FROM cte LIMIT 2
SELECT o.placed, sum(o.id), total(status), group_concat(placed, ';') FROM orders AS o WHERE o.customer_id NOT IN (0X0a, 0X0a) GROUP BY o.placed;
SELECT id FROM shipments EXCEPT SELECT order_id FROM items ORDER BY 1 desc, 1 DESC
SELECT ALL ifnull(c.score, '-') AS `c0`, - c.score x1 FROM (SELECT id, name, city, score FROM customers) c WHERE c.name IS NOT 'x' ORDER BY 1 desc, 1 desc
SELECT ALL i.price FROM items AS i
SELECT order_id, line_no FROM items WHERE items.qty || items.line_no = (SELECT count(*) FROM orders o2)
SELECT DISTINCT carrier, trim(shipments.carrier) AS "L 1", ifnull(shipments.carrier, '-'), * FROM shipments WHERE carrier <> carrier
SELECT order_id, line_no FROM items WHERE qty IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1, 1 DESC
SELECT DISTINCT o_line, id FROM shipments WHERE shipments.o_order NOT IN (2)
SELECT ALL o.id AS `c0`, CASE WHEN o.id = (SELECT max(id) FROM customers) THEN 10 ELSE 0 END AS `c1` FROM orders o CROSS JOIN customers c
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x FROM cnt LIMIT 0
SELECT (c.score) [b0], strftime('%Y', '2021-05-06') AS "L 1", ltrim(c.score) || 'x' FROM customers c JOIN orders o ON c.id = o.customer_id ORDER BY 1
SELECT city [b0], CASE WHEN city = '' THEN -3 ELSE 0x1F END FROM main.customers c WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 2) ORDER BY 1 COLLATE nocase ASC
SELECT ALL instr(id, 'a') AS 'q0', CASE amount WHEN 5. THEN 'it''s' WHEN 100.0 THEN 'a' END || 'x' AS 'q1' FROM orders WHERE orders.customer_id * 0x1F > orders.id | 2
SELECT carrier FROM shipments INTERSECT SELECT product FROM items
SELECT (SELECT count(*) FROM customers c2) [b0], i.qty FROM items i LIMIT 3 OFFSET 1
SELECT id FROM customers UNION ALL SELECT customer_id FROM orders;
SELECT DISTINCT s.id AS 'q0' FROM items i , shipments s LIMIT 100
SELECT ALL i.price, max(i.order_id), Count(ALL o.id) AS 'q1' FROM orders o , items i GROUP BY i.price ORDER BY 1 LIMIT 3 OFFSET 1
SELECT id FROM customers EXCEPT SELECT o_line FROM shipments
SELECT score, max(city), SUM(name) + 1, Count(ALL name) FROM main.customers c GROUP BY score LIMIT 2
SELECT order_id, line_no FROM items WHERE items.line_no <> items.line_no ORDER BY 1 ASC
WITH "Q" AS (SELECT ALL coalesce(placed, 0) x0, (CAST(amount AS BIGINT)), 'x' || placed FROM orders AS o) SELECT * FROM "Q"
SELECT sqlite_version() IS NOT NULL, product, product AS x2 FROM main.items i
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT sum(x) FROM cnt ORDER BY 1 ASC, 1 ASC LIMIT 1, 2
SELECT id, customer_id FROM orders WHERE orders.id <> orders.id
SELECT product FROM items INTERSECT SELECT city FROM customers
SELECT ALL o_order = 0x1F, * FROM shipments
SELECT order_id, line_no FROM items WHERE qty IS (NULL) AND order_id NOT GLOB '[A-C]*'
SELECT id FROM customers UNION ALL SELECT qty FROM items EXCEPT SELECT 0X0a LIMIT 100
SELECT ALL placed x0 FROM orders WHERE customer_id IS NOT 2 LIMIT 100;
SELECT ALL i.order_id, group_concat(o.customer_id, ';') AS x0, max(c.city) x1, sum(i.order_id) FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id GROUP BY i.order_id ORDER BY 1 COLLATE nocase, 1 COLLATE NOCASE DESC
SELECT DISTINCT o.amount, max(DISTINCT amount) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE NOT NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 2) GROUP BY o.amount ORDER BY 1 COLLATE [BINARY] DESC LIMIT 1, 2
SELECT product, group_concat(qty, ';'), count(DISTINCT qty) FROM items GROUP BY product HAVING count(*) >= 1 ORDER BY 1 desc, 1 desc
SELECT ALL CASE WHEN NOT i.price LIKE '%!%%' ESCAPE '!' THEN 10 ELSE 1 END AS 'q0', CASE i.product WHEN X'414243' THEN X'414243' WHEN '' THEN X'414243' END [b1] FROM items i WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > -3) ORDER BY 1, 1 COLLATE rtrim desc
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x FROM cnt LIMIT 1, 2;
SELECT qty FROM items INTERSECT SELECT id FROM customers LIMIT 1, 2
SELECT ALL i.product >= 'it''s' AS x0 FROM items AS i WHERE i.line_no LIKE '%!%%' ESCAPE '!'
SELECT o_line FROM shipments INTERSECT SELECT id FROM customers LIMIT 3 OFFSET 1
SELECT CASE s.carrier WHEN 5. THEN '%e%' WHEN 1.5 THEN 'Paris' END x0, CAST(s.carrier AS NVARCHAR(30)) AS "L 1" FROM main.shipments s WHERE carrier IN tags
SELECT CASE WHEN s.carrier IN tags THEN 10 ELSE 42 END FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT ALL CAST(c.id AS TIMESTAMP) FROM customers c WHERE c.id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 ASC, 1 COLLATE nocase ASC LIMIT 100
WITH w AS (SELECT DISTINCT city, count(name) AS 'q0', count(DISTINCT customers.city), count(DISTINCT id) x2 FROM customers WHERE (id = (SELECT max(id) FROM customers) OR id > customers.id) GROUP BY city HAVING count(*) >= 2) SELECT * FROM w
SELECT o.customer_id = 2 AS `c0`, i.price >= 100.0 FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE c.score IS 'pen' LIMIT 3 OFFSET 1
SELECT ALL - i.qty, CASE o.placed WHEN 'pen' THEN 'it''s' WHEN '' THEN '%e%' END x1, i.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id
WITH cte AS (SELECT o.amount < 1.5 AS "L 0", o.id || i.qty FROM orders o INNER JOIN items i ON o.id = i.order_id) SELECT * FROM cte ORDER BY 1, 1 DESC LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt ORDER BY 1 LIMIT 100
SELECT time('12:00'), time('12:00'), i.product FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE o.customer_id LIKE '%!%%' ESCAPE '!'
SELECT o.customer_id x0 FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 42)
SELECT c.name < X'414243' [b0] FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE o.status IS NOT X'414243' LIMIT 2
SELECT ALL i.line_no | 3, CASE WHEN s.id NOT BETWEEN .5 AND 1.5 THEN 10 ELSE 10 END AS 'q1', i.order_id <> 42 AS x2 FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.order_id NOT BETWEEN 1 AND 1 LIMIT 3 OFFSET 1
SELECT DISTINCT o.customer_id, total(o.status) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) GROUP BY o.customer_id HAVING count(*) = 1
SELECT DISTINCT (SELECT count(*) FROM items i2) AS x0, (1.25E-1), (product) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i WHERE i.price NOT BETWEEN .5 AND 100.0 limit 10 offset 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt
WITH "Q" AS (SELECT id, count(s.id) FROM main.shipments s WHERE s.carrier IS NULL GROUP BY id HAVING count(*) >= 1) SELECT * FROM "Q"
SELECT order_id, line_no FROM items WHERE product NOT IN main.tags LIMIT 2
SELECT ALL * FROM (orders o LEFT JOIN items i ON o.id = i.order_id) ORDER BY 1 DESC, 1 COLLATE rtrim DESC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt ORDER BY 1 COLLATE rtrim
WITH w AS (SELECT ALL o.status FROM orders o INNER JOIN items i ON o.id = i.order_id) SELECT * FROM w ORDER BY 1 COLLATE [BINARY] DESC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt
WITH cte AS (SELECT 0x1F, quote(carrier) FROM main.shipments s WHERE zeroblob(2) > CASE id WHEN 10 THEN '' WHEN 0X0a THEN 'x' END) SELECT * FROM cte
SELECT ALL i.product < '' [b0] FROM items i
SELECT status, CASE customer_id WHEN 42 THEN X'414243' WHEN 42 THEN '' END, CAST(o.status AS TIMESTAMP), o.* FROM main.orders o ORDER BY 1 ASC LIMIT 1, 2
SELECT coalesce(product, 0) || 'x', CASE items.price WHEN 2e3 THEN '' WHEN .5 THEN 'it''s' END FROM items WHERE (-3) > ifnull(order_id, '-') LIMIT 3 OFFSET 1
WITH cte AS (SELECT DISTINCT rtrim(i.price), CASE WHEN s.carrier IS NULL THEN -3 ELSE -3 END, CASE s.carrier WHEN 'a' THEN 'it''s' WHEN '%e%' THEN X'414243' END, i.* FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_line GLOB 'p*') SELECT * FROM cte ORDER BY 1 DESC LIMIT 3 OFFSET 1
SELECT CASE c.score WHEN 100.0 THEN 'x' WHEN 3.14 THEN X'414243' END AS 'q0', c.name, city FROM (SELECT id, name, city, score FROM customers) c WHERE c.city IS NULL ORDER BY 1 COLLATE nocase
SELECT DISTINCT c.name AS x0 FROM shipments s , customers c LIMIT 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 COLLATE rtrim
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 DESC
SELECT DISTINCT i.line_no FROM (SELECT order_id, line_no, product, qty, price FROM items) i WHERE i.product IN main.tags OR qty IN (SELECT order_id FROM items WHERE qty > 1) OR i.product IS NULL
SELECT ALL 0x1F [b0], i.product x1, s.carrier >= 'a' FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.line_no IS NOT 0 ORDER BY 1 ASC, 1
SELECT DISTINCT CASE WHEN o.amount NOT GLOB '*a*' THEN 42 ELSE 0x1F END AS x0, datetime('2020-01-01') || o.customer_id FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id
SELECT quote(c.id), (SELECT count(*) FROM customers c2) || c.name, c.city FROM customers c
SELECT DISTINCT i.price, max(DISTINCT c.city), max(c.city), sum(i.order_id) AS "L 2" FROM items i CROSS JOIN customers c GROUP BY i.price ORDER BY 1 ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x * 2 FROM cnt
SELECT ALL o.status, group_concat(o.id, ';') FROM orders o LEFT JOIN items i ON o.id = i.order_id GROUP BY o.status ORDER BY 1 ASC, 1 LIMIT 0
SELECT CAST(o_order AS Text) FROM shipments s
SELECT DISTINCT score, max(c.score), Count(ALL city) x1 FROM (SELECT id, name, city, score FROM customers) AS c WHERE c.city NOT IN main.tags GROUP BY score HAVING count(*) >= 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt LIMIT 2
SELECT name FROM customers UNION ALL SELECT product FROM items
SELECT ALL CASE carrier WHEN 5. THEN X'414243' WHEN 5. THEN X'414243' END FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s
SELECT c.name, SUM(o.amount) + 1 FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE NOT c.score IS (NULL) GROUP BY c.name HAVING count(*) > 1
SELECT DISTINCT c.city, ifnull(c.id, '-'), i.product FROM customers c , items i WHERE c.score = 5. OR i.line_no < 0X0a OR i.qty IS (NULL) AND i.price GLOB '[A-C]*'
SELECT o_line FROM shipments INTERSECT SELECT customer_id FROM orders
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 DESC, 1 desc
SELECT DISTINCT * FROM items WHERE NOT product != 'it''s' AND product NOT BETWEEN '' AND 'x'
SELECT ALL city, avg(score) x0, max(c.city) AS x1, sum(c.city) FROM main.customers c GROUP BY city
SELECT o_line, 2e3 / 0x1F || 'x' FROM shipments s LIMIT 2
SELECT order_id FROM items INTERSECT SELECT id FROM orders ORDER BY 1 desc, 1 COLLATE rtrim
SELECT id FROM shipments EXCEPT SELECT id FROM customers UNION SELECT 0 limit 10 offset 0
SELECT i.line_no, count(DISTINCT i.order_id), total(i.order_id) x1, Count(ALL s.o_order) AS 'q2' FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0x1F) GROUP BY i.line_no ORDER BY 1 COLLATE nocase desc
SELECT id, o_order FROM shipments WHERE shipments.carrier IS NOT NULL
WITH w AS (SELECT time('12:00'), i.* FROM items i WHERE i.price IS NOT 100.0) SELECT * FROM w LIMIT 2
SELECT ALL substr(c.id, 1, 2) [b0], CASE o.customer_id WHEN 0 THEN 'pen' WHEN 0X0a THEN X'414243' END AS x1 FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.amount NOT IN (100.0)
SELECT strftime('%Y', '2021-05-06') AS "L 0", s.* FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)
SELECT s.o_order x0, o.customer_id AS "L 1", i.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.order_id = (SELECT max(id) FROM customers)
SELECT * FROM customers AS c WHERE NOT (id IS 1 OR c.id NOT IN (10, 0, 0X0a)) LIMIT 2
SELECT DISTINCT o.id FROM (orders o LEFT JOIN items i ON o.id = i.order_id) LIMIT 100
SELECT DISTINCT id, Count(ALL o.amount) FROM orders o WHERE customer_id = (SELECT max(id) FROM customers) GROUP BY id HAVING count(*) > 1 ORDER BY 1, 1 ASC LIMIT 1, 2
SELECT ALL CAST(amount AS TIMESTAMP) FROM main.orders o LIMIT 3 OFFSET 1
SELECT ALL 3.14, score AS x1 FROM main.customers c WHERE (c.score IS NOT 1.5 OR c.score LIKE '%!%%' ESCAPE '!') ORDER BY 1 DESC LIMIT 100
SELECT ((SELECT count(*) FROM shipments s2)), '', CASE WHEN name NOTNULL THEN 1 ELSE 0X0a END AS 'q2', c.* FROM customers c WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 1)
SELECT status FROM orders UNION SELECT carrier FROM shipments ORDER BY 1 COLLATE [BINARY], 1 ASC
SELECT DISTINCT (o.amount + 0X0a), o.id, CASE o.customer_id WHEN 1 THEN 'pen' WHEN 2 THEN 'a' END FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0x1F)
SELECT ALL CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > +7) THEN 0 ELSE 0X0a END x0 FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE 'x' = o.placed
SELECT DISTINCT (CASE i.qty WHEN +7 THEN 'pen' WHEN 0x1F THEN 'pen' END), i.* FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE (s.carrier NOT LIKE 'A%' OR i.order_id > s.id OR s.o_order NOT GLOB 'p*' OR 10 = i.qty)
SELECT i.line_no [b0], s.carrier FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price IS (NULL) AND i.order_id = (SELECT max(id) FROM customers) ORDER BY 1 ASC
SELECT c.id FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE c.id > nullif(o.id, 1)
WITH cte AS (SELECT ALL CAST(o.id AS CHARACTER VARYING(20)) FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE + o.amount = c.score < 2e3) SELECT * FROM cte
SELECT ALL o.status FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE (o.id = +7 OR o.id BETWEEN 1 AND 10 AND i.price LIKE '%!%%' ESCAPE '!')
SELECT ifnull(o.amount, '-') AS `c0`, ~ amount AS `c1`, o.customer_id | 2 AS "L 2" FROM (SELECT id, customer_id, amount, placed, status FROM orders) o LIMIT 0
SELECT id, customer_id FROM orders WHERE orders.status IS NOT NULL ORDER BY 1 ASC, 1 desc
SELECT o_line FROM shipments INTERSECT SELECT line_no FROM items LIMIT 1, 2
SELECT DISTINCT o.customer_id, count(*) [b0] FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o GROUP BY o.customer_id HAVING count(*) > 0 limit 10 offset 0
SELECT ALL i.order_id & 2 x0 FROM items i WHERE i.product IS NOT 2
SELECT ALL c.id, count(o.id) AS x0 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE c.city NOT LIKE 'A%' GROUP BY c.id HAVING count(*) = 1
SELECT c.id, min(c.id) FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE c.city IS NOT NULL GROUP BY c.id
SELECT DISTINCT i.qty << 3, substr(i.line_no, 1, 2) FROM items AS i WHERE i.product IS NOT 'it''s' ORDER BY 1 COLLATE NOCASE DESC
SELECT ALL c.score, count(o.placed) AS `c0`, min(o.customer_id) AS x1, max(DISTINCT c.name) FROM customers c JOIN orders o ON c.id = o.customer_id GROUP BY c.score HAVING count(*) >= 2
SELECT ALL 'Paris', date('2020-01-01', '+1 day') AS "L 1", o.placed FROM items i CROSS JOIN orders o WHERE i.product IS NOT 'Paris'
SELECT order_id, line_no FROM items WHERE price IN (3.14, 1.25E-1, 5.) LIMIT 2
SELECT ALL CASE WHEN price <> price THEN 1 ELSE 10 END AS 'q0', product <> '%e%', CAST(i.line_no AS INTEGER) AS x2 FROM items AS i WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0)
WITH "Q" AS (SELECT o.customer_id & 1, o.id, i.order_id >= 2 [b2] FROM orders o JOIN items i ON o.id = i.order_id) SELECT * FROM "Q" limit 10 offset 0
SELECT id, o_order FROM shipments WHERE id LIKE '%!%%' ESCAPE '!'
SELECT ALL length(o.id) x0, CAST(o.amount AS CHARACTER VARYING(20)) AS 'q1' FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0) LIMIT 0
WITH "Q" AS (SELECT DISTINCT line_no, total(order_id) FROM main.items i WHERE (product IS NOT '' OR order_id IN (SELECT order_id FROM items WHERE qty > 1)) GROUP BY line_no HAVING count(*) >= 1) SELECT * FROM "Q" LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt
SELECT CAST(o.status AS DOUBLE PRECISION), o.customer_id FROM main.orders o
SELECT items.line_no, min(items.order_id), Count(ALL items.line_no) AS 'q1', min(items.order_id) FROM items WHERE price LIKE '%a%' GROUP BY items.line_no limit 10 offset 0
SELECT (CAST(price AS int8)), substr(i.order_id, 1, 2) AS 'q1', ((SELECT count(*) FROM shipments s2)) FROM items AS i WHERE product = i.product OR qty = order_id OR order_id GLOB '[A-C]*' LIMIT 2
SELECT id FROM customers union all SELECT order_id FROM items UNION SELECT 0
SELECT order_id, line_no FROM items WHERE order_id IS NOT NULL LIMIT 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT sum(x) FROM cnt ORDER BY 1 COLLATE "binary" ASC
SELECT placed AS "L 0" FROM orders WHERE orders.amount <= 3.14
SELECT ALL (SELECT count(*) FROM items i2) AS "L 0", CASE o.id WHEN 0 THEN X'414243' WHEN 0X0a THEN 'pen' END * 0X0a AS x1, i.product FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE i.qty IN (SELECT order_id FROM items WHERE qty > 1)
SELECT id, customer_id FROM orders WHERE orders.customer_id LIKE '%!%%' ESCAPE '!' ORDER BY 1 DESC, 1 DESC
SELECT product FROM items union all SELECT status FROM orders ORDER BY 1 DESC, 1
SELECT DISTINCT amount [b0], o.amount FROM orders AS o
WITH cte AS (SELECT placed, CASE o.amount WHEN 1.5 THEN X'414243' WHEN .5 THEN 'a' END [b1] FROM main.orders o WHERE NOT status LIKE 'p%') SELECT * FROM cte
WITH w AS (SELECT CASE WHEN amount = amount AND status IS NOT NULL THEN +7 ELSE -3 END AS x0 FROM orders) SELECT * FROM w ORDER BY 1 DESC, 1 COLLATE "binary" desc
WITH w AS (SELECT DISTINCT (SELECT count(*) FROM customers c2) AS x0, score, name FROM customers) SELECT * FROM w;
SELECT id, o_order FROM shipments WHERE NOT shipments.id = shipments.carrier
SELECT i.price, s.id = 2e3 [b1] FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT o.customer_id [b0], 'x' FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE c.city IS (NULL) OR EXISTS (SELECT 1 FROM items x WHERE x.qty > +7) OR 'it''s' = o.placed
SELECT status FROM orders UNION SELECT carrier FROM shipments UNION SELECT 'x' limit 10 offset 0
SELECT ALL CASE i.price WHEN .5 THEN '' WHEN 100.0 THEN X'414243' END, (CASE product WHEN 'pen' THEN X'414243' WHEN '%e%' THEN X'414243' END) FROM items i LIMIT 3 OFFSET 1
SELECT customer_id FROM orders UNION SELECT id FROM customers UNION SELECT +7 ORDER BY 1 ASC LIMIT 0
SELECT DISTINCT 10, carrier FROM main.shipments s WHERE s.carrier IS NOT 2e3
SELECT replace(s.carrier, 'a', 'b') FROM shipments s , items i WHERE s.carrier IS NOT NULL AND EXISTS (SELECT 1 FROM items x WHERE x.qty > 0x1F)
SELECT order_id, line_no FROM items WHERE price ISNULL
SELECT id, o_order FROM shipments WHERE shipments.o_order IS NOT 2 ORDER BY 1, 1 ASC LIMIT 1, 2
SELECT qty FROM items UNION ALL SELECT id FROM customers LIMIT 100
SELECT (SELECT count(*) FROM customers c2) x0, i.* FROM items i WHERE i.product NOT IN ('pen', 'x')
SELECT CASE WHEN s.carrier NOTNULL AND i.product NOT IN tags THEN 1 ELSE 42 END FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.line_no <> i.line_no LIMIT 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT sum(x) FROM cnt ORDER BY 1 DESC LIMIT 0
SELECT DISTINCT hex(c.name) [b0] FROM customers c WHERE c.score LIKE '%!%%' ESCAPE '!' OR c.id > c.id OR score != 5. LIMIT 2
SELECT CASE WHEN o.amount BETWEEN 100.0 AND .5 THEN 0x1F ELSE 0X0a END AS x0 FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE c.name = CASE o.status WHEN 'Paris' THEN 'x' WHEN 'pen' THEN '' END
SELECT i.line_no, typeof(i.order_id), CAST(s.carrier AS INT) AS x2 FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)
SELECT ALL * FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.customer_id IN (SELECT order_id FROM items WHERE qty > 1) LIMIT 1, 2
SELECT ALL CAST(c.score AS FLOAT), (- c.score) AS `c1`, o.id AS x2 FROM orders o CROSS JOIN customers c ORDER BY 1 COLLATE [BINARY] desc, 1 COLLATE nocase ASC
SELECT c.city, group_concat(c.id, ';') FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c GROUP BY c.city HAVING count(*) > 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 COLLATE [BINARY] desc, 1
SELECT DISTINCT order_id >> 3 AS `c0`, 1.25E-1 AS 'q1', 3.14 FROM items AS i WHERE NOT NOT i.price IS NOT NULL
SELECT DISTINCT CASE WHEN s.carrier NOT IN main.tags THEN 0x1F ELSE +7 END [b0] FROM shipments AS s ORDER BY 1 DESC LIMIT 100
SELECT CASE WHEN o.amount <> o.amount THEN 0X0a ELSE +7 END, strftime('%Y', '2021-05-06'), CASE customer_id WHEN 10 THEN 'pen' WHEN 0 THEN '' END FROM orders AS o WHERE o.customer_id NOT GLOB '*a*'
SELECT ALL ~ c.id, ~ o.customer_id, CASE WHEN c.name NOT GLOB '[A-C]*' THEN 0 ELSE 0x1F END AS 'q2' FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE c.score IS NOT 3.14 limit 10 offset 0
SELECT id, customer_id FROM orders WHERE (placed IN main.tags OR orders.status < 'it''s') ORDER BY 1 desc
SELECT s.o_line AS `c0` FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE s.o_line IS NOT 1
SELECT round(o.customer_id), o.amount AS x1, CASE i.line_no WHEN -3 THEN 'a' WHEN +7 THEN X'414243' END AS 'q2' FROM (orders o LEFT JOIN items i ON o.id = i.order_id)
SELECT id, o_order FROM shipments WHERE shipments.id = 1 BETWEEN 1 AND 10 AND carrier IN ('', '%e%', 'it''s') ORDER BY 1
SELECT CAST(s.id AS CHAR(5)), o.amount >= 100.0 AS `c1`, char(72, 105) FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.amount IS NULL
WITH "Q" AS (SELECT DISTINCT (SELECT count(*) FROM items i2) FROM items i) SELECT * FROM "Q"
SELECT city FROM customers INTERSECT SELECT product FROM items EXCEPT SELECT ''
SELECT c.id, min(c.name) FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id GROUP BY c.id
SELECT CAST(i.price AS TIME) x0, 'pen' FROM customers c LEFT JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id ORDER BY 1, 1 COLLATE NOCASE desc LIMIT 1, 2
SELECT city FROM customers UNION ALL SELECT status FROM orders LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x, x % 2 AS odd FROM cnt
SELECT nullif(o.amount, 1) x0, random() IS NOT NULL FROM orders o INNER JOIN items i ON o.id = i.order_id ORDER BY 1 DESC LIMIT 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt ORDER BY 1 desc, 1 ASC
WITH "Q" AS (SELECT DISTINCT CASE s.id WHEN 42 THEN 'Paris' WHEN 0x1F THEN 'a' END AS x0, c.id = 10 AS 'q1', c.name [b2], c.* FROM shipments s , customers c WHERE s.carrier IS NOT 'x') SELECT * FROM "Q" LIMIT 0
SELECT ALL c.score, c.* FROM shipments s CROSS JOIN customers c WHERE c.name < 'pen' AND c.id IS 'pen'
SELECT id, name FROM customers WHERE (-3 > id OR customers.score IS NOT 1.25E-1) ORDER BY 1 ASC
SELECT line_no FROM items union all SELECT id FROM customers UNION SELECT +7 LIMIT 100
SELECT o.customer_id, Count(ALL o.amount) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o WHERE status <> 'x' = o.placed GROUP BY o.customer_id ORDER BY 1 ASC, 1 DESC
SELECT id, customer_id FROM orders WHERE id <> id ORDER BY 1 COLLATE rtrim DESC, 1 ASC;
SELECT s.o_line AS x0, 'a' FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line ORDER BY 1 COLLATE NOCASE LIMIT 1, 2
SELECT id FROM customers UNION SELECT order_id FROM items EXCEPT SELECT 2
SELECT CAST(c.city AS TEXT) AS `c0`, o.* FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE c.score IS NOT NULL OR o.placed NOT BETWEEN 'Paris' AND '%e%' OR c.score LIKE '%!%%' ESCAPE '!'
SELECT 1 [b0], - i.line_no, 1.5 FROM items i WHERE i.product IN tags AND NOT i.order_id NOT IN (0x1F) ORDER BY 1 DESC, 1 COLLATE NOCASE DESC LIMIT 2
SELECT placed FROM orders UNION SELECT carrier FROM shipments
SELECT DISTINCT carrier, sum(s.o_order) FROM shipments AS s GROUP BY carrier HAVING count(*) > 1 ORDER BY 1 DESC, 1
SELECT id FROM shipments INTERSECT SELECT line_no FROM items
SELECT name FROM customers UNION ALL SELECT status FROM orders LIMIT 1, 2
SELECT CASE s.o_order WHEN 2e3 THEN 'Paris' WHEN 1.5 THEN 'pen' END, CAST(i.qty AS DECIMAL(8,2)) || '-' AS x1 FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.id = (SELECT max(id) FROM customers)
SELECT qty FROM items union all SELECT o_order FROM shipments ORDER BY 1, 1 COLLATE rtrim DESC;
SELECT DISTINCT carrier % 7 FROM main.shipments s WHERE s.id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1, 1 COLLATE nocase ASC limit 10 offset 0
SELECT + s.id AS "L 0", i.line_no >= 0X0a, CAST(s.carrier AS NUMERIC(10, 2)), i.* FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.price LIKE '%a%'
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x * 2 FROM cnt LIMIT 2
SELECT random() IS NOT NULL AS 'q0', o.customer_id FROM orders o , customers c
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt
SELECT i.product [b0], 42 || '-' FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_line IN (SELECT order_id FROM items WHERE qty > 1) LIMIT 2
SELECT o_line FROM shipments INTERSECT SELECT id FROM orders UNION SELECT -3 LIMIT 2
SELECT i.line_no, count(DISTINCT price), group_concat(i.product) FROM main.items i WHERE price IS NOT 1.5 GROUP BY i.line_no HAVING count(*) >= 0 ORDER BY 1 COLLATE "binary", 1 desc
SELECT DISTINCT c.id >> 1 FROM customers c JOIN orders o ON c.id = o.customer_id WHERE o.customer_id IS (NULL);
SELECT score, ifnull(score, '-'), c.id AS `c2`, c.* FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c WHERE city NOT LIKE 'A%' LIMIT 0
SELECT ALL o.placed, (SELECT count(*) FROM shipments s2) AS `c1` FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id)
SELECT DISTINCT CASE o.customer_id WHEN 0 THEN X'414243' WHEN 0X0a THEN 'Paris' END AS "L 0" FROM orders AS o WHERE o.placed IN tags
SELECT DISTINCT o.customer_id, SUM(o.placed) + 1, sum(placed) AS x1, Count(ALL o.status) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE o.placed IN ('%e%') AND status LIKE '%a%' GROUP BY o.customer_id
SELECT date('2020-01-01', '+1 day') [b0], o.status FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE c.name IN main.tags
SELECT carrier, Count(ALL shipments.o_order) [b0] FROM shipments GROUP BY carrier LIMIT 3 OFFSET 1
SELECT * FROM shipments s CROSS JOIN items i
WITH cte AS (SELECT 10 || '-', i.line_no, 0x1F FROM orders o LEFT JOIN items i ON o.id = i.order_id) SELECT * FROM cte
SELECT id, name FROM customers WHERE city NOT IN ('%e%', 'x', 'Paris') LIMIT 3 OFFSET 1
SELECT DISTINCT (SELECT count(*) FROM items i2), 2e3 % 1, CASE WHEN i.price IS NOT NULL THEN +7 ELSE 0x1F END % 0 FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt
SELECT .5 + 3 FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_line NOT LIKE '%a%'
SELECT CASE carrier WHEN 'it''s' THEN '' WHEN '' THEN 'it''s' END x0, CASE WHEN +7 BETWEEN 1 AND 10 AND id IS (NULL) THEN 10 ELSE 0x1F END FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) s
SELECT c.score, o.amount AS x1, c.id = 0X0a FROM customers c , orders o LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt ORDER BY 1 COLLATE [BINARY] desc
SELECT ALL s.o_order, SUM(i.order_id) + 1, count(*), count(s.carrier) FROM (items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.o_order LIKE '%!%%' ESCAPE '!' GROUP BY s.o_order HAVING count(*) >= 1
WITH "Q" AS (SELECT status, CASE WHEN orders.id IS NOT NULL THEN 0 ELSE 10 END AS 'q1', status = 'pen' || 'x' FROM orders WHERE customer_id NOT IN (0X0a)) SELECT * FROM "Q" ORDER BY 1 DESC, 1 COLLATE rtrim LIMIT 2
SELECT DISTINCT 'a' FROM items WHERE (product NOT LIKE 'A%' OR items.price IS NOT 2e3) LIMIT 100
SELECT DISTINCT * FROM shipments s , items i ORDER BY 1 DESC
SELECT id, o_order FROM shipments WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0) ORDER BY 1 DESC, 1 DESC
SELECT ALL zeroblob(2) [b0] FROM orders o , customers c WHERE c.city NOT IN main.tags
WITH w AS (SELECT CAST(i.order_id AS TIME) * 3 AS `c0` FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE o.id <> +7) SELECT * FROM w
SELECT qty FROM items
SELECT order_id, line_no FROM items WHERE price > 5.
SELECT ALL * FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.product NOT IN tags LIMIT 1, 2
SELECT qty || '-' FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i WHERE i.price NOTNULL
WITH "Q" AS (SELECT ALL CASE WHEN i.product IN main.tags THEN 0 ELSE 0x1F END, CASE o.id WHEN -3 THEN '%e%' WHEN 0X0a THEN 'a' END, CAST(i.price AS VARCHAR(10)), o.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE o.id ISNULL) SELECT * FROM "Q" ORDER BY 1 DESC, 1 desc LIMIT 3 OFFSET 1
WITH "Q" AS (SELECT ALL i.price, i.* FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i) SELECT * FROM "Q";
SELECT instr(product, 'a') AS x0, product, char(65) AS "L 2" FROM main.items i WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0X0a) LIMIT 1, 2
SELECT id, customer_id FROM orders WHERE id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 ASC
SELECT DISTINCT o.placed, max(o.amount), Count(ALL i.product), max(DISTINCT o.status) FROM orders o INNER JOIN items i ON o.id = i.order_id GROUP BY o.placed HAVING count(*) > 1
WITH w AS (SELECT DISTINCT CASE id WHEN .5 THEN '%e%' WHEN 1.5 THEN 'a' END AS x0 FROM shipments) SELECT * FROM w ORDER BY 1 ASC
SELECT CASE s.id WHEN -3 THEN 'Paris' WHEN +7 THEN 'Paris' END, (o.customer_id), CAST(o.status AS CHARACTER VARYING(20)) FROM orders o CROSS JOIN shipments s WHERE s.carrier GLOB '*a*' LIMIT 100
SELECT id, customer_id FROM orders WHERE status LIKE '_e%' ORDER BY 1 DESC
SELECT ALL (SELECT count(*) FROM customers c2) || '-', random() IS NOT NULL AS x1 FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.line_no IN (SELECT order_id FROM items WHERE qty > 1)
WITH w AS (SELECT o.customer_id, SUM(o.placed) + 1, count(c.score), min(c.city) FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0) GROUP BY o.customer_id HAVING count(*) > 1) SELECT * FROM w ORDER BY 1 COLLATE NOCASE desc
SELECT DISTINCT (SELECT count(*) FROM orders o2) [b0], orders.id AS `c1`, char(72, 105) FROM orders WHERE status NOT IN tags LIMIT 3 OFFSET 1
SELECT id, name FROM customers WHERE +7 || 'x' BETWEEN 1 AND 10 AND customers.id = customers.id;
SELECT DISTINCT max(i.price, 1) || i.price, (SELECT count(*) FROM customers c2) FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE 42 BETWEEN 1 AND 10 AND i.product IS 'pen' AND o.customer_id NOTNULL LIMIT 3 OFFSET 1
SELECT orders.id < 10 FROM orders WHERE orders.amount IS NULL;
SELECT DISTINCT o.id, min(o.customer_id) FROM (orders o LEFT JOIN items i ON o.id = i.order_id) GROUP BY o.id HAVING count(*) > 1 ORDER BY 1 COLLATE [BINARY] ASC, 1 desc
SELECT ALL 1.5, (sqlite_version() IS NOT NULL) x1 FROM customers c WHERE score NOT LIKE '%a%'
SELECT o.id FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) WHERE c.score IS NOT 2
SELECT id, name FROM customers WHERE customers.id = (SELECT max(id) FROM customers)
SELECT i.qty, sum(i.price), group_concat(o.id) FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.qty IS NULL GROUP BY i.qty;
SELECT i.qty = 10, substr(i.price, 1, 2) [b1], o.placed FROM orders o CROSS JOIN items i WHERE (i.qty = +7 OR o.customer_id LIKE '%!%%' ESCAPE '!')
SELECT sqlite_version() IS NOT NULL, (c.id >> 1), (SELECT count(*) FROM items i2) FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE c.city NOT IN main.tags
SELECT o.status FROM orders AS o
SELECT s.carrier FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line ORDER BY 1 ASC
SELECT id, o_order FROM shipments WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 42)
SELECT city FROM customers UNION SELECT carrier FROM shipments
SELECT 'x', + i.price, 2 AS "L 2", i.* FROM items AS i LIMIT 100
SELECT upper(i.qty) AS 'q0' FROM items AS i WHERE i.qty NOT GLOB '[A-C]*' ORDER BY 1 COLLATE NOCASE desc
SELECT ALL CASE i.price WHEN .5 THEN 'x' WHEN 1.5 THEN 'pen' END, + s.id FROM orders o JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line ORDER BY 1 desc, 1
WITH cte AS (SELECT DISTINCT o.id & 1 FROM (orders o LEFT JOIN items i ON o.id = i.order_id) WHERE o.status LIKE 'p%') SELECT * FROM cte LIMIT 100
SELECT DISTINCT CASE s.o_line WHEN +7 THEN 'a' WHEN 0X0a THEN 'a' END x0, CASE i.price WHEN 3.14 THEN '%e%' WHEN 5. THEN '' END, i.* FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE (s.o_order BETWEEN 1.25E-1 AND 100.0 OR s.carrier IS 'pen') ORDER BY 1
SELECT ALL sqlite_version() IS NOT NULL AS "L 0" FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o
SELECT id, o_order FROM shipments WHERE o_order NOT BETWEEN 100.0 AND 3.14
SELECT DISTINCT * FROM items i WHERE product = product ORDER BY 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt;
WITH cte AS (SELECT id >= 0 x0, CASE customers.score WHEN 5. THEN 'pen' WHEN 1.25E-1 THEN '' END FROM customers) SELECT * FROM cte
SELECT s.o_order <> 10 x0, s.carrier, s.id || o_order FROM shipments s WHERE o_order ISNULL ORDER BY 1 desc, 1 COLLATE "binary" LIMIT 1, 2
SELECT items.product, count(order_id) FROM items WHERE items.product IN tags GROUP BY items.product ORDER BY 1 COLLATE "binary", 1
SELECT order_id, line_no FROM items WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0) ORDER BY 1 desc
SELECT order_id, line_no FROM items WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0x1F) ORDER BY 1 DESC, 1 COLLATE NOCASE DESC limit 10 offset 0
SELECT qty FROM items UNION ALL SELECT id FROM shipments UNION SELECT 0x1F LIMIT 100
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt ORDER BY 1 COLLATE nocase ASC LIMIT 2
SELECT (amount) % 3 x0, amount = 2e3 [b1] FROM orders WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > +7)
SELECT DISTINCT placed [b0] FROM orders AS o WHERE amount || '-' = 1.5
SELECT ALL CASE i.order_id WHEN 0X0a THEN X'414243' WHEN 10 THEN '' END AS x0 FROM customers c , items i ORDER BY 1 DESC, 1 ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt ORDER BY 1 ASC
SELECT * FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.qty = 0X0a BETWEEN 1 AND 10 AND o.amount IS NULL AND i.product NOT IN main.tags
SELECT i.qty, avg(i.order_id), avg(product) [b1] FROM items i GROUP BY i.qty ORDER BY 1 COLLATE [BINARY] ASC
SELECT ALL 0x1F AS "L 0" FROM main.orders o ORDER BY 1 COLLATE NOCASE DESC, 1 limit 10 offset 0
SELECT DISTINCT i.product FROM orders o JOIN items i ON o.id = i.order_id WHERE o.status NOT IN ('it''s', '%e%') ORDER BY 1 COLLATE "binary" desc, 1 COLLATE [BINARY] desc LIMIT 2;
SELECT * FROM orders AS o WHERE (id) = ~ id
SELECT DISTINCT * FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE (0 = i.order_id OR (i.line_no NOT IN (-3) OR 0 = i.qty)) ORDER BY 1 DESC, 1 desc
SELECT id FROM customers UNION SELECT order_id FROM items EXCEPT SELECT 0X0a ORDER BY 1 COLLATE [BINARY] desc
SELECT score, max(customers.city) FROM customers GROUP BY score ORDER BY 1 COLLATE nocase ASC
WITH w AS (SELECT amount, CASE WHEN o.id NOT LIKE '_e%' THEN 0x1F ELSE 2 END, sqlite_version() IS NOT NULL FROM main.orders o WHERE amount LIKE '%!%%' ESCAPE '!') SELECT * FROM w
SELECT id FROM customers UNION SELECT customer_id FROM orders
SELECT o.id << 2, o.* FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE c.name IS 1 limit 10 offset 0
WITH "Q" AS (SELECT CASE customer_id WHEN 10 THEN 'a' WHEN 2 THEN '%e%' END FROM orders AS o WHERE amount IN (1.5, 1.25E-1)) SELECT * FROM "Q" ORDER BY 1 ASC, 1 COLLATE NOCASE desc
SELECT DISTINCT (+ o.amount) AS x0, CAST(status AS my_type) [b1], '%e%' AS "L 2" FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o ORDER BY 1 desc
WITH cte AS (SELECT i.product || s.carrier AS `c0`, CASE i.product WHEN '' THEN 'x' WHEN '' THEN 'Paris' END, CASE s.carrier WHEN '' THEN '%e%' WHEN '%e%' THEN 'it''s' END AS 'q2' FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.carrier LIKE '%!%%' ESCAPE '!') SELECT * FROM cte
SELECT id, o_order FROM shipments WHERE shipments.carrier NOT IN tags OR shipments.id LIKE 'A%' OR shipments.carrier NOTNULL AND shipments.o_order IN (1.25E-1, 100.0) ORDER BY 1 desc, 1 COLLATE NOCASE DESC
SELECT product FROM items union all SELECT status FROM orders
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 DESC
SELECT (SELECT count(*) FROM customers c2) AS x0 FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.id NOT GLOB 'p*' LIMIT 3 OFFSET 1;
SELECT ALL CASE o.amount WHEN 1.25E-1 THEN 'a' WHEN 5. THEN 'Paris' END FROM customers c LEFT JOIN orders o ON c.id = o.customer_id
SELECT ALL CASE o.status WHEN '' THEN 'x' WHEN 'Paris' THEN 'pen' END [b0], char(72, 105), CAST(c.id AS VARCHAR(10)) FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) WHERE o.status NOT IN tags ORDER BY 1 COLLATE rtrim, 1
SELECT DISTINCT (SELECT count(*) FROM shipments s2) || '-' AS `c0`, i.price FROM items i , shipments s
SELECT ALL s.carrier AS "L 0", s.* FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.product LIKE '%!%%' ESCAPE '!' ORDER BY 1 DESC, 1 ASC;
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x FROM cnt LIMIT 100
SELECT order_id, line_no FROM items WHERE order_id NOT GLOB 'p*'
SELECT i.order_id, SUM(i.product) + 1, sum(o.customer_id) AS "L 1", count(o.id) FROM orders o INNER JOIN items i ON o.id = i.order_id GROUP BY i.order_id HAVING count(*) >= 1
WITH w AS (SELECT CASE WHEN s.carrier NOTNULL THEN 0 ELSE 0X0a END, c.name, c.id + 1 AS x2, s.* FROM customers c , shipments s) SELECT * FROM w
SELECT s.id, group_concat(s.id) AS "L 0", max(DISTINCT s.carrier) FROM main.shipments s WHERE s.carrier IS NOT NULL GROUP BY s.id ORDER BY 1 ASC LIMIT 2
SELECT o.id AS x0, ~ o.amount FROM orders o JOIN items i ON o.id = i.order_id WHERE o.placed NOT LIKE 'p%' ORDER BY 1, 1 COLLATE rtrim ASC
SELECT items.product, group_concat(line_no, ';') FROM items GROUP BY items.product HAVING count(*) >= 2
SELECT product FROM items UNION ALL SELECT city FROM customers limit 10 offset 0
SELECT id, customer_id FROM orders WHERE CASE placed WHEN 'pen' THEN 'Paris' WHEN '%e%' THEN 'it''s' END = orders.status
SELECT id, customer_id FROM orders WHERE CAST(customer_id AS TEXT) > (id)
SELECT 0x1F AS "L 0", -3 FROM items
SELECT ALL s.carrier || '-', CASE WHEN s.carrier IS NOT NULL THEN 2 ELSE 1 END FROM main.shipments s WHERE s.o_order LIKE '%!%%' ESCAPE '!' ORDER BY 1 desc, 1
SELECT city FROM customers INTERSECT SELECT product FROM items EXCEPT SELECT '' LIMIT 1, 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1, 1 ASC limit 10 offset 0
WITH w AS (SELECT DISTINCT (1.25E-1), price AS x1 FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i WHERE CAST(qty AS int8) BETWEEN 1 AND 10 AND product <> 'Paris' OR i.price = i.price OR product NOTNULL) SELECT * FROM w LIMIT 1, 2
SELECT DISTINCT s.carrier = 'it''s' [b0] FROM customers c CROSS JOIN shipments s WHERE c.id LIKE '_e%' LIMIT 100
SELECT ALL CASE customers.score WHEN .5 THEN 'x' WHEN 1.25E-1 THEN '%e%' END FROM customers
SELECT DISTINCT o.amount AS `c0`, CASE amount WHEN .5 THEN '%e%' WHEN 2e3 THEN X'414243' END [b1] FROM orders AS o LIMIT 3 OFFSET 1
SELECT DISTINCT CASE WHEN shipments.carrier != 2e3 THEN +7 ELSE 42 END [b0] FROM shipments WHERE shipments.carrier LIKE '%!%%' ESCAPE '!'
SELECT DISTINCT CASE WHEN o.customer_id IN (SELECT order_id FROM items WHERE qty > 1) THEN 1 ELSE -3 END AS `c0` FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > -3) ORDER BY 1 desc
WITH w AS (SELECT i.price, min(i.qty) FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_line <> +7 BETWEEN 1 AND 10 AND i.line_no NOT LIKE '_e%' GROUP BY i.price) SELECT * FROM w LIMIT 0
SELECT CASE WHEN (i.product NOT LIKE 'A%' OR i.product IS NULL) THEN -3 ELSE 10 END AS 'q0', ltrim(order_id), instr(i.product, 'a') FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i ORDER BY 1 COLLATE "binary" DESC LIMIT 3 OFFSET 1
SELECT DISTINCT CAST(c.score AS int8) AS x0, CASE WHEN c.id IS NOT 2 THEN -3 ELSE 1 END AS "L 1" FROM customers c INNER JOIN orders o ON c.id = o.customer_id
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt ORDER BY 1 COLLATE rtrim, 1 COLLATE [BINARY] DESC
WITH "Q" AS (SELECT DISTINCT (c.id) AS `c0`, name, score = 2e3 AS "L 2", c.* FROM customers c) SELECT * FROM "Q" LIMIT 100
SELECT DISTINCT CASE score WHEN 1.25E-1 THEN 'it''s' WHEN 5. THEN 'Paris' END x0, + score AS x1, customers.name [b2] FROM customers WHERE customers.name IN tags ORDER BY 1 ASC
SELECT DISTINCT id < 0x1F AS x0 FROM main.shipments s
SELECT carrier FROM shipments EXCEPT SELECT name FROM customers
SELECT status FROM orders UNION ALL SELECT name FROM customers ORDER BY 1 LIMIT 1, 2;
SELECT DISTINCT order_id x0 FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i
WITH "Q" AS (SELECT DISTINCT s.carrier, Count(ALL o_line), count(DISTINCT s.id) FROM shipments AS s GROUP BY s.carrier HAVING count(*) > 0) SELECT * FROM "Q" ORDER BY 1 COLLATE "binary" desc, 1 DESC
WITH w AS (SELECT ALL random() IS NOT NULL AS "L 0" FROM shipments AS s) SELECT * FROM w
SELECT name FROM customers union all SELECT carrier FROM shipments
SELECT DISTINCT 2e3 || 'x' FROM customers AS c ORDER BY 1 DESC
SELECT ALL c.id, SUM(c.id) + 1 FROM customers c CROSS JOIN shipments s WHERE s.carrier IS NOT NULL GROUP BY c.id HAVING count(*) >= 2
SELECT ALL CASE WHEN o.customer_id NOT BETWEEN 0x1F AND 0x1F AND status BETWEEN '' AND X'414243' THEN 1 ELSE 0X0a END [b0], customer_id >> 2 AS `c1`, placed || 'x' AS `c2` FROM orders o LIMIT 3 OFFSET 1
WITH w AS (SELECT ALL i.line_no, avg(i.order_id) FROM main.items i WHERE 2 > i.order_id GROUP BY i.line_no) SELECT * FROM w
WITH w AS (SELECT o.customer_id <> 42 FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.qty BETWEEN 1 AND 10 AND 1 = 0x1F AND o.status IS NOT NULL) SELECT * FROM w ORDER BY 1 COLLATE [BINARY] DESC LIMIT 1, 2
SELECT ALL c.name, count(DISTINCT c.id), max(DISTINCT c.name) FROM customers c CROSS JOIN orders o WHERE replace(o.customer_id, 'a', 'b') BETWEEN 1 AND 10 AND o.amount IS NOT 2 GROUP BY c.name
SELECT DISTINCT CAST(o.amount AS FLOAT), 42 AS 'q1' FROM (orders o LEFT JOIN items i ON o.id = i.order_id)
SELECT CASE product WHEN '%e%' THEN 'Paris' WHEN 'it''s' THEN 'a' END [b0], (SELECT count(*) FROM items i2), (qty) [b2] FROM items i WHERE product <> 'Paris' LIMIT 2
SELECT s.carrier, max(DISTINCT i.product) FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_line IN (SELECT order_id FROM items WHERE qty > 1) AND s.id > i.line_no GROUP BY s.carrier HAVING count(*) > 0 ORDER BY 1 desc, 1
SELECT ALL (i.product) || i.product, i.price, o.placed x2 FROM items i , orders o WHERE i.price LIKE '%!%%' ESCAPE '!' ORDER BY 1 COLLATE NOCASE, 1 LIMIT 3 OFFSET 1
SELECT DISTINCT CAST(s.id AS BIGINT) AS `c0`, i.price, CAST(s.id AS INTEGER) FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line LIMIT 3 OFFSET 1
SELECT id, customer_id FROM orders WHERE placed NOT IN tags
SELECT i.qty, max(DISTINCT i.order_id), min(o.status) FROM orders o JOIN items i ON o.id = i.order_id GROUP BY i.qty ORDER BY 1 ASC, 1 ASC LIMIT 1, 2
SELECT name FROM customers UNION ALL SELECT carrier FROM shipments LIMIT 0
WITH cte AS (SELECT ALL CAST(o.status AS BLOB), o.id [b1], o.amount + 1 AS `c2` FROM orders o WHERE o.status == 'Paris') SELECT * FROM cte ORDER BY 1 DESC
SELECT city, total(score), group_concat(name, ';') AS "L 1" FROM customers WHERE (customers.id ISNULL OR city GLOB '*a*') OR customers.score = 3.14 OR customers.score == 1.25E-1 GROUP BY city LIMIT 2
SELECT id, name FROM customers WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0x1F)
SELECT ALL * FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price == 5. ORDER BY 1 COLLATE nocase DESC
SELECT DISTINCT s.carrier, Count(ALL i.order_id), group_concat(s.o_line, ';') FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) GROUP BY s.carrier HAVING count(*) > 1
SELECT ALL c.name AS "L 0", CAST(o.placed AS BIGINT) x1, o.* FROM customers c JOIN orders o ON c.id = o.customer_id LIMIT 1, 2
SELECT i.price, Count(ALL i.line_no), Count(ALL s.o_order) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.price LIMIT 1, 2
SELECT ALL i.line_no AS `c0` FROM customers c , items i ORDER BY 1 COLLATE rtrim DESC
SELECT DISTINCT CASE WHEN i.qty BETWEEN 1 AND 10 AND o.amount NOT IN (100.0, 1.5, 2e3) THEN 42 ELSE 0x1F END, CAST(o.amount AS INT) FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE i.qty = (SELECT max(id) FROM customers) LIMIT 0
SELECT DISTINCT i.qty, count(DISTINCT product) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) AS i WHERE i.line_no = (SELECT max(id) FROM customers) GROUP BY i.qty LIMIT 2
WITH cte AS (SELECT + o.id AS "L 0", CASE WHEN i.product IN main.tags THEN 1 ELSE -3 END [b1], (SELECT count(*) FROM customers c2), o.* FROM orders o JOIN items i ON o.id = i.order_id WHERE (i.product NOT LIKE '_e%' OR o.customer_id ISNULL)) SELECT * FROM cte
SELECT (+ i.price) [b0] FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id
SELECT ALL c.id AS `c0` FROM customers AS c
SELECT o.id & 1 AS `c0` FROM customers c JOIN orders o ON c.id = o.customer_id WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > +7)
SELECT ALL 2e3, c.name AS x1 FROM customers c , orders o ORDER BY 1 COLLATE rtrim ASC
SELECT ALL CASE product WHEN 'Paris' THEN '' WHEN 'a' THEN X'414243' END, * FROM items WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0X0a) ORDER BY 1 ASC, 1 DESC
SELECT ALL CASE WHEN s.carrier = s.carrier THEN 0X0a ELSE 1 END FROM items i , shipments s
WITH w AS (SELECT DISTINCT o.id, sum(customer_id) AS `c0`, group_concat(placed) AS "L 1" FROM orders o GROUP BY o.id) SELECT * FROM w
SELECT DISTINCT CASE WHEN score = score THEN 0X0a ELSE 0 END FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c
SELECT (SELECT count(*) FROM orders o2) AS `c0`, o.amount < 1.5 FROM orders AS o WHERE placed BETWEEN X'414243' AND 'x'
WITH "Q" AS (SELECT CAST(i.order_id AS int8), s.o_order, '%e%' || i.product FROM orders o LEFT JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM "Q" ORDER BY 1, 1 COLLATE [BINARY] DESC
SELECT ((SELECT count(*) FROM items i2)) x0, CAST(i.price AS TIME) FROM orders o INNER JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT i.price GLOB '*a*' limit 10 offset 0
WITH w AS (SELECT DISTINCT zeroblob(2) AS 'q0' FROM customers c CROSS JOIN orders o WHERE c.city IS NOT 'Paris') SELECT * FROM w ORDER BY 1 COLLATE rtrim desc, 1 desc LIMIT 100
SELECT id, o_order FROM shipments WHERE NOT o_order > o_line OR shipments.id IS (NULL) OR NOT o_line = .5 ORDER BY 1 DESC
SELECT ALL char(65), * FROM customers
SELECT id, customer_id FROM orders WHERE (id IN (SELECT order_id FROM items WHERE qty > 1) OR orders.status < 'pen') LIMIT 2
SELECT DISTINCT i.price, max(i.order_id), avg(s.carrier), sum(i.price) FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) GROUP BY i.price HAVING count(*) > 1 ORDER BY 1 COLLATE rtrim DESC
SELECT id, name FROM customers WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 2) ORDER BY 1
SELECT customer_id FROM orders UNION SELECT line_no FROM items EXCEPT SELECT 42
SELECT id, name FROM customers WHERE customers.id > 0X0a AND customers.city IS NOT 2 AND customers.name NOT IN main.tags
SELECT CASE WHEN 1.5 = 1.25E-1 THEN 0X0a ELSE 10 END AS "L 0", (+ o.amount) FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > +7);
SELECT sqlite_version() IS NOT NULL AS `c0`, s.id AS "L 1", s.carrier FROM shipments s , orders o WHERE s.carrier NOT IN main.tags
SELECT name FROM customers UNION SELECT product FROM items
SELECT DISTINCT X'414243' x0 FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i WHERE product LIKE '%!%%' ESCAPE '!' ORDER BY 1 DESC LIMIT 0
WITH cte AS (SELECT ALL ~ c.id, CASE WHEN c.id IN (SELECT order_id FROM items WHERE qty > 1) THEN 2 ELSE 0X0a END, julianday('2020-01-01') FROM customers AS c WHERE id = 2 BETWEEN 1 AND 10 AND NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0)) SELECT * FROM cte ORDER BY 1 desc LIMIT 1, 2
SELECT i.qty, sum(o.amount), max(i.product) AS "L 1", count(*) FROM orders o JOIN items i ON o.id = i.order_id WHERE i.price IN (1.25E-1, 3.14, 2e3) GROUP BY i.qty
SELECT (SELECT count(*) FROM items i2), char(65) AS 'q1', placed FROM main.orders o WHERE o.status NOT IN main.tags
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT sum(x) FROM cnt LIMIT 3 OFFSET 1
SELECT shipments.carrier, o_line AS `c1`, time('12:00') FROM shipments ORDER BY 1
SELECT ALL status < 'Paris', (SELECT count(*) FROM shipments s2) || '-' x1 FROM orders
SELECT id, o_order FROM shipments WHERE o_line > 1
SELECT id FROM orders union all SELECT line_no FROM items
WITH "Q" AS (SELECT (i.product = 'x') FROM items i , orders o WHERE (i.product) = (SELECT count(*) FROM customers c2)) SELECT * FROM "Q"
SELECT DISTINCT time('12:00') x0, CASE o.placed WHEN '' THEN '' WHEN 'pen' THEN 'a' END, o.status, i.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE o.customer_id GLOB 'p*' LIMIT 2
WITH w AS (SELECT c.city, count(*) AS x0, Count(ALL o.customer_id) FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE c.id > -3 GROUP BY c.city) SELECT * FROM w LIMIT 1, 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt ORDER BY 1 LIMIT 2
WITH cte AS (SELECT sqlite_version() IS NOT NULL, CASE c.name WHEN 'pen' THEN 'x' WHEN 'Paris' THEN '%e%' END FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c WHERE id IS NOT NULL AND c.id BETWEEN 0X0a AND 10 AND c.name GLOB '[A-C]*') SELECT * FROM cte
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt ORDER BY 1 desc, 1 COLLATE rtrim ASC LIMIT 3 OFFSET 1
WITH cte AS (SELECT DISTINCT * FROM orders o , items i) SELECT * FROM cte LIMIT 0
SELECT CASE o.amount WHEN 5. THEN 'pen' WHEN 1.5 THEN 'pen' END + 0 FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE o.status NOT GLOB 'p*' AND o.status IN ('it''s') LIMIT 0
SELECT name FROM customers c WHERE (c.city NOT IN tags OR c.score ISNULL) ORDER BY 1 ASC
WITH "Q" AS (SELECT DISTINCT o.amount <> 3.14 || '-', CASE WHEN i.order_id = (SELECT max(id) FROM customers) THEN -3 ELSE +7 END AS 'q1' FROM orders o JOIN items i ON o.id = i.order_id) SELECT * FROM "Q"
WITH "Q" AS (SELECT s.id, min(s.o_line) FROM shipments s CROSS JOIN items i GROUP BY s.id HAVING count(*) >= 1) SELECT * FROM "Q"
SELECT order_id, line_no FROM items WHERE 100.0 / 3 = items.price - 0x1F
SELECT o.status, count(o.amount) AS `c0`, group_concat(customer_id, ';') FROM main.orders o WHERE o.customer_id > id >> 2 GROUP BY o.status HAVING count(*) > 0 LIMIT 3 OFFSET 1
SELECT id FROM customers UNION SELECT o_line FROM shipments ORDER BY 1 DESC LIMIT 0
SELECT * FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.status LIKE 'p%'
SELECT carrier FROM shipments INTERSECT SELECT name FROM customers ORDER BY 1 DESC, 1
SELECT DISTINCT city, SUM(score) + 1 AS `c0` FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c WHERE c.score ISNULL GROUP BY city HAVING count(*) > 1
SELECT o.id & 2 FROM items i , orders o ORDER BY 1 COLLATE NOCASE ASC LIMIT 100
SELECT (SELECT count(*) FROM items i2) x0, (42), o.placed FROM shipments s CROSS JOIN orders o WHERE s.carrier NOT IN ('x') OR .5 = 1.5 OR 'pen' = X'414243'
SELECT CAST(line_no AS DECIMAL(8,2)) AS x0 FROM main.items i WHERE i.price IS NOT NULL
SELECT DISTINCT c.city, count(DISTINCT i.price), sum(c.id) AS x1, count(i.qty) FROM customers c , items i GROUP BY c.city
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt ORDER BY 1 ASC, 1 ASC LIMIT 2
SELECT ALL * FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > -3)
SELECT placed FROM orders union all SELECT carrier FROM shipments EXCEPT SELECT 'a' LIMIT 1, 2
SELECT id FROM orders INTERSECT SELECT o_line FROM shipments UNION SELECT 42 limit 10 offset 0
SELECT shipments.id, max(DISTINCT o_order) FROM shipments WHERE shipments.carrier LIKE 'A%' GROUP BY shipments.id ORDER BY 1 desc
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt ORDER BY 1 COLLATE "binary" desc
SELECT time('12:00') [b0] FROM shipments s CROSS JOIN customers c ORDER BY 1 COLLATE nocase desc, 1 COLLATE "binary" DESC
SELECT ALL CASE name WHEN 'a' THEN '' WHEN 'it''s' THEN '%e%' END AS x0, id | 3 || '-' AS 'q1', ((c.score)) AS x2 FROM customers c WHERE city IN ('x', 'x')
SELECT ALL CAST(i.product AS NVARCHAR(30)) AS `c0`, CASE i.price WHEN 3.14 THEN X'414243' WHEN .5 THEN X'414243' END, CASE i.price WHEN 5. THEN '%e%' WHEN 1.5 THEN 'Paris' END AS `c2` FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE (s.id BETWEEN 1 AND 10 AND s.carrier = s.carrier OR (i.price GLOB '*a*' OR i.qty LIKE '%!%%' ESCAPE '!')) LIMIT 2
SELECT ALL min(carrier, 2) [b0] FROM shipments WHERE shipments.o_line = (SELECT max(id) FROM customers)
SELECT 5. [b0], (SELECT count(*) FROM items i2) AS x1, CAST(s.o_order AS TEXT) AS x2 FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE CASE id WHEN 42 THEN 'pen' WHEN 42 THEN 'it''s' END BETWEEN 1 AND 10 AND NOT s.carrier IS NULL
SELECT city, count(city) FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c GROUP BY city HAVING count(*) > 1 ORDER BY 1 desc
SELECT DISTINCT i.order_id, Count(ALL s.carrier), SUM(i.price) + 1 AS "L 1", max(i.price) FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier IS NOT NULL GROUP BY i.order_id LIMIT 100
SELECT ALL s.carrier, Count(ALL s.o_line), group_concat(i.line_no, ';'), total(i.order_id) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product IS NOT NULL GROUP BY s.carrier HAVING count(*) > 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt LIMIT 0
SELECT status || 'x' AS 'q0' FROM orders WHERE orders.amount BETWEEN 1.25E-1 AND 100.0 ORDER BY 1 desc, 1 DESC
SELECT DISTINCT trim(s.carrier), (CASE WHEN 100.0 = i.price THEN 10 ELSE 2 END), 2 [b2] FROM orders o INNER JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.id = (SELECT max(id) FROM customers) ORDER BY 1 desc
SELECT o.customer_id, max(o.amount), max(amount) AS "L 1", SUM(customer_id) + 1 AS `c2` FROM main.orders o WHERE o.placed GLOB 'p*' GROUP BY o.customer_id HAVING count(*) = 2 ORDER BY 1
SELECT DISTINCT CASE status WHEN 'it''s' THEN 'x' WHEN X'414243' THEN 'x' END AS `c0` FROM main.orders o WHERE o.placed IS NOT 'Paris' ORDER BY 1 COLLATE NOCASE ASC, 1 COLLATE [BINARY]
SELECT DISTINCT o.customer_id, count(o.placed) FROM customers c JOIN orders o ON c.id = o.customer_id GROUP BY o.customer_id HAVING count(*) >= 0
WITH w AS (SELECT (o.id || 'x'), CASE c.city WHEN '' THEN 'Paris' WHEN '' THEN 'Paris' END AS `c1` FROM orders o CROSS JOIN customers c WHERE c.id = (SELECT max(id) FROM customers)) SELECT * FROM w
SELECT * FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE o.status LIKE 'p%' LIMIT 2
SELECT o_line FROM shipments EXCEPT SELECT order_id FROM items ORDER BY 1 desc LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x * 2 FROM cnt LIMIT 1, 2
SELECT id, o_order FROM shipments WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 2) ORDER BY 1 ASC, 1 COLLATE nocase DESC
SELECT ((SELECT count(*) FROM customers c2)) x0, amount, datetime('2020-01-01') AS x2 FROM orders o
SELECT 1.5, o.* FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE i.price NOT GLOB '*a*'
SELECT ALL CAST(id AS SMALLINT) x0, 5., 5. AS `c2` FROM main.orders o
SELECT ALL s.carrier, min(s.carrier) AS `c0`, count(DISTINCT s.id) [b1], SUM(s.id) + 1 FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) s WHERE CASE WHEN id LIKE '%!%%' ESCAPE '!' THEN +7 ELSE -3 END > - s.o_order GROUP BY s.carrier HAVING count(*) >= 2 ORDER BY 1 desc
SELECT ALL (CASE placed WHEN 'a' THEN 'x' WHEN 'a' THEN 'Paris' END) FROM orders o ORDER BY 1 DESC, 1 COLLATE NOCASE ASC limit 10 offset 0
SELECT CASE WHEN placed = 'it''s' THEN 10 ELSE 0x1F END, o.* FROM orders AS o ORDER BY 1 ASC, 1 desc LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x FROM cnt LIMIT 1, 2
SELECT id FROM shipments INTERSECT SELECT customer_id FROM orders
SELECT o.placed, min(o.customer_id), count(*), group_concat(i.product) FROM (orders o LEFT JOIN items i ON o.id = i.order_id) GROUP BY o.placed
SELECT CAST(o.customer_id AS NVARCHAR(30)) x0 FROM orders o INNER JOIN items i ON o.id = i.order_id
SELECT ALL i.order_id FROM shipments s , items i ORDER BY 1 desc, 1
SELECT city FROM customers union all SELECT product FROM items EXCEPT SELECT 'x' LIMIT 2
SELECT ALL .5, CAST(s.id AS TEXT) FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s
SELECT i.order_id FROM items i ORDER BY 1 COLLATE "binary" DESC;
SELECT ALL CAST(o.customer_id AS Text), CAST(c.city AS TIMESTAMP) AS `c1`, c.score FROM orders o , customers c LIMIT 1, 2
SELECT ALL o.placed, sum(id) AS `c0`, group_concat(o.amount, ';'), group_concat(o.amount) FROM orders o WHERE NOT placed IS NOT NULL OR NOT o.placed IS 'pen' OR customer_id IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY o.placed
SELECT ALL i.price FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i ORDER BY 1 ASC
SELECT name FROM customers union all SELECT product FROM items
SELECT qty, min(product) x0, total(i.qty) AS 'q1', total(line_no) AS 'q2' FROM main.items i GROUP BY qty HAVING count(*) = 2 ORDER BY 1 desc, 1 DESC LIMIT 3 OFFSET 1
SELECT DISTINCT time('12:00'), trim(i.price), i.price AS "L 2" FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.id = (SELECT max(id) FROM customers) ORDER BY 1 DESC, 1 COLLATE "binary"
SELECT DISTINCT o.status, count(*) FROM orders AS o WHERE customer_id IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY o.status LIMIT 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 COLLATE "binary" ASC, 1 LIMIT 1, 2
SELECT id, id >= 10 / 7 AS `c1` FROM orders WHERE orders.amount BETWEEN .5 AND 5. ORDER BY 1 ASC
SELECT o.amount, o.id AS `c1` FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.price IS NULL
SELECT ALL 1.25E-1 FROM shipments s , orders o
SELECT DISTINCT (SELECT count(*) FROM customers c2), s.carrier AS "L 1" FROM items i CROSS JOIN shipments s
SELECT i.price, 5. FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id
SELECT id, customer_id FROM orders WHERE CASE status WHEN 'it''s' THEN 'it''s' WHEN 'it''s' THEN '' END = orders.placed
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt LIMIT 1, 2
SELECT items.price AS "L 0" FROM items ORDER BY 1
SELECT DISTINCT o.status x0 FROM orders o INNER JOIN items i ON o.id = i.order_id ORDER BY 1, 1 desc
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt LIMIT 0
WITH "Q" AS (SELECT s.o_order, group_concat(s.id, ';') FROM customers c CROSS JOIN shipments s WHERE c.id = ifnull(s.id, '-') GROUP BY s.o_order HAVING count(*) = 1) SELECT * FROM "Q" ORDER BY 1 COLLATE rtrim ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt LIMIT 1, 2;
SELECT qty FROM items UNION ALL SELECT o_order FROM shipments
SELECT DISTINCT i.product AS "L 0", o.customer_id <> 1, i.product FROM orders o CROSS JOIN items i
SELECT id FROM customers INTERSECT SELECT id FROM orders UNION SELECT 0X0a LIMIT 2
SELECT CASE carrier WHEN 1.5 THEN 'x' WHEN 5. THEN 'a' END [b0], id = -3 AS `c1`, 1.25E-1 FROM shipments s WHERE carrier LIKE '%!%%' ESCAPE '!' ORDER BY 1 desc limit 10 offset 0
SELECT score <> .5, (SELECT count(*) FROM items i2) [b1], score FROM customers AS c WHERE c.score = 5.
WITH "Q" AS (SELECT DISTINCT i.product, i.* FROM (orders o JOIN items i ON o.id = i.order_id) WHERE CAST(i.qty AS SMALLINT) = + i.order_id) SELECT * FROM "Q" ORDER BY 1
SELECT i.product, + i.line_no AS "L 1", ltrim(i.price) FROM orders o LEFT JOIN items i ON o.id = i.order_id
SELECT id, customer_id FROM orders WHERE (orders.placed IN (X'414243', '', 'Paris') OR orders.customer_id = (SELECT max(id) FROM customers)) LIMIT 3 OFFSET 1
SELECT o_line FROM shipments EXCEPT SELECT id FROM customers EXCEPT SELECT 10
SELECT s.id, min(i.product) FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.id HAVING count(*) = 1
SELECT placed AS 'q0' FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE customer_id = (SELECT max(id) FROM customers) ORDER BY 1 desc, 1 COLLATE NOCASE desc
SELECT id, customer_id FROM orders WHERE id LIKE 'A%' ORDER BY 1, 1 desc;
SELECT o.id, count(o.customer_id) AS x0, group_concat(i.price, ';'), count(o.status) FROM orders o , items i GROUP BY o.id
SELECT status FROM orders UNION SELECT carrier FROM shipments ORDER BY 1, 1 COLLATE rtrim
SELECT c.score, sum(i.line_no) x0, group_concat(i.order_id, ';') AS `c1`, count(DISTINCT i.product) FROM customers c CROSS JOIN items i GROUP BY c.score
SELECT id FROM customers UNION SELECT id FROM orders
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt ORDER BY 1 desc, 1;
SELECT id FROM orders union all SELECT o_line FROM shipments EXCEPT SELECT -3 LIMIT 1, 2
SELECT id, name FROM customers WHERE name LIKE '%!%%' ESCAPE '!' AND id = (SELECT max(id) FROM customers) ORDER BY 1 COLLATE rtrim DESC LIMIT 3 OFFSET 1
SELECT ALL CAST(c.name AS DOUBLE PRECISION) [b0] FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE o.amount NOT LIKE '_e%'
SELECT ALL CASE WHEN placed <> placed THEN 10 ELSE 1 END, amount <> 3.14, - o.id % 0 AS x2 FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o WHERE customer_id NOT LIKE 'p%' LIMIT 0
SELECT * FROM main.items i WHERE product BETWEEN 'x' AND '' AND NOT product ISNULL
SELECT c.score || 'x' AS `c0`, (SELECT count(*) FROM orders o2) x1 FROM items i , customers c WHERE i.order_id IN (SELECT order_id FROM items WHERE qty > 1);
SELECT o.amount x0, o.* FROM main.orders o WHERE o.id = (SELECT max(id) FROM customers) LIMIT 0
SELECT ltrim(c.score) + 0X0a, - s.o_line AS 'q1' FROM shipments s CROSS JOIN customers c WHERE s.carrier NOT GLOB 'p*'
SELECT s.o_line, count(s.id) AS 'q0', max(s.o_order), avg(i.price) FROM shipments s CROSS JOIN items i WHERE s.o_order LIKE '%!%%' ESCAPE '!' GROUP BY s.o_line HAVING count(*) >= 2 ORDER BY 1 DESC
SELECT * FROM customers c LEFT JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id
SELECT s.carrier FROM shipments AS s WHERE datetime('2020-01-01') = (s.o_order) LIMIT 0
WITH w AS (SELECT DISTINCT ('') || 'x', o.* FROM orders o WHERE NOT 10 > o.id) SELECT * FROM w
SELECT name FROM customers UNION SELECT carrier FROM shipments EXCEPT SELECT '' ORDER BY 1 ASC, 1 desc
SELECT line_no FROM items UNION SELECT id FROM orders ORDER BY 1 COLLATE nocase desc
SELECT order_id FROM items UNION SELECT o_order FROM shipments
WITH "Q" AS (SELECT strftime('%Y', '2021-05-06') AS "L 0", customer_id & 2 AS "L 1", amount || '-', o.* FROM orders AS o WHERE customer_id BETWEEN 1 AND 0x1F) SELECT * FROM "Q"
SELECT s.id, group_concat(id) FROM shipments AS s WHERE carrier IS 1 GROUP BY s.id
SELECT ALL i.line_no, max(line_no), group_concat(price) [b1] FROM items i WHERE i.product NOT IN main.tags GROUP BY i.line_no HAVING count(*) = 1
SELECT ALL strftime('%Y', '2021-05-06'), (SELECT count(*) FROM orders o2) AS "L 1" FROM items i , orders o LIMIT 2
SELECT product FROM items union all SELECT city FROM customers LIMIT 3 OFFSET 1
SELECT ALL o.amount, c.city AS 'q1', CAST(o.id AS REAL), c.* FROM (customers c JOIN orders o ON c.id = o.customer_id) ORDER BY 1 COLLATE rtrim DESC, 1 COLLATE [BINARY] desc LIMIT 1, 2
SELECT ALL CASE WHEN o.id NOT BETWEEN 0x1F AND 10 THEN -3 ELSE 42 END, CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0x1F) THEN 0X0a ELSE 0x1F END, 1.5 x2 FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id)
SELECT CASE i.qty WHEN 1 THEN 'pen' WHEN 42 THEN 'pen' END AS x0 FROM items AS i WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 10)
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt ORDER BY 1 COLLATE [BINARY] DESC, 1 COLLATE [BINARY]
SELECT amount, group_concat(o.id), group_concat(placed, ';'), total(o.status) AS 'q2' FROM (SELECT id, customer_id, amount, placed, status FROM orders) AS o GROUP BY amount
SELECT c.city [b0], abs(o.status) AS `c1`, Lower(c.id) FROM customers c CROSS JOIN orders o WHERE CASE c.id WHEN 10 THEN X'414243' WHEN 2 THEN 'x' END BETWEEN 1 AND 10 AND 'a' = c.name ORDER BY 1 desc, 1 COLLATE NOCASE desc
WITH cte AS (SELECT DISTINCT 2 || i.order_id % 0, char(65) AS x1 FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id)) SELECT * FROM cte
WITH w AS (SELECT o_line, avg(o_order), avg(s.o_line), max(s.o_order) FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) s WHERE carrier ISNULL GROUP BY o_line) SELECT * FROM w ORDER BY 1 desc, 1 DESC
SELECT product FROM items INTERSECT SELECT placed FROM orders ORDER BY 1 desc, 1 COLLATE rtrim DESC
SELECT substr(s.carrier, 1, 2) [b0], (SELECT count(*) FROM orders o2), 100.0 x2 FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s WHERE carrier IS NOT 'Paris'
SELECT product FROM items EXCEPT SELECT carrier FROM shipments UNION SELECT 'a'
SELECT DISTINCT amount, max(DISTINCT placed) [b0], count(*), Count(ALL status) AS `c2` FROM main.orders o GROUP BY amount;
SELECT DISTINCT s.o_order, substr(o.amount, 1, 2), (SELECT count(*) FROM customers c2) AS `c2` FROM shipments s CROSS JOIN orders o WHERE (s.carrier IN ('%e%', 'Paris', 'x') AND o.id NOT BETWEEN -3 AND 0x1F OR o.customer_id IN (10))
WITH cte AS (SELECT * FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.id LIKE '%!%%' ESCAPE '!' AND o.id IS 'pen' AND (o.customer_id NOT GLOB 'p*' OR c.id > 2)) SELECT * FROM cte
SELECT - id AS "L 0", (SELECT count(*) FROM customers c2) AS `c1` FROM main.shipments s WHERE carrier GLOB '[A-C]*'
WITH cte AS (SELECT ALL o.placed || i.product AS `c0` FROM orders o CROSS JOIN items i) SELECT * FROM cte
SELECT CASE s.o_order WHEN 42 THEN 'pen' WHEN +7 THEN 'x' END AS "L 0" FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.qty NOT GLOB '*a*' LIMIT 3 OFFSET 1
SELECT order_id, line_no FROM items WHERE items.product = items.product
SELECT id, customer_id FROM orders WHERE amount = char(72, 105) limit 10 offset 0
SELECT order_id FROM items union all SELECT id FROM orders
SELECT CAST(carrier AS BLOB) x0, CAST(s.carrier AS DECIMAL(8,2)), (SELECT count(*) FROM customers c2) [b2] FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) AS s
SELECT DISTINCT s.carrier, avg(i.price), min(o.customer_id) AS 'q1' FROM orders o INNER JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.customer_id GLOB '[A-C]*' GROUP BY s.carrier LIMIT 0
SELECT ALL CASE WHEN o.id BETWEEN 1 AND 10 AND o.placed IN (X'414243', 'Paris') THEN 0 ELSE 0X0a END AS x0 FROM (orders o JOIN items i ON o.id = i.order_id) WHERE o.status IS 'pen' LIMIT 2
SELECT abs(status), (CASE id WHEN 1 THEN 'Paris' WHEN 0X0a THEN X'414243' END) FROM orders AS o WHERE o.id <> o.id
SELECT ALL * FROM items i , customers c WHERE i.qty IN (SELECT order_id FROM items WHERE qty > 1) LIMIT 0
SELECT ALL o.amount AS "L 0", strftime('%Y', '2021-05-06') AS x1 FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE o.amount LIKE '%!%%' ESCAPE '!' ORDER BY 1 COLLATE "binary", 1 ASC
SELECT i.product, quote(s.o_line) + 1, CAST(s.o_order AS DECIMAL(8,2)) AS x2 FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_order BETWEEN 2e3 AND 5.
SELECT ALL o.customer_id, sum(i.price), SUM(i.line_no) + 1 x1, count(o.status) FROM (orders o INNER JOIN items i ON o.id = i.order_id) GROUP BY o.customer_id ORDER BY 1 desc LIMIT 2
SELECT CAST(c.name AS CHARACTER VARYING(20)) [b0], CASE WHEN id <> id THEN 10 ELSE 42 END x1 FROM customers AS c WHERE c.id GLOB '*a*'
SELECT id, name FROM customers WHERE CASE WHEN id IN (2, +7, 0) THEN 42 ELSE +7 END = (score) LIMIT 2
SELECT customer_id FROM orders UNION SELECT line_no FROM items LIMIT 3 OFFSET 1
SELECT score = 1.5 [b0], c.score FROM (SELECT id, name, city, score FROM customers) AS c ORDER BY 1 COLLATE NOCASE DESC
SELECT ALL CASE i.qty WHEN 0X0a THEN '' WHEN 10 THEN 'it''s' END, (CAST(s.o_order AS CHAR(5))) AS 'q1', s.carrier AS x2 FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.qty LIKE '%!%%' ESCAPE '!' ORDER BY 1
SELECT ALL s.o_line, s.id AS 'q1', CASE WHEN s.carrier IS NOT NULL THEN -3 ELSE 0 END, s.* FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line LIMIT 0
SELECT status, group_concat(customer_id, ';') FROM orders AS o WHERE o.amount ISNULL GROUP BY status ORDER BY 1 DESC, 1 ASC
SELECT qty FROM items union all SELECT id FROM customers ORDER BY 1 COLLATE nocase desc
WITH w AS (SELECT DISTINCT datetime('2020-01-01') AS 'q0', o.amount, c.id | 2 x2 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE c.score IS NULL OR o.customer_id IS NOT 2 OR NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0)) SELECT * FROM w
SELECT CASE WHEN i.price NOT BETWEEN .5 AND 2e3 THEN 2 ELSE 0 END FROM (items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.line_no LIKE '%!%%' ESCAPE '!'
SELECT id, o_order FROM shipments WHERE shipments.carrier LIKE '%a%' ORDER BY 1 DESC
SELECT c.score <> .5 || '-' AS "L 0", CASE WHEN 2 > id OR c.name NOT IN main.tags OR c.id = id THEN -3 ELSE +7 END AS "L 1", CAST(id AS DATE) [b2] FROM main.customers c WHERE - c.id = c.id >= +7 LIMIT 0
SELECT * FROM (SELECT id, name, city, score FROM customers) AS c WHERE city IN main.tags ORDER BY 1, 1 desc
SELECT upper(o.customer_id) AS "L 0" FROM main.orders o
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 desc
SELECT CAST(i.product AS CHARACTER VARYING(20)), - i.order_id FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE o.placed GLOB '[A-C]*' LIMIT 100
SELECT DISTINCT s.o_order, avg(i.product), Count(ALL s.o_line) FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.qty IS NULL GROUP BY s.o_order HAVING count(*) > 2
SELECT id, name FROM customers WHERE customers.score IS 'pen'
SELECT id, customer_id FROM orders WHERE orders.customer_id IS NOT NULL
WITH cte AS (SELECT datetime('2020-01-01'), CAST(i.price AS BOOLEAN), CASE i.product WHEN X'414243' THEN X'414243' WHEN 'pen' THEN 'x' END, i.* FROM items AS i) SELECT * FROM cte ORDER BY 1 ASC, 1 desc LIMIT 0
SELECT CASE WHEN o.id BETWEEN +7 AND 0x1F THEN 0X0a ELSE -3 END AS x0, o.placed x1 FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id ORDER BY 1 LIMIT 2
SELECT 'it''s' [b0] FROM customers c WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > -3) AND c.name IN tags ORDER BY 1 COLLATE NOCASE, 1 desc
SELECT ALL CASE WHEN s.carrier = s.carrier THEN 10 ELSE -3 END [b0], - i.line_no [b1], -3 FROM items i CROSS JOIN shipments s WHERE s.id <> s.id LIMIT 0
SELECT qty FROM items EXCEPT SELECT customer_id FROM orders
SELECT DISTINCT o.placed || 'x', o.customer_id - 2 || 'x' AS 'q1', max(c.city, 1) FROM customers c INNER JOIN orders o ON c.id = o.customer_id ORDER BY 1, 1 COLLATE nocase desc LIMIT 100
SELECT DISTINCT ((SELECT count(*) FROM items i2)) AS `c0` FROM main.shipments s LIMIT 0
WITH cte AS (SELECT DISTINCT s.o_line, max(s.o_order) x0, max(o.id) AS `c1` FROM shipments s , orders o WHERE o.status BETWEEN 'x' AND 'pen' GROUP BY s.o_line HAVING count(*) >= 2) SELECT * FROM cte LIMIT 100
WITH w AS (SELECT 100.0 AS `c0`, - o.id FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.price IS NOT 2) SELECT * FROM w LIMIT 3 OFFSET 1
SELECT * FROM customers c ORDER BY 1 COLLATE rtrim DESC
SELECT o.placed AS 'q0' FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE c.name IN main.tags ORDER BY 1 desc
SELECT DISTINCT + score, (id) x1 FROM main.customers c
SELECT DISTINCT (CAST(o.amount AS INT)), CAST(o.status AS INT), 10 AS 'q2' FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) ORDER BY 1 desc, 1 DESC
SELECT 1 x0 FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE c.id IS 1 LIMIT 2
SELECT ALL product, max(DISTINCT qty) AS `c0`, max(qty), sum(product) AS `c2` FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i WHERE product IN main.tags GROUP BY product ORDER BY 1 DESC, 1 desc LIMIT 1, 2
SELECT customer_id FROM orders UNION SELECT order_id FROM items
SELECT DISTINCT CASE s.id WHEN 1.5 THEN 'Paris' WHEN 5. THEN 'Paris' END, id < .5 FROM shipments s WHERE s.id = (SELECT max(id) FROM customers)
SELECT ALL product, group_concat(items.line_no, ';'), count(DISTINCT product), count(*) FROM items WHERE items.order_id IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY product
SELECT city FROM customers UNION ALL SELECT status FROM orders LIMIT 1, 2
SELECT id, name FROM customers WHERE (customers.id > customers.id OR NOT score LIKE '%!%%' ESCAPE '!') ORDER BY 1 ASC
SELECT nullif(s.id, 1), - s.id [b1] FROM shipments s CROSS JOIN customers c ORDER BY 1 COLLATE [BINARY], 1 COLLATE "binary" ASC
SELECT id FROM orders INTERSECT SELECT id FROM customers UNION SELECT 2 ORDER BY 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 COLLATE rtrim ASC
WITH w AS (SELECT ~ s.o_line, sqlite_version() IS NOT NULL, i.product FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM w LIMIT 0
SELECT customer_id FROM orders UNION ALL SELECT qty FROM items
SELECT ALL 'it''s', CASE o.customer_id WHEN 10 THEN 'it''s' WHEN 0x1F THEN '%e%' END FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.customer_id <> o.customer_id limit 10 offset 0
SELECT ALL c.city, sum(c.city) AS "L 0", Count(ALL city), count(c.name) AS x2 FROM customers AS c GROUP BY c.city HAVING count(*) = 1
SELECT id FROM orders UNION ALL SELECT id FROM customers ORDER BY 1 DESC LIMIT 3 OFFSET 1
WITH cte AS (SELECT DISTINCT i.product AS "L 0", CAST(i.product AS DOUBLE PRECISION), i.* FROM main.items i) SELECT * FROM cte
SELECT CAST(i.order_id AS Text) AS `c0`, 3.14, i.price AS 'q2', s.* FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT id, name FROM customers WHERE (customers.id LIKE '%!%%' ESCAPE '!' OR +7 BETWEEN 1 AND 10 AND customers.id > customers.id)
SELECT DISTINCT * FROM shipments AS s WHERE carrier NOTNULL
SELECT i.price <> 2e3, random() IS NOT NULL, (SELECT count(*) FROM items i2) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product GLOB 'p*' LIMIT 0
SELECT - s.o_order AS `c0`, random() IS NOT NULL AS x1, i.line_no << 1 AS 'q2', s.* FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)
SELECT status FROM orders union all SELECT name FROM customers EXCEPT SELECT 'pen' LIMIT 0
SELECT (SELECT count(*) FROM customers c2) AS 'q0', ifnull(c.score, '-') AS "L 1" FROM customers c , shipments s WHERE c.id GLOB '*a*'
SELECT DISTINCT i.price, Count(ALL i.price), count(DISTINCT s.o_line), avg(o.status) FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price LIKE 'A%' AND s.carrier = '%e%' OR o.amount IS NULL OR s.o_order NOTNULL GROUP BY i.price
WITH cte AS (SELECT min(o.amount, 2), CASE WHEN o.customer_id LIKE '%!%%' ESCAPE '!' THEN +7 ELSE 0 END || '-', s.o_order < +7 AS "L 2" FROM orders o JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier NOT IN (5., 1.5)) SELECT * FROM cte
SELECT DISTINCT product [b0] FROM (SELECT order_id, line_no, product, qty, price FROM items) i ORDER BY 1
SELECT ALL - i.qty x0, i.line_no | 3 AS x1 FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price IS NULL AND i.line_no NOT LIKE 'p%' OR s.o_order > 1 OR s.id NOT IN (0, 2, 10) ORDER BY 1
SELECT DISTINCT o.amount, ((o.amount)), CAST(i.price AS BLOB) FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.order_id IS NOT 2 ORDER BY 1 LIMIT 3 OFFSET 1
SELECT DISTINCT s.o_line, count(DISTINCT i.product) AS "L 0" FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id ISNULL GROUP BY s.o_line HAVING count(*) > 2 ORDER BY 1 ASC
SELECT DISTINCT CASE WHEN order_id IS NULL OR price GLOB '*a*' OR price IS NULL THEN 2 ELSE 0X0a END AS "L 0" FROM (SELECT order_id, line_no, product, qty, price FROM items) i ORDER BY 1 COLLATE [BINARY] ASC
SELECT i.product, i.price, (i.product) FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.line_no >= 0X0a LIMIT 0
SELECT CASE WHEN i.product IS NOT NULL AND s.carrier LIKE '%!%%' ESCAPE '!' THEN 10 ELSE 10 END [b0], i.qty || '-', - i.price AS `c2` FROM shipments s , items i WHERE i.line_no IS NOT 2 ORDER BY 1 desc, 1 desc LIMIT 100
SELECT DISTINCT 0 FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) AS i WHERE i.product NOT GLOB '*a*'
SELECT o.placed, coalesce(c.id, 0), (0 / 42) FROM customers c CROSS JOIN orders o WHERE o.status LIKE '%!%%' ESCAPE '!' ORDER BY 1, 1 ASC
SELECT (SELECT count(*) FROM shipments s2), (2 % 42), CASE i.price WHEN 1.5 THEN 'Paris' WHEN 1.25E-1 THEN '' END || c.score FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE o.amount NOTNULL OR c.name LIKE '%!%%' ESCAPE '!' OR i.price NOT IN (.5, 2e3) OR i.price <= .5 OR o.id NOT IN (42, 0X0a) OR i.line_no ISNULL OR i.product = o.status
WITH "Q" AS (SELECT c.id = 2 - 1, c.score FROM main.customers c) SELECT * FROM "Q"
SELECT c.score, count(c.name) x0, sum(o.amount), group_concat(o.amount) FROM orders o CROSS JOIN customers c GROUP BY c.score ORDER BY 1 COLLATE NOCASE ASC, 1
SELECT (product) AS "L 0" FROM items i WHERE (i.product IN tags OR i.product IS NOT '') ORDER BY 1, 1 LIMIT 0
SELECT ALL * FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.id BETWEEN 10 AND 0 ORDER BY 1 COLLATE rtrim desc, 1 ASC LIMIT 2
SELECT ALL * FROM shipments AS s WHERE o_order IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 DESC, 1 DESC
SELECT (o.id) FROM (orders o JOIN items i ON o.id = i.order_id) WHERE o.status IS 1
SELECT (SELECT count(*) FROM items i2), s.* FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) AS s WHERE o_order BETWEEN 1 AND 10 AND o_line = 2e3 OR o_line IN (SELECT order_id FROM items WHERE qty > 1) OR o_order IS NOT NULL limit 10 offset 0;
SELECT (SELECT count(*) FROM customers c2) FROM orders
SELECT i.order_id, count(s.carrier), max(s.o_line) AS 'q1' FROM shipments s , items i WHERE s.o_line LIKE '_e%' GROUP BY i.order_id LIMIT 100
SELECT line_no FROM items UNION ALL SELECT id FROM customers ORDER BY 1 desc, 1 DESC limit 10 offset 0
SELECT CAST(c.city AS CHAR(5)) FROM customers c JOIN orders o ON c.id = o.customer_id WHERE (c.score = o.amount OR NOT o.amount NOT GLOB 'p*')
SELECT o.amount, max(o.id), count(o.status) FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE 0X0a BETWEEN 1 AND 10 AND o.id > o.customer_id OR (o.amount NOTNULL OR o.id NOT GLOB '[A-C]*') OR o.id = (SELECT max(id) FROM customers) GROUP BY o.amount HAVING count(*) >= 2
SELECT ALL s.id || 'x' || i.line_no FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.carrier <> s.carrier LIMIT 1, 2
SELECT (SELECT count(*) FROM shipments s2), s.id AS x1 FROM main.shipments s WHERE NOT 100.0 = o_line
SELECT (o_line + 7) FROM main.shipments s WHERE s.carrier IS NULL
SELECT ALL i.price, total(i.order_id) x0, count(i.order_id) AS 'q1' FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier != '%e%' GROUP BY i.price ORDER BY 1
SELECT product FROM items UNION SELECT name FROM customers ORDER BY 1 ASC, 1
SELECT * FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.amount LIKE '%!%%' ESCAPE '!'
SELECT ALL customers.score, min(customers.score, 2), CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 10) THEN 2 ELSE 1 END FROM customers WHERE customers.score BETWEEN 5. AND 1.5
WITH cte AS (SELECT CASE c.id WHEN 0 THEN '' WHEN 10 THEN 'Paris' END FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.amount <> o.amount) SELECT * FROM cte
SELECT s.id, count(*), min(i.product) [b1] FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_order IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY s.id
SELECT c.id, count(DISTINCT id), max(score), group_concat(score) FROM main.customers c WHERE id IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY c.id ORDER BY 1 DESC, 1 ASC
SELECT o_line FROM shipments INTERSECT SELECT id FROM customers EXCEPT SELECT 0 ORDER BY 1
SELECT DISTINCT i.price, avg(s.o_line) AS x0 FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT s.o_order IS NOT 2 GROUP BY i.price ORDER BY 1 desc
SELECT (SELECT count(*) FROM customers c2), name [b1], (city) FROM customers
SELECT ALL o.id, sum(placed) FROM main.orders o WHERE customer_id IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY o.id
SELECT DISTINCT CASE WHEN c.name IS NOT 2 OR o.placed == X'414243' OR o.status NOT IN tags THEN 0x1F ELSE 0x1F END [b0], CASE c.id WHEN 42 THEN 'a' WHEN 0 THEN 'it''s' END AS `c1` FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE (c.id) BETWEEN 1 AND 10 AND o.amount IS NOT 5. ORDER BY 1 desc, 1 COLLATE NOCASE
SELECT o.status, sum(placed), count(DISTINCT id) AS 'q1' FROM (SELECT id, customer_id, amount, placed, status FROM orders) AS o WHERE o.customer_id > 2 GROUP BY o.status HAVING count(*) = 1
SELECT DISTINCT - i.line_no, +7 FROM orders o JOIN items i ON o.id = i.order_id ORDER BY 1 desc, 1 COLLATE rtrim desc LIMIT 3 OFFSET 1
SELECT DISTINCT o.amount, sum(o.status), count(DISTINCT o.id), max(o.id) FROM (customers c JOIN orders o ON c.id = o.customer_id) GROUP BY o.amount ORDER BY 1 ASC
WITH "Q" AS (SELECT id AS 'q0', s.o_order AS "L 1", s.carrier AS "L 2" FROM shipments s) SELECT * FROM "Q"
SELECT i.order_id x0, CASE i.line_no WHEN -3 THEN X'414243' WHEN 2 THEN X'414243' END FROM items AS i WHERE price NOT LIKE 'A%' ORDER BY 1 COLLATE "binary" DESC
SELECT DISTINCT o.status, max(DISTINCT s.o_line) AS "L 0", group_concat(s.carrier) AS x1, total(o.placed) AS `c2` FROM orders o CROSS JOIN shipments s WHERE o.amount IS NOT 2 GROUP BY o.status HAVING count(*) = 0 ORDER BY 1 ASC
SELECT ALL price, min(order_id) x0, count(DISTINCT i.qty) AS `c1`, total(order_id) AS x2 FROM (SELECT order_id, line_no, product, qty, price FROM items) i GROUP BY price HAVING count(*) >= 1 ORDER BY 1 desc limit 10 offset 0
SELECT CAST(c.score AS BOOLEAN), 'Paris' FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c ORDER BY 1 ASC
SELECT i.order_id || i.qty || 'x', o.amount, 'Paris' FROM orders o JOIN items i ON o.id = i.order_id;
SELECT c.name, group_concat(c.score) AS 'q0', max(DISTINCT o.status), count(*) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0) GROUP BY c.name
SELECT id, customer_id FROM orders WHERE NOT orders.amount IS NULL OR orders.amount NOT LIKE 'A%' OR customer_id = orders.customer_id
SELECT ALL s.id, group_concat(i.line_no), max(DISTINCT s.o_order) FROM shipments s , items i WHERE i.line_no NOT GLOB '[A-C]*' GROUP BY s.id HAVING count(*) > 2 LIMIT 0
WITH cte AS (SELECT DISTINCT s.carrier, avg(s.carrier) FROM main.shipments s WHERE s.o_line IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY s.carrier HAVING count(*) = 1) SELECT * FROM cte
SELECT CASE WHEN amount ISNULL THEN 42 ELSE 42 END, placed FROM (SELECT id, customer_id, amount, placed, status FROM orders) AS o WHERE id * 7 BETWEEN 1 AND 10 AND 'a' = 'it''s' ORDER BY 1 COLLATE rtrim desc
SELECT order_id, line_no FROM items WHERE items.price <> items.price LIMIT 0
SELECT amount, SUM(id) + 1, min(amount), sum(status) x2 FROM main.orders o GROUP BY amount HAVING count(*) >= 1
WITH w AS (SELECT o.placed, max(c.city), group_concat(o.placed) FROM customers c , orders o GROUP BY o.placed) SELECT * FROM w
SELECT placed FROM orders UNION SELECT carrier FROM shipments UNION SELECT 'x' ORDER BY 1 COLLATE [BINARY] DESC, 1 COLLATE NOCASE DESC LIMIT 2
SELECT ALL c.id & 3 FROM customers c JOIN orders o ON c.id = o.customer_id ORDER BY 1 COLLATE rtrim desc, 1 ASC
SELECT id, name FROM customers WHERE customers.score IS NULL
SELECT id, o_order FROM shipments WHERE shipments.o_order LIKE '%!%%' ESCAPE '!' ORDER BY 1 COLLATE NOCASE ASC, 1 COLLATE "binary" ASC
SELECT ALL i.price, (ifnull(i.product, '-')) [b1], s.carrier, s.* FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line ORDER BY 1 desc, 1 ASC LIMIT 2
SELECT DISTINCT datetime('2020-01-01') || 'x', CASE WHEN order_id IN (SELECT order_id FROM items WHERE qty > 1) THEN 0X0a ELSE 0x1F END FROM main.items i
SELECT DISTINCT CASE c.city WHEN 'Paris' THEN 'pen' WHEN 'a' THEN 'x' END || c.name AS `c0`, CASE WHEN o.status IN main.tags THEN 1 ELSE -3 END AS 'q1', o.* FROM orders o CROSS JOIN customers c limit 10 offset 0
SELECT orders.amount || 'x' || orders.amount, orders.customer_id << 3 AS 'q1', id FROM orders ORDER BY 1 desc, 1 desc
SELECT o.customer_id FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE CASE WHEN o.placed NOT IN main.tags THEN 0 ELSE -3 END > o.id >= -3
SELECT id, name FROM customers WHERE customers.city GLOB '[A-C]*'
SELECT ALL i.qty, group_concat(s.carrier) AS `c0`, group_concat(i.qty) AS "L 1", avg(s.carrier) AS x2 FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.o_order > s.o_order GROUP BY i.qty limit 10 offset 0
SELECT DISTINCT * FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.qty IS NULL
SELECT order_id, line_no FROM items WHERE price IS NOT NULL
SELECT price = 1.25E-1, CAST(qty AS int8), CASE WHEN order_id = line_no THEN 2 ELSE -3 END * 0x1F FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i WHERE (order_id LIKE '%!%%' ESCAPE '!' OR 1 = order_id)
SELECT ALL id, count(*), group_concat(o_order, ';') AS x1, count(DISTINCT s.id) FROM (SELECT id, o_order, o_line, carrier FROM shipments) s GROUP BY id HAVING count(*) = 0
SELECT id, name FROM customers WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 42) LIMIT 0
SELECT DISTINCT (SELECT count(*) FROM orders o2) AS "L 0", ((42)), c.id FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id
SELECT ((SELECT count(*) FROM customers c2)) x0 FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) AS s
SELECT id, name FROM customers WHERE (customers.score LIKE '%!%%' ESCAPE '!' OR id IS NOT NULL) ORDER BY 1 desc
WITH w AS (SELECT o.amount, Count(ALL c.score) AS "L 0", max(DISTINCT c.id), group_concat(c.score, ';') FROM customers c CROSS JOIN orders o GROUP BY o.amount HAVING count(*) >= 0) SELECT * FROM w ORDER BY 1 desc, 1 DESC
SELECT ALL c.name, max(DISTINCT c.id), count(*) AS 'q1', group_concat(o.status, ';') [b2] FROM customers c , orders o GROUP BY c.name HAVING count(*) > 1
SELECT DISTINCT strftime('%Y', '2021-05-06'), c.score x1, c.* FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id
SELECT o.id, count(DISTINCT c.id), Count(ALL c.name) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) GROUP BY o.id
SELECT CASE WHEN order_id BETWEEN -3 AND 2 THEN -3 ELSE 1 END FROM items i WHERE i.product = '%e%';
SELECT placed FROM orders INTERSECT SELECT product FROM items UNION SELECT X'414243'
SELECT ALL zeroblob(2) AS 'q0', (SELECT count(*) FROM orders o2), o.status < 'a' FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id LIMIT 0
SELECT DISTINCT (- i.qty), s.o_line < 2 AS `c1` FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product LIKE '%!%%' ESCAPE '!' LIMIT 2
SELECT order_id, line_no FROM items WHERE items.order_id || line_no BETWEEN 1 AND 10 AND items.line_no BETWEEN 1 AND 10 AND items.price >= 5. LIMIT 2
SELECT ~ c.score AS 'q0', i.line_no AS 'q1' FROM customers c JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE o.id LIKE '%!%%' ESCAPE '!' LIMIT 1, 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x FROM cnt LIMIT 1, 2
SELECT ALL * FROM orders WHERE orders.status IN main.tags
SELECT i.price, sum(i.order_id), min(o.amount) FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.status NOT BETWEEN 'pen' AND '' GROUP BY i.price
WITH "Q" AS (SELECT (o.placed >= ''), o.customer_id [b1] FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0X0a)) SELECT * FROM "Q" ORDER BY 1 DESC LIMIT 2
SELECT order_id, line_no FROM items WHERE items.price = (price)
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 COLLATE nocase desc, 1 COLLATE nocase ASC LIMIT 1, 2
SELECT placed FROM orders EXCEPT SELECT carrier FROM shipments
SELECT DISTINCT '' [b0], o.customer_id + 1 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE c.id IS 1 OR o.status LIKE '%!%%' ESCAPE '!' OR c.id LIKE '%!%%' ESCAPE '!'
WITH "Q" AS (SELECT ALL 'it''s' x0, o.placed FROM main.orders o) SELECT * FROM "Q" ORDER BY 1 ASC, 1 ASC LIMIT 100
SELECT CASE i.price WHEN 5. THEN X'414243' WHEN 1.5 THEN X'414243' END, CASE s.carrier WHEN 'pen' THEN 'pen' WHEN 'Paris' THEN 'it''s' END FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price NOT GLOB '*a*'
SELECT DISTINCT CAST(id AS my_type) x0 FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE o.customer_id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 ASC
SELECT amount, count(placed) AS "L 0", total(status) AS 'q1', SUM(o.customer_id) + 1 AS x2 FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE o.id IS NOT 10 GROUP BY amount HAVING count(*) > 1 ORDER BY 1 ASC, 1 desc
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt ORDER BY 1 COLLATE "binary" DESC, 1 ASC
SELECT ALL line_no = 0X0a / 3 FROM items AS i ORDER BY 1 ASC, 1 DESC
SELECT o.placed, avg(customer_id) FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE o.placed BETWEEN 'a' AND 'Paris' GROUP BY o.placed HAVING count(*) = 2
SELECT CAST(i.qty AS DATE) AS `c0`, i.price [b1], product AS x2, i.* FROM items i WHERE i.qty == 0X0a
SELECT id, customer_id FROM orders WHERE status NOT IN tags
SELECT i.price, CASE WHEN o.placed NOT IN tags THEN 1 ELSE 2 END x1, ((SELECT count(*) FROM customers c2)) FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.id IN (SELECT order_id FROM items WHERE qty > 1)
SELECT strftime('%Y', '2021-05-06'), CASE WHEN i.order_id > 1 THEN 0X0a ELSE 1 END || o.amount, instr(o.amount, 'a') [b2], i.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id LIMIT 0
SELECT DISTINCT c.city, o.id >= -3 FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) WHERE o.customer_id = (SELECT count(*) FROM customers c2) ORDER BY 1 ASC, 1 desc
SELECT i.price < 5. [b0], product x1, (SELECT count(*) FROM items i2) AS x2 FROM (SELECT order_id, line_no, product, qty, price FROM items) i WHERE i.price IS 'pen' LIMIT 3 OFFSET 1
SELECT ALL * FROM customers c LEFT JOIN orders o ON c.id = o.customer_id LIMIT 1, 2
SELECT DISTINCT 'Paris' FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.status LIKE '%!%%' ESCAPE '!' limit 10 offset 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt LIMIT 2
SELECT ALL max(i.product, 1), o.status, o.* FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE o.id IN (SELECT order_id FROM items WHERE qty > 1) limit 10 offset 0
WITH w AS (SELECT DISTINCT o.status, min(c.id) FROM customers c LEFT JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE i.product ISNULL GROUP BY o.status HAVING count(*) = 0) SELECT * FROM w ORDER BY 1 desc, 1 desc
SELECT DISTINCT CASE o.status WHEN 'a' THEN 'pen' WHEN 'it''s' THEN X'414243' END AS x0 FROM orders o JOIN items i ON o.id = i.order_id ORDER BY 1 DESC
SELECT DISTINCT * FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)
SELECT DISTINCT o.status = '%e%' FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE i.price >= 100.0 ORDER BY 1, 1 desc LIMIT 3 OFFSET 1
SELECT qty, total(order_id) AS x0, count(DISTINCT product), min(i.qty) FROM items AS i GROUP BY qty LIMIT 3 OFFSET 1
SELECT CASE id WHEN 1.5 THEN 'a' WHEN 5. THEN 'Paris' END AS `c0`, - id || 'x', shipments.o_line AS "L 2" FROM shipments WHERE shipments.carrier IS 'pen'
SELECT ALL (CASE WHEN s.o_line > o.customer_id THEN 0X0a ELSE -3 END), s.* FROM shipments s CROSS JOIN orders o WHERE o.amount NOT GLOB '[A-C]*' OR s.o_order = (SELECT max(id) FROM customers) OR o.customer_id NOT GLOB '[A-C]*' limit 10 offset 0;
SELECT rtrim(c.score) AS 'q0' FROM orders o , customers c WHERE c.score LIKE '%!%%' ESCAPE '!' LIMIT 2
WITH cte AS (SELECT c.id, count(i.product) FROM items i , customers c GROUP BY c.id HAVING count(*) >= 0) SELECT * FROM cte LIMIT 2;
SELECT carrier FROM shipments UNION SELECT city FROM customers LIMIT 3 OFFSET 1
WITH cte AS (SELECT ALL score, time('12:00') FROM customers) SELECT * FROM cte ORDER BY 1 COLLATE [BINARY] LIMIT 3 OFFSET 1
SELECT DISTINCT s.carrier FROM shipments AS s
SELECT name FROM customers UNION ALL SELECT status FROM orders
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt LIMIT 3 OFFSET 1
SELECT DISTINCT s.carrier FROM (SELECT id, o_order, o_line, carrier FROM shipments WHERE id IS NOT NULL) AS s WHERE o_order BETWEEN 42 AND 2 ORDER BY 1 DESC
SELECT c.id x0 FROM customers c JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id ORDER BY 1 desc
SELECT id, customer_id FROM orders WHERE status NOT GLOB 'p*' ORDER BY 1 COLLATE rtrim desc, 1
SELECT ALL o.id << 2 FROM orders o LEFT JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.line_no IS NOT -3 AND i.qty > 0x1F LIMIT 1, 2
SELECT i.order_id, count(*) AS `c0`, avg(i.product), sum(i.line_no) AS x2 FROM items i , customers c GROUP BY i.order_id LIMIT 2;
SELECT ALL s.id, group_concat(o.placed, ';') [b0], avg(s.o_line) [b1], count(DISTINCT s.id) [b2] FROM orders o , shipments s WHERE o.id BETWEEN 1 AND 10 AND s.carrier NOTNULL GROUP BY s.id ORDER BY 1, 1 ASC
SELECT ALL CASE WHEN o.id > i.qty THEN 10 ELSE 0x1F END x0, i.line_no >> 3 AS 'q1' FROM (orders o JOIN items i ON o.id = i.order_id) WHERE NOT o.id > i.order_id LIMIT 100
SELECT * FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) ORDER BY 1 COLLATE nocase DESC, 1
SELECT carrier, SUM(o_line) + 1, max(DISTINCT carrier) AS `c1`, max(DISTINCT carrier) x2 FROM main.shipments s GROUP BY carrier
SELECT DISTINCT customers.id, CASE WHEN id IN (SELECT order_id FROM items WHERE qty > 1) THEN 10 ELSE 1 END FROM customers ORDER BY 1 DESC, 1 COLLATE "binary" ASC
SELECT c.name x0, (SELECT count(*) FROM shipments s2) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE c.id LIKE '%!%%' ESCAPE '!'
SELECT DISTINCT (sqlite_version() IS NOT NULL) FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE c.id IN (SELECT order_id FROM items WHERE qty > 1) limit 10 offset 0
WITH "Q" AS (SELECT DISTINCT (i.line_no), (strftime('%Y', '2021-05-06')) FROM items i WHERE i.price NOT BETWEEN 100.0 AND 1.5) SELECT * FROM "Q" LIMIT 2
WITH cte AS (SELECT Lower(o_order), s.o_line FROM main.shipments s) SELECT * FROM cte LIMIT 3 OFFSET 1
SELECT ALL '' [b0] FROM items WHERE items.price <> items.price
SELECT DISTINCT (id | 3), (CASE WHEN c.name = c.city THEN +7 ELSE 0x1F END) FROM customers AS c WHERE c.id IS NULL ORDER BY 1 ASC LIMIT 1, 2
SELECT DISTINCT s.carrier x0, s.id AS "L 1", CASE s.carrier WHEN 1.25E-1 THEN '' WHEN 2e3 THEN '%e%' END FROM shipments s ORDER BY 1 DESC LIMIT 0
SELECT ALL i.qty <> +7 x0, ~ o.id x1, replace(o.amount, 'a', 'b') AS `c2` FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE (i.order_id > i.qty OR i.price GLOB '*a*') OR i.price != 3.14 OR i.product NOT IN ('it''s', X'414243')
SELECT o.customer_id, SUM(customer_id) + 1, sum(o.status) FROM main.orders o GROUP BY o.customer_id
SELECT 0, CASE s.o_line WHEN 0 THEN 'it''s' WHEN 2 THEN 'Paris' END, o_order AS `c2` FROM main.shipments s WHERE s.id IS NULL
SELECT o_order FROM shipments UNION ALL SELECT order_id FROM items limit 10 offset 0
SELECT line_no FROM items union all SELECT o_order FROM shipments ORDER BY 1 ASC, 1
SELECT DISTINCT 5. || c.score, ltrim(i.order_id) FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE c.id IN (SELECT order_id FROM items WHERE qty > 1)
SELECT order_id, line_no FROM items WHERE items.qty <> items.qty LIMIT 3 OFFSET 1
SELECT DISTINCT date('2020-01-01', '+1 day') FROM orders AS o WHERE o.amount NOT GLOB 'p*' ORDER BY 1 ASC
SELECT DISTINCT o.id, sum(amount) AS x0, group_concat(status) FROM orders o GROUP BY o.id
SELECT placed FROM orders INTERSECT SELECT product FROM items
SELECT DISTINCT 'Paris' FROM orders o , shipments s WHERE o.amount NOT IN (1.25E-1, 100.0, 5.) LIMIT 0
SELECT c.city, min(c.city) FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE c.name < 'it''s' GROUP BY c.city LIMIT 2
SELECT id, customer_id FROM orders WHERE id > orders.customer_id OR customer_id = (SELECT max(id) FROM customers) OR amount IS NOT 2 LIMIT 0;
SELECT (SELECT count(*) FROM items i2) FROM items AS i WHERE i.product IS 'pen'
SELECT DISTINCT o.id = 0X0a AS x0, i.product, i.* FROM orders o JOIN items i ON o.id = i.order_id WHERE o.status <> o.status
SELECT i.order_id, SUM(line_no) + 1 FROM items i GROUP BY i.order_id HAVING count(*) = 1
SELECT 0x1F, (CASE score WHEN 3.14 THEN 'a' WHEN 1.25E-1 THEN 'pen' END), CAST(score AS TIMESTAMP) AS `c2` FROM customers AS c limit 10 offset 0
SELECT placed FROM orders UNION ALL SELECT name FROM customers ORDER BY 1 COLLATE nocase
SELECT DISTINCT c.score, c.id * 2, i.price AS `c2` FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id ORDER BY 1 desc, 1 COLLATE "binary" desc
SELECT strftime('%Y', '2021-05-06'), upper(i.order_id) || '-', (SELECT count(*) FROM shipments s2) FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line LIMIT 3 OFFSET 1
WITH cte AS (SELECT (SELECT count(*) FROM orders o2) x0, upper(price), (SELECT count(*) FROM customers c2) || '-' FROM main.items i WHERE i.line_no ISNULL AND i.product <= 'pen') SELECT * FROM cte
SELECT product FROM items EXCEPT SELECT placed FROM orders
SELECT i.order_id, sum(o.status), count(DISTINCT i.line_no) AS "L 1" FROM orders o LEFT JOIN items i ON o.id = i.order_id GROUP BY i.order_id HAVING count(*) > 1 ORDER BY 1 ASC LIMIT 0
SELECT name FROM customers union all SELECT placed FROM orders EXCEPT SELECT 'x' ORDER BY 1 desc, 1 desc LIMIT 100
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT count(*) FROM cnt LIMIT 2;
SELECT id, name FROM customers WHERE city IN ('a', 'x') AND customers.score == 1.25E-1;
SELECT o.amount, count(*), count(DISTINCT i.product) AS 'q1' FROM orders o INNER JOIN items i ON o.id = i.order_id GROUP BY o.amount
SELECT i.order_id || i.qty, i.qty <> 2 AS "L 1", (CAST(s.o_line AS SMALLINT)) AS 'q2' FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE ~ s.id = CASE s.id WHEN 0X0a THEN 'a' WHEN 1 THEN '%e%' END limit 10 offset 0
SELECT order_id, line_no FROM items WHERE NOT order_id = (SELECT max(id) FROM customers)
SELECT DISTINCT o.placed, group_concat(o.amount) AS `c0`, max(o.id) FROM orders o CROSS JOIN items i WHERE o.customer_id NOT IN (42, 0x1F, 0x1F) GROUP BY o.placed
SELECT id, o_order FROM shipments WHERE o_line NOT BETWEEN 1.5 AND 3.14 LIMIT 1, 2
SELECT ALL (SELECT count(*) FROM orders o2) AS `c0` FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_order <> s.o_order LIMIT 100
SELECT ~ i.order_id AS "L 0" FROM orders o JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.status NOT LIKE '%a%' limit 10 offset 0
SELECT i.order_id AS x0, (o.amount) AS `c1` FROM customers c LEFT JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE i.qty LIKE '%a%'
SELECT * FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT - i.line_no AS 'q0', i.price, (CAST(i.price AS REAL)) FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.price LIKE '%!%%' ESCAPE '!'
SELECT .5 AS x0, 0X0a FROM main.items i WHERE i.line_no = (SELECT max(id) FROM customers)
SELECT id, name FROM customers WHERE id BETWEEN 1 AND 10 AND NOT city IS 'pen' LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 COLLATE rtrim ASC, 1
SELECT DISTINCT o.status, o.customer_id AS `c1` FROM orders o JOIN items i ON o.id = i.order_id WHERE o.customer_id GLOB '*a*' ORDER BY 1 COLLATE rtrim
SELECT id, amount || amount, amount AS `c2` FROM (SELECT id, customer_id, amount, placed, status FROM orders) o
SELECT ALL name, max(c.city) [b0], count(id) FROM customers AS c WHERE name IS NOT '%e%' GROUP BY name
SELECT id FROM customers EXCEPT SELECT id FROM shipments EXCEPT SELECT 1 ORDER BY 1 DESC LIMIT 3 OFFSET 1
WITH w AS (SELECT DISTINCT customer_id <> 2 FROM orders AS o WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 0X0a)) SELECT * FROM w
WITH cte AS (SELECT ALL o.id, min(placed) FROM orders AS o WHERE status < 'Paris' GROUP BY o.id HAVING count(*) >= 1) SELECT * FROM cte LIMIT 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 DESC, 1 COLLATE nocase DESC LIMIT 3 OFFSET 1
SELECT line_no FROM items INTERSECT SELECT o_order FROM shipments UNION SELECT 0x1F
SELECT (SELECT count(*) FROM shipments s2), (c.id) x1 FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE random() IS NOT NULL > o.customer_id
WITH w AS (SELECT ALL s.o_line & 3, s.id FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_order IN (SELECT order_id FROM items WHERE qty > 1)) SELECT * FROM w ORDER BY 1 DESC, 1 COLLATE nocase ASC limit 10 offset 0
SELECT s.carrier >= 1.25E-1 [b0], CASE WHEN (s.carrier NOT IN tags OR c.city IS 'pen') THEN 0X0a ELSE 10 END FROM shipments s , customers c ORDER BY 1 DESC, 1 desc
SELECT ALL ltrim(o.amount), max(o.customer_id, 1), o.status, o.* FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE i.price <> i.price ORDER BY 1 DESC, 1 DESC
SELECT ALL (100.0) % 1 FROM orders o JOIN items i ON o.id = i.order_id WHERE o.id NOTNULL limit 10 offset 0;
SELECT ALL i.line_no, avg(i.product), max(DISTINCT i.qty) FROM items i , customers c WHERE c.id BETWEEN 1 AND 10 AND i.line_no ISNULL GROUP BY i.line_no
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt ORDER BY 1 DESC, 1 COLLATE "binary" DESC LIMIT 2
SELECT DISTINCT o.placed, total(i.line_no), count(DISTINCT o.customer_id) AS x1 FROM orders o JOIN items i ON o.id = i.order_id WHERE (i.price NOT IN (.5) OR i.price = 1.5 AND o.amount NOT GLOB '[A-C]*') GROUP BY o.placed HAVING count(*) > 2
SELECT DISTINCT s.o_line, CASE c.id WHEN 1 THEN X'414243' WHEN 0X0a THEN 'x' END, CASE c.name WHEN '%e%' THEN '%e%' WHEN 'Paris' THEN '' END FROM shipments s CROSS JOIN customers c WHERE s.carrier NOT BETWEEN 'it''s' AND '' ORDER BY 1 desc, 1 ASC
SELECT i.order_id >= 10 FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_line | 1 BETWEEN 1 AND 10 AND NOT s.id > 0 ORDER BY 1 COLLATE "binary" DESC limit 10 offset 0
SELECT line_no, count(*) AS `c0`, total(order_id), Count(ALL price) FROM items GROUP BY line_no LIMIT 100
SELECT i.product, max(DISTINCT i.order_id) AS "L 0" FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product IN tags GROUP BY i.product ORDER BY 1 DESC
SELECT DISTINCT customers.city, count(*) AS x0, count(DISTINCT customers.id) AS x1 FROM customers WHERE name NOT IN main.tags OR (score NOT GLOB '[A-C]*' OR customers.city IN tags) OR customers.name IN main.tags GROUP BY customers.city LIMIT 1, 2;
SELECT s.carrier AS 'q0', (max(carrier, 1)), ltrim(s.o_order) AS 'q2', s.* FROM main.shipments s
SELECT c.city < X'414243' FROM main.customers c ORDER BY 1 ASC, 1 DESC
SELECT carrier FROM shipments UNION SELECT product FROM items ORDER BY 1
SELECT s.carrier, Count(ALL i.order_id) AS `c0`, group_concat(s.id) FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT i.product = s.carrier GROUP BY s.carrier
SELECT ALL * FROM orders o CROSS JOIN items i
SELECT o.id | 3 AS 'q0' FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE o.status BETWEEN 'it''s' AND 'Paris' ORDER BY 1 ASC;
SELECT ALL 1.5 AS x0 FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 1)
SELECT i.product, count(*), count(*) AS 'q1', max(o.id) FROM (orders o JOIN items i ON o.id = i.order_id) WHERE i.product IN ('it''s') GROUP BY i.product
SELECT DISTINCT price, length(line_no) AS 'q1', time('12:00') AS `c2`, * FROM items ORDER BY 1 ASC, 1 COLLATE nocase ASC LIMIT 1, 2
SELECT o.id >> 2 AS `c0`, o.status, i.* FROM orders o JOIN items i ON o.id = i.order_id
SELECT char(72, 105) || i.product AS `c0`, i.product AS 'q1', + i.line_no [b2], i.* FROM main.items i LIMIT 3 OFFSET 1
SELECT name FROM customers EXCEPT SELECT product FROM items ORDER BY 1 COLLATE nocase desc LIMIT 0
SELECT s.id, count(*) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.id
SELECT ALL i.order_id, Count(ALL o.amount), SUM(o.placed) + 1 FROM orders o CROSS JOIN items i WHERE o.amount GLOB '[A-C]*' GROUP BY i.order_id ORDER BY 1;
SELECT X'414243', CAST(c.score AS TEXT) FROM (customers c JOIN orders o ON c.id = o.customer_id) WHERE o.amount IS NULL
SELECT id, customer_id FROM orders WHERE orders.id NOTNULL OR orders.id IS NOT 2 OR orders.id <> orders.id ORDER BY 1 DESC
SELECT id, name FROM customers WHERE (NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 10) OR score <> score) ORDER BY 1 COLLATE NOCASE desc
WITH "Q" AS (SELECT ALL o.placed, min(i.line_no), group_concat(o.customer_id, ';') FROM (orders o JOIN items i ON o.id = i.order_id) GROUP BY o.placed) SELECT * FROM "Q"
SELECT product FROM items union all SELECT city FROM customers ORDER BY 1 ASC LIMIT 3 OFFSET 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt LIMIT 100
SELECT i.price, sum(i.qty) [b0] FROM (orders o LEFT JOIN items i ON o.id = i.order_id) GROUP BY i.price ORDER BY 1
SELECT id, customer_id FROM orders WHERE placed IN main.tags ORDER BY 1 COLLATE NOCASE ASC, 1 desc
SELECT DISTINCT i.product, count(DISTINCT i.price), avg(i.order_id) AS `c1`, group_concat(i.line_no, ';') AS "L 2" FROM orders o JOIN items i ON o.id = i.order_id GROUP BY i.product ORDER BY 1 DESC, 1 ASC LIMIT 0
SELECT 1.5 x0, CASE s.carrier WHEN X'414243' THEN 'it''s' WHEN '' THEN 'it''s' END FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE NOT s.carrier IN tags ORDER BY 1 COLLATE "binary" ASC LIMIT 3 OFFSET 1
SELECT i.price, count(s.id), max(s.o_line), max(DISTINCT o.placed) AS `c2` FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.price HAVING count(*) = 1
SELECT ALL (strftime('%Y', '2021-05-06')), CASE o.customer_id WHEN 1 THEN 'it''s' WHEN +7 THEN '' END FROM items i , orders o ORDER BY 1 desc
SELECT CASE c.id WHEN 2 THEN 'a' WHEN 42 THEN 'Paris' END || '-' [b0], CASE WHEN o.placed IN ('pen') THEN 2 ELSE 2 END AS 'q1' FROM customers c INNER JOIN orders o ON c.id = o.customer_id
SELECT i.price, count(*) FROM items i CROSS JOIN orders o WHERE i.price ISNULL AND o.placed BETWEEN 'pen' AND 'Paris' GROUP BY i.price HAVING count(*) > 0 LIMIT 3 OFFSET 1
SELECT DISTINCT s.carrier < '' || 'x' AS x0 FROM shipments s CROSS JOIN items i WHERE NOT i.qty > s.o_order ORDER BY 1 desc, 1 DESC LIMIT 0
SELECT id, o_order FROM shipments WHERE o_order BETWEEN 100.0 AND 5.
SELECT strftime('%Y', '2021-05-06'), ~ i.order_id FROM items i
SELECT DISTINCT replace(o.placed, 'a', 'b'), id AS x1, (CASE WHEN 100.0 = amount THEN 42 ELSE 0 END) [b2], o.* FROM orders AS o WHERE customer_id GLOB '[A-C]*'
SELECT ((SELECT count(*) FROM items i2)) x0, max(s.carrier, 1) x1 FROM main.shipments s WHERE s.o_order LIKE 'p%' OR s.o_line NOT GLOB '[A-C]*' OR (s.o_line IS NOT NULL OR s.id > s.o_line) limit 10 offset 0
SELECT id, o_order FROM shipments WHERE shipments.o_order NOT BETWEEN +7 AND +7 ORDER BY 1 DESC, 1 ASC LIMIT 3 OFFSET 1
SELECT ALL i.line_no, avg(price) FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i GROUP BY i.line_no
SELECT o.id, avg(customer_id) AS `c0` FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o WHERE customer_id IS NOT 10 GROUP BY o.id ORDER BY 1 ASC, 1 ASC
SELECT DISTINCT o.status, max(DISTINCT o.customer_id) FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE o.amount NOT BETWEEN 1.5 AND 100.0 GROUP BY o.status ORDER BY 1, 1 COLLATE "binary" LIMIT 100;
SELECT DISTINCT c.city FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE NOT c.score IS NOT 3.14
SELECT DISTINCT o_order, max(DISTINCT id) FROM shipments GROUP BY o_order HAVING count(*) > 2
SELECT o_line FROM shipments UNION SELECT id FROM customers LIMIT 2
WITH w AS (SELECT DISTINCT i.order_id | 2 x0, price AS `c1` FROM items AS i WHERE i.qty BETWEEN 1 AND 10 AND order_id > 0 OR i.order_id IN (SELECT order_id FROM items WHERE qty > 1) OR i.product ISNULL OR i.product NOTNULL OR i.qty BETWEEN 2 AND 42) SELECT * FROM w ORDER BY 1, 1 ASC limit 10 offset 0
SELECT DISTINCT (SELECT count(*) FROM orders o2) AS 'q0', id = +7 FROM main.shipments s
SELECT id FROM customers INTERSECT SELECT order_id FROM items UNION SELECT 0 LIMIT 2
SELECT ALL s.o_line < 42 + 0X0a AS `c0` FROM shipments AS s;
SELECT ALL i.product, i.price x1, CASE i.price WHEN 1.5 THEN 'it''s' WHEN 1.5 THEN '%e%' END FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE NOT s.o_order BETWEEN 1 AND 10 AND i.product = i.product ORDER BY 1 DESC
SELECT ALL (s.id || '-') AS `c0`, CASE WHEN NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 42) THEN 10 ELSE 0x1F END AS "L 1", i.product FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line ORDER BY 1 COLLATE "binary", 1 DESC
SELECT ALL c.id >> 3 AS 'q0', o.status, c.name, c.* FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.amount LIKE '%!%%' ESCAPE '!' ORDER BY 1;
SELECT o.status FROM orders o ORDER BY 1 desc;
SELECT i.product, 'a', i.product [b2] FROM (SELECT order_id, line_no, product, qty, price FROM items) i WHERE price NOTNULL
SELECT DISTINCT CAST(o.id AS CHAR(5)) AS x0 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE o.id = (SELECT max(id) FROM customers) ORDER BY 1, 1 ASC
SELECT orders.customer_id, Count(ALL orders.id) FROM orders GROUP BY orders.customer_id
SELECT DISTINCT order_id, count(*), count(i.order_id) AS 'q1' FROM items i GROUP BY order_id HAVING count(*) > 2
SELECT product FROM items INTERSECT SELECT carrier FROM shipments EXCEPT SELECT 'it''s' ORDER BY 1 ASC, 1 COLLATE nocase desc
SELECT DISTINCT CASE id WHEN 42 THEN '%e%' WHEN 0x1F THEN '%e%' END FROM customers WHERE name IS 'pen'
SELECT CASE c.name WHEN 'it''s' THEN '' WHEN '' THEN 'Paris' END FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE c.id = (SELECT max(id) FROM customers)
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt;
SELECT ALL CAST(c.name AS BIGINT) x0, zeroblob(2) FROM (SELECT id, name, city, score FROM customers) AS c
SELECT CAST(o.amount AS BOOLEAN) AS x0, o.amount AS "L 1", (o.placed) FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE o.amount * 1 = (i.price)
SELECT CAST(o.status AS SMALLINT), CASE o.id WHEN 0 THEN 'a' WHEN 10 THEN X'414243' END + 3 FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE o.amount NOTNULL limit 10 offset 0
SELECT CASE i.product WHEN 'pen' THEN '' WHEN 'x' THEN 'pen' END || i.product, + o.amount FROM orders o JOIN items i ON o.id = i.order_id ORDER BY 1 COLLATE [BINARY] ASC, 1 COLLATE NOCASE ASC
SELECT i.product AS x0, i.qty / 1 % 0 x1 FROM orders o JOIN items i ON o.id = i.order_id ORDER BY 1 COLLATE NOCASE ASC LIMIT 100
SELECT city FROM customers union all SELECT status FROM orders ORDER BY 1 COLLATE NOCASE
WITH "Q" AS (SELECT DISTINCT 0x1F x0, CASE price WHEN 5. THEN 'x' WHEN .5 THEN '%e%' END x1, char(72, 105), i.* FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) AS i WHERE qty = (SELECT max(id) FROM customers)) SELECT * FROM "Q"
SELECT 42, i.price, CASE i.price WHEN 5. THEN 'pen' WHEN 1.25E-1 THEN '%e%' END AS 'q2' FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE EXISTS (SELECT 1 FROM items x WHERE x.qty > 42)
SELECT city FROM customers UNION SELECT placed FROM orders EXCEPT SELECT '%e%'
SELECT id, customer_id FROM orders WHERE placed NOT BETWEEN 'a' AND 'it''s' ORDER BY 1 desc, 1
SELECT ALL o.status FROM main.orders o WHERE id BETWEEN 1 AND 10 AND NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > +7) ORDER BY 1 DESC, 1 COLLATE [BINARY] ASC LIMIT 3 OFFSET 1
SELECT i.price, Count(ALL o.placed) FROM customers c JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE c.score LIKE '%!%%' ESCAPE '!' GROUP BY i.price ORDER BY 1 DESC
SELECT DISTINCT ((o.customer_id)) AS `c0`, CASE s.o_line WHEN 10 THEN '%e%' WHEN 42 THEN X'414243' END AS 'q1', o.* FROM orders o CROSS JOIN shipments s LIMIT 100
SELECT ALL CAST(c.score AS DECIMAL(8,2)), (CASE score WHEN 5. THEN 'it''s' WHEN 100.0 THEN '' END) AS 'q1', - score / 7 FROM customers c WHERE city NOTNULL ORDER BY 1 ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt LIMIT 3 OFFSET 1
SELECT char(72, 105), c.name FROM (SELECT id, name, city, score FROM customers) c WHERE name <> name ORDER BY 1 desc
SELECT id, customer_id FROM orders WHERE placed IS NOT 'x' ORDER BY 1 ASC
SELECT order_id, line_no FROM items WHERE NOT price LIKE '%!%%' ESCAPE '!' AND items.price NOT BETWEEN 2e3 AND 5. LIMIT 100
SELECT 5., sqlite_version() IS NOT NULL, (c.name < 'pen') AS 'q2' FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE NOT c.score NOT IN (100.0, 2e3) ORDER BY 1;
SELECT rtrim(i.order_id) AS x0 FROM shipments s , items i WHERE s.o_order IN (SELECT order_id FROM items WHERE qty > 1)
SELECT i.qty, i.price, sqlite_version() IS NOT NULL || price AS x2 FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i WHERE i.product <> i.product LIMIT 100
SELECT ~ c.id AS x0, + score FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c
SELECT customer_id FROM orders EXCEPT SELECT qty FROM items LIMIT 0
WITH cte AS (SELECT ALL sqlite_version() IS NOT NULL, s.id FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.id NOT GLOB '*a*') SELECT * FROM cte ORDER BY 1 ASC
WITH "Q" AS (SELECT orders.amount, count(*), avg(orders.id) FROM orders GROUP BY orders.amount) SELECT * FROM "Q"
SELECT o.amount AS x0 FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE o.status LIKE '%!%%' ESCAPE '!'
SELECT DISTINCT i.line_no, avg(i.qty) AS `c0`, count(*) [b1] FROM orders o JOIN items i ON o.id = i.order_id GROUP BY i.line_no HAVING count(*) = 2 LIMIT 2
SELECT id, name FROM customers WHERE customers.id ISNULL
SELECT DISTINCT c.name, group_concat(i.qty, ';') [b0], count(*) AS "L 1" FROM customers c , items i WHERE c.city IS NOT 'Paris' GROUP BY c.name
SELECT '' FROM orders o INNER JOIN items i ON o.id = i.order_id ORDER BY 1 DESC
SELECT order_id, group_concat(line_no) FROM items i WHERE price NOT IN (1.25E-1) AND line_no GLOB 'p*' GROUP BY order_id HAVING count(*) = 1 LIMIT 3 OFFSET 1
SELECT s.carrier, o.amount, s.carrier FROM orders o , shipments s
SELECT DISTINCT Lower(c.id) AS `c0`, c.city FROM main.customers c WHERE score IS 'pen' ORDER BY 1 DESC
WITH w AS (SELECT DISTINCT s.carrier = 5. FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier NOT BETWEEN '' AND '') SELECT * FROM w ORDER BY 1, 1 COLLATE "binary" ASC;
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x FROM cnt ORDER BY 1 COLLATE rtrim LIMIT 2
SELECT DISTINCT c.name, Count(ALL c.name) [b0], max(c.id), count(o.status) FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) GROUP BY c.name HAVING count(*) > 2
SELECT ALL c.name >= 'x' FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id
SELECT sqlite_version() IS NOT NULL AS "L 0" FROM customers c , shipments s WHERE c.city NOT IN ('it''s', 'Paris', '%e%')
SELECT ALL o.status, max(DISTINCT placed), count(DISTINCT o.status) AS 'q1', count(o.id) FROM orders o GROUP BY o.status HAVING count(*) = 2
SELECT CASE c.id WHEN 42 THEN 'Paris' WHEN +7 THEN 'a' END, CAST(i.price AS INTEGER), c.* FROM items i , customers c WHERE c.id <> c.id ORDER BY 1 DESC, 1 ASC
SELECT i.price >= 1.25E-1, i.line_no << 1, date('2020-01-01', '+1 day') FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line ORDER BY 1 COLLATE rtrim desc
WITH w AS (SELECT + s.id || '-', i.price <> .5 FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.price IS 'pen') SELECT * FROM w
SELECT time('12:00'), c.name, c.score FROM main.customers c WHERE c.id IN (SELECT order_id FROM items WHERE qty > 1)
SELECT DISTINCT id FROM main.customers c
SELECT s.id [b0], s.* FROM main.shipments s ORDER BY 1 COLLATE rtrim DESC, 1 desc
SELECT DISTINCT (zeroblob(2)) x0 FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.price BETWEEN 1.25E-1 AND 100.0
SELECT carrier FROM shipments UNION SELECT name FROM customers EXCEPT SELECT '%e%'
SELECT i.product AS "L 0" FROM (orders o INNER JOIN items i ON o.id = i.order_id) ORDER BY 1 DESC, 1 ASC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt LIMIT 0
WITH w AS (SELECT CASE WHEN o.id NOT BETWEEN +7 AND -3 THEN 0 ELSE -3 END FROM orders AS o WHERE amount IN (2e3)) SELECT * FROM w ORDER BY 1, 1 COLLATE NOCASE desc
SELECT id, o_order FROM shipments WHERE shipments.id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1 COLLATE nocase;
SELECT i.line_no, Count(ALL i.qty) [b0], total(s.o_order) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.line_no HAVING count(*) = 2
SELECT product FROM items UNION ALL SELECT carrier FROM shipments
SELECT DISTINCT product, items.order_id, CASE items.product WHEN X'414243' THEN '' WHEN X'414243' THEN '%e%' END || 'x' FROM items
SELECT DISTINCT o.amount, sum(s.o_line) AS 'q0' FROM orders o CROSS JOIN shipments s GROUP BY o.amount HAVING count(*) >= 0
SELECT id, customer_id FROM orders WHERE id LIKE '%!%%' ESCAPE '!' ORDER BY 1 desc
SELECT min(amount, 2) || orders.amount FROM orders WHERE status <> status ORDER BY 1 ASC;
WITH w AS (SELECT i.product AS 'q0', date('2020-01-01', '+1 day') [b1] FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE NOT i.order_id = (SELECT max(id) FROM customers)) SELECT * FROM w LIMIT 1, 2
WITH w AS (SELECT * FROM (customers c INNER JOIN orders o ON c.id = o.customer_id)) SELECT * FROM w
SELECT id, o_order FROM shipments WHERE NOT o_order NOT BETWEEN 0 AND 1 ORDER BY 1 COLLATE nocase ASC
SELECT ALL i.order_id, s.carrier, i.product x2, i.* FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)
WITH cte AS (SELECT s.carrier, carrier, replace(o_order, 'a', 'b') AS "L 2" FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE s.o_line NOT LIKE '_e%') SELECT * FROM cte ORDER BY 1
SELECT status FROM orders EXCEPT SELECT carrier FROM shipments LIMIT 2
SELECT 2e3, 1.5, CASE WHEN o.amount BETWEEN 100.0 AND 1.5 THEN 2 ELSE 0X0a END FROM (SELECT id, customer_id, amount, placed, status FROM orders) o WHERE o.amount <> o.amount OR (o.placed = o.placed OR placed NOT IN tags) OR o.amount NOTNULL
SELECT DISTINCT CASE WHEN i.qty = (SELECT max(id) FROM customers) THEN 0x1F ELSE 0 END, char(65) [b1], i.price FROM items AS i
SELECT DISTINCT * FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.placed IN ('%e%', 'Paris') LIMIT 3 OFFSET 1
WITH "Q" AS (SELECT ALL ((o.placed)) AS 'q0' FROM (orders o INNER JOIN items i ON o.id = i.order_id)) SELECT * FROM "Q"
SELECT name FROM customers UNION ALL SELECT carrier FROM shipments EXCEPT SELECT 'a' ORDER BY 1 LIMIT 100
SELECT id, o_order FROM shipments WHERE shipments.o_order NOT GLOB 'p*'
SELECT DISTINCT + i.price AS `c0`, typeof(i.price) FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) LIMIT 100;
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt LIMIT 1, 2
SELECT id FROM orders union all SELECT id FROM customers UNION SELECT +7
SELECT CASE WHEN (orders.id LIKE '%!%%' ESCAPE '!' OR orders.id IS (NULL)) THEN 42 ELSE +7 END AS `c0`, placed, orders.amount <> 1.25E-1 - 10 x2 FROM orders WHERE amount IS NOT NULL
SELECT order_id, line_no FROM items WHERE items.product NOT IN main.tags
SELECT id, customer_id FROM orders WHERE customer_id = (SELECT max(id) FROM customers) ORDER BY 1 DESC, 1 COLLATE [BINARY] ASC;
SELECT ALL CAST(city AS REAL), c.score / 0x1F x1 FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) c WHERE (id) BETWEEN 1 AND 10 AND id NOT BETWEEN 0x1F AND 2
SELECT c.score, (SELECT count(*) FROM shipments s2) AS 'q1' FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE (i.line_no IS NOT NULL OR c.score <> c.score)
SELECT o.id & 2, i.product FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE i.qty NOT LIKE '%a%' ORDER BY 1 COLLATE "binary" desc, 1
SELECT CASE WHEN s.carrier LIKE 'p%' THEN 0x1F ELSE -3 END FROM (items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line)
SELECT order_id FROM items INTERSECT SELECT customer_id FROM orders ORDER BY 1, 1 LIMIT 2
SELECT ALL abs(price) AS `c0` FROM items WHERE price NOT IN (3.14, .5, 100.0)
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 LIMIT 2
SELECT ALL '' AS `c0`, o.status [b1], CASE WHEN c.id = o.id THEN 0 ELSE +7 END AS x2 FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) WHERE c.name NOT IN ('', X'414243', 'Paris') LIMIT 3 OFFSET 1
SELECT id FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o WHERE o.amount NOT LIKE 'A%'
SELECT i.line_no, min(s.id) FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY i.line_no
SELECT date('2020-01-01', '+1 day') [b0] FROM (items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.product > '%e%' ORDER BY 1 desc, 1 DESC LIMIT 100
SELECT id FROM orders UNION ALL SELECT id FROM customers
SELECT c.name, group_concat(i.order_id) AS "L 0", Count(ALL c.city), max(c.id) FROM customers c CROSS JOIN items i GROUP BY c.name ORDER BY 1 ASC
SELECT product AS x0, line_no | 2 || line_no [b1] FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i
SELECT id, name FROM customers WHERE customers.score IN (.5, 2e3, 2e3) OR name IS NOT NULL OR customers.city = city AND customers.score BETWEEN 5. AND 3.14 LIMIT 0
SELECT id, o_order FROM shipments WHERE NOT id <= .5 OR o_order NOTNULL OR o_line IN (SELECT order_id FROM items WHERE qty > 1)
WITH w AS (SELECT CASE i.price WHEN 2e3 THEN 'it''s' WHEN 5. THEN 'x' END, o.id x1, (SELECT count(*) FROM customers c2) FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE i.qty IN (-3, 2, 10)) SELECT * FROM w limit 10 offset 0
SELECT 10 AS x0, rtrim(amount) FROM orders o WHERE customer_id IN (SELECT order_id FROM items WHERE qty > 1)
WITH w AS (SELECT DISTINCT c.city, i.product < 'Paris' AS `c1` FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id) SELECT * FROM w LIMIT 1, 2
SELECT CAST(s.carrier AS VARCHAR(10)) AS `c0` FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT order_id FROM items UNION ALL SELECT o_line FROM shipments EXCEPT SELECT 1 ORDER BY 1 COLLATE "binary" DESC
SELECT s.o_order, max(DISTINCT s.o_line) FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s GROUP BY s.o_order
SELECT DISTINCT * FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) WHERE o.amount NOT IN (1.25E-1, 5., 2e3)
SELECT CAST(name AS BOOLEAN), city AS `c1` FROM customers WHERE customers.city NOT IN main.tags ORDER BY 1 DESC LIMIT 100
SELECT 42 FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT carrier FROM shipments INTERSECT SELECT product FROM items EXCEPT SELECT 'a'
SELECT DISTINCT char(72, 105), c.city < 'pen' FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id)
SELECT c.city, sqlite_version() IS NOT NULL [b1], o.placed AS "L 2" FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE o.id >> 1 BETWEEN 1 AND 10 AND c.score <> .5;
SELECT o.customer_id, count(DISTINCT i.line_no) AS x0, max(DISTINCT o.status) AS `c1`, sum(o.amount) AS x2 FROM orders o INNER JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id <= 10 GROUP BY o.customer_id HAVING count(*) > 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1, 1 desc LIMIT 2
SELECT city FROM customers UNION SELECT carrier FROM shipments ORDER BY 1, 1 desc
SELECT CAST(o.amount AS DOUBLE PRECISION) [b0], CASE WHEN id ISNULL THEN 1 ELSE 10 END FROM orders AS o WHERE 2 > customer_id ORDER BY 1 COLLATE NOCASE ASC, 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt LIMIT 100
SELECT ALL o.status x0, o.customer_id FROM customers c LEFT JOIN orders o ON c.id = o.customer_id
SELECT i.qty FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE o.customer_id = 2 AND i.product = o.placed
WITH cte AS (SELECT name, max(DISTINCT c.name), total(c.name) FROM customers c WHERE score IS NOT NULL GROUP BY name) SELECT * FROM cte LIMIT 0
SELECT price - 1 FROM items AS i WHERE order_id NOT BETWEEN 10 AND 0
SELECT DISTINCT carrier, s.o_line FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE s.o_order IN (SELECT order_id FROM items WHERE qty > 1) OR carrier IN (X'414243', 'Paris') OR 42 BETWEEN 1 AND 10 AND carrier IS NOT 2 ORDER BY 1 COLLATE [BINARY] desc, 1
SELECT (SELECT count(*) FROM customers c2), sqlite_version() IS NOT NULL FROM customers WHERE customers.city == ''
SELECT city FROM customers UNION SELECT carrier FROM shipments UNION SELECT 'a'
SELECT DISTINCT i.price <> 2e3, i.line_no AS 'q1' FROM (SELECT order_id, line_no, product, qty, price FROM items) i WHERE price IS NOT NULL
SELECT id, o_order FROM shipments WHERE id GLOB '*a*'
WITH cte AS (SELECT o.placed, max(DISTINCT o.customer_id) [b0] FROM orders o CROSS JOIN shipments s WHERE o.id > 42 OR NOT s.o_line IS NOT NULL OR s.o_order NOT LIKE 'p%' GROUP BY o.placed) SELECT * FROM cte ORDER BY 1 desc, 1 DESC
SELECT CASE items.product WHEN 'a' THEN X'414243' WHEN '%e%' THEN 'a' END, CASE WHEN (price IS NOT NULL OR qty IS NOT NULL) THEN -3 ELSE 0X0a END, char(65) AS x2 FROM items WHERE line_no NOT GLOB '[A-C]*'
SELECT min(i.product, 2), i.order_id AS x1, time('12:00') AS `c2` FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line;
SELECT ALL (SELECT count(*) FROM customers c2), i.* FROM items i WHERE i.order_id == +7 OR price IS NOT 5. OR ('pen' = product OR qty NOT IN (0x1F, 2, 2))
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt LIMIT 1, 2
SELECT o.amount, Count(ALL i.line_no), total(i.product) FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE o.amount IS NULL GROUP BY o.amount ORDER BY 1 desc
SELECT CASE s.o_order WHEN .5 THEN 'pen' WHEN 100.0 THEN 'a' END [b0], o_line AS "L 1" FROM main.shipments s WHERE NOT id == .5 AND carrier LIKE '%!%%' ESCAPE '!'
SELECT id, o_order FROM shipments WHERE (EXISTS (SELECT 1 FROM items x WHERE x.qty > 1) OR shipments.id = (SELECT max(id) FROM customers)) LIMIT 2
SELECT id FROM customers UNION SELECT id FROM orders ORDER BY 1, 1 ASC LIMIT 100
SELECT id, name FROM customers WHERE customers.name IS NOT '' ORDER BY 1 COLLATE rtrim, 1 desc
SELECT id, customer_id FROM orders WHERE customer_id > (SELECT count(*) FROM shipments s2) ORDER BY 1 COLLATE nocase ASC, 1 COLLATE nocase ASC
SELECT ALL CAST(o.status AS TIMESTAMP) FROM (customers c INNER JOIN orders o ON c.id = o.customer_id)
SELECT o.id, Count(ALL c.score) AS `c0`, min(c.id) x1, SUM(o.status) + 1 AS 'q2' FROM customers c LEFT JOIN orders o ON c.id = o.customer_id GROUP BY o.id ORDER BY 1
SELECT zeroblob(2) AS 'q0', (SELECT count(*) FROM customers c2) % 3, zeroblob(2) x2 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id
SELECT DISTINCT i.price, + i.price, (CASE s.carrier WHEN .5 THEN 'Paris' WHEN 100.0 THEN 'Paris' END) [b2] FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product < 'a' ORDER BY 1 COLLATE nocase ASC
SELECT order_id, line_no FROM items WHERE items.qty IN (SELECT order_id FROM items WHERE qty > 1)
SELECT carrier FROM shipments union all SELECT product FROM items EXCEPT SELECT 'it''s'
SELECT order_id, line_no FROM items WHERE product NOT IN tags
SELECT id, name FROM customers WHERE customers.id = 2 > customers.id / 1 LIMIT 3 OFFSET 1;
WITH w AS (SELECT (SELECT count(*) FROM shipments s2) FROM items AS i WHERE i.price IN (2e3, .5)) SELECT * FROM w LIMIT 1, 2
SELECT ALL s.o_order, total(c.city) [b0] FROM customers c , shipments s WHERE c.id NOT BETWEEN 0x1F AND 2 GROUP BY s.o_order HAVING count(*) > 1
SELECT CASE WHEN amount IS NULL THEN 10 ELSE 1 END, 'it''s' FROM orders o WHERE placed IN tags LIMIT 1, 2
SELECT 42, s.o_line AS x1, i.* FROM items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt LIMIT 1, 2
SELECT i.price, count(DISTINCT i.qty) FROM (orders o INNER JOIN items i ON o.id = i.order_id) GROUP BY i.price HAVING count(*) >= 2
SELECT o.id FROM main.orders o WHERE trim(o.id) > id
SELECT DISTINCT o.placed AS x0, CAST(c.name AS CHARACTER VARYING(20)), o.customer_id | 3 FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id WHERE o.amount <> o.amount ORDER BY 1 desc, 1 DESC limit 10 offset 0
SELECT o.customer_id, count(i.price) AS 'q0', count(o.placed) FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.qty IN (SELECT order_id FROM items WHERE qty > 1) GROUP BY o.customer_id HAVING count(*) >= 1
WITH cte AS (SELECT datetime('2020-01-01') FROM (items i LEFT OUTER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.o_order BETWEEN 1 AND 10 AND NOT s.carrier = 'a') SELECT * FROM cte limit 10 offset 0
SELECT ALL i.price, (SELECT count(*) FROM orders o2) AS x1 FROM (items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) LIMIT 1, 2
SELECT 0 || 'x' FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE CASE WHEN c.name IN tags THEN 2 ELSE 0x1F END BETWEEN 1 AND 10 AND EXISTS (SELECT 1 FROM items x WHERE x.qty > +7) ORDER BY 1 ASC, 1 ASC LIMIT 0
SELECT DISTINCT CASE WHEN o.customer_id IN (SELECT order_id FROM items WHERE qty > 1) THEN 2 ELSE +7 END, o.amount < 3.14 AS `c1`, i.* FROM orders o LEFT JOIN items i ON o.id = i.order_id WHERE CASE o.id WHEN -3 THEN 'it''s' WHEN 1 THEN X'414243' END = 0 % 0X0a
SELECT (SELECT count(*) FROM customers c2) AS x0, CASE WHEN line_no LIKE '%!%%' ESCAPE '!' AND qty ISNULL THEN 2 ELSE 0 END AS `c1`, i.* FROM items AS i WHERE CASE i.order_id WHEN -3 THEN '%e%' WHEN 1 THEN 'pen' END > order_id
SELECT DISTINCT Lower(amount), (amount / 3) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE id GLOB '[A-C]*' ORDER BY 1, 1 LIMIT 2
SELECT name FROM customers EXCEPT SELECT carrier FROM shipments EXCEPT SELECT X'414243'
SELECT id, o_order FROM shipments WHERE id = (SELECT max(id) FROM customers)
SELECT ALL i.product, min(s.carrier), min(s.id) FROM orders o INNER JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier == 'Paris' GROUP BY i.product HAVING count(*) > 0
WITH w AS (SELECT zeroblob(2) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.o_order IN (SELECT order_id FROM items WHERE qty > 1)) SELECT * FROM w LIMIT 2
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT x * 2 FROM cnt LIMIT 3 OFFSET 1
SELECT id, name FROM customers WHERE name NOTNULL ORDER BY 1 ASC, 1 DESC
WITH cte AS (SELECT DISTINCT * FROM orders o , customers c WHERE (SELECT count(*) FROM items i2) BETWEEN 1 AND 10 AND c.city ISNULL AND 0 > o.customer_id) SELECT * FROM cte
SELECT id, o_order FROM shipments WHERE NOT shipments.carrier >= X'414243' OR shipments.carrier ISNULL AND shipments.id IS 'pen' OR shipments.o_order <> shipments.o_order;
SELECT + amount x0 FROM orders AS o WHERE o.amount IS (NULL) LIMIT 2
SELECT id FROM shipments UNION SELECT qty FROM items UNION SELECT 42
WITH cte AS (SELECT DISTINCT - price, (SELECT count(*) FROM orders o2) [b1] FROM (SELECT order_id, line_no, product, qty, price FROM items) i) SELECT * FROM cte
SELECT DISTINCT (CASE s.o_line WHEN 10 THEN 'pen' WHEN 10 THEN 'pen' END), CASE WHEN i.order_id IS NOT NULL THEN 1 ELSE 0X0a END, i.order_id AS "L 2" FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line LIMIT 3 OFFSET 1
SELECT ALL ltrim(i.line_no) || 'x' FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.product LIKE '%!%%' ESCAPE '!'
SELECT id FROM customers union all SELECT line_no FROM items
SELECT ALL - o.amount, i.* FROM (orders o JOIN items i ON o.id = i.order_id) WHERE i.price LIKE '_e%'
SELECT c.name || 'x' [b0] FROM customers c LEFT JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE c.score LIKE '%!%%' ESCAPE '!' ORDER BY 1 DESC LIMIT 1, 2
SELECT DISTINCT orders.customer_id, max(DISTINCT orders.amount) FROM orders GROUP BY orders.customer_id
WITH "Q" AS (SELECT ALL s.id, avg(i.line_no) FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line GROUP BY s.id) SELECT * FROM "Q" ORDER BY 1 ASC, 1 DESC
SELECT DISTINCT o.status >= 'Paris', ~ customer_id, ~ o.amount, o.* FROM orders o LIMIT 2
SELECT ALL c.id, count(DISTINCT i.order_id) AS x0, min(c.score) AS "L 1" FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE o.status ISNULL GROUP BY c.id ORDER BY 1 COLLATE [BINARY] DESC, 1 limit 10 offset 0
SELECT o.status, max(DISTINCT c.name) AS `c0`, group_concat(c.id) AS "L 1", max(c.city) FROM (customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id) WHERE o.status NOT IN ('Paris', 'Paris', X'414243') GROUP BY o.status LIMIT 1, 2;
SELECT o.amount, status || '-' [b1] FROM main.orders o ORDER BY 1 desc, 1 ASC
SELECT DISTINCT time('12:00') AS 'q0', CASE WHEN s.o_order NOT GLOB '*a*' THEN 2 ELSE 1 END FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id NOT IN (5., .5);
SELECT id, o_order FROM shipments WHERE CASE WHEN o_line IS NULL THEN 42 ELSE 1 END BETWEEN 1 AND 10 AND shipments.o_order ISNULL
SELECT DISTINCT o.status, (CASE WHEN i.price LIKE '%!%%' ESCAPE '!' THEN 2 ELSE +7 END) AS 'q1', o.status [b2] FROM orders o LEFT JOIN items i ON o.id = i.order_id
SELECT DISTINCT c.name, max(DISTINCT c.city), min(c.score) FROM customers c WHERE c.score <> c.score GROUP BY c.name;
SELECT 'Paris' [b0], + c.score FROM customers AS c ORDER BY 1 COLLATE nocase DESC, 1 ASC
SELECT ALL o_line, count(s.o_line) FROM (SELECT id, o_order, o_line, carrier FROM shipments) AS s WHERE s.id IS NOT 1.5 GROUP BY o_line HAVING count(*) > 1 ORDER BY 1 COLLATE [BINARY] ASC LIMIT 3 OFFSET 1
SELECT * FROM items i
SELECT order_id, line_no FROM items WHERE (items.line_no GLOB 'p*' OR product NOTNULL) ORDER BY 1 desc, 1 DESC;
WITH "Q" AS (SELECT * FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.customer_id <> o.customer_id) SELECT * FROM "Q"
WITH "Q" AS (SELECT DISTINCT + i.order_id, i.price FROM orders o LEFT JOIN items i ON o.id = i.order_id LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id NOT IN (.5, 100.0)) SELECT * FROM "Q"
SELECT i.price = 100.0, i.* FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i WHERE product NOTNULL ORDER BY 1 desc, 1
SELECT city, count(DISTINCT name) FROM customers AS c GROUP BY city HAVING count(*) = 1 ORDER BY 1 DESC LIMIT 100
SELECT ALL o.placed AS "L 0", o.customer_id AS "L 1" FROM (orders o JOIN items i ON o.id = i.order_id) WHERE o.amount NOT LIKE '_e%' AND NOT o.placed IS NULL
SELECT id FROM customers UNION ALL SELECT order_id FROM items UNION SELECT 0x1F;
SELECT ALL i.qty, count(product) AS x0 FROM main.items i GROUP BY i.qty
SELECT o.id | 2, i.product, i.* FROM orders o CROSS JOIN items i ORDER BY 1 COLLATE [BINARY] desc LIMIT 3 OFFSET 1;
SELECT name FROM customers INTERSECT SELECT carrier FROM shipments LIMIT 1, 2
WITH cte AS (SELECT o.customer_id, min(o.amount) AS `c0`, count(o.placed), max(o.placed) FROM main.orders o WHERE (2e3) = o.amount < .5 GROUP BY o.customer_id) SELECT * FROM cte ORDER BY 1 ASC LIMIT 0
SELECT score, score, c.* FROM main.customers c
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT sum(x) FROM cnt ORDER BY 1 COLLATE nocase LIMIT 0
SELECT DISTINCT +7, i.product, i.qty AS 'q2', s.* FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line limit 10 offset 0
SELECT c.id, max(DISTINCT o.status), group_concat(o.id) x1, Count(ALL c.city) FROM customers c LEFT JOIN orders o ON c.id = o.customer_id GROUP BY c.id HAVING count(*) = 0
WITH w AS (SELECT i.price, count(*) AS "L 0" FROM main.items i WHERE line_no = (42) GROUP BY i.price) SELECT * FROM w
SELECT DISTINCT CAST(o.status AS TIME) AS x0, CASE WHEN c.id IS 'pen' THEN 10 ELSE 0X0a END FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE o.customer_id IN (SELECT order_id FROM items WHERE qty > 1) ORDER BY 1
SELECT typeof(id) FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE carrier IN tags ORDER BY 1 ASC
SELECT ALL typeof(i.product) AS "L 0", i.price >= 3.14, i.qty >> 3 x2 FROM (SELECT order_id, line_no, product, qty, price FROM items) AS i WHERE product BETWEEN '' AND 'x'
SELECT (SELECT count(*) FROM shipments s2) AS `c0`, c.* FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) WHERE c.city NOT IN main.tags
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT sum(x) FROM cnt LIMIT 0
SELECT DISTINCT o.amount, CASE WHEN i.product IS NOT 'pen' THEN -3 ELSE 0 END AS `c1`, 0 AS x2 FROM orders o LEFT JOIN items i ON o.id = i.order_id ORDER BY 1 ASC LIMIT 3 OFFSET 1
SELECT id FROM orders EXCEPT SELECT id FROM customers EXCEPT SELECT 0
SELECT DISTINCT i.price AS x0, i.order_id, CASE WHEN s.id > 1 THEN -3 ELSE +7 END [b2] FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT order_id, line_no FROM items WHERE line_no IN (2, 0, 42);
WITH "Q" AS (SELECT carrier >= '%e%', shipments.o_order = 0x1F [b1], - shipments.o_line % 7 AS `c2` FROM shipments) SELECT * FROM "Q"
SELECT s.carrier, sum(i.order_id) x0, max(i.qty), max(DISTINCT i.order_id) AS "L 2" FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.id <> s.id GROUP BY s.carrier HAVING count(*) = 0 ORDER BY 1 COLLATE nocase DESC, 1 COLLATE NOCASE LIMIT 3 OFFSET 1
SELECT i.order_id, c.score FROM customers c CROSS JOIN items i ORDER BY 1 ASC LIMIT 100
WITH "Q" AS (SELECT DISTINCT i.product, i.* FROM customers c JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0)) SELECT * FROM "Q" ORDER BY 1 ASC, 1 DESC
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 desc, 1 desc
SELECT ALL (SELECT count(*) FROM items i2), CASE WHEN (o.status NOTNULL OR placed IN tags) THEN -3 ELSE +7 END FROM main.orders o WHERE o.amount LIKE '%a%' limit 10 offset 0;
SELECT id, o_order FROM shipments WHERE shipments.o_line IN (SELECT order_id FROM items WHERE qty > 1)
WITH "Q" AS (SELECT 42, CASE WHEN score LIKE '%a%' THEN +7 ELSE +7 END AS x1, c.* FROM main.customers c WHERE c.id / 3 BETWEEN 1 AND 10 AND c.id IN (SELECT order_id FROM items WHERE qty > 1)) SELECT * FROM "Q" ORDER BY 1 COLLATE rtrim ASC
WITH w AS (SELECT DISTINCT length(price) || 'x', 5. FROM main.items i WHERE i.price LIKE '%!%%' ESCAPE '!') SELECT * FROM w
SELECT name, round(c.name) AS "L 1" FROM customers c WHERE city > 'Paris' LIMIT 2
SELECT i.product FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) ORDER BY 1 ASC, 1 DESC LIMIT 0
WITH "Q" AS (SELECT rtrim(o.amount) FROM orders o INNER JOIN items i ON o.id = i.order_id WHERE i.product IN main.tags) SELECT * FROM "Q" limit 10 offset 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt ORDER BY 1 desc
SELECT DISTINCT amount, amount AS `c1` FROM orders AS o
SELECT DISTINCT CASE o.amount WHEN .5 THEN X'414243' WHEN 5. THEN '%e%' END AS 'q0' FROM orders o , shipments s WHERE (s.o_order GLOB '[A-C]*' OR s.o_line > o.id OR 1 > s.id OR +7 BETWEEN 1 AND 10 AND s.carrier NOT BETWEEN 'Paris' AND X'414243')
SELECT DISTINCT c.id, c.id AS 'q1', ((o.customer_id)) x2 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE o.amount LIKE '%!%%' ESCAPE '!' OR o.amount NOTNULL OR o.customer_id > c.id limit 10 offset 0
SELECT ALL o.amount, sum(amount) AS "L 0" FROM main.orders o WHERE id = (SELECT max(id) FROM customers) GROUP BY o.amount HAVING count(*) >= 1
SELECT CASE s.carrier WHEN 5. THEN 'a' WHEN 3.14 THEN 'it''s' END, s.id || 'x' FROM customers c CROSS JOIN shipments s WHERE s.carrier <> s.carrier ORDER BY 1 COLLATE "binary";
SELECT id, name FROM customers WHERE 10 BETWEEN 1 AND 10 AND customers.id BETWEEN 1 AND 10 AND city LIKE '%!%%' ESCAPE '!' ORDER BY 1 ASC LIMIT 3 OFFSET 1
SELECT ALL s.carrier [b0], i.price, 1 x2, i.* FROM items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.price IS (NULL)
SELECT DISTINCT i.product, - i.qty, rtrim(i.product) FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.price IS NOT 1.25E-1
SELECT ALL line_no, max(DISTINCT i.price) AS `c0`, count(DISTINCT i.price), count(DISTINCT product) FROM (SELECT order_id, line_no, product, qty, price FROM items) i GROUP BY line_no
SELECT DISTINCT length(i.line_no), CAST(line_no AS my_type) FROM main.items i LIMIT 3 OFFSET 1
SELECT ALL score, avg(score), group_concat(city) x1 FROM customers GROUP BY score HAVING count(*) >= 1 ORDER BY 1 desc, 1 ASC;
SELECT id, customer_id FROM orders WHERE orders.amount = 5. ORDER BY 1;
SELECT DISTINCT i.qty, min(i.price), total(s.carrier), SUM(i.price) + 1 FROM items i INNER JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE i.qty = (SELECT max(id) FROM customers) AND 5. = i.price GROUP BY i.qty HAVING count(*) >= 2
SELECT DISTINCT order_id || 'x', qty AS `c1` FROM items AS i
SELECT placed FROM orders UNION SELECT city FROM customers ORDER BY 1 desc
SELECT CASE WHEN o_order > 42 THEN 1 ELSE 1 END AS "L 0", carrier >= 'pen' [b1] FROM shipments
SELECT ALL + c.score FROM customers c INNER JOIN orders o ON c.id = o.customer_id ORDER BY 1 ASC, 1 desc LIMIT 2
SELECT c.city AS "L 0" FROM shipments s CROSS JOIN customers c WHERE s.o_order = (SELECT max(id) FROM customers) LIMIT 100
SELECT ALL o.customer_id, SUM(o.id) + 1 AS 'q0', min(c.id), max(o.status) FROM customers c JOIN orders o ON c.id = o.customer_id WHERE o.customer_id BETWEEN 42 AND 10 GROUP BY o.customer_id HAVING count(*) = 2
SELECT score FROM customers WHERE score IS NULL limit 10 offset 0
SELECT DISTINCT sqlite_version() IS NOT NULL AS 'q0', (SELECT count(*) FROM customers c2) AS "L 1" FROM (SELECT order_id, line_no, product, qty, price FROM items WHERE order_id IS NOT NULL) i
SELECT ALL c.city, count(*) FROM (SELECT id, name, city, score FROM customers) c GROUP BY c.city
SELECT i.price [b0], ((o.amount)) x1 FROM orders o LEFT OUTER JOIN items i ON o.id = i.order_id WHERE (SELECT count(*) FROM orders o2) = .5
SELECT id, customer_id FROM orders WHERE orders.amount IS NOT 5.
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt ORDER BY 1 DESC, 1 DESC
SELECT o_order AS "L 0", CAST(id AS BLOB), s.o_line || s.id AS x2 FROM shipments AS s WHERE o_line IN (SELECT order_id FROM items WHERE qty > 1)
SELECT * FROM customers
WITH "Q" AS (SELECT + i.price, i.* FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE i.price IS NOT NULL) SELECT * FROM "Q"
SELECT name FROM customers EXCEPT SELECT product FROM items ORDER BY 1 ASC
SELECT DISTINCT o.amount, max(DISTINCT customer_id) AS "L 0" FROM orders o GROUP BY o.amount HAVING count(*) >= 1 LIMIT 1, 2;
SELECT CAST(o.amount AS VARCHAR(10)), zeroblob(2) FROM orders o LEFT JOIN items i ON o.id = i.order_id
SELECT name FROM customers union all SELECT status FROM orders EXCEPT SELECT 'x' ORDER BY 1 ASC
SELECT DISTINCT c.city [b0], o.status, CASE WHEN o.amount IS NOT 100.0 THEN 10 ELSE 0X0a END AS `c2` FROM customers c INNER JOIN orders o ON c.id = o.customer_id WHERE c.score IS NOT 100.0
SELECT DISTINCT id || '-' % 3 AS `c0` FROM orders AS o WHERE placed NOT IN tags AND o.id = (SELECT max(id) FROM customers) limit 10 offset 0
WITH cte AS (SELECT ALL CASE WHEN 10 > qty THEN 42 ELSE 0 END [b0] FROM items i) SELECT * FROM cte;
SELECT ALL city FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c WHERE score ISNULL
SELECT DISTINCT CAST(o.amount AS CHARACTER VARYING(20)) AS `c0`, CASE WHEN o.status LIKE 'A%' THEN 2 ELSE 0X0a END, strftime('%Y', '2021-05-06') FROM (orders o JOIN items i ON o.id = i.order_id) WHERE i.product IS 1 ORDER BY 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT count(*) FROM cnt ORDER BY 1 DESC, 1 COLLATE [BINARY] DESC;
SELECT DISTINCT s.o_line <> 1 || s.id FROM items i , shipments s WHERE s.o_order NOT LIKE '_e%' ORDER BY 1, 1 desc
SELECT i.price = 1.25E-1 AS "L 0" FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line WHERE s.carrier <= .5 OR s.carrier BETWEEN 'a' AND 'a' OR s.carrier < 1.5 AND s.o_line NOT LIKE 'p%' LIMIT 100
SELECT * FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line
SELECT ALL strftime('%Y', '2021-05-06'), CASE WHEN s.carrier = s.carrier THEN 0x1F ELSE 0X0a END AS x1 FROM items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line LIMIT 0
SELECT DISTINCT .5, i.qty [b1] FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id
SELECT id, name FROM customers WHERE customers.id <> customers.id
SELECT ALL + c.id FROM customers AS c WHERE score NOT IN (1.25E-1) OR c.id IN (SELECT order_id FROM items WHERE qty > 1) OR c.name IN main.tags OR c.id < 42 OR name LIKE '%!%%' ESCAPE '!' ORDER BY 1 ASC limit 10 offset 0
SELECT o_line FROM shipments UNION ALL SELECT line_no FROM items LIMIT 0
SELECT CASE o.placed WHEN 'a' THEN 'a' WHEN 'pen' THEN 'x' END AS x0, c.score = 100.0 AS `c1`, CASE c.score WHEN .5 THEN X'414243' WHEN 1.5 THEN 'a' END AS `c2` FROM (customers c LEFT JOIN orders o ON c.id = o.customer_id) WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 0) LIMIT 3 OFFSET 1
WITH w AS (SELECT CASE WHEN i.product IN main.tags THEN 0X0a ELSE 0 END x0 FROM (orders o JOIN items i ON o.id = i.order_id) WHERE NOT i.price LIKE '%a%' AND i.price IS NULL) SELECT * FROM w ORDER BY 1 desc, 1 COLLATE nocase
SELECT DISTINCT i.line_no || 'x' * 1, CASE WHEN NOT i.line_no > i.qty THEN 0x1F ELSE 1 END x1, - i.line_no FROM (items i JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.carrier IN ('it''s') LIMIT 0
SELECT id, customer_id FROM orders WHERE orders.status <> orders.status LIMIT 2
SELECT DISTINCT strftime('%Y', '2021-05-06') AS `c0` FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE c.id = 0x1F OR (i.product NOT IN ('pen', 'Paris') OR 42 > c.id) OR 0x1F BETWEEN 1 AND 10 AND i.product = i.product
SELECT ALL o.customer_id & 1, CASE o.amount WHEN 1.25E-1 THEN X'414243' WHEN 3.14 THEN 'pen' END, o.id AS `c2` FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE o.status NOT IN tags ORDER BY 1 limit 10 offset 0
SELECT DISTINCT i.product, CASE i.order_id WHEN 2 THEN '%e%' WHEN 0 THEN '' END AS `c1` FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) ORDER BY 1
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x * 2 FROM cnt ORDER BY 1 ASC, 1 ASC
WITH "Q" AS (SELECT CASE i.product WHEN 'x' THEN 'it''s' WHEN '%e%' THEN 'Paris' END FROM orders o LEFT JOIN items i ON o.id = i.order_id JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) SELECT * FROM "Q"
SELECT DISTINCT c.name, max(city), max(name), Count(ALL score) FROM (SELECT id, name, city, score FROM customers) AS c WHERE Lower(id) = id GROUP BY c.name;
SELECT ALL o.amount, avg(i.line_no), count(o.amount), count(i.order_id) FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE i.order_id >= 1 GROUP BY o.amount
SELECT id, o_order FROM shipments WHERE carrier NOT IN tags
SELECT id, customer_id FROM orders WHERE orders.status GLOB '[A-C]*' ORDER BY 1 ASC LIMIT 2
SELECT c.name, group_concat(o.customer_id) AS `c0`, min(c.name) AS `c1`, min(c.city) AS "L 2" FROM orders o , customers c GROUP BY c.name HAVING count(*) >= 1 ORDER BY 1, 1 ASC
WITH "Q" AS (SELECT DISTINCT o.placed < 'a', rtrim(o.amount), c.city x2 FROM customers c , orders o WHERE NOT o.amount != 2e3) SELECT * FROM "Q" LIMIT 1, 2
SELECT DISTINCT CAST(o.placed AS INT), (o.placed) FROM orders AS o
SELECT id, name FROM customers WHERE name LIKE '%!%%' ESCAPE '!' AND NOT id > customers.id ORDER BY 1 DESC, 1 desc
WITH w AS (SELECT ALL c.id < 10, 1.5 AS x1, i.price = 100.0 x2, c.* FROM customers c INNER JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id WHERE time('12:00') BETWEEN 1 AND 10 AND 0x1F BETWEEN 1 AND 10 AND i.line_no IN (0, -3, +7)) SELECT * FROM w
SELECT ALL s.id, max(DISTINCT i.order_id) AS `c0` FROM shipments s , items i WHERE i.product == '%e%' GROUP BY s.id
SELECT product FROM items UNION ALL SELECT carrier FROM shipments UNION SELECT 'pen'
SELECT o_line FROM shipments EXCEPT SELECT id FROM orders UNION SELECT 0X0a ORDER BY 1 DESC
SELECT DISTINCT (SELECT count(*) FROM orders o2) AS x0, CASE WHEN o.amount <> o.amount THEN 2 ELSE 42 END FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) AS o WHERE id = (SELECT max(id) FROM customers) limit 10 offset 0
SELECT placed FROM orders UNION SELECT name FROM customers EXCEPT SELECT 'x'
SELECT id, name FROM customers WHERE customers.id IN (SELECT order_id FROM items WHERE qty > 1) LIMIT 100
SELECT status, sum(o.placed) FROM (SELECT id, customer_id, amount, placed, status FROM orders WHERE id IS NOT NULL) o WHERE o.id IS NOT +7 GROUP BY status LIMIT 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 5) SELECT x FROM cnt ORDER BY 1 desc
SELECT DISTINCT CAST(i.order_id AS DECIMAL(8,2)) FROM (items i LEFT JOIN shipments s ON i.order_id = s.o_order AND i.line_no = s.o_line) WHERE s.carrier != 'a' LIMIT 3 OFFSET 1
SELECT line_no FROM items UNION SELECT id FROM customers ORDER BY 1 COLLATE [BINARY], 1 desc LIMIT 2
SELECT strftime('%Y', '2021-05-06') || 'x' AS 'q0', (SELECT count(*) FROM items i2), line_no || 'x' AS "L 2" FROM items i WHERE line_no IS NULL
SELECT DISTINCT .5 || s.carrier || '-' AS 'q0' FROM items i , shipments s WHERE i.price GLOB '[A-C]*' ORDER BY 1 DESC, 1 DESC
WITH w AS (SELECT (SELECT count(*) FROM items i2) || 'x', c.score || c.score AS "L 1" FROM customers c INNER JOIN orders o ON c.id = o.customer_id) SELECT * FROM w LIMIT 100
WITH "Q" AS (SELECT placed, total(o.amount), group_concat(o.customer_id), max(customer_id) FROM orders o WHERE status NOT BETWEEN 'x' AND '%e%' GROUP BY placed) SELECT * FROM "Q"
SELECT DISTINCT i.product AS "L 0" FROM (orders o LEFT OUTER JOIN items i ON o.id = i.order_id) WHERE o.id NOT IN (0x1F, 42) LIMIT 3 OFFSET 1
SELECT line_no FROM items UNION ALL SELECT id FROM customers
SELECT placed FROM orders UNION ALL SELECT carrier FROM shipments UNION SELECT X'414243'
SELECT c.score || c.score FROM customers c JOIN orders o ON c.id = o.customer_id WHERE o.customer_id NOTNULL ORDER BY 1 DESC, 1 limit 10 offset 0
SELECT c.city, sum(c.id) x0, sum(c.city), max(DISTINCT o.status) AS 'q2' FROM customers c JOIN orders o ON c.id = o.customer_id WHERE (o.customer_id > 2 OR NOT c.name NOT IN main.tags) GROUP BY c.city ORDER BY 1 desc LIMIT 2
SELECT id, name FROM customers WHERE NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 10)
SELECT ALL i.order_id, count(DISTINCT qty), Count(ALL qty) AS "L 1" FROM items AS i WHERE i.line_no IS NOT 0X0a GROUP BY i.order_id HAVING count(*) = 1 ORDER BY 1 COLLATE rtrim ASC, 1 ASC
SELECT DISTINCT c.score, min(c.score) AS 'q0', count(DISTINCT o.placed), avg(c.name) FROM customers c INNER JOIN orders o ON c.id = o.customer_id GROUP BY c.score
SELECT ALL s.id, s.o_order || s.id FROM orders o , shipments s
SELECT id FROM shipments EXCEPT SELECT customer_id FROM orders EXCEPT SELECT 0X0a ORDER BY 1
SELECT qty FROM items union all SELECT id FROM customers ORDER BY 1 COLLATE nocase desc, 1 DESC
SELECT CASE name WHEN 'a' THEN '%e%' WHEN X'414243' THEN 'a' END, CASE WHEN 2e3 = customers.score THEN +7 ELSE -3 END, * FROM customers ORDER BY 1 DESC;
SELECT customer_id FROM orders UNION SELECT id FROM customers
SELECT DISTINCT min(carrier, 2) x0, CASE s.carrier WHEN 3.14 THEN '%e%' WHEN 5. THEN 'x' END || s.carrier AS 'q1' FROM shipments AS s WHERE o_order IS 'pen'
SELECT product, count(items.price) FROM items WHERE qty <= 0x1F GROUP BY product HAVING count(*) > 0
SELECT DISTINCT '' FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE o.amount NOT GLOB '[A-C]*' ORDER BY 1 desc
SELECT shipments.carrier x0, carrier AS 'q1', 3.14 FROM shipments ORDER BY 1 ASC
SELECT ALL s.id < 42 x0, carrier, + s.o_order FROM main.shipments s ORDER BY 1 COLLATE rtrim ASC, 1 COLLATE "binary"
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT count(*) FROM cnt ORDER BY 1 desc, 1 ASC limit 10 offset 0
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 3) SELECT x, x % 2 AS odd FROM cnt ORDER BY 1 desc, 1 DESC LIMIT 100
SELECT order_id FROM items UNION SELECT id FROM customers LIMIT 0
SELECT ALL (SELECT count(*) FROM shipments s2) x0, c.id || '-' AS x1 FROM customers c LEFT JOIN orders o ON c.id = o.customer_id WHERE o.status IN ('a', 'a', '%e%')
SELECT zeroblob(2) [b0], o.id x1 FROM (orders o INNER JOIN items i ON o.id = i.order_id) ORDER BY 1 desc
SELECT 'pen' [b0], ~ c.score x1 FROM customers c WHERE c.name GLOB '*a*'
SELECT (o.customer_id) x0 FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id
WITH "Q" AS (SELECT julianday('2020-01-01'), zeroblob(2), amount AS `c2` FROM orders o) SELECT * FROM "Q" ORDER BY 1 DESC, 1 desc LIMIT 100
SELECT CAST(i.qty AS REAL), CAST(i.product AS REAL) AS 'q1', qty = -3, i.* FROM main.items i
SELECT DISTINCT o.amount, Count(ALL o.amount), group_concat(o.customer_id) AS "L 1" FROM customers c LEFT OUTER JOIN orders o ON c.id = o.customer_id GROUP BY o.amount HAVING count(*) > 0
SELECT ALL i.qty, group_concat(i.line_no) x0, max(o.amount), SUM(i.price) + 1 FROM (orders o JOIN items i ON o.id = i.order_id) GROUP BY i.qty ORDER BY 1 ASC, 1 DESC LIMIT 3 OFFSET 1
SELECT ALL o.id, SUM(o.placed) + 1 AS x0 FROM shipments s , orders o GROUP BY o.id HAVING count(*) > 0 ORDER BY 1 desc, 1
SELECT o.amount, Count(ALL o.id) [b0] FROM (orders o LEFT JOIN items i ON o.id = i.order_id) GROUP BY o.amount HAVING count(*) > 1
SELECT - c.id, c.name, c.id, c.* FROM items i CROSS JOIN customers c ORDER BY 1 desc LIMIT 2
WITH "Q" AS (SELECT DISTINCT score [b0] FROM (SELECT id, name, city, score FROM customers) AS c WHERE score ISNULL AND c.id = (SELECT max(id) FROM customers)) SELECT * FROM "Q" LIMIT 0
WITH cte AS (SELECT carrier [b0], o_line [b1] FROM (SELECT id, o_order, o_line, carrier FROM shipments) s WHERE (SELECT count(*) FROM customers c2) BETWEEN 1 AND 10 AND (carrier IS NULL OR s.carrier IN tags)) SELECT * FROM cte ORDER BY 1 COLLATE "binary" LIMIT 100
SELECT (0x1F || customers.id) FROM customers
WITH RECURSIVE cnt(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM cnt WHERE x < 10) SELECT sum(x) FROM cnt ORDER BY 1 COLLATE "binary" ASC, 1 ASC
SELECT id, name FROM customers WHERE (NOT EXISTS (SELECT 1 FROM items x WHERE x.qty > 1) OR customers.score LIKE 'p%')
SELECT - o.amount, c.name AS 'q1' FROM (customers c INNER JOIN orders o ON c.id = o.customer_id) WHERE +7 BETWEEN 1 AND 10 AND o.amount IS 'pen' OR o.placed NOTNULL OR c.id BETWEEN 0 AND 0X0a
WITH "Q" AS (SELECT (SELECT count(*) FROM orders o2) AS x0 FROM shipments AS s WHERE s.id ISNULL) SELECT * FROM "Q"
SELECT o_order, count(shipments.carrier) AS `c0` FROM shipments WHERE o_line NOTNULL GROUP BY o_order HAVING count(*) >= 2
SELECT DISTINCT c.id, (SELECT count(*) FROM shipments s2) [b1] FROM (SELECT id, name, city, score FROM customers WHERE id IS NOT NULL) AS c
SELECT i.product, i.price AS `c1`, i.* FROM (orders o INNER JOIN items i ON o.id = i.order_id) WHERE o.amount IS NOT .5
SELECT CASE WHEN i.price <> i.price THEN 0 ELSE 0 END, o.customer_id << 1, ltrim(c.city) AS x2 FROM customers c INNER JOIN orders o ON c.id = o.customer_id JOIN items i ON o.id = i.order_id WHERE NOT i.qty ISNULL ORDER BY 1 COLLATE [BINARY] ASC, 1 desc;
SELECT id, name FROM customers WHERE (score IS NOT NULL OR customers.city IS NOT 'Paris') limit 10 offset 0
SELECT ALL CASE WHEN -3 > 10 OR o.amount < 100.0 OR i.order_id = 1 THEN 0x1F ELSE -3 END, (SELECT count(*) FROM shipments s2) AS "L 1", o.amount AS "L 2" FROM orders o LEFT JOIN items i ON o.id = i.order_id
SELECT * FROM customers c LEFT JOIN orders o ON c.id = o.customer_id LEFT JOIN items i ON o.id = i.order_id
