/*
 * Reworks condition trees by passing ownership: a function takes a tree, moves nodes out of it and
 * returns the node that replaces it, which the caller has to store. SimplifyLogicalExpression and
 * SimplifyListItems call each other down through nested lists. The members at the end handle the
 * left side of comparisons: FindExpressionItem reports it, giving a bare value a comparison with
 * True, RemoveLExpression empties matching operands and RestoreLExpression fills empty ones with
 * clones. TransformExpression turns comparisons with True or False back into bare or negated
 * values.
 */
#include "core/ast/VxLogicalTransforms.h"

#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TastToken.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"

#include <cassert>

namespace vx {

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

TSQLExpressionLogicalCollection* AsList(TSQLExpressionItem* expression)
{
  return dynamic_cast<TSQLExpressionLogicalCollection*>(expression);
}

bool IsAndList(const TSQLExpressionItem* expression)
{
  return dynamic_cast<const TSQLExpressionAnd*>(expression) != nullptr;
}

bool IsOrExpression(TSQLExpressionItem* expression)
{
  return dynamic_cast<TSQLExpressionOr*>(ExpressionRemoveBrackets(expression)) != nullptr;
}

// The single keyword token of a constant such as TRUE, or null.
TastTokenKeyword* SingleKeyword(TSQLExpressionItem* expression)
{
  auto* constant = dynamic_cast<TSQLExpressionConstant*>(expression);
  if (!constant || constant->GetCount() != 1)
    return nullptr;
  return dynamic_cast<TastTokenKeyword*>(constant->GetItems(0));
}

bool IsEqualsOperator(const TSQLExpressionOperatorBinary* binary)
{
  return binary->Operator() && binary->Operator()->Text() == QLatin1String("=");
}

// The innermost of a chain of bracket nodes, or null when expression is none.
TSQLExpressionBrackets* InnermostBrackets(TSQLExpressionItem* expression)
{
  auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(expression);
  while (brackets) {
    auto* inner = dynamic_cast<TSQLExpressionBrackets*>(brackets->Operand());
    if (!inner)
      break;
    brackets = inner;
  }
  return brackets;
}

// Replaces the item at index by itself taken out of its brackets; an empty bracket
// goes.
void ExtractItemFromBrackets(TSQLExpressionLogicalCollection* list, int index)
{
  if (!dynamic_cast<TSQLExpressionBrackets*>(list->GetItems(index)))
    return;
  // Extract closes the gap, so an empty bracket leaves the list one item shorter; callers
  // therefore count their indexes downwards.
  UExpr inner = ExpressionExtractFromBrackets(list->Extract(index));
  if (inner)
    list->Insert(index, std::move(inner));
}

// Moves the items of source into list at index, keeping their order.
void Dissolve(TSQLExpressionLogicalCollection* list, int index, TSQLExpressionLogicalCollection* source)
{
  // Every insertion goes to the same index, so the last item goes first: to place b, c at 1, c is
  // inserted at 1, then b at 1 pushes c to 2.
  for (int j = source->GetCount() - 1; j >= 0; --j) {
    UExpr item = source->Extract(j);
    if (item)
      list->Insert(index, std::move(item));
  }
}

// Simplifies every item of list in place (flattening nested lists of the same
// kind and lists of at most one item) and drops the brackets that carry no
// meaning. Brackets around an item are kept while the item stays in place.
void SimplifyListItems(TSQLExpressionLogicalCollection* list)
{
  const bool isAnd = IsAndList(list);
  // Runs from the end because an item may vanish or grow into several, and the indexes still to be
  // visited must not shift. In a AND ((b AND c)) AND (d OR e), index 2 goes back in its brackets
  // and index 1 is replaced by b and c, giving four items.
  for (int i = list->GetCount() - 1; i >= 0; --i) {
    UExpr item = list->Extract(i);
    TSQLExpressionBrackets* innermost = InnermostBrackets(item.get());
    // With brackets, item keeps the emptied chain, ready to take the simplified operand back;
    // without them the item itself moves into body.
    UExpr body = innermost ? innermost->ExtractOperand() : std::move(item);
    UExpr simple = SimplifyLogicalExpression(std::move(body));
    if (!simple)
      continue;
    auto* inner = AsList(simple.get());
    // A list of one item joins nothing, so it can be dissolved even when it is of the other kind.
    if (inner && (IsAndList(inner) == isAnd || inner->GetCount() <= 1)) {
      Dissolve(list, i, inner);
      continue;
    }
    if (innermost) {
      innermost->SetOperand(std::move(simple));
      list->Insert(i, std::move(item));
    } else {
      list->Insert(i, std::move(simple));
    }
  }

  // Brackets stay only around an OR inside an AND.
  for (int i = list->GetCount() - 1; i >= 0; --i) {
    // AND binds tighter than OR, so an OR needs its brackets inside an AND, while a OR (b AND c)
    // reads the same without them.
    if (isAnd) {
      if (!IsOrExpression(list->GetItems(i)))
        ExtractItemFromBrackets(list, i);
      continue;
    }
    ExtractItemFromBrackets(list, i);
    if (auto* andList = dynamic_cast<TSQLExpressionAnd*>(list->GetItems(i)))
      for (int j = andList->GetCount() - 1; j >= 0; --j)
        if (!IsOrExpression(andList->GetItems(j)))
          ExtractItemFromBrackets(andList, j);
  }
}

} // namespace

