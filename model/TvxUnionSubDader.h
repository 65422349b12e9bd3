#pragma once

#include "model/TvxDaderBase.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TastTokenIdentifier;
class TSQLFromObject;
class TSQLFromSource;
class TSQLWithClauseItem;
class TSQLOrderByClause;
class TSQLExpressionItem;
class TSQLQualifiedName;
class TvxDatasource;
class TvxDatasourceDader;
class TvxDatasourceGroup;
class TvxLink;
class TvxMetadataObject;
class TvxMetadataRelation;
class TvxDataSourceObject;
class TvxSelectList;

// One SELECT of a union tree. Its page shows the design pane over the columns grid;
// its button and operator sign stand on the union navigation bar.
//
// The FROM clause lives in the tree of datasources and groups under the top group,
// with the joins of ON and (when the option says so) of WHERE as links. The select
// list keeps the rows of the columns grid: the SELECT list, the other criteria of
// WHERE, GROUP BY, HAVING and the ORDER BY that the query hands to its first SELECT.
// The SELECT node keeps the rest (DISTINCT, limits, windows).
class TvxUnionSubDader : public TvxDaderBase {
public:
  TvxUnionSubDader(TvxSubDader* owner, DaderEngine* component);
  ~TvxUnionSubDader() override;

  TSQLSubDaderSelectExpression* GetUnionSubDaderAST() const
  {
    return static_cast<TSQLSubDaderSelectExpression*>(FAST.get());
  }
  // Takes the SELECT node; its sub-queries become queries of the model.
  void LoadFromAST(std::unique_ptr<TSQLSubDaderSelectExpression> select);
  void LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast) override;
  // The result SELECT without ORDER BY; the caller owns it.
  std::unique_ptr<TSQLSubDaderSelectExpression> GetResultDaderAST();
  // The text wrote the SELECT as * from nothing beside other members.
  bool KeepsWrittenEmpty() const override { return FWrittenEmpty; }
  // The member is blank when empty, whatever its text wrote (a query's only member).
  void ForgetWrittenEmpty() { FWrittenEmpty = false; }

  // A single SELECT in; the union operator of the member is kept.
  void SetSql(const QString& text);
  // The SELECT with its ORDER BY.
  QString GetSql();
  // Each clause of the result SELECT as the expression builder writes it, without its
  // keyword; empty when the SELECT has no such clause.
  QString GetSelectListString();
  QString GetFromClauseString();
  QString GetWhereClauseString();
  QString GetGroupByClauseString();
  QString GetHavingClauseString();
  QString GetOrderByClauseString();
  void Clear();

  TvxSelectList* SelectList() const { return FSelectList; }

  // ---- ORDER BY, kept by the select list ----
  // The clause (null for none) becomes the template; the flag has no effect.
  void LoadOrderByListFromAST(std::unique_ptr<TSQLOrderByClause> clause, bool flag);
  // A copy of the ORDER BY; null when it has no items.
  std::unique_ptr<TSQLOrderByClause> GetOrderByClause() const;

  // ---- Aliases of the SELECT's FROM sources ----
  bool IsUniqueAlias(const TastTokenIdentifier* name) const;
  std::unique_ptr<TastTokenIdentifier> CreateUniqueAlias(const QString& baseText) const;
  std::unique_ptr<TastTokenIdentifier> GetFromSourceBaseName(const TSQLFromSource* source) const;
  // The FROM objects of the SELECT that name the common table expression item.
  std::vector<TSQLFromObject*> FromObjectsOfCte(const TSQLWithClauseItem* item) const;
  // Adds an empty derived table with a unique query name; returns its node.
  TSQLFromSource* AddSubDaderEvent();
  // The common table expressions a datasource of this SELECT may name: those of the main
  // query's WITH clause before the one this SELECT belongs to, that one too when the
  // dialect has recursive ones and this is not its first SELECT; all when not in one.
  std::vector<TSQLWithClauseItem*> GetUsableCTEs() const;
  // A new common table expression "Dader<n>" (before the one this SELECT belongs to),
  // and a datasource naming it; null when refused.
  TvxDatasource* AddNewCTEEvent();
  // A datasource naming item, aliased when its name is taken.
  TvxDatasource* AddExistingCTEEvent(const TSQLWithClauseItem* item);
  // Shows the add-object dialog.
  void AddObjectEvent();

  // ---- Datasources ----
  TvxDatasourceGroup* FromGroup() const { return FTopGroup; }
  // Every datasource of the FROM tree, in FROM order.
  std::vector<TvxDatasource*> GetDatasources() const;
  // Adds source as a datasource of class kind (null: chosen by the source) at pos, (0, 0)
  // for none; null when OnBeforeAddDatasource refused, the source freed then.
  TvxDatasource* AddDatasourceHelper(std::unique_ptr<TSQLFromSource> source, QPoint pos = {});
  TvxDatasource* AddObject(const QString& nameText, const QString& aliasText = {});
  TvxDatasource* AddObjectAt(const QString& nameText, QPoint pos, const QString& aliasText = {});
  TvxDatasource* AddObject(const TSQLQualifiedName* name, const TastTokenIdentifier* alias = nullptr);
  TvxDatasource* AddObjectAt(const TSQLQualifiedName* name, QPoint pos,
                             const TastTokenIdentifier* alias = nullptr);
  // Bound to object and named by its full name.
  TvxDatasource* AddObject(TvxMetadataObject* object, const QString& aliasText = {});
  TvxDatasource* AddObjectAt(TvxMetadataObject* object, QPoint pos, const QString& aliasText = {});
  // AddObject, then the links from the foreign keys to the other objects of the SELECT
  // and, when the link options ask for them, the links by identical field names.
  TvxDatasource* AddObjectWithFK(const QString& nameText, const QString& aliasText = {});
  TvxDatasource* AddObjectWithFKAt(const QString& nameText, QPoint pos, const QString& aliasText = {});
  TvxDatasource* AddObjectWithFK(const TSQLQualifiedName* name, const TastTokenIdentifier* alias = nullptr);
  TvxDatasource* AddObjectWithFKAt(const TSQLQualifiedName* name, QPoint pos,
                                   const TastTokenIdentifier* alias = nullptr);
  TvxDatasource* AddFromExpression(const QString& text, const QString& aliasText = {});
  TvxDatasource* AddFromExpressionAt(const QString& text, QPoint pos, const QString& aliasText = {});
  // Takes the source; a given alias replaces its own. Null without a syntax provider.
  TvxDatasource* AddFromExpression(std::unique_ptr<TSQLFromSource> source,
                                   const TastTokenIdentifier* alias = nullptr);
  TvxDatasource* AddFromExpressionAt(std::unique_ptr<TSQLFromSource> source, QPoint pos,
                                     const TastTokenIdentifier* alias = nullptr);
  // A stored procedure called with the arguments that the application
  // (OnDaderProcedureParameters) or the user gives, wrapped as the dialect wants it.
  // Null when either declines or the addition is refused; a name that does not read
  // raises "Invalid object name".
  TvxDatasource* AddStoredProc(const QString& nameText, const QString& aliasText);
  TvxDatasource* AddStoredProcAt(const QString& nameText, QPoint pos, const QString& aliasText);
  TvxDatasource* AddStoredProc(const TSQLQualifiedName* name, const TastTokenIdentifier* alias);
  TvxDatasource* AddStoredProcAt(const TSQLQualifiedName* name, QPoint pos, const TastTokenIdentifier* alias);
  // Puts datasource, with its name and alias, into a new derived table standing in its
  // place (same join, same window position); links and columns follow, the old
  // datasource is freed. Null when datasource is not of this SELECT or the addition
  // was refused (the old one then stays).
  TvxDatasourceDader* ConvertDatasourceToDerivedTable(TvxDatasource* datasource);
  // The object datasources of the SELECT that stand for that database object name.
  std::vector<TvxDataSourceObject*> FindTablesByDBName(const TSQLQualifiedName* name) const;

  // ---- Links ----
  // Where a new link goes: true for the FROM clause, false for WHERE.
  bool UseANSIJoins() const;
  bool HaveAnsiJoins() const;
  bool HaveWhereJoins() const;
  TvxLink* AddLink(TvxDatasource* datasource1, const TSQLQualifiedName* field1, TvxDatasource* datasource2,
                   const TSQLQualifiedName* field2);
  TvxLink* AddLink(TvxDatasource* datasource1, const TSQLQualifiedName* field1, TvxDatasource* datasource2,
                   const TSQLQualifiedName* field2, TVorlexLinkPlace place);
  TvxLink* AddLink(TvxDatasource* datasource1, const QString& field1Text, TvxDatasource* datasource2,
                   const QString& field2Text);
  TvxLink* AddLink(TvxDatasource* datasource1, const QString& field1Text, TvxDatasource* datasource2,
                   const QString& field2Text, TVorlexLinkPlace place);
  // A link from a condition text, bound with this SELECT's FROM sources.
  TvxLink* AddLink(TvxDatasource* datasource1, TvxDatasource* datasource2, const QString& conditionText);
  TvxLink* AddLink(TvxDatasource* datasource1, TvxDatasource* datasource2, const QString& conditionText,
                   TVorlexLinkPlace place);
  TvxLink* AddLink(TvxDatasource* datasource1, TvxDatasource* datasource2, TVorlexLinkPlace place,
                   std::unique_ptr<TSQLExpressionItem> condition);
  TvxLink* FindLink(const TvxDatasource* left, const TSQLQualifiedName* leftField, const TvxDatasource* right,
                    const TSQLQualifiedName* rightField) const;
  // The links of a condition, added at the level of the deepest group holding both
  // datasources, by the member of it that stands later. The caller gets the list only.
  std::vector<TvxLink*> AddLinksFromExpression(TvxDatasource* datasource1, TvxDatasource* datasource2,
                                               std::unique_ptr<TSQLExpressionItem> condition);
  std::vector<TvxLink*> AddLinksFromExpression(TvxDatasource* datasource1, TvxDatasource* datasource2,
                                               const QString& conditionText);

  // ---- Automatic links of a newly added object ----
  // Links from the foreign keys between datasource's object and the other objects of
  // the SELECT; returns the matching relations plus the links made.
  int AddFKLinksForObject(TvxDataSourceObject* datasource);
  // Links between fields of equal names; returns the links made.
  int AddIdenticalFieldsLinksForObject(TvxDataSourceObject* datasource);

  // Where a new datasource window without a stored place goes, in design-pane content
  // coordinates: the first free place, row by row, on a grid of the other windows' edges.
  QPoint FindPos(const TvxDatasource* datasource) const;

  // ---- Union gestures (the union button's menu) ----
  TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl) override;
  // The design pane's menu: add an object, a derived table or a common table
  // expression, the union commands and the SELECT's properties.
  TvxPopupMenu* GetPopupMenuWA(IvxDesignerControl* forControl);
  // The union entries, under parent or at the top level of the shared menu.
  void CreateUnionPopupMenu(TvxMenuItem* parent);
  void MoveLeftEvent();
  void MoveRightEvent();
  void BracketsEvent();
  void NewEvent();
  void CopyToNewEvent();
  void RemoveEvent();

  void GatherContextUpward(TastNodeList& cteItems, TastNodeList* reversedSources, bool includeOwn) override;
  // Every datasource of the FROM clause at any depth, the last first, then the owner's.
  void CollectVisibleDatasources(std::vector<TvxDatasource*>& list) override;

  int GetControlsCount() const override { return 3; }
  IvxDesignerControl* GetUnionPage() const { return GetControls(0); }
  IvxUnionSubDaderControl* GetIUnionPage() const;
  IvxDesignerControl* GetUnionButton() const { return GetControls(1); }
  IvxUnionSubDaderNavButtonControl* GetIUnionButton() const;
  IvxDesignerControl* GetUnionOperatorControl() const override { return GetControls(2); }

