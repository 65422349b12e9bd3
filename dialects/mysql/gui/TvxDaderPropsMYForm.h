#pragma once

#include "designer/dialogs/TvxDaderPropsBaseForm.h"

#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace vx {

class TMYSQLGroupByListExtender;
class TMYSQLSubDaderSelectExpressionExtender;

// One SELECT of a MySQL query: its mode, GROUP BY ... WITH ROLLUP, LIMIT, the lock
// clause, INTO OUTFILE or DUMPFILE, and the select options.
class TvxDaderPropsMYForm : public TvxDaderPropsBaseForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsMYForm(QWidget* parent = nullptr);

  QTabWidget* Pages() const { return FPages; }
  QWidget* IntoPage() const { return FIntoPage; }

protected:
  void LoadProps() override;
  void SaveProps() override;

private:
  QWidget* CreateGeneralPage();
  QWidget* CreateIntoPage();
  QWidget* CreateOptionsPage();
  // The enabling rules, run on clicks and after loading.
  void UpdateLockControls();
  void UpdateIntoControls();
  void UpdateFileFormatControls();
  void UpdateCacheControls();
  void LoadInto();
  void SaveInto();

  TMYSQLSubDaderSelectExpressionExtender* FExtender = nullptr;
  TMYSQLGroupByListExtender* FGroupByExtender = nullptr;
  QTabWidget* FPages = nullptr;
  QWidget* FIntoPage = nullptr;
  QCheckBox* FWithRollup = nullptr;
  QCheckBox* FLock = nullptr;
  QRadioButton* FForUpdate = nullptr;
  QRadioButton* FInShareMode = nullptr;
  QCheckBox* FInto = nullptr;
  QLineEdit* FFileName = nullptr;
  QRadioButton* FOutFile = nullptr;
  QRadioButton* FDumpFile = nullptr;
  // FIELDS TERMINATED, ENCLOSED, ESCAPED BY and LINES STARTING, TERMINATED BY.
  struct TFileText {
    QCheckBox* Box;
    QLineEdit* Edit;
  };
  TFileText FFieldsTerminated{}, FFieldsEnclosed{}, FFieldsEscaped{}, FLinesStarting{}, FLinesTerminated{};
  QCheckBox* FOptionally = nullptr;
  // The option boxes in the order of TMYSQLSubDaderSelectOption, cache options left out.
  std::vector<std::pair<QCheckBox*, int>> FOptionBoxes;
  QCheckBox* FCalcFoundRows = nullptr;
  QCheckBox* FCacheOption = nullptr;
  QRadioButton* FCache = nullptr;
  QRadioButton* FNoCache = nullptr;
};

namespace dialect_gui::mysql {
// Registers the dialect's dialogs under their form keys; the widgets library calls it.
void RegisterForms();
} // namespace dialect_gui::mysql

} // namespace vx
