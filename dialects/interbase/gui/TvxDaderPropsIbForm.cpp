/*
 * Shows and edits the ROWS clause of an InterBase query on a page of the properties dialog.
 * LoadProps fetches the statement extender and fills the controls from its clause; each toggle
 * then runs UpdateRowsControls, which works out again what is enabled. CheckCanClose tests the
 * fields that SavedEdits names, and SaveProps parses those same fields into the clause, so the two
 * have to follow the same choice of mode and bounds. SaveProps uses the extender stored by
 * LoadProps, so loading must come first.
 */
#include "dialects/interbase/gui/TvxDaderPropsIbForm.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "dialects/interbase/TIBSQLSelectStatementExtender.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

namespace {

// Spaces around the number are accepted; empty text and numbers beyond 64 bits are not.
bool IsInteger(const QString& text)
{
  bool ok = false;
  text.trimmed().toLongLong(&ok);
  return ok;
}

} // namespace

TvxDaderPropsIbForm::TvxDaderPropsIbForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(LocalizedMessage(vxRDDaderPropsSelectType), false);
  QWidget* panel = NewMarginPanel(this, QStringLiteral("pTop"), 4);
  auto* group = Named(new QGroupBox(panel), "GroupBox1");
  FRows = Named(new QCheckBox(QStringLiteral("ROWS"), group), "checkRows");
  // Both radio buttons have the group box as parent, so Qt keeps them exclusive: checking one
  // clears the other.
  FRowsMode = Named(new QRadioButton(QStringLiteral("ROWS"), group), "radioRows");
  FRowsEdit = Named(new QLineEdit(QStringLiteral("0"), group), "editRows");
  FTo = Named(new QCheckBox(QStringLiteral("TO"), group), "checkTo");
  FToEdit = Named(new QLineEdit(QStringLiteral("0"), group), "editTo");
  FPercentMode = Named(new QRadioButton(QStringLiteral("PERCENT"), group), "radioPercent");
  FPercentEdit = Named(new QLineEdit(QStringLiteral("0"), group), "editPercent");
  FBy = Named(new QCheckBox(QStringLiteral("BY"), group), "checkBy");
  FByEdit = Named(new QLineEdit(QStringLiteral("0"), group), "editBy");
  FWithTies = Named(new QCheckBox(QStringLiteral("WITH TIES"), group), "checkWithTies");
  // One mode is checked from the start, as the code reads "not this one" as the other mode.
  FRowsMode->setChecked(true);
  auto* grid = new QGridLayout(group);
  grid->addWidget(FRows, 0, 0, 1, 2);
  // Column 0 serves as an indent: the ROWS and WITH TIES boxes span it and start at the edge,
  // while the two mode rows begin in column 1.
  grid->setColumnMinimumWidth(0, 16);
  grid->addWidget(FRowsMode, 1, 1);
  grid->addWidget(FRowsEdit, 1, 2);
  grid->addWidget(FTo, 1, 3);
  grid->addWidget(FToEdit, 1, 4);
  grid->addWidget(FPercentMode, 2, 1);
  grid->addWidget(FPercentEdit, 2, 2);
  grid->addWidget(FBy, 2, 3);
  grid->addWidget(FByEdit, 2, 4);
  grid->addWidget(FWithTies, 3, 0, 1, 2);
  panel->layout()->addWidget(group);
  // The handler ignores which button changed and reads every state afresh, so it does not matter
  // which radio button reports first. FWithTies is not connected, since no other control depends
  // on it.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{FRows, FRowsMode, FTo, FPercentMode, FBy})
    connect(b, &QAbstractButton::toggled, this, [this] { UpdateRowsControls(); });
  // Each call links one pair and starts from the widget where the last one ended, so a control put
  // into the chain needs both its neighbours' calls changed.
  setTabOrder(FRows, FRowsEdit);
  setTabOrder(FRowsEdit, FTo);
  setTabOrder(FTo, FToEdit);
  setTabOrder(FToEdit, FRowsMode);
  setTabOrder(FRowsMode, FPercentMode);
  setTabOrder(FPercentMode, FPercentEdit);
  setTabOrder(FPercentEdit, FBy);
  setTabOrder(FBy, FByEdit);
  setTabOrder(FByEdit, FWithTies);
  page->addWidget(panel);
  FinishPage(page);
  resize(398, 275);
  // No toggle has gone through the connections yet, so the first enabled states are set by hand.
  UpdateRowsControls();
}

