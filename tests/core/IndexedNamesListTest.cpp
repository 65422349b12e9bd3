/*
 * Checks that an index over a list of qualified names gives the same positions as a linear search,
 * and that a context follows changes to its dialect's built-in functions. The first test builds
 * one index and probes it under three case rules, comparing both searches with one table. The
 * second replaces the dialect's function list between look-ups and watches both the position found
 * and the spelling that a function call is written with.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/context/TvxIndexedNamesList.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

// Alpha with a built-in function list that can change after contexts cached it.
class TFunctionsSyntaxProvider : public TvxAlphaSyntaxProvider {
public:
  using TvxAlphaSyntaxProvider::TvxAlphaSyntaxProvider;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override
  {
    // The list is emptied first so that its positions match those in Functions, which the expected
    // indexes rely on.
    list.Clear();
    for (const QString& name : Functions)
      list.AddBuiltin(name);
  }
  void SetFunctions(const QStringList& names)
  {
    Functions = names;
    // Comes after the assignment, so that whatever is refilled because of it reads the new names.
    BuiltinFunctionNamesChanged();
  }

private:
  QStringList Functions{"Left", "Right"};
};

struct IndexedNames : ParseTest {
  QObject owner;
  TFunctionsSyntaxProvider* dialect = new TFunctionsSyntaxProvider(&owner);
  TvxBaseSQLContext context;

  void SetUp() override { context.SetSyntaxProvider(dialect); }
  void TearDown() override
  {
    context.SetSyntaxProvider(nullptr);
    EXPECT_EQ(context.AstNodeCount(), 0);
    ParseTest::TearDown();
  }
  // schema may be null; a quoted part keeps its case.
  std::unique_ptr<TSQLQualifiedName> Name(const char16_t* schema, const char16_t* name, bool quoted)
  {
    auto result = NewNode<TSQLQualifiedName>(&context);
    result->AddName(QString::fromUtf16(name), quoted);
    // The quoted flag applies to the name alone; a schema is added in front of it and is always
    // unquoted.
    if (schema)
      result->AddPrefix(QString::fromUtf16(schema), false);
    return result;
  }
};

// The index must find exactly what the linear search finds, under every case rule,
// although its keys were made once, before the rule changed.
TEST_F(IndexedNames, FindsWhatTheLinearSearchFinds)
{
  auto names = std::make_unique<TSQLQualifiedNamesList>(&context);
  // Entries are added in the order of the numbers beside them, and the expected results are these
  // positions. Inserting a name in the middle would shift every later one.
  names->AddIdentifier("Count", false);                       // 0
  names->AddIdentifier("count", false);                       // 1: equal to 0 by every rule; 0 wins
  names->AddBuiltin("Coalesce");                              // 2
  names->AddIdentifier("Mixed", true);                        // 3: quoted
  names->Add(Name(u"s", u"Count", false));                    // 4: qualified
  names->AddIdentifier(QStringLiteral("stra\u00dfe"), false); // 5: upper-cases to STRASSE
  names->AddIdentifier("STRASSE", false);                     // 6
  names->AddIdentifier(QStringLiteral("\u212aey"), false);    // 7: Kelvin sign, lower-cases to k
  names->AddIdentifier(QStringLiteral("\u0131d"), false);     // 8: dotless i, upper-cases to I
  names->AddBuiltin("Key");                                   // 9: compared ignoring case (Kelvin folds to k)
  // The index takes over the list, and List() gives access to the same entries for the linear
  // search.
  const TvxIndexedNamesList index(std::move(names));

  // The bare probe strasse finds entry 5 where names are compared in upper case, because the sharp
  // s becomes SS. In lower case the sharp s stays, so entry 6 is the first match. KEY likewise
  // finds the built-in at 9 until lower-casing turns the Kelvin sign into k and entry 7 comes
  // first.
  struct Case {
    const char* name;
    const char16_t* schema;
    const char16_t* text;
    bool quoted;
    int nonSensitive, upper, lower; // expected index per rule
  } const cases[] = {
      {"DuplicateFirstWins", nullptr, u"COUNT", false, 0, 0, 0},
      {"QuotedMixedCase", nullptr, u"Count", true, 0, -1, -1},
      {"QuotedUpper", nullptr, u"COUNT", true, 0, 0, -1},
      {"BuiltinIgnoresCase", nullptr, u"cOALESCE", true, 2, 2, 2},
      {"QuotedEntryQuotedProbe", nullptr, u"mixed", true, 3, -1, -1},
      {"QuotedEntryBareProbe", nullptr, u"MIXED", false, 3, -1, -1},
      {"QualifiedMatchesQualified", u"S", u"COUNT", false, 4, 4, 4},
      {"QualifiedMissesBare", u"t", u"Count", false, -1, -1, -1},
      {"SharpSToAsciiProbe", nullptr, u"strasse", false, 5, 5, 6},
      {"SharpSProbe", nullptr, u"STRA\u00dfE", false, 5, 5, 5},
      {"KelvinSign", nullptr, u"KEY", false, 9, 9, 7},
      {"KelvinSignProbe", nullptr, u"\u212aEY", false, 7, 7, 7},
      {"DotlessI", nullptr, u"ID", false, 8, 8, -1},
      {"DotlessIProbe", nullptr, u"\u0131D", false, 8, 8, 8},
      {"Missing", nullptr, u"other", false, -1, -1, -1},
  };
  const struct {
    TvxIdentCaseSensitivity rule;
    // A pointer to member selects the column of expected positions that belongs to the rule, so
    // one table serves all three.
    int Case::*expected;
  } rules[] = {{icsNonSensitive, &Case::nonSensitive},
               {icsSensitiveUpperCase, &Case::upper},
               {icsSensitiveLowerCase, &Case::lower}};
  for (const auto& r : rules) {
    dialect->SetIdentCaseSens(r.rule);
    for (const auto& c : cases) {
      auto probe = Name(c.schema, c.text, c.quoted);
      EXPECT_EQ(index.IndexOf(probe.get()), c.*r.expected) << c.name << " rule " << int(r.rule);
      // Both searches are held to the same number, so a failure shows which of them departs from
      // the rule.
      EXPECT_EQ(index.List().FindByName(probe.get()), c.*r.expected) << c.name << " rule " << int(r.rule);
    }
  }
  EXPECT_EQ(index.IndexOf(nullptr), -1);
}

TEST_F(IndexedNames, BuiltinListChangedAfterItsFirstLookUp)
{
  auto right = Name(nullptr, u"RIGHT", false);
  // Finds Right at position 1 of the initial list. This first look-up matters, because the later
  // ones must not answer from what it left behind.
  EXPECT_EQ(context.IndexOfBuiltinFunctionName(right.get()), 1);
  dialect->SetFunctions({"right", "Left", "Right"});
  // The new list holds right at 0 and Right at 2, which are equal here, so the first one wins.
  EXPECT_EQ(context.IndexOfBuiltinFunctionName(right.get()), 0);
  auto call = NewNode<TSQLExpressionFunction>(&context, Name(nullptr, u"RIGHT", false));
  TSQLVavezar vavezar(nullptr);
  // The call was built with RIGHT but is written in the list's spelling.
  EXPECT_EQ(call->SimpleSQL(&vavezar), "right()");
  dialect->SetFunctions({"Left"});
  EXPECT_EQ(context.IndexOfBuiltinFunctionName(right.get()), -1);
  EXPECT_FALSE(context.IsNameOfBuiltinFunction(right.get()));
  // The same node now falls back to its own spelling, so the list is consulted at each writing and
  // not fixed when the node is made.
  EXPECT_EQ(call->SimpleSQL(&vavezar), "RIGHT()");
}

} // namespace
