/*
 * Describes Sybase to the rest of the library for two server kinds, ASA and ASE. The detected kind
 * is stored in the provider, decides which union operators are offered and sends notifications
 * when it changes. Row limits are kept in the extender of a SELECT block, so the limit methods
 * work only on a statement that consists of one block. TransformDaderLimits therefore turns any
 * other statement into one block around a derived table before it sets the limit.
 */
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxRenderRewrites.h"
#include "core/providers/VxNameLists.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/shared/VxTransactSQL.h"
#include "dialects/sybase/SybaseParser.h"
#include "dialects/sybase/SybaseScanner.h"
#include "dialects/sybase/TSybaseSubDaderSelectExpressionExtender.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

namespace {

// Gives the block only when it is the statement's sole item. A union of two blocks gives null, and
// so does a single item of another class, such as a nested statement.
TSQLSubDaderSelectExpression* SingleSelectBlock(TSQLSubSelectStatement* statement)
{
  return statement && statement->GetCount() == 1
             ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
             : nullptr;
}

} // namespace

TvxSybaseSyntaxProvider::TvxSybaseSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetVersionDetectedBefore(crDatabases | crDefaultDatabase | crSchemas | crDefaultSchemas | crObjects |
                           crRelations | crFields);
  // Names that differ only in case are treated as the same identifier.
  SetIdentCaseSens(icsNonSensitive);
  FDefaultSchema = tsql::DefaultSchema();
  // SybaseSelectExtender finds nothing on blocks that lack this extender, and their limits could
  // then be neither read nor set.
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TSybaseSubDaderSelectExpressionExtender::StaticClass());
  // The field list replaces {0} and the source replaces {1}: with * and Orders the query is
  // "select top 1 * from Orders a". One row is enough to learn the fields.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select top 1 {0} from {1} a"));
}

void TvxSybaseSyntaxProvider::Assign(const TPersistent* source)
{
  // A source of another class gives only what the base class copies, and the server version here
  // stays as it was.
  TvxCatalogueSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxSybaseSyntaxProvider*>(source))
    SetServerVersion(other->ServerVersion());
}

void TvxSybaseSyntaxProvider::SetServerVersion(TvxRDServerVersionSybase value)
{
  // Setting the same value again returns early and sends nothing. The new value is stored before
  // the notifications go out, so listeners that read it back see the new one.
  if (FServerVersion == value)
    return;
  FServerVersion = value;
  SendNotifications();
}

void TvxSybaseSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider,
                                                    QObject* component)
{
  TvxCatalogueSyntaxProvider::DoDetectServerVersion(metadataProvider, component);
  // There is no third outcome: a server not recognized as ASA counts as ASE. A component that is
  // not a TCustomConnection is passed on as null.
  SetServerVersion(IsConnectedServerIsSybaseASA(metadataProvider, qobject_cast<TCustomConnection*>(component))
                       ? svSybaseASA
                       : svSybaseASE);
}

std::unique_ptr<TvxBaseScanner> TvxSybaseSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<SybaseScanner>();
}

std::unique_ptr<TvxBaseParser> TvxSybaseSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                  TvxBaseSQLContext* context) const
{
  return std::make_unique<SybaseParser>(scanner, context);
}

void TvxSybaseSyntaxProvider::SetParserParams(TvxBaseParser& parser) const
{
  TvxCatalogueSyntaxProvider::SetParserParams(parser);
  // Set after the base call, so this version is the one that stays.
  parser.SetVersion(ParserVersion());
}

const TvxServerCatalogue* TvxSybaseSyntaxProvider::ServerCatalogue() const
{
  return &SybaseCatalogue();
}

// ---- Dialect description ----

std::vector<int> TvxSybaseSyntaxProvider::GetStringTokenIds() const
{
  return {sybase::_ASCIIStringLiteral};
}

QString TvxSybaseSyntaxProvider::GetQuoteBegin() const
{
  // The quotes come from the helpers shared by the Transact-SQL dialects, so a change there
  // reaches this dialect too.
  return tsql::QuoteBegin();
}

QString TvxSybaseSyntaxProvider::GetQuoteEnd() const
{
  return tsql::QuoteEnd();
}

void TvxSybaseSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  tsql::StarAggregateNames(list);
}

void TvxSybaseSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"StdDev", "StdDev_Pop", "StdDev_Samp", "Var_Pop", "Var_Samp", "Variance"});
}

void TvxSybaseSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // "List" is given on top of the standard aggregates, while the names in Get1ParamAggregateNames
  // form a separate list.
  SetStandardAggregateNames(list, {"List"});
}

void TvxSybaseSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The base class's names come first, and the loop adds the Sybase names one by one.
  TvxCatalogueSyntaxProvider::GetBuiltinFunctionNames(list);
  // clang-format off
  for (const char* name :
       {"Cast", "Convert", "HexToInt", "IntToHex", "IsDate", "IsNumeric", "Date", "DateAdd", "DateDiff",
        "DateFormat", "DateName", "DatePart", "DateTime", "Day", "DayName", "Days", "DoW", "GetDate", "Hour",
        "Hours", "Minute", "Minutes", "Month", "MonthName", "Months", "Now", "Quarter", "Second", "Seconds",
        "Today", "Weeks", "Year", "Years", "YMD", "ArgN", "Coalesce", "Compress", "Conflict", "Decompress",
        "Decrypt", "Encrypt", "ErrorMsg", "Estimate", "Estimate_Source", "Expirience_Estimate", "Explanation",
        "ExprType", "Get_Identity", "Graphical_Plan", "Graphical_ULPlan", "Greather", "Hash", "Identity",
        "IfNull", "Index_Estimate", "IsNull", "Lesser", "Long_ULPlan", "NewId", "NullIf", "Number", "Plan",
        "ReWrite", "Short_ULPlan", "SQLDialect", "TraceBack", "TransactSQL", "VarExists", "WatcomSQL", "Abs",
        "ACos", "ASin", "ATan", "ATn2", "Ceiling", "Cos", "Cot", "Degrees", "Exp", "Floor", "Log", "Log10",
        "Mod", "Pi", "Power", "Radians", "Rand", "Remainder", "Round", "Sign", "Sin", "SqRt", "Tan",
        "Truncate", "TruncNum", "HTML_Decode", "HTML_Encode", "HTTP_Decode", "HTTP_Encode", "HTTP_Variable",
        "Next_HTTP_Header", "Next_HTTP_Variable", "ASCII", "Base64_Decode", "Base64_Encode", "Byte_Length",
        "Byte_Substr", "Char", "CharIndex", "Char_Length", "Compare", "CSConvert", "Difference", "InsertStr",
        "LCase", "Left", "Length", "Locate", "Lower", "LTrim", "OpenXML", "PatIndex", "Repeat", "Replace",
        "Replicate", "Right", "RTrim", "Similar", "SortKey", "SoundEx", "Space", "Str", "String", "StrToUUID",
        "Stuff", "SubString", "Trim", "UCase", "Upper", "UUIDToStr", "XMLAgg", "XMLConcat", "XMLElement",
        "XMLForest", "XMLGen", "Connection_Property", "DataLength", "Db_Id", "Db_Name", "Db_Extended_Property",
        "Db_Property", "Event_Condition", "Event_Condition_Name", "Event_Parameter", "Next_Connection",
        "Next_Database", "Property", "Property_Description", "Property_Name", "Property_Number", "Col_Length",
        "Col_Name", "CurUnreservedPgs", "Data_Pgs", "Host_Id", "Host_Name", "Index_Col", "Lct_Admin",
        "Object_Id", "Object_Name", "Proc_Role", "Reserved_Pgs", "RowCnt", "Show_Role", "SUser_Id",
        "SUser_Name", "TSEqual", "Used_Pgs", "User_Id", "User_Name", "Valid_Name", "Valid_User", "TextPtr"})
    list.AddBuiltin(QString::fromLatin1(name));
  // clang-format on
}

void TvxSybaseSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  strings = tsql::ComparisonOperators();
}

void TvxSybaseSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  // The base operators are offered for both server kinds; Except and Intersect follow them only
  // for ASA. The result thus depends on the version detected so far.
  TvxCatalogueSyntaxProvider::GetUnionOperatorsList(strings);
  if (FServerVersion == svSybaseASA)
    strings << QStringLiteral("Except") << QStringLiteral("Intersect");
}

// Hints and the FOR and OPTION clauses are read and never written; a JOIN without ON
// is written as the comma join it reads as; an aggregate called with empty brackets is
// written with *.
const TvxRenderRewrites& TvxSybaseSyntaxProvider::RenderRewrites() const
{
  // The table is built on the first call and then shared by all providers of this class, so it
  // must not depend on the server version.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    for (const char* word : {"WITH", "FASTFIRSTROW", "HOLDLOCK", "NOLOCK", "PAGLOCK", "READCOMMITED",
                             "READPAST", "READUNCOMMITED", "REPEATABLEREAD", "ROWLOCK", "SERIALIZABLE",
                             "TABLOCK", "TABLOCKX", "UPDLOCK", "XLOCK", "LOOP", "HASH", "MERGE", "REMOTE"})
      r.DroppedWords << QString::fromLatin1(word);
    r.DroppedTails = {QStringLiteral("FOR"), QStringLiteral("OPTION")};
    r.Synonyms = {{QStringLiteral("JOIN"), QStringLiteral(",")}};
    r.StarInEmptyCall = true;
    return r;
  }();
  return rewrites;
}

