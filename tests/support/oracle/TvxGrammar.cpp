/*
 * Builds a grammar as a tree of nodes and prepares it for running. The static factories make nodes
 * and predicates, Add and SetEntry collect productions and entry names, and Analyze resolves the
 * names to indices, numbers the constructs and has the look-ahead sets computed. Add and SetEntry
 * clear the analysed flag, so indices, numbers and sets can be relied on only after Analyze has
 * run again.
 */
#include "tests/support/oracle/TvxGrammar.h"

#include "core/base/VxException.h"
#include "tools/grammarc/GrammarAnalysis.h"

namespace vx {

namespace {

using K = TvxGrammarNodeKind;

[[noreturn]] void GrammarError(const TvxGrammar& g, const QString& what)
{
  throw EInvalidOperation(QStringLiteral("Grammar %1: %2").arg(QString::fromStdString(g.Name()), what));
}

// Holds the two tree walks of Analyze. Resolve runs before the sets are computed and CheckBodies
// after, because it reads Nullable. One instance serves all productions, so the counters run on
// through the whole grammar.
class Analyzer {
public:
  explicit Analyzer(TvxGrammar& g) : FGrammar(g) {}

  void Resolve(TvxGrammarNode& n)
  {
    if (n.Kind == K::Production) {
      n.Symbol = FGrammar.Find(n.Name);
      if (n.Symbol < 0)
        GrammarError(FGrammar, QStringLiteral("unknown production %1").arg(QString::fromStdString(n.Name)));
    }
    // The number is given before the children are visited: for an option inside the grammar's
    // first option, the outer one is 1 and the inner one 2.
    if (n.Kind == K::Option)
      n.Number = ++FOpt;
    else if (n.Kind == K::Repetition)
      n.Number = ++FIter;
    else if (n.Kind == K::Alternatives)
      n.Number = ++FAlt;
    for (TvxGrammarNode& c : n.Items)
      Resolve(c);
  }

  // Options and repetitions hold exactly one Sequence, hence front(). If a repetition's body could
  // be empty, a round might consume nothing and repeat without end.
  void CheckBodies(const TvxGrammarNode& n, const std::string& prod)
  {
    if ((n.Kind == K::Option || n.Kind == K::Repetition) && n.Items.front().Nullable)
      GrammarError(FGrammar, QStringLiteral("the body of %1%2 in %3 can be empty")
                                 .arg(n.Kind == K::Option ? QStringLiteral("Opt") : QStringLiteral("Iter"))
                                 .arg(n.Number)
                                 .arg(QString::fromStdString(prod)));
    for (const TvxGrammarNode& c : n.Items)
      CheckBodies(c, prod);
  }

