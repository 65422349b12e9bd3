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
1:67	SELECT (CURRENT_DATE) AS "dq" FROM hr.customers src WHERE CONVERT(
1:21	SELECT customer_id +
1:62	SELECT quantity - least(order_id), order_items.*, order_id / ) (order_id) & order_items.order_id AS t2 FROM order_items limit 1
1:65	SELECT DISTINCTROW ((region)) << order_date * MAX(*) sub, TRIM(2
1:113	SELECT distinct unit_price - archive.customers.country, - AVG(*) - year, datediff((TIME '2024-01-31'), region) *
1:8	SELECT IS * ORDER BY 1
1:41	SELECT distinct `limit`, yr.*, `mode` <<
1:158	SELECT * FROM ((`order`, `my db`.orders), gen(42)) WHERE 0 >= RIGHT(customer_id, 42) or (`order`.`mode`) = company_name GROUP BY orders.ship_city, hr.orders ON .status ORDER BY 2.5E-2 DESC
1:76	SELECT * FROM ((events sub, employees), order_items) WHERE (TRIM(F_VERSION [ ) IS NOT NULL)
1:113	SELECT SQL_BUFFER_RESULT SQL_CALC_FOUND_ROWS (CONVERT(year, MEDIUMBLOB)) DIV date + lpad(TIMESTAMP '2024-01-31',
1:8	SELECT ! SQL_BIG_RESULT * FROM (SELECT now() FROM shop.split_list(1, 2) AS e) AS oi LIMIT 0,1
1:140	SELECT DISTINCT 2.5E-2 * CURRENT_USER() AS o FROM order_items o, orders AS e, (archive.employees, (products t2, events AS c)) ORDER BY MIN OVER (*) DESC, (o.discount) ASC
1:173	SELECT `offset` >> TRIM(LEADING 'x' FROM credit_limit), `order`.`group` FROM customers, `order` WHERE shop.fn(`limit`, 0x1F) IS NOT NULL GROUP BY customers.region ORDER BY AND AND datediff(`order`.`mode`), "double quoted" DESC
1:49	SELECT +2.5E-2 % count, hire_date + (p.time), p ON .* FROM events AS p WHERE lower(p.time) <= 'A%' ORDER BY 1
1:171	/*! STRAIGHT_JOIN */ SELECT * FROM hr.order_items AS sub FULL JOIN hr.customers ON 100 !> key or country NOT RLIKE '^a.*' or discount < customers.region FULL JOIN events HAVING c ON c.day = true LIMIT 5, 10 LOCK IN SHARE MODE
1:177	SELECT SQL_CALC_FOUND_ROWS 0xff + order_id AS o, SUBSTRING({fn LENGTH(t2.order_id)} FROM 2 FOR 3) FROM shop.orders t2 WHERE 'it''s' <= ship_city AND '2024-01-31' <> SUBSTRING( ) ship_city FROM 2 FOR 3)
1:74	SELECT ALL product_id - sub.units_in_stock, sub.product_name, manager_id JOIN + TRIM(TRAILING 'x' FROM ~ BINARY 0xff) FROM products AS sub, customers
1:183	SELECT DISTINCT STRAIGHT_JOIN SQL_BUFFER_RESULT TIME '2024-01-31' << +last_name MOD ('Zürich'), '#nor this' * TIME '2024-01-31' mod BINARY TRIM(LEADING 'x' FROM order_id), 42 + MIN(*
1:174	SELECT SQL_SMALL_RESULT SQL_CALC_FOUND_ROWS (manager_id) - .`order`.`from` MOD CONVERT(archive.employees.hire_date, NATIONAL CHARACTER VARYING(20)), CAST(COUNT(*) AS DOUBLE GROUP ) FOR UPDATE
1:74	SELECT d.* FROM gen(42) CROSS JOIN (products AS d, (events, customers)), TABLE events WHERE abs(events.year) < product_id
1:20	SELECT - VAR_SAMP( WHERE NULL) - {ts '2024-01-31 10:00:00'} / +TRIM(3.14) FROM order_items src WHERE order_id !> 10 and @v := _utf8mb4'x' COLLATE utf8mb4_bin;
1:38	SELECT greatest(MAX(*), MAX(*)) FROM IS employees o
1:83	SELECT DISTINCT upper(0, NULL) x, 0 << ~ (order_id), - 1e3 AS `Total Amount` FROM SELECT `my db`.employees x LEFT OUTER JOIN events ON (N'n' IS NOT NULL) WHERE CONVERT(x.salary, DATE) <= salary
1:57	SELECT distinct SUBSTRING(TIMESTAMP '2024-01-31', 10, 2 LIMIT ) - TIMESTAMP '2024-01-31' MOD AVG(*) FROM customers WHERE CONVERT(customers.credit_limit, INT(11)) NOT LIKE 'A%' ESCAPE '!'
1:38	SELECT _latin1'abc' - 1, LOCALTIME AS
1:156	SELECT t2.product_id & SUM(*) | CONVERT('#nor this', NUMERIC(12, 4)), LEFT(NULL, 10) - LOCALTIME() + Trim(10, 1), F_SPID + CASE 100 WHEN +- product_id THEN
1:68	SELECT employee_id + last_name + archive.`order`.`mode` + INTERVAL TABLE 1 MICROSECOND as c, company_name << datediff(DATE '2024-01-31') AS c LIMIT 5, 10
1:161	SELECT MIN(*) DIV (timestamp) - `group` INTO OUTFILE 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY '>' TERMINATED
1:112	SELECT (key) ^ orders.ship_city << STDDEV_SAMP(ALL unit_price) FROM events cnt left outer JOIN orders ON @v := INTO LOCALTIME() AND cnt.date NOT LIKE 'Pending' ESCAPE '|' and +date NOT BETWEEN 2 AND order_id GROUP BY count
1:14	SELECT (TRIM(
1:18	SELECT (TRIM(BOTH
1:23	SELECT * FROM f(1, 2) ON x
1:1	BY SELECT (company_name) AS `Total Amount` FOR UPDATE ORDER BY 2 DESC
1:110	SELECT distinct `limit`, yr.*, `mode` << CASE `group` WHEN 1e3 THEN yr.`select` END FROM `order` AS yr WHERE GROUP NOT RIGHT(f_rowcount, 2) <= &p ORDER BY 1
1:135	SELECT DISTINCTROW TRIM(SUBSTRING(10, 10)), `my db`.products.product_id, CURRENT_TIMESTAMP % Trim(`mode`, 2) - TRIM(TRAILING ' ' FROM WHERE _utf8mb4'x' COLLATE utf8mb4_bin)
1:157	SELECT ALL BIT_OR(ALL hire_date), d.salary + 'Zürich' AS c, {t '10:00:00'} - salary FROM hr.employees d WHERE NOT salary NOT RLIKE '^a.*' PROCEDURE ANALYSE ; ()
1:66	SELECT DISTINCTROW o.*, TRIM(if()) + CAST(N'n' AS FLOAT(7,3)) << , GROUP_CONCAT(hire_date ORDER BY text ASC), CONVERT(o.last_name, POINT) + text FROM employees AS o GROUP BY hire_date, salary WITH ROLLUP LIMIT 10
1:23	SELECT SUM(datediff() WHERE ) ORDER BY (value), units_in_stock
1:36	SELECT * FROM .orders yr LEFT OUTER
1:28	SELECT ALL LEFT(customer_id
1:8	SELECT , a FROM t ORDER BY a
1:1	) SELECT last_name, upper() LIMIT 5, 10
1:53	SELECT DISTINCT ifnull(0, `offset`) + 0xff - BINARY BY abs() AS o, VAR_POP({call proc}) AS oi, timestamp
1:172	SELECT ifnull(SUM(*)) + GROUP_CONCAT(status SEPARATOR ' | ') FROM `order` sub JOIN orders e ON order_date > 'a\'b' AND product_id = true and e.status != `mode` ORDER BY 2 SQL_CACHE DESC
1:1	, SELECT 1.
1:1	! SELECT 'Zürich' * country, '%ltd%' oi
1:16	SELECT 42 cnt, SELECT d.* FROM orders RIGHT JOIN employees d ON 1. REGEXP '^a.*' AND 'a\'b' IN ('y' COLLATE latin1_general_ci) or employee_id RLIKE '^a.*' ORDER BY cnt
1:90	SELECT distinct Trim(1., 0), .order_items.product_id + {t '10:00:00'}, EXTRACT(HOUR FROM JOIN round(product_id)) - 0xff LOCK IN SHARE MODE ORDER BY 1
1:33	SELECT 2.5E-2, MIN('Pending') ^ [ abs(+DATE '2024-01-31') ORDER BY ~ (SELECT 1e3 as oi LOCK IN SHARE MODE) ASC, units_in_stock DESC
1:92	SELECT ++((x.category_id)), unit_price - 0 FROM (SELECT SQL_BIG_RESULT 100, category_id as SQL_CACHE c) x WHERE +1 BETWEEN product_name AND x.product_name
1:19	SELECT ({CALL p(1)
1:1	HAVING SELECT SQL_NO_CACHE *
1:1	INTERSECT SELECT CAST(customer_id AS BIT) FROM order_items GROUP BY order_items.order_id, discount HAVING _latin1'abc' <=> '--not a comment' or .5 !> - TIMESTAMP '2024-01-31' or product_id < +'A%'
1:19	SELECT CHAR(0xff, LIMIT 10), datediff() + 2 + SUBSTRING(credit_limit FROM 0), product_id + INTERVAL '1:30' HOUR_MICROSECOND + CAST(DATE '2024-01-31' AS utf8mb4) INTO OUTFILE '/tmp/out.txt' ORDER BY F_ERROR
1:36	SELECT * FROM order_items WHERE @v INTERSECT := unit_price or SUM(*) regexp '^a.*';
1:114	SELECT ALL e.product_id d FROM shop.events p FULL JOIN archive.products e ON date >= - '%ltd%' limit 1 PROCEDURE HAVING ANALYSE(10, 2000)
1:40	SELECT (CAST(100 AS TINYBLOB)), upper( AND AND (manager_id)) | archive.orders.ship_city - IFNULL(1e3)
1:16	SELECT `my db` JOIN .customers.city, 100, F_ERROR - 0 | @v ORDER BY 1
1:28	SELECT (TRIM(BOTH 'x' FROM BY unit_price)) / NULL#tail
1:24	SELECT * FROM archive. BY `order` AS p # tail
1:38	SELECT GROUP_CONCAT(DISTINCT md5(10) OVER , date SEPARATOR ',') AS c, CONVERT(Trim(LOCALTIME(), 1), MEDIUMBLOB) % BIT_XOR(ALL .order_items.discount) & MAX(*) 'label'
1:9	SELECT (
1:57	SELECT if(TIMESTAMP '2024-01-31', CHAR(archive.customers
1:126	SELECT NULL | 100 + .order_items.order_id ORDER BY CASE WHEN 42 THEN product_id ELSE status END DESC, CONVERT(100, MEDIUMBLOB
1:81	SELECT TRIM(BOTH FROM city) FROM customers AS yr WHERE shop.orders.ship_city < {
1:90	SELECT STRAIGHT_JOIN SQL_CALC_FOUND_ROWS ~ BIT_XOR(VAR_SAMP('it''s')) - TRIM(LEADING ' ' SELECT FROM F_SPID) - AVG(DISTINCT `offset`) ORDER BY NULL
1:12	SELECT CHAR
1:41	SELECT TIME '2024-01-31' ^ credit_limit NATURAL FOR UPDATE
1:16	SELECT .5 FROM , products oi
1:30	SELECT p.* FROM ((employees p
1:89	SELECT distinct count INTO OUTFILE 'g.txt' LINES TERMINATED BY ';' FROM events sub CROSS
1:86	SELECT TIME '2024-01-31', salary / c.manager_id, TIMESTAMP '2024-01-31' FROM `my db` SELECT .employees c limit 1
1:116	SELECT HIGH_PRIORITY SQL_BIG_RESULT (NULL) FROM `my db`.customers JOIN hr.products sub CROSS JOIN order_items x ON USING 0xff > 1e3 FULL JOIN products ON NOT NULL regexp '^a.*' or @v := 1e3 LIMIT 10
1:76	SELECT DATE '2024-01-31', NULL * .employees.manager_id mod F_IDENTITY limit
1:95	SELECT distinct count INTO OUTFILE 'g.txt' LINES TERMINATED BY ';' FROM events sub CROSS JOIN USING products
1:87	SELECT employee_id + last_name + archive.`order`.`mode` + INTERVAL 1 MICROSECOND as c NOT , company_name << datediff(DATE '2024-01-31') AS c LIMIT 5, 10
1:107	SELECT SQL_NO_CACHE yr.* FROM events yr WHERE last_name !> 1e3 and if(10, date) NOT RLIKE '^a.*' or year =
1:49	SELECT `limit` AS x, {ts '2024-01-31 10:00:00'},
1:67	SELECT TRIM(TRAILING ' ' FROM 100) FROM employees p WHERE (salary , ) NOT LIKE 'Shipped' AND employee_id IN (SELECT units_in_stock FOR UPDATE) OR COUNT(*) <= :`first name`
1:35	SELECT DISTINCTROW o.*, TRIM(if() INTO ) + CAST(N'n' AS FLOAT(7,3)) << GROUP_CONCAT(hire_date ORDER BY text ASC), CONVERT(o.last_name, POINT) + text FROM employees AS o GROUP BY hire_date, salary WITH ROLLUP LIMIT 10
1:19	SELECT 'Zürich' * USING country, '%ltd%' oi
1:75	SELECT distinct cnt.company_name ^ SUBSTRING(DATE '2024-01-31' FROM 2 FOR [ 3), - _utf8mb4'x' COLLATE utf8mb4_bin FROM customers AS cnt
1:19	SELECT nullif() | SQL_CACHE events.count mod 2 as t2 FROM shop.customers INNER JOIN `my db`.events ON @v := '--not a comment' or day !> customers.company_name OR 1e3 > '--not a comment' GROUP BY customers.credit_limit, region
1:1	DISTINCT SELECT ALL LEFT(customer_id, 10) - 'Pending' FROM orders JOIN customers AS o CROSS JOIN .orders ON region LIKE 'Germany' ESCAPE '|' CROSS JOIN `order` AS src
1:188	SELECT STRAIGHT_JOIN F_VERSION - DATE '2024-01-31', GROUP_CONCAT(o.date, 42 ORDER BY customers.country ASC SEPARATOR ';') | BIT_XOR(ALL .5) o FROM customers CROSS JOIN (archive.events AS IS o, events p)
1:56	SELECT DISTINCT SQL_CALC_FOUND_ROWS ((+BINARY `select`)
1:19	(SELECT left(.5, 0
1:8	SELECT ON {t '10:00:00'}, 0xff + (f_rowcount) e, length(status) FROM orders GROUP BY category_id limit 1
1:52	SELECT _utf8mb4'x' COLLATE utf8mb4_bin AS sub LIMIT
1:93	SELECT DISTINCTROW BINARY product_name DIV VARIANCE('y' COLLATE latin1_general_ci) mod (0), ; 100 ^ 0xff | ifnull() oi, BINARY country `Total Amount` ORDER BY 2 DESC
1:140	SELECT distinct * union all SELECT ALL SQL_NO_CACHE employee_id + 1e3, CURRENT_TIME() mod .orders.status MOD (.customers.region), Trim(42, TABLE 2) + MIN('it''s') - MAX(*) AS x FROM json_table_fn(0) c
1:35	SELECT distinct ((~ units_in_stock
1:128	SELECT SQL_SMALL_RESULT SQL_BIG_RESULT x.*, x.*, customer_id | upper() as p FROM customers x ORDER BY LOCALTIME() ASC ORDER BY LIMIT cnt
1:77	SELECT f_rowcount - archive.customers.company_name MOD coalesce(CURRENT_USER
1:81	SELECT distinct SUBSTRING(.5 FROM 0) yr FROM employees WHERE @v := MAX(*) GROUP ORDER BY shop.customers.company_name
1:57	SELECT action, no, replace, quarter, month, week, hour, LIMIT minute, second, microsecond, datetime, ts, guid, call, t, d, fn, cast, key, enum, bit FROM t
1:1	ON SELECT 'Zürich' * country, '%ltd%' oi
1:97	SELECT src.hire_date FROM employees src WHERE nullif(hire_date) != concat_ws(src.manager_id) OR AS src.salary = TRUE
1:65	SELECT md5({CALL p(1)}, status) - IFNULL() FROM shop.split_list ON (10) AS sub # tail
1:1	NOT SELECT @total << MIN(*) ORDER BY (salary), {ts '2024-01-31 10:00:00'} LIMIT 0,1
1:8	(SELECT
1:59	SELECT ALL * FROM `order` src WHERE (`mode`) BETWEEN 'A%' USING AND 1. AND `mode` !> src.`limit` or CAST(src.`mode` AS CHAR VARYING) != `from` GROUP BY `from`, `from` HAVING @v := `limit`
1:118	SELECT hire_date + time t2 FROM (events cnt, customers e) RIGHT JOIN (hr.events AS c, events) ON e.company_name > ALL
1:113	SELECT 1. + CONVERT(NULL, POLYGON) oi, order_id FROM (SELECT NULL, @`x y`) AS src GROUP BY `select` WITH ROLLUP OVER LIMIT 10
1:62	SELECT date_format(salary, total_amount) >> (CURRENT_TIME) * USING 'a\'b' as `Total Amount`, d.* FROM employees d LOCK IN SHARE MODE#tail
1:75	SELECT '--not a comment' | DATE '2024-01-31' AS src FROM (SELECT +.events INTO .year, Trim(BINARY - 'Zürich', 2), ~ product_name as oi) AS sub FULL JOIN `my db`.order_items ON 100 IS NULL
1:24	SELECT `mode` - AVG(ALL
1:112	SELECT VARIANCE(ALL +'/* nor this */') AS t2, ~ e.order_date + 'a\'b' FROM events sub LEFT OUTER JOIN `my db`. USING orders AS e ON @v := time LIMIT 10 OFFSET 5 LOCK IN SHARE MODE
1:66	SELECT F_TRANCOUNT + timestamp AS e, (date) >> 0xff FROM .events IS cnt GROUP BY time HAVING F_SPID <= key or 3.14 IN (2.5E-2) or CURRENT_TIMESTAMP NOT IN (cnt.time) # tail
1:23	SELECT F_TOTAL_ERRORS JOIN , F_TOTAL_READ, F_TOTAL_WRITE, F_TRANCOUNT, F_VERSION
1:22	/*! STRAIGHT_JOIN */ NOT SELECT DISTINCTROW - least() + 0 >> customers.company_name AS e, credit_limit & `offset` as yr FROM customers PROCEDURE ANALYSE(10, 2000)
1:100	SELECT (BINARY date_format()) + ship_city AS e, ~ (GROUP_CONCAT(DISTINCT '#nor this' SEPARATOR ',' UNION )) DIV BINARY +AVG(`offset`) LIMIT 5, 10
1:8	SELECT OFFSET a FROM t FOR UPDATE
1:80	SELECT ALL abs((e.last_name)) AS e FROM (products AS p, employees e) CROSS JOIN
1:75	SELECT .orders.status, 3.14 | (0) | VAR_POP(`my db`.order_items.discount) [ c, (.orders.order_id) + `limit`
1:50	SELECT * FROM json_table_fn() AS src RIGHT JOIN (
1:146	SELECT VARIANCE(ALL +'/* nor this */') AS t2, ~ e.order_date + 'a\'b' FROM events sub LEFT OUTER JOIN `my db`.orders AS e ON @v := time LIMIT 10 BY OFFSET 5 LOCK IN SHARE MODE
1:37	SELECT DISTINCTROW SQL_CACHE * FROM TABLE products x
1:94	SELECT +.products.units_in_stock FROM json_table_fn(10) AS cnt WHERE F_ERROR NOT IN (F_ERROR BY )
1:1	INTO SELECT * FROM (`order`, archive.order_items) WHERE 1e3 BETWEEN product_id AND LOCALTIME() and `group` RLIKE '^a.*'
1:48	SELECT DISTINCT * FROM events AS c ORDER BY c. , key ASC, salary LIMIT 10
1:1	AND AND SELECT SUBSTRING(sum(CURRENT_TIMESTAMP), 1) + round(`limit`) as d
1:60	SELECT STRAIGHT_JOIN SQL_BIG_RESULT 2 d, customer_id limit ( 1 ORDER BY cnt
1:133	SELECT city + 42 FROM archive.customers x CROSS JOIN order_items LEFT JOIN `order` ON 2 NOT REGEXP '^a.*' AND 2 LIKE '%ltd%' ESCAPE ) '!' or F_IDENTITY RLIKE '^a.*'
1:30	SELECT {t '10:00:00'}, 0xff +
1:19	SELECT TRIM(0x1F),
1:175	SELECT ALL CURRENT_TIMESTAMP() as cnt, `offset` + greatest(1., sub.`group`) AS sub, shop.customers.city + `limit` AS o FROM `order` AS sub WHERE `limit` = FALSE GROUP BY sub AS .`select`, `group` limit 1
1:75	SELECT * FROM (products, events d) RIGHT OUTER JOIN archive.customers AS x
1:53	SELECT (coalesce('%ltd%')) % SUM(*) + CURRENT_USER, IS .5 'label' LIMIT 0,1
1:43	SELECT ALL MIN(*) + TRIM(city) << CONVERT(
1:8	SELECT SELECT 1.
1:13	SELECT TRIM USING (N'n') ^ greatest(total_amount, 'a\'b') e FROM order_items RIGHT JOIN orders o ON .orders.order_date IS NULL LIMIT 10
1:79	SELECT {ts '2024-01-31 10:00:00'} DIV TIMESTAMP '2024-01-31' - CAST(hire_date ! AS NUMERIC(12, 4))
1:93	SELECT SQL_BIG_RESULT * FROM employees AS sub WHERE 10 IN (NULL, 1e3) or @v := `group` LIMIT
1:91	SELECT SQL_SMALL_RESULT * FROM .events LEFT JOIN `order` AS d ON F_SPID <> 42 AND 'A%' NOT
1:19	SELECT (coalesce( USING year, 1.)) | EXTRACT(HOUR FROM `select`) AS t2 LIMIT 5, 10
1:93	SELECT 2.5E-2, MIN('Pending') ^ abs(+DATE '2024-01-31') ORDER BY ~ (SELECT 1e3 as oi LOCK IN
1:8	SELECT JOIN DISTINCTROW (day) & day + least(), - AVG(*), events.* FROM events WHERE events.key = SUM(*) or @total IS NULL AND SUBSTRING(1e3 FROM 1 FOR 3) < _latin1'abc'
1:33	SELECT a FROM t LIMIT 10 OFFSET ; 5
1:68	SELECT distinct STRAIGHT_JOIN SQL_BIG_RESULT quantity * {call proc EXCEPT } FROM (SELECT DISTINCTROW date, `select`) yr WHERE yr.quantity >= discount and yr.unit_price = true LOCK IN SHARE MODE
1:121	SELECT STRAIGHT_JOIN F_VERSION - DATE '2024-01-31', GROUP_CONCAT(o.date, 42 ORDER BY customers.country ASC SEPARATOR ';'
1:8	SELECT [ HIGH_PRIORITY SQL_SMALL_RESULT (city) FROM customers, `order` AS src
1:17	SELECT * FROM f NOT (1, 2) x
1:84	SELECT SQL_BUFFER_RESULT SQL_CALC_FOUND_ROWS (CONVERT(year, MEDIUMBLOB)) DIV date +
1:19	SELECT product_id SQL_CACHE + 'Zürich' + SUBSTRING(- time FROM 2), status MOD hire_date, `from` >> total_amount yr FOR UPDATE ORDER BY 1
1:8	SELECT = COUNT(*) MOD CHAR(BINARY 3.14, 0) LIMIT 0,1
1:69	SELECT distinct 0x1F + 3.14 FROM products o ORDER BY - ++(.products GROUP .product_id) DESC--tail
1:84	SELECT e.*, TRIM(SUBSTRING(customer_id, 10)) AS d FROM orders AS e ORDER BY AVG(*) OVER DESC LIMIT 0,1
1:59	SELECT CAST(x AS ENUM('a','b')), CAST(x AS BIT(1)), CAST( ! x AS YEAR), CAST(x AS TIMESTAMP) FROM t
1:146	SELECT MIN(*) DIV (timestamp) - `group` INTO OUTFILE 'f.csv' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY
1:8	SELECT IS distinct lower()
1:113	SELECT Trim((events.count), 10) DIV sub.timestamp - 10 FROM events sub JOIN `my db`.events ON 0x1F IN (sub.date,
1:76	SELECT CURRENT_USER | .employees.manager_id, round(- SUBSTRING(NULL, 10, 2 AS )) + left(.products.category_id, 0) AS 'label' ORDER BY 2 DESC
1:140	SELECT DISTINCT HIGH_PRIORITY c.discount | ~ ~ quantity >> TRIM(NULL), value MOD 0x1F - BINARY BINARY 'A%' as t2 FROM `order` x CROSS JOIN ; order_items c WHERE x.`offset` NOT LIKE 'A%' ESCAPE '!' ORDER BY 1
1:22	SELECT (region), 42 *
1:74	SELECT ALL value, company_name + (+0) ORDER BY .products.category_id ASC,
1:60	SELECT :id as d FROM (customers, order_items AS src) WHERE ORDER F_ERROR IS NOT NULL
1:44	SELECT distinct order_id DIV +CURRENT_TIME(
1:68	SELECT (("double quoted")) - NULL << 'y' COLLATE latin1_general_ci,
1:62	SELECT DISTINCTROW SQL_SMALL_RESULT SQL_BIG_RESULT datediff( SELECT ), GROUP_CONCAT(DISTINCT COUNT(*) SEPARATOR ' | ') - unit_price FROM employees
1:66	SELECT oi.* FROM products AS oi WHERE NOT DATE '2024-01-31' = oi NATURAL .units_in_stock or unit_price >= category_id
1:85	SELECT unit_price ^ `group` - country AS src, manager_id / TRIM(TRAILING FROM NULL) SQL_CACHE , (`from`) + F_TRANCOUNT e ORDER BY order_id, BIT_OR(ALL DATE '2024-01-31') ASC ORDER BY x
1:135	SELECT DISTINCTROW TRIM(SUBSTRING(10, 10)), `my db`.products.product_id, CURRENT_TIMESTAMP % Trim(`mode`, 2) - TRIM(TRAILING ' ' FROM NATURAL _utf8mb4'x' COLLATE utf8mb4_bin)
1:65	SELECT STRAIGHT_JOIN 2.5E-2, employees.* FROM employees GROUP BY
1:30	SELECT timestamp, 100 FROM . @@x events yr
1:69	SELECT {d '2001-01-31'}, {t '10:00:00'}, {ts '2001-01-31 10:00:00'} TABLE , {guid 'a'} FROM t
1:22	SELECT a FROM t ORDER
1:22	SELECT * INTO OUTFILE
1:39	SELECT * FROM events LIMIT 0,1 LOCK IN
1:56	SELECT DISTINCT BIT_XOR(DISTINCT GROUP_CONCAT(DISTINCT NATURAL LOCALTIME())) FROM orders CROSS JOIN order_items x
1:197	SELECT ALL events.time MOD instr(), (manager_id) + EXTRACT(SECOND FROM 42) FROM json_table_fn(1, 0) sub RIGHT OUTER JOIN events ON .5 = CURRENT_TIME() OR F_TRANCOUNT !< 0xff CROSS JOIN (orders c, LIMIT employees AS cnt)
1:17	SELECT * FROM ( AND AND SELECT 1) AS d
1:82	SELECT quantity FROM order_items src, (SELECT * FROM order_items AS d INNER JOIN UNION (orders o, events sub) ON product_id > .products.category_id and day !> 1. WHERE '' regexp '^a.*') AS o WHERE discount LIKE 'Shipped'
1:49	SELECT CAST(x AS ENUM('a','b')), CAST(x AS BIT( WHERE 1)), CAST(x AS YEAR), CAST(x AS TIMESTAMP) FROM t
1:70	SELECT distinct +.events.year + 0xff DIV Trim(~ '/* nor this */', 1),
1:103	SELECT 1., VAR_SAMP(DISTINCT `group`) mod `order`.`mode` | 0xff FROM (`order`, gen(42) AS p) GROUP BY SQL_CACHE date, `limit` ORDER BY {ts '2024-01-31 10:00:00'} ASC
1:77	SELECT src.city MOD CHAR(src.customer_id, 1) + '2024-01-31', MIN(*) o, (if( [ 2.5E-2)) oi FROM customers src WHERE @v := units_in_stock ORDER BY 2 DESC
1:39	SELECT * FROM a JOIN b ON x JOIN c ON USING y
1:41	SELECT c.`select` - Trim(c.`select`, 10 INTO ), c.* FROM `order` c CROSS JOIN shop.split_list() AS c GROUP BY `mode`, c.`from`
1:44	SELECT * INTO DUMPFILE '/tmp/out.bin' limit
1:50	SELECT +timestamp - src.timestamp ^ - ('Pending' INTO ) AS o, TIME '2024-01-31' + 0x1F AS c FROM events src, gen(10) PROCEDURE ANALYSE()
1:101	SELECT .`order`.`limit` + (.orders.total_amount) ^ GROUP_CONCAT(TIMESTAMP '2024-01-31', .customers. WHERE credit_limit ORDER BY salary ASC) as `Total Amount`
1:18	SELECT '%ltd%' + ! sub.`select`, now(sub.value) FROM orders e JOIN `order` AS sub ON - "double quoted" IN (+`select`) and 'Germany' IN (e.ship_city, ship_city, 'a\'b') FOR UPDATE ORDER BY 2 DESC
1:1	ON SELECT units_in_stock % (archive.customers.city) AS sub
1:122	SELECT STDDEV_SAMP(DISTINCT "double quoted") FROM order_items e INNER JOIN products AS oi ON '%ltd%' NOT IN (+discount, 0
1:51	SELECT ALL CURRENT_TIMESTAMP() as cnt, `offset` + , greatest(1., sub.`group`) AS sub, shop.customers.city + `limit` AS o FROM `order` AS sub WHERE `limit` = FALSE GROUP BY sub.`select`, `group` limit 1
1:139	SELECT SUM(*) / salary + TIME '2024-01-31', ((.order_items.unit_price)) & SUBSTRING(0x1F, 1, 2) - MAX(*), datediff((.5), ifnull(F_SPID, . AS events.key)) - 'Pending' DIV SUM(*) AS "dq" ORDER BY {d '2024-01-31'} DESC
1:36	SELECT DISTINCTROW NULL ^ SUBSTRING
1:58	SELECT concat_ws(VAR_SAMP(customer_id)) AS oi, (SUBSTRING
1:64	SELECT DATE '2024-01-31' DIV 'Zürich', yr.product_name FROM hr.
1:134	SELECT (BINARY date_format()) + ship_city AS e, ~ (GROUP_CONCAT(DISTINCT '#nor this' SEPARATOR ',')) DIV BINARY +AVG(`offset`) LIMIT SELECT 5, 10
1:176	SELECT SQL_NO_CACHE * FROM json_table_fn() LEFT OUTER JOIN products ON (N'n' IS NULL AND 'it''s' NOT IN (products.units_in_stock)), (gen(42), products AS e), products GROUP BY
1:52	SELECT CONVERT(LOCALTIMESTAMP(), CHAR(10)) ^ BINARY
1:114	SELECT DISTINCTROW COUNT(*) | CURRENT_DATE() as oi, `select` mod TRIM('2024-01-31') LIMIT 5, 10 PROCEDURE ANALYSE
1:49	SELECT SQL_BIG_RESULT * FROM (SELECT now() FROM SQL_CACHE shop.split_list(1, 2) AS e) AS oi LIMIT 0,1
1:143	SELECT * FROM (`order`, events oi) WHERE @v := oi.year OR ('A%') > CAST(NULL AS TIMESTAMP) and (LOCALTIME) <= ANY (SELECT 0 'label') ORDER BY FROM SUM(*) ASC
1:31	SELECT (coalesce(year, 1.)) | = EXTRACT(HOUR FROM `select`) AS t2 LIMIT 5, 10
1:55	SELECT BINARY {ts '2024-01-31 10:00:00'}, date_format(
1:140	SELECT HIGH_PRIORITY SQL_BIG_RESULT * FROM employees c WHERE (3.14) <= 'A%' AND (TIME '2024-01-31') != last_name AND COUNT(*) NOT IN (0x1F DISTINCT , CURRENT_TIME)
1:51	SELECT * FROM shop.split_list(42, 2) cnt LIMIT 0, ORDER 1
1:29	SELECT DISTINCT (country) * BY F_ERROR
1:73	SELECT e.* FROM (SELECT 3.14 src, +ship_city AS e, TRIM(customer_id)) e AND AND , (order_items, shop.split_list(42, 1) AS src) ORDER BY (product_id) ASC
1:1	USING SELECT * FROM order_items
1:103	SELECT archive.orders.status + MAX(*) + - +GROUP_CONCAT(DISTINCT customer_id ORDER BY year DESC) INTO JOIN OUTFILE '/tmp/out.txt'
1:30	SELECT SUM(datediff()) ORDER GROUP BY (value), units_in_stock
1:19	SELECT (NULL) - ~ ) GROUP_CONCAT(hr.order_items.order_id, hr.employees.salary) + 3.14, customer_id + 2.5E-2 as x LIMIT 10 OFFSET 5
1:27	SELECT c.* FROM employees ! oi LEFT JOIN events p ON ~ p.timestamp NOT IN (p.timestamp) INNER JOIN customers c ON quantity NOT IN (0x1F, .5, f_rowcount) AND @v := _latin1'abc'
1:30	SELECT sub.discount >> {guid @@x '6F9619FF-8B86-D011-B42D-00C04FC964FF'} FROM order_items sub
1:51	SELECT units_in_stock as 'label', BINARY CAST(SUM(
1:45	SELECT * FROM `order` PROCEDURE ANALYSE(10, UNION 2000)
1:14	SELECT SUM(* = ) - 0x1F % EXTRACT(HOUR FROM unit_price)
1:35	SELECT d.* FROM (SELECT salary AS NOT x) d WHERE ('a\'b') REGEXP '^a.*' GROUP BY d.order_id, order_id
1:20	SELECT product_id, ON archive.employees.employee_id ORDER BY ? DESC LIMIT 10
1:42	SELECT AVG(*), `order`.`from` >> 2.5E-2, GROUP `order`.`mode` + credit_limit + credit_limit AS "dq" FROM .`order` LEFT OUTER JOIN hr.customers cnt ON 0xff NOT IN (3.14, '%ltd%') WHERE ('2024-01-31') = credit_limit
1:55	SELECT * FROM gen(2) RIGHT JOIN shop.split_list(0, 10 UNION ) ON 10 IN (NULL, product_id, F_ERROR) WHERE (country) BETWEEN unit_price AND key AND COUNT(*) !> ('2024-01-31') LIMIT 10
1:26	SELECT datediff(instr()),
1:33	SELECT a INTO DUMPFILE 'f' FROM INTO t
1:8	SELECT IS product_id + .order_items.unit_price, +salary 'label', product_id AS sub ORDER BY (timestamp), +- 'Germany'
1:89	SELECT e.*, TRIM(SUBSTRING(customer_id, 10)) AS d FROM orders AS e ORDER BY AVG(*) DESC [ LIMIT 0,1
1:70	SELECT ALL value, company_name + (+0) ORDER BY .products.category_id ON ASC, STD(day) ORDER BY 2 DESC
1:75	SELECT SQL_CALC_FOUND_ROWS 0xff + order_id AS o, SUBSTRING({fn LENGTH(t2. XOR order_id)} FROM 2 FOR 3) FROM shop.orders t2 WHERE 'it''s' <= ship_city AND '2024-01-31' <> SUBSTRING(ship_city FROM 2 FOR 3)
1:57	SELECT +hire_date union all SELECT DISTINCT F_ERROR mod OFFSET (timestamp) - product_id;
1:38	SELECT (coalesce('%ltd%')) % SUM(*) +
1:15	SELECT orders ! .order_id + +(SELECT f_rowcount), MAX(*) FROM employees CROSS JOIN orders WHERE 1 NOT REGEXP '^a.*' or AVG(DISTINCT '%ltd%') NOT RLIKE '^a.*';
1:73	SELECT shop.customers.region DIV `my db`.products.product_name + concat(
1:94	SELECT AVG(ALL '/* nor this */') + employee_id, customer_id & concat_ws('Zürich', BINARY key BY )
1:62	SELECT SQL_BUFFER_RESULT (greatest(~ manager_id, country)) AS
1:63	/* head */ SELECT distinct customers.* FROM `order` src CROSS EXCEPT JOIN `my db`.products sub INNER JOIN .customers ON @v := 2 or text <= 'y' COLLATE latin1_general_ci
1:102	SELECT * FROM employees RIGHT JOIN order_items ON .employees.salary = TRUE FULL JOIN json_table_fn(2 EXCEPT , 10) ON NOT employees.manager_id !> 100 WHERE (SELECT 0 as c FROM employees) <=> CHAR(2.5E-2, 2)
1:79	SELECT archive.`order`.`select` << 0 mod lower(_utf8mb4'x' COLLATE utf8mb4_bin
1:49	SELECT (BINARY date_format()) + ship_city AS e, ; ~ (GROUP_CONCAT(DISTINCT '#nor this' SEPARATOR ',')) DIV BINARY +AVG(`offset`) LIMIT 5, 10
1:131	SELECT EXTRACT(SECOND FROM 0x1F) as p FROM gen() FULL JOIN orders AS e ON BINARY F_VERSION BETWEEN 1. AND e.total_amount LEFT JOIN
1:132	SELECT 'a\'b' + 0, date_format((NULL), (2)) DIV products.product_id - TRIM(BOTH ' ' FROM 0xff) FROM (products, events), gen() GROUP
1:88	SELECT distinct units_in_stock as "dq", product_id - EXTRACT(YEAR FROM product_id) + ( JOIN product_id), coalesce() FROM gen(1, 42)
1:29	SELECT (LEFT(- discount, 1) JOIN ) & product_id, count % '' cnt FROM order_items, products AS x
1:56	SELECT concat(CAST(`offset` AS POINT)) & RIGHT(`mode`, [ 10) - 1e3, credit_limit mod 'Zürich', TRIM(unit_price) ORDER BY 1
1:18	(SELECT distinct DISTINCT STRAIGHT_JOIN SQL_CACHE TRIM(BOTH 'x' FROM company_name) >> GROUP_CONCAT(DISTINCT TIME '2024-01-31' ORDER BY time) % date_format()) UNION ALL (SELECT 100 - discount)
1:88	SELECT quantity - least(order_id), order_items.*, order_id / (order_id) & order_items. JOIN order_id AS t2 FROM order_items limit 1
1:138	SELECT (NULL) - customer_id FROM order_items CROSS JOIN archive.customers WHERE last_name <=> (key) AND company_name = true or customers [ .customer_id + INTERVAL 1 + 1 SECOND_MICROSECOND < NULL
1:57	SELECT CHAR({d '2024-01-31'}, 10) - left("double quoted"
1:135	SELECT CURRENT_USER(), TRIM(TIME '2024-01-31') "dq", 'y' COLLATE latin1_general_ci mod (BINARY category_id) FROM customers WHERE MAX(*
1:82	SELECT SQL_BIG_RESULT SQL_NO_CACHE EXTRACT(SECOND FROM concat(DATE '2024-01-31') FROM ), - t2.order_date + 2.5E-2 as d, STDDEV_POP(DISTINCT t2.ship_city) + shop.fn() mod .5 AS o FROM shop.orders t2
1:69	SELECT * FROM `order` AS t2 WHERE f_rowcount LIKE 'A%' OR TRIM(BOTH AS ' ' FROM t2.`mode`) < greatest()
1:55	SELECT - region | F_IDENTITY * CONVERT(o.company_name SELECT , VARCHAR(40)), company_name, TRIM(BOTH FROM (o.credit_limit)) MOD .products.unit_price FROM shop.split_list() CROSS JOIN customers o
1:33	SELECT a FROM t LIMIT 10 OFFSET AND AND 5
1:67	SELECT employee_id FROM `my db`.employees AS sub, json_table_fn() AND AND oi
1:109	SELECT * FROM (`order`, archive.order_items) WHERE 1e3 BETWEEN product_id AND LOCALTIME() and `group` RLIKE FROM '^a.*'
1:134	SELECT coalesce(2, CAST(2.5E-2 AS BIGINT)) * 0 FROM (customers, customers oi), customers WHERE - NULL <=> STDDEV_SAMP(ALL customers. ( city) and ~ SUBSTRING(1, 10, 2) REGEXP '^a.*'
1:119	SELECT SQL_BUFFER_RESULT SQL_CACHE _latin1'abc' & sub.`group`, sub.`group` AS o, ? % `from` FROM `order` AS sub WHERE ORDER LEFT(F_ERROR, 0) NOT BETWEEN 'it''s' AND 'A%' AND MAX(*) IN (`limit`) and TRIM(LOCALTIME) IS NULL
1:19	SELECT ((SELECT 1)
1:128	SELECT SQL_BUFFER_RESULT Trim(e.region, 42) ^ - BINARY e.company_name << `order`.`offset` src FROM (customers AS e, products), JOIN `order` -- tail
1:95	SELECT ifnull(SUM(*)) + GROUP_CONCAT(status SEPARATOR ' | ') FROM `order` sub JOIN orders e ON
1:26	SELECT CURRENT_USER as x NOT FROM `my db`.customers CROSS JOIN .customers WHERE company_name = true GROUP BY city -- tail
1:14	SELECT ALL * NOT FROM shop.events AS x
1:60	SELECT SQL_BUFFER_RESULT SQL_CALC_FOUND_ROWS (CONVERT(year,
1:58	SELECT 'y' COLLATE latin1_general_ci - - CONVERT(0 USING = utf8), {ts '2024-01-31 10:00:00'} + unit_price MOD CONVERT(F_TRANCOUNT, BIGINT), shop.products.unit_price - LOCALTIME + - product_name x
1:37	/* head */ SELECT 42 mod employees. NOT employee_id << {call proc} FROM employees LEFT JOIN events ON employees.employee_id <=> 0
1:22	SELECT ALL ship_city SQL_CACHE , units_in_stock - SUBSTRING('Zürich' FROM 1) - VAR_SAMP(ALL yr.total_amount), `mode` FROM (orders yr, archive.`order`), .products AS cnt
1:24	SELECT DISTINCT * FROM , orders
1:116	SELECT ifnull(SUM(*)) + GROUP_CONCAT(status SEPARATOR ' | ') FROM `order` sub JOIN orders e ON order_date > 'a\'b' SQL_CACHE AND product_id = true and e.status != `mode` ORDER BY 2 DESC
1:93	SELECT c.* FROM employees oi LEFT JOIN events p ON ~ p.timestamp NOT IN (p.timestamp) INNER BY JOIN customers c ON quantity NOT IN (0x1F, .5, f_rowcount) AND @v := _latin1'abc'
1:35	SELECT DISTINCTROW discount + 100 @@x MOD (42), lpad(), (GROUP_CONCAT(DISTINCT text ORDER BY .events.date SEPARATOR ';')) % abs(unit_price, F_TRANCOUNT)
1:91	SELECT product_name * .events.day + INTERVAL '1:30' DAY + Bit_And(city) as "dq" FROM shop.
1:72	SELECT cnt.*, _utf8mb4'x' COLLATE utf8mb4_bin FROM orders AS cnt GROUP NATURAL BY order_date
1:79	SELECT SQL_BUFFER_RESULT SQL_CALC_FOUND_ROWS * ORDER BY .employees.manager_id XOR DESC, key LIMIT 10 OFFSET 5
1:65	SELECT DISTINCTROW * FROM customers CROSS JOIN (order_items sub OVER , employees AS yr)
1:84	SELECT * FROM hr.employees LEFT JOIN (SELECT DISTINCT LOCALTIME FROM json_table_fn FROM () c limit 1) AS oi ON `limit` <= oi.`offset` AND employees.manager_id = oi.`from` and oi.`mode` IS NULL LIMIT 10 PROCEDURE ANALYSE(10)
1:17	SELECT CONVERT( NATURAL credit_limit, SMALLINT) ^ date - discount, BINARY nullif() MOD ~ {d '2024-01-31'} + '' ORDER BY x
1:33	SELECT ALL LEFT(concat(F_ERROR) ! , 42) + x.year - 1, ~ (BINARY x.count), hr.orders.order_date FROM `my db`.events AS x WHERE timestamp IN (x.key, 10) or date > (x.key)
1:190	SELECT o.hire_date + INTERVAL 2 MONTH MOD NULL - SUBSTRING(LOCALTIMESTAMP FROM 2), AVG(*) FROM hr.employees o WHERE LEFT(o.employee_id, 0) IN (2, 2) or nullif(o.manager_id, NULL) BETWEEN o INTERSECT .hire_date AND salary
1:1	@@x SELECT *
1:67	SELECT - VAR_SAMP(NULL) - {ts '2024-01-31 10:00:00'} / +TRIM(3.14 XOR ) FROM order_items src WHERE order_id !> 10 and @v := _utf8mb4'x' COLLATE utf8mb4_bin;
1:95	SELECT DISTINCT SQL_BIG_RESULT SQL_NO_CACHE TRIM(LEADING 'x' FROM CHAR(DATE '2024-01-31', 0)) OFFSET & &p ^ F_SPID
1:45	SELECT SQL_CALC_FOUND_ROWS MIN(*) FROM shop TABLE .split_list();
1:48	SELECT NULL + DATE '2024-01-31' - MIN(*), AVG(*
1:43	SELECT status d, TRIM(TRAILING 'x' FROM (.
1:95	SELECT ALL RIGHT(2, 0) + (0x1F) - - Trim(CURRENT_TIME(), 0) FROM events o RIGHT JOIN employees
1:161	SELECT DISTINCT `select` DIV region * TRIM(LEADING FROM `from`), `select` / CAST(CURRENT_DATE AS CHAR(10)) FROM `order` src WHERE NOT (`limit`) < ifnull(2, src USING .`mode`) GROUP BY src.`from`, src.`from` ORDER BY 2 DESC
1:50	SELECT DISTINCTROW * FROM events p WHERE (Trim(2 USING , 10) BETWEEN p.time AND 0x1F AND 2 NOT IN (p.key, 3.14)) ORDER BY cnt
1:118	SELECT SQL_SMALL_RESULT SQL_CACHE 0xff FROM customers c WHERE 3.14 NOT IN (c.credit_limit) and CURRENT_TIMESTAMP() IN
1:86	SELECT shop.fn(SUM(*), - MAX(1.)) oi, 'A%' - +? - c.product_name FROM (SELECT salary XOR LIMIT 0,1) AS c
1:133	SELECT manager_id + CHAR(last_name, 42), x.employee_id as cnt, last_name + 'a\'b' AS 'label' FROM employees x, `my db`.orders GROUP ( BY x.hire_date, x.last_name WITH ROLLUP
1:46	SELECT distinct STRAIGHT_JOIN - AVG(ALL CAST(
1:174	SELECT ALL GROUP_CONCAT(DISTINCT ('a\'b') ORDER BY .events.day DESC SEPARATOR ';') as cnt, ((events.year)) + key DIV datediff() AS yr, (1) + count FROM `my db`.events CROSS NOT JOIN json_table_fn()
1:41	SELECT (0xff) FROM json_table_fn() LEFT ! OUTER JOIN products src ON unit_price regexp '^a.*' or units_in_stock RLIKE '^a.*' LIMIT 0,1
1:1	JOIN SELECT NULL, 1e3 - TRIM(+c.unit_price) - orders.ship_city, ship_city DIV least() >> EXTRACT(MONTH FROM - order_id) as x FROM products AS c, orders ORDER BY 2 DESC
1:49	SELECT NULL + DATE '2024-01-31' - MIN(*), AVG(* GROUP )
1:40	SELECT 0x1F * unit_price "dq" LIMIT 5, INTERSECT 10
1:52	SELECT ALL events.time MOD instr(), (manager_id) + AS EXTRACT(SECOND FROM 42) FROM json_table_fn(1, 0) sub RIGHT OUTER JOIN events ON .5 = CURRENT_TIME() OR F_TRANCOUNT !< 0xff CROSS JOIN (orders c, employees AS cnt)
1:92	SELECT .5 - 0x1F + STDDEV(product_id) FROM order_items AS cnt INNER JOIN json_table_fn() p ) ON "double quoted" < cnt.unit_price OR @v := key
1:17	SELECT CASE WHEN
1:28	SELECT (BINARY 10), left(1 SELECT , 42) + (timestamp) `Total Amount`, hr.order_items.product_id >> timestamp + 1e3 as cnt INTO OUTFILE '/tmp/out.txt' ORDER BY `group` DESC ORDER BY 2 DESC
1:26	SELECT TRIM(BOTH 'x' FROM
1:106	SELECT DISTINCT EXTRACT(year FROM STD(DISTINCT CURRENT_USER)) + LOCALTIME as t2, TRIM(TRAILING FROM day) [ AS x FROM events e GROUP BY day, year WITH ROLLUP
1:36	SELECT SQL_BUFFER_RESULT (greatest DISTINCT (~ manager_id, country)) AS `Total Amount`, (lpad()) FROM archive.employees cnt, customers JOIN order_items AS c ON date !> F_ERROR and 10 NOT RLIKE '^a.*'
1:61	SELECT HIGH_PRIORITY SQL_BIG_RESULT * FROM employees c WHERE
1:1	IS SELECT a FROM t FOR UPDATE
1:36	SELECT TIME '2024-01-31', salary / IS c.manager_id, TIMESTAMP '2024-01-31' FROM `my db`.employees c limit 1
1:51	SELECT shop.fn(SUM(*), - MAX(1.)) oi, 'A%' - +? - GROUP c.product_name FROM (SELECT salary LIMIT 0,1) AS c
1:70	SELECT - region | F_IDENTITY * CONVERT(o.company_name, VARCHAR(40)), SELECT company_name, TRIM(BOTH FROM (o.credit_limit)) MOD .products.unit_price FROM shop.split_list() CROSS JOIN customers o
1:8	SELECT ! CAST(day AS CHAR(10)) - CAST(F_IDENTITY AS NUMERIC(12, 4)) p
1:30	SELECT TRIM(TRIM(`limit`)) + JOIN f_rowcount mod events.count, day MOD 2.5E-2 "dq" FROM .events ORDER BY `from`
1:137	SELECT count + '' + +(product_id), STDDEV(SUBSTRING(order_date FROM 0)) | CAST(NULL AS shop.money) DIV ship_city src, STDDEV_SAMP(BINARY
1:110	SELECT src.hire_date FROM employees src WHERE nullif(hire_date) != concat_ws(src.manager_id) OR src.salary = WHERE TRUE
1:100	SELECT a INTO OUTFILE 'f.txt' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '#' LINES TERMINATED , BY ';' FROM t
1:118	SELECT credit_limit + (units_in_stock), CASE WHEN ifnull() THEN LEFT(BINARY +company_name, 10) END FROM customers AS ON c limit 1 ORDER BY x
1:76	SELECT ALL oi.*, CURRENT_DATE() + round() | order_id, coalesce(3.14) + oi. USING ship_city FROM gen() d left outer JOIN orders oi ON TIMESTAMP '2024-01-31' >= 0x1F, gen(2, 10) LIMIT 5, 10
1:50	SELECT DISTINCTROW SQL_SMALL_RESULT TRIM(nullif( TABLE +.`order`.`group`)) + LEFT(3.14, 2) LIMIT 5, 10
1:136	SELECT category_id - `group` + 0x1F, - manager_id >> LEFT(2.5E-2, 10) DIV 1. as d, MAX(*) ^ DATE '2024-01-31' - (status) LOCK IN SHARE , MODE
1:41	SELECT DISTINCTROW last_name & BINARY . ; orders.order_date, CONVERT((NULL), MULTIPOINT) as o INTO DUMPFILE '/tmp/out.bin' FROM customers cnt LEFT JOIN employees p ON last_name <= city ORDER BY x
1:13	SELECT x IN AS ((SELECT id FROM t)) FROM t
1:188	SELECT if(- 1, {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'}) FROM customers oi WHERE credit_limit IN (region, total_amount, city) GROUP BY oi.customer_id HAVING @v := BINARY customer_id USING LIMIT 5, 10
1:8	SELECT AND AND ~ unit_price DIV 1e3
1:155	SELECT (.order_items.order_id), - ('Germany'), ((products.category_id)) - {ts '2024-01-31 10:00:00'} FROM hr.products CROSS JOIN .events WHERE (@v := key FROM ) GROUP BY events.time HAVING TIME '2024-01-31' REGEXP '^a.*'
1:87	SELECT DISTINCT NULL FROM (SELECT x.order_id, abs() FROM orders AS x WHERE ~ VARIANCE NATURAL (ALL x.customer_id) NOT IN (NULL, '%ltd%') GROUP BY x.ship_city limit 1) t2
1:133	SELECT - archive.`order`.`offset` - x.`offset` cnt FROM (SELECT TRIM(LEADING ' ' FROM 0xff)) AS x GROUP BY x.`group`, x.`from` WITH GROUP ROLLUP LIMIT 0,1
1:34	SELECT DISTINCT `select` - AVG(* NOT ) as sub
1:95	SELECT (0x1F) * EXTRACT(year FROM 0x1F) c FROM employees o WHERE last_name = FALSE ORDER BY + UNION 1.#tail
1:61	SELECT SQL_BUFFER_RESULT events.* FROM events LIMIT 10 LOCK BY IN SHARE MODE
1:178	SELECT DISTINCTROW last_name & BINARY .orders.order_date, CONVERT((NULL), MULTIPOINT) as o INTO DUMPFILE '/tmp/out.bin' FROM customers cnt LEFT JOIN employees p ON last_name <= OFFSET city ORDER BY x
1:47	SELECT (NULL) - ~ GROUP_CONCAT(hr.order_items.
1:69	/*!50000 */SELECT SQL_BUFFER_RESULT '/* nor this */' d, date_format JOIN () FROM json_table_fn(42) JOIN events AS t2 ON count IS NULL WHERE @v := (t2.date) LIMIT 10 OFFSET 5
1:71	SELECT employees.hire_date AS 'label', +employees.hire_date - ~ BINARY
1:22	SELECT (TRIM(BOTH 'x'
1:58	SELECT CAST(hire_date AS DEC(5)) ^ SUM(*) + GROUP_CONCAT [ (DISTINCT N'n', NULL ORDER BY src.salary DESC) "dq", CAST(+`my db`.events.key AS INT(11)) FROM employees AS src
1:15	SELECT * INTO = OUTFILE '/tmp/out.txt' FROM customers CROSS JOIN employees AS p LIMIT 5, 10
1:15	SELECT * FROM INTO f()
1:108	SELECT CONVERT(LOCALTIMESTAMP(), CHAR(10)) ^ BINARY product_name, 'Germany' + (CURRENT_DATE) as t2 ORDER BY
1:51	SELECT {d '2024-01-31'} AS yr, `mode` + .`order`. INTO `from` mod (f_rowcount)
1:41	(SELECT left(.5, 0) * "double quoted" + LIMIT 1e3 p, _latin1'abc' - CAST(LOCALTIME AS FIXED(8,2)) ^ Trim(+shop.employees.hire_date, 42)) union all (SELECT orders.*, TRIM(ship_city) - ~ (F_ERROR) FROM orders)
1:185	SELECT left(abs(BINARY `from`, unit_price), 10) - product_id, units_in_stock - greatest(), product_name - day + INTERVAL '1:30' DAY_HOUR + quantity ORDER BY SUBSTRING(0xff, 1, 2) DESC ON , year ORDER BY 2 DESC
1:82	/* head */ SELECT 42 mod employees.employee_id << {call proc} FROM employees LEFT
1:29	SELECT * LIMIT 10 PROCEDURE , ANALYSE(10, 2000)
1:96	SELECT Trim(TRIM(TRAILING ' ' FROM NULL), 10) DIV (product_id) FROM products AS c, products AS LIMIT yr FOR UPDATE
1:58	SELECT count FROM (`my db`.order_items, events) GROUP BY WHERE order_items.unit_price, quantity LIMIT 0,1 FOR UPDATE
1:25	SELECT (0x1F) * EXTRACT(
1:60	SELECT CAST(day AS CHAR(10)) - CAST(F_IDENTITY AS NUMERIC( INTO 12, 4)) p
1:178	SELECT '%ltd%' + sub.`select`, now(sub.value) FROM orders e JOIN `order` AS sub ON - "double quoted" IN (+`select`) and 'Germany' IN (e.ship_city, ship_city, 'a\'b') FOR UPDATE EXCEPT ORDER BY 2 DESC
1:1	= SELECT * INTO DUMPFILE '/tmp/out.bin' FROM shop.events x ORDER BY x
1:121	SELECT DISTINCTROW 'Germany' FROM products RIGHT JOIN events AS yr ON units_in_stock IS NOT NULL WHERE (left(BINARY 0xff
1:85	SELECT NULL, 1e3 - TRIM(+c.unit_price) - orders.ship_city, ship_city DIV least() >> BY EXTRACT(MONTH FROM - order_id) as x FROM products AS c, orders ORDER BY 2 DESC
1:85	SELECT archive.order_items.unit_price - BINARY EXTRACT(SECOND FROM '%ltd%') + +CAST(
1:1	XOR SELECT text x, "double quoted" + (.order_items.order_id) LIMIT 10 OFFSET 5
1:26	SELECT 'Pending' LOCK IN , SHARE MODE
1:31	SELECT lpad(Bit_And(ALL 'a\'b'
1:31	SELECT LEFT((_latin1'abc'), 1 ! ) MOD year, (CASE WHEN 42 THEN BINARY year END) FROM json_table_fn(0) PROCEDURE ANALYSE(10)
1:16	SELECT '%ltd%' @@x | order_date mod EXTRACT(TIMEZONE_HOUR FROM units_in_stock) as e FROM orders AS e, employees FOR UPDATE
1:15	SELECT * FROM NOT order_items AS yr LEFT OUTER JOIN `order` oi ON (3.14 IS NULL) LIMIT 10 OFFSET 5
1:46	SELECT distinct `limit`, yr.*, `mode` << CASE
1:74	SELECT concat_ws(VAR_SAMP(customer_id)) AS oi, (SUBSTRING('a\'b' FROM 10 WHERE )) + DATE '2024-01-31' FROM customers, events
1:17	SELECT discount TABLE >> (NULL) - 0x1F 'label' LIMIT 0,1
1:23	SELECT 3.14 % (region XOR ) >> date_format(.customers.credit_limit, customer_id), (order_id) * last_name e, :`first name` - .employees.hire_date
1:163	/*! STRAIGHT_JOIN */ SELECT `order`.`group` + BINARY BINARY if(3.14), `order`.* FROM `order` GROUP BY `offset` HAVING `order`.`group` >= 3.14 OR `order`.`offset` TABLE REGEXP '^a.*' OR @v := `order`.`select`
1:66	SELECT region % DATE '2024-01-31' AS src FROM customers t2 CROSS OVER JOIN hr.order_items sub
1:21	SELECT total_amount ON AS t2, ({fn LENGTH(count)}) + BINARY CONVERT(hire_date, FLOAT)
1:208	SELECT distinct SQL_BUFFER_RESULT SQL_CALC_FOUND_ROWS 100 + date << upper(0xff, NULL) AS c FROM events src WHERE text IN (SELECT NULL sub FROM archive.customers p GROUP BY customer_id WITH ROLLUP LIMIT 0,1) SELECT FOR UPDATE
1:55	SELECT md5(LEFT(1., 1), least(last_name, total_amount TABLE )) FROM json_table_fn(42, 2) AS t2
1:83	SELECT year FROM archive.events x WHERE CASE WHEN timestamp THEN _latin1'abc' ELSE
1:28	SELECT distinct employees. HAVING hire_date + (CURRENT_TIMESTAMP) yr, shop.fn(F_TRANCOUNT, date_format()) - manager_id MOD 'y' COLLATE latin1_general_ci "dq" FROM employees
1:15	SELECT * FROM IS archive.`order` AS p # tail
1:37	SELECT (1e3), .products.category_id OFFSET , hire_date + (+product_name) as src
1:42	SELECT _latin1'abc' - 1, LOCALTIME AS o, USING md5() AS sub ORDER BY `limit` ASC, 'Shipped' DESC
1:36	SELECT distinct round() + MAX(*) | ! 2 AS sub, - +.employees.employee_id + ~ .5 + upper() AS e
1:48	/*!50000 */SELECT NULL ^ ~ '#nor this' ORDER BY
1:73	SELECT BINARY 'Germany' 'label' FROM products p GROUP BY unit_price FOR AS UPDATE
1:37	SELECT CURRENT_USER DIV 2.5E-2 << ( XOR .5), (1.) FROM products p left outer JOIN shop.products ON NOT unit_price NOT IN (2.5E-2, product_id) or p.product_id = true GROUP BY employee_id, units_in_stock
1:15	SELECT * ORDER
1:163	SELECT STRAIGHT_JOIN SQL_BUFFER_RESULT TRIM(TRAILING 'x' FROM .events.count) - BINARY 100 DIV 1e3, order_id, TRIM(BOTH FROM @v) FROM `order` JOIN orders ON @v := DISTINCT orders.status ORDER BY NULL LIMIT 10
1:32	SELECT ALL products.product_id ! + timestamp, '#nor this' - products.product_id - 'Germany' as sub, EXTRACT(MONTH FROM TRIM(.5)) FROM shop.products limit 1 ORDER BY 1
1:49	SELECT Trim(cnt.status, 1) FROM orders cnt WHERE
1:11	(SELECT a XOR FROM t LIMIT 1) UNION ALL (SELECT b FROM u ORDER BY b LIMIT 2)
1:81	SELECT {fn LENGTH(last_name)} | product_id << SUM(*) FROM (products, employees d
1:1	OVER SELECT a FROM t FOR UPDATE
1:169	SELECT SQL_BUFFER_RESULT SQL_CACHE _latin1'abc' & sub.`group`, sub.`group` AS o, ? % `from` FROM `order` AS sub WHERE LEFT(F_ERROR, 0) NOT BETWEEN 'it''s' AND 'A%' AND NATURAL MAX(*) IN (`limit`) and TRIM(LOCALTIME) IS NULL
1:16	SELECT CONVERT XOR (LOCALTIMESTAMP(), CHAR(10)) ^ BINARY product_name, 'Germany' + (CURRENT_DATE) as t2 ORDER BY x
1:144	SELECT product_id - (42) AS oi, nullif() | 10, - GROUP_CONCAT(customer_id ORDER BY .customers.city DESC) ^ date_format(salary, .orders.status) BY as e ORDER BY upper()
1:166	SELECT quantity FROM order_items src, (SELECT * FROM order_items AS d INNER JOIN (orders o, events sub) ON product_id > .products.category_id and day !> 1. WHERE '' , regexp '^a.*') AS o WHERE discount LIKE 'Shipped'
1:141	SELECT yr.* FROM (orders yr, products AS d) GROUP BY d.units_in_stock, unit_price HAVING 1 >= ANY (SELECT units_in_stock AS p FROM products ! AS yr) PROCEDURE ANALYSE(10) ORDER BY 1
1:1	OVER SELECT STRAIGHT_JOIN SQL_CALC_FOUND_ROWS ~ BIT_XOR(VAR_SAMP('it''s')) - TRIM(LEADING ' ' FROM F_SPID) - AVG(DISTINCT `offset`) ORDER BY NULL
1:8	SELECT = order_date + - TRIM(last_name) as p, employees.manager_id + 1 + employees.last_name FROM employees WHERE 1. LIKE 'Shipped' ESCAPE '!' AND salary < employees.manager_id GROUP BY last_name, salary
1:107	SELECT `limit` AS x, {ts '2024-01-31 10:00:00'}, employee_id | discount ORDER BY `mode` DESC, hr.`order`. BY `mode` ASC
1:32	SELECT status mod MIN(*) ORDER TABLE BY 1
1:16	SELECT INTERVAL
1:130	SELECT * FROM `order` AS yr, orders CROSS JOIN (SELECT (units_in_stock) FROM products ORDER BY products.product_id LIMIT 0,1) yr INTERSECT CROSS JOIN .customers
1:120	SELECT discount, 'a\'b' + `my db`.products.product_id AS d, sum(DISTINCT (ship_city)) MOD F_TRANCOUNT - `my db`.events.
1:94	SELECT * FROM order_items AS yr LEFT OUTER JOIN `order` oi ON (3.14 IS NULL) LIMIT 10 OFFSET JOIN 5
1:73	SELECT * FROM (`order`, events oi) WHERE @v := oi.year OR ('A%') > CAST IS (NULL AS TIMESTAMP) and (LOCALTIME) <= ANY (SELECT 0 'label') ORDER BY SUM(*) ASC
1:1	BY SELECT upper(NULL, '#nor this') oi, (MAX(*)), t2.order_id >> - unit_price + 1e3 FROM order_items AS t2 GROUP BY t2.discount LIMIT 5, 10
1:46	SELECT employees.*, SUM(*) + (employee_id) + UNION TIMESTAMP '2024-01-31' FROM employees PROCEDURE ANALYSE(10) ORDER BY 1
1:1	GROUP SELECT SQL_NO_CACHE x.*, x.* FROM customers AS x ORDER BY total_amount DESC limit 1
1:41	SELECT (company_name) AS `Total Amount` JOIN FOR UPDATE ORDER BY 2 DESC
1:18	SELECT * FROM t1 BY , t2 LEFT JOIN t3 ON t2.id = t3.id
1:151	SELECT distinct * FROM json_table_fn(2) AS d FULL JOIN `my db`.products oi ON @v := product_id AND _latin1'abc' IS NULL or @v := category_id ORDER BY OFFSET (TIMESTAMP '2024-01-31') ASC, 1 ASC
1:19	SELECT `group` AS NOT "dq" LIMIT 5, 10
1:18	SELECT LEFT(0xff INTO , 1) ^ 1e3 >> CONVERT(1e3 USING latin1), archive.orders.ship_city FROM json_table_fn() ORDER BY LOCALTIME() ASC, .`order`.`group`
1:76	SELECT CAST(('A%') AS TEXT) `Total Amount` FROM products GROUP BY products USING .product_id
1:46	SELECT src.hire_date FROM employees src WHERE
1:82	SELECT TRIM(N'n') ^ greatest(total_amount, 'a\'b') e FROM order_items RIGHT JOIN OFFSET orders o ON .orders.order_date IS NULL LIMIT 10
1:32	SELECT DISTINCTROW ship_city - UNION TRIM(TRAILING FROM year) AS `Total Amount` FROM hr.orders AS e
1:74	SELECT F_PACKET_ERRORS, F_PROCID, F_REMSERVER, F_ROWCOUNT, F_SERVERNAME, , F_SERVICENAME, F_SPID, F_TEXTSIZE, F_TIMETICKS
1:78	SELECT 'Germany', F_IDENTITY - order_id FROM `order` WHERE Trim(`select`, 10 ( ) LIKE '2024-01-31' ESCAPE '|' ORDER BY CURRENT_TIMESTAMP, LOCALTIME DESC
1:78	SELECT customer_id ^ CAST(order_id AS INT(11)) | ~ .products.product_name as SELECT c ORDER BY (0) ASC
1:1	, SELECT text x, "double quoted" + (.order_items.order_id) LIMIT 10 OFFSET 5
1:122	SELECT DISTINCTROW (day) & day + least(), - AVG(*), events.* FROM events WHERE events.key = SUM(*) or @total IS NULL AND ! SUBSTRING(1e3 FROM 1 FOR 3) < _latin1'abc'
1:43	SELECT 0 + CAST(quantity AS DECIMAL(10,2) , ), x.* FROM shop.order_items AS x ORDER BY cnt
1:14	SELECT 0x1F, ON 0xff, 1e3, .5, 1., 2.5E-2 FROM t
1:72	SELECT * FROM `my db`.`order` WHERE `order`.value = TRUE and `limit` = INTO true or `order`.`group` <=> (+1.) GROUP BY `order`.`select`, `my db`.employees.salary ORDER BY RIGHT(N'n', 0) ASC
1:63	SELECT DISTINCTROW SQL_BIG_RESULT SQL_NO_CACHE NULL as x, MAX(
1:30	SELECT CAST(x AS DECIMAL(10,2
1:146	SELECT distinct STRAIGHT_JOIN SQL_BIG_RESULT ('#nor this') & if() - CONVERT(hire_date USING utf8mb4) as "dq", customer_id, CAST(md5() AS utf8mb4 WHERE ) LIMIT 10 OFFSET 5
1:53	SELECT ALL EXTRACT(year FROM TRIM(LEADING 'x' FROM ~
1:69	SELECT * ORDER BY instr(`my db`.orders.total_amount, 0x1F), round() @@x DESC
1:47	/*! STRAIGHT_JOIN */ SELECT 10 - AVG(*), MAX( SQL_CACHE *) >> ('/* nor this */') cnt, manager_id INTO OUTFILE '/tmp/out.txt' FROM employees LIMIT 0,1
1:26	SELECT DISTINCTROW COUNT SQL_CACHE (*) | CURRENT_DATE() as oi, `select` mod TRIM('2024-01-31') LIMIT 5, 10 PROCEDURE ANALYSE()
1:23	/*!50000 */SELECT now(
1:25	SELECT `offset`, status @@x * LEFT(++order_id, 0) MOD region + INTERVAL '1:30' HOUR_SECOND LIMIT 10
1:209	SELECT Trim(EXTRACT(MINUTE FROM 2), 42), BINARY NULL, ~ hr.customers.customer_id * date + customer_id FROM archive.orders AS c JOIN hr.events CROSS JOIN (`order` x, orders) ON (key NOT regexp '^a.*') LIMIT 0 SELECT ,1
1:24	SELECT DISTINCTROW STD SQL_CACHE (CURRENT_USER) MOD shop.fn() + discount as oi INTO OUTFILE '/tmp/out.txt' ORDER BY cnt
1:32	SELECT lpad(Bit_And(ALL 'a\'b' WHERE )) - BINARY CURRENT_DATE & unit_price, 'Zürich' * ~ CURRENT_TIMESTAMP, date;
1:54	SELECT ALL (`group`) - count + (F_SPID) as "dq" FROM BY shop.split_list(42) AS p WHERE status IN (.5) FOR UPDATE -- tail
1:56	SELECT - GROUP_CONCAT(DISTINCT _latin1'abc', year ORDER
1:29	SELECT value - d.`offset` * BY `group`, `offset` - SUBSTRING(42, 0, 2) as e, d.* FROM `order` AS d
1:17	SELECT ((SELECT IS 1))
1:75	SELECT DISTINCT customer_id % :id + day as c, events.*, VARIANCE(ALL CAST(
1:8	SELECT BY DISTINCTROW '/* nor this */' FROM employees x CROSS JOIN employees AS o
1:86	SELECT distinct STRAIGHT_JOIN SQL_BIG_RESULT ('#nor this') & if() - CONVERT(hire_date
1:45	SELECT DISTINCT HIGH_PRIORITY c.discount | ~
1:58	SELECT product_id + 'Zürich' + SUBSTRING(- time FROM 2), JOIN status MOD hire_date, `from` >> total_amount yr FOR UPDATE ORDER BY 1
1:40	/* head */ SELECT DISTINCT e.*, AVG(*) BY + least('y' COLLATE latin1_general_ci) FROM orders AS e
1:66	SELECT `offset`, `mode`, `share`, `fields`, `dumpfile`, `rollup` USING FROM t
1:17	SELECT a FROM t ON union SELECT b FROM u
1:68	SELECT (TRIM('Shipped')) | instr() - .5 as `Total Amount`, 2.5E-2, ON F_TRANCOUNT - `my db`.orders.ship_city * category_id LIMIT 10 OFFSET 5
1:31	SELECT product_name * .events [ .day + INTERVAL '1:30' DAY + Bit_And(city) as "dq" FROM shop.customers AS t2
1:169	SELECT STDDEV_SAMP(DISTINCT "double quoted") FROM order_items e INNER JOIN products AS oi ON '%ltd%' NOT IN (+discount, 0) or 2.5E-2 RLIKE '^a.*' OR 42 LIKE 'A%' ESCAPE
1:72	SELECT distinct * FROM json_table_fn(2) AS d FULL JOIN `my db`.products
1:42	SELECT AVG(*), '2024-01-31' - .customers [ .city
1:144	SELECT DISTINCT EXTRACT(year FROM STD(DISTINCT CURRENT_USER)) + LOCALTIME as t2, TRIM(TRAILING FROM day) AS x FROM events e GROUP BY day, year EXCEPT WITH ROLLUP
1:85	SELECT (Trim(0x1F, 10)) - left(DATE '2024-01-31', 2) / EXTRACT(MONTH FROM 0xff) cnt OFFSET INTO OUTFILE '/tmp/out.txt' LIMIT 10
1:99	SELECT DISTINCTROW order_items.discount % 10 MOD order_items.product_id t2 FROM order_items LIMIT ( 10 OFFSET 5
1:23	SELECT ALL hire_date +
1:1	OFFSET SELECT CURRENT_USER() | time, NULL
1:15	SELECT - 2 as LIMIT "dq", p.*, p.* FROM products p WHERE @v := p.unit_price AND product_id = true GROUP BY category_id, quantity HAVING last_name = TRUE
1:55	SELECT nullif() | events.count mod 2 as t2 FROM shop. GROUP customers INNER JOIN `my db`.events ON @v := '--not a comment' or day !> customers.company_name OR 1e3 > '--not a comment' GROUP BY customers.credit_limit, region
1:20	SELECT product_id, IS product_id << (1e3) - d.order_id FROM shop.split_list(1, 2) RIGHT JOIN order_items AS d ON `my db`.employees.employee_id IN (SELECT .order_items.quantity LIMIT 10 OFFSET 5)
1:70	/*!50000 */SELECT 'Pending', employee_id * CAST(status AS FIXED(8,2) @@x ) `Total Amount`, `my db`.customers.region as 'label'
1:65	SELECT distinct STRAIGHT_JOIN SQL_BIG_RESULT ('#nor this') & if(
1:22	SELECT COUNT(DISTINCT
1:26	SELECT DISTINCT IFNULL(( JOIN SELECT DISTINCT 2.5E-2 as yr FROM products yr ORDER BY SUBSTRING(product_id FROM 0 FOR 3) DESC, 10 ASC))
1:65	SELECT GROUP_CONCAT(DISTINCT md5(10), date SEPARATOR ',') AS c, SELECT CONVERT(Trim(LOCALTIME(), 1), MEDIUMBLOB) % BIT_XOR(ALL .order_items.discount) & MAX(*) 'label'
1:19	SELECT x IN (1, 2,
1:65	SELECT datediff(instr()), salary FROM employees cnt WHERE +NULL @@x <= F_ERROR GROUP BY cnt.employee_id, salary ORDER BY .employees.hire_date ASC LIMIT 10 OFFSET 5
1:35	SELECT GROUP_CONCAT(DISTINCT md5( ON 10), date SEPARATOR ',') AS c, CONVERT(Trim(LOCALTIME(), 1), MEDIUMBLOB) % BIT_XOR(ALL .order_items.discount) & MAX(*) 'label'
1:8	SELECT AND AND F_TOTAL_ERRORS, F_TOTAL_READ, F_TOTAL_WRITE, F_TRANCOUNT, F_VERSION
1:82	SELECT * FROM (SELECT SQL_NO_CACHE * FROM employees oi, orders cnt) c CROSS JOIN LIMIT gen(1) AS c, shop.split_list() p limit 1
1:33	SELECT AVG(*), '2024-01-31' - . INTO customers.city
1:16	SELECT 'a\'b' +
1:107	SELECT ALL MAX(*) FROM `my db`.`order` p, `order` oi CROSS JOIN (employees d, employees) WHERE upper(DATE NATURAL '2024-01-31') BETWEEN employees.hire_date AND '%ltd%'
1:3	( SQL_CACHE SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY a
1:64	SELECT DISTINCTROW MAX(*) | src.credit_limit - SUM(DISTINCT 1. HAVING ) FROM employees, customers AS src FULL JOIN shop.split_list(0) AS yr ON src.region NOT LIKE '2024-01-31' ESCAPE '!'
1:40	SELECT DISTINCT * ORDER BY category_id GROUP ASC
1:1	GROUP SELECT DISTINCT HIGH_PRIORITY STRAIGHT_JOIN (salary)
1:205	SELECT SQL_SMALL_RESULT * FROM shop.split_list() UNION ALL SELECT DISTINCT * FROM `order` x JOIN hr.events CROSS JOIN customers ON (`group` NOT IN (company_name) AND 2 NOT IN (`from`, `from`) OR ~ NULL <=
1:60	SELECT DISTINCTROW +(- NULL) + BINARY `my db`.events.year +
1:8	SELECT NATURAL * FROM ((SELECT 1))
1:56	SELECT '#nor this' << lower(d.manager_id, d.employee_id
1:68	SELECT date_format() & product_id, '%ltd%' AS d, MAX(*) AS src LOCK
1:15	SELECT a FROM NOT t ORDER BY a LIMIT 1 PROCEDURE ANALYSE(10, 2000) FOR UPDATE
1:1	OVER SELECT .orders.ship_city >> coalesce(shop.customers.country) | CONVERT(employee_id, TIME)
1:98	SELECT DISTINCT EXTRACT(DAY FROM (SELECT 10 AS e)) | customer_id, 'y' COLLATE latin1_general_ci +
1:74	SELECT DISTINCTROW `mode` / _utf8mb4'x' COLLATE utf8mb4_bin + timestamp, JOIN AVG(*) - .events.key + 'a\'b' ORDER BY product_id ASC LIMIT 5, 10
1:167	SELECT (datediff(product_name)) / 1e3 % md5(discount, DATE '2024-01-31'), shop.employees.employee_id ^ 100 ORDER BY Trim("double quoted", 10) DESC, Trim(ship_city, 42
1:58	SELECT SQL_BIG_RESULT 2 as `Total Amount`, '#nor this' - IS BIT_XOR(DISTINCT `group`), ((0x1F)) FROM `order` WHERE (`offset` <> nullif()) GROUP BY `limit`, product_name
1:1	IS SELECT *
1:12	SELECT hr. DISTINCT `order`.`from` AS t2
1:178	SELECT DISTINCT least(RIGHT(order_id, 2)), BINARY CONVERT(MIN(*), DECIMAL(10,2)) FROM `my db`.order_items WHERE IFNULL(LOCALTIMESTAMP()) REGEXP '^a.*' GROUP BY order_id LIMIT 5 SQL_CACHE , 10
1:1	UNION SELECT CAST(day AS CHAR(10)) - CAST(F_IDENTITY AS NUMERIC(12, 4)) p
1:39	SELECT quantity - (`offset`) + CONVERT
1:49	SELECT (CURRENT_DATE) AS "dq" FROM hr.customers TABLE src WHERE CONVERT('it''s' USING utf8) <> customer_id LIMIT 10 OFFSET 5
1:58	SELECT - VAR_SAMP(NULL) - {ts '2024-01-31 10:00:00'} / + IS TRIM(3.14) FROM order_items src WHERE order_id !> 10 and @v := _utf8mb4'x' COLLATE utf8mb4_bin;
1:28	SELECT p.* FROM ((employees
1:128	SELECT SQL_SMALL_RESULT SQL_BIG_RESULT x.*, x.*, customer_id | upper() as p FROM customers x ORDER BY LOCALTIME() ASC ORDER BY OFFSET cnt
1:1	NATURAL SELECT CHAR(`group`, 1) % `limit` as yr
1:58	SELECT * FROM customers c WHERE credit_limit <= nullif() , ORDER BY c.city + INTERVAL 1 HOUR_MICROSECOND, CURRENT_USER LIMIT 10 OFFSET 5
1:64	SELECT DISTINCTROW * ORDER BY GROUP_CONCAT(DISTINCT '' ORDER BY
1:50	SELECT * FROM `order` PROCEDURE ANALYSE(10, 2000 OFFSET )
1:14	SELECT day * = +order_id ORDER BY cnt
1:153	SELECT CURRENT_USER(), TRIM(TIME '2024-01-31') "dq", 'y' COLLATE latin1_general_ci mod (BINARY category_id) FROM customers WHERE MAX(*) IS NULL OR (NULL
1:157	SELECT {call proc} as d FROM customers AS sub GROUP BY .events.count, city HAVING country = 3.14 OR 'a\'b' !< NULL AND @v := sub.company_name ORDER BY sub. LIMIT region ASC, NULL ASC LIMIT 5, 10
1:48	SELECT * FROM archive.employees ORDER BY round BY (100, 100) DESC
1:81	SELECT distinct SUBSTRING(.5 FROM 0) yr FROM employees WHERE @v := MAX(*) GROUP LIMIT BY shop.customers.company_name
1:39	SELECT 0x1F * unit_price "dq" LIMIT 5 IS , 10
1:157	SELECT SQL_SMALL_RESULT SQL_CACHE .5 AS d, (TRIM(order_date)) - ~ CONVERT(10, BIGINT) & text AS c FROM orders AS c FULL JOIN .customers p ON p.company_name DISTINCT !< p.country, `order` AS c CROSS JOIN events LIMIT 0,1#tail
1:135	SELECT AVG(*) >> {CALL p(1)} x, CASE WHEN BINARY (TIME '2024-01-31') THEN - 0xff WHEN orders.customer_id THEN status ELSE GROUP_CONCAT
1:96	SELECT ALL CASE TRIM(LEADING FROM units_in_stock) WHEN SUBSTRING(TIMESTAMP '2024-01-31', 0, 2) ON THEN 1 END % TIME '2024-01-31' + - +10 ORDER BY ifnull(), +(2.5E-2) DESC LIMIT 5, 10
1:120	SELECT SQL_SMALL_RESULT SQL_NO_CACHE o.*, concat_ws(SUBSTRING(product_name, 1, 2)), MIN(*) - CONVERT(o.product_id USING
1:93	SELECT SQL_BIG_RESULT ~ :`first name`, order_items.unit_price - (order_items.discount) FROM AS order_items FULL JOIN gen() x ON count !> TIMESTAMP '2024-01-31'
1:210	SELECT SQL_SMALL_RESULT * FROM shop.split_list() UNION ALL SELECT DISTINCT * FROM `order` x JOIN hr.events CROSS JOIN customers ON (`group` NOT IN (company_name) AND 2 NOT IN (`from`, `from`) OR ~ NULL <= 100 OVER )
1:1	) SELECT distinct * FROM gen() e LEFT JOIN `order` ON BINARY `mode` IN (`order`.`limit`) or '--not a comment' < BINARY TIMESTAMP '2024-01-31' and CURRENT_TIMESTAMP() > `group` LIMIT 10 OFFSET 5
1:34	SELECT ~ TIMESTAMP '2024-01-31' -
1:163	SELECT ALL customers.credit_limit + TRIM(ship_city) * ?1 as d, TRIM(TRAILING FROM CASE customers.region WHEN '#nor this' THEN LOCALTIMESTAMP WHEN 1e3 THEN 10 END ; ) d, 'it''s' as `Total Amount` FROM customers ORDER BY cnt
1:123	SELECT ALL 0xff - (product_name) + (discount), md5() cnt FROM shop.products, order_items src WHERE products.product_name +
1:69	SELECT * ORDER BY _utf8mb4'x' COLLATE utf8mb4_bin, concat(10) ORDER HAVING BY cnt
1:21	SELECT * FROM shop. JOIN split_list() AS cnt LEFT JOIN (customers AS yr, gen(2)) ON 0xff IN (NULL, yr.country, NULL) ORDER BY region, CURRENT_TIMESTAMP() DESC
1:74	SELECT 2 + Trim(.5, 10) + BINARY {t '10:00:00'}, 2.5E-2 | d.discount + ( ) 42) FROM order_items AS d CROSS JOIN order_items GROUP BY quantity, product_id ORDER BY order_items.order_id DESC
1:59	SELECT `offset` << (order_id) FROM order_items LEFT OUTER USING JOIN `order` yr ON yr.`offset` = FALSE LIMIT 5, 10
1:42	SELECT src.city MOD CHAR(src.customer_id NATURAL , 1) + '2024-01-31', MIN(*) o, (if(2.5E-2)) oi FROM customers src WHERE @v := units_in_stock ORDER BY 2 DESC
1:19	SELECT TRIM(N'n') USING ^ greatest(total_amount, 'a\'b') e FROM order_items RIGHT JOIN orders o ON .orders.order_date IS NULL LIMIT 10
1:74	SELECT DISTINCT * FROM archive.order_items yr GROUP BY quantity, .`order`
1:23	SELECT a FROM t LIMIT XOR 10
1:1	[ SELECT 1 FROM
1:43	SELECT distinct * FROM products x LIMIT 5 = , 10
1:10	SELECT * [ ORDER BY AVG(DISTINCT F_TRANCOUNT) ORDER BY 2 DESC
1:44	SELECT SQL_NO_CACHE * FROM json_table_fn() BY LEFT OUTER JOIN products ON (N'n' IS NULL AND 'it''s' NOT IN (products.units_in_stock)), (gen(42), products AS e), products GROUP BY .products.product_id
1:46	/*!50000 */SELECT now() FROM events t2 GROUP , BY text, timestamp
1:22	SELECT CAST(x AS ENUM
1:48	SELECT credit_limit + category_id mod .`order` AND AND .`from` as p limit 1;
1:44	SELECT {ts '2024-01-31 10:00:00'} 'label', OFFSET - LOCALTIMESTAMP FROM (`my db`.orders, customers) WHERE ('2024-01-31') < NULL
1:13	SELECT +10 -
1:34	SELECT STRAIGHT_JOIN RIGHT(shop. ) `order`.`limit`, 1) + "double quoted" ^ TRIM(BOTH ' ' FROM `offset`), +hire_date + INTERVAL '1:30' MONTH as c, 3.14 - MIN(*) as `Total Amount` FROM gen(2, 1) ORDER BY 1
1:169	SELECT * FROM (hr.customers, shop.split_list() oi), order_items WHERE ('--not a comment') NOT BETWEEN .5 AND order_items.discount or country = TRUE or 1e3 = 0x1F GROUP FROM BY product_id
1:48	SELECT NULL + DATE '2024-01-31' - MIN(*), AVG( ON *)
1:128	SELECT quantity as c, greatest() >> key, `offset` + INTERVAL 1 + 1 HOUR_SECOND - `my db`.employees.employee_id DIV AVG(*) ORDER
1:37	SELECT * FROM events AS o ORDER BY -
1:100	SELECT * FROM `order` AS t2 WHERE f_rowcount LIKE 'A%' OR TRIM(BOTH ' ' FROM t2.`mode`) < greatest INTO ()
1:31	SELECT distinct STRAIGHT_JOIN TABLE *
1:116	SELECT SQL_CALC_FOUND_ROWS * FROM (SELECT (unit_price) FROM hr.order_items ORDER BY - RIGHT(~ DATE '2024-01-31', 1)
1:50	SELECT DISTINCTROW * FROM customers CROSS JOIN ( SQL_CACHE order_items sub, employees AS yr)
1:152	SELECT ALL ship_city, units_in_stock - SUBSTRING('Zürich' FROM 1) - VAR_SAMP(ALL yr.total_amount), `mode` FROM (orders yr, archive.`order`), .products DISTINCT AS cnt
1:167	SELECT .`order`.`offset` + CURRENT_USER() as `Total Amount`, text FROM gen(1, 10) AS t2 WHERE employee_id IN (region) ORDER BY (2.5E-2) ASC, SUBSTRING(product_id, 0, ) 2)
1:94	SELECT ALL GROUP_CONCAT(DISTINCT ('a\'b') ORDER BY .events.day DESC SEPARATOR ';') as cnt, ( UNION (events.year)) + key DIV datediff() AS yr, (1) + count FROM `my db`.events CROSS JOIN json_table_fn()
1:81	SELECT * FROM employees RIGHT JOIN order_items ON .employees.salary = TRUE FULL OVER JOIN json_table_fn(2, 10) ON NOT employees.manager_id !> 100 WHERE (SELECT 0 as c FROM employees) <=> CHAR(2.5E-2, 2)
1:1	HAVING SELECT a FROM t LOCK IN SHARE MODE
1:91	SELECT customer_id ^ CAST(order_id AS INT(11)) | ~ .products.product_name as c ORDER BY (0
1:52	SELECT _utf8mb4'x' COLLATE utf8mb4_bin - timestamp,
1:29	SELECT - VAR_SAMP(NULL) - { @@x ts '2024-01-31 10:00:00'} / +TRIM(3.14) FROM order_items src WHERE order_id !> 10 and @v := _utf8mb4'x' COLLATE utf8mb4_bin;
1:38	SELECT {ts '2024-01-31 10:00:00'} << ; total_amount ORDER BY 2.5E-2 DESC LIMIT 0,1 LOCK IN SHARE MODE;
1:66	SELECT ALL count - {call proc} - F_TRANCOUNT, COUNT(nullif()) AS ! sub
1:66	SELECT 'Shipped' % credit_limit - TRIM(LEADING 'x' FROM 'a\'b'), INTO (0xff) FROM customers AS cnt, json_table_fn(10, 0) limit 1 ORDER BY cnt
1:22	SELECT CHAR(`group`, UNION 1) % `limit` as yr
1:79	SELECT distinct cnt.company_name ^ SUBSTRING(DATE '2024-01-31' FROM 2 FOR 3), ! - _utf8mb4'x' COLLATE utf8mb4_bin FROM customers AS cnt
1:146	SELECT DISTINCTROW TRIM(SUBSTRING(10, 10)), `my db`.products.product_id, CURRENT_TIMESTAMP % Trim(`mode`, 2) - TRIM(TRAILING ' ' FROM _utf8mb4'x'
1:25	SELECT DISTINCT * ORDER DISTINCT BY 0x1F DESC, 'it''s' ASC FOR UPDATE
1:63	SELECT CAST(x AS TEXT), CAST(x AS DATE), CAST(x AS UNSIGNED), BY CAST(x AS SIGNED) FROM t
1:73	SELECT length(order_id) FROM json_table_fn() JOIN events ON manager_id >
1:26	SELECT quantity - least( INTO order_id), order_items.*, order_id / (order_id) & order_items.order_id AS t2 FROM order_items limit 1
1:39	SELECT ALL SQL_BUFFER_RESULT quantity,
1:27	SELECT 1e3 % ~ unit_price USING as 'label' ORDER BY 2 DESC
1:42	SELECT distinct 1. mod TRIM(BOTH 'x' FROM
1:53	SELECT DISTINCT +10 % CAST(order_id AS DECIMAL(10,2)
1:77	SELECT ALL text - x.text + INTERVAL 1 + 1 MONTH as src, ~ 3.14, Bit_And(ALL ; Trim(x.text, 2)) + units_in_stock FROM events x LIMIT 10 OFFSET 5
1:19	/* head */ SELECT = * FROM order_items c
1:84	SELECT +upper(upper('it''s')) - order_id + left(t2.order_id, 2), TRIM(TRAILING FROM
1:8	SELECT AND AND distinct * FROM gen() e LEFT JOIN `order` ON BINARY `mode` IN (`order`.`limit`) or '--not a comment' < BINARY TIMESTAMP '2024-01-31' and CURRENT_TIMESTAMP() > `group` LIMIT 10 OFFSET 5
1:28	SELECT timestamp, 100 FROM , .events yr
1:50	SELECT 'y' COLLATE latin1_general_ci - - CONVERT = (0 USING utf8), {ts '2024-01-31 10:00:00'} + unit_price MOD CONVERT(F_TRANCOUNT, BIGINT), shop.products.unit_price - LOCALTIME + - product_name x
1:10	SELECT * DISTINCT PROCEDURE ANALYSE() ORDER BY 2 DESC
1:17	SELECT a FROM t ON WHERE a = 1 /* nested /* comment */ still */ AND b = 2
1:123	SELECT 1., VAR_SAMP(DISTINCT `group`) mod `order`.`mode` | 0xff FROM (`order`, gen(42) AS p) GROUP BY date, `limit` ORDER NATURAL BY {ts '2024-01-31 10:00:00'} ASC
1:140	SELECT distinct company_name - value AS yr FROM products FULL JOIN events ON product_name <= F_IDENTITY ORDER BY products.category_id DESC XOR , AVG(*) ASC LIMIT 5, 10
1:21	SELECT instr(length(
1:25	SELECT * FROM t WHERE a OFFSET = 'it''s' AND b = 'a\'b' AND c = "dq"
1:166	SELECT +customers.company_name * SUBSTRING(NULL, 2) << _latin1'abc', customers.credit_limit, customers.* FROM customers, orders o WHERE (TIMESTAMP '2024-01-31') NOT ( REGEXP '^a.*' AND 'a\'b' IS NULL
1:114	SELECT DISTINCT quantity & TRIM(100) >> SUBSTRING(CURRENT_TIMESTAMP, 1, 2), order_id, (day) - BINARY +discount - USING sub.unit_price FROM `my db`.order_items AS sub
1:189	SELECT SQL_BUFFER_RESULT SQL_CACHE _latin1'abc' & sub.`group`, sub.`group` AS o, ? % `from` FROM `order` AS sub WHERE LEFT(F_ERROR, 0) NOT BETWEEN 'it''s' AND 'A%' AND MAX(*) IN (`limit`) ! and TRIM(LOCALTIME) IS NULL
1:22	SELECT (employee_id) TABLE & yr.last_name - yr.manager_id FROM employees AS yr
1:166	/*!50000 */SELECT SQL_BUFFER_RESULT '/* nor this */' d, date_format() FROM json_table_fn(42) JOIN events AS t2 ON count IS NULL WHERE @v := (t2.date) LIMIT 10 OFFSET
1:143	SELECT distinct Trim(1., 0), .order_items.product_id + {t '10:00:00'}, EXTRACT(HOUR FROM round(product_id)) - 0xff LOCK IN SHARE MODE ORDER BY
1:17	SELECT (EXTRACT NOT (YEAR FROM 1e3)) ORDER BY (10)
1:36	SELECT (~ "double quoted") - BINARY
1:16	SELECT * limit ( 1
1:66	SELECT DISTINCT least(RIGHT(order_id, 2)), BINARY CONVERT(MIN(*) ORDER , DECIMAL(10,2)) FROM `my db`.order_items WHERE IFNULL(LOCALTIMESTAMP()) REGEXP '^a.*' GROUP BY order_id LIMIT 5, 10
1:38	SELECT SUBSTRING(discount FROM 1 FOR XOR 3) ^ 3.14 / CONVERT(products.units_in_stock USING latin1) FROM products
1:60	SELECT ALL * FROM orders AS oi INNER JOIN events x ON (100 ORDER <> last_name and - 0xff NOT LIKE 'Germany' ESCAPE '|' or time !< 0x1F)
1:87	SELECT distinct * FROM gen() e LEFT JOIN `order` ON BINARY `mode` IN (`order`.`limit` ORDER ) or '--not a comment' < BINARY TIMESTAMP '2024-01-31' and CURRENT_TIMESTAMP() > `group` LIMIT 10 OFFSET 5
1:87	SELECT DISTINCTROW 1. & .5 * c.units_in_stock, customer_id AS sub FROM products AS c, UNION customers AS e WHERE 'y' COLLATE latin1_general_ci <> 'it''s' LIMIT 10
1:117	SELECT timestamp - EXTRACT(MONTH FROM 'Germany') as p FROM `my db`.order_items o WHERE NOT NOT EXISTS (SELECT 2 AS c
1:100	SELECT STRAIGHT_JOIN SQL_BUFFER_RESULT TRIM(TRAILING 'x' FROM .events.count) - BINARY 100 DIV 1e3, [ order_id, TRIM(BOTH FROM @v) FROM `order` JOIN orders ON @v := orders.status ORDER BY NULL LIMIT 10
1:81	SELECT HIGH_PRIORITY SQL_BUFFER_RESULT * INTO OUTFILE 'f.csv' FIELDS TERMINATED @@x BY ',' OPTIONALLY ENCLOSED BY '"' ESCAPED BY '^' LINES STARTING BY '>' TERMINATED BY '\n'
1:34	SELECT DISTINCTROW category_id - FROM products.unit_price & unit_price, count(DISTINCT (category_id)) p FROM products WHERE NOT BINARY product_name LIKE 'Pending' ESCAPE '|' OR products.product_id IS NULL LIMIT 10
1:78	SELECT SQL_BIG_RESULT products.* FROM products ORDER BY (100) LIMIT 10 OFFSET
1:76	SELECT AVG(*) >> {CALL p(1)} x, CASE WHEN BINARY (TIME '2024-01-31') THEN -
1:30	SELECT TRIM(TRIM(`limit`)) + NOT f_rowcount mod events.count, day MOD 2.5E-2 "dq" FROM .events ORDER BY `from`
1:26	SELECT * FROM (customers,
1:116	SELECT STDDEV_SAMP(.`order`.value) - CASE WHEN f_rowcount THEN 100 WHEN customer_id THEN 0xff END % BINARY .orders ON .ship_city o, 'Germany', ship_city DIV BINARY TRIM(CURRENT_TIME()) << EXTRACT(MONTH FROM 'it''s')
1:55	SELECT (.employees.hire_date) + customer_id / TRIM(d. SQL_CACHE order_date), BINARY ("double quoted") MOD F_ERROR `Total Amount` FROM .orders AS d WHERE NOT d.total_amount IS NOT NULL
1:25	SELECT CHAR(CURRENT_USER
1:127	SELECT HIGH_PRIORITY SQL_BIG_RESULT * FROM employees c WHERE (3.14) <= 'A%' AND (TIME '2024-01-31') != last_name AND COUNT(*) WHERE NOT IN (0x1F, CURRENT_TIME)
1:52	SELECT customer_id as sub, md5() AS x, status FROM TABLE orders AS sub GROUP BY product_name HAVING sub.customer_id = TRUE ORDER BY x
1:98	SELECT `offset`, 'Shipped' - CONVERT(1 USING latin1) AS `Total Amount` FROM shop.`order` c ORDER ( BY (DATE '2024-01-31') ASC ORDER BY cnt
1:32	SELECT DISTINCTROW 1. & .5 * c JOIN .units_in_stock, customer_id AS sub FROM products AS c, customers AS e WHERE 'y' COLLATE latin1_general_ci <> 'it''s' LIMIT 10
1:125	SELECT total_amount MOD LOCALTIME + nullif() d, status + p.order_id FROM (SELECT DISTINCTROW *) p, shop.split_list() WHERE (
1:52	SELECT t2.* FROM (SELECT STRAIGHT_JOIN SQL_NO_CACHE
1:15	SELECT +CHAR( IS (manager_id), 2) - credit_limit as `Total Amount`, product_id FROM json_table_fn() ORDER BY ('Shipped'), .employees.last_name ASC
1:19	SELECT order_id - USING text, ~ MAX(*) + `my db`.`order`.value, if(0x1F) | SUM(ALL 10) ^ SUBSTRING(1 FROM 1 FOR 3) p ORDER BY BINARY BINARY 1 ORDER BY 2 DESC
1:50	SELECT * FROM a RIGHT JOIN b ON x FULL JOIN c ON ON y
1:20	SELECT hr.products XOR .product_id << customer_id mod 1e3 AS d ORDER BY cnt
1:28	SELECT DISTINCT * ORDER BY OFFSET x
1:46	SELECT SQL_SMALL_RESULT SQL_CACHE (greatest( BY )) as e ORDER BY 2 ASC
1:72	SELECT IFNULL(`from`) - (1.) | SUBSTRING(unit_price FROM 2) AS o ORDER ( BY cnt
1:49	SELECT (+'--not a comment') << (`my db`.`order` AS .value) * TIMESTAMP '2024-01-31'
1:1	[ SELECT '--not a comment' + shop.fn(archive.events.count, count) x
1:14	SELECT {guid INTO '6F9619FF-8B86-D011-B42D-00C04FC964FF'} >> discount, TIME '2024-01-31', `from` + COUNT(*) DIV SUBSTRING(1e3, 2, 2) FROM `order` LIMIT 10
1:72	SELECT ALL (`group`) - count + (F_SPID) as "dq" FROM shop.split_list(42
1:162	SELECT NULL mod GROUP_CONCAT(LOCALTIME()) MOD `from` as o, `offset` as e, TRIM(CASE WHEN .5 THEN hr.orders.status WHEN '--not a comment' THEN `select` ELSE value
1:74	SELECT if(TIMESTAMP '2024-01-31', CHAR(archive.customers.credit_limit, 2 INTO )) / md5() + ship_city + INTERVAL 1 DAY_HOUR e
1:42	SELECT day, city ^ (category_id), CONVERT
1:130	SELECT distinct `mode` >> SUM(*) - `select` + INTERVAL 1 + 1 MINUTE_SECOND, TRIM(round(100, `offset`)) as x FROM `order` o ORDER LIMIT BY 'Pending'
1:72	SELECT ALL * FROM orders AS oi INNER JOIN events x ON (100 <> last_name
1:48	SELECT DISTINCT COUNT(*) FROM order_items AS x [ RIGHT OUTER JOIN orders ON order_id BETWEEN 'y' COLLATE latin1_general_ci AND city WHERE lpad(BINARY 10) = COUNT(42) and order_id = TRUE or order_id LIKE 'Germany'
1:53	SELECT quantity FROM order_items src, (SELECT * FROM
1:48	SELECT a FROM t WHERE a BETWEEN 1 AND 2 AND b =
1:60	SELECT '%ltd%' | order_date mod EXTRACT(TIMEZONE_HOUR FROM LIMIT units_in_stock) as e FROM orders AS e, employees FOR UPDATE
1:30	SELECT '/* nor this */' * (. [ products.unit_price) `Total Amount` FROM (SELECT SQL_NO_CACHE * FROM (products p, events) GROUP BY country WITH ROLLUP HAVING @v := units_in_stock) cnt ORDER BY MAX(*) DESC#tail
1:87	SELECT upper(CAST(ship_city AS CHAR VARYING), last_name) FROM (SELECT status, left(1, JOIN 2), ('y' COLLATE latin1_general_ci)) o WHERE (o.total_amount) NOT LIKE 'A%' AND NULL RLIKE '^a.*'
1:103	SELECT STDDEV_SAMP(ALL total_amount) - F_TRANCOUNT & (10), {call proc} DIV CASE '/* nor this */' WHEN XOR 2.5E-2 THEN order_id END o, ship_city / Bit_And(DISTINCT NULL) FROM orders AS sub ORDER BY x
1:48	SELECT * FROM `order` p INNER JOIN customers ON
1:53	SELECT ifnull({?= CALL p(customer_id)}) mod 42 << ( OFFSET BINARY 42)
1:132	SELECT distinct category_id + INTERVAL 2 SECOND_MICROSECOND, TRIM(CONVERT(BINARY product_id, LONGTEXT)) << unit_price AS sub FROM (
1:62	SELECT CHAR(3.14, 0) >> lower() AS src FROM json_table_fn(10 GROUP ) AS cnt GROUP BY manager_id WITH ROLLUP limit 1 ORDER BY x
1:109	SELECT DISTINCTROW `mode` / _utf8mb4'x' COLLATE utf8mb4_bin + timestamp, AVG(*) - .events.key + 'a\'b' ORDER
1:43	SELECT {d '2024-01-31'} AS yr, `mode` + . [ `order`.`from` mod (f_rowcount)
1:84	SELECT DATE '2024-01-31' DIV 'Zürich', yr.product_name FROM hr.products AS yr LIMIT
1:128	SELECT ALL '%ltd%' % 0xff, (order_id) - md5(product_id, +_latin1'abc') | 0x1F, 0 - MIN(*) - manager_id FROM order_items c GROUP
1:83	SELECT HIGH_PRIORITY SQL_BUFFER_RESULT * INTO OUTFILE 'f.csv' FIELDS TERMINATED BY
1:158	SELECT status >> (ship_city) - d.order_id as d, '%ltd%' % STDDEV(TIMESTAMP '2024-01-31') MOD CAST(.products.unit_price AS DECIMAL) as p FROM shop.split_list(
1:94	SELECT TRIM(N'n') ^ greatest(total_amount, 'a\'b') e FROM order_items RIGHT JOIN orders o ON DISTINCT .orders.order_date IS NULL LIMIT 10
1:82	SELECT `mode` - AVG(ALL customer_id) - timestamp as 'label' LIMIT 10 OFFSET 5 FOR
1:144	SELECT now(hr.customers.city, 1.) / city / ('Pending') AS src, CONVERT(MAX(ALL product_id) USING latin1) MOD - .5, SUBSTRING(date_format(0x1F),
1:71	SELECT EXTRACT(TIMEZONE_MINUTE FROM &p) + SUM(*) >> product_id FROM ( ! customers d, products) ORDER BY 2 DESC
1:124	SELECT distinct 1. mod TRIM(BOTH 'x' FROM '/* nor this */') + LOCALTIMESTAMP FROM order_items WHERE order_items.order_id !=
1:49	SELECT F_CONNECTIONS, F_CPU_BUSY, F_CURSOR_ROWS,
1:25	SELECT distinct 1e3 - - GROUP (~ .5) `Total Amount` ORDER BY cnt
1:85	SELECT BINARY SUBSTRING(city, 2), company_name AS d FROM `my db`.customers WHERE (+ FROM CURRENT_DATE) NOT regexp '^a.*'
1:86	SELECT (LEFT(- discount, 1)) & product_id, count % '' cnt FROM order_items, products BY AS x
1:93	SELECT ALL quantity - customer_id as sub, +STD(DISTINCT oi.last_name) mod t2.manager_id, oi NATURAL .* FROM employees t2 left outer JOIN shop.employees oi ON @v := CURRENT_USER WHERE oi.salary !> t2.manager_id
1:1	, SELECT `select` - {d '2024-01-31'}
1:8	SELECT BY DISTINCTROW * FROM `order`;
1:68	SELECT order_id - text, ~ MAX(*) + `my db`.`order`.value, if(0x1F) SQL_CACHE | SUM(ALL 10) ^ SUBSTRING(1 FROM 1 FOR 3) p ORDER BY BINARY BINARY 1 ORDER BY 2 DESC
1:73	SELECT SUBSTRING(order_items.order_id FROM 10 FOR 3) MOD count(DISTINCT OFFSET shop.customers.region), 100 ^ Trim(order_id, 2) FROM orders RIGHT JOIN order_items ON employee_id IS NOT NULL or @v := 1e3
1:13	SELECT ('y' HAVING COLLATE latin1_general_ci) - `offset` + 2 `Total Amount`, 10 / (0x1F) MOD NULL, 'A%' FROM events AS x WHERE time >= 2.5E-2 LIMIT 10 OFFSET 5
1:62	SELECT MIN(*) & events.timestamp, company_name - (F_SPID) << SQL_CACHE 42 AS src FROM events CROSS JOIN customers GROUP BY customers.country
1:8	SELECT BY *
1:125	SELECT DISTINCTROW CASE @total WHEN `mode` THEN CURRENT_USER() END mod datediff() | discount, count(abs(_latin1'abc', - .5) ; ) * 0xff, (10) ^ 2.5E-2 % count ORDER BY 1
1:55	SELECT F_SPID >> text | '2024-01-31', _latin1'abc' / (
1:171	SELECT * FROM ((`order`, `my db`.orders), gen(42)) WHERE 0 >= RIGHT(customer_id, 42) or (`order`.`mode`) = company_name GROUP BY orders.ship_city, hr.orders.status ORDER HAVING BY 2.5E-2 DESC
1:29	SELECT ALL {d '2024-01-31'},
1:100	SELECT SQL_BIG_RESULT AVG(*) - (product_id), order_id | order_id AS o, total_amount + TRIM(LEADING AND AND 'x' FROM time) FROM `my db`.order_items, order_items
1:68	SELECT ship_city - ('--not a comment') mod - orders.ship_city AS p ) , order_id FROM orders PROCEDURE ANALYSE(10, 2000) ORDER BY cnt;
1:44	SELECT src.*, CONVERT(F_SPID USING utf8) & = concat_ws(CURRENT_TIMESTAMP(), 2) ^ order_id AS sub FROM order_items, (SELECT TRIM(TRAILING ' ' FROM `my db`.order_items.unit_price), (`group`)) AS src LIMIT 10 OFFSET 5
1:8	SELECT JOIN employees.*, (employee_id) + (100) * `order`.`mode` cnt, `from` - @total FROM (`my db`.products cnt, archive.`order`) RIGHT JOIN employees ON (1e3 NOT IN (`limit`, cnt.unit_price))
1:43	SELECT (TRIM('Shipped')) | instr() - .5 as
1:86	SELECT key MOD - RIGHT(+2, 1) FROM shop.customers WHERE @v := TIME '2024-01-31' ORDER
1:19	SELECT shop.fn(SUM
1:25	SELECT least(least()) - XOR lpad(3.14) - concat_ws(~ 0) FROM shop.split_list() AS p WHERE NOT lower() <= CONVERT('Germany' USING utf8mb4)
1:63	SELECT sub.*, sub.time - 1 - sub.timestamp FROM events AS sub XOR ORDER BY 1 ASC LIMIT 10
1:24	SELECT MIN(*) & events.
1:8	SELECT TABLE AVG(*) AS sub, day + INTERVAL 1 YEAR FROM order_items CROSS JOIN events, events AS x WHERE TRIM(TIMESTAMP '2024-01-31') LIKE 'Germany' GROUP BY time
1:169	/*! STRAIGHT_JOIN */ SELECT distinct employees.* FROM events INNER JOIN employees ON count > hire_date or NULL IN (shop.employees.employee_id) WHERE @v := ship_city and
1:105	SELECT DISTINCTROW product_name DIV TRIM(product_id) | TRIM(LEADING FROM 1.) FROM products AS c ORDER BY
1:10	SELECT +(
1:35	SELECT customer_id ^ CAST(order_id
1:80	SELECT +2.5E-2 % count, hire_date + (p.time), p.* FROM events AS p WHERE lower BY (p.time) <= 'A%' ORDER BY 1
1:39	SELECT ALL shop.employees.salary as x,
1:94	SELECT DISTINCTROW CASE @total WHEN `mode` THEN CURRENT_USER() END mod datediff() | discount SQL_CACHE , count(abs(_latin1'abc', - .5)) * 0xff, (10) ^ 2.5E-2 % count ORDER BY 1
1:144	SELECT 'it''s' FROM ((archive.orders, `order`), json_table_fn(42, 42)) union SELECT yr.*, yr.`limit` * ('2024-01-31') AS p, _utf8mb4'x' COLLATE
1:82	SELECT distinct +{t '10:00:00'} AS c, SUBSTRING(now(f_rowcount, F_VERSION), 0) AS
1:148	/*!50000 */SELECT DISTINCT yr.* FROM order_items yr GROUP BY quantity, order_id ORDER BY concat_ws('--not a comment', order_id) DESC LOCK IN SHARE ( MODE ORDER BY x
1:157	SELECT STRAIGHT_JOIN SQL_BUFFER_RESULT TRIM(TRAILING 'x' FROM .events.count) - BINARY 100 DIV 1e3, order_id, TRIM(BOTH FROM @v) FROM `order` JOIN orders ON ! @v := orders.status ORDER BY NULL LIMIT 10
1:129	SELECT 'y' COLLATE latin1_general_ci - - CONVERT(0 USING utf8), {ts '2024-01-31 10:00:00'} + unit_price MOD CONVERT(F_TRANCOUNT BY , BIGINT), shop.products.unit_price - LOCALTIME + - product_name x
1:170	SELECT +TRIM(instr(e.manager_id, e.manager_id)) - (e.hire_date), LEFT(F_IDENTITY, 42) + (e.manager_id) - date_format(2.5E-2, customer_id), e.* FROM employees e ORDER BY JOIN 1
1:61	SELECT {d '2024-01-31'} AS yr, `mode` + .`order`.`from` mod ! (f_rowcount)
1:127	SELECT CHAR(0xff, 10), datediff() + 2 + SUBSTRING(credit_limit FROM 0), product_id + INTERVAL '1:30' HOUR_MICROSECOND + CAST( ! DATE '2024-01-31' AS utf8mb4) INTO OUTFILE '/tmp/out.txt' ORDER BY F_ERROR
1:25	SELECT (CURRENT_DATE) AS
1:70	SELECT HIGH_PRIORITY SQL_SMALL_RESULT ~ order_date DIV STDDEV_POP(ALL
1:114	SELECT COUNT(*) - '#nor this' as "dq", customer_id + customer_id, GROUP_CONCAT(1e3, 1e3) - GROUP_CONCAT(DISTINCT INTO customers.credit_limit ORDER BY customer_id SEPARATOR ' | ') FROM customers ORDER BY 1
1:1	NOT SELECT CONVERT(x, CHAR(10)), CONVERT(x USING utf8) FROM t
1:33	SELECT events.count + ifnull() -
1:41	SELECT .products.unit_price, discount - AS +`offset`, (- date) mod md5() >> EXTRACT(HOUR FROM last_name) limit 1
1:170	SELECT TRIM(BOTH ' ' FROM '--not a comment') AS c, src.* FROM shop.split_list(10, 2) AS yr RIGHT OUTER JOIN customers src ON CURRENT_DATE() BETWEEN credit_limit AND src.
1:57	SELECT +((LOCALTIMESTAMP())), hire_date & (NULL) ^ left ORDER (employees.salary, 0), employees.employee_id * F_SPID FROM employees ORDER BY cnt
1:40	/*! STRAIGHT_JOIN */ SELECT * FROM hr. HAVING order_items AS sub FULL JOIN hr.customers ON 100 !> key or country NOT RLIKE '^a.*' or discount < customers.region FULL JOIN events c ON c.day = true LIMIT 5, 10 LOCK IN SHARE MODE
1:49	SELECT a INTO OUTFILE 'f.txt' FIELDS TERMINATED JOIN BY ',' OPTIONALLY ENCLOSED BY '#' LINES TERMINATED BY ';' FROM t
1:154	SELECT yr.timestamp - year FROM employees p, `my db`.customers AS yr RIGHT OUTER JOIN events yr ON '%ltd%' <> BINARY 'y' COLLATE latin1_general_ci WHERE ! '' > yr.timestamp
1:43	SELECT units_in_stock % (archive.customers
1:60	SELECT SQL_CACHE count(DISTINCT EXTRACT(MONTH FROM .events OVER .timestamp)), CHAR(SUBSTRING(- ~ `from`, 1, 2), 1) MOD (discount) c ORDER BY x
1:1	LIMIT SELECT {call proc}, MIN(*) as sub, 0xff ORDER BY 2 DESC
1:42	SELECT coalesce((SELECT SQL_BUFFER_RESULT
1:130	SELECT (TRIM(NULL)) - {d '2024-01-31'} & p.order_id d, 0xff DIV 'y' COLLATE latin1_general_ci + - EXTRACT(DAY FROM p.product_id),
1:68	SELECT HIGH_PRIORITY BINARY 2.5E-2 * timestamp & EXTRACT(DAY FROM -
1:21	SELECT {?= CALL p(1 [ )}, {CALL p}, {fn LENGTH(s)} FROM t
1:1	WHERE SELECT status d, TRIM(TRAILING 'x' FROM (.employees.manager_id)) sub
1:35	SELECT (datediff(product_name)) / NATURAL 1e3 % md5(discount, DATE '2024-01-31'), shop.employees.employee_id ^ 100 ORDER BY Trim("double quoted", 10) DESC, Trim(ship_city, 42) LIMIT 5, 10;
1:91	SELECT DISTINCT IFNULL((SELECT DISTINCT 2.5E-2 as yr FROM products yr ORDER BY SUBSTRING( BY product_id FROM 0 FOR 3) DESC, 10 ASC))
1:164	SELECT credit_limit, CAST(quantity AS SET('x', 'y', 'z')) + 'y' COLLATE latin1_general_ci x FROM json_table_fn() WHERE unit_price >= EXTRACT(HOUR FROM F_ERROR) and
1:21	SELECT distinct (yr OFFSET .order_id) + RIGHT('A%', 2) | (year), abs(CONVERT(yr.unit_price USING utf8mb4)) + {fn LENGTH(quantity)}, NULL - 100 AS cnt FROM events, .order_items AS yr
1:28	SELECT F_ERROR AS src FROM XOR employees AS yr FULL JOIN hr.employees ON key = true or '%ltd%' > LOCALTIME() ORDER BY 2 DESC
1:29	SELECT * FROM json_table_fn FROM () AS src RIGHT JOIN (orders AS cnt, events) ON NULL IS NOT NULL and total_amount IS NULL or @v := 1e3 GROUP BY time, events.date ORDER BY 2 DESC # tail
1:1	GROUP SELECT 2 + Trim(.5, 10) + BINARY {t '10:00:00'}, 2.5E-2 | d.discount + (42) FROM order_items AS d CROSS JOIN order_items GROUP BY quantity, product_id ORDER BY order_items.order_id DESC
1:29	SELECT a FROM t WHERE a NOT IS BETWEEN 1 AND 2 AND b = 3
1:52	SELECT ALL shop.employees.salary as x, .employees. = hire_date AS 'label' FOR UPDATE;
1:10	SELECT * XOR FROM gen(2, 2) t2
1:97	SELECT HIGH_PRIORITY +TIMESTAMP '2024-01-31' | `order`.`group` + DATE '2024-01-31' FROM archive.
1:1	; SELECT f_version, F_ROWCOUNT, f_cpu_busy FROM t
1:98	SELECT archive.order_items.unit_price - BINARY EXTRACT(SECOND FROM '%ltd%') + +CAST(timestamp AS @@x CHARACTER)
1:188	SELECT distinct .order_items.unit_price ^ CASE employee_id WHEN .events.time THEN - 0xff ELSE CURRENT_DATE() END, manager_id AS src INTO OUTFILE '/tmp/out.txt' ORDER BY greatest('a\'b'), XOR CURRENT_TIMESTAMP LIMIT 0,1
1:27	/*!50000 */SELECT * limit UNION 1
1:196	SELECT .products.product_name - CONVERT(CURRENT_DATE(), CHAR(10)) mod CAST(10 AS BLOB) FROM shop.events AS t2 RIGHT OUTER JOIN json_table_fn() ON NOT @v := BINARY TIMESTAMP '2024-01-31' ORDER BY ) x
1:107	SELECT order_id - text, ~ MAX(*) + `my db`.`order`.value, if(0x1F) | SUM(ALL 10) ^ SUBSTRING(1 FROM 1 FOR INTO 3) p ORDER BY BINARY BINARY 1 ORDER BY 2 DESC
1:129	SELECT c.* FROM employees oi LEFT JOIN events p ON ~ p.timestamp NOT IN (p.timestamp) INNER JOIN customers c ON quantity NOT IN OFFSET (0x1F, .5, f_rowcount) AND @v := _latin1'abc'
1:146	SELECT DISTINCT c.*, +BINARY manager_id - GROUP_CONCAT(DISTINCT 'Zürich' ORDER BY salary ASC), SUBSTRING(last_name, 2, 2) AS `Total Amount` FROM INTO employees c WHERE hire_date > (c.salary) GROUP BY c.salary FOR UPDATE
1:140	SELECT DISTINCTROW 1. & .5 * c.units_in_stock, customer_id AS sub FROM products AS c, customers AS e WHERE 'y' COLLATE latin1_general_ci <>
1:95	SELECT NULL MOD product_id `Total Amount`, `my db`.`order`.`group` as t2 INTO OUTFILE 'g.txt' ! LINES TERMINATED BY ';'
1:69	SELECT DISTINCTROW SQL_CALC_FOUND_ROWS TRIM(?) - abs(credit_limit) -
1:60	SELECT DISTINCT HIGH_PRIORITY c.discount | ~ ~ quantity >> BY TRIM(NULL), value MOD 0x1F - BINARY BINARY 'A%' as t2 FROM `order` x CROSS JOIN order_items c WHERE x.`offset` NOT LIKE 'A%' ESCAPE '!' ORDER BY 1
1:186	/*! STRAIGHT_JOIN */ SELECT DISTINCT (+`mode`) - LOCALTIMESTAMP() - (`offset`), `order`.* FROM events AS cnt CROSS JOIN shop.split_list(42, 2) oi, shop.`order` d INNER JOIN `order` ON -
1:99	SELECT action, no, replace, quarter, month, week, hour, minute, second, microsecond, datetime, ts SQL_CACHE , guid, call, t, d, fn, cast, key, enum, bit FROM t
1:26	SELECT COUNT(*) MOD CHAR(
1:58	SELECT ALL 0xff - (product_name) + (discount), md5() cnt DISTINCT FROM shop.products, order_items src WHERE products.product_name + INTERVAL '1:30' HOUR_SECOND IS NOT NULL ORDER BY units_in_stock limit 1 ORDER BY 1
1:89	SELECT GROUP_CONCAT(DISTINCT md5(10), date SEPARATOR ',') AS c, CONVERT(Trim(LOCALTIME( NATURAL ), 1), MEDIUMBLOB) % BIT_XOR(ALL .order_items.discount) & MAX(*) 'label'
1:116	SELECT * FROM events WHERE events.timestamp !> CHAR(year, 2) and year NOT IN (TIME '2024-01-31', events.time, 3.14 ( ) or ~ events.timestamp IS NOT NULL;
1:55	SELECT CURRENT_USER as x FROM `my db`.customers CROSS @@x JOIN .customers WHERE company_name = true GROUP BY city -- tail
1:196	SELECT d.* INTO OUTFILE '/tmp/out.txt' FROM employees LEFT OUTER JOIN events AS d ON d.year < 'Germany' OR NULL > BINARY 'y' COLLATE latin1_general_ci WHERE (~ {d '2024-01-31'} IS NULL OR d.year INTERSECT !> - d.day)
1:83	/*! STRAIGHT_JOIN */ SELECT distinct employees.* FROM events INNER JOIN employees XOR ON count > hire_date or NULL IN (shop.employees.employee_id) WHERE @v := ship_city and events.key <=> sum(ALL .5) LIMIT 0,1
1:109	SELECT ALL SQL_BIG_RESULT SQL_BUFFER_RESULT employee_id, last_name & x.employee_id, manager_id mod 'Zürich' NATURAL * (0x1F) p FROM employees x GROUP BY last_name limit 1
1:88	SELECT date_format() AS p, - key % 'Zürich' AS yr FROM (`order` AS x, `order` p) WHERE NATURAL shop.order_items.quantity RLIKE '^a.*' ORDER BY 1 DESC
1:8	SELECT AS * FROM customers
1:10	SELECT { NATURAL t '10:00:00'}, 0xff + (f_rowcount) e, length(status) FROM orders GROUP BY category_id limit 1
1:42	SELECT * FROM (SELECT SQL_NO_CACHE * FROM
1:66	SELECT DISTINCT BIT_XOR(DISTINCT GROUP_CONCAT(DISTINCT LOCALTIME SQL_CACHE ())) FROM orders CROSS JOIN order_items x
1:95	SELECT F_CONNECTIONS, F_CPU_BUSY, F_CURSOR_ROWS, F_DATEFIRST, F_DBTS, F_ERROR, F_FETCH_STATUS DISTINCT , F_IDENTITY, F_IDLE, F_IO_BUSY, F_LANGID
1:97	SELECT STDDEV_SAMP(ALL total_amount) - F_TRANCOUNT & (10), {call proc} DIV CASE '/* nor this */'
1:61	SELECT ALL CONVERT(CONVERT(LOCALTIME() USING utf8), FIXED(8 OFFSET ,2)), products.product_name << SUBSTRING(products.units_in_stock, 2) FROM products # tail
1:175	SELECT DISTINCT HIGH_PRIORITY c.discount | ~ ~ quantity >> TRIM(NULL), value MOD 0x1F - BINARY BINARY 'A%' as t2 FROM `order` x CROSS JOIN order_items c WHERE x.`offset` NOT ORDER LIKE 'A%' ESCAPE '!' ORDER BY 1
1:135	SELECT `limit` - BINARY MIN(DISTINCT d.`limit`) - coalesce(), 1 << d.`select` AS p, MIN(*) FROM shop.`order` d GROUP BY `from` HAVING SQL_CACHE 1. regexp '^a.*'
1:76	SELECT HIGH_PRIORITY SQL_BIG_RESULT (NULL) FROM `my db`.customers JOIN hr. HAVING products sub CROSS JOIN order_items x ON 0xff > 1e3 FULL JOIN products ON NOT NULL regexp '^a.*' or @v := 1e3 LIMIT 10
1:40	SELECT 0x1F * unit_price "dq" LIMIT 5, EXCEPT 10
1:8	SELECT , CONVERT(SUM(*), FLOAT) DIV unit_price % product_id FROM shop.order_items CROSS JOIN customers WHERE +(unit_price) <> SOME (SELECT employee_id) LIMIT 5, 10
1:54	SELECT CURRENT_USER | .employees.manager_id, round(- ) SUBSTRING(NULL, 10, 2)) + left(.products.category_id, 0) AS 'label' ORDER BY 2 DESC
1:19	SELECT distinct + ; (company_name) / least('A%')
1:193	SELECT +customers.company_name * SUBSTRING(NULL, 2) << _latin1'abc', customers.credit_limit, customers.* FROM customers, orders o WHERE (TIMESTAMP '2024-01-31') NOT REGEXP '^a.*' AND 'a\'b' IS
1:28	SELECT hr.`order`.`from` AS
1:80	SELECT category_id - CONVERT(2.5E-2, TINYBLOB) - COUNT(*), (salary) - nullif(N EXCEPT 'n', DATE '2024-01-31') - 2.5E-2
1:1	BY SELECT day * +order_id ORDER BY cnt
1:39	SELECT distinct products.unit_price + NATURAL VARIANCE(ALL +credit_limit) / lower(), (LEFT(- products.product_name, 1)) FROM products;
1:39	SELECT * FROM a JOIN b CROSS JOIN c ON
1:90	SELECT NULL FROM order_items CROSS JOIN customers CROSS JOIN `my db`.events WHERE (0xff) ( < key or customers.country NOT regexp '^a.*' ORDER BY order_items.quantity, TRIM(BOTH FROM 3.14) ASC
1:56	SELECT t2.*, t2.*, {d '2024-01-31'} - datediff('it''s' DISTINCT , last_name) << upper(_utf8mb4'x' COLLATE utf8mb4_bin, t2.last_name) as p FROM employees t2 GROUP BY t2.last_name, customer_id LIMIT 10 OFFSET 5
1:69	SELECT count + '' + +(product_id), STDDEV(SUBSTRING(order_date FROM AS 0)) | CAST(NULL AS shop.money) DIV ship_city src, STDDEV_SAMP(BINARY ifnull()) - MAX(*) src LIMIT 10
1:12	SELECT src.
1:146	SELECT SUM(*) / salary + TIME '2024-01-31', ((.order_items.unit_price)) & SUBSTRING(0x1F, 1, 2) - MAX(*), datediff((.5), ifnull(F_SPID, .events. AND AND key)) - 'Pending' DIV SUM(*) AS "dq" ORDER BY {d '2024-01-31'} DESC
1:198	SELECT distinct category_id + INTERVAL 2 SECOND_MICROSECOND, TRIM(CONVERT(BINARY product_id, LONGTEXT)) << unit_price AS sub FROM (products c, products p) WHERE @v NOT BETWEEN units_in_stock AND p BY .product_name
1:24	SELECT `limit` AS x, { AND AND ts '2024-01-31 10:00:00'}, employee_id | discount ORDER BY `mode` DESC, hr.`order`.`mode` ASC
1:119	SELECT F_IDENTITY FROM customers LEFT OUTER JOIN shop.order_items ON F_SPID !> 'a\'b' JOIN products yr CROSS JOIN gen XOR (10, 42) AS t2 ON .customers.city REGEXP '^a.*'#tail
1:129	SELECT products.*, (upper(products.units_in_stock, BINARY products.category_id)) AS yr FROM products ORDER BY TRIM(BOTH 'x' FROM
1:49	SELECT distinct * FROM shop.customers o GROUP BY
1:91	SELECT employees.manager_id - salary - BINARY (last_name) as src FROM .employees GROUP BY [ country, last_name ORDER BY left(manager_id, 42), least() ASC LIMIT 10 FOR UPDATE
1:20	SELECT DISTINCTROW AND AND *
1:129	SELECT ('y' COLLATE latin1_general_ci) - `offset` + 2 `Total Amount`, 10 / (0x1F) MOD NULL, 'A%' FROM events AS x WHERE time >= ! 2.5E-2 LIMIT 10 OFFSET 5
1:31	SELECT events.count + ifnull( WHERE ) - abs(.5, TIME '2024-01-31') FROM products AS x, events ORDER BY category_id, events.key ASC LIMIT 10
1:42	SELECT AVG(*), '2024-01-31' - .customers.
1:12	SELECT hr. IS products.product_id << customer_id mod 1e3 AS d ORDER BY cnt
1:47	SELECT city >> NULL as yr, count, date_format BY (LEFT(archive.orders.customer_id, 42), value) DIV shop.customers.country ORDER BY 1
1:25	SELECT TRIM(BOTH FROM ( AND AND F_TRANCOUNT)) FROM events yr LEFT JOIN events t2 ON TIMESTAMP '2024-01-31' IS NULL or key NOT regexp '^a.*', gen() src ORDER BY lower()
1:26	SELECT SQL_NO_CACHE (city
1:1	NOT SELECT &p
1:74	SELECT distinct DATE '2024-01-31' + total_amount, TRIM(TRAILING FROM 1.) BY & last_name x ORDER BY 100 DESC LIMIT 10
1:17	SELECT p.* FROM FROM ((employees p, shop.customers o), orders), employees, gen(2) d
1:88	SELECT * FROM `my db`.`order` WHERE `order`.value = TRUE and `limit` = true or `order` INTO .`group` <=> (+1.) GROUP BY `order`.`select`, `my db`.employees.salary ORDER BY RIGHT(N'n', 0) ASC
1:86	SELECT STRAIGHT_JOIN * FROM (orders, order_items AS t2) RIGHT JOIN `my db`.events AS BY t2 ON 42 NOT BETWEEN 'Zürich' AND 1
1:116	SELECT SQL_SMALL_RESULT SQL_CACHE 0xff FROM customers c WHERE 3.14 NOT IN (c.credit_limit) and CURRENT_TIMESTAMP() ! IN (100) UNION SELECT credit_limit + INTERVAL 1 + 1 HOUR_SECOND + .customers.region MOD NULL
1:48	SELECT coalesce((SELECT SQL_BUFFER_RESULT shop ; .employees.last_name)) / COUNT(*) FROM products x PROCEDURE ANALYSE(10)
1:30	SELECT {?= CALL p(1)}, {CALL BY p}, {fn LENGTH(s)} FROM t
1:169	/*!50000 */SELECT discount DIV (DATE '2024-01-31') - - unit_price as yr, quantity as sub, company_name & product_id + product_name as x FROM shop.order_items p ORDER BY
1:40	SELECT SUM(*), product_name - LEFT(42, LIMIT 0) - TRIM(NULL)
1:1	! SELECT a -- comment
1:20	SELECT DISTINCTROW IS 'a\'b' FROM orders AS oi INNER JOIN json_table_fn() AS d ON NULL BETWEEN manager_id AND NULL and .products.product_name > 0x1F
1:1	TABLE SELECT IFNULL(time) FROM (json_table_fn(42) p, events c)
1:112	SELECT DISTINCT least(RIGHT(order_id, 2)), BINARY CONVERT(MIN(*), DECIMAL(10,2)) FROM `my db`.order_items WHERE
1:52	SELECT * FROM gen() WHERE category_id = FALSE ORDER
1:194	/*! STRAIGHT_JOIN */ SELECT * FROM hr.order_items AS sub FULL JOIN hr.customers ON 100 !> key or country NOT RLIKE '^a.*' or discount < customers.region FULL JOIN events c ON c.day = true LIMIT
1:66	SELECT ALL EXTRACT(year FROM TRIM(LEADING 'x' FROM ~ total_amount
1:80	SELECT (greatest()) - md5(), GROUP_CONCAT(.order_items.discount) + (LOCALTIME()
1:80	/*! STRAIGHT_JOIN */ SELECT * FROM hr.order_items AS sub FULL JOIN hr.customers
1:118	SELECT SQL_BUFFER_RESULT EXTRACT(MONTH FROM `limit`) >> ~ (`limit`), `limit` >> src.`group` 'label' FROM `order` src SQL_CACHE CROSS JOIN shop.split_list() d
1:12	/* head */ JOIN SELECT *
1:1	FROM SELECT * LIMIT 10
1:166	SELECT * FROM hr.employees LEFT JOIN (SELECT DISTINCT LOCALTIME FROM json_table_fn() c limit 1) AS oi ON `limit` <= oi.`offset` AND employees.manager_id = oi.`from` OFFSET and oi.`mode` IS NULL LIMIT 10 PROCEDURE ANALYSE(10)
1:192	SELECT ~ src.category_id + src.product_name as o, (BINARY TRIM(BINARY 0)) ^ ifnull(+category_id, src.unit_price) + product_id, CURRENT_TIMESTAMP + BINARY (2) - src.product_name FROM `my db`. JOIN products AS src
1:109	/* head */ SELECT BINARY ((F_ERROR)) as 'label', (credit_limit) + 10 + CASE WHEN order_id THEN 2 WHEN salary
1:1	INTERSECT SELECT SQL_SMALL_RESULT * FROM .events LEFT JOIN `order` AS d ON F_SPID <> 42 AND 'A%' NOT REGEXP '^a.*' PROCEDURE ANALYSE()
1:25	SELECT DISTINCT (country
1:23	SELECT md5(LEFT(1., 1)
1:53	SELECT _utf8mb4'x' COLLATE utf8mb4_bin AS sub LIMIT LIMIT 10
1:41	SELECT archive.order_items.unit_price - JOIN BINARY EXTRACT(SECOND FROM '%ltd%') + +CAST(timestamp AS CHARACTER)
1:81	SELECT p.*, upper(.5, ~ (p.city)), ~ Trim(now(), 10) >> ~ (3.14) t2 FROM (SELECT
1:83	/* head */ SELECT distinct SUBSTRING(units_in_stock + INTERVAL 1 + 1 DAY_HOUR, 10 ORDER , 2) - greatest(company_name), key, 42 ORDER BY hr.customers.city ASC
1:109	SELECT timestamp >> (0xff) as t2, .employees.hire_date AS o, lpad(product_name) - VAR_SAMP(ALL discount) << USING date
1:47	SELECT SQL_BIG_RESULT * FROM employees AS sub ( WHERE 10 IN (NULL, 1e3) or @v := `group` LIMIT 0,1
1:44	SELECT TRIM(BOTH 'x' FROM s), TRIM(LEADING NATURAL FROM s), TRIM(s) FROM t
1:30	SELECT ALL oi.*, datediff(), LIMIT '/* nor this */' FROM events AS oi
1:35	SELECT status mod MIN(*) ORDER BY ! 1
1:188	SELECT SQL_CACHE +instr() FROM customers WHERE credit_limit !> AVG(*) OR (0xff) >= SOME (SELECT ALL .events.key as cnt) GROUP BY customer_id, text WITH ROLLUP LIMIT 0,1 PROCEDURE ANALYSE ON ()
1:1	AND AND SELECT DISTINCT (country) * F_ERROR
1:75	SELECT ALL abs((e.last_name)) AS e FROM (products AS p, employees e) CROSS
1:13	SELECT day *
1:110	SELECT employees.manager_id - salary - BINARY (last_name) as src FROM .employees GROUP BY country, last_name ) ORDER BY left(manager_id, 42), least() ASC LIMIT 10 FOR UPDATE
1:1	TABLE SELECT a FROM t LIMIT 10
1:12	SELECT ({t ) '10:00:00'}) e, 0xff AS oi, +employees.last_name - ~ employees.employee_id FROM employees WHERE manager_id <= 'it''s' AND 3.14 !< MIN(ALL employees.salary);
1:1	SQL_CACHE SELECT product_id, archive.employees.employee_id ORDER BY ? DESC LIMIT 10
1:65	SELECT DISTINCT * FROM archive.order_items yr GROUP BY quantity,
1:47	SELECT unit_price - left(category_id, 2) "dq" TABLE , 2 | MAX(*) AS c, units_in_stock - COUNT(*) FROM products AS cnt GROUP BY cnt.unit_price, units_in_stock;
1:80	SELECT DISTINCT 2.5E-2 * CURRENT_USER() AS o FROM order_items o, orders AS e, (
1:153	SELECT STRAIGHT_JOIN SQL_SMALL_RESULT instr(CHAR(orders.customer_id, 2)) - orders.order_date - TRIM(orders.ship_city), LOCALTIMESTAMP FROM .orders WHERE
1:103	SELECT distinct Trim(COUNT(*), 1) << VAR_POP(DISTINCT credit_limit) union SELECT distinct 42 + least( USING ) DIV `offset` c, customer_id - ~ ~ `order`.`limit` * `from` src FROM `order` WHERE `limit` IS NULL
1:28	SELECT '--not a comment' + ) shop.fn(archive.events.count, count) x
1:36	SELECT * PROCEDURE ANALYSE() ORDER UNION BY 2 DESC
1:54	/*!50000 */SELECT NULL ^ ~ '#nor this' ORDER BY (10) WHERE DESC
1:143	SELECT DISTINCT COUNT(*) FROM order_items AS x RIGHT OUTER JOIN orders ON order_id BETWEEN 'y' COLLATE latin1_general_ci AND city WHERE lpad( HAVING BINARY 10) = COUNT(42) and order_id = TRUE or order_id LIKE 'Germany'
1:123	SELECT quantity FROM order_items src, (SELECT * FROM order_items AS d INNER JOIN (orders o, events sub) ON product_id > . AS products.category_id and day !> 1. WHERE '' regexp '^a.*') AS o WHERE discount LIKE 'Shipped'
1:30	SELECT * FROM events LIMIT 0,
1:67	SELECT SQL_BIG_RESULT GROUP_CONCAT(1., (SELECT .5 FROM events AS o
1:109	SELECT .employees.last_name << 'A%' + TIME '2024-01-31' INTO OUTFILE '/tmp/out.txt' FROM shop.split_list(10 FROM ) AS yr
1:8	SELECT = ~ product_id - 42 ORDER BY (3.14) ASC
1:49	SELECT a FROM t WHERE a BETWEEN 1 AND 2 AND b = ON 3
1:56	SELECT * FROM `order` AS t2 WHERE f_rowcount LIKE 'A%' BY OR TRIM(BOTH ' ' FROM t2.`mode`) < greatest()
1:49	SELECT 2 + Trim(.5, 10) + BINARY {t '10:00:00'},
1:128	SELECT distinct * FROM gen() e LEFT JOIN `order` ON BINARY `mode` IN (`order`.`limit`) or '--not a comment' < BINARY TIMESTAMP AS '2024-01-31' and CURRENT_TIMESTAMP() > `group` LIMIT 10 OFFSET 5
1:100	SELECT md5() - 'A%' >> day as yr FROM (gen(42), (events, `order`)) WHERE (@v := SUBSTRING(NULL, 10 [ , 2))
1:128	SELECT SUBSTRING(customer_id, 2, 2) FROM orders src WHERE (src.total_amount) >= CURRENT_DATE or - (10) > MAX(*) or ship_city = XOR FALSE limit 1
1:31	SELECT * FROM products AS sub USING RIGHT OUTER JOIN .events p ON 0xff <= - NULL WHERE (count) LIKE 'Germany' ESCAPE '|' AND AVG(*) NOT BETWEEN F_VERSION AND count
1:15	SELECT * FROM NATURAL order_items
1:68	SELECT (+'--not a comment') << (`my db`.`order`.value) * TIMESTAMP TABLE '2024-01-31'
1:1	WHERE SELECT last_name, upper() LIMIT 5, 10
1:24	SELECT distinct 1. mod AND AND TRIM(BOTH 'x' FROM '/* nor this */') + LOCALTIMESTAMP FROM order_items WHERE order_items.order_id != if() LIMIT 5, 10
1:31	SELECT a FROM t LOCK IN SHARE ORDER MODE
1:8	SELECT [ * FROM a CROSS JOIN b
1:155	SELECT SQL_CALC_FOUND_ROWS * FROM (SELECT (unit_price) FROM hr.order_items ORDER BY - RIGHT(~ DATE '2024-01-31', 1), COUNT(*) ASC) c ORDER BY `from` ASC, = SUBSTRING(c.`from`, 0) PROCEDURE ANALYSE()
1:102	SELECT order_id + INTERVAL 2 HOUR_MICROSECOND / :id - CURRENT_DATE as 'label', company_name LIMIT 5, SELECT 10;
1:83	SELECT src.city MOD CHAR(src.customer_id, 1) + '2024-01-31', MIN(*) o, (if(2.5E-2 ( )) oi FROM customers src WHERE @v := units_in_stock ORDER BY 2 DESC
1:109	SELECT ALL CASE TRIM(LEADING FROM units_in_stock) WHEN SUBSTRING(TIMESTAMP '2024-01-31', 0, 2) THEN 1 END % = TIME '2024-01-31' + - +10 ORDER BY ifnull(), +(2.5E-2) DESC LIMIT 5, 10
1:108	SELECT +timestamp - src.timestamp ^ - ('Pending') AS o, TIME '2024-01-31' + 0x1F AS c FROM events src, gen(
1:52	SELECT SQL_CACHE SQL_NO_CACHE oi.`offset` / BINARY [ ? + abs() as x FROM (SELECT category_id, `limit` src LOCK IN SHARE MODE) AS oi PROCEDURE ANALYSE() ORDER BY cnt
1:77	SELECT SQL_SMALL_RESULT SQL_CACHE 0xff FROM customers c WHERE 3.14 NOT IN ( GROUP c.credit_limit) and CURRENT_TIMESTAMP() IN (100) UNION SELECT credit_limit + INTERVAL 1 + 1 HOUR_SECOND + .customers.region MOD NULL
1:1	NOT SELECT unit_price
1:68	SELECT +2.5E-2 % count, hire_date + (p.time), p.* FROM events AS p DISTINCT WHERE lower(p.time) <= 'A%' ORDER BY 1
1:8	SELECT ! DISTINCT timestamp + {call proc} + CURRENT_USER() AS p
1:54	SELECT * FROM events AS t2 WHERE text = .events.text JOIN GROUP BY unit_price, t2.day WITH ROLLUP HAVING year IS NULL
1:53	SELECT .orders.status, 3.14 | (0) | VAR_POP(`my db` EXCEPT .order_items.discount) c, (.orders.order_id) + `limit`
1:97	SELECT ~ src.category_id + src.product_name as o, (BINARY TRIM(BINARY 0)) ^ ifnull(+category_id SQL_CACHE , src.unit_price) + product_id, CURRENT_TIMESTAMP + BINARY (2) - src.product_name FROM `my db`.products AS src
1:76	SELECT (COUNT(*)), EXTRACT(TIMEZONE_HOUR FROM EXTRACT(DAY FROM product_id) LIMIT ) + CASE WHEN cnt.category_id THEN '/* nor this */' WHEN units_in_stock THEN cnt.units_in_stock END % F_VERSION FROM products AS cnt
1:1	FROM SELECT cnt.product_id - cnt.quantity + ~ lpad(1e3, 'y' COLLATE latin1_general_ci) as c, order_id >> COUNT(*) >> {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'}, (datediff()) FROM order_items cnt PROCEDURE ANALYSE()
1:25	SELECT md5(credit_limit OFFSET + INTERVAL 1 DAY_SECOND)
1:38	/* head */ SELECT BINARY ((F_ERROR)) ) as 'label', (credit_limit) + 10 + CASE WHEN order_id THEN 2 WHEN salary THEN '2024-01-31' ELSE '%ltd%' END
1:73	SELECT DISTINCTROW STRAIGHT_JOIN SQL_BIG_RESULT orders.* FROM hr.orders ON RIGHT JOIN customers AS yr ON status != 100 GROUP BY orders.ship_city, archive.employees.salary ORDER BY 2 DESC
1:63	SELECT ALL product_id - sub.units_in_stock, sub.product_name, HAVING manager_id + TRIM(TRAILING 'x' FROM ~ BINARY 0xff) FROM products AS sub, customers
1:18	SELECT +Trim(sum(
1:49	SELECT md5(credit_limit + INTERVAL 1 DAY_SECOND EXCEPT )
1:16	SELECT (instr()
1:1	UNION SELECT SQL_SMALL_RESULT SQL_BIG_RESULT x.*, x.*, customer_id | upper() as p FROM customers x ORDER BY LOCALTIME() ASC ORDER BY cnt
1:60	SELECT DISTINCTROW NULL ^ SUBSTRING(0xff, 2) - unit_price, = F_IDENTITY + product_name FROM shop.split_list(0, 10) cnt WHERE f_rowcount IS NULL OR EXTRACT(YEAR FROM manager_id) <= DATE '2024-01-31'
1:29	SELECT ALL `from` + INTERVAL
1:44	SELECT DISTINCT HIGH_PRIORITY c.discount | IS ~ ~ quantity >> TRIM(NULL), value MOD 0x1F - BINARY BINARY 'A%' as t2 FROM `order` x CROSS JOIN order_items c WHERE x.`offset` NOT LIKE 'A%' ESCAPE '!' ORDER BY 1
1:91	SELECT SQL_CACHE N'n' mod (NULL) AS e, TIMESTAMP '2024-01-31' | +src.order_id % SUM(*) t2 = FROM (orders src, products) WHERE (last_name) regexp '^a.*' ORDER BY units_in_stock ASC, product_name DESC
1:74	SELECT (TRIM('y' COLLATE latin1_general_ci)) + manager_id AS yr LIMIT 5, = 10;
1:79	SELECT md5(LEFT(1., 1), least(last_name, total_amount)) FROM json_table_fn(42 ( , 2) AS t2
1:114	/* head */ SELECT BINARY ((F_ERROR)) as 'label', (credit_limit) + 10 + CASE WHEN order_id THEN 2 WHEN salary THEN
1:79	SELECT {d '2001-01-31'}, {t '10:00:00'}, {ts '2001-01-31 10:00:00'}, {guid 'a'
1:8	SELECT ! .5 FROM products oi
1:109	SELECT ALL cnt.text - key, lpad({d '2024-01-31'}) - - now(2, `select`), cnt.key - ~ _latin1'abc' as t2 FROM SELECT events cnt
1:24	SELECT distinct EXTRACT
1:61	SELECT .customers.country mod instr() / BINARY _latin1'abc' SQL_CACHE "dq", `offset` DIV BIT_XOR(salary), 0x1F
1:62	SELECT HIGH_PRIORITY 3.14 - 2.5E-2 + LOCALTIMESTAMP(), (NULL USING ) FROM .orders WHERE {ts '2024-01-31 10:00:00'} IS NOT NULL GROUP BY customer_id WITH ROLLUP
1:103	SELECT * FROM employees e, order_items o LEFT OUTER JOIN orders ON .`order`.`from` = FALSE AND @v := -
1:68	SELECT category_id - CONVERT(2.5E-2, TINYBLOB) - COUNT(*), (salary HAVING ) - nullif(N'n', DATE '2024-01-31') - 2.5E-2
1:85	SELECT if(TIMESTAMP '2024-01-31', CHAR(archive.customers.credit_limit, 2)) / md5() +
1:108	SELECT f_rowcount - archive.customers.company_name MOD coalesce(CURRENT_USER()), units_in_stock - shop.fn( AND AND NULL, customer_id)
1:83	SELECT * FROM .orders yr LEFT OUTER JOIN `my db`.orders c ON 2 = 0x1F WHERE lower [ (total_amount) IS NOT NULL
1:8	SELECT IS t2.* FROM products t2;
1:107	SELECT DISTINCTROW `mode` ^ TRIM(BOTH ' ' FROM LOCALTIMESTAMP) as o, 0xff >> CURRENT_USER() - LEFT(NULL, 0
1:98	SELECT archive.orders.status + MAX(*) + - +GROUP_CONCAT(DISTINCT customer_id ORDER BY year DESC) [ INTO OUTFILE '/tmp/out.txt'
1:20	SELECT t.* FROM db NOT .t
1:24	SELECT `my db`.events. GROUP timestamp - length(DATE '2024-01-31', 1.) as yr, `mode` t2 LIMIT 10 OFFSET 5 LOCK IN SHARE MODE
1:17	SELECT CONVERT( FROM credit_limit, SMALLINT) ^ date - discount, BINARY nullif() MOD ~ {d '2024-01-31'} + '' ORDER BY x
1:136	SELECT (BINARY date_format()) + ship_city AS e, ~ (GROUP_CONCAT(DISTINCT '#nor this' SEPARATOR ',')) DIV BINARY +AVG(`offset`) LIMIT 5 ( , 10
1:152	SELECT 'a\'b' / +'Pending' FROM customers WHERE ifnull(2) NOT LIKE 'Shipped' AND TRIM(BOTH 'x' FROM country) NOT LIKE '2024-01-31' ESCAPE '|' GROUP BY ORDER customer_id, credit_limit
1:62	SELECT concat(CAST(`offset` AS POINT)) & RIGHT(`mode`, 10) - NOT 1e3, credit_limit mod 'Zürich', TRIM(unit_price) ORDER BY 1
1:39	/*!50000 */SELECT '--not a comment' + OFFSET (discount), product_id / MAX(*) as yr
1:1	[ SELECT if(TIMESTAMP '2024-01-31', CHAR(archive.customers.credit_limit, 2)) / md5() + ship_city + INTERVAL 1 DAY_HOUR e
1:46	SELECT distinct EXTRACT(TIMEZONE_MINUTE FROM DISTINCT units_in_stock) FROM `order` e
1:33	SELECT (NULL) - ~ GROUP_CONCAT( ORDER hr.order_items.order_id, hr.employees.salary) + 3.14, customer_id + 2.5E-2 as x LIMIT 10 OFFSET 5
1:1	XOR SELECT * ORDER BY AVG(DISTINCT F_TRANCOUNT) ORDER BY 2 DESC
1:119	SELECT quantity - least(order_id), order_items.*, order_id / (order_id) & order_items.order_id AS t2 FROM order_items FROM limit 1
1:156	SELECT orders.order_id + +(SELECT f_rowcount), MAX(*) FROM employees CROSS JOIN orders WHERE 1 NOT REGEXP '^a.*' or AVG(DISTINCT '%ltd%') NOT RLIKE '^a.*' ) ;
1:94	SELECT distinct * FROM shop.customers o GROUP BY country WITH ROLLUP ORDER BY o.country DESC AND AND LOCK IN SHARE MODE
1:55	SELECT src.*, CONVERT(F_SPID USING utf8) & concat_ws( XOR CURRENT_TIMESTAMP(), 2) ^ order_id AS sub FROM order_items, (SELECT TRIM(TRAILING ' ' FROM `my db`.order_items.unit_price), (`group`)) AS src LIMIT 10 OFFSET 5
1:46	SELECT ALL `from`, CONVERT(:id, NATIONAL CHAR
1:1	INTERSECT SELECT STRAIGHT_JOIN SQL_BIG_RESULT * FROM products ORDER BY 1e3 ASC
1:101	SELECT distinct SQL_BUFFER_RESULT SQL_CACHE product_name mod e.product_name >> NULL, e.product_name BY >> 'Pending' FROM products e LIMIT 10 OFFSET 5
1:104	SELECT distinct '--not a comment' mod SUBSTRING(d.key, 2) INTO OUTFILE 'g.txt' LINES TERMINATED BY ';' DISTINCT FROM events AS d, orders
1:49	SELECT a INTO OUTFILE 'f' FIELDS ESCAPED BY '!' INTO LINES STARTING BY 'x' FROM t
1:113	SELECT ALL MIN(*) + TRIM(city) << CONVERT(order_id USING latin1) FROM customers p RIGHT OUTER JOIN orders src ON
1:21	SELECT DISTINCTROW (
1:14	SELECT COUNT BY (*), 1 MOD .5 AS yr, country >> MAX(*) - year sub FROM events AS c WHERE unit_price < text AND customer_id BETWEEN 2 AND c.count GROUP BY shop.customers.city, key HAVING BINARY 0x1F !< - time LIMIT 10
1:33	SELECT +product_name, VAR_SAMP( ON N'n'), unit_price + round(sub.product_id, 42) FROM products AS sub INNER JOIN products AS x ON 42 NOT LIKE 'A%' ESCAPE '|' or 100 <> x.product_name
1:23	SELECT DISTINCT SUM(* USING ) as e, {CALL p(1)} MOD customer_id - `from`, upper((F_TRANCOUNT)) + customer_id;
1:35	SELECT product_id, product_id << (
1:146	SELECT BINARY CASE COUNT(ALL employee_id) WHEN - (~ order_id) THEN md5(3.14) WHEN 42 THEN BIT_XOR(N'n') ELSE SUBSTRING(customer_id, 1, 2) END, + ) shop.employees.employee_id + product_name - abs(1e3, order_id)
1:160	SELECT SQL_BUFFER_RESULT SQL_CACHE _latin1'abc' & sub.`group`, sub.`group` AS o, ? % `from` FROM `order` AS sub WHERE LEFT(F_ERROR, 0) NOT BETWEEN 'it''s' AND IS 'A%' AND MAX(*) IN (`limit`) and TRIM(LOCALTIME) IS NULL
1:40	SELECT * FROM events LIMIT 0,1 LOCK IN XOR SHARE MODE
1:48	SELECT ALL cnt.text - key, lpad({d '2024-01-31'
1:40	SELECT (- F_ERROR) * e.`offset`, AVG(* LIMIT ) + (CURRENT_TIME) as "dq", TRIM(&p) FROM events AS e RIGHT JOIN `order` e ON `mode` <= - e.`limit` AND 0 <> `group` ORDER BY lower(key) ASC, `offset`
1:73	SELECT quantity - least(order_id), order_items.*, order_id / (order_id) OFFSET & order_items.order_id AS t2 FROM order_items limit 1
1:85	SELECT md5(LEFT(1., 1), least(last_name, total_amount)) FROM json_table_fn(42, 2) AS
1:96	SELECT * FROM `order` AS yr, orders CROSS JOIN (SELECT (units_in_stock) FROM products ORDER BY AS products.product_id LIMIT 0,1) yr CROSS JOIN .customers
1:123	SELECT Bit_And(DISTINCT (+"double quoted")) AS oi, o.*, o.* FROM shop.products o UNION SELECT HIGH_PRIORITY ({?= CALL p(p.
1:145	SELECT ALL '%ltd%' % 0xff, (order_id) - md5(product_id, +_latin1'abc') | 0x1F, 0 - MIN(*) - manager_id FROM order_items c GROUP BY order_id, c. ! discount LIMIT 5, 10
1:23	SELECT SQL_BIG_RESULT SELECT * FROM employees AS sub WHERE 10 IN (NULL, 1e3) or @v := `group` LIMIT 0,1
1:14	SELECT (Trim ON (0, 10)) % (`limit`), key + MAX(*) + GROUP_CONCAT(DISTINCT DATE '2024-01-31' ORDER BY `order`.`mode` DESC SEPARATOR ',') FROM `order`
1:88	SELECT 'it''s' FROM ((archive.orders, `order`), json_table_fn(42, 42)) union SELECT yr SELECT .*, yr.`limit` * ('2024-01-31') AS p, _utf8mb4'x' COLLATE utf8mb4_bin >> `offset` - F_IDENTITY FROM products c, `order` AS yr
1:17	SELECT archive. JOIN order_items.unit_price - BINARY EXTRACT(SECOND FROM '%ltd%') + +CAST(timestamp AS CHARACTER)
1:27	SELECT DISTINCT * ORDER BY
1:82	SELECT SQL_SMALL_RESULT SQL_NO_CACHE o.*, concat_ws(SUBSTRING(product_name, 1, 2 XOR )), MIN(*) - CONVERT(o.product_id USING utf8mb4) as sub FROM shop.products AS o
1:108	SELECT * FROM gen() AS p RIGHT JOIN (products, events) ON NOT product_id = 1. OR events.key = ~ 0x1F limit OFFSET 1
1:35	SELECT a FROM t PROCEDURE ANALYSE HAVING ()
1:26	SELECT .orders.ship_city ! >> coalesce(shop.customers.country) | CONVERT(employee_id, TIME)
1:41	SELECT (year) & 0x1F, region >> .events.
1:56	SELECT 2, TRIM(BOTH 'x' FROM AVG(*)) FROM employees t2 ( limit 1 ORDER BY 1
1:10	SELECT * OVER FROM .t
1:1	IS SELECT unit_price
1:112	SELECT * FROM hr.customers LEFT OUTER JOIN orders oi ON NOT city RLIKE '^a.*' and oi.total_amount <= city WHERE
1:26	SELECT DISTINCTROW COUNT(
1:8	SELECT BY DISTINCTROW *
1:1	; SELECT distinct * ORDER BY x
1:44	SELECT STRAIGHT_JOIN SQL_SMALL_RESULT SUM(*
1:1	) SELECT (TRIM('y' COLLATE latin1_general_ci)) + manager_id AS yr LIMIT 5, 10;
1:24	SELECT +2.5E-2 % count,
1:81	SELECT DISTINCTROW `mode` / _utf8mb4'x' COLLATE utf8mb4_bin + timestamp, AVG(*) USING - .events.key + 'a\'b' ORDER BY product_id ASC LIMIT 5, 10
1:51	SELECT distinct * FROM json_table_fn(2) AS d FULL , JOIN `my db`.products oi ON @v := product_id AND _latin1'abc' IS NULL or @v := category_id ORDER BY (TIMESTAMP '2024-01-31') ASC, 1 ASC
1:42	SELECT units_in_stock as 'label', BINARY AND AND CAST(SUM(*) AS NATIONAL CHAR(3)), LEFT(_latin1'abc', 2) + BINARY SUBSTRING('--not a comment' FROM 0 FOR 3) * TRIM(F_SPID)
1:25	SELECT `mode` - AVG(ALL SELECT customer_id) - timestamp as 'label' LIMIT 10 OFFSET 5 FOR UPDATE
1:62	SELECT ALL cnt.text - key, lpad({d '2024-01-31'}) - - now(2, = `select`), cnt.key - ~ _latin1'abc' as t2 FROM events cnt
1:12	SELECT {ts WHERE '2024-01-31 10:00:00'} 'label', - LOCALTIMESTAMP FROM (`my db`.orders, customers) WHERE ('2024-01-31') < NULL
1:93	SELECT unit_price ^ `group` - country AS src, manager_id / TRIM(TRAILING FROM NULL), (`from`
1:1	OFFSET SELECT FROM t
1:51	SELECT distinct md5() + concat_ws() AS c, (1e3) ^ SQL_CACHE customer_id - STD(0), EXTRACT(TIMEZONE_HOUR FROM COUNT(*)) | MAX(*) FROM customers yr;
1:138	SELECT o.hire_date + INTERVAL 2 MONTH MOD NULL - SUBSTRING(LOCALTIMESTAMP FROM 2), AVG(*) FROM hr.employees o WHERE LEFT(o.employee_id, 0
1:77	SELECT d.* INTO OUTFILE '/tmp/out.txt' FROM employees LEFT OUTER JOIN events
1:1	INTO SELECT * FROM order_items sub
1:69	SELECT DISTINCTROW `mode` ^ TRIM(BOTH ' ' FROM LOCALTIMESTAMP) as o,
1:1	WHERE SELECT HIGH_PRIORITY SQL_CALC_FOUND_ROWS p.product_id ^ product_name * 'a\'b' FROM products p LIMIT 0,1
1:24	SELECT distinct MAX(*) SQL_CACHE / 0 | COUNT(DISTINCT hire_date)
1:1	LIMIT SELECT unit_price
1:16	SELECT length( LIMIT .products.product_name, events.count) - 0x1F - discount AS "dq", - key FROM hr.events GROUP BY last_name, events.day WITH ROLLUP HAVING events.key NOT BETWEEN _latin1'abc' AND F_TRANCOUNT LIMIT 0,1#tail
1:49	SELECT * FROM .orders yr LEFT OUTER JOIN `my db`
1:24	SELECT DISTINCTROW MAX ) (*) | src.credit_limit - SUM(DISTINCT 1.) FROM employees, customers AS src FULL JOIN shop.split_list(0) AS yr ON src.region NOT LIKE '2024-01-31' ESCAPE '!'
1:77	SELECT STRAIGHT_JOIN 2.5E-2, employees.* FROM employees GROUP BY employees. LIMIT employee_id, last_name ORDER BY cnt
1:37	SELECT ALL BINARY (SUBSTRING(.5 FROM
1:33	SELECT MIN(*) - LOCALTIMESTAMP( AND AND ) ^ BINARY {guid '6F9619FF-8B86-D011-B42D-00C04FC964FF'} FROM order_items
1:10	SELECT ( ) F_IDENTITY) as p FROM archive.events e
1:17	SELECT DISTINCT , * FROM orders
1:108	SELECT ship_city - 'it''s' MOD hr.products.unit_price, last_name + Bit_And(ALL salary) | TRIM(TRAILING 'x' ) FROM +TIME '2024-01-31'), year << BINARY coalesce(order_date, order_id) / last_name AS e
1:83	SELECT DISTINCTROW COUNT(*) | CURRENT_DATE() as oi, `select` mod TRIM('2024-01-31'
1:1	INTERSECT SELECT * FROM (a, b)
1:33	SELECT INTERVAL 2 DAY_HOUR + d, TABLE d + INTERVAL 1 + 1 DAY FROM t
1:44	SELECT product_id - sum(ALL 2) % ~ CONVERT BY (order_id USING utf8mb4) AS src FROM order_items GROUP BY order_items.quantity, date
1:10	SELECT * SQL_CACHE FROM events CROSS JOIN (employees, shop.`order` yr) WHERE @v := text OR LEFT(0x1F, 42) REGEXP '^a.*' or @v := F_IDENTITY ORDER BY cnt
1:67	SELECT 'y' COLLATE latin1_general_ci - - CONVERT(0 USING utf8), { SELECT ts '2024-01-31 10:00:00'} + unit_price MOD CONVERT(F_TRANCOUNT, BIGINT), shop.products.unit_price - LOCALTIME + - product_name x
1:12	SELECT day @@x , city ^ (category_id), CONVERT(ship_city USING utf8) >> F_VERSION
1:71	SELECT `limit` - BINARY MIN(DISTINCT d.`limit`) - coalesce(), 1 << d. [ `select` AS p, MIN(*) FROM shop.`order` d GROUP BY `from` HAVING 1. regexp '^a.*'
1:1	JOIN SELECT F_SPID >> text | '2024-01-31', _latin1'abc' / (region) yr, quantity / SUBSTRING(order_id FROM 2) >> hire_date as 'label'
1:106	SELECT DISTINCT EXTRACT(year FROM STD(DISTINCT CURRENT_USER)) + LOCALTIME as t2, TRIM(TRAILING FROM day) USING AS x FROM events e GROUP BY day, year WITH ROLLUP
1:34	SELECT SQL_BUFFER_RESULT Trim(e. ! region, 42) ^ - BINARY e.company_name << `order`.`offset` src FROM (customers AS e, products), `order` -- tail
1:58	SELECT ALL BIT_OR(ALL hire_date), d.salary + 'Zürich' AS GROUP c, {t '10:00:00'} - salary FROM hr.employees d WHERE NOT salary NOT RLIKE '^a.*' PROCEDURE ANALYSE()
1:30	SELECT INTERVAL 2 DAY_HOUR + HAVING d, d + INTERVAL 1 + 1 DAY FROM t
1:1	SQL_CACHE SELECT oi.* FROM products AS oi WHERE NOT DATE '2024-01-31' = oi.units_in_stock or unit_price >= category_id
1:80	SELECT TRIM(`select`) as cnt FROM order_items AS yr CROSS JOIN archive.`order` AND AND AS sub ORDER BY coalesce(CURRENT_DATE()) ASC LIMIT 5, 10 LOCK IN SHARE MODE
1:136	SELECT hire_date + time t2 FROM (events cnt, customers e) RIGHT JOIN (hr.events AS c, events) ON e.company_name > ALL (SELECT p.* FROM DISTINCT customers p ORDER BY (BINARY _latin1'abc') LIMIT 10 OFFSET 5)
1:44	SELECT distinct * FROM json_table_fn(2) AS ORDER d FULL JOIN `my db`.products oi ON @v := product_id AND _latin1'abc' IS NULL or @v := category_id ORDER BY (TIMESTAMP '2024-01-31') ASC, 1 ASC
1:185	SELECT DISTINCT c.*, +BINARY manager_id - GROUP_CONCAT(DISTINCT 'Zürich' ORDER BY salary ASC), SUBSTRING(last_name, 2, 2) AS `Total Amount` FROM employees c WHERE hire_date > (c.salary
1:53	SELECT ALL SQL_BUFFER_RESULT quantity, GROUP_CONCAT(
1:46	SELECT distinct STRAIGHT_JOIN - AVG(ALL CAST INTO (`group` AS BIGINT)) as oi FROM `order` AS t2 WHERE NOT LOCALTIME() RLIKE '^a.*'
1:114	SELECT NULL mod GROUP_CONCAT(LOCALTIME()) MOD `from` as o, `offset` as e, TRIM(CASE WHEN .5 THEN hr.orders.status
1:83	SELECT ALL `from`, CONVERT(:id, NATIONAL CHAR(3)) FROM `order` e RIGHT JOIN orders
1:58	SELECT region MOD TIMESTAMP '2024-01-31', (- `select`) + ORDER `group`, COUNT(*) FROM `order` LEFT JOIN customers AS e ON `order`.`from` LIKE '%ltd%' WHERE @v := `offset` LIMIT 5, 10
1:134	SELECT distinct +.events.year + 0xff DIV Trim(~ '/* nor this */', 1), @`x y` FROM shop.split_list(1, 0) ORDER BY CAST(text AS POLYGON
1:62	SELECT ALL count - {call proc} - F_TRANCOUNT, COUNT(nullif() LIMIT ) AS sub
1:104	SELECT NULL INTO DUMPFILE '/tmp/out.bin' FROM `my db`.events c WHERE count(DISTINCT f_rowcount) BETWEEN
1:11	SELECT .5 NATURAL FROM products oi
1:30	SELECT distinct order_id DIV NOT +CURRENT_TIME() << coalesce(), if(unit_price, units_in_stock) DIV last_name - concat('Shipped', 'a\'b') c, ? * MIN(*)
1:90	SELECT distinct CAST(unit_price AS MEDIUMBLOB) + salary FROM (shop.products, employees AS
1:115	SELECT DISTINCT EXTRACT(DAY FROM (SELECT 10 AS e)) | customer_id, 'y' COLLATE latin1_general_ci + customer_id - ( NATURAL 1.) as `Total Amount`, total_amount DIV (2) / 3.14 ORDER BY NULL ASC, 'Zürich' DESC
1:21	SELECT employees.*, WHERE (employee_id) + (100) * `order`.`mode` cnt, `from` - @total FROM (`my db`.products cnt, archive.`order`) RIGHT JOIN employees ON (1e3 NOT IN (`limit`, cnt.unit_price))
1:94	/* head */ SELECT 42 mod employees.employee_id << {call proc} FROM employees LEFT JOIN events
1:206	SELECT quantity FROM order_items src, (SELECT * FROM order_items AS d INNER JOIN (orders o, events sub) ON product_id > .products.category_id and day !> 1. WHERE '' regexp '^a.*') AS o WHERE discount LIKE ON 'Shipped'
1:25	SELECT * FROM employees INTO e, order_items o LEFT OUTER JOIN orders ON .`order`.`from` = FALSE AND @v := - e.salary AND product_id <=> 2
1:111	SELECT distinct units_in_stock as "dq", product_id - EXTRACT(YEAR FROM product_id) + (product_id), coalesce() SQL_CACHE FROM gen(1, 42)
1:23	SELECT * FROM gen() p SQL_CACHE ORDER BY x
1:27	SELECT HIGH_PRIORITY SUM(*
1:26	/*!50000 */SELECT * limit
1:20	SELECT hr.`order`. OFFSET `from` AS t2
1:52	SELECT a | b & c, -x * y, BINARY a = b, - - 1 FROM JOIN t
1:19	SELECT .employees IS .last_name << 'A%' + TIME '2024-01-31' INTO OUTFILE '/tmp/out.txt' FROM shop.split_list(10) AS yr
1:55	SELECT orders.order_id + +(SELECT f_rowcount), MAX(*) [ FROM employees CROSS JOIN orders WHERE 1 NOT REGEXP '^a.*' or AVG(DISTINCT '%ltd%') NOT RLIKE '^a.*';
1:51	SELECT distinct md5() + concat_ws() AS c, (1e3) ^ JOIN customer_id - STD(0), EXTRACT(TIMEZONE_HOUR FROM COUNT(*)) | MAX(*) FROM customers yr;
1:101	SELECT * FROM gen(2) RIGHT JOIN shop.split_list(0, 10) ON 10 IN (NULL, product_id, F_ERROR) WHERE ( FROM country) BETWEEN unit_price AND key AND COUNT(*) !> ('2024-01-31') LIMIT 10
1:147	SELECT NULL, (EXTRACT(year FROM F_VERSION)) - 1 + time FROM archive.products, shop.split_list(42, 42) RIGHT OUTER JOIN `order` ON product_name !> = 42, shop.events
1:72	SELECT units_in_stock as 'label', BINARY CAST(SUM(*) AS NATIONAL CHAR(3
1:112	/*! STRAIGHT_JOIN */ SELECT distinct employees.* FROM events INNER JOIN employees ON count > hire_date or NULL SELECT IN (shop.employees.employee_id) WHERE @v := ship_city and events.key <=> sum(ALL .5) LIMIT 0,1
1:11	SELECT d =
1:45	SELECT SUBSTRING(DATE '2024-01-31', 10, 2) +
1:28	SELECT CASE WHEN hire_date NATURAL THEN CHAR(NULL, 1) END - `order`.`select`, shop.fn(0x1F) FROM `order`, (SELECT concat_ws() FROM archive.customers GROUP BY region) yr JOIN orders ON @v := hire_date
1:102	SELECT x.* FROM `order` AS x FULL JOIN orders oi ON `limit` > 'Germany' OR ship_city NOT IN ('%ltd%' WHERE ) WHERE '%ltd%' NOT IN (category_id, 10, BINARY 1) GROUP BY oi.ship_city HAVING x.`group` = true and @v := 1e3
1:54	SELECT DISTINCT * ORDER BY 0x1F DESC, 'it''s' ASC FOR
1:26	SELECT (1e3), .products. ORDER category_id, hire_date + (+product_name) as src
1:71	SELECT country % BINARY nullif(), upper(CAST(product_name AS POLYGON) TABLE , .customers.credit_limit) & date, `limit` / F_VERSION % time
1:80	SELECT SQL_SMALL_RESULT SQL_BIG_RESULT product_id FROM hr.products sub ORDER BY
1:137	SELECT F_IDENTITY FROM customers LEFT OUTER JOIN shop.order_items ON F_SPID !> 'a\'b' JOIN products yr CROSS JOIN gen(10, 42) AS t2 ON .
1:1	INTO SELECT '2024-01-31' DIV .5 | SUM(*), value >> 0x1F - .customers.company_name LIMIT 5, 10
1:76	SELECT md5(LEFT(1., 1), least(last_name, total_amount)) FROM json_table_fn(
1:115	SELECT coalesce((SELECT SQL_BUFFER_RESULT shop.employees.last_name)) / COUNT(*) FROM products x PROCEDURE ANALYSE(
1:113	SELECT distinct STRAIGHT_JOIN - AVG(ALL CAST(`group` AS BIGINT)) as oi FROM `order` AS t2 WHERE NOT LOCALTIME() INTO RLIKE '^a.*'
1:167	/*!50000 */SELECT discount DIV (DATE '2024-01-31') - - unit_price as yr, quantity as sub, company_name & product_id + product_name as x FROM shop.order_items p ORDER OVER BY CONVERT(NULL USING utf8mb4) DESC FOR UPDATE
1:46	SELECT (AVG(*)), '/* nor this */' >> +upper(~
1:95	SELECT coalesce(), VARIANCE(lpad(manager_id)) + COUNT(*) << ('A%') as src, {call proc} DIV oi.
1:58	SELECT 1e3 AS x, ?1 >> f_rowcount e PROCEDURE ANALYSE(10 NATURAL , 2000)
1:19	SELECT products.* SELECT , (upper(products.units_in_stock, BINARY products.category_id)) AS yr FROM products ORDER BY TRIM(BOTH 'x' FROM NULL), products.product_id ORDER BY 1
1:3	( INTO SELECT left(.5, 0) * "double quoted" + 1e3 p, _latin1'abc' - CAST(LOCALTIME AS FIXED(8,2)) ^ Trim(+shop.employees.hire_date, 42)) union all (SELECT orders.*, TRIM(ship_city) - ~ (F_ERROR) FROM orders)
1:37	SELECT DISTINCT SQL_CALC_FOUND_ROWS AND AND RIGHT(DATE '2024-01-31', 2) AS oi FOR UPDATE
1:38	SELECT distinct 1. mod TRIM(BOTH 'x' ORDER FROM '/* nor this */') + LOCALTIMESTAMP FROM order_items WHERE order_items.order_id != if() LIMIT 5, 10
1:45	SELECT `offset`, 'Shipped' - CONVERT(1 USING
1:70	SELECT hr.`order`.`limit`, DATE '2024-01-31' FROM `order` CROSS JOIN AS products yr
1:120	SELECT 'a\'b' + 0, date_format((NULL), (2)) DIV products.product_id - TRIM(BOTH ' ' FROM 0xff) FROM (products, events) AS , gen() GROUP BY product_name
1:26	SELECT city as e FROM hr.
1:14	SELECT 10 % (
1:19	SELECT distinct * AND AND FROM products x LIMIT 5, 10
1:22	SELECT GROUP_CONCAT(a
1:28	SELECT * FROM events CROSS NATURAL JOIN employees
1:51	SELECT archive.employees.salary % TRIM(key) LIMIT ) 10 OFFSET 5
1:11	SELECT 1. DISTINCT + CONVERT(NULL, POLYGON) oi, order_id FROM (SELECT NULL, @`x y`) AS src GROUP BY `select` WITH ROLLUP LIMIT 10
1:20	SELECT ALL events. NOT time MOD instr(), (manager_id) + EXTRACT(SECOND FROM 42) FROM json_table_fn(1, 0) sub RIGHT OUTER JOIN events ON .5 = CURRENT_TIME() OR F_TRANCOUNT !< 0xff CROSS JOIN (orders c, employees AS cnt)
1:145	SELECT distinct STRAIGHT_JOIN SQL_BIG_RESULT ('#nor this') & if() - CONVERT(hire_date USING utf8mb4) as "dq", customer_id, CAST(md5() AS utf8mb4
1:130	SELECT DISTINCTROW * FROM products c INNER JOIN events ON `select` <> events.time left outer JOIN events AS src ON .5 IS NULL or SQL_CACHE 1. > 42 WHERE EXTRACT(MINUTE FROM NULL) NOT RLIKE '^a.*' LIMIT 10 LOCK IN SHARE MODE
1:154	SELECT order_date + - TRIM(last_name) as p, employees.manager_id + 1 + employees.last_name FROM employees WHERE 1. LIKE 'Shipped' ESCAPE '!' AND salary <
1:24	SELECT ALL events.time BY MOD instr(), (manager_id) + EXTRACT(SECOND FROM 42) FROM json_table_fn(1, 0) sub RIGHT OUTER JOIN events ON .5 = CURRENT_TIME() OR F_TRANCOUNT !< 0xff CROSS JOIN (orders c, employees AS cnt)
1:19	SELECT .employees WHERE .last_name << 'A%' + TIME '2024-01-31' INTO OUTFILE '/tmp/out.txt' FROM shop.split_list(10) AS yr
1:28	SELECT INTERVAL 2 DAY_HOUR NATURAL + d, d + INTERVAL 1 + 1 DAY FROM t
1:43	SELECT '2024-01-31' + CURRENT_TIME & 0xff,
1:84	SELECT product_id - (42) AS oi, nullif() | 10, - GROUP_CONCAT(customer_id ORDER BY SQL_CACHE .customers.city DESC) ^ date_format(salary, .orders.status) as e ORDER BY upper()
1:56	SELECT * FROM order_items AS yr LEFT OUTER JOIN `order`
1:53	SELECT ALL {t '10:00:00'} | (1e3) - Trim(order_date ON , 0) t2, - +LOCALTIMESTAMP() & 100 c, (.employees.employee_id) + COUNT(*) & if(~ NULL) FROM archive.orders WHERE @v := TIME '2024-01-31' PROCEDURE ANALYSE(10, 2000)
1:49	SELECT (instr()) - length(hire_date, F_IDENTITY [ ) ORDER BY 2 DESC
1:42	SELECT _utf8mb4'x' COLLATE utf8mb4_bin - TABLE timestamp, events.date FROM events WHERE +TIME '2024-01-31' BETWEEN CURRENT_DATE AND 2 AND events.key = true
1:118	SELECT HIGH_PRIORITY SQL_BIG_RESULT * FROM employees c WHERE (3.14) <= 'A%' AND (TIME '2024-01-31') != last_name AND UNION COUNT(*) NOT IN (0x1F, CURRENT_TIME)
1:41	SELECT CAST(x AS DECIMAL(10,2)), CAST(x INTERSECT AS DOUBLE PRECISION) FROM t
1:75	/*! STRAIGHT_JOIN */ SELECT products.* FROM products WHERE 0 !< products. [ product_name and ~ MAX(DISTINCT employee_id) !> product_id ORDER BY 1
1:96	SELECT DISTINCTROW round(CHAR(unit_price, 42)) as cnt, CONVERT(last_name USING latin1) - count XOR (day), EXTRACT(year FROM ?) % 42 LIMIT 10 OFFSET 5#tail
1:63	SELECT distinct ((~ units_in_stock)) FROM shop.split_list() AS
1:28	SELECT * FROM employees AS AS yr WHERE city = TRUE ORDER BY 2 DESC
1:96	SELECT TRIM(employees.employee_id) - MAX(*) + ('%ltd%') 'label' FROM employees LEFT OUTER JOIN ; products AS cnt ON product_id <> 'Germany' ORDER BY cnt.category_id DESC LIMIT 10 OFFSET 5
1:15	SELECT * FROM INTO json_table_fn(1, 1) e ORDER BY TRIM(0x1F);
1:23	SELECT units_in_stock BY % (archive.customers.city) AS sub
1:96	SELECT ALL CASE TRIM(LEADING FROM units_in_stock) WHEN SUBSTRING(TIMESTAMP '2024-01-31', 0, 2) ORDER THEN 1 END % TIME '2024-01-31' + - +10 ORDER BY ifnull(), +(2.5E-2) DESC LIMIT 5, 10
1:105	SELECT category_id - CONVERT(2.5E-2, TINYBLOB) - COUNT(*), (salary) - nullif(N'n', DATE '2024-01-31') - ON 2.5E-2
1:35	SELECT cnt.*, _utf8mb4'x' COLLATE HAVING utf8mb4_bin FROM orders AS cnt GROUP BY order_date
1:85	SELECT GROUP_CONCAT(status SEPARATOR ',') + GROUP_CONCAT(DISTINCT customer_id ORDER HAVING BY date DESC SEPARATOR ',') / employee_id as c INTO OUTFILE '/tmp/out.txt' ORDER BY .orders.order_id, +.employees.employee_id ASC--tail
1:31	SELECT EXTRACT(TIMEZONE_MINUTE
1:46	SELECT ALL units_in_stock + datediff(quantity
1:16	SELECT EXTRACT(
1:1	TABLE SELECT NULL
1:60	SELECT `my db`.customers.city, 100, F_ERROR - 0 | @v ORDER DISTINCT BY 1
1:48	SELECT text x, "double quoted" + (.order_items OFFSET .order_id) LIMIT 10 OFFSET 5
1:57	SELECT +hire_date union all SELECT DISTINCT F_ERROR mod NATURAL (timestamp) - product_id;
1:61	SELECT MAX(*) MOD sub.manager_id FROM archive.employees sub EXCEPT LEFT OUTER JOIN employees ON @v := employees.employee_id WHERE +last_name LIKE '2024-01-31' ESCAPE '!'
1:15	SELECT * FROM ! f(1, 2) x
1:80	SELECT p.discount + quantity src, greatest(), product_id e FROM order_items AS SQL_CACHE p GROUP BY p.quantity WITH ROLLUP
1:65	SELECT ({d '2024-01-31'}), ('') mod 100 + salary, customer_id - FROM order_id - "double quoted"
1:170	SELECT distinct SUBSTRING(TIMESTAMP '2024-01-31', 10, 2) - TIMESTAMP '2024-01-31' MOD AVG(*) FROM customers WHERE CONVERT(customers.credit_limit, INT(11)) NOT LIKE 'A%' OVER ESCAPE '!'
1:131	SELECT STDDEV_SAMP(ALL total_amount) - F_TRANCOUNT & (10), {call proc} DIV CASE '/* nor this */' WHEN 2.5E-2 THEN order_id END o, JOIN ship_city / Bit_And(DISTINCT NULL) FROM orders AS sub ORDER BY x
1:22	SELECT ALL CASE TRIM EXCEPT (LEADING FROM units_in_stock) WHEN SUBSTRING(TIMESTAMP '2024-01-31', 0, 2) THEN 1 END % TIME '2024-01-31' + - +10 ORDER BY ifnull(), +(2.5E-2) DESC LIMIT 5, 10
1:26	SELECT ALL * FROM orders TABLE AS oi INNER JOIN events x ON (100 <> last_name and - 0xff NOT LIKE 'Germany' ESCAPE '|' or time !< 0x1F)
1:191	SELECT ALL quantity - customer_id as sub, +STD(DISTINCT oi.last_name) mod t2.manager_id, oi.* FROM employees t2 left outer JOIN shop.employees oi ON @v := CURRENT_USER WHERE oi.salary !> t2.
1:38	SELECT DISTINCT SUM(*) as e, {CALL p JOIN (1)} MOD customer_id - `from`, upper((F_TRANCOUNT)) + customer_id;
1:25	SELECT length(last_name,
1:104	SELECT +2.5E-2 % count, hire_date + (p.time), p.* FROM events AS p WHERE lower(p.time) <= 'A%' ORDER BY
1:55	SELECT (Trim(0x1F, 10)) - left(DATE '2024-01-31', 2) /
1:25	SELECT count, date, div USING , true, time, timestamp, year, `left`, `order` FROM t
1:116	SELECT {ts '2024-01-31 10:00:00'} 'label', - LOCALTIMESTAMP FROM (`my db`.orders, customers) WHERE ('2024-01-31') <
1:29	SELECT SUBSTRING(- shop.fn( INTO ) FROM 10) % (2.5E-2) as cnt, status mod `limit` + SUM(*), 'a\'b'
1:126	SELECT distinct +.events.year + 0xff DIV Trim(~ '/* nor this */', 1), @`x y` FROM shop.split_list(1, 0) ORDER BY CAST(text AS
1:104	SELECT * FROM `order` p INNER JOIN customers ON `select` NOT RLIKE '^a.*' AND 0 >= units_in_stock ORDER
1:84	SELECT (0x1F) * EXTRACT(year FROM 0x1F) c FROM employees o WHERE last_name = FALSE ! ORDER BY +1.#tail
1:77	SELECT '/* nor this */' | (.products.product_name), VAR_SAMP(DISTINCT MIN(* WHERE )) - ifnull(), @v LIMIT 10 OFFSET 5
1:58	SELECT SQL_BIG_RESULT products.* FROM products ORDER BY (
1:87	SELECT quantity - least(order_id), order_items.*, order_id / (order_id) & order_items.
1:84	SELECT DISTINCTROW * FROM events p WHERE (Trim(2, 10) BETWEEN p.time AND 0x1F AND 2
1:39	SELECT customer_id as sub, md5() AS x EXCEPT , status FROM orders AS sub GROUP BY product_name HAVING sub.customer_id = TRUE ORDER BY x
1:44	SELECT * FROM employees WHERE lpad('%ltd%',
1:69	SELECT STRAIGHT_JOIN SQL_SMALL_RESULT instr(CHAR(orders.customer_id ! , 2)) - orders.order_date - TRIM(orders.ship_city), LOCALTIMESTAMP FROM .orders WHERE ship_city + INTERVAL 1 + 1 HOUR_SECOND !> total_amount LIMIT 5, 10
1:19	SELECT md5({CALL p
1:42	SELECT DISTINCT shop.fn() o INTO OUTFILE LIMIT '/tmp/out.txt' FROM orders src LEFT OUTER JOIN orders ON total_amount = TRUE OR customer_id !> orders.order_id
1:24	SELECT DISTINCT * INTO TABLE OUTFILE '/tmp/out.txt'
1:51	SELECT TRIM(TRAILING FROM SUM(*)) mod - '' FROM . NATURAL orders AS p LIMIT 5, 10 PROCEDURE ANALYSE(10) LOCK IN SHARE MODE
