#include "designer/pane/TVorlexWorkArea.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/TvxPopupMenuView.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "designer/pane/TvxGeometry.h"
#include "metadata/TvxMetadataObject.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/VxAddObjects.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxDesignerOptions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QPainter>
#include <QScrollBar>

namespace vx {

namespace {

const QColor kBackgroundColors[3] = {QColor(Qt::white), QColor(224, 223, 227), QColor(153, 153, 153)};

// A faint dot grid. The picture is tiled over the whole pane: drawn once, it would leave
// the far part of a large pane bare. Its sides are whole numbers of steps, so the tiles
// meet without a seam.
QImage MakeBackground(const QColor& base)
{
  constexpr int kWidth = 450, kHeight = 350, kStep = 10;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(base);
  const bool dark = base.lightness() < 128;
  const QColor dot = dark ? base.lighter(125) : base.darker(118);
  for (int y = kStep / 2; y < kHeight; y += kStep)
    for (int x = kStep / 2; x < kWidth; x += kStep)
      image.setPixelColor(x, y, dot);
  return image;
}

} // namespace

TVorlexWorkArea::TVorlexWorkArea(TvxUnionSubDader* unionSubDader, QWidget* parent)
    : TvxDesignAreaBase(parent), FUnionSubDader(unionSubDader),
      FComponent(unionSubDader ? unionSubDader->Component() : nullptr)
{
  setObjectName(QStringLiteral("WorkArea"));
  TvxDesignerGuard::Install();
  setMinimumWidth(200);
  // The press handler gives the focus itself, after the focus guard.
  setFocusPolicy(Qt::TabFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  AlignControls();
}

void TVorlexWorkArea::DetachModel()
{
  FUnionSubDader = nullptr;
  FComponent = nullptr;
}

const QImage& TVorlexWorkArea::BackgroundImage(int darkness)
{
  static const QImage images[3] = {MakeBackground(kBackgroundColors[0]), MakeBackground(kBackgroundColors[1]),
                                   MakeBackground(kBackgroundColors[2])};
  return images[qBound(0, darkness, 2)];
}

QPoint TVorlexWorkArea::ContentPoint(const QPoint& viewportPoint) const
{
  return viewportPoint + ScrollPosition();
}

void TVorlexWorkArea::AlignControls()
{
  // Like the framework's automatic range, but only over the visible datasource windows;
  // they are anchored left and top, so the range is the far edge of the farthest one.
  const QPoint scroll = ScrollPosition();
  int right = 0, bottom = 0;
  for (QObject* child : viewport()->children()) {
    auto* window = qobject_cast<TVorlexDataSourceControl*>(child);
    if (!window || window->isHidden())
      continue;
    right = qMax(right, scroll.x() + window->x() + window->width());
    bottom = qMax(bottom, scroll.y() + window->y() + window->height());
  }
  const TvxDesignPaneOptions* options = FComponent ? FComponent->DesignPaneOptions() : nullptr;
  SetRanges(right + (options ? options->LayoutHorzMargin() : 20),
            bottom + (options ? options->LayoutVertMargin() : 10));
}

void TVorlexWorkArea::Paint(QPainter& painter)
{
  const int darkness = FComponent ? int(FComponent->BkImageDarkness()) : 0;
  if (darkness < 0 || darkness > 2)
    return;
  // The tiles scroll with the content.
  painter.setBrushOrigin(-ScrollPosition());
  painter.fillRect(viewport()->rect(), QBrush(BackgroundImage(darkness)));
}

void TVorlexWorkArea::scrollContentsBy(int dx, int dy)
{
  // Moves the windows with the picture.
  viewport()->scroll(dx, dy);
}

bool TVorlexWorkArea::viewportEvent(QEvent* event)
{
  switch (event->type()) {
  case QEvent::ChildRemoved:
    AlignControls();
    break;
  case QEvent::Resize:
    AlignControls();
    // A hidden tab gets its sizes only when shown, after its sheet placed the union bar:
    // the bar follows the corner of the pane it is drawn over.
    if (TvxSubDader* root = FUnionSubDader ? FUnionSubDader->GetRootDader() : nullptr;
        root && !root->IsDestroying() && root->ActiveUnionSubDader() == FUnionSubDader)
      root->RequestAlignUnionNavbar();
    if (static_cast<QResizeEvent*>(event)->size().height() >
        static_cast<QResizeEvent*>(event)->oldSize().height())
      for (auto* window : viewport()->findChildren<TVorlexDataSourceControl*>(Qt::FindDirectChildrenOnly))
        if (window->IsCappedByPane())
          window->SetOptimalHeight();
    break;
  default:
    break;
  }
  return TvxDesignAreaBase::viewportEvent(event);
}

void TVorlexWorkArea::mousePressEvent(QMouseEvent* event)
{
  FPressRefused = !TvxDesignerGuard::PassMousePress(FComponent, this);
  if (FPressRefused || !FUnionSubDader) {
    event->accept();
    return;
  }
  IvxDesignerControl* page = FUnionSubDader->GetUnionPage();
  // The page must outlive this handler even when giving the focus frees controls.
  if (page)
    FComponent->PreventInternalControlDestroying(page);
  if (QWidget* component = TvxDesignerGuard::ComponentWidget(FComponent);
      component && component->focusPolicy() != Qt::NoFocus && !component->hasFocus() &&
      !component->isAncestorOf(QApplication::focusWidget()))
    component->setFocus(Qt::OtherFocusReason);
  setFocus(Qt::OtherFocusReason);
  if (page)
    FComponent->AllowInternalControlDestroying(page);
  TvxDesignerGuard::Run(FComponent, [&] { TvxDesignAreaBase::mousePressEvent(event); });
}

void TVorlexWorkArea::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (!FUnionSubDader || !TvxDesignerGuard::PassMousePress(FComponent, this))
    return;
  if (event->button() == Qt::LeftButton)
    TvxDesignerGuard::Run(FComponent, [&] { FUnionSubDader->EditPropsEvent(); });
}

void TVorlexWorkArea::wheelEvent(QWheelEvent* event)
{
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  QScrollBar* bar = modifiers == Qt::NoModifier      ? verticalScrollBar()
                    : modifiers == Qt::ShiftModifier ? horizontalScrollBar()
                                                     : nullptr;
  if (!bar || !bar->isVisible()) {
    event->ignore();
    return;
  }
  const QPoint angle = event->angleDelta();
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  bar->setValue(bar->value() - delta);
  event->accept();
}

TvxPopupMenu* TVorlexWorkArea::GetPopupMenu()
{
  return FUnionSubDader && FComponent ? FUnionSubDader->GetPopupMenuWA(FUnionSubDader->GetUnionPage())
                                      : nullptr;
}

void TVorlexWorkArea::contextMenuEvent(QContextMenuEvent* event)
{
  const bool refused = FPressRefused && event->reason() == QContextMenuEvent::Mouse;
  FPressRefused = false;
  if (refused)
    return;
  TvxPopupMenu* menu = nullptr;
  TvxDesignerGuard::Run(FComponent, [&] { menu = GetPopupMenu(); });
  if (menu)
    TvxPopupMenuView::Popup(*menu, event->globalPos(), this);
}

// ---- Drags inside the application ----------------------------------------------------------

bool TVorlexWorkArea::DragOver(const TvxDragPayload& payload, const QPoint& pos)
{
  // Fields are dropped on other fields, never on the pane.
  if (!FUnionSubDader || payload.Kind == TvxDragPayload::TKind::Field)
    return false;
  if (payload.Kind == TvxDragPayload::TKind::DatabaseObject)
    return dynamic_cast<TvxMetadataObject*>(payload.Source) != nullptr;
  bool accept = false;
  TvxDesignerGuard::Run(FComponent, [&] { accept = FComponent->DragOver2(payload.Source, pos); });
  return accept;
}

void TVorlexWorkArea::DragDrop(const TvxDragPayload& payload, const QPoint& pos)
{
  if (!FUnionSubDader || payload.Kind == TvxDragPayload::TKind::Field)
    return;
  auto* object = dynamic_cast<TvxMetadataObject*>(payload.Source);
  if (payload.Kind != TvxDragPayload::TKind::DatabaseObject) {
    TvxDesignerGuard::Run(FComponent, [&] { FComponent->DragDrop2(payload.Source, pos); });
    return;
  }
  if (!object)
    return;
  const QPoint at = ContentPoint(viewport()->mapFrom(this, pos));
  TvxUnionSubDader* u = FUnionSubDader;
  // Objects dragged from the metadata tree are added as the tree adds them.
  TvxDesignerGuard::Run(FComponent, [&] { AddMetadataObjectAt(*u, object, at); });
}

// ---- Text dropped from other programs --------------------------------------------------------

bool TVorlexWorkArea::OLEDragDropEnabled() const
{
  return FComponent && FComponent->OLEDragDrop();
}

void TVorlexWorkArea::dragEnterEvent(QDragEnterEvent* event)
{
  FOLEDropEffect = HasUnicodeText(event->mimeData()) ? Qt::CopyAction : Qt::IgnoreAction;
  if (OLEDragDropEnabled() && FOLEDropEffect == Qt::CopyAction) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TVorlexWorkArea::dragMoveEvent(QDragMoveEvent* event)
{
  if (OLEDragDropEnabled() && FOLEDropEffect == Qt::CopyAction) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TVorlexWorkArea::dropEvent(QDropEvent* event)
{
  if (!FUnionSubDader || !OLEDragDropEnabled() || FOLEDropEffect != Qt::CopyAction ||
      !HasUnicodeText(event->mimeData())) {
    event->ignore();
    return;
  }
  const QString text = event->mimeData()->text();
  // Drag events reach the pane through its viewport, in the viewport's coordinates.
  const QPoint at = ContentPoint(event->position().toPoint());
  event->acceptProposedAction();
  TvxUnionSubDader* u = FUnionSubDader;
  // A text that is no FROM expression raises; it must not reach the drag loop.
  TvxDesignerGuard::Run(FComponent, [&] { u->AddFromExpressionAt(text, at); });
}

} // namespace vx
