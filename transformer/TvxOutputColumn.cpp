/*
 * Holds a query's output columns as objects that can be hidden, renamed, filtered, sorted,
 * aggregated and saved to XML. UpdateColumns rebuilds the list from the query statistics, and from
 * then on a column works from its own copied values. From that copy it picks the SQL text that
 * names it, which differs for filtering, sorting and wrapping. Sortings and aggregations made here
 * keep a raw pointer to their column, valid only until the next rebuild or Clear. Saved state is
 * matched by unique name first and by position second, so the list must be filled before Read.
 */
#include "transformer/TvxOutputColumn.h"

#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/xml/VxXmlHelpers.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/TvxDaderStatistics.h"
#include "transformer/TvxDaderTransformer.h"
#include "transformer/TvxFilterCondition.h"
#include "transformer/TvxSortedColumn.h"

namespace vx {

bool SameTextAscii(const QString& a, const QString& b)
{
  // Equal lengths are settled first, so b[i] below stays in range for every i of a.
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    // Only a to z are folded, by subtracting 32: 'a' (97) becomes 'A' (65). Other letters must
    // match exactly, so "ä" and "Ä" count as different.
    if (x >= u'a' && x <= u'z')
      x = char16_t(x - 32);
    if (y >= u'a' && y <= u'z')
      y = char16_t(y - 32);
    if (x != y)
      return false;
  }
  return true;
}

// ---- TvxOutputColumn ----

TvxOutputColumn::TvxOutputColumn(TvxOutputColumnsList* list, DaderEngine* component, TStatistics statistics)
    : TvxUpdatablePersistent(list), FList(list), FComponent(component), FStatistics(std::move(statistics)),
      FOriginalName(FStatistics.ColumnName), FDataType(FStatistics.DataType)
{
}

TvxOutputColumn::TStatistics TvxOutputColumn::StatisticsOf(DaderEngine* component,
                                                           const TvxStatisticsOutputColumn& column)
{
  TStatistics s;
  s.ObjectName = column.ObjectName();
  s.ObjectNameInDader = column.ObjectNameInDader();
  s.Expression = column.Expression();
  s.Alias = column.Alias();
  s.ColumnName = column.ColumnName();
  s.ColumnNameInDader = column.ColumnNameInDader();
  s.HasSelectItem = column.SelectItem() != nullptr;
  // A null component is allowed: main stays null and SingleSelect false, which sends the
  // expression getters down their output name branches.
  TvxDader* main = component ? component->Dader() : nullptr;
  // Both tests are needed: the main query has exactly one top item, and that item is itself a
  // select and not a nested group.
  s.SingleSelect = main && main->GetCount() == 1 && dynamic_cast<TvxUnionSubDader*>(main->GetItems(0));
  // A column without a metadata field, such as a computed one, keeps the ftUnknown default.
  if (TvxMetadataField* field = column.MetadataField())
    s.DataType = field->FieldType();
  return s;
}

void TvxOutputColumn::SetDataType(TFieldType value)
{
  if (FDataType == value)
    return;
  FDataType = value;
  NotifyUpdated();
}

void TvxOutputColumn::SetVisible(bool value)
{
  if (FVisible == value)
    return;
  FVisible = value;
  NotifyUpdated();
}

void TvxOutputColumn::SetPreassignedName(const QString& value)
{
  if (FPreassignedName == value)
    return;
  FPreassignedName = value;
  // The result name was worked out under the old preassigned name. Emptying it lets ResultName ask
  // for a new one, and it is done before the notification so that listeners do not see the
  // outdated name.
  FResultName.clear();
  NotifyUpdated();
}

QString TvxOutputColumn::ResultName()
{
  // Only a missing result is generated: a hidden column's empty name would otherwise
  // replace the result, under a caller that still holds it, on every read.
  if (FResultName.isEmpty() && FList->Transformer() && !FList->Transformer()->IsResultGenerated())
    FList->Transformer()->GenerateResult();
  return FResultName;
}

