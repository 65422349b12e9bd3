#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// The rows of one foreign key share child database, child table and index id; the id
// alone repeats across tables and does not rise within a key, so it can serve neither
// as ordinal nor as relation id.
class TvxTeradataRelationsFetcher : public TvxMetadataRelationsFetcherFromDader {
public:
  using TvxMetadataRelationsFetcherFromDader::TvxMetadataRelationsFetcherFromDader;

protected:
  void CalcPrimaryObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                             TastTokenIdentifier* name) override
  {
    TvxMetadataRelationsFetcherFromDader::CalcPrimaryObjectName(database, schema, name);
    FKey = CurrentKey();
  }
  bool IsEndOfRelation(TvxMetadataObject* object, TvxMetadataRelation* relation) override
  {
    return TvxMetadataRelationsFetcherFromDader::IsEndOfRelation(object, relation) || CurrentKey() != FKey;
  }

private:
  QStringList CurrentKey() const
  {
    QStringList key;
    for (const char16_t* column : {u"ChildDB", u"ChildTable", u"IndexID"})
      key << FetcherColumnText(Dataset()->FindField(QString::fromUtf16(column))).trimmed();
    return key;
  }

  QStringList FKey;
};

// The server's info view lists its facts as key and value rows, the version among them.
bool HasVersionRow(TDataSet& dataset)
{
  const TField* key = dataset.FindField(QStringLiteral("InfoKey"));
  if (!key)
    return false;
  for (dataset.First(); !dataset.Eof(); dataset.Next())
    if (FetcherColumnText(key).trimmed().compare(u"VERSION", Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

bool CanLoadTeradata(TvxBaseSQLContext* context, const TSQLQualifiedName* database)
{
  // Its databases play the part of schemas: a database of any kind is not for here.
  return CanRunCatalogueSQL(context->MetadataProvider()) && !database;
}

TvxSyntaxSupportConectedServer IsConnectedServerIsTeradata(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection)
{
  return ProbeConnectedServer(
      provider, connection, QStringLiteral("select * from dbc.dbcinfo"), [](TDataSet& dataset) {
        return dataset.FindField(QStringLiteral("VERSION")) || HasVersionRow(dataset) ? scsSupport
                                                                                      : scsMaybeSupport;
      });
}

// True whenever "select database" ran, also when it gave no name.
bool GetDefaultSchemaNamesTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TSQLIdentifiersCollection* names)
{
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  if (!CanRunCatalogueSQL(provider))
    return false;
  std::unique_ptr<TDataSet> dataset;
  try {
    dataset = provider->ExecSQLDatasetUR(connection, QStringLiteral("select database"), nullptr);
  } catch (const std::exception&) {
    return false;
  }
  if (dataset->IsEmpty())
    return true;
  TField* value = dataset->FieldCount() == 1 && !dataset->Fields(0).IsNull()
                      ? &dataset->Fields(0)
                      : dataset->FindField(QStringLiteral("Database"));
  if (value && !value->IsNull())
    names->Add()->SetToken(FieldAsText(*value).trimmed());
  return true;
}

bool GetSchemasListTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLIdentifiersCollection* schemas, const TSQLQualifiedName*)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  return LoadSchemasBySQL(context, connection,
                          QStringLiteral("SELECT DatabaseName AS DATABASE_NAME FROM dbc.DatabasesX"),
                          QStringLiteral("DATABASE_NAME"), schemas);
}

// Both loaders decline for any database object passed, even an empty one.
bool LoadMetadataObjectsTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  if (!CanLoadTeradata(context, database))
    return false;
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("select DatabaseName, TableName, TableKind, CommentString from dbc.TablesX "
                                "where (TableKind in ('T','V'))"));
  fetcher.SetFilter(filter);
  fetcher.SetTrimSpaces(true);
  fetcher.SchemaFieldName = QStringLiteral("DatabaseName");
  fetcher.NameFieldName = QStringLiteral("TableName");
  fetcher.TypeFieldName = QStringLiteral("TableKind");
  fetcher.TableTypeValue = QStringLiteral("T");
  fetcher.ViewTypeValue = QStringLiteral("V");
  fetcher.ShortDescriptionFieldName = QStringLiteral("CommentString");
  fetcher.AddSystemSchemaNames({u"DBC", u"SQLJ", u"SYSLIB", u"SYSSPATIAL", u"TDStats", u"TDPUSER",
                                u"SYSUDTLIB", u"Crashdumps", u"TD_SYSFNLIB", u"SysAdmin", u"SystemFe",
                                u"Sys_Calendar", u"dbcmngr"});
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database)
{
  if (!CanLoadTeradata(context, database))
    return false;
  TvxTeradataRelationsFetcher fetcher(context, connection);
  // Ordered so that the rows of one key come together.
  fetcher.SetSQL(QStringLiteral("select * from dbc.all_ri_parents order by ChildDB, ChildTable, IndexID"));
  fetcher.SetTrimSpaces(true);
  fetcher.PrimarySchemaFieldName = QStringLiteral("ParentDB");
  fetcher.PrimaryNameFieldName = QStringLiteral("ParentTable");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("ParentKeyColumn");
  fetcher.ChildSchemaFieldName = QStringLiteral("ChildDB");
  fetcher.ChildNameFieldName = QStringLiteral("ChildTable");
  fetcher.ChildFieldsFieldName = QStringLiteral("ChildKeyColumn");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

} // namespace

const TvxServerCatalogue& TeradataCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .IsSupportConnectedServer = IsConnectedServerIsTeradata,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesTeradata,
      .GetSchemasList = GetSchemasListTeradata,
      .LoadMetadataObjects = LoadMetadataObjectsTeradata,
      .LoadMetadataRelations = LoadMetadataRelationsTeradata,
  };
  return catalogue;
}

} // namespace vx
