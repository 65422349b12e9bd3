#pragma once

#include <QPoint>
#include <QString>

namespace vx {

class TvxDatasource;
class TvxUnionSubDader;

// Adds a stored procedure call as a datasource of target at pos ((0, 0): the window
// finds its place). The call's arguments come from the component's
// OnDaderProcedureParameters, else from the procedure-parameters question of the
// user interaction; the dialect wraps the call for a FROM clause. Null when the
// handler aborts or the question is cancelled; a name that does not read raises
// "Invalid object name".
TvxDatasource* AddStoredProcAt(TvxUnionSubDader& target, const QString& nameText, QPoint pos,
                               const QString& aliasText);

} // namespace vx
