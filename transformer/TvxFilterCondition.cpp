/*
 * Turns a tree of filter conditions into one boolean expression text, stores it as XML and
 * rebuilds it from there. The leaves hold text that may refer to an output column, and the inner
 * nodes join their items with "and" or "or" and own them. Text is built from the leaves upwards,
 * with an optional resolver passed down unchanged so that a caller can choose how columns are
 * named. Changes to a junction's list, operator or negation end in NotifyUpdated, and longer
 * operations group theirs in InBatchUpdate. A leaf records its column's filtration expression when
 * constructed, and Cleanup later relies on that string to find the column again after the column
 * list was rebuilt.
 */
#include "transformer/TvxFilterCondition.h"

#include "core/lang/VxMessages.h"
#include "core/xml/VxXmlHelpers.h"
#include "metadata/TvxMetadataBase.h"
#include "transformer/TvxOutputColumn.h"

namespace vx {

// ---- TvxFilterColumnCondition ----

TvxFilterColumnCondition::TvxFilterColumnCondition(const TvxOutputColumn* column, const QString& text)
    : FColumn(column), FText(text),
      FSavedExpression(column ? column->GetStatisticsColumnExpressionForFiltration() : QString())
{
}

QString TvxFilterColumnCondition::GetCondition(const TvxColumnExpressionResolver& resolver) const
{
  // Free text is returned untouched, so a "{column}" in it stays as literal characters.
  if (!FColumn)
    return FText;
  QString text = FText;
  const qsizetype at = text.indexOf(QStringLiteral("{column}"));
  // 8 is the length of "{column}". With a resolver that returns "t.a", "{column} > 5" becomes "t.a
  // > 5". The inserted expression is not searched again, and an empty resolver falls back to the
  // column's own expression.
  if (at >= 0)
    text.replace(at, 8, resolver ? resolver(FColumn) : FColumn->GetStatisticsColumnExpressionForFiltration());
  return text;
}

TvxXmlNode TvxFilterColumnCondition::Write(TvxXmlNode parent) const
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("column_condition"));
  WriteColumn(element, FColumn);
  element.SetAttribute(QStringLiteral("expression"), GetCondition());
  // The text as given, with its placeholder: the expression above is how the column
  // reads inside the user's query, which a wrapped or grouped query cannot name.
  if (FColumn)
    element.SetAttribute(QStringLiteral("text"), FText);
  return element;
}

// ---- TvxFilterConditionJunction ----

TvxFilterConditionJunction::TvxFilterConditionJunction(TvxFilterConditionJunctionType op,
                                                       IvxBatchUpdatable* parent)
    : TvxFilterCondition(parent), FOperator(op)
{
}

TvxFilterConditionJunction::~TvxFilterConditionJunction()
{
  // A deep tree goes without recursion: the items of nested junctions are taken out
  // before those junctions go.
  std::vector<std::unique_ptr<TvxFilterCondition>> pending = std::move(FItems);
  // Each round destroys one item at its end. A junction has handed its children to pending by
  // then, so its own destructor finds an empty list and the call depth stays constant however deep
  // the tree is.
  while (!pending.empty()) {
    std::unique_ptr<TvxFilterCondition> item = std::move(pending.back());
    pending.pop_back();
    if (auto* junction = dynamic_cast<TvxFilterConditionJunction*>(item.get())) {
      for (auto& nested : junction->FItems) {
        // The junction named as parent dies at the end of this round while the nested item lives
        // on in pending, so the link is cut first.
        nested->SetParent(nullptr);
        pending.push_back(std::move(nested));
      }
      junction->FItems.clear();
    }
  }
}

QString TvxFilterConditionJunction::GetCondition(const TvxColumnExpressionResolver& resolver) const
{
  QStringList parts;
  for (const auto& item : FItems) {
    const QString text = item->GetCondition(resolver);
    // An empty group stands for no condition: left out, never written as "()".
    if (text.isEmpty() && dynamic_cast<const TvxFilterConditionJunction*>(item.get()))
      continue;
    // Each part gets its own parentheses, so operator precedence cannot regroup mixed junctions.
    // An "and" of a and a negated "or" of b and c gives "(a) and (not ((b) or (c)))".
    parts << QLatin1Char('(') + text + QLatin1Char(')');
  }
  // Returning before the negation is applied keeps a negated empty group empty, so the enclosing
  // junction can leave it out too.
  if (parts.isEmpty())
    return QString();
  const QString text = parts.join(FOperator == jtAnd ? QStringLiteral(" and ") : QStringLiteral(" or "));
  return FNot ? QStringLiteral("not (") + text + QLatin1Char(')') : text;
}

bool TvxFilterConditionJunction::HasCondition() const
{
  for (const auto& item : FItems) {
    const auto* junction = dynamic_cast<const TvxFilterConditionJunction*>(item.get());
    // Anything that is not a junction counts at once, whatever its text; a nested junction counts
    // only if the recursion finds such an item in it.
    if (!junction || junction->HasCondition())
      return true;
  }
  return false;
}

