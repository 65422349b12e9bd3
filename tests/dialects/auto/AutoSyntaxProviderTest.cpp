// The auto-detecting provider: the shared universal provider answers until the first
// catalogue request detects the dialect, once; from then on the detected dialect
// answers everything but the few questions the auto provider keeps.
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxStringsLogger.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/auto/TvxAutoSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Runs no SQL; loads nothing itself.
class TNoSqlProvider : public TvxBaseMetadataProvider {
public:
  using TvxBaseMetadataProvider::TvxBaseMetadataProvider;
  // With SQL refused the detection cannot probe a server, so it ends with the universal fallback.
  bool GetCanExecSQL() const override { return false; }
  void LoadMetadataObjects(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                           const TvxMetadataFilter*, const TSQLQualifiedName*) override
  {
    // Counts the requests that the auto provider passes on after its detection step.
    ++ObjectLoads;
  }
  int ObjectLoads = 0;
};

// Fails while asked whether it can run SQL, as a lost connection would.
class TBrokenProvider : public TNoSqlProvider {
public:
  using TNoSqlProvider::TNoSqlProvider;
  // The exception leaves from inside the detection, which is the moment the retry test needs.
  bool GetCanExecSQL() const override
  {
    if (Broken)
      throw EVorlexError(QStringLiteral("connection lost"));
    return false;
  }
  // Cleared by the test to let the same provider answer normally on the second try.
  bool Broken = true;
};

// Receives the change event; the count tells one notification from none or several.
struct ChangeCounter {
  int count = 0;
  void Fired(TObject*) { ++count; }
};

class AutoSyntaxProvider : public testing::Test {
protected:
  // Declared before autoProvider, so it is destroyed after it; the handler holds a plain pointer
  // to this member.
  ChangeCounter changed;
  std::shared_ptr<TvxStringsLogger> logger = std::make_shared<TvxStringsLogger>();
  TvxAutoSyntaxProvider autoProvider;
  TvxBaseSQLContext context;

