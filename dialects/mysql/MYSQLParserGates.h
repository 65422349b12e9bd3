#pragma once

namespace vx {

class TvxBaseParser;

// Whether INTO OUTFILE and INTO DUMPFILE may follow the select list: not while
// the syntax provider of the parser's SQL context denies INTO clauses.
bool MYSQLIntoClauseAllowed(const TvxBaseParser& parser);

} // namespace vx
