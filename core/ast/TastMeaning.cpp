/*
 * Turns syntax trees into comparable text. MeaningWalk yields nodes with their depth, DescribeLine
 * collects a node's attributes in a TastMeaning, and Line puts the class name before them.
 * MeaningDump joins these lines for one tree, while FirstMeaningDifference runs two walks in step
 * and stops at the first mismatch, so both see the same nodes in the same order.
 */
#include "core/ast/TastMeaning.h"

#include "core/ast/TastNode.h"

#include <tuple>
#include <utility>
#include <vector>

namespace vx {

void TastMeaning::Text(const QString& text)
{
  // The 3 is the leading space and two quotes. Each escape adds one more: a"b reserves 6
  // characters but takes 7.
  FAttributes.reserve(FAttributes.size() + text.size() + 3);
  FAttributes += QLatin1String(" \"");
  for (const QChar c : text) {
    switch (c.unicode()) {
    case '\\':
      FAttributes += QLatin1String("\\\\");
      break;
    case '"':
      FAttributes += QLatin1String("\\\"");
      break;
    // Line breaks are escaped so that a token containing them still fills a single line of the
    // dump.
    case '\n':
      FAttributes += QLatin1String("\\n");
      break;
    case '\r':
      FAttributes += QLatin1String("\\r");
      break;
    default:
      FAttributes += c;
    }
  }
  FAttributes += QLatin1Char('"');
}

void TastMeaning::Flag(const char* name, bool value)
{
  if (value)
    FAttributes += QLatin1Char(' ') + QLatin1String(name);
}

void TastMeaning::Value(const char* name, const QString& value)
{
  FAttributes += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

void TastMeaning::Value(const char* name, int value)
{
  Value(name, QString::number(value));
}

namespace {

const TastExtender* ExtenderOf(const TastNodeBase* node)
{
  const auto* owner = dynamic_cast<const TastNode*>(node);
  return owner ? owner->Extender() : nullptr;
}

// The nodes of a tree in dump order, one at a time, without recursion: trees may
// be as deep as the parser allows.
class MeaningWalk {
public:
  explicit MeaningWalk(const TastNodeBase* root)
  {
    if (root)
      FPending.emplace_back(Meaningful(root), 0);
  }

  // The next node and its depth; false at the end.
  bool Next(const TastNodeBase*& node, int& depth)
  {
    if (FPending.empty())
      return false;
    std::tie(node, depth) = FPending.back();
    FPending.pop_back();
    // The buffer is shared by all steps and must be emptied, as GetMyChildren appends.
    FChildren.clear();
    node->GetMyChildren(FChildren);
    // What the node's extender holds (clauses the shared class has no slot for) stands
    // among the node's own children; the extender itself has no line.
    const TastExtender* extender = ExtenderOf(node);
    for (size_t i = 0; i < FChildren.size(); ++i)
      if (FChildren[i] == extender) {
        TastNodeList held;
        extender->GetMyChildren(held);
        FChildren.erase(FChildren.begin() + std::ptrdiff_t(i));
        FChildren.insert(FChildren.begin() + std::ptrdiff_t(i), held.begin(), held.end());
        break;
      }
    // Pushed in reverse because the stack pops from the back: for children A and B, A comes out
    // first and its subtree goes on top of B. A child without meaning is dropped with everything
    // below it; the root is not tested.
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it)
      if ((*it)->HasMeaning())
        FPending.emplace_back(Meaningful(*it), depth + 1);
    return true;
  }

private:
  static const TastNodeBase* Meaningful(const TastNodeBase* node)
  {
    for (const TastNodeBase* stands = node->MeaningNode(); stands != node; stands = node->MeaningNode())
      node = stands;
    return node;
  }

  std::vector<std::pair<const TastNodeBase*, int>> FPending;
  TastNodeList FChildren;
};

// The node's line also carries what its extender's own fields mean.
void DescribeLine(const TastNodeBase* node, TastMeaning& meaning)
{
  // The same TastMeaning serves node after node, so the previous attributes have to go first.
  meaning.Clear();
  node->DescribeMeaning(meaning);
  if (const TastExtender* extender = ExtenderOf(node))
    extender->DescribeMeaning(meaning);
}

QString Line(const TastNodeBase* node, const TastMeaning& meaning)
{
  return node->ClassName() + meaning.Attributes();
}

} // namespace

QString MeaningDump(const TastNodeBase* root)
{
  QString out;
  MeaningWalk walk(root);
  TastMeaning meaning;
  const TastNodeBase* node = nullptr;
  int depth = 0;
  while (walk.Next(node, depth)) {
    DescribeLine(node, meaning);
    out += QString(depth * 2, QLatin1Char(' '));
    out += Line(node, meaning);
    out += QLatin1Char('\n');
  }
  return out;
}

QString FirstMeaningDifference(const TastNodeBase* a, const TastNodeBase* b)
{
  MeaningWalk walkA(a), walkB(b);
  TastMeaning meaningA, meaningB;
  for (long index = 1;; ++index) {
    const TastNodeBase* nodeA = nullptr;
    const TastNodeBase* nodeB = nullptr;
    int depthA = 0, depthB = 0;
    const bool moreA = walkA.Next(nodeA, depthA);
    const bool moreB = walkB.Next(nodeB, depthB);
    // Only both walks ending together means equality; if just one has ended, the code below
    // reports "(end)" for it. Two null roots are equal at once.
    if (!moreA && !moreB)
      return {};
    if (moreA)
      DescribeLine(nodeA, meaningA);
    if (moreB)
      DescribeLine(nodeB, meaningB);
    // Depth counts because equal lines can nest differently: a root with children X and Y gives
    // depths 0, 1, 1, but with Y under X it gives 0, 1, 2, a difference at node 3.
    if (moreA && moreB && depthA == depthB && nodeA->NodeClass() == nodeB->NodeClass() &&
        meaningA.Attributes() == meaningB.Attributes())
      continue;
    const auto describe = [](bool more, const TastNodeBase* node, int depth, const TastMeaning& meaning) {
      // The node is null when its walk has ended, so more is tested before Line reads it.
      return more ? QStringLiteral("%1 at depth %2").arg(Line(node, meaning)).arg(depth)
                  : QStringLiteral("(end)");
    };
    return QStringLiteral("node %1: %2 vs %3")
        .arg(index)
        .arg(describe(moreA, nodeA, depthA, meaningA), describe(moreB, nodeB, depthB, meaningB));
  }
}

} // namespace vx
