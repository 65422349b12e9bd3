#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractScrollArea;

namespace vx {

class TVorlexLinkControl;

// The link lines of one design pane. It lies under the datasource windows, covering the
// pane's whole content (scrolled with it when the content widget is a scroll area's
// viewport), and paints every line of that pane. Mouse presses near a line
// select it (it takes the keyboard focus: Delete, double click, menu); every other press
// goes on to the pane behind it.
class TvxLinkLayer : public QWidget {
  Q_OBJECT
public:
  // The layer of a content widget, made the first time it is asked for.
  static TvxLinkLayer* ForParent(QWidget* contentWidget);

  void AddLine(TVorlexLinkControl* line);
  void RemoveLine(TVorlexLinkControl* line);
  const std::vector<TVorlexLinkControl*>& Lines() const { return FLines; }
  // The line under pos (layer coordinates), the latest added first; null for none.
  TVorlexLinkControl* LineAt(const QPoint& pos) const;
  TVorlexLinkControl* CurrentLine() const { return FCurrent; }
  // Drawn as focused: the current line while the layer has the focus.
  bool IsLineFocused(const TVorlexLinkControl* line) const;
  // Repaints the area a line covers or covered.
  void InvalidateLine(const TVorlexLinkControl* line);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  explicit TvxLinkLayer(QWidget* contentWidget);
  // Covers the content: the scroll area's ranges from its origin, else the content widget.
  void FitContent();
  // A press on a line makes it current and focuses the layer; false off the lines.
  bool SelectLineAt(const QPoint& pos);

  QPointer<QAbstractScrollArea> FArea;
  std::vector<TVorlexLinkControl*> FLines;
  TVorlexLinkControl* FCurrent = nullptr;
};

} // namespace vx
