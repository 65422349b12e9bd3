// The dialects registered in their fixed order, and the ones that answer the server
// probe before their grammar exists: they refuse to parse with a clear message.
#include "VxTestSupport.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The registration order; SQLite and MySQL register themselves at their places.
const QStringList kOrder = {
    "TvxUniversalSyntaxProvider", "TvxSQL92SyntaxProvider",    "TvxMSSQLSyntaxProvider",
    "TvxMSSQLCESyntaxProvider",   "TvxSQL2003SyntaxProvider",  "TvxSQL89SyntaxProvider",
    "TvxPGSQLSyntaxProvider",     "TvxSQLiteSyntaxProvider",   "TvxIBSyntaxProvider",
    "TvxOracleSyntaxProvider",    "TvxFirebirdSyntaxProvider", "TvxInformixSyntaxProvider",
    "TvxMSAccessSyntaxProvider",  "TvxSybaseSyntaxProvider",   "TvxDB2SyntaxProvider",
    "TvxMYSQLSyntaxProvider",     "TvxMimerSQLSyntaxProvider", "TvxTeradataSyntaxProvider",
    "TvxAdvantageSyntaxProvider", "TvxNetezzaSyntaxProvider"};

// The dialects that have a provider and no parser yet.
const QStringList kWithoutParser = {
    "TvxMSSQLSyntaxProvider",    "TvxMSSQLCESyntaxProvider",   "TvxSQL2003SyntaxProvider",
    "TvxSQL89SyntaxProvider",    "TvxIBSyntaxProvider",        "TvxOracleSyntaxProvider",
    "TvxFirebirdSyntaxProvider", "TvxInformixSyntaxProvider",  "TvxMSAccessSyntaxProvider",
    "TvxSybaseSyntaxProvider",   "TvxDB2SyntaxProvider",       "TvxMimerSQLSyntaxProvider",
    "TvxTeradataSyntaxProvider", "TvxAdvantageSyntaxProvider", "TvxNetezzaSyntaxProvider"};

QStringList RegisteredNames()
{
  QStringList names;
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (int i = 0; i < list.GetCount(); ++i)
    names << TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(i));
  return names;
}

TEST(DialectRegistration, EveryDialectOnceInTheFixedOrder)
{
  const QStringList names = RegisteredNames();
  QStringList expected = kOrder;
  // A dialect not built yet is simply absent; the others keep their relative order.
  for (const QString& later :
       {QStringLiteral("TvxSQLiteSyntaxProvider"), QStringLiteral("TvxMYSQLSyntaxProvider")})
    if (!names.contains(later))
      expected.removeOne(later);
  EXPECT_EQ(names, expected);
  EXPECT_FALSE(SyntaxProvidersList().FindClassByClassName("TvxAutoSyntaxProvider"));
}

TEST(DialectRegistration, DialectsWithoutParserSayWhyAndStillProbe)
{
  TvxBaseMetadataProvider noConnection;
  for (const QString& name : kWithoutParser) {
    SCOPED_TRACE(name.toStdString());
    const QMetaObject* cls = SyntaxProvidersList().FindClassByClassName(name);
    ASSERT_TRUE(cls);
    std::unique_ptr<TvxBaseSyntaxProvider> provider(TvxSyntaxProvidersList::CreateProvider(cls));
    TvxBaseSQLContext context;
    context.SetSyntaxProvider(provider.get());
    try {
      context.ParseSelect(QStringLiteral("select a from t"));
      ADD_FAILURE() << "parsed";
    } catch (const EVorlexError& e) {
      EXPECT_EQ(e.Message(), name + ": parsing is not available yet for this dialect");
    }
    EXPECT_THROW(provider->CreateScanner(), EVorlexError);
    // A probe that cannot reach a server is no claim to it.
    const TvxSyntaxSupportConectedServer answer = provider->IsSupportConnectedServer(&noConnection, nullptr);
    EXPECT_NE(answer, scsSupport);
    EXPECT_NE(answer, scsMaybeSupport);
    context.SetSyntaxProvider(nullptr);
  }
}

} // namespace
