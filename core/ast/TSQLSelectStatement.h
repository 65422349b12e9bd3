#pragma once

// The upper levels of a SELECT statement: the statement holds an optional WITH
// clause, a chain of query terms joined by set operators, and the ORDER BY, OFFSET
// and FETCH FIRST of the whole chain; each term is one SELECT or a nested chain in
// brackets. Sub-queries, derived tables and common table expressions have the same
// shape.

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLWindowClause.h"

namespace vx {

class TvxMetadataFieldsList;

// One term of a union chain, with the set operator that joins it to the term
// before it (never written for the first term).
class TSQLSubDaderExpression : public TastNode {
  VX_AST_CLASS(TSQLSubDaderExpression, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLSubDaderExpression(TvxBaseSQLContext* context) : TastNode(context) {}

  // As written: "Union", "Except", "Intersect", "Minus", ...
  const QString& UnionOperator() const { return FUnionOperator; }
  void SetUnionOperator(const QString& value) { FUnionOperator = value; }
  bool UnionAll() const { return FUnionAll; }
  void SetUnionAll(bool value) { FUnionAll = value; }

  void Assign(const TPersistent* source) override;
  // The operator, then "All" when UnionAll is set.
  void BuildUnionOperator(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // BuildUnionOperator alone, in its own build of vavezar.
  QString GetSimpleUnionOperator(TSQLVavezar* vavezar);

private:
  QString FUnionOperator = QStringLiteral("Union");
  bool FUnionAll = false;
};

// ALL, DISTINCT, DISTINCTROW, UNIQUE after SELECT; the base writes nothing.
class TSQLSubDaderSelectMode : public TastNode {
  VX_AST_CLASS(TSQLSubDaderSelectMode, TastNode)
public:
  explicit TSQLSubDaderSelectMode(TvxBaseSQLContext* context) : TastNode(context) {}
};

#define VX_SELECT_MODE_CLASS(Class)                                                                          \
  class Class : public TSQLSubDaderSelectMode {                                                              \
    VX_AST_CLASS(Class, TSQLSubDaderSelectMode)                                                              \
  public:                                                                                                    \
    explicit Class(TvxBaseSQLContext* context) : TSQLSubDaderSelectMode(context) {}                          \
    void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;                     \
  };

VX_SELECT_MODE_CLASS(TSQLSubDaderSelectModeAll)
VX_SELECT_MODE_CLASS(TSQLSubDaderSelectModeDistinct)
VX_SELECT_MODE_CLASS(TSQLSubDaderSelectModeDistinctRow)
VX_SELECT_MODE_CLASS(TSQLSubDaderSelectModeUnique)

#undef VX_SELECT_MODE_CLASS

// One SELECT with its clauses. Each clause is written by its own step, so that
// dialect extenders can put their own clauses in between.
class TSQLSubDaderSelectExpression : public TSQLSubDaderExpression {
  VX_AST_CLASS(TSQLSubDaderSelectExpression, TSQLSubDaderExpression)
public:
  explicit TSQLSubDaderSelectExpression(TvxBaseSQLContext* context);
  ~TSQLSubDaderSelectExpression() override;

  // The fields this SELECT returns (not tree children), filled by the fix-up pass.
  TvxMetadataFieldsList* ResultFields() const;

  // Hands what each select item uses to the result field it yields, then merges
  // the children.
  int CalcStatistics() override;

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildSelectList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildSelectMode(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildSelectListItems(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildFromClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildWhereClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildGroupByClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildHavingClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildWindowClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildOrderByClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildResultOffsetClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildFetchFirstClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  mutable std::unique_ptr<TvxMetadataFieldsList> FResultFields;

  VX_CHILD_PROPERTY(TSQLSubDaderSelectMode, SelectMode);
  VX_CHILD_PROPERTY(TSQLSelectItems, SelectItems);
  VX_CHILD_PROPERTY(TSQLFromGroup, FromClause);
  VX_CHILD_PROPERTY(TSQLExpressionItem, WhereClause);
  VX_CHILD_PROPERTY(TSQLGroupByList, GroupBy);
  VX_CHILD_PROPERTY(TSQLExpressionItem, HavingClause);
  VX_CHILD_PROPERTY(TSQLWindowClause, WindowClause);
  VX_CHILD_PROPERTY(TSQLOrderByClause, OrderBy);
  VX_CHILD_PROPERTY(TSQLResultOffsetClause, ResultOffset);
  VX_CHILD_PROPERTY(TSQLFetchFirstClause, FetchFirst);
};

// A union chain: an owned, ordered list of terms, which are tree children.
class TSQLSubDaderExpressions : public TSQLSubDaderExpression {
  VX_AST_CLASS(TSQLSubDaderExpressions, TSQLSubDaderExpression)
public:
  explicit TSQLSubDaderExpressions(TvxBaseSQLContext* context) : TSQLSubDaderExpression(context) {}
  ~TSQLSubDaderExpressions() override;

  virtual TSQLSubDaderExpression* GetItems(int index) const;
  virtual int GetCount() const { return FItems.Count(); }
  // Appends; returns the index.
  virtual int Add(std::unique_ptr<TSQLSubDaderExpression> term);
  // Frees the term; returns its former index, or -1.
  virtual int Remove(TSQLSubDaderExpression* term);
  virtual void Delete(int index);
  // Detach without freeing.
  virtual std::unique_ptr<TSQLSubDaderExpression> Extract(TSQLSubDaderExpression* term);
  virtual std::unique_ptr<TSQLSubDaderExpression> Extract(int index);
  virtual void Clear();
  // The first single SELECT, searching nested chains depth-first; null when none.
  virtual TSQLSubDaderSelectExpression* FirstUnionSubDader() const;

  void GetMyChildren(TastNodeList& list) const override;
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // The terms with their operators; nested chains in brackets.
  void BuildSelects(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  TastOwnedNodes FItems;
};

class TSQLSubSelectStatement;

// One common table expression: name [(columns)] AS (statement).
class TSQLWithClauseItem : public TastNode, public TastRefTarget {
  VX_AST_CLASS(TSQLWithClauseItem, TastNode)
public:
  explicit TSQLWithClauseItem(TvxBaseSQLContext* context);
  ~TSQLWithClauseItem() override;

  // The columns the expression returns (not tree children), filled by the fix-up pass.
  TvxMetadataFieldsList* ResultFields() const;

  TSQLSubSelectStatement* Statement() const;
  void SetStatement(std::unique_ptr<TSQLSubSelectStatement> statement);
  std::unique_ptr<TSQLSubSelectStatement> ExtractStatement();

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

protected:
  TastNodeBase* CloneInternal(TvxBaseSQLContext* context) const override;

private:
  mutable std::unique_ptr<TvxMetadataFieldsList> FResultFields;

  VX_CHILD_PROPERTY(TastTokenIdentifier, Name);
  VX_CHILD_PROPERTY(TastAliasExpressionsList, ColumnNames);
  VX_CHILD(TSQLSubSelectStatement, FStatement);
};

// WITH [RECURSIVE] and its common table expressions (the list items).
class TSQLWithClause : public TastNodeWithList {
  VX_AST_CLASS(TSQLWithClause, TastNodeWithList)
public:
  explicit TSQLWithClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}

  TSQLWithClauseItem* GetItems(int index) const
  {
    return static_cast<TSQLWithClauseItem*>(TastNodeWithList::GetItems(index));
  }
  int Add(std::unique_ptr<TSQLWithClauseItem> item) { return TastNodeWithList::Add(std::move(item)); }

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TastTokenKeyword, Recursive);
};

// A complete query expression: WITH clause, union chain, and the ORDER BY, OFFSET
// and FETCH FIRST of the chain.
class TSQLSubSelectStatement : public TSQLSubDaderExpressions {
  VX_AST_CLASS(TSQLSubSelectStatement, TSQLSubDaderExpressions)
public:
  explicit TSQLSubSelectStatement(TvxBaseSQLContext* context) : TSQLSubDaderExpressions(context) {}

  bool IsSubSelectStatement() const override { return true; }

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildWithClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildOrderByClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildResultOffsetClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildFetchFirstClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

  // The WITH clause first, then the other children, then the node itself.
  int CalcStatisticsRecursive() override;

private:
  VX_CHILD_PROPERTY(TSQLWithClause, WithClause);
  VX_CHILD_PROPERTY(TSQLOrderByClause, OrderBy);
  VX_CHILD_PROPERTY(TSQLResultOffsetClause, ResultOffset);
  VX_CHILD_PROPERTY(TSQLFetchFirstClause, FetchFirst);
};

// The top-level statement: written inside the format's global indent.
class TSQLSelectStatement : public TSQLSubSelectStatement {
  VX_AST_CLASS(TSQLSelectStatement, TSQLSubSelectStatement)
public:
  explicit TSQLSelectStatement(TvxBaseSQLContext* context) : TSQLSubSelectStatement(context) {}

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// Stands for a sub-query whose content the query model manages: it writes and
// clones whatever the model generates now. Its members are out of reach, so
// recursive operations and visitors do not enter it. The query model derives the
// class that generates the tree.
class TSQLSubSelectStatementProxy : public TSQLSubSelectStatement {
  VX_AST_CLASS(TSQLSubSelectStatementProxy, TSQLSubSelectStatement)
public:
  explicit TSQLSubSelectStatementProxy(TvxBaseSQLContext* context) : TSQLSubSelectStatement(context) {}

  // A fresh tree of what the model's sub-query is now; the caller owns it.
  virtual std::unique_ptr<TSQLSubSelectStatement> GenerateASTTree(TvxBaseSQLContext* context);

  TSQLSubDaderExpression* GetItems(int) const override { return nullptr; }
  int GetCount() const override { return 0; }
  int Add(std::unique_ptr<TSQLSubDaderExpression> term) override;
  int Remove(TSQLSubDaderExpression*) override { return 0; }
  void Delete(int) override {}
  std::unique_ptr<TSQLSubDaderExpression> Extract(TSQLSubDaderExpression*) override { return nullptr; }
  std::unique_ptr<TSQLSubDaderExpression> Extract(int) override { return nullptr; }
  void Clear() override {}
  TSQLSubDaderSelectExpression* FirstUnionSubDader() const override { return nullptr; }
  void GetMyChildren(TastNodeList&) const override {}
  void Assign(const TPersistent* source) override;
  void BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

protected:
  TastNodeBase* CloneInternal(TvxBaseSQLContext* context) const override;
};

} // namespace vx
