/*
 * Declares the node for what follows GROUP BY: an expression list with a star flag and a grouping
 * type, which the printing code combines.
 */
#pragma once

#include "core/ast/TSQLExpressionItem.h"

namespace vx {

// DescribeMeaning passes these values on as integers, so renumbering them changes what it reports.
enum class TSQLGroupByType : int { gbtNone = 0, gbtCube = 1, gbtRollup = 2 };

// The content of GROUP BY: *, a plain list, or CUBE(...) / ROLLUP(...).
class TSQLGroupByList : public TSQLExpressionsList {
  VX_AST_CLASS(TSQLGroupByList, TSQLExpressionsList)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLGroupByList(TvxBaseSQLContext* context) : TSQLExpressionsList(context) {}

  bool Star() const { return FStar; }
  void SetStar(bool value) { FStar = value; }
  TSQLGroupByType GroupByType() const { return FGroupByType; }
  void SetGroupByType(TSQLGroupByType value) { FGroupByType = value; }

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildGroupByKeywords(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  // When true, the inherited items are ignored in printing.
  bool FStar = false;
  TSQLGroupByType FGroupByType = TSQLGroupByType::gbtNone;
};

} // namespace vx
