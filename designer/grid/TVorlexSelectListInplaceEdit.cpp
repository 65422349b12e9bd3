/*
 * A line edit that edits the grid's current cell in place, with a button at its right end and a
 * drop-down list of completions. It loads text, read-only state, pick list and button style from
 * the grid, and writes typed text back through the grid's SetEditText, so the grid remains the
 * only path to the select item. Writing can rebuild the grid and free this editor in the middle of
 * a method. Code that goes on after a write therefore works on local copies of grid, column and
 * row, and tests a QPointer to itself or FDiscarded. The button and the context menu lead to the
 * custom builder, to a sub-query or to a menu that the component assembles.
 */
#include "designer/grid/TVorlexSelectListInplaceEdit.h"

#include "core/lang/VxMessages.h"
#include "designer/TvxPopupMenuView.h"
#include "designer/grid/TvxExpressionVavezarParams.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxSelectListOptions.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QToolButton>

namespace vx {

namespace {

void Guarded(DaderEngine* component, const std::function<void()>& work)
{
  TVorlexSelectListControl::Guarded(component, work);
}

} // namespace

// Button and list are children of the editor and are freed with it. Both refuse focus, so pressing
// the button or opening the list does not take the keyboard focus away from the text being edited.
TVorlexSelectListInplaceEdit::TVorlexSelectListInplaceEdit(TVorlexSelectListControl* grid, QWidget* parent)
    : QLineEdit(parent), FGrid(grid)
{
  setFrame(false);
  // Expressions are SQL: the editor reads left to right whatever the grid's direction.
  setLayoutDirection(Qt::LeftToRight);
  // Text dropped on the cell being edited goes to the grid.
  setAcceptDrops(false);
  FButton = new QToolButton(this);
  FButton->setFocusPolicy(Qt::NoFocus);
  FButton->setCursor(Qt::ArrowCursor);
  FButton->hide();
  connect(FButton, &QToolButton::pressed, this, [this] { ButtonPressed(); });
  FList = new QListWidget(this);
  // As a popup the list is a window of its own: it can extend beyond the cell and the grid, and Qt
  // closes it on a click outside.
  FList->setWindowFlags(Qt::Popup);
  FList->setFocusPolicy(Qt::NoFocus);
  // Keys pressed while the popup is open arrive at the list, so eventFilter has to catch those
  // that close it.
  FList->installEventFilter(this);
  FList->hide();
  connect(FList, &QListWidget::itemClicked, this, [this] { CloseUp(true); });
}

TVorlexSelectListInplaceEdit::~TVorlexSelectListInplaceEdit() = default;

int TVorlexSelectListInplaceEdit::Col() const
{
  return FGrid->Col();
}

int TVorlexSelectListInplaceEdit::Row() const
{
  return FGrid->Row();
}

// The list's viewport and scroll bars are widgets too, hence the ancestor test. A null widget is
// not owned.
bool TVorlexSelectListInplaceEdit::OwnsWidget(const QWidget* widget) const
{
  return widget && (widget == this || widget == FButton || widget == FList || FList->isAncestorOf(widget));
}

// Reloads everything that depends on the current cell, dropping text not yet committed. It must
// run again whenever the cell or its value changes, because key handling and the button rely on
// the stored FPickList and FEditStyle.
void TVorlexSelectListInplaceEdit::UpdateContents()
{
  if (FDiscarded)
    return;
  setText(FGrid->MyGetCellText(Col(), Row()));
  setReadOnly(FGrid->IsEditLimited(Col(), Row()));
  // Filled whatever the edit style, as an expression cell completes typing and opens the list by
  // keyboard even without a drop-down button.
  FGrid->MyGetPickListForCell(Col(), Row(), FPickList);
  FEditStyle = FGrid->MyGetEditStyle(Col(), Row());
  switch (FEditStyle) {
  case esEllipsis:
    FButton->setArrowType(Qt::NoArrow);
    FButton->setText(QStringLiteral("..."));
    FButton->show();
    break;
  case esPickList:
    FButton->setText({});
    FButton->setArrowType(Qt::DownArrow);
    FButton->show();
    break;
  default:
    FButton->hide();
    break;
  }
  LayoutButton();
}

// The button is a square as high as the editor, and the text margin keeps typed text from running
// under it. An editor of 120 by 20 puts the button at x = 100 and reserves 20 pixels on the right;
// with the button hidden the margin is 0.
void TVorlexSelectListInplaceEdit::LayoutButton()
{
  const int size = height();
  FButton->setGeometry(width() - size, 0, size, size);
  setTextMargins(0, 0, FButton->isVisible() ? size : 0, 0);
}

void TVorlexSelectListInplaceEdit::resizeEvent(QResizeEvent* event)
{
  QLineEdit::resizeEvent(event);
  LayoutButton();
}

// Writes the text to the cell, then reads the cell back, so the editor shows what the cell holds
// afterwards and not necessarily what was typed. An error in the write is reported by Guarded, and
// the reload still follows.
void TVorlexSelectListInplaceEdit::CommitEdit()
{
  if (FDiscarded)
    return;
  QPointer<TVorlexSelectListInplaceEdit> self(this);
  Guarded(FGrid->Component(), [&] { FGrid->SetEditText(Col(), Row(), text()); });
  // The change may have rebuilt the grid and closed this editor; the grid opens the next.
  if (!self || FDiscarded)
    return;
  UpdateContents();
  selectAll();
}

// Nothing typed has reached the cell before a commit, so reloading the cell's text is enough to
// undo it.
void TVorlexSelectListInplaceEdit::CancelEdit()
{
  UpdateContents();
  selectAll();
}

// ---- Drop-down list ----------------------------------------------------------------------

bool TVorlexSelectListInplaceEdit::IsListVisible() const
{
  return FList->isVisible();
}

// Does nothing when there are no entries or the list is already open.
void TVorlexSelectListInplaceEdit::DropDown()
{
  if (FPickList.isEmpty() || IsListVisible())
    return;
  FList->clear();
  FList->addItems(FPickList);
  const int current = int(FPickList.indexOf(text()));
  // Text that matches no entry highlights the first one, so accepting at once with Enter takes
  // that entry.
  FList->setCurrentRow(current < 0 ? 0 : current);
  const int rows = std::min(int(FPickList.size()), kDropDownRows);
  const int rowHeight = std::max(FList->sizeHintForRow(0), 1);
  // At least as wide as the editor, and as high as the rows shown plus the frame: three entries of
  // 18 pixels with a frame of 1 give 56. Entries beyond kDropDownRows are reached by scrolling.
  FList->resize(std::max(width(), FList->sizeHintForColumn(0) + 24),
                rows * rowHeight + 2 * FList->frameWidth());
  FList->move(mapToGlobal(QPoint(0, height())));
  FList->show();
}

// With accept set, the highlighted entry becomes the text and is committed at once; otherwise the
// text stays as it was. A call on a closed list is ignored, so an entry is not applied twice.
void TVorlexSelectListInplaceEdit::CloseUp(bool accept)
{
  if (!IsListVisible())
    return;
  FList->hide();
  QListWidgetItem* item = FList->currentItem();
  if (accept && item) {
    setText(item->text());
    CommitEdit();
  }
  setFocus(Qt::PopupFocusReason);
}

bool TVorlexSelectListInplaceEdit::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == FList && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    // Enter takes the highlighted entry, while Alt with Up or Down closes the list without
    // applying it, mirroring the keys that open it. Other keys, such as plain arrows, go on to the
    // list.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        (alt && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down))) {
      CloseUp(key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      CloseUp(false);
      return true;
    }
  }
  return QLineEdit::eventFilter(watched, event);
}

