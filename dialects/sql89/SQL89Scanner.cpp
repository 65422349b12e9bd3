/*
 * Splits SQL-89 text into tokens from a compile-time table shared with the universal family, with
 * one addition: words that contain hyphens. InitInternal loads the table and NextToken scans by
 * it, handing names that start with a hooked letter to Word. Word reads an ordinary name first and
 * goes past a hyphen only while the text still begins a listed word; otherwise the name gets its
 * kind from the keyword table through CheckLiteral.
 */
#include "dialects/sql89/SQL89Scanner.h"

#include "dialects/shared/VxUniversalFamilyScanTable.h"

#include <algorithm>
#include <string_view>

namespace vx {

using namespace sql89;

namespace {

// One hook serves all six letters, which is why NextToken ignores the hook number it is given.
enum Hook : std::uint8_t { hWord };

// Only lower-case letters are listed because the set is matched against the lower-cased current
// character. Character 126 is the tilde, so a~b reads as one name.
constexpr TvxCharSet kName = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

struct Kinds {
  VX_UNIVERSAL_FAMILY_KINDS(sql89)
  static constexpr int EndExec = -1;
  // The same set that Word runs over, so a name ends at the same place whether or not its first
  // letter is hooked.
  static constexpr TvxCharSet IdentCont = kName;
  static constexpr const char* NoSyms = "#&@[\\]^`";
  static constexpr TvxQuoteForm Quotes[] = {{'"', '"', _QuotedIdentifier}, {'\'', '\'', _ASCIIStringLiteral}};
};

// SQL-92's table without END-EXEC, where a name starting with one of these letters may
// be a hyphenated word.
constexpr TvxScanTable kTable = UniversalFamilyScanTable<Kinds>()
                                    .Hook('c', hWord)
                                    .Hook('d', hWord)
                                    .Hook('m', hWord)
                                    .Hook('r', hWord)
                                    .Hook('s', hWord)
                                    .Hook('t', hWord);

struct HyphenWord {
  // Must be lower case, as Word compares it with lower-cased text. A word with a new first letter
  // also needs a hook in kTable, or Word is not reached for it.
  std::u16string_view Spelling;
  int Kind;
};

// The hyphenated words, with the kinds of their spellings.
constexpr HyphenWord kHyphenWords[] = {
    {u"catalog-name", _CATALOGNAME},
    {u"character-set-catalog", _CHARACTERSETCATALOG},
    {u"character-set-name", _CHARACTERSETNAME},
    {u"character-set-schema", _CHARACTERSETSCHEMA},
    {u"class-origin", _CLASSORIGIN},
    {u"collation-catalog", _COLLATIONCATALOG},
    {u"collation-name", _COLLATIONNAME},
    {u"collation-schema", _COLLATIONSCHEMA},
    {u"column-name", _COLUMNNAME},
    {u"command-function", _COMMANDFUNCTION},
    {u"condition-number", _CONDITIONNUMBER},
    {u"connection-name", _CONNECTIONNAME},
    {u"constraint-catalog", _CONSTRAINTCATALOG},
    {u"constraint-name", _CONSTRAINTNAME},
    {u"constraint-schema", _CONSTRAINTSCHEMA},
    {u"cursor-name", _CURSORNAME},
    {u"datetime-interval-code", _DATETIMEINTERVALCODE},
    {u"datetime-interval-precision", _DATETIMEINTERVALPRECISION},
    {u"dynamic-function", _DYNAMICFUNCTION},
    {u"message-length", _MESSAGELENGTH},
    {u"message-octet-length", _MESSAGEOCTETLENGTH},
    {u"message-text", _MESSAGETEXT},
    {u"returned-length", _RETURNEDLENGTH},
    {u"returned-octet-length", _RETURNEDOCTETLENGTH},
    {u"returned-sqlstate", _RETURNEDSQLSTATE},
    {u"row-count", _ROWCOUNT},
    {u"schema-name", _SCHEMANAME},
    {u"server-name", _SERVERNAME},
    {u"subclass-origin", _SUBCLASSORIGIN},
    {u"table-name", _TABLENAME},
};

// The kind an incomplete word gets while its text still fits several words.
constexpr HyphenWord kAmbiguousKinds[] = {
    {u"character-", _CHARACTERSETNAME},    {u"collation-", _COLLATIONNAME}, {u"constraint-", _CONSTRAINTNAME},
    {u"datetime-", _DATETIMEINTERVALCODE}, {u"message-", _MESSAGETEXT},     {u"returned-", _RETURNEDLENGTH},
};

bool StartsWith(std::u16string_view s, std::u16string_view prefix)
{
  // The size test comes first, so a text longer than the word never fits it.
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

} // namespace

void SQL89Scanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void SQL89Scanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken SQL89Scanner::NextToken()
{
  return Scan<kTable>([this](int) { return Word(); });
}

TvxToken SQL89Scanner::Word()
{
  TvxToken t = Run(kName, _NonQuotedIdentifier);
  // A shortcut: the longest part before a first hyphen is ten characters ("connection",
  // "constraint"), so a longer name cannot begin a listed word.
  if (Ch() != '-' || t.TextView().size() > 11) {
    CheckLiteral(t);
    return t;
  }
  // The text read so far in lower case, then the hyphen.
  std::u16string text;
  for (QChar c : t.TextView())
    text.push_back(ToLower(c.unicode()));
  text.push_back(u'-');
  const auto fits = [&text](const HyphenWord& w) { return StartsWith(w.Spelling, text); };
  // The hyphen is still unread here, so count-1 gives the name count and leaves the minus for the
  // next token.
  if (std::none_of(std::begin(kHyphenWords), std::end(kHyphenWords), fits)) {
    CheckLiteral(t);
    return t;
  }
  NextCh();
  for (;;) {
    // No listed word is the beginning of another, so the first full match is final and nothing
    // needs to be read beyond it.
    const auto whole = std::find_if(std::begin(kHyphenWords), std::end(kHyphenWords),
                                    [&text](const HyphenWord& w) { return w.Spelling == text; });
    if (whole != std::end(kHyphenWords)) {
      t.SetKind(whole->Kind);
      break;
    }
    const int ch = Ch();
    if (ch >= 0) {
      text.push_back(char16_t(ch));
      if (std::any_of(std::begin(kHyphenWords), std::end(kHyphenWords), fits)) {
        NextCh();
        continue;
      }
      // Takes back the character that did not fit; it was not consumed and starts the next token.
      // From here the text fits at least one word again, which the search below relies on when it
      // dereferences its result.
      text.pop_back();
    }
    // Broken off: the kind of the one word the text still fits, or of the usual one.
    t.SetIsError(true);
    // For "table-1" the text is back to "table-", which fits only table-name, so the kind is
    // _TABLENAME.
    const auto first = std::find_if(std::begin(kHyphenWords), std::end(kHyphenWords), fits);
    t.SetKind(first->Kind);
    // "character-x" stops at "character-", which fits three words, so the kind comes from
    // kAmbiguousKinds: _CHARACTERSETNAME. Any beginning shared by several words needs an entry
    // there, or the first word in table order decides.
    if (std::count_if(std::begin(kHyphenWords), std::end(kHyphenWords), fits) > 1)
      for (const HyphenWord& a : kAmbiguousKinds)
        if (StartsWith(text, a.Spelling))
          t.SetKind(a.Kind);
    break;
  }
  // The token has grown past the name that Run read, so its end is set anew.
  EndToken(t);
  return t;
}

} // namespace vx
