#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/builder/VxBuilderTypes.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TastNodeBase;
class TvxMetadataContainer;

namespace detail {

// A growable run of UTF-16 code units with an inline append; emptying it keeps the
// capacity, so a reused builder stops allocating after its first build. It is held
// as a write cursor and a limit, so an append checks the room left and moves one
// pointer.
class TextBuffer {
public:
  void Append(const QChar* text, qsizetype length)
  {
    Reserve(length);
    FEnd = Copy(FEnd, text, length);
  }
  // The pending space between tokens and the token with one check of the room left;
  // the space is stored always and kept only when asked for, which saves a branch.
  void AppendSpaced(bool space, const QChar* text, qsizetype length)
  {
    // Growing is left to a call of its own that does the whole append, so that
    // the usual path makes no call it has to come back from.
    if (FLimit - FEnd <= length) [[unlikely]]
      return AppendSpacedGrowing(space, text, length);
    char16_t* to = FEnd;
    *to = u' ';
    to += int(space);
    // The cursor moves before the copy, so that the copy is the last thing done.
    FEnd = to + length;
    Copy(to, text, length);
  }
  void Append(char16_t c)
  {
    Reserve(1);
    *FEnd++ = c;
  }
  void AppendRepeated(char16_t c, qsizetype count)
  {
    Reserve(count);
    for (qsizetype i = 0; i < count; ++i)
      *FEnd++ = c;
  }
  void Clear() { FEnd = FData.get(); }
  qsizetype Length() const { return qsizetype(FEnd - FData.get()); }
  QStringView View(qsizetype start, qsizetype length) const
  {
    return QStringView(FData.get() + start, length);
  }
  QStringView View() const { return View(0, Length()); }

private:
  void Reserve(qsizetype length)
  {
    if (FLimit - FEnd < length) [[unlikely]]
      Grow(length);
  }
  // Most pieces are a few characters: two overlapping fixed-size moves copy them
  // without a loop or a call. Returns the end of the copy. Inlined for a literal
  // whose length the compiler does not fold, the branches for other lengths draw
  // bounds warnings about code that never runs.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
  static char16_t* Copy(char16_t* to, const QChar* text, qsizetype length)
  {
    auto* out = reinterpret_cast<char*>(to);
    const auto* in = reinterpret_cast<const char*>(text);
    const std::size_t bytes = std::size_t(length) * sizeof(char16_t);
    if (bytes > 32) {
      std::memcpy(out, in, bytes);
    } else if (bytes >= 16) {
      Move<16>(out, in, bytes);
    } else if (bytes >= 8) {
      Move<8>(out, in, bytes);
    } else if (bytes >= 4) {
      Move<4>(out, in, bytes);
    } else if (bytes == 2) {
      std::memcpy(out, in, 2);
    }
    return to + length;
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  // Copies bytes (N to 2N of them) as a head and a tail of N bytes each.
  template <std::size_t N> static void Move(char* out, const char* in, std::size_t bytes)
  {
    char head[N], tail[N];
    std::memcpy(head, in, N);
    std::memcpy(tail, in + bytes - N, N);
    std::memcpy(out, head, N);
    std::memcpy(out + bytes - N, tail, N);
  }
  void Grow(qsizetype extra);
  [[gnu::noinline]] void AppendSpacedGrowing(bool space, const QChar* text, qsizetype length);

  std::unique_ptr<char16_t[]> FData;
  char16_t* FEnd = nullptr;
  char16_t* FLimit = nullptr;
};

} // namespace detail

// The text written so far. Pieces are copied into one buffer rather than kept as an
// array of shared strings: a piece then costs a copy of its few characters instead of
// reference counting, and the result is still allocated once at its final length.
class TvxSimpleStringVavezar {
public:
  void Append(QStringView text) { FText.Append(text.data(), text.size()); }
  void Append(char16_t c) { FText.Append(c); }
  // A space first when space is set.
  void AppendSpaced(bool space, QStringView text) { FText.AppendSpaced(space, text.data(), text.size()); }
  void AppendRepeated(char16_t c, qsizetype count) { FText.AppendRepeated(c, count); }
  void Clear() { FText.Clear(); }
  QString ToWideString() const { return FText.View().toString(); }

