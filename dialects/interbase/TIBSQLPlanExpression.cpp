/*
 * Writes the InterBase plan, FOR UPDATE, CONTAINING and STARTING nodes back as SQL, and copies and
 * describes their enum and flag fields. BuildSQLDirect sends keywords, symbols and spaces to the
 * builder and hands child nodes to their own BuildSQL, so a plan nested in a plan is written
 * recursively. Each enum or flag is named by hand in both Assign and DescribeMeaning, so a new one
 * has to be added to both.
 */
#include "dialects/interbase/TIBSQLPlanExpression.h"

#include "core/ast/TastMeaning.h"
#include "core/builder/TSQLVavezar.h"

namespace vx {

VX_AST_CLASS_IMPL(TIBSQLPlanExpression)
VX_AST_CLASS_IMPL(TIBSQLPlanItem)
VX_AST_CLASS_IMPL(TIBSQLForUpdateClause)
VX_AST_CLASS_IMPL(TSQLExpressionContaining)
VX_AST_CLASS_IMPL(TSQLExpressionStarting)

namespace {

// Puts the space before the word and none after it, so the caller adds one ahead of whatever
// follows.
void SpaceKeyword(TSQLVavezar* vavezar, QStringView word)
{
  vavezar->Space(3);
  vavezar->WriteKeyword(word);
}

// The list's nodes separated by a comma and a space.
void CommaList(const TastNodeWithList& list, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  for (int i = 0; i < list.GetCount(); ++i) {
    // The separator goes before each node but the first, so one node gets no comma and an empty
    // list writes nothing.
    if (i > 0) {
      vavezar->WriteSymbol(u",");
      vavezar->Space(3);
    }
    list.GetItems(i)->BuildSQL(vavezar, format);
  }
}

} // namespace

// ---- TIBSQLPlanExpression ----

void TIBSQLPlanExpression::Assign(const TPersistent* source)
{
  TastNodeWithList::Assign(source);
  // A source of another class fails the cast and leaves FPlanType as it was.
  if (const auto* other = dynamic_cast<const TIBSQLPlanExpression*>(source))
    FPlanType = other->FPlanType;
}

void TIBSQLPlanExpression::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("plan", static_cast<int>(FPlanType));
}

void TIBSQLPlanExpression::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Each operator writes its own trailing space, so ptNone leads straight into the bracket, while
  // ptSortMerge gives Sort Merge (a, b).
  switch (FPlanType) {
  case TIBPlanType::ptNone:
    break;
  case TIBPlanType::ptJoin:
    vavezar->WriteKeyword(u"Join");
    vavezar->Space(3);
    break;
  case TIBPlanType::ptMerge:
    vavezar->WriteKeyword(u"Merge");
    vavezar->Space(3);
    break;
  case TIBPlanType::ptSort:
    vavezar->WriteKeyword(u"Sort");
    vavezar->Space(3);
    break;
  case TIBPlanType::ptSortMerge:
    vavezar->WriteKeyword(u"Sort");
    SpaceKeyword(vavezar, u"Merge");
    vavezar->Space(3);
    break;
  }
  vavezar->WriteSymbol(u"(");
  // A nested plan in the list adds its own operator and brackets, as in Join (a Natural, Merge (b,
  // c)).
  CommaList(*this, vavezar, format);
  vavezar->WriteSymbol(u")");
}

// ---- TIBSQLPlanItem ----

void TIBSQLPlanItem::Assign(const TPersistent* source)
{
  TastNodeWithList::Assign(source);
  if (const auto* other = dynamic_cast<const TIBSQLPlanItem*>(source))
    FItemType = other->FItemType;
}

void TIBSQLPlanItem::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("item", static_cast<int>(FItemType));
}

void TIBSQLPlanItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The stream name is optional; without it the item starts at the access word.
  if (FStreamName) {
    FStreamName->BuildSQL(vavezar, format);
    vavezar->Space(3);
  }
  switch (FItemType) {
  // Natural returns at once, so index names in the list are not written for it.
  case TIBPlanItemType::piNatural:
    vavezar->WriteKeyword(u"Natural");
    return;
  case TIBPlanItemType::piIndex:
    vavezar->WriteKeyword(u"Index");
    break;
  case TIBPlanItemType::piOrder:
    vavezar->WriteKeyword(u"Order");
    break;
  }
  // With no index names the item ends at the keyword, without a trailing space or empty brackets.
  if (GetCount() == 0)
    return;
  vavezar->Space(3);
  if (FItemType == TIBPlanItemType::piIndex) {
    vavezar->WriteSymbol(u"(");
    CommaList(*this, vavezar, format);
    vavezar->WriteSymbol(u")");
    return;
  }
  // ORDER i, then the indexes of a Firebird navigational scan's list: ORDER i INDEX (j, k).
  GetItems(0)->BuildSQL(vavezar, format);
  // For the list a, b, c the name a is already out: i = 1 opens Index (b and i = 2 adds the comma
  // and c, giving Order a Index (b, c). With one index the loop does not run, and the count test
  // after it leaves out the closing bracket too.
  for (int i = 1; i < GetCount(); ++i) {
    if (i == 1) {
      SpaceKeyword(vavezar, u"Index");
      vavezar->Space(3);
      vavezar->WriteSymbol(u"(");
    } else {
      vavezar->WriteSymbol(u",");
      vavezar->Space(3);
    }
    GetItems(i)->BuildSQL(vavezar, format);
  }
  if (GetCount() > 1)
    vavezar->WriteSymbol(u")");
}

// ---- TIBSQLForUpdateClause ----

void TIBSQLForUpdateClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"FOR");
  SpaceKeyword(vavezar, u"UPDATE");
  // Without columns the clause is plain FOR UPDATE, and OF is left out since it needs a name after
  // it.
  if (GetCount() == 0)
    return;
  SpaceKeyword(vavezar, u"OF");
  vavezar->Space(3);
  CommaList(*this, vavezar, format);
}

// ---- TSQLExpressionContaining, TSQLExpressionStarting ----

void TSQLExpressionContaining::Assign(const TPersistent* source)
{
  TSQLExpressionOperationExpression::Assign(source);
  if (const auto* other = dynamic_cast<const TSQLExpressionContaining*>(source))
    FNegated = other->FNegated;
}

void TSQLExpressionContaining::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("not", FNegated);
}

void TSQLExpressionContaining::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  // Not goes between the left operand and the operator: x Not Containing y.
  if (FNegated)
    SpaceKeyword(vavezar, u"Not");
  SpaceKeyword(vavezar, u"Containing");
  vavezar->Space(3);
  BuildOptional(Second(), vavezar, format);
}

void TSQLExpressionStarting::Assign(const TPersistent* source)
{
  TSQLExpressionOperationExpression::Assign(source);
  if (const auto* other = dynamic_cast<const TSQLExpressionStarting*>(source)) {
    FNegated = other->FNegated;
    FWith = other->FWith;
  }
}

void TSQLExpressionStarting::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("not", FNegated);
  meaning.Flag("with", FWith);
}

void TSQLExpressionStarting::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  if (FNegated)
    SpaceKeyword(vavezar, u"Not");
  SpaceKeyword(vavezar, u"Starting");
  // The optional word is written only if the flag is set, so x Starting y and x Starting With y
  // both keep their form.
  if (FWith)
    SpaceKeyword(vavezar, u"With");
  vavezar->Space(3);
  BuildOptional(Second(), vavezar, format);
}

} // namespace vx
