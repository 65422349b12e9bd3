// The form localizer and the walk over localizable entities, on plain QObject trees.
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizerForm.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using namespace vx;

namespace {

// A stand-in for a control: a caption, a hint, list items and an 8-bit text.
class TTestControl : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QString toolTip READ Hint WRITE SetHint)
  Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
  Q_PROPERTY(QByteArray Code READ Code WRITE SetCode)
  Q_PROPERTY(int Width MEMBER FWidth)
  Q_PROPERTY(QObject* Font READ Font)
 public:
  explicit TTestControl(QObject* parent = nullptr, const QString& name = QString()) : QObject(parent)
  {
    setObjectName(name);
  }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& v) { FCaption = v; }
  QString Hint() const { return FHint; }
  void SetHint(const QString& v) { FHint = v; }
  QStringList Items() const { return FItems; }
  void SetItems(const QStringList& v) { FItems = v; }
  QByteArray Code() const { return FCode; }
  void SetCode(const QByteArray& v) { FCode = v; }
  QObject* Font() const { return FFont; }
  void SetFont(QObject* f) { FFont = f; }

 private:
  QString FCaption, FHint;
  QStringList FItems;
  QByteArray FCode;
  int FWidth = 0;
  QObject* FFont = nullptr;
};

// Adds no members, but its own meta-object supplies the class name that the localizer uses as
// section name in a language file.
class TvxTestForm : public TTestControl {
  Q_OBJECT
 public:
  using TTestControl::TTestControl;
};

// The form owns the controls through the QObject parent chain. Members are destroyed in reverse
// order of declaration, so the form and its children go before the manager.
struct FormFixture : ::testing::Test {
  TvxRDLanguageManager manager;
  TvxTestForm form;
  TTestControl* buttons = new TTestControl(&form, "pButtons");
  TTestControl* ok = new TTestControl(buttons, "bOk");
  TTestControl* cancel = new TTestControl(buttons, "bCancel");
  TvxRDLocalizerForm* localizer = new TvxRDLocalizerForm(&form, &manager);

  void SetUp() override
  {
    form.SetCaption("Form");
    ok->SetCaption("OK");
    ok->SetHint("Accept");
    ok->SetItems({"one", "two", "three"});
    ok->SetCode("ok");
    cancel->SetCaption("Cancel");
    // Paths are relative to the form, and a bare name is a property of the form itself. The
    // lower-case "caption" still finds the translation of pButtons.bOk.Caption, so letter case
    // does not matter here. bCancel is left out although the language text translates it.
    localizer->SetProperties(
        {"Caption", "pButtons.bOk.caption", "pButtons.bOk.Hint", "pButtons.bOk.Items", "pButtons.bOk.Code"});
    // List items are translated by index: Item0 and Item1 are given, the third is not. The Caption
    // under [TTestControl] must stay unused, because the section follows the form's own class, not
    // its base class or the class of the controls.
    manager.AddLanguageFromString("German", "[TvxTestForm]\n"
                                            "Caption=Formular\n"
                                            "pButtons.bOk.Caption=Jawohl\n"
                                            "pButtons.bOk.Items.Item0=eins\n"
                                            "pButtons.bOk.Items.Item1=zwei\n"
                                            "pButtons.bOk.Code=gut\n"
                                            "pButtons.bCancel.Caption=Abbrechen\n"
                                            "[TTestControl]\n"
                                            "Caption=wrong section\n");
  }
};

} // namespace

TEST_F(FormFixture, TranslatesListedPropertiesAndRestoresDefaults)
{
  EXPECT_EQ(localizer->GetSectionName(), "TvxTestForm");
  // Loaded saves the current texts as defaults; without it the language change below would
  // translate nothing.
  localizer->Loaded();
  manager.SetCurrentLanguageIndex(0);
  EXPECT_EQ(form.Caption(), "Formular");
  EXPECT_EQ(ok->Caption(), "Jawohl");
  EXPECT_EQ(ok->Hint(), "Accept"); // listed, but not translated
  // The merge goes item by item: "one" and "two" are replaced, "three" stays because there is no
  // Item2.
  EXPECT_EQ(ok->Items(), (QStringList{"eins", "zwei", "three"}));
  EXPECT_EQ(ok->Code(), "gut");
  EXPECT_EQ(cancel->Caption(), "Cancel"); // translated in the file, but not listed

  // A null language means no translation, so the texts saved by Loaded come back.
  manager.SetCurrentLanguage(nullptr);
  EXPECT_EQ(form.Caption(), "Form");
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_EQ(ok->Items(), (QStringList{"one", "two", "three"}));
  EXPECT_EQ(ok->Code(), "ok");
}

