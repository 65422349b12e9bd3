/*
 * Builds the syntax tree nodes that the SQLite grammar needs in more than one place: limits,
 * collations, operators, IS, LIKE and IN tests, parameters and row id words. Each builder takes
 * over the parts passed as unique_ptr and returns a finished node for the caller to place. Limit
 * and SetLimit work as a pair, one making the clause and the other storing it in the statement's
 * extender. NamedParameter and RowIdWord take their text from the parser, so they must be called
 * right after the token is consumed.
 */
#include "dialects/sqlite/SQLiteActions.h"

#include "core/ast/TastToken.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/sqlite/TSQLiteExpressionInTable.h"
#include "dialects/sqlite/TSQLtSubSelectStatementExtender.h"

#include <algorithm>

namespace vx::lite {

using actions::Make;
using actions::UExpr;

std::unique_ptr<TSQLLimit> Limit(const TvxBaseParser& parser, std::int32_t count)
{
  auto limit = Make<TSQLLimit>(parser);
  limit->SetLimitCount(count);
  return limit;
}

std::unique_ptr<TSQLLimit> Limit(const TvxBaseParser& parser, std::int32_t count, std::int32_t offset,
                                 bool offsetKeyword)
{
  // LIMIT 10 OFFSET 5 and LIMIT 5, 10 both arrive as count 10 and offset 5; the node type alone
  // remembers which form was written.
  std::unique_ptr<TSQLOffsetLimit> limit;
  if (offsetKeyword)
    limit = Make<TSQLLimitOffset>(parser);
  else
    limit = Make<TSQLOffsetLimit>(parser);
  limit->SetLimitCount(count);
  limit->SetLimitOffset(offset);
  return limit;
}

void SetLimit(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLLimit> limit)
{
  if (auto* x = dynamic_cast<TSQLtSubSelectStatementExtender*>(statement.Extender()))
    x->SetLimit(std::move(limit));
}

void SetCollate(const TvxBaseParser& parser, TSQLOrderByItem& item,
                std::unique_ptr<TastTokenIdentifier> collation)
{
  auto* x = dynamic_cast<TSQLOrderByItemExtender*>(item.Extender());
  // Leaves before any node is made; the collation name is freed with the parameter.
  if (!x)
    return;
  auto collate = Make<TSQLiteCollate>(parser);
  collate->SetCollationName(std::move(collation));
  x->SetCollate(std::move(collate));
}

UExpr Binary(const TvxBaseParser& parser, UExpr left, std::unique_ptr<TSQLOperator> op, UExpr right)
{
  auto b = Make<TSQLExpressionOperatorBinary>(parser, std::move(left), std::move(op));
  b->SetRightOperand(std::move(right));
  return b;
}

UExpr Is(const TvxBaseParser& parser, UExpr operand, bool negated, UExpr value)
{
  const auto* constant = dynamic_cast<const TSQLExpressionConstant*>(value.get());
  // Only a constant made of a single keyword token can be NULL. A quoted 'Null' is not a keyword
  // token and stays an ordinary value.
  const auto* keyword = constant && constant->GetCount() == 1
                            ? dynamic_cast<const TastTokenKeyword*>(constant->GetItems(0))
                            : nullptr;
  // The comparison is case-sensitive and relies on the keyword token holding the spelling "Null".
  // The value is not moved on this path, so it is freed on return.
  if (keyword && keyword->Token() == QLatin1String("Null")) {
    auto n = Make<TSQLExpressionIsNull>(parser, std::move(operand));
    n->SetNegated(negated);
    return n;
  }
  auto n = Make<TSQLExpressionIsValue>(parser, std::move(operand));
  n->SetValue(std::move(value));
  n->SetNegated(negated);
  return n;
}

UExpr Like(const TvxBaseParser& parser, UExpr operand, bool negated, const QString& keyword, UExpr pattern,
           UExpr escape)
{
  auto n = Make<TSQLExpressionLikeTemplate>(parser);
  n->SetOperand(std::move(operand));
  n->SetNegated(negated);
  // The operator's word is kept in the node, so one node type can serve several pattern operators.
  n->SetKeyword(keyword);
  n->SetPattern(actions::AsConstant(parser, std::move(pattern)));
  n->SetEscape(std::move(escape));
  return n;
}

UExpr In(const TvxBaseParser& parser, UExpr operand, bool negated,
         std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list,
         std::unique_ptr<TSQLDatabaseObject> table)
{
  // Pass just one of the three sources: a sub-select wins over a table, and a table over a list,
  // and the losers are freed.
  if (sub) {
    auto n = Make<TSQLExpressionInSubDader>(parser, std::move(operand));
    n->SetSubDader(std::move(sub));
    n->SetNegated(negated);
    return n;
  }
  if (table) {
    auto n = Make<TSQLiteExpressionInTable>(parser, std::move(operand));
    n->SetTableName(std::move(table));
    n->SetNegated(negated);
    return n;
  }
  // Reached whenever sub and table are both null, so a null list also ends up here as the set's
  // values.
  auto n = Make<TSQLExpressionInSet>(parser, std::move(operand));
  n->SetValues(std::move(list));
  n->SetNegated(negated);
  return n;
}

UExpr NamedParameter(const TvxBaseParser& parser)
{
  // For :2 the prefix is ":" and the name "2", which goes in as a number with no identifier. For
  // $a::b the whole "a::b" becomes the identifier. An empty name would count as a number, since
  // all_of holds for an empty range.
  const QString text = actions::Text(parser);
  const QString prefix = text.left(1);
  const QString name = text.mid(1);
  // :2 stays a number beside its prefix, as ?2 does.
  if (std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return actions::Parameter(parser, prefix, nullptr, name);
  return actions::Parameter(parser, prefix, Make<TastTokenIdentifier>(parser, name, false, true), QString());
}

std::unique_ptr<TastToken> RowIdWord(const TvxBaseParser& parser)
{
  const QString text = actions::Text(parser).toLower();
  // The last case takes any other text, so call this only for the three row id words.
  const QString word = text == QLatin1String("rowid") ? QStringLiteral("RowId")
                       : text == QLatin1String("oid") ? QStringLiteral("OId")
                                                      : QStringLiteral("_RowId_");
  return Make<TastTokenKeyword>(parser, word);
}

} // namespace vx::lite
