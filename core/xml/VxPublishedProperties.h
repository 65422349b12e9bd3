#pragma once

#include "core/base/VxException.h"
#include "core/xml/TvxXmlDocument.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

#include <type_traits>

namespace vx {

// A property name the object's class does not publish, or a property that cannot be
// read or written.
class EPropertyError : public Exception {
 public:
  using Exception::Exception;
};

// The object whose published properties (Q_PROPERTY) are stored: a QObject or a
// gadget (Q_GADGET) with its meta-object. One made from a const object can only be
// read.
class TvxPublishedObject {
 public:
  TvxPublishedObject(QObject* object) : FMeta(object->metaObject()), FObject(object), FWritable(true) {}
  TvxPublishedObject(const QObject* object)
      : FMeta(object->metaObject()), FObject(const_cast<QObject*>(object)), FWritable(false)
  {
  }
  TvxPublishedObject(const QMetaObject* meta, void* gadget) : FMeta(meta), FGadget(gadget), FWritable(true) {}
  TvxPublishedObject(const QMetaObject* meta, const void* gadget)
      : FMeta(meta), FGadget(const_cast<void*>(gadget)), FWritable(false)
  {
  }

  // A gadget; its virtual metaObject() is used when it has one, so a derived
  // gadget seen through its base still shows all its properties.
  template <class G>
  requires(!std::is_base_of_v<QObject, std::remove_const_t<G>>) static TvxPublishedObject Gadget(G& gadget)
  {
    if constexpr (requires { gadget.metaObject(); })
      return TvxPublishedObject(gadget.metaObject(), &gadget);
    else
      return TvxPublishedObject(&std::remove_const_t<G>::staticMetaObject, &gadget);
  }

  const QMetaObject* MetaObject() const { return FMeta; }
  // The property with the name; EPropertyError when the class does not publish it.
  QMetaProperty Property(const char* name) const;
  QVariant Read(const QMetaProperty& property) const;
  // EPropertyError unless the property can be set on this object.
  void CheckWritable(const QMetaProperty& property) const;
  // Sets a value of the property's exact type; EPropertyError when it cannot.
  void Write(const QMetaProperty& property, const QVariant& value) const;

 private:
  const QMetaObject* FMeta;
  QObject* FObject = nullptr;
  void* FGadget = nullptr;
  bool FWritable;
};

// Stores a published property below root at an element path such as "a/b/c"
// (the path is cut at every slash but a last one): the elements are found or
// created, and a new element "value" is appended to the last one with the value.
// Enumerations are stored as their number, sets as the integer of their bits,
// Booleans as 1 or 0, numbers in a locale-independent form. Writing the same
// property twice leaves two "value" elements; reading uses the first.
// The property and the element names are checked before anything is created:
// EPropertyError for an unknown property, EXmlError for an invalid name.
void WritePublishedPropertyToXML(TvxXmlNode root, const QString& path, const TvxPublishedObject& object,
                                 const char* propertyName);

// Sets a published property from the "value" element at the path below root when
// the path exists and the value element has content; otherwise the property keeps
// its value and nothing is created. Enumerations (Booleans included) take a
// non-negative number as the value's number and any other text as a value name
// (letter case ignored); sets take the integer of their bits or names in brackets
// ("[a,b]"); other types take the text converted to their type.
// An unknown property raises EPropertyError even when the path is missing; a text
// that does not convert, an enumeration number or set bit the type does not define
// and an unknown name raise EConvertError, and leave the property unchanged.
void ReadPublishedPropertyFromXML(TvxXmlNode root, const QString& path, const TvxPublishedObject& object,
                                  const char* propertyName);

} // namespace vx
