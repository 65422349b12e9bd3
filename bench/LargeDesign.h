// The large design that the engine and designer benchmarks load: 100 tables joined in a
// chain by 300 links, every tenth table's first field in the select list.
#pragma once

#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/DaderEngine.h"

#include <QStringList>

namespace vx::bench {

constexpr int LargeDesignDatasources = 100;
constexpr int LargeDesignLinks = 300;

// SELECT t10.a, ... FROM tab0 t0 JOIN tab1 t1 ON t1.a = t0.a AND t1.b = t0.b AND t1.c = t0.c
// ..., three links a join; the last join takes the links left over.
inline QString LargeDesignStatement()
{
  const QStringList fields{"a", "b", "c", "d", "e", "f"};
  QStringList columns;
  QString from = QStringLiteral("tab0 t0");
  int links = 0;
  for (int i = 1; i < LargeDesignDatasources; ++i) {
    const int count = i + 1 < LargeDesignDatasources ? 3 : LargeDesignLinks - links;
    QStringList conditions;
    for (int k = 0; k < count; ++k)
      conditions << QStringLiteral("t%1.%2 = t%3.%2").arg(i).arg(fields[k % fields.size()]).arg(i - 1);
    links += count;
    from += QStringLiteral(" inner join tab%1 t%1 on ").arg(i) + conditions.join(QStringLiteral(" and "));
    if (i % 10 == 0)
      columns << QStringLiteral("t%1.a").arg(i);
  }
  return QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from ") + from;
}

// The statement's tables, six fields each, in the engine's container.
inline void AddLargeDesignTables(DaderEngine& engine)
{
  for (int i = 0; i < LargeDesignDatasources; ++i) {
    TvxMetadataTable* table = engine.MetadataContainer()->AddTable(QStringLiteral("tab%1").arg(i));
    for (const char* field : {"a", "b", "c", "d", "e", "f"})
      table->Fields()->AddField(QString::fromLatin1(field));
  }
}

} // namespace vx::bench
