/*
 * Implements the window that shows one datasource on the design pane: a self-drawn frame and
 * caption around a fields list, a collapse button and a side panel for linked objects. Moves and
 * sizes, whether from the mouse, a restore or the automatic sizing, pass through ApplyGeometry,
 * which snaps and clamps them; AfterGeometryChange then stores the result in the datasource and
 * realigns pane and links. Widget positions are relative to the scrolled viewport, while the
 * datasource keeps content coordinates, so the scroll position is added or subtracted at each
 * crossing. An adapter at the end forwards the model's calls and detaches the window when it is
 * destroyed.
 */
#include "designer/pane/TVorlexDataSourceControl.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/IvxUnionPageWidgets.h"
#include "designer/TvxPopupMenuView.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "designer/TvxImageList.h"
#include "designer/VxGlyphs.h"
#include "designer/VxVisuals.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace vx {

namespace {

// The collapse (pointing up) and expand (pointing down) glyphs, 11 x 7.
QIcon ArrowGlyph(bool up, const QColor& color)
{
  QPixmap pixmap(11, 7);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  QPainterPath path;
  if (up) {
    path.moveTo(5.5, 0.5);
    path.lineTo(10.5, 6.5);
    path.lineTo(0.5, 6.5);
  } else {
    path.moveTo(0.5, 0.5);
    path.lineTo(10.5, 0.5);
    path.lineTo(5.5, 6.5);
  }
  path.closeSubpath();
  painter.drawPath(path);
  return QIcon(pixmap);
}

// The target takes left, top, right and bottom with the far edges outside the rectangle, so x plus
// width is used in place of QRect::right(). A QRect at 10, 20 of size 30 by 40 becomes 10, 20, 40,
// 60.
TvxRect ToTvxRect(const QRect& r)
{
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

} // namespace

// A null datasource is accepted and leaves FComponent null as well. The starting size is only a
// minimum; the real one comes with RestoreControlStateFromOwner.
TVorlexDataSourceControl::TVorlexDataSourceControl(TvxDatasource* datasource, QWidget* parent)
    : QFrame(parent), FDatasource(datasource), FComponent(datasource ? datasource->Component() : nullptr),
      FFieldsList(new TVorlexDatasourceFieldsList(this)), FCollapseButton(new QToolButton(this))
{
  setObjectName(QStringLiteral("DatasourceWindow"));
  TvxDesignerGuard::Install();
  // The window takes no focus itself: the fields list holds it, and FocusChanged derives the
  // active state from that list.
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, move events would come only with a button held, and the resize cursors would
  // not appear on hover.
  setMouseTracking(true);
  setAutoFillBackground(true);
  FCollapseButton->setObjectName(QStringLiteral("CollapseButton"));
  FCollapseButton->setAutoRaise(true);
  FCollapseButton->setFocusPolicy(Qt::NoFocus);
  FCollapseButton->setIconSize(QSize(11, 7));
  connect(FCollapseButton, &QToolButton::clicked, this, [this] { SetCollapsed(!FCollapsed); });
  UpdateCollapseGlyph();
  UpdateMinHeight();
  resize(kMinWidth, FMinHeight);

  // The panel is a sibling of the window, not a child, because it stands outside the window's
  // frame and a child would be clipped there. A window without a parent has no panel, hence the
  // null tests on FLinkedPanel.
  if (parent) {
    FLinkedPanel = new QFrame(parent);
    FLinkedPanel->setObjectName(QStringLiteral("LinkedObjectsPanel"));
    FLinkedPanel->setAutoFillBackground(true);
    FLinkedPanel->setBackgroundRole(QPalette::Button);
    FLinkedPanel->hide();
    FLinkedButton = new QToolButton(FLinkedPanel);
    FLinkedButton->setObjectName(QStringLiteral("LinkedObjectsButton"));
    FLinkedButton->setAutoRaise(true);
    FLinkedButton->setFocusPolicy(Qt::NoFocus);
    FLinkedButton->setIcon(LinkGlyph());
    FLinkedButton->setIconSize(QSize(16, 16));
    FLinkedButton->setGeometry(5, 2, kLinkedButtonSide, kLinkedButtonSide);
    FLinkedButton->setToolTip(LocalizedMessage(vxRDAddLinkedObject));
    FLinkedPanel->resize(kLinkedButtonSide + 8, kLinkedButtonSide + 5);
    connect(FLinkedButton, &QToolButton::clicked, this, &TVorlexDataSourceControl::ShowReferencingObjects);
  }
}

TVorlexDataSourceControl::~TVorlexDataSourceControl()
{
  // The panel belongs to the parent widget, so it would stay on the pane if the window did not
  // delete it here.
  delete FLinkedPanel.data();
}

// Called when the adapter goes away. The widget may live on for a while, and from now on it must
// not reach the model: the flag and the null pointers stop the later handlers.
void TVorlexDataSourceControl::DetachModel()
{
  FDestroying = true;
  FDatasource = nullptr;
  FComponent = nullptr;
}

// The window sits on the pane's viewport, so the pane is its grandparent. Null when the window has
// no parent or was put on another kind of widget.
TVorlexWorkArea* TVorlexDataSourceControl::Pane() const
{
  QWidget* viewport = parentWidget();
  return viewport ? qobject_cast<TVorlexWorkArea*>(viewport->parentWidget()) : nullptr;
}

// ---- Caption and frame -------------------------------------------------------------------

void TVorlexDataSourceControl::SetCaption(const QString& caption)
{
  if (caption == FCaption)
    return;
  FCaption = caption;
  setWindowTitle(caption);
  update();
}

int TVorlexDataSourceControl::CaptionHeight() const
{
  return fontMetrics().height() + 6;
}

QRect TVorlexDataSourceControl::ClientRect() const
{
  const int top = kFrameWidth + CaptionHeight();
  // The sizes are held at zero, so a window squeezed below its frame and caption yields an empty
  // rectangle rather than a negative one.
  return QRect(kFrameWidth, top, qMax(0, width() - 2 * kFrameWidth), qMax(0, height() - top - kFrameWidth));
}

// Takes a rectangle laid out from the left and mirrors it within the window for right-to-left
// reading. In a window 100 wide, a part at x 80 and 10 wide moves to x 10.
QRect TVorlexDataSourceControl::CaptionPart(const QRect& fromLeft) const
{
  return QStyle::visualRect(layoutDirection(), rect(), fromLeft);
}

QRect TVorlexDataSourceControl::CloseBoxRect() const
{
  // At the end of the caption: the right in a language read from the left, else the left.
  const int size = CaptionHeight() - 6;
  // The box is a square inset by 3 pixels from the caption's top, bottom and end.
  return CaptionPart(QRect(width() - kFrameWidth - 3 - size, kFrameWidth + 3, size, size));
}

// Sorts a point into frame edge, corner, close box, caption or client area. The corners are tested
// first, since a corner point also lies on two edges. Points outside the window count as edges, so
// a button released beyond the window does not hit the close box.
TVorlexDataSourceControl::THit TVorlexDataSourceControl::HitTest(const QPoint& pos) const
{
  const bool left = pos.x() < kFrameWidth, right = pos.x() >= width() - kFrameWidth;
  const bool top = pos.y() < kFrameWidth, bottom = pos.y() >= height() - kFrameWidth;
  if (top && left)
    return THit::TopLeft;
  if (top && right)
    return THit::TopRight;
  if (bottom && left)
    return THit::BottomLeft;
  if (bottom && right)
    return THit::BottomRight;
  if (left)
    return THit::Left;
  if (right)
    return THit::Right;
  if (top)
    return THit::Top;
  if (bottom)
    return THit::Bottom;
  if (pos.y() < kFrameWidth + CaptionHeight())
    return CloseBoxRect().contains(pos) ? THit::Close : THit::Caption;
  return THit::Client;
}

// A hit that cannot resize drops the window's own cursor, and the parent's shows again.
void TVorlexDataSourceControl::UpdateCursor(THit hit)
{
  switch (hit) {
  case THit::Left:
  case THit::Right:
    setCursor(Qt::SizeHorCursor);
    break;
  case THit::Top:
  case THit::Bottom:
    setCursor(Qt::SizeVerCursor);
    break;
  case THit::TopLeft:
  case THit::BottomRight:
    setCursor(Qt::SizeFDiagCursor);
    break;
  case THit::TopRight:
  case THit::BottomLeft:
    setCursor(Qt::SizeBDiagCursor);
    break;
  default:
    unsetCursor();
    break;
  }
}

// Draws back to front: background and outline, caption bar, picture, text, close cross. Positions
// are worked out from the left and mirrored by CaptionPart just before use, so the same arithmetic
// serves the two reading orders.
void TVorlexDataSourceControl::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Button));
  painter.setPen(pal.color(QPalette::Shadow));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect caption(kFrameWidth, kFrameWidth, width() - 2 * kFrameWidth, CaptionHeight());
  const QColor bar = FActive ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid);
  painter.fillRect(caption, bar);
  const QColor ink = FActive ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::ButtonText);
  // The application's picture for the datasource's kind (when it gave an image list) or a
  // small table glyph before the caption, and the caption up to the close box; both start
  // at the right in a language read from the right.
  const QIcon icon = IsDestroying()
                         ? QIcon()
                         : TvxImageList::ImageOf(FComponent->AddObjectFormOptions()->ImageListSmall(),
                                                 FDatasource->GetIconIndex());
  // A low caption shrinks the picture: 21 pixels leave the full 16, a caption of 14 gives 12.
  const int iconSide = std::min(16, caption.height() - 2);
  const QRect glyphFromLeft =
      icon.isNull()
          ? QRect(caption.x() + 3, caption.y() + (caption.height() - 10) / 2, 12, 10)
          : QRect(caption.x() + 2, caption.y() + (caption.height() - iconSide) / 2, iconSide, iconSide);
  const QRect glyph = CaptionPart(glyphFromLeft);
  painter.setPen(ink);
  painter.setBrush(Qt::NoBrush);
  if (!icon.isNull()) {
    icon.paint(&painter, glyph);
  } else {
    painter.drawRect(glyph.adjusted(0, 0, -1, -1));
    painter.drawLine(glyph.x(), glyph.y() + 3, glyph.right(), glyph.y() + 3);
    painter.drawLine(glyph.x() + 5, glyph.y() + 3, glyph.x() + 5, glyph.bottom());
  }
  const QRect close = CloseBoxRect();
  // Mirroring twice gives the rectangle back.
  const QRect closeFromLeft = CaptionPart(close);
  // The text starts 5 pixels after the picture's last column and stops 3 before the close box.
  // With the picture ending at 20 and the box at 180 it begins at 25 and is 180 - 20 - 8 = 152
  // wide, ending at 177.
  const QRect text = CaptionPart(QRect(glyphFromLeft.right() + 5, caption.y(),
                                       closeFromLeft.x() - glyphFromLeft.right() - 8, caption.height()));
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  // Leading alignment: the painter takes the window's reading order.
  painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine,
                   QFontMetrics(font).elidedText(FCaption, Qt::ElideRight, text.width()));
  painter.drawLine(close.topLeft() + QPoint(2, 2), close.bottomRight() - QPoint(2, 2));
  painter.drawLine(close.topRight() + QPoint(-2, 2), close.bottomLeft() + QPoint(2, -2));
}

