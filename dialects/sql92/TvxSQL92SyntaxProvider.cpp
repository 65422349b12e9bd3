#include "dialects/sql92/TvxSQL92SyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/builder/TvxSpacedTildeExtender.h"
#include "core/providers/VxSizedTypes.h"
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

bool TvxSQL92SyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return !IsSizedTypeName(typeName);
}

} // namespace vx
