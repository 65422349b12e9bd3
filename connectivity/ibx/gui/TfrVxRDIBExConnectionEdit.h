#pragma once

#include "connectivity/ibx/TIBDatabase.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vx {

// Edits a TIBDatabase: local or remote database (server and protocol folded into the
// database name) on one page, user, password, SQL role, character set and the other
// parameters on another. Every edit closes the database and writes the change into it at
// once. The frame never owns the database.
class TfrVxRDIBExConnectionEdit : public QWidget {
  Q_OBJECT

public:
  // Connection types of database names.
  enum TConnectionType { ctLocal = 0, ctTCP = 1, ctNamedPipes = 2, ctSPX = 3 };

  explicit TfrVxRDIBExConnectionEdit(QWidget* parent = nullptr);

  TIBDatabase* Connection() const { return FConnection.data(); }
  // Shows the database; its name stays as it was.
  void SetConnection(TIBDatabase* connection);

  static QString CreateDatabaseName(int type, const QString& server, const QString& database);
  static void ParseDatabaseName(const QString& name, int& type, QString& server, QString& database);

  // Asks for a database file; returns it, or an empty text when the user cancels. A file
  // dialog unless replaced (tests).
  std::function<QString(QWidget* parent)> BrowseForDatabase;

  void LoadProps();
  void SaveDatabaseName();
  void SaveValueToParams(const QString& name, const QString& value);

  QTabWidget* pcMain;
  QWidget* tsConnection;
  QWidget* tsParams;
  QRadioButton* rbLocal;
  QRadioButton* rbRemote;
  QLineEdit* eServer;
  QComboBox* cbProtocol;
  QLineEdit* eDatabase;
  QPushButton* bBrowse;
  QLineEdit* eUser;
  QLineEdit* ePassword;
  QLineEdit* eSQLRole;
  QComboBox* cbCharSet;
  QPlainTextEdit* mParams;
  QWidget* pnlSplitter;
  QCheckBox* cbLoginPrompt;

private:
  void SaveDatabaseNameHandler();
  void bBrowseClick();
  // Closes the database, applies the change, shows the database again.
  void Edit(const std::function<void(TIBDatabase&)>& change);
  void UpdateRemoteControls();

  QPointer<TIBDatabase> FConnection;
  // Set while the controls are filled from the database: their change signals write nothing.
  bool FLoading = false;
};

// Registers the frame for TvxRDIBExMetadataProvider with the load wizard (again after a
// registration replaced it).
void RegisterIBExConnectionEditFrame();

} // namespace vx
