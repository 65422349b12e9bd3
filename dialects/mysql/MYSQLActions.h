#pragma once

// What mysql.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h): the parts kept in the MySQL extenders, the
// predicate nodes both expression families build, and the fixed spellings of
// type and unit words.

#include "core/actions/VxNodesList.h"
#include "dialects/mysql/MYSQLParserGates.h"
#include "dialects/mysql/TMYSQLSubDaderSelectExpressionExtender.h"

#include <cstdint>

namespace vx::my {

// The parts kept in the extenders; dropped when the node has none (a context
// without the MySQL provider).
void AddOption(TSQLSubDaderSelectExpression& select, TMYSQLSubDaderSelectOption option);
void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TMYSQLSelectIntoFile> into);
void SetLimit(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLLimit> limit);
void SetProcedure(TSQLSubDaderSelectExpression& select, actions::UExpr call);
void SetLockMode(TSQLSubDaderSelectExpression& select, TMYSQLSubDaderLockMode mode);
void SetRollup(TSQLGroupByList& list);
void SetStringParts(TastTokenString& text, std::unique_ptr<TastTokenIdentifier> introducer,
                    std::unique_ptr<TastTokenIdentifier> collation);

// LIMIT count, LIMIT offset, count and LIMIT count OFFSET offset.
std::unique_ptr<TSQLLimit> Limit(const TvxBaseParser& parser, std::int32_t count);
std::unique_ptr<TSQLLimit> OffsetLimit(const TvxBaseParser& parser, std::int32_t offset, std::int32_t count);
std::unique_ptr<TSQLLimit> LimitOffset(const TvxBaseParser& parser, std::int32_t count, std::int32_t offset);

// The predicates; left is null where a criterion leaves its operand out.
actions::UExpr TruthTest(const TvxBaseParser& parser, actions::UExpr left);
actions::UExpr Compare(const TvxBaseParser& parser, actions::UExpr left, std::unique_ptr<TSQLOperator> op,
                       actions::UExpr right);
actions::UExpr IsNull(const TvxBaseParser& parser, actions::UExpr left, bool negated);
actions::UExpr Like(const TvxBaseParser& parser, actions::UExpr left, bool negated, const QString& keyword,
                    actions::UExpr pattern, actions::UExpr escape);
actions::UExpr Between(const TvxBaseParser& parser, actions::UExpr left, bool negated, actions::UExpr low,
                       actions::UExpr high);
actions::UExpr In(const TvxBaseParser& parser, actions::UExpr left, bool negated,
                  std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list);
actions::UExpr Exists(const TvxBaseParser& parser, std::unique_ptr<TSQLSubSelectStatement> sub);

// A chain of OR or AND operands: one operand alone, else one list node.
template <class List> void Chain(const TvxBaseParser& parser, std::unique_ptr<List>& list, actions::UExpr& r)
{
  if (!list) {
    list = actions::Make<List>(parser);
    list->Add(std::move(r));
  }
}

// ?, :name, @name, &name: the prefix is the first character, the rest the name
// (a number when it is all digits).
actions::UExpr Parameter(const TvxBaseParser& parser);

// GROUP_CONCAT(expr) read as the aggregate of one argument.
actions::UExpr GroupConcat(TvxBaseParser& parser, bool distinct, actions::UExpr argument);

// GROUP_CONCAT( [DISTINCT] expr as the start of the written-out form.
std::unique_ptr<TastNodeWithList> GroupConcatHead(const TvxBaseParser& parser, bool distinct,
                                                  actions::UExpr first);

// The symbols of CURRENT_DATE() and the like.
void EmptyBrackets(TSQLExpressionConstant& constant);

// A name part written as nothing before its dot when id is null.
std::unique_ptr<TastTokenIdentifier> OrEmpty(const TvxBaseParser& parser,
                                             std::unique_ptr<TastTokenIdentifier> id);

// The fixed spelling of the type word or interval unit just consumed
// ("mediumblob" is written "MediumBLOb", "day_hour" "Day_Hour").
QString Word(const TvxBaseParser& parser);

// Appends the word just consumed, in its fixed spelling, to a standard type,
// creating the type on the first word; TypeTokens is the token list of the type so begun.
void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type);
using actions::TypeTokens;

// The date-time field just consumed, in its fixed spelling.
void FieldWord(const TvxBaseParser& parser, TastNodeWithList& field);

} // namespace vx::my
