#pragma once

namespace vx {

class TastNodeBase;
class TSQLVavezar;

// Whether vavezar writes the trees under a and b as the same text, told from the
// trees without writing them: the same node classes in the same child order,
// brackets included; the same token texts (keywords in any letter case when the
// builder sets their case); the same keywords written where the builder's options
// leave them to the tree (AS, INNER, OUTER); the same values of every other field
// the nodes write; and names bound alike where a name is written through what it
// is bound to (a column's prefix, a name from metadata). Meant for trees as the
// parser builds them: trees a model builds write some parts in forms of their own
// (a one-operand AND list, clauses in other places), which this tells apart.
// Linear in the trees, without recursion over their depth.
bool RendersAlike(const TastNodeBase* a, const TastNodeBase* b, const TSQLVavezar& vavezar);

} // namespace vx
