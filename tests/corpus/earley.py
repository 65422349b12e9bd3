"""A small recognizer for the dialect grammars, used by the corpus generators to
check what they write.

A grammar is EBNF text, one rule a paragraph (the rule's name at column 0, then
"=", continuation lines indented):

  name = alt | alt          alternatives
  [ x ]  { x }  ( x )       option, repetition, group
  UPPER_WORD                keyword terminal (matched by its lower-case text)
  'text'                    symbol terminal
  _kind                     token-class terminal (_integer, _QuotedIdentifier ...)
  lowerName                 nonterminal
  EMPTY                     nothing

An alternative may begin with guards, which model the decision tests that the
grammar alone does not give:

  @criteria                 only while the left operand may be left out
  @la(t ...)                only when the next token is one of the terminals
  @notla(t ...)             not when the next token is one of them
  @notla2(t ...)            not when the token after the next is one of them
  @notcmp                   not when the next token's text is a comparison operator

Recognition is Earley's algorithm, so every way is followed at once like the
generated parsers do; a text fails at the first token that no way can take,
which is the token those parsers report (or the end of the text).
"""
import re
from collections import defaultdict

_TOKEN = re.compile(r"\s*(?:(@\w+(?:\([^)]*\))?)|('(?:[^']|'')*')|([A-Za-z_][\w$-]*)|([\[\]{}()|]))")


