/*
 * Builds syntax tree nodes for the Access dialect from pieces its parser has already read. Nodes
 * are created through Make with the parser at hand, and children are passed on by unique_ptr, so
 * each call takes over what it is given. TOP and INTO have no place in the general select node
 * here and go to its Access extender. Function names are brought to one fixed spelling before they
 * become tokens.
 */
#include "dialects/access/ACCESSActions.h"

#include "core/ast/TastToken.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "dialects/access/TAccessSubDaderSelectExpressionExtender.h"

#include <QHash>

namespace vx::jet {

using actions::Make;
using actions::UExpr;

namespace {

TAccessSubDaderSelectExpressionExtender* ExtenderOf(TSQLSubDaderSelectExpression& select)
{
  // Gives null when the select has no extender or one of another type; SetTop and SetInto then do
  // nothing and their arguments are freed on return.
  return dynamic_cast<TAccessSubDaderSelectExpressionExtender*>(select.Extender());
}

// "Not", "All" and the like are keywords of the SQL text, the others function names.
bool IsKeywordFunction(const QString& spelling)
{
  // The comparison is case sensitive, so these words must be spelled as in
  // BuiltinFunctionSpellings, which supplies the spelling tested here.
  static const QStringList words{QStringLiteral("All"),   QStringLiteral("BNot"), QStringLiteral("Distinct"),
                                 QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Not")};
  return words.contains(spelling);
}

} // namespace

bool DenyIntoClause(const TvxBaseParser& parser)
{
  const TvxBaseSQLContext* context = parser.SQLContext();
  const TvxBaseSyntaxProvider* provider = context ? context->SyntaxProvider() : nullptr;
  // Without a context or a provider the answer is false, so INTO is denied only when a provider
  // says so.
  return provider && provider->DenyIntoClause();
}

void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, UExpr rowCount, bool percent)
{
  TAccessSubDaderSelectExpressionExtender* x = ExtenderOf(select);
  if (!x)
    return;
  // The percent form is held through the plain row count type, so both share the steps below and
  // differ only in the node created.
  std::unique_ptr<TSQLSubDaderTopRows> top;
  if (percent)
    top = Make<TSQLSubDaderTopPercent>(parser);
  else
    top = Make<TSQLSubDaderTopRows>(parser);
  top->SetRowCount(std::move(rowCount));
  x->SetTop(std::move(top));
}

void SetInto(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLQualifiedName> target)
{
  if (TAccessSubDaderSelectExpressionExtender* x = ExtenderOf(select))
    x->SetInto(std::move(target));
}

UExpr Binary(const TvxBaseParser& parser, UExpr left, std::unique_ptr<TSQLOperator> op, UExpr right)
{
  // The left operand and the operator go in at construction and the right operand follows; all
  // three belong to the new node afterwards.
  auto b = Make<TSQLExpressionOperatorBinary>(parser, std::move(left), std::move(op));
  b->SetRightOperand(std::move(right));
  return b;
}

UExpr Like(const TvxBaseParser& parser, UExpr operand, bool negated, UExpr pattern, UExpr escape)
{
  auto n = Make<TSQLExpressionLikeTemplate>(parser);
  n->SetOperand(std::move(operand));
  n->SetNegated(negated);
  n->SetKeyword(QStringLiteral("Like"));
  // The pattern passes through AsConstant before it is stored, unlike the operand and the escape,
  // which are stored as given.
  n->SetPattern(actions::AsConstant(parser, std::move(pattern)));
  n->SetEscape(std::move(escape));
  return n;
}

UExpr In(const TvxBaseParser& parser, UExpr operand, bool negated,
         std::unique_ptr<TSQLSubSelectStatement> sub, std::unique_ptr<TSQLExpressionsList> list)
{
  // The presence of a sub-query selects the node type. When sub is set, list is ignored, so a
  // caller fills just one of the two.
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

UExpr Parameter(const TvxBaseParser& parser, const char16_t* prefix)
{
  const QString text = actions::Text(parser);
  // The name stays null when the token is the prefix alone. Text such as :id gives the name id, as
  // mid(1) cuts exactly one character whatever prefix is passed.
  std::unique_ptr<TastTokenIdentifier> name;
  // The name is written back exactly as read: it was one token with its prefix.
  if (text.size() > 1)
    name = Make<TastTokenIdentifier>(parser, text.mid(1), false, true);
  return actions::Parameter(parser, QString::fromUtf16(prefix), std::move(name), QString());
}

std::unique_ptr<TastTokenIdentifier> SheetQualifier(const TvxBaseParser& parser)
{
  // The whole token text becomes the identifier, with nothing cut off.
  return Make<TastTokenIdentifier>(parser, actions::Text(parser), false, false);
}

const QStringList& BuiltinFunctionSpellings()
{
  // Built once on first use and kept for the life of the program, so the returned reference stays
  // valid.
  static const QStringList spellings = [] {
    QStringList list;
    // Forms with a dollar sign are entries of their own, so Left and Left$ are told apart. Entries
    // should differ in more than case, because the lookup map is keyed by lower case and a later
    // entry would replace an earlier one.
    for (const char16_t* s :
         {u"All",       u"BNot",     u"Distinct", u"First",    u"Last",       u"Not",        u"Trim",
          u"Abs",       u"Asc",      u"Atn",      u"CBool",    u"CByte",      u"CCur",       u"CDate",
          u"CDbl",      u"Chr",      u"ChrB",     u"ChrW",     u"Chr$",       u"ChrB$",      u"CInt",
          u"CLng",      u"Cos",      u"CSng",     u"CStr",     u"Cvar",       u"CVDate",     u"CVErr",
          u"Date",      u"Date$",    u"DateAdd",  u"DateDiff", u"DatePart",   u"DateSerial", u"DateValue",
          u"Day",       u"DDB",      u"Error",    u"Error$",   u"Exp",        u"Fix",        u"Format",
          u"Format$",   u"FV",       u"Hex",      u"Hex$",     u"Hour",       u"IIF",        u"InStr",
          u"Int",       u"IPmt",     u"IRR",      u"IsDate",   u"IsEmpty",    u"IsError",    u"IsNull",
          u"IsNumeric", u"IsObject", u"LCase",    u"LCase$",   u"Left",       u"LeftB",      u"Left$",
          u"LeftB$",    u"Len",      u"Log",      u"LTrim",    u"LTrim$",     u"Mid",        u"Mid$",
          u"Minute",    u"MIRR",     u"Month",    u"Now",      u"NPer",       u"NPV",        u"Oct",
          u"Oct$",      u"Pmt",      u"PPmt",     u"PV",       u"QBColor",    u"Rate",       u"RGB",
          u"Right",     u"RightB",   u"Right$",   u"RightB$",  u"Rnd",        u"RTrim",      u"RTrim$",
          u"Second",    u"Sgn",      u"Sin",      u"SLN",      u"Space",      u"Space$",     u"Sqr",
          u"Str",       u"Str$",     u"StrComp",  u"StrConv",  u"String",     u"String$",    u"SYD",
          u"Tan",       u"Time",     u"Time$",    u"Timer",    u"TimeSerial", u"TimeValue",  u"Trim$",
          u"TypeName",  u"UCase",    u"UCase$",   u"Val",      u"VarType",    u"Weekday",    u"Year"})
      list.append(QString::fromUtf16(s));
    return list;
  }();
  return spellings;
}

std::unique_ptr<TSQLQualifiedName> BuiltinFunctionName(const TvxBaseParser& parser)
{
  static const QHash<QString, QString> byLowerCase = [] {
    QHash<QString, QString> map;
    for (const QString& s : BuiltinFunctionSpellings())
      map.insert(s.toLower(), s);
    return map;
  }();
  // Case is ignored in the lookup: dateadd becomes DateAdd. Text that is not in the list is kept
  // as typed.
  const QString spelling = byLowerCase.value(actions::Text(parser).toLower(), actions::Text(parser));
  auto name = Make<TSQLQualifiedName>(parser);
  // The test needs the fixed spelling, not the typed one: NOT is first turned into Not, which is
  // found among the keywords, while DateAdd becomes a builtin token.
  if (IsKeywordFunction(spelling))
    name->AddName(Make<TastTokenKeyword>(parser, spelling));
  else
    name->AddName(Make<TastTokenBuiltin>(parser, spelling));
  return name;
}

} // namespace vx::jet
