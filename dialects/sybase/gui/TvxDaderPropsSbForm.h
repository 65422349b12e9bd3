#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vx {

class TSybaseSubDaderSelectExpressionExtender;

// One SELECT of a Sybase query: its mode and its row limit, all records, FIRST, or
// TOP n with an optional START AT m, kept in the block's extender.
class TvxDaderPropsSbForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsSbForm(QWidget* parent = nullptr);

protected:
  void LoadProps() override;
  // A TOP needs a count that parses, a ticked START AT an integer.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  // TOP's edit and START AT only while TOP is chosen; its edit only while ticked too.
  void UpdateTopControls();

  TSybaseSubDaderSelectExpressionExtender* FExtender = nullptr;
  QRadioButton* FAllRecords = nullptr;
  QRadioButton* FFirst = nullptr;
  QRadioButton* FTop = nullptr;
  QLineEdit* FTopEdit = nullptr;
  QCheckBox* FStartingAt = nullptr;
  QLineEdit* FStartingAtEdit = nullptr;
};

namespace dialect_gui::sybase {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::sybase

} // namespace vx
