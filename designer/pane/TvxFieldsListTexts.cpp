/*
 * Builds the strings for the name, type and description columns of a fields list from a metadata
 * field, the column's options and a syntax provider that may be null. Type texts are lowered, put
 * under the case rule, given a precision or size suffix and decorated last. The drawn and the
 * measured type text follow the same order of tests and part only over negative sizes, so a change
 * to one usually concerns the other.
 */
#include "designer/pane/TvxFieldsListTexts.h"

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxFieldTypes.h"
#include "metadata/TvxMetadataField.h"
#include "model/options/TvxFieldsListOptions.h"

namespace vx::FieldsListTexts {

namespace {

QString PrecisionSuffix(const TvxMetadataField& field)
{
  return u'(' + QString::number(field.Precision()) + u',' + QString::number(field.Scale()) + u')';
}

bool HasVariablePrecision(const TvxMetadataField& field, const TvxBaseSyntaxProvider* provider)
{
  // Without a provider no type counts as having variable precision, while IsSized then counts
  // every type as sized, so a size is still shown.
  return field.Precision() != 0 && provider && provider->IsVariablePrecisionType(field.FieldTypeName());
}

bool IsSized(const TvxMetadataField& field, const TvxBaseSyntaxProvider* provider)
{
  return !provider || !provider->IsFixedSizeType(field.FieldTypeName());
}

} // namespace

QString ApplyFieldTypeCase(const QString& text, TvxFieldTypeCase rule)
{
  switch (rule) {
  case ftcLowerCase:
    return text.toLower();
  case ftcUpperCase:
    return text.toUpper();
  // Raises the first character and keeps the rest, so "INTEGER" would stay as it is; the type
  // texts lower their input first to get "Integer".
  default: {
    QString result = text;
    if (!result.isEmpty())
      result[0] = result[0].toUpper();
    return result;
  }
  }
}

QString Decorate(const TvxFieldsListBaseColumnOptions& column, const QString& text)
{
  // An empty text gets no prefix or suffix, so a missing value does not leave bare brackets or
  // separators in the column.
  return text.isEmpty() ? text : column.Prefix() + text + column.Suffix();
}

QString NameText(const TvxFieldsListBaseColumnOptions& column, const TvxMetadataField* field,
                 bool useAltNames)
{
  if (!field)
    return Decorate(column, QStringLiteral("*"));
  const QString alt = useAltNames ? field->AltName() : QString();
  return Decorate(column, alt.isEmpty() ? field->NameStrNotQuoted() : alt);
}

QString DrawnTypeText(const TvxFieldsListTypeColumnOptions& column, const TvxMetadataField* field,
                      const TvxBaseSyntaxProvider* provider)
{
  if (!field)
    return QString();
  const TvxFieldTypeCase rule = column.FieldTypeCase();
  // Servers report type names in any case ("INTEGER", "varchar"); lowering them first
  // makes one window's types read alike under every rule, as the measured text does.
  QString text = ApplyFieldTypeCase(field->FieldTypeName().toLower(), rule);
  if (text.isEmpty()) {
    // The substitute name never takes a suffix, because precision and size are tested only in the
    // branches after this one.
    text = ApplyFieldTypeCase(FieldTypeToString(field->FieldType()), rule);
  } else if (HasVariablePrecision(*field, provider)) {
    // Precision wins over size: a variable-precision type with precision 10 and scale 2 ends in
    // "(10,2)" whatever its size.
    text += PrecisionSuffix(*field);
  } else if (field->Size() < 0 && IsSized(*field, provider)) {
    text += u'(' + ApplyFieldTypeCase(QStringLiteral("Max"), rule) + u')';
  } else if (field->Size() > 0 && IsSized(*field, provider)) {
    text += u'(' + QString::number(field->Size()) + u')';
  }
  return Decorate(column, text);
}

QString MeasuredTypeText(const TvxFieldsListTypeColumnOptions& column, const TvxMetadataField* field,
                         const TvxBaseSyntaxProvider* provider)
{
  if (!field)
    return QString();
  const TvxFieldTypeCase rule = column.FieldTypeCase();
  QString text = ApplyFieldTypeCase(field->FieldTypeName().toLower(), rule);
  if (text.isEmpty()) {
    text = ApplyFieldTypeCase(FieldTypeToString(field->FieldType()), rule);
  } else if (HasVariablePrecision(*field, provider)) {
    text += PrecisionSuffix(*field);
  } else if (field->Size() != 0 && IsSized(*field, provider)) {
    // A size of -1 gives "(-1)" here where DrawnTypeText writes "(Max)", with Max itself under the
    // case rule.
    text += u'(' + QString::number(field->Size()) + u')';
  }
  return Decorate(column, text);
}

QString DescriptionText(const TvxFieldsListDescriptionColumnOptions& column, const TvxMetadataField* field)
{
  // The all-fields item has no description and returns before Decorate, unlike in NameText, where
  // its "*" is decorated.
  if (!field)
    return QString();
  return Decorate(column,
                  column.ShowLongDescription() ? field->LongDescription() : field->ShortDescription());
}

} // namespace vx::FieldsListTexts
