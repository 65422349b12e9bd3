#pragma once

#include "core/parse/TvxBaseScanner.h"
#include "core/parse/TvxScanTable.h"

#include <QStringView>

#include <array>
#include <cstdint>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vx {

// A dialect's keyword table: lower-case ASCII spellings with their kinds. When a
// spelling occurs twice, the first entry wins, as in a linear comparison chain.
class TvxKeywordTable {
public:
  struct Entry {
    const char* Spelling;
    int Kind;
  };
  TvxKeywordTable(std::initializer_list<Entry> entries);
  explicit TvxKeywordTable(const std::vector<Entry>& entries);

  // The kind of a keyword spelled text in any letter case, or -1. Only an
  // all-ASCII text can be a keyword.
  int Find(QStringView text) const;
  int Count() const { return int(FSpellings.size()); }

private:
  void Add(const Entry& e);
  std::vector<std::string> FSpellings;
  std::unordered_map<std::string, int> FKinds;
  std::size_t FMaxLength = 0;
};

// The fixed symbols of a dialect, read by longest match without backtracking.
class TvxSymbolTable {
public:
  struct Entry {
    const char* Text;
    int Kind;
  };
  // errorKinds gives the kind of an incomplete symbol (a prefix that is no
  // symbol itself, like a lone "|" where only "||" exists); without an entry
  // the kind of the first symbol with that prefix is used.
  TvxSymbolTable(std::initializer_list<Entry> symbols, std::initializer_list<Entry> errorKinds = {});

  // Whether ch (lower case) begins a symbol.
  bool Starts(int ch) const;

private:
  friend class TvxScannerKit;
  std::vector<std::pair<std::u16string, int>> FSymbols;
  std::vector<std::pair<std::u16string, int>> FErrorKinds;
};

// The hook of a table without hooks.
struct TvxNoHook {};

// The switch codes of a scan table's ASCII characters.
template <const TvxScanTable& T> inline constexpr std::array<std::uint8_t, 128> kScanCodes = T.Codes();

// The shared readers of the dialect scanners: whitespace and identifier runs,
// comments, quoted literals, numbers and symbols. Each starts at the current
// character and returns a token whose text is the source as written.
class TvxScannerKit : public TvxBaseScanner {
protected:
  // The end-of-text token at the current position.
  TvxToken EofToken() const { return BeginToken(_EOF); }
  // The readers of the most frequent tokens are inline, so that a dialect's
  // NextToken builds the token in place without a call per token.

  // One character of a kind (an unrecognised character gives the dialect's noSym).
  TvxToken Single(int kind)
  {
    TvxToken t = BeginToken(kind);
    NextCh();
    EndToken(t);
    return t;
  }
  // The current character and every following one in cls (tested on Ch).
  [[gnu::always_inline]] TvxToken Run(const TvxCharSet& cls, int kind)
  {
    TvxToken t = BeginToken(kind);
    MoveTo(RunEnd(cls, Pos() + 1));
    EndToken(t);
    return t;
  }
  // An identifier: the current character and every following one in cont; when
  // the result has identKind, CheckLiteral may make it a keyword.
  [[gnu::always_inline]] TvxToken Identifier(const TvxCharSet& cont, int identKind)
  {
    TvxToken t = Run(cont, identKind);
    CheckLiteral(t);
    return t;
  }

  // A comment from opener (lower case, its first character current) to the end
  // of the line, the line break excluded; nothing, with the state restored,
  // when opener does not follow.
  std::optional<TvxToken> LineComment(std::u16string_view opener, int kind);
  // A block comment from opener to closer; line breaks inside are counted as
  // lines. Nested comments need as many closers as openers. A comment the text
  // ends in is still a comment. Nothing, with the state restored, when opener
  // does not follow.
  std::optional<TvxToken> BlockComment(std::u16string_view opener, std::u16string_view closer, bool nested,
                                       int kind);
  // A literal opened by the current character (after the prefix characters of
  // a prefixed literal) and closed by close; with doubled, close written twice
  // stands for itself. Without its closer, IsError. Line breaks inside count as
  // lines, so later tokens report their true line and column; a dialect that
  // must keep later tokens on the literal's line passes false.
  TvxToken QuotedLiteral(char16_t close, int kind, bool countLines = true, bool doubled = true,
                         int prefix = 0);
  // A number starting at a digit, or at a point followed by a digit: integer,
  // real (point, exponent) or 0x hexadecimal. An exponent or 0x without digits
  // ends the token with IsError and the kind it began.
  TvxToken Number(const TvxNumberKinds& kinds);
  // The longest symbol of table starting at the current character; a prefix
  // that is no symbol gives an error token; a character that begins none gives
  // noSym.
  TvxToken Symbol(const TvxSymbolTable& table, int noSym);

