#include "apps/roundtrip/VxCanon.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastToken.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"

#include <utility>
#include <vector>

namespace vx {

namespace {

QString Quoted(const QString& text)
{
  QString r = text;
  r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  r.replace(QLatin1Char('"'), QLatin1String("\\\""));
  r.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  r.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  return QLatin1Char('"') + r + QLatin1Char('"');
}

QString Flag(const char* name, bool value)
{
  return value ? QLatin1Char(' ') + QLatin1String(name) : QString();
}

QString Attr(const char* name, const QString& value)
{
  return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

// Everything a node carries besides its children.
QString Attributes(const TastNodeBase* node)
{
  QString a;
  if (const auto* id = dynamic_cast<const TastTokenIdentifier*>(node)) {
    const TvxBaseSQLContext* context = id->Context();
    return QLatin1Char(' ') + Quoted(context ? context->FoldIdentifier(*id) : id->Token());
  }
  if (dynamic_cast<const TastTokenKeyword*>(node) || dynamic_cast<const TastTokenBuiltin*>(node))
    return QLatin1Char(' ') + Quoted(static_cast<const TastToken*>(node)->Token().toUpper());
  if (const auto* token = dynamic_cast<const TastToken*>(node))
    return QLatin1Char(' ') + Quoted(token->Token());
  if (const auto* space = dynamic_cast<const TastNodeSpace*>(node))
    return Attr("level", QString::number(space->Level()));
  if (const auto* op = dynamic_cast<const TSQLOperator*>(node))
    return QLatin1Char(' ') + Quoted(op->Text().toUpper());
  if (const auto* term = dynamic_cast<const TSQLSubDaderExpression*>(node))
    a += Attr("op", term->UnionOperator().toUpper()) + Flag("all", term->UnionAll());
  if (const auto* is = dynamic_cast<const TSQLExpressionIs*>(node))
    a += Flag("not", is->Negated());
  if (const auto* in = dynamic_cast<const TSQLExpressionIn*>(node))
    a += Flag("not", in->Negated());
  if (const auto* between = dynamic_cast<const TSQLExpressionBetween*>(node))
    a += Flag("not", between->Negated());
  if (const auto* like = dynamic_cast<const TSQLExpressionLikeTemplate*>(node))
    a += Attr("keyword", like->Keyword().toUpper()) + Flag("not", like->Negated());
  if (const auto* set = dynamic_cast<const TSQLExpressionCompWithSet*>(node))
    a += Attr("quantifier", QString::number(int(set->Quantifier())));
  if (const auto* aggregate = dynamic_cast<const TSQLExpressionAggregate*>(node))
    a += Attr("prefix", QString::number(int(aggregate->ParamPrefix())));
  if (const auto* item = dynamic_cast<const TSQLOrderByItem*>(node))
    a += Attr("order", QString::number(int(item->SortOrder()))) +
         Attr("nulls", QString::number(int(item->NullOrdering())));
  if (const auto* groupBy = dynamic_cast<const TSQLGroupByList*>(node))
    a += Flag("star", groupBy->Star()) + Attr("type", QString::number(int(groupBy->GroupByType())));
  return a;
}

// Brackets stand for their operand; a bracket without one is kept.
const TastNodeBase* Unbracket(const TastNodeBase* node)
{
  while (const auto* brackets = dynamic_cast<const TSQLExpressionBrackets*>(node)) {
    if (!brackets->Operand())
      break;
    node = brackets->Operand();
  }
  return node;
}

} // namespace

QString Canon(const TastNodeBase* root)
{
  QString out;
  if (!root)
    return out;
  // Depth-first without recursion: trees may be as deep as the parser allows.
  std::vector<std::pair<const TastNodeBase*, int>> pending{{Unbracket(root), 0}};
  TastNodeList children;
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    out += QString(depth * 2, QLatin1Char(' '));
    out += node->ClassName();
    out += Attributes(node);
    out += QLatin1Char('\n');
    children.clear();
    node->GetMyChildren(children);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (dynamic_cast<const TastNode*>(*it)) // extenders are the dialect's, not the query's
        pending.emplace_back(Unbracket(*it), depth + 1);
  }
  return out;
}

} // namespace vx
