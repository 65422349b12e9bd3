#pragma once

#include "core/utils/VxFieldTypes.h"
#include "metadata/TvxMetadataBase.h"

#include <atomic>

namespace vx {

class TField;
struct TFieldDef;
class TSQLAliasExpression;
class TSQLExpressionItem;
class TSQLQualifiedName;
class TastToken;
class TastTokenIdentifier;
class TvxMetadataObject;
class TvxStatsColumns;
class TvxStatsObjects;

// One column of a metadata object (table column, view column, procedure result
// column). A field with an expression is virtual: it is computed from the
// expression over the object's other columns.
class TvxMetadataField : public TvxMetadataCollectionItemBase {
public:
  TvxMetadataField(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataField() override;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  // The owning list and the object that owns that list (null for a free field).
  class TvxMetadataFieldsList* FieldsList() const;
  TvxMetadataObject* MetadataObject() const;

  // ---- Name: usually one part ----
  TSQLQualifiedName* Name() const { return FName.get(); }
  // A copy of name (cleared on null), then the change notification.
  void SetName(const TSQLQualifiedName* name);
  QString NameStr() const;
  QString NameStrNotQuoted() const;
  // Equal text: nothing; empty: clear; else read as a qualified name (quoted when
  // it must be). Text that does not read raises "Invalid object name" and leaves
  // the name as it was.
  void SetNameStr(const QString& text);
  // The name becomes one part, a copy of token.
  void SetNameToken(const TastToken* token);
  // The name of a select item's alias: an identifier as it is, another token
  // (a string alias, say) read from its text; no alias token clears the name.
  void SetNameAlias(const TSQLAliasExpression* alias);

  // ---- Alternate (display) name; the setters raise no notification ----
  // Made on first request: most fields never have one.
  TastTokenIdentifier* AltNameId() const;
  QString GetAltName() const;
  QString AltName() const { return GetAltName(); }
  void SetAltName(const QString& value);
  bool AltNameCaseSensitive() const;
  void SetAltNameCaseSensitive(bool value);

  // ---- Virtual (calculated) fields ----
  const QString& Expression() const { return FExpression; }
  // Equal: nothing; non-empty: parsed as an expression (a parse error propagates
  // and changes nothing); empty: text and tree cleared. No notification.
  void SetExpression(const QString& value);
  TSQLExpressionItem* ExpressionAST() const { return FExpressionAST.get(); }
  bool IsVirtualCalculatedField() const { return FExpressionAST != nullptr; }

  // ---- What a virtual field (or a result field of a query) uses ----
  // Created by PrepareStatsCollections; null before. Copies of a field in the same
  // context share these lists until one of them changes its own (they are copied
  // with every cloned tree, and rarely read there). Reading through a const field
  // changes nothing, so trees cloned for other threads may read their fields at once;
  // the non-const form is for changing the list and takes a copy of a shared one.
  const TvxStatsObjects* UsedDatabaseObjects() const { return FUsedDatabaseObjects.get(); }
  const TvxStatsColumns* UsedDatabaseObjectColumns() const { return FUsedDatabaseObjectColumns.get(); }
  TvxStatsObjects* UsedDatabaseObjects();
  TvxStatsColumns* UsedDatabaseObjectColumns();
  // The own list: nothing; non-null: copied (the own list made when missing); null: the own list goes.
  void SetUsedDatabaseObjects(const TvxStatsObjects* value);
  void SetUsedDatabaseObjectColumns(const TvxStatsColumns* value);
  void PrepareStatsCollections();

  // ---- Plain properties ----
  const QString& ShortDescription() const { return FShortDescription; }
  void SetShortDescription(const QString& value);
  const QString& LongDescription() const { return FLongDescription; }
  void SetLongDescription(const QString& value);
  const QString& FieldTypeName() const { return FFieldTypeName; }
  void SetFieldTypeName(const QString& value);
  TFieldType FieldType() const { return FFieldType; }
  void SetFieldType(TFieldType value);
  int Size() const { return FSize; }
  void SetSize(int value);
  int Precision() const { return FPrecision; }
  void SetPrecision(int value);
  int Scale() const { return FScale; }
  void SetScale(int value);
  bool PrimaryKey() const { return FPrimaryKey; }
  void SetPrimaryKey(bool value);
  bool Nullable() const { return FNullable; }
  void SetNullable(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);

  // The type as shown to users: NUMERIC(10,2), VARCHAR(50), INTEGER.
  QString GetFieldTypeNameAndSize() const;

  // From a field: every property, the expression tree copied into this field's
  // context; other metadata sources copy the tag only.
  void Assign(const TPersistent* source) override;
  // From a dataset's field or field definition: the name as one part (case-sensitive
  // when the dialect's identifiers are), type, size (and the definition's precision),
  // Nullable = not required, ReadOnly.
  void AssignFromField(const TField& source);
  void AssignFromFieldDef(const TFieldDef& source);

  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const override;
  void LoadFromXMLNode(TvxXmlNode element) override;

private:
  void AssignDataAccessName(const QString& name);
  void Changed() { NotifyUpdated(); }

  std::shared_ptr<TvxStatsObjects> FUsedDatabaseObjects;
  std::shared_ptr<TvxStatsColumns> FUsedDatabaseObjectColumns;
  // Whether another field may hold the same list: set on both sides when a copy
  // shares it, instead of asking the pointer for its owner count, which another
  // thread's copies may change without ordering anything here.
  mutable std::atomic<bool> FUsedDatabaseObjectsShared = false;
  mutable std::atomic<bool> FUsedDatabaseObjectColumnsShared = false;
  std::unique_ptr<TSQLQualifiedName> FName;
  mutable std::unique_ptr<TastTokenIdentifier> FAltNameId;
  QString FExpression;
  std::unique_ptr<TSQLExpressionItem> FExpressionAST;
  QString FShortDescription;
  QString FLongDescription;
  QString FFieldTypeName;
  TFieldType FFieldType = TFieldType::ftUnknown;
  int FSize = 0;
  int FPrecision = 0;
  int FScale = 0;
  bool FPrimaryKey = false;
  bool FNullable = true;
  bool FReadOnly = false;
};

// The fields of an object. Loaded tells that they were fetched or set and need no
// loading on demand; adding an item sets it, clearing does not reset it.
class TvxMetadataFieldsList : public TvxMetadataCollection<TvxMetadataField> {
public:
  using TvxMetadataCollection::TvxMetadataCollection;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  bool Loaded() const { return FLoaded; }
  void SetLoaded(bool value) { FLoaded = value; }