  // An identifier as Identifier reads it, except that "end-" goes on into the fixed
  // word END-EXEC (endExecKind), which ends IsError where the text breaks off from
  // it. "end" directly before a line comment stays an identifier (the keyword END).
  [[gnu::always_inline]] TvxToken IdentifierOrEndExec(const TvxCharSet& cont, int identKind, int endExecKind)
  {
    // Only a word spelled "end-" needs the careful reading; any other is a plain
    // run, as long as cont holds the letters the careful reading passes over.
    if (Ch() == 'e' && !(cont.HasLowerCaseOf('n') && cont.HasLowerCaseOf('d') && !EndDashAhead()))
      return EndExecOrIdentifier(cont, identKind, endExecKind);
    return Identifier(cont, identKind);
  }
  // The current character as kind single, or together with the next one (lower
  // case) as the kind pairs gives it; a character left alone is IsError when
  // aloneIsError (a lone "!" where only "!=" and the like exist).
  TvxToken SymbolPair(int single, std::initializer_list<std::pair<char16_t, int>> pairs,
                      bool aloneIsError = false)
  {
    TvxToken t = BeginToken(single);
    NextCh();
    for (const auto& [second, kind] : pairs)
      if (Ch() == second) {
        t.SetKind(kind);
        NextCh();
        EndToken(t);
        return t;
      }
    t.SetIsError(aloneIsError);
    EndToken(t);
    return t;
  }

  // The entry's symbol: the current character alone or with the next one. Out
  // of line, so that the skeleton keeps no entry in a register across reads.
  [[gnu::noinline]] TvxToken SymbolPair(const TvxStartEntry& e)
  {
    TvxToken t = BeginToken(e.Kind);
    NextCh();
    for (int i = 0; i < e.PairCount; ++i)
      if (Ch() == e.Pairs[std::size_t(i)].Second) {
        t.SetKind(e.Pairs[std::size_t(i)].Kind);
        NextCh();
        EndToken(t);
        return t;
      }
    t.SetIsError(e.AloneIsError);
    EndToken(t);
    return t;
  }
  // Whether the character after the current one makes a pair of the entry.
  bool PairAhead(const TvxStartEntry& e) const
  {
    const int next = PeekCh();
    for (int i = 0; i < e.PairCount; ++i)
      if (next >= 0 && ToLower(char16_t(next)) == e.Pairs[std::size_t(i)].Second)
        return true;
    return false;
  }
  // A comment of the form, or nothing with the state restored.
  std::optional<TvxToken> Comment(const TvxCommentForm& form)
  {
    return form.Closer.empty() ? LineComment(form.Opener, form.Kind)
                               : BlockComment(form.Opener, form.Closer, form.Nested, form.Kind);
  }

  // CheckLiteral through a keyword table.
  static void CheckKeyword(const TvxKeywordTable& table, TvxToken& token)
  {
    SetKeywordKind(token, table.Find(token.TextView()));
  }
  // CheckLiteral's step once the keyword kind is looked up (negative: no keyword).
  static void SetKeywordKind(TvxToken& token, int keywordKind)
  {
    if (keywordKind >= 0)
      token.SetKind(keywordKind);
  }

  // The start table from a scan table: each character's action as its state.
  void FillStartTableFrom(const TvxScanTable& table);

