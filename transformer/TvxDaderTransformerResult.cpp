// Result generation: the main component's query is read again from its SQL text, in
// its own SQL context but apart from its model, and the settings are applied to that
// copy. Whatever must be read from outside (hidden or renamed columns, a row limit,
// unions) turns the query into the derived table q of an outer SELECT first.
#include "transformer/TvxDaderTransformer.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastToken.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

#include <algorithm>

namespace vx {

namespace {

// Parsed, simplified and bound as the main component reads its text.
std::unique_ptr<TSQLSelectStatement> ParseBound(TvxBaseSQLContext* context, const QString& text)
{
  std::unique_ptr<TSQLSelectStatement> statement = context->ParseSelect(text);
  // A single SELECT holds the statement's ORDER BY itself, where the dialects put
  // their row limits too.
  if (statement->OrderBy() && statement->GetCount() == 1)
    if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
        select && !select->OrderBy())
      select->SetOrderBy(statement->ExtractOrderBy());
  statement->SimplifyTreeRecursive();
  TastNodeList ctes, sources;
  statement->PrepareAndFixupRecursive(ctes, sources, nullptr);
  return statement;
}

bool HasUnions(const TSQLSubSelectStatement* statement)
{
  return statement->GetCount() != 1 || !dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
}

TSQLSubDaderSelectExpression* SingleSelect(const TSQLSubSelectStatement* statement)
{
  return HasUnions(statement) ? nullptr : static_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
}

// The ordering of the whole statement, which a single SELECT may hold itself.
TSQLOrderByClause* Ordering(const TSQLSubSelectStatement* statement)
{
  if (statement->OrderBy())
    return statement->OrderBy();
  TSQLSubDaderSelectExpression* single = SingleSelect(statement);
  return single ? single->OrderBy() : nullptr;
}

void SetOrdering(TSQLSubSelectStatement* statement, std::unique_ptr<TSQLOrderByClause> orderBy)
{
  statement->SetOrderBy(nullptr);
  if (TSQLSubDaderSelectExpression* single = SingleSelect(statement))
    single->SetOrderBy(std::move(orderBy));
  else
    statement->SetOrderBy(std::move(orderBy));
}

// The SELECTs whose columns a union delivers, in order.
void CollectSelects(const TSQLSubDaderExpressions* chain, std::vector<TSQLSubDaderSelectExpression*>& selects)
{
  for (int i = 0; i < chain->GetCount(); ++i) {
    if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(chain->GetItems(i)))
      selects.push_back(select);
    else if (auto* group = dynamic_cast<TSQLSubDaderExpressions*>(chain->GetItems(i)))
      CollectSelects(group, selects);
  }
}

// The column's own name; parts are held innermost first.
QString LastPart(TvxBaseSQLContext* context, const TSQLQualifiedName* name)
{
  return name->GetCount() == 0 ? QString() : name->GetItems(0)->SimpleSQL(context->SQLVavezarExpression());
}

} // namespace

// One generation; the statement is always bound in the main component's context.
class TvxTransformerGeneration {
public:
  TvxTransformerGeneration(TvxDaderTransformer& transformer, TvxBaseSQLContext* context)
      : T(transformer), Context(context), Provider(context->SyntaxProvider())
  {
  }

  QString Text(TastNode* node) const { return node->SimpleSQL(Context->SQLVavezarExpression()); }

  // A condition on the rows of a grouped SELECT cannot go into its WHERE clause.
  static bool IsGrouped(TSQLSubDaderSelectExpression* select)
  {
    if (!select || select->GroupBy() || select->HavingClause())
      return true;
    bool aggregate = false;
    if (select->SelectItems())
      select->SelectItems()->TraverseASTTreeDepthFirst(
          [&](TastNodeBase* node) { aggregate = aggregate || dynamic_cast<TSQLExpressionAggregate*>(node); });
    return aggregate;
  }

  bool HasRowLimit(TSQLSelectStatement* statement) const
  {
    QString offset, count;
    if (Provider->GetDaderLimits(statement, offset, count) && (!offset.isEmpty() || !count.isEmpty()))
      return true;
    TSQLSubDaderSelectExpression* single = SingleSelect(statement);
    return statement->ResultOffset() || statement->FetchFirst() ||
           (single && (single->ResultOffset() || single->FetchFirst()));
  }

