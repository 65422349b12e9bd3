#pragma once

// What db2.grm needs besides the shared replay helpers (core/actions/VxParserActions.h):
// the parts kept in this dialect's extenders (the statement's trailing clauses, the
// prefix of a derived table, TABLESAMPLE), system-naming names and the node lists
// of VALUES tables, durations and LISTAGG.

#include "core/actions/VxNodesList.h"
#include "dialects/db2/TDB2SQLClauses.h"
#include "dialects/shared/VxListedAggregateCall.h"

#include <initializer_list>

namespace vx {

class TSQLFromDader;
class TSQLFromNodesList;
class TSQLFromSource;
class TSQLTypeStandard;

} // namespace vx

namespace vx::db2x {

void SetForClause(TSQLSelectStatement& statement, std::unique_ptr<TastNode> clause);
void SetOptimizeFor(TSQLSelectStatement& statement, std::unique_ptr<TastNode> clause);
void SetIsolation(TSQLSelectStatement& statement, std::unique_ptr<TastNode> clause);
// A column of FOR UPDATE OF, kept as the column reference.
void AddColumn(TDB2SQLForUpdateClause& clause, actions::UExpr column);
void SetDaderPrefix(TSQLFromDader& dader, std::unique_ptr<TastTokenKeyword> prefix,
                    std::unique_ptr<TastNodeWithList> handler);
void SetTableSample(TSQLFromSource& source, std::unique_ptr<TastNodeWithList> sample);
// ONLY or OUTER before a bracketed table.
void SetTableScope(TSQLFromSource& source, std::unique_ptr<TastTokenKeyword> scope);
// (VALUES ...) as a datasource of its own node list.
std::unique_ptr<TSQLFromNodesList> ValuesSource(const TvxBaseParser& parser,
                                                std::unique_ptr<TastNodeWithList> values);

// The system-naming token just consumed: its library part and its file part, a
// quoted part unquoted and case-sensitive.
void SystemName(const TvxBaseParser& parser, std::unique_ptr<TastTokenIdentifier>& library,
                std::unique_ptr<TastTokenIdentifier>& file);

// A call as the shared helper builds it, aggregates spelt as the dialect or the catalogue
// lists them.
using listed_aggregates::Call;
// term unit: a labelled duration.
actions::UExpr Duration(const TvxBaseParser& parser, actions::UExpr term, const QString& unit);
// LISTAGG's node list, typed as a string.
actions::UExpr ListAgg(const TvxBaseParser& parser, std::unique_ptr<TastNodeWithList> list);
std::unique_ptr<TastTokenKeyword> Keyword(const TvxBaseParser& parser, const QString& text);

// A standard type made the caller's type; its token list.
TastNodeWithList& StandardType(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type);
// Keywords separated by spaces, after one when leadingSpace.
void Words(TastNodeWithList& tokens, std::initializer_list<const char16_t*> words, bool leadingSpace = false);

} // namespace vx::db2x
