#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/parse/VxParseLimits.h"
#include "core/xml/TvxXmlDocument.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TvxOutputColumn;
class TvxOutputColumnsList;

// How a column stands in a condition: its expression for filtration, unless the
// generation of a wrapped query names it otherwise.
using TvxColumnExpressionResolver = std::function<QString(const TvxOutputColumn* column)>;

class TvxFilterCondition : public TvxUpdatablePersistent {
public:
  using TvxUpdatablePersistent::TvxUpdatablePersistent;

  QString GetCondition() const { return GetCondition(nullptr); }
  virtual QString GetCondition(const TvxColumnExpressionResolver& resolver) const = 0;
  virtual TvxXmlNode Write(TvxXmlNode parent) const = 0;
};

// A condition text on one output column, or free text without a column. The first
// "{column}" in the text stands for the column.
class TvxFilterColumnCondition : public TvxFilterCondition {
public:
  TvxFilterColumnCondition(const TvxOutputColumn* column, const QString& text);

  // May point at a freed column between a rebuild of the columns and the rebinding
  // that follows it; only the rebinding looks at it then, without following it.
  const TvxOutputColumn* Column() const { return FColumn; }
  void SetColumn(const TvxOutputColumn* column) { FColumn = column; }
  const QString& Text() const { return FText; }
  const QString& SavedFiltrationExpression() const { return FSavedExpression; }

  using TvxFilterCondition::GetCondition;
  QString GetCondition(const TvxColumnExpressionResolver& resolver) const override;
  TvxXmlNode Write(TvxXmlNode parent) const override;

private:
  const TvxOutputColumn* FColumn;
  QString FText;
  QString FSavedExpression;
};

enum TvxFilterConditionJunctionType { jtOr = 0, jtAnd = 1 };

class TvxFilterConditionJunction : public TvxFilterCondition {
public:
  explicit TvxFilterConditionJunction(TvxFilterConditionJunctionType op, IvxBatchUpdatable* parent = nullptr);
  ~TvxFilterConditionJunction() override;

  using TvxFilterCondition::GetCondition;
  QString GetCondition(const TvxColumnExpressionResolver& resolver) const override;

  int Count() const { return int(FItems.size()); }
  // Some item is a condition, or a group that holds one; groups without any add
  // nothing to the text.
  bool HasCondition() const;
  TvxFilterCondition* Items(int index) const { return FItems.at(size_t(index)).get(); }
  int IndexOf(const TvxFilterCondition* condition) const;
  // The junction owns what it is given.
  TvxFilterCondition* Add(std::unique_ptr<TvxFilterCondition> condition);
  TvxFilterCondition* Insert(int index, std::unique_ptr<TvxFilterCondition> condition);
  void Delete(int index);
  // The former index, or -1.
  int Remove(const TvxFilterCondition* condition);
  void Clear();

  TvxFilterConditionJunctionType Operator() const { return FOperator; }
  void SetOperator(TvxFilterConditionJunctionType value);
  bool Not() const { return FNot; }
  void SetNot(bool value);

  using TvxFilterCondition::Assign;
  // Copies the operator and the items, binding columns by name in columns; Not stays.
  void Assign(const TvxFilterConditionJunction* source, const TvxOutputColumnsList* columns);
  // Refuses, before anything changes, an element whose junctions nest deeper than a
  // parse may (CheckNesting).
  void Read(TvxXmlNode element, const TvxOutputColumnsList* columns);
  static constexpr int MaxNesting = MaxParseDepth;
  static void CheckNesting(TvxXmlNode element);
  TvxXmlNode Write(TvxXmlNode parent) const override;

  // Rebinds column conditions to the columns whose expression for filtration equals
  // the saved one; the others, and junctions left empty, go.
  void Cleanup(const TvxOutputColumnsList* columns);

private:
  void ReadChecked(TvxXmlNode element, const TvxOutputColumnsList* columns);

  TvxFilterConditionJunctionType FOperator;
  bool FNot = false;
  std::vector<std::unique_ptr<TvxFilterCondition>> FItems;
};

class TvxFilterFactory {
public:
  static std::unique_ptr<TvxFilterConditionJunction> Conjunction();
  static std::unique_ptr<TvxFilterConditionJunction> And_() { return Conjunction(); }
  static std::unique_ptr<TvxFilterConditionJunction> Disjunction();
  static std::unique_ptr<TvxFilterConditionJunction> Or_() { return Disjunction(); }
};

} // namespace vx
