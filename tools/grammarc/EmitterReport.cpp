/*
 * Writes a plain-text report on the analysed grammar: its sizes, its productions, each option,
 * repetition and alternative with the look-ahead that guards it, and findings such as unreachable
 * productions. Report joins the sections in a fixed order and adds decision counts if it is given
 * coverage data. Labels such as Opt3 tie the sections together and are also the keys by which
 * coverage is looked up, so their format must agree with that of the coverage run.
 */
#include "Emitter.h"

#include "EmitterText.h"

#include <cstdio>
#include <sstream>

namespace vx::grammarc {

// The kind is told by the address of the list, not by its content. Callers must pass the
// analysis's own list by reference; a copy of the options would be labelled Alt.
std::string Emitter::Label(const std::vector<ConstructRef>& list, const ConstructRef& c) const
{
  return (&list == &A.Options()       ? "Opt"
          : &list == &A.Repetitions() ? "Iter"
                                      : "Alt") +
         std::to_string(c.Construct->Number);
}

// The grammar's name, sizes, start, entries and, for a derived grammar, the
// origin of its productions.
std::string Emitter::ReportHead() const
{
  std::ostringstream o;
  // For 12 options this gives Opt1-Opt12, for a single one Opt1-Opt1, and for none "no Opt".
  auto range = [](const char* k, std::size_t n) {
    return n ? std::string(k) + "1-" + k + std::to_string(n) : std::string("no ") + k;
  };
  o << "Grammar " << Name() << " (" << A.Grammar().Path << ")\n"
    << "Tokens: " << A.Tokens().Entries().size() << " kinds, maxT = noSym = " << A.Tokens().NoSym()
    << ", keyword table " << A.Tokens().KeywordTable().size() << " entries\n"
    << "Productions: " << A.Productions().size() << "\n"
    << "Constructs: " << range("Opt", A.Options().size()) << ", " << range("Iter", A.Repetitions().size())
    << ", " << range("Alt", A.Alternatives().size()) << "\n"
    << "Start: " << A.Grammar().Start << "\n";
  for (const Entry& e : A.Grammar().Entries)
    o << "Entry " << e.Name << " = " << e.Production << "\n";
  o << A.Grammar().Origins();
  return o.str();
}

std::string Emitter::ReportProductions() const
{
  const auto& prods = A.Productions();
  std::string o = "\nProductions in grammar order (FIRST size, nullable, constructs, memo):\n";
  for (std::size_t i = 0; i < prods.size(); ++i) {
    const Production& p = prods[i];
    std::string cs;
    // Collects the labels of the constructs this production owns by scanning all three lists, so
    // they come out grouped as options, repetitions, alternatives and not in the order of the
    // body.
    for (const auto* list : {&A.Options(), &A.Repetitions(), &A.Alternatives()})
      for (const ConstructRef& c : *list)
        if (c.Production == int(i))
          cs += std::string(cs.empty() ? "" : " ") + Label(*list, c);
    char line[256];
    std::snprintf(line, sizeof line, "%3zu %-24s FIRST %3d%s%s  %s\n", i + 1, p.Name.c_str(),
                  p.Body.First.Size(), p.Body.Nullable ? "  nullable" : "", p.Memo ? "  memo" : "",
                  cs.c_str());
    o += line;
  }
  return o;
}

// Every construct: its owner, the look-ahead of its body or branches, how its
// skip or exit is checked, and its predicates.
std::string Emitter::ReportConstructs() const
{
  std::ostringstream o;
  o << "\nConstructs (owner, look-ahead of the body, what the skip, exit or empty branch is checked by):\n";
  auto describeSet = [&](const TvxKindBits& s) {
    const std::vector<int> k = s.Kinds();
    std::string r = std::to_string(k.size()) + " kinds";
    // Only sets of up to 16 kinds are spelled out; a set of 17 shows just its count, which keeps
    // the lines readable.
    if (k.size() <= 16) {
      r += " {";
      for (std::size_t i = 0; i < k.size(); ++i)
        r += (i ? " " : "") + A.Tokens().Describe(k[i]);
      r += "}";
    }
    return r;
  };
  for (const auto* list : {&A.Options(), &A.Repetitions(), &A.Alternatives()}) {
    for (const ConstructRef& c : *list) {
      const Node& n = *c.Construct;
      o << Label(*list, c) << "  " << A.Productions()[std::size_t(c.Production)].Name << "  "
        << A.Text(n, 120) << "\n";
      // Options and repetitions have one body and one way past it, so a single check line is
      // enough. Alternatives need a line per branch.
      if (list != &A.Alternatives()) {
        o << "    body FIRST: " << describeSet(n.Items.front().First) << "\n";
        o << "    " << (list == &A.Options() ? "skip" : "exit after 0 rounds") << ": "
          << (n.RestNullable ? "not checked (the rest can be empty)"
                             : "checked by FIRST(rest) = " + describeSet(n.RestFirst))
          << "\n";
      } else {
        for (std::size_t i = 0; i < n.Items.size(); ++i) {
          // BranchCheck may return a pointer to this local, so it must live as long as chk is in
          // use. A null result means that the branch is taken without a check.
          TvxKindBits scratch;
          const TvxKindBits* chk = A.BranchCheck(n, n.Items[i], scratch);
          o << "    branch " << i << ": "
            << (chk ? describeSet(*chk) : std::string("not checked (empty, before an empty rest)")) << "\n";
        }
      }
      for (const Predicate& p : n.Predicates)
        o << "    predicate: " << p.Text << "\n";
      // Predicates of the items are listed apart from those of the construct. For an option or
      // repetition the body is item 0 and appears as branch 0.
      for (std::size_t i = 0; i < n.Items.size(); ++i)
        for (const Predicate& p : n.Items[i].Predicates)
          o << "    predicate on branch " << i << ": "
            << (p.Kind == Predicate::TKind::Gate     ? "IF"
                : p.Kind == Predicate::TKind::LA2Not ? "LA2NOT"
                                                     : "LANOT")
            << "(" << p.Text << ")\n";
    }
  }
  return o.str();
}

// Memo productions, overlapping branches, unreachable productions and unused kinds.
std::string Emitter::ReportFindings() const
{
  std::ostringstream o;
  o << "\nMemo productions:";
  for (const Production& p : A.Productions())
    if (p.Memo)
      o << " " << p.Name;
  o << "\n\nOverlapping branches (informational):\n";
  for (const std::string& s : A.Overlaps())
    o << "  " << s << "\n";
  o << "\nUnreachable productions:";
  // Counted only to end the line properly: after the names comes a line break, and with no names
  // the word none.
  int unreachable = 0;
  for (const Production& p : A.Productions())
    if (!p.Reachable) {
      o << " " << p.Name;
      ++unreachable;
    }
  o << (unreachable ? "\n" : " none\n");
  const std::vector<int> unused = A.UnusedKinds();
  o << "Token kinds no production uses: " << unused.size() << "\n";
  o << "Defects: none (nullable option or repetition bodies, unknown symbols and left recursion are "
       "errors)\n";
  return o.str();
}

// The count of every decision value a coverage run saw, and the values it never saw.
std::string Emitter::ReportCoverage(const Coverage& coverage) const
{
  std::ostringstream o;
  o << "\nCoverage of decision values (from a coverage run):\n";
  int total = 0, covered = 0;
  std::string missing;
  for (const auto* list : {&A.Options(), &A.Repetitions(), &A.Alternatives()})
    for (const ConstructRef& c : *list) {
      const Node& n = *c.Construct;
      const std::string label = Label(*list, c);
      // An alternative has one value per branch. An option or repetition has two: 1 enters the
      // body, as the replay tests for it, and 0 passes it by.
      const int values = list == &A.Alternatives() ? int(n.Items.size()) : 2;
      const auto it = coverage.find(label);
      o << "  " << label;
      for (int v = 0; v < values; ++v) {
        long long count = 0;
        // A label or value absent from the data counts as zero, so constructs the run never
        // reached are still listed and lower the covered share.
        if (it != coverage.end()) {
          const auto jt = it->second.find(v);
          if (jt != it->second.end())
            count = jt->second;
        }
        ++total;
        // If Opt3 was only ever entered, five times, its line reads 0:0 1:5. It adds two to the
        // total and one to the covered values, and Opt3:0 joins the missing ones.
        if (count > 0)
          ++covered;
        else
          missing += " " + label + ":" + std::to_string(v);
        o << " " << v << ":" << count;
      }
      o << "\n";
    }
  o << "Covered: " << covered << " of " << total << " decision values\n";
  o << "Not covered:" << (missing.empty() ? " none" : missing) << "\n";
  return o.str();
}

// A null pointer leaves the coverage section out entirely, whereas an empty map would print it
// with every count at zero.
std::string Emitter::Report(const Coverage* coverage) const
{
  return ReportHead() + ReportProductions() + ReportConstructs() + ReportFindings() +
         (coverage ? ReportCoverage(*coverage) : std::string());
}

} // namespace vx::grammarc