TSQLExpressionItem* ExpressionRemoveBrackets(TSQLExpressionItem* expression)
{
  while (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(expression))
    expression = brackets->Operand();
  return expression;
}

UExpr ExpressionExtractFromBrackets(UExpr expression)
{
  TSQLExpressionBrackets* innermost = InnermostBrackets(expression.get());
  if (!innermost)
    return expression;
  return innermost->ExtractOperand(); // the chain goes with expression
}

TSQLExpressionOperatorBinary* ExpressionGetTompostBinaryOperator(TSQLExpressionItem* expression)
{
  return dynamic_cast<TSQLExpressionOperatorBinary*>(ExpressionRemoveBrackets(expression));
}

bool IsExpressionsEqual(TSQLExpressionItem* a, TSQLExpressionItem* b)
{
  if (!a || !b)
    return !a && !b;
  // One builder writes both texts, so a difference comes from the expressions and not from two
  // builders.
  TSQLVavezar* vavezar = a->Context()->SQLVavezarExpressionForServer();
  const QString textA = a->SimpleSQL(vavezar);
  return textA == b->SimpleSQL(vavezar);
}

UExpr TransformExpression(UExpr expression)
{
  if (auto* list = AsList(expression.get())) {
    for (int i = list->GetCount() - 1; i >= 0; --i) {
      UExpr item = TransformExpression(list->Extract(i));
      if (item)
        list->Insert(i, std::move(item));
    }
    return expression;
  }
  if (dynamic_cast<TSQLExpressionNot*>(expression.get()) ||
      dynamic_cast<TSQLExpressionBrackets*>(expression.get())) {
    auto* item = static_cast<TSQLExpressionExpressionItem*>(expression.get());
    item->SetOperand(TransformExpression(item->ExtractOperand()));
    return expression;
  }
  auto* binary = dynamic_cast<TSQLExpressionOperatorBinary*>(expression.get());
  // A value tested for truth goes back to the bare form it was written in.
  const bool bare = dynamic_cast<TSQLExpressionTruthTest*>(binary);
  // An ordinary comparison qualifies only when its left side is logical. A TSQLExpressionTruthTest
  // is exempt, since FindExpressionItem wraps a bare item without asking IsLogical.
  if (!binary || !binary->Operand() || !(bare || binary->Operand()->IsLogical()) || !IsEqualsOperator(binary))
    return expression;
  TastTokenKeyword* keyword = SingleKeyword(binary->RightOperand());
  if (!keyword)
    return expression;
  // Upper case makes the True and False tokens written by FindExpressionItem match too: flag =
  // True gives flag, flag = False gives NOT flag.
  const QString value = keyword->Token().toUpper();
  if (value == QLatin1String("TRUE"))
    return binary->ExtractOperand();
  if (value == QLatin1String("FALSE")) {
    UExpr left = binary->ExtractOperand();
    TvxBaseSQLContext* context = left->Context();
    return NewNode<TSQLExpressionNot>(context, std::move(left));
  }
  return expression;
}

