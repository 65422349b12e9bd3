#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vx {

class TvxBaseMetadataProvider;

// What a connection needs. The password lives only as long as the connection that uses
// it: it is never written to a file, a log or the screen.
struct TvxConnectionSettings {
  QString Driver = QStringLiteral("QSQLITE");
  QString Host;
  int Port = 0; // 0: the driver's default
  QString Database;
  QString User;
  QString Password;
};

// Asks for the kind of connection: Qt SQL, with a driver (among those this build supports
// and Qt has), host, port, database, user and password; or any other metadata provider
// registered at run time that makes its own connection, edited in the provider's
// connection edit frame.
class TvxConnectionDialog : public QDialog {
  Q_OBJECT

public:
  // The fields start from settings, except the password, which starts empty.
  explicit TvxConnectionDialog(const TvxConnectionSettings& settings, QWidget* parent = nullptr);
  ~TvxConnectionDialog() override;

  TvxConnectionSettings Settings() const;

  // The drivers the demo offers: SQLite, PostgreSQL, MariaDB and Firebird, those Qt has.
  static QStringList AvailableDrivers();
  static QString DriverTitle(const QString& driver);

  // The provider of the kind chosen with its connection, when that is not Qt SQL; null for
  // Qt SQL (Settings then tells the connection).
  std::unique_ptr<TvxBaseMetadataProvider> TakeProvider();

  QComboBox* KindBox() const { return FKind; }
  // The chosen provider's connection edit frame; null for Qt SQL.
  QWidget* Frame() const { return FFrame; }
  QComboBox* DriverBox() const { return FDriver; }
  QLineEdit* HostEdit() const { return FHost; }
  QSpinBox* PortBox() const { return FPort; }
  QLineEdit* DatabaseEdit() const { return FDatabase; }
  QLineEdit* UserEdit() const { return FUser; }
  QLineEdit* PasswordEdit() const { return FPassword; }

private:
  // A file database has no server, user or password.
  void DriverChanged();
  void KindChanged();

  QComboBox* FKind;
  QWidget* FQtFields;
  QWidget* FFrame = nullptr;
  std::unique_ptr<TvxBaseMetadataProvider> FProvider;
  QComboBox* FDriver;
  QLineEdit* FHost;
  QSpinBox* FPort;
  QLineEdit* FDatabase;
  QLineEdit* FUser;
  QLineEdit* FPassword;
};

} // namespace vx
