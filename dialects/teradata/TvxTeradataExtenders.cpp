/*
 * Writes back the Teradata parts that the extenders hold beside the ordinary tree nodes. The
 * literal and identifier extenders write their node together with its additions and share
 * WriteEscape for the closing UESCAPE; the SELECT extender adds QUALIFY after HAVING. A part that
 * is not set writes nothing.
 */
#include "dialects/teradata/TvxTeradataExtenders.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TvxTeradataStringLiteralExtender)
VX_AST_CLASS_IMPL(TvxTeradataIdentifierExtender)
VX_AST_CLASS_IMPL(TvxTeradataSubDaderSelectExpressionExtender)

namespace {

void WriteEscape(TastTokenString* escape, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!escape)
    return;
  vavezar->Space(3);
  vavezar->WriteKeyword(u"UEscape");
  vavezar->Space(3);
  escape->BuildSQL(vavezar, format);
}

} // namespace

void TvxTeradataStringLiteralExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                       TSQLVavezarSelectFormat* format)
{
  // The order is fixed: introducer, literal, suffix, escape. The suffix follows the closing quote
  // with no space, as in '4142'XC, while the introducer is set apart.
  if (FIntroducer) {
    FIntroducer->BuildSQL(vavezar, format);
    vavezar->Space(3);
  }
  node->BuildSQLDirect(vavezar, format);
  if (FSuffix)
    FSuffix->BuildSQL(vavezar, format);
  WriteEscape(FEscapeString.get(), vavezar, format);
}

void TvxTeradataIdentifierExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                    TSQLVavezarSelectFormat* format)
{
  // Every name of a Teradata tree carries this extender; only U&".." names have an escape.
  auto* identifier = FEscapeString ? NodeAs<TastTokenIdentifier>(node) : nullptr;
  if (!identifier) {
    node->BuildSQLDirect(vavezar, format);
    return;
  }
  // The escapes in the name mean something only inside U&"..", so it stays quoted.
  vavezar->WriteSymbol(u"U&");
  // The tree holds the name without U& and quotes, so both have to be put back here: abc with
  // escape '!' comes out as U&"abc" UESCAPE '!'.
  identifier->BuildIdentifier(vavezar, format, TvxIdentQuotation::icAll);
  WriteEscape(FEscapeString.get(), vavezar, format);
}

void TvxTeradataSubDaderSelectExpressionExtender::BuildAfterHaving(TSQLSubDaderSelectExpression&,
                                                                   TSQLVavezar* vavezar,
                                                                   TSQLVavezarSelectFormat* format)
{
  if (!FQualify)
    return;
  // The format may be null, so each use of it is guarded; without one there are no line breaks
  // asked for and no added indent.
  vavezar->NewLineOrSpace(format && format->MainPartsFromNewLine(), 1);
  vavezar->WriteKeyword(u"Qualify");
  // The indent is opened before the line break so that a condition on its own line is indented,
  // and the EndIndent below has to match it.
  vavezar->AddIndent(format ? format->IndentInPart() : 0);
  vavezar->NewLineOrSpace(format && format->NewLineAfterPartKeywords(), 1);
  // The condition is laid out by the HAVING settings, so changing those changes QUALIFY too.
  if (format)
    FQualify->BuildSQLCosmetic(vavezar, format, format->HavingFormat(), 0, false);
  else
    FQualify->BuildSQL(vavezar, format);
  vavezar->EndIndent();
}

} // namespace vx
