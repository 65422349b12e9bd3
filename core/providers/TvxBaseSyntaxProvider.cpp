/*
 * Supplies the behaviour an SQL dialect has until it overrides it: identifier and keyword rules,
 * name lists, literals, row limits and settings. Scanners and parsers come from virtual factories
 * that a dialect must supply, while the public Create functions check and configure what those
 * return. Keywords are looked up by class name, going up through the ancestors, and cached in
 * lower case at the first IsKeyword call. Case-rule changes and destruction are announced through
 * two events, which contexts use to follow a provider they do not own.
 */
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/VxNameLists.h"
#include "core/providers/VxQuotedIdentifier.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/lang/VxResources.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/utils/VxHelpers.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <mutex>

// Outside the namespace: the macro declares the registration function of the
// resource file, which a static build of the library would otherwise never call.
static void RegisterKeywordResources()
{
  Q_INIT_RESOURCE(vorlex_keywords);
}

namespace vx {

namespace {

const QString kKeywordsType = QStringLiteral("KEYWORDS");

// Keyword lists that are another list: the name stands, the words are read once.
QString KeywordsResourceFile(const QString& name)
{
  static const QHash<QString, QString> aliases = {
      {QStringLiteral("GENERICSYNTAXPROVIDER_KEYWORDS"), QStringLiteral("BASESYNTAXPROVIDER_KEYWORDS")},
      {QStringLiteral("SQL92SYNTAXPROVIDER_KEYWORDS"), QStringLiteral("BASESYNTAXPROVIDER_KEYWORDS")}};
  // A name without an alias is its own resource file.
  return aliases.value(name, name);
}

// Being noreturn lets NewScanner, NewParser and GetStringTokenIds end with this call and no return
// value.
[[noreturn]] void Abstract(const TvxBaseSyntaxProvider* p, const char* method)
{
  throw EInvalidOperation(QStringLiteral("Abstract error: %1.%2").arg(p->ClassName(), QLatin1String(method)));
}

// yyyy-mm-dd, one or two digits for month and day.
bool ParseFixedDate(QStringView text, QDate& value)
{
  static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
  const auto m = re.match(text.toString());
  if (!m.hasMatch())
    return false;
  // The pattern checks only the shape: 2024-2-30 matches it, but is no valid date and is refused
  // here. The output is written only on success.
  const QDate d(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
  if (!d.isValid())
    return false;
  value = d;
  return true;
}

// hh:nn[:ss], 24-hour.
bool ParseFixedTime(QStringView text, QTime& value)
{
  static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
  const auto m = re.match(text.toString());
  if (!m.hasMatch())
    return false;
  // Missing seconds count as zero, so 9:05 becomes 09:05:00. A text such as 25:00 fits the pattern
  // but fails the validity test below.
  const int s = m.capturedView(3).isEmpty() ? 0 : m.capturedView(3).toInt();
  const QTime t(m.capturedView(1).toInt(), m.capturedView(2).toInt(), s);
  if (!t.isValid())
    return false;
  value = t;
  return true;
}

} // namespace

TvxBaseSyntaxProvider::TvxBaseSyntaxProvider(QObject* owner)
    : QObject(owner), FOnChanged(std::make_unique<TvxNotificationEvent>()),
      FOnDestroying(std::make_unique<TvxNotificationEvent>()),
      FDaderToLoadFieldsTemplateDefault(QString::fromLatin1(DefaultDaderToLoadFieldsTemplate)),
      FLogHelper(std::make_unique<TvxLogHelper>(this))
{
}

TvxBaseSyntaxProvider::~TvxBaseSyntaxProvider()
{
  // Listeners only drop their references; none of their failures may stop the provider going.
  try {
    // Does nothing if a subclass destructor has already made the call. Otherwise listeners run
    // when the derived parts are gone and see only the base provider.
    BeforeDestruction();
  } catch (...) {
  }
}

QString TvxBaseSyntaxProvider::ClassNameOf(const QMetaObject* cls)
{
  if (!cls)
    return QString();
  const QString name = QString::fromLatin1(cls->className());
  // The last separator counts, so nested namespaces go too: for vx::TvxBaseSyntaxProvider it is at
  // 2 and the name starts at 4.
  const qsizetype sep = name.lastIndexOf(QLatin1String("::"));
  return sep >= 0 ? name.mid(sep + 2) : name;
}

void TvxBaseSyntaxProvider::Assign(const TPersistent* source)
{
  // A null source or one of another kind fails the cast and is left to TPersistent.
  const auto* other = dynamic_cast<const TvxBaseSyntaxProvider*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this)
    return;
  // Going through the setter fires OnChanged if the case rule really differs.
  SetIdentCaseSens(other->GetIdentCaseSens());
  SetDenyIntoClause(other->DenyIntoClause());
  // Copies the effective answer, not the unset state. A source that cannot detect gives false,
  // which switches detection off here even if this dialect could detect.
  SetDetectServerVersion(other->GetDetectServerVersion());
  SetAppendLimitsForFieldsDader(other->AppendLimitsForFieldsDader());
}

void TvxBaseSyntaxProvider::BeforeDestruction()
{
  if (FIsDestroying)
    return;
  // Set before firing, so a listener that calls back in does not fire the event again and already
  // sees IsDestroying as true.
  FIsDestroying = true;
  FOnDestroying->Fire(this);
}

void TvxBaseSyntaxProvider::SendNotifications()
{
  FOnChanged->Fire(this);
}

// ---- Scanning and parsing ----

std::unique_ptr<TvxBaseScanner> TvxBaseSyntaxProvider::CreateScanner() const
{
  std::unique_ptr<TvxBaseScanner> scanner = NewScanner();
  // A dialect whose factory returns null gets the same error as one that does not override it.
  if (!scanner)
    Abstract(this, "NewScanner");
  // Initialisation precedes SetScannerParams, so the dialect's settings are applied to an
  // initialised scanner.
  scanner->EnsureInitialized();
  SetScannerParams(*scanner);
  return scanner;
}

std::unique_ptr<TvxBaseParser> TvxBaseSyntaxProvider::CreateParser(TvxBaseScanner* scanner,
                                                                   TvxBaseSQLContext* context) const
{
  std::unique_ptr<TvxBaseParser> parser = NewParser(scanner, context);
  if (!parser)
    Abstract(this, "NewParser");
  SetParserParams(*parser);
  return parser;
}

std::unique_ptr<TvxBaseScanner> TvxBaseSyntaxProvider::NewScanner() const
{
  Abstract(this, "NewScanner");
}

std::unique_ptr<TvxBaseParser> TvxBaseSyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  Abstract(this, "NewParser");
}

