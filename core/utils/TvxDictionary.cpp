/*
 * Keeps pairs of object pointers in a vector and deletes the owned ones when their last use goes.
 * Removal works in two steps: the pair first leaves the vector, then its objects are released,
 * because the release searches the remaining pairs for other uses. Clear gets the same result in
 * one pass with a set of objects already seen.
 */
#include "core/utils/TvxDictionary.h"

#include "core/base/VxException.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace vx {

TvxDictionary::TvxDictionary(bool ownsKeys, bool ownsValues) : FOwnsKeys(ownsKeys), FOwnsValues(ownsValues)
{
}

TvxDictionary::~TvxDictionary()
{
  Clear();
}

int TvxDictionary::Add(TObject* key, TObject* value)
{
  // The failed pair is not in the vector, so the release spares an object that an earlier pair
  // still holds.
  try {
    FPairs.push_back({key, value});
  } catch (...) {
    // What we were to own must not leak when the pair cannot be stored.
    ReleasePair({key, value});
    throw;
  }
  return Count() - 1;
}

void TvxDictionary::Clear()
{
  // Decide first what to delete, each object once, from the last pair to the first;
  // the pairs are gone before any destructor runs.
  std::vector<TObject*> owned;
  // Nothing is deleted inside this block, so the fallback still finds all pairs and objects
  // intact. With (A,X) and (B,X) and both sides owned, the deletion order is B, X, A.
  try {
    std::unordered_set<const TObject*> seen;
    owned.reserve(FPairs.size() * 2);
    for (auto it = FPairs.rbegin(); it != FPairs.rend(); ++it) {
      if (FOwnsKeys && it->Key && seen.insert(it->Key).second)
        owned.push_back(it->Key);
      if (FOwnsValues && it->Value && seen.insert(it->Value).second)
        owned.push_back(it->Value);
    }
  } catch (...) {
    // Out of memory (in the destructor, too): fall back to a search that needs none.
    while (!FPairs.empty()) {
      const TvxDictionaryPair pair = FPairs.back();
      // Popping before the release matters: a pair still stored would count as a use of its own
      // objects, and they would not be deleted.
      FPairs.pop_back();
      ReleasePair(pair);
    }
    return;
  }
  FPairs.clear();
  for (TObject* object : owned)
    std::unique_ptr<TObject>{object}.reset();
}

bool TvxDictionary::ContainsKey(const TObject* key) const
{
  return IndexOfKey(key) >= 0;
}

bool TvxDictionary::ContainsValue(const TObject* value) const
{
  return std::any_of(FPairs.begin(), FPairs.end(),
                     [&](const TvxDictionaryPair& p) { return p.Value == value; });
}

TObject* TvxDictionary::Item(const TObject* key) const
{
  return FPairs[CheckedIndexOfKey(key)].Value;
}

void TvxDictionary::SetItem(const TObject* key, TObject* value)
{
  TvxDictionaryPair& pair = FPairs[CheckedIndexOfKey(key)];
  TObject* old = pair.Value;
  // Overwrite before releasing, so that the old value is found only if it is used elsewhere, for
  // example in another pair.
  pair.Value = value;
  // Writing the value that is already there must not delete it.
  if (FOwnsValues && old != value)
    Release(old);
}

TObject* TvxDictionary::TryGet(const TObject* key) const
{
  const qsizetype i = IndexOfKey(key);
  return i >= 0 ? FPairs[i].Value : nullptr;
}

void TvxDictionary::Remove(const TObject* key)
{
  // Extraction raises for an absent key before anything is released.
  ReleasePair(ExtractPair(key));
}

TvxDictionaryPair TvxDictionary::ExtractPair(const TObject* key)
{
  const qsizetype i = CheckedIndexOfKey(key);
  const TvxDictionaryPair pair = FPairs[i];
  // Later pairs move down by one, so indexes returned earlier by Add no longer fit them.
  FPairs.erase(FPairs.begin() + i);
  return pair;
}

QList<TObject*> TvxDictionary::KeysList() const
{
  QList<TObject*> keys;
  keys.reserve(Count());
  for (const TvxDictionaryPair& p : FPairs)
    keys.append(p.Key);
  return keys;
}

const TvxDictionaryPair& TvxDictionary::Pair(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  return FPairs[index];
}

qsizetype TvxDictionary::IndexOfKey(const TObject* key) const
{
  // Compares pointers only and never dereferences the key, so a null key finds a pair stored with
  // a null key.
  const auto it =
      std::find_if(FPairs.begin(), FPairs.end(), [&](const TvxDictionaryPair& p) { return p.Key == key; });
  return it == FPairs.end() ? -1 : it - FPairs.begin();
}

qsizetype TvxDictionary::CheckedIndexOfKey(const TObject* key) const
{
  const qsizetype i = IndexOfKey(key);
  if (i < 0)
    throw EListError::IndexError(-1);
  return i;
}

bool TvxDictionary::IsReferenced(const TObject* object) const
{
  // Keys and values both count: an object that is a value in one pair and a key in another is not
  // deleted while either use remains.
  return std::any_of(FPairs.begin(), FPairs.end(),
                     [&](const TvxDictionaryPair& p) { return p.Key == object || p.Value == object; });
}

void TvxDictionary::Release(TObject* object)
{
  if (object && !IsReferenced(object))
    std::unique_ptr<TObject>{object}.reset();
}

// Expects a pair that is not, or no longer, in the vector.
void TvxDictionary::ReleasePair(const TvxDictionaryPair& pair)
{
  if (FOwnsKeys)
    Release(pair.Key);
  // When key and value are the same object, the key's release above has already dealt with it; a
  // second release would delete it twice. If only values are owned, it is released here.
  if (FOwnsValues && !(FOwnsKeys && pair.Value == pair.Key))
    Release(pair.Value);
}

} // namespace vx
