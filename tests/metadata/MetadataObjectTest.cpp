/*
 * Exercises the metadata objects themselves: names, synonyms, fields, relations, references and
 * copies. Most tests build objects in the fixture's container or in free-standing lists, change
 * them through their setters, and check what is derived from them, such as full names, lookups and
 * links between tables. The container owns its objects: Extract hands one out as a unique_ptr, Add
 * takes it back, and Clear destroys them. Raw pointers are therefore good only while the owner
 * keeps the object, whereas a TvxMetadataRef turns null when its target dies.
 */
#include "MetadataTestSupport.h"

#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TvxStats.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataRef.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using ObjectNames = MetadataTest;

TEST_F(ObjectNames, FullAndSchemedNamesFollowChanges)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("db1.dbo.T"));
  EXPECT_EQ(Text(t->FullName()), "db1.dbo.T");
  EXPECT_EQ(Text(t->SchemedName()), "dbo.T");
  // Removing the schema takes out the middle part only: db1.dbo.T becomes db1.T. The full name is
  // read again after the change, so it must not be a stale copy.
  t->SetSchemaStr(QString());
  EXPECT_EQ(Text(t->FullName()), "db1.T");
  EXPECT_EQ(Text(t->SchemedName()), "T");
  t->SetDBLinkStr(QStringLiteral("remote"));
  ASSERT_TRUE(t->FullName()->DBLink());
  EXPECT_EQ(Text(t->FullName()->DBLink()), "remote");
  // The lower-case t and upper-case DB1 still find db1.T, since unquoted names are looked up
  // without regard to case.
  EXPECT_EQ(container->FindTableByName(QStringLiteral("t"), {}, QStringLiteral("DB1")), t)
      << "the index follows the rename";
}

// One table name, an optional link and a skipping mode, with the name text that should remain.
struct PrefixCase {
  const char* object;
  // Empty for a table without a database link.
  const char* link;
  TvxObjectPrefixSkipping skipping;
  const char* expected;
};

class NameAsObject : public MetadataTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(NameAsObject, SkipsDefaultPrefixes)
{
  const PrefixCase& c = GetParam();
  // The defaults must be in place before the table is added, because adding fills in a missing
  // database: dbo.T is stored as db1.dbo.T.
  container->SetDefaultDatabaseNameStr(QStringLiteral("db1"));
  container->SetDefaultSchemaNamesStr(QStringLiteral("dbo"));
  TvxMetadataTable* t = container->AddTable(QString::fromLatin1(c.object));
  if (*c.link)
    t->SetDBLinkStr(QString::fromLatin1(c.link));
  auto name = t->GetNameAsObject(true, true, true, c.skipping);
  QString text = name->GetNonQualifiedNameNames();
  // The link is not part of the name text, so it is added behind an @ to be compared too.
  if (name->DBLink())
    text += u'@' + name->DBLink()->GetNonQualifiedNameNames();
  EXPECT_EQ(text, QString::fromLatin1(c.expected));
}

using enum TvxObjectPrefixSkipping;
// Prefixes are dropped from the left, and only while they equal the defaults. In db1.sales.T the
// database goes and the schema stays. In db2.dbo.T the database differs, so dbo stays too,
// although it is the default schema. A link stops all skipping: db1.dbo.T@lnk keeps every part.
INSTANTIATE_TEST_SUITE_P(Table, NameAsObject,
                         ::testing::Values(PrefixCase{"db1.dbo.T", "", opsSkipAll, "T"},
                                           PrefixCase{"db1.dbo.T", "", opsSkipDatabase, "dbo.T"},
                                           PrefixCase{"db1.dbo.T", "", opsSkipNone, "db1.dbo.T"},
                                           PrefixCase{"db1.dbo.T", "lnk", opsSkipAll, "db1.dbo.T@lnk"},
                                           PrefixCase{"db2.dbo.T", "", opsSkipAll, "db2.dbo.T"},
                                           PrefixCase{"db1.sales.T", "", opsSkipAll, "sales.T"},
                                           PrefixCase{"dbo.T", "", opsSkipNone, "db1.dbo.T"}));
