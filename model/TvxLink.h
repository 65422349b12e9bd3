#pragma once

#include "model/TVorlexControlOwner.h"

#include <memory>
#include <vector>

namespace vx {

class IvxLinkControl;
class TSQLExpressionItem;
class TSQLQualifiedName;
class TvxDatasource;
class TvxDatasourceBase;
class TvxDatasourceGroup;
class TvxMetadataRelation;

// One join condition of a FROM group, drawn as a line between two datasource windows.
// It stands in an ON condition (lpFrom) or in the WHERE clause (lpWhere, where the
// outer sides are marked in the dialect's old notation). A simple link compares a
// column of a datasource before its owning item with a column inside it.
class TvxLink : public TVorlexControlOwner {
public:
  TvxLink(TvxDatasourceGroup* group, DaderEngine* component);
  ~TvxLink() override;

  TvxDatasourceGroup* Group() const { return FGroup; }
  void SetDatasourceGroup(TvxDatasourceGroup* group);
  TvxDatasourceBase* OwnerDatasource() const { return FOwnerDatasource; }

  TSQLExpressionItem* GetLinkExpression() const { return FLinkExpression.get(); }
  QString GetLinkExpressionString() const;
  void SetLinkExpression(std::unique_ptr<TSQLExpressionItem> expression);
  // Parsed as a logical expression and bound to the visible datasources.
  void SetLinkExpressionString(const QString& text);
  TvxLink* SetLinkParamsInternal(TvxDatasourceBase* owner, std::unique_ptr<TSQLExpressionItem> expression,
                                 bool isNew, TVorlexLinkPlace place);

  // ---- Classification of conditions ----
  // The columns of expression, repeats of one text dropped.
  static void GetReferencedColumns(TSQLExpressionItem* expression, TastNodeList& list);
  // Writes every comparison of the condition marked as an outer join of the old notation
  // ("*=", "=*") as a plain "=", sub-queries left as they are: in an ON condition the
  // join's kind says which rows are kept, and the servers refuse the marks there.
  static void RemoveOuterJoinComparisonMarks(TastNodeBase* condition);
  static bool CanLoadExpressionAsSimpleLink(const TvxDatasourceBase* item, TSQLExpressionItem* expression);
  static bool CanLoadExpressionAsSimpleWhereLink(const TvxDatasourceGroup* group,
                                                 TSQLExpressionItem* expression);

  // ---- Ends ----
  bool IsSimple() const { return FSimple; }
  bool IsNew() const { return FNew; }
  void ClearNew() { FNew = false; }
  TVorlexLinkPlace Place() const { return FPlace; }
  TvxDatasource* LeftDatasource() const { return FLeftDatasource; }
  TvxDatasource* RightDatasource() const { return FRightDatasource; }
  const TSQLQualifiedName* LeftField() const { return FLeftField.get(); }
  const TSQLQualifiedName* RightField() const { return FRightField.get(); }
  TVorlexLinkSideType LeftType() const { return FLeftType; }
  TVorlexLinkSideType RightType() const { return FRightType; }
  void SetLeftType(TVorlexLinkSideType type);
  void SetRightType(TVorlexLinkSideType type);
  void SetJoinKindClass(const struct TastNodeClass* nodeClass);
  // Side types stored by the owning datasource's join kind; the expression is untouched.
  void SetSideTypesInternal(TVorlexLinkSideType left, TVorlexLinkSideType right)
  {
    FLeftType = left;
    FRightType = right;
  }
  bool IsSupportOuterJoins() const;
  bool LeftTypeSupportOuter() const { return IsSupportOuterJoins(); }
  bool RightTypeSupportOuter() const { return IsSupportOuterJoins(); }
  void FlipLink();
  // Hands the condition to another item of the group, as when the join order changes.
  void SetOwnerDatasourceInternal(TvxDatasourceBase* owner);
  // The item now stands inside group, one level down.
  void MoveDatasourceIntoGroup(TvxDatasourceBase* item, TvxDatasourceGroup* group);

  // ---- Cardinality ----
  TVorlexLinkCardinality LeftCardinality() const { return FLeftCardinality; }
  TVorlexLinkCardinality RightCardinality() const { return FRightCardinality; }
  // leftHoldsKey, when given, tells whether the left end's field is the relation's key
  // field (else it is the child field).
  TvxMetadataRelation* GetRelation(bool* leftHoldsKey = nullptr) const;
  void CalcCardinality();
  void ResetCardinality();

  // ---- Datasource lists ----
  const std::vector<TvxDatasource*>& ReferencedDatasources() const { return FReferencedDatasources; }
  // A copy the caller may keep while the link changes.
  std::vector<TvxDatasource*> CalcDatasourcesReferencedByLink() const { return FReferencedDatasources; }
  const std::vector<TvxDatasourceBase*>& SameLevelDatasources() const { return FSameLevelDatasources; }
  void RecalcSideDatasources();
  void RecalcSameLevelDatasources(TvxDatasourceBase* owner);

  int GetControlsCount() const override { return 1; }
  // The link line (null before it exists), and its link interface.
  IvxDesignerControl* GetLinkControl() const { return GetControls(0); }
  IvxLinkControl* GetILinkControl() const;

  // ---- The line's menu ----
  // None when the link options deny changes to links.
  TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl) override;
  // Toggles whether all rows of that end are kept; where the other end cannot be outer
  // as well, it becomes inner.
  void SelectAllRowsFromLeft();
  void SelectAllRowsFromRight();

protected:
  bool NotifyDatasourceDestroyingInternal(TvxDatasource* datasource) override;
  // The condition, both datasource lists, the ends and the owner move to the new datasource.
  void NotifyDatasourceReplacedInternal(TvxDatasource* oldDatasource, TvxDatasource* newDatasource) override;
  void DoDestroying() override;

private:
  void LoadDatasourcesList(TvxDatasourceBase* owner);
  void CalcLeftTypeInternal();
  void CalcRightTypeInternal();
  void SetOraclePlusForDatasource(const TvxDatasource* datasource, bool flag);
  void SetWhereLinkTypeTransactSQL(TVorlexLinkSideType type, const TvxDatasource* datasource);
  void SetLeftDatasource(TvxDatasource* datasource);
  void SetRightDatasource(TvxDatasource* datasource);
  void Realign();
  void SelectAllRowsFrom(bool left);

  TvxDatasourceGroup* FGroup = nullptr;
  TvxDatasourceBase* FOwnerDatasource = nullptr;
  std::unique_ptr<TSQLExpressionItem> FLinkExpression;
  std::vector<TvxDatasource*> FReferencedDatasources;
  std::vector<TvxDatasourceBase*> FSameLevelDatasources;
  TvxDatasource* FLeftDatasource = nullptr;
  TVorlexLinkSideType FLeftType = ltInner;
  std::unique_ptr<TSQLQualifiedName> FLeftField;
  TVorlexLinkCardinality FLeftCardinality = vrlcUnknown;
  TvxDatasource* FRightDatasource = nullptr;
  TVorlexLinkSideType FRightType = ltInner;
  std::unique_ptr<TSQLQualifiedName> FRightField;
  TVorlexLinkCardinality FRightCardinality = vrlcUnknown;
  TVorlexLinkPlace FPlace = lpFrom;
  bool FSimple = false;
  bool FNew = false;
};

} // namespace vx
