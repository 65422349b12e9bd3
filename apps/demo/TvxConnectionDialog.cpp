#include "apps/demo/TvxConnectionDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlDatabase>

#include <algorithm>

namespace vx {

namespace {

struct TDriver {
  const char* Name;
  const char* Title;
};

constexpr TDriver Drivers[] = {
    {"QSQLITE", "SQLite"}, {"QPSQL", "PostgreSQL"}, {"QMYSQL", "MariaDB / MySQL"}, {"QIBASE", "Firebird"}};

} // namespace

QStringList TvxConnectionDialog::AvailableDrivers()
{
  const QStringList present = QSqlDatabase::drivers();
  QStringList result;
  for (const TDriver& driver : Drivers)
    if (present.contains(QLatin1String(driver.Name)))
      result << QLatin1String(driver.Name);
  return result;
}

QString TvxConnectionDialog::DriverTitle(const QString& driver)
{
  for (const TDriver& known : Drivers)
    if (driver == QLatin1String(known.Name))
      return QLatin1String(known.Title);
  return driver;
}

TvxConnectionDialog::TvxConnectionDialog(const TvxConnectionSettings& settings, QWidget* parent)
    : QDialog(parent), FDriver(new QComboBox(this)), FHost(new QLineEdit(settings.Host, this)),
      FPort(new QSpinBox(this)), FDatabase(new QLineEdit(settings.Database, this)),
      FUser(new QLineEdit(settings.User, this)), FPassword(new QLineEdit(this))
{
  setWindowTitle(tr("Connect to a database"));
  for (const QString& driver : AvailableDrivers())
    FDriver->addItem(DriverTitle(driver), driver);
  FDriver->setCurrentIndex(std::max(0, FDriver->findData(settings.Driver)));
  FPort->setRange(0, 65535);
  FPort->setSpecialValueText(tr("default"));
  FPort->setValue(settings.Port);
  FPassword->setEchoMode(QLineEdit::Password);
  FDatabase->setPlaceholderText(tr("file name, or the database's name on the server"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FDriver, &QComboBox::currentIndexChanged, this, &TvxConnectionDialog::DriverChanged);

  auto* form = new QFormLayout(this);
  form->addRow(tr("&Driver:"), FDriver);
  form->addRow(tr("&Host:"), FHost);
  form->addRow(tr("&Port:"), FPort);
  form->addRow(tr("Data&base:"), FDatabase);
  form->addRow(tr("&User:"), FUser);
  form->addRow(tr("Pass&word:"), FPassword);
  form->addRow(buttons);
  DriverChanged();
}

void TvxConnectionDialog::DriverChanged()
{
  const bool server = FDriver->currentData().toString() != QLatin1String("QSQLITE");
  for (QWidget* field : {static_cast<QWidget*>(FHost), static_cast<QWidget*>(FPort),
                         static_cast<QWidget*>(FUser), static_cast<QWidget*>(FPassword)})
    field->setEnabled(server);
}

TvxConnectionSettings TvxConnectionDialog::Settings() const
{
  TvxConnectionSettings settings;
  settings.Driver = FDriver->currentData().toString();
  settings.Host = FHost->text().trimmed();
  settings.Port = FPort->value();
  settings.Database = FDatabase->text().trimmed();
  settings.User = FUser->text().trimmed();
  settings.Password = FPassword->text();
  return settings;
}

} // namespace vx
