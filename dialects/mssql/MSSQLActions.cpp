/*
 * Builds the SQL Server parts of the syntax tree for the grammar's actions. Each helper takes
 * parts that are already parsed, wraps them in a node or stores them in an extender, and passes
 * ownership on through unique_ptr. Several helpers choose by the parser's current token, so they
 * must run right after that keyword is consumed and before the parser moves on. Words such as
 * OpenQuery get a fixed spelling here, whatever case the query used.
 */
#include "dialects/mssql/MSSQLActions.h"

#include "core/ast/TSQLJoinKind.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseParser.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "dialects/mssql/MSSQLTokens.h"

namespace vx::ms {

using actions::Make;
using actions::UExpr;

bool IntoAllowed(const TvxBaseParser& parser)
{
  // INTO is refused only on a provider's explicit denial; with no context, or a context without a
  // provider, it is allowed.
  const TvxBaseSQLContext* context = parser.SQLContext();
  const TvxBaseSyntaxProvider* provider = context ? context->SyntaxProvider() : nullptr;
  return !provider || !provider->DenyIntoClause();
}

void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, UExpr count, bool percent,
            bool withTies)
{
  // The percent node is held through the plain row-count type, so the steps below serve both
  // forms. TOP 10 PERCENT WITH TIES becomes a TSQLSubDaderTopPercent with the count 10 and a ties
  // marker.
  std::unique_ptr<TSQLSubDaderTopRows> top =
      percent ? Make<TSQLSubDaderTopPercent>(parser) : Make<TSQLSubDaderTopRows>(parser);
  top->SetRowCount(std::move(count));
  if (withTies)
    top->SetWithTiesMarker(Make<TSQLSubDaderTopWithTies>(parser));
  // The node is moved only when there is an extender to take it; otherwise it is still owned here
  // and is freed on return.
  if (auto* x = MSSQLSelectExtender(&select))
    x->SetTop(std::move(top));
}

void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLQualifiedName> target)
{
  if (auto* x = MSSQLSelectExtender(&select))
    x->SetInto(std::move(target));
}

void SetGroupByAll(TSQLGroupByList& list)
{
  if (auto* x = MSSQLGroupByExtender(&list))
    x->SetAll(true);
}

void SetGroupByWith(TSQLGroupByList& list, TMSSQLGroupByWith with)
{
  if (auto* x = MSSQLGroupByExtender(&list))
    x->SetWith(with);
}

void SetCompute(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLComputeClause> clause)
{
  if (auto* x = MSSQLStatementExtender(&statement))
    x->SetCompute(std::move(clause));
}

void SetFor(TSQLSubSelectStatement& statement, std::unique_ptr<TastNodeWithList> clause)
{
  if (auto* x = MSSQLStatementExtender(&statement))
    x->SetForClause(std::move(clause));
}

void SetOption(TSQLSubSelectStatement& statement, std::unique_ptr<TastNodeWithList> clause)
{
  if (auto* x = MSSQLStatementExtender(&statement))
    x->SetOptionClause(std::move(clause));
}

void SetHints(TSQLFromSource& source, std::unique_ptr<TastNodeWithList> hints)
{
  // The cast gives null both for a source without an extender and for one whose extender is of
  // another type, so one test covers both and the hints are dropped.
  if (auto* x = dynamic_cast<TMSSQLFromSourceExtender*>(source.Extender()))
    x->SetHints(std::move(hints));
}

void SetCollate(TSQLExpressionItem& expression, std::unique_ptr<TMSSQLCollate> collation)
{
  if (auto* x = dynamic_cast<TMSSQLExpressionItemExtender*>(expression.Extender()))
    x->SetCollation(std::move(collation));
}

std::unique_ptr<TSQLQualifiedName> NameOfCurrent(const TvxBaseParser& parser)
{
  auto name = Make<TSQLQualifiedName>(parser);
  name->AddName(actions::Identifier(parser));
  return name;
}

std::unique_ptr<TastTokenIdentifier> OrEmpty(const TvxBaseParser& parser,
                                             std::unique_ptr<TastTokenIdentifier> id)
{
  // The placeholder keeps the parts of a name in position: in db..t it stands between db and t, so
  // t remains the third part and does not slide into the second.
  if (id)
    return id;
  return Make<TMSSQLEmptyNamePart>(parser);
}

std::unique_ptr<TSQLFromFullTextDader> FullTextSource(const TvxBaseParser& parser)
{
  auto source = Make<TSQLFromFullTextDader>(parser);
  // Any keyword other than CONTAINSTABLE yields FreeTextTable, so call this for those two words
  // alone. Only the function word is set; the caller fills in the table, column and condition.
  const bool contains = parser.CurrentToken()->Kind() == mssql::_CONTAINSTABLE;
  source->SetFunctionKeyword(Make<TastTokenKeyword>(parser, contains ? QStringLiteral("ContainsTable")
                                                                     : QStringLiteral("FreeTextTable")));
  return source;
}

