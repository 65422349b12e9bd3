// The localizer editor on a small form, driven with mouse and keyboard: the mirror tree
// and localization names, the filters and masks, the Localized check marks, the grid of
// translations, save all and the recent files.
#include "VxTestSupport.h"

#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "design/widgets/TfVxFormLocalEditor.h"
#include "design/widgets/TvxRDLocalizerNode.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace vx;

// A form with a string-list property, as a list box's items.
class TOrdersForm : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
};

// Declares Items with Q_PROPERTY so that the list can be found through the meta-object, as the
// properties of Qt's own widgets are. This needs Q_OBJECT, and with it the .moc file included at
// the end.
class TItemsBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
public:
  using QWidget::QWidget;
  QStringList Items() const { return FItems; }
  void SetItems(const QStringList& items) { FItems = items; }

private:
  // Starts with two entries so that the save all test has a list to write and read back without
  // setting one.
  QStringList FItems{"Open", "Closed"};
};

// Builds a form with a panel, a label inside it and a list, plus one language that translates only
// the label. A test first sets the localizer's properties if it needs some marked, then calls
// Open(), and after that uses the helpers, which all work on the open editor.
class LocalizerEditor : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(FDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.path());
    TfVxFormLocalEditor::SetSettingsOrganization(QStringLiteral("VorlexLocalizerTest"));
    FForm = std::make_unique<TOrdersForm>();
    FForm->setObjectName("OrdersForm");
    FForm->setWindowTitle("Orders");
    // Children are created in the order in which the tree is expected to list them: Panel1 first,
    // then ListBox1.
    auto* panel = new QGroupBox("Filter", FForm.get());
    panel->setObjectName("Panel1");
    auto* label = new QLabel("Customer", panel);
    label->setObjectName("Label1");
    auto* items = new TItemsBox(FForm.get());
    items->setObjectName("ListBox1");
    // The section is named after the form's class, TOrdersForm, and not after its object name,
    // OrdersForm. This language has index 0 in the manager and row 2 in the grid.
    FManager.AddLanguageFromString("German", "[TOrdersForm]\nPanel1.Label1.Caption=Kunde\n");
    FLocalizer = new TvxRDLocalizerForm(FForm.get(), &FManager);
    FLocalizer->SetDesigning(true);
  }

  // Creates and shows the editor, counting its updates and collecting its errors for the test to
  // check. It waits until the window is exposed because the helpers click at positions taken from
  // the laid out views.
  TfVxFormLocalEditor& Open()
  {
    FEditor = std::make_unique<TfVxFormLocalEditor>(FLocalizer);
    FEditor->OnUpdated = [this] { ++FUpdates; };
    FEditor->OnError = [this](const QString& message) { FErrors << message; };
    FEditor->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(FEditor.get()));
    return *FEditor;
  }

  QString FilePath(const QString& name) const { return FDir.filePath(name); }

  // Clicks a tree line found by its path of names from the root.
  void ClickLine(const QStringList& path)
  {
    QTreeWidget* tree = FEditor->ObjectsTree();
    // The first name of the path stands for the root and is not compared. With OrdersForm, Panel1,
    // Label1 the loop looks for Panel1 under the root and then for Label1 under Panel1. A name
    // that isn't found makes line null, which skips the remaining searches and fails the check
    // below.
    QTreeWidgetItem* line = tree->topLevelItem(0);
    for (const QString& name : path.mid(1)) {
      QTreeWidgetItem* next = nullptr;
      for (int i = 0; line && i < line->childCount(); ++i)
        if (line->child(i)->text(0) == name)
          next = line->child(i);
      line = next;
    }
    ASSERT_NE(line, nullptr) << path.join('/').toStdString();
    // The line must be scrolled into view first, since the click goes to a point in the viewport.
    tree->scrollToItem(line);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(line).center());
  }

  // Expects exactly one property of that name, compared as a whole, and returns its item, or null
  // if there is none.
  QListWidgetItem* ClickProperty(const QString& name)
  {
    QListWidget* list = FEditor->PropsList();
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << name.toStdString();
    if (found.isEmpty())
      return nullptr;
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    return found[0];
  }

  // Space acts on the current item of the list, so the click has to come first to make the
  // property current.
  void ToggleProperty(const QString& name)
  {
    ClickProperty(name);
    QTest::keyClick(FEditor->PropsList(), Qt::Key_Space);
  }

  // Button 1 keeps only what is localized, button 2 lists every property, and button 0 brings back
  // the localizable ones. The click lands near the left edge, where a radio button has its
  // indicator, because the middle of a wide button may not react.
  void ClickFilter(int index)
  {
    QTest::mouseClick(FEditor->FilterButton(index), Qt::LeftButton, {}, QPoint(5, 5));
  }

  // Row 0 holds the column titles, row 1 the default text and the rows from 2 on one language
  // each. A missing cell reads as an empty string, just like a cell without text.
  QString Cell(int row, int column) const
  {
    const QTableWidgetItem* cell = FEditor->ValuesGrid()->item(row, column);
    return cell ? cell->text() : QString();
  }

  // Replaces the text of a value cell the way a user does: one click opens the cell's line edit,
  // Ctrl+A selects the old text, the typing overwrites it and Return commits it.
  void TypeInCell(int row, const QString& text)
  {
    QTableWidget* grid = FEditor->ValuesGrid();
    // The line edit is found through the application's focus widget, which exists only while one
    // of its windows is active.
    FEditor->activateWindow();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, 1)).center());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text on a queued call.
    QCoreApplication::processEvents();
  }

  // The box may already show the most recent file, so its text is selected and deleted before the
  // new name is typed.
  void SetFileName(const QString& fileName)
  {
    QComboBox* combo = FEditor->DefaultLanguageFileName();
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(combo->lineEdit(), fileName);
  }

  void ClickSaveAll() { QTest::mouseClick(FEditor->SaveAllButton(), Qt::LeftButton); }

  // Members are destroyed in reverse order, and the tests rely on it: the editor goes first and
  // writes its recent files as it closes, then the form, then the language manager, and the
  // settings directory last.
  QTemporaryDir FDir;
  TvxRDLanguageManager FManager;
  std::unique_ptr<TOrdersForm> FForm;
  TvxRDLocalizerForm* FLocalizer = nullptr;
  std::unique_ptr<TfVxFormLocalEditor> FEditor;
  int FUpdates = 0;
  QStringList FErrors;
};

