#pragma once

#include "designer/TvxDragController.h"
#include "designer/TvxWidgetControl.h"

#include <QLabel>
#include <QToolButton>

namespace vx {

class DaderEngine;
class TvxDaderBase;
class TvxPopupMenu;
class TvxUnionGroup;
class TvxUnionNavBar;
class TvxUnionSubDader;

// The button of a union sub-query: a click activates it, a double click opens its
// properties, dragging it more than 4 pixels moves it on the bar.
class TvxUnionButton : public QToolButton, public IvxDropTarget {
  Q_OBJECT
public:
  TvxUnionButton(TvxUnionSubDader* unionSubDader, TvxUnionNavBar* bar);

  TvxUnionSubDader* UnionSubDader() const { return FUnionSubDader; }
  TvxUnionNavBar* Bar() const;
  void SetActive(bool active);
  // Activates the union sub-query unless it is the active one already.
  void Click();
  bool IsDestroying() const { return FDestroying; }
  void MarkDestroying() { FDestroying = true; }

  bool DragOver(const TvxDragPayload& payload, const QPoint& pos) override;
  void DragDrop(const TvxDragPayload& payload, const QPoint& pos) override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  TvxUnionSubDader* FUnionSubDader;
  bool FDestroying = false;
};

// A bracket label of a nested union group; it drags at once.
class TvxBracket : public QLabel, public IvxDropTarget {
  Q_OBJECT
public:
  TvxBracket(TvxUnionGroup* group, bool left, TvxUnionNavBar* bar);

  TvxUnionGroup* Group() const { return FGroup; }
  bool IsLeft() const { return FLeft; }
  TvxUnionNavBar* Bar() const;
  bool IsDestroying() const { return FDestroying; }
  void MarkDestroying() { FDestroying = true; }
  // The group's left- or right-bracket menu.
  TvxPopupMenu* GetPopupMenu();

  bool DragOver(const TvxDragPayload& payload, const QPoint& pos) override;
  void DragDrop(const TvxDragPayload& payload, const QPoint& pos) override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  TvxUnionGroup* FGroup;
  bool FLeft;
  bool FDestroying = false;
};

class TvxLeftBracket : public TvxBracket {
  Q_OBJECT
public:
  TvxLeftBracket(TvxUnionGroup* group, TvxUnionNavBar* bar) : TvxBracket(group, true, bar) {}
};

class TvxRightBracket : public TvxBracket {
  Q_OBJECT
public:
  TvxRightBracket(TvxUnionGroup* group, TvxUnionNavBar* bar) : TvxBracket(group, false, bar) {}
};

// The operator sign before a member: the provider's picture of the member's operator,
// its name as the tool tip, and on a left click the menu of the dialect's operators.
class TvxUnionOperator : public QWidget {
  Q_OBJECT
public:
  TvxUnionOperator(TvxDaderBase* member, QWidget* parent);

  TvxDaderBase* Member() const { return FMember; }
  QString UnionOperator() const { return FUnionOperator; }
  bool All() const { return FAll; }
  void SetUnionOperator(const QString& op);
  void SetAll(bool all);
  // The first letter of the operator in lower case, with "a" for ALL.
  QString Caption() const;
  bool IsDestroying() const { return FDestroying; }
  void MarkDestroying() { FDestroying = true; }
  // The shared menu filled with the dialect's operators, the member's one checked.
  TvxPopupMenu* GetPopupMenu();

  QSize sizeHint() const override { return {16, 16}; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void UpdateContent();
  void Popup(const QPoint& globalPos);

  TvxDaderBase* FMember;
  QString FUnionOperator = QStringLiteral("union");
  bool FAll = false;
  bool FPressPassed = false;
  bool FDestroying = false;
};

// ---- Adapters ------------------------------------------------------------------------------

class TvxUnionButtonControl : public TvxWidgetControl,
                              public IvxUnionSubDaderNavButtonControl,
                              public IvxControl {
public:
  explicit TvxUnionButtonControl(TvxUnionButton* button) : TvxWidgetControl(button) {}
  TvxUnionButton* Button() const { return static_cast<TvxUnionButton*>(Widget()); }
  void MarkDestroying() override;
  void SetActive(bool active) override;
  void UpdateControlVisualParams(TVorlexControlOwner&) override {}
};

class TvxBracketControl : public TvxWidgetControl, public IvxControl {
public:
  explicit TvxBracketControl(TvxBracket* bracket) : TvxWidgetControl(bracket) {}
  TvxBracket* Bracket() const { return static_cast<TvxBracket*>(Widget()); }
  void MarkDestroying() override;
  void UpdateControlVisualParams(TVorlexControlOwner&) override {}
};

class TvxUnionOperatorControl : public TvxWidgetControl, public IvxUnionOperatorControl, public IvxControl {
public:
  explicit TvxUnionOperatorControl(TvxUnionOperator* sign) : TvxWidgetControl(sign) {}
  TvxUnionOperator* Sign() const { return static_cast<TvxUnionOperator*>(Widget()); }
  void MarkDestroying() override;
  void SetUnionOperator(const QString& op) override;
  void SetAll(bool all) override;
  void UpdateControlVisualParams(TVorlexControlOwner&) override {}
};

// Registers the union bar's controls: the union sub-query's button (kind 1) and
// operator (kind 2), the union group's left and right bracket (kinds 0, 1) and operator (kind 2).
void RegisterUnionBarControls();

} // namespace vx