UExpr SimplifyLogicalExpression(UExpr expression)
{
  // Comparisons, constants, null and empty brackets leave here unchanged, with their brackets.
  TSQLExpressionItem* plain = ExpressionRemoveBrackets(expression.get());
  if (!plain || !(dynamic_cast<TSQLExpressionNot*>(plain) || AsList(plain)))
    return expression;

  // NOT NOT x is x, whatever brackets stand around and between.
  for (;;) {
    auto* outer = dynamic_cast<TSQLExpressionNot*>(ExpressionRemoveBrackets(expression.get()));
    auto* inner =
        outer ? dynamic_cast<TSQLExpressionNot*>(ExpressionRemoveBrackets(outer->Operand())) : nullptr;
    if (!inner)
      break;
    // Two NOTs go at a time, so NOT (NOT (NOT a)) becomes NOT a and the loop ends. The operand is
    // out of the old tree before the assignment frees it.
    expression = ExpressionExtractFromBrackets(inner->ExtractOperand());
    if (!expression)
      return nullptr;
  }

  // De Morgan: NOT over a list becomes the opposite list of negated items.
  if (auto* negation = dynamic_cast<TSQLExpressionNot*>(ExpressionRemoveBrackets(expression.get()))) {
    if (auto* list = AsList(ExpressionRemoveBrackets(negation->Operand()))) {
      std::unique_ptr<TSQLExpressionLogicalCollection> opposite;
      if (IsAndList(list))
        opposite = NewNode<TSQLExpressionOr>(list->Context());
      else
        opposite = NewNode<TSQLExpressionAnd>(list->Context());
      // Has to run while expression still owns list, as the next assignment frees it. NOT (a AND
      // NOT b) becomes NOT a OR NOT NOT b here, and the list pass below reduces that to NOT a OR
      // b.
      opposite->TakeItemsFrom(list, true);
      expression = std::move(opposite);
    }
  }

  // A list in brackets is simplified inside them.
  if (auto* list = AsList(ExpressionRemoveBrackets(expression.get()))) {
    // Brackets around the list remain in expression. A root list left with one item stays a list,
    // since only a parent list dissolves such lists.
    SimplifyListItems(list);
    if (list->GetCount() == 0)
      return nullptr;
  }
  return expression;
}

UExpr PrepareLogicalExpressionForLoading(UExpr expression)
{
  return SimplifyLogicalExpression(ExpressionExtractFromBrackets(std::move(expression)));
}

// ---- Left-expression operations of the expression classes ----

UExpr TSQLExpressionItem::FindExpressionItem(UExpr self, TSQLExpressionItem*& left)
{
  // self has to own the object the call is made on, because the result takes it over. A bare flag
  // becomes flag = True, and left stays valid because the move doesn't change the node's address.
  assert(self.get() == this);
  TvxBaseSQLContext* context = Context();
  auto value = NewNode<TSQLExpressionConstant>(context);
  value->AddKeyword(QStringLiteral("True"));
  left = this;
  return NewNode<TSQLExpressionTruthTest>(context, std::move(self), QStringLiteral("="), std::move(value));
}

UExpr TSQLExpressionOperation::FindExpressionItem(UExpr self, TSQLExpressionItem*& left)
{
  assert(self.get() == this);
  left = Operand();
  return self;
}

// Matches by text, so a > 1 loses its a even when expression is a different node that is written
// a.
void TSQLExpressionOperation::RemoveLExpression(TSQLExpressionItem* expression)
{
  if (IsExpressionsEqual(Operand(), expression))
    SetOperand(nullptr);
}

// Fills only an empty operand, so one that RemoveLExpression left alone keeps its value. Each
// place gets its own clone and expression stays with the caller.
void TSQLExpressionOperation::RestoreLExpression(TSQLExpressionItem* expression)
{
  if (!Operand() && expression)
    SetOperand(expression->Clone(Context()));
}

