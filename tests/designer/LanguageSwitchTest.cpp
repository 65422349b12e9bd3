// Switching the language while the designer is open relabels what it shows (grid headers,
// query tabs, the structure tree, menus, dialogs, wizard pages), and a right-to-left
// language lays all of it out from the right.
#include "DesignerLanguageFixture.h"

#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/TvxRDPropertiesForm.h"
#include "designer/frame/TVorlexPageControl.h"
#include "designer/metadata/TfvxRDMetadataContainerLoad.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/structure/TvxTreeViewDaderStructure.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace vx::test {
namespace {

const QString kGerman = QStringLiteral("[Vorlex]\n"
                                       "vxRDGCExpression=Ausdruck\n"
                                       "vxRDGCSortType=Sortierart\n"
                                       "vxRDMainDader=Hauptabfrage\n"
                                       "vxRDAbout=Über Vorlex...\n"
                                       "[TvxLinkPropsForm]\n"
                                       "Caption=Verknüpfung\n"
                                       "pButtons.bCancel.Caption=Abbrechen\n"
                                       "[TfvxRDMetadataContainerLoad]\n"
                                       "Caption=Metadaten laden\n"
                                       "tsWelcome.lHeader.Caption=Willkommen\n"
                                       "bNext.Caption=&Weiter >\n");

const QString kFarsi = QStringLiteral("[General Settings]\nCharSet=ARABIC_CHARSET\nBiDiMode=BiDiRightToLeft\n"
                                      "[Vorlex]\nvxRDMainDader=اصلی\n");

class LanguageSwitch : public DesignerLanguageTest {
public:
  QString FirstTab() { return Vorlex.PageControl()->tabText(0); }
  QString FirstTreeNode() { return Vorlex.StructureTree()->topLevelItem(0)->text(0); }
  // The entries of the design pane's menu as the user sees it.
  QStringList PaneMenu(Qt::LayoutDirection* direction = nullptr)
  {
    QStringList shown;
    QTimer::singleShot(0, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions())
          if (!action->isSeparator())
            shown << action->text();
        if (direction)
          *direction = menu->layoutDirection();
        menu->close();
      }
    });
    auto* pane = Vorlex.findChild<TVorlexWorkArea*>();
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane->viewport(), &event);
    return shown;
  }
};

TEST_F(LanguageSwitch, TheOpenDesignerAndItsDialogsFollowTheLanguage)
{
  const int german = AddLanguage("German", kGerman);
  std::unique_ptr<TvxRDPropertiesForm> link = TvxPropertiesFormRegistry::Create("TvxLinkPropsForm", &Vorlex);
  ASSERT_NE(link, nullptr);
  TfvxRDMetadataContainerLoad wizard(&Vorlex, Engine().MetadataContainer(), false);
  auto* header = wizard.findChild<QWidget*>("tsWelcome")->findChild<QLabel*>("lHeader");
  auto* cancel = link->findChild<QPushButton*>("bCancel");
  ASSERT_TRUE(header && cancel);
  const QStringList englishHeaders = GridHeaders();
  ASSERT_TRUE(englishHeaders.contains("Expression")) << englishHeaders.join('|').toStdString();

  Use(german);
  const QStringList germanHeaders = GridHeaders();
  EXPECT_TRUE(germanHeaders.contains("Ausdruck"));
  EXPECT_TRUE(germanHeaders.contains("Sortierart"));
  EXPECT_TRUE(germanHeaders.contains("Alias")) << "a key the language lacks keeps its built-in text";
  EXPECT_EQ(FirstTab(), "Hauptabfrage");
  EXPECT_EQ(FirstTreeNode(), "Hauptabfrage");
  EXPECT_TRUE(PaneMenu().contains("Über Vorlex..."));
  EXPECT_EQ(link->windowTitle(), "Verknüpfung");
  EXPECT_EQ(cancel->text(), "Abbrechen");
  EXPECT_EQ(wizard.windowTitle(), "Metadaten laden");
  EXPECT_EQ(header->text(), "Willkommen");
  EXPECT_EQ(wizard.NextButton()->text(), "&Weiter >");
  EXPECT_EQ(wizard.BackButton()->text(), "< &Back");

  // Back to no language: every built-in text returns.
  Use(-1);
  EXPECT_EQ(GridHeaders(), englishHeaders);
  EXPECT_EQ(FirstTab(), "Main");
  EXPECT_EQ(FirstTreeNode(), "Main");
  EXPECT_TRUE(PaneMenu().contains("About Vorlex..."));
  EXPECT_EQ(cancel->text(), "Cancel");
  EXPECT_EQ(wizard.windowTitle(), "Load Metadata Wizard");
  EXPECT_EQ(header->text(), "Welcome to the Vorlex Load Metadata Wizard");
  EXPECT_EQ(wizard.NextButton()->text(), "&Next >");
}

TEST_F(LanguageSwitch, FarsiLaysTheDesignerOutFromTheRight)
{
  const int farsi = AddLanguage("Farsi", kFarsi);
  const int german = AddLanguage("German", kGerman);
  std::unique_ptr<TvxRDPropertiesForm> link = TvxPropertiesFormRegistry::Create("TvxLinkPropsForm", &Vorlex);
  // Where the panels sit, not only the flag: the structure tree starts at the left edge
  // in a left-to-right language and ends at the right edge in a right-to-left one.
  auto structureAtLeft = [&] {
    return Vorlex.StructurePanel()->mapTo(&Vorlex, QPoint()).x() <
           Vorlex.MetadataPanel()->mapTo(&Vorlex, QPoint()).x();
  };
  ASSERT_TRUE(structureAtLeft());

  Use(farsi);
  EXPECT_EQ(FirstTab(), "اصلی");
  for (QWidget* widget : {static_cast<QWidget*>(&Vorlex), static_cast<QWidget*>(Grid()),
                          static_cast<QWidget*>(Vorlex.PageControl()->tabBar()),
                          static_cast<QWidget*>(Vorlex.StructureTree()), static_cast<QWidget*>(link.get())})
    EXPECT_TRUE(widget->isRightToLeft()) << widget->metaObject()->className();
  EXPECT_FALSE(structureAtLeft());
  // The grid's first column (Output) is drawn at its right edge.
  TVorlexSelectListControl* grid = Grid();
  EXPECT_GT(grid->horizontalHeader()->sectionViewportPosition(0), grid->viewport()->width() / 2);
  Qt::LayoutDirection menuDirection = Qt::LeftToRight;
  PaneMenu(&menuDirection);
  EXPECT_EQ(menuDirection, Qt::RightToLeft);
  // A dialog opened while Farsi is current reads from the right as well.
  TfvxRDMetadataContainerLoad wizard(&Vorlex, Engine().MetadataContainer(), false);
  EXPECT_TRUE(wizard.NextButton()->isRightToLeft());

  // A left-to-right language, and then none, mirror everything back.
  for (int index : {german, -1}) {
    Use(index);
    for (QWidget* widget : {static_cast<QWidget*>(&Vorlex), static_cast<QWidget*>(Grid()),
                            static_cast<QWidget*>(link.get()), static_cast<QWidget*>(wizard.NextButton())})
      EXPECT_FALSE(widget->isRightToLeft()) << widget->metaObject()->className() << " " << index;
    EXPECT_TRUE(structureAtLeft()) << index;
    PaneMenu(&menuDirection);
    EXPECT_EQ(menuDirection, Qt::LeftToRight) << index;
  }
}

} // namespace
} // namespace vx::test