// Refuses a column whose filtration expression is empty. The comparison methods below reach this
// check through Make, so they throw the same exception.
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Condition(const QString& text) const
{
  if (!IsSupportFiltering())
    throw Exception(QStringLiteral("Cannot filter by this column."));
  return std::make_unique<TvxFilterColumnCondition>(this, text);
}

// Puts the placeholder {column} in front of the tail: Equal("5") passes " = 5" and the condition
// text becomes "{column} = 5". The tail must bring its own leading space.
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Make(const QString& tail) const
{
  return Condition(QStringLiteral("{column}") + tail);
}

std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Equal(const QString& v) const
{
  return Make(QStringLiteral(" = ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Not_Equal(const QString& v) const
{
  return Make(QStringLiteral(" <> ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Greater(const QString& v) const
{
  return Make(QStringLiteral(" > ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::GreaterEqual(const QString& v) const
{
  return Make(QStringLiteral(" >= ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Less(const QString& v) const
{
  return Make(QStringLiteral(" < ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::LessEqual(const QString& v) const
{
  return Make(QStringLiteral(" <= ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Like(const QString& v) const
{
  return Make(QStringLiteral(" like ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Not_Like(const QString& v) const
{
  return Make(QStringLiteral(" not like ") + v);
}
// No brackets are added, so the caller supplies them: In_("(1, 2)") gives "{column} in (1, 2)".
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::In_(const QString& v) const
{
  return Make(QStringLiteral(" in ") + v);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Not_In(const QString& v) const
{
  return Make(QStringLiteral(" not in ") + v);
}
// Both bounds go into one text: Between("1", "9") gives "{column} between 1 and 9".
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Between(const QString& a, const QString& b) const
{
  return Make(QStringLiteral(" between ") + a + QStringLiteral(" and ") + b);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::Not_Between(const QString& a,
                                                                       const QString& b) const
{
  return Make(QStringLiteral(" not between ") + a + QStringLiteral(" and ") + b);
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::IsNull() const
{
  return Make(QStringLiteral(" is null"));
}
std::unique_ptr<TvxFilterColumnCondition> TvxOutputColumn::IsNotNull() const
{
  return Make(QStringLiteral(" is not null"));
}

// The sorting is tied to this column and has no text of its own, hence the empty string.
std::unique_ptr<TvxSortedColumn> TvxOutputColumn::Ascending() const
{
  if (!IsSupportSorting())
    throw Exception(QStringLiteral("Cannot sort by this column."));
  return std::make_unique<TvxSortedColumn>(this, stAsc, QString());
}

std::unique_ptr<TvxSortedColumn> TvxOutputColumn::Descending() const
{
  if (!IsSupportSorting())
    throw Exception(QStringLiteral("Cannot sort by this column."));
  return std::make_unique<TvxSortedColumn>(this, stDesc, QString());
}

// The function text already ends with its opening bracket, so "Sum(" and a column Amount make
// "Sum(Amount)". The wrapped form of the name is used, which carries no table qualifier added
// here. The alias is left empty because TvxAggregatedColumnsList::Add sets it.
std::unique_ptr<TvxAggregatedColumn> TvxOutputColumn::Aggregate(const QString& function) const
{
  return std::make_unique<TvxAggregatedColumn>(
      this, QString(), function + GetStatisticsColumnExpressionForWrappedDader() + QLatin1Char(')'));
}

// A source of another type is left to the base class. Only user settings are copied; the name,
// statistics and data type stay those of this column's own query.
void TvxOutputColumn::Assign(const TPersistent* source)
{
  const auto* column = dynamic_cast<const TvxOutputColumn*>(source);
  if (!column) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  InBatchUpdate(*this, [&] {
    SetVisible(column->Visible());
    SetPreassignedName(column->PreassignedName());
  });
}

// Lets the SQL context decide on quotes. Without a component or context, or when the text yields
// no identifier, the text comes back unchanged, so callers need no check of their own.
QString TvxOutputColumn::QuoteIdentifierIfNeeded(const QString& text) const
{
  TvxBaseSQLContext* context = FComponent ? FComponent->SQLContext() : nullptr;
  if (!context)
    return text;
  std::unique_ptr<TastTokenIdentifier> identifier = context->ParseIdentifierQuoteIfNeed(text);
  return identifier ? identifier->SimpleSQL(context->SQLVavezarExpression()) : text;
}

// An alias is kept as written without its quotes; a name with a space or a keyword
// ("Customer Id", "select") needs them again to be read as a column.
QString TvxOutputColumn::ColumnNameInDaderSql() const
{
  return FStatistics.Alias.isEmpty() ? FStatistics.ColumnNameInDader
                                     : QuoteIdentifierIfNeeded(FStatistics.Alias);
}

// Joins table and field, as in o.Id. ObjectNameInDader goes in as it stands; only the field name
// passes through the quoting step.
QString TvxOutputColumn::QualifiedColumnName() const
{
  return FStatistics.ObjectNameInDader + QLatin1Char('.') + QuoteIdentifierIfNeeded(FStatistics.ColumnName);
}

// A field of a table gives o.Id in a single SELECT, even when it is output as Key; in any other
// query it gives Key, the name the whole result shows. A computed column gives its bracketed
// expression or, when that cannot be used, its output name.
QString TvxOutputColumn::GetStatisticsColumnExpressionForFiltration() const
{
  const TStatistics& s = FStatistics;
  if (!s.ObjectName.isEmpty()) {
    // Qualified, the column is named by its field, not by the alias it is output under;
    // so is a column that a star expands to, whose name another table may have too.
    if (!s.SingleSelect)
      return ColumnNameInDaderSql();
    return QualifiedColumnName();
  }
  // Despite its name the test is also true for a single SELECT when the column has no select item
  // of its own.
  if (MainDaderHasUnions())
    return ColumnNameInDaderSql();
  // The brackets keep an expression such as a or b a single operand once a comparison is written
  // next to it.
  return QLatin1Char('(') + s.Expression + QLatin1Char(')');
}

// Unlike filtration, sorting prefers the alias, even for a table field in a single SELECT. The
// order of the tests matters: each later one relies on the earlier cases being gone.
QString TvxOutputColumn::GetStatisticsColumnExpressionForSorting() const
{
  const TStatistics& s = FStatistics;
  if (!s.Alias.isEmpty())
    return ColumnNameInDaderSql();
  // A column with no select item in a single SELECT came from a star, so the table name is added
  // to keep it distinct from a same-named field of another table.
  if (!s.ObjectName.isEmpty() && s.SingleSelect && !s.HasSelectItem)
    return QualifiedColumnName();
  if (MainDaderHasUnions())
    return !s.ObjectName.isEmpty() ? QuoteIdentifierIfNeeded(s.ColumnName) : s.ColumnNameInDader;
  // Reached only for a single SELECT in which the column has its own select item without alias, so
  // the expression can be repeated as written.
  return s.Expression;
}

// Names the column as seen from outside the query, where its inner tables are out of reach: the
// alias, else the field name alone, else the output name. For o.Id without alias that is Id.
QString TvxOutputColumn::GetStatisticsColumnExpressionForWrappedDader() const
{
  const TStatistics& s = FStatistics;
  if (!s.Alias.isEmpty())
    return ColumnNameInDaderSql();
  return !s.ObjectName.isEmpty() ? QuoteIdentifierIfNeeded(s.ColumnName) : s.ColumnNameInDader;
}

TvxXmlNode TvxOutputColumn::Write(TvxXmlNode parent) const
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("column"));
  element.SetAttribute(QStringLiteral("name"), FOriginalName);
  element.SetAttribute(QStringLiteral("visible"),
                       FVisible ? QStringLiteral("true") : QStringLiteral("false"));
  // An empty name is left out, and Read then leaves the column's present name alone instead of
  // clearing it.
  if (!FPreassignedName.isEmpty())
    element.SetAttribute(QStringLiteral("preassigned_name"), FPreassignedName);
  element.SetAttribute(QStringLiteral("index"), QString::number(FList->IndexOf(this)));
  return element;
}

// A null column writes neither attribute; ReadColumn takes that as an element that is not tied to
// a column.
void WriteColumn(TvxXmlNode element, const TvxOutputColumn* column)
{
  if (!column)
    return;
  element.SetAttribute(QStringLiteral("column"), column->OriginalName());
  // Two columns may share a name (c.id, o.id); the position tells them apart when the
  // state is read on the same query.
  element.SetAttribute(QStringLiteral("column_index"), QString::number(column->List()->IndexOf(column)));
}

const TvxOutputColumn* ReadColumn(TvxXmlNode element, const TvxOutputColumnsList* columns, bool& found)
{
  const QString name = element.Attribute(QStringLiteral("column"));
  // Null has two meanings, and found separates them: true with null is an element that names no
  // column, false is a column that is no longer there.
  found = true;
  const bool indexed = element.HasAttribute(QStringLiteral("column_index"));
  if (name.isEmpty() && !indexed)
    return nullptr;
  // An expression without alias has no name: only its position finds it again.
  const TvxOutputColumn* column =
      columns && !name.isEmpty() ? columns->FindColumnByOriginalName(name) : nullptr;
  // The position counts only when the name did not settle it. With Id at 0 and 2, the name alone
  // is ambiguous and index 2 picks the second; a unique name wins even if its column has moved.
  if (!column && columns && indexed)
    column = columns->ColumnAt(element.Attribute(QStringLiteral("column_index")), name);
  found = column != nullptr;
  return column;
}

// ---- TvxOutputColumnsList ----

TvxOutputColumnsList::TvxOutputColumnsList(TvxDaderTransformer* transformer, IvxBatchUpdatable* parent)
    : TvxUpdatablePersistent(parent), FTransformer(transformer)
{
}

TvxOutputColumnsList::~TvxOutputColumnsList() = default;

int TvxOutputColumnsList::IndexOf(const TvxOutputColumn* column) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == column)
      return int(i);
  return -1;
}

int TvxOutputColumnsList::IndexOfByOriginalName(const QString& name) const
{
  int found = -1;
  for (size_t i = 0; i < FItems.size(); ++i)
    if (SameTextAscii(FItems[i]->StatisticsColumn().ColumnName, name)) {
      // A second match makes the name ambiguous. Returning -1 instead of the first one keeps
      // callers from binding to the wrong column.
      if (found >= 0)
        return -1;
      found = int(i);
    }
  return found;
}

// The name must still match at that position, so an index saved before the query changed does not
// pick an unrelated column. For text that is no number toInt gives 0, and testing ok keeps that
// from meaning the first column.
TvxOutputColumn* TvxOutputColumnsList::ColumnAt(const QString& index, const QString& name) const
{
  bool ok = false;
  const int i = index.toInt(&ok);
  return ok && i >= 0 && i < Count() && SameTextAscii(Items(i)->StatisticsColumn().ColumnName, name)
             ? Items(i)
             : nullptr;
}

TvxOutputColumn* TvxOutputColumnsList::FindColumnByOriginalName(const QString& name) const
{
  const int index = IndexOfByOriginalName(name);
  return index < 0 ? nullptr : Items(index);
}

// Throws where FindColumnByOriginalName returns null, so a name shared by several columns raises
// the same message as an unknown one.
TvxOutputColumn* TvxOutputColumnsList::ColumnByOriginalName(const QString& name) const
{
  if (TvxOutputColumn* column = FindColumnByOriginalName(name))
    return column;
  throw Exception(QStringLiteral("Column with name %1 is not found in query.").arg(name));
}

// Takes the first match and does not look for duplicates, unlike the search by original name.
int TvxOutputColumnsList::IndexOfByResultName(const QString& name) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (SameTextAscii(FItems[i]->ResultName(), name))
      return int(i);
  return -1;
}

TvxOutputColumn* TvxOutputColumnsList::FindColumnByResultName(const QString& name) const
{
  const int index = IndexOfByResultName(name);
  return index < 0 ? nullptr : Items(index);
}

TvxOutputColumn* TvxOutputColumnsList::ColumnByResultName(const QString& name) const
{
  if (TvxOutputColumn* column = FindColumnByResultName(name))
    return column;
  throw Exception(QStringLiteral("Column with name %1 is not found in query.").arg(name));
}

void TvxOutputColumnsList::Clear()
{
  if (FItems.empty())
    return;
  FItems.clear();
  NotifyUpdated();
}

// Runs as one batch. A component that cannot be transformed just empties the list; otherwise new
// column objects are made, and only the hidden state passes from the old ones to the new.
void TvxOutputColumnsList::UpdateColumns(DaderEngine* component)
{
  InBatchUpdate(*this, [&] {
    if (!TvxDaderTransformer::IsDaderVavezarTransformable(component)) {
      Clear();
    } else {
      // The hidden names must be gathered before the clear below frees the columns that hold them.
      QStringList hidden;
      for (const auto& column : FItems)
        if (!column->Visible())
          hidden << column->OriginalName();
      FItems.clear();
      // While the query is being destroyed its statistics are not asked for, and the list ends up
      // empty.
      if (component && !(FTransformer && FTransformer->DaderVavezarDestroying())) {
        const TvxStatisticsOutputColumnsList& columns = component->GetDaderStatistics()->OutputColumns();
        for (int i = 0; i < columns.GetCount(); ++i) {
          auto column = std::make_unique<TvxOutputColumn>(
              this, component, TvxOutputColumn::StatisticsOf(component, *columns.GetItems(i)));
          if (hidden.contains(column->OriginalName()))
            column->SetVisible(false);
          FItems.push_back(std::move(column));
        }
      }
      // Reported even if the names are unchanged, since every column object is new and pointers to
      // the old ones no longer hold.
      NotifyUpdated();
    }
  });
}

void TvxOutputColumnsList::Assign(const TPersistent* source)
{
  const auto* list = dynamic_cast<const TvxOutputColumnsList*>(source);
  if (!list) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  InBatchUpdate(*this, [&] {
    for (int i = 0; i < list->Count(); ++i) {
      // A source with more columns than this list throws, after the shared leading columns have
      // been assigned. With fewer, the remaining columns here keep their settings.
      if (i >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
      Items(i)->Assign(list->Items(i));
    }
  });
}

// Applies saved settings to columns that already exist and creates none; an entry whose column
// cannot be found is passed over.
void TvxOutputColumnsList::Read(TvxXmlNode element)
{
  for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
    if (!child.IsElement() || child.NodeName() != u"column")
      continue;
    const QString name = child.Attribute(QStringLiteral("name"));
    TvxOutputColumn* column = FindColumnByOriginalName(name);
    if (!column && child.HasAttribute(QStringLiteral("index")))
      column = ColumnAt(child.Attribute(QStringLiteral("index")), name);
    if (column) {
      column->SetVisible(XmlTextToBool(child.Attribute(QStringLiteral("visible"))));
      if (child.HasAttribute(QStringLiteral("preassigned_name")))
        column->SetPreassignedName(child.Attribute(QStringLiteral("preassigned_name")));
    }
  }
}

// An empty list adds no element to the parent and returns an empty node.
TvxXmlNode TvxOutputColumnsList::Write(TvxXmlNode parent) const
{
  if (FItems.empty())
    return TvxXmlNode();
  TvxXmlNode element = parent.AppendElement(QStringLiteral("columns_list"));
  for (const auto& column : FItems)
    column->Write(element);
  return element;
}

} // namespace vx
