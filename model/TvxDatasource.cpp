/*
 * Keeps one entry of a FROM clause in step with its AST node, its designer window and the select
 * list of the union sub-query that holds it. Loading a source binds its fields, sorts them and
 * subscribes to the field list; a later change of that list reloads the window, recomputes the
 * check marks and reports the SQL as updated. Two derived kinds take their fields from a sub-query
 * instead, a common table expression or a derived table, and copy them again when that sub-query's
 * fields change. Subscriptions are dropped before a source is replaced or destroyed and made again
 * afterwards, because the handlers are tied to lists the source or the sub-query holds. Caption
 * and geometry are stored in the model, so they exist without a window.
 */
#include "model/TvxDatasource.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxLink.h"
#include "model/IvxControl.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxFieldsListOptions.h"
#include "core/xml/VxXmlHelpers.h"

#include <algorithm>

namespace vx {

namespace {

// Name parts from `from` outward, of a name whose part 0 is the own name, written
// outermost first and without quotes: "db.schema" for the prefix of db.schema.t.
QString UnquotedParts(const TSQLQualifiedName* name, int from)
{
  QStringList parts;
  // A null name starts at -1, so the loop does not run and the result is empty. With parts t,
  // schema, db and from = 1 it visits index 2, then 1, giving "db.schema".
  for (int i = name ? name->GetCount() - 1 : -1; i >= from; --i)
    parts << name->GetItems(i)->Token();
  return parts.join(QLatin1Char('.'));
}

} // namespace

TvxDatasource::TvxDatasource(TvxDatasourceGroup* topGroup, TvxDatasourceGroup* parent, DaderEngine* component)
    : TvxDatasourceBase(topGroup, parent, topGroup->UnionSubDader(), component)
{
}

TvxDatasource::~TvxDatasource()
{
  BeforeDestruction();
}

// The engine's event can veto the deletion. A yes is remembered in FDeleteConfirmed, so the
// question is not asked twice for one datasource, and it is skipped when the owner is already
// being destroyed, since a veto could no longer be honoured.
bool TvxDatasource::DoOnBeforeDelete()
{
  if (FDeleteConfirmed)
    return true;
  DaderEngine* engine = Component();
  if (engine && engine->OnBeforeDeleteDatasource && OwnerObject() && !OwnerObject()->IsDestroying()) {
    bool allow = true;
    engine->OnBeforeDeleteDatasource(engine, FUnionSubDader, this, allow);
    if (!allow)
      return false;
  }
  FDeleteConfirmed = true;
  return true;
}

bool TvxDatasource::TryRemove()
{
  if (!DoOnBeforeDelete())
    return false;
  RemoveNow();
  return true;
}

// Deletes without asking; TryRemove is the variant that asks first. The sub-query pointer is
// copied to a local because Free() ends this object, and the notification after it must not read a
// member. The batch joins the removal and its report into one update.
void TvxDatasource::RemoveNow()
{
  if (TvxUnionSubDader* unionSubDader = FUnionSubDader; unionSubDader && !unionSubDader->IsDestroying())
    WithBatch(unionSubDader, [&] {
      Free();
      unionSubDader->NotifySQLUpdated();
    });
  else
    Free();
}

// Unsubscribing comes first so that nothing done during the teardown can come back through
// FieldsListChanged. The group and the sub-query are told only while neither is being destroyed
// itself.
void TvxDatasource::DoDestroying()
{
  SetFieldsListSubscribed(false);
  TvxUnionSubDader* unionSubDader = FUnionSubDader;
  if (unionSubDader && !unionSubDader->IsDestroying() && FGroup && !FGroup->TopGroup()->IsDestroying())
    WithBatch(unionSubDader, [&] {
      FGroup->NotifyReorderNeeded();
      // Links and rows that cannot live without this datasource go first.
      unionSubDader->NotifyDatasourceDestroying(this);
    });
  FFieldsSnapshot.reset();
  TvxDatasourceBase::DoDestroying();
}

// ---- Names ---------------------------------------------------------------------------------

TSQLAliasObjectAlias* TvxDatasource::GetALiasAST() const
{
  return FDatasourceAST ? FDatasourceAST->Alias() : nullptr;
}

QString TvxDatasource::GetAlias() const
{
  TSQLAliasObjectAlias* alias = GetALiasAST();
  return alias && alias->Identifier() ? alias->Identifier()->Token() : QString();
}

// Covers three cases: an existing alias is renamed in place, an empty text removes it, and a new
// node is made when there was none. Setting the current alias again returns early and reports no
// change.
void TvxDatasource::SetAlias(const QString& text)
{
  if (!FDatasourceAST || text == GetAlias())
    return;
  TSQLAliasObjectAlias* alias = GetALiasAST();
  if (alias && alias->Identifier()) {
    if (text.isEmpty())
      FDatasourceAST->SetAlias(nullptr);
    else {
      alias->Identifier()->SetToken(text);
      alias->Identifier()->SetCaseSensitive(false);
    }
  } else if (!text.isEmpty())
    FDatasourceAST->SetAlias(
        NewNode<TSQLAliasObjectAlias>(SQLContext(), NewNode<TastTokenIdentifier>(SQLContext(), text, false)));
  // With a union sub-query the report is recursive, so it is not limited to this datasource's own
  // SQL; without one only this object is notified.
  if (FUnionSubDader)
    FUnionSubDader->NotifySQLUpdatedRecursive();
  else
    NotifySQLUpdated();
}

QString TvxDatasource::GetObjectNameInDader() const
{
  TvxMetadataObject* object = GetMetadataObject();
  if (!object)
    return QString();
  TSQLVavezar* vavezar = SQLContext()->SQLVavezarExpression();
  return object->GetNameAsString(true, true, true, vavezar);
}

// Gives the name in SQL form, as the builder writes it. GetAlias, in contrast, returns the bare
// token, which suits display and comparison but not SQL text.
QString TvxDatasource::GetNameInDader() const
{
  if (TSQLAliasObjectAlias* alias = GetALiasAST())
    return alias->SimpleSQL(SQLContext()->SQLVavezarExpression()).trimmed();
  return GetObjectNameInDader();
}

QString TvxDatasource::GetDataSourceName()
{
  const QString alias = GetAlias();
  return alias.isEmpty() ? TvxDatasourceBase::GetDataSourceName() : alias;
}

QString TvxDatasource::PlainDataSourceName()
{
  return GetDataSourceName();
}

// Builds the caption from the plain name plus an optional count of checked fields. It depends on
// FCheckedFields, so UpdateChecks calls it after refilling that list.
void TvxDatasource::UpdateCaption()
{
  QString caption = PlainDataSourceName();
  DaderEngine* engine = Component();
  if (engine && engine->TableChecksCountInCaption() && !FCheckedFields.empty()) {
    // UpdateChecks puts a null entry first when the all-columns row is selected, so it must not be
    // counted as a field. Two checked fields give "(2)", the null alone gives "(*)", and the null
    // with two fields has count 3 and gives "(*2)".
    const bool all = FCheckedFields.front() == nullptr;
    const int count = int(FCheckedFields.size());
    QString prefix;
    if (!all)
      prefix = QStringLiteral("(%1)").arg(count);
    else if (count == 1)
      prefix = QStringLiteral("(*)");
    else
      prefix = QStringLiteral("(*%1)").arg(count - 1);
    caption.prepend(prefix);
  }
  // The handler gets the caption by reference after the prefix is added, so it has the last word
  // on the text that is stored and shown.
  if (engine && engine->OnCustomizeDatasourceCaption)
    engine->OnCustomizeDatasourceCaption(engine, FUnionSubDader, this, caption);
  SetCaption(caption);
}

// The caption is stored even when no window exists yet; a present window is updated at the same
// time.
void TvxDatasource::SetCaption(const QString& caption)
{
  FCaption = caption;
  if (IvxDatasourceControl* window = GetIDSControl())
    window->SetCaption(caption);
}

void TvxDatasource::DoAfterUpdated()
{
  TvxDatasourceBase::DoAfterUpdated();
  UpdateCaption();
}

// ---- Fields and checks ---------------------------------------------------------------------

int TvxDatasource::GetIconIndex() const
{
  const DaderEngine* engine = Component();
  if (!engine)
    return -1;
  const TvxAddObjectFormOptions* o = engine->AddObjectFormOptions();
  switch (FDatasourceType) {
  case dtView:
    return o->ImageIndexViews();
  case dtStoredProc:
    return o->ImageIndexProcs();
  case dtSubDader:
    return o->ImageIndexQueries();
  // Functions and sources of an unknown kind have no image of their own here and share the table
  // image.
  default:
    return o->ImageIndexTables();
  }
}

TvxMetadataObject* TvxDatasource::GetMetadataObject() const
{
  return FDatasourceAST ? FDatasourceAST->GetMetadataObject() : nullptr;
}

TvxMetadataFieldsList* TvxDatasource::GetFields() const
{
  return FDatasourceAST ? FDatasourceAST->FieldsList() : nullptr;
}

bool TvxDatasource::IsFieldSelected(const TvxMetadataField* field) const
{
  return field && std::find(FCheckedFields.begin(), FCheckedFields.end(), field) != FCheckedFields.end();
}

// Rebuilds FCheckedFields from the select list rather than patching it. The entries are pointers
// into the current field list, so this must run again whenever that list is refilled, or
// IsFieldSelected and the caption would work with stale pointers.
void TvxDatasource::UpdateChecks()
{
  if (!FDatasourceAST)
    return;
  FCheckedFields.clear();
  // The checks mirror the output rows of the select list.
  const TvxSelectList* list = FUnionSubDader ? FUnionSubDader->SelectList() : nullptr;
  std::vector<const TSQLObjectColumn*> columns;
  bool allColumns = false;
  for (int i = 0; list && i < list->GetCount(); ++i) {
    const TvxSelectItem* item = list->GetItems(i);
    // Rows that are switched off or whose expression comes from another source do not count. A row
    // that is neither a plain column nor the all-columns item, such as a calculation, gives no
    // check either.
    if (!item->Select() || item->ExpressionSource() != FDatasourceAST.get())
      continue;
    if (item->ExpressionColumnName())
      columns.push_back(item->ExpressionColumnName());
    else if (dynamic_cast<TSQLSelectItemAllTableColumns*>(item->Expression()))
      allColumns = true;
  }
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  const TvxFieldsListOptions* options = Component() ? Component()->FieldsListOptions() : nullptr;
  // The null entry stands for the all-columns item. It is added before the fields, which keeps it
  // at the front where UpdateCaption looks for it, and only if the dialect supports the item and
  // the options do not hide it.
  if (allColumns && provider && provider->IsSupportAllTableFieldsSelection() &&
      !(options && options->HideAsteriskItem()))
    FCheckedFields.push_back(nullptr);
  // Looping over the fields rather than the rows gives each field at most one entry, in field
  // order, even when the same column is selected twice. Names are compared by the SQL context, not
  // as raw text.
  if (TvxMetadataFieldsList* fields = GetFields())
    for (int i = 0; i < fields->Count(); ++i) {
      TvxMetadataField* field = fields->Items(i);
      if (std::any_of(columns.begin(), columns.end(), [&](const TSQLObjectColumn* column) {
            return SQLContext()->IsQualifiedNamesEqual(column, field->Name());
          }))
        FCheckedFields.push_back(field);
    }
  if (IvxDatasourceControl* window = GetIDSControl())
    window->UpdateChecksOnFields();
  UpdateCaption();
}

// A field that already has a row is only switched on, so calling this twice does not add duplicate
// rows. The null test after AddField covers the case that no row was added.
void TvxDatasource::CheckAllFields()
{
  TvxSelectList* list = FUnionSubDader ? FUnionSubDader->SelectList() : nullptr;
  TvxMetadataFieldsList* fields = GetFields();
  if (!list || !fields)
    return;
  // One batch around the loop lets the select list report a single change instead of one per
  // field.
  WithBatch(list, [&] {
    for (int i = 0; i < fields->Count(); ++i) {
      const TSQLQualifiedName* name = fields->Items(i)->Name();
      TvxSelectItem* row = list->FindField(this, name);
      if (!row)
        row = list->AddField(this, name);
      if (row)
        row->SetSelect(true);
    }
  });
}

void TvxDatasource::UncheckAllFields()
{
  TvxSelectList* list = FUnionSubDader ? FUnionSubDader->SelectList() : nullptr;
  TvxMetadataFieldsList* fields = GetFields();
  if (!list || !fields)
    return;
  // The all-columns row is not a field's and stays.
  WithBatch(list, [&] {
    for (int i = 0; i < fields->Count(); ++i)
      list->RemoveFields(this, fields->Items(i)->Name());
  });
}

// ---- The fields list -----------------------------------------------------------------------

namespace {

QString DisplayName(const TvxMetadataField* field)
{
  const QString alt = field->AltName();
  return alt.isEmpty() ? field->NameStrNotQuoted() : alt;
}

// Whether compare (negative: a before b) leaves the list as it stands; sorting a list
// that is already in order would only report a change.
bool IsOrdered(const TvxMetadataFieldsList* fields,
               const std::function<int(const TvxMetadataField*, const TvxMetadataField*)>& compare)
{
  // Comparing neighbours is enough for a consistent ordering. Equal neighbours (result 0) count as
  // ordered; only a positive result, the earlier one belonging after the later, makes the list
  // unsorted.
  for (int i = 1; i < fields->Count(); ++i)
    if (compare(fields->Items(i - 1), fields->Items(i)) > 0)
      return false;
  return true;
}

void SortFields(TvxMetadataFieldsList* fields,
                const std::function<int(const TvxMetadataField*, const TvxMetadataField*)>& compare)
{
  if (IsOrdered(fields, compare))
    return;
  fields->Sort([&](const TvxMetadataCollectionItemBase* a, const TvxMetadataCollectionItemBase* b) {
    return compare(static_cast<const TvxMetadataField*>(a), static_cast<const TvxMetadataField*>(b));
  });
}

// Binding copies the catalogue's list, so most lists are in its order already; a
// check by the names' texts saves a search per comparison.
bool IsInCatalogueOrder(const TvxMetadataFieldsList* fields, const TvxMetadataFieldsList* catalogue)
{
  // The comparison is exact: lists of different length, a missing name, a different number of
  // parts or one different token all answer false. A false answer is harmless, as the caller then
  // sorts by looked-up positions.
  if (fields->Count() != catalogue->Count())
    return false;
  for (int i = 0; i < fields->Count(); ++i) {
    const TSQLQualifiedName* a = fields->Items(i)->Name();
    const TSQLQualifiedName* b = catalogue->Items(i)->Name();
    if (!a || !b || a->GetCount() != b->GetCount())
      return false;
    for (int part = 0; part < a->GetCount(); ++part)
      if (a->GetItems(part)->Token() != b->GetItems(part)->Token())
        return false;
  }
  return true;
}

} // namespace

// Applies the configured sort, then the key-first rule, then the engine's event, inside one batch
// so that listeners see the finished order. The event runs last and can therefore override both
// sorts.
void TvxDatasource::DoCustomizeDatasourceFieldsList()
{
  TvxMetadataFieldsList* fields = GetFields();
  DaderEngine* engine = Component();
  if (!fields || !engine)
    return;
  const TvxFieldsListOptions* options = engine->FieldsListOptions();
  InBatchUpdate(*fields, [&] {
    switch (options->SortType()) {
    case flsNone:
      // Back to the catalogue's order, where the object has one.
      if (TvxMetadataObject* object = GetMetadataObject()) {
        TvxMetadataFieldsList* catalogue = object->Fields();
        if (IsInCatalogueOrder(fields, catalogue))
          break;
        // A field the catalogue does not know gets the catalogue's count as its position and sorts
        // behind the known ones: with five catalogue fields these have positions 0 to 4 and the
        // unknown one gets 5.
        auto position = [&](const TvxMetadataField* field) {
          const int at = catalogue->FindFieldByName(field->Name());
          return at < 0 ? catalogue->Count() : at;
        };
        SortFields(fields, [&](const TvxMetadataField* a, const TvxMetadataField* b) {
          return position(a) - position(b);
        });
      }
      break;
    case flsName:
      SortFields(fields, [](const TvxMetadataField* a, const TvxMetadataField* b) {
        return QString::compare(DisplayName(a), DisplayName(b), Qt::CaseInsensitive);
      });
      break;
    case flsDescription: {
      const bool longText = options->DescriptionColumnOptions()->ShowLongDescription();
      // Long or short text follows the description column's option, so the order matches the kind
      // of text chosen there. Equal descriptions, including two empty ones, fall back to the
      // display name.
      auto description = [longText](const TvxMetadataField* field) {
        return longText ? field->LongDescription() : field->ShortDescription();
      };
      SortFields(fields, [&](const TvxMetadataField* a, const TvxMetadataField* b) {
        const int byDescription = QString::compare(description(a), description(b), Qt::CaseInsensitive);
        return byDescription != 0 ? byDescription
                                  : QString::compare(DisplayName(a), DisplayName(b), Qt::CaseInsensitive);
      });
      break;
    }
    }
    if (options->KeyFieldsFirst())
      SortFields(fields, [](const TvxMetadataField* a, const TvxMetadataField* b) {
        // If a is a key and b is not, this is 0 - 1 = -1 and a goes first; two keys or two
        // non-keys compare as equal.
        return int(b->PrimaryKey()) - int(a->PrimaryKey());
      });
    if (engine->OnCustomizeDatasourceFieldsList)
      engine->OnCustomizeDatasourceFieldsList(engine, this, fields);
  });
}

// Remembers the list it subscribed to, so the handler is removed from that same list even if the
// source has another one by now. The old subscription is always dropped first, which makes a
// repeated call with true harmless.
void TvxDatasource::SetFieldsListSubscribed(bool subscribed)
{
  if (FSubscribedFields) {
    FSubscribedFields->OnUpdated().RemoveHandler<&TvxDatasource::FieldsListChanged>(this);
    FSubscribedFields = nullptr;
  }
  if (subscribed && FDatasourceAST) {
    FSubscribedFields = FDatasourceAST->FieldsList();
    FSubscribedFields->OnUpdated().AddHandler<&TvxDatasource::FieldsListChanged>(this);
  }
}

// The window reloads its items before UpdateChecks runs, because the check marks are set on those
// items.
void TvxDatasource::FieldsListChanged(TObject* /*sender*/)
{
  if (IsDestroying())
    return;
  if (IvxDatasourceControl* window = GetIDSControl()) {
    window->ReloadFieldsList();
    window->TuneSize();
  } else
    FHeight = 0;
  UpdateChecks();
  // Cleaning may remove select rows and change conditions; the batch merges that with the final
  // notification into one report.
  WithBatch(this, [&] {
    if (IsCleanDeletedFields())
      CleanDeletedFields();
    NotifySQLUpdated();
  });
}

namespace {

// Whether node uses a column of source that is one of fields.
bool UsesFieldOf(const TastNodeBase* node, const TSQLFromSource* source, const TvxMetadataFieldsList* fields)
{
  // The caller must pass a non-null node. The collected nodes are cast without a check, which
  // relies on the collection holding column references only.
  TastNodeList columns;
  node->GetReferencedColumnsRecursive(columns);
  const TvxBaseSyntaxProvider* provider = source->Context()->SyntaxProvider();
  for (TastNodeBase* referenced : columns) {
    auto* column = static_cast<TSQLObjectColumn*>(referenced);
    // A column of the same name that belongs to another source must not match, so the source is
    // compared before the name.
    if (column->Datasource() != source)
      continue;
    const int at =
        provider ? provider->FindFieldInFieldsList(column, fields) : fields->FindFieldByName(column);
    if (at >= 0)
      return true;
  }
  return false;
}

} // namespace

// Compares the field list with the snapshot of its previous state and removes what the select list
// still uses of the vanished fields. With no snapshot yet there is nothing to compare, and the
// call only takes one for next time.
void TvxDatasource::CleanDeletedFields()
{
  TvxMetadataFieldsList* fields = GetFields();
  if (!fields)
    return;
  if (FFieldsSnapshot) {
    // What remains of the snapshot are the fields that disappeared.
    for (int i = FFieldsSnapshot->Count() - 1; i >= 0; --i)
      if (fields->FindFieldByName(FFieldsSnapshot->Items(i)->Name()) >= 0)
        FFieldsSnapshot->Delete(i);
    // After the loop above, a snapshot of id, name, city against current fields id, city holds
    // only name, and just the rows and conditions that use name are touched.
    TvxSelectList* list = FUnionSubDader ? FUnionSubDader->SelectList() : nullptr;
    if (FFieldsSnapshot->Count() > 0 && list) {
      const TvxMetadataFieldsList* gone = FFieldsSnapshot.get();
      WithBatch(list, [&] {
        // Runs backwards because Free() takes rows out of the list. The extra bounds test covers
        // the case that freeing one row shortened the list by more than one.
        for (int i = list->GetCount() - 1; i >= 0; --i) {
          if (i >= list->GetCount())
            continue;
          TvxSelectItem* item = list->GetItems(i);
          if (item->Expression() && UsesFieldOf(item->Expression(), FDatasourceAST.get(), gone)) {
            item->Free();
            continue;
          }
          // The row itself stays when only a condition uses a vanished field; that condition is
          // emptied. Going from the last to the first keeps the remaining indexes valid if the row
          // drops emptied ones.
          for (int c = item->GetConditionsCount() - 1; c >= 0; --c)
            if (item->GetASTCondition(c) && UsesFieldOf(item->GetASTCondition(c), FDatasourceAST.get(), gone))
              item->SetConditionString(c, QString());
        }
      });
    }
  }
  TakeFieldsSnapshot();
}

// The snapshot is a separate list filled by Assign, so it keeps the old names when the live list
// is refilled. Without a live list the previous snapshot stays.
void TvxDatasource::TakeFieldsSnapshot()
{
  TvxMetadataFieldsList* fields = GetFields();
  if (!fields)
    return;
  if (!FFieldsSnapshot)
    FFieldsSnapshot = std::make_unique<TvxMetadataFieldsList>(nullptr, SQLContext());
  FFieldsSnapshot->Assign(fields);
}

// Binds the source again and sorts the outcome within one batch on the field list, so the
// intermediate states are not reported separately. It needs a syntax provider and does nothing
// without one.
void TvxDatasource::RefreshMetadata()
{
  if (!FDatasourceAST || !Component() || !SQLContext()->SyntaxProvider() || IsDestroying())
    return;
  InBatchUpdate(*FDatasourceAST->FieldsList(), [&] {
    FDatasourceAST->RestoreColumnPrefixRecursive(true);
    BindInContext(FDatasourceAST.get(), false);
    DoCustomizeDatasourceFieldsList();
  });
}

// ---- Layout --------------------------------------------------------------------------------

void TvxDatasource::SaveLayout(TvxXmlNode parent, TSQLVavezar* vavezar)
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("DataSource"));
  // The datasource's SQL text is the key by which LoadLayout finds this element again, so both
  // calls need a builder that writes the same text.
  element.SetAttribute(QStringLiteral("SQL"), GetResultSQL(vavezar));
  element.SetAttribute(QStringLiteral("X"), QString::number(GetLeft()));
  element.SetAttribute(QStringLiteral("Y"), QString::number(GetTop()));
  element.SetAttribute(QStringLiteral("Width"), QString::number(GetWidth()));
  // A collapsed window is saved with height 0; LoadLayout reads that value as the order to
  // collapse.
  IvxDatasourceControl* window = GetIDSControl();
  element.SetAttribute(QStringLiteral("Height"),
                       QString::number(window && window->IsCollapsed() ? 0 : GetHeight()));
}

