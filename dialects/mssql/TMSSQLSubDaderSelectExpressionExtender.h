#pragma once

// The extenders of the SQL Server dialects: they hold what a SQL Server SELECT has
// and the shared nodes lack (TOP and INTO, COLLATE, GROUP BY ALL and WITH CUBE /
// ROLLUP, COMPUTE, FOR and OPTION, table hints) and write it in the dialect's place.

#include "core/ast/TSQLSelectTopExtender.h"
#include "core/ast/TastNodeWithList.h"
#include "dialects/mssql/TMSSQLCollate.h"

#include <cstdint>

namespace vx {

enum class TMSSQLGroupByWith : std::uint8_t { gwNone, gwCube, gwRollup };

// On every expression: a collation after it.
class TMSSQLExpressionItemExtender : public TastExtender {
  VX_AST_CLASS(TMSSQLExpressionItemExtender, TastExtender)
public:
  explicit TMSSQLExpressionItemExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TMSSQLCollate, Collation);
};

// On a single SELECT: TOP (rows or percent, maybe WITH TIES) and the INTO target, as
// the shared TOP extender writes them; OFFSET and FETCH after ORDER BY. There is no
// WINDOW clause.
class TMSSQLSubDaderSelectExpressionExtender : public TSQLSelectTopExtender {
  VX_AST_CLASS(TMSSQLSubDaderSelectExpressionExtender, TSQLSelectTopExtender)
public:
  explicit TMSSQLSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TSQLSelectTopExtender(context)
  {
  }

protected:
  void BuildAfterOrderBy(TSQLSubDaderSelectExpression& select, TSQLVavezar* vavezar,
                         TSQLVavezarSelectFormat* format) override;
};

// On a GROUP BY list: ALL before the items, WITH CUBE or WITH ROLLUP after them.
class TMSSQLGroupByListExtender : public TastExtender {
  VX_AST_CLASS(TMSSQLGroupByListExtender, TastExtender)
public:
  explicit TMSSQLGroupByListExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  bool All() const { return FAll; }
  void SetAll(bool value) { FAll = value; }
  TMSSQLGroupByWith With() const { return FWith; }
  void SetWith(TMSSQLGroupByWith value) { FWith = value; }

  void Assign(const TPersistent* source) override;
  void DescribeMeaning(TastMeaning& meaning) const override;
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  bool FAll = false;
  TMSSQLGroupByWith FWith = TMSSQLGroupByWith::gwNone;
};

// On every statement: COMPUTE, FOR and OPTION after the chain and its ordering.
class TMSSQLSubSelectStatementExtender : public TastExtender {
  VX_AST_CLASS(TMSSQLSubSelectStatementExtender, TastExtender)
public:
  explicit TMSSQLSubSelectStatementExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Children in writing order.
  VX_CHILD_PROPERTY(TSQLComputeClause, Compute);
  VX_CHILD_PROPERTY(TastNodeWithList, ForClause);
  VX_CHILD_PROPERTY(TastNodeWithList, OptionClause);
};

// On the top statement: the same inside the format's global indent.
class TMSSQLSelectStatementExtender : public TMSSQLSubSelectStatementExtender {
  VX_AST_CLASS(TMSSQLSelectStatementExtender, TMSSQLSubSelectStatementExtender)
public:
  explicit TMSSQLSelectStatementExtender(TvxBaseSQLContext* context)
      : TMSSQLSubSelectStatementExtender(context)
  {
  }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// On every datasource: the table hints after the object and its alias.
class TMSSQLFromSourceExtender : public TastExtender {
  VX_AST_CLASS(TMSSQLFromSourceExtender, TastExtender)
public:
  explicit TMSSQLFromSourceExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TastNodeWithList, Hints);
};

// The extenders of a node; null when its provider registers none.
TMSSQLSubDaderSelectExpressionExtender* MSSQLSelectExtender(const TastNode* select);
TMSSQLSubSelectStatementExtender* MSSQLStatementExtender(const TastNode* statement);
TMSSQLGroupByListExtender* MSSQLGroupByExtender(const TastNode* list);

} // namespace vx
