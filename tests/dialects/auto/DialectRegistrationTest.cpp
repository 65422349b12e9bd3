// The dialects registered in their fixed order, and the ones that answer the server
// probe before their grammar exists: they refuse to parse with a clear message.
#include "VxTestSupport.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/parse/TvxBaseParser.h"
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

// Decision work per significant token of a statement whose brackets nest depth
// deep in the select list (where a bracket may open a sub-query), in WHERE
// (where it may open a condition) and in a function argument.
double NestedBracketWorkPerToken(const TvxBaseSyntaxProvider& provider, int depth)
{
  const QString open(depth, QLatin1Char('(')), close(depth, QLatin1Char(')'));
  const QString text = QStringLiteral("SELECT ") + open + QStringLiteral("a + 1") + close +
                       QStringLiteral(" AS x FROM t WHERE ") + open + QStringLiteral("b = 1") + close +
                       QStringLiteral(" AND f(") + open + QStringLiteral("c") + close +
                       QStringLiteral(") > 0");
  auto scanner = provider.CreateScanner();
  scanner->Init(text);
  auto parser = provider.CreateParser(scanner.get(), nullptr);
  // The general scheme, which counts its work (the deterministic walk makes no
  // way points and hands deep nesting to it).
  EXPECT_TRUE(parser->Decide([&](TvxWayPointsList& l) { parser->EntryWayCalc(TvxParseEntry::Select, l); }))
      << depth;
  int tokens = 0;
  for (const TvxToken& t : scanner->Tokens())
    tokens += t.IsSignificant();
  return double(parser->Work()) / tokens;
}

// A level of brackets costs the same decision work however deep it lies: a
// bracket that may open a sub-query must not explore every inner level again.
TEST(DialectRegistration, EveryParserDecidesNestedBracketsInLinearWork)
{
  for (const QString& name : RegisteredNames()) {
    SCOPED_TRACE(name.toStdString());
    std::unique_ptr<TvxBaseSyntaxProvider> provider(
        TvxSyntaxProvidersList::CreateProvider(SyntaxProvidersList().FindClassByClassName(name)));
    const double shallow = NestedBracketWorkPerToken(*provider, 10);
    EXPECT_LE(NestedBracketWorkPerToken(*provider, 40), 1.25 * shallow);
  }
}

} // namespace
