#include "designer/dialogs/TvxDaderPropsForm.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace vx {

TvxDaderPropsForm::TvxDaderPropsForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QWidget* panel = NewMarginPanel(this, QStringLiteral("pSelectType"), 4);
  panel->setMinimumHeight(97);
  panel->layout()->addWidget(CreateSelectTypeGroup(panel, QStringLiteral("SELECT")));
  layout->addWidget(panel);
  layout->addStretch();
  layout->addWidget(CreateButtonsPanel());
  resize(352, 295);
  CreateLocalizer({QStringLiteral("Caption"), QStringLiteral("pButtons.bOk.Caption"),
                   QStringLiteral("pButtons.bCancel.Caption"),
                   QStringLiteral("pSelectType.gbSelectType.rbNone.Caption")});
}

void TvxDaderPropsForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  resize(width(), 97 + 34);
}

} // namespace vx