std::vector<int> TvxBaseSyntaxProvider::GetStringTokenIds() const
{
  Abstract(this, "GetStringTokenIds");
}

// ---- Identifier rules and keywords ----

void TvxBaseSyntaxProvider::SetIdentCaseSens(TvxIdentCaseSensitivity value)
{
  // Compares with the virtual getter, so a dialect that overrides it decides what counts as a
  // change.
  if (value == GetIdentCaseSens())
    return;
  FIdentCaseSens = value;
  SendNotifications();
}

bool TvxBaseSyntaxProvider::IsValidIdent(const QString&) const
{
  return true;
}

QString TvxBaseSyntaxProvider::StandardPropsFormKey(const TObject* modelObject, const QString& daderFormKey)
{
  if (!modelObject)
    return {};
  if (modelObject->InheritsFrom(QStringLiteral("TvxLink")))
    return QStringLiteral("TvxLinkPropsForm");
  if (modelObject->InheritsFrom(QStringLiteral("TvxDatasource")))
    return QStringLiteral("TvxDatasourcePropsForm");
  // Only the union sub-query uses the key the caller passed; links and datasources share fixed
  // keys.
  if (modelObject->InheritsFrom(QStringLiteral("TvxUnionSubDader")))
    return daderFormKey;
  return {};
}

QString TvxBaseSyntaxProvider::KeywordsResourceName(const QMetaObject* cls)
{
  static std::once_flag once;
  std::call_once(once, RegisterKeywordResources);
  // Walk up to the base class; a class that is no provider ends the walk.
  for (; cls && cls->inherits(&TvxBaseSyntaxProvider::staticMetaObject); cls = cls->superClass()) {
    // Dropping the three letters "Tvx" turns TvxBaseSyntaxProvider into
    // BASESYNTAXPROVIDER_KEYWORDS. A class name without a three-letter prefix would lose part of
    // itself.
    const QString name = (ClassNameOf(cls).mid(3) + QStringLiteral("_Keywords")).toUpper();
    // The alias serves only the lookup. The caller gets the class's own name and must map it again
    // before loading, as KeywordsOf does.
    if (FindResource(kKeywordsType, KeywordsResourceFile(name)))
      return name;
  }
  return QString();
}

QStringList TvxBaseSyntaxProvider::KeywordsOf(const QMetaObject* cls)
{
  const QString name = KeywordsResourceName(cls);
  if (name.isEmpty())
    return {};
  const QString text = QString::fromLatin1(LoadResource(kKeywordsType, KeywordsResourceFile(name)));
  QStringList words;
  for (QStringView line : QStringView(text).split(u'\n')) {
    // Lines may end in CR LF; without this the CR would stay part of the word and no lookup would
    // match it.
    if (line.endsWith(u'\r'))
      line.chop(1);
    if (!line.isEmpty())
      words.append(line.toString());
  }
  return words;
}