  qsizetype Length() const { return FText.Length(); }

private:
  detail::TextBuffer FText;
};

// Turns the tokens that syntax-tree nodes hand over into SQL text: keyword case, the
// one pending space between tokens, line breaks and indentation. Nodes never
// concatenate text themselves, so the same tree can be written in several layouts.
class TSQLVavezar : public TvxUpdatablePersistent {
public:
  using TvxOnBeginBuildSQLForNode = std::function<void(TSQLVavezar* sender, TastNodeBase* node)>;
  using TvxOnEndBuildSQLForNode = std::function<void(TSQLVavezar* sender, TastNodeBase* node)>;

  explicit TSQLVavezar(IvxBatchUpdatable* parent = nullptr);
  ~TSQLVavezar() override;

  // Copies the seventeen options, not the events, the container or any build state.
  void Assign(const TPersistent* source) override;

  // A whole build: BeginBuild, the tokens, EndBuild (also after a failure), GetResult.
  void BeginBuild();
  // How many builds began on this thread: what a caller's reads of text cost.
  static std::uint64_t BuildCount();
  // Changes whenever an option of this builder or of its formats changes, and differs
  // between any two builders: text written earlier with an equal stamp is still what
  // this builder would write.
  std::uint64_t OptionsStamp() const { return FOptionsStamp; }
  void NotifyUpdated() override;
  void NotifyChildUpdated(TObject* child) override;
  void EndBuild();
  QString GetResult() const;

  // The tokens. A token in the middle of a line goes straight into the result here,
  // inline, for the classes that write as the base does; the rest (indentation at a
  // line start, case-mapped keywords, the virtual writers of subclasses) goes
  // through WriteTokenSlow.
  void WriteKeyword(QStringView text)
  {
    if (FTokenState <= kSpacePending && FKeywordFormat == TvxKeywordFormat::akfFirstUpper) [[likely]]
      AppendToken(text);
    else
      WriteTokenSlow(TokenKind::Keyword, text);
  }
  void WriteBuiltin(QStringView text) { WriteToken(TokenKind::Builtin, text); }
  void WriteIdentifier(QStringView text) { WriteToken(TokenKind::Identifier, text); }
  void WriteSymbol(QStringView text) { WriteToken(TokenKind::Symbol, text); }
  void WriteNumber(QStringView text) { WriteToken(TokenKind::Number, text); }
  void WriteString(QStringView text) { WriteToken(TokenKind::String, text); }
  void WriteKeywordAndSpace(QStringView text, int level)
  {
    WriteKeyword(text);
    Space(level);
  }
  // Literals have their length known where they are written, so that the copy
  // of a one-character symbol or a short keyword is a fixed-size move.
  template <std::size_t N> void WriteKeyword(const char16_t (&text)[N]) { WriteKeyword(Literal(text)); }
  template <std::size_t N> void WriteBuiltin(const char16_t (&text)[N]) { WriteBuiltin(Literal(text)); }
  template <std::size_t N> void WriteIdentifier(const char16_t (&text)[N]) { WriteIdentifier(Literal(text)); }
  template <std::size_t N> void WriteSymbol(const char16_t (&text)[N]) { WriteSymbol(Literal(text)); }
  template <std::size_t N> void WriteNumber(const char16_t (&text)[N]) { WriteNumber(Literal(text)); }
  template <std::size_t N> void WriteString(const char16_t (&text)[N]) { WriteString(Literal(text)); }
  template <std::size_t N> void WriteKeywordAndSpace(const char16_t (&text)[N], int level)
  {
    WriteKeywordAndSpace(Literal(text), level);
  }
  // For callers holding a QString or a narrow literal.
  void WriteKeyword(const QString& text) { WriteKeyword(QStringView(text)); }
  void WriteBuiltin(const QString& text) { WriteBuiltin(QStringView(text)); }
  void WriteIdentifier(const QString& text) { WriteIdentifier(QStringView(text)); }
  void WriteSymbol(const QString& text) { WriteSymbol(QStringView(text)); }
  void WriteNumber(const QString& text) { WriteNumber(QStringView(text)); }
  void WriteString(const QString& text) { WriteString(QStringView(text)); }
  void WriteKeywordAndSpace(const QString& text, int level) { WriteKeywordAndSpace(QStringView(text), level); }