void TvxDatasource::LoadLayout(TvxXmlNode parent, TSQLVavezar* vavezar)
{
  const QString sql = GetResultSQL(vavezar);
  TvxXmlNode element =
      FindChildByNameAndAttribute(QStringLiteral("DataSource"), QStringLiteral("SQL"), sql, parent);
  if (!element)
    return;
  // A value that is not a number leaves its setting alone.
  auto apply = [&](const char* name, void (TvxDatasource::*setter)(int)) {
    bool ok = false;
    const int value = element.Attribute(QString::fromLatin1(name)).toInt(&ok);
    if (ok)
      (this->*setter)(value);
  };
  apply("X", &TvxDatasource::SetLeft);
  apply("Y", &TvxDatasource::SetTop);
  apply("Width", &TvxDatasource::SetWidth);
  bool ok = false;
  const int height = element.Attribute(QStringLiteral("Height")).toInt(&ok);
  if (!ok)
    return;
  IvxDatasourceControl* window = GetIDSControl();
  // With a window, a saved 0 is not stored as a height: the model keeps its former height and the
  // window is collapsed below. Any other number is stored, and without a window so is 0.
  if (height != 0 || !window)
    SetHeight(height);
  // The geometry lives in the model; an existing window takes it from there, and only
  // then shrinks to its caption.
  if (auto* saver = dynamic_cast<IvxStateSaver*>(GetControls(0)))
    saver->RestoreControlStateFromOwner(*this);
  if (height == 0 && window)
    window->Collapse();
}

