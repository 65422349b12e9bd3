/*
 * Edits the MySQL-specific clauses of one SELECT in a tabbed dialog: options, WITH ROLLUP, LIMIT,
 * row locking and INTO OUTFILE or DUMPFILE. The constructor builds the pages, LoadProps fills them
 * from the extender nodes of the select and its GROUP BY, and SaveProps writes the controls back
 * to those same nodes. LoadProps must therefore run before SaveProps, since it is what sets the
 * two extender pointers. Between the two, the Update methods only grey controls in or out and
 * leave their checked states alone. File names and separators are shown without their outer quotes
 * and quoted again on saving.
 */
#include "dialects/mysql/gui/TvxDaderPropsMYForm.h"

#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TastNodeCast.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "dialects/mysql/TMYSQLSubDaderSelectExpressionExtender.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "model/TvxSelectList.h"
#include "model/TvxUnionSubDader.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vx {

namespace {

using Option = TMYSQLSubDaderSelectOption;

// The text between the quotes of a string literal as the user edits it: backslash
// escapes stay, a doubled quote of the literal's own kind shows as one.
QString LiteralBody(const TastTokenString* token)
{
  // A clause that is absent has no token and shows as an empty edit.
  if (!token)
    return {};
  const QString& text = token->Token();
  // The size test keeps a lone quote character from counting as both ends of a literal. Only the
  // quote kind that encloses the text is undoubled: "it""s" gives it"s, while 'say ""x""' keeps
  // its double quotes as they are.
  for (const QChar quote : {QChar(u'\''), QChar(u'"')})
    if (text.size() >= 2 && text.startsWith(quote) && text.endsWith(quote))
      return text.mid(1, text.size() - 2).replace(QString(2, quote), QString(quote));
  return text;
}

// A single-quoted literal of body. Backslash escapes stay as typed; a quote is doubled
// and a lone backslash at the end escapes itself, so that whatever the user typed stays
// one literal and nothing after it reaches the server as SQL.
QString QuotedLiteral(const QString& body)
{
  QString result = QStringLiteral("'");
  for (qsizetype i = 0; i < body.size(); ++i) {
    const QChar c = body[i];
    if (c == u'\\') {
      result += c;
      // The character after a backslash is consumed together with it, so \' stays \'. Doubling
      // that apostrophe as well would give \'', where the second one ends the literal early.
      result += i + 1 < body.size() ? body[++i] : QChar(u'\\');
    } else if (c == u'\'') {
      result += QLatin1String("''");
    } else {
      result += c;
    }
  }
  return result + QLatin1Char('\'');
}

// The literal is written in apostrophes even if it was loaded from double quotes, since under
// AnsiQuotes double quotes no longer enclose a string.
std::unique_ptr<TastTokenString> NewLiteral(TvxBaseSQLContext* context, const QString& body)
{
  return NewNode<TastTokenString>(context, QuotedLiteral(body));
}

// The parent widget owns the box, as it does the radio buttons and edits made below, so the form
// can keep plain pointers and delete nothing.
QCheckBox* NewBox(QWidget* parent, const char* name, const QString& caption)
{
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

// Qt makes radio buttons with the same parent exclude one another. The parent passed here
// therefore decides which buttons form a choice, without a QButtonGroup.
QRadioButton* NewRadio(QWidget* parent, const char* name, const QString& caption)
{
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// A narrow edit is as wide as four capital M in its own font plus 8 pixels, enough for short
// separators such as \t.
QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text, bool narrow)
{
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QLatin1String(name));
  if (narrow)
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 8);
  return edit;
}

} // namespace

