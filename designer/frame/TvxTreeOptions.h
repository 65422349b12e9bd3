#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "model/VxDesignerTypes.h"
#include "model/options/VxOptionProperty.h"

#include <QString>

#include <algorithm>

namespace vx {

// The side trees' settings that the component frame applies to their panels: shown or
// not, width (0 closes the splitter; negative values are ignored) and colour; and the
// query-structure tree's node texts, images and expansion. Assign copies everything
// but the width, which belongs to the user's splitter position.
class TvxTreeOptions : public TvxUpdatablePersistent {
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
  explicit TvxTreeOptions(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent) {}
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(bool, TreeVisible)
  int TreeWidth() const { return FTreeWidth; }
  void SetTreeWidth(int value);
  // Follows the user's splitter without a change report.
  void SetTreeWidthSilently(int value) { FTreeWidth = std::max(0, value); }
  VX_OPTION_PROPERTY(TColor, TreeColor)

  // ---- Nodes of the query-structure tree ----
  VX_OPTION_PROPERTY(QString, UnionsNodeText)
  VX_OPTION_PROPERTY(bool, ShowFields)
  VX_OPTION_PROPERTY(QString, FieldsNodeText)
  VX_OPTION_PROPERTY(bool, ShowFrom)
  VX_OPTION_PROPERTY(QString, FromNodeText)
  // Indexes into the tree's image list; -1 for none.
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
  bool FTreeVisible = true;
  int FTreeWidth = 150;
  TColor FTreeColor = clWindow;
  QString FUnionsNodeText = QStringLiteral("UNIONS");
  bool FShowFields = true;
  QString FFieldsNodeText = QStringLiteral("FIELDS");
  bool FShowFrom = true;
  QString FFromNodeText = QStringLiteral("FROM");
  int FQueriesImageIndex = -1;
  int FFieldsImageIndex = -1;
  int FFieldImageIndex = -1;
  int FFromImageIndex = -1;
  int FFromObjImageIndex = -1;
  bool FExpandDaderNodes = true;
  bool FExpandUnionsNodes = true;
  bool FExpandFieldsNodes = true;
  bool FExpandFromNodes = true;
};

// The metadata tree's settings.
class TvxMetadataTreeOptions : public TvxTreeOptions {
  Q_GADGET
public:
  using TvxTreeOptions::TvxTreeOptions;
};

} // namespace vx