// The last row: a name without a database takes the default one when added.

TEST_F(ObjectNames, DatabaseTextSetter)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("db1.dbo.T"));
  int updates = 0;
  TvxNotifyFunction counter([&](TObject*) { ++updates; });
  // The table stores the address of a local object and outlives this test body, so the handler has
  // to be removed again at the end.
  t->OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&counter);
  t->SetDatabaseStr(QStringLiteral("db1"));
  EXPECT_EQ(updates, 0) << "the current text changes nothing";
  t->SetDatabaseStr(QString());
  // An empty text leaves a Database node with no parts, not a null pointer, so callers can go on
  // reading its count.
  EXPECT_EQ(t->Database()->GetCount(), 0);
  EXPECT_EQ(updates, 1);
  t->OnUpdated().RemoveHandler<&TvxNotifyFunction::Invoke>(&counter);
}

TEST_F(ObjectNames, ParentMustBeAContainer)
{
  TvxMetadataFieldsList list(nullptr, &context);
  // The parent is checked at run time: the constructor accepts the pointer type, but throws for a
  // parent that is not a container.
  EXPECT_THROW(TvxMetadataTable(&list, &context), EInvalidCast);
  // A null parent is allowed and gives an object that belongs to no container and can still be
  // changed.
  TvxMetadataTable free(nullptr, &context);
  EXPECT_EQ(free.MetadataContainer(), nullptr);
  free.SetAltName(QStringLiteral("Free"));
  EXPECT_EQ(free.GetAltName(), "Free");
}

using Synonyms = MetadataTest;

TEST_F(Synonyms, FieldsAndRelationsAreTheTargets)
{
  TvxMetadataTable* target = container->AddTable(QStringLiteral("dbo.ORDERS"));
  target->Fields()->AddField(QStringLiteral("ID"));
  // The second argument is the target's name. The synonym finds its target by that name in the
  // container.
  TvxMetadataSynonym* synonym = container->AddSynonym(QStringLiteral("S"), QStringLiteral("dbo.ORDERS"));
  ASSERT_EQ(synonym->ReferencedObject(), target);
  EXPECT_EQ(Text(synonym->ReferencedFullName()), "dbo.ORDERS");
  // GetFields follows the synonym to its target, while OwnFields stays with the object it is
  // called on.
  EXPECT_EQ(synonym->GetFields(), target->OwnFields());

  TvxMetadataFieldsList replacement(nullptr, &context);
  replacement.AddField(QStringLiteral("A"));
  replacement.AddField(QStringLiteral("B"));
  synonym->SetFields(&replacement);
  // The count is 2 and not 3: SetFields replaces the target's ID field instead of adding to it.
  EXPECT_EQ(target->OwnFields()->Count(), 2) << "writing the synonym's fields writes the target";
  EXPECT_EQ(synonym->OwnFields()->Count(), 0);

  // Without a target the synonym keeps its own lists; a ring of synonyms ends.
  TvxMetadataSynonym* a = container->AddSynonym(QStringLiteral("A1"), QStringLiteral("B1"));
  TvxMetadataSynonym* b = container->AddSynonym(QStringLiteral("B1"), QStringLiteral("A1"));
  EXPECT_NE(a->GetFields(), nullptr);
  EXPECT_NE(b->GetRelations(), nullptr);
  TvxMetadataSynonym* self = container->AddSynonym(QStringLiteral("SELF"), QStringLiteral("SELF"));
  // A synonym that names itself counts as having no target, so it falls back to its own field
  // list.
  EXPECT_EQ(self->ReferencedObject(), nullptr);
  EXPECT_EQ(self->GetFields(), self->OwnFields());
}

using Fields = MetadataTest;

