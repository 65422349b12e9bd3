#include "core/builder/TSQLVavezarPiped.h"

namespace vx {

namespace {
constexpr std::size_t npos = std::size_t(-1);
using ET = TSQLVavezarElementType;
} // namespace

TSQLVavezarPiped::TSQLVavezarPiped(IvxBatchUpdatable* parent) : TSQLVavezar(parent)
{
}

void TSQLVavezarPiped::Assign(const TPersistent* source)
{
  if (!dynamic_cast<const TSQLVavezar*>(source)) {
    TSQLVavezar::Assign(source);
    return;
  }
  detail::InBatch(*this, [&] {
    TSQLVavezar::Assign(source);
    if (const auto* src = dynamic_cast<const TSQLVavezarPiped*>(source)) {
      SetDynamicIndents(src->DynamicIndents());
      SetDynamicRightMargin(src->DynamicRightMargin());
    }
  });
}

// The indentation stack changes only when these elements are written, so it always
// describes the line being written, not the one being buffered.
void TSQLVavezarPiped::AddIndent(double amount)
{
  AddMarker(ET::vxetAddIndent, 0, amount);
}

void TSQLVavezarPiped::EndIndent()
{
  AddMarker(ET::vxetEndIndent);
}

void TSQLVavezarPiped::BeginBuildInternal()
{
  TSQLVavezar::BeginBuildInternal();
  ClearLine();
  FSpaceWeight = CalcWeight(u" ");
}

void TSQLVavezarPiped::EndBuildInternal()
{
  WriteBuffer();
  TSQLVavezar::EndBuildInternal();
}

void TSQLVavezarPiped::SpaceInternal(int level)
{
  TSQLVavezarElement& e = NewElement(FSpaceWeight);
  e.ElementType = ET::vxetSpace;
  e.Priority = level;
  e.TextStart = FLineText.Length();
  e.TextLength = 1;
  FLineText.Append(u' ');
}

void TSQLVavezarPiped::NewLineInternal()
{
  WriteBuffer();
  WriteStringToResult(NewLineText());
}

void TSQLVavezarPiped::WriteIndentInternal()
{
  AddMarker(ET::vxetIndent);
}

void TSQLVavezarPiped::GoodNewLinePosInternal(int priority)
{
  AddMarker(ET::vxetNewLinePoint, priority);
}

void TSQLVavezarPiped::WriteKeywordInternal(QStringView text)
{
  AddString(text);
}

void TSQLVavezarPiped::WriteBuiltinInternal(QStringView text)
{
  AddString(text);
}

void TSQLVavezarPiped::WriteIdentifierInternal(QStringView text)
{
  AddString(text);
}

void TSQLVavezarPiped::WriteSymbolInternal(QStringView text)
{
  AddString(text);
}

void TSQLVavezarPiped::WriteNumberInternal(QStringView text)
{
  AddString(text);
}

void TSQLVavezarPiped::WriteStringInternal(QStringView text)
{
  AddString(text);
}

void TSQLVavezarPiped::AddString(QStringView text)
{
  const double weight = CalcWeight(text);
  TSQLVavezarElement& e = NewElement(weight);
  e.TextStart = FLineText.Length();
  e.TextLength = text.size();
  FLineText.Append(text.data(), text.size());
}

void TSQLVavezarPiped::AddMarker(TSQLVavezarElementType type, int priority, double indentValue)
{
  TSQLVavezarElement& e = NewElement(0);
  e.ElementType = type;
  e.Priority = priority;
  e.IndentValue = indentValue;
}

QStringView TSQLVavezarPiped::ElementText(std::size_t index) const
{
  const TSQLVavezarElement& e = Element(index);
  return FLineText.View(e.TextStart, e.TextLength);
}

// Writes the elements one line segment at a time: up to the chosen break, or all of
// them when the rest fits or offers no break. Strings and spaces lie side by side in
// the line text, so a run of them goes out as one piece.
void TSQLVavezarPiped::WriteBuffer()
{
  bool breakPending = false;
  const std::size_t count = FCount;
  qsizetype runStart = 0;
  qsizetype runEnd = 0;
  auto flushRun = [&] {
    if (runEnd > runStart)
      WriteStringToResult(FLineText.View(runStart, runEnd - runStart));
    runStart = runEnd = 0;
  };
  try {
    while (FFirst < count) {
      const std::size_t best = FindBreak();
      const std::size_t stop = best == npos ? count : best;
      double column = CurrentIndent();
      while (FFirst < stop) {
        const std::size_t index = FFirst++;
        const TSQLVavezarElement& e = FElements[index];
        // Text continuing the line joins the run; everything else is an exception to that.
        if (e.ElementType == ET::vxetSpace || (e.ElementType == ET::vxetString && !breakPending)) {
          if (runEnd == runStart)
            runStart = e.TextStart;
          runEnd = e.TextStart + e.TextLength;
          column += e.Weight;
          continue;
        }
        switch (e.ElementType) {
        case ET::vxetString:
          // The first text after a soft break starts with the indentation.
          flushRun();
          DoIndent();
          breakPending = false;
          runStart = e.TextStart;
          runEnd = e.TextStart + e.TextLength;
          column += e.Weight;
          break;
        case ET::vxetSpace:
        case ET::vxetNewLinePoint:
          break;
        case ET::vxetAddIndent:
          WriteAddIndent(index, column);
          break;
        case ET::vxetEndIndent:
          DoEndIndent();
          break;
        case ET::vxetIndent:
          flushRun();
          DoIndent();
          break;
        }
      }
      flushRun();
      if (best != npos) {
        ++FFirst;
        WriteStringToResult(NewLineText());
        breakPending = true;
      }
    }
  } catch (...) {
    // What was written before the failing element still reaches the result.
    flushRun();
    throw;
  }
  ClearLine();
}

void TSQLVavezarPiped::ClearLine()
{
  FCount = 0;
  FFirst = 0;
  FLineText.Clear();
  FLineWidth = 0;
  FLinePeak = -std::numeric_limits<double>::infinity();
}

// Scores every candidate up to the element that overflows the margin: a space of
// level 0 scores 100, otherwise nearer the margin is better, and within the last ten
// columns the distance is compressed so that candidates there differ little. Of equal
// scores the later candidate wins. Only the rest of the line is scanned, and only up
// to the overflow, so wrapping a long line stays linear.
std::size_t TSQLVavezarPiped::FindBreak() const
{
  const double margin = MarginWidth();
  const double indent = FDynamicRightMargin ? 0.0 : CurrentIndent();
  // The scan would run to the end without passing the margin.
  if (FFirst == 0 && !(FLinePeak + indent > margin))
    return npos;
  double width = 0;
  std::size_t best = npos;
  double bestScore = 0;
  for (std::size_t i = FFirst, n = FCount; i < n; ++i) {
    const TSQLVavezarElement& e = FElements[i];
    if (e.ElementType == ET::vxetNewLinePoint || (e.ElementType == ET::vxetSpace && e.Priority != -1)) {
      double r = margin - (width + indent);
      if (r < 10)
        r = r / 10 + 10;
      const double score = 100 - e.Priority * r;
      if (best == npos || score >= bestScore) {
        best = i;
        bestScore = score;
      }
    }
    if (width + e.Weight + indent > margin)
      return best;
    width += e.Weight;
  }
  return npos;
}

void TSQLVavezarPiped::WriteAddIndent(std::size_t index, double column)
{
  const TSQLVavezarElement& e = FElements[index];
  if (!FDynamicIndents || !(e.IndentValue > 0)) {
    DoAddIndent(e.IndentValue);
    return;
  }
  // Line up with the column where the indented part begins, after its space.
  double amount = column - CurrentIndent();
  std::size_t next = index + 1;
  while (next < FCount && (FElements[next].ElementType == ET::vxetNewLinePoint ||
                           FElements[next].ElementType == ET::vxetAddIndent ||
                           FElements[next].ElementType == ET::vxetEndIndent))
    ++next;
  if (next < FCount && FElements[next].ElementType == ET::vxetSpace)
    amount += 1;
  DoAddIndent(amount);
}

} // namespace vx
