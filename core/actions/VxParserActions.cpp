/*
 * Builds syntax tree nodes for grammar actions from the parser's current token and from child
 * nodes already built. Children arrive as unique_ptr and are moved into the node that is returned,
 * so ownership travels up the tree. Type names are the exception: they grow over several calls
 * that append to one token list. Keyword spellings come from TvxWordSpellings, a hash table filled
 * once by its constructor and then looked up by the lower-cased token text.
 */
#include "core/actions/VxParserActions.h"
#include "core/actions/VxNodesList.h"

#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/parse/EvxSQLError.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/VxQuotedIdentifier.h"

#include <algorithm>
#include <string>

namespace vx::actions {

namespace {
// A text of the generated tables or of the grammar's actions: static, so a string
// refers to it instead of copying.
QString StaticText(const char16_t* text)
{
  return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                              qsizetype(std::char_traits<char16_t>::length(text)));
}
} // namespace

// The whole text must be a number in the int range: an empty text, "12a" and "2147483648" all
// throw.
std::int32_t ToInt32(const QString& text)
{
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return value;
}

// Differs from ToInt32 in how it fails: the error is a localized SQL error that carries the
// offending token.
std::int32_t IntegerToken(const TvxBaseParser& parser)
{
  const TvxToken* token = parser.CurrentToken();
  bool ok = false;
  const int value = token->Text().toInt(&ok);
  if (!ok)
    throw EvxSQLError(LocalizedMessage(vxRDBadSelectStatement), token, ekInvalidSelectStatement);
  return value;
}

std::unique_ptr<TastTokenIdentifier> Identifier(const TvxBaseParser& parser)
{
  // The grammar read the token as one name, which is what makes a text valid
  // unquoted; only the dialect's own refusals remain to be asked.
  QString text = Text(parser);
  TvxBaseSQLContext* context = parser.SQLContext();
  const TvxBaseSyntaxProvider* provider = context ? context->SyntaxProvider() : nullptr;
  // Asked before the text is moved into the node below. Without a context or a provider the name
  // counts as not known to be valid.
  const bool valid = provider && provider->IsValidIdent(text);
  return NewNode<TastTokenIdentifier>(context, std::move(text), false, valid);
}

QString Unquoted(const TvxBaseParser& parser, QStringView text, QStringView quoteBegin, QStringView quoteEnd)
{
  // Declared outside the call so that it is still alive while Shared reads the extracted text.
  QString unescaped;
  return Shared(parser, ExtractQuotedIdentifier(text, quoteBegin, quoteEnd, unescaped));
}

std::unique_ptr<TastTokenIdentifier> QuotedIdentifier(const TvxBaseParser& parser, const char16_t* quoteBegin,
                                                      const char16_t* quoteEnd)
{
  return Make<TastTokenIdentifier>(
      parser, Unquoted(parser, parser.CurrentToken()->TextView(), quoteBegin, quoteEnd), true);
}

std::unique_ptr<TSQLQualifiedName> BuiltinName(const TvxBaseParser& parser, const QString& spelling)
{
  auto name = Make<TSQLQualifiedName>(parser);
  name->AddName(Make<TastTokenBuiltin>(parser, spelling));
  return name;
}

// A null spelling means the token's own text is used. The test has to come before StaticText,
// which measures its argument and cannot take null.
std::unique_ptr<TSQLQualifiedName> BuiltinName(const TvxBaseParser& parser, const char16_t* spelling)
{
  // Generated function tables give the spelling; the grammar admits only their keywords.
  if (spelling)
    return BuiltinName(parser, StaticText(spelling));
  return BuiltinName(parser, Text(parser));
}

// Sets only the left operand and the operator.
std::unique_ptr<TSQLExpressionOperatorBinary> Binary(const TvxBaseParser& parser, UExpr left,
                                                     const QString& op)
{
  return Make<TSQLExpressionOperatorBinary>(parser, std::move(left), op);
}

UExpr NodesList(const TvxBaseParser& parser, std::unique_ptr<TastNodeWithList> list)
{
  auto n = Make<TSQLExpressionNodesList>(parser);
  n->SetList(std::move(list));
  return n;
}

// Chooses between an aggregate and an ordinary function node. COUNT(DISTINCT x) is an aggregate
// even without a context, while a call without DISTINCT needs a context that knows the name as one
// of its aggregates.
UExpr Function(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
               std::unique_ptr<TSQLExpressionsList> arguments)
{
  // The star form returns before distinct and arguments are looked at, so neither reaches the
  // node.
  if (star)
    return Make<TSQLExpressionAggregate>(parser, std::move(name));
  TvxBaseSQLContext* context = parser.SQLContext();
  // DISTINCT makes any call a set function: it stays, whether or not the dialect knows the name.
  if (distinct ||
      (context && (context->IsNameOfPrefixedAggregate(name.get()) || context->IsNameOfAggregate(name.get()) ||
                   context->IsNameOfCustomAggregate(name.get())))) {
    // The name may be moved only now, since the checks above read it through name.get().
    auto aggregate = Make<TSQLExpressionAggregate>(parser, std::move(name));
    // ppAll stands for every call without DISTINCT, as the flag cannot tell whether ALL was
    // written.
    aggregate->SetParamPrefix(distinct ? TSQLAggregateParamPrefix::ppDistinct
                                       : TSQLAggregateParamPrefix::ppAll);
    aggregate->SetArguments(std::move(arguments));
    return aggregate;
  }
  auto function = Make<TSQLExpressionFunction>(parser, std::move(name));
  function->SetArguments(std::move(arguments));
  return function;
}

