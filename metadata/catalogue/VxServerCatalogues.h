#pragma once

// The catalogue table of each server, filled in its VxCatalogue<Server>.cpp.

#include "metadata/catalogue/TvxServerCatalogue.h"

class QString;

namespace vx {

const TvxServerCatalogue& AdvantageCatalogue();
const TvxServerCatalogue& DB2Catalogue();
const TvxServerCatalogue& FirebirdCatalogue();
const TvxServerCatalogue& InformixCatalogue();
const TvxServerCatalogue& InterbaseCatalogue();
const TvxServerCatalogue& MimerSQLCatalogue();
const TvxServerCatalogue& MSAccessCatalogue();
const TvxServerCatalogue& MSSQLCatalogue();
const TvxServerCatalogue& MSSQLCompactCatalogue();
const TvxServerCatalogue& MySQLCatalogue();
const TvxServerCatalogue& NetezzaCatalogue();
const TvxServerCatalogue& NexusCatalogue();
const TvxServerCatalogue& OpenEdgeCatalogue();
const TvxServerCatalogue& OracleCatalogue();
const TvxServerCatalogue& PostgreSQLCatalogue();
const TvxServerCatalogue& SQL92Catalogue();
const TvxServerCatalogue& SQLiteCatalogue();
const TvxServerCatalogue& SybaseCatalogue();
const TvxServerCatalogue& TeradataCatalogue();

// Pieces of a table that are reached on their own: a version text, the statements of
// the fields queries, and the routes a table's entry chooses between.
// Raises "<text> is invalid version value" for a text without digits.
int ParseServerVersionMySQL(const QString& text);
QString SQLitePragmaSQL(const QString& pragma, const TvxMetadataObject* object);
// quotedDatabase prefixes the views when given; the names are the parameters
// :TABLE_CATALOG (only withCatalog), :TABLE_SCHEMA and :TABLE_NAME.
QString SQL92FieldsSQL(const QString& quotedDatabase, bool withCatalog);
// The MIMER.COLUMNS query of one table, its schema and name written as string literals.
QString MimerSQLFieldsSQL(const QString& schema, const QString& name);
// A Netezza fields query: view (_v_odbc_columns3, _v_odbc_primarykeys3) of the object's
// database, for its database, schema and name as string literals.
QString NetezzaFieldsSQL(const QString& view, const TvxMetadataObject* object);
// The Informix fields query, with the parameters :OWNER and :TABNAME, and the type name
// of a SYSCOLUMNS COLTYPE (its low byte; empty for a code without a name).
QString InformixFieldsSQL();
QString InformixColumnTypeName(int coltype);
bool LoadMetadataObjectsDB2usingQSYS2(TvxBaseSQLContext* context, TCustomConnection* connection,
                                      TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                      const TSQLQualifiedName* database);
bool IsConnectedServerIsSybaseASA(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
bool IsConnectedServerIsSybaseASE(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
bool LoadMetadataRelationsSybaseASA(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database);
bool LoadMetadataRelationsSybaseASE(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database);

} // namespace vx
