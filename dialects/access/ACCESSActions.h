#pragma once

// What access.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h): the parts of a SELECT block that its
// extender keeps (TOP, INTO), the predicates, parameters and calls as JET
// writes them.

#include "core/actions/VxNodesList.h"
#include "dialects/shared/VxListedAggregateCall.h"

namespace vx {

class TastNodeWithList;
class TSQLSubSelectStatement;

} // namespace vx

namespace vx::jet {

// Whether the provider closes the INTO clause.
bool DenyIntoClause(const TvxBaseParser& parser);

// TOP n [PERCENT] and the INTO target, kept in the SELECT block's extender.
void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, actions::UExpr rowCount,
            bool percent);
void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLQualifiedName> target);

// left op right; left is null in a criterion.
actions::UExpr Binary(const TvxBaseParser& parser, actions::UExpr left, std::unique_ptr<TSQLOperator> op,
                      actions::UExpr right);
actions::UExpr Like(const TvxBaseParser& parser, actions::UExpr operand, bool negated, actions::UExpr pattern,
                    actions::UExpr escape);
actions::UExpr In(const TvxBaseParser& parser, actions::UExpr operand, bool negated,
                  std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list);

// The parameter token just consumed: its prefix symbol and, when it has one, its
// name as written (brackets included).
actions::UExpr Parameter(const TvxBaseParser& parser, const char16_t* prefix);

// The sheet name (Sheet1$) just consumed as the qualifier of a table. It is always
// written in brackets: a column of the table puts a part after the table's name, and
// a sheet name without them may only stand right before a column's own name.
std::unique_ptr<TastTokenIdentifier> SheetQualifier(const TvxBaseParser& parser);

// A call as the shared helper builds it, aggregates spelt as the dialect or the catalogue
// lists them.
using listed_aggregates::Call;
// The built-in function keyword just consumed, with its fixed spelling.
std::unique_ptr<TSQLQualifiedName> BuiltinFunctionName(const TvxBaseParser& parser);
// The fixed spellings of the built-in functions, in the order the provider lists them.
const QStringList& BuiltinFunctionSpellings();

// A standard type made of its words (the shared helpers).
using actions::TypeTokens;
using actions::TypeWord;

} // namespace vx::jet
