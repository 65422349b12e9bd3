#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vx {

class TvxTeradataSubDaderSelectExpressionExtender;

// One SELECT of a Teradata query: its mode, TOP n [PERCENT] [WITH TIES] and the
// grouping type of its GROUP BY list.
class TvxDaderPropsTeradataForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsTeradataForm(QWidget* parent = nullptr);

  QCheckBox* TopBox() const { return FTop; }
  QLineEdit* TopEdit() const { return FTopEdit; }
  QCheckBox* PercentBox() const { return FPercent; }
  QCheckBox* WithTiesBox() const { return FWithTies; }
  QRadioButton* GroupByNoneButton() const { return FGroupByNone; }
  QRadioButton* GroupByCubeButton() const { return FGroupByCube; }
  QRadioButton* GroupByRollupButton() const { return FGroupByRollup; }

protected:
  void LoadProps() override;
  // A ticked TOP needs a count that reads as an expression of the dialect.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  // TOP is usable unless DISTINCT is chosen; its details follow its tick.
  void UpdateTopControls();

  TvxTeradataSubDaderSelectExpressionExtender* FExtender = nullptr;
  QCheckBox* FTop = nullptr;
  QLineEdit* FTopEdit = nullptr;
  QCheckBox* FPercent = nullptr;
  QCheckBox* FWithTies = nullptr;
  QRadioButton* FGroupByNone = nullptr;
  QRadioButton* FGroupByCube = nullptr;
  QRadioButton* FGroupByRollup = nullptr;
};

namespace dialect_gui::teradata {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::teradata

} // namespace vx
