/*
 * Shows the fields of one datasource as a check list and turns the user's gestures on them into
 * changes of the query. Painting and width measuring walk the same visible columns in draw order,
 * so both have to agree on how wide a column is. Ticks and double clicks are gathered into a field
 * action and run on the select list inside the designer guard, with the engine's events around
 * them. A left press hands a payload to the drag controller; another list on the same pane then
 * checks it in DragOver and creates the link in DragDrop. Nearly every path first asks whether the
 * window is being destroyed.
 */
#include "designer/pane/TVorlexDatasourceFieldsList.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxLogHelper.h"
#include "designer/TvxWidgetControl.h"
#include "designer/VxVisuals.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "designer/pane/TvxFieldsListTexts.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/TvxSelectList.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/IvxDesignerHost.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

namespace vx {

namespace {

// The one resource name PKIcon answers with the drawn key; another name without picture bytes
// gives a null image, and the mark column then shows nothing.
constexpr auto kPKIconResource = "VXRDFIELDMARK_PRIMARYKEY";

// The built-in key mark, 10 x 10.
QImage DrawKeyGlyph()
{
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(QColor(128, 96, 0));
  painter.setBrush(QColor(244, 204, 48));
  painter.drawEllipse(0, 2, 4, 4);
  painter.fillRect(5, 4, 5, 2, QColor(128, 96, 0));
  painter.fillRect(7, 6, 1, 2, QColor(128, 96, 0));
  painter.fillRect(9, 6, 1, 3, QColor(128, 96, 0));
  return image;
}

// A picture given as file bytes; transparent pictures lose the colour of their
// bottom-left pixel.
QImage DecodePicture(const TvxImageRef& ref)
{
  // Bytes that Qt cannot decode give a null image, which callers read as no icon.
  QImage image = QImage::fromData(ref.Data);
  if (image.isNull() || !ref.Transparent)
    return image;
  // The loop below reads each scan line as QRgb values, which holds only for a 32-bit format, so
  // the conversion has to come first.
  image = image.convertToFormat(QImage::Format_ARGB32);
  // For a 16 x 16 picture this is pixel (0, 15). The comparison covers the alpha byte too, so a
  // pixel of the same colour but another opacity stays.
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key)
        line[x] = 0;
  }
  return image;
}

} // namespace

TVorlexDatasourceFieldsList::TVorlexDatasourceFieldsList(TVorlexDataSourceControl* window)
    : TvxCheckListBox(window), FWindow(window)
{
  setObjectName(QStringLiteral("FieldsList"));
  // The press handler gives the focus itself, after the focus guard.
  setFocusPolicy(Qt::TabFocus);
  // Links follow the fields they attach to.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    // Scrolling can still be reported while the window is going away, when Datasource() may
    // already be null.
    if (!FWindow->IsDestroying())
      FWindow->Datasource()->RealignLinks();
  });
}

TvxMetadataField* TVorlexDatasourceFieldsList::Field(int index) const
{
  // Null for a row that carries no metadata field, which is how the * row appears. The rest of the
  // class passes that null on as "all fields", so check it before use.
  return dynamic_cast<TvxMetadataField*>(Objects(index));
}

QString TVorlexDatasourceFieldsList::ItemText(int index) const
{
  const QListWidgetItem* it = item(index);
  if (!it)
    return QString();
  // Without an engine there are no name options to apply: a row with an object falls back to its
  // stored text and a row without one to the asterisk.
  const DaderEngine* engine = FWindow->IsDestroying() ? nullptr : FWindow->Component();
  if (!engine)
    return Objects(index) ? it->text() : QStringLiteral("*");
  return FieldsListTexts::NameText(*engine->FieldsListOptions()->NameColumnOptions(), Field(index),
                                   engine->UseAltNames());
}