// Names the direct children only, in tree order, so each level of the tree is checked by a call of
// its own.
QStringList Lines(const QTreeWidgetItem* line)
{
  QStringList names;
  for (int i = 0; i < line->childCount(); ++i)
    names << line->child(i)->text(0);
  return names;
}

TEST_F(LocalizerEditor, MirrorTreeNamesObjectsAndPropertiesAsLanguageFilesDo)
{
  FLocalizer->SetProperties({"Caption", "Panel1.Label1.Caption"});
  TfVxFormLocalEditor& editor = Open();
  QTreeWidgetItem* root = editor.ObjectsTree()->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(0), "OrdersForm");
  EXPECT_EQ(Lines(root), QStringList({"Panel1", "ListBox1"}));
  EXPECT_EQ(Lines(root->child(0)), QStringList({"Label1"}));

  TvxRDLocalizerNode* form = editor.FormNode();
  EXPECT_EQ(form->FindProp("Caption")->LocalizationName(), "Caption");
  EXPECT_TRUE(form->FindProp("Caption")->Localized());
  // The path goes from the form to Panel1 and on to Label1. The localization name joins the object
  // names and the property with dots and leaves out the form's own name.
  TvxRDLocalizerProperty* label = form->Items(0)->Items(0)->FindProp("Caption");
  EXPECT_EQ(label->LocalizationName(), "Panel1.Label1.Caption");
  EXPECT_TRUE(label->Localized());
  // The panel has a Caption too, but Panel1.Caption is not among the properties set above, so
  // marking the label must not mark its parent.
  EXPECT_FALSE(form->Items(0)->FindProp("Caption")->Localized());

  // Selecting the label shows its localizable properties and its texts per language.
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  EXPECT_FALSE(editor.PropsList()->findItems("Caption", Qt::MatchExactly).isEmpty());
  // The filter the editor opens with hides properties that are not localizable, such as enabled.
  EXPECT_TRUE(editor.PropsList()->findItems("enabled", Qt::MatchExactly).isEmpty());
  ClickProperty("Caption");
  EXPECT_EQ(Cell(0, 0), "Language");
  EXPECT_EQ(Cell(0, 1), "Value");
  EXPECT_EQ(Cell(1, 0), "Default");
  EXPECT_EQ(Cell(1, 1), "Customer");
  EXPECT_EQ(Cell(2, 0), "German");
  EXPECT_EQ(Cell(2, 1), "Kunde");
  // One row of titles, one for the default and one for German make three.
  EXPECT_EQ(editor.ValuesGrid()->rowCount(), 3);
}

