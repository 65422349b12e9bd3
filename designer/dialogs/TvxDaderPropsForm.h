#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

namespace vx {

// The SELECT mode of one member of a union: default, DISTINCT or ALL.
class TvxDaderPropsForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsForm(QWidget* parent = nullptr);

protected:
  void LoadProps() override;
};

} // namespace vx
