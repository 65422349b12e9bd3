#include "GrammarFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vx::grammarc {

namespace {

enum class Tok { End, Ident, Symbol, String, Punct, Action, Attr, Empty };

struct Token {
  Tok Kind = Tok::End;
  std::string Text;
  int Line = 1, Column = 1;
};

class Reader {
public:
  Reader(std::string path, std::string text) : FPath(std::move(path)), FText(std::move(text)) { Advance(); }

  const Token& Peek() const { return FTok; }
  Token Next()
  {
    Token t = FTok;
    Advance();
    return t;
  }
  bool IsPunct(const char* p) const { return FTok.Kind == Tok::Punct && FTok.Text == p; }
  bool IsIdent(const char* w) const { return FTok.Kind == Tok::Ident && FTok.Text == w; }
  void Expect(const char* p)
  {
    if (!IsPunct(p))
      Fail(FTok, std::string("expected '") + p + "'" + Found());
    Advance();
  }
  std::string ExpectIdent()
  {
    if (FTok.Kind != Tok::Ident)
      Fail(FTok, "expected a name" + Found());
    return Next().Text;
  }
  std::string ExpectString()
  {
    if (FTok.Kind != Tok::String)
      Fail(FTok, "expected a quoted file name" + Found());
    return Next().Text;
  }
  // The raw text of a balanced ( ... ) group whose "(" is the current token.
  std::string RawParens()
  {
    if (!IsPunct("("))
      Fail(FTok, "expected '('" + Found());
    // The scanner has read "(" only: the raw text starts after it.
    std::size_t i = FTokEnd;
    int depth = 1;
    const std::size_t start = i;
    char quote = 0;
    for (; i < FText.size(); ++i) {
      const char c = FText[i];
      if (quote) {
        if (c == '\\')
          ++i;
        else if (c == quote)
          quote = 0;
        continue;
      }
      if (c == '"' || c == '\'')
        quote = c;
      else if (c == '(')
        ++depth;
      else if (c == ')' && --depth == 0)
        break;
    }
    if (depth != 0)
      Fail(FTok, "unbalanced parentheses");
    std::string raw = FText.substr(start, i - start);
    for (std::size_t j = FTokEnd; j <= i; ++j)
      if (FText[j] == '\n') {
        ++FLine;
        FLineStart = j + 1;
      }
    FPos = i + 1;
    Advance();
    return Trim(raw);
  }
  [[noreturn]] void Fail(const Token& t, const std::string& m) const
  {
    throw GrammarError(FPath, t.Line, t.Column, m);
  }
  std::string Found() const
  {
    return FTok.Kind == Tok::End ? ", found the end of the file" : ", found '" + FTok.Text + "'";
  }
  static std::string Trim(const std::string& s)
  {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
      return std::string();
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
  }

private:
  void Advance()
  {
    SkipBlanks();
    FTok = Token();
    FTok.Line = FLine;
    FTok.Column = int(FPos - FLineStart) + 1;
    if (FPos >= FText.size()) {
      FTok.Kind = Tok::End;
      FTokEnd = FPos;
      return;
    }
    const char c = FText[FPos];
    auto isIdent = [](char ch, bool first) {
      return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' ||
             (!first && ch >= '0' && ch <= '9');
    };
    if (isIdent(c, true)) {
      std::size_t e = FPos;
      while (e < FText.size() && isIdent(FText[e], false))
        ++e;
      FTok.Kind = Tok::Ident;
      FTok.Text = FText.substr(FPos, e - FPos);
      Take(e);
      if (FTok.Text == "EMPTY")
        FTok.Kind = Tok::Empty;
      return;
    }
    if (FText.compare(FPos, 2, "\xCE\xB5") == 0) { // epsilon in UTF-8
      FTok.Kind = Tok::Empty;
      FTok.Text = "ε";
      Take(FPos + 2);
      return;
    }
    if (c == '\'' || c == '"') {
      const std::size_t e = FText.find(c, FPos + 1);
      if (e == std::string::npos || FText.find('\n', FPos) < e)
        Fail(FTok, "unterminated quoted text");
      FTok.Kind = c == '\'' ? Tok::Symbol : Tok::String;
      FTok.Text = FText.substr(FPos + 1, e - FPos - 1);
      if (FTok.Text.empty())
        Fail(FTok, "empty quoted text");
      Take(e + 1);
      return;
    }
    if (FText.compare(FPos, 2, "(.") == 0) {
      const std::size_t e = FText.find(".)", FPos + 2);
      if (e == std::string::npos)
        Fail(FTok, "unterminated action: '(.' without '.)'");
      FTok.Kind = Tok::Action;
      FTok.Text = Trim(FText.substr(FPos + 2, e - FPos - 2));
      // The line of the code's first character, for #line in the generated code.
      for (std::size_t j = FPos + 2;
           j < e && (FText[j] == ' ' || FText[j] == '\t' || FText[j] == '\r' || FText[j] == '\n'); ++j)
        FTok.Line += FText[j] == '\n';
      Take(e + 2);
      return;
    }
    if (c == '<') {
      int depth = 0;
      std::size_t e = FPos;
      for (; e < FText.size(); ++e) {
        if (FText[e] == '<')
          ++depth;
        else if (FText[e] == '>' && FText[e - 1] != '-' && --depth == 0)
          break;
      }
      if (e >= FText.size())
        Fail(FTok, "unterminated attributes: '<' without '>'");
      FTok.Kind = Tok::Attr;
      FTok.Text = Trim(FText.substr(FPos + 1, e - FPos - 1));
      Take(e + 1);
      return;
    }
    if (std::string("=|()[]{};,:").find(c) != std::string::npos) {
      FTok.Kind = Tok::Punct;
      FTok.Text = std::string(1, c);
      Take(FPos + 1);
      return;
    }
    Fail(FTok, std::string("unexpected character '") + c + "'");
  }
  // Moves past the current token, counting the lines inside it.
  void Take(std::size_t end)
  {
    for (std::size_t j = FPos; j < end; ++j)
      if (FText[j] == '\n') {
        ++FLine;
        FLineStart = j + 1;
      }
    FPos = end;
    FTokEnd = end;
  }
  void SkipBlanks()
  {
    for (;;) {
      while (FPos < FText.size() &&
             (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == '\r' || FText[FPos] == '\n')) {
        if (FText[FPos] == '\n') {
          ++FLine;
          FLineStart = FPos + 1;
        }
        ++FPos;
      }
      if (FText.compare(FPos, 2, "//") == 0) {
        while (FPos < FText.size() && FText[FPos] != '\n')
          ++FPos;
        continue;
      }
      if (FText.compare(FPos, 2, "/*") == 0) {
        const std::size_t e = FText.find("*/", FPos + 2);
        const std::size_t end = e == std::string::npos ? FText.size() : e + 2;
        Take(end);
        continue;
      }
      return;
    }
  }

