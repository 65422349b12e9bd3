#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vx {

class TAccessSubDaderSelectExpressionExtender;

// One SELECT of a JET query: its mode (DISTINCTROW besides the shared ones), TOP n
// [PERCENT] and the INTO target. The INTO panel is hidden where the provider denies
// INTO, and saving then removes a target the query had.
class TvxDaderPropsAccessForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsAccessForm(QWidget* parent = nullptr);

  QWidget* IntoPanel() const { return FIntoPanel; }

protected:
  void LoadProps() override;
  // A ticked TOP needs a row count that parses, a ticked INTO a name.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  void UpdateTopControls();
  void UpdateIntoControls();

  TAccessSubDaderSelectExpressionExtender* FExtender = nullptr;
  QRadioButton* FDistinctRow = nullptr;
  QCheckBox* FTop = nullptr;
  QLineEdit* FTopEdit = nullptr;
  QCheckBox* FTopPercent = nullptr;
  QWidget* FIntoPanel = nullptr;
  QCheckBox* FInto = nullptr;
  QLineEdit* FIntoEdit = nullptr;
};

namespace dialect_gui::access {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::access

} // namespace vx