bool TVorlexDatasourceFieldsList::IsShown() const
{
  // Hidden by choice, not merely because the page is not on screen yet.
  return !(FWindow->isHidden() && FWindow->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

QFont TVorlexDatasourceFieldsList::ColumnFont(TvxFontStyles style) const
{
  // All four style flags are overwritten, so a bold or italic font set on the list itself does not
  // show through; only its family and size carry over.
  QFont result = font();
  result.setBold(style & fsBold);
  result.setItalic(style & fsItalic);
  result.setUnderline(style & fsUnderline);
  result.setStrikeOut(style & fsStrikeOut);
  return result;
}

QImage TVorlexDatasourceFieldsList::PKIcon() const
{
  const DaderEngine* engine = FWindow->Component();
  if (!engine)
    return QImage();
  const TvxImageRef& ref = engine->FieldsListOptions()->MarkColumnOptions()->PKIcon();
  // The icon is asked for on every painted row, so the decoded picture is kept until the name, the
  // bytes or the transparency flag changes. The hash and the size stand for the bytes, which
  // avoids holding a second copy of them.
  const QString key = ref.ResourceName + u'|' + QString::number(qHash(ref.Data)) + u'|' +
                      QString::number(ref.Data.size()) + (ref.Transparent ? u't' : u'o');
  if (key != FPKIconKey) {
    FPKIconKey = key;
    // Picture bytes win over the resource name when both are set.
    if (!ref.Data.isEmpty())
      FPKIcon = DecodePicture(ref);
    else if (ref.ResourceName == QLatin1String(kPKIconResource))
      FPKIcon = DrawKeyGlyph();
    else
      FPKIcon = QImage();
  }
  return FPKIcon;
}

// ---- Drawing and measuring -----------------------------------------------------------------

std::vector<TvxFieldColumnStrip>
TVorlexDatasourceFieldsList::LayoutFieldTextArea(const QRect& rect, const TvxMetadataField* field,
                                                 bool selected, QRect* remaining) const
{
  // Cuts the row into one strip for each visible column, in draw order, and reports what is left
  // over. With a rect 200 wide from x = 0, a mark of 10 and a name of margin 4 and width 80, the
  // strips are 0 to 9 and 10 to 93, and the rest starts at 94. In a right-to-left layout the same
  // widths are taken from the right: 190 to 199, then 106 to 189.
  std::vector<TvxFieldColumnStrip> strips;
  // The part no column has taken yet, right edge exclusive.
  int left = rect.x(), right = rect.x() + rect.width();
  const DaderEngine* engine = FWindow->IsDestroying() ? nullptr : FWindow->Component();
  if (engine) {
    const TvxFieldsListOptions& options = *engine->FieldsListOptions();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const bool pk = field && field->PrimaryKey();
    // Negative widths count as zero, since they would move the edge backwards and make strips
    // overlap.
    auto take = [&](int width) {
      width = qMax(0, width);
      if (rtl) {
        right -= width;
        return QRect(right, rect.y(), width, rect.height());
      }
      left += width;
      return QRect(left - width, rect.y(), width, rect.height());
    };
    // Gives the top of the text, not its baseline: a row at y = 20 of height 18 with a font 14
    // high gives 22. DrawFieldTextArea adds the ascent.
    auto centred = [&](const QFont& font) {
      return rect.y() + (rect.height() - QFontMetrics(font).height()) / 2;
    };
    // An invalid colour tells the painter to keep the pen it was given. Columns that pass false
    // for always lose their own colour on a selected row, where it could be unreadable against the
    // highlight; the name keeps its colour.
    auto textColor = [&](TColor color, bool always) {
      return color != clNone && (always || !selected) ? ColorFromTColor(color, palette()) : QColor();
    };
    for (const TvxFieldsListBaseColumnOptions* column : options.ColumnsByDrawOrder()) {
      if (!column || !column->Visible())
        continue;
      TvxFieldColumnStrip strip;
      if (column == options.MarkColumnOptions()) {
        int width = column->Width();
        // Width 0 means as wide as the icon. The strip is taken for rows without a primary key as
        // well, so that the names line up.
        if (width == 0)
          width = PKIcon().isNull() ? 0 : PKIcon().width();
        strip.Strip = take(width);
      } else if (column == options.NameColumnOptions()) {
        const auto& name = *options.NameColumnOptions();
        strip.Kind = TvxFieldColumnStrip::Name;
        strip.Text = FieldsListTexts::NameText(name, field, engine->UseAltNames());
        strip.Font = ColumnFont(pk ? name.PKFontStyle() : name.FontStyle());
        strip.Color = textColor(pk ? name.PKFontColor() : name.FontColor(), true);
        if (!strip.Text.isEmpty()) {
          // For the name, Width() is a minimum and the margin comes on top: margin 4, text 60 and
          // Width() 80 take 84, while a text of 100 takes 104.
          const int width = qMax(QFontMetrics(strip.Font).horizontalAdvance(strip.Text), name.Width());
          strip.Strip = take(name.Margin() + width);
          strip.TextPos =
              QPoint(rtl ? strip.Strip.x() : strip.Strip.x() + name.Margin(), centred(strip.Font));
        } else {
          strip.Strip = take(0);
        }
      } else {
        // The cast below relies on each column other than mark and name being a text column; a new
        // kind of column needs a branch of its own before this one.
        const bool isType = column == options.TypeColumnOptions();
        const auto& text = *static_cast<const TvxFieldsListBaseTextColumnOptions*>(column);
        strip.Kind = isType ? TvxFieldColumnStrip::Type : TvxFieldColumnStrip::Description;
        strip.Text = isType ? FieldsListTexts::DrawnTypeText(*options.TypeColumnOptions(), field,
                                                             engine->SyntaxProvider())
                            : FieldsListTexts::DescriptionText(*options.DescriptionColumnOptions(), field);
        strip.Font = ColumnFont(text.FontStyle());
        strip.Color = textColor(text.FontColor(), false);
        // Here a width other than 0 is final and includes the margin, unlike the name's. An italic
        // type text of 50 with margin 4 takes 55, but with Width() 40 it takes 40 and is clipped
        // when drawn.
        int width = text.Width();
        if (width == 0 && !strip.Text.isEmpty()) {
          // Room for an italic text's overhang; the description always keeps a pixel.
          const int extra = isType ? ((text.FontStyle() & fsItalic) ? 1 : 0) : 1;
          width = QFontMetrics(strip.Font).horizontalAdvance(strip.Text) + text.Margin() + extra;
        }
        strip.Strip = take(width);
        strip.TextPos = QPoint(rtl ? strip.Strip.x() : strip.Strip.x() + text.Margin(), centred(strip.Font));
      }
      // Strips of zero width are kept as well; the drawing code skips them.
      strips.push_back(std::move(strip));
    }
  }
  // Columns wider than the row push left past right, so the leftover is held at zero instead of
  // going negative.
  if (remaining)
    *remaining = QRect(left, rect.y(), qMax(0, right - left), rect.height());
  return strips;
}

void TVorlexDatasourceFieldsList::DrawFieldTextArea(QPainter& painter, const QRect& rect,
                                                    const TvxMetadataField* field,
                                                    const QStyleOptionViewItem& state) const
{
  // Each strip fills its own background and the leftover is filled last, so together they cover
  // the row and no pixels of an earlier state remain.
  const bool selected = state.state & QStyle::State_Selected;
  const QBrush brush = selected ? state.palette.highlight() : state.palette.base();
  QRect remaining;
  const std::vector<TvxFieldColumnStrip> strips = LayoutFieldTextArea(rect, field, selected, &remaining);
  for (const TvxFieldColumnStrip& strip : strips) {
    if (strip.Strip.isEmpty())
      continue;
    // The clip, font and pen belong to this strip alone; without the save and restore the next
    // strip would be clipped to this one as well.
    painter.save();
    painter.fillRect(strip.Strip, brush);
    painter.setClipRect(strip.Strip, Qt::IntersectClip);
    if (strip.Kind == TvxFieldColumnStrip::Mark) {
      const QImage icon = PKIcon();
      if (field && field->PrimaryKey() && !icon.isNull()) {
        // Strips exist only if LayoutFieldTextArea found an engine, so Component() is not null
        // here.
        const int margin = FWindow->Component()->FieldsListOptions()->MarkColumnOptions()->Margin();
        // The icon is centred in the strip and then shifted by the margin: strip x 10 and width
        // 16, icon 10, margin 2 gives 13 + 2 = 15.
        const int x = (2 * strip.Strip.x() + strip.Strip.width() - icon.width()) / 2 + margin;
        const int y = (2 * rect.y() + rect.height() - icon.height()) / 2;
        painter.drawImage(x, y, icon);
      }
    } else if (!strip.Text.isEmpty()) {
      painter.setFont(strip.Font);
      if (strip.Color.isValid())
        painter.setPen(strip.Color);
      painter.drawText(strip.TextPos + QPoint(0, QFontMetrics(strip.Font).ascent()), strip.Text);
    }
    painter.restore();
  }
  painter.fillRect(remaining, brush);
}

void TVorlexDatasourceFieldsList::OnDrawItemInternal(QPainter& painter, int index, const QRect& rect,
                                                     const QStyleOptionViewItem& state)
{
  if (index < 0 || FWindow->IsDestroying())
    return;
  DrawFieldTextArea(painter, rect, Field(index), state);
}

int TVorlexDatasourceFieldsList::CalcFieldWidth(bool byContent, const TvxMetadataField* field) const
{
  // Adds up what one row needs, by the rules of LayoutFieldTextArea. Change the two together, or
  // texts get cut off or the window grows too wide.
  const DaderEngine* engine = FWindow->IsDestroying() ? nullptr : FWindow->Component();
  if (!engine)
    return 0;
  const TvxFieldsListOptions& options = *engine->FieldsListOptions();
  const bool shown = IsShown();
  int width = 0;
  for (const TvxFieldsListBaseColumnOptions* column : options.ColumnsByDrawOrder()) {
    if (!column || !column->Visible())
      continue;
    if (column == options.MarkColumnOptions()) {
      width += column->Width() != 0 ? column->Width() : (PKIcon().isNull() ? 0 : PKIcon().width());
    } else if (column == options.NameColumnOptions()) {
      const auto& name = *options.NameColumnOptions();
      const QString text = FieldsListTexts::NameText(name, field, engine->UseAltNames());
      // Texts are not measured while the window is hidden by choice; the mark column still counts.
      if (!shown || text.isEmpty())
        continue;
      const QFont font = ColumnFont(field && field->PrimaryKey() ? name.PKFontStyle() : name.FontStyle());
      // The key's own font style is used for measuring as well, because a bold name is wider than
      // a plain one.
      width += name.Margin() + qMax(QFontMetrics(font).horizontalAdvance(text), name.Width());
    } else if (column == options.TypeColumnOptions() && byContent && shown) {
      // The description never widens the window.
      const auto& type = *options.TypeColumnOptions();
      // The text comes from MeasuredTypeText and not from DrawnTypeText, so the measured type need
      // not be the string that is painted.
      const QString text = FieldsListTexts::MeasuredTypeText(type, field, engine->SyntaxProvider());
      if (type.Width() != 0)
        width += type.Width();
      else if (!text.isEmpty())
        width += QFontMetrics(ColumnFont(type.FontStyle())).horizontalAdvance(text) + type.Margin();
    }
  }
  return width;
}

int TVorlexDatasourceFieldsList::CalcOptimalWidth(bool byContent) const
{
  // The null field measures the * row, so the result also holds for a datasource without fields.
  int widest = CalcFieldWidth(byContent, nullptr);
  if (!FWindow->IsDestroying())
    if (const TvxMetadataFieldsList* fields = FWindow->Datasource()->GetFields())
      for (int i = 0; i < fields->Count(); ++i)
        widest = qMax(widest, CalcFieldWidth(byContent, fields->Items(i)));
  // The check box and a fixed allowance are added once, after the maximum: a widest row of 120
  // with a check box of 16 gives 160.
  return widest + GetCheckSize().width() + 24;
}

// ---- Ticking and double clicks -------------------------------------------------------------

bool TVorlexDatasourceFieldsList::FocusedField(TFieldAction& action) const
{
  // Collects what an edit of the current row needs. On false the action may be half filled, so
  // callers must drop it. On true Engine and List are set, but Field can still be null, for the *
  // row.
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
  // Adding is allowed unless a handler clears the flag.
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

void TVorlexDatasourceFieldsList::LogFieldRow(const TFieldAction& a, TvxSelectItem* row) const
{
  TvxLogHelper& log = a.Engine->Log();
  // Leaves before any text is built, as this runs on each edit.
  if (!log.IsActive())
    return;
  const QString field = a.Field ? a.Field->NameStrNotQuoted() : QStringLiteral("nil");
  // A null row stands for a removal. For an addition the row must already be in the list, since
  // its index is logged.
  if (row)
    log.Debug(QStringLiteral("TvxSelectList.AddFieldRow(%d, %p): ADatasource = \"%s\", AField = \"%s\""),
              {a.List->IndexOf(row), static_cast<const void*>(row), a.Datasource->GetNameInDader(), field});
  else
    log.Debug(QStringLiteral("RemoveFieldRows: ADatasource = \"%s\", AField = \"%s\""),
              {a.Datasource->GetNameInDader(), field});
}

void TVorlexDatasourceFieldsList::UpdateTreePosition() const
{
  if (FWindow->IsDestroying())
    return;
  if (IvxDesignerHost* host = FWindow->Component()->DesignerHost())
    host->UpdateTreePosition(FWindow->Datasource());
}

void TVorlexDatasourceFieldsList::ClickCheck()
{
  TFieldAction a;
  if (!FocusedField(a))
    return;
  UpdateTreePosition();
  // The box has already changed when this runs, so its state is what the user wants: ticked adds
  // the field, unticked removes it.
  const bool checked = Checked(currentRow());
  const TSQLQualifiedName* name = a.Field ? a.Field->Name() : nullptr;
  TvxDesignerGuard::Run(a.Engine, [&] {
    WithBatch(a.List, [&] {
      if (checked) {
        if (!AllowAdding(a))
          return;
        // A field that already has a row is reused and only switched to output, so ticking does
        // not create a duplicate. The added event is sent in both cases, the log entry only for a
        // new row.
        TvxSelectItem* row = a.List->FindField(a.Datasource, name);
        if (!row) {
          row = a.List->AddField(a.Datasource, name);
          LogFieldRow(a, row);
        }
        row->SetSelectUI(true);
        Added(a, row);
      } else {
        bool allow = true;
        if (a.Engine->OnDatasourceFieldRemoving)
          a.Engine->OnDatasourceFieldRemoving(a.Engine, a.UnionSubDader, a.Datasource, a.Field, allow);
        if (!allow)
          return;
        // Removal goes by datasource and field name, not by row, so no row is passed to the log or
        // to the removed event.
        a.List->RemoveFields(a.Datasource, name);
        LogFieldRow(a, nullptr);
        if (a.Engine->OnDatasourceFieldRemoved)
          a.Engine->OnDatasourceFieldRemoved(a.Engine, a.UnionSubDader, a.Datasource, a.Field);
      }
    });
  });
}

void TVorlexDatasourceFieldsList::ShowRowInGrid(const TFieldAction& a, TvxSelectItem* row) const
{
  // Works only if the select list's first control is a columns grid; otherwise the new row is
  // added without being shown.
  auto* control = dynamic_cast<IvxSelectListControl*>(a.List->GetControls(0));
  if (!control)
    return;
  QWidget* widget = TvxWidgetControl::WidgetOf(a.List, 0);
  // Focus moves only to a grid that can take it; the current row is set either way.
  if (widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus)
    widget->setFocus(Qt::OtherFocusReason);
  control->SetCurrentRow(a.List->IndexOf(row));
  if (auto* grid = qobject_cast<TVorlexSelectListControl*>(widget))
    if (const int criteria = grid->ColumnOfKind(slcConditions); criteria >= 0)
      control->SetCurrentCol(criteria - grid->FixedCols());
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
    // The grid is moved before the event is sent, so a handler finds the new row already current.
    ShowRowInGrid(a, row);
    Added(a, row);
  });
}

// ---- Mouse and keys ------------------------------------------------------------------------

void TVorlexDatasourceFieldsList::mousePressEvent(QMouseEvent* event)
{
  // The destroying test comes first, so the guard is not asked about a window that is going away.
  // The result is kept because contextMenuEvent needs it after the press is over.
  FPressRefused = FWindow->IsDestroying() || !TvxDesignerGuard::PassMousePress(FWindow->Component(), this);
  if (FPressRefused)
    return;
  FWindow->raise();
  if (!hasFocus() && isEnabled())
    setFocus(Qt::OtherFocusReason);
  // Ticking may rebuild what the window shows.
  const QPointer<TVorlexDatasourceFieldsList> self(this);
  // The base class makes the pressed row current, and StartFieldDrag and UpdateTreePosition depend
  // on that, so they must follow it.
  TvxCheckListBox::mousePressEvent(event);
  if (!self || FWindow->IsDestroying())
    return;
  StartFieldDrag(event);
  UpdateTreePosition();
}

void TVorlexDatasourceFieldsList::StartFieldDrag(QMouseEvent* event)
{
  const int index = currentRow();
  if (index < 0 || event->button() != Qt::LeftButton)
    return;
  // A press on the check box or just beside it only ticks.
  const int x = int(event->position().x());
  // With a check box of 16 the limit is 20: a press at x = 20 only ticks, one at 21 may start a
  // drag. Mirrored in a viewport 200 wide, x = 180 and beyond only ticks.
  const int limit = GetCheckSize().width() + 4;
  if (layoutDirection() == Qt::RightToLeft ? x >= viewport()->width() - limit : x <= limit)
    return;
  TvxDatasource* datasource = FWindow->Datasource();
  DaderEngine* engine = FWindow->Component();
  TvxMetadataField* field = Field(index);
  bool allow = true;
  if (engine->OnBeforeDatasourceFieldDrag)
    TvxDesignerGuard::Run(engine, [&] {
      engine->OnBeforeDatasourceFieldDrag(engine, datasource->UnionSubDader(), datasource, field, allow);
    });
  if (!allow)
    return;
  // Data gets the field's index only if the field is found in the datasource's list; for the * row
  // it keeps its default.
  TvxDragPayload payload;
  payload.Kind = TvxDragPayload::TKind::Field;
  payload.Source = datasource;
  payload.SourceWidget = this;
  // The columns grid takes the field by its index in the datasource's list.
  if (const TvxMetadataFieldsList* fields = field ? datasource->GetFields() : nullptr)
    for (int i = 0; i < fields->Count(); ++i)
      if (fields->Items(i) == field)
        payload.Data = i;
  // The view's events arrive at the viewport, so the controller watches that.
  TvxDragController::Instance().Press(viewport(), event->globalPosition().toPoint(), std::move(payload),
                                      QApplication::startDragDistance());
}

void TVorlexDatasourceFieldsList::keyPressEvent(QKeyEvent* event)
{
  // Delete with a modifier goes to the base class. Release acts after the current event, so the
  // list still exists when this handler returns.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    FWindow->Release();
    return;
  }
  TvxCheckListBox::keyPressEvent(event);
}

