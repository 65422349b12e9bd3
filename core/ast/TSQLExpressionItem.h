#pragma once

#include "core/ast/TastNode.h"

#include <cstdint>

namespace vx {

// Base of every expression and condition node. Holds the expression's computed
// data type, which the dialect's expression typing fills.
class TSQLExpressionItem : public TastNode {
  VX_AST_CLASS(TSQLExpressionItem, TastNode)
public:
  explicit TSQLExpressionItem(TvxBaseSQLContext* context) : TastNode(context) {}

  // A field-type ordinal; 0 is unknown.
  std::uint8_t FieldType() const { return FFieldType; }
  void SetFieldType(std::uint8_t value) { FFieldType = value; }
  const QString& FieldTypeName() const { return FFieldTypeName; }
  void SetFieldTypeName(const QString& value) { FFieldTypeName = value; }

  void Assign(const TPersistent* source) override;

private:
  std::uint8_t FFieldType = 0;
  QString FFieldTypeName;
};

} // namespace vx