// Compares addresses, not contents: two conditions with the same text are different items.
int TvxFilterConditionJunction::IndexOf(const TvxFilterCondition* condition) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == condition)
      return int(i);
  return -1;
}

TvxFilterCondition* TvxFilterConditionJunction::Add(std::unique_ptr<TvxFilterCondition> condition)
{
  return Insert(Count(), std::move(condition));
}

TvxFilterCondition* TvxFilterConditionJunction::Insert(int index,
                                                       std::unique_ptr<TvxFilterCondition> condition)
{
  // An index equal to Count() is valid and appends, which is how Add works. The condition must not
  // be null, as it is dereferenced below.
  if (index < 0 || index > Count())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  TvxFilterCondition* item = condition.get();
  item->SetParent(this);
  FItems.insert(FItems.begin() + index, std::move(condition));
  NotifyUpdated();
  return item;
}

void TvxFilterConditionJunction::Delete(int index)
{
  if (index < 0 || index >= Count())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  // The item is taken out of the list before it is destroyed, so the list is already complete and
  // consistent when the destructor runs and when the notification goes out.
  std::unique_ptr<TvxFilterCondition> item = std::move(FItems[size_t(index)]);
  FItems.erase(FItems.begin() + index);
  item->SetParent(nullptr);
  item.reset();
  NotifyUpdated();
}

int TvxFilterConditionJunction::Remove(const TvxFilterCondition* condition)
{
  const int index = IndexOf(condition);
  // Delete destroys the item, so the caller's pointer must not be used after a result of 0 or
  // more.
  if (index >= 0)
    InBatchUpdate(*this, [&] { Delete(index); });
  return index;
}

void TvxFilterConditionJunction::Clear()
{
  FItems.clear();
  NotifyUpdated();
}

void TvxFilterConditionJunction::SetOperator(TvxFilterConditionJunctionType value)
{
  if (FOperator == value)
    return;
  FOperator = value;
  NotifyUpdated();
}

void TvxFilterConditionJunction::SetNot(bool value)
{
  if (FNot == value)
    return;
  FNot = value;
  NotifyUpdated();
}

void TvxFilterConditionJunction::Assign(const TvxFilterConditionJunction* source,
                                        const TvxOutputColumnsList* columns)
{
  if (!source || source == this)
    return;
  InBatchUpdate(*this, [&] {
    Clear();
    SetOperator(source->Operator());
    for (const auto& item : source->FItems) {
      if (const auto* junction = dynamic_cast<const TvxFilterConditionJunction*>(item.get())) {
        auto copy = std::make_unique<TvxFilterConditionJunction>(junction->Operator());
        copy->Assign(junction, columns);
        Add(std::move(copy));
      } else if (const auto* condition = dynamic_cast<const TvxFilterColumnCondition*>(item.get())) {
        // The source's column belongs to another list, so its counterpart is looked up by name.
        // Without a counterpart the condition is kept as free text with the expression already
        // filled in: "{column} > 5" on a column read as "t.a" becomes "t.a > 5".
        const TvxOutputColumn* column =
            condition->Column() && columns
                ? columns->FindColumnByOriginalName(condition->Column()->StatisticsColumn().ColumnNameInDader)
                : nullptr;
        Add(std::make_unique<TvxFilterColumnCondition>(column, column ? condition->Text()
                                                                      : condition->GetCondition()));
      } else {
        throw Exception(QStringLiteral("TvxFilterConditionJunction.Assign: Unknown filter type: %1")
                            .arg(item->ClassName()));
      }
    }
  });
}

void TvxFilterConditionJunction::CheckNesting(TvxXmlNode element)
{
  // Walked without recursion: the element may come from a hostile file.
  int depth = 0;
  TvxXmlNode node = element;
  while (node) {
    if (node.IsElement() && node.NodeName() == u"junction") {
      // The starting junction counts as level 1, so MaxNesting junctions inside one another pass
      // and one more throws.
      if (++depth > MaxNesting)
        throw Exception(LocalizedMessage(vxRDTransformerStateTooDeep, {MaxNesting}));
      if (TvxXmlNode child = node.FirstChild()) {
        node = child;
        continue;
      }
      // A junction without children is closed at once, since the climb below lowers the depth only
      // for junctions that were entered.
      --depth;
    }
    // Stops at the starting element itself, whose siblings are not part of the tree being checked.
    if (node == element)
      break;
    // On to the next sibling, climbing out of the junctions that end here.
    while (!node.NextSibling()) {
      node = node.Parent();
      if (!node || node == element)
        return;
      // Only junctions are ever entered, so each parent climbed out of was counted once on the way
      // down.
      --depth;
    }
    node = node.NextSibling();
  }
}

void TvxFilterConditionJunction::Read(TvxXmlNode element, const TvxOutputColumnsList* columns)
{
  CheckNesting(element);
  ReadChecked(element, columns);
}