void TVorlexDatasourceFieldsList::contextMenuEvent(QContextMenuEvent* event)
{
  // The window's menu; a press from outside the designer has only activated it.
  if (event->reason() != QContextMenuEvent::Mouse || !FPressRefused)
    FWindow->PopupMenu(event->globalPos());
  // Accepted even when no menu was shown, so that the event does not travel on to the parent
  // widget.
  event->accept();
}

void TVorlexDatasourceFieldsList::focusInEvent(QFocusEvent* event)
{
  TvxCheckListBox::focusInEvent(event);
  // Both focus handlers pass only the reason; the call does not say whether the focus came or
  // went.
  FWindow->FocusChanged(event->reason());
}

void TVorlexDatasourceFieldsList::focusOutEvent(QFocusEvent* event)
{
  TvxCheckListBox::focusOutEvent(event);
  FWindow->FocusChanged(event->reason());
}

// ---- Linking fields by dragging -----------------------------------------------------------

TvxMetadataRelation* TVorlexDatasourceFieldsList::FindCorrespondingRelation(TvxDatasource* from,
                                                                            const TvxMetadataField* fromField,
                                                                            TvxDatasource* to,
                                                                            const TvxMetadataField* toField)
{
  // Looks for a foreign key between the two fields in both directions, as the user may drag from
  // either end. Dragging Orders.CustomerId onto Customers.Id finds nothing with Orders as the key
  // side, and the second search, with Customers as the key side, finds it. The first match wins,
  // and null means the fields are not related.
  TvxMetadataObject* fromObject = from->GetMetadataObject();
  TvxMetadataObject* toObject = to->GetMetadataObject();
  if (!fromObject || !toObject || !fromField || !toField)
    return nullptr;
  TvxBaseSQLContext* context = from->SQLContext();
  // A relation of key's object from keyField to childField of child's object.
  auto search = [context](TvxMetadataObject* key, const TvxMetadataField* keyField, TvxMetadataObject* child,
                          const TvxMetadataField* childField) -> TvxMetadataRelation* {
    TvxMetadataRelationsList* relations = key->Relations();
    for (int i = 0; relations && i < relations->Count(); ++i) {
      TvxMetadataRelation* r = relations->Items(i);
      // Keys of several columns are passed over, because one dragged pair of fields cannot stand
      // for the whole relation.
      if (r->KeyFields()->Count() != 1 || r->ChildFields()->Count() != 1 ||
          !context->IsQualifiedNamesEqual(r->KeyFields()->Items(0), keyField->Name()) ||
          !context->IsQualifiedNamesEqual(r->ChildFields()->Items(0), childField->Name()))
        continue;
      // The child matches either as the same object or by its full name, so a relation that only
      // names its child table is found too.
      if (r->ChildMetadataObject() == child ||
          context->IsQualifiedNamesEqual(child->FullName(), r->ChildTable()))
        return r;
    }
    return nullptr;
  };
  if (TvxMetadataRelation* relation = search(fromObject, fromField, toObject, toField))
    return relation;
  return search(toObject, toField, fromObject, fromField);
}