TvxDaderPropsMYForm::TvxDaderPropsMYForm(QWidget* parent) : TvxDaderPropsBaseForm(parent)
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FPages = new QTabWidget(this);
  FPages->setObjectName(QStringLiteral("pcMain"));
  FPages->addTab(CreateGeneralPage(), LocalizedMessage(vxRDDaderPropsGeneral));
  // The INTO page is kept in a field because LoadInto takes it out of the tabs and puts it back as
  // the provider demands.
  FIntoPage = CreateIntoPage();
  FPages->addTab(FIntoPage, LocalizedMessage(vxRDDaderPropsIntoClause));
  FPages->addTab(CreateOptionsPage(), LocalizedMessage(vxRDDaderPropsOptions));
  layout->addWidget(FPages);
  layout->addWidget(CreateButtonsPanel());
  CreateLocalizer({QStringLiteral("Caption"), QStringLiteral("pButtons.bOk.Caption"),
                   QStringLiteral("pButtons.bCancel.Caption")});
  resize(467, 409);
}

QWidget* TvxDaderPropsMYForm::CreateGeneralPage()
{
  QWidget* page = NewMarginPanel(this, QStringLiteral("tsOptions"), 4);
  // The cast relies on NewMarginPanel giving the panel a QVBoxLayout; the other two pages depend
  // on the same thing.
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addWidget(CreateSelectTypeGroup(page, QStringLiteral("SELECT")));

  auto* groupBy = new QGroupBox(QStringLiteral("GROUP BY"), page);
  groupBy->setObjectName(QStringLiteral("GroupBox2"));
  FWithRollup = NewBox(groupBy, "cbGroupByWithRollup", QStringLiteral("WITH ROLLUP"));
  (new QVBoxLayout(groupBy))->addWidget(FWithRollup);
  layout->addWidget(groupBy);

  layout->addWidget(CreateLimitGroup(page, true));

  auto* lock = new QGroupBox(page);
  lock->setObjectName(QStringLiteral("GroupBox3"));
  FLock = NewBox(lock, "cbLock", QStringLiteral("LOCK"));
  FForUpdate = NewRadio(lock, "rbLockForUpdate", QStringLiteral("FOR UPDATE"));
  FInShareMode = NewRadio(lock, "rbLockInShareMode", QStringLiteral("IN SHARE MODE"));
  // One mode is preselected so that ticking LOCK is enough. With neither button checked, SaveProps
  // would fall through to no lock at all.
  FForUpdate->setChecked(true);
  auto* lockLayout = new QHBoxLayout(lock);
  for (QWidget* w : std::initializer_list<QWidget*>{FLock, FForUpdate, FInShareMode})
    lockLayout->addWidget(w);
  lockLayout->addStretch();
  connect(FLock, &QCheckBox::toggled, this, [this] { UpdateLockControls(); });
  layout->addWidget(lock);
  layout->addStretch();
  return page;
}

