/*
 * Declares the context an expression builder gets for one cell: a rectangle, the old text and
 * completions are stored at creation, while the related expression, field and object are read from
 * the row at the time of the call. The stored values stay readable after the row is gone; the live
 * ones then throw.
 */
#pragma once

#include "designer/grid/IvxExpressionVavezarParams.h"

#include <memory>

namespace vx {

class DaderEngine;
class TObject;

// The builder's context for one cell. It follows its row's destroying notification:
// from then on it is not valid and changes nothing.
class TvxExpressionVavezarParams : public IvxExpressionVavezarParams,
                                   public std::enable_shared_from_this<TvxExpressionVavezarParams> {
public:
  // Made shared so that the application can keep it.
  static std::shared_ptr<TvxExpressionVavezarParams> Create(DaderEngine* component, TvxSelectItem* selectItem,
                                                            int conditionIndex, int left, int top, int width,
                                                            int height, const QString& oldExpression,
                                                            const QStringList& completions);
  ~TvxExpressionVavezarParams() override;

  int Left() const override { return FLeft; }
  int Top() const override { return FTop; }
  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  QString OldExpression() const override { return FOldExpression; }
  // Leaves OldExpression as it was, so the starting text can still be compared with the new one.
  void SetNewExpression(const QString& text) override;
  bool Valid() const override { return FSelectItem != nullptr; }
  // Null once the row is gone, so test it or Valid() before use.
  TvxSelectItem* SelectItem() const override { return FSelectItem; }
  const QStringList& CompletionsList() const override { return FCompletions; }
  TvxExpressionVavezarExpressionKind ExpressionKind() const override;
  QString RelatedExpression() const override;
  TvxMetadataField* RelatedField() const override;
  TvxMetadataObject* RelatedObject() const override;
  int ConditionIndex() const override { return FConditionIndex; }
  // Works because Create puts the object into a shared_ptr. The result keeps this context alive,
  // not the row.
  std::shared_ptr<IvxExpressionVavezarParams> KeepAlive() override { return shared_from_this(); }

private:
  TvxExpressionVavezarParams() = default;
  void CheckValid() const;
  void SetInvalid();
  void ItemDestroying(TObject* sender);

  DaderEngine* FComponent = nullptr;
  // Below 0 the cell is the expression; from 0 on it is the number of a condition.
  int FConditionIndex = -1;
  // Not owned; SetInvalid clears it when the row announces its destruction.
  TvxSelectItem* FSelectItem = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  QString FOldExpression;
  QStringList FCompletions;
};

} // namespace vx
