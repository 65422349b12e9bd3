// The language manager, the product localizer, localize notifications and product messages.
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizer.h"
#include "core/lang/VxMessages.h"
#include "core/lang/VxResources.h"

#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace vx;

namespace {

// A component that follows a localizer, like a designer control does.
struct Follower {
  // Neither pointer is owned. The localizer must outlive the follower, because the destructor
  // still calls it.
  TvxRDLocalizerBase* localizer;
  QStringList* log;
  QString name;
  Follower(TvxRDLocalizerBase* l, QStringList* lg, QString n) : localizer(l), log(lg), name(std::move(n))
  {
    // The registration stores a handler bound to this object's address, so a follower must stay
    // where it was built until its destructor unregisters it.
    localizer->RegisterLocalizeNotification<&Follower::Localized>(this);
  }
  ~Follower() { localizer->UnregisterLocalizeNotification<&Follower::Localized>(this); }
  // The cast relies on the sender being a TvxRDLocalizerStandalone, as it is wherever these tests
  // register a follower. Reading "K" here logs the language in force at the moment of the call.
  void Localized(TObject* sender)
  {
    *log << name + ":" + static_cast<TvxRDLocalizerStandalone*>(sender)->ReadWideString("K", "default");
  }
};

struct ManagerFixture : ::testing::Test {
  // Declared before the localizer, so it is built first and destroyed last; the localizer's
  // initializer takes its address.
  TvxRDLanguageManager manager;
  TvxRDLocalizerStandalone localizer{nullptr, &manager};
  QStringList log;

  // Leaves three languages at indexes 0 to 2 with none of them current, so reads give their
  // defaults until a test selects one.
  void SetUp() override
  {
    localizer.SetSectionName("Sec");
    localizer.OnLocalize = [this](TObject*) { log << "OnLocalize"; };
    manager.AddLanguageFromString("One", "[Sec]\nK=one");
    manager.AddLanguageFromString("Two", "[Sec]\nK=two");
    manager.AddLanguageFromString("Three", "[Sec]\nK=three");
  }
};

} // namespace

TEST(LangGlobals, BuiltInLanguages)
{
  InitializeLanguages();
  TvxRDLanguageManager* m = vxRDLanguageManager();
  ASSERT_EQ(m->GetLanguagesCount(), 16);
  // Loading the built-in languages selects none of them.
  EXPECT_EQ(m->CurrentLanguage(), nullptr);
  EXPECT_EQ(m->CurrentLanguageIndex(), -1);
  const char* names[] = {
      "English", "German",   "Spanish", "Italian", "Chinese", "Czech",     "Portuguese(Brazil)",
      "Turkish", "Japanese", "Russian", "Swedish", "French",  "Bulgarian", "Greek",
      "Farsi",   "Polish"};
  // Runs parallel to the names above, so both must keep the same order: index 9, for instance, is
  // Russian with 204.
  const int charSets[] = {0, 0, 0, 0, 134, 238, 0, 162, 128, 204, 0, 0, 204, 161, 178, 0};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(m->GetLanguage(i)->LanguageName(), names[i]);
    EXPECT_EQ(m->GetLanguage(i)->CharSet(), charSets[i]) << names[i];
    EXPECT_EQ(m->GetLanguage(i)->BiDiMode(),
              i == 14 ? TvxBiDiMode::bdRightToLeft : TvxBiDiMode::bdLeftToRight);
  }
  EXPECT_EQ(DaderVavezarLocalizer()->GetSectionName(), "Vorlex");
  // The section is set, but with no current language the caller's default comes back.
  EXPECT_EQ(DaderVavezarLocalizer()->ReadWideString("vxRDNoSyntaxProvider", "default"), "default");
}

// The built-in English file holds exactly the code's messages, each with its built-in text.
TEST(LangGlobals, EnglishFileMatchesTheMessageTable)
{
  // Loaded on its own, so the global manager and its current language stay untouched.
  TvxRDLanguageSourceResource english("English", "ENGLISH.LNG", "LANGUAGE");
  QSet<QString> keys;
  for (const TvxMessageKey& m : ProductMessages()) {
    EXPECT_FALSE(keys.contains(m.KeyName())) << m.Key << " twice";
    keys.insert(m.KeyName());
    const QString text = english.ReadWideString("Vorlex", m.KeyName(), "<missing>");
    // Line breaks of a multi-line text come back as CR LF.
    EXPECT_EQ(SplitTextLines(text), SplitTextLines(m.DefaultText())) << m.Key;
    // Addresses are compared, so the lookup has to return the table's own element and not a copy.
    EXPECT_EQ(FindProductMessage(m.KeyName()), &m);
  }
  // The lower bound keeps an empty or shortened table from passing the loop above unnoticed.
  EXPECT_GE(keys.size(), 129);
  for (const QString& line : english.IniFile()->FindSection("Vorlex")->Lines()) {
    // The other direction: each line of the file must belong to a known key. Cutting at the first
    // "." turns a numbered line such as "vxRDErrorExecDader.1" into its key "vxRDErrorExecDader".
    const QString name = LineName(line).toString().section(u'.', 0, 0);
    EXPECT_TRUE(keys.contains(name)) << "stray entry " << line.toStdString();
  }
  EXPECT_EQ(FindProductMessage(u"vxRDNoSuchKey"), nullptr);
}

