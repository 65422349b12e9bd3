/*
 * Keeps the line of one link in step with its two datasource windows and turns menu and key
 * commands into changes of the link. The control enters itself in the pane's link layer on
 * construction; from then on AlignLink turns the two field rows into the stored geometry, which
 * HitTest reads, and asks the layer to redraw. Commands go to the link, not to the geometry, and
 * may free the link and this control with it. FLayer can become null, by Detach or by the layer's
 * own end, so the methods test it before use.
 */
#include "designer/links/TVorlexLinkControl.h"

#include "core/base/VxFormat.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/IvxUnionPageWidgets.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/links/TvxLinkLayer.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxLink.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxDesignerOptions.h"

#include <algorithm>

namespace vx {

TVorlexLinkControl::TVorlexLinkControl(TvxLink& link, TvxLinkLayer* layer)
    : TvxWidgetControl(nullptr), FLink(&link), FLayer(layer)
{
  // The layer lists the line from here until MarkDestroying, Detach or the destructor takes it
  // out. More than one of these can run for the same line, so RemoveLine may be called for a line
  // that has already left the list.
  if (FLayer)
    FLayer->AddLine(this);
}

TVorlexLinkControl::~TVorlexLinkControl()
{
  if (FLayer)
    FLayer->RemoveLine(this);
}

void TVorlexLinkControl::UpdateControlVisualParams(TVorlexControlOwner&)
{
  AlignLink();
  if (FLayer)
    FLayer->InvalidateLine(this);
}

void TVorlexLinkControl::SetVisible(bool visible)
{
  if (IsDestroying() || FVisible == visible)
    return;
  FVisible = visible;
  if (FLayer)
    FLayer->InvalidateLine(this);
}

void TVorlexLinkControl::MarkDestroying()
{
  // The link is going: from now on the line is neither painted nor hit.
  TvxWidgetControl::MarkDestroying();
  if (FLayer)
    FLayer->RemoveLine(this);
}

void TVorlexLinkControl::Detach()
{
  if (FLayer)
    FLayer->RemoveLine(this);
  // With the pointer cleared, the destructor and later updates leave the old layer alone, and
  // AlignLink returns at once with the last geometry kept.
  FLayer = nullptr;
}

namespace {

// The datasource's window and its interface; both null when it is missing or going.
QWidget* WindowOf(const TvxDatasource* datasource, IvxDatasourceControl** control)
{
  // The tests run from the model to the control, since GetControls is only asked once the controls
  // exist. The interface can be set while the returned widget is null; EndRects handles that case.
  if (!datasource || !datasource->IsAlive() || datasource->IsDestroying() || !datasource->ControlsCreated())
    return nullptr;
  IvxDesignerControl* designerControl = datasource->GetControls(0);
  if (!designerControl || designerControl->IsDestroying())
    return nullptr;
  *control = dynamic_cast<IvxDatasourceControl*>(designerControl);
  return *control ? TvxWidgetControl::WidgetOf(datasource, 0) : nullptr;
}

// The window's outer rectangle in the layer's coordinates (those of the pane's content,
// in which the windows report their rows).
TvxRect WindowRect(QWidget* window, const QWidget* layer)
{
  // The way through global coordinates works whatever parents lie between window and layer. Right
  // and Bottom are one past the last pixel: a window at x 10 with width 100 gives Right 110.
  const QPoint topLeft = layer->mapFromGlobal(window->mapToGlobal(QPoint(0, 0)));
  return {topLeft.x(), topLeft.y(), topLeft.x() + window->width(), topLeft.y() + window->height()};
}

// The field's row and the window around it. A field the window does not know gives the
// middle of the caption bar; a control without a widget reports rows that span its window.
void EndRects(IvxDatasourceControl& control, QWidget* window, const TSQLQualifiedName* field,
              const QWidget* layer, TvxRect& fieldRect, TvxRect& windowRect)
{
  fieldRect = control.CalcFieldRect(field);
  if (!window) {
    windowRect = fieldRect;
    return;
  }
  windowRect = WindowRect(window, layer);
  // No height means that the window has no row for the field. A font height of 15 then gives a
  // strip 21 pixels high at the window's top, and the line ends at that strip.
  if (fieldRect.Height() <= 0)
    fieldRect = {windowRect.Left, windowRect.Top, windowRect.Right,
                 windowRect.Top + window->fontMetrics().height() + 6};
}

} // namespace

void TVorlexLinkControl::AlignLink()
{
  if (!FLayer || IsDestroying())
    return;
  // Invalidated before and after the change: the first call covers the place the line leaves, the
  // second the place it takes.
  FLayer->InvalidateLine(this);
  IvxDatasourceControl* left = nullptr;
  IvxDatasourceControl* right = nullptr;
  QWidget* leftWindow = WindowOf(FLink->LeftDatasource(), &left);
  QWidget* rightWindow = WindowOf(FLink->RightDatasource(), &right);
  // The interfaces decide here, not the widgets: a control without a widget can still report its
  // rows.
  if (!left || !right)
    return;
  TvxRect fieldA, windowA, fieldB, windowB;
  EndRects(*left, leftWindow, FLink->LeftField(), FLayer, fieldA, windowA);
  EndRects(*right, rightWindow, FLink->RightField(), FLayer, fieldB, windowB);
  FGeometry = CalcLinkGeometry(fieldA, windowA, fieldB, windowB);
  FLayer->InvalidateLine(this);
}

bool TVorlexLinkControl::HitTest(const QPoint& pos) const
{
  return FGeometry && IsPointOnLink(FGeometry->Points, pos);
}

bool TVorlexLinkControl::IsDenied() const
{
  // A link without a component does not count as denied, so callers that need the engine test for
  // it themselves.
  const DaderEngine* engine = FLink->Component();
  return engine && engine->LinkOptions()->LinkManipulations() == lmDeny;
}

TvxPopupMenu* TVorlexLinkControl::GetPopupMenu()
{
  DaderEngine* engine = FLink->Component();
  if (!engine || IsDenied())
    return nullptr;
  // Remove and Edit hold only the link, while the two row entries hold this control, which must
  // still exist when they are chosen.
  TvxLink* link = FLink;
  engine->PopupMenuStart();
  engine->PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDRemove), [link](TvxMenuItem&) { link->RemoveEvent(); }, false, false,
      true);
  engine->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  const TvxBaseSyntaxProvider* provider = link->SQLContext() ? link->SQLContext()->SyntaxProvider() : nullptr;
  // Within FROM the outer entries are offered without asking the provider. Elsewhere they need
  // Oracle or Transact-SQL join syntax, so a link there without a context gets only Remove and
  // Edit.
  const bool outerJoins =
      link->Place() == lpFrom ||
      (provider && (provider->IsSupportOracleJoins() || provider->IsSupportTransactSQLJoins()));
  if (outerJoins) {
    const QString pattern = LocalizedMessage(vxRDSelectAllRowsFrom);
    const auto caption = [](const TvxDatasource* datasource) {
      return datasource ? datasource->Caption() : QString();
    };
    engine->PopupMenuAddItem(
        nullptr, Format(pattern, {caption(link->LeftDatasource())}),
        [this](TvxMenuItem&) { SelectAllRowsFromLeft(); }, false, link->LeftType() == ltOuter, true);
    engine->PopupMenuAddItem(
        nullptr, Format(pattern, {caption(link->RightDatasource())}),
        [this](TvxMenuItem&) { SelectAllRowsFromRight(); }, false, link->RightType() == ltOuter, true);
    engine->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  }
  engine->PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDEdit), [link](TvxMenuItem&) { link->EditPropsEvent(); }, true, false,
      true);
  engine->PopupMenuCompleted(link, this);
  return &engine->PopupMenu();
}

