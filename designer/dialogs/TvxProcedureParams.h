#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {

class TvxBaseSQLContext;
class TvxRDLocalizerForm;

// Asks for the argument values of a stored procedure that becomes a datasource. The
// values are read as a list of expressions of the dialect and written back from the
// parsed list, so whatever is typed stays inside the call's parentheses; text that is
// not such a list is refused and the dialog stays open.
class TvxProcedureParams : public QDialog {
  Q_OBJECT
public:
  explicit TvxProcedureParams(QWidget* parent = nullptr, TvxBaseSQLContext* context = nullptr);

  // Lays the form out for the procedure's name (SQL text) and shows it modally.
  int ShowModal(const QString& procName);
  // The call: the name, "(", the arguments as read, ")".
  QString GetResultExpression() const;

  QLineEdit* ParamsEdit() const { return FParams; }
  QLabel* ProcNameLabel() const { return FProcName; }
  QLabel* ProcBracketLabel() const { return FProcBracket; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

  // Any result but Rejected reads the arguments first.
  void done(int result) override;

  // The argument text read as a list of expressions and written by the context's
  // builder, or nothing when it is not such a list. Empty text gives an empty list.
  static std::optional<QString> ReadArguments(TvxBaseSQLContext* context, const QString& text);

protected:
  void changeEvent(QEvent* event) override;

private:
  void Layout();

  TvxBaseSQLContext* FContext;
  QString FArguments;
  QLabel* FPrompt = nullptr;
  QLabel* FProcName = nullptr;
  QLineEdit* FParams = nullptr;
  QLabel* FProcBracket = nullptr;
  QPushButton* FOk = nullptr;
  QPushButton* FCancel = nullptr;
  TvxRDLocalizerForm* FLocalizer = nullptr;
};

} // namespace vx
