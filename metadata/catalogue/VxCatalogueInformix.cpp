#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

#include <algorithm>

namespace vx {

namespace {

// A key has up to 16 columns, one per partN of its index. Each branch pairs the Nth
// column of the foreign key's index with the Nth column of the referenced key's index,
// so every column meets its own partner whatever the tables' column orders.
const QString IfxRelationsBranch = QStringLiteral(
    "select n.owner as PK_SCHEMA_NAME, n.tabname as PK_TABLE_NAME, p.colname as PK_FIELD_NAME, t.owner "
    "as FK_SCHEMA_NAME, t.tabname as FK_TABLE_NAME, c.colname as FK_FIELD_NAME, %1 as ORDINAL, "
    "s.constrid as RELATION_ID from sysconstraints s, systables t, sysindexes i, syscolumns c, "
    "sysreferences r, sysconstraints u, systables n, sysindexes k, syscolumns p where s.constrtype = "
    "'R' and t.tabid = s.tabid and i.tabid = s.tabid and i.idxname = s.idxname and c.tabid = t.tabid "
    "and c.colno = abs(i.part%1) and r.constrid = s.constrid and u.constrid = r.primary and n.tabid = "
    "r.ptabid and k.tabid = u.tabid and k.idxname = u.idxname and p.tabid = n.tabid and p.colno = "
    "abs(k.part%1)");

QString IfxRelationsSQL()
{
  QStringList branches;
  for (int part = 1; part <= 16; ++part)
    branches << IfxRelationsBranch.arg(part);
  // By child table, key and position: a relation is the run of rows of one key.
  return branches.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 4, 5, 8, 7");
}

// The owner "INFORMIX" holds the system catalogue, but a database where it owns
// everything is its user's database.
bool IfxSystemOwnerCounts(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  try {
    const std::unique_ptr<TDataSet> owners = context->MetadataProvider()->ExecSQLDatasetUR(
        connection, QStringLiteral("select distinct owner as TABLE_OWNER from systables"), nullptr);
    if (owners->IsEmpty())
      return false;
    owners->Next();
    return !owners->Eof();
  } catch (const std::exception&) {
    return true;
  }
}

// tabtype "T" is a table, "V" and "S" (a synonym of a table) views; other rows take the
// inherited decision.
class TvxIfxSQLMetadataObjectFetcherFromDader : public TvxMetadataObjectFetcherFromDader {
public:
  using TvxMetadataObjectFetcherFromDader::TvxMetadataObjectFetcherFromDader;

protected:
  TvxMetadataObjectClass CalcMetadataObjectClass() override;
};

TvxMetadataObjectClass TvxIfxSQLMetadataObjectFetcherFromDader::CalcMetadataObjectClass()
{
  const QString type = GetType().toString().trimmed();
  if (type == u"T")
    return MetadataObjectClassOf<TvxMetadataTable>;
  if (type == u"V" || type == u"S")
    return MetadataObjectClassOf<TvxMetadataView>;
  return TvxMetadataObjectFetcherFromDader::CalcMetadataObjectClass();
}

TvxSyntaxSupportConectedServer IsConnectedServerIsInformix(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection)
{
  // dbinfo may exist elsewhere under that name; the answer is never more than a maybe.
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select first 1 dbinfo('version', 'full') from systables"),
                              [](TDataSet&) { return scsMaybeSupport; });
}

// 8 to 11; 11 when the version cannot be read.
int CalcServerVersionInformix(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  const std::optional<QString> text = ReadCatalogueValue(
      provider, connection, QStringLiteral("select first 1 dbinfo('version', 'major') from systables"));
  bool ok = false;
  const int version = text ? text->trimmed().toInt(&ok) : 0;
  if (!ok)
    return 11;
  return std::clamp(version, 8, 11);
}

bool GetSchemasListInformix(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  // Owners are fixed-length text, padded as the objects' owners are.
  return LoadSchemasBySQL(context, connection,
                          QStringLiteral("select distinct OWNER as NAME from SYSTABLES order by NAME"),
                          QStringLiteral("NAME"), schemas, TvxSchemaNameTrim::Spaces);
}

bool LoadMetadataObjectsInformix(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  const bool systemOwner = IfxSystemOwnerCounts(context, connection);
  TvxIfxSQLMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral(
      "select tabname as TABLE_NAME, owner as TABLE_OWNER, tabtype as TABLE_TYPE from systables"));
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("TABLE_OWNER");
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  if (systemOwner)
    fetcher.AddSystemSchemaNames({u"INFORMIX"});
  fetcher.SetTrimSpaces(true);
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsInformix(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetTrimSpaces(true);
  fetcher.SetSQL(IfxRelationsSQL());
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_SCHEMA_NAME");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_SCHEMA_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  fetcher.RelationIdFieldName = QStringLiteral("RELATION_ID");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// COLTYPE holds the type code in its low byte; bit 0x100 marks a column that takes
// no nulls.
class TvxMetadataFieldsFetcherFromDaderInformix : public TvxMetadataFieldsFetcherFromDader {
public:
  using TvxMetadataFieldsFetcherFromDader::TvxMetadataFieldsFetcherFromDader;

protected:
  QString CalcTypeOnServer() override
  {
    return InformixColumnTypeName(TvxMetadataFieldsFetcherFromDader::CalcTypeOnServer().toInt());
  }
  QVariant GetNullable() override
  {
    return (TvxMetadataFieldsFetcherFromDader::GetNullable().toInt() & 0x100) == 0;
  }
};

// The columns of one table or view in their order. The owner and the name are
// bound as parameters, never pasted into the statement.
void LoadFieldsForObjectInformix(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataObject* object, int)
{
  TvxMetadataFieldsFetcherFromDaderInformix fetcher(context, connection);
  fetcher.SetSQL(InformixFieldsSQL());
  fetcher.Params()
      .CreateParam(TFieldType::ftString, QStringLiteral("OWNER"), TParamType::ptInput)
      .SetAsString(object->SchemaStrNotQuoted());
  fetcher.Params()
      .CreateParam(TFieldType::ftString, QStringLiteral("TABNAME"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  fetcher.NameFieldName = QStringLiteral("COLNAME");
  fetcher.TypeFieldName = QStringLiteral("COLTYPE");
  fetcher.NullableFieldName = QStringLiteral("COLTYPE");
  fetcher.SetTrimSpaces(true);
  fetcher.LoadFields(object->Fields());
}

} // namespace

QString InformixFieldsSQL()
{
  return QStringLiteral(
      "Select \tc.COLNAME, \tc.COLTYPE, \tc.COLLENGTH From \tSYSCOLUMNS c Inner Join \tSYSTABLES t On "
      "t.TABID "
      "= c.TABID Where \tt.OWNER = :OWNER And \tt.TABNAME = :TABNAME Order By \tt.TABID, c.COLNO");
}

QString InformixColumnTypeName(int coltype)
{
  static const char* const names[] = {"Char",    "Smallint", "Integer",  "Float", "Smallfloat", "Decimal",
                                      "Serial",  "Date",     "Money",    "Null",  "Datetime",   "Byte",
                                      "Text",    "Varchar",  "Interval", "NChar", "NVarchar",   "Int8",
                                      "Serial8", "Set",      "Multiset", "List"};
  const int code = coltype & 0xFF;
  return code < int(std::size(names)) ? QString::fromLatin1(names[code]) : QString();
}

const TvxServerCatalogue& InformixCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .Traits = {.IdentCaseSens = icsSensitiveUpperCase},
      .IsSupportConnectedServer = IsConnectedServerIsInformix,
      .CalcServerVersion = CalcServerVersionInformix,
      .GetSchemasList = GetSchemasListInformix,
      .LoadMetadataObjects = LoadMetadataObjectsInformix,
      .LoadMetadataRelations = LoadMetadataRelationsInformix,
      .LoadFieldsForObject = LoadFieldsForObjectInformix,
  };
  return catalogue;
}

} // namespace vx
