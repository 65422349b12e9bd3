/*
 * Declares the syntax tree nodes for SQL predicates, the conditions that test a value, a set, a
 * range or a sub-query. Small bases hold what a group shares: the Not flag for the IS and IN
 * tests, the sub-query for EXISTS and SINGULAR, and the quantifier for ALL, SOME and ANY. A node
 * is built with its context, filled through setters that take over child nodes as unique_ptr, and
 * written out by BuildSQLDirect; getters only lend a raw pointer. Macros declare the classes that
 * differ in nothing but the words they write.
 */
#pragma once

#include "core/ast/TSQLExpressionOperators.h"

namespace vx {

// Declares the Negated flag that NOT forms of a predicate keep.
#define VX_EXPR_NEGATED_FIELD                                                                                \
public:                                                                                                      \
  bool Negated() const                                                                                       \
  {                                                                                                          \
    return FNegated;                                                                                         \
  }                                                                                                          \
  void SetNegated(bool value)                                                                                \
  {                                                                                                          \
    FNegated = value;                                                                                        \
  }                                                                                                          \
  void Assign(const TPersistent* source) override;                                                           \
  void DescribeMeaning(TastMeaning& meaning) const override;                                                 \
                                                                                                             \
private:                                                                                                     \
  bool FNegated = false;

// x IS [NOT] ...
class TSQLExpressionIs : public TSQLExpressionLogicalOperation {
  // VX_EXPR_NEGATED_FIELD ends in a private section, so the public: after it is required; without
  // it the constructors and BuildSQLDirect would be private. Derived classes cannot touch FNegated
  // and have to use Negated() and SetNegated().
  VX_AST_CLASS(TSQLExpressionIs, TSQLExpressionLogicalOperation)
  VX_EXPR_NEGATED_FIELD
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionIs, TSQLExpressionLogicalOperation)
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// For IS tests that add one fixed word and no data of their own. Operand and Not flag come from
// TSQLExpressionIs, so the macro declares just the constructors and BuildSQLDirect.
#define VX_EXPR_IS_CLASS(Class)                                                                              \
  class Class : public TSQLExpressionIs {                                                                    \
    VX_AST_CLASS(Class, TSQLExpressionIs)                                                                    \
  public:                                                                                                    \
    VX_EXPR_OPERAND_CTORS(Class, TSQLExpressionIs)                                                           \
    void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;                     \
  };

// Each class in this list has a VX_IS_WORD line in the .cpp that supplies its word and defines
// BuildSQLDirect. Adding a class here without that line leaves the method undefined at link time.
VX_EXPR_IS_CLASS(TSQLExpressionIsNull)
VX_EXPR_IS_CLASS(TSQLExpressionIsTrue)
VX_EXPR_IS_CLASS(TSQLExpressionIsFalse)
VX_EXPR_IS_CLASS(TSQLExpressionIsUnknown)
VX_EXPR_IS_CLASS(TSQLExpressionIsNaN)
VX_EXPR_IS_CLASS(TSQLExpressionIsEmpty)

// x IS [NOT] OF [TYPE] (t1, t2)
class TSQLExpressionIsOfType : public TSQLExpressionIs {
  // Adds a type list and an optional Type word to the shared IS part, and inherits the Not flag:
  // Negated() and TypeKeyword() can be set independently.
  VX_AST_CLASS(TSQLExpressionIsOfType, TSQLExpressionIs)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionIsOfType, TSQLExpressionIs)
  bool TypeKeyword() const { return FTypeKeyword; }
  // Affects only whether the word Type stands before the bracket; the list of types is written the
  // same way in both cases.
  void SetTypeKeyword(bool value) { FTypeKeyword = value; }
  // The list of types, created on first use.
  TastNodeWithList& Types();
  // Needed on top of the inherited Assign, which knows FNegated but not FTypeKeyword.
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Unset until Types() is first called, so code inside the class has to test it before use.
  VX_CHILD(TastNodeWithList, FTypes);
  // False gives Of (a, b), true gives Of Type (a, b).
  bool FTypeKeyword = false;
};

