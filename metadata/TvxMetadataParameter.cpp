/*
 * Keeps the description of one procedure parameter and the list of such parameters, and moves both
 * to and from other objects and XML. The two identifiers are created in the constructor and then
 * changed in place, while the plain fields go through one helper that stores and notifies. Copying
 * and loading write the fields directly inside a batch update and notify once at the end. Writing
 * XML leaves out values equal to their defaults, so loading first resets the fields to those
 * defaults. The list adds a loaded flag that is raised when an item is added or inserted.
 */
#include "metadata/TvxMetadataParameter.h"

#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataXml.h"

namespace vx {

// Both identifiers exist from here on and are never replaced, so the other methods use them
// without a null check.
TvxMetadataParameter::TvxMetadataParameter(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
    : TvxMetadataCollectionItemBase(parentMetadata, sqlContext),
      FName(NewNode<TastTokenIdentifier>(sqlContext)), FAltNameId(NewNode<TastTokenIdentifier>(sqlContext))
{
}

TvxMetadataParameter::~TvxMetadataParameter()
{
  // Runs in the destructor body, so the identifiers and the other members still exist during the
  // call.
  KillLifeToken();
}

std::unique_ptr<TvxMetadataBase> TvxMetadataParameter::NewInstance(TvxMetadataBase* parentMetadata,
                                                                   TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataParameter>(parentMetadata, sqlContext);
}

void TvxMetadataParameter::SetName(const TastTokenIdentifier* value)
{
  // Passing the parameter's own Name() back changes nothing and raises no notification.
  if (value == FName.get())
    return;
  if (value)
    FName->Assign(value);
  else
    FName->Clear();
  NotifyUpdated();
}

QString TvxMetadataParameter::NameStr() const
{
  // The text is built with the context's expression builder, so a parameter needs a non-null SQL
  // context here.
  return FName->SimpleSQL(SQLContext()->SQLVavezarExpression());
}

void TvxMetadataParameter::SetNameStr(const QString& value)
{
  FName->SetTokenStr(value);
  NotifyUpdated();
}

QString TvxMetadataParameter::AltName() const
{
  return FAltNameId->Token();
}
void TvxMetadataParameter::SetAltName(const QString& value)
{
  FAltNameId->SetToken(value);
}
bool TvxMetadataParameter::AltNameCaseSensitive() const
{
  return FAltNameId->CaseSensitive();
}
void TvxMetadataParameter::SetAltNameCaseSensitive(bool value)
{
  FAltNameId->SetCaseSensitive(value);
}

namespace {
// There is no comparison with the old value: setting a size of 10 to 10 again still notifies. T is
// deduced from both arguments, so field and value must have exactly the same type.
template <class T> void Store(TvxMetadataBase& owner, T& field, const T& value)
{
  field = value;
  owner.NotifyUpdated();
}
} // namespace

void TvxMetadataParameter::SetFieldType(TFieldType value)
{
  Store(*this, FFieldType, value);
}
void TvxMetadataParameter::SetSize(int value)
{
  Store(*this, FSize, value);
}
void TvxMetadataParameter::SetPrecision(int value)
{
  Store(*this, FPrecision, value);
}
void TvxMetadataParameter::SetScale(int value)
{
  Store(*this, FScale, value);
}
void TvxMetadataParameter::SetParamType(TParamType value)
{
  Store(*this, FParamType, value);
}
void TvxMetadataParameter::SetShortDescription(const QString& value)
{
  Store(*this, FShortDescription, value);
}
void TvxMetadataParameter::SetLongDescription(const QString& value)
{
  Store(*this, FLongDescription, value);
}

void TvxMetadataParameter::Assign(const TPersistent* source)
{
  // The copy runs as one batch and writes the fields directly, because going through the setters
  // would call NotifyUpdated for one field after another.
  InBatchUpdate(*this, [&] {
    TvxMetadataCollectionItemBase::Assign(source);
    auto* other = AssignSourceAs<TvxMetadataParameter>(this, source);
    // Leaves the lambda, not the method. With a source that is no parameter, or with the object
    // itself, just the base class part has been handled and nothing is notified here.
    if (!other || other == this)
      return;
    FName->Assign(other->FName.get());
    FAltNameId->Assign(other->FAltNameId.get());
    FFieldType = other->FFieldType;
    FSize = other->FSize;
    FPrecision = other->FPrecision;
    FScale = other->FScale;
    FParamType = other->FParamType;
    FShortDescription = other->FShortDescription;
    FLongDescription = other->FLongDescription;
    NotifyUpdated();
  });
}

TvxXmlNode TvxMetadataParameter::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  using namespace metadata_xml;
  TvxXmlNode element = TvxMetadataCollectionItemBase::GetXMLNode(parent, nodeName);
  // From here on a child is written when its value differs from the default. A parameter with size
  // 10, precision 0 and scale 0 gets a "size" element but no "precision" or "scale". A field given
  // a new default must change here, in the header and in LoadFromXMLNode together.
  if (!FName->Token().isEmpty())
    FName->GetXMLNode(element, QStringLiteral("name"));
  if (!AltName().isEmpty())
    WriteText(element, "alt_name", AltName());
  // Written independently of the alternate name, so the flag survives even when that name is
  // empty.
  if (AltNameCaseSensitive())
    WriteText(element, "alt_name_case_sens", QStringLiteral("1"));
  // Enumerations are stored as their ordinals, so renumbering TFieldType or TParamType would
  // change the meaning of XML already saved.
  if (FFieldType != TFieldType::ftUnknown)
    WriteInt(element, "type", int(FFieldType));
  if (FSize != 0)
    WriteInt(element, "size", FSize);
  if (FPrecision != 0)
    WriteInt(element, "precision", FPrecision);
  if (FScale != 0)
    WriteInt(element, "scale", FScale);
  if (FParamType != TParamType::ptUnknown)
    WriteInt(element, "param_type", int(FParamType));
  if (!FShortDescription.isEmpty())
    WriteText(element, "descr", FShortDescription);
  if (!FLongDescription.isEmpty())
    WriteText(element, "long_descr", FLongDescription);
  return element;
}

void TvxMetadataParameter::LoadFromXMLNode(TvxXmlNode element)
{
  using namespace metadata_xml;
  InBatchUpdate(*this, [&] {
    // GetXMLNode omits defaults, so a missing element means the default. Without this reset,
    // loading into a used parameter would keep its old size when the XML has none.
    FName->Clear();
    FAltNameId->SetToken(QString());
    FAltNameId->SetCaseSensitive(false);
    FFieldType = TFieldType::ftUnknown;
    FSize = FPrecision = FScale = 0;
    FParamType = TParamType::ptUnknown;
    FShortDescription.clear();
    FLongDescription.clear();
    // Children may come in any order, and unknown names are skipped. For a repeated plain value
    // such as "size" the last one wins.
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
      const QString name = child.NodeName();
      // The name and the type have readers of their own, so they are tested before the general
      // ReadValue branch.
      if (name == u"name") {
        FName->LoadFromXMLNode(child);
      } else if (name == u"type") {
        // A type that cannot be read leaves the field as it was, which is ftUnknown after the
        // reset.
        if (auto type = ReadFieldType(child))
          FFieldType = *type;
      } else if (auto value = ReadValue(child)) {
        if (name == u"alt_name")
          FAltNameId->SetToken(*value);
        else if (name == u"alt_name_case_sens")
          FAltNameId->SetCaseSensitive(ToBool(*value));
        else if (name == u"size")
          FSize = ToInt(*value);
        else if (name == u"precision")
          FPrecision = ToInt(*value);
        else if (name == u"scale")
          FScale = ToInt(*value);
        else if (name == u"param_type")
          FParamType = ParamTypeFromOrdinal(ToInt(*value));
        else if (name == u"descr")
          FShortDescription = *value;
        else if (name == u"long_descr")
          FLongDescription = *value;
      }
    }
    NotifyUpdated();
  });
}

// ---- TvxMetadataParametersList ---------------------------------------------------

std::unique_ptr<TvxMetadataBase> TvxMetadataParametersList::NewInstance(TvxMetadataBase* parentMetadata,
                                                                        TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataParametersList>(parentMetadata, sqlContext);
}

TvxMetadataParameter* TvxMetadataParametersList::Add()
{
  // The base class makes the item; the flag is raised after that, so it stays unchanged if the
  // base call throws.
  TvxMetadataParameter* parameter = TvxMetadataCollection::Add();
  FLoaded = true;
  return parameter;
}

TvxMetadataParameter* TvxMetadataParametersList::Insert(int index)
{
  TvxMetadataParameter* parameter = TvxMetadataCollection::Insert(index);
  FLoaded = true;
  return parameter;
}

void TvxMetadataParametersList::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataCollection::Assign(source);
    if (auto* other = AssignSourceAs<TvxMetadataParametersList>(this, source)) {
      // Copied after the items, so the source's flag is the one that stands even if copying them
      // raised it through Add.
      FLoaded = other->FLoaded;
      NotifyUpdated();
    }
  });
}

QString TvxMetadataParametersList::GetXMLItemName() const
{
  return QStringLiteral("parameters");
}

} // namespace vx
