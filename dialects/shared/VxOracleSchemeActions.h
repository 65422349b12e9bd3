#pragma once

// The replay helpers of the grammars of the Oracle scheme (Oracle, Informix) beyond the
// shared ones (core/actions/VxParserActions.h).

#include "core/actions/VxParserActions.h"

namespace vx::ora {

// left op right; left is null in a criterion.
actions::UExpr Binary(const TvxBaseParser& parser, actions::UExpr left, std::unique_ptr<TSQLOperator> op,
                      actions::UExpr right);
// A call: an aggregate the dialect or the catalogue lists takes its listed
// spelling, except with '*', which keeps the name as written.
actions::UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
                    std::unique_ptr<TSQLExpressionsList> arguments);
// A standard type made of its words (the shared helpers).
using actions::TypeTokens;
using actions::TypeWord;

} // namespace vx::ora
