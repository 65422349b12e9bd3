/*
 * Supplies what sets Mimer SQL apart for the shared provider machinery: its scanner and parser,
 * server catalogue, literal kinds, dialog keys and rendering rules. The token ids it reports are
 * mimersql kinds, so they fit tokens from the scanner that NewScanner creates and not those of
 * another dialect. The remaining overrides answer from fixed tables or fall back on the base
 * provider.
 */
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/providers/TvxRenderRewrites.h"
#include "dialects/mimersql/MimerSQLParser.h"
#include "dialects/mimersql/MimerSQLScanner.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <QStringList>

namespace vx {

TvxMimerSQLSyntaxProvider::TvxMimerSQLSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  // Their scanners read "~" and a word after it as one name.
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
}

const TvxServerCatalogue* TvxMimerSQLSyntaxProvider::ServerCatalogue() const
{
  // The catalogue is returned by address from a reference, so the caller borrows it and must not
  // delete it.
  return &MimerSQLCatalogue();
}

std::unique_ptr<TvxBaseScanner> TvxMimerSQLSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<MimerSQLScanner>();
}

std::unique_ptr<TvxBaseParser> TvxMimerSQLSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                    TvxBaseSQLContext* context) const
{
  return std::make_unique<MimerSQLParser>(scanner, context);
}

std::vector<int> TvxMimerSQLSyntaxProvider::GetStringTokenIds() const
{
  return {mimersql::_CharacterStringLiteral, mimersql::_NationalStringLiteral,
          mimersql::_UnicodeStringLiteral, mimersql::_BinaryStringLiteral};
}

void TvxMimerSQLSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // Both calls write to the same list: the base provider's names go in first, then the SQL:2003
  // ones are appended.
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  AppendSQL2003BuiltinFunctionNames(list);
}

QString TvxMimerSQLSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // An empty key means that no standard dialog fits the object, and the base provider then has the
  // last word.
  const QString key = StandardPropsFormKey(modelObject, QString());
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

std::unique_ptr<TSQLQualifiedName> TvxMimerSQLSyntaxProvider::GetDefaultDatabaseName(TvxBaseSQLContext*,
                                                                                     TCustomConnection*)
{
  return nullptr;
}

const TvxRenderRewrites& TvxMimerSQLSyntaxProvider::RenderRewrites() const
{
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid for callers that hold on to it.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    // The pair holds the dropped word first and the word it must follow second: UNION DISTINCT
    // SELECT is written as UNION SELECT, while the DISTINCT in SELECT DISTINCT stays.
    r.DroppedAfter = {{QStringLiteral("DISTINCT"), QStringLiteral("UNION")}};
    return r;
  }();
  return rewrites;
}

bool TvxMimerSQLSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // Names are compared whole, ignoring case: "VARCHAR" is found and gives false, "integer" is not
  // and gives true. "varchar(20)" would not be found either, so pass the bare type name, with
  // single spaces between its words.
  static const QStringList sized = {QStringLiteral("char"),
                                    QStringLiteral("character"),
                                    QStringLiteral("character large object"),
                                    QStringLiteral("char large object"),
                                    QStringLiteral("clob"),
                                    QStringLiteral("varchar"),
                                    QStringLiteral("char varying"),
                                    QStringLiteral("character varying"),
                                    QStringLiteral("nchar"),
                                    QStringLiteral("national char"),
                                    QStringLiteral("national character"),
                                    QStringLiteral("national character large object"),
                                    QStringLiteral("national char large object"),
                                    QStringLiteral("nchar large object"),
                                    QStringLiteral("nclob"),
                                    QStringLiteral("nvarchar"),
                                    QStringLiteral("nchar varying"),
                                    QStringLiteral("national char varying"),
                                    QStringLiteral("national character varying"),
                                    QStringLiteral("binary"),
                                    QStringLiteral("binary varying"),
                                    QStringLiteral("varbinary"),
                                    QStringLiteral("binary large object"),
                                    QStringLiteral("blob")};
  return !sized.contains(typeName, Qt::CaseInsensitive);
}

// constinit makes the compiler reject any initialiser that would run at start-up, so other static
// objects can read the descriptor whatever the order of initialisation.
constinit const TvxDialectDescriptor TvxMimerSQLSyntaxProvider::Dialect{&staticMetaObject, "mimersql", "Mi"};

} // namespace vx
