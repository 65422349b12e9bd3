SELECT * FROM t
SELECT t.* FROM t
SELECT a FROM t
SELECT a AS x FROM t
SELECT a x FROM t
SELECT x = a + 1 FROM t
SELECT 'X' = b FROM t
SELECT t.c COLLATE Latin1_General_CI_AS FROM t
SELECT COUNT(*) FROM t
SELECT COUNT_BIG(DISTINCT a) FROM t
SELECT SUM(ALL b) FROM t
SELECT CAST(a AS nvarchar(max)) FROM t
SELECT CONVERT(varchar(10), d, 120) FROM t
SELECT ROW_NUMBER() OVER (ORDER BY a) FROM t
SELECT SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM t
SELECT CASE WHEN a > 0 THEN 1 ELSE 0 END FROM t
SELECT IIF(a > b, a, b) FROM t
SELECT DATEADD(dd, 1, d) FROM t
SELECT @@version FROM t
SELECT N'text' FROM t
SELECT 0x1F FROM t
SELECT -a & ~b | c ^ d FROM t
SELECT (SELECT MAX(b) FROM u) FROM t
SELECT {fn UCASE(a)} FROM t
SELECT geometry::Point(1, 2, 0) FROM t
SELECT PARSE('1' AS int USING 'en-US') FROM t
SELECT TRY_PARSE(a AS datetime) FROM t
SELECT x.STAsText() FROM t
SELECT ?  FROM t
SELECT :p FROM t
SELECT @p FROM t
SELECT a FROM dbo.t
SELECT a FROM srv.db.dbo.t AS t
SELECT a FROM db..t
SELECT a FROM t WITH (NOLOCK)
SELECT a FROM t x (TABLOCK, INDEX (ix))
SELECT a FROM (SELECT a, b FROM u) AS q
SELECT a FROM (SELECT 1 AS a) q (a)
SELECT a FROM OPENQUERY(srv, 'select 1') q
SELECT a FROM CONTAINSTABLE(t, *, 'w') AS k
SELECT a FROM FREETEXTTABLE(t, c, 'w', 5) k
SELECT a FROM f(1, 2) AS g
SELECT a FROM t INNER JOIN u ON t.a = u.a
SELECT a FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a
SELECT a FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a
SELECT a FROM t CROSS JOIN u
SELECT a FROM t, u
SELECT a FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a
SELECT a FROM (t JOIN u ON t.a = u.a)
SELECT a FROM @tv AS t
SELECT a FROM t WHERE a = 1
SELECT a FROM t WHERE a <> 1 AND b != 2
SELECT a FROM t WHERE a !> 1 OR b !< 2
SELECT a FROM t WHERE a IS NULL
SELECT a FROM t WHERE a IS NOT NULL
SELECT a FROM t WHERE a LIKE 'x%' ESCAPE '!'
SELECT a FROM t WHERE a NOT LIKE N'y%'
SELECT a FROM t WHERE a BETWEEN 1 AND 2
SELECT a FROM t WHERE a NOT BETWEEN 1 AND 2
SELECT a FROM t WHERE a IN (1, 2, 3)
SELECT a FROM t WHERE a NOT IN (SELECT b FROM u)
SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.a = t.a)
SELECT a FROM t WHERE a > ALL (SELECT b FROM u)
SELECT a FROM t WHERE a = SOME (SELECT b FROM u)
SELECT a FROM t WHERE a < ANY (SELECT b FROM u)
SELECT a FROM t WHERE NOT (a = 1)
SELECT a FROM t WHERE NOT a IN (1)
SELECT a FROM t WHERE CONTAINS(a, 'w')
SELECT a FROM t WHERE FREETEXT(*, 'w')
SELECT a FROM t WHERE a IS TRUE
SELECT a FROM t WHERE a IS NOT UNKNOWN
SELECT a FROM t WHERE (a = 1 OR b = 2) AND c = 3
SELECT a FROM t WHERE a = ? AND b = @b
SELECT a FROM t ORDER BY a
SELECT a FROM t ORDER BY a DESC, b ASC
SELECT a FROM t ORDER BY a OFFSET 10 ROWS
SELECT a FROM t ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT a FROM t ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT a FROM t COMPUTE SUM(a) BY a
SELECT a FROM t FOR BROWSE
SELECT a FROM t FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT a FROM t FOR XML PATH, TYPE
SELECT a FROM t OPTION (RECOMPILE)
SELECT a FROM t OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT a FROM t OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT a FROM t OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT a FROM t;
SELECT a, b FROM t
SELECT a, b FROM t GROUP BY a
SELECT a, b FROM t GROUP BY ALL a, b
SELECT a, b FROM t GROUP BY a WITH CUBE
SELECT a, b FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT DISTINCT a, b FROM t
SELECT DISTINCT a, b FROM t GROUP BY a
SELECT DISTINCT a, b FROM t GROUP BY ALL a, b
SELECT DISTINCT a, b FROM t GROUP BY a WITH CUBE
SELECT DISTINCT a, b FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT ALL a, b FROM t
SELECT ALL a, b FROM t GROUP BY a
SELECT ALL a, b FROM t GROUP BY ALL a, b
SELECT ALL a, b FROM t GROUP BY a WITH CUBE
SELECT ALL a, b FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT TOP 10 a, b FROM t
SELECT TOP 10 a, b FROM t GROUP BY a
SELECT TOP 10 a, b FROM t GROUP BY ALL a, b
SELECT TOP 10 a, b FROM t GROUP BY a WITH CUBE
SELECT TOP 10 a, b FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT TOP (5) PERCENT a, b FROM t
SELECT TOP (5) PERCENT a, b FROM t GROUP BY a
SELECT TOP (5) PERCENT a, b FROM t GROUP BY ALL a, b
SELECT TOP (5) PERCENT a, b FROM t GROUP BY a WITH CUBE
SELECT TOP (5) PERCENT a, b FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT TOP 3 WITH TIES a, b FROM t ORDER BY a
SELECT TOP 3 WITH TIES a, b FROM t GROUP BY a ORDER BY a
SELECT TOP 3 WITH TIES a, b FROM t GROUP BY ALL a, b ORDER BY a
SELECT TOP 3 WITH TIES a, b FROM t GROUP BY a WITH CUBE ORDER BY a
SELECT TOP 3 WITH TIES a, b FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a
SELECT DISTINCT TOP 1 a, b FROM t
SELECT DISTINCT TOP 1 a, b FROM t GROUP BY a
SELECT DISTINCT TOP 1 a, b FROM t GROUP BY ALL a, b
SELECT DISTINCT TOP 1 a, b FROM t GROUP BY a WITH CUBE
SELECT DISTINCT TOP 1 a, b FROM t GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT a FROM t UNION SELECT b FROM u ORDER BY 1
(SELECT a FROM t) UNION (SELECT b FROM u)
SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1
(SELECT a FROM t) UNION ALL (SELECT b FROM u)
SELECT a FROM t EXCEPT SELECT b FROM u ORDER BY 1
(SELECT a FROM t) EXCEPT (SELECT b FROM u)
SELECT a FROM t INTERSECT SELECT b FROM u ORDER BY 1
(SELECT a FROM t) INTERSECT (SELECT b FROM u)
WITH c (x, 'y') AS (SELECT 1, 2) SELECT x FROM c
WITH c AS (SELECT a FROM t), d AS (SELECT a FROM c) SELECT * FROM d
SELECT a INTO s.x FROM t
SELECT a INTO #tmp FROM t WHERE 1 = 0
SELECT 1 FROM t
SELECT a FROM t WHERE 1 = 1
SELECT 1.5 FROM t
SELECT a FROM t WHERE 1.5 = 1
SELECT 2.5E-3 FROM t
SELECT a FROM t WHERE 2.5E-3 = 1
SELECT NULL FROM t
SELECT a FROM t WHERE NULL = 1
SELECT 'it''s' FROM t
SELECT a FROM t WHERE 'it''s' = 1
SELECT N'x' FROM t
SELECT a FROM t WHERE N'x' = 1
SELECT 0xFF FROM t
SELECT a FROM t WHERE 0xFF = 1
SELECT CURRENT_TIMESTAMP FROM t
SELECT a FROM t WHERE CURRENT_TIMESTAMP = 1
SELECT CURRENT_USER FROM t
SELECT a FROM t WHERE CURRENT_USER = 1
SELECT SESSION_USER FROM t
SELECT a FROM t WHERE SESSION_USER = 1
SELECT SYSTEM_USER FROM t
SELECT a FROM t WHERE SYSTEM_USER = 1
SELECT IDENTITYCOL FROM t
SELECT a FROM t WHERE IDENTITYCOL = 1
SELECT USER FROM t
SELECT a FROM t WHERE USER = 1
SELECT a + b - c & d FROM t
SELECT a FROM t WHERE a + b - c & d = 1
SELECT a * b / c % d FROM t
SELECT a FROM t WHERE a * b / c % d = 1
SELECT -a FROM t
SELECT a FROM t WHERE -a = 1
SELECT +a FROM t
SELECT a FROM t WHERE +a = 1
SELECT ~a FROM t
SELECT a FROM t WHERE ~a = 1
SELECT (a) FROM t
SELECT a FROM t WHERE (a) = 1
SELECT (SELECT 1) FROM t
SELECT a FROM t WHERE (SELECT 1) = 1
SELECT LEFT(a, 2) FROM t
SELECT a FROM t WHERE LEFT(a, 2) = 1
SELECT RIGHT(a, 2) FROM t
SELECT a FROM t WHERE RIGHT(a, 2) = 1
SELECT COALESCE(a, b, 0) FROM t
SELECT a FROM t WHERE COALESCE(a, b, 0) = 1
SELECT NULLIF(a, 0) FROM t
SELECT a FROM t WHERE NULLIF(a, 0) = 1
SELECT dbo.f() FROM t
SELECT a FROM t WHERE dbo.f() = 1
SELECT db.dbo.f(a, b) FROM t
SELECT a FROM t WHERE db.dbo.f(a, b) = 1
SELECT COUNT(ALL a) FROM t
SELECT a FROM t WHERE COUNT(ALL a) = 1
SELECT MAX(DISTINCT (a)) FROM t
SELECT a FROM t WHERE MAX(DISTINCT (a)) = 1
SELECT CASE a WHEN 1 THEN 'one' END FROM t
SELECT a FROM t WHERE CASE a WHEN 1 THEN 'one' END = 1
SELECT CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM t
SELECT a FROM t WHERE CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END = 1
SELECT CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM t
SELECT a FROM t WHERE CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END = 1
SELECT CAST(a AS int) FROM t
SELECT a FROM t WHERE CAST(a AS int) = 1
SELECT CAST(a AS decimal(10, 2)) FROM t
SELECT a FROM t WHERE CAST(a AS decimal(10, 2)) = 1
SELECT CONVERT(int, a) FROM t
SELECT a FROM t WHERE CONVERT(int, a) = 1
SELECT IIF() FROM t
SELECT a FROM t WHERE IIF() = 1
SELECT IIF(a = 1, 'y', 'n') FROM t
SELECT a FROM t WHERE IIF(a = 1, 'y', 'n') = 1
SELECT PARSE(a AS date) FROM t
SELECT a FROM t WHERE PARSE(a AS date) = 1
SELECT TRY_PARSE('1' AS money USING 'de-DE') FROM t
SELECT a FROM t WHERE TRY_PARSE('1' AS money USING 'de-DE') = 1
SELECT {d '2024-01-31'} FROM t
SELECT a FROM t WHERE {d '2024-01-31'} = 1
SELECT {t '10:00:00'} FROM t
SELECT a FROM t WHERE {t '10:00:00'} = 1
SELECT {ts '2024-01-31 10:00:00'} FROM t
SELECT a FROM t WHERE {ts '2024-01-31 10:00:00'} = 1
SELECT {GUID '00000000-0000-0000-0000-000000000000'} FROM t
SELECT a FROM t WHERE {GUID '00000000-0000-0000-0000-000000000000'} = 1
SELECT {?= CALL f(1)} FROM t
SELECT a FROM t WHERE {?= CALL f(1)} = 1
SELECT {CALL p} FROM t
SELECT a FROM t WHERE {CALL p} = 1
SELECT {CALL dbo.f(a)} FROM t
SELECT a FROM t WHERE {CALL dbo.f(a)} = 1
SELECT {fn CONCAT(a, b)} FROM t
SELECT a FROM t WHERE {fn CONCAT(a, b)} = 1
SELECT ? FROM t
SELECT a FROM t WHERE ? = 1
SELECT a FROM t WHERE :p = 1
SELECT a FROM t WHERE @p = 1
SELECT int::Parse('1') FROM t
SELECT a FROM t WHERE int::Parse('1') = 1
SELECT (a).ToString() FROM t
SELECT a FROM t WHERE (a).ToString() = 1
SELECT @g.STArea() FROM t
SELECT a FROM t WHERE @g.STArea() = 1
SELECT (a).LEFT(2) FROM t
SELECT a FROM t WHERE (a).LEFT(2) = 1
SELECT N'a' COLLATE Latin1_General_BIN FROM t
SELECT a FROM t WHERE N'a' COLLATE Latin1_General_BIN = 1
SELECT a.b.c.d.e FROM t
SELECT a FROM t WHERE a.b.c.d.e = 1
SELECT .b.c.d.e FROM t
SELECT a FROM t WHERE .b.c.d.e = 1
SELECT ..c.d.e FROM t
SELECT a FROM t WHERE ..c.d.e = 1
SELECT ...d.e FROM t
SELECT a FROM t WHERE ...d.e = 1
SELECT a..d.e FROM t
SELECT a FROM t WHERE a..d.e = 1
SELECT s.t.c FROM t
SELECT a FROM t WHERE s.t.c = 1
SELECT d.s.t.c FROM t
SELECT a FROM t WHERE d.s.t.c = 1
SELECT ALL(1) FROM t
SELECT a FROM t WHERE ALL(1) = 1
SELECT DISTINCT(2) FROM t
SELECT a FROM t WHERE DISTINCT(2) = 1
SELECT (a).ALL(1) FROM t
SELECT a FROM t WHERE (a).ALL(1) = 1
SELECT (a).DISTINCT(2) FROM t
SELECT a FROM t WHERE (a).DISTINCT(2) = 1
SELECT t.IDENTITYCOL FROM t
SELECT a FROM t WHERE t.IDENTITYCOL = 1
SELECT ROWGUIDCOL FROM t
SELECT a FROM t WHERE ROWGUIDCOL = 1
SELECT t.[select] FROM t
SELECT a FROM t WHERE t.[select] = 1
SELECT "quoted name" FROM t
SELECT a FROM t WHERE "quoted name" = 1
SELECT [bracket]]ed] FROM t
SELECT a FROM t WHERE [bracket]]ed] = 1
SELECT SUM(a) OVER () AS w FROM t
SELECT ROW_NUMBER() OVER (PARTITION BY a) AS w FROM t
SELECT dbo.agg(a, b) OVER (PARTITION BY a, b ORDER BY c DESC) AS w FROM t
SELECT SUM(a) OVER (ORDER BY a ROWS UNBOUNDED PRECEDING) AS w FROM t
SELECT ROW_NUMBER() OVER (ORDER BY a ROWS 2 PRECEDING) AS w FROM t
SELECT dbo.agg(a, b) OVER (ORDER BY a RANGE CURRENT ROW) AS w FROM t
SELECT SUM(a) OVER (ORDER BY a ROWS BETWEEN 1 PRECEDING AND 1 FOLLOWING) AS w FROM t
SELECT ROW_NUMBER() OVER (ORDER BY a RANGE BETWEEN CURRENT ROW AND UNBOUNDED FOLLOWING) AS w FROM t
SELECT dbo.agg(a, b) OVER (PARTITION BY a ROWS 3 FOLLOWING) AS w FROM t
SELECT CAST(a AS int), CONVERT(int, a, 1) FROM t
SELECT TRY_PARSE(a AS int) FROM t
SELECT CAST(a AS dbo.mytype), CONVERT(dbo.mytype, a, 1) FROM t
SELECT TRY_PARSE(a AS dbo.mytype) FROM t
SELECT CAST(a AS nvarchar(10)), CONVERT(nvarchar(10), a, 1) FROM t
SELECT TRY_PARSE(a AS nvarchar(10)) FROM t
SELECT CAST(a AS decimal(10, 2)), CONVERT(decimal(10, 2), a, 1) FROM t
SELECT TRY_PARSE(a AS decimal(10, 2)) FROM t
SELECT CAST(a AS varbinary(max)), CONVERT(varbinary(max), a, 1) FROM t
SELECT TRY_PARSE(a AS varbinary(max)) FROM t
SELECT CAST(a AS national text), CONVERT(national text, a, 1) FROM t
SELECT TRY_PARSE(a AS national text) FROM t
SELECT CAST(a AS double precision), CONVERT(double precision, a, 1) FROM t
SELECT TRY_PARSE(a AS double precision) FROM t
SELECT CAST(a AS character), CONVERT(character, a, 1) FROM t
SELECT TRY_PARSE(a AS character) FROM t
SELECT CAST(a AS character varying(5)), CONVERT(character varying(5), a, 1) FROM t
SELECT TRY_PARSE(a AS character varying(5)) FROM t
SELECT CAST(a AS national character), CONVERT(national character, a, 1) FROM t
SELECT TRY_PARSE(a AS national character) FROM t
SELECT CAST(a AS national character varying(20)), CONVERT(national character varying(20), a, 1) FROM t
SELECT TRY_PARSE(a AS national character varying(20)) FROM t
SELECT CAST(a AS binary varying(8)), CONVERT(binary varying(8), a, 1) FROM t
SELECT TRY_PARSE(a AS binary varying(8)) FROM t
SELECT CONVERT(varchar(max), a) FROM t
SELECT DATENAME(year, d) FROM t
SELECT DATEPART(yy, d) FROM t
SELECT DATEADD(yyyy, 1, d) FROM t
SELECT DATEDIFF(quarter, d, e) FROM t
SELECT DATENAME(qq, d) FROM t
SELECT DATEPART(q, d) FROM t
SELECT DATEADD(month, 1, d) FROM t
SELECT DATEDIFF(mm, d, e) FROM t
SELECT DATENAME(m, d) FROM t
SELECT DATEPART(dayofyear, d) FROM t
SELECT DATEADD(dy, 1, d) FROM t
SELECT DATEDIFF(y, d, e) FROM t
SELECT DATENAME(day, d) FROM t
SELECT DATEPART(dd, d) FROM t
SELECT DATEADD(d, 1, d) FROM t
SELECT DATEDIFF(week, d, e) FROM t
SELECT DATENAME(wk, d) FROM t
SELECT DATEPART(ww, d) FROM t
SELECT DATEADD(weekday, 1, d) FROM t
SELECT DATEDIFF(dw, d, e) FROM t
SELECT DATENAME(hour, d) FROM t
SELECT DATEPART(hh, d) FROM t
SELECT DATEADD(minute, 1, d) FROM t
SELECT DATEDIFF(mi, d, e) FROM t
SELECT DATENAME(n, d) FROM t
SELECT DATEPART(second, d) FROM t
SELECT DATEADD(ss, 1, d) FROM t
SELECT DATEDIFF(s, d, e) FROM t
SELECT DATENAME(millisecond, d) FROM t
SELECT DATEPART(ms, d) FROM t
SELECT DATEADD(microsecond, 1, d) FROM t
SELECT DATEDIFF(mcs, d, e) FROM t
SELECT DATENAME(nanosecond, d) FROM t
SELECT DATEPART(ns, d) FROM t
SELECT DATEADD(tzoffset, 1, d) FROM t
SELECT DATEDIFF(tz, d, e) FROM t
SELECT DATENAME(iso_week, d) FROM t
SELECT DATEPART(isowk, d) FROM t
SELECT DATEADD(isoww, 1, d) FROM t
SELECT DATEADD(year) FROM t
SELECT DATEDIFF(year) FROM t
SELECT DATENAME(year) FROM t
SELECT DATEPART(year) FROM t
SELECT f_connections AS v
SELECT @@connections AS v
SELECT f_cpu_busy AS v
SELECT @@cpu_busy AS v
SELECT f_cursor_rows AS v
SELECT @@cursor_rows AS v
SELECT f_datefirst AS v
SELECT @@datefirst AS v
SELECT f_dbts AS v
SELECT @@dbts AS v
SELECT f_error AS v
SELECT @@error AS v
SELECT f_fetch_status AS v
SELECT @@fetch_status AS v
SELECT f_identity AS v
SELECT @@identity AS v
SELECT f_idle AS v
SELECT @@idle AS v
SELECT f_io_busy AS v
SELECT @@io_busy AS v
SELECT f_langid AS v
SELECT @@langid AS v
SELECT f_language AS v
SELECT @@language AS v
SELECT f_lock_timeout AS v
SELECT @@lock_timeout AS v
SELECT f_max_connections AS v
SELECT @@max_connections AS v
SELECT f_max_precision AS v
SELECT @@max_precision AS v
SELECT f_nestlevel AS v
SELECT @@nestlevel AS v
SELECT f_options AS v
SELECT @@options AS v
SELECT f_pack_received AS v
SELECT @@pack_received AS v
SELECT f_pack_sent AS v
SELECT @@pack_sent AS v
SELECT f_packet_errors AS v
SELECT @@packet_errors AS v
SELECT f_procid AS v
SELECT @@procid AS v
SELECT f_remserver AS v
SELECT @@remserver AS v
SELECT f_rowcount AS v
SELECT @@rowcount AS v
SELECT f_servername AS v
SELECT @@servername AS v
SELECT f_servicename AS v
SELECT @@servicename AS v
SELECT f_spid AS v
SELECT @@spid AS v
SELECT f_textsize AS v
SELECT @@textsize AS v
SELECT f_timeticks AS v
SELECT @@timeticks AS v
SELECT f_total_errors AS v
SELECT @@total_errors AS v
SELECT f_total_read AS v
SELECT @@total_read AS v
SELECT f_total_write AS v
SELECT @@total_write AS v
SELECT f_trancount AS v
SELECT @@trancount AS v
SELECT f_version AS v
SELECT @@version AS v
SELECT @@datefirst FROM t
SELECT @@options FROM t
SELECT @@dbts FROM t
SELECT @@remserver FROM t
SELECT @@langid FROM t
SELECT @@servername FROM t
SELECT @@language FROM t
SELECT @@servicename FROM t
SELECT @@lock_timeout FROM t
SELECT @@spid FROM t
SELECT @@max_connections FROM t
SELECT @@textsize FROM t
SELECT @@max_precision FROM t
SELECT @@nestlevel FROM t
SELECT t.absent, absent.a FROM t AS absent WHERE absent = 1
SELECT t.auto, auto.a FROM t AS auto WHERE auto = 1
SELECT t.base64, base64.a FROM t AS base64 WHERE base64 = 1
SELECT t.bigint, bigint.a FROM t AS bigint WHERE bigint = 1
SELECT t.binary, binary.a FROM t AS binary WHERE binary = 1
SELECT t.bit, bit.a FROM t AS bit WHERE bit = 1
SELECT t.call, call.a FROM t AS call WHERE call = 1
SELECT t.char, char.a FROM t AS char WHERE char = 1
SELECT t.character, character.a FROM t AS character WHERE character = 1
SELECT t.concat, concat.a FROM t AS concat WHERE concat = 1
SELECT t.cube, cube.a FROM t AS cube WHERE cube = 1
SELECT t.d, d.a FROM t AS d WHERE d = 1
SELECT t.datetime, datetime.a FROM t AS datetime WHERE datetime = 1
SELECT t.day, day.a FROM t AS day WHERE day = 1
SELECT t.dayofyear, dayofyear.a FROM t AS dayofyear WHERE dayofyear = 1
SELECT t.dd, dd.a FROM t AS dd WHERE dd = 1
SELECT t.dec, dec.a FROM t AS dec WHERE dec = 1
SELECT t.decimal, decimal.a FROM t AS decimal WHERE decimal = 1
SELECT t.disk, disk.a FROM t AS disk WHERE disk = 1
SELECT t.dummy, dummy.a FROM t AS dummy WHERE dummy = 1
SELECT t.dump, dump.a FROM t AS dump WHERE dump = 1
SELECT t.dw, dw.a FROM t AS dw WHERE dw = 1
SELECT t.dy, dy.a FROM t AS dy WHERE dy = 1
SELECT t.elements, elements.a FROM t AS elements WHERE elements = 1
SELECT t.expand, expand.a FROM t AS expand WHERE expand = 1
SELECT t.explicit, explicit.a FROM t AS explicit WHERE explicit = 1
SELECT t.false, false.a FROM t AS false WHERE false = 1
SELECT t.fast, fast.a FROM t AS fast WHERE fast = 1
SELECT t.fastfirstrow, fastfirstrow.a FROM t AS fastfirstrow WHERE fastfirstrow = 1
SELECT t.f_connections, f_connections.a FROM t AS f_connections WHERE f_connections = 1
SELECT t.f_cpu_busy, f_cpu_busy.a FROM t AS f_cpu_busy WHERE f_cpu_busy = 1
SELECT t.f_cursor_rows, f_cursor_rows.a FROM t AS f_cursor_rows WHERE f_cursor_rows = 1
SELECT t.f_datefirst, f_datefirst.a FROM t AS f_datefirst WHERE f_datefirst = 1
SELECT t.f_dbts, f_dbts.a FROM t AS f_dbts WHERE f_dbts = 1
SELECT t.f_error, f_error.a FROM t AS f_error WHERE f_error = 1
SELECT t.f_fetch_status, f_fetch_status.a FROM t AS f_fetch_status WHERE f_fetch_status = 1
SELECT t.f_identity, f_identity.a FROM t AS f_identity WHERE f_identity = 1
SELECT t.f_idle, f_idle.a FROM t AS f_idle WHERE f_idle = 1
SELECT t.f_io_busy, f_io_busy.a FROM t AS f_io_busy WHERE f_io_busy = 1
SELECT t.first, first.a FROM t AS first WHERE first = 1
SELECT t.f_langid, f_langid.a FROM t AS f_langid WHERE f_langid = 1
SELECT t.f_language, f_language.a FROM t AS f_language WHERE f_language = 1
SELECT t.float, float.a FROM t AS float WHERE float = 1
SELECT t.f_lock_timeout, f_lock_timeout.a FROM t AS f_lock_timeout WHERE f_lock_timeout = 1
SELECT t.f_max_connections, f_max_connections.a FROM t AS f_max_connections WHERE f_max_connections = 1
SELECT t.f_max_precision, f_max_precision.a FROM t AS f_max_precision WHERE f_max_precision = 1
SELECT t.fn, fn.a FROM t AS fn WHERE fn = 1
SELECT t.f_nestlevel, f_nestlevel.a FROM t AS f_nestlevel WHERE f_nestlevel = 1
SELECT t.following, following.a FROM t AS following WHERE following = 1
SELECT t.f_options, f_options.a FROM t AS f_options WHERE f_options = 1
SELECT t.force, force.a FROM t AS force WHERE force = 1
SELECT t.forced, forced.a FROM t AS forced WHERE forced = 1
SELECT t.forcescan, forcescan.a FROM t AS forcescan WHERE forcescan = 1
SELECT t.forceseek, forceseek.a FROM t AS forceseek WHERE forceseek = 1
SELECT t.f_packet_errors, f_packet_errors.a FROM t AS f_packet_errors WHERE f_packet_errors = 1
SELECT t.f_pack_received, f_pack_received.a FROM t AS f_pack_received WHERE f_pack_received = 1
SELECT t.f_pack_sent, f_pack_sent.a FROM t AS f_pack_sent WHERE f_pack_sent = 1
SELECT t.f_procid, f_procid.a FROM t AS f_procid WHERE f_procid = 1
SELECT t.f_remserver, f_remserver.a FROM t AS f_remserver WHERE f_remserver = 1
SELECT t.f_rowcount, f_rowcount.a FROM t AS f_rowcount WHERE f_rowcount = 1
SELECT t.f_servername, f_servername.a FROM t AS f_servername WHERE f_servername = 1
SELECT t.f_servicename, f_servicename.a FROM t AS f_servicename WHERE f_servicename = 1
SELECT t.f_spid, f_spid.a FROM t AS f_spid WHERE f_spid = 1
SELECT t.f_textsize, f_textsize.a FROM t AS f_textsize WHERE f_textsize = 1
SELECT t.f_timeticks, f_timeticks.a FROM t AS f_timeticks WHERE f_timeticks = 1
SELECT t.f_total_errors, f_total_errors.a FROM t AS f_total_errors WHERE f_total_errors = 1
SELECT t.f_total_read, f_total_read.a FROM t AS f_total_read WHERE f_total_read = 1
SELECT t.f_total_write, f_total_write.a FROM t AS f_total_write WHERE f_total_write = 1
SELECT t.f_trancount, f_trancount.a FROM t AS f_trancount WHERE f_trancount = 1
SELECT t.f_version, f_version.a FROM t AS f_version WHERE f_version = 1
SELECT t.go, go.a FROM t AS go WHERE go = 1
SELECT t.guid, guid.a FROM t AS guid WHERE guid = 1
SELECT t.hash, hash.a FROM t AS hash WHERE hash = 1
SELECT t.hh, hh.a FROM t AS hh WHERE hh = 1
SELECT t.hint, hint.a FROM t AS hint WHERE hint = 1
SELECT t.hour, hour.a FROM t AS hour WHERE hour = 1
SELECT t.ignore_constraints, ignore_constraints.a FROM t AS ignore_constraints WHERE ignore_constraints = 1
SELECT t.ignore_triggers, ignore_triggers.a FROM t AS ignore_triggers WHERE ignore_triggers = 1
SELECT t.iif, iif.a FROM t AS iif WHERE iif = 1
SELECT t.image, image.a FROM t AS image WHERE image = 1
SELECT t.int, int.a FROM t AS int WHERE int = 1
SELECT t.integer, integer.a FROM t AS integer WHERE integer = 1
SELECT t.iso_week, iso_week.a FROM t AS iso_week WHERE iso_week = 1
SELECT t.isowk, isowk.a FROM t AS isowk WHERE isowk = 1
SELECT t.isoww, isoww.a FROM t AS isoww WHERE isoww = 1
SELECT t.keep, keep.a FROM t AS keep WHERE keep = 1
SELECT t.keepdefaults, keepdefaults.a FROM t AS keepdefaults WHERE keepdefaults = 1
SELECT t.keepfixed, keepfixed.a FROM t AS keepfixed WHERE keepfixed = 1
SELECT t.keepidentity, keepidentity.a FROM t AS keepidentity WHERE keepidentity = 1
SELECT t.load, load.a FROM t AS load WHERE load = 1
SELECT t.loop, loop.a FROM t AS loop WHERE loop = 1
SELECT t.m, m.a FROM t AS m WHERE m = 1
SELECT t.maxdop, maxdop.a FROM t AS maxdop WHERE maxdop = 1
SELECT t.maxrecursion, maxrecursion.a FROM t AS maxrecursion WHERE maxrecursion = 1
SELECT t.mcs, mcs.a FROM t AS mcs WHERE mcs = 1
SELECT t.mi, mi.a FROM t AS mi WHERE mi = 1
SELECT t.microsecond, microsecond.a FROM t AS microsecond WHERE microsecond = 1
SELECT t.millisecond, millisecond.a FROM t AS millisecond WHERE millisecond = 1
SELECT t.minute, minute.a FROM t AS minute WHERE minute = 1
SELECT t.mm, mm.a FROM t AS mm WHERE mm = 1
SELECT t.money, money.a FROM t AS money WHERE money = 1
SELECT t.month, month.a FROM t AS month WHERE month = 1
SELECT t.ms, ms.a FROM t AS ms WHERE ms = 1
SELECT t.n, n.a FROM t AS n WHERE n = 1
SELECT t.nanosecond, nanosecond.a FROM t AS nanosecond WHERE nanosecond = 1
SELECT t.nchar, nchar.a FROM t AS nchar WHERE nchar = 1
SELECT t.next, next.a FROM t AS next WHERE next = 1
SELECT t.noexpand, noexpand.a FROM t AS noexpand WHERE noexpand = 1
SELECT t.nolock, nolock.a FROM t AS nolock WHERE nolock = 1
SELECT t.nowait, nowait.a FROM t AS nowait WHERE nowait = 1
SELECT t.ns, ns.a FROM t AS ns WHERE ns = 1
SELECT t.ntext, ntext.a FROM t AS ntext WHERE ntext = 1
SELECT t.numeric, numeric.a FROM t AS numeric WHERE numeric = 1
SELECT t.nvarchar, nvarchar.a FROM t AS nvarchar WHERE nvarchar = 1
SELECT t.offset, offset.a FROM t AS offset WHERE offset = 1
SELECT t.only, only.a FROM t AS only WHERE only = 1
SELECT t.optimize, optimize.a FROM t AS optimize WHERE optimize = 1
SELECT t.paglock, paglock.a FROM t AS paglock WHERE paglock = 1
SELECT t.parametrization, parametrization.a FROM t AS parametrization WHERE parametrization = 1
SELECT t.parse, parse.a FROM t AS parse WHERE parse = 1
SELECT t.partition, partition.a FROM t AS partition WHERE partition = 1
SELECT t.path, path.a FROM t AS path WHERE path = 1
SELECT t.preceding, preceding.a FROM t AS preceding WHERE preceding = 1
SELECT t.precision, precision.a FROM t AS precision WHERE precision = 1
SELECT t.q, q.a FROM t AS q WHERE q = 1
SELECT t.qq, qq.a FROM t AS qq WHERE qq = 1
SELECT t.quarter, quarter.a FROM t AS quarter WHERE quarter = 1
SELECT t.range, range.a FROM t AS range WHERE range = 1
SELECT t.raw, raw.a FROM t AS raw WHERE raw = 1
SELECT t.readcommitted, readcommitted.a FROM t AS readcommitted WHERE readcommitted = 1
SELECT t.readcommittedlock, readcommittedlock.a FROM t AS readcommittedlock WHERE readcommittedlock = 1
SELECT t.readpast, readpast.a FROM t AS readpast WHERE readpast = 1
SELECT t.readuncommitted, readuncommitted.a FROM t AS readuncommitted WHERE readuncommitted = 1
SELECT t.real, real.a FROM t AS real WHERE real = 1
SELECT t.recompile, recompile.a FROM t AS recompile WHERE recompile = 1
SELECT t.remote, remote.a FROM t AS remote WHERE remote = 1
SELECT t.repeatableread, repeatableread.a FROM t AS repeatableread WHERE repeatableread = 1
SELECT t.robust, robust.a FROM t AS robust WHERE robust = 1
SELECT t.rollup, rollup.a FROM t AS rollup WHERE rollup = 1
SELECT t.root, root.a FROM t AS root WHERE root = 1
SELECT t.row, row.a FROM t AS row WHERE row = 1
SELECT t.rowlock, rowlock.a FROM t AS rowlock WHERE rowlock = 1
SELECT t.rows, rows.a FROM t AS rows WHERE rows = 1
SELECT t.rowversion, rowversion.a FROM t AS rowversion WHERE rowversion = 1
SELECT t.s, s.a FROM t AS s WHERE s = 1
SELECT t.second, second.a FROM t AS second WHERE second = 1
SELECT t.securityaudit, securityaudit.a FROM t AS securityaudit WHERE securityaudit = 1
SELECT t.serializable, serializable.a FROM t AS serializable WHERE serializable = 1
SELECT t.simple, simple.a FROM t AS simple WHERE simple = 1
SELECT t.smalldatetime, smalldatetime.a FROM t AS smalldatetime WHERE smalldatetime = 1
SELECT t.smallint, smallint.a FROM t AS smallint WHERE smallint = 1
SELECT t.smallmoney, smallmoney.a FROM t AS smallmoney WHERE smallmoney = 1
SELECT t.spatial_window_max_cells, spatial_window_max_cells.a FROM t AS spatial_window_max_cells WHERE spatial_window_max_cells = 1
SELECT t.sql_variant, sql_variant.a FROM t AS sql_variant WHERE sql_variant = 1
SELECT t.ss, ss.a FROM t AS ss WHERE ss = 1
SELECT t.t, t.a FROM t AS t WHERE t = 1
SELECT t.tablock, tablock.a FROM t AS tablock WHERE tablock = 1
SELECT t.tablockx, tablockx.a FROM t AS tablockx WHERE tablockx = 1
SELECT t.text, text.a FROM t AS text WHERE text = 1
SELECT t.ties, ties.a FROM t AS ties WHERE ties = 1
SELECT t.timestamp, timestamp.a FROM t AS timestamp WHERE timestamp = 1
SELECT t.tinyint, tinyint.a FROM t AS tinyint WHERE tinyint = 1
SELECT t.true, true.a FROM t AS true WHERE true = 1
SELECT t.try_parse, try_parse.a FROM t AS try_parse WHERE try_parse = 1
SELECT t.ts, ts.a FROM t AS ts WHERE ts = 1
SELECT t.type, type.a FROM t AS type WHERE type = 1
SELECT t.tz, tz.a FROM t AS tz WHERE tz = 1
SELECT t.tzoffset, tzoffset.a FROM t AS tzoffset WHERE tzoffset = 1
SELECT t.unbounded, unbounded.a FROM t AS unbounded WHERE unbounded = 1
SELECT t.uniqueidentifier, uniqueidentifier.a FROM t AS uniqueidentifier WHERE uniqueidentifier = 1
SELECT t.unknown, unknown.a FROM t AS unknown WHERE unknown = 1
SELECT t.updlock, updlock.a FROM t AS updlock WHERE updlock = 1
SELECT t.using, using.a FROM t AS using WHERE using = 1
SELECT t.varbinary, varbinary.a FROM t AS varbinary WHERE varbinary = 1
SELECT t.varchar, varchar.a FROM t AS varchar WHERE varchar = 1
SELECT t.views, views.a FROM t AS views WHERE views = 1
SELECT t.week, week.a FROM t AS week WHERE week = 1
SELECT t.weekday, weekday.a FROM t AS weekday WHERE weekday = 1
SELECT t.wk, wk.a FROM t AS wk WHERE wk = 1
SELECT t.ww, ww.a FROM t AS ww WHERE ww = 1
SELECT t.xlock, xlock.a FROM t AS xlock WHERE xlock = 1
SELECT t.xml, xml.a FROM t AS xml WHERE xml = 1
SELECT t.xmldata, xmldata.a FROM t AS xmldata WHERE xmldata = 1
SELECT t.xmlschema, xmlschema.a FROM t AS xmlschema WHERE xmlschema = 1
SELECT t.xsinil, xsinil.a FROM t AS xsinil WHERE xsinil = 1
SELECT t.y, y.a FROM t AS y WHERE y = 1
SELECT t.year, year.a FROM t AS year WHERE year = 1
SELECT t.yy, yy.a FROM t AS yy WHERE yy = 1
SELECT t.yyyy, yyyy.a FROM t AS yyyy WHERE yyyy = 1
SELECT t.avg, avg.a FROM t AS avg WHERE avg = 1
SELECT t.sum, sum.a FROM t AS sum WHERE sum = 1
SELECT t.count, count.a FROM t AS count WHERE count = 1
SELECT t.count_big, count_big.a FROM t AS count_big WHERE count_big = 1
SELECT t.checksum_agg, checksum_agg.a FROM t AS checksum_agg WHERE checksum_agg = 1
SELECT t.max, max.a FROM t AS max WHERE max = 1
SELECT t.min, min.a FROM t AS min WHERE min = 1
SELECT t.stdev, stdev.a FROM t AS stdev WHERE stdev = 1
SELECT t.stdevp, stdevp.a FROM t AS stdevp WHERE stdevp = 1
SELECT t.var, var.a FROM t AS var WHERE var = 1
SELECT t.varp, varp.a FROM t AS varp WHERE varp = 1
SELECT t.checksum, checksum.a FROM t AS checksum WHERE checksum = 1
SELECT t.binary_checksum, binary_checksum.a FROM t AS binary_checksum WHERE binary_checksum = 1
SELECT a FROM t WITH (INDEX (ix))
SELECT a FROM t WITH (INDEX (0, ix2))
SELECT a FROM t WITH (INDEX = (ix))
SELECT a FROM t WITH (FASTFIRSTROW)
SELECT a FROM t WITH (FORCESCAN)
SELECT a FROM t WITH (FORCESEEK)
SELECT a FROM t WITH (FORCESEEK (ix (a)))
SELECT a FROM t WITH (FORCESEEK (ix (a, b)))
SELECT a FROM t WITH (HOLDLOCK)
SELECT a FROM t WITH (NOWAIT)
SELECT a FROM t WITH (PAGLOCK)
SELECT a FROM t WITH (READCOMMITTED)
SELECT a FROM t WITH (READCOMMITTEDLOCK)
SELECT a FROM t WITH (READPAST)
SELECT a FROM t WITH (READUNCOMMITTED)
SELECT a FROM t WITH (REPEATABLEREAD)
SELECT a FROM t WITH (ROWLOCK)
SELECT a FROM t WITH (SERIALIZABLE)
SELECT a FROM t WITH (SPATIAL_WINDOW_MAX_CELLS = 8)
SELECT a FROM t WITH (TABLOCK)
SELECT a FROM t WITH (TABLOCKX)
SELECT a FROM t WITH (UPDLOCK)
SELECT a FROM t WITH (XLOCK)
SELECT a FROM t WITH (NOEXPAND)
SELECT a FROM t WITH (KEEPIDENTITY)
SELECT a FROM t WITH (KEEPDEFAULTS)
SELECT a FROM t WITH (IGNORE_CONSTRAINTS)
SELECT a FROM t WITH (IGNORE_TRIGGERS)
SELECT a FROM t OPTION (HASH GROUP)
SELECT a FROM t OPTION (ORDER GROUP)
SELECT a FROM t OPTION (CONCAT UNION)
SELECT a FROM t OPTION (HASH UNION)
SELECT a FROM t OPTION (MERGE UNION)
SELECT a FROM t OPTION (LOOP JOIN)
SELECT a FROM t OPTION (MERGE JOIN)
SELECT a FROM t OPTION (HASH JOIN)
SELECT a FROM t OPTION (FAST 10)
SELECT a FROM t OPTION (FORCE ORDER)
SELECT a FROM t OPTION (MAXDOP 1)
SELECT a FROM t OPTION (OPTIMIZE FOR UNKNOWN)
SELECT a FROM t OPTION (OPTIMIZE FOR (@a = 5))
SELECT a FROM t OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT a FROM t OPTION (PARAMETRIZATION SIMPLE)
SELECT a FROM t OPTION (PARAMETRIZATION FORCED)
SELECT a FROM t OPTION (ROBUST PLAN)
SELECT a FROM t OPTION (KEEP PLAN)
SELECT a FROM t OPTION (KEEPFIXED PLAN)
SELECT a FROM t OPTION (EXPAND VIEWS)
SELECT a FROM t OPTION (MAXRECURSION 100)
SELECT a FROM t OPTION (USE PLAN N'<xml/>')
SELECT a FROM t OPTION (TABLE HINT (t))
SELECT a FROM t OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT a FROM t OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT a FROM t FOR XML RAW
SELECT a FROM t FOR XML RAW ('row')
SELECT a FROM t FOR XML AUTO
SELECT a FROM t FOR XML EXPLICIT
SELECT a FROM t FOR XML PATH
SELECT a FROM t FOR XML PATH ('p')
SELECT a FROM t FOR XML AUTO, BINARY BASE64
SELECT a FROM t FOR XML RAW, TYPE
SELECT a FROM t FOR XML PATH, ROOT
SELECT a FROM t FOR XML PATH ('p'), ROOT ('r')
SELECT a FROM t FOR XML AUTO, XMLDATA
SELECT a FROM t FOR XML RAW, XMLSCHEMA
SELECT a FROM t FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT a FROM t FOR XML PATH, ELEMENTS
SELECT a FROM t FOR XML PATH, ELEMENTS XSINIL
SELECT a FROM t FOR XML PATH, ELEMENTS ABSENT
SELECT a FROM t FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT * FROM (SELECT 1 AS a)
SELECT * FROM t x
SELECT * FROM t AS x
SELECT * FROM a.b
SELECT * FROM a.b.c
SELECT * FROM a.b.c.d
SELECT * FROM a..c
SELECT * FROM ..c
SELECT * FROM ...d
SELECT * FROM a...d
SELECT * FROM .b.c.d
SELECT * FROM @tv
SELECT * FROM [my table] AS [x y]
SELECT * FROM "t" "x"
SELECT * FROM t WITH (NOLOCK, INDEX (ix))
SELECT * FROM t (NOLOCK INDEX (ix))
SELECT * FROM t AS x WITH (READPAST)
SELECT * FROM (SELECT 1 AS a) AS q
SELECT * FROM (SELECT 1 AS a, 2 AS b) q (c, d)
SELECT * FROM (SELECT a FROM u) q ('c')
SELECT * FROM (SELECT a FROM u FOR XML PATH) q
SELECT * FROM f()
SELECT * FROM dbo.f(1) x
SELECT * FROM f(a) AS x (c1, c2)
SELECT * FROM CONTAINSTABLE(t, c, 'w')
SELECT * FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k
SELECT * FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1)
SELECT * FROM OPENQUERY(srv, 'select 1')
SELECT * FROM OPENQUERY(srv, 'select 1') AS q
SELECT * FROM (t)
SELECT * FROM ((t CROSS JOIN u))
SELECT * FROM (t, u)
SELECT * FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a
SELECT * FROM t JOIN u ON t.a = u.a
SELECT * FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t INNER JOIN u ON t.a = u.a
SELECT * FROM t INNER JOIN u INNER JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t LEFT JOIN u ON t.a = u.a
SELECT * FROM t LEFT JOIN u LEFT JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t LEFT OUTER JOIN u ON t.a = u.a
SELECT * FROM t LEFT OUTER JOIN u LEFT OUTER JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t RIGHT JOIN u ON t.a = u.a
SELECT * FROM t RIGHT JOIN u RIGHT JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t RIGHT OUTER JOIN u ON t.a = u.a
SELECT * FROM t RIGHT OUTER JOIN u RIGHT OUTER JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t FULL JOIN u ON t.a = u.a
SELECT * FROM t FULL JOIN u FULL JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t FULL OUTER JOIN u ON t.a = u.a
SELECT * FROM t FULL OUTER JOIN u FULL OUTER JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t INNER LOOP JOIN u ON t.a = u.a
SELECT * FROM t INNER LOOP JOIN u INNER LOOP JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t INNER HASH JOIN u ON t.a = u.a
SELECT * FROM t INNER HASH JOIN u INNER HASH JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t INNER MERGE JOIN u ON t.a = u.a
SELECT * FROM t INNER MERGE JOIN u INNER MERGE JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t INNER REMOTE JOIN u ON t.a = u.a
SELECT * FROM t INNER REMOTE JOIN u INNER REMOTE JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t LEFT HASH JOIN u ON t.a = u.a
SELECT * FROM t LEFT HASH JOIN u LEFT HASH JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t RIGHT OUTER MERGE JOIN u ON t.a = u.a
SELECT * FROM t RIGHT OUTER MERGE JOIN u RIGHT OUTER MERGE JOIN v ON u.a = v.a ON t.a = u.a
SELECT * FROM t FULL REMOTE JOIN u ON t.a = u.a
SELECT * FROM t FULL REMOTE JOIN u FULL REMOTE JOIN v ON u.a = v.a ON t.a = u.a
SELECT a FROM t COMPUTE AVG(a)
SELECT a FROM t COMPUTE COUNT(a)
SELECT a FROM t COMPUTE MAX(a)
SELECT a FROM t COMPUTE MIN(a)
SELECT a FROM t COMPUTE STDEV(a)
SELECT a FROM t COMPUTE STDEVP(a)
SELECT a FROM t COMPUTE VAR(a)
SELECT a FROM t COMPUTE VARP(a)
SELECT a FROM t COMPUTE SUM(a)
SELECT a FROM t WHERE a = b
SELECT a FROM t GROUP BY a HAVING a = b
SELECT a FROM t WHERE a <> b
SELECT a FROM t GROUP BY a HAVING a <> b
SELECT a FROM t WHERE a != b
SELECT a FROM t GROUP BY a HAVING a != b
SELECT a FROM t WHERE a <= b
SELECT a FROM t GROUP BY a HAVING a <= b
SELECT a FROM t WHERE a !> b
SELECT a FROM t GROUP BY a HAVING a !> b
SELECT a FROM t WHERE a < b
SELECT a FROM t GROUP BY a HAVING a < b
SELECT a FROM t WHERE a >= b
SELECT a FROM t GROUP BY a HAVING a >= b
SELECT a FROM t WHERE a !< b
SELECT a FROM t GROUP BY a HAVING a !< b
SELECT a FROM t WHERE a > b
SELECT a FROM t GROUP BY a HAVING a > b
SELECT a FROM t WHERE a = ALL (SELECT b FROM u)
SELECT a FROM t GROUP BY a HAVING a = ALL (SELECT b FROM u)
SELECT a FROM t WHERE a <> SOME (SELECT b FROM u)
SELECT a FROM t GROUP BY a HAVING a <> SOME (SELECT b FROM u)
SELECT a FROM t WHERE a >= ANY (SELECT b FROM u)
SELECT a FROM t GROUP BY a HAVING a >= ANY (SELECT b FROM u)
SELECT a FROM t WHERE a = (SELECT MAX(b) FROM u)
SELECT a FROM t GROUP BY a HAVING a = (SELECT MAX(b) FROM u)
SELECT a FROM t WHERE a IS FALSE
SELECT a FROM t GROUP BY a HAVING a IS FALSE
SELECT a FROM t WHERE a IS NOT FALSE
SELECT a FROM t GROUP BY a HAVING a IS NOT FALSE
SELECT a FROM t WHERE a IS NOT TRUE
SELECT a FROM t GROUP BY a HAVING a IS NOT TRUE
SELECT a FROM t WHERE a IS UNKNOWN
SELECT a FROM t GROUP BY a HAVING a IS UNKNOWN
SELECT a FROM t WHERE a LIKE b
SELECT a FROM t GROUP BY a HAVING a LIKE b
SELECT a FROM t WHERE a NOT LIKE 'x' ESCAPE '\'
SELECT a FROM t GROUP BY a HAVING a NOT LIKE 'x' ESCAPE '\'
SELECT a FROM t WHERE a IN (SELECT b FROM u)
SELECT a FROM t GROUP BY a HAVING a IN (SELECT b FROM u)
SELECT a FROM t WHERE a NOT IN (1)
SELECT a FROM t GROUP BY a HAVING a NOT IN (1)
SELECT a FROM t WHERE NOT EXISTS (SELECT * FROM u)
SELECT a FROM t GROUP BY a HAVING NOT EXISTS (SELECT * FROM u)
SELECT a FROM t WHERE NOT NOT a = 1
SELECT a FROM t GROUP BY a HAVING NOT NOT a = 1
SELECT a FROM t WHERE NOT a LIKE 'x'
SELECT a FROM t GROUP BY a HAVING NOT a LIKE 'x'
SELECT a FROM t WHERE NOT a BETWEEN 1 AND 2
SELECT a FROM t GROUP BY a HAVING NOT a BETWEEN 1 AND 2
SELECT a FROM t WHERE CONTAINS(t.c, N'w')
SELECT a FROM t GROUP BY a HAVING CONTAINS(t.c, N'w')
SELECT a FROM t WHERE CONTAINS(*, 'w')
SELECT a FROM t GROUP BY a HAVING CONTAINS(*, 'w')
SELECT a FROM t WHERE FREETEXT(c, 'w')
SELECT a FROM t GROUP BY a HAVING FREETEXT(c, 'w')
SELECT a FROM t WHERE ((a = 1))
SELECT a FROM t GROUP BY a HAVING ((a = 1))
SELECT a FROM t WHERE a = 1 OR b = 2 OR c = 3
SELECT a FROM t GROUP BY a HAVING a = 1 OR b = 2 OR c = 3
SELECT a FROM t WHERE a = 1 AND b = 2 AND NOT c = 3
SELECT a FROM t GROUP BY a HAVING a = 1 AND b = 2 AND NOT c = 3
SELECT a FROM t WHERE (a = 1 OR b = 2) AND (c = 3 OR d = 4)
SELECT a FROM t GROUP BY a HAVING (a = 1 OR b = 2) AND (c = 3 OR d = 4)
SELECT FROM t
SELECT a FROM
SELECT 1
SELECT a, b, c
SELECT a INTO x
SELECT * INTO db.dbo.x FROM t
SELECT a INTO #t FROM t WHERE a = 1 GROUP BY a HAVING a > 1
SELECT TOP 1 PERCENT a FROM t
SELECT TOP (@n) WITH TIES a FROM t ORDER BY a
SELECT TOP 10 PERCENT WITH TIES a FROM t ORDER BY a
SELECT ALL TOP 5 a FROM t
SELECT a FROM t GROUP BY a, b, c
SELECT t.a COLLATE Latin1_General_CI_AS, COUNT(*) FROM t GROUP BY a
SELECT a FROM t GROUP BY ALL a WITH ROLLUP
SELECT a FROM t HAVING COUNT(*) > 1
SELECT a, b, c FROM t ORDER BY a ASC, b DESC, 3
SELECT a FROM t ORDER BY a OFFSET 1 ROW
SELECT a FROM t ORDER BY a OFFSET @o ROWS FETCH FIRST @n ROWS ONLY
SELECT a FROM t ORDER BY a OFFSET 0 ROWS FETCH NEXT 1 ROW ONLY
SELECT a FROM t ORDER BY a COMPUTE SUM(a), MAX(a) BY a, b
SELECT a FROM t COMPUTE AVG(a), MIN(a), STDEV(a), STDEVP(a), VAR(a), VARP(a)
SELECT a FROM t OPTION (FAST 1, FORCE ORDER);
SELECT a FROM t ORDER BY a COMPUTE SUM(a) BY a FOR XML AUTO OPTION (RECOMPILE);
WITH c AS (SELECT 1 AS a) SELECT a FROM c
WITH c (a, b) AS (SELECT 1, 2) SELECT a FROM c
WITH c AS (SELECT a FROM t UNION ALL SELECT a + 1 FROM c WHERE a < 5) SELECT a FROM c OPTION (MAXRECURSION 10)
SELECT a FROM t UNION SELECT a FROM u UNION ALL SELECT a FROM v
SELECT a FROM t EXCEPT SELECT a FROM u INTERSECT SELECT a FROM v
(SELECT a FROM t UNION SELECT b FROM u) EXCEPT SELECT c FROM v
((SELECT a FROM t))
SELECT a FROM t UNION (SELECT a FROM u UNION ALL SELECT b FROM v)
SELECT a FROM t WHERE a IN (SELECT b FROM u UNION SELECT c FROM v)
SELECT (SELECT b FROM u FOR XML PATH ('')) AS x FROM t
SELECT a FROM t WHERE EXISTS (SELECT b FROM u ORDER BY b OFFSET 0 ROWS FETCH NEXT 1 ROWS ONLY)
SELECT a AS 'x' FROM t
SELECT a 'x' FROM t
SELECT "x" = a FROM t
SELECT [x] = a FROM t
SELECT t.*  FROM t
SELECT dbo.t.* FROM t
SELECT db.dbo.t.* FROM t
SELECT srv.db.dbo.t.* FROM t
SELECT db..t.* FROM t
SELECT @tv.* FROM t
SELECT a AS [x y] FROM t
SELECT a AS "x" FROM t
SELECT *, a AS x FROM t JOIN t x (TABLOCK, INDEX (ix)) ON a = 1
SELECT DISTINCT t.*, SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM (SELECT 1 AS a) q (a) WHERE a LIKE 'x%' ESCAPE '!' ORDER BY a OFFSET 10 ROWS
SELECT ALL a, PARSE('1' AS int USING 'en-US') FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a NOT IN (SELECT b FROM u) COMPUTE SUM(a) BY a
SELECT TOP 10 a AS x, N'x' FROM t x WHERE NOT (a = 1) GROUP BY a FOR XML PATH, TYPE
SELECT TOP (5) PERCENT a x, +a FROM ...d RIGHT JOIN t WITH (NOLOCK) ON a IS NOT UNKNOWN GROUP BY a OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT TOP 3 WITH TIES x = a + 1, MAX(DISTINCT (a)) FROM t (NOLOCK INDEX (ix)) WHERE a != b ORDER BY 1 FOR BROWSE
SELECT DISTINCT TOP 1 'X' = b, {d '2024-01-31'} FROM dbo.f(1) x WHERE a !< b GROUP BY ALL a, b ORDER BY 1 FOR XML AUTO
SELECT t.c COLLATE Latin1_General_CI_AS, int::Parse('1') FROM (t) WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML PATH ('p')
SELECT DISTINCT COUNT(*), d.s.t.c FROM db..t INNER LOOP JOIN db..t ON a LIKE b GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ROOT
SELECT ALL COUNT_BIG(DISTINCT a), t.* FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE NOT NOT a = 1 GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT TOP 10 SUM(ALL b), CONVERT(varchar(10), d, 120) FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT TOP (5) PERCENT CAST(a AS nvarchar(max)), {fn UCASE(a)} FROM a.b.c WHERE a = 1 GROUP BY a WITH CUBE OPTION (HASH GROUP)
SELECT TOP 3 WITH TIES CONVERT(varchar(10), d, 120), NULL FROM @tv LEFT HASH JOIN srv.db.dbo.t AS t ON a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (HASH UNION)
SELECT DISTINCT TOP 1 ROW_NUMBER() OVER (ORDER BY a), a * b / c % d FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MERGE JOIN)
SELECT SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW), db.dbo.f(a, b) FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (FORCE ORDER)
SELECT DISTINCT CASE WHEN a > 0 THEN 1 ELSE 0 END, PARSE(a AS date) FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE a IS NOT UNKNOWN OPTION (OPTIMIZE FOR (@a = 5))
SELECT ALL IIF(a > b, a, b), :p FROM (SELECT a, b FROM u) AS q INNER JOIN dbo.t ON a != b OPTION (PARAMETRIZATION FORCED)
SELECT TOP 10 DATEADD(dd, 1, d), a..d.e FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a !< b OPTION (KEEP PLAN)
SELECT TOP (5) PERCENT @@version, [bracket]]ed] FROM (SELECT 1 AS a) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a OPTION (MAXRECURSION 100)
SELECT TOP 3 WITH TIES N'text', SUM(ALL b) FROM ..c WHERE a LIKE b GROUP BY a ORDER BY 1 OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT DISTINCT TOP 1 0x1F, -a & ~b | c ^ d FROM t WITH (NOLOCK, INDEX (ix)) RIGHT OUTER JOIN t ON NOT NOT a = 1 GROUP BY a ORDER BY a
SELECT -a & ~b | c ^ d, 1.5 FROM f() WHERE FREETEXT(c, 'w') GROUP BY ALL a, b ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT DISTINCT (SELECT MAX(b) FROM u), USER FROM OPENQUERY(srv, 'select 1') AS q WHERE a = 1 FOR BROWSE
SELECT ALL {fn UCASE(a)}, NULLIF(a, 0) FROM srv.db.dbo.t AS t WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (RECOMPILE)
SELECT TOP 10 geometry::Point(1, 2, 0), IIF() FROM CONTAINSTABLE(t, *, 'w') AS k INNER HASH JOIN t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a ON a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT TOP (5) PERCENT PARSE('1' AS int USING 'en-US'), {fn CONCAT(a, b)} FROM t, u WHERE NOT (a = 1) GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW
SELECT TOP 3 WITH TIES TRY_PARSE(a AS datetime), ..c.d.e FROM a.b WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE ORDER BY 1 FOR XML EXPLICIT
SELECT DISTINCT TOP 1 x.STAsText(), t.[select] FROM .b.c.d WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT ? , COUNT(*) FROM (SELECT 1 AS a) AS q RIGHT OUTER MERGE JOIN (t, u) ON a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT DISTINCT :p, N'text' FROM CONTAINSTABLE(t, c, 'w') WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT ALL @p, @p FROM (t, u) WHERE a LIKE b ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT TOP 10 1, SYSTEM_USER FROM t x (TABLOCK, INDEX (ix)) WHERE NOT NOT a = 1 OPTION (ORDER GROUP)
SELECT TOP (5) PERCENT 1.5, RIGHT(a, 2) FROM t INNER JOIN u ON t.a = u.a LEFT JOIN ((t CROSS JOIN u)) ON FREETEXT(c, 'w') OPTION (MERGE UNION)
SELECT TOP 3 WITH TIES 2.5E-3, CAST(a AS decimal(10, 2)) FROM @tv AS t WHERE a = 1 GROUP BY a ORDER BY 1 OPTION (HASH JOIN)
SELECT DISTINCT TOP 1 NULL, {CALL p} FROM a..c WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a OPTION (MAXDOP 1)
SELECT 'it''s', a.b.c.d.e FROM "t" "x" WHERE a NOT IN (SELECT b FROM u) GROUP BY a OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT DISTINCT N'x', t.IDENTITYCOL FROM (SELECT a FROM u FOR XML PATH) q FULL JOIN (t) ON NOT (a = 1) GROUP BY ALL a, b OPTION (RECOMPILE)
SELECT ALL 0xFF, 'X' = b FROM OPENQUERY(srv, 'select 1') WHERE a IS NOT UNKNOWN GROUP BY ALL a, b OPTION (KEEPFIXED PLAN)
SELECT TOP 10 CURRENT_TIMESTAMP, DATEADD(dd, 1, d) FROM dbo.t WHERE a != b GROUP BY ALL a, b OPTION (USE PLAN N'<xml/>')
SELECT TOP (5) PERCENT CURRENT_USER, ?  FROM OPENQUERY(srv, 'select 1') q WHERE a !< b GROUP BY a WITH CUBE OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT TOP 3 WITH TIES SESSION_USER, CURRENT_USER FROM t CROSS JOIN u INNER MERGE JOIN OPENQUERY(srv, 'select 1') AS q ON a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE ORDER BY a DESC, b ASC
SELECT DISTINCT TOP 1 SYSTEM_USER, (SELECT 1) FROM t AS x WHERE a LIKE b GROUP BY a WITH CUBE ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT IDENTITYCOL, CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM a...d WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT DISTINCT USER, {GUID '00000000-0000-0000-0000-000000000000'} FROM t AS x WITH (READPAST) WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT ALL a + b - c & d, (a).LEFT(2) FROM f(a) AS x (c1, c2) FULL REMOTE JOIN OPENQUERY(srv, 'select 1') ON a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1;
SELECT TOP 10 a * b / c % d, (a).ALL(1) FROM ((t CROSS JOIN u)) WHERE a LIKE 'x%' ESCAPE '!' ORDER BY 1 FOR XML RAW ('row')
SELECT TOP (5) PERCENT -a, a x FROM t WITH (NOLOCK) WHERE a NOT IN (SELECT b FROM u) ORDER BY 1 FOR XML PATH
SELECT TOP 3 WITH TIES +a, CASE WHEN a > 0 THEN 1 ELSE 0 END FROM f(1, 2) AS g WHERE NOT (a = 1) ORDER BY 1 FOR XML RAW, TYPE
SELECT DISTINCT TOP 1 ~a, TRY_PARSE(a AS datetime) FROM (t JOIN u ON t.a = u.a) LEFT OUTER JOIN FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) ON a IS NOT UNKNOWN GROUP BY a ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT (a), 0xFF FROM a.b.c.d WHERE a != b GROUP BY a ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT DISTINCT (SELECT 1), ~a FROM [my table] AS [x y] WHERE a !< b GROUP BY a ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT ALL LEFT(a, 2), CASE a WHEN 1 THEN 'one' END FROM (SELECT a FROM u) q ('c') WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b OPTION (CONCAT UNION)
SELECT TOP 10 RIGHT(a, 2), {t '10:00:00'} FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) FULL OUTER JOIN CONTAINSTABLE(dbo.t, *, N'w', 10) k ON a LIKE b GROUP BY ALL a, b OPTION (LOOP JOIN)
SELECT TOP (5) PERCENT COALESCE(a, b, 0), (a).ToString() FROM t WHERE NOT NOT a = 1 GROUP BY ALL a, b OPTION (FAST 10)
SELECT TOP 3 WITH TIES NULLIF(a, 0), ALL(1) FROM (SELECT 1 AS a) q (a) WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY 1 OPTION (OPTIMIZE FOR UNKNOWN)
SELECT DISTINCT TOP 1 dbo.f(), a FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a = 1 GROUP BY a WITH CUBE OPTION (PARAMETRIZATION SIMPLE)
SELECT db.dbo.f(a, b), ROW_NUMBER() OVER (ORDER BY a) FROM t x INNER REMOTE JOIN CONTAINSTABLE(t, c, 'w') ON a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE OPTION (ROBUST PLAN)
SELECT DISTINCT COUNT(ALL a), geometry::Point(1, 2, 0) FROM ...d WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (EXPAND VIEWS)
SELECT ALL MAX(DISTINCT (a)), 'it''s' FROM t (NOLOCK INDEX (ix)) WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (TABLE HINT (t))
SELECT TOP 10 CASE a WHEN 1 THEN 'one' END, -a FROM dbo.f(1) x WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT TOP (5) PERCENT CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END, COUNT(ALL a) FROM (t) JOIN f(a) AS x (c1, c2) ON a != b ORDER BY a OFFSET 10 ROWS
SELECT TOP 3 WITH TIES CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END, TRY_PARSE('1' AS money USING 'de-DE') FROM db..t WHERE a !< b ORDER BY 1 COMPUTE SUM(a) BY a
SELECT DISTINCT TOP 1 CAST(a AS int), @p FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a = (SELECT MAX(b) FROM u) FOR XML PATH, TYPE
SELECT CAST(a AS decimal(10, 2)), s.t.c FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a LIKE b GROUP BY a OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT DISTINCT CONVERT(int, a), * FROM a.b.c RIGHT JOIN dbo.f(1) x ON NOT NOT a = 1 ORDER BY 1 FOR BROWSE
SELECT ALL IIF(), CAST(a AS nvarchar(max)) FROM @tv WHERE FREETEXT(c, 'w') GROUP BY a ORDER BY 1 FOR XML AUTO
SELECT TOP 10 IIF(a = 1, 'y', 'n'), (SELECT MAX(b) FROM u) FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML PATH ('p')
SELECT TOP (5) PERCENT PARSE(a AS date), 2.5E-3 FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ROOT
SELECT TOP 3 WITH TIES TRY_PARSE('1' AS money USING 'de-DE'), a + b - c & d FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a INNER LOOP JOIN f() ON a NOT IN (SELECT b FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT DISTINCT TOP 1 {d '2024-01-31'}, dbo.f() FROM (SELECT a, b FROM u) AS q WHERE NOT (a = 1) GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT {t '10:00:00'}, IIF(a = 1, 'y', 'n') FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (HASH GROUP)
SELECT DISTINCT {ts '2024-01-31 10:00:00'}, ? FROM (SELECT 1 AS a) WHERE a != b GROUP BY a WITH CUBE OPTION (HASH UNION)
SELECT ALL {GUID '00000000-0000-0000-0000-000000000000'}, ...d.e FROM ..c LEFT HASH JOIN (SELECT a FROM u FOR XML PATH) q ON a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MERGE JOIN)
SELECT TOP 10 {?= CALL f(1)}, "quoted name" FROM t WITH (NOLOCK, INDEX (ix)) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (FORCE ORDER)
SELECT TOP (5) PERCENT {CALL p}, COUNT_BIG(DISTINCT a) FROM f() WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@a = 5))
SELECT TOP 3 WITH TIES {CALL dbo.f(a)}, 0x1F FROM OPENQUERY(srv, 'select 1') AS q WHERE NOT NOT a = 1 ORDER BY 1 OPTION (PARAMETRIZATION FORCED)
SELECT DISTINCT TOP 1 {fn CONCAT(a, b)}, 1 FROM srv.db.dbo.t AS t INNER JOIN (SELECT a FROM u) q ('c') ON FREETEXT(c, 'w') OPTION (KEEP PLAN)
SELECT ?, IDENTITYCOL FROM CONTAINSTABLE(t, *, 'w') AS k WHERE a = 1 OPTION (MAXRECURSION 100)
SELECT DISTINCT :p, COALESCE(a, b, 0) FROM t, u WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT ALL @p, CONVERT(int, a) FROM a.b WHERE a NOT IN (SELECT b FROM u) GROUP BY a ORDER BY a
SELECT TOP 10 int::Parse('1'), {CALL dbo.f(a)} FROM .b.c.d RIGHT OUTER JOIN (SELECT 1 AS a, 2 AS b) q (c, d) ON NOT (a = 1) GROUP BY a ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT TOP (5) PERCENT (a).ToString(), .b.c.d.e FROM (SELECT 1 AS a) AS q WHERE a IS NOT UNKNOWN FOR BROWSE
SELECT TOP 3 WITH TIES @g.STArea(), ROWGUIDCOL FROM CONTAINSTABLE(t, c, 'w') WHERE a != b GROUP BY ALL a, b ORDER BY 1 OPTION (RECOMPILE)
SELECT DISTINCT TOP 1 (a).LEFT(2), t.c COLLATE Latin1_General_CI_AS FROM (t, u) WHERE a !< b GROUP BY ALL a, b OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT N'a' COLLATE Latin1_General_BIN, @@version FROM t x (TABLOCK, INDEX (ix)) INNER HASH JOIN (SELECT 1 AS a) AS q ON a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW
SELECT DISTINCT a.b.c.d.e, :p FROM t INNER JOIN u ON t.a = u.a WHERE a LIKE b GROUP BY a WITH CUBE ORDER BY 1 FOR XML EXPLICIT
SELECT ALL .b.c.d.e, SESSION_USER FROM @tv AS t WHERE NOT NOT a = 1 GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT TOP 10 ..c.d.e, LEFT(a, 2) FROM a..c WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT TOP (5) PERCENT ...d.e, CAST(a AS int) FROM "t" "x" RIGHT OUTER MERGE JOIN t AS x WITH (READPAST) ON a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT TOP 3 WITH TIES a..d.e, {?= CALL f(1)} FROM (SELECT a FROM u FOR XML PATH) q WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT DISTINCT TOP 1 s.t.c, N'a' COLLATE Latin1_General_BIN FROM OPENQUERY(srv, 'select 1') WHERE a NOT IN (SELECT b FROM u) OPTION (ORDER GROUP)
SELECT d.s.t.c, (a).DISTINCT(2) FROM dbo.t WHERE NOT (a = 1) OPTION (MERGE UNION)
SELECT DISTINCT ALL(1), x = a + 1 FROM OPENQUERY(srv, 'select 1') q LEFT JOIN t (NOLOCK INDEX (ix)) ON a IS NOT UNKNOWN OPTION (HASH JOIN)
SELECT ALL DISTINCT(2), IIF(a > b, a, b) FROM t CROSS JOIN u WHERE a != b GROUP BY a OPTION (MAXDOP 1)
SELECT TOP 10 (a).ALL(1), x.STAsText() FROM t AS x WHERE a !< b GROUP BY a OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT TOP (5) PERCENT (a).DISTINCT(2), CURRENT_TIMESTAMP FROM a...d WHERE a = (SELECT MAX(b) FROM u) GROUP BY a OPTION (RECOMPILE)
SELECT TOP 3 WITH TIES t.IDENTITYCOL, (a) FROM t AS x WITH (READPAST) FULL JOIN t WITH (NOLOCK, INDEX (ix)) ON a LIKE b GROUP BY ALL a, b ORDER BY 1 OPTION (KEEPFIXED PLAN)
SELECT DISTINCT TOP 1 ROWGUIDCOL, CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM f(a) AS x (c1, c2) WHERE NOT NOT a = 1 GROUP BY ALL a, b OPTION (USE PLAN N'<xml/>')
SELECT t.[select], {ts '2024-01-31 10:00:00'} FROM ((t CROSS JOIN u)) WHERE FREETEXT(c, 'w') GROUP BY ALL a, b OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT DISTINCT "quoted name", @g.STArea() FROM t WITH (NOLOCK) WHERE a = 1 GROUP BY a WITH CUBE ORDER BY a DESC, b ASC
SELECT ALL [bracket]]ed], DISTINCT(2) FROM f(1, 2) AS g INNER MERGE JOIN "t" "x" ON a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT TOP 10 *, a AS x FROM (t JOIN u ON t.a = u.a) WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT TOP (5) PERCENT t.*, SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM a.b.c.d WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT TOP 3 WITH TIES a, PARSE('1' AS int USING 'en-US') FROM [my table] AS [x y] WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1;
SELECT DISTINCT TOP 1 a AS x, N'x' FROM (SELECT a FROM u) q ('c') FULL REMOTE JOIN [my table] AS [x y] ON a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW ('row')
SELECT a x, +a FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE a !< b ORDER BY 1 FOR XML PATH
SELECT DISTINCT x = a + 1, MAX(DISTINCT (a)) FROM t WHERE a = (SELECT MAX(b) FROM u) ORDER BY 1 FOR XML RAW, TYPE
SELECT ALL 'X' = b, {d '2024-01-31'} FROM (SELECT 1 AS a) q (a) WHERE a LIKE b ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT TOP 10 t.c COLLATE Latin1_General_CI_AS, int::Parse('1') FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a LEFT OUTER JOIN @tv ON NOT NOT a = 1 GROUP BY a ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT TOP (5) PERCENT COUNT(*), d.s.t.c FROM t x WHERE FREETEXT(c, 'w') GROUP BY a ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT TOP 3 WITH TIES COUNT_BIG(DISTINCT a), t.* FROM ...d WHERE a = 1 GROUP BY a ORDER BY 1 OPTION (CONCAT UNION)
SELECT DISTINCT TOP 1 SUM(ALL b), CONVERT(varchar(10), d, 120) FROM t (NOLOCK INDEX (ix)) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (LOOP JOIN)
SELECT CAST(a AS nvarchar(max)), {fn UCASE(a)} FROM dbo.f(1) x FULL OUTER JOIN .b.c.d ON a NOT IN (SELECT b FROM u) GROUP BY ALL a, b OPTION (FAST 10)
SELECT DISTINCT CONVERT(varchar(10), d, 120), NULL FROM (t) WHERE NOT (a = 1) GROUP BY ALL a, b OPTION (OPTIMIZE FOR UNKNOWN)
SELECT ALL ROW_NUMBER() OVER (ORDER BY a), a * b / c % d FROM db..t WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (PARAMETRIZATION SIMPLE)
SELECT TOP 10 SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW), db.dbo.f(a, b) FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a != b GROUP BY a WITH CUBE OPTION (ROBUST PLAN)
SELECT TOP (5) PERCENT CASE WHEN a > 0 THEN 1 ELSE 0 END, PARSE(a AS date) FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a INNER REMOTE JOIN a...d ON a !< b GROUP BY a WITH CUBE OPTION (EXPAND VIEWS)
SELECT TOP 3 WITH TIES IIF(a > b, a, b), :p FROM a.b.c WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (TABLE HINT (t))
SELECT DISTINCT TOP 1 DATEADD(dd, 1, d), a..d.e FROM @tv WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT @@version, [bracket]]ed] FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a OFFSET 10 ROWS
SELECT DISTINCT N'text', SUM(ALL b) FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k JOIN ...d ON FREETEXT(c, 'w') COMPUTE SUM(a) BY a
SELECT ALL 0x1F, -a & ~b | c ^ d FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE a = 1 FOR XML PATH, TYPE
SELECT TOP 10 -a & ~b | c ^ d, 1.5 FROM (SELECT a, b FROM u) AS q WHERE a LIKE 'x%' ESCAPE '!' OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT TOP (5) PERCENT (SELECT MAX(b) FROM u), USER FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a NOT IN (SELECT b FROM u) ORDER BY 1 FOR BROWSE
SELECT TOP 3 WITH TIES {fn UCASE(a)}, NULLIF(a, 0) FROM (SELECT 1 AS a) RIGHT JOIN ..c ON NOT (a = 1) GROUP BY a ORDER BY 1 FOR XML AUTO
SELECT DISTINCT TOP 1 geometry::Point(1, 2, 0), IIF() FROM ..c WHERE a IS NOT UNKNOWN GROUP BY a ORDER BY 1 FOR XML PATH ('p')
SELECT PARSE('1' AS int USING 'en-US'), {fn CONCAT(a, b)} FROM t WITH (NOLOCK, INDEX (ix)) WHERE a != b GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ROOT
SELECT DISTINCT TRY_PARSE(a AS datetime), ..c.d.e FROM f() WHERE a !< b GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT ALL x.STAsText(), t.[select] FROM OPENQUERY(srv, 'select 1') AS q INNER LOOP JOIN a..c ON a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT TOP 10 ? , COUNT(*) FROM srv.db.dbo.t AS t WHERE a LIKE b GROUP BY a WITH CUBE OPTION (HASH GROUP)
SELECT TOP (5) PERCENT :p, N'text' FROM CONTAINSTABLE(t, *, 'w') AS k WHERE NOT NOT a = 1 GROUP BY a WITH CUBE OPTION (HASH UNION)
SELECT TOP 3 WITH TIES @p, @p FROM t, u WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY 1 OPTION (MERGE JOIN)
SELECT DISTINCT TOP 1 1, SYSTEM_USER FROM a.b LEFT HASH JOIN a.b.c.d ON a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (FORCE ORDER)
SELECT 1.5, RIGHT(a, 2) FROM .b.c.d WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@a = 5))
SELECT DISTINCT 2.5E-3, CAST(a AS decimal(10, 2)) FROM (SELECT 1 AS a) AS q WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (PARAMETRIZATION FORCED)
SELECT ALL NULL, {CALL p} FROM CONTAINSTABLE(t, c, 'w') WHERE NOT (a = 1) OPTION (KEEP PLAN)
SELECT TOP 10 'it''s', a.b.c.d.e FROM (t, u) INNER JOIN a.b.c ON a IS NOT UNKNOWN OPTION (MAXRECURSION 100)
SELECT TOP (5) PERCENT N'x', t.IDENTITYCOL FROM t x (TABLOCK, INDEX (ix)) WHERE a != b OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT TOP 3 WITH TIES 0xFF, 'X' = b FROM t INNER JOIN u ON t.a = u.a WHERE a !< b GROUP BY a ORDER BY a
SELECT DISTINCT TOP 1 CURRENT_TIMESTAMP, DATEADD(dd, 1, d) FROM @tv AS t WHERE a = (SELECT MAX(b) FROM u) GROUP BY a ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT CURRENT_USER, ?  FROM a..c RIGHT OUTER JOIN a.b ON a LIKE b FOR BROWSE
SELECT DISTINCT SESSION_USER, CURRENT_USER FROM "t" "x" WHERE NOT NOT a = 1 GROUP BY ALL a, b OPTION (RECOMPILE)
SELECT ALL SYSTEM_USER, (SELECT 1) FROM (SELECT a FROM u FOR XML PATH) q WHERE FREETEXT(c, 'w') GROUP BY ALL a, b OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT TOP 10 IDENTITYCOL, CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM OPENQUERY(srv, 'select 1') WHERE a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML RAW
SELECT TOP (5) PERCENT USER, {GUID '00000000-0000-0000-0000-000000000000'} FROM dbo.t INNER HASH JOIN t AS x ON a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE ORDER BY 1 FOR XML EXPLICIT
SELECT TOP 3 WITH TIES a + b - c & d, (a).LEFT(2) FROM OPENQUERY(srv, 'select 1') q WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT DISTINCT TOP 1 a * b / c % d, (a).ALL(1) FROM t CROSS JOIN u WHERE NOT (a = 1) GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT -a, a x FROM t AS x WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT DISTINCT +a, CASE WHEN a > 0 THEN 1 ELSE 0 END FROM a...d RIGHT OUTER MERGE JOIN t x ON a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT ALL ~a, TRY_PARSE(a AS datetime) FROM t AS x WITH (READPAST) WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (ORDER GROUP)
SELECT TOP 10 (a), 0xFF FROM f(a) AS x (c1, c2) WHERE a = (SELECT MAX(b) FROM u) OPTION (MERGE UNION)
SELECT TOP (5) PERCENT (SELECT 1), ~a FROM ((t CROSS JOIN u)) WHERE a LIKE b OPTION (HASH JOIN)
SELECT TOP 3 WITH TIES LEFT(a, 2), CASE a WHEN 1 THEN 'one' END FROM t WITH (NOLOCK) LEFT JOIN (SELECT 1 AS a) ON NOT NOT a = 1 ORDER BY 1 OPTION (MAXDOP 1)
SELECT DISTINCT TOP 1 RIGHT(a, 2), {t '10:00:00'} FROM f(1, 2) AS g WHERE FREETEXT(c, 'w') GROUP BY a OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT COALESCE(a, b, 0), (a).ToString() FROM (t JOIN u ON t.a = u.a) WHERE a = 1 GROUP BY a OPTION (RECOMPILE)
SELECT DISTINCT NULLIF(a, 0), ALL(1) FROM a.b.c.d WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a OPTION (KEEPFIXED PLAN)
SELECT ALL dbo.f(), a FROM [my table] AS [x y] FULL JOIN @tv AS t ON a NOT IN (SELECT b FROM u) GROUP BY ALL a, b OPTION (USE PLAN N'<xml/>')
SELECT TOP 10 db.dbo.f(a, b), ROW_NUMBER() OVER (ORDER BY a) FROM (SELECT a FROM u) q ('c') WHERE NOT (a = 1) GROUP BY ALL a, b OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT TOP (5) PERCENT COUNT(ALL a), geometry::Point(1, 2, 0) FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY a DESC, b ASC
SELECT TOP 3 WITH TIES MAX(DISTINCT (a)), 'it''s' FROM t WHERE a != b GROUP BY a WITH CUBE ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT DISTINCT TOP 1 CASE a WHEN 1 THEN 'one' END, -a FROM (SELECT 1 AS a) q (a) INNER MERGE JOIN (t JOIN u ON t.a = u.a) ON a !< b GROUP BY a WITH CUBE FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END, COUNT(ALL a) FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT DISTINCT CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END, TRY_PARSE('1' AS money USING 'de-DE') FROM t x WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1;
SELECT ALL CAST(a AS int), @p FROM ...d WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW ('row')
SELECT TOP 10 CAST(a AS decimal(10, 2)), s.t.c FROM t (NOLOCK INDEX (ix)) FULL REMOTE JOIN t JOIN u JOIN v ON u.a = v.a ON t.a = u.a ON FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH
SELECT TOP (5) PERCENT CONVERT(int, a), * FROM dbo.f(1) x WHERE a = 1 ORDER BY 1 FOR XML RAW, TYPE
SELECT TOP 3 WITH TIES IIF(), CAST(a AS nvarchar(max)) FROM (t) WHERE a LIKE 'x%' ESCAPE '!' ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT DISTINCT TOP 1 IIF(a = 1, 'y', 'n'), (SELECT MAX(b) FROM u) FROM db..t WHERE a NOT IN (SELECT b FROM u) ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT PARSE(a AS date), 2.5E-3 FROM FREETEXTTABLE(t, c, 'w', 5) k LEFT OUTER JOIN t, u ON NOT (a = 1) GROUP BY a ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT DISTINCT TRY_PARSE('1' AS money USING 'de-DE'), a + b - c & d FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a IS NOT UNKNOWN GROUP BY a OPTION (CONCAT UNION)
SELECT ALL {d '2024-01-31'}, dbo.f() FROM a.b.c WHERE a != b GROUP BY a OPTION (LOOP JOIN)
SELECT TOP 10 {t '10:00:00'}, IIF(a = 1, 'y', 'n') FROM @tv WHERE a !< b GROUP BY ALL a, b OPTION (FAST 10)
SELECT TOP (5) PERCENT {ts '2024-01-31 10:00:00'}, ? FROM (SELECT 1 AS a, 2 AS b) q (c, d) FULL OUTER JOIN t CROSS JOIN u ON a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b OPTION (OPTIMIZE FOR UNKNOWN)
SELECT TOP 3 WITH TIES {GUID '00000000-0000-0000-0000-000000000000'}, ...d.e FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE a LIKE b GROUP BY ALL a, b ORDER BY 1 OPTION (PARAMETRIZATION SIMPLE)
SELECT DISTINCT TOP 1 {?= CALL f(1)}, "quoted name" FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE NOT NOT a = 1 GROUP BY a WITH CUBE OPTION (ROBUST PLAN)
SELECT {CALL p}, COUNT_BIG(DISTINCT a) FROM (SELECT a, b FROM u) AS q WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE OPTION (EXPAND VIEWS)
SELECT DISTINCT {CALL dbo.f(a)}, 0x1F FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a INNER REMOTE JOIN t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a ON a = 1 GROUP BY a WITH CUBE OPTION (TABLE HINT (t))
SELECT ALL {fn CONCAT(a, b)}, 1 FROM (SELECT 1 AS a) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1
SELECT TOP 10 ?, IDENTITYCOL FROM ..c WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a OFFSET 10 ROWS
SELECT TOP (5) PERCENT :p, COALESCE(a, b, 0) FROM t WITH (NOLOCK, INDEX (ix)) WHERE NOT (a = 1) COMPUTE SUM(a) BY a
SELECT TOP 3 WITH TIES @p, CONVERT(int, a) FROM f() JOIN t LEFT OUTER LOOP JOIN u ON t.a = u.a ON a IS NOT UNKNOWN ORDER BY 1 FOR XML PATH, TYPE
SELECT DISTINCT TOP 1 int::Parse('1'), {CALL dbo.f(a)} FROM OPENQUERY(srv, 'select 1') AS q WHERE a != b OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT (a).ToString(), .b.c.d.e FROM srv.db.dbo.t AS t WHERE a !< b ORDER BY 1 FOR BROWSE
SELECT DISTINCT @g.STArea(), ROWGUIDCOL FROM CONTAINSTABLE(t, *, 'w') AS k WHERE a = (SELECT MAX(b) FROM u) GROUP BY a ORDER BY 1 FOR XML AUTO
SELECT ALL (a).LEFT(2), t.c COLLATE Latin1_General_CI_AS FROM t, u RIGHT JOIN t INNER JOIN u ON t.a = u.a ON a LIKE b GROUP BY a ORDER BY 1 FOR XML PATH ('p')
SELECT TOP 10 N'a' COLLATE Latin1_General_BIN, @@version FROM a.b WHERE NOT NOT a = 1 GROUP BY a ORDER BY 1 FOR XML PATH, ROOT
SELECT TOP (5) PERCENT a.b.c.d.e, :p FROM .b.c.d WHERE FREETEXT(c, 'w') GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT TOP 3 WITH TIES .b.c.d.e, SESSION_USER FROM (SELECT 1 AS a) AS q WHERE a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT DISTINCT TOP 1 ..c.d.e, LEFT(a, 2) FROM CONTAINSTABLE(t, c, 'w') INNER LOOP JOIN f(1, 2) AS g ON a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (HASH GROUP)
SELECT ...d.e, CAST(a AS int) FROM (t, u) WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE OPTION (HASH UNION)
SELECT DISTINCT a..d.e, {?= CALL f(1)} FROM t x (TABLOCK, INDEX (ix)) WHERE NOT (a = 1) GROUP BY a WITH CUBE OPTION (MERGE JOIN)
SELECT ALL s.t.c, N'a' COLLATE Latin1_General_BIN FROM t INNER JOIN u ON t.a = u.a WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (FORCE ORDER)
SELECT TOP 10 d.s.t.c, (a).DISTINCT(2) FROM @tv AS t LEFT HASH JOIN FREETEXTTABLE(t, c, 'w', 5) k ON a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@a = 5))
SELECT TOP (5) PERCENT ALL(1), x = a + 1 FROM a..c WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (PARAMETRIZATION FORCED)
SELECT TOP 3 WITH TIES DISTINCT(2), IIF(a > b, a, b) FROM "t" "x" WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (KEEP PLAN)
SELECT DISTINCT TOP 1 (a).ALL(1), x.STAsText() FROM (SELECT a FROM u FOR XML PATH) q WHERE a LIKE b OPTION (MAXRECURSION 100)
SELECT (a).DISTINCT(2), CURRENT_TIMESTAMP FROM OPENQUERY(srv, 'select 1') INNER JOIN CONTAINSTABLE(t, *, 'w') AS k ON NOT NOT a = 1 OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT DISTINCT t.IDENTITYCOL, (a) FROM dbo.t WHERE FREETEXT(c, 'w') ORDER BY a
SELECT ALL ROWGUIDCOL, CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM OPENQUERY(srv, 'select 1') q WHERE a = 1 GROUP BY a ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT TOP 10 t.[select], {ts '2024-01-31 10:00:00'} FROM t CROSS JOIN u WHERE a LIKE 'x%' ESCAPE '!' FOR BROWSE
SELECT TOP (5) PERCENT "quoted name", @g.STArea() FROM t AS x RIGHT OUTER JOIN OPENQUERY(srv, 'select 1') q ON a NOT IN (SELECT b FROM u) GROUP BY a OPTION (RECOMPILE)
SELECT TOP 3 WITH TIES [bracket]]ed], DISTINCT(2) FROM a...d WHERE NOT (a = 1) GROUP BY ALL a, b ORDER BY 1 OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT DISTINCT TOP 1 *, a AS x FROM t AS x WITH (READPAST) WHERE a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY 1 FOR XML RAW
SELECT t.*, SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM f(a) AS x (c1, c2) WHERE a != b GROUP BY ALL a, b ORDER BY 1 FOR XML EXPLICIT
SELECT DISTINCT a, PARSE('1' AS int USING 'en-US') FROM ((t CROSS JOIN u)) INNER HASH JOIN (SELECT 1 AS a) q (a) ON a !< b GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT ALL a AS x, N'x' FROM t WITH (NOLOCK) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT TOP 10 a x, +a FROM f(1, 2) AS g WHERE a LIKE b GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT TOP (5) PERCENT x = a + 1, MAX(DISTINCT (a)) FROM (t JOIN u ON t.a = u.a) WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT TOP 3 WITH TIES 'X' = b, {d '2024-01-31'} FROM a.b.c.d RIGHT OUTER MERGE JOIN (SELECT a, b FROM u) AS q ON FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (ORDER GROUP)
SELECT DISTINCT TOP 1 t.c COLLATE Latin1_General_CI_AS, int::Parse('1') FROM [my table] AS [x y] WHERE a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MERGE UNION)
SELECT COUNT(*), d.s.t.c FROM (SELECT a FROM u) q ('c') WHERE a LIKE 'x%' ESCAPE '!' OPTION (HASH JOIN)
SELECT DISTINCT COUNT_BIG(DISTINCT a), t.* FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE a NOT IN (SELECT b FROM u) OPTION (MAXDOP 1)
SELECT ALL SUM(ALL b), CONVERT(varchar(10), d, 120) FROM t LEFT JOIN t x (TABLOCK, INDEX (ix)) ON NOT (a = 1) OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT TOP 10 CAST(a AS nvarchar(max)), {fn UCASE(a)} FROM (SELECT 1 AS a) q (a) WHERE a IS NOT UNKNOWN GROUP BY a OPTION (RECOMPILE)
SELECT TOP (5) PERCENT CONVERT(varchar(10), d, 120), NULL FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a != b GROUP BY a OPTION (KEEPFIXED PLAN)
SELECT TOP 3 WITH TIES ROW_NUMBER() OVER (ORDER BY a), a * b / c % d FROM t x WHERE a !< b GROUP BY a ORDER BY 1 OPTION (USE PLAN N'<xml/>')
SELECT DISTINCT TOP 1 SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW), db.dbo.f(a, b) FROM ...d FULL JOIN t WITH (NOLOCK) ON a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT CASE WHEN a > 0 THEN 1 ELSE 0 END, PARSE(a AS date) FROM t (NOLOCK INDEX (ix)) WHERE a LIKE b GROUP BY ALL a, b ORDER BY a DESC, b ASC
SELECT DISTINCT IIF(a > b, a, b), :p FROM dbo.f(1) x WHERE NOT NOT a = 1 GROUP BY ALL a, b ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT ALL DATEADD(dd, 1, d), a..d.e FROM (t) WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT TOP 10 @@version, [bracket]]ed] FROM db..t INNER MERGE JOIN db..t ON a = 1 GROUP BY a WITH CUBE OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT TOP (5) PERCENT N'text', SUM(ALL b) FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE;
SELECT TOP 3 WITH TIES 0x1F, -a & ~b | c ^ d FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW ('row')
SELECT DISTINCT TOP 1 -a & ~b | c ^ d, 1.5 FROM a.b.c WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH
SELECT (SELECT MAX(b) FROM u), USER FROM @tv FULL REMOTE JOIN srv.db.dbo.t AS t ON a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, TYPE
SELECT DISTINCT {fn UCASE(a)}, NULLIF(a, 0) FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a != b ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT ALL geometry::Point(1, 2, 0), IIF() FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE a !< b ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT TOP 10 PARSE('1' AS int USING 'en-US'), {fn CONCAT(a, b)} FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE a = (SELECT MAX(b) FROM u) ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT TOP (5) PERCENT TRY_PARSE(a AS datetime), ..c.d.e FROM (SELECT a, b FROM u) AS q LEFT OUTER JOIN dbo.t ON a LIKE b GROUP BY a OPTION (CONCAT UNION)
SELECT TOP 3 WITH TIES x.STAsText(), t.[select] FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE NOT NOT a = 1 GROUP BY a ORDER BY 1 OPTION (LOOP JOIN)
SELECT DISTINCT TOP 1 ? , COUNT(*) FROM (SELECT 1 AS a) WHERE FREETEXT(c, 'w') GROUP BY a OPTION (FAST 10)
SELECT :p, N'text' FROM ..c WHERE a = 1 GROUP BY ALL a, b OPTION (OPTIMIZE FOR UNKNOWN)
SELECT DISTINCT @p, @p FROM t WITH (NOLOCK, INDEX (ix)) FULL OUTER JOIN t ON a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (PARAMETRIZATION SIMPLE)
SELECT ALL 1, SYSTEM_USER FROM f() WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b OPTION (ROBUST PLAN)
SELECT TOP 10 1.5, RIGHT(a, 2) FROM OPENQUERY(srv, 'select 1') AS q WHERE NOT (a = 1) GROUP BY a WITH CUBE OPTION (EXPAND VIEWS)
SELECT TOP (5) PERCENT 2.5E-3, CAST(a AS decimal(10, 2)) FROM srv.db.dbo.t AS t WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (TABLE HINT (t))
SELECT TOP 3 WITH TIES NULL, {CALL p} FROM CONTAINSTABLE(t, *, 'w') AS k INNER REMOTE JOIN t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a ON a != b GROUP BY a WITH CUBE ORDER BY 1
SELECT DISTINCT TOP 1 'it''s', a.b.c.d.e FROM t, u WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a OFFSET 10 ROWS
SELECT N'x', t.IDENTITYCOL FROM a.b WHERE a = (SELECT MAX(b) FROM u) COMPUTE SUM(a) BY a
SELECT DISTINCT 0xFF, 'X' = b FROM .b.c.d WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 FOR XML PATH, TYPE
SELECT ALL CURRENT_TIMESTAMP, DATEADD(dd, 1, d) FROM (SELECT 1 AS a) AS q JOIN (t, u) ON NOT NOT a = 1 OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT TOP 10 CURRENT_USER, ?  FROM CONTAINSTABLE(t, c, 'w') WHERE FREETEXT(c, 'w') ORDER BY 1 FOR BROWSE
SELECT TOP (5) PERCENT SESSION_USER, CURRENT_USER FROM (t, u) WHERE a = 1 ORDER BY 1 FOR XML AUTO
SELECT TOP 3 WITH TIES SYSTEM_USER, (SELECT 1) FROM t x (TABLOCK, INDEX (ix)) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a ORDER BY 1 FOR XML PATH ('p')
SELECT DISTINCT TOP 1 IDENTITYCOL, CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM t INNER JOIN u ON t.a = u.a RIGHT JOIN ((t CROSS JOIN u)) ON a NOT IN (SELECT b FROM u) GROUP BY a ORDER BY 1 FOR XML PATH, ROOT
SELECT USER, {GUID '00000000-0000-0000-0000-000000000000'} FROM @tv AS t WHERE NOT (a = 1) GROUP BY a ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT DISTINCT a + b - c & d, (a).LEFT(2) FROM a..c WHERE a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT ALL a * b / c % d, (a).ALL(1) FROM "t" "x" WHERE a != b GROUP BY ALL a, b OPTION (HASH GROUP)
SELECT TOP 10 -a, a x FROM (SELECT a FROM u FOR XML PATH) q INNER LOOP JOIN (t) ON a !< b GROUP BY ALL a, b OPTION (HASH UNION)
SELECT TOP (5) PERCENT +a, CASE WHEN a > 0 THEN 1 ELSE 0 END FROM OPENQUERY(srv, 'select 1') WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE OPTION (MERGE JOIN)
SELECT TOP 3 WITH TIES ~a, TRY_PARSE(a AS datetime) FROM dbo.t WHERE a LIKE b GROUP BY a WITH CUBE OPTION (FORCE ORDER)
SELECT DISTINCT TOP 1 (a), 0xFF FROM OPENQUERY(srv, 'select 1') q WHERE NOT NOT a = 1 GROUP BY a WITH CUBE OPTION (OPTIMIZE FOR (@a = 5))
SELECT (SELECT 1), ~a FROM t CROSS JOIN u LEFT HASH JOIN OPENQUERY(srv, 'select 1') AS q ON FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (PARAMETRIZATION FORCED)
SELECT DISTINCT LEFT(a, 2), CASE a WHEN 1 THEN 'one' END FROM t AS x WHERE a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (KEEP PLAN)
SELECT ALL RIGHT(a, 2), {t '10:00:00'} FROM a...d WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MAXRECURSION 100)
SELECT TOP 10 COALESCE(a, b, 0), (a).ToString() FROM t AS x WITH (READPAST) WHERE a NOT IN (SELECT b FROM u) OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT TOP (5) PERCENT NULLIF(a, 0), ALL(1) FROM f(a) AS x (c1, c2) INNER JOIN OPENQUERY(srv, 'select 1') ON NOT (a = 1) ORDER BY a
SELECT TOP 3 WITH TIES dbo.f(), a FROM ((t CROSS JOIN u)) WHERE a IS NOT UNKNOWN ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT DISTINCT TOP 1 db.dbo.f(a, b), ROW_NUMBER() OVER (ORDER BY a) FROM t WITH (NOLOCK) WHERE a != b FOR BROWSE
SELECT COUNT(ALL a), geometry::Point(1, 2, 0) FROM f(1, 2) AS g WHERE a !< b GROUP BY a OPTION (RECOMPILE)
SELECT DISTINCT MAX(DISTINCT (a)), 'it''s' FROM (t JOIN u ON t.a = u.a) RIGHT OUTER JOIN FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) ON a = (SELECT MAX(b) FROM u) GROUP BY a OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT ALL CASE a WHEN 1 THEN 'one' END, -a FROM a.b.c.d WHERE a LIKE b GROUP BY ALL a, b ORDER BY 1 FOR XML RAW
SELECT TOP 10 CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END, COUNT(ALL a) FROM [my table] AS [x y] WHERE NOT NOT a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML EXPLICIT
SELECT TOP (5) PERCENT CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END, TRY_PARSE('1' AS money USING 'de-DE') FROM (SELECT a FROM u) q ('c') WHERE FREETEXT(c, 'w') GROUP BY ALL a, b ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT TOP 3 WITH TIES CAST(a AS int), @p FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) INNER HASH JOIN CONTAINSTABLE(dbo.t, *, N'w', 10) k ON a = 1 GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT DISTINCT TOP 1 CAST(a AS decimal(10, 2)), s.t.c FROM t WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT CONVERT(int, a), * FROM (SELECT 1 AS a) q (a) WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT DISTINCT IIF(), CAST(a AS nvarchar(max)) FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (ORDER GROUP)
SELECT ALL IIF(a = 1, 'y', 'n'), (SELECT MAX(b) FROM u) FROM t x RIGHT OUTER MERGE JOIN CONTAINSTABLE(t, c, 'w') ON a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MERGE UNION)
SELECT TOP 10 PARSE(a AS date), 2.5E-3 FROM ...d WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (HASH JOIN)
SELECT TOP (5) PERCENT TRY_PARSE('1' AS money USING 'de-DE'), a + b - c & d FROM t (NOLOCK INDEX (ix)) WHERE a !< b OPTION (MAXDOP 1)
SELECT TOP 3 WITH TIES {d '2024-01-31'}, dbo.f() FROM dbo.f(1) x WHERE a = (SELECT MAX(b) FROM u) ORDER BY 1 OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT DISTINCT TOP 1 {t '10:00:00'}, IIF(a = 1, 'y', 'n') FROM (t) LEFT JOIN f(a) AS x (c1, c2) ON a LIKE b OPTION (RECOMPILE)
SELECT {ts '2024-01-31 10:00:00'}, ? FROM db..t WHERE NOT NOT a = 1 GROUP BY a OPTION (KEEPFIXED PLAN)
SELECT DISTINCT {GUID '00000000-0000-0000-0000-000000000000'}, ...d.e FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE FREETEXT(c, 'w') GROUP BY a OPTION (USE PLAN N'<xml/>')
SELECT ALL {?= CALL f(1)}, "quoted name" FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a = 1 GROUP BY a OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT TOP 10 {CALL p}, COUNT_BIG(DISTINCT a) FROM a.b.c FULL JOIN dbo.f(1) x ON a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b ORDER BY a DESC, b ASC
SELECT TOP (5) PERCENT {CALL dbo.f(a)}, 0x1F FROM @tv WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT TOP 3 WITH TIES {fn CONCAT(a, b)}, 1 FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE NOT (a = 1) GROUP BY ALL a, b ORDER BY 1 FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT DISTINCT TOP 1 ?, IDENTITYCOL FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT :p, COALESCE(a, b, 0) FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a INNER MERGE JOIN f() ON a != b GROUP BY a WITH CUBE;
SELECT DISTINCT @p, CONVERT(int, a) FROM (SELECT a, b FROM u) AS q WHERE a !< b GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW ('row')
SELECT ALL int::Parse('1'), {CALL dbo.f(a)} FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH
SELECT TOP 10 (a).ToString(), .b.c.d.e FROM (SELECT 1 AS a) WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, TYPE
SELECT TOP (5) PERCENT @g.STArea(), ROWGUIDCOL FROM ..c FULL REMOTE JOIN (SELECT a FROM u FOR XML PATH) q ON NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT TOP 3 WITH TIES (a).LEFT(2), t.c COLLATE Latin1_General_CI_AS FROM t WITH (NOLOCK, INDEX (ix)) WHERE FREETEXT(c, 'w') ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT DISTINCT TOP 1 N'a' COLLATE Latin1_General_BIN, @@version FROM f() WHERE a = 1 ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT a.b.c.d.e, :p FROM OPENQUERY(srv, 'select 1') AS q WHERE a LIKE 'x%' ESCAPE '!' OPTION (CONCAT UNION)
SELECT DISTINCT .b.c.d.e, SESSION_USER FROM srv.db.dbo.t AS t LEFT OUTER JOIN (SELECT a FROM u) q ('c') ON a NOT IN (SELECT b FROM u) GROUP BY a OPTION (LOOP JOIN)
SELECT ALL ..c.d.e, LEFT(a, 2) FROM CONTAINSTABLE(t, *, 'w') AS k WHERE NOT (a = 1) GROUP BY a OPTION (FAST 10)
SELECT TOP 10 ...d.e, CAST(a AS int) FROM t, u WHERE a IS NOT UNKNOWN GROUP BY a OPTION (OPTIMIZE FOR UNKNOWN)
SELECT TOP (5) PERCENT a..d.e, {?= CALL f(1)} FROM a.b WHERE a != b GROUP BY ALL a, b OPTION (PARAMETRIZATION SIMPLE)
SELECT TOP 3 WITH TIES s.t.c, N'a' COLLATE Latin1_General_BIN FROM .b.c.d FULL OUTER JOIN (SELECT 1 AS a, 2 AS b) q (c, d) ON a !< b GROUP BY ALL a, b ORDER BY 1 OPTION (ROBUST PLAN)
SELECT DISTINCT TOP 1 d.s.t.c, (a).DISTINCT(2) FROM (SELECT 1 AS a) AS q WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b OPTION (EXPAND VIEWS)
SELECT ALL(1), x = a + 1 FROM CONTAINSTABLE(t, c, 'w') WHERE a LIKE b GROUP BY a WITH CUBE OPTION (TABLE HINT (t))
SELECT DISTINCT DISTINCT(2), IIF(a > b, a, b) FROM (t, u) WHERE NOT NOT a = 1 GROUP BY a WITH CUBE
SELECT ALL (a).ALL(1), x.STAsText() FROM t x (TABLOCK, INDEX (ix)) INNER REMOTE JOIN (SELECT 1 AS a) AS q ON FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY a OFFSET 10 ROWS
SELECT TOP 10 (a).DISTINCT(2), CURRENT_TIMESTAMP FROM t INNER JOIN u ON t.a = u.a WHERE a = 1 COMPUTE SUM(a) BY a
SELECT TOP (5) PERCENT t.IDENTITYCOL, (a) FROM @tv AS t WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 FOR XML PATH, TYPE
SELECT TOP 3 WITH TIES ROWGUIDCOL, CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM a..c WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT DISTINCT TOP 1 t.[select], {ts '2024-01-31 10:00:00'} FROM "t" "x" JOIN t AS x WITH (READPAST) ON NOT (a = 1) ORDER BY 1 FOR BROWSE
SELECT "quoted name", @g.STArea() FROM (SELECT a FROM u FOR XML PATH) q WHERE a IS NOT UNKNOWN ORDER BY 1 FOR XML AUTO
SELECT DISTINCT [bracket]]ed], DISTINCT(2) FROM OPENQUERY(srv, 'select 1') WHERE a != b ORDER BY 1 FOR XML PATH ('p')
SELECT ALL *, a AS x FROM dbo.t WHERE a !< b GROUP BY a ORDER BY 1 FOR XML PATH, ROOT
SELECT TOP 10 t.*, SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM OPENQUERY(srv, 'select 1') q RIGHT JOIN t (NOLOCK INDEX (ix)) ON a = (SELECT MAX(b) FROM u) GROUP BY a ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT TOP (5) PERCENT a, PARSE('1' AS int USING 'en-US') FROM t CROSS JOIN u WHERE a LIKE b GROUP BY a ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT TOP 3 WITH TIES a AS x, N'x' FROM t AS x WHERE NOT NOT a = 1 GROUP BY ALL a, b ORDER BY 1 OPTION (HASH GROUP)
SELECT DISTINCT TOP 1 a x, +a FROM a...d WHERE FREETEXT(c, 'w') GROUP BY ALL a, b OPTION (HASH UNION)
SELECT x = a + 1, MAX(DISTINCT (a)) FROM t AS x WITH (READPAST) INNER LOOP JOIN t WITH (NOLOCK, INDEX (ix)) ON a = 1 GROUP BY ALL a, b OPTION (MERGE JOIN)
SELECT DISTINCT 'X' = b, {d '2024-01-31'} FROM f(a) AS x (c1, c2) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE OPTION (FORCE ORDER)
SELECT ALL t.c COLLATE Latin1_General_CI_AS, int::Parse('1') FROM ((t CROSS JOIN u)) WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE OPTION (OPTIMIZE FOR (@a = 5))
SELECT TOP 10 COUNT(*), d.s.t.c FROM t WITH (NOLOCK) WHERE NOT (a = 1) GROUP BY a WITH CUBE OPTION (PARAMETRIZATION FORCED)
SELECT TOP (5) PERCENT COUNT_BIG(DISTINCT a), t.* FROM f(1, 2) AS g LEFT HASH JOIN "t" "x" ON a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (KEEP PLAN)
SELECT TOP 3 WITH TIES SUM(ALL b), CONVERT(varchar(10), d, 120) FROM (t JOIN u ON t.a = u.a) WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (MAXRECURSION 100)
SELECT DISTINCT TOP 1 CAST(a AS nvarchar(max)), {fn UCASE(a)} FROM a.b.c.d WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT CONVERT(varchar(10), d, 120), NULL FROM [my table] AS [x y] WHERE a = (SELECT MAX(b) FROM u) ORDER BY a
SELECT DISTINCT ROW_NUMBER() OVER (ORDER BY a), a * b / c % d FROM (SELECT a FROM u) q ('c') INNER JOIN [my table] AS [x y] ON a LIKE b ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT ALL SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW), db.dbo.f(a, b) FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE NOT NOT a = 1 FOR BROWSE
SELECT TOP 10 CASE WHEN a > 0 THEN 1 ELSE 0 END, PARSE(a AS date) FROM t WHERE FREETEXT(c, 'w') GROUP BY a OPTION (RECOMPILE)
SELECT TOP (5) PERCENT IIF(a > b, a, b), :p FROM (SELECT 1 AS a) q (a) WHERE a = 1 GROUP BY a OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT TOP 3 WITH TIES DATEADD(dd, 1, d), a..d.e FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a RIGHT OUTER JOIN @tv ON a LIKE 'x%' ESCAPE '!' GROUP BY a ORDER BY 1 FOR XML RAW
SELECT DISTINCT TOP 1 @@version, [bracket]]ed] FROM t x WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML EXPLICIT
SELECT N'text', SUM(ALL b) FROM ...d WHERE NOT (a = 1) GROUP BY ALL a, b ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT DISTINCT 0x1F, -a & ~b | c ^ d FROM t (NOLOCK INDEX (ix)) WHERE a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT ALL -a & ~b | c ^ d, 1.5 FROM dbo.f(1) x INNER HASH JOIN .b.c.d ON a != b GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT TOP 10 (SELECT MAX(b) FROM u), USER FROM (t) WHERE a !< b GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT TOP (5) PERCENT {fn UCASE(a)}, NULLIF(a, 0) FROM db..t WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE OPTION (ORDER GROUP)
SELECT TOP 3 WITH TIES geometry::Point(1, 2, 0), IIF() FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (MERGE UNION)
SELECT DISTINCT TOP 1 PARSE('1' AS int USING 'en-US'), {fn CONCAT(a, b)} FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a RIGHT OUTER MERGE JOIN a...d ON NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (HASH JOIN)
SELECT TRY_PARSE(a AS datetime), ..c.d.e FROM a.b.c WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MAXDOP 1)
SELECT DISTINCT x.STAsText(), t.[select] FROM @tv WHERE a = 1 OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT ALL ? , COUNT(*) FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a LIKE 'x%' ESCAPE '!' OPTION (RECOMPILE)
SELECT TOP 10 :p, N'text' FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k LEFT JOIN ...d ON a NOT IN (SELECT b FROM u) OPTION (KEEPFIXED PLAN)
SELECT TOP (5) PERCENT @p, @p FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE NOT (a = 1) GROUP BY a OPTION (USE PLAN N'<xml/>')
SELECT TOP 3 WITH TIES 1, SYSTEM_USER FROM (SELECT a, b FROM u) AS q WHERE a IS NOT UNKNOWN GROUP BY a ORDER BY 1 OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT DISTINCT TOP 1 1.5, RIGHT(a, 2) FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a != b GROUP BY a ORDER BY a DESC, b ASC
SELECT 2.5E-3, CAST(a AS decimal(10, 2)) FROM (SELECT 1 AS a) FULL JOIN ..c ON a !< b GROUP BY ALL a, b ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT DISTINCT NULL, {CALL p} FROM ..c WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT ALL 'it''s', a.b.c.d.e FROM t WITH (NOLOCK, INDEX (ix)) WHERE a LIKE b GROUP BY ALL a, b OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT TOP 10 N'x', t.IDENTITYCOL FROM f() WHERE NOT NOT a = 1 GROUP BY a WITH CUBE;
SELECT TOP (5) PERCENT 0xFF, 'X' = b FROM OPENQUERY(srv, 'select 1') AS q INNER MERGE JOIN a..c ON FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW ('row')
SELECT TOP 3 WITH TIES CURRENT_TIMESTAMP, DATEADD(dd, 1, d) FROM srv.db.dbo.t AS t WHERE a = 1 GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH
SELECT DISTINCT TOP 1 CURRENT_USER, ?  FROM CONTAINSTABLE(t, *, 'w') AS k WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, TYPE
SELECT SESSION_USER, CURRENT_USER FROM t, u WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT DISTINCT SYSTEM_USER, (SELECT 1) FROM a.b FULL REMOTE JOIN a.b.c.d ON NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT ALL IDENTITYCOL, CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM .b.c.d WHERE a IS NOT UNKNOWN ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT TOP 10 USER, {GUID '00000000-0000-0000-0000-000000000000'} FROM (SELECT 1 AS a) AS q WHERE a != b OPTION (CONCAT UNION)
SELECT TOP (5) PERCENT a + b - c & d, (a).LEFT(2) FROM CONTAINSTABLE(t, c, 'w') WHERE a !< b OPTION (LOOP JOIN)
SELECT TOP 3 WITH TIES a * b / c % d, (a).ALL(1) FROM (t, u) LEFT OUTER JOIN a.b.c ON a = (SELECT MAX(b) FROM u) GROUP BY a ORDER BY 1 OPTION (FAST 10)
SELECT DISTINCT TOP 1 -a, a x FROM t x (TABLOCK, INDEX (ix)) WHERE a LIKE b GROUP BY a OPTION (OPTIMIZE FOR UNKNOWN)
SELECT +a, CASE WHEN a > 0 THEN 1 ELSE 0 END FROM t INNER JOIN u ON t.a = u.a WHERE NOT NOT a = 1 GROUP BY a OPTION (PARAMETRIZATION SIMPLE)
SELECT DISTINCT ~a, TRY_PARSE(a AS datetime) FROM @tv AS t WHERE FREETEXT(c, 'w') GROUP BY ALL a, b OPTION (ROBUST PLAN)
SELECT ALL (a), 0xFF FROM a..c FULL OUTER JOIN a.b ON a = 1 GROUP BY ALL a, b OPTION (EXPAND VIEWS)
SELECT TOP 10 (SELECT 1), ~a FROM "t" "x" WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (TABLE HINT (t))
SELECT TOP (5) PERCENT LEFT(a, 2), CASE a WHEN 1 THEN 'one' END FROM (SELECT a FROM u FOR XML PATH) q WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE
SELECT TOP 3 WITH TIES RIGHT(a, 2), {t '10:00:00'} FROM OPENQUERY(srv, 'select 1') WHERE NOT (a = 1) GROUP BY a WITH CUBE ORDER BY a OFFSET 10 ROWS
SELECT DISTINCT TOP 1 COALESCE(a, b, 0), (a).ToString() FROM dbo.t INNER REMOTE JOIN t AS x ON a IS NOT UNKNOWN COMPUTE SUM(a) BY a
SELECT NULLIF(a, 0), ALL(1) FROM OPENQUERY(srv, 'select 1') q WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 FOR XML PATH, TYPE
SELECT DISTINCT dbo.f(), a FROM t CROSS JOIN u WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT ALL db.dbo.f(a, b), ROW_NUMBER() OVER (ORDER BY a) FROM t AS x WHERE a = (SELECT MAX(b) FROM u) ORDER BY 1 FOR BROWSE
SELECT TOP 10 COUNT(ALL a), geometry::Point(1, 2, 0) FROM a...d JOIN t x ON a LIKE b ORDER BY 1 FOR XML AUTO
SELECT TOP (5) PERCENT MAX(DISTINCT (a)), 'it''s' FROM t AS x WITH (READPAST) WHERE NOT NOT a = 1 ORDER BY 1 FOR XML PATH ('p')
SELECT TOP 3 WITH TIES CASE a WHEN 1 THEN 'one' END, -a FROM f(a) AS x (c1, c2) WHERE FREETEXT(c, 'w') ORDER BY 1 FOR XML PATH, ROOT
SELECT DISTINCT TOP 1 CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END, COUNT(ALL a) FROM ((t CROSS JOIN u)) WHERE a = 1 GROUP BY a ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END, TRY_PARSE('1' AS money USING 'de-DE') FROM t WITH (NOLOCK) RIGHT JOIN (SELECT 1 AS a) ON a LIKE 'x%' ESCAPE '!' GROUP BY a ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT DISTINCT CAST(a AS int), @p FROM f(1, 2) AS g WHERE a NOT IN (SELECT b FROM u) GROUP BY a OPTION (HASH GROUP)
SELECT ALL CAST(a AS decimal(10, 2)), s.t.c FROM (t JOIN u ON t.a = u.a) WHERE NOT (a = 1) GROUP BY ALL a, b OPTION (HASH UNION)
SELECT TOP 10 CONVERT(int, a), * FROM a.b.c.d WHERE a IS NOT UNKNOWN GROUP BY ALL a, b OPTION (MERGE JOIN)
SELECT TOP (5) PERCENT IIF(), CAST(a AS nvarchar(max)) FROM [my table] AS [x y] INNER LOOP JOIN @tv AS t ON a != b GROUP BY ALL a, b OPTION (FORCE ORDER)
SELECT TOP 3 WITH TIES IIF(a = 1, 'y', 'n'), (SELECT MAX(b) FROM u) FROM (SELECT a FROM u) q ('c') WHERE a !< b GROUP BY a WITH CUBE ORDER BY 1 OPTION (OPTIMIZE FOR (@a = 5))
SELECT DISTINCT TOP 1 PARSE(a AS date), 2.5E-3 FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE OPTION (PARAMETRIZATION FORCED)
SELECT TRY_PARSE('1' AS money USING 'de-DE'), a + b - c & d FROM t WHERE a LIKE b GROUP BY a WITH CUBE OPTION (KEEP PLAN)
SELECT DISTINCT {d '2024-01-31'}, dbo.f() FROM (SELECT 1 AS a) q (a) LEFT HASH JOIN (t JOIN u ON t.a = u.a) ON NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MAXRECURSION 100)
SELECT ALL {t '10:00:00'}, IIF(a = 1, 'y', 'n') FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT TOP 10 {ts '2024-01-31 10:00:00'}, ? FROM t x WHERE a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a
SELECT TOP (5) PERCENT {GUID '00000000-0000-0000-0000-000000000000'}, ...d.e FROM ...d WHERE a LIKE 'x%' ESCAPE '!' ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT TOP 3 WITH TIES {?= CALL f(1)}, "quoted name" FROM t (NOLOCK INDEX (ix)) INNER JOIN t JOIN u JOIN v ON u.a = v.a ON t.a = u.a ON a NOT IN (SELECT b FROM u) ORDER BY 1 FOR BROWSE
SELECT DISTINCT TOP 1 {CALL p}, COUNT_BIG(DISTINCT a) FROM dbo.f(1) x WHERE NOT (a = 1) OPTION (RECOMPILE)
SELECT {CALL dbo.f(a)}, 0x1F FROM (t) WHERE a IS NOT UNKNOWN GROUP BY a OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT DISTINCT {fn CONCAT(a, b)}, 1 FROM db..t WHERE a != b GROUP BY a ORDER BY 1 FOR XML RAW
SELECT ALL ?, IDENTITYCOL FROM FREETEXTTABLE(t, c, 'w', 5) k RIGHT OUTER JOIN t, u ON a !< b GROUP BY a ORDER BY 1 FOR XML EXPLICIT
SELECT TOP 10 :p, COALESCE(a, b, 0) FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT TOP (5) PERCENT @p, CONVERT(int, a) FROM a.b.c WHERE a LIKE b GROUP BY ALL a, b ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT TOP 3 WITH TIES int::Parse('1'), {CALL dbo.f(a)} FROM @tv WHERE NOT NOT a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT DISTINCT TOP 1 (a).ToString(), .b.c.d.e FROM (SELECT 1 AS a, 2 AS b) q (c, d) INNER HASH JOIN t CROSS JOIN u ON FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT @g.STArea(), ROWGUIDCOL FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE a = 1 GROUP BY a WITH CUBE OPTION (ORDER GROUP)
SELECT DISTINCT (a).LEFT(2), t.c COLLATE Latin1_General_CI_AS FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE OPTION (MERGE UNION)
SELECT ALL N'a' COLLATE Latin1_General_BIN, @@version FROM (SELECT a, b FROM u) AS q WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (HASH JOIN)
SELECT TOP 10 a.b.c.d.e, :p FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a RIGHT OUTER MERGE JOIN t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a ON NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MAXDOP 1)
SELECT TOP (5) PERCENT .b.c.d.e, SESSION_USER FROM (SELECT 1 AS a) WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT TOP 3 WITH TIES ..c.d.e, LEFT(a, 2) FROM ..c WHERE a != b ORDER BY 1 OPTION (RECOMPILE)
SELECT DISTINCT TOP 1 ...d.e, CAST(a AS int) FROM t WITH (NOLOCK, INDEX (ix)) WHERE a !< b OPTION (KEEPFIXED PLAN)
SELECT a..d.e, {?= CALL f(1)} FROM f() LEFT JOIN t LEFT OUTER LOOP JOIN u ON t.a = u.a ON a = (SELECT MAX(b) FROM u) OPTION (USE PLAN N'<xml/>')
SELECT DISTINCT s.t.c, N'a' COLLATE Latin1_General_BIN FROM OPENQUERY(srv, 'select 1') AS q WHERE a LIKE b GROUP BY a OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT ALL d.s.t.c, (a).DISTINCT(2) FROM srv.db.dbo.t AS t WHERE NOT NOT a = 1 GROUP BY a ORDER BY a DESC, b ASC
SELECT TOP 10 ALL(1), x = a + 1 FROM CONTAINSTABLE(t, *, 'w') AS k WHERE FREETEXT(c, 'w') GROUP BY a ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT TOP (5) PERCENT DISTINCT(2), IIF(a > b, a, b) FROM t, u FULL JOIN t INNER JOIN u ON t.a = u.a ON a = 1 GROUP BY ALL a, b FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT TOP 3 WITH TIES (a).ALL(1), x.STAsText() FROM a.b WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b ORDER BY 1 OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT DISTINCT TOP 1 (a).DISTINCT(2), CURRENT_TIMESTAMP FROM .b.c.d WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b;
SELECT t.IDENTITYCOL, (a) FROM (SELECT 1 AS a) AS q WHERE NOT (a = 1) GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW ('row')
SELECT DISTINCT ROWGUIDCOL, CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM CONTAINSTABLE(t, c, 'w') INNER MERGE JOIN f(1, 2) AS g ON a IS NOT UNKNOWN GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH
SELECT ALL t.[select], {ts '2024-01-31 10:00:00'} FROM (t, u) WHERE a != b GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW, TYPE
SELECT TOP 10 "quoted name", @g.STArea() FROM t x (TABLOCK, INDEX (ix)) WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT TOP (5) PERCENT [bracket]]ed], DISTINCT(2) FROM t INNER JOIN u ON t.a = u.a WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT TOP 3 WITH TIES *, a AS x FROM @tv AS t FULL REMOTE JOIN FREETEXTTABLE(t, c, 'w', 5) k ON a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT DISTINCT TOP 1 t.*, SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM a..c WHERE NOT NOT a = 1 OPTION (CONCAT UNION)
SELECT a, PARSE('1' AS int USING 'en-US') FROM "t" "x" WHERE FREETEXT(c, 'w') OPTION (LOOP JOIN)
SELECT DISTINCT a AS x, N'x' FROM (SELECT a FROM u FOR XML PATH) q WHERE a = 1 OPTION (FAST 10)
SELECT ALL a x, +a FROM OPENQUERY(srv, 'select 1') LEFT OUTER JOIN CONTAINSTABLE(t, *, 'w') AS k ON a LIKE 'x%' ESCAPE '!' GROUP BY a OPTION (OPTIMIZE FOR UNKNOWN)
SELECT TOP 10 x = a + 1, MAX(DISTINCT (a)) FROM dbo.t WHERE a NOT IN (SELECT b FROM u) GROUP BY a OPTION (PARAMETRIZATION SIMPLE)
SELECT TOP (5) PERCENT 'X' = b, {d '2024-01-31'} FROM OPENQUERY(srv, 'select 1') q WHERE NOT (a = 1) GROUP BY a OPTION (ROBUST PLAN)
SELECT TOP 3 WITH TIES t.c COLLATE Latin1_General_CI_AS, int::Parse('1') FROM t CROSS JOIN u WHERE a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY 1 OPTION (EXPAND VIEWS)
SELECT DISTINCT TOP 1 COUNT(*), d.s.t.c FROM t AS x FULL OUTER JOIN OPENQUERY(srv, 'select 1') q ON a != b GROUP BY ALL a, b OPTION (TABLE HINT (t))
SELECT COUNT_BIG(DISTINCT a), t.* FROM a...d WHERE a !< b GROUP BY ALL a, b
SELECT DISTINCT SUM(ALL b), CONVERT(varchar(10), d, 120) FROM t AS x WITH (READPAST) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE ORDER BY a OFFSET 10 ROWS
SELECT ALL CAST(a AS nvarchar(max)), {fn UCASE(a)} FROM f(a) AS x (c1, c2) WHERE a LIKE b COMPUTE SUM(a) BY a
SELECT TOP 10 CONVERT(varchar(10), d, 120), NULL FROM ((t CROSS JOIN u)) INNER REMOTE JOIN (SELECT 1 AS a) q (a) ON NOT NOT a = 1 GROUP BY a WITH CUBE FOR XML PATH, TYPE
SELECT TOP (5) PERCENT ROW_NUMBER() OVER (ORDER BY a), a * b / c % d FROM t WITH (NOLOCK) WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT TOP 3 WITH TIES SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW), db.dbo.f(a, b) FROM f(1, 2) AS g WHERE a = 1 ORDER BY 1 FOR BROWSE
SELECT DISTINCT TOP 1 CASE WHEN a > 0 THEN 1 ELSE 0 END, PARSE(a AS date) FROM (t JOIN u ON t.a = u.a) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO
SELECT IIF(a > b, a, b), :p FROM a.b.c.d JOIN (SELECT a, b FROM u) AS q ON a NOT IN (SELECT b FROM u) ORDER BY 1 FOR XML PATH ('p')
SELECT DISTINCT DATEADD(dd, 1, d), a..d.e FROM [my table] AS [x y] WHERE NOT (a = 1) ORDER BY 1 FOR XML PATH, ROOT
SELECT ALL @@version, [bracket]]ed] FROM (SELECT a FROM u) q ('c') WHERE a IS NOT UNKNOWN ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT TOP 10 N'text', SUM(ALL b) FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE a != b GROUP BY a ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT TOP (5) PERCENT 0x1F, -a & ~b | c ^ d FROM t RIGHT JOIN t x (TABLOCK, INDEX (ix)) ON a !< b GROUP BY a OPTION (HASH GROUP)
SELECT TOP 3 WITH TIES -a & ~b | c ^ d, 1.5 FROM (SELECT 1 AS a) q (a) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a ORDER BY 1 OPTION (HASH UNION)
SELECT DISTINCT TOP 1 (SELECT MAX(b) FROM u), USER FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a LIKE b GROUP BY ALL a, b OPTION (MERGE JOIN)
SELECT {fn UCASE(a)}, NULLIF(a, 0) FROM t x WHERE NOT NOT a = 1 GROUP BY ALL a, b OPTION (FORCE ORDER)
SELECT DISTINCT geometry::Point(1, 2, 0), IIF() FROM ...d INNER LOOP JOIN t WITH (NOLOCK) ON FREETEXT(c, 'w') GROUP BY ALL a, b OPTION (OPTIMIZE FOR (@a = 5))
SELECT ALL PARSE('1' AS int USING 'en-US'), {fn CONCAT(a, b)} FROM t (NOLOCK INDEX (ix)) WHERE a = 1 GROUP BY a WITH CUBE OPTION (PARAMETRIZATION FORCED)
SELECT TOP 10 TRY_PARSE(a AS datetime), ..c.d.e FROM dbo.f(1) x WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE OPTION (KEEP PLAN)
SELECT TOP (5) PERCENT x.STAsText(), t.[select] FROM (t) WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE OPTION (MAXRECURSION 100)
SELECT TOP 3 WITH TIES ? , COUNT(*) FROM db..t LEFT HASH JOIN db..t ON NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT DISTINCT TOP 1 :p, N'text' FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a
SELECT @p, @p FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT DISTINCT 1, SYSTEM_USER FROM a.b.c WHERE a !< b FOR BROWSE
SELECT ALL 1.5, RIGHT(a, 2) FROM @tv INNER JOIN srv.db.dbo.t AS t ON a = (SELECT MAX(b) FROM u) OPTION (RECOMPILE)
SELECT TOP 10 2.5E-3, CAST(a AS decimal(10, 2)) FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a LIKE b OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT TOP (5) PERCENT NULL, {CALL p} FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE NOT NOT a = 1 GROUP BY a ORDER BY 1 FOR XML RAW
SELECT TOP 3 WITH TIES 'it''s', a.b.c.d.e FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE FREETEXT(c, 'w') GROUP BY a ORDER BY 1 FOR XML EXPLICIT
SELECT DISTINCT TOP 1 N'x', t.IDENTITYCOL FROM (SELECT a, b FROM u) AS q RIGHT OUTER JOIN dbo.t ON a = 1 GROUP BY a ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT 0xFF, 'X' = b FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT DISTINCT CURRENT_TIMESTAMP, DATEADD(dd, 1, d) FROM (SELECT 1 AS a) WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT ALL CURRENT_USER, ?  FROM ..c WHERE NOT (a = 1) GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT TOP 10 SESSION_USER, CURRENT_USER FROM t WITH (NOLOCK, INDEX (ix)) INNER HASH JOIN t ON a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (ORDER GROUP)
SELECT TOP (5) PERCENT SYSTEM_USER, (SELECT 1) FROM f() WHERE a != b GROUP BY a WITH CUBE OPTION (MERGE UNION)
SELECT TOP 3 WITH TIES IDENTITYCOL, CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM OPENQUERY(srv, 'select 1') AS q WHERE a !< b GROUP BY a WITH CUBE ORDER BY 1 OPTION (HASH JOIN)
SELECT DISTINCT TOP 1 USER, {GUID '00000000-0000-0000-0000-000000000000'} FROM srv.db.dbo.t AS t WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (MAXDOP 1)
SELECT a + b - c & d, (a).LEFT(2) FROM CONTAINSTABLE(t, *, 'w') AS k RIGHT OUTER MERGE JOIN t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a ON a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT DISTINCT a * b / c % d, (a).ALL(1) FROM t, u WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (RECOMPILE)
SELECT ALL -a, a x FROM a.b WHERE FREETEXT(c, 'w') OPTION (KEEPFIXED PLAN)
SELECT TOP 10 +a, CASE WHEN a > 0 THEN 1 ELSE 0 END FROM .b.c.d WHERE a = 1 OPTION (USE PLAN N'<xml/>')
SELECT TOP (5) PERCENT ~a, TRY_PARSE(a AS datetime) FROM (SELECT 1 AS a) AS q LEFT JOIN (t, u) ON a LIKE 'x%' ESCAPE '!' OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT TOP 3 WITH TIES (a), 0xFF FROM CONTAINSTABLE(t, c, 'w') WHERE a NOT IN (SELECT b FROM u) GROUP BY a ORDER BY a DESC, b ASC
SELECT DISTINCT TOP 1 (SELECT 1), ~a FROM (t, u) WHERE NOT (a = 1) GROUP BY a ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT LEFT(a, 2), CASE a WHEN 1 THEN 'one' END FROM t x (TABLOCK, INDEX (ix)) WHERE a IS NOT UNKNOWN GROUP BY a FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT DISTINCT RIGHT(a, 2), {t '10:00:00'} FROM t INNER JOIN u ON t.a = u.a FULL JOIN ((t CROSS JOIN u)) ON a != b GROUP BY ALL a, b OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT ALL COALESCE(a, b, 0), (a).ToString() FROM @tv AS t WHERE a !< b GROUP BY ALL a, b;
SELECT TOP 10 NULLIF(a, 0), ALL(1) FROM a..c WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML RAW ('row')
SELECT TOP (5) PERCENT dbo.f(), a FROM "t" "x" WHERE a LIKE b GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH
SELECT TOP 3 WITH TIES db.dbo.f(a, b), ROW_NUMBER() OVER (ORDER BY a) FROM (SELECT a FROM u FOR XML PATH) q INNER MERGE JOIN (t) ON NOT NOT a = 1 GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW, TYPE
SELECT DISTINCT TOP 1 COUNT(ALL a), geometry::Point(1, 2, 0) FROM OPENQUERY(srv, 'select 1') WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT MAX(DISTINCT (a)), 'it''s' FROM dbo.t WHERE a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT DISTINCT CASE a WHEN 1 THEN 'one' END, -a FROM OPENQUERY(srv, 'select 1') q WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT ALL CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END, COUNT(ALL a) FROM t CROSS JOIN u FULL REMOTE JOIN OPENQUERY(srv, 'select 1') AS q ON a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (CONCAT UNION)
SELECT TOP 10 CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END, TRY_PARSE('1' AS money USING 'de-DE') FROM t AS x WHERE NOT (a = 1) OPTION (LOOP JOIN)
SELECT TOP (5) PERCENT CAST(a AS int), @p FROM a...d WHERE a IS NOT UNKNOWN OPTION (FAST 10)
SELECT TOP 3 WITH TIES CAST(a AS decimal(10, 2)), s.t.c FROM t AS x WITH (READPAST) WHERE a != b ORDER BY 1 OPTION (OPTIMIZE FOR UNKNOWN)
SELECT DISTINCT TOP 1 CONVERT(int, a), * FROM f(a) AS x (c1, c2) LEFT OUTER JOIN OPENQUERY(srv, 'select 1') ON a !< b GROUP BY a OPTION (PARAMETRIZATION SIMPLE)
SELECT IIF(), CAST(a AS nvarchar(max)) FROM ((t CROSS JOIN u)) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a OPTION (ROBUST PLAN)
SELECT DISTINCT IIF(a = 1, 'y', 'n'), (SELECT MAX(b) FROM u) FROM t WITH (NOLOCK) WHERE a LIKE b GROUP BY a OPTION (EXPAND VIEWS)
SELECT ALL PARSE(a AS date), 2.5E-3 FROM f(1, 2) AS g WHERE NOT NOT a = 1 GROUP BY ALL a, b OPTION (TABLE HINT (t))
SELECT TOP 10 TRY_PARSE('1' AS money USING 'de-DE'), a + b - c & d FROM (t JOIN u ON t.a = u.a) FULL OUTER JOIN FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) ON FREETEXT(c, 'w') GROUP BY ALL a, b
SELECT TOP (5) PERCENT {d '2024-01-31'}, dbo.f() FROM a.b.c.d WHERE a = 1 GROUP BY ALL a, b ORDER BY a OFFSET 10 ROWS
SELECT TOP 3 WITH TIES {t '10:00:00'}, IIF(a = 1, 'y', 'n') FROM [my table] AS [x y] WHERE a LIKE 'x%' ESCAPE '!' ORDER BY 1 COMPUTE SUM(a) BY a
SELECT DISTINCT TOP 1 {ts '2024-01-31 10:00:00'}, ? FROM (SELECT a FROM u) q ('c') WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE FOR XML PATH, TYPE
SELECT {GUID '00000000-0000-0000-0000-000000000000'}, ...d.e FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) INNER REMOTE JOIN CONTAINSTABLE(dbo.t, *, N'w', 10) k ON NOT (a = 1) GROUP BY a WITH CUBE OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT DISTINCT {?= CALL f(1)}, "quoted name" FROM t WHERE a IS NOT UNKNOWN ORDER BY 1 FOR BROWSE
SELECT ALL {CALL p}, COUNT_BIG(DISTINCT a) FROM (SELECT 1 AS a) q (a) WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO
SELECT TOP 10 {CALL dbo.f(a)}, 0x1F FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH ('p')
SELECT TOP (5) PERCENT {fn CONCAT(a, b)}, 1 FROM t x JOIN CONTAINSTABLE(t, c, 'w') ON a = (SELECT MAX(b) FROM u) ORDER BY 1 FOR XML PATH, ROOT
SELECT TOP 3 WITH TIES ?, IDENTITYCOL FROM ...d WHERE a LIKE b ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT DISTINCT TOP 1 :p, COALESCE(a, b, 0) FROM t (NOLOCK INDEX (ix)) WHERE NOT NOT a = 1 ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT @p, CONVERT(int, a) FROM dbo.f(1) x WHERE FREETEXT(c, 'w') GROUP BY a OPTION (HASH GROUP)
SELECT DISTINCT int::Parse('1'), {CALL dbo.f(a)} FROM (t) RIGHT JOIN f(a) AS x (c1, c2) ON a = 1 GROUP BY a OPTION (HASH UNION)
SELECT ALL (a).ToString(), .b.c.d.e FROM db..t WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a OPTION (MERGE JOIN)
SELECT TOP 10 @g.STArea(), ROWGUIDCOL FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b OPTION (FORCE ORDER)
SELECT TOP (5) PERCENT (a).LEFT(2), t.c COLLATE Latin1_General_CI_AS FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE NOT (a = 1) GROUP BY ALL a, b OPTION (OPTIMIZE FOR (@a = 5))
SELECT TOP 3 WITH TIES N'a' COLLATE Latin1_General_BIN, @@version FROM a.b.c INNER LOOP JOIN dbo.f(1) x ON a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY 1 OPTION (PARAMETRIZATION FORCED)
SELECT DISTINCT TOP 1 a.b.c.d.e, :p FROM @tv WHERE a != b GROUP BY a WITH CUBE OPTION (KEEP PLAN)
SELECT .b.c.d.e, SESSION_USER FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a !< b GROUP BY a WITH CUBE OPTION (MAXRECURSION 100)
SELECT DISTINCT ..c.d.e, LEFT(a, 2) FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT ALL ...d.e, CAST(a AS int) FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a LEFT HASH JOIN f() ON a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a
SELECT TOP 10 a..d.e, {?= CALL f(1)} FROM (SELECT a, b FROM u) AS q WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT TOP (5) PERCENT s.t.c, N'a' COLLATE Latin1_General_BIN FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE FREETEXT(c, 'w') FOR BROWSE
SELECT TOP 3 WITH TIES d.s.t.c, (a).DISTINCT(2) FROM (SELECT 1 AS a) WHERE a = 1 ORDER BY 1 OPTION (RECOMPILE)
SELECT DISTINCT TOP 1 ALL(1), x = a + 1 FROM ..c INNER JOIN (SELECT a FROM u FOR XML PATH) q ON a LIKE 'x%' ESCAPE '!' OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT DISTINCT(2), IIF(a > b, a, b) FROM t WITH (NOLOCK, INDEX (ix)) WHERE a NOT IN (SELECT b FROM u) ORDER BY 1 FOR XML RAW
SELECT DISTINCT (a).ALL(1), x.STAsText() FROM f() WHERE NOT (a = 1) GROUP BY a ORDER BY 1 FOR XML EXPLICIT
SELECT ALL (a).DISTINCT(2), CURRENT_TIMESTAMP FROM OPENQUERY(srv, 'select 1') AS q WHERE a IS NOT UNKNOWN GROUP BY a ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT TOP 10 t.IDENTITYCOL, (a) FROM srv.db.dbo.t AS t RIGHT OUTER JOIN (SELECT a FROM u) q ('c') ON a != b GROUP BY a ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT TOP (5) PERCENT ROWGUIDCOL, CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM CONTAINSTABLE(t, *, 'w') AS k WHERE a !< b GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT TOP 3 WITH TIES t.[select], {ts '2024-01-31 10:00:00'} FROM t, u WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT DISTINCT TOP 1 "quoted name", @g.STArea() FROM a.b WHERE a LIKE b GROUP BY ALL a, b OPTION (ORDER GROUP)
SELECT [bracket]]ed], DISTINCT(2) FROM .b.c.d INNER HASH JOIN (SELECT 1 AS a, 2 AS b) q (c, d) ON NOT NOT a = 1 GROUP BY a WITH CUBE OPTION (MERGE UNION)
SELECT DISTINCT *, a AS x FROM (SELECT 1 AS a) AS q WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE OPTION (HASH JOIN)
SELECT ALL t.*, SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM CONTAINSTABLE(t, c, 'w') WHERE a = 1 GROUP BY a WITH CUBE OPTION (MAXDOP 1)
SELECT TOP 10 a, PARSE('1' AS int USING 'en-US') FROM (t, u) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT TOP (5) PERCENT a AS x, N'x' FROM t x (TABLOCK, INDEX (ix)) RIGHT OUTER MERGE JOIN (SELECT 1 AS a) AS q ON a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (RECOMPILE)
SELECT TOP 3 WITH TIES a x, +a FROM t INNER JOIN u ON t.a = u.a WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (KEEPFIXED PLAN)
SELECT DISTINCT TOP 1 x = a + 1, MAX(DISTINCT (a)) FROM @tv AS t WHERE a IS NOT UNKNOWN OPTION (USE PLAN N'<xml/>')
SELECT 'X' = b, {d '2024-01-31'} FROM a..c WHERE a != b OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT DISTINCT t.c COLLATE Latin1_General_CI_AS, int::Parse('1') FROM "t" "x" LEFT JOIN t AS x WITH (READPAST) ON a !< b ORDER BY a DESC, b ASC
SELECT ALL COUNT(*), d.s.t.c FROM (SELECT a FROM u FOR XML PATH) q WHERE a = (SELECT MAX(b) FROM u) GROUP BY a ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT TOP 10 COUNT_BIG(DISTINCT a), t.* FROM OPENQUERY(srv, 'select 1') WHERE a LIKE b GROUP BY a FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT TOP (5) PERCENT SUM(ALL b), CONVERT(varchar(10), d, 120) FROM dbo.t WHERE NOT NOT a = 1 GROUP BY a OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT TOP 3 WITH TIES CAST(a AS nvarchar(max)), {fn UCASE(a)} FROM OPENQUERY(srv, 'select 1') q FULL JOIN t (NOLOCK INDEX (ix)) ON FREETEXT(c, 'w') GROUP BY ALL a, b ORDER BY 1;
SELECT DISTINCT TOP 1 CONVERT(varchar(10), d, 120), NULL FROM t CROSS JOIN u WHERE a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML RAW ('row')
SELECT ROW_NUMBER() OVER (ORDER BY a), a * b / c % d FROM t AS x WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b ORDER BY 1 FOR XML PATH
SELECT DISTINCT SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW), db.dbo.f(a, b) FROM a...d WHERE a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML RAW, TYPE
SELECT ALL CASE WHEN a > 0 THEN 1 ELSE 0 END, PARSE(a AS date) FROM t AS x WITH (READPAST) INNER MERGE JOIN t WITH (NOLOCK, INDEX (ix)) ON NOT (a = 1) GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT TOP 10 IIF(a > b, a, b), :p FROM f(a) AS x (c1, c2) WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT TOP (5) PERCENT DATEADD(dd, 1, d), a..d.e FROM ((t CROSS JOIN u)) WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT TOP 3 WITH TIES @@version, [bracket]]ed] FROM t WITH (NOLOCK) WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (CONCAT UNION)
SELECT DISTINCT TOP 1 N'text', SUM(ALL b) FROM f(1, 2) AS g FULL REMOTE JOIN "t" "x" ON a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (LOOP JOIN)
SELECT 0x1F, -a & ~b | c ^ d FROM (t JOIN u ON t.a = u.a) WHERE a LIKE b OPTION (FAST 10)
SELECT DISTINCT -a & ~b | c ^ d, 1.5 FROM a.b.c.d WHERE NOT NOT a = 1 OPTION (OPTIMIZE FOR UNKNOWN)
SELECT ALL (SELECT MAX(b) FROM u), USER FROM [my table] AS [x y] WHERE FREETEXT(c, 'w') OPTION (PARAMETRIZATION SIMPLE)
SELECT TOP 10 {fn UCASE(a)}, NULLIF(a, 0) FROM (SELECT a FROM u) q ('c') LEFT OUTER JOIN [my table] AS [x y] ON a = 1 GROUP BY a OPTION (ROBUST PLAN)
SELECT TOP (5) PERCENT geometry::Point(1, 2, 0), IIF() FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a OPTION (EXPAND VIEWS)
SELECT TOP 3 WITH TIES PARSE('1' AS int USING 'en-US'), {fn CONCAT(a, b)} FROM t WHERE a NOT IN (SELECT b FROM u) GROUP BY a ORDER BY 1 OPTION (TABLE HINT (t))
SELECT DISTINCT TOP 1 TRY_PARSE(a AS datetime), ..c.d.e FROM (SELECT 1 AS a) q (a) WHERE NOT (a = 1) GROUP BY ALL a, b
SELECT x.STAsText(), t.[select] FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a FULL OUTER JOIN @tv ON a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY a OFFSET 10 ROWS
SELECT DISTINCT ? , COUNT(*) FROM t x WHERE a != b COMPUTE SUM(a) BY a
SELECT ALL :p, N'text' FROM ...d WHERE a !< b GROUP BY a WITH CUBE FOR XML PATH, TYPE
SELECT TOP 10 @p, @p FROM t (NOLOCK INDEX (ix)) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT TOP (5) PERCENT 1, SYSTEM_USER FROM dbo.f(1) x INNER REMOTE JOIN .b.c.d ON a LIKE b ORDER BY 1 FOR BROWSE
SELECT TOP 3 WITH TIES 1.5, RIGHT(a, 2) FROM (t) WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML AUTO
SELECT DISTINCT TOP 1 2.5E-3, CAST(a AS decimal(10, 2)) FROM db..t WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH ('p')
SELECT NULL, {CALL p} FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ROOT
SELECT DISTINCT 'it''s', a.b.c.d.e FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a JOIN a...d ON a LIKE 'x%' ESCAPE '!' ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT ALL N'x', t.IDENTITYCOL FROM a.b.c WHERE a NOT IN (SELECT b FROM u) ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT TOP 10 0xFF, 'X' = b FROM @tv WHERE NOT (a = 1) OPTION (HASH GROUP)
SELECT TOP (5) PERCENT CURRENT_TIMESTAMP, DATEADD(dd, 1, d) FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a IS NOT UNKNOWN GROUP BY a OPTION (HASH UNION)
SELECT TOP 3 WITH TIES CURRENT_USER, ?  FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k RIGHT JOIN ...d ON a != b GROUP BY a ORDER BY 1 OPTION (MERGE JOIN)
SELECT DISTINCT TOP 1 SESSION_USER, CURRENT_USER FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE a !< b GROUP BY a OPTION (FORCE ORDER)
SELECT SYSTEM_USER, (SELECT 1) FROM (SELECT a, b FROM u) AS q WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b OPTION (OPTIMIZE FOR (@a = 5))
SELECT DISTINCT IDENTITYCOL, CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a LIKE b GROUP BY ALL a, b OPTION (PARAMETRIZATION FORCED)
SELECT ALL USER, {GUID '00000000-0000-0000-0000-000000000000'} FROM (SELECT 1 AS a) INNER LOOP JOIN ..c ON NOT NOT a = 1 GROUP BY ALL a, b OPTION (KEEP PLAN)
SELECT TOP 10 a + b - c & d, (a).LEFT(2) FROM ..c WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE OPTION (MAXRECURSION 100)
SELECT TOP (5) PERCENT a * b / c % d, (a).ALL(1) FROM t WITH (NOLOCK, INDEX (ix)) WHERE a = 1 GROUP BY a WITH CUBE OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT TOP 3 WITH TIES -a, a x FROM f() WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE ORDER BY a
SELECT DISTINCT TOP 1 +a, CASE WHEN a > 0 THEN 1 ELSE 0 END FROM OPENQUERY(srv, 'select 1') AS q LEFT HASH JOIN a..c ON a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT ~a, TRY_PARSE(a AS datetime) FROM srv.db.dbo.t AS t WHERE NOT (a = 1) FOR BROWSE
SELECT DISTINCT (a), 0xFF FROM CONTAINSTABLE(t, *, 'w') AS k WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (RECOMPILE)
SELECT ALL (SELECT 1), ~a FROM t, u WHERE a != b OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT TOP 10 LEFT(a, 2), CASE a WHEN 1 THEN 'one' END FROM a.b INNER JOIN a.b.c.d ON a !< b ORDER BY 1 FOR XML RAW
SELECT TOP (5) PERCENT RIGHT(a, 2), {t '10:00:00'} FROM .b.c.d WHERE a = (SELECT MAX(b) FROM u) ORDER BY 1 FOR XML EXPLICIT
SELECT TOP 3 WITH TIES COALESCE(a, b, 0), (a).ToString() FROM (SELECT 1 AS a) AS q WHERE a LIKE b GROUP BY a ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT DISTINCT TOP 1 NULLIF(a, 0), ALL(1) FROM CONTAINSTABLE(t, c, 'w') WHERE NOT NOT a = 1 GROUP BY a ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT dbo.f(), a FROM (t, u) RIGHT OUTER JOIN a.b.c ON FREETEXT(c, 'w') GROUP BY a ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT DISTINCT db.dbo.f(a, b), ROW_NUMBER() OVER (ORDER BY a) FROM t x (TABLOCK, INDEX (ix)) WHERE a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT ALL COUNT(ALL a), geometry::Point(1, 2, 0) FROM t INNER JOIN u ON t.a = u.a WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (ORDER GROUP)
SELECT TOP 10 MAX(DISTINCT (a)), 'it''s' FROM @tv AS t WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b OPTION (MERGE UNION)
SELECT TOP (5) PERCENT CASE a WHEN 1 THEN 'one' END, -a FROM a..c INNER HASH JOIN a.b ON NOT (a = 1) GROUP BY a WITH CUBE OPTION (HASH JOIN)
SELECT TOP 3 WITH TIES CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END, COUNT(ALL a) FROM "t" "x" WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE ORDER BY 1 OPTION (MAXDOP 1)
SELECT DISTINCT TOP 1 CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END, TRY_PARSE('1' AS money USING 'de-DE') FROM (SELECT a FROM u FOR XML PATH) q WHERE a != b GROUP BY a WITH CUBE OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT CAST(a AS int), @p FROM OPENQUERY(srv, 'select 1') WHERE a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (RECOMPILE)
SELECT DISTINCT CAST(a AS decimal(10, 2)), s.t.c FROM dbo.t RIGHT OUTER MERGE JOIN t AS x ON a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (KEEPFIXED PLAN)
SELECT ALL CONVERT(int, a), * FROM OPENQUERY(srv, 'select 1') q WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (USE PLAN N'<xml/>')
SELECT TOP 10 IIF(), CAST(a AS nvarchar(max)) FROM t CROSS JOIN u WHERE NOT NOT a = 1 OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT TOP (5) PERCENT IIF(a = 1, 'y', 'n'), (SELECT MAX(b) FROM u) FROM t AS x WHERE FREETEXT(c, 'w') ORDER BY a DESC, b ASC
SELECT TOP 3 WITH TIES PARSE(a AS date), 2.5E-3 FROM a...d LEFT JOIN t x ON a = 1 ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT DISTINCT TOP 1 TRY_PARSE('1' AS money USING 'de-DE'), a + b - c & d FROM t AS x WITH (READPAST) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT {d '2024-01-31'}, dbo.f() FROM f(a) AS x (c1, c2) WHERE a NOT IN (SELECT b FROM u) GROUP BY a OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT DISTINCT {t '10:00:00'}, IIF(a = 1, 'y', 'n') FROM ((t CROSS JOIN u)) WHERE NOT (a = 1) GROUP BY a;
SELECT ALL {ts '2024-01-31 10:00:00'}, ? FROM t WITH (NOLOCK) FULL JOIN (SELECT 1 AS a) ON a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY 1 FOR XML RAW ('row')
SELECT TOP 10 {GUID '00000000-0000-0000-0000-000000000000'}, ...d.e FROM f(1, 2) AS g WHERE a != b GROUP BY ALL a, b ORDER BY 1 FOR XML PATH
SELECT TOP (5) PERCENT {?= CALL f(1)}, "quoted name" FROM (t JOIN u ON t.a = u.a) WHERE a !< b GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, TYPE
SELECT TOP 3 WITH TIES {CALL p}, COUNT_BIG(DISTINCT a) FROM a.b.c.d WHERE a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT DISTINCT TOP 1 {CALL dbo.f(a)}, 0x1F FROM [my table] AS [x y] INNER MERGE JOIN @tv AS t ON a LIKE b GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT {fn CONCAT(a, b)}, 1 FROM (SELECT a FROM u) q ('c') WHERE NOT NOT a = 1 GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT DISTINCT ?, IDENTITYCOL FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (CONCAT UNION)
SELECT ALL :p, COALESCE(a, b, 0) FROM t WHERE a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (LOOP JOIN)
SELECT TOP 10 @p, CONVERT(int, a) FROM (SELECT 1 AS a) q (a) FULL REMOTE JOIN (t JOIN u ON t.a = u.a) ON a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (FAST 10)
SELECT TOP (5) PERCENT int::Parse('1'), {CALL dbo.f(a)} FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a NOT IN (SELECT b FROM u) OPTION (OPTIMIZE FOR UNKNOWN)
SELECT TOP 3 WITH TIES (a).ToString(), .b.c.d.e FROM t x WHERE NOT (a = 1) ORDER BY 1 OPTION (PARAMETRIZATION SIMPLE)
SELECT DISTINCT TOP 1 @g.STArea(), ROWGUIDCOL FROM ...d WHERE a IS NOT UNKNOWN OPTION (ROBUST PLAN)
SELECT (a).LEFT(2), t.c COLLATE Latin1_General_CI_AS FROM t (NOLOCK INDEX (ix)) LEFT OUTER JOIN t JOIN u JOIN v ON u.a = v.a ON t.a = u.a ON a != b GROUP BY a OPTION (EXPAND VIEWS)
SELECT DISTINCT N'a' COLLATE Latin1_General_BIN, @@version FROM dbo.f(1) x WHERE a !< b GROUP BY a OPTION (TABLE HINT (t))
SELECT ALL a.b.c.d.e, :p FROM (t) WHERE a = (SELECT MAX(b) FROM u) GROUP BY a
SELECT TOP 10 .b.c.d.e, SESSION_USER FROM db..t WHERE a LIKE b GROUP BY ALL a, b ORDER BY a OFFSET 10 ROWS
SELECT TOP (5) PERCENT ..c.d.e, LEFT(a, 2) FROM FREETEXTTABLE(t, c, 'w', 5) k FULL OUTER JOIN t, u ON NOT NOT a = 1 COMPUTE SUM(a) BY a
SELECT TOP 3 WITH TIES ...d.e, CAST(a AS int) FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE FREETEXT(c, 'w') GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, TYPE
SELECT DISTINCT TOP 1 a..d.e, {?= CALL f(1)} FROM a.b.c WHERE a = 1 GROUP BY a WITH CUBE OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT s.t.c, N'a' COLLATE Latin1_General_BIN FROM @tv WHERE a LIKE 'x%' ESCAPE '!' ORDER BY 1 FOR BROWSE
SELECT DISTINCT d.s.t.c, (a).DISTINCT(2) FROM (SELECT 1 AS a, 2 AS b) q (c, d) INNER REMOTE JOIN t CROSS JOIN u ON a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO
SELECT ALL ALL(1), x = a + 1 FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH ('p')
SELECT TOP 10 DISTINCT(2), IIF(a > b, a, b) FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ROOT
SELECT TOP (5) PERCENT (a).ALL(1), x.STAsText() FROM (SELECT a, b FROM u) AS q WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT TOP 3 WITH TIES (a).DISTINCT(2), CURRENT_TIMESTAMP FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a JOIN t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a ON a !< b ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT DISTINCT TOP 1 t.IDENTITYCOL, (a) FROM (SELECT 1 AS a) WHERE a = (SELECT MAX(b) FROM u) OPTION (HASH GROUP)
SELECT ROWGUIDCOL, CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM ..c WHERE a LIKE b OPTION (HASH UNION)
SELECT DISTINCT t.[select], {ts '2024-01-31 10:00:00'} FROM t WITH (NOLOCK, INDEX (ix)) WHERE NOT NOT a = 1 GROUP BY a OPTION (MERGE JOIN)
SELECT ALL "quoted name", @g.STArea() FROM f() RIGHT JOIN t LEFT OUTER LOOP JOIN u ON t.a = u.a ON FREETEXT(c, 'w') GROUP BY a OPTION (FORCE ORDER)
SELECT TOP 10 [bracket]]ed], DISTINCT(2) FROM OPENQUERY(srv, 'select 1') AS q WHERE a = 1 GROUP BY a OPTION (OPTIMIZE FOR (@a = 5))
SELECT TOP (5) PERCENT *, a AS x FROM srv.db.dbo.t AS t WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (PARAMETRIZATION FORCED)
SELECT TOP 3 WITH TIES t.*, SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM CONTAINSTABLE(t, *, 'w') AS k WHERE a NOT IN (SELECT b FROM u) GROUP BY ALL a, b ORDER BY 1 OPTION (KEEP PLAN)
SELECT DISTINCT TOP 1 a, PARSE('1' AS int USING 'en-US') FROM t, u INNER LOOP JOIN t INNER JOIN u ON t.a = u.a ON NOT (a = 1) GROUP BY ALL a, b OPTION (MAXRECURSION 100)
SELECT a AS x, N'x' FROM a.b WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT DISTINCT a x, +a FROM .b.c.d WHERE a != b GROUP BY a WITH CUBE ORDER BY a
SELECT ALL x = a + 1, MAX(DISTINCT (a)) FROM (SELECT 1 AS a) AS q WHERE a !< b GROUP BY a WITH CUBE ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT TOP 10 'X' = b, {d '2024-01-31'} FROM CONTAINSTABLE(t, c, 'w') LEFT HASH JOIN f(1, 2) AS g ON a = (SELECT MAX(b) FROM u) FOR BROWSE
SELECT TOP (5) PERCENT t.c COLLATE Latin1_General_CI_AS, int::Parse('1') FROM (t, u) WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (RECOMPILE)
SELECT TOP 3 WITH TIES COUNT(*), d.s.t.c FROM t x (TABLOCK, INDEX (ix)) WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT DISTINCT TOP 1 COUNT_BIG(DISTINCT a), t.* FROM t INNER JOIN u ON t.a = u.a WHERE FREETEXT(c, 'w') ORDER BY 1 FOR XML RAW
SELECT SUM(ALL b), CONVERT(varchar(10), d, 120) FROM @tv AS t INNER JOIN FREETEXTTABLE(t, c, 'w', 5) k ON a = 1 ORDER BY 1 FOR XML EXPLICIT
SELECT DISTINCT CAST(a AS nvarchar(max)), {fn UCASE(a)} FROM a..c WHERE a LIKE 'x%' ESCAPE '!' ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT ALL CONVERT(varchar(10), d, 120), NULL FROM "t" "x" WHERE a NOT IN (SELECT b FROM u) GROUP BY a ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT TOP 10 ROW_NUMBER() OVER (ORDER BY a), a * b / c % d FROM (SELECT a FROM u FOR XML PATH) q WHERE NOT (a = 1) GROUP BY a ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT TOP (5) PERCENT SUM(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW), db.dbo.f(a, b) FROM OPENQUERY(srv, 'select 1') RIGHT OUTER JOIN CONTAINSTABLE(t, *, 'w') AS k ON a IS NOT UNKNOWN GROUP BY a ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT TOP 3 WITH TIES CASE WHEN a > 0 THEN 1 ELSE 0 END, PARSE(a AS date) FROM dbo.t WHERE a != b GROUP BY ALL a, b OPTION (ORDER GROUP)
SELECT DISTINCT TOP 1 IIF(a > b, a, b), :p FROM OPENQUERY(srv, 'select 1') q WHERE a !< b GROUP BY ALL a, b OPTION (MERGE UNION)
SELECT DATEADD(dd, 1, d), a..d.e FROM t CROSS JOIN u WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b OPTION (HASH JOIN)
SELECT DISTINCT @@version, [bracket]]ed] FROM t AS x INNER HASH JOIN OPENQUERY(srv, 'select 1') q ON a LIKE b GROUP BY a WITH CUBE OPTION (MAXDOP 1)
SELECT ALL N'text', SUM(ALL b) FROM a...d WHERE NOT NOT a = 1 GROUP BY a WITH CUBE OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT TOP 10 0x1F, -a & ~b | c ^ d FROM t AS x WITH (READPAST) WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE OPTION (RECOMPILE)
SELECT TOP (5) PERCENT -a & ~b | c ^ d, 1.5 FROM f(a) AS x (c1, c2) WHERE a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (KEEPFIXED PLAN)
SELECT TOP 3 WITH TIES (SELECT MAX(b) FROM u), USER FROM ((t CROSS JOIN u)) RIGHT OUTER MERGE JOIN (SELECT 1 AS a) q (a) ON a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (USE PLAN N'<xml/>')
SELECT DISTINCT TOP 1 {fn UCASE(a)}, NULLIF(a, 0) FROM t WITH (NOLOCK) WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT geometry::Point(1, 2, 0), IIF() FROM f(1, 2) AS g WHERE NOT (a = 1) ORDER BY a DESC, b ASC
SELECT DISTINCT PARSE('1' AS int USING 'en-US'), {fn CONCAT(a, b)} FROM (t JOIN u ON t.a = u.a) WHERE a IS NOT UNKNOWN ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT ALL TRY_PARSE(a AS datetime), ..c.d.e FROM a.b.c.d LEFT JOIN (SELECT a, b FROM u) AS q ON a != b FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT TOP 10 x.STAsText(), t.[select] FROM [my table] AS [x y] WHERE a !< b GROUP BY a OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT TOP (5) PERCENT ? , COUNT(*) FROM (SELECT a FROM u) q ('c') WHERE a = (SELECT MAX(b) FROM u) GROUP BY a;
SELECT TOP 3 WITH TIES :p, N'text' FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) WHERE a LIKE b GROUP BY a ORDER BY 1 FOR XML RAW ('row')
SELECT DISTINCT TOP 1 @p, @p FROM t FULL JOIN t x (TABLOCK, INDEX (ix)) ON NOT NOT a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML PATH
SELECT 1, SYSTEM_USER FROM (SELECT 1 AS a) q (a) WHERE FREETEXT(c, 'w') GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, TYPE
SELECT DISTINCT 1.5, RIGHT(a, 2) FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE a = 1 GROUP BY ALL a, b ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT ALL 2.5E-3, CAST(a AS decimal(10, 2)) FROM t x WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT TOP 10 NULL, {CALL p} FROM ...d INNER MERGE JOIN t WITH (NOLOCK) ON a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT TOP (5) PERCENT 'it''s', a.b.c.d.e FROM t (NOLOCK INDEX (ix)) WHERE NOT (a = 1) GROUP BY a WITH CUBE OPTION (CONCAT UNION)
SELECT TOP 3 WITH TIES N'x', t.IDENTITYCOL FROM dbo.f(1) x WHERE a IS NOT UNKNOWN GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 OPTION (LOOP JOIN)
SELECT DISTINCT TOP 1 0xFF, 'X' = b FROM (t) WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (FAST 10)
SELECT CURRENT_TIMESTAMP, DATEADD(dd, 1, d) FROM db..t FULL REMOTE JOIN db..t ON a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR UNKNOWN)
SELECT DISTINCT CURRENT_USER, ?  FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a = (SELECT MAX(b) FROM u) OPTION (PARAMETRIZATION SIMPLE)
SELECT ALL SESSION_USER, CURRENT_USER FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a LIKE b OPTION (ROBUST PLAN)
SELECT TOP 10 SYSTEM_USER, (SELECT 1) FROM a.b.c WHERE NOT NOT a = 1 OPTION (EXPAND VIEWS)
SELECT TOP (5) PERCENT IDENTITYCOL, CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END FROM @tv LEFT OUTER JOIN srv.db.dbo.t AS t ON FREETEXT(c, 'w') GROUP BY a OPTION (TABLE HINT (t))
SELECT TOP 3 WITH TIES USER, {GUID '00000000-0000-0000-0000-000000000000'} FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE a = 1 GROUP BY a ORDER BY 1
SELECT DISTINCT TOP 1 a + b - c & d, (a).LEFT(2) FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a ORDER BY a OFFSET 10 ROWS
SELECT a * b / c % d, (a).ALL(1) FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a WHERE a NOT IN (SELECT b FROM u) COMPUTE SUM(a) BY a
SELECT DISTINCT -a, a x FROM (SELECT a, b FROM u) AS q FULL OUTER JOIN dbo.t ON NOT (a = 1) GROUP BY ALL a, b FOR XML PATH, TYPE
SELECT ALL +a, CASE WHEN a > 0 THEN 1 ELSE 0 END FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a IS NOT UNKNOWN GROUP BY ALL a, b OPTION (OPTIMIZE FOR (@p = 1, @q UNKNOWN))
SELECT TOP 10 ~a, TRY_PARSE(a AS datetime) FROM (SELECT 1 AS a) WHERE a != b ORDER BY 1 FOR BROWSE
SELECT TOP (5) PERCENT (a), 0xFF FROM ..c WHERE a !< b GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO
SELECT TOP 3 WITH TIES (SELECT 1), ~a FROM t WITH (NOLOCK, INDEX (ix)) INNER REMOTE JOIN t ON a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE ORDER BY 1 FOR XML PATH ('p')
SELECT DISTINCT TOP 1 LEFT(a, 2), CASE a WHEN 1 THEN 'one' END FROM f() WHERE a LIKE b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ROOT
SELECT RIGHT(a, 2), {t '10:00:00'} FROM OPENQUERY(srv, 'select 1') AS q WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW, XMLSCHEMA
SELECT DISTINCT COALESCE(a, b, 0), (a).ToString() FROM srv.db.dbo.t AS t WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML PATH, ELEMENTS XSINIL
SELECT ALL NULLIF(a, 0), ALL(1) FROM CONTAINSTABLE(t, *, 'w') AS k JOIN t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a ON a = 1 OPTION (HASH GROUP)
SELECT TOP 10 dbo.f(), a FROM t, u WHERE a LIKE 'x%' ESCAPE '!' OPTION (HASH UNION)
SELECT TOP (5) PERCENT db.dbo.f(a, b), ROW_NUMBER() OVER (ORDER BY a) FROM a.b WHERE a NOT IN (SELECT b FROM u) OPTION (MERGE JOIN)
SELECT TOP 3 WITH TIES COUNT(ALL a), geometry::Point(1, 2, 0) FROM .b.c.d WHERE NOT (a = 1) GROUP BY a OPTION (FORCE ORDER)
SELECT DISTINCT TOP 1 MAX(DISTINCT (a)), 'it''s' FROM (SELECT 1 AS a) AS q RIGHT JOIN (t, u) ON a IS NOT UNKNOWN GROUP BY a OPTION (OPTIMIZE FOR (@a = 5))
SELECT CASE a WHEN 1 THEN 'one' END, -a FROM CONTAINSTABLE(t, c, 'w') WHERE a != b GROUP BY a OPTION (PARAMETRIZATION FORCED)
SELECT DISTINCT CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END, COUNT(ALL a) FROM (t, u) WHERE a !< b GROUP BY ALL a, b OPTION (KEEP PLAN)
SELECT ALL CASE WHEN a = 1 THEN 'one' WHEN a IS NULL THEN 'none' END, TRY_PARSE('1' AS money USING 'de-DE') FROM t x (TABLOCK, INDEX (ix)) WHERE a = (SELECT MAX(b) FROM u) GROUP BY ALL a, b OPTION (MAXRECURSION 100)
SELECT TOP 10 CAST(a AS int), @p FROM t INNER JOIN u ON t.a = u.a INNER LOOP JOIN ((t CROSS JOIN u)) ON a LIKE b GROUP BY ALL a, b OPTION (TABLE HINT (dbo.t, NOLOCK))
SELECT TOP (5) PERCENT CAST(a AS decimal(10, 2)), s.t.c FROM @tv AS t WHERE NOT NOT a = 1 GROUP BY a WITH CUBE ORDER BY a
SELECT TOP 3 WITH TIES CONVERT(int, a), * FROM a..c WHERE FREETEXT(c, 'w') GROUP BY a WITH CUBE ORDER BY a OFFSET 5 ROWS FETCH NEXT 10 ROWS ONLY
SELECT DISTINCT TOP 1 IIF(), CAST(a AS nvarchar(max)) FROM "t" "x" WHERE a = 1 FOR BROWSE
SELECT IIF(a = 1, 'y', 'n'), (SELECT MAX(b) FROM u) FROM (SELECT a FROM u FOR XML PATH) q LEFT HASH JOIN (t) ON a LIKE 'x%' ESCAPE '!' GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (RECOMPILE)
SELECT DISTINCT PARSE(a AS date), 2.5E-3 FROM OPENQUERY(srv, 'select 1') WHERE a NOT IN (SELECT b FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (TABLE HINT (t, NOLOCK, INDEX (1)))
SELECT ALL TRY_PARSE('1' AS money USING 'de-DE'), a + b - c & d FROM dbo.t WHERE NOT (a = 1) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY 1 FOR XML RAW
SELECT TOP 10 {d '2024-01-31'}, dbo.f() FROM OPENQUERY(srv, 'select 1') q WHERE a IS NOT UNKNOWN ORDER BY 1 FOR XML EXPLICIT
SELECT TOP (5) PERCENT {t '10:00:00'}, IIF(a = 1, 'y', 'n') FROM t CROSS JOIN u INNER JOIN OPENQUERY(srv, 'select 1') AS q ON a != b ORDER BY 1 FOR XML AUTO, BINARY BASE64
SELECT TOP 3 WITH TIES {ts '2024-01-31 10:00:00'}, ? FROM t AS x WHERE a !< b ORDER BY 1 FOR XML PATH ('p'), ROOT ('r')
SELECT DISTINCT TOP 1 {GUID '00000000-0000-0000-0000-000000000000'}, ...d.e FROM a...d WHERE a = (SELECT MAX(b) FROM u) GROUP BY a ORDER BY 1 FOR XML RAW, XMLSCHEMA ('urn:x')
SELECT {?= CALL f(1)}, "quoted name" FROM t AS x WITH (READPAST) WHERE a LIKE b GROUP BY a ORDER BY 1 FOR XML PATH, ELEMENTS ABSENT
SELECT DISTINCT {CALL p}, COUNT_BIG(DISTINCT a) FROM f(a) AS x (c1, c2) RIGHT OUTER JOIN OPENQUERY(srv, 'select 1') ON NOT NOT a = 1 GROUP BY a OPTION (ORDER GROUP)
SELECT ALL {CALL dbo.f(a)}, 0x1F FROM ((t CROSS JOIN u)) WHERE FREETEXT(c, 'w') GROUP BY ALL a, b OPTION (MERGE UNION)
SELECT TOP 10 {fn CONCAT(a, b)}, 1 FROM t WITH (NOLOCK) WHERE a = 1 GROUP BY ALL a, b OPTION (HASH JOIN)
SELECT TOP (5) PERCENT ?, IDENTITYCOL FROM f(1, 2) AS g WHERE a LIKE 'x%' ESCAPE '!' GROUP BY ALL a, b OPTION (MAXDOP 1)
SELECT TOP 3 WITH TIES :p, COALESCE(a, b, 0) FROM (t JOIN u ON t.a = u.a) INNER HASH JOIN FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) ON a NOT IN (SELECT b FROM u) GROUP BY a WITH CUBE ORDER BY 1 OPTION (OPTIMIZE FOR (@a UNKNOWN, @b = N'x'))
SELECT DISTINCT TOP 1 @p, CONVERT(int, a) FROM a.b.c.d WHERE NOT (a = 1) GROUP BY a WITH CUBE OPTION (RECOMPILE)
SELECT int::Parse('1'), {CALL dbo.f(a)} FROM [my table] AS [x y] WHERE a IS NOT UNKNOWN GROUP BY a WITH CUBE OPTION (KEEPFIXED PLAN)
SELECT DISTINCT (a).ToString(), .b.c.d.e FROM (SELECT a FROM u) q ('c') WHERE a != b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (USE PLAN N'<xml/>')
SELECT ALL @g.STArea(), ROWGUIDCOL FROM FREETEXTTABLE(t, t.c, 'w') AS k (key1, rank1) RIGHT OUTER MERGE JOIN CONTAINSTABLE(dbo.t, *, N'w', 10) k ON a !< b GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (TABLE HINT (t, INDEX (ix) FORCESEEK))
SELECT TOP 10 (a).LEFT(2), t.c COLLATE Latin1_General_CI_AS FROM t WHERE a = (SELECT MAX(b) FROM u) GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 ORDER BY a DESC, b ASC
SELECT TOP (5) PERCENT N'a' COLLATE Latin1_General_BIN, @@version FROM (SELECT 1 AS a) q (a) WHERE a LIKE b ORDER BY a FETCH FIRST 1 ROW ONLY
SELECT TOP 3 WITH TIES a.b.c.d.e, :p FROM t RIGHT JOIN u ON t.a = u.a FULL JOIN v ON v.a = u.a WHERE NOT NOT a = 1 ORDER BY 1 FOR XML RAW('r'), ROOT('x'), ELEMENTS XSINIL
SELECT DISTINCT TOP 1 .b.c.d.e, SESSION_USER FROM t x LEFT JOIN CONTAINSTABLE(t, c, 'w') ON FREETEXT(c, 'w') OPTION (HASH GROUP, MAXDOP 2, FAST 10)
SELECT ..c.d.e, LEFT(a, 2) FROM ...d WHERE a = 1 GROUP BY a;
SELECT DISTINCT ...d.e, CAST(a AS int) FROM t (NOLOCK INDEX (ix)) WHERE a LIKE 'x%' ESCAPE '!' GROUP BY a ORDER BY 1 FOR XML RAW ('row')
SELECT ALL a..d.e, {?= CALL f(1)} FROM dbo.f(1) x WHERE a NOT IN (SELECT b FROM u) GROUP BY a ORDER BY 1 FOR XML PATH
SELECT TOP 10 s.t.c, N'a' COLLATE Latin1_General_BIN FROM (t) FULL JOIN f(a) AS x (c1, c2) ON NOT (a = 1) GROUP BY ALL a, b ORDER BY 1 FOR XML RAW, TYPE
SELECT TOP (5) PERCENT d.s.t.c, (a).DISTINCT(2) FROM db..t WHERE a IS NOT UNKNOWN GROUP BY ALL a, b ORDER BY 1 FOR XML AUTO, XMLDATA
SELECT TOP 3 WITH TIES ALL(1), x = a + 1 FROM FREETEXTTABLE(t, c, 'w', 5) k WHERE a != b GROUP BY ALL a, b ORDER BY 1 FOR XML PATH, ELEMENTS
SELECT DISTINCT TOP 1 DISTINCT(2), IIF(a > b, a, b) FROM t JOIN u JOIN v ON u.a = v.a ON t.a = u.a WHERE a !< b GROUP BY a WITH CUBE ORDER BY 1 FOR XML AUTO, BINARY BASE64, TYPE, ROOT ('r'), XMLSCHEMA, ELEMENTS
SELECT (a).ALL(1), x.STAsText() FROM a.b.c INNER MERGE JOIN dbo.f(1) x ON a = (SELECT MAX(b) FROM u) GROUP BY a WITH CUBE OPTION (CONCAT UNION)
SELECT DISTINCT (a).DISTINCT(2), CURRENT_TIMESTAMP FROM @tv WHERE a LIKE b GROUP BY a WITH CUBE OPTION (LOOP JOIN)
SELECT ALL t.IDENTITYCOL, (a) FROM (SELECT 1 AS a, 2 AS b) q (c, d) WHERE NOT NOT a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (FAST 10)
SELECT TOP 10 ROWGUIDCOL, CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END FROM CONTAINSTABLE(dbo.t, *, N'w', 10) k WHERE FREETEXT(c, 'w') GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (OPTIMIZE FOR UNKNOWN)
SELECT TOP (5) PERCENT t.[select], {ts '2024-01-31 10:00:00'} FROM t JOIN u JOIN v ON u.a = v.a LEFT JOIN w ON v.a = w.a ON t.a = u.a FULL REMOTE JOIN f() ON a = 1 GROUP BY a, b WITH ROLLUP HAVING COUNT(*) > 1 OPTION (PARAMETRIZATION SIMPLE)
SELECT TOP 3 WITH TIES "quoted name", @g.STArea() FROM (SELECT a, b FROM u) AS q WHERE a LIKE 'x%' ESCAPE '!' ORDER BY 1 OPTION (ROBUST PLAN)
SELECT DISTINCT TOP 1 [bracket]]ed], DISTINCT(2) FROM t LEFT OUTER LOOP JOIN u ON t.a = u.a WHERE a NOT IN (SELECT b FROM u) OPTION (EXPAND VIEWS)
