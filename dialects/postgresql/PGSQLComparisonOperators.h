#pragma once

#include <QStringList>

namespace vx {

class TvxBaseParser;

// The operator texts that count as comparisons for a parser of the PostgreSQL
// dialect (an operand below the comparison levels cannot begin with one); an
// empty list for any other parser.
const QStringList& PGSQLComparisonOperators(const TvxBaseParser& parser);

} // namespace vx