TEST_F(LocalizerEditor, FiltersAndMasksChooseLinesAndProperties)
{
  TfVxFormLocalEditor& editor = Open();
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  ClickProperty("Caption");
  ASSERT_EQ(Cell(1, 1), "Customer");

  // Nothing is localized: only the root is left, with no properties and empty values.
  ClickFilter(1);
  // The root is fetched again after each filter click, because the earlier pointer may belong to
  // lines that were replaced.
  QTreeWidgetItem* root = editor.ObjectsTree()->topLevelItem(0);
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_EQ(editor.PropsList()->count(), 0);
  // The label's line is gone and with it the selection, so the values are cleared while the
  // language names stay in column 0.
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Cell(2, 0), "German");

  // Show All lists every property of the selected object.
  ClickFilter(2);
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  EXPECT_FALSE(editor.PropsList()->findItems("enabled", Qt::MatchExactly).isEmpty());

  // Masks: objects by name, properties by name, both with * and ?, without regard to case.
  QTest::keyClick(editor.MaskObj(), Qt::Key_Backspace);
  // This mask matches Label1, with ? taking the e and * the 1, but it does not match Panel1.
  QTest::keyClicks(editor.MaskObj(), "lab?l*");
  QTest::keyClick(editor.MaskProp(), Qt::Key_Backspace);
  QTest::keyClicks(editor.MaskProp(), "capt*");
  ClickFilter(2);
  root = editor.ObjectsTree()->topLevelItem(0);
  // Label1 matches, yet it is not listed: an object whose parent fails the mask disappears
  // together with that parent.
  EXPECT_EQ(Lines(root), QStringList()) << "Panel1 does not match the object mask";
  editor.MaskObj()->clear();
  QTest::keyClicks(editor.MaskObj(), "*");
  ClickFilter(0);
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  QStringList shown;
  for (int i = 0; i < editor.PropsList()->count(); ++i)
    shown << editor.PropsList()->item(i)->text();
  // The property mask is still capt*, so of the label's localizable properties only Caption is
  // left.
  EXPECT_EQ(shown, QStringList({"Caption"}));
}

TEST_F(LocalizerEditor, TreeLinesKeepTheirExpandedStateAcrossFilterChanges)
{
  TfVxFormLocalEditor& editor = Open();
  // This pointer is used only until the filter is clicked; afterwards the panel's line is looked
  // up from the root again.
  QTreeWidgetItem* panel = editor.ObjectsTree()->topLevelItem(0)->child(0);
  panel->setExpanded(false);
  ClickFilter(2);
  EXPECT_FALSE(editor.ObjectsTree()->topLevelItem(0)->child(0)->isExpanded());
  editor.ObjectsTree()->topLevelItem(0)->child(0)->setExpanded(true);
  ClickFilter(0);
  EXPECT_TRUE(editor.ObjectsTree()->topLevelItem(0)->child(0)->isExpanded());
}

TEST_F(LocalizerEditor, CheckMarksRebuildThePropertiesListAndMarkTheFormModified)
{
  TfVxFormLocalEditor& editor = Open();
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  ToggleProperty("Caption");
  EXPECT_EQ(FLocalizer->Properties(), QStringList({"Panel1.Label1.Caption"}));
  // Each toggle reports one update, so the count is 1 here and 3 after the two further toggles
  // below.
  EXPECT_EQ(FUpdates, 1);
  ClickLine({"OrdersForm"});
  ToggleProperty("Caption");
  // Depth first: the root's properties come before its children's.
  EXPECT_EQ(FLocalizer->Properties(), QStringList({"Caption", "Panel1.Label1.Caption"}));
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  // The property is marked already, so this toggle removes it from the list and leaves the form's
  // Caption in place.
  ToggleProperty("Caption");
  EXPECT_EQ(FLocalizer->Properties(), QStringList({"Caption"}));
  EXPECT_EQ(FUpdates, 3);
  EXPECT_EQ(editor.PropsList()->findItems("Caption", Qt::MatchExactly)[0]->checkState(), Qt::Unchecked);
}

