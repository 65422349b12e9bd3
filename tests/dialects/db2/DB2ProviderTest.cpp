/*
 * Checks the DB2 provider from two sides. The first tests parse a statement, change the tree or
 * the provider's settings, and compare the SQL rendered from the tree. The catalogue tests put a
 * scripted connection in the place of a server: each expected query is registered with its answer
 * or failure, the provider then loads objects or fields, and the resulting metadata is compared.
 * Tear-down also demands that the script reports no failure and has no expected query left, so the
 * queries sent are under test as much as the results.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/db2/DB2Tokens.h"
#include "dialects/db2/TDB2SQLClauses.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// A new fixture is built for each test, so a convention set on the provider in one test does not
// reach the next.
class DB2Provider : public ::testing::Test {
protected:
  // The caller owns the tree, but rendering it still consults the provider, as the naming test
  // shows. Keep it in a local variable of the test, which is destroyed before the fixture's
  // members.
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // simplified() turns line breaks and runs of blanks into single spaces, so the expected texts
  // can be written on one line and do not depend on the builder's layout.
  QString Flat(TastNode* node) { return checker.Render(node).simplified(); }

  // Declared before the checker, which takes its address: members are built in this order and
  // destroyed in reverse.
  TvxDB2SyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

// Pins the values a provider has before anything is set on it, so a changed default shows up here
// first.
TEST_F(DB2Provider, NewProvider)
{
  EXPECT_EQ(provider.NamingConvention(), TvxDB2SyntaxProvider::db2ncSql);
  // The template takes the field list first and the source second: with * and APP.ITEMS it becomes
  // "select * from APP.ITEMS a fetch first row only", which reads at most one row.
  EXPECT_EQ(provider.GetDaderToLoadFieldsTemplate(), "select %0:s from %1:s a fetch first row only");
  EXPECT_EQ(provider.GetStringTokenIds(), (std::vector<int>{11, 12, 13, 14}));
  QStringList unions;
  provider.GetUnionOperatorsList(unions);
  EXPECT_EQ(unions,
            (QStringList{"Union", "Union All", "Except", "Except All", "Intersect", "Intersect All"}));
  EXPECT_EQ(provider.ServerName(), "IBM DB2");
  EXPECT_EQ(provider.GetSimpleEmptyFromSubquery(), "(SELECT NULL FROM SYSIBM.SYSDUMMY1)");
  EXPECT_EQ(provider.CreateWrapperForStoredProc(QStringLiteral("f(1)")), "TABLE(f(1))");
  for (bool yes :
       {provider.IsSupportCTE(), provider.IsSupportNullOrdering(), provider.IsFromClauseMandatory(),
        provider.IsSupportLimitOffset(), provider.IsSupportLimitCount()})
    EXPECT_TRUE(yes);
  // The spellings mix upper and lower case on purpose, since the type name has to be recognised
  // whatever its case.
  for (const char* sized : {"VARCHAR", "char", "Character", "graphic", "VarGraphic"})
    EXPECT_FALSE(provider.IsFixedSizeType(QString::fromLatin1(sized))) << sized;
  // Any name outside the sized ones counts as fixed, and so does an empty name.
  for (const char* fixed : {"integer", "clob", ""})
    EXPECT_TRUE(provider.IsFixedSizeType(QString::fromLatin1(fixed))) << fixed;
  TSQLQualifiedNamesList names(&checker.Context());
  provider.GetStarAggregateNames(names);
  EXPECT_EQ(names.Count(), 2);
  // The same list goes through both calls without being cleared here, so 13 is what it holds after
  // the second call, not a count for that call alone.
  provider.GetPrefixed1ParamAggregateNames(names);
  EXPECT_EQ(names.Count(), 13);
}

// System naming writes "/" between schema and object and names sources by their
// objects; an assigned provider takes the convention along.
TEST_F(DB2Provider, NamingConventionSwitchesTheSeparator)
{
  EXPECT_EQ(provider.GetObjectNameSeparator(), ".");
  EXPECT_FALSE(provider.GetUseObjectNamesAsDefaultAliases());
  // The slash is read under SQL naming too; only the writing follows the convention, so lib/file
  // comes back as lib.file.
  auto s = Parse("SELECT a FROM lib/file");
  EXPECT_EQ(Flat(s.get()), "Select a From lib.file");
  // Set by property name and enumerator text, the way a property editor or stored settings would
  // do it, so the conversion from text to the enumeration is tested as well.
  provider.setProperty("NamingConvention", QStringLiteral("db2ncSystem"));
  EXPECT_EQ(provider.NamingConvention(), TvxDB2SyntaxProvider::db2ncSystem);
  EXPECT_EQ(provider.GetObjectNameSeparator(), "/");
  EXPECT_TRUE(provider.GetUseObjectNamesAsDefaultAliases());
  // The tree is not parsed again. The separator is asked for at rendering time, so trees built
  // before the switch follow it too.
  EXPECT_EQ(Flat(s.get()), "Select a From lib/file");
  TvxDB2SyntaxProvider copy;
  copy.Assign(&provider);
  EXPECT_EQ(copy.NamingConvention(), TvxDB2SyntaxProvider::db2ncSystem);
}

// The trailing clauses live in the statement's extender: a clone has its own.
TEST_F(DB2Provider, TrailingClausesAreClonedWithTheStatement)
{
  auto s =
      Parse("SELECT a FROM t FOR UPDATE OF a, b OPTIMIZE FOR 1 ROWS WITH RS USE AND KEEP EXCLUSIVE LOCKS");
  // The extender belongs to the statement, so this pointer is only borrowed and must not outlive
  // s.
  auto* x = dynamic_cast<TDB2SQLSelectStatementExtender*>(s->Extender());
  ASSERT_TRUE(x);
  auto* update = dynamic_cast<TDB2SQLForUpdateClause*>(x->ForClause());
  ASSERT_TRUE(update);
  EXPECT_EQ(update->GetCount(), 2);
  ASSERT_TRUE(x->OptimizeFor() && x->Isolation());
  EXPECT_EQ(x->Isolation()->Level()->Token(), "RS");
  EXPECT_EQ(x->Isolation()->LockType()->Token(), "Exclusive");
  // The clone is made before the isolation clause is taken from the original. If the two shared an
  // extender, the next step would strip "With RS" from both.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(s.get(), s->Context());
  x->SetIsolation(nullptr);
  // The text was parsed with "1 ROWS" and is written as "1 Row": the unit is chosen when writing,
  // not kept from the input.
  EXPECT_EQ(Flat(clone.get()),
            "Select a From t For Update Of a, b Optimize For 1 Row With RS Use And Keep Exclusive Locks");
  EXPECT_EQ(Flat(s.get()), "Select a From t For Update Of a, b Optimize For 1 Row");
}

// Removing the datasource that FOR UPDATE OF names drops that clause alone: the
// statement's extender keeps OPTIMIZE FOR and the isolation clause.
TEST_F(DB2Provider, RemovingADatasourceKeepsTheOtherTrailingClauses)
{
  // The column b has no qualifier and two sources could supply it, so the loop below ties it to u
  // by hand before u is removed.
  auto s = Parse("SELECT t.a FROM t, u FOR UPDATE OF b OPTIMIZE FOR 1 ROWS WITH RS");
  auto* x = dynamic_cast<TDB2SQLSelectStatementExtender*>(s->Extender());
  ASSERT_TRUE(x && x->ForClause());
  TSQLFromGroup* from = s->FirstUnionSubDader()->FromClause();
  TastNodeList nodes;
  // The columns lie below the clause at some depth, so the whole subtree is collected and the
  // nodes that are object columns are picked out by type.
  x->ForClause()->GetMyChildrenRecursive(nodes);
  for (TastNodeBase* node : nodes)
    if (auto* column = dynamic_cast<TSQLObjectColumn*>(node))
      column->SetDatasource(from->GetItems(1));
  // Extract takes u out of the FROM group and hands it to the test. It must stay alive through the
  // next call, which looks for references by its address.
  const std::unique_ptr<TSQLFromSource> u = from->Extract(from->GetItems(1));
  // True is expected because the statement still stands afterwards: its only select item is t.a,
  // which does not depend on u.
  EXPECT_TRUE(s->RemoveReferencesToDatasource(u.get()));
  // The address is compared, not just the text: the extender must be the same object, not a new
  // one built from the remaining clauses.
  EXPECT_EQ(s->Extender(), x);
  EXPECT_EQ(Flat(s.get()), "Select t.a From t Optimize For 1 Row With RS");
}

// One statement with the expected return value and the expected count text. The offset has no
// field because the test expects it empty in every case.
struct LimitCase {
  const char* sql;
  bool found;
  const char* count;
};

// The count is returned as SQL text and not evaluated, so "2 + 3" stays an expression. FETCH FIRST
// ROW ONLY names no number and counts as no limit, and neither does a limit inside the first
// select of a union, since it does not bound the whole result.
TEST_F(DB2Provider, GetDaderLimits)
{
  const LimitCase cases[] = {
      {"SELECT a FROM t FETCH FIRST 10 ROWS ONLY", true, "10"},
      {"SELECT a FROM t ORDER BY a FETCH FIRST 2 + 3 ROW ONLY", true, "2 + 3"},
      {"SELECT a FROM t FETCH FIRST ROW ONLY", false, ""},
      {"SELECT a FROM t", false, ""},
      {"SELECT a FROM t FETCH FIRST 1 ROWS ONLY UNION SELECT a FROM u", false, ""},
  };
  for (const LimitCase& c : cases) {
    auto s = Parse(c.sql);
    // Both outputs start as "x" so that the test can tell an output that was emptied from one that
    // was left untouched, also where the function returns false.
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    EXPECT_EQ(provider.GetDaderLimits(s.get(), offset, count), c.found) << c.sql;
    EXPECT_EQ(offset, "") << c.sql;
    EXPECT_EQ(count, QString::fromLatin1(c.count)) << c.sql;
  }
}

// Offset and count are SQL texts handed to the provider, with an empty one for a limit that is not
// wanted; result is the whole expected statement after Flat.
struct TransformCase {
  const char* sql;
  const char* offset;
  const char* count;
  const char* result;
};

// FETCH FIRST for a count alone; with an offset the rows are numbered and the
// numbering column stays inside.
TEST_F(DB2Provider, TransformDaderLimits)
{
  // With offset 10 and count 5 the conditions keep row numbers above 10 and up to 10 + 5, that is
  // rows 11 to 15. The outer select names q.a alone, so RNColumn does not show in the result. A
  // union is wrapped as q first, because the count has to apply to the combined rows. An existing
  // FETCH FIRST is replaced, or dropped when no limit is given.
  const TransformCase cases[] = {
      {"SELECT a FROM t", "", "5", "Select a From t Fetch First 5 Rows Only"},
      {"SELECT a FROM t FETCH FIRST 3 ROWS ONLY", "", "", "Select a From t"},
      {"SELECT a FROM t UNION SELECT b FROM u", "", "5",
       "Select * From (Select a a From t UNION Select b From u) q Fetch First 5 Rows Only"},
      {"SELECT a FROM t", "10", "5",
       "Select q.a a From (Select a a, ROW_NUMBER() Over () As RNColumn From t) q Where (q.RNColumn > 10) "
       "And "
       "(q.RNColumn <= 10 + 5)"},
      {"SELECT a FROM t", "10", "",
       "Select q.a a From (Select a a, ROW_NUMBER() Over () As RNColumn From t) q Where (q.RNColumn > 10)"},
      // The select's own ORDER BY numbers the rows and orders the result.
      {"SELECT a FROM t ORDER BY a FETCH FIRST 3 ROWS ONLY", "10", "5",
       "Select q.a a From (Select a a, ROW_NUMBER() Over () As RNColumn From t) q Where (q.RNColumn > 10) "
       "And "
       "(q.RNColumn <= 10 + 5) Order By q.a"},
  };
  for (const TransformCase& c : cases) {
    auto s = Parse(c.sql);
    // Taken before the call and compared after it: the provider must build its result apart and
    // leave the caller's statement as it was.
    const QString before = Flat(s.get());
    auto result =
        provider.TransformDaderLimits(s.get(), QString::fromLatin1(c.offset), QString::fromLatin1(c.count));
    // Stops the test here, since the next check dereferences the result.
    ASSERT_TRUE(result) << c.sql;
    EXPECT_EQ(Flat(result.get()), QString::fromLatin1(c.result)) << c.sql;
    EXPECT_EQ(Flat(s.get()), before) << c.sql;
  }
}

// The same tree under other builder options: keyword case and quoting.
TEST_F(DB2Provider, RerenderedUnderBuilderOptions)
{
  auto s = Parse("select a, current date + 1 from lib/\"File\" x tablesample system (5) "
                 "fetch first 3 rows only for read only with ur");
  // With quoting switched on for all names, the plain lib is written as "LIB" and x as "X": DB2
  // folds unquoted names to upper case, so quoting them in lower case would name something else.
  // "File" was quoted in the input and keeps its case. Current Date is untouched by the keyword
  // format in both renderings.
  TSQLVavezar upper;
  upper.SetNewLineText(QStringLiteral("\n"));
  upper.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  upper.SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  EXPECT_EQ(
      s->SimpleSQL(&upper).simplified(),
      "SELECT \"A\", Current Date + 1 FROM \"LIB\".\"File\" \"X\" TABLESAMPLE SYSTEM(5) FETCH FIRST 3 ROWS "
      "ONLY FOR READ ONLY WITH UR");
  // Quoting is left at its default here, so plain names stay plain, but "File" must keep its
  // quotes or its mixed case would be lost.
  TSQLVavezar lower;
  lower.SetNewLineText(QStringLiteral("\n"));
  lower.SetKeywordFormat(TvxKeywordFormat::akfLowerCase);
  EXPECT_EQ(
      s->SimpleSQL(&lower).simplified(),
      "select a, Current Date + 1 from lib.\"File\" x tablesample system(5) fetch first 3 rows only for read "
      "only with ur");
}

// The catalogue on a scripted connection: SYSIBM first, QSYS2 where only it
// exists, and the fields query of the catalogue that was found.
class DB2Catalogue : public ::testing::Test {
protected:
  // Wires connection, providers and container to the context before a test runs. The container is
  // built on the context first and then registered with it, so the two know each other.
  void SetUp() override
  {
    metadata->SetConnection(connection);
    context.SetSyntaxProvider(&db2);
    context.SetMetadataProvider(metadata);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  // The script is checked first: a failure it recorded, or an expected query that was never sent,
  // fails the test even if the metadata came out right. Then the context lets go of the container
  // before it is freed, so it does not keep a pointer to a deleted object.
  void TearDown() override
  {
    EXPECT_EQ(script->Failure(), QString());
    EXPECT_EQ(script->Remaining(), 0);
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  void Load() { db2.LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr); }

  // Passed as the parent of the connection and the metadata provider, which therefore need no
  // delete of their own. It is declared first and so destroyed last, after the context and the
  // container that use them.
  QObject owner;
  // Shared with the connection, so expectations that a test adds here are the ones the connection
  // answers from. It must be declared before the connection, whose initialiser uses it.
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* metadata = new TvxBaseMetadataProvider(&owner);
  TvxDB2SyntaxProvider db2;
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;
};

// Result sets are written as text: a header with column names and optional types, then one line
// per row with bars between the values. The quotes around ID keep its two trailing blanks, so the
// test can see that the loaded name is trimmed. The rows differ on purpose in key, nullability and
// identity.
const char16_t* const kFieldColumns =
    u"COLNO:Integer | NAME | COLTYPE | LENGTH:Integer | SCALE:Integer | DEFAULT | NULLS | KEYSEQ:Integer | "
    u"IDENTITY | GENERATED | REMARKS\n"
    u"1 | \"ID  \" | INTEGER | 4 | 0 | NULL | N | 1 | Y | A | Key\n"
    u"2 | NAME | VARCHAR | 40 | 0 | 'x' | Y | NULL | N | NULL | NULL";

TEST_F(DB2Catalogue, FieldsOfTheSysIbmCatalogue)
{
  // The schema and table parts of this name go into the query as separate literals, 'APP' and
  // 'ITEMS'.
  TvxMetadataObject* object = container->AddTable(QStringLiteral("APP.ITEMS"));
  script->Expect(TvxDB2SyntaxProvider::FieldsSQL(false, QStringLiteral("APP"), QStringLiteral("ITEMS")))
      .Returns(kFieldColumns);
  // No objects were loaded before this call, so the provider is still on its default catalogue and
  // must send the query built with false.
  db2.LoadFieldsForObjectFromServer(&context, connection, object);
  ASSERT_EQ(object->Fields()->Count(), 2);
  const TvxMetadataField* id = object->Fields()->Items(0);
  const TvxMetadataField* name = object->Fields()->Items(1);
  EXPECT_EQ(id->Name()->GetQualifiedNameWithoutQuotes(), "ID");
  // KEYSEQ 1 makes ID part of the primary key, while NULL leaves NAME out of it. NULLS N and Y
  // give the nullable flags, and ID, with IDENTITY Y and GENERATED A, is the one that becomes
  // read-only.
  EXPECT_TRUE(id->PrimaryKey());
  EXPECT_FALSE(id->Nullable());
  EXPECT_TRUE(id->ReadOnly());
  EXPECT_FALSE(name->PrimaryKey());
  EXPECT_TRUE(name->Nullable());
  EXPECT_FALSE(name->ReadOnly());
  EXPECT_EQ(name->Size(), 40);
}

// The names stand in string literals, an apostrophe doubled.
TEST_F(DB2Catalogue, FieldsQueriesWordForWord)
{
  // The table name appears in both halves of the union, so the doubling has to happen in both: T'1
  // becomes 'T''1' twice. The halves split the columns by type schema: types outside SYSIBM are
  // written as quoted schema and name, built-in ones by name alone.
  EXPECT_EQ(TvxDB2SyntaxProvider::FieldsSQL(false, QStringLiteral("S"), QStringLiteral("T'1")),
            "select   colno, name, '\"' || trim(typeschema) || '\"' || '.' || '\"' || typename || '\"' as col"
            "type,   length, scale, default, nulls, keyseq, identity, generated, remarks from sysibm.syscolum"
            "ns where tbcreator='S' and tbname='T''1'  and HIDDEN<>'S' and trim(typeschema)<>'SYSIBM' union s"
            "elect   colno, name, typename as coltype, length, scale, default, nulls, keyseq, identity,   gen"
            "erated, remarks from sysibm.syscolumns where tbcreator='S' and tbname='T''1'  and HIDDEN<>'S' an"
            "d trim(typeschema)='SYSIBM' order by colno FOR FETCH ONLY");
  // The second catalogue has its own column names and joins. Its halves split on whether the type
  // schema is blank or null, and the left outer join keeps columns that have no matching row in
  // SQLSTATS.
  EXPECT_EQ(TvxDB2SyntaxProvider::FieldsSQL(true, QStringLiteral("S"), QStringLiteral("T")),
            "select  SC.colno, name, '\"' || trim(typeschema) || '\"' || '.' || '\"' || typename || '\"' as c"
            "oltype,  length, scale, default, nulls, CARDINALITY AS keyseq, identity, generated, labeltext, r"
            "emarks from QSYS2.syscolumns SC LEFT OUTER JOIN SYSIBM.SQLSTATS KF On SC.TABLE_SCHEMA = KF.TABLE"
            "_SCHEM And SC.TABLE_NAME = KF.TABLE_NAME And SC.COLUMN_NAME = KF.COLUMN_NAME where dbname='S' an"
            "d tbname='T'  AND TYPESCHEMA<>' ' union select  SC.colno, name, coltype,  length, scale, default"
            ", nulls, CARDINALITY AS keyseq, identity, generated, labeltext, remarks from QSYS2.syscolumns SC"
            " LEFT OUTER JOIN SYSIBM.SQLSTATS KF On SC.TABLE_SCHEMA = KF.TABLE_SCHEM And SC.TABLE_NAME = KF.T"
            "ABLE_NAME And SC.COLUMN_NAME = KF.COLUMN_NAME where dbname='S' and tbname='T'  AND (TYPESCHEMA I"
            "S NULL OR TYPESCHEMA=' ') order by colno");
}

// Three groups of object types are joined by or, each with its own name filter; with no filter
// given, 0=0 stands in its place and is true for any row. The SYSIBM test derives its query from
// this constant, so a change here reaches both tests.
const QString kQsys2Objects = QStringLiteral(
    "select * from   (select     cast(creator as varchar(254)) as TABLE_SCHEMA,     cast(name as "
    "varchar(254)) "
    "as TABLE_NAME,     cast(type as char(1)) as TABLE_TYPE,     cast(base_table_schema as varchar(254)) as "
    "REF_TABLE_SCHEMA,     cast(base_table_name as varchar(254)) as REF_TABLE_NAME    from qsys2.systables) "
    "as "
    "q where (TABLE_TYPE in ('H','L','P','T','U'))and((0=0)) or (TABLE_TYPE in ('V','W','M','S'))and((0=0)) "
    "or "
    "(TABLE_TYPE in ('A','N'))and((0=0)) for fetch only");

// Where SYSIBM.SYSTABLES cannot be read but QSYS2.SYSTABLES can, the objects come
// from QSYS2 and so do the fields loaded after them; under system naming the probes
// name the tables with "/".
TEST_F(DB2Catalogue, Qsys2WhereSysIbmIsMissing)
{
  // Both rounds use the same provider and context, so the second also shows that the probes start
  // with SYSIBM again after QSYS2 was chosen in the first.
  for (bool system : {false, true}) {
    db2.SetNamingConvention(system ? TvxDB2SyntaxProvider::db2ncSystem : TvxDB2SyntaxProvider::db2ncSql);
    const QString sep = system ? QStringLiteral("/") : QStringLiteral(".");
    // Without this, the object of the first round could still be there and the count of one below
    // would no longer speak for the second load.
    container->Clear();
    script->Expect(QStringLiteral("select 1 as dummy_value from SYSIBM") + sep + QStringLiteral("SYSTABLES"))
        .Fails("SQL0204N");
    // The answer has a header but no rows, and the catalogue is still accepted: what counts is
    // that the query runs, not what it returns.
    script->Expect(QStringLiteral("select 1 as dummy_value from QSYS2") + sep + QStringLiteral("SYSTABLES"))
        .Returns(u"DUMMY_VALUE:Integer");
    // From here on the queries keep the dot in both rounds; the naming convention changes the
    // probes alone.
    script->Expect(QStringLiteral("select CURRENT_SERVER as CATALOG_NAME from SYSIBM.SYSDUMMY1"))
        .Returns(u"CATALOG_NAME\nS1");
    script->Expect(kQsys2Objects)
        .Returns(u"TABLE_SCHEMA | TABLE_NAME | TABLE_TYPE | REF_TABLE_SCHEMA | REF_TABLE_NAME\n"
                 u"QGPL | ITEMS | T | NULL | NULL");
    // The server name is asked for a second time, ahead of the default schema, so the same
    // expectation has to be registered twice.
    script->Expect(QStringLiteral("select CURRENT_SERVER as CATALOG_NAME from SYSIBM.SYSDUMMY1"))
        .Returns(u"CATALOG_NAME\nS1");
    script->Expect(QStringLiteral("select CURRENT SQLID as DEF_SCHEMA from SYSIBM.SYSDUMMY1"))
        .Returns(u"DEF_SCHEMA\nQGPL");
    // The routines table may be absent: this failure must not spoil the load, and the table found
    // before it stays in the container.
    script->Expect(QStringLiteral("select 1 as dummy_value from qsys2.sysroutines")).Fails("SQL0204N");
    Load();
    EXPECT_TRUE(db2.UsesQSYS2Catalogue());
    ASSERT_EQ(container->Count(), 1);
    TvxMetadataObject* object = container->Items(0);
    // The catalogue chosen during Load is remembered by the provider, so the fields query has to
    // be the QSYS2 one, built with true, although the call itself passes nothing about it.
    script->Expect(TvxDB2SyntaxProvider::FieldsSQL(true, QStringLiteral("QGPL"), QStringLiteral("ITEMS")))
        .Returns(kFieldColumns);
    db2.LoadFieldsForObjectFromServer(&context, connection, object);
    EXPECT_EQ(object->Fields()->Count(), 2);
  }
}

// Where SYSIBM.SYSTABLES answers, its catalogue is read and the flag is cleared again.
TEST_F(DB2Catalogue, SysIbmFirst)
{
  // Only the SYSIBM probe is registered. When it succeeds, the provider must not go on to probe
  // QSYS2, since the script has no answer for that query.
  script->Expect(QStringLiteral("select 1 as dummy_value from SYSIBM.SYSTABLES"))
      .Returns(u"DUMMY_VALUE:Integer");
  script->Expect(QStringLiteral("select CURRENT_SERVER as CATALOG_NAME from SYSIBM.SYSDUMMY1"))
      .Returns(u"CATALOG_NAME\nS1");
  QString sysibm = kQsys2Objects;
  // Works on a copy, as replace changes the string in place. The second replacement turns
  // base_table_schema into base_schema and base_table_name into base_name; the REF_TABLE names do
  // not contain the pattern and stay as they are.
  sysibm.replace(QStringLiteral("qsys2.systables"), QStringLiteral("sysibm.systables"))
      .replace(QStringLiteral("base_table_"), QStringLiteral("base_"));
  script->Expect(sysibm).Returns(u"TABLE_SCHEMA | TABLE_NAME | TABLE_TYPE | REF_TABLE_SCHEMA | "
                                 u"REF_TABLE_NAME\nAPP | T1 | T | NULL | NULL");
  script->Expect(QStringLiteral("select CURRENT_SERVER as CATALOG_NAME from SYSIBM.SYSDUMMY1"))
      .Returns(u"CATALOG_NAME\nS1");
  script->Expect(QStringLiteral("select CURRENT SQLID as DEF_SCHEMA from SYSIBM.SYSDUMMY1"))
      .Returns(u"DEF_SCHEMA\nAPP");
  // As with QSYS2, a missing routines table only means that no routines are added; the one table
  // still counts.
  script->Expect(QStringLiteral("select 1 as dummy_value from sysibm.sysroutines")).Fails("SQL0204N");
  Load();
  EXPECT_FALSE(db2.UsesQSYS2Catalogue());
  EXPECT_EQ(container->Count(), 1);
}

} // namespace