void TVorlexDataSourceControl::changeEvent(QEvent* event)
{
  QFrame::changeEvent(event);
  // The caption bar is drawn mirrored for the other reading order.
  if (event->type() == QEvent::LayoutDirectionChange)
    update();
}

// ---- Layout and geometry -----------------------------------------------------------------

void TVorlexDataSourceControl::LayoutChildren()
{
  QRect client = ClientRect();
  // isHidden tells the button's own state; isVisible would also be false while the window itself
  // is not shown yet, and a layout made then would leave no room for the button.
  if (!FCollapseButton->isHidden()) {
    const bool top = FComponent && FComponent->FieldsListOptions()->CollapseExpandButtonLocation() == alTop;
    // The button gets no more than the client area has, so in a very low window it takes what is
    // left and the list is hidden.
    const int h = qMin(kCollapseButtonHeight, client.height());
    if (top) {
      FCollapseButton->setGeometry(client.x(), client.y(), client.width(), h);
      client.setTop(client.top() + h);
    } else {
      // QRect::bottom() is the last row inside the rectangle, so one is added to place the button
      // flush with the client area's lower edge.
      FCollapseButton->setGeometry(client.x(), client.bottom() + 1 - h, client.width(), h);
      client.setBottom(client.bottom() - h);
    }
  }
  FFieldsList->setGeometry(client);
  FFieldsList->setVisible(!FCollapsed && client.height() > 0);
}

