/*
 * Builds small expression trees by hand and turns them into SQL text for node tests. Builders that
 * make nodes take the context first, receive child nodes by unique_ptr and hand back the new
 * parent the same way, so calls nest and each parent owns its operands. Render writes a finished
 * tree directly, while RenderCondition drives a builder through BeginBuild, the layout call and
 * EndBuild before it reads the result.
 */
#pragma once

// Small builders of expression trees for the node tests.

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/context/TvxBaseSQLContext.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace vx::testexpr {

using Expr = std::unique_ptr<TSQLExpressionItem>;

inline std::unique_ptr<TSQLQualifiedName> Name(TvxBaseSQLContext* c, const QString& text)
{
  auto name = NewNode<TSQLQualifiedName>(c);
  name->AddName(text, false);
  return name;
}

inline Expr Col(TvxBaseSQLContext* c, const QString& text)
{
  auto column = NewNode<TSQLObjectColumn>(c);
  column->AddName(text, false);
  return NewNode<TSQLExpressionColumn>(c, std::move(column));
}

inline Expr Num(TvxBaseSQLContext* c, const QString& text)
{
  auto k = NewNode<TSQLExpressionConstant>(c);
  k->Number(text);
  return k;
}

inline Expr Cmp(TvxBaseSQLContext* c, Expr left, const QString& op, Expr right)
{
  return NewNode<TSQLExpressionOperatorBinary>(c, std::move(left), op, std::move(right));
}

// name = value, as in a = 1
inline Expr Eq(TvxBaseSQLContext* c, const QString& column, const QString& value)
{
  return Cmp(c, Col(c, column), QStringLiteral("="), Num(c, value));
}

// The vector is taken by value and emptied by moves; its order becomes the operand order of the
// written text.
template <class List> std::unique_ptr<List> MakeList(TvxBaseSQLContext* c, std::vector<Expr> items)
{
  auto list = NewNode<List>(c);
  for (auto& item : items)
    list->Add(std::move(item));
  return list;
}

// A braced initializer list would have to copy its elements, which unique_ptr forbids. The comma
// fold moves them in one by one, left to right, so And(c, x, y) keeps x first.
template <class... E> std::vector<Expr> Items(E... items)
{
  std::vector<Expr> list;
  (list.push_back(std::move(items)), ...);
  return list;
}

template <class... E> Expr And(TvxBaseSQLContext* c, E... items)
{
  return MakeList<TSQLExpressionAnd>(c, Items(std::move(items)...));
}

template <class... E> Expr Or(TvxBaseSQLContext* c, E... items)
{
  return MakeList<TSQLExpressionOr>(c, Items(std::move(items)...));
}

inline Expr Not(TvxBaseSQLContext* c, Expr operand)
{
  return NewNode<TSQLExpressionNot>(c, std::move(operand));
}

inline Expr Br(TvxBaseSQLContext* c, Expr operand)
{
  return NewNode<TSQLExpressionBrackets>(c, std::move(operand));
}

// Direct writing with default options and LF line breaks.
inline QString Render(TastNode* node)
{
  TSQLVavezar v(nullptr);
  v.SetNewLineText(QStringLiteral("\n"));
  return node->SimpleSQL(&v);
}

// The condition layout of WHERE with the builder's options.
inline QString RenderCondition(TSQLExpressionItem* node, TSQLVavezar& v)
{
  // Overwrites the caller's line break but leaves the other options as the caller set them.
  v.SetNewLineText(QStringLiteral("\n"));
  v.BeginBuild();
  node->BuildSQLCosmetic(&v, v.MainDaderFormat(), v.MainDaderFormat()->WhereFormat(), 0, false);
  v.EndBuild();
  return v.GetResult();
}

inline QString RenderCondition(TSQLExpressionItem* node)
{
  // A new builder for each call keeps options from one rendering out of the next.
  TSQLVavezar v(nullptr);
  return RenderCondition(node, v);
}

} // namespace vx::testexpr
