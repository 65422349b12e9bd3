#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/sqlite/SQLiteActions.h"
#include "dialects/sqlite/SQLiteParser.h"
#include "dialects/sqlite/SQLiteScanner.h"
#include "dialects/sqlite/TSQLtSubSelectStatementExtender.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

#include <QRegularExpression>

namespace vx {

namespace {

void AddNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> names)
{
  for (const char* name : names)
    list.AddIdentifier(QString::fromLatin1(name), false);
}

TSQLtSubSelectStatementExtender* LimitOf(const TSQLSelectStatement* statement)
{
  return statement ? dynamic_cast<TSQLtSubSelectStatementExtender*>(statement->Extender()) : nullptr;
}

// A name as a string literal, and a database prefix quoted only when it must be:
// names come from the catalogue and may hold any character.
QString StringLiteral(const QString& text)
{
  return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
         QLatin1Char('\'');
}

QString DatabasePrefix(const TvxMetadataObject* object)
{
  TSQLQualifiedName* database = object->Database();
  if (TSQLQualifiedName::IsEmptyName(database))
    return QString();
  const QString name = database->GetQualifiedNameWithoutQuotes();
  if (name.isEmpty())
    return QString();
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (plain.match(name).hasMatch())
    return name + QLatin1Char('.');
  return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
         QLatin1String("\".");
}

} // namespace

TvxSQLiteSyntaxProvider::TvxSQLiteSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  RegisterExtender(&TSQLSubSelectStatement::StaticClass(), &TSQLtSubSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TSQLtSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLOrderByItem::StaticClass(), &TSQLOrderByItemExtender::StaticClass());
}

std::unique_ptr<TvxBaseScanner> TvxSQLiteSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<SQLiteScanner>();
}

std::unique_ptr<TvxBaseParser> TvxSQLiteSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                  TvxBaseSQLContext* context) const
{
  return std::make_unique<SQLiteParser>(scanner, context);
}

std::vector<int> TvxSQLiteSyntaxProvider::GetStringTokenIds() const
{
  return {sqlite::_ASCIIStringLiteral};
}

void TvxSQLiteSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
  AddNames(list, {"Count"});
}

void TvxSQLiteSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
}

void TvxSQLiteSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
  AddNames(list, {"Avg", "Count", "Group_Concat", "Max", "Min", "Sum", "Total"});
}

void TvxSQLiteSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  // clang-format off
  for (const char* name :
       {"Date", "Time", "DateTime", "JulianDay", "StrfTime", "Abs", "Changes", "Coalesce", "Glob", "IfNull", "Hex",
        "Last_Insert_Rowid", "Length", "Like", "Load_Extension", "Lower", "LTrim", "Max", "Min", "NullIf", "Quote",
        "Random", "RandomBlob", "Replace", "Round", "RTrim", "SoundEx", "SQLite_CompileOption_Get",
        "SQLite_CompileOption_Used", "SQLite_Source_Id", "SQLite_Version", "SubStr", "Total_Changes", "Trim",
        "TypeOf", "Upper", "ZeroBlob"})
    list.AddBuiltin(QString::fromLatin1(name));
  // clang-format on
}

void TvxSQLiteSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  strings =
      QStringList{QStringLiteral("="), QStringLiteral("=="), QStringLiteral("<>"), QStringLiteral("!="),
                  QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),  QStringLiteral("<=")};
}

QString TvxSQLiteSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsSQLiteForm"));
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

TvxSyntaxSupportConectedServer
TvxSQLiteSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                  QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      IsConnectedServerIsSQLite(metadataProvider, dynamic_cast<TCustomConnection*>(component));
  return answer != scsDontKnow ? answer
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

// ---- Catalogue ----

void TvxSQLiteSyntaxProvider::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                               TSQLQualifiedNamesList* list)
{
  if (!GetDatabasesListSQLite(context, connection, list))
    TvxBaseSyntaxProvider::GetDatabasesList(context, connection, list);
}

void TvxSQLiteSyntaxProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TvxMetadataContainer* container,
                                                  const TvxMetadataFilter* filter,
                                                  const TSQLQualifiedName* database)
{
  if (!LoadMetadataObjectsSQLite(context, connection, container, filter, database))
    TvxBaseSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
}

std::unique_ptr<TSQLQualifiedName>
TvxSQLiteSyntaxProvider::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  return GetDefaultDatabaseNameSQLite(context, connection);
}

QString TvxSQLiteSyntaxProvider::PragmaSQL(const QString& pragma, const TvxMetadataObject* object)
{
  return QStringLiteral("pragma ") + DatabasePrefix(object) + pragma + QLatin1Char('(') +
         StringLiteral(object->NameStrNotQuoted()) + QStringLiteral(");");
}

void TvxSQLiteSyntaxProvider::LoadFieldsForObjectFromServer(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection,
                                                            TvxMetadataObject* object)
{
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(PragmaSQL(QStringLiteral("table_info"), object));
  fetcher.NameFieldName = QStringLiteral("name");
  fetcher.TypeFieldName = QStringLiteral("type");
  fetcher.NullableFieldName = QStringLiteral("notnull");
  fetcher.NullableFalseValue = 1;
  // pk is the column's place in the primary key: every column of a composite key is a key.
  fetcher.PrimaryKeyFieldName = QStringLiteral("pk");
  fetcher.PrimaryKeyFalseValue = 0;
  fetcher.CreateDataset();
  fetcher.LoadFields(object->Fields());
}

void TvxSQLiteSyntaxProvider::LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataTable* table)
{
  TvxBaseSyntaxProvider::LoadMetadataForTable(context, connection, table);
  TvxMetadataContainer* container = table->MetadataContainer();
  if (!container || !CanRunCatalogueSQL(context ? context->MetadataProvider() : nullptr))
    return;
  // The pragma has no column for the referencing table: it is the fixed one.
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(PragmaSQL(QStringLiteral("foreign_key_list"), table));
  fetcher.PrimaryNameFieldName = QStringLiteral("table");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("to");
  fetcher.ChildFieldsFieldName = QStringLiteral("from");
  fetcher.RelationIdFieldName = QStringLiteral("id");
  fetcher.OrdinalFieldName = QStringLiteral("seq");
  fetcher.FixedChildName = table->NameStrNotQuoted();
  try {
    fetcher.CreateDataset();
  } catch (const std::exception&) {
    return;
  }
  if (fetcher.Dataset() && fetcher.Dataset()->FindField(QStringLiteral("table")))
    fetcher.LoadMetadata(container, nullptr, table->Database());
}

// ---- Row limits ----

bool TvxSQLiteSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                             QString& count) const
{
  offset.clear();
  count.clear();
  if (!statement)
    return false;
  if (const TSQLtSubSelectStatementExtender* x = LimitOf(statement); x && x->Limit()) {
    count = QString::number(x->Limit()->LimitCount());
    if (const auto* both = dynamic_cast<const TSQLOffsetLimit*>(x->Limit()))
      offset = QString::number(both->LimitOffset());
  }
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxSQLiteSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                              const QString& count) const
{
  if (!statement)
    return nullptr;
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, statement->Context());
  clone->RestoreColumnPrefixRecursive(true);
  if (TSQLtSubSelectStatementExtender* x = LimitOf(clone.get())) {
    x->SetLimit(nullptr);
    // SQLite takes OFFSET only after LIMIT: an offset alone gets the largest count the
    // limit holds, so that the rows after it are all returned.
    if (!count.isEmpty() || !offset.isEmpty()) {
      const std::int32_t rows = count.isEmpty() ? INT32_MAX : actions::ToInt32(count);
      std::unique_ptr<TSQLLimit> limit;
      if (!offset.isEmpty()) {
        auto both = NewNode<TSQLLimitOffset>(clone->Context());
        both->SetLimitCount(rows);
        both->SetLimitOffset(actions::ToInt32(offset));
        limit = std::move(both);
      } else {
        limit = NewNode<TSQLLimit>(clone->Context());
        limit->SetLimitCount(rows);
      }
      x->SetLimit(std::move(limit));
    }
  }
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

} // namespace vx
