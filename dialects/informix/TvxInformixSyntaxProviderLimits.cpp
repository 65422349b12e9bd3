#include "dialects/informix/TvxInformixSyntaxProvider.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastToken.h"
#include "core/base/VxException.h"
#include "dialects/informix/TinfExtenders.h"

#include <algorithm>
#include <limits>

namespace vx {

namespace {

TSQLSubDaderSelectExpression* SingleSelectBlock(TSQLSubSelectStatement* statement)
{
  return statement && statement->GetCount() == 1
             ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
             : nullptr;
}

// SKIP and FIRST take unsigned integers: any other text would be pasted into the
// statement, so it is refused with its text.
void RequireCount(const QString& text)
{
  if (text.isEmpty())
    return;
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  if (!ok || value < 0 || value > std::numeric_limits<std::int32_t>::max() ||
      !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    throw EConvertError(QStringLiteral("'%1' is not a valid row count").arg(text));
}

} // namespace

bool TvxInformixSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                               QString& count) const
{
  offset.clear();
  count.clear();
  const TinfSQLSubDaderSelectExpressionExtender* x = InformixSelectExtender(SingleSelectBlock(statement));
  if (!x || (x->SkipCount().isEmpty() && x->LimitCount().isEmpty()))
    return false;
  count = x->LimitCount();
  // MIDDLE n takes rows from the middle of the result: its SKIP is no offset.
  if (const TastTokenKeyword* keyword = x->LimitKeyword();
      keyword && (keyword->Token() == u"First" || keyword->Token() == u"Limit"))
    offset = x->SkipCount();
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxInformixSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                                const QString& count) const
{
  if (!statement)
    return nullptr;
  RequireCount(offset);
  RequireCount(count);
  TvxBaseSQLContext* context = statement->Context();
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, context);
  clone->RestoreColumnPrefixRecursive(true);
  if (!SingleSelectBlock(clone.get())) {
    // SKIP and FIRST limit one query block: Select First n * From (union) q. The
    // statement's FOR clause stays on the outer statement.
    auto inner = NewNode<TSQLSubSelectStatement>(context);
    while (clone->GetCount() > 0)
      inner->Add(clone->Extract(0));
    inner->SetOrderBy(clone->ExtractOrderBy());
    std::unique_ptr<TSQLSubSelectStatement> wrapped = WrapDader(std::move(inner));
    clone->Add(wrapped->Extract(0));
  }
  if (TinfSQLSubDaderSelectExpressionExtender* x = InformixSelectExtender(SingleSelectBlock(clone.get()))) {
    x->SetSkipCount(offset);
    x->SetLimitKeyword(count.isEmpty() ? nullptr
                                       : NewNode<TastTokenKeyword>(context, QStringLiteral("First")));
    x->SetLimitCount(count);
  }
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

} // namespace vx
