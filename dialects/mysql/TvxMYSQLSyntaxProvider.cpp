/*
 * Describes the MySQL dialect to the rest of the library: which scanner and parser to create,
 * which extenders hold the MySQL-only parts, which functions and operators exist, and how dates
 * and row limits are written. The constructor registers the extenders, and the INTO, ORDER BY and
 * limit methods later find those parts through the nodes' Extender(). Server version and quoting
 * mode are the state kept here; their setters notify listeners only on a real change. Version
 * detection and relation loading go through the MySQL catalogue.
 */
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxNameLists.h"
#include "core/utils/VxHelpers.h"
#include "dialects/mysql/MYSQLActions.h"
#include "dialects/mysql/MYSQLParser.h"
#include "dialects/mysql/MYSQLScanner.h"
#include "dialects/mysql/TMYSQLSubDaderSelectExpressionExtender.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/shared/VxDateConversionCall.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

namespace {

// clang-format off
const char* const BuiltinFunctions[] = {
    "If", "IfNull", "NullIf", "ASCII", "Bin", "Bit_Length", "Char_Length", "Char", "Character_Length",
    "Concat_Ws", "Concat", "Conv", "ELT", "Export_Set", "Field", "Find_In_Set", "Format", "Hex", "Insert",
    "Instr", "LCase", "Left", "Length", "Load_File", "Locate", "Lower", "LPad", "LTrim", "Make_Set", "Mid",
    "Oct", "Octet_Length", "Ord", "Position", "Quote", "Repeat", "Replace", "Reverse", "Right", "RPad",
    "RTrim", "SoundEx", "Space", "StrCmp", "SubString_Index", "SubString", "SibStr", "Trim", "UCase", "UnHex",
    "Upper", "AddDate", "AddTime", "Convert_TZ", "CurDate", "Current_Date", "Current_Time",
    "Current_TimeStamp", "CurTime", "Date_Add", "Date_Format", "Date_Sub", "Date", "DateDiff", "Day",
    "DayName", "DayOfMonth", "DayOfWeek", "DayOfYear", "Extract", "From_Days", "From_UnixTime", "Get_Format",
    "Hour", "Last_Day", "LocalTime", "LocalTimestamp", "MakeDate", "MakeTime", "Microsecond", "Minute",
    "Month", "MonthName", "Now", "Period_Add", "Period_Diff", "Quarter", "Sec_To_Time", "Second",
    "Str_To_Date", "SubDate", "SubTime", "SysDate", "Time_Format", "Time_To_Sec", "Time", "TimeDiff",
    "Timestamp", "TimestampAdd", "TimestampDiff", "To_Days", "Unix_Timestamp", "UTC_Date", "UTC_Time",
    "UTC_Timestamp", "Week", "WeekDay", "WeekOfYear", "Year", "YearWeek", "Cast", "ExtractValue", "UpdateXML",
    "AES_Decrypt", "AES_Encrypt", "Benchmark", "Bit_Count", "Charset", "Coercibility", "Collation",
    "Compress", "Connection_Id", "Current_User", "Database", "Decode", "Default", "DES_Decrypt", "DES_Encrypt",
    "Encode", "Encrypt", "Found_Rows", "Get_Lock", "INet_AToN", "INet_NToA", "Is_Free_Lock", "Is_Used_Lock",
    "Last_Insert_Id", "Master_Pos_Wait", "MD5", "Name_Const", "Old_Password", "Password", "Release_Lock",
    "Row_Count", "Schema", "Session_User", "SHA1", "SHA", "Sleep", "System_User", "Uncompress",
    "Uncompressed_Length", "User", "UUID", "Values", "Version", "Coalesce", "Greatest", "Interval", "Least"};
// clang-format on

// The one SELECT of a statement that is no union, or null.
TSQLSubDaderSelectExpression* SingleSelect(const TSQLSelectStatement* statement)
{
  // Row limits are read and changed only for a lone SELECT; a union, a null statement or an item
  // of another class yields null.
  if (!statement || statement->GetCount() != 1)
    return nullptr;
  return dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
}

TMYSQLSubDaderSelectExpressionExtender* ExtenderOf(TSQLSubDaderSelectExpression* select)
{
  // The result is null both for a null select and for one whose extender is missing or belongs to
  // another dialect, so callers make one check.
  return select ? dynamic_cast<TMYSQLSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
}

} // namespace

