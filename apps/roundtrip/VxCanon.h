#pragma once

#include <QString>

namespace vx {

class TastNodeBase;

// The canonical dump of a syntax tree: what the SQL means, without what a
// rendering may legitimately add. Each node class states its part of it
// (TastNodeBase::DescribeMeaning); core/ast/TastMeaning.h walks the tree. Format (documented in
// tests/README.md): one node per line, indented two spaces per level,
//
//   ClassName [attribute=value ...] ["token text"]
//
// Bracket nodes are replaced by their operand, an extender's nodes and fields
// are written with its node's, the AS and join keyword flags are not written,
// keywords and built-in names are upper-cased, identifiers are written folded
// as the context compares them.
QString Canon(const TastNodeBase* root);

} // namespace vx
