/*
 * Parses by walking a grammar tree twice. The decision phase carries a list of possible ways
 * through a production, drops those that do not fit the tokens and records a number for each
 * choice; the replay phase walks the tree again and reads those numbers back to write the tree
 * text. A recorded number does not name its construct, so both phases must visit the constructs in
 * the same order. The mode decides only whether options, repetitions and alternatives go through
 * RunLiteral or RunKernel.
 */
#include "tests/support/oracle/TvxGrammarInterpreter.h"

namespace vx {

using K = TvxGrammarNodeKind;

TvxGrammarInterpreter::TvxGrammarInterpreter(TvxBaseScanner* scanner, TvxGrammar& grammar, TMode mode)
    : TvxBaseParser(scanner, nullptr), FGrammar(grammar), FMode(mode)
{
  FGrammar.Analyze();
}

void TvxGrammarInterpreter::EntryCalc(TvxParseEntry entry, TvxWayPointsList& list)
{
  const int p = FGrammar.Entry(entry);
  if (p < 0) {
    // No production for this entry: the base raises the abstract-call error.
    switch (entry) {
    // The qualified call goes to the base version directly. A virtual call would reach this
    // class's override, which comes straight back to EntryCalc.
    case TvxParseEntry::Select:
      return TvxBaseParser::ParseSelectWayCalc(list);
    default:
      return TvxBaseParser::ParseIdentifierWayCalc(list);
    }
  }
  ProductionWayCalc(p, list);
}

bool TvxGrammarInterpreter::DecideProduction(int production)
{
  return Decide([this, production](TvxWayPointsList& list) { ProductionWayCalc(production, list); });
}

// The name must be a production of the grammar, because the index found is used as it comes.
QString TvxGrammarInterpreter::Parse(const std::string& name)
{
  const int p = FGrammar.Find(name);
  return DecideProduction(p) ? Replay(p) : QString();
}

void TvxGrammarInterpreter::ProductionWayCalc(int production, TvxWayPointsList& list)
{
  // This also ends recursion: in a production such as A = "(" A ")", the inner call returns here
  // once no way has matched the opening token.
  if (list.IsEmpty())
    return;
  TvxDecisionScope scope(*this, list);
  Run(FGrammar.Production(production).Body, list);
}

void TvxGrammarInterpreter::Run(const TvxGrammarNode& n, TvxWayPointsList& list)
{
  switch (n.Kind) {
  case K::Terminal:
    Expect(list, n.Symbol);
    return;
  case K::Production:
    ProductionWayCalc(n.Symbol, list);
    return;
  case K::Sequence:
    for (const TvxGrammarNode& c : n.Items)
      Run(c, list);
    return;
  default:
    if (FMode == TMode::Literal)
      RunLiteral(n, list);
    else
      RunKernel(n, list);
  }
}

// A closed gate empties the list and ends the check. The look-ahead predicates only drop ways, so
// the result can be true with an empty list, and callers have to test the list themselves.
bool TvxGrammarInterpreter::Predicates(const TvxGrammarNode& n, TvxWayPointsList& list)
{
  using P = TvxGrammarPredicate::TKind;
  for (const TvxGrammarPredicate& p : n.Predicates) {
    switch (p.Kind) {
    case P::Gate:
      if (!p.Condition(*this)) {
        list.Clear();
        return false;
      }
      break;
    case P::LANot:
      CheckLANotToken(list, std::span<const int>(p.Kinds));
      break;
    case P::LA2Not:
      CheckLA2NotToken(list, std::span<const int>(p.Kinds));
      break;
    case P::LANotIn:
      CheckLANotIn(list, p.Strings(*this));
      break;
    }
  }
  return true;
}

const TvxKindBits* TvxGrammarInterpreter::BranchCheck(const TvxGrammarNode& alt, const TvxGrammarNode& branch,
                                                      TvxKindBits& scratch) const
{
  if (!branch.Nullable)
    return &branch.First;
  // An empty-capable branch admits what follows the group, when that is known;
  // before a rest that can be empty too it is not checked.
  if (alt.RestNullable)
    return nullptr;
  // The result points into scratch, so the caller's object must live as long as the pointer is
  // used. In ( a | ) c the empty branch starts with nothing itself and gets the set {c}.
  scratch = branch.First;
  scratch.AddAll(alt.RestFirst);
  return &scratch;
}

void TvxGrammarInterpreter::RunLiteral(const TvxGrammarNode& n, TvxWayPointsList& list)
{
  if (list.IsEmpty())
    return;
  const TvxGrammarNode& body = n.Items.front();
  switch (n.Kind) {
  case K::Option: {
    TvxPooledWayList skip;
    // Copied before the predicates run, since they narrow list and must not affect the ways that
    // skip the option.
    skip->CopyFrom(list);
    if (!n.RestNullable)
      CheckLAToken(*skip, n.RestFirst.View());
    AddWayNode(*skip, 0);
    if (Predicates(n, list) && CheckLAToken(list, body.First.View())) {
      AddWayNode(list, 1);
      Run(body, list);
    }
    list.AddFrom(*skip);
    return;
  }
  case K::Repetition: {
    // Collects the ways that stop after zero, one, two or more rounds, while list holds those
    // still going. A way that makes two rounds records 1, 1, 0, which is what ReplayNode's loop
    // expects.
    TvxPooledWayList exits;
    exits->CopyFrom(list);
    if (!n.RestNullable)
      CheckLAToken(*exits, n.RestFirst.View());
    AddWayNode(*exits, 0);
    while (!list.IsEmpty()) {
      if (!Predicates(n, list) || !CheckLAToken(list, body.First.View()))
        break;
      AddWayNode(list, 1);
      Run(body, list);
      ListAddWithWayNode(*exits, list, 0);
    }
    list.MoveFrom(*exits);
    return;
  }
  case K::Alternatives: {
    TvxPooledWayList saved;
    TvxPooledWayList result;
    saved->MoveFrom(list);
    TvxKindBits scratch;
    for (std::size_t i = 0; i < n.Items.size(); ++i) {
      const TvxGrammarNode& branch = n.Items[i];
      // Every branch starts from the same saved ways, whatever the branches before it dropped or
      // consumed.
      list.CopyFrom(*saved);
      if (!Predicates(branch, list))
        continue;
      const TvxKindBits* check = BranchCheck(n, branch, scratch);
      // Without a set to check, the branch is open to any next token and is passed over only if
      // the predicates left no way.
      if (check ? !CheckLAToken(list, check->View()) : list.IsEmpty())
        continue;
      // Records the position in the grammar, not a count of open branches: if a gate closes branch
      // 0, the next one still records 1, and ReplayNode uses that number as its index.
      AddWayNode(list, int(i));
      Run(branch, list);
      result->AddFrom(list);
    }
    list.MoveFrom(*result);
    return;
  }
  default:
    return;
  }
}

void TvxGrammarInterpreter::RunKernel(const TvxGrammarNode& n, TvxWayPointsList& list)
{
  const TvxGrammarNode& body = n.Items.front();
  // The result can be ignored here because a closed gate has already emptied the list.
  auto pre = [&](TvxWayPointsList& l) { Predicates(n, l); };
  auto run = [&](TvxWayPointsList& l) { Run(body, l); };
  const TvxKindSet rest = n.RestFirst.View();
  switch (n.Kind) {
  case K::Option:
    // A null pointer stands for no check of the skipping ways, used when the rest of the
    // production can be empty.
    OptIf(list, body.First.View(), n.RestNullable ? nullptr : &rest, pre, run);
    return;
  case K::Repetition:
    IterIf(list, body.First.View(), n.RestNullable ? nullptr : &rest, pre, run);
    return;
  case K::Alternatives: {
    if (list.IsEmpty())
      return;
    TvxAltScope alt(*this, list);
    TvxKindBits scratch;
    for (std::size_t i = 0; i < n.Items.size(); ++i) {
      const TvxGrammarNode& branch = n.Items[i];
      TvxWayPointsList& w = alt.Begin();
      if (!Predicates(branch, w))
        continue;
      const TvxKindBits* check = BranchCheck(n, branch, scratch);
      const TvxKindSet set = check ? check->View() : TvxKindSet();
      if (alt.Take(int(i), check ? &set : nullptr))
        Run(branch, w);
    }
    alt.End();
    return;
  }
  default:
    return;
  }
}

// Needs a successful decision phase for the same production first. For a = x b and b = y, the
// tokens x and y give "(a x (b y))".
QString TvxGrammarInterpreter::Replay(int production)
{
  QString out;
  const TvxGrammarProduction& p = FGrammar.Production(production);
  TvxReplayScope scope(*this);
  out += QLatin1Char('(') + QString::fromStdString(p.Name);
  ReplayNode(p.Body, out);
  out += QLatin1Char(')');
  return out;
}

void TvxGrammarInterpreter::ReplayNode(const TvxGrammarNode& n, QString& out)
{
  switch (n.Kind) {
  case K::Terminal:
    out += QLatin1Char(' ') + Get()->Text();
    return;
  case K::Production:
    out += QLatin1Char(' ') + Replay(n.Symbol);
    return;
  case K::Sequence:
    for (const TvxGrammarNode& c : n.Items)
      ReplayNode(c, out);
    return;
  case K::Option:
    if (GetDecision() == 1)
      ReplayNode(n.Items.front(), out);
    return;
  case K::Repetition:
    while (GetDecision() == 1)
      ReplayNode(n.Items.front(), out);
    return;
  case K::Alternatives: {
    const int i = GetDecision();
    // Stops a replay that has lost step with the recorded decisions before the number is used as
    // an index.
    if (i < 0 || i >= int(n.Items.size()))
      throw EListError::IndexError(i);
    ReplayNode(n.Items[std::size_t(i)], out);
    return;
  }
  }
}

} // namespace vx
