#include "apps/roundtrip/VxModelRoundTrip.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

namespace vx {

namespace {

// The token changes the query model makes on purpose, beyond those of the dialect's
// renderer; the check of a statement against its first rendering accepts these and
// nothing else:
// - the grid writes conditions, rows and keys in its own order, and moves conditions
//   between WHERE and ON: tokens compare as a multiset, without the words that only
//   place a condition (WHERE, ON, AND);
// - a column is written with the name or alias of its datasource: qualifiers (a name
//   and its dot) are not compared;
// - a sort or grouping key written again is written once (the grid has one row per key), also
//   when it names the same column by its table's name and by its alias; an
//   empty sub-query ("SELECT * FROM" with nothing after it) is written as the dialect's
//   empty sub-query: the statement is compared as the dialect renders it so changed;
// - a WHERE, HAVING or ON condition is written as the criteria grid normalises it: a double
//   NOT dropped, a NOT over AND or OR carried inside (De Morgan), AND and OR lists flat;
// - a sort key that is a select item's expression is written as that item's alias where the
//   dialect sorts by aliases (a query without unions);
// - a select list with nothing in it is written as *;
// - an empty query is written as empty text.
const QStringList& PlacementWords()
{
  static const QStringList words = {QStringLiteral("WHERE"), QStringLiteral("ON"), QStringLiteral("AND")};
  return words;
}

QStringList ModelComparedTokens(TvxStatementChecker& checker, const QString& text)
{
  const QStringList tokens = checker.ComparedTokenTexts(text);
  QStringList result;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    if (i + 1 < tokens.size() && tokens[i + 1] == u"." && tokens[i] != u".") {
      ++i;
      continue;
    }
    // The qualifier of t.* ('.*' is one token).
    if (i + 1 < tokens.size() && tokens[i + 1] == u".*" && tokens[i] != u".")
      continue;
    // The dot of an empty qualifier part (db..t.c).
    if (tokens[i] == u"." && i > 0 && tokens[i - 1] == u".")
      continue;
    if (!PlacementWords().contains(tokens[i]))
      result << tokens[i];
  }
  result.sort();
  return result;
}

QString Folded(const QString& name)
{
  return name.toUpper();
}

// A key that is a plain column: its name, then its qualifier when it has one; empty
// for any other key.
QStringList ColumnParts(TastNode* key)
{
  auto* expression = dynamic_cast<TSQLExpressionColumn*>(key);
  TSQLObjectColumn* column = expression ? expression->Column() : nullptr;
  // A name with its schema may name another table than the one an alias stands for.
  if (!column || column->GetCount() == 0 || column->GetCount() > 2)
    return {};
  QStringList parts{Folded(column->GetItems(0)->Token())};
  if (column->GetCount() > 1)
    parts << Folded(column->GetItems(1)->Token());
  return parts;
}

// Two column keys the model binds to one column: the same name qualified by one
// datasource, once by its table name and once by its alias. (A qualified key and an
// unqualified one may bind apart: a name may resolve to an output column first.)
bool SameColumn(const QStringList& a, const QStringList& b, const QList<QStringList>& qualifiers)
{
  if (a.isEmpty() || b.isEmpty() || a[0] != b[0])
    return false;
  if (a.size() != b.size())
    return false;
  if (a.size() == 1 || a[1] == b[1])
    return true;
  return qualifiers.contains(QStringList{a[1], b[1]}) || qualifiers.contains(QStringList{b[1], a[1]});
}

// A sort key written as a select item's expression becomes that item's alias, as the grid
// writes a sorted row with an alias.
void SortByAliases(TvxStatementChecker& checker, TSQLSubSelectStatement& query)
{
  const TvxBaseSyntaxProvider* provider = checker.Context().SyntaxProvider();
  auto* select =
      query.GetCount() == 1 ? dynamic_cast<TSQLSubDaderSelectExpression*>(query.GetItems(0)) : nullptr;
  if (!provider || !provider->IsSupportOrderByAlias() || !select || !select->SelectItems() ||
      !query.OrderBy())
    return;
  TSQLOrderByClause* keys = query.OrderBy();
  for (int i = 0; i < keys->GetCount(); ++i) {
    auto* key = dynamic_cast<TSQLOrderByItem*>(keys->GetItems(i));
    if (!key || !dynamic_cast<TSQLExpressionColumn*>(key->Expression()))
      continue;
    const QString text = checker.Render(key->Expression());
    for (int j = 0; j < select->SelectItems()->GetCount(); ++j) {
      // The first item of that expression holds the key.
      auto* item = dynamic_cast<TSQLSelectItemExpression*>(select->SelectItems()->GetItems(j));
      if (!item || !item->Expression() || checker.Render(item->Expression()) != text)
        continue;
      auto* alias = item->Alias() ? dynamic_cast<TastTokenIdentifier*>(item->Alias()->AliasToken()) : nullptr;
      if (!alias)
        break;
      auto column = NewNode<TSQLObjectColumn>(&checker.Context());
      column->AddName(CloneNode(alias, &checker.Context()));
      key->SetExpression(NewNode<TSQLExpressionColumn>(&checker.Context(), std::move(column)));
      break;
    }
  }
}

// The statement as the dialect renders it with the model's rewrites of sort keys and
// empty sub-queries; the text as it stands when it does not parse.
QString AsTheModelWritesIt(TvxStatementChecker& checker, const QString& text)
{
  std::unique_ptr<TSQLSelectStatement> statement;
  try {
    statement = checker.Parse(text);
  } catch (const Exception&) {
    return text;
  }
  // Conditions as the criteria grid normalises them (double NOT, De Morgan, flat AND
  // and OR lists); collected first, since they are replaced.
  std::vector<TSQLSubDaderSelectExpression*> selects;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node))
      selects.push_back(select);
  });
  for (TSQLSubDaderSelectExpression* select : selects) {
    // A select list with nothing in it is written as *.
    if (select->FromClause() && (!select->SelectItems() || select->SelectItems()->GetCount() == 0)) {
      auto items = NewNode<TSQLSelectItems>(&checker.Context());
      items->Add(NewNode<TSQLSelectItemAllColumns>(&checker.Context()));
      select->SetSelectItems(std::move(items));
    }
    if (select->WhereClause())
      select->SetWhereClause(SimplifyLogicalExpression(select->ExtractWhereClause()));
    if (select->HavingClause())
      select->SetHavingClause(SimplifyLogicalExpression(select->ExtractHavingClause()));
  }
  std::vector<TSQLFromSource*> joined;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* source = dynamic_cast<TSQLFromSource*>(node); source && source->JoinCondition())
      joined.push_back(source);
  });
  for (TSQLFromSource* source : joined)
    source->SetJoinCondition(SimplifyLogicalExpression(source->ExtractJoinCondition()));
  SortByAliases(checker, *statement);
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* query = dynamic_cast<TSQLSubSelectStatement*>(node))
      SortByAliases(checker, *query);
  });
  // Table names and the aliases they are given anywhere in the statement: a key
  // qualified by either names the same datasource.
  QList<QStringList> qualifiers;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* source = dynamic_cast<TSQLFromSource*>(node);
    TSQLDatabaseObject* name = source ? source->SourceName() : nullptr;
    TSQLAliasObjectAlias* alias = source ? source->Alias() : nullptr;
    if (name && name->GetCount() > 0 && alias && alias->Identifier())
      qualifiers << QStringList{Folded(name->GetItems(0)->Token()), Folded(alias->Identifier()->Token())};
  });
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* subquery = dynamic_cast<TSQLSubSelectStatement*>(node);
    if (subquery && subquery != statement.get() && IsSubDaderEmpty(subquery))
      if (std::unique_ptr<TSQLSubSelectStatement> empty = EmptySubDaderAST(&checker.Context())) {
        while (subquery->GetCount() > 0)
          subquery->Extract(0);
        while (empty->GetCount() > 0)
          subquery->Add(empty->Extract(0));
      }
    // ORDER BY and GROUP BY keys: each once, the first kept.
    auto* keys = dynamic_cast<TSQLOrderByClause*>(node) ? static_cast<TastNodeWithList*>(node)
                                                        : dynamic_cast<TSQLGroupByList*>(node);
    if (!keys)
      return;
    QStringList seen;
    std::vector<QStringList> columns;
    for (int i = 0; i < keys->GetCount();) {
      TastNode* key = keys->GetItems(i);
      if (auto* item = dynamic_cast<TSQLOrderByItem*>(key))
        key = item->Expression();
      const QString text = key ? checker.Render(key) : QString();
      const QStringList column = ColumnParts(key);
      const bool again =
          seen.contains(text) || std::any_of(columns.begin(), columns.end(), [&](const QStringList& other) {
            return SameColumn(column, other, qualifiers);
          });
      if (again)
        keys->Delete(i);
      else {
        seen << text;
        if (!column.isEmpty())
          columns.push_back(column);
        ++i;
      }
    }
  });
  return checker.Render(statement.get());
}

