"""The MySQL dialect's scanner (the default mode: double quotes delimit strings)
and grammar, written out for the corpus scripts: they check every statement they
write against it (see ../earley.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402


def _keywords():
    """The scanners' keywords, from the dialect's kind table."""
    return [row[3].strip('"') for row in corpuskit.token_rows('mysql') if row[0].isdigit() and row[2] == 'keyword']


KEYWORDS = _keywords()
KEYWORD_SET = set(KEYWORDS)
# Keywords the grammar takes as identifiers.
KEYWORD_IDENTIFIERS = set('''cast avg group_concat min max sum bit_and bit_or bit_xor std stddev stddev_pop
stddev_samp var_pop var_samp variance count action bit date enum no text time timestamp key replace div mod year
quarter month week day hour minute second microsecond datetime true false t d ts guid call fn'''.split())

WS = set(chr(c) for c in list(range(1, 10)) + [11, 12] + list(range(14, 33)))
SYMBOLS3 = ('<=>',)
SYMBOLS2 = ('?=', ':=', '&&', '||', '<<', '>>', '<>', '!=', '<=', '!>', '>=', '!<', '.*')
SYMBOLS1 = ';,()=*+%^{}-/|<>.'


def _closed_digits(text, i):
    """The end of the X'..' or B'..' literal at i when its digits close, else None."""
    digits = '01' if text[i] in 'bB' else '0123456789abcdefABCDEF'
    j = i + 2
    while j < len(text) and text[j] in digits:
        j += 1
    return j + 1 if j < len(text) and text[j] == "'" else None


def _name_char(c):
    return c == '\0' or c in '$_' or '0' <= c <= '9' or 'a' <= c.lower() <= 'z' or ord(c) >= 126


def scan(text):
    """Significant tokens as (terminal, text, line, column)."""
    out = []
    i, n, line, line_start = 0, len(text), 1, 0

    def add(term, start):
        out.append((term, text[start:i], line, start - line_start + 1))

    def quoted_name(j):
        # j at the opening quote; the index after the closing one, or None at the end
        q = text[j]
        j += 1
        while j < n:
            if text[j] == q:
                if j + 1 < n and text[j + 1] == q:
                    j += 2
                    continue
                return j + 1
            j += 1
        return None

    while i < n:
        c = text[i]
        start = i
        if c in '\r\n':
            i += 2 if text[i:i + 2] == '\r\n' else 1
            line += 1
            line_start = i
        elif c in WS:
            while i < n and text[i] in WS:
                i += 1
        elif text.startswith('--', i) or c == '#':
            while i < n and text[i] not in '\r\n':
                i += 1
        elif text.startswith('/*', i):
            i += 2
            depth = 1
            while i < n and depth:
                if text.startswith('*/', i):
                    depth -= 1
                    i += 2
                elif text.startswith('/*', i):
                    depth += 1
                    i += 2
                else:
                    if text[i] == '\n' or text[i] == '\r' and text[i + 1:i + 2] != '\n':
                        line += 1
                        line_start = i + 1
                    i += 1
        elif c in 'xXbB' and text[i + 1:i + 2] == "'" and _closed_digits(text, i):
            # X'..' and B'..' whose digits close are one token, as the server reads them.
            i = _closed_digits(text, i)
            add('_HexLiteral', start)
        elif c in '\'"' or c in 'nN' and text[i + 1:i + 2] == "'":
            if c in 'nN':
                # N'..' is one string token.
                i, c = i + 1, "'"
            state, i = 'body', i + 1
            while i < n:
                d = text[i]
                if state == 'after_q' and d != c:
                    break
                if d == c:
                    state = {'body': 'after_q', 'after_q': 'body'}.get(state, 'after_bs_q')
                elif d == '\\':
                    state = 'after_bs'
                else:
                    state = 'body'
                i += 1
            ok = i < n or state in ('after_q', 'after_bs_q')
            add('_ASCIIStringLiteral' if ok else '<error>', start)
        elif c == '`':
            j = quoted_name(i)
            i = n if j is None else j
            add('_QuotedIdentifier1' if j is not None else '<error>', start)
        elif c.isdigit() and c.isascii() or c == '.' and text[i + 1:i + 2].isdigit():
            if text[i:i + 2].lower() == '0x':
                i += 2
                while i < n and text[i].lower() in '0123456789abcdef':
                    i += 1
                add('_HexLiteral' if i - start > 2 else '<error>', start)
                continue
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
            add(('_Real' if real else '_integer') if complete else '<error>', start)
        elif c in '?:@&' and text[i:i + 2] not in ('?=', ':=', '&&'):
            i += 1
            kind = {'?': '_ParameterQuestion', ':': '_ParameterSemicolon', '@': '_ParameterAtSign',
                    '&': '_ParameterAmpersand'}[c]
            if i < n and _name_char(text[i]):
                while i < n and _name_char(text[i]):
                    i += 1
            elif i < n and text[i] == '`':
                j = quoted_name(i)
                if j is None:
                    kind, j = '<error>', n
                i = j
            add('&' if text[start:i] == '&' else kind, start)
        elif text[i:i + 3] in SYMBOLS3:
            i += 3
            add(text[start:i], start)
        elif text[i:i + 2] in SYMBOLS2:
            i += 2
            add(text[start:i], start)
        elif c in SYMBOLS1:
            i += 1
            add(text[start:i], start)
        elif c == '!':
            i += 1
            add('<error>', start)
        elif c in '[\\]':
            i += 1
            add('<noSym>', start)
        else:
            while i < n and _name_char(text[i]):
                i += 1
            word = text[start:i].lower()
            add(word if word in KEYWORD_SET else '_NonQuotedIdentifier', start)
    return out


GRAMMAR = r'''
selectStatement = daderExpression [ orderByClause ] [ ';' ]
daderExpression = subDaderExpression { UNION [ ALL ] subDaderExpression }
subSelectStatement = daderExpression
subDaderExpression = daderSpecification | '(' daderExpression ')'
daderSpecification = selectClause [ fromClause ] [ WHERE expression ] [ groupByList ] [ HAVING expression ]
  [ orderByClause ] [ limitClause ] [ procedureClause ] [ lockClause ]
selectClause = SELECT [ ALL | DISTINCT | DISTINCTROW ] { selectOption } selectList [ intoClause ]
selectOption = HIGH_PRIORITY | STRAIGHT_JOIN | SQL_SMALL_RESULT | SQL_BIG_RESULT | SQL_BUFFER_RESULT | SQL_CACHE
  | SQL_NO_CACHE | SQL_CALC_FOUND_ROWS
intoClause = INTO OUTFILE stringLiteral [ FIELDS [ TERMINATED BY stringLiteral ]
    [ [ OPTIONALLY ] ENCLOSED BY stringLiteral ] [ ESCAPED BY stringLiteral ] ]
    [ LINES [ STARTING BY stringLiteral ] [ TERMINATED BY stringLiteral ] ]
  | INTO DUMPFILE stringLiteral
fromClause = FROM [ tableSource ]
groupByList = GROUP BY expression { ',' expression } [ WITH ROLLUP ]
orderByClause = ORDER BY orderByItem { ',' orderByItem }
orderByItem = expression [ ASC | DESC ]
limitClause = LIMIT _integer [ OFFSET _integer | ',' _integer ]
procedureClause = PROCEDURE sqlFunction
lockClause = FOR UPDATE | LOCK IN SHARE MODE
selectList = [ selectItem { ',' selectItem } ]
stringLiteral = [ identifier ] _ASCIIStringLiteral [ COLLATE identifier ]
selectItem = '*' | dbObject '.*' | expression [ [ AS ] aliasExpression ]
dbObject = [ [ identifier ] '.' ] identifier
aliasExpression = identifier | stringLiteral
tableSource = subTableSource { joinedTable }
subTableSource = '(' ( tableSource ')' | subSelectStatement ')' [ aliasObject ] )
  | dbObject '(' functionParametersList ')' [ aliasObject ] | dbObject [ aliasObject ]
joinedTable = ',' subTableSource | [ CROSS | INNER ] JOIN subTableSource
  | [ INNER | ( LEFT | RIGHT | FULL ) [ OUTER ] ] JOIN subTableSource [ joinedTable { joinedTable } ] ON expression
aliasObject = [ AS ] identifier
identifier = _NonQuotedIdentifier | _QuotedIdentifier1 | _QuotedIdentifier2 | keywordAsIdentifier
keywordAsIdentifier = CAST | AVG | GROUP_CONCAT | MIN | MAX | SUM | BIT_AND | BIT_OR | BIT_XOR | STD | STDDEV
  | STDDEV_POP | STDDEV_SAMP | VAR_POP | VAR_SAMP | VARIANCE | COUNT | ACTION | BIT | DATE | ENUM | NO | TEXT
  | TIME | TIMESTAMP | KEY | REPLACE | DIV | MOD | YEAR | QUARTER | MONTH | WEEK | DAY | HOUR | MINUTE | SECOND
  | MICROSECOND | DATETIME | TRUE | FALSE | T | D | TS | GUID | CALL | FN
expressionLogical = expressionAndNonStrict { ( OR | '||' ) expressionAndNonStrict }
expression = expressionAnd { ( OR | '||' ) expressionAnd }
expressionAndNonStrict = expressionNotNonStrict { ( AND | '&&' ) expressionNotNonStrict }
expressionAnd = expressionNot { ( AND | '&&' ) expressionNot }
expressionNotNonStrict = @notla2(LIKE BETWEEN IN RLIKE REGEXP) NOT expressionNotNonStrict
  | ( @criteria EMPTY | expressionAdd ) ( EMPTY | @criteria '=' ( TRUE | FALSE ) | predicate )
  | EXISTS '(' subSelectStatement ')'
expressionNot = @notla2(LIKE BETWEEN IN RLIKE REGEXP) NOT expressionNot
  | expressionAdd ( EMPTY | '=' ( TRUE | FALSE ) | predicate ) | EXISTS '(' subSelectStatement ')'
predicate = comparisonOperator ( expressionAdd | expressionCompWithSet )
  | IS [ NOT ] NULL
  | [ NOT ] LIKE expressionAdd [ ESCAPE expressionAdd ]
  | [ NOT ] ( RLIKE | REGEXP ) expressionAdd
  | [ NOT ] BETWEEN expressionAdd AND expressionAdd
  | [ NOT ] IN '(' ( subSelectStatement | expressionsList ) ')'
expressionAdd = expressionFactor { ( '+' | '-' | ':=' ) expressionFactor }
expressionFactor = expressionUnary { ( '*' | '/' | '%' | MOD | DIV | '|' | '&' | '<<' | '>>' | '^' ) expressionUnary }
expressionUnary = ( '-' | '+' | '~' | BINARY ) expressionUnary | expressionTerm
comparisonOperator = '=' | '<>' | '!=' | '<=' | '!>' | '<' | '>=' | '!<' | '>' | '<=>'
expressionCompWithSet = ( ALL | SOME | ANY ) '(' subSelectStatement ')'
expressionTerm = '(' expression ')' | constant | dbColumn | sqlFunction | '(' subSelectStatement ')'
  | EXTRACT '(' extractField FROM expression ')' | caseFunction | CAST '(' expression AS sqlType ')'
  | groupConcatFunction | CONVERT '(' expression ( USING | ',' ) sqlType ')'
  | TRIM '(' ( LEADING | TRAILING | BOTH ) [ expression ] FROM expression ')'
  | SUBSTRING '(' expression ( FROM | ',' ) expression [ ( FOR | ',' ) expression ] ')'
  | INTERVAL expression intervalUnit
  | '{' ( D | T | TS | GUID ) _ASCIIStringLiteral '}'
  | '{' [ '?=' ] CALL ( sqlFunction | identifier ) '}'
  | '{' FN sqlFunction '}'
  | _ParameterQuestion | _ParameterSemicolon | _ParameterAtSign | _ParameterAmpersand
constant = _integer | _Real | NULL | stringLiteral | _HexLiteral | ( DATE | TIME | TIMESTAMP ) stringLiteral
  | systemVariable | ( CURRENT_DATE | CURRENT_TIME | CURRENT_TIMESTAMP | CURRENT_USER | LOCALTIME | LOCALTIMESTAMP )
    [ '(' ')' ]
systemVariable = F_CONNECTIONS | F_CPU_BUSY | F_CURSOR_ROWS | F_DATEFIRST | F_DBTS | F_ERROR | F_FETCH_STATUS
  | F_IDENTITY | F_IDLE | F_IO_BUSY | F_LANGID | F_LANGUAGE | F_LOCK_TIMEOUT | F_MAX_CONNECTIONS
  | F_MAX_PRECISION | F_NESTLEVEL | F_OPTIONS | F_PACK_RECEIVED | F_PACK_SENT | F_PACKET_ERRORS | F_PROCID
  | F_REMSERVER | F_ROWCOUNT | F_SERVERNAME | F_SERVICENAME | F_SPID | F_TEXTSIZE | F_TIMETICKS
  | F_TOTAL_ERRORS | F_TOTAL_READ | F_TOTAL_WRITE | F_TRANCOUNT | F_VERSION
dbColumn = [ [ [ identifier ] '.' ] identifier '.' ] identifier
sqlFunction = ( LEFT | RIGHT | TRIM | CHAR | qualifiedName ) '(' ( '*' | [ ALL | DISTINCT ] functionParametersList ) ')'
functionParametersList = [ expression { ',' expression } ]
expressionsList = expression { ',' expression }
qualifiedName = { identifier '.' } identifier
caseFunction = CASE [ expression ] WHEN expression THEN expression { WHEN expression THEN expression }
  [ ELSE expression ] END
groupConcatFunction = GROUP_CONCAT '(' [ DISTINCT ] expression { ',' expression } [ orderByClause ]
  [ SEPARATOR stringLiteral ] ')'
intervalUnit = MICROSECOND | SECOND | MINUTE | HOUR | DAY | WEEK | MONTH | QUARTER | YEAR | SECOND_MICROSECOND
  | MINUTE_MICROSECOND | MINUTE_SECOND | HOUR_MICROSECOND | HOUR_SECOND | HOUR_MINUTE | DAY_MICROSECOND
  | DAY_SECOND | DAY_MINUTE | DAY_HOUR | YEAR_MONTH
extractField = YEAR | MONTH | DAY | HOUR | MINUTE | SECOND | TIMEZONE_HOUR | TIMEZONE_MINUTE
sqlType = @notla(DATE TIME DATETIME) qualifiedName
  | BOOL | BOOLEAN | DATE | TIME | DATETIME | TINYBLOB | TINYTEXT | MEDIUMBLOB | MEDIUMTEXT | LONGBLOB | LONGTEXT
  | GEOMETRY | POINT | LINESTRING | POLYGON | MULTIGEOMETRY | MULTIPOINT | MULTILINESTRING | MULTIPOLYGON
  | ( BIT | TINYINT | SMALLINT | MEDIUMINT | INT | UNSIGNED | INTEGER | BIGINT | TIMESTAMP | YEAR | NCHAR
    | NVARCHAR | VARCHAR | [ NATIONAL ] ( CHAR | CHARACTER ) [ VARYING ] | BINARY | VARBINARY | BLOB | TEXT )
    [ '(' _integer ')' ]
  | ( FLOAT | DOUBLE [ PRECISION ] | DECIMAL | DEC | NUMERIC | FIXED ) [ '(' _integer [ ',' _integer ] ')' ]
  | ( ENUM | SET ) '(' stringLiteral { ',' stringLiteral } ')'
'''

# The entry that parses a column criterion.
CRITERIA_START = 'expressionLogical'

_recognizer = corpuskit.Recognizer(GRAMMAR, scan, CRITERIA_START, KEYWORD_SET, KEYWORD_IDENTIFIERS)
grammar, error_at, needs_quotes = _recognizer.grammar, _recognizer.error_at, _recognizer.needs_quotes
