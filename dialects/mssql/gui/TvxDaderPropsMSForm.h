#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;

namespace vx {

class TMSSQLGroupByListExtender;
class TMSSQLSubDaderSelectExpressionExtender;

// One SELECT of a SQL Server query: its mode, TOP n [PERCENT] [WITH TIES], the INTO
// target (hidden while the provider denies INTO) and GROUP BY ALL / WITH CUBE / ROLLUP.
class TvxDaderPropsMSForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsMSForm(QWidget* parent = nullptr);

  QCheckBox* TopBox() const { return FTop; }
  QLineEdit* TopEdit() const { return FTopEdit; }
  QCheckBox* PercentBox() const { return FPercent; }
  QCheckBox* WithTiesBox() const { return FWithTies; }
  QWidget* IntoPanel() const { return FIntoPanel; }
  QCheckBox* IntoBox() const { return FInto; }
  QLineEdit* IntoEdit() const { return FIntoEdit; }
  QCheckBox* GroupByAllBox() const { return FGroupByAll; }
  QComboBox* GroupByWithList() const { return FGroupByWith; }

protected:
  void LoadProps() override;
  // A checked TOP must hold an expression: the count would be lost otherwise.
  void CheckCanClose() override;
  void SaveProps() override;

private:
  // A panel holding one captionless group box laid out in a row.
  QHBoxLayout* AddRowPanel(QVBoxLayout* page, const QString& panelName, const QString& boxName,
                           QWidget** panelOut = nullptr);
  void UpdateTopControls();
  void UpdateIntoControls();

  TMSSQLSubDaderSelectExpressionExtender* FExtender = nullptr;
  TMSSQLGroupByListExtender* FGroupByExtender = nullptr;
  QCheckBox* FTop = nullptr;
  QLineEdit* FTopEdit = nullptr;
  QCheckBox* FPercent = nullptr;
  QCheckBox* FWithTies = nullptr;
  QWidget* FIntoPanel = nullptr;
  QCheckBox* FInto = nullptr;
  QLineEdit* FIntoEdit = nullptr;
  QCheckBox* FGroupByAll = nullptr;
  QComboBox* FGroupByWith = nullptr;
};

namespace dialect_gui::mssql {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::mssql

} // namespace vx
