#!/usr/bin/env python3
"""Lists the productions that are written out as the same text in several grammar files.

Reads every dialect grammar (dialects/*/*.grm) and shared grammar module
(dialects/shared/grammar/*.grm), takes each production's text (name, attributes,
locals, body and actions) with its comments left out and its whitespace squeezed, and
prints per grammar: the productions it writes itself, the ones it imports, and those of
its own whose text another file also writes (with the number of files that do).

  tools/grammar-copies.py [ROOT] [--detail]

--detail also lists, per copied text, the files that hold it. A count marked ~ (name(2~))
is a text no other file breaks into action lines the same way: code is generated line by
line, so sharing it would change the generated parser's layout.
"""

import glob
import os
import re
import sys

# Predicates take raw C++ in parentheses, which may hold '<' or ';'.
PREDICATES = {"IF", "LANOT", "LA2NOT", "LANOTIN"}


class Item:
    """A top-level statement of a .grm file: a directive or a production."""

    def __init__(self, words, start, end, text, layout):
        self.words = words  # its first identifiers
        self.start = start  # offsets of the statement in the file
        self.end = end  # just after its ';'
        self.text = text  # comments dropped, whitespace squeezed
        # the actions' lines, each trimmed: code is generated line by line, so two texts
        # that break an action differently generate different code
        self.layout = layout

    @property
    def production(self):
        """The production's name, or None for a directive."""
        if not self.words:
            return None
        w = self.words[0]
        if w == "replace" and len(self.words) > 1:
            return self.words[1]
        return None if w in DIRECTIVES else w

    @property
    def replaces(self):
        return bool(self.words) and self.words[0] == "replace"


DIRECTIVES = {
    "grammar", "namespace", "start", "tokens", "include", "token", "functions", "extends",
    "drop", "extend", "add", "restore", "entry", "replace", "import",
}


def squeeze(s):
    return " ".join(s.split())


def statements(src):
    """Splits a grammar's source into its top-level statements."""
    items = []
    i, n = 0, len(src)
    start = None
    parts = []  # the statement's text pieces, comments left out
    words = []
    layout = []

    def skip_comment(k):
        if src.startswith("//", k):
            e = src.find("\n", k)
            return n if e < 0 else e
        if src.startswith("/*", k):
            e = src.find("*/", k + 2)
            return n if e < 0 else e + 2
        return None

    while i < n:
        c = src[i]
        e = skip_comment(i)
        if e is not None:
            parts.append(" ")
            i = e
            continue
        if c.isspace():
            parts.append(c)
            i += 1
            continue
        if start is None:
            start = i
        if src.startswith("(.", i):
            e = src.find(".)", i + 2)
            e = n if e < 0 else e + 2
            parts.append(" (. " + squeeze(src[i + 2:e - 2]) + " .) ")
            layout.append("\n".join(line.strip() for line in src[i + 2:e - 2].strip().splitlines()))
            i = e
        elif c in "'\"":
            e = src.find(c, i + 1)
            e = n if e < 0 else e + 1
            parts.append(src[i:e])
            i = e
        elif c == "<":
            depth, e = 0, i
            while e < n:
                if src[e] == "<":
                    depth += 1
                elif src[e] == ">" and src[e - 1] != "-":
                    depth -= 1
                    if depth == 0:
                        break
                e += 1
            parts.append("<" + squeeze(src[i + 1:e]) + ">")
            i = e + 1
        elif c.isalpha() or c == "_":
            m = re.compile(r"[A-Za-z_][A-Za-z0-9_]*").match(src, i)
            word = m.group(0)
            if len(words) < 2:
                words.append(word)
            parts.append(word)
            i = m.end()
            if word in PREDICATES and src[i:i + 1] == "(":
                depth, e = 0, i
                while e < n:
                    if src[e] == "(":
                        depth += 1
                    elif src[e] == ")":
                        depth -= 1
                        if depth == 0:
                            break
                    e += 1
                parts.append("(" + squeeze(src[i + 1:e]) + ")")
                i = e + 1
        elif c == ";":
            parts.append(";")
            i += 1
            items.append(Item(words, start, i, squeeze("".join(parts)), tuple(layout)))
            start, parts, words, layout = None, [], [], []
        else:
            parts.append(c)
            i += 1
    return items


def imported_names(item):
    """The number of productions an import statement takes (* counts as one)."""
    names = item.text.rsplit('"', 1)[-1].rstrip(";")
    return len([n for n in names.split(",") if n.strip()])


def read_files(root):
    grammars = sorted(glob.glob(os.path.join(root, "dialects", "*", "*.grm")))
    modules = sorted(glob.glob(os.path.join(root, "dialects", "shared", "grammar", "*.grm")))
    grammars = [g for g in grammars if g not in modules]
    files = {}
    for path in grammars + modules:
        with open(path, encoding="utf-8") as f:
            files[path] = statements(f.read())
    return grammars, modules, files


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    detail = "--detail" in argv
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    grammars, modules, files = read_files(root)
    holders = {}  # production text -> files writing it
    layouts = {}  # (production text, its action lines) -> files writing it so
    for path, items in files.items():
        for it in items:
            if it.production:
                holders.setdefault(it.text, []).append((path, it.production))
                layouts.setdefault((it.text, it.layout), []).append(path)

    def short(path):
        return os.path.relpath(path, root)

    total_own = total_copied = 0
    width = max(len(short(p)) for p in grammars + modules)
    print("%-*s %5s %6s %6s  %s" % (width, "grammar", "own", "import", "copies",
                                   "copied productions (files holding the text)"))
    for path in grammars + modules:
        items = files[path]
        own = [it for it in items if it.production]
        imported = sum(imported_names(it) for it in items if it.words[:1] == ["import"])
        copied = [it for it in own if len(holders[it.text]) > 1]
        total_own += len(own)
        total_copied += len(copied)
        names = ", ".join("%s(%d%s)" % (it.production, len(holders[it.text]),
                                         "~" if len(layouts[(it.text, it.layout)]) == 1 else "")
                          for it in copied)
        print("%-*s %5d %6d %6d  %s" % (width, short(path), len(own), imported, len(copied), names))
    print("%-*s %5d %6s %6d" % (width, "total", total_own, "", total_copied))
    if detail:
        print()
        for text, held in sorted(holders.items(), key=lambda kv: (kv[1][0][1], kv[0])):
            if len(held) > 1:
                print("%s: %s" % (held[0][1], " ".join(short(p) for p, _ in held)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
