/*
 * Shows a TSQLConnection in a form and writes each edit straight back to it. Control signals go
 * through Edit, which closes the connection, applies one change and calls LoadProps to show the
 * result. LoadProps and the list loaders set FLoading while they fill controls, and Edit does
 * nothing during that time, which keeps a refresh from being taken for user input. Choosing a
 * connection name is the widest change, as it also brings in the driver, its libraries and the
 * parameters from the registry files.
 */
#include "connectivity/dbexpress/gui/TfrVxRDdbExConnectionEdit.h"

#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "connectivity/dbexpress/VxDbxRegistry.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "designer/metadata/VxConnectionEditFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace vx {

namespace {

// A combo box that says when its list is about to open, so the list can be read anew.
class TDropDownComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;
  std::function<void()> OnDropDown;

  void showPopup() override
  {
    // The callback runs before the base class opens the list, so the popup already shows the new
    // items.
    if (OnDropDown)
      OnDropDown();
    QComboBox::showPopup();
  }
};

template <class W> W* Named(W* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Replaces the items and keeps the text shown.
void ReplaceItems(QComboBox* box, const QStringList& items)
{
  // clear() empties the edit line, and filling an empty box selects its first item, so the text is
  // saved first and put back last. These steps emit currentTextChanged, which is why both callers
  // set FLoading beforehand.
  const QString text = box->currentText();
  box->clear();
  box->addItems(items);
  box->setEditText(text);
}

} // namespace

TfrVxRDdbExConnectionEdit::TfrVxRDdbExConnectionEdit(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("frVxRDdbExConnectionEdit"));
  resize(236, 232);
  setFocusPolicy(Qt::TabFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 4, 2, 4);
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight);
  layout->addLayout(form);

  auto* connectionName = Named(new TDropDownComboBox(this), "cbConnectionName");
  connectionName->OnDropDown = [this] { LoadConnectionNamesList(); };
  cbConnectionName = connectionName;
  auto* driverName = Named(new TDropDownComboBox(this), "cbDriverName");
  driverName->OnDropDown = [this] { LoadDriverNamesList(); };
  cbDriverName = driverName;
  for (QComboBox* box : {cbConnectionName, cbDriverName}) {
    box->setEditable(true);
    // Typed text is a value for the connection, not a new list entry; the items come from the
    // registry alone.
    box->setInsertPolicy(QComboBox::NoInsert);
  }
  eLibraryName = Named(new QLineEdit(this), "eLibraryName");
  eGetDriverFunc = Named(new QLineEdit(this), "eGetDriverFunc");
  eVendorLib = Named(new QLineEdit(this), "eVendorLib");
  const auto label = [this](const char* name, const QString& caption) {
    return Named(new QLabel(caption, this), name);
  };
  form->addRow(label("lConnectionName", QStringLiteral("Connection Name:")), cbConnectionName);
  form->addRow(label("lDriverName", QStringLiteral("Driver Name:")), cbDriverName);
  form->addRow(label("lLibraryName", QStringLiteral("Library:")), eLibraryName);
  form->addRow(label("lGetDriverFunc", QStringLiteral("Function:")), eGetDriverFunc);
  form->addRow(label("lVendorLibrary", QStringLiteral("DB Client Library:")), eVendorLib);
  layout->addWidget(label("lParameters", QStringLiteral("Parameters:")));
  mParams = Named(new QPlainTextEdit(this), "mParams");
  layout->addWidget(mParams, 1);
  cbLoginPrompt = Named(new QCheckBox(QStringLiteral("Login Prompt"), this), "cbLoginPrompt");
  layout->addWidget(cbLoginPrompt);

  // The signal comes for typed characters as well as for a picked item, so a name being typed is
  // looked up at each step.
  connect(cbConnectionName, &QComboBox::currentTextChanged, this, [this] { cbConnectionNameChange(); });
  connect(cbDriverName, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { Edit([&](TSQLConnection& c) { c.SetDriverName(text); }); });
  connect(eLibraryName, &QLineEdit::textChanged, this,
          [this](const QString& text) { Edit([&](TSQLConnection& c) { c.SetLibraryName(text); }); });
  connect(eGetDriverFunc, &QLineEdit::textChanged, this,
          [this](const QString& text) { Edit([&](TSQLConnection& c) { c.SetGetDriverFunc(text); }); });
  connect(eVendorLib, &QLineEdit::textChanged, this,
          [this](const QString& text) { Edit([&](TSQLConnection& c) { c.SetVendorLib(text); }); });
  connect(mParams, &QPlainTextEdit::textChanged, this, [this] {
    Edit([&](TSQLConnection& c) { c.SetParams(mParams->toPlainText().split(u'\n', Qt::SkipEmptyParts)); });
  });
  connect(cbLoginPrompt, &QCheckBox::toggled, this,
          [this](bool on) { Edit([&](TSQLConnection& c) { c.SetLoginPrompt(on); }); });

  auto* localizer = new TvxRDLocalizerForm(this);
  localizer->setObjectName(QStringLiteral("Localizer"));
  // The part before each dot repeats an object name given above; a control renamed there has to be
  // renamed here as well.
  localizer->SetProperties({QStringLiteral("lConnectionName.Caption"), QStringLiteral("lDriverName.Caption"),
                            QStringLiteral("lGetDriverFunc.Caption"), QStringLiteral("lLibraryName.Caption"),
                            QStringLiteral("lVendorLibrary.Caption"), QStringLiteral("lParameters.Caption"),
                            QStringLiteral("cbLoginPrompt.Caption")});
  localizer->Loaded();
}

