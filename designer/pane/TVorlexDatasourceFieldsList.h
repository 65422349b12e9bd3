#pragma once

#include "designer/TvxDragController.h"
#include "designer/pane/TvxCheckListBox.h"
#include "model/VxDesignerTypes.h"

#include <QFont>
#include <QImage>

#include <vector>

namespace vx {

class DaderEngine;
class TVorlexDataSourceControl;
class TvxDatasource;
class TvxFieldsListBaseColumnOptions;
class TvxMetadataField;
class TvxMetadataRelation;
class TvxSelectItem;
class TvxSelectList;
class TvxUnionSubDader;

// Where one column of an item is drawn.
struct TvxFieldColumnStrip {
  enum TKind { Mark, Name, Type, Description };
  TKind Kind = Mark;
  // The column's part of the item; empty for a column that takes no room.
  QRect Strip;
  // The text and where its top-left lies; the key mark has no text.
  QString Text;
  QPoint TextPos;
  QFont Font;
  // Invalid: the colour the item is drawn in (normal or highlighted text).
  QColor Color;
};

// The fields of a datasource window with their check marks: the all-fields item "*"
// (no field) first where the dialect allows it, then one item per field. Each item is
// drawn in up to four columns (key mark, name, type, description) as the component's
// fields list options order and style them. Ticking an item puts its field into the
// select list or takes it out; a double click adds another row for it; a field dragged
// onto a field of another window links the two.
class TVorlexDatasourceFieldsList : public TvxCheckListBox, public IvxDropTarget {
  Q_OBJECT
public:
  explicit TVorlexDatasourceFieldsList(TVorlexDataSourceControl* window);

  TVorlexDataSourceControl* Window() const { return FWindow; }
  TvxMetadataField* Field(int index) const;
  // The width the list wants: the widest item (with its type when byContent), the
  // check box and 24 pixels.
  int CalcOptimalWidth(bool byContent) const;
  int CalcFieldWidth(bool byContent, const TvxMetadataField* field) const;
  // The item's name text as drawn: "*" for the all-fields item.
  QString ItemText(int index) const;

  // The columns of an item drawn into rect (the area right of the check box), in
  // drawing order; the remaining part is what no column took.
  std::vector<TvxFieldColumnStrip> LayoutFieldTextArea(const QRect& rect, const TvxMetadataField* field,
                                                       bool selected, QRect* remaining = nullptr) const;
  void DrawFieldTextArea(QPainter& painter, const QRect& rect, const TvxMetadataField* field,
                         const QStyleOptionViewItem& state) const;
  void OnDrawItemInternal(QPainter& painter, int index, const QRect& rect,
                          const QStyleOptionViewItem& state) override;
  // The key mark's picture; null when the options hold none.
  QImage PKIcon() const;

  // The relation between the two fields' objects that the link would follow: one of
  // the first object's relations from fromField to toField, else one of the second's
  // the other way round; null when none or an object is unknown.
  static TvxMetadataRelation* FindCorrespondingRelation(TvxDatasource* from,
                                                        const TvxMetadataField* fromField, TvxDatasource* to,
                                                        const TvxMetadataField* toField);

  bool DragOver(const TvxDragPayload& payload, const QPoint& pos) override;
  void DragDrop(const TvxDragPayload& payload, const QPoint& pos) override;

protected:
  void ClickCheck() override;
  void DblClick() override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  // What ticking or double-clicking the focused item works on.
  struct TFieldAction {
    TvxDatasource* Datasource = nullptr;
    DaderEngine* Engine = nullptr;
    TvxUnionSubDader* UnionSubDader = nullptr;
    TvxSelectList* List = nullptr;
    TvxMetadataField* Field = nullptr; // null for the all-fields item
  };
  // A field link proposed by a drag: the dragged list's focused field onto the field
  // under pos.
  struct TLinkProposal {
    TVorlexDatasourceFieldsList* Source = nullptr;
    TvxDatasource* FromDatasource = nullptr;
    TvxMetadataField* FromField = nullptr;
    TvxDatasource* ToDatasource = nullptr;
    TvxMetadataField* ToField = nullptr;
    TvxMetadataRelation* Relation = nullptr;
  };
  bool FocusedField(TFieldAction& action) const;
  static bool AllowAdding(const TFieldAction& action);
  static void Added(const TFieldAction& action, TvxSelectItem* row);
  void LogFieldRow(const TFieldAction& action, TvxSelectItem* row) const;
  void ShowRowInGrid(const TFieldAction& action, TvxSelectItem* row) const;
  void UpdateTreePosition() const;
  void StartFieldDrag(QMouseEvent* event);
  // The list of the same design pane the payload was dragged from, or null.
  TVorlexDatasourceFieldsList* FieldsListSource(const TvxDragPayload& payload) const;
  bool ProposeLink(const TvxDragPayload& payload, const QPoint& pos, TLinkProposal& proposal) const;
  QFont ColumnFont(TvxFontStyles style) const;
  bool IsShown() const;

  TVorlexDataSourceControl* FWindow;
  // The last press only activated the designer.
  bool FPressRefused = false;
  // The key mark decoded from the options' picture, and what it was decoded from.
  mutable QImage FPKIcon;
  mutable QString FPKIconKey;
};

} // namespace vx
