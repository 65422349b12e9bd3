/*
 * Writes the MySQL-only parts of a query around the shared nodes they are attached to. The SELECT
 * extender takes over the whole statement, calling the select's own clause builders in MySQL order
 * and slotting its INTO, LIMIT, PROCEDURE and lock parts between them. The GROUP BY and string
 * extenders instead let the node write itself and add text before or after it. Flags and modes are
 * copied and described by hand in Assign and DescribeMeaning.
 */
#include "dialects/mysql/TMYSQLSubDaderSelectExpressionExtender.h"

#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TastNodeCast.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

#include <iterator>

namespace vx {

VX_AST_CLASS_IMPL(TMYSQLSubDaderSelectExpressionExtender)
VX_AST_CLASS_IMPL(TMYSQLGroupByListExtender)
VX_AST_CLASS_IMPL(TMYSQLastTokenStringExtender)

namespace {

// Lets the clause writers work without a format, in which case nothing is indented.
int IndentInPart(const TSQLVavezarSelectFormat* format)
{
  return format ? format->IndentInPart() : 0;
}

void Break(TSQLVavezar* vavezar, const TSQLVavezarSelectFormat* format)
{
  // Without a format the clause is set off by a space rather than a new line.
  vavezar->NewLineOrSpace(format && format->MainPartsFromNewLine(), 1);
}

void SpaceKeyword(TSQLVavezar* vavezar, QStringView word)
{
  vavezar->Space(3);
  vavezar->WriteKeyword(word);
}

} // namespace

// ---- TMYSQLSubDaderSelectExpressionExtender ----

void TMYSQLSubDaderSelectExpressionExtender::Assign(const TPersistent* source)
{
  TastExtender::Assign(source);
  if (const auto* other = dynamic_cast<const TMYSQLSubDaderSelectExpressionExtender*>(source)) {
    FSelectOptions = other->FSelectOptions;
    FLockMode = other->FLockMode;
  }
}

void TMYSQLSubDaderSelectExpressionExtender::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // The raw bit mask is enough here: it depends on which options are set, not on the order in
  // which they were included.
  meaning.Value("options", static_cast<int>(FSelectOptions));
  meaning.Value("lock", static_cast<int>(FLockMode));
}

void TMYSQLSubDaderSelectExpressionExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                             TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  // The clause order below needs both a select node and a format to read the layout from; with
  // either missing, the base extender does the writing.
  if (!select || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->WriteKeyword(u"Select");
  vavezar->AddIndent(format->IndentInPart());
  select->BuildSelectMode(vavezar, format);
  // Bit i selects word i, so the enum and MYSQLOptionWords must keep the same order. A mask of 5
  // (bits 0 and 2) writes High_Priority and then SQL_Small_Result.
  for (int i = 0; i < int(std::size(MYSQLOptionWords)); ++i)
    if (FSelectOptions & (1u << i))
      SpaceKeyword(vavezar, MYSQLOptionWords[i]);
  if (format->NewLineAfterPartKeywords())
    vavezar->NewLine();
  select->BuildSelectListItems(vavezar, format);
  // Closes the indent opened after SELECT, so that the INTO clause and those after it start at the
  // outer level.
  vavezar->EndIndent();
  // INTO is written between the select list and FROM, wherever the query had it.
  BuildIntoFile(vavezar, format);
  select->BuildFromClause(vavezar, format);
  select->BuildWhereClause(vavezar, format);
  select->BuildGroupByClause(vavezar, format);
  select->BuildHavingClause(vavezar, format);
  select->BuildOrderByClause(vavezar, format);
  // MySQL's grammar wants these three after ORDER BY and in this order: LIMIT, then PROCEDURE,
  // then the locking clause.
  BuildLimit(vavezar, format);
  BuildProc(vavezar, format);
  BuildLock(vavezar, format);
}

void TMYSQLSubDaderSelectExpressionExtender::BuildIntoFile(TSQLVavezar* vavezar,
                                                           TSQLVavezarSelectFormat* format)
{
  if (!FIntoFile)
    return;
  Break(vavezar, format);
  FIntoFile->BuildSQL(vavezar, format);
}

// TSQLLimit begins with its own break.
void TMYSQLSubDaderSelectExpressionExtender::BuildLimit(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FLimit.get(), vavezar, format);
}

void TMYSQLSubDaderSelectExpressionExtender::BuildProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!FProcedure)
    return;
  Break(vavezar, format);
  vavezar->WriteKeyword(u"Procedure");
  vavezar->Space(3);
  // Indents only the call, so the keyword itself lines up with the other clauses.
  vavezar->AddIndent(IndentInPart(format));
  FProcedure->BuildSQL(vavezar, format);
  vavezar->EndIndent();
}

void TMYSQLSubDaderSelectExpressionExtender::BuildLock(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (FLockMode == TMYSQLSubDaderLockMode::mylmNone)
    return;
  Break(vavezar, format);
  vavezar->AddIndent(IndentInPart(format));
  // With mylmNone already handled, the else branch stands for mylmLockInShare; a further lock mode
  // would need a branch of its own.
  if (FLockMode == TMYSQLSubDaderLockMode::mylmForUpdate) {
    vavezar->WriteKeyword(u"For");
    SpaceKeyword(vavezar, u"Update");
  } else {
    vavezar->WriteKeyword(u"Lock");
    for (QStringView word : {u"In", u"Share", u"Mode"})
      SpaceKeyword(vavezar, word);
  }
  vavezar->EndIndent();
}

// ---- TMYSQLGroupByListExtender ----

void TMYSQLGroupByListExtender::Assign(const TPersistent* source)
{
  TastExtender::Assign(source);
  if (const auto* other = dynamic_cast<const TMYSQLGroupByListExtender*>(source))
    FWithRollup = other->FWithRollup;
}

void TMYSQLGroupByListExtender::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("rollup", FWithRollup);
}

void TMYSQLGroupByListExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                TSQLVavezarSelectFormat* format)
{
  // The list is written first because WITH ROLLUP follows the last grouping item.
  node->BuildSQLDirect(vavezar, format);
  if (FWithRollup) {
    SpaceKeyword(vavezar, u"With");
    SpaceKeyword(vavezar, u"Rollup");
  }
}

// ---- TMYSQLastTokenStringExtender ----

void TMYSQLastTokenStringExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                   TSQLVavezarSelectFormat* format)
{
  // The introducer goes before the literal and the collation after it, as in _utf8'abc' Collate
  // utf8_bin.
  if (FIntroducer) {
    FIntroducer->BuildSQL(vavezar, format);
    // Glued to N'..', the introducer would become part of the string's prefix.
    auto* token = dynamic_cast<TastToken*>(node);
    // A token that starts with a quote can follow the introducer directly; one that starts with a
    // letter, such as N'abc', gets a space.
    if (token && !token->Token().startsWith(u'\'') && !token->Token().startsWith(u'"'))
      vavezar->Space(3);
  }
  node->BuildSQLDirect(vavezar, format);
  if (FCollation) {
    SpaceKeyword(vavezar, u"Collate");
    vavezar->Space(3);
    FCollation->BuildSQL(vavezar, format);
  }
}

} // namespace vx
