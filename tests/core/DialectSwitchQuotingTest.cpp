// Names keep reading as the same names when the dialect changes under a query: what
// the model writes after the switch parses in the new dialect, with the names the new
// dialect reserves quoted its way.

#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/DaderEngine.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

struct SwitchCase {
  const char* Sql;
  QStringList Written; // texts the new dialect's rendering holds
};

// Loaded in SQLite, which reads Name and ID as names; the universal dialect reserves
// them (and its default server quotes with brackets). With and without the columns
// bound to the metadata, whose names the model then writes.
TEST(DialectSwitchQuoting, TheModelQuotesWhatTheNewDialectReserves)
{
  const SwitchCase cases[] = {
      {"SELECT c.Name, o.ID FROM Customers c JOIN Orders o ON c.ID = o.CustomerID",
       {"c.[Name]", "o.[ID]", "c.[ID] = o.CustomerID"}},
      {"SELECT Name AS Category FROM Customers ORDER BY Name", {"[Name] As Category", "Order By "}},
      {"SELECT \"Name\" AS \"Category\" FROM \"Order Details\"", {"As [Category]", "From [Order Details]"}},
  };
  for (const bool bound : {false, true}) {
    for (const SwitchCase& c : cases) {
      SCOPED_TRACE(c.Sql);
      SCOPED_TRACE(bound ? "bound" : "not bound");
      TvxSQLiteSyntaxProvider sqlite;
      TvxUniversalSyntaxProvider universal;
      DaderEngine engine;
      engine.SetSyntaxProvider(&sqlite);
      if (bound) {
        TvxMetadataTable* customers = engine.MetadataContainer()->AddTable(QStringLiteral("Customers"));
        customers->Fields()->AddField(QStringLiteral("ID"));
        customers->Fields()->AddField(QStringLiteral("Name"));
        TvxMetadataTable* orders = engine.MetadataContainer()->AddTable(QStringLiteral("Orders"));
        orders->Fields()->AddField(QStringLiteral("ID"));
        orders->Fields()->AddField(QStringLiteral("CustomerID"));
      }
      engine.SetSql(QString::fromUtf8(c.Sql));
      engine.SetSyntaxProvider(&universal);
      const QString written = engine.GetSql();
      for (const QString& part : c.Written)
        EXPECT_TRUE(written.contains(part)) << written.toStdString() << "\n  lacks " << part.toStdString();
      // The model's own text reads back in the dialect it is written for.
      EXPECT_NO_THROW(engine.SQLContext()->ParseSelect(written)) << written.toStdString();
      engine.SetSyntaxProvider(nullptr);
    }
  }
}

// A quoted mixed-case alias keeps its letter case in the universal dialect, whose
// default server folds nothing: the servers it is written for may fold either way.
TEST(DialectSwitchQuoting, UniversalKeepsTheCaseOfQuotedNames)
{
  TvxUniversalSyntaxProvider universal;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&universal);
  const std::unique_ptr<TSQLSelectStatement> statement = context.ParseSelect(
      QStringLiteral("SELECT a AS \"Category\", b AS \"abc\", c AS \"ABC\", d AS \"_1\" FROM t"));
  EXPECT_EQ(statement->SimpleSQL(context.SQLVavezarExpression()),
            "Select a As [Category], b As abc, c As ABC, d As _1 From t");
  context.SetSyntaxProvider(nullptr);
}

} // namespace
