#pragma once

#include "model/TvxDaderBase.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TastTokenIdentifier;
class TSQLFromDader;
class TSQLSelectStatement;
class TSQLWithClause;
class TSQLWithClauseItem;
class TvxMetadataFieldsList;
class TSQLSubSelectStatement;
class TvxSubDader;
class TvxUnionSubDader;

// A statement whose only term is a SELECT without ORDER BY of its own gives its ORDER BY
// to that SELECT, so that the names bind in the SELECT's scope; done for the statement
// and every sub-query in it before names are bound.
void MoveOrderByIntoSingleSelects(TSQLSubSelectStatement& statement);

// A non-owning registry of queries, in registration order.
class TvxSubQueriesList : public TObject {
public:
  int GetCount() const { return int(FItems.size()); }
  TvxSubDader* GetItem(int index) const { return FItems.at(size_t(index)); }
  int IndexOf(const TvxSubDader* subDader) const;
  void RegisterSubDader(TvxSubDader* subDader);
  void UnregisterSubDader(TvxSubDader* subDader);
  void Collect(std::vector<TvxSubDader*>& list) const;
  std::vector<TvxSubDader*> GetList() const { return FItems; }

private:
  std::vector<TvxSubDader*> FItems;
};

// One query of the model: the main query, a derived table, an expression sub-query
// or a common table expression. It is the root of its union tree and holds the
// statement's node with its WITH clause; the statement-level ORDER BY lives in the
// first SELECT while the query is loaded.
class TvxSubDader : public TvxUnionGroup {
public:
  TvxSubDader(TVorlexControlOwner* owner, DaderEngine* component);
  ~TvxSubDader() override;

  virtual bool GetIsSubDader() const { return true; }
  bool GetIsMainDader() const { return !GetIsSubDader(); }
  TvxSubDader* ParentSubDader() const { return FParentSubDader; }
  TvxSubQueriesList& SubQueries() { return FSubQueries; }
  void RegisterSubDader(TvxSubDader* subDader) { FSubQueries.RegisterSubDader(subDader); }
  void UnregisterSubDader(TvxSubDader* subDader) { FSubQueries.UnregisterSubDader(subDader); }
  // The result columns of the query's first SELECT, kept by its proxy.
  TvxMetadataFieldsList* Fields() const { return FFields.get(); }

  TSQLSubSelectStatement* GetSubDaderAST() const { return static_cast<TSQLSubSelectStatement*>(FAST.get()); }
  // Takes the statement (a TSQLSubSelectStatement) and builds the query from it.
  void LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast) override;
  // Parses, binds and loads; a parse error leaves the query as it was.
  void SetSql(const QString& text);
  QString GetSql();
  void Clear() override;
  void ClearInternal();

  // ---- The union tree as a whole ----
  // The leftmost union sub-query, or null.
  TvxUnionSubDader* FirstSelect() const;
  bool IsDaderWithUnions() const;
  const std::vector<TvxUnionSubDader*>& UnionSubQueries() const { return FUnionSubQueries; }
  void RegisterUnionSubDader(TvxUnionSubDader* unionSubDader);
  void UnregisterUnionSubDader(TvxUnionSubDader* unionSubDader);
  void UpdateUnionSubQueriesOrder();
  TvxUnionSubDader* ActiveUnionSubDader() const { return FActiveUnionSubDader; }
  void SetActiveUnionSubquery(TvxUnionSubDader* unionSubDader);
  void UpdateActiveUnionSubDaderControls();
  void RequestAlignUnionNavbar();
  // A union sub-query of this tree is being freed: the active state moves on.
  void UnionSubDaderDestroying(TvxUnionSubDader* unionSubDader);

  // ---- Caption ----
  QString GetCaption();
  void UpdateCaption();

  // ---- What kind of sub-query ----
  bool IsSubDaderCTE() const { return FCTEItemAST != nullptr; }
  bool IsSubDaderDerivedTable() const { return FDerivedTableAST != nullptr; }
  TSQLWithClauseItem* SubDaderCTEItemAST() const { return FCTEItemAST; }
  // The derived-table node that holds the query; stands for its datasource until
  // datasources exist.
  TSQLFromDader* SubDaderDerivedTableAST() const { return FDerivedTableAST; }
  TSQLFromDader* SubDaderDerivedTable() const { return FDerivedTableAST; }
  TSQLWithClause* SubDaderCTEClauseAST() const;
  int SubDaderCTEIndex() const;
  void SetCTEItemAST(TSQLWithClauseItem* item) { FCTEItemAST = item; }
  void SetDerivedTableAST(TSQLFromDader* node) { FDerivedTableAST = node; }

  // ---- Common table expressions of this query's WITH clause ----
  TSQLWithClauseItem* AddNewCTE(const QString& sqlText, const QString& nameText);
  TSQLWithClauseItem* AddNewCTE(const TSQLSubSelectStatement* statement, const TastTokenIdentifier* name);
  TSQLWithClauseItem* InsertNewCTE(int index, const QString& sqlText, const QString& nameText);
  TSQLWithClauseItem* InsertNewCTE(int index, const TSQLSubSelectStatement* statement,
                                   const TastTokenIdentifier* name);
  bool IsUniqueCTEName(const TastTokenIdentifier* name) const;
  std::unique_ptr<TastTokenIdentifier> CreateUniqueCTEName(const QString& baseText) const;
  bool CanRenameCTETo(const TastTokenIdentifier* name);
  bool CanRenameCTEFromUnionGroup(TvxUnionGroup* group, const TastTokenIdentifier* name);
  bool CanRenameCTEFromUnionSubDader(TvxUnionSubDader* unionSubDader, const TastTokenIdentifier* name);
  void RenameCTE(const TastTokenIdentifier* name);
  // The references to this CTE inside a union group or one member take the new name.
  void RenameCTEInUnionGroup(TvxUnionGroup* group, const TastTokenIdentifier* name);
  void RenameCTEInUnionSubDader(TvxUnionSubDader* unionSubDader, const TastTokenIdentifier* name);
  void RenameCTEEvent();
  void RemoveCTEEvent();
  TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl) override;

  // ---- Result columns ----
  // A copy of the cached result tree, its references to the queries below kept, bound
  // where the query stands; kept until a change of the query or below it is reported.
  // Null without a tree.
  TSQLSubSelectStatement* BoundResultAST();
  // Its first SELECT, whose result fields are the query's; null without one.
  TSQLSubDaderSelectExpression* BoundFirstSelect();
  // What the result trees that refer to this query hold: this query, null once it is gone.
  std::shared_ptr<TvxSubDader* const> SelfReference() const { return FSelf; }
  // Replaces the fields when names or types differ; true when they did.
  bool UpdateFields(const TvxMetadataFieldsList& fields);
  void FieldsUpdated(TObject* sender);

  // A derived table's query sees what the datasource standing for it sees, without that
  // datasource; any other query asks its owner.
  void CollectVisibleDatasources(std::vector<TvxDatasource*>& list) override;
  void CollectVisibleCte(TastNodeList& list) const override;
  void GatherContextUpward(TastNodeList& cteItems, TastNodeList* reversedSources, bool includeOwn) override;

  int GetControlsCount() const override { return 1; }
  IvxDesignerControl* GetDaderPage() const { return GetControls(0); }
  IvxSubDaderControl* GetIDaderPage() const;
  IvxDesignerControl* GetUnionOperatorControl() const override { return nullptr; }
  bool CanCreateControls() const override;

