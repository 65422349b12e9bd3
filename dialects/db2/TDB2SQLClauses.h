#pragma once

// The nodes and extenders of the DB2 dialect: the trailing clauses of a statement
// (FOR UPDATE, FOR READ ONLY, FOR FETCH ONLY, OPTIMIZE FOR, the isolation clause),
// the statement extender that writes them after ORDER BY and FETCH FIRST, the
// TABLESAMPLE clause of a table and the LATERAL or TABLE prefix of a derived table.

#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastToken.h"

namespace vx {

// FOR UPDATE [OF column, ...]
class TDB2SQLForUpdateClause : public TastNodeWithList {
  VX_AST_CLASS(TDB2SQLForUpdateClause, TastNodeWithList)
public:
  explicit TDB2SQLForUpdateClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

class TDB2SQLForReadOnlyClause : public TastNode {
  VX_AST_CLASS(TDB2SQLForReadOnlyClause, TastNode)
public:
  explicit TDB2SQLForReadOnlyClause(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

class TDB2SQLForFetchOnlyClause : public TastNode {
  VX_AST_CLASS(TDB2SQLForFetchOnlyClause, TastNode)
public:
  explicit TDB2SQLForFetchOnlyClause(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// OPTIMIZE FOR n ROWS: "Row" only for the count written 1.
class TDB2SQLOptimizeForClause : public TastNode {
  VX_AST_CLASS(TDB2SQLOptimizeForClause, TastNode)
public:
  explicit TDB2SQLOptimizeForClause(TvxBaseSQLContext* context) : TastNode(context) {}
  TastTokenNumber* RowCount() const { return FRowCount.get(); }
  void SetRowCount(std::unique_ptr<TastTokenNumber> value) { FRowCount.Reset(std::move(value)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenNumber, FRowCount);
};

// WITH RR | RS | CS | UR [USE AND KEEP SHARE | UPDATE | EXCLUSIVE LOCKS]
class TDB2SQLIsolationClause : public TastNode {
  VX_AST_CLASS(TDB2SQLIsolationClause, TastNode)
public:
  explicit TDB2SQLIsolationClause(TvxBaseSQLContext* context) : TastNode(context) {}
  TastTokenKeyword* Level() const { return FLevel.get(); }
  void SetLevel(std::unique_ptr<TastTokenKeyword> value) { FLevel.Reset(std::move(value)); }
  TastTokenKeyword* LockType() const { return FLockType.get(); }
  void SetLockType(std::unique_ptr<TastTokenKeyword> value) { FLockType.Reset(std::move(value)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenKeyword, FLevel);
  VX_CHILD(TastTokenKeyword, FLockType);
};

// On the top statement: the FOR clause, OPTIMIZE FOR and the isolation clause,
// written after ORDER BY, OFFSET and FETCH FIRST.
class TDB2SQLSelectStatementExtender : public TastExtender {
  VX_AST_CLASS(TDB2SQLSelectStatementExtender, TastExtender)
public:
  explicit TDB2SQLSelectStatementExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastNode* ForClause() const { return FForClause.get(); }
  void SetForClause(std::unique_ptr<TastNode> value) { FForClause.Reset(std::move(value)); }
  TDB2SQLOptimizeForClause* OptimizeFor() const { return FOptimizeFor.get(); }
  void SetOptimizeFor(std::unique_ptr<TDB2SQLOptimizeForClause> value)
  {
    FOptimizeFor.Reset(std::move(value));
  }
  TDB2SQLIsolationClause* Isolation() const { return FIsolation.get(); }
  void SetIsolation(std::unique_ptr<TDB2SQLIsolationClause> value) { FIsolation.Reset(std::move(value)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildForClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildOptimizeForClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildIsolationClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TastNode, FForClause);
  VX_CHILD(TDB2SQLOptimizeForClause, FOptimizeFor);
  VX_CHILD(TDB2SQLIsolationClause, FIsolation);
};

// On a table: TABLESAMPLE BERNOULLI | SYSTEM (n) [REPEATABLE (n)] after its alias,
// and ONLY (t) or OUTER (t), which choose whether the rows of subtables count.
class TDB2SQLFromObjectExtender : public TastExtender {
  VX_AST_CLASS(TDB2SQLFromObjectExtender, TastExtender)
public:
  explicit TDB2SQLFromObjectExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastNodeWithList* TableSample() const { return FTableSample.get(); }
  void SetTableSample(std::unique_ptr<TastNodeWithList> value) { FTableSample.Reset(std::move(value)); }
  TastTokenKeyword* Scope() const { return FScope.get(); }
  void SetScope(std::unique_ptr<TastTokenKeyword> value) { FScope.Reset(std::move(value)); }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNodeWithList, FTableSample);
  VX_CHILD(TastTokenKeyword, FScope);
};

// On a derived table: LATERAL or TABLE, and a continue handler ending in WITHIN.
class TDB2SQLFromDaderExtender : public TastExtender {
  VX_AST_CLASS(TDB2SQLFromDaderExtender, TastExtender)
public:
  explicit TDB2SQLFromDaderExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastTokenKeyword* Prefix() const { return FPrefix.get(); }
  void SetPrefix(std::unique_ptr<TastTokenKeyword> value) { FPrefix.Reset(std::move(value)); }
  TastNodeWithList* ContinueHandler() const { return FContinueHandler.get(); }
  void SetContinueHandler(std::unique_ptr<TastNodeWithList> value)
  {
    FContinueHandler.Reset(std::move(value));
  }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenKeyword, FPrefix);
  VX_CHILD(TastNodeWithList, FContinueHandler);
};

} // namespace vx
