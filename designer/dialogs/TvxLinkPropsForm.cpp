/*
 * Edits a link between two datasources: its join expression and which sides keep all their rows.
 * LoadProps turns the link's two side types into ticks, AllFromClicked limits which ticks may
 * stand together, and SaveProps turns them back into one join kind. CheckCanClose parses the
 * expression first and leaves the result in FNewExpression, which SaveProps needs in order to
 * write the text. Without a link the expression panel stays hidden, and both the check and the
 * save do nothing of their own.
 */
#include "designer/dialogs/TvxLinkPropsForm.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxLink.h"
#include "model/TvxUnionSubDader.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

namespace {

// One side: its label, the datasource's name and the "select all" box.
QWidget* NewSidePanel(QWidget* parent, const QString& side, const QString& sideText, QLineEdit*& edit,
                      QCheckBox*& box)
{
  // The object names built from side have to match the localizer paths listed in the constructor:
  // "Left" gives pLeftObj, lLeftObject and cbAllFromLeft. Changing a pattern here means changing
  // those paths too.
  QWidget* panel = NewPanel(parent, QStringLiteral("p%1Obj").arg(side));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(3);
  layout->addWidget(
      NewLabel(panel, QStringLiteral("l%1Object").arg(side), sideText + QStringLiteral(" object")));
  edit = NewReadOnlyEdit(panel, QStringLiteral("e%1Obj").arg(side));
  layout->addWidget(edit);
  box = new QCheckBox(QStringLiteral("Select All From %1").arg(sideText), panel);
  box->setObjectName(QStringLiteral("cbAllFrom%1").arg(side));
  layout->addWidget(box);
  return panel;
}

} // namespace

TvxLinkPropsForm::TvxLinkPropsForm(QWidget* parent) : TvxRDPropertiesForm(parent)
{
  setWindowTitle(QStringLiteral("Link Properties"));
  setMinimumSize(358, 180);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  QWidget* objects = NewPanel(this, QStringLiteral("pObjects"));
  objects->setFixedHeight(73);
  auto* objectsLayout = new QHBoxLayout(objects);
  objectsLayout->setContentsMargins(0, 0, 0, 0);
  objectsLayout->setSpacing(0);
  // Equal stretch keeps the two halves as wide as each other when the form is resized.
  objectsLayout->addWidget(
      NewSidePanel(objects, QStringLiteral("Left"), QStringLiteral("Left"), FLeftObj, FAllFromLeft), 1);
  objectsLayout->addWidget(
      NewSidePanel(objects, QStringLiteral("Right"), QStringLiteral("Right"), FRightObj, FAllFromRight), 1);
  layout->addWidget(objects);

  FExpressionPanel = NewPanel(this, QStringLiteral("pExpression"));
  FExpressionPanel->setFixedHeight(48);
  auto* expressionLayout = new QVBoxLayout(FExpressionPanel);
  expressionLayout->setContentsMargins(8, 2, 8, 4);
  expressionLayout->setSpacing(3);
  expressionLayout->addWidget(
      NewLabel(FExpressionPanel, QStringLiteral("lJoinExpression"), QStringLiteral("Join expression")));
  FExpression = new QLineEdit(FExpressionPanel);
  FExpression->setObjectName(QStringLiteral("eExpression"));
  expressionLayout->addWidget(FExpression);
  // Hidden until LoadProps has a link to show; CheckCanClose reads this state to tell whether
  // there is an expression to parse.
  FExpressionPanel->hide();
  layout->addWidget(FExpressionPanel);
  layout->addStretch();
  layout->addWidget(CreateButtonsPanel());
  resize(352, 155);

  // The clicked signal comes from the user's clicks and not from setChecked, so neither LoadProps
  // filling the boxes nor AllFromClicked clearing the other box runs the rule again.
  connect(FAllFromLeft, &QCheckBox::clicked, this, [this] { AllFromClicked(FAllFromLeft, FAllFromRight); });
  connect(FAllFromRight, &QCheckBox::clicked, this, [this] { AllFromClicked(FAllFromRight, FAllFromLeft); });

  CreateLocalizer({QStringLiteral("Caption"), QStringLiteral("pButtons.bOk.Caption"),
                   QStringLiteral("pButtons.bCancel.Caption"),
                   QStringLiteral("pObjects.pLeftObj.lLeftObject.Caption"),
                   QStringLiteral("pObjects.pLeftObj.cbAllFromLeft.Caption"),
                   QStringLiteral("pObjects.pRightObj.lRightObject.Caption"),
                   QStringLiteral("pObjects.pRightObj.cbAllFromRight.Caption")});
}

