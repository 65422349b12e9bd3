#pragma once

// What oracle.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h) and those of the Oracle scheme
// (dialects/shared/VxOracleSchemeActions.h): the clauses kept in the Oracle extenders
// and the nodes the grammar builds in more than one place.

#include "core/actions/VxNodesList.h"
#include "core/utils/VxFieldTypes.h"
#include "dialects/oracle/ToraExtenders.h"
#include "dialects/shared/VxOracleSchemeActions.h"

namespace vx {

class TSQLSubSelectStatement;
class TSQLWithClauseItem;

} // namespace vx

namespace vx::ora {

// The clauses kept in extenders; dropped when the node has none.
void SetForUpdate(TSQLSelectStatement& statement, std::unique_ptr<ToraSQLForUpdateClause> clause);
void SetRestriction(TSQLSelectStatement& statement, std::unique_ptr<ToraSQLSubDaderRestrictionClause> clause);
void SetRestriction(TSQLFromSource& source, std::unique_ptr<ToraSQLSubDaderRestrictionClause> clause);
void SetHierarchical(TSQLSubDaderSelectExpression& select,
                     std::unique_ptr<ToraSQLHierarchicalDaderClause> clause);
void SetModel(TSQLSubDaderSelectExpression& select, std::unique_ptr<ToraSQLModelClause> clause);
void SetPartition(TSQLFromSource& source, std::unique_ptr<ToraSQLPartitionClause> clause);
void SetSample(TSQLFromSource& source, std::unique_ptr<ToraSQLSampleClause> clause);
void SetDaderPartition(TSQLFromSource& source, std::unique_ptr<TastNodeWithList> clause);
void SetSearch(TSQLWithClauseItem& item, std::unique_ptr<TastNodeWithList> clause);
void SetCycle(TSQLWithClauseItem& item, std::unique_ptr<TastNodeWithList> clause);

// [NOT] IN value: a sub-query, a row or a single value shapes the node.
actions::UExpr In(const TvxBaseParser& parser, actions::UExpr operand, bool negated, actions::UExpr value);
// A row of two or more expressions.
actions::UExpr Row(const TvxBaseParser& parser, std::unique_ptr<TSQLExpressionsList> list);
// term.call: a call after a column takes the column's parts as its name's
// prefixes; anything else becomes a method call.
actions::UExpr MethodCall(const TvxBaseParser& parser, actions::UExpr operand, actions::UExpr call);
// A parameter token just consumed: its first character is the prefix, the rest
// the name as written.
actions::UExpr Parameter(const TvxBaseParser& parser);

// ORDER [SIBLINGS] BY and the sort items, after a space when spaceFirst.
void AddOrderBy(TastNodeWithList& list, std::unique_ptr<TSQLOrderByClause> orderBy, bool spaceFirst);

// The type a constant stands for.
void SetType(TSQLExpressionItem& e, TFieldType type, const char* typeName);

} // namespace vx::ora