void TvxDaderPropsIbForm::UpdateRowsControls()
{
  // Without a statement extender (a query inside an expression) there is no ROWS clause.
  const bool rows = FRows->isChecked() && FRows->isEnabled();
  FRowsMode->setEnabled(rows);
  FRowsEdit->setEnabled(rows && FRowsMode->isChecked());
  // Reads back the state set on FRowsEdit just above, so the order of these lines counts; FToEdit
  // depends on FTo in turn, and the PERCENT row is chained alike. With PERCENT chosen and BY
  // clear, only FPercentEdit and FBy are enabled in the two mode rows.
  FTo->setEnabled(FRowsEdit->isEnabled());
  FToEdit->setEnabled(FTo->isEnabled() && FTo->isChecked());
  FPercentMode->setEnabled(rows);
  FPercentEdit->setEnabled(rows && FPercentMode->isChecked());
  FBy->setEnabled(FPercentEdit->isEnabled());
  FByEdit->setEnabled(FBy->isEnabled() && FBy->isChecked());
  FWithTies->setEnabled(rows);
}

void TvxDaderPropsIbForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FStatementExtender = StatementExtender<TIBSQLSelectStatementExtender>();
  // Disabling this box is enough to switch off the whole group, as UpdateRowsControls tests it
  // first.
  FRows->setEnabled(FStatementExtender != nullptr);
  const TSQLSubDaderRowsClause* rows = FStatementExtender ? FStatementExtender->RowsClause() : nullptr;
  FRows->setChecked(rows != nullptr);
  if (rows) {
    const QString first = ExpressionText(rows->First());
    const QString second = ExpressionText(rows->Second());
    if (rows->Percent()) {
      FPercentMode->setChecked(true);
      // A clause without a first value is shown as 100 percent here and as 1 in the plain mode
      // below.
      FPercentEdit->setText(rows->First() ? first : QStringLiteral("100"));
      FBy->setChecked(rows->Second() != nullptr);
      FByEdit->setText(second);
    } else {
      FRowsMode->setChecked(true);
      FRowsEdit->setText(rows->First() ? first : QStringLiteral("1"));
      FTo->setChecked(rows->Second() != nullptr);
      FToEdit->setText(second);
    }
    FWithTies->setChecked(rows->WithTies());
  }
  // toggled fires only when a state changes, so a load that changes none still needs this call.
  UpdateRowsControls();
  FitHeight();
}

std::vector<QLineEdit*> TvxDaderPropsIbForm::SavedEdits() const
{
  // With ROWS off no field is saved, so leftover text in the disabled edits cannot keep the dialog
  // open.
  if (!FRows->isChecked() || !FRows->isEnabled())
    return {};
  if (FRowsMode->isChecked())
    return FTo->isChecked() ? std::vector<QLineEdit*>{FRowsEdit, FToEdit}
                            : std::vector<QLineEdit*>{FRowsEdit};
  // Only fields of the chosen mode are returned, with the second one only if its box is ticked:
  // PERCENT with BY gives FPercentEdit and FByEdit.
  return FBy->isChecked() ? std::vector<QLineEdit*>{FPercentEdit, FByEdit}
                          : std::vector<QLineEdit*>{FPercentEdit};
}

// Plain integers pass without the parser, while other text, such as a + 1, has to yield an
// expression. The first field that fails throws, and its text is quoted in the message.
void TvxDaderPropsIbForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  // A value that reads as no expression would leave its part of the clause out
  // silently: the dialog stays open instead.
  for (QLineEdit* edit : SavedEdits())
    if (!IsInteger(edit->text()) && !StatementAST()->Context()->ParseExpression(edit->text()))
      throw EConvertError(QStringLiteral("'%1' is not a valid ROWS value").arg(edit->text()));
}

void TvxDaderPropsIbForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  // There is nowhere to keep a ROWS clause without the extender, so only the base properties are
  // saved.
  if (!FStatementExtender)
    return;
  if (!FRows->isChecked()) {
    FStatementExtender->SetRowsClause(nullptr);
    return;
  }
  TvxBaseSQLContext* context = FStatementExtender->Context();
  // An existing clause is changed in place; a new one is made only if there is none. The extender
  // owns it, so the pointer below is borrowed.
  if (!FStatementExtender->RowsClause())
    FStatementExtender->SetRowsClause(NewNode<TSQLSubDaderRowsClause>(context));
  TSQLSubDaderRowsClause* rows = FStatementExtender->RowsClause();
  const bool percent = FPercentMode->isChecked();
  rows->SetPercent(percent);
  rows->SetFirst(context->ParseExpression(percent ? FPercentEdit->text() : FRowsEdit->text()));
  // The second bound comes from the box that belongs to the chosen mode. With that box clear it is
  // reset to null, or the bound of the earlier clause would remain.
  if (!percent && FTo->isChecked())
    rows->SetSecond(context->ParseExpression(FToEdit->text()));
  else if (percent && FBy->isChecked())
    rows->SetSecond(context->ParseExpression(FByEdit->text()));
  else
    rows->SetSecond(nullptr);
  rows->SetWithTies(FWithTies->isChecked());
}

namespace dialect_gui::interbase {

// The key must stay equal to the one TvxIBSyntaxProvider::GetEditPropsFormKey uses for this form.
void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsIbForm>(QStringLiteral("TvxDaderPropsIbForm"));
}

} // namespace dialect_gui::interbase

} // namespace vx
