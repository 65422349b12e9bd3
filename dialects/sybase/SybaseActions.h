#pragma once

// What sybase.grm needs besides the shared replay helpers: the T-SQL helpers the
// SQL Server grammar uses too (chains, predicates, empty name parts, calls, node
// lists), and the row limit kept in the Sybase block extender.

#include "core/ast/TastToken.h"
#include "dialects/mssql/MSSQLActions.h"
#include "dialects/shared/VxTransactSQL.h"
#include "dialects/sybase/TSybaseFromBuiltInFunction.h"
#include "dialects/sybase/TSybaseSubDaderSelectExpressionExtender.h"

namespace vx::sb {

// FIRST, or TOP count [START AT offset], on the block's extender; dropped when the
// block has none (a context without a Sybase provider).
void SetFirst(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select);
void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, actions::UExpr count,
            actions::UExpr startAt);

// left = TRUE or left = FALSE in a criterion.
actions::UExpr TruthComparison(const TvxBaseParser& parser, actions::UExpr left, bool value);

// A keyword token with its fixed spelling.
std::unique_ptr<TastToken> Keyword(const TvxBaseParser& parser, const char16_t* spelling);

} // namespace vx::sb
