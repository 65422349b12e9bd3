/*
 * Copies, describes and writes the expression nodes that belong to Informix alone. Each node adds
 * one or two strings to a shared base class: Assign copies them, DescribeMeaning reports them and
 * BuildSQLDirect writes them around the text of the base. A new field needs a place in all three
 * methods, or copies and descriptions would lose it.
 */
#include "dialects/informix/TinfSQLNodes.h"

#include "core/ast/TastMeaning.h"
#include "core/builder/TSQLVavezar.h"

namespace vx {

VX_AST_CLASS_IMPL(TinfSQLSubstringOperator)
VX_AST_CLASS_IMPL(TinfSQLConctructorExpression)
VX_AST_CLASS_IMPL(TinfSQLCollectionSubquery)

void TinfSQLSubstringOperator::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const TinfSQLSubstringOperator*>(source)) {
    FFromPosition = other->FFromPosition;
    FToPosition = other->FToPosition;
  }
}

void TinfSQLSubstringOperator::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // The positions are reported as text, so 1 and 01 count as different values.
  meaning.Value("from", FFromPosition);
  meaning.Value("to", FToPosition);
}

void TinfSQLSubstringOperator::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The operand comes first and the positions follow it: x with 2 and 4 becomes x[2,4]. The comma
  // and both positions are written without a test for empty text.
  TSQLExpressionExpressionItem::BuildSQLDirect(vavezar, format);
  vavezar->WriteSymbol(u"[");
  vavezar->WriteNumber(FFromPosition);
  vavezar->WriteSymbol(u",");
  vavezar->WriteNumber(FToPosition);
  vavezar->WriteSymbol(u"]");
}

void TinfSQLConctructorExpression::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const TinfSQLConctructorExpression*>(source))
    FConstructorKeyword = other->FConstructorKeyword;
}

void TinfSQLConctructorExpression::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Upper case makes Set and SET the same in meaning, while the field keeps the spelling it was
  // given.
  meaning.Value("constructor", FConstructorKeyword.toUpper());
}

void TinfSQLConctructorExpression::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(FConstructorKeyword);
  vavezar->WriteSymbol(u"(");
  TSQLExpressionItemWithList::BuildSQLDirect(vavezar, format);
  vavezar->WriteSymbol(u")");
}

void TinfSQLCollectionSubquery::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const TinfSQLCollectionSubquery*>(source))
    FCollectionKeyword = other->FCollectionKeyword;
}

void TinfSQLCollectionSubquery::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("collection", FCollectionKeyword.toUpper());
}

void TinfSQLCollectionSubquery::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(FCollectionKeyword);
  // Unlike the constructor above, this adds no brackets of its own; everything after the keyword
  // comes from the base class.
  TSQLExpressionSelect::BuildSQLDirect(vavezar, format);
}

} // namespace vx