void TSQLExpressionOperatorBinary::RestoreLExpression(TSQLExpressionItem* expression)
{
  TSQLExpressionOperator::RestoreLExpression(expression);
  if (RightOperand())
    RightOperand()->RestoreLExpression(expression);
}

// Passes the search to the operand and puts back whatever node it returns: (flag) becomes (flag =
// True).
UExpr TSQLExpressionBrackets::FindExpressionItem(UExpr self, TSQLExpressionItem*& left)
{
  assert(self.get() == this);
  left = nullptr;
  if (TSQLExpressionItem* operand = Operand())
    SetOperand(operand->FindExpressionItem(ExtractOperand(), left));
  return self;
}

void TSQLExpressionBrackets::RemoveLExpression(TSQLExpressionItem* expression)
{
  if (Operand())
    Operand()->RemoveLExpression(expression);
}

void TSQLExpressionBrackets::RestoreLExpression(TSQLExpressionItem* expression)
{
  if (Operand())
    Operand()->RestoreLExpression(expression);
}

UExpr TSQLExpressionNot::FindExpressionItem(UExpr self, TSQLExpressionItem*& left)
{
  assert(self.get() == this);
  left = nullptr;
  TSQLExpressionItem* old = Operand();
  if (!old)
    return self;
  SetOperand(old->FindExpressionItem(ExtractOperand(), left));

  // NOT c became NOT (c = True): say c = False instead and drop the NOT.
  auto* found = dynamic_cast<TSQLExpressionOperatorBinary*>(Operand());
  // Goes on only for a comparison newly built around old. For NOT a > 1, found equals old and the
  // NOT stays; for NOT (flag) the operand is a bracket, so the result is NOT (flag = True).
  if (!found || found == old || found->Operand() != old || !IsEqualsOperator(found))
    return self;
  TastTokenKeyword* keyword = SingleKeyword(found->RightOperand());
  if (!keyword || keyword->Token() != QLatin1String("True"))
    return self;
  keyword->SetToken(QStringLiteral("False"));
  return ExtractOperand(); // self, the NOT, is freed on return
}

void TSQLExpressionNot::RemoveLExpression(TSQLExpressionItem* expression)
{
  if (Operand())
    Operand()->RemoveLExpression(expression);
}

void TSQLExpressionNot::RestoreLExpression(TSQLExpressionItem* expression)
{
  if (Operand())
    Operand()->RestoreLExpression(expression);
}

// Only the first item is searched: flag AND b > 2 becomes flag = True AND b > 2, with left on
// flag. An empty list reports null.
UExpr TSQLExpressionLogicalCollection::FindExpressionItem(UExpr self, TSQLExpressionItem*& left)
{
  assert(self.get() == this);
  left = nullptr;
  if (GetCount() == 0 || !GetItems(0))
    return self;
  TSQLExpressionItem* first = GetItems(0);
  Insert(0, first->FindExpressionItem(Extract(0), left));
  return self;
}

// expression is compared anew with each item, so it has to stay alive through the whole loop.
// Given a, both sides of a > 1 OR a < 0 lose their left operand.
void TSQLExpressionLogicalCollection::RemoveLExpression(TSQLExpressionItem* expression)
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItems(i))
      GetItems(i)->RemoveLExpression(expression);
}

void TSQLExpressionLogicalCollection::RestoreLExpression(TSQLExpressionItem* expression)
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItems(i))
      GetItems(i)->RestoreLExpression(expression);
}

// Drains source from the front, which keeps the item order and leaves source empty but still owned
// by its holder. Null items are dropped, and the extender is copied only when both lists have one.
void TSQLExpressionLogicalCollection::TakeItemsFrom(TSQLExpressionLogicalCollection* source, bool negate)
{
  if (Extender() && source->Extender())
    Extender()->Assign(source->Extender());
  while (source->GetCount() > 0) {
    UExpr item = source->Extract(0);
    if (!item)
      continue;
    if (negate)
      item = NewNode<TSQLExpressionNot>(Context(), std::move(item));
    Add(std::move(item));
  }
}

} // namespace vx
