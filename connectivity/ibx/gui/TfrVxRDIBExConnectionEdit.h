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

// A page of a tab widget whose caption (the page's tab text) is a property of the page, so
// that the form localizer and its editor reach it at the page's path.
class TvxRDTabSheet : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
  TvxRDTabSheet(QTabWidget* pages, const QString& name, const QString& caption);
  QString Caption() const;
  void SetCaption(const QString& value);

private:
  QTabWidget* FPages;
};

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
  TvxRDTabSheet* tsConnection;
  TvxRDTabSheet* tsParams;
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
