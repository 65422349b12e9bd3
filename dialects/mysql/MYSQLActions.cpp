/*
 * Holds the actions a MySQL parser calls to turn recognised syntax into tree nodes. One group
 * stores MySQL clauses on the extender of a SELECT, GROUP BY list or string token; the others
 * build limits, predicates, aggregates and type words. Nodes travel as unique_ptr, so each call
 * takes over its operands and the caller owns the result. Several actions read their word from the
 * parser itself, so they have to run while the parser stands on that word.
 */
#include "dialects/mysql/MYSQLActions.h"

#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/mysql/TMYSQLEmptyNamePart.h"

namespace vx::my {

using actions::Make;
using actions::UExpr;

namespace {

// Null when the SELECT carries no extender or that of another dialect; the setters below then do
// nothing, and a node passed to them by value is destroyed.
TMYSQLSubDaderSelectExpressionExtender* ExtenderOf(TSQLSubDaderSelectExpression& select)
{
  return dynamic_cast<TMYSQLSubDaderSelectExpressionExtender*>(select.Extender());
}

} // namespace

// Options add up over repeated calls, unlike the clauses below, which are set as a whole.
void AddOption(TSQLSubDaderSelectExpression& select, TMYSQLSubDaderSelectOption option)
{
  if (auto* x = ExtenderOf(select))
    x->IncludeOption(option);
}

void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TMYSQLSelectIntoFile> into)
{
  if (auto* x = ExtenderOf(select))
    x->SetIntoFile(std::move(into));
}

void SetLimit(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLLimit> limit)
{
  if (auto* x = ExtenderOf(select))
    x->SetLimit(std::move(limit));
}

void SetProcedure(TSQLSubDaderSelectExpression& select, UExpr call)
{
  if (auto* x = ExtenderOf(select))
    x->SetProcedure(std::move(call));
}

void SetLockMode(TSQLSubDaderSelectExpression& select, TMYSQLSubDaderLockMode mode)
{
  if (auto* x = ExtenderOf(select))
    x->SetLockMode(mode);
}

void SetRollup(TSQLGroupByList& list)
{
  if (auto* x = dynamic_cast<TMYSQLGroupByListExtender*>(list.Extender()))
    x->SetWithRollup(true);
}

// Both parts are handed over in any case, so a null introducer or collation is passed on as null.
void SetStringParts(TastTokenString& text, std::unique_ptr<TastTokenIdentifier> introducer,
                    std::unique_ptr<TastTokenIdentifier> collation)
{
  if (auto* x = dynamic_cast<TMYSQLastTokenStringExtender*>(text.Extender())) {
    x->SetIntroducer(std::move(introducer));
    x->SetCollation(std::move(collation));
  }
}

// Count alone. The three limit builders return the same base type but create different node
// classes, which keeps the written form apart from the numbers.
std::unique_ptr<TSQLLimit> Limit(const TvxBaseParser& parser, std::int32_t count)
{
  auto limit = Make<TSQLLimit>(parser);
  limit->SetLimitCount(count);
  return limit;
}

// For the comma form, where the offset comes first: LIMIT 5, 10 is offset 5 and count 10.
std::unique_ptr<TSQLLimit> OffsetLimit(const TvxBaseParser& parser, std::int32_t offset, std::int32_t count)
{
  auto limit = Make<TSQLOffsetLimit>(parser);
  limit->SetLimitOffset(offset);
  limit->SetLimitCount(count);
  return limit;
}

// For the keyword form, where the count comes first: LIMIT 10 OFFSET 5 is count 10 and offset 5.
// Both numbers have the same type, so swapping them against OffsetLimit compiles without a
// warning.
std::unique_ptr<TSQLLimit> LimitOffset(const TvxBaseParser& parser, std::int32_t count, std::int32_t offset)
{
  auto limit = Make<TSQLLimitOffset>(parser);
  limit->SetLimitCount(count);
  limit->SetLimitOffset(offset);
  return limit;
}

// Builds an equality between the operand and a True or False constant, chosen by the parser's
// current word. The comparison ignores case, so TRUE and true both give True; every other word
// gives False, which leaves it to the grammar to call this for those two words only.
UExpr TruthTest(const TvxBaseParser& parser, UExpr left)
{
  const bool isTrue = actions::Text(parser).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
  auto b = actions::Binary(parser, std::move(left), QStringLiteral("="));
  auto value = Make<TSQLExpressionConstant>(parser);
  value->AddKeyword(isTrue ? QStringLiteral("True") : QStringLiteral("False"));
  b->SetRightOperand(std::move(value));
  return b;
}

// The left operand and the operator go in through the constructor; the right one is attached
// afterwards.
UExpr Compare(const TvxBaseParser& parser, UExpr left, std::unique_ptr<TSQLOperator> op, UExpr right)
{
  auto b = Make<TSQLExpressionOperatorBinary>(parser, std::move(left), std::move(op));
  b->SetRightOperand(std::move(right));
  return b;
}

UExpr IsNull(const TvxBaseParser& parser, UExpr left, bool negated)
{
  auto n = Make<TSQLExpressionIsNull>(parser, std::move(left));
  n->SetNegated(negated);
  return n;
}

UExpr Like(const TvxBaseParser& parser, UExpr left, bool negated, const QString& keyword, UExpr pattern,
           UExpr escape)
{
  return actions::Like(parser, std::move(left), negated, keyword, std::move(pattern), std::move(escape));
}

