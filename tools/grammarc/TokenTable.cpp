/*
 * Reads a text table of token kinds, one per line, and answers lookups by kind, spelling and class
 * name. Loading fills the entry list and the maps over it, and checks that kinds run from 0
 * without a gap and end with nosym. Extending relies on that order, since it slips each new kind
 * in just before nosym, so it has to come after loading. The keyword lists and the descriptions
 * are worked out from the entries on each call, and errors are thrown with a file and line.
 */
#include "TokenTable.h"

#include "GrammarModel.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vx::grammarc {

namespace {

// Splits a line into fields; a field in double quotes may hold blanks.
std::vector<std::string> Fields(const std::string& line)
{
  // Quoted fields keep their quotes here, so a spelling such as "#" survives as a field; a #
  // starts a comment only where a field would begin, and a#b stays one field.
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
      ++i;
    if (i >= line.size() || line[i] == '#')
      break;
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos)
        throw std::invalid_argument("unterminated quoted field");
      r.push_back(line.substr(i, end - i + 1));
      i = end + 1;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
      ++i;
    r.push_back(line.substr(start, i - start));
  }
  return r;
}

// Fields has already refused an unclosed quote, so a field from it that starts with a quote also
// ends with one.
std::string Unquote(const std::string& s)
{
  return s.size() >= 2 && s.front() == '"' ? s.substr(1, s.size() - 2) : s;
}

} // namespace

bool ReadTokenFlag(TokenEntry& e, const std::string& flag)
{
  // A flag with a value: NAME:VALUE, the value not empty.
  auto valued = [&](std::string_view name, std::string& value) {
    // The size test comes first: it refuses an empty value and makes reading the character after
    // the name valid.
    if (flag.size() <= name.size() + 1 || flag.compare(0, name.size(), name) != 0 || flag[name.size()] != ':')
      return false;
    value = flag.substr(name.size() + 1);
    return true;
  };
  std::string value;
  if (flag == "identifier")
    e.Identifier = true;
  else if (flag == "automaton")
    e.Automaton = true;
  else if (flag == "table")
    e.Table = true;
  else if (flag == "unlisted")
    e.Unlisted = true;
  else if (flag == "listed")
    e.Listed = true;
  else if (valued("listed-after", value))
    e.ListedAfter = value;
  else if (valued("list-also", value)) {
    std::istringstream words(value);
    for (std::string w; std::getline(words, w, ',');) {
      // An empty word refuses the whole flag, but words before it are already in the entry:
      // list-also:a,,b returns false with a added.
      if (w.empty())
        return false;
      e.ListAlso.push_back(w);
    }
  } else
    return false;
  return true;
}

