#pragma once

#include "model/TvxDaderBase.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TastTokenIdentifier;
class TSQLFromObject;
class TSQLFromSource;
class TSQLWithClauseItem;
class TSQLOrderByClause;

// One SELECT of a union tree. Its page shows the design pane over the columns grid;
// its button and operator sign stand on the union navigation bar.
//
// Until datasources and the select list take the clauses over, the SELECT node keeps
// its FROM, select list, WHERE, GROUP BY and HAVING, and this object keeps the ORDER
// BY that its query hands to the first SELECT.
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

  // A single SELECT in; the union operator of the member is kept.
  void SetSql(const QString& text);
  // The SELECT with its ORDER BY.
  QString GetSql();
  QString GetOrderByClauseString();
  void Clear();

  // ---- ORDER BY, as the select list will keep it ----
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

  // ---- Union gestures (the union button's menu) ----
  TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl) override;
  // The union entries, under parent or at the top level of the shared menu.
  void CreateUnionPopupMenu(TvxMenuItem* parent);
  void MoveLeftEvent();
  void MoveRightEvent();
  void BracketsEvent();
  void NewEvent();
  void CopyToNewEvent();
  void RemoveEvent();

  void GatherPrepareAndFixupContext(TastNodeList& cteItems, TastNodeList& fromSources,
                                    bool includeOwn) override;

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

private:
  // The FROM sources of the SELECT at any depth, in FROM order.
  void CollectFromSources(TastNodeList& list) const;
  bool UnionsAllowed() const;
  bool BracketsAllowed() const;

  std::unique_ptr<TSQLOrderByClause> FOrderBy;
};

} // namespace vx
