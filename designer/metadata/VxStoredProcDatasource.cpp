/*
 * Turns a procedure name into a datasource: it parses the name, obtains the call expression from
 * the engine's handler or the user, lets the dialect wrap it and adds the result to the union
 * sub-query.
 */
#include "designer/metadata/VxStoredProcDatasource.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

namespace vx {

TvxDatasource* AddStoredProcAt(TvxUnionSubDader& target, const QString& nameText, QPoint pos,
                               const QString& aliasText)
{
  TvxBaseSQLContext* context = target.SQLContext();
  std::unique_ptr<TSQLQualifiedName> name = context->ParseQualifiedNameQuoteIfNeed(nameText);
  if (!name)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  DaderEngine* engine = target.Component();
  TvxMetadataContainer* container = context->MetadataContainer();
  // The procedure may be unknown to the container or there may be no container; both askers below
  // then receive null along with the name.
  TvxMetadataProcedure* procedure = container ? container->FindProcedureByFullName(name.get()) : nullptr;

  QString expression;
  if (engine && engine->OnDaderProcedureParameters) {
    bool abort = false;
    engine->OnDaderProcedureParameters(engine, name.get(), procedure, expression, abort);
    if (abort)
      return nullptr;
  }
  // Reached without a handler too, or when the handler left the expression empty. With no engine
  // or no user interaction there is nobody to ask, which counts as a cancelled question.
  if (expression.isEmpty()) {
    IvxUserInteraction* interaction = engine ? engine->UserInteraction() : nullptr;
    std::optional<QString> answer =
        interaction ? interaction->AskProcedureParameters(*name, procedure) : std::nullopt;
    if (!answer)
      return nullptr;
    expression = *answer;
  }
  const QString text = context->RequireSyntaxProvider().CreateWrapperForStoredProc(expression);
  QString alias;
  // An alias that cannot be parsed is dropped, and the datasource is added with an empty one.
  if (!aliasText.isEmpty())
    if (std::unique_ptr<TastTokenIdentifier> id = context->ParseIdentifierQuoteIfNeed(aliasText))
      alias = id->SimpleSQL(context->SQLVavezarExpression());
  return target.AddFromExpressionAt(text, pos, alias);
}

} // namespace vx
