#pragma once

// Transformations of conditions, used to load a WHERE or HAVING condition into the
// criteria grid and to write it back: normalising (double NOT, De Morgan,
// flattening of AND/OR lists, needless brackets), rewriting comparisons with TRUE
// and FALSE, and comparing expressions by their text. They work in place on owned
// trees: a function takes the tree and returns the node that takes its place
// (possibly null); nodes that disappear are freed.

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLQualifiedName.h"

#include <memory>

namespace vx {

class TSQLExpressionOperatorBinary;

template <class T> void ClearASTField(std::unique_ptr<T>& field)
{
  field.reset();
}

inline bool IsQualifiedNameEmpty(const TSQLQualifiedName* name)
{
  return TSQLQualifiedName::IsEmptyName(name);
}

// The first node inside nested brackets that is not a bracket; null for null or an
// empty bracket. The tree is unchanged.
TSQLExpressionItem* ExpressionRemoveBrackets(TSQLExpressionItem* expression);
// The same node taken out of its brackets: the bracket chain is freed. Anything
// that is not a bracket is returned as it is.
std::unique_ptr<TSQLExpressionItem>
ExpressionExtractFromBrackets(std::unique_ptr<TSQLExpressionItem> expression);
// The binary operation inside the brackets, or null.
TSQLExpressionOperatorBinary* ExpressionGetTompostBinaryOperator(TSQLExpressionItem* expression);

// Equal when both are null, or both are written alike (exactly, letter case
// included) by the context's builder for server text.
bool IsExpressionsEqual(TSQLExpressionItem* a, TSQLExpressionItem* b);

// Rewrites "x = TRUE" to x and "x = FALSE" to NOT x for logical x, inside AND, OR,
// NOT and brackets.
std::unique_ptr<TSQLExpressionItem> TransformExpression(std::unique_ptr<TSQLExpressionItem> expression);
// Normalises a condition; null when an AND or OR list empties.
std::unique_ptr<TSQLExpressionItem> SimplifyLogicalExpression(std::unique_ptr<TSQLExpressionItem> expression);
// Outer brackets dropped, then simplified.
std::unique_ptr<TSQLExpressionItem>
PrepareLogicalExpressionForLoading(std::unique_ptr<TSQLExpressionItem> expression);

} // namespace vx
