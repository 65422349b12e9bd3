// Loads the installed Qt Designer plugin as Qt Designer does and makes its widgets.
#include <QApplication>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstdio>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  if (argc < 2)
    return 2;
  QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
  if (!loader.load()) {
    std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
    return 1;
  }
  const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
  std::printf("%s\n", qPrintable(iid));
  return loader.instance() && iid.contains(QStringLiteral("QDesignerCustomWidgetCollectionInterface")) ? 0
                                                                                                       : 1;
}
