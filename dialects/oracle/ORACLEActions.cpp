/*
 * Helpers the Oracle grammar's actions call to finish tree nodes. One group hands a parsed clause
 * to the Oracle extender hanging on a statement, select, source or WITH item. The other builds
 * expression nodes whose shape depends on what the operands turn out to be. Ownership moves along
 * with the unique pointers, and where a part has to be taken from a node that keeps owning it, the
 * part is cloned into the parser's SQL context.
 */
#include "dialects/oracle/ORACLEActions.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TastToken.h"
#include "core/context/TvxBaseSQLContext.h"

#include <algorithm>

namespace vx::ora {

using actions::Make;
using actions::UExpr;

namespace {

// Gives null both when the node has no extender and when its extender is of another class, so each
// setter below tests the result before using it.
template <class X> X* ExtenderOf(const TastNode& node)
{
  return dynamic_cast<X*>(node.Extender());
}

} // namespace

void SetForUpdate(TSQLSelectStatement& statement, std::unique_ptr<ToraSQLForUpdateClause> clause)
{
  if (auto* x = ExtenderOf<ToraSQLSelectStatementExtender>(statement))
    x->SetForUpdateClause(std::move(clause));
}

void SetRestriction(TSQLSelectStatement& statement, std::unique_ptr<ToraSQLSubDaderRestrictionClause> clause)
{
  if (auto* x = ExtenderOf<ToraSQLSelectStatementExtender>(statement))
    x->SetRestrictionClause(std::move(clause));
}

void SetRestriction(TSQLFromSource& source, std::unique_ptr<ToraSQLSubDaderRestrictionClause> clause)
{
  // A source's restriction sits in a different extender class from its partition and sample
  // clauses, so a source carrying only ToraSQLFromSourceExtender does not keep it.
  if (auto* x = ExtenderOf<ToraSQLFromDaderExtender>(source))
    x->SetRestrictionClause(std::move(clause));
}

void SetHierarchical(TSQLSubDaderSelectExpression& select,
                     std::unique_ptr<ToraSQLHierarchicalDaderClause> clause)
{
  if (auto* x = ExtenderOf<ToraSQLSubDaderExtender>(select))
    x->SetHierarchicalClause(std::move(clause));
}

void SetModel(TSQLSubDaderSelectExpression& select, std::unique_ptr<ToraSQLModelClause> clause)
{
  if (auto* x = ExtenderOf<ToraSQLSubDaderExtender>(select))
    x->SetModelClause(std::move(clause));
}

void SetPartition(TSQLFromSource& source, std::unique_ptr<ToraSQLPartitionClause> clause)
{
  if (auto* x = ExtenderOf<ToraSQLFromSourceExtender>(source))
    x->SetPartitionClause(std::move(clause));
}

void SetSample(TSQLFromSource& source, std::unique_ptr<ToraSQLSampleClause> clause)
{
  if (auto* x = ExtenderOf<ToraSQLFromSourceExtender>(source))
    x->SetSampleClause(std::move(clause));
}

void SetDaderPartition(TSQLFromSource& source, std::unique_ptr<TastNodeWithList> clause)
{
  if (auto* x = ExtenderOf<ToraSQLFromSourceExtender>(source))
    x->SetDaderPartitionClause(std::move(clause));
}

void SetSearch(TSQLWithClauseItem& item, std::unique_ptr<TastNodeWithList> clause)
{
  // SEARCH and CYCLE share this one extender, so an item can hold both, and setting one does not
  // go through the other.
  if (auto* x = ExtenderOf<ToraWithClauseItemExtender>(item))
    x->SetSearchClause(std::move(clause));
}

void SetCycle(TSQLWithClauseItem& item, std::unique_ptr<TastNodeWithList> clause)
{
  if (auto* x = ExtenderOf<ToraWithClauseItemExtender>(item))
    x->SetCycleClause(std::move(clause));
}

// Looks at the run-time class of value to pick the node. A sub-query gives
// TSQLExpressionInSubDader; everything else gives TSQLExpressionInSet with a flat list of values.
// NOT IN uses the same classes with the negated flag set.
UExpr In(const TvxBaseParser& parser, UExpr operand, bool negated, UExpr value)
{
  if (auto* select = dynamic_cast<TSQLExpressionSelect*>(value.get())) {
    auto n = Make<TSQLExpressionInSubDader>(parser, std::move(operand));
    // The tree offers no way to detach the sub-query; a copy takes its place.
    n->SetSubDader(CloneNode(select->SubDader(), parser.SQLContext()));
    n->SetNegated(negated);
    return n;
  }
  auto n = Make<TSQLExpressionInSet>(parser, std::move(operand));
  n->SetNegated(negated);
  std::unique_ptr<TSQLExpressionsList> values;
  // A row such as (1, 2, 3) becomes three separate values. The items are cloned because the row
  // still owns them and is destroyed with value on return.
  if (auto* row = dynamic_cast<TSQLExpressionExpressionsList*>(value.get())) {
    values = Make<TSQLExpressionsList>(parser);
    for (int i = 0; i < row->List()->GetCount(); ++i)
      values->Add(CloneNode(row->List()->GetItems(i), parser.SQLContext()));
  } else {
    values = Make<TSQLExpressionsList>(parser);
    // For "a in (5)" the brackets are stripped and 5 itself becomes the only value; an operand
    // without brackets is moved in whole.
    if (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(value.get()))
      values->Add(brackets->ExtractOperand());
    else
      values->Add(std::move(value));
  }
  n->SetValues(std::move(values));
  return n;
}

UExpr Row(const TvxBaseParser& parser, std::unique_ptr<TSQLExpressionsList> list)
{
  auto n = Make<TSQLExpressionExpressionsList>(parser);
  n->SetList(std::move(list));
  return n;
}

UExpr MethodCall(const TvxBaseParser& parser, UExpr operand, UExpr call)
{
  auto* column = dynamic_cast<TSQLExpressionColumn*>(operand.get());
  auto* function = dynamic_cast<TSQLExpressionFunction*>(call.get());
  // Merging needs a column on the left and a named function on the right. If either is absent, the
  // operand and the call are kept as two parts of a method call node.
  if (column && function && column->Column() && function->Name()) {
    TSQLQualifiedName* name = function->Name();
    const TSQLObjectColumn* parts = column->Column();
    // The column's parts, innermost first, become the call's outer prefixes.
    for (int i = 0; i < parts->GetCount(); ++i)
      name->AddPrefix(CloneNode(parts->GetItems(i), parser.SQLContext()));
    // For pkg.sub.f(1) the name f first gets the prefix sub and then pkg. The operand is destroyed
    // on return, which is why its parts were cloned rather than linked.
    return call;
  }
  auto n = Make<TSQLExpressionMethodCall>(parser, std::move(operand));
  n->SetMethod(std::move(call));
  return n;
}

UExpr Parameter(const TvxBaseParser& parser)
{
  const QString text = actions::Text(parser);
  const QString prefix = text.left(1);
  const QString name = text.mid(1);
  // The three cases are: ":" alone has neither name nor number, ":12" passes 12 as plain text, and
  // ":dept" passes an identifier token.
  if (name.isEmpty())
    return actions::Parameter(parser, prefix, nullptr, QString());
  // Only the ASCII digits count, and all characters must be digits, so ":1a" is treated as a name.
  if (std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return actions::Parameter(parser, prefix, nullptr, name);
  return actions::Parameter(parser, prefix, Make<TastTokenIdentifier>(parser, name, false, true), QString());
}

void AddOrderBy(TastNodeWithList& list, std::unique_ptr<TSQLOrderByClause> orderBy, bool spaceFirst)
{
  if (spaceFirst)
    list.ASp(2);
  list.AK(QStringLiteral("Order"));
  // Siblings must be read before orderBy is moved into the list below, since the pointer is null
  // after that.
  if (orderBy->Siblings())
    list.AK(QStringLiteral("Siblings"), true);
  list.AK(QStringLiteral("By"), true);
  list.AddNode(std::move(orderBy), true);
}

void SetType(TSQLExpressionItem& e, TFieldType type, const char* typeName)
{
  // The type is stored in one byte, so an enumerator above 255 would lose its high bits.
  e.SetFieldType(std::uint8_t(type));
  e.SetFieldTypeName(QString::fromLatin1(typeName));
}

} // namespace vx::ora
