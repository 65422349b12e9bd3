#pragma once

#include "designer/dialogs/TvxRDPropertiesForm.h"

class QGroupBox;
class QRadioButton;

namespace vx {

class TSQLSubDaderSelectExpression;
class TvxUnionSubDader;

// The SELECT mode of one member of a union: default, DISTINCT or ALL.
class TvxDaderPropsForm : public TvxRDPropertiesForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsForm(QWidget* parent = nullptr);

  QRadioButton* DefaultButton() const { return FNone; }
  QRadioButton* DistinctButton() const { return FDistinct; }
  QRadioButton* AllButton() const { return FAll; }

protected:
  void LoadProps() override;
  void SaveProps() override;

  TvxUnionSubDader* UnionSubDader() const { return FUnionSubDader; }
  TSQLSubDaderSelectExpression* SelectAST() const { return FSelect; }

private:
  TvxUnionSubDader* FUnionSubDader = nullptr;
  TSQLSubDaderSelectExpression* FSelect = nullptr;
  QRadioButton* FNone = nullptr;
  QRadioButton* FDistinct = nullptr;
  QRadioButton* FAll = nullptr;
};

} // namespace vx
