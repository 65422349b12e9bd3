#include "core/context/TvxIndexedNamesList.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"

#include <optional>

namespace vx {

TvxNameTokens::TvxNameTokens(const TSQLQualifiedName* name)
{
  if (!name)
    return;
  const int count = name->GetCount();
  if (name->DBLink() || count > kInline) {
    name->GetTokensToCompare(FHeap);
    FData = FHeap.data();
    FSize = qsizetype(FHeap.size());
    return;
  }
  // GetTokensToCompare's order: from the outermost part to the object name.
  for (int i = count - 1; i >= 0; --i)
    if (const TastToken* part = name->GetItems(i))
      FInline[size_t(FSize++)] = part;
}

bool TvxNameTokens::Equals(const TvxBaseSQLContext& context, const TvxNameTokens& other) const
{
  if (FSize != other.FSize)
    return false;
  // From the object name outwards: names differ there most often.
  for (qsizetype i = FSize; i-- > 0;)
    if (!context.IsTokensEqual(FData[i], other.FData[i]))
      return false;
  return true;
}

namespace {

// Names the identifier rule may call equal have as many tokens and object names
// that fold alike. Between ASCII texts every rule (upper-casing, lower-casing,
// ignoring case, exact) is at most as coarse as ignoring ASCII case, so the key
// hashes the object name with ASCII letters lower-cased. A text with any other
// character may equal a text of another length, or an ASCII one (ß and SS, the
// Kelvin sign and k): it gets no key.
std::optional<quint64> KeyOf(const TvxNameTokens& tokens)
{
  quint64 hash = 14695981039346656037ull ^ quint64(tokens.Size());
  if (const TastToken* object = tokens.Object())
    for (const QChar c : object->Token()) {
      char16_t u = c.unicode();
      if (u >= 0x80)
        return std::nullopt;
      if (u >= u'A' && u <= u'Z')
        u = char16_t(u + 32);
      hash = (hash ^ u) * 1099511628211ull;
    }
  return hash;
}

} // namespace

TvxIndexedNamesList::TvxIndexedNamesList(std::unique_ptr<TSQLQualifiedNamesList> list)
    : FList(std::move(list))
{
  FIndexedCount = FList->Count();
  for (int i = 0; i < FIndexedCount; ++i) {
    const TvxNameTokens tokens(FList->GetItems(i));
    if (const std::optional<quint64> key = KeyOf(tokens))
      FBuckets[*key].push_back(i);
    else
      FUnkeyed.push_back(i);
  }
}

TvxIndexedNamesList::~TvxIndexedNamesList() = default;

int TvxIndexedNamesList::IndexOf(const TSQLQualifiedName* name) const
{
  const TvxBaseSQLContext* context = FList->Context();
  const TvxNameTokens wanted(name);
  const std::optional<quint64> key = KeyOf(wanted);
  // A name without a key may equal any listed name; a list changed behind the
  // index's back is searched as it is now.
  if (!context || !key || FList->Count() != FIndexedCount)
    return FList->FindByName(name);

  static const std::vector<int> none;
  const auto bucket = FBuckets.find(*key);
  const std::vector<int>& keyed = bucket == FBuckets.end() ? none : bucket->second;
  // Both runs ascend: merged, the first equal name is the list's first.
  auto k = keyed.begin();
  auto u = FUnkeyed.begin();
  while (k != keyed.end() || u != FUnkeyed.end()) {
    const int index = u == FUnkeyed.end() || (k != keyed.end() && *k < *u) ? *k++ : *u++;
    if (wanted.Equals(*context, TvxNameTokens(FList->GetItems(index))))
      return index;
  }
  return -1;
}

} // namespace vx
