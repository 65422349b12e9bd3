// The metadata container editor: its tree, its working copy (OK and Cancel), removing
// nodes, the object panel and saving as XML through the file dialog.

#include "MetadataDialogsTestSupport.h"

#include "designer/metadata/TfMetadataContainerEditor.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataRelation.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace vx::test {
namespace {

// Opens the container editor over a small container and drives it with simulated clicks and keys.
// Each test finds nodes by their text and buttons by object name, then compares the tree, the
// working copy and Target. Edits land in WorkingContainer() at once and reach Target only through
// bOk, so several tests look at both sides. The fixture fills Target with four objects, two
// tables, a view and a system table, and the counts in the tests rest on that number.
class ContainerEditorTest : public ::testing::Test {
public:
  ContainerEditorTest()
  {
    Context.SetSyntaxProvider(&Provider);
    Context.SetMetadataContainer(&Target);
    // The dotted names are split when added: "dbo.Orders" ends up in the tree as Orders below dbo.
    TvxMetadataTable* orders = Target.AddTable(QStringLiteral("dbo.Orders"));
    orders->Fields()->AddField(QStringLiteral("ID"));
    orders->Fields()->AddField(QStringLiteral("Amount"));
    Target.AddTable(QStringLiteral("dbo.Customers"));
    Target.AddView(QStringLiteral("sales.Totals"));
    // The second argument marks the table as a system object. It is the only one here, so it alone
    // is left when the user objects are hidden.
    Target.AddTable(QStringLiteral("sales.sys_log"), true);
  }
  // Context points to Target, and Target, declared after it, is destroyed first. This body runs
  // before either goes, so Context never keeps a pointer to a dead container.
  ~ContainerEditorTest() override { Context.SetMetadataContainer(nullptr); }