TEST(LangGlobals, LocalizedMessages)
{
  TvxRDLanguageManager* m = vxRDLanguageManager();
  // The expected texts below are the built-in ones, so a language left selected in the shared
  // global manager would spoil them; the test stops here in that case.
  ASSERT_EQ(m->CurrentLanguage(), nullptr);
  EXPECT_EQ(LocalizedMessage(vxRDBadSelectStatement), "Invalid SELECT statement.");
  EXPECT_EQ(LocalizedMessage(vxRDUnexpectedTokenAt, {"EOF", 1, 22}),
            " Unexpected token \"EOF\" at line 1, pos 22");
  // The built-in text separates its lines with a bare CR, while the translated one further down
  // comes back with CR LF.
  EXPECT_EQ(LocalizedMessage(vxRDErrorExecDader, {"select 1", "boom"}),
            "Error executing query:\rselect 1\rMessage:\rboom");

  // The placeholders %0:s and %1:s name their argument by position. The entry for vxRDBadFieldName
  // asks for two arguments on purpose, although its message is called with one.
  const int index = m->AddLanguageFromString("Test", "[Vorlex]\n"
                                                     "vxRDBadSelectStatement=Bad!\n"
                                                     "vxRDBadFieldName=Field %s of %s\n"
                                                     "vxRDErrorExecDader.0=SQL: %0:s\n"
                                                     "vxRDErrorExecDader.1=Error: %1:s\n");
  m->SetCurrentLanguageIndex(index);
  EXPECT_EQ(LocalizedMessage(vxRDBadSelectStatement), "Bad!");
  // The two numbered entries are joined into one text before the arguments are filled in.
  EXPECT_EQ(LocalizedMessage(vxRDErrorExecDader, {"q", "e"}), "SQL: q\r\nError: e");
  // No entry: the built-in text, formatted.
  EXPECT_EQ(LocalizedMessage(vxRDNoConnectionObject, {"Connection"}),
            "Connection object is not specified (property Connection is not assigned)");
  // A translation that does not fit the arguments falls back to the built-in text.
  EXPECT_EQ(LocalizedMessage(vxRDBadFieldName, {"x"}), "Invalid field name: x");
  EXPECT_THROW(LocalizedMessage(vxRDBadFieldName, {}), EFormatError); // the caller's own mistake

  // Removing the current language also deselects it, which puts the global manager back into the
  // state the other LangGlobals tests expect.
  m->DeleteLanguage(index);
  EXPECT_EQ(m->CurrentLanguage(), nullptr);
  EXPECT_EQ(LocalizedMessage(vxRDBadSelectStatement), "Invalid SELECT statement.");
}

TEST_F(ManagerFixture, SwitchingLocalizesOnce)
{
  Follower f(&localizer, &log, "f");
  EXPECT_EQ(localizer.ReadWideString("K", "default"), "default");
  manager.SetCurrentLanguageIndex(1);
  // Followers are called before OnLocalize, and by then the new language can already be read.
  EXPECT_EQ(log, (QStringList{"f:two", "OnLocalize"}));
  // Selecting the current language again, by index or by pointer, notifies nobody, so the log
  // stays at two entries.
  manager.SetCurrentLanguageIndex(1);
  manager.SetCurrentLanguage(manager.GetLanguage(1));
  EXPECT_EQ(log.size(), 2);

  manager.SetCurrentLanguage(manager.GetLanguage(2));
  EXPECT_EQ(manager.CurrentLanguageIndex(), 2);
  // Deselecting is a change like any other: followers run and read their defaults.
  manager.SetCurrentLanguage(nullptr);
  EXPECT_EQ(log, (QStringList{"f:two", "OnLocalize", "f:three", "OnLocalize", "f:default", "OnLocalize"}));

  // A source that is not in the list counts as none.
  TvxRDLanguageSourceString stranger("Stranger", "[Sec]\nK=stranger");
  manager.SetCurrentLanguageIndex(0);
  manager.SetCurrentLanguage(&stranger);
  EXPECT_EQ(manager.CurrentLanguage(), nullptr);
  EXPECT_EQ(localizer.ReadWideString("K", "default"), "default");
}

