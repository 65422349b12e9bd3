/*
 * Supplies the shared part of a query properties page: the choice between default, DISTINCT and
 * ALL, and an optional pair of LIMIT and OFFSET fields. CreatePage starts the layout and
 * FinishPage closes it with the buttons, leaving room for further widgets in between. LoadProps
 * finds the syntax nodes of the edited union member, CheckCanClose tests the numbers, and
 * SaveProps writes the select mode back through the node LoadProps found. The limit fields have
 * their own pair, LoadLimitNode and SaveLimitNode, which LoadProps and SaveProps here do not call.
 */
#include "designer/dialogs/TvxDaderPropsBaseForm.h"

#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "dialects/auto/TvxAutoSyntaxProvider.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace vx {

TvxDaderPropsBaseForm::TvxDaderPropsBaseForm(QWidget* parent) : TvxRDPropertiesForm(parent)
{
  setWindowTitle(LocalizedMessage(vxRDDaderPropsCaption));
}

// The three radio buttons share one parent, which makes them mutually exclusive. DISTINCT and ALL
// are SQL keywords and are not translated.
QGroupBox* TvxDaderPropsBaseForm::CreateSelectTypeGroup(QWidget* parent, const QString& title)
{
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QStringLiteral("gbSelectType"));
  auto* layout = new QVBoxLayout(group);
  layout->setSpacing(2);
  FNone = new QRadioButton(LocalizedMessage(vxRDDaderPropsDefault), group);
  FNone->setObjectName(QStringLiteral("rbNone"));
  FDistinct = new QRadioButton(QStringLiteral("DISTINCT"), group);
  FDistinct->setObjectName(QStringLiteral("rbDistinct"));
  FAll = new QRadioButton(QStringLiteral("ALL"), group);
  FAll->setObjectName(QStringLiteral("rbAll"));
  for (QRadioButton* button : {FNone, FDistinct, FAll})
    layout->addWidget(button);
  return group;
}

// With offsetNeedsLimit the OFFSET box can be used only while LIMIT is checked;
// UpdateLimitControls applies that rule on each toggle.
QGroupBox* TvxDaderPropsBaseForm::CreateLimitGroup(QWidget* parent, bool offsetNeedsLimit)
{
  FOffsetNeedsLimit = offsetNeedsLimit;
  auto* group = new QGroupBox(parent);
  group->setObjectName(QStringLiteral("gbLimit"));
  auto* layout = new QHBoxLayout(group);
  const auto addPair = [&](const QString& box, const QString& caption, const QString& edit) {
    auto* check = new QCheckBox(caption, group);
    check->setObjectName(box);
    auto* line = new QLineEdit(QStringLiteral("0"), group);
    line->setObjectName(edit);
    // Ten digits are enough for 2147483647, the largest value RowCountOf accepts.
    line->setFixedWidth(line->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 8);
    layout->addWidget(check);
    layout->addWidget(line);
    layout->addSpacing(16);
    connect(check, &QCheckBox::toggled, this, [this] { UpdateLimitControls(); });
    return std::pair{check, line};
  };
  std::tie(FLimitBox, FLimitEdit) =
      addPair(QStringLiteral("cbLimit"), QStringLiteral("LIMIT"), QStringLiteral("eLimit"));
  std::tie(FOffsetBox, FOffsetEdit) =
      addPair(QStringLiteral("cbOffset"), QStringLiteral("OFFSET"), QStringLiteral("eOffset"));
  layout->addStretch();
  return group;
}

// Writes the node with the expression builder of its own context; null gives an empty string.
QString TvxDaderPropsBaseForm::ExpressionText(TastNode* expression)
{
  return expression ? expression->SimpleSQL(expression->Context()->SQLVavezarExpression()) : QString();
}

QWidget* TvxDaderPropsBaseForm::NewMarginPanel(QWidget* parent, const QString& name, int margin)
{
  QWidget* panel = NewPanel(parent, name);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(margin, margin, margin, margin);
  return panel;
}

