/*
 * Keeps a table from form keys to functions that create properties dialogs. RegisterDesignerForms
 * fills it once, and Create looks up a key and builds a new form. SetDialectFormsRegistration has
 * to be called before the first RegisterDesignerForms, since the hook is read only during that
 * single run.
 */
#include "designer/dialogs/TvxPropertiesFormRegistry.h"

#include "designer/dialogs/TvxDaderPropsForm.h"
#include "designer/dialogs/TvxDatasourcePropsForm.h"
#include "designer/dialogs/TvxLinkPropsForm.h"

#include <QHash>

#include <mutex>

namespace vx {

namespace {

QHash<QString, TvxPropertiesFormRegistry::TCreator>& Creators()
{
  // Built on first use, so a registration made during static initialization already finds the
  // table.
  static QHash<QString, TvxPropertiesFormRegistry::TCreator> creators;
  return creators;
}

TDialectFormsRegistration& DialectFormsRegistration()
{
  static TDialectFormsRegistration registration = nullptr;
  return registration;
}

} // namespace

void SetDialectFormsRegistration(TDialectFormsRegistration registration)
{
  DialectFormsRegistration() = registration;
}

void TvxPropertiesFormRegistry::Register(const QString& formKey, TCreator creator)
{
  // Inserting under an existing key replaces its creator, so the last registration wins.
  Creators().insert(formKey, std::move(creator));
}

std::unique_ptr<TvxRDPropertiesForm> TvxPropertiesFormRegistry::Create(const QString& formKey,
                                                                       QWidget* parent)
{
  const auto it = Creators().constFind(formKey);
  // An unknown key gives null, which the caller has to test for.
  return it == Creators().cend() ? nullptr : (*it)(parent);
}

bool TvxPropertiesFormRegistry::IsRegistered(const QString& formKey)
{
  return Creators().contains(formKey);
}

void RegisterDesignerForms()
{
  static std::once_flag once;
  std::call_once(once, [] {
    TvxPropertiesFormRegistry::Register<TvxLinkPropsForm>(QStringLiteral("TvxLinkPropsForm"));
    TvxPropertiesFormRegistry::Register<TvxDatasourcePropsForm>(QStringLiteral("TvxDatasourcePropsForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsForm>(QStringLiteral("TvxDaderPropsForm"));
    // The dialects' own query dialogs, after the generic ones whose keys they may take over.
    if (DialectFormsRegistration())
      DialectFormsRegistration()();
  });
}

} // namespace vx
