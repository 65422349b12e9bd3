/*
 * Pins what the SQL:2003 provider answers about its dialect and how it takes part in parsing and
 * rendering. The answers are compared as exact values and ordered lists, so adding or reordering
 * an entry shows here. Parsing and building are tested together: a checker made on the provider
 * parses a text, renders the tree, and the result is compared letter by letter.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/sql2003/SQL2003Tokens.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SQL2003Provider, AnswersOfTheDialect)
{
  TvxSQL2003SyntaxProvider p;
  EXPECT_EQ(p.GetIdentCaseSens(), icsNonSensitive);
  EXPECT_FALSE(p.UseInformationSchema());
  EXPECT_EQ(p.ServerName(), "ANSI SQL2003");
  // Both arguments are null, so this is the answer given when there is no server to ask.
  EXPECT_EQ(p.IsSupportConnectedServer(nullptr, nullptr), scsDontKnow);
  EXPECT_TRUE(p.IsUniversalExpressions());
  EXPECT_TRUE(p.IsSupportCTE());
  EXPECT_TRUE(p.IsSupportNullOrdering());
  EXPECT_TRUE(p.IsSupportSchemas());
  // These are scanner token kinds, from _CharacterStringLiteral (7) to _BinaryStringLiteral (10).
  // Renumbering the scanner's kinds must be followed here.
  EXPECT_EQ(p.GetStringTokenIds(), (std::vector<int>{7, 8, 9, 10}));

  // The list starts with a foreign entry to prove that the call replaces the contents instead of
  // appending to them.
  QStringList ops{QStringLiteral("left over")};
  p.GetUnionOperatorsList(ops);
  EXPECT_EQ(ops, (QStringList{"Union", "Union All", "Except", "Intersect"}));

  // The names are tree objects and need a context, though none of the providers is set on it.
  TvxBaseSQLContext context;
  TSQLQualifiedNamesList names(&context);
  p.GetBuiltinFunctionNames(names);
  QStringList builtins;
  for (int i = 0; i < names.Count(); ++i)
    builtins << names.GetItems(i)->GetQualifiedNameWithoutQuotes();
  EXPECT_EQ(builtins, (QStringList{"Position",
                                   "Char_Length",
                                   "Character_Length",
                                   "Octet_Length",
                                   "Extract",
                                   "Cardinality",
                                   "Abs",
                                   "Mod",
                                   "Ln",
                                   "Exp",
                                   "Power",
                                   "SqRt",
                                   "Floor",
                                   "Ceil",
                                   "Ceiling",
                                   "Width_Bucket",
                                   "SubString",
                                   "Upper",
                                   "Lower",
                                   "Convert",
                                   "Translate",
                                   "Trim",
                                   "Overlay",
                                   "Normalize",
                                   "Current_Time",
                                   "LocalTime",
                                   "Current_Timestamp",
                                   "LocalTimestamp",
                                   "NullIf",
                                   "Coalesce",
                                   "Set"}));

  // The scanner's keyword list without ~ and the ODBC words, in its order.
  const QStringList keywords = p.GetKeywords();
  // The scanner's table has 305 entries, and six are left out here. ASSERT keeps first() and
  // last() from running on an empty list.
  ASSERT_EQ(keywords.size(), 299);
  EXPECT_EQ(keywords.first(), "abs");
  EXPECT_EQ(keywords.last(), "zone");
  EXPECT_FALSE(keywords.contains("end-exec"));
  // KeywordKind gives -1 for a word it does not know, so each listed word must be found in the
  // scanner's table.
  for (const QString& w : keywords)
    EXPECT_GE(sql2003::KeywordKind(w), 0) << w.toStdString();

  // Type names are matched whatever their case, and may consist of several words.
  for (const char* name : {"national character varying", "VARCHAR", "National Character", "binary"})
    EXPECT_FALSE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
  // The empty name counts as fixed size too.
  for (const char* name : {"integer", "decimal", ""})
    EXPECT_TRUE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
}

TEST(SQL2003Provider, StoredProceduresAreWrappedInTable)
{
  TvxSQL2003SyntaxProvider p;
  // Neither trimmed nor quoted.
  EXPECT_EQ(p.CreateWrapperForStoredProc(QStringLiteral(" p(1) ")), "TABLE( p(1) )");
  // Parse and Render share one checker, and the parsed tree is a temporary that lives until the
  // end of the full expression, long enough for Render.
  TvxStatementChecker checker(&p);
  // What the builder writes reads back as a table function.
  const QString rendered =
      checker.Render(checker.Parse(QStringLiteral("select x from table(s.p(1, 'a')) as r")).get());
  EXPECT_EQ(rendered, "Select x\nFrom Table(s.p(1, 'a')) As r");
}

// The switch is off in a new provider, so b can only have it on through Assign.
TEST(SQL2003Provider, AssignCopiesTheCatalogueSwitch)
{
  TvxSQL2003SyntaxProvider a, b;
  a.SetUseInformationSchema(true);
  b.Assign(&a);
  EXPECT_TRUE(b.UseInformationSchema());
}

TEST(SQL2003Provider, RegisteredFifth)
{
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  // Guards the access to index 4, the fifth place counted from 0. More than five providers are
  // allowed, but this one must keep its place. The list holds meta-objects, not provider
  // instances.
  ASSERT_GE(list.GetCount(), 5);
  EXPECT_EQ(list.GetItems(4), &TvxSQL2003SyntaxProvider::staticMetaObject);
}

// Besides the tilde, this covers the N prefix of a string, which is kept, and the null ordering
// after a sort direction.
TEST(SQL2003Provider, ParsesThroughTheContext)
{
  TvxSQL2003SyntaxProvider p;
  TvxStatementChecker checker(&p);
  // The tilde is spaced: ~a would read back as a name.
  EXPECT_EQ(checker.Render(
                checker.Parse(QStringLiteral("select ~ a, N'x' from t order by 1 desc nulls first")).get()),
            "Select ~ a,\n  N'x'\nFrom t\nOrder By 1 Desc Nulls First");
}

} // namespace