TVorlexDatasourceFieldsList*
TVorlexDatasourceFieldsList::FieldsListSource(const TvxDragPayload& payload) const
{
  // Null means the drag is not a field from a list on the same pane, and the callers then leave it
  // to the window. A source widget that has been deleted also ends up as null.
  if (payload.Kind != TvxDragPayload::TKind::Field)
    return nullptr;
  auto* source = qobject_cast<TVorlexDatasourceFieldsList*>(payload.SourceWidget.data());
  return source && source->Window()->parentWidget() == FWindow->parentWidget() ? source : nullptr;
}

bool TVorlexDatasourceFieldsList::ProposeLink(const TvxDragPayload& payload, const QPoint& pos,
                                              TLinkProposal& proposal) const
{
  proposal.Source = FieldsListSource(payload);
  if (!proposal.Source || proposal.Source->Window()->IsDestroying() || FWindow->IsDestroying())
    return false;
  // pos is in the list's coordinates while itemAt expects the viewport's.
  const QListWidgetItem* target = itemAt(viewport()->mapFrom(this, pos));
  proposal.ToField = target ? Field(row(target)) : nullptr;
  // The dragged field is the source's current row, so that row must not change while the drag is
  // under way.
  proposal.FromField = proposal.Source->Field(proposal.Source->currentRow());
  proposal.FromDatasource = proposal.Source->Window()->Datasource();
  proposal.ToDatasource = FWindow->Datasource();
  // The * row at either end and a drop onto the same datasource cannot make a link. Relation may
  // be null even when true is returned.
  if (!proposal.ToField || !proposal.FromField || proposal.FromDatasource == proposal.ToDatasource ||
      !proposal.ToDatasource->UnionSubDader())
    return false;
  proposal.Relation = FindCorrespondingRelation(proposal.FromDatasource, proposal.FromField,
                                                proposal.ToDatasource, proposal.ToField);
  return true;
}

