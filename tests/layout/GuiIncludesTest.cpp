// Only the GUI folders may use QtGui or QtWidgets: the core library links QtCore alone.
#include "VxTestSupport.h"
#include "VxTestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each folder part is compared as a whole name, at any depth. The loop stops before the last part,
// the file name: tests/designer/PaneTest.cpp matches on its second part, while gui.cpp has no
// folder part and gives false.
bool IsGuiPath(const QString& relPath)
{
  static const QSet<QString> guiFolders = {"designer", "design", "gui", "apps"};
  const QStringList parts = relPath.split(u'/');
  for (qsizetype i = 0; i + 1 < parts.size(); ++i)
    if (guiFolders.contains(parts[i]))
      return true;
  return false;
}

// QtSql belongs to the Qt SQL backend, the applications and the backend's tests.
bool IsSqlPath(const QString& relPath)
{
  // The closing slash in each prefix keeps a folder whose name merely begins alike, such as apps2,
  // from matching.
  return relPath.startsWith(u"connectivity/dbexpress/") || relPath.startsWith(u"apps/") ||
         relPath.startsWith(u"tests/connectivity/") || relPath.startsWith(u"tests/apps/");
}

// Class-style headers (<QWidget>) as well as module paths (<QtGui/qimage.h>).
QSet<QString> ModuleHeaderNames(std::initializer_list<const char*> modules)
{
  QSet<QString> names;
  // The macro holds the include directories joined by '|'. A directory without the module's folder
  // is skipped further down, so a wrong list gives an empty set and no error.
  const QStringList incDirs = QString::fromUtf8(VX_QT_INCLUDE_DIRS).split(u'|', Qt::SkipEmptyParts);
  for (const QString& inc : incDirs)
    for (const char* module : modules) {
      QDir dir(inc + u'/' + QLatin1String(module));
      if (!dir.exists())
        continue;
      for (const QString& f : dir.entryList(QDir::Files))
        names.insert(f);
      // The module's own name goes in too, so that a path like QtGui/qimage.h can be recognised by
      // its first part.
      names.insert(QLatin1String(module));
    }
  return names;
}

QSet<QString> GuiHeaderNames()
{
  return ModuleHeaderNames({"QtGui", "QtWidgets", "QtOpenGL", "QtPrintSupport"});
}

// Includes of the given Qt modules' headers in files outside the allowed folders.
QStringList ModuleIncludesOutside(const QString& root, const QSet<QString>& headers,
                                  bool (*allowed)(const QString& relPath))
{
  // Both quote and angle forms match, with blanks allowed around the #. An include behind // does
  // not match, as the pattern starts at the line's beginning.
  static const QRegularExpression includeRe(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"));
  QStringList offenders;
  const QDir rootDir(root);
  QDirIterator it(root, {"*.h", "*.hpp", "*.cpp", "*.cc"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString rel = rootDir.relativeFilePath(path);
    // This is a prefix test on the path relative to the root, so build-debug/ is passed over as
    // well as build/.
    if (rel.startsWith(u"build") || rel.startsWith(u'.') || allowed(rel))
      continue;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      continue;
    int lineNo = 0;
    while (!f.atEnd()) {
      const QString line = QString::fromUtf8(f.readLine());
      ++lineNo;
      const auto m = includeRe.match(line);
      if (!m.hasMatch())
        continue;
      const QString header = m.captured(1);
      const QString first = header.section(u'/', 0, 0);
      const QString last = header.section(u'/', -1);
      // With a slash, the first part decides: QtGui/qimage.h is found through QtGui, while
      // core/qimage.h is not, as core is no module. Without a slash, the whole name has to be a
      // listed header, as with QWidget.
      const bool moduleInclude = header.contains(u'/') && headers.contains(first);
      const bool classInclude = !header.contains(u'/') && headers.contains(last);
      if (moduleInclude || classInclude)
        offenders << QStringLiteral("%1:%2: %3").arg(rel).arg(lineNo).arg(header);
    }
  }
  return offenders;
}

} // namespace

TEST(Layout, GuiHeaderListIsKnown)
{
  // With an empty set the scan in NoGuiIncludesOutsideGuiFolders would find nothing and pass, so
  // known members are checked here. QString, a QtCore header, shows that the set is not too wide.
  const QSet<QString> names = GuiHeaderNames();
  EXPECT_TRUE(names.contains("QWidget"));
  EXPECT_TRUE(names.contains("QImage"));
  EXPECT_FALSE(names.contains("QString"));
}

TEST(Layout, NoGuiIncludesOutsideGuiFolders)
{
  const QStringList offenders = ModuleIncludesOutside(VX_SOURCE_DIR, GuiHeaderNames(), IsGuiPath);
  EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

TEST(Layout, NoSqlIncludesOutsideTheSqlBackend)
{
  const QSet<QString> sqlHeaders = ModuleHeaderNames({"QtSql"});
  // Guards against an empty header set, with which the scan below would pass whatever the sources
  // include.
  EXPECT_TRUE(sqlHeaders.contains("QSqlDatabase"));
  const QStringList offenders = ModuleIncludesOutside(VX_SOURCE_DIR, sqlHeaders, IsSqlPath);
  EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

TEST(Layout, GuiFoldersAreRecognised)
{
  EXPECT_TRUE(IsGuiPath("designer/TvxDesignPane.cpp"));
  EXPECT_TRUE(IsGuiPath("dialects/mssql/gui/Props.cpp"));
  EXPECT_TRUE(IsGuiPath("core/gui/Images.cpp"));
  EXPECT_TRUE(IsGuiPath("tests/designer/PaneTest.cpp"));
  EXPECT_FALSE(IsGuiPath("core/base/TvxEvent.h"));
  EXPECT_FALSE(IsGuiPath("gui.cpp"));
}
