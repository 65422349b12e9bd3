#pragma once

#include <QPoint>
#include <QString>

namespace vx {

class TvxDatasource;
class TvxMetadataObject;
class TvxUnionSubDader;

// A metadata object put into the SELECT by the user (dropped on the design pane or
// double-clicked in the metadata tree): a procedure as a call aliased "<name>_", any other
// object as a datasource with the links the link options ask for (from relations, by
// identical field names) and every field ticked when the fields-list options say so; its
// window is scrolled into view. Null when nothing was added.
TvxDatasource* AddMetadataObjectAt(TvxUnionSubDader& select, TvxMetadataObject* object, QPoint pos);

} // namespace vx
