NOT LIKE 'x%'
= 5
IS NULL
BETWEEN 1 AND 2
= TRUE
= FALSE
IN (1, 2)
NOT IN (SELECT a FROM t)
> ALL (SELECT a FROM t)
!> 3
NOT BETWEEN 1 AND 2
IS NOT NULL
a = TRUE
<> 5
(ux'0041') % ~ 1e10 concat "L"/"F".c NOT LIKE 'abc'
+(G'a''b', 'It''s') CONCAT 1e10 + :p BETWEEN t AND ~ 'It''s'
LIKE 'It''s'
t || s.qty IS NULL
CAST(:order AS VARCHAR(10) FOR BIT DATA) || CURRENT DEGREE CONCAT CURRENT DEGREE IN (SELECT ALL x'41', fn = CURRENT IMPLICIT XMLPARSE OPTION, "Total Sum" = ?1 FROM "Order Lines" AS s ORDER BY ux'0041' NULLS FIRST FETCH FIRST ROWS ONLY ORDER BY order ASC)
row - c.id * CURRENT_TIMESTAMP NOT BETWEEN .5 AND 3.5
('abc') < Count(DISTINCT CURRENT PACKAGE PATH)
(CURRENT DBPARTITIONNUM, - ?) = (avg, :p)
{d '2001-01-01'} CONCAT g'abc' != ANY (select #tmp, fn, lib/file.* FROM (db1.orders JOIN table ON a = b))
POSITION(-G'a''b' IN ux'0041' USING CODEUNITS32) CONCAT CURRENT IMPLICIT XMLPARSE OPTION || 2.5E-3 NOT BETWEEN {t '10:00:00'} AND 'It''s'
EXTRACT(YEAR FROM n'abc') * 1 / CURRENT LOCK TIMEOUT = 'abc'
AVG(DISTINCT -end-exec) / +? * G'a''b' <> CURRENT CLIENT_APPLNAME - X'0a0B' || ~ CURRENT REFRESH AGE
'abc' concat ux'0041' IS NULL
(a + 2) MINUTE <> (2.5E-3, false) / CURRENT_PATH
?1 * d <> value + {t '10:00:00'}
(2.5E-3 > when OR region >= 2.5E-3)
ROW_NUMBER() OVER (PARTITION BY G'a''b') / ux'0041' IS NULL
x'41' NOT LIKE 'It''s' ESCAPE '!'
(1, x'41') = (max, ux'0041')
(NOT (:2 > ~ OR when LIKE ux'0041'))
g'abc' + :order concat CURRENT_SCHEMA <> X'0a0B' concat 1 / +n'abc'
(g'abc' IS NOT NULL OR (true IS NOT NULL) OR (?, {?=call p(1)}) = ('It''s', ?))
sum CONCAT CURRENT TIMESTAMP IN (ux'0041', G'a''b', 3.5)
~ count CONCAT :2 < $v1
TRIM(T 'x' FROM #tmp) / n'abc' % a.b.c.d.e = 3.5 + c.id
MAX(DISTINCT b) OVER (PARTITION BY 1, x'41' ORDER BY CURRENT CLIENT_ACCTNG asc, .5 ASC NULLS LAST) - row concat CURRENT EXPLAIN MODE > :p
LISTAGG(1e10, ', ') WITHIN GROUP (ORDER BY {call p} asc NULLS LAST) * "L"/"F".c !> ALL (SELECT DISTINCT *, g'abc' total, 2.5E-3 FROM (sys.cat.sch.t JOIN table ON a = b) RIGHT OUTER JOIN "Lib"/file ON (1e10, {call lib/p()}) = (c.id, CLIENT ACCTNG) OR +'It''s' NOT IN (G'a''b', {fn ucase(a)}))
CAST(false AS NUM(7)) || :p NOT LIKE X'0a0B' ESCAPE '!'
LISTAGG("L"/"F".c) WITHIN GROUP (ORDER BY max ASC, ~ 1e10 NULLS FIRST) % :2 <> 'abc'
(region, 42) = (1, a)
LISTAGG({call sp(a, 2)}) WITHIN GROUP (ORDER BY :p ASC NULLS LAST) CONCAT {t '10:00:00'} * G'a''b' >= (b) concat a
LIKE X'0a0B' ESCAPE '!'
SUBSTRING(min FROM +CURRENT ISOLATION FOR g'abc') CONCAT min || b NOT BETWEEN g'abc' AND amount
(g'abc', {t '10:00:00'}) CONCAT guid % value IN (.5, order, 1)
MIN(ALL CURRENT_DATE) NOT IN (region)
char() + ~ * {d '2001-01-01'} !< date
- CURRENT EXPLAIN SNAPSHOT * CURRENT_DATE CONCAT when <> 'abc' * avg || CURRENT SCHEMA
ROWNUMBER() OVER (ORDER BY date ASC) + 1. - 1. IS NOT NULL
LIKE ux'0041'
SUBSTRING(current FROM "Net Price") LIKE g'abc'
row % g'abc' IN (SELECT DISTINCT X'0a0B' "Total Sum", +G'a''b' AS ts, - min AS "Total Sum" FROM (VALUES 3) AS v FETCH FIRST 1 ROWS ONLY)
? IN (CURRENT_SERVER)
42 - CURRENT QUERY OPTIMIZATION LIKE G'a''b'
CAST({guid '00000000-0000-0000-0000-000000000000'} AS CHARACTER VARYING(5)) / :order + 'It''s' BETWEEN ? AND 3.5
($v1, count) = (call, CURRENT TIMESTAMP)
1e10 + x'41' IS NOT NULL
(3.5 LIKE 'abc' OR (leading BETWEEN 'abc' AND t AND :p NOT BETWEEN :p AND CURRENT_TIMEZONE AND .5 > 1e10))
TIME '10:00:00' % b NOT LIKE g'abc' ESCAPE '!'
POSITION(:p, 0, CODEUNITS32) <> CURRENT_TIME(:order, db1.orders.id) + CURRENT IMPLICIT XMLPARSE OPTION + value
(G'a''b' != ? AND {t '10:00:00'} BETWEEN sum AND :order)
(t, CURRENT CLIENT_ACCTNG) = ("Net Price", 3.5)
s.f(a) OVER () / not IS NOT NULL
NOT EXISTS (select ALL ts = amount, when, CURRENT CLIENT_WRKSTNNAME FROM (sys.cat.sch.t JOIN items ON a = b) ORDER BY when, CURRENT USER NULLS FIRST)
0 || :p > ANY (select DISTINCT *, *, CURRENT DEFAULT TRANSFORM GROUP AS fn FROM (user JOIN "Order Lines" ON a = b) WHERE .5 NOT BETWEEN value AND X'0a0B' OR NOT when NOT BETWEEN ux'0041' AND 2.5E-3 OR NOT amount BETWEEN current AND 1)
TIMESTAMP '2001-01-01 10:00:00' * not * -{call sp(a, 2)} IN (ux'0041', 'It''s')
TRIM(B c FROM g'abc') % row != +?1 % c.id CONCAT lib/file.c
CAST(?1 AS CHARACTER LARGE OBJECT) || "Net Price" concat CURRENT_SCHEMA < 1 YEAR - CLIENT APPLNAME % @v
-t % 2.5E-3 !> ROW_NUMBER() OVER (PARTITION BY a) || n'abc' concat +0
POSITION({ts '2001-01-01 10:00:00'}, region, CODEUNITS32) concat CLIENT ACCTNG != nullif(:p) - db1.orders.id % {fn ucase(a)}
POSITION(ts IN b USING CODEUNITS32) concat 2.5E-3 LIKE 'abc'
(? = 1 OR :order !< - end)
POSITION(:p, :2, OCTETS) concat CURRENT SERVER != both
CASE WHEN -USER NOT LIKE n'abc' OR true !> :order THEN - SESSION_USER ELSE {t '10:00:00'} END / b CONCAT -CURRENT_TIMEZONE <= call
BETWEEN guid AND guid
(:order IS NOT NULL OR NOT #tmp >= x'41' AND "L"/"F".c !< ?1)
x'41' || .5 % {fn ucase(a)} NOT BETWEEN 1e10 AND CURRENT CLIENT_ACCTNG
(SELECT DISTINCT n1 = {call p}, 1., x = X'0a0B' FROM customers AS s LEFT OUTER JOIN db1.orders ON NOT ((42, #tmp) = (g'abc', {?=call p(1)}) AND ux'0041' NOT LIKE 'It''s' OR ?1 LIKE 'abc') WHERE db1.orders.id !< :order OR guid NOT BETWEEN n'abc' AND l) - CURRENT REFRESH AGE concat gx'0041' < :p
(not, end-exec) = ({ts '2001-01-01 10:00:00'}, CURRENT_TIMESTAMP)
EXTRACT(TIMEZONE_MINUTE FROM #tmp) IS NULL
COUNT_BIG(DISTINCT CURRENT EXPLAIN MODE) / guid % gx'0041' <= ~ .5 % 1 concat order
-TIMESTAMP '2001-01-01 10:00:00' = {call lib/p()} - X'0a0B' concat {t '10:00:00'}
(select fn, 1 FROM user AS s INNER JOIN (customers JOIN sales ON a = b) ON NOT (leading IS NOT NULL) WHERE 1 < 1) - 0 CONCAT CURRENT_SERVER BETWEEN :order AND :2
date % CURRENT_TIMEZONE = G'a''b' || ux'0041'
EXISTS (select x = g'abc', {call sp(a, 2)}, CURRENT CLIENT_WRKSTNNAME FROM (items JOIN "L b"/"F" ON a = b) WHERE X'0a0B' <= sum)
POSITION(both, n'abc', CODEUNITS16) + ~ {d '2001-01-01'} NOT BETWEEN ~ max AND {call sp(a, 2)}
TRIM(BOTH ' ' FROM c.id) || db1.orders.id % CURRENT CLIENT_ACCTNG < {call sp(a, 2)}
1 + amount != DAY(g'abc', 0) - ux'0041'
(3.5) CONCAT region * d >= (CURRENT EXPLAIN SNAPSHOT) * CURRENT USER * CURRENT DEGREE
sum(ALL .5) NOT IN (@v, #tmp)
(2.5E-3, g'abc') - $v1 LIKE n'abc'
when + X'0a0B' !> 2.5E-3
"Net Price" NOT LIKE n'abc' ESCAPE '!'
(fn) CONCAT g'abc' <= LEFT() CONCAT 2.5E-3 * CURRENT PATH
TRIM(LEADING c FROM end-exec) / b * b NOT BETWEEN CURRENT LOCK TIMEOUT AND c.id
> 3.5
EXISTS (select a.b.c.d.e "Total Sum" FROM items)
(3.5, 'It''s') - order !< (ux'0041') CONCAT region concat both
1 - - 'abc' NOT IN (value)
{t '10:00:00'} + :2 IS NULL
sum CONCAT 42 !< SOME (select ALL total = g'abc', user = row, USER FROM db1.orders)
ux'0041' >= MAX(ALL ~ amount) % x'41' / c.id
(CURRENT_SERVER <> +CURRENT_SERVER)
(select DISTINCT  FROM lib/"File" t1) + 1e10 * CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION !> LISTAGG({ts '2001-01-01 10:00:00'}, ', ') WITHIN GROUP (ORDER BY both DESC NULLS LAST)
count CONCAT CLIENT WRKSTNNAME - avg NOT BETWEEN 1. AND ?
(false, 1e10) = (count, 42)
LIKE 'abc'
GROUPING(DISTINCT b) <= ({t '10:00:00'}, DATE '2001-01-01') + $v1 % current date
(ux'0041', 1.) - ? BETWEEN x'41' AND CURRENT_SERVER
(1e10, G'a''b') = (all, CURRENT USER)
-end / CURRENT_SERVER / {guid '00000000-0000-0000-0000-000000000000'} BETWEEN CURRENT CLIENT_USERID AND 1
(1e10, b) = (CURRENT_SCHEMA, 1e10)
!< SUBSTRING(2.5E-3 FROM min FOR 'It''s')
!> TRIM(L ' ' FROM 'abc') CONCAT :order
(CURRENT_TIMEZONE, -G'a''b') = (ts, +{t '10:00:00'})
2.5E-3 - value !< COUNT_BIG(ALL ux'0041')
~ 3.5 + trailing - 42 NOT LIKE x'41'
