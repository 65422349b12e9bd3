#pragma once

// Paging by row number, for servers that number rows with ROW_NUMBER() OVER (...)
// but have no OFFSET clause: the statement becomes a derived table that carries the
// number as its last column RNColumn, and the outer query keeps the rows after the
// offset and up to offset + count. DB2 pages the same way.

#include <QString>

#include <memory>

namespace vx {

class TSQLSelectStatement;
class TSQLSubSelectStatement;
class TvxBaseSyntaxProvider;

// A top-level statement holding what sub holds (members, WITH, ORDER BY, OFFSET, FETCH).
std::unique_ptr<TSQLSelectStatement> AsSelectStatement(std::unique_ptr<TSQLSubSelectStatement> sub);

// Wraps statement, whose first member must be a single SELECT, as
// SELECT ... FROM (SELECT ..., ROW_NUMBER() OVER (ordering) AS RNColumn ...) q
// WHERE (RNColumn > offset) [AND (RNColumn <= offset + count)]. The window is
// ordered by the statement's ORDER BY, else by defaultOrdering ("order by ...").
// A count that does not parse is dropped, as an offset that does not parse is.
std::unique_ptr<TSQLSelectStatement> RowNumberLimits(const TvxBaseSyntaxProvider& provider,
                                                     std::unique_ptr<TSQLSelectStatement> statement,
                                                     const QString& offset, const QString& count,
                                                     const QString& defaultOrdering);

} // namespace vx
