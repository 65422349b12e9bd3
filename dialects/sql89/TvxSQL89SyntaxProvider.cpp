/*
 * Configures the base provider for SQL-89: it creates the dialect's scanner and parser, names its
 * string token kind, and answers questions about dialogs and type sizes. The constructor registers
 * the extender that keeps a prefix tilde apart from its operand, which matters because this
 * dialect's scanner accepts a tilde inside names.
 */
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxSizedTypes.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/sql89/SQL89Parser.h"
#include "dialects/sql89/SQL89Scanner.h"

namespace vx {

TvxSQL89SyntaxProvider::TvxSQL89SyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
  // ~ glued to a name reads as part of the name: the operator is written apart.
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
}

std::vector<int> TvxSQL89SyntaxProvider::GetStringTokenIds() const
{
  return {sql89::_ASCIIStringLiteral};
}

std::unique_ptr<TvxBaseScanner> TvxSQL89SyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<SQL89Scanner>();
}

std::unique_ptr<TvxBaseParser> TvxSQL89SyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                 TvxBaseSQLContext* context) const
{
  return std::make_unique<SQL89Parser>(scanner, context);
}

QString TvxSQL89SyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // A union sub-query has no properties dialog here: only links and datasources.
  const QString key = StandardPropsFormKey(modelObject, QString());
  // An empty key means the standard lookup found no dialog, and the base provider then decides.
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

bool TvxSQL89SyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // The answer is inverted: a name the shared helper lists as sized is not of fixed size.
  return !IsSizedTypeName(typeName);
}

constinit const TvxDialectDescriptor TvxSQL89SyntaxProvider::Dialect{&staticMetaObject, "sql89", "89"};

} // namespace vx
