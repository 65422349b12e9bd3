// Row limits of the Oracle dialect: ROWNUM conditions.
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TastToken.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/oracle/ToraExtenders.h"

#include <limits>

namespace vx {

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

// The text of a constant of one number token that fits 32 bits, else nothing.
std::optional<qint64> IntegerConstant(const TSQLExpressionItem* e)
{
  const auto* constant = dynamic_cast<const TSQLExpressionConstant*>(e);
  if (!constant || constant->GetCount() != 1 || !dynamic_cast<const TastTokenNumber*>(constant->GetItems(0)))
    return std::nullopt;
  bool ok = false;
  // toInt refuses fractions and values outside 32 bits, so 1.5 or 3000000000 yields nothing and
  // the caller falls back to a written sum. The result is widened to 64 bits so that adding two of
  // them cannot overflow.
  const int value = static_cast<const TastToken*>(constant->GetItems(0))->Token().toInt(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

UExpr RowNumCompared(TvxBaseSQLContext* context, const char16_t* op, UExpr right)
{
  auto column = NewNode<TSQLObjectColumn>(context);
  column->AddName(NewNode<TastTokenKeyword>(context, QStringLiteral("RowNum")));
  auto b = NewNode<TSQLExpressionOperatorBinary>(context,
                                                 NewNode<TSQLExpressionColumn>(context, std::move(column)),
                                                 NewNode<TSQLOperator>(context, QString::fromUtf16(op)));
  b->SetRightOperand(std::move(right));
  return b;
}

UExpr ParseOptional(TvxBaseSQLContext* context, const QString& text)
{
  // An empty text becomes a null expression, which is how the caller tells that a limit is absent.
  return text.isEmpty() ? nullptr : context->ParseExpression(text);
}

QString Render(TastNode* node, TvxBaseSQLContext* context)
{
  return node->SimpleSQL(context->SQLVavezarExpression());
}

} // namespace

bool TvxOracleSyntaxProvider::GetDaderLimits(TSQLSelectStatement*, QString& offset, QString& count) const
{
  // No limits are read from the statement here. Both outputs are emptied before the false result,
  // so a caller that reuses its strings sees no old values.
  offset.clear();
  count.clear();
  return false;
}

// Offset and count are expression texts, and either may be empty. The result is a separate
// statement owned by the caller; a null statement gives null.
std::unique_ptr<TSQLSelectStatement>
TvxOracleSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                              const QString& count) const
{
  if (!statement)
    return nullptr;
  TvxBaseSQLContext* context = statement->Context();
  // Everything below edits the copy; the caller's statement keeps its clauses.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, context);
  clone->RestoreColumnPrefixRecursive(true);
  UExpr skip = ParseOptional(context, offset);
  UExpr take = ParseOptional(context, count);
  // Null for a union or any other statement that is not exactly one plain SELECT; such a statement
  // can only be limited by wrapping it.
  auto* single =
      clone->GetCount() == 1 ? dynamic_cast<TSQLSubDaderSelectExpression*>(clone->GetItems(0)) : nullptr;

  if (!skip && take && single && !clone->OrderBy() && !single->OrderBy()) {
    // ROWNUM counts the rows that pass the WHERE condition: with nothing to skip
    // and no order to respect, RowNum <= count keeps the first count of them.
    auto condition = NewNode<TSQLExpressionAnd>(context);
    condition->Add(RowNumCompared(context, u"<=", std::move(take)));
    if (single->WhereClause())
      condition->Add(single->ExtractWhereClause());
    // The old condition was extracted and added behind the ROWNUM test beforehand, so replacing
    // the clause does not lose it.
    single->SetWhereClause(std::move(condition));
  } else if (skip || take) {
    // ROWNUM numbers the rows of the ordered query inside, so the outer query keeps
    // the rows after the offset: RowNum > offset alone would never hold.
    TSQLSubDaderSelectExpression* first = clone->FirstUnionSubDader();
    // Names and aliases are gathered as strings now, because first points into the clone, which is
    // replaced once the wrapped text is parsed.
    const QStringList names = first ? ExpandDaderColumns(first) : QStringList();
    QStringList columns;
    if (first && first->SelectItems())
      for (int i = 0; i < first->SelectItems()->GetCount(); ++i)
        if (auto* item = dynamic_cast<TSQLSelectItemExpression*>(first->SelectItems()->GetItems(i));
            item && item->Alias() && item->Alias()->AliasToken())
          columns << Render(item->Alias()->AliasToken(), context);
    if (auto* x = dynamic_cast<ToraSQLSelectStatementExtender*>(clone->Extender())) {
      // Neither clause is allowed inside a sub-query.
      x->SetForUpdateClause(nullptr);
      x->SetRestrictionClause(nullptr);
    }
    // The clone is turned into text, set inside the new query and parsed again, so any change to
    // it must be made before this point.
    const QString inner = Render(clone.get(), context);
    QString limit;
    // The upper bound counts from the first row of the inner query, so it is offset plus count:
    // offset 20 and count 10 give 30, and the outer test > 20 leaves rows 21 to 30.
    if (take) {
      // A null skip is fine here: the cast inside yields null and the result is empty.
      const auto a = IntegerConstant(skip.get());
      const auto b = IntegerConstant(take.get());
      if (!skip)
        limit = Render(take.get(), context);
      else if (a && b && *a + *b <= std::numeric_limits<std::int32_t>::max())
        limit = QString::number(*a + *b);
      else
        limit = QStringLiteral("(%1) + (%2)").arg(Render(skip.get(), context), Render(take.get(), context));
    }
    QString text;
    if (!skip) {
      text = QStringLiteral("SELECT * FROM (%1) q WHERE RowNum <= %2").arg(inner, limit);
    } else {
      // The row number needs a column name of its own beside those the query already returns, so
      // the known names are passed in.
      const QString number = CreateUniqueColumnName(QStringLiteral("RowNum_"), names, 1);
      // All five values go through one arg call, which replaces the markers in a single pass; a %1
      // inside the query's own text, as in a LIKE pattern, stays untouched. With no count, %4
      // becomes empty and only the offset test remains.
      text = QStringLiteral("SELECT %1 FROM (SELECT q.*, RowNum AS %2 FROM (%3) q%4) q WHERE %2 > %5")
                 .arg(columns.isEmpty() ? QStringLiteral("*") : columns.join(QStringLiteral(", ")), number,
                      inner, limit.isEmpty() ? QString() : QStringLiteral(" WHERE RowNum <= ") + limit,
                      Render(skip.get(), context));
    }
    clone = context->ParseSelect(text);
  }
  // Runs for each path, including the one where neither limit was given and the clone keeps its
  // shape.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

} // namespace vx
