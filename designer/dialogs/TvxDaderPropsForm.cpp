/*
 * Shows the shared SELECT mode page without a LIMIT row and sets its height on load to 131, the
 * 97-high panel plus 34.
 */
#include "designer/dialogs/TvxDaderPropsForm.h"

#include <QVBoxLayout>

namespace vx {

TvxDaderPropsForm::TvxDaderPropsForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  QVBoxLayout* page = CreatePage(QStringLiteral("SELECT"), false);
  page->itemAt(0)->widget()->setMinimumHeight(97);
  FinishPage(page);
  resize(352, 295);
}

void TvxDaderPropsForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  resize(width(), 97 + 34);
}

} // namespace vx
