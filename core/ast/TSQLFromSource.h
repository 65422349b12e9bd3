#pragma once

// The sources of a FROM clause: named objects, derived tables, table functions,
// variables and dialect fragments, grouped into join lists. A source also decides
// how columns bound to it are prefixed (alias, alternate name or object name).

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TastChildProperty.h"
#include "core/ast/TastNodeRef.h"
#include "metadata/TvxMetadataRef.h"

namespace vx {

class TSQLSubSelectStatement;
class TSQLWithClauseItem;
class TvxMetadataFieldsList;
class TvxMetadataObject;

// Base of all FROM sources.
class TSQLFromSource : public TastNode, public TastRefTarget {
  VX_AST_CLASS(TSQLFromSource, TastNode)
public:
  explicit TSQLFromSource(TvxBaseSQLContext* context);
  ~TSQLFromSource() override;

  // The bound metadata object while the context's container still holds it.
  TvxMetadataObject* GetMetadataObject() const;
  void SetMetadataObject(TvxMetadataObject* object);
  // The fields this source delivers (not tree children); empty until CalcFieldsList.
  TvxMetadataFieldsList* FieldsList() const;
  // A copy of list (nothing when it is the own list).
  void SetFieldsList(const TvxMetadataFieldsList* list);

  // Children, the metadata object and the fields.
  void Assign(const TPersistent* source) override;

  // The name of a FROM object or a FROM function; null for other kinds.
  virtual TSQLDatabaseObject* SourceName() const { return nullptr; }

