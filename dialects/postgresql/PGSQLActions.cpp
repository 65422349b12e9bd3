/*
 * Helpers for the PostgreSQL grammar: two read settings of the running parse, the others turn
 * parsed pieces into syntax tree nodes. Node builders take ownership of their operands and mostly
 * hand back one finished expression, so a chain of predicates grows by passing each result in as
 * the next operand. Word and IsTest depend on the parser's current token and must be called before
 * it moves on. INTO, LIMIT and OFFSET are not built into expressions but handed to the extender of
 * the SELECT they belong to.
 */
#include "dialects/postgresql/PGSQLActions.h"

#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/parse/EvxSQLError.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "dialects/postgresql/PGSQLParser.h"
#include "dialects/postgresql/TPgSQLSelectIntoClause.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"

#include <typeinfo>

namespace vx {

const QStringList& PGSQLComparisonOperators(const TvxBaseParser& parser)
{
  // Asked before every operand the walk reads: the dialect's own parser is
  // told by its type alone, a class derived from it by the cast.
  static const QStringList none;
  const auto* pg = typeid(parser) == typeid(PGSQLParser) ? static_cast<const PGSQLParser*>(&parser)
                                                          : dynamic_cast<const PGSQLParser*>(&parser);
  // The reference is to the parser's own list and must not outlive the parser; the static empty
  // list serves the other case.
  return pg ? pg->ComparisonOperators() : none;
}

bool PGSQLDenyIntoClause(const TvxBaseParser& parser)
{
  const TvxBaseSQLContext* context = parser.SQLContext();
  const TvxBaseSyntaxProvider* provider = context ? context->SyntaxProvider() : nullptr;
  // A parse without a context or without a provider forbids nothing.
  return provider && provider->DenyIntoClause();
}

} // namespace vx

namespace vx::pg {

using actions::Make;
using actions::UExpr;

QString Word(const TvxBaseParser& parser)
{
  // clang-format off
  static const actions::TvxWordSpellings words{
      "BigInt", "Int8", "BigSerial", "Serial8", "Int", "Int4", "Integer", "Bool", "Boolean", "Box", "ByteA",
      "cidr", "Circle", "Date", "Double", "Precision", "Float8", "INet", "Line", "LSeg", "MACAddr", "Money",
      "Path", "Point", "Polygon", "Real", "Float4", "SmallInt", "Int2", "Serial", "Serial4", "Text", "Time",
      "TimeTZ", "TimeStamp", "TimeStampTZ", "Bit", "Varying", "VarBit", "Char", "Character", "Interval",
      "Float", "NChar", "NVarChar", "VarChar", "Binary", "VarBinary", "Decimal", "Numeric", "With", "Without",
      "Zone", "Year", "Month", "Day", "Hour", "Minute", "Second", "Milliseconds", "Microseconds",
      "TimeZone_Hour", "TimeZone_Minute", "Century", "Decade", "DoY", "DoW", "Epoch", "IsoDoW", "IsoYear",
      "Millennium", "Quarter", "TimeZone", "Week", "Char_Length", "Character_Length", "Octet_Length",
      "Bit_Length"};
  // clang-format on
  return words.Word(parser);
}

void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type)
{
  actions::TypeWord(parser, type, Word(parser));
}

std::unique_ptr<TastTokenIdentifier> OrEmpty(const TvxBaseParser& parser,
                                             std::unique_ptr<TastTokenIdentifier> id)
{
  if (id)
    return id;
  // The gap stays a name part of its own, so a..b does not shrink to a.b.
  return Make<TPGSQLEmptyNamePart>(parser);
}

UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
           std::unique_ptr<TSQLExpressionsList> arguments, std::unique_ptr<TSQLOrderByClause> orderBy)
{
  // Only the name is used for a star call such as count(*); the other arguments are dropped with
  // the parameters.
  if (star)
    return Make<TSQLExpressionAggregate>(parser, std::move(name));
  TvxBaseSQLContext* context = parser.SQLContext();
  // The catalogue checks read the name, so they have to come before it is moved into a node.
  // Without a context no name counts as listed.
  const bool listed =
      context &&
      (context->IsNameOfPrefixedAggregate(name.get()) || context->IsNameOfAggregate(name.get()) ||
       context->IsNameOfMultiparamAggregate(name.get()) || context->IsNameOfCustomAggregate(name.get()));
  // An unlisted name becomes a plain function only if nothing aggregate-like was written: f(x) is
  // a function, f(DISTINCT x) an aggregate.
  if (!listed && !distinct && !orderBy) {
    auto function = Make<TSQLExpressionFunction>(parser, std::move(name));
    function->SetArguments(std::move(arguments));
    return function;
  }
  // Changes the name in place, so it must precede the move below. An unlisted name keeps the
  // spelling it was written with.
  if (listed)
    context->AggregateNormalize(name.get());
  auto aggregate = Make<TSQLExpressionAggregate>(parser, std::move(name));
  // ppAll also stands for a call with neither word written, since only DISTINCT is passed in.
  aggregate->SetParamPrefix(distinct ? TSQLAggregateParamPrefix::ppDistinct
                                     : TSQLAggregateParamPrefix::ppAll);
  aggregate->SetArguments(std::move(arguments));
  aggregate->SetOrdering(std::move(orderBy));
  return aggregate;
}

