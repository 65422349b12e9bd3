#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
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

// A set of token kinds.
class KindSet {
public:
  void Add(int kind)
  {
    if (kind < 0)
      return;
    if (std::size_t(kind >> 6) >= FWords.size())
      FWords.resize(std::size_t(kind >> 6) + 1);
    FWords[std::size_t(kind >> 6)] |= std::uint64_t(1) << (kind & 63);
  }
  bool AddAll(const KindSet& o)
  {
    if (FWords.size() < o.FWords.size())
      FWords.resize(o.FWords.size());
    bool grew = false;
    for (std::size_t i = 0; i < o.FWords.size(); ++i) {
      const std::uint64_t w = FWords[i] | o.FWords[i];
      grew |= w != FWords[i];
      FWords[i] = w;
    }
    return grew;
  }
  bool Contains(int kind) const
  {
    return kind >= 0 && std::size_t(kind >> 6) < FWords.size() &&
           ((FWords[std::size_t(kind >> 6)] >> (kind & 63)) & 1);
  }
  bool Intersects(const KindSet& o) const
  {
    for (std::size_t i = 0; i < FWords.size() && i < o.FWords.size(); ++i)
      if (FWords[i] & o.FWords[i])
        return true;
    return false;
  }
  std::vector<int> Kinds() const
  {
    std::vector<int> r;
    for (std::size_t i = 0; i < FWords.size() * 64; ++i)
      if (Contains(int(i)))
        r.push_back(int(i));
    return r;
  }
  int Size() const { return int(Kinds().size()); }
  // The set as words of 64 kinds, padded to count words.
  std::vector<std::uint64_t> Words(std::size_t count) const
  {
    std::vector<std::uint64_t> w = FWords;
    w.resize(count);
    return w;
  }
  bool operator==(const KindSet& o) const { return Words(64) == o.Words(64); }

private:
  std::vector<std::uint64_t> FWords;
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
  KindSet First;
  bool RestNullable = true;
  KindSet RestFirst;
};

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

  // Analysis.
  KindSet Follow;
  bool Memo = false;
  int MemoSlot = -1;
  bool Reachable = false;
  bool Recursive = false;
};

struct Entry {
  std::string
      Name; // Select, SubDader, ObjectName, Expression, SelectItem, LogicalExpression, FromSource, Identifier
  std::string Production;
  std::string Args;
  std::string ResultType; // optional: the replay entry returns this, from a local named result
  int Line = 0;
};

} // namespace vx::grammarc
