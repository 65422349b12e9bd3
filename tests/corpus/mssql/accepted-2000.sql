SELECT a FROM t, u WHERE t.a *= u.a
SELECT a FROM t, u WHERE t.a =* u.a
SELECT a FROM t, u WHERE t.a * = u.a AND t.b = u.b
SELECT a FROM t, u, v WHERE t.a =* u.a AND u.b *= v.b