  std::string FPath;
  std::string FText;
  std::size_t FPos = 0, FLineStart = 0, FTokEnd = 0;
  int FLine = 1;
  Token FTok;
};

class Parser {
public:
  Parser(Reader& r, int file) : R(r), FFile(file) {}

  // alternatives := sequence { "|" sequence }
  std::vector<Node> Alternatives()
  {
    std::vector<Node> branches;
    branches.push_back(Sequence());
    while (R.IsPunct("|")) {
      R.Next();
      branches.push_back(Sequence());
    }
    return branches;
  }

  Node Sequence()
  {
    Node seq;
    seq.Kind = NodeKind::Sequence;
    seq.Line = R.Peek().Line;
    seq.Column = R.Peek().Column;
    bool empty = false;
    for (;;) {
      const Token& t = R.Peek();
      if (t.Kind == Tok::End || R.IsPunct("|") || R.IsPunct(")") || R.IsPunct("]") || R.IsPunct("}") ||
          R.IsPunct(";"))
        break;
      if (t.Kind == Tok::Empty) {
        R.Next();
        empty = true;
        continue;
      }
      if (t.Kind == Tok::Ident && IsPredicate(t.Text)) {
        if (HasSymbols(seq))
          R.Fail(t, "a predicate must stand first in its branch, option or repetition");
        seq.Predicates.push_back(PredicateItem());
        continue;
      }
      seq.Items.push_back(Item());
    }
    if (empty && HasSymbols(seq))
      R.Fail(R.Peek(), "an empty branch holds nothing but actions and predicates");
    return seq;
  }

private:
  static bool IsPredicate(const std::string& w)
  {
    return w == "IF" || w == "LANOT" || w == "LA2NOT" || w == "LANOTIN";
  }
  static bool HasSymbols(const Node& seq)
  {
    for (const Node& n : seq.Items)
      if (n.Kind != NodeKind::Action)
        return true;
    return false;
  }

