/*
 * Supplies what the shared SQL machinery needs to read, write and describe Teradata queries. The
 * constructor pairs node classes with the extender classes that carry Teradata's extra syntax, and
 * NewScanner and NewParser provide the matching reading side. The name and operator lists either
 * replace or extend what the base provider gives, so the call to the base matters in each of them.
 * RenderRewrites unifies alternative keywords on output, while ServerCatalogue and
 * GetEditPropsFormKey lead to the metadata functions and to the dialog for one SELECT.
 */
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastToken.h"
#include "core/providers/TvxRenderRewrites.h"
#include "core/providers/VxNameLists.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/teradata/TeradataParser.h"
#include "dialects/teradata/TeradataScanner.h"
#include "dialects/teradata/TvxTeradataExtenders.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

// The registrations name classes, not objects, so nothing of a query exists yet at this point. An
// extender class added to this dialect needs its own pairing here with the node class it extends.
TvxTeradataSyntaxProvider::TvxTeradataSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  RegisterExtender(&TastTokenString::StaticClass(), &TvxTeradataStringLiteralExtender::StaticClass());
  RegisterExtender(&TastTokenIdentifier::StaticClass(), &TvxTeradataIdentifierExtender::StaticClass());
  // The Teradata properties form looks up this same extender class on a SELECT to load and save
  // TOP. Without an extender the form shows TOP unticked and saves nothing for it.
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TvxTeradataSubDaderSelectExpressionExtender::StaticClass());
  // The placeholders are numbered: %0:s stands in the select list and %1:s in the FROM clause.
  // With * and Sales filled in, the text becomes "select top 1 * from Sales a", which fetches no
  // more than one row.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select top 1 %0:s from %1:s a"));
}

std::unique_ptr<TvxBaseScanner> TvxTeradataSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<TeradataScanner>();
}

// The caller owns the new parser. The scanner is handed over as a plain pointer and has to be a
// Teradata one, as NewScanner creates, because the parser works with that scanner's token ids.
std::unique_ptr<TvxBaseParser> TvxTeradataSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                    TvxBaseSQLContext* context) const
{
  return std::make_unique<TeradataParser>(scanner, context);
}

std::vector<int> TvxTeradataSyntaxProvider::GetStringTokenIds() const
{
  // These ids come from the Teradata scanner and mean nothing for tokens of another dialect. Each
  // form of string literal listed has an id of its own, so a new form has to be added here to
  // count as a string.
  return {teradata::_CharacterStringLiteral, teradata::_UnicodeStringLiteral,
          teradata::_GraphicsStringLiteral};
}

void TvxTeradataSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxTeradataSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // Grouping stands both here and in the prefixed list below, so a change to it has to consider
  // the two together.
  SetNames(list, {"Grouping", "AggGeomUnion", "AggGeomIntersection"});
}

void TvxTeradataSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(list, {"Ave", "Average", "Grouping", "Kurtosis", "Skew", "StdDev_Pop", "StdDev_Samp",
                                   "Var_Pop", "Var_Samp"});
}

void TvxTeradataSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The base names go in first and the Teradata ones are added to them, so this array holds just
  // what the dialect contributes. Its entries are read as Latin-1, so a name with other characters
  // would come out garbled.
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  // clang-format off
  for (const char* name :
      {
       "Abs", "Case_N", "Ceiling", "Exp", "Floor", "Ln", "Log", "NullIfZero", "Random", "Range_N", "Sqrt",
        "Width_Bucket", "ZeroIfNull", "Degrees", "Radians", "Cos", "Sin", "Tan", "ACos", "ASin", "ATan",
        "ATan2", "CosH", "SinH", "TanH", "ACosH", "ASinH", "ATanH", "BitAnd", "BitNot", "BitOr", "BitXor",
        "CountSet", "GetBit", "RotateLeft", "RotateRight", "SetBit", "ShiftLeft", "ShiftRight", "SubBitStr",
        "To_Byte", "Last_Day", "Next_Day", "Months_Between", "Add_Months", "OAdd_Months", "Trunc", "Round",
        "Extract", "GetTimeZoneDisplacement", "TD_Day_Of_Week", "TD_Day_Of_Month", "TD_Day_Of_Year",
        "TD_Day_Of_Calendar", "TD_Weekday_Of_Month", "TD_Week_Of_Month", "TD_Week_Of_Year",
        "TD_Week_Of_Calendar", "TD_Month_Of_Quarter", "TD_Month_Of_Year", "TD_Month_Of_Calendar",
        "TD_Quarter_Of_Year", "TD_Quarter_Of_Calendar", "TD_Year_Of_Calendar", "DayNumber_Of_Week",
        "DayNumber_Of_Month", "DayNumber_Of_Year", "DayNumber_Of_Calendar", "WeekNumber_Of_Month",
        "WeekNumber_Of_Quarter", "WeekNumber_Of_Year", "WeekNumber_Of_Calendar", "DayOccurence_Of_Month",
        "MonthNumber_Of_Quarter", "MonthNumber_Of_Year", "MonthNumber_Of_Calendar", "QuarterNumber_Of_Year",
        "QuarterNumber_Of_Calendar", "YearNumber_Of_Calendar", "Period", "Begin", "Contains", "End", "Last",
        "Next", "Prior", "TD_Normalize_Overlap", "TD_Normalize_Meet", "TD_Normalize_Overlap_Meet",
        "TD_Sum_Normalize_Overlap", "TD_Sum_Normalize_Meet", "TD_Sum_Normalize_Overlap_Meet",
        "TD_Sequenced_Sum", "TD_Sequenced_Avg", "Unnest", "Cardinality", "Array_Concat", "Array_GT",
        "Array_GE", "Array_LT", "Array_LE", "Array_EQ", "Array_NE", "Array_Add", "Array_Sub", "Array_Mul",
        "Array_Div", "Array_Mod", "Array_Sum", "Array_Avg", "Array_Max", "Array_Min", "Array_Count_Distinct",
        "Array_Get", "Array_Compare", "Array_Update", "Array_Update_Stride", "OExists", "OCount", "OLimit",
        "OFirst", "OLast", "OPrior", "ONext", "OExtend", "OTrim", "ODelete", "Ascii", "Char2HexInt", "Chr",
        "EditDistance", "Index", "InitCap", "InStr", "Length", "Lower", "LPad", "LTrim", "NGram", "NVP",
        "OReplace", "OTranslate", "Position", "RPad", "RTrim", "SoundEx", "String_Cs", "StrTok", "Substring",
        "Substr", "Translate", "Translate_Chk", "Trim", "Upper", "VarGraphic", "Regexp_Substr",
        "Regexp_Replace", "Regexp_InStr", "Regexp_Similar", "Empty_Blob", "Empty_Clob", "Nvl", "Nvl2", "Byte",
        "Bytes", "Character_Length", "Char_Length", "Characters", "Chars", "Char", "Default", "Format",
        "Octet_Length", "Title", "Type", "HashAmp", "HashBackAmp", "HashBucket", "HashRow", "Camset",
        "Camset_L", "Decamset", "Decamset_L", "LzComp", "LzComp_L", "LzDecomp", "LzDecomp_L", "TD_Lz_Compress",
        "TD_Lz_Decompress", "TransUnicodeToUtf8", "TransUtf8ToUnicode", "CSV", "CSVDL", "Decode", "Greatest",
        "Least", "To_Bytes", "From_Bytes", "To_Number", "To_Char", "To_Date", "To_Timestamp",
        "To_Timestamp_TZ", "To_YMInterval", "To_DSInterval", "NumToYMInterval", "NumToDSInterval", "CSum",
        "MAvg", "MDiff", "MLinReg", "MSum", "Percent_Rank", "Quantile", "Rank", "Row_Number"
      })
    list.AddBuiltin(QString::fromLatin1(name));
  // clang-format on
}

void TvxTeradataSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  // Assigning replaces whatever the caller's list held, unlike the union operators below, which
  // are appended to the base's. Both spellings of "not equal", <> and !=, are offered.
  strings = QStringList{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                        QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>"),
                        QStringLiteral("!="), QStringLiteral("!>"), QStringLiteral("!<")};
}

void TvxTeradataSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  TvxBaseSyntaxProvider::GetUnionOperatorsList(strings);
  // The ALL forms are entries of their own because the list holds whole operators, not a word and
  // an option. MINUS is left out: RenderRewrites turns it into EXCEPT on output.
  strings << QStringLiteral("Except") << QStringLiteral("Except All") << QStringLiteral("Intersect")
          << QStringLiteral("Intersect All");
}

bool TvxTeradataSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // The whole name is compared, ignoring case, and a name not in the list counts as fixed. So
  // "VarChar" gives false and "Integer" gives true, but "varchar(10)" would also give true: the
  // name must come without its size.
  for (const char* sized : {"char", "varchar", "varying", "binary", "varbinary"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

QString TvxTeradataSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // The literal must equal the key under which RegisterForms registers the Teradata form. An empty
  // key means the standard choice has nothing for this object, and the base provider decides
  // instead.
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsTeradataForm"));
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

const TvxRenderRewrites& TvxTeradataSyntaxProvider::RenderRewrites() const
{
  // Built on the first call and kept for the life of the program, so callers may hold the
  // reference. The language makes this first initialisation happen once even when threads arrive
  // together.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    // The left word is replaced by the right one: "SEL a FROM t MINUS SEL a FROM u" is written
    // with SELECT twice and EXCEPT between.
    r.Synonyms = {{QStringLiteral("SEL"), QStringLiteral("SELECT")},
                  {QStringLiteral("MINUS"), QStringLiteral("EXCEPT")}};
    return r;
  }();
  return rewrites;
}

const TvxServerCatalogue* TvxTeradataSyntaxProvider::ServerCatalogue() const
{
  return &TeradataCatalogue();
}

// Constant initialisation makes the descriptor ready before any start-up code of other source
// files runs, so its use there does not depend on link order.
constinit const TvxDialectDescriptor TvxTeradataSyntaxProvider::Dialect{&staticMetaObject, "teradata", "Td"};

} // namespace vx
