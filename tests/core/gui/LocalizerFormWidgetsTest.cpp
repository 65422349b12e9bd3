// The form localizer on real widgets: captions by the paths language files use, and the
// reading order of right-to-left languages.
#include "VxTestSupport.h"

#include "core/gui/VxWidgetLocalization.h"
#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizerForm.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// A form whose object names match the paths in the language texts below. The checkbox sits in the
// group box and both buttons in a panel, so their paths have two parts, such as gbJoin.cbAll.
class TvxLinkPropsForm : public QDialog {
  Q_OBJECT
 public:
  TvxLinkPropsForm()
  {
    setObjectName("vxLinkPropsForm");
    setWindowTitle("Link Properties");
    auto* group = new QGroupBox("Join", this);
    group->setObjectName("gbJoin");
    auto* all = new QCheckBox("Select all rows", group);
    all->setObjectName("cbAll");
    auto* label = new QLabel("Expression:", this);
    label->setObjectName("lExpression");
    auto* edit = new QLineEdit(this);
    edit->setObjectName("eExpression");
    edit->setPlaceholderText("a.id = b.id");
    auto* buttons = new QWidget(this);
    buttons->setObjectName("pButtons");
    ok = new QPushButton("OK", buttons);
    ok->setObjectName("bOk");
    ok->setToolTip("Accept");
    cancel = new QPushButton("Cancel", buttons);
    cancel->setObjectName("bCancel");
  }
  QPushButton* ok;
  QPushButton* cancel;
};

// Members are initialized in the order they are declared: the localizer needs the manager and the
// form, and the two language indexes come from calls on the manager. Moving the manager down would
// use it before it is built.
struct WidgetsFixture : ::testing::Test {
  TvxRDLanguageManager manager;
  TvxLinkPropsForm form;
  TvxRDLocalizerForm* localizer = new TvxRDLocalizerForm(&form, &manager);
  // The section is named after the form's class, not its object name, and each key is a path of
  // object names ending in a property. The bare Caption is the form's own title.
  int german = manager.AddLanguageFromString("German", "[TvxLinkPropsForm]\n"
                                                       "Caption=Verknüpfung\n"
                                                       "gbJoin.Caption=Verbund\n"
                                                       "gbJoin.cbAll.Caption=Alle Zeilen\n"
                                                       "lExpression.Caption=Ausdruck:\n"
                                                       "eExpression.TextHint=a.id = b.id (de)\n"
                                                       "pButtons.bOk.Caption=Jawohl\n"
                                                       "pButtons.bOk.Hint=Annehmen\n"
                                                       "pButtons.bCancel.Caption=Abbrechen\n");
  // The Arabic charset is the only thing here that marks the language as right to left. German
  // gives no charset and stays left to right.
  int farsi = manager.AddLanguageFromString("Farsi", "[General Settings]\nCharSet=ARABIC_CHARSET\n"
                                                     "[TvxLinkPropsForm]\npButtons.bOk.Caption=تأیید\n");

  void SetUp() override
  {
    // Installed before Loaded() so that the hook is in place for everything the localizer does
    // from then on.
    InstallWidgetLocalizerHook();
    // pButtons.bCancel.Caption is left out on purpose, though the German text translates it: only
    // listed properties may change.
    localizer->SetProperties({"Caption", "gbJoin.Caption", "gbJoin.cbAll.Caption", "lExpression.Caption",
                              "eExpression.TextHint", "pButtons.bOk.Caption", "pButtons.bOk.Hint"});
    localizer->Loaded();
  }
  // The hook is set through a free function, not on the fixture, so it is removed here to keep it
  // from reaching later tests.
  void TearDown() override { SetLocalizeControlHook(nullptr); }
};

} // namespace

