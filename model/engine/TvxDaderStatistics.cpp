/*
 * Copies the facts about a parsed query that a GUI or caller wants to list: the objects and
 * columns it reads, the columns it outputs and its parameters. The main statistics object passes
 * one SELECT statement to its three lists, and each rebuilds its entries from the syntax tree. The
 * parameter list refills itself from the component's result tree when read. Invalidation empties
 * the lists and drops the statement pointer, because both refer to a tree that is about to go. The
 * next read of a stale list goes through EnsureValid, which asks the component for fresh data
 * before the list is indexed.
 */
#include "model/engine/TvxDaderStatistics.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TvxStats.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectItem.h"
#include "model/engine/DaderEngine.h"
#include "model/xml/TvxDaderXMLCreator.h"

namespace vx {

namespace {

// A missing token gives an empty string, so callers can pass optional name parts and list items
// straight in.
QString TokenText(const TastToken* token)
{
  return token ? token->Token() : QString();
}

// Text in the form sent to the server; a null node gives an empty string, which lets a select item
// without an expression pass through.
QString ServerText(TastNode* node, TvxBaseSQLContext* context)
{
  return node ? node->SimpleSQL(context->SQLVavezarExpressionForServer()) : QString();
}

QString ServerTextWithoutQuotes(TastNode* node, TvxBaseSQLContext* context)
{
  return node ? node->SimpleSQL(context->SQLVavezarExpressionForServerWithoutQuotes()) : QString();
}

// The source itself must not be null; only its alias may be missing, and then the text is empty.
QString AliasText(const TSQLFromSource* source)
{
  return source->Alias() ? TokenText(source->Alias()->Identifier()) : QString();
}

// Database, schema and object name of a written name, read from its end.
void SplitObjectName(TvxBaseSQLContext* context, const TSQLQualifiedName* name, QString& database,
                     QString& schema, QString& object)
{
  // Item 0 is the last written part. With schemas, a.b.c.d gives object d, schema c and database
  // "a.b"; without schema support, a.b.c gives object c, an untouched schema and database "a.b".
  // The name must have at least one item, which callers ensure through CanDescribe.
  int part = 0;
  object = TokenText(name->GetItems(part++));
  const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
  // Without a syntax provider the dialect is taken to have schemas.
  if (part < name->GetCount() && (!provider || provider->IsSupportSchemas()))
    schema = TokenText(name->GetItems(part++));
  // What is left is joined from the highest index down, which restores the written order. Nothing
  // left gives an empty database.
  QStringList parts;
  for (int i = name->GetCount() - 1; i >= part; --i)
    parts << TokenText(name->GetItems(i));
  database = parts.join(QLatin1Char('.'));
}

bool EndsInIdentifier(const TSQLQualifiedName* name)
{
  // Null and empty names answer false, so a true result also means that SplitObjectName can read
  // item 0.
  return name && name->GetCount() > 0 && dynamic_cast<const TastTokenIdentifier*>(name->GetItems(0));
}

} // namespace

// ---- Parameters --------------------------------------------------------------------------

TvxParameter::TvxParameter(TvxBaseSQLContext* context, const TSQLExpressionParameter& node)
    : FDataType(TFieldType(node.FieldType())), FOperator(node.CompareOperator()),
      FFieldName(node.ColumnName()), FObjectName(node.DatasourceName()),
      FMetadataObject(node.MetadataObject()), FMetadataField(node.MetadataField()), FGroupId(node.OwnerTag())
{
  // Both parts are trimmed because GetFullName simply joins them: prefix ":" and name "id" must
  // give ":id" with no space inside.
  TSQLVavezar* vavezar = context->SQLVavezarExpressionNonQuoted();
  if (node.Prefix())
    FSymbol = node.Prefix()->SimpleSQL(vavezar).trimmed();
  if (node.Name())
    FName = node.Name()->SimpleSQL(vavezar).trimmed();
}

TvxParametersList::~TvxParametersList() = default;

void TvxParametersList::EnsureValid() const
{
  // A list starts valid and empty, so it loads nothing until it has been invalidated once. Without
  // a component there is no tree to read, and the list stays as it is.
  if (FValid || !FComponent)
    return;
  // The list belongs to the result tree: reading it brings both up to date.
  auto* self = const_cast<TvxParametersList*>(this);
  self->ReloadParametersListFromAST(FComponent->GetResultDaderAST());
}

int TvxParametersList::GetCount() const
{
  EnsureValid();
  return int(FParameters.size());
}

TvxParameter* TvxParametersList::GetItem(int index) const
{
  EnsureValid();
  // The size is checked after the reload, on the current entries. An index out of range throws
  // std::out_of_range, and so does a negative one, which turns into a huge size_t.
  return FParameters.at(size_t(index)).get();
}

void TvxParametersList::ReloadParametersListFromAST(TastNodeBase* node)
{
  FParameters.clear();
  if (node) {
    FParameterNodes.clear();
    // Nodes are collected first and turned into entries afterwards, so the entries follow the
    // traversal order. A parameter written twice in the query gives two entries.
    node->TraverseASTTreeDepthFirst([this](TastNodeBase* visited) {
      if (auto* parameter = dynamic_cast<TSQLExpressionParameter*>(visited))
        FParameterNodes.push_back(parameter);
    });
    for (TSQLExpressionParameter* parameter : FParameterNodes)
      FParameters.push_back(std::make_unique<TvxParameter>(parameter->Context(), *parameter));
  }
  // Set for a null node too: an empty list is then the valid answer, and later reads do not ask
  // for the tree again.
  FValid = true;
}

void TvxParametersList::SetParametersInvalid()
{
  FValid = false;
  SetParametersInvalidInternal();
}

void TvxParametersList::SetParametersInvalidInternal()
{
  // The nodes belong to the tree that is going.
  FParameters.clear();
  FParameterNodes.clear();
}

// ---- TvxStatisticsBase -------------------------------------------------------------------

void TvxStatisticsBase::SetStatisticsInvalid()
{
  // The flag goes down before the derived class drops its data, so anything that reads from then
  // on sees stale statistics and not an empty but valid list.
  FValid = false;
  SetStatisticsInvalidInternal();
}

void TvxStatisticsBase::EnsureValid() const
{
  // The list does not reload itself. It depends on the component to refill the statistics it
  // belongs to, since the lists are rebuilt together from one statement.
  if (!FValid && FComponent)
    FComponent->GetDaderStatistics();
}

// ---- TvxStatisticsDatabaseObject ---------------------------------------------------------

bool TvxStatisticsDatabaseObject::CanDescribe(const TvxStatsObject& used)
{
  // Must be true before an entry is constructed: the constructor reads either the metadata object
  // or item 0 of the written name, and checks neither.
  return used.MetadataObject() || EndsInIdentifier(used.ObjectName());
}

TvxStatisticsDatabaseObject::TvxStatisticsDatabaseObject(TvxBaseSQLContext* context,
                                                         const TvxStatsObject& used)
    : FMetadataObject(used.MetadataObject())
{
  if (TvxMetadataObject* object = used.MetadataObject()) {
    FDatabase = object->DatabaseStrNotQuoted();
    FSchema = object->SchemaStrNotQuoted();
    FObjectName = object->NameStrNotQuoted();
    // Cloned, so that the entry owns its full name and keeps it when the metadata object or the
    // query tree is freed.
    FFullName = object->FullName()->Clone(context);
  } else {
    // Read from the end: name, schema (where the dialect has schemas), then the database.
    FFullName = used.ObjectName()->Clone(context);
    SplitObjectName(context, used.ObjectName(), FDatabase, FSchema, FObjectName);
  }
  if (const TastIdentifiersList* aliases = used.Aliases())
    for (int i = 0; i < aliases->GetCount(); ++i)
      FAliases.push_back(TokenText(aliases->GetItems(i)));
}

// Defined here because the header only forward-declares TSQLQualifiedName, and the unique_ptr
// needs the complete type to delete it.
TvxStatisticsDatabaseObject::~TvxStatisticsDatabaseObject() = default;

QString TvxStatisticsDatabaseObject::FullNameStr() const
{
  return FFullName ? FFullName->GetQualifiedNameWithoutQuotes() : QString();
}

// ---- Columns -----------------------------------------------------------------------------

bool TvxStatisticsColumn::CanDescribe(const TvxStatsColumn& used)
{
  return used.MetadataObject() || EndsInIdentifier(used.ObjectName());
}

TvxStatisticsColumn::TvxStatisticsColumn(TvxBaseSQLContext* context, const TvxStatsColumn& used,
                                         bool selected)
    : FSelected(selected), FMetadataField(used.MetadataField()), FMetadataObject(used.MetadataObject())
{
  // Object and column are resolved independently: a column of a known object may have no known
  // field, and then keeps the name written in the query.
  if (TvxMetadataObject* object = used.MetadataObject()) {
    FDatabase = object->DatabaseStrNotQuoted();
    FSchema = object->SchemaStrNotQuoted();
    FObjectName = object->NameStrNotQuoted();
  } else
    SplitObjectName(context, used.ObjectName(), FDatabase, FSchema, FObjectName);
  if (TvxMetadataField* field = used.MetadataField())
    FColumnName = field->NameStrNotQuoted();
  else if (used.ColumnName())
    FColumnName = used.ColumnName()->GetQualifiedNameWithoutQuotes();
  QStringList parts;
  // Parts are told apart by address, not by text. Empty database and schema are left out, while
  // object and column always take their place: an empty database with dbo, Orders and Id gives
  // "dbo.Orders.Id".
  for (const QString* part : {&FDatabase, &FSchema, &FObjectName, &FColumnName})
    if (!part->isEmpty() || part == &FObjectName || part == &FColumnName)
      parts << *part;
  FFullName = parts.join(QLatin1Char('.'));
}

TvxStatisticsColumn::~TvxStatisticsColumn() = default;

TFieldType TvxStatisticsColumn::GetFieldType() const
{
  // Read through the metadata reference at each call, so the type becomes unknown once the
  // container has freed the field, while the copied names stay.
  TvxMetadataField* field = MetadataField();
  return field ? field->FieldType() : TFieldType::ftUnknown;
}

QString TvxStatisticsColumn::GetFieldTypeName() const
{
  TvxMetadataField* field = MetadataField();
  return field ? field->FieldTypeName() : QString();
}

TvxStatisticsColumnsList::~TvxStatisticsColumnsList() = default;

int TvxStatisticsColumnsList::GetCount() const
{
  EnsureValid();
  return int(FItems.size());
}

TvxStatisticsColumn* TvxStatisticsColumnsList::GetItems(int index) const
{
  EnsureValid();
  return FItems.at(size_t(index)).get();
}

void TvxStatisticsColumnsList::ReloadStatistics(TSQLSelectStatement* statement)
{
  FItems.clear();
  const TvxStatsColumns* used = statement ? statement->UsedDatabaseObjectColumns() : nullptr;
  if (used) {
    // The statement's columns that some SELECT, its own or a sub-query's, shows.
    std::vector<const TvxStatsColumn*> selected;
    // The traversal visits the SELECT of each sub-query and union branch as well, so a column
    // shown only by an inner SELECT also counts as selected.
    statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
      auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node);
      TSQLSelectItems* items = select ? select->SelectItems() : nullptr;
      for (int i = 0; items && i < items->GetCount(); ++i) {
        const TvxStatsColumns* columns = items->GetItems(i)->UsedDatabaseObjectColumns();
        for (int c = 0; columns && c < columns->GetCount(); ++c) {
          const TvxStatsColumn* column = columns->GetItems(c);
          // A select item keeps its own statistics entries, distinct from the statement's. Looking
          // the column up by object and field gives the statement's entry, which the address
          // comparison below relies on. Repeated hits do no harm, as only presence is tested.
          if (const TvxStatsColumn* own = used->FindColumn(column->MetadataObject(), column->ObjectName(),
                                                           column->MetadataField(), column->ColumnName()))
            selected.push_back(own);
        }
      }
    });
    for (int i = 0; i < used->GetCount(); ++i) {
      const TvxStatsColumn* column = used->GetItems(i);
      // Skipped columns leave no gap, so an index in this list may differ from the index in the
      // statement's statistics.
      if (!column || !TvxStatisticsColumn::CanDescribe(*column))
        continue;
      const bool isSelected = std::find(selected.begin(), selected.end(), column) != selected.end();
      FItems.push_back(std::make_unique<TvxStatisticsColumn>(SQLContext(), *column, isSelected));
    }
  }
  SetValid();
}

