#include "core/parse/TvxTokenTexts.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vx {

// Both ways out of Share end here: kept inline, as the copy it replaced was.
[[gnu::always_inline]] inline QString TvxTokenTexts::SharedAt(qsizetype at, qsizetype size)
{
  // The text holds the block as any copy of a QString holds its data: the
  // block's count of holders goes up by one.
  FBlock.ref();
  return QString(QString::DataPointer(FBlock.d_ptr(), FBlock.data() + at, size));
}

QString TvxTokenTexts::Share(QStringView text)
{
  const qsizetype size = text.size();
  if (size == 0)
    return text.toString();
  const char16_t* units = text.utf16();
  TRecent* recent = nullptr;
  if (size <= kLongestReused) {
    // The length and three units tell most names apart; texts that share a
    // place only cost a copy.
    const std::uint32_t hash = std::uint32_t(size) ^ (std::uint32_t(units[0]) << 5) ^
                               (std::uint32_t(units[size / 2]) << 11) ^ (std::uint32_t(units[size - 1]) << 17);
    recent = &FRecent[(hash * 0x9E3779B1u) >> (32 - kRecentBits)];
    if (recent->Size == size && std::equal(units, units + size, FBlock.data() + recent->At))
      return SharedAt(recent->At, size);
  }
  if (FUsed + size + 1 > FBlock.constAllocatedCapacity()) {
    // Small statements share a block; a large one gets a block of its size.
    constexpr qsizetype minimum = 2048;
    const qsizetype capacity = std::max({FExpected, size + 1, minimum});
    FBlock = QString::DataPointer(QTypedArrayData<char16_t>::allocate(capacity), 0);
    if (!FBlock.d_ptr())
      throw std::bad_alloc();
    FUsed = 0;
    FRecent.fill(TRecent{});
  }
  const qsizetype at = FUsed;
  char16_t* copy = FBlock.data() + at;
  std::memcpy(copy, units, std::size_t(size) * sizeof(char16_t));
  copy[size] = u'\0';
  FUsed += size + 1;
  if (recent)
    *recent = TRecent{std::int32_t(at), std::int32_t(size)};
  return SharedAt(at, size);
}

} // namespace vx
