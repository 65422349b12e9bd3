#pragma once

#include "core/ast/TSQLSelectStatement.h"
#include "model/TVorlexControlOwner.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TvxMenuItem;
class TvxSubDader;
class TvxUnionGroup;
class TvxUnionSubDader;

// A member of a query's union tree: a single SELECT (TvxUnionSubDader) or a
// bracketed group of members (TvxUnionGroup). Every member is created with its root
// query as owner object, so the root owns all of them; groups only list them. The
// member's union operator and ALL flag live in its node.
class TvxDaderBase : public TVorlexControlOwner {
public:
  TvxDaderBase(TVorlexControlOwner* owner, DaderEngine* component);
  ~TvxDaderBase() override;

  TvxUnionGroup* ParentDader() const { return FParentDader; }
  // Moves the member into group (appended); null takes it out of every group.
  void SetParentDader(TvxUnionGroup* group);
  TvxSubDader* GetRootDader() const { return FRootDader; }
  // The member's index in its group, or -1.
  int IndexInParent() const;

  TSQLSubDaderExpression* AST() const { return FAST.get(); }
  // Takes ownership of the member's node.
  virtual void LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast);
  // Whether the member (or one inside it) is a SELECT the text wrote as * from nothing:
  // unlike a member just added or emptied, it says something (SELECT * EXCEPT SELECT ...).
  virtual bool KeepsWrittenEmpty() const { return false; }

  // ---- Union operator ----
  QString GetUnionOperator() const;
  bool GetUnionAllFlag() const;
  // The operator as the expression builder writes it, with ALL.
  QString GetUnionOperatorFull() const;
  void SetUnionOperator(const QString& text);
  void SetUnionAllFlag(bool value);
  void SetUnionOperatorFull(const QString& text);
  void SetUnionOperatorEvent(TvxMenuItem& sender);
  // The operator sign (control kind 2), or null; a query has none.
  virtual IvxDesignerControl* GetUnionOperatorControl() const { return nullptr; }
  IvxUnionOperatorControl* GetIUnionOperatorControl() const;
  void UpdateUnionOperator();
  // The controls, then the operator sign shown or hidden by the member's place.
  void CreateControl() override;

  // ---- Moving between and within groups ----
  // Puts member where this one stands; returns that index.
  int InsertBefore(TvxDaderBase* member);
  // Puts member right after this one (see the navigation bar); returns its index.
  int InsertAfter(TvxDaderBase* member);

protected:
  void DoDestroying() override;
  // Called when the group that holds the member is freed.
  void ParentDaderDestroying(TObject* sender);

  std::unique_ptr<TSQLSubDaderExpression> FAST;
  TvxUnionGroup* FParentDader = nullptr;
  TvxSubDader* FRootDader = nullptr;
};

// A bracketed group of union members; the root query is one too. The members are
// listed here, owned by the root query; a group frees its members when it goes.
class TvxUnionGroup : public TvxDaderBase {
public:
  TvxUnionGroup(TVorlexControlOwner* owner, DaderEngine* component);
  ~TvxUnionGroup() override;

  int GetCount() const { return int(FItems.size()); }
  TvxDaderBase* GetItems(int index) const { return FItems.at(size_t(index)); }
  int IndexOf(const TvxDaderBase* member) const;
  // Take a member out of the list without a change report.
  void Remove(TvxDaderBase* member);
  void Delete(int index);
  // Moves a member within the list and reports a change.
  void Move(int curIndex, int newIndex);

  // New members; the dialect checks raise and leave the tree as it was.
  TvxUnionSubDader* Add();
  TvxUnionGroup* AddGroup();
  TvxUnionSubDader* Insert(int index);
  TvxUnionGroup* InsertGroup(int index);
  TvxUnionSubDader* AddAST(std::unique_ptr<TSQLSubDaderSelectExpression> select);
  TvxUnionGroup* AddGroupAST(std::unique_ptr<TSQLSubDaderExpressions> expressions);
  // The chain's terms become members; the group's node keeps operator and ALL only.
  void LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast) override;
  TSQLSubDaderExpressions* GetUnionGroupAst() const
  {
    return static_cast<TSQLSubDaderExpressions*>(FAST.get());
  }

  // The union sub-queries below the group, depth first, in member order.
  void GatherUnionSubQueries(std::vector<TvxUnionSubDader*>& list) const;
  std::vector<TvxUnionSubDader*> GetUnionSubQueriesList() const;

  // Bracket edges: members of the parent group come in, or members go out.
  void AddToBegin(TvxDaderBase* member);
  void AddToEnd(TvxDaderBase* member);
  void RemoveFromBegin(TvxDaderBase* member);
  void RemoveFromEnd(TvxDaderBase* member);

  virtual void Clear();
  // Frees the group when a move left it without members (never the root); true when it did.
  bool FreeIfEmpty();
  bool KeepsWrittenEmpty() const override;

  int GetControlsCount() const override { return 3; }
  IvxDesignerControl* GetLeftBracket() const { return GetControls(0); }
  IvxDesignerControl* GetRightBracket() const { return GetControls(1); }
  IvxControl* GetILeftBracket() const { return dynamic_cast<IvxControl*>(GetLeftBracket()); }
  IvxControl* GetIRightBracket() const { return dynamic_cast<IvxControl*>(GetRightBracket()); }
  IvxDesignerControl* GetUnionOperatorControl() const override { return GetControls(2); }

  // ---- Menus of the bracket labels ----
  TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl) override;
  TvxPopupMenu* LeftBracketPopupMenu(IvxDesignerControl* forControl);
  TvxPopupMenu* RightBracketPopupMenu(IvxDesignerControl* forControl);
  void RemoveBracketsEvent();
  void MoveLeftForwardEvent();
  void MoveLeftBackwardEvent();
  void MoveRightForwardEvent();
  void MoveRightBackwardEvent();

  friend class TvxDaderBase;

protected:
  std::unique_ptr<TastNode> CreateResultAST() override;
  void DoDestroying() override;
  bool GetIsRoot() const;
  // The terms of the held chain become members.
  void LoadMembersFromAST();
  void CheckBracketsAllowed() const;
  void CheckUnionAllowed() const;

  std::vector<TvxDaderBase*> FItems; // not owned
};

// A SELECT with an empty select list and an empty FROM clause, as new members start.
std::unique_ptr<TSQLSubDaderSelectExpression> NewEmptySelect(TvxBaseSQLContext* context);
// A SELECT of the all-columns item, with an empty FROM clause when the dialect needs one.
std::unique_ptr<TSQLSubDaderSelectExpression> NewAllColumnsSelect(TvxBaseSQLContext* context);

} // namespace vx
