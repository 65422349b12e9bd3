/*
 * Edits the FIRST and SKIP values of one SELECT through two check boxes and two text fields.
 * LoadProps fetches the SELECT's extender and fills the controls from its clause, CheckCanClose
 * tests the texts in use, and SaveProps stores them in the same extender. SaveProps relies on the
 * pointer LoadProps kept, so loading must come first.
 */
#include "dialects/firebird/gui/TvxDaderPropsFbForm.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "dialects/firebird/TFirebirdSQLSubDaderSelectExpressionExtender.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

TvxDaderPropsFbForm::TvxDaderPropsFbForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(LocalizedMessage(vxRDDaderPropsSelectType), false);
  QWidget* panel = NewMarginPanel(this, QStringLiteral("pTop"), 4);
  auto* group = Named(new QGroupBox(panel), "GroupBox1");
  FFirst = Named(new QCheckBox(QStringLiteral("FIRST"), group), "cbFirst");
  FFirstEdit = Named(new QLineEdit(QStringLiteral("0"), group), "eFirst");
  FSkip = Named(new QCheckBox(QStringLiteral("SKIP"), group), "cbSkip");
  FSkipEdit = Named(new QLineEdit(QStringLiteral("0"), group), "eSkip");
  auto* row = new QHBoxLayout(group);
  for (QWidget* w : std::initializer_list<QWidget*>{FFirst, FFirstEdit, FSkip, FSkipEdit})
    row->addWidget(w);
  panel->layout()->addWidget(group);
  // Both boxes run the same update, because the SKIP field depends on the two of them.
  for (QCheckBox* b : {FFirst, FSkip})
    connect(b, &QAbstractButton::toggled, this, [this] { UpdateControls(); });
  setTabOrder(FFirst, FFirstEdit);
  setTabOrder(FFirstEdit, FSkip);
  setTabOrder(FSkip, FSkipEdit);
  page->addWidget(panel);
  FinishPage(page);
  resize(362, 258);
  UpdateControls();
}

void TvxDaderPropsFbForm::UpdateControls()
{
  FFirstEdit->setEnabled(FFirst->isChecked());
  // Disabling SKIP does not untick it, so its state returns when FIRST is ticked again.
  FSkip->setEnabled(FFirst->isChecked());
  FSkipEdit->setEnabled(FFirst->isChecked() && FSkip->isChecked());
}

void TvxDaderPropsFbForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FExtender = SelectExtender<TFirebirdSQLSubDaderSelectExpressionExtender>();
  const TSQLSubDaderFirstSkipClause* clause = FExtender ? FExtender->FirstSkip() : nullptr;
  // Without a clause the texts are left alone, so a new dialog still shows 0 in both fields.
  FFirst->setChecked(clause != nullptr);
  if (clause) {
    FFirstEdit->setText(ExpressionText(clause->FirstCount()));
    FSkip->setChecked(clause->Skip() != nullptr);
    FSkipEdit->setText(clause->Skip() ? ExpressionText(clause->Skip()) : QStringLiteral("0"));
  }
  // Called directly as well, since setChecked emits nothing when the state does not change.
  UpdateControls();
  FitHeight();
}

void TvxDaderPropsFbForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  if (!FFirst->isChecked())
    return;
  for (QLineEdit* edit : {FFirstEdit, FSkipEdit}) {
    // The text of an unticked SKIP is not saved, so it must not block closing.
    if (edit == FSkipEdit && !FSkip->isChecked())
      continue;
    bool integer = false;
    // A plain integer, spaces around it allowed, passes without parsing; 1 + 1 fails here and is
    // then tried as an expression.
    edit->text().trimmed().toLongLong(&integer);
    if (!integer && !StatementAST()->Context()->ParseExpression(edit->text()))
      throw EConvertError(QStringLiteral("'%1' is not a valid row count").arg(edit->text()));
  }
}

void TvxDaderPropsFbForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (!FExtender)
    return;
  // Removing the clause drops SKIP too, even if its disabled box is still ticked.
  if (!FFirst->isChecked()) {
    FExtender->SetFirstSkip(nullptr);
    return;
  }
  TvxBaseSQLContext* context = FExtender->Context();
  if (!FExtender->FirstSkip())
    FExtender->SetFirstSkip(NewNode<TSQLSubDaderFirstSkipClause>(context));
  TSQLSubDaderFirstSkipClause* clause = FExtender->FirstSkip();
  // FirstSkipValue adds brackets where needed, so 1 + 1 is stored as (1 + 1).
  clause->SetFirstCount(TvxFirebirdSyntaxProvider::FirstSkipValue(context, FFirstEdit->text()));
  // Null takes an earlier SKIP out of a clause that is being reused.
  clause->SetSkip(FSkip->isChecked() ? TvxFirebirdSyntaxProvider::FirstSkipValue(context, FSkipEdit->text())
                                     : nullptr);
}

namespace dialect_gui::firebird {

void RegisterForms()
{
  // The key must equal the text TvxFirebirdSyntaxProvider::GetEditPropsFormKey passes on for this
  // dialog.
  TvxPropertiesFormRegistry::Register<TvxDaderPropsFbForm>(QStringLiteral("TvxDaderPropsFbForm"));
}

} // namespace dialect_gui::firebird

} // namespace vx
