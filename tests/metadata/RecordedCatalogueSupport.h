#pragma once

// The catalogue functions of servers that cannot run here, on a scripted connection:
// the exact statements they send, in order, and the objects and relations the
// recorded answers become. The universal dialect stands in for the server's own, set
// to the server's quoting and name rules.

#include "ProviderTestSupport.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <functional>

namespace vx::testing_metadata {

// The universal dialect with the server's traits, whose default database and schemas
// come from the metadata provider as a dialect without catalogue functions would have
// them: the scripts hold the statements of the function under test only.
class TvxTraitsOnlyUniversalProvider : public TvxUniversalSyntaxProvider {
public:
  using TvxUniversalSyntaxProvider::TvxUniversalSyntaxProvider;
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) override
  {
    return TvxBaseSyntaxProvider::GetDefaultDatabaseName(context, connection);
  }
  void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TSQLIdentifiersCollection* schemas) override
  {
    TvxBaseSyntaxProvider::GetDefaultSchemaNames(context, connection, schemas);
  }
};

class RecordedCatalogueTest : public ::testing::Test {
protected:
  explicit RecordedCatalogueTest(TvxUniversalSyntaxServerType server) : FServer(server) {}

  QObject owner;
  TvxUniversalSyntaxProvider* dialect = new TvxTraitsOnlyUniversalProvider(&owner);
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* provider = new TvxBaseMetadataProvider(&owner);
  TNoSqlProvider* noSql = new TNoSqlProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void SetUp() override
  {
    dialect->SetAutoDetectServer(false);
    dialect->SetPreferredServer(FServer);
    dialect->SetUsedServer(FServer);
    context.SetSyntaxProvider(dialect);
    provider->SetConnection(connection);
    context.SetMetadataProvider(provider);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }

  TSqlScriptStep& Expect(const QString& sql) { return script->Expect(sql); }
  void ExpectScriptDone()
  {
    EXPECT_EQ(script->Failure(), QString());
    EXPECT_EQ(script->Remaining(), 0) << script->Sent().join(u'\n').toStdString();
  }
  // From here on the context's provider runs no SQL; nothing may reach the connection.
  void UseNoSqlProvider() { context.SetMetadataProvider(noSql); }
  void ExpectNothingSent()
  {
    EXPECT_TRUE(script->Sent().isEmpty()) << script->Sent().join(u'\n').toStdString();
  }

  // A name of parts given as they are (outermost first), none quoted by the test.
  std::unique_ptr<TSQLQualifiedName> Name(std::initializer_list<QString> parts)
  {
    auto name = NewNode<TSQLQualifiedName>(&context);
    for (const QString& part : parts)
      name->AddName(part, false);
    return name;
  }

  // Each object as "<kind>[ system] <database.schema.name>[ -> <target>][ : <description>]",
  // in container order.
  QStringList Objects() const
  {
    QStringList result;
    for (int i = 0; i < container->Count(); ++i) {
      TvxMetadataObject* object = container->Items(i);
      QString kind = dynamic_cast<TvxMetadataTable*>(object)       ? QStringLiteral("table")
                     : dynamic_cast<TvxMetadataView*>(object)      ? QStringLiteral("view")
                     : dynamic_cast<TvxMetadataProcedure*>(object) ? QStringLiteral("procedure")
                                                                   : QStringLiteral("synonym");
      QString text = kind + (object->System() ? QStringLiteral(" system ") : QStringLiteral(" ")) +
                     object->FullNameStrNotQuoted();
      if (auto* synonym = dynamic_cast<TvxMetadataSynonym*>(object))
        text += QStringLiteral(" -> ") + synonym->ReferencedFullName()->GetQualifiedNameWithoutQuotes();
      if (!object->LongDescription().isEmpty())
        text += QStringLiteral(" : ") + object->LongDescription();
      result << text;
    }
    return result;
  }
  // Every relation as "key(k1,k2)<-child(c1,c2)", key and child with their schemas, sorted.
  QStringList Relations() const
  {
    QStringList result;
    for (TvxMetadataRelation* relation : container->GetRelations()) {
      TvxMetadataBase* key = relation->ParentMetadata();
      while (key && !dynamic_cast<TvxMetadataObject*>(key))
        key = key->ParentMetadata();
      const QString keyName =
          key ? static_cast<TvxMetadataObject*>(key)->SchemedNameStrNotQuoted() : QString();
      QString child = relation->ChildNameStrNotQuoted();
      if (!relation->ChildSchemaStrNotQuoted().isEmpty())
        child = relation->ChildSchemaStrNotQuoted() + u'.' + child;
      result << keyName + u'(' + Parts(relation->KeyFields()) + QStringLiteral(")<-") + child + u'(' +
                    Parts(relation->ChildFields()) + u')';
    }
    result.sort();
    return result;
  }
  static QString Parts(const TvxMetadataQualifiedNamesList* names)
  {
    QStringList parts;
    for (int i = 0; i < names->Count(); ++i)
      parts << names->Items(i)->GetQualifiedNameWithoutQuotes();
    return parts.join(u',');
  }
  static QStringList Texts(const TSQLIdentifiersCollection& names)
  {
    QStringList result;
    for (int i = 0; i < names.GetCount(); ++i)
      result << names.GetItems(i)->Token();
    return result;
  }
  static QStringList Texts(const TSQLQualifiedNamesList& names)
  {
    QStringList result;
    for (int i = 0; i < names.Count(); ++i)
      result << names.GetItems(i)->GetQualifiedNameWithoutQuotes();
    return result;
  }

