"""What the corpus scripts share: finding and loading each other, writing the
corpus files, the random choices of the generators, checking statements against a
dialect's grammar (see earley.py), and reading the dialect's own .grm and .tokens.

A script in a dialect's folder imports it with

  sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
  import corpuskit  # noqa: E402
"""
import argparse
import importlib.util
import os
import random
import re
import sys

import earley

CORPUS = os.path.dirname(os.path.abspath(__file__))
DIALECTS = os.path.join(CORPUS, '..', '..', 'dialects')


def load(name, *path):
    """Another corpus script (path relative to tests/corpus) as a module of its own,
    without touching sys.modules: a dialect's script takes a base dialect's generator
    or grammar and changes what differs."""
    found = importlib.util.spec_from_file_location(name, os.path.join(CORPUS, *path))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def dialect_file(dialect, name):
    """A file of the dialect's sources: dialects/<dialect>/<name>."""
    return os.path.join(DIALECTS, dialect, name)


# ---- corpus files ----

def write_text(path, text):
    """A file the scripts write: UTF-8, LF line breaks."""
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def write_lines(path, lines):
    """A corpus file: one line each, a final line break (an empty file for no lines)."""
    write_text(path, ''.join(line + '\n' for line in lines))


def read_lines(path, comments=True, optional=False):
    """The non-empty lines of a file; comments=False leaves out its '-- ' comment lines;
    optional=True reads a file that is not there as empty."""
    if optional and not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        return [line for line in f.read().split('\n') if line and (comments or not line.startswith('-- '))]


def read_statements(path):
    """The statements of a hand-written file, one a line, between '-- ' comment lines."""
    return read_lines(path, comments=False)


def held_apart(path):
    """The statements of a model-faults.sql file, kept out of the corpus; none when the
    folder has no such file."""
    return set(read_lines(path, optional=True))


def add_new(out, seen, count, make, keep=None):
    """Appends what make() gives to out until out holds count lines, each one once
    (seen: what is written already, updated); keep(s) false passes s over."""
    while len(out) < count:
        s = make()
        if s not in seen and (keep is None or keep(s)):
            seen.add(s)
            out.append(s)
    return out


def grow_checked(statements, seen, make, enough, error_at, skip=None):
    """Generated statements the grammar accepts, appended until enough(statements):
    make(i) writes the i-th candidate; one already seen, or one skip(s) refuses, is
    passed over, and one error_at(s) rejects is counted and reported."""
    rejected = i = 0
    while not enough(statements):
        s = make(i)
        i += 1
        if s in seen or (skip is not None and skip(s)):
            continue
        if error_at(s) is not None:
            rejected += 1
            continue
        seen.add(s)
        statements.append(s)
    if rejected:
        print('generator: %d statements dropped by the grammar' % rejected, file=sys.stderr)
    return statements


def at_least(count, chars):
    """enough() for grow_checked: count statements and chars characters (line breaks counted)."""
    return lambda statements: len(statements) >= count and sum(len(s) + 1 for s in statements) >= chars


# ---- the generators' random choices ----

