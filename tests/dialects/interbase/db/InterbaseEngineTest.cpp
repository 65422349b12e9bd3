// The Firebird-legal statements of the InterBase corpus (tests/corpus/interbase/engine.sql)
// on the real Firebird 3 server, over its fixture schema (scripts/test-servers/firebird.sql):
// each statement and its rendering run and return the same rows; the row limits that
// TransformDaderLimits writes return the rows a through b that they stand for; the
// RDB$ catalogue loads the fixture schema through this provider.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/TvxMetadataObject.h"
#include "tests/connectivity/DbServers.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

const TServer& Firebird = Servers[3];

struct Outcome {
  QString Error;
  QStringList Rows;
};

Outcome Fetch(TSQLConnection& connection, const QString& sql)
{
  Outcome o;
  try {
    auto dataSet = OpenQuery(connection, sql);
    o.Rows = DataSetRows(*dataSet);
  } catch (const std::exception& e) {
    o.Error = QString::fromUtf8(e.what());
  }
  return o;
}

TEST(InterbaseEngine, RenderedStatementsReturnTheSameRows)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  TSQLConnection& connection = *server;
  connection.Open();
  TvxIBSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements =
      dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/interbase/engine.sql"));
  ASSERT_GE(statements.size(), 300);
  // The default rendering, and one with every name quoted and keywords in lower case.
  TSQLVavezar quoted;
  quoted.SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  quoted.SetKeywordFormat(TvxKeywordFormat::akfLowerCase);
  int failures = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    const std::unique_ptr<TSQLSelectStatement> tree = checker.Parse(s);
    const Outcome original = Fetch(connection, s);
    QStringList a = original.Rows;
    // Only the sort key's order is fixed: rows equal in it may come either way.
    std::sort(a.begin(), a.end());
    for (const QString& rendered : {checker.Render(tree.get()), tree->SimpleSQL(&quoted)}) {
      const Outcome again = Fetch(connection, rendered);
      QStringList b = again.Rows;
      std::sort(b.begin(), b.end());
      if (!original.Error.isEmpty() || !again.Error.isEmpty() || a != b) {
        if (++failures <= 8)
          ADD_FAILURE() << s.toStdString() << "\n=> " << rendered.toStdString()
                        << "\n  original: " << original.Error.toStdString() << " " << a.size()
                        << " rows\n  rendered: " << again.Error.toStdString() << " " << b.size() << " rows";
      }
    }
    rows += a.size();
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(rows, statements.size());
}

// ROWS a TO b returns rows a through b: the limits read from a statement, and those
// written into one, select the rows of the same positions of the full result.
TEST(InterbaseEngine, RowLimitsSelectTheRowsTheyStandFor)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  TSQLConnection& connection = *server;
  connection.Open();
  TvxIBSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QString base = QStringLiteral("SELECT id FROM vx_values UNION ALL SELECT id FROM child UNION ALL "
                                      "SELECT id FROM customers ORDER BY 1");
  const QStringList all = Fetch(connection, base).Rows;
  ASSERT_EQ(all.size(), 6);
  struct Case {
    const char* offset;
    const char* count;
  };
  for (const Case& c : {Case{"0", "2"}, Case{"2", "3"}, Case{"5", "4"}, Case{"", "4"}, Case{"4", ""}}) {
    SCOPED_TRACE(std::string(c.offset) + "/" + c.count);
    auto tree = checker.Parse(base);
    auto limited = provider.TransformDaderLimits(tree.get(), QString::fromLatin1(c.offset),
                                                 QString::fromLatin1(c.count));
    const QString sql = checker.Render(limited.get());
    const Outcome got = Fetch(connection, sql);
    ASSERT_TRUE(got.Error.isEmpty()) << sql.toStdString() << "\n" << got.Error.toStdString();
    const int offset = QString::fromLatin1(c.offset).toInt();
    const int count = *c.count ? QString::fromLatin1(c.count).toInt() : int(all.size());
    EXPECT_EQ(got.Rows, all.mid(offset, count)) << sql.toStdString();
  }
  // The limits read back from a written statement select those rows too.
  for (const char* text :
       {"SELECT id FROM child ORDER BY 1 ROWS 2 TO 2", "SELECT id FROM vx_values ORDER BY 1 ROWS 1"}) {
    SCOPED_TRACE(text);
    auto tree = checker.Parse(QString::fromLatin1(text));
    QString offset, count;
    ASSERT_TRUE(provider.GetDaderLimits(tree.get(), offset, count));
    const QStringList whole =
        Fetch(connection, QString::fromLatin1(text).section(QStringLiteral(" ROWS"), 0, 0)).Rows;
    EXPECT_EQ(Fetch(connection, QString::fromLatin1(text)).Rows, whole.mid(offset.toInt(), count.toInt()));
  }
}