// ---- TvxStatisticsOutputColumn -----------------------------------------------------------

TvxStatisticsOutputColumn::TvxStatisticsOutputColumn(TData data)
    : FData(std::move(data)), FMetadataField(FData.MetadataField), FMetadataObject(FData.MetadataObject)
{
  // Done before the designer names are worked out. For an expression such as a + b AS total the
  // column name becomes "total"; with no alias either, it stays empty.
  if (FData.ColumnName.isEmpty())
    FData.ColumnName = FData.Alias;
  if (FData.Datasource)
    FObjectNameInDader = FData.Datasource->GetNameInDader();
  else if (!FData.ObjectAlias.isEmpty())
    FObjectNameInDader = FData.ObjectAlias;
  else
    FObjectNameInDader = FData.ObjectName;
  // The alias wins because it is the name under which the query outputs the column. An expression
  // without alias, field or column name ends up with an empty name.
  if (!FData.Alias.isEmpty())
    FColumnNameInDader = FData.Alias;
  else if (FData.MetadataField)
    FColumnNameInDader = FData.MetadataField->NameStr();
  else
    FColumnNameInDader = FData.ColumnName;
}

TFieldType TvxStatisticsOutputColumn::GetFieldType() const
{
  // Goes through the reference and not the raw pointer in FData, which may dangle after the
  // container frees the field. The expression's type then takes over.
  TvxMetadataField* field = MetadataField();
  return field ? field->FieldType() : FData.ExpressionType;
}