// The window's rectangle in content coordinates, which do not change when the pane scrolls: at x
// 30 with the pane scrolled by 100 the window stands at 130.
QRect TVorlexDataSourceControl::ContentGeometry() const
{
  const TVorlexWorkArea* pane = Pane();
  return geometry().translated(pane ? pane->ScrollPosition() : QPoint());
}

// Takes a rectangle in viewport coordinates, raises it to the minimum size, snaps it to the grid
// and keeps it within the content's top and left. Callers may pass any size and must read the
// geometry back, as the result can differ from what they asked for.
void TVorlexDataSourceControl::ApplyGeometry(QRect rect)
{
  if (FDestroying)
    return;
  rect.setWidth(qMax(rect.width(), kMinWidth));
  rect.setHeight(qMax(rect.height(), FMinHeight));
  const TVorlexWorkArea* pane = Pane();
  const QPoint scroll = pane ? pane->ScrollPosition() : QPoint();
  // With a component its grid setting decides, where 0 means no snapping; without one the grid is
  // 5.
  const int grid = FComponent ? (FComponent->SnapToGrid() ? FComponent->GridSize() : 0) : 5;
  int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  if (grid > 0) {
    // Snapped in content coordinates, so the grid stays put while the pane scrolls; a
    // size change from the left or top keeps the opposite edge.
    const int dx = (scroll.x() + x) % grid;
    // With grid 5, scroll 3 and x 14 the content position is 17, so dx is 2 and x becomes 12,
    // which is 15 in content coordinates. If the width is changing too, those 2 pixels are added
    // to it, so the right edge stays where it was asked for. In a plain move the width is left
    // alone.
    const int dy = (scroll.y() + y) % grid;
    x -= dx;
    y -= dy;
    if (w != width())
      w += dx;
    if (h != height())
      h += dy;
  }
  if (pane) {
    // A viewport position of minus the scroll is content position 0, the lowest one allowed.
    x = qMax(x, -scroll.x());
    y = qMax(y, -scroll.y());
  }
  setGeometry(x, y, w, h);
  // Qt holds back move and resize events for a widget that is not shown, so the follow-up is
  // called directly. For a shown window the events call it as well, and the comparison with
  // FSavedContent makes the repeat harmless.
  AfterGeometryChange();
}

// The common end of each change of place or size. The children are laid out in any case; the model
// and the pane hear of it only when the content geometry differs from the last one saved.
void TVorlexDataSourceControl::AfterGeometryChange()
{
  LayoutChildren();
  if (IsDestroying())
    return;
  const QRect content = ContentGeometry();
  // A scroll of the pane moves the window without moving its content position.
  if (content == FSavedContent)
    return;
  // Remembered before the calls below, so that one which leads back here with the same geometry
  // ends at the test above.
  FSavedContent = content;
  SaveControlStateToOwner();
  if (TVorlexWorkArea* pane = Pane())
    pane->AlignControls();
  // Comes after the save, so the datasource already holds the new rectangle when its links are
  // realigned.
  FDatasource->RealignLinks();
  // A restore puts back what the model knows, so the layout handler is not told about it.
  if (!FRestoring && FComponent && FComponent->OnLayoutChanged)
    FComponent->OnLayoutChanged(FComponent);
}

void TVorlexDataSourceControl::resizeEvent(QResizeEvent* event)
{
  QFrame::resizeEvent(event);
  AfterGeometryChange();
  PlaceLinkedObjectsPanel();
}

void TVorlexDataSourceControl::moveEvent(QMoveEvent* event)
{
  QFrame::moveEvent(event);
  AfterGeometryChange();
  PlaceLinkedObjectsPanel();
}

void TVorlexDataSourceControl::showEvent(QShowEvent* event)
{
  QFrame::showEvent(event);
  if (TVorlexWorkArea* pane = Pane())
    pane->AlignControls();
}

void TVorlexDataSourceControl::hideEvent(QHideEvent* event)
{
  QFrame::hideEvent(event);
  // The panel is a sibling of the window, so Qt does not hide it along with it.
  if (FLinkedPanel)
    FLinkedPanel->hide();
  if (TVorlexWorkArea* pane = Pane())
    pane->AlignControls();
}

// ---- Collapsing and sizes ----------------------------------------------------------------

void TVorlexDataSourceControl::UpdateCollapseGlyph()
{
  // The arrow shows what a click will do: up, to collapse, while the window is open.
  FCollapseButton->setIcon(ArrowGlyph(!FCollapsed, palette().color(QPalette::ButtonText)));
}

void TVorlexDataSourceControl::SetCollapsed(bool value)
{
  // Setting the current state again returns here, so a height the user chose is not replaced by
  // the optimal one.
  if (value == FCollapsed)
    return;
  if (value)
    Collapse();
  else
    Expand();
}

void TVorlexDataSourceControl::Collapse()
{
  // The flag is set first, because SetOptimalHeight and the glyph both read it.
  FCollapsed = true;
  SetOptimalHeight();
  UpdateCollapseGlyph();
}

void TVorlexDataSourceControl::Expand()
{
  FCollapsed = false;
  SetOptimalHeight();
  UpdateCollapseGlyph();
}

