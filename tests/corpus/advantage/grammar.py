"""The Advantage dialect's scanner and grammar, written out for the corpus scripts: they
check every statement they write against it (see ../earley.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

KEYWORDS = '''avg min max sum count add all alter and any as asc at begin between by case cast close column commit
constraint convert create cursor declare default delete desc distinct drop else end escape execute exists false fetch
from full function grant group having in index inner insert integer into is join key left like matched merge not null
of on open or order outer output primary procedure real return returns revoke right rollback savepoint select set sql
table then to transaction trigger true union unique update user using values varchar view when where work top percent
start cross contains some position d t ts guid call fn iif extract timezone_hour timezone_minute second year month
day hour minute int smallint double precision date national char character varying nchar bit float decimal dec
numeric time timestamp with zone interval substring for char_length character_length octet_length bit_length upper
lower translate trim current_date current_time current_timestamp nullif coalesce current_user session_user
system_user'''.split()
KEYWORD_SET = set(KEYWORDS)
# Keywords that the grammar takes as identifiers.
KEYWORD_IDENTIFIERS = {'avg', 'max', 'min', 'sum', 'count', 'true', 'false', 't', 'd', 'ts', 'guid', 'call', 'fn'}

# The SQL-92 family's scanner with this dialect's quoting, comments and symbols.
_sql92 = corpuskit.load('sql92_grammar', 'sql92', 'grammar.py')
scan = _sql92.make_scan(KEYWORD_SET, end_exec=False, prefixes='', brackets=True, line_comments=('--', '//'),
                        pairs=('.*', '<<', '>>', '<=', '<>', '>=', '?='), singles='.,;()*=+-/%?:{}<>&|^',
                        error_singles='', nosym=set('!#@\\]`'))

GRAMMAR = r'''
selectStatement = daderExpression [ orderByClause ] [ ';' ]
daderExpression = subDaderExpression { UNION [ ALL ] subDaderExpression }
orderByClause = ORDER BY orderByItem { ',' orderByItem }
subSelectStatement = daderExpression [ orderByClause ]
orderByItem = expression [ ASC | DESC ]
subDaderExpression = daderSpecification | '(' daderExpression ')'
daderSpecification = selectClause [ fromClause ] [ WHERE expressionLogical ] [ groupByList ]
  [ HAVING expressionLogical ]
selectClause = SELECT ( EMPTY | ALL | DISTINCT ) [ TOP expression ( EMPTY | PERCENT | START AT expression ) ] selectList
fromClause = FROM [ tableSource ]
groupByList = GROUP BY expression { ',' expression }
selectList = [ selectItem { ',' selectItem } ]
selectItem = '*' | aliasExpression '=' expression | dbObject '.*' | expression [ [ AS ] aliasExpression ]
aliasExpression = identifier | stringLiteral
dbObject = [ [ [ identifier '.' ] identifier '.' ] identifier '.' ] identifier
tableSource = subTableSource { joinedTable }
subTableSource = '(' ( tableSource ')' | subSelectStatement ')' [ aliasObject ] )
  | dbObject '(' functionParametersList ')' [ aliasObject ] | dbObject [ aliasObject ]
joinedTable = ',' subTableSource | CROSS JOIN subTableSource
  | ( INNER | ( LEFT | RIGHT | FULL ) [ OUTER ] | EMPTY ) JOIN subTableSource [ joinedTable { joinedTable } ]
    ON expressionLogical
aliasObject = [ AS ] identifier
functionParametersList = [ expression { ',' expression } ]
identifier = _NonQuotedIdentifier | _QuotedIdentifier1 | _QuotedIdentifier2 | keywordAsIdentifier
stringLiteral = _ASCIIStringLiteral
keywordAsIdentifier = AVG | MAX | MIN | SUM | COUNT | TRUE | FALSE | T | D | TS | GUID | CALL | FN
expressionLogical = expressionAnd { OR expressionAnd }
expressionAnd = expressionNot { AND expressionNot }
expressionNot = @notla2(LIKE BETWEEN IN) NOT expressionNot | expressionLogicalTerm
expressionLogicalTerm = '(' expressionLogical ')'
  | ( @criteria @la(IS LIKE BETWEEN IN NOT '=' '<>' '<=' '<' '>=' '>') EMPTY | expression ) predicate
  | EXISTS '(' subSelectStatement ')'
  | containsFunction
predicate = @criteria '=' ( TRUE | FALSE )
  | comparisonOperator ( expression | expressionCompWithSet )
  | IS [ NOT ] NULL
  | [ NOT ] LIKE expression [ ESCAPE expression ]
  | [ NOT ] BETWEEN expression AND expression
  | [ NOT ] IN '(' ( subSelectStatement | expressionsList ) ')'
comparisonOperator = '=' | '<>' | '<=' | '<' | '>=' | '>'
expressionCompWithSet = ( ALL | SOME | ANY ) '(' subSelectStatement ')'
containsFunction = CONTAINS '(' ( dbColumn | '*' ) ',' stringLiteral ')'
expressionsList = expression { ',' expression }
expression = expressionBitwise
expressionBitwise = expressionAdd { ( '&' | '|' | '^' | '>>' | '<<' ) expressionAdd }
expressionAdd = expressionFactor { ( '+' | '-' ) expressionFactor }
expressionFactor = expressionUnary { ( '*' | '/' | '%' ) expressionUnary }
expressionUnary = ( '-' | '+' | '~' ) expressionUnary | expressionTerm
expressionTerm = '(' expression ')' | constant | dbColumn | sqlFunction | '(' subSelectStatement ')'
  | caseFunction | castFunction | iifFunction | numericValueFunction | substringFunction | positionFunction
  | odbcDateTime | odbcGuid | odbcStoredProcCall | odbcFunCall | '?' [ _integer ] | ':' ( identifier | _integer )
constant = _integer | _Real | NULL | stringLiteral | DATE stringLiteral | TIME stringLiteral
  | TIMESTAMP stringLiteral | _HexLiteral | CURRENT_DATE | CURRENT_TIME | CURRENT_TIMESTAMP | CURRENT_USER
  | SESSION_USER | SYSTEM_USER
dbColumn = [ [ [ [ identifier '.' ] identifier '.' ] identifier '.' ] identifier '.' ] identifier
sqlFunction = ( builtInFunctionName | qualifiedName ) '(' ( '*' | [ ALL | DISTINCT ] functionParametersList ) ')'
builtInFunctionName = POSITION | CHAR_LENGTH | CHARACTER_LENGTH | OCTET_LENGTH | BIT_LENGTH | EXTRACT | SUBSTRING
  | UPPER | LOWER | CONVERT | TRANSLATE | TRIM | RIGHT | LEFT | CURRENT_DATE | CURRENT_TIME | CURRENT_TIMESTAMP
  | NULLIF | COALESCE
qualifiedName = { identifier '.' } identifier
caseFunction = CASE ( expression WHEN expression THEN expression { WHEN expression THEN expression }
  | WHEN expressionLogical THEN expression { WHEN expressionLogical THEN expression } ) [ ELSE expression ] END
castFunction = CAST '(' expression AS sqlType ')'
iifFunction = IIF '(' expressionLogical ',' expression ',' expression ')'
numericValueFunction = extractExpression
substringFunction = SUBSTRING '(' expression FROM expression [ FOR expression ] ')'
positionFunction = POSITION '(' expression IN expression ')'
odbcDateTime = '{' ( D | T | TS ) _ASCIIStringLiteral '}'
odbcGuid = '{' GUID _ASCIIStringLiteral '}'
odbcStoredProcCall = '{' [ '?=' ] CALL ( sqlFunction | identifier ) '}'
odbcFunCall = '{' FN sqlFunction '}'
extractExpression = EXTRACT '(' extractField FROM expression ')'
extractField = datetimeField | timeZoneField
datetimeField = nonSecondDatetimeField | SECOND
timeZoneField = TIMEZONE_HOUR | TIMEZONE_MINUTE
nonSecondDatetimeField = YEAR | MONTH | DAY | HOUR | MINUTE
sqlTypeUser = qualifiedName
sqlType = sqlTypeUser | INT | INTEGER | SMALLINT | REAL | DOUBLE PRECISION | DATE
  | ( [ NATIONAL ] ( CHAR | CHARACTER ) [ VARYING ] | VARCHAR | NCHAR [ VARYING ] | BIT [ VARYING ] | FLOAT )
    [ '(' _integer ')' ]
  | ( DECIMAL | DEC | NUMERIC ) [ '(' _integer [ ',' _integer ] ')' ]
  | ( TIME | TIMESTAMP ) [ '(' _integer ')' ] [ WITH TIME ZONE ]
  | INTERVAL ( startField TO endField | singleDatetimeField )
startField = nonSecondDatetimeField [ '(' _integer ')' ]
endField = nonSecondDatetimeField | SECOND [ '(' _integer ')' ]
singleDatetimeField = nonSecondDatetimeField [ '(' _integer ')' ] | SECOND [ '(' _integer [ ',' _integer ] ')' ]
'''

# The entry that parses a column criterion.
CRITERIA_START = 'expressionLogical'

_recognizer = corpuskit.Recognizer(GRAMMAR, scan, CRITERIA_START, KEYWORD_SET, KEYWORD_IDENTIFIERS)
grammar, error_at, needs_quotes = _recognizer.grammar, _recognizer.error_at, _recognizer.needs_quotes