  Predicate PredicateItem()
  {
    const Token w = R.Next();
    Predicate p;
    p.Line = w.Line;
    if (w.Text == "IF" || w.Text == "LANOTIN") {
      p.Kind = w.Text == "IF" ? Predicate::TKind::Gate : Predicate::TKind::LANotIn;
      p.Text = R.RawParens();
      if (p.Text.empty())
        R.Fail(w, w.Text + " needs an expression");
      return p;
    }
    p.Kind = w.Text == "LANOT" ? Predicate::TKind::LANot : Predicate::TKind::LA2Not;
    R.Expect("(");
    // The kinds are written as terminals; they are resolved with the symbols.
    for (;;) {
      const Token t = R.Next();
      if (t.Kind == Tok::Symbol)
        p.Text += (p.Text.empty() ? "" : " ") + std::string("'") + t.Text + "'";
      else if (t.Kind == Tok::Ident)
        p.Text += (p.Text.empty() ? "" : " ") + t.Text;
      else
        R.Fail(t, "expected a terminal in " + w.Text);
      if (R.IsPunct(")"))
        break;
      R.Expect(",");
    }
    R.Expect(")");
    return p;
  }

  Node Group(NodeKind kind, const char* close)
  {
    const Token open = R.Next();
    std::vector<Node> branches = Alternatives();
    R.Expect(close);
    Node n;
    n.Line = open.Line;
    n.Column = open.Column;
    if (kind == NodeKind::Alternatives && branches.size() == 1) {
      // A bracket around a single sequence only groups.
      if (!branches[0].Predicates.empty())
        R.Fail(open, "a predicate needs an option, a repetition or a branch of alternatives");
      branches[0].Line = open.Line;
      branches[0].Column = open.Column;
      return branches[0];
    }
    n.Kind = kind;
    if (kind == NodeKind::Alternatives) {
      n.Items = std::move(branches);
      return n;
    }
    Node body;
    body.Kind = NodeKind::Sequence;
    body.Line = open.Line;
    body.Column = open.Column;
    if (branches.size() == 1) {
      n.Predicates = std::move(branches[0].Predicates);
      branches[0].Predicates.clear();
      body = std::move(branches[0]);
    } else {
      Node alt;
      alt.Kind = NodeKind::Alternatives;
      alt.Line = open.Line;
      alt.Column = open.Column + 1;
      alt.Items = std::move(branches);
      body.Items.push_back(std::move(alt));
    }
    n.Items.push_back(std::move(body));
    return n;
  }

  Node Item()
  {
    const Token& t = R.Peek();
    if (R.IsPunct("["))
      return Group(NodeKind::Option, "]");
    if (R.IsPunct("{"))
      return Group(NodeKind::Repetition, "}");
    if (R.IsPunct("("))
      return Group(NodeKind::Alternatives, ")");
    Node n;
    n.Line = t.Line;
    n.Column = t.Column;
    n.File = FFile;
    if (t.Kind == Tok::Action) {
      n.Kind = NodeKind::Action;
      n.Code = R.Next().Text;
      return n;
    }
    if (t.Kind == Tok::Symbol) {
      n.Kind = NodeKind::Terminal;
      n.Name = "'" + R.Next().Text + "'";
      return n;
    }
    if (t.Kind == Tok::Ident) {
      n.Kind = NodeKind::Production; // or a terminal: resolved later
      n.Name = R.Next().Text;
      if (R.Peek().Kind == Tok::Attr)
        n.Args = R.Next().Text;
      return n;
    }
    R.Fail(t, "expected a symbol" + R.Found());
  }