QWidget* TvxDaderPropsMYForm::CreateIntoPage()
{
  QWidget* page = NewMarginPanel(this, QStringLiteral("tsSelectInto"), 4);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  FInto = NewBox(page, "cbInto", QStringLiteral("INTO"));
  FFileName = NewEdit(page, "eFileName", QStringLiteral("filename.dat"), false);
  FDumpFile = NewRadio(page, "rbDumpFile", QStringLiteral("DUMPFILE"));
  FOutFile = NewRadio(page, "rbOutFile", QStringLiteral("OUTFILE"));
  FOutFile->setChecked(true);
  layout->addWidget(FInto);
  // Column 0 is a 24 pixel indent under INTO, column 1 holds DUMPFILE and column 2 OUTFILE. The
  // FIELDS and LINES groups start in column 2, under the OUTFILE button they depend on.
  auto* indented = new QGridLayout;
  indented->setColumnMinimumWidth(0, 24);
  indented->addWidget(FFileName, 0, 1, 1, 3);
  indented->addWidget(FDumpFile, 1, 1);
  indented->addWidget(FOutFile, 1, 2);

  // A check box with its edit, one row of a FIELDS or LINES group.
  const auto addText = [](QGroupBox* group, QGridLayout* grid, int row, const char* box,
                          const QString& caption, const char* edit, const QString& text) {
    TFileText result{NewBox(group, box, caption), NewEdit(group, edit, text, true)};
    grid->addWidget(result.Box, row, 0);
    grid->addWidget(result.Edit, row, 1);
    return result;
  };
  auto* fields = new QGroupBox(QStringLiteral("FIELDS"), page);
  fields->setObjectName(QStringLiteral("GroupBox6"));
  auto* fieldsGrid = new QGridLayout(fields);
  // The default is the two characters backslash and t, not a tab: the edits hold the literal's
  // source text, and QuotedLiteral passes the escape on as '\t'.
  FFieldsTerminated = addText(fields, fieldsGrid, 0, "cbFTerminated", QStringLiteral("TERMINATED BY"),
                              "eFTerm", QStringLiteral("\\t"));
  FFieldsEnclosed =
      addText(fields, fieldsGrid, 1, "cbFEnclosed", QStringLiteral("ENCLOSED BY"), "eFEnc", QString());
  FOptionally = NewBox(fields, "cbFEnclosedOpt", QStringLiteral("OPTIONALLY"));
  fieldsGrid->addWidget(FOptionally, 1, 2);
  // Two backslashes in the edit, which MySQL reads within a literal as one backslash character.
  FFieldsEscaped = addText(fields, fieldsGrid, 2, "cbFEscaped", QStringLiteral("ESCAPED BY"), "eFEsc",
                           QStringLiteral("\\\\"));
  fieldsGrid->setColumnStretch(3, 1);
  auto* lines = new QGroupBox(QStringLiteral("LINES"), page);
  lines->setObjectName(QStringLiteral("GroupBox7"));
  auto* linesGrid = new QGridLayout(lines);
  FLinesStarting =
      addText(lines, linesGrid, 0, "cbRStarting", QStringLiteral("STARTING BY"), "eRStart", QString());
  FLinesTerminated = addText(lines, linesGrid, 1, "cbRTerminated", QStringLiteral("TERMINATED BY"), "eRTerm",
                             QStringLiteral("\\n"));
  linesGrid->setColumnStretch(2, 1);
  indented->addWidget(fields, 2, 2, 1, 2);
  indented->addWidget(lines, 3, 2, 1, 2);
  indented->setColumnStretch(3, 1);
  layout->addLayout(indented);
  layout->addStretch();

  // The signals are connected last because the update methods touch the radio buttons and all five
  // box and edit pairs, which must exist by then.
  connect(FInto, &QCheckBox::toggled, this, [this] { UpdateIntoControls(); });
  for (QRadioButton* button : {FOutFile, FDumpFile})
    connect(button, &QRadioButton::toggled, this, [this] { UpdateFileFormatControls(); });
  for (const TFileText* text :
       {&FFieldsTerminated, &FFieldsEnclosed, &FFieldsEscaped, &FLinesStarting, &FLinesTerminated})
    connect(text->Box, &QCheckBox::toggled, this, [this] { UpdateFileFormatControls(); });
  return page;
}

