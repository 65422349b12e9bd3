#pragma once

#include "core/base/TPersistent.h"
#include "core/parse/TvxCharSet.h"
#include "core/parse/TvxToken.h"
#include "core/parse/TvxTokenTexts.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace vx {

// Base of every dialect's scanner. Init tokenises the whole text at once and
// keeps every token, new lines, whitespace and comments included, for the
// parser and the SQL context to read by index.
//
// A dialect fills three operations: InitInternal (its start table), NextToken
// (its automaton) and CheckLiteral (its keywords). NextToken keeps this
// contract: a CR or LF gives NewLineToken; a comment opener tries the comment
// routine, which restores the state exactly when no comment follows; anything
// else is one token starting at the current position. Automata test Ch (lower
// case) and the token text is always the source as written.
class TvxBaseScanner : public TObject {
public:
  TvxBaseScanner();
  ~TvxBaseScanner() override;

  // Creates a scanner class through its default constructor and runs its
  // InitInternal (which a base constructor cannot call).
  template <class T> static std::unique_ptr<T> Create()
  {
    auto s = std::make_unique<T>();
    s->EnsureInitialized();
    return s;
  }

  // Tokenises text completely; the tokens of an earlier Init are dropped.
  // A text longer than MaxTextLength code units raises EvxSQLError.
  void Init(const QString& text);
  // How many texts Init tokenised on this thread: what a caller's parse costs.
  static std::uint64_t ScanCount();
  static constexpr int MaxTextLength = 0x7FFFFFF0;

  // At least 1 after Init: the last token is the end of text.
  int GetCount() const { return int(FTokens.size()); }
  // Any index outside the list yields the end-of-text token.
  const TvxToken& GetToken(int index) const
  {
    if (index < 0 || index >= int(FTokens.size()))
      return FTokens.empty() ? NoToken() : FTokens.back();
    return FTokens[std::size_t(index)];
  }
  // The first index at or after index whose token is significant (not a new
  // line, whitespace or comment); past the end, the end-of-text token's index.
  int NextSignificant(int index) const
  {
    if (index < 0)
      index = 0;
    const int count = int(FTokens.size());
    return index >= count ? count - 1 : FNextSig[std::size_t(index)].Index;
  }
  // Per token index, and one past the last: the next significant token at or
  // after it and the kind a terminal matches there (-1 for an error token).
  // The parser's look-ahead reads it.
  struct TvxNextSignificant {
    int Index, Kind;
  };
  const TvxNextSignificant* NextSignificantTable() const { return FNextSig.get(); }
  const std::vector<TvxToken>& Tokens() const { return FTokens; }
  // The text of the last Init.
  const QString& Source() const { return FSource; }
  // A copy of text (a token's, usually) for a syntax tree; copies share blocks.
  QString ShareText(QStringView text) { return FTreeTexts.Share(text); }

  bool SkipComments() const { return FSkipComments; }
  void SetSkipComments(bool v) { FSkipComments = v; }
  bool SkipSpaces() const { return FSkipSpaces; }
  void SetSkipSpaces(bool v) { FSkipSpaces = v; }

  TvxStartTable& StartTable() { return FStartTable; }
  const TvxCharSet& IgnoreSet() const { return FIgnoreSet; }

  // Runs InitInternal once; Init calls it when Create was bypassed.
  void EnsureInitialized();

protected:
  virtual void CheckLiteral(TvxToken& token) = 0;
  virtual TvxToken NextToken() = 0;
  virtual void InitInternal() = 0;

  // Advances to the next character: Pos grows (also at the end), OrigCh is the
  // code unit as written and Ch its lower case, or -1 at the end.
  void NextCh() { MoveTo(FPos + 1); }
  // Moves to position pos as if NextCh had been called until there; pos is past
  // the current position and at most the text's length.
  void MoveTo(int pos)
  {
    FPos = pos;
    if (pos >= FSize) {
      FCh = -1;
      FOrigCh = 0;
      return;
    }
    const char16_t c = FChars[pos];
    FOrigCh = c;
    FCh = ToLower(c);
  }
  // Reads one line break (CR LF, CR or LF) as a new-line token, or nothing when
  // the current character is no line break.
  std::optional<TvxToken> NewLineToken();

  // Init reads the most frequent tokens itself, without a call of NextToken for
  // each, where the scanner says NextToken would read them so and change
  // nothing else at their first character (ASCII, lower case):

