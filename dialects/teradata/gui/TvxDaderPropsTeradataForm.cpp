/*
 * Lets the user edit the TOP clause and grouping type of one SELECT in a Teradata query. The
 * constructor builds the controls, LoadProps fills them from the syntax tree, CheckCanClose tests
 * the count, and SaveProps writes new nodes back. LoadProps must come before SaveProps, because it
 * finds the extender that SaveProps changes. TOP lives in that extender, whereas the grouping type
 * belongs to the GROUP BY list of the select list.
 */
#include "dialects/teradata/gui/TvxDaderPropsTeradataForm.h"

#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "dialects/teradata/TvxTeradataExtenders.h"
#include "model/TvxSelectList.h"
#include "model/TvxUnionSubDader.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

namespace {

// Null when the member, its select list or the GROUP BY list is missing. Loading then shows
// Default, and saving leaves grouping alone.
TSQLGroupByList* GroupByOf(TvxUnionSubDader* member)
{
  return member && member->SelectList() ? member->SelectList()->GroupByAST() : nullptr;
}

} // namespace

TvxDaderPropsTeradataForm::TvxDaderPropsTeradataForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(QStringLiteral("SELECT"), false);

  auto* top = Named(new QGroupBox(this), "Bevel1");
  FTop = Named(new QCheckBox(QStringLiteral("TOP"), top), "cbTop");
  // LoadProps changes this text only when the query has a TOP, so ticking the box in a query
  // without one offers a count of 1.
  FTopEdit = Named(new QLineEdit(QStringLiteral("1"), top), "eTop");
  FPercent = Named(new QCheckBox(QStringLiteral("PERCENT"), top), "cbTopPercent");
  FWithTies = Named(new QCheckBox(QStringLiteral("WITH TIES"), top), "cbTopWithTies");
  auto* topLayout = new QHBoxLayout(top);
  for (QWidget* w : std::initializer_list<QWidget*>{FTop, FTopEdit, FPercent, FWithTies})
    topLayout->addWidget(w);
  page->addWidget(Named(top, "pTop"));

  auto* groupBy = Named(new QGroupBox(QStringLiteral("GROUP BY"), this), "groupBoxGroupBy");
  FGroupByNone = Named(new QRadioButton(QStringLiteral("Default"), groupBy), "radioGroupByNone");
  FGroupByCube = Named(new QRadioButton(QStringLiteral("CUBE"), groupBy), "radioGroupByCube");
  FGroupByRollup = Named(new QRadioButton(QStringLiteral("ROLLUP"), groupBy), "radioGroupByRollup");
  // Radio buttons with the same parent exclude one another, so checking one clears the others;
  // LoadProps relies on this too.
  FGroupByNone->setChecked(true);
  auto* groupLayout = new QVBoxLayout(groupBy);
  for (QWidget* w : std::initializer_list<QWidget*>{FGroupByNone, FGroupByCube, FGroupByRollup})
    groupLayout->addWidget(w);
  page->addWidget(groupBy);

  // TOP depends on the mode as well as on its own tick, so a change of any of these buttons
  // recomputes the enabled state.
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{FTop, DefaultButton(), DistinctButton(), AllButton()})
    connect(b, &QAbstractButton::toggled, this, [this] { UpdateTopControls(); });
  FinishPage(page);
  setWindowTitle(QStringLiteral("Dader Properties"));
  UpdateTopControls();
  resize(352, 288);
}

void TvxDaderPropsTeradataForm::UpdateTopControls()
{
  // DISTINCT disables the box but keeps its tick, so going back to another mode restores the
  // user's choice. The state must be set before the next line reads it.
  FTop->setEnabled(!DistinctButton()->isChecked());
  const bool details = FTop->isEnabled() && FTop->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FTopEdit, FPercent, FWithTies})
    w->setEnabled(details);
}

void TvxDaderPropsTeradataForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FExtender = SelectExtender<TvxTeradataSubDaderSelectExpressionExtender>();
  const TSQLSubDaderTopRows* top = FExtender ? FExtender->TopRows() : nullptr;
  FTop->setChecked(top != nullptr);
  if (top) {
    // PERCENT is told by the node's class, not by a flag: a percent node is also a TopRows node,
    // so the cast is what separates them.
    FPercent->setChecked(dynamic_cast<const TSQLSubDaderTopPercent*>(top) != nullptr);
    TvxBaseSQLContext* context = top->Context();
    FTopEdit->setText(top->RowCount() && context ? top->RowCount()->SimpleSQL(context->SQLVavezarExpression())
                                                 : QString());
    FWithTies->setChecked(top->WithTiesMarker() != nullptr);
  }
  // Called directly because toggled is sent only when a tick changes; a box that was and stays
  // unticked would otherwise leave the details as they were.
  UpdateTopControls();
  const TSQLGroupByList* groupBy = GroupByOf(UnionSubDader());
  const TSQLGroupByType type = groupBy ? groupBy->GroupByType() : TSQLGroupByType::gbtNone;
  (type == TSQLGroupByType::gbtCube     ? FGroupByCube
   : type == TSQLGroupByType::gbtRollup ? FGroupByRollup
                                        : FGroupByNone)
      ->setChecked(true);
  FitHeight();
}

void TvxDaderPropsTeradataForm::CheckCanClose()
{
  TvxDaderPropsBaseForm::CheckCanClose();
  if (!FTop->isChecked())
    return;
  TvxBaseSQLContext* context = SelectAST() ? SelectAST()->Context() : nullptr;
  QStringList errors;
  // The expression parse's own message says where the text stops being one.
  if (!context || !context->ParseExpression(FTopEdit->text(), &errors))
    throw EVorlexError(QStringLiteral("TOP:") + errors.join(QLatin1Char(' ')));
}

void TvxDaderPropsTeradataForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (FExtender) {
    // Being ticked is not enough: under DISTINCT the box may keep its tick while disabled, and
    // then the branch below removes TOP.
    if (FTop->isEnabled() && FTop->isChecked()) {
      TvxBaseSQLContext* context = FExtender->Context();
      std::unique_ptr<TSQLSubDaderTopRows> top;
      if (FPercent->isChecked())
        top = NewNode<TSQLSubDaderTopPercent>(context);
      else
        top = NewNode<TSQLSubDaderTopRows>(context);
      if (FWithTies->isChecked())
        top->SetWithTiesMarker(NewNode<TSQLSubDaderTopWithTies>(context));
      top->SetRowCount(context->ParseExpression(FTopEdit->text()));
      // The clause is built completely before the extender takes ownership, replacing the earlier
      // one. Changes in the dialog thus never alter the old TOP node piece by piece.
      FExtender->SetTop(std::move(top));
    } else {
      FExtender->SetTop(nullptr);
    }
  }
  if (TSQLGroupByList* groupBy = GroupByOf(UnionSubDader()))
    groupBy->SetGroupByType(FGroupByCube->isChecked()     ? TSQLGroupByType::gbtCube
                            : FGroupByRollup->isChecked() ? TSQLGroupByType::gbtRollup
                                                          : TSQLGroupByType::gbtNone);
}

namespace dialect_gui::teradata {

void RegisterForms()
{
  // The key is the link to the syntax provider, which returns the same text from
  // GetEditPropsFormKey.
  TvxPropertiesFormRegistry::Register<TvxDaderPropsTeradataForm>(QStringLiteral("TvxDaderPropsTeradataForm"));
}

} // namespace dialect_gui::teradata

} // namespace vx
