#pragma once

// The syntax-tree nodes only the Informix dialect has: the substring operator
// x[m,n], the collection and row constructors and the MULTISET sub-query.

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"

namespace vx {

// operand[from,to]: the positions keep the text they were written with.
class TinfSQLSubstringOperator : public TSQLExpressionOperation {
  VX_AST_CLASS(TinfSQLSubstringOperator, TSQLExpressionOperation)
public:
  VX_EXPR_OPERAND_CTORS(TinfSQLSubstringOperator, TSQLExpressionOperation)
  const QString& FromPosition() const { return FFromPosition; }
  void SetFromPosition(const QString& value) { FFromPosition = value; }
  const QString& ToPosition() const { return FToPosition; }
  void SetToPosition(const QString& value) { FToPosition = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  QString FFromPosition;
  QString FToPosition;
};

// Row(...), Set(...), MultiSet(...) or List(...) over its items.
class TinfSQLConctructorExpression : public TSQLExpressionItemWithList {
  VX_AST_CLASS(TinfSQLConctructorExpression, TSQLExpressionItemWithList)
public:
  explicit TinfSQLConctructorExpression(TvxBaseSQLContext* context) : TSQLExpressionItemWithList(context) {}
  const QString& ConstructorKeyword() const { return FConstructorKeyword; }
  void SetConstructorKeyword(const QString& value) { FConstructorKeyword = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  QString FConstructorKeyword;
};

// MultiSet(sub-query): the collection of the sub-query's rows.
class TinfSQLCollectionSubquery : public TSQLExpressionSelect {
  VX_AST_CLASS(TinfSQLCollectionSubquery, TSQLExpressionSelect)
public:
  explicit TinfSQLCollectionSubquery(TvxBaseSQLContext* context) : TSQLExpressionSelect(context) {}
  const QString& CollectionKeyword() const { return FCollectionKeyword; }
  void SetCollectionKeyword(const QString& value) { FCollectionKeyword = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  QString FCollectionKeyword;
};

} // namespace vx
