/*
 * Writes the grammar out again as C++ source that builds a TvxGrammar when run, together with the
 * header declaring the function that returns it. GrammarSource walks the productions, IrNode turns
 * each body into nested constructor calls, and IrPredicates appends the conditions. All of them
 * return text and change no emitter state.
 */
#include "Emitter.h"

#include "EmitterText.h"

#include <sstream>

namespace vx::grammarc {

// Gives a chain of .If calls in predicate order, or nothing for an empty list. Text from the
// grammar is used twice: quoted as a string, and as code in a lambda that takes the parser.
std::string Emitter::IrPredicates(const std::vector<Predicate>& preds) const
{
  std::string s;
  for (const Predicate& p : preds) {
    std::string kinds;
    for (int k : p.Kinds)
      kinds += (kinds.empty() ? "" : ", ") + std::to_string(k);
    switch (p.Kind) {
    case Predicate::TKind::Gate:
      s += ".If(P::Gate(" + CString(p.Text) +
           ", [](const TvxBaseParser& parser) {\n      (void)parser;\n      return bool(" + p.Text +
           ");\n    }))";
      break;
    case Predicate::TKind::LANot:
      s += ".If(P::LANot({" + kinds + "}))";
      break;
    case Predicate::TKind::LA2Not:
      s += ".If(P::LA2Not({" + kinds + "}))";
      break;
    case Predicate::TKind::LANotIn:
      s += ".If(P::LANotIn(" + CString(p.Text) +
           ", [](const TvxBaseParser& parser) {\n      (void)parser;\n      return QStringList(" + p.Text +
           ");\n    }))";
      break;
    }
  }
  return s;
}

std::string Emitter::IrNode(const Node& n) const
{
  auto items = [&](const Node& seq) {
    std::string s;
    for (const Node& c : seq.Items) {
      // Actions are dropped before the separator is added; the empty string IrNode returns for
      // them would otherwise leave a stray comma.
      if (c.Kind == NodeKind::Action)
        continue;
      s += (s.empty() ? "" : ", ") + IrNode(c);
    }
    return s;
  };
  switch (n.Kind) {
  case NodeKind::Terminal:
    return "G::T(" + std::to_string(n.Symbol) + ")";
  case NodeKind::Production:
    // A production is referred to by name and not expanded, so the recursion here ends even for a
    // recursive grammar.
    return "G::P(" + CString(A.Productions()[std::size_t(n.Symbol)].Name) + ")";
  case NodeKind::Sequence:
    return "G::Seq({" + items(n) + "})" + IrPredicates(n.Predicates);
  case NodeKind::Option:
    return "G::Opt({" + items(n.Items.front()) + "})" + IrPredicates(n.Predicates);
  case NodeKind::Repetition:
    return "G::Iter({" + items(n.Items.front()) + "})" + IrPredicates(n.Predicates);
  case NodeKind::Alternatives: {
    std::string s;
    for (const Node& b : n.Items)
      s += (s.empty() ? "" : ",\n              ") + IrNode(b);
    return "G::Alt({" + s + "})";
  }
  default:
    return std::string();
  }
}

std::string Emitter::GrammarHeader() const
{
  const std::string cls = Name() + "Parser";
  std::ostringstream o;
  // TvxGrammar is only forward declared, so including this header does not pull in the test
  // support header.
  o << kHeader << "#pragma once\n\n#include \"" << FPrefix << cls
    << ".h\"\n\nnamespace vx {\n\nclass TvxGrammar;\n\n"
    << "// The grammar of " << cls << " as IR, for the reference interpreter of the tests\n"
    << "// (defined in " << Name() << "Grammar.cpp, which only the tests compile). The\n"
    << "// argument only picks the grammar: a parser derived from this one finds it too.\n"
    << "TvxGrammar& GrammarIR(const " << cls << "*);\n\n} // namespace vx\n";
  return o.str();
}

std::string Emitter::GrammarSource() const
{
  const std::string cls = Name() + "Parser";
  std::ostringstream o;
  // The static local is built on the first call and shared afterwards. sizeof(P) keeps the alias
  // used when the grammar has no predicates.
  o << kHeader << "#include \"" << FPrefix << Name()
    << "Grammar.h\"\n#include \"tests/support/oracle/TvxGrammar.h\"\n\nnamespace vx {\n\nTvxGrammar& "
    << "GrammarIR(const " << cls
    << "*)\n{\n  static TvxGrammar g = [] {\n    using G = TvxGrammarNode;\n    using P = "
       "TvxGrammarPredicate;\n"
    << "    (void)sizeof(P);\n    TvxGrammar r(" << CString(Name()) << ");\n";
  for (const Production& p : A.Productions()) {
    std::string s;
    for (const Node& c : p.Body.Items) {
      if (c.Kind == NodeKind::Action)
        continue;
      s += (s.empty() ? "" : ", ") + IrNode(c);
    }
    o << "    r.Add(" << CString(p.Name) << ", {" << s << "});\n";
  }
  // Entries refer to productions by name and are written after all productions have been added;
  // Analyze comes last, when the grammar is complete.
  for (const Entry& e : A.Grammar().Entries)
    o << "    r.SetEntry(TvxParseEntry::" << e.Name << ", " << CString(e.Production) << ");\n";
  o << "    r.Analyze();\n    return r;\n  }();\n  return g;\n}\n\n} // namespace vx\n";
  return o.str();
}

} // namespace vx::grammarc
