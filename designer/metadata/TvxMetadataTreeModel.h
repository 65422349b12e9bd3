#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TvxMetadataObject;

// The nodes of the metadata tree as a model, so that a catalogue of many thousand
// objects costs only what the view shows: the objects' texts are rendered when a
// row is first drawn or asked for.
class TvxMetadataTreeModel : public QAbstractItemModel {
  Q_OBJECT
public:
  // How an object node names its object.
  enum class TNameForm { Full, SchemaQualified, Bare };

  struct TNode {
    TNode* Parent = nullptr;
    int Row = 0;
    std::vector<std::unique_ptr<TNode>> Children;
    // The folder children by text, the first of each text (folders are reused by it).
    QHash<QString, TNode*> Folders;
    // Null for folders and the loading node.
    TvxMetadataObject* Object = nullptr;
    TNameForm NameForm = TNameForm::Full;
    int ImageIndex = -1;
    // Folders get theirs when made; objects on first request.
    QString Text;
    bool TextReady = false;

    // The folder child with that exact text, made at the end when there is none.
    TNode* FindOrAddFolder(const QString& text, int imageIndex);
    TNode* AddObject(TvxMetadataObject* object, TNameForm form, int imageIndex);
  };

  explicit TvxMetadataTreeModel(QObject* parent = nullptr);
  ~TvxMetadataTreeModel() override;

  // Renders an object's text in a given form.
  std::function<QString(TvxMetadataObject*, TNameForm)> ObjectText;
  void SetImages(const QList<QIcon>& images) { FImages = images; }

  // Replaces every node by the children of root.
  void SetRoot(std::unique_ptr<TNode> root);
  void Clear() { SetRoot(std::make_unique<TNode>()); }
  const TNode& Root() const { return *FRoot; }
  bool IsEmpty() const { return FRoot->Children.empty(); }

  TNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const TNode* node) const;
  QString TextOf(const TNode* node) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  std::unique_ptr<TNode> FRoot;
  QList<QIcon> FImages;
};

} // namespace vx