TEST_F(Fields, TypeNameAndSize)
{
  // The type name decides which numbers are shown. NUMERIC takes precision and scale, and falls
  // back to the size when both are 0: 10 and 2 give (10,2), size 8 gives (8). VARCHAR shows its
  // size and ignores the 3 and 1. INTEGER shows nothing although its size is 4. Without a type
  // name the result is empty, whatever the size.
  struct Case {
    const char* typeName;
    int size, precision, scale;
    const char* expected;
  } cases[] = {{"NUMERIC", 0, 10, 2, "NUMERIC(10,2)"}, {"VARCHAR", 50, 0, 0, "VARCHAR(50)"},
               {"INTEGER", 4, 0, 0, "INTEGER"},        {"NUMERIC", 8, 0, 0, "NUMERIC(8)"},
               {"VARCHAR", 50, 3, 1, "VARCHAR(50)"},   {"", 10, 0, 0, ""}};
  TvxMetadataFieldsList list(nullptr, &context);
  for (const Case& c : cases) {
    TvxMetadataField* f = list.Add();
    f->SetFieldTypeName(QString::fromLatin1(c.typeName));
    f->SetSize(c.size);
    f->SetPrecision(c.precision);
    f->SetScale(c.scale);
    EXPECT_EQ(f->GetFieldTypeNameAndSize(), QString::fromLatin1(c.expected));
  }
}

TEST_F(Fields, FindFieldByName)
{
  TvxMetadataFieldsList list(nullptr, &context);
  // The mark tells a list that was never filled from one that is filled but empty, which is why
  // Clear must not reset it.
  EXPECT_FALSE(list.Loaded());
  list.AddField(QStringLiteral("A.NAME"));
  list.AddField(QStringLiteral("NAME"));
  list.AddField(QStringLiteral("\"Mixed\""));
  EXPECT_TRUE(list.Loaded()) << "adding a field marks the list loaded";
  list.Clear();
  EXPECT_TRUE(list.Loaded()) << "clearing keeps the mark";
  // The list is filled again after Clear, so the positions expected below are 0 for A.NAME, 1 for
  // NAME and 2 for "Mixed".
  list.AddField(QStringLiteral("A.NAME"));
  list.AddField(QStringLiteral("NAME"));
  list.AddField(QStringLiteral("\"Mixed\""));

  // A one-part name does not match the last part of a longer one; otherwise A.NAME at position 0
  // would be found first.
  EXPECT_EQ(list.FindFieldByName(QStringLiteral("name")), 1);
  EXPECT_EQ(list.FindFieldByName(QStringLiteral("a.name")), 0);
  // A quoted name is case-sensitive, so the unquoted mixed must not find "Mixed".
  EXPECT_EQ(list.FindFieldByName(QStringLiteral("mixed")), -1);
  EXPECT_EQ(list.FindFieldByName(QStringLiteral("\"Mixed\"")), 2);
  EXPECT_EQ(list.FindFieldByName(Id(QStringLiteral("Name")).get()), 1);

  // Without a dialect: one-part names compared upper-cased.
  context.SetSyntaxProvider(nullptr);
  EXPECT_EQ(list.FindFieldByName(QStringLiteral("Name")), 1);
  // Without a dialect a name of several parts is not matched at all, though the same text was
  // found at 0 before.
  EXPECT_EQ(list.FindFieldByName(QStringLiteral("A.NAME")), -1);
  // Both sides are upper-cased now, so the quotes no longer protect the case and mixed finds
  // "Mixed".
  EXPECT_EQ(list.FindFieldByName(QStringLiteral("mixed")), 2);
  // The fixture's dialect is put back before the last check, where an empty text is refused as a
  // field name by an exception.
  context.SetSyntaxProvider(dialect);
  EXPECT_THROW(list.AddField(QString()), EVorlexError);
}