// Returns a constant as it is and wraps anything else as the child of a new constant node.
std::unique_ptr<TSQLExpressionConstant> AsConstant(const TvxBaseParser& parser, UExpr expression)
{
  if (auto* constant = dynamic_cast<TSQLExpressionConstant*>(expression.get())) {
    // Ownership passes to the pointer returned below; without the release both would delete the
    // node.
    expression.release();
    return std::unique_ptr<TSQLExpressionConstant>(constant);
  }
  auto constant = Make<TSQLExpressionConstant>(parser);
  constant->AddNode(std::move(expression));
  return constant;
}

// A non-empty number wins over name, which is then left unused. Prefix ":" with number "1" becomes
// a list of the symbol ":" and the number "1" in the prefix slot.
std::unique_ptr<TSQLExpressionParameter> Parameter(const TvxBaseParser& parser, const QString& prefix,
                                                   std::unique_ptr<TastTokenIdentifier> name,
                                                   const QString& number)
{
  auto parameter = Make<TSQLExpressionParameter>(parser);
  if (number.isEmpty()) {
    parameter->SetPrefix(Make<TastTokenSymbol>(parser, prefix));
    parameter->SetName(std::move(name));
  } else {
    // The name slot takes identifiers only: a number stays beside its prefix.
    auto list = Make<TastNodeWithList>(parser);
    list->AddSymbol(prefix);
    list->AddNumber(number);
    parameter->SetPrefix(std::move(list));
  }
  return parameter;
}

// Splits a token whose first character is the prefix. With numbered set, ":12" becomes a numbered
// parameter; without it, "12" is taken as a name. A lone ":" gives a parameter with no name.
UExpr PrefixedParameter(const TvxBaseParser& parser, bool numbered, std::initializer_list<TvxNameQuotes> quotes)
{
  const QStringView text = parser.CurrentToken()->TextView();
  const QString prefix = Shared(parser, text.left(1));
  const QStringView rest = text.mid(1);
  // all_of is true for an empty range, so the emptiness test keeps a lone prefix from passing as a
  // number.
  if (numbered && !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); }))
    return Parameter(parser, prefix, nullptr, Shared(parser, rest));
  std::unique_ptr<TastTokenIdentifier> name;
  // The first matching opening quote wins, so an opening that begins with another one has to be
  // listed before it.
  for (const TvxNameQuotes& q : quotes)
    if (rest.startsWith(QStringView(q.Begin))) {
      name = Make<TastTokenIdentifier>(parser, Unquoted(parser, rest, q.Begin, q.End), true);
      break;
    }
  if (!name && !rest.isEmpty())
    name = Make<TastTokenIdentifier>(parser, Shared(parser, rest), false, true);
  return Parameter(parser, prefix, std::move(name), QString());
}

// A missing kind becomes an inner join, whatever outer says. With a kind present, outer may be
// true only if it really is a TSQLJoinKindOuter, because the cast is unchecked.
void SetJoinKind(const TvxBaseParser& parser, std::unique_ptr<TSQLJoinKind>& kind, bool outer)
{
  if (!kind)
    kind = Make<TSQLJoinKindInner>(parser);
  else if (outer)
    static_cast<TSQLJoinKindOuter&>(*kind).SetWithKeyword(true);
}

void TypeWord(TastNodeWithList& tokens, const QString& word)
{
  // Separates words only: in DOUBLE PRECISION the first word finds an empty list and the second
  // adds the space.
  if (tokens.GetCount() > 0)
    tokens.AddSpace(2);
  tokens.AddKeyword(word);
}

// The size helpers just append, so the grammar must call them in textual order. NUMERIC(10,2) is
// TypeWord, then TypeSizeOpen with 10, TypeSizeNext with 2 and TypeSizeClose.
void TypeSizeOpen(TastNodeWithList& tokens, const QString& number)
{
  tokens.AddSymbol(QStringLiteral("("));
  tokens.AddNumber(number);
}

void TypeSizeNext(TastNodeWithList& tokens, const QString& number)
{
  tokens.AddSymbol(QStringLiteral(","));
  tokens.AddNumber(number);
}

void TypeSizeClose(TastNodeWithList& tokens)
{
  tokens.AddSymbol(QStringLiteral(")"));
}

// Needs a type that is already set and is a TSQLTypeStandard; the cast checks neither.
TastNodeWithList& TypeTokens(std::unique_ptr<TSQLType>& type)
{
  return static_cast<TSQLTypeStandard&>(*type).RequireTokens();
}

