/*
 * Loads tables, views and foreign keys from Nexus dictionary tables, whose names begin with "#".
 * Each loader first makes sure that catalogue SQL may run and that no database was named, then
 * tests that the dictionary tables exist before it queries them. Tables and views share one helper
 * that differs only in SQL, column names and object class, while relations come from a three-way
 * join. NexusCatalogue publishes just these two loaders.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// Each column of the foreign key (referencing) beside the column it references, by
// their position in the key; the referenced side need not be the primary key.
const QString NexusRelationsSQL = QStringLiteral(
    "select fk.FK_CONSTRAINT_TABLE_NAME as FK_TABLE_NAME, fc.FK_CONSTRAINT_REFERENCING_COLUMNS_NAME as "
    "FK_FIELD_NAME, fk.FK_CONSTRAINT_REFERENCES_TABLE_NAME as PK_TABLE_NAME, "
    "rk.FK_CONSTRAINT_REFERENCED_COLUMNS_NAME as PK_FIELD_NAME, rk.FK_CONSTRAINT_REFERENCED_COLUMNS_INDEX as "
    "ORDINAL from #foreignkey_constraints fk, #foreignkey_constraints_referencing_columns fc, "
    "#foreignkey_constraints_referenced_columns rk where fc.FK_CONSTRAINT_NAME=fk.FK_CONSTRAINT_NAME and "
    "rk.FK_CONSTRAINT_NAME=fk.FK_CONSTRAINT_NAME and "
    "fc.FK_CONSTRAINT_REFERENCING_COLUMNS_INDEX=rk.FK_CONSTRAINT_REFERENCED_COLUMNS_INDEX order by "
    "fk.FK_CONSTRAINT_TABLE_NAME, fk.FK_CONSTRAINT_NAME, rk.FK_CONSTRAINT_REFERENCED_COLUMNS_INDEX");

// The dictionary tables are queried without a database in front, so a request that names one is
// refused instead of being answered with objects from elsewhere.
bool CanLoadNexus(TvxBaseSQLContext* context, const TSQLQualifiedName* database)
{
  return CanRunCatalogueSQL(context->MetadataProvider()) && TSQLQualifiedName::IsEmptyName(database);
}

// Runs one query whose rows are all of one kind: no type column is read, and objectClass decides
// what is created. No schema column is set either. The database is passed on as nullptr because
// CanLoadNexus has already required it to be empty.
bool LoadNexusObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                      TvxMetadataContainer* container, const TvxMetadataFilter* filter, const QString& sql,
                      const QString& nameColumn, const QString& descriptionColumn,
                      TvxMetadataObjectClass objectClass)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = nameColumn;
  fetcher.LongDescriptionFieldName = descriptionColumn;
  fetcher.SetMetadataObjectClass(objectClass);
  // Without trimming, names padded with blanks would not equal the same names written in a
  // statement.
  fetcher.SetTrimSpaces(true);
  return RunCatalogueLoad(fetcher, container, filter, nullptr);
}

// Tables and views are independent sources, and a missing one is skipped. With no #tables but a
// readable #views the result is true; with neither it is false. A failed table query ends the load
// at once, whereas a failed view query leaves the result of the tables standing.
bool LoadMetadataObjectsNexus(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database)
{
  if (!CanLoadNexus(context, database))
    return false;
  bool loaded = false;
  if (context->IsTableExists(connection, QStringLiteral("#tables"))) {
    if (!LoadNexusObjects(context, connection, container, filter,
                          QStringLiteral("select table_name, table_description from #tables"),
                          QStringLiteral("TABLE_NAME"), QStringLiteral("TABLE_DESCRIPTION"),
                          MetadataObjectClassOf<TvxMetadataTable>))
      return false;
    loaded = true;
  }
  // The load stands to the left of "||" so that it runs even when loaded is already true. With the
  // operands swapped, the views would be skipped whenever tables had been read.
  if (context->IsTableExists(connection, QStringLiteral("#views")))
    loaded = LoadNexusObjects(context, connection, container, filter,
                              QStringLiteral("select view_name, view_description from #views"),
                              QStringLiteral("VIEW_NAME"), QStringLiteral("VIEW_DESCRIPTION"),
                              MetadataObjectClassOf<TvxMetadataView>) ||
             loaded;
  return loaded;
}

bool LoadMetadataRelationsNexus(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database)
{
  if (!CanLoadNexus(context, database))
    return false;
  // The join needs all three tables, so one missing table means there are no relations to load and
  // the query is not sent.
  for (const char16_t* table : {u"#foreignkey_constraints", u"#foreignkey_constraints_referencing_columns",
                                u"#foreignkey_constraints_referenced_columns"})
    if (!context->IsTableExists(connection, QString::fromUtf16(table)))
      return false;
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetTrimSpaces(true);
  // A key from ORDERS (CUST, REGION) to CUSTOMERS (ID, AREA) comes back as two neighbouring rows,
  // CUST with ID and then REGION with AREA, because the columns are paired by equal index and
  // sorted by it.
  fetcher.SetSQL(NexusRelationsSQL);
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

} // namespace

const TvxServerCatalogue& NexusCatalogue()
{
  // Entries not named here keep the defaults of the struct. The table is created on the first call
  // and shared by later ones.
  static const TvxServerCatalogue catalogue{
      .LoadMetadataObjects = LoadMetadataObjectsNexus,
      .LoadMetadataRelations = LoadMetadataRelationsNexus,
  };
  return catalogue;
}

} // namespace vx
