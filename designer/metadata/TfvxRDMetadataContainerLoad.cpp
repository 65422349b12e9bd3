/*
 * Implements a modal wizard that loads database objects into a caller's metadata container.
 * BuildPages makes a list of pages, leaving out the questions the target's context already
 * answers, and Next and Back walk that list by calling each page's callbacks. The choices gather
 * in shared state: a private context and working container, the chosen metadata provider, the
 * database list and the filter. The last page runs the load as soon as it is shown, with one
 * LoadPass per ticked database, or a single one for the default database. Each pass fills the
 * working container and then clones its objects into the target. Errors thrown by page callbacks
 * travel up to Next or Back, which report them.
 */
#include "designer/metadata/TfvxRDMetadataContainerLoad.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "designer/VxMessageBoxes.h"
#include "designer/metadata/VxConnectionEditFrames.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataProvidersList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

namespace {

// The library's own exceptions carry their text as a QString; for others the bytes of what() are
// read as UTF-8.
QString MessageOf(const std::exception& e)
{
  if (const auto* own = dynamic_cast<const Exception*>(&e))
    return own->Message();
  return QString::fromUtf8(e.what());
}

// The combo boxes' entries hold the provider instances the wizard made.
template <class T> T* SelectedInstance(const QComboBox* box)
{
  // With nothing selected the index is -1 and the result is null, which the Check methods turn
  // into a "Please select" error.
  if (box->currentIndex() < 0)
    return nullptr;
  // The entries are stored as QObject pointers, so they must be read back as exactly that type
  // before the cast to the provider class.
  return qobject_cast<T*>(box->currentData().value<QObject*>());
}

// The order matters: FilterItemText pairs these by index with the letters T, V, P, S, and the
// filter editor pairs them with its four check boxes. A kind added or moved here must be added or
// moved there too.
constexpr TvxMetadataFilterApplyFor kKinds[] = {
    TvxMetadataFilterApplyFor::mfTables, TvxMetadataFilterApplyFor::mfViews,
    TvxMetadataFilterApplyFor::mfProcedures, TvxMetadataFilterApplyFor::mfSynonyms};

} // namespace

