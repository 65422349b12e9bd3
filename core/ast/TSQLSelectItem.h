/*
 * Declares the syntax-tree nodes for select lists: star items, expression items, the alias forms
 * they carry, datasource aliases and lists of alias names. Constructors and setters take children
 * as unique_ptr, so ownership moves into the node, while getters hand out plain pointers that the
 * node still owns. An expression item holds an optional alias whose class tells it whether to
 * write the name before or after the expression. The typed list classes narrow the general node
 * list to one item type, and their casts depend on that.
 */
#pragma once

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TastTokenIdentifier.h"

namespace vx {

// Base of the items of a select list.
class TSQLSelectItem : public TastNode {
  VX_AST_CLASS(TSQLSelectItem, TastNode)
public:
  explicit TSQLSelectItem(TvxBaseSQLContext* context) : TastNode(context) {}
};

// The select list; the SELECT statement writes its own separators.
class TSQLSelectItems : public TastNodeWithList {
  VX_AST_CLASS(TSQLSelectItems, TastNodeWithList)
public:
  explicit TSQLSelectItems(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  TSQLSelectItem* GetItems(int index) const
  {
    // The cast is unchecked and relies on the list holding nothing but select items, which the
    // parameter type of Add ensures for items added through this class.
    return static_cast<TSQLSelectItem*>(TastNodeWithList::GetItems(index));
  }
  int Add(std::unique_ptr<TSQLSelectItem> item) { return TastNodeWithList::Add(std::move(item)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override
  {
    // Serves a list that is built as a node by itself; TSQLSubDaderSelectExpression writes the
    // items with BuildFormattedList and the select-list format instead.
    BuildCommaList(this, vavezar, format);
  }
};

// *
class TSQLSelectItemAllColumns : public TSQLSelectItem {
  VX_AST_CLASS(TSQLSelectItemAllColumns, TSQLSelectItem)
public:
  explicit TSQLSelectItemAllColumns(TvxBaseSQLContext* context) : TSQLSelectItem(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// t.*
class TSQLSelectItemAllTableColumns : public TSQLSelectItem {
  VX_AST_CLASS(TSQLSelectItemAllTableColumns, TSQLSelectItem)
public:
  explicit TSQLSelectItemAllTableColumns(TvxBaseSQLContext* context) : TSQLSelectItem(context) {}
  TSQLSelectItemAllTableColumns(TvxBaseSQLContext* context, std::unique_ptr<TSQLDatabaseObject> object)
      : TSQLSelectItem(context)
  {
    FObject.Reset(std::move(object));
  }
  TSQLDatabaseObject* Object() const { return FObject.get(); }
  void SetObject(std::unique_ptr<TSQLDatabaseObject> object) { FObject.Reset(std::move(object)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // May be empty, and the item then writes nothing. If the object has a datasource, that source
  // names the table; otherwise the object writes itself before the star.
  VX_CHILD(TSQLDatabaseObject, FObject);
};

// The alias of a select item.
class TSQLAliasExpression : public TastNode {
  VX_AST_CLASS(TSQLAliasExpression, TastNode)
public:
  explicit TSQLAliasExpression(TvxBaseSQLContext* context) : TastNode(context) {}
  TSQLAliasExpression(TvxBaseSQLContext* context, std::unique_ptr<TastToken> token) : TastNode(context)
  {
    FAliasToken.Reset(std::move(token));
  }
  TastToken* AliasToken() const { return FAliasToken.get(); }
  void SetAliasToken(std::unique_ptr<TastToken> token) { FAliasToken.Reset(std::move(token)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Typed as the general token, so an alias is not restricted to identifiers, unlike the one in
  // TSQLAliasObjectAlias.
  VX_CHILD(TastToken, FAliasToken);
};

// alias = expression: the select item writes it before the expression.
class TSQLAliasEqualsExpression : public TSQLAliasExpression {
  // Adds no data: the class itself is the marker that TSQLSelectItemExpression tests for to put
  // the alias and = first.
  VX_AST_CLASS(TSQLAliasEqualsExpression, TSQLAliasExpression)
public:
  using TSQLAliasExpression::TSQLAliasExpression;
};

// expression [AS] alias
class TSQLAliasExpressionAlias : public TSQLAliasExpression {
  VX_AST_CLASS(TSQLAliasExpressionAlias, TSQLAliasExpression)
public:
  using TSQLAliasExpression::TSQLAliasExpression;
  // AS was present in the parsed text.
  bool AsKeyword() const { return FAsKeyword; }
  // The flag matters only in skDontCare mode when the dialect does not demand AS. There b with
  // alias a comes out as b AS a if it is set and as b a if it is not.
  void SetAsKeyword(bool value) { FAsKeyword = value; }
  // Whether vavezar writes AS before the alias.
  bool WritesAsKeyword(const TSQLVavezar& vavezar) const;
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  bool FAsKeyword = false;
};

// expression [AS alias] or alias = expression
class TSQLSelectItemExpression : public TSQLSelectItem {
  VX_AST_CLASS(TSQLSelectItemExpression, TSQLSelectItem)
public:
  explicit TSQLSelectItemExpression(TvxBaseSQLContext* context) : TSQLSelectItem(context) {}
  // Leaving the alias out gives an unaliased item, for which BuildSQLDirect may still write a
  // generated alias when the expression is a virtual field that the builder expands.
  TSQLSelectItemExpression(TvxBaseSQLContext* context, std::unique_ptr<TSQLExpressionItem> expression,
                           std::unique_ptr<TSQLAliasExpression> alias = nullptr)
      : TSQLSelectItem(context)
  {
    FAlias.Reset(std::move(alias));
    FExpression.Reset(std::move(expression));
  }
  // Null for an unaliased item. CalcStatistics of the enclosing SELECT then gives the item a
  // result field only if its expression is a column, bare or in brackets.
  TSQLAliasExpression* Alias() const { return FAlias.get(); }
  void SetAlias(std::unique_ptr<TSQLAliasExpression> alias) { FAlias.Reset(std::move(alias)); }
  TSQLExpressionItem* Expression() const { return FExpression.get(); }
  void SetExpression(std::unique_ptr<TSQLExpressionItem> e) { FExpression.Reset(std::move(e)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLAliasExpression, FAlias);
  VX_CHILD(TSQLExpressionItem, FExpression);
};

// The alias of a datasource: [AS] identifier.
class TSQLAliasObjectAlias : public TastNode {
  VX_AST_CLASS(TSQLAliasObjectAlias, TastNode)
public:
  explicit TSQLAliasObjectAlias(TvxBaseSQLContext* context) : TastNode(context) {}
  TSQLAliasObjectAlias(TvxBaseSQLContext* context, std::unique_ptr<TastTokenIdentifier> identifier)
      : TastNode(context)
  {
    FIdentifier.Reset(std::move(identifier));
  }
  TastTokenIdentifier* Identifier() const { return FIdentifier.get(); }
  void SetIdentifier(std::unique_ptr<TastTokenIdentifier> id) { FIdentifier.Reset(std::move(id)); }
  bool AsKeyword() const { return FAsKeyword; }
  void SetAsKeyword(bool value) { FAsKeyword = value; }
  // Whether vavezar writes AS before the alias.
  bool WritesAsKeyword(const TSQLVavezar& vavezar) const;
  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // The identifier alone.
  void BuildAliasName(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TastTokenIdentifier, FIdentifier);
  // Starts false, so an alias made in code prints AS only when the dialect or the builder asks for
  // it or SetAsKeyword(true) was called.
  bool FAsKeyword = false;
};

// A list of alias names (column names of a derived table or WITH item).
class TastAliasExpressionsList : public TastNodeWithList {
  VX_AST_CLASS(TastAliasExpressionsList, TastNodeWithList)
public:
  explicit TastAliasExpressionsList(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  int Add(std::unique_ptr<TSQLAliasExpression> item) { return TastNodeWithList::Add(std::move(item)); }
  void Insert(int index, std::unique_ptr<TSQLAliasExpression> item)
  {
    TastNodeWithList::Insert(index, std::move(item));
  }
  // Both Extract forms hand ownership to the caller, so the result must be kept if the item is
  // still needed.
  std::unique_ptr<TSQLAliasExpression> Extract(int index) { return Typed(TastNodeWithList::Extract(index)); }
  std::unique_ptr<TSQLAliasExpression> Extract(TSQLAliasExpression* item)
  {
    return Typed(TastNodeWithList::Extract(item));
  }
  TSQLAliasExpression* GetItems(int index) const
  {
    return static_cast<TSQLAliasExpression*>(TastNodeWithList::GetItems(index));
  }
  void SetItems(int index, std::unique_ptr<TSQLAliasExpression> item)
  {
    TastNodeWithList::SetItems(index, std::move(item));
  }

private:
  static std::unique_ptr<TSQLAliasExpression> Typed(std::unique_ptr<TastNode> node)
  {
    // release() gives up the pointer before it is wrapped again, so two owners never exist at
    // once. A null node stays null. The downcast is unchecked and relies on the list holding
    // TSQLAliasExpression items.
    return std::unique_ptr<TSQLAliasExpression>(static_cast<TSQLAliasExpression*>(node.release()));
  }
};

} // namespace vx
