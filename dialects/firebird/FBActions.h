#pragma once

// What firebird.grm needs besides InterBase's helpers (dialects/interbase/IBActions.h),
// which its grammar extends.

#include "dialects/interbase/IBActions.h"

namespace vx {

class TSQLSubDaderFirstSkipClause;

} // namespace vx

namespace vx::fb {

// FIRST n [SKIP m], kept in the SELECT's extender.
void SetFirstSkip(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLSubDaderFirstSkipClause> clause);

// ?, : or @ alone, with a name, or with a double-quoted name: the current token.
actions::UExpr Parameter(const TvxBaseParser& parser);

} // namespace vx::fb
