#include "GrammarFile.h"

#include "GrammarSyntax.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace vx::grammarc {

namespace {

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

struct Loader {
  std::vector<std::string> Files;
  std::vector<std::string> Chain; // the grammars being read, outermost first
  // A grammar module: a file of productions only, read once however many grammars import it.
  struct Module {
    std::vector<Production> Productions;
  };
  std::map<std::string, Module> Modules; // by canonical path
  std::vector<int> ModuleFiles;

  GrammarFile Load(const std::string& path, const std::string& from, int fromLine, int fromColumn);
  const Module& LoadModule(const std::string& path, const std::string& from, int fromLine);
};

// One grammar file being read into its grammar: a member per directive, called
// once the directive's first word is seen; anything else is a production.
class FileLoad {
public:
  FileLoad(Loader& loader, const std::string& path, int file, const std::string& from, int fromLine,
           bool module = false)
      : FLoader(loader), FPath(path), FFile(file), R(path, ReadFile(path, from, fromLine)), P(R, file),
        FModule(module)
  {
    G.Path = path;
  }

  // Reads every declaration and production, then places the productions added with add.
  GrammarFile Read();

private:
  using Directive = void (FileLoad::*)(const Token& at);
  // The directive a word starts, or null for a production.
  static Directive DirectiveOf(const std::string& word);

  void Setting(const Token& at);
  void Tokens(const Token& at);
  void Include(const Token& at);
  void AddedToken(const Token& at);
  void FunctionList(const Token& at);
  void Extends(const Token& at);
  void Drop(const Token& at);
  void DropFunctions();
  void DropSymbols();
  void Extend(const Token& at);
  void Add(const Token& at);
  void Restore(const Token& at);
  void EntryPoint(const Token& at);
  void Replace(const Token& at);
  void Import(const Token& at);
  void Rule(bool replace);
  // The production's replace, checked against every grammar of the chain, or its
  // definition as a new production.
  void Define(Production prod, const Token& nameTok, bool replace);

  // The production named so; fails at at when there is none.
  Production& Existing(const Token& at, const std::string& name);
  // name { "," name }
  std::vector<Token> Names();

