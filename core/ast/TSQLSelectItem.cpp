/*
 * Writes select-list items, their aliases and datasource aliases as SQL text through a
 * TSQLVavezar. An expression item decides where its alias goes: an equals alias comes before the
 * expression, another kind after it. Expression and datasource aliases pass the dialect's demand,
 * the builder's mode and their own stored flag through one shared rule to settle whether AS is
 * printed. An unaliased column whose virtual field is expanded gets a temporary alias, which is
 * built, written and dropped within the same call.
 */
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TastNodeCast.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLFromSource.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLSelectItem)
VX_AST_CLASS_IMPL(TSQLSelectItems)
VX_AST_CLASS_IMPL(TSQLSelectItemAllColumns)
VX_AST_CLASS_IMPL(TSQLSelectItemAllTableColumns)
VX_AST_CLASS_IMPL(TSQLAliasExpression)
VX_AST_CLASS_IMPL(TSQLAliasEqualsExpression)
VX_AST_CLASS_IMPL(TSQLAliasExpressionAlias)
VX_AST_CLASS_IMPL(TSQLSelectItemExpression)
VX_AST_CLASS_IMPL(TSQLAliasObjectAlias)
VX_AST_CLASS_IMPL(TastAliasExpressionsList)

namespace {

// AS is written when the dialect requires it, the builder always prints it, or
// the builder does not care and the parsed text had it.
bool WriteAsKeyword(bool mandatory, TvxSkipKeywordMode mode, bool asKeyword)
{
  return mandatory || mode == TvxSkipKeywordMode::skPrintAlways ||
         (mode == TvxSkipKeywordMode::skDontCare && asKeyword);
}

void WriteAs(TSQLVavezar* vavezar)
{
  vavezar->WriteKeyword(u"As");
  vavezar->Space(3);
}

} // namespace

void TSQLSelectItemAllColumns::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteSymbol(u"*");
}

void TSQLSelectItemAllTableColumns::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Without an object nothing is written, not even the star.
  if (!FObject)
    return;
  // A bound table is called as its FROM source calls itself.
  if (TSQLFromSource* source = FObject->Datasource()) {
    // The suffix follows the star, so the source can put text on both sides of it.
    source->BuildColumnPrefix(vavezar, format);
    vavezar->WriteSymbol(u".*");
    source->BuildColumnSuffix(vavezar, format);
    return;
  }
  FObject->BuildSQL(vavezar, format);
  vavezar->WriteSymbol(u".*");
}

void TSQLAliasExpression::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FAliasToken.get(), vavezar, format);
}

void TSQLAliasExpressionAlias::Assign(const TPersistent* source)
{
  TSQLAliasExpression::Assign(source);
  // The flag is copied only if the source is also of this class; otherwise the current value
  // stays.
  if (auto* other = AssignSourceAs<TSQLAliasExpressionAlias>(this, source))
    FAsKeyword = other->FAsKeyword;
}

bool TSQLAliasExpressionAlias::WritesAsKeyword(const TSQLVavezar& vavezar) const
{
  // Without a provider the dialect counts as not demanding AS, so the builder's mode and then the
  // stored flag decide.
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  return WriteAsKeyword(provider && provider->IsAsKeywordInExpressionAliasMandatory(),
                        vavezar.AsKeywordInExpressionAlias(), FAsKeyword);
}

void TSQLAliasExpressionAlias::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (WritesAsKeyword(*vavezar))
    WriteAs(vavezar);
  TSQLAliasExpression::BuildSQLDirect(vavezar, format);
}

void TSQLSelectItemExpression::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The alias kind must be known before anything is written. With alias a and expression b + 1, an
  // equals alias gives a = b + 1, another kind gives b + 1 followed by the alias.
  const bool equalsAlias = NodeAs<TSQLAliasEqualsExpression>(FAlias.get()) != nullptr;
  if (equalsAlias) {
    FAlias->BuildSQL(vavezar, format);
    vavezar->Space(3);
    vavezar->WriteSymbol(u"=");
    vavezar->Space(3);
  }
  BuildOptional(FExpression.get(), vavezar, format);
  if (FAlias && !equalsAlias) {
    vavezar->Space(3);
    FAlias->BuildSQL(vavezar, format);
    return;
  }
  if (FAlias || !FExpression || !vavezar->ExpandVirtualFields())
    return;
  // A column written as its virtual field's expression keeps the field's name as alias.
  TSQLExpressionItem* expression = FExpression.get();
  // Brackets are peeled off so that ((c)) is treated like c.
  while (auto* brackets = NodeAs<TSQLExpressionBrackets>(expression))
    expression = brackets->Operand();
  auto* column = NodeAs<TSQLExpressionColumn>(expression);
  const TvxMetadataField* field = column && column->Column() ? column->Column()->MetadataField() : nullptr;
  // The field must be a calculated one, on a column bound to a datasource, and must have a name to
  // take the alias from; otherwise the item stays without an alias.
  if (!field || !field->IsVirtualCalculatedField() || !column->Column()->Datasource() || !field->Name())
    return;
  std::unique_ptr<TastToken> token;
  // An identifier token is cloned, so the field keeps its own; failing that, a new identifier is
  // made from the unquoted name.
  const TastToken* first = field->Name()->GetCount() > 0 ? field->Name()->GetItems(0) : nullptr;
  if (NodeAs<TastTokenIdentifier>(first))
    token = CloneNode(first, Context());
  else
    token = NewNode<TastTokenIdentifier>(Context(), field->NameStrNotQuoted(), false);
  auto alias = NewNode<TSQLAliasExpressionAlias>(Context(), std::move(token));
  // No parsed text supplied AS here, so the flag is set by hand; in skDontCare mode AS would
  // otherwise be left out.
  alias->SetAsKeyword(true);
  vavezar->Space(3);
  alias->BuildSQL(vavezar, format);
}

void TSQLAliasObjectAlias::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLAliasObjectAlias>(this, source))
    FAsKeyword = other->FAsKeyword;
}

bool TSQLAliasObjectAlias::WritesAsKeyword(const TSQLVavezar& vavezar) const
{
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  return WriteAsKeyword(provider && provider->IsAsKeywordInObjectAliasMandatory(),
                        vavezar.AsKeywordInObjectAlias(), FAsKeyword);
}

void TSQLAliasObjectAlias::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (WritesAsKeyword(*vavezar))
    WriteAs(vavezar);
  BuildAliasName(vavezar, format);
}

void TSQLAliasObjectAlias::BuildAliasName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FIdentifier.get(), vavezar, format);
}

} // namespace vx
