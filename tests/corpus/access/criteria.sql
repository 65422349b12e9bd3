> 5
<> 'x'
Not Like 'a*'
Like 'a*' Or Is Null
In (1, 2)
Not In (1, 2)
Between 1 And 5
Is Not Null
= > 5
5
>= #2001-01-31#
= [Forms]![f]![c]
