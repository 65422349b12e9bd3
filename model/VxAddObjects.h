#pragma once

#include <QPoint>
#include <QString>

namespace vx {

class TastTokenIdentifier;
class TSQLQualifiedName;
class TvxDatasource;
class TvxMetadataObject;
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

// A metadata object put into the SELECT by the user (dropped on the design pane or
// double-clicked in the metadata tree): a procedure as a call aliased "<name>_", any other
// object as a datasource with the links the link options ask for (from relations, by
// identical field names) and every field ticked when the fields-list options say so; its
// window is scrolled into view. Null when nothing was added.
TvxDatasource* AddMetadataObjectAt(TvxUnionSubDader& select, TvxMetadataObject* object, QPoint pos);

} // namespace vx
