#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"

namespace vx {

TvxSQL2003SyntaxProvider::TvxSQL2003SyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

std::vector<int> TvxSQL2003SyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxSQL2003SyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxSQL2003SyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
