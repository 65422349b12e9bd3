#pragma once

#include <QPoint>
#include <QString>

namespace vx {

class TastTokenIdentifier;
class TSQLQualifiedName;
class TvxDatasource;
class TvxUnionSubDader;

// A stored procedure as a datasource of the SELECT: called with the arguments that the
// application (OnDaderProcedureParameters) or the user gives, wrapped as the dialect
// wants it. Null when either declines or the addition is refused; a name that does not
// read raises "Invalid object name". A position of (0, 0) lets the window find its place.
TvxDatasource* AddStoredProc(TvxUnionSubDader& select, const QString& nameText, const QString& aliasText);
TvxDatasource* AddStoredProcAt(TvxUnionSubDader& select, const QString& nameText, QPoint pos,
                               const QString& aliasText);
TvxDatasource* AddStoredProcAt(TvxUnionSubDader& select, const TSQLQualifiedName* name, QPoint pos,
                               const TastTokenIdentifier* alias);

} // namespace vx
