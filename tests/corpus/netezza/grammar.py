"""The Netezza dialect's scanner and grammar, written out for the corpus scripts:
the SQL:2003 ones (../sql2003/grammar.py) with Netezza's keyword list, one string kind,
no END-EXEC, and the grammar's differences (see ../earley.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402

base = corpuskit.load('sql2003_grammar', 'sql2003', 'grammar.py')

# The scanner's keyword list with its word tokens (by ... value), without "~".
KEYWORDS = '''
abort admin aggregate align all allocate analyse analyze and any as asc between binary bit both case cast char
character check cluster coalesce collate collation column constraint copy cross current current_catalog
current_date current_db current_schema current_sid current_time current_timestamp current_user current_userid
current_useroid deallocate dec decimal decode default deferrable desc distinct distribute do else end except
exclude exists explain express extend external extract false first float following for foreign from full
function genstats global group having identifier_case ilike in index initially inner inout integer intersect
interval into leading left like limit listen load local lock materialized minus move natural nchar new not
notnull null nullif nulls numeric nvl nvl2 off offset old on online only or order others out outer over
overlaps partition position preceding precision preserve primary real reset reuse right rows rowsetlimit rule
search select sequence session_user setof show some substring system table then ties time timestamp to
trailing transaction trigger trim true unbounded union unique user using vacuum varchar verbose version view
when where with write by last join is escape d t ts guid call fn timezone_hour timezone_minute second year
month day hour minute set varying large object clob national nclob blob smallint int bigint double k m g
characters octets boolean date zone without row ref scope module char_length character_length octet_length
cardinality abs mod ln exp power sqrt floor ceil ceiling width_bucket upper lower convert translate overlay
normalize localtime localtimestamp avg max min sum count unknown current_default_transform_group current_path
current_role current_transform_group_for_type system_user value
'''.split()
KEYWORD_SET = set(KEYWORDS)
KEYWORD_IDENTIFIERS = base.KEYWORD_IDENTIFIERS

# No prefixed literals: N'x' is the name N and the string 'x'.
scan = base.make_scan(KEYWORD_SET, {}, unicode_strings=False, end_exec=False)

CHANGED = r'''
selectStatement = [ withClause ] daderExpression [ orderByClause ] [ LIMIT _UnsignedInteger ]
  [ OFFSET _UnsignedInteger ] [ ';' ]
daderExpression = subDaderExpression { ( UNION | INTERSECT | EXCEPT | MINUS ) [ ALL ] subDaderExpression }
selectItem = '*' | aliasExpression '=' expression | dbObject '.*' | expression [ AS aliasExpression ]
dbObject = [ [ [ identifier '.' ] identifier '.' ] ( identifier | EMPTY ) '.' ] identifier
dbColumn = [ [ [ [ identifier '.' ] identifier '.' ] ( identifier | EMPTY ) '.' ] identifier '.' ] identifier
stringLiteral = _CharacterStringLiteral
'''
GRAMMAR = base.derive_grammar(base.GRAMMAR, CHANGED, set())

CRITERIA_START = base.CRITERIA_START

_recognizer = corpuskit.Recognizer(GRAMMAR, scan, CRITERIA_START, KEYWORD_SET, KEYWORD_IDENTIFIERS)
grammar, error_at, needs_quotes = _recognizer.grammar, _recognizer.error_at, _recognizer.needs_quotes
