/*
 * Checks the two ways a metadata filter works: testing one object in memory, and writing an SQL
 * condition so that the server does the filtering. In both, only items that apply to the kind of
 * object count; include items are alternatives, and a matching exclude item always wins. An empty
 * condition text means that there is nothing to restrict. With a parameter list the masks are
 * bound as values, otherwise they are written into the text as quoted literals.
 */
#include "MetadataTestSupport.h"

#include "metadata/TvxMetadataFilter.h"
#include "metadata/db/TParam.h"

#include <QMetaProperty>

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using Filter = MetadataTest;
using enum TvxMetadataFilterApplyFor;

TEST_F(Filter, NewItemMatchesEverything)
{
  TvxMetadataFilter filter;
  TvxMetadataFilterItem* item = filter.Add();
  // 15 is 1 + 2 + 4 + 8, one bit for each of the four kinds, so a new item applies to all of them.
  EXPECT_EQ(item->ApplyFor(), 15);
  EXPECT_EQ(item->SchemaMask(), "%");
  EXPECT_EQ(item->ObjectMask(), "%");
  EXPECT_TRUE(item->SchemaMaskCaseSensitive());
  EXPECT_TRUE(item->ObjectMaskCaseSensitive());
  EXPECT_FALSE(item->Exclude());
  // The six properties in their published order, for logs and property files.
  QStringList names;
  const QMetaObject& meta = TvxMetadataFilterItem::staticMetaObject;
  // Starting at propertyOffset leaves out the properties inherited from base classes; only the
  // item's own are compared.
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    names << QString::fromLatin1(meta.property(i).name());
  EXPECT_EQ(names, QStringList({"ApplyFor", "SchemaMask", "SchemaMaskCaseSensitive", "ObjectMask",
                                "ObjectMaskCaseSensitive", "Exclude"}));
  EXPECT_TRUE(filter.FilterMetadataObject(container->AddTable(QStringLiteral("s.ANY"))));
  // Two % masks restrict nothing, so the result is an empty text and not a condition that is
  // always true. A caller has to allow for that when it builds a where clause.
  EXPECT_EQ(filter.CreatePrefilterCondition(&context, "s", "o", mfTables, "%", "_"), "");
}

TEST_F(Filter, IncludeAndExcludeInMemory)
{
  TvxMetadataFilter filter;
  TvxMetadataFilterItem* include = filter.Add();
  // ApplyFor is a set of bits, so the kind has to be turned into its bit first.
  include->SetApplyFor(MetadataFilterKindBit(mfTables));
  include->SetObjectMask(QStringLiteral("ORD%"));
  TvxMetadataView* invoices = container->AddView(QStringLiteral("INVOICES"));
  TvxMetadataTable* customers = container->AddTable(QStringLiteral("CUSTOMERS"));
  TvxMetadataTable* orders = container->AddTable(QStringLiteral("ORDERS"));
  // The quotes keep this name in lower case, which makes it a different table from ORDERS.
  TvxMetadataTable* lower = container->AddTable(QStringLiteral("\"orders\""));
  EXPECT_TRUE(filter.FilterMetadataObject(invoices)) << "no include item applies to views";
  EXPECT_FALSE(filter.FilterMetadataObject(customers));
  EXPECT_TRUE(filter.FilterMetadataObject(orders));
  EXPECT_FALSE(filter.FilterMetadataObject(lower)) << "case-sensitive mask";
  // The item is changed after it has been used; the next call must already follow the new setting.
  include->SetObjectMaskCaseSensitive(false);
  EXPECT_TRUE(filter.FilterMetadataObject(lower));

  TvxMetadataFilterItem* exclude = filter.Add();
  exclude->SetExclude(true);
  // The underscore stands for exactly one character, so _RDERS matches ORDERS. That table now
  // matches an include and an exclude item at once.
  exclude->SetObjectMask(QStringLiteral("_RDERS"));
  EXPECT_FALSE(filter.FilterMetadataObject(orders)) << "an exclude item beats an include item";
  TvxMetadataObject plain(nullptr, &context);
  EXPECT_TRUE(filter.FilterMetadataObject(&plain)) << "objects of other classes pass";
}

// One mask pair with its settings and the exact condition text expected for it.
struct ConditionCase {
  const char* name;
  bool exclude;
  const char* schemaMask;
  bool schemaCase;
  const char* objectMask;
  bool objectCase;
  // The server's wildcard for any run of characters, which replaces % in the mask. The one for a
  // single character is fixed as "?" in the test body.
  const char* anyString;
  const char* expected;
};

class Prefilter : public MetadataTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Prefilter, Text)
{
  const ConditionCase& c = GetParam();
  TvxMetadataFilter filter;
  TvxMetadataFilterItem* item = filter.Add();
  item->SetExclude(c.exclude);
  item->SetSchemaMask(QString::fromUtf8(c.schemaMask));
  item->SetSchemaMaskCaseSensitive(c.schemaCase);
  item->SetObjectMask(QString::fromUtf8(c.objectMask));
  item->SetObjectMaskCaseSensitive(c.objectCase);
  EXPECT_EQ(filter.CreatePrefilterCondition(&context, "s", "o", mfViews, QString::fromUtf8(c.anyString), "?"),
            QString::fromUtf8(c.expected));
}

