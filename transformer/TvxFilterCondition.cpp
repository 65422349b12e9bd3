#include "transformer/TvxFilterCondition.h"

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
  if (!FColumn)
    return FText;
  QString text = FText;
  const qsizetype at = text.indexOf(QStringLiteral("{column}"));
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

TvxFilterConditionJunction::~TvxFilterConditionJunction() = default;

QString TvxFilterConditionJunction::GetCondition(const TvxColumnExpressionResolver& resolver) const
{
  if (FItems.empty())
    return QString();
  QStringList parts;
  for (const auto& item : FItems)
    parts << QLatin1Char('(') + item->GetCondition(resolver) + QLatin1Char(')');
  const QString text = parts.join(FOperator == jtAnd ? QStringLiteral(" and ") : QStringLiteral(" or "));
  return FNot ? QStringLiteral("not (") + text + QLatin1Char(')') : text;
}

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
  std::unique_ptr<TvxFilterCondition> item = std::move(FItems[size_t(index)]);
  FItems.erase(FItems.begin() + index);
  item->SetParent(nullptr);
  item.reset();
  NotifyUpdated();
}

int TvxFilterConditionJunction::Remove(const TvxFilterCondition* condition)
{
  const int index = IndexOf(condition);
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

void TvxFilterConditionJunction::Read(TvxXmlNode element, const TvxOutputColumnsList* columns)
{
  InBatchUpdate(*this, [&] {
    Clear();
    SetOperator(element.Attribute(QStringLiteral("operator")) == u"or" ? jtOr : jtAnd);
    // Written only when set: a state without it was written by a junction without it.
    SetNot(element.HasAttribute(QStringLiteral("not")) &&
           XmlTextToBool(element.Attribute(QStringLiteral("not"))));
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
      if (!child.IsElement())
        continue;
      if (child.NodeName() == u"junction") {
        auto junction = std::make_unique<TvxFilterConditionJunction>(jtAnd);
        junction->Read(child, columns);
        Add(std::move(junction));
        continue;
      }
      bool found = false;
      const TvxOutputColumn* column = ReadColumn(child, columns, found);
      if (!found)
        continue;
      const QString text = child.Attribute(QStringLiteral("text"));
      Add(std::make_unique<TvxFilterColumnCondition>(column,
                                                     column && text.contains(QStringLiteral("{column}"))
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
    for (int i = Count() - 1; i >= 0; --i) {
      TvxFilterCondition* item = Items(i);
      if (auto* junction = dynamic_cast<TvxFilterConditionJunction*>(item)) {
        junction->Cleanup(columns);
        if (junction->Count() == 0)
          Delete(i);
      } else if (auto* condition = dynamic_cast<TvxFilterColumnCondition*>(item);
                 condition && condition->Column()) {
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

std::unique_ptr<TvxFilterConditionJunction> TvxFilterFactory::Conjunction()
{
  return std::make_unique<TvxFilterConditionJunction>(jtAnd);
}

std::unique_ptr<TvxFilterConditionJunction> TvxFilterFactory::Disjunction()
{
  return std::make_unique<TvxFilterConditionJunction>(jtOr);
}

} // namespace vx
