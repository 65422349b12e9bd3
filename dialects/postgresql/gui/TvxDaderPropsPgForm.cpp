/*
 * Shows and edits the limits and the INTO clause of a PostgreSQL SELECT on top of what the base
 * form handles. LoadProps fetches two extenders, keeps them in fields and fills the widgets from
 * their nodes; SaveProps writes back through the same pointers, so it relies on an earlier load.
 * LIMIT and OFFSET live in the statement extender, INTO in the SELECT's own extender.
 * CheckCanClose tests the table name that SaveProps later parses again. The INTO widgets are
 * optional, and their null pointers steer each of these steps.
 */
#include "dialects/postgresql/gui/TvxDaderPropsPgForm.h"

#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

TvxDaderPropsPgForm::TvxDaderPropsPgForm(QWidget* parent, bool withInto) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(LocalizedMessage(vxRDDaderPropsSelectType), true);
  if (withInto) {
    FIntoPanel = NewMarginPanel(this, QStringLiteral("pInto"), 4);
    auto* group = new QGroupBox(FIntoPanel);
    group->setObjectName(QStringLiteral("gbIntoClause"));
    FInto = new QCheckBox(QStringLiteral("INTO"), group);
    FInto->setObjectName(QStringLiteral("checkIntoClause"));
    FTemporary = new QCheckBox(QStringLiteral("TEMPORARY"), group);
    FTemporary->setObjectName(QStringLiteral("checkTemporary"));
    FTableLabel = NewLabel(group, QStringLiteral("lblTable"), QStringLiteral("TABLE"));
    FTableName = new QLineEdit(group);
    FTableName->setObjectName(QStringLiteral("editTableName"));
    auto* intoLayout = new QHBoxLayout(group);
    intoLayout->addWidget(FInto);
    intoLayout->addWidget(FTemporary);
    intoLayout->addWidget(FTableLabel);
    intoLayout->addWidget(FTableName, 1);
    FIntoPanel->layout()->addWidget(group);
    connect(FInto, &QCheckBox::toggled, this, [this] { UpdateIntoControls(); });
    page->addWidget(FIntoPanel);
  }
  FinishPage(page);
  // A starting size only, taller when the INTO panel is there; LoadProps ends in FitHeight on both
  // of its paths.
  resize(362, withInto ? 303 : 187);
}

void TvxDaderPropsPgForm::UpdateIntoControls()
{
  for (QWidget* w : std::initializer_list<QWidget*>{FTemporary, FTableName, FTableLabel})
    w->setEnabled(FInto->isChecked());
}

void TvxDaderPropsPgForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FSelectExtender = SelectExtender<TPgSQLSubDaderSelectExpressionExtender>();
  FStatementExtender = StatementExtender<TPgSQLSubSelectStatementExtender>();
  // Either extender may be absent; a null one reads as no limit and no offset, and SaveProps then
  // leaves that part alone.
  const TSQLLimit* limit = FStatementExtender ? FStatementExtender->Limit() : nullptr;
  const TSQLOffset* offset = FStatementExtender ? FStatementExtender->Offset() : nullptr;
  SetChecked(LimitBox(), limit != nullptr);
  if (limit)
    LimitEdit()->setText(QString::number(limit->LimitCount()));
  SetChecked(OffsetBox(), offset != nullptr);
  if (offset)
    OffsetEdit()->setText(QString::number(offset->LimitOffset()));

  // Without the INTO row the widgets used below are null, so loading has to end here.
  if (!FIntoPanel) {
    FitHeight();
    return;
  }
  TvxBaseSyntaxProvider* provider = SQLContext() ? SQLContext()->SyntaxProvider() : nullptr;
  // The panel is hidden only when a provider is present and denies INTO; with no provider it stays
  // shown.
  FIntoPanel->setVisible(!(provider && provider->DenyIntoClause()));
  const TPgSQLSelectIntoClause* into = FSelectExtender ? FSelectExtender->IntoClause() : nullptr;
  // isHidden reports the setVisible call above even while the dialog itself is not yet on screen,
  // when isVisible would still be false.
  FInto->setChecked(!FIntoPanel->isHidden() && into);
  // Filled even when the panel is hidden, which has no effect on saving: SaveProps reads this box
  // and the name only while INTO is checked.
  FTemporary->setChecked(into && into->Temporary());
  FTableName->setText(into && into->TableName()
                          ? into->TableName()->SimpleSQL(SQLContext()->SQLVavezarExpression())
                          : QString());
  // Needed besides the toggled connection: setChecked emits nothing when the state does not
  // change, so a new form loaded without INTO would keep its three controls enabled.
  UpdateIntoControls();
  FitHeight();
}

void TvxDaderPropsPgForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  // FInto is null without the INTO row. A name that does not parse is refused here because
  // SaveProps stores the parse result without testing it.
  if (FInto && FInto->isChecked() && !SQLContext()->ParseQualifiedNameQuoteIfNeed(FTableName->text()))
    throw EVorlexError(QStringLiteral("INTO TABLE: ") + LocalizedMessage(vxRDBadObjectName));
}

void TvxDaderPropsPgForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  // A cleared box removes its node, and a checked one makes sure a node exists before setting its
  // number.
  if (FStatementExtender) {
    if (!LimitBox()->isChecked())
      FStatementExtender->SetLimit(nullptr);
    else {
      // A node already in the statement is kept and only its number replaced; a new one is made in
      // the extender's context.
      if (!FStatementExtender->Limit())
        FStatementExtender->SetLimit(NewNode<TSQLLimit>(FStatementExtender->Context()));
      FStatementExtender->Limit()->SetLimitCount(RowCountOf(LimitEdit()));
    }
    if (!OffsetBox()->isChecked())
      FStatementExtender->SetOffset(nullptr);
    else {
      if (!FStatementExtender->Offset())
        FStatementExtender->SetOffset(NewNode<TSQLOffset>(FStatementExtender->Context()));
      FStatementExtender->Offset()->SetLimitOffset(RowCountOf(OffsetEdit()));
    }
  }
  if (FSelectExtender && FInto) {
    std::unique_ptr<TPgSQLSelectIntoClause> into;
    // While the panel is hidden its box stays clear, so saving removes the clause.
    if (FInto->isChecked()) {
      // Unlike the limits, the clause is built anew on each save instead of being edited in place.
      into = NewNode<TPgSQLSelectIntoClause>(FSelectExtender->Context());
      into->SetTemporary(FTemporary->isChecked());
      into->SetTableName(SQLContext()->ParseQualifiedNameQuoteIfNeed(FTableName->text()));
    }
    // With INTO unchecked the pointer is still null here, and passing it drops the old clause.
    FSelectExtender->SetIntoClause(std::move(into));
  }
}

namespace dialect_gui::postgresql {

void RegisterForms()
{
  // The registry can reach only the public constructor, which passes true, so a form made under
  // this key has the INTO row.
  TvxPropertiesFormRegistry::Register<TvxDaderPropsPgForm>(QStringLiteral("TvxDaderPropsPgForm"));
}

} // namespace dialect_gui::postgresql

} // namespace vx
