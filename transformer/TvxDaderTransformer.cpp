/*
 * Holds the settings that reshape a query and decides when the transformed statement has to be
 * built again. The setters, the handlers for the main component's events and the column, filter,
 * sorting and aggregation lists share one hub. Its updated event ends in OnInternalUpdated, which
 * drops the cached tree and tells the listeners; ResultAst generates a new tree at the next
 * request. Filters, sortings and aggregations refer to output columns, so the columns are brought
 * up to date first wherever these change together: on a new source tree, in Assign and in Read.
 */
#include "transformer/TvxDaderTransformer.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/xml/VxXmlHelpers.h"
#include "metadata/TvxMetadataBase.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

namespace vx {

TvxDaderTransformer::TvxDaderTransformer(QObject* owner)
    : QObject(owner), FOnSQLUpdatedEvent(std::make_unique<TvxNotificationEvent>()),
      FHub(std::make_unique<TvxUpdatablePersistent>())
{
  // The hub must exist before the lists, which all receive it. The handler is attached while the
  // lists are still null, so OnInternalUpdated has to cope with that.
  FHub->OnUpdated().AddHandler<&TvxDaderTransformer::OnInternalUpdated>(this);
  FColumns = std::make_unique<TvxOutputColumnsList>(this, FHub.get());
  FFilters = std::make_unique<TvxFilterConditionJunction>(jtOr, FHub.get());
  FSortings = std::make_unique<TvxSortedColumnsList>(FHub.get());
  FAggregations = std::make_unique<TvxAggregatedColumnsList>(FHub.get());
}

TvxDaderTransformer::~TvxDaderTransformer()
{
  // Set before anything is detached: the detaching below still runs through the hub, and this flag
  // keeps OnSQLUpdated and OnAggregationsDropped from calling out of a half-destroyed object.
  FDestroying = true;
  // An exception that left a destructor would end the program, so it is swallowed and the members
  // are still released in order.
  try {
    FHub->BeforeDestruction();
    SetDaderVavezar(nullptr);
    SetSqlVavezar(nullptr);
  } catch (...) {
  }
  // Aggregations, filters and sortings can point at output columns, so they go before FColumns;
  // the hub outlives all the lists that were given it.
  FAggregations.reset();
  FFilters.reset();
  FSortings.reset();
  FColumns.reset();
  FHub.reset();
  FResult.reset();
}

// The template is defined here, not in the header, so only this source file can use it. Batches
// nest: Assign and Read open one around setters that open their own.
template <class Fn> void TvxDaderTransformer::InBatch(Fn&& fn)
{
  InBatchUpdate(*FHub, std::forward<Fn>(fn));
}

template <class T> void TvxDaderTransformer::SetAndNotify(T& field, const T& value)
{
  // Setting an equal value keeps the generated tree and raises no event.
  if (field == value)
    return;
  InBatch([&] {
    field = value;
    NotifyChanged();
  });
}

void TvxDaderTransformer::SetDaderVavezar(DaderEngine* value)
{
  if (FDaderVavezar == value)
    return;
  InBatch([&] {
    // The old component may live on after the switch, so every handler attached below must be
    // removed here; one left behind would call into this object after its end.
    if (FDaderVavezar) {
      FDaderVavezar->OnDestroyingEvent.RemoveHandler<&TvxDaderTransformer::DaderVavezarDestroyingHandler>(
          this);
      FDaderVavezar->SQLContext()
          ->OnSyntaxProviderChanged()
          .RemoveHandler<&TvxDaderTransformer::SyntaxProviderChangedHandler>(this);
      FDaderVavezar->OnSQLUpdatedEvent.RemoveHandler<&TvxDaderTransformer::DaderVavezarSqlUpdatedHandler>(
          this);
      // FDaderVavezar still points at the old component during this call, and
      // DaderVavezarDestroying still tells whether that component is going away.
      SetSourceAst(nullptr);
    }
    FDaderVavezar = value;
    // Cleared only after the old source is let go; a newly attached component starts without the
    // mark.
    FDaderVavezarDestroying = false;
    NotifyChanged();
    if (FDaderVavezar) {
      FDaderVavezar->OnSQLUpdatedEvent.AddHandler<&TvxDaderTransformer::DaderVavezarSqlUpdatedHandler>(this);
      FDaderVavezar->SQLContext()
          ->OnSyntaxProviderChanged()
          .AddHandler<&TvxDaderTransformer::SyntaxProviderChangedHandler>(this);
      FDaderVavezar->OnDestroyingEvent.AddHandler<&TvxDaderTransformer::DaderVavezarDestroyingHandler>(this);
      // A component that cannot be transformed stays attached with a null source, so a later SQL
      // update can make it usable again.
      SetSourceAst(IsDaderVavezarTransformable(FDaderVavezar) ? FDaderVavezar->GetResultDaderAST() : nullptr);
    }
  });
}

void TvxDaderTransformer::SetSqlVavezar(TSQLVavezar* value)
{
  if (FSqlVavezar == value)
    return;
  InBatch([&] {
    if (FSqlVavezar) {
      FSqlVavezar->OnUpdated().RemoveHandler<&TvxDaderTransformer::SqlVavezarChangedHandler>(this);
      FSqlVavezar->OnDestroying().RemoveHandler<&TvxDaderTransformer::SqlVavezarDestroyingHandler>(this);
    }
    FSqlVavezar = value;
    // The builder affects only how Sql renders the tree, yet the change is reported like any
    // other, so listeners fetch the text again.
    NotifyChanged();
    if (FSqlVavezar) {
      FSqlVavezar->OnDestroying().AddHandler<&TvxDaderTransformer::SqlVavezarDestroyingHandler>(this);
      FSqlVavezar->OnUpdated().AddHandler<&TvxDaderTransformer::SqlVavezarChangedHandler>(this);
    }
  });
}

void TvxDaderTransformer::SetFilters(const TvxFilterConditionJunction* value)
{
  // Passing the transformer's own list is a no-op, which keeps the list from being assigned from
  // itself. A foreign list is assigned against this transformer's columns, not those of its
  // source.
  if (value != FFilters.get())
    FFilters->Assign(value, FColumns.get());
}

void TvxDaderTransformer::SetSortings(const TvxSortedColumnsList* value)
{
  if (value != FSortings.get())
    FSortings->Assign(value, FColumns.get());
}

void TvxDaderTransformer::SetAggregations(const TvxAggregatedColumnsList* value)
{
  if (value != FAggregations.get())
    FAggregations->Assign(value, FColumns.get());
}

void TvxDaderTransformer::SetSelectMode(TvxDaderTransformerSelectMode value)
{
  SetAndNotify(FSelectMode, value);
}
void TvxDaderTransformer::SetResultOffset(const QString& value)
{
  SetAndNotify(FResultOffset, value);
}
void TvxDaderTransformer::SetResultCount(const QString& value)
{
  SetAndNotify(FResultCount, value);
}
void TvxDaderTransformer::SetAlwaysWrapInSubDader(bool value)
{
  SetAndNotify(FAlwaysWrapInSubDader, value);
}
void TvxDaderTransformer::SetAlwaysExpandColumnsInDader(bool value)
{
  SetAndNotify(FAlwaysExpandColumnsInDader, value);
}
void TvxDaderTransformer::SetRenameDuplicatedColumns(bool value)
{
  SetAndNotify(FRenameDuplicatedColumns, value);
}

// ---- Fluent settings ----

TvxDaderTransformer& TvxDaderTransformer::Where(std::unique_ptr<TvxFilterCondition> condition)
{
  FFilters->Add(std::move(condition));
  return *this;
}

TvxDaderTransformer& TvxDaderTransformer::Where(const QString& text)
{
  return Where(std::make_unique<TvxFilterColumnCondition>(nullptr, text));
}

TvxDaderTransformer& TvxDaderTransformer::OrderBy(const TvxOutputColumn* column, bool ascending)
{
  // The column is dereferenced at once, so it must not be null; an ordering without a column goes
  // through the text overload.
  return OrderBy(ascending ? column->Ascending() : column->Descending());
}

TvxDaderTransformer& TvxDaderTransformer::OrderBy(const QString& text, bool ascending)
{
  return OrderBy(std::make_unique<TvxSortedColumn>(nullptr, ascending ? stAsc : stDesc, text));
}

TvxDaderTransformer& TvxDaderTransformer::OrderBy(std::unique_ptr<TvxSortedColumn> sorting)
{
  FSortings->Add(std::move(sorting));
  return *this;
}

TvxDaderTransformer& TvxDaderTransformer::Select(std::unique_ptr<TvxAggregatedColumn> aggregation,
                                                 const QString& alias)
{
  FAggregations->Add(std::move(aggregation), alias);
  return *this;
}

TvxDaderTransformer& TvxDaderTransformer::SelectRecordsCount(const QString& alias)
{
  // With no column attached, AggregateText leaves the expression as it stands instead of pointing
  // it at a column of q.
  return Select(std::make_unique<TvxAggregatedColumn>(nullptr, QString(), QStringLiteral("Count(*)")), alias);
}

TvxDaderTransformer& TvxDaderTransformer::Skip(const QString& text)
{
  // Replaces the earlier offset, unlike Where and OrderBy, which add to their lists. Skip("20")
  // with Take("10") asks for rows 21 to 30; an empty text removes the setting.
  SetResultOffset(text);
  return *this;
}

TvxDaderTransformer& TvxDaderTransformer::Take(const QString& text)
{
  SetResultCount(text);
  return *this;
}

// ---- Result ----

QString TvxDaderTransformer::Sql()
{
  if (!FDaderVavezar)
    return QString();
  if (!IsDaderVavezarTransformable(FDaderVavezar))
    return FDaderVavezar->SQL();
  // Null when the component's text is empty or cannot be parsed. An invalid filter, sorting or
  // limit raises an exception from here instead.
  TSQLSelectStatement* result = ResultAst();
  if (!result || IsSubDaderEmpty(result))
    return QString();
  return result->SimpleSQL(FSqlVavezar ? FSqlVavezar
                                       : FDaderVavezar->SQLContext()->SQLVavezarExpressionForServer());
}

TSQLSelectStatement* TvxDaderTransformer::ResultAst()
{
  // Failure is not remembered: while FResult is null, each call generates again, also after an
  // exception, because GenerateResult stores the tree only as its last step.
  if (!FResult)
    GenerateResult();
  return FResult.get();
}

bool TvxDaderTransformer::IsSupportLimitCount() const
{
  TvxBaseSQLContext* context = FDaderVavezar ? FDaderVavezar->SQLContext() : nullptr;
  return context && context->SyntaxProvider() && context->SyntaxProvider()->IsSupportLimitCount();
}

bool TvxDaderTransformer::IsSupportLimitOffset() const
{
  TvxBaseSQLContext* context = FDaderVavezar ? FDaderVavezar->SQLContext() : nullptr;
  return context && context->SyntaxProvider() && context->SyntaxProvider()->IsSupportLimitOffset();
}

void TvxDaderTransformer::Assign(const TvxDaderTransformer* source)
{
  if (!source || source == this)
    return;
  InBatch([&] {
    // Columns first, since the filters, sortings and aggregations below are assigned against
    // FColumns.
    FColumns->Assign(source->Columns());
    SetFilters(source->Filters());
    SetSortings(source->Sortings());
    SetSelectMode(source->SelectMode());
    SetResultOffset(source->ResultOffset());
    SetResultCount(source->ResultCount());
    SetAggregations(source->Aggregations());
    SetAlwaysWrapInSubDader(source->AlwaysWrapInSubDader());
    SetAlwaysExpandColumnsInDader(source->AlwaysExpandColumnsInDader());
  });
}

bool TvxDaderTransformer::IsDaderVavezarTransformable(DaderEngine* component)
{
  // The order matters: each test guards the pointer the next one uses, and the tree is asked for
  // only when a syntax provider can judge it. Nothing is cached, so the answer follows the
  // component's present state.
  if (!component || !component->SQLContext() || !component->SQLContext()->SyntaxProvider() ||
      component->SleepMode())
    return false;
  return !component->SQLContext()->SyntaxProvider()->IsDaderWithIntoClause(component->GetResultDaderAST());
}

void TvxDaderTransformer::SetSourceAst(TSQLSelectStatement* value)
{
  InBatch([&] {
    // There is no test for an equal pointer: an SQL update must refresh the columns even if the
    // component hands over the same tree. The tree is not owned here.
    FSourceAst = value;
    FColumns->UpdateColumns(FSourceAst ? FDaderVavezar : nullptr);
    // With a usable query the filters and sortings are checked against the new columns. Otherwise
    // they are cleared altogether, so a query that gains an INTO clause loses them even if the
    // clause is removed later. Aggregations go through Cleanup in both cases.
    if (IsDaderVavezarTransformable(FDaderVavezar)) {
      FFilters->Cleanup(FColumns.get());
      FSortings->Cleanup(FColumns.get());
    } else {
      FFilters->Clear();
      FSortings->Clear();
    }
    FDroppedAggregations = FAggregations->Cleanup(FColumns.get());
    NotifyChanged();
  });
  // Reported after this method's own batch; called from SetDaderVavezar, however, it still runs
  // inside that method's batch. Each call replaces the list of dropped expressions.
  if (!FDroppedAggregations.isEmpty() && OnAggregationsDropped && !FDestroying)
    OnAggregationsDropped(this, FDroppedAggregations);
}

// ---- Change flow ----

void TvxDaderTransformer::OnInternalUpdated(TObject*)
{
  FResult.reset();
  // Result names belong to the tree just dropped; GenerateResult sets them again. FColumns can be
  // null while the object is being built or torn down.
  for (int i = 0; FColumns && i < FColumns->Count(); ++i)
    FColumns->Items(i)->SetResultNameInternal(QString());
  if (FDestroying || FHub->IsDestroying())
    return;
  if (OnSQLUpdated)
    OnSQLUpdated(this);
  FOnSQLUpdatedEvent->Fire(this);
}

void TvxDaderTransformer::DaderVavezarSqlUpdatedHandler(TObject*)
{
  SetSourceAst(IsDaderVavezarTransformable(FDaderVavezar) ? FDaderVavezar->GetResultDaderAST() : nullptr);
}

void TvxDaderTransformer::SyntaxProviderChangedHandler(TObject*)
{
  // The source tree and the columns stay; only the result is dropped, to be generated with the new
  // syntax provider.
  InBatch([&] { NotifyChanged(); });
}

void TvxDaderTransformer::SqlVavezarChangedHandler(TObject*)
{
  InBatch([&] { NotifyChanged(); });
}

void TvxDaderTransformer::DaderVavezarDestroyingHandler(TObject*)
{
  // Must precede the detaching, which resets the flag, so that code running while the source is
  // let go can see that the component is ending.
  FDaderVavezarDestroying = true;
  SetDaderVavezar(nullptr);
}

void TvxDaderTransformer::SqlVavezarDestroyingHandler(TObject*)
{
  SetSqlVavezar(nullptr);
}

// ---- State XML ----

QString TvxDaderTransformer::StateXml() const
{
  TvxXmlDocument document;
  Write(document.AsNode());
  return document.Xml();
}

void TvxDaderTransformer::SetStateXml(const QString& xml)
{
  TvxXmlDocument document;
  document.LoadXML(xml);
  if (TvxXmlNode root = document.DocumentElement())
    Read(root);
}

// Default and empty values are left out, and Read takes a missing attribute as the default. The
// two "always" switches and RenameDuplicatedColumns are not written, so reading a state leaves
// them as they are.
TvxXmlNode TvxDaderTransformer::Write(TvxXmlNode parent) const
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("transformer"));
  if (FSelectMode != smDefault)
    element.SetAttribute(QStringLiteral("select_mode"),
                         FSelectMode == smAll ? QStringLiteral("all") : QStringLiteral("distinct"));
  if (!FResultOffset.isEmpty())
    element.SetAttribute(QStringLiteral("result_offset"), FResultOffset);
  if (!FResultCount.isEmpty())
    element.SetAttribute(QStringLiteral("result_count"), FResultCount);
  FColumns->Write(element);
  FFilters->Write(element);
  FSortings->Write(element);
  FAggregations->Write(element);
  return element;
}

