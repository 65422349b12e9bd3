/*
 * Configures the catalogue-based provider for SQL-92: scanner and parser, string token kind,
 * function names, union operators, dialogs and the choice of server catalogue. Most answers extend
 * the root provider's, by calling it first and adding to its list, or by falling back to it when
 * there is no answer here. The UseInformationSchema setting alone decides whether ServerCatalogue
 * offers the INFORMATION_SCHEMA views.
 */
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxSizedTypes.h"
#include "core/utils/VxHelpers.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/sql92/SQL92Parser.h"
#include "dialects/sql92/SQL92Scanner.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxSQL92SyntaxProvider::TvxSQL92SyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  // The scanner's name set includes the tilde, so a prefix tilde written against a preceding word
  // would be read as part of it.
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
}

void TvxSQL92SyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  // The cast also succeeds for providers derived from this one, such as SQL:2003. For a source of
  // another kind, or a null one, it gives null and both settings keep their present values.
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
  // Added after the base's operators, so those keep their places at the front of the list.
  strings << QStringLiteral("Except") << QStringLiteral("Intersect");
}

QString TvxSQL92SyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsForm"));
  // The form named above is handed to the standard lookup; only an empty result passes the
  // question on to the base provider.
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

TvxSyntaxSupportConectedServer
TvxSQL92SyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                 QObject* component)
{
  // Many servers have the information schema: its probe names no dialect.
  return TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

const TvxServerCatalogue* TvxSQL92SyntaxProvider::ServerCatalogue() const
{
  // The setting starts as false, so a new provider returns null here until it is switched on. The
  // catalogue is obtained by reference and only its address is returned, so the caller does not
  // own it.
  return FUseInformationSchema ? &SQL92Catalogue() : nullptr;
}

bool TvxSQL92SyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return !IsSizedTypeName(typeName);
}

constinit const TvxDialectDescriptor TvxSQL92SyntaxProvider::Dialect{&staticMetaObject, "sql92", "92"};

} // namespace vx