protected:
  std::unique_ptr<TastNode> CreateResultAST() override;
  void DoDestroying() override;
  bool MakeVisible(int index) override { return index != 0; }
  void NotifyDatasourceReplacedInternal(TvxDatasource* oldDatasource, TvxDatasource* newDatasource) override;

private:
  // Moves the FROM clause of the SELECT node into a new FROM tree, then its joins into links.
  void LoadDatasources();
  TvxLink* FinishLink(TvxLink* link);
  // Scrolls the new window into view when the page and the window exist.
  TvxDatasource* EnsureVisible(TvxDatasource* datasource);
  TvxDatasource* AddFKLinks(TvxDatasource* datasource);
  // The part of the cached result SELECT that part picks, rendered; empty when missing.
  QString ClauseString(TastNode* (*part)(TSQLSubDaderSelectExpression*));
  // Links from the relations in which from's object is the key side and to's the child.
  int AddRelationLinks(TvxDataSourceObject* from, TvxDataSourceObject* to);
  // Asks OnLinkCreating, makes the link and announces it; false when refused.
  bool ProposeLink(TvxDatasource* from, const TSQLQualifiedName* fromField, TvxDatasource* to,
                   const TSQLQualifiedName* toField, TvxMetadataRelation* relation);
  // The object datasources of the SELECT at any depth, in FROM order, but one.
  std::vector<TvxDataSourceObject*> OtherObjectDatasources(const TvxDatasource* except) const;
  // The FROM sources of the SELECT at any depth, in FROM order.
  void CollectFromSources(TastNodeList& list) const;
  bool UnionsAllowed() const;
  bool BracketsAllowed() const;

  TvxDatasourceGroup* FTopGroup = nullptr; // a child of this object
  TvxSelectList* FSelectList = nullptr;    // a child of this object
  // The SELECT loaded is * (or nothing) from nothing, as the text wrote it.
  bool FWrittenEmpty = false;
};

} // namespace vx