  // Loads the way the container does: inside one batch update.
  template <class Load> bool Batch(Load&& load)
  {
    return InBatchUpdate(*container, std::forward<Load>(load));
  }

private:
  TvxUniversalSyntaxServerType FServer;
};

// A lighter form over the provider fixture: texts of what the container holds.
// "T schema.name" per object in container order (T, V, P or S by class); "!" marks a
// system object, "-> schema.name" a synonym's target, "# text" a description.
inline QStringList CatalogueObjects(const TvxMetadataContainer& container)
{
  QStringList out;
  for (int i = 0; i < container.Count(); ++i) {
    TvxMetadataObject* o = container.Items(i);
    QString text = o->GetXMLItemName().left(1).toUpper() + u' ' +
                   (o->System() ? QStringLiteral("!") : QString()) + o->SchemedNameStrNotQuoted();
    if (auto* synonym = dynamic_cast<TvxMetadataSynonym*>(o))
      text += QStringLiteral(" -> ") + synonym->ReferencedSchemedName()->GetQualifiedNameWithoutQuotes();
    const QString description = o->ShortDescription() + o->LongDescription();
    if (!description.isEmpty())
      text += QStringLiteral(" # ") + description;
    out << text;
  }
  return out;
}

// "schema.KEY(k1,k2) <- schema.CHILD(c1,c2)" per relation, by key object.
inline QStringList CatalogueRelations(const TvxMetadataContainer& container)
{
  auto names = [](const TvxMetadataQualifiedNamesList* list) {
    QStringList parts;
    for (int i = 0; i < list->Count(); ++i)
      parts << list->Items(i)->GetQualifiedNameWithoutQuotes();
    return parts.join(u',');
  };
  QStringList out;
  for (TvxMetadataRelation* r : container.GetRelations()) {
    const QString childSchema = r->ChildSchemaStrNotQuoted();
    out << r->KeyMetadataObject()->SchemedNameStrNotQuoted() + u'(' + names(r->KeyFields()) +
               QStringLiteral(") <- ") + (childSchema.isEmpty() ? QString() : childSchema + u'.') +
               r->ChildNameStrNotQuoted() + u'(' + names(r->ChildFields()) + u')';
  }
  return out;
}

inline QStringList Identifiers(const TSQLIdentifiersCollection& names)
{
  QStringList out;
  for (int i = 0; i < names.GetCount(); ++i)
    out << names.GetItems(i)->Token();
  return out;
}

struct RecordedCatalogue : ProviderTest {
  // From here on the context's provider runs no SQL.
  void UseNoSqlProvider() { context.SetMetadataProvider(new TNoSqlProvider(&owner)); }
  // Tables that relations hang on, by "database.schema.name", "schema.name" or "name",
  // exact as catalogue rows name them.
  void AddTables(std::initializer_list<const char*> names)
  {
    for (const char* name : names) {
      QStringList parts = QString::fromUtf8(name).split(u'.');
      auto table = Id(parts.takeLast());
      auto schema = Id(parts.isEmpty() ? QString() : parts.takeLast());
      auto database = NewNode<TSQLQualifiedName>(&context);
      if (!parts.isEmpty())
        database->AddName(parts.takeLast(), true);
      schema->SetCaseSensitive(true);
      table->SetCaseSensitive(true);
      container->AddTable(schema.get(), table.get(), false, database.get());
    }
  }
};

// A catalogue function that must decline: its call answers whether it declined.
struct DeclineCase {
  const char* Name;
  std::function<bool(RecordedCatalogue&)> Declines;
};

inline std::string DeclineCaseName(const ::testing::TestParamInfo<DeclineCase>& info)
{
  return info.param.Name;
}

} // namespace vx::testing_metadata
