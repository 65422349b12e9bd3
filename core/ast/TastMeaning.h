#pragma once

#include <QString>

namespace vx {

class TastNodeBase;

// What one node means besides its children, as its class states it in
// TastNodeBase::DescribeMeaning: token texts, flags and values, written in the
// canonical dump's attribute syntax (tests/README.md, "canon").
class TastMeaning {
public:
  // A token's text, quoted.
  void Text(const QString& text);
  // " name" when value is set.
  void Flag(const char* name, bool value);
  // " name=value".
  void Value(const char* name, const QString& value);
  void Value(const char* name, int value);

  const QString& Attributes() const { return FAttributes; }
  void Clear() { FAttributes.clear(); }

private:
  QString FAttributes;
};

// The canonical dump of a tree: one line per node that has a meaning,
// depth-first in child order, indented two spaces per level. Brackets stand for
// their operand; an extender has no line of its own: what it holds stands among its
// node's children, what its fields mean on its node's line.
QString MeaningDump(const TastNodeBase* root);

// Where the trees under a and b first differ in meaning (the node's position in
// the dump and both lines), or an empty text when their dumps would be equal.
// Linear in the size of the trees and never builds the dumps, whose indentation
// grows with the square of the depth.
QString FirstMeaningDifference(const TastNodeBase* a, const TastNodeBase* b);

} // namespace vx