// Installs the layout on the form itself, and a widget takes just one, so this is called once.
// Without withLimit the limit pointers are not set here, and UpdateLimitControls and CheckCanClose
// test FLimitBox for that.
QVBoxLayout* TvxDaderPropsBaseForm::CreatePage(const QString& selectTitle, bool withLimit, bool offsetNeedsLimit)
{
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  QWidget* selectType = NewMarginPanel(this, QStringLiteral("pSelectType"), 4);
  selectType->layout()->addWidget(CreateSelectTypeGroup(selectType, selectTitle));
  page->addWidget(selectType);
  if (withLimit) {
    QWidget* top = NewMarginPanel(this, QStringLiteral("pTop"), 4);
    top->layout()->addWidget(CreateLimitGroup(top, offsetNeedsLimit));
    page->addWidget(top);
  }
  return page;
}

// The stretch keeps the buttons at the bottom, so widgets of the page must be added before this
// call. The localizer paths follow the nested object names set while building, such as
// pSelectType.gbSelectType.rbNone.
void TvxDaderPropsBaseForm::FinishPage(QVBoxLayout* page)
{
  page->addStretch();
  page->addWidget(CreateButtonsPanel());
  CreateLocalizer({QStringLiteral("Caption"), QStringLiteral("pButtons.bOk.Caption"),
                   QStringLiteral("pButtons.bCancel.Caption"),
                   QStringLiteral("pSelectType.gbSelectType.rbNone.Caption")});
}

void TvxDaderPropsBaseForm::UpdateLimitControls()
{
  if (!FLimitBox)
    return;
  const bool limit = FLimitBox->isChecked();
  FLimitEdit->setEnabled(limit);
  // The box is switched before the OFFSET edit is, because the edit depends on it. Clearing LIMIT
  // leaves a checked OFFSET checked but disabled, and checking LIMIT again brings it back.
  if (FOffsetNeedsLimit)
    FOffsetBox->setEnabled(limit);
  FOffsetEdit->setEnabled(FOffsetBox->isChecked() && FOffsetBox->isEnabled());
}

// Setting an already checked box to true clears and checks it again, giving two signals; on a
// clear box the first call changes nothing and the second gives one.
void TvxDaderPropsBaseForm::SetChecked(QCheckBox* box, bool checked)
{
  // toggled does not fire when the state stays; the rules must run anyway.
  box->setChecked(!checked);
  box->setChecked(checked);
}

// Activating the layout first makes the size hint reflect widgets just shown or hidden. The width
// can only grow, while the height follows the hint both ways.
void TvxDaderPropsBaseForm::FitHeight()
{
  if (layout())
    layout()->activate();
  const QSize hint = sizeHint();
  resize(qMax(width(), hint.width()), hint.height());
}

// Looks through an automatic provider to the one it detected. The result is null without a context
// and also while nothing has been detected, so callers must handle null.
TvxBaseSyntaxProvider* TvxDaderPropsBaseForm::EffectiveSyntaxProvider() const
{
  TvxBaseSyntaxProvider* provider = SQLContext() ? SQLContext()->SyntaxProvider() : nullptr;
  if (auto* autoProvider = dynamic_cast<TvxAutoSyntaxProvider*>(provider))
    return autoProvider->IsSyntaxProviderDetected() ? autoProvider->GetSyntaxProviderInternal() : nullptr;
  return provider;
}

TastExtender* TvxDaderPropsBaseForm::SelectExtenderBase() const
{
  return FSelect ? FSelect->Extender() : nullptr;
}

TastExtender* TvxDaderPropsBaseForm::StatementExtenderBase() const
{
  return FStatement ? FStatement->Extender() : nullptr;
}

void TvxDaderPropsBaseForm::LoadProps()
{
  TvxRDPropertiesForm::LoadProps();
  // An edited object of another class leaves all three pointers null; the page then shows the
  // default mode and SaveProps writes no mode.
  FUnionSubDader = dynamic_cast<TvxUnionSubDader*>(EditedObject());
  FSelect = FUnionSubDader ? FUnionSubDader->GetUnionSubDaderAST() : nullptr;
  TvxSubDader* query = FUnionSubDader ? FUnionSubDader->GetRootDader() : nullptr;
  FStatement = query ? query->GetSubDaderAST() : nullptr;
  // DISTINCTROW is DISTINCT under another name; any other mode shows as the default.
  TSQLSubDaderSelectMode* mode = FSelect ? FSelect->SelectMode() : nullptr;
  if (NodeIs<TSQLSubDaderSelectModeAll>(mode))
    FAll->setChecked(true);
  else if (NodeIs<TSQLSubDaderSelectModeDistinct>(mode) || NodeIs<TSQLSubDaderSelectModeDistinctRow>(mode))
    FDistinct->setChecked(true);
  else
    FNone->setChecked(true);
}

