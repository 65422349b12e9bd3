/*
 * Declares the expression nodes for parameters, column references, function calls, CASE, IF,
 * sub-queries and aggregates. Nodes take their children as unique_ptr and hand out plain pointers,
 * so the node keeps ownership and a getter may return null for a part that was not set. Which
 * parts are present decides the text that BuildSQLDirect writes: an absent Else is left out, and
 * an aggregate without an argument list becomes the star form. Function-like nodes write their
 * name through a virtual BuildFunctionName, separate from the arguments. Code that reads arguments
 * by position must check the count first.
 */
#pragma once

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "metadata/TvxMetadataRef.h"

namespace vx {

// Forward declarations are enough here because the metadata setters are defined in the .cpp, which
// includes the full types.
class TvxMetadataField;
class TvxMetadataObject;

// A parameter such as :name or ?; the extra fields describe the comparison it takes
// part in, filled when the query model binds the statement.
class TSQLExpressionParameter : public TSQLExpressionItem {
  VX_AST_CLASS(TSQLExpressionParameter, TSQLExpressionItem)
public:
  explicit TSQLExpressionParameter(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  // Takes over the name and leaves the prefix unset; a caller that needs ":" or the like adds it
  // with SetPrefix.
  TSQLExpressionParameter(TvxBaseSQLContext* context, std::unique_ptr<TastTokenIdentifier> name)
      : TSQLExpressionItem(context)
  {
    FName.Reset(std::move(name));
  }

  // The pointer is borrowed from the node and may be null; the same holds for Name().
  TastNode* Prefix() const { return FPrefix.get(); }
  void SetPrefix(std::unique_ptr<TastNode> prefix) { FPrefix.Reset(std::move(prefix)); }
  TastTokenIdentifier* Name() const { return FName.get(); }
  void SetName(std::unique_ptr<TastTokenIdentifier> name) { FName.Reset(std::move(name)); }

  // The operator, column and data source texts, like the metadata and the owner tag, take no part
  // in BuildSQLDirect. Changing them leaves the written SQL as it is.
  const QString& CompareOperator() const { return FCompareOperator; }
  void SetCompareOperator(const QString& value) { FCompareOperator = value; }
  const QString& ColumnName() const { return FColumnName; }
  void SetColumnName(const QString& value) { FColumnName = value; }
  const QString& DatasourceName() const { return FDatasourceName; }
  void SetDatasourceName(const QString& value) { FDatasourceName = value; }
  // Metadata the parameter was bound to; not owned, and null once it is freed (a
  // reloaded catalogue, a column bound again).
  TvxMetadataObject* MetadataObject() const { return FMetadataObject.Get(); }
  // Stores a reference without taking ownership, so the caller must not give up an object it
  // expects this node to free.
  void SetMetadataObject(TvxMetadataObject* value);
  TvxMetadataField* MetadataField() const { return FMetadataField.Get(); }
  void SetMetadataField(TvxMetadataField* value);
  std::int32_t OwnerTag() const { return FOwnerTag; }
  // The tag is kept and copied by Assign but not interpreted in this class.
  void SetOwnerTag(std::int32_t value) { FOwnerTag = value; }

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // The two child slots own their nodes. BuildSQLDirect writes them in this order, prefix first.
  VX_CHILD(TastNode, FPrefix);
  VX_CHILD(TastTokenIdentifier, FName);
  QString FCompareOperator;
  QString FColumnName;
  QString FDatasourceName;
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
  TvxMetadataRef<TvxMetadataField> FMetadataField;
  // Starts at 0, so a parameter that was not tagged cannot be told from one tagged with 0.
  std::int32_t FOwnerTag = 0;
};

// Declares an expression with one child slot of type Type, exposed as Getter.
#define VX_EXPR_ONE_CHILD_CLASS(Class, Type, Getter)                                                         \
  class Class : public TSQLExpressionItem {                                                                  \
    VX_AST_CLASS(Class, TSQLExpressionItem)                                                                  \
  public:                                                                                                    \
    explicit Class(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}                              \
    Class(TvxBaseSQLContext* context, std::unique_ptr<Type> child) : TSQLExpressionItem(context)             \
    {                                                                                                        \
      FChild.Reset(std::move(child));                                                                        \
    }                                                                                                        \
    Type* Getter() const { return FChild.get(); }                                                            \
    void Set##Getter(std::unique_ptr<Type> child) { FChild.Reset(std::move(child)); }                        \
    void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;                     \
                                                                                                             \
  private:                                                                                                   \
    VX_CHILD(Type, FChild);                                                                                  \
  };

// @@name
VX_EXPR_ONE_CHILD_CLASS(TSQLExpressionVariable, TastNode, Name)
// A column reference.
VX_EXPR_ONE_CHILD_CLASS(TSQLExpressionColumn, TSQLObjectColumn, Column)
// CURRENT_DATE and the like.
VX_EXPR_ONE_CHILD_CLASS(TSQLExpressionParameterlessFunction, TastNode, Name)
// A sub-query used as a value.
VX_EXPR_ONE_CHILD_CLASS(TSQLExpressionSelect, TastNode, SubDader)

// name(arguments)
class TSQLExpressionFunction : public TSQLExpressionItem {
  // Base for calls written as a name followed by arguments in parentheses. The name can have
  // several parts and the arguments can be nodes of any kind, not just expressions.
  VX_AST_CLASS(TSQLExpressionFunction, TSQLExpressionItem)
public:
  explicit TSQLExpressionFunction(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  // Leaves the argument list null; AddArgument creates it when needed, and a call without
  // arguments can stay that way.
  TSQLExpressionFunction(TvxBaseSQLContext* context, std::unique_ptr<TSQLQualifiedName> name)
      : TSQLExpressionItem(context)
  {
    FName.Reset(std::move(name));
  }

  TSQLQualifiedName* Name() const { return FName.get(); }
  void SetName(std::unique_ptr<TSQLQualifiedName> name) { FName.Reset(std::move(name)); }
  // Null until an argument is added or a list is set, so use ArgumentCount() for a count that
  // copes with both states.
  TastNodeWithList* Arguments() const { return FArguments.get(); }
  void SetArguments(std::unique_ptr<TastNodeWithList> list) { FArguments.Reset(std::move(list)); }
  // Appends an argument, creating the list on first use.
  void AddArgument(std::unique_ptr<TastNode> argument);
  // Counts list entries as they are, null ones included, whereas BuildCommaList skips null entries
  // when writing.
  int ArgumentCount() const { return FArguments ? FArguments->GetCount() : 0; }
  // Needs an existing list: call it with an index from 0 to ArgumentCount() - 1. With a count of 0
  // the list itself may be null and is dereferenced here.
  TastNode* Argument(int index) const { return FArguments->GetItems(index); }

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // Writes the name without parentheses. TSQLExpressionFunctionSubString calls it too when it has
  // a name, so a change to the base version also affects that class.
  virtual void BuildFunctionName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLQualifiedName, FName);
  VX_CHILD(TastNodeWithList, FArguments);
};

// Built and written exactly like its base class; the one difference is that it reports itself as
// logical, which lets callers ask through IsLogical() instead of testing the class.
class TSQLExpressionLogicalFunction : public TSQLExpressionFunction {
  VX_AST_CLASS(TSQLExpressionLogicalFunction, TSQLExpressionFunction)
public:
  using TSQLExpressionFunction::TSQLExpressionFunction;
  bool IsLogical() const override { return true; }
};

// SUBSTRING(s FROM start [FOR length])
class TSQLExpressionFunctionSubString : public TSQLExpressionFunction {
  VX_AST_CLASS(TSQLExpressionFunctionSubString, TSQLExpressionFunction)
public:
  using TSQLExpressionFunction::TSQLExpressionFunction;
  // Reads the arguments by position: 0 is the string, 1 the start, 2 the length. They must be
  // added in that order, and the length is left out by adding just two.
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// WHEN condition THEN result
class TSQLCaseFunctionItem : public TastNode {
  VX_AST_CLASS(TSQLCaseFunctionItem, TastNode)
public:
  // Creates a branch with neither condition nor result; both are expected to be set before the
  // branch is written.
  explicit TSQLCaseFunctionItem(TvxBaseSQLContext* context) : TastNode(context) {}
  // Takes ownership of both expressions.
  TSQLCaseFunctionItem(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> condition,
                       std::unique_ptr<TSQLExpressionItem> result)
      : TastNode(context)
  {
    FCondition.Reset(std::move(condition));
    FResult.Reset(std::move(result));
  }
  TSQLExpressionItem* Condition() const { return FCondition.get(); }
  void SetCondition(std::unique_ptr<TSQLExpressionItem> e) { FCondition.Reset(std::move(e)); }
  TSQLExpressionItem* Result() const { return FResult.get(); }
  void SetResult(std::unique_ptr<TSQLExpressionItem> e) { FResult.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // The condition holds a full test in a CASE without selector, and the value to compare with in a
  // CASE that has one.
  VX_CHILD(TSQLExpressionItem, FCondition);
  VX_CHILD(TSQLExpressionItem, FResult);
};

// CASE [selector] WHEN ... THEN ... [ELSE ...] END; the list holds the branches.
class TSQLExpressionCaseFunction : public TSQLExpressionItemWithList {
  // The selector and the ELSE part have slots of their own, so the list count is the number of
  // branch entries. Branches are written in list order, which matters because SQL takes the first
  // one that matches.
  VX_AST_CLASS(TSQLExpressionCaseFunction, TSQLExpressionItemWithList)
public:
  explicit TSQLExpressionCaseFunction(TvxBaseSQLContext* context) : TSQLExpressionItemWithList(context) {}
  TSQLExpressionItem* Selector() const { return FSelector.get(); }
  void SetSelector(std::unique_ptr<TSQLExpressionItem> e) { FSelector.Reset(std::move(e)); }
  TSQLExpressionItem* ElseExpression() const { return FElse.get(); }
  // Unset means that no ELSE is written; SQL then yields NULL when no branch matches.
  void SetElseExpression(std::unique_ptr<TSQLExpressionItem> e) { FElse.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FSelector);
  VX_CHILD(TSQLExpressionItem, FElse);
};

// IF condition THEN x [ELSE y] ENDIF
class TSQLExpressionIfExpression : public TSQLExpressionItem {
  // Unlike CASE this has fixed slots and no list, so a chain of conditions has to be nested, for
  // instance through another IF in the ELSE slot.
  VX_AST_CLASS(TSQLExpressionIfExpression, TSQLExpressionItem)
public:
  explicit TSQLExpressionIfExpression(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  TSQLExpressionItem* Condition() const { return FCondition.get(); }
  void SetCondition(std::unique_ptr<TSQLExpressionItem> e) { FCondition.Reset(std::move(e)); }
  TSQLExpressionItem* ThenExpression() const { return FThen.get(); }
  void SetThenExpression(std::unique_ptr<TSQLExpressionItem> e) { FThen.Reset(std::move(e)); }
  // Null when there is no ELSE part; in that case the keyword is left out as well.
  TSQLExpressionItem* ElseExpression() const { return FElse.get(); }
  void SetElseExpression(std::unique_ptr<TSQLExpressionItem> e) { FElse.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLExpressionItem, FCondition);
  VX_CHILD(TSQLExpressionItem, FThen);
  VX_CHILD(TSQLExpressionItem, FElse);
};

// The numbers are fixed because DescribeMeaning passes the value on as an int: DISTINCT is
// described as 1, UNIQUE as 2. Renumbering would change those descriptions.
enum class TSQLAggregateParamPrefix : int { ppAll = 0, ppDistinct = 1, ppUnique = 2 };

// COUNT(*), SUM(DISTINCT x), LISTAGG(x ORDER BY y)...
class TSQLExpressionAggregate : public TSQLExpressionItem {
  VX_AST_CLASS(TSQLExpressionAggregate, TSQLExpressionItem)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLExpressionAggregate(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  // Leaves the argument list null, so a node built from a name alone is written in the star form,
  // as in COUNT(*).
  TSQLExpressionAggregate(TvxBaseSQLContext* context, std::unique_ptr<TSQLQualifiedName> name)
      : TSQLExpressionItem(context)
  {
    FName.Reset(std::move(name));
  }

  TSQLQualifiedName* Name() const { return FName.get(); }
  void SetName(std::unique_ptr<TSQLQualifiedName> name) { FName.Reset(std::move(name)); }
  // Null has a meaning of its own here, the star form, and is not the same as an empty list.
  // Callers must test the pointer before using it.
  TSQLExpressionsList* Arguments() const { return FArguments.get(); }
  void SetArguments(std::unique_ptr<TSQLExpressionsList> list) { FArguments.Reset(std::move(list)); }
  // Appends an argument, creating the list on first use.
  void AddArgument(std::unique_ptr<TSQLExpressionItem> argument);
  // Takes effect only next to an argument list and with at least one entry; otherwise
  // BuildSQLDirect writes no ORDER BY.
  TSQLOrderByClause* Ordering() const { return FOrdering.get(); }
  void SetOrdering(std::unique_ptr<TSQLOrderByClause> ordering) { FOrdering.Reset(std::move(ordering)); }
  TSQLAggregateParamPrefix ParamPrefix() const { return FParamPrefix; }
  void SetParamPrefix(TSQLAggregateParamPrefix value) { FParamPrefix = value; }

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // Not an override of the method in TSQLExpressionFunction, as the two classes share just
  // TSQLExpressionItem. This one also decides whether the database prefix of a user aggregate is
  // written.
  virtual void BuildFunctionName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLQualifiedName, FName);
  VX_CHILD(TSQLExpressionsList, FArguments);
  VX_CHILD(TSQLOrderByClause, FOrdering);
  // The default ppAll adds no keyword, so SUM(x) is written without ALL.
  TSQLAggregateParamPrefix FParamPrefix = TSQLAggregateParamPrefix::ppAll;
};

} // namespace vx
