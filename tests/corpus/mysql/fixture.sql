-- The schema and rows the server-accepted statements run over (MariaDB), as
-- temporary tables of the test's own connection. Names as generate.py uses them.
CREATE TEMPORARY TABLE orders (order_id INT PRIMARY KEY, customer_id INT, order_date DATE, status VARCHAR(20), total_amount DECIMAL(10,2), ship_city VARCHAR(40));
CREATE TEMPORARY TABLE customers (customer_id INT PRIMARY KEY, company_name VARCHAR(40), country VARCHAR(40), city VARCHAR(40), credit_limit INT, region VARCHAR(20));
CREATE TEMPORARY TABLE products (product_id INT PRIMARY KEY, product_name VARCHAR(40), category_id INT, unit_price DECIMAL(10,2), units_in_stock INT);
CREATE TEMPORARY TABLE order_items (order_id INT, product_id INT, quantity INT, unit_price DECIMAL(10,2), discount DECIMAL(4,2), PRIMARY KEY (order_id, product_id));
CREATE TEMPORARY TABLE employees (employee_id INT PRIMARY KEY, last_name VARCHAR(40), hire_date DATE, salary INT, manager_id INT);
CREATE TEMPORARY TABLE events (`date` DATE, `time` TIME, `year` INT, `count` INT, `text` VARCHAR(40), `key` INT, `timestamp` DATETIME, `day` INT);
CREATE TEMPORARY TABLE `order` (`select` INT, `from` VARCHAR(20), `limit` INT, `offset` INT, `group` VARCHAR(20), `value` INT, `mode` VARCHAR(20));
CREATE TEMPORARY TABLE t (a INT, b INT, c VARCHAR(20), d DATE, s VARCHAR(20), x INT, y INT, id INT);
INSERT INTO orders VALUES (1, 1, '2024-01-31', 'Shipped', 120.50, 'Zürich'), (2, 2, '2024-02-01', 'Pending', 80.00, NULL), (3, 1, NULL, 'Pending', NULL, 'Berlin');
INSERT INTO customers VALUES (1, 'Alpha Ltd', 'Germany', 'Berlin', 1000, 'north'), (2, 'it''s ltd', 'Spain', NULL, 500, NULL), (3, 'Gamma', NULL, 'Zürich', NULL, 'south');
INSERT INTO products VALUES (1, 'Chai', 1, 18.00, 39), (2, 'Aniseed', 2, 10.00, 0), (3, 'Tofu', NULL, 23.25, 35);
INSERT INTO order_items VALUES (1, 1, 10, 18.00, 0.00), (1, 2, 5, 10.00, 0.10), (2, 3, 1, 23.25, NULL);
INSERT INTO employees VALUES (1, 'Davolio', '2020-05-01', 3000, NULL), (2, 'Fuller', '2019-08-14', 4200, 1), (3, 'Leverling', NULL, 2800, 1);
INSERT INTO events VALUES ('2024-01-31', '10:00:00', 2024, 3, 'A text', 1, '2024-01-31 10:00:00', 31), (NULL, NULL, 2023, 0, NULL, 2, NULL, 1);
INSERT INTO `order` VALUES (1, 'x', 10, 5, 'g1', 42, 'm'), (2, NULL, 0, 0, 'g2', NULL, NULL);
INSERT INTO t VALUES (1, 2, 'abc', '2001-01-31', 'xyz', 1, 2, 1), (2, NULL, NULL, NULL, NULL, 0, 0, 2), (3, 0, 'ABC', NULL, 'q', 3, 1, 3);
-- A fixed clock for the session: a statement and its rendering run a moment apart, and
-- NOW(), CURRENT_TIME or LOCALTIMESTAMP must not tell them apart (2024-01-31 10:00:00 UTC).
SET timestamp = 1706695200;
