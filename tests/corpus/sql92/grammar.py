"""The SQL-92 dialect's scanner and grammar, written out for the corpus scripts:
they check every statement they write against it (see ../earley.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpuskit  # noqa: E402

KEYWORDS = '''avg min max sum count absolute action add all allocate alter and any are as asc assertion at
authorization begin between bit bit_length both by cascade cascaded case cast catalog char character char_length
character_length check close coalesce collate collation column commit connect connection constraint constraints
continue convert corresponding create cross current current_date current_time current_timestamp current_user cursor
date day deallocate dec decimal declare default deferrable deferred delete desc describe descriptor diagnostics
disconnect distinct domain double drop else end escape except exception exec execute exists external extract
false fetch first float for foreign found from full get global go goto grant group having hour identity immediate in
indicator initially inner input insensitive insert int integer intersect interval into is isolation join key language
last leading left level like local lower match minute module month names national natural nchar next no not null
nullif numeric octet_length of on only open option or order outer output overlaps pad partial position precision
prepare preserve primary prior privileges procedure public read real references relative restrict revoke right
rollback rows schema scroll second section select session session_user set size smallint some space sql sqlcode
sqlerror sqlstate substring system_user table temporary then time timestamp timezone_hour timezone_minute to
trailing transaction translate translation trim true union unique unknown update upper usage user using value values
varchar varying view when whenever where with work write year zone'''.split()
ODBC_WORDS = ['d', 't', 'ts', 'guid', 'call', 'fn']
KEYWORD_SET = set(KEYWORDS) | set(ODBC_WORDS)
# Keywords that the grammar takes as identifiers.
KEYWORD_IDENTIFIERS = {'avg', 'max', 'min', 'sum', 'count', 'true', 'false', 't', 'd', 'ts', 'guid', 'call', 'fn'}

WS = set(chr(c) for c in list(range(1, 10)) + [11, 12] + list(range(14, 33)))
NOSYM = set('#&@[\\]^`')


def _ident_char(c):
    return c == '\0' or c == '$' or c.isdigit() and c.isascii() or c == '_' or 'a' <= c.lower() <= 'z' \
        or ord(c) >= 126


SQL92_PAIRS = ('.*', '!=', '!<', '!>', '<=', '<>', '>=', '?=', '||')


def make_scan(keywords, end_exec=True, hyphenated=(), prefixes='nxb', brackets=False, line_comments=('--',),
              pairs=SQL92_PAIRS, singles='.,;()*=+-/%?:{}<>!|', error_singles='!|', nosym=None):
    """A scanner of this family: keywords is the keyword set, end_exec whether END-EXEC is one
    token, hyphenated the words with hyphens that are single keywords (read while the text still
    fits one; broken off, an error token), prefixes the letters that glue to a string, brackets
    whether [..] quotes a name, then the line-comment openers, the two-character symbols, the
    one-character ones (those of error_singles are incomplete alone) and the characters that
    start no token."""
    options = dict(keywords=keywords, end_exec=end_exec, hyphenated=hyphenated, prefixes=prefixes,
                   brackets=brackets, line_comments=line_comments, pairs=pairs, singles=singles,
                   error_singles=error_singles, nosym=NOSYM if nosym is None else nosym)
    return lambda text: _scan(text, **options)


def _scan(text, keywords, end_exec, hyphenated, prefixes, brackets, line_comments, pairs, singles, error_singles,
          nosym):
    """Significant tokens as (terminal, text, line, column)."""
    out = []
    i, n, line, line_start = 0, len(text), 1, 0

    def add(term, start):
        out.append((term, text[start:i], line, start - line_start + 1))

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
        elif any(text.startswith(o, i) for o in line_comments):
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
        elif c in '"\'' or brackets and c == '[' or lc in prefixes and text[i + 1:i + 2] == "'":
            # N'..', X'..' and B'..' are strings that keep their letter.
            if c not in '"\'[':
                i, c = i + 1, "'"
            i += 1
            closed = False
            close = ']' if c == '[' else c
            while i < n:
                if text[i] == close:
                    if text[i + 1:i + 2] == close:
                        i += 2
                        continue
                    i += 1
                    closed = True
                    break
                i += 1
            # A token the scanner flags as incomplete matches no terminal.
            kind = {'"': '_QuotedIdentifier2' if brackets else '_QuotedIdentifier', '[': '_QuotedIdentifier1'}
            add(kind.get(c, '_ASCIIStringLiteral') if closed else '<error>', start)
        elif lc == '0' and text[i + 1:i + 2].lower() == 'x':
            i += 2
            digits = i
            while i < n and text[i].lower() in '0123456789abcdef':
                i += 1
            add('_HexLiteral' if i > digits else '<error>', start)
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
            add(('_Real' if real else '_integer') if complete else '<error>', start)
        elif text[i:i + 2] in pairs:
            i += 2
            add(text[start:i], start)
        elif c in nosym:
            i += 1
            add('<noSym>', start)
        elif c in singles:
            i += 1
            add('<error>' if c in error_singles else c, start)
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
            if i < n and text[i] == '-' and any(h.startswith(word + '-') for h in hyphenated):
                j = i + 1
                while text[start:j].lower() not in hyphenated and j < n \
                        and any(h.startswith(text[start:j + 1].lower()) for h in hyphenated):
                    j += 1
                i = j
                whole = text[start:i].lower()
                add(whole if whole in hyphenated else '<error>', start)
                continue
            add(word if word in keywords or word == '~' else '_NonQuotedIdentifier', start)
        else:
            i += 1
            add('<noSym>', start)
    return out


scan = make_scan(KEYWORD_SET)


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
tableSource = subTableSource { joinedTable }
subTableSource = '(' ( tableSource ')' | subSelectStatement ')' [ aliasObject ] )
  | dbObject '(' functionParametersList ')' [ aliasObject ] | dbObject [ aliasObject ]
joinedTable = ',' subTableSource | CROSS JOIN subTableSource
  | ( INNER | ( LEFT | RIGHT | FULL ) [ OUTER ] | EMPTY ) JOIN subTableSource [ joinedTable { joinedTable } ]
    ON expressionLogical
aliasObject = [ AS ] identifier
functionParametersList = [ expression { ',' expression } ]
identifier = _NonQuotedIdentifier | _QuotedIdentifier | keywordAsIdentifier
stringLiteral = _ASCIIStringLiteral
keywordAsIdentifier = AVG | MAX | MIN | SUM | COUNT | TRUE | FALSE | T | D | TS | GUID | CALL | FN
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
  | caseFunction | castFunction | numericValueFunction | substringFunction | odbcDateTime | odbcGuid
  | odbcStoredProcCall | odbcFunCall | '?' [ _integer ] | ':' ( identifier | _integer )
constant = _integer | _Real | NULL | stringLiteral | DATE stringLiteral | TIME stringLiteral
  | TIMESTAMP stringLiteral | _HexLiteral | CURRENT_DATE | CURRENT_TIME | CURRENT_TIMESTAMP | CURRENT_USER
  | SESSION_USER | SYSTEM_USER
dbColumn = [ [ [ [ identifier '.' ] identifier '.' ] identifier '.' ] identifier '.' ] identifier
sqlFunction = ( builtInFunctionName | qualifiedName ) '(' ( '*' | [ ALL | DISTINCT ] functionParametersList ) ')'
builtInFunctionName = POSITION | CHAR_LENGTH | CHARACTER_LENGTH | OCTET_LENGTH | BIT_LENGTH | EXTRACT | SUBSTRING
  | UPPER | LOWER | CONVERT | TRANSLATE | TRIM | CURRENT_DATE | CURRENT_TIME | CURRENT_TIMESTAMP | NULLIF | COALESCE
qualifiedName = { identifier '.' } identifier
caseFunction = CASE ( expression WHEN expression THEN expression { WHEN expression THEN expression }
  | WHEN expressionLogical THEN expression { WHEN expressionLogical THEN expression } ) [ ELSE expression ] END
castFunction = CAST '(' expression AS sqlType ')'
numericValueFunction = extractExpression
substringFunction = SUBSTRING '(' expression FROM expression [ FOR expression ] ')'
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