// Sets one of the geometry fields, chosen by the member pointer, and keeps the window in line with
// it. Without a window that can exchange its state, the value is simply stored.
void TvxDatasource::SetBound(int TvxDatasource::*bound, int value)
{
  auto* saver = dynamic_cast<IvxStateSaver*>(GetControls(0));
  if (!saver || FPlacingWindow) {
    this->*bound = value;
    return;
  }
  // Exchanging state with the window can lead back into this method. The flag turns such nested
  // calls into plain stores, which prevents endless recursion, and the scope exit clears it on
  // every way out.
  FPlacingWindow = true;
  ScopeExit placed([&] { FPlacingWindow = false; });
  // The window's own geometry first: a move of the window reaches here with the
  // value it has already.
  saver->SaveControlStateToOwner(*this);
  if (this->*bound == value)
    return;
  this->*bound = value;
  saver->RestoreControlStateFromOwner(*this);
}

void TvxDatasource::GetDatasources(std::vector<TvxDatasource*>& list) const
{
  list.push_back(const_cast<TvxDatasource*>(this));
}

// Lists this datasource first, then those standing before it, nearest first, through the enclosing
// groups, and finally what the outer query adds. For d in a, b, (c, d) the result starts d, c, b,
// a; datasources that follow it are left out.
void TvxDatasource::CollectVisibleDatasources(std::vector<TvxDatasource*>& list)
{
  list.push_back(this);
  const TvxDatasourceBase* item = this;
  // The step sets item to the group just searched before moving outward, so the next round starts
  // in front of that group and does not list its contents twice.
  for (TvxDatasourceGroup* group = Group(); group; item = group, group = group->Group())
    for (int i = group->IndexOf(item) - 1; i >= 0; --i) {
      std::vector<TvxDatasource*> before;
      group->GetItems(i)->GetDatasources(before);
      list.insert(list.end(), before.rbegin(), before.rend());
    }
  // Only the nearest enclosing query is asked; anything further out is left to that query's own
  // method.
  for (TVorlexControlOwner* owner = OwnerObject(); owner; owner = owner->OwnerObject())
    if (auto* query = dynamic_cast<TvxSubDader*>(owner)) {
      query->CollectVisibleDatasources(list);
      break;
    }
}

