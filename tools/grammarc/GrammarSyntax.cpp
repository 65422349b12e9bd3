/*
 * Turns the text of a grammar into tokens, and the tokens into a tree of Node values for the
 * right-hand side of a production. Reader keeps one current token: each Advance skips blanks and
 * comments, classifies what follows and moves the position past it, while the line counter and
 * line start are kept in step for error positions. Parser is a recursive descent over that reader:
 * Alternatives calls Sequence, Sequence calls Item, and Item goes back through Group to
 * Alternatives for brackets. Predicates with free C++ text leave the token stream and are cut out
 * by RawParens. Errors end the reading with a GrammarError.
 */
#include "GrammarSyntax.h"

namespace vx::grammarc {

std::string Reader::Trim(const std::string& s)
{
  const std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos)
    return std::string();
  const std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Counts bracket depth over the raw characters, passing over quoted text, so (f(a) && c != ')')
// goes 1, 2, 1 and ends at the last bracket. The token after the group becomes current.
std::string Reader::RawParens()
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
      // A backslash hides the next character, so an escaped quote does not end the literal.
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
  // The position is moved by hand here, so the newlines inside the group must be counted before
  // Advance takes the next token's line and column.
  for (std::size_t j = FTokEnd; j <= i; ++j)
    if (FText[j] == '\n') {
      ++FLine;
      FLineStart = j + 1;
    }
  FPos = i + 1;
  Advance();
  return Trim(raw);
}

void Reader::Advance()
{
  SkipBlanks();
  FTok = Token();
  FTok.Line = FLine;
  // Columns start at 1 and count bytes: an epsilon, two bytes in UTF-8, moves what follows it by
  // two.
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
    // EMPTY is a reserved word: it never reaches the parser as a name.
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
    // Quoted text has no escapes: it ends at the next quote of the same sort, which must stand on
    // the same line.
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
  // Tested before the punctuation below, which would otherwise take the "(" alone. The action ends
  // at the first ".)" after it, wherever that stands in the C++ text.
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
      // Nested angle brackets are counted, so <std::vector<int> v> goes 1, 2, 1, 0. The ">" of
      // "->" is not counted.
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
  if (std::string("=|()[]{};,:*").find(c) != std::string::npos) {
    FTok.Kind = Tok::Punct;
    FTok.Text = std::string(1, c);
    Take(FPos + 1);
    return;
  }
  Fail(FTok, std::string("unexpected character '") + c + "'");
}

void Reader::Take(std::size_t end)
{
  // FTok already holds the line where the token starts, so counting here affects only the tokens
  // after it.
  for (std::size_t j = FPos; j < end; ++j)
    if (FText[j] == '\n') {
      ++FLine;
      FLineStart = j + 1;
    }
  FPos = end;
  FTokEnd = end;
}

void Reader::SkipBlanks()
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
      // Stops at the newline without taking it, so that the blank loop above counts the line on
      // the next round.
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

// Returns at least one branch. A branch may be empty: "a |" gives two, the second without items.
std::vector<Node> Parser::Alternatives()
{
  std::vector<Node> branches;
  branches.push_back(Sequence());
  while (R.IsPunct("|")) {
    R.Next();
    branches.push_back(Sequence());
  }
  return branches;
}

// Stops at a closing token or "|" without consuming it; the caller checks that it is the one it
// needs.
Node Parser::Sequence()
{
  Node seq;
  seq.Kind = NodeKind::Sequence;
  seq.Line = R.Peek().Line;
  seq.Column = R.Peek().Column;
  seq.File = FFile;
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
      // Actions do not count as symbols, so an action may come before a predicate.
      if (HasSymbols(seq))
        R.Fail(t, "a predicate must stand first in its branch, option or repetition");
      seq.Predicates.push_back(PredicateItem());
      continue;
    }
    seq.Items.push_back(Item());
  }
  // Checked at the end, so EMPTY is refused on either side of a symbol, while EMPTY with an action
  // passes.
  if (empty && HasSymbols(seq))
    R.Fail(R.Peek(), "an empty branch holds nothing but actions and predicates");
  return seq;
}

bool Parser::IsPredicate(const std::string& w)
{
  return w == "IF" || w == "LANOT" || w == "LA2NOT" || w == "LANOTIN";
}

bool Parser::HasSymbols(const Node& seq)
{
  for (const Node& n : seq.Items)
    if (n.Kind != NodeKind::Action)
      return true;
  return false;
}

Predicate Parser::PredicateItem()
{
  // A copy, because the reads below replace the reader's current token, and w is still needed for
  // the messages and the kind.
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
    // Text collects the terminals separated by blanks, with symbols back in their quotes:
    // LANOT('(', ident) gives "'(' ident".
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

// An option or repetition comes back with exactly one item, a Sequence, however many branches it
// has; LookScan reads its body as Items.front(). Round brackets give an Alternatives node, or the
// bare sequence if there is one branch.
Node Parser::Group(NodeKind kind, const char* close)
{
  const Token open = R.Next();
  std::vector<Node> branches = Alternatives();
  R.Expect(close);
  // Every node names its file: the report points at constructs of an inherited or an
  // imported production in the file that writes them.
  Node n;
  n.Line = open.Line;
  n.Column = open.Column;
  n.File = FFile;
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
  body.File = FFile;
  if (branches.size() == 1) {
    // With a single branch the predicates decide whether to enter the construct, so they move from
    // the body to the node itself. With several branches each keeps its own.
    n.Predicates = std::move(branches[0].Predicates);
    branches[0].Predicates.clear();
    body = std::move(branches[0]);
  } else {
    Node alt;
    alt.Kind = NodeKind::Alternatives;
    alt.Line = open.Line;
    // One column further than the bracket, so that PlaceOf gives the alternatives another place
    // than the option or repetition around them.
    alt.Column = open.Column + 1;
    alt.File = FFile;
    alt.Items = std::move(branches);
    body.Items.push_back(std::move(alt));
  }
  n.Items.push_back(std::move(body));
  return n;
}

Node Parser::Item()
{
  const Token& t = R.Peek();
  if (R.IsPunct("["))
    return Group(NodeKind::Option, "]");
  if (R.IsPunct("{"))
    return Group(NodeKind::Repetition, "}");
  if (R.IsPunct("("))
    return Group(NodeKind::Alternatives, ")");
  Node n;
  // The position is copied before R.Next(), since t refers to the reader's current token and
  // changes with it.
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
    // Attributes are accepted only right after a name; anywhere else in a body they end in the
    // failure below.
    if (R.Peek().Kind == Tok::Attr)
      n.Args = R.Next().Text;
    return n;
  }
  R.Fail(t, "expected a symbol" + R.Found());
}

} // namespace vx::grammarc
