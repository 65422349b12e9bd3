#pragma once

// Small builders of SELECT statements and FROM sources for the node tests.

#include "ExpressionNodeTestSupport.h"
#include "core/ast/TSQLSelectStatement.h"

namespace vx::teststmt {

using namespace vx::testexpr;

inline std::unique_ptr<TastTokenIdentifier> Id(TvxBaseSQLContext* c, const QString& text)
{
  return NewNode<TastTokenIdentifier>(c, text, false);
}

// An object name from dotted text, each part unquoted.
inline std::unique_ptr<TSQLDatabaseObject> ObjName(TvxBaseSQLContext* c, const QString& dotted)
{
  auto name = NewNode<TSQLDatabaseObject>(c);
  for (const QString& part : dotted.split(QLatin1Char('.')))
    name->AddName(part, false);
  return name;
}

inline std::unique_ptr<TSQLObjectColumn> ColName(TvxBaseSQLContext* c, const QString& dotted)
{
  auto name = NewNode<TSQLObjectColumn>(c);
  for (const QString& part : dotted.split(QLatin1Char('.')))
    name->AddName(part, false);
  return name;
}

// A column expression over a column name (kept for binding).
inline std::unique_ptr<TSQLExpressionColumn> ColExpr(TvxBaseSQLContext* c, const QString& dotted,
                                                     TSQLObjectColumn** column = nullptr)
{
  auto name = ColName(c, dotted);
  if (column)
    *column = name.get();
  return NewNode<TSQLExpressionColumn>(c, std::move(name));
}

// column = value, the column name dotted.
inline Expr EqCol(TvxBaseSQLContext* c, const QString& dotted, const QString& value)
{
  return Cmp(c, ColExpr(c, dotted), QStringLiteral("="), Num(c, value));
}

inline std::unique_ptr<TSQLAliasObjectAlias> Alias(TvxBaseSQLContext* c, const QString& text)
{
  return NewNode<TSQLAliasObjectAlias>(c, Id(c, text));
}

inline std::unique_ptr<TSQLFromObject> Table(TvxBaseSQLContext* c, const QString& dotted,
                                             const QString& alias = QString())
{
  auto source = NewNode<TSQLFromObject>(c, ObjName(c, dotted));
  if (!alias.isEmpty())
    source->SetAlias(Alias(c, alias));
  return source;
}

// A select list of plain columns.
inline std::unique_ptr<TSQLSelectItems> Columns(TvxBaseSQLContext* c,
                                                std::initializer_list<const char*> names)
{
  auto items = NewNode<TSQLSelectItems>(c);
  for (const char* name : names)
    items->Add(NewNode<TSQLSelectItemExpression>(c, ColExpr(c, QString::fromLatin1(name))));
  return items;
}

// SELECT columns FROM table (no FROM when table is empty).
inline std::unique_ptr<TSQLSubDaderSelectExpression>
Select(TvxBaseSQLContext* c, std::initializer_list<const char*> columns, const QString& table = QString())
{
  auto select = NewNode<TSQLSubDaderSelectExpression>(c);
  select->SetSelectItems(Columns(c, columns));
  if (!table.isEmpty()) {
    auto from = NewNode<TSQLFromClause>(c);
    from->Add(Table(c, table));
    select->SetFromClause(std::move(from));
  }
  return select;
}

inline std::unique_ptr<TSQLOrderByClause> OrderBy(TvxBaseSQLContext* c, const QString& column)
{
  auto order = NewNode<TSQLOrderByClause>(c);
  order->Add(NewNode<TSQLOrderByItem>(c, Col(c, column)));
  return order;
}

// Writing with the builder's options and LF line breaks.
inline QString RenderWith(TastNode* node, TSQLVavezar& v)
{
  v.SetNewLineText(QStringLiteral("\n"));
  return node->SimpleSQL(&v);
}

} // namespace vx::teststmt