  // Requests a space before the next token; of several requests the lowest level is kept.
  void Space(int level)
  {
    if (!(FTokenState & kSpacePending)) {
      FTokenState |= kSpacePending;
      FPendingSpaceLevel = level;
    } else if (level < FPendingSpaceLevel) {
      FPendingSpaceLevel = level;
    }
  }
  // Requests a line break; a break at the start of a line is dropped.
  virtual void NewLine();
  void NewLineOrSpace(bool newLine, int level)
  {
    if (newLine)
      NewLine();
    else
      Space(level);
  }
  // Indentation levels are cumulative and always used in pairs.
  virtual void AddIndent(double amount);
  virtual void EndIndent();
  virtual void WriteIndent();
  double CurrentIndent() const;
  // Marks a good place for a line break; only the wrapping builder uses it.
  void GoodNewLinePos(int priority);
  void DoIndent();
  void WriteStringToResult(QStringView text) { FResultBuffer.Append(text); }

  // Nodes call these around their text; without handlers a node skips both.
  bool HasNodeEvents() const { return OnBeginBuildSQLForNode || OnEndBuildSQLForNode; }
  void DoBeginBuildSQLForNode(TastNodeBase* node)
  {
    if (OnBeginBuildSQLForNode)
      OnBeginBuildSQLForNode(this, node);
  }
  void DoEndBuildSQLForNode(TastNodeBase* node)
  {
    if (OnEndBuildSQLForNode)
      OnEndBuildSQLForNode(this, node);
  }

  // Not owned: the container used by nodes that render names from metadata.
  TvxMetadataContainer* MetadataContainer() const { return FMetadataContainer; }
  void SetMetadataContainer(TvxMetadataContainer* value)
  {
    detail::SetOption(*this, FMetadataContainer, value);
  }

  // The text of a line break: CR LF by default; hosts that write LF set it.
  const QString& NewLineText() const { return FNewLineText; }
  void SetNewLineText(const QString& value) { detail::SetOption(*this, FNewLineText, value); }

  int RightMargin() const { return FRightMargin; }
  void SetRightMargin(int value);
  // The right margin in effect: unlimited when RightMargin is 0 or less.
  double MarginWidth() const { return FMarginWidth; }

  TvxKeywordFormat KeywordFormat() const { return FKeywordFormat; }
  void SetKeywordFormat(TvxKeywordFormat value) { detail::SetOption(*this, FKeywordFormat, value); }
  TvxIdentQuotation QuoteIdentifiers() const { return FQuoteIdentifiers; }
  void SetQuoteIdentifiers(TvxIdentQuotation value) { detail::SetOption(*this, FQuoteIdentifiers, value); }

