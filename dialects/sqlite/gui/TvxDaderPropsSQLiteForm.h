#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

namespace vx {

class TSQLtSubSelectStatementExtender;

// One SELECT of a SQLite query: its mode and the LIMIT of the whole statement.
class TvxDaderPropsSQLiteForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsSQLiteForm(QWidget* parent = nullptr);

protected:
  void LoadProps() override;
  void SaveProps() override;

private:
  TSQLtSubSelectStatementExtender* FStatementExtender = nullptr;
};

namespace dialect_gui::sqlite {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::sqlite

} // namespace vx