void TvxDaderTransformer::Read(TvxXmlNode element)
{
  const TvxXmlNode filters = FindChildElByName(QStringLiteral("junction"), element);
  // Before anything changes: a refused state leaves the transformer as it was.
  if (filters)
    TvxFilterConditionJunction::CheckNesting(filters);
  InBatch([&] {
    // A missing columns_list leaves the columns alone, whereas a missing filter, sorting or
    // aggregation element clears that list. The columns are read first because the other lists are
    // read against them.
    if (TvxXmlNode columns = FindChildElByName(QStringLiteral("columns_list"), element))
      FColumns->Read(columns);
    if (filters)
      FFilters->Read(filters, FColumns.get());
    else
      FFilters->Clear();
    if (TvxXmlNode sortings = FindChildElByName(QStringLiteral("sort_list"), element))
      FSortings->Read(sortings, FColumns.get());
    else
      FSortings->Clear();
    const QString mode = element.Attribute(QStringLiteral("select_mode"));
    // Any text other than "all" or "distinct", including a missing attribute, gives smDefault.
    SetSelectMode(mode == u"all" ? smAll : mode == u"distinct" ? smDistinct : smDefault);
    SetResultOffset(element.Attribute(QStringLiteral("result_offset")));
    SetResultCount(element.Attribute(QStringLiteral("result_count")));
    if (TvxXmlNode aggregations = FindChildElByName(QStringLiteral("aggregation_list"), element))
      FAggregations->Read(aggregations, FColumns.get());
    else
      FAggregations->Clear();
  });
}

} // namespace vx
