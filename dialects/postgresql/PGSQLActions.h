#pragma once

// What postgresql.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h): the predicates that read the parser's and the
// provider's settings, and the nodes this dialect builds in more than one place.

#include "core/actions/VxNodesList.h"

#include <QStringList>

#include <cstdint>

namespace vx {

class TastNodeWithList;
class TSQLSubDaderSelectExpression;
class TSQLSubSelectStatement;
class TPgSQLSelectIntoClause;

// The operator texts that count as comparisons for a parser of the PostgreSQL
// dialect (an operand below the comparison levels cannot begin with one); an
// empty list for any other parser.
const QStringList& PGSQLComparisonOperators(const TvxBaseParser& parser);

// Whether the syntax provider of the parse forbids SELECT ... INTO.
bool PGSQLDenyIntoClause(const TvxBaseParser& parser);

} // namespace vx

namespace vx::pg {

// The fixed spelling of the keyword just consumed (type words, date-time
// fields, length functions): "bigint" is written "BigInt".
QString Word(const TvxBaseParser& parser);

// Appends the word just consumed, in its fixed spelling, to a standard type,
// creating the type on the first word; TypeTokens is the token list of the type so begun.
void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type);
using actions::TypeTokens;

// A name part written as nothing between two dots when id is null.
std::unique_ptr<TastTokenIdentifier> OrEmpty(const TvxBaseParser& parser,
                                             std::unique_ptr<TastTokenIdentifier> id);

// A call: an aggregate when the dialect or the catalogue names one (its name
// then written as listed), or when '*', DISTINCT or ORDER BY is written, since
// dropping them would change the result; a plain function otherwise.
actions::UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
                    std::unique_ptr<TSQLExpressionsList> arguments,
                    std::unique_ptr<TSQLOrderByClause> orderBy);

// left op right; left is null in a criterion.
actions::UExpr Binary(const TvxBaseParser& parser, actions::UExpr left, std::unique_ptr<TSQLOperator> op,
                      actions::UExpr right);

// One step of the predicate chains: [NOT] BETWEEN, [NOT] IN, IS [NOT] value
// (value: the kind of TRUE, FALSE, NULL or UNKNOWN just consumed).
actions::UExpr Between(const TvxBaseParser& parser, actions::UExpr operand, bool negated, actions::UExpr low,
                       actions::UExpr high);
actions::UExpr In(const TvxBaseParser& parser, actions::UExpr operand, bool negated,
                  std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list);
actions::UExpr IsTest(const TvxBaseParser& parser, actions::UExpr operand, bool negated);

actions::UExpr FieldSelection(const TvxBaseParser& parser, actions::UExpr operand,
                              std::unique_ptr<TastTokenIdentifier> field);
actions::UExpr AtTimeZone(const TvxBaseParser& parser, actions::UExpr operand,
                          std::unique_ptr<TastTokenString> zone);

// The clauses kept in the extenders; dropped when the node has none.
void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TPgSQLSelectIntoClause> into);
void SetLimits(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLLimit> limit,
               std::unique_ptr<TSQLOffset> offset);

} // namespace vx::pg
