/*
 * Declares the expression nodes that hold one owned operand, and the families that add a second
 * child such as an operator, a target type, a field or a right operand. Setters and constructors
 * take children over by unique_ptr; getters lend a raw pointer that is null while the slot is
 * empty. Classes below TSQLExpressionOperation treat their operand as the left expression of a
 * criterion, and brackets pass that handling on to what they enclose. Text comes from the
 * BuildSQLDirect overrides, and macros generate the constructors and the classes that differ in
 * nothing but that method.
 */
#pragma once

#include "core/ast/TSQLExpressionItem.h"

namespace vx {

// An expression with one operand.
class TSQLExpressionExpressionItem : public TSQLExpressionItem {
  // An empty operand is a permitted state, for instance after ExtractOperand. Code that uses
  // Operand() has to check for null, as the writers do through BuildOptional.
  VX_AST_CLASS(TSQLExpressionExpressionItem, TSQLExpressionItem)
public:
  explicit TSQLExpressionExpressionItem(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  TSQLExpressionExpressionItem(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand)
      : TSQLExpressionItem(context)
  {
    FOperand.Reset(std::move(operand));
  }

  TSQLExpressionItem* Operand() const { return FOperand.get(); }
  void SetOperand(std::unique_ptr<TSQLExpressionItem> operand) { FOperand.Reset(std::move(operand)); }
  // Hands the operand to the caller and leaves the slot empty, so this node can then be destroyed
  // while the operand lives on in another place of the tree.
  std::unique_ptr<TSQLExpressionItem> ExtractOperand() { return FOperand.Release(); }

  // Writes the operand alone. A subclass with a symbol or a further child must override it, or
  // that part is missing from the SQL text.
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildSQLExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLExpressionItem, FOperand);
};

// Declares the constructors every operand class passes on.
#define VX_EXPR_OPERAND_CTORS(Class, Base)                                                                   \
  explicit Class(TvxBaseSQLContext* context) : Base(context)                                                 \
  {                                                                                                          \
  }                                                                                                          \
  Class(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand)                             \
      : Base(context, std::move(operand))                                                                    \
  {                                                                                                          \
  }

// An operation on a left expression (the compared value of a condition).
class TSQLExpressionOperation : public TSQLExpressionExpressionItem {
  VX_AST_CLASS(TSQLExpressionOperation, TSQLExpressionExpressionItem)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionOperation, TSQLExpressionExpressionItem)
  // The operand is the left expression.
  std::unique_ptr<TSQLExpressionItem> FindExpressionItem(std::unique_ptr<TSQLExpressionItem> self,
                                                         TSQLExpressionItem*& left) override;
  // Works together with RestoreLExpression: one empties the operand slot, the other fills an empty
  // slot with a copy. Between the two calls Operand() can be null, so "a = 1" is for that time a
  // node with operator and right side but no left.
  void RemoveLExpression(TSQLExpressionItem* expression) override;
  void RestoreLExpression(TSQLExpressionItem* expression) override;
};

// A condition on the left expression that is logical whatever its operand yields.
// TSQLExpressionOperatorBinary, in contrast, has to look its operator up first.
class TSQLExpressionLogicalOperation : public TSQLExpressionOperation {
  VX_AST_CLASS(TSQLExpressionLogicalOperation, TSQLExpressionOperation)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionLogicalOperation, TSQLExpressionOperation)
  bool IsLogical() const override { return true; }
};

// An operation with a second expression beside the left one. It has no writer of its own and the
// inherited one writes just the left operand, so a subclass decides where FSecond appears in the
// text.
class TSQLExpressionOperationExpression : public TSQLExpressionOperation {
  VX_AST_CLASS(TSQLExpressionOperationExpression, TSQLExpressionOperation)
public:
  // These two forms leave FSecond empty; the constructor below them fills both slots.
  VX_EXPR_OPERAND_CTORS(TSQLExpressionOperationExpression, TSQLExpressionOperation)
  TSQLExpressionOperationExpression(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand,
                                    std::unique_ptr<TSQLExpressionItem> second)
      : TSQLExpressionOperation(context, std::move(operand))
  {
    FSecond.Reset(std::move(second));
  }
  TSQLExpressionItem* Second() const { return FSecond.get(); }
  void SetSecond(std::unique_ptr<TSQLExpressionItem> second) { FSecond.Reset(std::move(second)); }

private:
  VX_CHILD(TSQLExpressionItem, FSecond);
};

// A bracket written in the SQL text; it keeps the grouping the parser saw.
class TSQLExpressionBrackets : public TSQLExpressionExpressionItem {
  // Being logical is the operand's property: (a = b) is logical exactly when a = b is, and an
  // empty bracket is not logical.
  VX_AST_CLASS(TSQLExpressionBrackets, TSQLExpressionExpressionItem)
public:
  // Brackets only group: a bracket stands for its operand.
  const TastNodeBase* MeaningNode() const override;
  VX_EXPR_OPERAND_CTORS(TSQLExpressionBrackets, TSQLExpressionExpressionItem)
  bool IsLogical() const override { return Operand() && Operand()->IsLogical(); }
  // Left-expression handling passes through to the operand.
  std::unique_ptr<TSQLExpressionItem> FindExpressionItem(std::unique_ptr<TSQLExpressionItem> self,
                                                         TSQLExpressionItem*& left) override;
  void RemoveLExpression(TSQLExpressionItem* expression) override;
  void RestoreLExpression(TSQLExpressionItem* expression) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // Needed beside BuildSQLDirect, which passes the operand to BuildSQL: there a list inside the
  // bracket would lose the line breaks and indents of the condition layout.
  void BuildSQLCosmetic(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                        const TSQLVavezarConditionFormat* conditionFormat, int level,
                        bool inBrackets) override;
};

