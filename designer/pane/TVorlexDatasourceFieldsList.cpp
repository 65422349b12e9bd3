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
    if (TvxDatasource* datasource = FWindow->Datasource())
      datasource->RealignLinks();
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

void TVorlexDatasourceFieldsList::ClickCheck()
{
  TvxDatasource* datasource = FWindow->Datasource();
  DaderEngine* engine = FWindow->Component();
  const int index = currentRow();
  if (!datasource || !engine || index < 0)
    return;
  TvxUnionSubDader* u = datasource->UnionSubDader();
  TvxSelectList* list = u ? u->SelectList() : nullptr;
  if (!list)
    return;
  TvxMetadataField* field = Field(index);
  const TSQLQualifiedName* name = field ? field->Name() : nullptr;
  TvxDesignerGuard::Run(engine, [&] {
    WithBatch(list, [&] {
      if (Checked(index)) {
        bool allow = true;
        if (engine->OnDatasourceFieldAdding)
          engine->OnDatasourceFieldAdding(engine, u, datasource, field, allow);
        if (!allow)
          return;
        TvxSelectItem* row = list->FindField(datasource, name);
        if (!row)
          row = list->AddField(datasource, name);
        row->SetSelectUI(true);
        if (engine->OnDatasourceFieldAdded)
          engine->OnDatasourceFieldAdded(engine, u, datasource, field, row);
      } else {
        bool allow = true;
        if (engine->OnDatasourceFieldRemoving)
          engine->OnDatasourceFieldRemoving(engine, u, datasource, field, allow);
        if (!allow)
          return;
        list->RemoveFields(datasource, name);
        if (engine->OnDatasourceFieldRemoved)
          engine->OnDatasourceFieldRemoved(engine, u, datasource, field);
      }
    });
  });
}

void TVorlexDatasourceFieldsList::DblClick()
{
  TvxDatasource* datasource = FWindow->Datasource();
  DaderEngine* engine = FWindow->Component();
  const int index = currentRow();
  if (!datasource || !engine || index < 0)
    return;
  TvxUnionSubDader* u = datasource->UnionSubDader();
  TvxSelectList* list = u ? u->SelectList() : nullptr;
  if (!list)
    return;
  TvxMetadataField* field = Field(index);
  TvxDesignerGuard::Run(engine, [&] {
    bool allow = true;
    if (engine->OnDatasourceFieldAdding)
      engine->OnDatasourceFieldAdding(engine, u, datasource, field, allow);
    if (!allow)
      return;
    // A second row also for a field that is output already.
    TvxSelectItem* row = list->AddField(datasource, field ? field->Name() : nullptr);
    if (IvxSelectListControl* grid = dynamic_cast<IvxSelectListControl*>(list->GetControls(0)))
      grid->SetCurrentRow(list->IndexOf(row));
    if (engine->OnDatasourceFieldAdded)
      engine->OnDatasourceFieldAdded(engine, u, datasource, field, row);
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
