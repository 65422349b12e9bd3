/*
 * Reads the tokens that dialect scanners share: comments, quoted literals, numbers, symbols and
 * END-EXEC, with lookup tables for keywords and symbols. A reader opens a token at the current
 * character, moves the base scanner's position past the text and closes the token there, so the
 * position is the state they all share. The caller picks the reader by the current character; only
 * the comment readers test their opener first and return nothing, before anything has moved. Ch
 * gives lower case and OrigCh the character as written, so table spellings and openers have to be
 * lower case.
 */
#include "core/parse/TvxScannerKit.h"

namespace vx {

// ---- TvxKeywordTable ----

TvxKeywordTable::TvxKeywordTable(std::initializer_list<Entry> entries)
{
  for (const Entry& e : entries)
    Add(e);
}

TvxKeywordTable::TvxKeywordTable(const std::vector<Entry>& entries)
{
  for (const Entry& e : entries)
    Add(e);
}

void TvxKeywordTable::Add(const Entry& e)
{
  // The spelling is stored as given and only Find's text is folded, so an entry with a capital
  // letter would never be found.
  std::string s(e.Spelling);
  if (FMaxLength < s.size())
    FMaxLength = s.size();
  FKinds.emplace(s, e.Kind); // keeps the first entry of a spelling
  // A repeated spelling is stored here as well, so Count gives the entries added, not the distinct
  // keywords. The move comes last because the map copies s.
  FSpellings.push_back(std::move(s));
}

int TvxKeywordTable::Find(QStringView text) const
{
  // The length test spares long identifiers the copy and the hash lookup.
  if (text.isEmpty() || std::size_t(text.size()) > FMaxLength)
    return -1;
  std::string key;
  key.resize(std::size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 128)
      return -1;
    // Folds ASCII capitals only: 'S' is 83 and becomes 115, 's'.
    key[std::size_t(i)] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  const auto it = FKinds.find(key);
  return it == FKinds.end() ? -1 : it->second;
}

// ---- TvxSymbolTable ----

TvxSymbolTable::TvxSymbolTable(std::initializer_list<Entry> symbols, std::initializer_list<Entry> errorKinds)
{
  auto toU16 = [](const char* s) {
    std::u16string r;
    // Without the unsigned cast a byte from 128 up could be sign-extended: 0xE9 would become
    // 0xFFE9 instead of 0x00E9.
    for (; *s; ++s)
      r.push_back(char16_t((unsigned char)*s));
    return r;
  };
  for (const Entry& e : symbols)
    FSymbols.emplace_back(toU16(e.Text), e.Kind);
  for (const Entry& e : errorKinds)
    FErrorKinds.emplace_back(toU16(e.Text), e.Kind);
}

// A negative ch, the end of the text, matches nothing, since the stored characters are unsigned.
bool TvxSymbolTable::Starts(int ch) const
{
  for (const auto& s : FSymbols)
    if (s.first[0] == ch)
      return true;
  return false;
}

// ---- TvxScannerKit ----

void TvxScannerKit::FillStartTableFrom(const TvxScanTable& table)
{
  TvxStartTable& t = StartTable();
  // Characters that share the default action need no item of their own, so the loop below sets
  // only those that differ.
  t.SetDefault(int(table.Other.Action));
  for (int c = 0; c < 128; ++c)
    if (table.Ascii[std::size_t(c)].Action != table.Other.Action)
      t.SetItems(char16_t(c), std::uint16_t(table.Ascii[std::size_t(c)].Action));
  for (int i = 0; i < table.OtherCount; ++i)
    t.SetItems(table.OtherEntries[std::size_t(i)].first,
               std::uint16_t(table.OtherEntries[std::size_t(i)].second.Action));
  // Where Scan's reading is Init's: a space starts a run of the space characters,
  // a letter an identifier (but for the "e" of END-EXEC), a character alone a
  // token of its kind; nowhere a comment opens or a line breaks.
  ClearStarts();
  const TvxStartEntry& space = table.Ascii[std::size_t(' ')];
  const bool runs = space.Action == TvxScanAction::Space && space.Comment < 0 && table.Space.Items(' ');
  SetSpaceRuns(runs ? &table.Space : nullptr, table.SpaceKind);
  for (int c = 0; c < 128; ++c) {
    const TvxStartEntry& e = table.Ascii[std::size_t(c)];
    // A character that may open a comment has to go through Scan, which tries the comment before
    // the character's own action.
    if (e.Comment >= 0 || c == '\r' || c == '\n')
      continue;
    if (e.Action == TvxScanAction::Identifier && !(c == 'e' && table.EndExecKind >= 0))
      SetIdentifierStart(char16_t(c), &table.IdentCont, table.IdentKind);
    else if (e.Action == TvxScanAction::Single && e.Kind >= 0)
      SetSingleStart(char16_t(c), e.Kind);
  }
}

bool TvxScannerKit::LookingAt(std::u16string_view s) const
{
  const char16_t* src = Chars();
  const int p = Pos();
  // Checked before the loop, which would otherwise read past the end of the source.
  if (p < 0 || std::size_t(Size() - p) < s.size())
    return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (ToLower(src[p + int(i)]) != s[i])
      return false;
  return true;
}

void TvxScannerKit::Skip(std::size_t n)
{
  for (; n; --n)
    NextCh();
}

// Reads letter by letter and commits to END-EXEC only at a "-" that no second "-" follows.
// "end-exit" gives an error token "end-ex"; "end-execute" gives END-EXEC and leaves "ute" for the
// next token.
TvxToken TvxScannerKit::EndExecOrIdentifier(const TvxCharSet& cont, int identKind, int endExecKind)
{
  TvxToken t = BeginToken(identKind);
  // The first character is taken without asking cont, as Run does.
  int from = Pos() + 1;
  if (Ch() == 'e') {
    NextCh();
    if (Ch() == 'n') {
      NextCh();
      if (Ch() == 'd') {
        NextCh();
        if (Ch() == '-' && PeekCh() != '-') {
          NextCh();
          t.SetKind(endExecKind);
          for (char16_t c : std::u16string_view(u"exec")) {
            if (Ch() != c) {
              t.SetIsError(true);
              break;
            }
            NextCh();
          }
          EndToken(t);
          return t;
        }
      }
    }
    // Resumes at the first character not yet read: for "elf" that is the "l", which cont must now
    // accept.
    from = Pos();
  }
  MoveTo(RunEnd(cont, from));
  EndToken(t);
  // Comes after EndToken because a keyword lookup reads the token's text.
  CheckLiteral(t);
  return t;
}

std::optional<TvxToken> TvxScannerKit::LineComment(std::u16string_view opener, int kind)
{
  if (!LookingAt(opener))
    return std::nullopt;
  TvxToken t = BeginToken(kind);
  t.SetIsComment(true);
  Skip(opener.size());
  const char16_t* s = Chars();
  int p = Pos();
  while (p < Size() && s[p] != u'\r' && s[p] != u'\n')
    ++p;
  MoveTo(p);
  EndToken(t);
  return t;
}

std::optional<TvxToken> TvxScannerKit::BlockComment(std::u16string_view opener, std::u16string_view closer,
                                                    bool nested, int kind)
{
  if (!LookingAt(opener))
    return std::nullopt;
  TvxToken t = BeginToken(kind);
  t.SetIsComment(true);
  Skip(opener.size());
  int depth = 1;
  while (Ch() >= 0) {
    if (Ch() == '\r' || Ch() == '\n') {
      NewLineToken(); // counts the line; its text is part of the comment's
    } else if (LookingAt(closer)) {
      Skip(closer.size());
      if (--depth == 0)
        break;
    } else if (nested && LookingAt(opener)) {
      Skip(opener.size());
      ++depth;
    } else {
      NextCh();
    }
  }
  EndToken(t);
  return t;
}

TvxToken TvxScannerKit::QuotedLiteral(char16_t close, int kind, bool countLines, bool doubled, int prefix)
{
  TvxToken t = BeginToken(kind);
  MoveTo(Pos() + prefix + 1); // the prefix and the opener, no line break among them
  const char16_t* s = Chars();
  for (;;) {
    // Plain characters in bulk: all but the closer and, when lines are counted, line breaks.
    int p = Pos();
    // With countLines false, line breaks are passed over here like any other character.
    while (p < Size() && s[p] != close && !(countLines && (s[p] == u'\r' || s[p] == u'\n')))
      ++p;
    if (p != Pos())
      MoveTo(p);
    if (Ch() < 0) {
      t.SetIsError(true);
      break;
    }
    if (countLines && (Ch() == '\r' || Ch() == '\n')) {
      NewLineToken();
      continue;
    }
    if (OrigCh() == close) {
      NextCh();
      // In 'a''b' the quote after a is followed by another, so both are consumed and reading goes
      // on; the last quote stands alone and closes. The token's text keeps both quotes.
      if (doubled && Ch() >= 0 && OrigCh() == close) {
        NextCh();
        continue;
      }
      break;
    }
    NextCh();
  }
  EndToken(t);
  return t;
}

namespace {
bool IsDigit(int c)
{
  return c >= '0' && c <= '9';
}
bool IsHexDigit(int c)
{
  // Lower case is enough, because Ch has already folded the letter.
  return IsDigit(c) || (c >= 'a' && c <= 'f');
}
} // namespace

// "12" stays an integer, "1." and "1.5e3" are real, and "12e" is a real with IsError. A negative
// Real or Hex kind switches that form off after a leading digit: without Hex, "0x1" ends after the
// "0".
TvxToken TvxScannerKit::Number(const TvxNumberKinds& kinds)
{
  TvxToken t = BeginToken(kinds.Integer);
  auto exponent = [&] {
    // e [+|-] digits: without a digit the real is incomplete.
    if (kinds.Real < 0 || Ch() != 'e')
      return;
    t.SetKind(kinds.Real);
    NextCh();
    if (Ch() == '+' || Ch() == '-')
      NextCh();
    if (!IsDigit(Ch())) {
      t.SetIsError(true);
      return;
    }
    while (IsDigit(Ch()))
      NextCh();
  };

  if (Ch() == '.') {
    t.SetKind(kinds.Real);
    NextCh();
    while (IsDigit(Ch()))
      NextCh();
    exponent();
    EndToken(t);
    return t;
  }
  // PeekCh does not fold case, hence the test for both letters.
  if (Ch() == '0' && kinds.Hex >= 0 && (PeekCh() == 'x' || PeekCh() == 'X')) {
    t.SetKind(kinds.Hex);
    NextCh();
    NextCh();
    if (!IsHexDigit(Ch()))
      t.SetIsError(true);
    while (IsHexDigit(Ch()))
      NextCh();
    EndToken(t);
    return t;
  }
  while (IsDigit(Ch()))
    NextCh();
  if (Ch() == '.' && kinds.Real >= 0) {
    t.SetKind(kinds.Real);
    NextCh();
    while (IsDigit(Ch()))
      NextCh();
  }
  if (!t.IsError())
    exponent();
  EndToken(t);
  return t;
}

// Extends read while some symbol still begins with it, and never steps back. With "<" and "<=>" in
// the table, "<=5" reads "<=", which is no symbol, so the result is an error token and not "<".
TvxToken TvxScannerKit::Symbol(const TvxSymbolTable& table, int noSym)
{
  TvxToken t = BeginToken(noSym);
  std::u16string read;
  for (;;) {
    if (Ch() < 0)
      break;
    std::u16string next = read;
    next.push_back(char16_t(Ch()));
    bool prefix = false;
    for (const auto& s : table.FSymbols)
      if (s.first.compare(0, next.size(), next) == 0) {
        prefix = true;
        break;
      }
    if (!prefix)
      break;
    read = std::move(next);
    NextCh();
  }
  // The unknown character is consumed all the same, so that the scan moves on.
  if (read.empty()) {
    NextCh();
    EndToken(t);
    return t;
  }
  for (const auto& s : table.FSymbols)
    if (s.first == read) {
      t.SetKind(s.second);
      EndToken(t);
      return t;
    }
  t.SetIsError(true);
  int kind = -1;
  for (const auto& e : table.FErrorKinds)
    if (e.first == read) {
      kind = e.second;
      break;
    }
  // Some symbol has read as its prefix, or read would not have grown this far; the order of the
  // table decides which one gives the kind.
  if (kind < 0)
    for (const auto& s : table.FSymbols)
      if (s.first.compare(0, read.size(), read) == 0) {
        kind = s.second;
        break;
      }
  t.SetKind(kind);
  EndToken(t);
  return t;
}

} // namespace vx
