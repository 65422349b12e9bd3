#pragma once

#include "core/parse/TvxKindSet.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace vx::grammarc {

// An error in an input file, reported as FILE:LINE:COLUMN: MESSAGE.
class GrammarError : public std::runtime_error {
public:
  GrammarError(const std::string& file, int line, int column, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) +
                           ": error: " + message)
  {
  }
};

struct Predicate {
  enum class TKind { Gate, LANot, LA2Not, LANotIn };
  TKind Kind = TKind::Gate;
  std::string Text;       // the condition or string-list expression as written
  std::vector<int> Kinds; // LANot, LA2Not
  int Line = 0;
};

enum class NodeKind { Terminal, Production, Sequence, Option, Repetition, Alternatives, Action };

struct Node {
  NodeKind Kind = NodeKind::Sequence;
  int Symbol = -1;  // a terminal's kind, or a production's index once resolved
  std::string Name; // a symbol as written
  std::string Args; // a production call's actual attributes
  std::string Code; // an action's C++ text
  std::vector<Node> Items;
  std::vector<Predicate> Predicates;
  int Line = 0, Column = 0;
  int File = 0; // index into GrammarFile::Files

  // Analysis.
  int Number = 0;
  bool Nullable = false;
  TvxKindBits First;
  bool RestNullable = true;
  TvxKindBits RestFirst;
};

// Where a node is written (file, line, column) and what it names: the
// chains' copies of a production's body keep it, so a copy's facts are
// found by it.
using TNodePlace = std::tuple<int, int, int, int>;
inline TNodePlace PlaceOf(const Node& n)
{
  return {n.File, n.Line, n.Column, n.Symbol};
}

struct Production {
  std::string Name;
  std::string Attributes; // formal attributes of the replay method
  std::string Locals;     // declarations at the start of the replay method
  Node Body;              // a Sequence, or an Alternatives group for a top-level "|"
  int Line = 0;
  int LocalsLine = 0; // the first line of Locals
  int File = 0;       // index into GrammarFile::Files
  enum class TMemo { Auto, On, Off } MemoMark = TMemo::Auto;
  bool Replaces = false; // written with replace: stands in place of a base production
  int RestoredIn = -1;   // the file whose restore took it back from an earlier base
  int EditedIn = -1;     // the last file whose extend or drop ... in changed its branches
  int ImportedIn = -1;   // the grammar whose import took it from a module (File is the module)

  // Analysis.
  TvxKindBits Follow;
  bool Memo = false;
  int MemoSlot = -1;
  bool Reachable = false;
  bool Recursive = false;
};

// The parse entries a grammar may name, in TvxParseEntry's order.
inline constexpr const char* kEntryNames[] = {"Select",     "SubDader",          "ObjectName", "Expression",
                                              "SelectItem", "LogicalExpression", "FromSource", "Identifier"};

struct Entry {
  std::string
      Name; // Select, SubDader, ObjectName, Expression, SelectItem, LogicalExpression, FromSource, Identifier
  std::string Production;
  std::string Args;
  std::string ResultType; // optional: the replay entry returns this, from a local named result
  int Line = 0;
};

} // namespace vx::grammarc
