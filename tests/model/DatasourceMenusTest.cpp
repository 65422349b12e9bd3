/*
 * Checks the popup menus of datasources, links and the design pane, and with them the saved layout
 * and the order of a datasource's fields. The tests load a query, fetch a menu, compare its
 * captions as one string and click entries, then look at the statement that results. State such as
 * check marks is read from a menu fetched after the change, so the tests ask for a new menu before
 * each look or click. Helpers build the tables and relations that the linked object entries need.
 */
#include "QueryModelFixture.h"

#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "core/xml/TvxXmlDocument.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/TvxPopupMenu.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"

using namespace vx;
using namespace vx::test;

namespace {

// The universal dialect with outer joins marked by (+) in the WHERE clause switched on.
class TOracleProvider : public TvxUniversalSyntaxProvider {
public:
  bool IsSupportOracleJoins() const override { return true; }
};

class DatasourceMenus : public QueryModelTest {
public:
  TvxUnionSubDader* First() const { return Dader->FirstSelect(); }
  TvxDatasource* Datasource(int index) const { return First()->GetDatasources().at(size_t(index)); }
  // Links are collected from the whole FROM group, nested joins included. An index beyond the last
  // link throws and so fails the test.
  TvxLink* Link(int index) const
  {
    std::vector<TvxLink*> links;
    First()->FromGroup()->GetLinksRecursive(links);
    return links.at(size_t(index));
  }
  // Fields whose names also appear in keys become primary key fields; the others are explicitly
  // set to be none.
  TvxMetadataTable* Table(const QString& name, const QStringList& fields, const QStringList& keys = {})
  {
    TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field)->SetPrimaryKey(keys.contains(field));
    return table;
  }
  // The relation is stored at the key table and names its child by text. Key and child fields are
  // parallel lists, here with one pair.
  static void Relation(TvxMetadataTable* key, const QString& child, const QString& keyField,
                       const QString& childField)
  {
    TvxMetadataRelation* relation = key->Relations()->Add();
    relation->KeyFields()->Add(keyField);
    relation->ChildFields()->Add(childField);
    relation->SetChildNameStr(child);
  }
  // The entries' captions, "|" between them; "*" marks the default entry, "+" a
  // checked one, "~" a disabled one.
  static std::string Captions(const TvxMenuItem* menu)
  {
    QStringList captions;
    // A null menu gives an empty string instead of a crash. Separators are items too and show as
    // "-", so they count when an entry is picked by index.
    for (int i = 0; menu && i < menu->Count(); ++i) {
      const TvxMenuItem* item = menu->Items(i);
      captions << QString(item->Default ? "*" : "") + (item->Checked ? "+" : "") +
                      (item->Enabled ? "" : "~") + item->Caption;
    }
    return captions.join('|').toStdString();
  }
};

TEST_F(DatasourceMenus, EachKindOfDatasourceHasItsEntriesInItsOrder)
{
  const struct {
    const char* sql;
    const char* entries;
  } cases[] = {
      {"Select * From t", "Check all|Uncheck all|-|Remove|~Add Linked object|*Properties...|Autofit Object "
                          "Height|-|About Vorlex..."},
      {"Select * From (Select 1 As x) d",
       "Check all|Uncheck all|-|Switch to derived table|Remove|*Properties...|Autofit Object Height|-|"
       "About Vorlex..."},
  };
  for (const auto& c : cases) {
    Dader->SetSql(c.sql);
    EXPECT_EQ(Captions(Datasource(0)->GetPopupMenu(nullptr)), c.entries) << c.sql;
  }
  TvxPGSQLSyntaxProvider pg;
  Engine.SetSyntaxProvider(&pg);
  // Runs before pg goes out of scope, so the engine is back on Provider when pg is destroyed.
  ScopeExit restore([&] { Engine.SetSyntaxProvider(&Provider); });
  Dader->SetSql("with c as (select 1 as x) select * from c");
  EXPECT_EQ(Captions(Datasource(0)->GetPopupMenu(nullptr)),
            "Check all|Uncheck all|-|Remove|Delete CTE|~Add Linked object|*Properties...|Autofit Object Height|-|"
            "About Vorlex...");
}