void TvxFilterConditionJunction::ReadChecked(TvxXmlNode element, const TvxOutputColumnsList* columns)
{
  // Clears a junction, takes the element's attributes and returns its first child.
  auto open = [](TvxFilterConditionJunction& junction, TvxXmlNode from) {
    junction.Clear();
    // Any value other than "or", a missing attribute included, reads as "and".
    junction.SetOperator(from.Attribute(QStringLiteral("operator")) == u"or" ? jtOr : jtAnd);
    // Written only when set: a state without it was written by a junction without it.
    junction.SetNot(from.HasAttribute(QStringLiteral("not")) &&
                    XmlTextToBool(from.Attribute(QStringLiteral("not"))));
    return from.FirstChild();
  };
  InBatchUpdate(*this, [&] {
    // Nested junctions are read without recursion: each joins its parent once read.
    struct Level {
      TvxFilterConditionJunction* Junction;
      std::unique_ptr<TvxFilterConditionJunction> Owned;
      TvxXmlNode Next;
    };
    std::vector<Level> levels;
    // The first level has no Owned junction, because this one belongs to the caller; that is how
    // the end of the walk is told from the end of a nested junction.
    levels.push_back({this, nullptr, open(*this, element)});
    while (!levels.empty()) {
      const TvxXmlNode child = levels.back().Next;
      if (!child) {
        // Ownership is taken before the level is popped, since only then is the parent at the
        // back. The parent reads no further child until this one has joined, which keeps the items
        // in document order.
        std::unique_ptr<TvxFilterConditionJunction> done = std::move(levels.back().Owned);
        levels.pop_back();
        if (done)
          levels.back().Junction->Add(std::move(done));
        continue;
      }
      // Moved on before a nested level is pushed, because back() then means the nested junction.
      levels.back().Next = child.NextSibling();
      if (!child.IsElement())
        continue;
      if (child.NodeName() == u"junction") {
        auto junction = std::make_unique<TvxFilterConditionJunction>(jtAnd);
        // The reference stays valid after the pointer is moved into the level, as the junction
        // itself does not move in memory.
        TvxFilterConditionJunction& nested = *junction;
        const TvxXmlNode first = open(nested, child);
        levels.push_back({&nested, std::move(junction), first});
        continue;
      }
      bool found = false;
      const TvxOutputColumn* column = ReadColumn(child, columns, found);
      if (!found)
        continue;
      const QString text = child.Attribute(QStringLiteral("text"));
      // With the text "{column} > 5" and the expression "t.a > 5", a bound column gets the first
      // and goes on following its name, while a null column gets the second as free text.
      levels.back().Junction->Add(std::make_unique<TvxFilterColumnCondition>(
          column, column && text.contains(QStringLiteral("{column}"))
                      ? text
                      : child.Attribute(QStringLiteral("expression"))));
    }
  });
}

TvxXmlNode TvxFilterConditionJunction::Write(TvxXmlNode parent) const
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("junction"));
  element.SetAttribute(QStringLiteral("operator"),
                       FOperator == jtAnd ? QStringLiteral("and") : QStringLiteral("or"));
  if (FNot)
    element.SetAttribute(QStringLiteral("not"), QStringLiteral("true"));
  for (const auto& item : FItems)
    item->Write(element);
  return element;
}

void TvxFilterConditionJunction::Cleanup(const TvxOutputColumnsList* columns)
{
  InBatchUpdate(*this, [&] {
    // Runs backwards so that Delete(i) shifts only items already handled.
    for (int i = Count() - 1; i >= 0; --i) {
      TvxFilterCondition* item = Items(i);
      if (auto* junction = dynamic_cast<TvxFilterConditionJunction*>(item)) {
        // Nested junctions are cleaned first, so one that loses its last item here is removed in
        // the same pass.
        junction->Cleanup(columns);
        if (junction->Count() == 0)
          Delete(i);
      } else if (auto* condition = dynamic_cast<TvxFilterColumnCondition*>(item);
                 condition && condition->Column()) {
        // The old column is tested for null but never dereferenced; the saved string is compared
        // instead. The first match wins, and a null column list matches nothing, so every
        // condition bound to a column goes while free text stays.
        const TvxOutputColumn* match = nullptr;
        for (int c = 0; columns && c < columns->Count() && !match; ++c)
          if (columns->Items(c)->GetStatisticsColumnExpressionForFiltration() ==
              condition->SavedFiltrationExpression())
            match = columns->Items(c);
        if (match)
          condition->SetColumn(match);
        else
          Delete(i);
      }
    }
  });
}

// The new junction has no parent until it is passed to Add or Insert, which set it.
std::unique_ptr<TvxFilterConditionJunction> TvxFilterFactory::Conjunction()
{
  return std::make_unique<TvxFilterConditionJunction>(jtAnd);
}

std::unique_ptr<TvxFilterConditionJunction> TvxFilterFactory::Disjunction()
{
  return std::make_unique<TvxFilterConditionJunction>(jtOr);
}

} // namespace vx
