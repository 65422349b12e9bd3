/*
 * Holds the settings of the designer's two side trees as properties with defaults: a base class
 * for what both trees share and a derived class for the metadata tree. Values are read and written
 * through getter and setter pairs, which the Q_PROPERTY lines also expose to Qt's meta-object
 * system. Assign copies one object to another through the same setters. The tree width stands
 * apart, with a reporting setter, a silent one and no part in Assign.
 */
#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "model/VxDesignerTypes.h"
#include "model/options/VxOptionProperty.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <algorithm>

namespace vx {

// The side trees' settings that the component frame applies to their panels: shown or
// not, width (0 closes the splitter; negative values are ignored) and colour; and the
// query-structure tree's node texts, images and expansion. Assign copies everything
// but the width, which belongs to the user's splitter position.
class TvxTreeOptions : public TvxUpdatablePersistent {
  // ImageList has no Q_PROPERTY line, so code that walks the meta-object's properties does not
  // meet it; Assign copies it by a direct call.
  Q_GADGET
  Q_PROPERTY(bool TreeVisible READ TreeVisible WRITE SetTreeVisible)
  Q_PROPERTY(int TreeWidth READ TreeWidth WRITE SetTreeWidth)
  Q_PROPERTY(qint32 TreeColor READ TreeColor WRITE SetTreeColor)
  Q_PROPERTY(QString UnionsNodeText READ UnionsNodeText WRITE SetUnionsNodeText)
  Q_PROPERTY(bool ShowFields READ ShowFields WRITE SetShowFields)
  Q_PROPERTY(QString FieldsNodeText READ FieldsNodeText WRITE SetFieldsNodeText)
  Q_PROPERTY(bool ShowFrom READ ShowFrom WRITE SetShowFrom)
  Q_PROPERTY(QString FromNodeText READ FromNodeText WRITE SetFromNodeText)
  Q_PROPERTY(int QueriesImageIndex READ QueriesImageIndex WRITE SetQueriesImageIndex)
  Q_PROPERTY(int FieldsImageIndex READ FieldsImageIndex WRITE SetFieldsImageIndex)
  Q_PROPERTY(int FieldImageIndex READ FieldImageIndex WRITE SetFieldImageIndex)
  Q_PROPERTY(int FromImageIndex READ FromImageIndex WRITE SetFromImageIndex)
  Q_PROPERTY(int FromObjImageIndex READ FromObjImageIndex WRITE SetFromObjImageIndex)
  Q_PROPERTY(bool ExpandDaderNodes READ ExpandDaderNodes WRITE SetExpandDaderNodes)
  Q_PROPERTY(bool ExpandUnionsNodes READ ExpandUnionsNodes WRITE SetExpandUnionsNodes)
  Q_PROPERTY(bool ExpandFieldsNodes READ ExpandFieldsNodes WRITE SetExpandFieldsNodes)
  Q_PROPERTY(bool ExpandFromNodes READ ExpandFromNodes WRITE SetExpandFromNodes)
public:
  // The parent is handed to the base class and is null for a free-standing options object. The
  // constructor sets no values: the defaults are the initializers of the private fields.
  explicit TvxTreeOptions(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent) {}
  // Takes a source of this class or a derived one; any other source is left to the base class.
  void Assign(const TPersistent* source) override;

  // The macro has to supply both TreeVisible() and SetTreeVisible(), since the Q_PROPERTY line and
  // Assign use the pair; the same holds for each use of it below.
  VX_OPTION_PROPERTY(bool, TreeVisible)
  int TreeWidth() const { return FTreeWidth; }
  // Unlike SetTreeWidthSilently, which turns a negative value into 0, this one ignores it and
  // keeps the old width. Given -5 while the width is 150, this setter leaves 150 and the silent
  // one stores 0.
  void SetTreeWidth(int value);
  // Follows the user's splitter without a change report.
  void SetTreeWidthSilently(int value) { FTreeWidth = std::max(0, value); }
  // Kept as a TColor, and exposed as a qint32 in the Q_PROPERTY line.
  VX_OPTION_PROPERTY(TColor, TreeColor)

