"""The Mimer SQL dialect's scanner and grammar, written out for the corpus scripts:
the SQL:2003 ones (../sql2003/grammar.py) with Mimer SQL's keyword list, no END-EXEC,
and the grammar's differences (see ../earley.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

base = corpuskit.load('sql2003_grammar', 'sql2003', 'grammar.py')

# The scanner's keyword list with its word tokens (asc ... current_transform_group_for_type), without "~".
KEYWORDS = '''
avg min max sum count all allocate alter and any as at atomic authorization begin between both by call case
cast character check close collate column commit condition connect constraint corresponding create cross
current current_date current_path current_time current_timestamp current_user cursor day deallocate declare
default delete describe deterministic disconnect distinct do drop else elseif end escape except execute exists
false fetch for foreign from full function get global grant group handler having hold hour identity if in
indicator inner inout insert intersect interval into is iterate join language large leading leave left like
local localtime localtimestamp loop match method minute modifies module month national natural new no not null
of old on open or order out overlaps precision prepare primary procedure reads real references referencing
release repeat resignal result return returns revoke right rollback row scroll second select session_user set
signal some specific sql sqlexception sqlstate sqlwarning start static system_user table then timezone_hour
timezone_minute to trailing trigger true union unique unknown until update user using value values varying
when where while with without year asc desc outer d t ts guid fn extract char varchar object clob nchar nclob
binary blob numeric decimal dec smallint integer int bigint float double k m g characters octets boolean date
time timestamp zone substring position char_length character_length octet_length cardinality abs mod ln exp
power sqrt floor ceil ceiling width_bucket upper lower convert translate trim overlay normalize nullif
coalesce current_default_transform_group current_role current_transform_group_for_type
'''.split()
KEYWORD_SET = set(KEYWORDS)
KEYWORD_IDENTIFIERS = base.KEYWORD_IDENTIFIERS

scan = base.make_scan(KEYWORD_SET, base.PREFIXES, end_exec=False)

# Conditions stand only where one is asked for: expression is the value level.
CHANGED = r'''
selectStatement = daderExpression [ orderByClause ] [ ';' ]
daderExpression = subDaderExpression { UNION [ ALL | DISTINCT ] subDaderExpression }
orderByItem = expression [ ASC | DESC ]
daderSpecification = selectClause [ fromClause ] [ WHERE expressionLogical ] [ groupByList ]
  [ HAVING expressionLogical ]
subTableSource = '(' ( tableSource ')' | subSelectStatement ')' [ aliasObject ] [ '(' aliasExpressionList ')' ] )
  | dbObject '(' functionParametersList ')' [ aliasObject ] | dbObject [ aliasObject ]
joinedTable = ',' subTableSource | CROSS JOIN subTableSource
  | ( INNER | ( LEFT | RIGHT | FULL ) [ OUTER ] | EMPTY ) JOIN subTableSource [ joinedTable { joinedTable } ]
    ON expressionLogical
expression = expressionAdd
expressionLogical = expressionAnd { OR expressionAnd }
expressionLogicalTerm = '(' expressionLogical ')'
  | ( @criteria @la(IS LIKE BETWEEN IN NOT '=' '<>' '!=' '<=' '<' '>=' '>') EMPTY | expressionAdd ) predicate
  | EXISTS '(' subSelectStatement ')'
caseFunction = CASE ( expression WHEN expression THEN expression { WHEN expression THEN expression }
  | WHEN expressionLogical THEN expression { WHEN expressionLogical THEN expression } ) [ ELSE expression ] END
dataType = dataTypeUser | predefinedType | rowType
'''
DROPPED = {'withClause', 'withClauseItem', 'expressionOverlaps', 'referenceType'}
GRAMMAR = base.derive_grammar(base.GRAMMAR, CHANGED, DROPPED)

CRITERIA_START = 'expressionLogical'

_recognizer = corpuskit.Recognizer(GRAMMAR, scan, CRITERIA_START, KEYWORD_SET, KEYWORD_IDENTIFIERS)
grammar, error_at, needs_quotes = _recognizer.grammar, _recognizer.error_at, _recognizer.needs_quotes