TEST_F(Fields, NameFromAnAlias)
{
  TvxMetadataFieldsList list(nullptr, &context);
  TvxMetadataField* f = list.AddField(QStringLiteral("OLD"));
  // An alias can hold an identifier or a string token, and both must end up as a field name. This
  // one is an identifier marked case-sensitive.
  auto quoted =
      NewNode<TSQLAliasExpressionAlias>(&context, NewNode<TastTokenIdentifier>(&context, "Total", true));
  f->SetNameAlias(quoted.get());
  EXPECT_EQ(f->NameStrNotQuoted(), "Total");
  // The mark has to survive the change of name, or Total would later be treated like TOTAL.
  EXPECT_TRUE(static_cast<TastTokenIdentifier*>(f->Name()->GetItems(0))->CaseSensitive());
  auto text = NewNode<TSQLAliasExpressionAlias>(&context, NewNode<TastTokenString>(&context, "sum"));
  f->SetNameAlias(text.get());
  EXPECT_EQ(f->NameStr(), "sum");
  // The string token is turned into an identifier, so code that walks the name's parts finds the
  // same node class as in other names.
  EXPECT_NE(dynamic_cast<TastTokenIdentifier*>(f->Name()->GetItems(0)), nullptr) << "read as a name";
  // A null alias clears the name to zero parts.
  f->SetNameAlias(nullptr);
  EXPECT_EQ(f->Name()->GetCount(), 0);
}

TEST_F(Fields, AssignCopiesEverything)
{
  TvxMetadataFieldsList list(nullptr, &context);
  // After the name and type come the size 8, not nullable, read-only, the short and long
  // descriptions and the alternative name. Most values differ from the defaults, so a member left
  // out of the copy shows up below.
  TvxMetadataField* f =
      list.AddField(Name(QStringLiteral("PRICE")).get(), TFieldType::ftBCD, 8, false, true,
                    QStringLiteral("short"), QStringLiteral("long"), QStringLiteral("Price"));
  f->SetPrecision(10);
  f->SetScale(2);
  f->SetPrimaryKey(true);
  f->SetFieldTypeName(QStringLiteral("NUMERIC"));
  f->SetAltNameCaseSensitive(true);
  // Creates the lists of used objects, so that the copy has some to take over.
  f->PrepareStatsCollections();
  TvxMetadataFieldsList copy(nullptr, &context);
  copy.Assign(&list);
  ASSERT_EQ(copy.Count(), 1);
  TvxMetadataField* g = copy.Items(0);
  EXPECT_EQ(g->NameStr(), "PRICE");
  EXPECT_EQ(g->GetFieldTypeNameAndSize(), "NUMERIC(10,2)");
  EXPECT_EQ(g->FieldType(), TFieldType::ftBCD);
  EXPECT_EQ(g->Size(), 8);
  EXPECT_FALSE(g->Nullable());
  EXPECT_TRUE(g->ReadOnly());
  EXPECT_TRUE(g->PrimaryKey());
  EXPECT_EQ(g->ShortDescription(), "short");
  EXPECT_EQ(g->LongDescription(), "long");
  EXPECT_EQ(g->GetAltName(), "Price");
  EXPECT_TRUE(g->AltNameCaseSensitive());
  EXPECT_NE(g->UsedDatabaseObjects(), nullptr);
  // The copy must not hand out the very list of the original, or a change to one field would show
  // in the other.
  EXPECT_NE(g->UsedDatabaseObjects(), f->UsedDatabaseObjects());
  EXPECT_TRUE(copy.Loaded());
}