TEST_F(DatasourceMenus, CheckAllAndUncheckAllMakeAndDropTheFieldsRows)
{
  Table("Orders", {"num", "total"});
  Dader->SetSql("Select Orders.num From Orders");
  // The query starts with num checked; the click adds the missing total and does not repeat num.
  Datasource(0)->GetPopupMenu(nullptr)->Find("Check all")->Click();
  EXPECT_EQ(Sql(), "Select Orders.num, Orders.total From Orders");
  // Without the last field row the select list would be empty, and the statement falls back to
  // "*".
  Datasource(0)->GetPopupMenu(nullptr)->Find("Uncheck all")->Click();
  EXPECT_EQ(Sql(), "Select * From Orders");
}

TEST_F(DatasourceMenus, SwitchToDerivedTableActivatesItsQuery)
{
  Dader->SetSql("Select * From (Select 1 As x) d");
  // The cast gives access to SubDader, which the last check needs, and proves that the bracketed
  // select became a derived table.
  auto* derived = dynamic_cast<TvxDatasourceDader*>(Datasource(0));
  ASSERT_TRUE(derived);
  derived->GetPopupMenu(nullptr)->Find("Switch to derived table")->Click();
  EXPECT_EQ(Engine.ActiveSubquery(), derived->SubDader());
}

TEST_F(DatasourceMenus, LinkedObjectsListRelatedObjectsAndAddOnlyWhatIsMissing)
{
  TvxMetadataTable* customers = Table("Customers", {"ID", "Name"}, {"ID"});
  Table("Orders", {"ID", "CustomerID"}, {"ID"});
  Table("Lonely", {"x"});
  Relation(customers, "Orders", "ID", "CustomerID");
  // Customers is datasource 0 and Lonely is datasource 1 until the click below adds a third.
  Dader->SetSql("Select * From Customers, Lonely");

  TvxMenuItem* lonely = Datasource(1)->GetPopupMenu(nullptr)->Find("Add Linked object");
  // The submenu is not left empty: a disabled entry says that there is nothing to link.
  EXPECT_EQ(Captions(lonely), "~No linked objects");

  TvxMenuItem* linked = Datasource(0)->GetPopupMenu(nullptr)->Find("Add Linked object");
  ASSERT_EQ(Captions(linked), "Orders");
  EXPECT_GE(linked->Items(0)->ImageIndex, 0);
  linked->Items(0)->Click();
  ASSERT_EQ(First()->GetDatasources().size(), 3u);
  // The new table joins Customers in place and comes before Lonely, so Orders is now datasource 1.
  // The join condition is made from the relation's field pair, ID and CustomerID.
  EXPECT_EQ(Sql(), "Select * From Customers Inner Join Orders On Customers.[ID] = Orders.CustomerID, Lonely");

  // The relation is in use now: the entry is checked, and choosing it again links
  // the datasource already there without a second link.
  const QString before = Sql();
  linked = Datasource(0)->GetPopupMenu(nullptr)->Find("Add Linked object");
  EXPECT_EQ(Captions(linked), "+Orders");
  linked->Items(0)->Click();
  EXPECT_EQ(First()->GetDatasources().size(), 3u);
  EXPECT_EQ(Sql(), before);
  // From the child's side the customer is listed the other way round.
  EXPECT_EQ(Captions(Datasource(1)->GetPopupMenu(nullptr)->Find("Add Linked object")), "+Customers");
}

