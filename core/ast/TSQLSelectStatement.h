#pragma once

// The upper levels of a SELECT statement: the statement holds an optional WITH
// clause and a chain of query terms joined by set operators; each term is one
// SELECT or a nested chain in brackets. Sub-queries, derived tables and common
// table expressions have the same shape.

#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TastNodeWithList.h"

namespace vx {

// One term of a union chain, with the set operator that joins it to the term
// before it (not written for the first term).
class TSQLSubDaderExpression : public TastNode {
  VX_AST_CLASS(TSQLSubDaderExpression, TastNode)
public:
  explicit TSQLSubDaderExpression(TvxBaseSQLContext* context) : TastNode(context) {}

  // As written: "Union", "Except", "Intersect", "Minus", ...
  const QString& UnionOperator() const { return FUnionOperator; }
  void SetUnionOperator(const QString& value) { FUnionOperator = value; }
  bool UnionAll() const { return FUnionAll; }
  void SetUnionAll(bool value) { FUnionAll = value; }

  void Assign(const TPersistent* source) override;

private:
  QString FUnionOperator = QStringLiteral("Union");
  bool FUnionAll = false;
};

// One SELECT.
class TSQLSubDaderSelectExpression : public TSQLSubDaderExpression {
  VX_AST_CLASS(TSQLSubDaderSelectExpression, TSQLSubDaderExpression)
public:
  explicit TSQLSubDaderSelectExpression(TvxBaseSQLContext* context) : TSQLSubDaderExpression(context) {}

  TSQLOrderByClause* OrderBy() const { return FOrderBy.get(); }
  void SetOrderBy(std::unique_ptr<TSQLOrderByClause> orderBy) { FOrderBy.Reset(std::move(orderBy)); }
  std::unique_ptr<TSQLOrderByClause> ExtractOrderBy() { return FOrderBy.Release(); }

private:
  VX_CHILD(TSQLOrderByClause, FOrderBy);
};

// A union chain: an owned, ordered list of terms, which are tree children.
class TSQLSubDaderExpressions : public TSQLSubDaderExpression {
  VX_AST_CLASS(TSQLSubDaderExpressions, TSQLSubDaderExpression)
public:
  explicit TSQLSubDaderExpressions(TvxBaseSQLContext* context) : TSQLSubDaderExpression(context) {}
  ~TSQLSubDaderExpressions() override;

  virtual TSQLSubDaderExpression* GetItems(int index) const;
  virtual int GetCount() const { return FItems.Count(); }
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

private:
  TastOwnedNodes FItems;
};

// WITH [RECURSIVE] and its common table expressions.
class TSQLWithClause : public TastNodeWithList {
  VX_AST_CLASS(TSQLWithClause, TastNodeWithList)
public:
  explicit TSQLWithClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}

  TastTokenKeyword* Recursive() const { return FRecursive.get(); }
  void SetRecursive(std::unique_ptr<TastTokenKeyword> keyword) { FRecursive.Reset(std::move(keyword)); }

private:
  VX_CHILD(TastTokenKeyword, FRecursive);
};

// A complete query expression: WITH clause, union chain, ORDER BY of the chain.
class TSQLSubSelectStatement : public TSQLSubDaderExpressions {
  VX_AST_CLASS(TSQLSubSelectStatement, TSQLSubDaderExpressions)
public:
  explicit TSQLSubSelectStatement(TvxBaseSQLContext* context) : TSQLSubDaderExpressions(context) {}

  TSQLWithClause* WithClause() const { return FWithClause.get(); }
  void SetWithClause(std::unique_ptr<TSQLWithClause> with) { FWithClause.Reset(std::move(with)); }
  TSQLOrderByClause* OrderBy() const { return FOrderBy.get(); }
  void SetOrderBy(std::unique_ptr<TSQLOrderByClause> orderBy) { FOrderBy.Reset(std::move(orderBy)); }
  std::unique_ptr<TSQLOrderByClause> ExtractOrderBy() { return FOrderBy.Release(); }

  bool IsSubSelectStatement() const override { return true; }

private:
  VX_CHILD(TSQLWithClause, FWithClause);
  VX_CHILD(TSQLOrderByClause, FOrderBy);
};

// The top-level statement.
class TSQLSelectStatement : public TSQLSubSelectStatement {
  VX_AST_CLASS(TSQLSelectStatement, TSQLSubSelectStatement)
public:
  explicit TSQLSelectStatement(TvxBaseSQLContext* context) : TSQLSubSelectStatement(context) {}
};

} // namespace vx