  // The output column (index) that a column of an ordering names, looked up in every
  // SELECT of the union: by alias, by the same column, or by the bare column name.
  int MatchOutputColumn(TSQLObjectColumn* column) const
  {
    const QString text = Text(column);
    const bool bare = column->GetCount() == 1;
    for (TSQLSubDaderSelectExpression* select : Selects) {
      TSQLSelectItems* items = select->SelectItems();
      for (int i = 0; items && i < items->GetCount(); ++i) {
        auto* item = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(i));
        if (!item)
          continue;
        if (bare && item->Alias() && item->Alias()->AliasToken() &&
            Text(item->Alias()->AliasToken()).compare(text, Qt::CaseInsensitive) == 0)
          return i;
        auto* value = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(item->Expression()));
        if (!value || !value->Column())
          continue;
        if (Context->IsQualifiedNamesFullEqual(value->Column(), column) ||
            Text(value->Column()).compare(text, Qt::CaseInsensitive) == 0 ||
            (bare && LastPart(Context, value->Column()).compare(text, Qt::CaseInsensitive) == 0))
          return i;
      }
    }
    return -1;
  }

  // Points a column at q: at the output column it names when known, else at its own
  // last name part. False when the column was not known.
  bool RebindColumn(TSQLObjectColumn* column)
  {
    const int index = Selects.empty() ? -1 : MatchOutputColumn(column);
    std::unique_ptr<TSQLQualifiedName> name;
    if (index >= 0 && index < Refs.size())
      name = Context->ParseQualifiedName(Refs[index]);
    if (!name)
      name = Context->ParseQualifiedName(QStringLiteral("q.") + LastPart(Context, column));
    column->Clear();
    if (name)
      column->AddName(name.get());
    column->SetDatasource(nullptr);
    return index >= 0;
  }

  // Rewrites an expression read inside q for the outer query; false when one of its
  // columns is no output column of q.
  bool RebindExpression(TastNode* expression)
  {
    TastNodeList columns;
    expression->GetReferencedColumnsRecursive(columns);
    bool known = true;
    for (TastNodeBase* node : columns)
      known = RebindColumn(static_cast<TSQLObjectColumn*>(node)) && known;
    return known;
  }

  // The same for an ordering; an ordinal names an output column too.
  bool RebindOrdering(TSQLOrderByClause* orderBy)
  {
    bool known = true;
    for (int i = 0; i < orderBy->GetCount(); ++i) {
      TSQLOrderByItem* item = orderBy->GetItems(i);
      auto* expression = dynamic_cast<TSQLExpressionItem*>(item->Expression());
      auto* constant = dynamic_cast<TSQLExpressionConstant*>(ExpressionRemoveBrackets(expression));
      bool ok = false;
      const int ordinal = constant ? Text(constant).toInt(&ok) : 0;
      if (ok && ordinal >= 1 && ordinal <= Refs.size()) {
        item->SetExpression(Context->ParseExpression(Refs[ordinal - 1]));
        continue;
      }
      if (auto* column = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(expression));
          column && column->Column()) {
        known = RebindColumn(column->Column()) && known;
        continue;
      }
      known = RebindExpression(item->Expression()) && known;
    }
    return known;
  }

  // Makes Statement the derived table q of "Select * From (...) q"; returns the
  // names of q's columns, which every column of the inner SELECT gets as alias.
  QStringList Wrap(bool keepOrdering)
  {
    std::unique_ptr<TSQLSelectStatement> inner = std::move(Statement);
    const bool limited = HasRowLimit(inner.get());
    TSQLSubDaderSelectExpression* first = inner->FirstUnionSubDader();
    // A star over a table whose fields are unknown expands to nothing: then the list
    // stays as the user wrote it, and q's columns cannot be named.
    std::unique_ptr<TSQLSelectItems> written = CloneNode(first->SelectItems(), Context);
    QStringList names = Provider->ExpandDaderColumns(first);
    Refs.clear();
    const bool unknown = written && names.size() < written->GetCount();
    if (unknown) {
      first->SetSelectItems(std::move(written));
      names = Provider->GetDaderColumnNames(first);
    }
    TSQLSelectItems* items = first->SelectItems();
    for (int i = 0; !unknown && items && i < items->GetCount(); ++i) {
      auto* item = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(i));
      const QString name = item && item->Alias() && item->Alias()->AliasToken()
                               ? Text(item->Alias()->AliasToken())
                               : names.value(i);
      Refs << QStringLiteral("q.") + name;
    }
    Selects.clear();
    CollectSelects(inner.get(), Selects);

    std::unique_ptr<TSQLWithClause> with = inner->ExtractWithClause();
    // Without a row limit the ordering moves out. With one it stays with the limit,
    // which it decides, and the outer query repeats it when it can name its columns.
    std::unique_ptr<TSQLOrderByClause> outer;
    if (TSQLOrderByClause* ordering = Ordering(inner.get())) {
      if (!limited) {
        outer = CloneNode(ordering, Context);
        SetOrdering(inner.get(), nullptr);
        RebindOrdering(outer.get());
      } else if (keepOrdering) {
        outer = CloneNode(ordering, Context);
        if (!RebindOrdering(outer.get()))
          outer.reset();
      }
    }
    if (!keepOrdering)
      outer.reset();
    inner->RestoreColumnPrefixRecursive(true);
    QString text = QStringLiteral("Select * From (") + Text(inner.get()) + QStringLiteral(") q");
    if (with)
      text = Text(with.get()) + QLatin1Char(' ') + text;
    if (outer)
      text += QStringLiteral(" Order By ") + Text(outer.get());
    Statement = ParseBound(Context, text);
    return names;
  }

  QString QuotedAlias(const QString& name) const
  {
    std::unique_ptr<TastTokenIdentifier> identifier = Context->ParseIdentifierQuoteIfNeed(name);
    return identifier ? Text(identifier.get()) : name;
  }

  void Filter(bool wrapped)
  {
    const TvxOutputColumnsList* columns = T.Columns();
    const TvxColumnExpressionResolver resolver = [&](const TvxOutputColumn* column) {
      const int index = columns->IndexOf(column);
      return index >= 0 && index < Refs.size() ? Refs[index]
                                               : column->GetStatisticsColumnExpressionForFiltration();
    };
    const QString condition = T.Filters()->GetCondition(wrapped ? resolver : TvxColumnExpressionResolver());
    std::unique_ptr<TSQLExpressionItem> filter = Context->ParseLogicalExpression(condition, true, false);
    if (!filter)
      throw EVorlexError(QStringLiteral("Invalid filter condition: ") + condition);
    if (wrapped) {
      // Conditions given as text may name the query's own tables; outside only q is known.
      Selects.clear();
      RebindExpression(filter.get());
    }
    TSQLSubDaderSelectExpression* first = Statement->FirstUnionSubDader();
    if (TSQLExpressionItem* where = first->WhereClause()) {
      where->RestoreColumnPrefixRecursive(true);
      const QString text = QStringLiteral("(") + Text(where) + QStringLiteral(") And (") +
                           Text(filter.get()) + QLatin1Char(')');
      filter = Context->ParseLogicalExpression(text, true, false);
      if (!filter)
        throw EVorlexError(QStringLiteral("Invalid filter condition: ") + condition);
    }
    first->SetWhereClause(std::move(filter));
    Rebind();
  }

  void Sort(bool wrapped)
  {
    auto orderBy = NewNode<TSQLOrderByClause>(Context);
    for (int i = 0; i < T.Sortings()->Count(); ++i) {
      TvxSortedColumn* sorting = T.Sortings()->Items(i);
      // A sorting without direction only takes the query's own ordering away.
      if (sorting->SortType() == stNone)
        continue;
      QString text = sorting->Text();
      const bool bound = text.isEmpty() && sorting->Column();
      if (bound) {
        const int index = T.Columns()->IndexOf(sorting->Column());
        text = wrapped && index >= 0 && index < Refs.size()
                   ? Refs[index]
                   : sorting->Column()->GetStatisticsColumnExpressionForSorting();
      }
      // A sorting that names nothing (a column lost in a copy) cannot sort.
      if (text.isEmpty())
        continue;
      std::unique_ptr<TSQLExpressionItem> expression = Context->ParseExpression(text);
      if (!expression)
        throw EVorlexError(QStringLiteral("Invalid sort expression: ") + text);
      if (wrapped && !bound) {
        Selects.clear();
        RebindExpression(expression.get());
      }
      orderBy->Add(NewNode<TSQLOrderByItem>(Context, std::move(expression),
                                            sorting->SortType() == stDesc ? TSQLOrderByOrders::obDesc
                                                                          : TSQLOrderByOrders::obAsc));
    }
    SetOrdering(Statement.get(), orderBy->GetCount() > 0 ? std::move(orderBy) : nullptr);
    Rebind();
  }

  void SetSelectMode()
  {
    TSQLSubDaderSelectExpression* first = Statement->FirstUnionSubDader();
    if (T.SelectMode() == smAll)
      first->SetSelectMode(NewNode<TSQLSubDaderSelectModeAll>(Context));
    else
      first->SetSelectMode(NewNode<TSQLSubDaderSelectModeDistinct>(Context));
  }

  void Limit()
  {
    // A dialect without row limits refuses with its own error: leaving the limits out
    // would hand back every row as if it were the page asked for.
    if (!Provider->IsSupportLimitOffset() && !Provider->IsSupportLimitCount())
      Provider->TransformDaderLimits(Statement.get(), T.ResultOffset(), T.ResultCount());
    Statement->RestoreColumnPrefixRecursive(true);
    const bool offset = !T.ResultOffset().isEmpty(), count = !T.ResultCount().isEmpty();
    // Rows skipped or cut where the grid expects them would be wrong rows, not an error.
    if ((offset && !Provider->IsSupportLimitOffset()) || (count && !Provider->IsSupportLimitCount()))
      throw EVorlexError(QStringLiteral("This syntax cannot limit the rows to the offset and count given."));
    std::unique_ptr<TSQLSelectStatement> limited =
        Provider->TransformDaderLimits(Statement.get(), T.ResultOffset(), T.ResultCount());
    QString gotOffset, gotCount;
    if (!limited || !Provider->GetDaderLimits(limited.get(), gotOffset, gotCount) ||
        (offset && !SameNumber(gotOffset, T.ResultOffset())) ||
        (count && !SameNumber(gotCount, T.ResultCount())))
      throw EVorlexError(
          QStringLiteral("The rows of this query cannot be limited to the offset and count given."));
    Statement = ParseBound(Context, Text(limited.get()));
  }

  static bool SameNumber(const QString& a, const QString& b)
  {
    bool okA = false, okB = false;
    const qlonglong x = a.trimmed().toLongLong(&okA), y = b.trimmed().toLongLong(&okB);
    return okA && okB ? x == y : a.trimmed() == b.trimmed();
  }

  // Replaces the outer select list by items read from texts.
  void SetOuterItems(const QStringList& texts)
  {
    TSQLSubDaderSelectExpression* first = Statement->FirstUnionSubDader();
    auto items = NewNode<TSQLSelectItems>(Context);
    for (const QString& text : texts) {
      std::unique_ptr<TSQLSelectItem> item = Context->ParseSelectItem(text);
      if (!item)
        throw EVorlexError(QStringLiteral("Invalid column expression: ") + text);
      items->Add(std::move(item));
    }
    first->SetSelectItems(std::move(items));
    Rebind();
  }

  void RenameAndHide()
  {
    if (Refs.isEmpty())
      return;
    QStringList texts;
    for (int i = 0; i < T.Columns()->Count(); ++i) {
      TvxOutputColumn* column = T.Columns()->Items(i);
      if (!column->Visible() || i >= Refs.size())
        continue;
      QString text = Refs[i];
      if (!column->PreassignedName().isEmpty())
        text += QStringLiteral(" As ") + QuotedAlias(column->PreassignedName());
      texts << text;
    }
    SetOuterItems(texts);
  }

  // The aggregate a column made ("Sum(" and its expression ")") names the column of q
  // it stands for now: computed columns and renamed ones have no other name there.
  QString AggregateText(const TvxAggregatedColumn* aggregation, bool onlyVisible) const
  {
    const QString text = aggregation->Expression();
    const TvxOutputColumn* column = aggregation->Column();
    if (!column || !column->Visible())
      return text;
    const QString argument =
        QLatin1Char('(') + column->GetStatisticsColumnExpressionForWrappedDader() + QLatin1Char(')');
    const QString function = text.left(text.size() - argument.size());
    if (!text.endsWith(argument) || function.isEmpty() ||
        !std::all_of(function.begin(), function.end(),
                     [](QChar c) { return c.isLetterOrNumber() || c == u'_'; }))
      return text;
    int position = 0;
    for (int i = 0; i < T.Columns()->Count() && T.Columns()->Items(i) != column; ++i)
      if (!onlyVisible || T.Columns()->Items(i)->Visible())
        ++position;
    return position < Refs.size() ? function + QLatin1Char('(') + Refs[position] + QLatin1Char(')') : text;
  }

  void Aggregate(bool onlyVisible)
  {
    Wrap(false);
    QStringList texts;
    for (int i = 0; i < T.Aggregations()->Count(); ++i) {
      TvxAggregatedColumn* aggregation = T.Aggregations()->Items(i);
      if (aggregation->Expression().isEmpty())
        continue;
      QString text = AggregateText(aggregation, onlyVisible);
      if (!aggregation->Alias().isEmpty())
        text += QStringLiteral(" As ") + QuotedAlias(aggregation->Alias());
      texts << text;
    }
    SetOuterItems(texts);
  }

  // Reads the statement's text again, so that what was changed is bound.
  void Rebind()
  {
    Statement->RestoreColumnPrefixRecursive(true);
    Statement = ParseBound(Context, Text(Statement.get()));
  }

  TvxDaderTransformer& T;
  TvxBaseSQLContext* Context;
  TvxBaseSyntaxProvider* Provider;
  std::unique_ptr<TSQLSelectStatement> Statement;
  // "q." and the name of each column of q, as the outer query writes them.
  QStringList Refs;
  // The SELECTs of the derived table, while its ordering is rewritten.
  std::vector<TSQLSubDaderSelectExpression*> Selects;
};

