/*
 * Declares a procedure parameter and the list that holds parameters. A parameter owns two
 * identifiers, its name and an alternate name, next to plain values for type, size, direction and
 * descriptions. Setters for the name and the plain values notify the metadata tree, and Assign and
 * the XML methods handle the whole set of fields. The list is a typed collection that also
 * remembers whether its content counts as loaded.
 */
#pragma once

#include "core/utils/VxFieldTypes.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/db/TParamType.h"

namespace vx {

class TastTokenIdentifier;

// One parameter of a stored procedure.
class TvxMetadataParameter : public TvxMetadataCollectionItemBase {
public:
  TvxMetadataParameter(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataParameter() override;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  // The parameter keeps ownership. Changing the identifier through this pointer bypasses SetName
  // and the notification it raises.
  TastTokenIdentifier* Name() const { return FName.get(); }
  // A copy of the identifier (cleared on null).
  void SetName(const TastTokenIdentifier* value);
  QString NameStr() const;
  // Takes the name as text and hands it to the identifier's SetTokenStr, whereas SetAltName stores
  // its text with SetToken.
  void SetNameStr(const QString& value);

  // The alternate name; the setters raise no notification.
  TastTokenIdentifier* AltNameId() const { return FAltNameId.get(); }
  QString AltName() const;
  void SetAltName(const QString& value);
  bool AltNameCaseSensitive() const;
  void SetAltNameCaseSensitive(bool value);

  TFieldType FieldType() const { return FFieldType; }
  void SetFieldType(TFieldType value);
  int Size() const { return FSize; }
  void SetSize(int value);
  int Precision() const { return FPrecision; }
  void SetPrecision(int value);
  int Scale() const { return FScale; }
  void SetScale(int value);
  TParamType ParamType() const { return FParamType; }
  void SetParamType(TParamType value);
  const QString& ShortDescription() const { return FShortDescription; }
  void SetShortDescription(const QString& value);
  const QString& LongDescription() const { return FLongDescription; }
  void SetLongDescription(const QString& value);

  // Copies all fields when the source is a parameter too, and notifies once.
  void Assign(const TPersistent* source) override;

  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const override;
  // Replaces the fields declared here rather than merging: what the element does not mention goes
  // back to its default.
  void LoadFromXMLNode(TvxXmlNode element) override;

private:
  // Created in the constructor and never null afterwards; the accessors rely on that.
  std::unique_ptr<TastTokenIdentifier> FName;
  std::unique_ptr<TastTokenIdentifier> FAltNameId;
  // These initial values are also the ones GetXMLNode leaves out and LoadFromXMLNode restores, so
  // the three places must agree.
  TFieldType FFieldType = TFieldType::ftUnknown;
  int FSize = 0;
  int FPrecision = 0;
  int FScale = 0;
  TParamType FParamType = TParamType::ptUnknown;
  QString FShortDescription;
  QString FLongDescription;
};

// The parameters of a procedure; Loaded as for fields.
class TvxMetadataParametersList : public TvxMetadataCollection<TvxMetadataParameter> {
public:
  using TvxMetadataCollection::TvxMetadataCollection;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  bool Loaded() const { return FLoaded; }
  // Lets a caller mark an empty list as loaded, or a filled one as not loaded. It raises no
  // notification.
  void SetLoaded(bool value) { FLoaded = value; }
  // Overridden, like Insert, to raise the loaded flag once an item has been put in.
  TvxMetadataParameter* Add() override;
  TvxMetadataParameter* Insert(int index) override;
  void Assign(const TPersistent* source) override;
  QString GetXMLItemName() const override;

private:
  bool FLoaded = false;
};

} // namespace vx
