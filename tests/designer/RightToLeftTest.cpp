// Under a language read from the right, what the designer places by hand is mirrored and
// clicked where it is drawn: the datasource window's caption bar, the columns grid's
// toolbar column, the small dialogs; and its message boxes read from the right while the
// application's own windows keep their reading order.
#include "DesignerLanguageFixture.h"
#include "dialogs/DialogTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "designer/dialogs/TvxProcedureParams.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/structure/TvxTreeViewDaderStructure.h"
#include "designer/grid/TVorlexSelectListInplaceEdit.h"
#include "designer/grid/TvxSelectListGridParts.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "model/IvxUserInteraction.h"
#include "model/options/TvxSelectListOptions.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <map>

namespace vx::test {
namespace {

const QString kFarsi =
    QStringLiteral("[General Settings]\nCharSet=ARABIC_CHARSET\nBiDiMode=BiDiRightToLeft\n");

// Where a rectangle laid out from the left lands when its container reads from the right.
QRect Mirrored(const QRect& container, const QRect& rect)
{
  return QStyle::visualRect(Qt::RightToLeft, container, rect);
}

// The geometry of every named child of form.
std::map<QString, QRect> ChildGeometries(QWidget* form, const QStringList& names)
{
  std::map<QString, QRect> geometries;
  for (const QString& name : names) {
    auto* child = form->findChild<QWidget*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    if (child)
      geometries[name] = child->geometry();
  }
  return geometries;
}

class RightToLeft : public DesignerLanguageTest {
public:
  RightToLeft() : Farsi(AddLanguage("Farsi", kFarsi)) {}

  TVorlexDataSourceControl* Window(const QString& caption)
  {
    for (auto* window : Vorlex.findChildren<TVorlexDataSourceControl*>())
      if (window->GetCaption() == caption && !window->IsDestroying())
        return window;
    return nullptr;
  }
  size_t DatasourceCount() { return Engine().Dader()->FirstSelect()->GetDatasources().size(); }

