#pragma once

#include <QIcon>
#include <QList>

namespace vx {

// The designer's own small pictures, drawn rather than loaded so that they stay sharp at
// any scale: each icon holds pixmaps for 100%, 150% and 200%.

// Two chain links: the linked-objects button of a datasource window (16 x 16).
QIcon LinkGlyph();

// The image list of the linked-objects menus: image 0 marks an object this one refers to,
// image 1 an object that refers to this one (16 x 16).
const QList<QIcon>& LinkedObjectsMenuImages();

// Pictures of the kinds of objects a designer shows, for applications that want the trees,
// lists and datasource windows to carry them (the components show none unless given an
// image list). The order is TvxObjectGlyph's.
enum class TvxObjectGlyph {
  Database,
  Schema,
  Folder,
  Table,
  SystemTable,
  View,
  Procedure,
  Synonym,
  Query,
  CTE,
  Fields,
  Field,
  From,
};
QIcon ObjectGlyph(TvxObjectGlyph kind);
// The objects the user made (a person), and removing something (a red cross): the
// metadata container editor's toolbar.
QIcon UserObjectsGlyph();
QIcon DeleteGlyph();
// Every picture of TvxObjectGlyph, in its order: index i is the kind of ordinal i.
QList<QIcon> ObjectGlyphs();

} // namespace vx
