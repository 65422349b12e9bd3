#pragma once

#include "core/ast/TastNodeWithList.h"

#include <cstdint>

namespace vx {

class TSQLVavezarConditionFormat;

// Base of every expression and condition node. Holds the expression's computed
// data type, which the dialect's expression typing fills.
class TSQLExpressionItem : public TastNode {
  VX_AST_CLASS(TSQLExpressionItem, TastNode)
public:
  explicit TSQLExpressionItem(TvxBaseSQLContext* context) : TastNode(context) {}

  // A field-type ordinal; 0 is unknown.
  std::uint8_t FieldType() const { return FFieldType; }
  void SetFieldType(std::uint8_t value) { FFieldType = value; }
  const QString& FieldTypeName() const;
  void SetFieldTypeName(const QString& value);

  void Assign(const TPersistent* source) override;
  // A deep copy typed as an expression.
  std::unique_ptr<TSQLExpressionItem> Clone(TvxBaseSQLContext* context) const
  {
    return std::unique_ptr<TSQLExpressionItem>(
        static_cast<TSQLExpressionItem*>(TastNodeBase::Clone(context).release()));
  }

  // Left-expression handling of criteria (the condition grid shows one row per
  // left expression). FindExpressionItem takes this node from its owner (self
  // owns it) and returns the node that takes its place: itself, a new node around
  // it, or a node taken out of it. left is the criterion's left expression inside
  // the result, or null. A plain expression becomes "self = True".
  virtual std::unique_ptr<TSQLExpressionItem> FindExpressionItem(std::unique_ptr<TSQLExpressionItem> self,
                                                                 TSQLExpressionItem*& left);
  // Frees the left expression when it is written as expression is.
  virtual void RemoveLExpression(TSQLExpressionItem*) {}
  // Puts a copy of expression where the left expression is missing.
  virtual void RestoreLExpression(TSQLExpressionItem*) {}
  // True when the expression yields a logical value.
  virtual bool IsLogical() const { return false; }
  // Writes the expression in the condition layout of WHERE, HAVING and ON.
  // inBrackets tells that a bracket was written directly around this node.
  virtual void BuildSQLCosmetic(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                                const TSQLVavezarConditionFormat* conditionFormat, int level,
                                bool inBrackets);
  void RemoveReferencesToDatasourceInternal(TastNodeBase*) override {}

private:
  std::uint8_t FFieldType = 0;
  // The type name's number among the names kept once for all nodes (0: none):
  // every expression has room for a name, few have one, and those few repeat a
  // handful of type words.
  std::uint32_t FFieldTypeName = 0;
};

// Writes node when present (nodes of many kinds sit in optional child slots).
inline void BuildOptional(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (node)
    node->BuildSQL(vavezar, format);
}

// Writes "(", the sub-query in the builder's format for sub-queries in expressions, ")".
void BuildSubQuery(TastNode* subQuery, TSQLVavezar* vavezar);

// An expression made of an owned list of child nodes.
class TSQLExpressionItemWithList : public TSQLExpressionItem {
  VX_AST_CLASS(TSQLExpressionItemWithList, TSQLExpressionItem)
public:
  explicit TSQLExpressionItemWithList(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  ~TSQLExpressionItemWithList() override;

  int Add(std::unique_ptr<TastNode> node) { return FItems.Add(std::move(node)); }
  void Insert(int index, std::unique_ptr<TastNode> node) { FItems.Insert(index, std::move(node)); }
  void Delete(int index) { FItems.Delete(index); }
  std::unique_ptr<TastNode> Extract(int index) { return FItems.Extract(index); }
  std::unique_ptr<TastNode> Extract(TastNode* node);
  void Remove(TastNode* node);
  void Clear() { FItems.Clear(); }
  int GetCount() const { return FItems.Count(); }
  void SetCount(int count) { FItems.SetCount(count); }
  TastNode* GetItems(int index) const { return FItems.At(index); }
  void SetItems(int index, std::unique_ptr<TastNode> node) { FItems.Replace(index, std::move(node)); }
  int IndexOf(const TastNode* node) const { return FItems.IndexOf(node); }

  void Assign(const TPersistent* source) override;
  void GetMyChildren(TastNodeList& list) const override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  TastOwnedNodes FItems;
};

// The same list, typed for expressions.
class TSQLExpressionItemWithExpressionList : public TSQLExpressionItemWithList {
  VX_AST_CLASS(TSQLExpressionItemWithExpressionList, TSQLExpressionItemWithList)
public:
  explicit TSQLExpressionItemWithExpressionList(TvxBaseSQLContext* context)
      : TSQLExpressionItemWithList(context)
  {
  }
  TSQLExpressionItem* GetItems(int index) const
  {
    return static_cast<TSQLExpressionItem*>(TSQLExpressionItemWithList::GetItems(index));
  }
  void SetItems(int index, std::unique_ptr<TSQLExpressionItem> node)
  {
    TSQLExpressionItemWithList::SetItems(index, std::move(node));
  }
  std::unique_ptr<TSQLExpressionItem> Extract(int index)
  {
    return std::unique_ptr<TSQLExpressionItem>(
        static_cast<TSQLExpressionItem*>(TSQLExpressionItemWithList::Extract(index).release()));
  }
  using TSQLExpressionItemWithList::Extract;
};

// Literal text: tokens and spaces written one after another.
class TSQLExpressionConstant : public TSQLExpressionItemWithList {
  VX_AST_CLASS(TSQLExpressionConstant, TSQLExpressionItemWithList)
public:
  explicit TSQLExpressionConstant(TvxBaseSQLContext* context) : TSQLExpressionItemWithList(context) {}