bool TVorlexDatasourceFieldsList::DragOver(const TvxDragPayload& payload, const QPoint& pos)
{
  if (FWindow->IsDestroying())
    return false;
  if (!FieldsListSource(payload))
    return FWindow->DragOver(payload, mapTo(FWindow, pos));
  TLinkProposal p;
  if (!ProposeLink(payload, pos, p))
    return false;
  TvxUnionSubDader* u = p.ToDatasource->UnionSubDader();
  const TSQLQualifiedName* fromName = p.FromField->Name();
  const TSQLQualifiedName* toName = p.ToField->Name();
  // A link between the two fields counts in either direction, so dragging back the other way does
  // not offer a second one.
  if (u->FindLink(p.FromDatasource, fromName, p.ToDatasource, toName) ||
      u->FindLink(p.ToDatasource, toName, p.FromDatasource, fromName))
    return false;
  DaderEngine* engine = FWindow->Component();
  const TvxLinkOptions& options = *engine->LinkOptions();
  // With lmAllowRelationsOnly a pair without a matching relation is refused; a setting other than
  // these two refuses every pair.
  bool accept = options.LinkManipulations() == lmAllow ||
                (options.LinkManipulations() == lmAllowRelationsOnly && p.Relation);
  if (accept && options.LinkCompatibleTypesOnly())
    accept = p.FromField->FieldType() == p.ToField->FieldType();
  // The handler is asked only about links the options accept, so it can turn one down but not
  // bring back a refused one.
  if (accept && engine->OnLinkDragOver)
    TvxDesignerGuard::Run(engine, [&] {
      engine->OnLinkDragOver(engine, u, p.FromDatasource, p.FromField, p.ToDatasource, p.ToField, p.Relation,
                             accept);
    });
  return accept;
}