// The least height is frame and caption plus the collapse button, or plus one list row where the
// button is switched off. It is also the height of a collapsed window. Call it again when that
// option changes.
void TVorlexDataSourceControl::UpdateMinHeight()
{
  const bool button = !FComponent || FComponent->FieldsListOptions()->ShowCollapseExpandButton();
  FMinHeight =
      2 * kFrameWidth + CaptionHeight() + (button ? kCollapseButtonHeight : FFieldsList->ItemHeight());
}

// Fits the height to the rows of the list, up to the pane's height or the configured maximum,
// whichever is smaller. The width and the requested position stay as they are. FCappedByPane ends
// up true only if the pane was what cut the window short.
void TVorlexDataSourceControl::SetOptimalHeight()
{
  const int nonClient = 2 * kFrameWidth + CaptionHeight();
  if (FCollapsed) {
    FCappedByPane = false;
    ApplyGeometry(QRect(pos(), QSize(width(), FMinHeight)));
    return;
  }
  // The button's own state is asked here as in LayoutChildren, so the height comes out right
  // before the window is shown.
  const int wanted =
      FFieldsList->CalcOptimalHeight() + (FCollapseButton->isHidden() ? 0 : kCollapseButtonHeight);
  int limit = INT_MAX;
  bool paneLimit = false;
  if (FComponent) {
    const TvxSubDader* query = FComponent->ActiveSubDader();
    const TvxUnionSubDader* active = query ? query->ActiveUnionSubDader() : nullptr;
    if (auto* page = active ? dynamic_cast<IvxUnionPageWidgets*>(active->GetUnionPage()) : nullptr)
      if (const QWidget* area = page->GetDatasourcesParent()) {
        // Leaves 20 pixels of the area free but does not go below 60: an area 300 high allows 280,
        // one of 50 still allows 60.
        limit = qMax(60, area->height() - 20);
        paneLimit = true;
      }
    const int max = FComponent->DatasourceOptions()->MaxTableHeight();
    // A maximum of 0 or less means none. Once the configured maximum is the tighter limit, a
    // taller pane would not help, so the cut is not put down to the pane.
    if (max > 0 && max < limit) {
      limit = max;
      paneLimit = false;
    }
  }
  // The limit holds for the whole window, the wanted height for its client area.
  const int client = limit == INT_MAX ? wanted : qMin(wanted, limit - nonClient);
  // A page is laid out before its windows are made, but a component not shown yet has
  // no real size to give it (its page control places its pages only once shown): a
  // window cut short then grows when the pane does.
  FCappedByPane = paneLimit && client < wanted;
  ApplyGeometry(QRect(pos(), QSize(width(), client + nonClient)));
}

// Sets height and width anew by the options. The height goes first and the width call passes it on
// unchanged, so both calls together give the final size. Without a component the client width is
// 160.
void TVorlexDataSourceControl::TuneSize()
{
  SetOptimalHeight();
  int clientWidth = 160;
  if (FComponent) {
    const TvxDatasourceOptions* options = FComponent->DatasourceOptions();
    switch (options->TableWidthMode()) {
    case twmAutosizeByContent:
      clientWidth = FFieldsList->CalcOptimalWidth(true);
      break;
    case twmAutosizeByFieldName:
      clientWidth = FFieldsList->CalcOptimalWidth(false);
      break;
    default:
      clientWidth = options->DefaultTableWidth();
      break;
    }
  }
  // The options speak of the client area; the window is wider by a frame on each side.
  ApplyGeometry(QRect(pos(), QSize(clientWidth + 2 * kFrameWidth, height())));
}

// ---- Fields ------------------------------------------------------------------------------

void TVorlexDataSourceControl::ReloadFieldsList()
{
  // Rows can be filled only while the datasource is attached. The checks are not set here; callers
  // run UpdateChecksOnFields afterwards.
  if (IsDestroying())
    return;
  // The guard switches painting back on when the function is left, by an exception as well.
  FFieldsList->setUpdatesEnabled(false);
  ScopeExit restore([&] { FFieldsList->setUpdatesEnabled(true); });
  FFieldsList->clear();
  const TvxBaseSyntaxProvider* provider = FDatasource->SQLContext()->SyntaxProvider();
  // The asterisk row is the first one, with an empty name and no field. It appears only where the
  // dialect can select all fields of a table and the option does not hide it.
  if (provider && provider->IsSupportAllTableFieldsSelection() &&
      !(FComponent && FComponent->FieldsListOptions()->HideAsteriskItem()))
    FFieldsList->AddObject(QString(), nullptr);
  const bool altNames = FComponent && FComponent->UseAltNames();
  if (TvxMetadataFieldsList* fields = FDatasource->GetFields())
    for (int i = 0; i < fields->Count(); ++i) {
      TvxMetadataField* field = fields->Items(i);
      // The alternative name is used only if the component asks for such names and the field has
      // one; a field whose name comes out empty gets no row.
      const QString name =
          altNames && !field->AltName().isEmpty() ? field->AltName() : field->NameStrNotQuoted();
      if (!name.isEmpty())
        FFieldsList->AddObject(name, field);
    }
  LayoutChildren();
}

// Copies the datasource's checked fields onto the rows by comparing field pointers, so rows must
// have been filled from the datasource's present field objects.
void TVorlexDataSourceControl::UpdateChecksOnFields()
{
  if (IsDestroying())
    return;
  const std::vector<TvxMetadataField*>& checked = FDatasource->CheckedFields();
  for (int i = 0; i < FFieldsList->count(); ++i) {
    const TvxMetadataField* field = FFieldsList->Field(i);
    FFieldsList->SetChecked(i, std::find(checked.begin(), checked.end(), field) != checked.end());
  }
}

