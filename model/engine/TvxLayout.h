#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TVorlexControlOwner;

enum class TvxLayoutItemType { vxliSubDader, vxliUnionSubDader, vxliDatasource, vxliSelectList };
using enum TvxLayoutItemType;

// What one model object looked like in the designer: a datasource window's place and
// size, the columns grid's widths, a union page's split ratio; with the same for the
// object's layout children.
struct TvxLayoutItem {
  TvxLayoutItemType ItemType = vxliSubDader;
  std::vector<std::unique_ptr<TvxLayoutItem>> Children;
  int Top = 0;
  int Left = 0;
  // -1 for a union sub-query without a page.
  int Height = 0;
  int Width = 0;
  // A datasource's name in its query.
  QString Name;
  std::vector<int> GeneralColumnsWidth;
  std::vector<int> ConditionsColumnsWidth;
  double Ratio = 0;
};

// The snapshot of the layout that a reload of SQL text keeps: taken before the model is
// rebuilt, applied to the new objects that match the saved ones by kind, name and shape.
class TvxLayout {
public:
  TvxLayout() = delete;

  static TvxLayoutItemType GetItemType(const TVorlexControlOwner* object);
  // The owned children of object that carry layout (datasources, union sub-queries,
  // sub-queries, select lists), looking through everything else.
  static void CollectLayoutChildren(const TVorlexControlOwner* object,
                                    std::vector<TVorlexControlOwner*>& list);
  static std::unique_ptr<TvxLayoutItem> GetLayout(const TVorlexControlOwner* object);
  static void SetLayout(TVorlexControlOwner* object, const TvxLayoutItem* item);
  // 0 is a perfect match; each unmatched saved child and a name difference lower the
  // score; -1000 for another kind.
  static int CompareLayout(const TVorlexControlOwner* object, const TvxLayoutItem* item);
  // One saved item (or null) per object, each item used once: same position first, then
  // perfect matches anywhere, then the best match of the same kind.
  static std::vector<const TvxLayoutItem*> CalcLayoutOrder(const std::vector<TVorlexControlOwner*>& objects,
                                                           const std::vector<const TvxLayoutItem*>& items);
};

} // namespace vx
