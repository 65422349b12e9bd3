#pragma once

// Catalogue functions of servers that cannot run here, fed with recorded rows: what the
// container holds afterwards, written as short texts to compare with a table.

#include "ProviderTestSupport.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <functional>

namespace vx::testing_metadata {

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