QWidget* TvxDaderPropsMYForm::CreateOptionsPage()
{
  QWidget* page = NewMarginPanel(this, QStringLiteral("tsLock"), 4);
  auto* group = new QGroupBox(LocalizedMessage(vxRDDaderPropsOptions), page);
  group->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(group);
  // The table drives both loading and saving: a row added here is read and written by the loops
  // over FOptionBoxes without further code.
  const struct {
    const char* name;
    const char* caption;
    Option option;
  } boxes[] = {
      {"cbHighPriority", "HIGH_PRIORITY", Option::myopHighPriority},
      {"cbStraightJoin", "STRAIGHT_JOIN", Option::myopStraightJoin},
      {"cbBigResult", "SQL_BIG_RESULT", Option::myopSQLBigResult},
      {"cbBufferResult", "SQL_BUFFER_RESULT", Option::myopSQLBufferResult},
      {"cbSmallResult", "SQL_SMALL_RESULT", Option::myopSQLSmallResult},
      {"cbCalcFoundRows", "SQL_CALC_FOUND_ROWS", Option::myopSQLCalcFoundRows},
  };
  int row = 0;
  for (const auto& b : boxes) {
    QCheckBox* box = NewBox(group, b.name, QLatin1String(b.caption));
    FOptionBoxes.emplace_back(box, int(b.option));
    grid->addWidget(box, row++, 0, 1, 2);
  }
  // Relies on SQL_CALC_FOUND_ROWS being the last row of the table. With another row after it,
  // LoadProps would enable or disable the wrong box by server version.
  FCalcFoundRows = FOptionBoxes.back().first;
  FCacheOption = NewBox(group, "cbCacheOp", LocalizedMessage(vxRDDaderPropsCacheOption));
  FCache = NewRadio(group, "rbCache", QStringLiteral("SQL_CACHE"));
  FNoCache = NewRadio(group, "rbNoCache", QStringLiteral("SQL_NO_CACHE"));
  FCache->setChecked(true);
  grid->setColumnMinimumWidth(2, 40);
  grid->addWidget(FCacheOption, 0, 3, 1, 2);
  grid->setColumnMinimumWidth(3, 16);
  grid->addWidget(FCache, 1, 4);
  grid->addWidget(FNoCache, 2, 4);
  grid->setColumnStretch(5, 1);
  connect(FCacheOption, &QCheckBox::toggled, this, [this] { UpdateCacheControls(); });
  page->layout()->addWidget(group);
  static_cast<QVBoxLayout*>(page->layout())->addStretch();
  return page;
}

void TvxDaderPropsMYForm::UpdateLockControls()
{
  FForUpdate->setEnabled(FLock->isChecked());
  FInShareMode->setEnabled(FLock->isChecked());
}

void TvxDaderPropsMYForm::UpdateIntoControls()
{
  const bool into = FInto->isChecked();
  // The radio buttons are switched before UpdateFileFormatControls runs, because it reads whether
  // OUTFILE is enabled. In the other order the FIELDS and LINES controls would follow the previous
  // state of INTO.
  FOutFile->setEnabled(into);
  FDumpFile->setEnabled(into);
  UpdateFileFormatControls();
  FFileName->setEnabled(into);
}

void TvxDaderPropsMYForm::UpdateFileFormatControls()
{
  // FIELDS and LINES belong to OUTFILE only.
  const bool outFile = FOutFile->isChecked() && FOutFile->isEnabled();
  // An edit needs both OUTFILE and its own box. Disabled controls keep their ticks and texts, so
  // changing to DUMPFILE and back loses no entry.
  for (const TFileText* text :
       {&FFieldsTerminated, &FFieldsEnclosed, &FFieldsEscaped, &FLinesStarting, &FLinesTerminated}) {
    text->Box->setEnabled(outFile);
    text->Edit->setEnabled(outFile && text->Box->isChecked());
  }
  FOptionally->setEnabled(outFile && FFieldsEnclosed.Box->isChecked());
}

void TvxDaderPropsMYForm::UpdateCacheControls()
{
  FCache->setEnabled(FCacheOption->isChecked());
  FNoCache->setEnabled(FCacheOption->isChecked());
}

