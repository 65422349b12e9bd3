#include "dialects/sqlite/gui/TvxDaderPropsSQLiteForm.h"

#include "core/lang/VxMessages.h"
#include "dialects/sqlite/TSQLtSubSelectStatementExtender.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace vx {

TvxDaderPropsSQLiteForm::TvxDaderPropsSQLiteForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QWidget* selectType = NewMarginPanel(this, QStringLiteral("pSelectType"), 4);
  selectType->layout()->addWidget(
      CreateSelectTypeGroup(selectType, LocalizedMessage(vxRDDaderPropsSelectType)));
  QWidget* top = NewMarginPanel(this, QStringLiteral("pTop"), 4);
  // The offset is written inside the LIMIT clause.
  top->layout()->addWidget(CreateLimitGroup(top, true));
  layout->addWidget(selectType);
  layout->addWidget(top);
  layout->addStretch();
  layout->addWidget(CreateButtonsPanel());
  CreateLocalizer({QStringLiteral("Caption"), QStringLiteral("pButtons.bOk.Caption"),
                   QStringLiteral("pButtons.bCancel.Caption"),
                   QStringLiteral("pSelectType.gbSelectType.rbNone.Caption")});
  resize(362, 239);
}

void TvxDaderPropsSQLiteForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FStatementExtender = StatementExtender<TSQLtSubSelectStatementExtender>();
  LoadLimitNode(FStatementExtender ? FStatementExtender->Limit() : nullptr, true);
  FitHeight();
}

void TvxDaderPropsSQLiteForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (FStatementExtender) {
    TSQLLimit* limit = FStatementExtender->Limit();
    FStatementExtender->SetLimit(
        SaveLimitNode(limit ? CloneNode(limit, FStatementExtender->Context()) : nullptr));
  }
}

} // namespace vx