  // a space (U+0020) as the run of the characters of chars (a table that
  // outlives the scanner) from there, a token of kind kind (null chars: no);
  void SetSpaceRuns(const TvxCharSet* chars, int kind)
  {
    FSpaceRuns = chars;
    FSpaceRunKind = kind;
    FStarts[' '] = chars ? kStartSpaceRun : kStartNone;
  }
  // c as the first of an identifier: the run of the characters of cont (a
  // table that outlives the scanner) from there, of kind kind, that CheckLiteral
  // then reads (every identifier start names the same cont and kind);
  void SetIdentifierStart(char16_t c, const TvxCharSet* cont, int kind)
  {
    FIdentCont = cont;
    FIdentKind = kind;
    FStarts[c & 127] = kStartIdentifier;
  }
  // c alone as a token of kind kind (0 or more);
  void SetSingleStart(char16_t c, int kind) { FStarts[c & 127] = std::uint16_t(kStartSingle + kind); }
  // and none of them.
  void ClearStarts()
  {
    FStarts.fill(kStartNone);
    FSpaceRuns = nullptr;
  }

  // The first position from pos (at most the text's length) on whose code unit
  // (lower case) is not in cls. The text is a QString's, so a zero code unit
  // follows its last: only a zero needs the bounds test.
  [[gnu::always_inline]] int RunEnd(const TvxCharSet& cls, int pos) const
  {
    const char16_t* s = FChars;
    for (;; ++pos) {
      const char16_t c = s[pos];
      if (char16_t(c - 1) < 127) {
        if (!cls.HasLowerCaseOf(c))
          break;
      } else if (pos >= FSize || !cls.Items(ToLower(c))) {
        break;
      }
    }
    return pos;
  }

  // A token starting at the current position, of kind kind, still without text.
  TvxToken BeginToken(int kind = 0) const
  {
    TvxToken t;
    t.SetKind(kind);
    t.SetOffset(FPos);
    t.SetLine(FLine);
    t.SetColumn(FPos - FLineStartOffset + 1);
    return t;
  }
  // Sets the token's text to the source from its offset to the current position.
  void EndToken(TvxToken& token) const
  {
    const int end = FPos < FSize ? FPos : FSize;
    token.SetTextView(QStringView(FChars + token.Offset(), end - token.Offset()));
  }
  QStringView SourceText(int offset, int length) const { return QStringView(FSource).mid(offset, length); }
  // Keeps text for a token whose text is not a slice of the source.
  QStringView StoreText(QString text);

  // Everything a failed comment attempt restores.
  struct TvxScanState {
    int Pos, Ch, Line, LineStartOffset;
    char16_t OrigCh;
  };
  TvxScanState SaveState() const { return {FPos, FCh, FLine, FLineStartOffset, FOrigCh}; }
  void RestoreState(const TvxScanState& s);

  int Ch() const { return FCh; }
  char16_t OrigCh() const { return FOrigCh; }
  int Pos() const { return FPos; }
  int Line() const { return FLine; }
  int LineStartOffset() const { return FLineStartOffset; }
  // The code unit after the current one as written, or -1.
  int PeekCh() const { return FPos + 1 < FSize ? int(FChars[FPos + 1]) : -1; }
  // The text's code units and their number, for readers that run over many at once.
  const char16_t* Chars() const { return FChars; }
  int Size() const { return FSize; }

  static char16_t LowerCase(char16_t c);
  // LowerCase with ASCII decided inline: every character read is lowered.
  static char16_t ToLower(char16_t c)
  {
    return c < 128 ? (unsigned(c - u'A') < 26u ? char16_t(c + 32) : c) : LowerCase(c);
  }

private:
  // Room for an entry per token the list has room for, and one more; keeps the
  // entries written so far.
  void GrowNextSignificant(std::size_t written);
  struct TvxNextToken;
  // The end-of-text token of a scanner that has not been initialised.
  static const TvxToken& NoToken();

  std::vector<TvxToken> FTokens;
  // GetCount() + 1 entries, written once each after the tokens are read.
  std::unique_ptr<TvxNextSignificant[]> FNextSig;
  std::size_t FNextSigCapacity = 0;
  std::deque<QString> FStoredTexts;
  QString FSource;
  TvxTokenTexts FTreeTexts;
  TvxStartTable FStartTable;
  const char16_t* FChars = nullptr;
  int FSize = 0;
  TvxCharSet FIgnoreSet;
  // What Init reads itself at each ASCII character (see SetSpaceRuns).
  enum : std::uint16_t { kStartNone, kStartSpaceRun, kStartIdentifier, kStartSingle };
  std::array<std::uint16_t, 128> FStarts{};
  const TvxCharSet* FSpaceRuns = nullptr;
  int FSpaceRunKind = 0;
  const TvxCharSet* FIdentCont = nullptr;
  int FIdentKind = 0;
  int FCh = -1;
  char16_t FOrigCh = 0;
  int FPos = -1;
  int FLine = 1;
  int FLineStartOffset = 0;
  bool FSkipComments = true;
  bool FSkipSpaces = true;
  bool FInitialized = false;
};

} // namespace vx