class Picker:
    """The random source of a generator: one seeded generator, its choices in the
    order they are asked for, so a fixed seed writes the same corpus again."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def pick(self, xs):
        return self.r.choice(xs)

    def chance(self, p):
        return self.r.random() < p


def depth(s):
    """How deep brackets nest in s."""
    d = m = 0
    for c in s:
        d += c == '('
        d -= c == ')'
        m = max(m, d)
    return m


def add_criteria(criteria, count, gen, columns, starts):
    """Criteria from gen's predicates, appended until there are count, each once and at
    most 300 characters: without its left operand, most of the time, when that is one
    plain name (of columns) before the rest, which a criterion may begin with (starts:
    the pattern of the comparisons and keywords that can)."""
    while len(criteria) < count:
        p = gen.predicate(1)
        head = p.split(' ', 1)
        starts_here = re.match(starts, head[1]) if len(head) == 2 else None
        s = head[1] if starts_here and head[0] in columns and gen.chance(0.7) else p
        if len(s) > 300:
            continue
        if s not in criteria:
            criteria.append(s)
    return criteria


def placed_faults(accepted, rnd, stray, word, select, not_before):
    """Near misses whose position is known by construction, (column, text) each, one of
    three kinds a statement as rnd chooses: a bracket closing nothing after the whole
    statement; stray, a character that begins no token, put before a number; word, a
    keyword that may not name a column, put where the first select item's name stands
    (select: the pattern of the SELECT keyword; not_before: what the item may not begin
    with). Statements of several lines or with a ';' are passed over."""
    out = []
    for s in accepted:
        if ';' in s or '\n' in s:
            continue
        k = rnd.randrange(3)
        if k == 0:
            out.append((len(s) + 2, s + ' )'))
        elif k == 1:
            m = [m for m in re.finditer(r"(?<=[ (,=])\d+(?=[ ),])", s)]
            if m:
                p = rnd.choice(m).start()
                out.append((p + 1, s[:p] + stray + s[p:]))
        else:
            m = re.match(select, s)
            rest = s[m.end():] if m else ''
            if m and re.match(r'[A-Za-z0-9"#$]', rest) and not re.match(not_before, rest):
                p = m.end()
                out.append((p + 1 + len(word) + 1, s[:p] + word + ' ' + s[p:]))
    return out


# ---- checking against the grammar ----

class Recognizer:
    """A dialect's grammar (EBNF text, or a function giving it) with its scanner: read
    the first time a statement is checked."""

    def __init__(self, text, scan, criteria_start, keywords=(), keyword_identifiers=(), start='selectStatement',
                 comparison_ops=()):
        self.text = text
        self.scan = scan
        self.criteria_start = criteria_start
        self.keywords = keywords
        self.keyword_identifiers = keyword_identifiers
        self.start = start
        self.comparison_ops = comparison_ops
        self._grammar = None

    def grammar(self):
        if self._grammar is None:
            text = self.text() if callable(self.text) else self.text
            self._grammar = earley.Grammar(text, self.start, self.comparison_ops)
            self._grammar.check()
        return self._grammar

    def error_at(self, text, criteria=False):
        """None when the statement is accepted, else (line, column) of the failing token.
        criteria=True parses a column criterion (the logical-expression entry with the
        left operand optional)."""
        if criteria:
            return earley.first_error(self.grammar(), self.scan, text, criteria=True, start=self.criteria_start)
        return earley.first_error(self.grammar(), self.scan, text)

    def needs_quotes(self, name):
        """A name that reads as a keyword the grammar does not take as a name."""
        low = name.lower()
        return low in self.keywords and low not in self.keyword_identifiers


def grammar_mismatches(error_at, statements, criteria, near_misses):
    """Checks written files against the grammar: the statements are accepted, the
    criteria accepted in criteria mode, and each near miss (LINE:COLUMN<TAB>text) fails
    at its position. Prints each mismatch and their count; gives the count."""
    bad = 0
    for s in statements:
        if error_at(s) is not None:
            bad += 1
            print('grammar rejects: %s at %s' % (s, error_at(s)))
    for s in criteria:
        if error_at(s, criteria=True) is not None:
            bad += 1
            print('grammar rejects criterion: %s' % s)
    for m in near_misses:
        pos, s = m.split('\t', 1)
        got = error_at(s)
        if got != tuple(int(x) for x in pos.split(':')):
            bad += 1
            print('near-miss %s fails at %s: %s' % (pos, got, s))
    print('grammar: %d mismatches' % bad)
    return bad


def validator_arguments():
    """The options every validate.py takes: the private server's port, and --grammar
    (also check the written files against the dialect's grammar)."""
    ap = argparse.ArgumentParser()
    ap.add_argument('--port', type=int, default=54329)
    ap.add_argument('--grammar', action='store_true')
    return ap


def must_accept(error_at, s, criteria=False):
    e = error_at(s, criteria)
    if e is not None:
        raise SystemExit('the grammar rejects %r at %s' % (s, e))


# ---- the dialect's own sources ----

def grm_productions(source):
    """The productions of a .grm without actions, attributes, comments and the
    declarations before them: one (name, body) per production."""
    source = re.sub(r'\(\..*?\.\)', ' ', source, flags=re.S)
    out, i, n = [], 0, len(source)
    while i < n:
        c = source[i]
        if c == "'":
            j = source.index("'", i + 1)
            out.append(source[i:j + 1])
            i = j + 1
        elif source.startswith('//', i):
            i = source.index('\n', i)
        elif c == '<' and out and re.match(r'\w', out[-1][-1:]):
            depth = 0
            while True:
                depth += {'<': 1, '>': -1}.get(source[i], 0)
                i += 1
                if depth == 0:
                    break
        else:
            out.append(c)
            i += 1
    text = ''.join(out)
    rules = []
    for statement in re.split(r";(?=(?:[^']*'[^']*')*[^']*$)", text):
        statement = statement.strip()
        if '=' not in statement or re.match(r'(grammar|tokens|namespace|start|include|entry)\b', statement):
            continue
        head, body = statement.split('=', 1)
        rules.append((head.split()[0], ' '.join(body.split())))
    return rules


def read_grm(dialect):
    """grm_productions of dialects/<dialect>/<dialect>.grm."""
    with open(dialect_file(dialect, dialect + '.grm'), encoding='utf-8') as f:
        return grm_productions(f.read())


def token_rows(dialect):
    """The rows of dialects/<dialect>/<dialect>.tokens, each split at white space:
    number, grammar name, kind, text, flags; comments and short lines left out."""
    with open(dialect_file(dialect, dialect + '.tokens'), encoding='utf-8') as f:
        return [line.split() for line in f if not line.startswith('#') and len(line.split()) >= 4]
