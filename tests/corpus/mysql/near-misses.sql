1:18	SELECT SQL_CACHE DISTINCT a FROM t
1:54	(SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY a LIMIT 2
1:17	SELECT a FROM t INTO DUMPFILE 'f'
1:28	SELECT * FROM a LEFT JOIN b
1:12	SELECT t . * FROM t
1:8	SELECT offset FROM t
1:10	SELECT 1;;
1:14	SELECT a = b = c
1:26	SELECT a BETWEEN 1 AND 2 BETWEEN 3 AND 4
1:10	SELECT a XOR b
1:8	SELECT !a
1:17	SELECT a SOUNDS LIKE b
1:13	SELECT a IS TRUE
1:13	SELECT a IS UNKNOWN
1:12	SELECT a = NOT b
1:17	SELECT a > ANY (1)
1:11	SELECT f(*, 1)
1:9	SELECT @@version
1:13	SELECT left FROM t
1:14	SELECT order FROM t
1:8	SELECT xor FROM t
1:15	SELECT TRIM(y FROM x)
1:16	SELECT EXTRACT(WEEK FROM d)
1:10	SELECT {d}
1:27	SELECT CAST(x AS UNSIGNED INTEGER)
1:27	SELECT CAST(x AS CHAR(10) VARYING)
1:31	SELECT CAST(x AS DECIMAL(10, 2, 1))
1:27	SELECT CAST(x AS CHAR(10) CHARACTER SET utf8)
1:23	SELECT CAST(x AS CHAR(n))
1:23	SELECT CAST(x AS ENUM(1))
1:23	SELECT a FROM t LIMIT x
1:31	SELECT a FROM t LIMIT 1 OFFSET
1:17	SELECT a FROM t WITH ROLLUP
1:28	SELECT a FROM t ORDER BY a NULLS FIRST
1:23	SELECT a FROM t UNION DISTINCT SELECT b FROM u
1:24	SELECT a FROM t EXCEPT SELECT b FROM u
1:30	SELECT a FROM t LOCK IN SHARE
1:17	SELECT a FROM t [x]
1:11	SELECT a, FROM t
1:22	SELECT a FROM t WHERE
1:25	SELECT a FROM t GROUP BY
1:21	SELECT a FROM t JOIN
1:25	SELECT a INTO OUTFILE f FROM t
1:27	SELECT a INTO OUTFILE 'f' ENCLOSED BY '#' FROM t
1:22	SELECT COUNT(*) OVER () FROM t
1:1	WITH c AS (SELECT 1) SELECT * FROM c
1:16	SELECT 'x' 'y' 'z'
1:15	SELECT 1 FROM dual
1:193	SELECT {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} FROM products AS yr, `order` c, order_items o GROUP BY c.`mode`, c.`select` HAVING (yr.units_in_stock !> "double quoted") ORDER BY VAR_POP(
1:15	SELECT 10 mod USING o.employee_id, salary AS oi FROM gen(1) CROSS JOIN employees AS o ORDER BY (o.salary) DESC PROCEDURE ANALYSE()
1:186	SELECT unit_price DIV 0x1F, EXTRACT(HOUR FROM LEFT(product_id, 0)) + category_id % +1, product_id << products.category_id o FROM .products WHERE product_id RLIKE '^a.*' limit 1 ORDER BY
1:171	SELECT SQL_NO_CACHE SQL_BUFFER_RESULT CONVERT(region USING utf8) + credit_limit as "dq", ~ shop.fn() / ~ SUBSTRING(- customers.city FROM 2) FROM customers ORDER BY TRIM( ; BOTH ' ' FROM _latin1'abc')
1:93	SELECT TIMESTAMP '2024-01-31', F_ERROR 'label' UNION ALL SELECT 2 - oi.region oi, NULL % oi.
1:20	SELECT e.*, 0x1F % ) TRIM('it''s') + ('%ltd%'), concat() & ship_city FROM hr.`order` AS e FULL JOIN orders ON (orders.ship_city = true) # tail
1:22	SELECT value + +MAX( TABLE *) + CURRENT_DATE FROM shop.split_list() ORDER BY CAST(product_id AS UNSIGNED) DESC # tail
1:45	SELECT * FROM events GROUP BY year, events. AND AND key HAVING events.text = true ORDER BY f_rowcount ASC
1:77	SELECT DISTINCTROW * FROM archive.orders AS sub LEFT OUTER JOIN .products d ( ON TIMESTAMP '2024-01-31' IS NULL ORDER BY CONVERT(.employees.manager_id USING utf8) DESC, (F_TRANCOUNT) DESC ORDER BY cnt
1:24	SELECT ~ product_id as ) c FROM order_items
1:15	SELECT * FROM JOIN .customers e
1:171	SELECT `from` + INTERVAL '1:30' MINUTE FROM (`order`, products) GROUP BY `order`.`offset` WITH ROLLUP HAVING unit_price = FALSE and @v := products.units_in_stock ORDER BY
1:8	SELECT ) SQL_NO_CACHE SQL_CACHE quantity, t2.product_id p FROM (order_items t2, (archive.employees AS cnt, orders t2)) ORDER BY 3.14 DESC
1:79	SELECT - `mode`, `mode`, +(value) + `order`.`group` FROM hr.`order` WHERE NOT HAVING value NOT BETWEEN 'a\'b' AND LOCALTIMESTAMP() and if() > CONVERT(`order`.`group` USING utf8mb4) GROUP BY date, `order`.`group`
1:131	SELECT ALL `offset` - {t '10:00:00'} - concat(sub.`from`), `from` FROM `order` AS sub WHERE (quantity) BETWEEN 3.14 AND 1e3 and ( AND AND sub.`select`) REGEXP '^a.*' AND +{?= CALL p(`select`)} >= `group`
1:42	SELECT 0x1F, `order`.`mode` - Trim(`from`
1:83	SELECT 2 mod 1. / least(employee_id, BINARY - 'Shipped'), SUBSTRING(- AVG(*) FROM SELECT 1) + `group` + order_date sub FROM orders WHERE CAST(0x1F AS POINT) IS NULL LOCK IN SHARE MODE ORDER BY x
1:23	SELECT DISTINCT SUM(* LIMIT ) << LOCALTIMESTAMP MOD EXTRACT(SECOND FROM customers.country), region FROM customers WHERE F_TRANCOUNT IS NOT NULL ORDER BY 2 DESC
1:53	SELECT DISTINCTROW CASE WHEN GROUP_CONCAT('Shipped',
1:51	SELECT oi.*, TRIM(city) FROM (`order` AS oi, gen()
1:152	SELECT F_VERSION DIV GROUP_CONCAT(NULL ORDER BY hire_date ASC) AS "dq", '--not a comment' - - last_name - datediff() as o FROM hr.employees d LIMIT 10 ( OFFSET 5
1:34	SELECT DISTINCT 0x1F MOD :id MOD = credit_limit, F_VERSION LIMIT 10 OFFSET 5
1:33	SELECT CURRENT_DATE(), '%ltd%' *
1:42	SELECT CURRENT_DATE(), '%ltd%' * archive.
1:10	SELECT * NOT FROM (a, b)
1:48	SELECT ifnull(CAST(country AS FLOAT), hire_date
1:19	SELECT distinct { AND AND d '2024-01-31'} FROM hr.orders yr JOIN order_items AS oi WHERE (f_rowcount) NOT IN (last_name, 1) && ship_city = TRUE LIMIT 10
1:38	SELECT MIN(*), least(left(- `from`, 2
1:176	SELECT HIGH_PRIORITY orders.total_amount e, NULL FROM orders WHERE orders.status LIKE 'Germany' ESCAPE '!' or orders.ship_city NOT BETWEEN 0x1F AND CURRENT_TIMESTAMP AND lpad(
1:111	SELECT 2, hr.employees.manager_id DIV DATE '2024-01-31' e FROM order_items LEFT JOIN shop.`order` d ON city IN
1:22	SELECT CURRENT_DATE( SQL_CACHE ), '%ltd%' * archive.`order`.`group` mod TRIM(TRAILING 'x' FROM 'it''s') AS oi
1:95	SELECT TRIM(events.time) FROM customers AS d INNER JOIN shop.products AS e LEFT JOIN events ON
1:110	SELECT CONVERT(lower(city, customer_id), INTEGER) - GROUP_CONCAT(1e3 ORDER BY `offset` SEPARATOR ' | ') "dq" INTERSECT , greatest(BIT_OR(ALL 0xff), {call proc}) d
1:45	SELECT .5 >> .employees.salary + quantity, (
1:84	SELECT 0xff + 2 DIV product_id, (hire_date) >> upper(1., employees.last_name) AS e NOT , last_name FROM employees ORDER BY hire_date, SUBSTRING(employees.salary, 0, 2) LIMIT 10 OFFSET 5
1:10	SELECT * NATURAL FROM archive.order_items ORDER BY x
1:18	SELECT t.c, .t.c,
1:61	/*! STRAIGHT_JOIN */ SELECT distinct - (100) - hr.products. JOIN product_id + INTERVAL 1 MINUTE, `group` / MAX(*) oi ORDER BY 1
1:164	SELECT * FROM hr.events oi JOIN orders o GROUP BY oi.key HAVING TIME '2024-01-31' <> ANY (SELECT ALL company_name FROM hr.customers yr, order_items AS e) && BINARY
1:131	SELECT ALL SQL_NO_CACHE SQL_CACHE {fn LENGTH(employees.hire_date)} mod .5 FROM (employees, (SELECT product_id as c, 42, product_id
1:39	SELECT MIN(*), least(left(- `from`, 2 [ )) "dq", `order`.`from` + .products.category_id FROM `order`, shop.split_list(2) src RIGHT OUTER JOIN orders ON @v := 'Zürich' && @v := orders.order_id;
1:83	SELECT t2.*, 0x1F - instr(1e3) FROM events t2 WHERE CASE WHEN ~ day THEN 1 END IS SELECT NULL or (date) = .products.units_in_stock || TIMESTAMP '2024-01-31' !< day
1:65	SELECT CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END FROM NOT t
1:79	SELECT ifnull() + - 1e3, CASE WHEN 100 THEN .5 WHEN - c.product_id THEN SUM(* @@x ) ELSE 1e3 END as 'label' FROM events, products AS c LIMIT 10
1:23	SELECT (product_id) + INTO 'y' COLLATE latin1_general_ci, '2024-01-31' % if(oi.units_in_stock, _latin1'abc') AS oi, 0x1F FROM products oi GROUP BY .products.product_id HAVING 2 IS NOT NULL
1:149	SELECT 0xff + 2 DIV product_id, (hire_date) >> upper(1., employees.last_name) AS e, last_name FROM employees ORDER BY hire_date, SUBSTRING(employees
1:41	SELECT DISTINCT company_name | EXTRACT( INTERSECT MINUTE FROM 0xff) MOD product_name FROM shop.order_items ORDER BY TRIM(LEADING FROM 1.) ASC, MAX(*)
1:32	SELECT unit_price cnt LIMIT 5, HAVING 10
1:21	SELECT 1. FROM gen( JOIN 2, 2) LEFT OUTER JOIN (products cnt, products) ON '%ltd%' <> NULL WHERE 2 BETWEEN f_rowcount AND ~ 1e3 || SUM(*) IS NULL or (category_id) < 0xff ORDER BY unit_price, F_ERROR
1:67	SELECT CURRENT_DATE(), '%ltd%' * archive.`order`.`group` mod TRIM BY (TRAILING 'x' FROM 'it''s') AS oi
1:100	SELECT * FROM (customers, orders x) JOIN `order` ON +city LIKE '%ltd%' ESCAPE '|', json_table_fn(1 BY , 2) AS p LEFT JOIN .events oi ON NOT - `limit` = year or year <> `offset` GROUP BY customers.city, city ORDER BY 1
1:8	SELECT SELECT * ORDER BY 2 DESC
1:1	NATURAL SELECT * FROM .t
1:50	SELECT CASE round(10) WHEN 1 THEN 'Zürich' END + ! manager_id + INTERVAL 1 HOUR_MICROSECOND AS e, 'Shipped' / 42 FROM employees AS sub WHERE TRIM(TRAILING ' ' FROM DATE '2024-01-31') <= CURRENT_DATE && greatest() <= 0
1:27	SELECT CASE x WHEN 1 THEN IS 'a' WHEN 2 THEN 'b' ELSE 'c' END FROM t
1:130	SELECT CAST((NULL) AS TINYTEXT) FROM `my db`.`order` LEFT JOIN `order` AS d ON `mode` !> 2.5E-2 WHERE TIMESTAMP '2024-01-31' NOT ORDER regexp '^a.*' OR `select` > +`order`.`select` OR (`from`) >= `mode` LIMIT 10 OFFSET 5
1:102	SELECT ~ CAST('#nor this' AS MULTIPOINT) - count ^ date_format(archive.products.product_name), TRIM( AND AND BOTH FROM '#nor this') << {?= CALL p(hire_date)} LIMIT 10 OFFSET 5
1:50	SELECT '2024-01-31' + .products.product_name FOR ORDER UPDATE
1:30	SELECT * PROCEDURE ANALYSE(10
1:1	BY SELECT DISTINCTROW *
1:20	SELECT unit_price -
1:1	UNION SELECT SQL_SMALL_RESULT * LIMIT 5, 10
1:22	/*! STRAIGHT_JOIN */ , SELECT DISTINCT ~ product_id, `select`
1:138	SELECT oi.timestamp ^ timestamp << md5(oi.text, date), {call proc} >> lpad(0xff, product_name) - '%ltd%' FROM events oi FULL JOIN events SELECT ON NOT time NOT IN ('A%', F_VERSION) WHERE .orders.customer_id LIKE 'Shipped'
1:60	SELECT (lpad()) AS c, if() - sub.customer_id - EXTRACT(DAY USING FROM unit_price), sub.total_amount + INTERVAL 1 + 1 YEAR + Bit_And(order_id) AS cnt FROM orders AS sub LIMIT 5, 10
1:44	SELECT {d '2024-01-31'} mod `offset` ORDER INTERSECT BY 1
1:180	SELECT oi.timestamp ^ timestamp << md5(oi.text, date), {call proc} >> lpad(0xff, product_name) - '%ltd%' FROM events oi FULL JOIN events ON NOT time NOT IN ('A%', F_VERSION) WHERE
1:44	SELECT NULL - 2, 'it''s' & CHAR(3.14, 1) ^ [ 2
1:15	SELECT * INTO GROUP OUTFILE '/tmp/out.txt'
1:79	SELECT DISTINCT +:`first name` ^ - (customer_id), o.* FROM .`order` AS o CROSS
1:51	SELECT LEFT(STD(DISTINCT - total_amount), 0) FROM USING ((orders yr, employees), shop.split_list())
1:103	SELECT ?1 FROM events WHERE (events.count <= date OR ?1 BETWEEN events.year AND '') ORDER BY (count), [ length() ASC limit 1
1:24	SELECT shop.customers. SQL_CACHE company_name MOD CASE WHEN 2.5E-2 THEN company_name WHEN category_id THEN '/* nor this */' END INTO DUMPFILE '/tmp/out.bin' FROM shop.split_list(10, 10) o PROCEDURE ANALYSE(10)
1:41	SELECT a | b & c, -x * y, BINARY a = b, AND AND - - 1 FROM t
1:1	DISTINCT SELECT DISTINCT * FROM `my db`.customers CROSS JOIN `order` yr
1:67	SELECT HIGH_PRIORITY SQL_BIG_RESULT `select` + INTERVAL 2 WEEK AS IS t2 ORDER BY 2 DESC
1:33	SELECT CONVERT(F_TRANCOUNT USING
1:27	SELECT DISTINCTROW city AS
1:8	SELECT ON p.employee_id c, BINARY (instr()) FROM employees AS p WHERE @v LIKE 'A%' ESCAPE '|' LIMIT 10 OFFSET 5
1:31	SELECT * FROM (employees o, ( ; `my db`.orders cnt, `my db`.orders e)) INNER JOIN shop.customers
1:129	SELECT DISTINCT text MOD timestamp * {d '2024-01-31'} AS 'label', - round() as sub FROM events d WHERE timestamp >= 10 LIMIT 0, USING 1
1:33	SELECT MIN(*) + +F_ERROR % 0xff ( FROM .customers RIGHT JOIN shop.split_list() AS yr ON - TIME '2024-01-31' NOT LIKE 'A%' ESCAPE '!'
1:1	= SELECT DISTINCTROW *
1:71	SELECT * FROM products AS yr LEFT JOIN `my db`.events ON - unit_price ) NOT IN ('y' COLLATE latin1_general_ci, 1., events.count) PROCEDURE ANALYSE(10) ORDER BY cnt
1:149	SELECT ((shop.orders.ship_city)) | NULL >> CASE discount WHEN .products.product_name THEN 3.14 ELSE '/* nor this */' END ORDER BY CONVERT(.customers
1:44	SELECT orders.* FROM employees RIGHT OUTER LIMIT JOIN orders ON NOT TIMESTAMP '2024-01-31' NOT LIKE 'Germany' GROUP BY .orders.ship_city FOR UPDATE
1:8	SELECT ON LEFT(STD(DISTINCT - total_amount), 0) FROM ((orders yr, employees), shop.split_list())
1:117	SELECT DISTINCT F_VERSION + order_id FROM archive.products CROSS JOIN customers WHERE company_name !> (1.) OR @v := ON 0xff
1:56	SELECT * FROM `my db`.orders AS c GROUP BY order_date, SELECT total_amount
1:27	SELECT NOT NOT a, NOT a = [ b FROM t
1:45	SELECT DISTINCTROW * FROM archive.customers @@x GROUP BY customers.region, country ORDER BY TRIM(_latin1'abc') ASC, customer_id DESC
1:36	SELECT SQL_SMALL_RESULT * LIMIT 5, OVER 10
1:111	SELECT distinct p.*, p.order_id + 10 d, product_id + _utf8mb4'x' COLLATE utf8mb4_bin FROM `my db`.order_items ! AS p LIMIT 5, 10
1:55	SELECT 42 * ship_city as `Total Amount`, COUNT(TRIM(0 ORDER )), o.* FROM ((shop.events, archive.orders o), gen(1, 0) d)
1:25	SELECT distinct CONVERT ORDER (archive.products.category_id USING latin1) + count AS p FROM json_table_fn() WHERE (- ~ .employees.last_name > RIGHT(0xff, 10) AND @v := IFNULL())
1:16	SELECT * FROM .
1:38	SELECT `group` - (`from`) | .events. WHERE text, yr.`from` / N'n' - (yr.`select`), ~ yr.value sub FROM `order` AS yr
1:8	SELECT USING *
1:63	SELECT ifnull(CAST(country AS FLOAT), hire_date) + SUBSTRING( IS DATE '2024-01-31' FROM 2) DIV country as cnt FROM customers, customers ORDER BY (NULL), - now(company_name) ASC ORDER BY x
1:35	SELECT F_CONNECTIONS, F_CPU_BUSY, JOIN F_CURSOR_ROWS, F_DATEFIRST, F_DBTS, F_ERROR, F_FETCH_STATUS, F_IDENTITY, F_IDLE, F_IO_BUSY, F_LANGID
1:1	NOT SELECT DISTINCT region as d, upper(CONVERT(_utf8mb4'x' COLLATE utf8mb4_bin, UNSIGNED)) + 1e3 FROM (SELECT '#nor this' as sub FROM `order`) x ORDER BY BINARY 2 DESC, '2024-01-31' DESC
1:109	SELECT TRIM(TRAILING 'x' FROM DATE '2024-01-31') ^ LEFT(2, 42) AS yr, instr() FROM shop.split_list() o ORDER
1:54	SELECT * FROM `order` WHERE (SUBSTRING(f_rowcount, 0,
1:31	SELECT 1e3 AS o, day, EXTRACT(
1:115	SELECT distinct * FROM (SELECT region) AS src ORDER BY GROUP_CONCAT(DISTINCT unit_price, product_id SEPARATOR ',' [ ) ASC LIMIT 0,1
1:35	SELECT ((shop.orders.ship_city)) |
1:26	SELECT LEFT(s, 2), RIGHT INTO (s, 1), CHAR(65), db.myfunc(1) FROM t
1:1	DISTINCT SELECT *
1:142	SELECT oi.order_id & unit_price yr FROM products c, customers AS sub JOIN order_items AS oi ON F_SPID > 10 LEFT JOIN gen() yr ON 1e3 BETWEEN BY 10 AND oi.unit_price || quantity >= '--not a comment' or @v := +~ 0xff
1:94	SELECT ALL (year) ^ BINARY AVG(ALL unit_price), 10, .5 << BINARY BINARY LEFT(BINARY 1, 42) - USING region INTO OUTFILE 'g.txt' LINES TERMINATED BY ';'
1:158	SELECT CASE round(10) WHEN 1 THEN 'Zürich' END + manager_id + INTERVAL 1 HOUR_MICROSECOND AS e, 'Shipped' / 42 FROM employees AS sub WHERE TRIM(TRAILING ' ' SELECT FROM DATE '2024-01-31') <= CURRENT_DATE && greatest() <= 0
1:12	SELECT 42 *
1:66	SELECT NULL >> order_date + customer_id AS x, 42 + EXTRACT(SECOND
1:8	SELECT SELECT ~ ('%ltd%') & oi.last_name - 'Pending', abs(Trim(oi.manager_id, 2)) FROM orders, employees AS oi
1:36	SELECT * FROM events GROUP BY year TABLE , events.key HAVING events.text = true ORDER BY f_rowcount ASC
1:152	SELECT SQL_NO_CACHE HIGH_PRIORITY - SUBSTRING(TRIM(.employees.last_name), 0), GROUP_CONCAT(DISTINCT '2024-01-31', CHAR(`limit`, 10) ORDER BY unit_price
1:30	SELECT (`offset`) - lpad(100 ( ) FROM archive.events
1:122	SELECT * FROM archive.events AS src JOIN archive.products ON 'Germany' <> F_IDENTITY AND 3.14 IN (product_id, year) LIMIT
1:65	SELECT distinct BINARY `offset` + INTERVAL 1 MONTH - .5, BINARY ! 2
1:45	SELECT oi.*, TRIM(city) FROM (`order` AS oi,
1:41	SELECT IFNULL(BIT_OR(DISTINCT ~ `mode`) HAVING , text), 'A%' + SUM(*) INTO OUTFILE 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY '>' TERMINATED BY '\n' ORDER BY cnt
1:1	TABLE SELECT * FROM ((SELECT 1))
1:30	SELECT DISTINCT region as d, ! upper(CONVERT(_utf8mb4'x' COLLATE utf8mb4_bin, UNSIGNED)) + 1e3 FROM (SELECT '#nor this' as sub FROM `order`) x ORDER BY BINARY 2 DESC, '2024-01-31' DESC
1:92	SELECT SQL_CACHE concat_ws(SUBSTRING(NULL, 2, 2)) * +BINARY hire_date, VAR_POP(DISTINCT .5 NATURAL ) / order_id
1:70	SELECT `select`, customers.*, TIMESTAMP '2024-01-31' - TRIM(TRAILING AS 'x' FROM customers.customer_id) as oi FROM `order` JOIN events sub JOIN customers ON time > .events.count ORDER BY key ASC
1:1	IS SELECT product_id FROM products e ORDER BY product_name LIMIT 0,1
1:39	SELECT credit_limit + 'it''s' ORDER BY
1:85	SELECT CASE greatest() WHEN region THEN MIN(*) END oi, TRIM(TRAILING ' ' FROM (1.)) ! DIV shop.products.product_id AS `Total Amount` FROM json_table_fn(1, 2) c PROCEDURE ANALYSE()
1:115	SELECT SQL_BUFFER_RESULT SQL_BIG_RESULT `from` - +hr.`order`.`offset` "dq", CHAR(- EXTRACT(MINUTE FROM order_id), ORDER 42) d, customer_id - (_utf8mb4'x' COLLATE utf8mb4_bin) FROM json_table_fn(0) AS sub LOCK IN SHARE MODE
1:17	SELECT orders.* SQL_CACHE FROM orders WHERE (orders.order_date) NOT BETWEEN 0x1F AND F_ERROR OR orders.total_amount !< status
1:76	SELECT * INTO OUTFILE 'h' FIELDS FROM `order` WHERE NOT TRIM(BOTH 'x' FROM ; 2.5E-2) > `offset` || CURRENT_TIMESTAMP NOT RLIKE '^a.*'
1:106	SELECT MIN(*) | md5(year, NULL) FROM json_table_fn(1, 2) WHERE 0x1F NOT BETWEEN `my db`.orders.ship_city ; AND status or EXTRACT(MONTH FROM F_SPID) NOT LIKE '%ltd%' ESCAPE '|' && BINARY IFNULL(1., 'it''s') regexp '^a.*'
1:84	SELECT ALL _utf8mb4'x' COLLATE utf8mb4_bin, md5(1, (discount)) - `mode` % EXTRACT( LIMIT HOUR FROM TIME '2024-01-31') oi FROM order_items WHERE (order_id) NOT BETWEEN CURRENT_TIMESTAMP() AND 2
1:58	SELECT HIGH_PRIORITY SQL_BIG_RESULT `select` + INTERVAL 2
1:30	SELECT 100 AS t2, +SUBSTRING [ (customer_id, 2) as sub FROM customers LEFT JOIN gen(42, 2) ON ('Pending' != NULL OR @v := 'Shipped') UNION ALL SELECT upper('it''s'), '%ltd%' + lower(), .customers.credit_limit * status
1:17	SELECT * FROM ( NOT a, b)
1:71	SELECT BINARY `limit` + INTERVAL 2 MONTH, key << F_IDENTITY, 100 ORDER
1:28	SELECT employees.last_name SQL_CACHE as cnt, least(TRIM(BOTH 'x' FROM 0), customer_id), N'n' INTO DUMPFILE '/tmp/out.bin' FROM employees JOIN shop.employees o
1:16	SELECT length( = ) - GROUP_CONCAT(0 SEPARATOR ';') yr, EXTRACT(MONTH FROM GROUP_CONCAT(DISTINCT +BINARY product_id, BINARY 2.5E-2)) / t2.unit_price % @`x y` FROM products t2 limit 1
1:95	SELECT discount + (+0xff), employee_id - last_name + 1e3, NULL + upper() FROM json_table_fn(42
1:10	SELECT . UNION `order`.`group` DIV salary | product_id
1:109	SELECT GROUP_CONCAT(DISTINCT .customers.country, +AVG(*) ORDER BY hr.`order`.`limit` ASC) - (N'n'), count(( GROUP 'Zürich')), order_id + value + +&p ORDER BY units_in_stock
1:69	SELECT city FROM hr.customers GROUP BY customers.credit_limit LIMIT OVER 10
1:33	SELECT CAST(x AS DECIMAL(10,2)) ! , CAST(x AS DOUBLE PRECISION) FROM t
1:157	SELECT yr.* FROM (SELECT SQL_SMALL_RESULT HIGH_PRIORITY 2, BINARY ~ LOCALTIMESTAMP(), '2024-01-31' limit 1) yr, `order` yr GROUP BY `select`, value ORDER BY
1:46	SELECT - .orders.total_amount FROM customers IS GROUP BY product_name, customers.country HAVING customers.credit_limit LIKE 'A%' ESCAPE '!' or city NOT LIKE 'Shipped' ESCAPE '|' LIMIT 5, 10 FOR UPDATE
1:72	SELECT DISTINCT 0x1F - .orders.total_amount & ~ timestamp, 1 + .orders.
1:14	SELECT SUM(* AS ) ^ customer_id + (date) LIMIT 5, 10
1:55	SELECT `group` - (`from`) | .events.text, yr.`from` / ; N'n' - (yr.`select`), ~ yr.value sub FROM `order` AS yr
1:173	SELECT * FROM products yr INNER JOIN customers c ON unit_price = FALSE left outer JOIN customers ON customers.country = TRUE WHERE customer_id LIKE 'Shipped' ESCAPE '!' || ; AVG(*) > (LOCALTIME()) LIMIT 10 OFFSET 5
1:31	SELECT status AS t2 FROM shop.
1:50	SELECT CASE round(10) WHEN 1 THEN 'Zürich' END + UNION manager_id + INTERVAL 1 HOUR_MICROSECOND AS e, 'Shipped' / 42 FROM employees AS sub WHERE TRIM(TRAILING ' ' FROM DATE '2024-01-31') <= CURRENT_DATE && greatest() <= 0
1:44	SELECT &p & BINARY count(0x1F) - .products.
1:51	SELECT quantity FROM archive.order_items cnt LEFT [ OUTER JOIN (employees, customers c) ON 3.14 > cnt.unit_price CROSS JOIN customers AS e ORDER BY 1
1:51	SELECT x IS NOT NULL, x NOT LIKE 'a%' ESCAPE '!', DISTINCT x REGEXP '^a' FROM t
1:40	SELECT '%ltd%', {?= CALL p(day)} mod . DISTINCT employees.last_name + (F_VERSION) AS e, `offset` DIV archive.employees.last_name as p
1:8	SELECT TABLE archive.products.product_id * order_date - TRIM(`limit`) LIMIT 0,1#tail
1:150	SELECT SQL_SMALL_RESULT HIGH_PRIORITY BINARY CASE WHEN manager_id THEN hire_date END FROM `my db`.employees WHERE employee_id NOT BETWEEN salary AND ! F_TRANCOUNT PROCEDURE ANALYSE(10, 2000)
1:77	SELECT distinct ~ .products.category_id % `offset` + unit_price, - archive. DISTINCT `order`.`from` DIV `from` - .events.timestamp LOCK IN SHARE MODE ORDER BY cnt
1:137	SELECT DISTINCTROW NULL p FROM `order` t2 JOIN events ON (country = FALSE or events.date <= DATE '2024-01-31' && 2.5E-2 IN (events.year OVER , 2.5E-2, t2.`limit`)) PROCEDURE ANALYSE()
1:46	SELECT - category_id >> order_id, NULL as oi,
1:52	SELECT TRIM(BOTH 'x' FROM s), TRIM(LEADING FROM s) TABLE , TRIM(s) FROM t
1:22	SELECT a FROM t ORDER
1:26	SELECT STRAIGHT_JOIN (100
1:166	SELECT EXTRACT(YEAR FROM (TIME '2024-01-31')) - lower(shop.products.unit_price), LEFT(instr(- count, +text), 0) % (employee_id) `Total Amount`, last_name AS c ORDER , BY CHAR(- BINARY company_name, 1), category_id DESC
1:21	SELECT SUBSTRING(AVG
1:22	SELECT a FROM t UNION
1:39	SELECT lower(CHAR(events.count, 0)) - LIMIT (2.5E-2) FROM events
1:19	SELECT ({?= CALL p
1:36	/*!50000 */SELECT F_SPID AS cnt, ( DISTINCT `limit`) >> employee_id + INTERVAL 1 WEEK, customer_id as sub LIMIT 10 OFFSET 5
1:106	/*! STRAIGHT_JOIN */ SELECT distinct - (100) - hr.products.product_id + INTERVAL 1 MINUTE, `group` / MAX(
1:14	SELECT MAX(* GROUP ) + '--not a comment' FROM employees
1:107	SELECT ALL yr.value mod value << t2.text e, (F_SPID) + now() as cnt, ({call proc}) >> '2024-01-31' FROM ( UNION `order` yr, events t2) GROUP BY `offset`
1:11	SELECT yr.
1:93	SELECT GROUP_CONCAT(DISTINCT +1e3 ORDER BY time) - product_name, 0x1F + quantity * BIT_XOR( WHERE +1) ORDER BY IFNULL() ASC LIMIT 10 OFFSET 5;
1:42	SELECT COUNT(*), MYFUNC(*), COUNT(), NOW(
1:149	(SELECT DISTINCTROW '%ltd%' as o) UNION (SELECT SQL_BIG_RESULT SQL_NO_CACHE shop.orders.total_amount mod (total_amount) - ship_city, manager_id + 0 SQL_CACHE * ~ country AS "dq", 0x1F)
1:1	HAVING SELECT distinct unit_price % year as p
1:92	SELECT CONVERT(lower('y' COLLATE latin1_general_ci, 'Shipped'), CHAR), ~ `limit` + EXTRACT(
1:71	SELECT .`order`.`group` + (2) AS oi, (SUBSTRING(.orders.status FROM 10
1:54	SELECT * FROM customers JOIN events JOIN employees ON
1:39	SELECT STRAIGHT_JOIN (100) + quantity ON + MAX(*) AS yr--tail
1:8	SELECT ! {d '2024-01-31'} ^ `limit`, credit_limit & 3.14 - .products.product_name as 'label', now() LIMIT 0,1
1:8	SELECT ON DISTINCT `my db`.events.day - '%ltd%' ^ RIGHT(~ last_name, 10) src, 100 mod (.`order`.`offset`) as e limit 1
1:88	SELECT (credit_limit) as t2, 'A%' - ship_city + CURRENT_DATE() FROM shop.split_list(42 LIMIT ), gen(0) WHERE ~ instr(order_id, .5) IS NOT NULL
1:67	SELECT SQL_SMALL_RESULT STRAIGHT_JOIN * ORDER BY lpad(shop.events.
1:101	SELECT now() >> country FROM customers cnt WHERE value != .order_items.unit_price and VAR_POP('') >=
1:93	SELECT .5 >> .employees.salary + quantity, (CAST(t2.unit_price AS MEDIUMBLOB)), t2.quantity SQL_CACHE << order_items.discount src FROM (archive.order_items AS t2, (order_items, employees AS sub))
1:1	, SELECT *--tail
1:133	SELECT yr.* FROM (SELECT SQL_SMALL_RESULT HIGH_PRIORITY 2, BINARY ~ LOCALTIMESTAMP(), '2024-01-31' limit 1) yr, `order` yr GROUP BY LIMIT `select`, value ORDER BY 1
1:55	SELECT 1 % 0xff + yr.city oi FROM (SELECT .order_items
1:96	SELECT DISTINCTROW SQL_BUFFER_RESULT archive.`order`.`group` cnt, F_ERROR FROM json_table_fn() [ e
1:120	SELECT o.units_in_stock mod SUM(*) MOD product_name AS x, 1, datediff(N'n') + units_in_stock mod o.units_in_stock INTO [ OUTFILE 'g.txt' LINES TERMINATED BY ';' FROM products o
1:45	SELECT SQL_NO_CACHE * FROM .employees LIMIT SELECT 10
1:154	SELECT - .orders.total_amount FROM customers GROUP BY product_name, customers.country HAVING customers.credit_limit LIKE 'A%' ESCAPE '!' or city NOT LIKE
1:1	AND AND SELECT a FROM t WHERE a = 1 /* nested /* comment */ still */ AND b = 2
1:31	/*!50000 */SELECT CONVERT(if( FROM ) USING latin1) * ~ `offset`
1:1	) SELECT ? - manager_id, employees.*, ((2)) << SUBSTRING(0x1F, 1) >> {d '2024-01-31'} FROM employees ORDER BY (manager_id) ASC, archive.employees.hire_date DESC
1:10	SELECT ?,
1:34	SELECT '%ltd%' / length(`limit`, DISTINCT 0x1F) limit 1 ORDER BY 2 DESC
1:43	SELECT * FROM (order_items, json_table_fn SQL_CACHE (2))
1:12	SELECT t2. ; manager_id FROM employees AS t2;
1:96	SELECT Trim('y' COLLATE latin1_general_ci, 2) + product_name + 0xff cnt FROM shop.split_list(0 JOIN , 2) WHERE @v := COUNT(*) AND `offset` <> AVG(*) GROUP BY customer_id ORDER BY 1
1:14	SELECT NULL ^
1:49	SELECT SQL_SMALL_RESULT customer_id + 'Shipped' ! , (CURRENT_USER) - SUBSTRING('2024-01-31', 10) + STDDEV_POP(DISTINCT .`order`.`mode`), (manager_id) & (SELECT DISTINCTROW product_id AS oi) AS src LIMIT 10;
1:73	SELECT DISTINCT .employees.employee_id + INTERVAL 1 + 1 YEAR | EXTRACT( @@x MONTH FROM NULL) DIV '/* nor this */' 'label' ORDER BY NULL
1:174	SELECT DISTINCTROW NULL & (TIME '2024-01-31') t2 FROM shop.split_list(10) AS o WHERE {d '2024-01-31'} NOT BETWEEN key AND .5 OR (credit_limit) <=> (LOCALTIME) && SUBSTRING( UNION 'Pending' FROM 10) NOT IN (NULL, city, NULL)
1:107	SELECT TIME '2024-01-31', (VARIANCE(ALL .orders.ship_city)) - product_id + INTERVAL 2 WEEK & - concat_ws( LIMIT discount)
1:96	SELECT ALL * FROM `order` e WHERE TIMESTAMP '2024-01-31' > F_VERSION or NOT EXISTS (SELECT ALL = customer_id, 'a\'b', manager_id) OR GROUP_CONCAT(DISTINCT product_id, '/* nor this */' ORDER BY e.value DESC) >= (e.`group`)
1:62	SELECT o.units_in_stock mod SUM(*) MOD product_name AS x, 1, [ datediff(N'n') + units_in_stock mod o.units_in_stock INTO OUTFILE 'g.txt' LINES TERMINATED BY ';' FROM products o
1:27	SELECT Trim(BINARY CHAR(.5
1:15	SELECT a FROM @@x t LIMIT 10 OFFSET 5
1:18	SELECT order_id ^
1:50	SELECT city FROM hr.customers GROUP BY customers [ .credit_limit LIMIT 10
1:52	SELECT BINARY SUBSTRING(TRIM(order_id), 0, 2) - (- ON orders.customer_id) p FROM orders GROUP BY customer_id
1:10	SELECT ~ XOR product_id as c FROM order_items
1:50	SELECT `limit`, `offset` FROM `order` ORDER BY ( OFFSET ~ '2024-01-31') DESC
1:43	SELECT unit_price - Trim(~ value, 1) as d,
1:13	SELECT TRIM(
1:11	SELECT t2 ! .*, hire_date - t2.hire_date - (NULL) src, t2.salary as c FROM employees t2 WHERE (CURRENT_DATE() <> t2.hire_date) ORDER BY 2 DESC
1:25	SELECT * FROM (SELECT 1 SQL_CACHE ) AS d
1:57	SELECT products.units_in_stock FROM shop.products WHERE ) @v := 1. or COUNT(*) <= product_name + INTERVAL 1 WEEK
1:150	SELECT SQL_BIG_RESULT LOCALTIMESTAMP / `offset`, EXTRACT(DAY FROM ~ (LOCALTIMESTAMP())) << datediff() | F_VERSION, coalesce(oi.`group`) FROM archive.
1:23	SELECT distinct src.* EXCEPT FROM archive.`order` src JOIN hr.order_items p JOIN orders ON - p.order_id = `select` LEFT OUTER JOIN orders p ON DATE '2024-01-31' = f_rowcount
1:42	SELECT distinct 0 as x FROM orders AS yr ( INNER JOIN order_items AS sub ON hire_date NOT IN (3.14, NULL, yr.order_id) or 'Germany' IN (product_id)
1:67	SELECT DISTINCT SQL_CACHE (RIGHT(100, 42)) FROM gen() RIGHT OUTER EXCEPT JOIN products ON (CURRENT_DATE NOT regexp '^a.*' AND 10 >= 10 and 1e3 IS NULL)
1:69	SELECT sub.key | sub.year >> count, date + instr(product_id) - TRIM EXCEPT ('Shipped') FROM events sub WHERE NOT count(DISTINCT 'a\'b') = day OR ~ Bit_And(ALL 100) NOT BETWEEN `from` AND day
1:10	SELECT * OFFSET ;
1:1	SQL_CACHE SELECT F_ERROR << NULL, customer_id FROM orders c
1:54	SELECT `my db`.events.text >> TRIM(TRAILING ' ' FROM ! 1) FROM gen(10) AS x
1:53	SELECT DISTINCT CURRENT_TIMESTAMP() + 3.14 % lower( ORDER .5) FROM `my db`.events AS src ORDER BY BINARY left(3.14, 1) ASC, (0x1F) DESC
1:127	SELECT STRAIGHT_JOIN SQL_SMALL_RESULT order_date mod concat_ws(order_id) | orders.order_date FROM gen(2, 42), (orders, orders ; o)
1:97	SELECT SQL_CALC_FOUND_ROWS company_name + md5(credit_limit) % .5 as x, src.*, NULL FROM `order` SQL_CACHE AS src limit 1;
1:44	SELECT 0xff, 1. >> count - @v INTO OUTFILE NATURAL 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY '>' TERMINATED BY '\n' FROM events, orders
1:23	SELECT shop.fn(+least(
1:128	SELECT ALL text, TRIM(least(archive.employees.manager_id, unit_price)) % archive.products.category_id | ifnull() as x, `my db`.
1:56	SELECT DISTINCTROW * FROM shop.split_list(0, 2) p WHERE
1:41	SELECT 2.5E-2 + +.5 MOD STDDEV(ALL NULL INTO ), IFNULL(CAST(manager_id AS BIT(1)), concat_ws(.5)) - NULL - .`order`.`offset` # tail
1:31	SELECT * FROM `order` WHERE ( FROM SUBSTRING(f_rowcount, 0, 2) LIKE 'A%' ESCAPE '!')
1:58	SELECT DISTINCTROW NULL p FROM `order` t2 JOIN events ON DISTINCT (country = FALSE or events.date <= DATE '2024-01-31' && 2.5E-2 IN (events.year, 2.5E-2, t2.`limit`)) PROCEDURE ANALYSE()
1:44	SELECT SUBSTRING(order_id, 10, 2) FROM hr. FROM orders cnt, `order` JOIN shop.employees yr JOIN orders AS cnt ON last_name = TRUE or 1 !> '#nor this' OR '--not a comment' IS NULL, `order` c
1:17	SELECT * FROM . AND AND customers e
1:101	SELECT .customers.city + - key, 1. - F_IDENTITY, 42 + year - 'a\'b' as 'label' FROM json_table_fn(2 AS ) AS p
1:120	SELECT - GROUP_CONCAT(BINARY - concat(), (3.14)) AS d, CAST(0 AS MULTIGEOMETRY) + BIT_XOR(employee_id), {CALL p(1)} as UNION d
1:29	SELECT ALL (SUM(*)) * lower SQL_CACHE () / NULL
1:41	/*!50000 */SELECT _latin1'abc', COUNT(* ON ) - 0x1F * 100 ORDER BY x
1:43	SELECT SQL_CACHE concat_ws(SUBSTRING(NULL @@x , 2, 2)) * +BINARY hire_date, VAR_POP(DISTINCT .5) / order_id
1:182	SELECT distinct SQL_NO_CACHE 'Zürich' & `offset` + INTERVAL '1:30' HOUR + 1., `mode` - BINARY product_id 'label', 0x1F * product_name FROM products t2 INNER JOIN json_table_fn(0) AS
1:130	SELECT EXTRACT(TIMEZONE_HOUR FROM DATE '2024-01-31') + @total, ~ +1e3 * NULL FROM events AS src ORDER BY timestamp DESC, ifnull( SQL_CACHE F_SPID) ASC ORDER BY x
1:46	SELECT product_name + .employees.hire_date % USING +2.5E-2 AS `Total Amount`
1:10	SELECT ( USING credit_limit) cnt;
1:65	/*!50000 */SELECT DISTINCTROW employee_id - COUNT(*) - 1, TRIM((
1:20	SELECT NULL + 3.14 SELECT , ship_city / CASE WHEN 0x1F THEN ship_city END ORDER BY manager_id DESC
1:21	SELECT distinct 1e3 [ , CONVERT(region, VARBINARY(8)) + product_id mod year p, hire_date FOR UPDATE
1:19	SELECT `order`.*, JOIN `offset` / CHAR(2, 10) FROM `order`
1:57	SELECT ALL date_format(), CAST(- - 'Germany' AS DATETIME
1:33	SELECT DISTINCT city ORDER BY . NOT events.date DESC, (NULL) DESC LIMIT 10 OFFSET 5
1:25	SELECT BINARY 0x1F ORDER
1:42	SELECT BINARY `limit` + INTERVAL 2 MONTH,
1:8	SELECT = cnt.* FROM order_items AS cnt
1:10	SELECT * NOT FROM (order_items, json_table_fn(2))
1:20	SELECT ALL EXTRACT SQL_CACHE (SECOND FROM (0xff)) as cnt, products.*, TRIM(2.5E-2) * 2.5E-2 FROM products INNER JOIN gen(2, 0) p
1:120	SELECT CONVERT(lower(city, customer_id), INTEGER) - GROUP_CONCAT(1e3 ORDER BY `offset` SEPARATOR ' | ') "dq", greatest SQL_CACHE (BIT_OR(ALL 0xff), {call proc}) d
1:127	SELECT SQL_SMALL_RESULT customer_id + 'Shipped', (CURRENT_USER) - SUBSTRING('2024-01-31', 10) + STDDEV_POP(DISTINCT .`order`. BY `mode`), (manager_id) & (SELECT DISTINCTROW product_id AS oi) AS src LIMIT 10;
1:35	SELECT salary | TIME '2024-01-31' @@x , upper() + TRIM(~ employee_id) - 10 AS o, credit_limit | - F_TRANCOUNT FROM employees, gen() ORDER BY 1
1:182	SELECT {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} FROM products AS yr, `order` c, order_items o GROUP BY c.`mode`, c.`select` HAVING (yr.units_in_stock !> "double quoted") ORDER NOT BY VAR_POP(ALL 0xff) DESC
1:129	SELECT CAST(now(42) AS NUMERIC(12, 4)) as e FROM `order` e CROSS JOIN gen(10, 0) AS c WHERE value BETWEEN +e.`offset` AND 42 or XOR `group` < ~ BIT_XOR(ALL e.`group`) ORDER BY CONVERT(1., MULTIPOINT) DESC, e.`from` ASC
1:25	SELECT {d '2001-01-31'},
1:99	SELECT product_id ^ datediff(2, unit_price) FROM (orders src, orders) LEFT JOIN hr.products t2 ON WHERE NOT @v := BINARY t2.unit_price WHERE ship_city = true
1:59	SELECT HIGH_PRIORITY STRAIGHT_JOIN MAX(*) AS "dq", ((1e3) FROM ) - - SUBSTRING(+`select`, 10) FROM (shop.events yr, order_items yr) ORDER BY length(2.5E-2) ASC
1:8	SELECT NATURAL 1 & MAX(ALL 'a\'b') MOD :id, date e FROM events
1:10	SELECT ( ! shop.`order`.`select` + INTERVAL 1 MINUTE)
1:116	SELECT 10 - AVG(DISTINCT .5) - hr.orders.status as `Total Amount` FROM shop.split_list() e GROUP BY time LIMIT 0,1 JOIN LOCK IN SHARE MODE # tail
1:22	SELECT DISTINCT text ) MOD timestamp * {d '2024-01-31'} AS 'label', - round() as sub FROM events d WHERE timestamp >= 10 LIMIT 0,1
1:21	SELECT 100 / BINARY ; f_rowcount + CURRENT_TIME ORDER BY 1
1:15	SELECT ((shop.
1:180	SELECT * FROM (events, events) INNER JOIN customers ON 'Zürich' IN (SELECT SQL_CACHE SQL_BUFFER_RESULT 1. FROM archive.employees ORDER BY salary ASC) WHERE +F_SPID >= LEFT(10, 2) @@x and ? NOT IN (2)
1:111	SELECT t2.*, 0x1F - instr(1e3) FROM events t2 WHERE CASE WHEN ~ day THEN 1 END IS NULL or (date) = .products. UNION units_in_stock || TIMESTAMP '2024-01-31' !< day
1:14	SELECT (shop.
1:9	SELECT (
1:17	SELECT `my db`. BY customers.company_name FOR UPDATE
1:73	SELECT 0x1F, GROUP_CONCAT(DISTINCT TRIM(o.order_id) SEPARATOR ' | '), p.
1:51	SELECT distinct +AVG(*) ^ hr.order_items.quantity ON AS oi FOR UPDATE
1:143	SELECT SQL_CACHE HIGH_PRIORITY count * ~ upper() as "dq", c.date FROM archive.events c WHERE concat_ws('y' COLLATE latin1_general_ci, time) < XOR key AND @v := abs() GROUP BY day
1:119	SELECT NULL * - CAST(products.units_in_stock AS NCHAR(5)) AS o, F_IDENTITY DIV `limit` FROM products WHERE @v := N'n' ON OR @v := products.product_id ORDER BY x
1:36	SELECT 0x1F % .orders.ship_city as WHERE src, date + 2 ^ lower(unit_price) LIMIT 0,1
1:17	SELECT NULL - 2 ! , 'it''s' & CHAR(3.14, 1) ^ 2
1:13	/*!50000 */ JOIN SELECT SQL_NO_CACHE SQL_NO_CACHE src.* FROM order_items src GROUP BY discount WITH ROLLUP LIMIT 10 OFFSET 5
1:65	SELECT greatest() - customers.city DIV manager_id + INTERVAL 1 +
1:67	/*!50000 */SELECT product_name + - 10, N'n' + greatest() ORDER BY GROUP cnt
1:163	SELECT '#nor this' FROM order_items c left outer JOIN orders x ON - 0x1F <> c.order_id RIGHT JOIN `order` sub ON ~ sub.`from` BETWEEN 3.14 AND sub.`mode` LIMIT 5 INTERSECT , 10;
1:196	SELECT SQL_CACHE SQL_NO_CACHE salary FROM order_items p FULL JOIN hr.orders AS oi ON unit_price = FALSE OR ~ quantity NOT IN (1, p.product_id, 'Shipped') CROSS JOIN order_items LIMIT 10 OFFSET 5 ) ;
1:18	SELECT customers SELECT .*, :id MOD +10 + 1 as 'label' FROM customers
1:29	SELECT GROUP_CONCAT(DISTINCT
1:127	SELECT STRAIGHT_JOIN SQL_CACHE CAST(quantity AS NATIONAL CHARACTER VARYING(20)), region + `from`, product_name + +`select` AS SQL_CACHE 'label'
1:1	DISTINCT SELECT CURRENT_DATE - 2.5E-2
1:39	SELECT SQL_BIG_RESULT LOCALTIMESTAMP /
1:10	SELECT { IS ?= CALL p(1)}, {CALL p}, {fn LENGTH(s)} FROM t
1:50	SELECT (company_name) - 0 / CURRENT_TIME(), now( IS .products.product_id, EXTRACT(YEAR FROM time)) | LOCALTIMESTAMP() mod (`offset`) as cnt, archive.events.year
1:20	SELECT x IN (1, 2, IS 3), x NOT IN (SELECT id FROM t) FROM t
1:105	SELECT SQL_CACHE HIGH_PRIORITY count * ~ upper() as "dq", c.date FROM archive.events c WHERE concat_ws( GROUP 'y' COLLATE latin1_general_ci, time) < key AND @v := abs() GROUP BY day
1:58	SELECT TRIM(BOTH 'x' FROM NULL) << `limit` - {CALL p(1)} SELECT as t2, o.*, discount - product_id & concat(day, quantity) FROM events o JOIN order_items cnt -- tail
1:121	SELECT SQL_BUFFER_RESULT 0x1F * CURRENT_USER as sub, BIT_XOR(10) << greatest(TIMESTAMP '2024-01-31') - abs(quantity, sub
1:28	SELECT distinct order_date ! FROM orders LEFT OUTER JOIN events ON BINARY events.day NOT IN (+orders.ship_city, '2024-01-31') and year = TRUE OR total_amount <= 42, orders
1:51	SELECT DISTINCTROW 2.5E-2 >> {CALL p(1)} ORDER BY IS cnt
1:1	NATURAL SELECT DISTINCTROW * FROM (SELECT ALL 42 FROM events src ORDER BY ~ key DESC) x WHERE `limit` NOT IN (`from`)
1:39	SELECT DISTINCT * FROM json_table_fn( WHERE )
1:26	SELECT a FROM t LIMIT 5, , 10
1:205	SELECT MIN(*) | md5(year, NULL) FROM json_table_fn(1, 2) WHERE 0x1F NOT BETWEEN `my db`.orders.ship_city AND status or EXTRACT(MONTH FROM F_SPID) NOT LIKE '%ltd%' ESCAPE '|' && BINARY IFNULL(1., 'it''s') ON regexp '^a.*'
1:38	SELECT MIN(*) + +F_ERROR % 0xff FROM USING .customers RIGHT JOIN shop.split_list() AS yr ON - TIME '2024-01-31' NOT LIKE 'A%' ESCAPE '!'
1:64	SELECT MIN(*) as `Total Amount`, - product_name, NULL DIV TRIM TABLE ('Germany') + 2.5E-2 o FROM gen(0) WHERE count !< if(TIME '2024-01-31') && year IN (~ discount)
1:11	SELECT (~ ; order_id) MOD COUNT(*) - TIMESTAMP '2024-01-31', last_name as c, manager_id + INTERVAL 1 WEEK mod 2.5E-2
1:15	SELECT a FROM AS t WHERE a = TRUE AND b = FALSE
1:63	SELECT datediff(VAR_SAMP(DISTINCT .5), BINARY (.events.time)) USING LIMIT 10
1:8	SELECT AND AND F_SPID as x
1:157	SELECT ALL text, TRIM(least(archive.employees.manager_id, unit_price)) % archive.products.category_id | ifnull() as x, `my db`.`order`.`group` - ('Shipped' FROM ) - {?= CALL p(archive.employees.hire_date)} as oi ORDER BY 1
1:46	SELECT (10) + product_id FROM shop.employees NATURAL , order_items AS cnt WHERE salary <> 2;
1:63	SELECT 3.14 as e, '--not a comment', TIMESTAMP '2024-01-31' - GROUP 0 x
1:66	SELECT * FROM events e INNER JOIN events ON events.year NOT LIKE NOT '2024-01-31' || 'Pending' LIKE 'Pending' ESCAPE '!' OR 1. >= day--tail
1:62	SELECT * INTO OUTFILE 'h' FIELDS FROM `order` WHERE NOT TRIM(
1:60	SELECT CASE COUNT(*) WHEN EXTRACT(DAY FROM customers.city) USING THEN 0 WHEN now() THEN 10 END - '2024-01-31' FROM customers FULL JOIN products cnt ON .customers.credit_limit = FALSE
1:34	SELECT DISTINCTROW MIN(*), +CAST BY (.products.product_id AS NUMERIC(12, 4))
1:44	SELECT datediff() - .employees.hire_date ^ UNION order_id, abs(42, TRIM(BOTH FROM day)) - 0x1F + least(value) FROM json_table_fn() o LIMIT 0,1
1:28	SELECT * FROM (order_items,
1:58	SELECT discount + (+0xff), employee_id - last_name + 1e3,
1:50	SELECT CURRENT_DATE(), '%ltd%' * archive.`order`.
1:46	SELECT '--not a comment' + (`order`.`limit`) [ AS "dq" FROM `order` CROSS JOIN shop.split_list() INNER JOIN (archive.products, products) ORDER BY cnt
1:8	SELECT = STRAIGHT_JOIN (100) + quantity + MAX(*) AS yr--tail
1:73	SELECT lower(SUBSTRING(.order_items.unit_price FROM 0), `from`) + 0x1F, AND AND datediff() FROM gen(2) cnt GROUP BY order_date, salary WITH ROLLUP
1:34	SELECT COUNT(DISTINCT x), SUM(ALL
1:48	SELECT DISTINCTROW city AS src, AVG(*) - abs() ON * NULL, 0x1F + now(.employees.manager_id, 'Pending') + .products.product_id
1:135	SELECT ALL yr.value mod value << t2.text e, (F_SPID) + now() as cnt, ({call proc}) >> '2024-01-31' FROM (`order` yr, events t2) GROUP JOIN BY `offset`
1:35	SELECT a mod b, a MOD b, a <=> b, NATURAL a DIV b FROM t
1:52	SELECT * FROM `order` WHERE (SUBSTRING(f_rowcount, XOR 0, 2) LIKE 'A%' ESCAPE '!')
1:30	SELECT distinct date % &p AS FROM d FROM events AS cnt JOIN `order` o JOIN employees p ON F_VERSION IS NOT NULL OR '#nor this' regexp '^a.*' AND 1e3 LIKE '%ltd%' ESCAPE '|'
1:33	SELECT (concat_ws(BINARY F_SPID JOIN )) yr, archive.events.count + product_id + unit_price + INTERVAL 2 HOUR_MICROSECOND
1:12	SELECT ALL , * limit 1
1:213	SELECT _utf8mb4'x' COLLATE utf8mb4_bin / (events.timestamp) AS "dq" FROM employees JOIN json_table_fn() AS p JOIN events ON day NOT BETWEEN '' AND order_date || @v := 'Pending', events d PROCEDURE ANALYSE() ORDER
1:57	SELECT CAST(day AS BLOB) FROM employees AS yr INNER JOIN
1:194	SELECT `from` - if(unit_price, src.`group`) mod TRIM(`group`) cnt, src.* FROM `my db`.`order` JOIN hr.`order` src ON src.`mode` LIKE 'Germany' ESCAPE '!' WHERE 'A%' <=> src.value or (0x1F) NOT LIMIT LIKE 'Pending' ORDER BY x
1:15	SELECT * FROM NOT hr.events oi JOIN orders o GROUP BY oi.key HAVING TIME '2024-01-31' <> ANY (SELECT ALL company_name FROM hr.customers yr, order_items AS e) && BINARY 1e3 NOT IN (SELECT 42);
1:30	SELECT * PROCEDURE ANALYSE() WHERE ORDER BY 2 DESC
1:17	SELECT * FROM f(
1:153	SELECT count % if(+'') + GROUP_CONCAT(src.count SEPARATOR ','), STDDEV(CAST(10 AS LONGBLOB)) FROM ((events AS oi, events AS src), archive.events) WHERE OFFSET NOT +CHAR(NULL, 0) IS NULL ORDER BY cnt
1:38	SELECT p.employee_id c, BINARY (instr
1:48	SELECT country >> last_name MOD AVG(*), ~ TRIM NATURAL (NULL) << hr.order_items.order_id - @`x y`
1:151	/*!50000 */SELECT SQL_BUFFER_RESULT '/* nor this */' d, date_format() FROM json_table_fn(42) JOIN events AS t2 ON count IS NULL WHERE @v := (t2.date) ! LIMIT 10 OFFSET 5
1:190	/* head */ SELECT - company_name, country MOD count + CAST(NULL AS TINYINT(3)), last_name + TRIM(TRAILING ' ' FROM cnt.hire_date) + - 1 FROM employees cnt CROSS JOIN customers sub GROUP BY INTO customer_id LOCK IN SHARE MODE
1:36	SELECT * FROM `order` cnt ORDER BY = `group` LOCK IN SHARE MODE ORDER BY 2 DESC
1:1	= SELECT * LIMIT 10
1:177	SELECT `limit` DIV 0xff, CAST(e.`mode` AS CHARACTER), now((.products.product_name)) mod "double quoted" FROM archive.employees p left outer JOIN `order` e ON `offset` IN (2, e.
1:155	SELECT DISTINCT DATE '2024-01-31' mod if() ^ EXTRACT(HOUR FROM '--not a comment') AS yr, order_id | value >> LOCALTIMESTAMP(), 'a\'b' + units_in_stock as TABLE d LIMIT 0,1
1:153	SELECT DISTINCT units_in_stock mod {CALL p(1)}, +shop.order_items.product_id - ifnull(customer_id) FROM `order` INNER JOIN (gen(0, 10) AS oi, (events c ( , products cnt))#tail
1:118	SELECT distinct SQL_CALC_FOUND_ROWS GROUP_CONCAT('#nor this' ORDER BY total_amount SEPARATOR ',') + concat() ORDER BY
1:193	SELECT discount >> (status) FROM shop.split_list() WHERE @v := (TIME '2024-01-31') AND `offset` BETWEEN ship_city AND units_in_stock or unit_price = FALSE ORDER BY ~ ship_city ASC, .customers XOR .customer_id ASC
1:43	SELECT BINARY hire_date FROM employees AS BY oi WHERE md5() = oi.salary || Bit_And('') <=> BIT_OR(oi.manager_id) ORDER BY BINARY TRIM(0x1F) ASC ORDER BY x
1:19	/* head */ SELECT OFFSET *
1:54	SELECT DISTINCT order_date * {d '2024-01-31'} + date,
1:68	SELECT concat(), CURRENT_USER & units_in_stock, EXTRACT(MONTH FROM NATURAL credit_limit + INTERVAL 2 HOUR_MINUTE) - length(customer_id, count) + day FROM gen() AS c ORDER BY BINARY 10 DESC, 0x1F
1:40	SELECT t2.manager_id FROM employees AS LIMIT t2;
1:91	SELECT CONVERT(salary USING latin1) MOD ~ category_id p, 2.5E-2, {ts '2024-01-31 10:00:00'
1:30	SELECT category_id << instr( XOR ), unit_price DIV TRIM(units_in_stock) c ORDER BY TIME '2024-01-31' DESC, coalesce(F_VERSION) ASC
1:133	SELECT src.* FROM customers src, (shop.`order` t2, shop.split_list() yr) GROUP BY `limit`, `select` WITH ROLLUP HAVING company_name TABLE !< 100 AND 'Pending' LIKE 'A%' ESCAPE '|'
1:10	SELECT * ON FROM gen(0, 0) o LEFT JOIN products e ON '' <> 'it''s' OR +product_id NOT LIKE 'Germany' ORDER BY x
1:91	SELECT NULL >> order_date + customer_id AS x, 42 + EXTRACT(SECOND FROM 42) FROM orders AS SELECT e JOIN shop.split_list(0, 10)
1:124	SELECT 10 mod o.employee_id, salary AS oi FROM gen(1) CROSS JOIN employees AS o ORDER BY (o.salary) DESC PROCEDURE ANALYSE TABLE ()
1:139	SELECT * FROM (customers, orders x) JOIN `order` ON +city LIKE '%ltd%' ESCAPE '|', json_table_fn(1, 2) AS p LEFT JOIN .events oi ON NOT - ! `limit` = year or year <> `offset` GROUP BY customers.city, city ORDER BY 1
1:8	SELECT IS lower(CHAR(events.count, 0)) - (2.5E-2) FROM events
1:27	SELECT DISTINCTROW &p DIV USING time FROM json_table_fn()
1:132	SELECT DISTINCTROW unit_price + `group`, .events.year / MAX(ALL 0xff) * BINARY 'y' COLLATE latin1_general_ci FROM shop.split_list(1
1:19	SELECT SUBSTRING( XOR .events.time, 10, 2) sub, count + 'Germany' cnt ORDER BY - BINARY VAR_POP(DISTINCT 0) DESC
1:65	SELECT F_TOTAL_ERRORS, F_TOTAL_READ, F_TOTAL_WRITE, F_TRANCOUNT,
1:103	SELECT distinct @`x y` | 'a\'b', COUNT(*) MOD SUBSTRING(1e3, 0) MOD +2, 'it''s' + LEFT(2, 0) & MIN(*) DISTINCT c ORDER BY .employees.hire_date, '#nor this' DESC
1:25	SELECT 10 >> `offset` % ! cnt.`from` FROM archive.`order` cnt WHERE left(value, 0) IS NOT NULL || 1. > SUBSTRING(`from`, 0, 2) GROUP BY order_id
1:158	SELECT DISTINCTROW * FROM (gen(1) AS t2, (SELECT F_TRANCOUNT x ORDER BY SUBSTRING(100 FROM 1) ASC, (NULL) ASC) AS x) UNION ALL SELECT events.*, SUBSTRING(10,
1:18	SELECT round() <<
1:1	SQL_CACHE SELECT SQL_CALC_FOUND_ROWS SQL_CACHE (.5), date_format() & (F_IDENTITY), F_SPID FROM `my db`.products AS cnt, gen(10, 10) ORDER BY 2
1:75	SELECT EXTRACT(MINUTE FROM region) / lower(NULL, customer_id) + .products NOT .units_in_stock
1:136	SELECT DISTINCT DATE '2024-01-31' mod if() ^ EXTRACT(HOUR FROM '--not a comment') AS yr, order_id | value >> LOCALTIMESTAMP(), 'a\'b' +
1:1	OVER SELECT {?= CALL p(1)}, {CALL p}, {fn LENGTH(s)} FROM t
1:155	/*! STRAIGHT_JOIN */ SELECT src.*, src.manager_id mod customer_id / RIGHT(yr.`offset`, 0) AS 'label', src.manager_id - `limit` FROM `my db`.`order` yr, . FROM employees src
1:38	SELECT category_id << hr.order_items @@x .product_id
1:148	SELECT HIGH_PRIORITY orders.total_amount e, NULL FROM orders WHERE orders.status LIKE 'Germany' ESCAPE '!' or orders.ship_city NOT BETWEEN 0x1F AND
1:84	SELECT SQL_BUFFER_RESULT TRIM(LEADING ' ' FROM - (`my db`.products.units_in_stock) ! ) AS `Total Amount`, (`limit`) - 3.14 - product_id
1:1	OVER SELECT ('Germany') >> f_rowcount, .5 & datediff() - LEFT(- order_id, 42) FROM gen() AS p GROUP BY customer_id PROCEDURE ANALYSE()
1:32	SELECT a FROM t LIMIT 10 OFFSET
1:93	SELECT SQL_BUFFER_RESULT 'Pending' ^ 'Germany' + products.category_id AS src, {call proc} <<
1:50	SELECT distinct +MAX(*) MOD - text + last_name AS
1:8	SELECT IS 100 / BINARY f_rowcount + CURRENT_TIME ORDER BY 1
1:141	SELECT SQL_SMALL_RESULT ~ count FROM (SELECT text, ifnull() e, .employees.manager_id LIMIT 10) AS yr WHERE 'Shipped' <> @total GROUP BY yr. AND AND day HAVING day !< CURRENT_USER() AND @v := BINARY 2.5E-2
1:16	SELECT CONVERT(
1:204	SELECT distinct F_TRANCOUNT e, TRIM(TRAILING ' ' FROM shop.fn(+`group`, 1)) FROM `order` d WHERE NOT ~ `from` >= EXTRACT(YEAR FROM '/* nor this */') OR MAX(3.14) LIKE '%ltd%' ORDER BY `limit` DESC LIMIT @@x 5, 10
1:40	SELECT cnt.*, 2 FROM orders AS x INNER BY JOIN json_table_fn() src, customers INNER JOIN .employees cnt WHERE LEFT(credit_limit, 1) NOT IN (DATE '2024-01-31')
1:72	SELECT ((`my db`.order_items.discount)) - AVG(*) >> (0xff) FROM orders IS AS c RIGHT JOIN customers ON @v := c.order_id || @v := 'y' COLLATE latin1_general_ci WHERE '2024-01-31' <= customer_id ORDER BY x
1:64	SELECT SQL_CACHE SQL_BIG_RESULT IFNULL(NULL, product_name) + p.
1:30	SELECT a `Quoted Alias`, b AS
1:52	SELECT +DATE '2024-01-31' + BINARY SUM(1) mod MAX( UNION *) c
1:107	SELECT DISTINCT +unit_price % greatest(time, 3.14) + (~ customer_id) d FROM archive.products AS src CROSS INTO JOIN products x WHERE datediff() BETWEEN x.unit_price AND x.product_name
1:75	SELECT ~ ('%ltd%') & oi.last_name - 'Pending', abs(Trim(oi.manager_id, 2) XOR ) FROM orders, employees AS oi
1:69	SELECT orders.*, BINARY order_id, orders.status - _latin1'abc' FROM FROM orders
1:41	SELECT TRIM(TRAILING ' ' FROM cnt.key) ^
1:65	SELECT (NULL) >> least('A%') ORDER BY - EXTRACT(TIMEZONE_MINUTE OFFSET FROM manager_id) DESC#tail
1:122	SELECT `limit` - MIN(*) DIV company_name, 'Shipped' o, shop.products.category_id + last_name - CONVERT(TIME '2024-01-31' DISTINCT , utf8mb4)
1:53	SELECT CASE company_name WHEN ship_city THEN status AS END / salary + MIN(ALL 1e3)
1:137	SELECT ALL `mode`, `order`.`select` & e.employee_id FROM employees e LEFT JOIN `order` ON 'Zürich' LIKE '2024-01-31' ESCAPE '|', events AND AND GROUP BY date, salary LOCK IN SHARE MODE
1:110	SELECT * FROM hr.orders WHERE ~ TIMESTAMP '2024-01-31' NOT BETWEEN "double quoted" AND 42 ORDER BY ship_city XOR DESC, total_amount DESC
1:29	SELECT distinct SUM(*) AS d ( FROM order_items e ORDER BY 0 ASC
1:120	SELECT 100 >> customer_id - orders.total_amount AS c FROM orders ORDER BY GROUP_CONCAT(DISTINCT 0) DESC, orders.status ) DESC LIMIT 0,1
1:94	SELECT order_id ^ 'Zürich' ^ yr.total_amount as oi FROM shop.orders yr GROUP BY total_amount NATURAL , yr.status WITH ROLLUP LIMIT 10 OFFSET 5
1:87	SELECT CAST((NULL) AS TINYTEXT) FROM `my db`.`order` LEFT JOIN `order` AS d ON `mode` INTERSECT !> 2.5E-2 WHERE TIMESTAMP '2024-01-31' NOT regexp '^a.*' OR `select` > +`order`.`select` OR (`from`) >= `mode` LIMIT 10 OFFSET 5
1:8	SELECT [ BINARY 0x1F ORDER BY cnt
1:21	SELECT discount + ( SQL_CACHE archive.customers.credit_limit) LIMIT 0,1
1:65	SELECT * FROM order_items AS o WHERE order_id !< IFNULL(F_ERROR NATURAL )
1:1	SQL_CACHE SELECT `limit`, 'A%' - 'Zürich'
1:15	SELECT @`x y`,
1:8	SELECT OFFSET SQL_CALC_FOUND_ROWS 0x1F - .`order`.`limit` FROM shop.split_list(0) WHERE text = true and text = true ORDER BY shop.fn(CURRENT_USER()) DESC
1:147	SELECT distinct NULL * BINARY round(), BINARY TRIM(text), upper() DIV +LOCALTIMESTAMP() - @`x y` ORDER BY LEFT(archive.employees.manager_id, 10), SELECT (.customers.company_name) ASC
1:164	SELECT ALL CURRENT_TIMESTAMP DIV (shop.customers.country) cnt FROM (SELECT ALL @`x y` AS `Total Amount`, LOCALTIMESTAMP() as o FROM shop.split_list(1) limit 1) AS ! d, (SELECT `group` FROM shop.`order` src LIMIT 5, 10) e
1:61	/*!50000 */SELECT _latin1'abc', COUNT(*) - 0x1F * 100 ORDER ORDER BY x
1:97	SELECT ALL SQL_BUFFER_RESULT SQL_BUFFER_RESULT region << F_IDENTITY, +'/* nor this */' ^ CONVERT
1:124	SELECT +cnt.order_date + LOCALTIMESTAMP(), order_date - unit_price FROM hr.orders AS cnt WHERE cnt.order_date != concat_ws(
1:26	SELECT * FROM products AS
1:31	SELECT f_version, F_ROWCOUNT, AND AND f_cpu_busy FROM t
1:131	SELECT SQL_CACHE product_id FROM gen() WHERE CHAR(order_id, 2) <> LOCALTIMESTAMP || @v := - instr(.5, `group`) || '2024-01-31' <=>
1:52	/*!50000 */SELECT credit_limit * CHAR(credit_limit,
1:29	SELECT * FROM `order` WHERE SQL_CACHE (SUBSTRING(f_rowcount, 0, 2) LIKE 'A%' ESCAPE '!')
1:75	/*!50000 */SELECT N'n' * (0x1F) * TIME '2024-01-31' e, ('--not a comment' ON ) + SUBSTRING(DATE '2024-01-31', 0), 1e3 << MAX(*) FROM customers e PROCEDURE ANALYSE(10)
1:43	SELECT * FROM t WHERE a = 'it''s' AND b = WHERE 'a\'b' AND c = "dq"
1:184	SELECT HIGH_PRIORITY COUNT(*) FROM order_items WHERE 0x1F NOT IN ('#nor this', ~ TIMESTAMP '2024-01-31', _utf8mb4'x' COLLATE utf8mb4_bin) and employee_id REGEXP '^a.*' AND unit_price WHERE < (manager_id)
1:61	SELECT SQL_CALC_FOUND_ROWS SQL_CACHE (.5), date_format() & (
1:75	SELECT a INTO OUTFILE 'f.txt' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED
1:25	SELECT distinct ~ MAX(* INTERSECT ) AS d, - :id as x FROM employees yr WHERE employee_id IN (N'n') AND (manager_id) >= yr.last_name
1:58	SELECT DISTINCTROW salary + INTERVAL '1:30' DAY_MINUTE - DISTINCT AVG(*) as src, product_id as o ORDER BY company_name, .products.unit_price ASC LIMIT 10 OFFSET 5
1:112	SELECT HIGH_PRIORITY date + TRIM(LEADING 'x' FROM t2.key), {CALL p(1)}, (key) AS `Total Amount` FROM events AS DISTINCT t2 WHERE t2.timestamp <> 1. && 1. IN (CURRENT_DATE) OR @v := _latin1'abc' LIMIT 10
1:60	SELECT - hire_date, t2.last_name DIV NULL | ifnull(100) AS BY yr FROM shop.split_list(10, 1) src LEFT JOIN employees t2 ON +CURRENT_DATE() IS NOT NULL && hire_date NOT regexp '^a.*' ORDER BY 1
1:15	SELECT * FROM FROM ((SELECT 1))
1:32	SELECT (TIMESTAMP '2024-01-31' @@x ) + TRIM(LEADING 'x' FROM 1) % 42, TRIM(EXTRACT(TIMEZONE_MINUTE FROM manager_id)) MOD '2024-01-31' + (product_id)
1:171	/*!50000 */SELECT SQL_BUFFER_RESULT +GROUP_CONCAT(DISTINCT 'A%' ORDER BY orders.ship_city DESC) + credit_limit as `Total Amount` FROM orders LEFT JOIN customers ON @v := SELECT ship_city GROUP BY company_name
1:43	SELECT BINARY SUBSTRING(TRIM(order_id), 0 GROUP , 2) - (- orders.customer_id) p FROM orders GROUP BY customer_id
1:12	/* head */ SQL_CACHE SELECT *
1:71	SELECT * FROM orders x WHERE NOT (1.) <= total_amount or product_name BY = TRUE AND CURRENT_TIMESTAMP() BETWEEN credit_limit AND order_date ORDER BY x
1:31	SELECT Trim(BINARY CHAR(.5, 0)
1:59	SELECT `group` + length('a\'b') + COUNT(*) FROM events AS BY src CROSS JOIN shop.split_list(2) AS e RIGHT JOIN hr.`order` ON 1. = unit_price and 'y' COLLATE latin1_general_ci <= CURRENT_USER
1:45	SELECT d = DATE '2001-01-31', TIME '10:00', IS TIMESTAMP '2001-01-31 10:00:00' FROM t
1:43	SELECT CAST(SUBSTRING(`group` FROM 0 FOR 3
1:21	SELECT LEFT(CAST(d. BY year AS NVARCHAR(20)), 1) % product_id as `Total Amount`, (units_in_stock) - AVG(*) + NULL FROM ((order_items AS sub, events AS d), shop.split_list(1, 1)) ORDER BY 1
1:103	SELECT DISTINCT CAST(DATE '2024-01-31' AS SMALLINT) - quantity + INTERVAL 1 + 1 DAY_MINUTE, ('a\'b') -
1:170	SELECT ~ {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} DIV {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} / d.salary, d.hire_date, (salary) as c FROM `my db`.employees d IS ORDER BY {fn LENGTH(d.last_name)} DESC, NULL ASC
1:42	SELECT SUBSTRING(yr.order_date, 10, 2) / SQL_CACHE ship_city << length('#nor this'), TIME '2024-01-31' - EXTRACT(HOUR FROM yr.ship_city) FROM orders yr
1:56	SELECT {fn LENGTH(cnt.product_id)} FROM (products cnt, UNION (`order` AS cnt, order_items)) WHERE order_items.quantity = FALSE and 1 IS NULL OR (order_items.unit_price) NOT IN (`group`, order_id, order_id)
1:100	SELECT 2, hr.employees.manager_id DIV DATE '2024-01-31' e FROM order_items LEFT JOIN shop.`order` d
1:1	@@x SELECT SQL_BIG_RESULT text - date FROM events ORDER BY cnt
1:65	SELECT TRIM(coalesce(0)) + shop.`order`.`select` mod .employees.
1:73	SELECT ((.orders.status)) ^ {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'
1:158	SELECT CAST(CASE WHEN product_id THEN 1 END AS NUMERIC(12, 4)) as `Total Amount`, (SELECT ALL '%ltd%') - +'2024-01-31', hr.employees.employee_id % hire_date ON e FROM order_items limit 1
1:46	SELECT &p - _latin1'abc', `group` MOD count %
1:19	SELECT product_id [ | product_name, discount as oi
1:106	SELECT SQL_SMALL_RESULT STRAIGHT_JOIN * ORDER BY lpad(shop.events.time, .5) DESC, total_amount DESC ORDER
1:19	SELECT t2.*, 3.14 ! + ~ order_id + INTERVAL 2 SECOND_MICROSECOND AS "dq" FROM order_items t2
1:8	SELECT AS 2 FROM `order`
1:20	SELECT MIN(DISTINCT
1:16	SELECT count ^ NATURAL shop.fn() AS src, TRIM(TRIM(TRAILING ' ' FROM `mode`)) & (product_name) << NULL AS `Total Amount` LOCK IN SHARE MODE ORDER BY 2 DESC--tail
1:33	SELECT BIT_OR(ALL md5(`mode`, 2 TABLE )) - employee_id, 'a\'b' DIV (hire_date), concat_ws() + 100 * unit_price
1:41	SELECT distinct '' sub ORDER BY CONVERT(
1:49	SELECT DISTINCTROW employees.*, Trim(concat_ws()
1:98	SELECT :`first name` + ('Zürich') mod CASE t2.city WHEN 'Shipped' THEN CURRENT_TIMESTAMP() END o XOR FROM customers t2 LIMIT 5, 10
1:104	SELECT (DATE '2024-01-31'), &p as o FROM (orders, hr.customers AS x) WHERE NOT MIN(ALL CURRENT_USER()) NATURAL IN (x.region, credit_limit, orders.total_amount) GROUP BY hire_date LIMIT 0,1
1:73	SELECT SQL_BUFFER_RESULT SQL_BIG_RESULT x.* FROM events AS x GROUP BY x.
1:96	SELECT LEFT(orders.order_date + INTERVAL 1 + 1 MINUTE, 0) % LOCALTIME() + 10 FROM orders WHERE WHERE 0 <= ALL (SELECT product_name) GROUP BY orders.order_id, category_id
1:1	NATURAL SELECT ALL SQL_CACHE SQL_SMALL_RESULT order_date 'label', `my db`.order_items.quantity + time AS d, EXTRACT(MONTH FROM ship_city) / 100 >> (~ 1.) sub
1:29	SELECT SQL_CALC_FOUND_ROWS ~
1:82	SELECT * FROM `my db`.order_items sub WHERE GROUP_CONCAT(sub.discount, BINARY sub
1:25	SELECT * FROM (employees
1:150	SELECT .5 >> .employees.salary + quantity, (CAST(t2.unit_price AS MEDIUMBLOB)), t2.quantity << order_items.discount src FROM (archive.order_items AS SELECT t2, (order_items, employees AS sub))
1:20	SELECT a | b & c, -
1:56	SELECT ~ F_ERROR + (NULL) cnt FROM employees, gen(10, 0
1:1	ON SELECT '/* nor this */' d
1:23	SELECT F_CONNECTIONS, AND AND F_CPU_BUSY, F_CURSOR_ROWS, F_DATEFIRST, F_DBTS, F_ERROR, F_FETCH_STATUS, F_IDENTITY, F_IDLE, F_IO_BUSY, F_LANGID
1:28	SELECT * FROM `order` WHERE
1:85	SELECT count - NULL as sub, src.* FROM (SELECT CURRENT_TIMESTAMP() LIMIT 10 OFFSET 5
1:17	SELECT ALL ((10)
1:92	SELECT CASE COUNT(*) WHEN EXTRACT(DAY FROM customers.city) THEN 0 WHEN now() THEN 10 END - JOIN '2024-01-31' FROM customers FULL JOIN products cnt ON .customers.credit_limit = FALSE
1:34	SELECT TRIM(salary) / (product_id
1:48	SELECT DISTINCT `my db`.events.day - '%ltd%' ^ ; RIGHT(~ last_name, 10) src, 100 mod (.`order`.`offset`) as e limit 1
1:113	/*!50000 */SELECT '' FROM `order` c WHERE (`group` <=> 3.14 or CURRENT_TIMESTAMP() IS NULL && c.`group` = FALSE OVER )
1:146	SELECT ALL {fn LENGTH(shop.events.time)} + hire_date ^ GROUP_CONCAT(.order_items.quantity, salary ORDER BY product_id DESC) AS d, unit_price + { WHERE ?= CALL p(hr.`order`.`group`)} mod 1 ORDER BY customer_id DESC
1:10	SELECT * OFFSET FROM employees AS e ORDER BY x
1:159	SELECT SQL_CALC_FOUND_ROWS md5(units_in_stock, date_format(last_name)) * Trim(DATE '2024-01-31', 1), Trim(@v, 1), CONVERT((salary), BINARY(16)) - 1e3 AS "dq" XOR LIMIT 10 OFFSET 5
1:16	SELECT x IN (1,
1:37	SELECT DISTINCT products.*, now(left
1:43	SELECT * PROCEDURE ANALYSE(10, 2000) ORDER
1:63	SELECT oi.*, TRIM(city) FROM (`order` AS oi, gen() src) JOIN .
1:23	SELECT BIT_OR(ALL md5 LIMIT (`mode`, 2)) - employee_id, 'a\'b' DIV (hire_date), concat_ws() + 100 * unit_price
1:101	SELECT distinct @`x y` | 'a\'b', COUNT(*) MOD SUBSTRING(1e3, 0) MOD +2, 'it''s' + LEFT(2, 0) & MIN( = *) c ORDER BY .employees.hire_date, '#nor this' DESC
1:1	@@x SELECT *
1:42	SELECT unit_price DIV 0x1F, EXTRACT(HOUR IS FROM LEFT(product_id, 0)) + category_id % +1, product_id << products.category_id o FROM .products WHERE product_id RLIKE '^a.*' limit 1 ORDER BY cnt
1:22	SELECT NULL & BINARY = :id LIMIT 5, 10
1:24	SELECT * FROM `my db`. IS order_items sub WHERE GROUP_CONCAT(sub.discount, BINARY sub.unit_price ORDER BY salary ASC) NOT IN (NULL, 'Zürich', 'Shipped') or sub.unit_price NOT IN (+1e3, - unit_price)
1:164	SELECT 0 << units_in_stock as oi FROM order_items d INNER JOIN (SELECT (total_amount) AS e, t2.* FROM shop.orders t2 WHERE - 1. NOT BETWEEN N'n' AND t2.customer_id
1:67	SELECT ~ nullif() - 'a\'b', left(date_format(.orders.order_id, 0) INTERSECT , 1) + `limit` mod last_name c, unit_price PROCEDURE ANALYSE()
1:68	SELECT CONVERT(F_TRANCOUNT USING utf8) FROM employees AS cnt ORDER ; BY length('Shipped') DESC
1:63	SELECT DISTINCTROW salary + INTERVAL '1:30' DAY_MINUTE - AVG( TABLE *) as src, product_id as o ORDER BY company_name, .products.unit_price ASC LIMIT 10 OFFSET 5
1:18	SELECT salary AS IS sub, 0xff FOR UPDATE
1:14	SELECT 0xff, NATURAL 1. >> count - @v INTO OUTFILE 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY '>' TERMINATED BY '\n' FROM events, orders
1:71	SELECT DISTINCTROW SQL_SMALL_RESULT SQL_NO_CACHE ?, NULL, .employees. , manager_id mod 2.5E-2 mod coalesce(order_id, '--not a comment') ORDER BY cnt
1:40	SELECT CURRENT_TIMESTAMP() % MIN(*) - -
1:191	SELECT DISTINCTROW NULL & (TIME '2024-01-31') t2 FROM shop.split_list(10) AS o WHERE {d '2024-01-31'} NOT BETWEEN key AND .5 OR (credit_limit) <=> (LOCALTIME) && SUBSTRING('Pending' FROM 10 OFFSET ) NOT IN (NULL, city, NULL)
1:40	SELECT GROUP_CONCAT(SUBSTRING(count, 10
1:19	SELECT .customers TABLE .city + - key, 1. - F_IDENTITY, 42 + year - 'a\'b' as 'label' FROM json_table_fn(2) AS p
1:59	SELECT F_VERSION DIV GROUP_CONCAT(NULL ORDER BY hire_date EXCEPT ASC) AS "dq", '--not a comment' - - last_name - datediff() as o FROM hr.employees d LIMIT 10 OFFSET 5
1:47	/*!50000 */SELECT products.*, products.* FROM DISTINCT (hr.products, json_table_fn(10, 42)) WHERE @v := 1e3 GROUP BY product_id, products.product_id FOR UPDATE
1:77	SELECT :id + - city - EXTRACT(HOUR FROM d.region) as sub, region % city - ~ ; {fn LENGTH(d.country)}, 2.5E-2 FROM (SELECT ALL shop.events.key, md5('Shipped', customer_id), @`x y` sub LIMIT 10 OFFSET 5) d LIMIT 5, 10
1:98	SELECT * FROM archive.events AS src JOIN archive.products ON 'Germany' <> F_IDENTITY AND 3.14 IN DISTINCT (product_id, year) LIMIT 5, 10
1:141	SELECT SQL_BIG_RESULT (now(f_rowcount, order_id)) FROM (order_items AS sub, hr.products) GROUP BY product_name WITH ROLLUP PROCEDURE ANALYSE
1:111	SELECT GROUP_CONCAT(DISTINCT (100)) - +BINARY 1, - (CONVERT(discount USING utf8)) FROM json_table_fn(1) CROSS AS JOIN (order_items AS p, orders o) WHERE @v := status OR o.total_amount = TRUE or (country) < - - unit_price
1:117	SELECT discount - TRIM(x.discount) FROM events LEFT JOIN order_items x ON F_SPID > '2024-01-31' LEFT JOIN hr.orders INTO AS o ON @v := BINARY count || .5 < '' ORDER BY 2 DESC;
1:60	SELECT GROUP_CONCAT(DISTINCT `group`, (CURRENT_TIMESTAMP() UNION ) SEPARATOR ' | ') - :id FROM orders p JOIN events p ORDER BY sum('2024-01-31');
1:129	SELECT oi.order_id & unit_price yr FROM products c, customers AS sub JOIN order_items AS oi ON F_SPID > 10 LEFT JOIN gen() yr ON
1:50	SELECT DISTINCTROW timestamp + '/* nor this */', DISTINCT 2 | value yr
1:1	OFFSET SELECT DISTINCTROW HIGH_PRIORITY * FROM events AS cnt LIMIT 10 OFFSET 5
1:53	/*!50000 */SELECT DISTINCTROW manager_id + SUBSTRING
1:17	SELECT 1 % 0xff [ + yr.city oi FROM (SELECT .order_items.discount, (unit_price) as yr LIMIT 10 OFFSET 5) AS yr
1:64	SELECT DISTINCTROW employees.hire_date DIV hire_date | ~ SUM(* @@x ) 'label' FROM .employees GROUP BY manager_id LOCK IN SHARE MODE
1:156	SELECT c.*, ?1 << 42 FROM order_items c FULL JOIN employees ON units_in_stock = FALSE && 0xff <= last_name WHERE BINARY +:id <= hire_date AND COUNT(*) NOT ( BETWEEN 2 AND 0 ORDER BY cnt
1:28	SELECT ALL * INTO DUMPFILE SQL_CACHE '/tmp/out.bin' FROM `order` t2
1:149	SELECT SQL_BUFFER_RESULT SQL_BIG_RESULT `from` - +hr.`order`.`offset` "dq", CHAR(- EXTRACT(MINUTE FROM order_id), 42) d, customer_id - (_utf8mb4'x' ! COLLATE utf8mb4_bin) FROM json_table_fn(0) AS sub LOCK IN SHARE MODE
1:131	/*!50000 */SELECT distinct last_name, `mode` - e.manager_id + if(2) AS "dq" FROM customers src, orders yr, employees AS e ORDER BY
1:105	SELECT * FROM (employees cnt, `order` p), orders WHERE customer_id !< 2.5E-2 PROCEDURE ANALYSE(10) ORDER
1:25	SELECT distinct * ORDER FROM BY x
1:93	SELECT ALL ~ TRIM(TRAILING FROM CONVERT(BINARY 2 USING latin1)) - TRIM(LEADING FROM region) XOR + credit_limit AS oi FROM customers AS p -- tail
1:32	SELECT c.product_id + INTERVAL XOR 2 QUARTER DIV EXTRACT(TIMEZONE_HOUR FROM category_id) DIV c.category_id + INTERVAL 1 DAY_MICROSECOND as cnt, left(product_id, 42) as c FROM products c
1:14	SELECT CAST(x
1:55	SELECT greatest(BINARY unit_price) FROM order_items e = WHERE (order_id) > order_id
1:22	SELECT * FROM events [ GROUP BY year, events.key HAVING events.text = true ORDER BY f_rowcount ASC
1:36	SELECT - .orders.total_amount FROM BY customers GROUP BY product_name, customers.country HAVING customers.credit_limit LIKE 'A%' ESCAPE '!' or city NOT LIKE 'Shipped' ESCAPE '|' LIMIT 5, 10 FOR UPDATE
1:74	SELECT (day) - (2) + +`mode`, events.*, discount >> ~ round() FROM shop. USING events
1:42	SELECT hire_date - ~ &p - CASE WHEN +3.14
1:152	SELECT order_date - BINARY country - order_date, DATE '2024-01-31' + 1. AS sub, text + INTERVAL '1:30' MICROSECOND DIV :`first name` AS c FROM (events WHERE AS o, employees), orders d LIMIT 5, 10
1:18	SELECT * FROM (( BY SELECT 1))
1:78	SELECT distinct count + product_id, country + +TRIM(CURRENT_TIME()) ORDER BY JOIN GROUP_CONCAT(DISTINCT TIMESTAMP '2024-01-31', quantity), 'y' COLLATE latin1_general_ci DESC limit 1
1:65	SELECT SUBSTRING(s FROM 2 FOR 3), SUBSTRING(s, 2, 3), SUBSTRING , (s, 2) FROM t
1:28	SELECT (lpad()) AS c, if() @@x - sub.customer_id - EXTRACT(DAY FROM unit_price), sub.total_amount + INTERVAL 1 + 1 YEAR + Bit_And(order_id) AS cnt FROM orders AS sub LIMIT 5, 10
1:30	SELECT STDDEV_SAMP(DISTINCT (
1:49	SELECT DISTINCT SUBSTRING(ifnull(2.5E-2, region FROM ), 0) | 'a\'b'
1:14	SELECT md5((N
1:32	SELECT SQL_CALC_FOUND_ROWS md5(
1:64	/*!50000 */SELECT product_name + - 10, N'n' + greatest() ORDER ON BY cnt
1:62	SELECT DISTINCTROW * FROM shop.split_list(0, 2) p WHERE @v :=
1:49	SELECT .`order`.`mode` % city + +.events.text p EXCEPT , CHAR(units_in_stock, 1) MOD discount | CASE WHEN '' THEN N'n' ELSE text END
1:148	SELECT ALL 'Pending' MOD (BINARY TIME '2024-01-31'), '%ltd%' - instr('Zürich', - region) + @total as t2 FROM customers ORDER BY TRIM(company_name) SELECT ASC
1:70	SELECT * FROM `my db`.order_items sub WHERE GROUP_CONCAT(sub.discount
1:64	SELECT DISTINCTROW * FROM (SELECT ALL 42 FROM events src ORDER ON BY ~ key DESC) x WHERE `limit` NOT IN (`from`)
1:24	SELECT * FROM a JOIN b SQL_CACHE JOIN c ON x
1:21	SELECT order_id + - LIMIT year + instr(country) "dq" FROM (json_table_fn(42, 1), shop.order_items x), employees LEFT JOIN events p ON employee_id != p.timestamp
1:67	SELECT * FROM (employees o, (`my db`.orders cnt, `my db`.orders e UNION )) INNER JOIN shop.customers
1:69	SELECT distinct * FROM hr.order_items WHERE CHAR(BINARY 'A%', 2) NOT
1:1	HAVING SELECT f_version, F_ROWCOUNT, f_cpu_busy FROM t
1:24	SELECT distinct @total,
1:53	SELECT distinct ~ .products.category_id % `offset` +
1:165	SELECT DISTINCT CAST(employee_id AS NATIONAL CHAR(3)) - BINARY EXTRACT(HOUR FROM last_name), COUNT(DISTINCT `my db`.order_items.product_id) + (employees.hire_date),
1:25	SELECT TRIM(coalesce(0) JOIN ) + shop.`order`.`select` mod .employees.last_name
1:57	SELECT NULL c, (1.) << EXTRACT(TIMEZONE_HOUR FROM count ; ) FROM customers x, customers AS p WHERE LEFT(company_name, 10) LIKE 'Germany' AND SUM(*) LIKE 'A%' ORDER BY p.city DESC, region DESC
1:167	SELECT DISTINCT +unit_price % greatest(time, 3.14) + (~ customer_id) d FROM archive.products AS src CROSS JOIN products x WHERE datediff() BETWEEN x.unit_price AND x ! .product_name
1:48	SELECT (unit_price) + {CALL p(1)} >> time AS x ! , `select` DIV NULL, value ORDER BY order_id DESC
1:57	SELECT ?1 FROM events WHERE (events.count <= date OR ?1 ORDER BETWEEN events.year AND '') ORDER BY (count), length() ASC limit 1
1:80	SELECT DISTINCTROW `select` + INTERVAL 1 DAY_HOUR >> ifnull() AS src, archive. ( products.units_in_stock, shop.orders.customer_id % (CURRENT_DATE) o
1:80	SELECT oi.*, lpad() / c.order_date, oi.* FROM (shop.employees AS oi, orders AS SELECT c) INNER JOIN products x RIGHT JOIN .products ON (product_name !> year) GROUP BY employee_id, employee_id
1:1	DISTINCT SELECT CURRENT_DATE() >> (oi.`from`) + `select` src, 'it''s' - value c FROM `order` oi GROUP BY `offset` LIMIT 0,1 # tail
1:45	SELECT STRAIGHT_JOIN (100) + quantity + MAX(
1:38	SELECT DISTINCTROW DATE '2024-01-31' [ , f_rowcount MOD F_SPID - NULL
1:40	SELECT a FROM t WHERE a = TRUE AND b = AND AND FALSE
1:92	SELECT timestamp + INTERVAL 2 MINUTE + (- 1.) - - discount yr FROM hr.events yr RIGHT JOIN , .order_items AS cnt ON BINARY year IN (f_rowcount, TIME '2024-01-31', NULL) || 2.5E-2 <= 'it''s' AND @v := _latin1'abc'
1:1	= SELECT cnt.* FROM order_items AS cnt
1:53	SELECT CONVERT(lower('y' COLLATE latin1_general_ci, DISTINCT 'Shipped'), CHAR), ~ `limit` + EXTRACT(DAY FROM `from`) ^ 42 FROM archive.`order` ORDER BY STD(_latin1'abc') DESC, CURRENT_USER DESC limit 1
1:19	SELECT 0x1F, 0xff ON , 1e3, .5, 1., 2.5E-2 FROM t
1:164	(SELECT DISTINCTROW '%ltd%' as o) UNION (SELECT SQL_BIG_RESULT SQL_NO_CACHE shop.orders.total_amount mod (total_amount) - ship_city, manager_id + 0 * ~ country AS NATURAL "dq", 0x1F)
1:107	SELECT SQL_CACHE SQL_CACHE +_utf8mb4'x' COLLATE utf8mb4_bin + LOCALTIMESTAMP() & CAST(0x1F AS DECIMAL(10, OFFSET 2)) ORDER BY cnt
1:33	SELECT a FROM t ORDER BY a LIMIT
1:41	SELECT DISTINCTROW product_name DIV TRIM
1:26	SELECT a FROM t ORDER BY OFFSET a LIMIT 1 PROCEDURE ANALYSE(10, 2000) FOR UPDATE
1:88	SELECT 2.5E-2 + +.5 MOD STDDEV(ALL NULL), IFNULL(CAST(manager_id AS BIT(1)), concat_ws INTO (.5)) - NULL - .`order`.`offset` # tail
1:21	SELECT (length(0x1F OFFSET )) | BINARY datediff(oi.quantity, LOCALTIMESTAMP) - @total AS `Total Amount` FROM archive.order_items oi WHERE ~ order_id LIKE '%ltd%' ORDER BY cnt
1:56	SELECT status FROM events RIGHT OUTER JOIN orders ON ( USING NULL < 1.) ORDER BY 100
1:22	/*! STRAIGHT_JOIN */ ! SELECT distinct order_items.* FROM order_items
1:132	SELECT DISTINCT units_in_stock mod {CALL p(1)}, +shop.order_items.product_id - ifnull(customer_id) FROM `order` INNER JOIN (gen(0, ORDER 10) AS oi, (events c, products cnt))#tail
1:38	SELECT length() + 2.5E-2 AS t2, MAX( JOIN *), - (x.last_name) % BINARY 'a\'b' FROM `my db`.employees x PROCEDURE ANALYSE()
1:28	SELECT DISTINCT `limit` as UNION "dq" FROM employees src INNER JOIN (`order`, `order`)
1:103	SELECT ALL key + INTERVAL 1 + 1 SECOND_MICROSECOND - 0x1F x, cnt.* FROM events cnt WHERE @v := md5(cnt
1:15	SELECT BIT_OR [ (ALL md5(`mode`, 2)) - employee_id, 'a\'b' DIV (hire_date), concat_ws() + 100 * unit_price
1:31	SELECT 'A%' MOD SUBSTRING(text
1:148	SELECT src.*, timestamp % timestamp AS d FROM events src WHERE SUBSTRING(src.key FROM 1 FOR 3) REGEXP '^a.*' || 'y' COLLATE latin1_general_ci LIKE UNION '2024-01-31' ESCAPE '|' GROUP BY count ORDER BY 2 DESC
1:110	SELECT (product_name), {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} - SUBSTRING(BINARY "double quoted", 1, 2
1:61	SELECT ALL customer_id * .5 % F_IDENTITY, BINARY (abs(`from`
1:90	SELECT BINARY CONVERT(TIME '2024-01-31' USING utf8), key FROM events WHERE (~ lower() !< LIMIT CONVERT(0x1F, NCHAR(5)));
1:53	SELECT distinct src.* FROM archive.`order` src JOIN BY hr.order_items p JOIN orders ON - p.order_id = `select` LEFT OUTER JOIN orders p ON DATE '2024-01-31' = f_rowcount
1:15	SELECT city - LIMIT 'y' COLLATE latin1_general_ci "dq" FROM customers JOIN orders
1:14	SELECT src.*,
1:71	SELECT distinct @`x y` | 'a\'b', COUNT(*) MOD SUBSTRING(1e3, 0) MOD + [ 2, 'it''s' + LEFT(2, 0) & MIN(*) c ORDER BY .employees.hire_date, '#nor this' DESC
1:70	SELECT distinct SQL_BIG_RESULT * FROM shop.orders x WHERE (f_rowcount
1:77	SELECT ALL customer_id * .5 % F_IDENTITY, BINARY (abs(`from`)) - `group` as SQL_CACHE "dq" FOR UPDATE
1:37	SELECT SQL_CACHE * FROM employees AS
1:188	SELECT ((shop.orders.ship_city)) | NULL >> CASE discount WHEN .products.product_name THEN 3.14 ELSE '/* nor this */' END ORDER BY CONVERT(.customers.city, TIME) ASC, country DESC LIMIT 0,
1:81	SELECT SQL_NO_CACHE SQL_CACHE quantity, t2.product_id p FROM (order_items t2, ( [ archive.employees AS cnt, orders t2)) ORDER BY 3.14 DESC
1:1	OFFSET SELECT STRAIGHT_JOIN 10 - region, .5 mod CHAR(LOCALTIME, 1) 'label', TRIM(`from`) limit 1
1:30	SELECT DISTINCTROW 2.5E-2 >> NOT {CALL p(1)} ORDER BY cnt
1:37	SELECT EXTRACT(HOUR FROM 42) << MIN(
1:42	SELECT distinct BIT_XOR(Trim(+salary, 42)
1:13	SELECT TRIM , (salary) / (product_id) - salary FROM employees x
1:137	SELECT CAST(now(42) AS NUMERIC(12, 4)) as e FROM `order` e CROSS JOIN gen(10, 0) AS c WHERE value BETWEEN +e.`offset` AND 42 or `group` DISTINCT < ~ BIT_XOR(ALL e.`group`) ORDER BY CONVERT(1., MULTIPOINT) DESC, e.`from` ASC
1:28	SELECT DISTINCT * ORDER BY GROUP (F_VERSION) ASC
1:19	SELECT product_id SQL_CACHE | product_name, discount as oi
1:68	SELECT order_id + - year + instr(country) "dq" FROM (json_table_fn(
1:60	SELECT MIN(*) + +F_ERROR % 0xff FROM .customers RIGHT JOIN JOIN shop.split_list() AS yr ON - TIME '2024-01-31' NOT LIKE 'A%' ESCAPE '!'
1:1	BY SELECT * FROM employees
1:41	SELECT /*!50000 STRAIGHT_JOIN */ a FROM [ t # trailing comment
1:95	SELECT CAST(CASE WHEN product_id THEN 1 END AS NUMERIC(12, 4)) as `Total Amount`, (SELECT ALL XOR '%ltd%') - +'2024-01-31', hr.employees.employee_id % hire_date e FROM order_items limit 1
1:51	SELECT CONVERT(x, CHAR(10)), CONVERT(x USING utf8 OVER ) FROM t
1:23	SELECT DISTINCT key - WHERE now(+~ unit_price, oi.timestamp), oi.year >> 42 FROM gen(10, 42), events oi WHERE (oi.date) BETWEEN NULL AND 1. or CONVERT(.5 USING utf8) > oi.day GROUP BY oi.text, day ORDER BY oi.text
1:72	SELECT DISTINCTROW * FROM archive.customers GROUP BY customers.region, HAVING country ORDER BY TRIM(_latin1'abc') ASC, customer_id DESC
1:1	ON SELECT DISTINCT * FROM `my db`.events x JOIN order_items d GROUP BY quantity HAVING order_id = TRUE and x.date NOT LIKE 'A%' || 2 !> text
1:61	SELECT distinct SQL_CALC_FOUND_ROWS SQL_CACHE 1 + nullif(yr XOR .country, customer_id) AS `Total Amount` FROM (customers yr, order_items AS cnt)
1:34	SELECT TRIM(coalesce(0)) + shop. [ `order`.`select` mod .employees.last_name
1:110	SELECT distinct order_date FROM orders LEFT OUTER JOIN events ON BINARY events.day NOT IN (+orders.ship_city,
1:34	SELECT '2024-01-31' + .products. BY product_name FOR UPDATE
1:10	SELECT { WHERE fn LENGTH(last_name)} ORDER BY product_id, (0x1F) limit 1
1:70	SELECT HIGH_PRIORITY SQL_BIG_RESULT `select` + INTERVAL 2 WEEK AS t2 AS ORDER BY 2 DESC
1:56	SELECT order_id + INTERVAL 2 MONTH / SUM(*) | upper(2, SELECT discount), MIN(*) FROM archive.order_items
1:15	SELECT BINARY BY (0) as o, total_amount MOD datediff(ship_city) FROM orders x LIMIT 10 OFFSET 5
1:149	SELECT HIGH_PRIORITY SQL_CALC_FOUND_ROWS discount - events.timestamp + MIN(*) FROM events WHERE NULL REGEXP '^a.*' GROUP BY day HAVING events.count SQL_CACHE NOT RLIKE '^a.*' OR @v := '%ltd%' LIMIT 10 FOR UPDATE#tail
1:77	SELECT * FROM `my db`.`order` t2 INNER JOIN hr.`order` AS sub ON (@v := sub.
1:20	SELECT ALL ((10)) -
1:37	SELECT distinct src.* FROM archive. INTO `order` src JOIN hr.order_items p JOIN orders ON - p.order_id = `select` LEFT OUTER JOIN orders p ON DATE '2024-01-31' = f_rowcount
1:15	SELECT * FROM [ (SELECT 10, customers.credit_limit AS e, Trim(0xff, 10) FROM customers) sub limit 1
1:61	SELECT SQL_CACHE SQL_CACHE date + 2.5E-2 + left(1., 1), d.* TABLE FROM `my db`.orders left outer JOIN events d ON d.day = FALSE and orders.order_date NOT LIKE '2024-01-31' ESCAPE '!' or orders.status = true GROUP BY d.text
1:10	SELECT * USING FROM employees sub WHERE @v := NULL
1:134	/*! STRAIGHT_JOIN */ SELECT ALL order_date MOD NULL, CURRENT_USER - greatest() AS d, @v FROM orders JOIN customers JOIN employees ON LIMIT 1 LIKE 'A%' and hire_date <=> 'y' COLLATE latin1_general_ci
1:34	SELECT 1. & SUM(*), product_id - [ 0x1F ^ 'Germany' AS e, MAX(*) - (DATE '2024-01-31') * - EXTRACT(DAY FROM '--not a comment') LIMIT 10 OFFSET 5
1:139	SELECT SQL_BUFFER_RESULT SQL_CALC_FOUND_ROWS count, .order_items.quantity % hr.events.timestamp + 10, +greatest(BINARY (1e3)) AS yr ORDER ( BY x
1:34	SELECT DISTINCT Trim((LOCALTIME) OFFSET , 10) + BIT_XOR(ALL orders.total_amount) + NULL `Total Amount` FROM (orders, .customers oi) ORDER BY - ~ concat_ws(0) DESC
1:81	/*!50000 */SELECT {?= CALL p(customer_id)}, (@v) - round(country, _latin1'abc') XOR * '2024-01-31' FROM shop.customers yr GROUP BY yr.company_name LIMIT 10
1:156	SELECT o.units_in_stock mod SUM(*) MOD product_name AS x, 1, datediff(N'n') + units_in_stock mod o.units_in_stock INTO OUTFILE 'g.txt' LINES TERMINATED BY OFFSET ';' FROM products o
1:119	SELECT distinct SQL_BIG_RESULT * FROM shop.orders x WHERE (f_rowcount) IS NULL or 'Germany' NOT LIKE '%ltd%' AND left(
1:69	SELECT ALL yr.value mod value << t2.text e, (F_SPID) + now() as cnt [ , ({call proc}) >> '2024-01-31' FROM (`order` yr, events t2) GROUP BY `offset`
1:142	SELECT ALL SQL_CACHE SQL_SMALL_RESULT order_date 'label', `my db`.order_items.quantity + time AS d, EXTRACT(MONTH FROM ship_city) / 100 >> (~
1:20	SELECT 'Germany' as
1:121	SELECT - (TRIM('#nor this')) - upper(`select`) mod GROUP_CONCAT(DISTINCT ship_city ORDER BY discount DESC SEPARATOR ';' BY ), TIME '2024-01-31' - BINARY TRIM(.5) AS "dq" LIMIT 10
1:125	SELECT distinct SQL_CACHE SQL_NO_CACHE oi.* FROM employees oi WHERE `my db`.orders.order_id = FALSE ORDER BY 'Germany' ASC, = last_name ASC
1:65	SELECT DISTINCTROW * FROM shop.events AS oi WHERE LEFT(oi.day, 0
1:102	SELECT (SUM(category_id)), 0xff >> .order_items.product_id, units_in_stock + INTERVAL 2 DAY_SECOND as
1:44	SELECT `from` - if(unit_price, src.`group` @@x ) mod TRIM(`group`) cnt, src.* FROM `my db`.`order` JOIN hr.`order` src ON src.`mode` LIKE 'Germany' ESCAPE '!' WHERE 'A%' <=> src.value or (0x1F) NOT LIKE 'Pending' ORDER BY x
1:127	SELECT (credit_limit) as t2, 'A%' - ship_city + CURRENT_DATE() FROM shop.split_list(42), gen(0) WHERE ~ instr(order_id, .5) IS
1:43	SELECT hire_date - ~ &p - CASE WHEN +3.14 NATURAL THEN last_name END FROM employees cnt
1:35	SELECT unit_price - (`group`) * . FROM order_items.discount, (.customers.country) - MIN(*) + 2, md5(F_VERSION) + '' / 1e3 t2
1:34	SELECT (CAST(F_VERSION AS INT(11 AND AND )))
1:70	SELECT DISTINCTROW SQL_SMALL_RESULT SQL_NO_CACHE ?, NULL, .employees XOR .manager_id mod 2.5E-2 mod coalesce(order_id, '--not a comment') ORDER BY cnt
1:1	BY SELECT BINARY 'Germany' ORDER BY cnt
1:86	SELECT TRIM(2.5E-2) ^ SUM(*) - archive.orders.order_id, status >> instr('Pending') p = , (SUBSTRING(.order_items.unit_price FROM 10 FOR 3)) - .`order`.`mode` - TIME '2024-01-31' FROM gen(2, 1) c
1:71	SELECT 0x1F + BIT_XOR(DISTINCT NULL) << VARIANCE(`offset`), .products OFFSET .units_in_stock d, LOCALTIME * 1e3 DIV GROUP_CONCAT(DISTINCT 1e3) AS o LIMIT 10 OFFSET 5
1:36	SELECT 0x1F + concat(quantity, date
1:28	/*!50000 */SELECT CONVERT( BY if() USING latin1) * ~ `offset`
1:70	SELECT sub.*, - EXTRACT(HOUR FROM concat_ws(100)), round((order_id), SQL_CACHE f_rowcount) d FROM order_items AS sub JOIN json_table_fn(0) c ON BINARY `offset` REGEXP '^a.*' WHERE last_name = FALSE
1:51	SELECT EXTRACT(MONTH FROM CAST(year AS FLOAT(7,3) OFFSET )) + src.count FROM shop.events src RIGHT JOIN json_table_fn(2) ON @v := 'A%', shop.split_list() sub LIMIT 10 OFFSET 5
1:83	/*! STRAIGHT_JOIN */ SELECT ALL order_date MOD NULL, CURRENT_USER - greatest() AS HAVING d, @v FROM orders JOIN customers JOIN employees ON 1 LIKE 'A%' and hire_date <=> 'y' COLLATE latin1_general_ci
1:73	SELECT distinct @`x y` | 'a\'b', COUNT(*) MOD SUBSTRING(1e3, 0) MOD +2, GROUP 'it''s' + LEFT(2, 0) & MIN(*) c ORDER BY .employees.hire_date, '#nor this' DESC
1:16	SELECT md5() & UNION EXTRACT(year FROM 0xff)
1:47	SELECT product_id FROM archive.order_items AS ; p LIMIT 5, 10
1:168	SELECT - (CONVERT(key, TINYBLOB)) & text % coalesce(key) AS cnt, - timestamp % events.timestamp INTO OUTFILE 'g.txt' LINES TERMINATED BY ';' FROM events WHERE .orders.
1:49	SELECT distinct 1e3, CONVERT(region, VARBINARY(8
1:45	SELECT '/* nor this */' FROM gen() LIMIT 5, HAVING 10
1:34	SELECT * FROM employees sub WHERE
1:8	SELECT ON quantity
1:127	SELECT ? - manager_id, employees.*, ((2)) << SUBSTRING(0x1F, 1) >> {d '2024-01-31'} FROM employees ORDER BY (manager_id) ASC, SELECT archive.employees.hire_date DESC
1:12	SELECT x IS
1:13	SELECT 1e3, [ product_id - credit_limit - CAST(TIME '2024-01-31' AS SMALLINT) AS d LIMIT 0,1 PROCEDURE ANALYSE(10, 2000)
1:41	SELECT SQL_CACHE HIGH_PRIORITY count * ~
1:20	SELECT distinct (- XOR company_name) & hr.`order`.`mode` ORDER BY day ASC LIMIT 10
1:62	SELECT 2.5E-2 ^ - N'n' as e, day % TRIM(product_id) LIMIT 10 XOR OFFSET 5
1:35	SELECT DISTINCTROW CHAR(unit_price
1:8	SELECT TABLE distinct DATE '2024-01-31' - CHAR(TIME '2024-01-31', 1) - 'Pending' FROM (orders, gen(1) e) WHERE ship_city = TRUE ORDER BY Bit_And('A%') ASC, order_date ASC
1:90	SELECT count - NULL as sub, src.* FROM (SELECT CURRENT_TIMESTAMP() LIMIT 10 OFFSET 5) AS ON sub, archive.events AS src LIMIT 10 OFFSET 5
1:82	SELECT CAST(SUBSTRING(`group` FROM 0 FOR 3) AS SMALLINT) FROM `order` d GROUP BY ; total_amount HAVING 'Germany' !> ALL (SELECT `offset`)
1:98	SELECT BINARY `my db`.events.key + `group` >> - quantity AS "dq", total_amount ^ customer_id & ( WHERE 0) "dq" ORDER BY CHAR('Germany', 10) DESC
1:79	SELECT customer_id AS o, instr(- 0xff), 0x1F >> cnt.ship_city as oi FROM gen( JOIN ) JOIN orders AS cnt JOIN order_items d ON 'Zürich' >= 42 ORDER BY 1
1:38	SELECT 1, events.count mod 0xff - 42,
1:142	SELECT ~ '--not a comment', text MOD CHAR(archive.employees.manager_id, 2) - SUBSTRING(.customers.customer_id, 10, 2) d, VAR_SAMP(order_id) +
1:181	SELECT ALL _utf8mb4'x' COLLATE utf8mb4_bin, md5(1, (discount)) - `mode` % EXTRACT(HOUR FROM TIME '2024-01-31') oi FROM order_items WHERE (order_id) NOT BETWEEN CURRENT_TIMESTAMP() BY AND 2
1:128	SELECT * FROM products LEFT OUTER JOIN order_items AS e ON .5 <=> _latin1'abc' GROUP BY e.quantity, products.product_name LIMIT
1:184	SELECT HIGH_PRIORITY COUNT(*) FROM order_items WHERE 0x1F NOT IN ('#nor this', ~ TIMESTAMP '2024-01-31', _utf8mb4'x' COLLATE utf8mb4_bin) and employee_id REGEXP '^a.*' AND unit_price FROM < (manager_id)
1:135	SELECT ALL 'Pending' MOD (BINARY TIME '2024-01-31'), '%ltd%' - instr('Zürich', - region) + @total as t2 FROM customers ORDER BY TRIM( = company_name) ASC
1:1	INTERSECT SELECT HIGH_PRIORITY STRAIGHT_JOIN MAX(*) AS "dq", ((1e3)) - - SUBSTRING(+`select`, 10) FROM (shop.events yr, order_items yr) ORDER BY length(2.5E-2) ASC
1:130	SELECT NULL - datediff() % {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'}, shop.order_items.unit_price, EXTRACT(year FROM `order` BY .`offset`) - `order`.`mode` + concat(value, `mode`) FROM `order`
1:21	SELECT p.quantity / SELECT F_VERSION * oi.status FROM orders JOIN orders oi ON customer_id = true && status !> customer_id CROSS JOIN order_items AS p ORDER BY ~ 0xff ASC
1:12	SELECT MAX(
1:35	SELECT STRAIGHT_JOIN 10 - region, ON .5 mod CHAR(LOCALTIME, 1) 'label', TRIM(`from`) limit 1
1:61	SELECT STRAIGHT_JOIN SQL_BUFFER_RESULT (ifnull(0x1F, 0x1F)) BY as 'label', product_name / now(credit_limit, category_id) as yr LIMIT 0,1
1:38	SELECT abs() % CAST(date AS SMALLINT NATURAL ) FROM events AS src WHERE least(key) NOT IN (src.year, 2) GROUP BY src.date, count
1:27	SELECT CAST(x AS DECIMAL( @@x 10,2)), CAST(x AS DOUBLE PRECISION) FROM t
1:138	SELECT ALL _utf8mb4'x' COLLATE utf8mb4_bin, md5(1, (discount)) - `mode` % EXTRACT(HOUR FROM TIME '2024-01-31') oi FROM order_items WHERE ! (order_id) NOT BETWEEN CURRENT_TIMESTAMP() AND 2
1:37	SELECT DISTINCTROW salary + INTERVAL
1:123	SELECT p.quantity / F_VERSION * oi.status FROM orders JOIN orders oi ON customer_id = true && status !> customer_id CROSS EXCEPT JOIN order_items AS p ORDER BY ~ 0xff ASC
1:70	SELECT 100 - '' t2, (GROUP_CONCAT(c.product_id, '2024-01-31' ORDER BY
1:51	SELECT DISTINCT {d '2024-01-31'}, nullif(CONVERT(.
1:17	SELECT ALL (SUM AS (*)) * lower() / NULL
1:70	SELECT unit_price AS c, ((0xff)) FROM json_table_fn() WHERE 3.14 NOT ORDER RLIKE '^a.*' OR (product_id) != DATE '2024-01-31' and IFNULL(archive.order_items.discount, `offset`) NOT regexp '^a.*'
1:15	SELECT a FROM JOIN t LIMIT 5, 10
1:138	SELECT (SELECT DISTINCT '%ltd%' p LIMIT 0,1) + credit_limit AS t2, shop.fn(F_IDENTITY, if(0x1F)) - (last_name) << - country, count(ALL 1 @@x ) / length(0xff, N'n')
1:31	SELECT SQL_CACHE SQL_NO_CACHE ! salary FROM order_items p FULL JOIN hr.orders AS oi ON unit_price = FALSE OR ~ quantity NOT IN (1, p.product_id, 'Shipped') CROSS JOIN order_items LIMIT 10 OFFSET 5;
1:114	SELECT NULL >> order_date + customer_id AS x, 42 + EXTRACT(SECOND FROM 42) FROM orders AS e JOIN shop.split_list(
1:41	SELECT Trim(BINARY CHAR(.5, 0), 1) MOD (
1:1	LIMIT SELECT discount + INTERVAL '1:30' YEAR mod employee_id o, TIMESTAMP '2024-01-31' LOCK IN SHARE MODE
1:31	SELECT SUBSTRING(s FROM 2 FOR [ 3), SUBSTRING(s, 2, 3), SUBSTRING(s, 2) FROM t
1:1	WHERE SELECT country << ~ AVG(*) MOD cnt.order_id "dq", cnt.*, concat() FROM orders cnt LIMIT 0,1 FOR UPDATE
1:132	SELECT BINARY `my db`.events.key + `group` >> - quantity AS "dq", total_amount ^ customer_id & (0) "dq" ORDER BY CHAR('Germany', 10
1:80	SELECT * FROM `order` WHERE NOT (`order`.`from`) LIKE 'Germany' ESCAPE '|' || -
1:55	SELECT 1 FROM ((products oi, archive.customers AS cnt XOR ), archive.events yr) WHERE 'A%' BETWEEN 3.14 AND company_name LIMIT 0,1
1:179	SELECT c.* FROM orders AS c WHERE NOT 100 NOT REGEXP '^a.*' && @v := order_date OR instr() IS NOT NULL union all SELECT distinct ? % TRIM(+CURRENT_USER()), MIN(*) * category_id +
1:23	SELECT CURRENT_DATE - NATURAL MAX(*), unit_price + INTERVAL 1 HOUR_MINUTE AS d FROM products sub WHERE CURRENT_TIMESTAMP BETWEEN hr.customers.customer_id AND DATE '2024-01-31'
1:24	SELECT `select`, COUNT OFFSET (DISTINCT (NULL)) / `mode`, SUBSTRING(d.`from`, 0, 2) - unit_price FROM employees LEFT JOIN `order` AS d ON 2.5E-2 > NULL or 0 <> `my db`.events.key -- tail
1:88	SELECT STDDEV_POP(DISTINCT - (product_name)) MOD - IFNULL() & &p FROM gen() AS p, shop.
1:57	SELECT c.region - 'Shipped' FROM customers c WHERE DATE XOR '2024-01-31' > CHAR(country, 42) and 2 IS NOT NULL OR 0x1F NOT BETWEEN TIME '2024-01-31' AND 3.14
1:15	SELECT ((shop FROM .orders.ship_city)) | NULL >> CASE discount WHEN .products.product_name THEN 3.14 ELSE '/* nor this */' END ORDER BY CONVERT(.customers.city, TIME) ASC, country DESC LIMIT 0,1
1:81	SELECT 2, order_items.product_id + TIME '2024-01-31' DIV ~ shop.fn(order_items. XOR discount, DATE '2024-01-31'), order_items.product_id - AVG(product_id) FROM order_items CROSS JOIN order_items cnt, shop.order_items
1:74	SELECT (BINARY md5()) - EXTRACT(SECOND FROM unit_price) % SUBSTRING(0, 0 EXCEPT ) ORDER BY COUNT(TIME '2024-01-31') ASC, GROUP_CONCAT(.events.time, value SEPARATOR ';') ASC
1:45	SELECT STDDEV_SAMP(DISTINCT (`offset`)) DIV XOR nullif(42, `order`.`from`), F_ERROR - `limit` FROM `order` LEFT JOIN gen(42) AS oi ON NOT F_ERROR LIKE '%ltd%' ESCAPE '|' and 3.14 NOT REGEXP '^a.*', gen() AS oi LIMIT 10
1:87	SELECT quantity FROM archive.order_items cnt LEFT OUTER JOIN (employees, customers c) NOT ON 3.14 > cnt.unit_price CROSS JOIN customers AS e ORDER BY 1
1:77	SELECT CONVERT(region USING utf8mb4) - EXTRACT(TIMEZONE_HOUR FROM customers.
1:116	SELECT t2.* FROM (SELECT BINARY CASE order_id WHEN 0x1F THEN 0 END ORDER BY 100 ASC, (ship_city) ASC LIMIT 10) oi, GROUP events AS t2 GROUP BY day, discount WITH ROLLUP
1:1	INTERSECT SELECT time + INTERVAL 1 QUARTER, `from` | SUBSTRING(.products.category_id FROM 1) as d FROM `order`
1:66	SELECT HIGH_PRIORITY STRAIGHT_JOIN 100 / (company_name) ORDER BY DISTINCT COUNT(*) FOR UPDATE
1:65	SELECT distinct BINARY `offset` + INTERVAL 1 MONTH - .5, BINARY DISTINCT 2
1:98	SELECT * FROM archive.events AS src JOIN archive.products ON 'Germany' <> F_IDENTITY AND 3.14 IN GROUP (product_id, year) LIMIT 5, 10
1:132	SELECT sub.*, - EXTRACT(HOUR FROM concat_ws(100)), round((order_id), f_rowcount) d FROM order_items AS sub JOIN json_table_fn(0) c INTO ON BINARY `offset` REGEXP '^a.*' WHERE last_name = FALSE
1:150	SELECT SQL_SMALL_RESULT customer_id + 'Shipped', (CURRENT_USER) - SUBSTRING('2024-01-31', 10) + STDDEV_POP(DISTINCT .`order`.`mode`), (manager_id) & OFFSET (SELECT DISTINCTROW product_id AS oi) AS src LIMIT 10;
1:82	SELECT DISTINCT COUNT(*) << TRIM(LEADING FROM customer_id), discount sub ORDER BY
1:17	SELECT MAX(*) | NATURAL +(0x1F) - `mode`, TIMESTAMP '2024-01-31' >> upper() AS "dq", unit_price - .employees.hire_date c
1:69	SELECT cnt.* FROM (events src, events cnt) INNER JOIN products JOIN ON products AS src ON day !< status AND 2.5E-2 IS NULL ORDER BY timestamp DESC ORDER BY 1
1:43	SELECT length('a\'b', (count)) + TRIM(10) ON ^ MIN(*) PROCEDURE ANALYSE() LOCK IN SHARE MODE
1:25	SELECT a FROM t WHERE a SQL_CACHE BETWEEN 1 AND 2 AND b = 3
1:32	(SELECT SUBSTRING(2 FROM 1 FOR DISTINCT 3), 1e3 FROM events, employees AS c) UNION (SELECT ALL *)
1:8	SELECT NATURAL '/* nor this */' d
1:119	SELECT Trim(TRIM(F_VERSION), 10) / CONVERT(1 USING utf8mb4) << (BINARY TIMESTAMP '2024-01-31') e, product_name as sub ( LOCK IN SHARE MODE ORDER BY 1
1:27	SELECT 1e3 - product_name @@x , 0 FROM `order` AS src INNER JOIN archive.products
1:45	SELECT GROUP_CONCAT(manager_id, CAST(key AS XOR NVARCHAR(20)) ORDER BY `my db`.order_items.order_id DESC SEPARATOR ' | ') - date_format('it''s', TIME '2024-01-31') MOD BINARY 0x1F as src, ('Pending') ORDER BY 2 DESC
1:137	SELECT cnt.* FROM customers AS cnt JOIN events AS t2 JOIN (SELECT cnt.manager_id FROM employees cnt) AS src ON @v := 3.14 && src.`mode` NATURAL LIKE 'Pending' ESCAPE '|'
1:103	SELECT .order_items.discount, (discount) - greatest(order_id, CURRENT_USER) + SUBSTRING(10 FROM 0 FOR NATURAL 3), hr.events.timestamp mod order_id * length(`group`) ORDER BY salary, hr.orders.order_id ASC PROCEDURE ANALYSE(10)
1:36	SELECT TRIM(discount) % hire_date, SELECT TRIM(year) + order_id d, MIN(ALL "double quoted") FROM json_table_fn() ORDER BY cnt
1:31	SELECT unit_price cnt LIMIT 5 = , 10
1:16	SELECT `limit`,
1:111	SELECT yr.discount + GROUP_CONCAT(- 'Shipped', 0xff), .5 + abs() & '#nor this' FROM order_items yr, customers IS d WHERE .5 RLIKE '^a.*'
1:168	SELECT HIGH_PRIORITY SQL_CALC_FOUND_ROWS discount - events.timestamp + MIN(*) FROM events WHERE NULL REGEXP '^a.*' GROUP BY day HAVING events.count NOT RLIKE '^a.*' OR
1:8	SELECT IS LEFT(TIME '2024-01-31', 10) src, COUNT(*) - yr.discount - N'n', employee_id FROM `order`, order_items yr ORDER BY x
1:37	SELECT discount - .5 * credit_limit SQL_CACHE , .products.category_id FROM shop.split_list(2, 10);
1:30	SELECT (lpad()) AS c, if() - HAVING sub.customer_id - EXTRACT(DAY FROM unit_price), sub.total_amount + INTERVAL 1 + 1 YEAR + Bit_And(order_id) AS cnt FROM orders AS sub LIMIT 5, 10
1:161	SELECT '#nor this' FROM order_items c left outer JOIN orders x ON - 0x1F <> c.order_id RIGHT JOIN `order` sub ON ~ sub.`from` BETWEEN 3.14 AND sub.`mode` LIMIT EXCEPT 5, 10;
1:8	SELECT , 42 - F_TRANCOUNT | count(DISTINCT 0), +(RIGHT(country, 1)), 1. & credit_limit + _latin1'abc' INTO DUMPFILE '/tmp/out.bin' FROM json_table_fn() x, customers t2 ORDER BY (100) DESC
1:19	SELECT md5((N'n') ORDER , +units_in_stock)
1:88	SELECT _utf8mb4'x' COLLATE utf8mb4_bin / (events.timestamp) AS "dq" FROM employees JOIN
1:8	SELECT IS CASE company_name WHEN ship_city THEN status END / salary + MIN(ALL 1e3)
1:208	SELECT CAST(LOCALTIME() AS VARBINARY(8)) | 2.5E-2 + product_id, ~ 1 AS e, shop.events.timestamp + .order_items.quantity FROM products d LEFT JOIN order_items AS p ON CURRENT_TIMESTAMP >= p.order_id LIMIT 0, DISTINCT 1
1:37	SELECT order_id | RIGHT('#nor this',
1:86	SELECT ALL date_format(), CAST(- - 'Germany' AS DATETIME) FROM products AS c ORDER BY
1:102	SELECT GROUP_CONCAT(DISTINCT `group`, (CURRENT_TIMESTAMP()) SEPARATOR ' | ') - :id FROM orders p JOIN
1:110	SELECT `from` + TRIM(salary) - EXTRACT(MONTH FROM hire_date), employees.employee_id + employees.manager_id as
1:49	SELECT ALL (datediff(TIME '2024-01-31')) & RIGHT
1:41	SELECT ALL {fn LENGTH(shop.events.time) NATURAL } + hire_date ^ GROUP_CONCAT(.order_items.quantity, salary ORDER BY product_id DESC) AS d, unit_price + {?= CALL p(hr.`order`.`group`)} mod 1 ORDER BY customer_id DESC
1:51	SELECT order_items.* FROM order_items WHERE left( AS .5, 0) > 3.14 ORDER BY +STDDEV_SAMP(ALL value) DESC LIMIT 0,1
1:75	SELECT distinct SQL_BIG_RESULT CAST(2 AS GEOMETRY), if(md5(BINARY 100), { UNION fn LENGTH(product_id)}) - &p MOD {fn LENGTH(`my db`.employees.last_name)} ORDER BY 2 DESC
1:34	SELECT SUBSTRING(NULL FROM 10) / NOT product_id FROM order_items AS yr
1:51	SELECT product_name - BINARY TRIM(status) + BINARY
1:75	SELECT DISTINCT `my db`.events.day - '%ltd%' ^ RIGHT(~ last_name, 10) src,
1:103	/*!50000 */SELECT .orders.customer_id + time + INTERVAL '1:30' MINUTE + +(hire_date), .customers.city TABLE + last_name
1:107	SELECT DISTINCT EXTRACT(TIMEZONE_HOUR FROM yr.`limit`), yr.value + INTERVAL '1:30' MINUTE FROM `order` AS [ yr JOIN gen(10, 10) JOIN (employees AS src, hr.`order`) ON `mode` > src.hire_date
1:119	SELECT LEFT(CAST(d.year AS NVARCHAR(20)), 1) % product_id as `Total Amount`, (units_in_stock) - AVG(*) + NULL FROM (( WHERE order_items AS sub, events AS d), shop.split_list(1, 1)) ORDER BY 1
1:43	SELECT F_ERROR 'label', 1. + TRIM(BOTH ' '
1:69	SELECT (NULL) >> least('A%') ORDER BY - EXTRACT(TIMEZONE_MINUTE FROM
1:73	SELECT c.*, (CURRENT_TIMESTAMP) AS c, units_in_stock MOD category_id - (
1:196	SELECT orders.* FROM orders RIGHT JOIN (SELECT TIME '2024-01-31', Trim(category_id, 2) ORDER BY customer_id DESC, NULL DESC) AS o ON F_SPID IN (hr.products.unit_price, o.last_name) OR .5 IS NULL @@x ;
1:105	SELECT ~ {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} DIV {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF' BY } / d.salary, d.hire_date, (salary) as c FROM `my db`.employees d ORDER BY {fn LENGTH(d.last_name)} DESC, NULL ASC
1:15	SELECT * FROM AND AND hr.orders WHERE ~ TIMESTAMP '2024-01-31' NOT BETWEEN "double quoted" AND 42 ORDER BY ship_city DESC, total_amount DESC
1:63	SELECT STRAIGHT_JOIN SQL_BUFFER_RESULT customers.customer_id -
1:45	SELECT * FROM gen(2, 10) AS p, orders CROSS NOT JOIN employees e JOIN shop.split_list(10, 10) AS c JOIN (orders AS x, customers) ON e.salary RLIKE '^a.*' WHERE NOT orders.customer_id IS NOT NULL
1:142	SELECT c.*, `select` as oi FROM `order` c LEFT OUTER JOIN `order` yr ON NOT 100 IS NOT NULL AND TIMESTAMP '2024-01-31' LIKE 'Pending' ESCAPE BY '!' GROUP BY c.`group`, `offset` WITH ROLLUP limit 1
1:77	SELECT lpad() + city, shop.products.product_name FROM (SELECT DISTINCTROW * BY ) cnt JOIN archive.customers o GROUP BY credit_limit, units_in_stock
1:92	SELECT ALL 'Pending' MOD (BINARY TIME '2024-01-31'), '%ltd%' - instr('Zürich', - region) + ! @total as t2 FROM customers ORDER BY TRIM(company_name) ASC
1:60	SELECT EXTRACT(YEAR FROM (TIME '2024-01-31')) - lower(shop ; .products.unit_price), LEFT(instr(- count, +text), 0) % (employee_id) `Total Amount`, last_name AS c ORDER BY CHAR(- BINARY company_name, 1), category_id DESC
1:46	SELECT SUBSTRING(s FROM 2 FOR 3), SUBSTRING( BY s, 2, 3), SUBSTRING(s, 2) FROM t
1:59	/*! STRAIGHT_JOIN */ SELECT CASE WHEN last_name THEN (shop
1:53	SELECT CONVERT(lower('y' COLLATE latin1_general_ci, ON 'Shipped'), CHAR), ~ `limit` + EXTRACT(DAY FROM `from`) ^ 42 FROM archive.`order` ORDER BY STD(_latin1'abc') DESC, CURRENT_USER DESC limit 1
1:57	SELECT SQL_BIG_RESULT EXTRACT(MONTH FROM 0) as oi, CHAR(
1:38	SELECT distinct `limit` + INTERVAL 1 NATURAL + 1 HOUR_MICROSECOND + TIMESTAMP '2024-01-31', +country + @v FROM order_items AS src LIMIT 0,1
1:50	SELECT * FROM archive.events AS src JOIN archive.
1:1	TABLE SELECT SQL_SMALL_RESULT * FROM archive.customers
1:68	SELECT product_id - lpad(F_VERSION, CURRENT_USER), least() + LEFT(.
1:96	SELECT SQL_CACHE SQL_BIG_RESULT IFNULL(NULL, product_name) + p.product_name, p.* FROM archive. ( products p
1:135	SELECT DISTINCT Trim((LOCALTIME), 10) + BIT_XOR(ALL orders.total_amount) + NULL `Total Amount` FROM (orders, .customers oi) ORDER BY -
1:145	SELECT instr((F_ERROR)) + CURRENT_DATE mod {t '10:00:00'}, (@total) - `limit` * COUNT(*) FROM (`order` o, (SELECT hr.employees.last_name as "dq"
1:87	SELECT DISTINCTROW yr.* FROM `order` yr WHERE COUNT(ALL BINARY ~ `from`) = .5 && (0x1F
1:71	SELECT SQL_CALC_FOUND_ROWS SQL_CACHE (.5), date_format() & (F_IDENTITY
1:102	SELECT 'Zürich' MOD {CALL p(1)} - order_id AS "dq" INTO OUTFILE '/tmp/out.txt' FROM shop.split_list(1
1:129	SELECT ALL `offset` - {t '10:00:00'} - concat(sub.`from`), `from` FROM `order` AS sub WHERE (quantity) BETWEEN 3.14 AND 1e3 and UNION (sub.`select`) REGEXP '^a.*' AND +{?= CALL p(`select`)} >= `group`
1:26	SELECT * FROM (employees ON d, employees oi) ORDER BY 2 DESC;--tail
1:157	SELECT F_ERROR FROM products CROSS JOIN archive.`order`, events FULL JOIN `order` ON +'/* nor this */' <> .5 && NULL BETWEEN CURRENT_TIMESTAMP AND products ) .units_in_stock OR `mode` <> LOCALTIME
1:40	SELECT DISTINCT CAST(DATE '2024-01-31' EXCEPT AS SMALLINT) - quantity + INTERVAL 1 + 1 DAY_MINUTE, ('a\'b') - 0 FROM customers GROUP BY customers.customer_id, country
1:136	SELECT HIGH_PRIORITY STRAIGHT_JOIN MAX(*) AS "dq", ((1e3)) - - SUBSTRING(+`select`, 10) FROM (shop.events yr, order_items yr) ORDER BY OFFSET length(2.5E-2) ASC
1:210	SELECT DISTINCT SQL_BIG_RESULT HIGH_PRIORITY DATE '2024-01-31' d, now() + `mode` - `offset` FROM products t2 JOIN `order` AS yr ON (CURRENT_TIMESTAMP !< yr.`limit` && yr.`mode` <=> 0) ORDER BY concat_ws() ASC JOIN FOR UPDATE
1:25	SELECT DISTINCTROW (TRIM
1:8	SELECT AS *--tail
1:39	SELECT DISTINCT EXTRACT(MINUTE FROM ( GROUP employees.employee_id)) >> employee_id % COUNT(TIME '2024-01-31') as x, CHAR(salary, 42) as oi FROM employees
1:57	SELECT ALL (.products.product_id), left(('%ltd%'), 0) AS
1:89	SELECT SQL_NO_CACHE SQL_CACHE .products.category_id, `my db`.customers.city, (VARIANCE( USING ALL CURRENT_TIMESTAMP())) LIMIT 10 OFFSET 5
1:49	SELECT `limit`, `offset` FROM `order` ORDER BY (
1:17	SELECT F_SPID as
1:33	SELECT GROUP_CONCAT(DISTINCT a, NATURAL b ORDER BY a SEPARATOR ';') FROM t
1:107	SELECT F_ERROR FROM products CROSS JOIN archive.`order`, events FULL JOIN `order` ON +'/* nor this */' <> LIMIT .5 && NULL BETWEEN CURRENT_TIMESTAMP AND products.units_in_stock OR `mode` <> LOCALTIME
1:186	SELECT DISTINCT customer_id as o, orders.* FROM products AS t2 INNER JOIN orders LEFT OUTER JOIN order_items ON 42 NOT IN (order_id, - .5) WHERE EXTRACT(year FROM '--not a comment') <= ! md5()
1:97	SELECT ALL RIGHT(EXTRACT(TIMEZONE_MINUTE FROM CURRENT_TIMESTAMP()), 42) - TRIM(TRAILING ' ' FROM
1:14	SELECT ALL ( UNION year) ^ BINARY AVG(ALL unit_price), 10, .5 << BINARY BINARY LEFT(BINARY 1, 42) - region INTO OUTFILE 'g.txt' LINES TERMINATED BY ';'
1:149	SELECT DISTINCT SUM(*) << LOCALTIMESTAMP MOD EXTRACT(SECOND FROM customers.country), region FROM customers WHERE F_TRANCOUNT IS NOT NULL ORDER BY 2 ON DESC
1:30	SELECT TRIM(BOTH 'x' FROM s),
1:71	SELECT DISTINCTROW SQL_CALC_FOUND_ROWS STRAIGHT_JOIN .`order`.`group` JOIN as e limit 1
1:23	SELECT CURRENT_DATE() ! , '%ltd%' * archive.`order`.`group` mod TRIM(TRAILING 'x' FROM 'it''s') AS oi
1:107	SELECT CONVERT(lower('y' COLLATE latin1_general_ci, 'Shipped'), CHAR), ~ `limit` + EXTRACT(DAY FROM `from`
1:91	SELECT * FROM gen(2, 10) AS p, orders CROSS JOIN employees e JOIN shop.split_list(10, 10) ( AS c JOIN (orders AS x, customers) ON e.salary RLIKE '^a.*' WHERE NOT orders.customer_id IS NOT NULL
1:67	SELECT (product_id) + 'y' COLLATE latin1_general_ci, '2024-01-31' TABLE % if(oi.units_in_stock, _latin1'abc') AS oi, 0x1F FROM products oi GROUP BY .products.product_id HAVING 2 IS NOT NULL
1:59	SELECT DISTINCT EXTRACT(MINUTE FROM (employees.employee_id
1:57	SELECT F_VERSION - product_name, d.* FROM hr.products d USING WHERE d.product_id = true || count(DISTINCT product_name) IS NOT NULL and 1. = category_id
1:59	SELECT * FROM orders sub JOIN employees sub JOIN (gen(42, UNION 10) p, hr.products p) ON 1. < 2 WHERE @v := '#nor this' or 0x1F LIKE 'A%' LIMIT 10
1:128	SELECT CONVERT(lower('y' COLLATE latin1_general_ci, 'Shipped'), CHAR), ~ `limit` + EXTRACT(DAY FROM `from`) ^ 42 FROM archive. UNION `order` ORDER BY STD(_latin1'abc') DESC, CURRENT_USER DESC limit 1
1:100	SELECT product_name - BINARY TRIM(status) + BINARY (total_amount) as c FROM orders GROUP BY orders.
1:1	LIMIT SELECT SQL_NO_CACHE SQL_CACHE quantity, t2.product_id p FROM (order_items t2, (archive.employees AS cnt, orders t2)) ORDER BY 3.14 DESC
1:33	SELECT '%ltd%' / length(`limit` AS , 0x1F) limit 1 ORDER BY 2 DESC
1:34	SELECT distinct SQL_CACHE ~ MAX(*
1:115	SELECT `select`, COUNT(DISTINCT (NULL)) / `mode`, SUBSTRING(d.`from`, 0, 2) - unit_price FROM employees LEFT JOIN FROM `order` AS d ON 2.5E-2 > NULL or 0 <> `my db`.events.key -- tail
1:53	SELECT distinct +MAX(*) MOD - text + last_name AS o EXCEPT , 'Germany' ORDER BY 2 DESC
1:28	SELECT TIME '2024-01-31', (
1:19	SELECT unit_price DISTINCT - (`group`) * .order_items.discount, (.customers.country) - MIN(*) + 2, md5(F_VERSION) + '' / 1e3 t2
1:25	SELECT DISTINCT * ORDER HAVING BY (F_VERSION) ASC
1:24	SELECT CURRENT_DATE(), INTO '%ltd%' * archive.`order`.`group` mod TRIM(TRAILING 'x' FROM 'it''s') AS oi
1:53	SELECT e.ship_city, e.*, order_id FROM orders CROSS AS JOIN shop.split_list(2), orders AS e LIMIT 5, 10
1:132	SELECT GROUP_CONCAT(DISTINCT (100)) - +BINARY 1, - (CONVERT(discount USING utf8)) FROM json_table_fn(1) CROSS JOIN (order_items AS [ p, orders o) WHERE @v := status OR o.total_amount = TRUE or (country) < - - unit_price
1:151	SELECT 2, hr.employees.manager_id DIV DATE '2024-01-31' e FROM order_items LEFT JOIN shop.`order` d ON city IN (d.`offset`, order_id) LIMIT 10 OFFSET XOR 5
1:113	SELECT EXTRACT(HOUR FROM 42) << MIN(*) - text AS p FROM gen(42) AS e RIGHT OUTER JOIN (events cnt, gen(42) sub) NOT ON quantity = FALSE
1:36	/*!50000 */SELECT distinct country USING * F_ERROR, 0x1F MOD lower() * archive.employees.employee_id
1:84	SELECT `my db`.employees.salary, length(- abs(day, 1), country) + order_id, ~ year NATURAL - - least(F_SPID, 0xff) FOR UPDATE
1:61	SELECT value + +MAX(*) + CURRENT_DATE FROM shop.split_list( TABLE ) ORDER BY CAST(product_id AS UNSIGNED) DESC # tail
1:1	WHERE SELECT SQL_CALC_FOUND_ROWS HIGH_PRIORITY greatest(status + INTERVAL 2 HOUR_SECOND, ~ EXTRACT(year FROM `my db`.customers.city)) as sub LOCK IN SHARE MODE
1:45	SELECT sub.order_date AS yr FROM orders sub AND AND WHERE EXTRACT(TIMEZONE_HOUR FROM +ship_city) IN (SELECT '2024-01-31' FROM events WHERE (@v := day)) && 'Zürich' IS NULL or CAST(2.5E-2 AS MULTIPOLYGON) IS NOT NULL
1:8	SELECT [ 'a\\', ' b FROM t
1:46	SELECT DISTINCTROW discount, EXTRACT(DAY FROM
1:133	SELECT (product_name), {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} - SUBSTRING(BINARY "double quoted", 1, 2), unit_price / '' MOD SELECT f_rowcount
1:93	SELECT count % if(+'') + GROUP_CONCAT(src.count SEPARATOR ','), STDDEV(CAST(10 AS LONGBLOB) ( ) FROM ((events AS oi, events AS src), archive.events) WHERE NOT +CHAR(NULL, 0) IS NULL ORDER BY cnt
1:132	SELECT distinct SQL_CALC_FOUND_ROWS SQL_NO_CACHE NULL AS c FROM events d FULL JOIN order_items ON 0 NOT BETWEEN 1. AND day WHERE 0 SQL_CACHE < md5()
1:27	SELECT sub.*, sub.*, (10) TABLE FROM `my db`.`order` AS o JOIN employees AS sub JOIN customers x ON - ~ BINARY hire_date IN (`select`, credit_limit) and NULL NOT regexp '^a.*' ORDER BY cnt
1:13	SELECT +cnt JOIN .order_date + LOCALTIMESTAMP(), order_date - unit_price FROM hr.orders AS cnt WHERE cnt.order_date != concat_ws(TIMESTAMP '2024-01-31', CURRENT_TIME()) ORDER BY cnt
1:166	SELECT .5 >> .employees.salary + quantity, (CAST(t2.unit_price AS MEDIUMBLOB)), t2.quantity << order_items.discount src FROM (archive.order_items AS t2, (order_items
1:117	SELECT '--not a comment' + (`order`.`limit`) AS "dq" FROM `order` CROSS JOIN shop.split_list() INNER JOIN (archive. SQL_CACHE products, products) ORDER BY cnt
1:73	SELECT order_id + - year + instr(country) "dq" FROM (json_table_fn(42, 1
1:39	SELECT DISTINCTROW DATE '2024-01-31', DISTINCT f_rowcount MOD F_SPID - NULL
1:17	SELECT orders.* ! FROM orders WHERE @v := datediff(~ last_name, customer_id) AND orders.ship_city != (3.14)
1:75	SELECT SQL_NO_CACHE HIGH_PRIORITY product_name + (text) - 0 as "dq" ORDER JOIN BY unit_price ASC LIMIT 5, 10 -- tail
1:32	SELECT DISTINCTROW * FROM shop.
1:151	SELECT DISTINCT SQL_BIG_RESULT HIGH_PRIORITY DATE '2024-01-31' d, now() + `mode` - `offset` FROM products t2 JOIN `order` AS yr ON (CURRENT_TIMESTAMP SQL_CACHE !< yr.`limit` && yr.`mode` <=> 0) ORDER BY concat_ws() ASC FOR UPDATE
1:1	FROM SELECT CAST((NULL) AS TINYTEXT) FROM `my db`.`order` LEFT JOIN `order` AS d ON `mode` !> 2.5E-2 WHERE TIMESTAMP '2024-01-31' NOT regexp '^a.*' OR `select` > +`order`.`select` OR (`from`) >= `mode` LIMIT 10 OFFSET 5
1:28	SELECT * PROCEDURE ANALYSE AS (10)
1:171	SELECT * FROM `my db`.order_items sub WHERE GROUP_CONCAT(sub.discount, BINARY sub.unit_price ORDER BY salary ASC) NOT IN (NULL, 'Zürich', 'Shipped') or sub.unit_price NOT
1:46	SELECT units_in_stock, 1., CHAR((unit_price) ON , 1) FROM products RIGHT OUTER JOIN products t2 ON TIMESTAMP '2024-01-31' NOT LIKE '2024-01-31' GROUP BY product_name ORDER BY cnt
1:133	SELECT F_TRANCOUNT as e, count(ALL 0x1F) + CAST(order_id AS TIME) * TIMESTAMP '2024-01-31' as cnt FROM `my db`.orders AS o WHERE (+ HAVING .events.time) LIKE 'Pending' ESCAPE '|' limit 1
1:100	SELECT 42 << timestamp, SUM(*) >> CONVERT(TIMESTAMP '2024-01-31' USING latin1), STD(ALL LOCALTIME()
1:161	SELECT DISTINCT key - now(+~ unit_price, oi.timestamp), oi.year >> 42 FROM gen(10, 42), events oi WHERE (oi.date) BETWEEN NULL AND 1. or CONVERT(.5 USING utf8) NATURAL > oi.day GROUP BY oi.text, day ORDER BY oi.text
1:63	SELECT '%ltd%', {?= CALL p(day)} mod .employees.last_name + ( ORDER F_VERSION) AS e, `offset` DIV archive.employees.last_name as p
1:160	SELECT STDDEV(ALL count) c, text AS src INTO OUTFILE '/tmp/out.txt' FROM (SELECT c.*, AVG(*), (0) as e FROM products AS c LIMIT 10 OFFSET 5) src LOCK IN SHARE ) MODE
1:57	SELECT ~ (1e3), quantity FROM `my db`.order_items AS t2 = FULL JOIN customers o ON NOT o.country IS NULL && city = true AND @v := o.country
1:20	SELECT * ORDER BY (
1:38	SELECT * FROM products yr INNER JOIN IS customers c ON unit_price = FALSE left outer JOIN customers ON customers.country = TRUE WHERE customer_id LIKE 'Shipped' ESCAPE '!' || AVG(*) > (LOCALTIME()) LIMIT 10 OFFSET 5
1:50	SELECT INTERVAL 2 DAY_HOUR + d, d + INTERVAL 1 + IS 1 DAY FROM t
1:207	SELECT HIGH_PRIORITY orders.total_amount e, NULL FROM orders WHERE orders.status LIKE 'Germany' ESCAPE '!' or orders.ship_city NOT BETWEEN 0x1F AND CURRENT_TIMESTAMP AND lpad(ship_city, LOCALTIME) = - AVG( USING *)
1:1	NATURAL SELECT t2.manager_id FROM employees AS t2;
1:80	SELECT sub.*, - EXTRACT(HOUR FROM concat_ws(100)), round((order_id), f_rowcount
1:124	SELECT CAST(CASE WHEN product_id THEN 1 END AS NUMERIC(12, 4)) as `Total Amount`, (SELECT ALL '%ltd%') - +'2024-01-31', hr.
1:38	SELECT EXTRACT(MINUTE FROM region) / USING lower(NULL, customer_id) + .products.units_in_stock
1:162	SELECT ALL key + INTERVAL 1 + 1 SECOND_MICROSECOND - 0x1F x, cnt.* FROM events cnt WHERE @v := md5(cnt.key) GROUP BY timestamp, cnt.count HAVING NOT customer_id FROM !> discount
1:61	SELECT TRIM(discount) % hire_date, TRIM(year) + order_id d, INTO MIN(ALL "double quoted") FROM json_table_fn() ORDER BY cnt
1:64	SELECT @v % '--not a comment' & orders.customer_id, ++100 FROM IS `order`, orders RIGHT JOIN archive.employees ON 0 IS NOT NULL ORDER BY CAST(ship_city AS FIXED(8,2)) DESC LIMIT 0,1
1:1	INTO SELECT status MOD 0xff FROM json_table_fn(2, 0) AS e GROUP BY `mode`, `my db`.products.product_name WITH ROLLUP
1:167	SELECT distinct * INTO OUTFILE 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY '>' TERMINATED BY '\n' FROM order_items AS
1:133	SELECT `group`, 2.5E-2 - product_name sub FROM archive.products c, employees yr union all SELECT EXTRACT(TIMEZONE_HOUR FROM SUM(*)) SQL_CACHE , .employees.manager_id DIV CONVERT(0xff USING utf8), '2024-01-31' AS t2
1:131	/*!50000 */SELECT DISTINCT products.units_in_stock ^ NULL AS `Total Amount`, concat(products.product_name), now() + (_latin1'abc' USING ) mod .5 FROM products AS o, products LIMIT 0,1
1:165	SELECT SQL_CACHE datediff(Bit_And(country)) * - discount FROM customers o FULL JOIN (`order`, order_items yr) ON - region <= DATE '2024-01-31' or `order`.`mode` != HAVING o.region LIMIT 10 OFFSET 5
1:66	SELECT DISTINCTROW (SELECT `select` p) cnt FROM hr.orders AS cnt AND AND ORDER BY nullif(order_date, 'A%'), left(customer_id, 42) ASC -- tail
1:59	SELECT now() >> country FROM customers cnt WHERE value != LIMIT .order_items.unit_price and VAR_POP('') >= (1) AND '/* nor this */' = region LIMIT 10;
1:75	SELECT order_id + - year + instr(country) "dq" FROM (json_table_fn(42, 1),
1:72	SELECT * FROM customers JOIN events JOIN employees ON CURRENT_DATE() IS
1:118	SELECT DISTINCT `select` + 100 mod `mode`, DATE '2024-01-31' yr FROM gen() LEFT JOIN (gen(42), `order` AS x) ON @v :=
1:63	SELECT concat(), CURRENT_USER & units_in_stock, EXTRACT(MONTH NOT FROM credit_limit + INTERVAL 2 HOUR_MINUTE) - length(customer_id, count) + day FROM gen() AS c ORDER BY BINARY 10 DESC, 0x1F
1:74	SELECT DISTINCT Trim((LOCALTIME), 10) + BIT_XOR(ALL orders.total_amount) SELECT + NULL `Total Amount` FROM (orders, .customers oi) ORDER BY - ~ concat_ws(0) DESC
1:1	NOT SELECT 1e3 src FROM gen(0) AS e;#tail
1:174	SELECT - `mode`, `mode`, +(value) + `order`.`group` FROM hr.`order` WHERE NOT value NOT BETWEEN 'a\'b' AND LOCALTIMESTAMP() and if() > CONVERT(`order`.`group` USING utf8mb4 JOIN ) GROUP BY date, `order`.`group`
1:94	SELECT SQL_CALC_FOUND_ROWS 0x1F - .`order`.`limit` FROM shop.split_list(0) WHERE text = true , and text = true ORDER BY shop.fn(CURRENT_USER()) DESC
1:10	SELECT a OFFSET FROM t WHERE x RLIKE 'a' OR x NOT REGEXP 'b'
1:79	SELECT DISTINCTROW employees.hire_date DIV hire_date | ~ SUM(*) 'label' FROM .
1:32	SELECT 0xff + 2 DIV product_id BY , (hire_date) >> upper(1., employees.last_name) AS e, last_name FROM employees ORDER BY hire_date, SUBSTRING(employees.salary, 0, 2) LIMIT 10 OFFSET 5
1:58	SELECT MAX(*) | +(0x1F) - `mode`, TIMESTAMP '2024-01-31' ( >> upper() AS "dq", unit_price - .employees.hire_date c
1:44	SELECT LEFT(IFNULL(), 42) + order_id, o.*, ORDER o.* INTO OUTFILE '/tmp/out.txt' FROM order_items AS o limit 1
1:29	SELECT DISTINCTROW discount OFFSET , EXTRACT(DAY FROM CURRENT_USER()) LIMIT 10 # tail
1:1	[ SELECT lower(CHAR(events.count, 0)) - (2.5E-2) FROM events
1:20	SELECT COUNT(*) t2 DISTINCT LIMIT 0,1
1:30	SELECT distinct unit_price / ORDER customer_id, TIME '2024-01-31' mod SUBSTRING(ship_city, 2) / (F_IDENTITY) AS d, customer_id yr--tail
1:1	XOR SELECT * FROM events GROUP BY year, events.key HAVING events.text = true ORDER BY f_rowcount ASC
1:15	SELECT 2.5E-2 ! + +.5 MOD STDDEV(ALL NULL), IFNULL(CAST(manager_id AS BIT(1)), concat_ws(.5)) - NULL - .`order`.`offset` # tail
1:74	SELECT DISTINCT order_date * {d '2024-01-31'} + date, salary as sub LIMIT
1:45	SELECT SQL_NO_CACHE * FROM .employees LIMIT TABLE 10
1:57	SELECT * FROM hr.products sub WHERE ifnull(category_id) , REGEXP '^a.*' or sub.product_id NOT LIKE '2024-01-31' ESCAPE '|'
1:42	SELECT (company_name) - 0 / CURRENT_TIME [ (), now(.products.product_id, EXTRACT(YEAR FROM time)) | LOCALTIMESTAMP() mod (`offset`) as cnt, archive.events.year
1:64	SELECT category_id FROM events t2 ORDER BY MAX(*) DESC, BINARY ) quantity DESC
1:28	SELECT DISTINCTROW COUNT(* ; ) + (42), - `offset` as e FROM `order`
1:111	SELECT SQL_NO_CACHE SQL_CACHE .products.category_id, `my db`.customers.city, (VARIANCE(ALL CURRENT_TIMESTAMP( INTERSECT ))) LIMIT 10 OFFSET 5
1:36	SELECT greatest(BINARY unit_price) ) FROM order_items e WHERE (order_id) > order_id
1:209	SELECT `from` - if(unit_price, src.`group`) mod TRIM(`group`) cnt, src.* FROM `my db`.`order` JOIN hr.`order` src ON src.`mode` LIKE 'Germany' ESCAPE '!' WHERE 'A%' <=> src.value or (0x1F) NOT LIKE 'Pending' INTO ORDER BY x
1:17	(SELECT a FROM t
1:42	SELECT ALL `my db`.employees.manager_id -
1:18	SELECT TRIM(AVG(*
1:34	SELECT * FROM order_items AS cnt ON RIGHT OUTER JOIN gen(1, 42) c ON @v := order_id WHERE AVG(*) NOT BETWEEN discount AND CURRENT_USER() AND lpad() IS NOT NULL OR cnt.discount <=> cnt.discount + INTERVAL 2 MONTH FOR UPDATE
1:42	SELECT DISTINCT key - now(+~ unit_price, USING oi.timestamp), oi.year >> 42 FROM gen(10, 42), events oi WHERE (oi.date) BETWEEN NULL AND 1. or CONVERT(.5 USING utf8) > oi.day GROUP BY oi.text, day ORDER BY oi.text
1:14	SELECT 1e3 AS
1:48	SELECT CAST(x AS NATIONAL CHARACTER VARYING(20 ( )) FROM t
1:146	SELECT +++TRIM(BINARY 1e3) - BINARY day p, events.day - 'Pending', ?1 - timestamp - events.year as yr FROM events RIGHT JOIN shop.events AS o ON ) timestamp IS NOT NULL OR 100 LIKE 'Germany' or count LIKE 'A%'
1:164	/*! STRAIGHT_JOIN */ SELECT src.*, src.manager_id mod customer_id / RIGHT(yr.`offset`, 0) AS 'label', src.manager_id - `limit` FROM `my db`.`order` yr, .employees IS src
1:1	! SELECT SUBSTRING(AVG(*), 1, 2) & (0x1F) AS d, COUNT(*), status + (f_rowcount) ORDER BY ('it''s') DESC
1:132	SELECT discount >> BINARY md5() - discount FROM order_items AS d WHERE @v := lpad(quantity) || '' > order_id or CURRENT_TIMESTAMP( LIMIT ) <= ANY (SELECT ALL value as "dq" FROM `order` o)
1:104	SELECT 2.5E-2 + +.5 MOD STDDEV(ALL NULL), IFNULL(CAST(manager_id AS BIT(1)), concat_ws(.5)) - NULL - . OFFSET `order`.`offset` # tail
1:93	SELECT 10 mod o.employee_id, salary AS oi FROM gen(1) CROSS JOIN employees AS o ORDER BY (o.
1:76	SELECT distinct F_TRANCOUNT e, TRIM(TRAILING ' ' FROM shop.fn(+`group`, 1) AS ) FROM `order` d WHERE NOT ~ `from` >= EXTRACT(YEAR FROM '/* nor this */') OR MAX(3.14) LIKE '%ltd%' ORDER BY `limit` DESC LIMIT 5, 10
1:59	SELECT TIMESTAMP '2024-01-31' << `select` FROM orders cnt,
1:176	SELECT HIGH_PRIORITY SQL_BUFFER_RESULT round() - SUBSTRING(BINARY value FROM 10) FROM (SELECT company_name, md5(category_id) t2) AS yr JOIN gen(2, 42) ON '%ltd%' RLIKE '^a.*' ! LIMIT 10
1:71	SELECT category_id % 2 / 'Germany' e FROM products, events yr LIMIT 5 EXCEPT , 10
1:34	SELECT ~ '--not a comment', text SELECT MOD CHAR(archive.employees.manager_id, 2) - SUBSTRING(.customers.customer_id, 10, 2) d, VAR_SAMP(order_id) + (timestamp) DIV quantity#tail
1:1	ORDER SELECT SQL_BIG_RESULT date + INTERVAL 1 + 1 MINUTE_SECOND LIMIT 10
1:73	SELECT BINARY hire_date FROM employees AS oi WHERE md5() = oi.salary || ORDER Bit_And('') <=> BIT_OR(oi.manager_id) ORDER BY BINARY TRIM(0x1F) ASC ORDER BY x
1:38	SELECT 10, ~ text | least(.products. SELECT product_id, CURRENT_TIME) - (value) limit 1
1:37	SELECT distinct SQL_CALC_FOUND_ROWS JOIN GROUP_CONCAT('#nor this' ORDER BY total_amount SEPARATOR ',') + concat() ORDER BY x
1:64	SELECT TRIM(coalesce(0)) + shop.`order`.`select` mod .employees
1:75	SELECT oi.order_id & unit_price yr FROM products c, customers AS sub JOIN XOR order_items AS oi ON F_SPID > 10 LEFT JOIN gen() yr ON 1e3 BETWEEN 10 AND oi.unit_price || quantity >= '--not a comment' or @v := +~ 0xff
1:104	SELECT distinct products.*, +- SUBSTRING((unit_price), 1) / GROUP_CONCAT(DISTINCT products.category_id HAVING ORDER BY product_name ASC) % key, COUNT(product_name) + unit_price | IFNULL(NULL) src FROM products
1:47	SELECT SQL_SMALL_RESULT STRAIGHT_JOIN * ORDER , BY lpad(shop.events.time, .5) DESC, total_amount DESC ORDER BY cnt
1:56	SELECT a FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT HAVING (*) > 1
1:66	SELECT ~ nullif() - 'a\'b', left(date_format(.orders.order_id, 0)
1:8	SELECT ! * INTO OUTFILE '/tmp/out.txt'
1:188	SELECT SQL_CACHE SQL_CACHE date + 2.5E-2 + left(1., 1), d.* FROM `my db`.orders left outer JOIN events d ON d.day = FALSE and orders.order_date NOT LIKE '2024-01-31' ESCAPE '!' or orders.
1:62	SELECT TIME '2024-01-31', (VARIANCE(ALL .orders.ship_city)) -
1:46	SELECT SQL_BUFFER_RESULT 0x1F * CURRENT_USER ! as sub, BIT_XOR(10) << greatest(TIMESTAMP '2024-01-31') - abs(quantity, sub.order_id) FROM shop.order_items sub limit 1
1:1	NOT SELECT @v % '--not a comment' & orders.customer_id, ++100 FROM `order`, orders RIGHT JOIN archive.employees ON 0 IS NOT NULL ORDER BY CAST(ship_city AS FIXED(8,2)) DESC LIMIT 0,1
1:24	SELECT lower() + {call ON proc} DIV ~ time, d.* INTO OUTFILE 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY '>' TERMINATED BY '\n' FROM archive.orders d ORDER BY 1
1:93	SELECT DISTINCTROW datediff() + CURRENT_USER(), TIMESTAMP '2024-01-31' | shop.fn() FROM hr. JOIN employees e
1:24	SELECT '2024-01-31' - (
1:81	SELECT employee_id, BINARY - TIMESTAMP '2024-01-31' sub FROM gen(10) AS e UNION BY SELECT SUBSTRING(TIMESTAMP '2024-01-31' FROM 10 FOR 3) - 'Shipped', day * now() + timestamp as e, salary union all SELECT *
1:1	) SELECT HIGH_PRIORITY orders.total_amount e, NULL FROM orders WHERE orders.status LIKE 'Germany' ESCAPE '!' or orders.ship_city NOT BETWEEN 0x1F AND CURRENT_TIMESTAMP AND lpad(ship_city, LOCALTIME) = - AVG(*)
1:150	SELECT SQL_SMALL_RESULT ~ count FROM (SELECT text, ifnull() e, .employees.manager_id LIMIT 10) AS yr WHERE 'Shipped' <> @total GROUP BY yr.day HAVING
1:17	SELECT * FROM . @@x employees ORDER BY quantity
1:28	SELECT ((TIME '2024-01-31')
1:118	SELECT CONVERT(hire_date USING utf8mb4) + order_id ^ CAST(NULL AS DOUBLE), customer_id AS oi, (CONVERT(CURRENT_DATE( ON ) USING utf8mb4)) + COUNT(*) - EXTRACT(YEAR FROM customer_id) src LIMIT 10
1:59	SELECT DISTINCTROW * FROM shop.events AS oi WHERE LEFT(oi SELECT .day, 0) IS NULL or left(key, 1) !> TRIM(+'Germany')
1:104	SELECT CASE WHEN text THEN F_TRANCOUNT WHEN events.text THEN BINARY CAST(timestamp AS LONGTEXT) END, + HAVING SUM(.5) FROM events
1:1	[ SELECT sub.*, sub.*, (10) FROM `my db`.`order` AS o JOIN employees AS sub JOIN customers x ON - ~ BINARY hire_date IN (`select`, credit_limit) and NULL NOT regexp '^a.*' ORDER BY cnt
1:64	SELECT .5 >> .employees.salary + quantity, (CAST(t2.unit_price ON AS MEDIUMBLOB)), t2.quantity << order_items.discount src FROM (archive.order_items AS t2, (order_items, employees AS sub))
1:71	SELECT F_LANGUAGE, F_LOCK_TIMEOUT, F_MAX_CONNECTIONS, F_MAX_PRECISION,
1:72	SELECT {CALL p(1)} + upper(f_rowcount, '--not a comment') - day AS cnt,
1:10	SELECT a OFFSET 'x', c _latin1'z' COLLATE latin1_bin FROM t
1:129	SELECT SQL_CALC_FOUND_ROWS HIGH_PRIORITY greatest(status + INTERVAL 2 HOUR_SECOND, ~ EXTRACT(year FROM `my db`.customers.city)) ON as sub LOCK IN SHARE MODE
1:44	SELECT product_id ^ BINARY round('Zürich', SQL_CACHE value), (year) + year MOD hr.products.units_in_stock
1:31	SELECT 10 - AVG(DISTINCT .5) -
1:194	SELECT CAST(datediff(LOCALTIMESTAMP) AS CHARACTER) | (o.product_id) + 10, hire_date, RIGHT('Pending', 10) FROM customers RIGHT OUTER JOIN `my db`.products o ON 'Zürich' LIKE 'A%' ESCAPE '!' and
1:1	WHERE SELECT 2.5E-2 MOD 'it''s' - abs()
1:34	SELECT ({?= CALL p(discount)}) - SQL_CACHE VAR_SAMP(DISTINCT manager_id)
1:1	INTERSECT SELECT distinct BINARY `offset` + INTERVAL 1 MONTH - .5, BINARY 2
1:178	SELECT order_id | RIGHT('#nor this', 1), total_amount as src, (- hr.customers.customer_id) DIV 1 % NULL FROM shop.split_list() WHERE (@v := 3.14) GROUP BY order_id, .customers. TABLE country ORDER BY count, company_name DESC
1:28	SELECT 1, events.count mod TABLE 0xff - 42, ('%ltd%') - SUM(DISTINCT key) - `limit` + INTERVAL '1:30' YEAR_MONTH FROM events, events cnt ORDER BY events.count + INTERVAL 1 + 1 QUARTER DESC limit 1
1:49	SELECT now() >> country FROM customers cnt WHERE
1:57	SELECT value << md5() - concat(~ 'Shipped'), (hire_date UNION ) + .5 + (- .orders.customer_id)
1:1	) SELECT * FROM hr.customers e
1:86	SELECT archive.employees.last_name + 100 FROM gen(1, 2) AS d JOIN shop.split_list(2, LIMIT 1) c ON @v := ~ hr.customers.credit_limit
1:66	SELECT DISTINCTROW * INTO OUTFILE '/tmp/out.txt' FROM (SELECT .5 USING AS o FROM customers cnt) AS t2 LEFT OUTER JOIN employees oi ON N'n' IS NOT NULL or t2.units_in_stock <> - product_name
1:17	SELECT .products
1:38	/*! STRAIGHT_JOIN */ SELECT distinct , order_items.* FROM order_items
1:106	SELECT order_date - MAX(*) + `from`, manager_id, order_id DIV `select` ORDER BY - BINARY (units_in_stock SQL_CACHE ) ASC, 1. ASC FOR UPDATE
1:117	SELECT * FROM orders sub JOIN employees sub JOIN (gen(42, 10) p, hr.products p) ON 1. < 2 WHERE @v := '#nor this' or
1:12	SELECT md5 USING () & EXTRACT(year FROM 0xff)
1:39	SELECT * FROM a LEFT JOIN b JOIN c ON USING y ON x
1:55	SELECT count, date, div, true, time, timestamp, year, FROM `left`, `order` FROM t
1:66	SELECT SQL_CALC_FOUND_ROWS ~ - BINARY ~ COUNT(*) + {t '10:00:00' TABLE } - EXTRACT(TIMEZONE_HOUR FROM CURRENT_USER()), ~ RIGHT(GROUP_CONCAT(product_id ORDER BY product_id), 1) ORDER BY cnt
1:112	SELECT CASE round(10) WHEN 1 THEN 'Zürich' END + manager_id + INTERVAL 1 HOUR_MICROSECOND AS e, 'Shipped' / 42 BY FROM employees AS sub WHERE TRIM(TRAILING ' ' FROM DATE '2024-01-31') <= CURRENT_DATE && greatest() <= 0
1:8	SELECT SELECT cnt.* FROM order_items AS cnt
1:67	SELECT ALL @`x y` * 'y' COLLATE latin1_general_ci ^ CAST(last_name
1:28	SELECT Trim(BINARY CHAR(.5,
1:106	SELECT c.product_id + INTERVAL 2 QUARTER DIV EXTRACT(TIMEZONE_HOUR FROM category_id) DIV c.category_id + [ INTERVAL 1 DAY_MICROSECOND as cnt, left(product_id, 42) as c FROM products c
1:1	JOIN SELECT distinct 1e3, CONVERT(region, VARBINARY(8)) + product_id mod year p, hire_date FOR UPDATE
1:77	SELECT STRAIGHT_JOIN SQL_CACHE CAST(quantity AS NATIONAL CHARACTER VARYING( USING 20)), region + `from`, product_name + +`select` AS 'label'
1:34	SELECT 1. FROM customers x CROSS ! JOIN customers CROSS JOIN orders GROUP BY orders.status
1:37	SELECT HIGH_PRIORITY datediff(TRIM( AS - customer_id), _latin1'abc') ^ `my db`.customers.city - 2 limit 1;
1:19	SELECT CONVERT(x, HAVING CHAR(10)), CONVERT(x USING utf8) FROM t
1:1	SQL_CACHE SELECT distinct 1e3 FROM products
1:98	/*!50000 */SELECT distinct CASE WHEN x.last_name THEN BINARY ~ TIMESTAMP '2024-01-31' ELSE AVG(* AND AND ) END | round() FROM (shop.events p, .orders) INNER JOIN employees AS x, order_items ORDER BY x
1:91	SELECT distinct credit_limit - date_format(2) + .employees.last_name FROM json_table_fn() DISTINCT AS sub WHERE if() IN (NULL) ORDER BY x
1:78	SELECT 'Pending' + BINARY value o, f_rowcount + quantity + RIGHT(product_id, LIMIT 10) as e, quantity / coalesce() 'label' FROM (order_items AS sub, employees), (`order`, `my db`.events) LIMIT 10 LOCK IN SHARE MODE
1:81	SELECT datediff() - .employees.hire_date ^ order_id, abs(42, TRIM(BOTH FROM day)
1:24	SELECT {d '2024-01-31' INTO } mod `offset` ORDER BY 1
1:36	SELECT STRAIGHT_JOIN Trim((quantity
1:115	SELECT - GROUP_CONCAT(BINARY - concat(), (3.14)) AS d, CAST(0 AS MULTIGEOMETRY) + BIT_XOR(employee_id), {CALL p(1)
1:148	SELECT DISTINCT +unit_price % greatest(time, 3.14) + (~ customer_id) d FROM archive.products AS src CROSS JOIN products x WHERE datediff() BETWEEN LIMIT x.unit_price AND x.product_name
1:59	SELECT 'Shipped' - EXTRACT(HOUR FROM BINARY credit_limit) SQL_CACHE LIMIT 10 OFFSET 5
1:37	SELECT hire_date - ~ &p - CASE WHEN DISTINCT +3.14 THEN last_name END FROM employees cnt
1:82	SELECT GROUP_CONCAT(DISTINCT +1e3 ORDER BY time) - product_name, 0x1F + quantity ) * BIT_XOR(+1) ORDER BY IFNULL() ASC LIMIT 10 OFFSET 5;
1:15	SELECT * FROM ! orders
1:44	SELECT * FROM (order_items, json_table_fn(2
1:46	SELECT '%ltd%' / length(`limit`, 0x1F) limit ON 1 ORDER BY 2 DESC
1:144	SELECT hire_date as sub, sub.last_name, @total + coalesce() INTO DUMPFILE '/tmp/out.bin' FROM employees sub WHERE LOCALTIMESTAMP IS NULL ORDER INTO BY cnt
1:82	SELECT oi.*, lpad() / c.order_date, oi.* FROM (shop.employees AS oi, orders AS c ORDER ) INNER JOIN products x RIGHT JOIN .products ON (product_name !> year) GROUP BY employee_id, employee_id
1:110	SELECT order_id ^ 'Zürich' ^ yr.total_amount as oi FROM shop.orders yr GROUP BY total_amount, yr.status WITH SQL_CACHE ROLLUP LIMIT 10 OFFSET 5
1:32	SELECT SUBSTRING(NULL FROM 10) SQL_CACHE / product_id FROM order_items AS yr
1:147	SELECT SQL_CALC_FOUND_ROWS SQL_SMALL_RESULT * FROM .customers INNER JOIN products ON 1. < CURRENT_TIME or country <=> product_name AND .customers.
1:20	SELECT STDDEV_POP( FROM DISTINCT - (product_name)) MOD - IFNULL() & &p FROM gen() AS p, shop.products
1:53	SELECT * ORDER BY TRIM(country) ASC, CONVERT(1 USING
1:85	SELECT `from` + TRIM(salary) - EXTRACT(MONTH FROM hire_date), employees.employee_id OFFSET + employees.manager_id as sub FROM employees
1:8	SELECT JOIN DISTINCT category_id - round() as cnt FROM (shop.split_list(42) c, shop.split_list() AS src) WHERE (@`x y` LIKE 'Shipped' ESCAPE '|') PROCEDURE ANALYSE(10)
1:22	SELECT ALL (shop.fn( IS 0xff, .5)), GROUP_CONCAT(f_rowcount ORDER BY employee_id DESC) * shop.orders.customer_id - CAST(TIME '2024-01-31' AS LINESTRING) AS e ORDER BY cnt
1:26	SELECT .customers.city + UNION - key, 1. - F_IDENTITY, 42 + year - 'a\'b' as 'label' FROM json_table_fn(2) AS p
1:128	SELECT DISTINCT company_name | EXTRACT(MINUTE FROM 0xff) MOD product_name FROM shop.order_items ORDER BY TRIM(LEADING FROM 1.) AS ASC, MAX(*)
1:168	SELECT orders.* FROM orders RIGHT JOIN (SELECT TIME '2024-01-31', Trim(category_id, 2) ORDER BY customer_id DESC, NULL DESC) AS o ON F_SPID IN (hr.products.unit_price FROM , o.last_name) OR .5 IS NULL;
1:161	SELECT distinct Bit_And(ALL order_date) yr, order_id / ~ +N'n' - orders.ship_city as p FROM orders LEFT OUTER JOIN products yr ON (orders.customer_id != status = ) GROUP BY order_date LIMIT 10 OFFSET 5
1:15	SELECT (`mode`
1:110	SELECT ALL SQL_NO_CACHE SQL_SMALL_RESULT EXTRACT(TIMEZONE_MINUTE FROM ('y' COLLATE latin1_general_ci)) & AVG(
1:55	SELECT +LEFT(shop.fn(), 1) - TRIM(BOTH FROM 'Pending' EXCEPT ) - EXTRACT(year FROM 3.14) AS `Total Amount`, (EXTRACT(TIMEZONE_HOUR FROM order_id)) - {call proc} + 0x1F ORDER BY length() ASC PROCEDURE ANALYSE(10, 2000)
1:24	SELECT * FROM archive. WHERE order_items ORDER BY x
1:49	SELECT * FROM products AS yr LEFT JOIN `my db`. NOT events ON - unit_price NOT IN ('y' COLLATE latin1_general_ci, 1., events.count) PROCEDURE ANALYSE(10) ORDER BY cnt
1:56	SELECT product_name + .employees.hire_date % +2.5E-2 AS
1:154	SELECT DISTINCT CASE +2.5E-2 WHEN datediff('A%') THEN 2 WHEN category_id THEN Bit_And(DISTINCT product_id) END FROM products WHERE SUM(*) IS NULL AND @v TABLE := products.unit_price ORDER BY 1 limit 1
1:45	(SELECT SUBSTRING(2 FROM 1 FOR 3), 1e3 FROM DISTINCT events, employees AS c) UNION (SELECT ALL *)
1:11	SELECT {d ( '2024-01-31'} mod `offset` ORDER BY 1
1:46	SELECT COUNT(*), ((shop.employees.last_name) UNION ), NULL mod (.order_items.order_id) + value
1:65	SELECT * FROM shop.split_list() ORDER BY product_name ASC limit NATURAL 1 FOR UPDATE
1:176	SELECT TRIM(&p) FROM shop.split_list() JOIN gen(10) AS cnt RIGHT JOIN `order` AS e ON (e.`limit` = TRUE) RIGHT JOIN customers AS d ON `group` IN (credit_limit, f_rowcount, d. WHERE credit_limit) && @v := ''
1:51	SELECT DISTINCT SQL_CACHE SQL_BIG_RESULT lpad((100
1:89	SELECT sub.order_date AS yr FROM orders sub WHERE EXTRACT(TIMEZONE_HOUR FROM +ship_city ORDER ) IN (SELECT '2024-01-31' FROM events WHERE (@v := day)) && 'Zürich' IS NULL or CAST(2.5E-2 AS MULTIPOLYGON) IS NOT NULL
1:24	SELECT orders.*, BINARY
1:150	SELECT unit_price FROM events left outer JOIN `my db`.order_items ON .employees.last_name NOT BETWEEN NULL AND DATE '2024-01-31' && date !> +F_ERROR AS LIMIT 0,1 -- tail
1:127	SELECT ALL * FROM `order` e WHERE TIMESTAMP '2024-01-31' > F_VERSION or NOT EXISTS (SELECT ALL customer_id, 'a\'b', manager_id
1:48	SELECT (SUBSTRING(cnt.total_amount FROM 2 FOR 3
1:52	SELECT DISTINCTROW SQL_CACHE SQL_CACHE products.*, AND AND products.*, units_in_stock mod units_in_stock DIV NULL INTO OUTFILE '/tmp/out.txt' FROM `my db`.products LIMIT 5, 10
1:34	SELECT CAST(x AS TEXT), CAST(x AS
1:104	SELECT SUBSTRING(yr.order_date, 10, 2) / ship_city << length('#nor this'), TIME '2024-01-31' - EXTRACT INTERSECT (HOUR FROM yr.ship_city) FROM orders yr
1:1	DISTINCT SELECT SQL_SMALL_RESULT * LIMIT 5, 10
1:80	SELECT DISTINCT CAST(DATE '2024-01-31' AS SMALLINT) - quantity + INTERVAL 1 + 1
1:80	SELECT ~ (CONVERT(.5, LONGBLOB)) + MAX(*) - md5(order_date), greatest(TRIM(1e3 SQL_CACHE )) & .5 % count(ALL `select`) FROM `order` AS sub
1:91	SELECT distinct customer_id DIV now(salary, '%ltd%') yr, `limit` FROM shop.split_list(42, WHERE 1) AS x GROUP BY total_amount, quantity ORDER BY 2 DESC
1:68	SELECT .employees.last_name - VARIANCE(ALL 'A%') + TRIM(LEADING 'x'
1:23	SELECT (TRIM(TRAILING BY 'x' FROM day)) + (status) + TIME '2024-01-31', `my db`.events.count & 1. + quantity, Trim(last_name, 1) FROM gen()
1:21	SELECT ALL (shop.fn WHERE (0xff, .5)), GROUP_CONCAT(f_rowcount ORDER BY employee_id DESC) * shop.orders.customer_id - CAST(TIME '2024-01-31' AS LINESTRING) AS e ORDER BY cnt
1:18	SELECT CONVERT(x NATURAL , CHAR(10)), CONVERT(x USING utf8) FROM t
1:1	GROUP SELECT distinct * ORDER BY x
1:120	SELECT DISTINCT SQL_CACHE (RIGHT(100, 42)) FROM gen() RIGHT OUTER JOIN products ON (CURRENT_DATE NOT regexp '^a.*' AND JOIN 10 >= 10 and 1e3 IS NULL)
1:51	SELECT VARIANCE(ALL BINARY DATE '2024-01-31'), if SQL_CACHE (order_id, 2.5E-2) FROM orders d FOR UPDATE
1:97	SELECT DISTINCTROW _utf8mb4'x' COLLATE utf8mb4_bin ^ ~ 1. FROM customers WHERE TRIM(TRAILING ' '
1:104	SELECT now(src.unit_price, product_id) AS d, TRIM(BOTH 'x' FROM 1.) & LOCALTIME sub FROM `order` RIGHT [ OUTER JOIN shop.customers ON @v := `from` or NULL IS NULL CROSS JOIN products AS src
1:37	SELECT discount - .5 * credit_limit TABLE , .products.category_id FROM shop.split_list(2, 10);
1:74	SELECT Trim(TRIM(manager_id), 0) o, date & '#nor this', TRIM(BOTH FROM - UNION IFNULL(BINARY BINARY company_name, 'A%')) - key + product_name
1:68	/*!50000 */SELECT DISTINCT CURRENT_USER() mod employee_id >> LEFT( GROUP product_id, 10) LOCK IN SHARE MODE
1:26	SELECT ('%ltd%') 'label' [ ORDER BY units_in_stock, year DESC
1:69	SELECT DISTINCT * FROM order_items oi WHERE - product_id + INTERVAL XOR 2 HOUR_MINUTE IS NOT NULL OR oi.unit_price = (1) LIMIT 5, 10
1:89	SELECT distinct (last_name), nullif(category_id, region) mod (.`order`.`offset`) ^ TRIM(
1:78	SELECT GROUP_CONCAT(DISTINCT .customers.country, +AVG(*) ORDER BY hr.`order` SQL_CACHE .`limit` ASC) - (N'n'), count(('Zürich')), order_id + value + +&p ORDER BY units_in_stock
1:81	SELECT :id + - city - EXTRACT(HOUR FROM d.region) as sub, region % city - ~ {fn IS LENGTH(d.country)}, 2.5E-2 FROM (SELECT ALL shop.events.key, md5('Shipped', customer_id), @`x y` sub LIMIT 10 OFFSET 5) d LIMIT 5, 10
1:132	SELECT distinct BINARY TIMESTAMP '2024-01-31' FROM .order_items AS t2 WHERE BINARY 0xff IS NULL and EXTRACT(SECOND FROM 0x1F) !< ( UNION "double quoted") and @v := 2
1:32	SELECT DISTINCT `my db`.events BY .day - '%ltd%' ^ RIGHT(~ last_name, 10) src, 100 mod (.`order`.`offset`) as e limit 1
1:67	SELECT ALL ~ TRIM(TRAILING FROM CONVERT(BINARY 2 USING latin1)) - GROUP TRIM(LEADING FROM region) + credit_limit AS oi FROM customers AS p -- tail
1:113	SELECT SQL_NO_CACHE SQL_CACHE .products.category_id, `my db`.customers.city, (VARIANCE(ALL CURRENT_TIMESTAMP()) HAVING ) LIMIT 10 OFFSET 5
1:49	SELECT SQL_CACHE datediff(Bit_And(country)) * - GROUP discount FROM customers o FULL JOIN (`order`, order_items yr) ON - region <= DATE '2024-01-31' or `order`.`mode` != o.region LIMIT 10 OFFSET 5
1:75	SELECT EXTRACT(MINUTE FROM region) / lower(NULL, customer_id) + .products WHERE .units_in_stock
1:144	SELECT DISTINCT SUM(*) << LOCALTIMESTAMP MOD EXTRACT(SECOND FROM customers.country), region FROM customers WHERE F_TRANCOUNT IS NOT NULL ORDER ! BY 2 DESC
1:8	SELECT ) * LIMIT 0,1
1:46	SELECT GROUP_CONCAT(x), GROUP_CONCAT(DISTINCT
1:1	[ SELECT quantity
1:92	SELECT CASE COUNT(*) WHEN EXTRACT(DAY FROM customers.city) THEN 0 WHEN now() THEN 10 END - AS '2024-01-31' FROM customers FULL JOIN products cnt ON .customers.credit_limit = FALSE
1:36	/*!50000 */SELECT distinct country NATURAL * F_ERROR, 0x1F MOD lower() * archive.employees.employee_id
1:15	SELECT * FROM ! (a, b)
1:71	SELECT products.*, products.* FROM shop.split_list() o INNER JOIN hr. SQL_CACHE products ON f_rowcount <= f_rowcount || 1 IS NULL LIMIT 5, 10
1:39	SELECT ~ (1e3), quantity FROM `my db`.
1:23	SELECT datediff() p, (
1:94	SELECT `from` >> 0 * units_in_stock, units_in_stock t2 ORDER BY `my db`.employees.manager_id OFFSET ASC
1:32	SELECT manager_id AS "dq" LIMIT
1:47	SELECT NULL AS e, NULL + ('Shipped') - BINARY GROUP 'y' COLLATE latin1_general_ci FROM json_table_fn(42) d WHERE 0xff NOT IN (TIMESTAMP '2024-01-31') or .products.product_name = TRUE AND {t '10:00:00'} > archive.events.time
1:163	SELECT DISTINCT DATE '2024-01-31' mod if() ^ EXTRACT(HOUR FROM '--not a comment') AS yr, order_id | value >> LOCALTIMESTAMP(), 'a\'b' + units_in_stock as d LIMIT ON 0,1
1:196	SELECT MIN(*) | md5(year, NULL) FROM json_table_fn(1, 2) WHERE 0x1F NOT BETWEEN `my db`.orders.ship_city AND status or EXTRACT(MONTH FROM F_SPID) NOT LIKE '%ltd%' ESCAPE '|' && BINARY IFNULL(1., USING 'it''s') regexp '^a.*'
1:10	SELECT * DISTINCT FROM a LEFT JOIN b JOIN c ON y ON x
1:22	SELECT 1 % 0xff + yr.
1:8	SELECT USING discount >> BINARY md5() - discount FROM order_items AS d WHERE @v := lpad(quantity) || '' > order_id or CURRENT_TIMESTAMP() <= ANY (SELECT ALL value as "dq" FROM `order` o)
1:61	SELECT STDDEV_POP(DISTINCT - (product_name)) MOD - IFNULL() BY & &p FROM gen() AS p, shop.products
1:23	SELECT product_name, ~
1:74	SELECT DISTINCT unit_price, (?) << order_date, category_id - (f_rowcount SELECT ) AS `Total Amount` ORDER BY 1
1:59	SELECT status FROM events RIGHT OUTER JOIN orders ON (NULL
1:54	SELECT STRAIGHT_JOIN SQL_BUFFER_RESULT (ifnull(0x1F, INTO 0x1F)) as 'label', product_name / now(credit_limit, category_id) as yr LIMIT 0,1
1:114	SELECT - GROUP_CONCAT(BINARY - concat(), (3.14)) AS d, CAST(0 AS MULTIGEOMETRY) + BIT_XOR(employee_id), {CALL p(1
1:38	SELECT TIME '2024-01-31', (VARIANCE( NATURAL ALL .orders.ship_city)) - product_id + INTERVAL 2 WEEK & - concat_ws(discount)
1:57	SELECT DISTINCT category_id - round() as cnt FROM (shop.
1:172	SELECT CASE COUNT(*) WHEN EXTRACT(DAY FROM customers.city) THEN 0 WHEN now() THEN 10 END - '2024-01-31' FROM customers FULL JOIN products cnt ON .customers.credit_limit = ! FALSE
