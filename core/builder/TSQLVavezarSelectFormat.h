/*
 * Keeps the layout options for SQL text as a tree: the format of a query level owns one format for
 * each clause, and the FROM format owns one more for join conditions. Setters of plain options go
 * through SetOption, which ignores an equal value and otherwise stores it and notifies. Setters of
 * owned formats call Assign on the object already held, so the tree keeps its shape and only
 * values move. InBatch brackets such a copy with BeginUpdate and EndUpdate.
 */
#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/VxBuilderTypes.h"

#include <memory>
#include <utility>

namespace vx {

namespace detail {

// Option setters store only a different value, and only then report the change.
template <class T>
void SetOption(IvxBatchUpdatable& owner, T& field, const T& value)
{
  // A new list format has FNewLineBeforeComma false: setting false returns here, setting true
  // stores it and notifies once, and setting true again returns here.
  if (field == value)
    return;
  // Stored before the notification, so code that reacts to it reads the new value.
  field = value;
  owner.NotifyUpdated();
}

// Runs body inside one batch of owner, so a copy of many options reports once.
template <class Body>
void InBatch(IvxBatchUpdatable& owner, Body&& body)
{
  // Kept outside TryFinally: if BeginUpdate itself throws, no EndUpdate runs for a batch that was
  // not opened.
  owner.BeginUpdate();
  // EndUpdate is the finishing step, so a body that throws halfway does not leave the batch open.
  // Options copied before the throw keep their new values.
  TryFinally(std::forward<Body>(body), [&] { owner.EndUpdate(); });
}

} // namespace detail

// Layout of a comma-separated list (select list, GROUP BY, WINDOW, ORDER BY).
class TSQLVavezarItemsListFormat : public TvxUpdatablePersistent {
public:
  explicit TSQLVavezarItemsListFormat(IvxBatchUpdatable* parent = nullptr);

  void Assign(const TPersistent* source) override;

  bool NewLineAfterItem() const { return FNewLineAfterItem; }
  void SetNewLineAfterItem(bool value) { detail::SetOption(*this, FNewLineAfterItem, value); }
  bool NewLineBeforeComma() const { return FNewLineBeforeComma; }
  void SetNewLineBeforeComma(bool value) { detail::SetOption(*this, FNewLineBeforeComma, value); }

private:
  bool FNewLineAfterItem = true;
  bool FNewLineBeforeComma = false;
};

// Layout of WHERE, HAVING and join conditions written in condition layout.
class TSQLVavezarConditionFormat : public TvxUpdatablePersistent {
public:
  explicit TSQLVavezarConditionFormat(IvxBatchUpdatable* parent = nullptr);

  void Assign(const TPersistent* source) override;

  TSQLVavezarConditionFormatNL NewLineBefore() const { return FNewLineBefore; }
  void SetNewLineBefore(TSQLVavezarConditionFormatNL value)
  {
    detail::SetOption(*this, FNewLineBefore, value);
  }
  TSQLVavezarConditionFormatNL NewLineAfter() const { return FNewLineAfter; }
  void SetNewLineAfter(TSQLVavezarConditionFormatNL value) { detail::SetOption(*this, FNewLineAfter, value); }
  int IndentNestedConditions() const { return FIndentNestedConditions; }
  // The number is stored as given, with no limit applied here.
  void SetIndentNestedConditions(int value) { detail::SetOption(*this, FIndentNestedConditions, value); }

private:
  // The two break modes are set independently; by default there is none before and nlTopmostOr
  // after.
  TSQLVavezarConditionFormatNL FNewLineBefore = TSQLVavezarConditionFormatNL::nlNone;
  TSQLVavezarConditionFormatNL FNewLineAfter = TSQLVavezarConditionFormatNL::nlTopmostOr;
  int FIndentNestedConditions = 2;
};

// Layout of the FROM clause.
class TSQLVavezarFromClauseFormat : public TvxUpdatablePersistent {
public:
  explicit TSQLVavezarFromClauseFormat(IvxBatchUpdatable* parent = nullptr);
  // Declared because its body must call BeforeDestruction while the join format is still alive.
  // The list and condition formats own no object and declare no destructor.
  ~TSQLVavezarFromClauseFormat() override;

  void Assign(const TPersistent* source) override;

  bool NewLineAfterDatasource() const { return FNewLineAfterDatasource; }
  void SetNewLineAfterDatasource(bool value) { detail::SetOption(*this, FNewLineAfterDatasource, value); }
  bool NewLineAfterJoin() const { return FNewLineAfterJoin; }
  void SetNewLineAfterJoin(bool value) { detail::SetOption(*this, FNewLineAfterJoin, value); }
  bool NewLineBeforeComma() const { return FNewLineBeforeComma; }
  void SetNewLineBeforeComma(bool value) { detail::SetOption(*this, FNewLineBeforeComma, value); }
  bool NewLineBeforeJoinExpression() const { return FNewLineBeforeJoinExpression; }
  void SetNewLineBeforeJoinExpression(bool value)
  {
    detail::SetOption(*this, FNewLineBeforeJoinExpression, value);
  }

