/*
 * Builds the C++ text of a generated parser from an analysed grammar: decision methods, a
 * deterministic walk, replay methods and the constants they name. ParserSources runs the phases in
 * a fixed order, because they share members: the replay routes must exist before the first replay
 * call is written, and the sets, tables and shapes must be complete before Constants prints them.
 * A value that depends on whether a production reads its call site is left as a mark in the text
 * and settled once the walk phase has found out. The finished body is then cut into parts only
 * between definitions.
 */
#include "Emitter.h"

#include "EmitterText.h"
#include "Parts.h"

#include <functional>
#include <sstream>

namespace vx::grammarc {

// The entries' decision methods and typed replays, the start, and the replay's dispatch.
std::string Emitter::EntryMethods() const
{
  const std::string cls = Name() + "Parser";
  std::string body;
  for (const Entry& e : A.Grammar().Entries) {
    const Production& p = A.Productions()[std::size_t(A.Find(e.Production))];
    body += "void " + cls + "::Parse" + e.Name + "WayCalc(TvxWayPointsList& l)\n{\n  " + p.Name +
            "WayCalc(l);\n}\n\n";
    if (!e.ResultType.empty())
      body += e.ResultType + " " + cls + "::Parse" + e.Name + "()\n{\n  " + e.ResultType + " result{};\n  " +
              ReplayCall(A.Find(e.Production), e.Args) + ";\n  return result;\n}\n\n";
  }
  const Production& start = A.Productions()[std::size_t(A.StartProduction())];
  body += "void " + cls + "::StartWayCalc(TvxWayPointsList& l)\n{\n  " + start.Name + "WayCalc(l);\n}\n\n";
  body += "void " + cls + "::Replay(TvxParseEntry entry)\n{\n  switch (entry) {\n";
  for (const Entry& e : A.Grammar().Entries) {
    const Production& p = A.Productions()[std::size_t(A.Find(e.Production))];
    body += "  case TvxParseEntry::" + e.Name + ":\n";
    // A typed entry replays through its own method and the result is deleted at once, so
    // ResultType must be a pointer. An untyped entry replays directly if its production takes no
    // attributes or the entry supplies arguments. What is left breaks out of the switch and
    // reaches the throw written after it.
    if (!e.ResultType.empty())
      body += "    delete Parse" + e.Name + "();\n    return;\n";
    else if (p.Attributes.empty() || !e.Args.empty())
      body += "    " + ReplayCall(A.Find(e.Production), e.Args) + ";\n    return;\n";
    else
      body += "    break;\n";
  }
  body += "  default:\n    break;\n  }\n  throw EInvalidOperation(QStringLiteral(\"" + cls +
          ": no replay for this entry\"));\n}\n\n";
  body += "void " + cls + "::ReplayStart()\n{\n";
  // Unlike an entry, the start carries no arguments, so a start production with attributes cannot
  // be called from here and its method throws instead.
  body += start.Attributes.empty() ? "  " + ReplayCall(A.StartProduction(), "") + ";\n}\n\n"
                                   : "  throw EInvalidOperation(QStringLiteral(\"" + cls +
                                         ": the start production takes attributes\"));\n}\n\n";
  return body;
}

// Per production its decision method, then the constructs: the walk asks which
// alternatives admit several branches.
std::string Emitter::DecisionPhase()
{
  const std::string cls = Name() + "Parser";
  std::string body = "// ---- Decision phase ----\n\n";
  for (std::size_t i = 0; i < A.Productions().size(); ++i) {
    const Production& p = A.Productions()[i];
    body +=
        "void " + cls + "::" + p.Name + "WayCalc(TvxWayPointsList& l)\n{\n  if (l.IsEmpty())\n    return;\n";
    // A memo production becomes two methods. WayCalc only passes the list and the slot to Memo and
    // is closed here, so the scope and the decision code written next fall into Decide, which the
    // lambda calls.
    if (p.Memo) {
      body += "  Memo(l, " + std::to_string(p.MemoSlot) + ", [this](TvxWayPointsList& w) { " + p.Name +
              "Decide(w); });\n}\n\nvoid " + cls + "::" + p.Name + "Decide(TvxWayPointsList& l)\n{\n";
    }
    body += "  TvxDecisionScope scope(*this, l);\n";
    Decision(p.Body, int(i), "l", 1, body);
    body += "}\n\n";
    // A break goes only after complete definitions, since SplitAtBreaks may end a part there.
    // WayCalc and Decide of a memo production have none between them and stay together.
    body += kPartBreak;
  }
  for (const auto* list : {&A.Options(), &A.Repetitions(), &A.Alternatives()})
    for (const ConstructRef& c : *list) {
      Construct(c, body);
      body += kPartBreak;
    }
  return body;
}

// The productions whose call site a walk may read: those that check their
// end, and those calling such a production where nothing need follow.
void Emitter::FindReadSites()
{
  FReadsSite.assign(A.Productions().size(), false);
  for (std::size_t i = 0; i < A.Productions().size(); ++i) {
    // NeedsRest gets only the body; the production it belongs to is handed over in FFastProd,
    // which must be set before each call.
    FFastProd = int(i);
    FReadsSite[i] = NeedsRest(A.Productions()[i].Body);
  }
  std::function<bool(const Node&)> passesOn = [&](const Node& n) {
    if (n.Kind == NodeKind::Production && n.RestNullable && FReadsSite[std::size_t(n.Symbol)])
      return true;
    for (const Node& c : n.Items)
      if (passesOn(c))
        return true;
    return false;
  };
  // Repeats until a round marks nothing, since a late mark can qualify a caller already passed.
  // With productions A, B, C in that order, A ending in a call of B, B in one of C, and only C
  // marked, round one marks B, round two A, and round three ends the loop. Marks are never taken
  // back, so it terminates.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < A.Productions().size(); ++i)
      if (!FReadsSite[i] && passesOn(A.Productions()[i].Body))
        grew = FReadsSite[i] = true;
  }
}

