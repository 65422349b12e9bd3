#pragma once

#include <QString>
#include <QStringView>

namespace vx {

// Copies of token texts for syntax trees. The copies live side by side in shared
// blocks, each ending in a zero as any QString's data does, so a tree's names and
// symbols cost no allocation of their own. A block goes when its last text goes
// (trees of consecutive statements may share one); a text changed later detaches
// like any shared QString. One parse at a time uses an instance.
class TvxTokenTexts {
public:
  // The room a new block should have for the texts of the statement read now
  // (code units and terminators); the current block is filled first.
  void Expect(qsizetype units) { FExpected = units; }
  QString Share(QStringView text);

private:
  QString::DataPointer FBlock;
  qsizetype FUsed = 0;
  qsizetype FExpected = 0;
};

} // namespace vx