// Reads the select into the controls and stores the extenders for SaveProps. Either extender may
// be null, and its controls then show the clause as absent.
void TvxDaderPropsMYForm::LoadProps()
{
  TvxDaderPropsBaseForm::LoadProps();
  FExtender = SelectExtender<TMYSQLSubDaderSelectExpressionExtender>();
  TSQLGroupByList* groupBy = UnionSubDader() ? UnionSubDader()->SelectList()->GroupByAST() : nullptr;
  // Null when there is no GROUP BY list or its extender is of another type; SaveProps then leaves
  // WITH ROLLUP alone.
  FGroupByExtender = groupBy ? dynamic_cast<TMYSQLGroupByListExtender*>(groupBy->Extender()) : nullptr;

  // Found rows are counted from server version 4.0 on; the box keeps its state anyway.
  const auto* provider = dynamic_cast<const TvxMYSQLSyntaxProvider*>(EffectiveSyntaxProvider());
  for (auto [box, option] : FOptionBoxes)
    box->setChecked(FExtender && FExtender->HasOption(Option(option)));
  // Without a MySQL provider the box is disabled as well. SaveProps still writes its state, so an
  // option already in the query survives an older server version.
  FCalcFoundRows->setEnabled(provider && provider->ServerVersionInt() > 40000);
  const bool cache = FExtender && FExtender->HasOption(Option::myopSQLCache);
  const bool noCache = FExtender && FExtender->HasOption(Option::myopSQLNoCache);
  SetChecked(FCacheOption, cache || noCache);
  // If both options are set, SQL_CACHE wins, and saving then clears SQL_NO_CACHE. If neither is
  // set, the buttons keep their last choice.
  if (cache)
    FCache->setChecked(true);
  else if (noCache)
    FNoCache->setChecked(true);

  LoadInto();
  FWithRollup->setChecked(FGroupByExtender && FGroupByExtender->WithRollup());
  LoadLimitNode(FExtender ? FExtender->Limit() : nullptr, false);
  const TMYSQLSubDaderLockMode lock = FExtender ? FExtender->LockMode() : TMYSQLSubDaderLockMode::mylmNone;
  SetChecked(FLock, lock != TMYSQLSubDaderLockMode::mylmNone);
  if (lock == TMYSQLSubDaderLockMode::mylmForUpdate)
    FForUpdate->setChecked(true);
  else if (lock == TMYSQLSubDaderLockMode::mylmLockInShare)
    FInShareMode->setChecked(true);
  FPages->setCurrentIndex(0);
  FitHeight();
}

// Shows or removes the INTO page according to the provider, then fills it from the INTO node.
// Without such a node the file name and separators keep what they held, at first the defaults from
// CreateIntoPage.
void TvxDaderPropsMYForm::LoadInto()
{
  TvxBaseSyntaxProvider* provider = SQLContext() ? SQLContext()->SyntaxProvider() : nullptr;
  const int index = FPages->indexOf(FIntoPage);
  if (provider && provider->DenyIntoClause()) {
    if (index >= 0)
      FPages->removeTab(index);
    return;
  }
  if (index < 0)
    FPages->insertTab(1, FIntoPage, LocalizedMessage(vxRDDaderPropsIntoClause));
  TMYSQLSelectIntoFile* into = FExtender ? FExtender->IntoFile() : nullptr;
  SetChecked(FInto, into != nullptr);
  if (auto* outFile = NodeAs<TMYSQLSelectIntoOutfile>(into)) {
    FOutFile->setChecked(true);
    const std::pair<const TFileText*, const TastTokenString*> texts[] = {
        {&FFieldsTerminated, outFile->FieldsTerminator()},
        {&FFieldsEnclosed, outFile->FieldsEncloser()},
        {&FFieldsEscaped, outFile->EscapeChar()},
        {&FLinesStarting, outFile->LinePrefix()},
        {&FLinesTerminated, outFile->LineTerminator()}};
    for (auto [text, token] : texts) {
      text->Box->setChecked(token != nullptr);
      text->Edit->setText(LiteralBody(token));
    }
    // Without an ESCAPED BY clause the edit gets its default back in place of the empty text set
    // by the loop. The box stays unticked, so the clause is not written unless the user ticks it.
    if (!outFile->EscapeChar())
      FFieldsEscaped.Edit->setText(QStringLiteral("\\\\"));
    FOptionally->setChecked(outFile->Optionally());
  } else if (into) {
    FDumpFile->setChecked(true);
  }
  if (into)
    FFileName->setText(LiteralBody(into->FileName()));
  // Called directly because toggled is emitted only when a state changes, and the loaded state may
  // equal the one already shown.
  UpdateIntoControls();
}