// Finds the rectangle, in content coordinates, where a link to the field attaches. The real names
// of the fields are tried first, then their alternative names; a field that is not found, a null
// name or a detached window gives the caption bar.
QRect TVorlexDataSourceControl::CalcFieldRect(const TSQLQualifiedName* fieldName) const
{
  const QPoint origin = ContentGeometry().topLeft();
  const QRect client = ClientRect();
  int found = -1;
  if (fieldName && !IsDestroying()) {
    TvxBaseSQLContext* context = FDatasource->SQLContext();
    for (int i = 0; i < FFieldsList->count() && found < 0; ++i)
      if (const TvxMetadataField* field = FFieldsList->Field(i))
        if (context->IsQualifiedNamesEqual(field->Name(), fieldName))
          found = i;
    // An alternative name is a single identifier, so a name of several parts skips the second
    // search.
    const auto* single = fieldName->GetCount() == 1
                             ? dynamic_cast<const TastTokenIdentifier*>(fieldName->GetItems(0))
                             : nullptr;
    for (int i = 0; single && i < FFieldsList->count() && found < 0; ++i)
      if (const TvxMetadataField* field = FFieldsList->Field(i); field && !field->AltName().isEmpty()) {
        // The text is wrapped in a temporary identifier so that the context compares the two by
        // its own rules instead of as plain strings.
        const auto alt = NewNode<TastTokenIdentifier>(context, field->AltName());
        if (context->IsIdentifiersEqual(single, alt.get()))
          found = i;
      }
  }
  // The client area starts right below the caption, so stepping back by the caption's height gives
  // the bar.
  if (found < 0) // the caption bar
    return QRect(client.x(), client.y() - CaptionHeight(), client.width(), CaptionHeight())
        .translated(origin);
  QRect row = FFieldsList->visualItemRect(FFieldsList->item(found));
  const QRect visible = FFieldsList->viewport()->rect();
  // A row scrolled out of view attaches at the list's edge.
  const int top = qBound(visible.top(), row.top(), visible.bottom() + 1);
  // In a list showing rows 0 to 99, a row at 90 that is 20 high is cut to 10 pixels, and a row at
  // -30 shrinks to zero height at the upper edge.
  const int bottom = qBound(visible.top(), row.top() + row.height(), visible.bottom() + 1);
  row = QRect(row.x(), top, row.width(), bottom - top);
  // Two shifts: from the list's viewport to the window, then from the window to the content.
  return row.translated(FFieldsList->viewport()->mapTo(this, QPoint())).translated(origin);
}

// ---- State ---------------------------------------------------------------------------------

void TVorlexDataSourceControl::SaveControlStateToOwner()
{
  // A window on its way out must not overwrite the stored place, and its datasource may already be
  // gone.
  if (IsDestroying())
    return;
  const QRect content = ContentGeometry();
  FDatasource->SetLeft(content.x());
  FDatasource->SetTop(content.y());
  FDatasource->SetWidth(content.width());
  FDatasource->SetHeight(content.height());
}

// Brings the window in line with its datasource: fields, caption, looks, place and checks. The
// order matters, since the automatic sizes depend on the rows, the font and the minimum height. A
// stored geometry is put back, with a zero width or height meaning that this part is to be worked
// out; four zeros mean a datasource that has no place yet.
void TVorlexDataSourceControl::RestoreControlStateFromOwner()
{
  if (IsDestroying())
    return;
  // While this is set, geometry changes do not reach the layout handler, and new width settings
  // are noted without resizing the window.
  FRestoring = true;
  ScopeExit done([&] { FRestoring = false; });
  TvxDatasource* ds = FDatasource;
  ReloadFieldsList();
  ds->UpdateCaption();
  UpdateControlVisualParams();
  const int left = ds->GetLeft(), top = ds->GetTop(), width = ds->GetWidth(), height = ds->GetHeight();
  const QPoint scroll = Pane() ? Pane()->ScrollPosition() : QPoint();
  if (left != 0 || top != 0 || width != 0 || height != 0) {
    // The position is applied with the current size first; the branches below then change the size
    // at that place.
    ApplyGeometry(QRect(QPoint(left, top) - scroll, size()));
    // A stored width of 0 drops a stored height too, because TuneSize sets both.
    if (width == 0) {
      TuneSize();
    } else if (height != 0) {
      ApplyGeometry(QRect(pos(), QSize(width, height)));
      // A kept height is the user's: a pane that grows later leaves it alone.
      FCappedByPane = false;
    } else {
      // Width known, height not: the width is put back and the height follows the list.
      ApplyGeometry(QRect(pos(), QSize(width, this->height())));
      SetOptimalHeight();
    }
    // ApplyGeometry saves only when the content geometry changed. Saving here as well replaces
    // stored zeros or unsnapped values when the window already had the final geometry.
    SaveControlStateToOwner();
    FPlacedFreely = false;
    // Given again to a window that has a place already: a query loaded anew puts back
    // where its windows stood before.
    if (FRestored)
      MakeRoom(width == 0 || height == 0);
  } else {
    // A new datasource: sized first, then placed where the union sub-query finds room.
    TuneSize();
    // The size goes into the datasource before FindPos is called with it.
    SaveControlStateToOwner();
    PlaceFreely();
  }
  ds->UpdateChecks();
  UpdateChecksOnFields();
  // The next restore is then a repeated one, which may have to clear its old place with MakeRoom.
  FRestored = true;
}

// Moves the window to the spot the union sub-query finds for it, keeping the size. The mark it
// leaves lets MakeRoom move the window again; dragging with the mouse or restoring a stored place
// takes the mark away.
void TVorlexDataSourceControl::PlaceFreely()
{
  TvxUnionSubDader* u = IsDestroying() ? nullptr : FDatasource->UnionSubDader();
  if (!u)
    return;
  const QPoint scroll = Pane() ? Pane()->ScrollPosition() : QPoint();
  // FindPos answers in content coordinates, so the scroll position is taken off for the viewport.
  ApplyGeometry(QRect(u->FindPos(FDatasource) - scroll, size()));
  FPlacedFreely = true;
}

