// Builds a small tree and writes it: the headers, the library and its dependencies resolve.
#include "core/ast/TastNodeWithList.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "model/VxInitialize.h"

#include <cstdio>

int main()
{
  vx::initialize();
  vx::TvxBaseSQLContext context;
  vx::TSQLVavezar builder(nullptr);
  auto list = vx::NewNode<vx::TastNodeWithList>(&context);
  list->Keyword("Select").Space(3).Number("1");
  const QString sql = list->SimpleSQL(&builder);
  std::puts(sql.toUtf8().constData());
  return sql == QStringLiteral("Select 1") ? 0 : 1;
}
