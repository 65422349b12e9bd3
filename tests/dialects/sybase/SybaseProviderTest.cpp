/*
 * Tests the Sybase provider in two settings: on statement text alone, and against a scripted
 * database connection. The first fixture parses text into a tree, hands the tree to the provider
 * and compares what is rendered back; a server version set on the provider takes effect at the
 * next parse. The second fixture ties provider, metadata provider and container together through
 * one context. Its tests put the expected catalogue queries and their replies into a script before
 * they load fields, and the teardown fails if a scripted query was not sent.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/sybase/TSybaseSubDaderSelectExpressionExtender.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

using enum TvxSybaseSyntaxProvider::TvxRDServerVersionSybase;

// The provider and the checker are shared within one test, and gtest builds a new fixture for the
// next, so a version set in one test does not reach another.
class SybaseProvider : public ::testing::Test {
protected:
  // The caller owns the returned tree. A syntax error leaves as an EvxSQLError, which the gate
  // test below relies on.
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // simplified() turns line breaks and runs of blanks into single blanks, so the expected texts do
  // not depend on how the builder lays out lines.
  QString Render(TastNode* node) { return checker.Render(node).simplified(); }
  // Looks at the first select of a union, so the limits of later branches are not visible through
  // it.
  TSybaseSubDaderSelectExpressionExtender* Extender(TSQLSelectStatement* s)
  {
    return SybaseSelectExtender(s->FirstUnionSubDader());
  }

  // Declared before the checker, which takes its address in its initializer; members are destroyed
  // in reverse order, so the checker goes first.
  TvxSybaseSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

TEST_F(SybaseProvider, RowLimitLivesInTheExtenderAndIsCloned)
{
  auto s = Parse("SELECT DISTINCT TOP 10 START AT 5 a FROM t");
  // The cast tells the two kinds of limit apart: TOP gives a TSQLSubDaderTopRows here, while FIRST
  // gives a TSQLSubDaderFirstSkipClause at the end of the test.
  auto* top = dynamic_cast<TSQLSubDaderTopRows*>(Extender(s.get())->TopPart());
  ASSERT_TRUE(top);
  EXPECT_EQ(Render(top->RowCount()), QStringLiteral("10"));
  EXPECT_EQ(Render(top->StartAt()), QStringLiteral("5"));
  auto clone = CloneNode(s.get(), &checker.Context());
  EXPECT_EQ(Render(clone.get()), QStringLiteral("Select Distinct Top 10 Start At 5 a From t"));
  // Equal text would also come from a clone that shared the node. The differing address shows that
  // the clone has a limit of its own.
  EXPECT_NE(Extender(clone.get())->TopPart(), top);
  auto first = Parse("SELECT FIRST a FROM t");
  EXPECT_TRUE(dynamic_cast<TSQLSubDaderFirstSkipClause*>(Extender(first.get())->TopPart()));
}

// limited is the expected return value and count the expected text, which is empty for the cases
// without a limit.
struct LimitCase {
  const char* text;
  bool limited;
  const char* count;
};

// Counts only: START AT is never read as the offset; FIRST reads as one row.
TEST_F(SybaseProvider, GetDaderLimitsReadsCountsOnly)
{
  // For TOP 10 START AT 5 the count is "10" and the offset stays empty. TOP (2 + 3) keeps its
  // parentheses because the count is the expression's text, not its value. A TOP inside the
  // branches of a union, or inside a parenthesised select, does not count as a limit of the whole
  // statement.
  const LimitCase cases[] = {
      {"SELECT FIRST a FROM t", true, "1"},
      {"SELECT TOP 10 START AT 5 a FROM t", true, "10"},
      // TOP takes the shortest expression: TOP 2 + 3 a is TOP 2 and the item + 3 a.
      {"SELECT TOP 2 + 3 a FROM t ORDER BY a", true, "2"},
      {"SELECT TOP (2 + 3) a FROM t", true, "(2 + 3)"},
      {"SELECT a FROM t", false, ""},
      {"SELECT TOP 1 a FROM t UNION SELECT TOP 1 b FROM u", false, ""},
      {"(SELECT TOP 1 a FROM t)", false, ""},
  };
  for (const LimitCase& c : cases) {
    // Both start as "x" so that an empty result proves the call cleared them, even when it returns
    // false.
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    EXPECT_EQ(provider.GetDaderLimits(Parse(c.text).get(), offset, count), c.limited) << c.text;
    EXPECT_EQ(count, QLatin1String(c.count)) << c.text;
    EXPECT_TRUE(offset.isEmpty()) << c.text;
  }
  QString offset, count;
  // A null statement is answered with false, like a statement that has no limit.
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
}

// offset and count are passed to the provider as text; written is the expected result after blanks
// are collapsed.
struct TransformCase {
  const char* text;
  const char* offset;
  const char* count;
  const char* written;
};

// The offset is not used; a union becomes the derived table q of one block.
TEST_F(SybaseProvider, TransformDaderLimitsWritesTopCountOnly)
{
  // A new count replaces the old limit: TOP 3 START AT 2 with offset 5 and count 10 becomes Top
  // 10. With an empty count, or with "1 2", no TOP is written and the existing FIRST is gone as
  // well. In the last case the With part and the Order By move outside the derived table q, so
  // that the sort applies to the limited select and the names of the common table expression stay
  // visible inside q.
  const TransformCase cases[] = {
      {"SELECT FIRST a FROM t", "", "", "Select a From t"},
      {"SELECT FIRST a FROM t", "", "1 2", "Select a From t"},
      {"SELECT TOP 3 START AT 2 a FROM t", "5", "10", "Select Top 10 a From t"},
      {"SELECT DISTINCT a FROM t ORDER BY a", "", "4", "Select Distinct Top 4 a From t Order By a"},
      {"SELECT a FROM t UNION SELECT b FROM u", "", "20",
       "Select Top 20 * From (Select a From t Union Select b From u) q"},
      {"WITH c AS (SELECT a FROM t) SELECT a FROM c UNION SELECT a FROM c ORDER BY 1", "", "2",
       "With c As (Select a From t) Select Top 2 * From (Select c.a From c Union Select c.a From c) q "
       "Order By 1"},
  };
  for (const TransformCase& c : cases) {
    auto s = Parse(c.text);
    // Kept to compare with after the call: the transformation has to return a new tree and leave
    // the one it was given as it was.
    const QString before = Render(s.get());
    auto t = provider.TransformDaderLimits(s.get(), QLatin1String(c.offset), QLatin1String(c.count));
    ASSERT_TRUE(t) << c.text;
    const QString written = Render(t.get());
    EXPECT_EQ(written.toStdString(), std::string(c.written)) << c.text;
    // The rewritten text must be valid input again, including the derived table and the leading
    // With.
    EXPECT_TRUE(Parse(written.toUtf8().constData())) << written.toStdString();
    EXPECT_EQ(Render(s.get()), before) << c.text;
  }
  // A null statement gives a null result even though a count is supplied.
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QString(), QStringLiteral("1")));
}

// Hints, FOR and OPTION leave nothing in the tree: the statement reads as without them.
TEST_F(SybaseProvider, HintsForAndOptionAreDropped)
{
  // Each pair is a statement with the extra clauses and the same one without. In the second pair
  // the join hint MERGE disappears but LEFT has to stay, since it decides which rows are returned.
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT a FROM t FOR XML AUTO, ELEMENTS OPTION (FAST 10, MAXDOP 2);", "SELECT a FROM t"},
      {"SELECT a FROM t x WITH (NOLOCK, READPAST) LEFT MERGE JOIN u ON x.a = u.a FOR BROWSE",
       "SELECT a FROM t x LEFT JOIN u ON x.a = u.a"},
  };
  // Both texts go through the same parse and render, so the comparison does not depend on the
  // builder's keyword case or spacing.
  for (const auto& [with, without] : cases)
    EXPECT_EQ(Render(Parse(with).get()), Render(Parse(without).get())) << with;
}

// The position and word at which the ASE parse must fail. Lines and columns count from 1.
struct GateCase {
  const char* text;
  int line; // 0: parses for both families
  int column;
  const char* token;
};

// ASA parses at 9, ASE at 0: the gated constructs fail for ASE at their word.
TEST_F(SybaseProvider, FamiliesGateAtTheExactToken)
{
  const GateCase cases[] = {
      {"SELECT a FROM t EXCEPT SELECT a FROM u", 1, 17, "EXCEPT"},
      {"SELECT a FROM t\nINTERSECT SELECT a FROM u", 2, 1, "INTERSECT"},
      {"WITH c AS (SELECT a FROM t) SELECT a FROM c", 1, 1, "WITH"},
      {"SELECT a FROM t WHERE b IS NOT UNKNOWN", 1, 32, "UNKNOWN"},
      {"SELECT a FROM t WHERE b IS TRUE", 1, 28, "TRUE"},
      {"SELECT a FROM t WHERE b IS NOT NULL AND t.x *= u.x", 0, 0, ""},
  };
  for (const GateCase& c : cases) {
    // Set anew for each case, since the previous round left the provider at ASE.
    provider.SetServerVersion(svSybaseASA);
    EXPECT_TRUE(Parse(c.text)) << c.text;
    provider.SetServerVersion(svSybaseASE);
    if (c.line == 0) {
      EXPECT_TRUE(Parse(c.text)) << c.text;
      continue;
    }
    try {
      Parse(c.text);
      // Reached if the parse raised nothing. It records the failure without ending the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.text;
    } catch (const EvxSQLError& e) {
      EXPECT_EQ(e.ErrorPos().Line, c.line) << c.text;
      EXPECT_EQ(e.ErrorPos().Column, c.column) << c.text;
      EXPECT_EQ(e.ErrorToken(), QLatin1String(c.token)) << c.text;
    }
  }
}

// What the designer offers follows what the grammar reads.
TEST_F(SybaseProvider, FamilyDecidesOperatorsAndCapabilities)
{
  // No version has been set yet, so the first list shows what a new provider offers.
  QStringList ops;
  provider.GetUnionOperatorsList(ops);
  EXPECT_EQ(ops.join(u','), QStringLiteral("Union,Union All,Except,Intersect"));
  EXPECT_TRUE(provider.IsSupportCTE());
  provider.SetServerVersion(svSybaseASE);
  // The list still holds the four operators from the first call, so the two-entry result shows
  // that the call replaces the contents instead of appending.
  provider.GetUnionOperatorsList(ops);
  EXPECT_EQ(ops.join(u','), QStringLiteral("Union,Union All"));
  EXPECT_FALSE(provider.IsSupportCTE());
  EXPECT_TRUE(provider.IsSupportTransactSQLJoins());
  EXPECT_EQ(provider.DefaultSchema(), QStringLiteral("dbo"));
  provider.SetIdentCaseSens(icsSensitiveUpperCase);
  // The setter was given another value, yet the provider still reports names as case-insensitive.
  EXPECT_EQ(provider.IdentCaseSens(), icsNonSensitive);
  // Type names are compared without regard to case; VarChar carries a length, int does not.
  EXPECT_FALSE(provider.IsFixedSizeType(QStringLiteral("VarChar")));
  EXPECT_TRUE(provider.IsFixedSizeType(QStringLiteral("int")));
  // Another provider takes the family, which notifies; the default schema is not copied.
  TvxSybaseSyntaxProvider other;
  // Chosen to differ from the "dbo" of the source, so that a copied schema would show up in the
  // last check.
  other.SetDefaultSchema(QStringLiteral("x"));
  other.Assign(&provider);
  EXPECT_EQ(other.ServerVersion(), svSybaseASE);
  EXPECT_EQ(other.DefaultSchema(), QStringLiteral("x"));
}

// Holds a whole metadata environment whose connection answers from a script instead of a server.
class SybaseCatalogue : public ::testing::Test {
protected:
  // The context gets both providers before the container is created on it. The container is then
  // registered by plain pointer, so the fixture remains its owner.
  void SetUp() override
  {
    metadata->SetConnection(connection);
    context.SetSyntaxProvider(&sybase);
    context.SetMetadataProvider(metadata);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    // An expected query that was not sent remains in the script; the message then lists the
    // queries that were sent, for comparison.
    EXPECT_EQ(script->Failure(), QString());
    EXPECT_EQ(script->Remaining(), 0) << script->Sent().join(u'\n').toStdString();
    // The context lets go of the container before it is destroyed, otherwise it would keep a
    // dangling pointer.
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }

  // Parent of the connection and the metadata provider, which are created with new and not deleted
  // by hand. Being declared first, it is destroyed last, after the context that refers to them.
  QObject owner;
  // Shared with the connection so that the tests can add expectations to it and the teardown can
  // inspect it. It must come before the connection, whose initializer uses it.
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* metadata = new TvxBaseMetadataProvider(&owner);
  TvxSybaseSyntaxProvider sybase;
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;
};

// The first catalogue read detects the family once: a server without the ASA probe is ASE.
TEST_F(SybaseCatalogue, DetectionFromTheProbeThenASEFieldsWordForWord)
{
  // Starting point: detection is switched on and there is no version worth storing yet.
  EXPECT_TRUE(sybase.GetDetectServerVersion());
  EXPECT_FALSE(sybase.IsServerVersionStored());
  script->Expect(QStringLiteral("select xp_msver('CompanyName')")).Fails(QStringLiteral("no such function"));
  // The database part of db.dbo.t prefixes all three system tables, while object_id receives the
  // full name as a string. In the reply the first line names the columns, some with a type, and
  // each further line is a row.
  script
      ->Expect(QStringLiteral(
          "select *, column_type=isnull(X.xtname, isnull(get_xtypename(C.xtype,C.xdbid), T.name)), "
          "nulls=case when status&8=8 then 'Y' else 'N' end from db.dbo.syscolumns C, "
          "db.dbo.systypes T, db.dbo.sysxtypes X where C.usertype *= T.usertype and C.xtype *= X.xtid "
          "and C.id = object_id('db.dbo.t')"))
      .Returns(QStringLiteral("name | column_type | length:Integer | prec:Integer | scale:Integer | nulls\n"
                              "id | int | 4 | 10 | 0 | N\n"
                              "note | varchar | 40 | NULL | NULL | Y"));
  TvxMetadataObject* object = container->AddTable(QStringLiteral("db.dbo.t"));
  sybase.LoadFieldsForObjectFromServer(&context, connection, object);
  EXPECT_EQ(sybase.ServerVersion(), svSybaseASE);
  // Detection has switched itself off, so a later load would not send the probe again, and the
  // version found now counts as stored.
  EXPECT_FALSE(sybase.GetDetectServerVersion());
  EXPECT_TRUE(sybase.IsServerVersionStored());
  ASSERT_EQ(object->Fields()->Count(), 2);
  // nulls is read as Y or N, Size comes from length and the type name from column_type.
  EXPECT_FALSE(object->Fields()->Items(0)->Nullable());
  EXPECT_TRUE(object->Fields()->Items(1)->Nullable());
  EXPECT_EQ(object->Fields()->Items(1)->Size(), 40);
  EXPECT_EQ(object->Fields()->Items(1)->FieldTypeName(), QStringLiteral("varchar"));
}

// Without a database part the prefix is empty; names are string literals, quotes doubled.
TEST_F(SybaseCatalogue, FieldsQueriesOfBothFamilies)
{
  // With detection off no probe is sent, so the script need not expect one.
  sybase.SetDetectServerVersion(false);
  sybase.SetServerVersion(svSybaseASE);
  // The reply has a header and no rows: this part is about the query text, which the script
  // compares.
  script
      ->Expect(QStringLiteral(
          "select *, column_type=isnull(X.xtname, isnull(get_xtypename(C.xtype,C.xdbid), T.name)), "
          "nulls=case when status&8=8 then 'Y' else 'N' end from dbo.syscolumns C, dbo.systypes T, "
          "dbo.sysxtypes X where C.usertype *= T.usertype and C.xtype *= X.xtid and C.id = "
          "object_id('dbo.t')"))
      .Returns(QStringLiteral("name | column_type | length:Integer | prec:Integer | scale:Integer | nulls"));
  sybase.LoadFieldsForObjectFromServer(&context, connection, container->AddTable(QStringLiteral("dbo.t")));
  // Changing the family on the same provider changes the query of the next load: ASA reads a
  // single view, filtered by schema and table name.
  sybase.SetServerVersion(svSybaseASA);
  script->Expect(QStringLiteral("select * from sys.syscolumns where creator='dbo' and tname='t'"))
      .Returns(QStringLiteral("cname | coltype | length:Integer | nulls | default_value | in_primary_key\n"
                              "id | integer | 4 | N | NULL | Y\n"
                              "x | char | 1 | Y | 'a' | N"));
  TvxMetadataObject* t = container->AddTable(QStringLiteral("dbo.t"));
  sybase.LoadFieldsForObjectFromServer(&context, connection, t);
  // The ASE load for the same name returned no rows, so both fields come from this reply.
  // in_primary_key and nulls make id a key that is not nullable, and x the opposite.
  ASSERT_EQ(t->Fields()->Count(), 2);
  EXPECT_TRUE(t->Fields()->Items(0)->PrimaryKey());
  EXPECT_FALSE(t->Fields()->Items(0)->Nullable());
  EXPECT_FALSE(t->Fields()->Items(1)->PrimaryKey());
  EXPECT_TRUE(t->Fields()->Items(1)->Nullable());
  // The brackets of [o'k].[it's] are removed before the names are written as literals, so o'k
  // becomes 'o''k'.
  script->Expect(QStringLiteral("select * from sys.syscolumns where creator='o''k' and tname='it''s'"))
      .Returns(QStringLiteral("cname | coltype | length:Integer | nulls | default_value | in_primary_key"));
  sybase.LoadFieldsForObjectFromServer(&context, connection,
                                       container->AddTable(QStringLiteral("[o'k].[it's]")));
}

} // namespace