QString TvxStatisticsOutputColumn::GetFieldTypeName() const
{
  TvxMetadataField* field = MetadataField();
  return field ? field->FieldTypeName() : FData.ExpressionTypeName;
}

// ---- TvxStatisticsDatabaseObjectsList ----------------------------------------------------

TvxStatisticsDatabaseObjectsList::~TvxStatisticsDatabaseObjectsList() = default;

int TvxStatisticsDatabaseObjectsList::GetCount() const
{
  EnsureValid();
  return int(FItems.size());
}

TvxStatisticsDatabaseObject* TvxStatisticsDatabaseObjectsList::GetItems(int index) const
{
  EnsureValid();
  return FItems.at(size_t(index)).get();
}

void TvxStatisticsDatabaseObjectsList::ReloadStatistics(TSQLSelectStatement* statement)
{
  FItems.clear();
  // Objects that cannot be described are left out, for example a name whose last part is not an
  // identifier and that no metadata object matches.
  if (const TvxStatsObjects* used = statement ? statement->UsedDatabaseObjects() : nullptr)
    for (int i = 0; i < used->GetCount(); ++i)
      if (const TvxStatsObject* object = used->GetItems(i);
          object && TvxStatisticsDatabaseObject::CanDescribe(*object))
        FItems.push_back(std::make_unique<TvxStatisticsDatabaseObject>(SQLContext(), *object));
  SetValid();
}