// The target must not be null, as it is read here; it stays the caller's and has to outlive the
// wizard. The order is fixed: the context is filled before BuildPages, which looks at its
// providers to choose the pages, and LoadUI needs the widgets BuildPages makes.
TfvxRDMetadataContainerLoad::TfvxRDMetadataContainerLoad(QWidget* owner, TvxMetadataContainer* target,
                                                         bool saveToFile)
    : QDialog(owner), FTarget(target), FSaveToFile(saveToFile)
{
  setObjectName(QStringLiteral("fvxRDMetadataContainerLoad"));
  setWindowTitle(QStringLiteral("Load Metadata Wizard"));
  FContext = std::make_unique<TvxBaseSQLContext>();
  if (TvxBaseSQLContext* source = target->SQLContext())
    FContext->Assign(source);
  FWorking = std::make_unique<TvxMetadataContainer>(FContext.get());
  // ShowWelcome counts these copied objects to decide whether clearing is worth offering. They do
  // not survive the load itself, since every pass starts by emptying the working container.
  FWorking->Assign(target);
  FContext->SetMetadataContainer(FWorking.get());
  // Starts as the provider the application set, or null. While it is the same as the context's
  // provider, EnsureInternalConnection leaves the connection alone.
  FMetadataProvider = FContext->MetadataProvider();
  FDatabases = std::make_unique<TSQLQualifiedNamesList>(FContext.get());
  FFilter = std::make_unique<TvxMetadataFilter>();

  auto* layout = new QVBoxLayout(this);
  FStack = new QStackedWidget(this);
  layout->addWidget(FStack, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  FBack = new QPushButton(QStringLiteral("< &Back"), this);
  FNext = new QPushButton(QStringLiteral("&Next >"), this);
  FLoad = new QPushButton(QStringLiteral("&Load"), this);
  FClose = new QPushButton(QStringLiteral("&Close"), this);
  FBack->setObjectName(QStringLiteral("bBack"));
  FNext->setObjectName(QStringLiteral("bNext"));
  FLoad->setObjectName(QStringLiteral("bLoad"));
  FClose->setObjectName(QStringLiteral("bClose"));
  for (QPushButton* button : {FBack, FNext, FLoad, FClose}) {
    // Push buttons in a QDialog are auto-default otherwise, and Enter in an edit field would then
    // press one of them.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  FLoad->hide();
  FBack->setEnabled(false);
  connect(FBack, &QPushButton::clicked, this, &TfvxRDMetadataContainerLoad::Back);
  connect(FNext, &QPushButton::clicked, this, &TfvxRDMetadataContainerLoad::Next);
  connect(FLoad, &QPushButton::clicked, this, &TfvxRDMetadataContainerLoad::Next);
  connect(FClose, &QPushButton::clicked, this, &QDialog::reject);

  // Nothing before this point may use FPages or a page's widgets.
  BuildPages();
  FCurrentPage = 0;
  ActivatePage(0);
  (this->*FPages[0].Show)();
  LoadUI();
  // The page headers are found by "<page>.lHeader".
  auto* localizer = new TvxRDLocalizerForm(this);
  // The keys are built from object names, so renaming a widget changes the key its translation is
  // looked up by. Sheets that did not become pages are listed as well, since their widgets exist
  // in any case.
  QStringList properties{QStringLiteral("Caption"), QStringLiteral("tsMetadataOpts.bTestConnection.Caption"),
                         QStringLiteral("tsSaveToFile.bBrowse.Caption")};
  for (QWidget* sheet :
       {tsWelcome, tsSyntax, tsMetadata, tsMetadataOpts, tsLoadOpts, tsFilter, tsSaveToFile, tsLoading})
    properties << sheet->objectName() + QStringLiteral(".lHeader.Caption");
  for (QPushButton* button : {FBack, FNext, FLoad, FClose})
    properties << button->objectName() + QStringLiteral(".Caption");
  localizer->SetProperties(properties);
  localizer->Loaded();
  resize(520, 420);
}

TfvxRDMetadataContainerLoad::~TfvxRDMetadataContainerLoad()
{
  // The provider instances of the combo boxes are children of the wizard: the context
  // lets them go before they do.
  if (FContext->SyntaxProvider() && FContext->SyntaxProvider()->parent() == this)
    FContext->SetSyntaxProvider(nullptr);
  if (FContext->MetadataProvider() && FContext->MetadataProvider()->parent() == this)
    FContext->SetMetadataProvider(nullptr);
  // The frame was created for a provider, so it goes while the provider instances, deleted later
  // as children of the wizard, still exist.
  delete FEditFrame.data();
  FContext->SetMetadataContainer(nullptr);
  // The working container and the database list were both constructed with the context's pointer,
  // so they are destroyed before it.
  FWorking.reset();
  FDatabases.reset();
  FContext.reset();
}

// ---- Pages ---------------------------------------------------------------------------------

QWidget* TfvxRDMetadataContainerLoad::AddSheet(const QString& name, const QString& header)
{
  auto* sheet = new QWidget(FStack);
  sheet->setObjectName(name);
  auto* layout = new QVBoxLayout(sheet);
  auto* title = new QLabel(header, sheet);
  title->setObjectName(QStringLiteral("lHeader"));
  QFont font = title->font();
  font.setBold(true);
  title->setFont(font);
  layout->addWidget(title);
  FStack->addWidget(sheet);
  return sheet;
}

// Adds a sheet to the walk. show runs on each entry and must not be null. before runs only on the
// way forward and may set Enabled to have the page skipped. check runs when Next leaves the page
// and throws to keep the user there. Either of these two may be null.
int TfvxRDMetadataContainerLoad::AddPage(QWidget* sheet, TProcedure show, TProcedure check, TProcedure before,
                                         bool enabled)
{
  FPages.push_back({sheet, show, check, false, enabled, before});
  return int(FPages.size()) - 1;
}

// Gives null for a sheet that was never added as a page, which ComboChanged uses as a test. The
// pointer leads into FPages, so it should not be kept while pages are still being added.
TfvxRDMetadataContainerLoad::TPage* TfvxRDMetadataContainerLoad::PageOf(QWidget* sheet)
{
  for (TPage& page : FPages)
    if (page.Sheet == sheet)
      return &page;
  return nullptr;
}

void TfvxRDMetadataContainerLoad::BuildPages()
{
  using W = TfvxRDMetadataContainerLoad;
  // Welcome.
  tsWelcome =
      AddSheet(QStringLiteral("tsWelcome"), QStringLiteral("Welcome to the Vorlex Load Metadata Wizard"));
  auto* intro = new QLabel(QStringLiteral("This wizard loads database objects into the metadata container."),
                           tsWelcome);
  intro->setWordWrap(true);
  tsWelcome->layout()->addWidget(intro);
  cbClearBeforeLoading = new QCheckBox(QStringLiteral("Clear Metadata Container before Loading"), tsWelcome);
  cbClearBeforeLoading->setObjectName(QStringLiteral("cbClearBeforeLoading"));
  tsWelcome->layout()->addWidget(cbClearBeforeLoading);
  static_cast<QVBoxLayout*>(tsWelcome->layout())->addStretch(1);
  AddPage(tsWelcome, &W::ShowWelcome, nullptr, nullptr);

  // Syntax provider.
  tsSyntax = AddSheet(QStringLiteral("tsSyntax"), QStringLiteral("SQL Syntax Provider"));
  cbSyntax = new QComboBox(tsSyntax);
  cbSyntax->setObjectName(QStringLiteral("cbSyntax"));
  tsSyntax->layout()->addWidget(cbSyntax);
  static_cast<QVBoxLayout*>(tsSyntax->layout())->addStretch(1);
  connect(cbSyntax, &QComboBox::currentIndexChanged, this, &W::ComboChanged);
  // The sheet and its combo box exist either way, and only the page depends on the context. With a
  // syntax provider already set the wizard never asks for one.
  if (!FContext->SyntaxProvider())
    AddPage(tsSyntax, &W::ShowSyntax, &W::CheckSyntaxSelected, nullptr);

  // Connection type.
  tsMetadata = AddSheet(QStringLiteral("tsMetadata"), QStringLiteral("Database Connection Type"));
  cbMetadata = new QComboBox(tsMetadata);
  cbMetadata->setObjectName(QStringLiteral("cbMetadata"));
  tsMetadata->layout()->addWidget(cbMetadata);
  auto* note = new QLabel(
      QStringLiteral(
          "If the connection type you need is not listed, set the syntax and metadata providers of the "
          "component and run this wizard again with \"Preload Metadata Container\"."),
      tsMetadata);
  note->setWordWrap(true);
  tsMetadata->layout()->addWidget(note);
  static_cast<QVBoxLayout*>(tsMetadata->layout())->addStretch(1);
  connect(cbMetadata, &QComboBox::currentIndexChanged, this, &W::ComboChanged);
  // Whether this page exists also decides who owns the choice of provider: ComboChanged replaces
  // FMetadataProvider only when it does.
  if (!FContext->MetadataProvider())
    AddPage(tsMetadata, &W::ShowMetadata, &W::CheckMetadataSelected, nullptr);

  // Connection options.
  tsMetadataOpts = AddSheet(QStringLiteral("tsMetadataOpts"), QStringLiteral("Database Connection Options"));
  pnlMetadataOpts = new QWidget(tsMetadataOpts);
  pnlMetadataOpts->setObjectName(QStringLiteral("pnlMetadataOpts"));
  new QVBoxLayout(pnlMetadataOpts);
  pnlMetadataOpts->layout()->setContentsMargins(0, 0, 0, 0);
  tsMetadataOpts->layout()->addWidget(pnlMetadataOpts);
  auto* test = new QPushButton(QStringLiteral("Test Connection"), tsMetadataOpts);
  test->setObjectName(QStringLiteral("bTestConnection"));
  tsMetadataOpts->layout()->addWidget(test);
  connect(test, &QPushButton::clicked, this, &W::TestConnection);
  AddPage(tsMetadataOpts, &W::ShowMetadataOpts, &W::CheckShowMetadataOpts, &W::BeforeMetadataOpts);

  // Databases.
  tsLoadOpts = AddSheet(QStringLiteral("tsLoadOpts"), QStringLiteral("Databases"));
  lvDatabases = new QListWidget(tsLoadOpts);
  lvDatabases->setObjectName(QStringLiteral("lvDatabases"));
  tsLoadOpts->layout()->addWidget(lvDatabases);
  // Without a syntax provider this starts disabled; CheckSyntaxSelected sets it again once a
  // dialect is chosen, and BeforeLoadOpts refines it by the number of databases found.
  AddPage(tsLoadOpts, &W::ShowLoadOpts, &W::CheckLoadOpts, &W::BeforeLoadOpts, SyntaxSupportsDatabases());

  // Filter.
  tsFilter = AddSheet(QStringLiteral("tsFilter"), QStringLiteral("Additional Metadata Filtration"));
  auto* filterRow = new QHBoxLayout;
  lbFilter = new QListWidget(tsFilter);
  lbFilter->setObjectName(QStringLiteral("lbFilter"));
  filterRow->addWidget(lbFilter, 1);
  auto* filterButtons = new QVBoxLayout;
  bFilterAdd = new QPushButton(QStringLiteral("+"), tsFilter);
  bFilterRemove = new QPushButton(QStringLiteral("-"), tsFilter);
  bFilterClear = new QPushButton(QStringLiteral("Clear"), tsFilter);
  bFilterAdd->setObjectName(QStringLiteral("bFilterAdd"));
  bFilterRemove->setObjectName(QStringLiteral("bFilterRemove"));
  bFilterClear->setObjectName(QStringLiteral("bFilterClear"));
  for (QPushButton* button : {bFilterAdd, bFilterRemove, bFilterClear})
    filterButtons->addWidget(button);
  filterButtons->addStretch(1);
  filterRow->addLayout(filterButtons);
  static_cast<QVBoxLayout*>(tsFilter->layout())->addLayout(filterRow);
  gbFilterItem = new QGroupBox(QStringLiteral("Metadata Filter Item"), tsFilter);
  gbFilterItem->setObjectName(QStringLiteral("gbFilterItem"));
  auto* item = new QVBoxLayout(gbFilterItem);
  auto* range = new QHBoxLayout;
  rbInclude = new QRadioButton(QStringLiteral("&Include range"), gbFilterItem);
  rbExclude = new QRadioButton(QStringLiteral("&Exclude range"), gbFilterItem);
  rbInclude->setObjectName(QStringLiteral("rbInclude"));
  rbExclude->setObjectName(QStringLiteral("rbExclude"));
  range->addWidget(rbInclude);
  range->addWidget(rbExclude);
  item->addLayout(range);
  auto* masks = new QHBoxLayout;
  masks->addWidget(new QLabel(QStringLiteral("Schema:"), gbFilterItem));
  edSchemaMask = new QLineEdit(gbFilterItem);
  edSchemaMask->setObjectName(QStringLiteral("edSchemaMask"));
  masks->addWidget(edSchemaMask);
  masks->addWidget(new QLabel(QStringLiteral("Object:"), gbFilterItem));
  edObjectMask = new QLineEdit(gbFilterItem);
  edObjectMask->setObjectName(QStringLiteral("edObjectMask"));
  masks->addWidget(edObjectMask);
  item->addLayout(masks);
  auto* kinds = new QHBoxLayout;
  cbTables = new QCheckBox(QStringLiteral("Tables"), gbFilterItem);
  cbViews = new QCheckBox(QStringLiteral("Views"), gbFilterItem);
  cbProcedures = new QCheckBox(QStringLiteral("Procedures"), gbFilterItem);
  cbSynonyms = new QCheckBox(QStringLiteral("Synonyms"), gbFilterItem);
  cbTables->setObjectName(QStringLiteral("cbTables"));
  cbViews->setObjectName(QStringLiteral("cbViews"));
  cbProcedures->setObjectName(QStringLiteral("cbProcedures"));
  cbSynonyms->setObjectName(QStringLiteral("cbSynonyms"));
  for (QCheckBox* box : {cbTables, cbViews, cbProcedures, cbSynonyms}) {
    kinds->addWidget(box);
    connect(box, &QCheckBox::toggled, this, &W::FilterItemEdited);
  }
  item->addLayout(kinds);
  tsFilter->layout()->addWidget(gbFilterItem);
  auto* help = new QLabel(QStringLiteral("\"_\" stands for any single character.\n"
                                         "\"%\" stands for any series of characters."),
                          tsFilter);
  tsFilter->layout()->addWidget(help);
  cbDontLoadSystemObjects = new QCheckBox(QStringLiteral("Do not load System metadata objects"), tsFilter);
  cbDontLoadSystemObjects->setObjectName(QStringLiteral("cbDontLoadSystemObjects"));
  cbDontLoadSystemObjects->setChecked(true);
  tsFilter->layout()->addWidget(cbDontLoadSystemObjects);
  // Listening to one radio button is enough: the two share a parent and exclude each other, so
  // choosing Exclude toggles Include off.
  connect(rbInclude, &QRadioButton::toggled, this, &W::FilterItemEdited);
  connect(edSchemaMask, &QLineEdit::textEdited, this, &W::FilterItemEdited);
  connect(edObjectMask, &QLineEdit::textEdited, this, &W::FilterItemEdited);
  connect(lbFilter, &QListWidget::currentRowChanged, this, &W::FilterSelectionChanged);
  connect(bFilterAdd, &QPushButton::clicked, this, &W::AddFilterItem);
  connect(bFilterRemove, &QPushButton::clicked, this, &W::RemoveFilterItem);
  connect(bFilterClear, &QPushButton::clicked, this, &W::ClearFilter);
  AddPage(tsFilter, &W::ShowFilter, nullptr, nullptr);

  // Save to file.
  tsSaveToFile = AddSheet(QStringLiteral("tsSaveToFile"), QStringLiteral("Saving Metadata to XML File"));
  auto* fileRow = new QHBoxLayout;
  edFileName = new QLineEdit(tsSaveToFile);
  edFileName->setObjectName(QStringLiteral("edFileName"));
  fileRow->addWidget(edFileName, 1);
  auto* browse = new QPushButton(QStringLiteral("Browse..."), tsSaveToFile);
  browse->setObjectName(QStringLiteral("bBrowse"));
  fileRow->addWidget(browse);
  static_cast<QVBoxLayout*>(tsSaveToFile->layout())->addLayout(fileRow);
  static_cast<QVBoxLayout*>(tsSaveToFile->layout())->addStretch(1);
  connect(browse, &QPushButton::clicked, this, &W::BrowseFile);
  if (FSaveToFile)
    AddPage(tsSaveToFile, &W::ShowSaveToFile, &W::CheckSaveToFile, nullptr);

  // Loading.
  tsLoading = AddSheet(QStringLiteral("tsLoading"), QStringLiteral("Loading Metadata Process"));
  mLog = new QPlainTextEdit(tsLoading);
  mLog->setObjectName(QStringLiteral("mLog"));
  mLog->setReadOnly(true);
  tsLoading->layout()->addWidget(mLog);
  // This has to stay the last page. UpdateButtonsForward offers Load on the page just before the
  // end of the list, and showing this page starts the load.
  AddPage(tsLoading, &W::ShowLoading, nullptr, nullptr);
}

// ---- Navigation ----------------------------------------------------------------------------

void TfvxRDMetadataContainerLoad::ActivatePage(int index)
{
  FStack->setCurrentWidget(FPages[size_t(index)].Sheet);
}

QString TfvxRDMetadataContainerLoad::CurrentPageName() const
{
  return FPages[size_t(FCurrentPage)].Sheet->objectName();
}

// Called after a forward move, with FCurrentPage already on the new page.
void TfvxRDMetadataContainerLoad::UpdateButtonsForward()
{
  const int last = int(FPages.size()) - 1;
  const bool further = FCurrentPage < last;
  FBack->setEnabled(true);
  FNext->setEnabled(further);
  FLoad->setEnabled(further);
  // Load takes the place of Next when one more step reaches the last page. With both providers
  // given and no file to save there are five pages, 0 to 4, so Load appears on page 3, the filter,
  // because 3 + 1 == 4. Both buttons are connected to Next().
  const bool loadNext = FCurrentPage + 1 == last;
  FLoad->setVisible(loadNext);
  FNext->setVisible(!loadNext);
}

void TfvxRDMetadataContainerLoad::Next()
{
  try {
    // The check runs before the index moves, so a check that throws leaves the wizard on the page
    // with the wrong input.
    if (TProcedure check = FPages[size_t(FCurrentPage)].Check)
      (this->*check)();
    if (FCurrentPage + 1 >= int(FPages.size()))
      return;
    ++FCurrentPage;
    if (TProcedure before = FPages[size_t(FCurrentPage)].Before)
      (this->*before)();
    // Enabled is tested only after Before has run, because Before is what works it out for the
    // connection and database pages. Skipped pages have their Before run too, but neither their
    // Show nor their Check. The last page is entered whatever its flag says.
    while (!FPages[size_t(FCurrentPage)].Enabled && FCurrentPage + 1 < int(FPages.size())) {
      ++FCurrentPage;
      if (TProcedure before = FPages[size_t(FCurrentPage)].Before)
        (this->*before)();
    }
    // Must come before Show: ShowLoading switches the buttons off, and this call would switch Back
    // on again.
    UpdateButtonsForward();
    (this->*FPages[size_t(FCurrentPage)].Show)();
  } catch (const std::exception& e) {
    ReportError(MessageOf(e));
  }
}

// Before is not run on the way back; the Enabled flags are those the forward walk left. Page 0
// ends the search even if the pages before the current one are disabled.
void TfvxRDMetadataContainerLoad::Back()
{
  if (FCurrentPage == 0)
    return;
  try {
    --FCurrentPage;
    while (FCurrentPage > 0 && !FPages[size_t(FCurrentPage)].Enabled)
      --FCurrentPage;
    FBack->setEnabled(FCurrentPage > 0);
    FNext->setEnabled(true);
    FLoad->setEnabled(true);
    // Back is disabled on the loading page, so a step back starts at the page before it at the
    // latest and lands at least two steps from the end, where Next is the right button.
    FLoad->hide();
    FNext->show();
    (this->*FPages[size_t(FCurrentPage)].Show)();
  } catch (const std::exception& e) {
    ReportError(MessageOf(e));
  }
}

void TfvxRDMetadataContainerLoad::ReportError(const QString& message)
{
  // A handler replaces the message box entirely, so the wizard can run without a modal prompt.
  if (OnError)
    OnError(message);
  else
    ShowMessageBox(this, QMessageBox::Warning, windowTitle(), message);
}

void TfvxRDMetadataContainerLoad::ReportMessage(const QString& message)
{
  if (OnMessage)
    OnMessage(message);
  else
    ShowMessageBox(this, QMessageBox::Information, windowTitle(), message);
}

// False also when no syntax provider is set yet, so the answer can change while the wizard runs.
bool TfvxRDMetadataContainerLoad::SyntaxSupportsDatabases() const
{
  return FContext->SyntaxProvider() && FContext->SyntaxProvider()->IsSupportDatabases();
}

// ---- Welcome, syntax and connection type ---------------------------------------------------

void TfvxRDMetadataContainerLoad::ShowWelcome()
{
  ActivatePage(FCurrentPage);
  // This runs each time the page is shown, so coming back here ticks the box again when there are
  // objects, whatever the user chose before.
  const bool hasObjects = FWorking->Count() > 0;
  cbClearBeforeLoading->setChecked(hasObjects);
  cbClearBeforeLoading->setEnabled(hasObjects);
}

void TfvxRDMetadataContainerLoad::ShowSyntax()
{
  ActivatePage(FCurrentPage);
  TPage& page = *PageOf(tsSyntax);
  // The providers are created once. A second visit keeps the list and the selection, and makes no
  // further instances.
  if (page.ShownOnce)
    return;
  page.ShownOnce = true;
  std::vector<std::pair<QString, QObject*>> entries;
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (int i = 0; i < list.GetCount(); ++i) {
    // Every instance is a child of the wizard, including those not chosen, so none needs deleting
    // here.
    TvxBaseSyntaxProvider* provider = TvxSyntaxProvidersList::CreateProvider(list.GetItems(i), this);
    entries.emplace_back(provider->ServerName(), provider);
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return QString::localeAwareCompare(a.first, b.first) < 0;
  });
  // Filling the box would otherwise fire ComboChanged for a selection the user did not make.
  const QSignalBlocker block(cbSyntax);
  for (const auto& [name, provider] : entries)
    cbSyntax->addItem(name, QVariant::fromValue(provider));
  // An empty list selects nothing, and CheckSyntaxSelected then refuses to go on.
  cbSyntax->setCurrentIndex(entries.empty() ? -1 : 0);
}

void TfvxRDMetadataContainerLoad::CheckSyntaxSelected()
{
  auto* provider = SelectedInstance<TvxBaseSyntaxProvider>(cbSyntax);
  if (!provider)
    throw EVorlexError(QStringLiteral("Please select Syntax Provider to proceed."));
  FContext->SetSyntaxProvider(provider);
  // The database page was set up before the dialect was known, so its flag is brought up to date
  // here, before Next reaches it.
  PageOf(tsLoadOpts)->Enabled = provider->IsSupportDatabases();
}

void TfvxRDMetadataContainerLoad::ShowMetadata()
{
  ActivatePage(FCurrentPage);
  TPage& page = *PageOf(tsMetadata);
  if (page.ShownOnce)
    return;
  page.ShownOnce = true;
  std::vector<std::pair<QString, QObject*>> entries;
  TvxMetadataProvidersList& list = MetadataProvidersList();
  for (int i = 0; i < list.GetCount(); ++i) {
    TvxBaseMetadataProvider* provider = TvxMetadataProvidersList::CreateProvider(list.GetItems(i), this);
    // Only providers able to make a connection of their own can be offered, because the wizard has
    // none to give them. The others are deleted at once instead of waiting for the wizard to go.
    if (provider->CanCreateInternalConnection())
      entries.emplace_back(provider->GetConnectionDescription(), provider);
    else
      delete provider;
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return QString::localeAwareCompare(a.first, b.first) < 0;
  });
  {
    const QSignalBlocker block(cbMetadata);
    for (const auto& [name, provider] : entries)
      cbMetadata->addItem(name, QVariant::fromValue(provider));
    cbMetadata->setCurrentIndex(entries.empty() ? -1 : 0);
  }
  // The signals were blocked while filling, so the initial selection is passed on by this one
  // call; without it FMetadataProvider would not follow the entry shown.
  ComboChanged();
}