IvxDatasourceControl* TvxDatasource::GetIDSControl() const
{
  return dynamic_cast<IvxDatasourceControl*>(GetControls(0));
}

// ---- Loading and type ----------------------------------------------------------------------

bool TvxDatasource::LoadFromAST(std::unique_ptr<TSQLFromSource> source)
{
  // The subscription ends before the old source is replaced and starts again only after sorting,
  // so loading does not run FieldsListChanged for its own changes. The type is worked out last
  // because it needs the new source and its bound object. The result is passed on from the base
  // class.
  return WithBatch(this, [&] {
    SetFieldsListSubscribed(false);
    const bool hasJoin = TvxDatasourceBase::LoadFromAST(std::move(source));
    DoCustomizeDatasourceFieldsList();
    SetFieldsListSubscribed(true);
    UpdateDatasourceType();
    return hasJoin;
  });
}

// Uses both the kind of AST node and the bound metadata object: a named object without recognised
// metadata becomes dtOther, and a function call is dtFunction only when it is bound to a
// procedure.
void TvxDatasource::UpdateDatasourceType()
{
  const TSQLFromSource* source = FDatasourceAST.get();
  TvxMetadataObject* object = GetMetadataObject();
  if (dynamic_cast<const TSQLFromObject*>(source)) {
    if (dynamic_cast<TvxMetadataTable*>(object))
      FDatasourceType = dtTable;
    else if (dynamic_cast<TvxMetadataView*>(object))
      FDatasourceType = dtView;
    else if (dynamic_cast<TvxMetadataProcedure*>(object))
      FDatasourceType = dtStoredProc;
    else
      FDatasourceType = dtOther;
  } else if (dynamic_cast<const TSQLFromDader*>(source))
    FDatasourceType = dtSubDader;
  else if (dynamic_cast<const TSQLFromFunction*>(source))
    FDatasourceType = dynamic_cast<TvxMetadataProcedure*>(object) ? dtFunction : dtOther;
  else
    FDatasourceType = dtOther;
}

