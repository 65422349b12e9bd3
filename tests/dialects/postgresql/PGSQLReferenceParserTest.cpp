// PostgreSQL's own parser (libpg_query, PostgreSQL 15's grammar) judges what the
// dialect renders: a statement and its rendering parse to the same tree, positions
// aside; and the scanner reads backslashes in strings as that parser does.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "VxTestPaths.h"

#include <pg_query.h>

#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The reference parser's reading of a text: its tree without the members that only
// say where things were written, or its message.
struct Reading {
  QString Tree;
  QString Error;
};

// A member "location":N or "stmt_len":N (a statement's length: the closing ';' may
// be dropped) says only where something was written; the JSON text loses it with the
// comma that joined it to its neighbours.
std::string WithoutPositions(const char* json)
{
  std::string out;
  out.reserve(std::strlen(json));
  for (const char* p = json; *p;) {
    const bool location = std::strncmp(p, "\"location\":", 11) == 0;
    const bool length = !location && std::strncmp(p, "\"stmt_len\":", 11) == 0;
    if (location || length) {
      p += 11;
      while (*p == '-' || (*p >= '0' && *p <= '9'))
        ++p;
      if (*p == ',')
        ++p;
      else if (!out.empty() && out.back() == ',')
        out.pop_back();
      continue;
    }
    out += *p++;
  }
  return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The two rewrites the renderer makes by design that PostgreSQL's tree still shows,
// though the server reads both forms alike: ASC, its default order, is never written,
// and SUBSTRING's arguments are always written with FROM and FOR (which the server
// reads as the call of pg_catalog.substring that the comma form resolves to).
void WithoutDesignedRewrites(std::string& tree)
{
  ReplaceAll(tree, R"("sortby_dir":"SORTBY_ASC")", R"("sortby_dir":"SORTBY_DEFAULT")");
  constexpr std::string_view sqlName =
      R"("funcname":[{"String":{"sval":"pg_catalog"}},{"String":{"sval":"substring"}}])";
  constexpr std::string_view callName = R"("funcname":[{"String":{"sval":"substring"}}])";
  constexpr std::string_view sqlForm = R"("funcformat":"COERCE_SQL_SYNTAX")";
  constexpr std::string_view callForm = R"("funcformat":"COERCE_EXPLICIT_CALL")";
  for (std::size_t at = tree.find(sqlName); at != std::string::npos; at = tree.find(sqlName, at)) {
    tree.replace(at, sqlName.size(), callName);
    // The same call's form: a member of this object, after its arguments.
    int depth = 0;
    for (std::size_t i = at + callName.size(); i < tree.size() && depth >= 0; ++i) {
      const char c = tree[i];
      if (c == '"' && depth == 0 && tree.compare(i, sqlForm.size(), sqlForm) == 0) {
        tree.replace(i, sqlForm.size(), callForm);
        break;
      }
      if (c == '"') {
        for (++i; i < tree.size() && tree[i] != '"'; ++i)
          if (tree[i] == '\\')
            ++i;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        --depth;
      }
    }
  }
}

Reading ReferenceReading(const QString& sql)
{
  const QByteArray utf8 = sql.toUtf8();
  PgQueryParseResult result = pg_query_parse(utf8.constData());
  Reading reading;
  if (result.error) {
    reading.Error = QString::fromUtf8(result.error->message);
  } else {
    std::string tree = WithoutPositions(result.parse_tree);
    WithoutDesignedRewrites(tree);
    reading.Tree = QString::fromStdString(tree);
  }
  pg_query_free_parse_result(result);
  return reading;
}

QString ReferenceError(const QString& sql)
{
  return ReferenceReading(sql).Error;
}

// Where two trees first differ, with a little of what follows on both sides.
std::string FirstDifference(const QString& a, const QString& b)
{
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i])
    ++i;
  const qsizetype from = std::max<qsizetype>(0, i - 40);
  return ("original: ..." + a.mid(from, 120) + "\n  rendered: ..." + b.mid(from, 120)).toStdString();
}

