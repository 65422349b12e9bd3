/*
 * Moves a Sybase row limit between the dialog's controls and the top part held by the SELECT
 * block's extender. LoadProps fetches the extender, keeps the pointer and picks a radio button by
 * the class of the part; SaveProps later uses that pointer to remove, keep or replace the part.
 * CheckCanClose has to pass before SaveProps, which stores its parse results without testing them.
 * UpdateTopControls only enables and disables controls and leaves their values alone.
 */
#include "dialects/sybase/gui/TvxDaderPropsSbForm.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "dialects/sybase/TSybaseSubDaderSelectExpressionExtender.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

namespace {

QLineEdit* NumberEdit(QWidget* parent, const char* name)
{
  // The edit starts at 0, and LoadProps overwrites it only when the TOP node holds that
  // expression, so a missing START AT leaves the 0 in place.
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  edit->setObjectName(QLatin1String(name));
  edit->setFixedWidth(53);
  return edit;
}

} // namespace

TvxDaderPropsSbForm::TvxDaderPropsSbForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(QStringLiteral("SELECT"), false);
  QWidget* topPanel = NewMarginPanel(this, QStringLiteral("pTop"), 4);
  auto* group = new QGroupBox(QStringLiteral("FETCH"), topPanel);
  group->setObjectName(QStringLiteral("GroupBox1"));
  FAllRecords = new QRadioButton(tr("All records"), group);
  FAllRecords->setObjectName(QStringLiteral("rbAllRecords"));
  FFirst = new QRadioButton(tr("FIRST Record"), group);
  FFirst->setObjectName(QStringLiteral("rbFirst"));
  FTop = new QRadioButton(QStringLiteral("TOP"), group);
  FTop->setObjectName(QStringLiteral("rbTop"));
  FTopEdit = NumberEdit(group, "eTop");
  FStartingAt = new QCheckBox(QStringLiteral("START AT"), group);
  FStartingAt->setObjectName(QStringLiteral("cbStartingAt"));
  FStartingAtEdit = NumberEdit(group, "eStartingAt");
  // The first two choices span the four columns that TOP, START AT and their edits fill in row 2;
  // the empty column 4 takes the stretch and keeps them to the left.
  auto* grid = new QGridLayout(group);
  grid->addWidget(FAllRecords, 0, 0, 1, 4);
  grid->addWidget(FFirst, 1, 0, 1, 4);
  grid->addWidget(FTop, 2, 0);
  grid->addWidget(FTopEdit, 2, 1);
  grid->addWidget(FStartingAt, 2, 2);
  grid->addWidget(FStartingAtEdit, 2, 3);
  grid->setColumnStretch(4, 1);
  topPanel->layout()->addWidget(group);
  page->addWidget(topPanel);
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(FAllRecords), static_cast<QAbstractButton*>(FFirst),
        static_cast<QAbstractButton*>(FTop), static_cast<QAbstractButton*>(FStartingAt)})
    connect(b, &QAbstractButton::toggled, this, [this] { UpdateTopControls(); });
  FinishPage(page);
  FAllRecords->setChecked(true);
  UpdateTopControls();
  resize(349, 248);
}

void TvxDaderPropsSbForm::UpdateTopControls()
{
  // Disabled controls keep their text and tick, so going from TOP 5 START AT 3 to FIRST and back
  // brings both numbers back.
  const bool top = FTop->isChecked();
  FTopEdit->setEnabled(top);
  FStartingAt->setEnabled(top);
  FStartingAtEdit->setEnabled(top && FStartingAt->isChecked());
}

void TvxDaderPropsSbForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  // Without this extender the pointer is null, and SaveProps then writes no row limit.
  FExtender = SelectExtender<TSybaseSubDaderSelectExpressionExtender>();
  TSQLSubDaderTopPart* part = FExtender ? FExtender->TopPart() : nullptr;
  TvxBaseSQLContext* context = SQLContext();
  if (const auto* top = dynamic_cast<const TSQLSubDaderTopRows*>(part)) {
    FTop->setChecked(true);
    // The count is shown as SQL text, so an expression survives as well as a number: TOP 10 START
    // AT 5 fills in 10, ticks the box and fills in 5.
    if (top->RowCount())
      FTopEdit->setText(top->RowCount()->SimpleSQL(context->SQLVavezarExpression()));
    FStartingAt->setChecked(top->StartAt() != nullptr);
    if (top->StartAt())
      FStartingAtEdit->setText(top->StartAt()->SimpleSQL(context->SQLVavezarExpression()));
  } else if (NodeIs<TSQLSubDaderFirstSkipClause>(part)) {
    FFirst->setChecked(true);
  } else {
    FAllRecords->setChecked(true);
  }
  // Qt emits toggled only when a state changes, so a button that was already checked would not
  // refresh the enabled states by itself.
  UpdateTopControls();
  FitHeight();
}

void TvxDaderPropsSbForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  // With All records or FIRST the two edits are not read, so text left in them cannot keep the
  // dialog open.
  if (!FTop->isChecked())
    return;
  // A TOP without a count would be written as a bare TOP, which no server reads.
  if (!SQLContext()->ParseExpression(FTopEdit->text()))
    throw EConvertError(LocalizedMessage(vxRDBadInteger, {FTopEdit->text()}));
  // The offset is held to a whole number, unlike the count: " 5 " passes once trimmed, while 2.5
  // or an empty edit is refused.
  if (FStartingAt->isChecked()) {
    bool ok = false;
    FStartingAtEdit->text().trimmed().toInt(&ok);
    if (!ok)
      throw EConvertError(LocalizedMessage(vxRDBadInteger, {FStartingAtEdit->text()}));
  }
}

void TvxDaderPropsSbForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (!FExtender)
    return;
  TvxBaseSQLContext* context = FExtender->Context();
  if (FAllRecords->isChecked()) {
    FExtender->SetTopPart(nullptr);
  } else if (FFirst->isChecked()) {
    // A FIRST node already there is kept, so saving an unchanged choice does not replace it.
    if (!NodeIs<TSQLSubDaderFirstSkipClause>(FExtender->TopPart()))
      FExtender->SetTopPart(NewNode<TSQLSubDaderFirstSkipClause>(context));
  } else {
    // An existing TOP node stays, with whatever else it holds.
    auto* top = dynamic_cast<TSQLSubDaderTopRows*>(FExtender->TopPart());
    // Going from FIRST to TOP 5 START AT 3, the cast fails, a new TOP node replaces the FIRST
    // node, and the lines below give it 5 and 3. The pointer is read back from the extender
    // because the new node has been handed over to it.
    if (!top) {
      FExtender->SetTopPart(NewNode<TSQLSubDaderTopRows>(context));
      top = static_cast<TSQLSubDaderTopRows*>(FExtender->TopPart());
    }
    top->SetRowCount(SQLContext()->ParseExpression(FTopEdit->text()));
    // Unticking the box clears an offset the kept node had.
    top->SetStartAt(FStartingAt->isChecked() ? SQLContext()->ParseExpression(FStartingAtEdit->text())
                                             : nullptr);
  }
}

namespace dialect_gui::sybase {

void RegisterForms()
{
  // The key is a plain string, so renaming the class does not change it, and a request for the
  // form has to spell it the same way.
  TvxPropertiesFormRegistry::Register<TvxDaderPropsSbForm>(QStringLiteral("TvxDaderPropsSbForm"));
}

} // namespace dialect_gui::sybase

} // namespace vx