void TokenTable::Load(const std::string& path)
{
  FPath = path;
  // Binary mode leaves a carriage return at the end of a line on every platform; Fields skips it
  // as a blank.
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw GrammarError(path, 1, 1, "cannot read the token table");
  std::string line;
  int lineNo = 0;
  int lastKind = -1;
  while (std::getline(in, line)) {
    ++lineNo;
    std::vector<std::string> f;
    try {
      f = Fields(line);
    } catch (const std::invalid_argument& e) {
      // Fields knows no position, so its error is thrown again with the path and line.
      throw GrammarError(path, lineNo, 1, e.what());
    }
    if (f.empty())
      continue;
    auto fail = [&](const std::string& m) { throw GrammarError(path, lineNo, 1, m); };
    if (f.size() < 3)
      fail("expected KIND CONSTANT CLASS [SPELLING] [FLAGS]");
    TokenEntry e;
    e.Line = lineNo;
    try {
      std::size_t used = 0;
      e.Kind = std::stoi(f[0], &used);
      // stoi stops at the first character that is no digit: for 12x it returns 12 with used at 2,
      // not 3, and the field is refused.
      if (used != f[0].size())
        fail("bad kind number " + f[0]);
    } catch (const std::logic_error&) {
      fail("bad kind number " + f[0]);
    }
    // Starting from -1 makes the first entry kind 0; a repeated, skipped or out-of-order number
    // stops the load.
    if (e.Kind != lastKind + 1)
      fail("kinds must be consecutive from 0; expected " + std::to_string(lastKind + 1));
    lastKind = e.Kind;
    e.Constant = f[1];
    e.Class = f[2];
    static const char* classes[] = {"eof",    "newline", "whitespace", "class", "keyword",
                                    "symbol", "word",    "comment",    "nosym"};
    bool known = false;
    for (const char* c : classes)
      known |= e.Class == c;
    if (!known)
      fail("unknown class " + e.Class);
    std::size_t next = 3;
    const bool spelled =
        e.Class == "class" || e.Class == "keyword" || e.Class == "symbol" || e.Class == "word";
    if (spelled) {
      if (f.size() < 4)
        fail("a " + e.Class + " needs its spelling");
      e.Spelling = Unquote(f[3]);
      next = 4;
    }
    for (; next < f.size(); ++next)
      if (!ReadTokenFlag(e, f[next]))
        fail("unknown flag " + f[next]);
    // Each test works both ways: kind 1 must be newline, and no other kind may be.
    if ((e.Kind == 0) != (e.Class == "eof") || (e.Kind == 1) != (e.Class == "newline") ||
        (e.Kind == 2) != (e.Class == "whitespace"))
      fail("kinds 0, 1 and 2 are eof, newline and whitespace");
    if (e.Class == "class") {
      if (!FClasses.emplace(e.Spelling, e.Kind).second)
        fail("class " + e.Spelling + " declared twice");
    } else if (spelled) {
      // The first kind of a spelling is the one the grammar means.
      FSpellings.emplace(e.Spelling, e.Kind);
    }
    if (e.Class == "nosym")
      FNoSym = e.Kind;
    if (e.Identifier) {
      if (FIdentifier >= 0)
        fail("only one kind can be the identifier kind");
      FIdentifier = e.Kind;
    }
    FByKind[e.Kind] = FEntries.size();
    FEntries.push_back(e);
  }
  if (FEntries.size() < 3)
    throw GrammarError(path, lineNo, 1, "the token table needs at least kinds 0, 1 and 2");
  // FNoSym holds the latest nosym kind, so it equals lastKind only if the last entry is one.
  if (FNoSym != lastKind)
    throw GrammarError(path, lineNo, 1, "the last kind must be nosym");
}

// Adds entries declared outside the table. On entry an entry's Kind is an index into files, used
// for error messages, and the real kind is assigned here. A throw leaves the entries added before
// it in place.
void TokenTable::Extend(const std::vector<TokenEntry>& added, const std::vector<std::string>& files)
{
  for (TokenEntry e : added) {
    const std::string& file = files[std::size_t(e.Kind)];
    // Class names and spellings are looked up apart, so a class may share its text with a keyword.
    if ((e.Class == "class" ? FindClass(e.Spelling) : FindSpelling(e.Spelling)) >= 0)
      throw GrammarError(file, e.Line, 1, "the token table already has " + e.Spelling);
    if (e.Identifier && FIdentifier >= 0)
      throw GrammarError(file, e.Line, 1, "only one kind can be the identifier kind");
    for (const TokenEntry& o : FEntries)
      if (o.Constant == e.Constant && e.Constant != "-")
        throw GrammarError(file, e.Line, 1, "the token table already has a constant " + e.Constant);
    // The new entry takes nosym's number and nosym moves up one: with nosym at 40, the entry
    // becomes 40 and nosym 41. Kinds below stay as they were.
    e.Kind = FNoSym;
    // Copied before the last slot is overwritten, as nosym's entry goes back in behind the new
    // one.
    TokenEntry noSym = FEntries.back();
    noSym.Kind = ++FNoSym;
    FEntries.back() = e;
    FEntries.push_back(noSym);
    FByKind[e.Kind] = FEntries.size() - 2;
    FByKind[noSym.Kind] = FEntries.size() - 1;
    if (e.Class == "class")
      FClasses.emplace(e.Spelling, e.Kind);
    else
      FSpellings.emplace(e.Spelling, e.Kind);
    if (e.Identifier)
      FIdentifier = e.Kind;
  }
}