void TVorlexDataSourceControl::MakeRoom(bool sizedBySelf)
{
  QWidget* parent = parentWidget();
  if (!parent || IsDestroying())
    return;
  // A query loaded again gives the windows that come back their old places after the new
  // ones found room: a window placed that way gives way to the one that had the place. A
  // window that took another one's place at a size of its own gives way itself where it
  // reaches a window kept where it was.
  const QRect mine = geometry();
  // The windows are moved only after the loop: it may still end with this window giving way, and
  // then the others keep their places.
  std::vector<TVorlexDataSourceControl*> inTheWay;
  for (auto* other : parent->findChildren<TVorlexDataSourceControl*>(Qt::FindDirectChildrenOnly)) {
    if (other == this || other->IsDestroying() || !other->geometry().intersects(mine))
      continue;
    // Two windows that each have a place of their own may overlap if the stored size was complete;
    // this one moves only when its width or height was worked out here.
    if (!other->FPlacedFreely && sizedBySelf) {
      PlaceFreely();
      return;
    }
    if (other->FPlacedFreely)
      inTheWay.push_back(other);
  }
  for (TVorlexDataSourceControl* other : inTheWay)
    other->PlaceFreely();
}

// Takes over colours, font, button and sizes from the component's options. It runs during a
// restore and again whenever the model asks for it, so it must not undo a size the user gave.
void TVorlexDataSourceControl::UpdateControlVisualParams()
{
  if (IsDestroying())
    return;
  QPalette pal = FFieldsList->palette();
  // A colour that does not resolve leaves the list's present background.
  const QColor color = ColorFromTColor(FComponent->TableColor(), palette());
  if (color.isValid())
    pal.setColor(QPalette::Base, color);
  FFieldsList->setPalette(pal);
  FFieldsList->setFont(FontFromSettings(FComponent->TableFont(), font()));
  const TvxFieldsListOptions* options = FComponent->FieldsListOptions();
  FCollapseButton->setVisible(options->ShowCollapseExpandButton());
  // Follows the font and the button option, because both go into the minimum height; ApplyGeometry
  // further down already uses the new value.
  UpdateMinHeight();
  // The width follows the width settings when they change; a width the window was
  // given (restored, or sized by the user) survives other visual changes.
  const TvxDatasourceOptions* ds = FComponent->DatasourceOptions();
  const QPair<int, int> widthSettings(int(ds->TableWidthMode()), ds->DefaultTableWidth());
  if (widthSettings != FWidthSettings) {
    // A negative mode marks settings not read yet. The first pass only notes them, as the restore
    // sets the width itself.
    const bool first = FWidthSettings.first < 0;
    FWidthSettings = widthSettings;
    if (!first && !FRestoring) {
      int clientWidth = ds->DefaultTableWidth();
      // Outside the fixed mode the list measures itself, with the flag telling content from
      // field-name width.
      if (ds->TableWidthMode() != twmFixed)
        clientWidth = FFieldsList->CalcOptimalWidth(ds->TableWidthMode() == twmAutosizeByContent);
      ApplyGeometry(QRect(pos(), QSize(clientWidth + 2 * kFrameWidth, height())));
    }
  }
  FDatasource->UpdateCaption();
  LayoutChildren();
  // Switching the option off hides the panel at once; otherwise an active window runs its
  // activation again, which decides afresh whether the panel shows.
  if (FLinkedPanel && !ds->ShowLinkedObjectsButton())
    FLinkedPanel->hide();
  else if (FActive)
    ActivateInternal();
  update();
}

// ---- Focus ---------------------------------------------------------------------------------

void TVorlexDataSourceControl::GetFocus()
{
  // The panel is raised before the window, so it ends up above the other windows but beneath this
  // one, whose frame it overlaps.
  if (FLinkedPanel && FLinkedPanel->isVisible())
    FLinkedPanel->raise();
  raise();
  // A collapsed window has its list hidden, so it comes to the front without taking the focus.
  if (FFieldsList->isVisible() && FFieldsList->isEnabled())
    FFieldsList->setFocus(Qt::OtherFocusReason);
}

void TVorlexDataSourceControl::FocusChanged(Qt::FocusReason reason)
{
  // A menu popping up (the linked-objects menu among them) or another program taking the
  // foreground leaves the focus where it was, as far as the designer is concerned.
  if (!FFieldsList->hasFocus() && (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason))
    return;
  // The list's focus alone makes the window active; the reason given matters only for the
  // exceptions above.
  const bool active = FFieldsList->hasFocus();
  if (active == FActive)
    return;
  FActive = active;
  if (active)
    ActivateInternal();
  else
    DeactivateInternal();
  update();
}

void TVorlexDataSourceControl::DeactivateInternal()
{
  if (FLinkedPanel)
    FLinkedPanel->hide();
}

void TVorlexDataSourceControl::ActivateInternal()
{
  if (IsDestroying() || !FLinkedPanel)
    return;
  // Panels are siblings on one viewport, so a panel left by another window has to be hidden from
  // here to keep a single one on view.
  for (auto* other : parentWidget()->findChildren<TVorlexDataSourceControl*>(Qt::FindDirectChildrenOnly))
    if (other != this && other->FLinkedPanel)
      other->FLinkedPanel->hide();
  FLinkedButton->setToolTip(LocalizedMessage(vxRDAddLinkedObject));
  PlaceLinkedObjectsPanel();
  // The panel needs the option, a known metadata object behind the datasource and a window that is
  // itself visible.
  const bool visible = FComponent->DatasourceOptions()->ShowLinkedObjectsButton() &&
                       FDatasource->GetMetadataObject() != nullptr && isVisible();
  FLinkedPanel->setVisible(visible);
  if (visible) {
    // The same order as in GetFocus: panel first, window on top of it.
    FLinkedPanel->raise();
    raise();
  }
}

void TVorlexDataSourceControl::PlaceLinkedObjectsPanel()
{
  if (!FLinkedPanel)
    return;
  // Beside the window's far edge, overlapping its frame a little; on the left of a window
  // laid out right to left.
  const QRect g = geometry();
  // With the window at 100 and 200 wide, right() is 299 and the panel starts at 297, three pixels
  // inside. Laid out right to left, a panel 30 wide starts at 73 and reaches three pixels into the
  // window.
  const int x = isRightToLeft() ? g.left() - FLinkedPanel->width() + 3 : g.right() + 1 - 3;
  FLinkedPanel->move(x, g.top());
}