TvxMYSQLSyntaxProvider::TvxMYSQLSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  // Asks for the version to be known before databases, the default database or objects are loaded.
  SetVersionDetectedBefore(crDatabases | crDefaultDatabase | crObjects);
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  // Ties each extender class to the node class it extends; the clause writing and the queries
  // further down rely on finding these types on the nodes.
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TMYSQLSubDaderSelectExpressionExtender::StaticClass());
  RegisterExtender(&TSQLGroupByList::StaticClass(), &TMYSQLGroupByListExtender::StaticClass());
  RegisterExtender(&TastTokenString::StaticClass(), &TMYSQLastTokenStringExtender::StaticClass());
  // The scanners read ~x as one name: the operator needs its space.
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
  // LIMIT 0 makes the query return the column descriptions without any rows; %0:s takes the field
  // list and %1:s the table.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select %0:s from %1:s a limit 0"));
}

void TvxMYSQLSyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxMYSQLSyntaxProvider*>(source)) {
    // The version travels as text, formatted by one provider and parsed again by this one, and
    // both setters notify only if the value differs.
    SetServerVersion(other->GetServerVersion());
    SetAnsiQuotes(other->AnsiQuotes());
  }
}

bool TvxMYSQLSyntaxProvider::IsValidIdent(const QString& text) const
{
  // Refuses just these two words, in any letter case.
  return text.compare(QLatin1String("key"), Qt::CaseInsensitive) != 0 &&
         text.compare(QLatin1String("call"), Qt::CaseInsensitive) != 0;
}

void TvxMYSQLSyntaxProvider::SetAnsiQuotes(bool value)
{
  // Setting the same mode again returns early, so listeners are not told of a change that did not
  // happen.
  if (FAnsiQuotes == value)
    return;
  FAnsiQuotes = value;
  SendNotifications();
}

namespace {

// A two-digit field as written after a point: 10, 20 ... 90 as one digit, 1 to
// 9 padded to two, 0 and the rest as they are.
QString FieldText(int field)
{
  // Follows the reading of a version as a decimal fraction, where a trailing zero carries nothing:
  // 10 becomes "1" while 1 becomes "01", which keeps the two apart.
  if (field > 9 && field % 10 == 0)
    return QString::number(field / 10);
  if (field > 0 && field < 10)
    return QLatin1Char('0') + QString::number(field);
  return QString::number(field);
}

} // namespace

// Splits the number into major * 10000 + minor * 100 + patch and leaves out a zero patch. So 80036
// gives "8.0.36", 50000 gives "5.0", and 50510 gives "5.05.1" because of the way FieldText writes
// its fields.
QString TvxMYSQLSyntaxProvider::ServerVersionText(int value)
{
  QString text = QString::number(value / 10000) + QLatin1Char('.') + FieldText(value % 10000 / 100);
  if (const int patch = value % 100)
    text += QLatin1Char('.') + FieldText(patch);
  return text;
}

QString TvxMYSQLSyntaxProvider::GetServerVersion() const
{
  return ServerVersionText(FServerVersion);
}

void TvxMYSQLSyntaxProvider::SetServerVersion(const QString& text)
{
  // Text is turned into the numeric form first, so both setters share one comparison and one
  // notification.
  SetServerVersionInt(ParseServerVersionMySQL(text));
}

void TvxMYSQLSyntaxProvider::SetServerVersionInt(int value)
{
  if (FServerVersion == value)
    return;
  FServerVersion = value;
  SendNotifications();
}

void TvxMYSQLSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider,
                                                   QObject* component)
{
  TvxBaseSyntaxProvider::DoDetectServerVersion(metadataProvider, component);
  // qobject_cast yields null when the component is not a TCustomConnection, and the catalogue is
  // then called with a null connection.
  SetServerVersionInt(
      MySQLCatalogue().CalcServerVersion(metadataProvider, qobject_cast<TCustomConnection*>(component)));
}

std::vector<int> TvxMYSQLSyntaxProvider::GetStringTokenIds() const
{
  // One kind covers single-quoted and N'...' strings, and double-quoted ones outside the ANSI
  // mode, because the scanner reads them all with StringLiteral. X'...' and B'...' have a kind of
  // their own and are not listed.
  return {mysql::_ASCIIStringLiteral};
}

bool TvxMYSQLSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // Only these four names, in any letter case, count as taking a size; every other name, known or
  // not, is reported as fixed.
  for (const char* sized : {"char", "varchar", "binary", "varbinary"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

void TvxMYSQLSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxMYSQLSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Bit_And", "Bit_Or", "Bit_XOr", "Std", "StdDev", "StdDev_Pop", "StdDev_Samp", "Var_Pop",
                  "Var_Samp", "Variance"});
}

void TvxMYSQLSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(list, {"Group_Concat"});
}

void TvxMYSQLSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The base class fills the list first and the MySQL names are added after it.
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  for (const char* name : BuiltinFunctions)
    list.AddBuiltin(QString::fromLatin1(name));
}

void TvxMYSQLSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  // Assigns a whole new list, so whatever the caller had in it is lost.
  strings =
      QStringList{QStringLiteral("="), QStringLiteral("<=>"), QStringLiteral("<"),  QStringLiteral("<="),
                  QStringLiteral(">"), QStringLiteral(">="),  QStringLiteral("<>"), QStringLiteral("!=")};
}

QString TvxMYSQLSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsMYForm"));
  // An empty key means that the standard lookup has no form for this object, and the base class
  // decides instead.
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

// ---- Date and time literals ----

namespace {

// One description serves both directions: the Date, Time and DateTime calls write a value with
// these patterns, and StringOf reads the text back out of an expression.
constexpr TvxDateConversionCall kStrToDate{"str_to_date", "%Y-%m-%d", "%H:%i:%s", "%Y-%m-%d %H:%i:%s"};

} // namespace

QString TvxMYSQLSyntaxProvider::GetDateString(const QDate& value) const
{
  return kStrToDate.Date(value);
}

QString TvxMYSQLSyntaxProvider::GetTimeString(const QTime& value) const
{
  return kStrToDate.Time(value);
}

QString TvxMYSQLSyntaxProvider::GetDateTimeString(const QDateTime& value) const
{
  // A value at exactly midnight is written as a date alone, so 2024-05-01 00:00:00 uses the
  // "%Y-%m-%d" pattern and 2024-05-01 08:30:00 the full one.
  return value.time() != QTime(0, 0) ? kStrToDate.DateTime(value) : GetDateString(value.date());
}

QString TvxMYSQLSyntaxProvider::GetStrToDateStringValue(TSQLExpressionItem* expression)
{
  return kStrToDate.StringOf(expression);
}

QString TvxMYSQLSyntaxProvider::GetDate(TSQLExpressionItem* expression) const
{
  // An empty string is the sign that no text was found in the expression, and the base class then
  // tries its own reading. GetTime and GetDateTime follow the same pattern.
  const QString value = GetStrToDateStringValue(expression);
  return value.isEmpty() ? TvxBaseSyntaxProvider::GetDate(expression) : value;
}

QString TvxMYSQLSyntaxProvider::GetTime(TSQLExpressionItem* expression) const
{
  const QString value = GetStrToDateStringValue(expression);
  return value.isEmpty() ? TvxBaseSyntaxProvider::GetTime(expression) : value;
}

QString TvxMYSQLSyntaxProvider::GetDateTime(TSQLExpressionItem* expression) const
{
  const QString value = GetStrToDateStringValue(expression);
  return value.isEmpty() ? TvxBaseSyntaxProvider::GetDateTime(expression) : value;
}

