/*
 * Gives several PostgreSQL syntax nodes their copying, their described meaning and their way back
 * to SQL text. Each BuildSQLDirect writes its fixed symbols itself and leaves child nodes to their
 * own builders, passing the same writer and format along. A field that affects the meaning has to
 * be carried through both Assign and DescribeMeaning, as the temporary flag and the parameter
 * number are.
 */
#include "dialects/postgresql/TPgSQLSelectIntoClause.h"

#include "core/ast/TastMeaning.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TPgSQLSelectIntoClause)
VX_AST_CLASS_IMPL(TPGSQLEmptyNamePart)
VX_AST_CLASS_IMPL(TPGSQLOperator)
VX_AST_CLASS_IMPL(TPGSQLPositionalParam)
VX_AST_CLASS_IMPL(TPGSQLExpressionArraySelection)

void TPgSQLSelectIntoClause::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  // Only the flag is copied by hand here, and a source of another class leaves it unchanged.
  if (const auto* other = dynamic_cast<const TPgSQLSelectIntoClause*>(source))
    FTemporary = other->FTemporary;
}

void TPgSQLSelectIntoClause::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("temporary", FTemporary);
}

void TPgSQLSelectIntoClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Into");
  // The format may be null, which means no indent and no forced line break. The indent opened here
  // must be closed at the end of the method.
  vavezar->AddIndent(format ? format->IndentInPart() : 0);
  vavezar->NewLineOrSpace(format && format->NewLineAfterPartKeywords(), 1);
  if (FTemporary) {
    vavezar->WriteKeyword(u"Temporary");
    vavezar->Space(3);
  }
  // TABLE is written whether or not the source had it, giving INTO TABLE t or INTO TEMPORARY TABLE
  // t.
  vavezar->WriteKeyword(u"Table");
  vavezar->Space(3);
  BuildOptional(FTableName.get(), vavezar, format);
  vavezar->EndIndent();
}

void TPGSQLOperator::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Apart from a postfix operator's operand: the keyword would run into it.
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Operator");
  vavezar->WriteSymbol(u"(");
  if (FSchema) {
    FSchema->BuildSQL(vavezar, format);
    vavezar->WriteSymbol(u".");
  }
  // The base class writes the bare operator between the parentheses: OPERATOR(s.+) with a schema
  // s, OPERATOR(+) without one.
  TSQLOperator::BuildSQLDirect(vavezar, format);
  vavezar->WriteSymbol(u")");
}

void TPGSQLPositionalParam::Assign(const TPersistent* source)
{
  TSQLExpressionItem::Assign(source);
  if (const auto* other = dynamic_cast<const TPGSQLPositionalParam*>(source))
    FParamNumber = other->FParamNumber;
}

void TPGSQLPositionalParam::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Value("number", FParamNumber);
}

void TPGSQLPositionalParam::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteSymbol(u"$");
  // The number is stored without its sign, so parameter 3 is written as $ followed by 3.
  vavezar->WriteNumber(QString::number(FParamNumber));
}

void TPGSQLExpressionArraySelection::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLExpressionExpressionItem::BuildSQLDirect(vavezar, format);
  vavezar->WriteSymbol(u"[");
  BuildOptional(FSubscript.get(), vavezar, format);
  // The end bound alone decides between element and slice: [1] without it, [1:3] with it.
  if (FSliceEnd) {
    vavezar->WriteSymbol(u":");
    FSliceEnd->BuildSQL(vavezar, format);
  }
  vavezar->WriteSymbol(u"]");
}

} // namespace vx