UExpr Between(const TvxBaseParser& parser, UExpr left, bool negated, UExpr low, UExpr high)
{
  return actions::Between(parser, std::move(left), negated, std::move(low), std::move(high));
}

// Passes both the sub-query and the value list on, so one action serves both forms of IN.
UExpr In(const TvxBaseParser& parser, UExpr left, bool negated, std::unique_ptr<TSQLSubSelectStatement> sub,
         std::unique_ptr<TSQLExpressionsList> list)
{
  return actions::In(parser, std::move(left), negated, std::move(sub), std::move(list));
}

UExpr Exists(const TvxBaseParser& parser, std::unique_ptr<TSQLSubSelectStatement> sub)
{
  auto n = Make<TSQLExpressionExists>(parser);
  n->SetSubDader(std::move(sub));
  return n;
}

UExpr Parameter(const TvxBaseParser& parser)
{
  // The scanner reads any run of name characters after the prefix as this
  // parameter, keywords included: the name is written back as it came.
  return actions::PrefixedParameter(parser, true, {{u"`", u"`"}, {u"\"", u"\""}});
}

// Builds the call as a regular aggregate node with a single argument, for use where no further
// clauses have to be kept inside the brackets.
UExpr GroupConcat(TvxBaseParser& parser, bool distinct, UExpr argument)
{
  auto name = Make<TSQLQualifiedName>(parser);
  name->AddName(Make<TastTokenIdentifier>(parser, QStringLiteral("Group_Concat"), false));
  // The name is normalised before the aggregate takes it over, since the local pointer is empty
  // after the move. Without a context the spelling Group_Concat stays.
  if (TvxBaseSQLContext* context = parser.SQLContext())
    context->AggregateNormalize(name.get());
  auto arguments = Make<TSQLExpressionsList>(parser);
  arguments->Add(std::move(argument));
  auto aggregate = Make<TSQLExpressionAggregate>(parser, std::move(name));
  aggregate->SetParamPrefix(distinct ? TSQLAggregateParamPrefix::ppDistinct
                                     : TSQLAggregateParamPrefix::ppAll);
  aggregate->SetArguments(std::move(arguments));
  return aggregate;
}

// Starts a GROUP_CONCAT that is kept as a plain node list. The opening bracket is written but not
// closed: the caller appends whatever follows the first argument and then the closing bracket.
std::unique_ptr<TastNodeWithList> GroupConcatHead(const TvxBaseParser& parser, bool distinct, UExpr first)
{
  auto list = Make<TastNodeWithList>(parser);
  list->AddKeyword(QStringLiteral("Group_Concat"));
  list->AddSymbol(QStringLiteral("("));
  if (distinct) {
    list->AddKeyword(QStringLiteral("Distinct"));
    list->AddNode(std::move(first), true);
  } else {
    list->AddNode(std::move(first));
  }
  return list;
}

void EmptyBrackets(TSQLExpressionConstant& constant)
{
  constant.AddSymbol(QStringLiteral("("));
  constant.AddSymbol(QStringLiteral(")"));
}

// Replaces a missing name part with an explicit empty node, so callers get a non-null part and the
// position in the name is kept.
std::unique_ptr<TastTokenIdentifier> OrEmpty(const TvxBaseParser& parser,
                                             std::unique_ptr<TastTokenIdentifier> id)
{
  if (id)
    return id;
  return Make<TMYSQLEmptyNamePart>(parser);
}

// Maps the parser's current word to the spelling used for output. The table is static, so it is
// built on the first call and shared by later ones; a new type or interval word needs its spelling
// added here.
QString Word(const TvxBaseParser& parser)
{
  // clang-format off
  static const actions::TvxWordSpellings words{
      "Bool", "Boolean", "Date", "Time", "DateTime", "TinyBLOb", "TinyText", "MediumBLOb", "MediumText",
      "LongBLOb", "LongText", "Geometry", "Point", "LineString", "Polygon", "MultiGeometry", "MultiPoint",
      "MultiLineString", "MultiPolygon", "Bit", "TinyInt", "SmallInt", "MediumInt", "Int", "Unsigned",
      "Integer", "BigInt", "TimeStamp", "Year", "NChar", "NVarChar", "VarChar", "National", "Char",
      "Character", "Varying", "Binary", "VarBinary", "BLOb", "Text", "Float", "Double", "Precision",
      "Decimal", "Dec", "Numeric", "Fixed", "Enum", "Set",
      "Microsecond", "Second", "Minute", "Hour", "Day", "Week", "Month", "Quarter",
      "Second_Microsecond", "Minute_Microsecond", "Minute_Second", "Hour_Microsecond", "Hour_Second",
      "Hour_Minute", "Day_Microsecond", "Day_Second", "Day_Minute", "Day_Hour", "Year_Month",
      "TimeZone_Hour", "TimeZone_Minute"};
  // clang-format on
  return words.Word(parser);
}

// Takes the type by reference, so the shared action can work on the caller's pointer across the
// words of one type, such as Double Precision.
void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type)
{
  actions::TypeWord(parser, type, Word(parser));
}

// The same spelling table, with the word going to a node list instead of a type.
void FieldWord(const TvxBaseParser& parser, TastNodeWithList& field)
{
  actions::TypeWord(field, Word(parser));
}

} // namespace vx::my
