#pragma once

#include "dialects/postgresql/gui/TvxDaderPropsPgForm.h"

namespace vx {

// One SELECT of a Netezza query: its mode and the LIMIT and OFFSET of the statement it
// belongs to (every member of a union shows the same ones). The limits live in the
// statement extender Netezza shares with PostgreSQL, so this is PostgreSQL's dialog
// without the INTO row.
class TvxDaderPropsNetezzaForm : public TvxDaderPropsPgForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsNetezzaForm(QWidget* parent = nullptr) : TvxDaderPropsPgForm(parent, false) {}
};

namespace dialect_gui::netezza {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::netezza

} // namespace vx
