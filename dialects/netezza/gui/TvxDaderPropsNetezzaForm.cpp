/*
 * Registers the Netezza properties dialog under the same key that the Netezza syntax provider asks
 * for.
 */
#include "dialects/netezza/gui/TvxDaderPropsNetezzaForm.h"

#include "designer/dialogs/TvxPropertiesFormRegistry.h"

namespace vx {

namespace dialect_gui::netezza {

void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsNetezzaForm>(QStringLiteral("TvxDaderPropsNetezzaForm"));
}

} // namespace dialect_gui::netezza

} // namespace vx
