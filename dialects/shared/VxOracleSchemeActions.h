#pragma once

// The replay helpers of the grammars of the Oracle scheme (Oracle, Informix) beyond the
// shared ones (core/actions/VxParserActions.h).

#include "core/actions/VxParserActions.h"
#include "dialects/shared/VxListedAggregateCall.h"

namespace vx::ora {

// left op right; left is null in a criterion.
actions::UExpr Binary(const TvxBaseParser& parser, actions::UExpr left, std::unique_ptr<TSQLOperator> op,
                      actions::UExpr right);
// A call as the shared helper builds it, aggregates spelt as the dialect or the catalogue
// lists them.
using listed_aggregates::Call;
// A standard type made of its words (the shared helpers).
using actions::TypeTokens;
using actions::TypeWord;

} // namespace vx::ora
