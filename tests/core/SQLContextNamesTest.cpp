/*
 * Tests how a context compares, splits and normalises qualified names, and how it recognises
 * aggregates and functions. The answers draw on two sources: name lists and schema support from
 * the dialect, and default database, default schemas and custom aggregates from the catalogue.
 * Small subclasses make both sources adjustable, so a test can change one of them and ask the same
 * context again. The last test follows the same information into the text written by expression
 * nodes. Names belong to the context that made them, and teardown checks that none are left.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

// Alpha with switchable schemas and a function-name list of its own.
class TNamesSyntaxProvider : public TvxAlphaSyntaxProvider {
public:
  using TvxAlphaSyntaxProvider::TvxAlphaSyntaxProvider;
  // When this is false, the part before the object name counts as database and not as schema.
  bool IsSupportSchemas() const override { return Schemas; }
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override
  {
    // The names of alpha stay in the list; the extra one is added after them, and an empty text
    // adds nothing.
    TvxAlphaSyntaxProvider::GetStarAggregateNames(list);
    if (!ExtraAggregate.isEmpty())
      list.AddIdentifier(ExtraAggregate, false);
  }
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override
  {
    // The list is cleared and the inherited one is not called, so Coalesce is the only built-in
    // function of this dialect.
    list.Clear();
    list.AddBuiltin(QStringLiteral("Coalesce"));
  }
  void Set(bool schemas, const QString& extraAggregate)
  {
    Schemas = schemas;
    ExtraAggregate = extraAggregate;
    // Both fields are set before Changed is called, so lists rebuilt because of it see the new
    // pair together.
    Changed();
  }

private:
  bool Schemas = true;
  QString ExtraAggregate;
};

// A context whose catalogue has a default database, default schemas and custom aggregates.
class TCatalogueContext : public TvxBaseSQLContext {
public:
  // Tests fill these owners directly. While one is unset, its override below returns null, meaning
  // that the catalogue has no such information.
  std::unique_ptr<TSQLQualifiedName> DefaultDatabase;
  std::unique_ptr<TSQLIdentifiersCollection> DefaultSchemas;
  std::unique_ptr<TSQLQualifiedNamesList> CustomAggregates;

protected:
  const TSQLQualifiedName* ContainerDefaultDatabaseName() const override { return DefaultDatabase.get(); }
  const TSQLIdentifiersCollection* ContainerDefaultSchemaNames() const override
  {
    return DefaultSchemas.get();
  }
  const TSQLQualifiedNamesList* ContainerCustomAggregateNames() const override
  {
    return CustomAggregates.get();
  }
};

struct ContextQualifiedNames : ParseTest {
  QObject owner;
  TNamesSyntaxProvider* dialect = new TNamesSyntaxProvider(&owner);
  TCatalogueContext context;

  void SetUp() override { context.SetSyntaxProvider(dialect); }
  void TearDown() override
  {
    // The catalogue objects live in the context itself and outlast the test body, so they must be
    // released before the nodes are counted.
    context.DefaultDatabase.reset();
    context.DefaultSchemas.reset();
    context.CustomAggregates.reset();
    context.SetSyntaxProvider(nullptr);
    EXPECT_EQ(context.AstNodeCount(), 0);
    ParseTest::TearDown();
  }
  std::unique_ptr<TSQLQualifiedName> Name(const QString& text)
  {
    auto name = context.ParseQualifiedName(text);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed parse is recorded
    // here and the null is handed on.
    EXPECT_TRUE(name) << text.toStdString();
    return name;
  }
  // A name without parts is a different input from a null pointer; the tests below use both.
  std::unique_ptr<TSQLQualifiedName> Empty() { return NewNode<TSQLQualifiedName>(&context); }
  QStringList Texts(const TSQLQualifiedNamesList& list)
  {
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i)
      texts << list.GetItems(i)->GetQualifiedName();
    return texts;
  }
};

TEST_F(ContextQualifiedNames, Compare)
{
  // The temporary names live until the end of the full expression, so the raw pointers stay good
  // for the whole call. With equal object names the longer name is the greater one.
  EXPECT_EQ(context.CompareQualifiedNames(Name("s.t").get(), Name("t").get()), 1);
  EXPECT_EQ(context.CompareQualifiedNames(Name("t").get(), Name("s.t").get()), -1);
  EXPECT_EQ(context.CompareQualifiedNames(Empty().get(), Empty().get()), 0);
  EXPECT_EQ(context.CompareQualifiedNames(nullptr, Empty().get()), 0);
  // Unquoted T and s fold to upper case, so S.T and s with a quoted T are the same name.
  EXPECT_EQ(context.CompareQualifiedNames(Name("S.T").get(), Name("s.\"T\"").get()), 0);
  // The object name decides before the prefixes.
  EXPECT_LT(context.CompareQualifiedNames(Name("b.a").get(), Name("a.b").get()), 0);
  auto linked = Name("s.t");
  linked->SetDBLink(Name("remote"));
  EXPECT_EQ(context.CompareQualifiedNames(linked.get(), Name("remote.s.t").get()), 0)
      << "a link counts as leading tokens";
  EXPECT_EQ(context.CompareQualifiedNamesFull(Name("s.t").get(), Name("S.T").get()), 0);
}

TEST_F(ContextQualifiedNames, IsEqual)
{
  // The case table holds raw pointers, so this vector keeps the names alive until the loops are
  // done. Growing it moves only the owners and not the names, so pointers handed out earlier
  // remain valid.
  std::vector<std::unique_ptr<TSQLQualifiedName>> keep;
  auto own = [&](std::unique_ptr<TSQLQualifiedName> name) {
    keep.push_back(std::move(name));
    return keep.back().get();
  };
  // A null text gives a name without parts that carries only a link. Such a name is not equal to
  // an empty one.
  auto linked = [&](const char* text, const char* link) {
    TSQLQualifiedName* name = own(text ? Name(text) : Empty());
    name->SetDBLink(Name(link));
    return name;
  };
  struct {
    const char* name;
    const TSQLQualifiedName* a;
    const TSQLQualifiedName* b;
    bool equal;
  } const cases[] = {
      {"NilAndNil", nullptr, nullptr, true},
      {"NilAndEmpty", nullptr, own(Empty()), true},
      {"NilAndName", nullptr, own(Name("t")), false},
      {"EmptyAndEmpty", own(Empty()), own(Empty()), true},
      {"EmptyAndLinkOnly", own(Empty()), linked(nullptr, "remote"), false},
      {"FoldedEqual", own(Name("s.\"T\"")), own(Name("S.t")), true},
      {"FullUnicodeFolding", own(Name("s.stra\u00dfe")), own(Name("s.STRASSE")), true},
      {"QuotedMixedCaseDiffers", own(Name("\"Orders\"")), own(Name("orders")), false},
      {"PartCounts", own(Name("s.t")), own(Name("t")), false},
      {"WithLinks", linked("s.t", "remote"), linked("S.T", "REMOTE"), true},
      {"LinkAgainstNone", linked("s.t", "remote"), own(Name("s.t")), false},
  };
  for (const auto& c : cases) {
    // Both orders are checked because equality must not depend on which side is null, empty or
    // linked.
    EXPECT_EQ(context.IsQualifiedNamesEqual(c.a, c.b), c.equal) << c.name;
    EXPECT_EQ(context.IsQualifiedNamesEqual(c.b, c.a), c.equal) << c.name;
  }
  // The full comparison tells null from empty, whereas IsQualifiedNamesEqual above treats them as
  // equal.
  EXPECT_TRUE(context.IsQualifiedNamesFullEqual(nullptr, nullptr));
  EXPECT_FALSE(context.IsQualifiedNamesFullEqual(nullptr, Empty().get()));
}

TEST_F(ContextQualifiedNames, PartsOfAFullName)
{
  // Parts are counted from the right: t is the name, s the schema, and what remains, srv.db, is
  // the database. A part that is absent comes back as null.
  auto full = Name("srv.db.s.t");
  EXPECT_EQ(context.ExtractNameFromFullName(full.get())->Token(), "t");
  EXPECT_EQ(context.ExtractSchemaFromFullName(full.get())->Token(), "s");
  EXPECT_EQ(context.ExtractDatabaseFromFullName(full.get())->GetQualifiedName(), "srv.db");
  EXPECT_FALSE(context.ExtractSchemaFromFullName(Name("t").get()));
  EXPECT_FALSE(context.ExtractDatabaseFromFullName(Name("s.t").get()));
  EXPECT_FALSE(context.ExtractNameFromFullName(Empty().get()));
  // The cast selects the overload for name nodes, since another one takes text.
  EXPECT_FALSE(context.ExtractNameFromFullName(static_cast<const TSQLQualifiedName*>(nullptr)));

  // The text overloads keep the quotes of the parts they return and give an empty string for an
  // absent part.
  EXPECT_EQ(context.ExtractNameFromFullName(QStringLiteral("db.s.\"T x\"")), "\"T x\"");
  EXPECT_EQ(context.ExtractSchemaFromFullName(QStringLiteral("db.s.t")), "s");
  EXPECT_EQ(context.ExtractDatabaseFromFullName(QStringLiteral("srv.\"Db\".s.t")), "srv.\"Db\"");
  EXPECT_EQ(context.ExtractDatabaseFromFullName(QStringLiteral("t")), "");

  // Without schemas only the last part is split off, so s moves into the database and the schema
  // is null.
  dialect->Set(false, {});
  EXPECT_FALSE(context.ExtractSchemaFromFullName(full.get()));
  EXPECT_EQ(context.ExtractDatabaseFromFullName(full.get())->GetQualifiedName(), "srv.db.s");

  // Parsing works without a provider, but finding the schema needs to know whether the dialect has
  // schemas, so the call throws.
  TvxBaseSQLContext bare;
  auto bareName = bare.ParseQualifiedName("t");
  // The message and the exact kind of exception both matter. The EVorlexError handler stands first
  // so that an error of that type is not accepted as the general one.
  try {
    bare.ExtractSchemaFromFullName(bareName.get());
    FAIL() << "no error";
  } catch (const EVorlexError&) {
    FAIL() << "the general exception is expected";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Syntax provider is not specified");
  }
}

TEST_F(ContextQualifiedNames, DialectListsNormaliseSpelling)
{
  // A name is respelt only if it matches a listed name under the identifier rules. Quoted SUM
  // matches because the listed Sum folds to SUM, while quoted sum does not. Unlisted foo and the
  // prefixed s.count stay as written.
  struct {
    const char* written;
    const char* normalised;
  } const cases[] = {{"COUNT", "Count"},     {"max", "Max"}, {"\"SUM\"", "Sum"},
                     {"\"sum\"", "\"sum\""}, {"foo", "foo"}, {"s.count", "s.count"}};
  for (const auto& c : cases) {
    auto name = Name(c.written);
    context.AggregateNormalize(name.get());
    EXPECT_EQ(name->GetQualifiedName(), c.normalised) << c.written;
  }
  // The kinds of aggregate are kept apart: avg is a prefixed aggregate, yet the plain and the
  // multiparameter checks both refuse it.
  EXPECT_TRUE(context.IsNameOfStarAggregate(Name("count").get()));
  EXPECT_TRUE(context.IsNameOfPrefixedAggregate(Name("AVG").get()));
  EXPECT_FALSE(context.IsNameOfAggregate(Name("avg").get()));
  EXPECT_FALSE(context.IsNameOfMultiparamAggregate(Name("avg").get()));

  auto coalesce = Name("COALESCE");
  EXPECT_TRUE(context.IsNameOfBuiltinFunction(coalesce.get()));
  context.BuiltinFunctionNormalize(coalesce.get());
  EXPECT_EQ(coalesce->GetQualifiedName(), "Coalesce");
  // After normalising, the item is a built-in token and not merely an identifier with new
  // spelling.
  EXPECT_NE(dynamic_cast<TastTokenBuiltin*>(coalesce->GetItems(0)), nullptr);
}

TEST_F(ContextQualifiedNames, CachesFollowTheDialect)
{
  auto median = Name("MEDIAN");
  EXPECT_FALSE(context.IsNameOfStarAggregate(median.get()));
  // The count is taken after the first lookup, because that lookup may itself create the nodes of
  // the lists. A repeated lookup must add none.
  const int cached = context.AstNodeCount();
  EXPECT_FALSE(context.IsNameOfStarAggregate(median.get()));
  EXPECT_EQ(context.AstNodeCount(), cached) << "the lists are made once";
  // The provider object stays the same, so the stored lists can only be dropped through its change
  // notice.
  dialect->Set(true, "Median");
  EXPECT_TRUE(context.IsNameOfStarAggregate(median.get()));
  context.AggregateNormalize(median.get());
  EXPECT_EQ(median->GetQualifiedName(), "Median");
  // With no dialect there is no list to match, so even a name found a moment ago is refused.
  context.SetSyntaxProvider(nullptr);
  EXPECT_FALSE(context.IsNameOfStarAggregate(median.get()));
}

TEST_F(ContextQualifiedNames, CustomAggregatesByTheirSpellings)
{
  context.DefaultDatabase = Name("maindb");
  context.DefaultSchemas = NewNode<TSQLIdentifiersCollection>(&context);
  context.DefaultSchemas->AddIdentifier("dbo");
  context.DefaultSchemas->AddIdentifier("\"Sales\"");
  context.CustomAggregates = std::make_unique<TSQLQualifiedNamesList>(&context);

  // The name itself comes first. A bare name is then completed with the default database and each
  // default schema in turn, so two schemas give three entries. With a schema present only the
  // database is added, and a complete name is repeated unchanged, so that list holds a duplicate.
  auto variants = context.CreateNameVariants(Name("agg").get());
  EXPECT_EQ(Texts(*variants), (QStringList{"agg", "maindb.dbo.agg", "maindb.\"Sales\".agg"}));
  variants = context.CreateNameVariants(Name("x.agg").get());
  EXPECT_EQ(Texts(*variants), (QStringList{"x.agg", "maindb.x.agg"}));
  variants = context.CreateNameVariants(Name("other.x.agg").get());
  EXPECT_EQ(Texts(*variants), (QStringList{"other.x.agg", "other.x.agg"}));

  EXPECT_FALSE(context.IsNameOfCustomAggregate(Name("myagg").get())) << "no custom aggregates yet";
  // The names are added after a lookup has already failed, so the next lookup must take the
  // present content of the list into account.
  context.CustomAggregates->Add("maindb.dbo.MyAgg");
  context.CustomAggregates->Add("maindb.\"Sales\".MYAGG");
  // The bare name is expanded to maindb.dbo.myagg, which folds to the same name as the listed
  // MyAgg. For x.myagg the expansion is maindb.x.myagg, which is not listed.
  EXPECT_TRUE(context.IsNameOfCustomAggregate(Name("myagg").get()));
  EXPECT_FALSE(context.IsNameOfCustomAggregate(Name("x.myagg").get()));
  auto name = Name("myagg");
  context.AggregateNormalize(name.get());
  EXPECT_EQ(name->GetQualifiedName(), "maindb.\"Sales\".MYAGG") << "the last spelling found wins";

  // The default schemas are still set, but a dialect without schemas ignores them and puts the
  // database directly before the name.
  dialect->Set(false, {});
  variants = context.CreateNameVariants(Name("agg").get());
  EXPECT_EQ(Texts(*variants), (QStringList{"agg", "maindb.agg"}));
}

} // namespace

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/builder/TSQLVavezar.h"

namespace {

// Aggregate and function names as the expression nodes write them.
TEST_F(ContextQualifiedNames, AggregateAndFunctionNamesFollowTheDialectAndTheCatalogue)
{
  context.DefaultDatabase = context.ParseQualifiedName("sales");
  // The node takes ownership of the parsed name. It is given no argument, and the expected texts
  // below show that it then writes a star.
  auto aggregate = [&](const QString& name) {
    auto node = NewNode<TSQLExpressionAggregate>(&context);
    node->SetName(context.ParseQualifiedName(name));
    return node;
  };
  TSQLVavezar vavezar(nullptr);
  // The dialect's own aggregate: its name as written, as a built-in name.
  EXPECT_EQ(aggregate("COUNT")->SimpleSQL(&vavezar), "COUNT(*)");
  // A user aggregate: the default database prefix is dropped unless prefixes are kept.
  EXPECT_EQ(aggregate("sales.dbo.myagg")->SimpleSQL(&vavezar), "dbo.myagg(*)");
  // Only the default database may be dropped; archive is another one, so its prefix stays.
  EXPECT_EQ(aggregate("archive.dbo.myagg")->SimpleSQL(&vavezar), "archive.dbo.myagg(*)");
  vavezar.SetObjectPrefixSkipping(TvxObjectPrefixSkipping::opsSkipNone);
  EXPECT_EQ(aggregate("sales.dbo.myagg")->SimpleSQL(&vavezar), "sales.dbo.myagg(*)");

  // A built-in function takes the spelling the dialect lists it under.
  auto function = NewNode<TSQLExpressionFunction>(&context, context.ParseQualifiedName("COALESCE"));
  // The listed spelling replaces the written one here, unlike COUNT above, which keeps its
  // capitals. A function the dialect does not list, such as MyFunc, is written as given.
  EXPECT_EQ(function->SimpleSQL(&vavezar), "Coalesce()");
  auto other = NewNode<TSQLExpressionFunction>(&context, context.ParseQualifiedName("MyFunc"));
  EXPECT_EQ(other->SimpleSQL(&vavezar), "MyFunc()");
}

} // namespace