// The repetition whose decision comes right after a call: the next item of
// its sequence, or, where the call ends its sequence, the one after the
// construct the sequence ends (a repetition itself, after its body).
void Emitter::FindLoopsAfterCalls()
{
  FLoopAfterCall.clear();
  std::function<void(const Node&, const Node*)> loops = [&](const Node& n, const Node* after) {
    switch (n.Kind) {
    case NodeKind::Sequence:
      for (std::size_t i = 0; i < n.Items.size(); ++i) {
        std::size_t j = i + 1;
        // Actions hold no decision, so they do not separate a call from the repetition behind it.
        // For a call, an action and a repetition, j moves from 1 to 2 and finds the repetition. If
        // only actions follow, the call counts as the end of the sequence and inherits the outer
        // repetition.
        while (j < n.Items.size() && n.Items[j].Kind == NodeKind::Action)
          ++j;
        const Node* next = j < n.Items.size() ? (n.Items[j].Kind == NodeKind::Repetition ? &n.Items[j] : nullptr)
                                              : after;
        loops(n.Items[i], next);
      }
      break;
    case NodeKind::Production:
      if (after && n.Line > 0)
        FLoopAfterCall[PlaceOf(n)] = after;
      break;
    // After the body ends, the next decision is this repetition's own, so it replaces whatever
    // follows outside.
    case NodeKind::Repetition:
      for (const Node& c : n.Items)
        loops(c, &n);
      break;
    default:
      for (const Node& c : n.Items)
        loops(c, after);
      break;
    }
  };
  // What follows the end of a production depends on its caller, so the search starts with no
  // repetition.
  for (const Production& p : A.Productions())
    loops(p.Body, nullptr);
}