// Copies share what a field uses until one of them changes it: each side then has its own.
TEST_F(Fields, CopiesKeepWhatTheyUseApart)
{
  TvxMetadataFieldsList list(nullptr, &context);
  TvxMetadataField* f = list.AddField(QStringLiteral("PRICE"));
  f->PrepareStatsCollections();
  // One entry before copying, so that every copy starts with a count of 1.
  f->UsedDatabaseObjects()->AddObject(nullptr, Name(QStringLiteral("orders")).get());
  TvxMetadataField g(nullptr, &context);
  g.Assign(f);
  TvxMetadataField h(nullptr, &context);
  // Copied from a copy, so that three fields are involved and not just a pair.
  h.Assign(&g);

  // Changes the field in the middle of the chain: only g goes to 2, while f before it and h behind
  // it stay at 1.
  g.UsedDatabaseObjects()->AddObject(nullptr, Name(QStringLiteral("items")).get());
  // This time the original changes, and in the other list. The copies must not see the new column.
  f->UsedDatabaseObjectColumns()->AddColumn(nullptr, Name(QStringLiteral("orders")).get(), nullptr,
                                            Name(QStringLiteral("PRICE")).get());
  EXPECT_EQ(f->UsedDatabaseObjects()->Count(), 1);
  EXPECT_EQ(g.UsedDatabaseObjects()->Count(), 2);
  EXPECT_EQ(h.UsedDatabaseObjects()->Count(), 1);
  EXPECT_EQ(f->UsedDatabaseObjectColumns()->Count(), 1);
  EXPECT_EQ(g.UsedDatabaseObjectColumns()->Count(), 0);
  EXPECT_EQ(h.UsedDatabaseObjectColumns()->Count(), 0);

  // A copy into another context owns lists of that context from the start.
  TvxBaseSQLContext other;
  other.SetSyntaxProvider(dialect);
  TvxMetadataField k(nullptr, &other);
  k.Assign(f);
  EXPECT_EQ(k.UsedDatabaseObjects()->Context(), &other);
  EXPECT_EQ(k.UsedDatabaseObjects()->Count(), 1);
}

TEST_F(Fields, VirtualFieldExpression)
{
  TvxMetadataFieldsList list(nullptr, &context);
  TvxMetadataField* f = list.AddField(QStringLiteral("TOTAL"));
  f->SetExpression(QStringLiteral("PRICE + QTY"));
  ASSERT_TRUE(f->IsVirtualCalculatedField());
  // The new text is parsed before the old expression is given up, so the exception leaves both the
  // text and the virtual state as they were.
  EXPECT_THROW(f->SetExpression(QStringLiteral("PRICE + (")), Exception);
  EXPECT_EQ(f->Expression(), "PRICE + QTY") << "a failed parse keeps the old expression";
  EXPECT_TRUE(f->IsVirtualCalculatedField());
  TvxMetadataFieldsList copy(nullptr, &context);
  copy.Assign(&list);
  ASSERT_TRUE(copy.Items(0)->IsVirtualCalculatedField());
  // The copied field has its own expression tree and does not point into the original's.
  EXPECT_NE(copy.Items(0)->ExpressionAST(), f->ExpressionAST());
  // An empty text is not parsed as an expression; it removes the one there is and makes the field
  // an ordinary one.
  f->SetExpression(QString());
  EXPECT_FALSE(f->IsVirtualCalculatedField());
}

using Relations = MetadataTest;

TEST_F(Relations, FoundByFieldsInOrderOnly)
{
  TvxMetadataTable* key = container->AddTable(QStringLiteral("dbo.ORDERS"));
  // The same two key fields in both orders, plus a separate list for the child side.
  TvxMetadataQualifiedNamesList ab(nullptr, &context), ba(nullptr, &context), xy(nullptr, &context);
  ab.Add(QStringLiteral("A"));
  ab.Add(QStringLiteral("B"));
  ba.Add(QStringLiteral("B"));
  ba.Add(QStringLiteral("A"));
  xy.Add(QStringLiteral("X"));
  xy.Add(QStringLiteral("Y"));
  TvxMetadataRelation* r = key->Relations()->AddRelation(&ab, Id(QStringLiteral("dbo")).get(),
                                                         Id(QStringLiteral("LINES")).get(), &xy, nullptr);
  EXPECT_EQ(Text(r->ChildTable()), "dbo.LINES");
  TvxMetadataRelationsList* list = key->Relations();
  // Returns the position in the list, here 0. Schema and table match without regard to case, as
  // the names are not quoted.
  EXPECT_EQ(list->FindRelation(&ab, Id("DBO").get(), Id("lines").get(), &xy, nullptr), 0);
  // B, A is not the same key as A, B: the fields are compared position by position.
  EXPECT_EQ(list->FindRelation(&ba, Id("dbo").get(), Id("LINES").get(), &xy, nullptr), -1);
  EXPECT_EQ(list->FindRelation(&ab, Id("dbo").get(), Id("LINES").get(), &ab, nullptr), -1);
  // A missing schema is not a wildcard; it fails to match a relation whose child table is
  // dbo.LINES. A database the relation does not have fails as well.
  EXPECT_EQ(list->FindRelation(&ab, nullptr, Id("LINES").get(), &xy, nullptr), -1);
  EXPECT_EQ(list->FindRelation(&ab, Id("dbo").get(), Id("LINES").get(), &xy, Name("db9").get()), -1);
}