// Defined here because the header only declares TSQLExpressionItem, and unique_ptr needs the
// complete type to delete it.
TvxLinkPropsForm::~TvxLinkPropsForm() = default;

bool TvxLinkPropsForm::IsSupportOuterJoinsInWhereClause() const
{
  // The link answers it for its own place: Oracle marks, or a Transact-SQL comparison.
  return FLink && FLink->Place() == lpWhere && FLink->IsSupportOuterJoins();
}

void TvxLinkPropsForm::LoadProps()
{
  TvxRDPropertiesForm::LoadProps();
  FLink = dynamic_cast<TvxLink*>(EditedObject());
  if (!FLink)
    return;
  FLeftDatasource = FLink->LeftDatasource();
  FRightDatasource = FLink->RightDatasource();
  // An outer side is one whose rows are all kept, so a left outer join ticks the left box only.
  FAllFromLeft->setChecked(FLink->LeftType() == ltOuter);
  FAllFromRight->setChecked(FLink->RightType() == ltOuter);
  FLeftObj->setText(FLeftDatasource ? FLeftDatasource->GetDataSourceName() : QString());
  FRightObj->setText(FRightDatasource ? FRightDatasource->GetDataSourceName() : QString());
  // A link in the FROM clause can always change its sides. Disabled boxes still show their ticks,
  // and SaveProps reads them like enabled ones, so the loaded join kind survives.
  const bool enabled = FLink->Place() == lpFrom || IsSupportOuterJoinsInWhereClause();
  FAllFromLeft->setEnabled(enabled);
  FAllFromRight->setEnabled(enabled);
  FExpressionPanel->show();
  FExpression->setText(FLink->GetLinkExpressionString());
  resize(width(), 73 + 48 + 34);
  FExpression->setFocus();
}

void TvxLinkPropsForm::AllFromClicked(QCheckBox* box, QCheckBox* other)
{
  // Clearing a box cannot produce a forbidden pair, so only a new tick needs the rule.
  if (!box->isChecked())
    return;
  // Both ticks together mean a full join, which needs a FROM link and a provider that supports it.
  // Otherwise the newest tick wins: with left ticked in a WHERE link, ticking right clears left. A
  // missing link, context or provider counts as not supported.
  const bool bothAllowed = FLink && FLink->Place() == lpFrom && SQLContext() &&
                           SQLContext()->SyntaxProvider() &&
                           SQLContext()->SyntaxProvider()->IsSupportFullANSIJoin();
  if (!bothAllowed)
    other->setChecked(false);
}

void TvxLinkPropsForm::CheckCanClose()
{
  TvxRDPropertiesForm::CheckCanClose();
  // isHidden tells whether the panel itself was hidden, so unlike isVisible it gives the right
  // answer even while the dialog is not on screen.
  if (FExpressionPanel->isHidden() || !SQLContext())
    return;
  const QString text = FExpression->text();
  FNewExpression = SQLContext()->ParseLogicalExpression(text);
  if (!FNewExpression)
    throw Exception(Format(
        LocalizedText(QString::fromLatin1(vxRDBadExpression.Key), vxRDBadExpression.DefaultText()), {text}));
}

void TvxLinkPropsForm::SaveProps()
{
  TvxRDPropertiesForm::SaveProps();
  if (!FLink)
    return;
  TvxLink* link = FLink;
  // The parsed node serves only as a sign that the text passed the check; it is dropped and the
  // link gets the text. With no node, the expression stays as it was and just the join kind is
  // written.
  if (FNewExpression) {
    // The link binds the names of the text to the datasources it can see.
    FNewExpression.reset();
    link->SetLinkExpressionString(FExpression->text());
  }
  const bool left = FAllFromLeft->isChecked();
  const bool right = FAllFromRight->isChecked();
  // Two ticks give a full join, left alone a left join, right alone a right join, and none an
  // inner join.
  const TastNodeClass* kind =
      left ? (right ? &TSQLJoinKindFull::StaticClass() : &TSQLJoinKindLeft::StaticClass())
           : (right ? &TSQLJoinKindRight::StaticClass() : &TSQLJoinKindInner::StaticClass());
  link->SetJoinKindClass(kind);
  // Comes last, so the union member is told once the expression and the join kind are both in
  // place.
  if (link->Group() && link->Group()->UnionSubDader())
    link->Group()->UnionSubDader()->NotifySQLUpdated();
}

} // namespace vx