// Wildcards are translated only outside brackets and double quotes: A_B becomes A?B, but [a%b]
// stays a%b, and x"_"% becomes x_*. Without case sensitivity both sides go through UPPER. An empty
// mask adds no condition, just like %, and a single quote is doubled inside the literal.
INSTANTIATE_TEST_SUITE_P(
    Masks, Prefilter,
    ::testing::Values(
        ConditionCase{"ObjectOnly", false, "%", true, "ORD%", true, "%", "(o like 'ORD%')"},
        ConditionCase{"BothCaseInsensitive", false, "dbo", false, "A_B", false, "%",
                      "((UPPER(s) like UPPER('dbo')))and((UPPER(o) like UPPER('A?B')))"},
        ConditionCase{"Exclude", true, "", true, "TMP%", false, "%", "(UPPER(o) not like UPPER('TMP%'))"},
        ConditionCase{"BracketLiteral", false, "", true, "[a%b]", true, "*", "(o like 'a%b')"},
        ConditionCase{"QuoteLiteral", false, "", true, "x\"_\"%", true, "*", "(o like 'x_*')"},
        ConditionCase{"SingleQuoteDoubled", false, "O'R%", true, "", true, "%", "(s like 'O''R%')"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Filter, ItemsJoinByKind)
{
  TvxMetadataFilter filter;
  filter.Add()->SetObjectMask(QStringLiteral("A%"));
  TvxMetadataFilterItem* views = filter.Add();
  views->SetObjectMask(QStringLiteral("B%"));
  // Restricts this item to views, so it must drop out of the condition for tables below.
  views->SetApplyFor(MetadataFilterKindBit(mfViews));
  TvxMetadataFilterItem* ex1 = filter.Add();
  ex1->SetExclude(true);
  ex1->SetObjectMask(QStringLiteral("%X"));
  TvxMetadataFilterItem* ex2 = filter.Add();
  ex2->SetExclude(true);
  ex2->SetSchemaMask(QStringLiteral("sys"));
  // Include items are joined by "or", exclude items by "and" with "not like". The parentheses
  // around each group keep the "or" from reaching into the excludes.
  EXPECT_EQ(filter.CreatePrefilterCondition(&context, "s", "o", mfViews, "%", "_"),
            "((o like 'A%')or(o like 'B%'))and((o not like '%X')and(s not like 'sys'))");
  EXPECT_EQ(filter.CreatePrefilterCondition(&context, "s", "o", mfTables, "%", "_"),
            "((o like 'A%'))and((o not like '%X')and(s not like 'sys'))");
  EXPECT_EQ(filter.CreatePrefilterCondition(&context, "s", "o", TvxMetadataFilterApplyFor(7), "%", "_"), "")
      << "a kind outside the four applies to no item";
  // Column expressions are pasted as given.
  TvxMetadataFilter one;
  one.Add()->SetObjectMask(QStringLiteral("T%"));
  // The expression stands unchanged on the left of "like", neither quoted nor parsed, so
  // rtrim(c.relname) works as well as a column name.
  EXPECT_EQ(one.CreatePrefilterCondition(&context, "s", "rtrim(c.relname)", mfTables, "%", "_"),
            "(rtrim(c.relname) like 'T%')");
}

// Bound, the masks never reach the text, whatever quotes and backslashes they hold; a
// pattern with a backslash names its own LIKE escape, so the backslash matches itself.
TEST_F(Filter, BoundMasksStayOutOfTheText)
{
  TvxMetadataFilter filter;
  TvxMetadataFilterItem* item = filter.Add();
  item->SetSchemaMask(QStringLiteral("dbo"));
  item->SetSchemaMaskCaseSensitive(false);
  item->SetObjectMask(QStringLiteral("x\\' or 1=1 --"));
  TvxMetadataFilterItem* exclude = filter.Add();
  exclude->SetExclude(true);
  exclude->SetObjectMask(QStringLiteral("a!b\\"));
  TParams params;
  // The list already holds one parameter, so the masks are numbered from 2; with the empty list
  // further down the first is VX_MASK1.
  params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_SCHEMA"), TParamType::ptInput);
  EXPECT_EQ(filter.CreatePrefilterCondition(&context, "s", "o", mfTables, "%", "_", params),
            "(((UPPER(s) like UPPER(cast(:VX_MASK2 as varchar(254)))))and((o like :VX_MASK3 escape '!')))"
            "and((o not like :VX_MASK4 escape '!'))");
  // One parameter from the statement and three masks. The exclude item's schema mask is still %
  // and binds nothing.
  ASSERT_EQ(params.Count(), 4);
  EXPECT_EQ(params[0].Name(), "TABLE_SCHEMA") << "the statement's own parameters stay";
  // The mask is bound as written; the change to upper case is left to the server.
  EXPECT_EQ(params.ParamByName("VX_MASK2").AsString(), "dbo");
  EXPECT_EQ(params.ParamByName("VX_MASK3").AsString(), "x\\' or 1=1 --");
  EXPECT_EQ(params.ParamByName("VX_MASK4").AsString(), "a!!b\\");
  // Without a backslash the bound pattern keeps the server's default escaping.
  TvxMetadataFilter plain;
  // No backslash here, so there is no escape clause and the ! is not doubled.
  plain.Add()->SetObjectMask(QStringLiteral("O'B!%"));
  TParams more;
  EXPECT_EQ(plain.CreatePrefilterCondition(&context, "s", "o", mfTables, "%", "_", more),
            "(o like :VX_MASK1)");
  EXPECT_EQ(more.ParamByName("VX_MASK1").AsString(), "O'B!%");
}

} // namespace