  void AddKeyword(const QString& text, bool withSpace = false, int level = 2);
  void AddBuiltin(const QString& text, bool withSpace = false, int level = 2);
  void AddIdentifier(const QString& text, bool withSpace = false, int level = 2);
  void AddNumber(const QString& text, bool withSpace = false, int level = 2);
  void AddString(const QString& text, bool withSpace = false, int level = 2);
  void AddSymbol(const QString& text, bool withSpace = false, int level = 2);
  void AddNode(std::unique_ptr<TastNode> node, bool withSpace = false, int level = 2);
  void AddSpace(int level);

  // Chaining forms, appending without a space.
  TSQLExpressionConstant& Keyword(const QString& text);
  TSQLExpressionConstant& Builtin(const QString& text);
  TSQLExpressionConstant& Identifier(const QString& text);
  TSQLExpressionConstant& Number(const QString& text);
  TSQLExpressionConstant& String_(const QString& text);
  TSQLExpressionConstant& Symbol(const QString& text);
  TSQLExpressionConstant& Node(std::unique_ptr<TastNode> node);
  TSQLExpressionConstant& Space(int level);

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// A comma list of expressions.
class TSQLExpressionsList : public TastNodeWithList {
  VX_AST_CLASS(TSQLExpressionsList, TastNodeWithList)
public:
  explicit TSQLExpressionsList(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  TSQLExpressionItem* GetItems(int index) const
  {
    return static_cast<TSQLExpressionItem*>(TastNodeWithList::GetItems(index));
  }
  void SetItems(int index, std::unique_ptr<TSQLExpressionItem> node)
  {
    TastNodeWithList::SetItems(index, std::move(node));
  }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// Writes the items of list separated by "," and a space of level 2.
void BuildCommaList(const TastNodeWithList* list, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

// A bracketed list of expressions, as in a row value.
class TSQLExpressionExpressionsList : public TSQLExpressionItem {
  VX_AST_CLASS(TSQLExpressionExpressionsList, TSQLExpressionItem)
public:
  explicit TSQLExpressionExpressionsList(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  TastNodeWithList* List() const { return FList.get(); }
  void SetList(std::unique_ptr<TastNodeWithList> list) { FList.Reset(std::move(list)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastNodeWithList, FList);
};

// An expression held as a free node list (dialect fragments).
class TSQLExpressionNodesList : public TSQLExpressionItem {
  VX_AST_CLASS(TSQLExpressionNodesList, TSQLExpressionItem)
public:
  explicit TSQLExpressionNodesList(TvxBaseSQLContext* context) : TSQLExpressionItem(context) {}
  TastNodeWithList* List() const { return FList.get(); }
  void SetList(std::unique_ptr<TastNodeWithList> list) { FList.Reset(std::move(list)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override
  {
    BuildOptional(FList.get(), vavezar, format);
  }

private:
  VX_CHILD(TastNodeWithList, FList);
};

// Data types.
class TSQLType : public TastNode {
  VX_AST_CLASS(TSQLType, TastNode)
public:
  explicit TSQLType(TvxBaseSQLContext* context) : TastNode(context) {}
};

class TSQLTypeWithTypeBase : public TSQLType {
  VX_AST_CLASS(TSQLTypeWithTypeBase, TSQLType)
public:
  explicit TSQLTypeWithTypeBase(TvxBaseSQLContext* context) : TSQLType(context) {}
  TSQLType* TypeBase() const { return FTypeBase.get(); }
  void SetTypeBase(std::unique_ptr<TSQLType> type) { FTypeBase.Reset(std::move(type)); }

private:
  VX_CHILD(TSQLType, FTypeBase);
};

// A built-in type written as its tokens, such as "numeric(10, 2)".
class TSQLTypeStandard : public TSQLType {
  VX_AST_CLASS(TSQLTypeStandard, TSQLType)
public:
  explicit TSQLTypeStandard(TvxBaseSQLContext* context) : TSQLType(context) {}
  TastNodeWithList* Tokens() const { return FTokens.get(); }
  void SetTokens(std::unique_ptr<TastNodeWithList> tokens) { FTokens.Reset(std::move(tokens)); }
  // The tokens list, created on first use.
  TastNodeWithList& RequireTokens();
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override
  {
    BuildOptional(FTokens.get(), vavezar, format);
  }

private:
  VX_CHILD(TastNodeWithList, FTokens);
};

class TSQLTypeUser : public TSQLType {
  VX_AST_CLASS(TSQLTypeUser, TSQLType)
public:
  explicit TSQLTypeUser(TvxBaseSQLContext* context) : TSQLType(context) {}
  TastNode* TypeName() const { return FTypeName.get(); }
  void SetTypeName(std::unique_ptr<TastNode> name) { FTypeName.Reset(std::move(name)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override
  {
    BuildOptional(FTypeName.get(), vavezar, format);
  }

private:
  VX_CHILD(TastNode, FTypeName);
};

} // namespace vx
