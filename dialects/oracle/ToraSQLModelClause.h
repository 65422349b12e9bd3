#pragma once

// The MODEL clause of an Oracle query block as nodes: its options, the reference
// models, the main model with its partitions, dimensions and measures, and the
// rules. The query block's extender (ToraSQLSubDaderExtender) holds the clause;
// each node writes its own SQL.

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastChildProperty.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastToken.h"
#include "core/ast/TastTokenIdentifier.h"

namespace vx {

enum class ToraSQLModelUpdateType : int { utNone, utUpdate, utUpsert, utUpsertAll };
// "Sequental" is the keyword as the scanner spells it.
enum class ToraSQLModelOrderType : int { otNone, otAutomatic, otSequental };
enum class ToraNavType : int { ntNone, ntIgnore, ntKeep };
enum class ToraUniqueType : int { uqtNone, uqtDimension, uqtSingleReference };
enum class ToraReturnRowsType : int { rrAll, rrUpdated };

// [IGNORE NAV | KEEP NAV] [UNIQUE DIMENSION | UNIQUE SINGLE REFERENCE]; both at
// their none values write nothing.
class ToraSQLModelCellReferenceOptions : public TastNode {
  VX_AST_CLASS(ToraSQLModelCellReferenceOptions, TastNode)
public:
  explicit ToraSQLModelCellReferenceOptions(TvxBaseSQLContext* context) : TastNode(context) {}
  ToraNavType Nav() const { return FNav; }
  void SetNav(ToraNavType value) { FNav = value; }
  ToraUniqueType Unique() const { return FUnique; }
  void SetUnique(ToraUniqueType value) { FUnique = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  ToraNavType FNav = ToraNavType::ntNone;
  ToraUniqueType FUnique = ToraUniqueType::uqtNone;
};

// RETURN ALL ROWS | RETURN UPDATED ROWS
class ToraSQLModelReturnRowsClause : public TastNode {
  VX_AST_CLASS(ToraSQLModelReturnRowsClause, TastNode)
public:
  explicit ToraSQLModelReturnRowsClause(TvxBaseSQLContext* context) : TastNode(context) {}
  ToraReturnRowsType ReturnRows() const { return FReturnRows; }
  void SetReturnRows(ToraReturnRowsType value) { FReturnRows = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  ToraReturnRowsType FReturnRows = ToraReturnRowsType::rrAll;
};

// expression [[AS] alias], a column of DIMENSION BY or MEASURES.
class ToraSQLModelColumn : public TastNode {
  VX_AST_CLASS(ToraSQLModelColumn, TastNode)
public:
  explicit ToraSQLModelColumn(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

  VX_CHILD_PROPERTY(TSQLExpressionItem, Expression);
  VX_CHILD_PROPERTY(TSQLAliasExpressionAlias, Alias);
};

// The columns of DIMENSION BY or MEASURES (ToraSQLModelColumn), comma-separated.
class ToraSQLModelColumnsList : public TastNodeWithList {
  VX_AST_CLASS(ToraSQLModelColumnsList, TastNodeWithList)
public:
  explicit ToraSQLModelColumnsList(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// [PARTITION BY ... [alias]] DIMENSION BY (columns) MEASURES (columns). The
// PARTITION BY list is kept as the words it spells, as after a table or in OVER.
class ToraSQLModelColumnClauses : public TastNode {
  VX_AST_CLASS(ToraSQLModelColumnClauses, TastNode)
public:
  explicit ToraSQLModelColumnClauses(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

  VX_CHILD_PROPERTY(TastNodeWithList, PartitionBy);
  VX_CHILD_PROPERTY(TastTokenIdentifier, PartitionAlias);
  VX_CHILD_PROPERTY(ToraSQLModelColumnsList, Dimensions);
  VX_CHILD_PROPERTY(ToraSQLModelColumnsList, Measures);
};

// measure[dimension value, ...]; the items are the values (expressions or
// conditions).
class ToraSQLModelCellAssignment : public TastNodeWithList {
  VX_AST_CLASS(ToraSQLModelCellAssignment, TastNodeWithList)
public:
  explicit ToraSQLModelCellAssignment(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

  VX_CHILD_PROPERTY(TSQLObjectColumn, Measure);
};

// [UPDATE | UPSERT [ALL]] cell [ORDER BY ...] = expression
class ToraSQLModelRuleItem : public TastNode {
  VX_AST_CLASS(ToraSQLModelRuleItem, TastNode)
public:
  explicit ToraSQLModelRuleItem(TvxBaseSQLContext* context) : TastNode(context) {}
  ToraSQLModelUpdateType UpdateType() const { return FUpdateType; }
  void SetUpdateType(ToraSQLModelUpdateType value) { FUpdateType = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  ToraSQLModelUpdateType FUpdateType = ToraSQLModelUpdateType::utNone;
  VX_CHILD_PROPERTY(ToraSQLModelCellAssignment, CellAssignment);
  VX_CHILD_PROPERTY(TSQLOrderByClause, OrderBy);
  VX_CHILD_PROPERTY(TSQLExpressionItem, Expression);
};

// RULES [UPDATE | UPSERT [ALL]] [AUTOMATIC | SEQUENTAL ORDER]
// [ITERATE (n) [UNTIL (condition)]] (rule, ...); the items are the rules
// (ToraSQLModelRuleItem). The count keeps its token as written.
class ToraSQLModelRulesClause : public TastNodeWithList {
  VX_AST_CLASS(ToraSQLModelRulesClause, TastNodeWithList)
public:
  explicit ToraSQLModelRulesClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  ToraSQLModelUpdateType UpdateType() const { return FUpdateType; }
  void SetUpdateType(ToraSQLModelUpdateType value) { FUpdateType = value; }
  ToraSQLModelOrderType OrderType() const { return FOrderType; }
  void SetOrderType(ToraSQLModelOrderType value) { FOrderType = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  ToraSQLModelUpdateType FUpdateType = ToraSQLModelUpdateType::utNone;
  ToraSQLModelOrderType FOrderType = ToraSQLModelOrderType::otNone;
  VX_CHILD_PROPERTY(TastTokenNumber, IterateCount);
  VX_CHILD_PROPERTY(TSQLExpressionItem, UntilCondition);
};

// [MAIN name] column clauses [options] rules
class ToraSQLModelMain : public TastNode {
  VX_AST_CLASS(ToraSQLModelMain, TastNode)
public:
  explicit ToraSQLModelMain(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

  VX_CHILD_PROPERTY(TastTokenIdentifier, Name);
  VX_CHILD_PROPERTY(ToraSQLModelColumnClauses, ColumnClauses);
  VX_CHILD_PROPERTY(ToraSQLModelCellReferenceOptions, CellReferenceOptions);
  VX_CHILD_PROPERTY(ToraSQLModelRulesClause, RulesClause);
};

// REFERENCE name ON (sub-query) column clauses [options]
class ToraSQLModelReference : public TastNode {
  VX_AST_CLASS(ToraSQLModelReference, TastNode)
public:
  explicit ToraSQLModelReference(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

  VX_CHILD_PROPERTY(TastTokenIdentifier, Name);
  VX_CHILD_PROPERTY(TSQLSubSelectStatement, SubDader);
  VX_CHILD_PROPERTY(ToraSQLModelColumnClauses, ColumnClauses);
  VX_CHILD_PROPERTY(ToraSQLModelCellReferenceOptions, CellReferenceOptions);
};

// MODEL [options] [RETURN ... ROWS] {reference model} main model; the items are
// the reference models (ToraSQLModelReference).
class ToraSQLModelClause : public TastNodeWithList {
  VX_AST_CLASS(ToraSQLModelClause, TastNodeWithList)
public:
  explicit ToraSQLModelClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

  VX_CHILD_PROPERTY(ToraSQLModelCellReferenceOptions, CellReferenceOptions);
  VX_CHILD_PROPERTY(ToraSQLModelReturnRowsClause, ReturnRows);
  VX_CHILD_PROPERTY(ToraSQLModelMain, MainModel);
};

} // namespace vx
