// What model objects ask of the engine: the shared popup menu and the properties dialog.
#include "ModelTestSupport.h"

#include "fixtures/dialects/FixtureProviders.h"
#include "model/IvxUserInteraction.h"

#include <gtest/gtest.h>

using namespace vx;
using vx::test::TRecordingOwner;

namespace {

// Answers every dialog as the test says and records what was asked.
class TScriptedInteraction : public IvxUserInteraction {
public:
  // Notes the object's name, the form key and the position, then answers with ConfirmDialogs as it
  // stands at that moment, so a test can change the answer between two dialogs. The cast expects
  // every edited object to be a TRecordingOwner.
  bool EditProperties(TVorlexControlOwner& object, const QString& formKey, TPosition position) override
  {
    Asked << QStringLiteral("edit %1 %2 %3")
                 .arg(static_cast<TRecordingOwner&>(object).Name(), formKey)
                 .arg(int(position));
    return ConfirmDialogs;
  }
  std::optional<QString> InputText(const QString&, const QString&, const QString&) override { return {}; }
  bool Confirm(const QString&, const QString&) override { return false; }
  void ShowMessage(TvxMessageKind, const QString&, const QString&) override {}
  std::optional<QString> AskProcedureParameters(const TSQLQualifiedName&, TvxMetadataProcedure*) override
  {
    return {};
  }
  void ShowAddObjectForm() override {}
  void ShowAbout() override { Asked << "about"; }
  bool EditMetadataContainer() override { return false; }

  bool ConfirmDialogs = true;
  QStringList Asked;
};

// A dialect with a properties dialog for objects named "D" only.
class TDialogProvider : public fixtures::TvxAlphaSyntaxProvider {
public:
  // An empty key means that the dialect offers no dialog. Objects of another type and owners with
  // another name get it.
  QString GetEditPropsFormKey(const TObject* modelObject) const override
  {
    const auto* o = dynamic_cast<const TRecordingOwner*>(modelObject);
    return o && o->Name() == "D" ? QStringLiteral("datasource") : QString();
  }
};

class EngineModelHooks : public ::testing::Test {
protected:
  EngineModelHooks() { FEngine.SetUserInteraction(&FInteraction); }

  QStringList FLog;
  TScriptedInteraction FInteraction;
  TDialogProvider FProvider;
  // Declared last and so destroyed first, while the interaction, the provider and the log it may
  // still use exist.
  DaderEngine FEngine;
};

TEST_F(EngineModelHooks, ACompletedMenuEndsWithTheAboutEntryWhateverTheApplicationDid)
{
  TVorlexControlOwnerPtr<TRecordingOwner> owner(new TRecordingOwner("D", FLog, nullptr, nullptr, &FEngine));
  int clicks = 0;
  // A menu is built in three steps: start empties the shared menu, the add calls fill it, and
  // completed lets the application change it and then finishes it.
  FEngine.PopupMenuStart();
  // A null parent puts the entry at the top level; the leaf then goes below it, so the handler
  // sees a count of 1.
  TvxMenuItem* sub = FEngine.PopupMenuAddItem(nullptr, "Sub", {}, false, false, true);
  FEngine.PopupMenuAddItem(
      sub, "Leaf", [&](TvxMenuItem&) { ++clicks; }, true, true, true, owner.get());
  TVorlexControlOwner* validatedFor = nullptr;
  FEngine.OnValidatePopupMenu = [&](QObject*, TVorlexControlOwner* o, IvxDesignerControl*,
                                    TvxPopupMenu& menu) {
    validatedFor = o;
    EXPECT_EQ(menu.Count(), 1);
    menu.Items(0)->Items(0)->Click();
    // Empties the menu from within the application's handler. The separator and the about entry
    // still appear afterwards, because they are added only once the handler has returned.
    menu.Clear();
  };
  FEngine.PopupMenuCompleted(owner.get(), nullptr);
  EXPECT_EQ(validatedFor, owner.get());
  EXPECT_EQ(clicks, 1);
  TvxPopupMenu& menu = FEngine.PopupMenu();
  ASSERT_EQ(menu.Count(), 2);
  EXPECT_TRUE(menu.Items(0)->IsSeparator());
  EXPECT_EQ(menu.Items(1)->Caption, "About Vorlex...");
  menu.Items(1)->Click();
  EXPECT_EQ(FInteraction.Asked, QStringList{"about"});
  FEngine.PopupMenuStart();
  EXPECT_EQ(menu.Count(), 0);
}

// Removes one obstacle at a time: no provider, then a refusal by the application, then an object
// without a form key. Only the last part reaches the dialog.
TEST_F(EngineModelHooks, ThePropertiesDialogOpensOnlyWhenEverythingAllowsIt)
{
  TVorlexControlOwnerPtr<TRecordingOwner> root(new TRecordingOwner("R", FLog, nullptr, nullptr, &FEngine));
  auto* ds = new TRecordingOwner("D", FLog, root.get(), root.get(), &FEngine);

  ds->EditProps(poScreenCenter);
  EXPECT_TRUE(FInteraction.Asked.isEmpty()) << "no syntax provider";

  FEngine.SetSyntaxProvider(&FProvider);
  bool allow = false;
  // Captures allow by reference, so setting it to true further down changes the answer without
  // installing a new handler.
  FEngine.OnBeforePropertiesDialog = [&](QObject*, TVorlexControlOwner*, bool& a) { a = allow; };
  ds->EditProps(poScreenCenter);
  EXPECT_TRUE(FInteraction.Asked.isEmpty()) << "refused by the application";

  allow = true;
  // The root is named "R", for which the provider returns an empty key, so even with permission
  // nothing opens.
  root->EditProps(poScreenCenter);
  EXPECT_TRUE(FInteraction.Asked.isEmpty()) << "the dialect has no dialog for it";
  // None of the three attempts so far may have reported a change.
  EXPECT_TRUE(FLog.isEmpty());

  int after = 0;
  FEngine.OnAfterPropertiesDialog = [&](QObject*, TVorlexControlOwner* o) {
    EXPECT_EQ(o, ds);
    ++after;
  };
  ds->EditProps(poScreenCenter);
  EXPECT_EQ(FInteraction.Asked, QStringList{QStringLiteral("edit D datasource %1").arg(int(poScreenCenter))});
  // The change is noted by the edited object first and then by its parent.
  EXPECT_EQ(FLog, (QStringList{"D", "R"})) << "a confirmed dialog reports a change";
  FInteraction.ConfirmDialogs = false;
  FLog.clear();
  ds->EditProps(poScreenCenter);
  EXPECT_TRUE(FLog.isEmpty()) << "a cancelled dialog changes nothing";
  // The after event came for the confirmed dialog and for the cancelled one, but not for the
  // attempts that opened none.
  EXPECT_EQ(after, 2);
  FEngine.SetSyntaxProvider(nullptr);
}

TEST_F(EngineModelHooks, SleepModeReportsEachChangeOnce)
{
  QStringList events;
  FEngine.OnSleep = [&](QObject*) { events << "sleep"; };
  FEngine.OnWake = [&](QObject*) { events << "wake"; };
  FEngine.SetSleepMode(true);
  // Repeats the current state, so it must raise no second sleep event.
  FEngine.SetSleepMode(true);
  FEngine.SetSleepMode(false);
  EXPECT_EQ(events, (QStringList{"sleep", "wake"}));
}

} // namespace