void TvxDatasource::SyntaxProviderChanged(TObject* /*sender*/)
{
  // The engine reports a new dialect as one change of the whole query; the fields
  // bound again here add no report of their own.
  SetFieldsListSubscribed(false);
  RefreshMetadata();
  SetFieldsListSubscribed(true);
  UpdateDatasourceType();
  // The window lists the fields bound before: it reloads them before any check mark is
  // set on its items.
  IvxDatasourceControl* window = GetIDSControl();
  if (window)
    window->ReloadFieldsList();
  UpdateChecks();
  if (window)
    window->SetOptimalHeight();
}

// ---- TvxDataSourceObject -------------------------------------------------------------------

TSQLDatabaseObject* TvxDataSourceObject::GetDatabaseObject() const
{
  auto* object = dynamic_cast<TSQLFromObject*>(FDatasourceAST.get());
  return object ? object->ObjectName() : nullptr;
}

QString TvxDataSourceObject::GetObjectName() const
{
  TSQLDatabaseObject* name = GetDatabaseObject();
  return name ? name->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

// A source that refers to a common table expression is named by that expression, so its name is
// tried before any metadata.
QString TvxDataSourceObject::GetObjectNameInDader() const
{
  auto* object = dynamic_cast<TSQLFromObject*>(FDatasourceAST.get());
  if (object && object->CteItem() && object->CteItem()->Name())
    return object->CteItem()->Name()->Token();
  return TvxDatasource::GetObjectNameInDader();
}

// Builds a display text with the own name in front and its qualification or source in brackets.
// The alias wins, then metadata, then the name as written.
QString TvxDataSourceObject::GetDataSourceName()
{
  TSQLDatabaseObject* name = GetDatabaseObject();
  if (!name || name->GetCount() == 0)
    return TvxDatasource::GetDataSourceName();
  const QString alias = GetAlias();
  if (!alias.isEmpty())
    return alias + QStringLiteral(" (") +
           FDatasourceAST->GetSimpleExpression(SQLContext()->SQLVavezarExpression()) + QLatin1Char(')');
  if (TvxMetadataObject* object = GetMetadataObject()) {
    if (Component() && Component()->UseAltNames() && !object->AltName().isEmpty())
      return FDatasourceAST->GetSimpleExpression(SQLContext()->SQLVavezarExpression());
    const TvxObjectPrefixSkipping skipping = SQLContext()->SQLVavezarExpression()->ObjectPrefixSkipping();
    std::unique_ptr<TSQLQualifiedName> prefix = object->GetNameAsObject(true, true, false, skipping);
    const QString own = object->Name() ? object->Name()->Token() : QString();
    // Here the prefix object is written from part 0 on, as the own name is taken separately from
    // the metadata. An empty prefix leaves the own name without brackets.
    const QString prefixText = UnquotedParts(prefix.get(), 0);
    return prefixText.isEmpty() ? own : own + QStringLiteral(" (") + prefixText + QLatin1Char(')');
  }
  if (name->GetCount() == 1)
    return name->GetItems(0)->Token();
  // Part 0 is the own name, so sales.orders is shown as "orders (sales)" and db.sales.orders as
  // "orders (db.sales)".
  return name->GetItems(0)->Token() + QStringLiteral(" (") + UnquotedParts(name, 1) + QLatin1Char(')');
}

// Null unless the source names a common table expression whose statement is a sub-query of the
// model; SetCTESubscribed makes no subscription in that case.
TvxSubDader* TvxDataSourceObject::CTESubDader() const
{
  auto* object = dynamic_cast<TSQLFromObject*>(FDatasourceAST.get());
  if (!object || !object->CteItem())
    return nullptr;
  auto* proxy = dynamic_cast<TvxSubSelectStatementProxy*>(object->CteItem()->Statement());
  return proxy ? proxy->SubDader() : nullptr;
}

bool TvxDataSourceObject::LoadFromAST(std::unique_ptr<TSQLFromSource> source)
{
  SetCTESubscribed(false);
  const bool hasJoin = TvxDatasource::LoadFromAST(std::move(source));
  SetCTESubscribed(true);
  // Taking the snapshot now gives the first later change something to compare with. Otherwise
  // CleanDeletedFields would find none and remove nothing that time.
  if (IsCleanDeletedFields())
    TakeFieldsSnapshot();
  return hasJoin;
}

void TvxDataSourceObject::DoDestroying()
{
  SetCTESubscribed(false);
  TvxDatasource::DoDestroying();
}

// Watches both the sub-query and its result fields, since either may be destroyed first. Old
// handlers are removed through the stored pointers, not through the current source, which may
// already be a different one.
void TvxDataSourceObject::SetCTESubscribed(bool subscribed)
{
  if (FCTEFields) {
    FCTEFields->OnUpdated().RemoveHandler<&TvxDataSourceObject::SubqueryFieldsChanged>(this);
    FCTEFields->OnDestroying().RemoveHandler<&TvxDataSourceObject::SubqueryDeleting>(this);
    FCTEFields = nullptr;
  }
  if (FCTESubDader) {
    FCTESubDader->OnDestroying().RemoveHandler<&TvxDataSourceObject::SubqueryDeleting>(this);
    FCTESubDader = nullptr;
  }
  auto* object = dynamic_cast<TSQLFromObject*>(FDatasourceAST.get());
  if (!subscribed || !object || !object->CteItem() || !CTESubDader())
    return;
  FCTESubDader = CTESubDader();
  FCTESubDader->OnDestroying().AddHandler<&TvxDataSourceObject::SubqueryDeleting>(this);
  FCTEFields = object->CteItem()->ResultFields();
  FCTEFields->OnUpdated().AddHandler<&TvxDataSourceObject::SubqueryFieldsChanged>(this);
  FCTEFields->OnDestroying().AddHandler<&TvxDataSourceObject::SubqueryDeleting>(this);
}

void TvxDataSourceObject::SubqueryFieldsChanged(TObject* /*sender*/)
{
  TvxMetadataFieldsList* fields = GetFields();
  if (!fields || !FCTEFields || IsDestroying())
    return;
  // The copied list arrives in the sub-query's order, so it is sorted again within the same batch,
  // and listeners see only the finished list.
  InBatchUpdate(*fields, [&] {
    fields->Assign(FCTEFields);
    DoCustomizeDatasourceFieldsList();
  });
}

// Both subscriptions are dropped at once, so the destruction of the second watched object does not
// get here again. RemoveNow asks no one, because the sub-query is going in any case, and it must
// stay the last step since it frees this object.
void TvxDataSourceObject::SubqueryDeleting(TObject* /*sender*/)
{
  SetCTESubscribed(false);
  // When the whole query goes, the datasource goes with it anyway.
  for (const TVorlexControlOwner* o = this; o; o = o->OwnerObject())
    if (o->IsDestroying())
      return;
  RemoveNow();
}

// ---- TvxDatasourceDader --------------------------------------------------------------------

TvxSubDader* TvxDatasourceDader::SubDader() const
{
  auto* derived = dynamic_cast<TSQLFromDader*>(FDatasourceAST.get());
  auto* proxy = derived ? dynamic_cast<TvxSubSelectStatementProxy*>(derived->Statement()) : nullptr;
  return proxy ? proxy->SubDader() : nullptr;
}

bool TvxDatasourceDader::LoadFromAST(std::unique_ptr<TSQLFromSource> source)
{
  SetSubDaderSubscribed(false);
  const bool hasJoin = TvxDatasource::LoadFromAST(std::move(source));
  SetSubDaderSubscribed(true);
  // Taken after the load so that it holds the bound and sorted fields, ready for
  // CleanDeletedFields to compare with.
  TakeFieldsSnapshot();
  return hasJoin;
}

void TvxDatasourceDader::DoDestroying()
{
  SetSubDaderSubscribed(false);
  TvxDatasource::DoDestroying();
}

// Subscribes to the sub-query's field list, if the derived table has a model sub-query, after
// leaving the previous list. Passing false only unsubscribes.
void TvxDatasourceDader::SetSubDaderSubscribed(bool subscribed)
{
  if (FSubDaderFields) {
    FSubDaderFields->OnUpdated().RemoveHandler<&TvxDatasourceDader::SubqueryFieldsChanged>(this);
    FSubDaderFields->OnDestroying().RemoveHandler<&TvxDatasourceDader::SubDaderFieldsDestroying>(this);
    FSubDaderFields = nullptr;
  }
  TvxSubDader* subDader = subscribed ? SubDader() : nullptr;
  if (!subDader)
    return;
  FSubDaderFields = subDader->Fields();
  FSubDaderFields->OnUpdated().AddHandler<&TvxDatasourceDader::SubqueryFieldsChanged>(this);
  FSubDaderFields->OnDestroying().AddHandler<&TvxDatasourceDader::SubDaderFieldsDestroying>(this);
}

// Forgetting the pointer keeps SetSubDaderSubscribed from removing handlers on a list that no
// longer exists. The datasource itself stays.
void TvxDatasourceDader::SubDaderFieldsDestroying(TObject* /*sender*/)
{
  FSubDaderFields = nullptr;
}

void TvxDatasourceDader::SubqueryFieldsChanged(TObject* /*sender*/)
{
  if (!IsDestroying())
    ReloadFieldsFromUnderlyingSubquery();
}

// The fields of a derived table come from its sub-query, so a refresh copies them from there
// instead of binding names to metadata.
void TvxDatasourceDader::RefreshMetadata()
{
  if (!IsDestroying())
    ReloadFieldsFromUnderlyingSubquery();
}

// Copies the sub-query's fields and then fits the derived table's written column names, if it has
// such a list, to them by position. The sorting comes last because it would break the match
// between positions.
void TvxDatasourceDader::ReloadFieldsFromUnderlyingSubquery()
{
  TvxMetadataFieldsList* fields = GetFields();
  TvxSubDader* subDader = SubDader();
  if (!fields || !subDader)
    return;
  InBatchUpdate(*fields, [&] {
    fields->Assign(subDader->Fields());
    if (TastAliasExpressionsList* aliases = FDatasourceAST->ColumnNames()) {
      TvxBaseSQLContext* context = SQLContext();
      for (int i = 0; i < fields->Count(); ++i) {
        TvxMetadataField* field = fields->Items(i);
        // With four fields and two written names, fields 0 and 1 take these as their name aliases,
        // and for fields 2 and 3 new entries are added to the list.
        if (i < aliases->GetCount()) {
          field->SetNameAlias(dynamic_cast<TSQLAliasExpression*>(aliases->GetItems(i)));
          continue;
        }
        // The added entry takes the token and case sensitivity of part 0 of the field's name; a
        // field without a usable name gets an empty token, which keeps the positions aligned.
        const TSQLQualifiedName* name = field->Name();
        const auto* first = name && name->GetCount() > 0
                                ? dynamic_cast<const TastTokenIdentifier*>(name->GetItems(0))
                                : nullptr;
        aliases->Add(NewNode<TSQLAliasExpression>(
            context, NewNode<TastTokenIdentifier>(context, first ? first->Token() : QString(),
                                                  first && first->CaseSensitive())));
      }
      // Surplus names are cut from the end, so the list finishes with exactly one entry per field
      // and the earlier names keep their places.
      while (aliases->GetCount() > fields->Count())
        aliases->Delete(aliases->GetCount() - 1);
    }
    DoCustomizeDatasourceFieldsList();
  });
}

// Leads from an AST source back to its datasource in the model; null when the source is null or
// its model object is not a datasource.
TvxDatasource* ModelDatasourceOf(const TastNodeBase* source)
{
  return source ? dynamic_cast<TvxDatasource*>(source->ModelObject()) : nullptr;
}

} // namespace vx
