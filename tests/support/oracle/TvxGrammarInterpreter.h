#pragma once

#include "core/parse/TvxBaseParser.h"
#include "tests/support/oracle/TvxGrammar.h"

#include <QString>

namespace vx {

// Runs a grammar IR over a scanner's tokens. In the Literal mode it follows
// the generation scheme step by step with the frame's primitives and never
// optimises: it is the oracle that generated parsers are tested against. In the
// Kernel mode it drives the same grammar through the kernel that generated code
// uses (Opt, Iter, TvxAltScope), honouring the parser options.
//
// The replay produces a tree text instead of nodes: "(production child ...)"
// with the consumed tokens' texts as leaves.
class TvxGrammarInterpreter : public TvxBaseParser {
 public:
  enum class TMode { Literal, Kernel };

  // The grammar must outlive the interpreter; it is analysed here if needed.
  TvxGrammarInterpreter(TvxBaseScanner* scanner, TvxGrammar& grammar, TMode mode = TMode::Literal);

  TMode Mode() const { return FMode; }

  // The decision phase of a production (see TvxBaseParser::Decide).
  bool DecideProduction(int production);
  bool DecideProduction(const std::string& name) { return DecideProduction(FGrammar.Find(name)); }
  // After a successful decision phase: the replay of that production.
  QString Replay(int production);
  QString Replay(const std::string& name) { return Replay(FGrammar.Find(name)); }
  // Decision and replay of a production in one: the tree text, or an empty
  // text when no way reached the end.
  QString Parse(const std::string& name);

  // The decision method of a production, for a caller's own driver.
  void ProductionWayCalc(int production, TvxWayPointsList& list);

  void ParseSelectWayCalc(TvxWayPointsList& list) override { EntryCalc(TvxParseEntry::Select, list); }
  void ParseSubDaderWayCalc(TvxWayPointsList& list) override { EntryCalc(TvxParseEntry::SubDader, list); }
  void ParseObjectNameWayCalc(TvxWayPointsList& list) override { EntryCalc(TvxParseEntry::ObjectName, list); }
  void ParseExpressionWayCalc(TvxWayPointsList& list) override { EntryCalc(TvxParseEntry::Expression, list); }
  void ParseSelectItemWayCalc(TvxWayPointsList& list) override { EntryCalc(TvxParseEntry::SelectItem, list); }
  void ParseLogicalExpressionWayCalc(TvxWayPointsList& list) override
  {
    EntryCalc(TvxParseEntry::LogicalExpression, list);
  }
  void ParseFromSourceWayCalc(TvxWayPointsList& list) override { EntryCalc(TvxParseEntry::FromSource, list); }
  void ParseIdentifierWayCalc(TvxWayPointsList& list) override { EntryCalc(TvxParseEntry::Identifier, list); }

 private:
  void EntryCalc(TvxParseEntry entry, TvxWayPointsList& list);
  void Run(const TvxGrammarNode& n, TvxWayPointsList& list);
  void RunLiteral(const TvxGrammarNode& n, TvxWayPointsList& list);
  void RunKernel(const TvxGrammarNode& n, TvxWayPointsList& list);
  // Applies the predicates of a construct; false when a gate closes it.
  bool Predicates(const TvxGrammarNode& n, TvxWayPointsList& list);
  // The look-ahead check of an alternative's branch, or null for none.
  const TvxKindBits* BranchCheck(const TvxGrammarNode& alt, const TvxGrammarNode& branch,
                                 TvxKindBits& scratch) const;
  void ReplayNode(const TvxGrammarNode& n, QString& out);

  TvxGrammar& FGrammar;
  TMode FMode;
};

} // namespace vx