void TVorlexLinkControl::SelectAllRowsFromLeft()
{
  SelectAllRowsFrom(true);
}

void TVorlexLinkControl::SelectAllRowsFromRight()
{
  SelectAllRowsFrom(false);
}

void TVorlexLinkControl::SelectAllRowsFrom(bool left)
{
  TvxLink* link = FLink;
  WithBatch(link, [&] {
    const TVorlexLinkSideType own = left ? link->LeftType() : link->RightType();
    const auto setOwn = [&](TVorlexLinkSideType type) {
      left ? link->SetLeftType(type) : link->SetRightType(type);
    };
    const auto setOther = [&](TVorlexLinkSideType type) {
      left ? link->SetRightType(type) : link->SetLeftType(type);
    };
    // A toggle: the menu entry is checked while the side keeps all its rows.
    if (own == ltOuter) {
      setOwn(ltInner);
      return;
    }
    const TvxBaseSyntaxProvider* provider =
        link->SQLContext() ? link->SQLContext()->SyntaxProvider() : nullptr;
    // Both sides can be outer only in FROM, with full and right joins supported. Say the right
    // side is outer and the left is now chosen: with such support both end up outer, otherwise the
    // right side goes to inner first and the two are not outer together even for a moment.
    const bool fullJoins = link->Place() == lpFrom && provider && provider->IsSupportFullANSIJoin() &&
                           provider->IsSupportRightANSIJoin();
    if (!fullJoins)
      setOther(ltInner);
    setOwn(ltOuter);
  });
  if (TvxDatasourceGroup* group = link->Group())
    if (TvxUnionSubDader* unionSubDader = group->UnionSubDader())
      unionSubDader->NotifySQLUpdated();
  if (FLayer)
    FLayer->InvalidateLine(this);
}