void TfvxRDMetadataContainerLoad::ComboChanged()
{
  // A different dialect or connection type makes the connection options and the database list out
  // of date, so both pages rebuild themselves when next shown.
  PageOf(tsMetadataOpts)->ShownOnce = false;
  PageOf(tsLoadOpts)->ShownOnce = false;
  // Only a wizard that asks for the connection type replaces the context's provider:
  // choosing a dialect keeps the connection the application gave.
  if (PageOf(tsMetadata))
    FMetadataProvider = SelectedInstance<TvxBaseMetadataProvider>(cbMetadata);
}

void TfvxRDMetadataContainerLoad::CheckMetadataSelected()
{
  auto* provider = SelectedInstance<TvxBaseMetadataProvider>(cbMetadata);
  if (!provider)
    throw EVorlexError(QStringLiteral("Please select Connection Type to proceed."));
  FMetadataProvider = provider;
}

// ---- Connection options --------------------------------------------------------------------

void TfvxRDMetadataContainerLoad::EnsureInternalConnection()
{
  // Callers test FMetadataProvider for null first. A provider the context already uses, such as
  // the one the application gave, keeps its connection untouched.
  if (FContext->MetadataProvider() == FMetadataProvider)
    return;
  FContext->SetMetadataProvider(FMetadataProvider);
  // Guards against a second connection object when the user switches from one provider to another
  // and back again.
  if (!FMetadataProvider->GetConnectionObjectsCreated())
    FMetadataProvider->CreateAndBindInternalConnectionObj();
}

