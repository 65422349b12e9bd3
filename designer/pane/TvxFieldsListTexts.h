#pragma once

#include "model/VxDesignerTypes.h"

#include <QString>

namespace vx {

class TvxBaseSyntaxProvider;
class TvxFieldsListBaseColumnOptions;
class TvxFieldsListDescriptionColumnOptions;
class TvxFieldsListTypeColumnOptions;
class TvxMetadataField;

// The texts of a fields list's columns. A null field stands for the all-fields item.
// Drawn and measured type texts differ on purpose: the window's automatic width is
// taken from the lower-cased type and the real size, whatever the case rule draws.
namespace FieldsListTexts {

// The type column's case rule: capitalise touches only the first character.
QString ApplyFieldTypeCase(const QString& text, TvxFieldTypeCase rule);
// Prefix + text + Suffix of the column; an empty text stays empty.
QString Decorate(const TvxFieldsListBaseColumnOptions& column, const QString& text);

// "*", the alternate name (when asked for and present) or the unquoted name, decorated.
QString NameText(const TvxFieldsListBaseColumnOptions& column, const TvxMetadataField* field,
                 bool useAltNames);
// The type as drawn: the type name under the case rule with its precision and scale,
// "Max" for a negative size or the size; the field type's name when there is no type name.
QString DrawnTypeText(const TvxFieldsListTypeColumnOptions& column, const TvxMetadataField* field,
                      const TvxBaseSyntaxProvider* provider);
// The type as measured: lower-cased before the case rule, which also takes the field
// type's name, and any non-zero size (a negative one too) as the number.
QString MeasuredTypeText(const TvxFieldsListTypeColumnOptions& column, const TvxMetadataField* field,
                         const TvxBaseSyntaxProvider* provider);
QString DescriptionText(const TvxFieldsListDescriptionColumnOptions& column, const TvxMetadataField* field);

} // namespace FieldsListTexts

} // namespace vx