// x IS [NOT] value
class TSQLExpressionIsValue : public TSQLExpressionIs {
  // Covers IS tests whose right side is a node instead of one of the fixed words, so any TastNode
  // can stand there.
  VX_AST_CLASS(TSQLExpressionIsValue, TSQLExpressionIs)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionIsValue, TSQLExpressionIs)
  TastNode* Value() const { return FValue.get(); }
  // Takes ownership of the node; the caller's pointer is empty afterwards, and Value() is the way
  // to reach it again.
  void SetValue(std::unique_ptr<TastNode> value) { FValue.Reset(std::move(value)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNode, FValue);
};

// x ISNULL, x NOTNULL
VX_EXPR_SIMPLE_CLASS(TSQLExpressionIsNullOp, TSQLExpressionOperation)
VX_EXPR_SIMPLE_CLASS(TSQLExpressionNotNull, TSQLExpressionOperation)

// x [NOT] IN
class TSQLExpressionIn : public TSQLExpressionLogicalOperation {
  // Holds the operand and Not flag for both forms of IN. Used on its own it writes just x In or x
  // Not In, with nothing to search, so a complete predicate needs one of the two derived classes.
  VX_AST_CLASS(TSQLExpressionIn, TSQLExpressionLogicalOperation)
  VX_EXPR_NEGATED_FIELD
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionIn, TSQLExpressionLogicalOperation)
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// IN with a written-out list, such as x In (1, 2, 3).
class TSQLExpressionInSet : public TSQLExpressionIn {
  VX_AST_CLASS(TSQLExpressionInSet, TSQLExpressionIn)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionInSet, TSQLExpressionIn)
  TSQLExpressionsList* Values() const { return FValues.get(); }
  // Replaces the whole list, so do not hold on to a reference from RequireValues() or a pointer
  // from Values() across this call.
  void SetValues(std::unique_ptr<TSQLExpressionsList> values) { FValues.Reset(std::move(values)); }
  // The value list, created on first use.
  TSQLExpressionsList& RequireValues();
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // May be unset; the brackets are written even then.
  VX_CHILD(TSQLExpressionsList, FValues);
};

// IN with a sub-query in place of the list. The query is held as a plain TastNode, so this class
// does not depend on a particular query type.
class TSQLExpressionInSubDader : public TSQLExpressionIn {
  VX_AST_CLASS(TSQLExpressionInSubDader, TSQLExpressionIn)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionInSubDader, TSQLExpressionIn)
  TastNode* SubDader() const { return FSubDader.get(); }
  void SetSubDader(std::unique_ptr<TastNode> query) { FSubDader.Reset(std::move(query)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNode, FSubDader);
};

