/*
 * Checks what the universal syntax provider answers about SQL servers and how those answers reach
 * contexts and rendered SQL. The provider holds a preferred server and a used one; the used
 * server's descriptor decides traits such as quotes, identifier case and join support. Setting one
 * server leaves the other alone, and the tests also watch which setters notify listeners. The last
 * tests go through the meta-object properties, a full parse and render, and the global provider
 * list.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Target for OnChanged handlers. The handler signature passes an object, which is left unnamed
// because only the number of calls matters.
struct Counter {
  int Count = 0;
  void Fired(TObject*) { ++Count; }
};

// One expected row per server. Rows are filled by position, so a new flag has to be added at the
// same place in the struct and in each row of the table.
struct TraitsCase {
  TvxUniversalSyntaxServerType Server;
  TvxIdentCaseSensitivity Case;
  bool BinaryJoins, CrossJoin, Universal, Databases, Schemas;
  const char* QuoteBegin;
  const char* QuoteEnd;
};

// Neighbouring flags are independent of each other: MySQL has databases but no schemas, Oracle has
// schemas but no databases, and MS Access alone forces binary joins.
const TraitsCase kTraits[] = {
    {ustMSSQL, icsNonSensitive, false, true, false, true, true, "[", "]"},
    {ustMSAccess, icsNonSensitive, true, false, true, false, false, "[", "]"},
    {ustMySQL, icsSensitiveUpperCase, false, true, true, true, false, "`", "`"},
    {ustOracle, icsSensitiveUpperCase, false, true, false, false, true, "\"", "\""},
    {ustPostgreSQL, icsSensitiveLowerCase, false, true, true, true, true, "\"", "\""},
    {ustFirebird, icsSensitiveUpperCase, false, false, false, false, false, "\"", "\""},
    {ustInterbase, icsSensitiveUpperCase, false, false, false, false, false, "\"", "\""},
    {ustDB2, icsSensitiveUpperCase, false, true, false, true, true, "\"", "\""},
    {ustSybase, icsNonSensitive, false, true, false, true, true, "[", "]"},
    {ustInformix, icsSensitiveUpperCase, false, true, false, true, true, "\"", "\""},
    {ustSQLite, icsSensitiveUpperCase, false, true, false, false, false, "\"", "\""},
    {ustUnknown, icsNonSensitive, false, true, false, true, true, "\"", "\""},
};

// The provider answers the traits of whichever server it uses.
TEST(UniversalProvider, AnswersFollowTheServerInUse)
{
  // A single provider runs through the whole table, so an answer left over from the previous
  // server would show up as a mismatch in the next row.
  TvxUniversalSyntaxProvider p;
  for (const TraitsCase& c : kTraits) {
    SCOPED_TRACE(int(c.Server));
    p.SetUsedServer(c.Server);
    EXPECT_EQ(p.GetUsedServer(), c.Server);
    EXPECT_EQ(p.UsedDescriptor()->ServerType(), c.Server);
    EXPECT_EQ(p.GetIdentCaseSens(), c.Case);
    EXPECT_EQ(p.IsForceBinaryANSIJoins(), c.BinaryJoins);
    EXPECT_EQ(p.IsSupportCrossJoin(), c.CrossJoin);
    EXPECT_EQ(p.IsUniversalExpressions(), c.Universal);
    EXPECT_EQ(p.IsSupportDatabases(), c.Databases);
    EXPECT_EQ(p.IsSupportSchemas(), c.Schemas);
    EXPECT_EQ(p.GetQuoteBegin(), QString::fromLatin1(c.QuoteBegin));
    EXPECT_EQ(p.GetQuoteEnd(), QString::fromLatin1(c.QuoteEnd));
  }
}

// Pins the answers of a freshly made provider, before any server is chosen.
TEST(UniversalProvider, OwnAnswers)
{
  TvxUniversalSyntaxProvider p;
  EXPECT_EQ(p.ServerName(), "Universal Syntax");
  EXPECT_EQ(p.GetPreferredServer(), ustMSSQL);
  EXPECT_EQ(p.GetUsedServer(), ustMSSQL);
  EXPECT_TRUE(p.AutoDetectServer());
  EXPECT_TRUE(p.IsOuterKeywordInLinksMandatory());
  EXPECT_TRUE(p.IsAsKeywordInExpressionAliasMandatory());
  EXPECT_FALSE(p.IsAsKeywordInObjectAliasMandatory());
  EXPECT_TRUE(p.IsSupportProcedures());
  EXPECT_TRUE(p.IsSupportSynonyms());
  EXPECT_FALSE(p.IsSupportCTE());
  EXPECT_FALSE(p.IsSupportSubDaderCTE());
  EXPECT_EQ(p.GetStringTokenIds(), std::vector<int>{10});

  QStringList ops;
  p.GetUnionOperatorsList(ops);
  EXPECT_EQ(ops, (QStringList{"Union", "Union All", "Except", "Intersect"}));

  TvxBaseSQLContext context;
  TSQLQualifiedNamesList names(&context);
  p.GetBuiltinFunctionNames(names);
  // Stops the test on a wrong count, since the index 15 below is valid only with 16 names.
  ASSERT_EQ(names.Count(), 16);
  EXPECT_EQ(names.GetItems(0)->GetQualifiedNameWithoutQuotes(), "Position");
  EXPECT_EQ(names.GetItems(15)->GetQualifiedNameWithoutQuotes(), "Coalesce");

  // Letter case does not matter for the type names, but the whole name has to match: varchar is
  // not of fixed size, while varchar2, which merely begins with it, is reported as fixed.
  for (const char* name : {"VarChar", "varchar", "NATIONAL CHARACTER VARYING", "binary"})
    EXPECT_FALSE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
  for (const char* name : {"integer", "date", "varchar2"})
    EXPECT_TRUE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
}

TEST(UniversalProvider, PreferredAndUsedServers)
{
  TvxUniversalSyntaxProvider p;
  p.SetPreferredServer(ustMySQL);
  EXPECT_EQ(p.GetPreferredServer(), ustMySQL);
  EXPECT_EQ(p.GetUsedServer(), ustMSSQL) << "the descriptor in use stays";

  // The cast produces a value that has no descriptor, which makes the lookup throw.
  const auto bad = static_cast<TvxUniversalSyntaxServerType>(12);
  try {
    p.SetUsedServer(bad);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TvxUniversalSyntaxProvider.FindServerDescriptorByServerType: unknown server type");
  }
  EXPECT_THROW(p.SetPreferredServer(bad), Exception);
  // A rejected value leaves both settings as they were: still MS SQL in use and MySQL preferred.
  EXPECT_EQ(p.GetUsedServer(), ustMSSQL);
  EXPECT_EQ(p.GetPreferredServer(), ustMySQL);
  // ustUnknown is a regular server type with its own descriptor, unlike a value outside the known
  // ones.
  EXPECT_EQ(p.FindServerDescriptorByServerType(ustUnknown)->ClassName(), "TvxUnknownServerDescriptor");

  TvxUniversalSyntaxProvider copy;
  // The copy gets its own names first, so that Assign would visibly overwrite them if it carried
  // the list over. The source is then moved away from the defaults, so that the settings it does
  // carry over can be told apart from those of a new provider.
  copy.SetBuiltinFunctionNames({"Only"});
  p.SetAutoDetectServer(false);
  p.SetUsedServer(ustPostgreSQL);
  copy.Assign(&p);
  EXPECT_FALSE(copy.AutoDetectServer());
  EXPECT_EQ(copy.GetPreferredServer(), ustMySQL);
  EXPECT_EQ(copy.GetUsedServer(), ustPostgreSQL);
  EXPECT_EQ(copy.BuiltinFunctionNames(), QStringList{"Only"}) << "not copied";
}

// A context made before the names change answers with the new names; the change
// fires no notification (detection sets the server on every parse).
TEST(UniversalProvider, ContextsSeeNewBuiltinFunctionNames)
{
  TvxUniversalSyntaxProvider p;
  TvxStatementChecker checker(&p);
  TvxBaseSQLContext& context = checker.Context();
  Counter changes;
  p.OnChanged().AddHandler<&Counter::Fired>(&changes);
  TSQLQualifiedNamesList names(&context);
  names.AddBuiltin(QStringLiteral("COALESCE"));
  names.AddBuiltin(QStringLiteral("median"));
  TSQLQualifiedName* coalesce = names.GetItems(0);
  TSQLQualifiedName* median = names.GetItems(1);
  // Names are matched without regard to case: COALESCE is found although the provider spells it
  // Coalesce.
  EXPECT_TRUE(context.IsNameOfBuiltinFunction(coalesce));
  EXPECT_FALSE(context.IsNameOfBuiltinFunction(median));
  // The new list replaces the old one instead of extending it, so coalesce stops being a builtin
  // for the same context.
  p.SetBuiltinFunctionNames({QStringLiteral("Median")});
  EXPECT_FALSE(context.IsNameOfBuiltinFunction(coalesce));
  EXPECT_TRUE(context.IsNameOfBuiltinFunction(median));
  // Normalising takes the spelling from the provider's list, which turns median into Median.
  context.BuiltinFunctionNormalize(median);
  EXPECT_EQ(median->GetQualifiedName(), "Median");
  // Neither setting the same names again nor switching the server may raise the count.
  p.SetBuiltinFunctionNames({QStringLiteral("Median")});
  p.SetUsedServer(ustMySQL);
  EXPECT_EQ(changes.Count, 0);
}

// The setter is the inherited one: it notifies, while the getter keeps
// answering the descriptor's rule.
TEST(UniversalProvider, IdentCaseSetterNotifiesButGetterFollowsTheDescriptor)
{
  TvxUniversalSyntaxProvider p;
  Counter changes;
  p.OnChanged().AddHandler<&Counter::Fired>(&changes);
  // MS SQL is in use, so the getter answers icsNonSensitive both before and after this call. The
  // value set here differs from that answer, and that is enough to notify once.
  p.SetIdentCaseSens(icsSensitiveLowerCase);
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(p.GetIdentCaseSens(), icsNonSensitive);
  // The setter compares with the getter's answer, not with the icsSensitiveLowerCase passed
  // before, so this call counts as no change.
  p.SetIdentCaseSens(icsNonSensitive);
  EXPECT_EQ(changes.Count, 1) << "equal to what the getter reports";
}

// Published properties are stored by name, as the properties XML writes them.
TEST(UniversalProvider, PublishedProperties)
{
  TvxUniversalSyntaxProvider p;
  p.SetPreferredServer(ustPostgreSQL);
  const QMetaObject* mo = p.metaObject();
  const QMetaProperty preferred = mo->property(mo->indexOfProperty("PreferredServer"));
  // An unknown name gives index -1 and an invalid property, so a renamed property fails here and
  // not in the reads below.
  ASSERT_TRUE(preferred.isValid());
  ASSERT_TRUE(preferred.isEnumType());
  // The enumerator's key is compared, not its number, so the enum has to be registered with the
  // meta-object system.
  EXPECT_STREQ(preferred.enumerator().valueToKey(preferred.read(&p).toInt()), "ustPostgreSQL");
  ASSERT_TRUE(preferred.write(&p, QVariant::fromValue(ustSQLite)));
  EXPECT_EQ(p.GetPreferredServer(), ustSQLite);
  EXPECT_TRUE(p.setProperty("AutoDetectServer", false));
  EXPECT_FALSE(p.AutoDetectServer());
  EXPECT_EQ(p.property("BuiltinFunctionNames").toStringList().size(), 16);
}

// Quotes, AS and OUTER in the rendering come from the provider's answers.
TEST(UniversalProvider, RenderingFollowsTheServerInUse)
{
  TvxUniversalSyntaxProvider p;
  TvxStatementChecker checker(&p);
  // The text leaves out AS and OUTER on purpose: both have to be added by the rendering. Its
  // bracketed name parses whichever server is in use, and only the output changes to that server's
  // quotes.
  const QString sql = QStringLiteral("select [x y] a from t left join u on 1 = 1");
  EXPECT_EQ(checker.Render(checker.Parse(sql).get()), "Select [x y] As a\nFrom t\n  Left Outer Join u On 1 = 1");
  p.SetUsedServer(ustMySQL);
  EXPECT_EQ(checker.Render(checker.Parse(sql).get()), "Select `x y` As a\nFrom t\n  Left Outer Join u On 1 = 1");
  p.SetUsedServer(ustUnknown);
  EXPECT_EQ(checker.Render(checker.Parse(sql).get()), "Select \"x y\" As a\nFrom t\n  Left Outer Join u On 1 = 1");
}

TEST(UniversalProvider, RegisteredFirst)
{
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  ASSERT_GE(list.GetCount(), 1);
  // The list holds meta-objects, not providers, so entries are compared by address and an instance
  // has to be created before it can be asked for its name.
  EXPECT_EQ(list.GetItems(0), &TvxUniversalSyntaxProvider::staticMetaObject);
  QObject owner;
  TvxBaseSyntaxProvider* made = TvxSyntaxProvidersList::CreateProvider(list.GetItems(0), &owner);
  EXPECT_EQ(made->ServerName(), "Universal Syntax");
}

} // namespace