// The frame is created before the page is shown because its existence decides whether the page
// appears: a provider with no frame to edit has its page skipped.
void TfvxRDMetadataContainerLoad::BeforeMetadataOpts()
{
  if (FMetadataProvider) {
    EnsureInternalConnection();
    if (!FEditFrame) {
      FEditFrame = CreateConnectionEditFrame(FMetadataProvider, pnlMetadataOpts);
      if (FEditFrame)
        pnlMetadataOpts->layout()->addWidget(FEditFrame);
    }
  }
  PageOf(tsMetadataOpts)->Enabled = FEditFrame != nullptr;
}

void TfvxRDMetadataContainerLoad::ShowMetadataOpts()
{
  ActivatePage(FCurrentPage);
  TPage& page = *PageOf(tsMetadataOpts);
  if (page.ShownOnce)
    return;
  page.ShownOnce = true;
  // The first show after a change of selection drops the frame, since it may belong to the
  // provider chosen before, and builds one for the current provider.
  delete FEditFrame.data();
  PageOf(tsLoadOpts)->ShownOnce = false;
  if (!FMetadataProvider)
    return;
  EnsureInternalConnection();
  FEditFrame = CreateConnectionEditFrame(FMetadataProvider, pnlMetadataOpts);
  if (FEditFrame)
    pnlMetadataOpts->layout()->addWidget(FEditFrame);
}

