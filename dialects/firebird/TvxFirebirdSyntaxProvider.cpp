/*
 * Adapts the InterBase provider to Firebird: it supplies the scanner, parser, catalogue and name
 * lists, and reads and writes row limits. The constructor attaches a Firebird extender to each
 * SELECT, and that extender holds the FIRST/SKIP clause the limit methods work on. GetDaderLimits
 * reads the clause as text, while TransformDaderLimits puts a new one on a clone, first turning a
 * union into a single SELECT. The server version is shared state: it sets the number given to the
 * parser and gates several answers, so a change of it is notified.
 */
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxRenderRewrites.h"
#include "core/providers/VxNameLists.h"
#include "dialects/firebird/FBParser.h"
#include "dialects/firebird/FBScanner.h"
#include "dialects/firebird/TFirebirdSQLSubDaderSelectExpressionExtender.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

namespace {

// Accepts null and yields null for it, so callers can pass the result of SingleSelect straight in
// and test once.
TFirebirdSQLSubDaderSelectExpressionExtender* ExtenderOf(TastNodeBase* node)
{
  auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node);
  return select ? dynamic_cast<TFirebirdSQLSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
}

// The only SELECT of a statement, or null for a union.
TSQLSubDaderSelectExpression* SingleSelect(const TSQLSubSelectStatement* statement)
{
  // Also null when the one item is not a plain SELECT; TransformDaderLimits then wraps the
  // statement just as it does a union.
  if (!statement || statement->GetCount() != 1)
    return nullptr;
  return dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
}

// "To the last row": FIRST takes a literal of type INTEGER only, so its largest value.
constexpr const char* kAllRows = "2147483647";

} // namespace

TvxFirebirdSyntaxProvider::TvxFirebirdSyntaxProvider(QObject* owner) : TvxIBSyntaxProvider(owner)
{
  // Every statement, sub-queries included, takes ROWS; every SELECT also FIRST/SKIP.
  UnregisterExtender(&TSQLSelectStatement::StaticClass());
  // The base constructor has already run, so registrations for these classes are taken off before
  // the Firebird ones are added.
  UnregisterExtender(&TSQLSubDaderSelectExpression::StaticClass());
  RegisterExtender(&TSQLSubSelectStatement::StaticClass(), &TIBSQLSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TFirebirdSQLSubDaderSelectExpressionExtender::StaticClass());
  // The first argument fills the select list and the second the source, aliased a; "first 1" keeps
  // the query to one row at most.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select first 1 %0:s from %1:s a"));
}

void TvxFirebirdSyntaxProvider::Assign(const TPersistent* source)
{
  TvxIBSyntaxProvider::Assign(source);
  // A source of another class gives only the inherited settings, and the version here stays as it
  // was.
  if (const auto* other = dynamic_cast<const TvxFirebirdSyntaxProvider*>(source))
    SetServerVersion(other->ServerVersion());
}

void TvxFirebirdSyntaxProvider::SetServerVersion(TvxFirebirdVersion value)
{
  if (FServerVersion == value)
    return;
  // Stored before the notification, so that listeners asking for the version get the new one.
  FServerVersion = value;
  SendNotifications();
}

int TvxFirebirdSyntaxProvider::ParserVersion() const
{
  switch (FServerVersion) {
  case svFirebird1:
    return 10;
  case svFirebird1_5:
    return 15;
  case svFirebird2_5:
    return 25;
  // Covers svFirebird2, which is also the initial value of the field.
  default:
    return 20;
  }
}

void TvxFirebirdSyntaxProvider::SetParserParams(TvxBaseParser& parser) const
{
  TvxIBSyntaxProvider::SetParserParams(parser);
  // Set after the inherited parameters, so that the Firebird number is the one left in place.
  parser.SetVersion(ParserVersion());
}

const TvxServerCatalogue* TvxFirebirdSyntaxProvider::ServerCatalogue() const
{
  return &FirebirdCatalogue();
}

std::unique_ptr<TvxBaseScanner> TvxFirebirdSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<FBScanner>();
}

std::unique_ptr<TvxBaseParser> TvxFirebirdSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                    TvxBaseSQLContext* context) const
{
  return std::make_unique<FBParser>(scanner, context);
}

std::vector<int> TvxFirebirdSyntaxProvider::GetStringTokenIds() const
{
  // The scanner gives X'..' literals a kind of their own, so both kinds must be listed.
  return {fb::_ASCIIStringLiteral, fb::_BinaryStringLiteral};
}

void TvxFirebirdSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(list);
  // This and the other version tests compare enum values, so the enumerators must stay in
  // ascending order of release.
  if (FServerVersion >= svFirebird2)
    AddNames(list, {"List"});
}

void TvxFirebirdSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // Calls the base class by name, passing over TvxIBSyntaxProvider, so anything that class would
  // add does not enter the list. The names below do not depend on the server version, and they
  // include language words such as Case, Then and Where.
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  for (const char* name :
       {"Abs",         "ACos",         "ASCII_Char", "ASCII_Val", "ASin",     "ATan",        "ATan2",
        "Avg",         "As",           "Bin_And",    "Bin_Or",    "Bin_Shl",  "Bin_Shr",     "Bin_Xor",
        "Bit_Length",  "Case",         "Cast",       "Coalesce",  "Count",    "Ceil",        "Ceiling",
        "Char_Length", "Cos",          "CosH",       "Cot",       "Distinct", "Date",        "Day",
        "Decimal",     "DateAdd",      "DateDiff",   "Decode",    "Exp",      "Extract",     "Floor",
        "Gen_UUID",    "Hash",         "Hour",       "IF",        "IIF",      "IN",          "Like",
        "Integer",     "Left",         "Ln",         "Log",       "Log10",    "Lower",       "LPad",
        "Minute",      "Month",        "NullIF",     "MaxValue",  "MinValue", "Min",         "Max",
        "Mod",         "Octet_Length", "Overlay",    "Pi",        "Position", "Power",       "Rand",
        "Replace",     "Reverse",      "Right",      "Round",     "RPad",     "Sign",        "Sin",
        "SinH",        "SqRt",         "SubString",  "Sum",       "Second",   "Millisecond", "Tan",
        "TanH",        "Trim",         "Trunc",      "Time",      "Then",     "Timestamp",   "Upper",
        "VarChar",     "Week",         "WeekDay",    "When",      "Where",    "While",       "Year",
        "Yearday"})
    list.AddBuiltin(QString::fromLatin1(name));
}

QString TvxFirebirdSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsFbForm"));
  // An empty key means the standard choice does not cover this object, so the general one decides.
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

const TvxRenderRewrites& TvxFirebirdSyntaxProvider::RenderRewrites() const
{
  // ROWS has no BY here: nothing is rewritten.
  static const TvxRenderRewrites rewrites;
  // The static object outlives the call, which keeps the returned reference valid.
  return rewrites;
}

// ---- Row limits ----

std::unique_ptr<TSQLExpressionItem> TvxFirebirdSyntaxProvider::FirstSkipValue(TvxBaseSQLContext* context,
                                                                              const QString& text)
{
  std::unique_ptr<TSQLExpressionItem> value = context->ParseExpression(text);
  // Null is returned as it is, so callers can tell text that did not parse. The values 10, :n and
  // (1 + 1) also pass unchanged, while 1 + 1 comes back as (1 + 1).
  if (!value || dynamic_cast<TSQLExpressionConstant*>(value.get()) ||
      dynamic_cast<TSQLExpressionParameter*>(value.get()) ||
      dynamic_cast<TSQLExpressionBrackets*>(value.get()))
    return value;
  return NewNode<TSQLExpressionBrackets>(context, std::move(value));
}

bool TvxFirebirdSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                               QString& count) const
{
  // Cleared first, so both texts are empty whenever the result is false: for a union, or for a
  // SELECT without FIRST/SKIP. For FIRST 10 SKIP 20 the count is "10" and the offset "20"; without
  // SKIP the offset stays empty.
  offset.clear();
  count.clear();
  TFirebirdSQLSubDaderSelectExpressionExtender* x = ExtenderOf(SingleSelect(statement));
  const TSQLSubDaderFirstSkipClause* clause = x ? x->FirstSkip() : nullptr;
  if (!clause)
    return false;
  if (TSQLExpressionItem* e = clause->FirstCount())
    count = e->SimpleSQL(e->Context()->SQLVavezarExpressionForServer());
  if (TSQLExpressionItem* e = clause->Skip())
    offset = e->SimpleSQL(e->Context()->SQLVavezarExpressionForServer());
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxFirebirdSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                                const QString& count) const
{
  if (!statement)
    return nullptr;
  // All changes are made on a clone, so the caller's statement keeps its own limits and shape.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, statement->Context());
  clone->RestoreColumnPrefixRecursive(true);
  TvxBaseSQLContext* context = clone->Context();
  if (!SingleSelect(clone.get())) {
    // FIRST/SKIP limit one SELECT: SELECT FIRST n * FROM (union) q. WITH, ROWS and FOR
    // UPDATE stay on the outer statement.
    auto inner = NewNode<TSQLSubSelectStatement>(context);
    // Extract takes the item out of the clone, so the loop ends once it is empty, and taking index
    // 0 each time keeps the order of the union's parts.
    while (clone->GetCount() > 0)
      inner->Add(clone->Extract(0));
    // The sort order moves along with the union it belongs to, inside the derived table.
    inner->SetOrderBy(clone->ExtractOrderBy());
    std::unique_ptr<TSQLSubSelectStatement> wrapped = WrapDader(std::move(inner));
    // The clone was emptied above, so it now holds exactly one SELECT and SingleSelect finds it
    // below.
    clone->Add(wrapped->Extract(0));
  }
  if (TFirebirdSQLSubDaderSelectExpressionExtender* x = ExtenderOf(SingleSelect(clone.get()))) {
    // New limits replace the old ones rather than combine with them, and two empty texts leave the
    // SELECT without limits. In a wrapped union only the outer SELECT is touched; its parts keep
    // their own FIRST/SKIP.
    x->SetFirstSkip(nullptr);
    if (!offset.isEmpty() || !count.isEmpty()) {
      auto clause = NewNode<TSQLSubDaderFirstSkipClause>(context);
      // An offset of 20 alone gives FIRST 2147483647 SKIP 20; a count of 10 alone gives FIRST 10.
      clause->SetFirstCount(FirstSkipValue(context, count.isEmpty() ? QString::fromLatin1(kAllRows) : count));
      if (!offset.isEmpty())
        clause->SetSkip(FirstSkipValue(context, offset));
      x->SetFirstSkip(std::move(clause));
    }
  }
  // Run last, once the tree has its final shape.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

// constinit has it initialised at compile time, so static initialisers elsewhere can read it
// whatever their order.
constinit const TvxDialectDescriptor TvxFirebirdSyntaxProvider::Dialect{&staticMetaObject, "firebird", "Fb"};

} // namespace vx
