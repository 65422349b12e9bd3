#pragma once

#include "core/parse/TvxCharSet.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace vx {

// Kinds of the number forms; -1 where the dialect lacks the form.
struct TvxNumberKinds {
  int Integer = -1;
  int Real = -1; // digits with a point and/or an exponent
  int Hex = -1;  // 0x followed by hexadecimal digits
};

// What the character that starts a token starts.
enum class TvxScanAction : std::uint8_t {
  NoSym,      // no token: the character alone, of the table's NoSym kind
  Space,      // a run of space characters
  Identifier, // a run of identifier characters, a keyword if CheckLiteral finds one
  Number,     // a number of the table's number forms
  Point,      // a number when a digit follows, else a symbol
  Single,     // a one-character symbol
  Symbol,     // the character alone or with a second one from the entry's pairs
  Quote,      // a quoted literal of the entry's quote form
  Prefixed,   // a letter prefixing a literal of the entry's quote form when its opener follows, else an
              // identifier
  Parameter,  // the character and the identifier characters after it
  Hook,       // read by the dialect's hook of the entry's number
};

struct TvxSymbolPair {
  char16_t Second = 0; // lower case
  int Kind = -1;
  friend constexpr bool operator==(const TvxSymbolPair&, const TvxSymbolPair&) = default;
};

// A quoted literal: opener, body, closer. Doubled, a closer stands for itself;
// without its closer the literal is an error. Line breaks inside count as lines
// when CountLines, else they leave later tokens on the literal's line.
struct TvxQuoteForm {
  char16_t Open = 0;
  char16_t Close = 0;
  int Kind = -1;
  bool CountLines = true;
  bool Doubled = true;
};

// A comment from Opener to the end of the line, or to Closer when it has one.
// Openers and closers are lower case.
struct TvxCommentForm {
  std::u16string_view Opener;
  std::u16string_view Closer;
  bool Nested = false;
  int Kind = -1;
};

// The start entry of one character.
struct TvxStartEntry {
  TvxScanAction Action = TvxScanAction::NoSym;
  // Quote, Prefixed: the quote form; Hook: the hook.
  std::uint8_t Form = 0;
  // The comment form tried before the action, or -1.
  std::int8_t Comment = -1;
  // Symbol, Point: the hook that reads the character when no pair follows, or -1.
  std::int8_t Else = -1;
  // Symbol, Point: the character alone is an incomplete symbol (a lone "!"
  // where only "!=" and the like exist), of Kind with the error flag.
  bool AloneIsError = false;
  std::uint8_t PairCount = 0;
  // Single, Symbol, Point: the kind of the character alone; Parameter: its kind.
  int Kind = -1;
  std::array<TvxSymbolPair, 3> Pairs{};
  friend constexpr bool operator==(const TvxStartEntry&, const TvxStartEntry&) = default;
};

// A dialect's scanner as data: what each character starts, its quote, comment
// and number forms, its space and identifier characters. Built at compile time
// (constexpr) so that the kit's skeleton reads it as constants.
struct TvxScanTable {
  // Every ASCII character starts an identifier, every control character and
  // the space a space run: a dialect states its differences.
  constexpr TvxScanTable(const TvxCharSet& space, const TvxCharSet& identCont, int noSym)
      : Space(space), IdentCont(identCont), NoSym(noSym)
  {
    for (auto& e : Ascii)
      e.Action = TvxScanAction::Identifier;
    for (int c = 1; c <= 32; ++c)
      Ascii[std::size_t(c)].Action = TvxScanAction::Space;
    Ascii['\r'].Action = Ascii['\n'].Action = TvxScanAction::NoSym;
    Other.Action = TvxScanAction::Identifier;
  }

  constexpr TvxScanTable& Kinds(int space, int ident, int endExec = -1)
  {
    SpaceKind = space;
    IdentKind = ident;
    EndExecKind = endExec;
    return *this;
  }
  // Digits (and the point) start numbers of these kinds.
  constexpr TvxScanTable& Numbers(TvxNumberKinds kinds, int pointKind = -1,
                                  std::initializer_list<TvxSymbolPair> pointPairs = {})
  {
    NumberKinds = kinds;
    for (int c = '0'; c <= '9'; ++c)
      Ascii[std::size_t(c)].Action = TvxScanAction::Number;
    Set('.', TvxScanAction::Point, pointKind, pointPairs);
    return *this;
  }
  constexpr TvxScanTable& NoSyms(const char* chars)
  {
    for (; *chars; ++chars)
      At(*chars) = TvxStartEntry{};
    return *this;
  }
  // Characters that are one-character symbols, each with its kind.
  constexpr TvxScanTable& Singles(std::initializer_list<std::pair<char, int>> symbols)
  {
    for (const auto& [c, kind] : symbols)
      Set(c, TvxScanAction::Single, kind, {});
    return *this;
  }
  constexpr TvxScanTable& Symbol(char c, int kind, std::initializer_list<TvxSymbolPair> pairs,
                                 bool aloneIsError = false)
  {
    Set(c, TvxScanAction::Symbol, kind, pairs).AloneIsError = aloneIsError;
    return *this;
  }
  // A symbol when one of pairs follows, else the hook reads the character.
  constexpr TvxScanTable& SymbolElse(char c, int kind, std::initializer_list<TvxSymbolPair> pairs, int hook)
  {
    Set(c, TvxScanAction::Symbol, kind, pairs).Else = std::int8_t(hook);
    return *this;
  }
  constexpr TvxScanTable& Quote(TvxQuoteForm form) { return Form(form.Open, TvxScanAction::Quote, form); }
  // letter followed by the form's opener starts a literal whose text keeps the letter.
  constexpr TvxScanTable& Prefix(char letter, TvxQuoteForm form)
  {
    return Form(letter, TvxScanAction::Prefixed, form);
  }
  constexpr TvxScanTable& Parameter(char c, int kind)
  {
    Set(c, TvxScanAction::Parameter, kind, {});
    return *this;
  }
  constexpr TvxScanTable& Hook(char c, int hook)
  {
    Set(c, TvxScanAction::Hook, -1, {}).Form = std::uint8_t(hook);
    return *this;
  }
  // A non-ASCII character that the hook reads.
  constexpr TvxScanTable& HookOther(char16_t c, int hook)
  {
    auto& [key, e] = OtherEntries[std::size_t(OtherCount++)];
    key = c;
    e.Action = TvxScanAction::Hook;
    e.Form = std::uint8_t(hook);
    return *this;
  }
  // The comment is tried first at its opener's first character; when none
  // follows, the character's own entry reads it.
  constexpr TvxScanTable& Comment(TvxCommentForm form)
  {
    Comments[std::size_t(CommentCount)] = form;
    At(char(form.Opener[0])).Comment = std::int8_t(CommentCount++);
    return *this;
  }
  // Whether every comment opener begins on a character whose action the
  // skeleton reads after a failed comment: a symbol, a hook or no token.
  constexpr bool CommentsValid() const
  {
    for (const TvxStartEntry& e : Ascii)
      if (e.Comment >= 0 && e.Action != TvxScanAction::Single && e.Action != TvxScanAction::Symbol &&
          e.Action != TvxScanAction::Hook && e.Action != TvxScanAction::NoSym)
        return false;
    return true;
  }

