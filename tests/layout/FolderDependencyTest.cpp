// The include edges between the project's folders. Each folder includes only the
// folders before it in Order; the core's own folders have their order too. The
// edges against the order that exist are listed in KnownEdges and nowhere else;
// a new one fails the test.
#include "VxTestSupport.h"
#include "VxTestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Folders of the libraries and applications, lowest first. A folder that does not
// exist yet needs no entry beyond its place here.
const QStringList& Order()
{
  static const QStringList order = {"core",        "metadata", "connectivity", "dialects", "model",
                                    "transformer", "designer", "design",       "apps"};
  return order;
}

// The core's folders, lowest first.
const QStringList& CoreOrder()
{
  static const QStringList order = {"base",    "utils", "xml",     "log",       "lang", "parse",
                                    "builder", "ast",   "context", "providers", "gui"};
  return order;
}

// Edges against the order that the design has: syntax-tree nodes hold metadata
// types and work through their context and dialect, which in turn make nodes.
const QSet<QString>& KnownEdges()
{
  static const QSet<QString> edges = {
      "core/ast -> core/context",
      "core/ast -> core/providers",
      "core/context -> core/providers",
      "core/ast -> metadata",
      "core/context -> metadata",
      "core/providers -> metadata",
      // The grammars' shared replay helpers build nodes through the context and its dialect.
      "core/parse -> core/ast",
      "core/parse -> core/context",
      "core/parse -> core/providers",
  };
  return edges;
}

// The folder an include edge is drawn from or to: the core's subfolders, every
// other folder of Order as a whole. Empty for anything else (tests, tools, Qt).
QString FolderOf(const QString& path)
{
  const QStringList parts = path.split(u'/');
  if (parts.size() < 2 || !Order().contains(parts[0]))
    return {};
  // The gui/ folders of the dialects and the connectivity backends hold their dialogs
  // and frames, built into the widgets library: they stand where the designer does.
  if ((parts[0] == u"dialects" || parts[0] == u"connectivity") && parts.mid(1, parts.size() - 2).contains(u"gui"))
    return QStringLiteral("designer");
  if (parts[0] == u"core")
    return parts.size() > 2 && CoreOrder().contains(parts[1]) ? QStringLiteral("core/") + parts[1]
                                                              : QString();
  return parts[0];
}

int Rank(const QString& folder)
{
  if (folder.startsWith(u"core/"))
    return CoreOrder().indexOf(folder.mid(5));
  return Order().indexOf(folder);
}

bool Allowed(const QString& from, const QString& to)
{
  if (from.isEmpty() || to.isEmpty() || from == to)
    return true;
  if (KnownEdges().contains(from + QStringLiteral(" -> ") + to))
    return true;
  const bool fromCore = from.startsWith(u"core/");
  const bool toCore = to.startsWith(u"core/");
  if (fromCore && toCore)
    return Rank(to) < Rank(from);
  return Order().indexOf(to.section(u'/', 0, 0)) < Order().indexOf(from.section(u'/', 0, 0));
}

QStringList EdgesAgainstTheOrder(const QString& root)
{
  static const QRegularExpression includeRe(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
  QStringList offenders;
  const QDir rootDir(root);
  for (const QString& top : Order()) {
    QDirIterator it(root + u'/' + top, {"*.h", "*.hpp", "*.cpp", "*.cc", "*.grm"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString rel = rootDir.relativeFilePath(path);
      const QString from = FolderOf(rel);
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
        const QString to = FolderOf(m.captured(1));
        if (!Allowed(from, to))
          offenders << QStringLiteral("%1:%2: %3 -> %4").arg(rel).arg(lineNo).arg(from, to);
      }
    }
  }
  return offenders;
}

TEST(Layout, IncludesFollowTheFolderOrder)
{
  const QStringList offenders = EdgesAgainstTheOrder(VX_SOURCE_DIR);
  EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

TEST(Layout, FolderOrderRule)
{
  const struct {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"dialects/universal/A.cpp", "core/ast/B.h", true},
      {"core/ast/A.cpp", "dialects/universal/B.h", false},
      {"designer/A.cpp", "model/B.h", true},
      {"model/A.cpp", "designer/B.h", false},
      {"transformer/A.cpp", "connectivity/B.h", true},
      {"metadata/A.cpp", "connectivity/B.h", false},
      {"apps/roundtrip/A.cpp", "dialects/universal/B.h", true},
      {"core/ast/A.cpp", "metadata/B.h", true},
      {"core/base/A.cpp", "metadata/B.h", false},
      {"core/base/A.cpp", "core/ast/B.h", false},
      {"core/context/A.cpp", "core/ast/B.h", true},
      {"core/parse/A.cpp", "core/parse/B.h", true},
      {"core/parse/A.cpp", "gtest/gtest.h", true},
      {"dialects/mysql/gui/A.cpp", "designer/dialogs/B.h", true},
      {"dialects/mysql/gui/A.cpp", "model/B.h", true},
      {"designer/dialogs/A.cpp", "dialects/mysql/gui/B.h", true},
      {"dialects/mysql/A.cpp", "dialects/mysql/gui/B.h", false},
      {"model/A.cpp", "dialects/sqlite/gui/B.h", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Allowed(FolderOf(c.from), FolderOf(c.to)), c.allowed) << c.from << " -> " << c.to;
}

} // namespace
