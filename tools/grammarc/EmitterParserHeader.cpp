/*
 * Writes the header that declares the generated parser class. Its conditions mirror those of the
 * methods that write the definitions, so a change to a name, parameter list or condition there has
 * to be made here as well. It finds the chains itself and does not read the members the source
 * phases fill, so it can be called before or after ParserSources.
 */
#include "Emitter.h"

#include "EmitterText.h"

#include <sstream>

namespace vx::grammarc {

std::string Emitter::ParserHeader() const
{
  const std::string cls = Name() + "Parser";
  std::ostringstream o;
  o << kHeader << "#pragma once\n\n#include \"core/parse/TvxBaseParser.h\"\n#include \"" << FPrefix << Name()
    << "Tokens.h\"\n";
  // These includes stand ahead of the class, whose declarations use the grammar's result types and
  // attributes.
  for (const std::string& inc : A.Grammar().Includes)
    o << "#include \"" << inc << "\"\n";
  // The default for context appears only in this declaration; C++ does not allow the constructor's
  // definition to repeat it.
  o << "\n#include <QString>\n\nnamespace vx {\n\n"
    << "// The parser of " << Name() << ", generated from its grammar: per production a\n"
    << "// decision method <production>WayCalc and a replay method <production>; per\n"
    << "// option, repetition and group of alternatives a way-point method OptN,\n"
    << "// IterN or AltN, numbered in grammar order.\n"
    << "class " << cls << " : public TvxBaseParser {\n public:\n  explicit " << cls
    << "(TvxBaseScanner* scanner, TvxBaseSQLContext* context = nullptr);\n\n";
  for (const Entry& e : A.Grammar().Entries) {
    // Because of override, every entry name and result type must match a virtual method of
    // TvxBaseParser, or the generated class does not compile.
    o << "  void Parse" << e.Name << "WayCalc(TvxWayPointsList& l) override;\n";
    if (!e.ResultType.empty())
      o << "  " << e.ResultType << " Parse" << e.Name << "() override;\n";
  }
  o << "  bool EntryFast(TvxParseEntry entry) override;\n";
  o << "  const char* FastConstructName(const void* shape) const override;\n";
  o << "  const TvxWayMap* WayMap() const override;\n";
  o << "\n  // The decision method of the start production (" << A.Grammar().Start << ").\n"
    << "  void StartWayCalc(TvxWayPointsList& l);\n"
    << "  // The replay after a successful decision phase of an entry or of the start\n"
    << "  // production.\n  void Replay(TvxParseEntry entry);\n  void ReplayStart();\n\n"
    << "  static constexpr int ProductionCount = " << A.Productions().size()
    << ";\n  static constexpr int OptCount = " << A.Options().size()
    << ";\n  static constexpr int IterCount = " << A.Repetitions().size()
    << ";\n  static constexpr int AltCount = " << A.Alternatives().size() << ";\n\n private:\n";
  for (const Production& p : A.Productions()) {
    o << "  void " << p.Name << "WayCalc(TvxWayPointsList& l);\n";
    o << "  bool " << p.Name << "Fast();\n";
    // Decide exists for memo productions only, as DecisionPhase splits just those in two.
    if (p.Memo)
      o << "  void " << p.Name << "Decide(TvxWayPointsList& l);\n";
  }
  // The chains' walks (see ChainWalk); the levels' shape does not depend on
  // how their ends are checked.
  const Chains chains = FindChains(A, [](int) { return false; });
  for (const Chain& c : chains.List) {
    // One ChainFast is declared per chain, named after its first level, while each level gets its
    // own AfterFast.
    o << "  bool " << A.Productions()[std::size_t(c.Levels.front().Production)].Name
      << "ChainFast(int from);\n";
    for (const ChainLevel& l : c.Levels)
      o << "  bool " << A.Productions()[std::size_t(l.Production)].Name << "AfterFast();\n";
  }
  for (const ConstructRef& c : A.Options())
    o << "  void Opt" << c.Construct->Number << "(TvxWayPointsList& l);\n";
  for (const ConstructRef& c : A.Repetitions())
    o << "  void Iter" << c.Construct->Number << "(TvxWayPointsList& l);\n";
  for (const ConstructRef& c : A.Alternatives())
    o << "  void Alt" << c.Construct->Number << "(TvxWayPointsList& l);\n";
  o << "\n";
  // A replay method has the bare production name and takes the production's attributes as its
  // parameters.
  for (const Production& p : A.Productions())
    o << "  void " << p.Name << "(" << p.Attributes << ");\n";
  // The chains' replays (see ChainReplay) and the rests of the levels they pass.
  for (const ReplayChain& r : FindReplayChains(A)) {
    const std::string& attributes = A.Productions()[std::size_t(r.Run.Levels.front().Production)].Attributes;
    o << "  void " << A.Productions()[std::size_t(r.Run.Levels.front().Production)].Name << "Chain("
      << ChainReplayParameters(attributes) << ");\n";
    // Same condition as in ChainReplay. A level that is not passed replays as its whole
    // production, and one with Skips equal to 0 has no rest to replay, so neither has an After
    // method.
    for (std::size_t i = 0; i < r.Levels.size(); ++i)
      if (r.Levels[i].Passes && r.Levels[i].Skips != 0)
        o << "  void " << A.Productions()[std::size_t(r.Run.Levels[i].Production)].Name << "After(" << attributes
          << ");\n";
  }
  o << "};\n\n} // namespace vx\n";
  return o.str();
}

} // namespace vx::grammarc
