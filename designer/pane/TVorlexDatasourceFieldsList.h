#pragma once

#include "designer/pane/TvxCheckListBox.h"

namespace vx {

class DaderEngine;
class TVorlexDataSourceControl;
class TvxDatasource;
class TvxMetadataField;
class TvxSelectItem;
class TvxSelectList;
class TvxUnionSubDader;

// The fields of a datasource window with their check marks: the all-fields item "*"
// (no field) first where the dialect allows it, then one item per field. Ticking an
// item puts its field into the select list or takes it out; a double click adds
// another row for it.
class TVorlexDatasourceFieldsList : public TvxCheckListBox {
  Q_OBJECT
public:
  explicit TVorlexDatasourceFieldsList(TVorlexDataSourceControl* window);

  TVorlexDataSourceControl* Window() const { return FWindow; }
  TvxMetadataField* Field(int index) const;
  // The width the list wants: the widest item (with its type when byContent), the
  // check column and 24 pixels.
  int CalcOptimalWidth(bool byContent) const;
  int CalcFieldWidth(bool byContent, const TvxMetadataField* field) const;
  // The item's text as drawn: "*" for the all-fields item.
  QString ItemText(int index) const;

  void OnDrawItemInternal(QPainter& painter, int index, const QRect& rect,
                          const QStyleOptionViewItem& state) override;

protected:
  void ClickCheck() override;
  void DblClick() override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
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
  bool FocusedField(TFieldAction& action) const;
  static bool AllowAdding(const TFieldAction& action);
  static void Added(const TFieldAction& action, TvxSelectItem* row);
  static QString TypeText(const TvxMetadataField* field);

  TVorlexDataSourceControl* FWindow;
};

} // namespace vx