// ---- TvxStatisticsOutputColumnsList ------------------------------------------------------

TvxStatisticsOutputColumnsList::~TvxStatisticsOutputColumnsList() = default;

int TvxStatisticsOutputColumnsList::GetCount() const
{
  EnsureValid();
  return int(FItems.size());
}

TvxStatisticsOutputColumn* TvxStatisticsOutputColumnsList::GetItems(int index) const
{
  EnsureValid();
  return FItems.at(size_t(index)).get();
}

void TvxStatisticsOutputColumnsList::AddSourceFields(TSQLFromSource* source, TvxSelectItem* selectItem)
{
  TvxBaseSQLContext* context = SQLContext();
  // Only a plain object in FROM takes its fields from the metadata container. Other sources, such
  // as a derived table, offer just their own field list.
  TvxMetadataObject* object = dynamic_cast<TSQLFromObject*>(source) ? source->GetMetadataObject() : nullptr;
  TvxMetadataFieldsList* fields = object ? object->Fields() : source->FieldsList();
  // With no known fields, a * over this source adds no entries at all.
  if (!fields)
    return;
  QString prefix;
  // Once a table has an alias, SQL refers to it by that alias, so it comes before the full name.
  // Field Id gives "o.Id" under alias o, the qualified object name plus Id without one, and plain
  // "Id" when there is neither.
  if (source->Alias() && source->Alias()->Identifier())
    prefix = ServerText(source->Alias()->Identifier(), context) + QLatin1Char('.');
  else if (object)
    prefix = ServerText(object->FullName(), context) + QLatin1Char('.');
  for (int i = 0; i < fields->Count(); ++i) {
    TvxMetadataField* field = fields->Items(i);
    TvxStatisticsOutputColumn::TData data;
    data.SelectItem = selectItem;
    data.Expression = prefix + field->NameStr();
    data.ColumnName = field->NameStrNotQuoted();
    data.ObjectAlias = AliasText(source);
    data.ObjectName = object ? object->FullNameStr() : QString();
    // Fields of a source without a metadata object are used for their names only. Such entries
    // have no field reference and report an unknown type.
    data.MetadataField = object ? field : nullptr;
    data.MetadataObject = object;
    data.Datasource = dynamic_cast<TvxDatasource*>(source->ModelObject());
    FItems.push_back(std::make_unique<TvxStatisticsOutputColumn>(std::move(data)));
  }
}

