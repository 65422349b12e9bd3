/*
 * Implements the widget that stands in for a windowless component, and the variant that creates a
 * form's localizer on demand. The base class calls the factory in its constructor and paints a
 * palette picture or a short text. The localizer variant passes no factory; it keeps the property
 * list itself until Localizer() builds the object, and from then on reads and writes go through to
 * that object.
 */
#include "design/widgets/TvxComponentSite.h"

#include "core/lang/TvxRDLocalizerForm.h"
#include "design/widgets/VxPaletteIcons.h"

#include <QPainter>

namespace vx {

TvxComponentSite::TvxComponentSite(const QString& componentClassName, const TComponentFactory& create,
                                   QWidget* parent)
    : QWidget(parent), FComponentClassName(componentClassName)
{
  // An empty factory is allowed and leaves Component() null.
  if (create) {
    FComponent = create(this);
    if (FComponent)
      FComponent->setObjectName(componentClassName);
  }
  setToolTip(componentClassName);
  // A child widget hidden before its parent is shown stays hidden.
  setVisible(false);
}

TvxComponentSite::~TvxComponentSite() = default;

void TvxComponentSite::SetDesigning(bool designing)
{
  FDesigning = designing;
  setVisible(designing);
  update();
}

QSize TvxComponentSite::sizeHint() const
{
  return {28, 28};
}

void TvxComponentSite::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  // A one-pixel outline is drawn one pixel past the rectangle's size, so a 28 by 28 widget needs a
  // 27 by 27 rectangle to keep its right and bottom edges visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QPixmap picture = PaletteBitmap(FComponentClassName.toUpper());
  if (!picture.isNull())
    painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
  else
    painter.drawText(rect(), Qt::AlignCenter, FComponentClassName.left(3));
}

// --- TvxRDLocalizerSite ---

TvxRDLocalizerSite::TvxRDLocalizerSite(QWidget* parent)
    : TvxComponentSite(QStringLiteral("TvxRDLocalizerForm"), nullptr, parent)
{
}

// If the form was destroyed first, the QPointer is already null and the delete does nothing.
TvxRDLocalizerSite::~TvxRDLocalizerSite()
{
  // The localizer is the form's child; it goes with the site that made it.
  delete FLocalizer.data();
}

QStringList TvxRDLocalizerSite::Properties() const
{
  return FLocalizer ? FLocalizer->Properties() : FProperties;
}

void TvxRDLocalizerSite::SetProperties(const QStringList& properties)
{
  FProperties = properties;
  if (FLocalizer)
    FLocalizer->SetProperties(properties);
}

TvxRDLocalizerForm* TvxRDLocalizerSite::Localizer(QObject* form)
{
  if (!form)
    form = window();
  if (FLocalizer && FLocalizer->Form() == form)
    return FLocalizer;
  if (FLocalizer) {
    // The old localizer's list may have changed since it was set here, so it is taken over before
    // the object is deleted.
    FProperties = FLocalizer->Properties();
    delete FLocalizer.data();
  }
  FLocalizer = new TvxRDLocalizerForm(form);
  FLocalizer->setObjectName(objectName());
  FLocalizer->SetProperties(FProperties);
  return FLocalizer;
}

TvxRDLocalizerForm* TvxRDLocalizerSite::ExistingLocalizer() const
{
  return FLocalizer;
}

} // namespace vx