void TfvxRDMetadataContainerLoad::TestConnection()
{
  if (!FMetadataProvider)
    return;
  try {
    // Dropping the connection first makes Connect open a new one, so that the result does not come
    // from a connection that was already open.
    FMetadataProvider->Disconnect();
    FMetadataProvider->Connect();
    ReportMessage(QStringLiteral("Test Connection Successful!"));
  } catch (const std::exception& e) {
    // A failed test is an answer to the user's question, not an error of the wizard, so it goes
    // through ReportMessage and the page stays as it is.
    ReportMessage(QStringLiteral("Test Connection Failed. Error message:\r\n") + MessageOf(e));
  }
}

void TfvxRDMetadataContainerLoad::CheckShowMetadataOpts()
{
  // An open connection, for example from a successful test, is used as it stands. With no provider
  // there is nothing to connect and the step passes.
  if (!FMetadataProvider || FMetadataProvider->IsConnected())
    return;
  try {
    FMetadataProvider->Connect();
  } catch (const std::exception& e) {
    // Thrown again with an explanation in front; Next shows the text and does not leave the page.
    throw EVorlexError(QStringLiteral("Can not connect to Database. Error message:\r\n") + MessageOf(e));
  }
}

// ---- Databases -----------------------------------------------------------------------------

void TfvxRDMetadataContainerLoad::LoadDatabasesList()
{
  lvDatabases->clear();
  FDatabases->Clear();
  // Points at an entry of FDatabases, so it must be dropped together with the list.
  FDefaultDatabase = nullptr;
  TvxBaseMetadataProvider* provider = FContext->MetadataProvider();
  if (!provider || !SyntaxSupportsDatabases())
    return;
  TvxBaseSyntaxProvider* syntax = FContext->SyntaxProvider();
  syntax->GetDatabasesList(FContext.get(), provider->Connection(), FDatabases.get());
  // Stays null when the server names no default or the name is not in the list; no row is then
  // marked as current.
  if (std::unique_ptr<TSQLQualifiedName> def =
          syntax->GetDefaultDatabaseName(FContext.get(), provider->Connection()))
    if (const int index = FDatabases->FindByName(def.get()); index >= 0)
      FDefaultDatabase = FDatabases->GetItems(index);
  // Row i of the list widget stands for entry i of FDatabases. ShowLoading depends on this, so
  // neither list may be sorted or filtered alone.
  for (int i = 0; i < FDatabases->Count(); ++i) {
    TSQLQualifiedName* name = FDatabases->GetItems(i);
    QString text = name->GetQualifiedName();
    if (name == FDefaultDatabase)
      text += u' ' + LocalizedMessage(vxRDMetadataTreeCurrentDatabase);
    auto* entry = new QListWidgetItem(text, lvDatabases);
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    // Each rebuild starts with all boxes clear, so earlier ticks are lost when the list is read
    // again.
    entry->setCheckState(Qt::Unchecked);
  }
}