TEST_F(ManagerFixture, BadIndexKeepsTheCurrentLanguage)
{
  manager.SetCurrentLanguageIndex(0);
  // With three languages the valid indexes are 0 to 2, and -1 is what the manager reports for
  // none. Each rejected value must leave both the index and the texts being read as they were.
  for (int bad : {3, -2, 100}) {
    EXPECT_THROW(manager.SetCurrentLanguageIndex(bad), EListError);
    EXPECT_EQ(manager.CurrentLanguageIndex(), 0);
    EXPECT_EQ(localizer.ReadWideString("K", "default"), "one");
  }
  EXPECT_THROW(manager.GetLanguage(3), EListError);
  EXPECT_THROW(manager.DeleteLanguage(-1), EListError);
}

TEST_F(ManagerFixture, BadLanguageFilesLeaveTheManagerUsable)
{
  manager.SetCurrentLanguageIndex(1);
  EXPECT_THROW(manager.AddLanguageFromFile("Missing", "/nonexistent/x.lng"), EStreamError);
  EXPECT_THROW(manager.AddLanguageFromResource("Missing", "NONE.LNG", "LANGUAGE"), EStreamError);
  // A source that fails to load is not added, not even as an empty entry, and the current language
  // stays selected.
  EXPECT_EQ(manager.GetLanguagesCount(), 3);
  EXPECT_EQ(localizer.ReadWideString("K", "default"), "two");

  // A broken header and an unknown character set: the documented fall-backs, still readable.
  const int broken =
      manager.AddLanguageFromString("Broken", "[General Settings\nCharSet=NOPE\n[Sec]\nK=broken");
  // The CharSet line follows a broken header and so belongs to no section; the language falls back
  // to 1, and the intact [Sec] is still read.
  EXPECT_EQ(manager.GetLanguage(broken)->CharSet(), 1);
  manager.SetCurrentLanguageIndex(broken);
  EXPECT_EQ(localizer.ReadWideString("K", "default"), "broken");
  EXPECT_EQ(localizer.ReadString("K", "default"), "broken");
}

TEST_F(ManagerFixture, NotificationsSurviveTheirNeighbours)
{
  // Held by pointer so that it can be destroyed before its neighbour.
  auto first = std::make_unique<Follower>(&localizer, &log, "first");
  Follower second(&localizer, &log, "second");
  manager.SetCurrentLanguageIndex(0);
  // Followers run in the order in which they registered.
  EXPECT_EQ(log, (QStringList{"first:one", "second:one", "OnLocalize"}));

  log.clear();
  // The destructor takes out the first entry; the second must still be called, and called once.
  first.reset();
  manager.SetCurrentLanguageIndex(1);
  EXPECT_EQ(log, (QStringList{"second:two", "OnLocalize"}));

  // Removal takes the last of identical entries; the earlier one keeps its place.
  Follower third(&localizer, &log, "third");
  // The list is now second, third, second. Unregistering drops the last entry and leaves second,
  // third; dropping the first instead would reverse the order expected below.
  localizer.RegisterLocalizeNotification<&Follower::Localized>(&second);
  localizer.UnregisterLocalizeNotification<&Follower::Localized>(&second);
  log.clear();
  // Notifies directly, without a change of language, so "two" is read again.
  localizer.Localize();
  EXPECT_EQ(log, (QStringList{"second:two", "third:two", "OnLocalize"}));
}

TEST_F(ManagerFixture, DeletingLanguages)
{
  Follower f(&localizer, &log, "f");
  manager.SetCurrentLanguageIndex(2);
  // The third argument makes the new language the default one. It is appended at index 3 and does
  // not become current.
  manager.AddLanguageFromString("Default", "", true);
  EXPECT_EQ(manager.DefaultLanguage(), manager.GetLanguage(3));

  // An earlier language goes: the index follows the current language.
  manager.DeleteLanguage(0);
  // "Three" was at index 2 and moves to 1 when "One" goes. The list is now Two, Three, Default.
  EXPECT_EQ(manager.CurrentLanguageIndex(), 1);
  EXPECT_EQ(manager.CurrentLanguage()->LanguageName(), "Three");
  manager.SetCurrentLanguageIndex(0);
  EXPECT_EQ(localizer.ReadWideString("K", "default"), "two");

  // The current language goes: every localizer shows its defaults again.
  log.clear();
  // "Two" is at index 0 and current. No neighbour takes its place: the selection becomes none and
  // the localizers are notified.
  manager.DeleteLanguage(0);
  EXPECT_EQ(manager.CurrentLanguage(), nullptr);
  EXPECT_EQ(manager.CurrentLanguageIndex(), -1);
  EXPECT_EQ(log, (QStringList{"f:default", "OnLocalize"}));

  // Three and Default are left, so index 1 is the default language, and the manager must forget it
  // as well.
  manager.DeleteLanguage(1);
  EXPECT_EQ(manager.DefaultLanguage(), nullptr);
  EXPECT_EQ(manager.GetLanguagesCount(), 1);
}

