"""The MS Access (JET) dialect's scanner and grammar for the corpus scripts (see
../earley.py). The grammar is read from dialects/access/access.grm itself, with its
actions and attributes left out, so the two cannot drift apart; the scanner follows
ACCESSScanner.cpp, its keywords come from access.tokens."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import corpuskit  # noqa: E402


def _tokens():
    """The keyword spellings and the token classes (grammar name -> terminal) of
    access.tokens."""
    keywords, classes = set(), {}
    for parts in corpuskit.token_rows('access'):
        if parts[2] == 'keyword' or parts[2] == 'word' and 'table' in parts[4:]:
            keywords.add(parts[3].strip('"'))
        elif parts[2] == 'class':
            classes[parts[3]] = parts[1]
    return keywords, classes


KEYWORD_SET, CLASSES = _tokens()

# ---- the scanner ----

WS = set(chr(c) for c in list(range(1, 10)) + [11, 12] + list(range(14, 33)))
SINGLES = set(';,()*=+&\\^}!-/')
NOSYM = set('$%]|')
HEX = set('0123456789abcdefABCDEF')


def _ident_char(c):
    return c == '\0' or c == '_' or c.isascii() and c.isalnum() or ord(c) >= 126


def scan(text):
    """Significant tokens as (terminal, text, line, column)."""
    out = []
    i, n, line, line_start = 0, len(text), 1, 0

    def add(term, start):
        out.append((term, text[start:i], line, start - line_start + 1))

    def upto(close, doubled):
        # Past the closing character; False when the text ends first.
        nonlocal i, line, line_start
        i += 1
        while i < n:
            if text[i] == close:
                if doubled and text[i + 1:i + 2] == close:
                    i += 2
                    continue
                i += 1
                return True
            if text[i] == '\n':
                line += 1
                line_start = i + 1
            i += 1
        return False

    while i < n:
        c = text[i]
        start = i
        if c in '\r\n':
            i += 2 if text[i:i + 2] == '\r\n' else 1
            line += 1
            line_start = i
        elif c in WS:
            i += 1
        elif text.startswith('--', i):
            while i < n and text[i] not in '\r\n':
                i += 1
        elif text.startswith('/*', i):
            depth, i = 1, i + 2
            while i < n and depth:
                if text.startswith('*/', i):
                    depth, i = depth - 1, i + 2
                elif text.startswith('/*', i):
                    depth, i = depth + 1, i + 2
                else:
                    if text[i] == '\n':
                        line += 1
                        line_start = i + 1
                    i += 1
        elif c in '[`\'"#':
            close, kind = {'[': (']', '_QuotedIdentifier'), '`': ('`', '_QuotedIdentifier3'),
                           "'": ("'", '_ASCIIStringLiteral'), '"': ('"', '_ASCIIStringLiteral'),
                           '#': ('#', '_DateLiteral')}[c]
            add(kind if upto(close, c != '#') else '<error>', start)
        elif c in '?:@':
            i += 1
            if i < n and _ident_char(text[i]):
                while i < n and _ident_char(text[i]):
                    i += 1
            elif i < n and text[i] == '[':
                if not upto(']', True):
                    add('<error>', start)
                    continue
            elif c == '?' and text[i:i + 1] == '=':
                i += 1
                add('?=', start)
                continue
            add({'?': '_ParameterQuestion', ':': '_ParameterSemicolon', '@': '_ParameterAtSign'}[c], start)
        elif c == '{':
            i += 1
            if i < n and (text[i] in '}-' or text[i] in HEX):
                while i < n and (text[i] == '-' or text[i] in HEX):
                    i += 1
                ok = text[i:i + 1] == '}'
                i += ok
                add('_GuidLiteral' if ok else '<error>', start)
            else:
                add('{', start)
        elif c.isdigit() or c == '.' and text[i + 1:i + 2].isdigit():
            if text[i:i + 2].lower() == '0x':
                i += 2
                while i < n and text[i] in HEX:
                    i += 1
                add('_HexLiteral', start)
                continue
            real = False
            while i < n and text[i].isdigit():
                i += 1
            if text[i:i + 1] == '.':
                real, i = True, i + 1
                while i < n and text[i].isdigit():
                    i += 1
            complete = not text[start:i].endswith('.')
            if text[i:i + 1].lower() == 'e':
                real, i = True, i + 1
                if text[i:i + 1] in ('+', '-'):
                    i += 1
                complete = text[i:i + 1].isdigit()
                while i < n and text[i].isdigit():
                    i += 1
            add(('_Real' if real else '_integer') if complete else '<error>', start)
        elif text[i:i + 2] in ('.*', '<>', '<=', '>='):
            i += 2
            add(text[start:i], start)
        elif c in SINGLES or c in '.<>':
            i += 1
            add(c, start)
        elif c in NOSYM:
            i += 1
            add('<noSym>', start)
        elif _ident_char(c) and not c.isdigit():
            while i < n and _ident_char(text[i]):
                i += 1
            if text[i:i + 1] == '-' and text[start:i].lower() == 'end':
                # END-EXEC is one token (a column's last part may be it); end-1 is an error.
                i += 1
                while i < n and i - start < 8 and text[i].lower() == 'end-exec'[i - start]:
                    i += 1
                add('end-exec' if i - start == 8 else '<error>', start)
                continue
            kind = '_NonQuotedIdentifier'
            if text[i:i + 1] == '$':
                i += 1
                kind = '_ExcelSheetName'
            word = text[start:i].lower()
            add(word if word in KEYWORD_SET else kind, start)
        else:
            i += 1
            add('<noSym>', start)
    return out


# ---- the grammar, from access.grm ----

# The decisions the grammar makes in code, as the recognizer's guards: the default
# provider (JET4, INTO allowed) takes both version and INTO branches.
DECISIONS = {
    'IF(parser.Version() >= 4)': '',
    'IF(!jet::DenyIntoClause(parser))': '',
    'IF(!parser.LeftOperandRequired())': '@criteria',
}


def _body(body):
    for code, guard in DECISIONS.items():
        body = body.replace(code, guard)
    body = re.sub(r'LA2NOT\(([^)]*)\)', lambda m: '@notla2(%s)' % m.group(1).replace(',', ' '), body)
    if 'IF(' in body:
        raise ValueError('a decision this script does not know: %s' % body)

    # Keywords stay in capitals, which the recognizer reads as their lower-case text.
    def names(part):
        return re.sub(r'\b[A-Za-z_]\w*\b', lambda m: CLASSES.get(m.group(0), m.group(0)), part)
    return ''.join(p if p.startswith("'") else names(p) for p in re.split(r"('(?:[^']|'')*')", body))


def grammar_text():
    rules = corpuskit.read_grm('access')
    # The start production only names selectStatement (and its name reads as a keyword).
    return '\n'.join('%s = %s' % (name, _body(body)) for name, body in rules if name != 'ACCESS')


CRITERIA_START = 'expressionLogical'

_recognizer = corpuskit.Recognizer(grammar_text, scan, CRITERIA_START)
grammar, error_at = _recognizer.grammar, _recognizer.error_at