void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type, const QString& word)
{
  // The first word creates the type, and later words join the same token list.
  if (!type)
    type = Make<TSQLTypeStandard>(parser);
  TypeWord(TypeTokens(type), word);
}

void TypeWord(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type, const char16_t* word)
{
  // fromUtf16 copies the text, so this word need not be static.
  TypeWord(parser, type, QString::fromUtf16(word));
}

namespace {
// The hash of a lower-case text FSlots is laid out by.
std::size_t WordHash(QStringView lower)
{
  // This is FNV-1a taken per UTF-16 unit rather than per byte; the unsigned product wraps at 32
  // bits by design of the hash.
  std::uint32_t h = 2166136261u;
  for (const QChar c : lower)
    h = (h ^ c.unicode()) * 16777619u;
  return h;
}
} // namespace

TvxWordSpellings::TvxWordSpellings(std::initializer_list<const char*> spellings)
{
  // The size is a power of two, so that size - 1 works as a mask, and at least four times the
  // number of spellings. Ten spellings need 40 slots and get 64. The table is thus at most a
  // quarter full, and probing always meets an empty slot.
  std::size_t size = 16;
  while (size < spellings.size() * 4)
    size *= 2;
  FSlots.assign(size, 0);
  for (const char* spelling : spellings) {
    QString word = QString::fromLatin1(spelling);
    QString lower = word.toLower();
    // Of two equal lower cases the later spelling holds.
    if (const int known = Find(lower); known >= 0) {
      // Only the spelling is replaced; the key and its slot stay as they are.
      FWords[std::size_t(known)].second = std::move(word);
      continue;
    }
    std::size_t at = WordHash(lower) & (size - 1);
    // A taken slot sends the word to the next one, wrapping at the end; Find walks the same path.
    while (FSlots[at] != 0)
      at = (at + 1) & (size - 1);
    FWords.emplace_back(std::move(lower), std::move(word));
    // Slots hold the word's index plus one, as 0 marks an empty slot. The 16-bit value limits the
    // table to 65535 distinct words.
    FSlots[at] = std::uint16_t(FWords.size());
  }
}

// The text must already be lower case. An empty slot ends the search, which is also why the
// constructor can call this while it is still filling the table.
int TvxWordSpellings::Find(QStringView lower) const
{
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t at = WordHash(lower) & mask; FSlots[at] != 0; at = (at + 1) & mask)
    if (const int index = FSlots[at] - 1; QStringView(FWords[std::size_t(index)].first) == lower)
      return index;
  return -1;
}

QString TvxWordSpellings::Word(const TvxBaseParser& parser) const
{
  // A short ASCII word is lowered on the stack (lower case is plain there);
  // any other text as QString lowers it. Only a text with no spelling is copied.
  const QStringView view = parser.CurrentToken()->TextView();
  char16_t lower[kLongest];
  bool ascii = view.size() <= kLongest;
  for (qsizetype i = 0; ascii && i < view.size(); ++i) {
    const char16_t c = view[i].unicode();
    ascii = c < 0x80;
    lower[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
  }
  // The stack buffer is used only if ascii held to the end, which means every character was
  // written to it. Longer words skip the loop and are lowered as a QString.
  const int index = ascii ? Find(QStringView(lower, view.size())) : Find(view.toString().toLower());
  return index >= 0 ? FWords[std::size_t(index)].second : Text(parser);
}

// The pattern goes through AsConstant, so a non-constant expression ends up wrapped; the escape is
// stored as it came.
UExpr Like(const TvxBaseParser& parser, UExpr left, bool negated, const QString& keyword, UExpr pattern,
           UExpr escape)
{
  auto n = Make<TSQLExpressionLikeTemplate>(parser, std::move(left));
  n->SetKeyword(keyword);
  n->SetNegated(negated);
  n->SetPattern(AsConstant(parser, std::move(pattern)));
  n->SetEscape(std::move(escape));
  return n;
}

UExpr Between(const TvxBaseParser& parser, UExpr left, bool negated, UExpr low, UExpr high)
{
  auto n = Make<TSQLExpressionBetween>(parser, std::move(left));
  n->SetNegated(negated);
  n->SetLow(std::move(low));
  n->SetHigh(std::move(high));
  return n;
}

// sub decides the node: when it is set, list is not used.
UExpr In(const TvxBaseParser& parser, UExpr left, bool negated, std::unique_ptr<TSQLSubSelectStatement> sub,
         std::unique_ptr<TSQLExpressionsList> list)
{
  if (sub) {
    auto n = Make<TSQLExpressionInSubDader>(parser, std::move(left));
    n->SetNegated(negated);
    n->SetSubDader(std::move(sub));
    return n;
  }
  auto n = Make<TSQLExpressionInSet>(parser, std::move(left));
  n->SetNegated(negated);
  n->SetValues(std::move(list));
  return n;
}

} // namespace vx::actions
