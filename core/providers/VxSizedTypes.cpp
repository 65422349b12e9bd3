/*
 * Looks a type name up in a fixed table by a linear search that ignores case.
 */
#include "core/providers/VxSizedTypes.h"

namespace vx {

bool IsSizedTypeName(const QString& typeName)
{
  static const char* const sized[] = {"char",
                                      "character",
                                      "nchar",
                                      "national char",
                                      "national character",
                                      "varchar",
                                      "char varying",
                                      "character varying",
                                      "nvarchar",
                                      "national char varying",
                                      "national character varying",
                                      "binary",
                                      "varbinary"};
  // The whole text has to match: VARCHAR is found, but varchar(20) is not, nor is "char  varying"
  // with two spaces. Callers pass the bare name with single spaces.
  for (const char* name : sized)
    if (typeName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

} // namespace vx