TEST_F(ManagerFixture, LocalizersFollowTheManager)
{
  // The one entry is the fixture's own localizer.
  EXPECT_EQ(manager.Localizers().size(), 1u);
  {
    // A localizer joins the manager's list in its constructor and leaves it in its destructor.
    TvxRDLocalizerStandalone other(nullptr, &manager);
    EXPECT_EQ(manager.Localizers().size(), 2u);
  }
  EXPECT_EQ(manager.Localizers().size(), 1u);

  // A localizer that outlives its manager reads defaults.
  auto shortLived = std::make_unique<TvxRDLanguageManager>();
  TvxRDLocalizerStandalone orphan(nullptr, shortLived.get());
  orphan.SetSectionName("Sec");
  shortLived->SetCurrentLanguageIndex(shortLived->AddLanguageFromString("L", "[Sec]\nK=v"));
  EXPECT_EQ(orphan.ReadWideString("K", "d"), "v");
  // The manager goes first here and has to clear the localizer's pointer to it, or the read below
  // would use a destroyed object.
  shortLived.reset();
  EXPECT_EQ(orphan.LanguageManager(), nullptr);
  EXPECT_EQ(orphan.ReadWideString("K", "d"), "d");
}

TEST_F(ManagerFixture, ReadWriteThroughTheLocalizer)
{
  // Without a language, writes are dropped and lists come back as their defaults.
  localizer.WriteWideString("W", "lost");
  const QStringList defaults{"a", "b"};
  QStringList result;
  localizer.ReadStrings("L", result, &defaults);
  EXPECT_EQ(result, defaults);
  // Without defaults the list is emptied, so the two items from the previous call do not survive.
  localizer.ReadStrings("L", result, nullptr);
  EXPECT_EQ(result, QStringList{});

  manager.SetCurrentLanguageIndex(0);
  localizer.WriteWideString("W", "wide\r\ntext");
  localizer.WriteString("A", "8-bit");
  // One item is written for a list whose defaults hold two, so the second place is filled from the
  // defaults: "x", then "b".
  localizer.WriteStrings("L", {"x"});
  EXPECT_EQ(localizer.ReadWideString("W", ""), "wide\r\ntext");
  EXPECT_EQ(localizer.ReadString("A", ""), "8-bit");
  localizer.ReadStrings("L", result, &defaults);
  EXPECT_EQ(result, (QStringList{"x", "b"}));
  // With three strings the first names the section, overriding the localizer's own "Sec".
  EXPECT_EQ(localizer.ReadWideString("Other", "K", "d"), "d");
  // Clearing removes the entry itself, so the next read gives the default and not an empty text.
  localizer.ClearString("W");
  EXPECT_EQ(localizer.ReadWideString("W", "gone"), "gone");
  EXPECT_EQ(TvxRDLocalizerBase::ReadWideStringFromLanguage(nullptr, "Sec", "K", "d"), "d");
  // The static form reads the language it is given: "two" comes back although "One" is current.
  EXPECT_EQ(TvxRDLocalizerBase::ReadWideStringFromLanguage(manager.GetLanguage(1), "Sec", "K", "d"), "two");
}

TEST_F(ManagerFixture, SavedDefaults)
{
  // The result is the index of the new entry.
  EXPECT_EQ(localizer.AddWideStrDef("Form.Caption", "Title"), 0);
  // Names are compared without regard to case, so this changes entry 0 instead of adding another.
  localizer.SetWStrDefValue("FORM.caption", "New title");
  localizer.SetStrDefValue("Eight", "bit");
  localizer.SetStringsDefValue("Items", {"a"});
  EXPECT_EQ(localizer.FindWideStrDefNameIndex("form.CAPTION"), 0);
  EXPECT_EQ(localizer.GetWStrDefValue("Form.Caption"), "New title");
  EXPECT_EQ(localizer.GetStrDefValue("EIGHT"), "bit");
  EXPECT_EQ(*localizer.GetStringsDefValue("items"), QStringList{"a"});
  // Wide texts, 8-bit texts and lists are kept apart: "Eight" was saved as an 8-bit default and is
  // unknown among the wide ones.
  EXPECT_FALSE(localizer.IsWStrHaveDefValue("Eight"));
  EXPECT_FALSE(localizer.IsStringsHaveDefValue("Other"));
  // An unknown name gives an empty text, so IsWStrHaveDefValue is what tells it from a saved empty
  // default.
  EXPECT_EQ(localizer.GetWStrDefValue("Other"), "");
}
