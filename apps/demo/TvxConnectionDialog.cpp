/*
 * Collects what is needed to open a database connection, in one of two ways. The kind box holds an
 * empty string for Qt SQL and a class name for each other provider, and that string decides which
 * half of the dialog is live. For Qt SQL the fields are read back through Settings. For another
 * kind the dialog owns a provider and a frame that edits its connection, until TakeProvider hands
 * the provider over. The frame has to be deleted before its provider wherever either one goes.
 */
#include "apps/demo/TvxConnectionDialog.h"

#include "core/providers/TvxBaseMetadataProvider.h"
#include "designer/metadata/VxConnectionEditFrames.h"
#include "metadata/TvxMetadataProvidersList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

namespace {

struct TDriver {
  const char* Name;
  const char* Title;
};

// The order here is the order in the driver box, and the first one present is the fallback choice.
constexpr TDriver Drivers[] = {
    {"QSQLITE", "SQLite"}, {"QPSQL", "PostgreSQL"}, {"QMYSQL", "MariaDB / MySQL"}, {"QIBASE", "Firebird"}};

} // namespace

// Walks the table, not Qt's list, so the table's order wins: if Qt reports QPSQL, QODBC and
// QSQLITE, the result is QSQLITE, QPSQL.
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
    : QDialog(parent), FKind(new QComboBox(this)), FQtFields(new QWidget(this)), FDriver(new QComboBox(this)),
      FHost(new QLineEdit(settings.Host, this)), FPort(new QSpinBox(this)),
      FDatabase(new QLineEdit(settings.Database, this)), FUser(new QLineEdit(settings.User, this)),
      FPassword(new QLineEdit(this))
{
  setWindowTitle(tr("Connect to a database"));
  // Qt SQL first, with the fields below; then the other providers registered now.
  FKind->setObjectName(QStringLiteral("cbKind"));
  FKind->addItem(tr("Qt SQL"), QString());
  TvxMetadataProvidersList& providers = MetadataProvidersList();
  for (int i = 0; i < providers.GetCount(); ++i) {
    const QMetaObject* cls = providers.GetItems(i);
    QString name = QString::fromLatin1(cls->className());
    // Strips the namespace: in "vx::TvxName" the last colon is at 3, so the name starts at 4.
    // Without a colon, -1 + 1 keeps it whole.
    name = name.mid(name.lastIndexOf(u':') + 1);
    if (name == u"TvxRDdbExMetadataProvider")
      continue;
    // This instance only answers the two questions below and dies with the iteration; KindChanged
    // creates the one that is used.
    std::unique_ptr<TvxBaseMetadataProvider> provider(TvxMetadataProvidersList::CreateProvider(cls));
    if (provider->CanCreateInternalConnection())
      FKind->addItem(provider->GetConnectionDescription(), name);
  }
  for (const QString& driver : AvailableDrivers())
    FDriver->addItem(DriverTitle(driver), driver);
  // findData gives -1 for a driver that is not offered, and max turns that into the first entry.
  FDriver->setCurrentIndex(std::max(0, FDriver->findData(settings.Driver)));
  FPort->setRange(0, 65535);
  // Shown in place of the minimum, 0, which stands for the driver's default port.
  FPort->setSpecialValueText(tr("default"));
  FPort->setValue(settings.Port);
  FPassword->setEchoMode(QLineEdit::Password);
  FDatabase->setPlaceholderText(tr("file name, or the database's name on the server"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected after the boxes are filled, so filling them calls neither handler; the constructor
  // calls DriverChanged itself at the end.
  connect(FDriver, &QComboBox::currentIndexChanged, this, &TvxConnectionDialog::DriverChanged);
  connect(FKind, &QComboBox::currentIndexChanged, this, &TvxConnectionDialog::KindChanged);

  auto* layout = new QVBoxLayout(this);
  auto* kind = new QFormLayout;
  kind->addRow(tr("&Connection:"), FKind);
  layout->addLayout(kind);
  layout->addWidget(FQtFields);
  auto* form = new QFormLayout(FQtFields);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(tr("&Driver:"), FDriver);
  form->addRow(tr("&Host:"), FHost);
  form->addRow(tr("&Port:"), FPort);
  form->addRow(tr("Data&base:"), FDatabase);
  form->addRow(tr("&User:"), FUser);
  form->addRow(tr("Pass&word:"), FPassword);
  layout->addWidget(buttons);
  DriverChanged();
}

// Members are destroyed before QWidget deletes its children, so without the explicit delete
// FProvider would go while the frame still exists.
TvxConnectionDialog::~TvxConnectionDialog()
{
  // The frame edits the provider's connection: it goes first.
  delete FFrame;
}

void TvxConnectionDialog::KindChanged()
{
  delete FFrame;
  FFrame = nullptr;
  FProvider.reset();
  const QString className = FKind->currentData().toString();
  const QMetaObject* cls =
      className.isEmpty() ? nullptr : MetadataProvidersList().FindClassByClassName(className);
  FQtFields->setVisible(!cls);
  if (!cls)
    return;
  FProvider.reset(TvxMetadataProvidersList::CreateProvider(cls));
  FProvider->CreateAndBindInternalConnectionObj();
  FFrame = CreateConnectionEditFrame(FProvider.get(), this);
  // Index 2 lies between the Qt SQL fields (1) and the buttons, after the kind row (0).
  if (FFrame)
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, FFrame);
}

// Leaves FProvider null, so a second call returns null until another kind is chosen.
std::unique_ptr<TvxBaseMetadataProvider> TvxConnectionDialog::TakeProvider()
{
  delete FFrame;
  FFrame = nullptr;
  return std::move(FProvider);
}

void TvxConnectionDialog::DriverChanged()
{
  const bool server = FDriver->currentData().toString() != QLatin1String("QSQLITE");
  for (QWidget* field : {static_cast<QWidget*>(FHost), static_cast<QWidget*>(FPort),
                         static_cast<QWidget*>(FUser), static_cast<QWidget*>(FPassword)})
    field->setEnabled(server);
}

// Disabled fields are read too, so a host typed earlier is still returned for SQLite. The password
// alone is not trimmed, as spaces may belong to it.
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
