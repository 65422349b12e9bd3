/*
 * Builds DB2-specific syntax tree nodes and attaches them to the general ones. The setters hand a
 * finished clause to the DB2 extender of a statement or source; if the node has no such extender,
 * the clause is destroyed with the argument and the tree stays unchanged. The remaining functions
 * make nodes from the parser's current token or from parts already built. Ownership moves through
 * unique_ptr at each step, so a caller's pointer is empty after the call.
 */
#include "dialects/db2/DB2Actions.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxFieldTypes.h"
#include "dialects/db2/DB2Tokens.h"

namespace vx::db2x {

using actions::Make;
using actions::Text;
using actions::UExpr;

namespace {

// Null both when the node has no extender and when the extender is of another class, so callers
// test the result before use.
template <class X> X* ExtenderOf(const TastNode& node)
{
  return dynamic_cast<X*>(node.Extender());
}

// The cast is unchecked: the caller must know the node's real class. A null node gives a null
// result.
template <class T> std::unique_ptr<T> As(std::unique_ptr<TastNode> node)
{
  return std::unique_ptr<T>(static_cast<T*>(node.release()));
}

// The flag keeps the fact that the name was quoted, since its text is stored without the quotes.
std::unique_ptr<TastTokenIdentifier> Part(const TvxBaseParser& parser, const QString& text, bool quoted)
{
  if (!quoted)
    return Make<TastTokenIdentifier>(parser, actions::Shared(parser, text), false);
  return Make<TastTokenIdentifier>(parser, actions::Unquoted(parser, text, u"\"", u"\""), true);
}

} // namespace

void SetForClause(TSQLSelectStatement& statement, std::unique_ptr<TastNode> clause)
{
  if (auto* x = ExtenderOf<TDB2SQLSelectStatementExtender>(statement))
    x->SetForClause(std::move(clause));
}

void SetOptimizeFor(TSQLSelectStatement& statement, std::unique_ptr<TastNode> clause)
{
  if (auto* x = ExtenderOf<TDB2SQLSelectStatementExtender>(statement))
    x->SetOptimizeFor(As<TDB2SQLOptimizeForClause>(std::move(clause)));
}

void SetIsolation(TSQLSelectStatement& statement, std::unique_ptr<TastNode> clause)
{
  if (auto* x = ExtenderOf<TDB2SQLSelectStatementExtender>(statement))
    x->SetIsolation(As<TDB2SQLIsolationClause>(std::move(clause)));
}

void AddColumn(TDB2SQLForUpdateClause& clause, UExpr column)
{
  clause.Add(std::move(column));
}

void SetDaderPrefix(TSQLFromDader& dader, std::unique_ptr<TastTokenKeyword> prefix,
                    std::unique_ptr<TastNodeWithList> handler)
{
  if (auto* x = ExtenderOf<TDB2SQLFromDaderExtender>(dader)) {
    x->SetPrefix(std::move(prefix));
    x->SetContinueHandler(std::move(handler));
  }
}

void SetTableSample(TSQLFromSource& source, std::unique_ptr<TastNodeWithList> sample)
{
  if (auto* x = ExtenderOf<TDB2SQLFromObjectExtender>(source))
    x->SetTableSample(std::move(sample));
}

void SetTableScope(TSQLFromSource& source, std::unique_ptr<TastTokenKeyword> scope)
{
  if (auto* x = ExtenderOf<TDB2SQLFromObjectExtender>(source))
    x->SetScope(std::move(scope));
}

std::unique_ptr<TSQLFromNodesList> ValuesSource(const TvxBaseParser& parser,
                                                std::unique_ptr<TastNodeWithList> values)
{
  auto list = Make<TastNodeWithList>(parser);
  list->AddSymbol(QStringLiteral("("));
  list->AddNode(std::move(values));
  list->AddSymbol(QStringLiteral(")"));
  auto source = Make<TSQLFromNodesList>(parser);
  source->SetNodes(std::move(list));
  return source;
}

// Splits one token that holds both names, so it must run while that token is still the parser's
// current one.
void SystemName(const TvxBaseParser& parser, std::unique_ptr<TastTokenIdentifier>& library,
                std::unique_ptr<TastTokenIdentifier>& file)
{
  const QString text = Text(parser);
  const int kind = parser.CurrentToken()->Kind();
  // A quoted library may hold "/" itself: the split is after its closing quote.
  int slash = -1;
  if (kind == db2::_Db2DelimitedNames3 || kind == db2::_Db2DelimitedNames4) {
    // Starts at 1 to step over the opening quote. A doubled quote is part of the name and is
    // skipped as a pair; the first single one ends the name.
    int i = 1;
    while (i < text.size()) {
      if (text[i] == u'"') {
        if (i + 1 < text.size() && text[i + 1] == u'"') {
          i += 2;
          continue;
        }
        break;
      }
      ++i;
    }
    // For "A/B"/C the scan stops at index 4, the closing quote, so slash is 5: the library is
    // "A/B" and the file is C.
    slash = i + 1;
  } else {
    slash = text.indexOf(u'/');
  }
  const bool quotedLibrary = kind == db2::_Db2DelimitedNames3 || kind == db2::_Db2DelimitedNames4;
  const bool quotedFile = kind == db2::_Db2DelimitedNames2 || kind == db2::_Db2DelimitedNames4;
  library = Part(parser, text.left(slash), quotedLibrary);
  file = Part(parser, text.mid(slash + 1), quotedFile);
}

UExpr Duration(const TvxBaseParser& parser, UExpr term, const QString& unit)
{
  auto list = Make<TastNodeWithList>(parser);
  list->AddNode(std::move(term));
  list->AddKeyword(unit, true);
  return actions::NodesList(parser, std::move(list));
}

// The node list is only a sequence of tokens, so the string type has to be set on it explicitly.
UExpr ListAgg(const TvxBaseParser& parser, std::unique_ptr<TastNodeWithList> list)
{
  UExpr n = actions::NodesList(parser, std::move(list));
  n->SetFieldType(std::uint8_t(TFieldType::ftString));
  n->SetFieldTypeName(QStringLiteral("Varchar2"));
  return n;
}

std::unique_ptr<TastTokenKeyword> Keyword(const TvxBaseParser& parser, const QString& text)
{
  return Make<TastTokenKeyword>(parser, text);
}

TastNodeWithList& StandardType(const TvxBaseParser& parser, std::unique_ptr<TSQLType>& type)
{
  auto standard = Make<TSQLTypeStandard>(parser);
  // Taken before the move, which leaves standard empty. The move does not relocate the node, so
  // the reference holds as long as type keeps it.
  TastNodeWithList& tokens = standard->RequireTokens();
  type = std::move(standard);
  return tokens;
}

// leadingSpace affects the first word only: with false, the words A and B are added with false and
// true.
void Words(TastNodeWithList& tokens, std::initializer_list<const char16_t*> words, bool leadingSpace)
{
  bool space = leadingSpace;
  for (const char16_t* word : words) {
    tokens.AddKeyword(QString::fromUtf16(word), space);
    space = true;
  }
}

} // namespace vx::db2x