// ---- Catalogue ----

const TvxServerCatalogue* TvxMYSQLSyntaxProvider::ServerCatalogue() const
{
  return &MySQLCatalogue();
}

void TvxMYSQLSyntaxProvider::LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataContainer* container,
                                                   const TvxMetadataFilter* filter,
                                                   const TSQLQualifiedName* database)
{
  // The detection step runs before the catalogue is asked for relations.
  DetectStep(context, connection);
  // The generic driver route is a fallback: it runs only if the catalogue reports failure and
  // FTryToSelectLinksViaDriver is set.
  if (!MySQLCatalogue().LoadMetadataRelations(context, connection, container, filter, database) &&
      FTryToSelectLinksViaDriver)
    TvxBaseSyntaxProvider::LoadMetadataRelations(context, connection, container, filter, database);
}

// ---- INTO and row limits ----

bool TvxMYSQLSyntaxProvider::IsUnionSubDaderWithInto(TSQLSubDaderSelectExpression* select)
{
  // Tolerates a null select and a select without the MySQL extender; both count as having no INTO
  // clause.
  const TMYSQLSubDaderSelectExpressionExtender* x = ExtenderOf(select);
  return x && x->IntoFile();
}

namespace {

bool IsWithRollup(const TSQLGroupByList* groupBy)
{
  // No GROUP BY list, or one without the MySQL extender, simply means no rollup.
  const auto* rollup =
      groupBy ? dynamic_cast<const TMYSQLGroupByListExtender*>(groupBy->Extender()) : nullptr;
  return rollup && rollup->WithRollup();
}

} // namespace

bool TvxMYSQLSyntaxProvider::IsSupportOrderByIn(const TSQLSubDaderSelectExpression* select,
                                                const TSQLGroupByList* groupBy,
                                                const TSQLSubSelectStatement*) const
{
  const auto* x =
      select ? dynamic_cast<const TMYSQLSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
  // ORDER BY is ruled out by either of two things: WITH ROLLUP on the grouping or a PROCEDURE
  // clause on the select. A missing select or grouping rules out nothing.
  return !IsWithRollup(groupBy) && !(x && x->Procedure());
}

bool TvxMYSQLSyntaxProvider::IsGroupByKeyOrderSignificant(const TSQLGroupByList& groupBy) const
{
  // ROLLUP builds subtotals by dropping keys from the right: grouping by a, b gives subtotals per
  // a, while b, a gives them per b. Without it, the order of the keys does not change the groups.
  return IsWithRollup(&groupBy);
}

const TvxRenderRewrites& TvxMYSQLSyntaxProvider::RenderRewrites() const
{
  // Built once, on the first call, and then shared by all providers of this class, so nothing in
  // it may depend on the version or quoting mode of one provider.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    // In MySQL's default SQL mode || means OR, not concatenation, so it can be matched with the
    // word just as && is with AND.
    r.Synonyms = {{QStringLiteral("&&"), QStringLiteral("AND")},
                  {QStringLiteral("||"), QStringLiteral("OR")}};
    r.AddedBefore = {{QStringLiteral("CROSS"), QStringLiteral("JOIN")}};
    // Taken from the same table the SELECT extender writes from, so the expected option order
    // cannot drift from the written one; upper case matches the other words in this structure.
    for (const QStringView word : MYSQLOptionWords)
      r.OrderedOptions << word.toString().toUpper();
    // The words after which the options may stand, since the select mode is written before them.
    r.OptionsAfter = {QStringLiteral("SELECT"), QStringLiteral("ALL"), QStringLiteral("DISTINCT"),
                      QStringLiteral("DISTINCTROW")};
    // The same four characters that start a parameter in the scanner, with the two quotes that may
    // enclose its name.
    r.ParameterPrefixes = QStringLiteral("?:@&");
    r.ParameterQuotes = QStringLiteral("`\"");
    // LIMIT and OFFSET are written as numbers.
    r.NumbersAfter = {QStringLiteral("LIMIT"), QStringLiteral("OFFSET")};
    return r;
  }();
  return rewrites;
}