  const int Farsi;
};

TEST_F(RightToLeft, TheDatasourceCloseBoxIsDrawnAndClickedAtTheLeft)
{
  TVorlexDataSourceControl* window = Window("Orders");
  ASSERT_NE(window, nullptr);
  const int size = window->CaptionHeight() - 6;
  const int top = TVorlexDataSourceControl::kFrameWidth + 3;
  const QRect atRight(window->width() - TVorlexDataSourceControl::kFrameWidth - 3 - size, top, size, size);
  const QRect atLeft = Mirrored(window->rect(), atRight);
  const QImage english = window->grab().toImage();
  SaveShot(window, "rtl-datasource-english");

  Use(Farsi);
  ASSERT_TRUE(window->isRightToLeft());
  const QImage farsi = window->grab().toImage();
  SaveShot(window, "rtl-datasource-farsi");
  // The same box, now at the left; the right end of the bar shows no box any more.
  EXPECT_EQ(farsi.copy(atLeft), english.copy(atRight));
  EXPECT_NE(farsi.copy(atRight), english.copy(atRight));

  QTest::mouseClick(window, Qt::LeftButton, {}, atRight.center());
  Settle();
  EXPECT_EQ(DatasourceCount(), 2u);
  EXPECT_EQ(Window("Orders"), window);

  QPointer<TVorlexDataSourceControl> closed = window;
  QTest::mouseClick(window, Qt::LeftButton, {}, atLeft.center());
  Settle();
  EXPECT_EQ(DatasourceCount(), 1u);
  EXPECT_TRUE(!closed || closed->IsDestroying());
  EXPECT_EQ(Window("Orders"), nullptr);
  EXPECT_NE(Window("Customers"), nullptr);
}

TEST_F(RightToLeft, TheUnionBarStandsAtTheLeftAndTheStructureTreeReadsTheLanguage)
{
  TvxDaderTabSheet* sheet = TvxDaderTabSheet::Of(Engine().Dader());
  ASSERT_NE(sheet, nullptr);
  QWidget* bar = sheet->UnionNavBar();
  ASSERT_NE(bar, nullptr);
  auto labels = [&] {
    QStringList texts;
    for (QTreeWidgetItem* node :
         Vorlex.StructureTree()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
      if (node->childCount() > 0 && node->parent())
        texts << node->text(0);
    return texts;
  };
  EXPECT_GT(bar->x(), sheet->width() / 2) << "at the right, read from the left";
  EXPECT_EQ(labels(), (QStringList{"FIELDS", "FROM"}));
  SaveShot(&Vorlex, "rtl-unionbar-english");

  // The built-in Farsi language, not the test's own.
  int builtIn = -1;
  for (int i = vxRDLanguageManager()->GetLanguagesCount() - 1; i >= 0; --i)
    if (i != Farsi && vxRDLanguageManager()->GetLanguage(i)->LanguageName() == QLatin1String("Farsi"))
      builtIn = i;
  ASSERT_GE(builtIn, 0);
  Use(builtIn);
  ASSERT_TRUE(sheet->isRightToLeft());
  EXPECT_LT(bar->x() + bar->width(), sheet->width() / 2) << "at the left, read from the right";
  EXPECT_GE(bar->x(), 0);
  EXPECT_EQ(labels(), (QStringList{QStringLiteral("فیلدها"), QStringLiteral("منابع")}));
  SaveShot(&Vorlex, "rtl-unionbar-farsi");
}

TEST_F(RightToLeft, MessageBoxesFollowTheDesignerLanguageNotTheApplication)
{
  IvxUserInteraction* ui = Engine().UserInteraction();
  ASSERT_NE(ui, nullptr);
  // The reading order of the message box or text prompt that a call opens, which is then
  // dismissed.
  auto directionOf = [](const std::function<void()>& open) {
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (qobject_cast<QMessageBox*>(box) || qobject_cast<QInputDialog*>(box)) {
        direction = box->layoutDirection();
        static_cast<QDialog*>(box)->reject();
      }
    });
    poll.start();
    open();
    return direction;
  };
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"message", [&] { ui->ShowMessage(TvxMessageKind::mkWarning, "Vorlex", "Duplicated column names"); }},
      {"confirm", [&] { ui->Confirm("Vorlex", "Delete the common table expression?"); }},
      {"input", [&] { ui->InputText("Rename", "Name:", "c1"); }},
      {"form's own",
       [&] {
         TvxProcedureParams dialog(&Vorlex, Engine().SQLContext());
         WhenModal([](QDialog* form) {
           static_cast<TvxProcedureParams*>(form)->ParamsEdit()->setText("1,");
           // Refused arguments: the form says so in a box of its own.
           QTest::mouseClick(static_cast<TvxProcedureParams*>(form)->OkButton(), Qt::LeftButton);
         });
         dialog.ShowModal("p");
       }},
  };
  for (int language : {Farsi, -1}) {
    const Qt::LayoutDirection expected = language == Farsi ? Qt::RightToLeft : Qt::LeftToRight;
    Use(language);
    for (const auto& [name, open] : calls)
      EXPECT_EQ(directionOf(open), expected) << name << " " << language;
  }
  Use(Farsi);
  // The application and its own windows are left as they are.
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  QWidget own;
  EXPECT_FALSE(own.isRightToLeft());
}

TEST_F(RightToLeft, TheGridToolbarIsMirroredAndClickedWhereDrawn)
{
  Engine().SelectListOptions()->SetShowToolbarColumn(true);
  Settle();
  TVorlexSelectListControl* grid = Grid();
  ASSERT_NE(grid, nullptr);
  grid->FillList();
  auto* markers = static_cast<TvxSelectListFixedColumns*>(grid->verticalHeader());
  auto* show = grid->findChild<QToolButton*>("ToolbarShowButton");
  ASSERT_TRUE(markers && show);
  std::vector<QRect> english;
  for (int i = 0; i < 4; ++i)
    english.push_back(markers->ToolbarButtonRect(1, i));
  const QRect englishShow = show->geometry();
  const Qt::ArrowType englishArrow = show->arrowType();
  const int rowHeight = markers->sectionSize(0);
  const QImage englishRow = markers->viewport()->grab(QRect(0, 0, markers->width(), rowHeight)).toImage();

  Use(Farsi);
  ASSERT_TRUE(grid->isRightToLeft());
  SaveShot(grid, "rtl-grid-farsi");
  // The marker column and its show button at the right edge, the buttons from the right.
  EXPECT_GT(markers->mapTo(grid, QPoint()).x(), grid->width() / 2);
  EXPECT_EQ(show->geometry(), Mirrored(grid->rect(), englishShow));
  EXPECT_NE(show->arrowType(), englishArrow);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(markers->ToolbarButtonRect(1, i), Mirrored(markers->viewport()->rect(), english[size_t(i)]))
        << i;
  const QImage farsiRow = markers->viewport()->grab(QRect(0, 0, markers->width(), rowHeight)).toImage();
  EXPECT_EQ(farsiRow, englishRow.mirrored(true, false));

  // Down on the first row, clicked where it is drawn now.
  const QString before = Engine().Dader()->GetSql();
  QTest::mouseClick(markers->viewport(), Qt::LeftButton, {}, markers->ToolbarButtonRect(1, 1).center());
  Settle();
  EXPECT_EQ(Engine().Dader()->GetSql(),
            "Select Customers.Title, Orders.OrderKey From Orders Inner Join Customers On "
            "Orders.CustomerKey = Customers.CustomerKey")
      << before.toStdString();
  // The show button hides the toolbar column again.
  QTest::mouseClick(show, Qt::LeftButton);
  EXPECT_FALSE(Engine().SelectListOptions()->ShowToolbarColumn());
}