TEST_F(LocalizerEditor, EditedTranslationsGoToTheirLanguage)
{
  Open();
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  ClickProperty("Caption");
  TypeInCell(2, "Kundin");
  // Reads the language directly instead of the grid. The default passed is empty, so a key that
  // was never written could not pass for the typed text.
  EXPECT_EQ(TvxRDLocalizerBase::ReadWideStringFromLanguage(FManager.GetLanguage(0), "TOrdersForm",
                                                           "Panel1.Label1.Caption", QString()),
            "Kundin");
  // The default row is not stored anywhere.
  TypeInCell(1, "Client");
  // Typing into the default row changes neither the label on the form nor the German text next to
  // it.
  EXPECT_EQ(FForm->findChild<QLabel*>("Label1")->text(), "Customer");
  EXPECT_EQ(TvxRDLocalizerBase::ReadWideStringFromLanguage(FManager.GetLanguage(0), "TOrdersForm",
                                                           "Panel1.Label1.Caption", QString()),
            "Kundin");
}

TEST_F(LocalizerEditor, SaveAllWritesTheFormsTextsIntoTheDefaultLanguageFile)
{
  const QString file = FilePath("default.lng");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Stale belongs to the form's section and has to vanish, since the section is written anew.
    // Kept is in another section and has to survive. The block closes the file before the editor
    // opens it.
    out.write("[TOrdersForm]\nStale=1\n\n[Other]\nKept=yes\n");
  }
  FLocalizer->SetProperties({"Caption", "Panel1.Label1.Caption", "ListBox1.Items"});
  TfVxFormLocalEditor& editor = Open();
  // A string list counts as localizable; its value rows show its class.
  ClickLine({"OrdersForm", "ListBox1"});
  ClickProperty("Items");
  // A list does not fit into one cell, so the grid shows the name of its type in place of a text.
  EXPECT_EQ(Cell(1, 1), "QStringList");
  SetFileName(file);
  ClickSaveAll();
  EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join('\n').toStdString();
  EXPECT_EQ(FManager.GetLanguagesCount(), 1) << "the temporary default language is gone";
  EXPECT_EQ(editor.DefaultLanguageFileName()->itemText(0), file);
  EXPECT_EQ(TfVxFormLocalEditor::ReadLanguageFileNames(), QStringList({file}));

  // What was written loads back through a language manager unchanged.
  TvxRDLanguageManager reader;
  // AddLanguageFromFile returns the index of the new language, which GetLanguage takes.
  TvxRDLanguageSourceBase* saved = reader.GetLanguage(reader.AddLanguageFromFile("check", file));
  // The defaults differ from the texts expected, so a missing key fails the check. For Stale it is
  // the other way round: getting the default back proves that the key is gone.
  EXPECT_EQ(saved->ReadWideString("TOrdersForm", "Caption", "?"), "Orders");
  EXPECT_EQ(saved->ReadWideString("TOrdersForm", "Panel1.Label1.Caption", "?"), "Customer");
  EXPECT_EQ(saved->ReadWideString("TOrdersForm", "Stale", "gone"), "gone");
  EXPECT_EQ(saved->ReadWideString("Other", "Kept", "?"), "yes");
  QStringList items;
  // Defaults unlike the form's entries show that the list really came from the file.
  const QStringList defaults{"a", "b"};
  saved->ReadStrings("TOrdersForm", "ListBox1.Items", items, &defaults);
  EXPECT_EQ(items, QStringList({"Open", "Closed"}));
  // ... and saving it again gives the same file.
  QFile first(file);
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  const QByteArray bytes = first.readAll();
  // The file is closed before the language writes to it, and opening it again makes the second
  // read start at the beginning.
  first.close();
  saved->SaveLanguage();
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), bytes);
}

TEST_F(LocalizerEditor, SaveAllWithoutLocalizedTextsDropsTheFormsSection)
{
  const QString file = FilePath("default.lng");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[TOrdersForm]\nCaption=Old\n");
  }
  // No properties are set, so nothing is localized and there is nothing to write into the form's
  // section.
  Open();
  SetFileName(file);
  ClickSaveAll();
  EXPECT_TRUE(FErrors.isEmpty());
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_FALSE(in.readAll().contains("[TOrdersForm]"));
}

TEST_F(LocalizerEditor, SaveAllWithoutAFileWritesNoDefaultsButSavesEveryLanguage)
{
  const QString german = FilePath("german.lng");
  {
    QFile out(german);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[TOrdersForm]\nPanel1.Label1.Caption=Kunde\n");
  }
  // The German made from a string is replaced by one read from a file, so that saving it leaves a
  // result on disk to check. It takes index 0 again and stays in row 2 of the grid.
  FManager.DeleteLanguage(0);
  FManager.AddLanguageFromFile("German", german);
  FLocalizer->SetProperties({"Panel1.Label1.Caption"});
  Open();
  ClickLine({"OrdersForm", "Panel1", "Label1"});
  ClickProperty("Caption");
  TypeInCell(2, "Kundin");
  ClickSaveAll();
  EXPECT_TRUE(FErrors.isEmpty());
  TvxRDLanguageManager reader;
  TvxRDLanguageSourceBase* saved = reader.GetLanguage(reader.AddLanguageFromFile("check", german));
  // The edited translation was saved; no default value replaced it.
  EXPECT_EQ(saved->ReadWideString("TOrdersForm", "Panel1.Label1.Caption", "?"), "Kundin");
}