  Loader& FLoader;
  std::string FPath;
  int FFile;
  Reader R;
  Parser P;
  GrammarFile G;
  std::vector<std::string> FOwn;      // productions defined in this file
  std::vector<std::string> FAdded;    // the ones of them that are new, not replacing
  std::vector<std::string> FImported; // the ones of them taken from a module
  std::vector<Placement> FPlacements;
  bool FModule;
  bool FExtended = false, FOwnTokens = false;
};

FileLoad::Directive FileLoad::DirectiveOf(const std::string& word)
{
  static const std::map<std::string, Directive, std::less<>> directives = {
      {"grammar", &FileLoad::Setting},
      {"namespace", &FileLoad::Setting},
      {"start", &FileLoad::Setting},
      {"tokens", &FileLoad::Tokens},
      {"include", &FileLoad::Include},
      {"token", &FileLoad::AddedToken},
      {"functions", &FileLoad::FunctionList},
      {"extends", &FileLoad::Extends},
      {"drop", &FileLoad::Drop},
      {"extend", &FileLoad::Extend},
      {"add", &FileLoad::Add},
      {"restore", &FileLoad::Restore},
      {"entry", &FileLoad::EntryPoint},
      {"replace", &FileLoad::Replace},
      {"import", &FileLoad::Import},
  };
  const auto it = directives.find(word);
  return it == directives.end() ? nullptr : it->second;
}

GrammarFile FileLoad::Read()
{
  while (R.Peek().Kind != Tok::End) {
    const Token t = R.Peek();
    if (t.Kind != Tok::Ident)
      R.Fail(t, "expected a declaration or a production" + R.Found());
    if (const Directive d = DirectiveOf(t.Text)) {
      if (FModule)
        R.Fail(t, "a grammar module holds productions only, not " + t.Text);
      (this->*d)(t);
    } else
      Rule(false);
  }
  Place(R, G, FPlacements, FAdded);
  return std::move(G);
}

Production& FileLoad::Existing(const Token& at, const std::string& name)
{
  const int i = FindProduction(G, name);
  if (i < 0)
    R.Fail(at, "no production " + name);
  return G.Productions[std::size_t(i)];
}

std::vector<Token> FileLoad::Names()
{
  std::vector<Token> names;
  for (;;) {
    if (R.Peek().Kind != Tok::Ident)
      R.Fail(R.Peek(), "expected a name" + R.Found());
    names.push_back(R.Next());
    if (!R.IsPunct(","))
      return names;
    R.Next();
  }
}

// grammar NAME;  namespace NAME;  start NAME;
void FileLoad::Setting(const Token& at)
{
  R.Next();
  const std::string v = R.ExpectIdent();
  (at.Text == "grammar" ? G.Name : at.Text == "namespace" ? G.Namespace : G.Start) = v;
  R.Expect(";");
}

// tokens "FILE";  A table of its own stands as given: nothing inherited is added to it.
void FileLoad::Tokens(const Token&)
{
  R.Next();
  const std::string v = R.ExpectString();
  G.TokensPath = Resolve(FPath, v);
  G.AddedTokens.clear();
  FOwnTokens = true;
  R.Expect(";");
}

// include "HEADER";
void FileLoad::Include(const Token&)
{
  R.Next();
  G.Includes.push_back(R.ExpectString());
  R.Expect(";");
}

// token CONSTANT CLASS ["SPELLING"] [FLAGS] ;
void FileLoad::AddedToken(const Token& at)
{
  R.Next();
  TokenEntry e;
  e.Line = at.Line;
  e.Constant = R.ExpectIdent();
  e.Class = R.ExpectIdent();
  if (R.Peek().Kind == Tok::String)
    e.Spelling = R.Next().Text;
  while (R.Peek().Kind == Tok::Ident) {
    const Token f = R.Next();
    if (!ReadTokenFlag(e, f.Text))
      R.Fail(f, "unknown flag " + f.Text);
  }
  R.Expect(";");
  if (e.Class != "keyword" && e.Class != "symbol" && e.Class != "word" && e.Class != "class")
    R.Fail(at, "a grammar adds keywords, symbols, words or classes, not " + e.Class);
  if (e.Spelling.empty())
    R.Fail(at, "a " + e.Class + " needs its spelling");
  e.Kind = FFile; // the file, until the table numbers it
  G.AddedTokens.push_back(e);
}

// functions Spelling [reported], ... ;
void FileLoad::FunctionList(const Token&)
{
  R.Next();
  for (;;) {
    const Token n = R.Peek();
    GrammarFile::Function f;
    f.Spelling = R.ExpectIdent();
    f.Line = n.Line;
    f.File = FFile;
    if (R.IsIdent("reported")) {
      R.Next();
      f.Reported = true;
    }
    for (const GrammarFile::Function& o : G.Functions)
      if (Upper(o.Spelling) == Upper(f.Spelling))
        R.Fail(n, "function " + f.Spelling + " is listed twice");
    G.Functions.push_back(f);
    if (!R.IsPunct(","))
      break;
    R.Next();
  }
  R.Expect(";");
}

// extends "base.grm";  takes everything of the base, before any production of this file.
void FileLoad::Extends(const Token& at)
{
  R.Next();
  if (FExtended || !G.Productions.empty())
    R.Fail(at, "extends must come once, before any production");
  const Token baseTok = R.Peek();
  const std::string base = Resolve(FPath, R.ExpectString());
  R.Expect(";");
  GrammarFile b = FLoader.Load(base, FPath, baseTok.Line, baseTok.Column);
  G.Bases.push_back({b.Path, b.Productions});
  G.Bases.insert(G.Bases.end(), b.Bases.begin(), b.Bases.end());
  G.Productions = std::move(b.Productions);
  G.Entries = std::move(b.Entries);
  if (G.Start.empty())
    G.Start = b.Start;
  if (G.Namespace.empty())
    G.Namespace = b.Namespace;
  G.Functions.insert(G.Functions.begin(), b.Functions.begin(), b.Functions.end());
  if (!FOwnTokens) {
    G.TokensPath = b.TokensPath;
    G.AddedTokens.insert(G.AddedTokens.begin(), b.AddedTokens.begin(), b.AddedTokens.end());
  }
  G.Includes.insert(G.Includes.begin(), b.Includes.begin(), b.Includes.end());
  G.DroppedProductions = std::move(b.DroppedProductions);
  FExtended = true;
}

// drop a, b;  or  drop SYMBOL in production;  (the branch that holds SYMBOL)
// or  drop functions F, G;  (built-in functions of the inherited list)
void FileLoad::Drop(const Token&)
{
  R.Next();
  if (R.IsIdent("functions"))
    DropFunctions();
  else
    DropSymbols();
  R.Expect(";");
}

void FileLoad::DropFunctions()
{
  R.Next();
  for (;;) {
    const Token n = R.Peek();
    const std::string name = R.ExpectIdent();
    const auto f = std::find_if(G.Functions.begin(), G.Functions.end(), [&](const GrammarFile::Function& o) {
      return Upper(o.Spelling) == Upper(name);
    });
    if (f == G.Functions.end())
      R.Fail(n, "drop functions: " + name + " is not in the functions list");
    G.Functions.erase(f);
    if (!R.IsPunct(","))
      break;
    R.Next();
  }
}

void FileLoad::DropSymbols()
{
  for (;;) {
    const Token n = R.Peek();
    const std::string name = SymbolName(R);
    if (R.IsIdent("in")) {
      R.Next();
      const Token pt = R.Peek();
      Production& prod = Existing(pt, R.ExpectIdent());
      auto [group, index] = Branch(R, n, prod, name);
      if (group->Items.size() < 2)
        R.Fail(n, "the branch holding " + name + " is the last of its group");
      group->Items.erase(group->Items.begin() + std::ptrdiff_t(index));
      prod.EditedIn = FFile;
    } else {
      const int i = FindProduction(G, name);
      if (i < 0)
        R.Fail(n, "drop: no production " + name + " to drop");
      G.Productions.erase(G.Productions.begin() + i);
      G.DroppedProductions.push_back({name, FFile});
    }
    if (!R.IsPunct(","))
      break;
    R.Next();
  }
}

// extend production [after | before SYMBOL] = branches ;  adds branches to the group of
// alternatives that holds SYMBOL's branch (at the end of the top group without one)
void FileLoad::Extend(const Token&)
{
  R.Next();
  const Token pt = R.Peek();
  Production& prod = Existing(pt, R.ExpectIdent());
  Node* group = nullptr;
  std::size_t at = 0;
  if (R.IsIdent("after") || R.IsIdent("before")) {
    const bool after = R.Next().Text == "after";
    const Token a = R.Peek();
    auto [grp, index] = Branch(R, a, prod, SymbolName(R));
    group = grp;
    at = after ? index + 1 : index;
  }
  R.Expect("=");
  std::vector<Node> branches = P.Alternatives();
  R.Expect(";");
  if (!group) {
    Node& body = prod.Body;
    if (body.Items.size() != 1 || body.Items[0].Kind != NodeKind::Alternatives) {
      Node alt;
      alt.Kind = NodeKind::Alternatives;
      alt.Line = body.Line;
      alt.File = body.File;
      alt.Items.push_back(std::move(body));
      body = Node();
      body.Line = alt.Line;
      body.File = alt.File;
      body.Items.push_back(std::move(alt));
    }
    group = &body.Items[0];
    at = group->Items.size();
  }
  group->Items.insert(group->Items.begin() + std::ptrdiff_t(at), std::make_move_iterator(branches.begin()),
                      std::make_move_iterator(branches.end()));
  prod.EditedIn = FFile;
}

// add a, b after|before anchor ;  (applied once the whole file is read)
void FileLoad::Add(const Token&)
{
  R.Next();
  Placement pl;
  pl.Names = Names();
  if (!R.IsIdent("after") && !R.IsIdent("before"))
    R.Fail(R.Peek(), "add: expected after or before" + R.Found());
  pl.After = R.Next().Text == "after";
  if (R.Peek().Kind != Tok::Ident)
    R.Fail(R.Peek(), "expected a name" + R.Found());
  pl.Anchor = R.Next();
  R.Expect(";");
  FPlacements.push_back(std::move(pl));
}

// restore a, b from "base.grm";  takes productions back as a grammar of the chain
// had them, in the place they hold now
void FileLoad::Restore(const Token&)
{
  R.Next();
  const std::vector<Token> names = Names();
  if (!R.IsIdent("from"))
    R.Fail(R.Peek(), "restore: expected from" + R.Found());
  R.Next();
  const Token fromTok = R.Peek();
  const std::string from = Canonical(Resolve(FPath, R.ExpectString()));
  R.Expect(";");
  const GrammarFile::Stage* stage = nullptr;
  for (const GrammarFile::Stage& s : G.Bases)
    if (Canonical(s.Path) == from)
      stage = &s;
  if (!stage)
    R.Fail(fromTok, "restore: " + FileName(from) + " is not a base of this grammar");
  for (const Token& n : names) {
    const Production* old = StageProduction(*stage, n.Text);
    if (!old)
      R.Fail(n, "restore: " + FileName(stage->Path) + " has no production " + n.Text);
    Production& current = Existing(n, n.Text);
    if (SameProduction(current, *old))
      R.Fail(n, "restore: " + n.Text + " already stands as " + FileName(stage->Path) + " has it");
    current = *old;
    current.RestoredIn = FFile;
    FOwn.push_back(n.Text);
  }
}

// entry NAME = production [<args>] [: RESULT TYPE] ;  a later entry of a name replaces the earlier
void FileLoad::EntryPoint(const Token& at)
{
  R.Next();
  Entry e;
  e.Line = at.Line;
  e.Name = R.ExpectIdent();
  R.Expect("=");
  e.Production = R.ExpectIdent();
  if (R.Peek().Kind == Tok::Attr)
    e.Args = R.Next().Text;
  if (R.IsPunct(":")) {
    R.Next();
    while (!R.IsPunct(";") && R.Peek().Kind != Tok::End)
      e.ResultType += (e.ResultType.empty() ? "" : " ") + R.Next().Text;
  }
  R.Expect(";");
  bool known = false;
  for (const char* n : kEntryNames)
    known |= e.Name == n;
  if (!known)
    R.Fail(at, "unknown entry " + e.Name);
  for (Entry& old : G.Entries)
    if (old.Name == e.Name) {
      old = e;
      return;
    }
  G.Entries.push_back(e);
}

// import "module.grm" a, b;  or  import "module.grm" *;  takes productions of a grammar
// module as if they were written here, in the order named (with *, the module's order),
// so that they are numbered where the import stands.
void FileLoad::Import(const Token&)
{
  R.Next();
  const Token pathTok = R.Peek();
  const std::string path = Resolve(FPath, R.ExpectString());
  const Loader::Module& module = FLoader.LoadModule(path, FPath, pathTok.Line);
  std::vector<Token> names;
  if (R.IsPunct("*")) {
    const Token star = R.Next();
    for (const Production& p : module.Productions) {
      names.push_back(star);
      names.back().Text = p.Name;
    }
  } else {
    names = Names();
  }
  R.Expect(";");
  for (const Token& n : names) {
    const auto p = std::find_if(module.Productions.begin(), module.Productions.end(),
                                [&](const Production& o) { return o.Name == n.Text; });
    if (p == module.Productions.end())
      R.Fail(n, "import: " + FileName(path) + " has no production " + n.Text);
    if (std::find(FImported.begin(), FImported.end(), n.Text) != FImported.end())
      R.Fail(n, "production " + n.Text + " is imported twice");
    if (std::find(FOwn.begin(), FOwn.end(), n.Text) != FOwn.end())
      R.Fail(n, "production " + n.Text + " is both defined and imported");
    FImported.push_back(n.Text);
    Production prod = *p;
    prod.ImportedIn = FFile;
    Define(std::move(prod), n, false);
  }
}

void FileLoad::Replace(const Token&)
{
  R.Next();
  Rule(true);
}

// name [<attributes>] [memo | nomemo] [(. locals .)] = alternatives ;
void FileLoad::Rule(bool replace)
{
  Production prod;
  prod.Line = R.Peek().Line;
  prod.File = FFile;
  const Token nameTok = R.Peek();
  prod.Name = R.ExpectIdent();
  if (R.Peek().Kind == Tok::Attr)
    prod.Attributes = R.Next().Text;
  if (R.IsIdent("memo") || R.IsIdent("nomemo"))
    prod.MemoMark = R.Next().Text == "memo" ? Production::TMemo::On : Production::TMemo::Off;
  if (R.Peek().Kind == Tok::Action) {
    prod.LocalsLine = R.Peek().Line;
    prod.Locals = R.Next().Text;
  }
  R.Expect("=");
  std::vector<Node> branches = P.Alternatives();
  R.Expect(";");
  Node body;
  body.Kind = NodeKind::Sequence;
  body.Line = prod.Line;
  body.File = FFile;
  if (branches.size() == 1) {
    if (!branches[0].Predicates.empty())
      R.Fail(nameTok, "a predicate needs an option, a repetition or a branch of alternatives");
    body = std::move(branches[0]);
  } else {
    Node alt;
    alt.Kind = NodeKind::Alternatives;
    alt.Line = branches[0].Line;
    alt.Column = branches[0].Column;
    alt.File = FFile;
    alt.Items = std::move(branches);
    body.Items.push_back(std::move(alt));
  }
  prod.Body = std::move(body);
  Define(std::move(prod), nameTok, replace);
}

void FileLoad::Define(Production prod, const Token& nameTok, bool replace)
{
  for (const std::string& o : FOwn)
    if (o == prod.Name)
      R.Fail(nameTok, "production " + prod.Name +
                          (std::find(FImported.begin(), FImported.end(), o) != FImported.end()
                               ? " is both imported and defined"
                               : " is defined twice"));
  FOwn.push_back(prod.Name);
  const int at = FindProduction(G, prod.Name);
  if (!replace) {
    if (at >= 0)
      R.Fail(nameTok, "production " + prod.Name + " is already defined" +
                          (FExtended ? " in the base grammar; write replace" : ""));
    FAdded.push_back(prod.Name);
    G.Productions.push_back(std::move(prod));
    return;
  }
  if (at < 0)
    R.Fail(nameTok, "replace: the base grammar has no production " + prod.Name);
  // A derived grammar states its differences only: a rule copied from a base is none.
  for (const GrammarFile::Stage& stage : G.Bases)
    if (const Production* old = StageProduction(stage, prod.Name); old && SameProduction(*old, prod))
      R.Fail(nameTok, "replace: " + prod.Name + " is written word for word as " + FileName(stage.Path) +
                          " has it; " +
                          (&stage == &G.Bases.front()
                               ? std::string("leave it out")
                               : "write restore " + prod.Name + " from \"" + FileName(stage.Path) + "\""));
  prod.Replaces = true;
  G.Productions[std::size_t(at)] = std::move(prod);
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
  GrammarFile g = FileLoad(*this, path, file, from, fromLine).Read();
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

const Loader::Module& Loader::LoadModule(const std::string& path, const std::string& from, int fromLine)
{
  const std::string canonical = Canonical(path);
  if (const auto it = Modules.find(canonical); it != Modules.end())
    return it->second;
  const int file = int(Files.size());
  Files.push_back(std::filesystem::absolute(path).lexically_normal().string());
  ModuleFiles.push_back(file);
  GrammarFile m = FileLoad(*this, path, file, from, fromLine, true).Read();
  if (m.Productions.empty())
    throw GrammarError(path, 1, 1, "the grammar module has no productions");
  return Modules.emplace(canonical, Module{std::move(m.Productions)}).first->second;
}

} // namespace

GrammarFile GrammarFile::Load(const std::string& path)
{
  Loader loader;
  GrammarFile g = loader.Load(path, std::string(), 0, 0);
  g.Files = std::move(loader.Files);
  g.ModuleFiles = std::move(loader.ModuleFiles);
  g.Files.push_back(g.TokensPath);
  for (Production& p : g.Productions)
    ExpandFunctions(p.Body, g);
  return g;
}

} // namespace vx::grammarc

namespace vx::grammarc {

std::string GrammarFile::Origins() const
{
  // Files: this grammar, its bases outward, the modules they import, the token table last.
  const int grammars = int(Files.size() - ModuleFiles.size()) - 1;
  if (grammars < 2)
    return std::string();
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
      // An imported production counts as written by the grammar that imports it.
      if ((p.ImportedIn >= 0 ? p.ImportedIn : p.File) == f)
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
