#pragma once

// The extenders of the Oracle dialect: they hold the clauses the shared nodes
// have no field for and write the whole node with them in Oracle's order.

#include "dialects/oracle/ToraSQLClauses.h"
#include "dialects/oracle/ToraSQLModelClause.h"

namespace vx {

// On the top statement: FOR UPDATE and the restriction after ORDER BY.
class ToraSQLSelectStatementExtender : public TastExtender {
  VX_AST_CLASS(ToraSQLSelectStatementExtender, TastExtender)
public:
  explicit ToraSQLSelectStatementExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  ToraSQLForUpdateClause* ForUpdateClause() const { return FForUpdateClause.get(); }
  void SetForUpdateClause(std::unique_ptr<ToraSQLForUpdateClause> v) { FForUpdateClause.Reset(std::move(v)); }
  ToraSQLSubDaderRestrictionClause* RestrictionClause() const { return FRestrictionClause.get(); }
  void SetRestrictionClause(std::unique_ptr<ToraSQLSubDaderRestrictionClause> v)
  {
    FRestrictionClause.Reset(std::move(v));
  }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(ToraSQLForUpdateClause, FForUpdateClause);
  VX_CHILD(ToraSQLSubDaderRestrictionClause, FRestrictionClause);
};

// On a query block: the hierarchical clause after WHERE, MODEL after HAVING.
class ToraSQLSubDaderExtender : public TastExtender {
  VX_AST_CLASS(ToraSQLSubDaderExtender, TastExtender)
public:
  explicit ToraSQLSubDaderExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  ToraSQLHierarchicalDaderClause* HierarchicalClause() const { return FHierarchicalClause.get(); }
  void SetHierarchicalClause(std::unique_ptr<ToraSQLHierarchicalDaderClause> v)
  {
    FHierarchicalClause.Reset(std::move(v));
  }
  ToraSQLModelClause* ModelClause() const { return FModelClause.get(); }
  void SetModelClause(std::unique_ptr<ToraSQLModelClause> v) { FModelClause.Reset(std::move(v)); }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(ToraSQLHierarchicalDaderClause, FHierarchicalClause);
  VX_CHILD(ToraSQLModelClause, FModelClause);
};

// On every FROM source without an extender of its own: PARTITION and SAMPLE
// before the alias, a PARTITION BY list after it.
class ToraSQLFromSourceExtender : public TastExtender {
  VX_AST_CLASS(ToraSQLFromSourceExtender, TastExtender)
public:
  explicit ToraSQLFromSourceExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  ToraSQLPartitionClause* PartitionClause() const { return FPartitionClause.get(); }
  void SetPartitionClause(std::unique_ptr<ToraSQLPartitionClause> v) { FPartitionClause.Reset(std::move(v)); }
  ToraSQLSampleClause* SampleClause() const { return FSampleClause.get(); }
  void SetSampleClause(std::unique_ptr<ToraSQLSampleClause> v) { FSampleClause.Reset(std::move(v)); }
  TastNodeWithList* DaderPartitionClause() const { return FDaderPartitionClause.get(); }
  void SetDaderPartitionClause(std::unique_ptr<TastNodeWithList> v)
  {
    FDaderPartitionClause.Reset(std::move(v));
  }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(ToraSQLPartitionClause, FPartitionClause);
  VX_CHILD(ToraSQLSampleClause, FSampleClause);
  VX_CHILD(TastNodeWithList, FDaderPartitionClause);
};

// On a derived table: a restriction inside its brackets.
class ToraSQLFromDaderExtender : public TastExtender {
  VX_AST_CLASS(ToraSQLFromDaderExtender, TastExtender)
public:
  explicit ToraSQLFromDaderExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  ToraSQLSubDaderRestrictionClause* RestrictionClause() const { return FRestrictionClause.get(); }
  void SetRestrictionClause(std::unique_ptr<ToraSQLSubDaderRestrictionClause> v)
  {
    FRestrictionClause.Reset(std::move(v));
  }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(ToraSQLSubDaderRestrictionClause, FRestrictionClause);
};

// On a WITH item: its SEARCH and CYCLE clauses, each kept as the words it spells.
class ToraWithClauseItemExtender : public TastExtender {
  VX_AST_CLASS(ToraWithClauseItemExtender, TastExtender)
public:
  explicit ToraWithClauseItemExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastNodeWithList* SearchClause() const { return FSearchClause.get(); }
  void SetSearchClause(std::unique_ptr<TastNodeWithList> v) { FSearchClause.Reset(std::move(v)); }
  TastNodeWithList* CycleClause() const { return FCycleClause.get(); }
  void SetCycleClause(std::unique_ptr<TastNodeWithList> v) { FCycleClause.Reset(std::move(v)); }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNodeWithList, FSearchClause);
  VX_CHILD(TastNodeWithList, FCycleClause);
};

} // namespace vx
