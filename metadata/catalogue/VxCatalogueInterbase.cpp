/*
 * Supplies the catalogues of InterBase and Firebird: how to recognise the connected server and how
 * to read its tables, views, procedures, foreign keys, columns and procedure parameters from the
 * RDB$ tables. The two accessors at the end hand out a table of functions, which is the way in
 * from outside, since the loaders sit in an unnamed namespace. The Firebird loaders pass straight
 * on to the InterBase ones, so a changed query affects both engines, and the probes tell the two
 * apart. Apart from the parameters, a load gives a fetcher its statement and the names of the
 * result columns, which must match the aliases in the SQL.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"
#include "metadata/db/TParam.h"

namespace vx {

namespace {

// Both servers have the RDB$ tables; only Firebird (2.1 and later) names its engine in
// the system context, which tells the two apart.
bool IsFirebirdEngine(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  // Only the presence of a value counts, not its text, so the version itself does not matter here.
  // A server that does not know rdb$get_context yields no value and is not taken for Firebird.
  return ReadCatalogueValue(provider, connection,
                            QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from "
                                           "rdb$database"))
      .has_value();
}

// The flag says which engine the caller asks about. On a Firebird server a call with true gives
// scsSupport and a call with false gives scsMaybeSupport; on InterBase it is the other way round,
// so one engine wins while the other stays possible.
TvxSyntaxSupportConectedServer ProbeRelations(TvxBaseMetadataProvider* provider,
                                              TCustomConnection* connection, bool firebird)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeConnectedServer(provider, connection, QStringLiteral("select * from rdb$relations"));
  // A server that fails the first probe gets that answer back unchanged, and the engine query is
  // not sent to it.
  if (answer != scsSupport)
    return answer;
  return IsFirebirdEngine(provider, connection) == firebird ? scsSupport : scsMaybeSupport;
}

// Loads one class of objects per call, since the rows carry no type column and all of them get
// objectClass. The statement must call its name column TABLE_NAME and, when system is true, must
// also return TABLE_SYSTEM.
bool LoadRelationObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                         TvxMetadataContainer* container, const TvxMetadataFilter* filter, const QString& sql,
                         TvxMetadataObjectClass objectClass, bool system)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  // The procedure query returns no flag column, so it passes false and the fetcher is not told of
  // a system field.
  if (system) {
    fetcher.SystemFieldName = QStringLiteral("TABLE_SYSTEM");
    fetcher.SystemValue = 1;
  }
  fetcher.SetMetadataObjectClass(objectClass);
  // The RDB$ name columns are fixed in width and padded with blanks; untrimmed, a name would not
  // equal the one written in a query.
  fetcher.SetTrimSpaces(true);
  // No database is passed on, because these engines have none to put above the object.
  return RunCatalogueLoad(fetcher, container, filter, nullptr);
}

// The field type of a column of RDB$FIELDS: its type code, and for integers stored
// with a scale the exact numeric they are.
TFieldType InterbaseFieldType(int type, int subType, int scale)
{
  // A stored scale is zero or negative, and below zero it counts the digits after the point. Type
  // 8 with scale -2 becomes ftBCD, since a plain integer would show 12.34 as 1234; type 8 with
  // scale 0 stays ftInteger.
  switch (type) {
  case 7:
    return scale < 0 ? TFieldType::ftBCD : TFieldType::ftSmallint;
  case 8:
    return scale < 0 ? TFieldType::ftBCD : TFieldType::ftInteger;
  case 16:
    // The subtype is tested here as well: type 16 with scale 0 but subtype 1 was declared as an
    // exact numeric and becomes ftFMTBcd, while scale 0 with subtype 0 stays ftLargeint.
    return scale < 0 || subType != 0 ? TFieldType::ftFMTBcd : TFieldType::ftLargeint;
  case 10:
  case 27:
    return TFieldType::ftFloat;
  case 12:
    return TFieldType::ftDate;
  case 13:
    return TFieldType::ftTime;
  case 35:
    return TFieldType::ftDateTime;
  case 14:
    return TFieldType::ftFixedChar;
  case 37:
    return TFieldType::ftString;
  case 23:
    return TFieldType::ftBoolean;
  case 261:
    // Subtype 1 is the text kind of blob and becomes a memo; other subtypes are treated as binary.
    return subType == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
  // A code without a case still yields a parameter, of unknown type, instead of failing the load.
  default:
    return TFieldType::ftUnknown;
  }
}

TvxSyntaxSupportConectedServer IsConnectedServerIsInterbase(TvxBaseMetadataProvider* provider,
                                                            TCustomConnection* connection)
{
  return ProbeRelations(provider, connection, false);
}

TvxSyntaxSupportConectedServer IsConnectedServerIsFirebird(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection)
{
  return ProbeRelations(provider, connection, true);
}

bool LoadMetadataObjectsInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                  const TSQLQualifiedName* database)
{
  // A request that names a database is refused, not answered with the objects of the connection,
  // because these engines have no databases to choose from.
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  // The tables decide the result: if they cannot be read, the load fails. RDB$VIEW_BLR is null for
  // a table and filled for a view, which splits rdb$relations into two queries without overlap.
  if (!LoadRelationObjects(
          context, connection, container, filter,
          QStringLiteral("select rdb$relation_name table_name,rdb$system_flag table_system from "
                         "rdb$relations where rdb$view_blr is null"),
          MetadataObjectClassOf<TvxMetadataTable>, true))
    return false;
  // A failure here still returns true, because the tables are already in the container; the
  // procedures are then not asked for.
  if (!LoadRelationObjects(
          context, connection, container, filter,
          QStringLiteral("select rdb$relation_name table_name,rdb$system_flag table_system from "
                         "rdb$relations where rdb$view_blr is not null"),
          MetadataObjectClassOf<TvxMetadataView>, true))
    return true;
  // The procedure table is looked for before it is queried. The result of this load is not used,
  // as the tables and views are complete without it.
  if (context->IsTableExists(connection, QStringLiteral("RDB$PROCEDURES")))
    LoadRelationObjects(context, connection, container, filter,
                        QStringLiteral("select RDB$PROCEDURE_NAME as TABLE_NAME from RDB$PROCEDURES"),
                        MetadataObjectClassOf<TvxMetadataProcedure>, false);
  return true;
}

bool LoadMetadataObjectsFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  return LoadMetadataObjectsInterbase(context, connection, container, filter, database);
}

bool LoadMetadataRelationsInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  // A foreign key is an index whose RDB$FOREIGN_KEY names the index it refers to. The query joins
  // that pair and the segments of both, matching the segments by position; without that match a
  // key of two columns would give four rows instead of two.
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetTrimSpaces(true);
  // Ordered by key, then by position: a relation ends where the position stops rising,
  // and without an order the server may return the segments of keys mixed.
  fetcher.SetSQL(QStringLiteral(
      "select pt.RDB$RELATION_NAME as PK_TABLE_NAME, pc.RDB$FIELD_NAME as PK_FIELD_NAME, "
      "ct.RDB$RELATION_NAME "
      "as FK_TABLE_NAME, cc.RDB$FIELD_NAME as FK_FIELD_NAME, cc.RDB$FIELD_POSITION as ORDINAL from "
      "rdb$indices pt, rdb$index_segments pc, rdb$indices ct, rdb$index_segments cc where "
      "pt.RDB$INDEX_NAME=ct.RDB$FOREIGN_KEY and pc.RDB$INDEX_NAME=pt.RDB$INDEX_NAME and "
      "cc.RDB$INDEX_NAME=ct.RDB$INDEX_NAME and pc.RDB$FIELD_POSITION=cc.RDB$FIELD_POSITION order by "
      "ct.RDB$INDEX_NAME, cc.RDB$FIELD_POSITION"));
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  // The ordinal shows the fetcher where the next key starts: positions 0, 1, 0 are two relations,
  // the first over two columns and the second over one.
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database)
{
  return LoadMetadataRelationsInterbase(context, connection, container, filter, database);
}

// The procedure's parameters from RDB$PROCEDURE_PARAMETERS, inputs then outputs, each in
// declared order; false (nothing changed) when they cannot be read.
bool LoadParamsForProcedureInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataProcedure* procedure)
{
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  if (!CanRunCatalogueSQL(provider))
    return false;
  // Declared outside the try block because the rows are read after it. The procedure is not
  // touched until the query has succeeded.
  std::unique_ptr<TDataSet> rows;
  try {
    // Inputs first, each kind in declared order; the name goes in as a parameter.
    TParams params;
    // The catalogue stores names without quotes, so the unquoted form is the one to compare with.
    params.CreateParam(TFieldType::ftString, QStringLiteral("PROCEDURE_NAME"), TParamType::ptInput)
        .SetAsString(procedure->NameStrNotQuoted());
    // RDB$PARAMETER_TYPE is 0 for inputs and 1 for outputs, so sorting by it puts the inputs
    // first. The size prefers the length in characters: a text of 10 characters at 4 bytes each
    // has a field length of 40 but gets size 10. Types without a character length fall back to the
    // length in bytes.
    rows = ExecCatalogueSQL(
        provider, connection,
        QStringLiteral("select p.RDB$PARAMETER_NAME as PARAM_NAME, p.RDB$PARAMETER_TYPE as PARAM_TYPE, "
                       "f.RDB$FIELD_TYPE as FIELD_TYPE, f.RDB$FIELD_SUB_TYPE as FIELD_SUB_TYPE, "
                       "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) as FIELD_SIZE, "
                       "f.RDB$FIELD_PRECISION as FIELD_PRECISION, f.RDB$FIELD_SCALE as FIELD_SCALE from "
                       "RDB$PROCEDURE_PARAMETERS p inner join RDB$FIELDS f on "
                       "f.RDB$FIELD_NAME=p.RDB$FIELD_SOURCE where p.RDB$PROCEDURE_NAME=:PROCEDURE_NAME "
                       "order by p.RDB$PARAMETER_TYPE, p.RDB$PARAMETER_NUMBER"),
        &params);
  } catch (const std::exception&) {
    return false;
  }
  // Exact, as the catalogue's other names are read.
  const bool caseSensitive = context->RequireSyntaxProvider().IsIdentifiersCaseSensitive();
  TvxMetadataParametersList* parameters = procedure->Parameters();
  // The old parameters are dropped only now, when the new rows are at hand, and clearing and
  // refilling run inside one batch.
  InBatchUpdate(*parameters, [&] {
    parameters->Clear();
    for (rows->First(); !rows->Eof(); rows->Next()) {
      auto value = [&](const char* column) { return FetcherColumnInteger(rows->FindField(column)); };
      const int type = value("FIELD_TYPE");
      const int subType = value("FIELD_SUB_TYPE");
      const int scale = value("FIELD_SCALE");
      TvxMetadataParameter* parameter = parameters->Add();
      // Trimmed because the column is padded with blanks, which would otherwise become part of the
      // identifier.
      auto name = NewNode<TastTokenIdentifier>(
          context, FetcherColumnText(rows->FindField("PARAM_NAME")).trimmed(), caseSensitive);
      parameter->SetName(name.get());
      parameter->SetParamType(value("PARAM_TYPE") == 0 ? TParamType::ptInput : TParamType::ptOutput);
      parameter->SetFieldType(InterbaseFieldType(type, subType, scale));
      parameter->SetSize(value("FIELD_SIZE"));
      parameter->SetPrecision(value("FIELD_PRECISION"));
      // The sign is turned round: the catalogue stores -2 for two digits after the point, and the
      // parameter gets 2.
      parameter->SetScale(-scale);
    }
  });
  // Set even when no row came back, so a procedure without parameters also counts as loaded.
  parameters->SetLoaded(true);
  return true;
}

// The fields query of the RDB$ tables. The relation's name goes in as a parameter: pasted
// into the text, a name holding an apostrophe would break the statement.
QString InterbaseFieldsSQL()
{
  // The type is reached in two steps: the column names its entry in RDB$FIELDS, and RDB$TYPES
  // turns the numeric code there into a type name. RDB$TYPES explains the codes of many columns,
  // hence the filter on RDB$FIELD_TYPE. The key tables are left joined, so a table without a
  // primary key still returns its columns, with field_pk null.
  return QStringLiteral(
      "Select r.RDB$FIELD_NAME As field_name, tn.RDB$TYPE_NAME As field_type, f.RDB$FIELD_LENGTH As "
      "field_length, f.RDB$FIELD_PRECISION As field_precision, f.RDB$FIELD_SCALE As field_scale, "
      "r.RDB$NULL_FLAG As field_not_null_constraint, r.RDB$DEFAULT_VALUE As field_default_value, "
      "iseg.RDB$FIELD_POSITION As field_pk, r.RDB$DESCRIPTION As field_description From "
      "RDB$RELATION_FIELDS r Left Join RDB$FIELDS f On r.RDB$FIELD_SOURCE = f.RDB$FIELD_NAME Left Join "
      "RDB$RELATION_CONSTRAINTS c On r.RDB$RELATION_NAME = c.RDB$RELATION_NAME And c.RDB$CONSTRAINT_TYPE = "
      "'PRIMARY KEY' Left Join RDB$INDICES i On i.RDB$INDEX_NAME = c.RDB$INDEX_NAME Left Join "
      "RDB$INDEX_SEGMENTS iseg On iseg.RDB$INDEX_NAME = i.RDB$INDEX_NAME And r.RDB$FIELD_NAME = "
      "iseg.RDB$FIELD_NAME Inner Join RDB$TYPES tn On tn.RDB$TYPE = f.RDB$FIELD_TYPE And tn.RDB$FIELD_NAME "
      "= 'RDB$FIELD_TYPE' Where r.RDB$RELATION_NAME = :RELATION_NAME Order By r.RDB$FIELD_POSITION");
}

// A field is in the primary key when it has a position in the key's index, the first
// one included (position 0).
class TvxInterbaseFieldsFetcher : public TvxMetadataFieldsFetcherFromDader {
public:
  using TvxMetadataFieldsFetcherFromDader::TvxMetadataFieldsFetcherFromDader;

protected:
  bool CalcIsPrimaryKey() override
  {
    const QVariant position = GetPrimary();
    // A column outside the key comes out of the left join as null. Testing the position as true or
    // false would lose the first key column, whose value is 0.
    return position.isValid() && !position.isNull();
  }
};

// Name, type, size, precision, default, description, key and not-null flag of each
// column, in the table's order.
void LoadFieldsForObjectInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataObject* object, int)
{
  // The derived fetcher is needed for its key test. The last argument stays unnamed, as the query
  // does not depend on a server version.
  TvxInterbaseFieldsFetcher fetcher(context, connection);
  fetcher.SetSQL(InterbaseFieldsSQL());
  // The parameter has to be in place before LoadFields runs the statement.
  fetcher.Params()
      .CreateParam(TFieldType::ftString, QStringLiteral("RELATION_NAME"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  fetcher.NameFieldName = QStringLiteral("field_name");
  fetcher.TypeFieldName = QStringLiteral("field_type");
  fetcher.SizeFieldName = QStringLiteral("field_length");
  fetcher.PrecisionFieldName = QStringLiteral("field_precision");
  fetcher.DefaultValueFieldName = QStringLiteral("field_default_value");
  fetcher.NullableFieldName = QStringLiteral("field_not_null_constraint");
  // The flag is 1 for NOT NULL and null otherwise.
  fetcher.NullableFalseValue = 1;
  fetcher.PrimaryKeyFieldName = QStringLiteral("field_pk");
  fetcher.LongDescriptionFieldName = QStringLiteral("field_description");
  fetcher.SetTrimSpaces(true);
  fetcher.LoadFields(object->Fields());
}

bool LoadParamsForProcedureFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataProcedure* procedure)
{
  return LoadParamsForProcedureInterbase(context, connection, procedure);
}

// Both engines fold names to upper case and have neither databases nor schemas.
constexpr TvxServerTraits InterbaseTraits{.IdentCaseSens = icsSensitiveUpperCase,
                                          .SupportCrossJoin = false,
                                          .SupportDatabases = false,
                                          .SupportSchemas = false};

} // namespace

const TvxServerCatalogue& InterbaseCatalogue()
{
  // Built on the first call and kept until the program ends, so the reference stays valid. Entries
  // not named here keep their defaults, among them the lists of databases and schemas, which these
  // engines lack.
  static const TvxServerCatalogue catalogue{
      .Traits = InterbaseTraits,
      .IsSupportConnectedServer = IsConnectedServerIsInterbase,
      .LoadMetadataObjects = LoadMetadataObjectsInterbase,
      .LoadMetadataRelations = LoadMetadataRelationsInterbase,
      .LoadFieldsForObject = LoadFieldsForObjectInterbase,
      .LoadParamsForProcedure = LoadParamsForProcedureInterbase,
  };
  return catalogue;
}

const TvxServerCatalogue& FirebirdCatalogue()
{
  // Differs from the InterBase table in its probe; the traits and, through the forwarding
  // functions, the loading are shared.
  static const TvxServerCatalogue catalogue{
      .Traits = InterbaseTraits,
      .IsSupportConnectedServer = IsConnectedServerIsFirebird,
      .LoadMetadataObjects = LoadMetadataObjectsFirebird,
      .LoadMetadataRelations = LoadMetadataRelationsFirebird,
      // The RDB$ fields query serves both engines.
      .LoadFieldsForObject = LoadFieldsForObjectInterbase,
      .LoadParamsForProcedure = LoadParamsForProcedureFirebird,
  };
  return catalogue;
}

} // namespace vx
