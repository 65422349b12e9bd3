// The comparison of trees by what they write, over every golden input and corpus
// statement of every dialect: trees it finds alike are written as the same text, and
// the trees of one text are alike. The engine relies on the first to skip a load, so a
// single pair found alike whose texts differ would lose a change.
#include "VxCorpusDialects.h"
#include "VxTestSupport.h"

#include "GoldenFile.h"
#include "apps/roundtrip/VxDialects.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastRenderEquality.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

using namespace vx;

namespace {

// The select statements of a dialect's golden files and its corpus.
QStringList Statements(const QString& dialect)
{
  QStringList list;
  const QString goldenDir =
      QStringLiteral(VX_SOURCE_DIR "/tests/dialects/") + dialect + QStringLiteral("/golden");
  for (const QString& file : QDir(goldenDir).entryList({QStringLiteral("*.golden")}, QDir::Files, QDir::Name))
    for (const golden::Case& c : golden::ReadGoldenFile(goldenDir + QLatin1Char('/') + file))
      if (c.Entry == QLatin1String("select"))
        list << c.Input;
  QFile corpus(CorpusFile(dialect, QStringLiteral("accepted.sql")));
  if (corpus.open(QIODevice::ReadOnly))
    for (const QString& line : QString::fromUtf8(corpus.readAll()).split(QLatin1Char('\n')))
      if (!line.trimmed().isEmpty())
        list << line;
  return list;
}

// Builders whose options decide differently what the tree leaves to itself.
std::vector<std::unique_ptr<TSQLVavezar>> Vavezars()
{
  std::vector<std::unique_ptr<TSQLVavezar>> list;
  list.push_back(std::make_unique<TSQLVavezar>());
  auto always = std::make_unique<TSQLVavezarFast>();
  always->SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  always->SetAsKeywordInObjectAlias(TvxSkipKeywordMode::skPrintAlways);
  always->SetAsKeywordInExpressionAlias(TvxSkipKeywordMode::skPrintAlways);
  always->SetOuterKeywordInLinks(TvxSkipKeywordMode::skPrintAlways);
  always->SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  list.push_back(std::move(always));
  auto never = std::make_unique<TSQLVavezarFast>();
  never->SetKeywordFormat(TvxKeywordFormat::akfLowerCase);
  never->SetAsKeywordInObjectAlias(TvxSkipKeywordMode::skSkipIfPossible);
  never->SetOuterKeywordInLinks(TvxSkipKeywordMode::skSkipIfPossible);
  never->SetInnerKeywordInLinks(TvxSkipKeywordMode::skSkipIfPossible);
  list.push_back(std::move(never));
  return list;
}

struct Tally {
  int Statements = 0;
  int Pairs = 0;
  // Pairs written alike, and of those the ones the comparison finds.
  int WrittenAlike = 0;
  int FoundAlike = 0;
  QStringList Lost;    // found alike, written differently
  QStringList Unfound; // the trees of one text that the comparison told apart
};

// Each dialect runs as a test of its own: the corpora are large.
class RenderEquality : public ::testing::TestWithParam<const char*> {};

TEST_P(RenderEquality, TreesFoundAlikeAreWrittenAlikeOverEveryGoldenAndCorpusStatement)
{
  const QString dialect = QString::fromLatin1(GetParam());
  TvxSyntaxProvidersList& registered = SyntaxProvidersList();
  const QMetaObject* providerClass = nullptr;
  for (int p = 0; p < registered.GetCount(); ++p)
    if (DialectShortName(registered.GetItems(p)) == dialect)
      providerClass = registered.GetItems(p);
  ASSERT_TRUE(providerClass);
  const QStringList statements = Statements(dialect);
  ASSERT_FALSE(statements.isEmpty());
  Tally tally;
  const std::vector<std::unique_ptr<TSQLVavezar>> vavezars = Vavezars();
  // The Firebird corpus holds every server version's constructs.
  QStringList settings;
  if (dialect == QLatin1String("firebird"))
    settings << QStringLiteral("ServerVersion=svFirebird2_5");
  std::unique_ptr<TvxBaseSyntaxProvider> provider = CreateDialectProvider(providerClass, settings);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(provider.get());
  // Bound as the engine binds what it loads: names are written through their bindings.
  const auto parse = [&](const QString& text) -> std::unique_ptr<TSQLSelectStatement> {
    try {
      std::unique_ptr<TSQLSelectStatement> tree = context.ParseSelect(text);
      tree->SimplifyTreeRecursive();
      TastNodeList ctes, sources;
      tree->PrepareAndFixupRecursive(ctes, sources, nullptr);
      return tree;
    } catch (const Exception&) {
      return nullptr;
    }
  };
  std::unique_ptr<TSQLSelectStatement> previous;
  std::vector<QString> previousWritten(vavezars.size());
  for (const QString& text : statements) {
    std::unique_ptr<TSQLSelectStatement> tree = parse(text);
    if (!tree)
      continue;
    ++tally.Statements;
    std::unique_ptr<TSQLSelectStatement> same = parse(text);
    for (size_t v = 0; v < vavezars.size(); ++v) {
      TSQLVavezar& vavezar = *vavezars[v];
      QString written = tree->SimpleSQL(&vavezar);
      // Writing may settle how a tree spells a name (COMPUTE's aggregates): both are
      // compared as written.
      same->SimpleSQL(&vavezar);
      if (!RendersAlike(tree.get(), same.get(), vavezar) && tally.Unfound.size() < 10)
        tally.Unfound << text;
      const auto check = [&](TSQLSelectStatement* other, const QString& otherWritten, const char* what) {
        ++tally.Pairs;
        const bool alike = RendersAlike(tree.get(), other, vavezar);
        const bool writtenAlike = otherWritten == written;
        tally.WrittenAlike += writtenAlike;
        tally.FoundAlike += alike && writtenAlike;
        if (alike && !writtenAlike && tally.Lost.size() < 10)
          tally.Lost << QString::fromLatin1(what) + QStringLiteral(": ") + text;
      };
      // Its own rendering read back, which may differ in brackets, AS and quotes.
      if (v == 0 || tally.Statements % 4 == 0)
        if (std::unique_ptr<TSQLSelectStatement> reread = parse(written))
          check(reread.get(), reread->SimpleSQL(&vavezar), "reread");
      if (previous)
        check(previous.get(), previousWritten[v], "beside the one before");
      previousWritten[v] = std::move(written);
    }
    previous = std::move(tree);
  }
  EXPECT_GT(tally.Statements, 0);
  EXPECT_TRUE(tally.Lost.isEmpty()) << tally.Lost.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(tally.Unfound.isEmpty()) << tally.Unfound.join(QLatin1Char('\n')).toStdString();
  // How often a pair written alike is told without writing it (the rest are written).
  std::printf("%s: %d statements, %d pairs: %d written alike, %d of them found alike\n", GetParam(),
              tally.Statements, tally.Pairs, tally.WrittenAlike, tally.FoundAlike);
}

// The registered dialects with golden files or a corpus.
INSTANTIATE_TEST_SUITE_P(Dialects, RenderEquality,
                         ::testing::Values("universal", "sql92", "mssql", "sql2003", "sql89", "postgresql",
                                           "sqlite", "interbase", "oracle", "firebird", "informix", "access",
                                           "sybase", "db2", "mysql", "mimersql", "teradata", "advantage",
                                           "netezza"));

} // namespace
