#include "dialects/access/gui/TvxDaderPropsAccessForm.h"

#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/builder/TSQLVavezar.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "dialects/access/TAccessSubDaderSelectExpressionExtender.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

TvxDaderPropsAccessForm::TvxDaderPropsAccessForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(QStringLiteral("SELECT"), false);
  // DISTINCTROW between DISTINCT and ALL.
  auto* modes = findChild<QGroupBox*>(QStringLiteral("gbSelectType"));
  FDistinctRow = new QRadioButton(QStringLiteral("DISTINCTROW"), modes);
  FDistinctRow->setObjectName(QStringLiteral("rbDistinctRow"));
  static_cast<QVBoxLayout*>(modes->layout())->insertWidget(2, FDistinctRow);

  QWidget* topPanel = NewMarginPanel(this, QStringLiteral("pTop"), 4);
  auto* topGroup = new QGroupBox(topPanel);
  topGroup->setObjectName(QStringLiteral("Bevel1"));
  FTop = new QCheckBox(QStringLiteral("TOP"), topGroup);
  FTop->setObjectName(QStringLiteral("cbTop"));
  FTopEdit = new QLineEdit(QStringLiteral("0"), topGroup);
  FTopEdit->setObjectName(QStringLiteral("eTop"));
  FTopEdit->setFixedWidth(62);
  FTopPercent = new QCheckBox(QStringLiteral("PERCENT"), topGroup);
  FTopPercent->setObjectName(QStringLiteral("cbTopPercent"));
  auto* topLayout = new QHBoxLayout(topGroup);
  topLayout->addWidget(FTop);
  topLayout->addWidget(FTopEdit);
  topLayout->addWidget(FTopPercent);
  topLayout->addStretch();
  topPanel->layout()->addWidget(topGroup);
  connect(FTop, &QCheckBox::toggled, this, [this] { UpdateTopControls(); });
  page->addWidget(topPanel);

  FIntoPanel = NewMarginPanel(this, QStringLiteral("pInto"), 4);
  auto* intoGroup = new QGroupBox(FIntoPanel);
  intoGroup->setObjectName(QStringLiteral("Bevel3"));
  FInto = new QCheckBox(QStringLiteral("INTO"), intoGroup);
  FInto->setObjectName(QStringLiteral("cbInto"));
  FIntoEdit = new QLineEdit(intoGroup);
  FIntoEdit->setObjectName(QStringLiteral("eInto"));
  FIntoEdit->setMinimumWidth(255);
  auto* intoLayout = new QHBoxLayout(intoGroup);
  intoLayout->addWidget(FInto);
  intoLayout->addWidget(FIntoEdit, 1);
  FIntoPanel->layout()->addWidget(intoGroup);
  connect(FInto, &QCheckBox::toggled, this, [this] { UpdateIntoControls(); });
  page->addWidget(FIntoPanel);

  FinishPage(page);
  FTop->setFocus();
  UpdateTopControls();
  UpdateIntoControls();
  resize(352, 262);
}

void TvxDaderPropsAccessForm::UpdateTopControls()
{
  FTopEdit->setEnabled(FTop->isChecked());
  FTopPercent->setEnabled(FTop->isChecked());
}

void TvxDaderPropsAccessForm::UpdateIntoControls()
{
  FIntoEdit->setEnabled(FInto->isChecked());
}

void TvxDaderPropsAccessForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  TSQLSubDaderSelectExpression* select = SelectAST();
  if (select && NodeIs<TSQLSubDaderSelectModeDistinctRow>(select->SelectMode()))
    FDistinctRow->setChecked(true);
  FExtender = SelectExtender<TAccessSubDaderSelectExpressionExtender>();
  TvxBaseSQLContext* context = SQLContext();
  const TSQLSubDaderTopRows* top = FExtender ? FExtender->TopRows() : nullptr;
  FTop->setChecked(top != nullptr);
  FTopPercent->setChecked(NodeIs<TSQLSubDaderTopPercent>(top));
  if (top && top->RowCount())
    FTopEdit->setText(top->RowCount()->SimpleSQL(context->SQLVavezarExpression()));
  UpdateTopControls();

  const TvxBaseSyntaxProvider* provider = EffectiveSyntaxProvider();
  FIntoPanel->setVisible(!(provider && provider->DenyIntoClause()));
  const TSQLQualifiedName* into = FExtender ? FExtender->Into() : nullptr;
  FInto->setChecked(!FIntoPanel->isHidden() && into);
  if (into)
    FIntoEdit->setText(const_cast<TSQLQualifiedName*>(into)->SimpleSQL(context->SQLVavezarExpression()));
  UpdateIntoControls();
  FitHeight();
}

void TvxDaderPropsAccessForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  // A TOP without a row count would be written as a bare TOP, which no server reads.
  if (FTop->isChecked() && !SQLContext()->ParseExpression(FTopEdit->text()))
    throw EConvertError(LocalizedMessage(vxRDBadInteger, {FTopEdit->text()}));
  if (!FIntoPanel->isHidden() && FInto->isChecked() &&
      !SQLContext()->ParseQualifiedNameQuoteIfNeed(FIntoEdit->text()))
    throw EVorlexError(QStringLiteral("INTO: ") + LocalizedMessage(vxRDBadObjectName));
}

void TvxDaderPropsAccessForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  TSQLSubDaderSelectExpression* select = SelectAST();
  if (select && FDistinctRow->isChecked())
    select->SetSelectMode(NewNode<TSQLSubDaderSelectModeDistinctRow>(select->Context()));
  if (!FExtender)
    return;
  TvxBaseSQLContext* context = FExtender->Context();
  if (FTop->isChecked()) {
    std::unique_ptr<TSQLSubDaderTopRows> top;
    if (FTopPercent->isChecked())
      top = NewNode<TSQLSubDaderTopPercent>(context);
    else
      top = NewNode<TSQLSubDaderTopRows>(context);
    top->SetRowCount(SQLContext()->ParseExpression(FTopEdit->text()));
    FExtender->SetTop(std::move(top));
  } else {
    FExtender->SetTop(nullptr);
  }
  FExtender->SetInto(!FIntoPanel->isHidden() && FInto->isChecked()
                         ? SQLContext()->ParseQualifiedNameQuoteIfNeed(FIntoEdit->text())
                         : nullptr);
}

namespace dialect_gui::access {

void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsAccessForm>(QStringLiteral("TvxDaderPropsAccessForm"));
}

} // namespace dialect_gui::access

} // namespace vx
