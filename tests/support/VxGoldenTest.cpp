// Golden files of a dialect: every case parses through its entry and renders,
// dumps or fails as the file says; every statement that parses also passes the
// round trip. VX_GOLDEN_UPDATE=1 rewrites the files with what the parser does
// now (review the diff before committing it).

#include "VxGoldenTest.h"

#include "GoldenFile.h"
#include "apps/roundtrip/VxCanon.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vx::golden {

namespace {

// Gives a message one kind of line break before it becomes a section body: "a\r\nb" turns into
// "a\nb", while a lone carriage return stays.
QString NormalizeBreaks(QString s)
{
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return s;
}

// What one case gives: the sections it would be written with.
std::vector<Section> RunCase(TvxStatementChecker& checker, const Case& c, bool withCanon, QString& problem)
{
  TvxBaseSQLContext& context = checker.Context();
  std::unique_ptr<TastNode> node;
  QStringList errors;
  // Set by the entries for which a null node is an accepted outcome. For the others a null node
  // without an exception is reported as a problem.
  bool nullable = false;
  try {
    const QString& in = c.Input;
    if (c.Entry == u"select")
      node = context.ParseSelect(in);
    else if (c.Entry == u"subdader")
      node = context.ParseSubDader(in);
    else if (c.Entry == u"union")
      node = context.ParseUnionSubDader(in);
    else if (c.Entry == u"fromsource")
      node = context.ParseDatasource(in);
    else if (c.Entry == u"expression")
      nullable = true, node = context.ParseExpression(in, &errors);
    else if (c.Entry == u"logical")
      nullable = true, node = context.ParseLogicalExpression(in, true, false, &errors);
    else if (c.Entry == u"criteria")
      nullable = true, node = context.ParseLogicalExpression(in, false, false, &errors);
    else if (c.Entry == u"selectitem")
      nullable = true, node = context.ParseSelectItem(in);
    else if (c.Entry == u"objectname")
      nullable = true, node = context.ParseObjectName(in);
    else if (c.Entry == u"identifier")
      nullable = true, node = context.ParseIdentifier(in);
    else
      problem = QStringLiteral("unknown entry ") + c.Entry;
  } catch (const EvxSQLError& e) {
    // A raised parse error is the whole outcome: one section whose header carries the position,
    // such as "error 3:14", and whose body is the message. Other exception types pass through to
    // the caller.
    return {{QStringLiteral("error %1:%2").arg(e.ErrorPos().Line).arg(e.ErrorPos().Column),
             NormalizeBreaks(e.Message())}};
  }
  if (!node) {
    // An unknown entry also arrives here with a null node, so the check on problem keeps its
    // message from being overwritten.
    if (!nullable && problem.isEmpty())
      problem = QStringLiteral("no node and no error");
    // Only the expression, logical and criteria entries fill errors; for the rest the body is
    // empty.
    return {{QStringLiteral("null"), errors.join(QLatin1Char('\n'))}};
  }
  std::vector<Section> out{{QStringLiteral("rendered"), checker.Render(node.get())}};
  // The caller asks for this only when the case already has a canon section, so an update neither
  // adds nor drops one. The last character of the dump is cut off.
  if (withCanon)
    out.push_back({QStringLiteral("canon"), Canon(node.get()).chopped(1)});
  // The round trip starts again from the input text, not from node. A failure goes into problem
  // and leaves the sections as they are.
  if (c.Entry == u"select") {
    const TvxStatementChecker::Result r = checker.RoundTrip(c.Input);
    if (r.Failed != TvxStatementChecker::Stage::Passed)
      problem = QLatin1String(TvxStatementChecker::StageName(r.Failed)) + QStringLiteral(": ") + r.Detail;
  }
  return out;
}

} // namespace

void CheckGoldenFiles(TvxBaseSyntaxProvider& provider, const QString& dir)
{
  // Only the presence of the variable counts: VX_GOLDEN_UPDATE=0 switches the update on as well.
  const bool update = qEnvironmentVariableIsSet("VX_GOLDEN_UPDATE");
  TvxStatementChecker checker(&provider);
  const QStringList files = QDir(dir).entryList({QStringLiteral("*.golden")}, QDir::Files, QDir::Name);
  // A directory without golden files must fail, or the loop would pass without having checked
  // anything. Like the other ASSERT lines, it leaves the whole function on failure, so later files
  // do not run.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    const QString path = dir + QLatin1Char('/') + file;
    QString error;
    std::vector<Case> cases = ReadGoldenFile(path, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_FALSE(cases.empty()) << file.toStdString();
    for (Case& c : cases) {
      SCOPED_TRACE(
          (file + QLatin1Char(':') + QString::number(c.Line) + QLatin1String(" ") + c.Name).toStdString());
      QString problem;
      const std::vector<Section> actual =
          RunCase(checker, c, c.Find(QStringLiteral("canon")) != nullptr, problem);
      // Checked before the update branch, so a failed round trip or an unknown entry still fails
      // the test while files are being rewritten.
      EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
      if (update) {
        c.Sections = actual;
        continue;
      }
      // The loop below indexes both lists by the same i, so their sizes must agree first. RunCase
      // returns at least one section on each path, which the calls of front() in the message rely
      // on.
      ASSERT_EQ(c.Sections.size(), actual.size())
          << "expected sections differ from the outcome: " << actual.front().Header.toStdString() << "\n"
          << actual.front().Body.toStdString();
      for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(c.Sections[i].Header, actual[i].Header);
        EXPECT_EQ(c.Sections[i].Body, actual[i].Body);
      }
    }
    if (update) {
      // The preamble is read from the same path, so this has to happen before the open below
      // truncates the file.
      const QString text = WriteGoldenFile(ReadPreamble(path), cases);
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(text.toUtf8());
    }
  }
}

} // namespace vx::golden