// Defers the choice between the value and nullptr, as FReadsSite is final only after
// FindReadSites. The value must not contain the three mark characters, because ResolveSites takes
// the first closing one as its end.
std::string Emitter::WhereSitesRead(int p, const std::string& value)
{
  return "\x01" + std::to_string(p) + "\x02" + value + "\x03";
}

void Emitter::ResolveSites(std::string& text) const
{
  for (std::size_t at = text.find('\x01'); at != std::string::npos; at = text.find('\x01', at)) {
    const std::size_t mid = text.find('\x02', at), end = text.find('\x03', mid);
    const int p = std::stoi(text.substr(at + 1, mid - at - 1));
    const std::string value = FReadsSite[std::size_t(p)] ? text.substr(mid + 1, end - mid - 1) : "nullptr";
    text.replace(at, end + 1 - at, value);
    // Steps over the inserted text, so a replacement is not scanned again and the next search
    // starts right behind it.
    at += value.size();
  }
}

// The entries' walks, the names of the shapes where the walk may give up (for
// tools that study it), per production its walk, and the chains' walks.
std::string Emitter::WalkPhase()
{
  const std::string cls = Name() + "Parser";
  // The predicate moves FFastProd as a side effect; code after this call must not rely on its
  // earlier value.
  FChains = FindChains(A, [this](int p) {
    FFastProd = p;
    return NeedsRest(A.Productions()[std::size_t(p)].Body);
  });
  std::string body = "// ---- Deterministic walk ----\n\n";
  body += "bool " + cls + "::EntryFast(TvxParseEntry entry)\n{\n  switch (entry) {\n";
  for (const Entry& e : A.Grammar().Entries)
    body += "  case TvxParseEntry::" + e.Name + ":\n    return " + WalkCall(A.Find(e.Production)) + ";\n";
  body += "  default:\n    return false;\n  }\n}\n\n";
  // The generated lookup compares addresses, so it finds a name only if each shape has a single
  // definition shared by all parts.
  body += "const char* " + cls +
          "::FastConstructName(const void* shape) const\n{\n"
          "  static constexpr struct {\n    const void* Shape;\n    const char* Name;\n  } kNames[] = {\n";
  for (const auto* list : {&A.Options(), &A.Repetitions(), &A.Alternatives()})
    for (const ConstructRef& c : *list) {
      const std::string n = Label(*list, c);
      body += "      {&k" + n + ", \"" + A.Productions()[std::size_t(c.Production)].Name + " " + n + "\"},\n";
    }
  body += "  };\n  for (const auto& n : kNames)\n    if (n.Shape == shape)\n      return n.Name;\n"
          "  return nullptr;\n}\n\n";
  body += WayMapMethod();
  // Both searches finish before the first walk is written. FindReadSites leaves FFastProd at the
  // last production, which is why the loop below sets it anew each time.
  FindReadSites();
  FindLoopsAfterCalls();
  for (std::size_t i = 0; i < A.Productions().size(); ++i) {
    const Production& p = A.Productions()[i];
    FFastProd = int(i);
    body += "bool " + cls + "::" + p.Name + "Fast()\n{\n  if (!EnterFast())\n    return false;\n" +
            WalkOf(p.Body, p, NeedsRest(p.Body)) + "  Leave();\n  return true;\n}\n\n";
    body += kPartBreak;
  }
  for (const Chain& c : FChains.List) {
    ChainWalk(c, body);
    body += kPartBreak;
  }
  return body;
}

// Per production its replay method.
std::string Emitter::ReplayPhase() const
{
  const std::string cls = Name() + "Parser";
  std::string body = "// ---- Replay ----\n\n";
  for (const Production& p : A.Productions()) {
    body += "void " + cls + "::" + p.Name + "(" + p.Attributes + ")\n{\n  TvxReplayScope scope(*this, \"" +
            p.Name + "\");\n";
    // Locals are declared ahead of the body so that its actions and call arguments can use them.
    if (!p.Locals.empty())
      Code(p.Locals, p.File, p.LocalsLine, 1, body);
    Replay(p.Body, 1, 0, body);
    body += "  TraceClose();\n}\n\n";
    body += kPartBreak;
  }
  for (const ReplayChain& c : FReplayChains) {
    ChainReplay(c, body);
    body += kPartBreak;
  }
  return body;
}

