/*
 * Checks how links between datasources are made automatically: from foreign key relations, from
 * fields with the same name, and from a condition given as text. A test fills the metadata
 * container with tables, parses a query, adds an object and compares the SQL that results. The
 * engine's link events go through RecordProposals, which lists each proposed field pair and can
 * refuse it, so a test sees both what was tried and what was made.
 */
#include "QueryModelFixture.h"

#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"

using namespace vx;
using namespace vx::test;

namespace {

class AutoLinks : public QueryModelTest {
public:
  TvxUnionSubDader* First() const { return Dader->FirstSelect(); }
  TvxMetadataContainer* Container() { return Engine.MetadataContainer(); }
  // A field becomes part of the primary key when its name is also in keys; with the default empty
  // list the table has no key.
  TvxMetadataTable* Table(const QString& descr, const QStringList& fields, const QStringList& keys = {})
  {
    TvxMetadataTable* table = Container()->AddTable(descr);
    for (const QString& field : fields)
      table->Fields()->AddField(field)->SetPrimaryKey(keys.contains(field));
    return table;
  }
  // The relation belongs to the key table and refers to the child by name only. Both field lists
  // may be empty or differ in length, which the first test relies on.
  static TvxMetadataRelation* Relation(TvxMetadataTable* key, const QString& child,
                                       const QStringList& keyFields, const QStringList& childFields)
  {
    TvxMetadataRelation* relation = key->Relations()->Add();
    for (const QString& field : keyFields)
      relation->KeyFields()->Add(field);
    for (const QString& field : childFields)
      relation->ChildFields()->Add(field);
    relation->SetChildNameStr(child);
    return relation;
  }
  TvxDataSourceObject* Add(const QString& descr)
  {
    return dynamic_cast<TvxDataSourceObject*>(First()->AddObject(descr));
  }
  // Each proposal as "from.field->to.field", answered by Allow.
  void RecordProposals()
  {
    // The handler reads Allow at the time of each proposal, so a test can set it after
    // RecordProposals. A missing field shows as "?".
    Engine.OnLinkCreating = [this](QObject*, TvxUnionSubDader*, TvxDatasource* from,
                                   TvxMetadataField* fromField, TvxDatasource* to, TvxMetadataField* toField,
                                   TvxMetadataRelation*, bool& allow) {
      Proposals << from->GetNameInDader() + '.' + (fromField ? fromField->NameStr() : QString("?")) + "->" +
                       to->GetNameInDader() + '.' + (toField ? toField->NameStr() : QString("?"));
      allow = Allow;
    };
    Engine.OnLinkCreated = [this](QObject*, TvxLink*) { ++Created; };
  }

  QStringList Proposals;
  bool Allow = true;
  int Created = 0;
};

TEST_F(AutoLinks, ARelationWithoutKeyFieldsJoinsOnThePrimaryKeyInFieldOrder)
{
  TvxMetadataTable* parent = Table("Parent", {"p1", "descr", "p2"}, {"p1", "p2"});
  Table("Child", {"c1", "c2", "c3"});
  // With no key fields given, the key comes from the primary key flags: p1 and p2, skipping descr.
  // Pairs are formed by position, p1 with c1 and p2 with c2.
  Relation(parent, "Child", {}, {"c1", "c2", "c3"});
  RecordProposals();
  Dader->SetSql("select 1 from Parent");
  // The relation counts once and each of the two key pairs once; c3 has no partner.
  EXPECT_EQ(First()->AddFKLinksForObject(Add("Child")), 3);
  EXPECT_EQ(Proposals, QStringList({"Parent.p1->Child.c1", "Parent.p2->Child.c2"}));
  EXPECT_EQ(Created, 2);
  EXPECT_EQ(Sql(), "Select 1 From Parent Inner Join Child On Parent.p1 = Child.c1 And Parent.p2 = Child.c2");
}

TEST_F(AutoLinks, ARefusedRelationStillKeepsTheOtherDirectionUntried)
{
  TvxMetadataTable* a = Table("A", {"num", "b_id"}, {"num"});
  TvxMetadataTable* b = Table("B", {"num", "a_id"}, {"num"});
  // Each table has a relation to the other, so either could join A and B. Only B's relation to A
  // is proposed; its refusal does not make the other one a fallback.
  Relation(a, "B", {"num"}, {"a_id"});
  Relation(b, "A", {"num"}, {"b_id"});
  RecordProposals();
  Allow = false;
  Dader->SetSql("select 1 from A");
  // The result counts the relation that was tried, here 1, even though no link was created.
  EXPECT_EQ(First()->AddFKLinksForObject(Add("B")), 1);
  EXPECT_EQ(Proposals, QStringList({"B.num->A.b_id"}));
  EXPECT_EQ(Created, 0);
  EXPECT_EQ(Sql(), "Select 1 From A, B");
}

TEST_F(AutoLinks, IdenticalNamesLinkOnlyDifferentObjectsNotYetLinked)
{
  Table("T", {"num", "descr"});
  Table("U", {"num", "code", "descr"});
  Container()->AddSynonym("S", "T");
  RecordProposals();
  // U has a code field without a partner in T, which leaves num and descr as the two links. Adding
  // T again, or its synonym S, gives none because both stand for the same table.
  const struct {
    const char* sql;
    const char* added;
    int links;
    const char* expected;
  } cases[] = {
      {"select 1 from T", "U", 2, "Select 1 From T Inner Join U On T.num = U.num And T.descr = U.descr"},
      {"select 1 from T", "T", 0, "Select 1 From T, T T1"},
      {"select 1 from T", "S", 0, "Select 1 From T, S"},
  };
  for (const auto& c : cases) {
    Dader->SetSql(c.sql);
    EXPECT_EQ(First()->AddIdenticalFieldsLinksForObject(Add(c.added)), c.links) << c.sql;
    EXPECT_EQ(Sql().toStdString(), c.expected) << c.sql;
  }
  // A link that exists in either direction is not made again.
  Dader->SetSql("select 1 from U inner join T on T.num = U.num");
  TvxDataSourceObject* t = dynamic_cast<TvxDataSourceObject*>(First()->GetDatasources().back());
  // Drops the pairs recorded by the loop above. The query already links num, written from T to U,
  // so only descr is left to propose.
  Proposals.clear();
  EXPECT_EQ(First()->AddIdenticalFieldsLinksForObject(t), 1);
  EXPECT_EQ(Proposals, QStringList({"U.descr->T.descr"}));
}

TEST_F(AutoLinks, ConditionsGoToTheDeepestGroupHoldingBothDatasources)
{
  Dader->SetSql("select 1 from A inner join (B inner join C on B.k = C.k) on A.n = B.n");
  const std::vector<TvxDatasource*> ds = First()->GetDatasources();
  // The condition is split at its And into two links, and C.q > 1 goes along although it names
  // only C. B and C meet in the inner group, so both links land there.
  std::vector<TvxLink*> links = First()->AddLinksFromExpression(ds[2], ds[1], "B.z = C.z and C.q > 1");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->Group(), ds[1]->Group());
  EXPECT_EQ(
      Sql(),
      "Select 1 From A Inner Join (B Inner Join C On B.k = C.k And B.z = C.z And C.q > 1) On A.n = B.n");
  // A lies outside the brackets, so the outermost group is the only one that holds both A and C.
  links = First()->AddLinksFromExpression(ds[0], ds[2], "A.m = C.m");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->Group(), First()->FromGroup());
  EXPECT_THROW(First()->AddLinksFromExpression(ds[0], ds[1], "A.x = "), Exception);
}

} // namespace