protected:
  std::unique_ptr<TastNode> CreateResultAST() override;
  void DoAfterUpdated() override;
  void DoDestroying() override;
  void DoSQLChanged() override;
  bool MakeVisible(int) override { return false; }
  // A new empty statement of the query's kind.
  virtual std::unique_ptr<TSQLSubSelectStatement> NewStatement() const;
  virtual std::unique_ptr<TSQLSubSelectStatement> ParseStatement(const QString& text) const;
  TSQLWithClauseItem* NewCTE(int index, const TSQLSubSelectStatement* statement,
                             const TastTokenIdentifier* name, bool bindNames);

private:
  TvxSubDader* FParentSubDader = nullptr;
  TvxSubQueriesList FSubQueries;
  TvxUnionSubDader* FActiveUnionSubDader = nullptr;
  std::vector<TvxUnionSubDader*> FUnionSubQueries;
  std::unique_ptr<TvxMetadataFieldsList> FFields;
  TSQLWithClauseItem* FCTEItemAST = nullptr;
  TSQLFromDader* FDerivedTableAST = nullptr;
  std::shared_ptr<TvxSubDader*> FSelf;
  std::unique_ptr<TSQLSubSelectStatement> FBoundResultAST;
};

// The main query: its changes raise the component's OnSQLUpdated.
class TvxDader : public TvxSubDader {
public:
  explicit TvxDader(DaderEngine* component);
  ~TvxDader() override;

  bool GetIsSubDader() const override { return false; }
  TSQLSelectStatement* GetDaderAST() const;

protected:
  void DoAfterUpdated() override;
  std::unique_ptr<TSQLSubSelectStatement> NewStatement() const override;
  std::unique_ptr<TSQLSubSelectStatement> ParseStatement(const QString& text) const override;
};

// True for no statement, or one SELECT of only "*" (or nothing) without FROM items
// and without WITH items.
bool IsSubDaderEmpty(const TSQLSubSelectStatement* statement);
// True for a SELECT of only "*" (or nothing) without FROM items, and for a bracketed
// group of such SELECTs alone: a union member with nothing in it yet.
bool IsUnionTermEmpty(const TSQLSubDaderExpression* term);
// What an empty sub-query is written as: the dialect's simplest sub-query with an empty
// FROM (GetSimpleEmptyFromSubquery), since "SELECT *" without FROM items is no text a
// server takes. Null when that text does not parse.
std::unique_ptr<TSQLSubSelectStatement> EmptySubDaderAST(TvxBaseSQLContext* context);
// A tab caption from SQL text: "SELECT " and " FROM " shortened, cut after 25
// characters with " ...".
QString ShortenCaption(const QString& sql);

} // namespace vx