// Holds the two parts that the conversion notations share, the operand x and the type t; the
// subclasses differ in the order and the symbols they write. As the operand is the left
// expression, the criterion handling sees x and not the whole cast.
class TSQLExpressionTypeCast : public TSQLExpressionOperation {
  VX_AST_CLASS(TSQLExpressionTypeCast, TSQLExpressionOperation)
public:
  // Both forms leave the target type empty, so SetTargetType has to follow before the node is
  // written; otherwise a cast of x ends as Cast(x As ) without a type.
  VX_EXPR_OPERAND_CTORS(TSQLExpressionTypeCast, TSQLExpressionOperation)
  TSQLType* TargetType() const { return FTargetType.get(); }
  void SetTargetType(std::unique_ptr<TSQLType> type) { FTargetType.Reset(std::move(type)); }

private:
  VX_CHILD(TSQLType, FTargetType);
};

// Generates a class that has no members beyond its base except constructors and its own
// BuildSQLDirect. Each use needs a BuildSQLDirect body and a VX_AST_CLASS_IMPL line in the .cpp. A
// class with a further child is written out by hand, as TSQLExpressionConvert is for its style.
#define VX_EXPR_SIMPLE_CLASS(Class, Base)                                                                    \
  class Class : public Base {                                                                                \
    VX_AST_CLASS(Class, Base)                                                                                \
  public:                                                                                                    \
    VX_EXPR_OPERAND_CTORS(Class, Base)                                                                       \
    void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;                     \
  };

// CAST(x AS t)
VX_EXPR_SIMPLE_CLASS(TSQLExpressionCast, TSQLExpressionTypeCast)
// x::t
VX_EXPR_SIMPLE_CLASS(TSQLExpressionCastOperator, TSQLExpressionTypeCast)
// CONVERT(x, t)
VX_EXPR_SIMPLE_CLASS(TSQLExpressionConvertReverse, TSQLExpressionTypeCast)

// CONVERT(t, x [, style])
class TSQLExpressionConvert : public TSQLExpressionTypeCast {
  VX_AST_CLASS(TSQLExpressionConvert, TSQLExpressionTypeCast)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionConvert, TSQLExpressionTypeCast)
  TastToken* Style() const { return FStyle.get(); }
  // Null removes the third argument along with its comma.
  void SetStyle(std::unique_ptr<TastToken> style) { FStyle.Reset(std::move(style)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastToken, FStyle);
};

// x.field, or x.* without a field.
class TSQLExpressionFieldSelection : public TSQLExpressionExpressionItem {
  // Derives from the plain one-operand class and not from TSQLExpressionOperation, so the operand
  // x is not offered as a left expression: x.f is treated as one value.
  VX_AST_CLASS(TSQLExpressionFieldSelection, TSQLExpressionExpressionItem)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionFieldSelection, TSQLExpressionExpressionItem)
  TastNode* Field() const { return FField.get(); }
  // Null does not make the node incomplete: it turns x.f into x.*.
  void SetField(std::unique_ptr<TastNode> field) { FField.Reset(std::move(field)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNode, FField);
};

// x.method(...)
class TSQLExpressionMethodCall : public TSQLExpressionExpressionItem {
  // This class adds just the dot. The method's name, its brackets and its arguments must all come
  // from the node in FMethod.
  VX_AST_CLASS(TSQLExpressionMethodCall, TSQLExpressionExpressionItem)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionMethodCall, TSQLExpressionExpressionItem)
  TastNode* Method() const { return FMethod.get(); }
  void SetMethod(std::unique_ptr<TastNode> method) { FMethod.Reset(std::move(method)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNode, FMethod);
};

