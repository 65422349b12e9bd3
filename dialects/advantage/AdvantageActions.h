#pragma once

// Parser actions of the Advantage grammar that the shared ones lack.

#include "core/actions/VxParserActions.h"

namespace vx::advantage_actions {

// Puts TOP count [PERCENT | START AT start] into the SELECT's extender; a SELECT without
// the TOP/INTO extender (a context whose provider registers none) keeps no row limit.
void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, actions::UExpr count,
            actions::UExpr start, bool percent);

} // namespace vx::advantage_actions
