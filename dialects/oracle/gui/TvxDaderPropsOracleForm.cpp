/*
 * Extends the shared SELECT mode dialog with a UNIQUE radio button and ties it to the statement's
 * mode node. Loading and saving both let the base form do its part first, then deal with UNIQUE
 * alone. The form is registered under a string key.
 */
#include "dialects/oracle/gui/TvxDaderPropsOracleForm.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"

#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

namespace vx {

TvxDaderPropsOracleForm::TvxDaderPropsOracleForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(LocalizedMessage(vxRDDaderPropsSelectType), false);
  // UNIQUE joins the shared modes in their group; as an SQL word it is not translated.
  auto* group = findChild<QGroupBox*>(QStringLiteral("gbSelectType"));
  // Sharing the group box as parent makes the button exclusive with the other radio buttons in it.
  FUnique = new QRadioButton(QStringLiteral("UNIQUE"), group);
  FUnique->setObjectName(QStringLiteral("rbUnique"));
  if (group && group->layout())
    group->layout()->addWidget(FUnique);
  FinishPage(page);
  resize(352, 159);
}

void TvxDaderPropsOracleForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  // For any other mode the choice made by the base form stands.
  if (SelectAST() && NodeIs<TSQLSubDaderSelectModeUnique>(SelectAST()->SelectMode()))
    FUnique->setChecked(true);
  FitHeight();
}

void TvxDaderPropsOracleForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  // Must follow the base call: a checked UNIQUE replaces whatever mode that call stored.
  if (SelectAST() && FUnique->isChecked())
    SelectAST()->SetSelectMode(NewNode<TSQLSubDaderSelectModeUnique>(SelectAST()->Context()));
}

namespace dialect_gui::oracle {

void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsOracleForm>(QStringLiteral("TvxDaderPropsOracleForm"));
}

} // namespace dialect_gui::oracle

} // namespace vx