int TokenTable::FindClass(const std::string& name) const
{
  const auto it = FClasses.find(name);
  return it == FClasses.end() ? -1 : it->second;
}

int TokenTable::FindSpelling(const std::string& text) const
{
  const auto it = FSpellings.find(text);
  return it == FSpellings.end() ? -1 : it->second;
}

const TokenEntry* TokenTable::Find(int kind) const
{
  const auto it = FByKind.find(kind);
  return it == FByKind.end() ? nullptr : &FEntries[it->second];
}

// Keywords outside the automaton come first in kind order, then the entries flagged table,
// whatever their class.
std::vector<const TokenEntry*> TokenTable::KeywordTable() const
{
  std::vector<const TokenEntry*> r;
  for (const TokenEntry& e : FEntries)
    if (e.Class == "keyword" && !e.Automaton)
      r.push_back(&e);
  for (const TokenEntry& e : FEntries)
    if (e.Table)
      r.push_back(&e);
  return r;
}

std::vector<std::string> TokenTable::ApplicationKeywords() const
{
  auto fail = [&](const TokenEntry& e, const std::string& m) { throw GrammarError(FPath, e.Line, 1, m); };
  std::vector<std::string> list;
  // Inserts an entry's spelling at the given position, followed by its list-also words in their
  // order. Refuses a word that has a kind of its own or would stand in the list twice.
  auto place = [&](const TokenEntry& e, std::size_t at) {
    std::vector<std::string> words{e.Spelling};
    for (const std::string& w : e.ListAlso) {
      if (FindSpelling(w) >= 0)
        fail(e, "list-also: " + w + " is a kind of its own; flag its line");
      words.push_back(w);
    }
    for (const std::string& w : words)
      if (std::count(words.begin(), words.end(), w) > 1 || std::find(list.begin(), list.end(), w) != list.end())
        fail(e, w + " is listed twice");
    list.insert(list.begin() + std::ptrdiff_t(at), words.begin(), words.end());
  };
  std::vector<const TokenEntry*> moved;
  for (const TokenEntry& e : FEntries) {
    // A listed-after entry is placed whatever its class or other flags; the rest go in by kind
    // order.
    if (!e.ListedAfter.empty())
      moved.push_back(&e);
    else if ((e.Class == "keyword" && !e.Automaton && !e.Unlisted) || e.Listed)
      place(e, list.size());
  }
  // An entry may follow one placed after another: place what can be, until nothing moves.
  while (!moved.empty()) {
    std::vector<const TokenEntry*> waiting;
    for (const TokenEntry* e : moved) {
      const auto after = std::find(list.begin(), list.end(), e->ListedAfter);
      if (after == list.end())
        waiting.push_back(e);
      else
        place(*e, std::size_t(after - list.begin()) + 1);
    }
    // A round that places nothing means an anchor is absent or entries wait on each other;
    // stopping here also keeps the loop from running forever.
    if (waiting.size() == moved.size())
      fail(*waiting.front(), "listed-after: the keyword list holds no " + waiting.front()->ListedAfter);
    moved = std::move(waiting);
  }
  return list;
}

// Gives the text for a kind in messages: keywords and words in capitals (ASCII letters only),
// symbols in single quotes, and the bare number for a kind the table does not hold.
std::string TokenTable::Describe(int kind) const
{
  const TokenEntry* e = Find(kind);
  if (!e)
    return std::to_string(kind);
  if (e->Class == "keyword" || e->Class == "word") {
    std::string s = e->Spelling;
    for (char& c : s)
      if (c >= 'a' && c <= 'z')
        c = char(c - 32);
    return s;
  }
  if (e->Class == "symbol")
    return "'" + e->Spelling + "'";
  if (e->Class == "class")
    return e->Spelling;
  if (e->Class == "eof")
    return "EOF";
  return e->Constant;
}

} // namespace vx::grammarc
