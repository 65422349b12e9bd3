#include "designer/dialogs/TvxPropertiesFormRegistry.h"

#include "designer/dialogs/TvxDaderPropsForm.h"
#include "designer/dialogs/TvxDatasourcePropsForm.h"
#include "designer/dialogs/TvxLinkPropsForm.h"
#include "dialects/access/gui/TvxDaderPropsAccessForm.h"
#include "dialects/advantage/gui/TvxDaderPropsAdvantageForm.h"
#include "dialects/firebird/gui/TvxDaderPropsFbForm.h"
#include "dialects/interbase/gui/TvxDaderPropsIbForm.h"
#include "dialects/mssql/gui/TvxDaderPropsMSForm.h"
#include "dialects/mysql/gui/TvxDaderPropsMYForm.h"
#include "dialects/netezza/gui/TvxDaderPropsNetezzaForm.h"
#include "dialects/oracle/gui/TvxDaderPropsOracleForm.h"
#include "dialects/postgresql/gui/TvxDaderPropsPgForm.h"
#include "dialects/sqlite/gui/TvxDaderPropsSQLiteForm.h"
#include "dialects/sybase/gui/TvxDaderPropsSbForm.h"
#include "dialects/teradata/gui/TvxDaderPropsTeradataForm.h"
#include "dialects/db2/gui/TvxDaderPropsDb2Form.h"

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
    // The dialects' own query dialogs.
    TvxPropertiesFormRegistry::Register<TvxDaderPropsMSForm>(QStringLiteral("TvxDaderPropsMSForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsMYForm>(QStringLiteral("TvxDaderPropsMYForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsPgForm>(QStringLiteral("TvxDaderPropsPgForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsSQLiteForm>(QStringLiteral("TvxDaderPropsSQLiteForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsAccessForm>(QStringLiteral("TvxDaderPropsAccessForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsTeradataForm>(QStringLiteral("TvxDaderPropsTeradataForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsIbForm>(QStringLiteral("TvxDaderPropsIbForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsFbForm>(QStringLiteral("TvxDaderPropsFbForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsOracleForm>(QStringLiteral("TvxDaderPropsOracleForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsAdvantageForm>(QStringLiteral("TvxDaderPropsAdvantageForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsSbForm>(QStringLiteral("TvxDaderPropsSbForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsNetezzaForm>(QStringLiteral("TvxDaderPropsNetezzaForm"));
    TvxPropertiesFormRegistry::Register<TvxDaderPropsDb2Form>(QStringLiteral("TvxDaderPropsDb2Form"));
  });
}

} // namespace vx
