#pragma once

// The node classes of the InterBase dialect: the PLAN clause, FOR UPDATE [OF]
// and the CONTAINING and STARTING [WITH] predicates. The Firebird dialect
// builds the same nodes.

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TastNodeWithList.h"

#include <cstdint>

namespace vx {

// The operator in front of a bracketed plan list.
enum class TIBPlanType : std::uint8_t { ptNone, ptJoin, ptMerge, ptSort, ptSortMerge };

// How one stream of a plan is read.
enum class TIBPlanItemType : std::uint8_t { piNatural, piIndex, piOrder };

// [JOIN | MERGE | SORT [MERGE]] (item-or-plan, ...): its list holds plan items and
// nested plans in written order.
class TIBSQLPlanExpression : public TastNodeWithList {
  VX_AST_CLASS(TIBSQLPlanExpression, TastNodeWithList)
public:
  explicit TIBSQLPlanExpression(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  TIBPlanType PlanType() const { return FPlanType; }
  void SetPlanType(TIBPlanType value) { FPlanType = value; }
  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  TIBPlanType FPlanType = TIBPlanType::ptNone;
};

// stream NATURAL | stream INDEX (i, ...) | stream ORDER i [INDEX (j, ...)]: its
// list holds the index names, the ORDER index first.
class TIBSQLPlanItem : public TastNodeWithList {
  VX_AST_CLASS(TIBSQLPlanItem, TastNodeWithList)
public:
  explicit TIBSQLPlanItem(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  TSQLDatabaseObject* StreamName() const { return FStreamName.get(); }
  void SetStreamName(std::unique_ptr<TSQLDatabaseObject> name) { FStreamName.Reset(std::move(name)); }
  TIBPlanItemType ItemType() const { return FItemType; }
  void SetItemType(TIBPlanItemType value) { FItemType = value; }
  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLDatabaseObject, FStreamName);
  TIBPlanItemType FItemType = TIBPlanItemType::piNatural;
};

// FOR UPDATE [OF column, ...]: its list holds the columns.
class TIBSQLForUpdateClause : public TastNodeWithList {
  VX_AST_CLASS(TIBSQLForUpdateClause, TastNodeWithList)
public:
  explicit TIBSQLForUpdateClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// x [NOT] CONTAINING y: a case-blind substring test.
class TSQLExpressionContaining : public TSQLExpressionOperationExpression {
  VX_AST_CLASS(TSQLExpressionContaining, TSQLExpressionOperationExpression)
public:
  using TSQLExpressionOperationExpression::TSQLExpressionOperationExpression;
  bool IsLogical() const override { return true; }
  bool Negated() const { return FNegated; }
  void SetNegated(bool value) { FNegated = value; }
  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  bool FNegated = false;
};

// x [NOT] STARTING [WITH] y: a prefix test; With records the optional word.
class TSQLExpressionStarting : public TSQLExpressionOperationExpression {
  VX_AST_CLASS(TSQLExpressionStarting, TSQLExpressionOperationExpression)
public:
  using TSQLExpressionOperationExpression::TSQLExpressionOperationExpression;
  bool IsLogical() const override { return true; }
  bool Negated() const { return FNegated; }
  void SetNegated(bool value) { FNegated = value; }
  bool With() const { return FWith; }
  void SetWith(bool value) { FWith = value; }
  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  bool FNegated = false;
  bool FWith = false;
};

} // namespace vx
