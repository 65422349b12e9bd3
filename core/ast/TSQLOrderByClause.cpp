/*
 * Prints and copies ORDER BY: its keywords, its items and the ordering words of each item.
 * BuildFormattedList is the shared routine for comma-separated lists and serves TSQLGroupByList as
 * well. The keywords and the list are printed by separate methods, so BuildSQLDirect of the clause
 * gives the items alone.
 */
#include "core/ast/TSQLOrderByClause.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/ast/TastMeaning.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLOrderByItem)
VX_AST_CLASS_IMPL(TSQLOrderByClause)

void BuildFormattedList(const TastNodeWithList* list, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                        const TSQLVavezarItemsListFormat* listFormat)
{
  // Tracks whether an item has been written, not the index, so null entries leave no stray comma:
  // a, null, b prints as a, b, and a null at the front adds no leading comma.
  bool first = true;
  for (int i = 0; i < list->GetCount(); ++i) {
    TastNode* item = list->GetItems(i);
    if (!item)
      continue;
    if (!first) {
      // A null list format means no breaks; the two settings act independently, one before the
      // comma and one after it.
      if (listFormat && listFormat->NewLineBeforeComma())
        vavezar->NewLine();
      vavezar->WriteSymbol(u",");
      if (listFormat && listFormat->NewLineAfterItem())
        vavezar->NewLine();
      else
        vavezar->Space(2);
    }
    first = false;
    item->BuildSQL(vavezar, format);
  }
}

void TSQLOrderByItem::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLOrderByItem>(this, source)) {
    FSortOrder = other->FSortOrder;
    FNullOrdering = other->FNullOrdering;
  }
}

void TSQLOrderByItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (FExpression)
    FExpression->BuildSQL(vavezar, format);
  // The order follows the SQL syntax: expression, direction, then null placement, as in a Desc
  // Nulls Last.
  BuildSortOrder(vavezar, format);
  BuildNullOrdering(vavezar, format);
  if (FTrailingNode) {
    vavezar->Space(3);
    FTrailingNode->BuildSQL(vavezar, format);
  }
}

void TSQLOrderByItem::BuildSortOrder(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  // Only obDesc writes a word; ascending is the SQL default and needs none.
  if (FSortOrder != TSQLOrderByOrders::obDesc)
    return;
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Desc");
}

void TSQLOrderByItem::BuildNullOrdering(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  if (FNullOrdering == TSQLOrderByNullOrdering::obnDefault)
    return;
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Nulls");
  vavezar->Space(3);
  vavezar->WriteKeyword(FNullOrdering == TSQLOrderByNullOrdering::obnNullsFirst ? QStringLiteral("First")
                                                                                : QStringLiteral("Last"));
}

void TSQLOrderByClause::Assign(const TPersistent* source)
{
  TastNodeWithList::Assign(source);
  if (auto* other = AssignSourceAs<TSQLOrderByClause>(this, source))
    FSiblings = other->FSiblings;
}

void TSQLOrderByClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // No list format is passed, so the items are separated without line breaks; a caller wanting
  // breaks uses BuildOrderByList with one.
  BuildOrderByList(vavezar, format, nullptr);
}

void TSQLOrderByClause::BuildOrderByKeywords(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteKeyword(u"Order");
  if (FSiblings) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Siblings");
  }
  vavezar->Space(3);
  vavezar->WriteKeyword(u"By");
}

void TSQLOrderByClause::BuildOrderByList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                                         const TSQLVavezarItemsListFormat* listFormat)
{
  BuildFormattedList(this, vavezar, format, listFormat);
}

void TSQLOrderByItem::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Both enums go out as integers, so the numbers of their values matter here.
  meaning.Value("order", int(FSortOrder));
  meaning.Value("nulls", int(FNullOrdering));
}

void TSQLOrderByClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("siblings", FSiblings);
}

} // namespace vx