void TVorlexDatasourceFieldsList::DragDrop(const TvxDragPayload& payload, const QPoint& pos)
{
  if (FWindow->IsDestroying())
    return;
  if (!FieldsListSource(payload)) {
    FWindow->DragDrop(payload, mapTo(FWindow, pos));
    return;
  }
  // The proposal is worked out again from the drop position, but the link options and existing
  // links are not looked at here: a drop is expected only where DragOver has accepted.
  TLinkProposal p;
  if (!ProposeLink(payload, pos, p))
    return;
  DaderEngine* engine = FWindow->Component();
  TvxUnionSubDader* u = p.ToDatasource->UnionSubDader();
  TvxDesignerGuard::Run(engine, [&] {
    bool allow = true;
    if (engine->OnLinkCreating)
      engine->OnLinkCreating(engine, u, p.FromDatasource, p.FromField, p.ToDatasource, p.ToField, p.Relation,
                             allow);
    if (!allow)
      return;
    // The link runs from the dragged field to the one it was dropped on, whichever side the
    // relation has as its key. AddLink may return null, and then no created event is sent.
    TvxLink* link = u->AddLink(p.FromDatasource, p.FromField->Name(), p.ToDatasource, p.ToField->Name());
    if (link && engine->OnLinkCreated)
      engine->OnLinkCreated(engine, link);
  });
}

} // namespace vx
