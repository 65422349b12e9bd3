SELECT "order_id", "status" FROM "orders" ORDER BY "order_id"
SELECT o."order_id", c."company_name" FROM "orders" AS o JOIN "customers" c ON o."customer_id" = c."customer_id" ORDER BY o."order_id"
SELECT "select", "from", "limit", "offset" FROM "order" ORDER BY "select"
SELECT `select` AS "the ""select""", "from" AS `from` FROM `order` WHERE "value" IS NOT NULL
SELECT 'it''s' AS "a", 'a\'b' AS "b", '' AS "c", 'say "hi"' AS "d"
SELECT "company_name" FROM "customers" WHERE "company_name" = 'it''s ltd' OR "company_name" LIKE 'Alpha%'
SELECT "c"."city" FROM "customers" "c" WHERE "c"."city" = 'Zürich'
SELECT "date", "time", "year", "count", "text", "key", "timestamp", "day" FROM "events" ORDER BY "year"
SELECT count(*) AS "n", "status" FROM "orders" GROUP BY "status" ORDER BY "status"
SELECT "status", sum("total_amount") "sum" FROM "orders" GROUP BY "status" HAVING sum("total_amount") > 50 ORDER BY 1
SELECT "product_name" FROM "products" WHERE "product_id" IN (SELECT "product_id" FROM "order_items" WHERE "quantity" > 1) ORDER BY 1
SELECT "x"."n" FROM (SELECT "order_id" AS "n" FROM "orders") AS "x" ORDER BY "x"."n" DESC
SELECT "order_id" FROM "orders" UNION SELECT "customer_id" FROM "customers" ORDER BY 1
SELECT "last_name" FROM "employees" ORDER BY "salary" DESC LIMIT 2
SELECT "last_name" FROM "employees" ORDER BY "employee_id" LIMIT 1, 2
SELECT N'national' AS "n", X'41' AS "x", B'01000010' AS "b", _utf8mb4'u' COLLATE utf8mb4_bin AS "u"
SELECT CONCAT("company_name", '-', "country") FROM "customers" WHERE "country" IS NOT NULL ORDER BY 1
SELECT "e"."last_name", "m"."last_name" AS "manager" FROM "employees" "e" LEFT JOIN "employees" "m" ON "e"."manager_id" = "m"."employee_id" ORDER BY "e"."employee_id"
SELECT CASE WHEN "credit_limit" > 600 THEN 'high' ELSE 'low' END AS "level" FROM "customers" ORDER BY "customer_id"
SELECT `t`.`a`, "t"."b", t.c FROM t WHERE "a" = 1
SELECT "a" FROM "t" WHERE "c" = 'abc' AND "s" <> 'x"y'
SELECT "id" FROM "t" WHERE "d" = DATE '2001-01-31'
SELECT @"vx" := 5 AS "set", @"vx" + 1 AS "next", @`vx` AS "again"
SELECT "order_id", "ship_city" FROM "orders" WHERE "ship_city" IS NULL OR "ship_city" IN ('Berlin', 'Zürich') ORDER BY 1
SELECT DISTINCT "status" FROM "orders" ORDER BY "status"
SELECT "o".* FROM "orders" "o" WHERE "o"."order_id" = 1
SELECT "quantity" * "unit_price" AS "line total" FROM "order_items" ORDER BY 1
SELECT "customer_id" FROM "customers" WHERE EXISTS (SELECT 1 FROM "orders" WHERE "orders"."customer_id" = "customers"."customer_id") ORDER BY 1
SELECT MAX("unit_price") AS "max", MIN("unit_price") AS "min" FROM "products"
SELECT "status" FROM "orders" WHERE "order_date" BETWEEN '2024-01-01' AND '2024-12-31' ORDER BY "order_id"
SELECT GROUP_CONCAT("product_name" ORDER BY "product_name" SEPARATOR ', ') AS "names" FROM "products"
SELECT "mode" FROM "order" WHERE "group" = 'g1'
SELECT "a" AS """quoted""", "b" AS "back`tick", `c` AS `with "dq"` FROM "t" WHERE "id" = 1
SELECT "a" /* a comment with "quotes" and 'strings' */ FROM "t" WHERE "id" = 2 -- and a "line" comment
SELECT "a" FROM "t" WHERE "b" IS NULL # a 'hash' comment
SELECT "t2"."a" FROM "t" AS "t2" CROSS JOIN "customers" WHERE "customers"."customer_id" = 1 ORDER BY 1
SELECT "Order_Id" FROM "orders" WHERE "STATUS" = 'Pending' ORDER BY "order_id"
SELECT CAST("total_amount" AS CHAR) AS "text", CONVERT("status" USING utf8mb4) AS "status" FROM "orders" ORDER BY "order_id"
SELECT "customers"."region", COUNT(DISTINCT "orders"."status") FROM "customers" LEFT OUTER JOIN "orders" ON "orders"."customer_id" = "customers"."customer_id" GROUP BY "customers"."region" ORDER BY 1
SELECT 'tab\there' AS "esc", 'back\\slash' AS "bs", "ship_city" FROM "orders" WHERE "order_id" = 1
