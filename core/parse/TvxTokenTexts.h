#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace vx {

// Copies of token texts for syntax trees. The copies live side by side in shared
// blocks, each ending in a zero as any QString's data does, so a tree's names and
// symbols cost no allocation of their own; a short text already copied into the
// current block lately (a name used twice in a statement, say) is shared, not
// copied again. A block goes when its last text goes (trees of consecutive
// statements may share one); a text changed later detaches like any shared
// QString. One parse at a time uses an instance.
class TvxTokenTexts {
public:
  // The room a new block should have for the texts of the statement read now
  // (code units and terminators); the current block is filled first.
  void Expect(qsizetype units) { FExpected = units; }
  QString Share(QStringView text);

private:
  // Texts longer than this are always copied: they seldom repeat.
  static constexpr qsizetype kLongestReused = 32;
  static constexpr int kRecentBits = 8;
  // A text of the current block: where it starts and its length (0: none).
  struct TRecent {
    std::int32_t At = 0;
    std::int32_t Size = 0;
  };

  QString SharedAt(qsizetype at, qsizetype size);

  QString::DataPointer FBlock;
  qsizetype FUsed = 0;
  qsizetype FExpected = 0;
  // The texts copied last, by a hash of their content.
  std::array<TRecent, std::size_t(1) << kRecentBits> FRecent{};
};

} // namespace vx
