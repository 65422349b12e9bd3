#pragma once

#include "model/IvxControl.h"

#include <QPointer>
#include <QWidget>

namespace vx {

// The adapter between a model object and the widget that shows it. The model owns the
// adapter; the widget lives in Qt's parent tree, so freeing the adapter hands the widget
// to the event loop (deleteLater) instead of deleting it under a running event handler.
// Adapters of every kind derive from this class and add the control interfaces their
// kind implements.
class TvxWidgetControl : public IvxDesignerControl {
public:
  explicit TvxWidgetControl(QWidget* widget);
  ~TvxWidgetControl() override;

  TvxWidgetControl(const TvxWidgetControl&) = delete;
  TvxWidgetControl& operator=(const TvxWidgetControl&) = delete;

  // Null once Qt freed the widget (its parent went first).
  QWidget* Widget() const { return FWidget.data(); }

  void SetVisible(bool visible) override;
  void MarkDestroying() override { FDestroying = true; }
  bool IsDestroying() const override { return FDestroying; }
  void Detach() override;

  // The widget of a model object's control of that kind, or null.
  static QWidget* WidgetOf(const TVorlexControlOwner* owner, int index = 0);

private:
  QPointer<QWidget> FWidget;
  bool FDestroying = false;
};

} // namespace vx
