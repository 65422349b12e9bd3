#pragma once

// What interbase.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h): the dialect's nodes and the clauses it keeps
// in extenders.

#include "core/actions/VxNodesList.h"
#include "dialects/interbase/TIBSQLPlanExpression.h"

namespace vx {

class TastNodeWithList;
class TSQLSelectStatement;
class TSQLSubSelectStatement;
class TSQLSubDaderRowsClause;
class TSQLSubDaderSelectExpression;

} // namespace vx

namespace vx::ib {

// The clauses kept in the extenders; dropped when the node has none.
void SetRows(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLSubDaderRowsClause> rows);
void SetForUpdate(TSQLSelectStatement& statement, std::unique_ptr<TIBSQLForUpdateClause> clause);
void SetTransaction(TSQLSubDaderSelectExpression& select, std::unique_ptr<TastTokenIdentifier> name);
void SetPlan(TSQLSubDaderSelectExpression& select, std::unique_ptr<TIBSQLPlanExpression> plan);

// A column of FOR UPDATE OF: the name the column term holds.
void AddColumn(TIBSQLForUpdateClause& clause, actions::UExpr column);

} // namespace vx::ib
