#pragma once

#include "VxTestSupport.h"

#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/DaderEngine.h"
#include "transformer/TvxDaderTransformer.h"

#include <gtest/gtest.h>

namespace vx::test {

// A headless engine on the SQLite dialect with two small tables, and a transformer
// attached to it. OnSQLUpdated of the engine is counted.
template <class Provider = TvxSQLiteSyntaxProvider> class TransformerTestT : public ::testing::Test {
public:
  TransformerTestT()
  {
    Engine.SetSyntaxProvider(&SyntaxProvider);
    AddTable("customers", {"id", "name", "city"});
    AddTable("orders", {"id", "customer_id", "amount"});
    Engine.OnSQLUpdated = [this](QObject*) { ++EngineUpdates; };
    T.SetDaderVavezar(&Engine);
  }

  void AddTable(const QString& name, const QStringList& fields)
  {
    TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field);
  }

  // Loads the user's query and returns the transformed text.
  QString Load(const QString& sql)
  {
    Engine.SetSql(sql);
    return T.Sql();
  }

  TvxOutputColumn* Column(const QString& name) { return T.Columns()->ColumnByOriginalName(name); }

  Provider SyntaxProvider;
  DaderEngine Engine;
  TvxDaderTransformer T;
  int EngineUpdates = 0;
};

using TransformerTest = TransformerTestT<>;

} // namespace vx::test
