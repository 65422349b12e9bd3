#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace vx {

class TvxRDPropertiesForm;

// The properties dialogs by the form keys the syntax providers name for model objects.
// Filled by RegisterDesignerForms(); a later registration under a key replaces the
// earlier one, so a dialect's own dialog takes over a key served by a generic one.
class TvxPropertiesFormRegistry {
public:
  using TCreator = std::function<std::unique_ptr<TvxRDPropertiesForm>(QWidget* parent)>;

  static void Register(const QString& formKey, TCreator creator);
  template <class TForm> static void Register(const QString& formKey)
  {
    Register(formKey, [](QWidget* parent) { return std::make_unique<TForm>(parent); });
  }
  // Null for a key nobody registered.
  static std::unique_ptr<TvxRDPropertiesForm> Create(const QString& formKey, QWidget* parent);
  static bool IsRegistered(const QString& formKey);
};

// The one registration call of the designer's dialogs, the dialects' own among them;
// safe to call more than once.
void RegisterDesignerForms();
// The function that registers the dialects' dialogs, which the registry, knowing no
// dialect, calls once from RegisterDesignerForms(). The widgets library installs it
// while it loads.
using TDialectFormsRegistration = void (*)();
void SetDialectFormsRegistration(TDialectFormsRegistration registration);

} // namespace vx
