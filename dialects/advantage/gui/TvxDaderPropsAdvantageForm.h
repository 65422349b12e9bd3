#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vx {

class TAdvantageSubDaderSelectExpressionExtender;

// One SELECT of an Advantage query: its mode and its row limit, all records, TOP n with
// an optional START AT m, or TOP n PERCENT.
class TvxDaderPropsAdvantageForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsAdvantageForm(QWidget* parent = nullptr);

protected:
  void LoadProps() override;
  // A TOP count must parse, a ticked START AT be a whole number.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  void UpdateTopControls();

  TAdvantageSubDaderSelectExpressionExtender* FExtender = nullptr;
  QRadioButton* FAllRecords = nullptr;
  QRadioButton* FTop = nullptr;
  QLineEdit* FTopEdit = nullptr;
  QCheckBox* FStartingAt = nullptr;
  QLineEdit* FStartingAtEdit = nullptr;
  QRadioButton* FTopPercent = nullptr;
  QLineEdit* FTopPercentEdit = nullptr;
};

namespace dialect_gui::advantage {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::advantage

} // namespace vx