// An operator symbol such as "=", "+" or "||".
class TSQLOperator : public TastNode {
  // The symbol is a node of its own, so an operator that already exists can be moved into an
  // expression with SetOperator or the matching constructor instead of being rebuilt from its
  // text.
  VX_AST_CLASS(TSQLOperator, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLOperator(TvxBaseSQLContext* context) : TastNode(context) {}
  TSQLOperator(TvxBaseSQLContext* context, const QString& text) : TastNode(context), FText(text) {}
  const QString& Text() const { return FText; }
  void SetText(const QString& text) { FText = text; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Kept exactly as given. BuildSQLDirect writes it in this case, DescribeMeaning upper-cases a
  // copy, and the lookup of comparison operators ignores case.
  QString FText;
};

// Adds three constructors with an operator to the operand ones: text alone, operand with text, and
// operand with a ready node. It already contains VX_EXPR_OPERAND_CTORS, so a class uses one macro
// or the other; both together would declare the same constructors twice.
#define VX_EXPR_OPERATOR_CTORS(Class, Base)                                                                  \
  VX_EXPR_OPERAND_CTORS(Class, Base)                                                                         \
  Class(TvxBaseSQLContext* context, const QString& text) : Base(context, text)                               \
  {                                                                                                          \
  }                                                                                                          \
  Class(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand, const QString& text)        \
      : Base(context, std::move(operand), text)                                                              \
  {                                                                                                          \
  }                                                                                                          \
  Class(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand,                             \
        std::unique_ptr<TSQLOperator> op)                                                                    \
      : Base(context, std::move(operand), std::move(op))                                                     \
  {                                                                                                          \
  }

// Stores the operator for the prefix, postfix and binary forms. It does not override
// BuildSQLDirect, so at this level just the operand would be written; the subclasses settle on
// which side the symbol stands and which spaces surround it.
class TSQLExpressionOperator : public TSQLExpressionOperation {
  VX_AST_CLASS(TSQLExpressionOperator, TSQLExpressionOperation)
public:
  // Leaves the operator slot empty; the forms that take a text wrap it in a new TSQLOperator.
  VX_EXPR_OPERAND_CTORS(TSQLExpressionOperator, TSQLExpressionOperation)
  TSQLExpressionOperator(TvxBaseSQLContext* context, const QString& text);
  TSQLExpressionOperator(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand,
                         const QString& text);
  // Takes op over without a copy, so its text and the rest of its node state stay as they were. A
  // null op is the same as having no operator.
  TSQLExpressionOperator(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand,
                         std::unique_ptr<TSQLOperator> op);

  TSQLOperator* Operator() const { return FOperator.get(); }
  void SetOperator(std::unique_ptr<TSQLOperator> op) { FOperator.Reset(std::move(op)); }

private:
  VX_CHILD(TSQLOperator, FOperator);
};

// For operators with a single operand; the classes made here differ only in how their
// BuildSQLDirect places symbol and spaces. The binary form is written out because it has a second
// slot and overrides more methods.
#define VX_EXPR_OPERATOR_CLASS(Class)                                                                        \
  class Class : public TSQLExpressionOperator {                                                              \
    VX_AST_CLASS(Class, TSQLExpressionOperator)                                                              \
  public:                                                                                                    \
    VX_EXPR_OPERATOR_CTORS(Class, TSQLExpressionOperator)                                                    \
    void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;                     \
  };

// -x
VX_EXPR_OPERATOR_CLASS(TSQLExpressionOperatorPrefix)
// PRIOR x
VX_EXPR_OPERATOR_CLASS(TSQLExpressionOperatorPrefixWithSpace)
// x!
VX_EXPR_OPERATOR_CLASS(TSQLExpressionOperatorPostfix)

// x op y; a comparison is a logical value.
class TSQLExpressionOperatorBinary : public TSQLExpressionOperator {
  // The left side is the inherited operand, so code that works on any TSQLExpressionOperation
  // reaches x in x = y but not y.
  VX_AST_CLASS(TSQLExpressionOperatorBinary, TSQLExpressionOperator)
public:
  // None of these sets the right operand. Without a later SetRightOperand the text stops after the
  // operator; the constructor below fills all three parts at once.
  VX_EXPR_OPERATOR_CTORS(TSQLExpressionOperatorBinary, TSQLExpressionOperator)
  TSQLExpressionOperatorBinary(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> left,
                               const QString& op, std::unique_ptr<TSQLExpressionItem> right)
      : TSQLExpressionOperator(context, std::move(left), op)
  {
    FRightOperand.Reset(std::move(right));
  }

  TSQLExpressionItem* RightOperand() const { return FRightOperand.get(); }
  void SetRightOperand(std::unique_ptr<TSQLExpressionItem> right) { FRightOperand.Reset(std::move(right)); }

  bool IsLogical() const override;
  // Also restores the right operand's left expression.
  void RestoreLExpression(TSQLExpressionItem* expression) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FRightOperand);
};

// The test "x = True" that a condition written bare (x, or NOT x as "= False") becomes
// in the criteria grid. The query's text writes it bare again: comparing with TRUE is
// no bare test where TRUE is 1 or no keyword at all.
class TSQLExpressionTruthTest : public TSQLExpressionOperatorBinary {
  // Adds no data and no writer, so its class is the sole difference from an ordinary comparison
  // with the same parts. Code that rebuilds such a node must create this class again, or the bare
  // condition turns into a written comparison.
  VX_AST_CLASS(TSQLExpressionTruthTest, TSQLExpressionOperatorBinary)
public:
  VX_EXPR_OPERATOR_CTORS(TSQLExpressionTruthTest, TSQLExpressionOperatorBinary)
  TSQLExpressionTruthTest(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> left,
                          const QString& op, std::unique_ptr<TSQLExpressionItem> right)
      : TSQLExpressionOperatorBinary(context, std::move(left), op, std::move(right))
  {
  }
};

} // namespace vx
