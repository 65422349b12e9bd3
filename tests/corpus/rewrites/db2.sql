SELECT a FROM lib/file
SELECT lib/file.a FROM lib/file
SELECT a FROM "lib"/"file" x
SELECT COUNT() FROM t
SELECT a FROM t MINUS SELECT a FROM u