// Runs on each forward move to this page. Step back from the filter page does not come through
// here, so the ticks survive it. A dialect with databases but an empty list has the page skipped,
// and ShowLoading then makes a single default pass.
void TfvxRDMetadataContainerLoad::BeforeLoadOpts()
{
  LoadDatabasesList();
  if (SyntaxSupportsDatabases())
    PageOf(tsLoadOpts)->Enabled = FDatabases->Count() > 0;
}

void TfvxRDMetadataContainerLoad::ShowLoadOpts()
{
  ActivatePage(FCurrentPage);
  lvDatabases->setFocus();
  TPage& page = *PageOf(tsLoadOpts);
  if (page.ShownOnce)
    return;
  page.ShownOnce = true;
  LoadDatabasesList();
}

void TfvxRDMetadataContainerLoad::CheckLoadOpts()
{
  // One tick is enough. As the page is shown only when it has rows, this cannot block a server
  // without databases.
  for (int i = 0; i < lvDatabases->count(); ++i)
    if (lvDatabases->item(i)->checkState() == Qt::Checked)
      return;
  throw EVorlexError(QStringLiteral("You must select one or more databases to load metadata from!"));
}

// ---- Filter --------------------------------------------------------------------------------

void TfvxRDMetadataContainerLoad::SetMetadataFilter(const TvxMetadataFilter* filter)
{
  // A null filter keeps the current rules, and the wizard's own filter is not assigned to itself.
  // The list is refreshed in each case.
  if (filter && filter != FFilter.get())
    FFilter->Assign(filter);
  LoadUI();
}

// Builds the line shown for a rule. An excluding rule with schema mask "dbo", no object mask, and
// tables and views chosen gives "- dbo.% (T,V)": an empty schema mask is left out, while an empty
// object mask is shown as "%".
QString TfvxRDMetadataContainerLoad::FilterItemText(const TvxMetadataFilterItem& item)
{
  QString text = item.Exclude() ? QStringLiteral("- ") : QStringLiteral("+ ");
  if (!item.SchemaMask().isEmpty())
    text += item.SchemaMask() + u'.';
  text += item.ObjectMask().isEmpty() ? QStringLiteral("%") : item.ObjectMask();
  QString kinds;
  if ((item.ApplyFor() & mfAll) == mfAll) {
    kinds = QStringLiteral("All");
  } else {
    QStringList letters;
    const char* names[] = {"T", "V", "P", "S"};
    for (int i = 0; i < 4; ++i)
      if (item.AppliesTo(kKinds[i]))
        letters << QString::fromLatin1(names[i]);
    kinds = letters.join(u',');
  }
  return text + QStringLiteral(" (") + kinds + u')';
}

void TfvxRDMetadataContainerLoad::LoadUI()
{
  // Read before the list is cleared, since clearing loses the selection.
  const int selected = lbFilter->currentRow();
  {
    // While the rows are being replaced they do not match FFilter, so FilterSelectionChanged must
    // not run on them.
    const QSignalBlocker block(lbFilter);
    lbFilter->clear();
    for (int i = 0; i < FFilter->Count(); ++i)
      lbFilter->addItem(FilterItemText(*FFilter->Items(i)));
  }
  // Keeps the selection near where it was: after the last of three rules is removed, row 2 becomes
  // 1, and no selection, -1, becomes 0. The count is tested first because an empty filter would
  // give clamp an upper bound below its lower one.
  if (FFilter->Count() > 0)
    lbFilter->setCurrentRow(std::clamp(selected, 0, FFilter->Count() - 1));
  // Called directly because an emptied filter selects no row and so sends no signal, yet the
  // buttons still have to be updated.
  FilterSelectionChanged();
}

