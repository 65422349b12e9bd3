/*
 * Serves a tree of folders and objects to Qt views through raw node pointers stored in the model
 * indexes. Adding nodes signals nothing to a view, so a tree should be built detached and then
 * handed over whole through SetRoot. From there a view walks down with rowCount and index, climbs
 * with parent, and reads text and icons through data. The root itself is never shown: an invalid
 * index stands for it.
 */
#include "designer/metadata/TvxMetadataTreeModel.h"

namespace vx {

TvxMetadataTreeModel::TNode* TvxMetadataTreeModel::TNode::FindOrAddFolder(const QString& text, int imageIndex)
{
  if (TNode* found = Folders.value(text)) {
    // A reused folder takes the icon of the latest call.
    found->ImageIndex = imageIndex;
    return found;
  }
  auto node = std::make_unique<TNode>();
  node->Parent = this;
  // Taken before the push, the size is the new node's own position: with two children present it
  // gets row 2. IndexOf relies on this, so children may only be appended.
  node->Row = int(Children.size());
  node->Text = text;
  node->TextReady = true;
  node->ImageIndex = imageIndex;
  TNode* raw = node.get();
  Children.push_back(std::move(node));
  Folders.insert(text, raw);
  return raw;
}

TvxMetadataTreeModel::TNode* TvxMetadataTreeModel::TNode::AddObject(TvxMetadataObject* object, TNameForm form,
                                                                    int imageIndex)
{
  auto node = std::make_unique<TNode>();
  node->Parent = this;
  node->Row = int(Children.size());
  node->Object = object;
  node->NameForm = form;
  node->ImageIndex = imageIndex;
  TNode* raw = node.get();
  Children.push_back(std::move(node));
  return raw;
}

TvxMetadataTreeModel::TvxMetadataTreeModel(QObject* parent)
    : QAbstractItemModel(parent), FRoot(std::make_unique<TNode>())
{
}

TvxMetadataTreeModel::~TvxMetadataTreeModel() = default;

void TvxMetadataTreeModel::SetRoot(std::unique_ptr<TNode> root)
{
  // Existing indexes point into the old nodes, so the reset must bracket the swap that frees them.
  beginResetModel();
  FRoot = std::move(root);
  endResetModel();
}

TvxMetadataTreeModel::TNode* TvxMetadataTreeModel::NodeOf(const QModelIndex& index) const
{
  return index.isValid() ? static_cast<TNode*>(index.internalPointer()) : nullptr;
}

QModelIndex TvxMetadataTreeModel::IndexOf(const TNode* node) const
{
  if (!node || node == FRoot.get())
    return {};
  return createIndex(node->Row, 0, const_cast<TNode*>(node));
}

QString TvxMetadataTreeModel::TextOf(const TNode* node) const
{
  if (!node->TextReady) {
    auto* n = const_cast<TNode*>(node);
    // Without a renderer the empty text is cached too, so ObjectText must be set before the first
    // request.
    n->Text = n->Object && ObjectText ? ObjectText(n->Object, n->NameForm) : QString();
    n->TextReady = true;
  }
  return node->Text;
}

QModelIndex TvxMetadataTreeModel::index(int row, int column, const QModelIndex& parent) const
{
  const TNode* owner = parent.isValid() ? NodeOf(parent) : FRoot.get();
  if (column != 0 || row < 0 || row >= int(owner->Children.size()))
    return {};
  return createIndex(row, 0, owner->Children[size_t(row)].get());
}

QModelIndex TvxMetadataTreeModel::parent(const QModelIndex& child) const
{
  const TNode* node = NodeOf(child);
  return node ? IndexOf(node->Parent) : QModelIndex();
}

int TvxMetadataTreeModel::rowCount(const QModelIndex& parent) const
{
  // Only column 0 carries children, as Qt expects of tree models.
  if (parent.column() > 0)
    return 0;
  const TNode* owner = parent.isValid() ? NodeOf(parent) : FRoot.get();
  return int(owner->Children.size());
}

int TvxMetadataTreeModel::columnCount(const QModelIndex&) const
{
  return 1;
}

QVariant TvxMetadataTreeModel::data(const QModelIndex& index, int role) const
{
  const TNode* node = NodeOf(index);
  if (!node)
    return {};
  switch (role) {
  case Qt::DisplayRole:
  case Qt::ToolTipRole:
    return TextOf(node);
  case Qt::DecorationRole:
    // The default of -1, or a number past the list, gives no icon.
    if (node->ImageIndex >= 0 && node->ImageIndex < FImages.size())
      return FImages[node->ImageIndex];
    return {};
  default:
    return {};
  }
}

Qt::ItemFlags TvxMetadataTreeModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (NodeOf(index)->Children.empty())
    result |= Qt::ItemNeverHasChildren;
  return result;
}

} // namespace vx
