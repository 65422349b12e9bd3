#pragma once

#include "designer/dialogs/TvxRDPropertiesForm.h"

#include <memory>

class QCheckBox;
class QLineEdit;

namespace vx {

class TSQLExpressionItem;
class TvxDatasource;
class TvxLink;

// The join dialog of a link: the two datasources, whether all rows of either side are
// kept, and the join expression.
class TvxLinkPropsForm : public TvxRDPropertiesForm {
  Q_OBJECT
public:
  explicit TvxLinkPropsForm(QWidget* parent = nullptr);
  ~TvxLinkPropsForm() override;

  QLineEdit* LeftObjectEdit() const { return FLeftObj; }
  QLineEdit* RightObjectEdit() const { return FRightObj; }
  QCheckBox* AllFromLeftBox() const { return FAllFromLeft; }
  QCheckBox* AllFromRightBox() const { return FAllFromRight; }
  QLineEdit* ExpressionEdit() const { return FExpression; }
  QWidget* ExpressionPanel() const { return FExpressionPanel; }

  // A WHERE link can mark outer sides only in the dialect's old join notation.
  bool IsSupportOuterJoinsInWhereClause() const;

protected:
  void LoadProps() override;
  void SaveProps() override;
  void CheckCanClose() override;

private:
  void AllFromClicked(QCheckBox* box, QCheckBox* other);

  TvxLink* FLink = nullptr;
  TvxDatasource* FLeftDatasource = nullptr;
  TvxDatasource* FRightDatasource = nullptr;
  std::unique_ptr<TSQLExpressionItem> FNewExpression;

  QLineEdit* FLeftObj = nullptr;
  QLineEdit* FRightObj = nullptr;
  QCheckBox* FAllFromLeft = nullptr;
  QCheckBox* FAllFromRight = nullptr;
  QWidget* FExpressionPanel = nullptr;
  QLineEdit* FExpression = nullptr;
};

} // namespace vx