TEST_F(FormFixture, NothingIsTranslatedBeforeTheDefaultsAreSaved)
{
  QStringList log;
  localizer->OnLocalize = [&](TObject*) { log << "localized"; };
  manager.SetCurrentLanguageIndex(0);
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_TRUE(log.isEmpty());

  // At design time Loaded saves no defaults, so designing has to be switched off before the second
  // Loaded can save and translate.
  localizer->SetDesigning(true);
  localizer->Loaded();
  EXPECT_FALSE(localizer->DefaultsSaved());
  localizer->SetDesigning(false);
  localizer->Loaded(); // the language is already current: translates at once
  EXPECT_EQ(ok->Caption(), "Jawohl");
  EXPECT_EQ(log, QStringList{"localized"});
}

TEST_F(FormFixture, Traversal)
{
  auto font = std::make_unique<TTestControl>(nullptr, "font"); // a parentless property value is walked
  ok->SetFont(font.get());
  buttons->SetFont(ok); // one with a parent is reached through its parent only
  auto* unnamed = new TTestControl(buttons);
  new TTestControl(unnamed, "bHelp"); // paths skip the unnamed container

  QStringList objects, properties;
  TraverseLocalazibleEntities(
      &form, QString(),
      [&](QObject* o, const QString& path) {
        objects << (o->objectName().isEmpty() && o != &form ? "(unnamed)" : path);
        // False stops the walk below this object, but the object itself is already in the list.
        return o != cancel; // the cancel button's contents are not walked
      },
      [&](QObject*, const QMetaProperty& p, const QString& path) {
        // name() returns a char pointer; the QByteArray makes this a comparison of contents, not
        // of addresses.
        if (p.name() == QByteArray("Caption"))
          properties << path;
        return true;
      });
  // The walk goes depth first, and a walked property value comes before the next sibling: bOk,
  // then its Font, then bCancel. The Font of pButtons holds bOk, which has a parent, so there is
  // no pButtons.Font entry.
  EXPECT_EQ(objects, (QStringList{"", "pButtons", "pButtons.bOk", "pButtons.bOk.Font", "pButtons.bCancel",
                                  "(unnamed)", "pButtons.bHelp"}));
  // Two Captions are absent: that of bCancel, for which the object callback returned false, and
  // that of the unnamed container, though its child bHelp is still reported.
  EXPECT_EQ(properties, (QStringList{"Caption", "pButtons.Caption", "pButtons.bOk.Caption",
                                     "pButtons.bOk.Font.Caption", "pButtons.bHelp.Caption"}));

  // The localizer itself is never walked, not even as the root.
  objects.clear();
  // The comma operator makes the lambda return true after recording, so an empty list cannot come
  // from the callback refusing the walk.
  TraverseLocalazibleEntities(
      localizer, "x", [&](QObject*, const QString& p) { return objects << p, true; }, nullptr);
  EXPECT_TRUE(objects.isEmpty());
}

TEST_F(FormFixture, PropertyNames)
{
  // Qt names that language files know by other names; objects without a parent are windows.
  QObject plain;
  const QMetaObject* meta = ok->metaObject();
  EXPECT_EQ(LocalizablePropertyName(ok, meta->property(meta->indexOfProperty("toolTip"))), "Hint");
  EXPECT_EQ(LocalizablePropertyName(ok, meta->property(meta->indexOfProperty("Caption"))), "Caption");
  EXPECT_EQ(LocalizablePropertyName(&plain, plain.metaObject()->property(0)), "objectName");
}

TEST(LocalizerForm, OwnerAndAssign)
{
  TvxRDLanguageManager manager;
  // A constructor that throws must leave nothing registered, or the manager would list an object
  // that does not exist.
  EXPECT_THROW(TvxRDLocalizerForm(nullptr, &manager), EConvertError);
  EXPECT_TRUE(manager.Localizers().empty());

  QObject owner;
  auto* a = new TvxRDLocalizerForm(&owner, &manager);
  auto* b = new TvxRDLocalizerForm(&owner, &manager);
  a->SetProperties({"Caption"});
  b->Assign(a);
  EXPECT_EQ(b->Properties(), QStringList{"Caption"});
  try {
    b->Assign(&owner);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a QObject to a TvxRDLocalizerForm");
  }
  EXPECT_EQ(a->GetSectionName(), "QObject");
}

#include "LocalizerFormTest.moc"