  Reader& R;
  int FFile;
};

std::string ReadFile(const std::string& path, const std::string& from, int line)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw GrammarError(from.empty() ? path : from, line, 1, "cannot read " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Resolve(const std::string& base, const std::string& rel)
{
  if (!rel.empty() && rel[0] == '/')
    return rel;
  const std::size_t slash = base.rfind('/');
  return slash == std::string::npos ? rel : base.substr(0, slash + 1) + rel;
}

int FindProduction(const GrammarFile& g, const std::string& name)
{
  for (std::size_t i = 0; i < g.Productions.size(); ++i)
    if (g.Productions[i].Name == name)
      return int(i);
  return -1;
}

// The branches (group, index) whose own sequence holds the symbol written name.
void FindBranches(Node& n, const std::string& name, std::vector<std::pair<Node*, std::size_t>>& hits)
{
  if (n.Kind == NodeKind::Alternatives)
    for (std::size_t i = 0; i < n.Items.size(); ++i)
      for (const Node& item : n.Items[i].Items)
        if ((item.Kind == NodeKind::Terminal || item.Kind == NodeKind::Production) && item.Name == name) {
          hits.emplace_back(&n, i);
          break;
        }
  for (Node& c : n.Items)
    FindBranches(c, name, hits);
}

// A symbol as the grammar writes it: a name, or a spelling in single quotes.
std::string SymbolName(Reader& r)
{
  const Token t = r.Next();
  if (t.Kind == Tok::Symbol)
    return "'" + t.Text + "'";
  if (t.Kind != Tok::Ident)
    r.Fail(t, "expected a symbol");
  return t.Text;
}

// The one branch of a production that names its anchor; fails unless exactly one does.
std::pair<Node*, std::size_t> Branch(Reader& r, const Token& at, Production& p, const std::string& anchor)
{
  std::vector<std::pair<Node*, std::size_t>> hits;
  FindBranches(p.Body, anchor, hits);
  if (hits.empty())
    r.Fail(at, "no branch of " + p.Name + " holds " + anchor);
  if (hits.size() > 1)
    r.Fail(at, anchor + " stands in " + std::to_string(hits.size()) + " branches of " + p.Name +
                   "; name a symbol of one branch only");
  return hits.front();
}

std::string Upper(std::string s)
{
  for (char& c : s)
    if (c >= 'a' && c <= 'z')
      c = char(c - 32);
  return s;
}

// FUNCTIONS stands for the group of the built-in functions' keywords.
void ExpandFunctions(Node& n, const GrammarFile& g)
{
  for (Node& c : n.Items)
    ExpandFunctions(c, g);
  if (n.Kind != NodeKind::Production || n.Name != "FUNCTIONS")
    return;
  if (g.Functions.empty())
    throw GrammarError(g.Files[std::size_t(n.File)], n.Line, n.Column, "FUNCTIONS without a functions list");
  Node group;
  group.Kind = NodeKind::Alternatives;
  group.Line = n.Line;
  group.Column = n.Column;
  group.File = n.File;
  for (const GrammarFile::Function& f : g.Functions) {
    Node keyword = n;
    keyword.Name = Upper(f.Spelling);
    Node branch;
    branch.Kind = NodeKind::Sequence;
    branch.Line = n.Line;
    branch.Column = n.Column;
    branch.Items.push_back(std::move(keyword));
    group.Items.push_back(std::move(branch));
  }
  n = std::move(group);
}

// Text with its blank runs as one blank and none at the ends: layout is no difference.
std::string Squeezed(const std::string& s)
{
  std::string r;
  bool blank = false;
  for (const char c : s) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !r.empty();
      continue;
    }
    if (blank)
      r += ' ';
    blank = false;
    r += c;
  }
  return r;
}

bool SameNode(const Node& a, const Node& b)
{
  if (a.Kind != b.Kind || a.Name != b.Name || Squeezed(a.Args) != Squeezed(b.Args) ||
      Squeezed(a.Code) != Squeezed(b.Code) || a.Items.size() != b.Items.size() ||
      a.Predicates.size() != b.Predicates.size())
    return false;
  for (std::size_t i = 0; i < a.Predicates.size(); ++i)
    if (a.Predicates[i].Kind != b.Predicates[i].Kind ||
        Squeezed(a.Predicates[i].Text) != Squeezed(b.Predicates[i].Text))
      return false;
  for (std::size_t i = 0; i < a.Items.size(); ++i)
    if (!SameNode(a.Items[i], b.Items[i]))
      return false;
  return true;
}

// The same rule, attributes, locals and actions, whatever the layout and comments.
bool SameProduction(const Production& a, const Production& b)
{
  return a.Name == b.Name && Squeezed(a.Attributes) == Squeezed(b.Attributes) &&
         Squeezed(a.Locals) == Squeezed(b.Locals) && a.MemoMark == b.MemoMark && SameNode(a.Body, b.Body);
}

const Production* StageProduction(const GrammarFile::Stage& stage, const std::string& name)
{
  for (const Production& p : stage.Productions)
    if (p.Name == name)
      return &p;
  return nullptr;
}

std::string FileName(const std::string& path)
{
  return std::filesystem::path(path).filename().string();
}

std::string Canonical(const std::string& path)
{
  std::error_code ec;
  const std::filesystem::path c = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : c.string();
}

// add a, b after|before anchor;  moves productions this grammar adds next to a production,
// so that the constructs keep the numbers the grammar's order gives them.
struct Placement {
  std::vector<Token> Names;
  bool After = true;
  Token Anchor;
};

struct Loader {
  std::vector<std::string> Files;
  std::vector<std::string> Chain; // the grammars being read, outermost first

  GrammarFile Load(const std::string& path, const std::string& from, int fromLine, int fromColumn);
};