// Spaces around the number are ignored, so " 25 " gives 25. Empty text, 2.5 and 3000000000 fail
// the conversion, and -1 converts but is refused by the second test. The messages quote the text
// as typed.
int TvxDaderPropsBaseForm::RowCountOf(const QLineEdit* edit)
{
  const QString text = edit->text();
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok)
    throw EConvertError(LocalizedMessage(vxRDBadInteger, {text}));
  if (value < 0)
    throw EConvertError(LocalizedMessage(vxRDNegativeRowCount, {text}));
  return value;
}

// RowCountOf is called for its exception alone, which stops the closing before anything is saved;
// the value is read again in SaveLimitNode.
void TvxDaderPropsBaseForm::CheckCanClose()
{
  TvxRDPropertiesForm::CheckCanClose();
  if (!FLimitBox)
    return;
  // An edit whose box is clear or disabled is not saved, so it is not looked at.
  for (auto [box, edit] : {std::pair{FLimitBox, FLimitEdit}, std::pair{FOffsetBox, FOffsetEdit}})
    if (box->isChecked() && box->isEnabled())
      RowCountOf(edit);
}

void TvxDaderPropsBaseForm::SaveProps()
{
  TvxRDPropertiesForm::SaveProps();
  if (!FSelect)
    return;
  // The old mode is removed first, so the default choice needs no branch of its own and the others
  // attach a fresh node.
  FSelect->SetSelectMode(nullptr);
  if (FDistinct->isChecked())
    FSelect->SetSelectMode(NewNode<TSQLSubDaderSelectModeDistinct>(FSelect->Context()));
  else if (FAll->isChecked())
    FSelect->SetSelectMode(NewNode<TSQLSubDaderSelectModeAll>(FSelect->Context()));
}

// Needs a page built with the limit group. A null limit clears both boxes but leaves the numbers
// in the edits; clearOffsetText matters only for a limit without an offset.
void TvxDaderPropsBaseForm::LoadLimitNode(const TSQLLimit* limit, bool clearOffsetText)
{
  const auto* withOffset = NodeAs<TSQLOffsetLimit>(limit);
  SetChecked(FLimitBox, limit != nullptr);
  SetChecked(FOffsetBox, withOffset != nullptr);
  if (limit)
    FLimitEdit->setText(QString::number(limit->LimitCount()));
  if (withOffset)
    FOffsetEdit->setText(QString::number(withOffset->LimitOffset()));
  else if (limit && clearOffsetText)
    FOffsetEdit->clear();
  UpdateLimitControls();
}

// Takes over the old node and returns the one to store, or null when LIMIT is clear. For LIMIT 10
// with OFFSET 20 newly checked, the plain node is dropped and a TSQLLimitOffset receives 10 and
// 20.
std::unique_ptr<TSQLLimit> TvxDaderPropsBaseForm::SaveLimitNode(std::unique_ptr<TSQLLimit> limit) const
{
  if (!FLimitBox->isChecked())
    return nullptr;
  TvxBaseSQLContext* context = FSelect ? FSelect->Context() : SQLContext();
  // The plain case below compares the exact class, because an offset node is a TSQLLimit too and
  // would otherwise be kept along with its offset.
  const bool offset = FOffsetBox->isChecked() && FOffsetBox->isEnabled();
  // A node of the wrong kind goes; one of the right kind keeps the form it is written in.
  if (limit &&
      (offset ? !NodeIs<TSQLOffsetLimit>(limit.get()) : limit->NodeClass() != &TSQLLimit::StaticClass()))
    limit.reset();
  if (!limit)
    limit =
        offset ? std::unique_ptr<TSQLLimit>(NewNode<TSQLLimitOffset>(context)) : NewNode<TSQLLimit>(context);
  limit->SetLimitCount(RowCountOf(FLimitEdit));
  // The cast holds because, with an offset wanted, the steps above leave only an offset node here.
  if (offset)
    static_cast<TSQLOffsetLimit*>(limit.get())->SetLimitOffset(RowCountOf(FOffsetEdit));
  return limit;
}

} // namespace vx
