#pragma once

#include "core/ast/TastNode.h"

namespace vx {

// One token of SQL text, stored exactly as written and written back by its kind.
class TastToken : public TastNode {
  VX_AST_CLASS(TastToken, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TastToken(TvxBaseSQLContext* context) : TastNode(context) {}
  TastToken(TvxBaseSQLContext* context, QString text) : TastNode(context), FToken(std::move(text)) {}

  const QString& Token() const { return FToken; }
  virtual void SetToken(const QString& text) { FToken = text; }
  bool IsEmpty() const { return FToken.isEmpty(); }

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  QString FToken;
};

// Declares a token class that only changes how the text is written.
#define VX_TOKEN_CLASS(Class, Base)                                                                          \
  class Class : public Base {                                                                                \
    VX_AST_CLASS(Class, Base)                                                                                \
  public:                                                                                                    \
    explicit Class(TvxBaseSQLContext* context) : Base(context) {}                                            \
    Class(TvxBaseSQLContext* context, QString text) : Base(context, std::move(text)) {}                      \
    void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;                     \
    void DescribeMeaning(TastMeaning& meaning) const override;                                               \
  };

VX_TOKEN_CLASS(TastTokenSymbol, TastToken)
VX_TOKEN_CLASS(TastTokenKeyword, TastToken)
VX_TOKEN_CLASS(TastTokenBuiltin, TastToken) // names of built-in functions and types
VX_TOKEN_CLASS(TastTokenNumber, TastToken)
VX_TOKEN_CLASS(TastTokenString, TastToken)

// A Unicode string literal with an optional UESCAPE character literal.
class TastTokenUnicodeString : public TastTokenString {
  VX_AST_CLASS(TastTokenUnicodeString, TastTokenString)
public:
  explicit TastTokenUnicodeString(TvxBaseSQLContext* context) : TastTokenString(context) {}
  TastTokenUnicodeString(TvxBaseSQLContext* context, QString text) : TastTokenString(context, std::move(text)) {}

  TastTokenString* Escape() const { return FEscape.get(); }
  void SetEscape(std::unique_ptr<TastTokenString> escape) { FEscape.Reset(std::move(escape)); }

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenString, FEscape);
};

// A request for a space of a given level; lower levels are preferred line breaks.
class TastNodeSpace : public TastNode {
  VX_AST_CLASS(TastNodeSpace, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TastNodeSpace(TvxBaseSQLContext* context) : TastNode(context) {}
  TastNodeSpace(TvxBaseSQLContext* context, int level) : TastNode(context), FLevel(level) {}

  int Level() const { return FLevel; }
  void SetLevel(int level) { FLevel = level; }

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  int FLevel = 3;
};

// A request for a line break.
class TastNodeNewLine : public TastNode {
  VX_AST_CLASS(TastNodeNewLine, TastNode)
public:
  explicit TastNodeNewLine(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// Compares two tokens' texts ignoring case.
int iSimpleCompareTokens(const TastToken* a, const TastToken* b);

} // namespace vx
