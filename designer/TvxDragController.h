#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace vx {

class TObject;

// What is being dragged inside the application.
struct TvxDragPayload {
  enum class TKind {
    None,
    DatabaseObject, // an object of the metadata tree
    Field,          // a field of a datasource window
    UnionButton,    // a union sub-query's button on the union bar
    Bracket,        // a bracket label of the union bar
    GridRows,       // rows of the columns grid
    Text,           // plain text
  };
  TKind Kind = TKind::None;
  // The model object dragged (not owned).
  TObject* Source = nullptr;
  QPointer<QWidget> SourceWidget;
  // Anything else the kind needs: a field index, a list of rows, the text.
  QVariant Data;
};

// A widget that accepts in-application drags implements this next to QWidget.
class IvxDropTarget {
public:
  // True when payload may be dropped at pos (the widget's coordinates).
  virtual bool DragOver(const TvxDragPayload& payload, const QPoint& pos) = 0;
  virtual void DragDrop(const TvxDragPayload& payload, const QPoint& pos) = 0;
  // The drag left the widget or ended elsewhere.
  virtual void DragLeave() {}

protected:
  ~IvxDropTarget() = default;
};

// Drags inside the application driven by plain mouse events, so that they work the
// same headless (a platform drag loop cannot be driven by synthetic events). A source
// calls Press on its mouse press; the controller watches the source's moves and its
// release (the pressed widget receives them all), starts the drag once the mouse
// moved the threshold in either direction, asks the widget under the mouse (or its
// nearest ancestor that is a drop target) at each move, and drops on release. Escape
// cancels.
class TvxDragController : public QObject {
  Q_OBJECT
public:
  static TvxDragController& Instance();

  // Pixels the mouse must move, horizontally or vertically, before a drag starts.
  static constexpr int kDefaultThreshold = 5;

  void Press(QWidget* source, const QPoint& globalPos, TvxDragPayload payload,
             int threshold = kDefaultThreshold);
  void Cancel();

  bool IsPressed() const { return FSource != nullptr; }
  bool IsDragging() const { return FDragging; }
  const TvxDragPayload& Payload() const { return FPayload; }
  // The target under the mouse that accepted the payload at the last move, or null.
  QWidget* AcceptingTarget() const { return FAccepted ? FTarget.data() : nullptr; }

signals:
  void DragStarted();
  // accepted is false when the drag ended outside any accepting target or was cancelled.
  void DragEnded(bool accepted);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TvxDragController() = default;
  void Move(const QPoint& globalPos);
  void Release(const QPoint& globalPos);
  void SetTarget(QWidget* target);
  void Finish(bool accepted, bool notify = true);
  static QWidget* TargetAt(const QPoint& globalPos, IvxDropTarget** target);

  QPointer<QWidget> FSource;
  QPointer<QWidget> FTarget;
  TvxDragPayload FPayload;
  QPoint FStart;
  int FThreshold = kDefaultThreshold;
  bool FDragging = false;
  bool FAccepted = false;
};

} // namespace vx