  int FOpt = 0, FIter = 0, FAlt = 0;

private:
  TvxGrammar& FGrammar;
};

} // namespace

// ---- Predicates and nodes ----

TvxGrammarPredicate TvxGrammarPredicate::Gate(std::string text,
                                              std::function<bool(const TvxBaseParser&)> condition)
{
  TvxGrammarPredicate p;
  p.Kind = TKind::Gate;
  p.Text = std::move(text);
  p.Condition = std::move(condition);
  return p;
}

TvxGrammarPredicate TvxGrammarPredicate::LANot(std::vector<int> kinds)
{
  TvxGrammarPredicate p;
  p.Kind = TKind::LANot;
  p.Text = "LANOT";
  p.Kinds = std::move(kinds);
  return p;
}

TvxGrammarPredicate TvxGrammarPredicate::LA2Not(std::vector<int> kinds)
{
  TvxGrammarPredicate p;
  p.Kind = TKind::LA2Not;
  p.Text = "LA2NOT";
  p.Kinds = std::move(kinds);
  return p;
}

TvxGrammarPredicate TvxGrammarPredicate::LANotIn(std::string text,
                                                 std::function<QStringList(const TvxBaseParser&)> strings)
{
  TvxGrammarPredicate p;
  p.Kind = TKind::LANotIn;
  p.Text = std::move(text);
  p.Strings = std::move(strings);
  return p;
}

TvxGrammarNode TvxGrammarNode::T(int kind)
{
  TvxGrammarNode n;
  n.Kind = K::Terminal;
  n.Symbol = kind;
  return n;
}

TvxGrammarNode TvxGrammarNode::P(std::string name)
{
  TvxGrammarNode n;
  n.Kind = K::Production;
  n.Name = std::move(name);
  return n;
}

TvxGrammarNode TvxGrammarNode::Seq(std::vector<TvxGrammarNode> items)
{
  TvxGrammarNode n;
  n.Kind = K::Sequence;
  n.Items = std::move(items);
  return n;
}

TvxGrammarNode TvxGrammarNode::Opt(std::vector<TvxGrammarNode> body)
{
  TvxGrammarNode n;
  n.Kind = K::Option;
  n.Items.push_back(Seq(std::move(body)));
  return n;
}

TvxGrammarNode TvxGrammarNode::Iter(std::vector<TvxGrammarNode> body)
{
  TvxGrammarNode n;
  n.Kind = K::Repetition;
  n.Items.push_back(Seq(std::move(body)));
  return n;
}

TvxGrammarNode TvxGrammarNode::Alt(std::vector<TvxGrammarNode> branches)
{
  TvxGrammarNode n;
  n.Kind = K::Alternatives;
  // A bare item is wrapped in a Sequence of one. A branch that is a Sequence already is moved in
  // as it is and keeps the predicates attached to it.
  for (TvxGrammarNode& b : branches)
    n.Items.push_back(b.Kind == K::Sequence ? std::move(b) : Seq({std::move(b)}));
  return n;
}

// Works on temporaries only and returns the node by value, so calls can be chained; the predicates
// are later evaluated in the order of the chain.
TvxGrammarNode TvxGrammarNode::If(TvxGrammarPredicate predicate) &&
{
  Predicates.push_back(std::move(predicate));
  return std::move(*this);
}

// ---- Grammar ----

void TvxGrammar::Add(std::string name, std::vector<TvxGrammarNode> body)
{
  FProductions.push_back(TvxGrammarProduction{std::move(name), TvxGrammarNode::Seq(std::move(body))});
  FAnalyzed = false;
}

// Keeps the name only, so an entry may be set before its production is added. When an entry is set
// twice, Analyze applies both in order and the later one wins.
void TvxGrammar::SetEntry(TvxParseEntry entry, const std::string& production)
{
  FEntryNames.emplace_back(entry, production);
  FAnalyzed = false;
}

int TvxGrammar::Find(const std::string& name) const
{
  for (std::size_t i = 0; i < FProductions.size(); ++i)
    if (FProductions[i].Name == name)
      return int(i);
  return -1;
}

void TvxGrammar::Analyze()
{
  if (FAnalyzed)
    return;
  // Find returns the first match, so a different index reveals a repeated name: with productions
  // A, B, A, the name at index 2 is found at 0.
  for (std::size_t i = 0; i < FProductions.size(); ++i)
    if (Find(FProductions[i].Name) != int(i))
      GrammarError(
          *this,
          QStringLiteral("production %1 is defined twice").arg(QString::fromStdString(FProductions[i].Name)));
  Analyzer a(*this);
  for (TvxGrammarProduction& p : FProductions)
    a.Resolve(p.Body);
  FOptCount = a.FOpt;
  FIterCount = a.FIter;
  FAltCount = a.FAlt;
  for (const auto& [entry, name] : FEntryNames) {
    const int i = Find(name);
    if (i < 0)
      GrammarError(*this, QStringLiteral("unknown entry production %1").arg(QString::fromStdString(name)));
    FEntries[std::size_t(entry)] = i;
  }

  // Needs the production indices that Resolve has just stored, and fills the Nullable flags that
  // CheckBodies reads next.
  grammar::Analyze<TvxKindBits>(FProductions,
                                [](TvxGrammarProduction& p) -> TvxGrammarNode& { return p.Body; });
  for (TvxGrammarProduction& p : FProductions)
    a.CheckBodies(p.Body, p.Name);
  // Set last, so that after an exception the next call analyses the grammar again instead of
  // returning early.
  FAnalyzed = true;
}

} // namespace vx
