#pragma once

#include <map>
#include <string>
#include <vector>

namespace vx::grammarc {

// The kind table of a dialect (a .tokens file): every kind with its published
// constant, its class and, for keywords, symbols and words, its spelling.
struct TokenEntry {
  int Kind = 0;
  std::string Constant; // "-" when the kind has no published constant
  std::string Class;    // eof, newline, whitespace, class, keyword, symbol, word, comment, nosym
  std::string Spelling; // the text (keyword in lower case, symbol as written), or a class name
  bool Identifier = false;
  bool Automaton = false;
  bool Table = false;
  // The keyword list for applications (see TokenTable::ApplicationKeywords).
  bool Unlisted = false;              // a keyword the list leaves out
  bool Listed = false;                // a word or symbol the list holds
  std::string ListedAfter;            // listed right after this word, not at its kind
  std::vector<std::string> ListAlso;  // words no kind has, listed right after this one
  int Line = 0;
};

// Reads one flag of a kind (identifier, automaton, table, unlisted, listed,
// listed-after:WORD, list-also:WORD,WORD...) into e; false for an unknown flag.
bool ReadTokenFlag(TokenEntry& e, const std::string& flag);

class TokenTable {
public:
  // Reads a .tokens file; raises GrammarError at the offending line.
  void Load(const std::string& path);
  // Adds the kinds a derived grammar declares, numbered after the table's own
  // kinds (nosym moves up). An entry's Kind holds the index of its file in files.
  void Extend(const std::vector<TokenEntry>& added, const std::vector<std::string>& files);

  const std::vector<TokenEntry>& Entries() const { return FEntries; }
  const std::string& Path() const { return FPath; }
  // The kind of a class name (integer, NonQuotedIdentifier), or -1.
  int FindClass(const std::string& name) const;
  // The kind of a keyword, word or symbol spelled text (keywords and words in
  // lower case), or -1.
  int FindSpelling(const std::string& text) const;
  const TokenEntry* Find(int kind) const;
  int NoSym() const { return FNoSym; }
  int IdentifierKind() const { return FIdentifier; }
  // The keyword table in match order: the keywords in kind order, except the
  // ones the scanner recognises itself, then the symbols and words marked table.
  std::vector<const TokenEntry*> KeywordTable() const;
  // The keyword list offered to applications: the keywords in kind order, except the
  // automaton and unlisted ones, with the words and symbols marked listed; each
  // followed by its list-also words; then every entry marked listed-after placed
  // right after its word. Raises GrammarError for a word listed twice, a list-also
  // word some kind has, or a listed-after word the list does not hold.
  std::vector<std::string> ApplicationKeywords() const;
  // A short readable name of a kind for comments and reports.
  std::string Describe(int kind) const;

private:
  std::string FPath;
  std::vector<TokenEntry> FEntries;
  std::map<std::string, int> FClasses;
  std::map<std::string, int> FSpellings;
  std::map<int, std::size_t> FByKind;
  int FNoSym = -1;
  int FIdentifier = -1;
};

} // namespace vx::grammarc
