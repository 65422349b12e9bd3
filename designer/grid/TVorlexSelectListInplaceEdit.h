#pragma once

#include "designer/grid/TVorlexSelectListControl.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class QListWidget;
class QToolButton;

namespace vx {

class TvxPopupMenu;

// The in-place editor of the columns grid: a line edit with a drop-down pick list or
// an ellipsis button. It completes typed text from the cell's pick list, commits with
// Enter and when the focus leaves for outside the grid, cancels with Escape, and
// reaches the custom expression builder and the sub-queries an expression contains.
class TVorlexSelectListInplaceEdit : public QLineEdit {
  Q_OBJECT
public:
  static constexpr int kDropDownRows = 12;

  TVorlexSelectListInplaceEdit(TVorlexSelectListControl* grid, QWidget* parent);
  ~TVorlexSelectListInplaceEdit() override;

  TVorlexSelectListControl* GetGrid() const { return FGrid; }
  // The grid cell the editor edits.
  int Col() const;
  int Row() const;

  // Reloads the cell's text, pick list and edit style.
  void UpdateContents();
  // Writes the text into the cell, reloads it and selects it all.
  void CommitEdit();
  // Discards what was typed and selects the whole cell text.
  void CancelEdit();
  const QStringList& PickList() const { return FPickList; }
  TvxEditStyle EditStyle() const { return FEditStyle; }
  // The pick list has entries.
  bool GetActive() const { return !FPickList.isEmpty(); }
  QToolButton* Button() const { return FButton; }
  bool IsListVisible() const;
  void DropDown();
  void CloseUp(bool accept);
  QListWidget* ListWidget() const { return FList; }

  bool IsCustomExpressionVavezarAvailable() const;
  void CustomExpressionVavezarEvent();
  void DoEditButtonClick();
  void InsertSubDaderEvent();
  // Fills the component's shared menu with the editor's entries.
  TvxPopupMenu* GetPopupMenuInternal();
  void CutEvent() { cut(); }
  void CopyEvent() { copy(); }
  void PasteEvent() { paste(); }
  void SelectAllEvent() { selectAll(); }

  // The view gave the editor up; it applies nothing more.
  void Discard() { FDiscarded = true; }
  bool IsDiscarded() const { return FDiscarded; }
  // The widget is the editor, its button or its list.
  bool OwnsWidget(const QWidget* widget) const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // True when the key was consumed.
  bool AutoComplete(const QString& typed);
  void ButtonPressed();
  void LayoutButton();
  // The column's kind for the builder option: 0 expressions, 1 conditions, -1 neither.
  int BuilderColumnKind() const;
  bool BuilderWanted() const;

  TVorlexSelectListControl* FGrid;
  QToolButton* FButton;
  QListWidget* FList;
  QStringList FPickList;
  TvxEditStyle FEditStyle = esSimple;
  bool FDiscarded = false;
};

} // namespace vx