// Applies the placements in the order written; names are productions the file added
// (defined without replace), each placed once.
void Place(Reader& r, GrammarFile& g, const std::vector<Placement>& placements,
           const std::vector<std::string>& added)
{
  std::vector<std::string> placed;
  for (const Placement& pl : placements) {
    std::vector<Production> moved;
    for (const Token& n : pl.Names) {
      const auto has = [&](const std::vector<std::string>& v) {
        return std::find(v.begin(), v.end(), n.Text) != v.end();
      };
      if (has(placed))
        r.Fail(n, "add: " + n.Text + " is placed twice");
      const int i = FindProduction(g, n.Text);
      if (!has(added) || i < 0) // not defined here, or defined and dropped again
        r.Fail(n, i >= 0 ? "add: " + n.Text + " is not a production this grammar adds; a replaced or " +
                               "inherited production keeps its place"
                         : "add: no production " + n.Text + " is defined in this grammar");
      if (n.Text == pl.Anchor.Text)
        r.Fail(n, "add: " + n.Text + " cannot be placed next to itself");
      placed.push_back(n.Text);
      moved.push_back(std::move(g.Productions[std::size_t(i)]));
      g.Productions.erase(g.Productions.begin() + i);
    }
    const int anchor = FindProduction(g, pl.Anchor.Text);
    if (anchor < 0) {
      bool dropped = false;
      for (const GrammarFile::Dropped& d : g.DroppedProductions)
        dropped |= d.Name == pl.Anchor.Text;
      r.Fail(pl.Anchor, "add: no production " + pl.Anchor.Text + " to place " + pl.Names.front().Text +
                            (pl.After ? " after" : " before") + (dropped ? " (it is dropped)" : ""));
    }
    g.Productions.insert(g.Productions.begin() + anchor + (pl.After ? 1 : 0),
                         std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
  }
}

GrammarFile Loader::Load(const std::string& path, const std::string& from, int fromLine, int fromColumn)
{
  const std::string canonical = Canonical(path);
  for (std::size_t i = 0; i < Chain.size(); ++i)
    if (Chain[i] == canonical) {
      std::string cycle;
      for (std::size_t j = i; j < Chain.size(); ++j)
        cycle += Chain[j] + " -> ";
      throw GrammarError(from, fromLine, fromColumn,
                         "grammars extend each other in a cycle: " + cycle + canonical);
    }
  Chain.push_back(canonical);
  const int file = int(Files.size());
  Files.push_back(std::filesystem::absolute(path).lexically_normal().string());
  Reader r(path, ReadFile(path, from, fromLine));
  Parser p(r, file);
  GrammarFile g;
  g.Path = path;
  std::vector<std::string> own;   // productions defined in this file
  std::vector<std::string> added; // the ones of them that are new, not replacing
  std::vector<Placement> placements;
  bool extended = false, ownTokens = false;
  auto production = [&](const Token& at, const std::string& name) -> Production& {
    const int i = FindProduction(g, name);
    if (i < 0)
      r.Fail(at, "no production " + name);
    return g.Productions[std::size_t(i)];
  };
  while (r.Peek().Kind != Tok::End) {
    const Token t = r.Peek();
    if (t.Kind != Tok::Ident)
      r.Fail(t, "expected a declaration or a production" + r.Found());
    const std::string& w = t.Text;
    if (w == "grammar" || w == "namespace" || w == "start") {
      r.Next();
      const std::string v = r.ExpectIdent();
      (w == "grammar" ? g.Name : w == "namespace" ? g.Namespace : g.Start) = v;
      r.Expect(";");
    } else if (w == "tokens" || w == "include") {
      r.Next();
      const std::string v = r.ExpectString();
      if (w == "tokens") {
        // A table of its own stands as given: nothing inherited is added to it.
        g.TokensPath = Resolve(path, v);
        g.AddedTokens.clear();
        ownTokens = true;
      } else {
        g.Includes.push_back(v);
      }
      r.Expect(";");
    } else if (w == "token") {
      // token CONSTANT CLASS ["SPELLING"] [FLAGS] ;
      r.Next();
      TokenEntry e;
      e.Line = t.Line;
      e.Constant = r.ExpectIdent();
      e.Class = r.ExpectIdent();
      if (r.Peek().Kind == Tok::String)
        e.Spelling = r.Next().Text;
      while (r.Peek().Kind == Tok::Ident) {
        const Token f = r.Next();
        if (!ReadTokenFlag(e, f.Text))
          r.Fail(f, "unknown flag " + f.Text);
      }
      r.Expect(";");
      if (e.Class != "keyword" && e.Class != "symbol" && e.Class != "word" && e.Class != "class")
        r.Fail(t, "a grammar adds keywords, symbols, words or classes, not " + e.Class);
      if (e.Spelling.empty())
        r.Fail(t, "a " + e.Class + " needs its spelling");
      e.Kind = file; // the file, until the table numbers it
      g.AddedTokens.push_back(e);
    } else if (w == "functions") {
      // functions Spelling [reported], ... ;
      r.Next();
      for (;;) {
        const Token n = r.Peek();
        GrammarFile::Function f;
        f.Spelling = r.ExpectIdent();
        f.Line = n.Line;
        f.File = file;
        if (r.IsIdent("reported")) {
          r.Next();
          f.Reported = true;
        }
        for (const GrammarFile::Function& o : g.Functions)
          if (Upper(o.Spelling) == Upper(f.Spelling))
            r.Fail(n, "function " + f.Spelling + " is listed twice");
        g.Functions.push_back(f);
        if (!r.IsPunct(","))
          break;
        r.Next();
      }
      r.Expect(";");
    } else if (w == "extends") {
      r.Next();
      if (extended || !g.Productions.empty())
        r.Fail(t, "extends must come once, before any production");
      const Token baseTok = r.Peek();
      const std::string base = Resolve(path, r.ExpectString());
      r.Expect(";");
      GrammarFile b = Load(base, path, baseTok.Line, baseTok.Column);
      g.Bases.push_back({b.Path, b.Productions});
      g.Bases.insert(g.Bases.end(), b.Bases.begin(), b.Bases.end());
      g.Productions = std::move(b.Productions);
      g.Entries = std::move(b.Entries);
      if (g.Start.empty())
        g.Start = b.Start;
      if (g.Namespace.empty())
        g.Namespace = b.Namespace;
      g.Functions.insert(g.Functions.begin(), b.Functions.begin(), b.Functions.end());
      if (!ownTokens) {
        g.TokensPath = b.TokensPath;
        g.AddedTokens.insert(g.AddedTokens.begin(), b.AddedTokens.begin(), b.AddedTokens.end());
      }
      g.Includes.insert(g.Includes.begin(), b.Includes.begin(), b.Includes.end());
      g.DroppedProductions = std::move(b.DroppedProductions);
      extended = true;
    } else if (w == "drop") {
      // drop a, b;  or  drop SYMBOL in production;  (the branch that holds SYMBOL)
      // or  drop functions F, G;  (built-in functions of the inherited list)
      r.Next();
      if (r.IsIdent("functions")) {
        r.Next();
        for (;;) {
          const Token n = r.Peek();
          const std::string name = r.ExpectIdent();
          const auto f =
              std::find_if(g.Functions.begin(), g.Functions.end(),
                           [&](const GrammarFile::Function& o) { return Upper(o.Spelling) == Upper(name); });
          if (f == g.Functions.end())
            r.Fail(n, "drop functions: " + name + " is not in the functions list");
          g.Functions.erase(f);
          if (!r.IsPunct(","))
            break;
          r.Next();
        }
        r.Expect(";");
        continue;
      }
      for (;;) {
        const Token n = r.Peek();
        const std::string name = SymbolName(r);
        if (r.IsIdent("in")) {
          r.Next();
          const Token pt = r.Peek();
          Production& prod = production(pt, r.ExpectIdent());
          auto [group, index] = Branch(r, n, prod, name);
          if (group->Items.size() < 2)
            r.Fail(n, "the branch holding " + name + " is the last of its group");
          group->Items.erase(group->Items.begin() + std::ptrdiff_t(index));
          prod.EditedIn = file;
        } else {
          const int i = FindProduction(g, name);
          if (i < 0)
            r.Fail(n, "drop: no production " + name + " to drop");
          g.Productions.erase(g.Productions.begin() + i);
          g.DroppedProductions.push_back({name, file});
        }
        if (!r.IsPunct(","))
          break;
        r.Next();
      }
      r.Expect(";");
    } else if (w == "extend") {
      // extend production [after | before SYMBOL] = branches ;  adds branches to the group of
      // alternatives that holds SYMBOL's branch (at the end of the top group without one)
      r.Next();
      const Token pt = r.Peek();
      Production& prod = production(pt, r.ExpectIdent());
      Node* group = nullptr;
      std::size_t at = 0;
      if (r.IsIdent("after") || r.IsIdent("before")) {
        const bool after = r.Next().Text == "after";
        const Token a = r.Peek();
        auto [grp, index] = Branch(r, a, prod, SymbolName(r));
        group = grp;
        at = after ? index + 1 : index;
      }
      r.Expect("=");
      std::vector<Node> branches = p.Alternatives();
      r.Expect(";");
      if (!group) {
        Node& body = prod.Body;
        if (body.Items.size() != 1 || body.Items[0].Kind != NodeKind::Alternatives) {
          Node alt;
          alt.Kind = NodeKind::Alternatives;
          alt.Line = body.Line;
          alt.Items.push_back(std::move(body));
          body = Node();
          body.Line = alt.Line;
          body.Items.push_back(std::move(alt));
        }
        group = &body.Items[0];
        at = group->Items.size();
      }
      group->Items.insert(group->Items.begin() + std::ptrdiff_t(at),
                          std::make_move_iterator(branches.begin()), std::make_move_iterator(branches.end()));
      prod.EditedIn = file;
    } else if (w == "add") {
      // add a, b after|before anchor ;  (applied once the whole file is read)
      r.Next();
      Placement pl;
      for (;;) {
        if (r.Peek().Kind != Tok::Ident)
          r.Fail(r.Peek(), "expected a name" + r.Found());
        pl.Names.push_back(r.Next());
        if (!r.IsPunct(","))
          break;
        r.Next();
      }
      if (!r.IsIdent("after") && !r.IsIdent("before"))
        r.Fail(r.Peek(), "add: expected after or before" + r.Found());
      pl.After = r.Next().Text == "after";
      if (r.Peek().Kind != Tok::Ident)
        r.Fail(r.Peek(), "expected a name" + r.Found());
      pl.Anchor = r.Next();
      r.Expect(";");
      placements.push_back(std::move(pl));
    } else if (w == "restore") {
      // restore a, b from "base.grm";  takes productions back as a grammar of the chain
      // had them, in the place they hold now
      r.Next();
      std::vector<Token> names;
      for (;;) {
        if (r.Peek().Kind != Tok::Ident)
          r.Fail(r.Peek(), "expected a name" + r.Found());
        names.push_back(r.Next());
        if (!r.IsPunct(","))
          break;
        r.Next();
      }
      if (!r.IsIdent("from"))
        r.Fail(r.Peek(), "restore: expected from" + r.Found());
      r.Next();
      const Token fromTok = r.Peek();
      const std::string from = Canonical(Resolve(path, r.ExpectString()));
      r.Expect(";");
      const GrammarFile::Stage* stage = nullptr;
      for (const GrammarFile::Stage& s : g.Bases)
        if (Canonical(s.Path) == from)
          stage = &s;
      if (!stage)
        r.Fail(fromTok, "restore: " + FileName(from) + " is not a base of this grammar");
      for (const Token& n : names) {
        const Production* old = StageProduction(*stage, n.Text);
        if (!old)
          r.Fail(n, "restore: " + FileName(stage->Path) + " has no production " + n.Text);
        Production& current = production(n, n.Text);
        if (SameProduction(current, *old))
          r.Fail(n, "restore: " + n.Text + " already stands as " + FileName(stage->Path) + " has it");
        current = *old;
        current.RestoredIn = file;
        own.push_back(n.Text);
      }
    } else if (w == "entry") {
      r.Next();
      Entry e;
      e.Line = t.Line;
      e.Name = r.ExpectIdent();
      r.Expect("=");
      e.Production = r.ExpectIdent();
      if (r.Peek().Kind == Tok::Attr)
        e.Args = r.Next().Text;
      if (r.IsPunct(":")) {
        r.Next();
        while (!r.IsPunct(";") && r.Peek().Kind != Tok::End)
          e.ResultType += (e.ResultType.empty() ? "" : " ") + r.Next().Text;
      }
      r.Expect(";");
      static const char* names[] = {"Select",     "SubDader",          "ObjectName", "Expression",
                                    "SelectItem", "LogicalExpression", "FromSource", "Identifier"};
      bool known = false;
      for (const char* n : names)
        known |= e.Name == n;
      if (!known)
        r.Fail(t, "unknown entry " + e.Name);
      bool replaced = false;
      for (Entry& old : g.Entries)
        if (old.Name == e.Name) {
          old = e;
          replaced = true;
        }
      if (!replaced)
        g.Entries.push_back(e);
    } else {
      // [replace] name [<attributes>] [memo | nomemo] [(. locals .)] = alternatives ;
      bool replace = false;
      if (w == "replace") {
        r.Next();
        replace = true;
      }
      Production prod;
      prod.Line = r.Peek().Line;
      prod.File = file;
      const Token nameTok = r.Peek();
      prod.Name = r.ExpectIdent();
      if (r.Peek().Kind == Tok::Attr)
        prod.Attributes = r.Next().Text;
      if (r.IsIdent("memo") || r.IsIdent("nomemo"))
        prod.MemoMark = r.Next().Text == "memo" ? Production::TMemo::On : Production::TMemo::Off;
      if (r.Peek().Kind == Tok::Action) {
        prod.LocalsLine = r.Peek().Line;
        prod.Locals = r.Next().Text;
      }
      r.Expect("=");
      std::vector<Node> branches = p.Alternatives();
      r.Expect(";");
      Node body;
      body.Kind = NodeKind::Sequence;
      body.Line = prod.Line;
      if (branches.size() == 1) {
        if (!branches[0].Predicates.empty())
          r.Fail(nameTok, "a predicate needs an option, a repetition or a branch of alternatives");
        body = std::move(branches[0]);
      } else {
        Node alt;
        alt.Kind = NodeKind::Alternatives;
        alt.Line = branches[0].Line;
        alt.Column = branches[0].Column;
        alt.Items = std::move(branches);
        body.Items.push_back(std::move(alt));
      }
      prod.Body = std::move(body);
      for (const std::string& o : own)
        if (o == prod.Name)
          r.Fail(nameTok, "production " + prod.Name + " is defined twice");
      own.push_back(prod.Name);
      const int at = FindProduction(g, prod.Name);
      if (replace) {
        if (at < 0)
          r.Fail(nameTok, "replace: the base grammar has no production " + prod.Name);
        // A derived grammar states its differences only: a rule copied from a base is none.
        for (const GrammarFile::Stage& stage : g.Bases)
          if (const Production* old = StageProduction(stage, prod.Name); old && SameProduction(*old, prod))
            r.Fail(nameTok, "replace: " + prod.Name + " is written word for word as " + FileName(stage.Path) +
                                " has it; " +
                                (&stage == &g.Bases.front() ? std::string("leave it out")
                                                            : "write restore " + prod.Name + " from \"" +
                                                                  FileName(stage.Path) + "\""));
        prod.Replaces = true;
        g.Productions[std::size_t(at)] = std::move(prod);
      } else {
        if (at >= 0)
          r.Fail(nameTok, "production " + prod.Name + " is already defined" +
                              (extended ? " in the base grammar; write replace" : ""));
        added.push_back(prod.Name);
        g.Productions.push_back(std::move(prod));
      }
    }
  }
  Place(r, g, placements, added);
  Chain.pop_back();
  if (g.Name.empty())
    throw GrammarError(path, 1, 1, "missing 'grammar NAME;'");
  if (g.TokensPath.empty())
    throw GrammarError(path, 1, 1, "missing 'tokens \"FILE\";'");
  if (g.Productions.empty())
    throw GrammarError(path, 1, 1, "the grammar has no productions");
  if (g.Start.empty())
    g.Start = g.Productions.front().Name;
  return g;
}

} // namespace

