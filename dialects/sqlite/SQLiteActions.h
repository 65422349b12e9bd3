#pragma once

// What sqlite.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h): the nodes this dialect builds in more than one
// place and the clauses it keeps in extenders.

#include "core/actions/VxNodesList.h"
#include "dialects/shared/VxListedAggregateCall.h"

#include <cstdint>

namespace vx {

class TastNodeWithList;
class TSQLSubSelectStatement;

} // namespace vx

namespace vx::lite {

// LIMIT count; with an offset LIMIT count OFFSET offset (offsetKeyword) or
// LIMIT offset, count.
std::unique_ptr<TSQLLimit> Limit(const TvxBaseParser& parser, std::int32_t count);
std::unique_ptr<TSQLLimit> Limit(const TvxBaseParser& parser, std::int32_t count, std::int32_t offset,
                                 bool offsetKeyword);

// The clauses kept in the extenders; dropped when the node has none.
void SetLimit(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLLimit> limit);
void SetCollate(const TvxBaseParser& parser, TSQLOrderByItem& item,
                std::unique_ptr<TastTokenIdentifier> collation);

// left op right; left is null in a criterion.
actions::UExpr Binary(const TvxBaseParser& parser, actions::UExpr left, std::unique_ptr<TSQLOperator> op,
                      actions::UExpr right);
// IS [NOT] value: the NULL constant gives an IS NULL test.
actions::UExpr Is(const TvxBaseParser& parser, actions::UExpr operand, bool negated, actions::UExpr value);
actions::UExpr Like(const TvxBaseParser& parser, actions::UExpr operand, bool negated, const QString& keyword,
                    actions::UExpr pattern, actions::UExpr escape);
// IN over a sub-select, a list or, with neither, a table.
actions::UExpr In(const TvxBaseParser& parser, actions::UExpr operand, bool negated,
                  std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list,
                  std::unique_ptr<TSQLDatabaseObject> table);
// A call as the shared helper builds it, aggregates spelt as the dialect or the catalogue
// lists them.
using listed_aggregates::Call;
// A ":" or "$" parameter just consumed: the scanner reads it as one token, name
// and all, which is written back as it came.
actions::UExpr NamedParameter(const TvxBaseParser& parser);

// ROWID, OID or _ROWID_ just consumed, as a name part with its fixed spelling.
std::unique_ptr<TastToken> RowIdWord(const TvxBaseParser& parser);

// A standard type made of its words (the shared helpers).
using actions::TypeTokens;
using actions::TypeWord;

} // namespace vx::lite
