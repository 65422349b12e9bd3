> 5
< 5
= 5
>= 5
<= 5
<> 5
!= 5
~~ 'a%'
~* '^a'
BETWEEN 1 AND 9
NOT BETWEEN 1 AND 9
IN (1, 2)
NOT IN (1, 2)
IN (SELECT a FROM t)
LIKE 'a%'
NOT LIKE 'a%'
ILIKE 'a%'
NOT ILIKE 'a%'
SIMILAR TO 'a%'
NOT SIMILAR TO 'a%'
LIKE 'a!%' ESCAPE '!'
IS NULL
IS NOT NULL
IS TRUE
IS NOT FALSE
IS UNKNOWN
ISNULL
NOTNULL
= TRUE
= FALSE
= ANY (SELECT y FROM t)
> ALL (SELECT y FROM t)
= ANY (ARRAY[1, 2])
> 5 AND < 10
< 0 OR > 100
= 'Shipped' OR = 'Pending'
IS NOT NULL AND <> 0
NOT > 5
a = TRUE
x > 1
> CURRENT_DATE
> now() - interval '7 days'
= $1
>= :max_rows
= ?
@> ARRAY[1]
> 1 + 2 * 3
BETWEEN -1 AND +1
LIKE ANY (ARRAY['a%', 'b%'])
(> 5) AND (< 10)
NOT NOT > 1
IS NULL OR = 0
OPERATOR(pg_catalog.>=) 3
= E'it''s'
= $$x$$
~~ ANY (ARRAY['a%', 'b%'])
<> ALL (SELECT y FROM t)
IN (1, 2) NOT IN (3)
BETWEEN 1 AND 9 NOT BETWEEN 3 AND 4