void TvxStatisticsOutputColumnsList::AddAllSourcesFields(TSQLFromSource* source, TvxSelectItem* selectItem)
{
  auto* group = dynamic_cast<TSQLFromGroup*>(source);
  // A single source that is no group needs no walk.
  if (!group) {
    AddSourceFields(source, selectItem);
    return;
  }
  // An explicit stack: join lists may nest deeply.
  std::vector<std::pair<TSQLFromGroup*, int>> stack{{group, 0}};
  while (!stack.empty()) {
    // These are references into the vector, and emplace_back below may move its storage. The
    // position is therefore advanced before the push, and neither reference is used after it.
    auto& [current, next] = stack.back();
    if (next >= current->GetCount()) {
      stack.pop_back();
      continue;
    }
    // Sources come out left to right and depth first, the order in which * lists them: (A, (B, C),
    // D) gives A, B, C, D.
    TSQLFromSource* item = current->GetItems(next++);
    if (auto* nested = dynamic_cast<TSQLFromGroup*>(item))
      stack.emplace_back(nested, 0);
    else if (item)
      AddSourceFields(item, selectItem);
  }
}

void TvxStatisticsOutputColumnsList::ReloadStatistics(TSQLSelectStatement* statement)
{
  FItems.clear();
  TvxBaseSQLContext* context = SQLContext();
  // Only the first SELECT counts, since the output columns of a union take their names from it.
  TSQLSubDaderSelectExpression* select = statement ? statement->FirstUnionSubDader() : nullptr;
  TSQLSelectItems* items = select ? select->SelectItems() : nullptr;
  for (int i = 0; items && i < items->GetCount(); ++i) {
    TSQLSelectItem* item = items->GetItems(i);
    auto* selectItem = dynamic_cast<TvxSelectItem*>(item->ModelObject());
    if (auto* expressionItem = dynamic_cast<TSQLSelectItemExpression*>(item)) {
      TvxStatisticsOutputColumn::TData data;
      data.SelectItem = selectItem;
      data.Expression = ServerText(expressionItem->Expression(), context);
      if (TSQLExpressionItem* expression = expressionItem->Expression()) {
        // Stored even when a field is found later, so the type survives if the field is freed.
        data.ExpressionType = TFieldType(expression->FieldType());
        data.ExpressionTypeName = expression->FieldTypeName();
      }
      if (TSQLAliasExpression* alias = expressionItem->Alias())
        data.Alias = ServerTextWithoutQuotes(alias->AliasToken(), context);
      // Brackets are looked through, so (t.Id) is still reported as column Id of t and not as a
      // nameless expression.
      auto* column =
          dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(expressionItem->Expression()));
      if (TSQLObjectColumn* name = column ? column->Column() : nullptr) {
        if (name->GetCount() > 0)
          data.ColumnName = ServerTextWithoutQuotes(name->GetItems(0), context);
        // A column that was not bound to a source keeps only its name and the expression's type.
        if (TSQLFromSource* source = name->Datasource()) {
          data.Datasource = dynamic_cast<TvxDatasource*>(source->ModelObject());
          data.ObjectAlias = AliasText(source);
          data.MetadataObject = source->GetMetadataObject();
          if (data.MetadataObject)
            data.ObjectName = data.MetadataObject->FullNameStr();
          const int index =
              source->FieldsList()->FindFieldByName(static_cast<const TSQLQualifiedName*>(name));
          // A name missing from the source's fields gives a negative index, and the entry then has
          // no metadata field.
          if (index >= 0)
            data.MetadataField = source->FieldsList()->Items(index);
        }
      }
      FItems.push_back(std::make_unique<TvxStatisticsOutputColumn>(std::move(data)));
    } else if (auto* tableColumns = dynamic_cast<TSQLSelectItemAllTableColumns*>(item)) {
      // For t.* whose t was not bound to a source, no entry is added.
      if (TSQLFromSource* source = tableColumns->Object() ? tableColumns->Object()->Datasource() : nullptr)
        AddSourceFields(source, selectItem);
    } else if (dynamic_cast<TSQLSelectItemAllColumns*>(item) && select->FromClause())
      AddAllSourcesFields(select->FromClause(), selectItem);
  }
  SetValid();
}