  // ---- Nodes of the query-structure tree ----
  VX_OPTION_PROPERTY(QString, UnionsNodeText)
  VX_OPTION_PROPERTY(bool, ShowFields)
  VX_OPTION_PROPERTY(QString, FieldsNodeText)
  VX_OPTION_PROPERTY(bool, ShowFrom)
  VX_OPTION_PROPERTY(QString, FromNodeText)
  // The tree's images; the image indexes point into it (-1: none).
  const QList<QIcon>& ImageList() const { return FImageList; }
  // Compares the icons by cache key, so a list of copies of the same icons changes nothing and
  // reports nothing, while equal pictures loaded separately count as a change.
  void SetImageList(const QList<QIcon>& value);
  // The setters see an index alone, without the image list, so a caller who shortens the list has
  // to adjust the indexes too.
  VX_OPTION_PROPERTY(int, QueriesImageIndex)
  VX_OPTION_PROPERTY(int, FieldsImageIndex)
  VX_OPTION_PROPERTY(int, FieldImageIndex)
  VX_OPTION_PROPERTY(int, FromImageIndex)
  VX_OPTION_PROPERTY(int, FromObjImageIndex)
  VX_OPTION_PROPERTY(bool, ExpandDaderNodes)
  VX_OPTION_PROPERTY(bool, ExpandUnionsNodes)
  VX_OPTION_PROPERTY(bool, ExpandFieldsNodes)
  VX_OPTION_PROPERTY(bool, ExpandFromNodes)

private:
  // The initializers from here on are the state of a fresh options object, before any Assign or
  // setter call.
  bool FTreeVisible = true;
  // Never negative: one setter ignores such values and the other raises them to 0.
  int FTreeWidth = 150;
  // The value clWindow stands for the usual window colour rather than a fixed RGB.
  TColor FTreeColor = clWindow;
  // The node texts are plain literals, not looked up through the message table, so another
  // language has to set them.
  QString FUnionsNodeText = QStringLiteral("UNIONS");
  bool FShowFields = true;
  QString FFieldsNodeText = QStringLiteral("FIELDS");
  bool FShowFrom = true;
  QString FFromNodeText = QStringLiteral("FROM");
  // Empty by default, which agrees with the image indexes below all starting at -1.
  QList<QIcon> FImageList;
  int FQueriesImageIndex = -1;
  int FFieldsImageIndex = -1;
  int FFieldImageIndex = -1;
  int FFromImageIndex = -1;
  int FFromObjImageIndex = -1;
  // All four kinds of node start expanded; each can be switched off separately.
  bool FExpandDaderNodes = true;
  bool FExpandUnionsNodes = true;
  bool FExpandFieldsNodes = true;
  bool FExpandFromNodes = true;
};

// The metadata tree's settings: which objects it lists, how it groups and sorts them,
// the folder texts and the images.
class TvxMetadataTreeOptions : public TvxTreeOptions {
  // Repeats only the added properties; the shared ones are inherited through the base class's
  // meta-object.
  Q_GADGET
  Q_PROPERTY(bool ShowUserTables READ ShowUserTables WRITE SetShowUserTables)
  Q_PROPERTY(bool ShowUserViews READ ShowUserViews WRITE SetShowUserViews)
  Q_PROPERTY(bool ShowUserProcedures READ ShowUserProcedures WRITE SetShowUserProcedures)
  Q_PROPERTY(bool ShowUserSynonyms READ ShowUserSynonyms WRITE SetShowUserSynonyms)
  Q_PROPERTY(bool ShowSystemTables READ ShowSystemTables WRITE SetShowSystemTables)
  Q_PROPERTY(bool ShowSystemViews READ ShowSystemViews WRITE SetShowSystemViews)
  Q_PROPERTY(bool ShowSystemProcedures READ ShowSystemProcedures WRITE SetShowSystemProcedures)
  Q_PROPERTY(bool ShowSystemSynonyms READ ShowSystemSynonyms WRITE SetShowSystemSynonyms)
  Q_PROPERTY(QString TablesNodeName READ TablesNodeName WRITE SetTablesNodeName)
  Q_PROPERTY(QString ViewsNodeName READ ViewsNodeName WRITE SetViewsNodeName)
  Q_PROPERTY(QString ProceduresNodeName READ ProceduresNodeName WRITE SetProceduresNodeName)
  Q_PROPERTY(QString SynonymsNodeName READ SynonymsNodeName WRITE SetSynonymsNodeName)
  Q_PROPERTY(TvxRDObjectsGroupingType GroupingType READ GroupingType WRITE SetGroupingType)
  Q_PROPERTY(TvxRDObjectsSortingType SortingType READ SortingType WRITE SetSortingType)
  Q_PROPERTY(int DatabaseImageIndex READ DatabaseImageIndex WRITE SetDatabaseImageIndex)
  Q_PROPERTY(int SchemaImageIndex READ SchemaImageIndex WRITE SetSchemaImageIndex)
  Q_PROPERTY(int TablesNodeImageIndex READ TablesNodeImageIndex WRITE SetTablesNodeImageIndex)
  Q_PROPERTY(int ViewsNodeImageIndex READ ViewsNodeImageIndex WRITE SetViewsNodeImageIndex)
  Q_PROPERTY(int ProceduresNodeImageIndex READ ProceduresNodeImageIndex WRITE SetProceduresNodeImageIndex)
  Q_PROPERTY(int SynonymsNodeImageIndex READ SynonymsNodeImageIndex WRITE SetSynonymsNodeImageIndex)
  Q_PROPERTY(int UserTablesImageIndex READ UserTablesImageIndex WRITE SetUserTablesImageIndex)
  Q_PROPERTY(int SystemTablesImageIndex READ SystemTablesImageIndex WRITE SetSystemTablesImageIndex)
  Q_PROPERTY(int UserViewsImageIndex READ UserViewsImageIndex WRITE SetUserViewsImageIndex)
  Q_PROPERTY(int SystemViewsImageIndex READ SystemViewsImageIndex WRITE SetSystemViewsImageIndex)
  Q_PROPERTY(int UserProceduresImageIndex READ UserProceduresImageIndex WRITE SetUserProceduresImageIndex)
  Q_PROPERTY(
      int SystemProceduresImageIndex READ SystemProceduresImageIndex WRITE SetSystemProceduresImageIndex)
  Q_PROPERTY(int UserSynonymsImageIndex READ UserSynonymsImageIndex WRITE SetUserSynonymsImageIndex)
  Q_PROPERTY(int SystemSynonymsImageIndex READ SystemSynonymsImageIndex WRITE SetSystemSynonymsImageIndex)
  Q_PROPERTY(int DefaultExpandLevel READ DefaultExpandLevel WRITE SetDefaultExpandLevel)
  Q_PROPERTY(bool HideSingleDatabaseNode READ HideSingleDatabaseNode WRITE SetHideSingleDatabaseNode)
public:
  // The folder levels above the objects.
  enum TvxRDObjectsGroupingType {
    // The using enum lines at the end of the header bring these names into namespace vx, so a new
    // enumerator must not clash with a name already there.
    ogtNone,
    ogtDatabase,
    ogtType,
    ogtDatabaseSchema,
    ogtDatabaseType,
    ogtTypeDatabase,
    ogtDatabaseSchemaType,
    ogtDatabaseTypeSchema,
    ogtTypeDatabaseSchema
  };
  // Registers the enum with the meta-object, so its values can be turned into names and back. The
  // Q_PROPERTY lines above may name the type before its declaration because moc reads them, not
  // the compiler.
  Q_ENUM(TvxRDObjectsGroupingType)
  enum TvxRDObjectsSortingType { ostName, ostTypeName, ostSchemaTypeName, ostNone };
  // The same registration for the sorting values, which SortingType uses as its property type.
  Q_ENUM(TvxRDObjectsSortingType)

