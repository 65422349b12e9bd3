/*
 * Dialog page for a SELECT's mode and its statement's LIMIT. LoadProps must run before SaveProps,
 * because it stores the extender pointer that saving writes to. The extender is borrowed from the
 * statement, not owned by the form.
 */
#include "dialects/sqlite/gui/TvxDaderPropsSQLiteForm.h"

#include "core/lang/VxMessages.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "dialects/sqlite/TSQLtSubSelectStatementExtender.h"

#include <QVBoxLayout>

namespace vx {

TvxDaderPropsSQLiteForm::TvxDaderPropsSQLiteForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  // The offset is written inside the LIMIT clause.
  FinishPage(CreatePage(LocalizedMessage(vxRDDaderPropsSelectType), true, true));
  resize(362, 239);
}

void TvxDaderPropsSQLiteForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FStatementExtender = StatementExtender<TSQLtSubSelectStatementExtender>();
  // Without an extender or a limit, the page is loaded from a null node.
  LoadLimitNode(FStatementExtender ? FStatementExtender->Limit() : nullptr, true);
  FitHeight();
}

void TvxDaderPropsSQLiteForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (FStatementExtender) {
    TSQLLimit* limit = FStatementExtender->Limit();
    // SetLimit replaces the node the extender owns, so the edited one starts as a clone and does
    // not share that node.
    FStatementExtender->SetLimit(
        SaveLimitNode(limit ? CloneNode(limit, FStatementExtender->Context()) : nullptr));
  }
}

namespace dialect_gui::sqlite {

void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsSQLiteForm>(QStringLiteral("TvxDaderPropsSQLiteForm"));
}

} // namespace dialect_gui::sqlite

} // namespace vx