  std::unique_ptr<TfMetadataContainerEditor> Editor(bool withoutCancel = false)
  {
    // The editor gets Target's address, so what bOk writes shows up in the fixture's own
    // container.
    auto editor = std::make_unique<TfMetadataContainerEditor>(nullptr, withoutCancel, &Target);
    editor->show();
    return editor;
  }
  // The nodes as indented lines.
  static QStringList Nodes(QTreeWidget* tree)
  {
    QStringList lines;
    // The iterator visits a parent before its children. Each ancestor adds two spaces: ID sits
    // below Fields, Orders, dbo and the database node, so its line starts with eight.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      QString indent;
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
        indent += QStringLiteral("  ");
      lines << indent + (*it)->text(0);
    }
    return lines;
  }
  static QTreeWidgetItem* Find(QTreeWidget* tree, const QString& text)
  {
    // Texts such as "Fields" occur under several objects. The first match wins, so a caller must
    // know which node comes first at that moment.
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  static void Select(QTreeWidget* tree, const QString& text)
  {
    QTreeWidgetItem* node = Find(tree, text);
    // An ASSERT in a helper leaves only the helper; the calling test goes on after the recorded
    // failure.
    ASSERT_TRUE(node) << text.toStdString();
    // visualItemRect is relative to the viewport, so a node out of view has to be scrolled in
    // before its centre can be clicked.
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    ASSERT_EQ(tree->currentItem(), node);
  }
  static void Button(QWidget& editor, const char* name)
  {
    auto* button = editor.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_TRUE(button) << name;
    Click(button);
  }

  TvxUniversalSyntaxProvider Provider;
  TvxBaseSQLContext Context;
  // Takes the address of Context, which therefore has to be declared above it.
  TvxMetadataContainer Target{&Context};
};

TEST_F(ContainerEditorTest, TheTreeShowsDatabasesSchemasObjectsFieldsAndTheToggles)
{
  auto editor = Editor();
  QTreeWidget* tree = editor->Tree();
  // Orders stands before Customers, the order in which the fixture added them. An object without
  // fields still gets its Fields node.
  EXPECT_EQ(Nodes(tree),
            (QStringList{"(current database)", "  dbo", "    Orders", "      Fields", "        ID",
                         "        Amount", "    Customers", "      Fields", "  sales", "    Totals",
                         "      Fields", "    sys_log", "      Fields"}));
  Screenshot(*editor, QStringLiteral("editor"));
  // The image number tells the kinds apart: 0 for the table Orders, 1 for the view Totals.
  EXPECT_EQ(Find(tree, "Orders")->data(0, TfMetadataContainerEditor::ImageRole).toInt(), 0);
  EXPECT_EQ(Find(tree, "Totals")->data(0, TfMetadataContainerEditor::ImageRole).toInt(), 1);

  // Only the system objects: "U" up.
  Button(*editor, "bUser");
  EXPECT_EQ(Nodes(tree), (QStringList{"(current database)", "  sales", "    sys_log", "      Fields"}));
  // Both origins up: nothing.
  Button(*editor, "bSystem");
  EXPECT_TRUE(Nodes(tree).isEmpty());
  // Both origins are switched back on first, so that the next result comes from the kind filter
  // alone.
  Button(*editor, "bUser");
  Button(*editor, "bSystem");
  Button(*editor, "bTables");
  // Without tables dbo has nothing left to show and disappears, while sales stays for its view.
  EXPECT_EQ(Nodes(tree), (QStringList{"(current database)", "  sales", "    Totals", "      Fields"}));
}

TEST_F(ContainerEditorTest, TheToolbarShowsPicturesNotLetters)
{
  auto editor = Editor();
  for (const char* name : {"bUser", "bSystem", "bTables", "bViews", "bProcedures", "bSynonyms", "bDelete"}) {
    auto* button = editor->findChild<QToolButton*>(QLatin1String(name));
    ASSERT_TRUE(button) << name;
    EXPECT_FALSE(button->icon().isNull()) << name;
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
    EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    // What the button draws is its picture: no letter in the middle of a plain face.
    const QImage face = button->grab().toImage();
    // A disabled button paints the greyed form of its icon, so the picture to compare with is
    // taken in the same mode.
    const QImage picture =
        button->icon().pixmap(QSize(16, 16), button->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
    // The picture is expected in the middle of the face: on a face 24 pixels wide it would start
    // at (24 - 16) / 2 = 4.
    const QPoint offset((face.width() - 16) / 2, (face.height() - 16) / 2);
    // Counts only fully opaque pixels, because translucent ones mix with the button's background
    // and would not match.
    int drawn = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (qAlpha(picture.pixel(x, y)) == 255 && face.pixel(offset + QPoint(x, y)) == picture.pixel(x, y))
          ++drawn;
    EXPECT_GT(drawn, 10) << name;
  }
  // The six kinds are told apart by their pictures.
  QList<QImage> pictures;
  for (const char* name : {"bUser", "bSystem", "bTables", "bViews", "bProcedures", "bSynonyms"}) {
    const QImage picture =
        editor->findChild<QToolButton*>(QLatin1String(name))->icon().pixmap(16, 16).toImage();
    EXPECT_FALSE(pictures.contains(picture)) << name;
    pictures << picture;
  }
}

TEST_F(ContainerEditorTest, TheSelectedRelationsNodeStaysSelectedAcrossAReload)
{
  TvxMetadataTable* customers = Target.FindTableByName(QStringLiteral("Customers"), QStringLiteral("dbo"));
  // Added before the editor opens, so that the copy it works on already holds the relation.
  customers->Relations()->Add()->SetChildTableStr(QStringLiteral("dbo.Orders"));
  auto editor = Editor();
  Select(editor->Tree(), QStringLiteral("dbo.Orders"));
  Select(editor->Tree(), QStringLiteral("Relations"));
  // Hiding the views rebuilds the tree.
  Button(*editor, "bViews");
  ASSERT_TRUE(editor->Tree()->currentItem());
  EXPECT_EQ(editor->Tree()->currentItem()->text(0), "Relations");
  EXPECT_EQ(editor->Tree()->currentItem()->parent()->text(0), "Customers");
}

TEST_F(ContainerEditorTest, CancelLeavesTheTargetAndOkCopiesTheWorkingCopy)
{
  // The order matters: Cancel leaves all four objects for the second pass, while OK removes
  // Customers from Target, and a pass after it would no longer find the node.
  for (bool ok : {false, true}) {
    auto editor = Editor();
    Select(editor->Tree(), QStringLiteral("Customers"));
    Button(*editor, "bDelete");
    EXPECT_FALSE(
        editor->WorkingContainer()->FindTableByName(QStringLiteral("Customers"), QStringLiteral("dbo")));
    // The next sibling is selected in its place.
    EXPECT_EQ(editor->Tree()->currentItem()->text(0), "Orders");
    // Checked before either button is clicked: the deletion has touched the working copy only.
    EXPECT_EQ(Target.Count(), 4);
    Button(*editor, ok ? "bOk" : "bCancel");
    EXPECT_EQ(editor->result(), ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(Target.Count(), ok ? 3 : 4);
  }
}

TEST_F(ContainerEditorTest, DeletingASchemaNodeRemovesItsObjectsThenTheNode)
{
  auto editor = Editor();
  Select(editor->Tree(), QStringLiteral("dbo"));
  Button(*editor, "bDelete");
  EXPECT_EQ(Nodes(editor->Tree()), (QStringList{"(current database)", "  sales", "    Totals", "      Fields",
                                                "    sys_log", "      Fields"}));
  EXPECT_EQ(editor->WorkingContainer()->Count(), 2);

  // Field nodes are never removed.
  Select(editor->Tree(), QStringLiteral("Totals"));
  // With dbo gone, the first "Fields" node in the tree is the one under Totals.
  editor->Tree()->setCurrentItem(Find(editor->Tree(), "Fields"));
  Button(*editor, "bDelete");
  EXPECT_EQ(editor->WorkingContainer()->Count(), 2);

  // The first root node asks before clearing everything.
  QStringList asked;
  // Answers the question in place of a user and records its text. Returning true lets the clearing
  // go ahead.
  editor->OnConfirm = [&](const QString& question) {
    asked << question;
    return true;
  };
  Select(editor->Tree(), QStringLiteral("(current database)"));
  editor->Tree()->setFocus();
  QTest::keyClick(editor->Tree(), Qt::Key_Delete);
  EXPECT_EQ(asked, QStringList{"Clear Metadata Container?"});
  EXPECT_EQ(editor->WorkingContainer()->Count(), 0);
  // The editor was never confirmed, so even clearing everything leaves Target whole.
  EXPECT_EQ(Target.Count(), 4);
}

TEST_F(ContainerEditorTest, ObjectPanelEditsTheWorkingObject)
{
  auto editor = Editor();
  Select(editor->Tree(), QStringLiteral("Orders"));
  auto* alt = editor->findChild<QLineEdit*>(QStringLiteral("edObjAltName"));
  ASSERT_TRUE(alt->isVisible());
  QTest::keyClicks(alt, QStringLiteral("Sales orders"));
  TvxMetadataTable* working =
      editor->WorkingContainer()->FindTableByName(QStringLiteral("Orders"), QStringLiteral("dbo"));
  // Read straight after typing: the edit reaches the working object without a button or a change
  // of selection.
  EXPECT_EQ(working->AltName(), "Sales orders");
  EXPECT_EQ(Target.FindTableByName(QStringLiteral("Orders"), QStringLiteral("dbo"))->AltName(), "");

  Select(editor->Tree(), QStringLiteral("Amount"));
  QTest::keyClicks(editor->findChild<QLineEdit*>(QStringLiteral("edFieldDescription")),
                   QStringLiteral("net"));
  // Items counts from zero, and Amount was added after ID.
  EXPECT_EQ(working->Fields()->Items(1)->ShortDescription(), "net");
  Button(*editor, "bOk");
  EXPECT_EQ(Target.FindTableByName(QStringLiteral("Orders"), QStringLiteral("dbo"))->AltName(),
            "Sales orders");
}

TEST_F(ContainerEditorTest, SavingWithTheXmlFilterAddsTheExtension)
{
  QTemporaryDir dir;
  struct Case {
    QString Filter;
    QString Written;
  };
  const Case cases[] = {{TfMetadataContainerEditor::XmlFilter, QStringLiteral("meta.xml")},
                        {TfMetadataContainerEditor::AllFilesFilter, QStringLiteral("meta")}};
  for (const Case& c : cases) {
    // Each case starts with an empty folder, otherwise the file of the first case would spoil the
    // count of the second.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    auto editor = Editor();
    QCoreApplication::processEvents();
    // The file dialog runs its own event loop and holds up the click that opens it. The steps are
    // queued beforehand and run inside that loop.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      dialog->setDirectory(dir.path());
      dialog->selectNameFilter(c.Filter);
      dialog->selectFile(QStringLiteral("meta"));
      // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
      // file dialog's own version still runs.
      static_cast<QDialog*>(dialog)->accept();
    });
    // Clicked directly and not through Click(), which processes events first and would fire the
    // timer before the dialog exists.
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bSaveXML")), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(c.Written))) << c.Written.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    // What was saved loads back into the working copy.
    editor->LoadMetadataFromFile(dir.filePath(c.Written));
    // The working copy held four objects before the load, so four afterwards also shows that
    // loading did not double them.
    EXPECT_EQ(editor->WorkingContainer()->Count(), 4);
  }
}

} // namespace
} // namespace vx::test
