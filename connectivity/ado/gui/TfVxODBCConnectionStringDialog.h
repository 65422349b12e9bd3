#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace vx {

// Builds an ODBC connection string: a driver (from the driver manager's list) or a data
// source name, the usual attributes, and any others as they stand. The password field
// starts empty and adds a PWD entry only when filled, so a password stored before stays.
class TfVxODBCConnectionStringDialog : public QDialog {
  Q_OBJECT

public:
  explicit TfVxODBCConnectionStringDialog(QWidget* parent = nullptr);

  // Fills the fields from text.
  void SetConnectionString(const QString& text);
  // The string of the fields.
  QString ConnectionString() const;

  // Runs the dialog modally over parent; the string built, or initial when cancelled.
  static QString PromptDataSource(QWidget* parent, const QString& initial);

private:
  QComboBox* cbDriver;
  QComboBox* cbDataSource;
  QLineEdit* eServer;
  QLineEdit* ePort;
  QLineEdit* eDatabase;
  QLineEdit* eUser;
  QLineEdit* ePassword;
  QLineEdit* eOther;
};

} // namespace vx
