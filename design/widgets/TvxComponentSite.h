#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace vx {

class TvxRDLocalizerForm;

// A place on a form for a component that has no window. Form files and Qt Designer hold
// widgets only, so a component without one lives as the child of a small widget: while
// the form is designed the widget shows the component's palette picture and class name;
// in a running application it stays hidden and only hands out its component.
class TvxComponentSite : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString ComponentClassName READ ComponentClassName)
public:
  using TComponentFactory = std::function<QObject*(QObject* owner)>;

  // The component is created at once, owned by the site.
  TvxComponentSite(const QString& componentClassName, const TComponentFactory& create, QWidget* parent);
  ~TvxComponentSite() override;

  QObject* Component() const { return FComponent; }
  const QString& ComponentClassName() const { return FComponentClassName; }

  // Shown with its picture while designing; hidden otherwise.
  bool IsDesigning() const { return FDesigning; }
  void SetDesigning(bool designing);

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString FComponentClassName;
  QPointer<QObject> FComponent;
  bool FDesigning = false;
};

// The site of a form's localizer. The localizer belongs to the form, not to the site, and
// is created on first use, once the form is complete; Properties is kept on the site
// meanwhile, so form files load it before the localizer exists.
class TvxRDLocalizerSite : public TvxComponentSite {
  Q_OBJECT
  Q_PROPERTY(QStringList Properties READ Properties WRITE SetProperties)
public:
  Q_INVOKABLE explicit TvxRDLocalizerSite(QWidget* parent = nullptr);
  ~TvxRDLocalizerSite() override;

  QStringList Properties() const;
  void SetProperties(const QStringList& properties);

  // The localizer of `form`, or, without one, of the site's top-level widget. A localizer
  // created before for another form is replaced.
  TvxRDLocalizerForm* Localizer(QObject* form = nullptr);
  TvxRDLocalizerForm* ExistingLocalizer() const;

private:
  QStringList FProperties;
  QPointer<TvxRDLocalizerForm> FLocalizer;
};

} // namespace vx