  // Owned; the setter copies the given format into it.
  TSQLVavezarConditionFormat* JoinConditionFormat() { return FJoinConditionFormat.get(); }
  // Assign reads its source through this overload, so a copy cannot change the nested options it
  // copies from.
  const TSQLVavezarConditionFormat* JoinConditionFormat() const { return FJoinConditionFormat.get(); }
  void SetJoinConditionFormat(const TSQLVavezarConditionFormat* value)
  {
    // A null value fails the cast inside Assign and ends in the base Assign; the held object is
    // not replaced.
    FJoinConditionFormat->Assign(value);
  }

private:
  bool FNewLineAfterDatasource = true;
  bool FNewLineAfterJoin = false;
  bool FNewLineBeforeComma = false;
  bool FNewLineBeforeJoinExpression = false;
  // Set in the constructor and not reseated afterwards, so a pointer from the getter stays good
  // until this format is destroyed.
  std::unique_ptr<TSQLVavezarConditionFormat> FJoinConditionFormat;
};

// Layout of one query level. The object-valued options are owned; their setters copy.
class TSQLVavezarSelectFormat : public TvxUpdatablePersistent {
public:
  explicit TSQLVavezarSelectFormat(IvxBatchUpdatable* parent = nullptr);
  ~TSQLVavezarSelectFormat() override;

  // Copies values through the whole tree and shares no object with the source, so later changes to
  // one do not reach the other.
  void Assign(const TPersistent* source) override;

  int IndentGlobal() const { return FIndentGlobal; }
  void SetIndentGlobal(int value) { detail::SetOption(*this, FIndentGlobal, value); }
  bool MainPartsFromNewLine() const { return FMainPartsFromNewLine; }
  void SetMainPartsFromNewLine(bool value) { detail::SetOption(*this, FMainPartsFromNewLine, value); }
  int IndentInPart() const { return FIndentInPart; }
  void SetIndentInPart(int value) { detail::SetOption(*this, FIndentInPart, value); }
  bool NewLineAfterPartKeywords() const { return FNewLineAfterPartKeywords; }
  void SetNewLineAfterPartKeywords(bool value) { detail::SetOption(*this, FNewLineAfterPartKeywords, value); }

  // Allows changes in place. They run through the nested format's setters, which call
  // NotifyUpdated on that nested object, not directly on this one.
  TSQLVavezarItemsListFormat* SelectListFormat() { return FSelectListFormat.get(); }
  const TSQLVavezarItemsListFormat* SelectListFormat() const { return FSelectListFormat.get(); }
  void SetSelectListFormat(const TSQLVavezarItemsListFormat* value) { FSelectListFormat->Assign(value); }

  TSQLVavezarFromClauseFormat* FromClauseFormat() { return FFromClauseFormat.get(); }
  const TSQLVavezarFromClauseFormat* FromClauseFormat() const { return FFromClauseFormat.get(); }
  void SetFromClauseFormat(const TSQLVavezarFromClauseFormat* value) { FFromClauseFormat->Assign(value); }

  TSQLVavezarConditionFormat* WhereFormat() { return FWhereFormat.get(); }
  const TSQLVavezarConditionFormat* WhereFormat() const { return FWhereFormat.get(); }
  // WHERE and HAVING share a type but not an object: passing HavingFormat() here copies its three
  // values, and the two can still differ later.
  void SetWhereFormat(const TSQLVavezarConditionFormat* value) { FWhereFormat->Assign(value); }

  TSQLVavezarItemsListFormat* GroupByFormat() { return FGroupByFormat.get(); }
  const TSQLVavezarItemsListFormat* GroupByFormat() const { return FGroupByFormat.get(); }
  void SetGroupByFormat(const TSQLVavezarItemsListFormat* value) { FGroupByFormat->Assign(value); }

  TSQLVavezarConditionFormat* HavingFormat() { return FHavingFormat.get(); }
  const TSQLVavezarConditionFormat* HavingFormat() const { return FHavingFormat.get(); }
  void SetHavingFormat(const TSQLVavezarConditionFormat* value) { FHavingFormat->Assign(value); }

  TSQLVavezarItemsListFormat* WindowFormat() { return FWindowFormat.get(); }
  const TSQLVavezarItemsListFormat* WindowFormat() const { return FWindowFormat.get(); }
  void SetWindowFormat(const TSQLVavezarItemsListFormat* value) { FWindowFormat->Assign(value); }

  TSQLVavezarItemsListFormat* OrderByFormat() { return FOrderByFormat.get(); }
  const TSQLVavezarItemsListFormat* OrderByFormat() const { return FOrderByFormat.get(); }
  void SetOrderByFormat(const TSQLVavezarItemsListFormat* value) { FOrderByFormat->Assign(value); }

private:
  int FIndentGlobal = 0;
  bool FMainPartsFromNewLine = true;
  int FIndentInPart = 2;
  bool FNewLineAfterPartKeywords = false;
  // Members are built in declaration order, so the plain options above have their defaults before
  // the first owned format receives this as its parent. Keep the order in step with the
  // constructor's initializer list.
  std::unique_ptr<TSQLVavezarItemsListFormat> FSelectListFormat;
  std::unique_ptr<TSQLVavezarFromClauseFormat> FFromClauseFormat;
  std::unique_ptr<TSQLVavezarConditionFormat> FWhereFormat;
  std::unique_ptr<TSQLVavezarItemsListFormat> FGroupByFormat;
  std::unique_ptr<TSQLVavezarConditionFormat> FHavingFormat;
  std::unique_ptr<TSQLVavezarItemsListFormat> FWindowFormat;
  std::unique_ptr<TSQLVavezarItemsListFormat> FOrderByFormat;
};

} // namespace vx
