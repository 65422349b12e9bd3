/*
 * Writes the DB2 parts of a syntax tree back as SQL text. The clause nodes write their own words,
 * and three extenders place them around the node they belong to: after a statement's standard
 * clauses, around or after a table, and before a derived table. Absent parts are null children and
 * are skipped together with their spacing. The order of the calls in each method is the order of
 * the words in the SQL.
 */
#include "dialects/db2/TDB2SQLClauses.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TDB2SQLForUpdateClause)
VX_AST_CLASS_IMPL(TDB2SQLForReadOnlyClause)
VX_AST_CLASS_IMPL(TDB2SQLForFetchOnlyClause)
VX_AST_CLASS_IMPL(TDB2SQLOptimizeForClause)
VX_AST_CLASS_IMPL(TDB2SQLIsolationClause)
VX_AST_CLASS_IMPL(TDB2SQLSelectStatementExtender)
VX_AST_CLASS_IMPL(TDB2SQLFromObjectExtender)
VX_AST_CLASS_IMPL(TDB2SQLFromDaderExtender)

namespace {

// Keywords, each after a space but the first.
void Words(TSQLVavezar* vavezar, std::initializer_list<const char16_t*> words)
{
  bool first = true;
  for (const char16_t* word : words) {
    if (!first)
      vavezar->Space(3);
    vavezar->WriteKeyword(QStringView(word));
    first = false;
  }
}

// Writes an optional trailing clause. The separator comes only after the null test, so a missing
// clause leaves no stray space or empty line. It is a line break when the format starts main parts
// on new lines; a null format counts as no.
void MainPart(TastNode* clause, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!clause)
    return;
  vavezar->NewLineOrSpace(format && format->MainPartsFromNewLine(), 1);
  clause->BuildSQL(vavezar, format);
}

} // namespace

void TDB2SQLForUpdateClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  Words(vavezar, {u"For", u"Update"});
  // An empty column list means the bare form, FOR UPDATE without OF. With columns a and b the text
  // goes on as OF a, b.
  if (GetCount() == 0)
    return;
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Of");
  for (int i = 0; i < GetCount(); ++i) {
    if (i > 0)
      vavezar->WriteSymbol(u",");
    vavezar->Space(3);
    GetItems(i)->BuildSQL(vavezar, format);
  }
}

void TDB2SQLForReadOnlyClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  Words(vavezar, {u"For", u"Read", u"Only"});
}

void TDB2SQLForFetchOnlyClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  Words(vavezar, {u"For", u"Fetch", u"Only"});
}

void TDB2SQLOptimizeForClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  Words(vavezar, {u"Optimize", u"For"});
  vavezar->Space(3);
  if (!FRowCount) {
    vavezar->WriteKeyword(u"Rows");
    return;
  }
  FRowCount->BuildSQL(vavezar, format);
  vavezar->Space(3);
  // The count is compared as written text, not as a number: 1 gives OPTIMIZE FOR 1 ROW, while 10
  // and also 01 give ROWS.
  vavezar->WriteKeyword(FRowCount->Token() == QLatin1String("1") ? u"Row" : u"Rows");
}

void TDB2SQLIsolationClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"With");
  vavezar->Space(3);
  BuildOptional(FLevel.get(), vavezar, format);
  // The lock part is optional and follows the level: level RS alone gives WITH RS, and with lock
  // type SHARE it gives WITH RS USE AND KEEP SHARE LOCKS.
  if (!FLockType)
    return;
  vavezar->Space(3);
  Words(vavezar, {u"Use", u"And", u"Keep"});
  vavezar->Space(3);
  FLockType->BuildSQL(vavezar, format);
  vavezar->Space(3);
  vavezar->WriteKeyword(u"Locks");
}

void TDB2SQLSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                     TSQLVavezarSelectFormat* format)
{
  auto* statement = NodeAs<TSQLSelectStatement>(node);
  // The layout below takes its indent from the format, so without a format, or for a node of
  // another class, the base extender does the writing.
  if (!statement || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->AddIndent(format->IndentGlobal());
  // The second function ends the indent even when a clause throws while being written, so the
  // indent level stays balanced for whatever is written next.
  TryFinally(
      [&] {
        statement->BuildWithClause(vavezar, format);
        statement->BuildSelects(vavezar, format);
        statement->BuildOrderByClause(vavezar, format);
        statement->BuildResultOffsetClause(vavezar, format);
        statement->BuildFetchFirstClause(vavezar, format);
        BuildForClause(vavezar, format);
        BuildOptimizeForClause(vavezar, format);
        BuildIsolationClause(vavezar, format);
      },
      [&] { vavezar->EndIndent(); });
}

void TDB2SQLSelectStatementExtender::BuildForClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  MainPart(FForClause.get(), vavezar, format);
}

void TDB2SQLSelectStatementExtender::BuildOptimizeForClause(TSQLVavezar* vavezar,
                                                            TSQLVavezarSelectFormat* format)
{
  MainPart(FOptimizeFor.get(), vavezar, format);
}

void TDB2SQLSelectStatementExtender::BuildIsolationClause(TSQLVavezar* vavezar,
                                                          TSQLVavezarSelectFormat* format)
{
  MainPart(FIsolation.get(), vavezar, format);
}

void TDB2SQLFromObjectExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                TSQLVavezarSelectFormat* format)
{
  auto* source = NodeAs<TSQLFromSource>(node);
  // With a scope the source is written in pieces, because the brackets enclose the table but not
  // its alias: ONLY (t) a. Without one the node writes itself whole.
  if (FScope && source) {
    FScope->BuildSQL(vavezar, format);
    vavezar->Space(3);
    vavezar->WriteSymbol(u"(");
    source->BuildExpression(vavezar, format);
    vavezar->WriteSymbol(u")");
    source->BuildAlias(vavezar, format);
  } else {
    node->BuildSQLDirect(vavezar, format);
  }
  // The sample comes last on both paths, so it follows the alias, as in t a TABLESAMPLE SYSTEM
  // (5).
  if (!FTableSample)
    return;
  vavezar->Space(3);
  FTableSample->BuildSQL(vavezar, format);
}

void TDB2SQLFromDaderExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                               TSQLVavezarSelectFormat* format)
{
  // Both parts precede the derived table, the keyword before the handler, and each brings its own
  // trailing space, so a table with neither starts without a gap.
  if (FPrefix) {
    FPrefix->BuildSQL(vavezar, format);
    vavezar->Space(3);
  }
  if (FContinueHandler) {
    FContinueHandler->BuildSQL(vavezar, format);
    vavezar->Space(3);
  }
  node->BuildSQLDirect(vavezar, format);
}

} // namespace vx
