#include "dialects/sql89/TvxSQL89SyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"

namespace vx {

TvxSQL89SyntaxProvider::TvxSQL89SyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

std::vector<int> TvxSQL89SyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxSQL89SyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxSQL89SyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
