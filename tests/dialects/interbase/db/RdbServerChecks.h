#pragma once

// Checks of the InterBase and Firebird dialects on the real Firebird 3 server, over its
// fixture schema (scripts/test-servers/firebird.sql): both dialects run their corpora and
// load the RDB$ catalogue the same way.

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"
#include "tests/connectivity/DbServers.h"

#include <gtest/gtest.h>

namespace vx::testdb::rdb {

inline const TServer& Firebird = Servers[3];

struct Outcome {
  QString Error;
  QStringList Rows;
};

inline Outcome Fetch(TSQLConnection& connection, const QString& sql)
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

// Each statement of the file, and its renderings (the default one, and one with every name
// quoted and keywords in lower case), run and return the same rows.
inline void ExpectRenderingsReturnTheSameRows(TSQLConnection& connection, TvxBaseSyntaxProvider& provider,
                                              const QString& file)
{
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(file);
  ASSERT_GE(statements.size(), 300);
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

// The RDB$ catalogue through the dialect: tables, views and procedures with their names as
// the server keeps them, fields with the primary key, and the foreign keys.
// probe: what the dialect's probe answers on a Firebird server.
inline void ExpectCatalogueLoadsTheFixtureSchema(TSQLConnection& server, TvxCatalogueSyntaxProvider* dialect,
                                                 TvxSyntaxSupportConectedServer probe)
{
  QObject owner;
  auto* metadata = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(dialect);
  context.SetMetadataProvider(metadata);
  auto container = std::make_unique<TvxMetadataContainer>(&context);
  context.SetMetadataContainer(container.get());
  metadata->SetConnection(&server);
  server.Open();
  EXPECT_EQ(dialect->IsSupportConnectedServer(metadata, &server), probe);
  InBatchUpdate(*container, [&] {
    dialect->LoadMetadataObjects(&context, &server, container.get(), nullptr, nullptr);
    dialect->LoadMetadataRelations(&context, &server, container.get(), nullptr, nullptr);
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
  dialect->LoadFieldsForObjectFromServer(&context, &server, parent);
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
  dialect->LoadFieldsForObjectFromServer(&context, &server, quoted);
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

} // namespace vx::testdb::rdb