bool TvxMYSQLSyntaxProvider::IsDaderWithIntoClause(TSQLSelectStatement* statement) const
{
  // A null statement has no INTO. Otherwise the base class's test comes first, and then the first
  // SELECT of the union is checked for an OUTFILE or DUMPFILE target.
  if (!statement)
    return false;
  return TvxBaseSyntaxProvider::IsDaderWithIntoClause(statement) ||
         IsUnionSubDaderWithInto(statement->FirstUnionSubDader());
}

bool TvxMYSQLSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                            QString& count) const
{
  // Cleared before any return, so a caller never sees values left over from an earlier statement,
  // even when the result is false.
  offset.clear();
  count.clear();
  const TMYSQLSubDaderSelectExpressionExtender* x = ExtenderOf(SingleSelect(statement));
  if (!x || !x->Limit())
    return false;
  count = QString::number(x->Limit()->LimitCount());
  // offset stays empty unless the limit is a TSQLOffsetLimit. For LIMIT 10 the method returns true
  // with count "10" and an empty offset.
  if (const auto* both = dynamic_cast<const TSQLOffsetLimit*>(x->Limit()))
    offset = QString::number(both->LimitOffset());
  return true;
}

// Returns a changed copy and leaves the limits of the given statement alone; the result is null if
// the statement is not a single SELECT. Empty texts for both values produce a copy with no limit
// at all. An offset of "20" with an empty count gives offset 20 and count 2147483647.
std::unique_ptr<TSQLSelectStatement>
TvxMYSQLSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                             const QString& count) const
{
  if (!SingleSelect(statement))
    return nullptr;
  // Converted first: a text that is no integer raises before anything is built.
  std::unique_ptr<TSQLLimit> limit;
  // When both texts are empty, limit stays null, and passing that null to SetLimit below removes
  // whatever limit the copy had.
  if (!count.isEmpty() || !offset.isEmpty()) {
    if (offset.isEmpty()) {
      limit = NewNode<TSQLLimit>(statement->Context());
    } else {
      // The form with an offset is needed only if one was given; its offset is set before the node
      // moves into the base pointer, which no longer offers that setter.
      auto both = NewNode<TSQLLimitOffset>(statement->Context());
      both->SetLimitOffset(actions::ToInt32(offset));
      limit = std::move(both);
    }
    // MySQL has no OFFSET without LIMIT: an offset alone gets the largest count the
    // limit holds, so that the rows after it are all returned.
    limit->SetLimitCount(count.isEmpty() ? INT32_MAX : actions::ToInt32(count));
  }
  // The copy is changed from here on, and its extender has to be looked up anew because the
  // original's belongs to the original select.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, statement->Context());
  clone->RestoreColumnPrefixRecursive(true);
  if (TMYSQLSubDaderSelectExpressionExtender* x = ExtenderOf(SingleSelect(clone.get())))
    x->SetLimit(std::move(limit));
  // Runs last, so that the fix-up sees the tree with its new limit in place.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

std::unique_ptr<TvxBaseScanner> TvxMYSQLSyntaxProvider::NewScanner() const
{
  // The mode is fixed in the scanner when it is created, so a later SetAnsiQuotes affects only
  // scanners made after it.
  if (FAnsiQuotes)
    return TvxBaseScanner::Create<MYSQLANSIScanner>();
  return TvxBaseScanner::Create<MYSQLScanner>();
}

std::unique_ptr<TvxBaseParser> TvxMYSQLSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                 TvxBaseSQLContext* context) const
{
  // The same parser serves both quoting modes, since the two scanners deliver the same token
  // kinds.
  return std::make_unique<MYSQLParser>(scanner, context);
}

// constinit has the compiler check that this is initialised statically, so code running during the
// start-up of other source files can already use it.
constinit const TvxDialectDescriptor TvxMYSQLSyntaxProvider::Dialect{&staticMetaObject, "mysql", "My"};

} // namespace vx