void TfvxRDMetadataContainerLoad::ShowFilter()
{
  ActivatePage(FCurrentPage);
}

void TfvxRDMetadataContainerLoad::FilterSelectionChanged()
{
  const int row = lbFilter->currentRow();
  // Setting the radio buttons and check boxes emits toggled, which calls FilterItemEdited. Without
  // this flag the first toggle would write the previous rule's masks, still in the edit fields,
  // into the newly selected rule.
  FFillingFilter = true;
  if (row >= 0 && row < FFilter->Count()) {
    const TvxMetadataFilterItem& item = *FFilter->Items(row);
    (item.Exclude() ? rbExclude : rbInclude)->setChecked(true);
    edSchemaMask->setText(item.SchemaMask());
    edObjectMask->setText(item.ObjectMask());
    QCheckBox* boxes[] = {cbTables, cbViews, cbProcedures, cbSynonyms};
    for (int i = 0; i < 4; ++i)
      boxes[i]->setChecked(item.AppliesTo(kKinds[i]));
  }
  FFillingFilter = false;
  UpdateFilterButtons();
}

void TfvxRDMetadataContainerLoad::FilterItemEdited()
{
  const int row = lbFilter->currentRow();
  // Ignores changes made by FilterSelectionChanged itself, and edits while no rule is selected.
  if (FFillingFilter || row < 0 || row >= FFilter->Count())
    return;
  TvxMetadataFilterItem& item = *FFilter->Items(row);
  item.SetExclude(rbExclude->isChecked());
  item.SetSchemaMask(edSchemaMask->text());
  item.SetObjectMask(edObjectMask->text());
  // The set is rebuilt from the boxes on every edit. With no box ticked it is 0, and the rule's
  // text ends in "()".
  TvxMetadataFilterApplyForSet applyFor = 0;
  QCheckBox* boxes[] = {cbTables, cbViews, cbProcedures, cbSynonyms};
  for (int i = 0; i < 4; ++i)
    if (boxes[i]->isChecked())
      applyFor |= MetadataFilterKindBit(kKinds[i]);
  item.SetApplyFor(applyFor);
  lbFilter->item(row)->setText(FilterItemText(item));
}

void TfvxRDMetadataContainerLoad::AddFilterItem()
{
  FFilter->Add();
  LoadUI();
  // LoadUI keeps the old selection, so the new rule, which is the last, is selected here; the
  // change of row fills the edit fields from it.
  lbFilter->setCurrentRow(FFilter->Count() - 1);
}

void TfvxRDMetadataContainerLoad::RemoveFilterItem()
{
  const int row = lbFilter->currentRow();
  if (row < 0 || row >= FFilter->Count())
    return;
  FFilter->Delete(row);
  // The widget still holds the removed row at this point, so LoadUI reads its index and selects
  // the rule that moved into its place.
  LoadUI();
}

void TfvxRDMetadataContainerLoad::ClearFilter()
{
  FFilter->Clear();
  LoadUI();
}

void TfvxRDMetadataContainerLoad::UpdateFilterButtons()
{
  const bool hasRules = FFilter->Count() > 0;
  bFilterRemove->setEnabled(lbFilter->currentRow() >= 0);
  bFilterClear->setEnabled(hasRules);
  gbFilterItem->setEnabled(hasRules);
}

// ---- Save to file --------------------------------------------------------------------------

void TfvxRDMetadataContainerLoad::ShowSaveToFile()
{
  ActivatePage(FCurrentPage);
}

QString TfvxRDMetadataContainerLoad::GetXMLFileName() const
{
  return edFileName->text();
}

void TfvxRDMetadataContainerLoad::BrowseFile()
{
  const QString name = QFileDialog::getSaveFileName(this, QString(), edFileName->text(),
                                                    QStringLiteral("XML Files (*.xml);;All Files (*)"));
  // Cancelling the dialog returns an empty name, and the name typed before is then kept.
  if (!name.isEmpty())
    edFileName->setText(name);
}

void TfvxRDMetadataContainerLoad::CheckSaveToFile()
{
  if (edFileName->text().isEmpty())
    throw EVorlexError(QStringLiteral("You must specify File Name to save metadata!"));
}

// ---- Loading -------------------------------------------------------------------------------

void TfvxRDMetadataContainerLoad::Log(const QString& line)
{
  mLog->appendPlainText(line);
}

void TfvxRDMetadataContainerLoad::Append(const QString& text)
{
  // insertPlainText writes at the cursor, which a click in the log can move. Going to the end
  // first puts the result after the title that Log wrote, as in "Loading metadata object
  // list...success".
  mLog->moveCursor(QTextCursor::End);
  mLog->insertPlainText(text);
}

QString TfvxRDMetadataContainerLoad::LogText() const
{
  return mLog->toPlainText();
}

