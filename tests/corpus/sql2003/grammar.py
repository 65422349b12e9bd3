"""The SQL:2003 dialect's scanner and grammar, written out for the corpus scripts:
they check every statement they write against it (see ../earley.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpuskit  # noqa: E402

# The scanner's keyword list with its word tokens (asc ... zone), without "~".
KEYWORDS = '''
abs all allocate alter and any are array as asensitive asymmetric at atomic authorization avg begin between
bigint binary blob boolean both by call called cardinality cascaded case cast ceil ceiling char char_length
character character_length check clob close coalesce collate collect column commit condition connect constraint
convert corr corresponding count covar_pop covar_samp create cross cube cume_dist current current_date
current_default_transform_group current_path current_role current_time current_timestamp
current_transform_group_for_type current_user cursor cycle date day deallocate dec decimal declare default
delete dense_rank deref describe deterministic disconnect distinct double drop dynamic each element else end
escape every except exec execute exists exp external extract false fetch filter float floor for foreign free
from full function fusion get global grant group grouping having hold hour identity in indicator inner inout
insensitive insert int integer intersect intersection interval into is join language large lateral leading left
like ln local localtime localtimestamp lower match max member merge method min minute mod modifies module month
multiset national natural nchar nclob new no none normalize not null nullif numeric octet_length of old on only
open or order out outer over overlaps overlay parameter partition percent_rank percentile_cont percentile_disc
position power precision prepare primary procedure range rank reads real recursive ref references referencing
regr_avgx regr_avgy regr_count regr_intercept regr_r2 regr_slope regr_sxx regr_sxy regr_syy release result
return returns revoke right rollback rollup row row_number rows savepoint scope scroll search second select
sensitive session_user set similar smallint some specific specifictype sql sqlexception sqlstate sqlwarning sqrt
start static stddev_pop stddev_samp submultiset substring sum symmetric system system_user table tablesample
then time timestamp timezone_hour timezone_minute to trailing translate translation treat trigger trim true
uescape union unique unknown unnest update upper user using value values var_pop var_samp varchar varying when
whenever where width_bucket window with within without year asc desc nulls first last d t ts guid fn object k m
g characters octets zone
'''.split()
KEYWORD_SET = set(KEYWORDS)
# Keywords that the grammar takes as identifiers.
KEYWORD_IDENTIFIERS = {'avg', 'max', 'min', 'sum', 'count', 'true', 'false', 'k', 'm', 'g', 't', 'd', 'ts', 'guid',
                       'call', 'fn'}

WS = set(chr(c) for c in list(range(1, 10)) + [11, 12] + list(range(14, 33)))
NOSYM = set('#&@[\\]^`')
PREFIXES = {'n': '_NationalStringLiteral', 'x': '_BinaryStringLiteral'}


def _ident_char(c):
    return c == '\0' or c == '$' or c.isdigit() and c.isascii() or c == '_' or 'a' <= c.lower() <= 'z' \
        or ord(c) >= 126


def make_scan(keywords, prefixes, unicode_strings=True, end_exec=True):
    """The scanner of this family over a keyword set: prefixes maps the letters of
    prefixed literals (n, x) to their terminals; unicode_strings reads U&'..', end_exec
    the END-EXEC word. The Mimer SQL and Netezza scripts build theirs with it."""
    def scan(text):
        return _scan(text, keywords, prefixes, unicode_strings, end_exec)
    return scan


def _scan(text, keywords, prefixes, unicode_strings, end_exec):
    """Significant tokens as (terminal, text, line, column)."""
    out = []
    i, n, line, line_start = 0, len(text), 1, 0

    def add(term, start):
        out.append((term, text[start:i], line, start - line_start + 1))

    def quoted(q):
        nonlocal i, line, line_start
        i += 1
        while i < n:
            if text[i] == q:
                if text[i + 1:i + 2] == q:
                    i += 2
                    continue
                i += 1
                return True
            if text[i] in '\r\n':
                i += 2 if text[i:i + 2] == '\r\n' else 1
                line += 1
                line_start = i
                continue
            i += 1
        return False

    while i < n:
        c = text[i]
        lc = c.lower()
        start = i
        if c in '\r\n':
            i += 2 if text[i:i + 2] == '\r\n' else 1
            line += 1
            line_start = i
        elif c in WS:
            while i < n and text[i] in WS:
                i += 1
        elif text.startswith('--', i):
            while i < n and text[i] not in '\r\n':
                i += 1
        elif text.startswith('/*', i):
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
        elif c in '"\'':
            ok = quoted(c)
            add(('_QuotedIdentifier' if c == '"' else '_CharacterStringLiteral') if ok else '<error>', start)
        elif lc in prefixes and text[i + 1:i + 2] == "'":
            i += 1
            add(prefixes[lc] if quoted("'") else '<error>', start)
        elif unicode_strings and lc == 'u' and text[i + 1:i + 2] == '&':
            i += 2
            if text[i:i + 1] == "'":
                add('_UnicodeStringLiteral' if quoted("'") else '<error>', start)
            else:
                add('<error>', start)
        elif c.isdigit() or (c == '.' and text[i + 1:i + 2].isdigit()):
            real = False
            while i < n and text[i].isdigit():
                i += 1
            if i < n and text[i] == '.':
                real = True
                i += 1
                while i < n and text[i].isdigit():
                    i += 1
            complete = True
            if i < n and text[i].lower() == 'e':
                real = True
                i += 1
                if i < n and text[i] in '+-':
                    i += 1
                complete = i < n and text[i].isdigit()
                while i < n and text[i].isdigit():
                    i += 1
            add(('_Real' if real else '_UnsignedInteger') if complete else '<error>', start)
        elif text[i:i + 2] in ('.*', '!=', '<=', '<>', '>=', '?=', '||'):
            i += 2
            add(text[start:i], start)
        elif c in NOSYM:
            i += 1
            add('<noSym>', start)
        elif c in '.,;()*=+-/%?:{}<>!|':
            i += 1
            add('<error>' if c in '!|' else c, start)
        elif end_exec and text[i:i + 4].lower() == 'end-' and text[i + 4:i + 5] != '-':
            # "end" right before a line comment stays END.
            i += 4
            while i < n and i - start < 8 and text[i].lower() == 'end-exec'[i - start]:
                i += 1
            add('end-exec' if i - start == 8 else '<error>', start)
        elif _ident_char(c) and not c.isdigit():
            while i < n and _ident_char(text[i]):
                i += 1
            word = text[start:i].lower()
            add(word if word in keywords or word == '~' else '_NonQuotedIdentifier', start)
        else:
            i += 1
            add('<noSym>', start)
    return out


scan = make_scan(KEYWORD_SET, PREFIXES)


GRAMMAR = r'''
selectStatement = [ withClause ] daderExpression [ orderByClause ] [ ';' ]
withClause = WITH withClauseItem { ',' withClauseItem }
withClauseItem = identifier [ '(' aliasExpressionList ')' ] AS '(' subSelectStatement ')'
aliasExpressionList = aliasExpression { ',' aliasExpression }
daderExpression = subDaderExpression { ( UNION | EXCEPT | INTERSECT ) [ ALL ] subDaderExpression }
orderByClause = ORDER BY orderByItem { ',' orderByItem }
subSelectStatement = daderExpression [ orderByClause ]
orderByItem = expression [ ASC | DESC ] [ NULLS ( FIRST | LAST ) ]
subDaderExpression = daderSpecification | '(' daderExpression ')'
daderSpecification = selectClause [ fromClause ] [ WHERE expression ] [ groupByList ] [ HAVING expression ]
selectClause = SELECT ( EMPTY | ALL | DISTINCT ) selectList
fromClause = FROM [ tableSource ]
groupByList = GROUP BY expression { ',' expression }
selectList = [ selectItem { ',' selectItem } ]
selectItem = '*' | aliasExpression '=' expression | dbObject '.*' | expression [ [ AS ] aliasExpression ]
aliasExpression = identifier | stringLiteral
dbObject = [ [ [ identifier '.' ] identifier '.' ] identifier '.' ] identifier
tableSource = subTableSource { joinedTable }
subTableSource = '(' ( tableSource ')' | subSelectStatement ')' [ aliasObject ] [ '(' aliasExpressionList ')' ] )
  | TABLE '(' dbObject '(' functionParametersList ')' ')' [ aliasObject ] | dbObject [ aliasObject ]
joinedTable = ',' subTableSource | CROSS JOIN subTableSource
  | ( INNER | ( LEFT | RIGHT | FULL ) [ OUTER ] | EMPTY ) JOIN subTableSource [ joinedTable { joinedTable } ]
    ON expression
aliasObject = [ AS ] identifier
functionParametersList = [ expression { ',' expression } ]
identifier = _NonQuotedIdentifier | _QuotedIdentifier | keywordAsIdentifier
stringLiteral = _CharacterStringLiteral | _NationalStringLiteral | _UnicodeStringLiteral | _BinaryStringLiteral
keywordAsIdentifier = AVG | MAX | MIN | SUM | COUNT | TRUE | FALSE | K | M | G | T | D | TS | GUID | CALL | FN
expression = expressionAnd { OR expressionAnd }
expressionAnd = expressionNot { AND expressionNot }
expressionNot = @notla2(LIKE BETWEEN IN) NOT expressionNot | expressionLogicalTerm
expressionLogicalTerm = expressionAdd
  | ( @criteria @la(IS LIKE BETWEEN IN NOT '=' '<>' '!=' '<=' '<' '>=' '>') EMPTY | expressionAdd ) predicate
  | EXISTS '(' subSelectStatement ')'
  | expressionOverlaps
predicate = @criteria '=' ( TRUE | FALSE )
  | comparisonOperator ( expressionAdd | expressionCompWithSet )
  | IS [ NOT ] NULL
  | [ NOT ] LIKE expressionAdd [ ESCAPE expressionAdd ]
  | [ NOT ] BETWEEN expressionAdd AND expressionAdd
  | [ NOT ] IN '(' ( subSelectStatement | expressionsList ) ')'
comparisonOperator = '=' | '<>' | '!=' | '<=' | '<' | '>=' | '>'
expressionCompWithSet = ( ALL | SOME | ANY ) '(' subSelectStatement ')'
expressionOverlaps = '(' expression ',' expression ')' OVERLAPS '(' expression ',' expression ')'
expressionsList = expression { ',' expression }
expressionAdd = expressionFactor { ( '+' | '-' | '||' ) expressionFactor }
expressionFactor = expressionUnary { ( '*' | '/' | '%' ) expressionUnary }
expressionUnary = ( '-' | '+' | '~' ) expressionUnary | expressionTerm
expressionTerm = '(' expression ')' | constant | dbColumn | sqlFunction | '(' subSelectStatement ')'
  | caseFunction | castFunction | numericValueFunction | substringFunction | odbcDateTime | odbcGuid
  | odbcStoredProcCall | odbcFunCall | '?' [ _UnsignedInteger ] | ':' ( identifier | _UnsignedInteger )
constant = _UnsignedInteger | _Real | NULL | stringLiteral | DATE stringLiteral | TIME stringLiteral
  | TIMESTAMP stringLiteral | intervalLiteral | TRUE | FALSE | UNKNOWN | CURRENT_DEFAULT_TRANSFORM_GROUP
  | CURRENT_PATH | CURRENT_ROLE | CURRENT_TRANSFORM_GROUP_FOR_TYPE qualifiedName | CURRENT_USER | SESSION_USER
  | SYSTEM_USER | USER | VALUE | CURRENT_TIMESTAMP | CURRENT_DATE | CURRENT_TIME | LOCALTIMESTAMP
intervalLiteral = INTERVAL [ '+' | '-' ] stringLiteral intervalQualifier
dbColumn = [ [ [ [ identifier '.' ] identifier '.' ] identifier '.' ] identifier '.' ] identifier
sqlFunction = ( builtInFunctionName | qualifiedName ) '(' ( '*' | [ ALL | DISTINCT ] functionParametersList ) ')'
builtInFunctionName = POSITION | CHAR_LENGTH | CHARACTER_LENGTH | OCTET_LENGTH | EXTRACT | CARDINALITY | ABS | MOD
  | LN | EXP | POWER | SQRT | FLOOR | CEIL | CEILING | WIDTH_BUCKET | SUBSTRING | UPPER | LOWER | CONVERT
  | TRANSLATE | TRIM | OVERLAY | NORMALIZE | CURRENT_TIME | LOCALTIME | CURRENT_TIMESTAMP | LOCALTIMESTAMP
  | NULLIF | COALESCE | SET
qualifiedName = { identifier '.' } identifier
caseFunction = CASE ( expression WHEN expression THEN expression { WHEN expression THEN expression }
  | WHEN expression THEN expression { WHEN expression THEN expression } ) [ ELSE expression ] END
castFunction = CAST '(' expression AS dataType ')'
numericValueFunction = extractExpression
substringFunction = SUBSTRING '(' expression FROM expression [ FOR expression ] ')'
odbcDateTime = '{' ( D | T | TS ) _CharacterStringLiteral '}'
odbcGuid = '{' GUID _CharacterStringLiteral '}'
odbcStoredProcCall = '{' [ '?=' ] CALL ( sqlFunction | identifier ) '}'
odbcFunCall = '{' FN sqlFunction '}'
extractExpression = EXTRACT '(' extractField FROM expression ')'
extractField = datetimeField | timeZoneField
datetimeField = nonSecondDatetimeField | SECOND
timeZoneField = TIMEZONE_HOUR | TIMEZONE_MINUTE
nonSecondDatetimeField = YEAR | MONTH | DAY | HOUR | MINUTE
dataType = dataTypeUser | predefinedType | rowType | referenceType
dataTypeUser = qualifiedName
predefinedType = characterStringType [ CHARACTER SET qualifiedName ] [ collateClause ]
  | nationalCharacterStringType [ collateClause ] | binaryLargeObjectStringType | numericType | BOOLEAN
  | datetimeType | INTERVAL intervalQualifier
collateClause = COLLATE qualifiedName
characterStringType = ( CHARACTER | CHAR ) [ '(' length ')' ] | ( CHARACTER VARYING | CHAR VARYING | VARCHAR ) '(' length ')'
  | ( CHARACTER LARGE OBJECT | CHAR LARGE OBJECT | CLOB ) [ '(' largeObjectLength ')' ]
nationalCharacterStringType = ( NATIONAL CHARACTER | NATIONAL CHAR | NCHAR ) [ '(' length ')' ]
  | ( NATIONAL CHARACTER VARYING | NATIONAL CHAR VARYING | NCHAR VARYING ) '(' length ')'
  | ( NATIONAL CHARACTER LARGE OBJECT | NCHAR LARGE OBJECT | NCLOB ) [ '(' largeObjectLength ')' ]
binaryLargeObjectStringType = ( BINARY LARGE OBJECT | BLOB ) [ '(' largeObjectLength ')' ]
length = _UnsignedInteger [ CHARACTERS | OCTETS ]
largeObjectLength = _UnsignedInteger [ K | M | G ] [ CHARACTERS | OCTETS ]
numericType = ( NUMERIC | DECIMAL | DEC ) [ '(' _UnsignedInteger [ ',' _UnsignedInteger ] ')' ]
  | SMALLINT | INTEGER | INT | BIGINT | FLOAT [ '(' _UnsignedInteger ')' ] | REAL | DOUBLE PRECISION
datetimeType = DATE | ( TIME | TIMESTAMP ) [ '(' _UnsignedInteger ')' ] [ ( WITH | WITHOUT ) TIME ZONE ]
intervalQualifier = startField TO endField | singleDatetimeField
startField = nonSecondDatetimeField [ '(' _UnsignedInteger ')' ]
endField = nonSecondDatetimeField | SECOND [ '(' _UnsignedInteger ')' ]
singleDatetimeField = nonSecondDatetimeField [ '(' _UnsignedInteger ')' ]
  | SECOND [ '(' _UnsignedInteger [ '.' _UnsignedInteger ] ')' ]
rowType = ROW '(' fieldDefinition { ',' fieldDefinition } ')'
fieldDefinition = identifier dataType
referenceType = REF '(' qualifiedName ')' [ SCOPE ( qualifiedName | MODULE ) ]
'''

def derive_grammar(text, changed, dropped):
    """A derived dialect's grammar text: text's productions in their order, those that
    changed gives (whole) in place, the dropped ones left out, new ones at the end."""
    def productions(t):
        out, name = {}, None
        for line in t.strip('\n').split('\n'):
            if line and not line[0].isspace():
                name = line.split('=', 1)[0].strip()
                out[name] = line
            else:
                out[name] += '\n' + line
        return out
    result = productions(text)
    for name, rule in productions(changed).items():
        result[name] = rule
    return '\n'.join(rule for name, rule in result.items() if name not in dropped) + '\n'


# The entry that parses a column criterion.
CRITERIA_START = 'expression'

_recognizer = corpuskit.Recognizer(GRAMMAR, scan, CRITERIA_START, KEYWORD_SET, KEYWORD_IDENTIFIERS)
grammar, error_at, needs_quotes = _recognizer.grammar, _recognizer.error_at, _recognizer.needs_quotes
