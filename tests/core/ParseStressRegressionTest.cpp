// Hostile statements of extreme shape: each gives a tree or a clean
// EvxSQLError, never a crash, a stack overflow or unbounded work, and the
// command-line host ends them with exit code 0 or 1, never with a signal.
// Inputs are generated here, not stored.

#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxWayPoint.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vx;

namespace {

QString Repeat(const QString& s, int n)
{
  QString r;
  r.reserve(s.size() * n);
  for (int i = 0; i < n; ++i)
    r += s;
  return r;
}

// What each input must come to: a tree, or the depth limit's parse error.
struct Stress {
  const char* Name;
  QString Text;
  bool Parses;
};

std::vector<Stress> Inputs()
{
  std::vector<Stress> v;
  v.push_back({"Brackets100k", "SELECT " + Repeat("(", 100000) + "1" + Repeat(")", 100000) + " FROM t", false});
  v.push_back({"Unclosed100k", "SELECT " + Repeat("(", 100000), false});
  QString big = "SELECT a FROM t WHERE ";
  while (big.size() < 10 * 1024 * 1024)
    big += "a = 'xxxxxxxxxxxxxxxxxxxxxxxx' OR b > 12345 AND c IS NOT NULL OR ";
  big += "1 = 1";
  v.push_back({"TenMegabytes", big, true});
  v.push_back({"Unions100k", "SELECT a FROM t" + Repeat(" UNION SELECT a FROM t", 100000), true});
  v.push_back({"InList200k", "SELECT a FROM t WHERE a IN (0" + Repeat(", 1", 199999) + ")", true});
  // Lone surrogates and NUL are identifier characters of the dialect, and text in strings.
  QString odd = "SELECT 'a";
  odd += QChar(0xD800);
  odd += "b', x";
  odd += QChar(0);
  odd += QChar(0xDC00);
  odd += " FROM t";
  odd += QChar(0);
  v.push_back({"SurrogatesAndNul", odd, true});
  return v;
}

struct ParseStress : ::testing::Test {
  TvxUniversalSyntaxProvider provider;
  TvxBaseSQLContext context;

  void SetUp() override { context.SetSyntaxProvider(&provider); }
  void TearDown() override
  {
    context.SetSyntaxProvider(nullptr);
    EXPECT_EQ(context.AstNodeCount(), 0) << "nodes outlived their tree";
    EXPECT_EQ(WayPointCache().LiveCount(), 0);
    EXPECT_EQ(WayPointListCache().OutstandingCount(), 0);
  }
};

TEST_F(ParseStress, StatementsGiveATreeOrACleanError)
{
  TSQLVavezar vavezar;
  for (const Stress& s : Inputs()) {
    SCOPED_TRACE(s.Name);
    try {
      std::unique_ptr<TSQLSelectStatement> tree = context.ParseSelect(s.Text);
      ASSERT_TRUE(tree);
      EXPECT_TRUE(s.Parses);
      EXPECT_FALSE(tree->SimpleSQL(&vavezar).isEmpty());
    } catch (const EvxSQLError& e) {
      EXPECT_FALSE(s.Parses) << e.Message().toStdString();
      EXPECT_FALSE(e.Message().isEmpty());
    }
  }
}

// The command-line host beside the test programs, when the build has it.
QString CommandLineHost()
{
  const QString path = QCoreApplication::applicationDirPath() + "/../apps/vorlex";
  return QFileInfo(path).isExecutable() ? path : QString();
}

TEST(ParseStressCommandLine, FormatExitsWithZeroOrOneNeverASignal)
{
  const QString host = CommandLineHost();
  if (host.isEmpty())
    GTEST_SKIP() << "the command-line host is not built";
  for (const Stress& s : Inputs()) {
    SCOPED_TRACE(s.Name);
    QProcess p;
    p.start(host, {"format", "--dialect", "universal"});
    ASSERT_TRUE(p.waitForStarted());
    // Lone surrogates have no UTF-8 form: the host gets the bytes a careless
    // encoder writes for them.
    QByteArray bytes = s.Text.toUtf8();
    static const char raw[] = "SELECT 'a\xED\xA0\x80" "b', x\0\xED\xB0\x80 FROM t\0";
    if (QLatin1String(s.Name) == QLatin1String("SurrogatesAndNul"))
      bytes = QByteArray(raw, sizeof raw - 1);
    p.write(bytes);
    p.closeWriteChannel();
    // Output is drained as it comes, so a large rendering cannot block the host.
    QByteArray out;
    while (p.state() != QProcess::NotRunning) {
      p.waitForFinished(100);
      out += p.readAllStandardOutput();
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.exitCode() == 1 || (s.Parses && p.exitCode() == 0))
        << p.exitCode() << " " << p.readAllStandardError().left(300).toStdString();
  }
}

} // namespace
