/*
 * Writes the SQL text of the expression nodes built around one operand, from brackets, casts and
 * conversions to operators. Each BuildSQLDirect emits its own keywords and symbols and hands the
 * child nodes to BuildSQL in the order the notation asks for. Absent children are skipped while
 * the fixed symbols around them are still written. Brackets are also written in the condition
 * layout, where they pass nesting level and indent on to the lists inside them.
 */
#include "core/ast/TSQLExpressionOperators.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/ast/TastMeaning.h"

namespace vx {

// Every class the header declares, those made by its class macros included, has its line here; a
// new class needs one too.
VX_AST_CLASS_IMPL(TSQLExpressionExpressionItem)
VX_AST_CLASS_IMPL(TSQLExpressionOperation)
VX_AST_CLASS_IMPL(TSQLExpressionLogicalOperation)
VX_AST_CLASS_IMPL(TSQLExpressionOperationExpression)
VX_AST_CLASS_IMPL(TSQLExpressionBrackets)
VX_AST_CLASS_IMPL(TSQLExpressionTypeCast)
VX_AST_CLASS_IMPL(TSQLExpressionCast)
VX_AST_CLASS_IMPL(TSQLExpressionCastOperator)
VX_AST_CLASS_IMPL(TSQLExpressionConvert)
VX_AST_CLASS_IMPL(TSQLExpressionConvertReverse)
VX_AST_CLASS_IMPL(TSQLExpressionFieldSelection)
VX_AST_CLASS_IMPL(TSQLExpressionMethodCall)
VX_AST_CLASS_IMPL(TSQLOperator)
VX_AST_CLASS_IMPL(TSQLExpressionOperator)
VX_AST_CLASS_IMPL(TSQLExpressionOperatorPrefix)
VX_AST_CLASS_IMPL(TSQLExpressionOperatorPrefixWithSpace)
VX_AST_CLASS_IMPL(TSQLExpressionOperatorPostfix)
VX_AST_CLASS_IMPL(TSQLExpressionOperatorBinary)
VX_AST_CLASS_IMPL(TSQLExpressionTruthTest)

void TSQLExpressionExpressionItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
}

// Same text as the base BuildSQLDirect, but not virtual: called on a bracket node holding x it
// writes x, not (x).
void TSQLExpressionExpressionItem::BuildSQLExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
}

void TSQLExpressionBrackets::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteSymbol(u"(");
  BuildOptional(Operand(), vavezar, format);
  vavezar->WriteSymbol(u")");
}

// The ignored last argument is inBrackets: a bracket from the SQL text is written even directly
// inside another, so ((a)) keeps both pairs.
void TSQLExpressionBrackets::BuildSQLCosmetic(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                                              const TSQLVavezarConditionFormat* conditionFormat, int level,
                                              bool)
{
  vavezar->WriteSymbol(u"(");
  const int indent = conditionFormat ? conditionFormat->IndentNestedConditions() : 0;
  if (indent > 0)
    vavezar->AddIndent(indent);
  // Level + 1 tells an AND or OR list inside that it is not topmost, so of the new-line modes just
  // nlAllLogical still breaks its lines. The true stops that list from adding cosmetic brackets of
  // its own.
  if (Operand())
    Operand()->BuildSQLCosmetic(vavezar, format, conditionFormat, level + 1, true);
  // Must test the same value as the AddIndent above, or the indents no longer pair up. It ends
  // before ")" so that the closing bracket is outside the indent.
  if (indent > 0)
    vavezar->EndIndent();
  vavezar->WriteSymbol(u")");
}

void TSQLExpressionCast::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Cast");
  vavezar->WriteSymbol(u"(");
  BuildOptional(Operand(), vavezar, format);
  vavezar->Space(3);
  vavezar->WriteKeyword(u"As");
  vavezar->Space(3);
  BuildOptional(TargetType(), vavezar, format);
  vavezar->WriteSymbol(u")");
}

void TSQLExpressionCastOperator::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  vavezar->WriteSymbol(u"::");
  BuildOptional(TargetType(), vavezar, format);
}

// The type comes before the operand, the reverse of TSQLExpressionConvertReverse: Convert(t,x) or,
// with a style, Convert(t,x,s).
void TSQLExpressionConvert::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Convert");
  vavezar->WriteSymbol(u"(");
  BuildOptional(TargetType(), vavezar, format);
  vavezar->WriteSymbol(u",");
  BuildOptional(Operand(), vavezar, format);
  // Tested here instead of using BuildOptional because the comma must vanish together with the
  // style.
  if (FStyle) {
    vavezar->WriteSymbol(u",");
    FStyle->BuildSQL(vavezar, format);
  }
  vavezar->WriteSymbol(u")");
}

