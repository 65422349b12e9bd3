> 5
= 10
<> 3
!= 4
<= 2
!> 9
< 1
>= 0
!< 7
IS NULL
IS NOT NULL
LIKE 'a%'
NOT LIKE 'a%'
LIKE 'x' ESCAPE '!'
BETWEEN 1 AND 2
NOT BETWEEN 1 AND 2
IN (1, 2)
NOT IN (1, 2)
IN (SELECT a FROM t)
= TRUE
= FALSE
> 5 AND < 10
< 0 OR > 100
a = TRUE
> ALL (SELECT b FROM u)
= 'Shipped' OR = 'Pending'
IS NOT NULL AND <> 0
(> 5) AND (< 10)
NOT > 5
> CURRENT_DATE
BETWEEN {d '2024-01-01'} AND {d '2024-12-31'}
x > 1
