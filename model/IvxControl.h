#pragma once

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace vx {

class TSQLQualifiedName;
class TVorlexControlOwner;
class TvxMetadataField;
class TvxMetadataFieldsList;

// A rectangle with the framework's convention: Right and Bottom lie just outside.
struct TvxRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TvxRect&) const = default;
};

// A designer control as the model sees it: the GUI's adapter of one widget. The model
// owns the adapter; freeing it frees the widget later (after the current event).
// Everything the model asks of a particular kind of control goes through the
// interfaces below, which an adapter implements as its kind needs; the model finds
// them with dynamic_cast.
class IvxDesignerControl {
public:
  virtual ~IvxDesignerControl() = default;

  virtual void SetVisible(bool visible) = 0;
  // The subtree of the control's model object is being taken down: from now on the
  // control reacts to nothing.
  virtual void MarkDestroying() = 0;
  virtual bool IsDestroying() const = 0;
  // Leaves its parent widget; called before the control is handed over for freeing.
  virtual void Detach() = 0;
};

// Re-reads the component's visual settings.
class IvxControl {
public:
  virtual void UpdateControlVisualParams(TVorlexControlOwner& owner) = 0;

protected:
  ~IvxControl() = default;
};

// Keeps state in the model object while the control does not exist (a datasource
// window's position and size), so that a re-created control comes back as it was.
class IvxStateSaver {
public:
  virtual void SaveControlStateToOwner(TVorlexControlOwner& owner) = 0;
  virtual void RestoreControlStateFromOwner(TVorlexControlOwner& owner) = 0;

protected:
  ~IvxStateSaver() = default;
};

// A datasource window.
class IvxDatasourceControl {
public:
  virtual void ReloadFieldsList() = 0;
  virtual void UpdateChecksOnFields() = 0;
  virtual QString GetCaption() const = 0;
  virtual void SetCaption(const QString& caption) = 0;
  // The rectangle of a field's row in the design pane's content; empty when unknown.
  virtual TvxRect CalcFieldRect(const TSQLQualifiedName* fieldName) const = 0;
  virtual void SetOptimalHeight() = 0;
  virtual void TuneSize() = 0;
  // A window shrunk to its caption; windows that cannot collapse answer false.
  virtual bool IsCollapsed() const { return false; }
  virtual void Collapse() {}

protected:
  ~IvxDatasourceControl() = default;
};

// A link line.
class IvxLinkControl {
public:
  virtual void Realign() = 0;

protected:
  ~IvxLinkControl() = default;
};

// The tab sheet of a query.
class IvxSubDaderControl {
public:
  virtual void Activate() = 0;
  virtual void SetCaption(const QString& caption) = 0;
  // The union navigation bar of the sheet lays its buttons, brackets and operators out again.
  virtual void AlignUnionNavBar() = 0;
  // The bar the union members' buttons, brackets and operators are placed on; null
  // while the sheet has none.
  virtual QWidget* GetUnionNavBar() const = 0;

protected:
  ~IvxSubDaderControl() = default;
};

// The page of a union sub-query: design pane over the columns grid.
class IvxUnionSubDaderControl {
public:
  // Width of the design pane's visible area; a headless page answers 800.
  virtual int DesignPaneClientWidth() const = 0;
  virtual void EnsureDatasourceVisible(IvxDesignerControl* datasourceControl) = 0;
  virtual double Ratio() const = 0;
  virtual void SetRatio(double ratio) = 0;

protected:
  ~IvxUnionSubDaderControl() = default;
};

// The button of a union sub-query on the union navigation bar.
class IvxUnionSubDaderNavButtonControl {
public:
  virtual void SetActive(bool active) = 0;

protected:
  ~IvxUnionSubDaderNavButtonControl() = default;
};

// The operator sign between two union members.
class IvxUnionOperatorControl {
public:
  virtual void SetUnionOperator(const QString& op) = 0;
  virtual void SetAll(bool all) = 0;

protected:
  ~IvxUnionOperatorControl() = default;
};

// The columns grid.
class IvxSelectListControl {
public:
  virtual int GetCurrentRow() const = 0;
  virtual void SetCurrentRow(int row) = 0;
  virtual int GetCurrentCol() const = 0;
  virtual void SetCurrentCol(int col) = 0;
  virtual void FillList() = 0;
  virtual std::vector<int> GeneralColumnsWidth() const = 0;
  virtual void SetGeneralColumnsWidth(const std::vector<int>& widths) = 0;
  virtual std::vector<int> ConditionsColumnsWidth() const = 0;
  virtual void SetConditionsColumnsWidth(const std::vector<int>& widths) = 0;

protected:
  ~IvxSelectListControl() = default;
};

// Makes the controls of model objects; installed on the engine by the widgets library
// and absent when no GUI is attached. The factory knows each model class's kinds of
// control and gives each new control its parent widget.
class IvxControlFactory {
public:
  virtual ~IvxControlFactory() = default;
  // The control of kind index for owner, or null when the kind has none.
  virtual std::unique_ptr<IvxDesignerControl> CreateControl(TVorlexControlOwner& owner, int index) = 0;
};

} // namespace vx
