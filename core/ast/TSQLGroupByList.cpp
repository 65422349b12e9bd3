/*
 * Copies, prints and describes the content of a GROUP BY. BuildSQLDirect writes the star or the
 * expressions, inside Cube(...) or Rollup(...) when a type is set; the words GROUP BY come from
 * BuildGroupByKeywords, which it does not call.
 */
#include "core/ast/TSQLGroupByList.h"

#include "core/ast/TSQLOrderByClause.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/ast/TastMeaning.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLGroupByList)

void TSQLGroupByList::Assign(const TPersistent* source)
{
  TSQLExpressionsList::Assign(source);
  if (auto* other = AssignSourceAs<TSQLGroupByList>(this, source)) {
    FStar = other->FStar;
    FGroupByType = other->FGroupByType;
  }
}

void TSQLGroupByList::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (FGroupByType != TSQLGroupByType::gbtNone) {
    vavezar->WriteKeyword(FGroupByType == TSQLGroupByType::gbtCube ? QStringLiteral("Cube")
                                                                   : QStringLiteral("Rollup"));
    vavezar->WriteSymbol(u"(");
  }
  // The star takes the place of the items, so expressions in the list are not printed while FStar
  // is set. A null format also gives a null list format, which puts no line breaks between items.
  if (FStar)
    vavezar->WriteSymbol(u"*");
  else
    BuildFormattedList(this, vavezar, format, format ? format->GroupByFormat() : nullptr);
  if (FGroupByType != TSQLGroupByType::gbtNone)
    vavezar->WriteSymbol(u")");
}

void TSQLGroupByList::BuildGroupByKeywords(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteKeyword(u"Group");
  vavezar->Space(3);
  vavezar->WriteKeyword(u"By");
}

void TSQLGroupByList::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("star", FStar);
  meaning.Value("type", int(FGroupByType));
}

} // namespace vx
