/*
 * Builds, copies and tears down the option objects that lay out an SQL query. Each Assign casts
 * its source to its own type, then runs the public setters inside one batch, so only options that
 * differ are stored and reported. A format that owns others copies them through their own Assign,
 * which carries the copy down the tree without replacing an object.
 */
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

TSQLVavezarItemsListFormat::TSQLVavezarItemsListFormat(IvxBatchUpdatable* parent)
    : TvxUpdatablePersistent(parent)
{
}

void TSQLVavezarItemsListFormat::Assign(const TPersistent* source)
{
  // The cast gives null for a null source as well as for an unrelated type, and both go to the
  // base Assign.
  const auto* src = dynamic_cast<const TSQLVavezarItemsListFormat*>(source);
  if (!src) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  detail::InBatch(*this, [&] {
    SetNewLineAfterItem(src->NewLineAfterItem());
    SetNewLineBeforeComma(src->NewLineBeforeComma());
  });
}

TSQLVavezarConditionFormat::TSQLVavezarConditionFormat(IvxBatchUpdatable* parent)
    : TvxUpdatablePersistent(parent)
{
}

void TSQLVavezarConditionFormat::Assign(const TPersistent* source)
{
  const auto* src = dynamic_cast<const TSQLVavezarConditionFormat*>(source);
  if (!src) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  // An option added to this class must be listed here too, or a copy keeps its old value.
  detail::InBatch(*this, [&] {
    SetNewLineBefore(src->NewLineBefore());
    SetNewLineAfter(src->NewLineAfter());
    SetIndentNestedConditions(src->IndentNestedConditions());
  });
}

// The base is built first, so this can already be passed on as the parent of the owned format.
TSQLVavezarFromClauseFormat::TSQLVavezarFromClauseFormat(IvxBatchUpdatable* parent)
    : TvxUpdatablePersistent(parent), FJoinConditionFormat(std::make_unique<TSQLVavezarConditionFormat>(this))
{
}

TSQLVavezarFromClauseFormat::~TSQLVavezarFromClauseFormat()
{
  // Listeners hear of the end while the owned format still exists.
  try {
    // An exception leaving a destructor would end the program, so it is dropped here.
    BeforeDestruction();
  } catch (...) {
  }
}

void TSQLVavezarFromClauseFormat::Assign(const TPersistent* source)
{
  const auto* src = dynamic_cast<const TSQLVavezarFromClauseFormat*>(source);
  if (!src) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  detail::InBatch(*this, [&] {
    SetNewLineAfterDatasource(src->NewLineAfterDatasource());
    SetNewLineAfterJoin(src->NewLineAfterJoin());
    SetNewLineBeforeComma(src->NewLineBeforeComma());
    SetNewLineBeforeJoinExpression(src->NewLineBeforeJoinExpression());
    SetJoinConditionFormat(src->JoinConditionFormat());
  });
}

TSQLVavezarSelectFormat::TSQLVavezarSelectFormat(IvxBatchUpdatable* parent)
    : TvxUpdatablePersistent(parent), FSelectListFormat(std::make_unique<TSQLVavezarItemsListFormat>(this)),
      FFromClauseFormat(std::make_unique<TSQLVavezarFromClauseFormat>(this)),
      FWhereFormat(std::make_unique<TSQLVavezarConditionFormat>(this)),
      FGroupByFormat(std::make_unique<TSQLVavezarItemsListFormat>(this)),
      FHavingFormat(std::make_unique<TSQLVavezarConditionFormat>(this)),
      FWindowFormat(std::make_unique<TSQLVavezarItemsListFormat>(this)),
      FOrderByFormat(std::make_unique<TSQLVavezarItemsListFormat>(this))
{
}

TSQLVavezarSelectFormat::~TSQLVavezarSelectFormat()
{
  try {
    BeforeDestruction();
  } catch (...) {
  }
}

void TSQLVavezarSelectFormat::Assign(const TPersistent* source)
{
  const auto* src = dynamic_cast<const TSQLVavezarSelectFormat*>(source);
  if (!src) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  detail::InBatch(*this, [&] {
    SetIndentGlobal(src->IndentGlobal());
    SetMainPartsFromNewLine(src->MainPartsFromNewLine());
    SetIndentInPart(src->IndentInPart());
    SetNewLineAfterPartKeywords(src->NewLineAfterPartKeywords());
    // From here on each setter runs the Assign of an owned format. One full copy therefore opens
    // nine batches: this one, one for each of the seven parts, and one for the join conditions
    // inside the FROM format.
    SetSelectListFormat(src->SelectListFormat());
    SetFromClauseFormat(src->FromClauseFormat());
    SetWhereFormat(src->WhereFormat());
    SetGroupByFormat(src->GroupByFormat());
    SetHavingFormat(src->HavingFormat());
    SetWindowFormat(src->WindowFormat());
    SetOrderByFormat(src->OrderByFormat());
  });
}

} // namespace vx
