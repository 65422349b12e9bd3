> 5
= 5
<> 'x'
IS NULL
IS NOT NULL
LIKE 'a%'
NOT LIKE 'a%'
NOT LIKE 'a%' ESCAPE '!'
REGEXP '^a'
NOT RLIKE 'b'
BETWEEN 1 AND 2
NOT BETWEEN 1 AND 2
IN (1, 2)
NOT IN (1, 2)
IN (SELECT id FROM t)
= TRUE
= FALSE
> ANY (SELECT 1)
<=> NULL
> 5 AND < 10
> 5 && < 10
< 0 || > 1
> 5 OR IS NULL
= 1 AND
NOT
a = 1 OR
EXISTS (SELECT 1)
x = 1
x > 1 AND y < 2
= @v
>= ? AND <= ?
