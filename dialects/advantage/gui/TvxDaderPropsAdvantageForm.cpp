/*
 * Edits the row limit of one Advantage SELECT through three radio buttons. LoadProps fetches the
 * SELECT's extender and shows its TOP node, CheckCanClose throws while an entry in use is not
 * usable, and SaveProps builds a new node from the controls. FExtender joins loading and saving,
 * so LoadProps has to run first; without it nothing of the limit is stored. UpdateTopControls
 * keeps the edits of unselected choices disabled.
 */
#include "dialects/advantage/gui/TvxDaderPropsAdvantageForm.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "dialects/advantage/TAdvantageSubDaderSelectExpressionExtender.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

namespace {

QLineEdit* NumberEdit(QWidget* parent, const char* name)
{
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  edit->setObjectName(QLatin1String(name));
  edit->setFixedWidth(62);
  return edit;
}

} // namespace

TvxDaderPropsAdvantageForm::TvxDaderPropsAdvantageForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(QStringLiteral("SELECT"), false);
  QWidget* topPanel = NewMarginPanel(this, QStringLiteral("pTop"), 4);
  auto* group = new QGroupBox(QStringLiteral("FETCH"), topPanel);
  group->setObjectName(QStringLiteral("GroupBox1"));
  FAllRecords = new QRadioButton(QStringLiteral("All records"), group);
  FAllRecords->setObjectName(QStringLiteral("rbAllRecords"));
  FTop = new QRadioButton(QStringLiteral("TOP"), group);
  FTop->setObjectName(QStringLiteral("rbTop"));
  FTopEdit = NumberEdit(group, "eTop");
  FStartingAt = new QCheckBox(QStringLiteral("START AT"), group);
  FStartingAt->setObjectName(QStringLiteral("cbStartingAt"));
  FStartingAtEdit = NumberEdit(group, "eStartingAt");
  FTopPercent = new QRadioButton(QStringLiteral("TOP"), group);
  FTopPercent->setObjectName(QStringLiteral("rbTopPercent"));
  FTopPercentEdit = NumberEdit(group, "eTopPercent");
  auto* percent = new QLabel(QStringLiteral("PERCENT"), group);
  percent->setObjectName(QStringLiteral("lPercent"));
  auto* grid = new QGridLayout(group);
  grid->addWidget(FAllRecords, 0, 0, 1, 4);
  grid->addWidget(FTop, 1, 0);
  grid->addWidget(FTopEdit, 1, 1);
  grid->addWidget(FStartingAt, 1, 2);
  grid->addWidget(FStartingAtEdit, 1, 3);
  grid->addWidget(FTopPercent, 2, 0);
  grid->addWidget(FTopPercentEdit, 2, 1);
  grid->addWidget(percent, 2, 2);
  grid->setColumnStretch(4, 1);
  topPanel->layout()->addWidget(group);
  // Connected after all the controls exist, because the slot uses them through the member
  // pointers, which are null until set.
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(FAllRecords), static_cast<QAbstractButton*>(FTop),
        static_cast<QAbstractButton*>(FStartingAt), static_cast<QAbstractButton*>(FTopPercent)})
    connect(b, &QAbstractButton::toggled, this, [this] { UpdateTopControls(); });
  page->addWidget(topPanel);
  FinishPage(page);
  FAllRecords->setChecked(true);
  UpdateTopControls();
  resize(349, 262);
}

void TvxDaderPropsAdvantageForm::UpdateTopControls()
{
  FTopEdit->setEnabled(FTop->isChecked());
  FStartingAt->setEnabled(FTop->isChecked());
  // START AT belongs to the plain TOP, so its edit needs both ticks; the tick itself is kept when
  // another choice is selected.
  FStartingAtEdit->setEnabled(FTop->isChecked() && FStartingAt->isChecked());
  FTopPercentEdit->setEnabled(FTopPercent->isChecked());
}

void TvxDaderPropsAdvantageForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FExtender = SelectExtender<TAdvantageSubDaderSelectExpressionExtender>();
  TvxBaseSQLContext* context = SQLContext();
  // Without an extender the form shows All records.
  TSQLSubDaderTopRows* top = FExtender ? FExtender->TopRows() : nullptr;
  const auto text = [context](TastNode* node) {
    return node ? node->SimpleSQL(context->SQLVavezarExpression()) : QString();
  };
  // The percent form first: it is a TOP node too.
  if (NodeIs<TSQLSubDaderTopPercent>(top)) {
    // Ticking one radio button unticks the others, as they share the group box as parent.
    FTopPercent->setChecked(true);
    FTopPercentEdit->setText(text(top->RowCount()));
  } else if (top) {
    FTop->setChecked(true);
    FTopEdit->setText(text(top->RowCount()));
    // A TOP without START AT leaves the edit at its starting 0, ready if the box is ticked later.
    FStartingAt->setChecked(top->StartAt() != nullptr);
    if (top->StartAt())
      FStartingAtEdit->setText(text(top->StartAt()));
  } else {
    FAllRecords->setChecked(true);
  }
  UpdateTopControls();
  FitHeight();
}

void TvxDaderPropsAdvantageForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  // With All records chosen there is no count to check and the pointer stays null.
  QLineEdit* count = FTop->isChecked() ? FTopEdit : FTopPercent->isChecked() ? FTopPercentEdit : nullptr;
  // A TOP without a row count would be written as a bare TOP, which the server rejects.
  if (count && !SQLContext()->ParseExpression(count->text()))
    throw EConvertError(LocalizedMessage(vxRDBadInteger, {count->text()}));
  if (FTop->isChecked() && FStartingAt->isChecked()) {
    bool ok = false;
    // Stricter than the count, which may be any expression that parses: here 21 passes, and a text
    // such as n + 1 is refused.
    FStartingAtEdit->text().trimmed().toLongLong(&ok);
    if (!ok)
      throw EConvertError(LocalizedMessage(vxRDBadInteger, {FStartingAtEdit->text()}));
  }
}

void TvxDaderPropsAdvantageForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (!FExtender)
    return;
  TvxBaseSQLContext* context = FExtender->Context();
  if (FAllRecords->isChecked()) {
    // Choosing All records removes a TOP the query had.
    FExtender->SetTop(nullptr);
    return;
  }
  // The node is built anew, so a switch from TOP 10 START AT 21 to a percentage leaves no START AT
  // behind.
  std::unique_ptr<TSQLSubDaderTopRows> top;
  if (FTopPercent->isChecked()) {
    top = NewNode<TSQLSubDaderTopPercent>(context);
    // Relies on CheckCanClose having parsed the same text before.
    top->SetRowCount(SQLContext()->ParseExpression(FTopPercentEdit->text()));
  } else {
    top = NewNode<TSQLSubDaderTopRows>(context);
    top->SetRowCount(SQLContext()->ParseExpression(FTopEdit->text()));
    if (FStartingAt->isChecked())
      top->SetStartAt(SQLContext()->ParseExpression(FStartingAtEdit->text()));
  }
  FExtender->SetTop(std::move(top));
}

namespace dialect_gui::advantage {

void RegisterForms()
{
  // This key must match the name given in TvxAdvantageSyntaxProvider::GetEditPropsFormKey, or the
  // form is not found for a SELECT.
  TvxPropertiesFormRegistry::Register<TvxDaderPropsAdvantageForm>(
      QStringLiteral("TvxDaderPropsAdvantageForm"));
}

} // namespace dialect_gui::advantage

} // namespace vx
