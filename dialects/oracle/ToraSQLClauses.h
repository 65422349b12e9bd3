#pragma once

// The Oracle clauses the shared tree has no node for: FOR UPDATE, WITH READ
// ONLY / CHECK OPTION, START WITH / CONNECT BY, PARTITION and SAMPLE after a
// table, ONLY (table). The grammar stores them in the extenders of the shared
// nodes (ToraExtenders.h); each writes its own SQL.

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastTokenIdentifier.h"

namespace vx {

enum class ToraSQLForUpdateWaitMode : int { owmDefault, owmNoWait, owmWait };
enum class ToraSQLSubDaderRestrictionType : int { osrWithReadOnly, osrWithCheckOption };
enum class ToraPartitionType : int { opPartition, opSubPartition };

// FOR UPDATE [OF columns] [NOWAIT | WAIT n]; the items are the columns.
class ToraSQLForUpdateClause : public TastNodeWithList {
  VX_AST_CLASS(ToraSQLForUpdateClause, TastNodeWithList)
public:
  explicit ToraSQLForUpdateClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  ToraSQLForUpdateWaitMode WaitMode() const { return FWaitMode; }
  void SetWaitMode(ToraSQLForUpdateWaitMode value) { FWaitMode = value; }
  std::int32_t WaitValue() const { return FWaitValue; }
  void SetWaitValue(std::int32_t value) { FWaitValue = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  ToraSQLForUpdateWaitMode FWaitMode = ToraSQLForUpdateWaitMode::owmDefault;
  std::int32_t FWaitValue = 0;
};

// WITH READ ONLY | WITH CHECK OPTION [CONSTRAINT condition]
class ToraSQLSubDaderRestrictionClause : public TastNode {
  VX_AST_CLASS(ToraSQLSubDaderRestrictionClause, TastNode)
public:
  explicit ToraSQLSubDaderRestrictionClause(TvxBaseSQLContext* context) : TastNode(context) {}
  ToraSQLSubDaderRestrictionType RestrictionType() const { return FRestrictionType; }
  void SetRestrictionType(ToraSQLSubDaderRestrictionType value) { FRestrictionType = value; }
  TSQLExpressionItem* Constraint() const { return FConstraint.get(); }
  void SetConstraint(std::unique_ptr<TSQLExpressionItem> value) { FConstraint.Reset(std::move(value)); }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FConstraint);
  ToraSQLSubDaderRestrictionType FRestrictionType = ToraSQLSubDaderRestrictionType::osrWithReadOnly;
};

// [START WITH condition] CONNECT BY [NOCYCLE] condition, written in that order.
class ToraSQLHierarchicalDaderClause : public TastNode {
  VX_AST_CLASS(ToraSQLHierarchicalDaderClause, TastNode)
public:
  explicit ToraSQLHierarchicalDaderClause(TvxBaseSQLContext* context) : TastNode(context) {}
  TSQLExpressionItem* StartWith() const { return FStartWith.get(); }
  void SetStartWith(std::unique_ptr<TSQLExpressionItem> value) { FStartWith.Reset(std::move(value)); }
  TSQLExpressionItem* ConnectBy() const { return FConnectBy.get(); }
  void SetConnectBy(std::unique_ptr<TSQLExpressionItem> value) { FConnectBy.Reset(std::move(value)); }
  bool NoCycle() const { return FNoCycle; }
  void SetNoCycle(bool value) { FNoCycle = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildStartWith(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildConnectBy(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

protected:
  // The conditions stay when a datasource they name is removed: the hierarchy
  // would change its meaning without them. Their names of it are unbound
  // instead (keeping their text), so that the clause no longer refers to the
  // datasource and what holds the clause keeps it too.
  void RemoveReferencesToDatasourceInternal(TastNodeBase* source) override;

private:
  VX_CHILD(TSQLExpressionItem, FStartWith);
  VX_CHILD(TSQLExpressionItem, FConnectBy);
  bool FNoCycle = false;
};

// The same clause as written CONNECT BY ... START WITH ...
class ToraSQLHierarchicalDaderClause2 : public ToraSQLHierarchicalDaderClause {
  VX_AST_CLASS(ToraSQLHierarchicalDaderClause2, ToraSQLHierarchicalDaderClause)
public:
  explicit ToraSQLHierarchicalDaderClause2(TvxBaseSQLContext* context)
      : ToraSQLHierarchicalDaderClause(context)
  {
  }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// PARTITION (name) | SUBPARTITION (name) after a table.
class ToraSQLPartitionClause : public TastNode {
  VX_AST_CLASS(ToraSQLPartitionClause, TastNode)
public:
  explicit ToraSQLPartitionClause(TvxBaseSQLContext* context) : TastNode(context) {}
  ToraPartitionType PartitionType() const { return FPartitionType; }
  void SetPartitionType(ToraPartitionType value) { FPartitionType = value; }
  TastTokenIdentifier* PartitionName() const { return FPartitionName.get(); }
  void SetPartitionName(std::unique_ptr<TastTokenIdentifier> value)
  {
    FPartitionName.Reset(std::move(value));
  }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenIdentifier, FPartitionName);
  ToraPartitionType FPartitionType = ToraPartitionType::opPartition;
};

// SAMPLE [BLOCK] (percent) [SEED (seed)]; the numbers as written.
class ToraSQLSampleClause : public TastNode {
  VX_AST_CLASS(ToraSQLSampleClause, TastNode)
public:
  explicit ToraSQLSampleClause(TvxBaseSQLContext* context) : TastNode(context) {}
  bool Block() const { return FBlock; }
  void SetBlock(bool value) { FBlock = value; }
  const QString& SamplePercent() const { return FSamplePercent; }
  void SetSamplePercent(const QString& value) { FSamplePercent = value; }
  const QString& Seed() const { return FSeed; }
  void SetSeed(const QString& value) { FSeed = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  bool FBlock = false;
  QString FSamplePercent;
  QString FSeed;
};

// ONLY (object): the object without its sub-types.
class ToraSQLFromObjectOnly : public TSQLFromObject {
  VX_AST_CLASS(ToraSQLFromObjectOnly, TSQLFromObject)
public:
  using TSQLFromObject::TSQLFromObject;
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

} // namespace vx
