#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace vx {

class DaderEngine;
class TObject;
class TSQLQualifiedName;
class TvxMetadataContainer;
class TvxMetadataObject;
class TvxRDLocalizerForm;

// The "Add new object" dialog: the tables, views, procedures and synonyms of the
// component's container on four tabs, narrowed by a database/schema filter, added as
// datasources of the active union member. The component keeps one; closing hides it.
class TvxAddObjectForm : public QDialog {
  Q_OBJECT
public:
  enum TKind { okTables, okViews, okProcedures, okSynonyms };
  static constexpr int KindCount = 4;

  // Which objects the lists show and in what order: the metadata tree's settings.
  struct TListSettings {
    std::array<bool, KindCount> ShowUser{true, true, true, true};
    std::array<bool, KindCount> ShowSystem{false, false, false, false};
    // Null keeps the container's order.
    std::function<int(const TvxMetadataObject*, const TvxMetadataObject*)> Compare;
  };

  TvxAddObjectForm(DaderEngine* component, TvxMetadataContainer* container, QWidget* parent = nullptr);
  ~TvxAddObjectForm() override;

  void SetListSettings(TListSettings settings) { FListSettings = std::move(settings); }

  int ShowModal();
  void ShowMy();

  void NotifyOptionsChanged(TObject* sender);
  void LoadOptions();
  void LoadSchemas();
  void LoadMetadata();
  void UpdateAddObjectState();
  // The drop-down holds an entry besides "(All objects)".
  bool CanFilterObjects() const;
  // The selected filter entry (not a copy); null for "(All objects)".
  TSQLQualifiedName* GetCurrentSchema() const;
  // Adds the selected objects of the active tab to the active union member.
  void bAddClick();

  QComboBox* SchemasBox() const { return FSchemas; }
  QTabWidget* ObjectsPages() const { return FPages; }
  QWidget* TabSheet(TKind kind) const { return FSheets[kind]; }
  QTreeWidget* List(TKind kind) const { return FLists[kind]; }
  QPushButton* AddButton() const { return FAdd; }
  QPushButton* CloseButton() const { return FClose; }
  // The listed object of an item of a list.
  static TvxMetadataObject* ItemObject(const QTreeWidget* list, int row);

protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FillList(TKind kind, const std::vector<TvxMetadataObject*>& objects);
  bool PassesFilter(const TSQLQualifiedName* fullName) const;
  void LocalizerLocalize();
  void SetListChangeAttached(bool attached) { FListChangeAttached = attached; }

  // Weak: the component may go first when its frame is torn down without its controls.
  QPointer<DaderEngine> FComponent;
  TvxMetadataContainer* FMetadataContainer;
  std::vector<std::unique_ptr<TSQLQualifiedName>> FSchemaFilters;
  TListSettings FListSettings;
  bool FListChangeAttached = false;

  QComboBox* FSchemas = nullptr;
  QTabWidget* FPages = nullptr;
  std::array<QWidget*, KindCount> FSheets{};
  std::array<QTreeWidget*, KindCount> FLists{};
  QPushButton* FAdd = nullptr;
  QPushButton* FClose = nullptr;
  TvxRDLocalizerForm* FLocalizer = nullptr;
};

} // namespace vx