  TvxMetadataField* Add() override;
  TvxMetadataField* Insert(int index) override;

  // Sets the name, then the other properties in the order given, inside a batch
  // update of the list and of the new field.
  TvxMetadataField* AddField(const TSQLQualifiedName* name, TFieldType fieldType, int size, bool nullable,
                             bool readOnly, const QString& shortDescription, const QString& longDescription,
                             const QString& altName);
  // Text read as a qualified name (quoted when it must be); "Invalid object
  // name" when it does not read.
  TvxMetadataField* AddField(const QString& text);
  // A one-part name: an identifier token copied; a string literal unquoted into
  // a case-insensitive identifier; any other token's text as such an identifier.
  TvxMetadataField* AddField(const TastToken* token);
  // A new field assigned from a dataset's field or field definition.
  TvxMetadataField* AddField(const TField& field);
  TvxMetadataField* AddField(const TFieldDef& def);

  // Index of the first field found, or -1:
  // a one-part name whose part the context's CompareTokens finds equal to token;
  int FindFieldByName(const TastToken* token) const;
  // a one-part name whose part is an identifier equal to identifier;
  int FindFieldByName(const TastTokenIdentifier* identifier) const;
  // a name equal to name by the context's qualified-name comparison;
  int FindFieldByName(const TSQLQualifiedName* name) const;
  // text read as a qualified name and compared so; without a dialect, a one-part
  // name equal to text ignoring case.
  int FindFieldByName(const QString& text) const;

  // The collection's assignment, then Loaded from a fields list.
  void Assign(const TPersistent* source) override;
  QString GetXMLItemName() const override;
  // Marks the list loaded exactly when it reads at least one field.
  void LoadFromXMLNode(TvxXmlNode element) override;

private:
  bool FLoaded = false;
};

} // namespace vx