bool TvxSybaseSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // These types are written with a length, so they are not of fixed size. Case does not matter:
  // "VarChar" gives false and "int" gives true.
  static const QStringList sized{QStringLiteral("char"),    QStringLiteral("nchar"),
                                 QStringLiteral("varchar"), QStringLiteral("nvarchar"),
                                 QStringLiteral("binary"),  QStringLiteral("varbinary")};
  return !sized.contains(typeName, Qt::CaseInsensitive);
}

QString TvxSybaseSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsSbForm"));
  // The base class is asked only when the standard lookup finds no key for this object.
  return key.isEmpty() ? TvxCatalogueSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

// ---- Catalogue ----

// ---- Row limits ----

bool TvxSybaseSyntaxProvider::IsSupportOrderByIn(const TSQLSubDaderSelectExpression* select,
                                                 const TSQLGroupByList*,
                                                 const TSQLSubSelectStatement* subQuery) const
{
  const TSybaseSubDaderSelectExpressionExtender* x = SybaseSelectExtender(select);
  // Transact-SQL takes ORDER BY in a subquery only together with a row limit. Outside a subquery
  // the answer is true whatever the block holds; inside one the block needs a top part, either
  // FIRST or TOP.
  return !subQuery || (x && x->TopPart());
}

bool TvxSybaseSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                             QString& count) const
{
  // The offset stays empty on every path; only the count is filled below.
  offset.clear();
  count.clear();
  // A union has no single block to read from, so it gives false, as does a block without a top
  // part. A null statement ends here too, because both helpers pass null on.
  const TSybaseSubDaderSelectExpressionExtender* x = SybaseSelectExtender(SingleSelectBlock(statement));
  if (!x || !x->TopPart())
    return false;
  if (const auto* top = dynamic_cast<const TSQLSubDaderTopRows*>(x->TopPart())) {
    // The count is an expression and not just a number, so it is returned as SQL text in the
    // server's form. A TOP node without a count leaves the text empty but still returns true.
    if (top->RowCount())
      count = top->RowCount()->SimpleSQL(statement->Context()->SQLVavezarExpressionForServer());
  } else if (dynamic_cast<const TSQLSubDaderFirstSkipClause*>(x->TopPart())) {
    // FIRST returns one row, so it reads as a count of 1.
    count = QStringLiteral("1");
  }
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxSybaseSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& /*offset*/,
                                              const QString& count) const
{
  if (!statement)
    return nullptr;
  TvxBaseSQLContext* context = statement->Context();
  // The clone shares the context of the original, and the original is left unchanged.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, context);
  clone->RestoreColumnPrefixRecursive(true);
  // A union of A and B, for example, has two items and is wrapped; a plain SELECT skips this step
  // and gets its limit directly.
  if (!SingleSelectBlock(clone.get())) {
    // TOP limits one SELECT block: SELECT TOP n * FROM (union) q.
    auto inner = NewNode<TSQLSubSelectStatement>(context);
    // Taking item 0 each time moves the blocks over in their order: A first, then B, until the
    // clone is empty.
    while (clone->GetCount() > 0)
      inner->Add(clone->Extract(0));
    // The sort order moves along with the blocks, so it stays with the union and does not end up
    // on the outer SELECT.
    inner->SetOrderBy(clone->ExtractOrderBy());
    std::unique_ptr<TSQLSubSelectStatement> wrapped = WrapDader(std::move(inner));
    // A new top statement is needed because the wrapped result is a sub-select statement, while
    // this method returns a TSQLSelectStatement.
    auto outer = NewNode<TSQLSelectStatement>(context);
    // The common table expressions the union reads stay in front of the whole statement.
    if (clone->WithClause())
      outer->SetWithClause(CloneNode(clone->WithClause(), context));
    // The wrapper's first item is the SELECT around the union, and it becomes the sole block of
    // the new statement.
    outer->Add(wrapped->Extract(0));
    // This destroys the old clone, so its blocks, sort order and common table expressions have to
    // be taken over before this line.
    clone = std::move(outer);
  }
  // After the wrapping the block is looked up again, since it now belongs to another statement.
  if (TSybaseSubDaderSelectExpressionExtender* x = SybaseSelectExtender(SingleSelectBlock(clone.get()))) {
    // The old FIRST or TOP goes in any case, together with its START AT. An empty count therefore
    // removes the limit.
    x->SetTopPart(nullptr);
    if (!count.isEmpty())
      if (std::unique_ptr<TSQLExpressionItem> rows = context->ParseExpression(count)) {
        auto top = NewNode<TSQLSubDaderTopRows>(context);
        top->SetRowCount(std::move(rows));
        x->SetTopPart(std::move(top));
      }
  }
  // Run on the finished tree, so that the wrapping and the new limit are included.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

// Initialized at compile time, so its use by other static objects does not depend on
// initialization order.
constinit const TvxDialectDescriptor TvxSybaseSyntaxProvider::Dialect{&staticMetaObject, "sybase", "Sy"};

} // namespace vx