GrammarFile GrammarFile::Load(const std::string& path)
{
  Loader loader;
  GrammarFile g = loader.Load(path, std::string(), 0, 0);
  g.Files = std::move(loader.Files);
  g.Files.push_back(g.TokensPath);
  for (Production& p : g.Productions)
    ExpandFunctions(p.Body, g);
  return g;
}

} // namespace vx::grammarc

namespace vx::grammarc {

std::string GrammarFile::Origins() const
{
  // Files: this grammar, its bases outward, the token table last.
  if (Files.size() < 3)
    return std::string();
  const int grammars = int(Files.size()) - 1;
  const std::filesystem::path dir = std::filesystem::path(Files.front()).parent_path();
  std::ostringstream o;
  o << "\nProductions by origin (inherited from a base, replaced, added, dropped):\n";
  // Paths relative to this grammar's folder while that stays short (a sibling dialect's
  // folder), else absolute.
  auto shown = [&](int file) {
    const std::filesystem::path p(Files[std::size_t(file)]);
    const std::string rel = p.lexically_relative(dir).string();
    return rel.empty() || rel.rfind("../../../", 0) == 0 ? p.string() : rel;
  };
  auto line = [&](int file, const char* what, const std::vector<std::string>& names) {
    if (names.empty())
      return;
    o << "  " << shown(file) << ": " << names.size() << ' ' << what << ':';
    for (const std::string& n : names)
      o << ' ' << n;
    o << '\n';
  };
  // The deepest base first, as the productions came down the chain.
  for (int f = grammars - 1; f >= 0; --f) {
    std::vector<std::string> defined, replaced, edited, dropped, restored;
    for (const Production& p : Productions) {
      if (p.File == f)
        (p.Replaces ? replaced : defined).push_back(p.Name);
      if (p.RestoredIn == f)
        restored.push_back(p.Name);
      if (p.EditedIn == f)
        edited.push_back(p.Name);
    }
    for (const Dropped& d : DroppedProductions)
      if (d.File == f)
        dropped.push_back(d.Name);
    line(f, f == 0 ? "added" : f == grammars - 1 ? "inherited" : "inherited, added there", defined);
    line(f, f == 0 ? "replaced" : "inherited, replaced there", replaced);
    line(f, f == 0 ? "with branches added or dropped" : "inherited, branches added or dropped there", edited);
    line(f, f == 0 ? "restored from a base" : "inherited, restored there from a base", restored);
    line(f, "dropped", dropped);
  }
  return o.str();
}

} // namespace vx::grammarc
