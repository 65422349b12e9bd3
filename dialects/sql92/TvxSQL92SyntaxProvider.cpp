#include "dialects/sql92/TvxSQL92SyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxSizedTypes.h"
#include "core/utils/VxHelpers.h"
#include "dialects/sql92/SQL92Parser.h"
#include "dialects/sql92/SQL92Scanner.h"

namespace vx {

TvxSQL92SyntaxProvider::TvxSQL92SyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
}

void TvxSQL92SyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxSQL92SyntaxProvider*>(source)) {
    SetIdentCaseSens(other->GetIdentCaseSens());
    SetUseInformationSchema(other->UseInformationSchema());
  }
}

std::unique_ptr<TvxBaseScanner> TvxSQL92SyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<SQL92Scanner>();
}

std::unique_ptr<TvxBaseParser> TvxSQL92SyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                 TvxBaseSQLContext* context) const
{
  return std::make_unique<SQL92Parser>(scanner, context);
}

std::vector<int> TvxSQL92SyntaxProvider::GetStringTokenIds() const
{
  return {sql92::_ASCIIStringLiteral};
}

void TvxSQL92SyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  // The grammar's function list (sql92.grm) is the one source of these names.
  for (const sql92::Function& f : sql92::Functions)
    if (f.Reported)
      list.AddBuiltin(QString::fromUtf16(f.Spelling));
}

void TvxSQL92SyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  TvxBaseSyntaxProvider::GetUnionOperatorsList(strings);
  strings << QStringLiteral("Except") << QStringLiteral("Intersect");
}

QString TvxSQL92SyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // The model lies above the dialects, so its objects are told apart by class name.
  static const std::pair<const char*, const char*> forms[] = {{"TvxLink", "TvxLinkPropsForm"},
                                                              {"TvxDatasource", "TvxDatasourcePropsForm"},
                                                              {"TvxUnionSubDader", "TvxDaderPropsForm"}};
  if (!modelObject)
    return {};
  const QString name = modelObject->ClassName();
  for (const auto& [cls, form] : forms)
    if (name == QLatin1String(cls))
      return QLatin1String(form);
  return TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject);
}

QString TvxSQL92SyntaxProvider::InformationSchemaFieldsSQL(const QString& quotedDatabase,
                                                           const QString& database, const QString& schema,
                                                           const QString& name)
{
  const QString p = quotedDatabase.isEmpty() ? QString() : quotedDatabase + QLatin1Char('.');
  // Names go in as string literals: a quote in a name must not end the literal.
  QString sql =
      QStringLiteral("select c.TABLE_CATALOG, c.TABLE_SCHEMA, c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, "
                     "c.CHARACTER_MAXIMUM_LENGTH, c.NUMERIC_PRECISION, c.IS_NULLABLE, c.COLUMN_DEFAULT, "
                     "ccu.COLUMN_NAME as PRIMARY_KEY from ") +
      p + QStringLiteral("INFORMATION_SCHEMA.COLUMNS c left join (") + p +
      QStringLiteral("INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc inner join  ") + p +
      QStringLiteral(
          "INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE ccu on "
          "\tccu.CONSTRAINT_NAME=tc.CONSTRAINT_NAME and ccu.CONSTRAINT_SCHEMA=tc.CONSTRAINT_SCHEMA and "
          "\tccu.CONSTRAINT_CATALOG=tc.CONSTRAINT_CATALOG and tc.CONSTRAINT_TYPE='PRIMARY KEY') on "
          "c.TABLE_NAME=tc.TABLE_NAME and c.TABLE_SCHEMA=tc.TABLE_SCHEMA and "
          "c.TABLE_CATALOG=tc.TABLE_CATALOG and c.COLUMN_NAME=ccu.COLUMN_NAME where ");
  if (!quotedDatabase.isEmpty())
    sql += QStringLiteral("c.TABLE_CATALOG=") + SQLQuoteString(database) + QStringLiteral(" and ");
  sql += QStringLiteral("c.TABLE_SCHEMA=") + SQLQuoteString(schema) + QStringLiteral(" and c.TABLE_NAME=") +
         SQLQuoteString(name) + QStringLiteral(" order by c.ORDINAL_POSITION");
  return sql;
}

bool TvxSQL92SyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return !IsSizedTypeName(typeName);
}

} // namespace vx
