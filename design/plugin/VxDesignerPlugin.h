#pragma once

#include "design/plugin/VxPaletteClasses.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>
#include <vector>

class QDesignerFormEditorInterface;

namespace vx {

class TvxDesignerPlugin;

// One class of the "Vorlex" group.
class TvxDesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
  TvxDesignerWidget(const TvxPaletteClass& paletteClass, TvxDesignerPlugin* collection);

  QString name() const override { return FClass.WidgetClassName; }
  QString group() const override { return QStringLiteral("Vorlex"); }
  QString toolTip() const override { return FClass.ClassName; }
  QString whatsThis() const override { return FClass.ClassName; }
  QString includeFile() const override { return FClass.IncludeFile; }
  QIcon icon() const override;
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

private:
  const TvxPaletteClass& FClass;
  TvxDesignerPlugin* FCollection;
};

// The plugin Qt Designer loads: the "Vorlex" group and the editors of its components.
// Qt Designer initializes it; a form loader (QUiLoader) only creates widgets, and the
// component sites then stay hidden as in a running application.
class TvxDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
  explicit TvxDesignerPlugin(QObject* parent = nullptr);
  ~TvxDesignerPlugin() override;

  QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

  // Registers the task menus with the form editor's extension manager, once.
  void Initialize(QDesignerFormEditorInterface* core);
  bool IsInitialized() const { return FCore != nullptr; }

private:
  std::vector<std::unique_ptr<TvxDesignerWidget>> FWidgets;
  QDesignerFormEditorInterface* FCore = nullptr;
};

} // namespace vx
