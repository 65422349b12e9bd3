#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TastNodeCast.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLExpressionNot)
VX_AST_ABSTRACT_CLASS_IMPL(TSQLExpressionLogicalCollection)
VX_AST_CLASS_IMPL(TSQLExpressionAnd)
VX_AST_CLASS_IMPL(TSQLExpressionOr)

namespace {

using NL = TSQLVavezarConditionFormatNL;

// A list with several criteria joined by the given operator, also when wrapped in
// lists of a single item. Bracket nodes end the search: they are written.
bool IsJoinedBy(const TastNode* node, const TastNodeClass* listClass)
{
  while (auto* list = NodeAs<TSQLExpressionLogicalCollection>(node)) {
    if (list->GetCount() != 1)
      return list->GetCount() > 1 && list->NodeClass()->InheritsFrom(listClass);
    node = list->GetItems(0);
  }
  return false;
}

bool IsOrList(const TastNode* node)
{
  return IsJoinedBy(node, &TSQLExpressionOr::StaticClass());
}

bool IsAndOrList(const TastNode* node)
{
  return IsOrList(node) || IsJoinedBy(node, &TSQLExpressionAnd::StaticClass());
}

void BuildBracketed(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format, bool brackets)
{
  if (brackets)
    vavezar->WriteSymbol(u"(");
  node->BuildSQL(vavezar, format);
  if (brackets)
    vavezar->WriteSymbol(u")");
}

} // namespace

void TSQLExpressionNot::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Not");
  vavezar->Space(4);
  // NOT binds tighter than AND and OR: a list operand needs its brackets.
  if (Operand())
    BuildBracketed(Operand(), vavezar, format, IsAndOrList(Operand()));
}

// Lists written directly add only the brackets their meaning needs: an OR inside
// an AND. Space levels make the piped builder prefer breaking at OR.
void TSQLExpressionLogicalCollection::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  const bool isAnd = IsAnd();
  const int level = isAnd ? 1 : 0;
  const bool several = GetCount() > 1;
  bool first = true;
  for (int i = 0; i < GetCount(); ++i) {
    TSQLExpressionItem* item = GetItems(i);
    if (!item)
      continue;
    if (!first) {
      vavezar->Space(level);
      vavezar->WriteKeyword(isAnd ? QStringView(u"And") : QStringView(u"Or"));
      vavezar->Space(level);
    }
    first = false;
    BuildBracketed(item, vavezar, format, isAnd && several && IsOrList(item));
  }
}

void TSQLExpressionLogicalCollection::BuildSQLCosmetic(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                                                       const TSQLVavezarConditionFormat* conditionFormat,
                                                       int level, bool inBrackets)
{
  const bool isAnd = IsAnd();
  if (isAnd && level == 0 && GetCount() == 1) {
    if (GetItems(0))
      GetItems(0)->BuildSQLCosmetic(vavezar, format, conditionFormat, 0, false);
    return;
  }
  if (!isAnd) {
    if (GetCount() == 0)
      return;
    if (GetCount() == 1) {
      if (GetItems(0))
        GetItems(0)->BuildSQLCosmetic(vavezar, format, conditionFormat, level, inBrackets);
      return;
    }
  }

  auto newLine = [&](NL mode) {
    if (mode == NL::nlAllLogical)
      return true;
    if (level != 0)
      return false;
    return mode == NL::nlTopmostLogical || (!isAnd && mode == NL::nlTopmostOr);
  };
  const NL before = conditionFormat ? conditionFormat->NewLineBefore() : NL::nlNone;
  const NL after = conditionFormat ? conditionFormat->NewLineAfter() : NL::nlNone;
  const bool several = GetCount() > 1;

  bool first = true;
  for (int i = 0; i < GetCount(); ++i) {
    TSQLExpressionItem* item = GetItems(i);
    if (!item)
      continue;
    if (!first) {
      vavezar->NewLineOrSpace(newLine(before), 1);
      vavezar->WriteKeyword(isAnd ? QStringView(u"And") : QStringView(u"Or"));
      vavezar->NewLineOrSpace(newLine(after), 1);
    }
    first = false;

    const bool isBrackets = NodeAs<TSQLExpressionBrackets>(item) != nullptr;
    const bool isList = NodeAs<TSQLExpressionLogicalCollection>(item) != nullptr;
    bool needed;
    if (isAnd)
      needed = (isList || vavezar->ParenthesizeSingleCriterion()) && !isBrackets;
    else
      needed = ((vavezar->ParenthesizeANDGroups() && isList) ||
                (vavezar->ParenthesizeSingleCriterion() && !isList)) &&
               !isBrackets;
    // An enclosing bracket stops the cosmetic brackets, never those that an OR
    // inside an AND needs for its meaning.
    const bool brackets = (needed && !inBrackets) || (isAnd && several && IsOrList(item));
    // Indented as a written bracket is, so that the text reads back to the same layout.
    const int indent = brackets && conditionFormat ? conditionFormat->IndentNestedConditions() : 0;
    if (brackets)
      vavezar->WriteSymbol(u"(");
    if (indent > 0)
      vavezar->AddIndent(indent);
    item->BuildSQLCosmetic(vavezar, format, conditionFormat, level + 1, inBrackets || needed || brackets);
    if (indent > 0)
      vavezar->EndIndent();
    if (brackets)
      vavezar->WriteSymbol(u")");
  }
}

} // namespace vx