  // The next token as table T says: the skeleton of every table-driven
  // scanner. hook(n) reads a token where T names hook n. Inline over a
  // compile-time table, so that each dialect gets a switch of its own.
  template <const TvxScanTable& T, class Hook = TvxNoHook>
  [[gnu::always_inline]] TvxToken Scan(Hook hook = {})
  {
    static_assert(T.CommentsValid(), "a comment opener begins on a symbol, a hook or no token");
    const int ch = Ch();
    if (ch < 0)
      return EofToken();
    if (ch == '\r' || ch == '\n')
      return *NewLineToken();
    using A = TvxScanAction;
    constexpr std::uint8_t C = TvxScanTable::CommentFirst;
    // The entry is read only where the action needs more than the table's
    // constants; nothing here takes ch's address, so it stays in a register.
    switch (ch < 128 ? kScanCodes<T>[std::size_t(ch)] : std::uint8_t(T.OtherEntry(char16_t(ch)).Action)) {
    case std::uint8_t(A::Space):
      return Run(T.Space, T.SpaceKind);
    case std::uint8_t(A::Identifier):
      if constexpr (T.EndExecKind >= 0)
        return IdentifierOrEndExec(T.IdentCont, T.IdentKind, T.EndExecKind);
      else
        return Identifier(T.IdentCont, T.IdentKind);
    case std::uint8_t(A::Number):
      return Number(T.NumberKinds);
    case std::uint8_t(A::Point):
      if (PeekCh() >= '0' && PeekCh() <= '9')
        return Number(T.NumberKinds);
      return SymbolOrHook(EntryOf<T>(ch), hook);
    case std::uint8_t(A::Single):
      return Single(EntryOf<T>(ch).Kind);
    case std::uint8_t(A::Symbol):
      return SymbolOrHook(EntryOf<T>(ch), hook);
    case std::uint8_t(A::Quote): {
      const TvxQuoteForm& q = T.Quotes[EntryOf<T>(ch).Form];
      return QuotedLiteral(q.Close, q.Kind, q.CountLines, q.Doubled);
    }
    case std::uint8_t(A::Prefixed): {
      const TvxQuoteForm& q = T.Quotes[EntryOf<T>(ch).Form];
      if (PeekCh() == q.Open)
        return QuotedLiteral(q.Close, q.Kind, q.CountLines, q.Doubled, 1);
      return Identifier(T.IdentCont, T.IdentKind);
    }
    case std::uint8_t(A::Parameter):
      return Run(T.IdentCont, EntryOf<T>(ch).Kind);
    case std::uint8_t(A::Hook):
      if constexpr (!std::is_same_v<Hook, TvxNoHook>)
        return hook(EntryOf<T>(ch).Form);
      else
        return Single(T.NoSym);
    case C | std::uint8_t(A::Single):
    case C | std::uint8_t(A::Symbol):
    case C | std::uint8_t(A::Hook):
    case C | std::uint8_t(A::NoSym):
      return CommentOr<T>(ch, hook);
    default:
      return Single(T.NoSym);
    }
  }
  template <const TvxScanTable& T> static const TvxStartEntry& EntryOf(int ch)
  {
    return ch < 128 ? T.Ascii[std::size_t(ch)] : T.OtherEntry(char16_t(ch));
  }
  // A comment opened at ch or, failing that, what ch's entry reads. Comments
  // are rare: kept out of the skeleton's registers.
  template <const TvxScanTable& T, class Hook> [[gnu::noinline]] TvxToken CommentOr(int ch, Hook& hook)
  {
    const TvxStartEntry& e = EntryOf<T>(ch);
    if (auto c = Comment(T.Comments[std::size_t(e.Comment)]))
      return *c;
    if (e.Action == TvxScanAction::Single)
      return Single(e.Kind);
    if (e.Action == TvxScanAction::Symbol)
      return SymbolOrHook(e, hook);
    if constexpr (!std::is_same_v<Hook, TvxNoHook>)
      if (e.Action == TvxScanAction::Hook)
        return hook(e.Form);
    return Single(T.NoSym);
  }
  // The entry's symbol or, where no pair follows and the entry says so, its hook.
  template <class Hook> [[gnu::always_inline]] TvxToken SymbolOrHook(const TvxStartEntry& e, Hook& hook)
  {
    if constexpr (!std::is_same_v<Hook, TvxNoHook>)
      if (e.Else >= 0 && !PairAhead(e))
        return hook(e.Else);
    return SymbolPair(e);
  }

private:
  // The first position from pos (at most the text's length) on whose code unit
  // (lower case) is not in cls. The text is a QString's, so a zero code unit
  // follows its last: only a zero needs the bounds test.
  [[gnu::always_inline]] int RunEnd(const TvxCharSet& cls, int pos) const
  {
    const char16_t* s = Chars();
    for (;; ++pos) {
      const char16_t c = s[pos];
      if (char16_t(c - 1) < 127) {
        if (!cls.HasLowerCaseOf(c))
          break;
      } else if (pos >= Size() || !cls.Items(ToLower(c))) {
        break;
      }
    }
    return pos;
  }
  // IdentifierOrEndExec for a word that begins with "e".
  TvxToken EndExecOrIdentifier(const TvxCharSet& cont, int identKind, int endExecKind);
  // Whether the text from the current character on (lower case) is "end-" and
  // no second "-" follows.
  bool EndDashAhead() const
  {
    const char16_t* s = Chars();
    const int p = Pos();
    return p + 4 <= Size() && ToLower(s[p + 1]) == 'n' && ToLower(s[p + 2]) == 'd' && s[p + 3] == u'-' &&
           (p + 4 == Size() || s[p + 4] != u'-');
  }
  // Whether the characters from the current one on (lower case) spell s.
  bool LookingAt(std::u16string_view s) const;
  void Skip(std::size_t n);
};

} // namespace vx