TEST_F(LocalizerEditor, AnUnreadableFileIsReportedAndStillHeadsTheRecentList)
{
  Open();
  // The directory in this path does not exist, so the file can be neither read nor created.
  const QString missing = FilePath("missing/none.lng");
  SetFileName(missing);
  ClickSaveAll();
  // Stops here unless there is exactly one error, since the next line reads the first entry.
  ASSERT_EQ(FErrors.size(), 1);
  EXPECT_TRUE(FErrors[0].contains(missing)) << FErrors[0].toStdString();
  EXPECT_EQ(TfVxFormLocalEditor::ReadLanguageFileNames().value(0), missing);
  // Only German is left: the temporary default language is removed after a failure too.
  EXPECT_EQ(FManager.GetLanguagesCount(), 1);
}

TEST_F(LocalizerEditor, RecentFilesKeepElevenEntriesMostRecentFirst)
{
  QStringList names;
  for (int i = 0; i < 13; ++i)
    names << FilePath(QStringLiteral("f%1.lng").arg(i));
  TfVxFormLocalEditor::WriteLanguageFileNames(names);
  // Of the thirteen names f0 to f12 the first eleven stay, f0 to f10, and the last two are
  // dropped.
  EXPECT_EQ(TfVxFormLocalEditor::ReadLanguageFileNames(), names.mid(0, 11));

  TfVxFormLocalEditor& editor = Open();
  EXPECT_EQ(editor.DefaultLanguageFileName()->count(), 11);
  EXPECT_EQ(editor.DefaultLanguageFileName()->currentText(), names[0]);
  // Choosing a file through the button puts it into the box; save all moves it to the top.
  const QString chosen = names[5];
  {
    QFile out(chosen);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  }
  // Stands in for the file dialog, which would wait for a user. The function refers to the local
  // name, so the editor must not call it after the test has ended.
  editor.OnChooseFile = [&] { return chosen; };
  QTest::mouseClick(editor.EditDefaultLanguageFileNameButton(), Qt::LeftButton);
  EXPECT_EQ(editor.DefaultLanguageFileName()->currentText(), chosen);
  ClickSaveAll();
  // Moving f5 to the top gives f5, f0 to f4, f6 to f10. That is still eleven entries, because the
  // name is moved and not added a second time.
  QStringList expected = names.mid(0, 11);
  expected.removeAll(chosen);
  expected.prepend(chosen);
  EXPECT_EQ(TfVxFormLocalEditor::ReadLanguageFileNames(), expected);
  // Closing the editor writes the list back as it stands.
  FEditor.reset();
  EXPECT_EQ(TfVxFormLocalEditor::ReadLanguageFileNames(), expected);
}

TEST_F(LocalizerEditor, TheTreeFollowsObjectsAddedAndRemoved)
{
  TfVxFormLocalEditor& editor = Open();
  auto* button = new QLabel("New", FForm.get());
  button->setObjectName("Label2");
  // Deleting the panel deletes its child Label1 as well, so neither may show up in the tree again.
  delete FForm->findChild<QGroupBox*>("Panel1");
  ClickFilter(0);
  EXPECT_EQ(Lines(editor.ObjectsTree()->topLevelItem(0)), QStringList({"ListBox1", "Label2"}));
  // FindNode gives the tree line of a widget, here the second one under the root, because Label2
  // was added after ListBox1.
  EXPECT_EQ(editor.FindNode(button), editor.ObjectsTree()->topLevelItem(0)->child(1));
}

TEST(LocalizerMasks, WildcardsMatchWithoutRegardToCase)
{
  // A mask has to cover the whole name, so Label does not match Label1. The star may stand for no
  // characters at all and thus matches an empty name, while the question mark needs exactly one
  // character.
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"Label1", "*", true},      {"Label1", "label?", true}, {"Label1", "lab*1", true},
      {"Label1", "Label", false}, {"Label1", "?abel1", true}, {"", "*", true},
      {"", "?", false},           {"Caption", "*ion*", true}, {"Caption", "*x*", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " / " << c.mask;
}

} // namespace

#include "LocalizerEditorTest.moc"
