SELECT DISTINCT p1.unit_price AS c1 FROM products p1 WHERE p1.product_id != (p1.category_id / 3)
SELECT o2.line_discount, (p1.unit_price) + o2.quantity, o2.quantity, p1.product_id FROM products AS p1, order_items o2 WHERE o2.order_id IN (5) AND EXISTS (SELECT 1 FROM customers AS ex51 WHERE 10.00 >= 250.0)
SELECT c1.category_id, MAX(DISTINCT c1.category_id) FROM categories AS c1 GROUP BY c1.category_id
SELECT o.category_id, (SELECT MAX(z.category_id) FROM categories AS z WHERE z.category_id = o.category_id) AS mx FROM products AS o
SELECT dt.c1 FROM (SELECT 'x' AS c1 FROM categories AS c1, products p2 WHERE EXISTS (SELECT 1 FROM products AS ex50 WHERE ex50.category_id = c1.category_id)) AS dt
SELECT c1.category_name, c1.category_id, COUNT(c1.category_name) FROM categories AS c1 WHERE 10.00 = 99.99 OR NOT c1.category_name NOT LIKE 'p%' GROUP BY c1.category_name, c1.category_id HAVING COUNT(*) > 2
SELECT p1.product_id FROM products AS p1 WHERE p1.product_name NOT LIKE '%ed' AND COALESCE(p1.unit_price, 10.00) <= COALESCE(p1.unit_price * p1.unit_price, 99.99)
SELECT 99.99 c1, 1.5, 'shipped', o1.line_discount FROM order_items AS o1 WHERE 'x' BETWEEN 'company c' AND 'x' AND NOT EXISTS (SELECT 1 FROM categories AS ex45 WHERE 250.0 IN (0.25, 250.0)) AND o1.quantity IN (10, 1000, 105)
SELECT o.customer_id, (SELECT MAX(z.customer_id) FROM customers AS z WHERE z.customer_id = o.customer_id) AS mx FROM orders AS o
SELECT dt.c1 FROM (SELECT c1.category_name AS c1 FROM categories c1) AS dt
SELECT o1.order_id, o1.quantity, SUM(o1.total_amount) FROM orders AS o1 WHERE o1.quantity IS NULL AND o1.status LIKE 'company _' GROUP BY o1.order_id, o1.quantity HAVING COUNT(*) < 2
SELECT dt.c1 FROM (SELECT 99.99 - 99.99 * o1.total_amount AS c1 FROM orders o1, customers c2) AS dt
SELECT (o1.ship_city || o1.ship_city || 'company c') AS c1, o1.customer_id, o1.quantity c3, + o1.order_id - o1.quantity AS c4 FROM orders AS o1 WHERE o1.customer_id * 1000 NOT IN (2, 10, 110) AND o1.ship_city LIKE '%in%' ORDER BY o1.order_id DESC
SELECT o2.quantity FROM customers AS c1, orders o2 WHERE o2.total_amount = o2.total_amount
SELECT o.order_id, (SELECT MAX(z.order_id) FROM orders AS z WHERE z.order_id = o.order_id) AS mx FROM order_items AS o
SELECT DISTINCT (10.00) FROM categories AS c1 WHERE EXISTS (SELECT 1 FROM products AS ex10 WHERE ex10.category_id = c1.category_id) AND EXISTS (SELECT 1 FROM products AS ex61 WHERE ex61.category_id = c1.category_id)
SELECT ALL 'pending', 0.25 + p1.product_id, p1.category_id FROM products p1 WHERE NOT EXISTS (SELECT 1 FROM categories AS ex8 WHERE ex8.category_id = p1.category_id) OR (COALESCE(p1.product_name, 'pending') >= p1.product_name AND p1.unit_price * 5 <= p1.unit_price)
SELECT o1.ship_city, COUNT(*), COUNT(*) FROM orders o1 GROUP BY o1.ship_city
SELECT p1.unit_price AS c1, p1.category_id, 110 FROM products p1 WHERE p1.category_id % 2 != COALESCE(length(p1.product_name), 0) OR p1.category_id NOT IN (SELECT sq74.product_id FROM order_items AS sq74 WHERE sq74.order_id IN (2, 1000, 5)) AND p1.product_name LIKE 'p%' ORDER BY p1.product_id ASC
SELECT DISTINCT - p1.units_in_stock, p1.product_id, p1.product_id % 2 c3 FROM products AS p1 WHERE NOT p1.units_in_stock = 100 OR 99.99 >= p1.unit_price * - p1.units_in_stock
SELECT dt.c1, dt.c2 FROM (SELECT c1.customer_id AS c1, (CASE WHEN c1.customer_id BETWEEN 1000 AND 105 THEN 10.00 END) AS c2 FROM customers c1 WHERE c1.company_name NOT LIKE '%ed' AND NOT c1.customer_id > c1.credit_limit OR c1.city NOT LIKE 'company _') AS dt
SELECT o.product_id, (SELECT MAX(z.product_id) FROM products AS z WHERE z.product_id = o.product_id) AS mx FROM order_items AS o
SELECT length(c1.region), c1.company_name FROM customers AS c1 WHERE c1.credit_limit + 1 - c1.credit_limit >= CASE c1.company_name WHEN 'x' THEN CASE c1.credit_limit WHEN 3 THEN c1.credit_limit WHEN 100 THEN c1.customer_id END WHEN 'product 03' THEN c1.customer_id * c1.credit_limit ELSE 0 END AND EXISTS (SELECT 1 FROM products AS ex4 WHERE ex4.unit_price IS NULL)
SELECT p1.product_name, p1.unit_price, COUNT(p1.category_id), COUNT(*), AVG(p1.product_id) FROM products AS p1 WHERE p1.product_id IN (10, 110, 10, 1) OR NOT EXISTS (SELECT 1 FROM customers AS ex39 WHERE ex39.company_name LIKE 'company _') OR p1.unit_price - p1.units_in_stock - p1.units_in_stock <= p1.unit_price GROUP BY p1.product_name, p1.unit_price HAVING COUNT(*) < 2
SELECT DISTINCT c1.credit_limit, c1.customer_id FROM customers AS c1 WHERE 0.25 BETWEEN 250.0 AND 250.0
SELECT c1.city, SUM(DISTINCT c1.credit_limit) FROM customers c1 GROUP BY c1.city HAVING COUNT(*) = 2
SELECT o1.ship_city FROM orders o1 WHERE o1.order_id IS NOT NULL
SELECT ALL o1.quantity + o1.customer_id, o1.order_id FROM orders o1 WHERE COALESCE(110, 1000) NOT IN (1, 0, 10, 105)
SELECT o1.order_id FROM orders AS o1
SELECT c1.category_name c1, c1.category_id FROM categories AS c1 WHERE 10.00 - 0.25 > 0.25 OR c1.category_id IS NOT NULL INTERSECT SELECT c1.company_name, COALESCE(o2.order_id - length(c1.company_name), 100) FROM customers c1, orders o2 WHERE o2.quantity IN (SELECT sq16.product_id FROM products AS sq16 WHERE sq16.category_id IS NOT NULL) AND NOT EXISTS (SELECT 1 FROM customers AS ex11 WHERE ex11.customer_id = o2.customer_id)
SELECT p1.units_in_stock, MAX(p1.unit_price) FROM products AS p1 GROUP BY p1.units_in_stock HAVING COUNT(*) = 2
SELECT c1.category_name, c1.category_id, COUNT(*), MAX(c1.category_id) FROM categories c1 WHERE c1.category_id / 7 / 3 BETWEEN 0 AND 5 OR NOT c1.category_id NOT BETWEEN 100 AND 5 OR c1.category_id IN (1000, 10, 10) GROUP BY c1.category_name, c1.category_id
SELECT ALL (~ o1.customer_id), 0 AS c2, CASE WHEN 'x' > o1.status THEN o1.total_amount WHEN 1000 <= o1.customer_id THEN CASE WHEN 0 < 2 THEN o1.total_amount WHEN o1.total_amount NOT IN (0.25) THEN o1.total_amount ELSE o1.total_amount END ELSE ((o1.total_amount)) END, 10 FROM orders o1 WHERE o1.status < CASE WHEN o1.ship_city = 'product 03' THEN SUBSTRING(o1.ship_city, 2, 1) WHEN o1.total_amount IS NULL THEN 'shipped' END OR o1.quantity IS NULL
SELECT ALL 99.99, c1.country, c1.customer_id, + COALESCE(c1.customer_id, 1000) AS c4 FROM customers AS c1 WHERE NOT c1.region LIKE 'p%' OR c1.credit_limit + c1.credit_limit * 100 NOT IN (3, 0) OR CASE c1.company_name WHEN 'shipped' THEN 1.5 WHEN 'germany' THEN 1.5 - c1.credit_limit ELSE 10.00 + 10.00 END = COALESCE(99.99, 99.99) - 250.0
SELECT DISTINCT c1.category_name FROM categories c1 WHERE c1.category_id IN (100, 3, 105, 3) AND (~ c1.category_id) <= c1.category_id
SELECT c2.city AS c1, c2.customer_id AS c2, o1.total_amount AS c3 FROM orders AS o1, customers c2 WHERE NOT EXISTS (SELECT 1 FROM products AS ex65 WHERE ex65.unit_price = 99.99)
SELECT ALL 99.99, c1.category_id - length(c1.category_name) FROM categories AS c1 WHERE c1.category_name NOT LIKE 'company _' OR 99.99 <= 1.5
SELECT ALL CASE 'product 03' WHEN 'germany' THEN LOWER('company c') ELSE 'berlin' END, length(CASE WHEN 100 NOT BETWEEN 1 AND 1000 THEN 'pending' WHEN '' = 'berlin' THEN 'company c' ELSE 'pending' END), ('shipped'), 10.00 c4 FROM order_items AS o1 WHERE ('shipped' <= 'pending' OR (3 = 110 OR 0.25 IS NULL)) OR o1.product_id IS NOT NULL OR + o1.order_id IN (5, 1, 10)
SELECT c1.category_id, SUM(c1.category_id), COUNT(*), MIN(c1.category_name) FROM categories AS c1 WHERE CASE 5 WHEN 0 THEN c1.category_id WHEN 110 THEN COALESCE(0, 3) WHEN 5 THEN 105 % 3 END > c1.category_id - c1.category_id AND c1.category_name LIKE '%!%%' ESCAPE '!' GROUP BY c1.category_id
SELECT DISTINCT 0.25, 1.5, o1.quantity, o1.order_id FROM order_items AS o1 WHERE o1.order_id <> o1.quantity * o1.line_discount OR 'shipped' >= ('product 03')
SELECT c1.customer_id, c1.customer_id, c1.city c3, 0.25 c4 FROM customers AS c1
SELECT c1.country, COUNT(*), COUNT(*) FROM customers c1 GROUP BY c1.country
SELECT ALL p2.unit_price + p2.unit_price AS c1, (p2.units_in_stock) FROM categories AS c1, products p2 WHERE p2.units_in_stock IS NOT NULL OR p2.unit_price NOT IN (1.5, 99.99, 1.5) AND NOT p2.product_id = 1000 UNION SELECT o1.total_amount, o1.quantity FROM orders o1 WHERE (COALESCE(o1.total_amount, 10.00) > COALESCE(o1.total_amount, 0.25) OR o1.ship_city IN (SELECT sq50.company_name FROM customers AS sq50 WHERE 1.5 = 0.25))
SELECT DISTINCT 'it''s', 0.25 AS c2, 'berlin', '' FROM order_items o1
SELECT DISTINCT length(COALESCE(c2.city, 'company c')) * 3 AS c1, c2.city c2, c2.customer_id, length(o1.ship_city) AS c4 FROM orders o1, customers c2 WHERE NOT EXISTS (SELECT 1 FROM customers AS ex77 WHERE ex77.customer_id = o1.customer_id) OR c2.country IN (SELECT sq40.company_name FROM customers AS sq40 WHERE sq40.credit_limit >= 100) AND COALESCE(o1.status, 'x') || CASE o1.quantity WHEN 1 THEN c2.city WHEN 110 THEN c2.region WHEN 100 THEN c2.city END NOT IN ('germany', '', 'x')
SELECT c1.company_name, MIN(c1.company_name) FROM customers c1 GROUP BY c1.company_name HAVING COUNT(*) = 2
SELECT ALL 'germany', c1.category_name, c1.category_id c3, NULLIF(3, 0) * c1.category_id FROM categories c1 WHERE 0.25 * COALESCE(10.00, 10.00) IN (99.99, 250.0) OR NOT EXISTS (SELECT 1 FROM orders AS ex4 WHERE ex4.order_id IS NULL) ORDER BY c1.category_id ASC
SELECT 99.99, length('berlin'), c1.country FROM customers AS c1
SELECT dt.c1 FROM (SELECT p1.product_name AS c1 FROM products AS p1) AS dt
SELECT ALL 100 c1, UPPER(TRIM(c1.country)) AS c2, SUBSTRING(c1.country, 2, 4), c1.credit_limit FROM customers AS c1 INTERSECT SELECT COALESCE(c1.customer_id, 1000), c1.region, '', c1.credit_limit FROM customers AS c1 WHERE ((~ c1.credit_limit) NOT IN (SELECT sq95.customer_id FROM customers AS sq95 WHERE sq95.region IN ('berlin', 'x', 'x')) OR 0.25 IS NULL) OR c1.customer_id > c1.customer_id / 3 % 2
SELECT dt.c1 FROM (SELECT o1.total_amount - COALESCE(o1.customer_id, 3) AS c1 FROM orders AS o1) AS dt
SELECT ALL CASE WHEN o1.quantity >= o1.order_id THEN o1.total_amount END AS c1, 110, o1.order_id * (~ o1.order_id), o1.quantity FROM orders o1 WHERE + 110 + o1.customer_id NOT IN (SELECT sq56.order_id FROM orders AS sq56 WHERE 0.25 NOT IN (0.25, 250.0, 1.5))
SELECT p1.product_id, CASE (p1.units_in_stock) WHEN 105 THEN p1.units_in_stock ELSE p1.units_in_stock * p1.category_id END FROM products AS p1 WHERE p1.unit_price <= p1.unit_price ORDER BY p1.product_id
SELECT o1.customer_id, o1.status, COUNT(DISTINCT o1.quantity), SUM(DISTINCT o1.customer_id), MIN(o1.status) FROM orders AS o1 GROUP BY o1.customer_id, o1.status HAVING COUNT(*) > 1
SELECT ALL NULLIF(10, 1), abs(c1.customer_id), CASE 'germany' WHEN 'x' THEN 250.0 WHEN 'pending' THEN 1.5 WHEN '' THEN 99.99 END FROM customers c1 WHERE NOT 250.0 BETWEEN 10.00 AND 10.00
SELECT DISTINCT o1.customer_id % 3 AS c1, ('berlin') AS c2 FROM orders AS o1 WHERE o1.total_amount != 99.99
SELECT c1.category_name, COUNT(*) FROM categories AS c1 GROUP BY c1.category_name
SELECT c1.customer_id, MAX(c1.company_name), COUNT(c1.region) FROM customers AS c1 GROUP BY c1.customer_id HAVING COUNT(*) > 1
SELECT DISTINCT CASE WHEN p1.product_id = p1.product_id THEN p1.unit_price - p1.product_id * COALESCE(p1.product_id, 110) ELSE CASE p1.category_id WHEN 5 THEN CASE p1.category_id WHEN 1000 THEN p1.unit_price WHEN 2 THEN p1.unit_price ELSE 250.0 END WHEN 3 THEN 250.0 WHEN 0 THEN p1.unit_price ELSE p1.unit_price END END, 10 c2, p1.product_id, p1.product_id FROM products p1 WHERE p1.product_name NOT LIKE '_a%'
SELECT o1.quantity, MAX(o1.line_discount), COUNT(o1.line_discount), COUNT(*) FROM order_items AS o1 GROUP BY o1.quantity
SELECT '', 110, (~ c1.category_id) FROM categories AS c1 WHERE c1.category_id = c1.category_id AND c1.category_name IS NOT NULL AND c1.category_id - c1.category_id BETWEEN 100 AND 105
SELECT UPPER('company c'), 'germany' FROM order_items o1
SELECT (10.00) AS c1, 'berlin' || 'company c', o1.order_id c3, o1.product_id c4 FROM order_items AS o1
SELECT c2.category_id, p1.category_id, MIN(p1.product_name), COUNT(*) FROM products p1, categories c2 GROUP BY c2.category_id, p1.category_id HAVING COUNT(*) >= 3
SELECT 10.00, c1.customer_id, COALESCE(99.99 * 99.99, 1.5) FROM customers AS c1
SELECT c1.category_name AS c1, 'pending', c1.category_name, c1.category_name FROM categories AS c1 WHERE 'germany' || (c1.category_name) < c1.category_name OR c1.category_name LIKE '%ed'
SELECT o2.quantity, COUNT(DISTINCT o2.ship_city), COUNT(DISTINCT o2.ship_city), MAX(o2.ship_city) FROM order_items AS o1, orders o2 GROUP BY o2.quantity HAVING COUNT(*) >= 3
SELECT ALL COALESCE((length(p2.product_name)), 3), length(c1.category_name) c2, 'product 03', p2.product_id FROM categories AS c1, products p2
SELECT 'company c', (''), 'it''s' c3 FROM order_items AS o1 WHERE TRIM('pending') NOT IN (SELECT sq63.company_name FROM customers AS sq63 WHERE sq63.city NOT LIKE '_a%')
SELECT ALL (o1.line_discount) FROM order_items AS o1 WHERE 110 < o1.order_id OR 99.99 - 0.25 NOT BETWEEN 10.00 AND 250.0
SELECT ALL (1.5), COALESCE(99.99 * c1.category_id + 1.5, 10.00) AS c2, c1.category_name c3 FROM categories c1 ORDER BY c1.category_id ASC
SELECT ALL o1.order_id FROM orders AS o1 WHERE EXISTS (SELECT 1 FROM products AS ex24 WHERE ex24.units_in_stock = 100) AND o1.quantity IS NOT NULL ORDER BY o1.order_id DESC
SELECT c1.category_name, c1.category_name c2 FROM categories c1
SELECT ALL o1.total_amount + o1.total_amount - o2.quantity, 5 AS c2, o1.order_id, COALESCE(CASE WHEN o1.ship_city IS NOT NULL THEN (~ o1.quantity) WHEN 'berlin' IN ('shipped', 'x', 'shipped', 'it''s') THEN o1.quantity ELSE o2.product_id END, 2) c4 FROM orders AS o1, order_items o2 WHERE - (o2.quantity) = o2.line_discount AND NOT 10.00 >= 99.99 AND NOT o1.quantity = 10
SELECT dt.c1, dt.c2 FROM (SELECT c1.category_id AS c1, length(SUBSTRING(c1.category_name, 1, 2)) AS c2 FROM categories AS c1) AS dt
SELECT o1.line_discount AS c1, 'it''s', 2 FROM order_items AS o1 WHERE o1.line_discount = o1.quantity
SELECT o1.line_discount, o1.order_id, COUNT(*), COUNT(*) FROM order_items o1 GROUP BY o1.line_discount, o1.order_id HAVING COUNT(*) > 1
SELECT DISTINCT o1.quantity, 99.99 FROM order_items AS o1
SELECT o1.status || o1.ship_city || CASE WHEN o1.order_id = o1.customer_id THEN o1.ship_city END, o1.total_amount c2 FROM orders AS o1 WHERE NOT EXISTS (SELECT 1 FROM products AS ex72 WHERE 10.00 >= 10.00) ORDER BY o1.order_id DESC
SELECT ALL (o1.line_discount), 99.99, 0.25 c3 FROM order_items AS o1 WHERE NOT EXISTS (SELECT 1 FROM orders AS ex72 WHERE ex72.order_id = o1.order_id)
SELECT ALL (o1.product_id) FROM order_items o1 WHERE NOT EXISTS (SELECT 1 FROM products AS ex86 WHERE ex86.product_id = o1.product_id)
SELECT o1.status AS c1 FROM orders o1
SELECT c1.customer_id, c1.country, SUM(DISTINCT c1.credit_limit), SUM(c1.customer_id) FROM customers AS c1 GROUP BY c1.customer_id, c1.country
SELECT abs(o2.product_id), p1.product_id, o2.order_id FROM products AS p1, order_items o2 WHERE p1.category_id IN (5, 2) OR EXISTS (SELECT 1 FROM order_items AS ex83 WHERE ex83.product_id = p1.product_id)
SELECT o1.status, COUNT(DISTINCT o1.status), SUM(o2.product_id) FROM orders o1, order_items o2 GROUP BY o1.status
SELECT DISTINCT c1.category_id, c1.category_name FROM categories c1
SELECT dt.c1 FROM (SELECT p1.product_id AS c1, p1.unit_price AS c2, p1.product_name AS c3 FROM products p1) AS dt
SELECT c1.category_name, c1.category_id, COUNT(c1.category_name), COUNT(c1.category_id) FROM categories c1 GROUP BY c1.category_name, c1.category_id
SELECT dt.c1 FROM (SELECT 250.0 AS c1 FROM categories c1 WHERE c1.category_name NOT LIKE 'company _' OR (- c1.category_id < c1.category_id OR c1.category_id >= length(c1.category_name)) OR ((~ c1.category_id)) <> CASE WHEN 'pending' BETWEEN 'berlin' AND 'it''s' THEN c1.category_id - 110 WHEN c1.category_name >= c1.category_name THEN 0 ELSE (c1.category_id) END) AS dt
SELECT 110 + o1.line_discount FROM order_items o1, orders o2 WHERE NOT EXISTS (SELECT 1 FROM order_items AS ex44 WHERE ex44.order_id = o2.order_id) AND o2.order_id >= o1.product_id OR EXISTS (SELECT 1 FROM products AS ex79 WHERE ex79.product_id = o1.product_id)
SELECT 0 / 2 - COALESCE(p1.units_in_stock, 3) % 7 FROM products p1 ORDER BY p1.product_id
SELECT c1.category_id, c1.category_name, (c1.category_name) c3 FROM categories c1 WHERE c1.category_name LIKE 'b%' AND c1.category_name LIKE 'company _'
SELECT ALL o1.quantity c1 FROM orders o1 WHERE o1.ship_city IS NULL OR o1.order_id IS NULL
SELECT c1.category_id FROM categories AS c1 WHERE (c1.category_id) > c1.category_id AND c1.category_id <= c1.category_id OR c1.category_name BETWEEN 'berlin' AND 'product 03'
SELECT o1.order_id c1, o1.product_id FROM order_items o1 WHERE (0.25) NOT IN (99.99, 250.0, 10.00, 99.99) AND 'pending' BETWEEN '' AND 'berlin'
SELECT DISTINCT o2.quantity - o2.order_id, o2.product_id FROM orders AS o1, order_items o2
SELECT 2 c1 FROM products AS p1 WHERE p1.product_name LIKE '%ed' OR CASE WHEN p1.product_name NOT LIKE '%in%' ESCAPE '!' THEN p1.product_name || 'product 03' WHEN p1.product_id >= p1.category_id THEN p1.product_name ELSE p1.product_name END <= CASE '' WHEN 'pending' THEN p1.product_name WHEN 'germany' THEN p1.product_name || p1.product_name WHEN 'shipped' THEN p1.product_name ELSE p1.product_name END ORDER BY p1.product_id ASC
SELECT c1.category_name, SUM(c1.category_id), COUNT(*) FROM categories AS c1 WHERE c1.category_id IN (SELECT sq94.customer_id FROM customers AS sq94 WHERE 10 = 10) OR c1.category_name IS NULL GROUP BY c1.category_name
SELECT dt.c1 FROM (SELECT (c1.category_id) AS c1 FROM categories c1) AS dt
SELECT ALL c1.category_id c1 FROM categories AS c1 WHERE 10.00 + c1.category_id != 250.0 OR NOT c1.category_id NOT IN (2)
SELECT dt.c1 FROM (SELECT o1.order_id AS c1 FROM orders o1) AS dt
SELECT (UPPER(c1.city)) FROM customers c1 WHERE 1.5 NOT BETWEEN 1.5 AND 99.99 OR 250.0 * c1.credit_limit != 99.99
SELECT ALL (c1.category_name) c1, 99.99 + 250.0 c2, c1.category_id + length(CASE c1.category_name WHEN 'berlin' THEN c1.category_name ELSE c1.category_name END) AS c3 FROM categories AS c1 WHERE c1.category_id < + c1.category_id AND c1.category_id = 0 AND 1.5 = 1.5 ORDER BY c1.category_id DESC
SELECT CASE o1.product_id WHEN 110 THEN NULLIF(o1.order_id, 1) WHEN 5 THEN NULLIF(o1.product_id, 1) END - o1.quantity FROM order_items AS o1
SELECT ALL 5 / 3 * 110 / 3, 1000, p1.unit_price * length(p1.product_name), p1.product_id FROM products AS p1 WHERE COALESCE(p1.product_id, 0) = p1.category_id AND COALESCE('germany' || 'berlin', 'pending') != p1.product_name
SELECT o1.line_discount, o1.order_id, SUM(o1.line_discount), MIN(o1.product_id), COUNT(o1.line_discount) FROM order_items o1 WHERE COALESCE(250.0, 1.5) - 1.5 = 10.00 OR o1.line_discount <= o1.line_discount OR 1.5 * 99.99 <= CASE WHEN 110 = 5 THEN 1.5 + 10.00 ELSE 10.00 + o1.line_discount END GROUP BY o1.line_discount, o1.order_id HAVING COUNT(*) >= 2
SELECT ALL p2.product_name AS c1, + length(p2.product_name), COALESCE(p2.unit_price, 250.0) FROM categories c1, products p2 WHERE (p2.unit_price - 110) NOT BETWEEN 10.00 AND 250.0
SELECT p1.product_id AS c1, p1.category_id, p1.category_id FROM products AS p1 WHERE CASE p1.product_id % 7 WHEN 105 THEN p1.product_id WHEN 10 THEN p1.product_id WHEN 3 THEN p1.category_id ELSE p1.category_id END <= p1.category_id
SELECT dt.c1 FROM (SELECT 0.25 AS c1 FROM customers c1) AS dt
SELECT DISTINCT o1.order_id, 'shipped' FROM order_items AS o1 WHERE o1.quantity + 10 * o1.line_discount > 1
SELECT 105 FROM order_items o1
SELECT DISTINCT TRIM(p2.product_name), c1.category_id AS c2, CASE WHEN p2.unit_price BETWEEN 0.25 AND 99.99 THEN p2.product_id ELSE (p2.category_id) END FROM categories AS c1, products p2 WHERE p2.product_id IN (10) AND EXISTS (SELECT 1 FROM order_items AS ex37 WHERE ex37.product_id = p2.product_id)
SELECT o1.quantity c1, CASE o1.quantity WHEN 1000 THEN o1.ship_city WHEN 3 THEN o1.status WHEN 3 THEN 'shipped' ELSE o1.status END FROM orders AS o1
SELECT dt.c1 FROM (SELECT 99.99 - COALESCE(1.5, 1.5) AS c1, CASE c1.category_name WHEN 'germany' THEN CASE WHEN c1.category_id IS NOT NULL THEN 99.99 WHEN 110 = 5 THEN 0.25 END - 250.0 WHEN 'shipped' THEN CASE WHEN 10.00 = 10.00 THEN 10.00 ELSE 1.5 END ELSE 1.5 END AS c2 FROM categories c1 WHERE COALESCE(10.00 - 0, 10.00) IS NOT NULL) AS dt
SELECT c1.category_id, COUNT(c1.category_name), MIN(c1.category_name) FROM categories AS c1 GROUP BY c1.category_id
SELECT COALESCE((COALESCE(99.99, 250.0)), 250.0) FROM categories c1 WHERE c1.category_name < c1.category_name
SELECT o1.line_discount, o1.product_id, o1.line_discount FROM order_items AS o1 WHERE 'company c' IN (SELECT sq19.company_name FROM customers AS sq19 WHERE 1.5 <> 0.25) AND 250.0 >= 1.5 AND 'x' = ''
SELECT 250.0, (c1.customer_id) FROM customers c1 WHERE 10.00 NOT BETWEEN 10.00 AND 10.00 OR c1.customer_id < 110
SELECT 'shipped', p2.product_id c2, p2.category_id, abs(p2.category_id) FROM categories c1, products p2
SELECT DISTINCT CASE WHEN o1.line_discount BETWEEN 10 AND 2 THEN 250.0 WHEN 0.25 = 10.00 THEN (10.00) ELSE 10.00 END, o1.order_id * o1.product_id FROM order_items AS o1
SELECT c1.customer_id + CASE WHEN 0.25 IS NULL THEN abs(c1.credit_limit) ELSE length(c1.region) END, c1.city FROM customers AS c1 WHERE c1.country IS NULL AND NOT c1.customer_id IS NULL OR 1.5 <= COALESCE(99.99, 10.00)
SELECT DISTINCT c1.category_name FROM categories c1 WHERE UPPER(c1.category_name) <> upper(c1.category_name)
SELECT o1.customer_id, MIN(DISTINCT o1.status), MAX(o1.status) FROM orders o1 WHERE NOT EXISTS (SELECT 1 FROM products AS ex34 WHERE ex34.product_id != 10) AND CASE o1.quantity WHEN 0 THEN o1.quantity END - o1.customer_id = o1.order_id OR o1.total_amount <> o1.total_amount GROUP BY o1.customer_id
SELECT c1.credit_limit - (c1.customer_id) c1, abs(o2.quantity) * c1.customer_id FROM customers c1, orders o2
SELECT COALESCE(CASE WHEN o1.quantity > o1.quantity THEN o1.order_id ELSE o1.customer_id END, 1000) AS c1, o1.status, CASE o1.customer_id WHEN 5 THEN o1.quantity % 2 WHEN 105 THEN o1.customer_id WHEN 110 THEN o1.customer_id END FROM orders AS o1 WHERE NOT o1.status > 'company c'
SELECT o1.customer_id, COUNT(*), COUNT(*), MAX(DISTINCT o1.customer_id) FROM orders AS o1 GROUP BY o1.customer_id
SELECT CASE c1.category_name || c1.category_name WHEN 'germany' THEN c1.category_id END, c1.category_name, CASE WHEN 99.99 = 10.00 THEN c1.category_id WHEN c1.category_id != c1.category_id THEN 5 END AS c3 FROM categories AS c1 WHERE NULLIF(c1.category_id, 100) NOT IN (1) ORDER BY c1.category_id
SELECT upper(c1.category_name), c1.category_id c2 FROM categories c1 WHERE CASE WHEN c1.category_id BETWEEN 100 AND 3 THEN 10 WHEN c1.category_id IN (100, 0) THEN c1.category_id * c1.category_id ELSE 3 * c1.category_id END NOT IN (SELECT sq58.category_id FROM categories AS sq58 WHERE sq58.category_id IS NULL) OR '' NOT BETWEEN 'x' AND 'x' AND c1.category_id IS NOT NULL
SELECT DISTINCT length(p1.product_name || p1.product_name) FROM products p1, order_items o2 WHERE o2.order_id < p1.product_id OR p1.product_name LIKE '_a%'
SELECT c1.credit_limit AS c1, c1.customer_id FROM customers c1 WHERE c1.city IS NULL
SELECT c1.customer_id, MIN(c1.country), MIN(c1.city) FROM customers c1 WHERE c1.customer_id < (c1.credit_limit) OR EXISTS (SELECT 1 FROM customers AS ex84 WHERE ex84.customer_id > 100) GROUP BY c1.customer_id HAVING COUNT(*) > 3
SELECT o1.order_id, o1.ship_city, COUNT(*) FROM orders AS o1 GROUP BY o1.order_id, o1.ship_city
SELECT o1.product_id, COUNT(*) FROM order_items o1 GROUP BY o1.product_id HAVING COUNT(*) > 3
SELECT DISTINCT p1.product_name, '', abs(p1.product_id) * p1.product_id / 3, p1.units_in_stock FROM products p1 WHERE p1.category_id IN (SELECT sq39.order_id FROM order_items AS sq39 WHERE 0.25 NOT BETWEEN 10.00 AND 99.99) OR p1.unit_price > 1.5
SELECT o1.quantity, o1.ship_city, MIN(DISTINCT o1.status), MAX(o1.total_amount) FROM orders o1 GROUP BY o1.quantity, o1.ship_city
SELECT dt.c1, dt.c2 FROM (SELECT p1.units_in_stock AS c1, p1.unit_price * p1.units_in_stock AS c2, p1.unit_price - p1.unit_price AS c3 FROM products AS p1) AS dt
SELECT dt.c1, dt.c2 FROM (SELECT p1.unit_price - COALESCE(COALESCE(p1.category_id, 2), 105) AS c1, (p1.product_name) AS c2 FROM products p1 WHERE CASE WHEN p1.product_name IN ('x', 'company c') THEN p1.units_in_stock ELSE (~ p1.category_id) END IN (1000, 5)) AS dt
SELECT o1.quantity c1 FROM orders o1 WHERE COALESCE(o1.quantity, 0) > 1000 ORDER BY o1.order_id ASC
SELECT c1.region, 10.00, c1.customer_id, 'pending' FROM customers AS c1
SELECT 250.0, 0.25 c2, 'product 03' FROM order_items AS o1 WHERE 99.99 BETWEEN 99.99 AND 99.99
SELECT o1.order_id, o1.quantity - (- o1.order_id), o1.total_amount, (o1.total_amount) FROM orders AS o1 WHERE CASE o1.order_id WHEN 110 THEN o1.status WHEN 2 THEN 'it''s' ELSE o1.status END || (o1.ship_city) > Lower(o1.status) OR o1.total_amount BETWEEN 1.5 AND 99.99
SELECT DISTINCT 10.00, o1.product_id AS c2 FROM order_items o1 WHERE EXISTS (SELECT 1 FROM products AS ex3 WHERE ex3.product_id = o1.product_id) OR o1.quantity >= o1.product_id
SELECT o1.ship_city c1, + o1.order_id % 2, o1.total_amount FROM orders AS o1 UNION SELECT DISTINCT 'company c', o1.line_discount, 99.99 FROM order_items o1 WHERE 110 = o1.order_id + o1.line_discount OR (0.25) * 1.5 - 250.0 IS NULL
SELECT ALL 1.5 AS c1, 'berlin' FROM customers AS c1, orders o2
SELECT dt.c1 FROM (SELECT o1.order_id AS c1 FROM order_items AS o1 WHERE 10.00 BETWEEN 1.5 AND 99.99 OR 10.00 = 99.99) AS dt
SELECT 3 c1, c1.customer_id, 0.25 FROM customers c1 WHERE CASE WHEN c1.company_name LIKE '%in%' THEN 99.99 ELSE 0.25 END IS NULL AND 0.25 >= 1.5 - c1.credit_limit * 10.00 + 105
SELECT ALL CASE o1.line_discount WHEN 2 THEN CASE WHEN 0.25 = 10.00 THEN COALESCE(0.25, 0.25) WHEN o1.order_id = 110 THEN 10.00 ELSE 99.99 + 3 END WHEN 1000 THEN 99.99 * o1.quantity ELSE (10.00) END, o1.line_discount + o1.product_id c2 FROM order_items AS o1 INTERSECT SELECT DISTINCT 1.5 * c1.category_id, (c1.category_id + c1.category_id) - c1.category_id FROM categories AS c1 WHERE c1.category_id < c1.category_id AND CASE WHEN c1.category_id = 110 THEN c1.category_name || 'pending' WHEN c1.category_id != c1.category_id THEN TRIM('') ELSE Lower(c1.category_name) END IN ('product 03')
SELECT DISTINCT 'pending' || SUBSTRING((o1.status), 2, 1) AS c1, o1.total_amount AS c2, COALESCE(o1.ship_city || o1.status, 'pending'), (o1.total_amount) FROM orders o1
SELECT dt.c1 FROM (SELECT 10.00 AS c1 FROM categories AS c1 WHERE abs(COALESCE(2, 2)) <> c1.category_id OR c1.category_name LIKE '_a%') AS dt
SELECT p1.unit_price + p1.unit_price FROM products AS p1
SELECT p1.units_in_stock, MIN(p1.unit_price), COUNT(c2.category_name) FROM products AS p1, categories c2 WHERE c2.category_id IS NULL GROUP BY p1.units_in_stock HAVING COUNT(*) < 3
SELECT DISTINCT c1.city FROM customers c1 WHERE c1.city LIKE '%!%%' ESCAPE '!' AND c1.customer_id BETWEEN 105 AND 2 OR NOT c1.country != c1.region
SELECT DISTINCT length('product 03'), o1.total_amount, o1.total_amount c3 FROM orders o1 WHERE o1.status LIKE '%!%%' ESCAPE '!' OR o1.quantity <= (~ o1.quantity)
SELECT DISTINCT CASE WHEN o1.order_id IS NOT NULL THEN o1.order_id WHEN o1.quantity = o1.customer_id THEN 0 ELSE o1.quantity END + o1.order_id / 2 - o1.customer_id, o1.order_id FROM orders AS o1 WHERE EXISTS (SELECT 1 FROM products AS ex18 WHERE ex18.product_id NOT BETWEEN 0 AND 10) AND o1.customer_id IS NULL AND (o1.total_amount) >= COALESCE(o1.total_amount, 1.5)
SELECT DISTINCT c1.category_id, c1.category_id FROM categories AS c1 WHERE 0.25 <= 250.0
SELECT 105, c1.category_name || c1.category_name, c1.category_id, c1.category_id FROM categories AS c1 WHERE (c1.category_id IS NULL OR c1.category_name NOT LIKE 'b%')
SELECT p1.product_id FROM products AS p1 WHERE p1.product_name IS NULL OR p1.unit_price BETWEEN 0.25 AND 250.0 ORDER BY p1.product_id ASC
SELECT SUBSTRING(c1.category_name, 1, 4), 'x' FROM categories c1 WHERE c1.category_name NOT LIKE 'p%'
SELECT o1.quantity % 3 c1, COALESCE(1.5, 10.00) + CASE 'x' WHEN 'germany' THEN (~ o1.quantity) ELSE COALESCE(o1.product_id, 105) END, 10.00 FROM order_items AS o1 WHERE ('product 03' || 'x' NOT BETWEEN 'it''s' AND 'shipped' AND o1.product_id IS NOT NULL) AND o1.order_id * o1.line_discount IN (SELECT sq61.customer_id FROM customers AS sq61 WHERE sq61.country != sq61.region)
SELECT dt.c1 FROM (SELECT COALESCE(p1.unit_price, 1.5) AS c1, p1.product_name AS c2 FROM products AS p1) AS dt
SELECT ALL (250.0) c1, 99.99, 1.5 c3, 1.5 + (c1.category_id) FROM categories c1 WHERE c1.category_id BETWEEN 1 AND 105 OR c1.category_id - c1.category_id != length(c1.category_name) AND 250.0 - 0.25 > (250.0)
SELECT o2.order_id, COUNT(DISTINCT p1.units_in_stock) FROM products p1, order_items o2 WHERE (p1.unit_price <> p1.unit_price OR p1.product_name LIKE '%in%') GROUP BY o2.order_id
SELECT o2.order_id, COALESCE(+ o2.line_discount * p1.units_in_stock, 105), COALESCE(p1.unit_price * o2.line_discount, 1.5) FROM products p1, order_items o2 WHERE p1.unit_price + p1.unit_price IN (10.00, 99.99) OR p1.unit_price <= (CASE 'x' WHEN 'product 03' THEN p1.unit_price WHEN 'company c' THEN p1.unit_price END) OR p1.product_name LIKE 'company _' ESCAPE '!'
SELECT c1.credit_limit, c1.company_name, MIN(DISTINCT c1.city) FROM customers AS c1 WHERE c1.city || c1.city IN ('product 03', 'pending', 'berlin', 'germany') OR c1.region NOT LIKE '_a%' GROUP BY c1.credit_limit, c1.company_name
SELECT p1.units_in_stock, MAX(DISTINCT p1.product_name) FROM products p1 GROUP BY p1.units_in_stock
SELECT 0.25, COALESCE(CASE upper('shipped') WHEN 'it''s' THEN 5 * o1.quantity ELSE NULLIF(o1.order_id, 3) END, 2), 10.00, o1.line_discount + o1.order_id FROM order_items o1 WHERE EXISTS (SELECT 1 FROM orders AS ex37 WHERE ex37.order_id = o1.order_id) OR (o1.product_id IN (5, 1, 100) OR o1.quantity IS NOT NULL)
SELECT ALL 1.5 FROM order_items AS o1
SELECT COALESCE(o1.quantity, 0), ('berlin') c2, '' FROM order_items AS o1 WHERE (NOT EXISTS (SELECT 1 FROM customers AS ex30 WHERE ex30.customer_id IS NULL) AND o1.product_id < o1.order_id) AND 10.00 = 0.25
SELECT p1.category_id, p1.product_id, p1.category_id AS c3, - p1.product_id c4 FROM products AS p1 ORDER BY p1.product_id DESC
SELECT p1.unit_price, p1.units_in_stock, COUNT(o2.product_id), COUNT(*) FROM products p1, order_items o2 GROUP BY p1.unit_price, p1.units_in_stock
SELECT COALESCE(c1.region, 'it''s'), o2.total_amount AS c2, c1.credit_limit / 3 AS c3 FROM customers c1, orders o2 WHERE c1.credit_limit IN (0, 105, 0, 100) AND CASE WHEN o2.quantity NOT IN (3) THEN o2.customer_id WHEN c1.customer_id BETWEEN 105 AND 5 THEN o2.quantity ELSE 5 END / 3 IN (2)
SELECT 10, o1.order_id, o1.quantity - COALESCE(- o1.order_id, 100) FROM orders o1 WHERE (o1.ship_city) IN ('it''s', 'it''s', '') AND (o1.quantity BETWEEN 3 AND 5 OR (~ o1.order_id) NOT IN (105, 5, 5)) ORDER BY o1.order_id DESC
SELECT p1.product_name, MIN(p1.units_in_stock), MIN(p1.units_in_stock) FROM products p1 GROUP BY p1.product_name HAVING COUNT(*) >= 2
SELECT DISTINCT c1.credit_limit * CASE c1.customer_id + c1.customer_id WHEN 1000 THEN COALESCE(c1.customer_id, 0) WHEN 3 THEN CASE c1.region WHEN 'germany' THEN c1.customer_id ELSE c1.credit_limit END WHEN 10 THEN c1.credit_limit - c1.credit_limit ELSE c1.credit_limit END c1, NULLIF(c1.customer_id, 100) AS c2, c1.customer_id, c1.customer_id c4 FROM customers c1 WHERE c1.credit_limit != (c1.customer_id) + c1.credit_limit * c1.customer_id
SELECT c1.category_id, c1.category_name, COUNT(*), AVG(c1.category_id) FROM categories c1 GROUP BY c1.category_id, c1.category_name HAVING COUNT(*) >= 1
SELECT c1.credit_limit, MAX(DISTINCT c1.company_name), AVG(DISTINCT c1.credit_limit) FROM customers AS c1 WHERE c1.region IS NOT NULL GROUP BY c1.credit_limit HAVING COUNT(*) > 3
SELECT DISTINCT c1.credit_limit AS c1 FROM customers c1 WHERE (CASE WHEN c1.city NOT LIKE 'b%' THEN c1.city ELSE c1.city END) IN ('') AND c1.customer_id <> c1.customer_id - c1.credit_limit
SELECT length(p1.product_name || p1.product_name) FROM products AS p1 WHERE p1.product_id + p1.category_id != p1.units_in_stock AND p1.units_in_stock NOT IN (SELECT sq80.product_id FROM products AS sq80 WHERE 'product 03' != sq80.product_name) AND p1.product_name = (p1.product_name) ORDER BY p1.product_id DESC
SELECT ALL + (1) + c1.category_id - c1.category_id, CASE CASE WHEN c1.category_id = 0 THEN (c1.category_name) WHEN c1.category_name = 'germany' THEN c1.category_name ELSE 'shipped' || c1.category_name END WHEN 'berlin' THEN c1.category_name WHEN 'germany' THEN c1.category_name ELSE (c1.category_name) || c1.category_name END AS c2 FROM categories c1 WHERE c1.category_name NOT IN (SELECT sq8.product_name FROM products AS sq8 WHERE sq8.product_name <> 'product 03')
SELECT c1.category_name, 1.5 c2 FROM categories AS c1 WHERE c1.category_id >= c1.category_id
SELECT ALL 'shipped' FROM customers c1 WHERE c1.customer_id IN (SELECT sq69.customer_id FROM customers AS sq69 WHERE sq69.company_name <= sq69.country) AND c1.city || c1.city || CASE WHEN c1.customer_id = 1000 THEN 'berlin' WHEN c1.company_name NOT IN ('shipped') THEN c1.city ELSE c1.region END < c1.region
SELECT DISTINCT CASE length(p1.product_name) * CASE p1.product_name WHEN 'germany' THEN p1.units_in_stock ELSE p1.units_in_stock END WHEN 1 THEN p1.category_id - + p1.units_in_stock WHEN 1000 THEN CASE p1.product_name WHEN '' THEN p1.product_id WHEN 'company c' THEN - p1.product_id END WHEN 105 THEN 5 ELSE p1.category_id * p1.category_id * p1.product_id END, 0.25, 'germany' FROM products p1 WHERE p1.units_in_stock IN (SELECT sq16.order_id FROM orders AS sq16 WHERE sq16.customer_id IS NULL)
SELECT dt.c1 FROM (SELECT c1.category_id AS c1, c1.category_id AS c2, SUBSTRING('germany', 2, 4) || c1.category_name || c1.category_name AS c3 FROM categories c1 WHERE NOT c1.category_name < 'company c' AND 250.0 IS NULL) AS dt
SELECT CASE '' WHEN 'shipped' THEN o1.order_id WHEN 'berlin' THEN o1.product_id ELSE abs(COALESCE(1000, 100)) END AS c1, o1.product_id, o1.quantity FROM order_items AS o1 UNION ALL SELECT c1.customer_id, length(c1.country), 10 FROM customers AS c1 WHERE NOT EXISTS (SELECT 1 FROM categories AS ex91 WHERE 110 NOT BETWEEN 1 AND 5)
SELECT ALL (10.00) + c1.customer_id * c1.customer_id, 0.25, c1.customer_id c3, c1.customer_id FROM customers AS c1 WHERE c1.credit_limit / 7 * c1.credit_limit NOT IN (SELECT sq33.category_id FROM categories AS sq33 WHERE 'it''s' > '') AND - 10 - (c1.customer_id) < c1.credit_limit * 3 AND c1.credit_limit <= COALESCE((~ c1.customer_id), 105) UNION ALL SELECT p1.unit_price, p1.unit_price, 2 * p1.category_id, p1.category_id FROM products p1
SELECT ALL COALESCE(1.5, 250.0) FROM categories c1 WHERE upper(c1.category_name) || c1.category_name IN ('x')
SELECT p1.unit_price, p1.units_in_stock, MIN(p1.category_id) FROM products p1 GROUP BY p1.unit_price, p1.units_in_stock HAVING COUNT(*) < 2
SELECT 99.99 FROM categories c1 WHERE c1.category_id BETWEEN 10 AND 105 ORDER BY c1.category_id
SELECT DISTINCT o1.order_id AS c1, o1.order_id + length(o1.status), o1.customer_id % 7 FROM orders o1 WHERE o1.status LIKE 'company _' OR 2 <= o1.quantity - o1.quantity
SELECT DISTINCT CASE WHEN c1.customer_id = 105 THEN c1.credit_limit ELSE COALESCE(c1.customer_id, 100) END, c1.customer_id c2 FROM customers c1
SELECT p1.product_id, p1.units_in_stock, COUNT(p1.product_name), MIN(DISTINCT p1.product_name) FROM products p1 WHERE abs(p1.category_id * p1.units_in_stock) = p1.category_id AND p1.unit_price + p1.units_in_stock NOT BETWEEN 0.25 AND 10.00 AND COALESCE(p1.category_id, 5) > p1.units_in_stock GROUP BY p1.product_id, p1.units_in_stock HAVING COUNT(*) >= 2
SELECT c1.category_id, p2.product_name, COUNT(*), SUM(p2.category_id), COUNT(*) FROM categories c1, products p2 WHERE p2.product_name < p2.product_name OR EXISTS (SELECT 1 FROM orders AS ex41 WHERE ex41.total_amount = 250.0) GROUP BY c1.category_id, p2.product_name
SELECT dt.c1, dt.c2 FROM (SELECT 0.25 AS c1, c1.category_name AS c2 FROM categories c1) AS dt
SELECT o1.order_id AS c1, 1 c2, 99.99, o1.line_discount AS c4 FROM order_items o1 WHERE EXISTS (SELECT 1 FROM order_items AS ex22 WHERE ex22.product_id = 105)
SELECT ALL o2.ship_city, o2.quantity, COALESCE(0, 100) + length(c1.company_name) + 1000 c3 FROM customers AS c1, orders o2 WHERE 0.25 + o2.total_amount < o2.total_amount OR (o2.order_id < o2.customer_id + 0 OR c1.customer_id > c1.credit_limit)
SELECT ALL o1.line_discount, 10, 0.25 FROM order_items o1 WHERE (o1.product_id + o1.line_discount <= o1.product_id AND 'berlin' IN (SELECT sq37.company_name FROM customers AS sq37 WHERE 0.25 >= 0.25))
SELECT 2 % 3, (~ p1.product_id), p1.product_name c3, length(p1.product_name) c4 FROM products AS p1 ORDER BY p1.product_id ASC
SELECT c1.credit_limit, COALESCE(CASE WHEN c1.customer_id <= c1.credit_limit THEN c1.region ELSE c1.region END, 'product 03') AS c2, c1.city c3, '' FROM customers c1 WHERE NOT EXISTS (SELECT 1 FROM order_items AS ex80 WHERE ex80.line_discount = 1)
SELECT ALL o1.total_amount, o1.customer_id AS c2 FROM orders o1 WHERE NOT 0.25 NOT BETWEEN 10.00 AND 99.99 ORDER BY o1.order_id DESC
SELECT (c1.city), (c1.company_name) c2 FROM customers AS c1 ORDER BY c1.customer_id DESC
SELECT c1.country c1 FROM customers c1 WHERE c1.customer_id BETWEEN 105 AND 3 OR c1.customer_id <= c1.customer_id AND c1.city LIKE '%!%%' ESCAPE '!'
SELECT dt.c1, dt.c2 FROM (SELECT ((p1.unit_price) - COALESCE(p1.unit_price, 10.00)) AS c1, p1.unit_price AS c2 FROM products p1) AS dt
SELECT p1.unit_price, MAX(p1.units_in_stock) FROM products p1 WHERE (100) / 7 = p1.units_in_stock AND COALESCE(CASE p1.product_id WHEN 3 THEN p1.units_in_stock WHEN 3 THEN 1000 END, 2) = 110 GROUP BY p1.unit_price HAVING COUNT(*) >= 1
SELECT o1.order_id, MAX(o1.product_id), AVG(DISTINCT o1.line_discount), COUNT(*) FROM order_items AS o1 WHERE 0.25 IS NULL GROUP BY o1.order_id
SELECT 10 FROM order_items AS o1 WHERE o1.order_id BETWEEN 10 AND 2
SELECT o2.order_id, o2.quantity, MIN(DISTINCT o2.ship_city) FROM customers c1, orders o2 WHERE CASE WHEN o2.status LIKE 'p%' THEN o2.total_amount WHEN c1.country NOT LIKE 'p%' THEN COALESCE(0.25, 1.5) ELSE CASE c1.region WHEN 'x' THEN o2.total_amount WHEN 'company c' THEN 99.99 ELSE o2.total_amount END END <= CASE c1.region WHEN 'x' THEN o2.total_amount WHEN 'x' THEN o2.total_amount END AND c1.credit_limit + - c1.credit_limit <= 1000 AND + o2.order_id NOT IN (110) GROUP BY o2.order_id, o2.quantity
SELECT p1.unit_price FROM products AS p1 INTERSECT SELECT ALL 1.5 + o2.total_amount - o2.total_amount * o2.quantity FROM customers c1, orders o2 WHERE c1.city LIKE 'company _' AND (o2.total_amount) = 99.99 OR c1.credit_limit >= abs(c1.customer_id)
SELECT DISTINCT c1.category_id, 0.25, c1.category_id, 110 FROM categories AS c1 WHERE c1.category_name <> CASE WHEN c1.category_name NOT IN ('shipped', '') THEN c1.category_name WHEN 'product 03' > c1.category_name THEN c1.category_name || c1.category_name ELSE c1.category_name || c1.category_name END OR c1.category_id NOT BETWEEN 0 AND 105
SELECT ALL c1.category_name c1, COALESCE(3, 10) FROM categories c1, products p2 EXCEPT SELECT DISTINCT '', 1 FROM products AS p1 WHERE p1.product_name <> p1.product_name AND p1.product_name NOT LIKE '%in%' UNION ALL SELECT c1.category_name, (c1.category_id) FROM categories c1 WHERE c1.category_name NOT IN ('product 03', 'company c', '') OR 0.25 BETWEEN 250.0 AND 99.99
SELECT (99.99), o1.line_discount + 1 - o1.product_id - 5, 10 FROM order_items o1 WHERE NOT EXISTS (SELECT 1 FROM products AS ex30 WHERE ex30.product_id = o1.product_id) AND NOT 'company c' IS NOT NULL
SELECT o1.quantity c1, o1.quantity FROM order_items o1 WHERE NOT EXISTS (SELECT 1 FROM customers AS ex2 WHERE ex2.credit_limit IS NULL) AND 'company c' NOT BETWEEN 'product 03' AND 'product 03'
SELECT o1.product_id, COALESCE(COALESCE(abs(o1.order_id), 2), 3) FROM order_items AS o1
SELECT dt.c1 FROM (SELECT o1.product_id - 105 + o1.quantity * COALESCE((o1.product_id), 1000) AS c1, 0.25 AS c2 FROM order_items o1 WHERE COALESCE(NULLIF(o1.order_id, 10), 10) != o1.product_id) AS dt
SELECT DISTINCT c1.company_name, 'company c', c1.customer_id + c1.customer_id, c1.customer_id * c1.credit_limit FROM customers AS c1 WHERE c1.region LIKE '_a%' ESCAPE '!'
SELECT o1.product_id, COUNT(o1.line_discount) FROM order_items AS o1 WHERE (o1.quantity BETWEEN 1000 AND 5 OR o1.product_id IS NOT NULL) GROUP BY o1.product_id
SELECT p1.category_id, o2.product_id, MAX(DISTINCT o2.line_discount) FROM products p1, order_items o2 WHERE COALESCE('product 03', 'it''s') NOT IN (SELECT sq99.status FROM orders AS sq99 WHERE sq99.total_amount NOT IN (10.00, 250.0)) GROUP BY p1.category_id, o2.product_id
SELECT dt.c1 FROM (SELECT p1.product_name AS c1, - p1.category_id AS c2, p1.category_id AS c3 FROM products AS p1) AS dt
SELECT o1.total_amount AS c1, o1.total_amount, o1.customer_id FROM orders o1, order_items o2 WHERE CASE o1.ship_city WHEN 'shipped' THEN 250.0 WHEN 'shipped' THEN o1.total_amount ELSE o1.total_amount END <> COALESCE(o1.total_amount, 99.99) AND COALESCE(o1.total_amount * 250.0, 1.5) NOT BETWEEN 10.00 AND 250.0 OR o2.quantity < o1.quantity
SELECT dt.c1 FROM (SELECT (99.99) AS c1, o1.line_discount AS c2 FROM order_items o1) AS dt
SELECT o1.order_id + NULLIF(o1.customer_id + o1.quantity, 2), NULLIF(COALESCE(o1.order_id, 1), 5) AS c2, o1.status FROM orders o1 INTERSECT SELECT DISTINCT length('x' || 'germany'), o1.line_discount, 'berlin' || 'pending' FROM order_items AS o1 WHERE o1.product_id > o1.order_id + length('germany') AND 99.99 = 10.00 AND 250.0 IN (1.5, 1.5, 99.99) INTERSECT SELECT CASE c1.region WHEN 'x' THEN 1000 WHEN 'company c' THEN c1.customer_id WHEN 'berlin' THEN 100 ELSE c1.credit_limit + c1.customer_id - 3 END, c1.customer_id, c1.country FROM customers c1
SELECT DISTINCT (c1.customer_id - + c1.customer_id), c1.country c2, c1.country, (1.5 - c1.customer_id) AS c4 FROM customers c1 WHERE c1.customer_id + c1.customer_id <> length(c1.company_name)
SELECT SUBSTRING(c1.company_name, 2, 5), 99.99 FROM customers c1
SELECT dt.c1 FROM (SELECT p1.units_in_stock AS c1, CASE WHEN c2.category_name IN ('berlin', 'product 03') THEN p1.unit_price WHEN p1.unit_price BETWEEN 99.99 AND 99.99 THEN CASE p1.product_name WHEN 'x' THEN p1.unit_price WHEN 'x' THEN CASE WHEN c2.category_name = p1.product_name THEN 0.25 WHEN 10 <= p1.product_id THEN p1.unit_price END END ELSE p1.unit_price END AS c2 FROM products AS p1, categories c2 WHERE COALESCE(p1.unit_price, 10.00) IN (1.5, 250.0, 0.25)) AS dt
SELECT ALL c1.credit_limit AS c1, c1.customer_id c2, (~ c1.customer_id) FROM customers AS c1 WHERE c1.credit_limit IN (SELECT sq20.product_id FROM order_items AS sq20 WHERE 'germany' = 'shipped') AND 1.5 < 10.00 ORDER BY c1.customer_id ASC
SELECT c1.customer_id, MIN(c1.customer_id), MIN(c1.country), COUNT(c1.country) FROM customers AS c1 WHERE c1.company_name NOT LIKE '%ed' OR c1.city BETWEEN 'company c' AND 'germany' GROUP BY c1.customer_id HAVING COUNT(*) = 1
SELECT ALL p2.product_name || p2.product_name c1, o1.quantity AS c2, length(p2.product_name), p2.product_name FROM order_items o1, products p2 WHERE NOT p2.unit_price = 250.0
SELECT c1.category_id - c1.category_id / 7 * c1.category_id * 100 - c1.category_id + 1000, 0.25 FROM categories AS c1 WHERE (c1.category_name NOT IN ('') OR NOT 0.25 NOT BETWEEN 10.00 AND 10.00) AND (99.99) IS NULL
SELECT dt.c1 FROM (SELECT SUBSTRING(p1.product_name, 2, 4) AS c1 FROM products p1 WHERE - 1 - CASE '' WHEN '' THEN p1.units_in_stock WHEN 'x' THEN p1.product_id ELSE p1.product_id END IN (110, 0, 0)) AS dt
SELECT DISTINCT c1.customer_id AS c1 FROM customers c1 WHERE c1.customer_id IS NULL OR c1.credit_limit - COALESCE(c1.customer_id, 5) <= c1.customer_id
SELECT o1.quantity, COUNT(*), COUNT(*) FROM order_items AS o1 GROUP BY o1.quantity
SELECT c1.customer_id - c1.credit_limit, COALESCE(c1.customer_id, 105) c2, abs(c1.customer_id) FROM customers AS c1
SELECT 'company c' || 'company c' c1, (COALESCE(250.0, 10.00)) AS c2 FROM order_items AS o1 WHERE '' BETWEEN 'it''s' AND 'product 03'
SELECT dt.c1 FROM (SELECT c1.customer_id AS c1 FROM customers AS c1) AS dt
SELECT DISTINCT (p1.product_id) FROM products p1 WHERE NOT p1.units_in_stock <> 3 AND (p1.category_id % 7 NOT IN (10, 110, 3) OR NOT EXISTS (SELECT 1 FROM customers AS ex14 WHERE 0.25 IN (0.25)))
SELECT ALL c1.company_name FROM customers c1 WHERE EXISTS (SELECT 1 FROM customers AS ex67 WHERE ex67.customer_id = 105) OR c1.city LIKE 'company _'
SELECT dt.c1 FROM (SELECT c1.credit_limit + c1.credit_limit % 2 AS c1 FROM customers AS c1 WHERE c1.credit_limit BETWEEN 1 AND 100) AS dt
SELECT o1.order_id, o1.customer_id, COUNT(*), AVG(o1.quantity), COUNT(o1.order_id) FROM orders o1 WHERE o1.customer_id - length(o1.ship_city) IN (110, 110, 2, 10) OR (o1.order_id - o1.customer_id) < o1.quantity GROUP BY o1.order_id, o1.customer_id HAVING COUNT(*) < 3
SELECT o1.quantity, MAX(o1.product_id), MAX(o1.product_id), SUM(o1.quantity) FROM order_items o1 GROUP BY o1.quantity
SELECT c1.category_id, c1.category_name, COUNT(*), MAX(c1.category_id) FROM categories c1 WHERE COALESCE(250.0, 250.0) = 99.99 AND c1.category_name IN ('pending') GROUP BY c1.category_id, c1.category_name
SELECT ALL o1.order_id, o1.status, o1.order_id, o1.customer_id FROM orders o1 WHERE o1.total_amount >= o1.total_amount
SELECT DISTINCT o1.ship_city AS c1, o1.customer_id AS c2, o1.total_amount, (o1.total_amount) AS c4 FROM orders o1 WHERE o1.order_id + o1.quantity < o1.customer_id UNION SELECT 'it''s', p1.product_id, (10.00), 250.0 * COALESCE(p1.unit_price * p1.product_id, 99.99) FROM products AS p1 WHERE p1.unit_price BETWEEN 10.00 AND 99.99
SELECT c1.credit_limit c1, c1.credit_limit AS c2, c1.customer_id, (COALESCE(105, 105)) FROM customers c1 WHERE NOT c1.region <> c1.country AND 'product 03' IN (SELECT sq64.status FROM orders AS sq64 WHERE sq64.customer_id >= 110) OR length('company c') - c1.customer_id != c1.customer_id ORDER BY c1.customer_id DESC
SELECT dt.c1 FROM (SELECT p2.unit_price * p2.product_id % 3 AS c1 FROM categories AS c1, products p2 WHERE EXISTS (SELECT 1 FROM order_items AS ex20 WHERE ex20.product_id = p2.product_id) AND p2.product_id > length(CASE p2.units_in_stock WHEN 2 THEN 'shipped' ELSE c1.category_name END)) AS dt
SELECT ALL o1.quantity, o1.quantity + 110 * o1.order_id + o1.order_id - o1.quantity, o1.order_id c3, LOWER(o1.ship_city) FROM orders o1 WHERE o1.quantity >= o1.customer_id OR COALESCE(o1.total_amount, 250.0) != o1.total_amount OR EXISTS (SELECT 1 FROM orders AS ex8 WHERE ex8.status LIKE 'p%') ORDER BY o1.order_id DESC
SELECT '' c1 FROM order_items o1
SELECT c1.category_id c1 FROM categories c1 WHERE c1.category_id IS NOT NULL OR 0.25 > 1.5 * c1.category_id - 0 OR 'shipped' <> c1.category_name
SELECT o1.status, length(o1.status) FROM orders AS o1 WHERE o1.status IS NOT NULL OR o1.order_id IS NULL
SELECT ALL p1.unit_price AS c1 FROM products AS p1 WHERE p1.units_in_stock > p1.units_in_stock
SELECT o1.quantity, o1.total_amount FROM orders o1 WHERE o1.total_amount IS NOT NULL
SELECT DISTINCT p1.unit_price - o2.quantity, o2.order_id AS c2 FROM products p1, order_items o2 WHERE NOT p1.product_id >= o2.product_id
SELECT 0.25, CASE WHEN 'pending' = 'company c' THEN 99.99 ELSE 99.99 END, 10.00 c3 FROM categories c1 WHERE COALESCE('pending', 'x') IN ('product 03', 'shipped', 'product 03')
SELECT o1.product_id, o1.order_id, COUNT(o1.product_id) FROM order_items AS o1 WHERE 'product 03' IN (SELECT sq75.category_name FROM categories AS sq75 WHERE sq75.category_id IS NULL) AND 1.5 != COALESCE(0.25, 250.0) GROUP BY o1.product_id, o1.order_id
SELECT DISTINCT o1.product_id, o1.product_id, o1.order_id, 'pending' FROM order_items AS o1 WHERE SUBSTRING('it''s', 3, 1) NOT BETWEEN 'germany' AND 'product 03'
SELECT c1.category_name, COALESCE(c1.category_id, 1), c1.category_name, 0.25 FROM categories c1 WHERE c1.category_name NOT LIKE 'b%'
SELECT o1.line_discount c1, 99.99, 0.25, o1.quantity AS c4 FROM order_items o1 WHERE o1.line_discount > 5 OR COALESCE('x', 'product 03') < 'it''s' INTERSECT SELECT c1.category_id, CASE WHEN c1.category_id != c1.category_id THEN 0.25 WHEN c1.category_id BETWEEN 105 AND 3 THEN 99.99 ELSE 0.25 END, 250.0, c1.category_id - 1000 FROM categories AS c1 WHERE c1.category_id BETWEEN 10 AND 3 AND c1.category_name LIKE 'company _'
SELECT DISTINCT c1.category_id, 10.00 FROM categories c1 WHERE EXISTS (SELECT 1 FROM order_items AS ex18 WHERE ex18.product_id IN (1000, 5)) OR (250.0 = 250.0 AND 99.99 = 0.25 * 1000) AND NOT EXISTS (SELECT 1 FROM products AS ex98 WHERE ex98.category_id = c1.category_id)
SELECT o1.product_id, MAX(DISTINCT o1.line_discount), COUNT(o1.quantity) FROM order_items AS o1 GROUP BY o1.product_id HAVING COUNT(*) > 2
SELECT ALL 99.99, 250.0, c1.category_id FROM categories c1
SELECT SUBSTRING(CASE WHEN o1.total_amount IN (99.99, 99.99, 250.0, 1.5) THEN SUBSTRING('product 03', 3, 5) WHEN 1 = 110 THEN o1.status || o1.ship_city END, 3, 5) AS c1 FROM orders o1, order_items o2 WHERE COALESCE(o1.customer_id, 2) = o2.quantity
SELECT ALL o1.status c1, o1.order_id, COALESCE(o1.order_id, 105) FROM orders o1 WHERE EXISTS (SELECT 1 FROM order_items AS ex95 WHERE ex95.order_id = o1.order_id) ORDER BY o1.order_id
SELECT DISTINCT CASE WHEN 1 = 1 THEN o1.line_discount - 3 END / 7, o1.order_id, o1.quantity FROM order_items o1 WHERE o1.quantity < o1.quantity
SELECT DISTINCT COALESCE(c1.customer_id, 2), c1.country AS c2, 0.25 FROM customers c1 WHERE c1.credit_limit >= c1.customer_id / 3 AND COALESCE(c1.customer_id, 1000) IN (SELECT sq69.customer_id FROM customers AS sq69 WHERE 100 = 105) OR c1.region IS NULL
SELECT c1.customer_id c1, 99.99, c1.city FROM customers c1
SELECT ALL SUBSTRING(COALESCE('shipped', 'product 03'), 1, 4) || o1.ship_city || upper('shipped') AS c1, o1.order_id, o1.quantity FROM orders o1 WHERE o1.total_amount BETWEEN 0.25 AND 99.99 OR o1.total_amount IS NOT NULL AND o1.order_id IS NOT NULL
SELECT DISTINCT c1.category_id + COALESCE(c1.category_id, 105), (length(c1.category_name)) FROM categories c1 WHERE EXISTS (SELECT 1 FROM customers AS ex63 WHERE ex63.customer_id = 10)
SELECT o1.total_amount, MAX(o1.total_amount), MAX(o1.status) FROM orders AS o1 GROUP BY o1.total_amount
SELECT ALL 'shipped', 'it''s' AS c2, 5 % 3 - (~ o1.product_id) * o1.quantity AS c3, 1000 FROM order_items AS o1 WHERE (o1.quantity) + o1.product_id < length('company c') % 2 AND '' NOT IN (SELECT sq65.company_name FROM customers AS sq65 WHERE sq65.customer_id <> sq65.customer_id)
SELECT ALL o1.quantity, o1.total_amount c2 FROM orders o1 WHERE o1.total_amount IS NOT NULL OR o1.quantity != o1.customer_id ORDER BY o1.order_id ASC
SELECT dt.c1 FROM (SELECT (0.25 + o1.product_id * 99.99) AS c1, 0.25 * COALESCE(COALESCE(o1.line_discount, 105), 105) AS c2 FROM order_items AS o1 WHERE (1.5 <= COALESCE(1.5, 99.99) OR CASE 'berlin' WHEN '' THEN 'x' WHEN 'berlin' THEN 'germany' ELSE 'company c' END < 'pending') OR o1.product_id = o1.product_id - COALESCE(o1.product_id, 100)) AS dt
SELECT ALL o1.order_id, o1.quantity FROM orders o1 ORDER BY o1.order_id DESC
SELECT o1.quantity * CASE (o1.status) WHEN 'berlin' THEN o1.order_id ELSE o1.order_id END, o1.total_amount FROM orders AS o1 WHERE (o1.total_amount) <= COALESCE(o1.total_amount, 0.25) AND NOT o1.total_amount IN (99.99, 250.0, 250.0, 1.5) AND o1.status >= (o1.ship_city)
SELECT ALL c1.customer_id FROM customers AS c1 WHERE 0.25 > CASE WHEN c1.credit_limit <> c1.credit_limit THEN 0.25 + c1.credit_limit ELSE 99.99 END ORDER BY c1.customer_id DESC
SELECT o1.quantity, AVG(p2.product_id), MAX(o1.order_id), MAX(DISTINCT p2.product_name) FROM order_items AS o1, products p2 GROUP BY o1.quantity
SELECT o2.total_amount, o2.quantity, MAX(DISTINCT o2.ship_city), MAX(c1.region) FROM customers AS c1, orders o2 GROUP BY o2.total_amount, o2.quantity HAVING COUNT(*) >= 2
SELECT ALL p1.units_in_stock, p1.unit_price, (p1.product_name) || p1.product_name FROM products AS p1, order_items o2 WHERE p1.product_name NOT LIKE '_a%'
SELECT ALL c1.region FROM customers c1 WHERE c1.city NOT LIKE 'b%' ORDER BY c1.customer_id
SELECT 'germany' AS c1, o1.quantity * o1.product_id FROM order_items AS o1 WHERE 99.99 != COALESCE(99.99, 250.0) * 10.00 OR o1.line_discount IN (SELECT sq35.order_id FROM orders AS sq35 WHERE sq35.status = 'germany')
SELECT abs(o1.quantity * o1.product_id * o1.line_discount), 'berlin', 99.99 FROM order_items AS o1 WHERE o1.quantity NOT IN (SELECT sq55.product_id FROM products AS sq55 WHERE sq55.category_id BETWEEN 1 AND 3)
SELECT c1.category_id, c1.category_name, COUNT(*), MAX(c1.category_name), AVG(c1.category_id) FROM categories c1 GROUP BY c1.category_id, c1.category_name HAVING COUNT(*) = 3
SELECT o1.status, MAX(o1.quantity), SUM(o1.customer_id) FROM orders o1 GROUP BY o1.status
SELECT ALL 99.99 * 250.0, c1.category_name, 99.99 FROM categories AS c1
SELECT DISTINCT 99.99, (0.25) * 99.99 + c1.category_id + COALESCE(c1.category_id, 3), c1.category_id, c1.category_id FROM categories AS c1 WHERE c1.category_id BETWEEN 1000 AND 3 OR NOT 105 = 100
SELECT c1.category_id AS c1, 99.99 - CASE WHEN c1.category_id > c1.category_id THEN 10.00 ELSE 0.25 END, 99.99 FROM categories c1 WHERE EXISTS (SELECT 1 FROM order_items AS ex48 WHERE 'company c' >= 'pending') AND (c1.category_id IS NULL OR c1.category_id - 105 IN (SELECT sq56.category_id FROM categories AS sq56 WHERE 99.99 = 10.00)) AND c1.category_name NOT LIKE '%!%%' ESCAPE '!'
SELECT DISTINCT CASE p1.category_id WHEN 1000 THEN COALESCE(CASE o2.quantity WHEN 1 THEN p1.unit_price WHEN 1 THEN p1.unit_price ELSE p1.unit_price END, 250.0) WHEN 105 THEN CASE WHEN p1.product_name = 'pending' THEN 0.25 WHEN 10.00 = 99.99 THEN p1.unit_price ELSE p1.unit_price END * 5 % 7 END FROM products p1, order_items o2
SELECT dt.c1, dt.c2, dt.c3 FROM (SELECT 250.0 + 250.0 AS c1, c1.country AS c2, 99.99 AS c3 FROM customers AS c1 WHERE c1.city != c1.region AND c1.company_name BETWEEN 'product 03' AND 'x') AS dt
SELECT ALL 250.0 * COALESCE(c1.credit_limit, 0) FROM customers c1 WHERE c1.country <> 'it''s'
SELECT p1.product_id, p1.unit_price, CASE p1.product_name WHEN 'product 03' THEN p1.units_in_stock WHEN 'it''s' THEN p1.units_in_stock END AS c3, (p1.product_id) - abs((p1.product_id)) FROM products p1 WHERE (NULLIF(p1.product_id, 1000) <= p1.product_id AND p1.product_name NOT LIKE '%in%')
SELECT DISTINCT COALESCE(LOWER(UPPER(c1.company_name)), 'company c'), c1.country, 10.00, c1.region c4 FROM customers c1 WHERE CASE WHEN c1.customer_id != 105 THEN c1.city WHEN c1.city >= c1.city THEN c1.company_name END NOT IN (SELECT sq69.product_name FROM products AS sq69 WHERE 1000 = 110) OR 99.99 >= 99.99
SELECT p1.product_name, p1.unit_price, COUNT(*), MIN(DISTINCT p1.unit_price) FROM products p1 GROUP BY p1.product_name, p1.unit_price HAVING COUNT(*) > 3
SELECT ALL - 1, o2.order_id + abs(c1.credit_limit), abs(o2.order_id), c1.company_name AS c4 FROM customers c1, orders o2
SELECT ALL CASE WHEN o1.customer_id NOT IN (3, 2) THEN o1.total_amount * 250.0 + 10 WHEN o1.customer_id IS NULL THEN COALESCE(CASE WHEN o1.total_amount = 10.00 THEN o1.total_amount END, 250.0) ELSE o1.total_amount END, o1.total_amount + o1.order_id FROM orders AS o1 WHERE o1.order_id IS NULL OR o1.total_amount IS NOT NULL
SELECT o1.quantity, o1.product_id, MIN(o1.quantity) FROM order_items o1 WHERE 'product 03' NOT BETWEEN '' AND 'company c' OR NOT EXISTS (SELECT 1 FROM customers AS ex75 WHERE 105 >= ex75.customer_id) GROUP BY o1.quantity, o1.product_id HAVING COUNT(*) >= 1
SELECT DISTINCT 1, c1.category_id c2, c1.category_name FROM categories AS c1 WHERE c1.category_id IS NULL
SELECT ALL p1.product_id, p1.category_id, COALESCE(p1.unit_price, 99.99) c3, p1.units_in_stock FROM products p1 WHERE (10.00) NOT BETWEEN 10.00 AND 10.00
SELECT o1.ship_city, MIN(o1.status), COUNT(*), COUNT(o1.status) FROM orders AS o1 GROUP BY o1.ship_city HAVING COUNT(*) = 2
SELECT ALL o1.order_id AS c1 FROM order_items AS o1 WHERE o1.quantity - (o1.quantity) >= o1.order_id
SELECT ALL c1.category_name || c1.category_name, p2.unit_price, p2.units_in_stock FROM categories AS c1, products p2
SELECT ALL p1.product_name, (p1.product_name), 'company c', p1.category_id FROM products AS p1
SELECT NULLIF(abs(p1.category_id % 3), 3) c1, COALESCE(p1.product_name || p1.product_name, 'it''s'), p1.category_id, 105 FROM products p1 WHERE NOT p1.category_id > p1.category_id OR 'pending' <> CASE WHEN p1.product_name NOT IN ('product 03') THEN p1.product_name WHEN p1.unit_price = 1.5 THEN p1.product_name || p1.product_name ELSE (p1.product_name) END OR NOT p1.product_name = 'company c'
SELECT o2.line_discount, p1.units_in_stock, COUNT(*), COUNT(o2.quantity) FROM products AS p1, order_items o2 GROUP BY o2.line_discount, p1.units_in_stock
SELECT o1.quantity, o1.product_id, COUNT(DISTINCT o1.quantity), SUM(o1.order_id), SUM(o1.product_id) FROM order_items o1 GROUP BY o1.quantity, o1.product_id
SELECT o1.product_id, MAX(o1.product_id) FROM order_items AS o1 WHERE NOT EXISTS (SELECT 1 FROM products AS ex36 WHERE ex36.product_id = o1.product_id) AND 105 BETWEEN 10 AND 5 AND o1.product_id BETWEEN 110 AND 2 GROUP BY o1.product_id HAVING COUNT(*) >= 3
SELECT DISTINCT 250.0, '', - o1.quantity, 99.99 FROM order_items o1
SELECT DISTINCT o1.quantity, abs(5) % 2 / 3 FROM orders AS o1 WHERE o1.order_id <> o1.order_id AND o1.order_id IS NOT NULL AND o1.status NOT LIKE '%ed'
SELECT p1.units_in_stock, COUNT(*), COUNT(DISTINCT p1.category_id), MAX(DISTINCT p1.unit_price) FROM products AS p1 WHERE NOT EXISTS (SELECT 1 FROM order_items AS ex70 WHERE ex70.product_id = p1.product_id) AND p1.unit_price < p1.unit_price GROUP BY p1.units_in_stock
SELECT DISTINCT o1.order_id + NULLIF(o1.quantity + o1.quantity, 5), TRIM(o1.status), o1.quantity c3 FROM orders AS o1 WHERE EXISTS (SELECT 1 FROM categories AS ex46 WHERE 1000 = 110)
SELECT DISTINCT p1.product_name c1, CASE WHEN p1.product_id BETWEEN 10 AND 10 THEN p1.product_name WHEN p1.unit_price = 10.00 THEN p1.product_name END FROM products p1
SELECT DISTINCT p1.unit_price + COALESCE(p1.category_id, 10) AS c1, p1.category_id, p1.product_id, (p1.category_id) + p1.category_id FROM products AS p1 WHERE (p1.unit_price) BETWEEN 250.0 AND 250.0 UNION SELECT ALL COALESCE(250.0, 0.25), c1.category_id, c1.category_id + (~ c1.category_id), c1.category_id FROM categories AS c1 WHERE c1.category_name IN ('company c', 'pending', 'x') OR 0.25 != 1.5
SELECT o2.product_id, COUNT(*) FROM products p1, order_items o2 WHERE p1.product_id BETWEEN 1 AND 3 AND 'product 03' != (SUBSTRING('company c', 1, 4)) GROUP BY o2.product_id
SELECT (~ c2.category_id) c1, 105 FROM products p1, categories c2 WHERE c2.category_name > p1.product_name
SELECT o1.line_discount, o1.quantity, AVG(DISTINCT o1.order_id), MAX(o1.product_id), COUNT(*) FROM order_items AS o1 GROUP BY o1.line_discount, o1.quantity
SELECT COALESCE(10.00, 10.00) c1 FROM customers c1 WHERE c1.region LIKE 'b%' AND abs(0) >= c1.credit_limit * c1.customer_id ORDER BY c1.customer_id
SELECT DISTINCT o1.total_amount, o1.status, LOWER(o1.status), (o1.total_amount) FROM orders AS o1 WHERE o1.ship_city IN ('company c', 'germany') AND o1.ship_city IS NOT NULL
SELECT ALL p1.unit_price, p1.units_in_stock AS c2, p1.category_id FROM products AS p1 WHERE (p1.category_id NOT BETWEEN 0 AND 3 AND EXISTS (SELECT 1 FROM orders AS ex94 WHERE 10 <= ex94.customer_id)) AND p1.units_in_stock IN (SELECT sq30.customer_id FROM customers AS sq30 WHERE sq30.customer_id >= sq30.customer_id)
SELECT DISTINCT (c1.category_id), c1.category_name, CASE WHEN c1.category_id > c1.category_id THEN 5 ELSE c1.category_id END c3, 5 FROM categories c1 WHERE c1.category_name NOT LIKE 'p%' ESCAPE '!' AND 250.0 <= 99.99
SELECT p1.product_name, COUNT(DISTINCT p1.product_id), MIN(DISTINCT p1.units_in_stock) FROM products AS p1 WHERE p1.category_id - p1.category_id NOT IN (SELECT sq40.customer_id FROM customers AS sq40 WHERE sq40.customer_id = 0) OR p1.unit_price >= p1.unit_price + 250.0 OR (p1.product_name) != p1.product_name GROUP BY p1.product_name HAVING COUNT(*) < 3
SELECT (p1.product_name), p1.product_id + abs(p1.category_id), p1.product_id + p1.category_id % 3 FROM products p1 WHERE p1.units_in_stock IS NULL
SELECT dt.c1 FROM (SELECT p1.product_id AS c1 FROM products AS p1 WHERE p1.product_name IS NOT NULL) AS dt
SELECT c1.category_id, c1.category_id FROM categories c1
SELECT CASE WHEN o1.product_id < o1.product_id THEN (1) WHEN o1.product_id < o1.order_id THEN length(('')) ELSE o1.order_id END c1 FROM order_items o1
SELECT 105 c1 FROM products AS p1, categories c2 WHERE c2.category_name LIKE 'p%'
SELECT c1.category_id, COALESCE(c1.category_id, 1000) c2, c1.category_name, c1.category_name FROM categories AS c1 WHERE 100 NOT BETWEEN 10 AND 10 ORDER BY c1.category_id
SELECT DISTINCT p1.category_id, p1.units_in_stock FROM products p1
SELECT o1.quantity, SUM(o1.customer_id), COUNT(o1.order_id) FROM orders AS o1 WHERE (o1.customer_id IN (1000, 105, 5, 110) AND EXISTS (SELECT 1 FROM products AS ex6 WHERE ex6.units_in_stock <= ex6.category_id)) OR CASE 'x' WHEN 'company c' THEN CASE WHEN o1.order_id = 5 THEN o1.status ELSE o1.status END WHEN 'berlin' THEN o1.status ELSE o1.status END IN ('pending', 'shipped', 'shipped') GROUP BY o1.quantity
SELECT o1.order_id, abs(o1.customer_id - o1.order_id) FROM orders o1 WHERE o1.order_id != o1.quantity AND o1.status || o1.ship_city < o1.ship_city || (o1.status) ORDER BY o1.order_id ASC
SELECT p1.product_id, COUNT(*), COUNT(*), MIN(p1.units_in_stock) FROM products p1 GROUP BY p1.product_id
SELECT ALL 1, c1.customer_id - 105 FROM customers c1 WHERE c1.city >= c1.company_name OR NOT EXISTS (SELECT 1 FROM customers AS ex37 WHERE 10.00 > 0.25) OR c1.customer_id >= (+ c1.customer_id)
SELECT CASE WHEN 10.00 IS NULL THEN 99.99 ELSE 1.5 END FROM categories c1 WHERE c1.category_name != 'product 03' || c1.category_name
SELECT DISTINCT c1.customer_id AS c1, 99.99 AS c2, 100 AS c3, COALESCE(((1000)), 1000) AS c4 FROM customers c1 WHERE 0 <= c1.credit_limit OR c1.customer_id = - c1.customer_id % 2
SELECT c1.credit_limit, MIN(c1.region) FROM customers c1, orders o2 WHERE o2.total_amount <> COALESCE(o2.total_amount, 10.00) OR c1.credit_limit IN (SELECT sq98.order_id FROM order_items AS sq98 WHERE 'pending' BETWEEN 'berlin' AND 'pending') OR COALESCE(o2.total_amount, 1.5) <= 1.5 GROUP BY c1.credit_limit HAVING COUNT(*) = 3
SELECT p1.product_id + p1.category_id, COALESCE(p1.unit_price, 250.0), p1.category_id, p1.category_id FROM products p1 WHERE 105 * 10 + p1.category_id < p1.category_id % 7 ORDER BY p1.product_id
SELECT ALL 99.99, c1.customer_id FROM customers AS c1 WHERE c1.customer_id < c1.credit_limit ORDER BY c1.customer_id ASC
SELECT 'it''s' FROM order_items o1 WHERE NOT EXISTS (SELECT 1 FROM order_items AS ex51 WHERE ex51.product_id <= ex51.quantity)
SELECT o1.quantity AS c1 FROM orders o1 WHERE o1.status IS NOT NULL OR o1.total_amount IS NULL
SELECT 10.00, c1.category_id AS c2, c1.category_name c3 FROM categories AS c1 WHERE c1.category_name LIKE 'b%' AND c1.category_name = c1.category_name
SELECT o1.product_id c1, - o1.line_discount AS c2, 5 FROM order_items AS o1 WHERE o1.line_discount BETWEEN 1 AND 105 AND o1.order_id <= o1.line_discount AND 99.99 != CASE WHEN o1.product_id != 5 THEN CASE 'x' WHEN '' THEN 250.0 WHEN 'it''s' THEN 0.25 WHEN 'company c' THEN 10.00 ELSE 0.25 END WHEN o1.product_id = 100 THEN 1.5 * 10.00 ELSE 10.00 END
SELECT (c1.category_id), c1.category_id FROM categories AS c1
SELECT ALL c1.category_id, 250.0 - c1.category_id AS c2, 99.99 FROM categories c1 WHERE COALESCE(c1.category_id, 3) = c1.category_id
SELECT c1.company_name AS c1, c1.city c2 FROM customers AS c1
SELECT o1.quantity, o1.line_discount, AVG(DISTINCT o1.order_id), AVG(o1.product_id) FROM order_items AS o1 WHERE o1.product_id BETWEEN 0 AND 5 GROUP BY o1.quantity, o1.line_discount HAVING COUNT(*) < 3
SELECT length(o1.status) - o1.order_id FROM orders o1 ORDER BY o1.order_id DESC
SELECT c1.category_name, MIN(DISTINCT c1.category_name) FROM categories c1 GROUP BY c1.category_name HAVING COUNT(*) > 2
SELECT 1.5 - COALESCE(NULLIF(o1.product_id, 10), 1000), (o1.order_id) FROM order_items o1
SELECT o1.order_id, COUNT(*), COUNT(DISTINCT o1.customer_id), MAX(o1.customer_id) FROM orders o1 WHERE o1.quantity IS NULL OR o1.ship_city LIKE 'p%' OR o1.total_amount <> o1.total_amount GROUP BY o1.order_id
SELECT dt.c1 FROM (SELECT o2.ship_city || o2.ship_city AS c1, o2.status AS c2 FROM order_items AS o1, orders o2 WHERE o2.order_id > o1.line_discount) AS dt
SELECT (COALESCE(p2.unit_price, 10.00)) FROM categories AS c1, products p2 WHERE p2.product_name LIKE '%in%' AND c1.category_name <> c1.category_name OR NOT p2.product_name LIKE '%ed'
SELECT (c1.category_id), (c1.category_id), (~ c1.category_id) * c1.category_id FROM categories c1 ORDER BY c1.category_id ASC
SELECT c1.region, c1.customer_id, MIN(c1.country), COUNT(*), COUNT(*) FROM customers AS c1 WHERE (EXISTS (SELECT 1 FROM products AS ex62 WHERE ex62.unit_price IS NULL) OR c1.customer_id = CASE WHEN 1.5 IS NULL THEN c1.credit_limit END) GROUP BY c1.region, c1.customer_id HAVING COUNT(*) > 2
SELECT ALL (length(c1.city) + 1000 * 2), 99.99, 250.0 AS c3 FROM customers c1
SELECT c1.credit_limit AS c1 FROM customers c1 WHERE COALESCE(c1.company_name, 'it''s') > CASE WHEN c1.customer_id IS NOT NULL THEN c1.company_name || c1.country WHEN c1.country = c1.country THEN c1.city END
SELECT o1.customer_id, COUNT(o1.quantity) FROM orders o1 GROUP BY o1.customer_id HAVING COUNT(*) >= 3
SELECT 'company c', o1.line_discount / 2 AS c2, 0.25 FROM order_items AS o1 WHERE ('x' || 'product 03' > '' AND CASE WHEN 'company c' IN ('it''s', 'company c', '', 'company c') THEN 'germany' ELSE 'pending' END = 'shipped')
SELECT ((CASE o1.product_id WHEN 2 THEN 0.25 ELSE 250.0 END)), 'x', o1.quantity c3, 'berlin' FROM order_items AS o1 WHERE CASE o1.order_id WHEN 110 THEN 'shipped' WHEN 2 THEN 'product 03' WHEN 100 THEN COALESCE('company c', 'x') ELSE 'x' END >= '' AND o1.product_id > o1.quantity AND NOT 99.99 IS NULL
SELECT DISTINCT o2.line_discount AS c1, p1.unit_price + o2.order_id + 5 * p1.product_id AS c2, SUBSTRING(COALESCE(p1.product_name, 'company c'), 3, 5) c3 FROM products AS p1, order_items o2
SELECT CASE WHEN o1.total_amount = 99.99 THEN o1.total_amount END AS c1, o1.ship_city c2, o1.total_amount, 100 AS c4 FROM orders o1
SELECT CASE WHEN 'berlin' = 'product 03' THEN (1.5) WHEN 2 <> o1.order_id THEN 10.00 ELSE 250.0 END - o1.line_discount, o1.product_id AS c2 FROM order_items AS o1 WHERE EXISTS (SELECT 1 FROM categories AS ex2 WHERE ex2.category_id <= ex2.category_id) AND NOT 110 NOT IN (10)
SELECT ALL c1.category_id, c1.category_id, 99.99 + 0.25 - 0.25 c3, 0.25 AS c4 FROM categories c1
SELECT dt.c1, dt.c2 FROM (SELECT c1.category_id AS c1, 99.99 AS c2 FROM categories AS c1 WHERE (c1.category_name NOT IN ('shipped', 'product 03', '') AND length('it''s') != length('company c'))) AS dt
SELECT DISTINCT 99.99 + c1.category_id, c1.category_id FROM categories c1 WHERE c1.category_id BETWEEN 0 AND 1 AND c1.category_name || 'germany' || 'it''s' > c1.category_name || c1.category_name || c1.category_name AND NOT c1.category_name NOT BETWEEN 'berlin' AND 'product 03'
SELECT ALL p2.category_id, (~ c1.category_id) AS c2, p2.unit_price FROM categories AS c1, products p2 WHERE (p2.unit_price * 10.00 IN (1.5, 99.99) OR p2.unit_price <> (p2.unit_price)) OR 3 > p2.units_in_stock
SELECT ALL c2.city, c2.country || c2.company_name, o1.order_id / 7, (o1.total_amount) c4 FROM orders o1, customers c2 WHERE o1.total_amount > o1.total_amount - o1.total_amount OR c2.region NOT BETWEEN '' AND 'pending' AND EXISTS (SELECT 1 FROM customers AS ex75 WHERE ex75.customer_id = o1.customer_id)
SELECT p1.product_id, p1.product_id c2 FROM products AS p1 WHERE COALESCE((p1.product_name), 'shipped') NOT BETWEEN 'pending' AND 'shipped' OR p1.units_in_stock IS NOT NULL
SELECT DISTINCT 'shipped', 'berlin' c2 FROM order_items AS o1 WHERE 'germany' >= 'x' OR ('shipped') NOT BETWEEN '' AND 'pending' AND o1.line_discount >= 110
SELECT DISTINCT NULLIF(p2.category_id, 105) - c1.category_id * c1.category_id, CASE WHEN c1.category_name = 'product 03' THEN p2.unit_price - 10 ELSE (10.00) END * 0 AS c2, 1 FROM categories AS c1, products p2 WHERE 5 - p2.product_id <> p2.category_id
SELECT dt.c1, dt.c2 FROM (SELECT 105 AS c1, 10.00 AS c2, c1.customer_id * COALESCE(c1.credit_limit, 100) AS c3 FROM customers c1 WHERE - c1.credit_limit * c1.customer_id < c1.credit_limit AND c1.credit_limit NOT BETWEEN 10 AND 3 OR c1.region NOT IN (SELECT sq35.company_name FROM customers AS sq35 WHERE sq35.credit_limit IS NULL)) AS dt
SELECT dt.c1, dt.c2 FROM (SELECT CASE COALESCE(100, 0) - p1.product_id WHEN 10 THEN p1.unit_price ELSE p1.unit_price - p1.category_id - p1.unit_price END AS c1, p1.category_id AS c2 FROM products p1 WHERE p1.unit_price >= p1.unit_price OR p1.product_name IS NULL) AS dt
SELECT DISTINCT (o1.total_amount), o1.quantity c2 FROM orders o1 WHERE o1.ship_city IS NULL
SELECT DISTINCT (99.99), c1.category_id, - 110 FROM categories AS c1
SELECT DISTINCT 'x' FROM order_items AS o1 WHERE length(SUBSTRING('company c', 3, 4)) = COALESCE(o1.product_id % 7, 3)
SELECT DISTINCT 'pending', o1.customer_id c2 FROM orders o1 WHERE o1.order_id <> 1
SELECT c1.category_id, (c1.category_name), 0.25, 99.99 c4 FROM categories c1 WHERE (1.5) IS NOT NULL OR ((c1.category_name) IN ('company c', 'berlin') AND c1.category_name <= c1.category_name) OR (c1.category_id = c1.category_id OR c1.category_name = 'germany') EXCEPT SELECT o1.order_id, 'it''s', (250.0) - o1.quantity, o1.total_amount FROM orders AS o1
SELECT o1.total_amount, + CASE 3 WHEN 1 THEN o1.quantity WHEN 1 THEN o1.order_id END + o1.quantity FROM orders o1 WHERE o1.ship_city NOT IN ('x', 'product 03', '') OR o1.total_amount IS NOT NULL
SELECT c1.region, SUM(DISTINCT o2.customer_id) FROM customers AS c1, orders o2 GROUP BY c1.region HAVING COUNT(*) >= 1
SELECT dt.c1 FROM (SELECT ('x') AS c1 FROM products p1, categories c2) AS dt
SELECT DISTINCT (o1.quantity) - o1.order_id, 5, + o1.customer_id - COALESCE(o1.customer_id, 110), o1.total_amount AS c4 FROM orders o1 WHERE o1.status LIKE '%in%' AND NOT 10 = 1
SELECT DISTINCT '', (0.25) + o1.quantity FROM orders AS o1 WHERE o1.total_amount = COALESCE(o1.total_amount * 100, 250.0) AND o1.status NOT LIKE 'p%' ESCAPE '!' AND (o1.ship_city || o1.ship_city) BETWEEN 'germany' AND 'shipped'
SELECT DISTINCT (3), COALESCE(COALESCE(10.00 - c1.credit_limit, 10.00), 250.0), (~ c1.credit_limit), 1.5 FROM customers c1 WHERE 99.99 * 1.5 + c1.customer_id NOT IN (10.00, 1.5, 0.25, 250.0) OR c1.credit_limit % 7 <> c1.customer_id OR c1.city NOT LIKE '%ed' UNION SELECT ALL (~ p1.product_id), p1.unit_price, p1.product_id, p1.unit_price * p1.product_id FROM products AS p1 WHERE p1.product_name LIKE 'b%' UNION SELECT DISTINCT o1.order_id, 99.99 - 99.99, o1.line_discount, 250.0 FROM order_items AS o1 WHERE o1.quantity > o1.order_id OR 'company c' != Lower('shipped')
SELECT ALL c1.category_id + CASE WHEN '' IN ('germany', 'it''s', 'shipped', '') THEN c1.category_id WHEN c1.category_name LIKE 'company _' THEN c1.category_id END, (c1.category_name) c2, c1.category_id * c1.category_id, length(c1.category_name) FROM categories AS c1 WHERE c1.category_id IN (3, 0) AND ((3)) <= (c1.category_id) UNION ALL SELECT ALL 5, 'it''s', o1.product_id, o1.order_id FROM order_items o1 WHERE (o1.product_id IN (0) AND 1 BETWEEN 1000 AND 110) EXCEPT SELECT c1.credit_limit, c1.city, c1.credit_limit, c1.credit_limit FROM customers c1
SELECT (p1.product_name || Lower(p1.product_name)), 'x' || p1.product_name c2, p1.product_id FROM products p1 WHERE p1.product_name NOT IN (SELECT sq91.category_name FROM categories AS sq91 WHERE 0.25 = 10.00) AND COALESCE(p1.product_name, 'germany') IN ('company c', 'germany', 'x', 'germany') AND 'company c' IN ('pending') ORDER BY p1.product_id DESC
SELECT c1.category_id, MAX(DISTINCT c1.category_id), COUNT(DISTINCT c1.category_id), MIN(c1.category_name) FROM categories c1 WHERE CASE WHEN c1.category_name LIKE 'company _' THEN 99.99 ELSE 0.25 - c1.category_id END NOT BETWEEN 1.5 AND 10.00 GROUP BY c1.category_id HAVING COUNT(*) >= 1
SELECT o1.quantity AS c1, o1.ship_city, o1.total_amount AS c3, o1.status FROM orders o1, order_items o2 WHERE o1.status IS NULL OR 2 + (o1.quantity) NOT BETWEEN 10 AND 1000 OR (o1.quantity NOT IN (10, 1000, 0, 2) OR o1.quantity <> o1.customer_id)
SELECT 10.00 + (c1.customer_id) FROM customers c1 WHERE c1.company_name <= CASE c1.region WHEN '' THEN c1.company_name END ORDER BY c1.customer_id DESC
SELECT p2.product_id, SUM(p2.product_id), MIN(DISTINCT o1.quantity), COUNT(*) FROM order_items AS o1, products p2 GROUP BY p2.product_id HAVING COUNT(*) = 1
SELECT dt.c1, dt.c2, dt.c3 FROM (SELECT CASE c1.customer_id WHEN 3 THEN (99.99 * 250.0) ELSE CASE WHEN 0.25 = 10.00 THEN 10.00 ELSE 0.25 END END AS c1, UPPER(c1.city) AS c2, - CASE WHEN 0 < c1.credit_limit THEN c1.credit_limit WHEN 10 IN (2, 105, 110) THEN c1.credit_limit ELSE c1.customer_id END AS c3 FROM customers AS c1) AS dt
SELECT ALL o2.customer_id, c1.region FROM customers c1, orders o2
SELECT p1.units_in_stock, MIN(p1.product_name), COUNT(p1.product_name), COUNT(p1.product_id) FROM products AS p1 GROUP BY p1.units_in_stock
SELECT dt.c1 FROM (SELECT o1.line_discount AS c1, 250.0 AS c2, o1.quantity AS c3 FROM order_items o1) AS dt
SELECT c1.category_id, c1.category_name, MAX(DISTINCT c1.category_name), COUNT(c1.category_id) FROM categories AS c1 GROUP BY c1.category_id, c1.category_name
SELECT ALL COALESCE(c1.category_name, 'x') c1, c1.category_id c2, 105 / 3 AS c3 FROM categories AS c1
SELECT DISTINCT 1.5, 99.99, c1.category_id, c1.category_id * c1.category_id FROM categories AS c1
SELECT ALL 2 c1 FROM customers c1
SELECT 'it''s' FROM order_items o1
SELECT ALL p1.product_name FROM products p1 WHERE NOT p1.product_id = 2 OR p1.unit_price > COALESCE(p1.unit_price, 0.25) - p1.category_id AND p1.product_name NOT BETWEEN 'shipped' AND 'x' ORDER BY p1.product_id DESC
SELECT p1.unit_price, MIN(p1.product_name) FROM products AS p1 WHERE (p1.units_in_stock / 2) NOT IN (105) AND p1.category_id <= p1.units_in_stock AND p1.product_name LIKE '_a%' GROUP BY p1.unit_price
SELECT dt.c1, dt.c2 FROM (SELECT abs(CASE WHEN c1.country NOT LIKE 'p%' THEN o2.order_id - o2.order_id ELSE (~ o2.quantity) END) AS c1, o2.total_amount AS c2, o2.quantity AS c3 FROM customers AS c1, orders o2) AS dt
SELECT c1.category_id, COUNT(c1.category_id), MIN(c1.category_id) FROM categories AS c1 WHERE c1.category_name IS NULL OR (c1.category_name LIKE 'company _' AND (250.0 = 99.99 AND 10.00 = 1.5)) AND c1.category_id >= c1.category_id GROUP BY c1.category_id HAVING COUNT(*) = 1
SELECT ALL - o1.customer_id FROM orders AS o1 WHERE (o1.order_id) * o1.customer_id * o1.customer_id NOT IN (SELECT sq57.customer_id FROM customers AS sq57 WHERE sq57.region NOT BETWEEN 'it''s' AND 'shipped') AND o1.status LIKE '%in%'
SELECT COALESCE(o1.quantity, 105), o1.order_id, NULLIF(o1.quantity, 5) c3, CASE (SUBSTRING(o1.status, 3, 3)) WHEN 'x' THEN (o1.total_amount) ELSE COALESCE(10.00, 1.5) END FROM orders o1
SELECT DISTINCT abs(c1.customer_id / 3 + c1.credit_limit) c1 FROM customers c1 WHERE 1.5 IS NULL
SELECT c1.region, COUNT(*), COUNT(*), MIN(DISTINCT c1.region) FROM customers c1 WHERE c1.customer_id IS NULL GROUP BY c1.region HAVING COUNT(*) < 2
SELECT ALL abs(100), p1.product_name, COALESCE(CASE WHEN p1.product_id = 10 THEN 10.00 WHEN p1.product_name <= p1.product_name THEN p1.unit_price ELSE p1.unit_price END * p1.unit_price, 250.0), COALESCE(110, 110) AS c4 FROM products AS p1 ORDER BY p1.product_id ASC
SELECT DISTINCT o1.total_amount AS c1, length(o1.ship_city || 'company c') AS c2, o1.total_amount, o1.total_amount - CASE WHEN 'company c' = 'x' THEN 99.99 WHEN o1.order_id IN (100, 5) THEN o1.total_amount END * COALESCE(1.5, 250.0) FROM orders o1 WHERE (o1.total_amount) + o1.order_id != COALESCE(o1.total_amount, 1.5) AND NULLIF(o1.quantity, 10) = COALESCE(o1.order_id, 100) * o1.customer_id
SELECT (c1.category_name) AS c1 FROM categories c1 WHERE c1.category_name NOT LIKE '%ed' AND c1.category_name || c1.category_name || CASE c1.category_name WHEN 'berlin' THEN c1.category_name ELSE c1.category_name END NOT IN ('', 'it''s') ORDER BY c1.category_id DESC
SELECT ALL c1.category_id FROM categories c1 WHERE length(c1.category_name) IN (SELECT sq96.order_id FROM orders AS sq96 WHERE sq96.order_id = 100)
SELECT c1.company_name, 99.99 FROM customers AS c1 WHERE 250.0 * 99.99 NOT IN (99.99, 1.5) OR c1.credit_limit > COALESCE((0), 105) OR c1.credit_limit IS NOT NULL ORDER BY c1.customer_id ASC
SELECT DISTINCT 'it''s' AS c1 FROM order_items AS o1 WHERE o1.line_discount > COALESCE(o1.line_discount, 2)
SELECT (p1.product_name) FROM products p1 WHERE NOT EXISTS (SELECT 1 FROM customers AS ex53 WHERE ex53.credit_limit = 100) UNION SELECT p1.product_name FROM products AS p1 WHERE p1.unit_price NOT IN (1.5) AND p1.product_name NOT LIKE '%!%%' ESCAPE '!' OR (p1.product_name NOT LIKE '%ed' ESCAPE '!' AND p1.product_id / 3 <= p1.units_in_stock)
SELECT ALL 'pending' AS c1, 10.00 c2, - COALESCE((~ c1.category_id), 5) AS c3 FROM categories AS c1 WHERE c1.category_name NOT IN ('shipped', 'germany', '', 'pending') OR c1.category_id = CASE SUBSTRING('x', 2, 3) WHEN '' THEN length('pending') WHEN 'x' THEN COALESCE(c1.category_id, 1000) ELSE c1.category_id END
SELECT upper('company c') || '', o1.quantity, 'berlin', CASE WHEN 0.25 = 10.00 THEN o1.order_id END * COALESCE(o1.quantity, 110) + o1.quantity FROM order_items AS o1 WHERE ((99.99)) != (CASE WHEN 'it''s' IS NULL THEN 1.5 WHEN o1.quantity <= o1.quantity THEN 1.5 ELSE 10.00 END) AND NOT EXISTS (SELECT 1 FROM products AS ex37 WHERE ex37.product_id = o1.product_id) OR 10 - 1 / 7 IN (1, 0, 0, 3)
SELECT '', o2.order_id, CASE WHEN p1.units_in_stock IN (1000) THEN p1.product_name WHEN 105 = 2 THEN p1.product_name END FROM products p1, order_items o2
SELECT DISTINCT o1.total_amount, COALESCE(o1.total_amount + o1.total_amount + o1.total_amount, 1.5) FROM orders o1 WHERE o1.ship_city LIKE '%!%%' ESCAPE '!' AND o1.total_amount + o1.quantity + o1.total_amount = o1.total_amount
SELECT DISTINCT p1.unit_price, p1.unit_price - CASE WHEN p1.product_id > p1.category_id THEN p1.unit_price ELSE p1.unit_price END c2 FROM products AS p1 WHERE p1.product_name LIKE '_a%'
SELECT (c1.category_id) FROM categories AS c1 WHERE c1.category_id * c1.category_id > 10 ORDER BY c1.category_id
SELECT o1.product_id, COUNT(*), MIN(o1.order_id) FROM order_items AS o1 GROUP BY o1.product_id HAVING COUNT(*) >= 3
SELECT c1.credit_limit, CASE WHEN 10.00 NOT IN (99.99, 99.99, 0.25) THEN c1.company_name ELSE c1.country END c2, SUBSTRING(c1.company_name, 3, 5) c3, length(COALESCE(c1.country || c1.region, 'x')) FROM customers AS c1
SELECT dt.c1, dt.c2 FROM (SELECT (o1.total_amount) - o1.order_id - o1.order_id AS c1, o1.total_amount AS c2, o1.status || 'pending' || o1.ship_city AS c3 FROM orders o1 WHERE EXISTS (SELECT 1 FROM orders AS ex63 WHERE ex63.order_id NOT BETWEEN 1 AND 105)) AS dt
SELECT ALL c1.category_id / 7 c1, length(SUBSTRING(('pending'), 3, 1)) AS c2 FROM categories AS c1
SELECT ALL c1.category_id FROM categories c1 WHERE c1.category_id < c1.category_id ORDER BY c1.category_id ASC
SELECT DISTINCT 1.5 - - o1.product_id, o1.order_id, abs((1)) FROM order_items AS o1 WHERE o1.line_discount BETWEEN 1 AND 10
SELECT abs(p1.product_id), p1.category_id AS c2, NULLIF(5 + p1.units_in_stock - abs(p1.category_id), 0) c3 FROM products p1
SELECT CASE WHEN 250.0 IN (250.0) THEN c1.customer_id ELSE c1.customer_id END AS c1, c1.city AS c2, 99.99 AS c3 FROM customers AS c1 WHERE c1.company_name LIKE 'p%' AND c1.region IS NOT NULL ORDER BY c1.customer_id ASC
SELECT o1.order_id, MIN(c2.customer_id) FROM orders o1, customers c2 WHERE c2.country < COALESCE(o1.ship_city, 'germany') || o1.ship_city AND o1.ship_city != c2.city GROUP BY o1.order_id HAVING COUNT(*) = 1
SELECT p2.product_name, p2.unit_price AS c2, p2.unit_price FROM order_items AS o1, products p2 WHERE p2.unit_price <> CASE WHEN p2.unit_price IS NOT NULL THEN 10.00 WHEN o1.product_id IS NULL THEN p2.unit_price + 1.5 ELSE p2.unit_price END OR p2.unit_price + o1.product_id - 250.0 + p2.product_id < p2.unit_price + p2.unit_price
SELECT DISTINCT (c1.category_name), c1.category_id AS c2, c1.category_name AS c3 FROM categories c1
SELECT dt.c1, dt.c2 FROM (SELECT o1.quantity AS c1, (CASE WHEN o1.order_id = 105 THEN o1.total_amount + o1.customer_id WHEN o1.ship_city <> 'x' THEN o1.total_amount ELSE o1.total_amount END) AS c2 FROM orders AS o1) AS dt
SELECT DISTINCT c1.category_id AS c1, 0.25 c2, c1.category_name FROM categories AS c1
SELECT dt.c1 FROM (SELECT 'berlin' AS c1 FROM order_items o1) AS dt
SELECT DISTINCT o1.quantity, NULLIF(2, 1) FROM orders o1 WHERE (NULLIF(o1.quantity, 2) <> o1.order_id OR COALESCE(o1.order_id, 2) BETWEEN 0 AND 110) AND o1.ship_city NOT LIKE '%!%%' ESCAPE '!'
SELECT c1.customer_id, c1.credit_limit, c1.credit_limit FROM customers c1 WHERE (1.5 + 99.99) < 0.25
SELECT DISTINCT 99.99 * 1.5 FROM customers c1 WHERE 1.5 <= CASE WHEN c1.country = c1.country THEN 1.5 ELSE 99.99 END
SELECT DISTINCT SUBSTRING(p1.product_name, 3, 3) FROM products AS p1 WHERE p1.product_id IS NOT NULL INTERSECT SELECT ALL p1.product_name FROM products AS p1 WHERE p1.units_in_stock IS NOT NULL AND p1.category_id + + p1.category_id < (p1.product_id)
SELECT o2.customer_id, o2.total_amount, COUNT(o2.status) FROM order_items o1, orders o2 GROUP BY o2.customer_id, o2.total_amount HAVING COUNT(*) < 3
SELECT p2.product_name AS c1, p2.unit_price, p2.unit_price FROM order_items o1, products p2 WHERE (p2.product_name) < p2.product_name OR o1.product_id != length(p2.product_name)
SELECT ALL o1.order_id, o1.quantity FROM order_items o1 WHERE NOT EXISTS (SELECT 1 FROM orders AS ex98 WHERE ex98.order_id = o1.order_id) OR o1.line_discount % 2 BETWEEN 1 AND 100
SELECT 1.5, 'berlin' FROM order_items o1 WHERE EXISTS (SELECT 1 FROM products AS ex75 WHERE ex75.product_id = o1.product_id)
SELECT dt.c1 FROM (SELECT - c1.customer_id * CASE c1.customer_id WHEN 1 THEN c1.customer_id WHEN 3 THEN c1.credit_limit ELSE c1.customer_id END AS c1 FROM customers AS c1 WHERE EXISTS (SELECT 1 FROM order_items AS ex36 WHERE ex36.line_discount IS NULL)) AS dt
SELECT o1.order_id, MIN(o1.order_id) FROM order_items o1 GROUP BY o1.order_id
SELECT ALL c1.region, c1.customer_id c2 FROM customers AS c1 WHERE 0.25 <= 0.25 AND NOT c1.customer_id IS NULL
SELECT p1.product_id, MAX(DISTINCT p1.product_name), MIN(p1.category_id) FROM products AS p1 GROUP BY p1.product_id HAVING COUNT(*) < 1
SELECT dt.c1 FROM (SELECT 1.5 + c1.category_id * c1.category_id AS c1, c1.category_name AS c2, 0.25 AS c3 FROM categories c1) AS dt
SELECT dt.c1 FROM (SELECT p1.product_name AS c1 FROM products p1) AS dt
SELECT ALL abs(COALESCE(c1.credit_limit, 1000)), c1.customer_id, 250.0 c3, c1.customer_id FROM customers AS c1 INTERSECT SELECT NULLIF(((~ p1.units_in_stock)), 1), p1.product_id % 7, p1.unit_price, + (p1.category_id) % 2 FROM products AS p1 WHERE p1.product_name IS NOT NULL INTERSECT SELECT p1.category_id, p1.units_in_stock, p1.unit_price, CASE (p1.category_id) - p1.product_id * p1.category_id WHEN 100 THEN p1.units_in_stock WHEN 1 THEN 1000 WHEN 2 THEN 100 ELSE p1.product_id END FROM products p1
SELECT o1.product_id, o1.order_id, SUM(o1.quantity), COUNT(*), COUNT(*) FROM order_items AS o1 GROUP BY o1.product_id, o1.order_id HAVING COUNT(*) < 2
SELECT c1.region, MAX(c1.country), COUNT(o2.order_id) FROM customers AS c1, orders o2 GROUP BY c1.region
SELECT DISTINCT p1.category_id * p1.units_in_stock, p1.units_in_stock AS c2 FROM products AS p1 WHERE NOT EXISTS (SELECT 1 FROM orders AS ex39 WHERE 'it''s' IN ('company c', 'product 03', 'germany', 'company c')) AND p1.unit_price IN (250.0, 10.00)
SELECT LOWER(p1.product_name) AS c1, CASE NULLIF(p1.units_in_stock, 105) - p1.category_id WHEN 105 THEN p1.unit_price - p1.unit_price WHEN 1 THEN p1.unit_price + NULLIF(p1.units_in_stock, 10) END AS c2, p1.unit_price AS c3, p1.category_id FROM products p1
SELECT ALL COALESCE(10.00, 0.25) FROM customers c1 WHERE 10.00 != 99.99 OR c1.country NOT LIKE 'p%'
SELECT 1000 / 3, c1.category_id, c1.category_id AS c3, (~ c1.category_id) FROM categories c1 WHERE c1.category_name <= c1.category_name ORDER BY c1.category_id DESC
SELECT c1.category_name || c1.category_name || c1.category_name, CASE WHEN c1.category_id != 2 THEN c1.category_name WHEN c1.category_id NOT IN (1000) THEN c1.category_name END, 0 AS c3, c1.category_id FROM categories AS c1 WHERE EXISTS (SELECT 1 FROM categories AS ex65 WHERE 99.99 BETWEEN 1.5 AND 10.00)
SELECT o1.customer_id, CASE o1.status WHEN 'shipped' THEN o1.quantity WHEN 'germany' THEN COALESCE(o1.customer_id, 110) ELSE o1.order_id END AS c2 FROM orders AS o1 ORDER BY o1.order_id
