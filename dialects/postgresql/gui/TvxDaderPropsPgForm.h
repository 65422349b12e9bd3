#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QLabel;

namespace vx {

class TPgSQLSubDaderSelectExpressionExtender;
class TPgSQLSubSelectStatementExtender;

// One SELECT of a PostgreSQL query: its mode, the LIMIT and OFFSET of the whole
// statement, and INTO [TEMPORARY] TABLE. Dialects that keep their limits in the same
// statement extender but have no INTO build it without the INTO row.
class TvxDaderPropsPgForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsPgForm(QWidget* parent = nullptr) : TvxDaderPropsPgForm(parent, true) {}

  // Null without the INTO row, as are the three below.
  QWidget* IntoPanel() const { return FIntoPanel; }
  QCheckBox* IntoBox() const { return FInto; }
  QCheckBox* TemporaryBox() const { return FTemporary; }
  QLineEdit* TableNameEdit() const { return FTableName; }

protected:
  TvxDaderPropsPgForm(QWidget* parent, bool withInto);

  void LoadProps() override;
  void CheckCanClose() override;
  void SaveProps() override;

private:
  void UpdateIntoControls();

  TPgSQLSubDaderSelectExpressionExtender* FSelectExtender = nullptr;
  TPgSQLSubSelectStatementExtender* FStatementExtender = nullptr;
  QWidget* FIntoPanel = nullptr;
  QCheckBox* FInto = nullptr;
  QCheckBox* FTemporary = nullptr;
  QLabel* FTableLabel = nullptr;
  QLineEdit* FTableName = nullptr;
};

namespace dialect_gui::postgresql {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::postgresql

} // namespace vx
