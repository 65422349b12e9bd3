// vorlex-demo: the designer on a sample order-entry database, with the query's SQL text
// and its rows beside it.

#include "apps/demo/TvxDemoWindow.h"
#include "apps/demo/TvxSampleDatabase.h"
#include "core/base/VxException.h"
#include "core/lang/TvxRDLanguageManager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>
#include <QThread>
#include <QWindow>

#include <cstring>
#include <iostream>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// The value of --screenshot, looked for before Qt starts: it decides the platform.
const char* ScreenshotArgument(int argc, char** argv)
{
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0)
      return i + 1 < argc ? argv[i + 1] : "";
    if (std::strncmp(argv[i], "--screenshot=", 13) == 0)
      return argv[i] + 13;
  }
  return nullptr;
}

bool PlatformChosen(int argc, char** argv)
{
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return true;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(name))
      return true;
  return false;
}

// Lets the window lay itself out and paint once: shown, exposed, and no events pending.
void Settle(QWidget& window)
{
  QElapsedTimer timer;
  timer.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && timer.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  for (int i = 0; i < 10; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

// Makes the language named by value current: a language of the manager by its name (in
// any letter case), or a language file. Returns what went wrong, or nothing.
QString ChooseLanguage(const QString& value)
{
  vx::TvxRDLanguageManager* manager = vx::vxRDLanguageManager();
  QStringList names;
  for (int i = 0; i < manager->GetLanguagesCount(); ++i) {
    const QString name = manager->GetLanguage(i)->LanguageName();
    if (name.compare(value, Qt::CaseInsensitive) == 0) {
      manager->SetCurrentLanguageIndex(i);
      return {};
    }
    names << name;
  }
  if (QFileInfo(value).isFile()) {
    try {
      manager->SetCurrentLanguageIndex(manager->AddLanguageFromFile(QFileInfo(value).baseName(), value));
      return {};
    } catch (const vx::Exception& error) {
      return QStringLiteral("cannot read the language file %1: %2").arg(value, error.Message());
    }
  }
  return QStringLiteral("unknown language %1 (neither a file nor one of: %2)").arg(value, names.join(u", "));
}

} // namespace

int main(int argc, char** argv)
{
  const char* screenshotArgument = ScreenshotArgument(argc, argv);
  if (screenshotArgument)
    qputenv("QT_QPA_PLATFORM", "offscreen");
  else if (!PlatformChosen(argc, argv)) {
    std::cerr << "vorlex-demo: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Run it in a desktop session, or render the window into a picture with\n"
                 "  vorlex-demo --screenshot FILE.png\n";
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vorlex-demo"));
  QApplication::setStyle(QStringLiteral("Fusion"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The visual query designer on a sample database."));
  parser.addHelpOption();
  const QCommandLineOption database(
      QStringLiteral("database"),
      QStringLiteral("The SQLite database to open; created from the sample script when missing "
                     "(default: %1).")
          .arg(vx::TvxSampleDatabase::DefaultPath()),
      QStringLiteral("FILE"));
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Render the main window offscreen into a PNG file and exit."), QStringLiteral("FILE"));
  const QCommandLineOption language(
      QStringLiteral("language"),
      QStringLiteral("The language of the designer: a built-in language's name (English, German, Farsi, ...) "
                     "or a language file."),
      QStringLiteral("NAME|FILE"));
  parser.addOption(database);
  parser.addOption(screenshot);
  parser.addOption(language);
  parser.process(app);
  if (!parser.positionalArguments().isEmpty()) {
    std::cerr << "vorlex-demo: unexpected argument " << parser.positionalArguments().front().toStdString()
              << "\n";
    return 2;
  }
  const QString picture = parser.value(screenshot);
  if (screenshotArgument && picture.isEmpty()) {
    std::cerr << "vorlex-demo: --screenshot needs a file name\n";
    return 2;
  }

  vx::InitializeDemo();
  if (parser.isSet(language))
    if (const QString problem = ChooseLanguage(parser.value(language)); !problem.isEmpty()) {
      std::cerr << "vorlex-demo: " << problem.toStdString() << "\n";
      return 2;
    }
  vx::TvxDemoWindow window;
  window.resize(kWidth, kHeight);
  window.show();
  // The designer places the sample query's windows by the pane's real size: it is laid
  // out first.
  Settle(window);
  const QString error =
      window.Start(parser.isSet(database) ? parser.value(database) : vx::TvxSampleDatabase::DefaultPath());
  if (!error.isEmpty())
    std::cerr << "vorlex-demo: " << error.toStdString() << "\n";
  if (picture.isEmpty())
    return QApplication::exec();

  if (!error.isEmpty())
    return 1;
  // The sample query runs in the background: the picture shows its rows.
  while (window.Running())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  Settle(window);
  if (!window.grab().save(picture, "PNG")) {
    std::cerr << "vorlex-demo: cannot write " << picture.toStdString() << "\n";
    return 1;
  }
  return 0;
}