// Writes the controls to the nodes found by LoadProps. The group-by part stands outside the first
// test because the two extenders can be missing independently.
void TvxDaderPropsMYForm::SaveProps()
{
  TvxDaderPropsBaseForm::SaveProps();
  if (FExtender) {
    // Starts from the options already held and changes single bits, so an option without a control
    // on the form is kept.
    TMYSQLSubDaderSelectOptions options = FExtender->SelectOptions();
    const auto set = [&options](Option option, bool on) {
      options = on ? options | MYSQLOptionBit(option) : options & ~MYSQLOptionBit(option);
    };
    for (auto [box, option] : FOptionBoxes)
      set(Option(option), box->isChecked());
    set(Option::myopSQLCache, FCacheOption->isChecked() && FCache->isChecked());
    set(Option::myopSQLNoCache, FCacheOption->isChecked() && FNoCache->isChecked());
    FExtender->SetSelectOptions(options);
    SaveInto();
    // SaveLimitNode works on a clone, so the held LIMIT stays as it is until SetLimit replaces it
    // with the result.
    FExtender->SetLimit(
        SaveLimitNode(FExtender->Limit() ? CloneNode(FExtender->Limit(), FExtender->Context()) : nullptr));
    TMYSQLSubDaderLockMode lock = TMYSQLSubDaderLockMode::mylmNone;
    if (FLock->isChecked() && FForUpdate->isChecked())
      lock = TMYSQLSubDaderLockMode::mylmForUpdate;
    else if (FLock->isChecked() && FInShareMode->isChecked())
      lock = TMYSQLSubDaderLockMode::mylmLockInShare;
    FExtender->SetLockMode(lock);
  }
  if (FGroupByExtender)
    FGroupByExtender->SetWithRollup(FWithRollup->isChecked());
}

// Builds a new INTO node from the controls rather than editing the old one. It needs FExtender to
// be set, which SaveProps checks before the call.
void TvxDaderPropsMYForm::SaveInto()
{
  // Clearing first means that the early return below leaves the select without INTO, both when the
  // box is unticked and when the page has been removed.
  FExtender->SetIntoFile(nullptr);
  if (FPages->indexOf(FIntoPage) < 0 || !FInto->isChecked())
    return;
  TvxBaseSQLContext* context = FExtender->Context();
  std::unique_ptr<TMYSQLSelectIntoFile> into;
  if (FOutFile->isChecked()) {
    auto outFile = NewNode<TMYSQLSelectIntoOutfile>(context);
    const auto text = [context](const TFileText& t) {
      // An unticked box gives null, which LoadInto reads back as an absent clause. A ticked box
      // with an empty edit gives the empty literal '', so ENCLOSED BY '' can be written.
      return t.Box->isChecked() ? NewLiteral(context, t.Edit->text()) : nullptr;
    };
    outFile->SetFieldsTerminator(text(FFieldsTerminated));
    outFile->SetFieldsEncloser(text(FFieldsEnclosed));
    outFile->SetEscapeChar(text(FFieldsEscaped));
    outFile->SetLinePrefix(text(FLinesStarting));
    outFile->SetLineTerminator(text(FLinesTerminated));
    outFile->SetOptionally(FOptionally->isChecked());
    into = std::move(outFile);
  } else {
    into = NewNode<TMYSQLSelectIntoDumpFile>(context);
  }
  // The file name is common to both kinds, so it is set after the branch. Moving the node into the
  // extender on the next line hands over its ownership.
  into->SetFileName(NewLiteral(context, FFileName->text()));
  FExtender->SetIntoFile(std::move(into));
}

namespace dialect_gui::mysql {

// Registration is an explicit call, not a static initialiser, so the registry knows the form only
// once this function has run.
void RegisterForms()
{
  TvxPropertiesFormRegistry::Register<TvxDaderPropsMYForm>(QStringLiteral("TvxDaderPropsMYForm"));
}

} // namespace dialect_gui::mysql

} // namespace vx