void TSQLExpressionConvertReverse::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Convert");
  vavezar->WriteSymbol(u"(");
  BuildOptional(Operand(), vavezar, format);
  vavezar->WriteSymbol(u",");
  vavezar->Space(3);
  BuildOptional(TargetType(), vavezar, format);
  vavezar->WriteSymbol(u")");
}

void TSQLExpressionFieldSelection::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  // A null field is a value of its own, the star: x with field f gives x.f, without a field x.*.
  if (FField) {
    vavezar->WriteSymbol(u".");
    FField->BuildSQL(vavezar, format);
  } else {
    vavezar->WriteSymbol(u".*");
  }
}

void TSQLExpressionMethodCall::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  vavezar->WriteSymbol(u".");
  BuildOptional(FMethod.get(), vavezar, format);
}

// FText is a plain string and no child node, so it is copied here; if the source is not accepted
// as an operator, the old text stays.
void TSQLOperator::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLOperator>(this, source))
    FText = other->FText;
}

void TSQLOperator::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteSymbol(FText);
}

TSQLExpressionOperator::TSQLExpressionOperator(TvxBaseSQLContext* context, const QString& text)
    : TSQLExpressionOperation(context)
{
  FOperator.Reset(NewNode<TSQLOperator>(context, text));
}

TSQLExpressionOperator::TSQLExpressionOperator(TvxBaseSQLContext* context,
                                               std::unique_ptr<TSQLExpressionItem> operand,
                                               const QString& text)
    : TSQLExpressionOperation(context, std::move(operand))
{
  FOperator.Reset(NewNode<TSQLOperator>(context, text));
}

TSQLExpressionOperator::TSQLExpressionOperator(TvxBaseSQLContext* context,
                                               std::unique_ptr<TSQLExpressionItem> operand,
                                               std::unique_ptr<TSQLOperator> op)
    : TSQLExpressionOperation(context, std::move(operand))
{
  FOperator.Reset(std::move(op));
}

// The space before the operator keeps nested signs apart: a minus on a minus on x gives - -x,
// while --x would start an SQL comment.
void TSQLExpressionOperatorPrefix::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (Operator()) {
    vavezar->Space(3);
    Operator()->BuildSQL(vavezar, format);
  }
  BuildOptional(Operand(), vavezar, format);
}

// Word operators need the second space as well: without it Prior and x would run together as
// Priorx.
void TSQLExpressionOperatorPrefixWithSpace::BuildSQLDirect(TSQLVavezar* vavezar,
                                                           TSQLVavezarSelectFormat* format)
{
  if (Operator()) {
    vavezar->Space(3);
    Operator()->BuildSQL(vavezar, format);
    vavezar->Space(3);
  }
  BuildOptional(Operand(), vavezar, format);
}

void TSQLExpressionOperatorPostfix::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  BuildOptional(Operator(), vavezar, format);
}

// Which operators compare is asked of the context, so a node without a context or an operator
// counts as not logical. Case is ignored for operators that are words.
bool TSQLExpressionOperatorBinary::IsLogical() const
{
  if (!Operator() || !Context())
    return false;
  return Context()->GetComparisonOperators().contains(Operator()->Text(), Qt::CaseInsensitive);
}

// Adds no brackets by operator precedence: a product whose left operand is a bare sum a + b would
// come out as a + b * c. The grouping has to be in the tree as TSQLExpressionBrackets.
void TSQLExpressionOperatorBinary::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Operand(), vavezar, format);
  vavezar->Space(3);
  BuildOptional(Operator(), vavezar, format);
  vavezar->Space(2);
  BuildOptional(FRightOperand.get(), vavezar, format);
}

// Steps over one bracket: for ((a)) the outer node returns the inner bracket, not a. An empty
// bracket returns itself, so the result is not null.
const TastNodeBase* TSQLExpressionBrackets::MeaningNode() const
{
  return Operand() ? static_cast<const TastNodeBase*>(Operand()) : this;
}

// Upper case makes like and LIKE mean the same, while FText keeps the case for writing.
void TSQLOperator::DescribeMeaning(TastMeaning& meaning) const
{
  meaning.Text(FText.toUpper());
}

} // namespace vx
