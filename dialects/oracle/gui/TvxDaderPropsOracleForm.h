#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QRadioButton;

namespace vx {

// One SELECT of an Oracle query: its mode, no mode word, DISTINCT, ALL or UNIQUE.
// Oracle states row limits with ROWNUM, so the dialog has no LIMIT row.
class TvxDaderPropsOracleForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsOracleForm(QWidget* parent = nullptr);

  QRadioButton* UniqueButton() const { return FUnique; }

protected:
  void LoadProps() override;
  void SaveProps() override;

private:
  QRadioButton* FUnique = nullptr;
};

namespace dialect_gui::oracle {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::oracle

} // namespace vx