// The tokens one sorted list holds more often than the other, a few of them.
QStringList Surplus(const QStringList& a, const QStringList& b)
{
  QStringList result;
  qsizetype i = 0, j = 0;
  while (i < a.size() && result.size() < 5) {
    if (j < b.size() && a[i] == b[j]) {
      ++i;
      ++j;
    } else if (j < b.size() && b[j] < a[i])
      ++j;
    else
      result << a[i++];
  }
  return result;
}

} // namespace

TvxModelChecker::TvxModelChecker(TvxBaseSyntaxProvider* provider)
    : FEngine(std::make_unique<DaderEngine>()), FTokens(std::make_unique<TvxStatementChecker>(provider))
{
  FEngine->SetSyntaxProvider(provider);
  // A statement that is no SELECT is a parse failure here, not a reason to sleep.
  FEngine->SetAllowSleepMode(false);
}

TvxModelChecker::~TvxModelChecker() = default;

std::unique_ptr<TastNode> TvxModelChecker::ResultTree() const
{
  return FEngine->Dader()->GetResultAST();
}

QString TvxModelChecker::LoadAndRender(const QString& text)
{
  FEngine->SetSql(text);
  return FEngine->GetSql();
}

TvxModelChecker::Result TvxModelChecker::RoundTrip(const QString& text)
{
  Result result;
  // One step: load (a parse error is its own kind), then render.
  auto step = [&](const QString& input, const QString& what, QString& rendered,
                  std::unique_ptr<TastNode>& tree) {
    try {
      // Emptied first: text equal to the current SQL would load nothing.
      FEngine->Clear();
      FEngine->SetSql(input);
    } catch (const EvxSQLError& e) {
      result.Failed = Stage::Parse;
      result.Detail = what + OneLine(e.Message());
      return false;
    } catch (const Exception& e) {
      result.Failed = Stage::Load;
      result.Detail = what + OneLine(e.Message());
      return false;
    }
    try {
      // The tree is kept for the meaning check, beyond the next load.
      tree = ResultTree();
      rendered = FEngine->GetSql();
    } catch (const Exception& e) {
      result.Failed = Stage::Render;
      result.Detail = what + OneLine(e.Message());
      return false;
    }
    return true;
  };
  std::unique_ptr<TastNode> t1, t2;
  if (!step(text, QString(), result.Rendered, t1))
    return result;
  if (result.Rendered.isEmpty()) {
    if (!IsSubDaderEmpty(dynamic_cast<TSQLSubSelectStatement*>(t1.get()))) {
      result.Failed = Stage::Tokens;
      result.Detail = QStringLiteral("a query that is not empty rendered as empty text");
    }
    return result;
  }
  QString r2;
  if (!step(result.Rendered, QStringLiteral("loading r1: "), r2, t2))
    return result;
  if (r2 != result.Rendered) {
    result.Failed = Stage::Fixpoint;
    result.Detail = FirstDifference(result.Rendered, r2);
    return result;
  }
  const QString difference = FirstMeaningDifference(t1.get(), t2.get());
  if (!difference.isEmpty()) {
    result.Failed = Stage::Meaning;
    result.Detail = difference;
    return result;
  }
  const QString tokens = TokenDifference(text, result.Rendered);
  if (!tokens.isEmpty()) {
    result.Failed = Stage::Tokens;
    result.Detail = tokens;
  }
  return result;
}

QString TvxModelChecker::TokenDifference(const QString& text, const QString& rendered)
{
  const QStringList a = ModelComparedTokens(*FTokens, AsTheModelWritesIt(*FTokens, text));
  const QStringList b = ModelComparedTokens(*FTokens, rendered);
  if (a == b)
    return {};
  return QStringLiteral("lost %1, added %2 in: %3")
      .arg(Surplus(a, b).join(QLatin1Char(' ')), Surplus(b, a).join(QLatin1Char(' ')), OneLine(rendered));
}

const char* TvxModelChecker::StageName(Stage stage)
{
  switch (stage) {
  case Stage::Parse:
    return "parse";
  case Stage::Load:
    return "load";
  case Stage::Render:
    return "render";
  case Stage::Fixpoint:
    return "fixpoint";
  case Stage::Meaning:
    return "meaning";
  case Stage::Tokens:
    return "tokens";
  case Stage::Passed:
    break;
  }
  return "passed";
}

} // namespace vx
