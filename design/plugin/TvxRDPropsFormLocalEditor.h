#pragma once

#include <QObject>
#include <QPointer>
#include <QtDesigner/QDesignerTaskMenuExtension>

#include <memory>

class QAction;

namespace vx {

class TfVxFormLocalEditor;
class TvxRDLocalizerSite;

// Keeps the localizer editor of one localizer site and tells the form window about its
// changes: a changed Localized flag sets the site's Properties through the form window,
// so that it is saved with the form and can be undone. One per site, its child.
class TfVxFormLocalDesigner : public QObject {
  Q_OBJECT
public:
  explicit TfVxFormLocalDesigner(TvxRDLocalizerSite* site);
  ~TfVxFormLocalDesigner() override;

  // The site's designer, created on first use.
  static TfVxFormLocalDesigner* Of(TvxRDLocalizerSite* site);
  // Shows the editor modelessly and brings it to the front.
  void Show();
  TfVxFormLocalEditor* Editor() const { return FEditor.get(); }

private:
  void OnDesignerFormUpdated();

  QPointer<TvxRDLocalizerSite> FSite;
  std::unique_ptr<TfVxFormLocalEditor> FEditor;
};

// The localizer site's task menu: "Edit Localization...".
class TvxRDPropsFormLocalEditor : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)
public:
  TvxRDPropsFormLocalEditor(TvxRDLocalizerSite* site, QObject* parent);

  static constexpr int GetVerbCount() { return 1; }
  static QString GetVerb(int) { return QStringLiteral("Edit Localization..."); }
  void ExecuteVerb(int index);

  QList<QAction*> taskActions() const override;
  QAction* preferredEditAction() const override { return FVerb; }

private:
  QPointer<TvxRDLocalizerSite> FSite;
  QAction* FVerb;
};

} // namespace vx
