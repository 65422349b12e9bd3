/*
 * Describes the Advantage dialect to the rest of the library: which scanner and parser to use,
 * which functions and operators exist, how dates are written and how a query is limited. The
 * constructor registers the extender that holds TOP on a SELECT, and both limit methods find it
 * again through SingleSelectBlock and TopOf. GetDaderLimits reads the limit, while
 * TransformDaderLimits works on a clone and leaves the caller's statement as it was. The getters
 * that read dates and times share StringConstantText.
 */
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/VxNameLists.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/utils/VxHelpers.h"
#include "dialects/advantage/AdvantageParser.h"
#include "dialects/advantage/AdvantageScanner.h"
#include "dialects/advantage/TAdvantageSubDaderSelectExpressionExtender.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

namespace {

// Null for a null statement, for a union of two or more parts, and for a lone item of another
// class. Callers read null as having no single place for a TOP.
TSQLSubDaderSelectExpression* SingleSelectBlock(TSQLSubSelectStatement* statement)
{
  return statement && statement->GetCount() == 1
             ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
             : nullptr;
}

TSQLSelectTopExtender* TopOf(TSQLSubDaderSelectExpression* select)
{
  return select ? TSQLSelectTopExtender::Of(*select) : nullptr;
}

// The unquoted text of a string constant, brackets around it removed; else empty.
QString StringConstantText(TSQLExpressionItem* expression)
{
  // The casts give null for another kind of node, so a column name or a function call ends as an
  // empty string; ('2024-01-31') gives 2024-01-31.
  const auto* constant = dynamic_cast<const TSQLExpressionConstant*>(ExpressionRemoveBrackets(expression));
  if (!constant || constant->GetCount() != 1)
    return QString();
  const auto* string = dynamic_cast<const TastTokenString*>(constant->GetItems(0));
  return string ? SQLUnquoteString(string->Token()) : QString();
}

} // namespace

TvxAdvantageSyntaxProvider::TvxAdvantageSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  // TopOf depends on this registration: without the extender a SELECT has nowhere to keep its TOP,
  // and GetDaderLimits would report no limit.
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TAdvantageSubDaderSelectExpressionExtender::StaticClass());
  // ~ glued to a name reads as part of the name: the operator is written apart.
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  // %0:s takes the field list and %1:s the object, so * and Orders give select top 0 * from Orders
  // a. TOP 0 returns the columns without rows.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select top 0 %0:s from %1:s a"));
}

const TvxServerCatalogue* TvxAdvantageSyntaxProvider::ServerCatalogue() const
{
  return &AdvantageCatalogue();
}

std::vector<int> TvxAdvantageSyntaxProvider::GetStringTokenIds() const
{
  // Must name the kind that the scan table gives to '..' text. Text in ".." or [..] is a quoted
  // name here and so is left out.
  return {advantage::_ASCIIStringLiteral};
}

std::unique_ptr<TvxBaseScanner> TvxAdvantageSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<AdvantageScanner>();
}

std::unique_ptr<TvxBaseParser> TvxAdvantageSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                     TvxBaseSQLContext* context) const
{
  return std::make_unique<AdvantageParser>(scanner, context);
}

void TvxAdvantageSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

// Not the standard list: Count is a prefixed aggregate here, the other four are not.
void TvxAdvantageSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Avg", "Max", "Min", "Sum"});
}

void TvxAdvantageSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxAdvantageSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The base class goes first and the names below are added to its list. Avg, Count, Max, Min and
  // Sum are not in this table, as the aggregate getters supply them.
  TvxCatalogueSyntaxProvider::GetBuiltinFunctionNames(list);
  static const char* const names[] = {"CurDate",
                                      "Current_Date",
                                      "Current_Time",
                                      "Current_Timestamp",
                                      "CurTime",
                                      "DayName",
                                      "DayOfMonth",
                                      "DayOfWeek",
                                      "DayOfYear",
                                      "Extract",
                                      "Hour",
                                      "Minute",
                                      "Month",
                                      "MonthName",
                                      "Now",
                                      "Quarter",
                                      "Second",
                                      "TimestampAdd",
                                      "TimestampDiff",
                                      "Week",
                                      "Year",
                                      "Abs",
                                      "ACos",
                                      "ASin",
                                      "ATan",
                                      "ATan2",
                                      "Ceiling",
                                      "Cos",
                                      "Cot",
                                      "Degrees",
                                      "Exp",
                                      "Floor",
                                      "Log",
                                      "Log10",
                                      "Mod",
                                      "Pi",
                                      "Power",
                                      "Radians",
                                      "Rand",
                                      "Round",
                                      "Sign",
                                      "Sin",
                                      "Sqrt",
                                      "Tan",
                                      "Truncate",
                                      "Ascii",
                                      "Bit_Length",
                                      "Char",
                                      "Character_Length",
                                      "Char_Length",
                                      "Collate",
                                      "Concat",
                                      "Insert",
                                      "LCase",
                                      "Left",
                                      "Length",
                                      "Locate",
                                      "Lower",
                                      "LTrim",
                                      "Octet_Length",
                                      "Position",
                                      "Repeat",
                                      "Replace",
                                      "Right",
                                      "RTrim",
                                      "Space",
                                      "SubString",
                                      "Trim",
                                      "UCase",
                                      "Upper",
                                      "ApplicationId",
                                      "Cast",
                                      "Coalesce",
                                      "Contains",
                                      "Convert",
                                      "Database",
                                      "Difference",
                                      "IfNull",
                                      "IIf",
                                      "IsNull",
                                      "LastAutoInc",
                                      "NewIdString",
                                      "Score",
                                      "ScoreDistinct",
                                      "SoundEx",
                                      "User"};
  for (const char* name : names)
    list.AddBuiltin(QString::fromLatin1(name));
}

void TvxAdvantageSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  // Assigning a new list drops whatever the caller had in it. != is absent because the scanner
  // makes no token of a lone !.
  strings = QStringList{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                        QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

QString TvxAdvantageSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // The key has to equal the one RegisterForms uses for this dialect's form. An empty answer means
  // that the object has no standard form here, and the base class then decides.
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsAdvantageForm"));
  return key.isEmpty() ? TvxCatalogueSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

bool TvxAdvantageSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // The whole name is compared without regard to case: VarChar gives false, integer gives true.
  for (const char* sized : {"char", "varchar", "binary", "varbinary"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

QString TvxAdvantageSyntaxProvider::GetDateString(const QDate& value) const
{
  // An invalid QDate formats to an empty string, which leaves just the two quotes.
  return u'\'' + value.toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
}

QString TvxAdvantageSyntaxProvider::GetTimeString(const QTime& value) const
{
  // Parts of a second are dropped: 10:00:00.750 becomes '10:00:00'.
  return u'\'' + value.toString(QStringLiteral("HH:mm:ss")) + u'\'';
}

QString TvxAdvantageSyntaxProvider::GetDateTimeString(const QDateTime& value) const
{
  return u'\'' + value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\'';
}

QString TvxAdvantageSyntaxProvider::GetDate(TSQLExpressionItem* expression) const
{
  // The caller gets the text between the quotes as written; nothing here checks that it is a date.
  return StringConstantText(expression);
}

QString TvxAdvantageSyntaxProvider::GetTime(TSQLExpressionItem* expression) const
{
  return StringConstantText(expression);
}

QString TvxAdvantageSyntaxProvider::GetDateTime(TSQLExpressionItem* expression) const
{
  return StringConstantText(expression);
}

bool TvxAdvantageSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                                QString& count) const
{
  // Cleared before the early return, so a caller that gets false also finds both strings empty.
  offset.clear();
  count.clear();
  const TSQLSelectTopExtender* x = TopOf(SingleSelectBlock(statement));
  if (!x || !x->TopRows())
    return false;
  TvxBaseSQLContext* context = statement->Context();
  // Either part may be missing, and its string then stays empty. For TOP 10 START AT 21 count
  // becomes 10 and offset 21.
  if (TastNode* rows = x->TopRows()->RowCount())
    count = rows->SimpleSQL(context->SQLVavezarExpressionForServer());
  if (TastNode* start = x->TopRows()->StartAt())
    offset = start->SimpleSQL(context->SQLVavezarExpressionForServer());
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxAdvantageSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                                 const QString& count) const
{
  if (!statement)
    return nullptr;
  TvxBaseSQLContext* context = statement->Context();
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, context);
  clone->RestoreColumnPrefixRecursive(true);
  // A single plain SELECT skips this block and takes the TOP directly; anything else is first made
  // into a derived table.
  if (!SingleSelectBlock(clone.get())) {
    // TOP limits one SELECT block: the union goes inside, its columns named, so that
    // SELECT TOP n * FROM (union) q returns them.
    ExpandDaderColumns(clone->FirstUnionSubDader());
    auto inner = NewNode<TSQLSubSelectStatement>(context);
    // Taking item 0 until none is left moves the parts over in their order, without copying.
    while (clone->GetCount() > 0)
      inner->Add(clone->Extract(0));
    // The sort order belongs to the union as a whole, so it goes inside with the parts it sorts.
    inner->SetOrderBy(clone->ExtractOrderBy());
    std::unique_ptr<TSQLSubSelectStatement> wrapped = WrapDader(std::move(inner));
    // WrapDader yields a sub-query statement but the method returns a TSQLSelectStatement, so the
    // wrapped parts are moved into a fresh one. The emptied clone is released by the assignment.
    clone = NewNode<TSQLSelectStatement>(context);
    while (wrapped->GetCount() > 0)
      clone->Add(wrapped->Extract(0));
    clone->SetOrderBy(wrapped->ExtractOrderBy());
  }
  if (TSQLSelectTopExtender* x = TopOf(SingleSelectBlock(clone.get()))) {
    // An old limit goes first, so an empty count removes the TOP that the query had.
    x->SetTop(nullptr);
    if (!count.isEmpty()) {
      auto top = NewNode<TSQLSubDaderTopRows>(context);
      // For count 10 and offset 21 this builds TOP 10 START AT 21. The offset is passed on as
      // given, just as GetDaderLimits hands back START AT unchanged.
      top->SetRowCount(context->ParseExpression(count));
      if (!offset.isEmpty())
        top->SetStartAt(context->ParseExpression(offset));
      x->SetTop(std::move(top));
    }
  }
  // Run last, once the tree has its final shape, because nodes were moved and added above.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

// constinit makes the compiler set this up, so code that runs before main can already read it.
constinit const TvxDialectDescriptor TvxAdvantageSyntaxProvider::Dialect{&staticMetaObject, "advantage",
                                                                         "Ad"};

} // namespace vx
