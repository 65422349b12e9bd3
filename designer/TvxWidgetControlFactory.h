#pragma once

#include "model/IvxControl.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace vx {

// The control factory that the widgets library installs on an engine. Each folder of
// the designer registers the controls it makes (per model class and kind index) once,
// through RegisterDesignerControls(); the factory asks the most recently registered
// creator whose model class matches, so a derived class registered after its base wins.
class TVorlexControlOwner;

class TvxWidgetControlFactory : public IvxControlFactory {
public:
  // Makes the control of kind index for owner, or returns null when it has none.
  using TCreator =
      std::function<std::unique_ptr<IvxDesignerControl>(TVorlexControlOwner& owner, QWidget* rootParent)>;

  template <class TOwner> static void Register(int index, TCreator creator)
  {
    RegisterEntry(
        index,
        [](TVorlexControlOwner& o) {
          if constexpr (std::is_same_v<TOwner, TVorlexControlOwner>)
            return true;
          else
            return dynamic_cast<TOwner*>(&o) != nullptr;
        },
        std::move(creator));
  }

  // rootParent is the parent of controls whose owner has no widget above them (the
  // component's page control, or a test's window).
  explicit TvxWidgetControlFactory(QWidget* rootParent = nullptr) : FRootParent(rootParent) {}

  QWidget* RootParent() const { return FRootParent.data(); }
  void SetRootParent(QWidget* parent) { FRootParent = parent; }

  std::unique_ptr<IvxDesignerControl> CreateControl(TVorlexControlOwner& owner, int index) override;

private:
  static void RegisterEntry(int index, std::function<bool(TVorlexControlOwner&)> matches, TCreator creator);

  QPointer<QWidget> FRootParent;
};

// Registers every control kind of the widgets library; runs once, later calls do nothing.
void RegisterDesignerControls();

} // namespace vx