// EXISTS (...), SINGULAR (...)
class TSQLExpressionSubDaderOperation : public TSQLExpressionItem {
  // Base for predicates made of one keyword and one sub-query. It derives from TSQLExpressionItem
  // because nothing stands to the left of the keyword, so there is no operand to hold.
  VX_AST_CLASS(TSQLExpressionSubDaderOperation, TSQLExpressionItem)
public:
  explicit TSQLExpressionSubDaderOperation(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  TastNode* SubDader() const { return FSubDader.get(); }
  void SetSubDader(std::unique_ptr<TastNode> query) { FSubDader.Reset(std::move(query)); }
  // Stated here because the base is the general TSQLExpressionItem, not
  // TSQLExpressionLogicalOperation; EXISTS and SINGULAR take the answer from this class.
  bool IsLogical() const override { return true; }

protected:
  // FSubDader is private, so derived classes write it through this helper and supply only the
  // keyword.
  void BuildKeywordAndQuery(const QString& keyword, TSQLVavezar* vavezar);

private:
  VX_CHILD(TastNode, FSubDader);
};

// Each class made by this macro needs a BuildSQLDirect in the .cpp, which passes its keyword to
// BuildKeywordAndQuery.
#define VX_EXPR_SUBQUERY_CLASS(Class)                                                                        \
  class Class : public TSQLExpressionSubDaderOperation {                                                     \
    VX_AST_CLASS(Class, TSQLExpressionSubDaderOperation)                                                     \
  public:                                                                                                    \
    explicit Class(TvxBaseSQLContext* context) : TSQLExpressionSubDaderOperation(context) {}                 \
    void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;                     \
  };

VX_EXPR_SUBQUERY_CLASS(TSQLExpressionExists)
VX_EXPR_SUBQUERY_CLASS(TSQLExpressionSingular)

enum class TSQLCompareWithSet : int { cwsAll = 0, cwsSome = 1, cwsAny = 2 };

// ALL / SOME / ANY (...)
class TSQLExpressionCompWithSet : public TSQLExpressionItem {
  // Describes only what follows a comparison operator: in x > ALL (...), the x and the > are not
  // stored here. Derived classes choose what the brackets hold, and this class alone writes just
  // the quantifier word.
  VX_AST_CLASS(TSQLExpressionCompWithSet, TSQLExpressionItem)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLExpressionCompWithSet(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  TSQLCompareWithSet Quantifier() const { return FQuantifier; }
  void SetQuantifier(TSQLCompareWithSet value) { FQuantifier = value; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // A node whose quantifier is never set writes All. DescribeMeaning reports the number of the
  // enumerator, so renumbering TSQLCompareWithSet changes the described meaning.
  TSQLCompareWithSet FQuantifier = TSQLCompareWithSet::cwsAll;
};

// Quantifier over a sub-query, such as the right side of x = ANY (SELECT ...).
class TSQLExpressionCompWithSubDader : public TSQLExpressionCompWithSet {
  VX_AST_CLASS(TSQLExpressionCompWithSubDader, TSQLExpressionCompWithSet)
public:
  explicit TSQLExpressionCompWithSubDader(TvxBaseSQLContext* context) : TSQLExpressionCompWithSet(context) {}
  TastNode* SubDader() const { return FSubDader.get(); }
  void SetSubDader(std::unique_ptr<TastNode> query) { FSubDader.Reset(std::move(query)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNode, FSubDader);
};

// Quantifier over one expression in brackets. For several expressions separated by commas, use
// TSQLExpressionCompWithSetSetOfExpressions.
class TSQLExpressionCompWithSetExpression : public TSQLExpressionCompWithSet {
  VX_AST_CLASS(TSQLExpressionCompWithSetExpression, TSQLExpressionCompWithSet)
public:
  explicit TSQLExpressionCompWithSetExpression(TvxBaseSQLContext* context)
      : TSQLExpressionCompWithSet(context)
  {
  }
  TSQLExpressionItem* Expression() const { return FExpression.get(); }
  void SetExpression(std::unique_ptr<TSQLExpressionItem> e) { FExpression.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FExpression);
};

// Quantifier over a comma list, such as ANY (1, 2, 3). The quantifier and its Assign come from the
// base; only the list is added.
class TSQLExpressionCompWithSetSetOfExpressions : public TSQLExpressionCompWithSet {
  VX_AST_CLASS(TSQLExpressionCompWithSetSetOfExpressions, TSQLExpressionCompWithSet)
public:
  explicit TSQLExpressionCompWithSetSetOfExpressions(TvxBaseSQLContext* context)
      : TSQLExpressionCompWithSet(context)
  {
  }
  // The expression list, created on first use.
  TastNodeWithList& Expressions();
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Stays unset until Expressions() is called, and writing the node does not create it.
  VX_CHILD(TastNodeWithList, FExpressions);
};

// x [NOT] BETWEEN low AND high
class TSQLExpressionBetween : public TSQLExpressionLogicalOperation {
  // The inherited operand is the tested value, and the two bounds are separate children. As in the
  // IS and IN classes, the flag macro leaves the section private, so public: has to follow it.
  VX_AST_CLASS(TSQLExpressionBetween, TSQLExpressionLogicalOperation)
  VX_EXPR_NEGATED_FIELD
public:
  // These constructors do not set the bounds, so SetLow and SetHigh must follow; the constructor
  // below takes all three parts at once.
  VX_EXPR_OPERAND_CTORS(TSQLExpressionBetween, TSQLExpressionLogicalOperation)
  TSQLExpressionBetween(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> operand,
                        std::unique_ptr<TSQLExpressionItem> low, std::unique_ptr<TSQLExpressionItem> high)
      : TSQLExpressionLogicalOperation(context, std::move(operand))
  {
    // The operand has already been moved into the base, so only the bounds are left to take over.
    // Low comes before high in the parameters, and both have the same type, so the compiler will
    // not notice if they are swapped.
    FLow.Reset(std::move(low));
    FHigh.Reset(std::move(high));
  }
  TSQLExpressionItem* Low() const { return FLow.get(); }
  void SetLow(std::unique_ptr<TSQLExpressionItem> e) { FLow.Reset(std::move(e)); }
  TSQLExpressionItem* High() const { return FHigh.get(); }
  void SetHigh(std::unique_ptr<TSQLExpressionItem> e) { FHigh.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Kept in the order they are written: low before And, high after it.
  VX_CHILD(TSQLExpressionItem, FLow);
  VX_CHILD(TSQLExpressionItem, FHigh);
};

// (s1, e1) OVERLAPS (s2, e2)
class TSQLExpressionOverlaps : public TSQLExpressionLogicalOperation {
  // Takes two periods, each given by its start and end. All four ends are children of this class,
  // so setting the inherited operand has no effect on the SQL written.
  VX_AST_CLASS(TSQLExpressionOverlaps, TSQLExpressionLogicalOperation)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionOverlaps, TSQLExpressionLogicalOperation)
  TSQLExpressionItem* FirstStart() const { return FFirstStart.get(); }
  void SetFirstStart(std::unique_ptr<TSQLExpressionItem> e) { FFirstStart.Reset(std::move(e)); }
  TSQLExpressionItem* FirstEnd() const { return FFirstEnd.get(); }
  void SetFirstEnd(std::unique_ptr<TSQLExpressionItem> e) { FFirstEnd.Reset(std::move(e)); }
  TSQLExpressionItem* SecondStart() const { return FSecondStart.get(); }
  void SetSecondStart(std::unique_ptr<TSQLExpressionItem> e) { FSecondStart.Reset(std::move(e)); }
  TSQLExpressionItem* SecondEnd() const { return FSecondEnd.get(); }
  void SetSecondEnd(std::unique_ptr<TSQLExpressionItem> e) { FSecondEnd.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // First period, written to the left of Overlaps; the second pair goes to the right.
  VX_CHILD(TSQLExpressionItem, FFirstStart);
  VX_CHILD(TSQLExpressionItem, FFirstEnd);
  VX_CHILD(TSQLExpressionItem, FSecondStart);
  VX_CHILD(TSQLExpressionItem, FSecondEnd);
};

// x OVERLAPS period
class TSQLExpressionOverlapsSimple : public TSQLExpressionOperation {
  // For periods that are single expressions, such as two period columns. The left one is the
  // inherited operand, so only the right one needs a field.
  VX_AST_CLASS(TSQLExpressionOverlapsSimple, TSQLExpressionOperation)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionOverlapsSimple, TSQLExpressionOperation)
  TSQLExpressionItem* SecondPeriod() const { return FSecondPeriod.get(); }
  void SetSecondPeriod(std::unique_ptr<TSQLExpressionItem> e) { FSecondPeriod.Reset(std::move(e)); }
  // The base is TSQLExpressionOperation rather than TSQLExpressionLogicalOperation, so the class
  // itself has to say that it yields a condition.
  bool IsLogical() const override { return true; }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FSecondPeriod);
};

// x [NOT] LIKE pattern [ESCAPE e], and the other pattern predicates by Keyword.
class TSQLExpressionLikeTemplate : public TSQLExpressionLogicalOperation {
  // Declares its Not flag by hand instead of through VX_EXPR_NEGATED_FIELD, and its Assign and
  // DescribeMeaning deal with the keyword as well as the flag.
  VX_AST_CLASS(TSQLExpressionLikeTemplate, TSQLExpressionLogicalOperation)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  VX_EXPR_OPERAND_CTORS(TSQLExpressionLikeTemplate, TSQLExpressionLogicalOperation)
  TSQLExpressionConstant* Pattern() const { return FPattern.get(); }
  // Accepts only a TSQLExpressionConstant or a class derived from it, while the escape part may be
  // any TastNode.
  void SetPattern(std::unique_ptr<TSQLExpressionConstant> e) { FPattern.Reset(std::move(e)); }
  TastNode* Escape() const { return FEscape.get(); }
  // Optional: while no escape node is set, the Escape keyword is left out too.
  void SetEscape(std::unique_ptr<TastNode> e) { FEscape.Reset(std::move(e)); }
  const QString& Keyword() const { return FKeyword; }
  // Set the bare predicate word without Not, which comes from the Negated flag. With Negated set
  // and the keyword Like, x and p give x Not Like p; a Not inside the keyword would then appear
  // twice.
  void SetKeyword(const QString& value) { FKeyword = value; }
  bool Negated() const { return FNegated; }
  void SetNegated(bool value) { FNegated = value; }
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionConstant, FPattern);
  VX_CHILD(TastNode, FEscape);
  // A node whose keyword is never set is an ordinary LIKE.
  QString FKeyword = QStringLiteral("Like");
  bool FNegated = false;
};

// x IS [NOT] DISTINCT FROM y
class TSQLExpressionIsDistinctFrom : public TSQLExpressionLogicalOperation {
  // Does not share the TSQLExpressionIs base although its text also starts with IS, so code that
  // looks for TSQLExpressionIs nodes will not find this one.
  VX_AST_CLASS(TSQLExpressionIsDistinctFrom, TSQLExpressionLogicalOperation)
  VX_EXPR_NEGATED_FIELD
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionIsDistinctFrom, TSQLExpressionLogicalOperation)
  TSQLExpressionItem* Other() const { return FOther.get(); }
  // The right-hand value, written after From; the left-hand one is the inherited operand.
  void SetOther(std::unique_ptr<TSQLExpressionItem> e) { FOther.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FOther);
};

// A full-text search predicate: name(column or *, term).
class TSQLExpressionFulltextSearchItem : public TSQLExpressionItem {
  // Written like a function call, but it counts as a condition. The name is itself a node, so the
  // class is not tied to one search function.
  VX_AST_CLASS(TSQLExpressionFulltextSearchItem, TSQLExpressionItem)
public:
  explicit TSQLExpressionFulltextSearchItem(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  TastNode* FunctionName() const { return FFunctionName.get(); }
  void SetFunctionName(std::unique_ptr<TastNode> e) { FFunctionName.Reset(std::move(e)); }
  TastNode* Column() const { return FColumn.get(); }
  // Leave unset to search with * in the column position.
  void SetColumn(std::unique_ptr<TastNode> e) { FColumn.Reset(std::move(e)); }
  TastNode* SearchTerm() const { return FSearchTerm.get(); }
  void SetSearchTerm(std::unique_ptr<TastNode> e) { FSearchTerm.Reset(std::move(e)); }
  // Needed because TSQLExpressionItem is the direct base, as with the EXISTS predicates.
  bool IsLogical() const override { return true; }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // The three parts in the order they are written: name, then column and search term inside the
  // brackets.
  VX_CHILD(TastNode, FFunctionName);
  VX_CHILD(TastNode, FColumn);
  VX_CHILD(TastNode, FSearchTerm);
};

} // namespace vx
