/*
 * Shows a database's name and parameters in a two-page form and writes user edits straight back to
 * it. On loading, the name is split into type, server and database, and a change to any of those
 * controls rebuilds it. Edits that reach the database run through Edit, which closes it, applies
 * the change and reloads the parameter controls. FLoading is raised while code fills the controls,
 * so that their signals do not start further edits. Until SetConnection supplies a database, edits
 * are dropped.
 */
#include "connectivity/ibx/gui/TfrVxRDIBExConnectionEdit.h"

#include "connectivity/ibx/TIBDatabase.h"
#include "connectivity/ibx/TvxRDIBExMetadataProvider.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "designer/metadata/VxConnectionEditFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vx {

namespace {

// "None" has to stay first: the change handler stores an empty text for index 0, and LoadProps
// falls back to that index. Later entries are stored by their text, so index 21 writes "WIN1251".
const char* const CharacterSets[] = {"None",     "ASCII",   "BIG_5",     "CYRL",      "DOS437",
                                     "DOS850",   "DOS852",  "DOS857",    "DOS860",    "DOS861",
                                     "DOS863",   "DOS865",  "EUCL_0208", "GB_2312",   "ISO8859_1",
                                     "KSC_5601", "NEXT",    "OCTETS",    "SJIS_0208", "UNICODE_FSS",
                                     "WIN1250",  "WIN1251", "WIN1252",   "WIN1253",   "WIN1254"};

// These keys serve both directions: the change handlers write under them and LoadProps reads the
// same entries back.
const QString UserName = QStringLiteral("user_name");
const QString Password = QStringLiteral("password");
const QString SQLRole = QStringLiteral("sql_role_name");
const QString CharSet = QStringLiteral("lc_ctype");

// The object name is the part the localizer paths are built from: "lServerName" appears there as
// "pcMain.tsConnection.lServerName.Caption".
QLabel* Label(const char* name, const QString& caption, QWidget* parent)
{
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

template <class W> W* Named(W* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A TCP name is the server, a colon and the database. A local path may hold a colon too,
// after a drive letter ("C:\db.fdb", "C:/db.fdb"): a single letter before the first colon
// is a drive, never a server.
bool IsTcpName(const QString& name, qsizetype& colon)
{
  // colon is set even when the answer is false, so a caller may use it only after true.
  colon = name.indexOf(u':');
  // Covers both a missing colon (-1) and a leading one (0), which leaves no server text.
  if (colon <= 0)
    return false;
  if (colon == 1 && name[0].isLetter())
    return false;
  // A server has no backslash: such a text is a path.
  return !QStringView(name).left(colon).contains(u'\\');
}

} // namespace

// The page is created without a parent because addTab gives it one: from then on the tab widget
// owns it.
TvxRDTabSheet::TvxRDTabSheet(QTabWidget* pages, const QString& name, const QString& caption) : FPages(pages)
{
  setObjectName(name);
  pages->addTab(this, caption);
}

QString TvxRDTabSheet::Caption() const
{
  // The index is looked up on each call, since a page's position changes when tabs are inserted,
  // moved or removed.
  return FPages->tabText(FPages->indexOf(this));
}

void TvxRDTabSheet::SetCaption(const QString& value)
{
  FPages->setTabText(FPages->indexOf(this), value);
}

// The controls get their starting values before any signal is connected, so building the form
// triggers no handler. The localizer comes last because its paths name controls that must already
// exist.
TfrVxRDIBExConnectionEdit::TfrVxRDIBExConnectionEdit(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("frVxRDIBExConnectionEdit"));
  resize(315, 201);
  setFocusPolicy(Qt::TabFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  pcMain = Named(new QTabWidget(this), "pcMain");
  // The pages sit in the tab widget's own stack; unnamed, it adds nothing to their paths
  // ("pcMain.tsConnection"), as the localizer and language files know them.
  if (auto* stack = pcMain->findChild<QStackedWidget*>())
    stack->setObjectName(QString());
  tsConnection = new TvxRDTabSheet(pcMain, QStringLiteral("tsConnection"), QStringLiteral("Connection"));
  tsParams = new TvxRDTabSheet(pcMain, QStringLiteral("tsParams"), QStringLiteral("Connection Options"));
  layout->addWidget(pcMain, 1);

  auto* connection = new QFormLayout(tsConnection);
  auto* types = new QHBoxLayout;
  rbLocal = Named(new QRadioButton(QStringLiteral("Local"), tsConnection), "rbLocal");
  rbRemote = Named(new QRadioButton(QStringLiteral("Remote"), tsConnection), "rbRemote");
  types->addWidget(rbLocal);
  types->addWidget(rbRemote);
  types->addStretch();
  connection->addRow(Label("lConnectionType", QStringLiteral("Type:"), tsConnection), types);
  eServer = Named(new QLineEdit(tsConnection), "eServer");
  connection->addRow(Label("lServerName", QStringLiteral("Server:"), tsConnection), eServer);
  cbProtocol = Named(new QComboBox(tsConnection), "cbProtocol");
  // The order follows TConnectionType shifted by one: index 0 is ctTCP (1), index 1 is
  // ctNamedPipes (2) and index 2 is ctSPX (3). Both SetConnection and SaveDatabaseName rely on it.
  cbProtocol->addItems({QStringLiteral("TCP"), QStringLiteral("NamedPipes"), QStringLiteral("SPX")});
  // Adding items to an empty combo box selects the first one; -1 takes that back, so no protocol
  // shows until one is chosen or loaded.
  cbProtocol->setCurrentIndex(-1);
  connection->addRow(Label("lProtocol", QStringLiteral("Protocol:"), tsConnection), cbProtocol);
  eDatabase = Named(new QLineEdit(tsConnection), "eDatabase");
  connection->addRow(Label("lDatabase", QStringLiteral("Database:"), tsConnection), eDatabase);
  bBrowse = Named(new QPushButton(QStringLiteral("Browse..."), tsConnection), "bBrowse");
  connection->addRow(QString(), bBrowse);
  connection->itemAt(connection->rowCount() - 1, QFormLayout::FieldRole)->setAlignment(Qt::AlignRight);

  auto* params = new QFormLayout(tsParams);
  eUser = Named(new QLineEdit(tsParams), "eUser");
  params->addRow(Label("lUserName", QStringLiteral("User:"), tsParams), eUser);
  ePassword = Named(new QLineEdit(tsParams), "ePassword");
  // Typed, never shown.
  ePassword->setEchoMode(QLineEdit::Password);
  params->addRow(Label("lPassword", QStringLiteral("Password:"), tsParams), ePassword);
  eSQLRole = Named(new QLineEdit(tsParams), "eSQLRole");
  params->addRow(Label("lSQLRole", QStringLiteral("SQL Role:"), tsParams), eSQLRole);
  cbCharSet = Named(new QComboBox(tsParams), "cbCharSet");
  for (const char* name : CharacterSets)
    cbCharSet->addItem(QString::fromLatin1(name));
  params->addRow(Label("lCharacterSet", QStringLiteral("Character Set:"), tsParams), cbCharSet);
  mParams = Named(new QPlainTextEdit(tsParams), "mParams");
  params->addRow(Label("lParams", QStringLiteral("Parameters:"), tsParams), mParams);

  pnlSplitter = Named(new QWidget(this), "pnlSplitter");
  pnlSplitter->setFixedHeight(24);
  auto* bottom = new QHBoxLayout(pnlSplitter);
  bottom->setContentsMargins(4, 0, 4, 0);
  cbLoginPrompt = Named(new QCheckBox(QStringLiteral("Login Prompt"), pnlSplitter), "cbLoginPrompt");
  bottom->addWidget(cbLoginPrompt);
  layout->addWidget(pnlSplitter);

  BrowseForDatabase = [](QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setDefaultSuffix(QStringLiteral("gdb"));
    dialog.setNameFilters({QStringLiteral("Interbase databases (*.gdb)"), QStringLiteral("All files (*)")});
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
  };

  // Switching between the buttons emits toggled from both, so the handler runs twice. rbRemote
  // already has its new state in both runs, and the same name is written each time.
  connect(rbLocal, &QRadioButton::toggled, this, [this] { SaveDatabaseNameHandler(); });
  connect(rbRemote, &QRadioButton::toggled, this, [this] { SaveDatabaseNameHandler(); });
  connect(eServer, &QLineEdit::textChanged, this, [this] { SaveDatabaseNameHandler(); });
  connect(cbProtocol, &QComboBox::currentIndexChanged, this, [this] { SaveDatabaseNameHandler(); });
  connect(eDatabase, &QLineEdit::textChanged, this, [this] { SaveDatabaseNameHandler(); });
  connect(bBrowse, &QPushButton::clicked, this, [this] { bBrowseClick(); });
  // The returned slot keeps its own copy of name because it outlives this constructor. The inner
  // change can capture by reference, as Edit calls it before returning.
  const auto saveParam = [this](const QString& name) {
    return [this, name](const QString& text) { Edit([&](TIBDatabase&) { SaveValueToParams(name, text); }); };
  };
  connect(eUser, &QLineEdit::textChanged, this, saveParam(UserName));
  connect(ePassword, &QLineEdit::textChanged, this, saveParam(Password));
  connect(eSQLRole, &QLineEdit::textChanged, this, saveParam(SQLRole));
  // Index 0 ("None") and -1 (no selection) both store an empty text.
  connect(cbCharSet, &QComboBox::currentIndexChanged, this, [this](int index) {
    Edit([&](TIBDatabase&) {
      SaveValueToParams(CharSet, index > 0 ? cbCharSet->itemText(index) : QString());
    });
  });
  connect(mParams, &QPlainTextEdit::textChanged, this, [this] {
    Edit([&](TIBDatabase& database) {
      database.SetParams(mParams->toPlainText().split(u'\n', Qt::SkipEmptyParts));
    });
  });
  connect(cbLoginPrompt, &QCheckBox::toggled, this,
          [this](bool on) { Edit([&](TIBDatabase& database) { database.SetLoginPrompt(on); }); });
  // Neither radio button is checked yet, so server and protocol start disabled.
  UpdateRemoteControls();

  auto* localizer = new TvxRDLocalizerForm(this);
  localizer->setObjectName(QStringLiteral("Localizer"));
  // Each path repeats the object names set above, from the outermost named control inwards.
  // Renaming a control means changing its path here too.
  QStringList captions{QStringLiteral("pnlSplitter.cbLoginPrompt.Caption"),
                       QStringLiteral("pcMain.tsConnection.Caption"),
                       QStringLiteral("pcMain.tsParams.Caption")};
  for (const char* name : {"lConnectionType", "lServerName", "lProtocol", "lDatabase", "rbLocal", "rbRemote"})
    captions << QStringLiteral("pcMain.tsConnection.%1.Caption").arg(QLatin1String(name));
  for (const char* name : {"lUserName", "lPassword", "lSQLRole", "lCharacterSet", "lParams"})
    captions << QStringLiteral("pcMain.tsParams.%1.Caption").arg(QLatin1String(name));
  localizer->SetProperties(captions);
  localizer->Loaded();
}

// Joins the parts in the form ParseDatabaseName takes apart. With server "srv" and database
// "C:\db.fdb", ctTCP gives "srv:C:\db.fdb", ctNamedPipes "\\srv\C:\db.fdb" and ctSPX
// "srv@C:\db.fdb"; other types ignore the server.
QString TfrVxRDIBExConnectionEdit::CreateDatabaseName(int type, const QString& server,
                                                      const QString& database)
{
  switch (type) {
  case ctTCP:
    return server + u':' + database;
  case ctNamedPipes:
    return QStringLiteral("\\\\") + server + u'\\' + database;
  case ctSPX:
    return server + u'@' + database;
  default:
    return database;
  }
}

// The tests run in a fixed order: an "@" anywhere decides first, then a leading double backslash,
// then the colon, and what remains is local. For "srv:C:\db.fdb" the first colon is at 3, giving
// server "srv" and database "C:\db.fdb"; in "C:\db.fdb" it follows a single letter, so the whole
// text is a local path.
void TfrVxRDIBExConnectionEdit::ParseDatabaseName(const QString& name, int& type, QString& server,
                                                  QString& database)
{
  // The local branch assigns no server, so a value left by the caller has to be cleared here.
  server.clear();
  database.clear();
  qsizetype colon = -1;
  if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
    type = ctSPX;
    server = name.left(at);
    database = name.mid(at + 1);
  } else if (name.startsWith(QStringLiteral("\\\\"))) {
    type = ctNamedPipes;
    const QString rest = name.mid(2);
    // Without a backslash after the server the whole rest is the server.
    const qsizetype slash = rest.indexOf(u'\\');
    // "\\srv\C:\db.fdb" leaves "srv\C:\db.fdb" as rest; the backslash at 3 splits it into "srv"
    // and "C:\db.fdb".
    server = slash < 0 ? rest : rest.left(slash);
    database = slash < 0 ? QString() : rest.mid(slash + 1);
  } else if (IsTcpName(name, colon)) {
    type = ctTCP;
    server = name.left(colon);
    database = name.mid(colon + 1);
  } else {
    type = ctLocal;
    database = name;
  }
}

// Setting the same database again reloads nothing; LoadProps does that for the parameters. A null
// connection leaves the controls filled, but later edits go nowhere.
void TfrVxRDIBExConnectionEdit::SetConnection(TIBDatabase* connection)
{
  if (connection == FConnection)
    return;
  FConnection = connection;
  if (!connection)
    return;
  int type = ctLocal;
  QString server;
  QString database;
  ParseDatabaseName(connection->DatabaseName(), type, server, database);
  {
    // Filling the controls writes nothing back: the name stays as the database had it.
    const QScopedValueRollback loading(FLoading, true);
    // Qt does not let the checked button of an exclusive pair be unchecked directly. Going from
    // local to remote, this call therefore has no effect, and checking rbRemote next is what
    // clears rbLocal.
    rbLocal->setChecked(type == ctLocal);
    rbRemote->setChecked(type != ctLocal);
    eServer->setText(type == ctLocal ? QString() : server);
    cbProtocol->setCurrentIndex(type == ctLocal ? -1 : type - 1);
    eDatabase->setText(database);
    // The change handlers return early while FLoading is set, so the enabled states must be
    // updated by hand.
    UpdateRemoteControls();
  }
  LoadProps();
}

// Refreshes everything but the name controls. The single fields and the parameter text show the
// same list, so after an edit in one place this brings the others into line.
void TfrVxRDIBExConnectionEdit::LoadProps()
{
  if (!FConnection)
    return;
  const QScopedValueRollback loading(FLoading, true);
  TIBDatabase& database = *FConnection;
  cbLoginPrompt->setChecked(database.LoginPrompt());
  const QString params = database.Params().join(u'\n');
  // setPlainText resets the cursor and the undo history, so equal text is left alone; the line
  // edits below are compared for a similar reason.
  if (mParams->toPlainText() != params)
    mParams->setPlainText(params);
  const struct {
    const QString& Name;
    QLineEdit* Edit;
  } edits[] = {{UserName, eUser}, {Password, ePassword}, {SQLRole, eSQLRole}};
  for (const auto& edit : edits) {
    const QString value = database.Param(edit.Name);
    if (edit.Edit->text() != value)
      edit.Edit->setText(value);
  }
  const QString charSet = database.Param(CharSet);
  // A character set not in the list shows as "None" and stays in the parameters.
  const int index = charSet.isEmpty() ? 0 : cbCharSet->findText(charSet, Qt::MatchFixedString);
  // The lookup ignores case, so "win1251" selects "WIN1251". An unlisted "UTF8" gives -1 and
  // selects index 0; FLoading keeps that selection from overwriting the stored value.
  cbCharSet->setCurrentIndex(index < 0 ? 0 : index);
}

// Writes the name without closing the database; SaveDatabaseNameHandler gets the closing by
// calling it through Edit.
void TfrVxRDIBExConnectionEdit::SaveDatabaseName()
{
  if (!FConnection)
    return;
  int type = ctLocal;
  // With Remote checked but no protocol chosen, -1 + 1 gives ctLocal, and the name is the database
  // text alone.
  if (rbRemote->isChecked())
    type = cbProtocol->currentIndex() + 1;
  FConnection->SetDatabaseName(CreateDatabaseName(type, eServer->text(), eDatabase->text()));
}

void TfrVxRDIBExConnectionEdit::SaveValueToParams(const QString& name, const QString& value)
{
  if (FConnection)
    FConnection->SetParam(name, value);
}

void TfrVxRDIBExConnectionEdit::SaveDatabaseNameHandler()
{
  if (FLoading)
    return;
  // Stays outside Edit, which returns at once without a database: the controls still have to
  // follow the radio buttons then.
  UpdateRemoteControls();
  Edit([this](TIBDatabase&) { SaveDatabaseName(); });
}

// Only fills eDatabase; its textChanged signal then saves the name. The member is public and may
// be emptied, and calling an empty std::function would throw.
void TfrVxRDIBExConnectionEdit::bBrowseClick()
{
  if (!BrowseForDatabase)
    return;
  const QString file = BrowseForDatabase(this);
  if (!file.isEmpty())
    eDatabase->setText(file);
}

// Calls made while the controls are being filled stop here, which is what ends the cycle of
// change, reload and change signal.
void TfrVxRDIBExConnectionEdit::Edit(const std::function<void(TIBDatabase&)>& change)
{
  if (FLoading || !FConnection)
    return;
  FConnection->Close();
  change(*FConnection);
  LoadProps();
}

void TfrVxRDIBExConnectionEdit::UpdateRemoteControls()
{
  eServer->setEnabled(rbRemote->isChecked());
  cbProtocol->setEnabled(rbRemote->isChecked());
}

void RegisterIBExConnectionEditFrame()
{
  // The cast below relies on this key: a provider registered under another class name must not
  // reach this function.
  RegisterConnectionEditFrame(QStringLiteral("TvxRDIBExMetadataProvider"),
                              [](TvxBaseMetadataProvider* provider, QWidget* parent) -> QWidget* {
                                auto* frame = new TfrVxRDIBExConnectionEdit(parent);
                                frame->SetConnection(
                                    static_cast<TvxRDIBExMetadataProvider*>(provider)->Connection());
                                return frame;
                              });
}

} // namespace vx
