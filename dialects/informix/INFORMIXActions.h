#pragma once

// What informix.grm needs besides the shared replay helpers (core/actions/VxParserActions.h)
// and the Oracle scheme's (dialects/shared/VxOracleSchemeActions.h): the clauses kept in the
// Informix extenders and the postfix operators.

#include "core/actions/VxNodesList.h"
#include "core/actions/VxParserActions.h"
#include "core/utils/VxFieldTypes.h"
#include "dialects/informix/TinfExtenders.h"
#include "dialects/informix/TinfSQLNodes.h"
#include "dialects/shared/TMSSQLEmptyNamePart.h"
#include "dialects/shared/VxOracleSchemeActions.h"

namespace vx::inf {

// SKIP and FIRST, LIMIT or MIDDLE of a query block; dropped when the block has no
// Informix extender.
void SetLimits(TSQLSubDaderSelectExpression& select, const QString& skip, const QString& keyword,
               const QString& count);
// The FOR clause of the statement.
void SetForClause(TSQLSelectStatement& statement, std::unique_ptr<TastTokenList> clause);

// operand.name: a further part of a column reference, else a field selection
// (name null for .*).
actions::UExpr Dot(const TvxBaseParser& parser, actions::UExpr operand, std::unique_ptr<TastToken> name);
// operand[from,to]
actions::UExpr Substring(const TvxBaseParser& parser, actions::UExpr operand, const QString& from,
                         const QString& to);

} // namespace vx::inf
