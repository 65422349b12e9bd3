#pragma once

#include <QtGlobal>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vx {

class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TastToken;
class TvxBaseSQLContext;

// The tokens that decide whether two names are equal, in the order
// TSQLQualifiedName::GetTokensToCompare gives them. Short names without a link,
// which are nearly all a look-up sees, are held without a heap list.
class TvxNameTokens {
public:
  explicit TvxNameTokens(const TSQLQualifiedName* name);
  TvxNameTokens(const TvxNameTokens&) = delete;
  TvxNameTokens& operator=(const TvxNameTokens&) = delete;

  qsizetype Size() const { return FSize; }
  // The object name, the last token; null without tokens.
  const TastToken* Object() const { return FSize > 0 ? FData[FSize - 1] : nullptr; }
  // CompareTokenLists' equality: as many tokens, pairwise IsTokensEqual.
  bool Equals(const TvxBaseSQLContext& context, const TvxNameTokens& other) const;

private:
  static constexpr int kInline = 4;
  std::array<const TastToken*, kInline> FInline{};
  std::vector<const TastToken*> FHeap;
  const TastToken* const* FData = FInline.data();
  qsizetype FSize = 0;
};

// A list of names with an index over it, so that finding a name compares the few
// listed names that can equal it instead of every one. The names are grouped by a
// key of their object name that any two names equal by the identifier rule share,
// whatever the dialect's case rule; the candidates are then compared as
// FindByName compares. The list is read-only: whoever changes the names makes a
// new one.
class TvxIndexedNamesList {
public:
  explicit TvxIndexedNamesList(std::unique_ptr<TSQLQualifiedNamesList> list);
  ~TvxIndexedNamesList();
  TvxIndexedNamesList(const TvxIndexedNamesList&) = delete;
  TvxIndexedNamesList& operator=(const TvxIndexedNamesList&) = delete;

  const TSQLQualifiedNamesList& List() const { return *FList; }
  // The same answer as List().FindByName(name): the first equal name's index, or -1.
  int IndexOf(const TSQLQualifiedName* name) const;

private:
  std::unique_ptr<TSQLQualifiedNamesList> FList;
  // Indexes of the names under each key, ascending.
  std::unordered_map<quint64, std::vector<int>> FBuckets;
  // Names whose object name is not plain ASCII: a candidate for every look-up.
  std::vector<int> FUnkeyed;
  int FIndexedCount = 0;
};

} // namespace vx