// The RDB$ catalogue through this provider: tables, views and procedures with their
// names as the server keeps them, fields with the primary key, and the foreign keys.
TEST(InterbaseEngine, CatalogueLoadsTheFixtureSchema)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  QObject owner;
  auto* dialect = new TvxIBSyntaxProvider(&owner);
  auto* metadata = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(dialect);
  context.SetMetadataProvider(metadata);
  auto container = std::make_unique<TvxMetadataContainer>(&context);
  context.SetMetadataContainer(container.get());
  metadata->SetConnection(server.get());
  server->Open();
  EXPECT_EQ(dialect->IsSupportConnectedServer(metadata, server.get()), scsMaybeSupport)
      << "a Firebird server is told apart from InterBase";
  InBatchUpdate(*container, [&] {
    dialect->LoadMetadataObjects(&context, server.get(), container.get(), nullptr, nullptr);
    dialect->LoadMetadataRelations(&context, server.get(), container.get(), nullptr, nullptr);
    return true;
  });
  const auto find = [&](const char* name) -> TvxMetadataObject* {
    for (int i = 0; i < container->Count(); ++i)
      if (container->Items(i)->NameStrNotQuoted() == QString::fromUtf8(name))
        return container->Items(i);
    return nullptr;
  };
  for (const char* name : {"CUSTOMERS", "PARENT", "CHILD", "MixedCase", "CUSTOMER_NAMES", "ADD_CUSTOMER"})
    EXPECT_TRUE(find(name)) << name;
  EXPECT_TRUE(dynamic_cast<TvxMetadataView*>(find("CUSTOMER_NAMES")));
  EXPECT_TRUE(dynamic_cast<TvxMetadataProcedure*>(find("ADD_CUSTOMER")));

  auto* parent = find("PARENT");
  ASSERT_TRUE(parent);
  dialect->LoadFieldsForObjectFromServer(&context, server.get(), parent);
  QStringList fields, keys, nullable;
  for (int i = 0; i < parent->Fields()->Count(); ++i) {
    const TvxMetadataField* f = parent->Fields()->Items(i);
    fields << f->NameStrNotQuoted();
    if (f->PrimaryKey())
      keys << f->NameStrNotQuoted();
    if (f->Nullable())
      nullable << f->NameStrNotQuoted();
  }
  EXPECT_EQ(fields, QStringList({"X", "Y", "P", "Q", "LABEL"}));
  EXPECT_EQ(keys, QStringList({"X", "Y"}));
  EXPECT_EQ(nullable, QStringList({"LABEL"}));
  // A name with an apostrophe goes in as a parameter.
  auto* quoted = find("O'Brien");
  ASSERT_TRUE(quoted);
  dialect->LoadFieldsForObjectFromServer(&context, server.get(), quoted);
  EXPECT_EQ(quoted->Fields()->Count(), 2);

  QStringList relations;
  for (TvxMetadataRelation* relation : container->GetRelations())
    relations << relation->KeyFields()->Items(0)->GetQualifiedNameWithoutQuotes();
  EXPECT_GE(relations.size(), 2) << relations.join(u' ').toStdString();

  context.SetMetadataContainer(nullptr);
  container.reset();
  context.SetMetadataProvider(nullptr);
  context.SetSyntaxProvider(nullptr);
}

} // namespace