QStringList TvxBaseSyntaxProvider::GetKeywords() const
{
  // metaObject is virtual, so this starts at the object's actual class. A subclass without
  // Q_OBJECT would start at its nearest ancestor that has it.
  return KeywordsOf(metaObject());
}

bool TvxBaseSyntaxProvider::IsKeyword(const QString& text) const
{
  // The set is filled once, even if several threads ask together, so a GetKeywords override whose
  // answer changes later has no effect here. If reading throws, the next call tries again.
  std::call_once(FKeywordSetRead, [this] {
    for (const QString& word : GetKeywords())
      FKeywordSet.insert(word.toLower());
  });
  return FKeywordSet.contains(text.toLower());
}

bool TvxBaseSyntaxProvider::IsServerKeyword(const QString&) const
{
  return false;
}

bool TvxBaseSyntaxProvider::IsCaseKeptByQuotes(const QString& text) const
{
  // A non-sensitive rule answers false without looking at the text. Otherwise the second argument
  // chooses folding to upper case, or to lower case when false.
  return IsIdentifiersCaseSensitive() && ChangesWhenFolded(text, IsNonQuotedIdentifiersToUpperCase());
}

// ---- Name lists ----

void TvxBaseSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxBaseSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
}

void TvxBaseSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(list);
}

void TvxBaseSyntaxProvider::GetMultiParamAggregateNames(TSQLQualifiedNamesList&) const
{
}

void TvxBaseSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
}

void TvxBaseSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  strings = QStringList{QStringLiteral("="), QStringLiteral(">"),  QStringLiteral(">="),
                        QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("<>")};
}

void TvxBaseSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  strings = QStringList{QStringLiteral("Union"), QStringLiteral("Union All")};
}

QString TvxBaseSyntaxProvider::GetUnionOperatorIcon(const QString& op)
{
  // Matching ignores case but not spacing: "union all" finds its icon, while two spaces between
  // the words give an empty key.
  const QString key = op.toUpper();
  if (key == u"UNION")
    return QStringLiteral("VXRD_UNION");
  if (key == u"UNION ALL")
    return QStringLiteral("VXRD_UNIONALL");
  if (key == u"EXCEPT" || key == u"MINUS")
    return QStringLiteral("VXRD_EXCEPT");
  if (key == u"EXCEPT ALL")
    return QStringLiteral("VXRD_EXCEPTALL");
  if (key == u"INTERSECT")
    return QStringLiteral("VXRD_INTERSECT");
  if (key == u"INTERSECT ALL")
    return QStringLiteral("VXRD_INTERSECTALL");
  return QString();
}

QString TvxBaseSyntaxProvider::NormalizeUnionOperator(const QString& op) const
{
  QStringList operators;
  GetUnionOperatorsList(operators);
  const QString lower = op.toLower();
  // With the base list "UNION ALL" comes back as "Union All", while "Except" is not in it and is
  // returned as written.
  for (const QString& entry : operators)
    if (entry.toLower() == lower)
      return entry;
  return op;
}

TvxSyntaxSupportConectedServer TvxBaseSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider*,
                                                                               QObject*)
{
  return scsDontKnow;
}

std::unique_ptr<TastTokenIdentifier> TvxBaseSyntaxProvider::GetEmptySchemaName(TvxBaseSQLContext*) const
{
  return nullptr;
}

bool TvxBaseSyntaxProvider::IsVariablePrecisionType(const QString& typeName) const
{
  return typeName.compare(u"decimal", Qt::CaseInsensitive) == 0 ||
         typeName.compare(u"numeric", Qt::CaseInsensitive) == 0;
}

// ---- Server version ----

bool TvxBaseSyntaxProvider::GetDetectServerVersion() const
{
  // While nothing has been written, a dialect that can detect does so. CanDetectServerVersion is
  // asked on each call because it is virtual and may be overridden.
  return CanDetectServerVersion() && FDetectServerVersion.value_or(true);
}

void TvxBaseSyntaxProvider::SetDetectServerVersion(bool value)
{
  // Turning detection on in a dialect that cannot detect stores false.
  FDetectServerVersion = value && CanDetectServerVersion();
}

void TvxBaseSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider*, QObject*)
{
  SetDetectServerVersion(false);
}

// ---- Row limits ----

