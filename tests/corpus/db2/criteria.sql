= lib/file.c
= "L b"/"F".c + lib/fn(1)
IN (SELECT a FROM lib/"File", "Lib"/file)
= CAST(a AS lib/udt) || CAST(b AS "L"/"T".x)
= {call lib/p()}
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
(ux'0041') % ~ 1e10 concat order NOT LIKE 'abc'
+(G'a''b', 'It''s') CONCAT 1e10 + :p BETWEEN t AND ~ 'It''s'
LIKE 'It''s'
t || s.qty IS NULL
POSITION(1. IN 0 USING CODEUNITS16) BETWEEN +CURRENT EXPLAIN SNAPSHOT AND 'It''s'
SUBSTRING(2.5E-3 FROM both) || CURRENT TIME CONCAT 0 BETWEEN .5 AND ?1
CAST(:2 AS FLOAT(21)) CONCAT l NOT LIKE 'abc'
TRIM(TRAILING ' ' FROM CLIENT USERID) * c.id IS NOT NULL
order / 0 concat not NOT BETWEEN CURRENT_PATH AND ?
(value < CURRENT EXPLAIN MODE AND NOT ? LIKE G'a''b' OR NOT +a.b.c.d.e !> - G'a''b')
{guid '00000000-0000-0000-0000-000000000000'} NOT BETWEEN 0 AND db1.orders.id
EXTRACT(TIMEZONE_MINUTE FROM 'abc') BETWEEN when AND when
#tmp / region % ?1 >= 1 concat :order
!< G'a''b' CONCAT 'It''s' % 'It''s'
call concat 3.5 > .5
(when, @v) = (c.id, ts)
LIKE ux'0041'
a.b.c.d.e concat x'41' IS NOT NULL
<> MAX(ALL ?1) || max
1e10 concat min * :2 NOT IN (min, {call s.p()}, ?)
<> leading
SUBSTRING(~ 3.5 FROM 3.5 FOR current date) + :order concat region LIKE 'It''s' ESCAPE '!'
COUNT(DISTINCT +{?=call p(1)}) || date IS NOT NULL
s.f(a) OVER (PARTITION BY CURRENT TIMEZONE, end-exec) CONCAT gx'0041' !> ~ .5 - CURRENT USER - :2
mod() !< 2.5E-3 / CURRENT_DATE
POSITION(date IN CURRENT CLIENT_APPLNAME USING OCTETS) = RANK() OVER (PARTITION BY 'abc' ORDER BY trailing asc) * 1 concat G'a''b'
$v1 * {fn ucase(a)} > gx'0041' * ~ date
CASE -G'a''b' WHEN g'abc' THEN G'a''b' END / x'41' % {call s.p()} IS NULL
(count) / 'It''s' IN (amount)
avg IN ({fn ucase(a)})
TRIM(T 'x' FROM CLIENT WRKSTNNAME) !> +42
('abc', 2.5E-3) = (value, d)
(~ G'a''b', n'abc') = (from, - trailing)
avg + :order * n'abc' LIKE n'abc'
0 - CURRENT PACKAGE PATH / 1 IS NULL
COUNT(*) OVER (PARTITION BY CLIENT APPLNAME, {call sp(a, 2)} ORDER BY .5 asc NULLS LAST) !< SUBSTRING(count FROM s.qty) / CURRENT_TIMESTAMP CONCAT row
g'abc' IS NULL
DATE '2001-01-01' HOURS !< ANY (SELECT fn FROM (customers JOIN table ON a = b))
-POSITION({guid '00000000-0000-0000-0000-000000000000'}, amount, CODEUNITS32) concat b <= ~ f(x) MICROSECOND
SUBSTRING({call s.p()} FROM CURRENT_TIME FOR from) IN (1, g'abc')
end-exec IS NULL
(select DISTINCT b, date AS n1, :order FROM (VALUES (a, b + 1), 3) AS v JOIN ("Order Lines" JOIN items ON a = b) JOIN (VALUES (x), 3) AS v ON a = b ON c = d ORDER BY order ASC NULLS FIRST) - CURRENT DEFAULT TRANSFORM GROUP + t != +CLIENT APPLNAME / TIMESTAMP '2001-01-01 10:00:00'
ux'0041' - .5 !> min
SUBSTRING(CURRENT SERVER FROM avg FOR a) - 2.5E-3 <> rank() OVER (PARTITION BY :p, ~ n'abc' ORDER BY CURRENT_SERVER DESC) / CURRENT_SERVER
SUBSTRING(:2 FROM leading FOR CURRENT_TIMEZONE) > CASE #tmp WHEN TIMESTAMP '2001-01-01 10:00:00' THEN current date WHEN +?1 THEN CURRENT CLIENT_USERID ELSE end-exec END
({call s.p()}, @v) CONCAT row >= LISTAGG(count, x) WITHIN GROUP (ORDER BY 1 ASC) + CURRENT_DATE
POSITION(guid, 2.5E-3, CODEUNITS16) + ~ {d '2001-01-01'} CONCAT CURRENT SCHEMA !> TRIM(TRAILING FROM @v) || sum
:p - 2.5E-3 * {t '10:00:00'} NOT LIKE x'41'
(sum, ?) = (1., 'abc')
sum - {call sp(a, 2)} concat - when IS NOT NULL
(leading >= region OR CURRENT SERVER LIKE g'abc' AND 1e10 BETWEEN DATE '2001-01-01' AND :p)
b || 'abc' / 2.5E-3 NOT IN ({call sp(a, 2)}, ?)
end-exec CONCAT CURRENT DEGREE CONCAT $v1 LIKE 'It''s'
x'41' concat ts !< EXTRACT(TIMEZONE_HOUR FROM ux'0041')
LIKE n'abc'
LIKE 'abc'
a concat count / CURRENT FEDERATED ASYNCHRONY < EXTRACT(MINUTE FROM b)
NOT IN (:p, 1e10)
(1, 'It''s') = ('abc', d)
(42 BETWEEN G'a''b' AND ts AND CURRENT SCHEMA <> ~ CURRENT_DATE AND CURRENT EXPLAIN MODE > leading)
CURRENT TIMEZONE * +CURRENT IMPLICIT XMLPARSE OPTION concat both <= :2
EXISTS (select 3.5, 2.5E-3 value FROM ("Order Lines" JOIN items ON a = b), (table JOIN select ON a = b) JOIN user t1 JOIN ONLY (items) AS y ON a = b ON c = d ORDER BY amount DESC FETCH FIRST ROWS ONLY)
SUBSTRING(end-exec) <> TRIM(TRAILING ' ' FROM row) concat d - region
SUBSTRING(both FROM ux'0041' FOR CURRENT_TIMESTAMP) CONCAT {d '2001-01-01'} IS NOT NULL
CAST(g'abc' AS CHAR LARGE OBJECT(1000)) / 'It''s' >= a * X'0a0B'
CURRENT TIME concat 1. concat G'a''b' !> CURRENT_TIMEZONE
MICROSECOND(CURRENT DEFAULT TRANSFORM GROUP, 1.) / row * {call p} LIKE 'It''s' ESCAPE '!'
((a.b.c.d.e, trailing) = (row, n'abc') OR CLIENT USERID = ~ row)
guid % value <> GROUPING(DISTINCT CURRENT CLIENT_ACCTNG)
from / date IS NOT NULL
ROW_NUMBER() OVER (PARTITION BY leading ORDER BY g'abc') || x'41' || max BETWEEN 'It''s' AND CURRENT FEDERATED ASYNCHRONY
-gx'0041' / call NOT BETWEEN - CURRENT_USER AND s.qty
a.b.c.d.e NOT LIKE X'0a0B'
(2.5E-3, :order) / gx'0041' > nullif(n'abc')
(true, 0) = (3.5, ?1)
(1, g'abc') = ({ts '2001-01-01 10:00:00'}, .5)
!< a MONTHS
MAX(DISTINCT b) OVER (PARTITION BY c.id, ?1 ORDER BY 'abc' asc, -date ASC) CONCAT x'41' >= HOUR(leading) / 2.5E-3
2.5E-3 || CURRENT FEDERATED ASYNCHRONY - when = GROUPING(1) CONCAT d / ~ 1
VARIANCE(DISTINCT - 1e10) !< b CONCAT x'41'
CASE ? WHEN ~ CLIENT USERID THEN current date WHEN count THEN CURRENT IMPLICIT XMLPARSE OPTION END CONCAT 0 NOT BETWEEN gx'0041' AND amount
(SELECT CURRENT SCHEMA FROM sales t1 FULL JOIN (VALUES 3) AS v (c1, c2) ON {t '10:00:00'} BETWEEN 2.5E-3 AND 0 AND n'abc' > X'0a0B' AND amount IS NOT NULL LEFT JOIN db1.orders ON NOT (l BETWEEN ?1 AND SYSTEM_USER)) || avg || CURRENT REFRESH AGE < region * true || ?1
(amount, 'It''s') = (CURRENT_DATE, -ux'0041')
{fn ucase(a)} = trailing - 1 * leading
POSITION(CURRENT CLIENT_WRKSTNNAME IN ?1 USING OCTETS) * -1. IS NOT NULL
POSITION(fn IN .5 USING CODEUNITS32) - end % .5 IN (-true, min)
LISTAGG(3.5, ', ') WITHIN GROUP (ORDER BY CURRENT FEDERATED ASYNCHRONY DESC) - n'abc' / SYSTEM_USER BETWEEN {d '2001-01-01'} AND {?=call p(1)}
(0, {?=call p(1)}) = (:order, {?=call p(1)})
(3.5, 'It''s') = (max, ux'0041')
CAST(:2 AS INTERVAL SECOND) / 2.5E-3 || n'abc' IS NULL
CAST(CURRENT DATE AS TIME) / -{call s.p()} - X'0a0B' IS NOT NULL
ux'0041' NOT LIKE G'a''b'
b * USER IS NULL
:2 concat from IS NOT NULL
CURRENT_DATE('It''s') !< "Net Price" || date
SUBSTRING(from) <> TRIM(TRAILING ' ' FROM guid) * CURRENT IMPLICIT XMLPARSE OPTION
NOT LIKE 'abc' ESCAPE '!'
(1., G'a''b') + both || G'a''b' <> ? + end-exec
(1. LIKE g'abc')
+min - TIME '10:00:00' NOT BETWEEN 2.5E-3 AND :2
#tmp + when > 1. * date
