/*
 * Reshapes the results of the ODBC catalogue functions into rowsets with OLE DB column names and
 * codes, and splits and joins connection strings. OpenSchemaRowset picks one builder per schema. A
 * builder declares its columns, queries the catalogue, reads the answer through TOdbcRows and
 * appends rows whose values must stand in the order of the declared columns. Restrictions arrive
 * as a list read by position, where a missing or null entry restricts nothing. No state is kept
 * between calls.
 */
#include "connectivity/ado/TADOSchemaRowsets.h"

#include "connectivity/ado/TODBCCatalogueFunctions.h"
#include "connectivity/ado/TODBCHandle.h"
#include "core/utils/VxHelpers.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace vx {

namespace {

// Reads a result of the ODBC catalogue functions by the ODBC column name in any letter
// case, or by its place in the ODBC reference when a driver names it otherwise (older
// ODBC names such as TABLE_QUALIFIER).
class TOdbcRows {
public:
  explicit TOdbcRows(const TMemoryTable& table) : FTable(table) {}
  // The reader holds only a reference, so the table must be a named local that outlives it. This
  // deleted overload makes passing a temporary a compile error instead of a dangling reference.
  TOdbcRows(TMemoryTable&&) = delete;
  int Count() const { return FTable.RowCount(); }
  // Positions count from 1. COLUMN_SIZE with position 7 reads index 6 when no column has that
  // name; if the result has only 5 columns, the answer is null.
  QVariant Value(int row, const QString& name, int position) const
  {
    int index = FTable.Columns().IndexOf(name);
    if (index < 0 && position <= FTable.Columns().Count())
      index = position - 1;
    if (index < 0)
      return VarNull();
    const QVariant value = FTable.Rows(row).at(index);
    return value.isValid() ? value : VarNull();
  }
  // Null and empty text both come out as an empty string. Where the difference must reach the
  // rowset, Value is used instead.
  QString Text(int row, const QString& name, int position) const
  {
    const QVariant value = Value(row, name, position);
    return value.isNull() ? QString() : value.toString();
  }

private:
  const TMemoryTable& FTable;
};

// A list that is too short, a null entry and an invalid entry all become an invalid QVariant, so
// callers may pass only the leading restrictions they need.
QVariant Restriction(const QVariantList& restrictions, int index)
{
  if (index >= restrictions.size() || restrictions[index].isNull() || !restrictions[index].isValid())
    return QVariant();
  return restrictions[index];
}

QVariant NullIfEmpty(const QString& text)
{
  return text.isEmpty() ? VarNull() : QVariant(text);
}

// Null is tested besides ok, so that an unknown size or scale does not turn into 0. Text that is
// no number, such as "abc", gives null too.
QVariant IntegerOrNull(const QVariant& value)
{
  bool ok = false;
  const int n = value.toInt(&ok);
  return value.isNull() || !ok ? VarNull() : QVariant(n);
}

// The rowsets are of one database: without a catalog restriction the current one, since
// some drivers answer a null catalog with the tables of every database.
QVariant CurrentCatalogIfNone(TODBCCatalogueFunctions& catalogue, const QVariant& catalog)
{
  if (!catalog.isNull() && catalog.isValid())
    return catalog;
  // If the current catalog is unknown as well, the invalid QVariant leaves the query unrestricted.
  const QString current = catalogue.CurrentCatalog();
  return current.isEmpty() ? QVariant() : QVariant(current);
}

// ODBC restricts names by patterns: a name restriction keeps only the rows of that very
// name, so "a_b" does not also bring "axb".
bool NameMatches(const QVariant& restriction, const QString& name)
{
  // The comparison is exact, letter case included: the restriction "Orders" drops a row named
  // "orders". Without a restriction every name matches.
  return restriction.isNull() || !restriction.isValid() || restriction.toString() == name;
}

// Lists each catalog once, in the order the driver first names it. DESCRIPTION is always null,
// because nothing in the source is read for it.
TMemoryTable Catalogs(TODBCCatalogueFunctions& catalogue)
{
  TMemoryTable result;
  result.AddColumn(QStringLiteral("CATALOG_NAME"), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("DESCRIPTION"), TFieldType::ftWideString);
  const TMemoryTable source =
      catalogue.Tables(QStringLiteral("%"), QStringLiteral(""), QStringLiteral(""), QVariant());
  const TOdbcRows rows(source);
  QStringList names;
  for (int i = 0; i < rows.Count(); ++i) {
    // Drivers that ignore the catalogs form answer with table rows: those name no catalog.
    if (!rows.Text(i, QStringLiteral("TABLE_NAME"), 3).isEmpty())
      continue;
    const QString name = rows.Text(i, QStringLiteral("TABLE_CAT"), 1);
    if (!name.isEmpty() && !names.contains(name))
      names << name;
  }
  for (const QString& name : names)
    result.AppendRow({name, VarNull()});
  return result;
}

TMemoryTable Schemata(TODBCCatalogueFunctions& catalogue, const QVariantList& restrictions)
{
  TMemoryTable result;
  result.AddColumn(QStringLiteral("CATALOG_NAME"), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("SCHEMA_NAME"), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("SCHEMA_OWNER"), TFieldType::ftWideString);
  const QVariant catalog = Restriction(restrictions, 0);
  const TMemoryTable source =
      catalogue.Tables(QStringLiteral(""), QStringLiteral("%"), QStringLiteral(""), QVariant());
  const TOdbcRows rows(source);
  QSet<QString> seen;
  for (int i = 0; i < rows.Count(); ++i) {
    if (!rows.Text(i, QStringLiteral("TABLE_NAME"), 3).isEmpty())
      continue;
    const QString rowCatalog = rows.Text(i, QStringLiteral("TABLE_CAT"), 1);
    const QString name = rows.Text(i, QStringLiteral("TABLE_SCHEM"), 2);
    // A row that names no catalog passes even under a catalog restriction, because ODBC drivers
    // may leave TABLE_CAT null in a list of schemas. Schemas are told apart by name alone, so the
    // first row accepted for a name wins.
    if (name.isEmpty() || (!rowCatalog.isEmpty() && !NameMatches(catalog, rowCatalog)) || seen.contains(name))
      continue;
    // Recorded only once the row has passed the filters. With the restriction B, the rows (A, dbo)
    // and (B, dbo) give (B, dbo): the first is dropped without blocking the second.
    seen.insert(name);
    result.AppendRow({NullIfEmpty(rowCatalog), name, VarNull()});
  }
  return result;
}

// The restrictions are, from position 0, the catalog, schema, table and table type.
TMemoryTable Tables(TODBCCatalogueFunctions& catalogue, const QVariantList& restrictions)
{
  TMemoryTable result;
  for (const char* name : {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE", "DESCRIPTION"})
    result.AddColumn(QString::fromLatin1(name), TFieldType::ftWideString);
  const QVariant table = Restriction(restrictions, 2);
  QVariant types = Restriction(restrictions, 3);
  // ODBC takes table types as a list of quoted names, so VIEW is sent as 'VIEW'. The whole
  // restriction is put in one pair of quotes and thus counts as a single type.
  if (!types.isNull())
    types = QStringLiteral("'%1'").arg(types.toString());
  const TMemoryTable source = catalogue.Tables(CurrentCatalogIfNone(catalogue, Restriction(restrictions, 0)),
                                               Restriction(restrictions, 1), table, types);
  const TOdbcRows rows(source);
  for (int i = 0; i < rows.Count(); ++i) {
    const QString name = rows.Text(i, QStringLiteral("TABLE_NAME"), 3);
    if (name.isEmpty() || !NameMatches(table, name))
      continue;
    result.AppendRow(
        {rows.Value(i, QStringLiteral("TABLE_CAT"), 1), rows.Value(i, QStringLiteral("TABLE_SCHEM"), 2), name,
         rows.Value(i, QStringLiteral("TABLE_TYPE"), 4), rows.Value(i, QStringLiteral("REMARKS"), 5)});
  }
  return result;
}

// The nullability of a column: ODBC's NULLABLE code, which every driver fills (IS_NULLABLE
// is empty or always YES with some); NULL when the driver does not know.
QVariant Nullable(const TOdbcRows& rows, int i, int nullablePosition, int isNullablePosition)
{
  // The positions are parameters because the two sources differ: Columns passes 11 and 18,
  // ProcedureParameters 12 and 19.
  const QVariant code = rows.Value(i, QStringLiteral("NULLABLE"), nullablePosition);
  if (!code.isNull()) {
    const int n = code.toInt();
    if (n == SQL_NO_NULLS)
      return false;
    if (n == SQL_NULLABLE)
      return true;
  }
  // Reached when the code is null or is neither of the two tested above, such as
  // SQL_NULLABLE_UNKNOWN. Text other than NO or YES ends as null.
  const QString text = rows.Text(i, QStringLiteral("IS_NULLABLE"), isNullablePosition).trimmed().toUpper();
  if (text == u"NO")
    return false;
  if (text == u"YES")
    return true;
  return VarNull();
}

// Decides whether COLUMN_SIZE is reported as CHARACTER_MAXIMUM_LENGTH. Binary types are included,
// since their size is a length as well.
bool IsCharacterType(int sqlType)
{
  switch (sqlType) {
  case SQL_CHAR:
  case SQL_VARCHAR:
  case SQL_LONGVARCHAR:
  case SQL_WCHAR:
  case SQL_WVARCHAR:
  case SQL_WLONGVARCHAR:
  case SQL_BINARY:
  case SQL_VARBINARY:
  case SQL_LONGVARBINARY:
    return true;
  default:
    return false;
  }
}

// Decides whether COLUMN_SIZE and DECIMAL_DIGITS are reported as precision and scale. No type is
// in both this list and that of IsCharacterType; dates and times are in neither, so their size is
// left out.
bool IsNumericType(int sqlType)
{
  switch (sqlType) {
  case SQL_DECIMAL:
  case SQL_NUMERIC:
  case SQL_SMALLINT:
  case SQL_INTEGER:
  case SQL_BIGINT:
  case SQL_TINYINT:
  case SQL_REAL:
  case SQL_FLOAT:
  case SQL_DOUBLE:
    return true;
  default:
    return false;
  }
}

TMemoryTable Columns(TODBCCatalogueFunctions& catalogue, const QVariantList& restrictions)
{
  TMemoryTable result;
  for (const char* name : {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME"})
    result.AddColumn(QString::fromLatin1(name), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("ORDINAL_POSITION"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("COLUMN_DEFAULT"), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("IS_NULLABLE"), TFieldType::ftBoolean);
  result.AddColumn(QStringLiteral("DATA_TYPE"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("TYPE_NAME"), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("NUMERIC_PRECISION"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("NUMERIC_SCALE"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("DESCRIPTION"), TFieldType::ftWideString);
  const QVariant table = Restriction(restrictions, 2);
  const TMemoryTable source =
      catalogue.Columns(Restriction(restrictions, 0), Restriction(restrictions, 1), table);
  const TOdbcRows rows(source);
  // Holds the finished row next to the keys it is sorted by, so the sort need not look into the
  // QVariants.
  struct TRow {
    QString Table;
    int Ordinal;
    int Index;
    QVariantList Values;
  };
  std::vector<TRow> sorted;
  for (int i = 0; i < rows.Count(); ++i) {
    const QString name = rows.Text(i, QStringLiteral("TABLE_NAME"), 3);
    if (!NameMatches(table, name))
      continue;
    // A missing type reads as 0, which is neither a character nor a numeric type, so length,
    // precision and scale all stay null.
    const int sqlType = rows.Value(i, QStringLiteral("DATA_TYPE"), 5).toInt();
    const QVariant size = IntegerOrNull(rows.Value(i, QStringLiteral("COLUMN_SIZE"), 7));
    const QVariant ordinal = IntegerOrNull(rows.Value(i, QStringLiteral("ORDINAL_POSITION"), 17));
    // A driver without ORDINAL_POSITION gets the row number instead, so row 0 becomes 1; this
    // keeps its own order within a table. COLUMN_SIZE goes to one place at most: a VARCHAR(50) has
    // length 50 and null precision and scale, a DECIMAL(10,2) has null length, precision 10 and
    // scale 2.
    sorted.push_back(
        {name,
         ordinal.isNull() ? i + 1 : ordinal.toInt(),
         i,
         {rows.Value(i, QStringLiteral("TABLE_CAT"), 1), rows.Value(i, QStringLiteral("TABLE_SCHEM"), 2),
          name, rows.Value(i, QStringLiteral("COLUMN_NAME"), 4), ordinal.isNull() ? QVariant(i + 1) : ordinal,
          rows.Value(i, QStringLiteral("COLUMN_DEF"), 13), Nullable(rows, i, 11, 18), sqlType,
          rows.Value(i, QStringLiteral("TYPE_NAME"), 6), IsCharacterType(sqlType) ? size : VarNull(),
          IsNumericType(sqlType) ? size : VarNull(),
          IsNumericType(sqlType) ? IntegerOrNull(rows.Value(i, QStringLiteral("DECIMAL_DIGITS"), 9))
                                 : VarNull(),
          rows.Value(i, QStringLiteral("REMARKS"), 12)}});
  }
  // The table name is compared first and the ordinal only within equal names, so (A, 2) comes
  // before (B, 1). Rows with equal keys keep the driver's order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const TRow& a, const TRow& b) {
    return std::tie(a.Table, a.Ordinal) < std::tie(b.Table, b.Ordinal);
  });
  for (const TRow& row : sorted)
    result.AppendRow(row.Values);
  return result;
}

// Runs perTable for the table restricted, or for every table when none is: some ODBC
// functions need a table name.
void ForEachTable(TODBCCatalogueFunctions& catalogue, const QVariant& catalog, const QVariant& schema,
                  const QVariant& table,
                  const std::function<void(const QVariant&, const QVariant&, const QVariant&)>& perTable)
{
  // A named table is passed on without being looked up, so the callback must cope with one that
  // has no rows to offer. The type filter below does not apply to it either.
  if (!table.isNull() && table.isValid()) {
    perTable(catalog, schema, table);
    return;
  }
  // Only rows of type TABLE are asked for, so views are not visited. The list is complete in
  // memory before the loop starts, and perTable can make further catalogue calls while it runs.
  const TMemoryTable source = catalogue.Tables(CurrentCatalogIfNone(catalogue, catalog), schema, QVariant(),
                                               QStringLiteral("'TABLE'"));
  const TOdbcRows rows(source);
  for (int i = 0; i < rows.Count(); ++i) {
    const QString name = rows.Text(i, QStringLiteral("TABLE_NAME"), 3);
    // The catalog and schema come from the row and not from the restrictions, so the follow-up
    // call names the very table that was listed.
    if (!name.isEmpty())
      perTable(rows.Value(i, QStringLiteral("TABLE_CAT"), 1), rows.Value(i, QStringLiteral("TABLE_SCHEM"), 2),
               name);
  }
}

TMemoryTable PrimaryKeys(TODBCCatalogueFunctions& catalogue, const QVariantList& restrictions)
{
  TMemoryTable result;
  for (const char* name : {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "COLUMN_NAME"})
    result.AddColumn(QString::fromLatin1(name), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("ORDINAL"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("PK_NAME"), TFieldType::ftWideString);
  ForEachTable(catalogue, Restriction(restrictions, 0), Restriction(restrictions, 1),
               Restriction(restrictions, 2),
               [&](const QVariant& catalog, const QVariant& schema, const QVariant& table) {
                 // ODBC takes plain names for primary keys, not patterns, so the rows are not
                 // filtered by NameMatches as in the other builders.
                 const TMemoryTable source = catalogue.PrimaryKeys(catalog, schema, table);
                 const TOdbcRows rows(source);
                 for (int i = 0; i < rows.Count(); ++i)
                   result.AppendRow({rows.Value(i, QStringLiteral("TABLE_CAT"), 1),
                                     rows.Value(i, QStringLiteral("TABLE_SCHEM"), 2),
                                     rows.Value(i, QStringLiteral("TABLE_NAME"), 3),
                                     rows.Value(i, QStringLiteral("COLUMN_NAME"), 4),
                                     IntegerOrNull(rows.Value(i, QStringLiteral("KEY_SEQ"), 5)),
                                     rows.Value(i, QStringLiteral("PK_NAME"), 6)});
               });
  return result;
}

TMemoryTable ForeignKeys(TODBCCatalogueFunctions& catalogue, const QVariantList& restrictions)
{
  TMemoryTable result;
  for (const char* name : {"PK_TABLE_CATALOG", "PK_TABLE_SCHEMA", "PK_TABLE_NAME", "PK_COLUMN_NAME",
                           "FK_TABLE_CATALOG", "FK_TABLE_SCHEMA", "FK_TABLE_NAME", "FK_COLUMN_NAME"})
    result.AddColumn(QString::fromLatin1(name), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("ORDINAL"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("FK_NAME"), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("PK_NAME"), TFieldType::ftWideString);
  struct TRow {
    QString Catalog, Schema, Table, Name;
    int Ordinal;
    QVariantList Values;
  };
  // Gathers the rows of all tables first, because the callback runs once per table while the sort
  // below has to cover the whole result.
  std::vector<TRow> sorted;
  // Positions 3 to 5 name the catalog, schema and table that hold the foreign key, unlike the
  // other builders, whose names start at 0.
  ForEachTable(catalogue, Restriction(restrictions, 3), Restriction(restrictions, 4),
               Restriction(restrictions, 5),
               [&](const QVariant& catalog, const QVariant& schema, const QVariant& table) {
                 const TMemoryTable source = catalogue.ForeignKeys(catalog, schema, table);
                 const TOdbcRows rows(source);
                 for (int i = 0; i < rows.Count(); ++i) {
                   // Some drivers also answer with the keys that reference the table.
                   if (rows.Text(i, QStringLiteral("FKTABLE_NAME"), 7) != table.toString())
                     continue;
                   QVariantList values;
                   // One order serves twice: it is that of the first eight rowset columns and that
                   // of the ODBC result, so name c has position c + 1. FKTABLE_NAME, at index 6,
                   // is position 7, as in the test above.
                   static const char* const names[] = {"PKTABLE_CAT",   "PKTABLE_SCHEM", "PKTABLE_NAME",
                                                       "PKCOLUMN_NAME", "FKTABLE_CAT",   "FKTABLE_SCHEM",
                                                       "FKTABLE_NAME",  "FKCOLUMN_NAME"};
                   for (int c = 0; c < 8; ++c)
                     values << rows.Value(i, QString::fromLatin1(names[c]), c + 1);
                   const QVariant ordinal = IntegerOrNull(rows.Value(i, QStringLiteral("KEY_SEQ"), 9));
                   values << ordinal << rows.Value(i, QStringLiteral("FK_NAME"), 12)
                          << rows.Value(i, QStringLiteral("PK_NAME"), 13);
                   // In values, 4 to 6 are the catalog, schema and table of the foreign key and 9
                   // is FK_NAME, so inserting a column earlier would shift the sort keys. A
                   // missing ordinal sorts as 0 but stays null in the rowset.
                   sorted.push_back({values[4].toString(), values[5].toString(), values[6].toString(),
                                     values[9].toString(), ordinal.toInt(), values});
                 }
               });
  // Relations are told apart by their ordinals starting again at 1, so the rows of one
  // key must stand together, in order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const TRow& a, const TRow& b) {
    // The key name comes before the ordinal: FK_A 1, FK_B 1, FK_A 2 in one table becomes FK_A 1,
    // FK_A 2, FK_B 1.
    return std::tie(a.Catalog, a.Schema, a.Table, a.Name, a.Ordinal) <
           std::tie(b.Catalog, b.Schema, b.Table, b.Name, b.Ordinal);
  });
  for (const TRow& row : sorted)
    result.AppendRow(row.Values);
  return result;
}

TMemoryTable Procedures(TODBCCatalogueFunctions& catalogue, const QVariantList& restrictions)
{
  TMemoryTable result;
  for (const char* name : {"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME"})
    result.AddColumn(QString::fromLatin1(name), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("PROCEDURE_TYPE"), TFieldType::ftSmallint);
  result.AddColumn(QStringLiteral("DESCRIPTION"), TFieldType::ftWideString);
  const QVariant procedure = Restriction(restrictions, 2);
  const TMemoryTable source =
      catalogue.Procedures(Restriction(restrictions, 0), Restriction(restrictions, 1), procedure);
  const TOdbcRows rows(source);
  for (int i = 0; i < rows.Count(); ++i) {
    const QString name = rows.Text(i, QStringLiteral("PROCEDURE_NAME"), 3);
    if (name.isEmpty() || !NameMatches(procedure, name))
      continue;
    // ODBC counts unknown, procedure, function from 0; OLE DB from 1.
    const QVariant type = rows.Value(i, QStringLiteral("PROCEDURE_TYPE"), 8);
    // Adding 1 turns ODBC's procedure, 1, into 2 and its function, 2, into 3. A missing type
    // becomes 1, the same as unknown.
    result.AppendRow({rows.Value(i, QStringLiteral("PROCEDURE_CAT"), 1),
                      rows.Value(i, QStringLiteral("PROCEDURE_SCHEM"), 2), name,
                      type.isNull() ? QVariant(1) : QVariant(type.toInt() + 1),
                      rows.Value(i, QStringLiteral("REMARKS"), 7)});
  }
  return result;
}

TMemoryTable ProcedureParameters(TODBCCatalogueFunctions& catalogue, const QVariantList& restrictions)
{
  TMemoryTable result;
  for (const char* name : {"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME", "PARAMETER_NAME"})
    result.AddColumn(QString::fromLatin1(name), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("ORDINAL_POSITION"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("PARAMETER_TYPE"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("IS_NULLABLE"), TFieldType::ftBoolean);
  result.AddColumn(QStringLiteral("DATA_TYPE"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("TYPE_NAME"), TFieldType::ftWideString);
  result.AddColumn(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("NUMERIC_PRECISION"), TFieldType::ftInteger);
  result.AddColumn(QStringLiteral("NUMERIC_SCALE"), TFieldType::ftInteger);
  const QVariant procedure = Restriction(restrictions, 2);
  const TMemoryTable source =
      catalogue.ProcedureColumns(Restriction(restrictions, 0), Restriction(restrictions, 1), procedure);
  const TOdbcRows rows(source);
  for (int i = 0; i < rows.Count(); ++i) {
    const QString name = rows.Text(i, QStringLiteral("PROCEDURE_NAME"), 3);
    if (!NameMatches(procedure, name))
      continue;
    // ODBC's input, input-output, result column, output, return value; result columns
    // are no parameters.
    int type = 0;
    // The codes are mapped one by one because ODBC has the result column between input-output and
    // output: SQL_PARAM_OUTPUT is 4 there and 3 here, SQL_RETURN_VALUE is 5 there and 4 here.
    switch (rows.Value(i, QStringLiteral("COLUMN_TYPE"), 5).toInt()) {
    case SQL_PARAM_INPUT:
      type = 1;
      break;
    case SQL_PARAM_INPUT_OUTPUT:
      type = 2;
      break;
    case SQL_PARAM_OUTPUT:
      type = 3;
      break;
    case SQL_RETURN_VALUE:
      type = 4;
      break;
    case SQL_RESULT_COL:
      // Continues the loop over the rows, not the switch, so no row is appended.
      continue;
    // An unknown or missing code leaves type at 0, and the parameter is still listed.
    default:
      break;
    }
    // From here on the positions are one higher than in Columns, because COLUMN_TYPE takes place 5
    // in this result.
    const int sqlType = rows.Value(i, QStringLiteral("DATA_TYPE"), 6).toInt();
    const QVariant size = IntegerOrNull(rows.Value(i, QStringLiteral("COLUMN_SIZE"), 8));
    // Rows keep the driver's order, and a missing ordinal stays null; unlike in Columns, no row
    // number takes its place.
    result.AppendRow({rows.Value(i, QStringLiteral("PROCEDURE_CAT"), 1),
                      rows.Value(i, QStringLiteral("PROCEDURE_SCHEM"), 2), name,
                      rows.Value(i, QStringLiteral("COLUMN_NAME"), 4),
                      IntegerOrNull(rows.Value(i, QStringLiteral("ORDINAL_POSITION"), 18)), type,
                      Nullable(rows, i, 12, 19), sqlType, rows.Value(i, QStringLiteral("TYPE_NAME"), 7),
                      IsCharacterType(sqlType) ? size : VarNull(), IsNumericType(sqlType) ? size : VarNull(),
                      IsNumericType(sqlType)
                          ? IntegerOrNull(rows.Value(i, QStringLiteral("DECIMAL_DIGITS"), 10))
                          : VarNull()});
  }
  return result;
}

} // namespace

TMemoryTable OpenSchemaRowset(TODBCCatalogueFunctions& catalogue, TSchemaEnum schema,
                              const QVariantList& restrictions)
{
  // There is no default branch, which lets compilers warn when a new TSchemaEnum value is not
  // handled here.
  switch (schema) {
  case TSchemaEnum::siCatalogs:
    return Catalogs(catalogue);
  case TSchemaEnum::siSchemata:
    return Schemata(catalogue, restrictions);
  case TSchemaEnum::siTables:
    return Tables(catalogue, restrictions);
  case TSchemaEnum::siColumns:
    return Columns(catalogue, restrictions);
  case TSchemaEnum::siPrimaryKeys:
    return PrimaryKeys(catalogue, restrictions);
  case TSchemaEnum::siForeignKeys:
    return ForeignKeys(catalogue, restrictions);
  case TSchemaEnum::siProcedures:
    return Procedures(catalogue, restrictions);
  case TSchemaEnum::siProcedureParameters:
    return ProcedureParameters(catalogue, restrictions);
  }
  // A value outside the listed ones gives a table without columns.
  return TMemoryTable();
}

// Entries keep their written order, and a repeated key appears again, so choosing between
// duplicates is up to the caller. "Driver={A;B};;UID=me" gives (Driver, A;B) and (UID, me).
QList<QPair<QString, QString>> ParseConnectionString(const QString& text)
{
  QList<QPair<QString, QString>> entries;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    const qsizetype eq = text.indexOf(u'=', i);
    const qsizetype semicolon = text.indexOf(u';', i);
    // In "abc;Server=x" the semicolon at 3 comes before the "=" at 10, so "abc" is skipped and
    // reading goes on at 4. Without this test the key would be "abc;Server".
    if (eq < 0 || (semicolon >= 0 && semicolon < eq)) {
      // A part without "=" carries no setting.
      if (semicolon < 0)
        break;
      i = semicolon + 1;
      continue;
    }
    const QString key = text.mid(i, eq - i).trimmed();
    qsizetype j = eq + 1;
    QString value;
    if (j < n && text[j] == u'{') {
      // Braced: up to the closing brace; "}}" is one brace.
      ++j;
      // Semicolons are ordinary characters in here. If the closing brace is missing, the value
      // runs to the end of the text.
      while (j < n) {
        if (text[j] == u'}') {
          if (j + 1 < n && text[j + 1] == u'}') {
            // "{a}}b}" reads as a}b: the pair adds one brace and moves on by two, and the single
            // brace at the end closes the value.
            value += u'}';
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        value += text[j++];
      }
      // Text between the closing brace and the next semicolon is dropped.
      const qsizetype end = text.indexOf(u';', j);
      i = end < 0 ? n : end + 1;
    } else {
      const qsizetype end = text.indexOf(u';', j);
      // Only a semicolon ends a plain value, so "a=b=c" has the key a and the value b=c. Spaces
      // around it are trimmed; a value that needs them must be braced.
      value = text.mid(j, (end < 0 ? n : end) - j).trimmed();
      i = end < 0 ? n : end + 1;
    }
    if (!key.isEmpty())
      entries.append({key, value});
  }
  return entries;
}

// Writes what ParseConnectionString reads back as the same values. Keys are written as they are,
// without any quoting.
QString BuildConnectionString(const QList<QPair<QString, QString>>& entries)
{
  QStringList parts;
  for (const auto& [key, value] : entries) {
    // Braces are added just where a plain value would be read back differently: it would be cut at
    // a semicolon, trimmed, or taken as braced. The value p;w} becomes {p;w}}}, its own brace
    // doubled and one more to close.
    const bool brace =
        value.contains(u';') || value.contains(u'}') || value.startsWith(u'{') || value != value.trimmed();
    parts << key + u'=' +
                 (brace ? u'{' + QString(value).replace(QStringLiteral("}"), QStringLiteral("}}")) + u'}'
                        : value);
  }
  return parts.join(u';');
}

// The whole key is compared, so "pwd" matches but "OldPwd" does not. Surrounding spaces would
// prevent a match; ParseConnectionString has already trimmed them from its keys.
bool IsPasswordKey(const QString& key)
{
  return key.compare(u"PWD", Qt::CaseInsensitive) == 0 || key.compare(u"Password", Qt::CaseInsensitive) == 0;
}

} // namespace vx