  // The logger and the handler are attached before a test can make a request, so no detection line
  // or change goes unseen.
  void SetUp() override
  {
    autoProvider.SetLogger(logger);
    autoProvider.OnChanged().AddHandler<&ChangeCounter::Fired>(&changed);
    context.SetSyntaxProvider(&autoProvider);
  }
  void TearDown() override
  {
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  // The detection lines logged so far, without the logger's prefix.
  QStringList DetectionLines()
  {
    // Keeps just the text behind the marker and skips other log lines, so tests can compare whole
    // lists whatever else is logged.
    QStringList lines;
    const QString marker = QStringLiteral("TvxAutoSyntaxProvider.DetectSyntaxProvider: ");
    for (const QString& line : logger->Lines())
      if (const qsizetype at = line.indexOf(marker); at >= 0)
        lines << line.mid(at + marker.size());
    return lines;
  }
  // Makes the kind of request that triggers the detection. The container lives for this call
  // alone, since the tests look at the detection and the request count and not at loaded objects.
  void LoadObjects()
  {
    TvxMetadataContainer container(&context);
    autoProvider.LoadMetadataObjects(&context, nullptr, &container, nullptr, nullptr);
  }
};

TEST_F(AutoSyntaxProvider, BeforeAnyCatalogueRequestTheSharedUniversalProviderAnswers)
{
  TNoSqlProvider provider;
  context.SetMetadataProvider(&provider);
  EXPECT_FALSE(autoProvider.IsSyntaxProviderDetected());
  EXPECT_EQ(autoProvider.GetSyntaxProviderInternal(), &TvxAutoSyntaxProvider::SharedUniversalProvider());
  EXPECT_EQ(autoProvider.ServerName(), "Universal Syntax");
  // The bracket marks the shared provider, which is set to MSSQL; a universal provider made by a
  // failed detection quotes with a double quote instead. The quote character thus tells which of
  // the two is answering.
  EXPECT_EQ(autoProvider.GetQuoteBegin(), "[");
  EXPECT_FALSE(autoProvider.IsSupportCTE());
  // The schema list is the metadata provider's business: no detection for it.
  TSQLIdentifiersCollection schemas(&context);
  autoProvider.GetSchemasList(&context, nullptr, &schemas, nullptr);
  EXPECT_FALSE(autoProvider.IsSyntaxProviderDetected());
  EXPECT_TRUE(DetectionLines().isEmpty());
}

TEST_F(AutoSyntaxProvider, DetectsOnceWithThreeLinesAndOneChange)
{
  TNoSqlProvider provider;
  context.SetMetadataProvider(&provider);
  LoadObjects();
  // With no SQL to run the fallback is logged between the start and the end line.
  const QStringList lines = {"start syntax detection", "autodetection failed, use TvxUniversalSyntaxProvider",
                             "end syntax detection"};
  EXPECT_EQ(DetectionLines(), lines);
  EXPECT_EQ(changed.count, 1);
  EXPECT_EQ(provider.ObjectLoads, 1) << "the request itself goes on to the metadata provider";

  // Nothing runs SQL: a universal provider of its own, for the unknown server.
  ASSERT_TRUE(autoProvider.IsSyntaxProviderDetected());
  // The cast gives null for any other dialect, and the next check tells this instance from the
  // shared one, which must not take over the settings of one detection.
  auto* universal = qobject_cast<TvxUniversalSyntaxProvider*>(autoProvider.GetSyntaxProviderInternal());
  ASSERT_TRUE(universal);
  EXPECT_NE(universal, &TvxAutoSyntaxProvider::SharedUniversalProvider());
  EXPECT_FALSE(universal->AutoDetectServer());
  EXPECT_EQ(universal->GetPreferredServer(), ustUnknown);
  EXPECT_EQ(universal->GetUsedServer(), ustUnknown);
  EXPECT_EQ(autoProvider.GetQuoteBegin(), "\"");

  // Neither a second object request nor a relations request detects again, so the lines and the
  // change count stay the same. The object count reaches 2 from the two LoadObjects calls, as
  // relations are not counted there.
  LoadObjects();
  auto schemas = std::make_unique<TSQLIdentifiersCollection>(&context);
  autoProvider.LoadMetadataRelations(&context, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(DetectionLines(), lines);
  EXPECT_EQ(changed.count, 1);
  EXPECT_EQ(provider.ObjectLoads, 2);
}

TEST_F(AutoSyntaxProvider, AFailedDetectionLogsItsEndAndTheNextRequestTriesAgain)
{
  TBrokenProvider provider;
  context.SetMetadataProvider(&provider);
  // The error reaches the caller, yet the end line is logged on the way out. No fallback line
  // appears and no dialect is kept, because a lost connection says nothing about which server it
  // is.
  EXPECT_THROW(LoadObjects(), EVorlexError);
  EXPECT_EQ(DetectionLines(), QStringList({"start syntax detection", "end syntax detection"}));
  EXPECT_FALSE(autoProvider.IsSyntaxProviderDetected());
  EXPECT_EQ(changed.count, 0);

  provider.Broken = false;
  LoadObjects();
  EXPECT_TRUE(autoProvider.IsSyntaxProviderDetected());
  // Two lines come from the failed try and three from the complete one.
  EXPECT_EQ(DetectionLines().size(), 5);
  EXPECT_EQ(changed.count, 1);
}

TEST_F(AutoSyntaxProvider, ForwardsToTheDialectSetAndReturnsToTheSharedOneWithoutIt)
{
  // Choosing a class by hand counts as detected and needs no catalogue request.
  autoProvider.SetSyntaxProviderInternalClass(&TvxPGSQLSyntaxProvider::staticMetaObject);
  ASSERT_TRUE(autoProvider.IsSyntaxProviderDetected());
  EXPECT_EQ(autoProvider.ServerName(), "PostgreSQL");
  EXPECT_TRUE(autoProvider.IsSupportCTE());
  EXPECT_EQ(autoProvider.GetIdentCaseSens(), icsSensitiveLowerCase);
  // Kept by the auto provider whatever the dialect.
  EXPECT_TRUE(autoProvider.IsSupportLeftANSIJoin());
  // Compared with a fresh PostgreSQL provider instead of a fixed text, so the check follows that
  // dialect's own format.
  EXPECT_EQ(autoProvider.GetTimeString(QTime(10, 20, 30)),
            TvxPGSQLSyntaxProvider().GetTimeString(QTime(10, 20, 30)));

  // Scanner and parser are the dialect's: LIMIT is PostgreSQL, not universal.
  TvxStatementChecker checker(&autoProvider);
  std::unique_ptr<TSQLSelectStatement> statement = checker.Parse(QStringLiteral("select a from t limit 5"));
  // A statement without an offset must clear the old value, which the check for an empty string
  // below proves.
  QString offset = QStringLiteral("stale");
  QString count;
  EXPECT_TRUE(autoProvider.GetDaderLimits(statement.get(), offset, count));
  EXPECT_EQ(offset, "");
  EXPECT_EQ(count, "5");

  // The dialect's own fields query; the auto provider's switch decides whether it
  // carries the limit.
  autoProvider.SetAppendLimitsForFieldsDader(false);
  EXPECT_EQ(autoProvider.GetDaderToLoadFieldsForTable(QString(), QStringLiteral("t")), "select * from t a");
  autoProvider.SetAppendLimitsForFieldsDader(true);
  // LIMIT 0 asks for the columns without rows, and switching it off above leaves the plain query.
  EXPECT_EQ(autoProvider.GetDaderToLoadFieldsForTable(QString(), QStringLiteral("t")),
            "select * from t a limit 0");

  // A null class drops the dialect, and the shared universal provider answers again.
  autoProvider.SetSyntaxProviderInternalClass(nullptr);
  EXPECT_FALSE(autoProvider.IsSyntaxProviderDetected());
  EXPECT_EQ(autoProvider.ServerName(), "Universal Syntax");
  TNoSqlProvider provider;
  context.SetMetadataProvider(&provider);
  LoadObjects();
  // Exactly three lines in total: the dialect set by hand logged nothing, and the load after the
  // reset ran one full detection.
  EXPECT_EQ(DetectionLines().size(), 3);
}

TEST_F(AutoSyntaxProvider, AssignCopiesTheDialectWithoutWritingTheSharedProvider)
{
  autoProvider.SetSyntaxProviderInternalClass(&TvxPGSQLSyntaxProvider::staticMetaObject);
  // The static cast relies on the class set on the line above.
  auto* pg = static_cast<TvxPGSQLSyntaxProvider*>(autoProvider.GetSyntaxProviderInternal());
  // An operator list unlike the default marks this instance, so the copy can be shown to take over
  // settings and not just the class.
  pg->SetComparisonOperators({QStringLiteral("~~")});

  TvxAutoSyntaxProvider copy;
  copy.Assign(&autoProvider);
  ASSERT_TRUE(copy.IsSyntaxProviderDetected());
  auto* copied = qobject_cast<TvxPGSQLSyntaxProvider*>(copy.GetSyntaxProviderInternal());
  ASSERT_TRUE(copied);
  // The copy must hold an instance of its own; sharing one would let a change in either provider
  // reach the other.
  EXPECT_NE(copied, pg);
  EXPECT_EQ(copied->ComparisonOperators(), QStringList({"~~"}));

  // A detected universal dialect copied into an undetected provider becomes its own.
  TvxAutoSyntaxProvider failed;
  TNoSqlProvider provider;
  context.SetMetadataProvider(&provider);
  // The context now points to the local provider in place of the fixture's, so the load below runs
  // with the provider under test.
  context.SetSyntaxProvider(&failed);
  TvxMetadataContainer container(&context);
  failed.LoadMetadataObjects(&context, nullptr, &container, nullptr, nullptr);
  TvxAutoSyntaxProvider fresh;
  fresh.Assign(&failed);
  ASSERT_TRUE(fresh.IsSyntaxProviderDetected());
  EXPECT_NE(fresh.GetSyntaxProviderInternal(), &TvxAutoSyntaxProvider::SharedUniversalProvider());
  EXPECT_EQ(fresh.GetQuoteBegin(), "\"");
  // Still MSSQL, so neither the detection nor Assign wrote the unknown server of the copied
  // dialect into the object that undetected providers share.
  EXPECT_EQ(TvxAutoSyntaxProvider::SharedUniversalProvider().GetUsedServer(), ustMSSQL);
  // The local provider is destroyed before TearDown runs, so the context has to let go of it here.
  context.SetSyntaxProvider(nullptr);
}

} // namespace