void TvxDaderTransformer::GenerateResult()
{
  FResult.reset();
  if (!IsDaderVavezarTransformable(FDaderVavezar))
    return;
  TvxBaseSQLContext* context = FDaderVavezar->SQLContext();
  TvxTransformerGeneration g(*this, context);
  try {
    const QString sql = FDaderVavezar->SQL();
    if (sql.trimmed().isEmpty())
      return;
    g.Statement = ParseBound(context, sql);
  } catch (const std::exception&) {
    // The user's text cannot be read here: no result, as for an empty query.
    return;
  }
  if (IsSubDaderEmpty(g.Statement.get()))
    return;

  bool hidden = false, preassigned = false;
  for (int i = 0; i < FColumns->Count(); ++i) {
    hidden = hidden || !FColumns->Items(i)->Visible();
    preassigned = preassigned || !FColumns->Items(i)->PreassignedName().isEmpty();
  }
  const bool rename =
      preassigned || (FRenameDuplicatedColumns &&
                      g.Provider->IsDaderHaveDuplicatedColumnNames(g.Statement->FirstUnionSubDader()));
  const bool wrap = FAlwaysWrapInSubDader || HasUnions(g.Statement.get()) ||
                    g.HasRowLimit(g.Statement.get()) || rename || hidden ||
                    (FFilters->HasCondition() && g.IsGrouped(g.Statement->FirstUnionSubDader()));

  QStringList names =
      wrap ? g.Wrap(true) : g.Provider->GetDaderColumnNames(g.Statement->FirstUnionSubDader());
  if (FFilters->HasCondition())
    g.Filter(wrap);
  if (FSelectMode != smDefault)
    g.SetSelectMode();
  if (FSortings->Count() > 0)
    g.Sort(wrap);
  if (!FResultOffset.isEmpty() || !FResultCount.isEmpty())
    g.Limit();
  if (FAlwaysExpandColumnsInDader) {
    names = g.Provider->ExpandDaderColumns(g.Statement->FirstUnionSubDader());
    g.Rebind();
  }
  if (rename || hidden)
    g.RenameAndHide();
  for (int i = 0; i < FColumns->Count(); ++i) {
    TvxOutputColumn* column = FColumns->Items(i);
    column->SetResultNameInternal(!column->Visible()                     ? QString()
                                  : !column->PreassignedName().isEmpty() ? column->PreassignedName()
                                                                         : names.value(i));
  }
  if (FAggregations->Count() > 0)
    g.Aggregate(rename || hidden);
  FResult = std::move(g.Statement);
}

} // namespace vx