void TVorlexDataSourceControl::ShowReferencingObjects()
{
  if (IsDestroying())
    return;
  // The engine and the datasource are copied to locals, which stay usable if the members are
  // cleared during the calls.
  DaderEngine* engine = FComponent;
  TvxDatasource* ds = FDatasource;
  // Becomes true as the last step of the guarded block, so a menu whose filling broke off is not
  // shown.
  bool filled = false;
  TvxDesignerGuard::Run(engine, [&] {
    engine->PopupMenuStart();
    ds->FillLinkedObjectsPopupMenu(&engine->PopupMenu());
    engine->PopupMenuCompleted(ds, ds->GetControls(0));
    filled = true;
  });
  if (!filled)
    return;
  const QPoint at = FLinkedButton->mapToGlobal(QPoint(-2, FLinkedButton->height()));
  TvxPopupMenuView::Popup(engine->PopupMenu(), at, FLinkedButton);
}

// ---- Mouse and keys ------------------------------------------------------------------------

void TVorlexDataSourceControl::mousePressEvent(QMouseEvent* event)
{
  const THit hit = HitTest(event->position().toPoint());
  // A press in the client area only brings the window forward; no drag begins and the focus is
  // left to the child widgets.
  if (hit == THit::Client) {
    raise();
    QFrame::mousePressEvent(event);
    return;
  }
  if (!TvxDesignerGuard::PassMousePress(FComponent, this) || IsDestroying())
    return;
  // Pressing the caption or the frame activates the window as a click on its list would.
  GetFocus();
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
    return;
  // Only the left button drags. The right one still records where it went down, since the release
  // compares the two places before it opens the menu.
  FPressing = event->button() == Qt::LeftButton;
  FPressHit = hit;
  FPressGlobal = event->globalPosition().toPoint();
  // Each move starts again from this rectangle, so the rounding to the grid does not add up during
  // a drag.
  FPressGeometry = geometry();
}

void TVorlexDataSourceControl::mouseMoveEvent(QMouseEvent* event)
{
  if (!FPressing) {
    // With no button held, a move only adapts the cursor to the part under it.
    UpdateCursor(HitTest(event->position().toPoint()));
    return;
  }
  // Moving off the close box does not drag the window; the release decides whether it was a click.
  if (FPressHit == THit::Close || IsDestroying())
    return;
  // Measured in screen coordinates, because the window travels with the mouse and local positions
  // would shift along with it.
  const QPoint d = event->globalPosition().toPoint() - FPressGlobal;
  QRect r = FPressGeometry;
  // From here on the place is the user's, and MakeRoom no longer moves the window out of the way.
  FPlacedFreely = false;
  if (FPressHit == THit::Caption) {
    r.translate(d);
  } else {
    // A size set by hand is likewise kept when the pane grows.
    FCappedByPane = false;
    const THit h = FPressHit;
    // The left edge stops where the window would get narrower than the minimum. Without this
    // ApplyGeometry would widen it to the right and push the far edge along. The right and bottom
    // edges need no such stop, as the widening there just holds them back.
    if (h == THit::Left || h == THit::TopLeft || h == THit::BottomLeft)
      r.setLeft(qMin(r.left() + d.x(), r.right() + 1 - kMinWidth));
    if (h == THit::Right || h == THit::TopRight || h == THit::BottomRight)
      r.setRight(r.right() + d.x());
    if (h == THit::Top || h == THit::TopLeft || h == THit::TopRight)
      r.setTop(qMin(r.top() + d.y(), r.bottom() + 1 - FMinHeight));
    if (h == THit::Bottom || h == THit::BottomLeft || h == THit::BottomRight)
      r.setBottom(r.bottom() + d.y());
  }
  ApplyGeometry(r);
}

void TVorlexDataSourceControl::mouseReleaseEvent(QMouseEvent* event)
{
  const THit hit = HitTest(event->position().toPoint());
  const THit pressed = FPressHit;
  // The press is forgotten before the test for a window being destroyed, so no drag can go on
  // after an early return.
  FPressing = false;
  FPressHit = THit::Client;
  if (IsDestroying())
    return;
  // Closing takes a press and a release on the box, so sliding off it cancels; the context menu
  // asks the same of the caption.
  if (event->button() == Qt::LeftButton && pressed == THit::Close && hit == THit::Close) {
    Release();
  } else if (event->button() == Qt::RightButton && pressed == THit::Caption && hit == THit::Caption) {
    PopupMenu(event->globalPosition().toPoint());
  }
}

void TVorlexDataSourceControl::PopupMenu(const QPoint& globalPos)
{
  if (IsDestroying())
    return;
  // Stays null if the guarded call does not get as far as the assignment, and then no menu is
  // shown.
  TvxPopupMenu* menu = nullptr;
  IvxDesignerControl* control = FDatasource->GetControls(0);
  TvxDesignerGuard::Run(FComponent, [&] { menu = FDatasource->GetPopupMenu(control); });
  if (menu)
    TvxPopupMenuView::Popup(*menu, globalPos, this);
}

void TVorlexDataSourceControl::mouseDoubleClickEvent(QMouseEvent* event)
{
  const THit hit = HitTest(event->position().toPoint());
  // The close box is a hit of its own, so a double-click there does not open the properties.
  if (event->button() != Qt::LeftButton || hit != THit::Caption || IsDestroying())
    return;
  // The lambda holds the datasource itself and so does not depend on the window's members while
  // the properties are edited.
  TvxDatasource* ds = FDatasource;
  TvxDesignerGuard::Run(FComponent, [ds] { ds->EditPropsEvent(); });
}

// The window has no focus of its own, so keys arrive here when the child that has it leaves them
// unhandled.
void TVorlexDataSourceControl::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    Release();
    return;
  }
  QFrame::keyPressEvent(event);
}

// ---- Removal -------------------------------------------------------------------------------

