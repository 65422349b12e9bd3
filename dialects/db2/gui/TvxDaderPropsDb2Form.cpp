/*
 * Lets the user edit the FETCH FIRST row count of one SELECT through a check box and a text field.
 * LoadProps copies the clause from the syntax tree into the controls, CheckCanClose tests the
 * typed count, and SaveProps writes it back or removes the clause. The tick alone decides whether
 * the clause exists; the text counts only while the box is ticked.
 */
#include "dialects/db2/gui/TvxDaderPropsDb2Form.h"

#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/VxDialogWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace vx {

TvxDaderPropsDb2Form::TvxDaderPropsDb2Form(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(QStringLiteral("SELECT"), false);
  QWidget* panel = NewMarginPanel(this, QStringLiteral("pTop"), 4);
  auto* box = Named(new QGroupBox(panel), "GroupBox1");
  FFirst = Named(new QCheckBox(QStringLiteral("FETCH FIRST"), box), "cbFirst");
  FFirstEdit = Named(new QLineEdit(QStringLiteral("0"), box), "eFirst");
  auto* row = new QHBoxLayout(box);
  row->addWidget(FFirst);
  row->addWidget(FFirstEdit);
  row->addStretch();
  panel->layout()->addWidget(box);
  page->addWidget(panel);
  connect(FFirst, &QCheckBox::toggled, FFirstEdit, &QWidget::setEnabled);
  FinishPage(page);
  setWindowTitle(QStringLiteral("Dader Properties"));
  // An unticked box emits no toggled signal at start, so the field is disabled by hand to match
  // it.
  FFirstEdit->setEnabled(false);
  resize(362, 187);
}

void TvxDaderPropsDb2Form::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  const TSQLFetchFirstClause* fetch = SelectAST() ? SelectAST()->FetchFirst() : nullptr;
  if (fetch)
    // FETCH FIRST ROW ONLY fetches one row.
    FFirstEdit->setText(fetch->RowCount() ? ExpressionText(fetch->RowCount()) : QStringLiteral("1"));
  SetChecked(FFirst, fetch != nullptr);
  // Needed although the signal is connected: toggled is not emitted when the box already had this
  // state.
  FFirstEdit->setEnabled(FFirst->isChecked());
  FitHeight();
}

void TvxDaderPropsDb2Form::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  // Called only for its check; the number itself is read again in SaveProps.
  if (FFirst->isChecked())
    RowCountOf(FFirstEdit);
}

void TvxDaderPropsDb2Form::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  TSQLSubDaderSelectExpression* select = SelectAST();
  if (!select)
    return;
  if (!FFirst->isChecked()) {
    select->SetFetchFirst(nullptr);
    return;
  }
  TvxBaseSQLContext* context = select->Context();
  // An existing clause is kept and only its row count is replaced.
  if (!select->FetchFirst())
    select->SetFetchFirst(NewNode<TSQLFetchFirstClause>(context));
  select->FetchFirst()->SetRowCount(context->ParseExpression(QString::number(RowCountOf(FFirstEdit))));
}

namespace dialect_gui::db2 {

void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsDb2Form>(QStringLiteral("TvxDaderPropsDb2Form"));
}

} // namespace dialect_gui::db2

} // namespace vx
