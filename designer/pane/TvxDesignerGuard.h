#pragma once

#include <functional>

class QWidget;

namespace vx {

class DaderEngine;

// What the controls of the design pane share about the component they belong to.
class TvxDesignerGuard {
public:
  // Starts watching where the focus was before each press; done once, by every control
  // that guards its presses.
  static void Install();
  // The component's widget: the engine's parent when that is a widget, else null.
  static QWidget* ComponentWidget(const DaderEngine* engine);
  // True when the widget focused in the active window is the component or lies inside
  // it; widget stands for the component when the engine has no widget of its own.
  static bool IsFocusedControlInDaderVavezar(const DaderEngine* engine, const QWidget* widget);
  // The focus guard of a mouse press on pressed: true when the press may act. While the
  // focus lay outside the component before the press, the press only activates the component (the focus
  // moves into it) and the answer is false.
  static bool PassMousePress(const DaderEngine* engine, QWidget* pressed);
  // Runs body; an exception it raises goes to the engine's error sink (the user
  // interaction's error message, or the log without one) instead of the event loop.
  static void Run(DaderEngine* engine, const std::function<void()>& body);
};

} // namespace vx
