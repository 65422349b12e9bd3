/*
 * Edits one SELECT through a row of controls per clause: TOP, INTO and GROUP BY. LoadProps fetches
 * the extender of the SELECT and that of its GROUP BY list, keeps both as plain pointers and fills
 * the controls from them. CheckCanClose tests the TOP text, and SaveProps writes the controls back
 * through the same two pointers, so LoadProps has to run before it. Either pointer may be null,
 * and its clauses are then shown empty and not saved.
 */
#include "dialects/mssql/gui/TvxDaderPropsMSForm.h"

#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "dialects/mssql/TMSSQLSubDaderSelectExpressionExtender.h"
#include "model/TvxSelectList.h"
#include "model/TvxUnionSubDader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

namespace {

// Gives the SQL text of a node as its own context writes expressions; a null node, or one without
// a context, gives an empty text.
QString Rendered(TastNode* node)
{
  TvxBaseSQLContext* context = node ? node->Context() : nullptr;
  return context ? node->SimpleSQL(context->SQLVavezarExpression()) : QString();
}

} // namespace

TvxDaderPropsMSForm::TvxDaderPropsMSForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(QStringLiteral("SELECT"), false);

  QHBoxLayout* top = AddRowPanel(page, QStringLiteral("pTop"), QStringLiteral("Bevel1"));
  FTop = Named(new QCheckBox(QStringLiteral("TOP"), this), "cbTop");
  FTopEdit = Named(new QLineEdit(QStringLiteral("0"), this), "eTop");
  FPercent = Named(new QCheckBox(QStringLiteral("PERCENT"), this), "cbTopPercent");
  FWithTies = Named(new QCheckBox(QStringLiteral("WITH TIES"), this), "cbTopWithTies");
  for (QWidget* w : {static_cast<QWidget*>(FTop), static_cast<QWidget*>(FTopEdit),
                     static_cast<QWidget*>(FPercent), static_cast<QWidget*>(FWithTies)})
    top->addWidget(w);
  // The clicked signal comes from the user's clicks and not from setChecked, which is why the
  // constructor and LoadProps call the update methods themselves.
  connect(FTop, &QCheckBox::clicked, this, [this] { UpdateTopControls(); });

  QHBoxLayout* into = AddRowPanel(page, QStringLiteral("pInto"), QStringLiteral("Bevel3"), &FIntoPanel);
  FInto = Named(new QCheckBox(QStringLiteral("INTO"), this), "cbInto");
  FIntoEdit = Named(new QLineEdit(QString(), this), "eInto");
  into->addWidget(FInto);
  into->addWidget(FIntoEdit, 1);
  connect(FInto, &QCheckBox::clicked, this, [this] { UpdateIntoControls(); });

  QHBoxLayout* groupBy = AddRowPanel(page, QStringLiteral("pGrpoupBy"), QStringLiteral("Bevel2"));
  auto* label = new QLabel(QStringLiteral("GROUP BY"), this);
  label->setObjectName(QStringLiteral("lGroupBy"));
  FGroupByAll = Named(new QCheckBox(QStringLiteral("ALL"), this), "cbGroupByAll");
  FGroupByWith = new QComboBox(this);
  FGroupByWith->setObjectName(QStringLiteral("cbGroupByWith"));
  // The order of the entries matters: LoadProps and SaveProps cast between the entry's index and
  // TMSSQLGroupByWith, so entry 0 has to be the value for no WITH clause.
  FGroupByWith->addItems(
      {QStringLiteral("(none)"), QStringLiteral("WITH CUBE"), QStringLiteral("WITH ROLLUP")});
  groupBy->addWidget(label);
  groupBy->addWidget(FGroupByAll);
  groupBy->addWidget(FGroupByWith);

  FinishPage(page);
  UpdateTopControls();
  UpdateIntoControls();
  resize(352, 291);
}

// Hands out the panel through panelOut when the caller needs to show or hide the whole row later,
// as the INTO row does; the returned layout belongs to the group box.
QHBoxLayout* TvxDaderPropsMSForm::AddRowPanel(QVBoxLayout* page, const QString& panelName,
                                              const QString& boxName, QWidget** panelOut)
{
  QWidget* panel = NewMarginPanel(this, panelName, 4);
  auto* box = new QGroupBox(panel);
  box->setObjectName(boxName);
  panel->layout()->addWidget(box);
  page->addWidget(panel);
  if (panelOut)
    *panelOut = panel;
  return new QHBoxLayout(box);
}

void TvxDaderPropsMSForm::UpdateTopControls()
{
  const bool on = FTop->isChecked();
  FTopEdit->setEnabled(on);
  FPercent->setEnabled(on);
  FWithTies->setEnabled(on);
}