const TvxRenderRewrites& TvxBaseSyntaxProvider::RenderRewrites() const
{
  // One shared empty object, so the returned reference stays valid after the call.
  static const TvxRenderRewrites none;
  return none;
}

bool TvxBaseSyntaxProvider::GetDaderLimits(TSQLSelectStatement*, QString& offset, QString& count) const
{
  // Both texts are emptied so that a caller reusing its strings does not keep the limits of an
  // earlier statement.
  offset.clear();
  count.clear();
  return false;
}

std::unique_ptr<TSQLSelectStatement>
TvxBaseSyntaxProvider::TransformDaderLimits(TSQLSelectStatement*, const QString&, const QString&) const
{
  throw Exception(QStringLiteral("This syntax does not support TransformDaderLimits"));
}

// ---- Date and time literals ----

QString TvxBaseSyntaxProvider::GetDateString(const QDate& value) const
{
  // 5 March 2024 gives cast('2024-03-05' as date). An invalid date formats as empty text and still
  // yields a cast, so callers pass valid values.
  return QStringLiteral("cast('%1' as date)").arg(value.toString(QStringLiteral("yyyy-MM-dd")));
}

QString TvxBaseSyntaxProvider::GetTimeString(const QTime& value) const
{
  // Fractions of a second are dropped.
  return QStringLiteral("cast('%1' as time)").arg(value.toString(QStringLiteral("HH:mm:ss")));
}

QString TvxBaseSyntaxProvider::GetDateTimeString(const QDateTime& value) const
{
  // Only exact midnight takes the date form. Half a second past midnight is still written as a
  // timestamp, with the fraction lost.
  if (value.time() == QTime(0, 0))
    return GetDateString(value.date());
  return QStringLiteral("cast('%1' as timestamp)").arg(value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

bool TvxBaseSyntaxProvider::TryParseDate(const QString& text, QDate& value) const
{
  const QString t = text.trimmed();
  // Tried before the locale so that the fixed form reads the same on every machine. When all forms
  // fail, value keeps what it had.
  if (ParseFixedDate(t, value))
    return true;
  const QLocale locale = QLocale::system();
  for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
    const QDate d = locale.toDate(t, f);
    if (d.isValid()) {
      value = d;
      return true;
    }
  }
  return false;
}

bool TvxBaseSyntaxProvider::TryParseTime(const QString& text, QTime& value) const
{
  const QString t = text.trimmed();
  if (ParseFixedTime(t, value))
    return true;
  const QLocale locale = QLocale::system();
  // The short form is tried before the long one, and the first valid reading wins.
  for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
    const QTime v = locale.toTime(t, f);
    if (v.isValid()) {
      value = v;
      return true;
    }
  }
  return false;
}

bool TvxBaseSyntaxProvider::TryParseDateTime(const QString& text, QDateTime& value) const
{
  const QString t = text.trimmed();
  const qsizetype space = t.indexOf(u' ');
  QDate d;
  QTime tm;
  // For "2024-3-5 9:05" the space is at 8, leaving the date on its left and the time on its right;
  // extra spaces between them are trimmed. Without a space the index is -1 and only the locale
  // forms are tried. Parsing into locals keeps value untouched if just one half fits.
  if (space > 0 && ParseFixedDate(QStringView(t).left(space), d) &&
      ParseFixedTime(QStringView(t).mid(space + 1).trimmed(), tm)) {
    value = QDateTime(d, tm);
    return true;
  }
  const QLocale locale = QLocale::system();
  for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
    const QDateTime v = locale.toDateTime(t, f);
    if (v.isValid()) {
      value = v;
      return true;
    }
  }
  return false;
}

QString TvxBaseSyntaxProvider::QuoteDateLiteral(const QString& text) const
{
  // The text is quoted as given, without checking that it is a date.
  return SQLQuoteString(text);
}

// ---- Settings ----

QString TvxBaseSyntaxProvider::GetDaderToLoadFieldsTemplate() const
{
  // An empty user template means none is set, so writing an empty text also returns to the
  // default.
  return FDaderToLoadFieldsTemplateUser.isEmpty() ? FDaderToLoadFieldsTemplateDefault
                                                  : FDaderToLoadFieldsTemplateUser;
}

void TvxBaseSyntaxProvider::SetDaderToLoadFieldsTemplate(const QString& value)
{
  if (value == FDaderToLoadFieldsTemplateUser)
    return;
  // Clearing instead of storing a copy keeps the template unstored and lets it follow a later
  // SetDaderToLoadFieldsTemplateDefault.
  if (value == FDaderToLoadFieldsTemplateDefault)
    FDaderToLoadFieldsTemplateUser.clear();
  else
    FDaderToLoadFieldsTemplateUser = value;
}

} // namespace vx
