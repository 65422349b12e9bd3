#pragma once

#include "core/base/TPersistent.h"

#include <QList>

#include <vector>

namespace vx {

// One entry of a TvxDictionary: the key, then the value.
struct TvxDictionaryPair {
  TObject* Key = nullptr;
  TObject* Value = nullptr;
};

// A map from object to object, keyed by identity (the pointer, never the content),
// kept in insertion order. Lookups are linear, which suits the small maps it serves.
//
// With OwnsKeys (OwnsValues) the dictionary owns the keys (values) handed to it and
// deletes them when their pair is removed, on Clear and when it is destroyed; a value
// replaced through SetItem is deleted too. An object is deleted only once and never
// while another pair still refers to it, so adding the same object twice is safe.
class TvxDictionary : public TObject {
 public:
  TvxDictionary(bool ownsKeys, bool ownsValues);
  ~TvxDictionary() override;

  bool OwnsKeys() const { return FOwnsKeys; }
  bool OwnsValues() const { return FOwnsValues; }

  // Appends a pair without looking for the key: a second pair with the same key is
  // never found by lookups, which return the first. Returns the pair's index. What
  // the dictionary owns is its own from the call on, even when the call fails.
  int Add(TObject* key, TObject* value);
  // Removes every pair, from the last to the first, deleting what is owned.
  void Clear();
  bool ContainsKey(const TObject* key) const;
  bool ContainsValue(const TObject* value) const;
  int Count() const { return static_cast<int>(FPairs.size()); }

  // The value of the first pair with the key; EListError (index -1) when there is none.
  TObject* Item(const TObject* key) const;
  // Replaces the value of the first pair with the key, deleting the old value when
  // owned. An absent key raises EListError (index -1); the dictionary then does not
  // take over the new value.
  void SetItem(const TObject* key, TObject* value);
  // The value of the first pair with the key, or null.
  TObject* TryGet(const TObject* key) const;
  // Deletes the first pair with the key and what it owns; EListError when absent.
  void Remove(const TObject* key);
  // Takes the first pair with the key out without deleting anything: the caller
  // takes over what the dictionary owned. EListError when absent.
  TvxDictionaryPair ExtractPair(const TObject* key);
  // All keys in insertion order.
  QList<TObject*> KeysList() const;

  // The pair at an index, in insertion order.
  const TvxDictionaryPair& Pair(int index) const;

 private:
  qsizetype IndexOfKey(const TObject* key) const;
  qsizetype CheckedIndexOfKey(const TObject* key) const;
  bool IsReferenced(const TObject* object) const;
  // Deletes an owned object unless a remaining pair still refers to it.
  void Release(TObject* object);
  void ReleasePair(const TvxDictionaryPair& pair);

  bool FOwnsKeys;
  bool FOwnsValues;
  std::vector<TvxDictionaryPair> FPairs;
};

} // namespace vx
