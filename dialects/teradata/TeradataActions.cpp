/*
 * Builds syntax tree pieces for the Teradata grammar. One group of helpers turns the token just
 * consumed into a node, so each has to be called before the parser moves on. Another hangs parts
 * such as TOP, QUALIFY or an escape on the extender of an existing node, found through ExtenderOf;
 * if the node has no extender of that class, the part is dropped without an error. The rest
 * assemble lists of nodes, keywords and symbols in the order they are to be written.
 */
#include "dialects/teradata/TeradataActions.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastToken.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/teradata/TvxTeradataExtenders.h"

namespace vx::td {

using actions::Make;
using actions::Text;
using actions::UExpr;

namespace {

template <class X> X* ExtenderOf(const TastNode& node)
{
  // The result is null both for a node without an extender and for one whose extender is of
  // another class, so callers test it before use.
  return dynamic_cast<X*>(node.Extender());
}

std::unique_ptr<TastTokenString> EscapeString(const TvxBaseParser& parser)
{
  return Make<TastTokenString>(parser, Text(parser));
}

} // namespace

std::unique_ptr<TastTokenIdentifier> UnicodeIdentifier(const TvxBaseParser& parser)
{
  // The first two characters, U&, are cut off before the quotes are removed: U&"abc" becomes "abc"
  // and then abc.
  return Make<TastTokenIdentifier>(
      parser, actions::Unquoted(parser, parser.CurrentToken()->TextView().mid(2), u"\"", u"\""), true);
}

void SetIdentifierEscape(const TvxBaseParser& parser, TastTokenIdentifier& identifier)
{
  if (auto* x = ExtenderOf<TvxTeradataIdentifierExtender>(identifier))
    x->SetEscapeString(EscapeString(parser));
}

void SetStringEscape(const TvxBaseParser& parser, TastTokenString& string)
{
  if (auto* x = ExtenderOf<TvxTeradataStringLiteralExtender>(string))
    x->SetEscapeString(EscapeString(parser));
}

std::unique_ptr<TastTokenString> String(const TvxBaseParser& parser, const QString& introducer)
{
  // The literal comes from the current token, while the introducer, read earlier, has to be passed
  // in as text; an empty one leaves the extender untouched.
  auto string = Make<TastTokenString>(parser, Text(parser));
  if (!introducer.isEmpty())
    if (auto* x = ExtenderOf<TvxTeradataStringLiteralExtender>(*string))
      x->SetIntroducer(Make<TastTokenKeyword>(parser, introducer));
  return string;
}

void SetSuffix(const TvxBaseParser& parser, TastTokenString& string)
{
  // Capitals make the stored suffix the same however it was typed: xc and XC both give XC.
  if (auto* x = ExtenderOf<TvxTeradataStringLiteralExtender>(string))
    x->SetSuffix(Make<TastTokenKeyword>(parser, Text(parser).toUpper()));
}

void SetTop(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLSubDaderTopRows> top)
{
  if (auto* x = ExtenderOf<TvxTeradataSubDaderSelectExpressionExtender>(select))
    x->SetTop(std::move(top));
}

void SetQualify(TSQLSubDaderSelectExpression& select, UExpr condition)
{
  if (auto* x = ExtenderOf<TvxTeradataSubDaderSelectExpressionExtender>(select))
    x->SetQualify(std::move(condition));
}

UExpr CompWithSet(const TvxBaseParser& parser, TSQLCompareWithSet quantifier,
                  std::unique_ptr<TSQLExpressionsList> list)
{
  auto n = Make<TSQLExpressionCompWithSetSetOfExpressions>(parser);
  n->SetQuantifier(quantifier);
  TastNodeWithList& items = n->Expressions();
  // Taking entry 0 each time keeps the written order and empties the list, which ends the loop:
  // for (1, 2), first 1 moves over, then 2. The list itself must not be null.
  while (list->GetCount() > 0)
    items.AddNode(list->Extract(0));
  return n;
}

UExpr Conversion(const TvxBaseParser& parser, UExpr expression, std::unique_ptr<TSQLType> type)
{
  // The list owns four entries in order: the expression, the opening bracket, the type and the
  // closing bracket. It is then wrapped so that the result can stand as an expression.
  auto list = Make<TastNodeWithList>(parser);
  list->AddNode(std::move(expression));
  list->AddSymbol(QStringLiteral("("), true);
  list->AddNode(std::move(type));
  list->AddSymbol(QStringLiteral(")"));
  return actions::NodesList(parser, std::move(list));
}

std::unique_ptr<TastNodeWithList> Returns(const TvxBaseParser& parser, UExpr call)
{
  // Unlike Conversion, this hands back the bare list, so the caller can still append what follows
  // RETURNS.
  auto list = Make<TastNodeWithList>(parser);
  list->AddNode(std::move(call));
  list->AddKeyword(QStringLiteral("Returns"), true);
  return list;
}

UExpr KeywordConstant(const TvxBaseParser& parser, const QString& keyword)
{
  auto c = Make<TSQLExpressionConstant>(parser);
  c->AddKeyword(keyword);
  return c;
}

std::unique_ptr<TastTokenKeyword> Keyword(const TvxBaseParser& parser, const QString& text)
{
  return Make<TastTokenKeyword>(parser, text);
}

TastNodeWithList& StandardType(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type)
{
  auto standard = Make<TSQLTypeStandard>(parser);
  // The token list is taken before the move, and the reference stays good because moving a
  // unique_ptr does not move the node. It lasts only as long as the caller's type does; a type
  // held there before is destroyed.
  TastNodeWithList& tokens = standard->RequireTokens();
  type = std::move(standard);
  return tokens;
}

void Words(TastNodeWithList& tokens, std::initializer_list<const char16_t*> words, bool leadingSpace)
{
  // Only the first word follows leadingSpace; later words are always spaced. Words A and B give "A
  // B" with false and " A B" with true.
  bool space = leadingSpace;
  for (const char16_t* word : words) {
    tokens.AddKeyword(QString::fromUtf16(word), space);
    space = true;
  }
}

} // namespace vx::td
