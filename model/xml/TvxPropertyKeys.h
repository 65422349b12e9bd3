#pragma once

#include "core/xml/TvxXmlDocument.h"

#include <QMetaEnum>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vx {

// One key of a settings document (root "properties"): its element path below the root
// ("visual/metadata-tree/width"), and the setting as an integer (Booleans 1 and 0,
// enumerations their ordinal, colours signed) with the names an enumeration also
// accepts. A setting held as text (a class name) uses GetText and SetText instead.
struct TvxPropertyKey {
  QString Path;
  std::function<int()> Get;
  std::function<void(int)> Set;
  QStringList Names;
  std::function<QString()> GetText;
  std::function<void(const QString&)> SetText;

  QString ValueText() const;
  // A number is the value itself (an enumeration's only within its range); other text
  // names an enumerator, in any letter case. Anything else raises EConvertError.
  void SetValueText(const QString& text) const;
};
using TvxPropertyKeys = std::vector<TvxPropertyKey>;

// An integer-valued key over an object's getter and setter.
template <class Object, class Value, class Getter, class Setter>
TvxPropertyKey PropertyKey(const QString& path, Object* object, Getter get, Setter set,
                           const QStringList& names = {})
{
  return {path,
          [=] { return int((object->*get)()); },
          [=](int value) { (object->*set)(Value(value)); },
          names,
          {},
          {}};
}

// A key whose value is its text.
TvxPropertyKey PropertyTextKey(const QString& path, std::function<QString()> get,
                               std::function<void(const QString&)> set);

// "False" and "True", accepted for Booleans like 0 and 1.
const QStringList& BooleanNames();

// The names of TvxObjectPrefixSkipping, which both the component and the builders store.
const QStringList& ObjectPrefixSkippingNames();

// The enumerators' names by ordinal, from the enumeration's meta-object.
template <class Enum> QStringList EnumNames()
{
  const QMetaEnum meta = QMetaEnum::fromType<Enum>();
  QStringList names;
  for (int i = 0; i < meta.keyCount(); ++i)
    names << QString::fromLatin1(meta.valueToKey(i));
  return names;
}

// Puts key in place of the key with the same path, or appends it when there is none.
void ReplacePropertyKey(TvxPropertyKeys& keys, TvxPropertyKey key);

// Writes every key below root: one element per path name, shared between keys with a
// common beginning, the last holding a "value" element with the value's text.
void WritePropertyKeys(TvxXmlNode root, const TvxPropertyKeys& keys);
// Reads the keys in order; a key whose element or value is missing or empty keeps its
// setting. A value that does not convert raises EConvertError; the keys before it stay set.
void ReadPropertyKeys(TvxXmlNode root, const TvxPropertyKeys& keys);
// A document of root "properties" with the keys, reduced to what keepXPath selects and
// less what removeXPath selects (each when not empty).
QString PropertyKeysXML(const TvxPropertyKeys& keys, const QString& keepXPath, const QString& removeXPath);
// Loads text into document; false for empty or malformed text.
bool LoadPropertiesDocument(const QString& xml, TvxXmlDocument& document);

} // namespace vx
