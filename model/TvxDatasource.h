#pragma once

#include "model/TvxDatasourceGroup.h"

#include <QString>

#include <functional>
#include <memory>

namespace vx {

class IvxDatasourceControl;
class TSQLAliasObjectAlias;
class TSQLDatabaseObject;
class TvxMetadataField;
class TvxMetadataFieldsList;
class TvxMenuItem;
class TvxMetadataRelation;
class TvxPopupMenu;
class TvxSubDader;

// One item of a FROM clause as the designer shows it: a window with a caption, a
// list of fields with check marks, a position and a size. This class stands for
// table functions and variables; objects and derived tables have their own.
class TvxDatasource : public TvxDatasourceBase {
public:
  TvxDatasource(TvxDatasourceGroup* topGroup, TvxDatasourceGroup* parent, DaderEngine* component);
  ~TvxDatasource() override;

  // Asks OnBeforeDeleteDatasource once; true when the datasource may go.
  bool DoOnBeforeDelete();
  // Frees the datasource unless the application refuses; the model is untouched then.
  bool TryRemove();

  TvxDatasourceType DatasourceType() const { return FDatasourceType; }
  void UpdateDatasourceType();
  // The picture of the window's caption in the add-object form's small image list, by
  // the datasource's type; -1 for none.
  int GetIconIndex() const;

  // ---- Names ----
  QString GetAlias() const;
  TSQLAliasObjectAlias* GetALiasAST() const;
  // An empty text removes the alias.
  virtual void SetAlias(const QString& text);
  virtual QString GetObjectNameInDader() const;
  QString GetNameInDader() const;
  QString GetDataSourceName() override;
  const QString& Caption() const { return FCaption; }
  void UpdateCaption();
  void SetCaption(const QString& caption);

  // ---- Fields and checks ----
  TvxMetadataObject* GetMetadataObject() const;
  TvxMetadataFieldsList* GetFields() const;
  // The fields shown as checked; a null entry first stands for the all-columns row.
  const std::vector<TvxMetadataField*>& CheckedFields() const { return FCheckedFields; }
  bool IsFieldSelected(const TvxMetadataField* field) const;
  void UpdateChecks() override;
  // Every field becomes an output row; the rows of the fields go again.
  void CheckAllFields();
  void UncheckAllFields();
  // The window menu's commands.
  void CheckAllEvent() { CheckAllFields(); }
  void UncheckAllEvent() { UncheckAllFields(); }
  // The window takes the height that shows every field (nothing without a window).
  void TuneHeightEvent();

  // ---- The fields list ----
  // Orders the fields as the fields list options say, key fields first when asked,
  // then lets the application change the list (OnCustomizeDatasourceFieldsList).
  void DoCustomizeDatasourceFieldsList();
  // Binds the FROM node again and customizes its fields.
  virtual void RefreshMetadata();
  // Whether the fields follow a sub-query, so that fields may vanish under the rows
  // and criteria that use them.
  virtual bool IsCleanDeletedFields() const { return false; }
  // Frees the rows and clears the criteria that use fields gone since the last call.
  void CleanDeletedFields();

  // ---- Menus ----
  TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl) override;
  // The objects related to this one by the metadata's relations, as entries of parent.
  void FillLinkedObjectsPopupMenu(TvxMenuItem* parent);
  // Adds the object of the entry's relation (or takes the datasource already there)
  // and the links of the relation that are missing.
  void AddLinkedObject(TvxMenuItem& item);

  // ---- Layout ----
  void SaveLayout(TvxXmlNode parent, TSQLVavezar* vavezar) override;
  void LoadLayout(TvxXmlNode parent, TSQLVavezar* vavezar) override;

  void GetDatasources(std::vector<TvxDatasource*>& list) const override;
  // Itself, then the datasources joined before it at its level and each level above
  // (nearest first), then what the query it stands in sees from outside.
  void CollectVisibleDatasources(std::vector<TvxDatasource*>& list) override;

  // ---- Geometry in design-pane content coordinates ----
  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  // With a window, the window moves or resizes too.
  void SetLeft(int value) { SetBound(&TvxDatasource::FLeft, value); }
  void SetTop(int value) { SetBound(&TvxDatasource::FTop, value); }
  void SetWidth(int value) { SetBound(&TvxDatasource::FWidth, value); }
  void SetHeight(int value) { SetBound(&TvxDatasource::FHeight, value); }
  // The window (null before it exists), and its datasource interface.
  IvxDesignerControl* GetDSControl() const { return GetControls(0); }
  IvxDatasourceControl* GetIDSControl() const;
  int GetControlsCount() const override { return 1; }

