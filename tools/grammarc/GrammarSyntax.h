#pragma once

#include "GrammarModel.h"

#include <string>
#include <vector>

namespace vx::grammarc {

// The tokens of a .grm file.
enum class Tok { End, Ident, Symbol, String, Punct, Action, Attr, Empty };

struct Token {
  Tok Kind = Tok::End;
  std::string Text;
  int Line = 1, Column = 1;
};

// Reads a .grm file token by token, one token ahead; raises GrammarError at
// the token's line and column.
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
  std::string RawParens();
  [[noreturn]] void Fail(const Token& t, const std::string& m) const
  {
    throw GrammarError(FPath, t.Line, t.Column, m);
  }
  std::string Found() const
  {
    return FTok.Kind == Tok::End ? ", found the end of the file" : ", found '" + FTok.Text + "'";
  }
  static std::string Trim(const std::string& s);

private:
  void Advance();
  // Moves past the current token, counting the lines inside it.
  void Take(std::size_t end);
  void SkipBlanks();

  std::string FPath;
  std::string FText;
  std::size_t FPos = 0, FLineStart = 0, FTokEnd = 0;
  int FLine = 1;
  Token FTok;
};

// Reads the right-hand side of a production (or the branches of an extend)
// into nodes; symbols stay names until the analysis resolves them.
class Parser {
public:
  Parser(Reader& r, int file) : R(r), FFile(file) {}

  // alternatives := sequence { "|" sequence }
  std::vector<Node> Alternatives();
  Node Sequence();

private:
  static bool IsPredicate(const std::string& w);
  static bool HasSymbols(const Node& seq);
  Predicate PredicateItem();
  Node Group(NodeKind kind, const char* close);
  Node Item();

  Reader& R;
  int FFile;
};

} // namespace vx::grammarc
