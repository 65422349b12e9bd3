// The edges between the project's folders. Each folder includes only the folders
// before it in Order; the core's own folders have their order too. The edges against
// the order that exist are listed in KnownEdges and nowhere else; a new one fails the
// test. The objects of libvorlex follow the same order at link time, which no include
// shows: a call through a function declared in a lower folder and defined in a higher.
#include "VxTestSupport.h"
#include "VxTestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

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
  static const QStringList order = {"base",    "utils", "xml",     "log",       "lang",    "parse",
                                    "builder", "ast",   "context", "providers", "actions", "gui"};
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

// Link edges against the order that the design has: the core and the metadata share
// their types both ways.
const QSet<QString>& KnownLinks()
{
  static const QSet<QString> links = {"core -> metadata"};
  return links;
}

// A symbol's name as C++ writes it, for the message.
QString Demangled(const QString& symbol)
{
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol.toUtf8().constData(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? QString::fromUtf8(name.get()) : symbol;
}

// An object by its target's folder and source: "vx_core.dir/core/ast/TastNode.cpp.o".
QString ObjectName(const QString& path)
{
  return path.section(QStringLiteral("CMakeFiles/"), -1);
}

struct TvxFolderSymbols {
  QHash<QString, QString> Defined;              // symbol -> object
  QList<std::pair<QString, QString>> Undefined; // (object, symbol)
};

// The symbols of objects, as nm lists them; weak definitions (inline functions,
// templates, vtables of inline classes) belong to every object that uses them and
// say nothing about the folders.
TvxFolderSymbols ReadSymbols(const QStringList& objects, QString& error)
{
  TvxFolderSymbols r;
  QProcess nm;
  nm.start(QStringLiteral(VX_NM), QStringList{"-A", "-P"} + objects);
  if (!nm.waitForFinished(120000) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0) {
    error = QStringLiteral("nm failed: ") + QString::fromLocal8Bit(nm.readAllStandardError());
    return r;
  }
  for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
    // "OBJECT: NAME TYPE [VALUE SIZE]"
    const qsizetype colon = line.indexOf(": ");
    if (colon < 0)
      continue;
    const QList<QByteArray> fields = line.mid(colon + 2).split(' ');
    if (fields.size() < 2 || fields[1].size() != 1)
      continue;
    const QString object = QString::fromLocal8Bit(line.left(colon));
    const QString symbol = QString::fromLatin1(fields[0]);
    const char type = fields[1][0];
    if (type == 'U')
      r.Undefined.append({object, symbol});
    else if (QByteArrayView("TDBRGS").contains(type))
      r.Defined.insert(symbol, object);
  }
  return r;
}

// Every symbol an object of a folder leaves undefined that an object of a folder
// after it defines, by the objects listed as "FOLDER<TAB>OBJECT" lines.
QStringList LinksAgainstTheOrder(const QString& objectsList)
{
  QFile f(objectsList);
  if (!f.open(QIODevice::ReadOnly))
    return {QStringLiteral("cannot read ") + objectsList};
  QMap<int, QStringList> objectsByRank;
  QHash<int, QString> folderOfRank;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    // A target's objects include its precompiled header, which holds no symbols.
    if (fields.size() != 2 || !fields[1].endsWith(".o"))
      continue;
    const QString folder = QString::fromUtf8(fields[0]);
    const int rank = int(Order().indexOf(folder));
    if (rank < 0)
      return {QStringLiteral("folder not in the order: ") + folder};
    objectsByRank[rank] << QString::fromLocal8Bit(fields[1]);
    folderOfRank[rank] = folder;
  }
  QMap<int, TvxFolderSymbols> symbols;
  for (auto it = objectsByRank.cbegin(); it != objectsByRank.cend(); ++it) {
    QString error;
    symbols[it.key()] = ReadSymbols(it.value(), error);
    if (!error.isEmpty())
      return {error};
  }
  QStringList offenders;
  for (auto low = symbols.cbegin(); low != symbols.cend(); ++low)
    for (const auto& [object, symbol] : low->Undefined)
      for (auto high = std::next(low); high != symbols.cend(); ++high) {
        const QString edge = folderOfRank[low.key()] + QStringLiteral(" -> ") + folderOfRank[high.key()];
        if (KnownLinks().contains(edge) || !high->Defined.contains(symbol))
          continue;
        offenders << QStringLiteral("%1: %2 calls %3, defined in %4")
                         .arg(edge, ObjectName(object), Demangled(symbol),
                              ObjectName(high->Defined.value(symbol)));
      }
  return offenders;
}

TEST(Layout, IncludesFollowTheFolderOrder)
{
  const QStringList offenders = EdgesAgainstTheOrder(VX_SOURCE_DIR);
  EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

TEST(Layout, LinksFollowTheFolderOrder)
{
  const QStringList offenders = LinksAgainstTheOrder(QStringLiteral(VX_LAYOUT_OBJECTS));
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
      {"core/actions/A.cpp", "core/providers/B.h", true},
      {"core/parse/A.cpp", "core/actions/B.h", false},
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