class Grammar:
    def __init__(self, text, start, comparison_ops=()):
        self.rules = []  # (lhs, rhs tuple, guards tuple)
        self.by_lhs = defaultdict(list)
        self.nonterminals = set()
        self.comparison_ops = set(comparison_ops)
        self.terminals = set()
        self._fresh = 0
        sources = []
        for para in re.split(r'\n(?=\S)', text.strip()):
            para = para.strip()
            if not para or para.startswith('#'):
                continue
            name, body = para.split('=', 1)
            name = name.strip()
            self.nonterminals.add(name)
            sources.append((name, body))
        for name, body in sources:
            toks = self._lex(body)
            pos, alts = self._parse_alts(toks, 0)
            if pos != len(toks):
                raise ValueError('bad rule %s near %r' % (name, toks[pos:pos + 3]))
            for guards, seq in alts:
                self._add(name, seq, guards)
        self.start = '<start>'
        self._add(self.start, [start], ())

    # ---- reading the EBNF ----
    def _lex(self, body):
        out, pos = [], 0
        body = body.rstrip()
        while pos < len(body):
            m = _TOKEN.match(body, pos)
            if not m or m.end() == pos:
                if body[pos:].strip() == '':
                    break
                raise ValueError('cannot read %r' % body[pos:pos + 20])
            pos = m.end()
            out.append(m.group(1) or m.group(2) or m.group(3) or m.group(4))
        return out

    def _parse_alts(self, toks, pos):
        alts = []
        while True:
            pos, guards, seq = self._parse_seq(toks, pos)
            alts.append((tuple(guards), seq))
            if pos < len(toks) and toks[pos] == '|':
                pos += 1
                continue
            return pos, alts

    def _parse_seq(self, toks, pos):
        guards, seq = [], []
        while pos < len(toks) and toks[pos] not in ('|', ')', ']', '}'):
            t = toks[pos]
            if t.startswith('@'):
                m = re.match(r'@(\w+)(?:\((.*)\))?$', t)
                args = tuple(self._term_name(a) for a in (m.group(2) or '').split())
                guards.append((m.group(1), frozenset(args)))
                pos += 1
            elif t in ('[', '{', '('):
                close = {'[': ']', '{': '}', '(': ')'}[t]
                pos, alts = self._parse_alts(toks, pos + 1)
                if toks[pos] != close:
                    raise ValueError('expected %s' % close)
                pos += 1
                seq.append(self._group(t, alts))
            elif t == 'EMPTY':
                pos += 1
            else:
                seq.append(self._symbol(t))
                pos += 1
        return pos, guards, seq

    def _term_name(self, t):
        if t.startswith("'"):
            return t[1:-1].replace("''", "'")
        if t.startswith('_'):
            return t
        return t.lower()

    def _symbol(self, t):
        if t.startswith("'") or t.startswith('_') or t.isupper() or t == '$':
            name = self._term_name(t)
            self.terminals.add(name)
            return ('T', name)
        return ('N', t)

    def _group(self, kind, alts):
        self._fresh += 1
        name = '<g%d>' % self._fresh
        self.nonterminals.add(name)
        if kind == '{':
            self._add(name, [], ())
            for guards, seq in alts:
                self._add(name, [('N', name)] + seq, guards)
            return ('N', name)
        for guards, seq in alts:
            self._add(name, seq, guards)
        if kind == '[':
            self._add(name, [], ())
        return ('N', name)

    def _add(self, lhs, seq, guards):
        rhs = tuple(s if isinstance(s, tuple) else ('N', s) for s in seq)
        self.rules.append((lhs, rhs, guards))
        self.by_lhs[lhs].append(len(self.rules) - 1)

    def check(self):
        for lhs, rhs, _ in self.rules:
            for kind, name in rhs:
                if kind == 'N' and name not in self.nonterminals:
                    raise ValueError('undefined nonterminal %s in %s' % (name, lhs))

    # ---- recognising ----
    def _guards_ok(self, guards, toks, i, criteria):
        for g, args in guards:
            nxt = toks[i][0] if i < len(toks) else None
            if g == 'criteria':
                if not criteria:
                    return False
            elif g == 'la':
                if nxt not in args:
                    return False
            elif g == 'notla':
                if nxt in args:
                    return False
            elif g == 'notla2':
                if i + 1 < len(toks) and toks[i + 1][0] in args:
                    return False
            elif g == 'notcmp':
                if i < len(toks) and toks[i][1].lower() in self.comparison_ops:
                    return False
            else:
                raise ValueError('unknown guard ' + g)
        return True

    def parse(self, toks, criteria=False, start=None, completed=None):
        """toks: list of (terminal, text). Returns None when the text is accepted,
        else the index of the failing token (len(toks) for the end of the text).
        completed, a set, receives the rules that some parse path completed."""
        rules = self.rules
        n = len(toks)
        start_rules = self.by_lhs[self.start] if start is None else [self._start_rule(start)]
        current = [(r, 0, 0) for r in start_rules]
        waiting_at = []  # per set: nonterminal -> items waiting for it
        for i in range(n + 1):
            seen = set(current)
            agenda = list(current)
            waiting = defaultdict(list)
            waiting_at.append(waiting)
            empties = set()
            predicted = set()
            nxt = []
            nxt_seen = set()
            term = toks[i][0] if i < n else None
            j = 0
            while j < len(agenda):
                item = agenda[j]
                j += 1
                r, dot, org = item
                lhs, rhs, _ = rules[r]
                if dot == len(rhs):
                    if completed is not None:
                        completed.add(r)
                    if org == i:
                        empties.add(lhs)
                    for (r2, d2, o2) in list(waiting_at[org].get(lhs, ())):
                        it = (r2, d2 + 1, o2)
                        if it not in seen:
                            seen.add(it)
                            agenda.append(it)
                    continue
                kind, sym = rhs[dot]
                if kind == 'T':
                    if sym == term:
                        it = (r, dot + 1, org)
                        if it not in nxt_seen:
                            nxt_seen.add(it)
                            nxt.append(it)
                    continue
                waiting[sym].append(item)
                if sym in empties:
                    it = (r, dot + 1, org)
                    if it not in seen:
                        seen.add(it)
                        agenda.append(it)
                if sym not in predicted:
                    predicted.add(sym)
                    for r2 in self.by_lhs[sym]:
                        if self._guards_ok(rules[r2][2], toks, i, criteria):
                            it = (r2, 0, i)
                            if it not in seen:
                                seen.add(it)
                                agenda.append(it)
            if i == n:
                for (r, dot, org) in seen:
                    if org == 0 and rules[r][0] in (self.start, '<entry>') and dot == len(rules[r][1]):
                        return None
                return n
            if not nxt:
                return i
            current = nxt
        return n

    def _start_rule(self, name):
        for idx, (lhs, rhs, _) in enumerate(self.rules):
            if lhs == '<entry>' and rhs == (('N', name),):
                return idx
        self.rules.append(('<entry>', (('N', name),), ()))
        return len(self.rules) - 1


def describe(grammar, r):
    """A rule in EBNF-like text, its generated groups shown as <gN>."""
    lhs, rhs, guards = grammar.rules[r]
    return '%s = %s' % (lhs, ' '.join(n if k == 'N' else "'%s'" % n for k, n in rhs) or 'EMPTY')


def coverage(grammar, scan, texts, criteria=False, start=None):
    """The rules (alternatives) that no parse path of the texts completes: the
    forms the texts certainly do not cover."""
    done = set()
    for text in texts:
        grammar.parse([(t[0], t[1]) for t in scan(text)], criteria=criteria, start=start, completed=done)
    return [r for r in range(len(grammar.rules)) if r not in done and not grammar.rules[r][0].startswith('<')
            or r not in done and grammar.rules[r][0].startswith('<g')]


def first_error(grammar, scan, text, criteria=False, start=None):
    """(line, column) where the text fails, or None when it is accepted."""
    toks = scan(text)
    sig = [(t[0], t[1]) for t in toks]
    idx = grammar.parse(sig, criteria=criteria, start=start)
    if idx is None:
        return None
    if idx < len(toks):
        return toks[idx][2], toks[idx][3]
    # the end of the text: the column after the last character of its line
    lines = text.split('\n')
    return len(lines), len(lines[-1]) + 1