// ---- Keys and auto-completion -------------------------------------------------------------

void TVorlexSelectListInplaceEdit::keyPressEvent(QKeyEvent* event)
{
  const int key = event->key();
  // The keypad's Enter carries the keypad modifier; without masking it, the comparisons with
  // NoModifier below would miss that key.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  TVorlexSelectListControlColumn kind = slcExpression;
  const bool expressionColumn = FGrid->KindOfColumn(Col(), kind) && kind == slcExpression;
  if ((FEditStyle == esPickList || expressionColumn) && modifiers == Qt::AltModifier &&
      (key == Qt::Key_Down || key == Qt::Key_Up)) {
    if (IsListVisible())
      CloseUp(false);
    else
      DropDown();
    event->accept();
    return;
  }
  if (modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    CommitEdit();
    event->accept();
    return;
  }
  if (modifiers == Qt::NoModifier && key == Qt::Key_Escape) {
    CancelEdit();
    event->accept();
    return;
  }
  const QString typed = event->text();
  // Only a single printable character starts completion. Backspace and Delete are left out,
  // otherwise removing the completed tail would bring it straight back.
  if (!isReadOnly() && typed.size() == 1 && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127 &&
      !(modifiers & (Qt::ControlModifier | Qt::AltModifier)) && GetActive() && AutoComplete(typed)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// Completes to the first entry that starts with the typed text, ignoring case, and selects the
// added tail so that the next key replaces it. With an entry "Sum", typing "s" shows "Sum" with
// "um" selected; typing "u" then makes the candidate "su" and leaves only "m" selected. False
// means no entry fits and the key is handled as ordinary typing.
bool TVorlexSelectListInplaceEdit::AutoComplete(const QString& typed)
{
  const QString search = text();
  const QString candidate = hasSelectedText() ? search.left(selectionStart()) + typed : search + typed;
  for (const QString& entry : FPickList)
    if (entry.startsWith(candidate, Qt::CaseInsensitive)) {
      setText(entry);
      setSelection(int(candidate.size()), int(entry.size() - candidate.size()));
      return true;
    }
  return false;
}

// ---- Builder, button and sub-queries ------------------------------------------------------

bool TVorlexSelectListInplaceEdit::IsCustomExpressionVavezarAvailable() const
{
  DaderEngine* component = FGrid->Component();
  return component && component->OnCustomExpressionVavezar;
}

// Gives the column's kind in the terms of the builder option, or -1 for a column the builder does
// not serve. Callers must test for -1 before turning the result into an option bit.
int TVorlexSelectListInplaceEdit::BuilderColumnKind() const
{
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!FGrid->KindOfColumn(Col(), kind))
    return -1;
  if (kind == slcExpression)
    return vxColumnExpressions;
  if (kind == slcConditions)
    return vxColumnConditions;
  return -1;
}

// Tells only whether the options ask for the builder in this column; whether a handler exists is a
// separate question answered by IsCustomExpressionVavezarAvailable.
bool TVorlexSelectListInplaceEdit::BuilderWanted() const
{
  const int kind = BuilderColumnKind();
  TvxSelectListOptions* options = FGrid->Options();
  return kind >= 0 && options &&
         (options->UseCustomExpressionVavezar() & AffectedColumnBit(TvxAffectedColumnsItems(kind))) != 0;
}

void TVorlexSelectListInplaceEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (BuilderWanted()) {
    CustomExpressionVavezarEvent();
    event->accept();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

void TVorlexSelectListInplaceEdit::ButtonPressed()
{
  // Opening or closing the list leaves the editor in place, so it needs no deferral, unlike the
  // click below.
  if (FEditStyle == esPickList) {
    if (IsListVisible())
      CloseUp(false);
    else
      DropDown();
    return;
  }
  // The press may free this editor (the grid rebuilds); let the button finish first.
  QMetaObject::invokeMethod(
      this, [this] { DoEditButtonClick(); }, Qt::QueuedConnection);
}

// Commits the typed text, hands the cell to the component's builder handler, then selects the cell
// again.
void TVorlexSelectListInplaceEdit::CustomExpressionVavezarEvent()
{
  DaderEngine* component = FGrid->Component();
  TvxSelectItem* item = FGrid->MyGetSelectItemForRow(Row());
  if (!item || !IsCustomExpressionVavezarAvailable() || FDiscarded)
    return;
  QPointer<TVorlexSelectListInplaceEdit> self(this);
  TVorlexSelectListControl* grid = FGrid;
  const int col = Col();
  const int row = Row();
  Guarded(component, [&] { grid->SetEditText(col, row, text()); });
  // The commit may have changed the rows, so the item is looked up again by row instead of
  // trusting the earlier pointer.
  item = grid->MyGetSelectItemForRow(row);
  if (!item)
    return;
  // Read after the commit, so the builder starts from the cell's stored text, including what was
  // just typed.
  const QString oldExpression = grid->MyGetCellText(col, row);
  // The bounds in the component's coordinates: the window holding the designer.
  const QRect bounds = self ? geometry() : grid->CellRect(col, row);
  QWidget* top = grid->window();
  const QPoint topLeft = top->mapFromGlobal(grid->viewport()->mapToGlobal(bounds.topLeft()));
  // Zero-based among the criteria columns: if they start at column 9, column 11 gives 2. An
  // expression cell passes -1.
  const int conditionIndex =
      BuilderColumnKind() == vxColumnConditions ? col - grid->ColumnOfKind(slcConditions) : -1;
  QStringList completions;
  grid->MyGetPickListForCell(col, row, completions);
  std::shared_ptr<TvxExpressionVavezarParams> params =
      TvxExpressionVavezarParams::Create(component, item, conditionIndex, topLeft.x(), topLeft.y(),
                                         bounds.width(), bounds.height(), oldExpression, completions);
  // The handler receives a plain pointer; the shared pointer held here keeps the parameters alive
  // until it returns.
  Guarded(component, [&] { component->OnCustomExpressionVavezar(component, params.get()); });
  grid->SelectCurrentCell();
  // The editor is asked for again, since the one now on the cell need not be this one.
  if (grid->GetInplaceEditor())
    grid->GetInplaceEditor()->selectAll();
}

// Commits the text, then chooses by the sub-queries found in the cell: none opens the builder if
// it is available and wanted, exactly one is made active if the builder is not wanted, and the
// remaining cases get a menu.
void TVorlexSelectListInplaceEdit::DoEditButtonClick()
{
  if (FDiscarded)
    return;
  DaderEngine* component = FGrid->Component();
  TVorlexSelectListControl* grid = FGrid;
  const int col = Col();
  const int row = Row();
  QPointer<TVorlexSelectListInplaceEdit> self(this);
  Guarded(component, [&] { grid->SetEditText(col, row, text()); });
  TvxSelectItem* item = grid->MyGetSelectItemForRow(row);
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!item || !component || !grid->KindOfColumn(col, kind) ||
      (kind != slcExpression && kind != slcConditions))
    return;
  const TastNodeBase* node = nullptr;
  // A criteria column at or beyond the item's condition count has no node, so its proxy list stays
  // empty.
  if (kind == slcExpression)
    node = item->Expression();
  else if (const int index = col - grid->ColumnOfKind(slcConditions); index < item->GetConditionsCount())
    node = item->GetASTCondition(index);
  TastNodeList proxies;
  if (node)
    item->CollectSubqueryProxiesByRootNode(proxies, node);
  const bool available = component->OnCustomExpressionVavezar != nullptr;
  const TvxAffectedColumns option = grid->Options() ? grid->Options()->UseCustomExpressionVavezar() : 0;
  const bool wanted =
      (option & AffectedColumnBit(kind == slcExpression ? vxColumnExpressions : vxColumnConditions)) != 0;
  if (proxies.empty() && available && wanted) {
    if (self)
      CustomExpressionVavezarEvent();
    return;
  }
  if (proxies.size() == 1 && !wanted) {
    if (auto* proxy = dynamic_cast<TvxSubSelectStatementProxy*>(proxies.front()); proxy && proxy->SubDader())
      Guarded(component, [&] { component->SetActiveSubquery(proxy->SubDader()); });
    return;
  }
  component->PopupMenuStart();
  if (available && wanted) {
    component->PopupMenuAddItem(
        nullptr, LocalizedMessage(vxRDExpressionVavezar),
        [self](TvxMenuItem&) {
          if (self)
            self->CustomExpressionVavezarEvent();
        },
        true, false, true);
    component->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  }
  item->FillQueriesMenuItems(nullptr, proxies);
  component->PopupMenuCompleted(item, dynamic_cast<IvxDesignerControl*>(grid->Control()));
  // The menu is placed under the button, so it is shown only while the editor still exists and is
  // visible.
  if (self && isVisible())
    Guarded(component, [&] {
      TvxPopupMenuView::Popup(component->PopupMenu(), FButton->mapToGlobal(QPoint(0, FButton->height())), this);
    });
}

// Replaces the selection, or inserts at the cursor, a sub-query skeleton and selects it. Only the
// editor's text changes; the cell is written at the next commit.
void TVorlexSelectListInplaceEdit::InsertSubDaderEvent()
{
  const QString current = text();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int length = hasSelectedText() ? int(selectedText().size()) : 0;
  QString inserted;
  // Existing parentheses around the spot are reused: in "a = ()" with the cursor at 5, the
  // characters at 4 and 5 are the pair, giving "a = (Select From)". The bounds checks cover an
  // empty text and a cursor at either end.
  if (!current.isEmpty() && start >= 1 && current.at(start - 1) == QLatin1Char('(') &&
      start + length < current.size() && current.at(start + length) == QLatin1Char(')'))
    inserted = QStringLiteral("Select From");
  else if (BuilderColumnKind() == vxColumnConditions)
    inserted = QStringLiteral("In (Select From)");
  else
    inserted = QStringLiteral("(Select From)");
  setText(current.left(start) + inserted + current.mid(start + length));
  setSelection(start, int(inserted.size()));
}

// Rebuilds the component's single popup menu for this editor, between PopupMenuStart and
// PopupMenuCompleted. The result points at the component's own menu, so the caller must not free
// it; it is null without a component.
TvxPopupMenu* TVorlexSelectListInplaceEdit::GetPopupMenuInternal()
{
  DaderEngine* component = FGrid->Component();
  if (!component)
    return nullptr;
  QPointer<TVorlexSelectListInplaceEdit> self(this);
  // Turns an editor method into a menu action that does nothing once the editor has been freed.
  auto run = [self](void (TVorlexSelectListInplaceEdit::*method)()) {
    return [self, method](TvxMenuItem&) {
      if (self)
        (self.data()->*method)();
    };
  };
  component->PopupMenuStart();
  if (BuilderColumnKind() >= 0) {
    if (IsCustomExpressionVavezarAvailable() && BuilderWanted())
      component->PopupMenuAddItem(nullptr, LocalizedMessage(vxRDExpressionVavezar),
                                  run(&TVorlexSelectListInplaceEdit::CustomExpressionVavezarEvent), true,
                                  false, true);
    component->PopupMenuAddItem(nullptr, LocalizedMessage(vxRDInsertSubDader),
                                run(&TVorlexSelectListInplaceEdit::InsertSubDaderEvent), false, false, true);
    component->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  }
  const bool selected = hasSelectedText();
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  component->PopupMenuAddItem(nullptr, LocalizedMessage(vxRDCut),
                              run(&TVorlexSelectListInplaceEdit::CutEvent), false, false,
                              selected && !isReadOnly());
  component->PopupMenuAddItem(nullptr, LocalizedMessage(vxRDCopy),
                              run(&TVorlexSelectListInplaceEdit::CopyEvent), false, false, selected);
  component->PopupMenuAddItem(nullptr, LocalizedMessage(vxRDPaste),
                              run(&TVorlexSelectListInplaceEdit::PasteEvent), false, false,
                              clipboard && clipboard->hasText() && !isReadOnly());
  component->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  component->PopupMenuAddItem(nullptr, LocalizedMessage(vxRDSelectAll),
                              run(&TVorlexSelectListInplaceEdit::SelectAllEvent), false, false, true);
  component->PopupMenuCompleted(FGrid->MyGetSelectItemForRow(Row()),
                                dynamic_cast<IvxDesignerControl*>(FGrid->Control()));
  return &component->PopupMenu();
}

void TVorlexSelectListInplaceEdit::contextMenuEvent(QContextMenuEvent* event)
{
  TvxPopupMenu* menu = GetPopupMenuInternal();
  if (!menu)
    return;
  // Opened from the keyboard, the menu appears below the editor, as the mouse may be elsewhere.
  const QPoint at =
      event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(0, height())) : event->globalPos();
  TvxPopupMenuView::Popup(*menu, at, this);
  event->accept();
}

} // namespace vx
