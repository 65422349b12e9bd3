#pragma once

// What mssql.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h): the parts kept in the SQL Server extenders, the
// predicate nodes, the full-text sources and the fixed spellings of words.

#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/actions/VxNodesList.h"
#include "dialects/mssql/TMSSQLCollate.h"
#include "dialects/mssql/TMSSQLSubDaderSelectExpressionExtender.h"

namespace vx::ms {

// Whether INTO may follow the select list: not while the provider denies INTO clauses.
bool IntoAllowed(const TvxBaseParser& parser);

// The parts kept in the extenders; dropped when the node has none (a context
// without a SQL Server provider).
void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, actions::UExpr count,
            bool percent, bool withTies);
void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLQualifiedName> target);
void SetGroupByAll(TSQLGroupByList& list);
void SetGroupByWith(TSQLGroupByList& list, TMSSQLGroupByWith with);
void SetCompute(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLComputeClause> clause);
void SetFor(TSQLSubSelectStatement& statement, std::unique_ptr<TastNodeWithList> clause);
void SetOption(TSQLSubSelectStatement& statement, std::unique_ptr<TastNodeWithList> clause);
void SetHints(TSQLFromSource& source, std::unique_ptr<TastNodeWithList> hints);
void SetCollate(TSQLExpressionItem& expression, std::unique_ptr<TMSSQLCollate> collation);

// A chain of OR or AND operands: one operand alone, else one list node.
template <class List> void Chain(const TvxBaseParser& parser, std::unique_ptr<List>& list, actions::UExpr& r)
{
  if (!list) {
    list = actions::Make<List>(parser);
    list->Add(std::move(r));
  }
}

// The keyword just consumed as a one-part name, as written (COMPUTE's aggregates).
std::unique_ptr<TSQLQualifiedName> NameOfCurrent(const TvxBaseParser& parser);

// A name part written as nothing before its dot when id is null (db..t).
std::unique_ptr<TastTokenIdentifier> OrEmpty(const TvxBaseParser& parser,
                                             std::unique_ptr<TastTokenIdentifier> id);

// CONTAINSTABLE or FREETEXTTABLE, by the keyword just consumed.
std::unique_ptr<TSQLFromFullTextDader> FullTextSource(const TvxBaseParser& parser);
// The name OPENQUERY sources are written with.
std::unique_ptr<TSQLDatabaseObject> OpenQueryName(const TvxBaseParser& parser);
// INNER (explicit or not), LEFT, RIGHT or FULL [OUTER]; kind is null for INNER.
void SetJoinKind(const TvxBaseParser& parser, std::unique_ptr<TSQLJoinKind>& kind, bool inner, bool outer);

// The predicates; left is null where a criterion leaves its operand out.
actions::UExpr TruthComparison(const TvxBaseParser& parser, actions::UExpr left);
template <class Node> actions::UExpr Is(const TvxBaseParser& parser, actions::UExpr left, bool negated)
{
  auto n = actions::Make<Node>(parser, std::move(left));
  n->SetNegated(negated);
  return n;
}
actions::UExpr Like(const TvxBaseParser& parser, actions::UExpr left, bool negated, actions::UExpr pattern,
                    actions::UExpr escape);
actions::UExpr Between(const TvxBaseParser& parser, actions::UExpr left, bool negated, actions::UExpr low,
                       actions::UExpr high);
actions::UExpr In(const TvxBaseParser& parser, actions::UExpr left, bool negated,
                  std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list);
// CONTAINS or FREETEXT, by the keyword just consumed.
std::unique_ptr<TSQLExpressionFulltextSearchItem> FullTextPredicate(const TvxBaseParser& parser);

// operand.method(...)
actions::UExpr MethodCall(const TvxBaseParser& parser, actions::UExpr operand, actions::UExpr method);
// type::expression, as in geometry::Point(1, 2, 0).
actions::UExpr StaticCall(const TvxBaseParser& parser, std::unique_ptr<TSQLType> type, actions::UExpr e);
// A call, an aggregate when the name is one or the call has '*' or DISTINCT.
actions::UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
                    std::unique_ptr<TSQLExpressionsList> arguments);
// The node list a call with OVER becomes: the call, then a space.
std::unique_ptr<TastNodeWithList> OverHead(const TvxBaseParser& parser, actions::UExpr call);
// A space before the next part of a window unless it follows the opening bracket.
void AddSpaceUnlessOpen(TastNodeWithList& list);

// ?name, :name, @name: the prefix is the first character, the rest the name (a
// number when it is all digits; brackets and double quotes are taken off).
actions::UExpr Parameter(const TvxBaseParser& parser);

// A keyword token with its fixed spelling.
std::unique_ptr<TastNode> Keyword(const TvxBaseParser& parser, const char16_t* spelling);

} // namespace vx::ms
