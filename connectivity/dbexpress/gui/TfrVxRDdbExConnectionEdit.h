#pragma once

#include "connectivity/dbexpress/TSQLConnection.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace vx {

// Edits a TSQLConnection: a named connection from the connections file, the driver and
// its libraries, and the parameters. Every edit closes the connection and writes the
// change into it at once. The frame never owns the connection.
class TfrVxRDdbExConnectionEdit : public QWidget {
  Q_OBJECT

public:
  explicit TfrVxRDdbExConnectionEdit(QWidget* parent = nullptr);

  TSQLConnection* Connection() const { return FConnection.data(); }
  void SetConnection(TSQLConnection* connection);

  void LoadProps();
  void LoadConnectionNamesList();
  void LoadDriverNamesList();

  QComboBox* cbConnectionName;
  QComboBox* cbDriverName;
  QLineEdit* eLibraryName;
  QLineEdit* eGetDriverFunc;
  QLineEdit* eVendorLib;
  QPlainTextEdit* mParams;
  QCheckBox* cbLoginPrompt;

private:
  void cbConnectionNameChange();
  // Closes the connection, applies the change, shows the connection again.
  void Edit(const std::function<void(TSQLConnection&)>& change);

  QPointer<TSQLConnection> FConnection;
  // Set while the controls are filled from the connection: their signals write nothing.
  bool FLoading = false;
};

// Registers the frame for TvxRDdbExMetadataProvider with the load wizard (again after a
// registration replaced it).
void RegisterDbExConnectionEditFrame();

} // namespace vx