// The sets, tables and shapes the methods written so far refer to.
std::string Emitter::Constants() const
{
  std::ostringstream d;
  d << "// Look-ahead sets: " << FSets.size() << " distinct sets of kinds.\n";
  for (std::size_t i = 0; i < FSets.size(); ++i) {
    // Each set yields two constants: kW with the raw words and kS, the set built over them. kW
    // must come first because kS refers to it.
    d << "constexpr std::uint64_t kW" << i << "[" << FSets[i].size() << "] = {";
    for (std::size_t j = 0; j < FSets[i].size(); ++j)
      d << (j ? ", " : "") << Hex(FSets[i][j]);
    d << "};\nconstexpr TvxKindSet kS" << i << "(kW" << i << ");\n";
  }
  d << "\n// Branch tables of alternatives, per look-ahead kind + 1: " << FTables.size()
    << " distinct tables.\n";
  for (std::size_t i = 0; i < FTables.size(); ++i) {
    d << "constexpr std::int16_t kT" << i << "[" << FTables[i].size() << "] = {";
    // Starts a new line before every 32nd value, that is before indexes 32, 64 and so on.
    for (std::size_t j = 0; j < FTables[i].size(); ++j)
      d << (j ? (j % 32 == 0 ? ",\n    " : ", ") : "") << FTables[i][j];
    d << "};\n";
  }
  d << "\n// The constructs' shapes, shared by the general scheme and the deterministic walk.\n" << FShapes;
  return d.str();
}

std::vector<std::string> Emitter::ParserSources(int parts)
{
  const std::string cls = Name() + "Parser";
  // Needed before EntryMethods, because ReplayCall looks up FReplayRoute for every production it
  // is asked about.
  FindReplayRoutes();
  FLook = std::make_unique<TwoTokenLook>(A);
  FScan = std::make_unique<LookScan>(A);
  BuildWayMap();
  // In this order: the walk reads what the constructs found, and the constants
  // are what every method before them named.
  std::string body = EntryMethods() + std::string(kPartBreak);
  body += DecisionPhase();
  body += WalkPhase();
  body += ReplayPhase();
  // Has to wait for WalkPhase, which fills FReadsSite, and has to precede Constants, which copies
  // FShapes into its result.
  ResolveSites(FShapes);
  // Kept in a member because PartsHeader reads it, so that header can only be written after this
  // method has run.
  FConstants = Constants();

  // Goes into the first part alone, which keeps it to one definition. That part is therefore
  // written in full even if its piece of the body is empty.
  const std::string ctor =
      cls + "::" + cls +
      "(TvxBaseScanner* scanner, TvxBaseSQLContext* context) : TvxBaseParser(scanner, context) {}\n\n";
  std::vector<std::string> out = SplitAtBreaks(body, parts);
  if (parts <= 1)
    return {std::string(kHeader) + "#include \"" + FPrefix + cls +
            ".h\"\n\n#include \"core/base/VxException.h\"\n\n" + "namespace vx {\n\nnamespace {\n\n" +
            KindsAlias() + "\n" + FConstants + "\n} // namespace\n\n" + ctor + out[0] +
            "} // namespace vx\n"};
  // Whole definitions each, in the order written, so that what calls each other
  // mostly stays together.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] =
        std::string(kHeader) +
        (out[i].empty() && i > 0
             ? "// Empty: the grammar fits in fewer parts.\n"
             : "#include \"" + FPrefix + cls + "Parts.h\"\n\n#include \"core/base/VxException.h\"\n\n" +
                   "namespace vx {\n\n" + (i == 0 ? ctor : std::string()) + out[i] + "} // namespace vx\n");
  return out;
}

} // namespace vx::grammarc
