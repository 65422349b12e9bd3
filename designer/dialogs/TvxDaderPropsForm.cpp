#include "designer/dialogs/TvxDaderPropsForm.h"

#include "core/ast/TSQLSelectStatement.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "model/TvxUnionSubDader.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

TvxDaderPropsForm::TvxDaderPropsForm(QWidget* parent) : TvxRDPropertiesForm(parent)
{
  setWindowTitle(QStringLiteral("Dader Properties"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QWidget* panel = NewPanel(this, QStringLiteral("pSelectType"));
  panel->setFixedHeight(97);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(4, 4, 4, 4);
  auto* group = new QGroupBox(QStringLiteral("SELECT"), panel);
  group->setObjectName(QStringLiteral("gbSelectType"));
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->setSpacing(2);
  FNone = new QRadioButton(QStringLiteral("Default"), group);
  FNone->setObjectName(QStringLiteral("rbNone"));
  FDistinct = new QRadioButton(QStringLiteral("DISTINCT"), group);
  FDistinct->setObjectName(QStringLiteral("rbDistinct"));
  FAll = new QRadioButton(QStringLiteral("ALL"), group);
  FAll->setObjectName(QStringLiteral("rbAll"));
  for (QRadioButton* button : {FNone, FDistinct, FAll})
    groupLayout->addWidget(button);
  panelLayout->addWidget(group);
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
  TvxRDPropertiesForm::LoadProps();
  FUnionSubDader = dynamic_cast<TvxUnionSubDader*>(EditedObject());
  FSelect = FUnionSubDader ? FUnionSubDader->GetUnionSubDaderAST() : nullptr;
  TSQLSubDaderSelectMode* mode = FSelect ? FSelect->SelectMode() : nullptr;
  if (mode && mode->NodeClass()->InheritsFrom(&TSQLSubDaderSelectModeAll::StaticClass()))
    FAll->setChecked(true);
  else if (mode && mode->NodeClass()->InheritsFrom(&TSQLSubDaderSelectModeDistinct::StaticClass()))
    FDistinct->setChecked(true);
  else
    FNone->setChecked(true);
  resize(width(), 97 + 34);
}

void TvxDaderPropsForm::SaveProps()
{
  TvxRDPropertiesForm::SaveProps();
  if (!FSelect)
    return;
  FSelect->SetSelectMode(nullptr);
  if (FDistinct->isChecked())
    FSelect->SetSelectMode(NewNode<TSQLSubDaderSelectModeDistinct>(FSelect->Context()));
  else if (FAll->isChecked())
    FSelect->SetSelectMode(NewNode<TSQLSubDaderSelectModeAll>(FSelect->Context()));
}

} // namespace vx
