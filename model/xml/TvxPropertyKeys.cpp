/*
 * Moves settings between callbacks and an XML tree. Each slash-separated path becomes a chain of
 * elements, and the setting's text sits in a "value" child at its end. Writing creates the chains,
 * while reading only looks them up and passes the text found to SetValueText, which turns numbers
 * and names into integers.
 */
#include "model/xml/TvxPropertyKeys.h"

#include "core/base/VxException.h"
#include "core/xml/VxXmlHelpers.h"

#include <algorithm>

namespace vx {

namespace {

// The element at path below root, created when create is set; null when missing.
TvxXmlNode PathElement(TvxXmlNode root, const QString& path, bool create)
{
  TvxXmlNode node = root;
  for (const QString& name : path.split(QLatin1Char('/'))) {
    TvxXmlNode child = node.FirstChildElement(name);
    if (!child) {
      if (!create)
        return {};
      // Reached only when no child has this name, so "visual/a" and "visual/b" end up under one
      // "visual" element.
      child = node.AppendElement(name);
    }
    node = child;
  }
  return node;
}

} // namespace

QString TvxPropertyKey::ValueText() const
{
  return GetText ? GetText() : QString::number(Get());
}

void TvxPropertyKey::SetValueText(const QString& text) const
{
  if (SetText) {
    SetText(text);
    return;
  }
  const QString trimmed = text.trimmed();
  bool ok = false;
  const int number = trimmed.toInt(&ok);
  // With the names False and True, "1" sets 1, while "2" is out of range, matches no name below
  // and raises. Without names, whatever fits an int is accepted.
  if (ok && (Names.isEmpty() || (number >= 0 && number < Names.size()))) {
    Set(number);
    return;
  }
  for (int i = 0; i < Names.size(); ++i)
    if (QString::compare(Names[i], trimmed, Qt::CaseInsensitive) == 0) {
      Set(i);
      return;
    }
  throw EConvertError(QStringLiteral("'%1' is not a valid value of %2").arg(text, Path));
}

TvxPropertyKey PropertyTextKey(const QString& path, std::function<QString()> get,
                               std::function<void(const QString&)> set)
{
  return {path, {}, {}, {}, std::move(get), std::move(set)};
}

const QStringList& BooleanNames()
{
  static const QStringList names{QStringLiteral("False"), QStringLiteral("True")};
  return names;
}

const QStringList& ObjectPrefixSkippingNames()
{
  // The position is the stored number: "opsSkipNone" sets 2, so the order must match the
  // enumeration.
  static const QStringList names{QStringLiteral("opsSkipAll"), QStringLiteral("opsSkipDatabase"),
                                 QStringLiteral("opsSkipNone")};
  return names;
}

void ReplacePropertyKey(TvxPropertyKeys& keys, TvxPropertyKey key)
{
  auto it =
      std::find_if(keys.begin(), keys.end(), [&](const TvxPropertyKey& k) { return k.Path == key.Path; });
  // Replacing in place keeps the key's position, and with it the order of writing and reading.
  if (it != keys.end())
    *it = std::move(key);
  else
    keys.push_back(std::move(key));
}

void WritePropertyKeys(TvxXmlNode root, const TvxPropertyKeys& keys)
{
  // A new "value" element is appended on every call, and reading takes the first, so each path
  // should be written once per root.
  for (const TvxPropertyKey& key : keys)
    PathElement(root, key.Path, true).AppendElement(QStringLiteral("value")).SetText(key.ValueText());
}

void ReadPropertyKeys(TvxXmlNode root, const TvxPropertyKeys& keys)
{
  for (const TvxPropertyKey& key : keys) {
    TvxXmlNode element = PathElement(root, key.Path, false);
    TvxXmlNode value = element ? element.FirstChildElement(QStringLiteral("value")) : TvxXmlNode();
    if (!value || value.Text().isEmpty())
      continue;
    key.SetValueText(value.Text());
  }
}

QString PropertyKeysXML(const TvxPropertyKeys& keys, const QString& keepXPath, const QString& removeXPath)
{
  TvxXmlDocument document;
  TvxXmlNode root = document.CreateDocumentElement(QStringLiteral("properties"));
  WritePropertyKeys(root, keys);
  // Keeping runs before removing, so a node selected by both paths is dropped.
  if (!keepXPath.isEmpty())
    RemoveAllNodesExcept(root, keepXPath);
  if (!removeXPath.isEmpty())
    RemoveAllNodes(root, removeXPath);
  return document.Xml();
}

bool LoadPropertiesDocument(const QString& xml, TvxXmlDocument& document)
{
  if (xml.isEmpty())
    return false;
  // Only a parse error becomes false; other exceptions reach the caller.
  try {
    document.LoadXML(xml);
  } catch (const EXmlParseError&) {
    return false;
  }
  return true;
}

} // namespace vx