TEST_F(Relations, Navigation)
{
  TvxMetadataTable* orders = container->AddTable(QStringLiteral("ORDERS"));
  TvxMetadataTable* lines = container->AddTable(QStringLiteral("LINES"));
  TvxMetadataTable* goods = container->AddTable(QStringLiteral("GOODS"));
  // Kept by ORDERS, the key side, and naming LINES as its child. The other table is given by name
  // and looked up in the container.
  TvxMetadataRelation* plain = orders->Relations()->Add();
  plain->SetChildTableStr(QStringLiteral("LINES"));
  // Loaded from the foreign-key side: kept by LINES, naming GOODS.
  TvxMetadataRelation* inverted = lines->Relations()->Add();
  inverted->SetInverted(true);
  inverted->SetChildTableStr(QStringLiteral("GOODS"));

  EXPECT_EQ(plain->KeyMetadataObject(), orders);
  EXPECT_EQ(plain->ChildMetadataObject(), lines);
  // LINES reaches ORDERS through a relation stored on ORDERS, and GOODS through its own inverted
  // one. The caller sees no difference between the two.
  EXPECT_EQ(lines->GetReferencedObjects(), (std::vector<TvxMetadataObject*>{orders, goods}));
  EXPECT_EQ(orders->GetReferencingObjects(), (std::vector<TvxMetadataObject*>{lines}));
  // GOODS holds no relation itself, so the answer has to come from the inverted relation kept by
  // LINES.
  EXPECT_EQ(goods->GetReferencingObjects(), (std::vector<TvxMetadataObject*>{lines}));
  EXPECT_TRUE(goods->GetReferencedObjects().empty());
  EXPECT_EQ(lines->GetReferencedRelations(), (std::vector<TvxMetadataRelation*>{plain, inverted}));
}

using Lifetime = MetadataTest;

TEST_F(Lifetime, ReferencesDieWithTheirTargets)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("T"));
  TvxMetadataField* f = t->Fields()->AddField(QStringLiteral("ID"));
  TvxMetadataRef<TvxMetadataObject> objectRef(t);
  TvxMetadataRef<TvxMetadataField> fieldRef(f);
  EXPECT_EQ(objectRef.Get(), t);
  // Clearing the list destroys its fields, so f dangles from here on and only the reference may be
  // asked.
  t->Fields()->Clear();
  EXPECT_EQ(fieldRef.Get(), nullptr);
  std::unique_ptr<TvxMetadataObject> extracted = container->Extract(t);
  EXPECT_EQ(objectRef.Get(), t) << "an extracted object lives on";
  // Goes back to the container so that the next line destroys it through its owner.
  container->Add(std::move(extracted));
  container->Clear();
  EXPECT_EQ(objectRef.Get(), nullptr);
}

