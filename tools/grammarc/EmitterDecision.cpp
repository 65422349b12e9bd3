/*
 * Turns options, repetitions and alternatives into member functions of the generated parser, each
 * handing constant data to the kernel. Construct is the way in: it writes options and repetitions
 * itself and passes the rest to AltData; both use Decision for bodies and Predicates for checks.
 * Functions go to the caller's out and data to FShapes, where a shape has to come after the groups
 * and scans it names. Where one token leaves several choices, GroupOf and SecondGroups add data on
 * the second token, and Scan may add a table.
 */
#include "Emitter.h"

#include "EmitterText.h"

#include <algorithm>

namespace vx::grammarc {

// Writes one statement per predicate, in order, against the list whose C++ expression is given as
// text ("w" or "*w"). The flag gates concerns the Gate kind alone; the look-ahead checks are
// written either way.
void Emitter::Predicates(const std::vector<Predicate>& preds, const std::string& list, int indent, bool gates,
                         std::string& out)
{
  for (const Predicate& p : preds) {
    TvxKindBits s;
    for (int k : p.Kinds)
      s.Add(k);
    switch (p.Kind) {
    case Predicate::TKind::Gate:
      // AltData passes false here because it joins the gate texts into a test of its own that
      // returns false instead of clearing the ways.
      if (gates)
        out += Pad(indent) + "if (!(" + p.Text + "))\n" + Pad(indent + 1) + "ClearWays(" + list + ");\n";
      break;
    case Predicate::TKind::LANot:
      out += Pad(indent) + "CheckLANotToken(" + list + ", " + SetRef(s) + ");\n";
      break;
    case Predicate::TKind::LA2Not:
      out += Pad(indent) + "CheckLA2NotToken(" + list + ", " + SetRef(s) + ");\n";
      break;
    case Predicate::TKind::LANotIn:
      out += Pad(indent) + "CheckLANotIn(" + list + ", " + p.Text + ");\n";
      break;
    }
  }
}

// Writes one statement per item, in grammar order, all on the same list. A terminal followed by
// option 5 gives an Expect and then Opt5(w). Other node kinds write nothing, so a body without any
// of these five kinds leaves out as it was; AltData relies on that to find branches that need no
// arm.
void Emitter::Decision(const Node& seq, int prod, const std::string& list, int indent, std::string& out)
{
  (void)prod;
  for (const Node& n : seq.Items) {
    switch (n.Kind) {
    case NodeKind::Terminal:
      out += Pad(indent) + "Expect(" + list + ", " + Kind(n.Symbol) + ");\n";
      break;
    case NodeKind::Production:
      out += Pad(indent) + A.Productions()[std::size_t(n.Symbol)].Name + "WayCalc(" + list + ");\n";
      break;
    case NodeKind::Option:
      out += Pad(indent) + "Opt" + std::to_string(n.Number) + "(" + list + ");\n";
      break;
    case NodeKind::Repetition:
      out += Pad(indent) + "Iter" + std::to_string(n.Number) + "(" + list + ");\n";
      break;
    case NodeKind::Alternatives:
      out += Pad(indent) + "Alt" + std::to_string(n.Number) + "(" + list + ");\n";
      break;
    default:
      break;
    }
  }
}

void Emitter::Construct(const ConstructRef& c, std::string& out)
{
  const Node& n = *c.Construct;
  const Production& prod = A.Productions()[std::size_t(c.Production)];
  const std::string cls = Name() + "Parser";
  // True when some predicate pastes grammar text into the code. Such text may name parser, so the
  // lambda must declare it; the (void) keeps the declaration from being reported as unused when
  // the text does not.
  const bool gates = [&] {
    std::vector<const std::vector<Predicate>*> all{&n.Predicates};
    for (const Node& b : n.Items)
      all.push_back(&b.Predicates);
    for (const auto* v : all)
      for (const Predicate& p : *v)
        if (p.Kind == Predicate::TKind::Gate || p.Kind == Predicate::TKind::LANotIn)
          return true;
    return false;
  }();
  if (n.Kind == NodeKind::Option || n.Kind == NodeKind::Repetition) {
    // The construct as data for the kernel's RunOpt or RunIter: no code of
    // the scheme is instantiated per construct.
    const bool opt = n.Kind == NodeKind::Option;
    const Node& bodyNode = n.Items.front();
    // These are designated initializers, which C++ accepts only in the order the members of
    // TvxLoopShape are declared. A new field must be appended at its matching place, not simply at
    // the end.
    std::string fields = ".First = " + SetRef(bodyNode.First);
    // A body of one token and a terminal is taken only before that terminal.
    const int second = A.SecondTerminal(bodyNode);
    if (second >= 0)
      fields += ", .Second = " + Kind(second);
    // Exactly one of Skip and Prune is set. When something must follow the construct, the first
    // kinds of that rest are enough to tell whether it can be skipped; when the rest can be empty,
    // the prune set is used instead.
    if (!n.RestNullable)
      fields += ", .Skip = &" + SetRef(n.RestFirst);
    else
      fields += ", .Prune = &" + SetRef(A.PruneSet(n, c.Production));
    if (!opt)
      fields += ", .RoundPrune = &" + SetRef(A.PruneSet(n, c.Production));
    if (n.RestNullable)
      fields += ", .Rest = " + WhereSitesRead(c.Production, "&" + SetRef(n.RestFirst));
    // A body that is one terminal is fully described by Token, so its body argument below stays
    // "{}" and no lambda is written.
    const int token = SoleTerminal(bodyNode);
    const bool single = token >= 0;
    if (single)
      fields += ", .Token = " + Kind(token);
    const std::string name = std::string(opt ? "kOpt" : "kIter") + std::to_string(n.Number);
    if (opt && FLook) {
      // Kinds that admit both taking and skipping: the second token may
      // still leave one.
      const TvxKindBits skip = A.PruneSet(n, c.Production);
      std::vector<std::vector<SecondChoice>> groups;
      // The leading -1 is the entry for kind -1, so kind k sits at index k + 1: kind 3 is read
      // from pairs[4]. AltData's table has the same layout because its loop starts at -1.
      std::vector<int> pairs{-1};
      bool any = false;
      for (int k = 0; k <= A.Tokens().NoSym(); ++k) {
        int g = -1;
        // Only a kind that allows both taking and skipping gets a group; for the others the first
        // token already settles the choice and the entry stays -1.
        if (bodyNode.First.Contains(k) && skip.Contains(k))
          g = GroupOf(FLook->OptChoices(c, k), groups);
        any |= g >= 0;
        pairs.push_back(g);
      }
      if (any)
        fields += ", .Pairs = kT" + std::to_string(Table(pairs)) +
                  ", .Groups = " + SecondGroups(groups, name, FShapes);
    }
    // Where taking and skipping (or another round and the exit) may both
    // admit the look-ahead, the walk asks the construct's scan.
    TvxKindBits leave = A.PruneSet(n, c.Production);
    if (!n.RestNullable)
      leave.AddAll(n.RestFirst);
    if (bodyNode.First.Intersects(leave))
      if (const std::string scan = Scan(c, name); !scan.empty())
        fields += ", .Scan = &" + scan;
    std::string pre = "{}";
    if (!n.Predicates.empty()) {
      pre = "[this](TvxWayPointsList& w) {\n" +
            std::string(gates ? "    const TvxBaseParser& parser = *this;\n    (void)parser;\n" : "");
      Predicates(n.Predicates, "w", 2, true, pre);
      pre += "  }";
    }
    std::string body = "{}";
    if (!single) {
      body = "[this](TvxWayPointsList& w) {\n";
      Decision(bodyNode, c.Production, "w", 2, body);
      body += "  }";
    }
    fields += ", .Map = " + std::to_string(WayAt(n));
    if (!opt)
      fields += ", .Number = " + std::to_string(n.Number);
    // Appended last, since the groups and the scan named in fields were written to FShapes above
    // and constants must be declared before they are used.
    FShapes += "constexpr TvxLoopShape " + name + "{" + fields + "};\n";
    out += "void " + cls + "::" + (opt ? "Opt" : "Iter") + std::to_string(n.Number) +
           "(TvxWayPointsList& l)\n{\n  // " + prod.Name + ": " + A.Text(n, 150) + "\n  " +
           (opt ? "RunOpt" : "RunIter") + "(l, " + name + ", " + pre + ", " + body + ");\n}\n\n";
    return;
  }
  AltData(c, out);
}

// One entry per branch, in branch order, so that the index is the branch number; AltData and
// ChainRuns both index it that way. Checked tells whether Kinds is the set from BranchCheck or the
// branch's first kinds widened by the prune set.
std::vector<Emitter::BranchAdmits> Emitter::AltAdmits(const ConstructRef& c) const
{
  const Node& n = *c.Construct;
  std::vector<BranchAdmits> admits;
  for (const Node& b : n.Items) {
    TvxKindBits scratch;
    // The set is copied into the entry because the pointer may refer to scratch, which ends with
    // this round of the loop.
    if (const TvxKindBits* check = A.BranchCheck(n, b, scratch)) {
      admits.push_back({*check, true});
    } else {
      TvxKindBits prune = b.First;
      prune.AddAll(A.PruneSet(n, c.Production));
      admits.push_back({prune, false});
    }
  }
  return admits;
}

// Alternatives as data for the kernel's RunAlt: the branches' checks, the
// branch table of a single way's look-ahead, and the branches' decisions once,
// by branch number (or their kinds when every branch is a single terminal),
// and their predicates.
void Emitter::AltData(const ConstructRef& c, std::string& out)
{
  const Node& n = *c.Construct;
  const Production& prod = A.Productions()[std::size_t(c.Production)];
  std::string branches, tokens, tests;
  bool anyUnchecked = false, allTokens = true;
  const std::vector<BranchAdmits> admits = AltAdmits(c);
  std::vector<std::string> arms;
  for (std::size_t i = 0; i < n.Items.size(); ++i) {
    const Node& b = n.Items[i];
    std::string sets;
    // Each branch gets two set pointers with exactly one non-null: the first for a checked set,
    // the second for a prune set.
    if (admits[i].Checked) {
      sets = "&" + SetRef(admits[i].Kinds) + ", nullptr";
    } else {
      anyUnchecked = true;
      sets = "nullptr, &" + SetRef(admits[i].Kinds);
    }
    std::string gate, la;
    // Each gate is put in parentheses before joining, so "a || b" and "c" become (a || b) && (c)
    // and keep their meaning.
    for (const Predicate& p : b.Predicates)
      if (p.Kind == Predicate::TKind::Gate)
        gate += (gate.empty() ? "" : " && ") + std::string("(") + p.Text + ")";
    Predicates(b.Predicates, "*w", 4, false, la);
    branches += std::string(i ? ", " : "") + "{" + sets +
                (gate.empty() && la.empty() ? ""
                 : gate.empty()             ? ", false, true"
                 : la.empty()               ? ", true, false"
                                            : ", true, true") +
                "}";
    // The gates come first and can reject the branch without a list. The look-ahead checks change
    // the list, so they run only when w is not null.
    if (!gate.empty() || !la.empty()) {
      tests += "    case " + std::to_string(i) + ":\n";
      if (!gate.empty())
        tests += "      if (!(" + gate + "))\n        return false;\n";
      if (!la.empty())
        tests += "      if (w) {\n" + la + "      }\n";
      tests += "      return true;\n";
    }
    const int token = SoleTerminal(b);
    // A single branch that is not one terminal turns this off for the whole construct, and the
    // collected tokens are then not written.
    allTokens &= token >= 0;
    tokens += std::string(i ? ", " : "") + std::to_string(token);
    std::string arm;
    Decision(b, c.Production, "w", 3, arm);
    arms.push_back(arm);
  }
  // A way's look-ahead picks the branch from a table: the only branch that
  // admits it (whose gates and look-ahead predicates the kernel then asks),
  // none (-1), or several (-2, the general scheme).
  // Several: the second token may still leave one (-3 - group).
  std::vector<int> t;
  std::vector<std::vector<SecondChoice>> groups;
  for (int k = -1; k <= A.Tokens().NoSym(); ++k) {
    std::vector<int> admitted;
    for (std::size_t i = 0; i < n.Items.size(); ++i)
      if (admits[i].Kinds.Contains(k))
        admitted.push_back(int(i));
    // With branches 0 and 2 both admitting k the entry is -2; if the second token can help and the
    // choices form group 1, it becomes -3 - 1 = -4. Kind -1 gets no group and stays at -2.
    int branch = admitted.empty() ? -1 : admitted.size() == 1 ? admitted[0] : -2;
    if (branch == -2 && FLook && k >= 0)
      if (const int g = GroupOf(FLook->AltChoices(c, k, admitted), groups); g >= 0)
        branch = -3 - g;
    // Covers the grouped entries too (-3 and below), as the second token need not settle them. The
    // scan below is built only for alternatives recorded here.
    if (branch <= -2)
      FAltSeveral.insert(n.Number);
    t.push_back(branch);
  }
  const std::string table = "kT" + std::to_string(Table(t));
  const std::string count = std::to_string(n.Items.size());
  // The shape at namespace scope: the deterministic walk reads it too.
  const std::string name = "kAlt" + std::to_string(n.Number);
  const std::string groupsRef = SecondGroups(groups, name, FShapes);
  FShapes += "constexpr TvxBranchShape " + name + "Branches[" + count + "] = {" + branches + "};\n";
  // The same condition decides whether the shape names this array and whether the short RunAlt
  // call is written. The three must change together, or the shape would name an array that does
  // not exist.
  if (allTokens && tests.empty())
    FShapes += "constexpr std::int16_t " + name + "Tokens[" + count + "] = {" + tokens + "};\n";
  const std::string scan = FAltSeveral.count(n.Number) > 0 ? Scan(c, name) : std::string();
  FShapes += "constexpr TvxAltShape " + name + "{" + count + ", " + name + "Branches, " + table + ", " +
             (anyUnchecked ? "true" : "false") + ", " +
             (allTokens && tests.empty() ? name + "Tokens" : std::string("nullptr")) + ", " + groupsRef +
             (scan.empty() ? ", nullptr" : ", &" + scan) + ", " + std::to_string(WayAt(n)) + "};\n";
  out += "void " + Name() + "Parser::Alt" + std::to_string(n.Number) + "(TvxWayPointsList& l)\n{\n  // " +
         prod.Name + ": " + A.Text(n, 150) + "\n  const TvxAltShape& shape = " + name + ";\n";
  if (allTokens && tests.empty()) {
    out += "  RunAlt(l, shape);\n}\n\n";
    return;
  }
  // Branches with the same decisions share one arm; empty ones need none.
  bool anyArm = false;
  for (const std::string& arm : arms)
    anyArm |= !arm.empty();
  if (!anyArm) {
    out += "  RunAlt(l, shape, [](int, TvxWayPointsList&) {}";
  } else {
    out += "  RunAlt(l, shape, [this](int b, TvxWayPointsList& w) {\n    switch (b) {\n";
    // Arms are compared as text: if branches 0 and 2 both write the same single Expect, they share
    // one arm under two labels. Any member of the group can supply the text, so the first does.
    for (const std::vector<std::size_t>& group : EqualGroups(arms))
      if (!arms[group[0]].empty())
        out += CaseLabels(group, 2) + "\n" + arms[group[0]] + "      break;\n";
    out += "    default:\n      break;\n    }\n  }";
  }
  // Only branches with a gate or a look-ahead check have a case here; the others reach the default
  // and pass.
  if (!tests.empty())
    out += ", [this](int b, TvxWayPointsList* w) {\n    const TvxBaseParser& parser = *this;\n    "
           "(void)parser;\n"
           "    (void)w;\n    switch (b) {\n" +
           tests + "    default:\n      return true;\n    }\n  }";
  out += ");\n}\n\n";
}

// Returns the name of the shape written, or an empty string when no table could be built; callers
// then leave the scan out.
std::string Emitter::Scan(const ConstructRef& c, const std::string& prefix)
{
  const std::optional<ScanTable> t = FScan->Build(c);
  if (!t)
    return std::string();
  return ScanShape(c, *t, prefix + "Scan");
}

std::string Emitter::ScanShape(const ConstructRef& c, const ScanTable& scan, const std::string& name)
{
  // The nested shape is written first because this one takes its address. Each level adds "Also"
  // to the name, as in kAlt7Scan and kAlt7ScanAlso, which keeps the names distinct.
  const std::string also = scan.Also.empty() ? std::string() : ScanShape(c, scan.Also.front(), name + "Also");
  FShapes += "constexpr TvxScanShape " + name + "{.Class = kT" + std::to_string(Table(scan.Class)) + ", .Next = kT" +
             std::to_string(Table(scan.Next)) + ", .Classes = " + std::to_string(scan.Classes) +
             ", .Depth = " + std::to_string(scan.Depth);
  if (!scan.Skip.empty())
    FShapes += ", .Skip = kT" + std::to_string(Table(scan.Skip)) + ", .Open = " + Kind(FScan->Open()) +
               ", .Close = " + Kind(FScan->Close()) + ", .Lead = " + std::to_string(FScan->Lead());
  if (!scan.Real.empty())
    FShapes += ", .Real = " + WhereSitesRead(c.Production, "kT" + std::to_string(Table(scan.Real)));
  if (!also.empty())
    FShapes += ", .Also = &" + also;
  FShapes += "};\n";
  return name;
}

// Returns the index of an equal group, adding one if there is none, or -1 when the second token
// cannot decide. Equal means the same choices in the same order. Groups are only appended, so an
// index already stored in a table stays valid.
int Emitter::GroupOf(const std::vector<SecondChoice>& choices, std::vector<std::vector<SecondChoice>>& groups)
{
  if (!SecondCanDecide(choices))
    return -1;
  auto same = [](const SecondChoice& a, const SecondChoice& b) {
    return a.Value == b.Value && a.Sure == b.Sure && a.Any == b.Any && a.Second == b.Second;
  };
  // The sizes are compared first because std::equal, given only the start of the second range,
  // would read past a shorter group.
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g].size() == choices.size() &&
        std::equal(choices.begin(), choices.end(), groups[g].begin(), same))
      return int(g);
  groups.push_back(choices);
  return int(groups.size()) - 1;
}

// Writes one array per group and then the array of sizes and pointers over them. The position in
// groups is kept, since the tables refer to groups by that index. Without groups nothing is
// written and the reference is nullptr.
std::string Emitter::SecondGroups(const std::vector<std::vector<SecondChoice>>& groups,
                                  const std::string& prefix, std::string& out)
{
  if (groups.empty())
    return "nullptr";
  std::string list;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    out += "constexpr TvxSecondChoice " + prefix + "C" + std::to_string(g) + "[] = {";
    for (std::size_t i = 0; i < groups[g].size(); ++i) {
      const SecondChoice& ch = groups[g][i];
      out += std::string(i ? ", " : "") + "{" + std::to_string(ch.Value) + ", " +
             (ch.Sure ? "true" : "false") + ", " +
             (ch.Any ? std::string("nullptr") : "&" + SetRef(ch.Second)) + "}";
    }
    out += "};\n";
    list += std::string(g ? ", " : "") + "{" + std::to_string(groups[g].size()) + ", " + prefix + "C" +
            std::to_string(g) + "}";
  }
  out += "constexpr TvxSecondGroup " + prefix + "Groups[] = {" + list + "};\n";
  return prefix + "Groups";
}

} // namespace vx::grammarc