TEST_F(DatasourceMenus, TheLinkMenuTogglesTheOuterSides)
{
  Dader->SetSql("Select * From A Inner Join B On A.x = B.y");
  TvxLink* link = Link(0);
  Datasource(0)->UpdateCaption();
  Datasource(1)->UpdateCaption();
  EXPECT_EQ(Captions(link->GetPopupMenu(nullptr)),
            "Remove|-|Select all rows from A|Select all rows from B|-|*Properties...|-|About Vorlex...");
  // Index 2 because "Remove" and the separator come first; index 3 is the entry for B.
  link->GetPopupMenu(nullptr)->Items(2)->Click();
  EXPECT_EQ(Sql(), "Select * From A Left Outer Join B On A.x = B.y");
  // The first 34 characters end with the S of the next caption. That is enough to show that A's
  // entry is checked and B's is not.
  EXPECT_EQ(Captions(link->GetPopupMenu(nullptr)).substr(0, 34), "Remove|-|+Select all rows from A|S");
  // Both sides at once is a full join where the dialect has one.
  link->GetPopupMenu(nullptr)->Items(3)->Click();
  EXPECT_EQ(Sql(), "Select * From A Full Outer Join B On A.x = B.y");
  // Choosing a checked side again keeps its rows no more.
  link->GetPopupMenu(nullptr)->Items(2)->Click();
  // From a full join, giving up A's rows leaves B's: the join becomes a right one.
  EXPECT_EQ(Sql(), "Select * From A Right Outer Join B On A.x = B.y");

  // With link changes denied the link offers no menu at all, so callers have to expect null.
  Engine.LinkOptions()->SetLinkManipulations(lmDeny);
  EXPECT_EQ(link->GetPopupMenu(nullptr), nullptr);
}

TEST_F(DatasourceMenus, AWhereLinkOffersOuterSidesOnlyWhereTheDialectMarksThem)
{
  Dader->SetSql("Select * From A, B Where A.x = B.y");
  // The two "Select all rows" entries are missing, as a plain WHERE comparison cannot express an
  // outer side in this dialect.
  EXPECT_EQ(Captions(Link(0)->GetPopupMenu(nullptr)), "Remove|-|*Properties...|-|About Vorlex...");
  TOracleProvider oracle;
  Engine.SetSyntaxProvider(&oracle);
  // The query is loaded again under the new provider before its link is used.
  Dader->SetSql("Select * From A, B Where A.x = B.y");
  Link(0)->GetPopupMenu(nullptr)->Items(2)->Click();
  // Keeping the rows of A puts the mark on the other side, at B's column.
  EXPECT_EQ(Sql(), "Select * From A, B Where A.x = B.y(+)");
  // The provider is a local object, so the engine has to let go of it before the test returns.
  Engine.SetSyntaxProvider(&Provider);
}

TEST_F(DatasourceMenus, LayoutAttributesFindTheirDatasourceBySqlText)
{
  Dader->SetSql("Select * From A, B b1");
  Datasource(0)->SetLeft(20);
  Datasource(0)->SetTop(10);
  Datasource(0)->SetWidth(160);
  Datasource(0)->SetHeight(100);
  // Top and width of the second datasource are not set; they are saved as 0 like the height.
  Datasource(1)->SetLeft(240);
  Datasource(1)->SetHeight(0);
  TvxXmlDocument document;
  TvxXmlNode root = document.CreateDocumentElement("Layout");
  TSQLVavezar* vavezar = Context().SQLVavezarExpression();
  // The entries carry the SQL text of their source, alias included ("B b1"), and this text is what
  // loading matches.
  First()->FromGroup()->SaveLayout(root, vavezar);
  EXPECT_EQ(document.Xml().toStdString(),
            "<Layout><DataSource SQL=\"A\" X=\"20\" Y=\"10\" Width=\"160\" Height=\"100\"/>"
            "<DataSource SQL=\"B b1\" X=\"240\" Y=\"0\" Width=\"0\" Height=\"0\"/></Layout>");

  // The same tables in the other order find their attributes; a new one keeps its own.
  Dader->SetSql("Select * From B b1, A, C");
  // C has no entry in the saved layout. A position set beforehand shows whether loading leaves it
  // alone.
  Datasource(2)->SetLeft(7);
  First()->FromGroup()->LoadLayout(root, vavezar);
  // Matching by position would give 20 here; by text B b1 gets back its 240 although it now comes
  // first.
  EXPECT_EQ(Datasource(0)->GetLeft(), 240);
  EXPECT_EQ(Datasource(1)->GetLeft(), 20);
  EXPECT_EQ(Datasource(1)->GetHeight(), 100);
  EXPECT_EQ(Datasource(2)->GetLeft(), 7);
}

