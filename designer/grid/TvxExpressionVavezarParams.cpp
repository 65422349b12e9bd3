/*
 * Carries one grid cell, a row's expression or one of its conditions, to an expression builder and
 * writes the edited text back into the row. Create subscribes the object to the row's destroying
 * notification; that notification and the destructor both end in SetInvalid, which unsubscribes
 * and clears the row pointer. That pointer is the one mark of validity, so the methods here that
 * read or change the row call CheckValid first and throw once it is null.
 */
#include "designer/grid/TvxExpressionVavezarParams.h"

#include "core/base/VxException.h"
#include "designer/TvxWidgetControl.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"

namespace vx {

std::shared_ptr<TvxExpressionVavezarParams>
TvxExpressionVavezarParams::Create(DaderEngine* component, TvxSelectItem* selectItem, int conditionIndex,
                                   int left, int top, int width, int height, const QString& oldExpression,
                                   const QStringList& completions)
{
  // The private constructor rules out std::make_shared. Handing the new object to a shared_ptr
  // also sets up the weak reference that shared_from_this needs in KeepAlive.
  std::shared_ptr<TvxExpressionVavezarParams> params(new TvxExpressionVavezarParams);
  params->FComponent = component;
  params->FSelectItem = selectItem;
  params->FConditionIndex = conditionIndex;
  params->FLeft = left;
  params->FTop = top;
  params->FWidth = width;
  params->FHeight = height;
  params->FOldExpression = oldExpression;
  params->FCompletions = completions;
  // A null row gives an object that is invalid from the start. The handler holds a raw pointer and
  // does not keep the object alive, so the destructor has to unsubscribe.
  if (selectItem)
    selectItem->OnDestroying().AddHandler<&TvxExpressionVavezarParams::ItemDestroying>(params.get());
  return params;
}

TvxExpressionVavezarParams::~TvxExpressionVavezarParams()
{
  SetInvalid();
}

void TvxExpressionVavezarParams::SetInvalid()
{
  // A second call finds the pointer null and does nothing, so the destructor can follow
  // ItemDestroying.
  if (FSelectItem)
    FSelectItem->OnDestroying().RemoveHandler<&TvxExpressionVavezarParams::ItemDestroying>(this);
  FSelectItem = nullptr;
}

void TvxExpressionVavezarParams::ItemDestroying(TObject*)
{
  SetInvalid();
}

void TvxExpressionVavezarParams::CheckValid() const
{
  if (!Valid())
    throw Exception(QStringLiteral("This TvxExpressionVavezarParams object is not valid."));
}

void TvxExpressionVavezarParams::SetNewExpression(const QString& text)
{
  CheckValid();
  TvxSelectItem* item = FSelectItem;
  // A negative index addresses the expression itself; with index 2 the text becomes the row's
  // condition 2.
  if (FConditionIndex < 0)
    item->SetExpressionStringUI(text);
  else
    item->SetConditionString(FConditionIndex, text);
  // The row may have gone with the change (an emptied expression).
  if (!Valid())
    return;
  // Without a columns grid on widget slot 0 the cast gives null: the text is still written, and
  // the focus stays where it is.
  if (auto* grid = dynamic_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(item->SelectList(), 0)))
    grid->TakeFocusAndShowEditor();
}

TvxExpressionVavezarExpressionKind TvxExpressionVavezarParams::ExpressionKind() const
{
  CheckValid();
  if (FConditionIndex < 0)
    return ekExpression;
  // A condition cell takes its kind from the row; a conditions type other than these two counts as
  // a plain expression.
  switch (FSelectItem->ConditionsType()) {
  case ctWhere:
    return ekWhere;
  case ctHaving:
    return ekHaving;
  default:
    return ekExpression;
  }
}

QString TvxExpressionVavezarParams::RelatedExpression() const
{
  CheckValid();
  return FSelectItem->GetExpressionString();
}

TvxMetadataField* TvxExpressionVavezarParams::RelatedField() const
{
  CheckValid();
  return FSelectItem->GetExpressionField();
}

TvxMetadataObject* TvxExpressionVavezarParams::RelatedObject() const
{
  CheckValid();
  TvxDatasource* datasource = FSelectItem->GetExpressionDatasource();
  return datasource ? datasource->GetMetadataObject() : nullptr;
}

} // namespace vx
