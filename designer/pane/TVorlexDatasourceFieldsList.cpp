#include "designer/pane/TVorlexDatasourceFieldsList.h"

#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace vx {

namespace {

constexpr int kNameMargin = 2;
constexpr int kTypeMargin = 3;

} // namespace

TVorlexDatasourceFieldsList::TVorlexDatasourceFieldsList(TVorlexDataSourceControl* window)
    : TvxCheckListBox(window), FWindow(window)
{
  setObjectName(QStringLiteral("FieldsList"));
  // The press handler gives the focus itself, after the focus guard.
  setFocusPolicy(Qt::TabFocus);
  // Links follow the fields they attach to.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (!FWindow->IsDestroying())
      FWindow->Datasource()->RealignLinks();
  });
}

TvxMetadataField* TVorlexDatasourceFieldsList::Field(int index) const
{
  return dynamic_cast<TvxMetadataField*>(Objects(index));
}

QString TVorlexDatasourceFieldsList::ItemText(int index) const
{
  const QListWidgetItem* it = item(index);
  if (!it)
    return QString();
  return Objects(index) ? it->text() : QStringLiteral("*");
}

QString TVorlexDatasourceFieldsList::TypeText(const TvxMetadataField* field)
{
  if (!field)
    return QString();
  QString type = field->FieldTypeName();
  if (!type.isEmpty())
    type[0] = type[0].toUpper();
  return type;
}

int TVorlexDatasourceFieldsList::CalcFieldWidth(bool byContent, const TvxMetadataField* field) const
{
  if (FWindow->IsDestroying())
    return 0;
  int index = -1;
  for (int i = 0; i < count(); ++i)
    if (Field(i) == field) {
      index = i;
      break;
    }
  const QString name =
      index >= 0 ? ItemText(index) : (field ? field->NameStrNotQuoted() : QStringLiteral("*"));
  int width = name.isEmpty() ? 0 : kNameMargin + fontMetrics().horizontalAdvance(name);
  if (byContent) {
    const QString type = TypeText(field).toLower();
    if (!type.isEmpty())
      width += fontMetrics().horizontalAdvance(type) + kTypeMargin;
  }
  return width;
}

int TVorlexDatasourceFieldsList::CalcOptimalWidth(bool byContent) const
{
  int widest = CalcFieldWidth(byContent, nullptr);
  for (int i = 0; i < count(); ++i)
    if (const TvxMetadataField* field = Field(i))
      widest = qMax(widest, CalcFieldWidth(byContent, field));
  return widest + GetCheckSize().width() + 24;
}

void TVorlexDatasourceFieldsList::OnDrawItemInternal(QPainter& painter, int index, const QRect& rect,
                                                     const QStyleOptionViewItem& state)
{
  if (index < 0 || FWindow->IsDestroying())
    return;
  const TvxMetadataField* field = Field(index);
  QRect strip = rect.adjusted(kNameMargin, 0, 0, 0);
  const QString name = ItemText(index);
  QFont font = painter.font();
  font.setBold(field && field->PrimaryKey());
  painter.setFont(font);
  painter.drawText(strip, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
  const QString type = TypeText(field);
  if (type.isEmpty())
    return;
  strip.setLeft(strip.left() + QFontMetrics(font).horizontalAdvance(name) + kTypeMargin);
  font.setBold(false);
  painter.setFont(font);
  if (!(state.state & QStyle::State_Selected))
    painter.setPen(state.palette.color(QPalette::Disabled, QPalette::Text));
  painter.drawText(strip, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, type);
}

bool TVorlexDatasourceFieldsList::FocusedField(TFieldAction& action) const
{
  if (FWindow->IsDestroying() || currentRow() < 0)
    return false;
  action.Datasource = FWindow->Datasource();
  action.Engine = FWindow->Component();
  action.UnionSubDader = action.Datasource->UnionSubDader();
  action.List = action.UnionSubDader ? action.UnionSubDader->SelectList() : nullptr;
  action.Field = Field(currentRow());
  return action.Engine && action.List;
}

bool TVorlexDatasourceFieldsList::AllowAdding(const TFieldAction& a)
{
  bool allow = true;
  if (a.Engine->OnDatasourceFieldAdding)
    a.Engine->OnDatasourceFieldAdding(a.Engine, a.UnionSubDader, a.Datasource, a.Field, allow);
  return allow;
}

void TVorlexDatasourceFieldsList::Added(const TFieldAction& a, TvxSelectItem* row)
{
  if (a.Engine->OnDatasourceFieldAdded)
    a.Engine->OnDatasourceFieldAdded(a.Engine, a.UnionSubDader, a.Datasource, a.Field, row);
}

void TVorlexDatasourceFieldsList::ClickCheck()
{
  TFieldAction a;
  if (!FocusedField(a))
    return;
  const bool checked = Checked(currentRow());
  const TSQLQualifiedName* name = a.Field ? a.Field->Name() : nullptr;
  TvxDesignerGuard::Run(a.Engine, [&] {
    WithBatch(a.List, [&] {
      if (checked) {
        if (!AllowAdding(a))
          return;
        TvxSelectItem* row = a.List->FindField(a.Datasource, name);
        if (!row)
          row = a.List->AddField(a.Datasource, name);
        row->SetSelectUI(true);
        Added(a, row);
      } else {
        bool allow = true;
        if (a.Engine->OnDatasourceFieldRemoving)
          a.Engine->OnDatasourceFieldRemoving(a.Engine, a.UnionSubDader, a.Datasource, a.Field, allow);
        if (!allow)
          return;
        a.List->RemoveFields(a.Datasource, name);
        if (a.Engine->OnDatasourceFieldRemoved)
          a.Engine->OnDatasourceFieldRemoved(a.Engine, a.UnionSubDader, a.Datasource, a.Field);
      }
    });
  });
}

void TVorlexDatasourceFieldsList::DblClick()
{
  TFieldAction a;
  if (!FocusedField(a))
    return;
  TvxDesignerGuard::Run(a.Engine, [&] {
    if (!AllowAdding(a))
      return;
    // A second row also for a field that is output already.
    TvxSelectItem* row = a.List->AddField(a.Datasource, a.Field ? a.Field->Name() : nullptr);
    if (auto* grid = dynamic_cast<IvxSelectListControl*>(a.List->GetControls(0)))
      grid->SetCurrentRow(a.List->IndexOf(row));
    Added(a, row);
  });
}

void TVorlexDatasourceFieldsList::mousePressEvent(QMouseEvent* event)
{
  if (FWindow->IsDestroying() || !TvxDesignerGuard::PassMousePress(FWindow->Component(), this))
    return;
  FWindow->raise();
  if (!hasFocus())
    setFocus(Qt::OtherFocusReason);
  TvxCheckListBox::mousePressEvent(event);
}

void TVorlexDatasourceFieldsList::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    FWindow->Release();
    return;
  }
  TvxCheckListBox::keyPressEvent(event);
}

void TVorlexDatasourceFieldsList::focusInEvent(QFocusEvent* event)
{
  TvxCheckListBox::focusInEvent(event);
  FWindow->FocusChanged();
}

void TVorlexDatasourceFieldsList::focusOutEvent(QFocusEvent* event)
{
  TvxCheckListBox::focusOutEvent(event);
  FWindow->FocusChanged();
}

} // namespace vx
