#pragma once

#include "designer/dialogs/TvxRDPropertiesForm.h"

class QLineEdit;

namespace vx {

class TvxDataSourceObject;
class TvxDatasource;

// The alias dialog of a datasource; for a reference to a common table expression it
// also renames the expression.
class TvxDatasourcePropsForm : public TvxRDPropertiesForm {
  Q_OBJECT
public:
  explicit TvxDatasourcePropsForm(QWidget* parent = nullptr);

  QLineEdit* ObjectEdit() const { return FObj; }
  QLineEdit* AliasEdit() const { return FAlias; }

protected:
  void LoadProps() override;
  void SaveProps() override;
  void CheckCanClose() override;

private:
  TvxDatasource* FDatasource = nullptr;
  TvxDataSourceObject* FObjectDatasource = nullptr;
  QString FLoadedObjectText;
  QString FLoadedAlias;
  QLineEdit* FObj = nullptr;
  QLineEdit* FAlias = nullptr;
};

} // namespace vx
