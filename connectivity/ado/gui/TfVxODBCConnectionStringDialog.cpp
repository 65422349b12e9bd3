/*
 * Splits an ODBC connection string into one field per common attribute and joins the fields back
 * into a string. SetConnectionString sends each parsed entry to the field that takes its key, and
 * gathers the rest as text in eOther. ConnectionString reads the fields in a fixed order, so key
 * spelling and position are not kept: an entry Host=db1 comes back under Server. PromptDataSource
 * fills a new dialog, runs it and reads it only after OK.
 */
#include "connectivity/ado/gui/TfVxODBCConnectionStringDialog.h"

#include "connectivity/ado/TADOConnection.h"
#include "connectivity/ado/TADOSchemaRowsets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vx {

namespace {

// The attributes with fields of their own, by the keys drivers commonly take.
const QStringList ServerKeys{QStringLiteral("Server"), QStringLiteral("Servername"), QStringLiteral("Host")};
// Keys accepted on reading; ConnectionString writes the first name of each list through its own
// literals.
const QStringList DatabaseKeys{QStringLiteral("Database"), QStringLiteral("DB")};
const QStringList UserKeys{QStringLiteral("UID"), QStringLiteral("User"), QStringLiteral("Username")};

bool IsOneOf(const QString& key, const QStringList& keys)
{
  return keys.contains(key, Qt::CaseInsensitive);
}

// Strips one outer pair of braces: {SQL Server} gives SQL Server, while text with a brace at one
// end only comes back unchanged.
QString Unbraced(const QString& text)
{
  return text.startsWith(u'{') && text.endsWith(u'}') ? text.mid(1, text.size() - 2) : text;
}

} // namespace

TfVxODBCConnectionStringDialog::TfVxODBCConnectionStringDialog(QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("TfVxODBCConnectionStringDialog"));
  setWindowTitle(tr("Connection String"));
  auto* form = new QFormLayout(this);
  cbDriver = new QComboBox(this);
  cbDriver->setObjectName(QStringLiteral("cbDriver"));
  cbDriver->setEditable(true);
  // The blank first item becomes the current one, so an untouched box adds no entry; without it
  // the first driver listed would be preselected.
  cbDriver->addItem(QString());
  cbDriver->addItems(TADOConnection::ODBCDrivers());
  cbDataSource = new QComboBox(this);
  cbDataSource->setObjectName(QStringLiteral("cbDataSource"));
  cbDataSource->setEditable(true);
  cbDataSource->addItem(QString());
  cbDataSource->addItems(TADOConnection::ODBCDataSources());
  const auto line = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
  };
  eServer = line("eServer");
  ePort = line("ePort");
  eDatabase = line("eDatabase");
  eUser = line("eUser");
  ePassword = line("ePassword");
  ePassword->setEchoMode(QLineEdit::Password);
  eOther = line("eOther");
  form->addRow(tr("Driver:"), cbDriver);
  form->addRow(tr("Data source:"), cbDataSource);
  form->addRow(tr("Server:"), eServer);
  form->addRow(tr("Port:"), ePort);
  form->addRow(tr("Database:"), eDatabase);
  form->addRow(tr("User name:"), eUser);
  form->addRow(tr("Password:"), ePassword);
  form->addRow(tr("Other attributes:"), eOther);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("pButtons"));
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Keys match in any letter case. When several entries share a field the last wins: Server=a;Host=b
// leaves b. Fields without an entry in text keep their content, except eOther, which is replaced
// every time.
void TfVxODBCConnectionStringDialog::SetConnectionString(const QString& text)
{
  QList<QPair<QString, QString>> others;
  for (const auto& [key, value] : ParseConnectionString(text)) {
    if (key.compare(u"Driver", Qt::CaseInsensitive) == 0)
      cbDriver->setCurrentText(Unbraced(value));
    else if (key.compare(u"DSN", Qt::CaseInsensitive) == 0)
      cbDataSource->setCurrentText(value);
    else if (IsOneOf(key, ServerKeys))
      eServer->setText(value);
    else if (key.compare(u"Port", Qt::CaseInsensitive) == 0)
      ePort->setText(value);
    else if (IsOneOf(key, DatabaseKeys))
      eDatabase->setText(value);
    else if (IsOneOf(key, UserKeys))
      eUser->setText(value);
    else if (IsPasswordKey(key))
      ePassword->setText(value);
    else
      others.append({key, value});
  }
  eOther->setText(BuildConnectionString(others));
}

QString TfVxODBCConnectionStringDialog::ConnectionString() const
{
  QList<QPair<QString, QString>> entries;
  const auto add = [&entries](const char* key, const QString& value) {
    if (!value.trimmed().isEmpty())
      entries.append({QString::fromLatin1(key), value.trimmed()});
  };
  // DSN goes in before Driver because ODBC follows whichever of the two it meets first.
  add("DSN", cbDataSource->currentText());
  add("Driver", cbDriver->currentText());
  add("Server", eServer->text());
  add("Port", ePort->text());
  add("Database", eDatabase->text());
  add("UID", eUser->text());
  // Kept out of add, which trims: spaces can be part of a password.
  if (!ePassword->text().isEmpty())
    entries.append({QStringLiteral("PWD"), ePassword->text()});
  entries += ParseConnectionString(eOther->text());
  return BuildConnectionString(entries);
}

QString TfVxODBCConnectionStringDialog::PromptDataSource(QWidget* parent, const QString& initial)
{
  TfVxODBCConnectionStringDialog dialog(parent);
  dialog.SetConnectionString(initial);
  // Cancelling returns initial itself, not a string rebuilt from the fields.
  return dialog.exec() == QDialog::Accepted ? dialog.ConnectionString() : initial;
}

} // namespace vx