// The server's word: the SQL that reaches it must name the real function.
std::unique_ptr<TSQLDatabaseObject> OpenQueryName(const TvxBaseParser& parser)
{
  auto name = Make<TSQLDatabaseObject>(parser);
  name->AddName(Make<TastTokenKeyword>(parser, QStringLiteral("OpenQuery")));
  return name;
}

void SetJoinKind(const TvxBaseParser& parser, std::unique_ptr<TSQLJoinKind>& kind, bool inner, bool outer)
{
  // A null kind stands for an inner join and is always replaced by a node, with the flag recording
  // whether the word was written: a JOIN b gives an inner node with the keyword off, a INNER JOIN
  // b the same node with it on. For an outer kind only the OUTER flag is updated, and a kind of
  // any other type is left as it came.
  if (!kind) {
    auto k = Make<TSQLJoinKindInner>(parser);
    k->SetWithKeyword(inner);
    kind = std::move(k);
  } else if (auto* o = dynamic_cast<TSQLJoinKindOuter*>(kind.get())) {
    o->SetWithKeyword(outer);
  }
}

UExpr TruthComparison(const TvxBaseParser& parser, UExpr left)
{
  // The comparison is created with its left side only and completed below. The constant follows
  // the current token: _true gives "= True", and any other kind gives "= False".
  auto b = actions::Binary(parser, std::move(left), QStringLiteral("="));
  auto value = Make<TSQLExpressionConstant>(parser);
  value->AddKeyword(parser.CurrentToken()->Kind() == mssql::_true ? QStringLiteral("True")
                                                                  : QStringLiteral("False"));
  b->SetRightOperand(std::move(value));
  return b;
}

UExpr Like(const TvxBaseParser& parser, UExpr left, bool negated, UExpr pattern, UExpr escape)
{
  return actions::Like(parser, std::move(left), negated, QStringLiteral("Like"), std::move(pattern),
                       std::move(escape));
}

UExpr Between(const TvxBaseParser& parser, UExpr left, bool negated, UExpr low, UExpr high)
{
  return actions::Between(parser, std::move(left), negated, std::move(low), std::move(high));
}

UExpr In(const TvxBaseParser& parser, UExpr left, bool negated, std::unique_ptr<TSQLSubSelectStatement> sub,
         std::unique_ptr<TSQLExpressionsList> list)
{
  return actions::In(parser, std::move(left), negated, std::move(sub), std::move(list));
}

std::unique_ptr<TSQLExpressionFulltextSearchItem> FullTextPredicate(const TvxBaseParser& parser)
{
  // Returned as its concrete type, not as a general expression, so that the caller can still set
  // the columns and the search condition.
  auto n = Make<TSQLExpressionFulltextSearchItem>(parser);
  const bool contains = parser.CurrentToken()->Kind() == mssql::_CONTAINS;
  n->SetFunctionName(
      Make<TastTokenKeyword>(parser, contains ? QStringLiteral("Contains") : QStringLiteral("FreeText")));
  return n;
}

UExpr MethodCall(const TvxBaseParser& parser, UExpr operand, UExpr method)
{
  auto n = Make<TSQLExpressionMethodCall>(parser, std::move(operand));
  n->SetMethod(std::move(method));
  return n;
}

UExpr StaticCall(const TvxBaseParser& parser, std::unique_ptr<TSQLType> type, UExpr e)
{
  // The parts are added in the order they are written: type, "::", expression.
  auto list = Make<TastNodeWithList>(parser);
  list->AddNode(std::move(type));
  list->AddSymbol(QStringLiteral("::"));
  list->AddNode(std::move(e));
  return actions::NodesList(parser, std::move(list));
}

UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
           std::unique_ptr<TSQLExpressionsList> arguments)
{
  return actions::Function(parser, std::move(name), star, distinct, std::move(arguments));
}

std::unique_ptr<TastNodeWithList> OverHead(const TvxBaseParser& parser, UExpr call)
{
  auto list = Make<TastNodeWithList>(parser);
  list->AddNode(std::move(call));
  return list;
}

void AddSpaceUnlessOpen(TastNodeWithList& list)
{
  // An empty list has no last item, so it gets a space, as does one ending in a call or a keyword.
  // Only a final "(" symbol holds the space back, which keeps the first part of a window tight
  // against its bracket.
  const int count = list.GetCount();
  const auto* last = count > 0 ? dynamic_cast<const TastTokenSymbol*>(list.GetItems(count - 1)) : nullptr;
  if (!last || last->Token() != u"(")
    list.AddSpace(2);
}

UExpr Parameter(const TvxBaseParser& parser)
{
  // The name is the token's text after the prefix, as written: a quoted name keeps its
  // quotes, an unquoted one its characters, which are name characters to the scanner, '@'
  // among them (@@rowcount is '@' and the name @rowcount).
  return actions::PrefixedParameter(parser, true, {});
}

std::unique_ptr<TastNode> Keyword(const TvxBaseParser& parser, const char16_t* spelling)
{
  // The text is read up to its terminating zero, so spelling must be a zero-terminated string such
  // as a u"" literal.
  return Make<TastTokenKeyword>(parser, QString::fromUtf16(spelling));
}

} // namespace vx::ms