  bool LoadFromAST(std::unique_ptr<TSQLFromSource> source) override;

protected:
  // The window's entries that differ by class, in menu order.
  virtual void AddPopupMenuEntries();
  void AddPopupMenuEntry(const struct TvxMessageKey& key, std::function<void()> action,
                         bool isDefault = false);
  TvxMenuItem* AddLinkedObjectsEntry();
  void AddAutofitHeightEntry();
  void FieldsListChanged(TObject* sender);
  void SetFieldsListSubscribed(bool subscribed);

  void DoDestroying() override;
  void DoAfterUpdated() override;
  void SyntaxProviderChanged(TObject* sender) override;
  // The name that the caption shows, before the checked-fields prefix.
  QString PlainDataSourceName();
  // Frees the datasource without asking the application (its WITH item is gone).
  void RemoveNow();
  // The fields as they stand now become the ones CleanDeletedFields compares with.
  void TakeFieldsSnapshot();

  TvxDatasourceType FDatasourceType = dtOther;
  QString FCaption;
  std::vector<TvxMetadataField*> FCheckedFields;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  bool FDeleteConfirmed = false;
  // The FROM node's fields list that FieldsListChanged listens to.
  TvxMetadataFieldsList* FSubscribedFields = nullptr;
  // The fields after the last change, to find those that disappeared.
  std::unique_ptr<TvxMetadataFieldsList> FFieldsSnapshot;

private:
  void SetBound(int TvxDatasource::*bound, int value);
  // A window's own moves come back through the setters while the model places it.
  bool FPlacingWindow = false;
};

// A database object named in the FROM clause, or a reference to a WITH item.
class TvxDataSourceObject : public TvxDatasource {
public:
  using TvxDatasource::TvxDatasource;

  TSQLDatabaseObject* GetDatabaseObject() const;
  QString GetObjectName() const;
  QString GetDataSourceName() override;
  QString GetObjectNameInDader() const override;
  // The sub-query of the WITH item named; null for a database object.
  TvxSubDader* CTESubDader() const;
  bool IsCleanDeletedFields() const override { return FCTESubDader != nullptr; }
  bool LoadFromAST(std::unique_ptr<TSQLFromSource> source) override;

protected:
  void AddPopupMenuEntries() override;
  void DoDestroying() override;

private:
  // The WITH item's fields changed: the datasource's follow.
  void SubqueryFieldsChanged(TObject* sender);
  // The WITH item goes, and every datasource naming it with it.
  void SubqueryDeleting(TObject* sender);
  void SetCTESubscribed(bool subscribed);

  TvxSubDader* FCTESubDader = nullptr;
  TvxMetadataFieldsList* FCTEFields = nullptr;
};

// A derived table: its fields follow the output columns of its sub-query.
class TvxDatasourceDader : public TvxDatasource {
public:
  using TvxDatasource::TvxDatasource;

  // The derived table's query, owned by the proxy in the FROM node.
  TvxSubDader* SubDader() const;
  void SwitchToSubqueryTab();
  // The window menu's command: the sub-query becomes the active one.
  void SwitchToDerivedTableEvent() { SwitchToSubqueryTab(); }
  bool IsCleanDeletedFields() const override { return true; }
  bool LoadFromAST(std::unique_ptr<TSQLFromSource> source) override;
  // The fields become the sub-query's output columns again.
  void RefreshMetadata() override;
  // Copies the sub-query's fields, renamed by the FROM node's column aliases; the alias
  // list grows or shrinks to the number of fields.
  void ReloadFieldsFromUnderlyingSubquery();

protected:
  void AddPopupMenuEntries() override;
  void DoDestroying() override;

private:
  void SubqueryFieldsChanged(TObject* sender);
  void SubDaderFieldsDestroying(TObject* sender);
  void SetSubDaderSubscribed(bool subscribed);

  // The sub-query's fields list that SubqueryFieldsChanged listens to.
  TvxMetadataFieldsList* FSubDaderFields = nullptr;
};

// The model datasource that a FROM source of the tree stands for, or null.
TvxDatasource* ModelDatasourceOf(const TastNodeBase* source);

} // namespace vx