  using TvxTreeOptions::TvxTreeOptions;
  // Everything but the width; the expand level and the single-database rule too,
  // since the properties XML keeps them with the other tree settings.
  void Assign(const TPersistent* source) override;

  // User and system objects have a switch for each of the four kinds, so tables of one group can
  // be listed without those of the other.
  VX_OPTION_PROPERTY(bool, ShowUserTables)
  VX_OPTION_PROPERTY(bool, ShowUserViews)
  VX_OPTION_PROPERTY(bool, ShowUserProcedures)
  VX_OPTION_PROPERTY(bool, ShowUserSynonyms)
  VX_OPTION_PROPERTY(bool, ShowSystemTables)
  VX_OPTION_PROPERTY(bool, ShowSystemViews)
  VX_OPTION_PROPERTY(bool, ShowSystemProcedures)
  VX_OPTION_PROPERTY(bool, ShowSystemSynonyms)
  VX_OPTION_PROPERTY(QString, TablesNodeName)
  VX_OPTION_PROPERTY(QString, ViewsNodeName)
  VX_OPTION_PROPERTY(QString, ProceduresNodeName)
  VX_OPTION_PROPERTY(QString, SynonymsNodeName)
  VX_OPTION_PROPERTY(TvxRDObjectsGroupingType, GroupingType)
  VX_OPTION_PROPERTY(TvxRDObjectsSortingType, SortingType)
  VX_OPTION_PROPERTY(int, DatabaseImageIndex)
  VX_OPTION_PROPERTY(int, SchemaImageIndex)
  VX_OPTION_PROPERTY(int, TablesNodeImageIndex)
  VX_OPTION_PROPERTY(int, ViewsNodeImageIndex)
  VX_OPTION_PROPERTY(int, ProceduresNodeImageIndex)
  VX_OPTION_PROPERTY(int, SynonymsNodeImageIndex)
  VX_OPTION_PROPERTY(int, UserTablesImageIndex)
  VX_OPTION_PROPERTY(int, SystemTablesImageIndex)
  VX_OPTION_PROPERTY(int, UserViewsImageIndex)
  VX_OPTION_PROPERTY(int, SystemViewsImageIndex)
  VX_OPTION_PROPERTY(int, UserProceduresImageIndex)
  VX_OPTION_PROPERTY(int, SystemProceduresImageIndex)
  VX_OPTION_PROPERTY(int, UserSynonymsImageIndex)
  VX_OPTION_PROPERTY(int, SystemSynonymsImageIndex)
  // Folder levels expanded after a reload; -1 expands everything.
  VX_OPTION_PROPERTY(int, DefaultExpandLevel)
  VX_OPTION_PROPERTY(bool, HideSingleDatabaseNode)

private:
  // Objects of the user are listed by default.
  bool FShowUserTables = true;
  bool FShowUserViews = true;
  bool FShowUserProcedures = true;
  bool FShowUserSynonyms = true;
  // System objects are left out until switched on.
  bool FShowSystemTables = false;
  bool FShowSystemViews = false;
  bool FShowSystemProcedures = false;
  bool FShowSystemSynonyms = false;
  // Default folder texts, again literals that a translated application replaces.
  QString FTablesNodeName = QStringLiteral("Tables");
  QString FViewsNodeName = QStringLiteral("Views");
  QString FProceduresNodeName = QStringLiteral("Procedures");
  QString FSynonymsNodeName = QStringLiteral("Synonyms");
  // Starts with folders for database and schema, without a level for the object type.
  TvxRDObjectsGroupingType FGroupingType = ogtDatabaseSchema;
  TvxRDObjectsSortingType FSortingType = ostName;
  // As in the base class, -1 means no image; all fourteen indexes start that way.
  int FDatabaseImageIndex = -1;
  int FSchemaImageIndex = -1;
  int FTablesNodeImageIndex = -1;
  int FViewsNodeImageIndex = -1;
  int FProceduresNodeImageIndex = -1;
  int FSynonymsNodeImageIndex = -1;
  int FUserTablesImageIndex = -1;
  int FSystemTablesImageIndex = -1;
  int FUserViewsImageIndex = -1;
  int FSystemViewsImageIndex = -1;
  int FUserProceduresImageIndex = -1;
  int FSystemProceduresImageIndex = -1;
  int FUserSynonymsImageIndex = -1;
  int FSystemSynonymsImageIndex = -1;
  // The default is the special value that expands everything, not a count of levels.
  int FDefaultExpandLevel = -1;
  // On by default, so the single-database rule applies unless it is switched off.
  bool FHideSingleDatabaseNode = true;
};

using TvxRDObjectsGroupingType = TvxMetadataTreeOptions::TvxRDObjectsGroupingType;
using TvxRDObjectsSortingType = TvxMetadataTreeOptions::TvxRDObjectsSortingType;
using enum TvxMetadataTreeOptions::TvxRDObjectsGroupingType;
using enum TvxMetadataTreeOptions::TvxRDObjectsSortingType;

} // namespace vx
