#pragma once

#include "core/builder/TSQLVavezar.h"

#include <QString>

#include <cstddef>
#include <limits>
#include <vector>

namespace vx {

enum class TSQLVavezarElementType : int {
  vxetString = 0,
  vxetSpace = 1,
  vxetNewLinePoint = 2,
  vxetAddIndent = 3,
  vxetEndIndent = 4,
  vxetIndent = 5
};

// One buffered element of the current output line of the wrapping builder. The texts
// of a line are kept together in the builder's line buffer, so an element is plain
// data and buffering a token copies a few characters instead of sharing a string.
struct TSQLVavezarElement {
  TSQLVavezarElementType ElementType = TSQLVavezarElementType::vxetString;
  // The space level of a space, the priority of a new-line point.
  int Priority = 0;
  // The amount of an AddIndent.
  double IndentValue = 0;
  // Width of a string or a space; 0 for the other kinds.
  double Weight = 0;
  // Where the text of a string or a space lies in the line buffer; it is also the text
  // written, since none of the writers gives an alternative output text.
  qsizetype TextStart = 0;
  qsizetype TextLength = 0;
};

// Formatted text wrapped at the right margin. The elements of the current hard line
// are buffered; when the line is complete they are written with soft breaks at the
// best-scoring spaces and new-line points.
class TSQLVavezarPiped : public TSQLVavezar {
public:
  explicit TSQLVavezarPiped(IvxBatchUpdatable* parent = nullptr);

  // The base options and, from another wrapping builder, its two own flags.
  void Assign(const TPersistent* source) override;

  void AddIndent(double amount) override;
  void EndIndent() override;

  // Indentation opened on a wrapped line lines up with the column where it was opened.
  bool DynamicIndents() const { return FDynamicIndents; }
  void SetDynamicIndents(bool value) { detail::SetOption(*this, FDynamicIndents, value); }
  // The margin is measured from the indentation rather than from the line start.
  bool DynamicRightMargin() const { return FDynamicRightMargin; }
  void SetDynamicRightMargin(bool value) { detail::SetOption(*this, FDynamicRightMargin, value); }

  // The elements of the current line not written yet.
  std::size_t ElementCount() const { return FCount - FFirst; }
  const TSQLVavezarElement& Element(std::size_t index) const { return FElements[FFirst + index]; }
  // The text an element writes: its token, " " for a space, nothing for the other kinds.
  QStringView ElementText(std::size_t index) const;

protected:
  void BeginBuildInternal() override;
  void EndBuildInternal() override;
  void SpaceInternal(int level) override;
  void NewLineInternal() override;
  void WriteIndentInternal() override;
  void GoodNewLinePosInternal(int priority) override;
  void WriteKeywordInternal(QStringView text) override;
  void WriteBuiltinInternal(QStringView text) override;
  void WriteIdentifierInternal(QStringView text) override;
  void WriteSymbolInternal(QStringView text) override;
  void WriteNumberInternal(QStringView text) override;
  void WriteStringInternal(QStringView text) override;

  // Writes the buffered line, breaking it at the margin.
  void WriteBuffer();

private:
  void ClearLine();
  void AddString(QStringView text);
  void AddMarker(TSQLVavezarElementType type, int priority = 0, double indentValue = 0);
  // A fresh element at the end of the line, in storage kept from earlier lines.
  TSQLVavezarElement& NewElement(double weight)
  {
    FLineWidth += weight;
    if (FLineWidth > FLinePeak)
      FLinePeak = FLineWidth;
    if (FCount == FElements.size())
      FElements.resize(FCount * 2 + 64);
    TSQLVavezarElement& e = FElements[FCount++];
    e = TSQLVavezarElement();
    e.Weight = weight;
    return e;
  }
  // Index of the element to break at, or npos when the rest of the line is written whole.
  std::size_t FindBreak() const;
  // Applies an indentation marker that is being written.
  void WriteAddIndent(std::size_t index, double column);

  bool FDynamicIndents = false;
  bool FDynamicRightMargin = false;
  // The line is FElements[FFirst, FCount); the elements before FFirst are written.
  // The storage is kept between lines.
  std::vector<TSQLVavezarElement> FElements;
  std::size_t FFirst = 0;
  std::size_t FCount = 0;
  // The characters of the buffered strings and spaces, side by side in element order.
  detail::TextBuffer FLineText;
  // CalcWeight(" ") for the current build; spaces are the most frequent element.
  double FSpaceWeight = 1;
  // The running width of the buffered line and the widest it reached after any element,
  // which is what the break scan compares with the margin: a line whose peak fits is
  // written without scanning it.
  double FLineWidth = 0;
  double FLinePeak = -std::numeric_limits<double>::infinity();
};

} // namespace vx
