#include "core/parse/TvxTokenTexts.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vx {

QString TvxTokenTexts::Share(QStringView text)
{
  const qsizetype size = text.size();
  if (size == 0)
    return text.toString();
  if (FUsed + size + 1 > FBlock.constAllocatedCapacity()) {
    // Small statements share a block; a large one gets a block of its size.
    constexpr qsizetype minimum = 2048;
    const qsizetype capacity = std::max({FExpected, size + 1, minimum});
    FBlock = QString::DataPointer(QTypedArrayData<char16_t>::allocate(capacity), 0);
    if (!FBlock.d_ptr())
      throw std::bad_alloc();
    FUsed = 0;
  }
  char16_t* at = FBlock.data() + FUsed;
  std::memcpy(at, text.utf16(), std::size_t(size) * sizeof(char16_t));
  at[size] = u'\0';
  FUsed += size + 1;
  // The text holds the block as any copy of a QString holds its data: the
  // block's count of holders goes up by one.
  FBlock.ref();
  return QString(QString::DataPointer(FBlock.d_ptr(), at, size));
}

} // namespace vx