  std::array<TvxStartEntry, 128> Ascii{}; // by the lower-case character
  TvxStartEntry Other;                    // every other character but those of OtherEntries
  TvxCharSet Space;
  TvxCharSet IdentCont; // tested on the lower-case character
  int NoSym = -1;
  int SpaceKind = -1;
  int IdentKind = -1;
  // Where set, a word "end-" goes on into END-EXEC of this kind.
  int EndExecKind = -1;
  TvxNumberKinds NumberKinds;
  std::array<TvxQuoteForm, 8> Quotes{};
  int QuoteCount = 0;
  std::array<TvxCommentForm, 4> Comments{};
  int CommentCount = 0;
  std::array<std::pair<char16_t, TvxStartEntry>, 4> OtherEntries{};
  int OtherCount = 0;

private:
  constexpr TvxStartEntry& At(char c) { return Ascii[std::size_t(std::uint8_t(c))]; }
  constexpr TvxStartEntry& Set(char c, TvxScanAction action, int kind,
                               std::initializer_list<TvxSymbolPair> pairs)
  {
    TvxStartEntry& e = At(c);
    const std::int8_t comment = e.Comment;
    e = TvxStartEntry{action};
    e.Comment = comment;
    e.Kind = kind;
    for (const TvxSymbolPair& p : pairs)
      e.Pairs[e.PairCount++] = p;
    return e;
  }
  constexpr TvxScanTable& Form(char c, TvxScanAction action, TvxQuoteForm form)
  {
    Quotes[std::size_t(QuoteCount)] = form;
    Set(c, action, form.Kind, {}).Form = std::uint8_t(QuoteCount++);
    return *this;
  }
};

// The characters of a table grouped by equal entries: the scanning skeleton
// has one case per class, in which the class's entry is a constant. CR and LF
// form a class of their own.
struct TvxScanClasses {
  static constexpr int MaxCount = 48;
  static constexpr int NewLine = -1;
  static constexpr int Other = -2;

  constexpr explicit TvxScanClasses(const TvxScanTable& t)
  {
    Ascii['\r'] = Ascii['\n'] = Add(t, NewLine);
    for (int c = 0; c < 128; ++c)
      if (c != '\r' && c != '\n')
        Ascii[std::size_t(c)] = Add(t, c);
    OtherClass = Add(t, Other);
    for (int i = 0; i < t.OtherCount; ++i)
      OtherEntries[std::size_t(i)] = Add(t, Other - 1 - i);
  }

  // The entry of a member of class k.
  constexpr const TvxStartEntry& Entry(const TvxScanTable& t, int k) const
  {
    return EntryOf(t, Members[std::size_t(k)]);
  }

  std::array<std::uint8_t, 128> Ascii{};
  std::uint8_t OtherClass = 0;
  std::array<std::uint8_t, 4> OtherEntries{};
  int Count = 0;
  // Per class, one member: an ASCII character, NewLine, Other, or Other - 1 - i
  // for the table's i-th non-ASCII entry.
  std::array<int, MaxCount> Members{};

private:
  constexpr std::uint8_t Add(const TvxScanTable& t, int member)
  {
    if (member != NewLine)
      for (int k = 0; k < Count; ++k)
        if (Members[std::size_t(k)] != NewLine && Entry(t, k) == EntryOf(t, member))
          return std::uint8_t(k);
    if (Count == MaxCount)
      throw "a scan table of more classes than TvxScanClasses::MaxCount";
    Members[std::size_t(Count)] = member;
    return std::uint8_t(Count++);
  }
  static constexpr const TvxStartEntry& EntryOf(const TvxScanTable& t, int member)
  {
    return member >= 0       ? t.Ascii[std::size_t(member)]
           : member == Other ? t.Other
                             : t.OtherEntries[std::size_t(Other - 1 - member)].second;
  }
};

} // namespace vx
