/*
 * Answers catalogue questions about a Teradata server from its dbc views: whether the server is
 * one, its schemas, tables and views, their columns and foreign keys. TeradataCatalogue hands the
 * functions out as one table. Databases are treated as schemas, so a separate database is never
 * part of a name, and the object and relation loaders refuse one. Each loader gives a fetcher a
 * statement and the matching column names and lets it run. Columns take two passes over the same
 * field list, the second one marking the keys.
 */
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

#include <utility>

namespace vx {

namespace {

// The rows of one foreign key share child database, child table and index id; the id
// alone repeats across tables and does not rise within a key, so it can serve neither
// as ordinal nor as relation id.
class TvxTeradataRelationsFetcher : public TvxMetadataRelationsFetcherFromDader {
public:
  using TvxMetadataRelationsFetcherFromDader::TvxMetadataRelationsFetcherFromDader;

protected:
  // Used as the moment to note which key the current row belongs to, while the base class works
  // out the parent table. It has to run on the first row of a relation: the noted key is what
  // IsEndOfRelation compares the later rows with.
  void CalcPrimaryObjectName(TSQLQualifiedName* database, TastTokenIdentifier* schema,
                             TastTokenIdentifier* name) override
  {
    TvxMetadataRelationsFetcherFromDader::CalcPrimaryObjectName(database, schema, name);
    FKey = CurrentKey();
  }
  // Ends a relation as soon as one of the three key parts changes. Index id 4 of child table
  // ORDERS followed by index id 4 of INVOICES is a new relation, though the id is the same.
  bool IsEndOfRelation(TvxMetadataObject* object, TvxMetadataRelation* relation) override
  {
    return TvxMetadataRelationsFetcherFromDader::IsEndOfRelation(object, relation) || CurrentKey() != FKey;
  }

private:
  // The identity of the current row's foreign key, read afresh on each call. The parts are
  // trimmed, so padding cannot make two rows of one key look different, and they stay separate
  // list items, so neighbouring parts cannot blend into each other.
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
  // The field gives the value of whichever row is current, so it is looked up once and read again
  // on each step of the loop. Without such a column the answer is simply no.
  const TField* key = dataset.FindField(QStringLiteral("InfoKey"));
  if (!key)
    return false;
  // Starts from the first row wherever the dataset stood, and leaves it on the row found or at the
  // end. A caller that wants to read the rows afterwards must go back to the start.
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
  // The version may come as a column of its own or as a row with the key VERSION; either one
  // confirms the server. If the query ran but shows neither, the answer is only "maybe", as some
  // other server could have a dbc.dbcinfo too.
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
  // Declared outside the try block because the result is read after it. Only a failing query gives
  // false.
  std::unique_ptr<TDataSet> dataset;
  try {
    dataset = provider->ExecSQLDatasetUR(connection, QStringLiteral("select database"), nullptr);
  } catch (const std::exception&) {
    return false;
  }
  if (dataset->IsEmpty())
    return true;
  // A single column is taken whatever its name is. With several columns, or a null in the only
  // one, the column called Database is tried instead, and the null test below still applies to it.
  TField* value = dataset->FieldCount() == 1 && !dataset->Fields(0).IsNull()
                      ? &dataset->Fields(0)
                      : dataset->FindField(QStringLiteral("Database"));
  if (value && !value->IsNull())
    names->Add()->SetToken(FieldAsText(*value).trimmed());
  return true;
}

// The database argument is left unnamed and ignored: schemas are listed even when one is passed,
// unlike in the two loaders that follow. The alias in the statement must stay equal to the column
// name given after it.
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
  // The statement asks for kinds T and V only, so the two type values set below cover each row it
  // returns.
  fetcher.SetSQL(QStringLiteral("select DatabaseName, TableName, TableKind, CommentString from dbc.TablesX "
                                "where (TableKind in ('T','V'))"));
  fetcher.SetFilter(filter);
  // Fixed-width catalogue columns can come padded with spaces; trimming lets the kinds and schema
  // names compare equal to the plain texts set here.
  fetcher.SetTrimSpaces(true);
  fetcher.SchemaFieldName = QStringLiteral("DatabaseName");
  fetcher.NameFieldName = QStringLiteral("TableName");
  fetcher.TypeFieldName = QStringLiteral("TableKind");
  fetcher.TableTypeValue = QStringLiteral("T");
  fetcher.ViewTypeValue = QStringLiteral("V");
  fetcher.ShortDescriptionFieldName = QStringLiteral("CommentString");
  // Objects in these databases count as system objects, as the kinds T and V do not tell system
  // tables from a user's own.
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
  // No relation id column is set for this fetcher, because its own key comparison decides where
  // one relation ends. That works only while the rows of a key are adjacent, so the ordering must
  // name the same three columns as CurrentKey.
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

// The type text per ColumnType code of dbc.ColumnsX; a decimal takes its digits.
constexpr std::pair<const char*, const char*> kColumnTypes[] = {
    {"AT", "'Time'"},
    {"BF", "'Byte'"},
    {"BO", "'Blob'"},
    {"BV", "'VarByte'"},
    {"CF", "'Char'"},
    {"CO", "'Clob'"},
    {"CV", "'VarChar'"},
    {"D", "'Decimal' || '(' || DecimalTotalDigits || ',' || DecimalFractionalDigits || ')'"},
    {"DA", "'Date'"},
    {"DH", "'Interval Day To Hour'"},
    {"DM", "'Interval Day To Minute'"},
    {"DS", "'Interval Day To Second'"},
    {"DY", "'Interval Day'"},
    {"F", "'Float'"},
    {"HM", "'Interval Hour To Minute'"},
    {"HR", "'Interval Hour'"},
    {"HS", "'Interval Hour To Second'"},
    {"I1", "'ByteInt'"},
    {"I2", "'SmallInt'"},
    {"I8", "'BigInt'"},
    {"I", "'Integer'"},
    {"MI", "'Interval Minute'"},
    {"MO", "'Interval Month'"},
    {"MS", "'Interval Minute To Second'"},
    {"PD", "'Period(Date)'"},
    {"PM", "'Period(Timestamp(n) With Time Zone)'"},
    {"PS", "'Period(Timestamp(n))'"},
    {"PT", "'Period(Time(n))'"},
    {"PZ", "'Period(Time(n) With Time Zone)'"},
    {"SC", "'Interval Second'"},
    {"SZ", "'Timestamp With Time Zone'"},
    {"TS", "'Timestamp'"},
    {"TZ", "'Time With Time Zone'"},
    {"YM", "'Interval Year To Month'"},
    {"YR", "'Interval Year'"},
    {"UT", "'UDTType'"},
};

// A name as a string literal of the server: apostrophes doubled, so that a name never
// ends the literal early.
QString NameLiteral(const QString& name)
{
  // O'Brien becomes 'O''Brien'. The copy is needed because replace changes the string it is called
  // on, and the argument is const.
  return QLatin1Char('\'') + QString(name).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// Selects all columns of the view and adds ColumnType2, the readable type worked out by the server
// in one CASE.
QString ColumnsSQL(const QString& schema, const QString& name)
{
  QString sql = QStringLiteral("select c.*,   CASE");
  // Codes are padded to two characters, the width in which ColumnType holds them: D is compared as
  // 'D ', while DA stays 'DA'. The type part is an SQL expression and goes in as it stands, which
  // is why the table's texts carry their own apostrophes. A code not in the table matches no
  // branch and gives a null type.
  for (const auto& [code, type] : kColumnTypes)
    sql += QStringLiteral("     WHEN ColumnType = '") + QString::fromLatin1(code).leftJustified(2, QLatin1Char(' ')) +
           QStringLiteral("' THEN ") + QString::fromLatin1(type);
  return sql + QStringLiteral("   END AS ColumnType2 from dbc.ColumnsX c where (c.DatabaseName=") +
         NameLiteral(schema) + QStringLiteral(")and(c.TableName=") + NameLiteral(name) + QStringLiteral(")");
}

// The UniqueFlag test matters because a Teradata primary index need not be unique; the columns of
// a non-unique one must not be marked as a key.
QString KeysSQL(const QString& schema, const QString& name)
{
  return QStringLiteral("select * from dbc.Indices where (IndexType in ('P','Q','K'))and(UniqueFlag='Y')and(TableName=") +
         NameLiteral(name) + QStringLiteral(")and(DatabaseName=") + NameLiteral(schema) + QStringLiteral(")");
}

// The columns from dbc.ColumnsX, then the columns of the unique primary indexes and
// keys marked as keys (a column the first query missed is added).
void LoadFieldsForObjectTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataObject* object, int)
{
  const QString schema = object->SchemaStrNotQuoted();
  const QString name = object->NameStrNotQuoted();
  {
    // The block ends the first fetcher's life before the second one is set up on the same
    // connection.
    TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
    fetcher.SetTrimSpaces(true);
    fetcher.SetSQL(ColumnsSQL(schema, name));
    fetcher.NameFieldName = QStringLiteral("ColumnName");
    // The computed text, not the raw ColumnType code, becomes the field's type.
    fetcher.TypeFieldName = QStringLiteral("ColumnType2");
    fetcher.SizeFieldName = QStringLiteral("ColumnLength");
    fetcher.PrecisionFieldName = QStringLiteral("DecimalTotalDigits");
    fetcher.ScaleFieldName = QStringLiteral("DecimalFractionalDigits");
    fetcher.DefaultValueFieldName = QStringLiteral("DefaultValue");
    fetcher.NullableFieldName = QStringLiteral("Nullable");
    fetcher.NullableTrueValue = QStringLiteral("Y");
    fetcher.ShortDescriptionFieldName = QStringLiteral("CommentString");
    fetcher.LoadFields(object->Fields());
  }
  // Goes over the same field list again. For a table with columns ID and AMOUNT and a unique
  // primary index on ID, the first pass adds both and this one returns only ID and marks it.
  TvxMetadataFieldsFetcherFromDader keys(context, connection);
  keys.SetTrimSpaces(true);
  keys.SetSQL(KeysSQL(schema, name));
  keys.NameFieldName = QStringLiteral("ColumnName");
  // The statement has no yes or no column to say that a field is a key: being returned is the
  // sign. So the name column doubles as the flag, and the value for "not a key" is a null string,
  // which a row with a column name does not have.
  keys.PrimaryKeyFieldName = QStringLiteral("ColumnName");
  keys.PrimaryKeyFalseValue = QVariant(QMetaType::fromType<QString>());
  keys.LoadFields(object->Fields());
}

} // namespace

// Built once, on the first call, and shared from then on. Traits, GetDefaultDatabaseName and
// GetDatabasesList are not listed and keep the structure's defaults, in line with databases being
// treated as schemas. New entries must follow the order of the structure's members.
const TvxServerCatalogue& TeradataCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .IsSupportConnectedServer = IsConnectedServerIsTeradata,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesTeradata,
      .GetSchemasList = GetSchemasListTeradata,
      .LoadMetadataObjects = LoadMetadataObjectsTeradata,
      .LoadMetadataRelations = LoadMetadataRelationsTeradata,
      .LoadFieldsForObject = LoadFieldsForObjectTeradata,
  };
  return catalogue;
}

} // namespace vx