void TvxDaderPropsMSForm::UpdateIntoControls()
{
  FIntoEdit->setEnabled(FInto->isChecked());
}

// The base form loads first. The extenders are looked up next, because the rest of the method
// reads the clauses from them.
void TvxDaderPropsMSForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FExtender = SelectExtender<TMSSQLSubDaderSelectExpressionExtender>();
  TSQLGroupByList* groupBy = UnionSubDader() ? UnionSubDader()->SelectList()->GroupByAST() : nullptr;
  FGroupByExtender = MSSQLGroupByExtender(groupBy);

  // A missing extender, a missing TOP and a TOP node of another class all end as null here, which
  // leaves the box unchecked.
  auto* top = FExtender ? dynamic_cast<TSQLSubDaderTopRows*>(FExtender->Top()) : nullptr;
  FTop->setChecked(top != nullptr);
  if (top) {
    // The percent node is derived from the plain row count node, so the cast above accepts both
    // and this one tells them apart. TOP 10 PERCENT checks the box and puts 10 in the edit.
    FPercent->setChecked(dynamic_cast<TSQLSubDaderTopPercent*>(top) != nullptr);
    if (top->RowCount())
      FTopEdit->setText(Rendered(top->RowCount()));
    FWithTies->setChecked(top->WithTiesMarker() != nullptr);
  }
  UpdateTopControls();

  const TvxBaseSyntaxProvider* provider = EffectiveSyntaxProvider();
  // Without a provider the row stays visible: it takes a provider that denies INTO to hide it.
  const bool intoShown = !(provider && provider->DenyIntoClause());
  FIntoPanel->setVisible(intoShown);
  if (intoShown) {
    TSQLQualifiedName* target = FExtender ? FExtender->Into() : nullptr;
    FInto->setChecked(target != nullptr);
    if (target)
      FIntoEdit->setText(Rendered(target));
    UpdateIntoControls();
  }

  FGroupByAll->setChecked(FGroupByExtender && FGroupByExtender->All());
  // Without an extender the list falls back to entry 0, "(none)".
  FGroupByWith->setCurrentIndex(FGroupByExtender ? int(FGroupByExtender->With()) : 0);
  FitHeight();
}

// Parses the count only to see whether it yields an expression and drops the result; SaveProps
// parses the same text again. The exception is what keeps the form from closing on a count that
// would be lost. An unchecked TOP is not tested, whatever its edit holds.
void TvxDaderPropsMSForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  if (!FTop->isChecked() || !SelectAST())
    return;
  if (!SelectAST()->Context()->ParseExpression(FTopEdit->text()))
    throw EConvertError(QStringLiteral("'%1' is not a valid row count").arg(FTopEdit->text()));
}

// Builds new TOP and INTO nodes from the controls instead of changing the old ones, and hands
// their ownership to the extender.
void TvxDaderPropsMSForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (FExtender) {
    TvxBaseSQLContext* context = FExtender->Context();
    if (FTop->isChecked()) {
      std::unique_ptr<TSQLSubDaderTopRows> top;
      // PERCENT is expressed by the class of the node, not by a flag on it, so the choice has to
      // be made at creation.
      if (FPercent->isChecked())
        top = NewNode<TSQLSubDaderTopPercent>(context);
      else
        top = NewNode<TSQLSubDaderTopRows>(context);
      if (FWithTies->isChecked())
        top->SetWithTiesMarker(NewNode<TSQLSubDaderTopWithTies>(context));
      top->SetRowCount(context->ParseExpression(FTopEdit->text()));
      FExtender->SetTop(std::move(top));
    } else {
      FExtender->SetTop(nullptr);
    }
    // INTO is cleared before the test, so an unchecked box, a hidden row or a blank name leaves
    // the SELECT without a target.
    FExtender->SetInto(nullptr);
    // isVisibleTo asks whether the row would show if the form did, so saving works the same when
    // the form itself is not on screen.
    if (FIntoPanel->isVisibleTo(this) && FInto->isChecked() && !FIntoEdit->text().trimmed().isEmpty())
      FExtender->SetInto(context->ParseQualifiedNameQuoteIfNeed(FIntoEdit->text()));
  }
  if (FGroupByExtender) {
    FGroupByExtender->SetAll(FGroupByAll->isChecked());
    FGroupByExtender->SetWith(TMSSQLGroupByWith(FGroupByWith->currentIndex()));
  }
}

namespace dialect_gui::mssql {

void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsMSForm>(QStringLiteral("TvxDaderPropsMSForm"));
}

} // namespace dialect_gui::mssql

} // namespace vx
