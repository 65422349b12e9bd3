#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QRadioButton;

namespace vx {

class TIBSQLSelectStatementExtender;

// One SELECT of an InterBase query: its mode and the ROWS clause of the whole statement,
// in its ROWS n [TO m] and ROWS n [BY m] PERCENT forms, with or without WITH TIES. A
// query inside an expression has no ROWS clause: the group stays disabled there.
class TvxDaderPropsIbForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsIbForm(QWidget* parent = nullptr);

protected:
  void LoadProps() override;
  // Each value to be saved must be an integer or an expression of the dialect.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  // The enabling rules of the ROWS group.
  void UpdateRowsControls();
  // The edits whose values SaveProps reads.
  std::vector<QLineEdit*> SavedEdits() const;

  TIBSQLSelectStatementExtender* FStatementExtender = nullptr;
  QCheckBox* FRows = nullptr;
  QRadioButton* FRowsMode = nullptr;
  QLineEdit* FRowsEdit = nullptr;
  QCheckBox* FTo = nullptr;
  QLineEdit* FToEdit = nullptr;
  QRadioButton* FPercentMode = nullptr;
  QLineEdit* FPercentEdit = nullptr;
  QCheckBox* FBy = nullptr;
  QLineEdit* FByEdit = nullptr;
  QCheckBox* FWithTies = nullptr;
};

namespace dialect_gui::interbase {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::interbase

} // namespace vx
