"""The SQL-89 dialect's scanner and grammar, written out for the corpus scripts:
they check every statement they write against it (see ../earley.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

KEYWORDS = '''avg min max sum count like between in integer real order by asc desc union except intersect all where
having select distinct group as from or and not true false is null escape exists some any case when then else end
int smallint double precision char character float decimal dec numeric cast ada c cobol committed data fortran
length more mumps name nullable number pascal pli repeatable scale serializable type uncommitted unnamed
current_timestamp current_user session_user system_user'''.split()
HYPHENATED = '''catalog-name character-set-catalog character-set-name character-set-schema class-origin collation-catalog
collation-name collation-schema column-name command-function condition-number connection-name constraint-catalog
constraint-name constraint-schema cursor-name datetime-interval-code datetime-interval-precision dynamic-function
message-length message-octet-length message-text returned-length returned-octet-length returned-sqlstate row-count
schema-name server-name subclass-origin table-name'''.split()
ODBC_WORDS = ['d', 't', 'ts', 'guid', 'call', 'fn']
KEYWORD_SET = set(KEYWORDS) | set(ODBC_WORDS) | set(HYPHENATED)
# Keywords that the grammar takes as identifiers.
KEYWORD_IDENTIFIERS = {'avg', 'max', 'min', 'sum', 'count', 'true', 'false', 't', 'd', 'ts', 'guid', 'call', 'fn',
                       'ada', 'c', 'cobol', 'committed', 'data', 'fortran', 'length', 'more', 'mumps', 'name',
                       'nullable', 'number', 'pascal', 'pli', 'repeatable', 'scale', 'serializable', 'type',
                       'uncommitted', 'unnamed'} | set(HYPHENATED)

# The SQL-92 scanner, without END-EXEC and with the hyphenated words.
_sql92 = corpuskit.load('sql92_grammar', 'sql92', 'grammar.py')
scan = _sql92.make_scan(KEYWORD_SET, end_exec=False, hyphenated=frozenset(HYPHENATED))

GRAMMAR = r'''
selectStatement = daderExpression [ orderByClause ] [ ';' ]
daderExpression = subDaderExpression { ( UNION | EXCEPT | INTERSECT ) [ ALL ] subDaderExpression }
orderByClause = ORDER BY orderByItem { ',' orderByItem }
subSelectStatement = daderExpression [ orderByClause ]
orderByItem = expression [ ASC | DESC ]
subDaderExpression = daderSpecification | '(' daderExpression ')'
daderSpecification = selectClause [ fromClause ] [ WHERE expressionLogical ] [ groupByList ]
  [ HAVING expressionLogical ]
selectClause = SELECT ( EMPTY | ALL | DISTINCT ) selectList
fromClause = FROM [ tableSource ]
groupByList = GROUP BY expression { ',' expression }
selectList = [ selectItem { ',' selectItem } ]
selectItem = '*' | aliasExpression '=' expression | dbObject '.*' | expression [ [ AS ] aliasExpression ]
aliasExpression = identifier | stringLiteral
dbObject = [ [ [ identifier '.' ] identifier '.' ] identifier '.' ] identifier
tableSource = subTableSource { ',' subTableSource }
subTableSource = '(' ( tableSource ')' | subSelectStatement ')' [ aliasObject ] )
  | dbObject '(' functionParametersList ')' [ aliasObject ] | dbObject [ aliasObject ]
aliasObject = [ AS ] identifier
functionParametersList = [ expression { ',' expression } ]
identifier = _NonQuotedIdentifier | _QuotedIdentifier | keywordAsIdentifier
stringLiteral = _ASCIIStringLiteral
keywordAsIdentifier = AVG | MAX | MIN | SUM | COUNT | ADA | C | 'catalog-name' | 'character-set-catalog'
  | 'character-set-name' | 'character-set-schema' | 'class-origin' | COBOL | 'collation-catalog' | 'collation-name'
  | 'collation-schema' | 'column-name' | 'command-function' | COMMITTED | 'condition-number' | 'connection-name'
  | 'constraint-catalog' | 'constraint-name' | 'constraint-schema' | 'cursor-name' | DATA | 'datetime-interval-code'
  | 'datetime-interval-precision' | 'dynamic-function' | FORTRAN | LENGTH | 'message-length' | 'message-octet-length'
  | 'message-text' | MORE | MUMPS | NAME | NULLABLE | NUMBER | PASCAL | PLI | REPEATABLE | 'returned-length'
  | 'returned-octet-length' | 'returned-sqlstate' | 'row-count' | SCALE | 'schema-name' | SERIALIZABLE | 'server-name'
  | 'subclass-origin' | 'table-name' | TYPE | UNCOMMITTED | UNNAMED | TRUE | FALSE | T | D | TS | GUID | CALL | FN
expressionLogical = expressionAnd { OR expressionAnd }
expressionAnd = expressionNot { AND expressionNot }
expressionNot = @notla2(LIKE BETWEEN IN) NOT expressionNot | expressionLogicalTerm
expressionLogicalTerm = '(' expressionLogical ')'
  | ( @criteria @la(IS LIKE BETWEEN IN NOT '=' '<>' '!=' '<=' '!>' '<' '>=' '!<' '>') EMPTY | expression ) predicate
  | EXISTS '(' subSelectStatement ')'
predicate = @criteria '=' ( TRUE | FALSE )
  | comparisonOperator ( expression | expressionCompWithSet )
  | IS [ NOT ] NULL
  | [ NOT ] LIKE expression [ ESCAPE expression ]
  | [ NOT ] BETWEEN expression AND expression
  | [ NOT ] IN '(' ( subSelectStatement | expressionsList ) ')'
comparisonOperator = '=' | '<>' | '!=' | '<=' | '!>' | '<' | '>=' | '!<' | '>'
expressionCompWithSet = ( ALL | SOME | ANY ) '(' subSelectStatement ')'
expressionsList = expression { ',' expression }
expression = expressionAdd
expressionAdd = expressionFactor { ( '+' | '-' | '||' ) expressionFactor }
expressionFactor = expressionUnary { ( '*' | '/' | '%' ) expressionUnary }
expressionUnary = ( '-' | '+' | '~' ) expressionUnary | expressionTerm
expressionTerm = '(' expression ')' | constant | dbColumn | sqlFunction | '(' subSelectStatement ')'
  | caseFunction | castFunction | odbcDateTime | odbcGuid
  | odbcStoredProcCall | odbcFunCall | '?' [ _integer ] | ':' ( identifier | _integer )
constant = _integer | _Real | NULL | stringLiteral | _HexLiteral | CURRENT_TIMESTAMP | CURRENT_USER
  | SESSION_USER | SYSTEM_USER
dbColumn = [ [ [ [ identifier '.' ] identifier '.' ] identifier '.' ] identifier '.' ] identifier
sqlFunction = qualifiedName '(' ( '*' | [ ALL | DISTINCT ] functionParametersList ) ')'
qualifiedName = { identifier '.' } identifier
caseFunction = CASE ( expression WHEN expression THEN expression { WHEN expression THEN expression }
  | WHEN expressionLogical THEN expression { WHEN expressionLogical THEN expression } ) [ ELSE expression ] END
castFunction = CAST '(' expression AS sqlType ')'
odbcDateTime = '{' ( D | T | TS ) _ASCIIStringLiteral '}'
odbcGuid = '{' GUID _ASCIIStringLiteral '}'
odbcStoredProcCall = '{' [ '?=' ] CALL ( sqlFunction | identifier ) '}'
odbcFunCall = '{' FN sqlFunction '}'
sqlTypeUser = qualifiedName
sqlType = sqlTypeUser | INT | INTEGER | SMALLINT | REAL | DOUBLE PRECISION
  | ( CHAR | CHARACTER | FLOAT ) [ '(' _integer ')' ]
  | ( DECIMAL | DEC | NUMERIC ) [ '(' _integer [ ',' _integer ] ')' ]
'''

# The entry that parses a column criterion.
CRITERIA_START = 'expressionLogical'

_recognizer = corpuskit.Recognizer(GRAMMAR, scan, CRITERIA_START, KEYWORD_SET, KEYWORD_IDENTIFIERS)
grammar, error_at, needs_quotes = _recognizer.grammar, _recognizer.error_at, _recognizer.needs_quotes