// Copies, moves and resets each hold the target on their own: every one dies
// with it, also those outliving the instance and the last reference to it.
TEST_F(Lifetime, CopiedAndMovedReferencesDieWithTheirTarget)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("T"));
  TvxMetadataTable* u = container->AddTable(QStringLiteral("U"));
  TvxMetadataRef<TvxMetadataObject> first(t);
  TvxMetadataRef<TvxMetadataObject> copy(first);
  TvxMetadataRef<TvxMetadataObject> assigned;
  assigned = copy;
  TvxMetadataRef<TvxMetadataObject> moved(std::move(copy));
  // A moved-from reference is null by contract, so reading it here is intended.
  EXPECT_EQ(copy.Get(), nullptr) << "moved from";
  auto later = std::make_unique<TvxMetadataRef<TvxMetadataObject>>(u);
  // Changing the target must also let go of the old one: this reference now follows t and no
  // longer u.
  later->Reset(t);
  // Takes the first reference away from t, leaving three others that must still be told when t
  // dies.
  first.Reset(u);
  EXPECT_EQ(first.Get(), u);
  for (auto* r : {&assigned, &moved, later.get()})
    EXPECT_EQ(r->Get(), t);
  std::unique_ptr<TvxMetadataObject> gone = container->Extract(t);
  // Destroys the table while the three references live on; u is untouched, so first still has its
  // target.
  gone.reset();
  for (auto* r : {&assigned, &moved, later.get()})
    EXPECT_EQ(r->Get(), nullptr);
  EXPECT_EQ(first.Get(), u);
  // Destroys a reference whose target is already gone, which must not reach into the dead table.
  later.reset();
  // A reference that has turned null can be used again by assigning a live one to it.
  moved = first;
  EXPECT_EQ(moved.Get(), u);
}

TEST_F(Lifetime, ExtractedAndAdoptedObjects)
{
  auto free = std::make_unique<TvxMetadataTable>(nullptr, &context);
  // The unique_ptr is moved into the container below, so the address is noted first.
  TvxMetadataTable* t = free.get();
  t->SetNameStr(QStringLiteral("OLD"));
  container->Add(std::move(free));
  EXPECT_EQ(t->MetadataContainer(), container.get());
  // Renamed after it was added: the new name must be found and the old one must be gone from the
  // index.
  t->SetNameStr(QStringLiteral("NEW"));
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("NEW")), t) << "an adopted object is re-indexed";
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("OLD")), nullptr);

  std::unique_ptr<TvxMetadataObject> extracted = container->Extract(t);
  EXPECT_EQ(extracted->MetadataContainer(), nullptr);
  // The container dies before the object extracted from it, which must have dropped its link by
  // then.
  container.reset();
  // The context outlives the container and is still used by the extracted object, so its pointer
  // is cleared too.
  context.SetMetadataContainer(nullptr);
  extracted->SetNameStr(QStringLiteral("LATER")); // must not reach the freed container
  EXPECT_EQ(extracted->NameStr(), "LATER");
}

TEST_F(Lifetime, CloneKeepsClassAndData)
{
  // The second argument marks the procedure as a system object. Like the hidden state and the
  // alias set below, it is not a default and has to be carried over.
  TvxMetadataProcedure* p = container->AddProcedure(QStringLiteral("db1.dbo.P"), true);
  p->Parameters()->Add()->SetNameStr(QStringLiteral("p1"));
  p->SetAltName(QStringLiteral("Proc"));
  p->SetVisible(false);
  p->RecomendedAliases()->AddNode(Id(QStringLiteral("pp")));
  // Clone returns a base class pointer; the cast on the next line shows that the copy is a
  // procedure and not a plain object.
  std::unique_ptr<TvxMetadataBase> copy = p->Clone(nullptr, &context);
  auto* q = dynamic_cast<TvxMetadataProcedure*>(copy.get());
  ASSERT_TRUE(q);
  EXPECT_EQ(q->FullNameStr(), "db1.dbo.P");
  EXPECT_TRUE(q->System());
  EXPECT_FALSE(q->Visible());
  EXPECT_EQ(q->GetAltName(), "Proc");
  EXPECT_EQ(q->Parameters()->Count(), 1);
  // The mark is copied along with the parameters, so the clone's list does not look as if it still
  // had to be filled.
  EXPECT_TRUE(q->Parameters()->Loaded());
  ASSERT_NE(q->RecomendedAliasesIfAny(), nullptr);
  EXPECT_EQ(q->RecomendedAliasesIfAny()->GetCount(), 1);
}

} // namespace
