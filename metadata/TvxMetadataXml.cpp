/*
 * Writes and reads the small pieces of the metadata XML straight on pugixml nodes: texts, numbers,
 * qualified names, field types and cardinalities. Writers append a new child to the parent they
 * are given. The readers of single values answer unusable text with a default or with nothing.
 * Qualified names go through a direct path for plain identifiers and through TSQLQualifiedName for
 * the rest; both must keep to one format, because what one path wrote may be read by the other.
 */
#include "metadata/TvxMetadataXml.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataRelation.h"

#include <charconv>
#include <cstring>
#include <strings.h>

namespace vx::metadata_xml {

// Fixed element names go to the DOM as they are: converting them from QString
// for every field of a large catalogue costs more than the rest of the writing.
TvxXmlNode WriteText(TvxXmlNode parent, const char* name, const QString& text)
{
  pugi::xml_node element = parent.Native().append_child(name);
  // Empty text leaves the element without a child, and ReadValue returns nothing for such an
  // element, so an empty string and a missing value look the same when read back.
  if (!text.isEmpty())
    element.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
  return TvxXmlNode(element);
}

TvxXmlNode WriteInt(TvxXmlNode parent, const char* name, int value)
{
  pugi::xml_node element = parent.Native().append_child(name);
  // The longest 32-bit value, -2147483648, takes 11 characters, so the buffer has room for the
  // terminator. std::to_chars writes none itself, and set_value needs one.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  *end = 0;
  element.append_child(pugi::node_pcdata).set_value(digits);
  return TvxXmlNode(element);
}

namespace {
const char* const kCaseSensitiveTexts[] = {"False", "True"};
} // namespace

void WriteQualifiedName(TvxXmlNode parent, const char* name, const TSQLQualifiedName& qualifiedName)
{
  // A name is plain when it has no database link and each part is a simple identifier. A name with
  // no parts also passes and becomes an empty element.
  bool plain = TSQLQualifiedName::IsEmptyName(qualifiedName.DBLink());
  for (int i = 0; plain && i < qualifiedName.GetCount(); ++i)
    plain = dynamic_cast<const TastTokenIdentifier*>(qualifiedName.GetItems(i)) != nullptr;
  if (!plain) {
    qualifiedName.GetXMLNode(parent, QString::fromLatin1(name), ItemName);
    return;
  }
  pugi::xml_node element = parent.Native().append_child(name);
  for (int i = 0; i < qualifiedName.GetCount(); ++i) {
    // The static_cast relies on the dynamic_cast test above having passed for each part; loosening
    // that test would make this cast invalid.
    const auto* part = static_cast<const TastTokenIdentifier*>(qualifiedName.GetItems(i));
    pugi::xml_node item = element.append_child("item");
    item.append_attribute("name").set_value(part->Token().toUtf8().constData());
    item.append_attribute("case_sens").set_value(kCaseSensitiveTexts[part->CaseSensitive() ? 1 : 0]);
  }
}

void ReadQualifiedName(TvxXmlNode element, TSQLQualifiedName& qualifiedName)
{
  // Only items with both attributes in the written form take the short road.
  bool plain = true;
  // The whole element is checked before the name is touched, so the fallback starts with the name
  // as the caller passed it. Whitespace and comment nodes between the items are skipped and do not
  // count against the short path.
  for (pugi::xml_node child = element.Native().first_child(); plain && child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element)
      continue;
    // pugixml returns an empty string for a missing attribute, never null, so strcmp can take it;
    // an item without "case_sens" matches neither text and sends the element to the general
    // reader.
    const char* caseSensitive = child.attribute("case_sens").value();
    plain = std::strcmp(child.name(), "item") == 0 && child.attribute("name") &&
            (std::strcmp(caseSensitive, "False") == 0 || std::strcmp(caseSensitive, "True") == 0);
  }
  if (!plain) {
    qualifiedName.LoadFromXMLNode(element, ItemName);
    return;
  }
  // The old content is replaced, not extended, so an element without items leaves an empty name.
  // Items are added in document order, which is the index order WriteQualifiedName used.
  qualifiedName.Clear();
  for (pugi::xml_node child = element.Native().first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element)
      continue;
    const bool caseSensitive = std::strcmp(child.attribute("case_sens").value(), "True") == 0;
    qualifiedName.AddPrefix(QString::fromUtf8(child.attribute("name").value()), caseSensitive);
  }
}

std::optional<QString> ReadValue(TvxXmlNode element)
{
  const pugi::xml_node first = element.Native().first_child();
  if (!first)
    return std::nullopt;
  // An element's value is empty, as a missing one.
  const char* value = first.value();
  if (!*value)
    return std::nullopt;
  return QString::fromUtf8(value);
}

bool IsNamed(TvxXmlNode node, const char* name)
{
  return std::strcmp(node.Native().name(), name) == 0;
}

int ToInt(const QString& text)
{
  // Surrounding spaces are allowed, but the rest must be a whole int: " 12 " gives 12, while "12a"
  // and a number too large for int give 0.
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

bool ToBool(const QString& text)
{
  // The comparison is exact, so empty text and "False" count as true too.
  return text != u"0";
}

std::optional<TFieldType> ReadFieldType(TvxXmlNode element)
{
  const pugi::xml_node first = element.Native().first_child();
  if (!first)
    return std::nullopt;
  const char* platform = element.Native().attribute("platform").value();
  const char* text = first.value();
  // Platform names are compared without regard to case. An unknown or missing platform falls
  // through all three tests to the guess at the end.
  if (strcasecmp(platform, "delphi") == 0) {
    // The common case of a large file: read the ordinal without making strings.
    long long ordinal = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, ordinal);
    // The number has to fill the whole text. "12" gives ordinal 12; "12 " stops before the space
    // and "x" fails to parse, so both are read as ordinal 0.
    return FieldTypeFromOrdinal(ec == std::errc() && ptr == end ? ordinal : 0);
  }
  const QString value = QString::fromUtf8(text);
  if (strcasecmp(platform, "net") == 0)
    return DBTypeXMLToFieldType(value);
  if (strcasecmp(platform, "java") == 0) {
    bool ok = false;
    const int code = value.trimmed().toInt(&ok);
    // A code that does not parse is passed on as 2147483647 and not as 0, unlike in the delphi
    // branch.
    return JavaTypeXMLToFieldType(ok ? code : 2147483647);
  }
  // The guess reads an element's (null) value as unknown.
  return GuessTypeFromXMLValue(first.type() == pugi::node_element ? QVariant() : QVariant(value));
}

QString CardinalityText(TvxMetadataRelationCardinality value)
{
  // Values other than one and many become empty text, which CardinalityFromText turns into
  // mrcUnknown.
  switch (value) {
  case TvxMetadataRelationCardinality::mrcOne:
    return QStringLiteral("1");
  case TvxMetadataRelationCardinality::mrcMany:
    return QStringLiteral("*");
  default:
    return QString();
  }
}

TvxMetadataRelationCardinality CardinalityFromText(const QString& text)
{
  const QString t = text.trimmed().toUpper();
  if (t == u"1")
    return TvxMetadataRelationCardinality::mrcOne;
  if (t == u"*")
    return TvxMetadataRelationCardinality::mrcMany;
  return TvxMetadataRelationCardinality::mrcUnknown;
}

} // namespace vx::metadata_xml
