#pragma once

#include "core/utils/VxFieldTypes.h"
#include "core/xml/TvxXmlDocument.h"

#include <optional>

namespace vx {

enum class TvxMetadataRelationCardinality : std::uint8_t;
class TSQLQualifiedName;

// The small readers and writers the metadata XML format shares.
namespace metadata_xml {

// The item name of every qualified-name element of the format.
inline const QString ItemName = QStringLiteral("item");

TvxXmlNode WriteText(TvxXmlNode parent, const char* name, const QString& text);
TvxXmlNode WriteInt(TvxXmlNode parent, const char* name, int value);

// A qualified-name element with "item" parts, as TSQLQualifiedName writes and
// reads it; plain names of identifiers (every field's) take a shorter road.
void WriteQualifiedName(TvxXmlNode parent, const char* name, const TSQLQualifiedName& qualifiedName);
void ReadQualifiedName(TvxXmlNode element, TSQLQualifiedName& qualifiedName);

// The value of a value element: its first child's text. None when the element
// has no first child or the text is empty.
std::optional<QString> ReadValue(TvxXmlNode element);
// Whether the node is an element of that name (exact, case-sensitive).
bool IsNamed(TvxXmlNode node, const char* name);
// Decimal; 0 for text that is no number.
int ToInt(const QString& text);
// Anything but "0" is true.
bool ToBool(const QString& text);

// A "type" element by its "platform" attribute; none without a first child.
std::optional<TFieldType> ReadFieldType(TvxXmlNode element);

QString CardinalityText(TvxMetadataRelationCardinality value);
TvxMetadataRelationCardinality CardinalityFromText(const QString& text);

} // namespace metadata_xml
} // namespace vx
