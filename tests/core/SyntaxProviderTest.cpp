/*
 * Pins what TvxBaseSyntaxProvider answers when a dialect overrides nothing, and how the registry
 * finds and creates dialects by class. Most tests ask a bare base provider, and turn to the alpha
 * and beta fixtures or the detecting dialect declared here where a subclass has to answer
 * differently. Providers, contexts and lists are local to each test; the date test also changes
 * the process-wide default locale and puts it back. The .moc include at the end supplies the
 * meta-object code for the Q_OBJECT class declared in this source.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace vxtest {

// A dialect that reads its server version and has a setting of its own.
class TDetectingSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT
public:
  // Invokable, so the class can also be built through its meta-object, the ability the registry
  // test below demands of a class before it may register.
  Q_INVOKABLE explicit TDetectingSyntaxProvider(QObject* owner = nullptr) : TvxBaseSyntaxProvider(owner) {}
  // This answer decides whether detection can be on at all: a new object of this class has it on,
  // while the base stays off even after SetDetectServerVersion(true).
  bool CanDetectServerVersion() const override { return true; }
};

} // namespace vxtest

namespace {

// Counts calls and ignores the sender, so it shows how often an event fired but not for which
// object.
struct ChangeCounter {
  int count = 0;
  void Fired(TObject*) { ++count; }
};

// The scanner is loaded by Init before a parser is built over it. The parser receives a plain
// pointer, so the test keeps ownership; being declared later, the parser is destroyed before the
// scanner and the context it was given.
TEST(SyntaxProvider, ScannerAndParserComeFromTheDialect)
{
  TvxAlphaSyntaxProvider alpha;
  auto scanner = alpha.CreateScanner();
  scanner->Init("select a");
  // Token kinds are compared through Alpha's own table, not through a number fixed in the test.
  EXPECT_EQ(scanner->GetToken(0).Kind(), KindsOf(Dialect::Alpha).SELECT);
  TvxBaseSQLContext context;
  auto parser = alpha.CreateParser(scanner.get(), &context);
  EXPECT_EQ(parser->SQLContext(), &context);
  EXPECT_TRUE(parser->Decide(TvxParseEntry::Select));

  // The base has neither: a programming error of the dialect, reported, not a crash.
  TvxBaseSyntaxProvider base;
  EXPECT_THROW(base.CreateScanner(), EInvalidOperation);
  EXPECT_THROW(base.CreateParser(scanner.get(), &context), EInvalidOperation);
  EXPECT_THROW(base.GetStringTokenIds(), EInvalidOperation);
}

// One three-valued setting answers two questions. Both sensitive values make identifiers case
// sensitive, but only the upper-case one folds unquoted names to upper case.
TEST(SyntaxProvider, CaseRuleChangesAreAnnounced)
{
  TvxBaseSyntaxProvider p;
  ChangeCounter changed;
  p.OnChanged().AddHandler<&ChangeCounter::Fired>(&changed);
  EXPECT_EQ(p.GetIdentCaseSens(), icsSensitiveUpperCase);
  EXPECT_TRUE(p.IsIdentifiersCaseSensitive());
  EXPECT_TRUE(p.IsNonQuotedIdentifiersToUpperCase());
  // Setting the value already held must stay silent: the count is still 0 here and reaches 1 only
  // with the next, different value.
  p.SetIdentCaseSens(icsSensitiveUpperCase);
  EXPECT_EQ(changed.count, 0);
  p.SetIdentCaseSens(icsSensitiveLowerCase);
  EXPECT_EQ(changed.count, 1);
  EXPECT_TRUE(p.IsIdentifiersCaseSensitive());
  EXPECT_FALSE(p.IsNonQuotedIdentifiersToUpperCase());
  p.SetIdentCaseSens(icsNonSensitive);
  EXPECT_FALSE(p.IsIdentifiersCaseSensitive());
  EXPECT_EQ(changed.count, 2);
}

// The source gets its settings before Assign, and the target keeps its defaults until then, so the
// checks afterwards tell copied values from untouched ones.
TEST(SyntaxProvider, AssignCopiesTheSettingsButNotTheTemplate)
{
  vxtest::TDetectingSyntaxProvider source;
  source.SetIdentCaseSens(icsNonSensitive);
  source.SetDenyIntoClause(true);
  source.SetDetectServerVersion(false);
  source.SetAppendLimitsForFieldsDader(false);
  // A text unlike the default, so that finding the default in the target later proves that the
  // template was left out of the copy.
  source.SetDaderToLoadFieldsTemplate("select * from %1:s");
  vxtest::TDetectingSyntaxProvider target;
  // Detection is on in the target beforehand; the false read after Assign can therefore only have
  // come from the source.
  EXPECT_TRUE(target.GetDetectServerVersion());
  target.Assign(&source);
  EXPECT_EQ(target.GetIdentCaseSens(), icsNonSensitive);
  EXPECT_TRUE(target.DenyIntoClause());
  EXPECT_FALSE(target.GetDetectServerVersion());
  EXPECT_FALSE(target.AppendLimitsForFieldsDader());
  EXPECT_EQ(target.GetDaderToLoadFieldsTemplate(), "select %0:s from %1:s a where 0<>0");
  TvxBaseSQLContext notAProvider;
  // A source of an unrelated class is refused with an exception, not skipped.
  EXPECT_THROW(target.Assign(&notAProvider), EConvertError);
}

TEST(SyntaxProvider, FieldsQueryTemplateIsStoredOnlyWhenTheUserChangedIt)
{
  TvxBaseSyntaxProvider p;
  EXPECT_EQ(p.GetDaderToLoadFieldsTemplate(), "select %0:s from %1:s a where 0<>0");
  EXPECT_FALSE(p.IsDaderToLoadFieldsTemplateStored());
  p.SetDaderToLoadFieldsTemplate("select %0:s from %1:s where 1=0");
  EXPECT_TRUE(p.IsDaderToLoadFieldsTemplateStored());
  EXPECT_EQ(p.GetDaderToLoadFieldsTemplate(), "select %0:s from %1:s where 1=0");
  // Setting the default text goes back to the default.
  p.SetDaderToLoadFieldsTemplate("select %0:s from %1:s a where 0<>0");
  // "Stored" depends on the text and not on whether the setter was called: setting the default
  // text clears the flag again.
  EXPECT_FALSE(p.IsDaderToLoadFieldsTemplateStored());
  // With no text of the user's in force, a new default takes effect at once, both in the getter
  // and in the Qt property.
  p.SetDaderToLoadFieldsTemplateDefault("select %0:s from %1:s limit 0");
  EXPECT_EQ(p.GetDaderToLoadFieldsTemplate(), "select %0:s from %1:s limit 0");
  EXPECT_EQ(p.property("DaderToLoadFieldsTemplate").toString(), "select %0:s from %1:s limit 0");
}

// Wherever they are checked here, the stored flags are the opposite of GetDetectServerVersion: a
// version needs storing only when it will not be detected.
TEST(SyntaxProvider, ServerVersionDetectionNeedsADialectThatCanDetect)
{
  TvxBaseSyntaxProvider plain;
  plain.SetDetectServerVersion(true);
  EXPECT_FALSE(plain.GetDetectServerVersion());
  EXPECT_TRUE(plain.IsDetectServerVersionStored());
  EXPECT_TRUE(plain.IsServerVersionStored());

  vxtest::TDetectingSyntaxProvider detecting;
  EXPECT_TRUE(detecting.GetDetectServerVersion()) << "starts with detection on";
  EXPECT_FALSE(detecting.IsDetectServerVersionStored());
  EXPECT_FALSE(detecting.IsServerVersionStored());
  // Running the detection switches it off, even with null arguments, so from then on the version
  // counts as stored. It stays off until switched on again.
  detecting.DoDetectServerVersion(nullptr, nullptr);
  EXPECT_FALSE(detecting.GetDetectServerVersion());
  EXPECT_TRUE(detecting.IsServerVersionStored());
  // setProperty returns true only for a property declared in the class; a misspelt name would
  // create a dynamic property and return false.
  EXPECT_TRUE(detecting.setProperty("DetectServerVersion", true));
  EXPECT_TRUE(detecting.GetDetectServerVersion());
}

TEST(SyntaxProvider, UnionOperators)
{
  // Operators match in any case but with exact spacing: "Union All" finds its icon, while "union
  // all" with two spaces gives an empty name, as the empty operator does. "minus" shares the icon
  // of a plain except.
  struct {
    const char* op;
    const char* icon;
  } const icons[] = {{"minus", "VXRD_EXCEPT"},
                     {"Union All", "VXRD_UNIONALL"},
                     {"union  all", ""},
                     {"UNION", "VXRD_UNION"},
                     {"except all", "VXRD_EXCEPTALL"},
                     {"Intersect", "VXRD_INTERSECT"},
                     {"INTERSECT ALL", "VXRD_INTERSECTALL"},
                     {"", ""}};
  for (const auto& c : icons)
    EXPECT_EQ(TvxBaseSyntaxProvider::GetUnionOperatorIcon(c.op), QString(c.icon)) << c.op;

  TvxBaseSyntaxProvider p;
  EXPECT_EQ(p.NormalizeUnionOperator("UNION ALL"), "Union All");
  EXPECT_EQ(p.NormalizeUnionOperator("union"), "Union");
  // The base offers only Union and Union All, so another operator comes back exactly as it was
  // passed.
  EXPECT_EQ(p.NormalizeUnionOperator("EXCEPT"), "EXCEPT");
}

TEST(SyntaxProvider, OperatorAndAggregateNames)
{
  TvxBaseSyntaxProvider p;
  // The old entry shows that the list is replaced: had the call appended, "stale" would still
  // stand before "=".
  QStringList ops{"stale"};
  p.GetComparisonOperators(ops);
  EXPECT_EQ(ops, (QStringList{"=", ">", ">=", "<", "<=", "<>"}));
  p.GetUnionOperatorsList(ops);
  EXPECT_EQ(ops, (QStringList{"Union", "Union All"}));

  TvxBaseSQLContext context;
  TSQLQualifiedNamesList list(&context);
  list.AddIdentifier("stale", false);
  p.GetPrefixed1ParamAggregateNames(list);
  QStringList names;
  for (int i = 0; i < list.Count(); ++i) {
    // Each name must be a single identifier part. The assertion ends the test on another node
    // type, because the pointer is used right after it.
    auto* id = dynamic_cast<TastTokenIdentifier*>(list.GetItems(i)->GetItems(0));
    ASSERT_TRUE(id);
    EXPECT_FALSE(id->CaseSensitive());
    EXPECT_EQ(list.GetItems(i)->GetCount(), 1);
    names << id->Token();
  }
  EXPECT_EQ(names, (QStringList{"Avg", "Count", "Max", "Min", "Sum"}));
  p.GetStarAggregateNames(list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.First()->GetItems(0)->Token(), "Count");
  // The multi-parameter list is left as it is; the others are cleared.
  p.GetMultiParamAggregateNames(list);
  EXPECT_EQ(list.Count(), 1);
  p.Get1ParamAggregateNames(list);
  EXPECT_EQ(list.Count(), 0);
  // The list is already empty here, so it needs an entry again for the next call to show that it
  // clears.
  list.AddBuiltin("Coalesce");
  p.GetBuiltinFunctionNames(list);
  EXPECT_EQ(list.Count(), 0);
}

TEST(SyntaxProvider, DateLiteralsUseFixedSeparators)
{
  // A default-constructed QLocale takes the current default, so this copy must be made before
  // setDefault. German dates use dots, which would show up in the literals if the locale were
  // followed.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TvxBaseSyntaxProvider p;
  EXPECT_EQ(p.GetDateString(QDate(2024, 2, 5)), "cast('2024-02-05' as date)");
  EXPECT_EQ(p.GetTimeString(QTime(13, 4, 5)), "cast('13:04:05' as time)");
  // A time of exactly midnight is dropped and the literal becomes a plain date; one second later,
  // the next check gets a full timestamp.
  EXPECT_EQ(p.GetDateTimeString(QDateTime(QDate(2024, 2, 5), QTime(0, 0))), "cast('2024-02-05' as date)");
  EXPECT_EQ(p.GetDateTimeString(QDateTime(QDate(2024, 2, 5), QTime(0, 0, 1))),
            "cast('2024-02-05 00:00:01' as timestamp)");
  // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line and later
  // tests do not inherit the German locale.
  QLocale::setDefault(saved);

  QDate d;
  EXPECT_TRUE(p.TryParseDate("2024-02-29", d));
  EXPECT_EQ(d, QDate(2024, 2, 29));
  QTime t;
  EXPECT_TRUE(p.TryParseTime("23:59:58", t));
  EXPECT_EQ(t, QTime(23, 59, 58));
  // Out-of-range parts are refused, not wrapped: hour 25 does not become 1 o'clock.
  EXPECT_FALSE(p.TryParseTime("25:00:00", t));
  QDateTime dt;
  EXPECT_TRUE(p.TryParseDateTime("2024-02-05 10:11:12", dt));
  EXPECT_EQ(dt, QDateTime(QDate(2024, 2, 5), QTime(10, 11, 12)));
  EXPECT_FALSE(p.TryParseDate("not a date", d));
  EXPECT_EQ(p.QuoteDateLiteral("it's"), "'it''s'");
}

TEST(SyntaxProvider, BaseAnswersOfTheDialectQuestions)
{
  TvxBaseSyntaxProvider p;
  EXPECT_EQ(p.ServerName(), "TvxBaseSyntaxProvider");
  TvxAlphaSyntaxProvider alpha;
  EXPECT_EQ(alpha.ServerName(), "TvxAlphaSyntaxProvider");
  EXPECT_TRUE(p.IsVariablePrecisionType("NUMERIC"));
  EXPECT_FALSE(p.IsVariablePrecisionType("integer"));
  EXPECT_TRUE(p.IsSupportRecursiveCTE());
  EXPECT_FALSE(p.IsSupportCTE());
  EXPECT_TRUE(p.IsInnerKeywordInLinksMandatory());
  EXPECT_EQ(p.GetSimpleEmptyFromSubquery(), "(SELECT NULL)");
  EXPECT_EQ(p.IsSupportConnectedServer(nullptr, nullptr), scsDontKnow);
  // Filled beforehand, because GetDaderLimits must empty both outputs even when it returns false.
  QString offset = "x", count = "y";
  EXPECT_FALSE(p.GetDaderLimits(nullptr, offset, count));
  EXPECT_TRUE(offset.isEmpty() && count.isEmpty());
  // Written out by hand because both the exact kind of exception and its message matter.
  // EVorlexError is caught first; after the general handler it could never be reached if it
  // derives from Exception.
  try {
    p.TransformDaderLimits(nullptr, "1", "2");
    FAIL();
  } catch (const EVorlexError&) {
    FAIL() << "a general exception, not EVorlexError";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "This syntax does not support TransformDaderLimits");
  }
}

// Entries keep the order of registration and duplicates are not merged: Beta, Alpha, Beta gives a
// count of 3, so index 3 is the first one out of range.
TEST(SyntaxProviderRegistry, KeepsOrderAndFindsByNameInAnyCase)
{
  TvxSyntaxProvidersList list;
  list.RegisterSyntaxProvider(&TvxBetaSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxAlphaSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxBetaSyntaxProvider::staticMetaObject);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItems(0), &TvxBetaSyntaxProvider::staticMetaObject);
  EXPECT_EQ(list.GetItems(1), &TvxAlphaSyntaxProvider::staticMetaObject);
  EXPECT_THROW(list.GetItems(3), EListError);
  EXPECT_EQ(list.FindClassByClassName("tvxALPHAsyntaxprovider"), &TvxAlphaSyntaxProvider::staticMetaObject);
  EXPECT_EQ(list.FindClassByClassName("TvxGammaSyntaxProvider"), nullptr);

  QObject owner;
  TvxBaseSyntaxProvider* made = TvxSyntaxProvidersList::CreateProvider(list.GetItems(1), &owner);
  ASSERT_TRUE(made);
  // The owner becomes the QObject parent and deletes the provider with itself, so the test must
  // not delete it.
  EXPECT_EQ(made->parent(), &owner);
  EXPECT_EQ(made->ClassName(), "TvxAlphaSyntaxProvider");

  EXPECT_THROW(list.RegisterSyntaxProvider(&QObject::staticMetaObject), EInvalidOperation);
  // No invokable constructor: the registry could never make one.
  EXPECT_THROW(list.RegisterSyntaxProvider(&TvxFixtureSyntaxProvider::staticMetaObject), EInvalidOperation);
  // The two refused classes left nothing behind in the list.
  EXPECT_EQ(list.GetCount(), 3);
}

} // namespace

#include "SyntaxProviderTest.moc"