void TVorlexLinkControl::DeleteLink()
{
  if (IsDenied())
    return;
  TvxLink* link = FLink;
  DaderEngine* engine = link->Component();
  // Without a handler the deletion goes ahead; a handler stops it by setting this to false.
  bool allow = true;
  if (engine && engine->OnLinkDeleting) {
    TvxUnionSubDader* unionSubDader = link->Group() ? link->Group()->UnionSubDader() : nullptr;
    engine->OnLinkDeleting(engine, unionSubDader, link, allow);
  }
  if (!allow)
    return;
  // Logged before Free, because the text is read from the link.
  if (link->GetLog().IsActive())
    link->GetLog().Debug(QStringLiteral("TvxLink(%p).Removing: Expression = \"%s\""),
                         {static_cast<const void*>(link), link->GetLinkExpressionString()});
  link->Free();
}

void TVorlexLinkControl::EditLink()
{
  if (IsDenied())
    return;
  // The dialog may free the link, and this control with it: watch the layer's list.
  TvxLink* link = FLink;
  // Guarded because the layer itself may be destroyed while the dialog is open. In the search
  // below, this serves only as an address to compare and is not dereferenced.
  QPointer<TvxLinkLayer> layer = FLayer;
  link->EditProps(poMainFormCenter);
  if (!layer || std::find(layer->Lines().begin(), layer->Lines().end(), this) == layer->Lines().end())
    return;
  if (!link->GetLinkExpression())
    link->Free();
}

void RegisterLinksControls()
{
  TvxWidgetControlFactory::Register<TvxLink>(
      0, [](TVorlexControlOwner& owner, QWidget*) -> std::unique_ptr<IvxDesignerControl> {
        auto& link = static_cast<TvxLink&>(owner);
        TvxUnionSubDader* unionSubDader = link.Group() ? link.Group()->UnionSubDader() : nullptr;
        // A link without group, union part or suitable page ends up with a null layer, and the
        // factory then gets no control at all.
        auto* page =
            dynamic_cast<IvxUnionPageWidgets*>(unionSubDader ? unionSubDader->GetUnionPage() : nullptr);
        TvxLinkLayer* layer = page ? TvxLinkLayer::ForParent(page->GetDatasourcesParent()) : nullptr;
        if (!layer)
          return nullptr;
        return std::make_unique<TVorlexLinkControl>(link, layer);
      });
}

} // namespace vx