// Goes from German to Farsi to no language, so each step must also undo the texts of the one
// before.
TEST_F(WidgetsFixture, CaptionsFollowTheLanguage)
{
  manager.SetCurrentLanguageIndex(german);
  EXPECT_EQ(form.windowTitle(), "Verknüpfung");
  EXPECT_EQ(form.findChild<QGroupBox*>("gbJoin")->title(), "Verbund");
  EXPECT_EQ(form.findChild<QCheckBox*>("cbAll")->text(), "Alle Zeilen");
  EXPECT_EQ(form.findChild<QLabel*>("lExpression")->text(), "Ausdruck:");
  EXPECT_EQ(form.findChild<QLineEdit*>("eExpression")->placeholderText(), "a.id = b.id (de)");
  EXPECT_EQ(form.ok->text(), "Jawohl");
  EXPECT_EQ(form.ok->toolTip(), "Annehmen");
  EXPECT_EQ(form.cancel->text(), "Cancel"); // not listed

  // Farsi has only the OK caption; everything else falls back to the form's own texts.
  manager.SetCurrentLanguageIndex(farsi);
  // Going straight from German, the title must return to "Link Properties" and not stay
  // "Verknüpfung", since Farsi has no key for it.
  EXPECT_EQ(form.ok->text(), "تأیید");
  EXPECT_EQ(form.windowTitle(), "Link Properties");
  EXPECT_EQ(form.ok->toolTip(), "Accept");

  // With no language current, the texts the constructor set come back.
  manager.SetCurrentLanguage(nullptr);
  EXPECT_EQ(form.ok->text(), "OK");
  EXPECT_EQ(form.findChild<QGroupBox*>("gbJoin")->title(), "Join");
}

TEST_F(WidgetsFixture, RightToLeftLanguagesMirrorEveryWidget)
{
  // findChildren searches all levels but leaves out the form itself, so the form is added by hand.
  const QList<QWidget*> widgets = form.findChildren<QWidget*>() << &form;
  manager.SetCurrentLanguageIndex(farsi);
  for (QWidget* w : widgets)
    EXPECT_EQ(w->layoutDirection(), Qt::RightToLeft) << w->objectName().toStdString();
  EXPECT_TRUE(form.ok->isRightToLeft());

  // Switching back must reset every widget, not just leave the mirrored state in place.
  manager.SetCurrentLanguageIndex(german);
  for (QWidget* w : widgets)
    EXPECT_EQ(w->layoutDirection(), Qt::LeftToRight) << w->objectName().toStdString();

  // Farsi is made current again first, so the deletion hits the language in use.
  manager.SetCurrentLanguageIndex(farsi);
  manager.DeleteLanguage(farsi); // no language: left to right again
  for (QWidget* w : widgets)
    EXPECT_EQ(w->layoutDirection(), Qt::LeftToRight) << w->objectName().toStdString();
}

TEST_F(WidgetsFixture, PathsUseTheNamesOfLanguageFiles)
{
  QStringList paths;
  // Collects the paths the traversal reports for the form, with an empty prefix so that they start
  // at its children. The filter keeps only captions, hints and plain texts, and TextHint passes
  // through the Hint ending.
  TraverseLocalazibleEntities(&form, QString(), nullptr,
                              [&](QObject*, const QMetaProperty&, const QString& p) {
                                if (p.endsWith("Caption") || p.endsWith("Hint") || p.endsWith(".Text"))
                                  paths << p;
                                return true;
                              });
  // The line edit gives two different paths, Text for its content and TextHint for its
  // placeholder, while a label's or button's text is called Caption.
  for (const char* expected :
       {"Caption", "gbJoin.Caption", "gbJoin.cbAll.Caption", "lExpression.Caption", "eExpression.Text",
        "eExpression.TextHint", "pButtons.bOk.Caption", "pButtons.bOk.Hint"})
    EXPECT_TRUE(paths.contains(expected)) << expected;
  // A button's window title keeps its Qt name, so only its text is its caption.
  EXPECT_EQ(paths.count("pButtons.bOk.Caption"), 1);
  // A plain panel has a window title too, but only the top form's title may become a Caption.
  EXPECT_FALSE(paths.contains("pButtons.Caption"));
}

#include "LocalizerFormWidgetsTest.moc"