// Passing the connection already shown returns at once without a refresh; LoadProps does that. The
// lists are filled before LoadProps because ReplaceItems keeps the old text, which LoadProps then
// replaces with the new connection's values.
void TfrVxRDdbExConnectionEdit::SetConnection(TSQLConnection* connection)
{
  if (connection == FConnection)
    return;
  FConnection = connection;
  LoadConnectionNamesList();
  LoadDriverNamesList();
  LoadProps();
}

void TfrVxRDdbExConnectionEdit::LoadProps()
{
  if (!FConnection)
    return;
  // The rollback restores the previous value on leaving, also by an exception, so a nested load
  // does not clear the flag for an outer one.
  const QScopedValueRollback loading(FLoading, true);
  TSQLConnection& connection = *FConnection;
  // A control that already shows the value is left alone. Edit comes here after each keystroke,
  // and setting the same text again would move the cursor of the field being typed in.
  if (cbConnectionName->currentText() != connection.ConnectionName())
    cbConnectionName->setEditText(connection.ConnectionName());
  if (cbDriverName->currentText() != connection.DriverName())
    cbDriverName->setEditText(connection.DriverName());
  const struct {
    QLineEdit* Edit;
    const QString& Value;
  } edits[] = {{eLibraryName, connection.LibraryName()},
               {eVendorLib, connection.VendorLib()},
               {eGetDriverFunc, connection.GetDriverFunc()}};
  for (const auto& edit : edits)
    if (edit.Edit->text() != edit.Value)
      edit.Edit->setText(edit.Value);
  const QString params = connection.Params().join(u'\n');
  if (mParams->toPlainText() != params)
    mParams->setPlainText(params);
  cbLoginPrompt->setChecked(connection.LoginPrompt());
}

void TfrVxRDdbExConnectionEdit::LoadConnectionNamesList()
{
  const QScopedValueRollback loading(FLoading, true);
  ReplaceItems(cbConnectionName, GetConnectionNames());
}

void TfrVxRDdbExConnectionEdit::LoadDriverNamesList()
{
  const QScopedValueRollback loading(FLoading, true);
  ReplaceItems(cbDriverName, GetDriverNames());
}

// Copies a registry entry into the connection. With a section [Sales] holding DriverName=Fb,
// Database=x and User=y, the driver becomes Fb, the library fields come from section [Fb] of the
// drivers file, and the parameters become Database=x and User=y.
void TfrVxRDdbExConnectionEdit::cbConnectionNameChange()
{
  Edit([this](TSQLConnection& connection) {
    connection.SetConnectionName(cbConnectionName->currentText());
    const QString connections = GetConnectionRegistryFile();
    const QString driver =
        ReadIniValue(connections, connection.ConnectionName(), QStringLiteral("DriverName"));
    if (driver != connection.DriverName())
      connection.SetDriverName(driver);
    // A name without a driver entry, such as one half typed, sets an empty driver name and leaves
    // the library fields and parameters as they were.
    if (driver.isEmpty())
      return;
    const QString drivers = GetDriverRegistryFile();
    connection.SetLibraryName(ReadIniValue(drivers, driver, QStringLiteral("LibraryName")));
    connection.SetVendorLib(ReadIniValue(drivers, driver, QStringLiteral("VendorLib")).trimmed());
    connection.SetGetDriverFunc(ReadIniValue(drivers, driver, QStringLiteral("GetDriverFunc")));
    // The named connection's parameters, its driver line aside.
    QStringList params;
    // ReadIniSection returns only lines that contain '=', so the name part can be cut out without
    // a check.
    for (const QString& line : ReadIniSection(connections, connection.ConnectionName()))
      if (QStringView(line).left(line.indexOf(u'=')).trimmed().compare(u"DriverName", Qt::CaseInsensitive) !=
          0)
        params << line.trimmed();
    connection.SetParams(params);
  });
}

void TfrVxRDdbExConnectionEdit::Edit(const std::function<void(TSQLConnection&)>& change)
{
  // FConnection is a QPointer and turns null when the connection is destroyed elsewhere; edits
  // made after that are ignored.
  if (FLoading || !FConnection)
    return;
  FConnection->Close();
  change(*FConnection);
  // One change can alter several properties, as a connection name does, so all controls are read
  // again and not just the edited one.
  LoadProps();
}

void RegisterDbExConnectionEditFrame()
{
  // The frame is looked up by this class name, and the cast below relies on it: the entry must
  // stay tied to TvxRDdbExMetadataProvider or a class derived from it. The new frame belongs to
  // the parent widget.
  RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"),
                              [](TvxBaseMetadataProvider* provider, QWidget* parent) -> QWidget* {
                                auto* frame = new TfrVxRDdbExConnectionEdit(parent);
                                frame->SetConnection(
                                    static_cast<TvxRDdbExMetadataProvider*>(provider)->Connection());
                                return frame;
                              });
}

} // namespace vx
