#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

namespace vx {

class TFirebirdSQLSubDaderSelectExpressionExtender;

// One SELECT of a Firebird query: its mode and its FIRST n [SKIP m] limits. SKIP is
// given only with FIRST, as the grammar reads it.
class TvxDaderPropsFbForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsFbForm(QWidget* parent = nullptr);

protected:
  void LoadProps() override;
  // FIRST and SKIP must each be an integer or an expression of the dialect: a text that
  // is neither keeps the dialog open rather than dropping the value.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  void UpdateControls();

  TFirebirdSQLSubDaderSelectExpressionExtender* FExtender = nullptr;
  QCheckBox* FFirst = nullptr;
  QLineEdit* FFirstEdit = nullptr;
  QCheckBox* FSkip = nullptr;
  QLineEdit* FSkipEdit = nullptr;
};

namespace dialect_gui::firebird {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::firebird

} // namespace vx
