#pragma once

#include <QObject>
#include <QPointer>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

#include <memory>

class QAction;
class QMenu;

namespace vx {

class TVorlex;

// The component editor of TVorlex: its verbs as the widget's task menu in Qt Designer,
// followed by the choice of the link painter (the registered painters' style names and
// "(default)").
class TVorlexEditor : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)
public:
  TVorlexEditor(TVorlex* component, QObject* parent);
  ~TVorlexEditor() override;

  static constexpr int VerbCount = 3;
  static constexpr int GetVerbCount() { return VerbCount; }
  QString GetVerb(int index) const;
  // Verb 0 does nothing; 1 edits the metadata container; 2 clears it while it holds
  // metadata that is saved with the form.
  void ExecuteVerb(int index);
  void PrepareItem(int index, QAction* item) const;

  // "(default)", then every registered painter's style name, in registration order.
  static QStringList LinkPainterValues();
  void SetLinkPainter(const QString& styleName);

  QList<QAction*> taskActions() const override;
  QAction* preferredEditAction() const override;

private:
  void RunVerb(int index);
  // Through the form window when there is one, so that the change can be undone and is saved.
  void SetComponentProperty(const char* name, const QVariant& value);
  void Modified();

  QPointer<TVorlex> FComponent;
  QAction* FVerbs[VerbCount] = {};
  QAction* FLinkPainterAction = nullptr;
  std::unique_ptr<QMenu> FLinkPainterMenu;
};

// Gives TVorlex and the localizer's site their task menus.
class TvxTaskMenuFactory : public QExtensionFactory {
  Q_OBJECT
public:
  explicit TvxTaskMenuFactory(QExtensionManager* parent = nullptr);

protected:
  QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

} // namespace vx