// How many statements failed, the first few reported in full.
int JudgeRenderings(const QStringList& statements, int* compared = nullptr)
{
  TvxPGSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  int failed = 0;
  int judged = 0;
  for (const QString& s : statements) {
    const Reading original = ReferenceReading(s);
    if (!original.Error.isEmpty()) {
      ++failed;
      ADD_FAILURE() << "PostgreSQL refuses the statement itself: " << original.Error.toStdString() << "\n  "
                    << s.toStdString();
      continue;
    }
    QString rendered;
    try {
      rendered = checker.Render(checker.Parse(s).get());
    } catch (const Exception& e) {
      ++failed;
      ADD_FAILURE() << "the dialect refuses: " << e.Message().toStdString() << "\n  " << s.toStdString();
      continue;
    }
    ++judged;
    const Reading again = ReferenceReading(rendered);
    if (!again.Error.isEmpty()) {
      if (++failed <= 10)
        ADD_FAILURE() << "PostgreSQL refuses the rendering: " << again.Error.toStdString() << "\n  "
                      << s.toStdString() << "\n  " << rendered.toStdString();
    } else if (again.Tree != original.Tree) {
      if (++failed <= 10)
        ADD_FAILURE() << "another tree\n  " << s.toStdString() << "\n  " << rendered.toStdString() << "\n  "
                      << FirstDifference(original.Tree, again.Tree);
    }
  }
  if (compared)
    *compared = judged;
  return failed;
}

TEST(PGSQLReferenceParser, TheCorpusRendersToTheSameTrees)
{
  const QStringList corpus =
      dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/postgresql/accepted.sql"));
  int compared = 0;
  EXPECT_EQ(JudgeRenderings(corpus, &compared), 0);
  // Every statement of the corpus is compared, none passed over.
  EXPECT_EQ(compared, corpus.size());
}

// Names written quoted that PostgreSQL would read otherwise bare: a keyword of its
// (the function NORMALIZE, TRIM's BOTH, BETWEEN SYMMETRIC), a name in another letter
// case; and the constructs the quoting has to get through (duplicate output names,
// a CTE's column list).
TEST(PGSQLReferenceParser, QuotedNamesKeepTheirMeaning)
{
  EXPECT_EQ(JudgeRenderings({
                QStringLiteral("SELECT \"normalize\"('abc', 'def')"),
                QStringLiteral("SELECT TRIM(\"both\") FROM t"),
                QStringLiteral("SELECT a BETWEEN \"symmetric\" AND b FROM t"),
                QStringLiteral("SELECT \"position\"(1), \"trim\"(a), \"coalesce\"(a) FROM t"),
                QStringLiteral("SELECT \"count\"(*), \"Count\"(a), \"Sum\"(a) FROM t"),
                QStringLiteral("SELECT \"left\".\"join\" FROM t AS \"left\""),
                QStringLiteral("SELECT \"time\", \"values\", \"user\" FROM \"table\""),
                QStringLiteral("SELECT a AS \"Category\", \"Name\" FROM \"Orders\" AS o"),
                QStringLiteral("SELECT \"a b\", \"1x\", \"a\"\"b\" FROM t"),
                QStringLiteral(
                    "SELECT inv1.w AS w, inv1.m AS m, inv1.v AS v, inv2.w AS w, inv2.m AS m, inv2.v AS v "
                    "FROM inv AS inv1 JOIN inv AS inv2 ON inv1.w = inv2.w WHERE inv1.m = 1 "
                    "ORDER BY inv1.w, inv1.m, inv1.v, inv2.m, inv2.v"),
                QStringLiteral("WITH x(n, b) AS (SELECT 1) SELECT * FROM x"),
            }),
            0);
}

// A plain string takes no backslash escape, an E'' string does: each text is one
// statement for both parsers, or for neither.
TEST(PGSQLReferenceParser, BackslashesInStrings)
{
  TvxPGSQLSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  for (const char* text : {"SELECT 'a\\'", "SELECT 'a\\' || 'b'", "SELECT E'a\\'b'", "SELECT e'a\\\\'",
                           "SELECT 'a\\' FROM t", "SELECT E'a\\'' FROM t", "SELECT E'a\\' FROM t"}) {
    const QString sql = QString::fromLatin1(text);
    bool ours = true;
    try {
      context.ParseSelect(sql);
    } catch (const Exception&) {
      ours = false;
    }
    EXPECT_EQ(ours, ReferenceError(sql).isEmpty()) << text;
  }
  context.SetSyntaxProvider(nullptr);
}

} // namespace