  TSQLVavezarSelectFormat* MainDaderFormat() { return FMainDaderFormat.get(); }
  const TSQLVavezarSelectFormat* MainDaderFormat() const { return FMainDaderFormat.get(); }
  void SetMainDaderFormat(const TSQLVavezarSelectFormat* value) { FMainDaderFormat->Assign(value); }
  TSQLVavezarSelectFormat* ExpressionsSubDaderFormat() { return FExpressionsSubDaderFormat.get(); }
  const TSQLVavezarSelectFormat* ExpressionsSubDaderFormat() const
  {
    return FExpressionsSubDaderFormat.get();
  }
  void SetExpressionsSubDaderFormat(const TSQLVavezarSelectFormat* value)
  {
    FExpressionsSubDaderFormat->Assign(value);
  }
  TSQLVavezarSelectFormat* FromSubDaderFormat() { return FFromSubDaderFormat.get(); }
  const TSQLVavezarSelectFormat* FromSubDaderFormat() const { return FFromSubDaderFormat.get(); }
  void SetFromSubDaderFormat(const TSQLVavezarSelectFormat* value) { FFromSubDaderFormat->Assign(value); }
  TSQLVavezarSelectFormat* CTESubDaderFormat() { return FCTESubDaderFormat.get(); }
  const TSQLVavezarSelectFormat* CTESubDaderFormat() const { return FCTESubDaderFormat.get(); }
  void SetCTESubDaderFormat(const TSQLVavezarSelectFormat* value) { FCTESubDaderFormat->Assign(value); }

  TvxObjectPrefixSkipping ObjectPrefixSkipping() const { return FObjectPrefixSkipping; }
  void SetObjectPrefixSkipping(TvxObjectPrefixSkipping value)
  {
    detail::SetOption(*this, FObjectPrefixSkipping, value);
  }
  bool UseAltNames() const { return FUseAltNames; }
  void SetUseAltNames(bool value) { detail::SetOption(*this, FUseAltNames, value); }
  bool ExpandVirtualFields() const { return FExpandVirtualFields; }
  void SetExpandVirtualFields(bool value) { detail::SetOption(*this, FExpandVirtualFields, value); }
  bool ExpandVirtualObjects() const { return FExpandVirtualObjects; }
  void SetExpandVirtualObjects(bool value) { detail::SetOption(*this, FExpandVirtualObjects, value); }

  TvxSkipKeywordMode OuterKeywordInLinks() const { return FOuterKeywordInLinks; }
  void SetOuterKeywordInLinks(TvxSkipKeywordMode value)
  {
    detail::SetOption(*this, FOuterKeywordInLinks, value);
  }
  TvxSkipKeywordMode InnerKeywordInLinks() const { return FInnerKeywordInLinks; }
  void SetInnerKeywordInLinks(TvxSkipKeywordMode value)
  {
    detail::SetOption(*this, FInnerKeywordInLinks, value);
  }
  TvxSkipKeywordMode AsKeywordInExpressionAlias() const { return FAsKeywordInExpressionAlias; }
  void SetAsKeywordInExpressionAlias(TvxSkipKeywordMode value)
  {
    detail::SetOption(*this, FAsKeywordInExpressionAlias, value);
  }
  TvxSkipKeywordMode AsKeywordInObjectAlias() const { return FAsKeywordInObjectAlias; }
  void SetAsKeywordInObjectAlias(TvxSkipKeywordMode value)
  {
    detail::SetOption(*this, FAsKeywordInObjectAlias, value);
  }

  bool ParenthesizeANDGroups() const { return FParenthesizeANDGroups; }
  void SetParenthesizeANDGroups(bool value) { detail::SetOption(*this, FParenthesizeANDGroups, value); }
  bool ParenthesizeSingleCriterion() const { return FParenthesizeSingleCriterion; }
  void SetParenthesizeSingleCriterion(bool value)
  {
    detail::SetOption(*this, FParenthesizeSingleCriterion, value);
  }

  TvxOnBeginBuildSQLForNode OnBeginBuildSQLForNode;
  TvxOnEndBuildSQLForNode OnEndBuildSQLForNode;

protected:
  // For builders whose line break is another text from the start.
  TSQLVavezar(IvxBatchUpdatable* parent, QString newLineText);

  // Width of a text in the units of indents and margins: its length in UTF-16 units.
  virtual double CalcWeight(QStringView text) const;
  virtual void DoAddIndent(double amount);
  virtual void DoEndIndent();
  virtual void BeginBuildInternal();
  virtual void EndBuildInternal();
  virtual void SpaceInternal(int level);
  virtual void NewLineInternal();
  virtual void WriteIndentInternal();
  virtual void GoodNewLinePosInternal(int priority);
  virtual void WriteKeywordInternal(QStringView text);
  virtual void WriteBuiltinInternal(QStringView text);
  virtual void WriteIdentifierInternal(QStringView text);
  virtual void WriteSymbolInternal(QStringView text);
  virtual void WriteNumberInternal(QStringView text);
  virtual void WriteStringInternal(QStringView text);

