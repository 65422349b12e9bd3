#pragma once

// Oracle's built-in function names and the result types of its calls.

#include <QStringList>

namespace vx {

class TvxBaseSyntaxProvider;
class TSQLExpressionAggregate;
class TSQLExpressionFunction;

// The built-in function names, in the order the provider reports them.
const QStringList& OracleBuiltinFunctionNames();

// The result type of an Oracle aggregate or function call of a one-part name,
// written into the call; false when unknown. Calls typed after an argument ask
// provider for the argument's type.
bool OracleAggregateType(TvxBaseSyntaxProvider& provider, TSQLExpressionAggregate* aggregate);
bool OracleFunctionType(TvxBaseSyntaxProvider& provider, TSQLExpressionFunction* call);

} // namespace vx
