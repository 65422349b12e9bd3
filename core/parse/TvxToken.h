#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace vx {

// Token kinds shared by every dialect; a grammar numbers its own kinds from 3.
inline constexpr int _EOF = 0;
inline constexpr int _NewLine = 1;
inline constexpr int _ignor = 2;
inline constexpr int charSetSize = 65536;

// One token of a scanned text. Offsets and columns count UTF-16 code units;
// lines and columns are 1-based. The text is a view into storage owned by the
// scanner that made the token, so a token is valid while its scanner keeps its
// token list (until the next Init or the scanner's destruction).
class TvxToken {
 public:
  int Kind() const { return FKind; }
  void SetKind(int v) { FKind = v; }
  int Offset() const { return FOffset; }
  void SetOffset(int v) { FOffset = v; }
  int Column() const { return FColumn; }
  void SetColumn(int v) { FColumn = v; }
  int Line() const { return FLine; }
  void SetLine(int v) { FLine = v; }
  bool IsComment() const { return FIsComment; }
  void SetIsComment(bool v) { FIsComment = v; }
  // Set when the scanner stopped before completing the construct; the token
  // keeps the kind of what it began, but no grammar terminal accepts it.
  bool IsError() const { return FIsError; }
  void SetIsError(bool v) { FIsError = v; }

  QString Text() const { return FText.toString(); }
  QStringView TextView() const { return FText; }
  // The view must point into storage that outlives the token (see
  // TvxBaseScanner::SourceText and StoreText).
  void SetTextView(QStringView v) { FText = v; }

  // New lines, whitespace and comments are passed over by the parser.
  bool IsSignificant() const { return FKind != _NewLine && FKind != _ignor && !FIsComment; }
  // The kind the parser matches: an error token matches no terminal.
  int MatchKind() const { return FIsError ? -1 : FKind; }

 private:
  int FKind = 0;
  int FOffset = 0;
  int FColumn = 1;
  int FLine = 1;
  QStringView FText;
  bool FIsComment = false;
  bool FIsError = false;
};

} // namespace vx
