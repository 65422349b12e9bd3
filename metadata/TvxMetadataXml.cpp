#include "metadata/TvxMetadataXml.h"

#include "core/base/VxException.h"
#include "metadata/TvxMetadataRelation.h"

namespace vx::metadata_xml {

TvxXmlNode WriteText(TvxXmlNode parent, const char* name, const QString& text)
{
  TvxXmlNode element = parent.AppendElement(QString::fromLatin1(name));
  element.SetText(text);
  return element;
}

TvxXmlNode WriteInt(TvxXmlNode parent, const char* name, int value)
{
  return WriteText(parent, name, QString::number(value));
}

std::optional<QString> ReadValue(TvxXmlNode element)
{
  TvxXmlNode first = element.FirstChild();
  if (!first)
    return std::nullopt;
  const QVariant value = first.NodeValue();
  if (value.isNull())
    return std::nullopt;
  QString text = value.toString();
  if (text.isEmpty())
    return std::nullopt;
  return text;
}

int ToInt(const QString& text)
{
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

bool ToBool(const QString& text)
{
  return text != u"0";
}

bool ToBoolStrict(const QString& text)
{
  const QString t = text.trimmed();
  if (t.compare(u"true", Qt::CaseInsensitive) == 0)
    return true;
  if (t.compare(u"false", Qt::CaseInsensitive) == 0)
    return false;
  bool ok = false;
  const double number = t.toDouble(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
  return number != 0;
}

std::optional<TFieldType> ReadFieldType(TvxXmlNode element)
{
  TvxXmlNode first = element.FirstChild();
  if (!first)
    return std::nullopt;
  const QVariant value = first.NodeValue();
  const QString text = value.toString();
  const QString platform = element.Attribute(QStringLiteral("platform")).toLower();
  if (platform == u"delphi")
    return FieldTypeFromOrdinal(ToInt(text));
  if (platform == u"net")
    return DBTypeXMLToFieldType(text);
  if (platform == u"java") {
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    return JavaTypeXMLToFieldType(ok ? code : 2147483647);
  }
  return GuessTypeFromXMLValue(value);
}

QString CardinalityText(TvxMetadataRelationCardinality value)
{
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
