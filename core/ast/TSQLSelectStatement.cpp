#include "core/ast/TSQLSelectStatement.h"

#include "core/base/VxException.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLSubDaderExpression)
VX_AST_CLASS_IMPL(TSQLSubDaderSelectExpression)
VX_AST_CLASS_IMPL(TSQLSubDaderExpressions)
VX_AST_CLASS_IMPL(TSQLWithClause)
VX_AST_CLASS_IMPL(TSQLSubSelectStatement)
VX_AST_CLASS_IMPL(TSQLSelectStatement)

void TSQLSubDaderExpression::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = dynamic_cast<const TSQLSubDaderExpression*>(source)) {
    FUnionOperator = other->FUnionOperator;
    FUnionAll = other->FUnionAll;
  }
}

// ---- TSQLSubDaderExpressions ----

TSQLSubDaderExpressions::~TSQLSubDaderExpressions() = default;

TSQLSubDaderExpression* TSQLSubDaderExpressions::GetItems(int index) const
{
  return static_cast<TSQLSubDaderExpression*>(FItems.At(index));
}

int TSQLSubDaderExpressions::Add(std::unique_ptr<TSQLSubDaderExpression> term)
{
  return FItems.Add(std::move(term));
}

int TSQLSubDaderExpressions::Remove(TSQLSubDaderExpression* term)
{
  const int index = FItems.IndexOf(term);
  if (index >= 0)
    FItems.Delete(index);
  return index;
}

void TSQLSubDaderExpressions::Delete(int index)
{
  FItems.Delete(index);
}

std::unique_ptr<TSQLSubDaderExpression> TSQLSubDaderExpressions::Extract(TSQLSubDaderExpression* term)
{
  const int index = FItems.IndexOf(term);
  return index >= 0 ? Extract(index) : nullptr;
}

std::unique_ptr<TSQLSubDaderExpression> TSQLSubDaderExpressions::Extract(int index)
{
  return std::unique_ptr<TSQLSubDaderExpression>(
      static_cast<TSQLSubDaderExpression*>(FItems.Extract(index).release()));
}

void TSQLSubDaderExpressions::Clear()
{
  FItems.Clear();
}

TSQLSubDaderSelectExpression* TSQLSubDaderExpressions::FirstUnionSubDader() const
{
  for (int i = 0; i < GetCount(); ++i) {
    TSQLSubDaderExpression* term = GetItems(i);
    if (!term)
      continue;
    if (auto* chain = dynamic_cast<TSQLSubDaderExpressions*>(term)) {
      if (TSQLSubDaderSelectExpression* found = chain->FirstUnionSubDader())
        return found;
      continue;
    }
    auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(term);
    if (!select)
      throw EConvertError(QStringLiteral("Invalid class typecast: %1 is not a TSQLSubDaderSelectExpression")
                              .arg(term->ClassName()));
    return select;
  }
  return nullptr;
}

void TSQLSubDaderExpressions::GetMyChildren(TastNodeList& list) const
{
  const size_t start = list.size();
  TSQLSubDaderExpression::GetMyChildren(list);
  TastNodeList items;
  for (int i = 0; i < GetCount(); ++i)
    if (TSQLSubDaderExpression* term = GetItems(i))
      items.push_back(term);
  InsertListChildren(list, start, &TSQLSubDaderExpressions::StaticClass(), items);
}

void TSQLSubDaderExpressions::Assign(const TPersistent* source)
{
  TSQLSubDaderExpression::Assign(source);
  auto* other = dynamic_cast<const TSQLSubDaderExpressions*>(source);
  if (!other || other == this)
    return;
  // Clone first: the source may be one of the own terms.
  std::vector<std::unique_ptr<TSQLSubDaderExpression>> copies;
  for (int i = 0; i < other->GetCount(); ++i)
    if (TSQLSubDaderExpression* term = other->GetItems(i))
      copies.push_back(CloneNode(term, Context()));
  Clear();
  for (auto& copy : copies)
    Add(std::move(copy));
}

} // namespace vx