UExpr Binary(const TvxBaseParser& parser, UExpr left, std::unique_ptr<TSQLOperator> op, UExpr right)
{
  // The left operand goes in with the constructor and may be null; the right one is attached
  // afterwards.
  auto b = Make<TSQLExpressionOperatorBinary>(parser, std::move(left), std::move(op));
  b->SetRightOperand(std::move(right));
  return b;
}

UExpr Between(const TvxBaseParser& parser, UExpr operand, bool negated, UExpr low, UExpr high)
{
  auto n = Make<TSQLExpressionBetween>(parser, std::move(operand), std::move(low), std::move(high));
  n->SetNegated(negated);
  return n;
}

UExpr In(const TvxBaseParser& parser, UExpr operand, bool negated,
         std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list)
{
  // The sub-query decides the form: when it is present the list is ignored, otherwise the list is
  // passed on as it is.
  if (sub) {
    auto n = Make<TSQLExpressionInSubDader>(parser, std::move(operand));
    n->SetSubDader(std::move(sub));
    n->SetNegated(negated);
    return n;
  }
  auto n = Make<TSQLExpressionInSet>(parser, std::move(operand));
  n->SetValues(std::move(list));
  n->SetNegated(negated);
  return n;
}

UExpr IsTest(const TvxBaseParser& parser, UExpr operand, bool negated)
{
  std::unique_ptr<TSQLExpressionIs> n;
  // The kind of test comes from the current token, not from an argument, so the value word must
  // still be current here.
  switch (parser.CurrentToken()->Kind()) {
  case postgresql::_true:
    n = Make<TSQLExpressionIsTrue>(parser, std::move(operand));
    break;
  case postgresql::_false:
    n = Make<TSQLExpressionIsFalse>(parser, std::move(operand));
    break;
  case postgresql::_null:
    n = Make<TSQLExpressionIsNull>(parser, std::move(operand));
    break;
  default:
    // Every kind other than the three above ends up here, so the grammar must let only UNKNOWN
    // through as the fourth word.
    n = Make<TSQLExpressionIsUnknown>(parser, std::move(operand));
  }
  // Negation is a flag on the common base: IS NOT NULL is the IsNull node with the flag set, not a
  // class of its own.
  n->SetNegated(negated);
  return n;
}

UExpr FieldSelection(const TvxBaseParser& parser, UExpr operand, std::unique_ptr<TastTokenIdentifier> field)
{
  auto n = Make<TSQLExpressionFieldSelection>(parser, std::move(operand));
  n->SetField(std::move(field));
  return n;
}

UExpr AtTimeZone(const TvxBaseParser& parser, UExpr operand, std::unique_ptr<TastTokenString> zone)
{
  // There is no dedicated node: the operand, the three keywords and the zone string form a flat
  // list in written order, which is then wrapped as an expression.
  auto list = Make<TastNodeWithList>(parser);
  list->AddNode(std::move(operand));
  list->AddKeyword(QStringLiteral("At"), true);
  list->AddKeyword(QStringLiteral("Time"), true);
  list->AddKeyword(QStringLiteral("Zone"), true);
  list->AddNode(std::move(zone), true);
  return actions::NodesList(parser, std::move(list));
}

void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TPgSQLSelectIntoClause> into)
{
  // The cast also yields null for a missing extender or one of another class; the clause is then
  // destroyed on return.
  if (auto* x = dynamic_cast<TPgSQLSubDaderSelectExpressionExtender*>(select.Extender()))
    x->SetIntoClause(std::move(into));
}

void SetLimits(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLLimit> limit,
               std::unique_ptr<TSQLOffset> offset)
{
  if (auto* x = dynamic_cast<TPgSQLSubSelectStatementExtender*>(statement.Extender())) {
    // Both are handed over even when null, so LIMIT without OFFSET passes a null offset.
    x->SetLimit(std::move(limit));
    x->SetOffset(std::move(offset));
  }
}

} // namespace vx::pg