// ---- TvxDaderStatistics ------------------------------------------------------------------

TvxDaderStatistics::TvxDaderStatistics(DaderEngine* component, TvxBaseSQLContext* context)
    : TvxStatisticsBase(component, context),
      FUsedDatabaseObjects(std::make_unique<TvxStatisticsDatabaseObjectsList>(component, context)),
      FUsedColumns(std::make_unique<TvxStatisticsColumnsList>(component, context)),
      FOutputColumns(std::make_unique<TvxStatisticsOutputColumnsList>(component, context)),
      FParameters(std::make_unique<TvxParametersList>(component))
{
}

TvxDaderStatistics::~TvxDaderStatistics() = default;

void TvxDaderStatistics::ReloadStatistics(TSQLSelectStatement* statement)
{
  // The parameters are not reloaded here: their list has its own flag and fills itself on its next
  // read.
  FUsedDatabaseObjects->ReloadStatistics(statement);
  FUsedColumns->ReloadStatistics(statement);
  FOutputColumns->ReloadStatistics(statement);
  FStatement = statement;
  SetValid();
}

void TvxDaderStatistics::SetStatisticsInvalidInternal()
{
  // The statement is not owned, and the pointer must not outlive its tree. Each list keeps its own
  // valid flag, so each has to be told separately.
  FStatement = nullptr;
  FUsedDatabaseObjects->SetStatisticsInvalid();
  FUsedColumns->SetStatisticsInvalid();
  FOutputColumns->SetStatisticsInvalid();
  FParameters->SetParametersInvalid();
}

QString TvxDaderStatistics::GetDaderStructureXML()
{
  // The statement is tested only after this call, because the refresh may set it. Without a
  // statement the result is an empty string.
  EnsureValid();
  if (!FStatement)
    return QString();
  // Server text, but virtual fields and objects as the query names them.
  TSQLVavezarFast vavezar;
  // The settings are taken over into a local object, so switching off the expansion does not
  // change the server text that the lists get from the context.
  vavezar.Assign(SQLContext()->SQLVavezarExpressionForServer());
  vavezar.SetExpandVirtualFields(false);
  vavezar.SetExpandVirtualObjects(false);
  TvxXmlDocument document;
  CreateDaderXML(FStatement, &vavezar, document);
  return document.Xml();
}

} // namespace vx
