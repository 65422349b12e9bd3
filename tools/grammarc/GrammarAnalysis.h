#pragma once

// The grammar analysis both grammarc and the test oracle's grammar IR run, each
// over its own node type: nullable and FIRST of every node to their fixpoint,
// then the rest of every construct within its production.
//
// A node type has Kind (an enum with Terminal, Production, Sequence, Option,
// Repetition and Alternatives; any other kind, such as an action, derives the
// empty text), Symbol (a terminal's kind or a production's index), Items,
// Nullable, First, RestNullable and RestFirst. A set type has a default
// constructor, Add(kind) and AddAll(set), which returns whether the set grew.

#include <cstddef>

namespace vx::grammar {

// Nullable and FIRST of n from the productions' current values (body(i) is the
// body of production i), stored in n and its items.
template <class Set, class Node, class BodyOf> void ComputeFirst(Node& n, const BodyOf& body)
{
  using K = decltype(n.Kind);
  switch (n.Kind) {
  case K::Terminal:
    n.Nullable = false;
    n.First = Set();
    n.First.Add(n.Symbol);
    break;
  case K::Production: {
    const Node& b = body(n.Symbol);
    n.Nullable = b.Nullable;
    n.First = b.First;
    break;
  }
  case K::Sequence: {
    // Computed aside: a production's body may refer to the production itself,
    // which must read the values of the previous round.
    bool nullable = true;
    Set first;
    for (Node& c : n.Items) {
      ComputeFirst<Set>(c, body);
      if (nullable)
        first.AddAll(c.First);
      nullable = nullable && c.Nullable;
    }
    n.Nullable = nullable;
    n.First = first;
    break;
  }
  case K::Option:
  case K::Repetition:
    for (Node& c : n.Items)
      ComputeFirst<Set>(c, body);
    n.Nullable = true;
    n.First = n.Items.front().First;
    break;
  case K::Alternatives: {
    bool nullable = false;
    Set first;
    for (Node& c : n.Items) {
      ComputeFirst<Set>(c, body);
      first.AddAll(c.First);
      nullable = nullable || c.Nullable;
    }
    n.Nullable = nullable;
    n.First = first;
    break;
  }
  default:
    n.Nullable = true;
    n.First = Set();
    break;
  }
}

// What follows each construct up to the end of its production.
template <class Set, class Node> void ComputeRest(Node& n, const Set& restFirst, bool restNullable)
{
  using K = decltype(n.Kind);
  n.RestFirst = restFirst;
  n.RestNullable = restNullable;
  switch (n.Kind) {
  case K::Sequence: {
    Set first = restFirst;
    bool nullable = restNullable;
    for (std::size_t i = n.Items.size(); i-- > 0;) {
      Node& c = n.Items[i];
      ComputeRest<Set>(c, first, nullable);
      if (c.Nullable) {
        first.AddAll(c.First);
      } else {
        first = c.First;
        nullable = false;
      }
    }
    break;
  }
  case K::Option:
    ComputeRest<Set>(n.Items.front(), restFirst, restNullable);
    break;
  case K::Repetition: {
    // After a round another round may follow.
    Set first = restFirst;
    first.AddAll(n.Items.front().First);
    ComputeRest<Set>(n.Items.front(), first, restNullable);
    break;
  }
  case K::Alternatives:
    for (Node& c : n.Items)
      ComputeRest<Set>(c, restFirst, restNullable);
    break;
  default:
    break;
  }
}

// Runs both over every production; bodyOf(production) gives its body node.
template <class Set, class Productions, class BodyOf>
void Analyze(Productions& productions, const BodyOf& bodyOf)
{
  auto body = [&](int i) -> const auto&
  {
    return bodyOf(productions[std::size_t(i)]);
  };
  // Nullable and FIRST grow monotonically to their fixpoint.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto& p : productions) {
      auto& b = bodyOf(p);
      const bool nullable = b.Nullable;
      Set first = b.First;
      ComputeFirst<Set>(b, body);
      if (b.Nullable != nullable || first.AddAll(b.First))
        changed = true;
    }
  }
  for (auto& p : productions)
    ComputeRest<Set>(bodyOf(p), Set(), true);
}

} // namespace vx::grammar
