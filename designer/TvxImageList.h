#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

namespace vx {

// A list of pictures that options refer to by index (the add-object form's lists, the
// datasource windows' captions). Options hold it as a QObject and forget it when it is
// destroyed.
class TvxImageList : public QObject {
  Q_OBJECT
public:
  explicit TvxImageList(QList<QIcon> images = {}, QObject* parent = nullptr)
      : QObject(parent), FImages(std::move(images))
  {
  }

  const QList<QIcon>& Images() const { return FImages; }
  void SetImages(QList<QIcon> images) { FImages = std::move(images); }
  int Count() const { return int(FImages.size()); }
  // The picture at index; a null icon out of range.
  QIcon Image(int index) const { return index >= 0 && index < FImages.size() ? FImages[index] : QIcon(); }
  // The picture at index of a list held as a QObject; a null icon without a list.
  static QIcon ImageOf(const QObject* list, int index)
  {
    const auto* images = qobject_cast<const TvxImageList*>(list);
    return images ? images->Image(index) : QIcon();
  }

private:
  QList<QIcon> FImages;
};

} // namespace vx
