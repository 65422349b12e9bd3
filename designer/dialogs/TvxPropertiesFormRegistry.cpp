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
  static QHash<QString, TvxPropertiesFormRegistry::TCreator> creators;
  return creators;
}

} // namespace

void TvxPropertiesFormRegistry::Register(const QString& formKey, TCreator creator)
{
  Creators().insert(formKey, std::move(creator));
}

std::unique_ptr<TvxRDPropertiesForm> TvxPropertiesFormRegistry::Create(const QString& formKey,
                                                                       QWidget* parent)
{
  const auto it = Creators().constFind(formKey);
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
    // The dialects' own query dialogs edit more than the SELECT mode; until they are
    // registered here, the generic one edits what they share with it.
    for (const char* key : {"TvxDaderPropsMYForm", "TvxDaderPropsPgForm", "TvxDaderPropsSQLiteForm"})
      TvxPropertiesFormRegistry::Register<TvxDaderPropsForm>(QLatin1String(key));
  });
}

} // namespace vx
