#pragma once

// The function calls of the grammars whose aggregates take the spelling the dialect or
// the catalogue lists; a dialect's replay helpers take Call into their namespace.

#include "core/actions/VxParserActions.h"

namespace vx::listed_aggregates {

// A call as the shared helper builds it; an aggregate the dialect or the catalogue lists
// takes its listed spelling, except with '*', which keeps the name as written.
actions::UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
                    std::unique_ptr<TSQLExpressionsList> arguments);

} // namespace vx::listed_aggregates
