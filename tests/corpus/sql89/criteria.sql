> 5
= 10
<> 3
!= 4
<= 2
!> 9
< 1
>= 0
!< 7
= -1
IS NULL
IS NOT NULL
LIKE 'a%'
NOT LIKE 'a%'
LIKE 'x!%' ESCAPE '!'
BETWEEN 1 AND 2
NOT BETWEEN 1 AND 2
IN (1, 2)
NOT IN (1, 2)
IN (SELECT a FROM t)
NOT IN (SELECT a FROM t WHERE b > 0)
= TRUE
= FALSE
> 5 AND < 10
< 0 OR > 100
a = TRUE
a = FALSE
> ALL (SELECT b FROM u)
= SOME (SELECT b FROM u)
< ANY (SELECT b FROM u)
= 'Shipped' OR = 'Pending'
IS NOT NULL AND <> 0
(> 5) AND (< 10)
NOT > 5
NOT a = 1
> CURRENT_DATE
BETWEEN {d '2024-01-01'} AND {d '2024-12-31'}
x > 1
> (SELECT AVG(x) FROM t)
EXISTS (SELECT 1 FROM t)
NOT EXISTS (SELECT 1)
>= :limit
= ?
IS NULL OR = 0
< 10 AND > 1 AND <> 5
NOT LIKE '%x%' AND IS NOT NULL
LIKE UPPER('a%')
> 1 + 2 * 3
BETWEEN -1 AND +1
IN (1)
IN ('a', 'b', 'c')
= COUNT
= true
IS NULL AND (= 1 OR = 2)
NOT (= 1)
NOT NOT > 1
= {d '2024-01-01'}
> CURRENT_TIMESTAMP
= row-count
LIKE upper('a%')