  // BuildExpression alone, in its own build of vavezar with its main query format.
  QString GetSimpleExpression(TSQLVavezar* vavezar);
  // The join kind, or "," for a comma-separated item.
  void BuildJoinOperator(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // Expression, alias, column-name list.
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // What stands before the "." of a column bound to this source; whether anything was written.
  virtual bool BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // What stands after the name of a column bound to this source.
  virtual void BuildColumnSuffix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // The source itself, without alias; every concrete kind writes its own.
  virtual void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  virtual void BuildAlias(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildColumnNamesList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // Fills FieldsList. visibleCtes and visibleDatasources are what the fix-up pass
  // has met at this point inside the tree it binds (not what stands around it). The default delivers none: a fragment's fields are never
  // read by running it on the server while names are bound.
  virtual void CalcFieldsList(TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                              TCustomConnection* connection);

protected:
  TastNodeBase* CloneInternal(TvxBaseSQLContext* context) const override;

  // The prefixes of everything below restored, keeping the source's own name
  // (its parts are the object's name, not a prefix).
  void RestoreColumnPrefixRecursiveExcept(bool withSelf, const TastNodeBase* ownName);
  // The metadata object's fields (and their statistics) copied into FieldsList.
  void CopyFieldsOf(TvxMetadataObject* object);
  // Each field's statistics receive the object and column named by name, without metadata.
  void NoteFieldsOfUnboundName(const TSQLQualifiedName* name);
  // Whether fields may be read from the server: the context has a dialect and a metadata
  // provider, and its container does not work offline.
  bool CanLoadFieldsFromServer() const;
  // The result columns of sql, run through the context, into FieldsList; the list
  // reports itself loaded only when that succeeded.
  void LoadFieldsOfDader(TCustomConnection* connection, const QString& sql);

private:
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
  mutable std::unique_ptr<TvxMetadataFieldsList> FFieldsList;

  VX_CHILD_PROPERTY(TSQLJoinKind, JoinKind);
  VX_CHILD_PROPERTY(TSQLExpressionItem, JoinCondition);
  VX_CHILD_PROPERTY(TSQLAliasObjectAlias, Alias);
  VX_CHILD_PROPERTY(TastAliasExpressionsList, ColumnNames);
};

// A named table, view or synonym, or a reference to a common table expression.
class TSQLFromObject : public TSQLFromSource {
  VX_AST_CLASS(TSQLFromObject, TSQLFromSource)
public:
  explicit TSQLFromObject(TvxBaseSQLContext* context) : TSQLFromSource(context) {}
  TSQLFromObject(TvxBaseSQLContext* context, std::unique_ptr<TSQLDatabaseObject> name);

  // The common table expression this source names; not owned, not copied.
  TSQLWithClauseItem* CteItem() const;
  void SetCteItem(TSQLWithClauseItem* item);

  TSQLDatabaseObject* SourceName() const override { return ObjectName(); }

  void Assign(const TPersistent* source) override;
  void RestoreColumnPrefixRecursive(bool withSelf) override;
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildAlias(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  bool BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildColumnSuffix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void CalcFieldsList(TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                      TCustomConnection* connection) override;

private:
  // The bound virtual object when the builder expands it and it is not being expanded already.
  TvxMetadataObject* VirtualObjectToExpand(const TSQLVavezar* vavezar) const;

  TastNodeRef<TSQLWithClauseItem> FCteItem;

  VX_CHILD_PROPERTY(TSQLDatabaseObject, ObjectName);
};

// A derived table: (statement) alias [(columns)].
class TSQLFromDader : public TSQLFromSource {
  VX_AST_CLASS(TSQLFromDader, TSQLFromSource)
public:
  explicit TSQLFromDader(TvxBaseSQLContext* context) : TSQLFromSource(context) {}
  TSQLFromDader(TvxBaseSQLContext* context, std::unique_ptr<TSQLSubSelectStatement> statement);

  TSQLSubSelectStatement* Statement() const;
  void SetStatement(std::unique_ptr<TSQLSubSelectStatement> statement);
  std::unique_ptr<TSQLSubSelectStatement> ExtractStatement();

  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  bool BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void CalcFieldsList(TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                      TCustomConnection* connection) override;

private:
  VX_CHILD(TSQLSubSelectStatement, FStatement);
};

// A table function or stored procedure with its arguments.
class TSQLFromFunction : public TSQLFromSource {
  VX_AST_CLASS(TSQLFromFunction, TSQLFromSource)
public:
  explicit TSQLFromFunction(TvxBaseSQLContext* context) : TSQLFromSource(context) {}
  TSQLFromFunction(TvxBaseSQLContext* context, std::unique_ptr<TSQLDatabaseObject> name);

  TSQLDatabaseObject* SourceName() const override { return FunctionName(); }

  void RestoreColumnPrefixRecursive(bool withSelf) override;
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  bool BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildFunctionNameExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildParamsExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  // BuildFunctionNameExpression alone, in its own build with the main query format.
  QString GetFunctionNameExpression(TSQLVavezar* vavezar);
  void CalcFieldsList(TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                      TCustomConnection* connection) override;

private:
  VX_CHILD_PROPERTY(TSQLDatabaseObject, FunctionName);
  VX_CHILD_PROPERTY(TastNodeWithList, Parameters);
};

// A built-in table function (dialect parsers make these).
class TSQLFromBuiltInFunction : public TSQLFromFunction {
  VX_AST_CLASS(TSQLFromBuiltInFunction, TSQLFromFunction)
public:
  using TSQLFromFunction::TSQLFromFunction;
};

// A table variable or host variable.
class TSQLFromVariable : public TSQLFromSource {
  VX_AST_CLASS(TSQLFromVariable, TSQLFromSource)
public:
  explicit TSQLFromVariable(TvxBaseSQLContext* context) : TSQLFromSource(context) {}
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TastNode, Variable);
};

// A dialect-specific source written as parsed.
class TSQLFromNodesList : public TSQLFromSource {
  VX_AST_CLASS(TSQLFromNodesList, TSQLFromSource)
public:
  explicit TSQLFromNodesList(TvxBaseSQLContext* context) : TSQLFromSource(context) {}
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TastNode, Nodes);
};

// A join list: items with their join kinds and conditions; bracketed when nested.
class TSQLFromGroup : public TSQLFromSource {
  VX_AST_CLASS(TSQLFromGroup, TSQLFromSource)
public:
  explicit TSQLFromGroup(TvxBaseSQLContext* context) : TSQLFromSource(context) {}
  ~TSQLFromGroup() override;

  int Add(std::unique_ptr<TSQLFromSource> source);
  void Insert(int index, std::unique_ptr<TSQLFromSource> source);
  void Clear() { FItems.Clear(); }
  void Delete(int index) { FItems.Delete(index); }
  std::unique_ptr<TSQLFromSource> Extract(TSQLFromSource* source);
  std::unique_ptr<TSQLFromSource> Extract(int index);
  int GetCount() const { return FItems.Count(); }
  TSQLFromSource* GetItems(int index) const { return static_cast<TSQLFromSource*>(FItems.At(index)); }
  int IndexOf(const TSQLFromSource* source) const { return FItems.IndexOf(source); }

  void Assign(const TPersistent* source) override;
  void GetMyChildren(TastNodeList& list) const override;
  // A group is written in brackets, so that it reads back as a group, except where it
  // is a clause's list of sources (BuildAsList) or a FROM clause node.
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // Writes the group as the list of sources of a FROM clause: without brackets.
  void BuildAsList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void CalcFieldsList(TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                      TCustomConnection* connection) override;

private:
  void BuildSources(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  TastOwnedNodes FItems;
};

// The FROM clause of a SELECT: its top join list.
class TSQLFromClause : public TSQLFromGroup {
  VX_AST_CLASS(TSQLFromClause, TSQLFromGroup)
public:
  explicit TSQLFromClause(TvxBaseSQLContext* context) : TSQLFromGroup(context) {}
};

} // namespace vx