void TVorlexDataSourceControl::Release()
{
  if (FReleasePosted || IsDestroying())
    return;
  // Blocks further requests until the posted one has run, so a key press and a click together
  // remove the datasource once. The timer is tied to this window and does not fire if the window
  // is deleted first.
  FReleasePosted = true;
  // After the current event: the handler that asked still runs inside this window.
  QTimer::singleShot(0, this, [this] {
    FReleasePosted = false;
    DestroyDatasource();
  });
}

// Removes the datasource from its query, which in turn ends this window. It is reached through
// Release, after the event that asked for it has finished.
void TVorlexDataSourceControl::DestroyDatasource()
{
  if (IsDestroying())
    return;
  // Copied because the removal may lead to DetachModel, which clears the members, while the engine
  // is still needed below.
  DaderEngine* engine = FComponent;
  TvxDatasource* ds = FDatasource;
  if (engine->Log().IsActive())
    engine->Log().Debug(QStringLiteral("TvxDatasource(%p).Removing: Datasource = \"%s\""),
                        {static_cast<const void*>(ds), ds->GetNameInDader()});
  // A removal already under way elsewhere is not started a second time.
  if (ds->IsDestroying())
    return;
  TvxDesignerGuard::Run(engine, [&] {
    engine->BeginUpdate();
    // EndUpdate runs even if the removal throws, so the engine does not stay in its update state.
    TryFinally([&] { ds->TryRemove(); }, [&] { engine->EndUpdate(); });
  });
  // Posted rather than carried out here, since this function still runs inside one of the controls
  // concerned.
  engine->PostDestroyContainedControlsMsg();
}

// ---- Drags ---------------------------------------------------------------------------------

bool TVorlexDataSourceControl::DragOver(const TvxDragPayload& payload, const QPoint& pos)
{
  // Fields are linked on the fields list, never dropped on the pane through the window.
  TVorlexWorkArea* pane = Pane();
  if (IsDestroying() || !pane || payload.Kind == TvxDragPayload::TKind::Field)
    return false;
  return pane->DragOver(payload, mapTo(pane, pos));
}

void TVorlexDataSourceControl::DragDrop(const TvxDragPayload& payload, const QPoint& pos)
{
  // Field payloads need no test of their own here, as DragOver refuses them.
  if (TVorlexWorkArea* pane = Pane(); pane && !IsDestroying())
    pane->DragDrop(payload, mapTo(pane, pos));
}

// ---- The adapter ---------------------------------------------------------------------------

TvxDatasourceWindowControl::TvxDatasourceWindowControl(TVorlexDataSourceControl* window)
    : TvxWidgetControl(window)
{
}

// The widget may already be gone, in which case Window() is null; one that lives on is cut off
// from the model.
TvxDatasourceWindowControl::~TvxDatasourceWindowControl()
{
  if (TVorlexDataSourceControl* window = Window())
    window->DetachModel();
}

// The cast holds because the constructor accepts nothing but this kind of window. Null once the
// widget no longer exists, which is why each forwarding method below tests it and otherwise does
// nothing or returns an empty value.
TVorlexDataSourceControl* TvxDatasourceWindowControl::Window() const
{
  return static_cast<TVorlexDataSourceControl*>(Widget());
}

// Both sides are marked: the adapter for the model's callers and the window for its own event
// handlers.
void TvxDatasourceWindowControl::MarkDestroying()
{
  TvxWidgetControl::MarkDestroying();
  if (TVorlexDataSourceControl* window = Window())
    window->MarkDestroying();
}

void TvxDatasourceWindowControl::ReloadFieldsList()
{
  if (TVorlexDataSourceControl* window = Window())
    window->ReloadFieldsList();
}

void TvxDatasourceWindowControl::UpdateChecksOnFields()
{
  if (TVorlexDataSourceControl* window = Window())
    window->UpdateChecksOnFields();
}

QString TvxDatasourceWindowControl::GetCaption() const
{
  const TVorlexDataSourceControl* window = Window();
  return window ? window->GetCaption() : QString();
}

void TvxDatasourceWindowControl::SetCaption(const QString& caption)
{
  if (TVorlexDataSourceControl* window = Window()) {
    // The window skips a caption equal to the present one, but the checks are refreshed
    // regardless.
    window->SetCaption(caption);
    // The datasource sets its caption whenever its checked fields change.
    window->UpdateChecksOnFields();
  }
}

TvxRect TvxDatasourceWindowControl::CalcFieldRect(const TSQLQualifiedName* fieldName) const
{
  const TVorlexDataSourceControl* window = Window();
  // The window's rectangle is already in content coordinates; only its form is converted. Without
  // a window the result is a default rectangle.
  return window ? ToTvxRect(window->CalcFieldRect(fieldName)) : TvxRect();
}

void TvxDatasourceWindowControl::SetOptimalHeight()
{
  if (TVorlexDataSourceControl* window = Window())
    window->SetOptimalHeight();
}

void TvxDatasourceWindowControl::TuneSize()
{
  if (TVorlexDataSourceControl* window = Window())
    window->TuneSize();
}

bool TvxDatasourceWindowControl::IsCollapsed() const
{
  TVorlexDataSourceControl* window = Window();
  return window && window->Collapsed();
}

void TvxDatasourceWindowControl::Collapse()
{
  if (TVorlexDataSourceControl* window = Window())
    window->Collapse();
}

// The owner passed in is not used: the window writes to the datasource it was created for, and the
// restore and the visual update below work the same way.
void TvxDatasourceWindowControl::SaveControlStateToOwner(TVorlexControlOwner&)
{
  if (TVorlexDataSourceControl* window = Window())
    window->SaveControlStateToOwner();
}

void TvxDatasourceWindowControl::RestoreControlStateFromOwner(TVorlexControlOwner&)
{
  if (TVorlexDataSourceControl* window = Window())
    window->RestoreControlStateFromOwner();
}

void TvxDatasourceWindowControl::UpdateControlVisualParams(TVorlexControlOwner&)
{
  if (TVorlexDataSourceControl* window = Window())
    window->UpdateControlVisualParams();
}

} // namespace vx