// The columns of an image region that hold text-coloured pixels: [first, last], or {-1, -1}.
std::pair<int, int> InkColumns(const QImage& image)
{
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 96) {
        if (first < 0)
          first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST_F(RightToLeft, GridTextsStartAtTheRightAndTheEditorReadsLeftToRight)
{
  TVorlexSelectListControl* grid = Grid();
  ASSERT_NE(grid, nullptr);
  Use(Farsi);
  ASSERT_TRUE(grid->isRightToLeft());
  Settle();
  const int col = grid->ColumnOfKind(slcExpression);
  ASSERT_GE(col, 0);
  // The first row's expression, narrower than its cell, sits against the cell's right side.
  const QRect cell = grid->CellRect(col, 1);
  const auto [first, last] = InkColumns(grid->viewport()->grab(cell).toImage());
  ASSERT_GE(first, 0) << "no text drawn";
  EXPECT_GT(first, cell.width() - last) << "text from " << first << " to " << last << " of " << cell.width();
  EXPECT_GE(last, cell.width() - 6);
  // So does the column's caption in the header.
  QHeaderView* header = grid->horizontalHeader();
  const int section = col - grid->FixedCols();
  const QRect caption(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                      header->height());
  const auto [hFirst, hLast] = InkColumns(header->viewport()->grab(caption).toImage());
  ASSERT_GE(hFirst, 0);
  EXPECT_GT(hFirst, caption.width() - hLast);

  // Typing into a cell: the editor keeps SQL left to right.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  Settle();
  TVorlexSelectListInplaceEdit* editor = grid->GetInplaceEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->layoutDirection(), Qt::LeftToRight);
}

TEST_F(RightToLeft, HandPlacedDialogsAreMirrored)
{
  struct Shown {
    bool RightToLeft = false;
    QRect Form;
    std::map<QString, QRect> Places;
  };
  // What a dialog that the designer shows looks like once it is up; then it is closed.
  auto show = [](const QStringList& names, const QString& shot, const std::function<void()>& open) {
    Shown shown;
    WhenModal([&](QDialog* dialog) {
      shown = {dialog->isRightToLeft(), dialog->rect(), ChildGeometries(dialog, names)};
      SaveShot(dialog, shot);
    });
    open();
    return shown;
  };
  const QStringList paramsNames = {"lPrompt", "lProcName", "eParams", "lProcBracket", "bOk", "bCancel"};
  const QStringList aboutNames = {"Image1", "Label1", "Label6", "lVersion",
                                  "Label3", "Label4", "Label5", "bClose"};
  const auto procedure = NewNode<TSQLQualifiedName>(Engine().SQLContext());
  procedure->AddName("Orders_Total");
  auto showParams = [&](const char* shot) {
    return show(paramsNames, shot,
                [&] { Engine().UserInteraction()->AskProcedureParameters(*procedure, nullptr); });
  };
  auto showAbout = [&](const char* shot) {
    return show(aboutNames, shot, [&] { Engine().UserInteraction()->ShowAbout(); });
  };
  const Shown englishParams = showParams("rtl-procedure-params-english");
  const Shown englishAbout = showAbout("rtl-about-english");

  Use(Farsi);
  // The procedure call is SQL: it keeps its order, or its brackets would face away from
  // the arguments.
  const QStringList call = {"lProcName", "eParams", "lProcBracket"};
  for (const auto& [english, farsi] : {std::pair(englishParams, showParams("rtl-procedure-params-farsi")),
                                       std::pair(englishAbout, showAbout("rtl-about-farsi"))}) {
    EXPECT_FALSE(english.RightToLeft);
    EXPECT_TRUE(farsi.RightToLeft);
    ASSERT_EQ(farsi.Form, english.Form);
    ASSERT_EQ(farsi.Places.size(), english.Places.size());
    for (const auto& [name, rect] : farsi.Places) {
      const QRect& before = english.Places.at(name);
      EXPECT_EQ(rect, call.contains(name) ? before : Mirrored(english.Form, before)) << name.toStdString();
    }
  }
}

} // namespace
} // namespace vx::test
