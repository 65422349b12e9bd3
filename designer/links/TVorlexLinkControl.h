#pragma once

#include "designer/TvxWidgetControl.h"
#include "designer/links/TvxLinkGeometry.h"
#include "designer/links/TvxLinkLayer.h"

#include <QPointer>

#include <optional>

namespace vx {

class TvxLink;
class TvxPopupMenu;

// The line of one link on its design pane. It has no widget of its own: the pane's link
// layer paints it and routes the mouse and keys to it. Its geometry follows the two
// datasource windows whenever the model asks it to realign.
class TVorlexLinkControl : public TvxWidgetControl, public IvxLinkControl, public IvxControl {
public:
  TVorlexLinkControl(TvxLink& link, TvxLinkLayer* layer);
  ~TVorlexLinkControl() override;

  TvxLink& Link() const { return *FLink; }
  TvxLinkLayer* Layer() const { return FLayer.data(); }

  void Realign() override { AlignLink(); }
  void UpdateControlVisualParams(TVorlexControlOwner& owner) override;
  void SetVisible(bool visible) override;
  bool IsVisible() const { return FVisible; }
  void MarkDestroying() override;
  void Detach() override;

  // Places the line between the two field rows; leaves it where it is while either
  // window is missing.
  void AlignLink();
  // The line in the layer's coordinates; empty before the first successful alignment.
  const std::optional<TvxLinkGeometry>& Geometry() const { return FGeometry; }
  bool HitTest(const QPoint& pos) const;

  // The shared menu filled for the line; null when links may not be changed.
  TvxPopupMenu* GetPopupMenu();
  // All rows of one side on or off; without full joins the other side loses its outer flag.
  void SelectAllRowsFromLeft();
  void SelectAllRowsFromRight();
  // Delete key: the application may refuse. The link may be gone afterwards.
  void DeleteLink();
  // Opens the link's properties; a link left without condition goes.
  void EditLink();

private:
  bool IsDenied() const;
  void SelectAllRowsFrom(bool left);

  TvxLink* FLink;
  QPointer<TvxLinkLayer> FLayer;
  std::optional<TvxLinkGeometry> FGeometry;
  bool FVisible = false;
};

// Registers the link line with the designer's control factory.
void RegisterLinksControls();

} // namespace vx