  TvxSimpleStringVavezar& ResultBuffer() { return FResultBuffer; }
  int IndentTop() const { return FIndentTop; }

private:
  enum class TokenKind { Keyword, Builtin, Identifier, Symbol, Number, String };
  // What stands between a token and a plain append, as bits of FTokenState: the
  // token is written inline only when no bit but the pending space is set.
  static constexpr std::uint8_t kSpacePending = 1;
  static constexpr std::uint8_t kLineStart = 2;
  // The builder's class writes, spaces or indents in its own way (set by BeginBuild).
  static constexpr std::uint8_t kIndirect = 4;

  // A string literal's text: all of the array but its terminating null.
  template <std::size_t N> static constexpr QStringView Literal(const char16_t (&text)[N])
  {
    return QStringView(text, qsizetype(N - 1));
  }
  void WriteToken(TokenKind kind, QStringView text)
  {
    if (FTokenState <= kSpacePending) [[likely]]
      AppendToken(text);
    else
      WriteTokenSlow(kind, text);
  }
  void AppendToken(QStringView text)
  {
    const bool space = FTokenState != 0;
    FTokenState = 0;
    FResultBuffer.AppendSpaced(space, text);
  }
  [[gnu::noinline]] void WriteTokenSlow(TokenKind kind, QStringView text);

  std::uint8_t FTokenState = kLineStart | kIndirect;
  int FPendingSpaceLevel = 2147483647;
  TvxSimpleStringVavezar FResultBuffer;
  TvxMetadataContainer* FMetadataContainer = nullptr;
  int FRightMargin = 80;
  std::unique_ptr<TSQLVavezarSelectFormat> FExpressionsSubDaderFormat;
  std::unique_ptr<TSQLVavezarSelectFormat> FMainDaderFormat;
  QString FNewLineText;
  std::vector<double> FIndentStack;
  int FIndentTop = -1;
  TvxKeywordFormat FKeywordFormat = TvxKeywordFormat::akfFirstUpper;
  std::unique_ptr<TSQLVavezarSelectFormat> FFromSubDaderFormat;
  std::unique_ptr<TSQLVavezarSelectFormat> FCTESubDaderFormat;
  TvxIdentQuotation FQuoteIdentifiers = TvxIdentQuotation::icIfNeed;
  TvxObjectPrefixSkipping FObjectPrefixSkipping = TvxObjectPrefixSkipping::opsSkipAll;
  bool FUseAltNames = true;
  bool FExpandVirtualFields = false;
  bool FExpandVirtualObjects = false;
  double FMarginWidth = 80.0;
  TvxSkipKeywordMode FOuterKeywordInLinks = TvxSkipKeywordMode::skDontCare;
  TvxSkipKeywordMode FInnerKeywordInLinks = TvxSkipKeywordMode::skDontCare;
  TvxSkipKeywordMode FAsKeywordInExpressionAlias = TvxSkipKeywordMode::skDontCare;
  TvxSkipKeywordMode FAsKeywordInObjectAlias = TvxSkipKeywordMode::skDontCare;
  bool FParenthesizeANDGroups = true;
  bool FParenthesizeSingleCriterion = false;
  std::uint64_t FOptionsStamp;
};

// One-line text: every line break becomes a space and indentation is always 0. The
// SQL context uses these for comparisons and for text sent to servers.
class TSQLVavezarFast : public TSQLVavezar {
public:
  explicit TSQLVavezarFast(IvxBatchUpdatable* parent = nullptr);

  void NewLine() override;

protected:
  // Levels are still counted, so an unbalanced EndIndent fails here as in the other builders.
  void DoAddIndent(double amount) override;
};

} // namespace vx
