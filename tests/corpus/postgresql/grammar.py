"""The PostgreSQL dialect's scanner and grammar, written out for the corpus
scripts: they check every statement they write against it (see ../earley.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpuskit  # noqa: E402

KEYWORDS = '''notnull isnull is avg min max sum count like between in integer real with recursive as limit offset
order by asc desc nulls first last union except intersect all where having window partition range rows and unbounded
preceding current row following into temporary temp table select distinct group from cross join inner left right
full outer on or not ilike similar to escape overlaps true false null unknown some any at time zone exists position
d t ts guid call fn over substring for array char_length character_length octet_length bit_length extract century
decade doy dow epoch isodow isoyear millennium quarter timezone week timezone_hour timezone_minute second
milliseconds microseconds year month day hour minute bigint int8 bigserial serial8 int int4 bool boolean box bytea
cidr circle date double precision float8 inet line lseg macaddr money path point polygon float4 smallint int2 serial
serial4 text timetz timestamp timestamptz bit varying varbit char character interval float nchar nvarchar varchar
binary varbinary decimal numeric without operator case when then else end cast ada c catalog_name
character_set_catalog character_set_name character_set_schema class_origin cobol collation_catalog collation_name
collation_schema column_name command_function committed condition_number connection_name constraint_catalog
constraint_name constraint_schema cursor_name data datetime_interval_code datetime_interval_precision
dynamic_function fortran length message_length message_octet_length message_text more mumps name nullable number
pascal pli repeatable returned_length returned_octet_length returned_sqlstate row_count scale schema_name
serializable server_name subclass_origin table_name type uncommitted unnamed current_timestamp current_date
current_time localtime localtimestamp current_catalog current_user session_user user uescape'''.split()
KEYWORD_SET = set(KEYWORDS)
KEYWORD_IDENTIFIERS = set('''ada c catalog_name character_set_catalog character_set_name character_set_schema
class_origin cobol collation_catalog collation_name collation_schema column_name command_function committed
condition_number connection_name constraint_catalog constraint_name constraint_schema cursor_name data
datetime_interval_code datetime_interval_precision dynamic_function fortran length message_length
message_octet_length message_text more mumps name nullable number pascal pli repeatable returned_length
returned_octet_length returned_sqlstate row_count scale schema_name serializable server_name subclass_origin
table_name type uncommitted unnamed avg max min sum count t d ts guid call fn position century decade doy dow epoch
isodow isoyear millennium quarter timezone week year month day hour minute second milliseconds
microseconds'''.split())
OWN_KIND_OPERATORS = {'=', '>', '<', '*', '+', '-', '/', '%', '^'}
OPERATOR_CHARS = set('!#%&*+-/<=>@^~|\u0091')
COMPARISON_OPERATORS = '= > < >= <= <> != ~~ ~~* !~~ !~~* ~ ~* !~ !~*'.split()
WS = set(chr(c) for c in list(range(1, 10)) + [11, 12] + list(range(14, 33)))


def _ident_char(c):
    o = ord(c)
    return c == '\0' or c == '$' or '0' <= c <= '9' or 'a' <= c.lower() <= 'z' or c == '_' or 127 <= o <= 144 \
        or o >= 146


def scan(text):
    """Significant tokens as (terminal, text, line, column)."""
    out = []
    i, n, line, line_start = 0, len(text), 1, 0

    def add(term, start):
        out.append((term, text[start:i], line, start - line_start + 1))

    def quoted(i, q, doubled, backslash=False):
        # i is just after the opening quote; returns the index after the closing one
        while i < n:
            if backslash and text[i] == '\\':
                i += 2
                continue
            if text[i] == q:
                if doubled and text[i + 1:i + 2] == q:
                    i += 2
                    continue
                return i + 1
            i += 1
        return i

    while i < n:
        c = text[i]
        lc = c.lower()
        start = i
        if c in '\r\n':
            i += 2 if text[i:i + 2] == '\r\n' else 1
            line += 1
            line_start = i
            continue
        if c == "'":
            # As the server reads it: no backslash escapes, a doubled quote stands for one.
            i = min(quoted(i + 1, "'", True), n)
            add('_ASCIIStringLiteral', start)
            continue
        if c == '$':
            end = text.find('$', i + 1)
            if end >= 0:
                delim = text[i:end + 1]
                close = text.find(delim, end + 1)
                if close >= 0:
                    i = close + len(delim)
                    add('_ASCIIStringLiteral', start)
                    continue
            if text[i + 1:i + 2].isdigit():
                i += 1
                add('$', start)
                continue
        if text.startswith('--', i):
            while i < n and text[i] not in '\r\n':
                i += 1
            continue
        if text.startswith('/*', i):
            depth, i = 1, i + 2
            while i < n and depth:
                if text.startswith('*/', i):
                    depth -= 1
                    i += 2
                elif text.startswith('/*', i):
                    depth += 1
                    i += 2
                elif text[i] in '\r\n':
                    i += 2 if text[i:i + 2] == '\r\n' else 1
                    line += 1
                    line_start = i
                else:
                    i += 1
            continue
        if c in WS:
            while i < n and text[i] in WS:
                i += 1
            continue
        if c in OPERATOR_CHARS:
            while i < n and (text[i] in OPERATOR_CHARS or text[i] == '?'):
                i += 1
            op = text[start:i]
            add(op if op in OWN_KIND_OPERATORS else '_operatorT', start)
            continue
        if c == '"':
            i = quoted(i + 1, '"', True)
            add('_QuotedIdentifier', start)
            continue
        if c.isdigit() and c.isascii():
            if c == '0' and text[i + 1:i + 2].lower() == 'x':
                i += 2
                if text[i:i + 1] == "'":
                    i += 1
                    while i < n and text[i].lower() in '0123456789abcdef':
                        i += 1
                    if text[i:i + 1] == "'":
                        i += 1
                add('_HexString', start)
                continue
            real = False
            while i < n and text[i].isdigit():
                i += 1
            if text[i:i + 1] == '.':
                real = True
                i += 1
                while i < n and text[i].isdigit():
                    i += 1
            if text[i:i + 1].lower() == 'e':
                real = True
                i += 1
                if text[i:i + 1] in ('+', '-'):
                    i += 1
                while i < n and text[i].isdigit():
                    i += 1
            add('_Real' if real else '_integer', start)
            continue
        if c == '.':
            if text[i + 1:i + 2].isdigit():
                i += 1
                while i < n and text[i].isdigit():
                    i += 1
                if text[i:i + 1].lower() == 'e':
                    i += 1
                    if text[i:i + 1] in ('+', '-'):
                        i += 1
                    while i < n and text[i].isdigit():
                        i += 1
                add('_Real', start)
            elif text[i + 1:i + 2] == '*':
                i += 2
                add('.*', start)
            else:
                i += 1
                add('.', start)
            continue
        if c in ':?':
            two = text[i:i + 2]
            if two in ('::', '?='):
                i += 2
                add(two, start)
            else:
                i += 1
                add(c, start)
            continue
        if c in ';,()[]{}':
            i += 1
            add(c, start)
            continue
        if c == '`':
            i += 3 if text.startswith('```', i) else 1
            add('_ASCIIStringLiteral', start)
            continue
        if c == '\\':
            i += 1
            add('<noSym>', start)
            continue
        if lc in 'bx' and text[i + 1:i + 2] == "'":
            # X'..' is a bit string written in hexadecimal.
            i += 2
            while i < n and text[i].lower() in ('01' if lc == 'b' else '0123456789abcdef'):
                i += 1
            if text[i:i + 1] == "'":
                i += 1
            add('_BitString', start)
            continue
        if lc == 'n' and text[i + 1:i + 2] == "'":
            i = quoted(i + 2, "'", True)
            add('_ASCIIStringLiteral', start)
            continue
        if lc == 'e' and text[i + 1:i + 2] == "'":
            i = quoted(i + 2, "'", True, True)
            add('_EscapedStringLiteral', start)
            continue
        if lc == 'u' and text[i + 1:i + 2] == '&':
            i += 2
            if text[i:i + 1] == "'":
                i = quoted(i + 1, "'", True)
            add('_UnicodeStringLiteral', start)
            continue
        i += 1
        while i < n and _ident_char(text[i]):
            i += 1
        word = text[start:i].lower()
        add(word if word in KEYWORD_SET else '_NonQuotedIdentifier', start)
    return out


GRAMMAR = r'''
selectStatement = [ withClause ] daderExpression [ orderByClause ] [ limitClause ] [ offsetClause ] [ ';' ]
subSelectStatement = daderExpression [ orderByClause ] [ limitClause ] [ offsetClause ]
withClause = WITH [ RECURSIVE ] withClauseItem { ',' withClauseItem }
withClauseItem = identifier [ '(' aliasExpressionList ')' ] AS '(' subSelectStatement ')'
aliasExpressionList = aliasExpression { ',' aliasExpression }
aliasExpression = identifier
daderExpression = subDaderExpression { ( UNION | EXCEPT | INTERSECT ) [ ALL ] subDaderExpression }
subDaderExpression = daderSpecification | '(' daderExpression ')'
daderSpecification = selectClause ( intoClause | EMPTY ) [ fromClause ] [ WHERE expression ] [ groupByList ]
  [ HAVING expression ] [ WINDOW windowClause ]
selectClause = SELECT ( EMPTY | ALL | DISTINCT ) selectList
intoClause = INTO [ TEMPORARY | TEMP ] [ TABLE ] qualifiedName
fromClause = FROM [ tableSource ]
groupByList = GROUP BY expression { ',' expression }
windowClause = windowItem { ',' windowItem }
windowItem = identifier AS '(' windowDefinition ')'
windowDefinition = [ identifier ] [ PARTITION BY expression { ',' expression } ] [ orderByClause ]
  [ [ RANGE | ROWS ] ( windowFrame | BETWEEN windowFrame AND windowFrame ) ]
windowFrame = UNBOUNDED PRECEDING | expression ( PRECEDING | FOLLOWING ) | CURRENT ROW | UNBOUNDED FOLLOWING
orderByClause = ORDER BY orderByItem { ',' orderByItem }
orderByItem = expression [ ASC | DESC ] [ NULLS ( FIRST | LAST ) ]
limitClause = LIMIT _integer
offsetClause = OFFSET _integer
selectList = [ selectItem { ',' selectItem } ]
selectItem = '*' | dbObject '.*' | expression [ [ AS ] aliasExpression ]
tableSource = subTableSource { joinedTable }
subTableSource = '(' ( tableSource ')' | subSelectStatement ')' [ aliasObject ] )
  | dbObject '(' functionParametersList ')' [ aliasObject ] | dbObject [ aliasObject ]
joinedTable = ',' subTableSource | CROSS JOIN subTableSource
  | [ INNER | ( LEFT | RIGHT | FULL ) [ OUTER ] ] JOIN subTableSource [ joinedTable { joinedTable } ] ON expression
aliasObject = [ AS ] identifier
functionParametersList = [ expression { ',' expression } ]
dbObject = [ [ [ ( identifier | EMPTY ) '.' ] ( identifier | EMPTY ) '.' ] ( identifier | EMPTY ) '.' ] identifier
qualifiedName = { identifier '.' } identifier
identifier = _NonQuotedIdentifier | _QuotedIdentifier | keywordAsIdentifier

expression = expressionAnd { OR expressionAnd }
expressionAnd = expressionNot { AND expressionNot }
expressionNot = @notla2(LIKE BETWEEN IN) NOT expressionNot | expressionCompare
expressionCompare = @criteria '=' ( expressionCompare | expressionCompWithSet )
  | @notla('=') expressionGreatLess [ '=' ( expressionCompare | expressionCompWithSet ) ]
expressionCompWithSet = ( ALL | SOME | ANY ) '(' ( expression | subSelectStatement ) ')'
expressionGreatLess = @criteria ( '>' | '<' ) ( expressionLogical | expressionCompWithSet )
  | @notla('<' '>') expressionLogical [ ( '>' | '<' ) ( expressionLogical | expressionCompWithSet ) ]
expressionLogical = @criteria betweenTest betweenTests | @criteria inTest inTests betweenTests
  | expressionOper ( inTests betweenTests | likeTest ) | expressionOvelaps | @criteria likeTest
betweenTests = { betweenTest }
betweenTest = [ NOT ] BETWEEN expressionOper AND expressionOper
expressionOvelaps = '(' expressionOper ',' expressionOper ')' OVERLAPS '(' expressionOper ',' expressionOper ')'
likeTest = [ NOT ] ( LIKE | ILIKE | SIMILAR TO ) ( expressionOper | expressionCompWithSet ) [ ESCAPE expressionOper ]
inTests = { inTest }
inTest = [ NOT ] IN '(' ( subSelectStatement | expressionsList ) ')'
expressionsList = expression { ',' expression }
expressionOper = ( @criteria sqlOperator ( expressionIsNotNull | expressionCompWithSet ) | @notcmp expressionIsNotNull )
  { sqlOperator ( expressionIsNotNull | expressionCompWithSet ) } { sqlOperator }
sqlOperator = _operatorT | OPERATOR '(' [ identifier '.' ] _operatorT ')'
expressionIsNotNull = ( @criteria NOTNULL | @notla(NOTNULL) expressionIsNull ) { NOTNULL }
expressionIsNull = ( @criteria ISNULL | @notla(ISNULL) expressionIsCheck ) { ISNULL }
expressionIsCheck = ( @criteria IS [ NOT ] ( TRUE | FALSE | NULL | UNKNOWN ) | @notla(IS) expressionAdd )
  { IS [ NOT ] ( TRUE | FALSE | NULL | UNKNOWN ) }
expressionAdd = expressionFactor { ( '+' | '-' ) ( expressionFactor | expressionCompWithSet ) }
expressionFactor = expressionExp { ( '*' | '/' | '%' ) ( expressionExp | expressionCompWithSet ) }
expressionExp = expressionUnary { '^' ( expressionUnary | expressionCompWithSet ) }
expressionUnary = ( '-' | '+' ) expressionUnary | expressionArrayElement
expressionArrayElement = expressionCast { '[' expression [ ':' expression ] ']' }
expressionCast = expressionAtTimezone { '::' sqlType }
expressionAtTimezone = expressionTerm { AT TIME ZONE stringLiteral }

expressionTerm = ( sqlOperator | '=' | '>' | '<' | '*' | '/' | '%' | '^' | '::' | '.' ) expressionAdd
  | '(' expression ')' { '.' identifier } | constant | '$' _integer { '.' identifier } | dbColumn | sqlFunction [ overClause ]
  | '(' subSelectStatement ')' | caseFunction | castFunction | substringFunction
  | numericValueFunction | EXISTS '(' subSelectStatement ')' | odbcDateTime | odbcGuid | odbcStoredProcCall
  | odbcFunCall | '?' [ _integer ] | ':' ( identifier | _integer ) | arrayConstructor | rowConstructor
  | positionFunction
dbColumn = [ [ [ [ ( identifier | EMPTY ) '.' ] ( identifier | EMPTY ) '.' ] ( identifier | EMPTY ) '.' ]
  identifier '.' ] identifier
sqlFunction = ( builtInFunctionName | qualifiedName ) '('
  ( '*' | [ ALL | DISTINCT ] functionParametersList [ orderByClause ] ) ')'
builtInFunctionName = LEFT | RIGHT | TIMEZONE
keywordAsIdentifier = ADA | C | CATALOG_NAME | CHARACTER_SET_CATALOG | CHARACTER_SET_NAME | CHARACTER_SET_SCHEMA
  | CLASS_ORIGIN | COBOL | COLLATION_CATALOG | COLLATION_NAME | COLLATION_SCHEMA | COLUMN_NAME | COMMAND_FUNCTION
  | COMMITTED | CONDITION_NUMBER | CONNECTION_NAME | CONSTRAINT_CATALOG | CONSTRAINT_NAME | CONSTRAINT_SCHEMA
  | CURSOR_NAME | DATA | DATETIME_INTERVAL_CODE | DATETIME_INTERVAL_PRECISION | DYNAMIC_FUNCTION | FORTRAN | LENGTH
  | MESSAGE_LENGTH | MESSAGE_OCTET_LENGTH | MESSAGE_TEXT | MORE | MUMPS | NAME | NULLABLE | NUMBER | PASCAL | PLI
  | REPEATABLE | RETURNED_LENGTH | RETURNED_OCTET_LENGTH | RETURNED_SQLSTATE | ROW_COUNT | SCALE | SCHEMA_NAME
  | SERIALIZABLE | SERVER_NAME | SUBCLASS_ORIGIN | TABLE_NAME | TYPE | UNCOMMITTED | UNNAMED | AVG | MAX | MIN
  | SUM | COUNT | T | D | TS | GUID | CALL | FN | POSITION | CENTURY | DECADE | DOY | DOW | EPOCH | ISODOW
  | ISOYEAR | MILLENNIUM | QUARTER | TIMEZONE | WEEK | YEAR | MONTH | DAY | HOUR | MINUTE | SECOND | MILLISECONDS
  | MICROSECONDS
overClause = OVER ( '(' windowDefinition ')' | identifier )
caseFunction = CASE [ expression ] WHEN expression THEN expression { WHEN expression THEN expression }
  [ ELSE expression ] END
castFunction = CAST '(' expression AS sqlType ')'
substringFunction = SUBSTRING '(' expression ( FROM | ',' ) expression [ ( FOR | ',' ) expression ] ')'
numericValueFunction = extractExpression | lengthExpression
extractExpression = EXTRACT '(' extractField FROM expression ')'
lengthExpression = ( CHAR_LENGTH | CHARACTER_LENGTH | OCTET_LENGTH | BIT_LENGTH ) '(' expression ')'
positionFunction = POSITION '(' expression IN expression ')'
odbcDateTime = '{' ( D | T | TS ) _ASCIIStringLiteral '}'
odbcGuid = '{' GUID _ASCIIStringLiteral '}'
odbcStoredProcCall = '{' [ '?=' ] CALL ( sqlFunction | identifier ) '}'
odbcFunCall = '{' FN sqlFunction '}'
arrayConstructor = ARRAY ( '[' ( expression | arrayConstructorInternal )
  { ',' ( expression | arrayConstructorInternal ) } ']' | '(' subSelectStatement ')' )
arrayConstructorInternal = '[' ( expression | arrayConstructorInternal )
  { ',' ( expression | arrayConstructorInternal ) } ']'
rowConstructor = ROW '(' ')' | ROW '(' expression ')' | ROW '(' expression { ',' expression } ')'
  | '(' expression ',' expression { ',' expression } ')'

sqlType = sqlTypeUser | BIGINT | INT8 | BIGSERIAL | SERIAL8 | INT | INT4 | INTEGER | BOOL | BOOLEAN | BOX | BYTEA
  | CIDR | CIRCLE | DATE | DOUBLE PRECISION | FLOAT8 | INET | LINE | LSEG | MACADDR | MONEY | PATH | POINT
  | POLYGON | REAL | FLOAT4 | SMALLINT | INT2 | SERIAL | SERIAL4 | TEXT | TIME | TIMETZ | TIMESTAMP | TIMESTAMPTZ
  | ( BIT [ VARYING ] | VARBIT | ( CHAR | CHARACTER ) [ VARYING ] | INTERVAL | FLOAT | NCHAR | NVARCHAR | VARCHAR
    | BINARY | VARBINARY | BINARY VARYING ) [ '(' _integer ')' ]
  | ( DECIMAL | NUMERIC ) [ '(' _integer [ ',' _integer ] ')' ]
  | ( TIME | TIMESTAMP ) [ '(' _integer ')' ] [ ( WITHOUT | WITH ) TIME ZONE ]
sqlTypeUser = qualifiedName
stringLiteral = _ASCIIStringLiteral | _UnicodeStringLiteral [ UESCAPE _ASCIIStringLiteral ] | _EscapedStringLiteral
constant = _integer | _Real | NULL | TRUE | FALSE | _BitString | _HexString | stringLiteral | DATE stringLiteral
  | TIME stringLiteral | TIMESTAMP stringLiteral | intervalLiteral | sqlType stringLiteral
  | CURRENT_TIMESTAMP [ '(' _integer ')' ] | CURRENT_DATE | CURRENT_TIME [ '(' _integer ')' ]
  | LOCALTIME [ '(' _integer ')' ] | LOCALTIMESTAMP [ '(' _integer ')' ] | CURRENT_CATALOG | CURRENT_USER
  | SESSION_USER | USER
intervalLiteral = INTERVAL [ '+' | '-' ] stringLiteral [ intervalQualifier ]
intervalQualifier = startField TO endField | singleDatetimeField
startField = nonSecondDatetimeField [ '(' _integer ')' ]
endField = nonSecondDatetimeField | SECOND [ '(' _integer ')' ]
singleDatetimeField = nonSecondDatetimeField [ '(' _integer ')' ] | SECOND [ '(' _integer [ ',' _integer ] ')' ]
extractField = datetimeField | timeZoneField | CENTURY | DECADE | DOY | DOW | EPOCH | ISODOW | ISOYEAR | MILLENNIUM
  | QUARTER | TIMEZONE | WEEK
datetimeField = nonSecondDatetimeField | SECOND | MILLISECONDS | MICROSECONDS
timeZoneField = TIMEZONE_HOUR | TIMEZONE_MINUTE
nonSecondDatetimeField = YEAR | MONTH | DAY | HOUR | MINUTE
'''

# The entry that parses a column criterion.
CRITERIA_START = 'expression'

_recognizer = corpuskit.Recognizer(GRAMMAR, scan, CRITERIA_START, KEYWORD_SET, KEYWORD_IDENTIFIERS,
                                   comparison_ops=COMPARISON_OPERATORS)
grammar, needs_quotes = _recognizer.grammar, _recognizer.needs_quotes


# A function of the module's own, so that a process pool can take it.
def error_at(text, criteria=False):
    return _recognizer.error_at(text, criteria)
