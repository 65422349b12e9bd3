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
#include <utility>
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

// The character classes of a scan table.
template <const TvxScanTable& T> inline constexpr TvxScanClasses kScanClasses{T};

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
  // Where the table reads a space as a run of its space characters, a letter as
  // a plain identifier or a character alone, Init reads those tokens itself
  // (SetSpaceRuns and the like): a scanner whose NextToken reads such a
  // character otherwise than through Scan of this table says so after this call.
  void FillStartTableFrom(const TvxScanTable& table);

  // The next token as table T says: the skeleton of every table-driven
  // scanner. hook(n) reads a token where T names hook n; n is a constant, so a
  // hook inlined there folds to its one case. Inline over a compile-time table:
  // each dialect gets a switch of its own, with a case per class of characters
  // whose entries are equal, and in each case the entry is a constant.
  template <const TvxScanTable& T, class Hook = TvxNoHook>
  [[gnu::always_inline]] TvxToken Scan(Hook hook = {})
  {
    static_assert(T.CommentsValid(), "a comment opener begins on a symbol, a hook or no token");
    constexpr const TvxScanClasses& C = kScanClasses<T>;
    static_assert(TvxScanClasses::MaxCount == 48, "the switch below has a case per class");
    const int ch = Ch();
    int k;
    if (unsigned(ch) < 128u) [[likely]] {
      k = C.Ascii[std::size_t(ch)];
    } else if (ch < 0) {
      return EofToken();
    } else {
      k = OtherClass<T>(char16_t(ch));
    }
    // clang-format off
    // A case per class: the preprocessor writes them, the table decides which are reachable.
#define VX_SCAN_CASE(n) case n: return ScanClass<T, n>(hook);
#define VX_SCAN_CASES(n) VX_SCAN_CASE(n) VX_SCAN_CASE(n + 1) VX_SCAN_CASE(n + 2) VX_SCAN_CASE(n + 3) \
                         VX_SCAN_CASE(n + 4) VX_SCAN_CASE(n + 5) VX_SCAN_CASE(n + 6) VX_SCAN_CASE(n + 7)
    // clang-format on
    switch (k) {
      VX_SCAN_CASES(0)
      VX_SCAN_CASES(8)
      VX_SCAN_CASES(16)
      VX_SCAN_CASES(24)
      VX_SCAN_CASES(32)
      VX_SCAN_CASES(40)
    }
#undef VX_SCAN_CASES
#undef VX_SCAN_CASE
    __builtin_unreachable();
  }

private:
  // The class of a non-ASCII character.
  template <const TvxScanTable& T> static int OtherClass(char16_t ch)
  {
    constexpr const TvxScanClasses& C = kScanClasses<T>;
    for (int i = 0; i < T.OtherCount; ++i)
      if (ch == T.OtherEntries[std::size_t(i)].first)
        return C.OtherEntries[std::size_t(i)];
    return C.OtherClass;
  }

  // The token that a character of class K starts.
  template <const TvxScanTable& T, int K, class Hook> [[gnu::always_inline]] TvxToken ScanClass(Hook& hook)
  {
    constexpr const TvxScanClasses& C = kScanClasses<T>;
    if constexpr (K >= C.Count) {
      __builtin_unreachable();
    } else if constexpr (C.Members[K] == TvxScanClasses::NewLine) {
      return *NewLineToken();
    } else {
      constexpr const TvxStartEntry& e = C.Entry(T, K);
      using A = TvxScanAction;
      if constexpr (e.Comment >= 0) {
        // The opener's second character is tested here, so that a lone "-" or
        // "/" costs no call.
        constexpr std::u16string_view opener = T.Comments[std::size_t(e.Comment)].Opener;
        if (opener.size() < 2 || PeekLower() == opener[1])
          if (auto c = CommentOf<T, e.Comment>())
            return *c;
      }
      if constexpr (e.Action == A::Space) {
        return Run(T.Space, T.SpaceKind);
      } else if constexpr (e.Action == A::Identifier) {
        if constexpr (T.EndExecKind >= 0)
          return IdentifierOrEndExec(T.IdentCont, T.IdentKind, T.EndExecKind);
        else
          return Identifier(T.IdentCont, T.IdentKind);
      } else if constexpr (e.Action == A::Number) {
        return Number(T.NumberKinds);
      } else if constexpr (e.Action == A::Point) {
        if (PeekCh() >= '0' && PeekCh() <= '9')
          return Number(T.NumberKinds);
        return SymbolOf<T, K>(hook);
      } else if constexpr (e.Action == A::Single) {
        return Single(e.Kind);
      } else if constexpr (e.Action == A::Symbol) {
        return SymbolOf<T, K>(hook);
      } else if constexpr (e.Action == A::Quote) {
        constexpr const TvxQuoteForm& q = T.Quotes[e.Form];
        return QuotedLiteral(q.Close, q.Kind, q.CountLines, q.Doubled);
      } else if constexpr (e.Action == A::Prefixed) {
        constexpr const TvxQuoteForm& q = T.Quotes[e.Form];
        if (PeekCh() == q.Open)
          return QuotedLiteral(q.Close, q.Kind, q.CountLines, q.Doubled, 1);
        return Identifier(T.IdentCont, T.IdentKind);
      } else if constexpr (e.Action == A::Parameter) {
        return Run(T.IdentCont, e.Kind);
      } else if constexpr (e.Action == A::Hook && !std::is_same_v<Hook, TvxNoHook>) {
        return hook(e.Form);
      } else {
        return Single(T.NoSym);
      }
    }
  }

  // The entry's symbol, the current character alone or with the next one, or,
  // where no pair follows and the entry names a hook, what the hook reads.
  template <const TvxScanTable& T, int K, class Hook> [[gnu::always_inline]] TvxToken SymbolOf(Hook& hook)
  {
    return SymbolOf<T, K>(hook, std::make_index_sequence<kScanClasses<T>.Entry(T, K).PairCount>());
  }
  template <const TvxScanTable& T, int K, class Hook, std::size_t... I>
  [[gnu::always_inline]] TvxToken SymbolOf(Hook& hook, std::index_sequence<I...>)
  {
    constexpr const TvxStartEntry& E = kScanClasses<T>.Entry(T, K);
    if constexpr (E.Else >= 0 && !std::is_same_v<Hook, TvxNoHook>) {
      const int next = PeekLower();
      if (!((next == E.Pairs[I].Second) || ...))
        return hook(E.Else);
    }
    TvxToken t = BeginToken(E.Kind);
    NextCh();
    const int next = Ch();
    if (((next == E.Pairs[I].Second && (t.SetKind(E.Pairs[I].Kind), true)) || ...))
      NextCh();
    else if constexpr (E.AloneIsError)
      t.SetIsError(true);
    EndToken(t);
    return t;
  }

  // A comment of the table's form I, or nothing with the state restored. Out of
  // line: comments are rare, and a failed attempt rarer.
  template <const TvxScanTable& T, int I> [[gnu::noinline]] std::optional<TvxToken> CommentOf()
  {
    return Comment(T.Comments[std::size_t(I)]);
  }

  // The lower case of the character after the current one, or -1.
  int PeekLower() const
  {
    const int next = PeekCh();
    return next < 0 ? -1 : ToLower(char16_t(next));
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