TEST_F(DatasourceMenus, FieldsAreSortedByTheOptionsWithKeyFieldsFirst)
{
  // The container order is b, a, d, c and d is the key field. An alternative name makes b show as
  // z; a and d get the descriptions 2 and 1, while b and c have none.
  TvxMetadataTable* table = Table("T", {"b", "a", "d", "c"}, {"d"});
  table->Fields()->Items(0)->SetAltName("z");
  table->Fields()->Items(1)->SetShortDescription("2");
  table->Fields()->Items(2)->SetShortDescription("1");
  // Looks up the datasource on each call, since loading a query replaces the previous one.
  auto names = [this] {
    QStringList list;
    TvxMetadataFieldsList* fields = Datasource(0)->GetFields();
    for (int i = 0; i < fields->Count(); ++i)
      list << fields->Items(i)->NameStr();
    return list.join(',').toStdString();
  };
  TvxFieldsListOptions* options = Engine.FieldsListOptions();
  // With long descriptions off, the short ones set above are what the sort by description sees.
  options->DescriptionColumnOptions()->SetShowLongDescription(false);
  const struct {
    TvxFieldsListSortType sort;
    bool keysFirst;
    const char* order;
  } cases[] = {
      {flsNone, false, "b,a,d,c"},
      {flsName, false, "a,c,d,b"}, // b shows as z
      {flsName, true, "d,a,c,b"},
      {flsDescription, false, "c,b,d,a"}, // no description first, ties by shown name
  };
  for (const auto& c : cases) {
    options->SetSortType(c.sort);
    options->SetKeyFieldsFirst(c.keysFirst);
    // The new options take effect in the field list that is built with the reloaded query.
    Dader->SetSql("Select * From T");
    EXPECT_EQ(names(), c.order) << int(c.sort) << c.keysFirst;
  }
  // A refresh puts them back in the options' order after the application changed it.
  int customized = 0;
  // Set after the loop, so the count covers the refresh alone and not the loads before it.
  Engine.OnCustomizeDatasourceFieldsList = [&](QObject*, TvxDatasource*, TvxMetadataFieldsList*) {
    ++customized;
  };
  Datasource(0)->GetFields()->Move(0, 3);
  Datasource(0)->RefreshMetadata();
  // The options still hold the last case, sort by description without key fields first. The
  // refresh undoes the move and calls the handler once.
  EXPECT_EQ(names(), "c,b,d,a");
  EXPECT_EQ(customized, 1);
}

TEST_F(DatasourceMenus, TheDesignPaneMenuAddsSourcesAndHoldsTheUnionCommands)
{
  Dader->SetSql("Select * From t");
  TvxPopupMenu* menu = First()->GetPopupMenuWA(nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Captions(menu), "Add Object|Add Derived Table|Union|*~Properties...|-|About Vorlex...");
  // "Remove" is disabled while the query has a single union member.
  EXPECT_EQ(Captions(menu->Find("Union")),
            "New Union Sub-Dader|Copy Union Sub-Dader|Enclose In Brackets|~Remove");
  menu->Find("Add Derived Table")->Click();
  ASSERT_EQ(First()->GetDatasources().size(), 2u);
  EXPECT_TRUE(dynamic_cast<TvxDatasourceDader*>(Datasource(1))) << Sql().toStdString();
  // The menu is fetched again because adding the derived table changed the query after the first
  // one was made.
  First()->GetPopupMenuWA(nullptr)->Find("Union")->Find("New Union Sub-Dader")->Click();
  EXPECT_EQ(Dader->UnionSubQueries().size(), 2u);
}

} // namespace
