#pragma once

// What teradata.grm needs besides the shared replay helpers
// (core/actions/VxParserActions.h): the parts kept in this dialect's extenders
// (TOP, QUALIFY, introducers, suffixes and escapes) and the node lists of its
// conversions, RETURNS forms and analytic calls.

#include "core/actions/VxNodesList.h"
#include "dialects/shared/VxListedAggregateCall.h"

#include <initializer_list>

namespace vx {

class TastNodeWithList;
class TastTokenKeyword;
class TastTokenString;
class TSQLSubDaderTopRows;

} // namespace vx

namespace vx::td {

// A U&"..." name just consumed: its text without U& and quotes, case-sensitive.
std::unique_ptr<TastTokenIdentifier> UnicodeIdentifier(const TvxBaseParser& parser);
// The string just consumed (after UESCAPE) as the escape of a Unicode name or string.
void SetIdentifierEscape(const TvxBaseParser& parser, TastTokenIdentifier& identifier);
void SetStringEscape(const TvxBaseParser& parser, TastTokenString& string);

// The string just consumed, with its introducer when one was written.
std::unique_ptr<TastTokenString> String(const TvxBaseParser& parser, const QString& introducer);
// The hexadecimal suffix just consumed, in capitals.
void SetSuffix(const TvxBaseParser& parser, TastTokenString& string);

void SetTop(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLSubDaderTopRows> top);
void SetQualify(TSQLSubDaderSelectExpression& select, actions::UExpr condition);

// A call as the shared helper builds it, aggregates spelt as the dialect or the catalogue
// lists them.
using listed_aggregates::Call;
// x = ANY (1, 2): the quantifier over a list of expressions.
actions::UExpr CompWithSet(const TvxBaseParser& parser, TSQLCompareWithSet quantifier,
                           std::unique_ptr<TSQLExpressionsList> list);
// expression (type): the conversion suffix.
actions::UExpr Conversion(const TvxBaseParser& parser, actions::UExpr expression,
                          std::unique_ptr<TSQLType> type);
// The list of call RETURNS ... begun with the call and the keyword.
std::unique_ptr<TastNodeWithList> Returns(const TvxBaseParser& parser, actions::UExpr call);
actions::UExpr KeywordConstant(const TvxBaseParser& parser, const QString& keyword);
std::unique_ptr<TastTokenKeyword> Keyword(const TvxBaseParser& parser, const QString& text);

// A standard type made the caller's type; its token list.
TastNodeWithList& StandardType(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type);
// Keywords separated by spaces, after one when leadingSpace.
void Words(TastNodeWithList& tokens, std::initializer_list<const char16_t*> words, bool leadingSpace = false);

} // namespace vx::td
