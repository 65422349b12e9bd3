#pragma once

#include "core/builder/VxBuilderTypes.h"
#include "metadata/TvxMetadataBase.h"

#include <vector>

namespace vx {

class TCustomConnection;
class TSQLFromSource;
class TSQLQualifiedName;
class TSQLVavezar;
class TastIdentifiersList;
class TastTokenIdentifier;
class TvxMetadataContainer;
class TvxMetadataField;
class TvxMetadataFieldsList;
class TvxMetadataObjectHashBucket;
class TvxMetadataParametersList;
class TvxMetadataRelation;
class TvxMetadataRelationsList;

// A database object (table, view, procedure, synonym) with its names, flags,
// descriptions, fields and relations. Kept and indexed by a metadata container;
// an object made without a parent has no container.
//
// Names: part 0 of a qualified name is the object's own name. FullName is
// [Name, Schema when not empty, the Database parts] with DBLink attached as the
// name's link; SchemedName is [Name, Schema when not empty].
class TvxMetadataObject : public TvxMetadataBase {
public:
  // A parent that is not a container raises EInvalidCast.
  TvxMetadataObject(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataObject() override;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  TvxMetadataContainer* MetadataContainer() const { return FMetadataContainer; }
  // In its container's list: false once extracted or removed.
  bool IsListed() const { return FListed; }

  // Rank of the kind wherever objects are sorted or filtered by kind: table 0,
  // view 1, procedure 2, synonym 3, any other class after them.
  virtual int KindRank() const { return 4; }

  // ---- Names; every setter ends with UpdateNames and the change notification ----
  TastTokenIdentifier* Name() const { return FName.get(); }
  TastTokenIdentifier* Schema() const { return FSchema.get(); }
  TSQLQualifiedName* Database() const { return FDatabase.get(); }
  TSQLQualifiedName* DBLink() const { return FDBLink.get(); }
  // Copies (cleared on null).
  void SetName(const TastTokenIdentifier* value);
  void SetSchema(const TastTokenIdentifier* value);
  void SetDatabase(const TSQLQualifiedName* value);
  void SetDBLink(const TSQLQualifiedName* value);

  // Rendered by the context's expression builder (quoted as it quotes).
  QString NameStr() const;
  QString SchemaStr() const;
  // The text read as the dialect reads an identifier.
  void SetNameStr(const QString& value);
  void SetSchemaStr(const QString& value);
  QString NameStrNotQuoted() const;
  QString SchemaStrNotQuoted() const;
  QString DatabaseStr() const;
  QString DatabaseStrNotQuoted() const;
  QString DBLinkStr() const;
  // Equal text: nothing; empty: clear; else read as a qualified name (quoted when
  // it must be); unreadable text raises "Invalid object name", name unchanged.
  void SetDatabaseStr(const QString& value);
  void SetDBLinkStr(const QString& value);

  // Built on first request, kept up to date afterwards.
  TSQLQualifiedName* FullName() const;
  TSQLQualifiedName* SchemedName() const;
  QString FullNameStr() const;
  QString FullNameStrNotQuoted() const;
  QString SchemedNameStr() const;
  QString SchemedNameStrNotQuoted() const;
  // Rebuilds the cached names and re-indexes the object in its container.
  void UpdateNames();

  // ---- Alternate (display) name ----
  TastTokenIdentifier* AltNameId() const { return FAltNameId.get(); }
  QString GetAltName() const;
  QString AltName() const { return GetAltName(); }
  // Equal value: nothing; else set, re-indexed by alternate name, notified.
  void SetAltName(const QString& value);
  bool AltNameCaseSensitive() const;
  void SetAltNameCaseSensitive(bool value);

  // By the context's comparison rules.
  bool IsFullNameEqual(const TSQLQualifiedName* qualifiedName) const;
  bool IsNameEqual(const TastTokenIdentifier* name, const TastTokenIdentifier* schema,
                   const TSQLQualifiedName* database) const;

  // The name as SQL should call it: parts equal to the container's default
  // database (and default schema) are skipped as prefixSkipping allows; a db
  // link turns skipping off and is attached. The caller owns the result.
  std::unique_ptr<TSQLQualifiedName> GetNameAsObject(bool withDatabase, bool withSchema, bool withName,
                                                     TvxObjectPrefixSkipping prefixSkipping) const;
  // GetNameAsObject with the builder's prefix skipping, written by the builder.
  QString GetNameAsString(bool withDatabase, bool withSchema, bool withName, TSQLVavezar* vavezar) const;

  // ---- Flags and descriptions ----
  bool System() const { return FSystem; }
  void SetSystem(bool value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  const QString& ShortDescription() const { return FShortDescription; }
  void SetShortDescription(const QString& value);
  const QString& LongDescription() const { return FLongDescription; }
  void SetLongDescription(const QString& value);

  // ---- Virtual objects: defined by a FROM-clause source ----
  const QString& Expression() const { return FExpression; }
  // Equal: nothing; non-empty: parsed as a datasource (a parse error propagates
  // and changes nothing); empty: text and tree cleared.
  void SetExpression(const QString& value);
  TSQLFromSource* ExpressionAST() const { return FExpressionAST.get(); }
  bool IsVirtualCalculatedObject() const { return FExpressionAST != nullptr; }

  // Created on first request.
  TastIdentifiersList* RecomendedAliases();
  const TastIdentifiersList* RecomendedAliasesIfAny() const { return FRecomendedAliases.get(); }
  void SetRecomendedAliases(const TastIdentifiersList* value);

  // ---- Fields and relations; a synonym answers its target's lists ----
  virtual TvxMetadataFieldsList* GetFields() const;
  virtual void SetFields(const TvxMetadataFieldsList* value);
  virtual TvxMetadataRelationsList* GetRelations() const;
  virtual void SetRelations(const TvxMetadataRelationsList* value);
  TvxMetadataFieldsList* Fields() const { return GetFields(); }
  TvxMetadataRelationsList* Relations() const { return GetRelations(); }
  // The object's own lists, whatever the class.
  TvxMetadataFieldsList* OwnFields() const { return FFields.get(); }
  TvxMetadataRelationsList* OwnRelations() const { return FRelations.get(); }

  // Navigation over the container's relations; the lists keep the container's
  // relation order and may repeat an object.
  std::vector<TvxMetadataObject*> GetReferencedObjects() const;
  std::vector<TvxMetadataObject*> GetReferencingObjects() const;
  std::vector<TvxMetadataRelation*> GetReferencedRelations() const;
  std::vector<TvxMetadataRelation*> GetReferencingRelations() const;

  // ---- Loading the fields ----
  // Nothing when the fields are loaded; a virtual object binds its expression and
  // takes the result fields, others ask the SQL context. A null connection is the
  // metadata provider's own. LoadFieldsOnDemand loads nothing while the container
  // works offline; an object without a container loads nothing.
  void LoadFields(TCustomConnection* connection);
  void LoadFieldsOnDemand(TCustomConnection* connection);
  // The query whose result columns are the object's fields (needs a syntax provider).
  virtual QString GetDaderToLoadFields(const QString& fieldsText) const;

  void Assign(const TPersistent* source) override;

  // "object", "table", "view", "procedure", "synonym".
  virtual QString GetXMLItemName() const;
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const override;
  virtual void LoadFromXMLNode(TvxXmlNode element);

protected:
  // Writes the class's own trailing elements (a synonym's referenced names).
  virtual void WriteXMLExtras(TvxXmlNode element) const;
  // Each class asks the SQL context its own way; the base has nothing to ask.
  virtual void LoadFieldsInternal(TCustomConnection*) {}
  // The full name as the server reads it.
  QString ServerFullName() const;

private:
  friend class TvxMetadataContainer;
  void DoLoadFields(TCustomConnection* connection, bool explicitLoad);
  void LoadVirtualObjectFields(TCustomConnection* connection);
  friend class TvxMetadataObjectHash;

  // The container that keeps the object now (null once it is extracted).
  void AttachToContainer(TvxMetadataContainer* container);
  void ReindexAltName();
  enum class TRelationWay { Referenced, Referencing };
  // The container's relations that point the given way.
  std::vector<TvxMetadataRelation*> CollectRelations(TRelationWay way,
                                                     std::vector<TvxMetadataObject*>* objects) const;

  TvxMetadataContainer* FMetadataContainer = nullptr;
  TvxMetadataObjectHashBucket* FNameBucket = nullptr;
  TvxMetadataObjectHashBucket* FAltNameBucket = nullptr;
  // In the container's list, so the index may hold it.
  bool FListed = false;
  std::unique_ptr<TSQLQualifiedName> FDBLink;
  std::unique_ptr<TSQLQualifiedName> FDatabase;
  std::unique_ptr<TastTokenIdentifier> FSchema;
  std::unique_ptr<TastTokenIdentifier> FName;
  mutable std::unique_ptr<TSQLQualifiedName> FSchemedName;
  mutable std::unique_ptr<TSQLQualifiedName> FFullName;
  QString FExpression;
  std::unique_ptr<TSQLFromSource> FExpressionAST;
  bool FSystem = false;
  bool FVisible = true;
  std::unique_ptr<TastTokenIdentifier> FAltNameId;
  std::unique_ptr<TastIdentifiersList> FRecomendedAliases;
  QString FLongDescription;
  QString FShortDescription;
  std::unique_ptr<TvxMetadataFieldsList> FFields;
  std::unique_ptr<TvxMetadataRelationsList> FRelations;
};

class TvxMetadataTable : public TvxMetadataObject {
public:
  using TvxMetadataObject::TvxMetadataObject;
  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;
  int KindRank() const override { return 0; }
  QString GetXMLItemName() const override;
  QString GetDaderToLoadFields(const QString& fieldsText) const override;

protected:
  void LoadFieldsInternal(TCustomConnection* connection) override;
};

class TvxMetadataView : public TvxMetadataObject {
public:
  using TvxMetadataObject::TvxMetadataObject;
  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;
  int KindRank() const override { return 1; }
  QString GetXMLItemName() const override;
  QString GetDaderToLoadFields(const QString& fieldsText) const override;

protected:
  void LoadFieldsInternal(TCustomConnection* connection) override;
};

class TvxMetadataProcedure : public TvxMetadataObject {
public:
  TvxMetadataProcedure(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataProcedure() override;
  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;
  int KindRank() const override { return 2; }
  QString GetXMLItemName() const override;

  TvxMetadataParametersList* Parameters() const { return FParameters.get(); }
  // Copies unless it is the own list.
  void SetParameters(const TvxMetadataParametersList* value);

  void Assign(const TPersistent* source) override;
  // With the parameters loaded, "null" once per parameter as the call's arguments.
  QString GetDaderToLoadFields(const QString& fieldsText) const override;

protected:
  void LoadFieldsInternal(TCustomConnection* connection) override;

private:
  std::unique_ptr<TvxMetadataParametersList> FParameters;
};

// Another name for an object, possibly in another schema or database. When the
// referenced object is in the container, the synonym's fields and relations are
// that object's: writing them writes the target.
class TvxMetadataSynonym : public TvxMetadataObject {
public:
  TvxMetadataSynonym(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataSynonym() override;
  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;
  int KindRank() const override { return 3; }
  QString GetXMLItemName() const override;

  TSQLQualifiedName* ReferencedDatabase() const { return FReferencedDatabase.get(); }
  TastTokenIdentifier* ReferencedSchema() const { return FReferencedSchema.get(); }
  TastTokenIdentifier* ReferencedName() const { return FReferencedName.get(); }
  void SetReferencedDatabase(const TSQLQualifiedName* value);
  void SetReferencedSchema(const TastTokenIdentifier* value);
  void SetReferencedName(const TastTokenIdentifier* value);
  // Takes the name apart; an empty name clears all three parts.
  void SetReferencedFullName(const TSQLQualifiedName* value);
  // [ReferencedName, ReferencedSchema when not empty] and the same with the
  // database parts after them.
  TSQLQualifiedName* ReferencedSchemedName() const { return FReferencedSchemedName.get(); }
  TSQLQualifiedName* ReferencedFullName() const { return FReferencedFullName.get(); }

  // The container's object of that name; null without a referenced name.
  TvxMetadataObject* ReferencedObject() const;

  TvxMetadataFieldsList* GetFields() const override;
  void SetFields(const TvxMetadataFieldsList* value) override;
  TvxMetadataRelationsList* GetRelations() const override;
  void SetRelations(const TvxMetadataRelationsList* value) override;

  void Assign(const TPersistent* source) override;
  void LoadFromXMLNode(TvxXmlNode element) override;
  QString GetDaderToLoadFields(const QString& fieldsText) const override;

protected:
  void WriteXMLExtras(TvxXmlNode element) const override;
  // The referenced object's own loading when it is in the container.
  void LoadFieldsInternal(TCustomConnection* connection) override;

private:
  void RebuildReferencedNames();

  std::unique_ptr<TSQLQualifiedName> FReferencedDatabase;
  std::unique_ptr<TastTokenIdentifier> FReferencedSchema;
  std::unique_ptr<TastTokenIdentifier> FReferencedName;
  std::unique_ptr<TSQLQualifiedName> FReferencedSchemedName;
  std::unique_ptr<TSQLQualifiedName> FReferencedFullName;
};

// Comparisons of two objects for sorting lists (negative, zero, positive).
int CompareObjectTypes(const TvxMetadataObject* a, const TvxMetadataObject* b);
int SortByNameCompare(const TvxMetadataObject* a, const TvxMetadataObject* b);
int SortByTypeNameCompare(const TvxMetadataObject* a, const TvxMetadataObject* b);
int SortBySchemaTypeNameCompare(const TvxMetadataObject* a, const TvxMetadataObject* b);

} // namespace vx
