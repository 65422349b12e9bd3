#pragma once

#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"

namespace vx {

class TSQLQualifiedName;
class TastTokenIdentifier;
class TvxMetadataObject;

enum class TvxMetadataRelationCardinality : std::uint8_t { mrcUnknown = 0, mrcOne = 1, mrcMany = 2 };

// One foreign key between a key (referenced) object and a child (referencing)
// object. A plain relation is kept by the key object and names the child; an
// inverted one was loaded from the foreign-key side, is kept by the child and
// names the key object in its child members.
class TvxMetadataRelation : public TvxMetadataCollectionItemBase {
public:
  TvxMetadataRelation(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataRelation() override;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  class TvxMetadataRelationsList* Relations() const;

  bool Inverted() const { return FInverted; }
  void SetInverted(bool value);

  // Key-side field names in key order; child-side names paired by position.
  TvxMetadataQualifiedNamesList* KeyFields() const { return FKeyFields.get(); }
  TvxMetadataQualifiedNamesList* ChildFields() const { return FChildFields.get(); }
  // The own list: nothing; null: clear; else copy.
  void SetKeyFields(const TvxMetadataQualifiedNamesList* value);
  void SetChildFields(const TvxMetadataQualifiedNamesList* value);
  TvxMetadataRelationCardinality KeyCardinality() const { return FKeyCardinality; }
  void SetKeyCardinality(TvxMetadataRelationCardinality value);
  TvxMetadataRelationCardinality ChildCardinality() const { return FChildCardinality; }
  void SetChildCardinality(TvxMetadataRelationCardinality value);

  // The child object's name parts; ChildTable mirrors them: [name, schema when
  // not empty, the database parts].
  TSQLQualifiedName* ChildDatabase() const { return FChildDatabase.get(); }
  TastTokenIdentifier* ChildSchema() const { return FChildSchema.get(); }
  TastTokenIdentifier* ChildName() const { return FChildName.get(); }
  TSQLQualifiedName* ChildTable() const { return FChildTable.get(); }
  void SetChildDatabase(const TSQLQualifiedName* value);
  void SetChildSchema(const TastTokenIdentifier* value);
  void SetChildName(const TastTokenIdentifier* value);
  // Takes the name apart into database, schema and name.
  void SetChildTable(const TSQLQualifiedName* value);

  QString ChildDatabaseStr() const;
  QString ChildDatabaseStrNotQuoted() const;
  // Equal: nothing; empty: clear; unreadable: "Invalid object name", unchanged.
  void SetChildDatabaseStr(const QString& value);
  QString ChildSchemaStr() const;
  QString ChildSchemaStrNotQuoted() const;
  void SetChildSchemaStr(const QString& value);
  QString ChildNameStr() const;
  QString ChildNameStrNotQuoted() const;
  void SetChildNameStr(const QString& value);
  QString ChildTableStr() const;
  QString ChildTableStrNotQuoted() const;
  void SetChildTableStr(const QString& value);

  // The object whose Relations list holds the relation, or null.
  TvxMetadataObject* KeyMetadataObject() const;
  // The container's object named ChildTable; null without key object or container.
  TvxMetadataObject* ChildMetadataObject() const;

  void Assign(const TPersistent* source) override;

  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const override;
  void LoadFromXMLNode(TvxXmlNode element) override;

private:
  void RebuildChildTable();

  bool FInverted = false;
  std::unique_ptr<TvxMetadataQualifiedNamesList> FKeyFields;
  TvxMetadataRelationCardinality FKeyCardinality = TvxMetadataRelationCardinality::mrcOne;
  std::unique_ptr<TSQLQualifiedName> FChildDatabase;
  std::unique_ptr<TastTokenIdentifier> FChildSchema;
  std::unique_ptr<TastTokenIdentifier> FChildName;
  std::unique_ptr<TSQLQualifiedName> FChildTable;
  std::unique_ptr<TvxMetadataQualifiedNamesList> FChildFields;
  TvxMetadataRelationCardinality FChildCardinality = TvxMetadataRelationCardinality::mrcMany;
};

class TvxMetadataRelationsList : public TvxMetadataCollection<TvxMetadataRelation> {
public:
  using TvxMetadataCollection::TvxMetadataCollection;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  // Sets the key fields, child database, schema, name and child fields, in this
  // order, inside a batch update.
  TvxMetadataRelation* AddRelation(const TvxMetadataQualifiedNamesList* keyFields,
                                   const TastTokenIdentifier* childSchema,
                                   const TastTokenIdentifier* childName,
                                   const TvxMetadataQualifiedNamesList* childFields,
                                   const TSQLQualifiedName* childDatabase);
  // The first relation with the same child and the same key and child fields,
  // position by position; -1 when none.
  int FindRelation(const TvxMetadataQualifiedNamesList* keyFields, const TastTokenIdentifier* childSchema,
                   const TastTokenIdentifier* childName, const TvxMetadataQualifiedNamesList* childFields,
                   const TSQLQualifiedName* childDatabase) const;

  QString GetXMLItemName() const override;
};

class TvxFieldsList;

// One foreign key as an application hands it to the event-driven metadata
// provider: the key object's name and fields, the child object's name (part 0
// the name, part 1 the schema) and fields. The application makes and assigns
// the two names; the record frees all four parts.
class TSQLMetadataRelation : public TObject {
public:
  explicit TSQLMetadataRelation(TvxBaseSQLContext* sqlContext);
  ~TSQLMetadataRelation() override;

  TvxBaseSQLContext* SQLContext() const { return FSQLContext; }
  TSQLQualifiedName* KeyObjectName() const { return FKeyObjectName.get(); }
  void SetKeyObjectName(std::unique_ptr<TSQLQualifiedName> value);
  TvxFieldsList* KeyFields() const { return FKeyFields.get(); }
  TSQLQualifiedName* ChildObjectName() const { return FChildObjectName.get(); }
  void SetChildObjectName(std::unique_ptr<TSQLQualifiedName> value);
  TvxFieldsList* ChildFields() const { return FChildFields.get(); }

private:
  TvxBaseSQLContext* FSQLContext;
  std::unique_ptr<TSQLQualifiedName> FKeyObjectName;
  std::unique_ptr<TvxFieldsList> FKeyFields;
  std::unique_ptr<TSQLQualifiedName> FChildObjectName;
  std::unique_ptr<TvxFieldsList> FChildFields;
};

} // namespace vx
