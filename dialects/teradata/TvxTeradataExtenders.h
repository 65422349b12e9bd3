#pragma once

// The extenders of the Teradata dialect: what a Teradata query holds and the
// shared nodes lack (the introducer, hexadecimal suffix and UESCAPE of a string,
// the UESCAPE of a Unicode name, TOP and QUALIFY of a SELECT block), and
// how each node is written with them.

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLSelectTopExtender.h"
#include "core/ast/TastToken.h"

namespace vx {

// On a string literal: _Latin 'abc', 'FF'XB, U&'x' UEscape '!'.
class TvxTeradataStringLiteralExtender : public TastExtender {
  VX_AST_CLASS(TvxTeradataStringLiteralExtender, TastExtender)
public:
  explicit TvxTeradataStringLiteralExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastTokenKeyword* Introducer() const { return FIntroducer.get(); }
  void SetIntroducer(std::unique_ptr<TastTokenKeyword> value) { FIntroducer.Reset(std::move(value)); }
  TastTokenString* EscapeString() const { return FEscapeString.get(); }
  void SetEscapeString(std::unique_ptr<TastTokenString> value) { FEscapeString.Reset(std::move(value)); }
  TastTokenKeyword* Suffix() const { return FSuffix.get(); }
  void SetSuffix(std::unique_ptr<TastTokenKeyword> value) { FSuffix.Reset(std::move(value)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenKeyword, FIntroducer);
  VX_CHILD(TastTokenString, FEscapeString);
  VX_CHILD(TastTokenKeyword, FSuffix);
};

// On an identifier: U&"name" UEscape '!'.
class TvxTeradataIdentifierExtender : public TastExtender {
  VX_AST_CLASS(TvxTeradataIdentifierExtender, TastExtender)
public:
  explicit TvxTeradataIdentifierExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastTokenString* EscapeString() const { return FEscapeString.get(); }
  void SetEscapeString(std::unique_ptr<TastTokenString> value) { FEscapeString.Reset(std::move(value)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenString, FEscapeString);
};

// On a SELECT block: TOP after SELECT (the shared TOP extender), QUALIFY after HAVING.
class TvxTeradataSubDaderSelectExpressionExtender : public TSQLSelectTopExtender {
  VX_AST_CLASS(TvxTeradataSubDaderSelectExpressionExtender, TSQLSelectTopExtender)
public:
  explicit TvxTeradataSubDaderSelectExpressionExtender(TvxBaseSQLContext* context)
      : TSQLSelectTopExtender(context)
  {
  }
  TSQLExpressionItem* Qualify() const { return FQualify.get(); }
  void SetQualify(std::unique_ptr<TSQLExpressionItem> value) { FQualify.Reset(std::move(value)); }

protected:
  void BuildAfterHaving(TSQLSubDaderSelectExpression& select, TSQLVavezar* vavezar,
                        TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FQualify);
};

} // namespace vx