void TfvxRDMetadataContainerLoad::ShowLoading()
{
  ActivatePage(FCurrentPage);
  // There is no way back from here, whether the load succeeds or fails; only Close remains
  // enabled.
  FBack->setEnabled(false);
  FNext->setEnabled(false);
  FLoad->setEnabled(false);
  FLoad->hide();
  FNext->show();
  // The target is cleared only once a pass has something to put in its place, so that a
  // load that cannot read the database loses nothing.
  FClearTarget = cbClearBeforeLoading->isChecked();
  // Each pass counts as read only if its object list came. With three databases ticked and one
  // list failing, 2 < 3 marks the whole load as failed, although the objects of the other two are
  // already in the target by then.
  int passes = 0, objectListsRead = 0;
  bool failed = false;
  const auto pass = [&](const TSQLQualifiedName* database) {
    ++passes;
    const TPassResult result = LoadPass(database);
    objectListsRead += result.ObjectListRead ? 1 : 0;
  };
  try {
    // A server without databases, or one that listed none, is loaded in one pass with a null name,
    // which stands for the default database.
    bool perDatabase = SyntaxSupportsDatabases() && FDatabases->Count() > 0;
    if (!perDatabase) {
      pass(nullptr);
    } else {
      for (int i = 0; i < lvDatabases->count() && i < FDatabases->Count(); ++i) {
        if (lvDatabases->item(i)->checkState() != Qt::Checked)
          continue;
        const TSQLQualifiedName* name = FDatabases->GetItems(i);
        // The default database is passed as null too, so both ways of asking for it take the same
        // path through LoadPass.
        pass(name == FDefaultDatabase ? nullptr : name);
      }
    }
  } catch (const Exception& e) {
    Log(QStringLiteral("Loading FAILED. Error message: ") + e.Message());
    failed = true;
  }
  // A load that read no object list did not load: it is not reported as done. A step
  // that failed within a pass that read its objects has its own FAILED line above.
  failed = failed || objectListsRead < passes;
  if (failed)
    Log(QStringLiteral("Loading FAILED: the metadata could not be read."));
  else
    Log(QStringLiteral("Loading completed successfully..."));
  // Close stays connected to reject, so the caller learns from the dialog's result that the load
  // did not succeed.
  if (failed)
    return;
  if (FSaveToFile)
    FWorking->SaveToXMLFile(edFileName->text());
  // Closing now tells the caller that loading ran.
  disconnect(FClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(FClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Loads one database into the working container and copies the outcome to the target; null means
// the default database. Only the object list decides ObjectListRead. Failures in relations,
// aggregates or fields are logged, and what was read is still copied.
TfvxRDMetadataContainerLoad::TPassResult
TfvxRDMetadataContainerLoad::LoadPass(const TSQLQualifiedName* database)
{
  TPassResult result;
  TCustomConnection* connection =
      FContext->MetadataProvider() ? FContext->MetadataProvider()->Connection() : nullptr;
  Log(QString());
  // Objects of an earlier pass are in the target already, and would be added a second time if they
  // stayed here.
  FWorking->Clear();
  if (database)
    Log(QStringLiteral("Loading metadata from database ") +
        const_cast<TSQLQualifiedName*>(database)->GetQualifiedName() + QStringLiteral("..."));
  else
    Log(QStringLiteral("Loading metadata from default database..."));

  // Runs one stage and catches its error, so that a failing stage does not stop those after it.
  // The title is logged first and "success" is added to the same line, while a failure gets a line
  // of its own.
  const auto step = [&](const QString& title, const std::function<void()>& body) {
    Log(title);
    try {
      body();
      Append(QStringLiteral("success"));
      return true;
    } catch (const std::exception& e) {
      Log(QStringLiteral("Loading FAILED. Error message: ") + MessageOf(e));
      return false;
    }
  };
  InBatchUpdate(*FWorking, [&] {
    result.ObjectListRead = step(QStringLiteral("Loading metadata object list..."), [&] {
      FContext->LoadMetadataObjects(connection, FWorking.get(), FFilter.get(), database);
    });
    step(QStringLiteral("Loading metadata relation list..."),
         [&] { FContext->LoadMetadataRelations(connection, FWorking.get(), FFilter.get(), database); });
    step(QStringLiteral("Loading custom aggregate list..."),
         [&] { FContext->LoadMetadataCustomAggregateNames(connection, FWorking.get(), database); });
  });
  // System objects go before the field loop, which saves loading fields for objects that would be
  // dropped. Counting down is needed because a deletion shifts the later items: with 3 deleted,
  // old item 4 becomes 3, and it has been looked at already.
  if (cbDontLoadSystemObjects->isChecked())
    for (int i = FWorking->Count() - 1; i >= 0; --i)
      if (FWorking->Items(i)->System())
        FWorking->Delete(i);
  Log(QString::number(FWorking->Count()) + QStringLiteral(" objects found..."));
  for (int i = 0; i < FWorking->Count(); ++i) {
    TvxMetadataObject* object = FWorking->Items(i);
    Log(QStringLiteral("Loading fields list for object ") + object->FullNameStr() + QStringLiteral("..."));
    try {
      object->LoadFields(connection);
    } catch (const std::exception&) {
      // The list below tells whether the fields came.
    }
    // The field list's own flag is the test, not the absence of an exception, so a call that
    // returns without loading is logged as FAILED too.
    const bool loaded = object->Fields() && object->Fields()->Loaded();
    Append(loaded ? QStringLiteral("success") : QStringLiteral("FAILED"));
  }
  // Leaves before the target is touched. FClearTarget keeps its value, so the next pass that does
  // read its list still clears the old contents.
  if (!result.ObjectListRead)
    return result;
  Log(QStringLiteral("Writing metadata to MetadataContainer..."));
  // Only the first pass to get this far clears. With two databases ticked, the second finds the
  // flag false and adds its objects to those of the first.
  if (FClearTarget) {
    FClearTarget = false;
    FTarget->Clear();
  }
  // Defaults the target already has are never replaced, so with several passes the first to supply
  // them decides.
  if (FTarget->DefaultDatabaseName()->GetCount() == 0 && FWorking->DefaultDatabaseName()->GetCount() > 0)
    FTarget->SetDefaultDatabaseName(FWorking->DefaultDatabaseName());
  if (FTarget->DefaultSchemaNames()->GetCount() == 0 && FWorking->DefaultSchemaNames()->GetCount() > 0)
    FTarget->SetDefaultSchemaNames(FWorking->DefaultSchemaNames());
  InBatchUpdate(*FTarget, [&] {
    for (int i = 0; i < FWorking->Count(); ++i) {
      // The working container keeps its own objects, so clones are handed over, made for the
      // target and its context because the wizard's context ends with the wizard. Clone returns
      // the base type; the cast holds because the source is an object, and release passes
      // ownership on to the target.
      std::unique_ptr<TvxMetadataBase> copy = FWorking->Items(i)->Clone(FTarget, FTarget->SQLContext());
      FTarget->Add(std::unique_ptr<TvxMetadataObject>(static_cast<TvxMetadataObject*>(copy.release())));
    }
  });
  Append(QStringLiteral("success"));
  return result;
}

} // namespace vx
