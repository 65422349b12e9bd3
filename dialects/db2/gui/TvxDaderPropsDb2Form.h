#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QCheckBox;
class QLineEdit;

namespace vx {

// One SELECT of a DB2 query: its mode and the row count of its FETCH FIRST clause.
class TvxDaderPropsDb2Form : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsDb2Form(QWidget* parent = nullptr);

  QCheckBox* FirstBox() const { return FFirst; }
  QLineEdit* FirstEdit() const { return FFirstEdit; }

protected:
  void LoadProps() override;
  // A ticked FETCH FIRST needs a row count: a whole number, not negative.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  QCheckBox* FFirst = nullptr;
  QLineEdit* FFirstEdit = nullptr;
};

namespace dialect_gui::db2 {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::db2

} // namespace vx
